// Structure and light overlays on a 24-megapixel RGB48 picture on all cores,
// at the defaults of their definitions. Their texture slots are filled with
// synthetic 512 x 512 textures (16-bit for light, tone and dust, 8-bit for
// the others).
#include "bench/BenchOperator.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"

namespace {

// Allocates the slot, then fills its buffer with a fixed byte pattern, so that every run reads the
// same texels. A texel is three channels: 6 bytes make a 16-bit texture of 1572864 bytes, 3 bytes
// an 8-bit one of half that.
void texture(int slot, int bytesPerTexel)
{
    MP_UI_AllocTextureSlot(slot, 512, 512, bytesPerTexel, 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(slot);
    // The top byte of a wrapping 32-bit product scatters neighbouring indices: i = 0, 1, 2 give 0,
    // 158, 60. The unsigned cast matters, as the product would overflow a signed int.
    for (int i = 0; i < 512 * 512 * bytesPerTexel; ++i)
        t[i] = (unsigned char)((unsigned(i) * 2654435761u) >> 24);
}

// The texture slots the operators read, filled once after the engine starts.
void textures()
{
    // The texel size has to agree with what the operator reads from its slot, so a slot moved
    // between these two lists changes its format.
    for (int slot : {61, 110, 140})
        texture(slot, 6);
    for (int slot : {4, 11, 18, 25, 33, 46, 200, 240, 281, 400})
        texture(slot, 3);
}

// The gradient picture of seed 11.
void run(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    // Comes before runOperator, so the slots are filled before an operator samples them and the
    // filling stays out of its timing. Since defaults is a plain function pointer, the lambdas
    // passed in cannot capture anything.
    bench::useEngine(textures);
    bench::runOperator(state, name, 11u, defaults);
}

// The first index of p.p is the control's place in the block, so the mask curve and the combo have
// to sit at the places this operator expects, here 7 and 8. Place 0 is not set here.
void BM_StructureTone(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureTone", [](MP_Params &p) {
        p.p[1][0] = p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f;
        p.p[5][0] = p.p[6][0] = 0.1f;
        bench::openMaskCurve(p, 7);
        bench::plainCombo(p, 8);
    });
}

void BM_StructureDust(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureDust", [](MP_Params &p) {
        p.p[1][0] = 0.4f;
        p.p[2][0] = 0.25f;
        p.p[3][0] = 0.9f;
        p.p[4][0] = 0.5f;
        // Place 5 takes two values, and no mask curve is opened; the combo follows directly at 6.
        p.p[5][0] = p.p[5][1] = 0.5f;
        bench::plainCombo(p, 6);
    });
}

void BM_StructureVignette(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureVignette", [](MP_Params &p) {
        p.p[1][0] = 0.75f;
        // Place 2 is skipped, so the pair belongs at 3 and must not be moved up.
        p.p[3][0] = p.p[3][1] = 0.5f;
        bench::plainCombo(p, 4);
    });
}

void BM_StructureLight(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureLight", [](MP_Params &p) {
        p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
        p.p[4][0] = p.p[4][1] = 0.5f;
        bench::openMaskCurve(p, 5);
        bench::plainCombo(p, 6);
    });
}

void BM_StructureDouble(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureDouble", [](MP_Params &p) {
        // The one block in this group that sets place 0; the rest matches the light overlay's
        // values and places.
        p.p[0][0] = 0.1f;
        p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
        p.p[4][0] = p.p[4][1] = 0.5f;
        bench::openMaskCurve(p, 5);
        bench::plainCombo(p, 6);
    });
}

void BM_StructureCloth(benchmark::State &state)
{
    // These are the same values as in fabric() below, written out separately, so a change there
    // does not reach this benchmark.
    run(state, "MP_calcPixelStructureCloth", [](MP_Params &p) {
        p.p[1][0] = 0.1f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.25f;
        bench::plainCombo(p, 4);
    });
}

void BM_StructureStone(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureStone", [](MP_Params &p) {
        p.p[1][0] = 0.25f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.25f;
        // Place 4 is left unset between the third slider and this pair.
        p.p[5][0] = p.p[5][1] = 0.5f;
        bench::plainCombo(p, 6);
    });
}

void BM_StructurePaper(benchmark::State &state)
{
    run(state, "MP_calcPixelStructurePaper", [](MP_Params &p) {
        p.p[1][0] = 0.1f;
        p.p[2][0] = 0.5f;
        // Three neighbouring entries of one control, starting at index 2 and not at 0.
        p.p[3][2] = p.p[3][3] = p.p[3][4] = 1.0f;
        bench::plainCombo(p, 4);
    });
}

// Shared by linen and crack, so a difference between their times comes from the operators and not
// from their settings.
void fabric(MP_Params &p)
{
    p.p[1][0] = 0.1f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.25f;
    bench::plainCombo(p, 4);
}

void BM_StructureLinen(benchmark::State &state) { run(state, "MP_calcPixelStructureLinen", fabric); }
void BM_StructureCrack(benchmark::State &state) { run(state, "MP_calcPixelStructureCrack", fabric); }

void BM_StructureMetal(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureMetal", [](MP_Params &p) {
        p.p[1][0] = 0.1f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.25f;
        // The pair at place 4 is unequal, unlike the 0.5 pairs above, and pushes the combo to 5.
        p.p[4][0] = 0.75f;
        p.p[4][1] = 0.25f;
        bench::plainCombo(p, 5);
    });
}

void BM_StructureWave(benchmark::State &state)
{
    run(state, "MP_calcPixelStructureWave", [](MP_Params &p) {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.75f;
        p.p[3][1] = 0.25f;
        bench::plainCombo(p, 4);
    });
}

void BM_StructurePuzzle(benchmark::State &state)
{
    run(state, "MP_calcPixelStructurePuzzle", [](MP_Params &p) {
        // Place 1 is skipped; the values start at 2.
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.9f;
        p.p[3][1] = 0.1f;
        bench::plainCombo(p, 4);
    });
}

} // namespace

// Wall time is reported because the work is spread over the engine's threads, which the calling
// thread's processor time would miss. With no fixed iteration count the library chooses one
// itself.
BENCHMARK(BM_StructureTone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureDust)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureVignette)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureLight)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureDouble)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureCloth)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureStone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructurePaper)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_StructureLinen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureCrack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureMetal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructureWave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StructurePuzzle)->Unit(benchmark::kMillisecond)->UseRealTime();

// The generated main does no engine setup; each benchmark gets it through run().
BENCHMARK_MAIN();
