/*
 * Checks soft contrast, soft detail and luminance contrast by rebuilding their per-pixel formulas,
 * with the blur off so that the plane value follows from the pixel itself. With blur on, the tests
 * mainly compare runs with each other: lent-buffer variants with their parents, a shifted picture
 * with a shifted result, the full worker with the fast one, and the row loop with the per-pixel
 * loop. Panorama mode, the progress callback and the fast-path switch are set by separate calls,
 * not passed to the ops, so they must be in place before an op runs.
 */
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_softcontrast.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"

#include <cmath>
#include <string>

namespace softcontrast_test {

using namespace colour_test;

class SoftContrast : public ColourFixture
{
};
class SoftDetail : public ColourFixture
{
protected:
    // The fast-path switch lives outside the fixture, so a value left by one test would carry into
    // the next. Resetting it here also covers a test that leaves early on a failed ASSERT.
    void TearDown() override
    {
        MP_setFastPaths(true);
        ColourFixture::TearDown();
    }
};
class LuminanceContrast : public ColourFixture
{
};

constexpr float kInv32767 = 3.0518509e-05f;

// SoftContrast and SoftDetail: row 0 smoothing, row 1 strength, row 2 mask,
// row 3 layer. LuminanceContrast: row 0 strength, row 1 size, row 2
// brightness, row 3 mask, row 4 layer.
MP_Params softParams(float smoothing, float strength, float mask = 1.0f)
{
    MP_Params p = baseParams();
    p.p[0][0] = smoothing;
    p.p[1][0] = strength;
    setCurve(p, 2, mask);
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

MP_Params lcParams(float strength, float size, float brightness, float mask = 1.0f)
{
    MP_Params p = baseParams();
    p.p[0][0] = strength;
    p.p[1][0] = size;
    p.p[2][0] = brightness;
    setCurve(p, 3, mask);
    setLayer(p, 4, 0.0f, 100.0f);
    return p;
}

// Lent buffers for the Precalc variants.
struct Lent {
    // Sized for kW x kH pixels, one value per pixel in plane and blur and three in work, so a
    // larger picture must not go through the two adapters below.
    std::vector<unsigned short> plane = std::vector<unsigned short>(std::size_t(kW) * kH);
    std::vector<unsigned short> work = std::vector<unsigned short>(std::size_t(kW) * kH * 3);
    std::vector<unsigned short> blur = std::vector<unsigned short>(std::size_t(kW) * kH);
};

// Gives the Precalc op the parameter list of its parent, so that run() and the case tables can
// take either. The buffers are new and zeroed on each call, so nothing carries over from an
// earlier run.
int softContrastPrecalc(int w, int h, unsigned short *s, unsigned short *d, int a, int b, MP_Params *p)
{
    Lent l;
    return MP_calcPixelSoftContrastPrecalc(w, h, s, d, a, b, p, l.plane.data(), l.work.data(), l.blur.data());
}

int softDetailPrecalc(int w, int h, unsigned short *s, unsigned short *d, int a, int b, MP_Params *p)
{
    Lent l;
    return MP_calcPixelSoftDetailPrecalc(w, h, s, d, a, b, p, l.plane.data(), l.work.data(), l.blur.data());
}

// Unblurred plane value of a pixel (weights 0.25, 0.5, 0.25), 0..1.
float planeValue(const unsigned short *px, bool invert)
{
    // The weights sum to 16384, so the shift by 15 halves the 16-bit code: white gives 65535 x
    // 16384 >> 15 = 32767, or 0 when inverted. The sum still fits an int.
    const int l = (4096 * px[0] + 8192 * px[1] + 4096 * px[2]) >> 15;
    return float(invert ? 32767 - l : l) * kInv32767;
}

// s sets how far the gain moves from 1 toward the overlay factor, and above 1 it overshoots. With
// L = 0.25 and B = 0.75, ovl is 0.375 and the gain about 1.49 at s = 1 but 1.99 at s = 2.
float overlayGain(float L, float B, float s)
{
    const float ovl = L < 0.5f ? 2.0f * L * B : 1.0f - 2.0f * (1.0f - L) * (1.0f - B);
    return std::max(0.0f, (1.0f - s) + s * ovl / (L + 0.001f));
}

TEST_F(SoftContrast, BlurSize)
{
    // The expected sizes fit the longer side times the factor, cut down to an even number: 2000 x
    // 0.1875 = 375 gives 374, and 64 x 0.01 = 0.64 gives 0.
    EXPECT_EQ(MP_getSoftBlurSize(2000, 300, 0.75f * 0.25f), 374);
    EXPECT_EQ(MP_getSoftBlurSize(64, 48, 0.0f), 0);
    EXPECT_EQ(MP_getSoftBlurSize(64, 48, 0.01f), 0);
    EXPECT_EQ(MP_getSoftBlurSize(100, 2000, 3.0f * 0.25f + 0.01f), 1520);
    EXPECT_EQ(MP_getSoftBlurSize(64, 48, -1.0f), 0);
    EXPECT_GT(MP_getSoftBlurSize(32767, 32767, 1.0e30f), 0); // held, not overflowed
}

// Without blur ("Glättung" 0, or sizes that round to 0 on a small image) the
// plane is the pixel's own luminance, so every pixel can be checked.
TEST_F(SoftContrast, PerPixelWithoutBlur)
{
    const Image img = noiseImage(kW, kH, 41);
    for (float strength : {0.0f, 0.375f, 0.8f}) {
        // The three strengths give c = -4, -1 and 2.4. The sign picks the plane, inverted below 0,
        // and the magnitude is the blend strength.
        const float c = 8.0f * strength - 4.0f;
        const MP_Params p = softParams(0.0f, strength);
        const Image out = run(MP_calcPixelSoftContrast, img, p);
        for (std::size_t i = 0; i < img.size(); i += 3) {
            // The inverted plane lifts dark pixels: a grey of L = 0.2 meets B = 0.8, so ovl is
            // 0.32 and k about 1.59 at c = -1.
            const float k = overlayGain(lum(p, &img[i]), planeValue(&img[i], c < 0.0f), std::fabs(c));
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(out[i + ch], std::min(k * float(img[i + ch]), 65535.0f), 1.0f)
                    << "strength " << strength << " at " << i / 3;
        }
    }
}

TEST_F(SoftDetail, PerPixelWithoutBlur)
{
    const Image img = noiseImage(kW, kH, 43);
    for (float detail : {0.0f, 0.75f, 1.0f}) {
        const float c = 2.0f * detail - 1.0f;
        const MP_Params p = softParams(0.0f, detail);
        const Image out = run(MP_calcPixelSoftDetail, img, p);
        for (std::size_t i = 0; i < img.size(); i += 3) {
            // g sets the pixel's luminance against its plane value. Without blur a grey pixel
            // stays near 1: 0.25 over 0.251 gives 0.998.
            const float g = std::sqrt(lum(p, &img[i]) / (planeValue(&img[i], false) + 0.001f));
            // F equals 1 + c x (g - 1), so c = 0 changes nothing and c = -1 gives 2 - g. That
            // turns negative for g above 2, hence a clamp at both ends.
            const float F = g * c + 1.0f - c;
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(out[i + ch], std::clamp(F * float(img[i + ch]), 0.0f, 65535.0f), 1.0f)
                    << "detail " << detail << " at " << i / 3;
        }
    }
}

TEST_F(LuminanceContrast, PerPixelWithoutBlur)
{
    const Image img = noiseImage(kW, kH, 47);
    struct Case {
        float strength, brightness, exponent;
    };
    // Brightness 0.5 leaves the power curve linear, 1 lifts dark values with exponent 0.1, and 0
    // pushes them down with exponent 8.
    for (const Case &cs : {Case{0.5f, 0.5f, 1.0f}, Case{1.0f, 1.0f, 0.1f}, Case{0.3f, 0.0f, 8.0f}}) {
        const float s = 2.0f * cs.strength;
        const float d = std::sqrt(cs.strength);
        const MP_Params p = lcParams(cs.strength, 0.0f, cs.brightness);
        const Image out = run(MP_calcPixelLuminanceContrast, img, p);
        for (std::size_t i = 0; i < img.size(); i += 3) {
            const float k = overlayGain(lum(p, &img[i]), planeValue(&img[i], true), s);
            for (int ch = 0; ch < 3; ++ch) {
                const float X = float(img[i + ch]) * kInv;
                // The power curve is a table indexed by the truncated code.
                const int code = int(std::clamp(k * X, 0.0f, 1.0f) * 65535.0f);
                const float P = std::pow(float(code) * kInv, cs.exponent);
                // Screen blend of the curved value with the source. S - X equals P x (1 - X),
                // which is never negative, so the formula cannot darken a pixel.
                const float S = 1.0f - (1.0f - P) * (1.0f - X);
                ASSERT_NEAR(out[i + ch], (d * S + (1.0f - d) * X) * 65535.0f, 1.0f)
                    << "strength " << cs.strength << " at " << i / 3;
            }
        }
    }
}

// Neutral strengths and flat-zero masks leave the image code for code
// (fast worker); LuminanceContrast at strength 0 only goes through the
// store conversion, and with a zero mask still applies its screen blend.
TEST_F(SoftContrast, NeutralSettings)
{
    const Image img = sceneImage(kW, kH);
    struct Case {
        const char *name;
        OpFn fn;
        MP_Params p;
    };
    // Strength 0.5 is neutral in both ops, as 8 x 0.5 - 4 and 2 x 0.5 - 1 are 0. The smoothing is
    // above 0, so a blur setting alone must not alter a pixel either.
    const Case same[] = {
        {"SoftContrast centre", MP_calcPixelSoftContrast, softParams(0.75f, 0.5f)},
        {"SoftContrast mask 0", MP_calcPixelSoftContrast, softParams(0.75f, 0.9f, 0.0f)},
        {"SoftContrastPrecalc centre", softContrastPrecalc, softParams(0.75f, 0.5f)},
        {"SoftDetail centre", MP_calcPixelSoftDetail, softParams(0.4f, 0.5f)},
        {"SoftDetail mask 0", MP_calcPixelSoftDetail, softParams(0.4f, 1.0f, 0.0f)},
        {"SoftDetailPrecalc centre", softDetailPrecalc, softParams(0.4f, 0.5f)},
    };
    for (const Case &c : same)
        EXPECT_EQ(run(c.fn, img, c.p), img) << c.name;

    const Image zero = run(MP_calcPixelLuminanceContrast, img, lcParams(0.0f, 0.5f, 0.5f));
    const Image masked = run(MP_calcPixelLuminanceContrast, img, lcParams(0.64f, 0.5f, 0.5f, 0.0f));
    for (std::size_t i = 0; i < img.size(); ++i) {
        ASSERT_EQ(zero[i], stored(img[i]));
        const float X = float(img[i]) * kInv;
        // The zero mask leaves k at 1 and the linear curve makes P = X, while d = sqrt(0.64) = 0.8
        // still applies. X = 0.5 gives S = 0.75 and a result of 0.7.
        const float S = 1.0f - (1.0f - X) * (1.0f - X);
        ASSERT_NEAR(masked[i], (0.8f * S + 0.2f * X) * 65535.0f, 1.0f);
    }
}

// The default "Weicher Kontrast" (c = -1, inverted plane) brightens the dark
// blocks against their surroundings.
TEST_F(SoftContrast, DefaultBrightensShadows)
{
    const Image img = sceneImage(kW, kH);
    const Image out = run(MP_calcPixelSoftContrast, img, softParams(0.75f, 0.375f));
    double before = 0.0, after = 0.0;
    for (std::size_t i = 0; i < img.size(); i += 3)
        if (img[i] < 20000) {
            before += img[i + 1];
            after += out[i + 1];
        }
    EXPECT_GT(after, 1.2 * before);
}

// The lent-buffer variants compute what their parents compute, also through
// the layer stage and in panorama mode, and refuse missing buffers.
TEST_F(SoftContrast, PrecalcMatchesParents)
{
    const Image img = sceneImage(kW, kH);
    for (int panorama : {0, 1})
        for (int layered : {0, 1}) {
            SCOPED_TRACE(std::to_string(panorama) + " " + std::to_string(layered));
            MP_UI_SetPanoramaMode(panorama);
            MP_Params sc = softParams(0.75f, 0.2f);
            MP_Params sd = softParams(0.5f, 0.9f);
            if (layered) {
                setLayer(sc, 3, 3.0f, 70.0f);
                setLayer(sd, 3, 1.0f, 70.0f);
                setCentreGeometry(sc, 4);
                setCentreGeometry(sd, 4);
            }
            EXPECT_EQ(run(softContrastPrecalc, img, sc), run(MP_calcPixelSoftContrast, img, sc));
            EXPECT_EQ(run(softDetailPrecalc, img, sd), run(MP_calcPixelSoftDetail, img, sd));
        }

    Lent l;
    Image dst = img;
    MP_Params p = softParams(0.75f, 0.2f);
    // Each buffer is withheld in turn. dst is both source and target, so the comparison after
    // these calls shows that a refusal writes nothing.
    EXPECT_EQ(MP_calcPixelSoftContrastPrecalc(kW, kH, dst.data(), dst.data(), 6, 6, &p, nullptr, l.work.data(), l.blur.data()), -1);
    EXPECT_EQ(MP_calcPixelSoftContrastPrecalc(kW, kH, dst.data(), dst.data(), 6, 6, &p, l.plane.data(), nullptr, l.blur.data()), -1);
    EXPECT_EQ(MP_calcPixelSoftContrastPrecalc(kW, kH, dst.data(), dst.data(), 6, 6, &p, l.plane.data(), l.work.data(), nullptr), -1);
    EXPECT_EQ(dst, img);

    // SoftDetailPrecalc reports the end of its range even when it refuses.
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelSoftDetail", kW, kH, nullptr, nullptr, 6, 6, &p, 2, 0.5f, 0.25f), -2);
    progressLog().clear();
    MP_setProgressCallback(recordProgress);
    EXPECT_EQ(MP_calcPixelSoftDetailPrecalc(kW, kH, dst.data(), dst.data(), 6, 6, &p, l.plane.data(), l.work.data(), nullptr), -1);
    EXPECT_EQ(dst, img);
    ASSERT_EQ(progressLog().size(), 1u);
    EXPECT_FLOAT_EQ(progressLog()[0], 0.75f);
}

// Panorama mode wraps the blur at all edges: shifting the image round shifts
// the result the same way.
TEST_F(SoftContrast, PanoramaWrapsTheBlur)
{
    MP_UI_SetPanoramaMode(1);
    const Image img = sceneImage(kW, kH);
    const int sx = 23, sy = 7;
    auto shift = [&](const Image &a) {
        Image b(a.size());
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c)
                    b[(std::size_t((y + sy) % kH) * kW + (x + sx) % kW) * 3 + c] = a[(std::size_t(y) * kW + x) * 3 + c];
        return b;
    };
    const Image shifted = shift(img);
    // Exact equality needs the blur to see the same neighbours before and after the shift. A blur
    // that stopped at an edge would treat border pixels differently once they had moved inward.
    EXPECT_EQ(shift(run(MP_calcPixelSoftContrast, img, softParams(0.8f, 0.2f))),
              run(MP_calcPixelSoftContrast, shifted, softParams(0.8f, 0.2f)));
    EXPECT_EQ(shift(run(MP_calcPixelSoftDetail, img, softParams(0.8f, 0.9f))),
              run(MP_calcPixelSoftDetail, shifted, softParams(0.8f, 0.9f)));
    EXPECT_EQ(shift(run(MP_calcPixelLuminanceContrast, img, lcParams(0.6f, 0.9f, 0.4f))),
              run(MP_calcPixelLuminanceContrast, shifted, lcParams(0.6f, 0.9f, 0.4f)));
}

// The full worker matches the fast one where k x X stays below 1; outside
// the geometry sets pixels go through the store conversion.
TEST_F(SoftContrast, FullWorkerAndGeometry)
{
    const Image img = sceneImage(kW, kH);
    struct Case {
        const char *name;
        OpFn fn;
        MP_Params p;
        int layerRow;
    };
    // The strengths are mild, with c = -0.4 for SoftContrast and 0.4 for SoftDetail, to keep k x X
    // below 1, where both workers agree.
    const Case cases[] = {{"SoftContrast", MP_calcPixelSoftContrast, softParams(0.5f, 0.45f), 3},
                          {"SoftDetail", MP_calcPixelSoftDetail, softParams(0.5f, 0.7f), 3},
                          {"LuminanceContrast", MP_calcPixelLuminanceContrast, lcParams(0.5f, 0.5f, 0.5f), 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Image fast = run(c.fn, img, c.p);
        MP_Params full = c.p;
        // A value just short of 100 takes the op off the fast worker while the blend stays almost
        // full, so one code of difference is allowed.
        full.p[c.layerRow][1] = 99.999f;
        EXPECT_LE(maxDiff(run(c.fn, img, full), fast), 1);
        setCentreGeometry(full, c.layerRow + 1);
        const Image g = run(c.fn, img, full);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(g[k], stored(img[k]));
        const std::size_t centre = (std::size_t(kH / 2) * kW + kW / 2) * 3;
        EXPECT_LE(std::abs(int(g[centre]) - int(fast[centre])), 1);
    }
}

TEST_F(SoftContrast, ThreadsBuffersAndDispatcher)
{
    const Image img = noiseImage(kW, kH, 53);
    MP_Params sc = softParams(0.7f, 0.25f);
    MP_Params sd = softParams(0.6f, 0.9f);
    MP_Params lc = lcParams(0.7f, 0.6f, 0.3f);
    for (int panorama : {0, 1}) {
        expectThreadAndBufferIndependent(MP_calcPixelSoftContrast, img, sc, false, panorama);
        expectThreadAndBufferIndependent(softContrastPrecalc, img, sc, true, panorama);
        expectThreadAndBufferIndependent(MP_calcPixelSoftDetail, img, sd, true, panorama);
        expectThreadAndBufferIndependent(softDetailPrecalc, img, sd, true, panorama);
        expectThreadAndBufferIndependent(MP_calcPixelLuminanceContrast, img, lc, true, panorama);
    }
    // The loop ends with panorama 1 and the ops have no argument for it, so the mode is put back
    // before the two call paths are compared.
    MP_UI_SetPanoramaMode(0);
    struct Row {
        const char *name;
        OpFn fn;
        MP_Params p;
    };
    for (const Row &r : {Row{"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast, sc},
                         Row{"MP_calcPixelSoftDetail", MP_calcPixelSoftDetail, sd},
                         Row{"MP_calcPixelLuminanceContrast", MP_calcPixelLuminanceContrast, lc}}) {
        Image a = img, b = img;
        MP_Params p = r.p;
        ASSERT_EQ(MP_calcKernelCPU(r.name, kW, kH, a.data(), a.data(), 6, 6, &p, -1, 0, 1), 0);
        p = r.p;
        ASSERT_EQ(r.fn(kW, kH, b.data(), b.data(), 6, 6, &p), 0);
        EXPECT_EQ(a, b) << r.name;
        // Guards against both paths doing nothing, which would also make a and b equal.
        EXPECT_NE(a, img) << r.name;
    }
}

// The row loop over eight pixels at a time gives the codes of the per-pixel
// loop: random input with black and white pixels among it, widths around
// the group of eight, a single column and row, a plane blur wider than the
// picture, gains that overflow the 16-bit range, luminance weights that sum
// above 1 (table index held at its end), panorama, both entry points; a
// layer block checks that the layer stage still takes its own worker.
TEST_F(SoftDetail, RowLoopGivesThePerPixelCodes)
{
    struct Size {
        int w, h;
    };
    // Widths 7, 8 and 9 lie around one group, while 17 leaves one pixel over, 31 leaves seven and
    // 67 leaves three.
    const Size sizes[] = {{1, 1}, {1, 13}, {13, 1}, {7, 3}, {8, 2}, {9, 5}, {16, 3}, {17, 9}, {31, 6}, {67, 11}};
    MP_Params heavy = softParams(1.0f, 1.0f, 0.4f);
    heavy.lumr = 0.9f;
    heavy.lumg = 0.6f;
    heavy.lumb = 0.3f;
    MP_Params layered = softParams(0.3f, 0.8f);
    setLayer(layered, 3, 2.0f, 60.0f);
    const MP_Params blocks[] = {softParams(0.6f, 0.9f), softParams(0.05f, 0.0f, 0.7f), softParams(0.9f, 0.2f), heavy,
                                layered};
    for (const Size &sz : sizes)
        for (int panorama = 0; panorama <= 1; ++panorama)
            for (std::size_t b = 0; b < std::size(blocks); ++b)
                for (int precalc = 0; precalc <= 1; ++precalc) {
                    Image img = noiseImage(sz.w, sz.h, unsigned(sz.w * 977 + sz.h * 31 + int(b)));
                    // Single samples, not whole pixels, become 0 and 65535 in turn. As 11 is no
                    // multiple of 3, the extremes move through the channels: samples 0, 11 and 22
                    // fall in channels 0, 2 and 1.
                    for (std::size_t i = 0; i < img.size(); i += 11)
                        img[i] = (i / 11) % 2 ? 65535 : 0;
                    const auto once = [&](bool fast) {
                        MP_setFastPaths(fast);
                        MP_UI_SetPanoramaMode(panorama);
                        Image out = img;
                        MP_Params p = blocks[b];
                        const std::size_t n = std::size_t(sz.w) * std::size_t(sz.h);
                        std::vector<unsigned short> plane(n), work(n * 3), blur(n);
                        // The Precalc call gets a null source, so the picture can reach it only
                        // through out, where the result also lands.
                        const int rc = precalc ? MP_calcPixelSoftDetailPrecalc(sz.w, sz.h, nullptr, out.data(), 6,
                                                                               6, &p, plane.data(), work.data(),
                                                                               blur.data())
                                               : MP_calcPixelSoftDetail(sz.w, sz.h, out.data(), out.data(), 6, 6, &p);
                        // An ASSERT cannot stand here: it returns without a value, and this lambda
                        // returns an image.
                        EXPECT_EQ(rc, 0);
                        return out;
                    };
                    const Image want = once(false);
                    const Image got = once(true);
                    ASSERT_EQ(got, want) << sz.w << "x" << sz.h << " panorama " << panorama << " block " << b
                                         << " precalc " << precalc;
                    // Only the 1 x 1 picture falls under the size limit, and there a pixel has no
                    // neighbour to differ from. Block 1 is left out because its smoothing of 0.05
                    // gives little or no blur at these sizes, which can leave the gain too near 1
                    // to demand a change.
                    if (sz.w * sz.h > 8 && b != 1) {
                        EXPECT_NE(want, img) << sz.w << "x" << sz.h << " block " << b;
                    }
                }
}

} // namespace softcontrast_test
