// The panorama viewer's picture: a perspective view of a 6000 x 3000
// equirectangular RGB48 image rendered into the 2304 x 1152 picture of a
// 2560-pixel screen, on all cores, as every animation step draws it.
#include "bench/BenchPicture.h"
#include "engine/settings/MP_limits.h"
#include "engine/display/MP_view.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <random>
#include <vector>

namespace {

constexpr int kSourceWidth = 6000;
constexpr int kSourceHeight = 3000;
constexpr int kViewWidth = 2304;
constexpr int kViewHeight = 1152;

const std::vector<unsigned short> &sourceImage()
{
    static const std::vector<unsigned short> image = bench::noisePicture(kSourceWidth, kSourceHeight, 11);
    return image;
}

// Items are picture pixels. The view turns a little each iteration, like the
// animation, so no two frames sample the same positions.
void BM_PanoramaView(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 2560, 1440);
    MP_UI_SetVerbose(0);
    const std::vector<unsigned short> &src = sourceImage();
    std::vector<unsigned int> out(std::size_t(kViewWidth) * kViewHeight);
    float yaw = -1.57f;
    for (auto _ : state) {
        MP_renderPanoramaView(yaw, 0.1f, 1.0f, kViewWidth, kViewHeight, kViewWidth, kSourceWidth, kSourceHeight,
                              src.data(), out.data());
        yaw += 0.01f;
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kViewWidth) * kViewHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace

BENCHMARK(BM_PanoramaView)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
