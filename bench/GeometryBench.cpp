// Rotate (30 degrees), Twirl, LensCorrection, WaveDistort, Dissolve and the
// luminance mask on a 24-megapixel RGB48 image on all cores, each at the
// defaults of its operator definition (Rotate's angle set to 30 degrees).
#include "bench/BenchOperator.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = bench::kPictureWidth;
constexpr int kHeight = bench::kPictureHeight;

// The gradient picture of seed 5.
const std::vector<unsigned short> &image() { return bench::picture(5); }

void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &), bool mask = false)
{
    bench::useEngine();
    std::vector<unsigned short> src = image();
    std::vector<unsigned short> dst(src.size());
    const MP_Params p = bench::plainBlock(defaults, kWidth, kHeight);
    for (auto _ : state) {
        if (mask) {
            state.PauseTiming();
            MP_UI_FreeSharedBuffers();
            MP_UI_AllocSharedBuffers(kWidth, kHeight);
            state.ResumeTiming();
        }
        MP_Params copy = p;
        if (MP_calcKernelCPU(name, kWidth, kHeight, src.data(), mask ? src.data() : dst.data(), 6, 6, &copy, -1,
                             0.0f, 1.0f) != 0)
            state.SkipWithError("operator failed");
        benchmark::ClobberMemory();
    }
    MP_UI_FreeSharedBuffers();
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void centre(MP_Params &p, int row)
{
    p.p[row][0] = 0.5f;
    p.p[row][1] = 0.5f;
}

// +30 degrees: position 0.5 + 30 / 360.
void BM_Rotate30(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelRotate", [](MP_Params &p) {
        p.p[0][0] = 0.5f + 30.0f / 360.0f;
        p.p[1][0] = 0.5f;
        centre(p, 3);
        p.p[4][1] = 100.0f;
    });
}

void BM_Twirl(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelTwirl", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.55f;
        centre(p, 3);
        p.p[4][1] = 100.0f;
    });
}

// +500 per mille (pincushion), so that the mapping is not the identity.
void BM_LensCorrection(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelLensCorrection", [](MP_Params &p) {
        p.p[0][0] = 0.75f;
        centre(p, 1);
        p.p[2][1] = 100.0f;
    });
}

void BM_WaveDistort(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelWaveDistort", [](MP_Params &p) {
        for (int r = 0; r < 4; ++r)
            p.p[r][0] = 0.3f;
        for (int k = 0; k < 6; ++k) {
            p.p[5][2 * k] = 0.2f * float(k);
            p.p[5][2 * k + 1] = 0.2f * float(k);
        }
        p.p[6][1] = 100.0f;
    });
}

// The same through the pixel loop (the fast paths switched off).
void BM_WaveDistortPlain(benchmark::State &state)
{
    MP_setFastPaths(false);
    BM_WaveDistort(state);
    MP_setFastPaths(true);
}

// Radius 0.505: 25 passes on the full image.
void BM_Dissolve(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelDissolve", [](MP_Params &p) {
        p.p[0][0] = 0.505f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.25f;
        p.p[3][1] = 100.0f;
    });
}

// "Maske - Luminanz" at its defaults: the whole chain with 5-pixel smoothing.
void BM_MaskLuminance(benchmark::State &state)
{
    runOperator(
        state, "MP_calcPixelMaskLuminance",
        [](MP_Params &p) {
            p.p[0][0] = 0.5f;
            p.p[1][0] = 0.1f;
            p.p[2][0] = 0.5f;
        },
        true);
}

} // namespace

BENCHMARK(BM_Rotate30)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Twirl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LensCorrection)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WaveDistort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WaveDistortPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dissolve)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_MaskLuminance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
