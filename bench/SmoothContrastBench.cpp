// Edge-preserving smoothing, colour contrast, image bloom and brightness,
// contrast and gamma on a 24-megapixel RGB48 image on all cores, each with
// the defaults of its operator definition and the parameter block the kernel
// runner prepares (kernel unit 0.5, sampling-step divisor 0.65 x 17.5).
#include "BenchOperator.h"
#include "MP_fastpaths.h"

namespace {

using bench::openMaskCurve;

// All on the gradient picture of seed 3.
constexpr unsigned kSeed = 3;

// Radius slider 0.5: r = 125 trimmed to 120 on the step 12.
void imageSmooth(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelImageSmooth", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.25f;
        openMaskCurve(p, 2);
        p.p[3][1] = 100.0f;
    });
}

void BM_ImageSmooth(benchmark::State &state) { imageSmooth(state); }

// The same through the per-pixel loop only (the row loops switched off).
void BM_ImageSmoothPerPixel(benchmark::State &state)
{
    MP_setFastPaths(false);
    imageSmooth(state);
    MP_setFastPaths(true);
}

void BM_ColorContrast(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelColorContrast", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        openMaskCurve(p, 2);
        p.p[3][1] = 100.0f;
    });
}

void BM_ImageBloom(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelImageBloom", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.387097f;
        openMaskCurve(p, 3);
        p.p[4][1] = 100.0f;
    });
}

// Brightness +20 %, contrast 120 %, gamma slider 0.6.
void BM_BasicTools(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelBasicTools", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.6f;
        openMaskCurve(p, 3);
        p.p[4][1] = 100.0f;
    });
}

} // namespace

BENCHMARK(BM_ImageSmooth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageSmoothPerPixel)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorContrast)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageBloom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BasicTools)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
