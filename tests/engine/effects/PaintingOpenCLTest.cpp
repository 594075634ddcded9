// Device forms of the drawing operators on the machine's OpenCL device
// (PoCL in CI). The pencil drawing is built: it runs through the kernel
// runner, whole and in stripes, against its processor twin. Colour pencil,
// oil paint and comic style wait under their guards: here they are compiled
// with the guards lifted and run against their twins.
#include "../curves/LensTestSupport.h"

#include "MP_kernelrunner.h"
#include "MP_sampling.h"
#include "OpenCLManager.h"
#include "engine/MP_limits.h"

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

class PaintingOpenCL : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetUnitKernelMultiplier(0.4f);
        if (!m.loadLibrary())
            GTEST_SKIP() << "no OpenCL library on this machine";
        cl_uint platforms = 0;
        if (m.clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS || platforms == 0)
            GTEST_SKIP() << "no OpenCL platform on this machine";
        ASSERT_EQ(m.setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
        ASSERT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0) << "no OpenCL processor device";
        ASSERT_EQ(m.init(MP_CALCMODE_OPENCL_CPU), 0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    }
    void TearDown() override
    {
        if (program)
            m.clReleaseProgram(program);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, cpuLimit);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, gpuLimit);
        MP_UI_SetUnitKernelMultiplier(unit);
        MP_ClearBuffer();
    }

    Image run(const char *name, const Image &src, bool device, double limit)
    {
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
        MP_UI_SetCalcForceMode(device ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
        Image in = src, out(src.size(), 4321);
        auto p = paramsOf(name);
        EXPECT_EQ(executeKernel(&m, name, kW, kH, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f, true, true),
                  0);
        EXPECT_EQ(MP_UI_GetCalcMode(), device ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU) << name;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return out;
    }

    Image runDirect(const char *name, int w, int h, const Image &src, const MP_Params &p)
    {
        Image out(src.size(), 0);
        cl_int err = CL_SUCCESS;
        cl_kernel k = m.clCreateKernel(program, name, &err);
        EXPECT_EQ(err, CL_SUCCESS) << name;
        if (err != CL_SUCCESS)
            return out;
        cl_context ctx = m.getContext(MP_CALCMODE_OPENCL_CPU);
        auto buffer = [&](const void *data, std::size_t bytes) {
            return m.clCreateBuffer(ctx, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, bytes, const_cast<void *>(data),
                                    &err);
        };
        cl_mem in = buffer(src.data(), src.size() * 2);
        cl_mem dst = buffer(out.data(), out.size() * 2);
        cl_mem pb = buffer(&p, sizeof(MP_Params));
        const cl_uint sx = cl_uint(w), sy = cl_uint(h);
        m.clSetKernelArg(k, 0, sizeof(sx), &sx);
        m.clSetKernelArg(k, 1, sizeof(sy), &sy);
        m.clSetKernelArg(k, 2, sizeof(cl_mem), &in);
        m.clSetKernelArg(k, 3, sizeof(cl_mem), &dst);
        m.clSetKernelArg(k, 4, sizeof(cl_mem), &pb);
        const size_t global[2] = {size_t(w), size_t(h)};
        cl_command_queue q = m.getQueue(MP_CALCMODE_OPENCL_CPU);
        EXPECT_EQ(m.clEnqueueNDRangeKernel(q, k, 2, nullptr, global, nullptr, 0, nullptr, nullptr), CL_SUCCESS);
        EXPECT_EQ(m.clFinish(q), CL_SUCCESS);
        EXPECT_EQ(m.clEnqueueReadBuffer(q, dst, CL_TRUE, 0, out.size() * 2, out.data(), 0, nullptr, nullptr),
                  CL_SUCCESS);
        m.clReleaseMemObject(in);
        m.clReleaseMemObject(dst);
        m.clReleaseMemObject(pb);
        m.clReleaseKernel(k);
        return out;
    }

    double cpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    double gpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    float unit = MP_UI_GetUnitKernelMultiplier();
    OpenCLManager m;
    cl_program program = nullptr;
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
    bool ok = false;
    const QByteArray text = OpenCLManager::readProgramResource(&ok);
    ASSERT_TRUE(ok);
    QByteArray source = OpenCLManager::buildProgramSource(text);
    for (const char *word : lifted) {
        const QByteArray line = QByteArray("#define CL_DISABLE_Pixel") + word + " \r\n";
        ASSERT_TRUE(source.contains(line)) << word;
        source.replace(line, QByteArray());
    }
    program = m.createProgram(MP_CALCMODE_OPENCL_CPU, source);
    ASSERT_NE(program, nullptr);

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
        const Image device = runDirect(name.c_str(), w, h, src, *q);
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
    const Image device = runDirect("MP_calcPixelComicPaint", w, h, black, *q);
    Image twin;
    auto p = paramsOf("MP_calcPixelComicPaint");
    ASSERT_EQ(lens_test::runNamed("MP_calcPixelComicPaint", w, h, black, twin, p.get()), 0);
    for (std::size_t i = 0; i < black.size(); ++i)
        ASSERT_NEAR(int(device[i]), int(twin[i]), 2) << i;
}

} // namespace painting_opencl_test
