#include "engine/shared/MP_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace SplineTestLocal {

const float kC = 1.5259022e-05f;

// Six control points; x1 and x6 are stored but the curve always runs from
// -0.01 to 1.01.
struct Curve {
    float x[6], y[6];
};

float eval(const Curve &c, float x, int clamp)
{
    return MP_cubicSplineCPU(x, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1], c.y[2], c.y[3],
                             c.y[4], c.y[5], clamp);
}

void fill(const Curve &c, int start, int end, float *t)
{
    MP_fillSplineTable(start, end, t, c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1], c.y[2],
                       c.y[3], c.y[4], c.y[5]);
}

const Curve kCurves[] = {
    {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0, 0.25f, 0.45f, 0.6f, 0.85f, 1}},   // gentle S
    {{0.5f, 0.1f, 0.3f, 0.7f, 0.9f, 0.2f}, {0.2f, 0.9f, 0.1f, 0.8f, 0.05f, 0.7f}}, // wild, x1/x6 junk
    {{0, 0.15f, 0.5f, 0.55f, 0.95f, 1}, {1, 0.8f, 0.5f, 0.45f, 0.1f, 0}},  // falling, uneven knots
};

TEST(SplineSixPoint, PassesThroughItsControlPoints)
{
    for (const Curve &c : kCurves) {
        EXPECT_EQ(eval(c, -0.01f, 0), c.y[0]);
        for (int k = 1; k <= 4; ++k)
            EXPECT_NEAR(eval(c, c.x[k], 0), c.y[k], 2e-6f) << k;
        EXPECT_EQ(eval(c, 1.01f, 0), c.y[5]);
        EXPECT_EQ(eval(c, 3.0f, 0), c.y[5]); // above 1.01: y6
        // The stored x1 and x6 play no part.
        Curve moved = c;
        moved.x[0] = 0.37f;
        moved.x[5] = 0.11f;
        EXPECT_EQ(eval(moved, 0.33f, 0), eval(c, 0.33f, 0));
    }
}

TEST(SplineSixPoint, CollinearPointsGiveTheLine)
{
    // A natural cubic spline through points on a line is that line.
    const Curve line{{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {-0.01f, 0.2f, 0.4f, 0.6f, 0.8f, 1.01f}};
    for (float x = -0.01f; x <= 1.01f; x += 0.037f)
        ASSERT_NEAR(eval(line, x, 0), x, 2e-6f) << x;
    std::vector<float> t(65536);
    fill(line, 0, 65536, t.data());
    for (int i = 0; i < 65536; i += 251)
        ASSERT_NEAR(t[i], float(i) * kC, 2e-6f) << i;
    // Entry 65535 is the curve at 1.0, not at 1.01.
    EXPECT_NEAR(t[65535], 1.0f, 2e-6f);
    EXPECT_EQ(eval(line, 1.5f, 1), 1.0f); // clamped y6
}

TEST(SplineSixPoint, ConstantCurvesAndClamping)
{
    const Curve half{{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}};
    const Curve high{{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}, {1.2f, 1.2f, 1.2f, 1.2f, 1.2f, 1.2f}};
    std::vector<float> t(65536);
    for (float x : {-1.0f, 0.0f, 0.33f, 1.0f, 2.0f}) {
        EXPECT_EQ(eval(half, x, 1), 0.5f);
        EXPECT_EQ(eval(high, x, 1), 1.2f); // returned at once, without the clamp
    }
    fill(high, 0, 65536, t.data());
    for (int i = 0; i < 65536; i += 97)
        ASSERT_EQ(t[i], 1.0f) << i;
    fill(half, 0, 65536, t.data());
    for (int i = 0; i < 65536; i += 97)
        ASSERT_NEAR(t[i], 0.5f, 1e-6f) << i;

    // An overshooting curve is limited to 0..1 in tables and with clamp set.
    const Curve wild{{0, 0.3f, 0.35f, 0.65f, 0.7f, 1}, {0, 0, 1, 1, 0, 0}};
    fill(wild, 0, 65536, t.data());
    bool hitLow = false, hitHigh = false;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_GE(t[i], 0.0f);
        ASSERT_LE(t[i], 1.0f);
        hitLow = hitLow || t[i] == 0.0f;
        hitHigh = hitHigh || t[i] == 1.0f;
        const float x = float(i) * kC;
        ASSERT_NEAR(t[i], eval(wild, x, 1), 3e-6f) << i;
    }
    EXPECT_TRUE(hitLow);
    EXPECT_TRUE(hitHigh);
    float lo = 1, hi = 0;
    for (float x = 0; x <= 1.0f; x += 0.001f) {
        lo = std::min(lo, eval(wild, x, 0));
        hi = std::max(hi, eval(wild, x, 0));
    }
    EXPECT_LT(lo, 0.0f);
    EXPECT_GT(hi, 1.0f);
}

TEST(SplineSixPoint, BandsFillTheSameTable)
{
    const Curve &c = kCurves[2];
    std::vector<float> whole(65536, -1), banded(65536, -1);
    fill(c, 0, 65536, whole.data());
    for (int k = 0; k < 16; ++k)
        fill(c, k * 65536 / 16, (k + 1) * 65536 / 16, banded.data());
    EXPECT_EQ(whole, banded);
    // A band writes only its own range.
    std::vector<float> part(65536, -1);
    fill(c, 1000, 2000, part.data());
    EXPECT_EQ(part[999], -1.0f);
    EXPECT_EQ(part[2000], -1.0f);
    EXPECT_EQ(part[1500], whole[1500]);
}

TEST(SplineSixPoint, CoefficientsForTheDeviceEvaluateToTheTable)
{
    const Curve &c = kCurves[0];
    auto prm = std::make_unique<MP_Params>();
    std::memset(static_cast<void *>(prm.get()), 0x7F, sizeof(MP_Params));
    MP_calcSplineCoefficients(c.x[0], c.x[1], c.x[2], c.x[3], c.x[4], c.x[5], c.y[0], c.y[1], c.y[2], c.y[3],
                              c.y[4], c.y[5], prm.get());
    const float xp[7] = {-0.02f, -0.01f, c.x[1], c.x[2], c.x[3], c.x[4], 1.01f};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(prm->xp[i], xp[i]) << i;
    EXPECT_EQ(prm->a[0], 0.0f);
    EXPECT_EQ(prm->b[0], 0.0f);
    EXPECT_EQ(prm->c[0], 0.0f);
    EXPECT_EQ(prm->d[0], 0.0f);
    EXPECT_EQ(prm->b[6], 0.0f);
    EXPECT_EQ(prm->c[6], 0.0f);
    EXPECT_EQ(prm->d[6], 0.0f);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(prm->a[i], c.y[i - 1]) << i;

    // Evaluated in the nested form, the coefficients give the table exactly.
    std::vector<float> t(65536);
    fill(c, 0, 65536, t.data());
    for (int i = 0; i < 65536; i += 13) {
        const float x = float(i) * kC;
        int idx = 1;
        for (int k = 2; k <= 6; ++k)
            if (x >= prm->xp[k])
                idx = k;
        const float u = x - prm->xp[idx];
        float v = ((prm->d[idx] * u + prm->c[idx]) * u + prm->b[idx]) * u + prm->a[idx];
        v = std::min(std::max(v, 0.0f), 1.0f);
        ASSERT_EQ(t[i], v) << i;
    }
}

TEST(SplineSixPoint, CoincidingKnotsStayFinite)
{
    const Curve c{{0, 0.3f, 0.3f, 0.6f, 0.6f, 1}, {0, 0.2f, 0.5f, 0.6f, 0.7f, 1}};
    for (float x = -0.01f; x <= 1.01f; x += 0.01f)
        ASSERT_TRUE(std::isfinite(eval(c, x, 0))) << x;
    std::vector<float> t(65536);
    fill(c, 0, 65536, t.data());
    for (float v : t)
        ASSERT_TRUE(std::isfinite(v));
}

TEST(SplineTable, ThroughPointsAndSampling)
{
    // Knots on sample positions: the table passes through them.
    const float xs[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    const float ys[5] = {0.1f, 0.5f, 0.3f, 0.9f, 0.6f};
    std::vector<float> out(6, -7.0f);
    ASSERT_EQ(MP_calcCubicSplineTable(0.0f, 1.0f, 4, out.data(), 5, xs, ys), 0);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(out[k], ys[k], 2e-6f) << k;
    EXPECT_EQ(out[5], -7.0f); // count + 1 entries only

    // Beyond the last point the value is y_n; below 0 it is 0.
    const float xs2[3] = {0, 0.5f, 1};
    const float ys2[3] = {0.2f, -0.4f, 0.3f};
    std::vector<float> t(201);
    ASSERT_EQ(MP_calcCubicSplineTable(0.0f, 2.0f, 200, t.data(), 3, xs2, ys2), 0);
    EXPECT_EQ(t[50], 0.0f);
    for (int k = 101; k <= 200; ++k)
        ASSERT_EQ(t[k], 0.3f) << k;

    // Same six points as a six-point curve: the same curve, up to the
    // reciprocal arithmetic.
    const Curve &c = kCurves[0];
    const float sx[6] = {-0.01f, c.x[1], c.x[2], c.x[3], c.x[4], 1.01f};
    std::vector<float> big(65536);
    ASSERT_EQ(MP_calcCubicSplineTable(0.0f, 1.0f, 65535, big.data(), 6, sx, c.y), 0);
    for (int i = 0; i < 65536; i += 101)
        ASSERT_NEAR(big[i], eval(c, float(i) / 65535.0f, 0), 2e-5f) << i;
}

TEST(SplineTable, BadArgumentsWriteNothing)
{
    const float xs[2] = {0, 1}, ys[2] = {0, 1};
    std::vector<float> out(4, -7.0f);
    std::vector<float> many(501, 0.0f);
    EXPECT_EQ(MP_calcCubicSplineTable(0, 1, 3, out.data(), 1, xs, ys), -2);
    EXPECT_EQ(MP_calcCubicSplineTable(0, 1, 3, out.data(), 501, many.data(), many.data()), -2);
    EXPECT_EQ(MP_calcCubicSplineTable(0, 1, 3, nullptr, 2, xs, ys), -2);
    EXPECT_EQ(MP_calcCubicSplineTable(0, 1, 3, out.data(), 2, nullptr, ys), -2);
    EXPECT_EQ(MP_calcCubicSplineTable(0, 1, -1, out.data(), 2, xs, ys), -2);
    for (float v : out)
        EXPECT_EQ(v, -7.0f);
    // Two points: a straight line.
    ASSERT_EQ(MP_calcCubicSplineTable(0, 1, 3, out.data(), 2, xs, ys), 0);
    EXPECT_NEAR(out[1], 1.0f / 3.0f, 1e-6f);
    EXPECT_EQ(out[3], 1.0f);
}

} // namespace SplineTestLocal
