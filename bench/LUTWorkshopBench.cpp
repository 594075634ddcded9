// The LUT workshop's table work at the largest size, N = 64: a `.cube` file
// written and read, the fourteen-slider adjustment of a table and a table
// built from a 1000 x 1000 reference picture.
#include "bench/BenchPicture.h"
#include "postprocessing/CCubeLUTFile.h"
#include "postprocessing/CLUTFromImage.h"
#include "engine/shared/MP_lut.h"
#include "engine/settings/MP_limits.h"
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QThread>

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kN = 64;

// A smooth, non-identity table: a mild channel mix and gamma per node.
std::vector<float> makeTable()
{
    std::vector<float> t(CubeLUT::kTableFloats);
    const float inv = 1.0f / float(kN - 1);
    std::size_t at = 0;
    for (int b = 0; b < kN; ++b)
        for (int g = 0; g < kN; ++g)
            for (int r = 0; r < kN; ++r) {
                const float R = r * inv, G = g * inv, B = b * inv;
                t[at++] = 0.8f * R + 0.2f * G * G;
                t[at++] = 0.1f * R + 0.8f * G + 0.1f * B;
                t[at++] = 0.9f * B * B + 0.1f * R;
            }
    return t;
}

// The file the peer script hands to ffmpeg as well: VERDANE_CUBE_FILE names
// it when set, else it lies in a private temporary folder.
QString cubePath(QTemporaryDir &dir)
{
    const char *given = std::getenv("VERDANE_CUBE_FILE");
    return given && *given ? QString::fromLocal8Bit(given) : dir.filePath(QStringLiteral("table64.cube"));
}

void BM_WriteCube64(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.cube"));
    const std::vector<float> table = makeTable();
    for (auto _ : state)
        benchmark::DoNotOptimize(CubeLUT::Write(path, kN, QStringLiteral("bench"), table.data(), QStringLiteral("bench")));
    state.SetItemsProcessed(state.iterations() * std::int64_t(kN) * kN * kN);
}

void BM_ReadCube64(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = cubePath(dir);
    const std::vector<float> table = makeTable();
    if (!std::getenv("VERDANE_CUBE_FILE"))
        CubeLUT::Write(path, kN, QStringLiteral("bench"), table.data(), QStringLiteral("bench"));
    std::vector<float> back(CubeLUT::kTableFloats);
    for (auto _ : state) {
        const CubeLUT::SReadResult r = CubeLUT::Read(path, back.data());
        if (r.eError != CubeLUT::eREAD_OK) {
            state.SkipWithError("the table file was refused");
            break;
        }
        benchmark::DoNotOptimize(back.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kN) * kN * kN);
}

void BM_LUTtoLUTCalc64(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    const std::vector<float> table = makeTable();
    std::vector<float> adjusted(table.size());
    for (auto _ : state) {
        // Every slider off its neutral position, so that each step works.
        MP_calcLUTtoLUTCalc(kN, table.data(), adjusted.data(), 0.8f, 0.6f, 0.4f, 0.7f, 0.45f, 0.55f, 0.52f, 0.48f,
                            0.51f, 0.3f, 0.3f, 0.2f, 0.4f, 0.4f);
        benchmark::DoNotOptimize(adjusted.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kN) * kN * kN);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void BM_PictureLUT64(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    const int pixels = LUTFromImage::kWorkSide * LUTFromImage::kWorkSide;
    const std::vector<std::uint16_t> picture = bench::noisePicture(LUTFromImage::kWorkSide, LUTFromImage::kWorkSide, 7);
    std::vector<float> table(CubeLUT::kTableFloats);
    const int type = int(state.range(0));
    for (auto _ : state) {
        LUTFromImage::Build(picture.data(), pixels, kN, type, table.data());
        benchmark::DoNotOptimize(table.data());
    }
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace

BENCHMARK(BM_WriteCube64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadCube64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LUTtoLUTCalc64)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PictureLUT64)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
