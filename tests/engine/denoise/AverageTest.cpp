// The 3 x 3 average denoise and the sub-average pass after tone mapping:
// identities, border windows, fixed values, geometry and failures.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_math.h"
#include "engine/denoise/MP_dnaverage.h"
#include "engine/settings/MP_limits.h"

#include <cmath>

namespace average_test {

using namespace colour_test;

class Average : public ColourFixture
{
};

// Row 0 holds the exponent slider, row 1 the curve and row 2 the layer; the geometry tests rely on
// row 3 staying free for the ellipse.
MP_Params average(float e)
{
    MP_Params p = baseParams();
    p.p[0][0] = e;
    setCurve(p, 1, 1.0f);
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

// The sub-average block is laid out differently: two sliders in rows 0 and 1, with the geometry
// already in row 2, so a block built by average() does not mean the same to this pass.
MP_Params sub(float o, float a)
{
    MP_Params p = baseParams();
    p.p[0][0] = o;
    p.p[1][0] = a;
    return p;
}

// On a flat image the mean equals the centre, so (1 - A) mean + A c gives the source for every A.
// The expectation still goes through stored(), because this operator's output is not bit-identical
// to its input.
TEST_F(Average, FlatImageAndZeroCurveKeepTheSource)
{
    const Image flat = flatImage(kW, kH, 20000, 30000, 40000);
    Image expect = flat;
    for (auto &v : expect)
        v = stored(v);
    EXPECT_EQ(run(MP_calcPixelDeNoiseAverage, flat, average(0.5f)), expect);
    // A curve at 0 leaves every pixel as its source through the store.
    const Image scene = sceneImage(kW, kH);
    MP_Params p = average(1.0f);
    setCurve(p, 1, 0.0f);
    expect = scene;
    for (auto &v : expect)
        v = stored(v);
    EXPECT_EQ(run(MP_calcPixelDeNoiseAverage, scene, p), expect);
}

TEST_F(Average, SingleOutlierIsPulledTowardsTheMean)
{
    // Eight identical neighbours and one bright centre: each difference d
    // weighs (d / 65535)^e, A = 8 (d/65535)^e / 9, out = (1 - A) mean + A c.
    Image img = flatImage(3, 3, 10000, 10000, 10000);
    img[4 * 3] = img[4 * 3 + 1] = img[4 * 3 + 2] = 40000;
    MP_Params p = average(1.0f);
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    const Image out = run(MP_calcPixelDeNoiseAverage, img, p, 3, 3);
    // Each weight is truncated to 14 bits before summing: 4095 * 2 + 8191 = 16381, not 16384. A
    // neighbour of 10000 therefore gets luminance 9998, while the centre's is computed in float;
    // the expectation has to copy both paths.
    const int iw = int(0.25f * 16383.0f) * 2 + int(0.5f * 16383.0f);
    const int lN = (10000 * iw) >> 14;
    const int l = int((0.25f * (40000 * kInv) + 0.5f * (40000 * kInv) + 0.25f * (40000 * kInv)) * 65535.0f);
    // Slider 1.0 is expected to act as exponent 1.005. With a difference of about 30000, A is
    // about 0.405, the mean is 13333 and the result about 24142.
    const float A = 8.0f * powf(float(l - lN) * kInv, 1.005f) * 0.11111111f;
    const float mean = (8.0f * 10000.0f + 40000.0f) / 9.0f;
    const float expect = (1.0f - A) * mean + A * 40000.0f;
    EXPECT_NEAR(out[4 * 3], expect, 2.0f);
    EXPECT_LT(out[4 * 3], 40000);
    EXPECT_GT(out[4 * 3], mean);
}

TEST_F(Average, ThreadsBuffersAndPanorama)
{
    const Image scene = noiseImage(kW, kH, 5);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseAverage, scene, average(0.3f), false);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseAverage, scene, average(0.3f), false, 1);
    expectThreadAndBufferIndependent(MP_calcPixelSubDeNoiseAverage, scene, sub(0.8f, 0.6f), false);
    expectThreadAndBufferIndependent(MP_calcPixelSubDeNoiseAverage, scene, sub(0.8f, 0.6f), false, 1);
    // Panorama mode changes only the first and last columns.
    MP_UI_SetPanoramaMode(0);
    const Image off = run(MP_calcPixelDeNoiseAverage, scene, average(0.3f));
    MP_UI_SetPanoramaMode(1);
    const Image on = run(MP_calcPixelDeNoiseAverage, scene, average(0.3f));
    // A 3 x 3 window crosses the left or right border only from columns 0 and kW - 1, so the
    // columns between must match exactly in both modes.
    for (int y = 0; y < kH; ++y)
        for (int x = 1; x < kW - 1; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(off[(std::size_t(y) * kW + x) * 3 + c], on[(std::size_t(y) * kW + x) * 3 + c]);
    // Without this check the test would also pass if the panorama flag were ignored.
    EXPECT_NE(off, on);
}

TEST_F(Average, SubAverageZeroStrengthIsTheSource)
{
    const Image scene = noiseImage(kW, kH, 9);
    // Compared with the scene itself, not with stored() values: at o = 0 this pass must return the
    // exact codes, even with the second slider at 0.7.
    EXPECT_EQ(run(MP_calcPixelSubDeNoiseAverage, scene, sub(0.0f, 0.7f)), scene);
}

TEST_F(Average, SubAverageCornerCountsSixSamples)
{
    // Corner pixel of a 3 x 3 image with lumr = 1: a = 1, o = 1. With N
    // samples of sum S the result is S k + c cc, following the pass's
    // integer luminance arithmetic.
    Image img(27);
    // The ramp runs from 1000 to 9000 in row order, so the sum S reveals which samples the window
    // took.
    for (int i = 0; i < 9; ++i)
        img[i * 3] = img[i * 3 + 1] = img[i * 3 + 2] = (unsigned short)(1000 * (i + 1));
    auto expectCorner = [&](int N, long long S) {
        // Weight 1 is 16383 in 14 bits, so code 1000 becomes luminance 999.
        const long long L = (1000LL * 16383) >> 14;
        const long long Lm = (S * 16383 / N) >> 14;
        // With a = 1 the factor 16384 and the shift cancel, leaving Mx equal to Lm.
        const long long Mx = (Lm * 16384) >> 14;
        const long long D = L - Mx / N;
        const float E = float(std::llabs(D)) * (1.0f / float(N)) * kInv;
        const float k = (1.0f / float(N)) * (1.0f - E);
        const float c = E;
        return (unsigned short)int(float(S) * k + 1000.0f * c);
    };
    MP_Params p = sub(1.0f, 1.0f);
    p.lumr = 1.0f;
    p.lumg = p.lumb = 0.0f;
    // Off: rows 0, 0, 1 and columns 0, 1.
    Image out = run(MP_calcPixelSubDeNoiseAverage, img, p, 3, 3);
    // S = 15000 gives Lm = 2499 and D = 999 - 416 = 583, so the corner becomes 2497.
    EXPECT_EQ(out[0], expectCorner(6, 2 * (1000 + 2000) + 4000 + 5000));
    // On: rows 0, 1 and columns 2, 0, 1.
    MP_UI_SetPanoramaMode(1);
    out = run(MP_calcPixelSubDeNoiseAverage, img, p, 3, 3);
    // N is 6 here too, but row 0 is no longer counted twice and column 2 wraps in: S = 21000 and
    // the corner becomes 3497.
    EXPECT_EQ(out[0], expectCorner(6, 1000 + 2000 + 3000 + 4000 + 5000 + 6000));
}

TEST_F(Average, GeometryOutsideKeepsTheSource)
{
    const Image scene = noiseImage(kW, kH, 3);
    MP_Params p = sub(1.0f, 1.0f);
    setCentreGeometry(p, 2);
    const Image out = run(MP_calcPixelSubDeNoiseAverage, scene, p);
    EXPECT_EQ(out[0], scene[0]); // corner lies outside the centre ellipse
    const std::size_t mid = (std::size_t(kH / 2) * kW + kW / 2) * 3;
    // The centre pixel must change, otherwise a pass that did nothing would satisfy the corner
    // check.
    EXPECT_NE(out[mid], scene[mid]);

    MP_Params q = average(1.0f);
    setCentreGeometry(q, 3);
    const Image o2 = run(MP_calcPixelDeNoiseAverage, scene, q);
    EXPECT_EQ(o2[0], stored(scene[0]));
    EXPECT_NE(o2[mid], stored(scene[mid]));
}

TEST_F(Average, BadInput)
{
    const float bad[] = {NAN, INFINITY, -INFINITY, 1.5f, -1.0f};
    const int sizes[][2] = {{1, 1}, {3, 1000}, {1000, 3}};
    for (const auto &wh : sizes) {
        const Image img = noiseImage(wh[0], wh[1], 11);
        for (float v : bad) {
            for (OpFn fn : {MP_calcPixelDeNoiseAverage, MP_calcPixelSubDeNoiseAverage}) {
                MP_Params p = average(v);
                // Overwrites the start of the curve row for the average and the second slider for
                // the sub-average, so both operators meet the bad value in two rows.
                p.p[1][0] = v;
                Image dst = img;
                Image src = img;
                // Only the return code is checked: bad sliders are not an error, and the windows
                // here are often larger than the image.
                EXPECT_EQ(fn(wh[0], wh[1], src.data(), dst.data(), 6, 6, &p), 0);
            }
        }
    }
    MP_Params p = average(0.5f);
    Image img = noiseImage(4, 4, 1);
    for (OpFn fn : {MP_calcPixelDeNoiseAverage, MP_calcPixelSubDeNoiseAverage}) {
        // One argument is missing per call, so each -2 belongs to that argument alone; a zero
        // width gives -7 instead.
        EXPECT_EQ(fn(4, 4, nullptr, img.data(), 6, 6, &p), -2);
        EXPECT_EQ(fn(4, 4, img.data(), nullptr, 6, 6, &p), -2);
        EXPECT_EQ(fn(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
        EXPECT_EQ(fn(0, 4, img.data(), img.data(), 6, 6, &p), -7);
    }
}

TEST_F(Average, DispatcherRunsThemByName)
{
    const Image scene = noiseImage(kW, kH, 2);
    MP_Params p = sub(0.0f, 0.5f);
    Image dst = scene, src = scene;
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelSubDeNoiseAverage", kW, kH, src.data(), dst.data(), 6, 6, &p, 1, 0.0f, 1.0f), 0);
    // Since dst began as a copy of the scene, this shows only that nothing was altered; the second
    // call, which must change dst, shows that a name reaches a working operator.
    EXPECT_EQ(dst, scene);
    MP_Params q = average(0.5f);
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelDeNoiseAverage", kW, kH, src.data(), dst.data(), 6, 6, &q, 1, 0.0f, 1.0f), 0);
    EXPECT_NE(dst, scene);
}

} // namespace average_test
