// The artistic operators (under water, Mandelbrot, posterize, C64 colours,
// Pop-Art, Psycho, frame, solarisation, wax paint, foil, warp, polygon
// mosaic, halftone, photo mosaic, kaleidoscope) on a 24-megapixel RGB48
// image on all cores, each at the defaults of its operator definition.
//
// `ArtisticBench --write-rgb48 FILE` writes Warp's picture (seed 5) as raw
// little-endian 16-bit RGB and ends, so that a peer can be timed on the
// same pixels (bench/warp_vs_gmic.sh).
#include "bench/BenchMain.h"
#include "bench/BenchOperator.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = bench::kPictureWidth;
constexpr int kHeight = bench::kPictureHeight;

// The gradient picture of seed 5 and the plain block: these operators read
// no window.
void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    bench::useEngine();
    bench::timeOperator(state, name, bench::plainBlock(defaults, kWidth, kHeight), bench::picture(5), kWidth, kHeight);
}

// Argument 0 runs the plain loops of the operator, 1 its fast forms (same
// bits): the same work in memory on the same picture in one process. The
// CPU column is the process's time on all threads, which a loaded machine
// inflates less than the wall time.
void runSwitched(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    MP_setFastPaths(state.range(0) != 0);
    state.SetLabel(state.range(0) != 0 ? "fast loops, in memory" : "plain loops, in memory");
    runOperator(state, name, defaults);
    MP_setFastPaths(true);
}

void BM_UnderWater(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelUnderWater", [](MP_Params &p) {
        p.p[0][0] = 0.3f;
        p.p[1][1] = 100.0f;
    });
}

void BM_Mandelbrot(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelMandelbrot", [](MP_Params &p) {
        p.p[0][0] = 0.0241f;
        p.p[2][0] = 0.25f;
        p.p[3][0] = p.p[3][1] = 0.5f;
        p.p[4][2] = 0.5f;
        p.p[4][3] = p.p[4][4] = 0.7f;
        p.p[5][1] = 100.0f;
    });
}

void BM_Posterize(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelPosterize", [](MP_Params &p) {
        p.p[0][0] = 0.48f;
        p.p[1][1] = 100.0f;
    });
}

void BM_C64(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelC64", [](MP_Params &p) {
        p.p[0][0] = 0.2222f;
        p.p[1][1] = 100.0f;
    });
}

void BM_Popart(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelPopart", [](MP_Params &p) {
        p.p[0][0] = 0.12f;
        p.p[1][0] = p.p[2][0] = 0.5f;
        p.p[4][0] = 1.0f;
        p.p[5][1] = 100.0f;
    });
}

void BM_Psycho(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelPsycho", [](MP_Params &p) {
        p.p[0][0] = p.p[1][0] = 0.5f;
        p.p[2][0] = 0.25f;
        for (int k = 0; k < 6; ++k) {
            p.p[3][2 * k] = 0.2f * float(k);
            p.p[3][2 * k + 1] = 1.0f;
        }
        p.p[4][1] = 100.0f;
    });
}

void BM_Border(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelBorder", [](MP_Params &p) {
        p.p[0][0] = 0.4f;
        p.p[1][0] = 0.05f;
        p.p[2][2] = p.p[2][3] = p.p[2][4] = 1.0f;
        p.p[3][1] = 100.0f;
    });
}

void BM_ColorSolarize(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelColorSolarize", [](MP_Params &p) {
        p.p[0][0] = 0.2f;
        p.p[1][1] = 100.0f;
    });
}

// Kernel rows for the operator's radius, as the kernel runner fills them.
void kernelRows(MP_Params &p, int radius)
{
    p.kernel_exponent = 2.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 50.0f;
    MP_calcKernelWidths(radius, &p);
}

void BM_WaxPaint(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelWaxPaint", [](MP_Params &p) {
        kernelRows(p, 25);
        p.p[0][0] = p.p[1][0] = 0.5f;
        p.p[2][0] = p.p[2][1] = 0.4f;
        p.p[3][1] = 100.0f;
    });
}

void BM_Plastics(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelPlastics", [](MP_Params &p) {
        kernelRows(p, 25);
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.6f;
        p.p[2][0] = 0.75f;
        p.p[2][1] = 0.25f;
        p.p[3][1] = 100.0f;
    });
}

void BM_Warp(benchmark::State &state)
{
    runSwitched(state, "MP_calcPixelWarp", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.8f;
        p.p[2][0] = p.p[2][1] = 0.5f;
        for (int k = 0; k < 6; ++k) {
            p.p[3][2 * k] = 0.2f * float(k);
            p.p[3][2 * k + 1] = 1.0f;
        }
        p.p[4][1] = 100.0f;
    });
}

void BM_Polygonize(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelPolygonize", [](MP_Params &p) {
        kernelRows(p, 1);
        p.p[1][0] = 0.505f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 1.0f;
        p.p[4][0] = 0.25f;
        p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
        p.p[8][1] = 100.0f;
    });
}

void BM_Halftone(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelHalftone", [](MP_Params &p) {
        p.p[0][0] = 0.49f;
        p.p[1][0] = p.p[2][0] = 0.5f;
        p.p[3][1] = 100.0f;
    });
}

void BM_FotoMosaik(benchmark::State &state)
{
    runSwitched(state, "MP_calcPixelFotoMosaik", [](MP_Params &p) {
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.56f;
        p.p[2][0] = 0.5f;
        p.p[3][1] = 100.0f;
    });
}

void BM_Kaleidoskop(benchmark::State &state)
{
    runSwitched(state, "MP_calcPixelKaleidoskop", [](MP_Params &p) {
        p.p[0][0] = 0.25f;
        p.p[1][0] = 0.5f;
        p.p[3][0] = 0.5f;
        p.p[4][0] = p.p[4][1] = 0.5f;
        p.p[5][1] = 100.0f;
    });
}

// Abstract painting at its defaults: brush 50.5 % (25 passes), no smoothing.
void BM_Pointilize(benchmark::State &state)
{
    runSwitched(state, "MP_calcPixelPointilize", [](MP_Params &p) {
        p.p[0][0] = 0.505f;
        p.p[1][0] = 0.0f;
        p.p[2][1] = 100.0f;
    });
}

// Cubes read texture slot 3: a synthetic 512 x 512 RGB48 cube sheet
// (opaque, shading rising to the right) stands in for the system texture.
void BM_Cubify(benchmark::State &state)
{
    bench::useEngine();
    if (MP_UI_AllocTextureSlot(3, 512, 512, 6, 0) != 0) {
        state.SkipWithError("no texture slot");
        return;
    }
    auto *t = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(3));
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x)
            for (int c = 0; c < 3; ++c)
                t[(std::size_t(y) * 512 + x) * 3 + c] = (unsigned short)(30000 + (x % 64) * 400);
    runOperator(state, "MP_calcPixelCubify", [](MP_Params &p) {
        p.p[0][0] = 0.43f;
        p.p[2][0] = 0.125f;
        for (int k = 0; k < 6; ++k) {
            p.p[3][2 * k] = 0.2f * float(k);
            p.p[3][2 * k + 1] = 1.0f;
        }
        p.p[4][1] = 100.0f;
    });
    MP_UI_FreeTextureSlot(3);
}

} // namespace

BENCHMARK(BM_WaxPaint)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Plastics)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Warp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_Polygonize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Halftone)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FotoMosaik)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_Kaleidoskop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_Pointilize)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1);
BENCHMARK(BM_Cubify)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_UnderWater)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mandelbrot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Posterize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_C64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Popart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Psycho)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Border)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorSolarize)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-rgb48") == 0) {
        const std::vector<unsigned short> &image = bench::picture(5);
        std::FILE *f = std::fopen(argv[2], "wb");
        if (!f)
            return 1;
        const bool ok = std::fwrite(image.data(), sizeof(unsigned short), image.size(), f) == image.size();
        return std::fclose(f) == 0 && ok ? 0 : 1;
    }
    return bench::runBenchmarks(argc, argv);
}
