// Colour-space conversion: the fixed-point processor operator (exact cases of
// its two shifts, clamping, in-place bands, bad coefficients), its device body
// against it on the machine's OpenCL device (PoCL in CI), and the kernel
// runner taking it to the device as a whole image and in stripes.
#include "tests/engine/OpenCLTwin.h"
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/top/MP_speedtest.h"
#include "engine/top/OpenCLManager.h"
#include "engine/curves/MP_colorspace.h"
#include "engine/settings/MP_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace colorspace_test {

using namespace lens_test;

// One name serves as the dispatcher's key, the kernel's function name in the OpenCL program, the
// key for swapping the operator and the start of the log lines searched below, so a rename must
// reach all four uses.
const char kName[] = "MP_calcPixelColorSpaceConversion";

// Both matrices are stored by rows: entry 3 * j + k is the weight of input k in output j. Only the
// first nine entries of rows 3 and 4 are written, the rest of the block stays as block() made it.
void setMatrices(MP_Params &p, const float a[9], const float b[9])
{
    for (int i = 0; i < 9; ++i) {
        p.p[3][i] = a[i];
        p.p[4][i] = b[i];
    }
}

const float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const float kSwapXZ[9] = {0, 0, 1, 0, 1, 0, 1, 0, 0};

// The exposure loader's matrices: Adobe RGB (D50) to XYZ, XYZ (D50) to sRGB.
const float kAdobeToXYZ[9] = {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f,
                              0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f};
const float kXYZToSRGB[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                             0.0334540f, 0.0719453f,  -0.2289914f, 1.4052427f};

// Runs the operator through the dispatcher into a separate buffer. The source is copied because
// the call takes a non-const pointer, and the 0xABCD filler makes a sample that was not written
// stand out. Without rc the return code goes unchecked, so callers then rely on the image alone.
Image convert(const Image &src, int w, int h, const float a[9], const float b[9], int *rc = nullptr)
{
    auto p = block();
    setMatrices(*p, a, b);
    Image out(src.size(), 0xABCD);
    Image in = src;
    const int r = MP_calcKernelCPU(kName, w, h, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
    if (rc)
        *rc = r;
    return out;
}

TEST(ColorSpaceConversion, FixedPointCasesGiveTheirExactCodes)
{
    float dropG[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    dropG[4] = 0.0f;
    dropG[3] = 0.0f;
    float minusYtoG[9] = {1, 0, 0, 0, 0, 0, 0, 0, 1};
    minusYtoG[4] = -1.0f; // G' = -Y
    float twiceR[9] = {2, 0, 0, 0, 1, 0, 0, 0, 1};
    // 0.0009 x 1024 = 0.92 truncates to 0 with either sign, so this matrix acts as the identity.
    float tiny[9] = {1, 0, 0, 0, 1, 0.0009f, 0, -0.0009f, 1}; // both become 0
    // Each case is a single pixel. Traced for the doubled red: X = (2048 x 40000) >> 8 = 320000,
    // then (1024 x 320000) >> 12 = 80000, which is clamped to 65535. The first shift leaves the
    // intermediates at four times the code scale, and the second removes that factor again.
    struct Case {
        const char *what;
        const float *a, *b;
        unsigned short in[3], out[3];
    } cases[] = {
        {"identity", kIdentity, kIdentity, {1000, 2000, 3000}, {1000, 2000, 3000}},
        {"identity keeps the ends", kIdentity, kIdentity, {0, 65535, 1}, {0, 65535, 1}},
        {"X and Z swapped", kIdentity, kSwapXZ, {1000, 2000, 3000}, {3000, 2000, 1000}},
        {"swapped in the first matrix", kSwapXZ, kIdentity, {1, 2, 3}, {3, 2, 1}},
        {"negative result stored as 0", kIdentity, minusYtoG, {0, 1000, 0}, {0, 0, 0}},
        {"above the range stored as 65535", twiceR, kIdentity, {40000, 0, 0}, {65535, 0, 0}},
        {"coefficients below 1/1024 drop out", kIdentity, tiny, {500, 600, 700}, {500, 600, 700}},
        {"a row of zeros gives 0", kIdentity, dropG, {500, 600, 700}, {500, 0, 700}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Image in{c.in[0], c.in[1], c.in[2]};
        // Starts at a value the test rejects, so a return code that was never passed on cannot
        // read as success.
        int rc = -99;
        const Image out = convert(in, 1, 1, c.a, c.b, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(out, (Image{c.out[0], c.out[1], c.out[2]}));
    }
}

TEST(ColorSpaceConversion, ArithmeticShiftRoundsNegativeIntermediatesDown)
{
    // X = (-1 x 1024 x 3) >> 8 = -12; R' = (1024 x -12 + 1024 x 4 x 5) >> 12 = 2:
    // the negative X takes part before the clamp.
    const float a[9] = {-1, 0, 0, 0, 1, 0, 0, 0, 1};
    const float b[9] = {1, 1, 0, 0, 1, 0, 0, 0, 1};
    const Image out = convert(Image{3, 5, 0}, 1, 1, a, b);
    // If X were clamped to 0 before the second matrix, red would be (1024 x 20) >> 12 = 5 instead
    // of 2.
    EXPECT_EQ(out, (Image{2, 5, 0}));
    // 0.5 x 1 = trunc(512 x 1) >> 8 = 2, then 1024 x 2 >> 12 = 0: the shifts truncate.
    const float half[9] = {0.5f, 0, 0, 0, 0.5f, 0, 0, 0, 0.5f};
    // The other two samples: 3 gives 1536 >> 8 = 6 and then 6144 >> 12 = 1, 7 gives 14 and then 3.
    // Halves are cut off, not rounded to nearest.
    EXPECT_EQ(convert(Image{1, 3, 7}, 1, 1, half, kIdentity), (Image{0, 1, 3}));
}

TEST(ColorSpaceConversion, InPlaceAcrossBandsEqualsSeparateBuffers)
{
    const int w = 123, h = 517;
    const Image src = noise(w, h, 3);
    const Image apart = convert(src, w, h, kAdobeToXYZ, kXYZToSRGB);
    auto p = block();
    setMatrices(*p, kAdobeToXYZ, kXYZToSRGB);
    Image in = src;
    // Called directly because convert() uses two buffers. With source and destination the same, a
    // pixel must be read completely before it is written, and no band may touch another band's
    // rows; otherwise the result differs from the separate run.
    ASSERT_EQ(MP_calcPixelColorSpaceConversion(w, h, in.data(), in.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(in, apart);
    // Grey stays grey within the coefficients' truncation to 1/1024 (both
    // matrices are for D50): within half a percent.
    const Image grey = convert(Image{30000, 30000, 30000}, 1, 1, kAdobeToXYZ, kXYZToSRGB);
    // Grey survives because the row sums of the first matrix, about 0.964, 1.0 and 0.825, are the
    // white that the second matrix maps back to about 1, 1, 1.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(grey[c], 30000, 150) << c;
}

TEST(ColorSpaceConversion, BadCoefficientsAndCallsStayInRange)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::nanf("");
    // NaN reads 0, huge values are held to 2^20 / 1024 = 1024; sums do not
    // wrap: a huge positive gain clamps to 65535 instead of turning negative.
    const float huge[9] = {inf, 1e30f, 0, 0, 1, 0, nan, 0, 1};
    const float big[9] = {9, 9, 9, 0, 1, 0, 0, 0, -inf};
    const Image out = convert(Image{65535, 65535, 65535}, 1, 1, huge, big);
    // Red: X = (2 x 2^20 x 65535) >> 8 = 536862720, and nine times that is far above the range
    // even after the second shift. The sums before the shifts pass 2^32, so they need a wider type
    // than 32 bits. Blue gets a large negative gain and ends at 0.
    EXPECT_EQ(out, (Image{65535, 65535, 0}));
    EXPECT_EQ(MP_colorSpaceCoefficient(nan), 0);
    EXPECT_EQ(MP_colorSpaceCoefficient(0.0009f), 0);
    // Truncation goes towards zero: -0.92 becomes 0, where rounding down would give -1 and a small
    // negative weight.
    EXPECT_EQ(MP_colorSpaceCoefficient(-0.0009f), 0);
    EXPECT_EQ(MP_colorSpaceCoefficient(-1.5f), -1536);
    EXPECT_EQ(MP_colorSpaceCoefficient(-inf), -1048576);

    // 1 x N and N x 1 images; missing buffers and sizes touch nothing.
    for (const auto &[w, h] : {std::pair{1, 7}, std::pair{7, 1}}) {
        const Image src = noise(w, h, 9);
        // The identity must return the source exactly, so a row or column missed in a
        // one-pixel-wide image shows at once.
        EXPECT_EQ(convert(src, w, h, kIdentity, kIdentity), src);
    }
    auto p = block();
    // Three samples of 5, compared again at the end to show that the refused calls wrote nothing.
    Image img(3, 5);
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(1, 1, nullptr, img.data(), 6, 6, p.get()), -2);
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(1, 1, img.data(), img.data(), 6, 6, nullptr), -2);
    EXPECT_EQ(MP_calcPixelColorSpaceConversion(0, 1, img.data(), img.data(), 6, 6, p.get()), -7);
    EXPECT_EQ(img, Image(3, 5));
}

// --- the device body -----------------------------------------------------------

class ColorSpaceOpenCL : public testing::Test
{
protected:
    // Opens the processor's OpenCL device and builds the program from the embedded kernel text.
    // The tests share the resulting handle through the fixture, which has to release it.
    void SetUp() override
    {
        MP_UI_SetStopFlag(0);
        cl_twin::openProcessorDevice(m);
        // A skip or fatal failure inside the helper only leaves the helper, so it has to be
        // checked here before the device is used. TearDown still runs after this return, with
        // program still null.
        if (IsSkipped() || HasFatalFailure())
            return;
        bool ok = false;
        const QByteArray text = OpenCLManager::readProgramResource(&ok);
        ASSERT_TRUE(ok);
        program = m.createProgram(MP_CALCMODE_OPENCL_CPU, OpenCLManager::buildProgramSource(text));
        ASSERT_NE(program, nullptr);
    }
    void TearDown() override
    {
        // The override is withdrawn before the program is released below, so the runner is not
        // left holding a dead handle. The real operator also replaces the counting one, since both
        // registrations outlive the test.
        MP_setKernelProgramOverride(nullptr);
        MP_setKernelOperator(kName, MP_calcPixelColorSpaceConversion);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, gpuLimit);
        MP_UI_SetCalcForceMode(force);
        MP_UI_SetCalcMode(mode);
        MP_UI_SetVerbose(verbose);
        if (program)
            m.clReleaseProgram(program);
    }

    // Runs the kernel directly, without the runner's choice of device or stripes, so a difference
    // from the processor comes from the kernel body itself. If the kernel cannot be created, the
    // result stays all zeros.
    Image runKernel(const Image &src, const MP_Params &p, int w, int h)
    {
        Image out(src.size(), 0);
        cl_int err = CL_SUCCESS;
        cl_context ctx = m.getContext(MP_CALCMODE_OPENCL_CPU);
        // The data is copied when the buffer is created, so the const_cast does not lead to a
        // write into src.
        cl_mem in = m.clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, src.size() * 2,
                                     const_cast<unsigned short *>(src.data()), &err);
        cl_mem dst = m.clCreateBuffer(ctx, CL_MEM_WRITE_ONLY, out.size() * 2, nullptr, &err);
        // The parameter block crosses as raw bytes, so the kernel's view of the struct must have
        // the same layout as MP_Params.
        cl_mem par = m.clCreateBuffer(ctx, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof(MP_Params),
                                      const_cast<MP_Params *>(&p), &err);
        cl_kernel k = m.clCreateKernel(program, kName, &err);
        EXPECT_EQ(err, CL_SUCCESS);
        if (k) {
            const cl_uint sx = cl_uint(w), sy = cl_uint(h);
            m.clSetKernelArg(k, 0, sizeof sx, &sx);
            m.clSetKernelArg(k, 1, sizeof sy, &sy);
            m.clSetKernelArg(k, 2, sizeof(cl_mem), &in);
            m.clSetKernelArg(k, 3, sizeof(cl_mem), &dst);
            m.clSetKernelArg(k, 4, sizeof(cl_mem), &par);
            // One work item per pixel, x first and then y.
            const size_t global[2] = {size_t(w), size_t(h)};
            cl_command_queue q = m.getQueue(MP_CALCMODE_OPENCL_CPU);
            EXPECT_EQ(m.clEnqueueNDRangeKernel(q, k, 2, nullptr, global, nullptr, 0, nullptr, nullptr), CL_SUCCESS);
            EXPECT_EQ(m.clFinish(q), CL_SUCCESS);
            // The read is blocking, so out is complete before the buffers are released and the
            // image is returned.
            EXPECT_EQ(m.clEnqueueReadBuffer(q, dst, CL_TRUE, 0, out.size() * 2, out.data(), 0, nullptr, nullptr),
                      CL_SUCCESS);
            m.clReleaseKernel(k);
        }
        m.clReleaseMemObject(in);
        m.clReleaseMemObject(dst);
        m.clReleaseMemObject(par);
        return out;
    }

    // These initialisers run when the fixture is constructed, before SetUp changes anything.
    // GoogleTest builds a new fixture for each test, so TearDown restores what was in force just
    // before that test.
    int verbose = MP_UI_GetVerbose();
    int force = MP_UI_GetCalcForceMode();
    int mode = MP_UI_GetCalcMode();
    double limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    double gpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    // A member, so it outlives TearDown, which still needs it to release the program.
    OpenCLManager m;
    cl_program program = nullptr;
};

// Largest difference in codes over the length of a; b must be at least as long.
int maxDiff(const Image &a, const Image &b)
{
    int d = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        d = std::max(d, std::abs(int(a[i]) - int(b[i])));
    return d;
}

TEST_F(ColorSpaceOpenCL, KernelAgreesWithItsTwinForExactCoefficients)
{
    EXPECT_EQ(MP_hasOpenCLKernelBody(kName), 1);
    const int w = 67, h = 13;
    const Image src = noise(w, h, 21);
    // Multiples of 1/1024: the processor's coefficients are exact, only its
    // shifts truncate.
    const float mixA[9] = {0.5f, 0.25f, 0.125f, 0.25f, 0.625f, 0.0625f, 0.0f, 0.125f, 0.75f};
    const float mixB[9] = {3.0f, -1.5f, -0.5f, -1.0f, 1.875f, 0.03125f, 0.0703125f, -0.2294921875f, 1.40625f};
    const float *pairs[][2] = {{kIdentity, kIdentity}, {kIdentity, kSwapXZ}, {mixA, mixB}, {mixA, kIdentity}};
    for (const auto &pr : pairs) {
        auto p = block();
        setMatrices(*p, pr[0], pr[1]);
        // The processor's first shift loses less than 1/4 code per intermediate. With the largest
        // gain of 3 in mixB that is under 0.75, and the final shift drops less than one more,
        // hence a limit of 2.
        EXPECT_LE(maxDiff(runKernel(src, *p, w, h), convert(src, w, h, pr[0], pr[1])), 2);
    }
}

TEST_F(ColorSpaceOpenCL, KernelAgreesWithTheLoaderMatricesWithinTheTruncationBound)
{
    const int w = 64, h = 16;
    const Image src = noise(w, h, 5);
    auto p = block();
    setMatrices(*p, kAdobeToXYZ, kXYZToSRGB);
    // Truncating a coefficient to 1/1024 moves it by less than 1/1024. For an
    // output j: |d out| <= sum_k |B_jk| (eX + |dB_jk| X) with X <= 65535 x
    // row sum of |A| and eX <= 65535 x sum |dA| (+ the shifts' 2 codes).
    double rowA = 0.0, maxRowB = 0.0;
    // Collects the largest absolute row sum of each matrix, because the bound has to hold for the
    // worst output channel.
    for (int j = 0; j < 3; ++j) {
        double sa = 0.0, sb = 0.0;
        for (int k = 0; k < 3; ++k) {
            sa += std::fabs(kAdobeToXYZ[3 * j + k]);
            sb += std::fabs(kXYZToSRGB[3 * j + k]);
        }
        rowA = std::max(rowA, sa);
        maxRowB = std::max(maxRowB, sb);
    }
    const double step = 1.0 / 1024.0;
    // With these matrices the row sums are about 5.24 and 1.0, and 3 x 65535 / 1024 is about 192.
    // The bound is therefore 5.24 x 192 + 192 + 2, about 1200 codes.
    const double bound = maxRowB * 65535.0 * 3.0 * step + 3.0 * step * 65535.0 * rowA + 2.0;
    const int diff = maxDiff(runKernel(src, *p, w, h), convert(src, w, h, kAdobeToXYZ, kXYZToSRGB));
    EXPECT_LE(diff, int(bound)) << "bound " << bound;
    EXPECT_GT(bound, 2.0);
}

int g_twinCalls = 0;
// Stands in for the processor operator and passes the call on, so results stay right while the
// counter tells whether the processor did the work. Tests set the counter to 0 right before the
// run they measure.
int countingTwin(int width, int height, unsigned short *src, unsigned short *dst, int sb, int db, MP_Params *p)
{
    ++g_twinCalls;
    return MP_calcPixelColorSpaceConversion(width, height, src, dst, sb, db, p);
}

TEST_F(ColorSpaceOpenCL, KernelRunnerRunsItOnTheDeviceWholeAndInStripes)
{
    EXPECT_EQ(MP_isCPUOperator(kName), 0);
    MP_setKernelProgramOverride(program);
    MP_setKernelOperator(kName, countingTwin);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    // With no memory allowed for the graphics device, the run is expected on the processor's
    // OpenCL device, which the path in the log confirms.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    const int w = 200, h = 1100; // three stripes of 500 rows
    const Image src = noise(w, h, 77);
    const float mixA[9] = {0.5f, 0.25f, 0.125f, 0.25f, 0.625f, 0.0625f, 0.0f, 0.125f, 0.75f};
    // Made before the counter is reset in the loop, so this processor run cannot be mistaken for a
    // fallback. The coefficients are multiples of 1/1024, which is why a difference of 2 is enough
    // below.
    const Image twin = convert(src, w, h, mixA, kSwapXZ);
    struct Case {
        const char *what;
        double limit;
        const char *path;
    } cases[] = {{"whole image", 1.0e9, "/OCL_CPU/komplett"}, {"stripes", 2.0e6, "/OCL_CPU/zerlegt"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Only this limit differs between the two cases; it decides whether the runner takes the
        // image whole or cuts it into stripes.
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, c.limit);
        g_twinCalls = 0;
        auto p = block();
        setMatrices(*p, mixA, kSwapXZ);
        Image img = src; // in place, as the loader runs it
        // The path is read from the log, so verbose output is on just for the captured call.
        MP_UI_SetVerbose(1);
        CaptureStdout();
        const int rc = executeKernel(&m, kName, w, unsigned(h), img.data(), img.data(), 6, 6, p.get(), -1, 0.0f,
                                     1.0f, true, true);
        const std::string log = GetCapturedStdout();
        MP_UI_SetVerbose(0);
        EXPECT_EQ(rc, 0);
        // The image alone would not reveal a fallback, as the processor gives nearly the same
        // codes. The count of 0 does.
        EXPECT_EQ(g_twinCalls, 0) << log;
        EXPECT_NE(log.find(std::string(kName) + c.path), std::string::npos) << log;
        EXPECT_LE(maxDiff(img, twin), 2);
    }
}

// The start-up speed test times it on the device for real: the device run
// does not fall back to the processor twin, and both times are printed.
TEST_F(ColorSpaceOpenCL, StartUpSpeedTestMeasuresItOnTheDevice)
{
    MP_setKernelProgramOverride(program);
    MP_setKernelOperator(kName, countingTwin);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    const int w = 128, h = 96;
    Image src = noise(w, h, 12), dst(src.size());
    auto p = block();
    setMatrices(*p, kAdobeToXYZ, kXYZToSRGB);
    g_twinCalls = 0;
    CaptureStdout();
    const bool processor = compareKernelSpeed(&m, kName, w, h, src.data(), dst.data(), 6, 6, p.get(), true, true, 0.0);
    const std::string log = GetCapturedStdout();
    EXPECT_EQ(g_twinCalls, 1) << "only the processor run uses the twin\n" << log;
    EXPECT_EQ(log.find("not measured"), std::string::npos) << log;
    // Either side may win the timing, depending on the machine. The test only asks that the
    // printed verdict matches the returned one.
    EXPECT_NE(log.find(std::string(kName) + (processor ? " --> CPU: " : " --> GPU: ")), std::string::npos) << log;
    // The device's result, within the coefficient-truncation bound that the
    // loader-matrix test above computes (about 1200 codes for these matrices).
    EXPECT_LE(maxDiff(dst, convert(src, w, h, kAdobeToXYZ, kXYZToSRGB)), 1200);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

} // namespace colorspace_test
