// Local white balance, fractal grain, analog grain, erosion and
// Floyd-Steinberg dithering on a 24-megapixel 16-bit scene (textured bright
// and dark blocks with noise), on all cores, with the kernel runner's
// default settings. The analog grain runs with the values of the charcoal
// look (stamp 3, "ISO" 0.2, size 0.5, full preview scale).
//
// `ColourOpsBench --write-ppm FILE` writes the scene as a 16-bit binary PPM
// and exits; `ColourOpsBench --run OPERATOR IN.ppm OUT.ppm` reads a 16-bit
// PPM, runs one operator (Erode, DitherFS, FractalGrain, AnalogGrain, LocalWhitebalance)
// and writes the result, so that bench/colourops_vs_peers.sh can time whole
// processes against ImageMagick and ffmpeg on the same file.
#include "bench/BenchMain.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_system.h"
#include "engine/colour/MP_analoggrain.h"
#include "engine/colour/MP_dither.h"
#include "engine/colour/MP_grain.h"
#include "engine/colour/MP_localwhitebalance.h"
#include "engine/colour/MP_morphology.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<unsigned short> makeScene()
{
    std::vector<unsigned short> image(std::size_t(kWidth) * kHeight * 3);
    std::uint32_t seed = 4711;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool bright = ((x / 500) + (y / 400)) & 1;
            const int texture = ((x / 5 + y / 7) & 1) ? 1200 : -1200;
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                int v = (bright ? 42000 : 9000) + texture + int(seed >> 22) - 512 + (c == 0 && bright ? 6000 : 0);
                v = v < 0 ? 0 : (v > 65535 ? 65535 : v);
                image[(std::size_t(y) * kWidth + x) * 3 + c] = (unsigned short)v;
            }
        }
    return image;
}

const std::vector<unsigned short> &scene()
{
    static const std::vector<unsigned short> image = makeScene();
    return image;
}

void startEngine()
{
    static bool started = false;
    if (started)
        return;
    // The engine start prints its settings; keep them out of the results.
    std::fflush(stdout);
    const int saved = dup(1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0)
        dup2(null, 1);
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    std::fflush(stdout);
    if (saved >= 0)
        dup2(saved, 1);
    if (null >= 0)
        close(null);
    if (saved >= 0)
        close(saved);
    started = true;
}

// The block as the kernel runner hands it over with the engine defaults.
MP_Params defaults()
{
    MP_Params p{};
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = MP_UI_GetLoopstepMultiplier() * 17.5f;
    return p;
}

void curve(MP_Params &p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

using Op = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

// Each operator with the defaults of its definition.
bool setup(const std::string &name, Op *op, MP_Params *params)
{
    MP_Params p = defaults();
    if (name == "LocalWhitebalance") {
        *op = MP_calcPixelLocalWhitebalance;
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][1] = 100.0f;
        MP_calcKernelWidths(MP_max(1, int(p.unit_kernel_multiplier * float(int(p.p[0][0] * 500.0f)))), &p);
    } else if (name == "FractalGrain") {
        *op = MP_calcPixelFractalGrain;
        p.p[0][0] = 0.125f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5125f;
        curve(p, 3);
        p.p[4][1] = 100.0f;
    } else if (name == "AnalogGrain") {
        *op = MP_calcPixelAnalogGrain;
        p.p[0][0] = 0.176f;
        p.p[1][0] = 0.2f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.5f;
        curve(p, 4);
        p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
        p.p[6][1] = 100.0f;
    } else if (name == "Erode") {
        *op = MP_calcPixelErode;
        p.p[0][0] = 0.1f;
        p.p[1][0] = 0.75f;
        curve(p, 2);
        p.p[3][1] = 100.0f;
    } else if (name == "DitherFS") {
        *op = MP_calcPixelDitherFS;
        p.p[0][0] = 1.0f; // 32 levels, as -posterize 32
        p.p[1][1] = 100.0f;
    } else {
        return false;
    }
    *params = p;
    return true;
}

void runOperator(benchmark::State &state, const char *name)
{
    startEngine();
    Op op = nullptr;
    MP_Params params;
    setup(name, &op, &params);
    std::vector<unsigned short> dst(scene().size());
    for (auto _ : state) {
        MP_Params p = params;
        std::memcpy(dst.data(), scene().data(), dst.size() * 2);
        if (op(kWidth, kHeight, const_cast<unsigned short *>(scene().data()), dst.data(), 6, 6, &p) != 0)
            state.SkipWithError("operator failed");
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void BM_LocalWhitebalance(benchmark::State &state) { runOperator(state, "LocalWhitebalance"); }
// The same through the per-pixel walk only (the row loops switched off).
void BM_LocalWhitebalancePerPixel(benchmark::State &state)
{
    MP_setFastPaths(false);
    runOperator(state, "LocalWhitebalance");
    MP_setFastPaths(true);
}
void BM_FractalGrain(benchmark::State &state) { runOperator(state, "FractalGrain"); }
void BM_AnalogGrain(benchmark::State &state) { runOperator(state, "AnalogGrain"); }
void BM_Erode(benchmark::State &state) { runOperator(state, "Erode"); }
// The same through the per-pixel loop only (the row loops switched off).
void BM_ErodePerPixel(benchmark::State &state)
{
    MP_setFastPaths(false);
    runOperator(state, "Erode");
    MP_setFastPaths(true);
}
void BM_DitherFS(benchmark::State &state) { runOperator(state, "DitherFS"); }
// The same through the one-pass per-pixel diffusion.
void BM_DitherFSPerPixel(benchmark::State &state)
{
    MP_setFastPaths(false);
    runOperator(state, "DitherFS");
    MP_setFastPaths(true);
}
BENCHMARK(BM_LocalWhitebalance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LocalWhitebalancePerPixel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FractalGrain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_AnalogGrain)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Erode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ErodePerPixel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DitherFS)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DitherFSPerPixel)->Unit(benchmark::kMillisecond)->UseRealTime();

// --- 16-bit PPM files for the peer comparison -----------------------------------------

bool writePPM(const char *path, int w, int h, std::vector<unsigned short> &img)
{
    std::FILE *f = std::fopen(path, "wb");
    if (!f)
        return false;
    std::fprintf(f, "P6\n%d %d\n65535\n", w, h);
    for (unsigned short &v : img) // big-endian samples, swapped in place
        v = (unsigned short)((v >> 8) | (v << 8));
    const bool ok = std::fwrite(img.data(), 2, img.size(), f) == img.size();
    return std::fclose(f) == 0 && ok;
}

bool readPPM(const char *path, int *w, int *h, std::vector<unsigned short> *img)
{
    std::FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    int maxval = 0;
    const bool header = std::fscanf(f, "P6 %d %d %d", w, h, &maxval) == 3 && std::fgetc(f) != EOF;
    if (!header || maxval != 65535 || *w < 1 || *h < 1 || *w > 32767 || *h > 32767) {
        std::fclose(f);
        return false;
    }
    img->resize(std::size_t(*w) * std::size_t(*h) * 3);
    const bool ok = std::fread(img->data(), 2, img->size(), f) == img->size();
    std::fclose(f);
    for (unsigned short &v : *img)
        v = (unsigned short)((v >> 8) | (v << 8));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-ppm") == 0) {
        std::vector<unsigned short> image = scene();
        return writePPM(argv[2], kWidth, kHeight, image) ? 0 : 1;
    }
    if (argc == 5 && std::strcmp(argv[1], "--run") == 0) {
        startEngine();
        Op op = nullptr;
        MP_Params p;
        int w = 0, h = 0;
        std::vector<unsigned short> img;
        const double t0 = MP_getTimeStamp();
        if (!setup(argv[2], &op, &p) || !readPPM(argv[3], &w, &h, &img))
            return 2;
        const double t1 = MP_getTimeStamp();
        if (op(w, h, img.data(), img.data(), 6, 6, &p) != 0)
            return 1;
        const double t2 = MP_getTimeStamp();
        const bool written = writePPM(argv[4], w, h, img);
        std::fprintf(stderr, "read %.0f ms, %s %.0f ms, write %.0f ms\n", MP_getElapsedMs(t0) - MP_getElapsedMs(t1),
                     argv[2], MP_getElapsedMs(t1) - MP_getElapsedMs(t2), MP_getElapsedMs(t2));
        return written ? 0 : 1;
    }
    return bench::runBenchmarks(argc, argv);
}
