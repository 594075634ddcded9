// The device bodies of the smoothing and contrast kernels: the build leaves
// them out, so the program is built here with their guards lifted and each
// kernel is run against its processor twin on the machine's OpenCL device
// (PoCL in CI).
#include "../curves/LensTestSupport.h"

#include "MP_sampling.h"
#include "OpenCLManager.h"
#include "engine/MP_limits.h"

#include <algorithm>

namespace smoothcontrast_cl_test {

using namespace lens_test;

namespace {

struct Case {
    const char *word;
    void (*defaults)(MP_Params &p);
};

const Case kCases[] = {
    {"ChannelSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.8f; p.p[3][0] = 0.2f; layerRow(p, 4); }},
    {"ImageSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.25f; fullMask(p, 2); layerRow(p, 3); }},
    {"VeilingGlare", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; fullMask(p, 2); layerRow(p, 3); }},
    {"BalanceChroma", [](MP_Params &p) { p.p[0][0] = 0.5f; p.p[1][0] = 0.49f; fullMask(p, 2); layerRow(p, 3); }},
    {"LocalContour", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.75f; fullMask(p, 2); layerRow(p, 3); }},
    {"ColorContrast", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; fullMask(p, 2); layerRow(p, 3); }},
    {"ColorSmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][2] = 1; p.p[2][3] = 1; p.p[2][4] = 1; layerRow(p, 3); }},
    {"SkySmooth", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][2] = 0.39f; p.p[2][3] = 0.5f; p.p[2][4] = 0.74f; layerRow(p, 3); }},
    {"ImageBloom", [](MP_Params &p) { p.p[0][0] = 0.01f; p.p[1][0] = 0.5f; p.p[2][0] = 0.387097f; fullMask(p, 3); layerRow(p, 4); }},
};

class SmoothContrastOpenCL : public ::testing::Test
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
        for (const Case &c : kCases) {
            const QByteArray line = QByteArray("#define CL_DISABLE_Pixel") + c.word + " \r\n";
            ASSERT_TRUE(source.contains(line)) << c.word;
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
        MP_ClearBuffer();
    }

    cl_mem buffer(const void *data, std::size_t bytes)
    {
        cl_int err = CL_SUCCESS;
        cl_mem b = m.clCreateBuffer(m.getContext(MP_CALCMODE_OPENCL_CPU), CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR,
                                    bytes, const_cast<void *>(data), &err);
        EXPECT_EQ(err, CL_SUCCESS);
        return b;
    }

    Image runDevice(const std::string &name, int w, int h, const Image &src, const MP_Params &p)
    {
        Image out(src.size(), 0);
        cl_int err = CL_SUCCESS;
        cl_kernel k = m.clCreateKernel(program, name.c_str(), &err);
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

// The block as the kernel runner hands it to a device run: kernel widths
// and the coefficients of the operator's masking curve.
std::unique_ptr<MP_Params> deviceBlock(const Case &c, const std::string &name, int w, int h)
{
    auto p = block();
    c.defaults(*p);
    p->width = w;
    p->height = h;
    kernelWidths(name.c_str(), p.get());
    const int row = name == "MP_calcPixelImageBloom" ? 3 : 2;
    const float *s = p->p[row];
    MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], p.get());
    return p;
}

} // namespace

TEST_F(SmoothContrastOpenCL, LiftedKernelsAgreeWithTheirTwinsOnAFlatImage)
{
    // Within 2 codes on a flat colour: every sample has the centre's
    // luminance, so the device's direct weights and float luminance meet the
    // processor's tables and 14-bit plane up to rounding.
    const int w = 40, h = 32;
    for (const Image &src : {flat(w, h, 30000, 22000, 9000), flat(w, h, 52000, 52000, 52000)}) {
        for (const Case &c : kCases) {
            const std::string name = std::string("MP_calcPixel") + c.word;
            SCOPED_TRACE(name);
            EXPECT_EQ(MP_hasOpenCLKernelBody(name.c_str()), 1);
            auto p = deviceBlock(c, name, w, h);
            Image twin;
            ASSERT_EQ(runNamed(name.c_str(), w, h, src, twin, p.get()), 0);
            auto q = deviceBlock(c, name, w, h);
            const Image device = runDevice(name, w, h, src, *q);
            int worst = 0;
            for (std::size_t i = 0; i < twin.size(); ++i)
                worst = std::max(worst, std::abs(int(twin[i]) - int(device[i])));
            EXPECT_LE(worst, 2);
        }
    }
}

} // namespace smoothcontrast_cl_test

namespace smoothcontrast_cl_test {

TEST_F(SmoothContrastOpenCL, LiftedKernelsStayCloseToTheirTwinsOnATexturedImage)
{
    // On structure the device's weights (exp(-d^2 / r^2), float luminance)
    // and the processor's (exp(-d^2 / 2r^2), 16-bit plane, tables) part; the
    // mean difference a channel stays within 600 codes (about 1 % of the range).
    const int w = 48, h = 36;
    const Image src = gradient(w, h);
    for (const Case &c : kCases) {
        const std::string name = std::string("MP_calcPixel") + c.word;
        SCOPED_TRACE(name);
        auto p = deviceBlock(c, name, w, h);
        Image twin;
        ASSERT_EQ(runNamed(name.c_str(), w, h, src, twin, p.get()), 0);
        auto q = deviceBlock(c, name, w, h);
        const Image device = runDevice(name, w, h, src, *q);
        double sum = 0.0;
        for (std::size_t i = 0; i < twin.size(); ++i)
            sum += std::abs(int(twin[i]) - int(device[i]));
        const double mean = sum / double(twin.size());
        // Measured 0.3 (chroma balance, no window) to 360 (edge-preserving
        // smoothing, whose power hold-back reacts most to the weights).
        EXPECT_LE(mean, 600.0);
    }
}

} // namespace smoothcontrast_cl_test
