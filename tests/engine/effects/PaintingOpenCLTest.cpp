// Device forms of the drawing operators on the machine's OpenCL device
// (PoCL in CI). The pencil drawing is built: it runs through the kernel
// runner, whole and in stripes, against its processor twin. Colour pencil,
// oil paint and comic style wait under their guards: here they are compiled
// with the guards lifted and run against their twins.
#include "tests/engine/curves/LensTestSupport.h"

#include "tests/engine/OpenCLTwin.h"
#include "engine/shared/MP_sampling.h"

#include <algorithm>
#include <cmath>

namespace painting_opencl_test {

using lens_test::block;
using lens_test::flat;
using lens_test::Image;

constexpr int kW = 200;
constexpr int kH = 1100;
constexpr double kStripeLimit = 2.0e6;
constexpr double kWholeLimit = 1.0e9;

std::unique_ptr<MP_Params> paramsOf(const std::string &name)
{
    auto p = block();
    p->unit_kernel_multiplier = 0.4f; // a disc of 10 pixels: quick on PoCL
    if (name == "MP_calcPixelOilpaint") {
        p->p[0][0] = 0.02f; // radius 4 at this unit
        p->p[1][1] = 100.0f;
    } else if (name == "MP_calcPixelComicPaint") {
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.2f;
        p->p[2][0] = 0.15f;
        p->p[3][0] = 0.48f;
        p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.01f;
        p->p[5][1] = 100.0f;
    } else {
        p->p[0][0] = 0.75f;
        p->p[1][0] = 0.5f;
        lens_test::fullMask(*p, 2);
        p->p[3][1] = 100.0f;
    }
    return p;
}

// Smooth fields with a few sharp edges.
Image drawing(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &img[(std::size_t(y) * w + x) * 3];
            const bool block = ((x / 40) + (y / 60)) % 2 == 0;
            p[0] = (unsigned short)(block ? 50000 : 12000 + x * 40);
            p[1] = (unsigned short)(block ? 30000 : 20000 + (y % 100) * 100);
            p[2] = (unsigned short)(block ? 10000 : 40000);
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

class PaintingOpenCL : public cl_twin::OpenCLTwinTest<>
{
protected:
    // Only the test of the guarded kernels needs a program of its own.
    cl_twin::ProgramText programText() const override { return {{}, {}, false}; }

    Image run(const char *name, const Image &src, bool device, double limit)
    {
        return runThroughRunner(name, kW, kH, src, *paramsOf(name), device, limit);
    }
};

TEST_F(PaintingOpenCL, PencilRunsOnTheDeviceWholeAndInStripesCloseToItsTwin)
{
    const char *name = "MP_calcPixelPencilPaint";
    EXPECT_EQ(MP_hasOpenCLKernelBody(name), 1);
    const Image src = drawing(kW, kH);
    const Image whole = run(name, src, true, kWholeLimit);
    const Image stripes = run(name, src, true, kStripeLimit);
    const Image twin = run(name, src, false, kWholeLimit);
    EXPECT_NE(whole, src);
    EXPECT_EQ(whole, stripes);
    // The twin reads a 14-bit luminance plane and 65536-entry tables (one
    // table step of the difference power near 0 is large for an exponent of
    // 0.14) and scales by 1.66666 where the device divides by 0.6: a mean
    // difference below 1 % of full scale, far below what the drawing changes.
    EXPECT_LT(meanDiff(whole, twin), 650.0);
    EXPECT_GT(meanDiff(twin, src), 10.0 * meanDiff(whole, twin));
}

TEST_F(PaintingOpenCL, GuardedKernelsCompileWithTheGuardLiftedAndFollowTheirTwins)
{
    const char *const lifted[] = {"ColorPencilPaint", "Oilpaint", "ComicPaint"};
    ASSERT_NO_FATAL_FAILURE(buildProgram({{std::begin(lifted), std::end(lifted)}, {}}));

    const int w = 60, h = 48;
    const Image src = drawing(w, h);
    for (const char *word : lifted) {
        const std::string name = std::string("MP_calcPixel") + word;
        SCOPED_TRACE(name);
        EXPECT_EQ(MP_hasOpenCLKernelBody(name.c_str()), 1);
        auto p = paramsOf(name);
        Image twin;
        ASSERT_EQ(lens_test::runNamed(name.c_str(), w, h, src, twin, p.get()), 0);
        auto q = paramsOf(name);
        q->width = w;
        q->height = h;
        lens_test::kernelWidths(name.c_str(), q.get());
        const float *s = q->p[2];
        MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], q.get());
        const Image device = runDevice(name.c_str(), w, h, src, *q);
        EXPECT_NE(device, src);
        // Oil paint decides by luminance where the twin uses the channel sum
        // and counts brighter samples separately: a few pixels at the block
        // edges differ. Comic style and colour pencil differ by their float
        // luminances and direct powers.
        EXPECT_LT(meanDiff(device, twin), 1500.0);
    }

    // A black picture: the comic kernel's posterize ratio is 1 there, as the
    // processor's, not a division by zero.
    const Image black = flat(w, h, 0, 0, 0);
    auto q = paramsOf("MP_calcPixelComicPaint");
    q->width = w;
    q->height = h;
    lens_test::kernelWidths("MP_calcPixelComicPaint", q.get());
    const Image device = runDevice("MP_calcPixelComicPaint", w, h, black, *q);
    Image twin;
    auto p = paramsOf("MP_calcPixelComicPaint");
    ASSERT_EQ(lens_test::runNamed("MP_calcPixelComicPaint", w, h, black, twin, p.get()), 0);
    for (std::size_t i = 0; i < black.size(); ++i)
        ASSERT_NEAR(int(device[i]), int(twin[i]), 2) << i;
}

} // namespace painting_opencl_test
