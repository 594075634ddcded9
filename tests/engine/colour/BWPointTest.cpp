// Automatic black and white point: the point table, the fast and full
// workers, geometry, and what it refuses.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_bwpoint.h"

#include <cmath>
#include <limits>

namespace bwpoint_test {

using namespace colour_test;

// Stretches small images with MP_calcPixelautomaticbwpoint and compares the codes with values
// worked out by hand, with another run of the worker, or with the untouched source. pointParams
// gives each test its block: the caller supplies the two points in lummin and lummax, row 0 holds
// the layer mode and opacity, and row 1 is free for geometry. At full opacity without geometry the
// results are compared exactly. The other settings pass through the store conversion, so they are
// held to a small tolerance or to stored() values.
class AutoBWPoint : public ColourFixture
{
};

// lo and hi are fractions of the code range. Mode 0 at opacity 100 selects the fast worker; a test
// that wants the full one changes row 0 or adds geometry afterwards.
MP_Params pointParams(float lo, float hi)
{
    MP_Params p = baseParams();
    p.lummin = lo;
    p.lummax = hi;
    setLayer(p, 0, 0.0f, 100.0f);
    return p;
}

// One pixel per code, all three channels the same.
Image codeImage(const std::vector<unsigned short> &codes)
{
    Image img;
    for (unsigned short c : codes)
        img.insert(img.end(), {c, c, c});
    return img;
}

TEST_F(AutoBWPoint, TableSpreadsTheRangeBetweenTheTwoPoints)
{
    struct Case {
        float lo, hi;
        std::vector<unsigned short> in, out;
    };
    // The expected codes follow (code - lo x 65536) / (hi - lo), truncated and held to 0..65535.
    // For 0.25..0.75, 20000 gives (20000 - 16384) x 2 = 7232, and 49152 gives 65536, cut to 65535.
    // For 0.1..0.9, 6600 gives 46.4 x 1.25 = 58. The inputs sit on both sides of each point, where
    // an error of one code would show.
    const Case cases[] = {
        {0.25f, 0.75f,
         {0, 16383, 16384, 16385, 20000, 32767, 32768, 49151, 49152, 65535},
         {0, 0, 0, 2, 7232, 32766, 32768, 65534, 65535, 65535}},
        {0.1f, 0.9f, {6553, 6554, 6600, 32768, 58981, 58982, 65535}, {0, 0, 58, 32768, 65534, 65535, 65535}},
    };
    for (const Case &c : cases) {
        const Image src = codeImage(c.in);
        MP_Params p = pointParams(c.lo, c.hi);
        const int w = int(c.in.size());
        const Image out = run(MP_calcPixelautomaticbwpoint, src, p, w, 1);
        EXPECT_EQ(out, codeImage(c.out)) << c.lo << ".." << c.hi;
    }
}

// No usable range (a flat image measured by the caller, crossed points, a
// value that is not a number): the table is the identity.
TEST_F(AutoBWPoint, EmptyRangeLeavesTheImage)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Image img = noiseImage(kW, kH, 3);
    // NaN compares false with everything, so it is tried as either point: a range check has to
    // reject it on both sides.
    const float ranges[][2] = {{0.4f, 0.4f}, {0.8f, 0.2f}, {nan, 0.9f}, {0.1f, nan}};
    for (const auto &r : ranges) {
        EXPECT_EQ(run(MP_calcPixelautomaticbwpoint, img, pointParams(r[0], r[1])), img) << r[0] << " " << r[1];
        // The full worker goes through the store conversion instead.
        MP_Params q = pointParams(r[0], r[1]);
        // An opacity just short of 100 is enough to leave the fast path. With an identity table
        // the blend mixes the image with itself, so the opacity adds no visible change of its own.
        q.p[0][1] = 99.999f;
        const Image full = run(MP_calcPixelautomaticbwpoint, img, q);
        for (std::size_t i = 0; i < img.size(); ++i)
            ASSERT_LE(std::abs(int(full[i]) - int(stored(img[i]))), 1) << i;
    }
}

TEST_F(AutoBWPoint, LayerOpacityAndGeometry)
{
    const Image img = sceneImage(kW, kH);
    const Image fast = run(MP_calcPixelautomaticbwpoint, img, pointParams(0.1f, 0.7f));

    // Half opacity: halfway between the source and the stretched image.
    MP_Params half = pointParams(0.1f, 0.7f);
    half.p[0][1] = 50.0f;
    const Image mixed = run(MP_calcPixelautomaticbwpoint, img, half);
    // The midpoint is taken in integers and drops its half; the tolerance of 2 covers that and the
    // rounding of the worker's own blend.
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_NEAR(mixed[i], (int(img[i]) + int(fast[i])) / 2, 2) << i;

    // Geometry in row 1: inside the set the stretch, outside the source.
    MP_Params g = pointParams(0.1f, 0.7f);
    setCentreGeometry(g, 1);
    const Image geo = run(MP_calcPixelautomaticbwpoint, img, g);
    // Index of the first channel of a pixel: (y x width + x) x 3. The centre lies well inside the
    // ellipse, and pixel (1, 1) well outside it.
    const std::size_t centre = (std::size_t(kH / 2) * kW + kW / 2) * 3;
    const std::size_t corner = (std::size_t(1) * kW + 1) * 3;
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(std::abs(int(geo[centre + c]) - int(fast[centre + c])), 1);
        EXPECT_EQ(geo[corner + c], stored(img[corner + c]));
    }
}

TEST_F(AutoBWPoint, ThreadsBuffersDispatcherAndRefusals)
{
    const Image img = noiseImage(kW, kH, 11);
    MP_Params layered = pointParams(0.2f, 0.8f);
    // A mode other than 0, partial opacity and geometry together make the second comparison run
    // the full worker, while the plain block covers the fast one.
    setLayer(layered, 0, 3.0f, 70.0f);
    setCentreGeometry(layered, 1);
    expectThreadAndBufferIndependent(MP_calcPixelautomaticbwpoint, img, pointParams(0.2f, 0.8f), false);
    expectThreadAndBufferIndependent(MP_calcPixelautomaticbwpoint, img, layered, false);

    Image viaName = img;
    MP_Params p = pointParams(0.2f, 0.8f);
    // Source and destination are the same buffer here, so this also checks the call by name in
    // place. The result must equal a direct call with a fresh block.
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelautomaticbwpoint", kW, kH, viaName.data(), viaName.data(), 6, 6, &p, 0,
                               0.0f, 1.0f),
              0);
    EXPECT_EQ(viaName, run(MP_calcPixelautomaticbwpoint, img, pointParams(0.2f, 0.8f)));

    Image px(6, 100);
    struct Case {
        int w, h;
        bool src, dst, params;
        int rc;
    };
    // A missing image or parameter block returns -2, a width or height of zero or less returns -7.
    const Case cases[] = {{1, 1, false, true, true, -2}, {1, 1, true, false, true, -2},
                          {1, 1, true, true, false, -2}, {0, 1, true, true, true, -7},
                          {1, -1, true, true, true, -7}};
    for (const Case &c : cases) {
        // The destination starts at 7 and the source at 100, so a refused call that wrote or
        // copied anything would change the comparison below.
        Image out(6, 7);
        EXPECT_EQ(MP_calcPixelautomaticbwpoint(c.w, c.h, c.src ? px.data() : nullptr, c.dst ? out.data() : nullptr,
                                               6, 6, c.params ? &p : nullptr),
                  c.rc);
        EXPECT_EQ(out, Image(6, 7));
    }
}

} // namespace bwpoint_test
