// Device kernels of the colour operators against their processor twins on
// the machine's OpenCL device (PoCL in CI): the black and white point, which
// the build keeps but the kernel runner never launches (the traits keep it
// on the processor), and the colour intensity, whose guard the engine's
// prepended defines set; here it is compiled with the guard lifted.
#include "ColourTestSupport.h"
#include "MP_operatorhelpers.h"
#include "MP_sampling.h"
#include "MP_traits.h"
#include "OpenCLManager.h"
#include "colour/MP_bwpoint.h"
#include "colour/MP_greyscale.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace colouropencl_test {

using namespace colour_test;

class ColourOpenCL : public ColourFixture
{
protected:
    void SetUp() override
    {
        ColourFixture::SetUp();
        MP_UI_SetVerbose(0);
        if (!m.loadLibrary())
            GTEST_SKIP() << "no OpenCL library on this machine";
        cl_uint platforms = 0;
        if (m.clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS || platforms == 0)
            GTEST_SKIP() << "no OpenCL platform on this machine";
        ASSERT_EQ(m.setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
        ASSERT_EQ(m.init(MP_CALCMODE_OPENCL_CPU), 0);
        bool ok = false;
        const QByteArray text = OpenCLManager::readProgramResource(&ok);
        ASSERT_TRUE(ok);
        QByteArray source = OpenCLManager::buildProgramSource(text);
        // Lift the colour intensity's guard.
        const QByteArray guard = "#define CL_DISABLE_PixelColorIntensity";
        ASSERT_TRUE(source.contains(guard));
        source.replace(guard, "/* guard lifted */");
        program = m.createProgram(MP_CALCMODE_OPENCL_CPU, source);
        ASSERT_NE(program, nullptr);
    }
    void TearDown() override
    {
        if (program)
            m.clReleaseProgram(program);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
        ColourFixture::TearDown();
    }

    // Runs kernel `name` over a w x h RGB48 image; returns the device result.
    Image runKernel(const char *name, const Image &src, const MP_Params &p, int w, int h)
    {
        Image out(src.size(), 0);
        cl_int err = CL_SUCCESS;
        cl_context ctx = m.getContext(MP_CALCMODE_OPENCL_CPU);
        cl_mem in = m.clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, src.size() * 2,
                                     const_cast<unsigned short *>(src.data()), &err);
        EXPECT_EQ(err, CL_SUCCESS);
        cl_mem dst = m.clCreateBuffer(ctx, CL_MEM_WRITE_ONLY, out.size() * 2, nullptr, &err);
        EXPECT_EQ(err, CL_SUCCESS);
        cl_mem par = m.clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(MP_Params),
                                      const_cast<MP_Params *>(&p), &err);
        EXPECT_EQ(err, CL_SUCCESS);
        cl_kernel k = m.clCreateKernel(program, name, &err);
        EXPECT_EQ(err, CL_SUCCESS) << name;
        if (k) {
            const cl_uint sx = cl_uint(w), sy = cl_uint(h);
            EXPECT_EQ(m.clSetKernelArg(k, 0, sizeof sx, &sx), CL_SUCCESS);
            EXPECT_EQ(m.clSetKernelArg(k, 1, sizeof sy, &sy), CL_SUCCESS);
            EXPECT_EQ(m.clSetKernelArg(k, 2, sizeof(cl_mem), &in), CL_SUCCESS);
            EXPECT_EQ(m.clSetKernelArg(k, 3, sizeof(cl_mem), &dst), CL_SUCCESS);
            EXPECT_EQ(m.clSetKernelArg(k, 4, sizeof(cl_mem), &par), CL_SUCCESS);
            const size_t global[2] = {size_t(w), size_t(h)};
            cl_command_queue q = m.getQueue(MP_CALCMODE_OPENCL_CPU);
            EXPECT_EQ(m.clEnqueueNDRangeKernel(q, k, 2, nullptr, global, nullptr, 0, nullptr, nullptr), CL_SUCCESS);
            EXPECT_EQ(m.clFinish(q), CL_SUCCESS);
            EXPECT_EQ(m.clEnqueueReadBuffer(q, dst, CL_TRUE, 0, out.size() * 2, out.data(), 0, nullptr, nullptr),
                      CL_SUCCESS);
            m.clReleaseKernel(k);
        }
        m.clReleaseMemObject(in);
        m.clReleaseMemObject(dst);
        m.clReleaseMemObject(par);
        return out;
    }

    double limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    OpenCLManager m;
    cl_program program = nullptr;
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

} // namespace colouropencl_test
