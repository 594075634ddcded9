/*
 * Checks 16-bit mirroring, copying, region scaling, the zoom weight table and rotation by
 * comparing engine output with values worked out in the tests. Sources are either seeded noise,
 * where a misplaced sample shows up as a mismatch, or a coordinate image whose colours tell which
 * position was read. Destinations are often pre-filled with 777, so samples the engine must leave
 * alone can be told from written ones. The thread count, stop flag and zoom table are engine-wide
 * state: a test sets them before the call they affect, and the shared fixture puts the first two
 * back.
 */
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace resample_test {

using U16 = std::vector<unsigned short>;

// The same seed gives the same samples again within a run, so a loop can rebuild its source for
// each thread count. With channels = 1 the result is a grey plane; otherwise the channels are
// interleaved without row padding.
U16 noise(int w, int h, unsigned seed, int channels = 3)
{
    std::mt19937 rng(seed);
    // Both ends are inclusive, so the full 16-bit range can occur, including the values where sums
    // and truncation are most delicate.
    std::uniform_int_distribution<int> d(0, 65535);
    U16 v(std::size_t(w) * h * channels);
    for (auto &x : v)
        x = (unsigned short)d(rng);
    return v;
}

// Red = 1000 x column, green = 1000 x row, blue = 20000: smooth enough that
// a read at a position tells the position back.
U16 coordinateImage(int w, int h)
{
    U16 v(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Column and row numbers must stay at 65 or below: 1000 x 65 = 65000 fits, while 66000
            // would wrap in the 16-bit cast and no longer tell the position.
            unsigned short *p = &v[(std::size_t(y) * w + x) * 3];
            p[0] = (unsigned short)(1000 * x);
            p[1] = (unsigned short)(1000 * y);
            p[2] = 20000;
        }
    return v;
}

// Points at the red sample of a pixel, with green and blue behind it. w is the row length of the
// buffer in pixels, not the width written, so a padded destination must pass its full row length.
// Nothing is range checked, and the pointer lasts only as long as the vector keeps its storage.
const unsigned short *px(const U16 &v, int w, int x, int y) { return &v[(std::size_t(y) * w + x) * 3]; }

// Gives each test the same start: 4 threads and a cleared stop flag. The aliases below only split
// the tests into suites; the set-up is the same for all three.
class ResampleBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetStopFlag(0);
    }
    void TearDown() override
    {
        // A failing ASSERT leaves the test body at once, possibly with the stop flag still set or
        // another thread count active. TearDown runs even then, so the next test is not affected.
        MP_UI_SetStopFlag(0);
        MP_resetSettings(4, 1920, 1080);
    }
};

using Mirror = ResampleBase;
using Resample = ResampleBase;
using Rotate = ResampleBase;

// --- mirroring and copying ----------------------------------------------------------------

TEST_F(Mirror, FlipsMoveEveryPixelAndTwoFlipsRestore)
{
    // Odd sides keep the middle column / row; 64 threads on 5 rows leave
    // most bands empty.
    const int w = 7, h = 5;
    for (int threads : {1, 3, 64}) {
        MP_resetSettings(threads, 1920, 1080);
        const U16 src = noise(w, h, 11);

        U16 hflip = src;
        ASSERT_EQ(MP_flipImageHorizontal(hflip.data(), w, h), 0);
        U16 vflip = src;
        ASSERT_EQ(MP_flipImageVertical(vflip.data(), w, h), 0);
        // Starts from the already mirrored image, so this also checks that the two flips combine
        // to a half turn: pixel (0, 0) ends up holding source pixel (6, 4).
        U16 both = hflip;
        ASSERT_EQ(MP_flipImageVertical(both.data(), w, h), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) {
                    // With w = 7, column 0 takes column 6 and column 3 takes itself.
                    ASSERT_EQ(px(hflip, w, x, y)[c], px(src, w, w - 1 - x, y)[c]) << threads;
                    ASSERT_EQ(px(vflip, w, x, y)[c], px(src, w, x, h - 1 - y)[c]) << threads;
                    ASSERT_EQ(px(both, w, x, y)[c], px(src, w, w - 1 - x, h - 1 - y)[c]) << threads;
                }

        // A flip is its own inverse. Getting the source back after the second one shows that no
        // pixel was lost or doubled at a band border.
        ASSERT_EQ(MP_flipImageHorizontal(hflip.data(), w, h), 0);
        ASSERT_EQ(MP_flipImageVertical(vflip.data(), w, h), 0);
        EXPECT_EQ(hflip, src);
        EXPECT_EQ(vflip, src);
    }
}

TEST_F(Mirror, StopFlagAndBadArgumentsLeaveTheImage)
{
    const U16 src = noise(6, 4, 3);
    U16 img = src;
    // A set stop flag makes the flips return 0 without touching the image, so the return code
    // alone does not tell a caller whether the work was done.
    MP_UI_SetStopFlag(1);
    EXPECT_EQ(MP_flipImageHorizontal(img.data(), 6, 4), 0);
    EXPECT_EQ(MP_flipImageVertical(img.data(), 6, 4), 0);
    MP_UI_SetStopFlag(0);
    EXPECT_EQ(img, src);

    // The codes used throughout these tests: -2 for a null pointer, -7 for a side that is zero or
    // negative. Each call has one bad argument, so the order of the checks is not fixed here.
    EXPECT_EQ(MP_flipImageHorizontal(nullptr, 6, 4), -2);
    EXPECT_EQ(MP_flipImageVertical(img.data(), 6, 0), -7);
    EXPECT_EQ(MP_MT_CopyRGB48(src.data(), nullptr, 6, 4), -2);
    EXPECT_EQ(MP_MT_CopyRGB48(src.data(), img.data(), -1, 4), -7);
    EXPECT_EQ(img, src);
}

TEST_F(Mirror, BandParallelCopyIsExactForAnyThreadCount)
{
    // 33 threads on a small image take the 32-band rule, 64 the 8-band rule.
    for (int threads : {1, 9, 33, 64}) {
        MP_resetSettings(threads, 1920, 1080);
        // 23 rows divide evenly by neither 8 nor 32, so the bands cannot all have the same height,
        // and a rounding slip at a band border would leave zero rows in dst.
        const U16 src = noise(37, 23, 5);
        U16 dst(src.size(), 0);
        ASSERT_EQ(MP_MT_CopyRGB48(src.data(), dst.data(), 37, 23), 0);
        EXPECT_EQ(dst, src) << threads;
    }
}

// --- region resampling ----------------------------------------------------------------------

using ScaleFunc = int (*)(float, float, float, float, float, float, float, float, float, const unsigned short *,
                          unsigned short *);

// The argument order shared by all scalers is destination width, height and row length in pixels,
// source width and height, the region x0, y0, x1, y1, then source and destination. Here the region
// is 4 x 3, the same as the destination, so the general scalers must copy pixels and not
// interpolate at the fractional start.
TEST_F(Resample, RegionOfDestinationSizeIsCopiedFromTruncatedCorner)
{
    const int sw = 9, sh = 7;
    const U16 src = noise(sw, sh, 21);
    // Destination rows of 6 pixels, 4 of them written; x0 = 2.5 starts at
    // column 2, y0 = 1.25 at row 1 (region sides exact in float).
    const int ds = 6;
    U16 dst(std::size_t(ds) * 3 * 3, 777);
    for (ScaleFunc f : {ScaleFunc(MP_scaleRGB48), ScaleFunc(MP_MT_ScaleRGB48), ScaleFunc(MP_copyRegionRGB48)}) {
        // Refilled for each function, so that none can pass on what the one before it wrote.
        std::fill(dst.begin(), dst.end(), 777);
        ASSERT_EQ(f(4.0f, 3.0f, float(ds), float(sw), float(sh), 2.5f, 1.25f, 6.5f, 4.25f, src.data(), dst.data()), 0);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < ds; ++j)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(px(dst, ds, j, i)[c], j < 4 ? px(src, sw, 2 + j, 1 + i)[c] : 777) << j << "," << i;
    }
}

TEST_F(Resample, RegionCopyReadsOnlyInsideTheSource)
{
    // The region hangs over the right and bottom edges and starts left of
    // the source: only the overlapping pixels are copied.
    const int sw = 5, sh = 4;
    const U16 src = noise(sw, sh, 8);
    const int dw = 4, dh = 4;
    U16 dst(std::size_t(dw) * dh * 3, 777);
    ASSERT_EQ(MP_copyRegionRGB48(4.0f, 4.0f, 4.0f, float(sw), float(sh), 3.0f, 2.0f, 7.0f, 6.0f, src.data(),
                                 dst.data()),
              0);
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < dw; ++j) {
            // The region spans columns 3 to 6 and rows 2 to 5 of a 5 x 4 source, so just
            // destination columns 0 and 1 in rows 0 and 1 have a source pixel. The rest must keep
            // the marker; they are neither blackened nor filled from the edge.
            const bool inside = 3 + j < sw && 2 + i < sh;
            EXPECT_EQ(px(dst, dw, j, i)[1], inside ? px(src, sw, 3 + j, 2 + i)[1] : 777) << j << "," << i;
        }
    std::fill(dst.begin(), dst.end(), 777);
    ASSERT_EQ(MP_copyRegionRGB48(4.0f, 4.0f, 4.0f, float(sw), float(sh), -2.0f, 0.0f, 2.0f, 4.0f, src.data(),
                                 dst.data()),
              0);
    // With x0 = -2, destination column j reads source column j - 2: column 1 would need -1 and
    // stays untouched, column 2 gets source column 0 and column 3 gets column 1.
    EXPECT_EQ(px(dst, dw, 1, 0)[0], 777);
    EXPECT_EQ(px(dst, dw, 2, 0)[0], px(src, sw, 0, 0)[0]);
    EXPECT_EQ(px(dst, dw, 3, 3)[2], px(src, sw, 1, 3)[2]);
}

TEST_F(Resample, BilinearFollowsTheFixedPointRule)
{
    // Two columns 0 and 65535 stretched to 4: positions 0, 0.5, 1, 1.5; the
    // midpoint truncates, and from sw - 1 on the last column repeats.
    const U16 src = {0, 0, 0, 65535, 65535, 65535};
    // The step is 2 / 4 = 0.5 source pixels. At 0.5 the weights are 8192 each, and 65535 x 8192 >>
    // 14 = 32767.5 is cut to 32767.
    U16 dst(4 * 3);
    ASSERT_EQ(MP_scaleRGB48Bilinear(4.0f, 1.0f, 4.0f, 2.0f, 1.0f, 0.0f, 0.0f, 2.0f, 1.0f, src.data(), dst.data()),
              0);
    const unsigned short expect[4] = {0, 32767, 65535, 65535};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(dst[j * 3 + 1], expect[j]) << j;

    // Every output equals the engine's clamped bilinear read at its source
    // position, including positions left of and above the source.
    const int sw = 11, sh = 9, dw = 17, dh = 13;
    const U16 n = noise(sw, sh, 4);
    U16 out(std::size_t(dw) * dh * 3);
    const float x0 = -0.6f, y0 = 1.3f, x1 = 10.9f, y1 = 9.0f;
    ASSERT_EQ(MP_scaleRGB48Bilinear(float(dw), float(dh), float(dw), float(sw), float(sh), x0, y0, x1, y1, n.data(),
                                    out.data()),
              0);
    // Kept in single precision on purpose: the comparison below is exact, and a position worked
    // out in double could truncate to a neighbouring 14-bit weight. The first column reads at
    // -0.6, which is clamped to source column 0.
    const float kx = (x1 - x0) / float(dw), ky = (y1 - y0) / float(dh);
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < dw; ++j) {
            int r, g, b;
            MP_sampleTexel16ClipInt(kx * float(j) + x0, ky * float(i) + y0, sw, sh, n.data(), &r, &g, &b);
            const unsigned short *o = px(out, dw, j, i);
            ASSERT_EQ(o[0], r) << j << "," << i;
            ASSERT_EQ(o[1], g) << j << "," << i;
            ASSERT_EQ(o[2], b) << j << "," << i;
        }
}

TEST_F(Resample, HalvingAveragesTwoByTwoBlocks)
{
    const int sw = 8, sh = 6;
    const U16 src = noise(sw, sh, 9);
    U16 dst(4 * 3 * 3);
    ASSERT_EQ(MP_MT_ScaleRGB48(4.0f, 3.0f, 4.0f, float(sw), float(sh), 0.0f, 0.0f, 8.0f, 6.0f, src.data(),
                               dst.data()),
              0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j)
            for (int c = 0; c < 3; ++c) {
                // Four 16-bit samples add up to 262140 at most, which fits an int. The integer
                // division below truncates, as the engine does, so a block sum of 7 must give 1
                // and not 2.
                const int sum = px(src, sw, 2 * j, 2 * i)[c] + px(src, sw, 2 * j + 1, 2 * i)[c] +
                                px(src, sw, 2 * j, 2 * i + 1)[c] + px(src, sw, 2 * j + 1, 2 * i + 1)[c];
                EXPECT_EQ(px(dst, 4, j, i)[c], sum / 4) << j << "," << i;
            }
}

TEST_F(Resample, AreaAverageWeighsPartlyCoveredPixels)
{
    // A reduction by 10/3 in both directions against a double-precision
    // mean of the covered fractions.
    const int sw = 10, sh = 10, dw = 3, dh = 3;
    const U16 src = noise(sw, sh, 12);
    U16 dst(std::size_t(dw) * dh * 3);
    ASSERT_EQ(MP_scaleRGB48AreaAverage(3.0f, 3.0f, 3.0f, 10.0f, 10.0f, 0.0f, 0.0f, 10.0f, 10.0f, src.data(),
                                       dst.data()),
              0);
    const double k = 10.0 / 3.0;
    // Length of the overlap between pixel p, which spans p to p + 1, and the interval s to e, or 0
    // if they do not meet. For j = 0 the interval is 0 to 3.33, so columns 0 to 2 weigh 1 and
    // column 3 weighs 0.33; for j = 1 the same column 3 weighs 0.67.
    auto cover = [](int p, double s, double e) { return std::max(0.0, std::min(e, p + 1.0) - std::max(s, double(p))); };
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < dw; ++j)
            for (int c = 0; c < 3; ++c) {
                double sum = 0, total = 0;
                for (int y = 0; y < sh; ++y)
                    for (int x = 0; x < sw; ++x) {
                        // The weight of a pixel is the covered area, the product of both overlaps.
                        // Over one destination pixel the weights add up to k x k, about 11.11.
                        const double w = cover(y, i * k, (i + 1) * k) * cover(x, j * k, (j + 1) * k);
                        sum += w * px(src, sw, x, y)[c];
                        total += w;
                    }
                // Truncated, and the float sums may land just below an integer.
                const double v = px(dst, dw, j, i)[c];
                EXPECT_GE(v, sum / total - 1.01) << j << "," << i << "," << c;
                EXPECT_LE(v, sum / total + 0.01) << j << "," << i << "," << c;
            }
}

TEST_F(Resample, AreaAverageOfARegionOutsideTheSourceIsBlack)
{
    // The region 10 to 18 misses the 4 x 4 source entirely, so no pixel carries any weight. The
    // area average still writes such pixels as 0, unlike the region copy, which leaves them as
    // they were.
    const U16 src = noise(4, 4, 2);
    U16 dst(2 * 2 * 3, 777);
    ASSERT_EQ(MP_scaleRGB48AreaAverage(2.0f, 2.0f, 2.0f, 4.0f, 4.0f, 10.0f, 10.0f, 18.0f, 18.0f, src.data(),
                                       dst.data()),
              0);
    EXPECT_EQ(dst, U16(2 * 2 * 3, 0));
}

// The cases pin down the rule: area averaging is used when both directions shrink by 2 or more,
// with exactly 2 included (24 to 12, 18 to 9). One direction below 2 is enough for bilinear, even
// if the other shrinks by 3.
TEST_F(Resample, MethodChoiceFollowsTheReductionFactor)
{
    const int sw = 24, sh = 18;
    const U16 src = noise(sw, sh, 31);
    struct Case {
        float dw, dh;
        ScaleFunc method;
        const char *what;
    };
    const Case cases[] = {
        {16.0f, 6.0f, MP_scaleRGB48Bilinear, "1.5 across, 3 down"},
        {8.0f, 12.0f, MP_scaleRGB48Bilinear, "3 across, 1.5 down"},
        {40.0f, 30.0f, MP_scaleRGB48Bilinear, "enlargement"},
        {12.0f, 9.0f, MP_scaleRGB48AreaAverage, "halving"},
        {5.0f, 4.0f, MP_scaleRGB48AreaAverage, "4.8 and 4.5"},
    };
    for (const Case &c : cases) {
        // The sizes are whole numbers held as float, so these casts lose nothing.
        const std::size_t n = std::size_t(c.dw) * std::size_t(c.dh) * 3;
        U16 expect(n), single(n), banded(n);
        ASSERT_EQ(c.method(c.dw, c.dh, c.dw, sw, sh, 0.0f, 0.0f, sw, sh, src.data(), expect.data()), 0);
        ASSERT_EQ(MP_scaleRGB48(c.dw, c.dh, c.dw, sw, sh, 0.0f, 0.0f, sw, sh, src.data(), single.data()), 0);
        ASSERT_EQ(MP_MT_ScaleRGB48(c.dw, c.dh, c.dw, sw, sh, 0.0f, 0.0f, sw, sh, src.data(), banded.data()), 0);
        // Equality can be exact because the choosing function should end in the very method named
        // in the case, with the same arguments.
        EXPECT_EQ(single, expect) << c.what;
        EXPECT_EQ(banded, expect) << c.what;
    }
    // Bilinear and area average do differ on this image, so the comparison
    // above tells them apart.
    U16 a(12 * 9 * 3), b(12 * 9 * 3);
    MP_scaleRGB48Bilinear(12.0f, 9.0f, 12.0f, sw, sh, 0.0f, 0.0f, sw, sh, src.data(), a.data());
    MP_scaleRGB48AreaAverage(12.0f, 9.0f, 12.0f, sw, sh, 0.0f, 0.0f, sw, sh, src.data(), b.data());
    EXPECT_NE(a, b);
}

TEST_F(Resample, BandParallelFormsDoNotDependOnTheThreadCount)
{
    const int sw = 40, sh = 31;
    const U16 rgb = noise(sw, sh, 17);
    const U16 grey = noise(sw, sh, 18, 1);
    struct Out {
        U16 bilinear, area, grey;
    };
    // The thread count must be set before the band-parallel calls for it to take effect. EXPECT is
    // used because ASSERT contains a plain return, which does not compile in a lambda that returns
    // a value.
    auto run = [&](int threads) {
        MP_resetSettings(threads, 1920, 1080);
        Out o{U16(29 * 45 * 3), U16(13 * 10 * 3), U16(29 * 45)};
        EXPECT_EQ(MP_MT_ScaleRGB48Bilinear(29.0f, 45.0f, 29.0f, sw, sh, 1.5f, 0.25f, 38.0f, 30.5f, rgb.data(),
                                           o.bilinear.data()),
                  0);
        EXPECT_EQ(MP_MT_ScaleRGB48AreaAverage(13.0f, 10.0f, 13.0f, sw, sh, 0.5f, 0.0f, 40.0f, 31.0f, rgb.data(),
                                              o.area.data()),
                  0);
        EXPECT_EQ(MP_MT_ScaleGrey16Bilinear(29.0f, 45.0f, 29.0f, sw, sh, 1.5f, 0.25f, 38.0f, 30.5f, grey.data(),
                                            o.grey.data()),
                  0);
        return o;
    };
    // The single-threaded forms give the reference for the RGB results. The grey form is compared
    // between thread counts here, and with the RGB form in the next test.
    MP_resetSettings(1, 1920, 1080);
    U16 bilinear(29 * 45 * 3), area(13 * 10 * 3);
    ASSERT_EQ(MP_scaleRGB48Bilinear(29.0f, 45.0f, 29.0f, sw, sh, 1.5f, 0.25f, 38.0f, 30.5f, rgb.data(),
                                    bilinear.data()),
              0);
    ASSERT_EQ(MP_scaleRGB48AreaAverage(13.0f, 10.0f, 13.0f, sw, sh, 0.5f, 0.0f, 40.0f, 31.0f, rgb.data(),
                                       area.data()),
              0);
    const Out ref = run(1);
    EXPECT_EQ(ref.bilinear, bilinear);
    EXPECT_EQ(ref.area, area);
    // 64 threads are more than the 45 or 10 destination rows, so this also covers the case of more
    // threads than rows.
    for (int threads : {5, 64}) {
        const Out o = run(threads);
        EXPECT_EQ(o.bilinear, ref.bilinear) << threads;
        EXPECT_EQ(o.area, ref.area) << threads;
        EXPECT_EQ(o.grey, ref.grey) << threads;
    }
}

TEST_F(Resample, GreyPlaneMatchesOneChannelOfTheRgbForm)
{
    const int sw = 13, sh = 8, dw = 30, dh = 5;
    const U16 grey = noise(sw, sh, 23, 1);
    // All three channels carry the grey sample, so any channel of the RGB result is what the grey
    // form must give at that place.
    U16 rgb(grey.size() * 3);
    for (std::size_t i = 0; i < grey.size(); ++i)
        rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = grey[i];
    // Destination rows of 32 samples, 30 written.
    U16 g(std::size_t(32) * dh, 777), c(std::size_t(32) * dh * 3, 777);
    ASSERT_EQ(MP_MT_ScaleGrey16Bilinear(float(dw), float(dh), 32.0f, sw, sh, 0.3f, -1.0f, 13.0f, 7.7f, grey.data(),
                                        g.data()),
              0);
    ASSERT_EQ(MP_MT_ScaleRGB48Bilinear(float(dw), float(dh), 32.0f, sw, sh, 0.3f, -1.0f, 13.0f, 7.7f, rgb.data(),
                                       c.data()),
              0);
    // Runs over all 32 columns, so the two padding columns are compared as well; both buffers
    // started with 777 there.
    for (int i = 0; i < dh; ++i)
        for (int j = 0; j < 32; ++j)
            ASSERT_EQ(g[std::size_t(i) * 32 + j], px(c, 32, j, i)[1]) << j << "," << i;
    // The comparison above would also pass if both forms wrote the same value into the padding, so
    // one padding sample is checked against the marker itself.
    EXPECT_EQ(g[31], 777);
}

TEST_F(Resample, BadArgumentsWriteNothing)
{
    const U16 src = noise(4, 4, 1);
    // One table is possible because the grey form shares the signature of the RGB forms. The
    // source has three channels, more than the grey form needs.
    const ScaleFunc funcs[] = {MP_scaleRGB48,         MP_MT_ScaleRGB48,         MP_copyRegionRGB48,
                               MP_scaleRGB48Bilinear, MP_MT_ScaleRGB48Bilinear, MP_scaleRGB48AreaAverage,
                               MP_MT_ScaleRGB48AreaAverage, MP_MT_ScaleGrey16Bilinear};
    struct Case {
        float dw, dh, sw, sh;
        bool noSrc, noDst;
        int rc;
    };
    // Null pointers come with good sizes and bad sizes with good pointers, so each case has one
    // cause. A source height of 0.5 is refused too: a positive side below one pixel is not enough.
    const Case cases[] = {
        {2, 2, 4, 4, true, false, -2},  {2, 2, 4, 4, false, true, -2}, {0, 2, 4, 4, false, false, -7},
        {2, -1, 4, 4, false, false, -7}, {2, 2, 0, 4, false, false, -7}, {2, 2, 4, 0.5f, false, false, -7},
    };
    for (ScaleFunc f : funcs)
        for (const Case &c : cases) {
            U16 dst(4 * 4 * 3, 777);
            EXPECT_EQ(f(c.dw, c.dh, 4.0f, c.sw, c.sh, 0.0f, 0.0f, 4.0f, 4.0f, c.noSrc ? nullptr : src.data(),
                        c.noDst ? nullptr : dst.data()),
                      c.rc);
            EXPECT_EQ(dst, U16(4 * 4 * 3, 777));
        }
}

// --- zoom table -------------------------------------------------------------------------------

TEST_F(Resample, ZoomTableCurves)
{
    MP_UI_CalcZoomTable(1);
    // The pointer is fetched once and read again after each new calculation, so the test relies on
    // the table being refilled in place.
    const int *z = MP_getZoomTable();
    EXPECT_EQ(z[0], 0);
    EXPECT_EQ(z[128], 8224); // trunc(128 / 255 x 16384) = trunc(8224.13)
    EXPECT_EQ(z[255], 16384);
    // Every curve runs from 0 to 16384, never falls, and passes the middle
    // symmetrically: w(k) + w(255 - k) = 1 up to the truncation.
    for (int type = 1; type <= 6; ++type) {
        MP_UI_CalcZoomTable(type);
        EXPECT_EQ(z[0], 0) << type;
        EXPECT_EQ(z[255], 16384) << type;
        for (int k = 1; k < 256; ++k) {
            ASSERT_LE(z[k - 1], z[k]) << type << " at " << k;
            // Each entry may lose up to 1 by truncation, hence the tolerance of 2. For type 1,
            // entries 127 and 128 are 8159 and 8224, which add up to 16383.
            ASSERT_NEAR(z[k] + z[255 - k], 16384, 2) << type << " at " << k;
        }
    }
    // A type outside 1 to 6 fills the table with zeros and does not keep the curve calculated
    // before.
    MP_UI_CalcZoomTable(7);
    for (int k = 0; k < 256; ++k)
        ASSERT_EQ(z[k], 0) << k;
    // The table outlives this test, so the linear curve is put back for later readers.
    MP_UI_CalcZoomTable(1);
}

// --- rotation -----------------------------------------------------------------------------------

// Rotates the coordinate image and checks every pixel whose expected
// source position lies inside the part where bilinear reads are not
// clamped; `src(x, y)` gives that position. 5 codes of tolerance (0.005
// pixels) cover the sine table's steps, its i / 65535 scale and the
// truncations.
template <typename Map>
void expectMapping(int w, int h, float angle, float zoom, Map src)
{
    const U16 in = coordinateImage(w, h);
    U16 out(in.size());
    // Angle 0.5 means no turn and zoom 0 the original size; the last argument switches wrapping
    // off. Source and destination are separate buffers here.
    ASSERT_EQ(MP_rotateImage(w, h, in.data(), out.data(), angle, 0.5f, zoom, 0.5f, 0.5f, 0), 0);
    int checked = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sx, sy;
            // The mapping works on offsets from the image centre and returns the source offset
            // through sx and sy; the two lines below turn that back into pixel positions.
            src(x - 0.5 * w, y - 0.5 * h, sx, sy);
            sx += 0.5 * w;
            sy += 0.5 * h;
            if (sx < 0.01 || sy < 0.01 || sx > w - 1.01 || sy > h - 1.01)
                continue;
            ++checked;
            const unsigned short *o = px(out, w, x, y);
            ASSERT_NEAR(o[0], 1000.0 * sx, 5.0) << x << "," << y;
            ASSERT_NEAR(o[1], 1000.0 * sy, 5.0) << x << "," << y;
            ASSERT_NEAR(o[2], 20000, 1) << x << "," << y;
        }
    // Guards against a mapping that throws nearly all positions outside and so passes without
    // testing much. For 32 x 24 more than 256 pixels must have been compared.
    EXPECT_GT(checked, w * h / 3);
}

TEST_F(Rotate, HalfAngleKeepsTheImageUpToTheRadiusFactor)
{
    // The engine reads at 0.9995 of the distance from the centre, even without a turn. Column 0
    // therefore reads at 16 - 15.992 = 0.008, which is inside the skipped margin, while column 1
    // is checked.
    expectMapping(32, 24, 0.5f, 0.0f, [](double dx, double dy, double &sx, double &sy) {
        sx = 0.9995 * dx;
        sy = 0.9995 * dy;
    });
}

TEST_F(Rotate, ZoomOneShowsTheCentreAtTwiceTheSize)
{
    // Half the distance from the centre means twice the size: column 0 reads at 16 - 7.996 =
    // 8.004, so no pixel falls outside the source.
    expectMapping(32, 24, 0.5f, 1.0f, [](double dx, double dy, double &sx, double &sy) {
        sx = 0.5 * 0.9995 * dx;
        sy = 0.5 * 0.9995 * dy;
    });
}

TEST_F(Rotate, QuarterTurn)
{
    // angle 0.75: the destination pixel right of the centre shows the
    // source pixel below it.
    expectMapping(32, 32, 0.75f, 0.0f, [](double dx, double dy, double &sx, double &sy) {
        // Pixel (20, 16) has the offset (4, 0) and reads the source at (16, 19.998). The image is
        // square so that the turned positions still fall inside it.
        sx = -0.9995 * dy;
        sy = 0.9995 * dx;
    });
}

TEST_F(Rotate, OutsideIsBlackWithoutWrapAndTiledWithIt)
{
    // zoom -0.5 halves the image: the corner reads about (-16, -12), which
    // wraps to about (16, 12).
    const int w = 32, h = 24;
    const U16 in = coordinateImage(w, h);
    U16 clipped(in.size()), wrapped(in.size());
    ASSERT_EQ(MP_rotateImage(w, h, in.data(), clipped.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0), 0);
    ASSERT_EQ(MP_rotateImage(w, h, in.data(), wrapped.data(), 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 1), 0);
    const unsigned short *c = px(clipped, w, 0, 0);
    // Blue is the telling channel: the source holds 20000 there in each pixel, so a 0 cannot come
    // from an image pixel.
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(c[1], 0);
    EXPECT_EQ(c[2], 0);
    const unsigned short *t = px(wrapped, w, 0, 0);
    // Worked out: 16 - 31.984 + 32 = 16.016, so red is about 16016; for the rows 12 - 23.988 + 24
    // = 12.012 gives green about 12012.
    EXPECT_NEAR(t[0], 1000.0 * (16 - 2 * 0.9995 * 16 + 32), 3.0);
    EXPECT_NEAR(t[1], 1000.0 * (12 - 2 * 0.9995 * 12 + 24), 3.0);
    EXPECT_NEAR(t[2], 20000, 1);
    // The centre reads inside in both.
    EXPECT_EQ(px(clipped, w, 16, 12)[2], px(wrapped, w, 16, 12)[2]);
    EXPECT_NEAR(px(clipped, w, 16, 12)[2], 20000, 1);
}

TEST_F(Rotate, InPlaceAndThreadCountGiveTheSameImage)
{
    // 400 rows on one thread run in 6 passes, where the single-precision
    // band ends stop at row 399: the last band must still reach the end.
    const int w = 41, h = 400;
    const U16 src = noise(w, h, 44);
    MP_resetSettings(1, 1920, 1080);
    U16 ref(src.size(), 0);
    ASSERT_EQ(MP_rotateImage(w, h, src.data(), ref.data(), 0.3f, 0.4f, 0.2f, 0.4f, 0.6f, 1), 0);
    for (int threads : {3, 64}) {
        MP_resetSettings(threads, 1920, 1080);
        U16 img = src;
        // Source and destination are the same buffer. Bands that read rows already overwritten by
        // others would differ from ref, which was made with separate buffers.
        ASSERT_EQ(MP_rotateImage(w, h, img.data(), img.data(), 0.3f, 0.4f, 0.2f, 0.4f, 0.6f, 1), 0);
        EXPECT_EQ(img, ref) << threads;
    }
    // The sine table is filled: a quarter of the table is a quarter turn.
    const float *s = MP_getSineTable();
    EXPECT_EQ(s[0], 0.0f);
    EXPECT_NEAR(s[16384], 1.0f, 1e-6f);
}

TEST_F(Rotate, StopFlagAndBadArgumentsLeaveTheDestination)
{
    const U16 src = noise(8, 6, 3);
    U16 dst(src.size(), 777);
    // As with the flips, a stopped rotation reports 0 and leaves the destination as it was.
    MP_UI_SetStopFlag(1);
    EXPECT_EQ(MP_rotateImage(8, 6, src.data(), dst.data(), 0.6f, 0.5f, 0.0f, 0.5f, 0.5f, 0), 0);
    MP_UI_SetStopFlag(0);
    EXPECT_EQ(dst, U16(src.size(), 777));
    EXPECT_EQ(MP_rotateImage(8, 6, nullptr, dst.data(), 0.6f, 0.5f, 0.0f, 0.5f, 0.5f, 0), -2);
    EXPECT_EQ(MP_rotateImage(8, 0, src.data(), dst.data(), 0.6f, 0.5f, 0.0f, 0.5f, 0.5f, 0), -7);
    EXPECT_EQ(dst, U16(src.size(), 777));
}

} // namespace resample_test
