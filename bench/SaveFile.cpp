// Opening an image and saving it again as a whole process, for comparisons
// with other programs on the same file: the program's loader reads the file
// into an exposure as the series does, and the result writer saves the
// exposure's picture as the save dialog does (format by the ending, the
// opened file as metadata source, thumbnail, checked write, rename).
//
//   SaveFile [--threads N] [--tiff-compression I] [--no-metadata] OUT IN
//
// --threads sets the engine's thread count and the load threads' wave width
// (default: the ideal thread count, which follows `taskset`);
// --tiff-compression is the index of the options window's TIFF compression
// box (0 none, as the options window starts; 1 PackBits, 2 Deflate, 3 LZW);
// --no-metadata saves without a metadata source. The time of each phase
// goes to standard error; the exit status is 0 only when the file was
// written.
#include "bench/BenchExposures.h"
#include "app/CApplicationSettings.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "model/export/CResultSaver.h"
#include "model/export/CSaveFormats.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: SaveFile [--threads N] [--tiff-compression I] [--no-metadata] OUT IN\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int threads = QThread::idealThreadCount();
    bool metadata = true;
    int tiffCompression = 0;
    while (!args.isEmpty() && args[0].startsWith(QLatin1String("--"))) {
        if (args[0] == QLatin1String("--threads") && args.size() >= 2) {
            threads = args[1].toInt();
            args = args.mid(2);
        } else if (args[0] == QLatin1String("--tiff-compression") && args.size() >= 2) {
            tiffCompression = args[1].toInt();
            args = args.mid(2);
        } else if (args[0] == QLatin1String("--no-metadata")) {
            metadata = false;
            args = args.mid(1);
        } else {
            return usage();
        }
    }
    if (threads < 1 || args.size() != 2)
        return usage();
    const QString out = QFileInfo(args[0]).absoluteFilePath();
    const QString in = QFileInfo(args[1]).absoluteFilePath();

    FreeImage_Initialise();
    MP_UI_InitEngine("", threads, 1920, 1080);
    MP_resetSettings(threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    getApplicationSettings()->m_bPreviewMode = false;
    SetSaveOptionsReader([tiffCompression] {
        SSaveOptions options;
        options.iTiffCompression = tiffCompression;
        return options;
    });

    const double start = MP_getTimeStamp();
    std::vector<std::unique_ptr<CExposure>> exposures = BenchLoadExposures(QStringList{in}, threads);
    if (exposures.empty())
        return 1;
    const CExposure &e = *exposures[0];
    const double loaded = MP_getElapsedMs(start);

    CResultSaver saver;
    const ESaveResult result = saver.RenderResultForSave(out, e.m_pImage, 100, false, nullptr, e.m_iWidth,
                                                         e.m_iHeight, metadata ? in : QString(), nullptr);
    const double saved = MP_getElapsedMs(start);
    std::fprintf(stderr, "threads %d: load %.0f ms, save %.0f ms, total %.0f ms\n", threads, loaded,
                 saved - loaded, saved);
    if (result != ESaveResult::eSaved) {
        std::fprintf(stderr, "%s: not written (%d)\n", qPrintable(out), int(result));
        return 1;
    }
    return 0;
}
