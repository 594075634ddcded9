// Kernel runner on a 24-megapixel RGB48 image: a stand-in operator (a
// vertical 5-row box blur) run through executeKernel on the machine's OpenCL
// device (PoCL's processor device where there is no graphics device) against
// its band-parallel processor twin. "processor_over_device" is the twin's
// time divided by the device run's time, upload and read-back included.
// Without an OpenCL device the device benchmark is skipped.
#include "MP_dispatch.h"
#include "MP_jobs.h"
#include "MP_kernelrunner.h"
#include "MP_params.h"
#include "MP_settings.h"
#include "OpenCLManager.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace {
namespace kernel_runner_bench {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
const char kName[] = "MP_calcPixelPlastics";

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
        dest[((size_t)y * sizex + x) * 3 + c] = (ushort)(sum / (uint)(2 * r + 1));
    }
}
)CL";

struct BlurJob {
    const unsigned short *src;
    unsigned short *dst;
    int width;
    int height;
    int radius;
};
BlurJob s_job;

void blurBand(TaskFuncParams job)
{
    const BlurJob &s = *static_cast<const BlurJob *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < s.width; ++x)
            for (int c = 0; c < 3; ++c) {
                unsigned sum = 0;
                for (int d = -s.radius; d <= s.radius; ++d)
                    sum += s.src[(std::size_t(std::clamp(y + d, 0, s.height - 1)) * s.width + x) * 3 + c];
                s.dst[(std::size_t(y) * s.width + x) * 3 + c] =
                    static_cast<unsigned short>(sum / unsigned(2 * s.radius + 1));
            }
}

int blurTwin(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    s_job = {src, dst, width, height, int(params->p[0][0] * 50.0f)};
    const int bands = std::max(1, MP_UI_GetThreadCount());
    for (int b = 0; b < bands; ++b) {
        TaskFuncParams job{};
        job.xstart = 0;
        job.xend = width;
        job.ystart = b == 0 ? 0 : MP_getBandEnd(b, height, bands);
        job.yend = MP_getBandEnd(b + 1, height, bands);
        job.index = b;
        job.count = bands;
        job.shared = &s_job;
        runWorkerTask(blurBand, &job);
    }
    waitWorkerTasks();
    return 0;
}

struct Setup {
    std::vector<unsigned short> src, dst;
    OpenCLManager manager;
    cl_program program = nullptr;
    bool device = false;
    double processorSeconds = 0.0;

    Setup() : src(std::size_t(kWidth) * kHeight * 3), dst(src.size())
    {
        MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetMaxPixelPerKernelPack(8192);
        MP_setKernelOperator(kName, blurTwin);
        unsigned seed = 99;
        for (auto &v : src) {
            seed = seed * 1103515245u + 12345u;
            v = static_cast<unsigned short>(seed >> 16);
        }
        cl_uint platforms = 0;
        if (!manager.loadLibrary() || manager.clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS ||
            platforms == 0)
            return;
        // Prefer a graphics device; take the processor device otherwise.
        int mode = MP_CALCMODE_OPENCL_GPU;
        if (manager.setMaxMemAllocSize(mode) != 0 || MP_UI_GetMaxMemAllocSize(mode) <= 0.0) {
            MP_UI_SetMaxMemAllocSize(mode, 0.0);
            mode = MP_CALCMODE_OPENCL_CPU;
            if (manager.setMaxMemAllocSize(mode) != 0 || MP_UI_GetMaxMemAllocSize(mode) <= 0.0)
                return;
        }
        if (manager.init(mode) != 0)
            return;
        bool ok = false;
        const QByteArray text = OpenCLManager::readProgramResource(&ok);
        program = manager.createProgram(mode, OpenCLManager::buildProgramSource(text + kDeviceBody));
        if (!program)
            return;
        MP_setKernelProgramOverride(program);
        device = true;
    }
};

Setup &setup()
{
    static Setup s;
    return s;
}

MP_Params params()
{
    MP_Params p;
    std::memset(&p, 0, sizeof(p));
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = 1;
    p.p[0][0] = 0.04f; // radius 2
    return p;
}

void runOnce(benchmark::State &state)
{
    Setup &s = setup();
    MP_Params p = params();
    if (executeKernel(&s.manager, kName, kWidth, kHeight, s.src.data(), s.dst.data(), 6, 6, &p, -1, 0.0f, 0.0f,
                      true, true) != 0)
        state.SkipWithError("executeKernel failed");
}

void BM_ProcessorTwin(benchmark::State &state)
{
    Setup &s = setup();
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runOnce(state);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    s.processorSeconds = state.iterations() ? seconds / double(state.iterations()) : 0.0;
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

void BM_Device(benchmark::State &state)
{
    Setup &s = setup();
    if (!s.device) {
        state.SkipWithError("no OpenCL device on this machine");
        return;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        runOnce(state);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (MP_UI_GetCalcMode() == MP_CALCMODE_CPU) {
            state.SkipWithError("the run fell back to the processor");
            break;
        }
    }
    const double perRun = state.iterations() ? seconds / double(state.iterations()) : 0.0;
    if (perRun > 0.0 && s.processorSeconds > 0.0)
        state.counters["processor_over_device"] = s.processorSeconds / perRun;
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

} // namespace kernel_runner_bench
} // namespace

BENCHMARK(kernel_runner_bench::BM_ProcessorTwin)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(kernel_runner_bench::BM_Device)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
