/*
 * Pins down how the engine's scalar, vector and colour helpers behave, edge cases included: NaN,
 * signed zero, reversed bounds, a zero vector, greys and hues that wrap round. Colour conversions
 * are checked against known colours first and then by converting random colours there and back.
 * The weight tests work out the expected value by hand from the window, the saturation and
 * brightness terms and the exponent. No test depends on another, so their order is free.
 */
#include "engine/shared/MP_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace MathTestLocal {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(MathCompare, TiesAndNaNFollowTheFirstArgumentRule)
{
    // a <= b ? a : b: with NaN first the comparison fails and b comes back.
    EXPECT_EQ(MP_minf(kNaN, 1.0f), 1.0f);
    // With NaN as the second argument the comparison fails just the same, and b, now NaN, comes
    // back.
    EXPECT_TRUE(std::isnan(MP_minf(1.0f, kNaN)));
    EXPECT_EQ(MP_maxf(kNaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(MP_maxf(1.0f, kNaN)));
    // Equal inputs of different sign: the first one is returned.
    EXPECT_TRUE(std::signbit(MP_minf(-0.0f, 0.0f)));
    // 0.0f == -0.0f is true, so only the sign bit shows which argument was returned.
    EXPECT_FALSE(std::signbit(MP_minf(0.0f, -0.0f)));
    EXPECT_TRUE(std::signbit(MP_maxf(-0.0f, 0.0f)));
    EXPECT_EQ(MP_min(-3, 2), -3);
    EXPECT_EQ(MP_max(-3, 2), 2);
}

TEST(MathCompare, ClampTestsLowerBoundFirst)
{
    struct Case { float x, lo, hi, expect; };
    // The first case fits capping at hi and then raising to lo: 5 becomes 1, then 3.
    const Case cases[] = {
        {5.0f, 3.0f, 1.0f, 3.0f},   // lo > hi: lo wins
        {0.0f, 3.0f, 1.0f, 3.0f},
        {2.0f, 0.0f, 1.0f, 1.0f},
        {-1.0f, 0.0f, 1.0f, 0.0f},
        {0.25f, 0.0f, 1.0f, 0.25f},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MP_clampf(c.x, c.lo, c.hi), c.expect) << c.x << " " << c.lo << " " << c.hi;
        EXPECT_EQ(MP_clamp(int(c.x), int(c.lo), int(c.hi)), int(c.expect)) << c.x;
    }
    // NaN passes through the clamp, so a caller that needs a bounded value has to deal with NaN
    // itself.
    EXPECT_TRUE(std::isnan(MP_clampf(kNaN, 0.0f, 1.0f)));
}

TEST(MathCompare, SignOfZeroNaNAndOthers)
{
    struct Case { float x, expect; };
    // NaN is neither zero nor positive and ends as -1. The 1e-40 entries are subnormal floats and
    // still count as non-zero.
    const Case cases[] = {
        {0.0f, 0.0f}, {-0.0f, 0.0f}, {kNaN, -1.0f}, {1e-40f, 1.0f},
        {-1e-40f, -1.0f}, {123.0f, 1.0f}, {-std::numeric_limits<float>::infinity(), -1.0f},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MP_signf(c.x), c.expect) << c.x;
}

TEST(MathLog, LogarithmsRoundThroughFloat)
{
    EXPECT_EQ(MP_log2(1.0f), 0.0f);
    EXPECT_NEAR(MP_log2(8.0f), 3.0f, 3.0f * 2.4e-7f);
    EXPECT_NEAR(MP_log2(0.25f), -2.0f, 2.0f * 2.4e-7f);
    // The quotient is formed from the two logarithms rounded to float.
    const float expect = float(std::log(10.0)) / float(std::log(2.0));
    EXPECT_EQ(MP_log2(10.0f), expect);
    EXPECT_NEAR(MP_logBase(100.0f, 10.0f), 2.0f, 4.8e-7f);
    EXPECT_NEAR(MP_logBase(27.0f, 3.0f), 3.0f, 7.2e-7f);
}

TEST(MathVector, NormaliseInPlaceAndZeroVector)
{
    // (3, 0, 4) has length 5, which gives (0.6, 0, 0.8). The array is changed in place and the
    // same values are returned.
    float v[3] = {3.0f, 0.0f, 4.0f};
    const MP_float3 r = MP_normalizeFloat3(v);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_EQ(v[1], 0.0f);
    EXPECT_FLOAT_EQ(v[2], 0.8f);
    EXPECT_EQ(r.x, v[0]);
    EXPECT_EQ(r.z, v[2]);

    float z[3] = {0.0f, 0.0f, 0.0f};
    const MP_float3 rz = MP_normalizeFloat3(z);
    // A zero vector has no direction, so it becomes the diagonal, with about 1 / sqrt(3) in each
    // component, instead of being divided by 0.
    for (float c : z)
        EXPECT_EQ(c, 0.57735f);
    EXPECT_EQ(rz.y, 0.57735f);

    MP_float3 t{2.0f, 2.0f, 1.0f};
    const MP_float3 rt = MP_normalizeFloat3(t);
    EXPECT_FLOAT_EQ(t.x, 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(t.z, 1.0f / 3.0f);
    EXPECT_EQ(rt.x, t.x);
    const MP_float3 rv = MP_normalizeFloat3(0.0f, -5.0f, 0.0f);
    EXPECT_EQ(rv.y, -1.0f);
}

TEST(MathColour, RGBtoHSVKnownColours)
{
    struct Case { float r, g, b, h, s, v; };
    // Yellow and magenta have two channels tied for the maximum, and either one leads to the same
    // hue: magenta gives -1 + 6 = 5 from red and 1 + 4 = 5 from blue, hence 5/6.
    const Case cases[] = {
        {1, 0, 0, 0.0f, 1, 1},
        {0, 1, 0, 1.0f / 3.0f, 1, 1},
        {0, 0, 1, 2.0f / 3.0f, 1, 1},
        {1, 1, 0, 1.0f / 6.0f, 1, 1},
        {1, 0, 1, 5.0f / 6.0f, 1, 1},
        {0, 0, 0, 0, 0, 0},           // no division by zero
        {0.5f, 0.5f, 0.5f, 0, 0, 0.5f},
        {1, 0.5f, 0.5f, 0, 0.5f, 1},
    };
    for (const Case &c : cases) {
        // -1 lies outside the range of all three results, so an output that is not written shows
        // up.
        float h = -1, s = -1, v = -1;
        MP_RGBtoHSVCPU(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-6f) << c.r << c.g << c.b;
        EXPECT_EQ(s, c.s) << c.r << c.g << c.b;
        EXPECT_EQ(v, c.v) << c.r << c.g << c.b;
    }
}

TEST(MathColour, HSVtoRGBSectorsAndHueOne)
{
    struct Case { float h, r, g, b; };
    // s = 1, v = 1, hue in the middle of each sector: f = 0.5.
    const Case cases[] = {
        {1.0f / 12, 1, 0.5f, 0}, {3.0f / 12, 0.5f, 1, 0}, {5.0f / 12, 0, 1, 0.5f},
        {7.0f / 12, 0, 0.5f, 1}, {9.0f / 12, 0.5f, 0, 1}, {11.0f / 12, 1, 0, 0.5f},
        {0.0f, 1, 0, 0}, {1.0f, 1, 0, 0},
    };
    for (const Case &c : cases) {
        float r, g, b;
        // Hue times 6 picks the sector: 3/12 gives 1.5, so sector 1 with f = 0.5. Hue 1 gives 6
        // and has to fold back to red.
        MP_HSVtoRGBCPU(c.h, 1.0f, 1.0f, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-6f) << c.h;
        EXPECT_NEAR(g, c.g, 1e-6f) << c.h;
        EXPECT_NEAR(b, c.b, 1e-6f) << c.h;
    }
    float r, g, b;
    MP_HSVtoRGBCPU(0.4f, 0.0f, 0.7f, &r, &g, &b);
    EXPECT_EQ(r, 0.7f);
    EXPECT_EQ(g, 0.7f);
    EXPECT_EQ(b, 0.7f);
}

TEST(MathColour, HSLKnownColoursAndHue2rgb)
{
    float h, s, l;
    MP_RGBtoHSLCPU(0.5f, 0.5f, 0.5f, &h, &s, &l);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(l, 0.5f);
    MP_RGBtoHSLCPU(1, 0, 0, &h, &s, &l);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(l, 0.5f);
    MP_RGBtoHSLCPU(1, 0, 0.5f, &h, &s, &l); // red maximum with g < b wraps by 6
    EXPECT_NEAR(h, 11.0f / 12.0f, 1e-6f);
    MP_RGBtoHSLCPU(0.2f, 0.4f, 0.8f, &h, &s, &l); // l > 0.5 branch is not taken
    EXPECT_NEAR(l, 0.5f, 1e-6f);
    // 0.6 is max - min and 1.0 is max + min. For the colour after this one, with l above 0.5, the
    // divisor is 2 - (max + min) = 2 - 1.7 + 0.2 = 0.5.
    EXPECT_NEAR(s, 0.6f / 1.0f, 1e-6f);
    MP_RGBtoHSLCPU(0.6f, 0.9f, 0.8f, &h, &s, &l); // l > 0.5
    EXPECT_NEAR(s, 0.3f / 0.5f, 1e-6f);

    struct Case { float t, expect; };
    const float p = 0.2f, q = 0.8f;
    // The cases cover each piece of the curve: rising up to t = 1/6, flat at q up to 1/2, falling
    // up to 2/3, then flat at p. For t = 0.1 the result is 0.2 + 0.6 * 0.6 = 0.56.
    const Case cases[] = {
        {0.1f, p + (q - p) * 6.0f * 0.1f},
        {-0.9f, p + (q - p) * 6.0f * (-0.9f + 1.0f)},   // wrapped from below
        {0.3f, q},
        {0.6f, p + (q - p) * (2.0f / 3.0f - 0.6f) * 6.0f},
        {0.9f, p},
        {1.3f, q},                                       // wrapped from above
    };
    for (const Case &c : cases)
        EXPECT_FLOAT_EQ(MP_hue2rgbCPU(p, q, c.t), c.expect) << c.t;
}

TEST(MathColour, RoundTripsReturnTheColour)
{
    std::mt19937 rng(1234);
    std::uniform_real_distribution<float> u(0.0f, 1.0f);
    for (int i = 0; i < 2000; ++i) {
        const float r = u(rng), g = u(rng), b = u(rng);
        float h, s, v, r2, g2, b2;
        MP_RGBtoHSVCPU(r, g, b, &h, &s, &v);
        ASSERT_GE(h, 0.0f);
        ASSERT_LE(h, 1.0f);
        MP_HSVtoRGBCPU(h, s, v, &r2, &g2, &b2);
        ASSERT_NEAR(r2, r, 2e-6f);
        ASSERT_NEAR(g2, g, 2e-6f);
        ASSERT_NEAR(b2, b, 2e-6f);
        // The HSL half reuses v for the lightness.
        MP_RGBtoHSLCPU(r, g, b, &h, &s, &v);
        MP_HSLtoRGBCPU(h, s, v, &r2, &g2, &b2);
        ASSERT_NEAR(r2, r, 3e-6f);
        ASSERT_NEAR(g2, g, 3e-6f);
        ASSERT_NEAR(b2, b, 3e-6f);
    }
}

TEST(MathWeights, SkinWindowCentreEdgeAndExponent)
{
    // Centre of the turned window (h + 0.03 = 0.113), ideal saturation, bright.
    EXPECT_NEAR(MP_calcSkinWeight(0.083f, 0.35f, 1.0f, 0.5f), 1.0f, 1e-5f);
    // Beyond the window edge (t = 0: half window 0.0565).
    EXPECT_EQ(MP_calcSkinWeight(0.083f + 0.06f, 0.35f, 1.0f, 0.0f), 0.0f);
    // At the edge the weight is exactly 0 (edge included, w = 0).
    EXPECT_EQ(MP_calcSkinWeight(0.0f - 0.03f + 0.0f, 0.35f, 1.0f, 1.0f), 0.0f);
    // Tolerance 1: half window 0.113, exponent 0.15; w = 0.5 at half distance.
    const float w = MP_calcSkinWeight(0.083f + 0.0565f, 0.35f, 1.0f, 1.0f);
    // 0.5 to the power 0.15 is about 0.90: the small exponent at tolerance 1 lifts weights inside
    // the window towards 1.
    EXPECT_NEAR(w, std::pow(0.5f, 0.15f), 1e-5f);
    // Hue near 1 wraps into the window.
    EXPECT_GT(MP_calcSkinWeight(0.99f, 0.35f, 1.0f, 1.0f), 0.0f);
    // Saturation and darkness reduce the weight.
    EXPECT_NEAR(MP_calcSkinWeight(0.083f, 0.35f, 0.3f, 0.0f), 0.5f, 1e-5f); // exponent 1 at t = 0
    EXPECT_NEAR(MP_calcSkinWeight(0.083f, 1.0f, 1.0f, 0.5f), 0.0f, 1e-6f);
}

TEST(MathWeights, SkyAndGrass)
{
    EXPECT_NEAR(MP_calcSkyWeight(0.6f, 0.7f, 1.0f, 0.3f), 1.0f, 1e-5f);
    EXPECT_EQ(MP_calcSkyWeight(0.6f, 0.7f, 0.05f, 0.3f), 0.0f);
    EXPECT_EQ(MP_calcSkyWeight(0.6f + 0.07f, 0.7f, 1.0f, 0.0f), 0.0f);
    // Dark sky: base = (v - 0.1) / 0.9 * ((v - 0.1) / 0.35)^2, exponent 0.2 at t = 1.
    const float base = 0.2f / 0.9f * (0.2f / 0.35f) * (0.2f / 0.35f);
    // With v = 0.3 the base is about 0.073, and the exponent 0.2 raises it to about 0.59.
    EXPECT_NEAR(MP_calcSkyWeight(0.6f, 0.7f, 0.3f, 1.0f), std::pow(base, 0.2f), 1e-5f);
    // Above the ideal saturation the square-root side applies.
    EXPECT_NEAR(MP_calcSkyWeight(0.6f, 0.85f, 1.0f, 1.0f), std::pow(std::sqrt(0.5f), 0.2f), 1e-5f);

    EXPECT_NEAR(MP_calcGrassWeight(0.31f, 1.0f, 1.0f, 0.0f), 1.0f, 1e-5f);
    EXPECT_EQ(MP_calcGrassWeight(0.31f, 0.02f, 1.0f, 0.0f), 0.0f);
    EXPECT_EQ(MP_calcGrassWeight(0.31f, 1.0f, 0.03f, 0.0f), 0.0f);
    EXPECT_EQ(MP_calcGrassWeight(0.5f, 1.0f, 1.0f, 0.0f), 0.0f);
    // (v - 0.03) / 0.97 is 1/16 here. The expected 0.5 is its fourth root, which is then raised to
    // 0.2 at t = 1.
    EXPECT_NEAR(MP_calcGrassWeight(0.31f, 1.0f, 0.03f + 0.97f / 16.0f, 1.0f),
                std::pow(0.5f, 0.2f), 1e-5f);
}

} // namespace MathTestLocal
