// Light layers: glow, spot, firework, light border and fault exposure, with
// small synthetic 8-bit light textures in their slots.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_lightlayers.h"
#include "engine/settings/MP_limits.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>

namespace lightlayers_test {
using namespace effects_test;
namespace {

constexpr int kGlow = 600, kSpot = 740, kFirework = 720, kBorder = 630, kFault = 680;

// 8-bit slot filled per texel by f(x, y).
void slot8(int n, int w, int h, const std::function<unsigned char(int, int)> &f)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(n, w, h, 3, 0), 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(n);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memset(t + (std::size_t(y) * w + x) * 3, f(x, y), 3);
}

void flatCurve(MP_Params &p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = float(i) / 5.0f;
        p.p[row][2 * i + 1] = 1.0f;
    }
}

MP_Params glowParams()
{
    MP_Params p = params(8);
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.75f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[6][0] = 0.5f;
    p.p[6][1] = 0.5f;
    flatCurve(p, 7);
    return p;
}

MP_Params spotParams()
{
    MP_Params p = params(7);
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.25f;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    return p;
}

MP_Params fireworkParams()
{
    MP_Params p = params(8);
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[6][0] = 0.5f;
    p.p[7][0] = 0.5f;
    p.p[7][1] = 0.25f;
    return p;
}

MP_Params borderParams(float intensity, float aura)
{
    MP_Params p = params(8);
    p.p[3][0] = intensity;
    p.p[4][0] = aura;
    p.p[5][0] = 0.5f;
    p.p[6][0] = 0.5f;
    flatCurve(p, 7);
    return p;
}

// Pixels whose value differs from the source.
std::vector<std::pair<int, int>> changed(const Image &a, const Image &b, int w, int h)
{
    std::vector<std::pair<int, int>> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::memcmp(px(a, w, x, y), px(b, w, x, y), 6) != 0)
                out.emplace_back(x, y);
    return out;
}

class LightLayers : public Effects
{
protected:
    void TearDown() override
    {
        for (int n : {kGlow, kSpot, kFirework, kBorder, kFault})
            MP_UI_FreeTextureSlot(n);
        Effects::TearDown();
    }
};

TEST_F(LightLayers, GlowIsOnePercentOfTheLongerSideAtSizeZero)
{
    slot8(kGlow, 10, 10, [](int, int) { return 255; });
    // Two rows: the aura's blur size (0.48 of the shorter side) is 0, so both
    // passes add the sharp shape. The 5-pixel window keeps its first column dark.
    const int w = 500, h = 2;
    const Image src = flat(w, h, 20000, 20000, 20000);
    MP_Params p = glowParams();
    p.p[1][0] = 0.0f;
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelStructureGlow", w, h, img, p), 0);
    const auto lit = changed(img, src, w, h);
    ASSERT_EQ(lit.size(), 8u);
    for (const auto &[x, y] : lit)
        EXPECT_TRUE(x >= 248 && x <= 251) << x;
    EXPECT_GT(px(img, w, 250, 0)[0], 40000);

    // At 1 the shape is 2.5 times the longer side: every pixel is lit.
    p.p[1][0] = 1.0f;
    img = src;
    ASSERT_EQ(run("MP_calcPixelStructureGlow", w, h, img, p), 0);
    EXPECT_EQ(changed(img, src, w, h).size(), std::size_t(w * h));

    // "Intensität" 0: exponent 1 and strength 0, nothing is added.
    p.p[3][0] = 0.0f;
    img = noise(w, h);
    const Image n = img;
    ASSERT_EQ(run("MP_calcPixelStructureGlow", w, h, img, p), 0);
    for (std::size_t i = 0; i < n.size(); ++i)
        ASSERT_NEAR(img[i], n[i], 1) << i; // the 16-bit store truncates
}

TEST_F(LightLayers, SpotAtWinkelHalfHangsStraightBelowItsPivot)
{
    // The texture's light lies on its diagonal: 45 degrees below right of
    // the canvas centre before the turn.
    slot8(kSpot, 600, 600, [](int x, int y) { return (std::abs(x - y) <= 2 && x >= 150 && x <= 450) ? 255 : 0; });
    const int w = 200, h = 200;
    const Image src = flat(w, h, 5000, 5000, 5000);
    MP_Params p = spotParams();
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelStructureSpot", w, h, img, p), 0);
    const auto lit = changed(img, src, w, h);
    ASSERT_GT(lit.size(), 40u);
    for (const auto &[x, y] : lit) {
        // Below the pivot (100, 50): the diagonal's texels lie 88..512 canvas
        // pixels from the centre, 0.2555 image pixels each.
        EXPECT_LE(std::abs(x - 100), 2) << x << "," << y;
        EXPECT_TRUE(y >= 70 && y <= 183) << y;
    }
    // The tint colours the light: a red tint adds red only.
    p.p[6][3] = p.p[6][4] = 0.0f;
    img = src;
    ASSERT_EQ(run("MP_calcPixelStructureSpot", w, h, img, p), 0);
    bool red = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            EXPECT_EQ(px(img, w, x, y)[1], 5000);
            red = red || px(img, w, x, y)[0] > 5000;
        }
    EXPECT_TRUE(red);

    // The canvas holds textures up to 1099 texels a side; larger ones are refused.
    slot8(kSpot, 1100, 8, [](int, int) { return 255; });
    img = src;
    EXPECT_EQ(run("MP_calcPixelStructureSpot", w, h, img, p), -1);
    EXPECT_EQ(img, src);
    slot8(kSpot, 1099, 8, [](int, int) { return 255; });
    EXPECT_EQ(run("MP_calcPixelStructureSpot", w, h, img, p), 0);
}

TEST_F(LightLayers, FireworkFraysOnlyWithZufall)
{
    // Horizontal stripes: without fraying each lit row is one value across.
    slot8(kFirework, 64, 64, [](int, int y) { return (unsigned char)(y * 4); });
    const int w = 120, h = 40; // blur sizes 0: only the sharp burst, three times
    const Image src = flat(w, h, 6000, 6000, 6000);
    auto spread = [&](const Image &img) {
        int worst = 0;
        for (int y = 0; y < h; ++y) {
            int lo = 65535, hi = 0;
            for (int x = 0; x < w; ++x)
                if (px(img, w, x, y)[1] != 6000) {
                    lo = std::min<int>(lo, px(img, w, x, y)[1]);
                    hi = std::max<int>(hi, px(img, w, x, y)[1]);
                }
            worst = std::max(worst, hi - lo);
        }
        return worst;
    };
    MP_Params p = fireworkParams();
    p.p[6][0] = 0.0f;
    Image still = src;
    ASSERT_EQ(run("MP_calcPixelStructureFirework", w, h, still, p), 0);
    EXPECT_GT(changed(still, src, w, h).size(), 100u);
    EXPECT_LT(spread(still), 200);

    p.p[6][0] = 1.0f;
    Image frayed = src, again = src;
    ASSERT_EQ(run("MP_calcPixelStructureFirework", w, h, frayed, p), 0);
    ASSERT_EQ(run("MP_calcPixelStructureFirework", w, h, again, p), 0);
    EXPECT_GT(spread(frayed), 2000);
    EXPECT_EQ(frayed, again);
    p.p[6][0] = 0.7f;
    Image other = src;
    ASSERT_EQ(run("MP_calcPixelStructureFirework", w, h, other, p), 0);
    EXPECT_NE(other, frayed);
}

TEST_F(LightLayers, BorderAndFaultStretchTheTextureOverTheImage)
{
    slot8(kBorder, 10, 10, [](int, int) { return 200; });
    slot8(kFault, 10, 10, [](int, int) { return 200; });
    const int w = 40, h = 30;
    const Image src = flat(w, h, 10000, 10000, 10000);
    // "Aura" 0: blur size 0 and an aura of strength 0, so the sharp pass shows alone.
    MP_Params p = borderParams(0.75f, 0.0f);
    Image border = src, fault = src;
    ASSERT_EQ(run("MP_calcPixelLightBorder", w, h, border, p), 0);
    MP_Params q = p;
    ASSERT_EQ(run("MP_calcPixelFaultExposure", w, h, fault, q), 0);
    auto same = [&](const Image &img, int x, int y) { return std::memcmp(px(img, w, x, y), px(src, w, x, y), 6) == 0; };
    // Texture column 0 and columns from tw - 1 on stay dark in the border only;
    // rows from th - 1 on stay dark in both.
    EXPECT_TRUE(same(border, 0, 5));
    EXPECT_TRUE(same(border, 36, 5));
    EXPECT_FALSE(same(border, 35, 5));
    EXPECT_FALSE(same(fault, 0, 5));
    EXPECT_FALSE(same(fault, 39, 5));
    for (const Image *img : {&border, &fault}) {
        EXPECT_TRUE(same(*img, 5, 27));
        EXPECT_FALSE(same(*img, 5, 26));
    }
    // The sharp pass: q = light x a, e = q o^g + (1 - q) o + q, g = 1.2 a + 1;
    // a grey light keeps red and loses 0.001 in green and blue (the least
    // saturation of the recolouring).
    const float a = 0.75f, g = a * 1.2f + 1.0f, o = 10000.0f / 65535.0f;
    const float L = float(200 * 256) / 65535.0f;
    for (int c = 0; c < 3; ++c) {
        const float q = (c == 0 ? L : L - 0.001f) * a;
        const float e = q * std::pow(o, g) + (1.0f - q) * o + q;
        EXPECT_NEAR(px(border, w, 5, 5)[c], e * 65535.0f, 3.0f) << c;
        EXPECT_EQ(px(border, w, 5, 5)[c], px(fault, w, 5, 5)[c]);
    }
    // The aura adds the blurred layer again at normal method and full
    // opacity: with the combo at 0 % only the aura shows.
    MP_Params r = borderParams(0.75f, 0.5f);
    r.p[8][1] = 0.0f;
    Image aura = src;
    ASSERT_EQ(run("MP_calcPixelLightBorder", w, h, aura, r), 0);
    EXPECT_GT(px(aura, w, 20, 15)[0], 10000);
    // Fault exposure keeps "Größe" within 100..150 %.
    MP_Params big = borderParams(0.75f, 0.0f), limit = big;
    big.p[1][0] = 3.0f;
    limit.p[1][0] = 1.0f;
    Image a1 = src, a2 = src;
    ASSERT_EQ(run("MP_calcPixelFaultExposure", w, h, a1, big), 0);
    ASSERT_EQ(run("MP_calcPixelFaultExposure", w, h, a2, limit), 0);
    EXPECT_EQ(a1, a2);
}

TEST_F(LightLayers, GeometryAndOpacityRestrictTheLight)
{
    slot8(kBorder, 10, 10, [](int, int) { return 200; });
    const int w = 40, h = 30;
    const Image src = flat(w, h, 10000, 10000, 10000);
    MP_Params p = borderParams(0.75f, 0.3f);
    leftHalfGeometry(p, 9);
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelLightBorder", w, h, img, p), 0);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2 + 1; x < w; ++x)
            EXPECT_EQ(std::memcmp(px(img, w, x, y), px(src, w, x, y), 6), 0) << x << "," << y;
    EXPECT_GT(px(img, w, 5, 5)[0], 10000);
}

struct LightOp {
    const char *name;
    int slot;
    MP_Params (*defaults)();
};
const LightOp kOps[] = {
    {"MP_calcPixelStructureGlow", kGlow, glowParams},
    {"MP_calcPixelStructureSpot", kSpot, spotParams},
    {"MP_calcPixelStructureFirework", kFirework, fireworkParams},
    {"MP_calcPixelLightBorder", kBorder, [] { return borderParams(0.75f, 0.5f); }},
    {"MP_calcPixelFaultExposure", kFault, [] { return borderParams(0.4f, 0.1f); }},
};

TEST_F(LightLayers, FailuresLeaveTheDestinationUntouched)
{
    const int w = 32, h = 24;
    const Image src = gradient(w, h);
    const Image before(src.size(), 321);
    auto call = [&](const LightOp &op) {
        MP_Params p = op.defaults();
        Image s = src, d = before;
        const int rc = MP_calcKernelCPU(op.name, w, h, s.data(), d.data(), 6, 6, &p, -1, 0.0f, 1.0f);
        EXPECT_EQ(d, before) << op.name;
        EXPECT_EQ(s, src) << op.name;
        return rc;
    };
    for (const LightOp &op : kOps) {
        SCOPED_TRACE(op.name);
        MP_UI_FreeTextureSlot(op.slot);
        EXPECT_EQ(call(op), -1); // empty slot
        // A 16-bit picture where 8-bit texels are read.
        ASSERT_EQ(MP_UI_AllocTextureSlot(op.slot, 16, 16, 6, 0), 0);
        EXPECT_EQ(call(op), -1);
        slot8(op.slot, 16, 16, [](int x, int y) { return (unsigned char)(x * 16 + y); });
        MP_setAllocRefusal(refuseLarge);
        EXPECT_EQ(call(op), -1);
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer();
        MP_UI_SetStopFlag(1);
        EXPECT_EQ(call(op), 0);
        MP_UI_SetStopFlag(0);
        // And it runs into a separate destination.
        MP_Params p = op.defaults();
        Image s = src, d(src.size(), 0);
        EXPECT_EQ(MP_calcKernelCPU(op.name, w, h, s.data(), d.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(s, src);
    }
}

TEST_F(LightLayers, BadInputGivesDefinedPixelsOrAnErrorCode)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}};
    for (const LightOp &op : kOps) {
        // "Typ" above 1 is held to the family's last slot.
        const int last = op.slot == kFault ? op.slot + 9 : op.slot == kFirework ? op.slot + 17 : op.slot + 23;
        slot8(last, 12, 9, [](int x, int y) { return (unsigned char)(x * 20 + y); });
        slot8(op.slot, 12, 9, [](int x, int y) { return (unsigned char)(x * 20 + y); });
        for (float v : {nan, -2.0f, 5.0f, inf})
            for (const auto &sz : sizes) {
                SCOPED_TRACE(::testing::Message() << op.name << " " << v << " " << sz[0] << "x" << sz[1]);
                MP_Params p = op.defaults();
                for (int r = 0; r < 10; ++r)
                    for (int i = 0; i < 12; ++i)
                        p.p[r][i] = v;
                Image img = gradient(sz[0], sz[1]);
                EXPECT_EQ(run(op.name, sz[0], sz[1], img, p), 0);
            }
        MP_Params p = op.defaults();
        Image img = gradient(4, 4);
        EXPECT_EQ(MP_calcKernelCPU(op.name, 4, 4, nullptr, img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -2);
        MP_OperatorFunc f = MP_getKernelOperator(op.name);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
        EXPECT_EQ(f(4, 0, img.data(), img.data(), 6, 6, &p), -7);
        MP_UI_FreeTextureSlot(last);
        // A one-texel shape lights nothing; a slot wider than the engine reads is refused.
        slot8(op.slot, 1, 1, [](int, int) { return 255; });
        Image one = gradient(9, 5);
        const Image before = one;
        p = op.defaults();
        EXPECT_EQ(run(op.name, 9, 5, one, p), 0);
        for (std::size_t i = 0; i < one.size(); ++i)
            ASSERT_NEAR(one[i], before[i], 1) << i;
        slot8(op.slot, 9000, 1, [](int, int) { return 255; });
        EXPECT_EQ(run(op.name, 9, 5, one, p), -1);
    }
}

} // namespace
} // namespace lightlayers_test
