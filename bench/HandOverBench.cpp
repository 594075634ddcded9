// A synthetic exposure series by the gamma method: five gamma images of a
// 6000 x 4000 result (range +-2 EV, gammas 3.0 down to 0.35), each mapped
// through its table in row bands and written by the result writer as a
// 16-bit TIFF, on all cores. With HANDOVER_BENCH_TIFF set, the source is
// also written there as a 16-bit TIFF for the ImageMagick comparison
// (bench/handover_gamma_vs_imagemagick.sh).
#include "bench/BenchHome.h"
#include "bench/BenchMain.h"
#include "engine/settings/MP_limits.h"
#include "model/export/CHandOver.h"
#include "model/export/CResultSaver.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Times gamma table, mapping and TIFF writing together, so that one iteration is a complete
// five-image export. main prepares the folder, FreeImage and the engine's thread count, then hands
// over to the benchmark runner. The source is built before the timed loop; inside it each image
// goes from source through its own table into work and on to disk. g_folder carries the output
// directory from main to the benchmark, so it has to be set before the runner starts.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
QString g_folder;

void fillPicture(std::uint16_t *picture)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint16_t *p = picture + (std::size_t(y) * kWidth + x) * 3;
            // The divisors are the largest x, y and x + y, so each channel runs from 0 to exactly
            // 65535. The biggest product, 9998 * 65535 or about 655 million, still fits a 32-bit
            // int.
            p[0] = std::uint16_t(x * 65535 / (kWidth - 1));
            p[1] = std::uint16_t(y * 65535 / (kHeight - 1));
            p[2] = std::uint16_t((x + y) * 65535 / (kWidth + kHeight - 2));
        }
}

bool writeSourceTiff(const std::vector<std::uint16_t> &picture, const QByteArray &path)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    if (!bitmap)
        return false;
    for (int y = 0; y < kHeight; ++y) {
        auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        const std::uint16_t *row = picture.data() + std::size_t(y) * kWidth * 3;
        for (int x = 0; x < kWidth; ++x) {
            line[x].red = row[x * 3];
            line[x].green = row[x * 3 + 1];
            line[x].blue = row[x * 3 + 2];
        }
    }
    const bool ok = FreeImage_Save(FIF_TIFF, bitmap, path.constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return ok;
}

void BM_GammaSeriesFiveTiffs(benchmark::State &state)
{
    std::vector<std::uint16_t> source(std::size_t(kWidth) * kHeight * 3);
    fillPicture(source.data());
    const QByteArray tiff = qgetenv("HANDOVER_BENCH_TIFF");
    if (!tiff.isEmpty() && !writeSourceTiff(source, tiff)) {
        state.SkipWithError("the TIFF for the peer tool could not be written");
        return;
    }
    // A second buffer, because all five images start from the same source; mapping in place would
    // put one gamma on top of another.
    std::vector<std::uint16_t> work(source.size());
    std::vector<std::uint16_t> table(65536);
    CResultSaver saver;
    const SSeriesRange &range = SeriesRange(1);
    const QString path = g_folder + QStringLiteral("/serie.tiff");
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            BuildSeriesGammaTable(SeriesGamma(range, i, 5), table.data());
            ApplySeriesGammaTable(source.data(), work.data(), kWidth, kHeight, table.data());
            if (saver.RenderResultForSave(NumberedSeriesName(path, i + 1), work.data(), 100, false, nullptr, kWidth,
                                          kHeight, QString(), nullptr)
                != ESaveResult::eSaved) {
                state.SkipWithError("a TIFF was not written");
                return;
            }
        }
    }
    // Five results of 24 million pixels make 120 million items per iteration.
    state.SetItemsProcessed(state.iterations() * 5 * int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace

BENCHMARK(BM_GammaSeriesFiveTiffs)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Declared first and so destroyed last: the folder with its TIFFs is removed when main
    // returns, after the runner has finished.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateFolders(home))
        return 1;
    g_folder = home.path();
    QCoreApplication app(argc, argv);
    FreeImage_Initialise();
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    const int rc = bench::runBenchmarks(argc, argv);
    FreeImage_DeInitialise();
    return rc;
}
