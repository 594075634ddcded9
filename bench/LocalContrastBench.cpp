// Local contrast and local contour on a 24-megapixel RGB48 picture on all
// cores, in memory, as the kernel runner prepares them, with the edge-
// preserving mean taken eight pixels at a time (vectorised 1, where the
// processor has AVX2) and one pixel at a time (vectorised 0, the walk the
// eight-pixel path must match): the same work on both sides, back to back in
// one run. The radius slider is given in hundredths (10 and 15 are those of
// the shipped presets, 50 the definition's default).
#include "bench/BenchOperator.h"

#include "engine/neighbourhood/MP_localcontrastmean.h"

namespace {

constexpr unsigned kSeed = 3;

template <int Strength>
void rows(MP_Params &p)
{
    p.p[1][0] = float(Strength) / 100.0f;
    bench::openMaskCurve(p, 2);
    bench::plainCombo(p, 3);
}

void runMean(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    bench::useEngine();
    const bool wanted = state.range(1) != 0;
    const bool previous = MP_setLocalContrastMeanVectorised(wanted);
    if (wanted && !MP_localContrastMeanVectorised()) {
        MP_setLocalContrastMeanVectorised(previous);
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    auto block = bench::operatorBlock(name, defaults, bench::kPictureWidth, bench::kPictureHeight);
    // The radius row after the defaults, then the widths of that radius.
    block->p[0][0] = float(state.range(0)) / 100.0f;
    const int halo = int(float(MP_getKernelBorder(name, block.get())) * block->unit_kernel_multiplier);
    MP_calcKernelWidths(halo < 1 ? 1 : halo, block.get());
    bench::timeOperator(state, name, *block, bench::picture(kSeed), bench::kPictureWidth, bench::kPictureHeight);
    MP_setLocalContrastMeanVectorised(previous);
}

void BM_LocalContrast(benchmark::State &state) { runMean(state, "MP_calcPixelLocalContrast", &rows<62>); }
void BM_LocalContour(benchmark::State &state) { runMean(state, "MP_calcPixelLocalContour", &rows<75>); }

} // namespace

BENCHMARK(BM_LocalContrast)
    ->ArgNames({"radius", "vectorised"})
    ->ArgsProduct({{10, 15, 50}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(BM_LocalContour)
    ->ArgNames({"radius", "vectorised"})
    ->ArgsProduct({{10, 50}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

BENCHMARK_MAIN();
