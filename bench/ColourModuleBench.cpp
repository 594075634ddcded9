// The colour module's engine: MP_UI_CalcCMEffects with six active layers on
// a 6000 x 4000 RGB48 picture on all cores (per layer a 128^3 selection table
// and one pass over the picture), and the modified-mask function of one layer.
//
// With "--apply in.rgb48 out.rgb48 [width height]" the program instead reads
// a raw rgb48le frame, applies the same six layers and writes the result: the
// whole process that colourmodule_vs_ffmpeg.sh times against ffmpeg.
#include "bench/BenchMain.h"
#include "engine/settings/MP_limits.h"
#include "engine/colourmodule/MP_colourmodule.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Six layers, one per colour range (reds, yellows, greens, cyans, blues,
// magentas), each turning its range by 36 degrees and lifting saturation a
// little, as the peer script's six huesaturation filters do.
SCMCalcData sixLayers(const unsigned short *src, unsigned short *dst, int w, int h)
{
    SCMCalcData d;
    d.width = w;
    d.height = h;
    d.source = src;
    d.destination = dst;
    for (int i = 0; i < MP_CM_SLOTS; ++i) {
        const float centre = float(i) / 6.0f;
        d.active[i] = 1;
        d.hueMin[i] = centre - 1.0f / 12.0f < 0 ? centre - 1.0f / 12.0f + 1.0f : centre - 1.0f / 12.0f;
        d.hueMax[i] = centre + 1.0f / 12.0f;
        d.satMin[i] = 0.1f;
        d.satMax[i] = 1.0f;
        d.valueThreshold[i] = 0.2f;
        d.softness[i] = 0.3f;
        d.dstHue[i] = centre + 0.1f >= 1.0f ? centre + 0.1f - 1.0f : centre + 0.1f;
        d.dstSat[i] = 0.65f;
        d.dstVal[i] = 0.2f;
        d.satContrast[i] = 0.5f;
        d.valContrast[i] = 0.5f;
    }
    return d;
}

const std::vector<unsigned short> &picture()
{
    static const std::vector<unsigned short> img = [] {
        std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
        std::mt19937 rng(42);
        std::uniform_int_distribution<int> dist(0, 65535);
        for (auto &x : v)
            x = (unsigned short)dist(rng);
        return v;
    }();
    return img;
}

void BM_CalcCMEffectsSixLayers(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_CM_BuildHSVTable();
    std::vector<unsigned short> out(picture().size());
    const SCMCalcData d = sixLayers(picture().data(), out.data(), kWidth, kHeight);
    for (auto _ : state) {
        if (MP_UI_CalcCMEffects(&d) != 0)
            state.SkipWithError("MP_UI_CalcCMEffects failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(kWidth) * kHeight, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["threads"] = MP_UI_GetThreadCount();
}
BENCHMARK(BM_CalcCMEffectsSixLayers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ModifiedMaskOneLayer(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_CM_BuildHSVTable();
    std::vector<unsigned short> mask(std::size_t(kWidth) * kHeight);
    for (auto _ : state) {
        MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.3f, 1.0f, 0.5f, 0.5f, 0, picture().data(), mask.data(),
                                          kWidth, kHeight);
        benchmark::DoNotOptimize(mask.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(kWidth) * kHeight, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ModifiedMaskOneLayer)->Unit(benchmark::kMillisecond)->UseRealTime();

int applyFile(int argc, char **argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s --apply in.rgb48 out.rgb48 [width height]\n", argv[0]);
        return 2;
    }
    const int w = argc >= 6 ? std::atoi(argv[4]) : kWidth;
    const int h = argc >= 6 ? std::atoi(argv[5]) : kHeight;
    if (w <= 0 || h <= 0 || w > 32767 || h > 32767)
        return 2;
    const std::size_t count = std::size_t(w) * h * 3;
    std::vector<unsigned short> in(count), out(count);
    FILE *f = std::fopen(argv[2], "rb");
    if (!f || std::fread(in.data(), 2, count, f) != count) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        if (f)
            std::fclose(f);
        return 1;
    }
    std::fclose(f);
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_CM_BuildHSVTable();
    const SCMCalcData d = sixLayers(in.data(), out.data(), w, h);
    if (MP_UI_CalcCMEffects(&d) != 0)
        return 1;
    FILE *o = std::fopen(argv[3], "wb");
    if (!o || std::fwrite(out.data(), 2, count, o) != count || std::fclose(o) != 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--apply") == 0)
        return applyFile(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
