#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_morphology.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_fastpaths.h"

#include <cmath>

namespace morphology_test {

using namespace colour_test;

class Morphology : public ColourFixture
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        ColourFixture::TearDown();
    }
};

MP_Params morphParams(float radius, float sharpness = 0.75f, float mask = 1.0f)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    p.p[1][0] = sharpness;
    setCurve(p, 2, mask);
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

TEST_F(Morphology, RadiusSetsThePassesAndTheLastPassIsPartial)
{
    struct Case {
        float radius;
        std::vector<float> weights;
    };
    const Case cases[] = {
        {0.25f, {1, 1, 0.5f}},
        {0.1f, {1, 0}},
        {0.0f, {0}},
        {-0.5f, {0}},
        {std::nanf(""), {0}},
        {1.0f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        {5.0f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Case &c : cases) {
        float w[11];
        const int n = MP_morphologyPassWeights(c.radius, w, 11);
        ASSERT_EQ(n, int(c.weights.size())) << c.radius;
        for (int k = 0; k < n; ++k)
            EXPECT_NEAR(w[k], c.weights[k], 1e-5f) << c.radius << " pass " << k;
    }
    // Progress after every pass, the last exactly 1.
    progressLog().clear();
    MP_setProgressCallback(recordProgress);
    const Image img = sceneImage(kW, kH);
    Image s = img, d = img;
    MP_Params p = morphParams(0.25f);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelErode", kW, kH, s.data(), d.data(), 6, 6, &p, 0, 0.0f, 1.0f), 0);
    MP_setProgressCallback(nullptr);
    ASSERT_EQ(progressLog().size(), 3u);
    EXPECT_FLOAT_EQ(progressLog()[0], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(progressLog()[2], 1.0f);
}

TEST_F(Morphology, RadiusZeroAndNegativeCopyTheSourceExactly)
{
    const Image img = noiseImage(kW, kH, 31);
    for (float radius : {0.0f, -0.4f}) {
        EXPECT_EQ(run(MP_calcPixelErode, img, morphParams(radius)), img) << radius;
        EXPECT_EQ(run(MP_calcPixelDilate, img, morphParams(radius)), img) << radius;
    }
    const Image flat = flatImage(kW, kH, 20000, 30000, 40000);
    EXPECT_LE(maxDiff(run(MP_calcPixelErode, flat, morphParams(0.3f)), flat), 1);
    EXPECT_LE(maxDiff(run(MP_calcPixelDilate, flat, morphParams(0.3f)), flat), 1);
}

// One pass on a bright dot in a dark field: erosion pulls the dot towards
// its dark neighbours by the centre-weighted mean, dilation spreads it into
// its neighbours; the darkest (brightest) pixel keeps its colour.
TEST_F(Morphology, OnePassMovesTowardsTheDarkerOrBrighterNeighbours)
{
    Image img = flatImage(kW, kH, 10000, 10000, 10000);
    const std::size_t dot = std::size_t(20) * kW + 30;
    for (int c = 0; c < 3; ++c)
        img[dot * 3 + c] = 50000;
    const MP_Params p = morphParams(0.1f); // P = 1: e = 1, then 0
    const Image eroded = run(MP_calcPixelErode, img, p);
    // Darker neighbours: the 8 ring pixels, all of one colour.
    EXPECT_NEAR(eroded[dot * 3], 10000.0f, 2.0f);
    EXPECT_LE(std::abs(int(eroded[(dot + 5) * 3]) - 10000), 1);
    const Image dilated = run(MP_calcPixelDilate, img, p);
    EXPECT_EQ(dilated[dot * 3], 50000); // brighter than all its neighbours
    // A ring pixel: only the dot is brighter, so it takes the dot's colour.
    EXPECT_NEAR(dilated[(dot + 1) * 3], 50000.0f, 2.0f);
    EXPECT_LE(std::abs(int(dilated[(dot + 3) * 3]) - 10000), 1);
    // A masking curve at 0 leaves the image.
    EXPECT_LE(maxDiff(run(MP_calcPixelErode, img, morphParams(0.3f, 0.75f, 0.0f)), img), 1);
}

TEST_F(Morphology, PanoramaJoinsTheFirstAndLastColumns)
{
    Image img = flatImage(kW, kH, 30000, 30000, 30000);
    for (int y = 0; y < kH; ++y)
        for (int c = 0; c < 3; ++c)
            img[(std::size_t(y) * kW + kW - 1) * 3 + c] = 5000; // a dark last column
    const MP_Params p = morphParams(0.1f);
    const Image plain = run(MP_calcPixelErode, img, p);
    EXPECT_LE(std::abs(int(plain[(std::size_t(10) * kW) * 3]) - 30000), 1);
    MP_UI_SetPanoramaMode(1);
    const Image pano = run(MP_calcPixelErode, img, p);
    MP_UI_SetPanoramaMode(0);
    EXPECT_LT(pano[(std::size_t(10) * kW) * 3], 29000);
    expectThreadAndBufferIndependent(MP_calcPixelErode, sceneImage(kW, kH), morphParams(0.35f), false);
    expectThreadAndBufferIndependent(MP_calcPixelDilate, sceneImage(kW, kH), morphParams(0.35f), false, 1);
    MP_Params layered = morphParams(0.2f);
    setLayer(layered, 3, 0.0f, 50.0f);
    setCentreGeometry(layered, 4);
    expectThreadAndBufferIndependent(MP_calcPixelDilate, sceneImage(kW, kH), layered, false);
}

} // namespace morphology_test

namespace morphology_test {

// The centre-weighted mean: a pixel with a dark edge neighbour and a dark
// corner neighbour of different colours takes their mean weighted
// e^-a : e^-2a.
TEST_F(Morphology, NeighboursWeighByTheirDistance)
{
    Image img = flatImage(kW, kH, 40000, 40000, 40000);
    const std::size_t at = std::size_t(20) * kW + 30;
    for (int c = 0; c < 3; ++c) {
        img[(at + 1) * 3 + c] = 10000;      // edge neighbour
        img[(at + kW + 1) * 3 + c] = 20000; // corner neighbour
    }
    const Image out = run(MP_calcPixelErode, img, morphParams(0.1f, 0.75f));
    const float a = (0.75f * 0.98f * 2.0f + 1.0f) * 0.5f;
    const float we = std::exp(-a), wc = std::exp(-2.0f * a);
    // The centre's own plane value equals its luminance here, so it does not count.
    EXPECT_NEAR(out[at * 3], (10000.0f * we + 20000.0f * wc) / (we + wc), 2.0f);
}

} // namespace morphology_test

namespace morphology_test {

// Noise whose values come from a few levels, so that neighbours often tie
// with the centre's luminance.
Image levelImage(int w, int h, unsigned seed)
{
    Image img = noiseImage(w, h, seed);
    for (auto &v : img)
        v = (unsigned short)((v % 4) * 21845);
    return img;
}

// The row loop over eight pixels at a time gives the codes of the per-pixel
// loop: random and tied input, widths around the group of eight, a single
// column and row, panorama, layer and geometry, and through the kernel
// runner an image smaller than the operator's halo.
TEST_F(Morphology, RowLoopGivesThePerPixelCodes)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {9, 4}, {10, 5}, {11, 3}, {17, 7}, {26, 5}, {67, 13}};
    MP_Params layered = morphParams(0.2f, 0.3f);
    setLayer(layered, 3, 2.0f, 60.0f);
    setCentreGeometry(layered, 4);
    MP_Params lopsided = morphParams(0.35f, 1.0f, 0.6f);
    lopsided.lumr = 0.7f;
    lopsided.lumg = 0.2f;
    lopsided.lumb = 0.1f;
    // A negative weight: reddish pixels get a luminance below 0.
    MP_Params extreme = morphParams(0.1f);
    extreme.lumr = -1.0f;
    extreme.lumg = 1.5f;
    extreme.lumb = 0.3f;
    const MP_Params blocks[] = {morphParams(0.1f), morphParams(0.25f, 0.0f), lopsided, layered, extreme};
    for (const Size &sz : sizes)
        for (int panorama = 0; panorama <= 1; ++panorama)
            for (std::size_t b = 0; b < std::size(blocks); ++b)
                for (OpFn fn : {MP_calcPixelErode, MP_calcPixelDilate})
                    for (int tied = 0; tied <= 1; ++tied) {
                        const unsigned seed = unsigned(sz.w * 131 + sz.h * 7 + int(b));
                        const Image img = tied ? levelImage(sz.w, sz.h, seed) : noiseImage(sz.w, sz.h, seed);
                        MP_UI_SetPanoramaMode(panorama);
                        MP_setFastPaths(false);
                        const Image want = run(fn, img, blocks[b], sz.w, sz.h);
                        MP_setFastPaths(true);
                        const Image got = run(fn, img, blocks[b], sz.w, sz.h);
                        ASSERT_EQ(got, want) << sz.w << "x" << sz.h << " panorama " << panorama << " block " << b
                                             << (fn == MP_calcPixelErode ? " erode" : " dilate") << " tied "
                                             << tied;
                    }
    MP_UI_SetPanoramaMode(0);
    for (const char *name : {"MP_calcPixelErode", "MP_calcPixelDilate"}) {
        const Image img = noiseImage(5, 4, 77);
        Image want = img, got = img, s1 = img, s2 = img;
        MP_Params p1 = morphParams(0.3f), p2 = morphParams(0.3f);
        MP_setFastPaths(false);
        ASSERT_EQ(MP_calcKernelCPU(name, 5, 4, s1.data(), want.data(), 6, 6, &p1, 0, 0.0f, 1.0f), 0);
        MP_setFastPaths(true);
        ASSERT_EQ(MP_calcKernelCPU(name, 5, 4, s2.data(), got.data(), 6, 6, &p2, 0, 0.0f, 1.0f), 0);
        EXPECT_EQ(got, want) << name;
        EXPECT_NE(got, img) << name;
    }
}

} // namespace morphology_test
