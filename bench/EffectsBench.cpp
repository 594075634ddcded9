// Light, weather, painting and drawing operators on a 24-megapixel RGB48
// picture on all cores, at the defaults of their definitions. The texture
// slots they read (snow atlas, chalk texture) are filled synthetically.
#include "bench/BenchOperator.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
#include "engine/artistic/MP_artistic.h"
#include "engine/settings/MP_limits.h"

#include <cstring>
#include <vector>

namespace {

// The texture slots the operators read, filled once after the engine starts.
void textures()
{
    // Snow atlas (16-bit, 576 x 640) and chalk texture (8-bit).
    MP_UI_AllocTextureSlot(32, 576, 640, 6, 0);
    auto *atlas = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(32));
    for (int i = 0; i < 576 * 640 * 3; ++i)
        atlas[i] = (unsigned short)((i * 2654435761u) >> 16);
    MP_UI_AllocTextureSlot(510, 512, 512, 3, 0);
    unsigned char *chalk = MP_UI_GetTextureSlotBuffer(510);
    for (int i = 0; i < 512 * 512 * 3; ++i)
        chalk[i] = (unsigned char)(128 + (i * 37) % 128);
}

// The gradient picture of seed 7.
void run(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    bench::useEngine(textures);
    bench::runOperator(state, name, 7u, defaults);
}

void BM_Oilpaint(benchmark::State &state)
{
    run(state, "MP_calcPixelOilpaint", [](MP_Params &p) {
        p.p[0][0] = 0.25f;
        bench::plainCombo(p, 1);
    });
}

void BM_PencilPaint(benchmark::State &state)
{
    run(state, "MP_calcPixelPencilPaint", [](MP_Params &p) {
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.5f;
        for (int k = 0; k < 6; ++k) {
            p.p[2][2 * k] = 0.2f * float(k);
            p.p[2][2 * k + 1] = 1.0f;
        }
        bench::plainCombo(p, 3);
    });
}

void BM_Painting(benchmark::State &state)
{
    run(state, "MP_calcPixelPainting", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        bench::plainCombo(p, 2);
    });
}

// The baroque painting: its luminance fill over 8 neighbours (depth limit
// 436, tolerance 2359), the region means and the wax relief; its plain loops
// as well, same picture and threads.
void oelbildDefaults(MP_Params &p)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.3f;
    p.p[3][0] = 0.2f;
    p.p[3][1] = 0.2f;
    bench::plainCombo(p, 4);
}

void BM_Oelbild(benchmark::State &state) { run(state, "MP_calcPixelOelbild", oelbildDefaults); }

void BM_OelbildPlain(benchmark::State &state)
{
    MP_setFastPaths(false);
    run(state, "MP_calcPixelOelbild", oelbildDefaults);
    MP_setFastPaths(true);
}

// The wax relief alone, as the baroque painting runs it at its defaults: in
// place, with the block it hands over (its own block and kernel widths, the
// relief's rows set); a fresh copy of the picture each run, not timed.
void oelbildRelief(benchmark::State &state)
{
    bench::useEngine(textures);
    const auto &image = bench::picture(7u);
    const int w = bench::kPictureWidth, h = bench::kPictureHeight;
    const auto block = bench::operatorBlock("MP_calcPixelOelbild", oelbildDefaults, w, h);
    MP_Params wax = *block;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.35f + 0.3f * block->p[3][0];
    wax.p[2][1] = 0.35f + 0.3f * block->p[3][1];
    wax.p[3][0] = 0.0f;
    wax.p[3][1] = 100.0f;
    std::memcpy(wax.p[4], block->p[5], sizeof wax.p[4]);
    std::vector<unsigned short> img(image.size());
    for (auto _ : state) {
        state.PauseTiming();
        img = image;
        MP_Params copy = wax;
        state.ResumeTiming();
        MP_calcPixelWaxPaint(w, h, img.data(), img.data(), 6, 6, &copy);
        benchmark::ClobberMemory();
    }
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void BM_OelbildRelief(benchmark::State &state) { oelbildRelief(state); }

void BM_OelbildReliefPlain(benchmark::State &state)
{
    MP_setFastPaths(false);
    oelbildRelief(state);
    MP_setFastPaths(true);
}

void BM_ChalkPaint(benchmark::State &state)
{
    run(state, "MP_calcPixelChalkPaint", [](MP_Params &p) {
        p.p[1][0] = 0.75f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 1.0f;
        p.p[5][2] = 0.05f;
        p.p[5][3] = 0.25f;
        p.p[5][4] = 0.2f;
        bench::plainCombo(p, 6);
    });
}

void BM_LensFlare(benchmark::State &state)
{
    run(state, "MP_calcPixelLensFlare", [](MP_Params &p) {
        p.p[0][0] = 0.6f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.15f;
        p.p[4][0] = 0.2f;
        p.p[5][0] = 0.75f;
        p.p[5][1] = 0.35f;
        p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
        bench::plainCombo(p, 7);
    });
}

void BM_Snow(benchmark::State &state)
{
    run(state, "MP_calcPixelSnow", [](MP_Params &p) {
        p.p[0][0] = 0.495f;
        p.p[1][0] = 0.495f;
        p.p[2][0] = 0.75f;
        bench::plainCombo(p, 3);
    });
}

} // namespace

BENCHMARK(BM_Oilpaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PencilPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Painting)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Oelbild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OelbildPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OelbildRelief)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OelbildReliefPlain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ChalkPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LensFlare)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Snow)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
