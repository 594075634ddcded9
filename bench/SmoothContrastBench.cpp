// Edge-preserving smoothing, colour contrast, image bloom and brightness,
// contrast and gamma on a 24-megapixel RGB48 image on all cores, each with
// the defaults of its operator definition and the parameter block the kernel
// runner prepares (kernel unit 0.5, sampling-step divisor 0.65 x 17.5).
#include "BenchOperator.h"
#include "MP_buffers.h"
#include "MP_dispatch.h"
#include "MP_init.h"
#include "MP_operatorhelpers.h"
#include "MP_params.h"
#include "MP_limits.h"
#include "MP_traits.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A smooth two-colour gradient with seeded noise: a photograph's mix of flat
// areas and edges.
const std::vector<unsigned short> &image()
{
    static const std::vector<unsigned short> img = [] {
        std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> noise(-2000, 2000);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                unsigned short *p = &v[(std::size_t(y) * kWidth + x) * 3];
                const int base[3] = {x * 60000 / kWidth, y * 60000 / kHeight, ((x / 200 + y / 200) % 2) ? 50000 : 8000};
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)std::min(65535, std::max(0, base[c] + noise(rng)));
            }
        return v;
    }();
    return img;
}

void setup()
{
    static bool done = false;
    if (!done) {
        MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
        done = true;
    }
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
}

void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    setup();
    bench::runOperator(state, name, defaults, image(), kWidth, kHeight);
}


void fullMask(MP_Params &p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

// Radius slider 0.5: r = 125 trimmed to 120 on the step 12.
void BM_ImageSmooth(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelImageSmooth", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.25f;
        fullMask(p, 2);
        p.p[3][1] = 100.0f;
    });
}

void BM_ColorContrast(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelColorContrast", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        fullMask(p, 2);
        p.p[3][1] = 100.0f;
    });
}

void BM_ImageBloom(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelImageBloom", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.387097f;
        fullMask(p, 3);
        p.p[4][1] = 100.0f;
    });
}

// Brightness +20 %, contrast 120 %, gamma slider 0.6.
void BM_BasicTools(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelBasicTools", [](MP_Params &p) {
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.6f;
        fullMask(p, 3);
        p.p[4][1] = 100.0f;
    });
}

} // namespace

BENCHMARK(BM_ImageSmooth)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorContrast)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ImageBloom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BasicTools)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
