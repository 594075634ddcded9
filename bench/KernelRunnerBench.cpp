// Real operator kernels on a 24-megapixel RGB48 image on the machine's OpenCL
// device (PoCL's processor device where there is no graphics device) against
// their band-parallel processor twins on all cores.
//
// - SyntheticExposePicture runs through executeKernel, as the program runs it
//   (whole image, upload and read-back in each run).
// - ReExposePicture and HDRaverage are built into the program, but the
//   operator traits keep them on the processor, so the runner never launches
//   them; their device runs go through the manager directly: upload of the
//   image and the parameter block, one range over the image, read-back.
//
// "processor_over_device" is the twin's time divided by the device run's
// time. Without an OpenCL device the device benchmarks are skipped.
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"

#include <QThread>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {
namespace kernel_runner_bench {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Kernel {
    const char *name;
    unsigned destinationBpp;
    bool throughRunner; // false: the traits keep it off the runner's device path
};
const Kernel kKernels[] = {
    {"MP_calcPixelSyntheticExposePicture", 6, true},
    {"MP_calcPixelReExposePicture", 6, false},
    {"MP_calcPixelHDRaverage", 2, false},
};
constexpr int kKernelCount = int(sizeof(kKernels) / sizeof(kKernels[0]));

struct Setup {
    std::vector<unsigned short> src, dst;
    OpenCLManager manager;
    int mode = MP_CALCMODE_NONE;
    double processorSeconds[kKernelCount] = {};

    Setup() : src(std::size_t(kWidth) * kHeight * 3), dst(src.size())
    {
        MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetMaxPixelPerKernelPack(8192);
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
        int m = MP_CALCMODE_OPENCL_GPU;
        if (manager.setMaxMemAllocSize(m) != 0 || MP_UI_GetMaxMemAllocSize(m) <= 0.0) {
            MP_UI_SetMaxMemAllocSize(m, 0.0);
            m = MP_CALCMODE_OPENCL_CPU;
            if (manager.setMaxMemAllocSize(m) != 0 || MP_UI_GetMaxMemAllocSize(m) <= 0.0)
                return;
        }
        if (manager.init(m) == 0)
            mode = m;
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
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 2.0f;
    p.loopstep = 1;
    p.p[0][0] = 0.3f; // exposure: darken; re-expose: from 0.3 ...
    p.p[1][0] = 0.6f; // ... to 0.6
    p.p[2][0] = 0.5f; // weight of the average
    return p;
}

// One device run through the manager: upload, the whole range, read-back.
bool runThroughManager(Setup &s, const Kernel &k)
{
    OpenCLManager &m = s.manager;
    const std::size_t inBytes = s.src.size() * 2;
    const std::size_t outBytes = std::size_t(kWidth) * kHeight * k.destinationBpp;
    MP_Params p = params();
    cl_context context = m.getContext(s.mode);
    cl_command_queue queue = m.getQueue(s.mode);
    cl_int err = CL_SUCCESS;
    cl_mem in = m.clCreateBuffer(context, CL_MEM_READ_ONLY, inBytes, nullptr, &err);
    cl_mem out = m.clCreateBuffer(context, CL_MEM_WRITE_ONLY, outBytes, nullptr, &err);
    cl_mem par = m.clCreateBuffer(context, CL_MEM_READ_ONLY, sizeof(MP_Params), nullptr, &err);
    cl_kernel kernel = m.createKernel(s.mode, k.name, &err);
    bool ok = in && out && par && kernel;
    if (ok) {
        const cl_uint w = kWidth, h = kHeight;
        ok = m.clEnqueueWriteBuffer(queue, in, CL_FALSE, 0, inBytes, s.src.data(), 0, nullptr, nullptr) ==
                 CL_SUCCESS &&
             m.clEnqueueWriteBuffer(queue, par, CL_FALSE, 0, sizeof(MP_Params), &p, 0, nullptr, nullptr) ==
                 CL_SUCCESS &&
             m.clSetKernelArg(kernel, 0, sizeof w, &w) == CL_SUCCESS &&
             m.clSetKernelArg(kernel, 1, sizeof h, &h) == CL_SUCCESS &&
             m.clSetKernelArg(kernel, 2, sizeof(cl_mem), &in) == CL_SUCCESS &&
             m.clSetKernelArg(kernel, 3, sizeof(cl_mem), &out) == CL_SUCCESS &&
             m.clSetKernelArg(kernel, 4, sizeof(cl_mem), &par) == CL_SUCCESS;
        const size_t global[2] = {size_t(kWidth), size_t(kHeight)};
        ok = ok && m.clEnqueueNDRangeKernel(queue, kernel, 2, nullptr, global, nullptr, 0, nullptr, nullptr) ==
                       CL_SUCCESS;
        ok = ok && m.clEnqueueReadBuffer(queue, out, CL_TRUE, 0, outBytes, s.dst.data(), 0, nullptr, nullptr) ==
                       CL_SUCCESS;
    }
    if (kernel)
        m.clReleaseKernel(kernel);
    for (cl_mem b : {in, out, par})
        if (b)
            m.clReleaseMemObject(b);
    return ok;
}

bool runThroughRunner(Setup &s, const Kernel &k)
{
    MP_Params p = params();
    return executeKernel(&s.manager, k.name, kWidth, kHeight, s.src.data(), s.dst.data(), 6, k.destinationBpp, &p,
                         -1, 0.0f, 0.0f, true, true) == 0;
}

void BM_ProcessorTwin(benchmark::State &state)
{
    Setup &s = setup();
    const Kernel &k = kKernels[state.range(0)];
    state.SetLabel(k.name);
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!runThroughRunner(s, k)) {
            state.SkipWithError("the processor twin failed");
            break;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    s.processorSeconds[state.range(0)] = state.iterations() ? seconds / double(state.iterations()) : 0.0;
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
}

void BM_Device(benchmark::State &state)
{
    Setup &s = setup();
    const Kernel &k = kKernels[state.range(0)];
    state.SetLabel(k.name);
    if (s.mode == MP_CALCMODE_NONE) {
        state.SkipWithError("no OpenCL device on this machine");
        return;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    double seconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = k.throughRunner ? runThroughRunner(s, k) : runThroughManager(s, k);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!ok) {
            state.SkipWithError("the device run failed");
            break;
        }
        if (k.throughRunner && MP_UI_GetCalcMode() == MP_CALCMODE_CPU) {
            state.SkipWithError("the run fell back to the processor");
            break;
        }
    }
    const double perRun = state.iterations() ? seconds / double(state.iterations()) : 0.0;
    const double twin = s.processorSeconds[state.range(0)];
    if (perRun > 0.0 && twin > 0.0)
        state.counters["processor_over_device"] = twin / perRun;
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

} // namespace kernel_runner_bench
} // namespace

// Each twin runs before its device run, which reports the ratio.
BENCHMARK(kernel_runner_bench::BM_ProcessorTwin)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(kernel_runner_bench::BM_Device)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(kernel_runner_bench::BM_ProcessorTwin)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(kernel_runner_bench::BM_Device)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(kernel_runner_bench::BM_ProcessorTwin)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(kernel_runner_bench::BM_Device)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
