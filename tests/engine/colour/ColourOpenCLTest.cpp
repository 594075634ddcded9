// Device kernels of the colour operators against their processor twins on
// the machine's OpenCL device (PoCL in CI): the black and white point, which
// the build keeps but the kernel runner never launches (the traits keep it
// on the processor), and the colour intensity, whose guard the engine's
// prepended defines set; here it is compiled with the guard lifted.
#include "tests/engine/OpenCLTwin.h"
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/top/MP_traits.h"
#include "engine/colour/MP_bwpoint.h"
#include "engine/colour/MP_exposesynth.h"
#include "engine/colour/MP_greyscale.h"
#include "engine/settings/MP_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace colouropencl_test {

using namespace colour_test;

class ColourOpenCL : public cl_twin::OpenCLTwinTest<ColourFixture>
{
protected:
    cl_twin::ProgramText programText() const override { return {{"ColorIntensity"}, {}}; }

    // Runs kernel `name` over a w x h RGB48 image; returns the device result.
    // A kernel that reads its twin's table gets `table` as argument 5.
    Image runKernel(const char *name, const Image &src, const MP_Params &p, int w, int h,
                    const std::vector<float> *table = nullptr)
    {
        if (!table)
            return runDevice(name, w, h, src, p);
        return runDevice(name, w, h, src, p, 0, {{table->data(), table->size() * sizeof(float)}});
    }
};

TEST_F(ColourOpenCL, BWPointKernelWithinOneCodeOfItsTwin)
{
    EXPECT_EQ(MP_isCPUOperator("MP_calcPixelbwpoint"), 1); // the runner never launches it
    const int w = 61, h = 9;
    const Image img = noiseImage(w, h, 31);
    const float ranges[][2] = {{0.0f, 1.0f}, {0.25f, 0.75f}, {0.1f, 0.12f}, {0.5f, 0.5f}, {0.7f, 0.3f}};
    for (const auto &r : ranges) {
        SCOPED_TRACE(std::to_string(r[0]) + ".." + std::to_string(r[1]));
        MP_Params p = baseParams();
        p.lummin = r[0];
        p.lummax = r[1];
        const Image device = runKernel("MP_calcPixelbwpoint", img, p, w, h);
        if (r[1] > r[0]) {
            EXPECT_LE(maxDiff(device, run(MP_calcPixelbwpoint, img, p, w, h)), 1);
        } else {
            EXPECT_EQ(device, Image(img.size(), 0)); // the processor keeps the image there
        }
    }
}

TEST_F(ColourOpenCL, ColorIntensityKernelAgreesWithItsTwin)
{
    const int w = 64, h = 24;
    const Image img = noiseImage(w, h, 5);
    struct Case {
        float s;
        float curve[6];
        float mode, opacity;
        bool geometry;
    };
    const Case cases[] = {
        {0.5625f, {1, 1, 1, 1, 1, 1}, 0, 100, false},
        {1.0f, {0, 0.2f, 0.8f, 1, 0.6f, 0.3f}, 0, 100, false},
        {0.2f, {1, 0.9f, 0.7f, 0.5f, 0.3f, 0.1f}, 3, 70, false},
        {0.8f, {1, 1, 1, 1, 1, 1}, 0, 100, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.s);
        MP_Params p = baseParams();
        p.p[0][0] = c.s;
        for (int i = 0; i < 6; ++i) {
            p.p[1][2 * i] = 0.2f * float(i);
            p.p[1][2 * i + 1] = c.curve[i];
        }
        setLayer(p, 2, c.mode, c.opacity);
        if (c.geometry)
            setCentreGeometry(p, 3);
        const float *s = p.p[1];
        MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], &p);
        const Image twin = run(MP_calcPixelColorIntensity, img, p, w, h); // prepares the geometry in p
        p.width = w;
        p.height = h;
        p.geometry_needed = c.geometry ? 1 : 0; // the sets themselves go up as the user set them
        const Image device = runKernel("MP_calcPixelColorIntensity", img, p, w, h);
        // Logarithm and power on the device against the processor's table
        // of them: within 2 codes of 65535. The device's geometry helper
        // skips the processor's remap of the set extents, so pixels at the
        // rim of the shape (a near rectangle here) may differ more.
        for (std::size_t i = 0; i < twin.size(); ++i) {
            const int x = int(i / 3) % w, y = int(i / 3) / w;
            const float r = std::max(std::fabs(float(x) - 0.5f * w) / (0.25f * w),
                                     std::fabs(float(y) - 0.5f * h) / (0.25f * h));
            if (c.geometry && r > 0.8f && r < 1.25f)
                continue;
            ASSERT_LE(std::abs(int(device[i]) - int(twin[i])), 2) << x << "," << y;
        }
    }
}

namespace {
// A ramp of grey codes from 12000 to 54000 and mid-tone noise (16000..48000).
Image greyAndMidTones(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> d(16000, 48000);
    for (std::size_t i = 0; i < img.size() / 3; ++i) {
        unsigned short *px = &img[i * 3];
        if (i % 2 == 0) {
            const unsigned short g = (unsigned short)(12000 + (i * 37) % 42000);
            px[0] = px[1] = px[2] = g;
        } else {
            px[0] = (unsigned short)d(rng);
            px[1] = (unsigned short)d(rng);
            px[2] = (unsigned short)d(rng);
        }
    }
    return img;
}

} // namespace

// Built into the program, run by the kernel runner where the speed flag
// allows. The kernel reads the power from the twin's own table, so on every
// pixel, dark ones (where the power is steep) included, it gives the twin's
// codes; one code of difference is left for the device's contraction of
// products and sums into fused multiply-adds.
TEST_F(ColourOpenCL, SyntheticExposeKernelAgreesWithItsTwin)
{
    const char kName[] = "MP_calcPixelSyntheticExposePicture";
    EXPECT_EQ(MP_hasOpenCLKernelBody(kName), 1);
    EXPECT_EQ(MP_isCPUOperator(kName), 0);
    const int w = 64, h = 48;
    const Image mid = greyAndMidTones(w, h);
    const Image full = noiseImage(w, h, 23);
    std::vector<float> table(kSyntheticExposeTableSize);
    // Sliders in range and out of it: NaN reads 0, the rest is held to 0..1.
    const float sliders[] = {0.0f, 0.2f, 0.45f, 0.5f, 0.55f, 0.8f, 1.0f, std::nanf(""), -3.0f, 7.0f, INFINITY};
    for (float s : sliders) {
        SCOPED_TRACE(s);
        MP_Params p = baseParams();
        p.p[0][0] = s;
        ASSERT_EQ(MP_fillSyntheticExposeTable(&p, table.data()), 0);
        for (const Image *img : {&mid, &full}) {
            const Image twin = run(MP_calcPixelSyntheticExposePicture, *img, p, w, h);
            EXPECT_LE(maxDiff(runKernel(kName, *img, p, w, h, &table), twin), 1);
        }
    }
    // The fixed points of the twin: black lifted to 32767 at 1, white cut
    // to 57343 at 0.
    MP_Params p = baseParams();
    p.p[0][0] = 1.0f;
    ASSERT_EQ(MP_fillSyntheticExposeTable(&p, table.data()), 0);
    EXPECT_EQ(runKernel(kName, flatImage(4, 2, 0, 0, 0), p, 4, 2, &table)[0], 32767);
    p.p[0][0] = 0.0f;
    ASSERT_EQ(MP_fillSyntheticExposeTable(&p, table.data()), 0);
    EXPECT_EQ(runKernel(kName, flatImage(4, 2, 65535, 65535, 65535), p, 4, 2, &table)[0], 57343);
    EXPECT_EQ(MP_fillSyntheticExposeTable(nullptr, table.data()), -2);
    EXPECT_EQ(MP_fillSyntheticExposeTable(&p, nullptr), -2);
}

// Built into the program but kept on the processor by the traits: c^k per
// channel with the device's native power, within 3 codes of the twin's table
// (its powf, truncated); 0 and 65535 stay where they are.
TEST_F(ColourOpenCL, ReExposeKernelAgreesWithItsTwin)
{
    EXPECT_EQ(MP_hasOpenCLKernelBody("MP_calcPixelReExposePicture"), 1);
    EXPECT_EQ(MP_isCPUOperator("MP_calcPixelReExposePicture"), 1);
    // Every code once, as a 256 x 86 image (the last pixels repeat 65535).
    const int w = 256, h = 86;
    Image ramp(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = (unsigned short)std::min<std::size_t>(i, 65535);
    const float pairs[][2] = {{0.5f, 0.5f}, {0.2f, 0.8f}, {0.9f, 0.1f}, {0.0f, 1.0f}, {1.0f, 0.0f},
                              {std::nanf(""), 0.7f}, {-2.0f, 0.3f}, {0.4f, 5.0f}};
    for (const auto &pr : pairs) {
        SCOPED_TRACE(std::to_string(pr[0]) + " -> " + std::to_string(pr[1]));
        MP_Params p = baseParams();
        p.p[0][0] = pr[0];
        p.p[1][0] = pr[1];
        const Image twin = run(MP_calcPixelReExposePicture, ramp, p, w, h);
        const Image device = runKernel("MP_calcPixelReExposePicture", ramp, p, w, h);
        EXPECT_LE(maxDiff(device, twin), 3);
        EXPECT_EQ(device[0], 0);
        EXPECT_EQ(device[65535], 65535);
    }
}

} // namespace colouropencl_test
