// A video export with a look through the real main window of the video
// edition, offscreen, as a whole process: the clip is loaded as the File
// menu loads it (its first frame becomes the master), a system preset
// becomes the current chain, and the export runs the movie handling's frame
// loop with every frame converted into the master, the HDR stage, the chain
// and the conversion into the output frame, into an H.264 MP4 at the
// destination description's default quality (x264 crf 23, sound copied).
// For bench/video_vs_ffmpeg.sh, which runs ffmpeg on the same clip with a
// comparable filter and the same encoder settings.
//
// Usage: VideoLookExport [--plain] <clip> <destination.mp4> [preset.ini]
// (default preset: the documentary look of the system presets; --plain
// switches the engine's fast paths off, for a before/after of one binary).
// Prints "load <s> export <s> result <code>" on standard output: the export
// time is that of the whole export, from the menu's call to its return. Then
// the export log's "OpenPipe() ->" lines, the ffmpeg command lines the job
// ran: the log lies in the private home, which is gone once this ends.
#include "bench/BenchHome.h"

#include "app/CApplicationSettings.h"
#include "postprocessing/CPostProcessing.h"
#include "app/CShortcutRegistry.h"
#include "video/CVideoEdition.h"
#include "gui/GUIQueries.h"
#include "mainwindow/HDRMainWindow.h"
#include "video/VideoHelpers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char **argv)
{
    const bool plain = argc > 1 && std::strcmp(argv[1], "--plain") == 0;
    if (plain) {
        MP_setFastPaths(false);
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: VideoLookExport [--plain] <clip> <destination.mp4> [preset.ini]\n");
        return 2;
    }
    const QString clip = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString destination = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QString preset = QFileInfo(argc > 3 ? QString::fromLocal8Bit(argv[3])
                                              : QStringLiteral(VERDANE_SOURCE_DIR
                                                               "/resources/presets/cinavopp_v2_03_video_documentary.ini"))
                               .absoluteFilePath();
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateHome(home))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program folder is the private one: its settings hold the preset, so
    // that the presets dock has one to show.
    const QString settings = home.path() + QStringLiteral("/settings");
    QFile::copy(preset, settings + QLatin1Char('/') + QFileInfo(preset).fileName());
    CShortcutRegistry::SetSettingsFolder(settings);
    MP_UI_SetVideoEdition(1);
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVideoResolutionModulo(2);
    GUI::SetModalRunner([](QDialog &dialog) {
        std::fprintf(stderr, "dialog %s rejected\n", qPrintable(dialog.objectName()));
        dialog.reject();
        return int(QDialog::Rejected);
    });
    CVideoEdition::Install();
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Bench"));
    auto *edition = dynamic_cast<CVideoEdition *>(window->videoEdition());
    if (!edition) {
        std::fprintf(stderr, "no video edition\n");
        return 1;
    }
    window->show();
    QElapsedTimer timer;
    timer.start();
    edition->loadVideo(clip, true);
    QCoreApplication::processEvents();
    const double loadSeconds = double(timer.nsecsElapsed()) * 1e-9;
    if (!window->m_pExposureSeries) {
        std::fprintf(stderr, "the clip did not load\n");
        return 1;
    }
    window->updateDockWidgets(ePOSTPROCESSING);
    CPostProcessing *chain = window->m_pCurrentPostProcessing;
    if (!chain) {
        std::fprintf(stderr, "no current chain\n");
        return 1;
    }
    chain->SetFilePath(preset);
    if (!chain->Read() || chain->m_Operators.isEmpty()) {
        std::fprintf(stderr, "%s: not read (%s)\n", qPrintable(preset), qPrintable(chain->GetLastError()));
        return 1;
    }
    chain->m_bChanged = true;
    timer.restart();
    edition->saveVideo(destination);
    const double exportSeconds = double(timer.nsecsElapsed()) * 1e-9;
    const int result = edition->LastExportResult();
    std::printf("load %.3f export %.3f result %d operators %lld\n", loadSeconds, exportSeconds, result,
                static_cast<long long>(chain->m_Operators.size()));
    std::fflush(stdout);
    // The job points standard output at its log while it runs; what it
    // printed is read back from there.
    QFile log(Helper::UserFolder() + QStringLiteral("/MovieHandling.log"));
    if (log.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream lines(&log);
        while (!lines.atEnd()) {
            const QString line = lines.readLine();
            if (line.contains(QLatin1String("OpenPipe() ->")))
                std::printf("%s\n", qPrintable(line));
        }
    } else {
        std::printf("no export log at %s\n", qPrintable(log.fileName()));
    }
    std::fflush(stdout);
    window.reset();
    SetVideoEditionFactory({});
    GUI::SetModalRunner({});
    MP_UI_SetVideoEdition(0);
    CShortcutRegistry::SetSettingsFolder(QString());
    return result == CMovieHandling::eOK && QFile::exists(destination) ? 0 : 1;
}
