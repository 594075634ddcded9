/*
 * Runs the two iterative tone-mapping operators on a small synthetic high-contrast picture and
 * checks the pixels, the chain of inner steps, the return codes and the progress values. A test
 * builds the picture with hdrScene and the rows with makeParams, then usually calls an operator
 * through run. To see inside the chain it installs hooks: an observer that logs each step with its
 * rows, a substitute smoothing step and a progress recorder. These hooks have no context argument,
 * so they write to file-level globals, which the fixture clears before every test and unhooks
 * afterwards. Settings overrides and hooks must therefore be installed before the operator is run.
 */
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/composites/MP_gauss.h"
#include "engine/composites/MP_itertonemap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace itertonemap_test {

using Image = std::vector<unsigned short>;
// run passes this size to the operators and lum uses kW as its row stride, so pictures given to
// them must be kW x kH.
constexpr int kW = 64, kH = 48;

// Baseline rows under which the operator's result passes through in full: mask curve flat at 1,
// layer opacity 100, no geometry limit. Tests change single entries from here, and strength lands
// in p[1][0].
MP_Params makeParams(float strength = 0.501f)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    p.unit_kernel_multiplier = 0.5f;
    p.cpu_loopstep_mulitplier = 0.9f * 0.65f * 17.5f;
    p.p[0][0] = 0.1f;
    p.p[1][0] = strength;
    p.p[2][0] = 0.25f;
    // Row 5 holds six curve points as x, y pairs: x in the even slots at 0, 0.2 up to 1.0, y in
    // the odd slots.
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = 1.0f;
    }
    p.p[6][1] = 100.0f;
    // The width is worked out from the same 0.1 and 0.5 stored above in p[0][0] and
    // unit_kernel_multiplier: 0.1 x 500 x 0.5 = 25. Changing one of those without this line would
    // leave the kernel widths out of step with the rows.
    MP_calcKernelWidths(std::max(1, int(0.1f * 500.0f * 0.5f)), &p);
    return p;
}

// Makes the mask curve flat. With y = 0 every pixel takes the source, with y = 1 the operator's
// result.
void setMask(MP_Params &p, float y)
{
    for (int i = 0; i < 6; ++i)
        p.p[5][2 * i + 1] = y;
}

// A bright window (about 36000 codes) in a dark room (about 500 codes), both
// with a fine texture: over six stops between the regions.
bool inWindow(int x, int y) { return x >= 36 && x < 60 && y >= 8 && y < 32; }

// The generator has a fixed seed, so repeated calls give the same picture and results can be
// compared bit for bit.
Image hdrScene()
{
    Image img(std::size_t(kW) * kH * 3);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> n(-1, 1);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool win = inWindow(x, y);
            // A checkerboard of 2 x 2 pixel cells: a step between neighbours is either nearly
            // flat, inside a cell, or about twice the amplitude, across a cell edge.
            const int texture = ((x / 2 + y / 2) & 1) ? 1 : -1;
            const int base = win ? 36000 : 500, amp = win ? 3600 : 180;
            for (int c = 0; c < 3; ++c) {
                const int tint = win ? (c == 2 ? 1500 : 0) : (c == 0 ? 60 : 0);
                // Noise adds up to a quarter of the amplitude. A red window code peaks at 36000 +
                // 3600 + 900 = 40500 and the darkest room code is 500 - 180 - 45 = 275, so the
                // clamp does not cut the texture at either end.
                const int v = base + tint + texture * amp + n(rng) * amp / 4;
                img[(std::size_t(y) * kW + x) * 3 + c] = (unsigned short)std::clamp(v, 0, 65535);
            }
        }
    return img;
}

// Uses the same weights as lumr, lumg and lumb in makeParams. They add up to 1, so the value stays
// in 16-bit codes.
double lum(const Image &img, int x, int y)
{
    const unsigned short *p = &img[(std::size_t(y) * kW + x) * 3];
    return 0.25 * p[0] + 0.5 * p[1] + 0.25 * p[2];
}

// Mean absolute luminance step to the right and downward neighbours well
// inside one region, relative to the region's mean luminance.
double relativeLocalContrast(const Image &img, bool window)
{
    double steps = 0.0, level = 0.0;
    int n = 0;
    for (int y = 2; y < kH - 3; ++y)
        for (int x = 2; x < kW - 3; ++x) {
            // The whole block from 2 before to 3 after the pixel must lie in one region. Otherwise
            // the jump of some 35000 codes at the window's border would swamp the texture being
            // measured. The 24 x 24 window still leaves 19 x 19 pixels.
            bool inside = true;
            for (int dy = -2; dy <= 3 && inside; ++dy)
                for (int dx = -2; dx <= 3 && inside; ++dx)
                    inside = inWindow(x + dx, y + dy) == window;
            if (!inside)
                continue;
            steps += std::fabs(lum(img, x + 1, y) - lum(img, x, y)) + std::fabs(lum(img, x, y + 1) - lum(img, x, y));
            level += lum(img, x, y);
            ++n;
        }
    // Two steps were added per pixel, hence 2 * n. Dividing by the mean level makes the figure
    // independent of brightness, so a plain gain on the region leaves it the same.
    return (steps / (2 * n)) / (level / n);
}

// Takes in all pixels of the region, those at its border too, unlike the contrast measure above.
double meanLum(const Image &img, bool window)
{
    double sum = 0.0;
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (inWindow(x, y) == window) {
                sum += lum(img, x, y);
                ++n;
            }
    return sum / n;
}

// v / 65535 x 65535 truncated in single precision: how an untouched pixel
// comes back from a float pass.
Image floatStore(const Image &src)
{
    // The conversion truncates, so a product that rounds just below a whole number comes back one
    // code lower. Exact comparisons with blended output therefore need this form instead of the
    // source itself.
    Image out(src.size());
    for (std::size_t i = 0; i < src.size(); ++i)
        out[i] = (unsigned short)(int)(float(src[i]) * 1.5259022e-05f * 65535.0f);
    return out;
}

using OpFn = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

// The destination starts filled with 12345, so a caller can tell whether a failed call wrote
// anything. The rows are taken by value, which keeps the caller's set unchanged for the next run,
// and the source is checked to be untouched.
Image run(OpFn op, const Image &src, MP_Params p, int expectRc = 0)
{
    Image in = src, dst(src.size(), 12345);
    EXPECT_EQ(op(kW, kH, in.data(), dst.data(), 6, 6, &p), expectRc);
    EXPECT_EQ(in, src);
    return dst;
}

// The rows are copied because they change from step to step. The input pointer is kept just to
// compare addresses: after run returns, the picture it pointed to is gone, so it must not be read.
struct Seen {
    int iteration, step;
    MP_Params rows;
    const unsigned short *input;
};
std::vector<Seen> g_seen;
void observe(int iteration, int step, const MP_Params *p, const unsigned short *input)
{
    g_seen.push_back({iteration, step, *p, input});
}
std::vector<int> stepsSeen()
{
    std::vector<int> s;
    for (const Seen &e : g_seen)
        s.push_back(e.step);
    return s;
}

int g_smoothResult = 0;
int g_smoothMode = -1;
// Leaves the picture alone and returns whatever code the test has set. The mode is recorded only
// if both extra buffers arrive, so a g_smoothMode of 2 also proves that they were passed.
int fakeSmooth(int mode, int, int, unsigned short *, unsigned short *, int, int, MP_Params *, unsigned short *a,
               unsigned short *b)
{
    g_smoothMode = a && b ? mode : -1;
    return g_smoothResult;
}

std::vector<float> g_progress;
void recordProgress(int, float v) { g_progress.push_back(v); }

class IterToneMap : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        g_seen.clear();
        g_smoothResult = 0;
        g_smoothMode = -1;
        g_progress.clear();
    }
    // The hooks are engine-wide, so one left installed would change the tests that run next.
    void TearDown() override
    {
        MP_setIterativeTMSettingsOverride(nullptr);
        MP_setIterativeTMStepObserver(nullptr);
        MP_setIterativeTMSmoothStep(MP_calcIterativeTMSmoothStep); // the engine's default
        MP_setProgressCallback(nullptr);
        MP_ClearBuffer();
    }
};

TEST_F(IterToneMap, DefaultSettingsRunBaseAndFinalStepFourTimes)
{
    MP_setIterativeTMStepObserver(observe);
    const Image src = hdrScene();
    const MP_Params p = makeParams(0.501f);
    // The strength is mapped from 0..1 to 0.01..1 first: 0.501 gives about 0.506. The expected
    // final amounts are then about 0.753 for the first operator and 0.449 for the second.
    const float s = 0.501f * 0.99f + 0.01f;

    struct Mode {
        OpFn op;
        int finalStep;
        float baseCurve;
        float finalAmount;
    };
    const Mode modes[] = {
        {MP_calcPixelTMitercontrast, MP_ITERTM_FINAL_SOFTDETAIL, 0.4f, 0.5f + std::min(0.5f, 0.5f * s)},
        {MP_calcPixelTMiterbrillance, MP_ITERTM_FINAL_SOFTCONTRAST, 0.25f, 0.5f - std::min(0.5f, 0.1f * s)},
    };
    for (const Mode &m : modes) {
        SCOPED_TRACE(m.finalStep);
        g_seen.clear();
        Image in = src, dst(src.size(), 0);
        MP_Params q = p;
        ASSERT_EQ(m.op(kW, kH, in.data(), dst.data(), 6, 6, &q), 0);
        // With no override there are four iterations of two steps. This is an ASSERT because the
        // loop below relies on the order of the log.
        ASSERT_EQ(stepsSeen(), (std::vector<int>{1, m.finalStep, 1, m.finalStep, 1, m.finalStep, 1, m.finalStep}));
        for (std::size_t k = 0; k < g_seen.size(); ++k) {
            const Seen &e = g_seen[k];
            if (e.step == 1) {
                EXPECT_EQ(e.input == in.data(), e.iteration == 0); // the source only in the first iteration
                // The caller's mask curve of 1.0 must not reach the base step. It gets its own
                // flat curve instead, for the first operator min(1, 1.6 / 4) = 0.4.
                for (int c = 0; c < 6; ++c)
                    EXPECT_FLOAT_EQ(e.rows.p[5][2 * c + 1], m.baseCurve);
                EXPECT_EQ(e.rows.p[6][0], 0.0f);
                EXPECT_EQ(e.rows.p[6][1], 100.0f);
                EXPECT_EQ(e.rows.p[1][0], p.p[1][0]); // the caller's rows reach the base step
            } else {
                // Grows with the iterations: 0.75, 1.5, 2.25, 3.0.
                EXPECT_FLOAT_EQ(e.rows.p[0][0], 0.75f * float(e.iteration + 1)); // "Glättung"
                EXPECT_FLOAT_EQ(e.rows.p[1][0], m.finalAmount);
                EXPECT_EQ(e.rows.p[3][1], 100.0f);
                EXPECT_FLOAT_EQ(e.rows.p[5][1], m.baseCurve); // rows of earlier steps stay within an iteration
            }
        }
        EXPECT_NE(dst, src);
    }
}

TEST_F(IterToneMap, AllStepsRunInChainOrderWithTheirRows)
{
    // Every optional step needs a non-zero setting to take part in the chain. With all of these
    // set, no step is skipped and the full order can be checked.
    MP_IterativeTMSettings cfg;
    cfg.count = 3;
    cfg.softDetail = 0.5f;
    cfg.localContrast = 0.6f;
    cfg.gradation = -0.9f;
    cfg.contrast = 0.3f;
    cfg.shadows = 0.2f;
    cfg.highlights = 0.1f;
    cfg.balanceShadows = 0.4f;
    cfg.balanceHighlights = 0.2f;
    cfg.smooth = 0.5f;
    cfg.vibrance = 0.3f;
    MP_setIterativeTMSettingsOverride(&cfg);
    MP_setIterativeTMSmoothStep(fakeSmooth);
    MP_setIterativeTMStepObserver(observe);
    const Image src = hdrScene();

    run(MP_calcPixelTMitercontrast, src, makeParams());
    std::vector<int> expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(stepsSeen(), expected);
    EXPECT_EQ(g_smoothMode, 2);

    // Most strengths below are divided by the iteration count, so that the three passes share the
    // total.
    const float n = 3.0f;
    for (const Seen &e : g_seen) {
        SCOPED_TRACE(testing::Message() << "iteration " << e.iteration << " step " << e.step);
        const MP_Params &r = e.rows;
        switch (e.step) {
        case MP_ITERTM_LOCALCONTRAST:
            // Goes from 0.05 through 0.175 to 0.30 over the three iterations, while the amount
            // below stays at 0.25 + 0.75 x 0.2 = 0.4.
            EXPECT_FLOAT_EQ(r.p[0][0], 0.05f + 0.25f * float(e.iteration) / 2.0f);
            EXPECT_FLOAT_EQ(r.p[1][0], 0.25f + 0.75f * 0.6f / n);
            EXPECT_GT(r.lx_max, 0);
            break;
        case MP_ITERTM_GRADATION: {
            // Here j is -0.3, which lowers the inner points to 0.155, 0.328, 0.522 and 0.743. The
            // end points stay at 0 and 1, so black and white are kept.
            const float j = -0.9f / n;
            const float y[6] = {0.0f, 0.2f + 0.15f * j, 0.4f + 0.24f * j, 0.6f + 0.26f * j, 0.8f + 0.19f * j, 1.0f};
            for (int c = 0; c < 6; ++c) {
                EXPECT_FLOAT_EQ(r.p[0][2 * c], 0.2f * float(c));
                EXPECT_FLOAT_EQ(r.p[0][2 * c + 1], y[c]);
            }
            break;
        }
        case MP_ITERTM_LIGHTSHADOW:
            EXPECT_EQ(r.p[0][0], 1.0f);
            EXPECT_EQ(r.p[1][0], 0.0f);
            // Contrast pushes the two rows apart around the neutral 0.5: highlights give 0.5 + 0.4
            // / 6, about 0.567, and shadows 0.5 - 0.1 / 6, about 0.483.
            EXPECT_FLOAT_EQ(r.p[2][0], 0.5f + (0.1f + 0.3f) / (2.0f * n));
            EXPECT_FLOAT_EQ(r.p[3][0], 0.5f + (0.2f - 0.3f) / (2.0f * n));
            break;
        case MP_ITERTM_BALANCE:
            // The share per iteration, 0.4 / 3, is raised to 0.66 and gives about 0.26. The
            // opacity in the next line is not divided by the count and comes to about 63.
            EXPECT_FLOAT_EQ(r.p[0][0], std::pow(0.4f / n, 0.66f));
            EXPECT_FLOAT_EQ(r.p[2][1], 100.0f * std::sqrt(0.4f));
            break;
        case MP_ITERTM_SMOOTH_CONTRAST:
            EXPECT_FLOAT_EQ(r.p[0][0], 0.1f + 0.1f * float(e.iteration) / n);
            EXPECT_FLOAT_EQ(r.p[2][0], 0.1f * 0.5f / n);
            break;
        default:
            break;
        }
    }

    // The second operator shares the first seven steps and then ends with its own pair, 10 and 11,
    // in place of 8 and 9.
    g_seen.clear();
    run(MP_calcPixelTMiterbrillance, src, makeParams());
    expected.clear();
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), {1, 2, 3, 4, 5, 6, 7, 10, 11});
    EXPECT_EQ(stepsSeen(), expected);
}

TEST_F(IterToneMap, SingleIterationUsesUndividedStrengthsAndZeroCountRunsOnce)
{
    MP_IterativeTMSettings cfg;
    cfg.count = 1;
    cfg.localContrast = 0.5f;
    MP_setIterativeTMSettingsOverride(&cfg);
    MP_setIterativeTMStepObserver(observe);
    const Image src = hdrScene();
    const Image once = run(MP_calcPixelTMitercontrast, src, makeParams());
    // Steps whose settings are left at their defaults are absent: just the base, local contrast
    // and final steps remain.
    ASSERT_EQ(stepsSeen(), (std::vector<int>{1, 3, 9}));
    EXPECT_FLOAT_EQ(g_seen[0].rows.p[5][1], 1.0f); // min(1, 1.6 / 1)
    EXPECT_FLOAT_EQ(g_seen[1].rows.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(g_seen[1].rows.p[1][0], 0.25f + 0.75f * 0.5f);

    // No iteration at all would blend a work image that was never written.
    for (int count : {0, -3}) {
        cfg.count = count;
        EXPECT_EQ(run(MP_calcPixelTMitercontrast, src, makeParams()), once) << count;
    }
    EXPECT_NE(once, src);
}

TEST_F(IterToneMap, MaskingCurveMixesSourceAndResult)
{
    const Image src = hdrScene();
    MP_Params p = makeParams();
    const Image full = run(MP_calcPixelTMiterbrillance, src, p);

    // Compared with the source itself, not with floatStore: at weight 0 the mask mix must give
    // back the exact codes.
    setMask(p, 0.0f);
    EXPECT_EQ(run(MP_calcPixelTMiterbrillance, src, p), src);

    // A falling curve: the weight of each pixel from its source luminance.
    const float y[6] = {1.0f, 0.8f, 0.5f, 0.3f, 0.1f, 0.0f};
    for (int i = 0; i < 6; ++i)
        p.p[5][2 * i + 1] = y[i];
    std::vector<float> table(65536);
    MP_fillSplineTable(0, 65536, table.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, y[0], y[1], y[2], y[3], y[4],
                       y[5]);
    const Image masked = run(MP_calcPixelTMiterbrillance, src, p);
    // The weights become 14-bit integers, 4095, 8191 and 4095. Their sum of 16381 is below 16384,
    // so white gives index 65523 and the lookup stays inside the 65536 entries.
    const int wr = int(0.25f * 16383.0f), wg = int(0.5f * 16383.0f), wb = int(0.25f * 16383.0f);
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const int l = (src[i] * wr + src[i + 1] * wg + src[i + 2] * wb) >> 14;
        // The weight is in 1/16384 steps. At 8192, a result of 40000 over a source of 500 gives
        // 20250; the shift rounds down, and the match must be exact.
        const std::int64_t w = std::int64_t(table[l] * 16384.0f);
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(masked[i + c], (w * full[i + c] + (16384 - w) * src[i + c]) >> 14) << i;
    }
}

TEST_F(IterToneMap, LayerOpacityAndGeometryLimitTheResult)
{
    const Image src = hdrScene();
    MP_Params p = makeParams();
    const Image full = run(MP_calcPixelTMitercontrast, src, p);

    p.p[6][1] = 0.0f; // opacity 0: the source through the float blend
    EXPECT_EQ(run(MP_calcPixelTMitercontrast, src, p), floatStore(src));

    // One rectangle over the left quarter of the image: outside it the
    // source, where it covers fully the operator's result, in between a mix.
    p = makeParams();
    const float set[8] = {1.0f, 0.125f, 0.5f, 1.0f, 1.0f, 1.0f, 0.125f, 0.5f};
    std::copy(set, set + 8, p.p[7]);
    const Image limited = run(MP_calcPixelTMitercontrast, src, p);
    const Image stored = floatStore(src), fullStored = floatStore(full);
    // The geometry is prepared on a copy, so that the test can ask for the same coverage per pixel
    // that the operator should have used.
    MP_Params g = p;
    ASSERT_EQ(MP_prepareGeometrySets(kW, kH, 7, &g), 0);
    int covered = 0, outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float m = MP_getGeometryOpacity(x, y, kW, kH, 7, &g);
            const std::size_t i = (std::size_t(y) * kW + x) * 3;
            for (int c = 0; c < 3; ++c) {
                // Full and zero coverage must match exactly, both through the float store. Between
                // them one code of difference is allowed for rounding: at m = 0.5, codes 500 and
                // 4500 should give 2500, give or take 1.
                if (m <= 0.0f)
                    ASSERT_EQ(limited[i + c], stored[i + c]) << x << "," << y;
                else if (m >= 1.0f)
                    ASSERT_EQ(limited[i + c], fullStored[i + c]) << x << "," << y;
                else
                    ASSERT_LE(std::abs(int(limited[i + c]) - int(stored[i + c] + m * (fullStored[i + c] - stored[i + c]))), 1);
            }
            covered += m >= 1.0f;
            outside += m <= 0.0f;
        }
    // Without these two counts the loop could pass on a rectangle that covers nothing or
    // everything. More than 1536 of the 3072 pixels must lie outside.
    EXPECT_GT(covered, 0);
    EXPECT_GT(outside, kW * kH / 2);
}

TEST_F(IterToneMap, InPlaceAndThreadCountGiveTheSameImage)
{
    const Image src = hdrScene();
    MP_IterativeTMSettings cfg;
    cfg.softDetail = 0.4f;
    cfg.localContrast = 0.4f;
    cfg.gradation = 0.5f;
    cfg.contrast = 0.3f;
    cfg.balanceShadows = 0.3f;
    cfg.vibrance = 0.4f;
    MP_setIterativeTMSettingsOverride(&cfg);
    MP_Params p = makeParams();
    p.p[6][0] = 3.0f; // multiply, so that the blend pass runs
    p.p[6][1] = 70.0f;
    for (OpFn op : {MP_calcPixelTMitercontrast, MP_calcPixelTMiterbrillance}) {
        MP_resetSettings(4, 1920, 1080);
        const Image ref = run(op, src, p);
        Image inplace = src;
        MP_Params q = p;
        // Called directly, since run insists on an unchanged source and here the source is also
        // the destination.
        ASSERT_EQ(op(kW, kH, inplace.data(), inplace.data(), 6, 6, &q), 0);
        EXPECT_EQ(inplace, ref);
        // The reference was made with four threads. One, an odd number and more threads than that
        // must all give the same bits, so no pixel may depend on how the rows are shared out.
        for (int threads : {1, 3, 8}) {
            MP_resetSettings(threads, 1920, 1080);
            EXPECT_EQ(run(op, src, p), ref) << threads;
        }
    }
}

TEST_F(IterToneMap, FailingStepIsReturnedAndLeavesTheDestination)
{
    const Image src = hdrScene();
    MP_IterativeTMSettings cfg;
    cfg.smooth = 0.5f;
    MP_setIterativeTMSettingsOverride(&cfg);
    MP_setIterativeTMStepObserver(observe);

    // By default the real smoothing step runs in the chain.
    EXPECT_EQ(MP_getIterativeTMSmoothStep(), MP_calcIterativeTMSmoothStep);
    // A non-zero smooth setting is what brings the smoothing step into the chain; the log is
    // searched for it below.
    Image dst = run(MP_calcPixelTMitercontrast, src, makeParams());
    EXPECT_NE(dst, Image(src.size(), 12345));
    const std::vector<int> steps = stepsSeen();
    EXPECT_NE(std::find(steps.begin(), steps.end(), int(MP_ITERTM_SMOOTH_CONTRAST)), steps.end());

    // With the step taken out: refused before anything runs.
    g_seen.clear();
    MP_setIterativeTMSmoothStep(nullptr);
    dst = run(MP_calcPixelTMitercontrast, src, makeParams(), -2);
    EXPECT_EQ(dst, Image(src.size(), 12345));
    EXPECT_TRUE(g_seen.empty());

    // Now the step exists but fails in the first iteration. Its code must come back unchanged, and
    // the destination must still hold the fill value although the base step has already run.
    MP_setIterativeTMSmoothStep(fakeSmooth);
    g_smoothResult = -1;
    dst = run(MP_calcPixelTMiterbrillance, src, makeParams(), -1);
    EXPECT_EQ(dst, Image(src.size(), 12345));
    EXPECT_EQ(stepsSeen(), (std::vector<int>{1, 10})); // nothing after the failure

    // Arguments the driver checks itself.
    unsigned short px[6] = {};
    MP_Params p = makeParams();
    struct Case {
        int w, h;
        unsigned short *s, *d;
        MP_Params *params;
        int kind, rc;
    };
    // Each row breaks one argument: a null pointer gives -2, an empty or negative size -7. The
    // last row has good pointers and a good size and is refused for its kind alone.
    const Case cases[] = {{1, 1, nullptr, px, &p, 0, -2}, {1, 1, px, nullptr, &p, 0, -2},
                          {1, 1, px, px, nullptr, 0, -2}, {0, 1, px, px, &p, 0, -7},
                          {1, -1, px, px, &p, 0, -7},     {1, 1, px, px, &p, 3, -2}};
    for (const Case &c : cases)
        EXPECT_EQ(MP_calcIterativeTonemapping(c.w, c.h, c.s, c.d, 6, 6, c.params, 0, 1, c.kind), c.rc);
}

TEST_F(IterToneMap, DispatcherRowsAndProgressSlices)
{
    const Image src = hdrScene();
    const MP_Params p = makeParams();
    // Made before the recorder is installed, so its progress values do not mix with those of the
    // dispatched run.
    const Image direct = run(MP_calcPixelTMitercontrast, src, p);

    MP_setProgressCallback(recordProgress);
    Image in = src, dst(src.size(), 0);
    MP_Params q = p;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelTMitercontrast", kW, kH, in.data(), dst.data(), 6, 6, &q, 3, 0.0f,
                               1.0f),
              0);
    EXPECT_EQ(dst, direct);
    // Eight steps with a slice each; the soft-detail steps report the end of
    // theirs.
    ASSERT_FALSE(g_progress.empty());
    for (float v : g_progress)
        EXPECT_LE(v, 1.0f + 1e-6f);
    // A slice is 1/8 of the range and the soft-detail step is every second one, so its ends fall
    // at 2/8, 4/8, 6/8 and 8/8.
    for (float end : {0.25f, 0.5f, 0.75f, 1.0f})
        EXPECT_TRUE(std::any_of(g_progress.begin(), g_progress.end(),
                                [end](float v) { return std::fabs(v - end) < 1e-6f; }))
            << end;
    // Reads the progress context after the run: it must hold the step, offset and scale given to
    // the dispatcher, not the slice of the last inner step. The -1 starting values show up if
    // offset or scale is not filled in.
    int step = 0;
    float offset = -1.0f, scale = -1.0f;
    MP_getProgressContext(&step, &offset, &scale);
    EXPECT_EQ(step, 3);
    EXPECT_EQ(offset, 0.0f);
    EXPECT_EQ(scale, 1.0f);

    q = p;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelTMiterbrillance", kW, kH, in.data(), dst.data(), 6, 6, &q, -1, 0.0f,
                               1.0f),
              0);
    EXPECT_EQ(dst, run(MP_calcPixelTMiterbrillance, src, p));
}

TEST_F(IterToneMap, BrightWindowInDarkRoomKeepsDetailInBothRegions)
{
    const Image src = hdrScene();
    const double roomBefore = relativeLocalContrast(src, false);
    // Relative contrast times the mean level gives the window's texture in codes. The room is
    // judged by relative contrast instead, because its level is expected to rise a lot.
    const double windowBefore = relativeLocalContrast(src, true) * meanLum(src, true);
    // About 70 for this scene, so the check below asks for a ratio under about 35.
    const double rangeBefore = meanLum(src, true) / meanLum(src, false);
    for (OpFn op : {MP_calcPixelTMitercontrast, MP_calcPixelTMiterbrillance}) {
        const Image out = run(op, src, makeParams());
        // The tonal range is compressed: the room comes up against the window.
        EXPECT_LT(meanLum(out, true) / meanLum(out, false), 0.5 * rangeBefore);
        // The room's texture grows with its level; the window keeps a good
        // share of its texture in codes while it is held below white.
        EXPECT_GT(relativeLocalContrast(out, false), roomBefore);
        EXPECT_GT(relativeLocalContrast(out, true) * meanLum(out, true), 0.25 * windowBefore);
    }
}

} // namespace itertonemap_test
