// Device kernels of the neighbourhood denoise and sharpen operators on the
// machine's OpenCL device (PoCL in CI). Chromatic aberration, colour clouds
// and banding are built: they run through the kernel runner, whole and in
// stripes, against their processor twins. Colour denoise, flatten denoise
// and sharpen wait under their prepended guards: here they are compiled with
// the guards lifted and run against their twins on a flat image.
#include "tests/engine/curves/LensTestSupport.h"

#include "tests/engine/OpenCLTwin.h"
#include "engine/shared/MP_sampling.h"

#include <algorithm>
#include <cmath>

namespace denoise_opencl_test {

using lens_test::block;
using lens_test::flat;
using lens_test::fullMask;
using lens_test::Image;

// 300 x 1300: three stripes of 500 rows when the device limit below holds a
// stripe with its halo but not the whole image.
constexpr int kW = 300;
constexpr int kH = 1300;
constexpr double kStripeLimit = 3.0e6;
constexpr double kWholeLimit = 1.0e9;

std::unique_ptr<MP_Params> paramsOf(const char *name)
{
    auto p = block();
    p->cpu_loopstep_mulitplier = 10.0f;
    p->gpu_loopstep_mulitplier = 10.0f;
    const std::string n = name;
    if (n == "MP_calcPixelChromaticAberration") {
        p->p[0][0] = 0.2f; // r = 6
        p->p[1][0] = 0.5f;
        p->p[2][1] = 100.0f;
    } else {
        p->p[0][0] = 0.02f; // r0 = 10, step 2 (or 1 for the small-radius kernels)
        p->p[1][0] = 0.5f;
        fullMask(*p, n == "MP_calcPixelSharpen" ? 1 : 2);
        p->p[n == "MP_calcPixelSharpen" ? 2 : 3][1] = 100.0f;
        if (n == "MP_calcPixelDeNoiseColor" || n == "MP_calcPixelDeNoiseFlatten")
            p->p[0][0] = 0.1f;
    }
    return p;
}

// A smooth colour field with fine texture and some sharp colour edges.
Image textured()
{
    Image img(std::size_t(kW) * kH * 3);
    unsigned seed = 99;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int n = int((seed >> 16) % 2001) - 1000;
            unsigned short *p = &img[(std::size_t(y) * kW + x) * 3];
            const bool fringe = (x / 25) % 4 == 0;
            p[0] = (unsigned short)std::clamp(20000 + x * 80 + n + (fringe ? 6000 : 0), 0, 65535);
            p[1] = (unsigned short)std::clamp(25000 + (y % 200) * 60 + n, 0, 65535);
            p[2] = (unsigned short)std::clamp(30000 - x * 40 + n - (fringe ? 6000 : 0), 0, 65535);
        }
    return img;
}

double meanDiff(const Image &a, const Image &b)
{
    double s = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        s += std::abs(int(a[i]) - int(b[i]));
    return s / double(a.size());
}

int maxDiff(const Image &a, const Image &b)
{
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

class NeighbourhoodDenoiseOpenCL : public cl_twin::OpenCLTwinTest<>
{
protected:
    // Only the test of the guarded kernels needs a program of its own.
    cl_twin::ProgramText programText() const override { return {{}, {}, false}; }

    Image run(const char *name, const Image &src, bool device, double limit)
    {
        return runThroughRunner(name, kW, kH, src, *paramsOf(name), device, limit);
    }
};

const char *const kBuilt[] = {"MP_calcPixelChromaticAberration", "MP_calcPixelColorClouds",
                              "MP_calcPixelDeNoiseBanding"};

TEST_F(NeighbourhoodDenoiseOpenCL, BuiltKernelsGiveTheSamePixelsWholeAndInStripes)
{
    const Image src = textured();
    for (const char *name : kBuilt) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MP_hasOpenCLKernelBody(name), 1);
        const Image whole = run(name, src, true, kWholeLimit);
        const Image stripes = run(name, src, true, kStripeLimit);
        EXPECT_NE(whole, src);
        EXPECT_EQ(whole, stripes);
    }
}

TEST_F(NeighbourhoodDenoiseOpenCL, BuiltKernelsAgreeWithTheirTwinsOnGreyAndUniformImages)
{
    // Within 8 codes: the processor restores luminance from its fixed-point
    // plane (weights summing to 16382 / 16384), the device from float.
    for (const Image &src : {flat(kW, kH, 30000, 30000, 30000), flat(kW, kH, 40000, 25000, 12000)}) {
        for (const char *name : kBuilt) {
            SCOPED_TRACE(name);
            const Image device = run(name, src, true, kWholeLimit);
            const Image twin = run(name, src, false, kWholeLimit);
            EXPECT_LE(maxDiff(device, twin), 8);
        }
    }
}

TEST_F(NeighbourhoodDenoiseOpenCL, BuiltKernelsStayCloseToTheirTwinsOnATexturedImage)
{
    // The device weighs neighbours by exp(-d^2 / r^2) where the processor
    // uses exp(-d^2 / 2r^2) (chromatic aberration: practically 1), and
    // measures float luminances: a mean difference below 40 codes (0.06 %;
    // measured 2 for the chromatic aberration, 11 for the colour clouds and
    // 7 for the banding on PoCL), well below what the operators change.
    const Image src = textured();
    for (const char *name : kBuilt) {
        SCOPED_TRACE(name);
        const Image device = run(name, src, true, kWholeLimit);
        const Image twin = run(name, src, false, kWholeLimit);
        EXPECT_LT(meanDiff(device, twin), 40.0);
        EXPECT_GT(meanDiff(twin, src), 2.0 * meanDiff(device, twin));
    }
}

TEST_F(NeighbourhoodDenoiseOpenCL, GuardedKernelsCompileWithTheGuardLiftedAndAgreeOnAFlatImage)
{
    const char *const lifted[] = {"DeNoiseColor", "DeNoiseFlatten", "Sharpen"};
    ASSERT_NO_FATAL_FAILURE(buildProgram({{std::begin(lifted), std::end(lifted)}, {}}));

    const int w = 48, h = 40;
    const Image src = flat(w, h, 30000, 22000, 9000);
    for (const char *word : lifted) {
        const std::string name = std::string("MP_calcPixel") + word;
        SCOPED_TRACE(name);
        EXPECT_EQ(MP_hasOpenCLKernelBody(name.c_str()), 1);
        auto p = paramsOf(name.c_str());
        Image twin;
        ASSERT_EQ(lens_test::runNamed(name.c_str(), w, h, src, twin, p.get()), 0);
        auto q = paramsOf(name.c_str());
        q->width = w;
        q->height = h;
        lens_test::kernelWidths(name.c_str(), q.get());
        const float *s = q->p[name == "MP_calcPixelSharpen" ? 1 : 2];
        MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], q.get());
        const Image device = runDevice(name.c_str(), w, h, src, *q);
        // Colour denoise and sharpen within 6 codes: the processor's
        // fixed-point luminance plane and its added constants against float
        // luminances. Flatten within 0.3 % of full scale (200 codes): the
        // processor divides the window mean by the pixel's luminance + 0.001,
        // which scales a flat pixel of luminance 0.35 by 0.9971; the device
        // adds no constant.
        EXPECT_LE(maxDiff(twin, device), name == "MP_calcPixelDeNoiseFlatten" ? 200 : 6);
    }
}

} // namespace denoise_opencl_test
