// The edge enhancer: identities, the radius-0 window, black pixels, the
// workers, panorama, geometry and bad input.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/denoise/MP_enhance.h"
#include "engine/settings/MP_limits.h"

#include <cmath>

namespace enhance_test {

using namespace colour_test;

// Runs the edge enhancer on small synthetic pictures and compares the resulting codes with the
// source passed through stored(), or with a second run. The tests share one route: enhance()
// builds complete settings, a test overwrites single rows of them, and run() returns the filtered
// picture. storedImage() supplies the expected picture wherever the operator must leave the
// content alone.
class Enhance : public ColourFixture
{
};

// The kernel widths are computed here from `radius`, so a test that later overwrites p.p[0][0]
// still carries the widths of the radius passed in. A radius of 0.1 asks for int(50 * scaling
// factor * multiplier).
MP_Params enhance(float radius, float macro, float micro)
{
    MP_Params p = baseParams();
    p.p[0][0] = radius;
    p.p[1][0] = macro;
    p.p[2][0] = micro;
    setCurve(p, 3, 1.0f);
    setLayer(p, 4, 0.0f, 100.0f);
    p.cpu_loopstep_mulitplier = 4.0f;
    MP_calcKernelWidths(int(radius * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
    return p;
}

Image storedImage(const Image &img)
{
    Image out = img;
    for (auto &v : out)
        v = stored(v);
    return out;
}

TEST_F(Enhance, FlatImageAndZeroMacroAreIdentities)
{
    const Image flat = flatImage(kW, kH, 20000, 30000, 40000);
    EXPECT_EQ(run(MP_calcPixelEnhance, flat, enhance(0.1f, 1.0f, 0.5f)), storedImage(flat));
    const Image scene = sceneImage(kW, kH);
    EXPECT_EQ(run(MP_calcPixelEnhance, scene, enhance(0.1f, 0.0f, 0.5f)), storedImage(scene));
    // Macro is back at 1 here, so the curve at 0 has to cancel the effect by itself.
    MP_Params p = enhance(0.1f, 1.0f, 0.5f);
    setCurve(p, 3, 0.0f);
    EXPECT_EQ(run(MP_calcPixelEnhance, scene, p), storedImage(scene));
    // The control: the same settings with the curve at 1 do act, so the equalities above are not
    // met by an operator that does nothing.
    EXPECT_NE(run(MP_calcPixelEnhance, scene, enhance(0.1f, 1.0f, 0.5f)), storedImage(scene));
}

TEST_F(Enhance, RadiusZeroSeesOneRowEachSide)
{
    // A bright row two rows above the pixel is outside the window of slider
    // 0 (r = 1); one row above, it darkens the pixel.
    Image img = flatImage(9, 9, 20000, 20000, 20000);
    auto brightRow = [&](int y) {
        Image v = img;
        for (int x = 0; x < 9; ++x)
            v[(std::size_t(y) * 9 + x) * 3] = v[(std::size_t(y) * 9 + x) * 3 + 1] = v[(std::size_t(y) * 9 + x) * 3 + 2] =
                50000;
        return v;
    };
    // Index of the first channel of column 4, row 4: (4 * 9 + 4) * 3 = 120.
    const std::size_t centre = (4 * 9 + 4) * 3;
    const MP_Params p = enhance(0.0f, 1.0f, 0.0f);
    EXPECT_EQ(run(MP_calcPixelEnhance, brightRow(2), p, 9, 9)[centre], stored(20000));
    EXPECT_LT(run(MP_calcPixelEnhance, brightRow(3), p, 9, 9)[centre], 20000);
}

TEST_F(Enhance, BlackPixelStaysBlack)
{
    Image img = noiseImage(kW, kH, 2);
    const std::size_t at = (std::size_t(10) * kW + 10) * 3;
    img[at] = img[at + 1] = img[at + 2] = 0;
    const Image out = run(MP_calcPixelEnhance, img, enhance(0.05f, 1.0f, 1.0f));
    EXPECT_EQ(out[at], 0);
    EXPECT_EQ(out[at + 1], 0);
    EXPECT_EQ(out[at + 2], 0);
}

TEST_F(Enhance, WorkersThreadsBuffersPanoramaGeometry)
{
    const Image scene = sceneImage(kW, kH);
    const MP_Params p = enhance(0.05f, 0.8f, 0.3f);
    expectThreadAndBufferIndependent(MP_calcPixelEnhance, scene, p, false);
    expectThreadAndBufferIndependent(MP_calcPixelEnhance, scene, p, false, 1);
    // The mode is set apart from the parameters and outlasts a call, so it is put to 0 before the
    // runs compared below.
    MP_UI_SetPanoramaMode(0);
    MP_Params full = p;
    // An opacity just below 100 changes next to nothing in the blend, so one code is allowed for
    // rounding between the two runs.
    setLayer(full, 4, 0.0f, 99.9999f);
    EXPECT_LE(maxDiff(run(MP_calcPixelEnhance, scene, p), run(MP_calcPixelEnhance, scene, full)), 1);
    MP_Params geo = p;
    setCentreGeometry(geo, 5);
    const Image out = run(MP_calcPixelEnhance, scene, geo);
    EXPECT_EQ(out[0], stored(scene[0]));
    EXPECT_NE(out, storedImage(scene));
}

TEST_F(Enhance, BadInput)
{
    const float bad[] = {NAN, INFINITY, -INFINITY, 1.5f, -1.0f};
    const int sizes[][2] = {{1, 1}, {3, 1000}, {1000, 3}};
    for (const auto &wh : sizes) {
        const Image img = noiseImage(wh[0], wh[1], 11);
        for (float v : bad) {
            // The widths come from a valid radius; the bad value goes into the rows only
            // afterwards. Just the return code is checked, not the picture.
            MP_Params p = enhance(0.02f, 0.5f, 0.5f);
            p.p[0][0] = p.p[1][0] = p.p[2][0] = v;
            p.p[4][0] = v;
            Image dst = img, src = img;
            EXPECT_EQ(MP_calcPixelEnhance(wh[0], wh[1], src.data(), dst.data(), 6, 6, &p), 0);
        }
    }
    Image img = noiseImage(4, 4, 1);
    MP_Params p = enhance(0.1f, 0.5f, 0.5f);
    EXPECT_EQ(MP_calcPixelEnhance(4, 4, nullptr, img.data(), 6, 6, &p), -2);
    EXPECT_EQ(MP_calcPixelEnhance(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
    // The pointers are valid here, so -7 can only come from the zero width.
    EXPECT_EQ(MP_calcPixelEnhance(0, 4, img.data(), img.data(), 6, 6, &p), -7);
}

} // namespace enhance_test
