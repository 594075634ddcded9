// Point colour operators on a 24-megapixel RGB48 image on all cores:
// greyscale, colour temperature, RGB transform and HSL, each with settings
// that change every pixel (fast worker: no layer mode, no geometry).
#include "bench/BenchPicture.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/colour/MP_colourmix.h"
#include "engine/colour/MP_greyscale.h"
#include "engine/colour/MP_hsl.h"
#include "engine/colour/MP_rgbtransform.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <random>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using OpFn = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

const std::vector<unsigned short> &image()
{
    static const std::vector<unsigned short> img = bench::noisePicture(kWidth, kHeight, 42);
    return img;
}

MP_Params baseParams()
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    return p;
}

void setCurve(MP_Params &p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

// Source to a separate destination, as the chain runs an operator.
void runOperator(benchmark::State &state, OpFn fn, const MP_Params &params)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    std::vector<unsigned short> src = image();
    std::vector<unsigned short> dst(src.size());
    for (auto _ : state) {
        MP_Params p = params;
        fn(kWidth, kHeight, src.data(), dst.data(), 6, 6, &p);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void BM_Greyscale(benchmark::State &state)
{
    MP_Params p = baseParams();
    const float w[6] = {0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.5f};
    for (int r = 0; r < 6; ++r)
        p.p[r][0] = w[r];
    p.p[6][1] = 100.0f;
    runOperator(state, MP_calcPixelGreyscale, p);
}

// 3000 K with a masking curve of 1.
void BM_ColorTemperature(benchmark::State &state)
{
    MP_Params p = baseParams();
    p.p[0][0] = 2000.0f / 13500.0f;
    setCurve(p, 1, 1.0f);
    p.p[2][1] = 100.0f;
    runOperator(state, MP_calcPixelColorTemperature, p);
}

// Levels per channel: black, gamma, white.
void BM_RGBTransform(benchmark::State &state)
{
    MP_Params p = baseParams();
    const float v[9] = {0.05f, 0.45f, 0.95f, 0.02f, 0.5f, 0.9f, 0.1f, 0.55f, 1.0f};
    for (int r = 0; r < 9; ++r)
        p.p[r][0] = v[r];
    p.p[9][1] = 100.0f;
    runOperator(state, MP_calcPixelRGBTransform, p);
}

// Hue +36 degrees, saturation +20 %, value +10 %, masking curve 1.
void BM_HSL(benchmark::State &state)
{
    MP_Params p = baseParams();
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.55f;
    setCurve(p, 3, 1.0f);
    p.p[4][1] = 100.0f;
    runOperator(state, MP_calcPixelHSL, p);
}

} // namespace

BENCHMARK(BM_Greyscale)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorTemperature)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGBTransform)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HSL)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
