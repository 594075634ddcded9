#include "engine/hdr/MP_deghost.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/hdr/MP_weightbrush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace deghost_test {

using U8 = std::vector<unsigned char>;
using U16 = std::vector<unsigned short>;
using S16 = std::vector<short>;

U16 greyImage(int w, int h, unsigned short (*value)(int x, int y))
{
    U16 img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = value(x, y);
    return img;
}

class DeGhost : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetDeGhostLocalMethod(0);
        MP_UI_SetDeGhostLocalMTB(0);
        MP_UI_SetPreviewScalingFactor(0.5f);
        MP_UI_SetLuminanceWeights(0.2125f, 0.7154f, 0.0721f);
    }
};

int weightSum14()
{
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    return int(r * 16384.0f) + int(g * 16384.0f) + int(b * 16384.0f);
}

// Below 400 pixels a side every pixel is sampled. Grey column x has the
// 14-bit luminance (k x 600x) >> 16, k the 14-bit weights' sum (16383 for
// 0.2125, 0.7154, 0.0721), ten pixels a column: the 45 % target is reached in column 44,
// the 55 % one in column 54.
TEST_F(DeGhost, GlobalBitmapSplitsAtTheQuantiles)
{
    const int w = 100, h = 10;
    const U16 img = greyImage(w, h, [](int x, int) { return (unsigned short)(x * 600); });
    const int k = weightSum14();
    ASSERT_EQ(k, 16383);
    auto luma = [k](int x) { return (k * x * 600) >> 16; };
    U8 bitmap(w * h, 9);
    float low = -1, high = -1;
    ASSERT_EQ(MP_calcDeGhostMTB(img.data(), bitmap.data(), w, h, &low, &high), 0);
    EXPECT_FLOAT_EQ(low, float(luma(44) - 1) / 16383.0f);
    EXPECT_FLOAT_EQ(high, float(luma(54) - 1) / 16383.0f);
    const int lo = int(low * 16383.0f), hi = int(high * 16383.0f);
    for (int x = 0; x < w; ++x) {
        const int expected = luma(x) > hi ? 1 : (luma(x) < lo ? 0 : 2);
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(bitmap[y * w + x], expected) << x;
    }
    EXPECT_EQ(bitmap[44], 2);
    EXPECT_EQ(bitmap[43], 0);
    EXPECT_EQ(bitmap[55], 1);
}

// Oracle of the local bitmap from its definition: histogram of the diamond,
// first bins whose cumulative counts pass 45 % and 55 %.
U8 localOracle(const U16 &img, int w, int h, int method)
{
    const int R[4] = {4, 6, 5, 4};
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const int kr = int(wr * 16384.0f), kg = int(wg * 16384.0f), kb = int(wb * 16384.0f);
    auto code = [&](int x, int y) {
        const unsigned short *p = &img[(std::size_t(y) * w + x) * 3];
        switch (method) {
        case 0: return (kr * p[0] + kg * p[1] + kb * p[2]) >> 22;
        case 1: return (p[0] + 2 * p[1] + p[2]) >> 10;
        case 2: return std::max({p[0], p[1], p[2]}) >> 8;
        default: return (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) >> 8;
        }
    };
    U8 out(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int hist[256] = {};
            int e = 0;
            for (int yy = 0; yy < h; ++yy)
                for (int xx = 0; xx < w; ++xx)
                    if (std::abs(xx - x) + std::abs(yy - y) <= R[method]) {
                        ++hist[code(xx, yy)];
                        ++e;
                    }
            int lo = 0, cum = 0;
            while ((cum += hist[lo]) <= e * 45 / 100)
                ++lo;
            int hi = lo;
            while (cum <= e * 55 / 100)
                cum += hist[++hi];
            const int c = code(x, y);
            int cls = 2;
            if (c < lo && !(method == 0 && c <= 8))
                cls = 0;
            if (c > hi && !(method == 0 && c >= 248))
                cls = 1;
            out[std::size_t(y) * w + x] = (unsigned char)cls;
        }
    return out;
}

TEST_F(DeGhost, LocalBitmapMatchesItsDefinition)
{
    const int w = 23, h = 17;
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> d(0, 65535);
    U16 img(std::size_t(w) * h * 3);
    for (auto &v : img)
        v = (unsigned short)d(rng);
    // A few near-black and near-white pixels for the exceptions of method 0.
    for (int i = 0; i < 12; ++i)
        for (int c = 0; c < 3; ++c) {
            img[std::size_t(i * 31) * 3 + c] = 1500;
            img[std::size_t(i * 31 + 7) * 3 + c] = 65000;
        }
    for (int method = 0; method <= 3; ++method) {
        SCOPED_TRACE(method);
        MP_UI_SetDeGhostLocalMethod(method);
        U8 bitmap(w * h, 9);
        float low = 0, high = 0;
        ASSERT_EQ(MP_calcDeGhostLocalMTB(img.data(), bitmap.data(), w, h, &low, &high), 0);
        EXPECT_EQ(bitmap, localOracle(img, w, h, method));
        EXPECT_FLOAT_EQ(low, 0.45f);
        EXPECT_FLOAT_EQ(high, 0.55f);
    }
    MP_UI_SetDeGhostLocalMethod(9);
    U8 bitmap(w * h, 9);
    ASSERT_EQ(MP_calcDeGhostLocalMTB(img.data(), bitmap.data(), w, h, nullptr, nullptr), 0);
    EXPECT_EQ(bitmap, U8(w * h, 2)); // no code: no opinion anywhere
}

// A dark pixel (code 5) among mid-grey ones (code 100): method 0 leaves very
// dark pixels without opinion, method 1 calls it dark.
TEST_F(DeGhost, LocalMethodZeroSparesTheDarkestAndBrightest)
{
    const int w = 9, h = 9;
    const struct {
        int method;
        unsigned short centre;
        int cls;
    } cases[] = {{0, 1300, 2}, {0, 2400, 0}, {1, 1300, 0}, {0, 65535, 2}, {1, 65535, 1}, {0, 63000, 1}};
    for (const auto &c : cases) {
        MP_UI_SetDeGhostLocalMethod(c.method);
        U16 img(w * h * 3, 25700);
        for (int k = 0; k < 3; ++k)
            img[(4 * w + 4) * 3 + k] = c.centre;
        U8 bitmap(w * h);
        ASSERT_EQ(MP_calcDeGhostLocalMTB(img.data(), bitmap.data(), w, h, nullptr, nullptr), 0);
        EXPECT_EQ(bitmap[4 * w + 4], c.cls) << "method " << c.method << " value " << c.centre;
    }
}

// A 16 x 16 grey ramp and a reference that disagrees on 52 of its classified
// pixels (20.3 %): with strength 1 and the global builder the least
// disagreement is 0.08, so the one 16-pixel block is a ghost, stamped with
// radius 66 and strength -(52/256)^(1/4), at (8, 8) and, on the full map
// (scale 0.5), at (16, 16) with radius 132.
struct GhostScene {
    int w = 16, h = 16;
    U16 img;
    U8 reference;
};

GhostScene ghostScene()
{
    GhostScene s;
    s.img = greyImage(s.w, s.h, [](int x, int y) { return (unsigned short)((y * 16 + x) * 256); });
    s.reference.resize(s.w * s.h);
    MP_calcDeGhostMTB(s.img.data(), s.reference.data(), s.w, s.h, nullptr, nullptr);
    int flipped = 0;
    for (auto &v : s.reference)
        if (v <= 1 && flipped < 52) {
            v = (unsigned char)(1 - v);
            ++flipped;
        }
    return s;
}

TEST_F(DeGhost, GhostBlockIsStampedIntoBothMaps)
{
    const GhostScene s = ghostScene();
    S16 map(s.w * s.h, 0), full(32 * 32, 0);
    ASSERT_EQ(MP_calcDeGhostWeightmap(s.w, s.h, 32, 32, s.img.data(), s.reference.data(), map.data(), full.data(),
                                      1.0f),
              1);
    const float d = -std::sqrt(std::sqrt(52.0f / 256.0f));
    EXPECT_NEAR(d, -0.6713f, 1e-4f);
    S16 expected(s.w * s.h, 0), expectedFull(32 * 32, 0);
    MP_addCircleToWeightmap(s.w, s.h, 8.0f, 8.0f, expected.data(), 66.0f, d);
    MP_addCircleToWeightmap(32, 32, 16.0f, 16.0f, expectedFull.data(), 132.0f, d);
    EXPECT_EQ(map, expected); // stamped once: smaller blocks see the block as excluded
    EXPECT_EQ(full, expectedFull);
    EXPECT_LT(map[8 * s.w + 8], -21000);

    // A second run adds a second stamp.
    ASSERT_EQ(MP_calcDeGhostWeightmap(s.w, s.h, 32, 32, s.img.data(), s.reference.data(), map.data(), full.data(),
                                      1.0f),
              1);
    MP_addCircleToWeightmap(s.w, s.h, 8.0f, 8.0f, expected.data(), 66.0f, d);
    EXPECT_EQ(map, expected);
}

TEST_F(DeGhost, NoGhostWithoutDisagreementOrWithMostlyMiddlePixels)
{
    const GhostScene s = ghostScene();
    U8 same(s.w * s.h);
    MP_calcDeGhostMTB(s.img.data(), same.data(), s.w, s.h, nullptr, nullptr);
    // Every block of every size keeps at least 70 % class 2 while about a
    // quarter of its pixels disagree: never a ghost.
    U8 middle(s.w * s.h, 2);
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
            if ((x + y) % 4 == 0 && same[y * s.w + x] <= 1)
                middle[y * s.w + x] = (unsigned char)(1 - same[y * s.w + x]);
    // Black image: no quantile crossing, degenerate thresholds.
    const U16 grey = greyImage(s.w, s.h, [](int, int) { return (unsigned short)0; });
    const struct {
        const U16 *img;
        const U8 *ref;
    } cases[] = {{&s.img, &same}, {&s.img, &middle}, {&grey, &s.reference}};
    for (const auto &c : cases) {
        S16 map(s.w * s.h, 0), full(32 * 32, 0);
        EXPECT_EQ(MP_calcDeGhostWeightmap(s.w, s.h, 32, 32, c.img->data(), c.ref->data(), map.data(), full.data(),
                                          1.0f),
                  0);
        EXPECT_EQ(map, S16(s.w * s.h, 0));
        EXPECT_EQ(full, S16(32 * 32, 0));
    }
    MP_UI_SetDeGhostLocalMethod(7); // no block sizes
    S16 map(s.w * s.h, 0);
    EXPECT_EQ(MP_calcDeGhostWeightmap(s.w, s.h, 32, 32, s.img.data(), s.reference.data(), map.data(), nullptr, 1.0f),
              0);
    EXPECT_EQ(map, S16(s.w * s.h, 0));
}

// A ghost at the left edge of a wide image reaches in from the right edge
// in panorama mode.
TEST_F(DeGhost, PanoramaStampsWrapAround)
{
    const int w = 200, h = 16;
    const U16 img = greyImage(w, h, [](int x, int y) { return (unsigned short)(((y * 7 + x * 13) % 256) * 256); });
    U8 reference(w * h);
    MP_calcDeGhostMTB(img.data(), reference.data(), w, h, nullptr, nullptr);
    int flipped = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            unsigned char &v = reference[y * w + x];
            if (v <= 1 && flipped < 120) {
                v = (unsigned char)(1 - v);
                ++flipped;
            }
        }
    for (int panorama : {0, 1}) {
        MP_UI_SetSeriesPanoramaMode(panorama);
        S16 map(w * h, 0);
        ASSERT_EQ(MP_calcDeGhostWeightmap(w, h, 2 * w, 2 * h, img.data(), reference.data(), map.data(), nullptr,
                                          1.0f),
                  1);
        EXPECT_LT(map[8 * w + 8], 0);
        EXPECT_EQ(map[8 * w + 100], 0) << "between the two stamps";
        if (panorama) {
            EXPECT_LT(map[8 * w + 199], 0);
        } else {
            EXPECT_EQ(map[8 * w + 199], 0);
        }
    }
    MP_UI_SetSeriesPanoramaMode(0);
}

TEST_F(DeGhost, BadArguments)
{
    const GhostScene s = ghostScene();
    S16 map(s.w * s.h, 0);
    EXPECT_EQ(MP_calcDeGhostWeightmap(s.w, s.h, 32, 32, nullptr, s.reference.data(), map.data(), nullptr, 1.0f), -2);
    EXPECT_EQ(MP_calcDeGhostWeightmap(s.w, s.h, 32, 32, s.img.data(), nullptr, map.data(), nullptr, 1.0f), -2);
    EXPECT_EQ(MP_calcDeGhostWeightmap(s.w, s.h, 32, 32, s.img.data(), s.reference.data(), map.data(), nullptr,
                                      std::nanf("")),
              -2);
    EXPECT_EQ(MP_calcDeGhostWeightmap(0, s.h, 32, 32, s.img.data(), s.reference.data(), map.data(), nullptr, 1.0f),
              -7);
    // A preview scale of 0 leaves the full map alone instead of stamping at infinity.
    MP_UI_SetPreviewScalingFactor(0.0f);
    S16 full(32 * 32, 0);
    EXPECT_EQ(MP_calcDeGhostWeightmap(s.w, s.h, 32, 32, s.img.data(), s.reference.data(), map.data(), full.data(),
                                      1.0f),
              1);
    EXPECT_EQ(full, S16(32 * 32, 0));
    EXPECT_LT(map[8 * s.w + 8], 0);
    U8 bitmap(4);
    EXPECT_EQ(MP_calcDeGhostMTB(nullptr, bitmap.data(), 2, 2, nullptr, nullptr), -2);
    EXPECT_EQ(MP_calcDeGhostLocalMTB(s.img.data(), bitmap.data(), 2, 0, nullptr, nullptr), -7);
}

} // namespace deghost_test
