// The deblur sharpeners (blind, colour and local) and the adaptive gradient
// sharpen; one bad-input table for every operator of the second denoise and
// sharpen set.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/denoise/MP_adaptivesharpen.h"
#include "engine/denoise/MP_colorenhance.h"
#include "engine/denoise/MP_dngapfill.h"
#include "engine/denoise/MP_dnvariance.h"
#include "engine/denoise/MP_kernelsharpen.h"
#include "engine/settings/MP_limits.h"

#include <cmath>
#include <cstring>

namespace deblur_test {

using namespace colour_test;

class Deblur : public ColourFixture
{
};

// A blurred scene: soft edges for the deblur to find.
Image blurredScene(int w, int h)
{
    const Image s = sceneImage(w, h);
    Image out = s;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0, n = 0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                        sum += s[(std::size_t(yy) * w + xx) * 3 + c];
                        ++n;
                    }
                out[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(sum / n);
            }
    return out;
}

MP_Params deblur(float size = 0.5f, float strength = 0.5f)
{
    MP_Params p = baseParams();
    p.p[0][0] = size;
    p.p[1][0] = 0.0f;
    p.p[2][0] = strength;
    p.p[3][0] = 0.499f;
    p.p[4][0] = 0.4975f;
    p.p[5][0] = 0.75f;
    p.p[6][0] = 0.5f;
    setLayer(p, 7, 0.0f, 100.0f);
    return p;
}

MP_Params localDeblur(float radius)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    p.p[1][0] = 1.0f; // strength
    p.p[2][0] = 0.0f; // no artefact damping
    p.p[3][0] = 0.0f; // every detail level weighs fully
    setLayer(p, 4, 0.0f, 100.0f);
    return p;
}

MP_Params gradient()
{
    MP_Params p = baseParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.05f;
    p.p[3][0] = 0.75f;
    p.p[4][0] = 0.75f;
    p.p[5][0] = 0.5f;
    setLayer(p, 6, 0.0f, 100.0f);
    return p;
}

std::vector<float> progressOf(OpFn fn, const Image &img, MP_Params p, int w = kW, int h = kH)
{
    progressLog().clear();
    MP_setProgressRange(0.0f, 1.0f);
    MP_setProgressCallback(&recordProgress);
    run(fn, img, p, w, h);
    MP_setProgressCallback(nullptr);
    return progressLog();
}

TEST_F(Deblur, BlindDeblurSharpensAndIsIndependentOfThreadsAndBuffers)
{
    const Image img = blurredScene(kW, kH);
    const MP_Params p = deblur();
    EXPECT_GT(maxDiff(run(MP_calcPixelKernelSharpen, img, p), img), 100);
    // Distinct buffers give the in-place result.
    expectThreadAndBufferIndependent(MP_calcPixelKernelSharpen, img, p, false);
    expectThreadAndBufferIndependent(MP_calcPixelKernelRGBSharpen, img, p, false);
    MP_Params geo = p;
    setCentreGeometry(geo, 8);
    const Image out = run(MP_calcPixelKernelSharpen, img, geo);
    EXPECT_EQ(out[0], stored(img[0]));
    MP_Params half = p;
    setLayer(half, 7, 0.0f, 50.0f);
    const Image full = run(MP_calcPixelKernelSharpen, img, p);
    const Image mixed = run(MP_calcPixelKernelSharpen, img, half);
    for (std::size_t i = 0; i < img.size(); i += 97)
        EXPECT_NEAR(mixed[i], (int(img[i]) + int(full[i])) / 2, 2) << i;
}

// The row loops (sixteen or eight pixels at once, AVX2 and portable) give the
// bits of the per-pixel kernel loop, for the luminance and the colour form:
// noisy blurred scenes of odd sizes with interior blocks, a picture with
// none, a tall narrow one, small and large kernels, wrapping quadratic ramps
// whose kernels have float row totals (total weight above 65535), bright
// ramps whose integer totals pass 2^31, a kernel estimated from luminance
// and detail mask, a layer at half opacity.
TEST_F(Deblur, RowLoopsGiveTheBitsOfThePixelLoop)
{
    enum Picture { Noisy, Ramp, BrightRamp };
    struct Case {
        int w, h;
        float size, type, quality;
        Picture picture;
    };
    const Case cases[] = {{173, 131, 0.5f, 0.0f, 0.4975f, Noisy}, {120, 103, 1.0f, 0.0f, 1.0f, Noisy},
                          {257, 151, 0.2f, 0.0f, 0.0f, Noisy},    {1, 45, 0.5f, 0.0f, 0.5f, Noisy},
                          {160, 9, 0.5f, 0.0f, 0.5f, Noisy},      {120, 103, 1.0f, 0.0f, 1.0f, Ramp},
                          {37, 211, 1.0f, 0.0f, 0.5f, Noisy},     {120, 103, 1.0f, 0.0f, 1.0f, BrightRamp},
                          {120, 103, 1.0f, 0.0f, 0.5f, BrightRamp}, {1, 1, 0.5f, 0.0f, 0.5f, Noisy},
                          {173, 131, 0.5f, 0.5f, 0.4975f, Noisy}};
    unsigned seed = 5;
    for (const Case &c : cases) {
        Image img = blurredScene(c.w, c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    unsigned short &v = img[(std::size_t(y) * c.w + x) * 3 + ch];
                    seed = seed * 1664525u + 1013904223u;
                    const int q = x * x + y * y;
                    v = c.picture == Ramp         ? (unsigned short)(q % 65536)
                        : c.picture == BrightRamp ? (unsigned short)(65535 - q % 65536)
                                                  : (unsigned short)(v / 2 + (seed >> 17));
                }
        for (OpFn fn : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen})
            for (float opacity : {100.0f, 50.0f}) {
                SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " size " << c.size << " type " << c.type
                                                << " quality " << c.quality
                                                << (fn == MP_calcPixelKernelSharpen ? " luminance" : " colour")
                                                << " opacity " << opacity);
                MP_Params p = deblur(c.size, 0.8f);
                p.p[1][0] = c.type;
                p.p[4][0] = c.quality;
                setLayer(p, 7, 0.0f, opacity);
                MP_setFastPaths(false);
                const Image plain = run(fn, img, p, c.w, c.h);
                MP_setFastPaths(true);
                if (c.w > 1) {
                    EXPECT_NE(plain, img);
                }
                for (bool portable : {false, true}) {
                    MP_setFastPaths(portable ? MP_FastPathForms::WithoutAvx2 : MP_FastPathForms::All);
                    const Image rows = run(fn, img, p, c.w, c.h);
                    MP_setFastPaths(true);
                    std::size_t differing = 0;
                    for (std::size_t i = 0; i < rows.size(); ++i)
                        differing += rows[i] != plain[i];
                    EXPECT_EQ(differing, 0u) << (portable ? "portable" : "native");
                }
            }
    }
}

// The kernel estimate's vector rows give the bits of its offset loop: every
// entry of the table, for luminance, blended and (integer) mask sources,
// radii below, at and above the vector width, sampling steps 1 to 5, and
// small pictures whose sampling grid is empty.
TEST_F(Deblur, KernelEstimateRowsGiveTheBitsOfTheOffsetLoop)
{
    struct Case {
        int w, h, r, step;
        float source;
    };
    const Case cases[] = {{64, 48, 7, 1, 0.0f},   {101, 77, 25, 3, 0.0f}, {101, 77, 25, 3, 0.5f},
                          {33, 29, 4, 2, 0.0005f}, {57, 41, 10, 1, 0.3f},  {20, 20, 3, 1, 0.0f},
                          {17, 90, 8, 5, 0.999f},  {240, 200, 50, 4, 0.7f}, {12, 12, 6, 1, 0.0f},
                          {90, 70, 9, 2, 1.0f}};
    unsigned seed = 11;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " r " << c.r << " step " << c.step << " source "
                                        << c.source);
        std::vector<unsigned short> lum(std::size_t(c.w) * c.h), mask(lum.size());
        for (std::size_t i = 0; i < lum.size(); ++i) {
            seed = seed * 1664525u + 1013904223u;
            lum[i] = (unsigned short)(seed >> 16);
            mask[i] = (unsigned short)((seed >> 3) & 0xFFFF);
        }
        std::vector<float> tables[2];
        for (int fast = 0; fast < 2; ++fast) {
            tables[fast].assign(101 * 101, -7.0f);
            MP_SharpenState st;
            st.width = c.w;
            st.height = c.h;
            st.radius = c.r;
            st.samplingStep = c.step;
            st.estimateSource = c.source;
            st.lumPlane = lum.data();
            st.maskPlane = mask.data();
            st.kernel = tables[fast].data();
            TaskFuncParams job{};
            job.shared = &st;
            job.ystart = 0;
            job.yend = 2 * c.r + 1;
            MP_setFastPaths(fast == 1);
            MP_MT_KernelSharpenEstimateKernel(job);
            MP_setFastPaths(true);
        }
        EXPECT_EQ(std::memcmp(tables[0].data(), tables[1].data(), tables[0].size() * sizeof(float)), 0);
        EXPECT_NE(tables[0][50 * 101 + 50 + c.r], -7.0f); // the table was written
    }
}

TEST_F(Deblur, ScaleSequenceAndProgress)
{
    const Image img = blurredScene(kW, kH);
    // Slider 0: one scale of radius 1 (one wave on this image): the start
    // report and one more. Quality 1 keeps a quarter of the 3 x 3 kernel,
    // more than its centre, so the scale sharpens.
    MP_Params small = deblur(0.0f);
    small.p[4][0] = 1.0f;
    const std::vector<float> one = progressOf(MP_calcPixelKernelSharpen, img, small);
    ASSERT_EQ(one.size(), 2u);
    EXPECT_FLOAT_EQ(one.front(), 0.0f);
    EXPECT_FLOAT_EQ(one.back(), 1.0f);
    // Defaults: sizes 25.5, 12.7, 6.4, 3.2, 1.6 cut to a quarter of the
    // image side; five distinct scales, each reported at its fifth.
    MP_Params sizes = deblur();
    sizes.p[4][0] = 1.0f;
    const std::vector<float> five = progressOf(MP_calcPixelKernelSharpen, img, sizes);
    ASSERT_EQ(five.size(), 6u);
    EXPECT_FLOAT_EQ(five.back(), 1.0f);
    for (float v : five)
        EXPECT_NEAR(v * 5.0f, std::round(v * 5.0f), 1e-4f) << v;
    // The colour deblur rises by a third per channel.
    const std::vector<float> rgb = progressOf(MP_calcPixelKernelRGBSharpen, img, small);
    ASSERT_EQ(rgb.size(), 4u);
    EXPECT_NEAR(rgb[1], 1.0f / 3.0f, 1e-6f);
    EXPECT_NEAR(rgb[2], 2.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(rgb[3], 1.0f);
}

TEST_F(Deblur, FlatImagesStopTheThresholdLoopAndStayUnchanged)
{
    const Image flat = flatImage(kW, kH, 1234, 40000, 65535);
    EXPECT_EQ(run(MP_calcPixelKernelSharpen, flat, deblur(1.0f, 1.0f)), flat);
    EXPECT_EQ(run(MP_calcPixelKernelRGBSharpen, flat, deblur(1.0f, 1.0f)), flat);
    // Below 4 pixels a side the radius is 0: nothing sharpens.
    const Image tiny = noiseImage(3, 3, 1);
    EXPECT_EQ(run(MP_calcPixelKernelSharpen, tiny, deblur(), 3, 3), tiny);
}

TEST_F(Deblur, ProductsClipAndNegativeGainsWriteZero)
{
    // Full strength without artefact damping or detail weighting on a
    // blurred step: the bright side overshoots to 65535, the dark side 0.
    Image img(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const unsigned short v = (unsigned short)std::clamp(8000 + (x - kW / 2) * 6000, 8000, 60000);
            img[(std::size_t(y) * kW + x) * 3] = img[(std::size_t(y) * kW + x) * 3 + 1] =
                img[(std::size_t(y) * kW + x) * 3 + 2] = (unsigned short)(v + (x * 7 + y * 13) % 50);
        }
    MP_Params p = deblur(0.3f, 1.0f);
    p.p[5][0] = 0.0f;
    p.p[6][0] = 0.0f;
    const Image out = run(MP_calcPixelKernelSharpen, img, p);
    EXPECT_NE(std::find(out.begin(), out.end(), 65535), out.end());
    EXPECT_NE(std::find(out.begin(), out.end(), 0), out.end());
}

TEST_F(Deblur, ColourDeblurKeepsGreyImagesGrey)
{
    Image img = blurredScene(kW, kH);
    for (std::size_t i = 0; i < img.size(); i += 3)
        img[i + 1] = img[i + 2] = img[i];
    const Image out = run(MP_calcPixelKernelRGBSharpen, img, deblur(0.5f, 1.0f));
    EXPECT_NE(out, img);
    for (std::size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]) << i;
        ASSERT_EQ(out[i], out[i + 2]) << i;
    }
}

TEST_F(Deblur, LocalDeblurSearchesTwentyOneByTwentyOneAtFullSize)
{
    // A dot ten rows above a pixel lies in its window at radius 10, one row
    // further it does not.
    Image img = flatImage(30, 30, 20000, 20000, 20000);
    unsigned short *dot = &img[(5 * 30 + 15) * 3];
    dot[0] = dot[1] = dot[2] = 40000;
    const Image out = run(MP_calcPixelLocalKernelSharpen, img, localDeblur(1.0f), 30, 30);
    EXPECT_NE(out[(15 * 30 + 15) * 3], 20000);
    EXPECT_EQ(out[(16 * 30 + 15) * 3], 20000);
    // Slider 0: radius 1.
    const Image small = run(MP_calcPixelLocalKernelSharpen, img, localDeblur(0.0f), 30, 30);
    EXPECT_NE(small[(6 * 30 + 15) * 3], 20000);
    EXPECT_EQ(small[(7 * 30 + 15) * 3], 20000);
    // Zero stays zero; tiles, threads and buffers do not change the result.
    Image black = blurredScene(kW, kH);
    black[(10 * kW + 10) * 3] = 0;
    const Image b = run(MP_calcPixelLocalKernelSharpen, black, localDeblur(0.1f));
    EXPECT_EQ(b[(10 * kW + 10) * 3], 0);
    expectThreadAndBufferIndependent(MP_calcPixelLocalKernelSharpen, black, localDeblur(0.1f), false);
    MP_Params geo = localDeblur(0.1f);
    setCentreGeometry(geo, 5);
    EXPECT_EQ(run(MP_calcPixelLocalKernelSharpen, black, geo)[0], stored(black[0]));
}

TEST_F(Deblur, GradientSharpenKeepsFlatImagesAndSharpensEdges)
{
    const Image flat = flatImage(kW, kH, 20000, 30000, 40000);
    Image expect = flat;
    for (auto &v : expect)
        v = stored(v);
    EXPECT_EQ(run(MP_calcPixelGradientSharpen, flat, gradient()), expect);
    const Image img = blurredScene(kW, kH);
    EXPECT_GT(maxDiff(run(MP_calcPixelGradientSharpen, img, gradient()), img), 100);
    expectThreadAndBufferIndependent(MP_calcPixelGradientSharpen, img, gradient(), false);
    MP_Params full = gradient();
    setLayer(full, 6, 0.0f, 99.9999f);
    EXPECT_LE(maxDiff(run(MP_calcPixelGradientSharpen, img, gradient()), run(MP_calcPixelGradientSharpen, img, full)),
              1);
    MP_Params geo = gradient();
    setCentreGeometry(geo, 7);
    EXPECT_EQ(run(MP_calcPixelGradientSharpen, img, geo)[0], stored(img[0]));
}

// The gradient sharpening's window-row sums from running sums give the
// codes of the walk over every window column: sizes from one pixel to windows
// wider and taller than the image, every radius class, a layer and a
// geometry (the full worker), 1 and 3 threads.
TEST_F(Deblur, GradientSharpenRunningSumsGiveTheWalksCodes)
{
    struct Case {
        int w, h;
        float radius;
    };
    const Case cases[] = {{1, 1, 0.5f}, {7, 5, 1.0f}, {33, 9, 0.0f}, {33, 9, 0.3f}, {60, 41, 0.5f},
                          {5, 60, 1.0f}, {97, 23, 0.7f}};
    for (const Case &c : cases)
        for (int variant = 0; variant < 3; ++variant)
            for (int threads : {1, 3}) {
                SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " radius " << c.radius << " variant "
                                                << variant << " threads " << threads);
                resetThreads(threads);
                const Image img = noiseImage(c.w, c.h, unsigned(c.w * 7 + c.h));
                MP_Params p = gradient();
                p.p[0][0] = c.radius;
                if (variant == 1)
                    setLayer(p, 6, 3.0f, 70.0f);
                if (variant == 2)
                    setCentreGeometry(p, 7);
                MP_setFastPaths(false);
                const Image plain = run(MP_calcPixelGradientSharpen, img, p, c.w, c.h);
                MP_setFastPaths(true);
                const Image fast = run(MP_calcPixelGradientSharpen, img, p, c.w, c.h);
                EXPECT_EQ(fast, plain);
                if (c.w * c.h > 1) {
                    EXPECT_NE(plain, img);
                }
            }
}

TEST_F(Deblur, FailedAllocationsAndStopsLeaveTheDestination)
{
    const Image img = blurredScene(kW, kH);
    const OpFn ops[] = {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen, MP_calcPixelLocalKernelSharpen,
                        MP_calcPixelGradientSharpen};
    const MP_Params blocks[] = {deblur(), deblur(), localDeblur(0.1f), gradient()};
    for (std::size_t i = 0; i < std::size(ops); ++i) {
        Image src = img, dst(img.size(), 4321);
        MP_Params p = blocks[i];
        MP_ClearBuffer();
        MP_setAllocRefusal([](std::int64_t) { return true; });
        EXPECT_EQ(ops[i](kW, kH, src.data(), dst.data(), 6, 6, &p), -1) << i;
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer();
        EXPECT_EQ(dst, Image(img.size(), 4321)) << i;
        // Only the scratch copy fails (the largest request).
        MP_setAllocRefusal([](std::int64_t bytes) { return bytes >= std::int64_t(kW) * kH * 6; });
        p = blocks[i];
        EXPECT_EQ(ops[i](kW, kH, src.data(), dst.data(), 6, 6, &p), -1) << i;
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer();
        EXPECT_EQ(dst, Image(img.size(), 4321)) << i;
    }
    // A stopped gradient sharpen copies nothing back.
    Image src = img, dst(img.size(), 4321);
    MP_Params p = gradient();
    MP_UI_SetStopFlag(1);
    EXPECT_EQ(MP_calcPixelGradientSharpen(kW, kH, src.data(), dst.data(), 6, 6, &p), 0);
    MP_UI_SetStopFlag(0);
    EXPECT_EQ(dst, Image(img.size(), 4321));
}

// NaN, infinities and out-of-range sliders, degenerate sizes and missing
// buffers: every operator answers with defined pixels or -2 / -7.
TEST_F(Deblur, BadInputTable)
{
    struct Op {
        const char *name;
        OpFn fn;
        int layerRow;
    };
    const Op ops[] = {{"ColorEnhance", MP_calcPixelColorEnhance, 4},     {"ArtworkEnhance", MP_calcPixelArtworkEnhance, 2},
                      {"Gapfill", MP_calcPixelDeNoiseGapfill, 4},        {"Variance", MP_calcPixelDeNoiseVariance, 3},
                      {"Iterative", MP_calcPixelDeNoiseIterative, 4},    {"KernelSharpen", MP_calcPixelKernelSharpen, 7},
                      {"KernelRGBSharpen", MP_calcPixelKernelRGBSharpen, 7},
                      {"LocalKernelSharpen", MP_calcPixelLocalKernelSharpen, 4},
                      {"GradientSharpen", MP_calcPixelGradientSharpen, 6}};
    const float bad[] = {NAN, INFINITY, -INFINITY, 1.5f, -1.0f};
    const int sizes[][2] = {{1, 1}, {3, 1000}, {1000, 3}};
    for (const Op &op : ops) {
        for (const auto &wh : sizes) {
            const Image img = noiseImage(wh[0], wh[1], 11);
            for (float v : bad) {
                MP_Params p = baseParams();
                p.cpu_loopstep_mulitplier = 4.0f;
                MP_calcKernelWidths(20, &p);
                for (int row = 0; row < 8; ++row)
                    if (row != op.layerRow)
                        for (int i = 0; i < 12; ++i)
                            p.p[row][i] = v;
                p.p[op.layerRow][0] = v;
                p.p[op.layerRow][1] = v;
                Image dst = img, src = img;
                EXPECT_EQ(op.fn(wh[0], wh[1], src.data(), dst.data(), 6, 6, &p), 0)
                    << op.name << " " << wh[0] << "x" << wh[1] << " " << v;
            }
        }
        Image img = noiseImage(4, 4, 1);
        MP_Params p = baseParams();
        EXPECT_EQ(op.fn(4, 4, nullptr, img.data(), 6, 6, &p), -2) << op.name;
        EXPECT_EQ(op.fn(4, 4, img.data(), nullptr, 6, 6, &p), -2) << op.name;
        EXPECT_EQ(op.fn(4, 4, img.data(), img.data(), 6, 6, nullptr), -2) << op.name;
        EXPECT_EQ(op.fn(0, 4, img.data(), img.data(), 6, 6, &p), -7) << op.name;
        EXPECT_EQ(op.fn(4, -1, img.data(), img.data(), 6, 6, &p), -7) << op.name;
    }
}

} // namespace deblur_test
