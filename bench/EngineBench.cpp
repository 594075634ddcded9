// Job runner, layer blend, the 3D LUT apply and a weighting operator over a
// 24-megapixel RGB48 image, run with 1, 2, 4, ... engine threads (bands) up
// to every core. "speedup" is the time of one thread divided by the time of
// N threads. "cpu_ms" and "busy_cores" (BenchCpu.h) tell a pass that does
// not scale from a busy machine; "GB_per_s" is the memory traffic of the
// pass (bytes read and written), which BM_JobRunnerCopy bounds.
#include "bench/BenchCpu.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_lut.h"
#include "engine/base/MP_params.h"
#include "engine/hdr/MP_hdrweight.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Images {
    std::vector<unsigned short> src, dst, effect;
    Images() : src(size_t(kWidth) * kHeight * 3), dst(src.size()), effect(src.size())
    {
        unsigned int seed = 12345;
        for (size_t i = 0; i < src.size(); ++i) {
            seed = seed * 214013u + 2531011u;
            src[i] = (unsigned short)(seed >> 16);
            effect[i] = (unsigned short)(i * 7);
        }
    }
};

Images &images()
{
    static Images im;
    return im;
}

std::map<std::string, double> &oneBandTimes()
{
    static std::map<std::string, double> times;
    return times;
}

void setBands(int bands) { MP_resetSettings(bands, 1920, 1080); }

void reportSpeedup(benchmark::State &state, const std::string &name, double seconds)
{
    const int bands = int(state.range(0));
    if (bands == 1)
        oneBandTimes()[name] = seconds;
    const auto it = oneBandTimes().find(name);
    if (it != oneBandTimes().end() && seconds > 0)
        state.counters["speedup"] = it->second / seconds;
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}

// Bytes read and written per run over the run's wall time.
void reportTraffic(benchmark::State &state, const bench::CpuClock &clock, std::size_t bytes)
{
    clock.report(state);
    if (clock.wall > 0)
        state.counters["GB_per_s"] = double(bytes) * double(state.iterations()) / (clock.wall * 1.0e6);
}

struct CopyJob {
    const unsigned short *src;
    unsigned short *dst;
};
CopyJob g_copy;

void copyBand(TaskFuncParams job)
{
    const size_t row = size_t(kWidth) * 3;
    std::memcpy(g_copy.dst + job.ystart * row, g_copy.src + job.ystart * row,
                size_t(job.yend - job.ystart) * row * sizeof(unsigned short));
}

void BM_JobRunnerCopy(benchmark::State &state)
{
    const int bands = int(state.range(0));
    setBands(bands);
    Images &im = images();
    g_copy = {im.src.data(), im.dst.data()};
    double total = 0;
    bench::CpuClock clock;
    for (auto _ : state) {
        clock.start();
        const double t0 = MP_getTimeStamp();
        TaskFuncParams job{};
        job.xend = kWidth;
        job.count = bands;
        for (int i = 1; i <= bands; ++i) {
            job.index = i - 1;
            job.ystart = job.yend;
            job.yend = MP_getBandEnd(i, kHeight, bands);
            runWorkerTask(copyBand, &job);
        }
        waitWorkerTasks();
        total += MP_getElapsedMs(t0);
        clock.stop();
    }
    reportSpeedup(state, "copy", total / double(state.iterations()));
    reportTraffic(state, clock, 2 * im.src.size() * sizeof(unsigned short));
}

// One fork and join of empty bands: what a pass pays per join (waking the
// pool threads and waiting for the last), which a pass in waves pays per wave.
void emptyBand(TaskFuncParams) {}

void BM_JobRunnerJoin(benchmark::State &state)
{
    const int bands = int(state.range(0));
    setBands(bands);
    for (auto _ : state)
        MP_runRowBands(emptyBand, nullptr, kHeight, bands);
    state.SetItemsProcessed(state.iterations());
}

void BM_LayerBlend(benchmark::State &state)
{
    setBands(int(state.range(0)));
    Images &im = images();
    double total = 0;
    bench::CpuClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(im.dst.data(), im.effect.data(), im.effect.size() * sizeof(unsigned short));
        state.ResumeTiming();
        clock.start();
        const double t0 = MP_getTimeStamp();
        benchmark::DoNotOptimize(MP_blendLayerImage(kWidth, kHeight, im.src.data(), im.dst.data(), 6, 6, 5, 0.7f));
        total += MP_getElapsedMs(t0);
        clock.stop();
    }
    reportSpeedup(state, "blend", total / double(state.iterations()));
    reportTraffic(state, clock, 3 * im.src.size() * sizeof(unsigned short));
}

// A 33-node table with a mild channel mix, applied in place to a fresh copy
// of the noise every run.
void BM_LUTApply(benchmark::State &state)
{
    setBands(int(state.range(0)));
    Images &im = images();
    constexpr int nodes = 33;
    std::vector<float> table(std::size_t(nodes) * nodes * nodes * 3);
    std::size_t at = 0;
    for (int b = 0; b < nodes; ++b)
        for (int g = 0; g < nodes; ++g)
            for (int r = 0; r < nodes; ++r) {
                const float R = r / 32.0f, G = g / 32.0f, B = b / 32.0f;
                table[at++] = 0.8f * R + 0.2f * G * G;
                table[at++] = 0.1f * R + 0.8f * G + 0.1f * B;
                table[at++] = 0.9f * B * B + 0.1f * R;
            }
    double total = 0;
    bench::CpuClock clock;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(im.dst.data(), im.src.data(), im.src.size() * sizeof(unsigned short));
        state.ResumeTiming();
        clock.start();
        const double t0 = MP_getTimeStamp();
        MP_calcLUTtoImage(kWidth, kHeight, nodes, table.data(), 0, im.dst.data());
        benchmark::DoNotOptimize(im.dst.data());
        total += MP_getElapsedMs(t0);
        clock.stop();
    }
    reportSpeedup(state, "lut", total / double(state.iterations()));
    reportTraffic(state, clock, 2 * im.src.size() * sizeof(unsigned short));
}

// The mid-tone weighting operator: one weight plane from the image.
void BM_WeightOperator(benchmark::State &state)
{
    setBands(int(state.range(0)));
    Images &im = images();
    std::vector<unsigned short> plane(std::size_t(kWidth) * kHeight);
    MP_Params params{};
    params.loopstep = 1;
    params.previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.p[1][0] = 0.5f;
    params.p[2][0] = 0.5f;
    params.p[3][0] = 1.0f;
    params.p[5][0] = 1.0f;
    double total = 0;
    bench::CpuClock clock;
    for (auto _ : state) {
        clock.start();
        const double t0 = MP_getTimeStamp();
        benchmark::DoNotOptimize(
            MP_calcPixelFastHDRdistance(kWidth, kHeight, im.src.data(), plane.data(), 6, 2, &params));
        total += MP_getElapsedMs(t0);
        clock.stop();
    }
    reportSpeedup(state, "weight", total / double(state.iterations()));
    reportTraffic(state, clock, im.src.size() * sizeof(unsigned short) + plane.size() * sizeof(unsigned short));
}

void bandArgs(benchmark::internal::Benchmark *b)
{
    const int cores = QThread::idealThreadCount();
    for (int n = 1; n < cores; n *= 2)
        b->Arg(n);
    b->Arg(cores);
}
} // namespace

BENCHMARK(BM_JobRunnerCopy)->Apply(bandArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_JobRunnerJoin)->Apply(bandArgs)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LayerBlend)->Apply(bandArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LUTApply)->Apply(bandArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WeightOperator)->Apply(bandArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
