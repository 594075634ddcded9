/*
 * Checks stamping, smoothing and scaling of signed 16-bit weight maps against values worked out
 * from their definitions. The fixture starts the engine once and resets its settings before each
 * test. Status 0 means success, -2 a bad pointer, coordinate, radius, strength or rectangle, and
 * -7 a bad size; a refused call must leave the map as it was. The smoothing oracle calls the
 * engine's own short blur, so it covers the patch, the wrap and the blend, but not the blur
 * itself.
 */
#include "engine/shared/MP_blur.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/hdr/MP_weightbrush.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace weightbrush_test {

using S16 = std::vector<short>;

class WeightBrush : public ::testing::Test
{
protected:
    // Engine start-up is done once for the suite; SetUp then only restores settings, so tests do
    // not depend on the order they run in for these.
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

// R = 8: C = 32767 / 64 is exact in float, so the centre gains s x 32767.
// (For other whole radii the float product can land one below.)
TEST_F(WeightBrush, StampFallsQuadraticallyAndSaturates)
{
    const int w = 31, h = 31;
    S16 map(w * h, 0);
    ASSERT_EQ(MP_addCircleToWeightmap(w, h, 15.0f, 15.0f, map.data(), 8.0f, 1.0f), 0);
    auto at = [&](int x, int y) { return map[y * w + x]; };
    // The gain is (64 - d^2) x C with C = 511.984375, truncated to an integer. Three columns off
    // the centre, d^2 is 9, so the gain is 55 x C = 28159.14, stored as 28159.
    const float C = 1.0f / 64.0f * 32767.0f;
    EXPECT_EQ(at(15, 15), 32767);
    EXPECT_EQ(at(18, 15), int(55.0f * C));
    EXPECT_EQ(at(15, 11), int(48.0f * C));
    EXPECT_EQ(at(17, 14), int(59.0f * C));
    EXPECT_EQ(at(23, 15), 0); // distance r: gains 0
    EXPECT_EQ(at(15, 7), 0);
    EXPECT_EQ(at(24, 15), 0); // outside
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(x, y) != 0) {
                ++changed;
                EXPECT_LT((x - 15) * (x - 15) + (y - 15) * (y - 15), 64) << x << "," << y;
            }
    // Strictly inside radius 8 lie 193 grid points, so this bound catches a stamp that lost part
    // of its disc.
    EXPECT_GT(changed, 180);

    ASSERT_EQ(MP_addCircleToWeightmap(w, h, 15.0f, 15.0f, map.data(), 8.0f, 1.0f), 0);
    EXPECT_EQ(at(15, 15), 32767);
    // 28159 + 28159 exceeds the short range and must saturate rather than wrap.
    EXPECT_EQ(at(18, 15), 32767);
    // Each stamp truncates by itself: 15 x C = 7679.77 adds 7679 twice, giving 15358. Doubling
    // before truncation would give 15359.
    EXPECT_EQ(at(15, 8), 2 * int(15.0f * C));

    S16 low(w * h, -32000);
    ASSERT_EQ(MP_addCircleToWeightmap(w, h, 15.0f, 15.0f, low.data(), 8.0f, -1.0f), 0);
    // The unclamped sum would be -32000 - 32767 = -64767; the lower limit mirrors the upper one.
    EXPECT_EQ(low[15 * w + 15], -32767); // never -32768
}

TEST_F(WeightBrush, StrengthIsClampedAndTinyRadiusChangesNothing)
{
    const int w = 21, h = 21;
    S16 a(w * h, 0), b(w * h, 0), c(w * h, 100);
    MP_addCircleToWeightmap(w, h, 10.0f, 10.0f, a.data(), 7.0f, 1.0f);
    // Strength 5 must act exactly like strength 1, not merely saturate at the centre.
    MP_addCircleToWeightmap(w, h, 10.0f, 10.0f, b.data(), 7.0f, 5.0f);
    EXPECT_EQ(a, b);
    ASSERT_EQ(MP_addCircleToWeightmap(w, h, 10.0f, 10.0f, c.data(), 0.5f, 1.0f), 0);
    EXPECT_EQ(c, S16(w * h, 100));
}

// A circle whose centre lies outside changes exactly the part of it that
// falls inside: the same circle on a wider map, seen through the window.
TEST_F(WeightBrush, StampClipsAtTheEdges)
{
    // The padding exceeds the distance of each centre from the map plus its radius, so the circle
    // on the wide map is never clipped: x = -3 moves to 17, and radius 6 covers 11 .. 23.
    const int w = 12, h = 9, pad = 20;
    const struct {
        float x, y;
    } centres[] = {{-3.0f, 4.0f}, {14.0f, -2.0f}, {5.0f, 11.0f}};
    for (const auto &c : centres) {
        S16 map(w * h, 0), wide((w + 2 * pad) * (h + 2 * pad), 0);
        ASSERT_EQ(MP_addCircleToWeightmap(w, h, c.x, c.y, map.data(), 6.0f, 0.7f), 0);
        ASSERT_EQ(MP_addCircleToWeightmap(w + 2 * pad, h + 2 * pad, c.x + pad, c.y + pad, wide.data(), 6.0f, 0.7f),
                  0);
        int changed = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                EXPECT_EQ(map[y * w + x], wide[(y + pad) * (w + 2 * pad) + x + pad]) << x << "," << y;
                changed += map[y * w + x] != 0;
            }
        // Without this, two maps left at zero would also compare equal.
        EXPECT_GT(changed, 0);
    }
}

TEST_F(WeightBrush, BadStampArgumentsChangeNothing)
{
    const int w = 8, h = 8;
    S16 map(w * h, 3);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Besides NaN and infinity, the list holds finite values that must be refused: a radius of
    // 1e6, and a coordinate of 3e9, which does not fit in an int.
    const struct {
        float x, y, R, s;
    } cases[] = {{nan, 4, 3, 1}, {4, inf, 3, 1}, {4, 4, nan, 1}, {4, 4, inf, 1},
                 {4, 4, 3, nan}, {4, 4, 1e6f, 1}, {3e9f, 4, 3, 1}};
    for (const auto &c : cases) {
        EXPECT_EQ(MP_addCircleToWeightmap(w, h, c.x, c.y, map.data(), c.R, c.s), -2);
        // Smoothing takes no strength, so the row whose only bad value is the strength would be a
        // valid call there.
        if (!std::isnan(c.s)) {
            EXPECT_EQ(MP_smoothCircleInWeightmap(w, h, c.x, c.y, map.data(), c.R), -2);
        }
    }
    EXPECT_EQ(map, S16(w * h, 3));
    EXPECT_EQ(MP_addCircleToWeightmap(w, h, 4, 4, nullptr, 3, 1), -2);
    EXPECT_EQ(MP_addCircleToWeightmap(0, h, 4, 4, map.data(), 3, 1), -7);
    EXPECT_EQ(MP_smoothCircleInWeightmap(w, -1, 4, 4, map.data(), 3), -7);
}

// Oracle from the definition: a clamped (or wrapped) patch 35 wider than the
// circle, box-blurred with radius 35, blended in with weight (D - dx^2) / R^2.
S16 smoothOracle(S16 map, int w, int h, float x, float y, float R, bool wrap)
{
    // Centre and radius are truncated: R = 12.5 gives r = 12 and a patch side of 94. The 35
    // samples around the circle match the blur radius, so the blur of any pixel in the circle
    // reads map samples and not the patch's own border.
    const int xi = int(x), yi = int(y), r = int(R), P = 2 * r + 70;
    S16 patch(P * P);
    for (int j = 0; j < P; ++j)
        for (int i = 0; i < P; ++i) {
            const int row = std::clamp(yi - r - 35 + j, 0, h - 1);
            int col = xi - r - 35 + i;
            col = wrap ? ((col % w) + w) % w : std::clamp(col, 0, w - 1);
            patch[j * P + i] = map[row * w + col];
        }
    auto prm = std::make_unique<MP_Params>();
    prm->p[0][0] = 35.0f;
    prm->p[1][0] = 1.0f;
    S16 blurred(P * P);
    MP_BlurShortBufferParams(P, P, patch.data(), blurred.data(), 2, 2, prm.get());
    // Both ends are clamped to h - 1 and the upper one is excluded, so the last map row never
    // changes: y = 57 with r = 9 on 60 rows covers 48 .. 58.
    for (int row = std::clamp(yi - r, 0, h - 1); row < std::clamp(yi + r, 0, h - 1); ++row) {
        // D is what remains of r^2 after the vertical distance, and its root is the half width of
        // the row: r = 12 at five rows off gives D = 119 and half = 10.
        const int D = r * r - (row - yi) * (row - yi);
        const int half = int(std::sqrt(float(D)));
        for (int col = std::clamp(xi - half, 0, w - 1); col < std::clamp(xi + half, 0, w - 1); ++col) {
            // The divisor uses the untruncated radius, so a fractional one never reaches full
            // weight: for R = 12.5 the centre gets 144 / 156.25 = 0.9216.
            const float a = float(D - (col - xi) * (col - xi)) * (1.0f / (R * R));
            short &v = map[row * w + col];
            // The patch was copied and blurred before this loop, so values written here do not
            // feed back into the blur. The cast truncates towards zero.
            v = short(int((1.0f - a) * float(v) + a * float(blurred[(row - yi + r + 35) * P + col - xi + r + 35])));
        }
    }
    return map;
}

TEST_F(WeightBrush, SmoothingBlendsABlurredPatch)
{
    const int w = 90, h = 60;
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> d(-20000, 20000);
    S16 noise(w * h);
    for (auto &v : noise)
        v = short(d(rng));
    // Right edge high, the rest low: shows where the patch's columns come from.
    S16 edge(w * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w - 5; x < w; ++x)
            edge[y * w + x] = 30000;
    const struct {
        const S16 *map;
        float x, y, R;
        int panorama;
    } cases[] = {{&noise, 45.0f, 30.0f, 12.5f, 0}, {&noise, 3.0f, 57.0f, 9.0f, 0},
                 {&noise, 3.0f, 20.0f, 9.0f, 1},   {&edge, 2.0f, 30.0f, 10.0f, 0},
                 {&edge, 2.0f, 30.0f, 10.0f, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " panorama " << c.panorama);
        MP_UI_SetSeriesPanoramaMode(c.panorama);
        S16 map = *c.map;
        ASSERT_EQ(MP_smoothCircleInWeightmap(w, h, c.x, c.y, map.data(), c.R), 0);
        // The oracle takes its map by value and starts from the untouched source, while the engine
        // works in place on a copy.
        EXPECT_EQ(map, smoothOracle(*c.map, w, h, c.x, c.y, c.R, c.panorama == 1));
        // The clipped range excludes its upper ends.
        const int yi = int(c.y), r = int(c.R);
        const int lastRow = std::clamp(yi + r, 0, h - 1);
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(map[lastRow * w + x], (*c.map)[lastRow * w + x]);
    }
    // Near the left edge the wrapped patch brings in the high right edge.
    MP_UI_SetSeriesPanoramaMode(0);
    S16 flat = edge;
    MP_smoothCircleInWeightmap(w, h, 2.0f, 30.0f, flat.data(), 10.0f);
    // The clamped patch spans columns -43 .. 46 and repeats column 0 on the left, so it never sees
    // the bright columns 85 .. 89.
    EXPECT_EQ(flat[30 * w + 2], 0);
    MP_UI_SetSeriesPanoramaMode(1);
    S16 wrapped = edge;
    MP_smoothCircleInWeightmap(w, h, 2.0f, 30.0f, wrapped.data(), 10.0f);
    // Wrapped, those five columns fall inside a window about 70 wide, averaging roughly 2100, and
    // the centre of a radius 10 circle takes the blurred value at full weight.
    EXPECT_GT(wrapped[30 * w + 2], 1000);
    MP_UI_SetSeriesPanoramaMode(0);
}

// 4000 wide to 500: sx = 8, hx = 4, windows of 9 columns sharing one.
TEST_F(WeightBrush, ScalingAveragesClippedWindows)
{
    const int sw = 4000, sh = 3, dw = 500, dh = 3;
    S16 src(sw * sh);
    for (int y = 0; y < sh; ++y)
        for (int x = 0; x < sw; ++x)
            src[y * sw + x] = short((x * 37 + y * 1001) % 60001 - 30000);
    S16 dst(dw * dh, 1);
    ASSERT_EQ(MP_scaleWeightmap(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), dst.data()), 0);
    for (int y = 0; y < dh; ++y)
        for (int j = 0; j < dw; ++j) {
            long long sum = 0;
            // Windows are cut at the map's border and the divisor follows: j = 0 averages the five
            // columns 0 .. 4, j = 1 the nine columns 4 .. 12.
            const int c0 = std::max(0, 8 * j - 4), c1 = std::min(sw - 1, 8 * j + 4);
            for (int c = c0; c <= c1; ++c)
                sum += src[y * sw + c];
            const int n = c1 - c0 + 1;
            // Multiplying by the float reciprocal, rather than dividing, is part of the exact
            // comparison, since the two can round differently.
            ASSERT_EQ(dst[y * dw + j], short(int((1.0f / float(n)) * float(sum)))) << j << "," << y;
        }

    // A sub-rectangle into a destination with a wider stride: the padding stays.
    S16 part(10 * 2, 7);
    ASSERT_EQ(MP_scaleWeightmap(5, 2, 10, sw, sh, 100, 1, 110, 3, src.data(), part.data()), 0);
    // Ten columns into five give a step of 2 and a half window of 1. The first window is 99 ..
    // 101, so it is clipped to the source and not to the rectangle that starts at 100.
    EXPECT_EQ(part[0], short(int((1.0f / 3.0f) * float(src[sw + 99] + src[sw + 100] + src[sw + 101]))));
    EXPECT_EQ(part[5], 7);
    EXPECT_EQ(part[19], 7);
}

TEST_F(WeightBrush, ScalingRejectsBadRectangles)
{
    S16 src(16 * 16, 5), dst(4 * 4, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float dw, dh, ds, ss, sh, x0, y0, x1, y1;
        // Bad sizes give -7: zero, NaN, 40000, or a stride of 3 under a width of 4. A rectangle
        // that is empty, NaN or reaches outside the source gives -2.
        int result;
    } cases[] = {{0, 4, 4, 16, 16, 0, 0, 16, 16, -7},     {4, 4, 3, 16, 16, 0, 0, 16, 16, -7},
                 {4, 4, 4, 16, 40000, 0, 0, 16, 16, -7},  {4, nan, 4, 16, 16, 0, 0, 16, 16, -7},
                 {4, 4, 4, 16, 16, 0, 0, 17, 16, -2},     {4, 4, 4, 16, 16, -1, 0, 16, 16, -2},
                 {4, 4, 4, 16, 16, 8, 0, 8, 16, -2},      {4, 4, 4, 16, 16, 0, nan, 16, 16, -2}};
    for (const auto &c : cases)
        EXPECT_EQ(MP_scaleWeightmap(c.dw, c.dh, c.ds, c.ss, c.sh, c.x0, c.y0, c.x1, c.y1, src.data(), dst.data()),
                  c.result);
    EXPECT_EQ(dst, S16(16, 1));
    EXPECT_EQ(MP_scaleWeightmap(4, 4, 4, 16, 16, 0, 0, 16, 16, nullptr, dst.data()), -2);
    // The same buffers with valid arguments succeed, so the refusals above came from the
    // arguments.
    ASSERT_EQ(MP_scaleWeightmap(4, 4, 4, 16, 16, 0, 0, 16, 16, src.data(), dst.data()), 0);
    EXPECT_EQ(dst, S16(16, 5));
}

} // namespace weightbrush_test
