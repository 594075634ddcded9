// A series of three 24-megapixel 16-bit TIFF exposures (-2, 0, +2 EV of one
// scene, written once into a private folder): loading into the series, and
// the merge with both its preview and full passes.
#include "bench/BenchMain.h"
#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include <FreeImage.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// Owns the folder along with the path list: QTemporaryDir deletes the files when this object is
// destroyed, so the paths are good only while it lives.
struct Bracket {
    QTemporaryDir dir;
    QStringList paths;
    Bracket()
    {
        // One bitmap serves all three exposures, since each pass overwrites every channel of every
        // pixel before saving.
        FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
        for (int ev : {-2, 0, 2}) {
            const double gain = std::pow(2.0, ev);
            for (int y = 0; y < kHeight; ++y) {
                auto *row = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bitmap, y));
                for (int x = 0; x < kWidth; ++x) {
                    const double scene = (double(x) / kWidth) * (0.2 + 0.8 * double(y) / kHeight);
                    // Clipping before the gamma curve keeps v within 0..65535 for the cast. At x =
                    // 3000, y = 2000 scene is 0.5 x 0.6 = 0.3: gain 4 gives 1.2, clipped to 65535,
                    // while gain 0.25 gives 0.075, about 0.31 of full scale after the curve.
                    const double v = std::pow(std::min(1.0, scene * gain), 1.0 / 2.2) * 65535.0;
                    row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = static_cast<unsigned short>(v);
                }
            }
            const QString path = dir.filePath(QStringLiteral("bracket %1.tif").arg(ev));
            FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
            paths << path;
        }
        FreeImage_Unload(bitmap);
    }
};

Bracket &bracket()
{
    // Built on the first call, which both benchmarks make ahead of their timed loop, so writing
    // the files is not measured.
    static Bracket b;
    return b;
}

void BM_LoadSeries(benchmark::State &state)
{
    Bracket &b = bracket();
    int loaded = 0;
    for (auto _ : state) {
        // A new series per iteration starts each load from empty; its construction and destruction
        // count in the time.
        CExposureSeries series;
        VecSExp files;
        for (const QString &p : b.paths)
            files.append(SExp{p});
        series.LoadExposures(files);
        loaded = series.Count();
    }
    state.counters["exposures"] = loaded;
}

void BM_CalcHDRPreviewAndFull(benchmark::State &state)
{
    Bracket &b = bracket();
    CExposureSeries series;
    VecSExp files;
    for (const QString &p : b.paths)
        files.append(SExp{p});
    series.LoadExposures(files);
    getApplicationSettings()->m_bPreviewMode = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(series.CalcHDR(true, false));
    state.counters["exposures"] = series.Count();
    // Output pixels, with the size taken from the series, so this has to follow LoadExposures.
    state.SetItemsProcessed(state.iterations() * int64_t(series.m_iWidth) * series.m_iHeight);
}
} // namespace

BENCHMARK(BM_LoadSeries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_CalcHDRPreviewAndFull)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    // Qt picks its platform when QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise();
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0 * 8);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    return bench::runBenchmarks(argc, argv);
}
