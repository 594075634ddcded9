/*
 * Checks the texel readers, the zoom-weighted row readers and the luminance workers against plain
 * reference code written in the tests. A position is turned into two indices and a 14-bit fraction
 * per axis, by clamping or wrapping, and refRead mixes the four pixels with the engine's order and
 * truncation, so results can be compared exactly. The zoom readers take their weights from a
 * shared table, which must be calculated before they run. The luminance tests split an image into
 * bands, queue one job per band and wait for all of them before reading the result.
 */
#include "engine/shared/MP_sampling.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace SamplingTestLocal {

// Scales a 16-bit code to 0..1; it is 1 / 65535 in single precision. The float comparisons are
// exact, so a slightly different constant here would make them fail.
const float kC = 1.5259022e-05f;

// Interleaved RGB without row padding. at() returns a reference into px and does not check its
// arguments.
struct Img16 {
    int w, h;
    std::vector<unsigned short> px;
    unsigned short &at(int x, int y, int ch) { return px[(size_t(y) * w + x) * 3 + ch]; }
};

// Uses the raw generator output, whose sequence is fixed by the C++ standard, so a seed gives the
// same image on every platform.
Img16 noise16(int w, int h, unsigned seed)
{
    Img16 im{w, h, std::vector<unsigned short>(size_t(w) * h * 3)};
    std::mt19937 rng(seed);
    for (auto &v : im.px)
        v = static_cast<unsigned short>(rng() & 0xFFFF);
    return im;
}

// The 8-bit counterpart, laid out the same way, so the reference templates can read both.
std::vector<unsigned char> noise8(int w, int h, unsigned seed)
{
    std::vector<unsigned char> t(size_t(w) * h * 3);
    std::mt19937 rng(seed);
    for (auto &v : t)
        v = static_cast<unsigned char>(rng() & 0xFF);
    return t;
}

// The documented fixed-point read written out plainly: per axis i0, i1 and
// a 14-bit fraction; down the columns, >> shift1, then across, >> 14.
template <typename T>
int refRead(const T *s, int w, int i0, int i1, int fx, int j0, int j1, int fy, int ch, int shift1)
{
    // shift1 is 14 for 16-bit images and 6 for 8-bit ones. The smaller shift leaves 8 extra bits,
    // so an 8-bit value v comes out as v x 256 and both kinds share one scale.
    auto P = [&](int i, int j) { return int(s[(size_t(j) * w + i) * 3 + ch]); };
    // The weights of an axis add up to 16384, so the largest sum is 65535 x 16384 = 1073725440,
    // which still fits a signed 32-bit int.
    const int c0 = (P(i0, j0) * (16384 - fy) + P(i0, j1) * fy) >> shift1;
    const int c1 = (P(i1, j0) * (16384 - fy) + P(i1, j1) * fy) >> shift1;
    return (c0 * (16384 - fx) + c1 * fx) >> 14;
}

void refClipAxis(float x, int n, int &i0, int &i1, int &f)
{
    if (x < 0)
        x = 0;
    // From n - 1 on, both indices name the last pixel, so the fraction no longer matters. With n =
    // 4, x = 3.5 gives i0 = i1 = 3 and f = 8192, and the read returns that pixel unchanged.
    i0 = std::min(int(x), n - 1);
    i1 = std::min(i0 + 1, n - 1);
    f = int((x - std::trunc(x)) * 16384.0f);
}

void refWrapAxis(float x, int n, int &i0, int &i1, int &f)
{
    // Moves by whole image widths, so it suits the small finite positions used here and not huge
    // ones. With n = 3, x = -0.5 becomes 2.5: i0 = 2, i1 = 0, f = 8192, half the last and half the
    // first column.
    while (x < 0)
        x += float(n);
    i0 = int(x);
    while (i0 >= n)
        i0 -= n;
    i1 = i0 + 1 == n ? 0 : i0 + 1;
    // x may still lie several widths out here, since only i0 was reduced. The fraction is the
    // same, because n is a whole number.
    f = int((x - std::trunc(x)) * 16384.0f);
}

template <typename T>
int refClip(const T *s, int w, int h, float x, float y, int ch, int shift1)
{
    int i0, i1, fx, j0, j1, fy;
    refClipAxis(x, w, i0, i1, fx);
    refClipAxis(y, h, j0, j1, fy);
    return refRead(s, w, i0, i1, fx, j0, j1, fy, ch, shift1);
}

template <typename T>
int refWrap(const T *s, int w, int h, float x, float y, int ch, int shift1)
{
    int i0, i1, fx, j0, j1, fy;
    refWrapAxis(x, w, i0, i1, fx);
    refWrapAxis(y, h, j0, j1, fy);
    return refRead(s, w, i0, i1, fx, j0, j1, fy, ch, shift1);
}

// Positions inside, on pixels, between pixels and outside the image.
std::vector<float> positions(int n)
{
    // The values near and past n separate the two border rules. For n = 4, position 3.5 repeats
    // the last pixel when clamped but mixes in the first when wrapped, and 8.6 needs two steps
    // back.
    std::vector<float> v = {-3.7f, -1.0f, -0.25f, 0.0f, 0.3f, 0.5f, 1.0f, 1.75f};
    v.push_back(float(n) - 1.0f);
    v.push_back(float(n) - 0.5f);
    v.push_back(float(n) + 2.2f);
    v.push_back(float(n) * 2.0f + 0.6f);
    return v;
}

TEST(SamplingBilinear, ColumnsFirstThenAcrossWithTruncation)
{
    // Column 0 holds 10 (row 0) and 13 (row 1), column 1 holds 11 and 17.
    // At (0.25, 0.75): columns 12.25 -> 12 and 15.5 -> 15, across 12.75 -> 12.
    // Rows first, or exact arithmetic, would give 13.
    unsigned short im[12] = {10, 0, 65535, 11, 0, 65535, 13, 65535, 0, 17, 65535, 0};
    int r, g, b;
    MP_sampleTexel16ClipInt(0.25f, 0.75f, 2, 2, im, &r, &g, &b);
    EXPECT_EQ(r, 12);
    EXPECT_EQ(g, 49151); // (0 x 4096 + 65535 x 12288) >> 14
    // Blue is the opposite case, with 65535 in the top row: 65535 x 4096 >> 14 is 16383.75, cut to
    // 16383.
    EXPECT_EQ(b, 16383);
    // The float form is the truncated integer result times the scale, not a separate float
    // interpolation, so exact equality is expected.
    const MP_float3 f = MP_sampleTexel16ClipFloat(0.25f, 0.75f, 2, 2, im);
    EXPECT_EQ(f.x, 12 * kC);
    EXPECT_EQ(f.y, 49151 * kC);
    // Fraction of x = 0.3 is trunc(0.3f x 16384) = 4915.
    unsigned short line[6] = {0, 0, 0, 16384, 16384, 16384};
    // With 0 on the left and 16384 on the right, the result is the weight itself.
    EXPECT_EQ(MP_sampleTexel16ClipGreenInt(0.3f, 0.0f, 2, 1, line), 4915);
    // Midpoint of 0 and 65535 truncates.
    unsigned short ramp[6] = {0, 0, 0, 65535, 65535, 65535};
    EXPECT_EQ(MP_sampleTexel16ClipGreenInt(0.5f, 0.0f, 2, 1, ramp), 32767);
}

TEST(SamplingBilinear, BorderAndOnPixelCases)
{
    Img16 im = noise16(4, 3, 7);
    // px and py name the pixel that must come back unchanged for the position x, y.
    struct Case { float x, y; int px, py; };
    const Case cases[] = {
        {2.0f, 1.0f, 2, 1},    // on a pixel
        {3.5f, 1.0f, 3, 1},    // width - 1 + 0.5: last column unchanged
        {-3.7f, 2.0f, 0, 2},   // clamped to the first column
        {1.0f, 2.9f, 1, 2},    // beyond the last row
        {9.0f, -5.0f, 3, 0},
    };
    for (const Case &c : cases) {
        int r, g, b;
        MP_sampleTexel16ClipInt(c.x, c.y, im.w, im.h, im.px.data(), &r, &g, &b);
        // Exact equality holds here because each axis either has fraction 0 or uses the same pixel
        // twice, and v x 16384 >> 14 is v.
        EXPECT_EQ(r, im.at(c.px, c.py, 0)) << c.x << "," << c.y;
        EXPECT_EQ(g, im.at(c.px, c.py, 1)) << c.x << "," << c.y;
        EXPECT_EQ(b, im.at(c.px, c.py, 2)) << c.x << "," << c.y;
    }
}

TEST(SamplingBilinear, EveryClampedFormMatchesTheFixedPointRule)
{
    Img16 im = noise16(5, 4, 11);
    const unsigned short *s = im.px.data();
    for (float y : positions(im.h)) {
        for (float x : positions(im.w)) {
            // One reference value per channel serves all variants below, which differ just in
            // output type and in the channels they return.
            const int er = refClip(s, im.w, im.h, x, y, 0, 14);
            const int eg = refClip(s, im.w, im.h, x, y, 1, 14);
            const int eb = refClip(s, im.w, im.h, x, y, 2, 14);
            SCOPED_TRACE(testing::Message() << x << "," << y);
            int r, g, b;
            MP_sampleTexel16ClipInt(x, y, im.w, im.h, s, &r, &g, &b);
            ASSERT_EQ(r, er);
            ASSERT_EQ(g, eg);
            ASSERT_EQ(b, eb);
            const MP_float3 f = MP_sampleTexel16ClipFloat(x, y, im.w, im.h, s);
            ASSERT_EQ(f.x, er * kC);
            ASSERT_EQ(f.y, eg * kC);
            ASSERT_EQ(f.z, eb * kC);
            ASSERT_EQ(MP_sampleTexel16ClipRed(x, y, im.w, im.h, s), er * kC);
            ASSERT_EQ(MP_sampleTexel16ClipGreen(x, y, im.w, im.h, s), eg * kC);
            ASSERT_EQ(MP_sampleTexel16ClipBlue(x, y, im.w, im.h, s), eb * kC);
            unsigned short sr, sg, sb;
            MP_sampleTexel16ClipShort(x, y, im.w, im.h, s, &sr, &sg, &sb);
            ASSERT_EQ(sr, er);
            ASSERT_EQ(sg, eg);
            ASSERT_EQ(sb, eb);
            // This form adds to its outputs. The different start values would reveal an overwrite.
            int ar = 1, ag = 2, ab = 3;
            MP_sampleTexel16ClipAdd(x, y, im.w, im.h, s, &ar, &ag, &ab);
            ASSERT_EQ(ar, er + 1);
            ASSERT_EQ(ag, eg + 2);
            ASSERT_EQ(ab, eb + 3);
            unsigned short dr, dg;
            MP_sampleTexel16ClipRedGreen(x, y, im.w, im.h, s, &dr, &dg);
            ASSERT_EQ(dr, er);
            ASSERT_EQ(dg, eg);
            ASSERT_EQ(MP_sampleTexel16ClipGreenInt(x, y, im.w, im.h, s), eg);
        }
    }
}

TEST(SamplingBilinear, EightBitReadsLandInThe16BitScale)
{
    // 8-bit white reads as 255 x 256 = 65280 and not 65535, so it stays a little below 1.0 as a
    // float. In a 1 x 1 image all four neighbours are this pixel, whatever the position.
    const unsigned char white[3] = {255, 255, 255};
    const MP_float3 f = MP_sampleTexel8ClipFloat(0.4f, 0.7f, 1, 1, white);
    EXPECT_EQ(f.x, 65280 * kC);
    EXPECT_NEAR(f.y, 0.99611f, 1e-5f);
    EXPECT_EQ(MP_sampleTexel8ClipGreen(0.0f, 0.0f, 1, 1, white), 65280);
    EXPECT_EQ(MP_sampleTexel8WrapGreen(0.5f, 0.5f, 1, 1, white), 65280);

    const int w = 4, h = 3;
    const std::vector<unsigned char> t = noise8(w, h, 5);
    for (float y : positions(h)) {
        for (float x : positions(w)) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const int cr = refClip(t.data(), w, h, x, y, 0, 6);
            const int cg = refClip(t.data(), w, h, x, y, 1, 6);
            const int cb = refClip(t.data(), w, h, x, y, 2, 6);
            const MP_float3 c = MP_sampleTexel8ClipFloat(x, y, w, h, t.data());
            ASSERT_EQ(c.x, cr * kC);
            ASSERT_EQ(c.y, cg * kC);
            ASSERT_EQ(c.z, cb * kC);
            float fr, fg;
            MP_sampleTexel8ClipFloat2(x, y, w, h, t.data(), &fr, &fg);
            ASSERT_EQ(fr, cr * kC);
            ASSERT_EQ(fg, cg * kC);
            ASSERT_EQ(MP_sampleTexel8ClipGreen(x, y, w, h, t.data()), cg);

            const int wr = refWrap(t.data(), w, h, x, y, 0, 6);
            const int wg = refWrap(t.data(), w, h, x, y, 1, 6);
            const int wb = refWrap(t.data(), w, h, x, y, 2, 6);
            const MP_float3 v = MP_sampleTexel8WrapFloat(x, y, w, h, t.data());
            ASSERT_EQ(v.x, wr * kC);
            ASSERT_EQ(v.y, wg * kC);
            ASSERT_EQ(v.z, wb * kC);
            ASSERT_EQ(MP_sampleTexel8WrapGreenFloat(x, y, w, h, t.data()), wg * kC);
            ASSERT_EQ(MP_sampleTexel8WrapGreen(x, y, w, h, t.data()), wg);
        }
    }
}

TEST(SamplingWrap, LastAndFirstColumnMixHalfAndHalf)
{
    // Width 3: first column 65535, last column 0. At x = 2.5 the weights are 8192 each.
    unsigned short im[9] = {65535, 65535, 65535, 100, 100, 100, 0, 0, 0};
    int r, g, b;
    MP_sampleTexel16WrapInt(2.5f, 0.0f, 3, 1, im, &r, &g, &b);
    EXPECT_EQ(r, 32767);
    // Negative positions repeat the image.
    MP_sampleTexel16WrapInt(-0.5f, 0.0f, 3, 1, im, &r, &g, &b);
    EXPECT_EQ(r, 32767);
    // -2 plus the width 3 is column 1, which holds 100.
    EXPECT_EQ(MP_sampleTexel16WrapGreenFloat(-2.0f, 0.0f, 3, 1, im), 100 * kC);

    Img16 n = noise16(5, 4, 3);
    const unsigned short *s = n.px.data();
    for (float y : positions(n.h)) {
        for (float x : positions(n.w)) {
            SCOPED_TRACE(testing::Message() << x << "," << y);
            const int er = refWrap(s, n.w, n.h, x, y, 0, 14);
            const int eg = refWrap(s, n.w, n.h, x, y, 1, 14);
            const int eb = refWrap(s, n.w, n.h, x, y, 2, 14);
            MP_sampleTexel16WrapInt(x, y, n.w, n.h, s, &r, &g, &b);
            ASSERT_EQ(r, er);
            ASSERT_EQ(g, eg);
            ASSERT_EQ(b, eb);
            const MP_float3 f = MP_sampleTexel16WrapFloat(x, y, n.w, n.h, s);
            ASSERT_EQ(f.x, er * kC);
            ASSERT_EQ(f.z, eb * kC);
            ASSERT_EQ(MP_sampleTexel16WrapGreenFloat(x, y, n.w, n.h, s), eg * kC);
        }
    }
}

TEST(SamplingWrap, TexturePairAddsFiveValuesAndReducesFarPositions)
{
    const int w = 4, h = 3;
    const std::vector<unsigned char> t1 = noise8(w, h, 21), t2 = noise8(w, h, 22);
    const float x = 1.25f, y = 0.5f;
    // Starting at 1 shows that the call adds to its outputs. Of the second texture just red and
    // blue are returned, hence five values and not six.
    int r = 1, g = 1, b = 1, r2 = 1, b2 = 1;
    MP_sampleTexturePair8WrapAdd(x, y, w, h, t1.data(), t2.data(), &r, &g, &b, &r2, &b2);
    EXPECT_EQ(r, 1 + refWrap(t1.data(), w, h, x, y, 0, 6));
    EXPECT_EQ(g, 1 + refWrap(t1.data(), w, h, x, y, 1, 6));
    EXPECT_EQ(b, 1 + refWrap(t1.data(), w, h, x, y, 2, 6));
    EXPECT_EQ(r2, 1 + refWrap(t2.data(), w, h, x, y, 0, 6));
    EXPECT_EQ(b2, 1 + refWrap(t2.data(), w, h, x, y, 2, 6));

    // At 20 x width the read behaves as at 0.
    int a[5] = {}, z[5] = {};
    // 80 is a whole number of widths, so the reduced position is exactly 0 and the sums can be
    // compared without a tolerance.
    MP_sampleTexturePair8WrapAdd(20.0f * w, 0.5f, w, h, t1.data(), t2.data(), &a[0], &a[1], &a[2], &a[3], &a[4]);
    MP_sampleTexturePair8WrapAdd(0.0f, 0.5f, w, h, t1.data(), t2.data(), &z[0], &z[1], &z[2], &z[3], &z[4]);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(a[i], z[i]) << i;
}

TEST(SamplingRobustness, NonFiniteAndHugePositionsReadAnImagePixel)
{
    // Without reduction a wrapped read at -inf or 1e30 would step forever and
    // a clamped read at NaN would index before the image.
    Img16 im = noise16(3, 2, 9);
    const unsigned short *s = im.px.data();
    const float inf = std::numeric_limits<float>::infinity();
    // 3e9 is finite but above the largest 32-bit int, 2147483647, so it has to be limited before
    // it is converted to an index.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), inf, -inf, 1e30f, -1e30f, 3e9f};
    for (float v : bad) {
        int r, g, b;
        MP_sampleTexel16WrapInt(v, v, im.w, im.h, s, &r, &g, &b);
        // For wrapped reads at such positions no particular pixel is expected, just a value in
        // range. The clamped reads below have a definite answer.
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 65535);
        MP_sampleTexel16ClipInt(v, 0.0f, im.w, im.h, s, &r, &g, &b);
        // Column 2 is the last one of the 3-pixel image. A comparison with NaN is false, so NaN
        // falls into the same branch as the negative values.
        const int col = (v > 0) ? 2 : 0; // NaN counts as 0
        EXPECT_EQ(r, im.at(col, 0, 0)) << v;
        MP_fetchTexel16Clip(v, 0.0f, im.w, im.h, s, &r, &g, &b);
        EXPECT_EQ(r, im.at(col, 0, 0)) << v;
        const MP_float3 f = MP_fetchTexel16Wrap(v, v, im.w, im.h, s);
        EXPECT_GE(f.x, 0.0f);
        EXPECT_LE(f.x, 1.0f);
    }
}

TEST(SamplingFetch, NearestIndicesClampAndWrap)
{
    Img16 im = noise16(4, 3, 13);
    // cx, cy is the pixel expected from the clamped fetch and wx, wy the one from the wrapped
    // fetch.
    struct Case { float x, y; int cx, cy, wx, wy; };
    const Case cases[] = {
        {1.9f, 0.2f, 1, 0, 1, 0},
        {-2.5f, 1.0f, 0, 1, 2, 1},   // wrap: trunc -2 + 4
        {-0.5f, -0.5f, 0, 0, 0, 0},  // trunc toward zero gives 0
        {4.0f, 3.0f, 3, 2, 0, 0},
        {9.5f, 7.0f, 3, 2, 1, 1},
    };
    const std::vector<unsigned char> t = noise8(4, 3, 14);
    for (const Case &c : cases) {
        int r, g, b;
        MP_fetchTexel16Clip(c.x, c.y, im.w, im.h, im.px.data(), &r, &g, &b);
        EXPECT_EQ(r, im.at(c.cx, c.cy, 0)) << c.x;
        EXPECT_EQ(b, im.at(c.cx, c.cy, 2)) << c.x;
        MP_fetchTexel8Clip(c.x, c.y, 4, 3, t.data(), &r, &g, &b);
        // The nearest 8-bit fetch uses the same x 256 scale as the interpolated 8-bit reads.
        EXPECT_EQ(g, t[(size_t(c.cy) * 4 + c.cx) * 3 + 1] * 256) << c.x;
        const MP_float3 f = MP_fetchTexel16Wrap(c.x, c.y, im.w, im.h, im.px.data());
        EXPECT_EQ(f.y, im.at(c.wx, c.wy, 1) * kC) << c.x;
    }
}

TEST(SamplingZoom, ZoomTableTypes)
{
    MP_UI_CalcZoomTable(1);
    // Fetched once and read after each recalculation below, so the table must stay at the same
    // address.
    const int *z = MP_getZoomTable();
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[128], 8224);
    EXPECT_EQ(z[255], 16384);
    for (int type = 2; type <= 6; ++type) {
        MP_UI_CalcZoomTable(type);
        SCOPED_TRACE(type);
        EXPECT_EQ(z[0], 0);
        EXPECT_EQ(z[255], 16384);
        for (int i = 1; i < 256; ++i)
            ASSERT_GE(z[i], z[i - 1]) << i;
        // Every curve is odd-symmetric about the middle.
        for (int i = 0; i < 128; ++i)
            ASSERT_NEAR(z[i] + z[255 - i], 16384, 2) << i;
    }
    // Steeper than linear near the middle for the root curves.
    MP_UI_CalcZoomTable(2);
    // The linear curve has trunc(140 / 255 x 16384) = 8995 at this entry, so a value above 10224
    // cannot come from a table left over from type 1.
    EXPECT_GT(z[140], 8224 + 2000);
    MP_UI_CalcZoomTable(7);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(z[i], 0);
    MP_UI_CalcZoomTable(1);
}

TEST(SamplingZoom, ZoomReadUsesTableWeights)
{
    MP_UI_CalcZoomTable(3);
    const int *z = MP_getZoomTable();
    Img16 im = noise16(5, 4, 17);
    const unsigned short *s = im.px.data();
    for (float y : positions(im.h)) {
        for (float x : positions(im.w)) {
            // The position is clamped before its fraction is taken, so beyond the last pixel the
            // fraction is 0. The limits 4 and 3 are width - 1 and height - 1 of this image.
            const float cx = std::min(std::max(x, 0.0f), 4.0f), cy = std::min(std::max(y, 0.0f), 3.0f);
            const int i0 = int(cx), j0 = int(cy);
            // The fraction picks one of 256 table entries: 0.3 gives trunc(76.5) = 76. The table
            // holds 14-bit weights, so refRead can be used with them unchanged.
            const int fx = z[int((cx - std::trunc(cx)) * 255.0f) & 255];
            const int fy = z[int((cy - std::trunc(cy)) * 255.0f) & 255];
            unsigned short r, g, b;
            MP_sampleTexel16ZoomTable(x, y, im.w, im.h, s, &r, &g, &b);
            for (int ch = 0; ch < 3; ++ch) {
                const int e = refRead(s, im.w, i0, std::min(i0 + 1, 4), fx, j0, std::min(j0 + 1, 3), fy, ch, 14);
                ASSERT_EQ((ch == 0 ? r : ch == 1 ? g : b), e) << x << "," << y << " ch " << ch;
            }
        }
    }
    MP_UI_CalcZoomTable(1);
}

TEST(SamplingZoom, RowFormsAndColumnTableAgree)
{
    MP_UI_CalcZoomTable(4);
    // n is both the image width and the number of output pixels in a row.
    const int n = 9, h = 5;
    Img16 im = noise16(n, h, 23);
    const unsigned short *s = im.px.data();
    // Output pixel i reads at column x0 + i x dx in source row position y. The rows below include
    // a start left of the image, a negative step that mirrors, and a y beyond the last row.
    struct Row { float x0, dx, y; };
    const Row rows[] = {{0.3f, 0.87f, 1.6f}, {-2.4f, 1.13f, 3.2f}, {4.0f, -0.6f, 0.0f}, {1.0f, 0.5f, 7.5f}};
    for (const Row &rw : rows) {
        SCOPED_TRACE(testing::Message() << rw.x0 << " " << rw.dx << " " << rw.y);
        // The 7 marks pixels that the Alt forms must skip; the plain form writes each pixel,
        // clamped to the image.
        std::vector<unsigned short> plain(n * 3), alt(n * 3, 7), cols(n * 3), colsAlt(n * 3, 7);
        MP_sampleRow16ZoomTable(rw.x0, rw.dx, rw.y, n, h, s, plain.data());
        MP_sampleRow16ZoomTableAlt(rw.x0, rw.dx, rw.y, n, h, s, alt.data());
        // Four ints per output pixel, the last of them telling whether the column lies inside the
        // image. The table must be built before the column forms read it.
        std::vector<int> table(n * 4, -1);
        MP_calcZoomColumnTable(rw.x0, rw.dx, n, table.data());
        MP_sampleRow16ZoomColumnsAlt(rw.y, n, h, s, colsAlt.data(), table.data());
        float x = rw.x0;
        bool allValid = true;
        // Steps by repeated addition, since x0 + i x dx could round differently and pick another
        // weight or index.
        for (int i = 0; i < n; ++i, x += rw.dx) {
            unsigned short r, g, b;
            MP_sampleTexel16ZoomTable(x, rw.y, n, h, s, &r, &g, &b);
            ASSERT_EQ(plain[i * 3], r) << i;
            ASSERT_EQ(plain[i * 3 + 1], g) << i;
            ASSERT_EQ(plain[i * 3 + 2], b) << i;
            // Truncation is toward zero, so positions between -1 and 0 count as inside. In the
            // second row -2.4 and -1.27 are outside while -0.14 is inside.
            const bool inside = std::trunc(x) >= 0 && std::trunc(x) <= n - 1;
            ASSERT_EQ(table[i * 4 + 3], inside ? 1 : 0) << i;
            allValid = allValid && inside;
            for (int ch = 0; ch < 3; ++ch) {
                ASSERT_EQ(alt[i * 3 + ch], inside ? plain[i * 3 + ch] : 7) << i;
                ASSERT_EQ(colsAlt[i * 3 + ch], alt[i * 3 + ch]) << i;
            }
            if (!inside) {
                ASSERT_EQ(table[i * 4], -1) << "invalid entries keep their other fields";
            }
        }
        // The column form without the per-pixel skip is compared only if all entries are valid,
        // because an invalid entry holds no usable column data.
        if (allValid) {
            MP_sampleRow16ZoomColumns(rw.y, n, h, s, cols.data(), table.data());
            ASSERT_EQ(cols, plain);
        }
    }
    MP_UI_CalcZoomTable(1);
}

// --- luminance workers ---------------------------------------------------------------

MP_Params *newParams()
{
    // The caller owns the result; the tests put it into a unique_ptr. Plain new may leave fields
    // unset, so the whole struct is zeroed before the three luminance weights, which add up to 1,
    // are filled in.
    auto *p = new MP_Params;
    std::memset(static_cast<void *>(p), 0, sizeof(MP_Params));
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    return p;
}

void runBands(MP_WorkerFunc worker, int height, int bands, MP_Params *prm, MP_LuminanceJobState *st)
{
    for (int k = 0; k < bands; ++k) {
        TaskFuncParams job{};
        job.xstart = 0;
        job.xend = st->width;
        // Multiplying before dividing makes each band start where the one before ended and the
        // last end at height. 29 rows in 7 bands start at 0, 4, 8, 12, 16, 20 and 24, so the last
        // has 5 rows and the others 4.
        job.ystart = k * height / bands;
        job.yend = (k + 1) * height / bands;
        job.index = k;
        job.count = bands;
        job.params = prm;
        job.shared = st;
        runWorkerTask(worker, &job);
    }
    // The jobs share prm and st and write into the caller's buffers, so the function must not
    // return before all have finished; the next pass reads what this one wrote.
    waitWorkerTasks();
}

// Clears the flag word on entry and again on exit, so the product mode cannot leak into another
// test even if an assertion leaves early.
struct PrePassGuard {
    PrePassGuard() { MP_UI_SetPrePassFlags(0); }
    ~PrePassGuard() { MP_UI_SetPrePassFlags(0); }
};

TEST(SamplingLuminance, PlaneFromWeightsAndProductMode)
{
    PrePassGuard guard;
    std::unique_ptr<MP_Params> prm(newParams());
    const int w = 3, h = 1;
    unsigned short src[9] = {65535, 65535, 65535, 1000, 2000, 3000, 0, 65535, 0};
    unsigned short sm[9] = {65535, 65535, 65535, 16384, 16384, 16384, 0, 0, 0};
    unsigned short lum[3] = {};
    // The fields are width, height, colours, luminance plane, processed plane, pre-smoothed copy,
    // mask weight, geometry row and curve. The copy is supplied from the start, yet the first run
    // must ignore it.
    MP_LuminanceJobState st{w, h, src, lum, nullptr, sm, 0, 0, nullptr};
    runBands(MP_calcLuminancePlaneWorker, h, 1, prm.get(), &st);
    // Weights 5460, 5462, 5460: white maps to 65527.
    EXPECT_EQ(lum[0], 65527);
    EXPECT_EQ(lum[1], (1000 * 5460 + 2000 * 5462 + 3000 * 5460) >> 14);
    EXPECT_EQ(lum[2], (65535 * 5462) >> 14);

    // The pre-smoothed copy is used only while the pre-pass flag word is above 0.
    MP_UI_SetPrePassFlags(0x10);
    runBands(MP_calcLuminancePlaneWorker, h, 1, prm.get(), &st);
    // The three products for white add up to 12884508675, more than 32 bits can hold, before the
    // shift and the limit are applied.
    EXPECT_EQ(lum[0], 65535);                      // 3 x 65535^2 >> 15 exceeds 16 bits: limited
    EXPECT_EQ(lum[1], (6000 * 16384) >> 15);       // 3000
    EXPECT_EQ(lum[2], 0);
}

TEST(SamplingLuminance, MaskWorkerFormulaAndNeutralWeight)
{
    std::unique_ptr<MP_Params> prm(newParams());
    const int w = 2, h = 1;
    // One entry per 16-bit luminance value. With a constant curve the luminance plane has no
    // influence, which keeps the hand calculation simple.
    std::vector<float> curve(65536, 0.5f);
    unsigned short src[6] = {1000, 30000, 65535, 0, 12345, 65535};
    unsigned short lum[2] = {100, 60000}, proc[2] = {32768, 65535};
    MP_LuminanceJobState st{w, h, src, lum, proc, nullptr, 8192, 0, curve.data()};
    runBands(MP_applyLuminanceMaskWorker, h, 1, prm.get(), &st);
    // k = trunc(0.5 x 16383) = 8191; m = ((8191 x P) >> 14) x 8192.
    const unsigned short orig[6] = {1000, 30000, 65535, 0, 12345, 65535};
    for (int px = 0; px < 2; ++px) {
        const int m = ((8191 * int(proc[px])) >> 14) * 8192;
        for (int ch = 0; ch < 3; ++ch) {
            const int v = orig[px * 3 + ch];
            const int vm = (v * 8192 + m) >> 14;
            // Repeats the float mix of old and new colour, here with full weight on the new one,
            // because truncating after the float scaling can end one code below vm.
            const auto expect = static_cast<unsigned short>((0.0f * (v * kC) + 1.0f * (vm * kC)) * 65535.0f);
            EXPECT_EQ(src[px * 3 + ch], expect) << px << " " << ch;
            EXPECT_NEAR(src[px * 3 + ch], vm, 1);
        }
    }
    // Hand value: v = 1000, P = 32768 -> m = 16382 x 8192, v' = 8691.
    EXPECT_NEAR(src[0], 8691, 1);

    // Weight 0 keeps the colour (the float round trip may lower it by one).
    unsigned short keep[6] = {1000, 30000, 65535, 0, 12345, 65535};
    MP_LuminanceJobState st0{w, h, keep, lum, proc, nullptr, 0, 0, curve.data()};
    runBands(MP_applyLuminanceMaskWorker, h, 1, prm.get(), &st0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_LE(keep[i], orig[i]);
        EXPECT_GE(keep[i] + 1, orig[i]);
    }
}

TEST(SamplingLuminance, GeometryLimitsTheMask)
{
    std::unique_ptr<MP_Params> prm(newParams());
    const int w = 8, h = 4, row = 3;
    // One additive hard rectangle over the left half.
    float *g = prm->p[row];
    g[0] = 1.0f;  // additive
    g[1] = 0.25f; // half width: a quarter of the image
    g[2] = 1.0f;  // half height: whole image
    g[3] = 1.0f;  // hard edge
    g[4] = 1.0f;  // near rectangle
    g[5] = 1.0f;  // opacity
    g[6] = 0.25f; // centre x
    g[7] = 0.5f;  // centre y
    // The geometry sets must be prepared before the worker runs, for the same image size and
    // parameter row that the job state names. The check below makes sure the rectangle was really
    // taken up.
    ASSERT_EQ(MP_prepareGeometrySets(w, h, row, prm.get()), 0);
    ASSERT_GT(prm->geometry_needed, 0);

    std::vector<float> curve(65536, 1.0f);
    std::vector<unsigned short> src(size_t(w) * h * 3, 20000), lum(size_t(w) * h, 0), proc(size_t(w) * h, 65535);
    // Weight 16384, curve 1 and a white processed plane make the mask replace the colour
    // completely: 16383 x 65535 >> 14 = 65531 inside the rectangle.
    MP_LuminanceJobState st{w, h, src.data(), lum.data(), proc.data(), nullptr, 16384, row, curve.data()};
    runBands(MP_applyLuminanceMaskWorker, h, 2, prm.get(), &st);
    for (int y = 0; y < h; ++y) {
        // The rectangle is centred on column 2 and reaches 2 columns to each side. Columns 2 and 7
        // are its middle and a place well outside, so the test does not depend on how the edge
        // itself is treated.
        EXPECT_GT(src[(size_t(y) * w + 2) * 3], 60000) << y;   // inside: the mask replaces the colour
        EXPECT_NEAR(src[(size_t(y) * w + 7) * 3], 20000, 1) << y; // outside: unchanged
    }
}

TEST(SamplingLuminance, BandSplitDoesNotChangeTheResult)
{
    std::unique_ptr<MP_Params> prm(newParams());
    const int w = 37, h = 29;
    Img16 im = noise16(w, h, 31);
    std::vector<float> curve(65536);
    // A curve that varies with luminance, so a wrong luminance value at a band border would change
    // the colours.
    MP_fillSplineTable(0, 65536, curve.data(), 0, 0.2f, 0.4f, 0.6f, 0.8f, 1, 0.1f, 0.3f, 0.5f, 0.6f, 0.9f, 1.0f);
    std::vector<unsigned short> results[2];
    const int bandCounts[2] = {1, 7};
    for (int k = 0; k < 2; ++k) {
        // Each run needs a fresh copy, because the mask pass changes the colours in place.
        Img16 work = im;
        std::vector<unsigned short> lum(size_t(w) * h), proc(size_t(w) * h);
        MP_LuminanceJobState st{w, h, work.px.data(), lum.data(), proc.data(), nullptr, 9000, 0, curve.data()};
        // The luminance pass comes first: the mask pass looks up its curve with this plane, which
        // has to describe the colours before they are changed.
        runBands(MP_calcLuminancePlaneWorker, h, bandCounts[k], prm.get(), &st);
        for (size_t i = 0; i < lum.size(); ++i)
            proc[i] = static_cast<unsigned short>(65535 - lum[i]);
        runBands(MP_applyLuminanceMaskWorker, h, bandCounts[k], prm.get(), &st);
        results[k] = work.px;
    }
    EXPECT_EQ(results[0], results[1]);
    // Without a visible change the equality above would also hold for a worker that does nothing.
    EXPECT_NE(results[0], im.px);
}

} // namespace SamplingTestLocal
