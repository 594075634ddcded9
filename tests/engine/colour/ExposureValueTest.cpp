/*
 * Checks the exposure operator and the two shadow/light balance operators against results
 * recomputed in the test. Small builders fill an MP_Params for each operator, run() applies the
 * operator to a synthetic image, and the output codes are compared with a formula, with the
 * source, or with a second run. The operators differ in parameter layout: the layer row follows
 * the value rows and the geometry row follows the layer row, so a test that edits those rows
 * directly must use the index belonging to its operator.
 */
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_exposurevalue.h"

#include <cmath>
#include <string>

namespace exposurevalue_test {

using namespace colour_test;

class ExposureValue : public ColourFixture
{
};
class ExposureValueBalance : public ColourFixture
{
};

// Rows 0 and 1 hold the sliders, whose neutral position is 0.5, not 0. The layer goes in row 2 and
// spans 0 to 100, so tests that need a narrower layer or a geometry set change a copy afterwards.
MP_Params evParams(float exposure, float adjust)
{
    MP_Params p = baseParams();
    p.p[0][0] = exposure;
    p.p[1][0] = adjust;
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

// Same rows as evParams, but here 0 is the neutral value and 0.5 already applies the measured
// level in full, as the tests below expect.
MP_Params balanceParams(float shadow, float light)
{
    MP_Params p = baseParams();
    p.p[0][0] = shadow;
    p.p[1][0] = light;
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

MP_Params balanceRGBParams(float shadow, float light)
{
    MP_Params p = baseParams();
    for (int c = 0; c < 3; ++c) {
        // Strengths are interleaved per channel: shadows in rows 0, 2 and 4, lights in rows 1, 3
        // and 5. That pushes the layer to row 6 and geometry to row 7.
        p.p[2 * c][0] = shadow;
        p.p[2 * c + 1][0] = light;
    }
    setLayer(p, 6, 0.0f, 100.0f);
    return p;
}

// Both sliders at the centre: gain 1, gamma 1, no stretch.
TEST_F(ExposureValue, NeutralKeepsTheImage)
{
    const Image img = noiseImage(kW, kH, 21);
    const Image out = run(MP_calcPixelExposureValue, img, evParams(0.5f, 0.5f));
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_EQ(out[i], stored(img[i])) << i;
}

// Brightening: (v x gain)^gamma, clipped at white.
TEST_F(ExposureValue, BrighteningCurve)
{
    const Image img = noiseImage(kW, kH, 23);
    struct Case {
        float exposure, adjust, b;
    };
    for (const Case &c : {Case{1.0f, 1.0f, 1.0f}, Case{1.0f, 0.5f, 1.0f / 1.1f}, Case{0.7f, 0.2f, 0.3091f}}) {
        SCOPED_TRACE(c.exposure);
        // The second slider weighs a tenth of the first, and dividing by 1.1 keeps b within -1..1.
        // For 0.7 and 0.2: (0.1 x -0.6 + 0.4) / 1.1 = 0.3091. The listed b checks this formula
        // before the image is judged by it.
        const float b = (0.1f * ((c.adjust - 0.5f) * 2.0f) + (c.exposure - 0.5f) * 2.0f) / 1.1f;
        ASSERT_NEAR(b, c.b, 1e-4f);
        const float gain = 5.5f * b + 1.0f;
        const float gamma = 1.0f / (0.5f * (b * b) + 1.0f);
        const Image out = run(MP_calcPixelExposureValue, img, evParams(c.exposure, c.adjust));
        for (std::size_t i = 0; i < img.size(); ++i) {
            const float expected = std::min(1.0f, std::pow(float(img[i]) * kInv * gain, gamma)) * 65535.0f;
            ASSERT_NEAR(out[i], expected, 1.0f) << i;
        }
    }
}

// Darkening stretches between the darkest and brightest pixel: a flat grey
// image is only multiplied by 1 - o, a flat coloured one saturates.
TEST_F(ExposureValue, DarkeningStretch)
{
    // Exposure 0 with the second slider centred gives b = -0.909, hence gain 0.227, gamma 1.70 and
    // o 0.091. Code 40000 then ends near 2050.
    const float b = -1.0f / 1.1f;
    const float gain = 1.0f / (3.75f * -b + 1.0f);
    const float gamma = 1.0f / (-0.5f * b * b + 1.0f);
    const float o = 0.1f * -b;
    const Image grey = run(MP_calcPixelExposureValue, flatImage(kW, kH, 40000, 40000, 40000), evParams(0.0f, 0.5f));
    const float x = std::pow(40000.0f * kInv * gain, gamma);
    EXPECT_NEAR(grey[0], x * (1.0f - o) * 65535.0f, 1.0f);
    EXPECT_EQ(grey[0], grey[grey.size() - 1]);

    // With one colour everywhere, red is the darkest value and blue the brightest, so the stretch
    // sends them to the two ends of the scale.
    const Image colour = run(MP_calcPixelExposureValue, flatImage(kW, kH, 30000, 40000, 50000), evParams(0.0f, 0.5f));
    EXPECT_EQ(colour[0], 0);
    EXPECT_EQ(colour[2], 65535);
}

TEST_F(ExposureValue, GeometryLayerAndThreads)
{
    const Image img = noiseImage(kW, kH, 25);
    MP_Params p = evParams(0.3f, 0.6f);
    const Image fast = run(MP_calcPixelExposureValue, img, p);
    MP_Params full = p;
    // Just short of the 100 set by evParams, so the layer setting differs while the picture may
    // move by one code at most.
    full.p[2][1] = 99.999f;
    EXPECT_LE(maxDiff(run(MP_calcPixelExposureValue, img, full), fast), 1);

    MP_Params geo = p;
    setCentreGeometry(geo, 3);
    const Image g = run(MP_calcPixelExposureValue, img, geo);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(g[k], img[k]); // corner pixel outside the set
    expectThreadAndBufferIndependent(MP_calcPixelExposureValue, img, p, false);
    // Starts from geo, so the narrowed layer and the geometry set are exercised together.
    MP_Params layered = geo;
    setLayer(layered, 2, 3.0f, 60.0f);
    expectThreadAndBufferIndependent(MP_calcPixelExposureValue, img, layered, false);
}

TEST_F(ExposureValueBalance, SampleStep)
{
    struct Case {
        int w, h, step;
    };
    // The shorter side decides: the step is that side divided by 500, rounded up. 2000x500 gives
    // 1, 501x900 gives 2 and 1501x1600 gives 4, so the cases sit on both sides of each change.
    for (const Case &c : {Case{64, 48, 1}, Case{2000, 500, 1}, Case{501, 900, 2}, Case{1000, 1000, 2},
                          Case{1001, 4000, 3}, Case{1500, 1500, 3}, Case{1501, 1600, 4}})
        EXPECT_EQ(MP_getBalanceSampleStep(c.w, c.h), c.step) << c.w << "x" << c.h;
}

TEST_F(ExposureValueBalance, ZeroStrengthsKeepTheImage)
{
    const Image img = noiseImage(kW, kH, 27);
    const Image a = run(MP_calcPixelBalanceShadowLight, img, balanceParams(0.0f, 0.0f));
    const Image b = run(MP_calcPixelBalanceRGBShadowLight, img, balanceRGBParams(0.0f, 0.0f));
    for (std::size_t i = 0; i < img.size(); ++i) {
        ASSERT_EQ(a[i], stored(img[i])) << i;
        ASSERT_EQ(b[i], stored(img[i])) << i;
    }
}

// 8 black pixels, 8 warm highlights and grey elsewhere. The black level is
// 0; the white of each channel is the highlight mean, raised to the
// smallest highlight channel (BalanceShadowLight) or taken as it is
// (RGB variant, which neutralises the highlights to white).
TEST_F(ExposureValueBalance, LevelsFromDarkAndBrightMeans)
{
    const unsigned short warm[3] = {65535, 55000, 45000};
    Image img = flatImage(kW, kH, 20000, 20000, 20000);
    // The two groups occupy pixels 100 to 359 and 1500 to 1787, so they never overlap; the image
    // must hold at least 1788 pixels.
    for (int i = 0; i < 8; ++i) {
        unsigned short *black = &img[std::size_t(100 + 37 * i) * 3];
        black[0] = black[1] = black[2] = 0;
        unsigned short *bright = &img[std::size_t(1500 + 41 * i) * 3];
        for (int c = 0; c < 3; ++c)
            bright[c] = warm[c];
    }
    float mean[3], P = 1.0f;
    for (int c = 0; c < 3; ++c) {
        mean[c] = float(warm[c]) * kInv;
        P = std::min(P, mean[c]);
    }
    for (int rgb : {0, 1}) {
        SCOPED_TRACE(rgb);
        const Image out = rgb ? run(MP_calcPixelBalanceRGBShadowLight, img, balanceRGBParams(0.5f, 0.5f))
                              : run(MP_calcPixelBalanceShadowLight, img, balanceParams(0.5f, 0.5f));
        for (std::size_t i = 0; i < img.size(); i += 3)
            for (int c = 0; c < 3; ++c) {
                // P is the blue mean, 45000 / 65535 = 0.687. In the plain variant blue's white
                // becomes 0.687^0.687 = 0.773, so a highlight's blue reaches only about 0.89 and
                // keeps some warmth; red stays at 1.
                const float hi = rgb ? mean[c] : std::pow(mean[c], P);
                const float expected = std::min(1.0f, float(img[i + c]) * kInv / hi) * 65535.0f;
                ASSERT_NEAR(out[i + c], expected, 1.0f) << i / 3 << " channel " << c;
            }
        if (rgb) {
            // Pixel 1500 is the first highlight; its blue 45000 divided by its own mean is exactly
            // white.
            EXPECT_EQ(out[1500 * 3 + 2], 65535);
        }
    }

    // The red highlight strength at 0 leaves red alone.
    MP_Params p = balanceRGBParams(0.5f, 0.5f);
    // Row 1 is red's light strength. Only red is compared below, since the other channels are
    // still balanced.
    p.p[1][0] = 0.0f;
    const Image out = run(MP_calcPixelBalanceRGBShadowLight, img, p);
    for (std::size_t i = 0; i < img.size(); i += 3)
        ASSERT_EQ(out[i], stored(img[i]));
}

TEST_F(ExposureValueBalance, GreyStaysGreyAndThreads)
{
    // Copying red into green and blue gives all channels the same levels, so with equal strengths
    // even the per-channel operator must return exactly equal codes.
    Image img = noiseImage(kW, kH, 29);
    for (std::size_t i = 0; i < img.size(); i += 3)
        img[i + 1] = img[i + 2] = img[i];
    for (OpFn fn : {MP_calcPixelBalanceShadowLight, MP_calcPixelBalanceRGBShadowLight}) {
        const bool rgb = fn == MP_calcPixelBalanceRGBShadowLight;
        const MP_Params p = rgb ? balanceRGBParams(1.0f, 0.8f) : balanceParams(1.0f, 0.8f);
        const Image out = run(fn, img, p);
        for (std::size_t i = 0; i < img.size(); i += 3) {
            ASSERT_EQ(out[i], out[i + 1]);
            ASSERT_EQ(out[i], out[i + 2]);
        }
        // Coloured noise from here on, because grey pixels could not reveal a mix-up between
        // channels.
        const Image colour = noiseImage(kW, kH, 31);
        expectThreadAndBufferIndependent(fn, colour, p, false);
        MP_Params full = p;
        full.p[rgb ? 6 : 2][1] = 99.999f;
        EXPECT_LE(maxDiff(run(fn, colour, full), run(fn, colour, p)), 1);
        setCentreGeometry(full, rgb ? 7 : 3);
        const Image g = run(fn, colour, full);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(g[k], colour[k]);
    }
}

TEST_F(ExposureValueBalance, DispatcherRows)
{
    const Image img = sceneImage(kW, kH);
    struct Row {
        const char *name;
        OpFn fn;
        MP_Params p;
    };
    const Row rows[] = {{"MP_calcPixelExposureValue", MP_calcPixelExposureValue, evParams(0.8f, 0.4f)},
                        {"MP_calcPixelBalanceShadowLight", MP_calcPixelBalanceShadowLight, balanceParams(0.9f, 0.7f)},
                        {"MP_calcPixelBalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight,
                         balanceRGBParams(0.9f, 0.7f)}};
    for (const Row &r : rows) {
        Image a = img, b = img;
        // Each call gets a fresh copy of the row's parameters, as the operators take a non-const
        // pointer. Both calls work in place, with source and destination the same buffer.
        MP_Params p = r.p;
        ASSERT_EQ(MP_calcKernelCPU(r.name, kW, kH, a.data(), a.data(), 6, 6, &p, -1, 0, 1), 0);
        p = r.p;
        ASSERT_EQ(r.fn(kW, kH, b.data(), b.data(), 6, 6, &p), 0);
        EXPECT_EQ(a, b) << r.name;
        // Without this, two calls that both did nothing would pass the comparison above.
        EXPECT_NE(a, img) << r.name;
        // A height of 0 must be refused with -7.
        EXPECT_EQ(r.fn(kW, 0, b.data(), b.data(), 6, 6, &p), -7);
    }
}

} // namespace exposurevalue_test
