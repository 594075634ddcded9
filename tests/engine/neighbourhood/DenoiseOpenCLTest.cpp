// Device kernels of the neighbourhood denoise and sharpen operators on the
// machine's OpenCL device (PoCL in CI). Chromatic aberration, colour clouds
// and banding are built: they run through the kernel runner, whole and in
// stripes, against their processor twins. Colour denoise, flatten denoise
// and sharpen wait under their prepended guards: here they are compiled with
// the guards lifted and run against their twins on a flat image.
#include "../curves/LensTestSupport.h"

#include "MP_kernelrunner.h"
#include "MP_sampling.h"
#include "OpenCLManager.h"
#include "engine/MP_limits.h"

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

class NeighbourhoodDenoiseOpenCL : public ::testing::Test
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
        MP_UI_SetUnitKernelMultiplier(1.0f);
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

    // One run through the kernel runner; `device` false forces the processor.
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

    // A kernel of a program built here, run directly over the whole image.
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
        const Image device = runDirect(name.c_str(), w, h, src, *q);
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
