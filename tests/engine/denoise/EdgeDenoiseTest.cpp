// The hue and artistic edge enhancers, the gap-fill, variance and iterative
// denoisers: identities, the cases their controls fix, the workers, and the
// faults they must not have.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/denoise/MP_colorenhance.h"
#include "engine/denoise/MP_dngapfill.h"
#include "engine/denoise/MP_dnvariance.h"
#include "engine/denoise/MP_enhance.h"
#include "engine/settings/MP_limits.h"

#include <cmath>

namespace edgedenoise_test {

using namespace colour_test;

// Runs the edge enhancers and the gap-fill, variance and iterative denoisers on small synthetic
// images and compares the results with the source, with a related run or with values worked out by
// hand. Builder functions turn slider values into parameter blocks, and the tests copy and adjust
// those blocks for single cases. Panorama mode, stop flag, progress callback and allocation
// refusal are set through global calls rather than the block, so a test that changes one puts it
// back before the next run relies on it.
class EdgeDenoise : public ColourFixture
{
};

// Gives the expected output for samples an operator leaves alone: those still pass through the
// store, so the comparison is with stored(v) and not with v itself.
Image storedImage(const Image &img)
{
    Image out = img;
    for (auto &v : out)
        v = stored(v);
    return out;
}

// Samples are interleaved by pixel and rows follow each other: in an image 9 wide, pixel (4, 4)
// starts at (4 * 9 + 4) * 3 = 120. Nothing checks x and y, so they must lie inside the image.
void setPixel(Image &img, int w, int x, int y, unsigned short r, unsigned short g, unsigned short b)
{
    unsigned short *p = &img[(std::size_t(y) * w + x) * 3];
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// The rows follow the control order of the definition: three sliders, colour, layer range, then
// geometry in row 5, which tests fill in when they need it.
MP_Params colorEnhance(float radius, float macro, float micro)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    p.p[1][0] = macro;
    p.p[2][0] = micro;
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f; // white tone colour
    setLayer(p, 4, 0.0f, 100.0f);
    p.cpu_loopstep_mulitplier = 4.0f;
    // The widths are derived from the radius here and stored in the block, so a test that changes
    // row 0 afterwards must call this again. A radius of 0.02 gives 10 before the two scale
    // factors, and int() drops any fraction.
    MP_calcKernelWidths(int(radius * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
    return p;
}

// There is no colour or curve row here, so the layer range sits in row 2 and the geometry in row
// 3.
MP_Params artwork(float radius, float detail)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    p.p[1][0] = detail;
    setLayer(p, 2, 0.0f, 100.0f);
    p.cpu_loopstep_mulitplier = 4.0f;
    MP_calcKernelWidths(int(radius * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
    return p;
}

MP_Params gapfill(float threshold, float iterations, float smooth)
{
    MP_Params p = baseParams();
    p.p[0][0] = threshold;
    p.p[1][0] = iterations;
    p.p[2][0] = smooth;
    setCurve(p, 3, 1.0f);
    setLayer(p, 4, 0.0f, 100.0f);
    return p;
}

// The radius is scaled by 50, not by 500 as for the enhancers: 0.2 gives 10 before the scale
// factors. The curve takes row 2, the layer range row 3 and the geometry row 4.
MP_Params variance(float radius, float sharpness)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    p.p[1][0] = sharpness;
    setCurve(p, 2, 1.0f);
    setLayer(p, 3, 0.0f, 100.0f);
    MP_calcKernelWidths(int(radius * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
    return p;
}

// The radius is fixed at 0.1, and the widths are derived as in variance(), so a run can be
// compared with variance(0.1f, ...). The iterations slider pushes sharpness down to row 2, one row
// later than in variance().
MP_Params iterative(float iterations, float sharpness)
{
    MP_Params p = baseParams();
    p.p[0][0] = 0.1f;
    p.p[1][0] = iterations;
    p.p[2][0] = sharpness;
    setCurve(p, 3, 1.0f);
    setLayer(p, 4, 0.0f, 100.0f);
    MP_calcKernelWidths(int(0.1f * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
    return p;
}

// --- hue and artistic edge enhancers ---------------------------------------------------

TEST_F(EdgeDenoise, HueEnhancerActsOnlyNearTheToneColour)
{
    // Grey noise around a saturated red pixel: the grey pixels match the
    // white tone and change, the red one does not (up to the store).
    Image img = noiseImage(kW, kH, 5);
    // Copying red into green and blue makes each pixel neutral, so that it matches the white tone.
    for (std::size_t i = 0; i < img.size(); i += 3)
        img[i + 1] = img[i + 2] = img[i];
    setPixel(img, kW, 20, 20, 60000, 1000, 1000);
    setPixel(img, kW, 30, 30, 0, 0, 0);
    const Image out = run(MP_calcPixelColorEnhance, img, colorEnhance(0.02f, 1.0f, 0.5f));
    const std::size_t red = (20 * kW + 20) * 3, black = (30 * kW + 30) * 3;
    EXPECT_EQ(out[red], stored(60000));
    EXPECT_EQ(out[red + 1], stored(1000));
    EXPECT_EQ(out[black], 0);
    EXPECT_EQ(out[black + 2], 0);
    // Without this check an operator that changed nothing at all would pass the ones above.
    EXPECT_NE(out, storedImage(img));
    // A flat grey image has no edges: unchanged.
    const Image flat = flatImage(kW, kH, 30000, 30000, 30000);
    EXPECT_EQ(run(MP_calcPixelColorEnhance, flat, colorEnhance(0.02f, 1.0f, 0.5f)), storedImage(flat));
}

TEST_F(EdgeDenoise, EnhancersRadiusZeroSeesOneRowEachSide)
{
    Image img = flatImage(9, 9, 20000, 20000, 20000);
    // Works on a copy, so img stays flat for the reference run further down.
    auto brightRow = [&](int y) {
        Image v = img;
        for (int x = 0; x < 9; ++x)
            setPixel(v, 9, x, y, 50000, 50000, 50000);
        return v;
    };
    const std::size_t centre = (4 * 9 + 4) * 3;
    const MP_Params hue = colorEnhance(0.0f, 1.0f, 0.0f);
    // Row 2 lies two rows above the centre and must have no effect; row 3 is adjacent and must
    // have one.
    EXPECT_EQ(run(MP_calcPixelColorEnhance, brightRow(2), hue, 9, 9)[centre], stored(20000));
    EXPECT_NE(run(MP_calcPixelColorEnhance, brightRow(3), hue, 9, 9)[centre], stored(20000));
    const MP_Params art = artwork(0.0f, 0.5f);
    const Image far = run(MP_calcPixelArtworkEnhance, brightRow(2), art, 9, 9);
    const Image near = run(MP_calcPixelArtworkEnhance, brightRow(3), art, 9, 9);
    // The reference is the operator's own result on the flat image and not stored(20000), because
    // this enhancer may darken flat areas.
    EXPECT_EQ(far[centre], run(MP_calcPixelArtworkEnhance, img, art, 9, 9)[centre]);
    EXPECT_NE(near[centre], far[centre]);
}

TEST_F(EdgeDenoise, ArtisticEnhancerKeepsBlackAndStaysWithinTwiceThePixel)
{
    Image img = noiseImage(kW, kH, 8);
    setPixel(img, kW, 10, 12, 0, 0, 0);
    const MP_Params p = artwork(0.02f, 1.0f);
    const Image out = run(MP_calcPixelArtworkEnhance, img, p);
    const std::size_t at = (12 * kW + 10) * 3;
    // The bound below would still let a black pixel rise to 1, so exact zero is checked
    // separately.
    EXPECT_EQ(out[at], 0);
    EXPECT_EQ(out[at + 1], 0);
    // A pixel of 100 may reach 201 at most, one of 40000 is limited by 65535; the extra 1 leaves
    // room for rounding.
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(int(out[i]), std::min(65535, 2 * int(img[i]) + 1)) << i;
    // Flat areas darken where the truncated average lies below the pixel
    // (intended): a flat image never brightens.
    const Image flat = flatImage(kW, kH, 30001, 30001, 30001);
    const Image dark = run(MP_calcPixelArtworkEnhance, flat, artwork(0.02f, 0.5f));
    for (std::size_t i = 0; i < dark.size(); ++i)
        ASSERT_LE(dark[i], 30001);
}

TEST_F(EdgeDenoise, EnhancersWorkersThreadsBuffersPanoramaGeometry)
{
    const Image scene = sceneImage(kW, kH);
    const MP_Params hue = colorEnhance(0.05f, 0.8f, 0.3f);
    expectThreadAndBufferIndependent(MP_calcPixelColorEnhance, scene, hue, false);
    expectThreadAndBufferIndependent(MP_calcPixelColorEnhance, scene, hue, false, 1);
    const MP_Params art = artwork(0.05f, 0.4f);
    expectThreadAndBufferIndependent(MP_calcPixelArtworkEnhance, scene, art, false);
    expectThreadAndBufferIndependent(MP_calcPixelArtworkEnhance, scene, art, false, 1);
    // The mode is global, so it is set to 0 explicitly before the comparisons below.
    MP_UI_SetPanoramaMode(0);
    MP_Params fullHue = hue, fullArt = art;
    // A range that ends just short of 100 must give the same picture as the full range, within one
    // code.
    setLayer(fullHue, 4, 0.0f, 99.9999f);
    setLayer(fullArt, 2, 0.0f, 99.9999f);
    EXPECT_LE(maxDiff(run(MP_calcPixelColorEnhance, scene, hue), run(MP_calcPixelColorEnhance, scene, fullHue)), 1);
    EXPECT_LE(maxDiff(run(MP_calcPixelArtworkEnhance, scene, art), run(MP_calcPixelArtworkEnhance, scene, fullArt)),
              1);
    MP_Params geoHue = hue, geoArt = art;
    // The geometry row comes right after the layer range, hence 5 for the hue block and 3 for the
    // artistic one.
    setCentreGeometry(geoHue, 5);
    setCentreGeometry(geoArt, 3);
    // Sample 0 belongs to the top left corner, which the centre geometry leaves out, so it keeps
    // its source value.
    EXPECT_EQ(run(MP_calcPixelColorEnhance, scene, geoHue)[0], stored(scene[0]));
    EXPECT_EQ(run(MP_calcPixelArtworkEnhance, scene, geoArt)[0], stored(scene[0]));
}

TEST_F(EdgeDenoise, ArtisticWindowWithoutSamplesKeepsThePixel)
{
    // Radius 1 on a step of 3: the window of a top-row pixel starts at row
    // -1 + 3, below the last row it may read, so it holds no sample; those
    // pixels keep their value. The rows below have samples and change.
    MP_Params p = artwork(0.0f, 0.5f);
    // Set after artwork() has built the block, since the helper leaves this field as baseParams()
    // gave it.
    p.loopstep = 3;
    const Image img = noiseImage(6, 3, 3);
    const Image out = run(MP_calcPixelArtworkEnhance, img, p, 6, 3);
    // The 3 counts channels, not rows: 6 pixels of 3 samples make up the top row, and the 18 in
    // the last check skips exactly that row.
    for (int i = 0; i < 6 * 3; ++i)
        EXPECT_EQ(out[i], stored(img[i])) << i;
    EXPECT_NE(Image(out.begin() + 18, out.end()), storedImage(Image(img.begin() + 18, img.end())));
}

// --- gap fill --------------------------------------------------------------------------

TEST_F(EdgeDenoise, GapfillThresholdZeroAndFlatImagesKeepTheSource)
{
    const Image img = noiseImage(kW, kH, 4);
    // Iterations and smoothing are turned up on purpose: with a threshold of 0 neither may touch a
    // pixel. The flat image below covers the opposite case, full threshold but no deviation.
    EXPECT_EQ(run(MP_calcPixelDeNoiseGapfill, img, gapfill(0.0f, 1.0f, 0.5f)), storedImage(img));
    const Image flat = flatImage(kW, kH, 12345, 23456, 34567);
    EXPECT_EQ(run(MP_calcPixelDeNoiseGapfill, flat, gapfill(1.0f, 1.0f, 0.5f)), storedImage(flat));
}

TEST_F(EdgeDenoise, GapfillReplacesAnIsolatedPixelByTheMedian)
{
    Image img = flatImage(9, 9, 20000, 20000, 20000);
    setPixel(img, 9, 4, 4, 24000, 24000, 24000); // deviation 0.061: above the floor 0.02
    const std::size_t at = (4 * 9 + 4) * 3;
    // Iterations at 0 still run one pass. Eight of the nine samples in the window are 20000, so
    // the median is 20000 and the outlier disappears.
    EXPECT_EQ(run(MP_calcPixelDeNoiseGapfill, img, gapfill(0.25f, 0.0f, 0.0f), 9, 9)[at], stored(20000));
    // Below the threshold of the pass only: a threshold of 0.05 leaves it.
    EXPECT_EQ(run(MP_calcPixelDeNoiseGapfill, img, gapfill(0.05f, 0.0f, 0.0f), 9, 9)[at], stored(24000));
    // Full smoothing takes the mean of the nine samples.
    const int mean = int(float(8 * 20000 + 24000) * kInv * 0.11111111f * 65535.0f);
    // The sum is 8 * 20000 + 24000 = 184000, a ninth of it about 20444; one code is allowed for
    // the float steps.
    EXPECT_NEAR(run(MP_calcPixelDeNoiseGapfill, img, gapfill(0.25f, 0.0f, 1.0f), 9, 9)[at], mean, 1);
    // A curve of 0 keeps it.
    MP_Params off = gapfill(0.25f, 0.0f, 0.0f);
    setCurve(off, 3, 0.0f);
    EXPECT_EQ(run(MP_calcPixelDeNoiseGapfill, img, off, 9, 9)[at], stored(24000));
}

TEST_F(EdgeDenoise, GapfillPassCountFollowsIterations)
{
    // The operator reports progress once per pass, so the length of the log is the number of
    // passes. A slider at 0 still gives one.
    const Image img = noiseImage(16, 16, 9);
    const struct {
        float slider;
        std::size_t passes;
    } cases[] = {{0.0f, 1}, {1.0f, 10}, {0.3f, 3}};
    for (const auto &c : cases) {
        // The log is shared between runs and must be emptied first, or the entries of the previous
        // case would be counted again.
        progressLog().clear();
        MP_setProgressCallback(&recordProgress);
        run(MP_calcPixelDeNoiseGapfill, img, gapfill(0.3f, c.slider, 0.0f), 16, 16);
        MP_setProgressCallback(nullptr);
        EXPECT_EQ(progressLog().size(), c.passes) << c.slider;
    }
}

TEST_F(EdgeDenoise, GapfillWorkersThreadsBuffersPanoramaGeometry)
{
    const Image img = noiseImage(kW, kH, 12);
    const MP_Params p = gapfill(0.6f, 0.3f, 0.3f);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseGapfill, img, p, false);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseGapfill, img, p, false, 1);
    MP_UI_SetPanoramaMode(0);
    MP_Params full = p;
    setLayer(full, 4, 0.0f, 99.9999f);
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseGapfill, img, p), run(MP_calcPixelDeNoiseGapfill, img, full)), 1);
    MP_Params geo = p;
    setCentreGeometry(geo, 5);
    EXPECT_EQ(run(MP_calcPixelDeNoiseGapfill, img, geo)[0], stored(img[0]));
}

// --- variance and iterative ------------------------------------------------------------

TEST_F(EdgeDenoise, VarianceKeepsFlatImagesAndSmoothsNoise)
{
    // Blue sits at 65535, the highest code, so the average is also tested where there is no room
    // to round up.
    const Image flat = flatImage(kW, kH, 1000, 33000, 65535);
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseVariance, flat, variance(0.2f, 0.25f)), flat), 1);
    Image noisy = flatImage(kW, kH, 30000, 30000, 30000);
    const Image n = noiseImage(kW, kH, 3);
    // Scales the noise to between -512 and +511 around 30000: a sample of 0 gives -32768 / 64 =
    // -512.
    for (std::size_t i = 0; i < noisy.size(); ++i)
        noisy[i] = (unsigned short)(noisy[i] + (int(n[i]) - 32768) / 64);
    const Image out = run(MP_calcPixelDeNoiseVariance, noisy, variance(0.2f, 1.0f));
    auto spread = [](const Image &img) {
        double s = 0.0;
        for (auto v : img)
            s += std::fabs(double(v) - 30000.0);
        return s;
    };
    // The summed distance from 30000 must fall by more than a fifth; merely copying the source
    // would leave it unchanged.
    EXPECT_LT(spread(out), spread(noisy) * 0.8);
    MP_Params off = variance(0.2f, 1.0f);
    setCurve(off, 2, 0.0f);
    // With the curve at 0 the source comes back exactly, so the comparison is with noisy itself
    // and not with storedImage(noisy).
    EXPECT_EQ(run(MP_calcPixelDeNoiseVariance, noisy, off), noisy);
}

TEST_F(EdgeDenoise, VarianceWorkersThreadsBuffersPanoramaGeometry)
{
    const Image scene = sceneImage(kW, kH);
    const MP_Params p = variance(0.1f, 0.5f);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseVariance, scene, p, false);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseVariance, scene, p, false, 1);
    MP_UI_SetPanoramaMode(0);
    MP_Params full = p;
    setLayer(full, 3, 0.0f, 99.9999f);
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseVariance, scene, p), run(MP_calcPixelDeNoiseVariance, scene, full)), 1);
    MP_Params geo = p;
    setCentreGeometry(geo, 4);
    EXPECT_EQ(run(MP_calcPixelDeNoiseVariance, scene, geo)[0], stored(scene[0]));
}

TEST_F(EdgeDenoise, IterativeStepCountFollowsIterations)
{
    // The steps fill the second half of the range: N reports above 0.5.
    const Image img = noiseImage(16, 16, 6);
    // The last case shows that the count is not slider times ten cut to an integer: 3.34 would
    // give 3, but 4 steps are expected. The definitions test pins 0.334 as the default of this
    // slider.
    const struct {
        float slider;
        int steps;
    } cases[] = {{0.0f, 1}, {1.0f, 10}, {0.334f, 4}};
    for (const auto &c : cases) {
        progressLog().clear();
        // The 0.5 limit below only marks the middle if the reports run from 0 to 1, so the range
        // is set before each run.
        MP_setProgressRange(0.0f, 1.0f);
        MP_setProgressCallback(&recordProgress);
        run(MP_calcPixelDeNoiseIterative, img, iterative(c.slider, 0.5f), 16, 16);
        MP_setProgressCallback(nullptr);
        int second = 0;
        // The small margin keeps out a report at 0.5 itself, which ends the first half and is not
        // a step.
        for (float v : progressLog())
            second += v > 0.5001f;
        EXPECT_EQ(second, c.steps) << c.slider;
        EXPECT_FLOAT_EQ(progressLog().back(), 1.0f);
    }
}

TEST_F(EdgeDenoise, IterativeWithZeroSharpnessIsTheVarianceStage)
{
    // Strength 0 steps leave image A: the result is the variance stage.
    const Image img = noiseImage(kW, kH, 14);
    // The radius must equal the 0.1 that iterative() fixes; with another one the two results would
    // differ for reasons unrelated to the steps.
    MP_Params stage = variance(0.1f, 0.0f);
    const Image a = run(MP_calcPixelDeNoiseVariance, img, stage);
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseIterative, img, iterative(0.5f, 0.0f)), a), 1);
    const MP_Params p = iterative(0.334f, 0.6f);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseIterative, img, p, false);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseIterative, img, p, false, 1);
}

TEST_F(EdgeDenoise, StoppedRunsAndFailedAllocationsLeaveTheDestination)
{
    const Image img = noiseImage(kW, kH, 2);
    const OpFn ops[] = {MP_calcPixelDeNoiseGapfill, MP_calcPixelDeNoiseVariance, MP_calcPixelDeNoiseIterative,
                        MP_calcPixelColorEnhance, MP_calcPixelArtworkEnhance};
    // Paired with ops by index: a new operator needs its block at the same position.
    const MP_Params blocks[] = {gapfill(0.5f, 0.3f, 0.2f), variance(0.1f, 0.5f), iterative(0.3f, 0.5f),
                                colorEnhance(0.05f, 1.0f, 0.5f), artwork(0.05f, 0.5f)};
    for (std::size_t i = 0; i < std::size(ops); ++i) {
        // 4321 is a marker value: a single sample written by a run that gave up would show in the
        // comparison with a fresh image of 4321.
        Image src = img, dst(img.size(), 4321);
        MP_Params p = blocks[i];
        MP_UI_SetStopFlag(1);
        // A stopped run returns 0, a refused allocation -1. The checks are EXPECT and not ASSERT,
        // so a failure does not leave the loop with the stop flag or the refusal still set.
        EXPECT_EQ(ops[i](kW, kH, src.data(), dst.data(), 6, 6, &p), 0) << i;
        MP_UI_SetStopFlag(0);
        EXPECT_EQ(dst, Image(img.size(), 4321)) << i;
        // Clears kept buffers before the refusal starts, so that the operator has to request
        // memory and meets it.
        MP_ClearBuffer();
        MP_setAllocRefusal([](std::int64_t) { return true; });
        // The operator receives a pointer to a block it may modify, so the second run starts from
        // a fresh copy.
        p = blocks[i];
        EXPECT_EQ(ops[i](kW, kH, src.data(), dst.data(), 6, 6, &p), -1) << i;
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer();
        EXPECT_EQ(dst, Image(img.size(), 4321)) << i;
    }
}

} // namespace edgedenoise_test
