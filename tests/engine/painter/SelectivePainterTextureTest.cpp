// The selective painter's texture layer, drawn from a synthetic engine
// texture slot (no texture mask type is enabled in the product, so the
// renderer is driven directly).
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/painter/MP_selectivepainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace sp_texture_test {

// Must be a valid index of the engine's slot table, and the slot just below it must stay empty:
// one test uses kSlot - 1 as a slot without a texture.
constexpr int kSlot = 1234;

class SPTexture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        // Needed before each test because ThreadIndependent changes the thread count, which the
        // next test would otherwise inherit.
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    // Frees the slot even when an assertion ended the test early. After UVMapGreyAndGradientWindow
    // it runs on a slot that is already free.
    void TearDown() override { MP_UI_FreeTextureSlot(kSlot); }

    // An RGB texture in kSlot, texel (x, y) channel c = f(x, y, c).
    static void MakeTexture(int w, int h, const std::function<int(int, int, int)> &f)
    {
        ASSERT_EQ(MP_UI_AllocTextureSlot(kSlot, w, h, 3, 0), 0);
        unsigned char *t = MP_UI_GetTextureSlotBuffer(kSlot);
        // Rows are packed without padding, three bytes a texel: texel (2, 1) of a texture 16 wide
        // starts at byte (16 + 2) x 3 = 54.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    t[(std::size_t(y) * w + x) * 3 + c] = static_cast<unsigned char>(f(x, y, c));
    }
};

// One painter call with its images. p holds raw pointers into the vectors, so the scene must
// outlive the call, and a copied Scene would still point at the buffers of the first one.
struct Scene {
    int W, H;
    std::vector<std::uint16_t> source, target, mask;
    SSePa_EffectParams p{};
    Scene(int w, int h, bool noise = true) : W(w), H(h)
    {
        // The fixed seed gives scenes of equal size identical pixels, which the comparisons
        // between scenes depend on. The noise runs from 10000 to 42767, clear of black and white.
        std::mt19937 rng(5);
        source.resize(std::size_t(W) * H * 3);
        for (std::size_t i = 0; i < source.size(); ++i)
            source[i] = noise ? std::uint16_t((rng() & 0x7FFF) + 10000) : 30000;
        // Starting from the source lets a test recognise an undrawn pixel by target == source.
        target = source;
        mask.assign(std::size_t(W) * H, 65535);
        p.Reset();
        p.width = p.maskWidth = W;
        p.height = p.maskHeight = H;
        p.unprocessed = p.source = source.data();
        p.target = target.data();
        // Only layer 3 gets a mask and a texture. Bit 3 of the flags switches it on, hence the 8
        // passed by the tests.
        p.txtMask[3] = mask.data();
        p.txtActive[3] = 1;
        p.txtIntensity[3] = 1.0f;
        p.txtTextureIdx[3] = kSlot;
        p.txtScale[3] = 1.0f;
        p.txtLuminance[3] = 1.0f;
        p.txtGammaR[3] = p.txtGammaG[3] = p.txtGammaB[3] = 0.5f; // exponent 1
        p.txtSpecularity[3] = 1.0f;
    }
    // Makes the result depend on neighbouring texels and on the image below, so that errors in
    // patterns, wrapping or thread borders can show. The uniform test leaves it out because its
    // formula holds only without relief.
    void Relief()
    {
        p.txtSpecularity[3] = 120.0f;
        p.txtImageStructure[3] = 1.0f;
        p.txtDistortH[3] = 0.4f;
        p.txtDistortV[3] = -0.3f;
        p.txtContrast[3] = 0.3f;
        p.txtColorSource[3] = 0.5f;
        p.txtTextureQuality[3] = 2;
    }
};

// Values for a 64 x 48 RGB texture, indexed as (y x 64 + x) x 3 + c by the callers; changing the
// size here means changing their MakeTexture calls too.
std::vector<int> noiseTexel()
{
    std::mt19937 rng(3);
    std::vector<int> v(64 * 48 * 3);
    for (int &x : v)
        x = int(rng() & 0xFF);
    return v;
}

TEST_F(SPTexture, UVMapGreyAndGradientWindow)
{
    // One bright column; the horizontal gradient sees it n texels away: n = 4
    // for a texture wider than 499 texels, else 3.
    struct Case {
        int width, column, n;
    };
    for (const Case k : {Case{600, 300, 4}, Case{400, 200, 3}}) {
        MakeTexture(k.width, 8, [&](int x, int, int) { return x == k.column ? 255 : 0; });
        SSePa_EffectParams p{};
        p.Reset();
        p.txtTextureIdx[0] = kSlot;
        const unsigned char *uv = MP_CalcSPTextureUVMap(&p, 0);
        ASSERT_NE(uv, nullptr);
        // Reads row 2, byte 1 being grey and bytes 0 and 2 the horizontal and vertical gradient
        // around 128. With n = 4 the window covers rows -2 to 6, so the full 2n + 1 rows are
        // reached only if rows past the edge count as texture.
        auto at = [&](int x, int b) { return int(uv[(std::size_t(2) * k.width + x) * 3 + b]); };
        EXPECT_EQ(at(k.column, 1), 255);
        EXPECT_EQ(at(k.column + 1, 1), 0);
        // Right of the column: the left window holds it in all 2n + 1 rows.
        const int g = -(2 * k.n + 1) * 255;
        // For n = 4, g = -9 x 255 = -2295, and -2295 >> 5 = -72 gives 56; for n = 3, -1785 >> 4 =
        // -112 gives 16. The shift rounds down, so the mirrored side is 71 and 111 above 128, not
        // 72 and 112.
        EXPECT_EQ(at(k.column + k.n, 0), std::clamp(g >> (k.n + 1), -127, 127) + 128) << k.width;
        EXPECT_EQ(at(k.column + k.n + 1, 0), 128) << k.width;
        EXPECT_EQ(at(k.column - k.n, 0), std::clamp((-g) >> (k.n + 1), -127, 127) + 128) << k.width;
        EXPECT_EQ(at(k.column, 0), 128);
        for (int x : {0, k.column, k.column + 2})
            EXPECT_EQ(at(x, 2), 128); // no vertical change
        // The next round allocates the same slot with another width.
        MP_UI_FreeTextureSlot(kSlot);
    }
}

TEST_F(SPTexture, UniformTextureOnUniformImage)
{
    // No relief, no specular light, full weight, colour source 0: every
    // channel becomes c x Lf x (TR + TG + TB) / (r + g + b).
    MakeTexture(16, 16, [](int, int, int c) { return c == 0 ? 200 : (c == 1 ? 100 : 50); });
    Scene s(30, 20, false);
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 8), 0);
    const float c = 30000.0f / 65535.0f;
    // The integer factor 5461 / 16384 stands for one third: 90000 x 5461 >> 14 = 29998, slightly
    // under the true mean of 30000.
    const float L = float(((30000 * 3) * 5461) >> 14);
    const float gain = 2.0f * std::pow(0.5f, 1.5f);
    const float Lf = (L / 65535.0f * 1.5f + 1.0f / 2048.0f + c) * gain;
    float T = 0.0f;
    for (int v : {200, 100, 50})
        T += float(int(float(v * 256) / 65535.0f * 65535.0f)) / 65535.0f;
    // With these numbers Lf is about 0.8095 and T about 1.3672, so each channel ends near 24178.
    // Only the sum of the texture's channels enters, which is why one value serves all three.
    const int expect = int(std::min(Lf * T / (3.0f * c) * c, 1.0f) * 65535.0f);
    // 97 is not a multiple of 3, so the samples move through all three channels.
    for (std::size_t i = 0; i < s.target.size(); i += 97)
        ASSERT_NEAR(s.target[i], expect, 2) << i;
}

TEST_F(SPTexture, DrawsOnlyThroughMaskAndSkipsUnusableSlots)
{
    const std::vector<int> tex = noiseTexel();
    MakeTexture(64, 48, [&](int x, int y, int c) { return tex[(std::size_t(y) * 64 + x) * 3 + c]; });
    Scene s(60, 40);
    s.Relief();
    for (int y = 0; y < 40; ++y)
        std::fill_n(s.mask.begin() + y * 60, 30, std::uint16_t(0));
    ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 8), 0);
    int changed = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (std::size_t(y) * 60 + x) * 3 + c;
                if (x < 30)
                    ASSERT_EQ(s.target[i], s.source[i]) << x << "/" << y;
                else
                    changed += s.target[i] != s.source[i];
            }
    // Half of the 3600 unmasked values, because a drawn value may happen to equal its source.
    EXPECT_GT(changed, 30 * 40 * 3 / 2);

    // Texture flag off, an index outside the table, an empty slot, a texture
    // that is not RGB: nothing drawn.
    struct Case {
        unsigned flags;
        int index;
    };
    // 63 & ~8 leaves the other five layers on. Every case must still return 0: a layer that can't
    // be drawn is skipped, not reported as an error.
    for (const Case k : {Case{63 & ~8u, kSlot}, Case{8, MP_TEXTURE_SLOTS}, Case{8, -1}, Case{8, kSlot - 1}}) {
        Scene t(60, 40);
        t.Relief();
        t.p.txtTextureIdx[3] = k.index;
        ASSERT_EQ(MP_UI_CalcSPEffects(&t.p, k.flags), 0);
        EXPECT_EQ(t.target, t.source) << k.flags << " " << k.index;
    }
    MP_UI_FreeTextureSlot(kSlot);
    ASSERT_EQ(MP_UI_AllocTextureSlot(kSlot, 8, 8, 1, 0), 0);
    Scene grey(60, 40);
    ASSERT_EQ(MP_UI_CalcSPEffects(&grey.p, 8), 0);
    EXPECT_EQ(grey.target, grey.source);
}

TEST_F(SPTexture, QualityOutsideTableUsesNearestPattern)
{
    const std::vector<int> tex = noiseTexel();
    MakeTexture(64, 48, [&](int x, int y, int c) { return tex[(std::size_t(y) * 64 + x) * 3 + c]; });
    Scene a(40, 30), b(40, 30);
    a.Relief();
    b.Relief();
    // 4 serves as the last pattern of the table, which an index of 99 has to fall back to.
    a.p.txtTextureQuality[3] = 4;
    b.p.txtTextureQuality[3] = 99;
    ASSERT_EQ(MP_UI_CalcSPEffects(&a.p, 8), 0);
    ASSERT_EQ(MP_UI_CalcSPEffects(&b.p, 8), 0);
    EXPECT_EQ(a.target, b.target);
}

TEST_F(SPTexture, BrushAreaEqualsRegionOfFullRender)
{
    const std::vector<int> tex = noiseTexel();
    MakeTexture(64, 48, [&](int x, int y, int c) { return tex[(std::size_t(y) * 64 + x) * 3 + c]; });
    Scene full(300, 200);
    full.Relief();
    ASSERT_EQ(MP_UI_CalcSPEffects(&full.p, 8), 0);
    // In the middle, and at a corner where the relief wraps round the border.
    for (const auto &[cx, cy] : {std::pair{150, 100}, std::pair{4, 196}}) {
        Scene area(300, 200);
        area.Relief();
        // The area starts from the finished render, but p.source is still the undrawn noise.
        // Equality over the whole image therefore needs pixels outside the brush left alone and
        // those inside computed from the source, not drawn a second time.
        area.target = full.target;
        area.p.target = area.target.data();
        area.p.centerX = cx;
        area.p.centerY = cy;
        area.p.regionRadius = 12.0f / 707.0f;
        ASSERT_EQ(MP_UI_CalcSPEffects(&area.p, 8), 0);
        EXPECT_EQ(area.target, full.target) << cx << "/" << cy;
    }
}

TEST_F(SPTexture, ThreadIndependent)
{
    const std::vector<int> tex = noiseTexel();
    MakeTexture(64, 48, [&](int x, int y, int c) { return tex[(std::size_t(y) * 64 + x) * 3 + c]; });
    std::vector<std::uint16_t> results[2];
    int i = 0;
    for (int threads : {1, 8}) {
        MP_resetSettings(threads, 1920, 1080);
        // 61 rows do not divide evenly among 8 threads, so the bands differ in height.
        Scene s(97, 61);
        s.Relief();
        s.p.txtLayerFX[3] = 2;
        ASSERT_EQ(MP_UI_CalcSPEffects(&s.p, 63), 0);
        results[i++] = s.target;
    }
    EXPECT_EQ(results[0], results[1]);
}

} // namespace sp_texture_test
