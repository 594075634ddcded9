// Hue, position, relief, lens and blur operators: what each computes at the
// points where its result is known exactly.
#include "tests/engine/curves/LensTestSupport.h"

#include "engine/top/MP_kernelrunner.h"
#include "engine/shared/MP_sampling.h"
#include "engine/curves/MP_dirblur.h"
#include "engine/curves/MP_radialblur.h"
#include "engine/settings/MP_limits.h"

#include <algorithm>

namespace lens_test {

// Walks operators() with the default settings and asks three things of each result: a return code
// of 0, an output that was written, and a picture that differs from the source. Defaults that
// leave the gradient unchanged fail here, so a new operator needs defaults with a visible effect.
TEST_F(LensTest, EveryOperatorRunsByItsNameWithItsDefaults)
{
    const int w = 48, h = 48;
    const Image src = gradient(w, h);
    for (const OperatorCase &c : operators()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MP_isKernelBuilt(c.name), 1);
        auto p = defaultsOf(c);
        Image dst;
        ASSERT_EQ(runNamed(c.name, w, h, src, dst, p.get()), 0);
        EXPECT_NE(dst, Image(src.size(), 4321)); // written
        EXPECT_NE(dst, src) << c.name;           // and changed by the default settings
    }
}

// Runs three operators twice, once through executeKernel and once through runNamed, and demands
// equal bits. This holds the runner to the same processor code and the same parameters as the
// direct call.
TEST_F(LensTest, KernelRunnerReachesTheProcessorOperators)
{
    // The exact comparison below needs the processor path; a device run would agree only within a
    // few codes.
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const int w = 16, h = 12;
    const Image src = gradient(w, h);
    for (const char *name : {"MP_calcPixelFocus", "MP_calcPixelRadialBlur", "MP_calcPixelTiltGamma"}) {
        SCOPED_TRACE(name);
        const OperatorCase *c = nullptr;
        for (const OperatorCase &o : operators())
            if (std::string(o.name) == name)
                c = &o;
        // The pointer is dereferenced next, so a name absent from operators() has to end the test
        // here.
        ASSERT_NE(c, nullptr);
        // Two separate blocks, so nothing one run writes into its parameters can reach the other.
        auto viaRunner = defaultsOf(*c);
        auto direct = defaultsOf(*c);
        Image in = src, out(src.size(), 0), expected;
        ASSERT_EQ(executeKernel(nullptr, name, w, h, in.data(), out.data(), 6, 6, viaRunner.get(), -1, 0.0f, 1.0f,
                                false, false),
                  0);
        // The direct call bypasses the runner, so its block takes the multiplier from the UI state
        // by hand. Without it the two runs could work with different kernel sizes and the bits
        // would part.
        direct->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
        ASSERT_EQ(runNamed(name, w, h, src, expected, direct.get()), 0);
        EXPECT_EQ(out, expected);
    }
}

// Rows 0 to 5 are the six sector sliders with 0.5 as neutral, and row 6 is the layer row with the
// opacity in slot 1. Only the red slider moves, first to 0 and then to 1, on a red of half
// brightness.
TEST_F(LensTest, HueExposeAtTheBottomTurnsMediumRedBlackAndAtTheTopNearlyDoublesIt)
{
    // An opacity just below 100 is enough to leave the plain worker, so both workers face the same
    // expectations.
    for (float opacity : {100.0f, 99.0f}) { // plain and masked workers
        SCOPED_TRACE(opacity);
        auto p = block();
        for (int k = 0; k < 6; ++k)
            p->p[k][0] = 0.5f;
        // At 99 % the black result takes back 0.01 * 32768 = 327.68, which is cut to 327.
        p->p[6][1] = opacity;
        p->p[0][0] = 0.0f;
        Image dst;
        ASSERT_EQ(runNamed("MP_calcPixelHueExpose", 4, 2, flat(4, 2, 32768, 0, 0), dst, p.get()), 0);
        // The masked worker mixes 1 % of the source back in.
        EXPECT_EQ(dst[0], opacity < 100.0f ? 327 : 0);
        // Every pixel must repeat the first one's red, and green and blue must stay 0.
        for (std::size_t i = 1; i < dst.size(); ++i)
            EXPECT_EQ(dst[i], i % 3 == 0 ? dst[0] : 0);
        p->p[0][0] = 1.0f;
        ASSERT_EQ(runNamed("MP_calcPixelHueExpose", 4, 2, flat(4, 2, 32768, 0, 0), dst, p.get()), 0);
        // L is the luminance of the red pixel, about 0.1495. The small term 0.001 keeps the gain
        // just below 2: 2 * 0.1495 / 0.1505 = 1.987, so red ends near 65100.
        const float L = 0.299f * (32768.0f / 65535.0f);
        // The tolerance also covers the masked worker: 1 % of the source pulls 65100 down by about
        // 323 codes, which is within 400.
        EXPECT_NEAR(dst[0], 32768.0f * 2.0f * L / (L + 0.001f), 400.0f);
        EXPECT_EQ(dst[1], 0);
        EXPECT_EQ(dst[2], 0);
    }
}

// Uses pure colours because their rotated values are exact: red turned by 120 degrees is green,
// with no rounding to allow for.
TEST_F(LensTest, HueShiftTurnsPureRedGreenAndKeepsBlackBlack)
{
    auto p = block();
    for (int k = 0; k < 6; ++k)
        p->p[k][0] = 0.5f;
    // The slider's middle is no shift, so 300/360 lies (0.8333 - 0.5) * 360 = 120 degrees above
    // it.
    p->p[0][0] = 300.0f / 360.0f; // red angle +120 degrees
    p->p[6][1] = 100.0f;
    // Two pixels: the first stays pure red, the second becomes black, which has no hue and must
    // come through the conversion as 0.
    Image src = flat(2, 1, 65535, 0, 0);
    src[3] = src[4] = src[5] = 0;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelHueShift", 2, 1, src, dst, p.get()), 0);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[1], 65535);
    EXPECT_EQ(dst[2], 0);
    EXPECT_EQ(dst[3], 0);
    EXPECT_EQ(dst[4], 0);
    EXPECT_EQ(dst[5], 0);
}

// Recomputes each pixel's distance from the centre in the test and compares the light with it. On
// a black picture any light comes from the operator alone: full white from distance 1 outwards,
// nothing inside 0.5.
TEST_F(LensTest, CenterLightWithBrightestBordersWhitensEverythingFromDistanceOne)
{
    const int w = 128, h = 32;
    auto p = block();
    p->p[0][0] = 0.6f;
    p->p[1][0] = 1.0f; // "Ränder" at its maximum
    p->p[2][0] = 0.0f; // circle in units of the shorter side
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelCenterLight", w, h, flat(w, h, 0, 0, 0), dst, p.get()), 0);
    int white = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The factor 4 is w / h = 128 / 32, so both axes count in units of the shorter side
            // and distance 1 is 32 pixels. At x = 0 this gives dx = -2.
            const float dx = (float(x) * (1.0f / float(w)) - 0.5f) * 4.0f;
            const float dy = (float(y) * (1.0f / float(h)) - 0.5f) * 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const unsigned short *o = at(dst, w, x, y);
            // The margin leaves out pixels such as (32, 16), whose distance is exactly 1 and could
            // round to either side. Between 0.5 and 1 nothing is asserted.
            if (d >= 1.0001f) {
                EXPECT_EQ(o[0], 65535) << x << "," << y;
                ++white;
            } else if (d < 0.5f) {
                EXPECT_EQ(o[0], 0) << x << "," << y; // middle exponent above 0 keeps black
            }
        }
    // Proves that the white branch was really taken; a wrong distance formula could otherwise pass
    // without one comparison.
    EXPECT_GT(white, 1000);
}

// The gain at the corners is a division by a table value that has become 0. An infinite gain times
// a zero channel would be NaN, so the green of 0 in the source checks that such a channel still
// ends as 0.
TEST_F(LensTest, VignetteBrighteningWithInfiniteGainSaturatesAndKeepsZeroChannelsZero)
{
    const int w = 64, h = 64;
    auto p = block();
    p->p[0][0] = 1.0f; // brighten, I = 1.95
    p->p[1][0] = 1.0f; // steepest falloff: the corners' table value underflows to 0
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 1.0f;
    // The masked worker is held to the same result as the plain one.
    for (float opacity : {100.0f, 99.0f}) {
        p->p[5][1] = opacity;
        Image src = flat(w, h, 20000, 0, 3000);
        Image dst;
        ASSERT_EQ(runNamed("MP_calcPixelVignette", w, h, src, dst, p.get()), 0);
        const unsigned short *corner = at(dst, w, 0, 0);
        // The bound leaves room for the masked run: 0.99 * 65535 + 0.01 * 20000 is about 65079,
        // and blue reaches about 64909.
        EXPECT_GE(corner[0], 64000);
        EXPECT_EQ(corner[1], 0);
        EXPECT_GE(corner[2], 64000);
        // The centre is untouched by any intensity.
        const unsigned short *centre = at(dst, w, 32, 32);
        EXPECT_NEAR(centre[0], 20000, 1);
        EXPECT_NEAR(centre[2], 3000, 1);
    }
}

// Checks the two ends of the focus: the pixel at the centre must keep its exact codes, and the
// corner block must lose much of its noise.
TEST_F(LensTest, FocusReturnsTheFocusCentreUnchangedAndBlursAwayFromIt)
{
    const int w = 32, h = 32;
    const Image src = noise(w, h, 5);
    auto p = block();
    p->p[0][0] = 0.02f; // radius 10
    p->p[1][0] = 0.0f;  // small focus: everything but the centre blurs
    p->p[2][0] = 0.5f;
    // A centre of 0.5 on 32 pixels is pixel 16, the one compared below.
    p->p[2][1] = 0.5f;
    p->p[3][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelFocus", w, h, src, dst, p.get()), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(at(dst, w, 16, 16)[c], at(src, w, 16, 16)[c]);
    // Far from the centre the noise is smoothed towards its mean.
    double spreadIn = 0, spreadOut = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // The distance from mid-scale, summed over the top left 8 x 8 block in green, measures
            // how much noise is left. An average over many independent samples draws it towards 0.
            spreadIn += std::fabs(double(at(src, w, x, y)[1]) - 32768.0);
            spreadOut += std::fabs(double(at(dst, w, x, y)[1]) - 32768.0);
        }
    EXPECT_LT(spreadOut, spreadIn * 0.6);
    // A flat image stays flat within one step.
    ASSERT_EQ(runNamed("MP_calcPixelFocus", w, h, flat(w, h, 30000, 20000, 10000), dst, p.get()), 0);
    // One code of slack is for the rounding of the window means; only red is compared.
    for (std::size_t i = 0; i < dst.size(); i += 3)
        ASSERT_NEAR(dst[i], 30000, 1);
}

// With the colour slider at 0 the three channels must meet in one grey everywhere, blurred or not,
// which can be tested without knowing the blur.
TEST_F(LensTest, TiltShiftWithoutColourMakesEveryPixelGreyAtItsChannelMean)
{
    const int w = 48, h = 32;
    const Image src = gradient(w, h);
    auto p = block();
    p->p[0][0] = 0.01f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.0f; // "Farbe" 0
    // A level line at half height puts pixel row h / 2 = 16 exactly on it, where the blur radius
    // is 0.
    line(*p, 3, 0.0f, 0.5f, 1.0f, 0.5f);
    p->p[4][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelTiltShift", w, h, src, dst, p.get()), 0);
    for (std::size_t i = 0; i < dst.size(); i += 3) {
        ASSERT_NEAR(dst[i], dst[i + 1], 1) << i;
        ASSERT_NEAR(dst[i], dst[i + 2], 1) << i;
    }
    // On the line nothing is blurred: the grey is the pixel's own mean.
    for (int x = 0; x < w; ++x) {
        const unsigned short *s = at(src, w, x, h / 2);
        const float mean = (float(s[0]) + float(s[1]) + float(s[2])) / 3.0f;
        EXPECT_NEAR(at(dst, w, x, h / 2)[0], mean, 2.0f) << x;
    }
}

// The opacity chooses the path: 100 takes the integer one, anything lower the masked float one.
// Both must keep 0 at 0 for exponents below, at and above the middle setting, and must stay within
// 8 codes of each other on noise.
TEST_F(LensTest, TiltGammaKeepsBlackBlackOnBothPathsAndThePathsAgree)
{
    const int w = 32, h = 32;
    for (float brightness : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(brightness);
        auto p = block();
        p->p[0][0] = brightness;
        p->p[1][0] = 0.5f;
        line(*p, 2, 0.1f, 1.0f, 0.9f, 1.0f);
        Image plain, masked;
        p->p[3][1] = 100.0f;
        ASSERT_EQ(runNamed("MP_calcPixelTiltGamma", w, h, flat(w, h, 0, 0, 0), plain, p.get()), 0);
        for (unsigned short v : plain)
            ASSERT_EQ(v, 0);
        // Low enough to switch paths, yet the blend itself moves a value by at most 0.00001 *
        // 65535, less than one code, so a larger difference comes from the arithmetic.
        p->p[3][1] = 99.999f;
        ASSERT_EQ(runNamed("MP_calcPixelTiltGamma", w, h, flat(w, h, 0, 0, 0), masked, p.get()), 0);
        for (unsigned short v : masked)
            ASSERT_EQ(v, 0);
        // On a noise image the integer and the float path agree closely.
        const Image src = noise(w, h, 11, 1, 65535);
        p->p[3][1] = 100.0f;
        ASSERT_EQ(runNamed("MP_calcPixelTiltGamma", w, h, src, plain, p.get()), 0);
        p->p[3][1] = 99.999f;
        ASSERT_EQ(runNamed("MP_calcPixelTiltGamma", w, h, src, masked, p.get()), 0);
        for (std::size_t i = 0; i < plain.size(); ++i)
            ASSERT_NEAR(plain[i], masked[i], 8) << i;
    }
    // At full brightness a value of 1 is lifted to (1/65535)^0.1 where K = 1.
    auto p = block();
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.5f;
    line(*p, 2, 0.1f, 1.0f, 0.9f, 1.0f);
    p->p[3][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelTiltGamma", w, h, flat(w, h, 1, 1, 1), dst, p.get()), 0);
    // 65535 * (1/65535)^0.1 = 65535 * 0.32988, about 21618. The smallest value above black shows
    // the steepest part of the gamma curve, where an error in the exponent is largest.
    EXPECT_NEAR(dst[0], 21618, 2);
}

// A flat picture has no slope, so the whole effect shrinks to one factor that the test can compute
// itself.
TEST_F(LensTest, LightTunerFromStraightAheadMultipliesFlatAreasByOnePointFive)
{
    const int w = 24, h = 16;
    auto p = block();
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.5f; // e = 1.001
    p->p[2][0] = 0.5f;
    p->p[2][1] = 0.5f;
    p->p[3][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelLightTuner", w, h, flat(w, h, 30000, 20000, 0), dst, p.get()), 0);
    const float e = 0.5f * 2.0f + 0.001f;
    // The base 65535 * 1.5259022e-05 is very nearly 1, so the power hardly matters and the factor
    // is 1.001 * 0.5 + 1 = 1.5005.
    const float factor = powf(65535.0f * 1.5259022e-05f, e) * (e * 0.5f + 1.0f);
    EXPECT_NEAR(factor, 1.5005f, 1e-4f);
    for (std::size_t i = 0; i < dst.size(); i += 3) {
        // Compared exactly, so the test repeats the float product and the cut to an integer: 30000
        // gives about 45015 and 20000 about 30010. Rounding instead of cutting in the operator
        // would fail here.
        ASSERT_EQ(dst[i], (unsigned short)(factor * 30000.0f)) << i;
        ASSERT_EQ(dst[i + 1], (unsigned short)(factor * 20000.0f)) << i;
        ASSERT_EQ(dst[i + 2], 0);
    }
}

// The sum added to a flat grey follows the colour in row 1: blue is set to 0.6 against 0.9 for red
// and green, and 0.0579 * 0.6 / 0.9 gives about 0.0386. On black the same settings must add
// nothing.
TEST_F(LensTest, ReflectorAddsItsColourOnFlatGreyAndNeverTouchesBlack)
{
    const int w = 16, h = 16;
    auto p = block();
    p->previewscalingfactor = 0.1f; // K = 2
    p->p[0][0] = 0.25f;
    p->p[0][1] = 0.25f;
    // Slots 2 to 4 hold the reflector's red, green and blue.
    p->p[1][2] = 0.9f;
    p->p[1][3] = 0.9f;
    p->p[1][4] = 0.6f;
    p->p[2][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelAddReflector", w, h, flat(w, h, 32768, 32768, 32768), dst, p.get()), 0);
    // Flat grey of luminance 0.5: + 0.0579 in red and green, + 0.0385 in blue.
    EXPECT_NEAR(dst[0] / 65535.0, 0.5 + 0.0579, 0.002);
    EXPECT_NEAR(dst[1] / 65535.0, 0.5 + 0.0579, 0.002);
    EXPECT_NEAR(dst[2] / 65535.0, 0.5 + 0.0385, 0.002);
    ASSERT_EQ(runNamed("MP_calcPixelAddReflector", w, h, flat(w, h, 0, 0, 0), dst, p.get()), 0);
    for (unsigned short v : dst)
        ASSERT_EQ(v, 0);
}

// Without toning the relief only multiplies, so on a flat picture each channel divided by its
// source gives the light factor directly.
TEST_F(LensTest, SoftReliefWithoutToningShadesFlatAreasByTheLightCurve)
{
    const int w = 32, h = 32;
    auto p = block();
    p->p[0][0] = 0.1f;  // K = 5
    p->p[1][0] = 0.75f; // e = 1.126
    p->p[2][0] = 0.35f;
    p->p[3][0] = 0.0f; // no toning
    p->p[4][0] = 0.4f;
    p->p[4][1] = 0.4f;
    p->p[6][1] = 100.0f;
    Image dst;
    // The expected 0.8745 turns 40000 into about 34980; the tolerance of 0.002 is 80 codes. The
    // border of 7 pixels that the loops skip is wider than K = 5.
    ASSERT_EQ(runNamed("MP_calcPixelSoftRelief", w, h, flat(w, h, 40000, 40000, 40000), dst, p.get()), 0);
    // Away from the borders, where the window is whole, a flat image has no
    // slope and the factor is P(0.5971). (At the borders the one-sided window
    // sees the small offset between the 15-bit plane and the pixel's own
    // luminance.)
    for (int y = 7; y < h - 7; ++y)
        for (int x = 7; x < w - 7; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(at(dst, w, x, y)[c] / 40000.0, 0.8745, 0.002) << x << "," << y;
}

// Turns positions into values: the source is a ramp of 600 codes per column, so a result divided
// by 600 is the x from which the pixel was sampled. The ramp ends at 100 * 600 = 60000 and so fits
// in 16 bits.
TEST_F(LensTest, ChromaticZoomWithFullRedDiffractionZoomsByOnePointZeroOneFive)
{
    const int w = 101, h = 61;
    Image src(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(x * 600);
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 1.0f; // "Beugung Rot" +1000
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.5f;
    p->p[5][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelChromaticZoom", w, h, src, dst, p.get()), 0);
    // The centre is half the size, 101 / 2 and 61 / 2, and D is the picture's diagonal, so r is
    // 0.5 at a corner.
    const float cx = 50.5f, cy = 30.5f, D = std::sqrt(float(w * w + h * h));
    for (int x : {0, 10, 40, 70, 100}) {
        const int y = 20;
        const float dx = float(x) - cx, dy = float(y) - cy;
        const float r = std::sqrt(dx * dx + dy * dy) / D;
        const float green = (dx / 1.015f + cx) * 600.0f;
        // Red gets an extra stretch that grows with r. At x = 0, y = 20 green samples 0.746 and
        // gives 448, while red has r = 0.437, samples 0.203 and gives 122. At a corner 1.0125 /
        // 1.015 is still below 1, so red stays inside the picture.
        const float red = ((1.0f + r * 0.025f) * dx / 1.015f + cx) * 600.0f;
        EXPECT_NEAR(at(dst, w, x, y)[1], green, 2.0f) << x;
        EXPECT_NEAR(at(dst, w, x, y)[2], green, 2.0f) << x;
        EXPECT_NEAR(at(dst, w, x, y)[0], red, 2.0f) << x;
    }
    // All sliders in the middle: the image is unchanged.
    p->p[2][0] = 0.5f;
    // With red back in the middle the 1.015 zoom must vanish too, otherwise the bits could not
    // match the source.
    ASSERT_EQ(runNamed("MP_calcPixelChromaticZoom", w, h, src, dst, p.get()), 0);
    EXPECT_EQ(dst, src);
}

// Checks the segment geometry by itself, without a picture, since the averages of the directional
// operators rest on it.
TEST_F(LensTest, DirectionalBlurSegmentOfTheDefaultLineTakesFiftyFiveSamples)
{
    auto p = block();
    line(*p, 1, 0.4f, 0.55f, 0.6f, 0.45f);
    // A quarter of the drawn line is used: 0.2 * 1000 / 4 = 50 across and -0.1 * 1000 / 4 = -25
    // down. The length is 55.9, cut to 55 samples, and the half extents are 25 and -12.5.
    const MP_BlurSegment sg = MP_calcBlurSegment(1000, 1000, p.get(), 1);
    EXPECT_EQ(sg.samples, 55);
    EXPECT_FLOAT_EQ(sg.weight, 1.0f / 55.0f);
    EXPECT_FLOAT_EQ(sg.halfX, 25.0f);
    EXPECT_FLOAT_EQ(sg.halfY, -12.5f);
    EXPECT_NEAR(sg.stepX, 50.0f / 55.0f, 1e-5f);
    // Preview scaling limits the length; equal end points give one sample.
    p->previewscalingfactor = 0.05f;
    // The smaller scaling caps the 55 samples at 25.
    EXPECT_EQ(MP_calcBlurSegment(1000, 1000, p.get(), 1).samples, 25);
    line(*p, 1, 0.3f, 0.3f, 0.3f, 0.3f);
    // A count of 1, not 0, keeps the weight 1 / samples finite.
    EXPECT_EQ(MP_calcBlurSegment(1000, 1000, p.get(), 1).samples, 1);
    // Beyond 1000 pixels of segment the step thins the samples.
    p->previewscalingfactor = 10.0f;
    // Three picture widths of 2000 pixels give 6000 / 4 = 1500 pixels, above the limit of 1000, so
    // every second one is taken: 750 samples. The scaling of 10 set before keeps the preview cap
    // out of the way.
    line(*p, 1, -1.0f, 0.0f, 2.0f, 0.0f);
    const MP_BlurSegment longSeg = MP_calcBlurSegment(2000, 10, p.get(), 1);
    EXPECT_EQ(longSeg.samples, (1500 + 1) / 2);
}

// One bright column makes the average countable: a pixel whose ten samples meet it gets 60000 / 10
// = 6000, and one that misses it gets 0.
TEST_F(LensTest, DirectionalBlurAveragesAlongTheLineAndTheMaskCanSwitchItOff)
{
    const int w = 40, h = 20;
    Image src = flat(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c)
            src[(std::size_t(y) * w + 20) * 3 + c] = 60000; // one bright column
    auto p = defaultsOf(operators()[14]);
    // The block is picked by position, so this stops the test if the order of operators() changes.
    ASSERT_STREQ(operators()[14].name, "MP_calcPixelDirBlur");
    p->p[0][0] = 0.0f;                        // no glow: the plain average
    line(*p, 1, 0.0f, 0.5f, 1.0f, 0.5f);      // horizontal: 10 samples from x - 5
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelDirBlur", w, h, src, dst, p.get()), 0);
    EXPECT_NEAR(at(dst, w, 20, 10)[0], 6000, 2);
    // From x = 24 the samples begin at 19 and still include column 20; from x = 10 they end before
    // it.
    EXPECT_NEAR(at(dst, w, 24, 10)[0], 6000, 2);
    EXPECT_EQ(at(dst, w, 10, 10)[0], 0);
    // A mask of 0 returns the source.
    for (int i = 0; i < 6; ++i)
        p->p[2][2 * i + 1] = 0.0f;
    // The odd slots of row 2 are the heights of the six curve points; their positions keep the
    // defaults. Equality here is exact, so a mask of 0 may not even cost a rounding step.
    ASSERT_EQ(runNamed("MP_calcPixelDirBlur", w, h, src, dst, p.get()), 0);
    EXPECT_EQ(dst, src);
}

// Compares runs with the mode off and on. Pixel 0 samples from -5, which wraps to columns 35 to 39
// and meets the bright columns 37 to 39; pixel 20 reaches neither side and must not change.
TEST_F(LensTest, PanoramaModeWrapsTheDirectionalBlurAndTheLightTunerAtTheSides)
{
    const int w = 40, h = 12;
    Image src = flat(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h; ++y)
        for (int x = w - 3; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = 60000; // bright right edge
    auto blur = defaultsOf(operators()[14]);
    blur->p[0][0] = 0.0f;
    line(*blur, 1, 0.0f, 0.5f, 1.0f, 0.5f); // 10 samples from x - 5
    // Position 10 has to be the light tuner, because the name used in the loop is written out
    // separately.
    auto tuner = defaultsOf(operators()[10]);
    Image plain, wrapped;
    for (auto &[name, p] : {std::pair<const char *, MP_Params *>{"MP_calcPixelDirBlur", blur.get()},
                            std::pair<const char *, MP_Params *>{"MP_calcPixelLightTuner", tuner.get()}}) {
        SCOPED_TRACE(name);
        MP_UI_SetPanoramaMode(0);
        ASSERT_EQ(runNamed(name, w, h, src, plain, p), 0);
        MP_UI_SetPanoramaMode(1);
        ASSERT_EQ(runNamed(name, w, h, src, wrapped, p), 0);
        // The mode is global state, so it goes back to 0 before the comparisons and does not leak
        // into the next operator.
        MP_UI_SetPanoramaMode(0);
        // Away from the sides nothing changes; at the left side the wrapped
        // run sees the bright right edge.
        EXPECT_EQ(at(wrapped, w, 20, 6)[0], at(plain, w, 20, 6)[0]);
        EXPECT_NE(at(wrapped, w, 0, 6)[0], at(plain, w, 0, 6)[0]);
    }
}

// Equal end points give a blur of no length, so the horizontal blur must return the noise within
// one code. The vertical blur then runs on the same block with a new line.
TEST_F(LensTest, HorizontalBlurWithZeroLengthOnlyGlowsAndVerticalBlurSmearsColumns)
{
    const int w = 30, h = 30;
    const Image src = noise(w, h, 3);
    auto p = block();
    line(*p, 1, 0.5f, 0.5f, 0.5f, 0.5f);
    fullMask(*p, 2);
    p->p[3][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelHorBlur", w, h, src, dst, p.get()), 0);
    for (std::size_t i = 0; i < dst.size(); ++i)
        ASSERT_NEAR(dst[i], src[i], 1) << i;
    line(*p, 1, 0.5f, 0.0f, 0.5f, 1.0f); // radius 3 along the columns
    ASSERT_EQ(runNamed("MP_calcPixelVerBlur", w, h, src, dst, p.get()), 0);
    double before = 0, after = 0;
    for (int y = 1; y < h; ++y) {
        // The summed steps between neighbours in column 5 measure its roughness; a mean along the
        // column makes neighbours share most of their samples, so the steps shrink.
        before += std::fabs(double(at(src, w, 5, y)[0]) - at(src, w, 5, y - 1)[0]);
        after += std::fabs(double(at(dst, w, 5, y)[0]) - at(dst, w, 5, y - 1)[0]);
    }
    EXPECT_LT(after, before * 0.5);
}

// The sharpening pushes a pixel away from the mean of its segment. In uniform areas that mean is
// the pixel itself, even at x = 2 and x = 37 where the segment leaves the picture.
TEST_F(LensTest, DirSharpenLeavesUniformAreasAndSteepensEdges)
{
    const int w = 40, h = 10;
    Image src = flat(w, h, 20000, 20000, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = 20; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = 40000;
    auto p = block();
    p->p[0][0] = 1.0f;
    line(*p, 1, 0.0f, 0.5f, 1.0f, 0.5f);
    fullMask(*p, 2);
    p->p[3][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelDirSharpen", w, h, src, dst, p.get()), 0);
    EXPECT_NEAR(at(dst, w, 2, 5)[0], 20000, 1);
    EXPECT_NEAR(at(dst, w, 37, 5)[0], 40000, 1);
    // The ten samples from x = 14 include four bright ones, a mean of 28000, so the dark side
    // drops below 20000. At x = 20 the mean is 30000 and the bright side rises above 40000.
    EXPECT_LT(at(dst, w, 19, 5)[0], 20000 - 1000);
    EXPECT_GT(at(dst, w, 20, 5)[0], 40000 + 1000);
}

// The count is 200 * 0.3 = 60 at full scale and halves with the preview.
TEST_F(LensTest, RadialBlurSampleCountFollowsThePreviewScaling)
{
    auto p = block();
    p->p[0][0] = 0.3f;
    EXPECT_EQ(MP_getRadialBlurSampleCount(p.get()), 60);
    p->previewscalingfactor = 0.5f;
    EXPECT_EQ(MP_getRadialBlurSampleCount(p.get()), 30);
    p->p[0][0] = std::nanf("");
    // Converting NaN to an integer is undefined in C++, so a NaN length has to come out as no
    // samples.
    EXPECT_EQ(MP_getRadialBlurSampleCount(p.get()), 0);
}

// Tests three radii of action: the centre, where the arc shrinks to a point, a row near the top,
// where the arcs are long, and a length of 0, where there is no arc at all.
TEST_F(LensTest, RadialBlurKeepsTheCentreAndBlursAlongCircles)
{
    const int w = 40, h = 40;
    const Image src = noise(w, h, 9);
    auto p = block();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.0f; // the widest arc
    p->p[2][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelRadialBlur", w, h, src, dst, p.get()), 0);
    // The centre pixel (r = 0): every sample is the pixel itself.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(at(dst, w, 20, 20)[c], at(src, w, 20, 20)[c], 1);
    double before = 0, after = 0;
    for (int x = 0; x < w; ++x) {
        before += std::fabs(double(at(src, w, x, 2)[1]) - 32768.0);
        // Row 2 lies at least 18 pixels from the centre, far enough for the samples along the arc
        // to be different pixels.
        after += std::fabs(double(at(dst, w, x, 2)[1]) - 32768.0);
    }
    EXPECT_LT(after, before * 0.7);
    // Length 0: no sample, the source comes back through the blend.
    p->p[0][0] = 0.0f;
    // With a count of 0 there is no mean to form, so the operator must fall back to the source and
    // not divide by the count.
    ASSERT_EQ(runNamed("MP_calcPixelRadialBlur", w, h, src, dst, p.get()), 0);
    for (std::size_t i = 0; i < dst.size(); ++i)
        ASSERT_NEAR(dst[i], src[i], 1);
}

// A 4 x 4 white point on a dark ground shows the reach of the disc. With 80 pixels across its
// radius is 40: the pixel 12 rows below the centre lies inside, while (5, 5) is about 78 pixels
// away and must keep the ground's 1000.
TEST_F(LensTest, BokehBlurSpreadsABrightPointIntoTheApertureDisc)
{
    const int w = 120, h = 120;
    Image src = flat(w, h, 1000, 1000, 1000);
    for (int y = 58; y < 62; ++y)
        for (int x = 58; x < 62; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = 65535;
    auto p = defaultsOf(operators()[5]);
    p->p[1][0] = 0.25f; // a disc of 32 working pixels, 80 pixels across at full size
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelBokehBlur", w, h, src, dst, p.get()), 0);
    // Light spreads from the point into its surroundings, not to the far corner.
    EXPECT_GT(at(dst, w, 60, 72)[1], 1500);
    EXPECT_NEAR(at(dst, w, 5, 5)[1], 1000, 50);
    // "Unschärfe" 0: only the scaling down and up again remains.
    p->p[1][0] = 0.0f;
    ASSERT_EQ(runNamed("MP_calcPixelBokehBlur", w, h, flat(w, h, 5000, 9000, 20000), dst, p.get()), 0);
    // Saturation at the middle (s = 0) keeps the flat colour.
    EXPECT_NEAR(dst[0], 5000, 2);
    EXPECT_NEAR(dst[2], 20000, 2);
}

// With row 3 at 0 no light may be added, so what remains is the conversion there and back, at most
// one code per channel.
TEST_F(LensTest, BokehLightWithoutGlowReturnsTheImage)
{
    const int w = 60, h = 40;
    const Image src = gradient(w, h);
    auto p = defaultsOf(operators()[6]);
    p->p[3][0] = 0.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelBokehLight", w, h, src, dst, p.get()), 0);
    for (std::size_t i = 0; i < dst.size(); ++i)
        ASSERT_NEAR(dst[i], src[i], 1) << i;
}

// Applies the same mask to every operator, including those that read neighbours: a pixel outside
// must return its own source even when pixels beside it change.
TEST_F(LensTest, PixelsOutsideTheGeometryKeepTheirSource)
{
    // One hard additive rectangle over the left half: the right half is
    // outside every set and keeps its source (up to the float conversion).
    const int w = 48, h = 32;
    const Image src = gradient(w, h);
    for (const OperatorCase &c : operators()) {
        SCOPED_TRACE(c.name);
        auto p = defaultsOf(c);
        // The row differs by operator, for example 7 for the hue shift and 3 for the radial blur,
        // so it is looked up.
        const int geometryRow = MP_getGeometryParameterIndex(c.name);
        const float set[8] = {1.0f, 0.25f, 0.6f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
        std::copy(set, set + 8, p->p[geometryRow]);
        Image dst;
        ASSERT_EQ(runNamed(c.name, w, h, src, dst, p.get()), 0);
        bool changedInside = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int k = 0; k < 3; ++k) {
                    const int d = int(at(dst, w, x, y)[k]) - int(at(src, w, x, y)[k]);
                    // Starts at column 25 because column 24 lies on the rectangle's edge and may
                    // fall on either side.
                    if (x >= w / 2 + 1) {
                        ASSERT_LE(std::abs(d), 1) << x << "," << y;
                    } else if (d != 0) {
                        changedInside = true;
                    }
                }
        // An operator that did nothing would pass the outside check, so some pixel on the masked
        // side has to change.
        EXPECT_TRUE(changedInside);
    }
}

// Source and destination are one buffer here. An operator that read neighbours from it after
// writing would average results instead of source pixels, so the output must equal the run with
// separate buffers bit for bit.
TEST_F(LensTest, NeighbourhoodOperatorsWorkInPlace)
{
    const int w = 30, h = 20;
    const Image src = gradient(w, h);
    for (const OperatorCase &c : operators()) {
        SCOPED_TRACE(c.name);
        auto p1 = defaultsOf(c);
        auto p2 = defaultsOf(c);
        Image apart;
        ASSERT_EQ(runNamed(c.name, w, h, src, apart, p1.get()), 0);
        Image inPlace = src;
        // The call below goes past runNamed, so the block's widths are prepared by hand, as for a
        // device run.
        kernelWidths(c.name, p2.get());
        ASSERT_EQ(MP_calcKernelCPU(c.name, w, h, inPlace.data(), inPlace.data(), 6, 6, p2.get(), -1, 0, 1), 0);
        EXPECT_EQ(inPlace, apart);
    }
}

} // namespace lens_test
