// Resampling of a 24-megapixel RGB48 image on all cores: a reduction to a
// quarter of each side (area average) as the previews and exports use it,
// and, for comparison, a reduction by 1.5 (bilinear) and a band-parallel copy.
#include "bench/BenchPicture.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include <benchmark/benchmark.h>

#include <QThread>

#include <random>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

const std::vector<unsigned short> &sourceImage()
{
    static const std::vector<unsigned short> image = bench::noisePicture(kWidth, kHeight, 7);
    return image;
}

// Items are source pixels, so the rates of different reductions compare.
void scaleBy(benchmark::State &state, int dw, int dh)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    const std::vector<unsigned short> &src = sourceImage();
    std::vector<unsigned short> dst(std::size_t(dw) * dh * 3);
    for (auto _ : state) {
        if (MP_MT_ScaleRGB48(float(dw), float(dh), float(dw), float(kWidth), float(kHeight), 0.0f, 0.0f,
                             float(kWidth), float(kHeight), src.data(), dst.data()) != 0)
            state.SkipWithError("resampling failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void BM_ScaleRGB48Quarter(benchmark::State &state) { scaleBy(state, kWidth / 4, kHeight / 4); }
void BM_ScaleRGB48TwoThirds(benchmark::State &state) { scaleBy(state, kWidth * 2 / 3, kHeight * 2 / 3); }

void BM_CopyRGB48(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    const std::vector<unsigned short> &src = sourceImage();
    std::vector<unsigned short> dst(src.size());
    for (auto _ : state) {
        if (MP_MT_CopyRGB48(src.data(), dst.data(), kWidth, kHeight) != 0)
            state.SkipWithError("copy failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

} // namespace

BENCHMARK(BM_ScaleRGB48Quarter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScaleRGB48TwoThirds)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CopyRGB48)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
