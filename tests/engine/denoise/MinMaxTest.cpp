// The min-max luminance denoise: identities, the worked example, the curve
// read at the pixel's own luminance, panorama columns, workers and failures.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_buffers.h"
#include "engine/denoise/MP_dnminmax.h"
#include "engine/settings/MP_limits.h"

#include <cmath>

namespace minmax_test {

using namespace colour_test;

class MinMax : public ColourFixture
{
};

MP_Params minMax(float s)
{
    MP_Params p = baseParams();
    p.p[0][0] = s;
    setCurve(p, 1, 1.0f);
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

// Grey 3 x 3 image: eight neighbours at `n`, the centre at `c`.
Image ring(unsigned short n, unsigned short c)
{
    Image img = flatImage(3, 3, n, n, n);
    img[12] = img[13] = img[14] = c;
    return img;
}

// Low noise around mid grey, where the pull is strong.
Image softNoise(int w, int h, unsigned seed)
{
    Image img = noiseImage(w, h, seed);
    for (auto &v : img)
        v = (unsigned short)(30000 + v / 64);
    return img;
}

TEST_F(MinMax, BlackFlatAndZeroStrengthKeepTheirValues)
{
    const Image flat = flatImage(kW, kH, 30000, 20000, 10000);
    EXPECT_EQ(run(MP_calcPixelDeNoiseMinMax, flat, minMax(1.0f)), flat);
    const Image black = ring(40000, 0);
    EXPECT_EQ(run(MP_calcPixelDeNoiseMinMax, black, minMax(1.0f), 3, 3)[12], 0);
    const Image scene = noiseImage(kW, kH, 4);
    EXPECT_EQ(run(MP_calcPixelDeNoiseMinMax, scene, minMax(0.0f)), scene);
}

TEST_F(MinMax, WorkedExampleRaisesThePixel)
{
    // Slider 1, neighbours at 65535, centre at 58982: gain about 1.0848.
    MP_Params p = minMax(1.0f);
    const Image out = run(MP_calcPixelDeNoiseMinMax, ring(65535, 58982), p, 3, 3);
    const float s = 0.99f;
    const float a = powf(s, 4.0f), b = powf(s, 0.25f), k = (1.0f - a) * 10.0f + 1.0f;
    const int L0 = (58982 * (4095 + 8191 + 4095)) >> 14; // lum weights 0.25 0.5 0.25
    const int Ln = (65535 * (4095 + 8191 + 4095)) >> 14;
    const float J = std::min(1.0f, float(Ln - L0) * kInv * k);
    const float ratio = float(8 * Ln + L0) * (0.111111f / (float(L0) + 0.001f));
    const float gain = (ratio * (1.0f - J) + J) * b + (1.0f - b);
    EXPECT_NEAR(gain, 1.0848f, 0.002f);
    EXPECT_EQ(out[12], (unsigned short)std::min(65535.0f, 58982.0f * gain));
}

TEST_F(MinMax, CurveIsReadAtThePixelsOwnLuminance)
{
    // A curve at 0 below mid grey and 1 above: a dark pixel among bright
    // neighbours stays, a bright one among dark neighbours moves.
    MP_Params p = minMax(1.0f);
    const float ys[6] = {0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 6; ++i)
        p.p[1][2 * i + 1] = ys[i];
    EXPECT_EQ(run(MP_calcPixelDeNoiseMinMax, ring(60000, 10000), p, 3, 3)[12], 10000);
    EXPECT_LT(run(MP_calcPixelDeNoiseMinMax, ring(50000, 60000), p, 3, 3)[12], 60000);
}

TEST_F(MinMax, WorkersThreadsBuffersAndPanorama)
{
    const Image scene = softNoise(kW, kH, 6);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseMinMax, scene, minMax(0.5f), false);
    expectThreadAndBufferIndependent(MP_calcPixelDeNoiseMinMax, scene, minMax(0.5f), false, 1);
    // The full worker at opacity just below 100 stays within a code of the fast one.
    MP_Params full = minMax(0.5f);
    setLayer(full, 2, 0.0f, 99.999f);
    EXPECT_LE(maxDiff(run(MP_calcPixelDeNoiseMinMax, scene, minMax(0.5f)), run(MP_calcPixelDeNoiseMinMax, scene, full)),
              2);
    // Panorama changes only the first and last columns.
    MP_UI_SetPanoramaMode(0);
    const Image off = run(MP_calcPixelDeNoiseMinMax, scene, minMax(0.5f));
    MP_UI_SetPanoramaMode(1);
    const Image on = run(MP_calcPixelDeNoiseMinMax, scene, minMax(0.5f));
    for (int y = 0; y < kH; ++y)
        for (int x = 1; x < kW - 1; ++x)
            ASSERT_EQ(off[(std::size_t(y) * kW + x) * 3], on[(std::size_t(y) * kW + x) * 3]);
    EXPECT_NE(off, on);
}

TEST_F(MinMax, GeometryOutsideKeepsTheSource)
{
    const Image scene = softNoise(kW, kH, 8);
    MP_Params p = minMax(1.0f);
    setCentreGeometry(p, 3);
    const Image out = run(MP_calcPixelDeNoiseMinMax, scene, p);
    EXPECT_EQ(out[0], stored(scene[0]));
    const std::size_t mid = (std::size_t(kH / 2) * kW + kW / 2) * 3;
    EXPECT_NE(out[mid], stored(scene[mid]));
}

bool refuseAll(std::int64_t) { return true; }

TEST_F(MinMax, BadInputAndFailedPlane)
{
    const float bad[] = {NAN, INFINITY, -INFINITY, 1.5f, -1.0f};
    const int sizes[][2] = {{1, 1}, {3, 1000}, {1000, 3}};
    for (const auto &wh : sizes) {
        const Image img = noiseImage(wh[0], wh[1], 11);
        for (float v : bad) {
            MP_Params p = minMax(v);
            Image dst = img, src = img;
            EXPECT_EQ(MP_calcPixelDeNoiseMinMax(wh[0], wh[1], src.data(), dst.data(), 6, 6, &p), 0);
        }
    }
    Image img = noiseImage(4, 4, 1);
    MP_Params p = minMax(0.5f);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(4, 4, nullptr, img.data(), 6, 6, &p), -2);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(4, 0, img.data(), img.data(), 6, 6, &p), -7);
    const Image before = img;
    Image dst(img.size(), 5);
    MP_setAllocRefusal(&refuseAll);
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(4, 4, img.data(), dst.data(), 6, 6, &p), -1);
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(dst, Image(img.size(), 5));
}

// A preview at a quarter of the picture's size is pulled as the full-size
// picture is where both hold the same shape: a luminance fold (a V across
// the columns, steepest at the full-size pixels' own scale) four times as
// steep in the preview. Read at a quarter pixel apart, the preview's window
// sees what the full-size 3 x 3 window sees, and its fold keeps the
// full-size pull; the plain window pulls it harder.
TEST_F(MinMax, APreviewReadsTheWindowOfFullSizePixels)
{
    const auto fold = [](int w, int centre, int slope) {
        Image img(std::size_t(w) * 3 * 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    img[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(20000 + slope * std::abs(x - centre));
        return img;
    };
    const int fullW = 64, previewW = 16;
    const Image full = fold(fullW, 32, 300), preview = fold(previewW, 8, 1200);
    const auto pulled = [](const Image &src, int w, float scale) {
        MP_Params p = minMax(1.0f);
        Image in = src, out(src.size());
        EXPECT_EQ(mp_dn::deNoiseMinMax(w, 3, in.data(), out.data(), &p, 1.0f, scale), 0);
        return out;
    };
    const Image fullOut = pulled(full, fullW, 1.0f), spaced = pulled(preview, previewW, 0.25f),
                plain = pulled(preview, previewW, 1.0f);
    const std::size_t foldAt = (std::size_t(1) * fullW + 32) * 3, previewFoldAt = (std::size_t(1) * previewW + 8) * 3;
    ASSERT_GT(int(fullOut[foldAt]), int(full[foldAt]) + 20) << "the fold is pulled towards its neighbours";
    for (int x = 2; x < previewW - 2; ++x) {
        const std::size_t at = (std::size_t(1) * previewW + x) * 3, fullAt = (std::size_t(1) * fullW + 4 * x) * 3;
        ASSERT_EQ(preview[at], full[fullAt]);
        EXPECT_NEAR(int(spaced[at]), int(fullOut[fullAt]), 2) << "column " << x;
    }
    EXPECT_GT(int(plain[previewFoldAt]) - int(fullOut[foldAt]), 100);
}

} // namespace minmax_test
