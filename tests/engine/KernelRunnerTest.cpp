// Kernel runner: whole-image and striped device runs on the machine's OpenCL
// device (PoCL in CI) against a stand-in operator's processor twin, chains of
// whole-image runs, the processor fallback, the forced processor mode, the
// stop flag and the slice size. The stand-in is a vertical box blur under
// the name of an operator that may use OpenCL and reads halo rows; its device
// body is built into a test program next to the program text.
#include "tests/engine/OpenCLTwin.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/MP_traits.h"
#include "engine/top/OpenCLManager.h"
#include "engine/colour/MP_exposesynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace kernel_runner_test {

// Allowed on OpenCL, halo = (p[0][0] x 50) x previewscalingfactor, geometry row 4.
const char kStandIn[] = "MP_calcPixelPlastics";
// Allowed on OpenCL too, but never in the program: its algorithm switch is
// off in every build.
const char kNotBuilt[] = "MP_calcPixelHDRfocusstacklin";
constexpr int kGeometryRow = 4;

// Output = mean of the 2r + 1 image rows around each pixel (rows clamped to
// the image), r = (int)(p[0][0] x 50); with geometry sets the mean is mixed
// into the source by the geometry opacity. Integer means: both twins agree
// to the bit where no geometry is in use.
const char kDeviceBody[] = R"CL(
__kernel void MP_calcPixelPlastics(const uint sizex, const uint sizey, __global const ushort *source,
                                   __global ushort *dest, __global struct Params *params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    const int r = (int)(params->p[0][0] * 50.0f);
    const int iy = y + params->y_offset;
    for (int c = 0; c < 3; ++c) {
        uint sum = 0;
        for (int d = -r; d <= r; ++d) {
            const int row = clamp(iy + d, 0, params->height - 1) - params->y_offset;
            sum += source[((size_t)row * sizex + x) * 3 + c];
        }
        const size_t i = ((size_t)y * sizex + x) * 3 + c;
        float v = (float)(sum / (uint)(2 * r + 1));
        if (params->geometry_needed > 0) {
            const float o = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, 4, params);
            v = (float)source[i] + (v - (float)source[i]) * o;
        }
        dest[i] = (ushort)v;
    }
}
)CL";

int g_twinCalls = 0;
int g_twinResult = 0;

int standInTwin(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    ++g_twinCalls;
    if (g_twinResult != 0)
        return g_twinResult;
    const int r = int(params->p[0][0] * 50.0f);
    std::vector<unsigned short> out(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                unsigned sum = 0;
                for (int d = -r; d <= r; ++d)
                    sum += src[(std::size_t(std::clamp(y + d, 0, height - 1)) * width + x) * 3 + c];
                out[(std::size_t(y) * width + x) * 3 + c] = static_cast<unsigned short>(sum / unsigned(2 * r + 1));
            }
    std::memcpy(dst, out.data(), out.size() * sizeof(unsigned short));
    return 0;
}

std::vector<unsigned short> noise(int width, int height, unsigned seed)
{
    std::vector<unsigned short> v(std::size_t(width) * height * 3);
    for (auto &x : v) {
        seed = seed * 1103515245u + 12345u;
        x = static_cast<unsigned short>(seed >> 16);
    }
    return v;
}

MP_Params blurParams()
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = 1;
    p.p[0][0] = 0.2f; // radius and halo 10
    return p;
}

// The stand-in's processor result, run directly.
std::vector<unsigned short> twinOf(const std::vector<unsigned short> &src, int width, int height)
{
    std::vector<unsigned short> in = src, out(src.size());
    MP_Params p = blurParams();
    const int calls = g_twinCalls;
    standInTwin(width, height, in.data(), out.data(), 6, 6, &p);
    g_twinCalls = calls;
    return out;
}

// Saves and restores every process-wide value the runner and the tests touch.
struct EngineGuard {
    int verbose = MP_UI_GetVerbose();
    int force = MP_UI_GetCalcForceMode();
    int mode = MP_UI_GetCalcMode();
    int pack = MP_UI_GetMaxPixelPerKernelPack();
    float unit = MP_UI_GetUnitKernelMultiplier();
    double limit[4] = {MP_UI_GetMaxMemAllocSize(0), MP_UI_GetMaxMemAllocSize(1), MP_UI_GetMaxMemAllocSize(2),
                       MP_UI_GetMaxMemAllocSize(3)};
    MP_OperatorFunc standIn = MP_getKernelOperator(kStandIn);
    MP_OperatorFunc notBuilt = MP_getKernelOperator(kNotBuilt);
    ~EngineGuard()
    {
        MP_UI_SetStopFlag(0);
        MP_setProgressCallback(nullptr);
        MP_setKernelOperator(kStandIn, standIn);
        MP_setKernelOperator(kNotBuilt, notBuilt);
        for (int m = 0; m < 4; ++m)
            MP_UI_SetMaxMemAllocSize(m, limit[m]);
        MP_UI_SetVerbose(verbose);
        MP_UI_SetCalcForceMode(force);
        MP_UI_SetCalcMode(mode);
        MP_UI_SetMaxPixelPerKernelPack(pack);
        MP_UI_SetUnitKernelMultiplier(unit);
    }
};

// Image of 300 x 1300: three stripes (the last of 300 rows), a width that
// leaves 44 columns beside the 256-wide work groups, and a small pack unit,
// so that the slicer also runs its remaining rows and columns.
constexpr int kW = 300;
constexpr int kH = 1300;
// Holds a stripe with its halo (2 x 260 x 12 x 300 bytes) but not 90 % of the whole image.
constexpr double kStripeLimit = 3.0e6;
constexpr double kWholeLimit = 1.0e9;

class KernelRunner : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetVerbose(0);
        MP_UI_SetStopFlag(0);
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetUnitKernelMultiplier(1.0f);
        MP_UI_SetMaxPixelPerKernelPack(64);
        MP_setKernelOperator(kStandIn, standInTwin);
        MP_setKernelOperator(kNotBuilt, standInTwin);
        g_twinCalls = 0;
        g_twinResult = 0;
        cl_twin::openProcessorDevice(m);
        if (IsSkipped() || HasFatalFailure())
            return;
        bool ok = false;
        const QByteArray text = OpenCLManager::readProgramResource(&ok);
        ASSERT_TRUE(ok);
        // The stand-in replaces the operator's own body, which its guard
        // takes out of this test program.
        program = m.createProgram(MP_CALCMODE_OPENCL_CPU, QByteArray("#define CL_DISABLE_PixelPlastics\n") +
                                                              OpenCLManager::buildProgramSource(text + kDeviceBody));
        ASSERT_NE(program, nullptr);
        MP_setKernelProgramOverride(program);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        setLimit(kWholeLimit);
    }
    void TearDown() override
    {
        MP_setKernelProgramOverride(nullptr);
        if (program)
            m.clReleaseProgram(program);
    }
    static void setLimit(double bytes) { MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, bytes); }

    int run(const char *name, int w, int h, unsigned short *src, unsigned short *dst, MP_Params *p, bool upload = true,
            bool download = true, int step = -1)
    {
        return executeKernel(&m, name, w, unsigned(h), src, dst, 6, 6, p, step, 0.0f, 1.0f, upload, download);
    }

    EngineGuard guard;
    OpenCLManager m;
    cl_program program = nullptr;
};

} // namespace kernel_runner_test

using namespace kernel_runner_test;

TEST_F(KernelRunner, StripesWholeImageAndProcessorTwinAgree)
{
    const std::vector<unsigned short> src = noise(kW, kH, 7);
    const std::vector<unsigned short> expected = twinOf(src, kW, kH);
    struct Case {
        const char *what;
        double limit;
        bool inPlace;
        const char *pathText;
    } cases[] = {
        {"whole image", kWholeLimit, false, "/OCL_CPU/komplett(10,500)"},
        {"stripes", kStripeLimit, false, "/OCL_CPU/zerlegt(10,500)"},
        {"stripes in place", kStripeLimit, true, "/OCL_CPU/zerlegt(10,500)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setLimit(c.limit);
        std::vector<unsigned short> in = src;
        std::vector<unsigned short> out(src.size(), 0xABCD);
        MP_Params p = blurParams();
        MP_UI_SetVerbose(1);
        CaptureStdout();
        const int result = run(kStandIn, kW, kH, in.data(), c.inPlace ? in.data() : out.data(), &p);
        const std::string log = GetCapturedStdout();
        MP_UI_SetVerbose(0);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(g_twinCalls, 0) << "fell back to the processor:\n" << log;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_OPENCL_CPU);
        EXPECT_NE(log.find(std::string(kStandIn) + c.pathText + ",Err:0"), std::string::npos) << log;
        EXPECT_TRUE((c.inPlace ? in : out) == expected);
        EXPECT_EQ(p.width, kW);
        EXPECT_EQ(p.height, kH);
        EXPECT_GT(p.lx_max, 0);
    }
}

// A single whole-image run on a device that works in host memory (PoCL's)
// reads the source where it lies and writes into the engine's scratch block.
// In place it still reads only the source; an image that lies in the scratch
// block itself takes the copying path, so it is neither freed nor
// overwritten half-way; either way the twin's pixels arrive.
TEST_F(KernelRunner, SingleRunWorksInHostMemoryUnlessAnImageLiesInTheScratchBlock)
{
    const std::vector<unsigned short> src = noise(kW, kH, 12);
    const std::vector<unsigned short> expected = twinOf(src, kW, kH);
    const std::size_t bytes = src.size() * sizeof(unsigned short);
    MP_ClearBuffer();
    for (int c = 0; c < 4; ++c) {
        const char *what[] = {"apart", "in place", "destination in the scratch block", "source in the scratch block"};
        SCOPED_TRACE(what[c]);
        std::vector<unsigned short> in = src, out(src.size(), 0xABCD);
        unsigned short *source = in.data(), *destination = out.data();
        if (c == 1)
            destination = source;
        if (c >= 2) {
            auto *held = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(bytes)));
            ASSERT_NE(held, nullptr);
            if (c == 2) {
                std::fill(held, held + src.size(), 0xABCD);
                destination = held;
            } else {
                std::copy(src.begin(), src.end(), held);
                source = held;
            }
        }
        MP_Params p = blurParams();
        MP_UI_SetVerbose(1);
        CaptureStdout();
        const int result = run(kStandIn, kW, kH, source, destination, &p);
        const std::string log = GetCapturedStdout();
        MP_UI_SetVerbose(0);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(g_twinCalls, 0) << "fell back to the processor:\n" << log;
        EXPECT_EQ(log.find("works in host memory") != std::string::npos, c < 2) << log;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), destination));
        if (c == 3) {
            EXPECT_TRUE(std::equal(src.begin(), src.end(), source));
        }
        EXPECT_EQ(m.getSlot(0), nullptr);
        EXPECT_EQ(m.getSlot(1), nullptr);
        MP_ClearBuffer();
    }
}

TEST_F(KernelRunner, GeometrySetAcrossStripesGivesTheSamePixels)
{
    const std::vector<unsigned short> src = noise(kW, kH, 11);
    MP_Params p = blurParams();
    // One additive ellipse centred on row 520: it reaches into stripes 0 and 1.
    const float set[8] = {1, 0.3f, 0.1f, 0.5f, 0.5f, 1.0f, 0.5f, 520.0f / kH};
    std::memcpy(p.p[kGeometryRow], set, sizeof(set));

    std::vector<unsigned short> whole(src.size()), striped(src.size());
    std::vector<unsigned short> in = src;
    setLimit(kWholeLimit);
    MP_Params pw = p;
    ASSERT_EQ(run(kStandIn, kW, kH, in.data(), whole.data(), &pw), 0);
    setLimit(kStripeLimit);
    MP_Params ps = p;
    ASSERT_EQ(run(kStandIn, kW, kH, in.data(), striped.data(), &ps), 0);
    EXPECT_EQ(g_twinCalls, 0);
    EXPECT_EQ(pw.geometry_needed, 1);
    EXPECT_EQ(ps.y_offset, 1000 - 10); // the last stripe's first row held
    EXPECT_TRUE(whole == striped);

    // The set covers rows of both stripes and nothing far outside it.
    auto changedRows = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x)
                n += striped[(std::size_t(y) * kW + x) * 3] != src[(std::size_t(y) * kW + x) * 3];
        return n;
    };
    EXPECT_GT(changedRows(480, 500), 0);
    EXPECT_GT(changedRows(500, 520), 0);
    EXPECT_EQ(changedRows(0, 300), 0);
    EXPECT_EQ(changedRows(800, kH), 0);
}

TEST_F(KernelRunner, KernelOutsideTheProgramFallsBackToTheProcessorTwin)
{
    const std::vector<unsigned short> src = noise(kW, kH, 3);
    const std::vector<unsigned short> expected = twinOf(src, kW, kH);
    struct Case {
        const char *what;
        double limit;
        int twinResult;
    } cases[] = {
        {"whole image", kWholeLimit, 0},
        {"stripes", kStripeLimit, 0},
        {"twin's failure passes through", kWholeLimit, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setLimit(c.limit);
        g_twinCalls = 0;
        g_twinResult = c.twinResult;
        std::vector<unsigned short> in = src, out(src.size(), 0xABCD);
        MP_Params p = blurParams();
        MP_UI_SetVerbose(1);
        CaptureStdout();
        const int result = run(kNotBuilt, kW, kH, in.data(), out.data(), &p);
        const std::string log = GetCapturedStdout();
        MP_UI_SetVerbose(0);
        EXPECT_EQ(result, c.twinResult);
        EXPECT_EQ(g_twinCalls, 1);
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
        EXPECT_NE(log.find("ERROR checkErr: clCreateKernel"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string(kNotBuilt) + "/CPU/komplett"), std::string::npos) << log;
        if (c.twinResult == 0) {
            EXPECT_TRUE(out == expected);
        }
    }
    g_twinResult = 0;
}

TEST_F(KernelRunner, ForcedProcessorModeKeepsEverythingOnTheProcessor)
{
    const std::vector<unsigned short> src = noise(kW, 600, 5);
    std::vector<unsigned short> in = src, out(src.size());
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    for (double limit : {kWholeLimit, kStripeLimit}) {
        g_twinCalls = 0;
        MP_Params p = blurParams();
        EXPECT_EQ(run(kStandIn, kW, 600, in.data(), out.data(), &p, true, false), 0);
        EXPECT_EQ(g_twinCalls, 1) << limit;
        EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
        EXPECT_EQ(m.getSlot(0), nullptr); // nothing went to the device
        EXPECT_EQ(m.getSlot(1), nullptr);
        EXPECT_TRUE(out == twinOf(src, kW, 600));
        setLimit(limit);
    }
}

TEST_F(KernelRunner, StopFlagLeavesTheDestinationAsItWas)
{
    const std::vector<unsigned short> src = noise(kW, kH, 9);
    // Leave other pixels in the stripe path's work image first.
    std::vector<unsigned short> in = noise(kW, kH, 1), out(src.size());
    MP_Params p = blurParams();
    setLimit(kStripeLimit);
    ASSERT_EQ(run(kStandIn, kW, kH, in.data(), out.data(), &p), 0);

    // Set before the run: nothing happens at all.
    in = src;
    std::vector<unsigned short> dst(src.size(), 0xABCD);
    MP_UI_SetStopFlag(1);
    p = blurParams();
    EXPECT_EQ(run(kStandIn, kW, kH, in.data(), dst.data(), &p), 0);
    EXPECT_EQ(p.width, 0); // the block was not even prepared
    MP_UI_SetStopFlag(0);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](unsigned short v) { return v == 0xABCD; }));

    // Set during a striped run (by the first stripe's progress report): the
    // rows done so far and the stale work image stay out of the destination,
    // and nothing falls back to the processor.
    MP_setProgressCallback([](int, float) { MP_UI_SetStopFlag(1); });
    p = blurParams();
    MP_UI_SetVerbose(1);
    CaptureStdout();
    const int result = run(kStandIn, kW, kH, in.data(), dst.data(), &p, true, true, 0);
    const std::string log = GetCapturedStdout();
    MP_UI_SetVerbose(0);
    EXPECT_EQ(MP_UI_GetStopFlag(), 1);
    MP_UI_SetStopFlag(0);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_twinCalls, 0);
    EXPECT_NE(log.find("stopped, destination not written"), std::string::npos) << log;
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](unsigned short v) { return v == 0xABCD; }));
}

TEST_F(KernelRunner, WholeImageChainKeepsTheImageOnTheDevice)
{
    const int w = kW, h = 200;
    const std::vector<unsigned short> src = noise(w, h, 21);
    const std::vector<unsigned short> expected = twinOf(twinOf(twinOf(src, w, h), w, h), w, h);
    std::vector<unsigned short> image = src;
    MP_Params p = blurParams();
    ASSERT_EQ(run(kStandIn, w, h, image.data(), image.data(), &p, true, false), 0);
    EXPECT_TRUE(image == src); // the result is on the device only
    EXPECT_EQ(m.getInputSlotIndex(), 1);
    ASSERT_EQ(run(kStandIn, w, h, image.data(), image.data(), &p, false, false), 0);
    EXPECT_EQ(m.getInputSlotIndex(), 0);
    ASSERT_EQ(run(kStandIn, w, h, image.data(), image.data(), &p, false, true), 0);
    EXPECT_EQ(g_twinCalls, 0);
    EXPECT_TRUE(image == expected);
    EXPECT_EQ(m.getSlot(0), nullptr);
    EXPECT_EQ(m.getSlot(1), nullptr);
}

TEST_F(KernelRunner, ChainFallbackContinuesFromTheDeviceImage)
{
    // The middle run's kernel is missing: its processor twin must start from
    // the first run's result, which exists only on the device.
    const int w = kW, h = 200;
    const std::vector<unsigned short> src = noise(w, h, 22);
    const std::vector<unsigned short> expected = twinOf(twinOf(twinOf(src, w, h), w, h), w, h);
    std::vector<unsigned short> image = src;
    MP_Params p = blurParams();
    ASSERT_EQ(run(kStandIn, w, h, image.data(), image.data(), &p, true, false), 0);
    ASSERT_EQ(run(kNotBuilt, w, h, image.data(), image.data(), &p, false, false), 0);
    EXPECT_EQ(g_twinCalls, 1);
    ASSERT_EQ(run(kStandIn, w, h, image.data(), image.data(), &p, false, true), 0);
    EXPECT_TRUE(image == expected);
}

TEST_F(KernelRunner, RunWithoutUploadOnAnotherImageSizeUploadsTheSource)
{
    // A chain left a 300 x 200 image in the slots; a 300 x 400 run without
    // upload must not read past it or take it for its own image.
    std::vector<unsigned short> small = noise(kW, 200, 30);
    MP_Params p = blurParams();
    ASSERT_EQ(run(kStandIn, kW, 200, small.data(), small.data(), &p, true, false), 0);
    const std::vector<unsigned short> big = noise(kW, 400, 31);
    std::vector<unsigned short> in = big, out(big.size());
    ASSERT_EQ(run(kStandIn, kW, 400, in.data(), out.data(), &p, false, true), 0);
    EXPECT_EQ(g_twinCalls, 0);
    EXPECT_TRUE(out == twinOf(big, kW, 400));
}

TEST_F(KernelRunner, InactiveOperatorAndBadArgumentsTouchNothing)
{
    std::vector<unsigned short> in = noise(8, 8, 2), out(in.size(), 7);
    MP_Params p = blurParams(); // Sharpen is off with p[0][0] and p[2][0] at 0
    p.p[0][0] = 0.0f;
    EXPECT_EQ(run("MP_calcPixelSharpen", 8, 8, in.data(), out.data(), &p), 0);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](unsigned short v) { return v == 7; }));
    EXPECT_EQ(run(nullptr, 8, 8, in.data(), out.data(), &p), -2);
    EXPECT_EQ(run(kStandIn, 8, 8, nullptr, out.data(), &p), -2);
    EXPECT_EQ(run(kStandIn, 8, 8, in.data(), out.data(), nullptr), -2);
    EXPECT_EQ(run(kStandIn, 0, 8, in.data(), out.data(), &p), -7);
    EXPECT_EQ(g_twinCalls, 0);
}

// --- a real operator kernel of the program -------------------------------------------

namespace kernel_runner_test {

const char kExpose[] = "MP_calcPixelSyntheticExposePicture";
const char kReExpose[] = "MP_calcPixelReExposePicture";
const char kAverage[] = "MP_calcPixelHDRaverage";
int g_realTwinCalls = 0;

int runnerCountedExpose(int w, int h, unsigned short *s, unsigned short *d, int sb, int db, MP_Params *p)
{
    ++g_realTwinCalls;
    return MP_calcPixelSyntheticExposePicture(w, h, s, d, sb, db, p);
}
int runnerCountedReExpose(int w, int h, unsigned short *s, unsigned short *d, int sb, int db, MP_Params *p)
{
    ++g_realTwinCalls;
    return MP_calcPixelReExposePicture(w, h, s, d, sb, db, p);
}

MP_Params exposeParams(float v)
{
    MP_Params p = blurParams();
    p.lumr = 0.3f;
    p.lumg = 0.59f;
    p.lumb = 0.11f;
    p.p[0][0] = v;
    p.p[1][0] = 0.5f;
    return p;
}

// Mid tones, where the device's power and the twin's table agree within 2.
std::vector<unsigned short> midTones(int width, int height, unsigned seed)
{
    std::vector<unsigned short> v = noise(width, height, seed);
    for (auto &x : v)
        x = static_cast<unsigned short>(16000 + x % 32000);
    return v;
}

std::vector<unsigned short> exposeTwin(std::vector<unsigned short> img, int w, int h, float v)
{
    MP_Params p = exposeParams(v);
    EXPECT_EQ(MP_calcPixelSyntheticExposePicture(w, h, img.data(), img.data(), 6, 6, &p), 0);
    return img;
}

int maxCodeDiff(const std::vector<unsigned short> &a, const std::vector<unsigned short> &b)
{
    int worst = a.size() == b.size() ? 0 : 65536;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

struct RealTwins {
    MP_OperatorFunc expose = MP_getKernelOperator(kExpose);
    MP_OperatorFunc reExpose = MP_getKernelOperator(kReExpose);
    int flag = MP_getForceCPUFlag(kExpose);
    RealTwins()
    {
        MP_setKernelOperator(kExpose, runnerCountedExpose);
        MP_setKernelOperator(kReExpose, runnerCountedReExpose);
        MP_setForceCPUFlag(kExpose, 0);
        g_realTwinCalls = 0;
    }
    ~RealTwins()
    {
        MP_setKernelOperator(kExpose, expose);
        MP_setKernelOperator(kReExpose, reExpose);
        MP_setForceCPUFlag(kExpose, flag);
    }
};

} // namespace kernel_runner_test

TEST_F(KernelRunner, SyntheticExposeRunsOnTheDeviceWholeAndInStripes)
{
    RealTwins twins;
    const std::vector<unsigned short> src = midTones(kW, kH, 40);
    const std::vector<unsigned short> expected = exposeTwin(src, kW, kH, 0.7f);
    struct Case {
        const char *what;
        double limit;
        const char *pathText;
    } cases[] = {
        {"whole image", kWholeLimit, "/OCL_CPU/komplett("},
        {"stripes", kStripeLimit, "/OCL_CPU/zerlegt("},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setLimit(c.limit);
        std::vector<unsigned short> in = src, out(src.size(), 0xABCD);
        MP_Params p = exposeParams(0.7f);
        MP_UI_SetVerbose(1);
        CaptureStdout();
        const int result = run(kExpose, kW, kH, in.data(), out.data(), &p);
        const std::string log = GetCapturedStdout();
        MP_UI_SetVerbose(0);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(g_realTwinCalls, 0) << "fell back to the processor:\n" << log;
        EXPECT_NE(log.find(std::string(kExpose) + c.pathText), std::string::npos) << log;
        EXPECT_NE(log.find(",Err:0"), std::string::npos) << log;
        EXPECT_LE(maxCodeDiff(out, expected), 2);
        EXPECT_TRUE(in == src);
    }
}

TEST_F(KernelRunner, SyntheticExposeChainMatchesThreeTwinRuns)
{
    RealTwins twins;
    const int w = kW, h = 200;
    const std::vector<unsigned short> src = midTones(w, h, 41);
    const float steps[3] = {0.6f, 0.45f, 0.55f};
    std::vector<unsigned short> expected = src;
    for (float v : steps)
        expected = exposeTwin(expected, w, h, v);
    std::vector<unsigned short> image = src;
    const bool flags[3][2] = {{true, false}, {false, false}, {false, true}};
    for (int i = 0; i < 3; ++i) {
        MP_Params p = exposeParams(steps[i]);
        ASSERT_EQ(run(kExpose, w, h, image.data(), image.data(), &p, flags[i][0], flags[i][1]), 0);
        if (i < 2) {
            EXPECT_TRUE(image == src); // the result is on the device only
        }
    }
    EXPECT_EQ(g_realTwinCalls, 0);
    // Each step may be 2 codes apart; later steps carry the earlier ones.
    EXPECT_LE(maxCodeDiff(image, expected), 6);
    EXPECT_EQ(m.getSlot(0), nullptr);
    EXPECT_EQ(m.getSlot(1), nullptr);
}

TEST_F(KernelRunner, ReExposeAndHdrAverageStayOnTheProcessor)
{
    RealTwins twins;
    EXPECT_EQ(MP_isCPUOperator(kReExpose), 1);
    EXPECT_EQ(MP_isCPUOperator(kAverage), 1);
    std::vector<unsigned short> in = midTones(64, 32, 42), out(in.size(), 0);
    MP_Params p = exposeParams(0.3f);
    p.p[1][0] = 0.6f;
    ASSERT_EQ(run(kReExpose, 64, 32, in.data(), out.data(), &p), 0);
    EXPECT_EQ(g_realTwinCalls, 1);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    std::vector<unsigned short> direct(in.size());
    MP_Params q = p;
    ASSERT_EQ(MP_calcPixelReExposePicture(64, 32, in.data(), direct.data(), 6, 6, &q), 0);
    EXPECT_TRUE(out == direct);
    std::vector<unsigned short> map(64 * 32, 0);
    p.p[2][0] = 0.5f;
    ASSERT_EQ(executeKernel(&m, kAverage, 64, 32, in.data(), map.data(), 6, 2, &p, -1, 0.0f, 1.0f, true, true), 0);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(map[0], (unsigned short)(int)(0.5f * 65534.0f + 1.0f));
}

// Slice sizes do not need a device.
TEST(KernelRunnerSlice, FactorFollowsTheScaledHaloAndTheKernelShape)
{
    EngineGuard guard;
    MP_UI_SetMaxPixelPerKernelPack(8192);
    struct Case {
        const char *name;
        float radius; // p[0][0]
        float unit;
        float exponent;
        int factor;
    } cases[] = {
        {kStandIn, 2.0f, 0.5f, 4.0f, 200},      // halo 100 x 0.5 = 50: 80, x (4 + 1) / 2
        {kStandIn, 0.02f, 1.0f, 4.0f, 128},     // halo 1: 128, not scaled
        {kStandIn, 0.2f, 1.0f, 10.0f, 256},     // 112 x 5.5 = 616, capped
        {kStandIn, 10.0f, 1.0f, 1.0f, 32},      // halo 500
        {kStandIn, 10.0f, 1.0f, -0.99f, 2},     // 32 x 0.005 = 0, raised to 2
        {"MP_calcPixelSyntheticExposePicture", 0.5f, 1.0f, 4.0f, 128},
    };
    for (const Case &c : cases) {
        MP_Params p;
        std::memset(&p, 0, sizeof(p));
        p.previewscalingfactor = 1.0f;
        p.p[0][0] = c.radius;
        p.unit_kernel_multiplier = c.unit;
        p.kernel_exponent = c.exponent;
        EXPECT_EQ(MP_calcKernelSliceSize(c.name, &p), c.factor * 8192) << c.name << " " << c.radius;
    }
    // The HD kernels take their split count instead.
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.p[1][0] = 0.445f;
    p.unit_kernel_multiplier = 0.5f;
    p.kernel_exponent = 4.0f;
    const int split = MP_getHDKernelSplitCount("MP_calcPixelDeNoiseLumHD", &p);
    ASSERT_GT(split, 0);
    EXPECT_EQ(MP_calcKernelSliceSize("MP_calcPixelDeNoiseLumHD", &p), std::clamp(split, 2, 256) * 8192);
}

TEST(KernelRunnerProcessor, WithoutDeviceEveryRunGoesToTheTwin)
{
    EngineGuard guard;
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    MP_setKernelOperator(kStandIn, standInTwin);
    g_twinCalls = 0;
    const std::vector<unsigned short> src = noise(40, 700, 4);
    std::vector<unsigned short> out(src.size());
    std::vector<unsigned short> in = src;
    MP_Params p = blurParams();
    // No manager at all, and a manager without a device: both on the processor.
    EXPECT_EQ(executeKernel(nullptr, kStandIn, 40, 700, in.data(), out.data(), 6, 6, &p, -1, 0, 0, true, true), 0);
    OpenCLManager unloaded;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1.0e9); // claims a device the manager does not have
    EXPECT_EQ(executeKernel(&unloaded, kStandIn, 40, 700, in.data(), out.data(), 6, 6, &p, -1, 0, 0, true, true), 0);
    EXPECT_EQ(g_twinCalls, 2);
    EXPECT_EQ(MP_UI_GetCalcMode(), MP_CALCMODE_CPU);
    EXPECT_TRUE(out == twinOf(src, 40, 700));
}

namespace kernel_runner_test {

// Counting stand-ins for three entry points of the manager: packs queued,
// packs waited for and whole-queue finishes. A pack counts as in flight from
// its queueing until a wait for it (or a finish) returns.
struct QueueCounts {
    decltype(&::clEnqueueNDRangeKernel) enqueue = nullptr;
    decltype(&::clWaitForEvents) wait = nullptr;
    decltype(&::clFinish) finish = nullptr;
    int packs = 0, waits = 0, finishes = 0, inFlight = 0, mostInFlight = 0;
};
QueueCounts g_queue;

cl_int CL_API_CALL countingEnqueue(cl_command_queue q, cl_kernel k, cl_uint dims, const size_t *offset,
                                   const size_t *global, const size_t *local, cl_uint n, const cl_event *waits,
                                   cl_event *event)
{
    ++g_queue.packs;
    g_queue.mostInFlight = std::max(g_queue.mostInFlight, ++g_queue.inFlight);
    return g_queue.enqueue(q, k, dims, offset, global, local, n, waits, event);
}

cl_int CL_API_CALL countingWait(cl_uint n, const cl_event *events)
{
    ++g_queue.waits;
    const cl_int err = g_queue.wait(n, events);
    // The runner waits for the older of two packs: one stays queued.
    g_queue.inFlight = std::min(g_queue.inFlight, 1);
    return err;
}

cl_int CL_API_CALL countingFinish(cl_command_queue q)
{
    ++g_queue.finishes;
    g_queue.inFlight = 0;
    return g_queue.finish(q);
}

} // namespace kernel_runner_test

// The slicer keeps two packs in flight and the whole-image run finishes its
// queue once, instead of once per pack; without clWaitForEvents in the
// library it finishes after every pack as before. Either way the result is
// the twin's.
TEST_F(KernelRunner, PacksAreQueuedTwoAtATimeWithOneFinishPerImage)
{
    if (!m.clWaitForEvents)
        GTEST_SKIP() << "the OpenCL library has no clWaitForEvents";
    const std::vector<unsigned short> src = noise(kW, kH, 31);
    const std::vector<unsigned short> expected = twinOf(src, kW, kH);
    g_queue = QueueCounts{m.clEnqueueNDRangeKernel, m.clWaitForEvents, m.clFinish};
    m.clEnqueueNDRangeKernel = countingEnqueue;
    m.clWaitForEvents = countingWait;
    m.clFinish = countingFinish;
    for (bool withWait : {true, false}) {
        SCOPED_TRACE(withWait ? "two packs in flight" : "no clWaitForEvents");
        m.clWaitForEvents = withWait ? countingWait : nullptr;
        g_queue.packs = g_queue.waits = g_queue.finishes = g_queue.inFlight = g_queue.mostInFlight = 0;
        std::vector<unsigned short> in = src, out(src.size());
        MP_Params p = blurParams();
        ASSERT_EQ(run(kStandIn, kW, kH, in.data(), out.data(), &p), 0);
        EXPECT_EQ(g_twinCalls, 0);
        EXPECT_TRUE(out == expected);
        ASSERT_GT(g_queue.packs, 20); // the small pack unit of the fixture
        if (withWait) {
            EXPECT_EQ(g_queue.finishes, 1);
            EXPECT_EQ(g_queue.waits, g_queue.packs - 1);
            EXPECT_EQ(g_queue.mostInFlight, 2);
        } else {
            EXPECT_EQ(g_queue.finishes, g_queue.packs + 1);
            EXPECT_EQ(g_queue.mostInFlight, 1);
        }
    }
    m.clEnqueueNDRangeKernel = g_queue.enqueue;
    m.clWaitForEvents = g_queue.wait;
    m.clFinish = g_queue.finish;
}
