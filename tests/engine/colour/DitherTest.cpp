#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_dither.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_fastpaths.h"

#include <cmath>
#include <set>
#include <string>

namespace dither_test {

using namespace colour_test;

class Dither : public ColourFixture
{
};
class Doppler : public ColourFixture
{
};
class RemoveArtifacts : public ColourFixture
{
};

MP_Params ditherParams(float intensity)
{
    MP_Params p = baseParams();
    p.p[0][0] = intensity;
    setLayer(p, 1, 0.0f, 100.0f);
    return p;
}

MP_Params artifactParams(float correction, float spread, float dither)
{
    MP_Params p = baseParams();
    p.p[0][0] = correction;
    p.p[1][0] = spread;
    p.p[2][0] = dither;
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

MP_Params dopplerParams(float quality, float sharpness, float mask = 1.0f)
{
    MP_Params p = baseParams();
    p.p[0][0] = quality;
    p.p[1][0] = sharpness;
    setCurve(p, 2, mask);
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

double meanOf(const Image &img)
{
    double s = 0;
    for (unsigned short v : img)
        s += v;
    return s / double(img.size());
}

double spreadOf(const Image &img)
{
    const double m = meanOf(img);
    double s = 0;
    for (unsigned short v : img)
        s += (v - m) * (v - m);
    return std::sqrt(s / double(img.size()));
}

TEST_F(Dither, LevelsFollowTheSlider)
{
    const float values[] = {0.0f, 0.01f, 0.1f, 0.5f, 1.0f};
    const float fs[] = {65535.0f, 333.0f, 182.7f, 77.4f, 32.0f};
    const float ra[] = {65535.0f, 315.0f, 164.7f, 59.4f, 14.0f};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(MP_ditherFSLevels(values[i]), fs[i], 0.5f) << values[i];
        EXPECT_NEAR(MP_removeArtifactsLevels(values[i]), ra[i], 0.5f) << values[i];
    }
}

// "Intensität" 1: 32 levels a channel, black stays black (also where errors
// would reach it), and the diffusion keeps the mean brightness.
TEST_F(Dither, FullIntensityQuantisesTo32LevelsAndKeepsBlack)
{
    Image img = sceneImage(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int c = 0; c < 3; ++c)
            img[(std::size_t(y) * kW + 10) * 3 + c] = 0; // a black column inside the picture
    const Image out = run(MP_calcPixelDitherFS, img, ditherParams(1.0f));
    std::set<unsigned short> levels;
    for (int k = 0; k <= 32; ++k)
        levels.insert((unsigned short)int(float(k) * (1.0f / 32.0f) * 65535.0f));
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_TRUE(levels.count(out[i])) << i << ": " << out[i];
    for (int y = 0; y < kH; ++y)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out[(std::size_t(y) * kW + 10) * 3 + c], 0);
    const Image grey = flatImage(kW, kH, 20000, 20000, 20000);
    const Image g = run(MP_calcPixelDitherFS, grey, ditherParams(1.0f));
    EXPECT_NEAR(meanOf(g), 20000.0, 65535.0 / 32.0 / 2.0);
    EXPECT_GT(spreadOf(g), 0.0); // the error is spread, not dropped
    // A flat grey without diffusion would be one level everywhere.
}

TEST_F(Dither, ZeroIntensityKeepsTheImageUpToTheStoreConversion)
{
    const Image img = noiseImage(kW, kH, 5);
    const Image out = run(MP_calcPixelDitherFS, img, ditherParams(0.0f));
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], stored(img[i]), 1) << i;
}

TEST_F(RemoveArtifacts, FlatImagesStayAndFlatNoiseIsCalmed)
{
    const Image flat = flatImage(kW, kH, 12345, 23456, 34567);
    Image out = run(MP_calcPixelRemoveArtifacts, flat, artifactParams(0.3f, 0.3f, 0.0f));
    EXPECT_LE(maxDiff(out, flat), 1);
    Image noisy = flatImage(kW, kH, 30000, 30000, 30000);
    std::mt19937 rng(3);
    for (auto &v : noisy)
        v = (unsigned short)(int(v) + int(rng() % 400) - 200);
    out = run(MP_calcPixelRemoveArtifacts, noisy, artifactParams(0.3f, 0.5f, 0.0f));
    EXPECT_LT(spreadOf(out), spreadOf(noisy) * 0.7);
    EXPECT_LT(maxDiff(out, noisy), 400);
    // Dither 1: 14 levels, the flatness weighting spreads the error.
    out = run(MP_calcPixelRemoveArtifacts, noisy, artifactParams(0.3f, 0.5f, 1.0f));
    std::set<unsigned short> values(out.begin(), out.end());
    EXPECT_LE(values.size(), 15u);
    MP_Params p = artifactParams(0.3f, 0.5f, 0.5f);
    expectThreadAndBufferIndependent(MP_calcPixelRemoveArtifacts, noisy, p, true);
}

TEST_F(Doppler, UniformImagesStayAndEdgesMove)
{
    const Image flat = flatImage(kW, kH, 30000, 20000, 10000);
    Image out = run(MP_calcPixelDoppler, flat, dopplerParams(0.5f, 0.3f));
    EXPECT_LE(maxDiff(out, flat), 1);
    // A step: pixels near it take colour from the other side, pixels far
    // from it stay.
    Image step = flatImage(kW, kH, 10000, 10000, 10000);
    for (int y = 0; y < kH; ++y)
        for (int x = kW / 2; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                step[(std::size_t(y) * kW + x) * 3 + c] = 50000;
    const MP_Params p = dopplerParams(0.3f, 0.0f); // radius 3, luminance differences only
    out = run(MP_calcPixelDoppler, step, p);
    const std::size_t row = std::size_t(kH / 2) * kW;
    EXPECT_GT(out[(row + kW / 2 - 1) * 3], 10000 + 1000);
    EXPECT_LT(out[(row + kW / 2) * 3], 50000 - 1000);
    EXPECT_LE(std::abs(int(out[(row + 5) * 3]) - 10000), 1);
    // A masking curve at 0 leaves every pixel.
    out = run(MP_calcPixelDoppler, step, dopplerParams(0.3f, 0.0f, 0.0f));
    EXPECT_LE(maxDiff(out, step), 1);
    // Panorama: the left edge sees the bright right edge across the seam.
    MP_UI_SetPanoramaMode(1);
    const Image pano = run(MP_calcPixelDoppler, step, p);
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(pano[row * 3], out[row * 3] + 1000);
    expectThreadAndBufferIndependent(MP_calcPixelDoppler, sceneImage(kW, kH), dopplerParams(0.6f, 0.5f), false);
}

} // namespace dither_test

// The row forms of artefact reduction and of the dithering passes against
// their per-pixel forms: every output word the same, over sizes around the
// group of eight and parameter sets that reach the borders, every scale
// count, diffusion that hands errors on, layer modes and geometry.
namespace dither_test {

class RowForms : public ColourFixture
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        ColourFixture::TearDown();
    }
};

struct Size {
    int w, h;
};
constexpr Size kSizes[] = {{1, 1}, {2, 3}, {7, 5}, {9, 1}, {1, 33}, {8, 8}, {13, 17}, {33, 9}, {64, 48}, {131, 21}};

// Noise with flat patches (where the flatness test lets the mean through)
// and a few saturated pixels (where diffused error is capped).
Image testImage(int w, int h, unsigned seed)
{
    Image img = noiseImage(w, h, seed);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &img[(std::size_t(y) * w + x) * 3];
            if ((x / 6 + y / 5) % 3 == 0) {
                p[0] = (unsigned short)(30000 + (x & 3) * 40);
                p[1] = (unsigned short)(32000 + (y & 1) * 25);
                p[2] = 29000;
            } else if ((x * 7 + y) % 23 == 0) {
                p[0] = p[1] = p[2] = 65535;
            }
        }
    return img;
}

// A grey just above one of the 32 levels of full dithering intensity, on
// which no error arises there, with single other pixels late in their group
// of eight: their error has to be handed on though the group's first
// pixels hand nothing.
Image sparseImage(int w, int h)
{
    Image img(std::size_t(w) * h * 3, 16424);
    for (int y = 1; y < h; y += 3)
        for (int x = 5; x < w; x += 8) {
            unsigned short *p = &img[(std::size_t(y) * w + x) * 3];
            p[0] = 30000;
            p[1] = 20000;
            p[2] = 45000;
        }
    return img;
}

struct ArtifactCase {
    float correction, spread, dither; // spread 0 .. 1: 1 .. 9 scales
    float layerMode, opacity;
    bool geometry;
};

TEST_F(RowForms, RemoveArtifactsRowsGiveTheBitsOfThePixelLoops)
{
    const ArtifactCase cases[] = {
        {0.3f, 0.3f, 0.0f, 0, 100, false},  // the definition's defaults
        {0.0f, 0.0f, 0.0f, 0, 100, false},  // one scale
        {1.0f, 0.6f, 0.5f, 0, 100, false},  // coarse levels: errors handed on
        {0.7f, 1.0f, 1.0f, 0, 100, false},  // nine scales, 14 levels
        {0.3f, 0.45f, 0.8f, 5, 60, false},  // a layer mode at part opacity
        {0.5f, 0.3f, 0.6f, 0, 100, true},   // geometry
    };
    for (const ArtifactCase &c : cases)
        for (const Size &sz : kSizes) {
            SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + " spread " + std::to_string(c.spread) +
                         " dither " + std::to_string(c.dither) + " layer " + std::to_string(c.layerMode));
            MP_Params p = baseParams();
            p.p[0][0] = c.correction;
            p.p[1][0] = c.spread;
            p.p[2][0] = c.dither;
            setLayer(p, 3, c.layerMode, c.opacity);
            if (c.geometry)
                setCentreGeometry(p, 4);
            for (const Image &img : {testImage(sz.w, sz.h, unsigned(sz.w * 31 + sz.h)), sparseImage(sz.w, sz.h)})
                expectFastEqualsPlain(MP_calcPixelRemoveArtifacts, img, p, sz.w, sz.h);
        }
}

TEST_F(RowForms, DitherRowsGiveTheBitsOfThePixelLoop)
{
    for (float intensity : {0.0f, 0.5f, 0.9f, 1.0f})
        for (const Size &sz : kSizes) {
            SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + " intensity " +
                         std::to_string(intensity));
            MP_Params p = baseParams();
            p.p[0][0] = intensity;
            setLayer(p, 1, intensity > 0.8f ? 3.0f : 0.0f, intensity > 0.8f ? 70.0f : 100.0f);
            for (const Image &img : {testImage(sz.w, sz.h, unsigned(sz.h * 57 + sz.w)), sparseImage(sz.w, sz.h)})
                expectFastEqualsPlain(MP_calcPixelDitherFS, img, p, sz.w, sz.h);
        }
}

} // namespace dither_test
