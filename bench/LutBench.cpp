// 33-node 3D LUT applied to a 24-megapixel RGB48 image on all cores.
#include "bench/BenchPicture.h"
#include "engine/shared/MP_lut.h"
#include "engine/settings/MP_limits.h"
#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kNodes = 33;

// A smooth, non-identity table: a mild channel mix and gamma per node.
std::vector<float> makeTable()
{
    std::vector<float> t(std::size_t(kNodes) * kNodes * kNodes * 3);
    const float inv = 1.0f / float(kNodes - 1);
    std::size_t at = 0;
    for (int b = 0; b < kNodes; ++b)
        for (int g = 0; g < kNodes; ++g)
            for (int r = 0; r < kNodes; ++r) {
                const float R = r * inv, G = g * inv, B = b * inv;
                t[at++] = 0.8f * R + 0.2f * G * G;
                t[at++] = 0.1f * R + 0.8f * G + 0.1f * B;
                t[at++] = 0.9f * B * B + 0.1f * R;
            }
    return t;
}

std::vector<unsigned short> makeImage() { return bench::noisePicture(kWidth, kHeight, 42); }

void BM_LUTtoImage(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    const std::vector<float> table = makeTable();
    const std::vector<unsigned short> input = makeImage();
    std::vector<unsigned short> image(input.size());
    for (auto _ : state) {
        // The table works in place: every run starts again from the same
        // input, or repeated runs would fade the picture and skew the figure.
        state.PauseTiming();
        std::copy(input.begin(), input.end(), image.begin());
        state.ResumeTiming();
        MP_calcLUTtoImage(kWidth, kHeight, kNodes, table.data(), 0, image.data());
        benchmark::DoNotOptimize(image.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace

BENCHMARK(BM_LUTtoImage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
