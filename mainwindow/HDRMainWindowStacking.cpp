// Stacking a sequence of bias, dark, flat or light frames into a master
// frame: the kind box, the file choice, the memory check, the run under the
// progress window and the save dialog of the mean. The run itself lives in
// the model (CImageStacking).
#include "mainwindow/HDRMainWindow.h"

#include "model/CImageFile.h"
#include "model/CImageStacking.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_sampling.h"
#include "engine/hdr/MP_align.h"
#include "model/export/CResultSaver.h"
#include "model/export/CSaveFormats.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace {
namespace main_window_stacking {

// Writes the text as it stands: no line break is added, so callers append their own, and fputs
// prints percent signs in paths literally. Characters the local 8-bit encoding lacks are lost.
// Also handed to RunStack as its log callback.
void writeLog(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stdout);
    // Without the flush, a redirected stdout would hold the lines back until its buffer fills.
    std::fflush(stdout);
}

// Calls the given folder getter on the options window. An empty result covers both a missing
// window and an unset folder, and the callers below then fall back to a dialog start folder.
QString optionFolder(QString (HDROptionsWindow::*folder)() const)
{
    return g_pOptionsWindow ? (g_pOptionsWindow->*folder)() : QString();
}

// The alignment settings of the light frames, from the RAW development
// dialog: quality preset, interpolation, and the search radius and accuracy
// positions, of which values below the middle are spread over 0.2..0.5 so
// the search never becomes too narrow. Without the dialog (tests of the
// model alone) its defaults stand in.
struct SStackAlignment {
    int iQuality = 1;
    float fRadius = 0.5f;
    float fAccuracy = 0.5f;
    int iInterpolation = 0;
};

// qobject_cast yields null for a null pointer as well as for a widget of another class, so both
// cases return the defaults of SStackAlignment.
SStackAlignment stackAlignment(const QWidget *rawDevelopmentWindow)
{
    SStackAlignment a;
    const auto *dialog = qobject_cast<const HDRRAWDevelopmentWindow *>(rawDevelopmentWindow);
    if (!dialog)
        return a;
    const SRAWDevelopmentSnapshot s = dialog->snapshot();
    // Maps 0 to 0.2 and 0.25 to 0.35. At 0.5 both branches give 0.5, so the curve has no jump and
    // a higher position never yields a smaller value.
    const auto spread = [](float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; };
    a.iQuality = s.iAlignQuality;
    a.fRadius = spread(s.develop.fAlignSearchRadius);
    a.fAccuracy = spread(s.develop.fAlignAccuracy);
    a.iInterpolation = s.develop.iAlignInterpolation;
    return a;
}

} // namespace main_window_stacking
} // namespace

using namespace main_window_stacking;

// Entry of the stacking command. An open exposure series has to be reset first, and when that
// reset returns false the command ends before any dialog appears.
void HDRMainWindow::loadAndStackImages()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    if (m_pExposureSeries && !resetProjectWithCompareLocked(true))
        return;
    // The block size is read before the run and written back after it, whichever way
    // stackImageSequence returns, so a change made during the run does not outlast the command.
    const int blockSize = MP_UI_GetAlignMTBSize();
    stackImageSequence();
    MP_UI_SetAlignMTBSize(blockSize);
}

// Asks for kind and files first and changes engine settings only after both are known. The early
// returns for a cancelled dialog therefore have nothing to put back.
void HDRMainWindow::stackImageSequence()
{
    // The kind of frames.
    QMessageBox kindBox(QMessageBox::Question, QString(),
                        QCoreApplication::translate("CExposureSeries", "Bildsequenz stapeln"), QMessageBox::NoButton);
    kindBox.setObjectName(QStringLiteral("stackKindBox"));
    kindBox.setInformativeText(
        QCoreApplication::translate("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?"));
    // Slot kind - 1 holds the button of a kind, and the loop after the dialog adds the 1 again.
    // This needs the frame kinds to be numbered 1 to 4, which leaves 0 free for cancelled.
    QPushButton *kindButtons[4] = {};
    for (int kind = eSFK_BIAS; kind <= eSFK_LIGHT; ++kind) {
        QPushButton *button = kindBox.addButton(Stacking::KindButtonText(kind), QMessageBox::ActionRole);
        button->setStyleSheet(resolveStyleTags(kind == eSFK_LIGHT ? QStringLiteral("QPushButton { min-width:150px; }")
                                                                  : QStringLiteral("QPushButton { min-width:120px; }")));
        kindButtons[kind - 1] = button;
    }
    QPushButton *cancel = kindBox.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    cancel->setStyleSheet(resolveStyleTags(QStringLiteral("QPushButton { min-width:150px; }")));
    setCancelButtonStyle(cancel);
    GUI::RunModal(kindBox);
    // Stays 0 when the cancel button or the Escape key closed the box, since neither matches a
    // stored kind button.
    int kind = 0;
    for (int k = 0; k < 4; ++k)
        if (kindBox.clickedButton() == kindButtons[k])
            kind = k + 1;
    if (kind == 0)
        return;

    // The files.
    const QString singles = optionFolder(&HDROptionsWindow::singleImagesFolderPath);
    const QString folder = singles.isEmpty() ? dialogStartFolder() : singles;
    QString selected;
    QStringList files =
        runOpenFilesDialog(this, Stacking::KindCaption(kind), folder, m_strImageOpenFilter, &selected, true);
    if (files.isEmpty())
        return;
    // The last dialog path is remembered only while no series folder is set in the options. It
    // takes the first file in the order the dialog returned, before sorting.
    if (optionFolder(&HDROptionsWindow::seriesFolderPath).isEmpty())
        storeLastDialogPath(files.first(), QStringLiteral("lastDialogPath"), true);
    files = Stacking::SortedStackFiles(files);

    // Settings of the run, restored at its end.
    float weights[3] = {};
    MP_UI_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    // One route for both changing and restoring the weights: through the options window when there
    // is one, else straight to the engine.
    auto setWeights = [](float r, float g, float b) {
        if (g_pOptionsWindow)
            g_pOptionsWindow->setLuminanceWeights(r, g, b);
        else
            MP_UI_SetLuminanceWeights(r, g, b);
    };
    // Equal thirds let red, green and blue count alike and add up to 1.
    setWeights(1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f);
    const SStackAlignment alignment = stackAlignment(m_pRAWDevelopmentWindow);
    MP_UI_SetAlignQuality(alignment.iQuality);
    MP_UI_CalcZoomTable(alignment.iInterpolation);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(1);
    // Taken after the dialogs and evaluated before the save dialog, so the reported time contains
    // no waiting for the user.
    const double start = MP_getTimeStamp();

    Stacking::SStackRun run;
    run.eKind = kind;
    run.files = files;
    // A thread count of 0 or less becomes a wave of 1, and a large one is cut to kMaxWaveSize. The
    // memory check below may replace the value.
    run.iWaveSize = std::clamp(MP_UI_GetThreadCount(), 1, Stacking::kMaxWaveSize);
    run.align.fRadius = alignment.fRadius;
    run.align.fAccuracy = alignment.fAccuracy;
    run.align.iInterpolation = alignment.iInterpolation;
    run.bPreviewCorrection = CImageFile::CameraDisplayMatch();
    int headerWidth = 0, headerHeight = 0;
    // The size of the first sorted file stands for the whole sequence in the estimate. If its
    // header cannot be read, the check is skipped and the wave size from the thread count stays.
    if (Stacking::ReadHeaderSize(files.first(), &headerWidth, &headerHeight)) {
        float totalMB = 0.0f, availableMB = 0.0f;
        MP_getSystemMemoryMB(&totalMB, &availableMB);
        double diskTotal = -1.0, diskFree = -1.0;
        MP_getDiskSpaceGB(QFile::encodeName(QDir::tempPath()).constData(), &diskTotal, &diskFree);
        const Stacking::SMemoryCheck check = Stacking::MemoryCheck(run.iWaveSize, int(files.size()), headerWidth,
                                                                   headerHeight, totalMB, availableMB, diskTotal,
                                                                   diskFree);
        writeLog(check.strLog);
        run.iWaveSize = check.iWaveSize;
    }

    Stacking::SStackResult result;
    // Clears earlier records of incomplete loads, so that the warning at the end of this method
    // speaks of this run.
    forgetIncompleteLoads();
    {
        // The block bounds the life of the progress object: it is gone before the save dialog
        // opens.
        HDRProgressThread progress(1, getProgressDelay());
        ProgressAddStep(1, 0);
        const QString title = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
        ProgressSetTitle(title);
        ProgressSetValue(1, 0.0f);
        MP_ClearBuffer();
        // The callback puts the count into the title and the fraction into the bar: 3 of 12 gives
        // 0.25. The lower bound of 1 prevents a division by zero for an empty total. The title is
        // captured by reference and outlives the call.
        result = Stacking::RunStack(run, &writeLog, [&title](int done, int total) {
            ProgressSetTitle(title + QStringLiteral(" - %1/%2").arg(done).arg(total));
            ProgressSetValue(1, float(done) / float(std::max(1, total)));
        });
        // Errors are sent while the progress object still exists, since they are shown through it.
        for (const QString &error : result.errors)
            ProgressSendText(1, error, 2);
        ProgressSetValue(1, 1.0f);
    }
    MP_ClearBuffer();
    writeLog(Stacking::TimingReport(result.timers, MP_getElapsedMs(start)));

    // Both the 16-bit and the float mean are needed for saving. If either is missing, neither the
    // save dialog nor the closing message appears.
    const bool stacked = result.pMean16 && result.pMeanFloat;
    const bool saved = stacked && saveStackedImage(kind, result.iCount, result.iWidth, result.iHeight,
                                                   result.strFirstPath, result.pMean16.get(), result.pMeanFloat.get());
    // Both images are freed here, so their memory is not held while the closing message waits for
    // the user.
    result.pMean16.reset();
    result.pMeanFloat.reset();

    MP_UI_SetAlignQuality(alignment.iQuality);
    setWeights(weights[0], weights[1], weights[2]);
    MP_UI_SetVerbose(verbose);

    // The box tells what became of the stack: finished only when the file
    // was written; a stack that was made but not saved is said so.
    if (saved || stacked) {
        HDRMessageBox done(this, saved ? QMessageBox::Information : QMessageBox::Warning, tr("Stacking abgeschlossen"),
                           saved ? tr("Der Stacking Vorgang ist abgeschlossen.")
                                 : tr("Das gestapelte Bild wurde nicht gespeichert."),
                           QString(), tr("Ok"));
        done.setStyleSheet(MP_UI_GetScreenWidth() < 3840
                               ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                               : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
        GUI::RunModal(done);
    }
    // Frames cut short went into the stack with their filled-in part.
    showIncompleteLoadWarning();
}

// Returns true only once the saver reports the file as saved, and false when the dialog gives no
// path. The image pointers are borrowed: the caller keeps them alive for all rounds of the loop
// and frees them afterwards.
bool HDRMainWindow::saveStackedImage(int kind, int count, int width, int height, const QString &firstPath,
                                     const unsigned short *mean16, const float *meanFloat)
{
    QString filter = PreselectedSaveFilter(Stacking::FetchLastStackFormat());
    const QString results = optionFolder(&HDROptionsWindow::resultsFolderPath);
    const QString folder = results.isEmpty() ? dialogStartFolder(firstPath) : results;
    writeLog(folder + QLatin1Char('\n'));
    QString start = folder + QLatin1Char('/') + Stacking::ProposedName(firstPath, count, Stacking::KindSuffix(kind));
    // The stack lives only in memory: a save that fails offers the dialog
    // again until the file is written or the user gives up.
    for (;;) {
        const QString path = runFinalSaveDialog(this, tr("gestapeltes Bild speichern"), start, SaveImageFilterList(),
                                                &filter, &WithSuffixOfFilter);
        if (path.isEmpty()) {
            writeLog(tr("Das gestapelte Bild wurde nicht gespeichert.") + QLatin1Char('\n'));
            return false;
        }
        // Path and format are remembered before the write, so they persist even if this attempt
        // fails.
        if (results.isEmpty())
            storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
        Stacking::StoreLastStackFormat(path);
        ESaveResult saved = ESaveResult::eWriteFailed;
        {
            // The progress object ends with this block, so it does not stay up over the dialog of
            // a further attempt.
            HDRProgressThread progress;
            ProgressAddStep(4, 0);
            ProgressSetTitle(
                QCoreApplication::translate("ProgressWindowTitle", "Gestapeltes Bild wird gespeichert..."));
            saved = resultSaver().RenderResultForSave(path, mean16, 100, true, meanFloat, width, height, firstPath,
                                                      nullptr);
        }
        if (saved == ESaveResult::eSaved)
            return true;
        // The next round proposes the path just tried, not the generated name, so the user's
        // folder and name are kept.
        start = path;
    }
}
