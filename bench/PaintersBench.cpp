// The two tool windows' engine calls at their limits on all cores: the
// geometry painter's view with 32 sets on a 3840 x 2160 view, and the
// stencil painter's 200 stencils applied to a 24-megapixel RGB48 image (as
// the post-processing chain applies them, source and destination the same).
#include "bench/BenchOperator.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/display/MP_view.h"
#include "engine/composites/MP_stencil.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<unsigned short> gradient()
{
    std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            unsigned short *p = &v[(std::size_t(y) * kWidth + x) * 3];
            p[0] = (unsigned short)(x * 60000 / kWidth);
            p[1] = (unsigned short)(y * 60000 / kHeight);
            p[2] = (unsigned short)(((x / 200 + y / 200) % 2) ? 50000 : 8000);
        }
    return v;
}

void BM_RenderGeometryView32Sets(benchmark::State &state)
{
    bench::useEngine();
    const std::vector<unsigned short> image = gradient();
    // 32 sets spread over the image, positive and negative, all shapes.
    std::vector<float> row(256, 0.0f);
    for (int n = 0; n < 32; ++n) {
        float *s = &row[std::size_t(8 * n)];
        s[0] = n % 4 == 3 ? 2.0f : 1.0f;
        s[1] = 0.05f + 0.005f * float(n % 8);
        s[2] = 0.06f + 0.004f * float(n % 5);
        s[3] = float(n % 10) / 9.0f;
        s[4] = float(n % 7) / 6.0f;
        s[5] = 1.0f;
        s[6] = 0.1f + 0.8f * float(n % 8) / 7.0f;
        s[7] = 0.15f + 0.7f * float(n / 8) / 3.0f;
    }
    const int vw = 3840, vh = 2160;
    std::vector<unsigned int> view(std::size_t(vw) * vh);
    for (auto _ : state) {
        const int r = MP_renderGeometryView(vw, vh, view.data(), kWidth, kHeight, image.data(), row.data(), 256, 0.5f);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * vw * vh);
}
BENCHMARK(BM_RenderGeometryView32Sets)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ApplyStencils200(benchmark::State &state)
{
    bench::useEngine();
    std::vector<unsigned short> image = gradient();
    // 200 stencils of the largest radius (0.05 of the shorter side: 200
    // pixels), destinations on a grid, sources beside them.
    float dx[200], dy[200], sx[200], sy[200], r[200];
    for (int i = 0; i < 200; ++i) {
        dx[i] = 0.05f + 0.9f * float(i % 20) / 19.0f;
        dy[i] = 0.08f + 0.84f * float(i / 20) / 9.0f;
        sx[i] = dx[i] < 0.5f ? dx[i] + 0.04f : dx[i] - 0.04f;
        sy[i] = dy[i];
        r[i] = 0.05f;
    }
    for (auto _ : state) {
        MP_applyStencils(200, dx, dy, r, sx, sy, kWidth, kHeight, image.data(), image.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kWidth * kHeight);
}
BENCHMARK(BM_ApplyStencils200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
