// Box blur of a 24-megapixel RGB48 image on all cores, for a few sizes; the
// running sums should make the cost independent of the radius.
#include "bench/BenchPicture.h"
#include "engine/shared/MP_blur.h"
#include "engine/settings/MP_limits.h"
#include <benchmark/benchmark.h>

#include <QThread>

#include <random>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<unsigned short> makeImage() { return bench::noisePicture(kWidth, kHeight, 7); }

// The member operators call: one pass of radius `size`, in place, with the
// temporary image allocated per call.
void BM_BoxBlurRGB48(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    const int size = int(state.range(0));
    std::vector<unsigned short> image = makeImage();
    for (auto _ : state) {
        if (MP_MT_BlurRGB48BufferKernelSize(size, 1, kWidth, kHeight, image.data(), image.data(), 6, 6) != 0)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

// The same with a temporary image kept by the caller.
void BM_BoxBlurRGB48Temp(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    const int size = int(state.range(0));
    std::vector<unsigned short> image = makeImage();
    std::vector<unsigned short> temp(image.size());
    for (auto _ : state) {
        if (MP_MT_BlurRGB48BufferKernelSizeTemp(size, 1, kWidth, kHeight, image.data(), image.data(), 6, 6,
                                                temp.data()) != 0)
            state.SkipWithError("blur failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace

BENCHMARK(BM_BoxBlurRGB48)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BoxBlurRGB48Temp)->Arg(10)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
