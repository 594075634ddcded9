// Rotate (30 degrees), Twirl, LensCorrection, WaveDistort, Dissolve and the
// luminance mask on a 24-megapixel RGB48 image on all cores, each at the
// defaults of its operator definition (Rotate's angle set to 30 degrees).
#include "MP_buffers.h"
#include "MP_dispatch.h"
#include "MP_init.h"
#include "MP_params.h"
#include "MP_limits.h"
#include <benchmark/benchmark.h>

#include <QThread>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A smooth gradient with a checker and seeded noise.
const std::vector<unsigned short> &image()
{
    static const std::vector<unsigned short> img = [] {
        std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
        std::mt19937 rng(5);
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

MP_Params block(void (*defaults)(MP_Params &))
{
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.width = kWidth;
    p.height = kHeight;
    defaults(p);
    return p;
}

void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &), bool mask = false)
{
    setup();
    std::vector<unsigned short> src = image();
    std::vector<unsigned short> dst(src.size());
    const MP_Params p = block(defaults);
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
BENCHMARK(BM_Dissolve)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_MaskLuminance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
