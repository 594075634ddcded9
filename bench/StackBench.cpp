// Stacking twenty 6000 x 4000 16-bit TIFFs of bias frames into their mean:
// the whole run as the program does it (load in waves on the worker pool,
// convert, add into 32-bit sums, form the mean), with the engine on all
// cores. The files are written once into a private folder, or into
// STACK_BENCH_DIR when set, so that bench/stack_vs_imagemagick.sh can hand
// the same files to ImageMagick.
#include "bench/BenchMain.h"
#include "model/CImageStacking.h"
#include "engine/settings/MP_limits.h"
#include "engine/stacking/MP_stacking.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {
constexpr int kFiles = 20;
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

struct Files {
    QTemporaryDir dir;
    QString folder;
    QStringList paths;
    Files()
    {
        const char *given = std::getenv("STACK_BENCH_DIR");
        folder = given && *given ? QString::fromLocal8Bit(given) : dir.path();
        QDir().mkpath(folder);
        FIBITMAP *bitmap = nullptr;
        for (int i = 0; i < kFiles; ++i) {
            const QString path = QDir(folder).filePath(QStringLiteral("bias_%1.tif").arg(i, 2, 10, QLatin1Char('0')));
            paths << path;
            if (QFile(path).size() > qint64(kWidth) * kHeight * 6)
                continue;
            if (!bitmap)
                bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
            // Bias-like frames: a low offset with noise, different in every file.
            unsigned seed = 1234u + unsigned(i) * 7919u;
            for (int y = 0; y < kHeight; ++y) {
                auto *row = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bitmap, y));
                for (int x = 0; x < kWidth * 3; ++x) {
                    seed = seed * 1103515245u + 12345u;
                    row[x] = static_cast<unsigned short>(1000 + (seed >> 22));
                }
            }
            FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
        }
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
};

Files &files()
{
    static Files f;
    return f;
}

void BM_StackTwentyBiasFrames(benchmark::State &state)
{
    Stacking::SStackRun run;
    run.eKind = eSFK_BIAS;
    run.files = Stacking::SortedStackFiles(files().paths);
    run.iWaveSize = std::clamp(MP_UI_GetThreadCount(), 1, Stacking::kMaxWaveSize);
    int count = 0;
    for (auto _ : state) {
        Stacking::SStackResult result = Stacking::RunStack(run, [](const QString &) {}, {});
        count = result.iCount;
        benchmark::DoNotOptimize(result.pMean16.get());
    }
    state.counters["frames"] = count;
    state.counters["threads"] = MP_UI_GetThreadCount();
    state.SetItemsProcessed(state.iterations() * int64_t(kFiles) * kWidth * kHeight);
}

// The adding alone: one 24-megapixel frame into the sums.
void BM_AccumulateOneFrame(benchmark::State &state)
{
    const size_t values = size_t(kWidth) * kHeight * 3;
    std::vector<std::uint16_t> frame(values, 1234);
    std::unique_ptr<std::uint32_t[]> sums(new std::uint32_t[values]());
    for (auto _ : state) {
        MP_accumulateRGB48(frame.data(), sums.get(), kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * int64_t(values) * 2);
}
} // namespace

BENCHMARK(BM_AccumulateOneFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StackTwentyBiasFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FreeImage_Initialise();
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    files();
    return bench::runBenchmarks(argc, argv);
}
