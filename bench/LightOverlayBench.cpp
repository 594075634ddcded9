// Film frame, projection, light window, laser and micro-structure on a
// 24-megapixel RGB48 picture on all cores, at the defaults of their
// definitions. Texture slots hold synthetic 8-bit textures of the loader's
// sizes (1024 x 1024 frames and scenes, 1000 x 1000 light shapes; 512 x 512
// for the micro-structure group, which no loader fills).
#include "bench/BenchOperator.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"

namespace {

// Grain for the micro-structure: hashed noise.
void noiseTexture(int slot, int side)
{
    MP_UI_AllocTextureSlot(slot, side, side, 3, 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(slot);
    for (int i = 0; i < side * side * 3; ++i)
        t[i] = (unsigned char)((unsigned(i) * 2654435761u) >> 24);
}

// Frames, scenes and light shapes are smooth pictures: red rises to the
// right, green (the projection's depth) to the lower right, blue downwards.
void smoothTexture(int slot, int side)
{
    MP_UI_AllocTextureSlot(slot, side, side, 3, 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(slot);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            unsigned char *p = t + (std::size_t(y) * side + x) * 3;
            p[0] = (unsigned char)(x * 255 / side);
            p[1] = (unsigned char)((x + y) * 255 / (2 * side));
            p[2] = (unsigned char)(y * 255 / side);
        }
}

// The texture slots the operators read, filled once after the engine starts.
void textures()
{
    smoothTexture(300, 1024);
    smoothTexture(340, 1024);
    smoothTexture(790, 1000);
    smoothTexture(930, 1000);
    for (int slot = 1000; slot <= 1006; ++slot)
        noiseTexture(slot, 512);
}

// The gradient picture of seed 11.
void run(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    bench::useEngine(textures);
    bench::runOperator(state, name, 11u, defaults);
}

void BM_StructureFilmframe(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureFilmframe", [](MP_Params &p) {
        p.p[1][0] = 0.7f;
        bench::plainCombo(p, 2);
    });
}

void BM_StructureProjection(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureProjection", [](MP_Params &p) {
        p.p[1][0] = 0.498f;
        p.p[2][0] = 0.7f;
        p.p[3][0] = 1.0f;
        bench::plainCombo(p, 4);
    });
}

void BM_LightWindow(benchmark::State &state)
{
    run(state, "MP_calcPixelLightWindow", [](MP_Params &p) {
        p.p[2][0] = 0.125f; // a turned shape
        p.p[3][0] = 0.25f;
        p.p[4][0] = 0.0f;
        bench::openMaskCurve(p, 5);
        bench::plainCombo(p, 6);
    });
}

void BM_StructureLaser(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureLaser", [](MP_Params &p) {
        p.p[2][0] = 0.125f;
        p.p[3][0] = 0.5f;
        p.p[4][0] = 0.15f;
        p.p[5][0] = p.p[6][0] = 0.5f;
        bench::openMaskCurve(p, 7);
        bench::plainCombo(p, 8);
    });
}

void BM_AddMicroStructure(benchmark::State &state)
{
    run(state, "MP_calcPixelAddMicroStructure", [](MP_Params &p) {
        p.p[1][0] = 0.5f;
        for (int k = 2; k <= 8; ++k)
            p.p[k][0] = 0.5f;
        bench::plainCombo(p, 9);
    });
}

} // namespace

BENCHMARK(BM_StructureFilmframe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureProjection)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureLaser)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AddMicroStructure)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
