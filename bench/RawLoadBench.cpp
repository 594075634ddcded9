// Loading a camera RAW file of 24 megapixels (6000 x 4000, an uncompressed
// DNG written once into a private folder) through the program's image
// loader into an exposure, with the RAW development dialog's default
// options: scaling 100 % with "O-Spline", automatic colour normalisation
// and optimisation on, automatic white balance, no colour-space conversion.
//
//   RawLoadBench                         Google Benchmark of the load
//   RawLoadBench --write-dng OUT         writes the test DNG and ends
//   RawLoadBench --load IN [--threads N] [--save OUT]
//                                        loads IN once (whole process, for
//                                        bench/rawload_vs_dcraw_emu.sh); with
//                                        --save, then writes the exposure's
//                                        picture to OUT as the save dialog
//                                        does (format by the ending: ".tiff"
//                                        16 bits, ".tif" 8; IN as
//                                        metadata source, TIFF uncompressed
//                                        as the options window starts)
#include "bench/BenchMain.h"
#include "bench/BenchExposures.h"
#include "app/CApplicationSettings.h"
#include "model/CExposureEnvironment.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "model/export/CResultSaver.h"
#include "model/export/CSaveFormats.h"
#include "tests/common/SyntheticDng.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The dialog's defaults as the model reads them.
void installDialogDefaults()
{
    SetExposureDevelopSettingsReader([] {
        SExposureDevelopSettings s;
        s.iScalingPercent = 100;
        s.iScalingMethod = 4;
        s.bAutoColourNormalisation = true;
        s.bAutoOptimise = true;
        s.fTemperature = -1.0f;
        s.iColourSpace = 1;
        s.iDenoiseQuality = 0;
        s.fDenoiseSharpness = 24.0f / 99.0f;
        s.bDenoiseDarkStronger = true;
        s.bOptimiseExposure = true;
        return s;
    });
}

void prepareEngine(int threads)
{
    FreeImage_Initialise();
    MP_UI_InitEngine("", threads, 1920, 1080);
    MP_resetSettings(threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    getApplicationSettings()->m_bPreviewMode = false;
    installDialogDefaults();
}

struct Dng {
    QTemporaryDir dir;
    QString path;
    Dng()
    {
        path = dir.filePath(QStringLiteral("camera.dng"));
        if (!TestSupport::writeSyntheticDng(path, kWidth, kHeight))
            path.clear();
    }
};

Dng &dng()
{
    static Dng d;
    return d;
}

void BM_LoadDng24MP(benchmark::State &state)
{
    const QString path = dng().path;
    if (path.isEmpty()) {
        state.SkipWithError("the test DNG could not be written");
        return;
    }
    for (auto _ : state) {
        auto exposures = BenchLoadExposures(QStringList{path}, QThread::idealThreadCount());
        if (exposures.empty()) {
            state.SkipWithError("the test DNG did not load");
            return;
        }
        benchmark::DoNotOptimize(exposures[0]->m_pImage);
    }
    state.counters["MP/s"] = benchmark::Counter(double(kWidth) * kHeight / 1e6 * double(state.iterations()),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadDng24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int usage()
{
    std::fprintf(stderr,
                 "usage: RawLoadBench [--write-dng OUT | --load IN [--threads N] [--save OUT]] [benchmark options]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--write-dng") == 0) {
        if (argc != 3)
            return usage();
        return TestSupport::writeSyntheticDng(QString::fromLocal8Bit(argv[2]), kWidth, kHeight) ? 0 : 1;
    }
    if (argc >= 3 && std::strcmp(argv[1], "--load") == 0) {
        int threads = QThread::idealThreadCount();
        QString out;
        for (int i = 3; i < argc; i += 2) {
            if (i + 1 >= argc)
                return usage();
            if (std::strcmp(argv[i], "--threads") == 0)
                threads = std::atoi(argv[i + 1]);
            else if (std::strcmp(argv[i], "--save") == 0)
                out = QFileInfo(QString::fromLocal8Bit(argv[i + 1])).absoluteFilePath();
            else
                return usage();
        }
        if (threads < 1)
            return usage();
        prepareEngine(threads);
        SetSaveOptionsReader([] {
            SSaveOptions options;
            options.iTiffCompression = 0; // none, as dcraw_emu -T writes
            return options;
        });
        const QString in = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
        const double start = MP_getTimeStamp();
        auto exposures = BenchLoadExposures(QStringList{in}, threads);
        if (exposures.empty())
            return 1;
        const CExposure &e = *exposures[0];
        const double loaded = MP_getElapsedMs(start);
        std::fprintf(stderr, "threads %d: %d x %d loaded in %.0f ms\n", threads, e.m_iWidth, e.m_iHeight, loaded);
        if (out.isEmpty())
            return 0;
        CResultSaver saver;
        const ESaveResult result =
            saver.RenderResultForSave(out, e.m_pImage, 100, false, nullptr, e.m_iWidth, e.m_iHeight, in, nullptr);
        std::fprintf(stderr, "saved in %.0f ms\n", MP_getElapsedMs(start) - loaded);
        return result == ESaveResult::eSaved ? 0 : 1;
    }
    prepareEngine(QThread::idealThreadCount());
    return bench::runBenchmarks(argc, argv);
}
