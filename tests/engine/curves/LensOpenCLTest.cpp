// The device bodies of the focus, tilt-shift, light tuner, reflector and blur
// kernels: the build leaves them out, so the program is built here with their
// guards lifted and each kernel is run against its processor twin on the
// machine's OpenCL device (PoCL in CI).
#include "LensTestSupport.h"

#include "MP_sampling.h"
#include "OpenCLManager.h"
#include "engine/MP_limits.h"

#include <algorithm>

namespace lens_test {

namespace {

const char *const kLifted[] = {"Focus", "TiltShift", "LightTuner", "AddReflector", "DirBlur", "DirSharpen",
                               "RadialBlur"};

class LensOpenCLTest : public LensTest
{
protected:
    void SetUp() override
    {
        LensTest::SetUp();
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
        for (const char *name : kLifted) {
            const QByteArray line = QByteArray("#define CL_DISABLE_Pixel") + name + " \r\n";
            ASSERT_TRUE(source.contains(line)) << name;
            source.replace(line, QByteArray());
        }
        program = m.createProgram(MP_CALCMODE_OPENCL_CPU, source);
        ASSERT_NE(program, nullptr);
    }
    void TearDown() override
    {
        if (program)
            m.clReleaseProgram(program);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
        LensTest::TearDown();
    }

    cl_mem buffer(const void *data, std::size_t bytes)
    {
        cl_int err = CL_SUCCESS;
        cl_mem b = m.clCreateBuffer(m.getContext(MP_CALCMODE_OPENCL_CPU), CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR,
                                    bytes, const_cast<void *>(data), &err);
        EXPECT_EQ(err, CL_SUCCESS);
        return b;
    }

    // Runs a kernel of the program over the whole image.
    Image runDevice(const char *name, int w, int h, const Image &src, const MP_Params &p)
    {
        Image out(src.size(), 0);
        cl_int err = CL_SUCCESS;
        cl_kernel k = m.clCreateKernel(program, name, &err);
        EXPECT_EQ(err, CL_SUCCESS) << name;
        if (err != CL_SUCCESS)
            return out;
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

    double limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    OpenCLManager m;
    cl_program program = nullptr;
};

// The block as the kernel runner hands it to a device run.
std::unique_ptr<MP_Params> deviceBlock(const OperatorCase &c, int w, int h)
{
    auto p = defaultsOf(c);
    p->width = w;
    p->height = h;
    kernelWidths(c.name, p.get());
    const float *s = p->p[2];
    MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], p.get());
    return p;
}

const OperatorCase &caseOf(const std::string &name)
{
    for (const OperatorCase &c : operators())
        if (name == c.name)
            return c;
    ADD_FAILURE() << name;
    return operators()[0];
}

} // namespace

TEST_F(LensOpenCLTest, LiftedKernelsAgreeWithTheirTwinsOnAFlatImage)
{
    const int w = 48, h = 40;
    // Within 3 codes: the device's float luminances, direct powers and
    // exponentials against the processor's tables and fixed-point planes.
    const Image src = flat(w, h, 30000, 22000, 9000);
    for (const char *word : kLifted) {
        const std::string name = std::string("MP_calcPixel") + word;
        SCOPED_TRACE(name);
        EXPECT_EQ(MP_hasOpenCLKernelBody(name.c_str()), 1);
        auto p = deviceBlock(caseOf(name), w, h);
        Image twin;
        ASSERT_EQ(runNamed(name.c_str(), w, h, src, twin, p.get()), 0);
        auto q = deviceBlock(caseOf(name), w, h);
        const Image device = runDevice(name.c_str(), w, h, src, *q);
        int worst = 0;
        for (std::size_t i = 0; i < twin.size(); ++i)
            worst = std::max(worst, std::abs(int(twin[i]) - int(device[i])));
        EXPECT_LE(worst, 3);
    }
}

TEST_F(LensOpenCLTest, DirectionalBlurKernelSamplesTheSameSegment)
{
    // A horizontal ramp blurred along a slanted line: both sides take the
    // same samples, so they agree to the conversion of the sums.
    const int w = 64, h = 32;
    Image src(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(x * 1000 + c * 300 + y * 50);
    for (const char *name : {"MP_calcPixelDirBlur", "MP_calcPixelDirSharpen"}) {
        SCOPED_TRACE(name);
        auto p = deviceBlock(caseOf(name), w, h);
        Image twin;
        ASSERT_EQ(runNamed(name, w, h, src, twin, p.get()), 0);
        auto q = deviceBlock(caseOf(name), w, h);
        const Image device = runDevice(name, w, h, src, *q);
        int worst = 0;
        for (std::size_t i = 0; i < twin.size(); ++i)
            worst = std::max(worst, std::abs(int(twin[i]) - int(device[i])));
        EXPECT_LE(worst, 3);
    }
}

} // namespace lens_test
