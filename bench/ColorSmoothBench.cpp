// Colour smoothing and sky smoothing on a 24-megapixel RGB48 image in memory
// on all cores, each with the defaults of its operator definition and the
// parameter block the kernel runner prepares (kernel unit 0.5, sampling-step
// divisor 0.65 x 17.5); each fast and with the fast paths switched off (the
// per-pixel loop) in the same binary.
#include "bench/BenchMain.h"
#include "bench/BenchOperator.h"
#include "engine/shared/MP_fastpaths.h"

namespace {

constexpr unsigned kSeed = 3;

// Radius slider 0.5: r = 125 trimmed to 120 on the step 12; target white.
void colorDefaults(MP_Params &p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][2] = 1.0f;
    p.p[2][3] = 1.0f;
    p.p[2][4] = 1.0f;
    p.p[3][1] = 100.0f;
}

// At 60 % opacity: the masked worker with its layer blend.
void colorLayer(MP_Params &p)
{
    colorDefaults(p);
    p.p[3][1] = 60.0f;
}

// Radius slider 0.25: r = 62 trimmed to 60 on the step 6; the sky colour.
void skySmooth(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelSkySmooth", kSeed, [](MP_Params &p) {
        p.p[0][0] = 0.25f;
        p.p[1][0] = 0.5f;
        p.p[2][2] = 0.39f;
        p.p[2][3] = 0.50f;
        p.p[2][4] = 0.74f;
        p.p[3][1] = 100.0f;
    });
}

template <void (*Run)(benchmark::State &)>
void plain(benchmark::State &state)
{
    MP_setFastPaths(false);
    Run(state);
    MP_setFastPaths(true);
}

void BM_ColorSmooth(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelColorSmooth", kSeed, colorDefaults);
}
void BM_ColorSmoothPlain(benchmark::State &state) { plain<BM_ColorSmooth>(state); }
void BM_ColorSmoothLayer(benchmark::State &state)
{
    bench::runOperator(state, "MP_calcPixelColorSmooth", kSeed, colorLayer);
}
void BM_ColorSmoothLayerPlain(benchmark::State &state) { plain<BM_ColorSmoothLayer>(state); }
void BM_SkySmooth(benchmark::State &state) { skySmooth(state); }
void BM_SkySmoothPlain(benchmark::State &state) { plain<BM_SkySmooth>(state); }

} // namespace

BENCHMARK(BM_ColorSmooth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorSmoothPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorSmoothLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorSmoothLayerPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SkySmooth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_SkySmoothPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv) { return bench::runBenchmarks(argc, argv); }
