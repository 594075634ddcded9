#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_localwhitebalance.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_fastpaths.h"

#include <string>

namespace localwb_test {

using namespace colour_test;

class LocalWhitebalance : public ColourFixture
{
};

MP_Params wbParams(float radius, float strength)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    p.cpu_loopstep_mulitplier = 0.65f * 17.5f; // as the kernel runner sets it
    setLayer(p, 2, 0.0f, 100.0f);
    const int k = int(radius * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    MP_calcKernelWidths(MP_max(1, k), &p); // what the kernel runner does before the call
    return p;
}

TEST_F(LocalWhitebalance, GainsLowerTheDominantChannelAndRaiseTheWeakOnes)
{
    const float mean[3] = {1.0f, 0.64f, 0.36f};
    float g[3];
    MP_localWhitebalanceGains(mean, g);
    EXPECT_NEAR(g[0], 0.444f, 1e-3f);
    EXPECT_NEAR(g[1], 1.054f, 1e-3f);
    EXPECT_NEAR(g[2], 1.707f, 1e-3f);
    const float s = 0.45f; // full strength
    EXPECT_NEAR(g[0] * s + 1 - s, 0.75f, 1e-3f);
    EXPECT_NEAR(g[1] * s + 1 - s, 1.024f, 1e-3f);
    EXPECT_NEAR(g[2] * s + 1 - s, 1.318f, 1e-3f);
    // A grey mean keeps every channel; a black one too (no division by 0).
    const float grey[3] = {0.3f, 0.3f, 0.3f}, black[3] = {0, 0, 0};
    for (const float *m : {grey, black}) {
        MP_localWhitebalanceGains(m, g);
        for (float v : g)
            EXPECT_NEAR(v, 1.0f, 1e-4f);
    }
}

// A uniform image whose squared normalised colour is (1, 0.64, 0.36): the
// colour (1, 0.8, 0.6). At full strength the channels scale by about 0.75,
// 1.024 and 1.318.
TEST_F(LocalWhitebalance, UniformCastIsScaledAsTheExampleSays)
{
    const Image img = flatImage(kW, kH, 65535, 52428, 39321);
    const Image out = run(MP_calcPixelLocalWhitebalance, img, wbParams(0.1f, 1.0f));
    const float expect[3] = {0.75f * 1.0f, 1.024f * 0.8f, 1.318f * 0.6f};
    for (std::size_t i = 0; i < out.size(); i += 3)
        for (int c = 0; c < 3; ++c)
            ASSERT_NEAR(float(out[i + c]) / 65535.0f, expect[c], 2e-3f) << i / 3 << " channel " << c;
}

TEST_F(LocalWhitebalance, GreyAndZeroStrengthKeepTheImageUpToTheStoreConversion)
{
    const Image grey = flatImage(kW, kH, 30000, 30000, 30000);
    Image out = run(MP_calcPixelLocalWhitebalance, grey, wbParams(0.2f, 1.0f));
    EXPECT_LE(maxDiff(out, grey), 1);
    const Image scene = sceneImage(kW, kH);
    out = run(MP_calcPixelLocalWhitebalance, scene, wbParams(0.2f, 0.0f));
    for (std::size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ(out[i], stored(scene[i])) << i;
}

// A window sees only its neighbourhood: a red half and a blue half are each
// pulled towards grey, and the same settings give the same image whatever
// the thread count, buffer layout or panorama wrap.
TEST_F(LocalWhitebalance, NeighbourhoodsAreLocalAndResultsDoNotDependOnThreads)
{
    Image img(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned short *p = &img[(std::size_t(y) * kW + x) * 3];
            const bool left = x < kW / 2;
            p[0] = left ? 50000 : 20000;
            p[1] = 30000;
            p[2] = left ? 20000 : 50000;
        }
    const MP_Params p = wbParams(0.02f, 1.0f); // radius 5
    const Image out = run(MP_calcPixelLocalWhitebalance, img, p);
    const unsigned short *l = &out[(std::size_t(kH / 2) * kW + 2) * 3];
    const unsigned short *r = &out[(std::size_t(kH / 2) * kW + kW - 3) * 3];
    EXPECT_LT(l[0], 50000);
    EXPECT_GT(l[2], 20000);
    EXPECT_GT(r[0], 20000);
    EXPECT_LT(r[2], 50000);
    expectThreadAndBufferIndependent(MP_calcPixelLocalWhitebalance, img, p, false);
    // Panorama: the left edge sees the right half across the seam.
    MP_UI_SetPanoramaMode(1);
    const Image pano = run(MP_calcPixelLocalWhitebalance, img, p);
    MP_UI_SetPanoramaMode(0);
    EXPECT_NE(pano[(std::size_t(kH / 2) * kW) * 3], out[(std::size_t(kH / 2) * kW) * 3]);
    expectThreadAndBufferIndependent(MP_calcPixelLocalWhitebalance, img, p, false, 1);
}

TEST_F(LocalWhitebalance, LayerAndGeometryStagesLimitTheEffect)
{
    const Image img = flatImage(kW, kH, 65535, 52428, 39321);
    MP_Params p = wbParams(0.1f, 1.0f);
    setCentreGeometry(p, 3);
    const Image out = run(MP_calcPixelLocalWhitebalance, img, p);
    const unsigned short *corner = &out[0];
    const unsigned short *centre = &out[(std::size_t(kH / 2) * kW + kW / 2) * 3];
    EXPECT_EQ(corner[2], stored(39321)); // outside the sets: the source colour
    EXPECT_GT(centre[2], 45000);         // inside: the blue is raised
    p = wbParams(0.1f, 1.0f);
    setLayer(p, 2, 0.0f, 50.0f); // half opacity: half-way between
    const Image half = run(MP_calcPixelLocalWhitebalance, img, p);
    EXPECT_NEAR(float(half[2]) / 65535.0f, 0.6f * (1.0f + 1.318f) / 2.0f, 3e-3f);
}

} // namespace localwb_test

namespace localwb_test {

// A sampling step longer than the radius (a block without the runner's
// loopstep multiplier) leaves the first row's windows empty: those pixels
// keep their codes exactly instead of dividing by a zero weight.
TEST_F(LocalWhitebalance, AWindowWithoutSamplesKeepsThePixel)
{
    const Image img = noiseImage(kW, kH, 12);
    MP_Params p = wbParams(0.1f, 1.0f);
    p.cpu_loopstep_mulitplier = 0.0f; // step 1 + 25 / 1 = 26 > radius
    const Image out = run(MP_calcPixelLocalWhitebalance, img, p);
    for (int x = 0; x < kW * 3; ++x)
        ASSERT_EQ(out[std::size_t(x)], img[std::size_t(x)]) << x;
    EXPECT_NE(out, img);
}

} // namespace localwb_test

namespace localwb_test {

class LocalWhitebalanceRows : public ColourFixture
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        ColourFixture::TearDown();
    }
};

struct RowCase {
    float radius, strength;
    float loopstepMultiplier; // 0: a step longer than the radius
    float layerMode, opacity;
    bool geometry;
};

// Eight pixels summed side by side from the class tiles give every output
// word of the per-pixel walk: sizes around the group of eight and windows
// wider than the picture, widths whose last whole-window group of eight
// reaches exactly one column past the right side (20 for radius 5, 131 for
// 12 on step 4), sampling steps of 1 and more, empty windows, layer modes
// and geometry, in place as well.
TEST_F(LocalWhitebalanceRows, EightPixelsAtOnceGiveTheBitsOfThePixelWalk)
{
    const RowCase cases[] = {
        {0.5f, 0.5f, 0.65f * 17.5f, 0, 100, false}, // the definition's defaults
        {0.02f, 1.0f, 1000.0f, 0, 100, false},      // radius 5, every sample
        {0.1f, 0.7f, 0.65f * 17.5f, 0, 100, false}, // radius 25, step 3
        {0.1f, 1.0f, 0.0f, 0, 100, false},          // step 26: empty windows in the first rows
        {0.06f, 0.8f, 4.0f, 7, 55, false},          // a layer mode at part opacity
        {0.08f, 1.0f, 8.0f, 0, 100, true},          // geometry
    };
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1},   {2, 3},   {7, 5},    {9, 1},  {1, 33}, {8, 8},
                          {17, 13}, {64, 48}, {131, 21}, {600, 9}, {20, 7}};
    for (const RowCase &c : cases)
        for (const Size &sz : sizes) {
            SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + " radius " + std::to_string(c.radius) +
                         " multiplier " + std::to_string(c.loopstepMultiplier));
            MP_Params p = wbParams(c.radius, c.strength);
            p.cpu_loopstep_mulitplier = c.loopstepMultiplier;
            setLayer(p, 2, c.layerMode, c.opacity);
            if (c.geometry)
                setCentreGeometry(p, 3);
            const Image img = noiseImage(sz.w, sz.h, unsigned(sz.w * 131 + sz.h));
            expectFastEqualsPlain(MP_calcPixelLocalWhitebalance, img, p, sz.w, sz.h);
        }
}

} // namespace localwb_test
