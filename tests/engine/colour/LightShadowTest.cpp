#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_lightshadow.h"

#include <cmath>
#include <string>

namespace lightshadow_test {

using namespace colour_test;

class LightShadow : public ColourFixture
{
};

// "Licht/Schatten anpassen" at its defaults: no clipping, both curves at 0.5.
MP_Params lsParams()
{
    MP_Params p = baseParams();
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.0f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    setLayer(p, 4, 0.0f, 100.0f);
    return p;
}

MP_Params clsParams(float high, float shadow)
{
    MP_Params p = baseParams();
    p.p[0][0] = high;
    p.p[1][0] = shadow;
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

const unsigned short *pixel(const Image &img, int x, int y) { return &img[(std::size_t(y) * kW + x) * 3]; }

int precalc(int w, int h, unsigned short *s, unsigned short *d, int a, int b, MP_Params *p)
{
    std::vector<unsigned short> plane(std::size_t(w) * h), work(std::size_t(w) * h * 3);
    return MP_calcPixelLightShadowPrecalc(w, h, s, d, a, b, p, plane.data(), work.data());
}

// At the defaults the highlight curve is the identity and the shadow curve
// lifts by (1 - Y) / 2 x 0.001 x (1 - X): black becomes 32.
TEST_F(LightShadow, DefaultsOnlyLiftTheShadowsSlightly)
{
    Image img = noiseImage(kW, kH, 11);
    img[0] = img[1] = img[2] = 0;
    const MP_Params p = lsParams();
    for (int full : {0, 1}) {
        MP_Params q = p;
        if (full)
            q.p[4][1] = 99.999f;
        const Image out = run(MP_calcPixelLightShadow, img, q);
        EXPECT_EQ(out[0], 32);
        EXPECT_EQ(out[1], 32);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const unsigned short *in = pixel(img, x, y);
                const float w = (1.0f - lum(p, in)) * 0.5f;
                for (int c = 0; c < 3; ++c) {
                    const float X = float(in[c]) * kInv;
                    const float expected = (X + w * 0.001f * (1.0f - X)) * 65535.0f;
                    ASSERT_NEAR(pixel(out, x, y)[c], expected, 2.0f) << x << "," << y << " full " << full;
                }
            }
    }
}

// Clipping: shadows below sc go black before the curves (only the shadow
// lift remains), highlights above hc are scaled down to it.
TEST_F(LightShadow, ClipLevels)
{
    const Image img = sceneImage(kW, kH);
    MP_Params p = lsParams();
    p.p[1][0] = 1.0f; // sc = 0.5
    const Image shadows = run(MP_calcPixelLightShadow, img, p);
    int black = 0;
    for (std::size_t i = 0; i < img.size(); i += 3) {
        if (lum(p, &img[i]) >= 0.5f)
            continue;
        ++black;
        EXPECT_LE(shadows[i], 33);
        EXPECT_EQ(shadows[i], shadows[i + 1]);
        EXPECT_EQ(shadows[i], shadows[i + 2]);
    }
    EXPECT_GT(black, 0);

    p = lsParams();
    p.p[0][0] = 0.0f; // hc = 0.5
    const Image grey = run(MP_calcPixelLightShadow, flatImage(kW, kH, 60000, 60000, 60000), p);
    EXPECT_NEAR(grey[0], 32768, 3);
}

// "Lichter anpassen" at the top bends the highlight curve hard upwards:
// bright pixels (weight Y^2) rise a lot, dark ones hardly.
TEST_F(LightShadow, HighlightCurveActsOnBrightPixels)
{
    MP_Params p = lsParams();
    p.p[2][0] = 1.0f;
    const Image bright = run(MP_calcPixelLightShadow, flatImage(kW, kH, 50000, 50000, 50000), p);
    const Image dark = run(MP_calcPixelLightShadow, flatImage(kW, kH, 3000, 3000, 3000), p);
    EXPECT_GT(bright[0], 58000);
    EXPECT_LT(dark[0], 3000 + 300);
}

// The Precalc variant is LightShadow without the clipping, also through the
// full worker, and reports the end of its progress range once.
TEST_F(LightShadow, PrecalcIgnoresClippingAndReportsOnce)
{
    const Image img = sceneImage(kW, kH);
    for (int full : {0, 1}) {
        MP_Params plain = lsParams();
        plain.p[2][0] = 0.8f;
        plain.p[3][0] = 0.2f;
        if (full)
            setCentreGeometry(plain, 5);
        MP_Params clipped = plain;
        clipped.p[0][0] = 0.0f;
        clipped.p[1][0] = 1.0f;
        EXPECT_EQ(run(precalc, img, clipped), run(MP_calcPixelLightShadow, img, plain)) << full;
    }

    // Stores the progress context (step 3, offset 0.25, scale 0.5).
    MP_Params p = lsParams();
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelLightShadow", kW, kH, nullptr, nullptr, 6, 6, &p, 3, 0.25f, 0.5f), -2);
    progressLog().clear();
    MP_setProgressCallback(recordProgress);
    run(precalc, img, p);
    ASSERT_EQ(progressLog().size(), 1u);
    EXPECT_FLOAT_EQ(progressLog()[0], 0.75f);

    Image dst = img;
    std::vector<unsigned short> plane(std::size_t(kW) * kH), work(std::size_t(kW) * kH * 3);
    EXPECT_EQ(MP_calcPixelLightShadowPrecalc(kW, kH, dst.data(), dst.data(), 6, 6, &p, nullptr, work.data()), -1);
    EXPECT_EQ(MP_calcPixelLightShadowPrecalc(kW, kH, dst.data(), dst.data(), 6, 6, &p, plane.data(), nullptr), -1);
    EXPECT_EQ(dst, img);
}

TEST_F(LightShadow, ColorExponents)
{
    EXPECT_NEAR(MP_getColorLightShadowExponent(0.0f), 0.025f, 1e-6f);
    EXPECT_NEAR(MP_getColorLightShadowExponent(0.5f), 1.3f, 1e-5f);
    EXPECT_NEAR(MP_getColorLightShadowExponent(1.0f), 6.25f, 1e-5f);
}

// ColorLightShadow keeps grey grey and keeps the channel sum of coloured
// pixels (where no channel clips) while it shifts their balance.
TEST_F(LightShadow, ColorKeepsGreyAndChannelSum)
{
    Image grey = noiseImage(kW, kH, 13);
    for (std::size_t i = 0; i < grey.size(); i += 3)
        grey[i + 1] = grey[i + 2] = grey[i];
    const Image outGrey = run(MP_calcPixelColorLightShadow, grey, clsParams(1.0f, 0.0f));
    for (std::size_t i = 0; i < grey.size(); ++i)
        ASSERT_NEAR(outGrey[i], stored(grey[i]), 1) << i;

    const unsigned short colours[2][3] = {{9000, 6000, 3000}, {42000, 36000, 33000}};
    for (const auto &px : colours) {
        const Image img = flatImage(kW, kH, px[0], px[1], px[2]);
        const Image out = run(MP_calcPixelColorLightShadow, img, clsParams(1.0f, 1.0f));
        EXPECT_NEAR(out[0] + out[1] + out[2], px[0] + px[1] + px[2], 3);
        EXPECT_GT(std::abs(int(out[0]) - int(px[0])), 50) << px[0];
    }
}

// Outside the geometry sets all three operators keep the codes exactly.
TEST_F(LightShadow, GeometryOutsideKeepsCodes)
{
    const Image img = noiseImage(kW, kH, 17);
    struct Case {
        const char *name;
        OpFn fn;
        MP_Params p;
        int row;
    };
    MP_Params ls = lsParams();
    ls.p[2][0] = 0.9f;
    const Case cases[] = {{"LightShadow", MP_calcPixelLightShadow, ls, 5},
                          {"LightShadowPrecalc", precalc, ls, 5},
                          {"ColorLightShadow", MP_calcPixelColorLightShadow, clsParams(0.9f, 0.1f), 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MP_Params p = c.p;
        setCentreGeometry(p, c.row);
        const Image out = run(c.fn, img, p);
        const Image all = run(c.fn, img, c.p);
        for (int y : {0, 3, kH - 1})
            for (int x : {0, 5, kW - 1})
                for (int k = 0; k < 3; ++k)
                    EXPECT_EQ(pixel(out, x, y)[k], pixel(img, x, y)[k]);
        for (int k = 0; k < 3; ++k)
            EXPECT_LE(std::abs(int(pixel(out, kW / 2, kH / 2)[k]) - int(pixel(all, kW / 2, kH / 2)[k])), 1);
    }
}

TEST_F(LightShadow, ThreadsBuffersAndDispatcher)
{
    const Image img = noiseImage(kW, kH, 19);
    MP_Params ls = lsParams();
    ls.p[0][0] = 0.6f;
    ls.p[1][0] = 0.3f;
    ls.p[2][0] = 0.7f;
    ls.p[3][0] = 0.2f;
    MP_Params lsLayer = ls;
    setLayer(lsLayer, 4, 3.0f, 70.0f);
    MP_Params cls = clsParams(0.8f, 0.2f);
    MP_Params clsLayer = cls;
    setLayer(clsLayer, 2, 1.0f, 50.0f);
    expectThreadAndBufferIndependent(MP_calcPixelLightShadow, img, ls, false);
    expectThreadAndBufferIndependent(MP_calcPixelLightShadow, img, lsLayer, false);
    expectThreadAndBufferIndependent(precalc, img, ls, false);
    expectThreadAndBufferIndependent(MP_calcPixelColorLightShadow, img, cls, false);
    expectThreadAndBufferIndependent(MP_calcPixelColorLightShadow, img, clsLayer, false);

    for (const char *name : {"MP_calcPixelLightShadow", "MP_calcPixelColorLightShadow"}) {
        const bool colour = name[12] == 'C';
        MP_Params p = colour ? cls : ls;
        Image a = img, b = img;
        ASSERT_EQ(MP_calcKernelCPU(name, kW, kH, a.data(), a.data(), 6, 6, &p, -1, 0, 1), 0);
        p = colour ? cls : ls;
        ASSERT_EQ((colour ? MP_calcPixelColorLightShadow : MP_calcPixelLightShadow)(kW, kH, b.data(), b.data(), 6, 6, &p), 0);
        EXPECT_EQ(a, b) << name;
    }
}

// The fast worker's lanes give the one-pixel loop's codes: sizes below, at
// and off the lane width, one row and one column, both clip levels (pixels
// turned black, pixels scaled down, pixels at both ends of the scale) and
// curves bent hard both ways.
TEST_F(LightShadow, LanesGiveTheBitsOfThePixelLoop)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {7, 3}, {8, 2}, {1, 37}, {61, 1}, {101, 9}, {64, 48}};
    struct Case {
        float high, shadow, highCurve, shadowCurve; // rows 0..3
    };
    const Case cases[] = {{1.0f, 0.0f, 0.5f, 0.5f}, {0.3f, 0.6f, 0.9f, 0.1f}, {0.0f, 1.0f, 0.0f, 1.0f},
                          {0.8f, 0.2f, 1.0f, 0.0f}};
    unsigned seed = 5;
    for (const Size &sz : sizes)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + " high " + std::to_string(c.high) +
                         " shadow " + std::to_string(c.shadow));
            Image img = noiseImage(sz.w, sz.h, seed++);
            for (std::size_t i = 0; i < img.size(); ++i)
                img[i] = i % 17 == 0 ? 65535 : i % 19 == 0 ? 0 : img[i];
            MP_Params p = lsParams();
            p.p[0][0] = c.high;
            p.p[1][0] = c.shadow;
            p.p[2][0] = c.highCurve;
            p.p[3][0] = c.shadowCurve;
            expectFastEqualsPlain(MP_calcPixelLightShadow, img, p, sz.w, sz.h);
        }
}

} // namespace lightshadow_test
