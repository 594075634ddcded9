// The Fattal and the sigmoid tone mapper on a 24-megapixel 16-bit scene (a
// bright textured window in a dark textured room), on 1, 2, 4... threads up
// to all cores, into a separate destination, with the kernel runner's default
// quality settings.
//
// `ToneMapBench --write-pfm FILE` writes the same scene as a linear float
// PFM (code / 65535) and exits, so that other tone mappers can be timed on
// identical input (bench/tonemap_vs_pfstmo.sh).
// `ToneMapBench --tonemap fattal|sigmoid IN.pfm OUT.pfm` is one whole
// process for the same script: it reads a colour PFM, maps it with the
// benchmark's block (radius 0.1) on all cores the process may use (the
// ideal thread count follows `taskset`) and writes the result as a PFM.
#include "bench/BenchMain.h"
#include "bench/BenchCpu.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/tonemapping/MP_tonemapping.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

std::vector<unsigned short> makeScene()
{
    std::vector<unsigned short> image(std::size_t(kWidth) * kHeight * 3);
    std::uint32_t seed = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool window = x >= 3400 && x < 5600 && y >= 600 && y < 2600;
            const bool bars = window && (x % 550 < 40 || y % 500 < 40); // window frame, in shadow
            const int texture = ((x / 6 + y / 6) & 1) ? 1 : -1;
            const int base = bars ? 3000 : (window ? 52000 : 500 + (x + y) / 20);
            const int amp = window && !bars ? 6000 : 200;
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const int noise = int(seed >> 24) - 128; // -128..127
                int v = base + texture * amp + noise * amp / 512 + (c == 2 && window ? 1500 : 0);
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

// The block as the kernel runner hands it over with the engine defaults.
MP_Params makeParams(float radius, float loopstepFactor)
{
    MP_Params p{};
    p.loopstep = MP_UI_GetLoopstep();
    MP_UI_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    p.unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    p.cpu_loopstep_mulitplier = loopstepFactor * MP_UI_GetLoopstepMultiplier() * 17.5f;
    p.tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    p.tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    p.p[0][0] = radius;
    p.p[1][0] = 0.7f;
    p.p[2][0] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = 1.0f;
    }
    p.p[6][1] = 100.0f;
    const int runnerRadius = int(radius * 500.0f * p.unit_kernel_multiplier);
    MP_calcKernelWidths(runnerRadius > 1 ? runnerRadius : 1, &p);
    return p;
}

void runToneMapper(benchmark::State &state, int (*op)(int, int, unsigned short *, unsigned short *, int, int,
                                                      MP_Params *),
                   float loopstepFactor)
{
    // The second argument is the engine's thread count, for the scaling table.
    MP_UI_InitEngine("", int(state.range(1)), 1920, 1080);
    MP_UI_SetVerbose(0);
    std::vector<unsigned short> src = scene();
    std::vector<unsigned short> dst(src.size());
    const float radius = float(state.range(0)) / 1000.0f;
    bench::CpuClock clock;
    for (auto _ : state) {
        MP_Params p = makeParams(radius, loopstepFactor);
        clock.start();
        if (op(kWidth, kHeight, src.data(), dst.data(), 6, 6, &p) != 0)
            state.SkipWithError("tone mapper failed");
        benchmark::ClobberMemory();
        clock.stop();
    }
    clock.report(state);
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
    MP_Params p = makeParams(radius, loopstepFactor);
    int k = 0, ls = 0;
    MP_calcTMkernelSize(&p, &k, &ls);
    state.counters["radius"] = k;
    state.counters["step"] = ls;
}

// "Radius" in thousandths.
void BM_TMfattal(benchmark::State &state) { runToneMapper(state, MP_calcPixelTMfattal, 0.9f); }
void BM_TMsigmoid(benchmark::State &state) { runToneMapper(state, MP_calcPixelTMsigmoid, 1.0f); }

// The luminance plane the tone mappers make before their main pass, alone:
// the part of a run outside the main pass (argument: threads).
void BM_TMluminancePlane(benchmark::State &state)
{
    MP_UI_InitEngine("", int(state.range(0)), 1920, 1080);
    MP_UI_SetVerbose(0);
    const std::vector<unsigned short> &src = scene();
    std::vector<unsigned short> plane(std::size_t(kWidth) * kHeight);
    const MP_Params p = makeParams(0.1f, 1.0f);
    bench::CpuClock clock;
    for (auto _ : state) {
        clock.start();
        MP_calcTMluminancePlane(kWidth, kHeight, src.data(), plane.data(), &p);
        benchmark::ClobberMemory();
        clock.stop();
    }
    clock.report(state);
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

// Radius 100 on 1, 2, 4... threads up to all cores; radius 300 on all cores.
void threadArgs(benchmark::internal::Benchmark *b)
{
    const int cores = QThread::idealThreadCount();
    for (int n = 1; n < cores; n *= 2)
        b->Args({100, n});
    b->Args({100, cores});
    b->Args({300, cores});
}

BENCHMARK(BM_TMfattal)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TMsigmoid)->Apply(threadArgs)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TMluminancePlane)->Apply([](benchmark::internal::Benchmark *b) {
    b->Arg(1);
    b->Arg(QThread::idealThreadCount());
})->Unit(benchmark::kMillisecond)->UseRealTime();

// A little-endian colour PFM into 16-bit codes (value x 65535, rounded,
// clamped), rows top to bottom; false for anything else.
bool readPfm(const char *path, int &width, int &height, std::vector<unsigned short> &image)
{
    std::FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    char magic[3] = {};
    float scale = 0.0f;
    bool ok = std::fscanf(f, "%2s %d %d %f", magic, &width, &height, &scale) == 4 && std::strcmp(magic, "PF") == 0
              && scale < 0.0f && width > 0 && height > 0 && std::fgetc(f) != EOF;
    std::vector<float> row(std::size_t(ok ? width : 0) * 3);
    if (ok)
        image.assign(std::size_t(width) * height * 3, 0);
    for (int y = height - 1; ok && y >= 0; --y) {
        ok = std::fread(row.data(), sizeof(float), row.size(), f) == row.size();
        for (std::size_t i = 0; ok && i < row.size(); ++i) {
            const float v = row[i] * 65535.0f + 0.5f;
            image[std::size_t(y) * width * 3 + i] = (unsigned short)(v <= 0.0f ? 0.0f : (v >= 65535.0f ? 65535.0f : v));
        }
    }
    std::fclose(f);
    return ok;
}

// Little-endian colour PFM, rows bottom to top.
bool writePfm(const char *path, int width, int height, const std::vector<unsigned short> &image)
{
    std::FILE *f = std::fopen(path, "wb");
    if (!f)
        return false;
    std::fprintf(f, "PF\n%d %d\n-1.0\n", width, height);
    std::vector<float> row(std::size_t(width) * 3);
    bool ok = true;
    for (int y = height - 1; y >= 0 && ok; --y) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = float(image[std::size_t(y) * width * 3 + i]) / 65535.0f;
        ok = std::fwrite(row.data(), sizeof(float), row.size(), f) == row.size();
    }
    return std::fclose(f) == 0 && ok;
}

int toneMapFile(const char *which, const char *in, const char *out)
{
    const bool fattal = std::strcmp(which, "fattal") == 0;
    if (!fattal && std::strcmp(which, "sigmoid") != 0)
        return 2;
    int width = 0, height = 0;
    std::vector<unsigned short> src;
    if (!readPfm(in, width, height, src)) {
        std::fprintf(stderr, "%s: not a colour PFM\n", in);
        return 1;
    }
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    std::vector<unsigned short> dst(src.size());
    MP_Params p = makeParams(0.1f, fattal ? 0.9f : 1.0f);
    if ((fattal ? MP_calcPixelTMfattal : MP_calcPixelTMsigmoid)(width, height, src.data(), dst.data(), 6, 6, &p) != 0)
        return 1;
    return writePfm(out, width, height, dst) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-pfm") == 0)
        return writePfm(argv[2], kWidth, kHeight, scene()) ? 0 : 1;
    if (argc == 5 && std::strcmp(argv[1], "--tonemap") == 0)
        return toneMapFile(argv[2], argv[3], argv[4]);
    return bench::runBenchmarks(argc, argv, bench::UnknownArguments::Reject);
}
