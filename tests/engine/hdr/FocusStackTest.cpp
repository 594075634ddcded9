// Focus-stacking operators: sharp halves, flat images, thresholds.
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/hdr/MP_focusstack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {
namespace focusstacktest {

using Image = std::vector<unsigned short>;

// p0 sets the window radius as int(p0 * 50), so 0.04 gives 2 and 0.1 gives 5. p2 and p3 enter the
// weight as gain and threshold, as the expected value in LinOnABrightPixelAmongBlackNeighbours
// spells out.
std::unique_ptr<MP_Params> focusParams(float p0, float p2, float p3)
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = p0;
    p->p[2][0] = p2;
    p->p[3][0] = p3;
    MP_calcKernelWidths(int(p0 * 50.0f), p.get());
    return p;
}

// Fine texture in one half, the same texture smoothed to a flat grey in
// the other: the image is "in focus" only in the textured half.
Image halfSharp(int w, int h, bool leftSharp)
{
    // The fixed seed, and a draw for every pixel even in the flat half, give both leftSharp
    // variants the same texture at the same pixel. Drawing only where the image is sharp would
    // break that pairing.
    std::mt19937 rng(7);
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int noise = int(rng() % 30000);
            const bool sharp = (x < w / 2) == leftSharp;
            // Sharp values run from 18000 to 47999 and average about 33000, the flat level. Both
            // halves are thus equally bright on average, and a difference in weight has to come
            // from detail.
            const int v = sharp ? 18000 + noise : 33000;
            for (int ch = 0; ch < 3; ++ch)
                img[(std::size_t(y) * w + x) * 3 + ch] = (unsigned short)v;
        }
    return img;
}

// src is taken by value, so the operator works on a private copy and the caller's image can be
// reused for the next run.
Image run(MP_OperatorFunc op, int w, int h, Image src, MP_Params *p)
{
    Image dst(std::size_t(w) * h, 0);
    // The check is EXPECT because ASSERT returns without a value and cannot be used in a function
    // that returns an image.
    EXPECT_EQ(op(w, h, src.data(), dst.data(), 6, 2, p), 0);
    return dst;
}

// Averages over all rows of the columns x0 to x1 - 1. x1 must be greater than x0, or the divisor
// is zero.
double meanOver(const Image &m, int w, int h, int x0, int x1)
{
    double s = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x)
            s += m[std::size_t(y) * w + x];
    return s / (double(h) * (x1 - x0));
}

struct NamedOp {
    const char *name;
    MP_OperatorFunc op;
};
// The tests that loop over this table hold every entry to the same rules, so a new operator added
// here must give exactly 1 on a flat image and match across thread counts.
const NamedOp kOps[] = {
    {"lin", MP_calcPixelHDRfocusstacklin},
    {"lum", MP_calcPixelHDRfocusstacklum},
    {"mce", MP_calcPixelHDRfocusstackmce},
    {"mse", MP_calcPixelHDRfocusstackmse},
    {"var", MP_calcPixelHDRfocusstackvar},
    {"rgb", MP_calcPixelHDRfocusstackrgb},
    {"pyramid mce", MP_calcPixelHDRfocusstackpyramidmce},
    {"pyramid mse", MP_calcPixelHDRfocusstackpyramidmse},
    {"pyramid var", MP_calcPixelHDRfocusstackpyramidvar},
    {"pyramid rgb", MP_calcPixelHDRfocusstackpyramidrgb},
};

class FocusStack : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        // Tests change global settings such as the thread count, so each one starts again from
        // four threads.
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

TEST_F(FocusStack, PicksTheSharpSourceInEachHalf)
{
    const int w = 64, h = 32;
    const Image a = halfSharp(w, h, true);
    const Image b = halfSharp(w, h, false);
    for (const NamedOp &o : kOps) {
        auto p = focusParams(0.06f, 0.7f, 0.0f);
        const Image ma = run(o.op, w, h, a, p.get());
        const Image mb = run(o.op, w, h, b, p.get());
        // Away from the seam, each pixel's larger weight belongs to the
        // image that is sharp there.
        int wrongLeft = 0, wrongRight = 0;
        // With w = 64 the seam is at 32, and the loops check columns 0 to 19 and 44 to 63. The
        // margin of 12 is four times the radius of 3. Ties count as wrong, so the sharp image must
        // win strictly.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w / 2 - 12; ++x)
                wrongLeft += ma[y * w + x] <= mb[y * w + x];
            for (int x = w / 2 + 12; x < w; ++x)
                wrongRight += mb[y * w + x] <= ma[y * w + x];
        }
        EXPECT_EQ(wrongLeft, 0) << o.name;
        EXPECT_EQ(wrongRight, 0) << o.name;
        EXPECT_GT(meanOver(ma, w, h, 0, w / 2), meanOver(ma, w, h, w / 2, w)) << o.name;
    }
}

TEST_F(FocusStack, FlatImageGivesLeastWeightEverywhere)
{
    Image flat(20 * 12 * 3, 40000);
    for (const NamedOp &o : kOps) {
        auto p = focusParams(0.04f, 1.0f, 0.0f);
        for (unsigned short v : run(o.op, 20, 12, flat, p.get()))
            ASSERT_EQ(v, 1) << o.name;
    }
}

TEST_F(FocusStack, LinOnABrightPixelAmongBlackNeighbours)
{
    // m window pixels, one of luminance L: int(clamp((m - 1) L / (65535 m) W - t) x 65534 + 1).
    const int w = 9, h = 9;
    // The window of radius 2 around (4, 4) spans 2 to 6 in both directions and stays inside the 9
    // x 9 image, so no border handling enters the expected value.
    Image img(std::size_t(w) * h * 3, 0);
    for (int ch = 0; ch < 3; ++ch)
        img[(4 * w + 4) * 3 + ch] = 40000;
    const float p2 = 0.6f, p3 = 0.5f;
    auto p = focusParams(0.04f, p2, p3); // r = 2
    const Image dst = run(MP_calcPixelHDRfocusstacklin, w, h, img, p.get());
    // Counts the window pixels row by row. lx holds the half width of each row, with the centre
    // row at index 500.
    int m = 0;
    for (int ky = -2; ky <= 2; ++ky)
        m += 2 * p->lx[500 + ky] + 1;
    // Repeats the luminance in 14-bit fixed point with truncated factors 3481, 11721 and 1181.
    // They sum to 16383, not 16384, so a grey of 40000 comes out as 39997.
    const int L = (40000 * int(0.2125f * 16384) + 40000 * int(0.7154f * 16384) + 40000 * int(0.0721f * 16384)) >> 14;
    const float W = std::pow(2.0f * p2, 3.0f);
    const float v = std::clamp(float(std::int64_t(m - 1) * L) / (65535.0f * float(m)) * W - p3 * 0.13f, 0.0f, 1.0f);
    EXPECT_NEAR(dst[4 * w + 4], int(v * 65534.0f + 1.0f), 1);
}

TEST_F(FocusStack, ThresholdLowersEveryWeight)
{
    const int w = 48, h = 16;
    const Image img = halfSharp(w, h, true);
    for (const NamedOp &o : kOps) {
        auto p0 = focusParams(0.04f, 0.5f, 0.0f);
        auto p1 = focusParams(0.04f, 0.5f, 0.6f);
        const Image a = run(o.op, w, h, img, p0.get());
        const Image b = run(o.op, w, h, img, p1.get());
        // Equality is allowed per pixel, since weights already at the floor cannot drop further.
        // The mean over the textured half must still fall strictly.
        for (std::size_t i = 0; i < a.size(); ++i)
            ASSERT_LE(b[i], a[i]) << o.name;
        EXPECT_LT(meanOver(b, w, h, 0, w / 2), meanOver(a, w, h, 0, w / 2)) << o.name;
    }
}

TEST_F(FocusStack, RunLengthFollowsRadiusAndKernelExponent)
{
    const Image img = halfSharp(16, 8, true);
    struct {
        float p0, exponent;
        int want;
    } const cases[] = {{0.02f, 4.0f, 4}, {1.0f, 2.0f, 8}, {1.0f, 0.0f, 65536}};
    for (const auto &c : cases) {
        // The exponent is varied through the global setter because focusParams writes 2.0 into
        // every record. The run must come before the length is read.
        MP_UI_SetKernelExponent(c.exponent);
        auto p = focusParams(c.p0, 0.5f, 0.0f);
        run(MP_calcPixelHDRfocusstackvar, 16, 8, img, p.get());
        EXPECT_EQ(MP_getFocusStackRunLength(), c.want) << c.p0 << " " << c.exponent;
    }
}

TEST_F(FocusStack, ResultsDoNotDependOnTheThreadCount)
{
    const int w = 37, h = 140;
    const Image img = halfSharp(w, h, false);
    for (const NamedOp &o : kOps) {
        auto p = focusParams(0.1f, 0.6f, 0.1f);
        MP_resetSettings(1, 1920, 1080);
        // Both runs share one parameter record, so only the thread count differs. The comparison
        // is exact, so how the rows are divided may not change even the last bit.
        const Image one = run(o.op, w, h, img, p.get());
        MP_resetSettings(6, 1920, 1080);
        const Image six = run(o.op, w, h, img, p.get());
        EXPECT_EQ(one, six) << o.name;
    }
}

TEST_F(FocusStack, TinyImagesAndBadArguments)
{
    Image img(3 * 2 * 3, 5000), dst(6, 0);
    // Element 4 is the second channel of pixel (1, 0), which gives the otherwise flat image one
    // coloured spot.
    img[4] = 60000;
    auto p = focusParams(0.02f, 0.8f, 0.0f);
    // Quarter levels of a 3 x 2 image hold one pixel.
    for (const NamedOp &o : kOps) {
        EXPECT_EQ(o.op(3, 2, img.data(), dst.data(), 6, 2, p.get()), 0) << o.name;
        for (unsigned short v : dst)
            EXPECT_GE(v, 1) << o.name;
    }
    EXPECT_EQ(MP_calcFocusStackMeasure(4, 3, 2, img.data(), dst.data(), p.get()), -2);
    EXPECT_EQ(MP_calcFocusStackPyramid(0, 3, 2, img.data(), nullptr, p.get()), -2);
    EXPECT_EQ(MP_calcPixelHDRfocusstacklin(0, 2, img.data(), dst.data(), 6, 2, p.get()), -7);
    // The lookup goes by string, so the compiler will not notice if the function is renamed and
    // this name is not.
    EXPECT_EQ(MP_isKernelBuilt("MP_calcPixelHDRfocusstackpyramidrgb"), 1);
}

} // namespace focusstacktest
} // namespace
