/*
 * Runs the mask operators by kernel name on small pictures and checks the mask each leaves in the
 * engine's shared plane, which is their main result; the picture itself often stays as it was. A
 * fresh plane is 65535 everywhere, and successive operators combine into it, so tests that compare
 * separate masks free and allocate the planes between runs. Expected masks come from fixed values
 * or from the engine's own mask primitives applied in a set order. Blending with the earlier
 * picture shows what a mask means to later operators.
 */
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/masks/MP_grey16filters.h"
#include "engine/masks/MP_maskoperators.h"
#include "engine/masks/MP_maskprimitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace maskoperators_test {

using Image = std::vector<unsigned short>;
using Plane = std::vector<unsigned short>;

// Width and height differ, so swapped dimensions show up. The shared planes must be allocated with
// exactly this size for run to succeed.
constexpr int kW = 40;
constexpr int kH = 30;

// Each test begins with reset settings and newly allocated planes. A test that needs a second
// fresh mask has to free and allocate the planes itself.
class MaskOperators : public ::testing::Test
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
        ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
    }
    // Runs after a failed ASSERT too, which matters for the allocation hook and the pre-pass
    // flags: both are global and would affect the following tests.
    void TearDown() override
    {
        MP_UI_FreeSharedBuffers();
        MP_setAllocRefusal(nullptr);
        MP_UI_SetPrePassFlags(0);
    }
    // Returns a copy, so a mask can be kept for comparison after the planes are freed or another
    // operator has run. The planes must exist at kW x kH, since the pointer is read without a
    // check.
    static Plane shared()
    {
        const unsigned short *m = MP_UI_GetSharedMaskBuffer();
        return Plane(m, m + std::size_t(kW) * kH);
    }
};

// Standard rows at their defaults: strength, smoothing 0.10, add 0.5, no
// inversion, no show; full-size preview.
MP_Params standardParams(float strength = 0.5f)
{
    // Value initialisation zeroes every row not set here, so operators with more controls than
    // these five see 0 for the rest.
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = strength;
    p.p[1][0] = 0.10f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.0f;
    p.p[4][0] = 0.0f;
    return p;
}

// A diagonal grey ramp with a little colour.
Image rampImage()
{
    Image img(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The largest value is 39 x 1000 + 29 x 700 = 59300, so neither the remainder nor the
            // limit on green takes effect and the ramp rises without a jump.
            const int v = (x * 1000 + y * 700) % 65536;
            unsigned short *px = &img[(std::size_t(y) * kW + x) * 3];
            px[0] = (unsigned short)v;
            px[1] = (unsigned short)std::min(65535, v + 3000);
            px[2] = (unsigned short)(v / 2);
        }
    return img;
}

Image solidImage(unsigned short r, unsigned short g, unsigned short b)
{
    Image img(std::size_t(kW) * kH * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

int run(const char *kernel, Image &img, MP_Params p)
{
    // Source and destination are the same picture, so the operators are tested in place. The
    // parameters arrive by value, and the kernel gets a pointer to that copy.
    return MP_calcKernelCPU(kernel, kW, kH, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

TEST_F(MaskOperators, LuminanceAtItsDefaultsLeavesThePictureAndSetsTheStretchedSmoothedLuminance)
{
    Image img = rampImage();
    const Image before = img;
    ASSERT_EQ(run("MP_calcPixelMaskLuminance", img, standardParams()), 0);
    EXPECT_EQ(img, before);
    const Plane mask = shared();
    // Stretched: the darkest value is 0, the brightest 65532.
    EXPECT_EQ(*std::min_element(mask.begin(), mask.end()), 0);
    EXPECT_EQ(*std::max_element(mask.begin(), mask.end()), 65532);
    // Brighter areas weigh more: compare a dark and a bright corner region.
    EXPECT_LT(mask[std::size_t(1) * kW + 1], mask[std::size_t(12) * kW + 30]);

    // A later operator's result is kept where the mask is full, not where it is 0.
    Image earlier = solidImage(0, 0, 0), result = solidImage(60000, 60000, 60000);
    // The blend writes into its second picture. Where the mask is 0 the earlier black must come
    // back in place of 60000.
    MP_blendWithOriginalByMask(kW, kH, earlier.data(), result.data(), mask.data());
    const auto at = std::min_element(mask.begin(), mask.end()) - mask.begin();
    EXPECT_EQ(result[std::size_t(at) * 3], 0);
}

TEST_F(MaskOperators, ShowAtFullReplacesThePictureByTheGreyMask)
{
    Image img = rampImage();
    MP_Params p = standardParams();
    // Row 4 is the show control; at 1 nothing of the picture is left, and all three channels carry
    // the mask value.
    p.p[4][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelMaskLuminance", img, p), 0);
    const Plane mask = shared();
    for (std::size_t i = 0; i < mask.size(); ++i)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(img[i * 3 + c], mask[i]);
}

TEST_F(MaskOperators, GradationWithTheIdentityCurveIsTheLuminanceMask)
{
    Image img = rampImage();
    MP_Params lum = standardParams(0.5f);
    ASSERT_EQ(run("MP_calcPixelMaskLuminance", img, lum), 0);
    const Plane a = shared();
    // Without new planes the gradation mask would be combined with the luminance mask already
    // there, and the comparison would say little.
    MP_UI_FreeSharedBuffers();
    ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
    MP_Params grad{};
    grad.lumr = lum.lumr;
    grad.lumg = lum.lumg;
    grad.lumb = lum.lumb;
    grad.previewscalingfactor = 1.0f;
    // This operator orders its rows differently from the standard ones: smoothing sits in row 0
    // and add in row 1, so standardParams cannot be reused.
    grad.p[0][0] = 0.10f; // smoothing
    grad.p[1][0] = 0.5f;  // add (hidden)
    for (int k = 0; k < 6; ++k)
        grad.p[4][2 * k] = grad.p[4][2 * k + 1] = float(k) / 5.0f;
    ASSERT_EQ(run("MP_calcPixelMaskGradation", img, grad), 0);
    const Plane b = shared();
    for (std::size_t i = 0; i < a.size(); ++i)
        // The engine's six-point spline through the diagonal bends by up to
        // 1 % of full range near its ends; elsewhere the two agree closely.
        ASSERT_NEAR(int(a[i]), int(b[i]), 1300) << i;
}

TEST_F(MaskOperators, MinMaxWithBlackAtOrAboveWhiteMasksANarrowWindow)
{
    // Luminance rows: every row one grey; only the row whose luminance lies in
    // lo .. lo + 0.001 is marked.
    Image img(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (std::size_t x = 0; x < std::size_t(kW); ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * kW + x) * 3 + c] = (unsigned short)(y * 2000);
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    // The grey of 20000 has luminance 19997 (14-bit weights); the window
    // starts just below it and is 0.001 (66 codes) wide.
    const float lo = 19990.0f / 65535.0f / 0.999f;
    p.p[0][0] = lo;
    p.p[1][0] = 0.1f; // white point below the black point
    // Smoothing would spread row 10 into its neighbours, which are expected to be exactly 0.
    p.p[2][0] = 0.0f; // no smoothing
    p.p[3][0] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelMaskMinMax", img, p), 0);
    const Plane mask = shared();
    for (int y = 0; y < kH; ++y)
        EXPECT_EQ(mask[std::size_t(y) * kW + 5], y == 10 ? 65532 : 0) << y;
}

TEST_F(MaskOperators, TwoMaskOperatorsGiveTheStretchedMinimum)
{
    Image img = rampImage();
    MP_Params p = standardParams();
    p.p[1][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelMaskLuminance", img, p), 0);
    const Plane first = shared();
    // The second mask has to be measured alone, so the first must not be in the plane when it
    // runs.
    MP_UI_FreeSharedBuffers();
    ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
    ASSERT_EQ(run("MP_calcPixelMaskSaturation", img, p), 0);
    const Plane second = shared();
    MP_UI_FreeSharedBuffers();
    ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
    // No reallocation between these two runs: the second operator has to find the first one's mask
    // and combine with it.
    ASSERT_EQ(run("MP_calcPixelMaskLuminance", img, p), 0);
    ASSERT_EQ(run("MP_calcPixelMaskSaturation", img, p), 0);
    Plane expected = first;
    // The order counts: the two masks are combined first and the result is stretched after that.
    MP_combineMask(expected.data(), second.data(), kW, kH);
    MP_normalizeMask(expected.data(), kW, kH);
    EXPECT_EQ(shared(), expected);
}

TEST_F(MaskOperators, GradientWithBothPointsEqualIsASpot)
{
    Image img = rampImage();
    MP_Params p{};
    p.p[0][0] = 0.5f;
    // Row 3 holds the two points as x, y, x, y in fractions of the picture; here both fall on
    // pixel (20, 15).
    p.p[3][0] = p.p[3][2] = 0.5f;
    p.p[3][1] = p.p[3][3] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelMaskGradient", img, p), 0);
    const Plane mask = shared();
    const auto at = [&](int x, int y) { return int(mask[std::size_t(y) * kW + x]); };
    EXPECT_EQ(at(kW / 2, kH / 2), 65535);
    EXPECT_EQ(at(kW / 2 - 5, kH / 2), at(kW / 2 + 5, kH / 2));
    // The mask has to fall off from the point in both steps, from the centre to five columns away
    // and on to the corner.
    EXPECT_GT(at(kW / 2, kH / 2), at(kW / 2 + 5, kH / 2));
    EXPECT_GT(at(kW / 2 + 5, kH / 2), at(0, 0));
}

TEST_F(MaskOperators, GradientAtItsDefaultsIsAHorizontalBand)
{
    Image img = rampImage();
    MP_Params p{};
    p.p[0][0] = 0.5f;
    p.p[3][0] = 0.1f;
    p.p[3][1] = 0.5f;
    p.p[3][2] = 0.9f;
    p.p[3][3] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelMaskGradient", img, p), 0);
    const Plane mask = shared();
    // The points lie at 10 and 90 percent of the width, yet the middle row is full at both outer
    // columns, so the band continues past its points.
    EXPECT_EQ(mask[std::size_t(kH / 2) * kW], 65535);
    EXPECT_EQ(mask[std::size_t(kH / 2) * kW + kW - 1], 65535);
    EXPECT_NEAR(mask[3], 11000, 1500);
}

TEST_F(MaskOperators, VignetteAtFullRadiusKeepsAboutHalfInTheCorner)
{
    Image img = rampImage();
    MP_Params p{};
    p.p[0][0] = 1.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelMaskVignette", img, p), 0);
    const Plane mask = shared();
    // 33000 of 65535 is about 0.504; the tolerance leaves room for the exact shape of the falloff.
    EXPECT_NEAR(mask[0], 33000, 1500);
    EXPECT_EQ(mask[std::size_t(kH / 2) * kW + kW / 2], 65535);
}

TEST_F(MaskOperators, SkyWithTheHorizonAtTheTopMarksOnlyTheTopRow)
{
    Image img = solidImage(20000, 40000, 65000);
    MP_Params p{};
    p.p[0][0] = 1.0f;
    // The second value of row 4 is the height of the horizon as a fraction, 0 at the top and 1 at
    // the bottom.
    p.p[4][1] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelMaskSky", img, p), 0);
    const Plane mask = shared();
    EXPECT_GT(mask[kW / 2], 0);
    for (int y = 1; y < kH; ++y)
        ASSERT_EQ(mask[std::size_t(y) * kW + kW / 2], 0) << y;

    // With the horizon at the bottom nearly the whole picture can be marked.
    MP_UI_FreeSharedBuffers();
    ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
    p.p[4][1] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelMaskSky", img, p), 0);
    // Row 22 of 30 in the first column, an area that the horizon at the top had excluded.
    EXPECT_GT(shared()[std::size_t(kH * 3 / 4) * kW], 0);
}

TEST_F(MaskOperators, SkinOnAPictureWithoutSkinBlocksEveryLaterOperator)
{
    // A strong blue with no red at all, so no pixel counts as skin.
    Image img = solidImage(0, 10000, 65535);
    MP_Params p{};
    p.p[0][0] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelMaskSkin", img, p), 0);
    // An empty mask has to stay 0. If a uniform plane were stretched to full instead, later
    // operators would change the whole picture.
    EXPECT_EQ(shared(), Plane(std::size_t(kW) * kH, 0));
    // A later operator's result falls back to the picture before it.
    Image result = solidImage(65535, 65535, 65535);
    MP_blendWithOriginalByMask(kW, kH, img.data(), result.data(), MP_UI_GetSharedMaskBuffer());
    EXPECT_EQ(result, img);
    // Protecting skin on the same picture leaves the mask open.
    MP_UI_FreeSharedBuffers();
    // With new planes the open mask below can only come from this run and not from what the skin
    // mask left behind.
    ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
    ASSERT_EQ(run("MP_calcPixelMaskProtectSkin", img, p), 0);
    EXPECT_EQ(shared(), Plane(std::size_t(kW) * kH, 65535));
}

TEST_F(MaskOperators, GreyPixelsHaveASmallSaturationAndBlackNone)
{
    // Grey left half, black right half, no smoothing: the stretch sends black
    // to 0 and the grey's 0.001 / max to the top.
    Image img(std::size_t(kW) * kH * 3, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW / 2; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * kW + x) * 3 + c] = 30000;
    MP_Params p = standardParams();
    // Smoothing would blend the two halves at their border, and this test is about the bare
    // saturation values.
    p.p[1][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelMaskSaturation", img, p), 0);
    const Plane mask = shared();
    EXPECT_EQ(mask[0], 65532);
    EXPECT_EQ(mask[kW - 1], 0);
}

TEST_F(MaskOperators, NonDetailAtItsDefaultsIsTheInvertedDetailMask)
{
    Image img = rampImage();
    for (std::size_t i = 0; i < img.size() / 2; i += 7)
        img[i] = 65535 - img[i];
    MP_Params p = standardParams();
    p.p[1][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelMaskDetail", img, p), 0);
    Plane detail = shared();
    MP_UI_FreeSharedBuffers();
    ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
    ASSERT_EQ(run("MP_calcPixelMaskNonDetail", img, p), 0);
    Plane expected = detail;
    // Invert, stretch, then erode: the comparison is exact, so a change to the order or to any of
    // these steps in the operator shows up here.
    MP_invertMask(expected.data(), kW, kH, 1);
    MP_normalizeMask(expected.data(), kW, kH);
    MP_MT_CalcSPGrey16Erode(1, kW, kH, expected.data());
    EXPECT_EQ(shared(), expected);
}

TEST_F(MaskOperators, MaskRemoveFreesTheSharedPlanesAndTheNextMaskStartsFresh)
{
    Image img = rampImage();
    ASSERT_EQ(run("MP_calcPixelMaskLuminance", img, standardParams()), 0);
    ASSERT_EQ(MP_calcPixelMaskRemove(kW, kH, img.data(), img.data()), 0);
    // Removing the mask frees the planes, so a pointer fetched earlier must not be used after it,
    // and new planes are needed before the next mask operator.
    EXPECT_EQ(MP_UI_GetSharedMaskBuffer(), nullptr);
    ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
    EXPECT_EQ(shared(), Plane(std::size_t(kW) * kH, 65535));
}

// Every mask operator answers -2 without the shared planes (or with planes of
// another size) and -1 when its luminance plane cannot be had, writing
// nothing; bad slider values give defined masks.
TEST_F(MaskOperators, MissingPlanesFailedAllocationAndBadInput)
{
    const char *const kernels[] = {
        "MP_calcPixelMaskDetail",    "MP_calcPixelMaskNonDetail",  "MP_calcPixelMaskLuminance",
        "MP_calcPixelMaskSaturation", "MP_calcPixelMaskColor",     "MP_calcPixelMaskHighlights",
        "MP_calcPixelMaskMidtones",  "MP_calcPixelMaskShadows",    "MP_calcPixelMaskChannelR",
        "MP_calcPixelMaskChannelG",  "MP_calcPixelMaskChannelB",   "MP_calcPixelMaskMinMax",
        "MP_calcPixelMaskGradation", "MP_calcPixelMaskArtifacts",  "MP_calcPixelMaskGradient",
        "MP_calcPixelMaskVignette",  "MP_calcPixelMaskSkin",       "MP_calcPixelMaskProtectSkin",
        "MP_calcPixelMaskSky",       "MP_calcPixelMaskGrass"};
    // Runs parallel to the kernel names, so a new name needs its entry at the same index. True
    // marks the operators that allocate a luminance plane and can fail for lack of memory; the
    // last six, from gradient to grass, are not put through that check.
    const bool chained[] = {true, true, true, true, true, true, true, true, true, true,
                            true, true, true, true, false, false, false, false, false, false};
    Image img = rampImage();
    const Image before = img;
    for (std::size_t k = 0; k < std::size(kernels); ++k) {
        SCOPED_TRACE(kernels[k]);
        // Confirms the name first, as a misspelt kernel could otherwise be mistaken for one that
        // refuses missing planes.
        ASSERT_EQ(MP_isKernelBuilt(kernels[k]), 1);
        MP_UI_FreeSharedBuffers();
        EXPECT_EQ(run(kernels[k], img, standardParams()), -2);
        // Planes that exist but are one column too wide must be refused just like missing ones.
        ASSERT_EQ(MP_UI_AllocSharedBuffers(kW + 1, kH), 0);
        EXPECT_EQ(run(kernels[k], img, standardParams()), -2);
        MP_UI_FreeSharedBuffers();
        ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
        if (chained[k]) {
            // The hook refuses every request whatever its size. It is installed after the shared
            // planes were allocated, so what fails is the operator's own request, and it is
            // removed before anything else allocates through the engine.
            MP_setAllocRefusal([](std::int64_t) { return true; });
            EXPECT_EQ(run(kernels[k], img, standardParams()), -1);
            MP_setAllocRefusal(nullptr);
            // A failed operator must leave the fresh mask fully open, not half written.
            EXPECT_EQ(shared(), Plane(std::size_t(kW) * kH, 65535));
        }
        EXPECT_EQ(img, before);

        // NaN and out-of-range controls, the pre-pass on, 1 x 1 and 1 x N images.
        MP_Params bad{};
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 12; ++c)
                bad.p[r][c] = (r + c) % 3 == 0 ? std::nanf("") : ((r + c) % 3 == 1 ? -7.0f : 9.0f);
        bad.previewscalingfactor = std::nanf("");
        MP_UI_SetPrePassFlags(0x1010);
        EXPECT_EQ(run(kernels[k], img, bad), 0);
        MP_UI_SetPrePassFlags(0);
        for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
            // The planes have to match the picture, so each size gets its own pair of free and
            // allocate calls.
            MP_UI_FreeSharedBuffers();
            ASSERT_EQ(MP_UI_AllocSharedBuffers(w, h), 0);
            Image small(std::size_t(w) * h * 3, 20000);
            MP_Params q = standardParams();
            // Calls the kernel directly because run is tied to kW x kH.
            EXPECT_EQ(MP_calcKernelCPU(kernels[k], w, h, small.data(), small.data(), 6, 6, &q, -1, 0.0f, 1.0f), 0);
        }
        MP_UI_FreeSharedBuffers();
        ASSERT_EQ(MP_UI_AllocSharedBuffers(kW, kH), 0);
        // The run with bad controls may have changed the picture, and the next kernel compares
        // against the original.
        img = before;
    }
}

} // namespace maskoperators_test
