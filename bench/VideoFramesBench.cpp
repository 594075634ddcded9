// The video edition's frame functions on a 24-megapixel frame on all cores:
// an 8-bit frame into RGB48 (mirrored, as an export with a flip does), and
// the median of three stored frames (the sorted statistics' worst case per
// pixel is the sort; three frames keep the memory of the run near 600 MB).
#include "engine/settings/MP_limits.h"
#include "engine/videoframes/MP_video.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <random>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

void BM_ConvertRGB24ToRGB48(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    std::vector<unsigned char> frame(std::size_t(kWidth) * kHeight * 3);
    std::mt19937 rng(42);
    for (auto &v : frame)
        v = (unsigned char)(rng() & 255);
    std::vector<unsigned short> out(frame.size());
    const int flip = int(state.range(0));
    for (auto _ : state) {
        MP_convertRGB24ToRGB48(kWidth, kHeight, out.data(), frame.data(), flip, flip);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void BM_StackMedian(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    const int frames = int(state.range(0));
    std::vector<std::vector<unsigned short>> ring(frames);
    std::mt19937 rng(7);
    for (auto &f : ring) {
        f.resize(std::size_t(kWidth) * kHeight * 3);
        for (auto &v : f)
            v = (unsigned short)(rng() & 65535);
    }
    std::vector<unsigned short *> pointers;
    for (auto &f : ring)
        pointers.push_back(f.data());
    std::vector<unsigned short> out(ring[0].size());
    for (auto _ : state) {
        MP_calcVideoFrameStack(pointers.data(), out.data(), kWidth, kHeight, frames - 1, frames, 8);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace

BENCHMARK(BM_ConvertRGB24ToRGB48)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StackMedian)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
