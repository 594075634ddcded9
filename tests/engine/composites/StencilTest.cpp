// Stencil presets, colour table, search, application and variation view.
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/composites/MP_stencil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {
namespace stenciltest {

using Image = std::vector<std::uint16_t>;

Image noiseImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Image img(std::size_t(w) * h * 3);
    for (auto &v : img)
        v = std::uint16_t(rng() % 65536);
    return img;
}

class Stencil : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_buildNormalizedColorTable();
    }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetStencilQuality(1);
    }
};

TEST_F(Stencil, QualityPresets)
{
    struct {
        int quality;
        int rings;
        float outer, inner, density;
    } const cases[] = {
        {0, 3, 1.0f, 0.75f, 0.2f},   {100, 3, 1.0f, 0.75f, 0.2f},  {-1, 3, 1.0f, 0.75f, 0.2f},
        {1, 5, 1.0f, 0.75f, 0.25f},  {2, 7, 1.0f, 0.75f, 0.3f},    {3, 9, 1.1f, 0.75f, 0.35f},
        {4, 11, 1.2f, 0.75f, 0.4f},  {99, 2, 1.0f, 0.75f, 0.1f},
    };
    for (const auto &c : cases) {
        MP_UI_SetStencilQuality(c.quality);
        int rings = 0;
        float o = 0, i = 0, d = 0;
        MP_UI_GetStencilPresets(&rings, &o, &i, &d);
        EXPECT_EQ(rings, c.rings) << c.quality;
        EXPECT_FLOAT_EQ(o, c.outer) << c.quality;
        EXPECT_FLOAT_EQ(i, c.inner) << c.quality;
        EXPECT_FLOAT_EQ(d, c.density) << c.quality;
    }
    MP_UI_SetStencilQuality(3);
    for (int q : {5, 50, 98, 101}) {
        MP_UI_SetStencilQuality(q);
        int rings = 0;
        MP_UI_GetStencilPresets(&rings, nullptr, nullptr, nullptr);
        EXPECT_EQ(rings, 9) << q;
    }
}

TEST_F(Stencil, NormalizedColorTableHoldsUnitDirections)
{
    const std::uint32_t *t = MP_getNormalizedColorTable();
    EXPECT_EQ(t[0], 0u);
    // Pure red level 16: 255 x 0.5 / 0.501 = 254.49.
    EXPECT_EQ(t[16 * 1024], 254u << 16);
    // Grey 31, 31, 31: each int(255 x 0.96875 / (1.677924 + 0.001)) = 147.
    const std::uint32_t grey = t[31 * 1024 + 31 * 32 + 31];
    EXPECT_EQ(grey, (147u << 16) + (147u << 8) + 147u);
}

TEST_F(Stencil, ApplyRadiusZeroCopiesTheCentrePixel)
{
    const int w = 10, h = 10;
    Image dst(std::size_t(w) * h * 3, 1000);
    Image src = noiseImage(w, h, 1);
    const float tx = 0.25f, ty = 0.35f, sx = 0.65f, sy = 0.75f, r = 0.0f;
    MP_applyStencils(1, &tx, &ty, &r, &sx, &sy, w, h, dst.data(), src.data());
    for (int i = 0; i < w * h; ++i)
        for (int ch = 0; ch < 3; ++ch) {
            const std::uint16_t want = i == 3 * w + 2 ? src[(7 * w + 6) * 3 + ch] : 1000;
            ASSERT_EQ(dst[i * 3 + ch], want) << i;
        }
}

TEST_F(Stencil, ApplySoftEdgeAndSkippedStencils)
{
    const int w = 40, h = 20; // radius fraction of min side 20
    Image src(std::size_t(w) * h * 3, 0), dst(std::size_t(w) * h * 3, 0);
    for (int i = 0; i < w * h; ++i)
        src[i * 3] = 40000;
    // Target (10, 10), source (30, 10), radius 4 pixels; and two stencils
    // that must be skipped: target x 1.2 and a NaN radius.
    const float tx[3] = {0.25f, 1.2f, 0.5f}, ty[3] = {0.5f, 0.5f, 0.5f};
    const float sx[3] = {0.75f, 0.75f, 0.75f}, sy[3] = {0.5f, 0.5f, 0.5f};
    const float r[3] = {0.2f, 0.2f, NAN};
    MP_applyStencils(3, tx, ty, r, sx, sy, w, h, dst.data(), src.data());
    auto red = [&](int x, int y) { return dst[(std::size_t(y) * w + x) * 3]; };
    EXPECT_EQ(red(10, 10), 40000); // J = 4096
    // (12, 11): d2 = 5, q = 5 / 16, J = int((1 - q^2) x 4096) = 3696.
    EXPECT_EQ(red(12, 11), (40000 * 3696) >> 12);
    EXPECT_EQ(red(14, 10), 0); // on the rim: not strictly inside
    EXPECT_EQ(red(24, 10), 0); // the skipped target x 1.2 wrote nothing
    EXPECT_EQ(red(20, 10), 0); // the NaN radius wrote nothing
}

TEST_F(Stencil, ApplyHugeRadiusAndCountStayInBounds)
{
    const int w = 8, h = 6;
    const std::size_t size = std::size_t(w) * h * 3, guard = 64;
    const Image original = noiseImage(w, h, 4);
    // The picture followed by guard values that no write may reach.
    Image img(original);
    img.resize(size + guard, 0xBEEF);
    std::vector<float> tx(300, 0.5f), ty(300, 0.5f), sx(300, 0.5f), sy(300, 0.5f), r(300, 1.0e30f);
    MP_applyStencils(300, tx.data(), ty.data(), r.data(), sx.data(), sy.data(), w, h, img.data(), img.data());
    // Every stencil copies the picture onto itself, whatever its radius.
    EXPECT_TRUE(std::equal(original.begin(), original.end(), img.begin()));
    EXPECT_TRUE(std::all_of(img.begin() + std::ptrdiff_t(size), img.end(), [](auto v) { return v == 0xBEEF; }));
}

// A noise image with the surroundings of the target copied from a known
// source position: the search must come back with that source.
TEST_F(Stencil, SearchFindsThePlantedSource)
{
    const int w = 96, h = 80;
    Image img = noiseImage(w, h, 21);
    const int srcX = 70, srcY = 55, dstX = 24, dstY = 20, half = 12;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            for (int ch = 0; ch < 3; ++ch)
                img[((dstY + dy) * w + dstX + dx) * 3 + ch] = img[((srcY + dy) * w + srcX + dx) * 3 + ch];
    const float tx = float(dstX) / w, ty = float(dstY) / h, r = 6.0f / 80.0f;
    float ox = 0, oy = 0;
    for (int threads : {1, 5}) {
        MP_resetSettings(threads, 1920, 1080);
        MP_UI_SetVerbose(0);
        ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &tx, &ty, &r, w, h, img.data(), &ox, &oy), 0);
        EXPECT_EQ(int(std::lround(ox * w)), srcX) << threads;
        EXPECT_EQ(int(std::lround(oy * h)), srcY) << threads;
    }
}

TEST_F(Stencil, SearchExcludesEveryStencilDisk)
{
    // Two identical patches; the better one lies inside another stencil of
    // the list, so the search must take the other.
    const int w = 96, h = 80;
    Image img = noiseImage(w, h, 33);
    auto copy = [&](int fx, int fy, int tx, int ty) {
        for (int dy = -12; dy <= 12; ++dy)
            for (int dx = -12; dx <= 12; ++dx)
                for (int ch = 0; ch < 3; ++ch)
                    img[((ty + dy) * w + tx + dx) * 3 + ch] = img[((fy + dy) * w + fx + dx) * 3 + ch];
    };
    copy(24, 20, 70, 55); // exact copy at (70, 55)
    copy(24, 20, 70, 22); // and at (70, 22)
    const float tx[2] = {24.0f / w, 70.0f / w}, ty[2] = {20.0f / h, 55.0f / h};
    const float r[2] = {6.0f / 80.0f, 2.0f / 80.0f};
    float ox = 0, oy = 0;
    ASSERT_EQ(MP_StencilFindBestMatch(1.0f, 2, 0, tx, ty, r, w, h, img.data(), &ox, &oy), 0);
    EXPECT_EQ(int(std::lround(ox * w)), 70);
    EXPECT_EQ(int(std::lround(oy * h)), 22);
}

TEST_F(Stencil, SearchRejectsBadStencils)
{
    Image img = noiseImage(32, 32, 2);
    float ox = 5, oy = 5;
    const float good = 0.5f, r = 0.1f, outside = 1.2f, nan = NAN;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &outside, &good, &r, 32, 32, img.data(), &ox, &oy), -3);
    EXPECT_EQ(ox, -1.0f);
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &good, &good, &nan, 32, 32, img.data(), &ox, &oy), -3);
    ox = 5;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 1, &good, &good, &r, 32, 32, img.data(), &ox, &oy), -2);
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &good, &good, &r, 32, 32, img.data(), nullptr, &oy), -2);
    EXPECT_EQ(ox, 5.0f);
    // A radius that leaves no admissible centre.
    const float big = 0.9f;
    EXPECT_EQ(MP_StencilFindBestMatch(1.0f, 1, 0, &good, &good, &big, 32, 32, img.data(), &ox, &oy), -3);
    EXPECT_LT(ox, 0.0f);
}

TEST_F(Stencil, SearchPrecisionShrinksTheWorkingImage)
{
    // Precision 0.5 on 1000 x 1000 shrinks by 0.99 steps to at most 550,000
    // pixels; a negative precision is held at 0 instead of never ending.
    float wf = 1000.0f, hf = 1000.0f;
    while (wf * hf > (0.5f * 0.9f + 0.1f) * 1.0e6f) {
        wf *= 0.99f;
        hf *= 0.99f;
    }
    EXPECT_LE(int(wf) * int(hf), 550000);
    const int w = 60, h = 50;
    Image img = noiseImage(w, h, 6);
    const float tx = 0.3f, ty = 0.4f, r = 0.08f;
    float ox = 0, oy = 0;
    for (float precision : {0.5f, 0.0f, -5.0f, NAN}) {
        const int rc = MP_StencilFindBestMatch(precision, 1, 0, &tx, &ty, &r, w, h, img.data(), &ox, &oy);
        EXPECT_TRUE(rc == 0 || rc == -3) << precision;
        EXPECT_LE(ox, 1.0f);
    }
}

TEST_F(Stencil, VariationViewOfAFlatImageIsBlackAndEdgesShow)
{
    const int w = 24, h = 16;
    Image flat(std::size_t(w) * h * 3, 30000), view = flat;
    MP_calcStencilVariationView(1.0f, w, h, flat.data(), view.data());
    for (std::uint16_t v : view)
        ASSERT_EQ(v, 0);
    Image step(std::size_t(w) * h * 3, 5000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                step[(std::size_t(y) * w + x) * 3 + ch] = 60000;
    Image out = step;
    MP_calcStencilVariationView(1.0f, w, h, step.data(), out.data());
    EXPECT_GT(out[(8 * w + w / 2) * 3], out[(8 * w + 1) * 3]);
    // Not finite: nothing done.
    Image keep = step;
    MP_calcStencilVariationView(NAN, w, h, step.data(), keep.data());
    EXPECT_EQ(keep, step);
}

} // namespace stenciltest
} // namespace
