// Job runner and layer blend over a 24-megapixel RGB48 image, run with 1, 2,
// 4, ... bands up to every core. "speedup" is the time of one band divided by
// the time of N bands.
#include "MP_jobs.h"
#include "MP_operatorhelpers.h"
#include "MP_settings.h"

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
    for (auto _ : state) {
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
    }
    reportSpeedup(state, "copy", total / double(state.iterations()));
}

void BM_LayerBlend(benchmark::State &state)
{
    setBands(int(state.range(0)));
    Images &im = images();
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(im.dst.data(), im.effect.data(), im.effect.size() * sizeof(unsigned short));
        state.ResumeTiming();
        const double t0 = MP_getTimeStamp();
        benchmark::DoNotOptimize(MP_blendLayerImage(kWidth, kHeight, im.src.data(), im.dst.data(), 6, 6, 5, 0.7f));
        total += MP_getElapsedMs(t0);
    }
    reportSpeedup(state, "blend", total / double(state.iterations()));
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
BENCHMARK(BM_LayerBlend)->Apply(bandArgs)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
