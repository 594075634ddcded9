// The smart colour vibrance as the slight passes of the looks run it
// (strength 0.49, masking curve open, normal layer at full opacity) on a
// 24-megapixel picture, in place, in memory: one pass, and the row of nine
// such passes that closes "Natürlich kräftig". Every iteration starts from a
// fresh copy of the picture (copied outside the timed part). The argument is
// the engine's thread count (0: all cores).
//
//   VibranceBench [--benchmark_filter=...]
#include "bench/BenchMain.h"
#include "bench/BenchOperator.h"
#include "engine/colour/MP_vibrance.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <vector>

namespace {

MP_Params slightPass()
{
    MP_Params p = bench::baseBlock(bench::kPictureWidth, bench::kPictureHeight);
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.49f;
    bench::openMaskCurve(p, 1);
    bench::plainCombo(p, 2);
    return p;
}

// `count` calls in a row.
void passes(benchmark::State &state, int count)
{
    bench::useEngine();
    const int threads = state.range(0) > 0 ? int(state.range(0)) : QThread::idealThreadCount();
    MP_resetSettings(threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    const std::vector<unsigned short> &source = bench::picture(87);
    std::vector<unsigned short> image(source.size());
    const MP_Params block = slightPass();
    for (auto _ : state) {
        state.PauseTiming();
        image = source;
        state.ResumeTiming();
        for (int i = 0; i < count; ++i) {
            MP_Params copy = block;
            if (MP_calcKernelCPU("MP_calcPixelSmartColorVibrance", bench::kPictureWidth, bench::kPictureHeight,
                                 image.data(), image.data(), 6, 6, &copy, -1, 0.0f, 1.0f) != 0)
                state.SkipWithError("operator failed");
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(bench::kPictureWidth) * bench::kPictureHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void BM_SlightPass(benchmark::State &state) { passes(state, 1); }
void BM_NineSlightPasses(benchmark::State &state) { passes(state, 9); }

} // namespace

BENCHMARK(BM_SlightPass)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NineSlightPasses)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv) { return bench::runBenchmarks(argc, argv); }
