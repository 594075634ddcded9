// The batch run without its window: one card of three 16-bit 6000 x 4000
// TIFF files is loaded, merged, put through an empty preset and written as a
// 16-bit TIFF, exactly as the batch window's worker does it from its start
// snapshot. Every iteration reads the three files and writes a new result.
//
//   BatchBench                       Google Benchmark (inputs made once in a
//                                    private folder, removed at the end)
//   BatchBench --run [--threads N] [--preset FILE] [--tiff-compression I] OUTDIR IN1 [IN2 ...]
//                                    one run as a whole process, for
//                                    bench/batch_vs_enfuse.sh; exit 0 only
//                                    when the result was written. --preset
//                                    puts the card through that preset file
//                                    in place of the empty chain (one file
//                                    and the opening look: the file-to-file
//                                    look of bench/look_file_to_file.sh);
//                                    --tiff-compression sets the options
//                                    window's TIFF compression box (0 none,
//                                    its start value; without it the
//                                    writer's own choice, LZW)
#include "bench/BenchMain.h"
#include "bench/BenchHome.h"
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_tables.h"
#include "windows/batch/CBatchRunner.h"
#include "model/export/CSaveFormats.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

class CQuietSink : public IBatchRunSink
{
public:
    void Message(const QString &text, int level) override
    {
        if (level == 2)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    }
    void CardPassed(int, float, bool) override {}
    bool CancelRequested() const override { return false; }
};

void initEngine(int threads)
{
    FreeImage_Initialise();
    MP_UI_InitEngine("", threads, 1920, 1080);
    MP_resetSettings(threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_buildSignedContrastTable(0.5f);
    getApplicationSettings()->m_bPreviewMode = true;
    CImageFile::SetCameraDisplayMatch(false);
}

SBatchRunResult runOnce(const QString &outDir, const QStringList &inputs, const QString &preset = QString())
{
    SBatchRunSnapshot snapshot;
    snapshot.strPresetFile = preset;
    snapshot.strExtension = QStringLiteral(".tiff");
    snapshot.strTargetFolder = outDir;
    snapshot.strOperatorKernel = QStringLiteral("MP_calcPixelFastHDRentropy");
    snapshot.cards = {{QStringLiteral("bracket"), inputs, true}};
    CQuietSink sink;
    return CBatchRunner::Run(snapshot, sink);
}

// Three exposures of one gradient scene, 2 EV apart.
bool writeInputs(const QString &dir, QStringList &paths)
{
    constexpr int w = 6000, h = 4000;
    for (int k = 0; k < 3; ++k) {
        FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
        if (!bmp)
            return false;
        const float gain = float(1 << (2 * k)) * 0.25f;
        for (int y = 0; y < h; ++y) {
            auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, y));
            for (int x = 0; x < w; ++x) {
                const float scene = (float(x) / w * 0.7f + float(y) / h * 0.3f) * 32000.0f;
                for (int c = 0; c < 3; ++c)
                    p[3 * x + c] = static_cast<unsigned short>(std::min(65535.0f, scene * gain * (0.8f + 0.1f * c)));
            }
        }
        const QString path = dir + QStringLiteral("/exposure%1.tif").arg(k);
        const bool ok = FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_NONE);
        FreeImage_Unload(bmp);
        if (!ok)
            return false;
        paths << path;
    }
    return true;
}

void BM_BatchOneCard(benchmark::State &state)
{
    QTemporaryDir work;
    QStringList inputs;
    if (!work.isValid() || !writeInputs(work.path(), inputs)) {
        state.SkipWithError("inputs could not be written");
        return;
    }
    const QString out = work.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    for (auto _ : state) {
        const SBatchRunResult r = runOnce(out, inputs);
        if (r.written.size() != 1) {
            state.SkipWithError("no result written");
            break;
        }
        state.PauseTiming();
        QFile::remove(r.written.first());
        state.ResumeTiming();
    }
    state.counters["Mpx/s"] = benchmark::Counter(24.0 * 3.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_BatchOneCard)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int runProcess(QStringList args)
{
    int threads = QThread::idealThreadCount();
    QString preset;
    int tiffCompression = -1;
    while (args.size() >= 2 && args[0].startsWith(QLatin1String("--"))) {
        if (args[0] == QLatin1String("--threads"))
            threads = args[1].toInt();
        else if (args[0] == QLatin1String("--preset"))
            preset = QFileInfo(args[1]).absoluteFilePath();
        else if (args[0] == QLatin1String("--tiff-compression"))
            tiffCompression = args[1].toInt();
        else
            threads = 0; // unknown: the usage below
        args = args.mid(2);
    }
    if (threads < 1 || args.size() < 2) {
        std::fprintf(stderr, "usage: BatchBench --run [--threads N] [--preset FILE] [--tiff-compression I] OUTDIR IN1 "
                             "[IN2 ...]\n");
        return 2;
    }
    initEngine(threads);
    if (tiffCompression >= 0)
        SetSaveOptionsReader([tiffCompression] {
            SSaveOptions options;
            options.iTiffCompression = tiffCompression;
            return options;
        });
    const double start = MP_getTimeStamp();
    const SBatchRunResult r = runOnce(QDir(args[0]).absolutePath(), args.mid(1), preset);
    std::fprintf(stderr, "threads %d: batch of one card %.0f ms\n", threads, MP_getElapsedMs(start));
    return r.written.size() == 1 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--run") == 0)
        return runProcess(app.arguments().mid(2));
    QTemporaryDir home;
    if (!bench::usePrivateHome(home))
        return 1;
    initEngine(QThread::idealThreadCount());
    return bench::runBenchmarks(argc, argv, bench::UnknownArguments::Reject);
}
