// Polarising filter and pastel colours: the chain against its operators run
// one by one, the pastel lift, the final blend, the caller's kernel widths
// left alone, and a failing step that leaves the destination untouched.
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/shared/MP_statistics.h"
#include "engine/colour/MP_bwpoint.h"
#include "engine/colour/MP_lightshadow.h"
#include "engine/colour/MP_softcontrast.h"
#include "engine/curves/MP_colorgradation.h"
#include "engine/composites/MP_colourcomposites.h"
#include "engine/curves/MP_gradation.h"
#include "engine/composites/MP_localcontrast.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace colourcomposites_test {

using namespace lens_test;

class ColourComposites : public LensTest
{
};

// Writes the heights as (x, y) pairs at x = 0, 0.2, 0.4 and so on; six heights fill entries 0 to
// 11. The row is cleared first because the blocks passed in are copies that still hold the
// caller's values.
void curve(MP_Params &p, int row, std::initializer_list<float> ys)
{
    std::memset(p.p[row], 0, sizeof(p.p[row]));
    int i = 0;
    for (float y : ys) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
        ++i;
    }
}

// Sets a normal layer at full opacity in the given row and clears the row after it, so two rows
// change: plain(q, 3) also wipes row 4. Values meant for the following row have to be set
// afterwards.
void plain(MP_Params &p, int row)
{
    std::memset(p.p[row], 0, sizeof(p.p[row]));
    p.p[row][1] = 100.0f;
    std::memset(p.p[row + 1], 0, sizeof(p.p[row + 1]));
}

TEST_F(ColourComposites, PolfilterIsItsChainAndKeepsTheKernelWidths)
{
    const int w = 48, h = 32;
    const Image img = gradient(w, h);
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.75f;
    p->p[2][0] = 0.75f;
    p->p[3][1] = 100.0f;
    MP_calcKernelWidths(7, p.get());
    // Kept to show that the operator builds its steps' parameters elsewhere and leaves the
    // caller's rows alone.
    const MP_Params before = *p;
    Image mine;
    ASSERT_EQ(runNamed("MP_calcPixelPolfilter", w, h, img, mine, p.get()), 0);
    // runNamed refilled lx for the operator's own border: compare with that.
    const MP_Params asPassed = *p;
    // Only the rows are compared, not the whole block, since runNamed itself changes lx.
    EXPECT_EQ(std::memcmp(p->p, before.p, sizeof(before.p)), 0) << "rows untouched";

    // The same chain, step by step, on copies with the caller's lx.
    Image r(img.size()), in = img;
    // The block is copied afresh before each step, so rows set for one operator cannot leak into
    // the next while the kernel widths stay the caller's.
    MP_Params q = asPassed;
    q.p[0][0] = 1.0f;
    // 0.75 x 0.5 + 0.25 = 0.625.
    q.p[1][0] = 0.75f * 0.5f + 0.25f;
    // The curve rises from 0 to 1 in the middle and falls back to 0, so the darkest and brightest
    // tones get none of the effect and the midtones all of it.
    curve(q, 2, {0, 0.8f, 1, 1, 0.8f, 0});
    plain(q, 3);
    ASSERT_EQ(MP_calcPixelLocalContrast(w, h, in.data(), r.data(), 6, 6, &q), 0);
    q = asPassed;
    q.p[0][0] = 1.0f;
    // 0.5 - 0.15 x 0.5 = 0.425.
    q.p[1][0] = 0.5f - 0.15f * 0.5f;
    curve(q, 2, {0, 0.8f, 1, 1, 0.8f, 0});
    plain(q, 3);
    // From here on the steps work in place on r, so their order is part of the expected result.
    ASSERT_EQ(MP_calcPixelSoftContrast(w, h, r.data(), r.data(), 6, 6, &q), 0);
    q = asPassed;
    q.p[0][0] = 1.0f;
    q.p[1][0] = 0.0f;
    q.p[2][0] = 0.75f;
    q.p[3][0] = 0.5f;
    plain(q, 4);
    ASSERT_EQ(MP_calcPixelLightShadow(w, h, r.data(), r.data(), 6, 6, &q), 0);
    q = asPassed;
    q.p[0][0] = 0.75f;
    q.p[1][0] = 0.5f;
    plain(q, 2);
    ASSERT_EQ(MP_calcPixelColorLightShadow(w, h, r.data(), r.data(), 6, 6, &q), 0);
    q = asPassed;
    const float e = 1.0f - 0.4f * 0.75f;
    // e = 1 - 0.4 x 0.75 = 0.7, which puts the inner points at 0.14, 0.28, 0.42 and 0.56. The ends
    // stay at 0 and 1, so the curve darkens without moving black or white.
    curve(q, 0, {0, 0.2f * e, 0.4f * e, 0.6f * e, 0.8f * e, 1});
    plain(q, 1);
    ASSERT_EQ(MP_calcPixelGradationLagrange(w, h, r.data(), r.data(), 6, 6, &q), 0);
    q = asPassed;
    plain(q, 0);
    // The extremes must be measured on the output of the gradation step; taken any earlier they
    // would describe a different image, and the black and white points would be set from the wrong
    // range.
    MP_MT_CalcMinMaxLuminance(float(w), float(h), r.data(), &q.lummin, &q.lummax);
    ASSERT_EQ(MP_calcPixelautomaticbwpoint(w, h, r.data(), r.data(), 6, 6, &q), 0);
    EXPECT_EQ(mine, r);
    // Guards against a match that only means both sides left the image unchanged.
    EXPECT_NE(mine, img);
}

TEST_F(ColourComposites, PastellLiftsAndDesaturates)
{
    auto p = block();
    p->p[0][0] = 1.0f; // V^0.1, S x 0.2875
    p->p[1][0] = 0.0f;
    p->p[2][0] = 0.0f;
    p->p[3][1] = 100.0f;
    Image dst;
    const Image img = flat(8, 8, 40000, 20000, 10000);
    ASSERT_EQ(runNamed("MP_calcPixelPastell", 8, 8, img, dst, p.get()), 0);
    // V^0.1 lifts the brightest channel from 0.61 to about 0.95 before the
    // softer contrast pulls it back a little.
    EXPECT_GT(dst[0], 58000);
    // The saturation falls from 1 - 10000 / 40000 = 0.75 to about 0.75 x 0.2875 = 0.22, which
    // alone would put the smallest channel near 0.78 of the largest. The limit is loose because
    // the later steps shift it again.
    EXPECT_GT(dst[2], 10000); // less saturated: the smallest channel rises
    EXPECT_GT(int(dst[0]) - int(dst[2]), 0);
    // Opacity 0: the source comes back.
    p->p[3][1] = 0.0f;
    // The run still goes through the blend, whose float round trip may cost one code, hence the
    // tolerance below.
    ASSERT_EQ(runNamed("MP_calcPixelPastell", 8, 8, img, dst, p.get()), 0);
    for (std::size_t i = 0; i < dst.size(); ++i)
        ASSERT_NEAR(dst[i], img[i], 1);
}

TEST_F(ColourComposites, FailuresLeaveTheDestinationAndBadRowsStayInRange)
{
    const int w = 24, h = 16;
    const Image img = gradient(w, h);
    for (const char *op : {"MP_calcPixelPolfilter", "MP_calcPixelPastell"}) {
        // Every allocation refused: the result buffer first.
        for (std::int64_t at : {std::int64_t(-1), std::int64_t(w) * h * 2}) {
            SCOPED_TRACE(testing::Message() << op << " " << at);
            // The refusal hook takes a lambda without captures, so the size has to reach it
            // through a static.
            static std::int64_t s_at;
            s_at = at;
            // Starts from no held scratch buffer, so memory kept from an earlier run cannot meet a
            // request the hook is meant to refuse.
            MP_ClearBuffer();
            auto p = block();
            p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.5f;
            p->p[3][1] = 100.0f;
            // Source and destination are the same buffer, so an operator that wrote before failing
            // would damage the picture itself.
            Image in = img;
            MP_setAllocRefusal([](std::int64_t bytes) { return s_at < 0 || bytes == s_at; });
            const int rc = MP_calcKernelCPU(op, w, h, in.data(), in.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
            MP_setAllocRefusal(nullptr);
            // A refusal of one particular size, here 24 x 16 x 2 = 768 bytes, may be survived or
            // may not occur at all, so success is accepted. If it does fail, it must fail with -1
            // and an untouched image.
            if (rc != 0) {
                EXPECT_EQ(rc, -1);
                EXPECT_EQ(in, img);
            }
            if (at < 0) {
                EXPECT_EQ(rc, -1);
            }
        }
        // A refused scratch request can make later ones fail too until the buffer is cleared,
        // which would spoil the runs below.
        MP_ClearBuffer();
        for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(), -4.0f})
            for (const auto &sz : {std::pair{1, 1}, std::pair{1, 5}, std::pair{5, 1}}) {
                SCOPED_TRACE(testing::Message() << op << " " << v << " " << sz.first << "x" << sz.second);
                auto p = block();
                // The bad value goes into the first twelve entries of the four rows at once:
                // amounts, layer mode and opacity alike.
                for (int row = 0; row < 4; ++row)
                    for (int i = 0; i < 12; ++i)
                        p->p[row][i] = v;
                Image dst;
                ASSERT_EQ(runNamed(op, sz.first, sz.second, noise(sz.first, sz.second, 6), dst, p.get()), 0);
                // runNamed fills the destination with 4321 beforehand, so this value means a
                // sample was never written.
                for (unsigned short x : dst)
                    ASSERT_NE(x, 4321);
            }
    }
}

// Brightness target in row 0, the slider for the number of runs in row 1, full layer opacity in
// row 2.
std::unique_ptr<MP_Params> autoRgb(float brightness, float runs)
{
    auto p = block();
    p->p[0][0] = brightness;
    p->p[1][0] = runs;
    p->p[2][1] = 100.0f;
    return p;
}

// Median of channel c over the whole image.
int channelMedian(const Image &img, int c)
{
    // Gathers every third sample from c and only partly sorts them. With an even count the upper
    // of the two middle values is returned. The image must not be empty.
    std::vector<unsigned short> v;
    for (std::size_t i = c; i < img.size(); i += 3)
        v.push_back(img[i]);
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

TEST_F(ColourComposites, AutoRGBTransformBringsEachChannelMedianToTheTarget)
{
    // Channels of different brightness: each gets its own gamma. The image
    // of the last run uses the gamma before its own update, so the median
    // lands within a few steps of the target, not on it.
    Image img = noise(48, 40, 11, 2000, 30000);
    // Index 1 and every third sample after it is green. Even 65535 would give 32767 + 30000 =
    // 62767, so the sum fits the 16-bit sample.
    for (std::size_t i = 1; i < img.size(); i += 3)
        img[i] = (unsigned short)(img[i] / 2 + 30000);
    for (float target : {0.3f, 0.6f}) {
        auto p = autoRgb(target, 0.5f);
        Image dst;
        ASSERT_EQ(runNamed("MP_calcPixelAutoRGBTransform", 48, 40, img, dst, p.get()), 0);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(channelMedian(dst, c) / 65535.0, target, 0.06) << target << " channel " << c;
    }
}

TEST_F(ColourComposites, AutoRGBTransformNarrowsTheStoredProgressByItsRuns)
{
    // Iterationen 0 -> 5 runs, 0.5 -> 8, 1 -> 11; the offset moves on after each.
    for (const auto &[slider, runs] : {std::pair{0.0f, 5}, std::pair{0.5f, 8}, std::pair{1.0f, 11}}) {
        auto p = autoRgb(0.15f, slider);
        Image dst;
        ASSERT_EQ(runNamed("MP_calcPixelAutoRGBTransform", 9, 7, gradient(9, 7), dst, p.get()), 0);
        // Starting at -1 shows whether the context was really read back.
        float offset = -1.0f, scale = -1.0f;
        MP_getProgressContext(nullptr, &offset, &scale);
        // The operator leaves its narrowed context in place, which is what makes it readable here.
        // With 8 runs the scale is 0.125, and eight steps of it bring the offset to 1. Fractions
        // such as 1/11 are not exact in float, so the offset is only compared closely.
        EXPECT_FLOAT_EQ(scale, 1.0f / float(runs)) << slider;
        EXPECT_NEAR(offset, 1.0f, 1e-5f) << slider;
    }
}

// Shared by two tests, so it is set to 0 before the runs that count reports.
int g_autoReports = 0;
void countAutoReports(int, float) { ++g_autoReports; }

TEST_F(ColourComposites, AutoRGBTransformRefusedBuffersAndBadRows)
{
    const Image img = gradient(16, 9);
    static std::int64_t refused = 0;
    MP_setProgressCallback(countAutoReports);
    // One size at a time is refused: 16 x 9 x 6 = 864 bytes, as much as the whole image, and then
    // 65536 four-byte entries. Other requests go through, so each failure is met on its own.
    for (std::int64_t bytes : {std::int64_t(16 * 9 * 6), std::int64_t(65536 * 4)}) {
        auto p = autoRgb(0.15f, 0.5f);
        refused = bytes;
        g_autoReports = 0;
        Image dst;
        MP_setAllocRefusal([](std::int64_t b) { return b == refused; });
        EXPECT_EQ(runNamed("MP_calcPixelAutoRGBTransform", 16, 9, img, dst, p.get()), -1) << bytes;
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(dst, Image(img.size(), 4321)) << bytes;
        // A failure must show before the first run has reported any progress.
        EXPECT_EQ(g_autoReports, 0) << bytes;
    }
    // The callback is global and would otherwise keep counting in later tests.
    MP_setProgressCallback(nullptr);
    for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(), -3.0f})
        for (const auto &sz : {std::pair{1, 1}, std::pair{1, 4}, std::pair{4, 1}}) {
            auto q = block();
            for (int row = 0; row < 4; ++row)
                for (int i = 0; i < 12; ++i)
                    q->p[row][i] = v;
            Image dst;
            ASSERT_EQ(runNamed("MP_calcPixelAutoRGBTransform", sz.first, sz.second, noise(sz.first, sz.second, 2),
                               dst, q.get()),
                      0);
            for (unsigned short x : dst)
                ASSERT_NE(x, 4321);
        }
}

// A block whose five amounts stand at 0.5, the neutral position, apart from red, which is
// overwritten after the loop. Row 5 switches the drawn curves, row 6 holds the reference grey in
// entries 2 to 4, and row 7 the layer opacity.
std::unique_ptr<MP_Params> calibrate(float red, float ref, float display)
{
    auto p = block();
    for (int k = 0; k < 5; ++k)
        p->p[k][0] = 0.5f;
    p->p[0][0] = red;
    p->p[5][0] = display;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = ref;
    p->p[7][1] = 100.0f;
    return p;
}

TEST_F(ColourComposites, ToneCalibrateAtTheDefaultsRunsItsTwoCurvesStraight)
{
    // All amounts 0 around a 0.5 grey: straight curves through the knots
    // 0, 0.27, 0.45, 0.55, 0.73, 1, through the channel and the luminance
    // curve operators one after the other.
    const Image img = gradient(33, 21);
    auto p = calibrate(0.5f, 0.5f, 0.0f);
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelToneCalibrate", 33, 21, img, dst, p.get()), 0);
    const float xs[6] = {0.0f, 0.27f, 0.45f, 0.55f, 0.73f, 1.0f};
    // Uses the same number for x and height, so the curve is the diagonal through the six knots.
    auto straight = [&](MP_Params &q, int row) {
        for (int i = 0; i < 6; ++i)
            q.p[row][2 * i] = q.p[row][2 * i + 1] = xs[i];
    };
    auto channels = block();
    // The channel operator takes three curves in rows 0 to 2 with its layer in row 3, while the
    // luminance operator below has one curve in row 0 and its layer in row 1.
    for (int row = 0; row < 3; ++row)
        straight(*channels, row);
    channels->p[3][1] = 100.0f;
    auto lum = block();
    straight(*lum, 0);
    lum->p[1][1] = 100.0f;
    Image in = img, expected(img.size(), 0);
    ASSERT_EQ(MP_calcPixelColorGradation(33, 21, in.data(), expected.data(), 6, 6, channels.get()), 0);
    // Works in place on the channel curves' result, since the composite is expected to chain the
    // two in this order. Exact equality also covers what the spline and the truncation change
    // along a straight curve.
    ASSERT_EQ(MP_calcPixelGradationLagrange(33, 21, expected.data(), expected.data(), 6, 6, lum.get()), 0);
    EXPECT_EQ(dst, expected);
}

TEST_F(ColourComposites, ToneCalibrateStrengthJumpsAtAReferenceOfExactlyAHalf)
{
    // Red amount +1 on a mid grey: at the reference 0.5 the knots move with
    // F = 1, at 0.499 with F = 0.499; green and blue stay.
    const Image grey = flat(4, 4, 32768, 32768, 32768);
    Image half, below;
    auto a = calibrate(1.0f, 0.5f, 0.0f);
    auto b = calibrate(1.0f, 0.499f, 0.0f);
    ASSERT_EQ(runNamed("MP_calcPixelToneCalibrate", 4, 4, grey, half, a.get()), 0);
    ASSERT_EQ(runNamed("MP_calcPixelToneCalibrate", 4, 4, grey, below, b.get()), 0);
    const float liftHalf = float(half[0]) - 32768.0f, liftBelow = float(below[0]) - 32768.0f;
    EXPECT_GT(liftHalf, 5000.0f);
    // The strength drops from 1 to 0.499 for a change of only 0.001 in the reference, so the lift
    // roughly halves. This pins the jump down as intended behaviour.
    EXPECT_NEAR(liftBelow / liftHalf, 0.5f, 0.1f);
    // The other channels may move by up to a twentieth of red's lift, because the luminance curve
    // runs after the channel curves.
    EXPECT_LT(std::abs(int(half[1]) - 32768), int(liftHalf / 20.0f));
    EXPECT_LT(std::abs(int(below[2]) - 32768), int(liftHalf / 20.0f));
}

TEST_F(ColourComposites, ToneCalibrateDrawsItsCurvesOnlyWhereThereIsRoom)
{
    // 3 x 3: every mark falls on the centre and its four neighbours.
    const Image img = noise(3, 3, 5);
    // The two blocks differ only in the display switch, so differences between the images come
    // from the drawn marks.
    auto off = calibrate(0.8f, 0.4f, 0.0f), on = calibrate(0.8f, 0.4f, 1.0f);
    Image plain, drawn;
    ASSERT_EQ(runNamed("MP_calcPixelToneCalibrate", 3, 3, img, plain, off.get()), 0);
    ASSERT_EQ(runNamed("MP_calcPixelToneCalibrate", 3, 3, img, drawn, on.get()), 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            for (int c = 0; c < 3; ++c) {
                const std::size_t i = (std::size_t(y) * 3 + x) * 3 + c;
                // The four corners lie outside the cross of centre and neighbours and must match
                // the run without marks.
                if (x != 1 && y != 1)
                    EXPECT_EQ(drawn[i], plain[i]) << x << "," << y;
                else
                    EXPECT_GE(drawn[i], 65530) << x << "," << y; // the luminance curve's last, brightest mark
            }
    // Below 3 x 3 the marks are skipped.
    for (const auto &sz : {std::pair{2, 2}, std::pair{1, 5}, std::pair{5, 2}}) {
        // One side below 3 is enough to leave no room, as in 5 x 2.
        const Image small = noise(sz.first, sz.second, 6);
        ASSERT_EQ(runNamed("MP_calcPixelToneCalibrate", sz.first, sz.second, small, plain, off.get()), 0);
        ASSERT_EQ(runNamed("MP_calcPixelToneCalibrate", sz.first, sz.second, small, drawn, on.get()), 0);
        EXPECT_EQ(drawn, plain) << sz.first << "x" << sz.second;
    }
}

TEST_F(ColourComposites, ToneCalibrateRefusedTablesAndBadRows)
{
    const Image img = gradient(16, 9);
    g_autoReports = 0;
    MP_setProgressCallback(countAutoReports);
    auto p = calibrate(0.8f, 0.4f, 1.0f);
    Image dst;
    // Only the request for exactly 4 x 65536 x 4 = 1048576 bytes is refused; smaller and larger
    // ones succeed.
    MP_setAllocRefusal([](std::int64_t b) { return b == 4 * 65536 * 4; });
    EXPECT_EQ(runNamed("MP_calcPixelToneCalibrate", 16, 9, img, dst, p.get()), -1);
    MP_setAllocRefusal(nullptr);
    MP_setProgressCallback(nullptr);
    EXPECT_EQ(dst, Image(img.size(), 4321));
    EXPECT_EQ(g_autoReports, 1); // the end of its range
    for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(), -3.0f})
        for (const auto &sz : {std::pair{1, 1}, std::pair{3, 3}, std::pair{4, 1}}) {
            auto q = block();
            // Nine rows here, to reach the display switch, the reference, the layer row and the
            // one after it. The 3 x 3 size lets the drawing code meet the bad values as well.
            for (int row = 0; row < 9; ++row)
                for (int i = 0; i < 12; ++i)
                    q->p[row][i] = v;
            ASSERT_EQ(runNamed("MP_calcPixelToneCalibrate", sz.first, sz.second, noise(sz.first, sz.second, 2),
                               dst, q.get()),
                      0);
            for (unsigned short x : dst)
                ASSERT_NE(x, 4321);
        }
}

} // namespace colourcomposites_test
