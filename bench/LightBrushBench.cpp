// Brush strokes and light layers on a 24-megapixel RGB48 picture on all
// cores, at the defaults of their definitions. Their texture slots hold
// synthetic pictures of the loader's sizes: 64 x 64 and 128 x 128 16-bit
// round brushes, 1000 x 1000 glow and border shapes, 600 x 600 spots,
// 512 x 512 firework bursts and 1024 x 1024 fault-exposure leaks (8-bit).
#include "bench/BenchOperator.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// A soft disc with some grain: 1 in the middle, 0 outside the circle.
float shape(int x, int y, int w, int h, std::mt19937 &rng)
{
    // Texel centres map to -1..1, so the disc is symmetric: with w = 64, x = 0 gives -0.984 and x
    // = 63 gives +0.984.
    const float dx = (float(x) + 0.5f) / float(w) * 2.0f - 1.0f, dy = (float(y) + 0.5f) / float(h) * 2.0f - 1.0f;
    const float r = std::sqrt(dx * dx + dy * dy);
    // Corners have r above 1, so the clamp keeps them at 0 instead of a negative value that the
    // unsigned casts in texture() could not hold. The grain factor runs from 0.75 to 0.99975, so
    // the result also stays below 1.
    return std::max(0.0f, 1.0f - r) * (0.75f + 0.25f * float(rng() % 1000) / 1000.0f);
}

// A size of 6 bytes writes 16-bit channels; any other value is treated as three 8-bit channels.
void texture(int slot, int w, int h, int bytesPerTexel)
{
    MP_UI_AllocTextureSlot(slot, w, h, bytesPerTexel, 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(slot);
    // Seeding with the slot number repeats the same grain in each run, yet gives slots of equal
    // size, such as 600 and 630, different pictures.
    std::mt19937 rng{unsigned(slot)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float v = shape(x, y, w, h, rng);
            for (int c = 0; c < 3; ++c) {
                // The 16-bit texels are grey, the 8-bit ones tinted: v = 0.5 gives 32767 in all
                // three channels here, but 127, 107 and 87 below.
                if (bytesPerTexel == 6)
                    reinterpret_cast<unsigned short *>(t)[(std::size_t(y) * w + x) * 3 + c] =
                        (unsigned short)(v * 65535.0f);
                else
                    t[(std::size_t(y) * w + x) * 3 + c] = (unsigned char)(v * (255.0f - 40.0f * float(c)));
            }
        }
}

// The texture slots the operators read, filled once after the engine starts.
void textures()
{
    texture(440, 64, 64, 6);
    texture(770, 128, 128, 6);
    texture(600, 1000, 1000, 3);
    texture(740, 600, 600, 3);
    texture(720, 512, 512, 3);
    texture(630, 1000, 1000, 3);
    texture(680, 1024, 1024, 3);
}

// The gradient picture of seed 23.
void run(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    // Must come before the operator runs, because the operators read the slots that textures()
    // fills.
    bench::useEngine(textures);
    bench::runOperator(state, name, 23u, defaults);
}

void BM_Paintbrush(benchmark::State &state)
{
    run(state, "MP_calcPixelPaintbrush", [](MP_Params &p) {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.4f;
        p.p[3][0] = 0.6f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 0.5f;
        p.p[6][0] = 0.6f;
        p.p[6][1] = 0.4f;
        // The helper gets the row after the last one set by hand; if a definition gains a row,
        // this number has to move with it.
        bench::plainCombo(p, 7);
    });
}

void BM_AquaPaintbrush(benchmark::State &state)
{
    run(state, "MP_calcPixelAquaPaintbrush", [](MP_Params &p) {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.748f;
        p.p[3][0] = 0.75f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 0.25f;
        p.p[6][0] = 0.5f;
        bench::plainCombo(p, 7);
    });
}

void BM_StructureGlow(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureGlow", [](MP_Params &p) {
        p.p[1][0] = 0.25f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.75f;
        p.p[4][0] = p.p[5][0] = 0.5f;
        p.p[6][0] = p.p[6][1] = 0.5f;
        bench::openMaskCurve(p, 7);
        bench::plainCombo(p, 8);
    });
}

void BM_StructureSpot(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureSpot", [](MP_Params &p) {
        p.p[1][0] = p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f;
        p.p[5][0] = 0.5f;
        p.p[5][1] = 0.25f;
        p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
        bench::plainCombo(p, 7);
    });
}

void BM_StructureFirework(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureFirework", [](MP_Params &p) {
        p.p[1][0] = p.p[2][0] = p.p[3][0] = p.p[4][0] = p.p[5][0] = p.p[6][0] = 0.5f;
        p.p[7][0] = 0.5f;
        p.p[7][1] = 0.25f;
        bench::plainCombo(p, 8);
    });
}

// Both border operators share this row layout and differ only in rows 3 and 4, so a change here
// affects both benchmarks.
void border(MP_Params &p, float intensity, float aura)
{
    p.p[3][0] = intensity;
    p.p[4][0] = aura;
    p.p[5][0] = p.p[6][0] = 0.5f;
    bench::openMaskCurve(p, 7);
    bench::plainCombo(p, 8);
}

void BM_LightBorder(benchmark::State &state)
{
    // The lambda must not capture anything, since run() takes a plain function pointer; hence the
    // values are written out here.
    run(state, "MP_calcPixelLightBorder", [](MP_Params &p) { border(p, 0.75f, 0.5f); });
}

void BM_FaultExposure(benchmark::State &state)
{
    run(state, "MP_calcPixelFaultExposure", [](MP_Params &p) { border(p, 0.4f, 0.1f); });
}

} // namespace

// One fixed pass, so the figure is a single sample, not an average. Wall time is reported because
// processor time would by default cover the main thread only.
BENCHMARK(BM_Paintbrush)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_AquaPaintbrush)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
// Without a fixed count the library repeats the run until its minimum time is reached.
BENCHMARK(BM_StructureGlow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureSpot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureFirework)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightBorder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FaultExposure)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
