// Gauss smoothing, the aura and its buffered form for the iterative tone
// mapper. References are built from the shared blur and the automatic black
// and white point, which have tests of their own.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_statistics.h"
#include "engine/colour/MP_bwpoint.h"
#include "engine/composites/MP_gauss.h"

#include <cmath>
#include <cstring>
#include <string>

namespace gauss_test {

using namespace colour_test;

class Gauss : public ColourFixture
{
};

// Fixes the pass count at 4, which gives the aura the same argument list as the smoothing
// operator, so run() and expectThreadAndBufferIndependent() can take either one.
int aura4(int w, int h, unsigned short *s, unsigned short *d, int sb, int db, MP_Params *p)
{
    return MP_calcPixelGaussAura(4, w, h, s, d, sb, db, p);
}

// Runs the shared blur on a copy, so the caller's picture stays available as the unblurred
// reference. The kernel size is passed directly: the tests state the size they expect instead of
// deriving it from the radius as the operator does.
Image blurred(const Image &src, int w, int h, int size, int passes)
{
    Image in = src, out(src.size());
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(size, passes, w, h, in.data(), out.data(), 6, 6), 0);
    return out;
}

// Puts each sample through the store conversion of the workers. Expected pictures need it even
// where no smoothing happens, because the trip through float and back may not return every code
// unchanged.
Image storedImage(const Image &img)
{
    Image out(img.size());
    for (std::size_t i = 0; i < img.size(); ++i)
        out[i] = stored(img[i]);
    return out;
}

// Row 0 holds the radius and row 1 the layer, as mode 0 and opacity 100. Tests that add a geometry
// set put it in row 2, directly after the layer.
MP_Params smoothParams(float radius)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    setLayer(p, 1, 0.0f, 100.0f);
    return p;
}

// The three sliders take rows 0 to 2, which moves the layer to row 3 and the geometry to row 4. A
// run of the aura rewrites these rows, so each run needs a freshly built block.
MP_Params auraParams(float radius, float strength, float darken)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    p.p[2][0] = darken;
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

// Darkening, screen glow and the stretch of the result's luminance range,
// composed from the blur and the black and white point operator. `range`
// receives the measured range.
Image auraReference(const Image &src, int w, int h, int size, int passes, float strength, float darken,
                    float range[2])
{
    const Image b = blurred(src, w, h, size, passes);
    // A darken slider of 0 to 1 gives an exponent of 1 to 4; 0.3 gives 1.9. At 0 the power leaves
    // the sample as it is.
    const float e = darken * 3.0f + 1.0f;
    Image out(src.size());
    for (std::size_t i = 0; i < src.size(); ++i) {
        const float m = powf(float(src[i]) * kInv, e);
        const float bv = float(b[i]) * kInv;
        // Screens the blurred value over the darkened one and mixes the result in by strength.
        // With bv = 0.5, m = 0.25 and strength 0.5 the screen is 0.625, the mix 0.25 + 0.375 x 0.5
        // = 0.4375, and the stored code 28671 by truncation. Strength 0 leaves m alone.
        const float o = std::clamp((1.0f - (1.0f - bv) * (1.0f - m) - m) * strength + m, 0.0f, 1.0f);
        out[i] = (unsigned short)int(o * 65535.0f);
    }
    MP_Params p = baseParams();
    setLayer(p, 0, 0.0f, 100.0f);
    // The range has to be measured on the glowing picture before the stretch, which works in place
    // and overwrites it. The operator gets the range through the block, and the caller gets the
    // same two values to compare with the aura's own.
    MP_MT_CalcMinMaxLuminance(float(w), float(h), out.data(), &p.lummin, &p.lummax);
    range[0] = p.lummin;
    range[1] = p.lummax;
    EXPECT_EQ(MP_calcPixelautomaticbwpoint(w, h, out.data(), out.data(), 6, 6, &p), 0);
    return out;
}

// Size = trunc(min(w, h) x radius^1.3 x 0.48), 4 passes; the plain worker
// stores trunc(b / 65535 x 65535).
TEST_F(Gauss, SmoothIsTheFourPassBlurOfItsSize)
{
    const Image scene = sceneImage(100, 400);
    struct Case {
        float radius;
        int w, h, size;
    };
    // The last case shows that the shorter side sets the size: 100 x 1 x 0.48 = 48, where the
    // longer side of 400 would give 192.
    const Case cases[] = {{0.0f, kW, kH, 0}, {0.5f, kW, kH, 9}, {1.0f, kW, kH, 23}, {1.0f, 100, 400, 48}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.radius);
        const Image img = c.w == kW ? sceneImage(kW, kH) : scene;
        const Image out = run(MP_calcPixelGaussSmooth, img, smoothParams(c.radius), c.w, c.h);
        EXPECT_EQ(out, storedImage(blurred(img, c.w, c.h, c.size, 4)));
        // A size of 0 must leave the picture alone apart from the store conversion. This is
        // checked against the source itself, so it doesn't depend on what the shared blur does
        // with an empty kernel.
        if (c.size == 0) {
            EXPECT_EQ(out, storedImage(img));
        }
    }
}

TEST_F(Gauss, SmoothLayerOpacityAndGeometry)
{
    const Image img = noiseImage(kW, kH, 4);
    const Image plain = run(MP_calcPixelGaussSmooth, img, smoothParams(0.5f));

    // Opacity 0 has to give back the source, though still through the store conversion, hence
    // storedImage(img) and not img.
    MP_Params none = smoothParams(0.5f);
    none.p[1][1] = 0.0f;
    EXPECT_EQ(run(MP_calcPixelGaussSmooth, img, none), storedImage(img));

    MP_Params g = smoothParams(0.5f);
    setCentreGeometry(g, 2);
    const Image geo = run(MP_calcPixelGaussSmooth, img, g);
    // Index of the first channel of the middle pixel, at three samples per pixel. The centre lies
    // inside the geometry set and may differ by one code from the run without geometry; the pixel
    // at (1, 1) lies outside and must match the stored source exactly.
    const std::size_t centre = (std::size_t(kH / 2) * kW + kW / 2) * 3;
    const std::size_t corner = (std::size_t(1) * kW + 1) * 3;
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(std::abs(int(geo[centre + c]) - int(plain[centre + c])), 1);
        EXPECT_EQ(geo[corner + c], stored(img[corner + c]));
    }
}

TEST_F(Gauss, AuraDarkensGlowsAndStretches)
{
    const Image img = sceneImage(kW, kH);
    struct Case {
        float radius, strength, darken;
        int size;
    };
    // The first case blurs with size 0, so the picture glows with itself. The second has neither
    // glow nor darkening, which leaves only the stretch. The last has both sliders at their end,
    // with exponent 4 and the full screen.
    const Case cases[] = {{0.0f, 0.5f, 0.0f, 0}, {0.5f, 0.0f, 0.0f, 9}, {0.5f, 0.5f, 0.3f, 9},
                          {1.0f, 1.0f, 1.0f, 23}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.radius << " " << c.strength << " " << c.darken);
        float range[2];
        const Image ref = auraReference(img, kW, kH, c.size, 4, c.strength, c.darken, range);
        MP_Params p = auraParams(c.radius, c.strength, c.darken);
        // Separate buffers let the test see that the source is not written to.
        Image in = img, out(img.size(), 5);
        ASSERT_EQ(MP_calcPixelGaussAura(4, kW, kH, in.data(), out.data(), 6, 6, &p), 0);
        EXPECT_EQ(out, ref);
        EXPECT_EQ(in, img);
        // The aura leaves its measured range in the caller's block, and it must equal the
        // reference exactly. The last check makes sure the range is not empty, so there is
        // something to stretch.
        EXPECT_EQ(p.lummin, range[0]);
        EXPECT_EQ(p.lummax, range[1]);
        EXPECT_LT(range[0], range[1]);
    }
}

// The block afterwards holds what the stretch ran with: row 0 = (0, 100),
// row 1 = the former geometry row, nothing else. Outside the geometry sets
// both stages leave the pixel (store conversion twice).
TEST_F(Gauss, AuraRewritesItsBlockAndKeepsItsGeometry)
{
    const Image img = sceneImage(kW, kH);
    MP_Params p = auraParams(0.5f, 0.7f, 0.4f);
    // Mode 2 at opacity 80 differs from the (0, 100) expected in row 0 afterwards, so a layer row
    // carried over into the stretch would show up.
    setLayer(p, 3, 2.0f, 80.0f);
    setCentreGeometry(p, 4);
    float geometry[MP_MAX_PARAMETERSETS];
    // Saved before the run, because the aura clears row 4 once its content has moved to row 1.
    std::memcpy(geometry, p.p[4], sizeof(geometry));
    Image in = img, out(img.size());
    ASSERT_EQ(MP_calcPixelGaussAura(4, kW, kH, in.data(), out.data(), 6, 6, &p), 0);

    EXPECT_EQ(p.p[0][0], 0.0f);
    EXPECT_EQ(p.p[0][1], 100.0f);
    for (int j = 2; j < MP_MAX_PARAMETERSETS; ++j)
        ASSERT_EQ(p.p[0][j], 0.0f);
    EXPECT_EQ(std::memcmp(p.p[1], geometry, sizeof(geometry)), 0);
    for (int row = 2; row < MP_MAX_PARAMETER; ++row)
        for (int j = 0; j < MP_MAX_PARAMETERSETS; ++j)
            ASSERT_EQ(p.p[row][j], 0.0f) << row << " " << j;
    EXPECT_GT(p.lummax, p.lummin);

    const std::size_t corner = (std::size_t(1) * kW + 1) * 3;
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(out[corner + c], stored(stored(img[corner + c])));
}

// The tone mapper's entry: the same aura on its buffers with its pass count.
TEST_F(Gauss, BufferedStepMatchesTheAuraAndRefusesMissingBuffers)
{
    const Image img = noiseImage(kW, kH, 8);
    MP_Params ref = auraParams(0.4f, 0.6f, 0.2f);
    Image refOut = img;
    // Two passes instead of the usual four, so a buffered step that ignored its pass count would
    // not match.
    ASSERT_EQ(MP_calcPixelGaussAura(2, kW, kH, refOut.data(), refOut.data(), 6, 6, &ref), 0);

    Image a(img.size()), b(img.size());
    MP_Params p = auraParams(0.4f, 0.6f, 0.2f);
    Image work = img;
    ASSERT_EQ(MP_calcIterativeTMSmoothStep(2, kW, kH, work.data(), work.data(), 6, 6, &p, a.data(), b.data()), 0);
    EXPECT_EQ(work, refOut);
    // Compares the complete blocks, so the rewritten rows and the measured range must agree as
    // well as the picture.
    EXPECT_EQ(std::memcmp(&p, &ref, sizeof(MP_Params)), 0);

    // Leaves out one working buffer at a time. The refusal has to come before anything is written:
    // the destination keeps its fill of 321 and the rows keep their sliders, so the caller can
    // still use the block.
    for (int missing = 0; missing < 2; ++missing) {
        MP_Params q = auraParams(0.4f, 0.6f, 0.2f);
        const MP_Params before = q;
        Image src = img, dst(img.size(), 321);
        EXPECT_EQ(MP_calcIterativeTMSmoothStep(2, kW, kH, src.data(), dst.data(), 6, 6, &q,
                                               missing == 0 ? nullptr : a.data(), missing == 1 ? nullptr : b.data()),
                  -1);
        EXPECT_EQ(dst, Image(img.size(), 321));
        EXPECT_EQ(std::memcmp(q.p, before.p, sizeof(q.p)), 0);
    }
}

TEST_F(Gauss, ThreadsBuffersDispatcherAndRefusals)
{
    const Image img = noiseImage(kW, kH, 12);
    // Mode 5 at opacity 70 with a geometry set, so the blending is tested for thread and buffer
    // independence as well as the plain settings.
    MP_Params layered = smoothParams(0.6f);
    setLayer(layered, 1, 5.0f, 70.0f);
    setCentreGeometry(layered, 2);
    expectThreadAndBufferIndependent(MP_calcPixelGaussSmooth, img, smoothParams(0.6f), false);
    expectThreadAndBufferIndependent(MP_calcPixelGaussSmooth, img, layered, false);
    MP_Params auraLayered = auraParams(0.6f, 0.8f, 0.5f);
    setLayer(auraLayered, 3, 5.0f, 70.0f);
    setCentreGeometry(auraLayered, 4);
    expectThreadAndBufferIndependent(aura4, img, auraParams(0.6f, 0.8f, 0.5f), false);
    expectThreadAndBufferIndependent(aura4, img, auraLayered, false);

    // The dispatcher runs the aura with 4 passes.
    MP_Params byName = auraParams(0.6f, 0.8f, 0.5f);
    Image viaName = img;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelGaussAura", kW, kH, viaName.data(), viaName.data(), 6, 6, &byName, 0,
                               0.0f, 1.0f),
              0);
    EXPECT_EQ(viaName, run(aura4, img, auraParams(0.6f, 0.8f, 0.5f)));
    MP_Params smoothByName = smoothParams(0.6f);
    viaName = img;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelGaussSmooth", kW, kH, viaName.data(), viaName.data(), 6, 6,
                               &smoothByName, 0, 0.0f, 1.0f),
              0);
    EXPECT_EQ(viaName, run(MP_calcPixelGaussSmooth, img, smoothParams(0.6f)));

    Image px(6, 100);
    MP_Params p = auraParams(0.5f, 0.5f, 0.5f);
    struct Case {
        int w, h;
        bool src, dst, params;
        int rc;
    };
    // A null source, destination or block gives -2, a width or height below 1 gives -7. Both
    // operators must agree on the code and leave the fill of 7 in the destination.
    const Case cases[] = {{1, 1, false, true, true, -2}, {1, 1, true, false, true, -2},
                          {1, 1, true, true, false, -2}, {0, 1, true, true, true, -7},
                          {1, -3, true, true, true, -7}};
    for (const Case &c : cases) {
        Image out(6, 7);
        unsigned short *s = c.src ? px.data() : nullptr;
        unsigned short *d = c.dst ? out.data() : nullptr;
        MP_Params *q = c.params ? &p : nullptr;
        EXPECT_EQ(MP_calcPixelGaussSmooth(c.w, c.h, s, d, 6, 6, q), c.rc);
        EXPECT_EQ(MP_calcPixelGaussAura(4, c.w, c.h, s, d, 6, 6, q), c.rc);
        EXPECT_EQ(out, Image(6, 7));
    }
}

// Smoothing reports after every wave of its pass, the aura after waves 0,
// 4, 8, ... only; both within the stored offset and scale.
TEST_F(Gauss, ProgressCadence)
{
    const int w = 8, h = 384; // one thread: six waves of 64 rows
    // The wave height depends on the thread count, so the expected rows below hold only with a
    // single thread.
    resetThreads(1);
    const Image img = sceneImage(w, h);
    MP_setProgressCallback(recordProgress);

    struct Case {
        const char *name;
        MP_Params params;
        std::vector<int> rowsDone;
    };
    // Rows finished at each report. For the aura, waves 0 and 4 end at rows 64 and 320, so with
    // offset 0.2 and scale 0.5 it reports about 0.283 and 0.617. It never reports the end of its
    // range, while smoothing finishes at 0.7.
    const Case cases[] = {{"MP_calcPixelGaussSmooth", smoothParams(0.3f), {64, 128, 192, 256, 320, 384}},
                          {"MP_calcPixelGaussAura", auraParams(0.3f, 0.5f, 0.2f), {64, 320}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        progressLog().clear();
        MP_Params p = c.params;
        Image out = img;
        ASSERT_EQ(MP_calcKernelCPU(c.name, w, h, out.data(), out.data(), 6, 6, &p, 3, 0.2f, 0.5f), 0);
        ASSERT_EQ(progressLog().size(), c.rowsDone.size());
        for (std::size_t i = 0; i < c.rowsDone.size(); ++i)
            EXPECT_FLOAT_EQ(progressLog()[i], 0.2f + 0.5f * float(c.rowsDone[i]) / float(h));
    }
    // The caller's callback is in place again.
    EXPECT_EQ(MP_getProgressCallback(), recordProgress);
}

// The layered smoothing blends on pieces of a row on the fast path, and the
// plain one stores eight codes at a time: the same codes as the one-pixel
// loops for several modes, opacities, with and without geometry, rows
// shorter than a piece and of several pieces, on separate buffers and in
// place.
TEST_F(Gauss, SmoothingFastPathEqualsPlainPath)
{
    struct Case {
        float mode, opacity;
        bool geometry;
    };
    const Case cases[] = {{0.0f, 100.0f, false}, {9.0f, 14.0f, false}, {3.0f, 100.0f, false}, {0.0f, 45.0f, false},
                          {5.0f, 70.0f, true},  {9.0f, 60.0f, true}};
    struct Size {
        int w, h;
    };
    // Rows of 3, 189 and 609 samples. None is a multiple of eight, so each width leaves a
    // remainder for the code that handles the end of a row.
    const Size sizes[] = {{1, 7}, {63, 5}, {203, 6}};
    for (const Size &sz : sizes)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h) + " mode " + std::to_string(c.mode) +
                         " at " + std::to_string(c.opacity) + (c.geometry ? " with geometry" : ""));
            MP_Params p = smoothParams(0.3f);
            setLayer(p, 1, c.mode, c.opacity);
            if (c.geometry)
                setCentreGeometry(p, 2);
            expectFastEqualsPlain(MP_calcPixelGaussSmooth, noiseImage(sz.w, sz.h, unsigned(sz.w + sz.h)), p, sz.w,
                                  sz.h);
        }
}

} // namespace gauss_test
