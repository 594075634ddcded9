// Handing the result to another program: the twelve external editors of the
// options, the other applications of the product family (through their link
// files in "ProjectData"), the host application that started the program as
// a plug-in, synthetic and exported exposure series for an editor, and the
// grey pictures (depth map, mask) saved on their own. The names, folders and
// pixel work live in model/export/CHandOver; this file holds the dialogs and
// the window state around them.
#include "mainwindow/HDRMainWindow.h"

#include "gui/GUIComboBox.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "app/HDRProgressThread.h"
#include "platform/PlatformFiles.h"
#include "app/ProgressService.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/top/OpenCLManager.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "model/export/CHandOver.h"
#include "model/export/CInterchangeFile.h"
#include "model/export/CSaveFormats.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/preview/HDRImagePreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
namespace main_window_hand_over {

void say(const QString &line) { GUI::WriteDiagnosticLine(line); }

// The choice boxes of the synthetic series; the tokens are resolved by the caller.
QString choiceBoxStyle(int minWidth)
{
    return QStringLiteral(
               "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
               "QPushButton { min-width:%1px; min-height: 30px;  background-color: qlineargradient(x1: 0, y1: 0, "
               "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
               "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
               "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
               "solid #STYLE_MAINCOLOR+3; }")
        .arg(minWidth);
}

// Ties the preview's mode and view to a block, so that the early returns inside it also put both
// back. It does not own the preview, which must outlive the scope; a null preview makes every step
// a no-op.
struct SPreviewModeScope {
    // Leaves preview mode (when the working image is smaller than the full
    // one) and keeps the preview's zoom and scroll state; the destructor
    // gives both back.
    SPreviewModeScope(HDRImagePreview *preview, bool needed) : m_pPreview(preview)
    {
        // The view state is saved before the toggle, because switching modes may change zoom and
        // scroll; the destructor runs the mirror order, toggling first and restoring last.
        if (m_pPreview)
            m_pPreview->saveViewState();
        if (needed && m_pPreview && m_pPreview->previewModeButton()) {
            m_pPreview->previewModeButton()->toggle();
            // Set only when a toggle really took place. The destructor relies on it, since an
            // unmatched toggle would leave the user in the opposite mode.
            m_bToggled = true;
        }
    }
    ~SPreviewModeScope()
    {
        if (m_bToggled && m_pPreview && m_pPreview->previewModeButton())
            m_pPreview->previewModeButton()->toggle();
        if (m_pPreview)
            m_pPreview->restoreViewState();
    }
    // A copy would run the destructor twice and toggle the preview mode a second time.
    SPreviewModeScope(const SPreviewModeScope &) = delete;
    SPreviewModeScope &operator=(const SPreviewModeScope &) = delete;
    HDRImagePreview *m_pPreview;
    bool m_bToggled = false;
};

// Both conditions must hold: with preview mode on and a factor of 0.5 the mode has to be left,
// while at 1.0 the working image is not reduced and a toggle would gain nothing.
bool leavePreviewModeNeeded()
{
    return getApplicationSettings()->m_bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f;
}

// A series is written as numbered files beside the chosen name.
HDRMainWindow::SavedFiles numberedFiles(int count)
{
    return [count](const QString &path) {
        QStringList files;
        for (int l = 1; l <= count; ++l)
            files << NumberedSeriesName(path, l);
        return files;
    };
}

} // namespace main_window_hand_over
} // namespace

namespace ho = main_window_hand_over;

// ---- starting programs and the hand-over -------------------------------------------------------

bool HDRMainWindow::startExternalProgram(const QString &program, const QStringList &arguments)
{
    const QString path = QDir::fromNativeSeparators(program);
    // A bare name such as "editor.exe" would be looked up in the search path by QProcess, so only
    // absolute paths go on to the platform's own check.
    if (!QFileInfo(path).isAbsolute() || !Platform::isTrustedExecutable(path)) {
        ho::say(QStringLiteral("HDRMainWindow::startExternalProgram() -> refused: %1").arg(program));
        return false;
    }
    // The arguments go over as a list without a shell, so a file name with blanks stays one
    // argument. The joined form below is for the log alone and does not show where one argument
    // ends.
    const bool started = QProcess::startDetached(path, arguments);
    ho::say(QStringLiteral("HDRMainWindow::startExternalProgram() -> %1 %2 -> %3")
                .arg(path, arguments.join(QLatin1Char(' ')), started ? QStringLiteral("started")
                                                                     : QStringLiteral("failed")));
    return started;
}

QString HDRMainWindow::handOverFolder() const
{
    // No separator is added in between, so m_strUserDataFolder has to end with one; the settings
    // file name further down is built the same way.
    return m_strUserDataFolder
           + (MP_UI_GetVideoEdition() ? QStringLiteral("CINAVOOrmandaExport") : QStringLiteral("VERDANEOrmandaExport"));
}

// Works in three stages: choose a target path, save the result there, then hand the file over. In
// filter plug-in mode that target wins over besideSource, program is ignored and the hand-over
// consists of closing the window; otherwise program is started with the saved file as its single
// argument.
void HDRMainWindow::saveResultImageAndSendTo(const QString &program, bool besideSource, const QString &fileType)
{
    if (!m_pExposureSeries)
        return;
    auto warn = [this](const QString &text) {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Übergabe nicht möglich"), text, QString(), tr("Ok"));
        box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(box);
    };
    // A series without a usable name falls back to the translated "MyImage", so the targets built
    // from it below never start from an empty name.
    QString name = m_pExposureSeries->GetDefaultSaveName(30);
    if (name.isEmpty())
        name = tr("MyImage");
    const bool filter = isFilterPluginMode();
    QString target;
    if (filter) {
        // The host names the file and its folder; both are checked, and the
        // result is written only inside that folder.
        SInterchangeFile place;
        place.strExportPath = m_strExportPath;
        place.strExportImage = m_strExportImage;
        QString error;
        const QString checked = InterchangeExportTarget(place, &error);
        if (checked.isEmpty()) {
            warn(error);
            return;
        }
        // Only the folder is taken from the checked path; the file name is the host's own
        // m_strExportImage, so that the host finds the result under the name it gave.
        target = QFileInfo(checked).absolutePath() + QLatin1Char('/') + m_strExportImage;
    } else if (besideSource) {
        const CExposure *master = m_pExposureSeries->Master();
        // The project's source path has priority and the master exposure's file is the fallback. A
        // missing master yields an empty string, which is left to HandOverSourceFolder() to
        // handle.
        const QString folder =
            HandOverSourceFolder(!m_strSourcePath.isEmpty() ? m_strSourcePath
                                                                : (master ? master->GetFilePath() : QString()));
        ho::say(QStringLiteral("MasterPath: ") + folder);
        // The prefix and suffix of the options are applied in this branch alone; files for the
        // shared hand-over folder keep the plain name.
        name = HandOverName(name, g_pOptionsWindow ? g_pOptionsWindow->exportPrefix() : QString(),
                            g_pOptionsWindow ? g_pOptionsWindow->exportSuffix() : QString());
        ho::say(QStringLiteral("MasterName: ") + name);
        target = HandOverSaveTarget(folder, name, fileType, QDateTime::currentDateTime());
    } else {
        QStringList removed;
        QString error;
        const QString folder = PrepareHandOverFolder(handOverFolder(), &removed, &error);
        // Logged before the folder is tested, so that removals already made are on record even
        // when the preparation then fails.
        for (const QString &file : removed)
            ho::say(QStringLiteral("Remove File: ") + file);
        if (folder.isEmpty()) {
            warn(error);
            return;
        }
        target = HandOverSaveTarget(folder, name, fileType, QDateTime::currentDateTime());
    }

    const bool saved = saveResultImage(target, true);
    // The receiving program gets the name SaveFileName() derives from the target, not the target
    // itself, because the two may differ.
    const QString handed = QDir::toNativeSeparators(SaveFileName(target));
    usageRecord("m_iImagesExported", "0106_ExportExternal");
    if (!saved) {
        // The writer has reported why; nothing is handed over.
        warn(tr("Das Ergebnisbild konnte nicht gespeichert werden und wird nicht übergeben: %1").arg(handed));
        return;
    }
    if (filter) {
        // Has to come before close(), so that closing does not stop to ask about saving the
        // project while the host waits for the result.
        MP_UI_SetAskSaveProject(0);
        ho::say(QStringLiteral("HDRMainWindow::exit()"));
        close();
        return;
    }
    if (!startExternalProgram(program, {handed}))
        warn(tr("Das Programm konnte nicht gestartet werden: %1").arg(QDir::toNativeSeparators(program)));
}

// ---- send-to commands -----------------------------------------------------------------------------

void HDRMainWindow::sendResultImageTo()
{
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Export nicht möglich"),
                          tr("Beispielprojekte können nicht exportiert werden."), QString(), tr("Ok"));
        box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(box);
        return;
    }
    if (!g_pOptionsWindow)
        return;
    QString editor = g_pOptionsWindow->selectedEditorPath();
    // In filter plug-in mode no program starts: the file goes to the host.
    if (!isFilterPluginMode() && editor.isEmpty()) {
        // With no editor chosen the user is led through the selection, which is then applied and
        // read again. If it is still empty the command ends silently, as nothing was picked.
        g_pOptionsWindow->selectExternalClicked();
        g_pOptionsWindow->applyClicked();
        editor = g_pOptionsWindow->selectedEditorPath();
        if (editor.isEmpty())
            return;
    }
    // Read after the selection above, so changes applied there already count for this export.
    const SOptionsPreferences options = g_pOptionsWindow->preferences();
    const int format = options.iExportFormat;
    const bool beside = options.bUseOriginalPath;
    saveResultImageAndSendTo(editor, beside, HandOverExtension(format));
}

void HDRMainWindow::sendResultImageToAction()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(5);
        return;
    }
    sendResultImageTo();
}

// number counts from 1 while the slots of the options count from 0, so number 3 selects slot 2.
// Numbers outside 1 to kEditorSlots are ignored. The editor is passed on through the options
// window's selection, not as an argument, so the selection must precede the send.
void HDRMainWindow::sendResultImageToNo(int number)
{
    if (number < 1 || number > kEditorSlots)
        return;
    if (g_pOptionsWindow)
        g_pOptionsWindow->selectExternalEditor(number - 1);
    sendResultImageTo();
}

void HDRMainWindow::sendResultImageToNoAction(int number)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(5);
        return;
    }
    sendResultImageToNo(number);
}

// Differs from the editor commands in that the program comes from m_ProductSeriesNames and not
// from the options, so it also works without an options window; default preferences then apply and
// the file goes to the hand-over folder.
void HDRMainWindow::sendResultImageToOrmanda()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(5);
        return;
    }
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Export nicht möglich"),
                          tr("Beispielprojekte können nicht exportiert werden."), QString(), tr("Ok"));
        box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(box);
        return;
    }
    if (!ormandaComboBox)
        return;
    const int index = ormandaComboBox->currentIndex();
    // The box position is used directly as an index into the program list, so the box entries must
    // keep the order of that list. An empty box reports -1 and is caught here as well.
    if (index < 0 || index >= m_ProductSeriesNames.size())
        return;
    logUsageAction(QStringLiteral("0107_ExportToOrmanda"));
    const SOptionsPreferences options = g_pOptionsWindow ? g_pOptionsWindow->preferences() : SOptionsPreferences();
    const int format = options.iExportFormat;
    const bool beside = g_pOptionsWindow && options.bUseOriginalPath;
    saveResultImageAndSendTo(m_ProductSeriesNames[index], beside, HandOverExtension(format));
}

// The index argument is not needed, because storeSelectedExternal() reads the current one from the
// box.
void HDRMainWindow::SelectedOrmandaComboBoxChanged(int) { storeSelectedExternal(); }

// The choice is stored as text and looked up again by text, because a position would point to
// another program once the list of applications found has changed. If nothing matches, the box
// keeps its present selection.
void HDRMainWindow::restoreSelectedExternal()
{
    if (!ormandaComboBox)
        return;
    const QSettings store(m_strUserDataFolder + QStringLiteral("selectedexternal.ini"), QSettings::IniFormat);
    if (!store.contains(QStringLiteral("Selected")))
        return;
    QStringList items;
    for (int i = 0; i < ormandaComboBox->count(); ++i)
        items << ormandaComboBox->itemText(i);
    const int index = SelectedFamilyIndex(items, store.value(QStringLiteral("Selected")).toString());
    if (index >= 0)
        ormandaComboBox->setCurrentIndex(index);
}

// Counterpart of restoreSelectedExternal(). An empty list or an index of -1 returns before
// writing, so a choice stored earlier survives while no applications are known. A failed write is
// only logged, as losing this setting does no further harm to the session.
void HDRMainWindow::storeSelectedExternal()
{
    if (!ormandaComboBox || m_ProductSeriesDisplayNames.isEmpty())
        return;
    const int index = ormandaComboBox->currentIndex();
    if (index < 0 || index >= m_ProductSeriesDisplayNames.size())
        return;
    QString why;
    const QString selected = m_ProductSeriesDisplayNames[index];
    if (!Platform::writeSettingsFile(m_strUserDataFolder + QStringLiteral("selectedexternal.ini"),
                                     [&](QSettings &s) { s.setValue(QStringLiteral("Selected"), selected); }, &why))
        GUI::WriteDiagnosticLine(QStringLiteral("HDRMainWindow -> ") + why);
}

// Fills two parallel lists: entry i of the display names belongs to entry i of the program paths.
// Both are cleared first so that a repeated call does not add duplicates, and both must be
// extended together, because the send and store commands use one box index for either list.
void HDRMainWindow::LoadAllProductSeriesIniInformation()
{
    const bool video = MP_UI_GetVideoEdition() != 0;
    const QList<SFamilyApplication> apps =
        ListFamilyApplications(QDir::homePath() + QStringLiteral("/ProjectData"), video ? 17 : 15, 2);
    m_ProductSeriesNames.clear();
    m_ProductSeriesDisplayNames.clear();
    const QString line(63, QLatin1Char('_'));
    ho::say(line);
    ho::say(QStringLiteral("Looking for other installed products"));
    for (const SFamilyApplication &app : apps) {
        m_ProductSeriesDisplayNames << app.strDisplayName;
        m_ProductSeriesNames << app.strApplication;
        ho::say(app.strDisplayName);
    }
    ho::say(line);
}

// Sends the result back to the program the images came from by selecting an editor slot for it. An
// application not in the table makes this a no-op.
void HDRMainWindow::sendResultImageToImportApplication()
{
    static const std::pair<const char *, int> hosts[] = {
        {"Photoshop", 1}, {"Lightroom", 2}, {"Photoshop Elements", 3}};
    int slot = -1;
    for (const auto &[host, number] : hosts)
        if (m_strImportApplication == QLatin1String(host))
            slot = number;
    if (slot < 0)
        return;
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    // The mode is remembered before the toggle, since the setting is compared with it after the
    // send to decide on toggling back.
    const bool previewMode = getApplicationSettings()->m_bPreviewMode;
    if (preview)
        preview->saveViewState();
    // Preview mode is left whatever the scaling factor is, unlike in SPreviewModeScope, which also
    // looks at the factor.
    if (previewMode && preview && preview->previewModeButton())
        preview->previewModeButton()->toggle();
    if (g_pOptionsWindow)
        g_pOptionsWindow->selectExternalEditor(slot);
    sendResultImageTo();
    // The setting is read afresh: only if it still differs from the remembered mode is there
    // something to undo. A blind toggle would switch the mode wrongly if it had already been put
    // back.
    if (getApplicationSettings()->m_bPreviewMode != previewMode && preview && preview->previewModeButton())
        preview->previewModeButton()->toggle();
    if (preview)
        preview->restoreViewState();
}

// ---- synthetic and exported exposure series ---------------------------------------------------------

void HDRMainWindow::createExposureSeries() { createExposureSeries(QString()); }

// Asks for count, range and method, then derives each exposure from the one finished picture and
// saves it as a numbered file. A given path skips only the file dialog and the remembering of its
// folder; the three questions and the final offer to open the editor still appear.
void HDRMainWindow::createExposureSeries(const QString &givenPath)
{
    if (!m_pExposureSeries)
        return;
    const QPoint centre = geometry().center();
    // One choice box; the index of the chosen button, -1 for anything else.
    auto choose = [this, centre](const char *question, const QStringList &buttons, int minWidth, int left) {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setText(QCoreApplication::translate("CExposureSeries", "Belichtungsreihe erzeugen"));
        box.setInformativeText(QCoreApplication::translate("CExposureSeries", question));
        QList<QAbstractButton *> choices;
        for (const QString &text : buttons)
            choices << box.addButton(text, QMessageBox::AcceptRole);
        QPushButton *cancel = box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
        setCancelButtonStyle(cancel);
        box.setStyleSheet(resolveStyleTags(ho::choiceBoxStyle(minWidth)));
        box.move(centre.x() - left, centre.y() - 50);
        GUI::RunModal(box);
        // The cancel button is not in choices, so indexOf() gives -1 for it, and likewise when the
        // box is closed without a clicked button.
        return int(choices.indexOf(box.clickedButton()));
    };
    // Parallel to the button texts of the first question: "Sieben" is button 2 and counts[2] is 7.
    // A new button needs its number at the same position.
    static const int counts[] = {3, 5, 7, 9, 11};
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the translation itself
    // happens inside choose(), which is why it takes a plain character pointer.
    const int countIndex = choose(QT_TRANSLATE_NOOP("CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"),
                                  {QCoreApplication::translate("CExposureSeries", "Drei"), QCoreApplication::translate("CExposureSeries", "Fünf"), QCoreApplication::translate("CExposureSeries", "Sieben"), QCoreApplication::translate("CExposureSeries", "Neun"),
                                   QCoreApplication::translate("CExposureSeries", "Elf")},
                                  120, 360);
    if (countIndex < 0)
        return;
    const int rangeIndex =
        choose(QT_TRANSLATE_NOOP("CExposureSeries", "Welchen Belichtungsumfang soll die erzeugte Belichtungsreihe haben?"),
               {QCoreApplication::translate("CExposureSeries", "(-1 .. 0 EV .. +1)"), QCoreApplication::translate("CExposureSeries", "(-2 .. 0 EV .. +2)"), QCoreApplication::translate("CExposureSeries", "(-4 .. 0 EV .. +4)"),
                QCoreApplication::translate("CExposureSeries", "(-6 .. 0 EV .. +6)")},
               160, 425);
    if (rangeIndex < 0)
        return;
    const int method = choose(QT_TRANSLATE_NOOP("CExposureSeries", "Welches Verfahren soll verwendet werden?"),
                              {QCoreApplication::translate("CExposureSeries", "Belichtung (EV)"), QCoreApplication::translate("CExposureSeries", "Gamma Korrektur")}, 160, 255);
    if (method < 0)
        return;
    // Follows from the button order above: 0 is exposure, 1 is gamma.
    const bool gammaMethod = method == 1;
    const int n = counts[countIndex];
    SSeriesRange range = SeriesRange(rangeIndex);
    // The video edition's exposure method takes the ±2 parameter range for
    // ±1 as well: the two choices differ only for the gamma method.
    if (MP_UI_GetVideoEdition() != 0 && rangeIndex == 0) {
        range.fFractionFrom = SeriesRange(1).fFractionFrom;
        range.fFractionTo = SeriesRange(1).fFractionTo;
    }

    QString path = givenPath;
    const QString resultsFolder = g_pOptionsWindow ? g_pOptionsWindow->resultsFolderPath() : QString();
    if (path.isEmpty()) {
        QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
        const QString startPath =
            SaveDialogStartPath(dialogStartFolder(), resultsFolder, m_pExposureSeries->GetDefaultSaveName(30));
        // The callback from numberedFiles() tells the dialog which files the series will really
        // produce, as the chosen path itself is only the pattern for them.
        path = runFinalSaveDialog(this, QCoreApplication::translate("CExposureSeries", "Belichtungsreihe exportieren"),
                                  startPath, QStringLiteral("Jpeg 8-Bit (*.jpg);;TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"),
                                  &selected, &WithSuffixOfFilter, ho::numberedFiles(n));
        if (ShouldRememberSaveDialogFolder(path, resultsFolder, false))
            storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
        if (path.isEmpty())
            return;
    }

    QStringList files;
    {
        // Preview mode must be left before the picture is fetched below, otherwise the series
        // would be built from the reduced image. The surrounding block ends before the closing
        // question, so the user sees the normal view again by then.
        ho::SPreviewModeScope previewScope(qobject_cast<HDRImagePreview *>(m_pImagePreview),
                                           ho::leavePreviewModeNeeded());
        // Declared after previewScope and therefore destroyed before it: the progress display ends
        // first, then the preview is put back.
        HDRProgressThread progress;
        ProgressAddStep(18, 1);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
        ProgressSendMessage(18, tr("Belichtungsreihe wird erzeugt."), 0, 0.0f);

        int width = 0, height = 0;
        const unsigned short *source = nullptr;
        // The post-processed picture is preferred unless the HDR stage is on screen; that stage,
        // or a missing post-processed picture, leads to the result image. Width and height come
        // from whichever call delivered the pointer.
        if (!isHDRStageShown())
            source = getPostProcessedImage(&width, &height);
        if (!source)
            source = getResultImage(&width, &height);
        // Leaving here still restores the preview through the scope object; no file has been
        // written yet.
        if (!source || width < 1 || height < 1)
            return;
        // Three 16-bit channels per pixel. The cast comes first so that the product is formed in
        // size_t: 30000 x 30000 x 3 is 2.7 billion, more than a 32-bit int can hold. A failed
        // allocation gives null instead of an exception.
        std::unique_ptr<std::uint16_t[]> work(new (std::nothrow) std::uint16_t[std::size_t(width) * height * 3]);
        // One entry for each possible 16-bit value, 0 to 65535; needed for the gamma method only.
        std::unique_ptr<std::uint16_t[]> table(gammaMethod ? new (std::nothrow) std::uint16_t[65536] : nullptr);
        // Without the table the gamma method cannot run, so the work buffer is given up too and
        // the loop has a single pointer to test.
        if (gammaMethod && !table)
            work.reset();
        for (int i = 0; i < n; ++i) {
            const QString name = NumberedSeriesName(path, i + 1);
            // Each round starts with the unchanged source and switches to the work buffer only
            // after a computation has reported 0, its success value. A half-filled buffer is thus
            // never saved.
            const unsigned short *picture = source;
            if (work) {
                if (gammaMethod) {
                    const float gamma = SeriesGamma(range, i, n);
                    std::printf("Creating Gamma: %f \r\n", double(gamma));
                    BuildSeriesGammaTable(gamma, table.get());
                    if (ApplySeriesGammaTable(source, work.get(), width, height, table.get()) == 0)
                        picture = work.get();
                } else {
                    // The fraction maps linearly to exposure values, with 0.5 as neutral: 0.6
                    // gives (0.6 - 0.5) x 20 = +2 EV and 0.4 gives -2 EV.
                    const float fraction = SeriesExposureFraction(range, i, n);
                    std::printf("Creating EV: %f -> param: %f \r\n", double((fraction - 0.5f) * 20.0f),
                                double(fraction));
                    auto params = std::make_unique<MP_Params>();
                    // Clears the block so that fields not set below reach the kernel as zero; a
                    // new block per exposure also keeps values of the previous one out.
                    std::memset(params.get(), 0, sizeof(MP_Params));
                    params->loopstep = MP_UI_GetLoopstep();
                    MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
                    // Relates the full size of the series to the size of the picture being
                    // processed, so it has to use the width and height delivered with source.
                    params->previewscalingfactor =
                        MP_calcScaleFactor(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, width, height);
                    params->kernel_exponent = MP_UI_GetKernelExponent();
                    // The only parameter that changes from one exposure to the next.
                    params->p[0][0] = fraction;
                    params->p[1][0] = 0.5f;
                    params->p[2][0] = 0.0f;
                    params->p[2][1] = 100.0f;
                    // The input is source every time and not the previous output, so the steps do
                    // not add up. The cast serves the parameter type alone.
                    if (executeKernel(getOpenCLManager(), "MP_calcPixelExposureValue", width, unsigned(height),
                                      const_cast<unsigned short *>(source), work.get(), 6, 6, params.get(), -1, 0.0f,
                                      0.0f, true, true)
                        == 0)
                        picture = work.get();
                }
            }
            // Pushes the lines printed above out before the saving starts, since redirected output
            // is buffered.
            std::fflush(stdout);
            // Saving takes place inside the loop because the work buffer is reused: the next round
            // overwrites the picture.
            renderResultForSave(name, picture, 100, false, nullptr, width, height, QString(), nullptr);
            ho::say(QStringLiteral("Exportiere ") + name);
            // Counts finished files, so a series of five moves in steps of 0.2 and ends at 1.
            ProgressSetValue(18, float(i + 1) / float(n));
            files << QDir::toNativeSeparators(SaveFileName(name));
        }
        ProgressSetValue(18, 1.0f);
    }

    // The files are already on disk at this point; answering "Nein" merely skips the editor.
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                                    : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
    GUI::RunModal(box);
    if (!box.isYesClicked() || !g_pOptionsWindow)
        return;
    QString editor = g_pOptionsWindow->selectedEditorPath();
    if (editor.isEmpty()) {
        g_pOptionsWindow->selectExternalClicked();
        g_pOptionsWindow->applyClicked();
        editor = g_pOptionsWindow->selectedEditorPath();
        if (editor.isEmpty())
            return;
    }
    // Reached only when the series is about to be handed to an editor; a series that is just saved
    // is not counted here.
    addStatisticValue("m_iExposureSeriesExported");
    // All files go into one start as separate arguments, so the editor receives the series as a
    // whole.
    if (!startExternalProgram(QDir::toNativeSeparators(editor), files)) {
        HDRMessageBox failed(this, QMessageBox::Warning, tr("Übergabe nicht möglich"),
                             tr("Das Programm konnte nicht gestartet werden: %1").arg(QDir::toNativeSeparators(editor)),
                             QString(), tr("Ok"));
        failed.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(failed);
    }
}

void HDRMainWindow::exportExposureSeries() { exportExposureSeries(QString()); }

// Writes the loaded exposures themselves with their weight planes, one numbered file each, and
// then passes the list to the editor without asking, unlike createExposureSeries(). Filter plug-in
// mode and an empty series end it before any dialog for the file.
void HDRMainWindow::exportExposureSeries(const QString &givenPath)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(5);
        return;
    }
    if (!m_pExposureSeries || m_pExposureSeries->Count() < 1)
        return;
    QString path = givenPath;
    const QString resultsFolder = g_pOptionsWindow ? g_pOptionsWindow->resultsFolderPath() : QString();
    if (path.isEmpty()) {
        QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
        const QString startPath =
            SaveDialogStartPath(dialogStartFolder(), resultsFolder, m_pExposureSeries->GetDefaultSaveName(30));
        path = runFinalSaveDialog(this, QCoreApplication::translate("CExposureSeries", "Belichtungsreihe exportieren"),
                                  startPath, QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"), &selected,
                                  &WithSuffixOfFilter, ho::numberedFiles(m_pExposureSeries->Count()));
        if (ShouldRememberSaveDialogFolder(path, resultsFolder, false))
            storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
        if (path.isEmpty())
            return;
    }
    QStringList files;
    {
        ho::SPreviewModeScope previewScope(qobject_cast<HDRImagePreview *>(m_pImagePreview),
                                           ho::leavePreviewModeNeeded());
        HDRProgressThread progress;
        ProgressAddStep(4, 0);
        ProgressSendText(4, tr("Belichtungsreihe wird exportiert."));
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
        ProgressSetValue(4, 0.0f);
        // Decides which set of planes is exported. With a factor of 0.5 the preview planes are
        // reduced, so the full image goes out with m_iWidth and m_iHeight; from 1.0 on the preview
        // planes are used with the preview size. Planes and dimensions must be switched together,
        // or the buffer would be read with the wrong size.
        const bool full = MP_UI_GetPreviewScalingFactor() < 1.0f;
        const CExposure *master = m_pExposureSeries->Master();
        // Without a master the path stays empty; the export goes on all the same.
        const QString masterPath = master ? master->GetFilePath() : QString();
        const int count = m_pExposureSeries->Count();
        for (int l = 0; l < count; ++l) {
            const CExposure *exposure = m_pExposureSeries->Exposure(l);
            // The exposure index starts at 0 and the file number at 1, matching the names
            // announced to the dialog.
            const QString name = NumberedSeriesName(path, l + 1);
            if (full)
                exportExposureImage(name, exposure->m_pImage, exposure->m_pWeightPlane, exposure->m_pSignedWeightMap,
                                    unsigned(m_pExposureSeries->m_iWidth), unsigned(m_pExposureSeries->m_iHeight), l,
                                    masterPath);
            else
                exportExposureImage(name, exposure->m_pPreviewImage, exposure->m_pPreviewWeightPlane,
                                    exposure->m_pPreviewSignedWeightMap, unsigned(m_pExposureSeries->m_iPreviewWidth),
                                    unsigned(m_pExposureSeries->m_iPreviewHeight), l, masterPath);
            ho::say(QStringLiteral("Exportiere ") + name);
            ProgressSetValue(4, float(l + 1) / float(count));
            files << QDir::toNativeSeparators(name);
        }
        ProgressSetValue(4, 1.0f);
    }
    // The files stay saved when there is no options window; only the hand-over is dropped.
    if (!g_pOptionsWindow)
        return;
    QString editor = g_pOptionsWindow->selectedEditorPath();
    if (editor.isEmpty()) {
        g_pOptionsWindow->selectExternalClicked();
        g_pOptionsWindow->applyClicked();
        editor = g_pOptionsWindow->selectedEditorPath();
        if (editor.isEmpty())
            return;
    }
    addStatisticValue("m_iExposureSeriesExported");
    if (!startExternalProgram(QDir::toNativeSeparators(editor), files)) {
        HDRMessageBox failed(this, QMessageBox::Warning, tr("Übergabe nicht möglich"),
                             tr("Das Programm konnte nicht gestartet werden: %1").arg(QDir::toNativeSeparators(editor)),
                             QString(), tr("Ok"));
        failed.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(failed);
    }
}

// ---- depth map and masks ----------------------------------------------------------------------------

namespace {
namespace main_window_hand_over {

// Both grey pictures: ask for a file, make the RGB48 picture, write it.
void saveGreyPicture(HDRMainWindow &window, bool depthMap, int width, int height, const std::uint16_t *grey)
{
    const QString resultsFolder = g_pOptionsWindow ? g_pOptionsWindow->resultsFolderPath() : QString();
    // Later assignments win: the last dialog folder is the base, a configured results folder
    // replaces it, and for masks a known source path replaces both. A depth map never goes to the
    // source path by default.
    QString folder = window.dialogStartFolder();
    if (!resultsFolder.isEmpty())
        folder = resultsFolder;
    if (!depthMap && !window.m_strSourcePath.isEmpty())
        folder = window.m_strSourcePath;
    // The separator is added again when the proposal is built; chopping it here avoids a double
    // slash.
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    QString base = window.m_pExposureSeries ? window.m_pExposureSeries->GetDefaultSaveName(30) : QString();
    if (base.isEmpty())
        base = HDRMainWindow::tr("MyImage");
    // Proposed without a file extension, because WithSuffixOfFilter supplies it from the filter
    // the user selects.
    const QString proposed =
        folder + QLatin1Char('/') + base + (depthMap ? QStringLiteral("_depthmap") : QStringLiteral("_mask"));
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString filters =
        QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    const QString chosen = HDRMainWindow::runFinalSaveDialog(
        &window, depthMap ? HDRMainWindow::tr("Tiefenkarte speichern") : HDRMainWindow::tr("Maske speichern"), proposed,
        filters, &selected, &WithSuffixOfFilter);
    if (chosen.isEmpty())
        return;
    // With a results folder configured the proposal does not depend on the last dialog folder, so
    // that one is left as it is.
    if (resultsFolder.isEmpty())
        HDRMainWindow::storeLastDialogPath(chosen, QStringLiteral("lastDialogPath"), true);

    HDRProgressThread progress(1, 0);
    ProgressAddStep(4, 0);
    ProgressSendText(4, depthMap ? HDRMainWindow::tr("Tiefenkarte wird gespeichert")
                                 : HDRMainWindow::tr("Maske wird gespeichert"));
    ProgressSetTitle(depthMap ? QCoreApplication::translate("ProgressWindowTitle", "Tiefenkarte speichern")
                              : QCoreApplication::translate("ProgressWindowTitle", "Maske speichern"));
    ProgressSetValue(4, 0.0f);
    // Size in size_t as for the exposure series. If memory is short no file is written, and the
    // progress window shows the reason.
    std::unique_ptr<std::uint16_t[]> picture(new (std::nothrow) std::uint16_t[std::size_t(width) * height * 3]);
    if (!picture) {
        ProgressSendText(4, HDRMainWindow::tr("Nicht genug RAM zum Speichern verfügbar."));
    } else {
        // The two sources are laid out differently, hence a converter for each; both fill the same
        // three-channel picture that the writer expects.
        if (depthMap)
            GreyPictureFromGreen(grey, width, height, picture.get());
        else
            GreyPictureFromPlane(grey, width, height, picture.get());
        // The base name names no image file: the picture gets no copied metadata.
        window.renderResultForSave(chosen, picture.get(), 100, false, nullptr, width, height, base, nullptr);
    }
    ProgressSetValue(4, 1.0f);
}

} // namespace main_window_hand_over
} // namespace

// Does nothing until a depth map with a valid size exists, so it may be called at any stage of a
// project. The map still belongs to the series and is only read.
void HDRMainWindow::saveDepthMapImage()
{
    if (!m_pExposureSeries || !m_pExposureSeries->m_pusDepthMap || m_pExposureSeries->m_iDepthMapWidth < 1
        || m_pExposureSeries->m_iDepthMapHeight < 1)
        return;
    ho::saveGreyPicture(*this, true, m_pExposureSeries->m_iDepthMapWidth, m_pExposureSeries->m_iDepthMapHeight,
                        m_pExposureSeries->m_pusDepthMap);
}

// The caller keeps ownership of mask; a null pointer or an empty size is ignored without a
// message.
void HDRMainWindow::saveMaskImage(int width, int height, const unsigned short *mask)
{
    if (!mask || width < 1 || height < 1)
        return;
    ho::saveGreyPicture(*this, false, width, height, mask);
}
