// Work in and out of the main window: opening single images and exposure
// series, the start-up command line and the messages of a second instance,
// drops, and saving the result image. The decisions live in model/export
// (CImageOpening, CMessageInterpreter, CResultSaver, CSaveFormats); this
// file holds the dialogs and the window state around them.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/IVideoEdition.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"
#include "windows/addons/CAddonManager.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureDecode.h"
#include "model/CImageFile.h"
#include "model/CImageLoadThread.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "model/export/CImageOpening.h"
#include "model/export/CInterchangeFile.h"
#include "model/export/CMessageInterpreter.h"
#include "model/export/CResultSaver.h"
#include "model/export/CSaveFormats.h"
#include "model/export/SCropData.h"
#include "docks/info/HDRExifDockwidget.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/preview/HDRImagePreview.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <FreeImage.h>

#include <memory>
#include <QToolBar>

#include <cstdio>

namespace {
namespace main_window_files {

HDRMainWindow::OpenFilesDialog g_openFilesDialog;
HDRMainWindow::SaveFileDialog g_saveFileDialog;

void filesSay(const QString &line) { GUI::WriteDiagnosticLine(line); }

// The folder the result dialog starts in when the options name no results
// folder: the remembered one while it still exists, else the picture's own
// folder, else the home folder; never the root nor the folder the program
// runs in, where a user pressing Return would not look for the file.
QString resultDialogFolder(const QString &remembered, const QString &picturePath)
{
    // A relative folder is refused because its meaning would change with the working directory,
    // and isDir() also drops a folder deleted since it was stored. Example: remembered "D:/old" is
    // gone and the picture is "E:/trip/a.tif", so "E:/trip" is taken; for "E:/a.tif" the picture's
    // folder is the root and the home folder is taken.
    const auto usable = [](const QString &folder) {
        const QFileInfo info(folder);
        return !folder.isEmpty() && info.isAbsolute() && info.isDir() && !QDir(folder).isRoot();
    };
    if (usable(remembered))
        return remembered;
    const QString pictureFolder = picturePath.isEmpty() ? QString() : QFileInfo(picturePath).absolutePath();
    if (usable(pictureFolder))
        return pictureFolder;
    return QDir::homePath();
}

// Returns the chosen files, or an empty list after a cancel. With multiple false the list holds at
// most one file. selectedFilter is read as the preselection and written with the user's choice.
QStringList runOpenDialog(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                          QString *selectedFilter, bool multiple)
{
    if (g_openFilesDialog)
        return g_openFilesDialog(parent, caption, folder, filter, selectedFilter, multiple);
    if (multiple)
        return QFileDialog::getOpenFileNames(parent, caption, folder, filter, selectedFilter);
    const QString file = QFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter);
    // A cancelled single-file dialog gives an empty string. It becomes an empty list here, not a
    // list with one empty entry, so callers can rely on isEmpty() for both kinds of dialog.
    return file.isEmpty() ? QStringList() : QStringList{file};
}

// The options reach Qt's dialog only; an installed replacement is called without them and so never
// learns that the overwrite question was switched off.
QString runSaveDialog(QWidget *parent, const QString &caption, const QString &startPath, const QString &filter,
                      QString *selectedFilter, QFileDialog::Options options = {})
{
    if (g_saveFileDialog)
        return g_saveFileDialog(parent, caption, startPath, filter, selectedFilter);
    return QFileDialog::getSaveFileName(parent, caption, startPath, filter, selectedFilter, options);
}

// Keeps the window's result writer alive exactly as long as the window.
class CResultSaverHolder : public QObject
{
public:
    // The holder is a QObject child of the window and contains the saver as a plain member, so
    // Qt's parent-child deletion ends both. Nobody may delete the saver through the pointer the
    // window keeps.
    explicit CResultSaverHolder(QObject *parent) : QObject(parent) {}
    CResultSaver m_Saver;
};

// Takes the option as a pointer to member, so one function serves every bool of the preferences,
// as in filesOptionChecked(&SOptionsPreferences::bAutoRawDevOnImport). Without an options window
// each option counts as off.
bool filesOptionChecked(bool SOptionsPreferences::*option)
{
    return g_pOptionsWindow && g_pOptionsWindow->preferences().*option;
}

} // namespace main_window_files
} // namespace

using namespace main_window_files;

// What the message interpreter needs of the window; the RAW development
// dialog keeps the snapshot of its option groups.
class CFilesMessageHost : public IMessageHost
{
public:
    // Keeps a reference only: the host must not outlive the window. InterpretReceivedMessage()
    // creates it on the stack for a single call.
    explicit CFilesMessageHost(HDRMainWindow &window) : m_Window(window) {}

    // Any progress display that is active counts as busy, whichever part of the program started
    // it.
    bool IsBusy() override { return ProgressActive() != nullptr; }
    void ShowBusyRefusal() override
    {
        HDRMessageBox box(&m_Window, QMessageBox::Information, HDRMainWindow::tr("Ladevorgang abgelehnt"),
                          HDRMainWindow::tr("Während einer Berechnung können keine neue Bilddaten geladen werden."),
                          QString(), HDRMainWindow::tr("Ok"));
        box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        // The refusal can answer a message that arrives while another program is in front; the
        // flag keeps the box above the other windows. It is set before the box is shown, since
        // changing window flags on a visible widget hides it.
        box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        GUI::RunModal(box);
    }
    bool IsFilterPluginMode() override { return m_Window.isFilterPluginMode(); }
    void ShowFilterPluginNotice() override { m_Window.showFilterPluginNotice(); }
    bool AutoRawDevelopmentOnImport() override
    {
        return filesOptionChecked(&SOptionsPreferences::bAutoRawDevOnImport);
    }
    void StoreRawOptionGroups() override
    {
        // The three group functions do nothing when there is no RAW development window:
        // rawDevelopment() then returns null.
        if (HDRRAWDevelopmentWindow *dialog = rawDevelopment())
            dialog->saveGroupBoxStates();
    }
    void RestoreRawOptionGroups() override
    {
        if (HDRRAWDevelopmentWindow *dialog = rawDevelopment())
            dialog->restoreGroupBoxStates();
    }
    void ClearRawOptionGroups() override
    {
        if (HDRRAWDevelopmentWindow *dialog = rawDevelopment())
            dialog->clearGroupBoxStates();
    }
    void BringToFront() override
    {
        m_Window.activateWindow();
        m_Window.raise();
        m_Window.m_bWelcomeShown = 1;
    }
    void OpenProject(const QString &path) override { m_Window.openProjectFile(path); }
    bool ImportInterchange(const QString &path, bool fromStartup) override
    {
        return m_Window.importInterchangeFile(path, fromStartup);
    }
    // A message replaces the current work: true asks for a new project, as it does for the series
    // below.
    void LoadImage(const QString &path) override { m_Window.loadImage(path, true); }
    void LoadSeries(const QStringList &paths) override { m_Window.loadExposureLatitude(paths, true); }
    void CountImageFromPlugin() override { m_Window.addStatisticValue("m_iImagesFromPlugin"); }

private:
    HDRRAWDevelopmentWindow *rawDevelopment() const
    {
        // qobject_cast gives null both for a missing window and for one of another type, so a
        // single check by the caller covers both.
        return qobject_cast<HDRRAWDevelopmentWindow *>(m_Window.m_pRAWDevelopmentWindow);
    }
    HDRMainWindow &m_Window;
};

// ---- seams and small services ------------------------------------------------------------------

void HDRMainWindow::SetOpenFilesDialog(OpenFilesDialog dialog) { g_openFilesDialog = std::move(dialog); }
// Passing an empty function brings Qt's own dialog back.
void HDRMainWindow::SetSaveFileDialog(SaveFileDialog dialog) { g_saveFileDialog = std::move(dialog); }

QStringList HDRMainWindow::runOpenFilesDialog(QWidget *parent, const QString &caption, const QString &folder,
                                              const QString &filter, QString *selectedFilter, bool multiple)
{
    return runOpenDialog(parent, caption, folder, filter, selectedFilter, multiple);
}

// Opens the dialog with its default options, so Qt itself asks before an existing file is chosen.
// Callers that still change the name afterwards need runFinalSaveDialog(), which asks about the
// final name.
QString HDRMainWindow::runSaveFileDialog(QWidget *parent, const QString &caption, const QString &startPath,
                                         const QString &filter, QString *selectedFilter)
{
    return runSaveDialog(parent, caption, startPath, filter, selectedFilter);
}

// Asks whether one existing file may be replaced and returns true only for "Ja". The text shows
// the file name without its folder.
bool HDRMainWindow::confirmReplaceFile(QWidget *parent, const QString &caption, const QString &path)
{
    HDRMessageBox box(parent, QMessageBox::Warning, caption,
                      tr("%1 ist bereits vorhanden.\nMöchten Sie die Datei ersetzen?")
                          .arg(QDir::toNativeSeparators(QFileInfo(path).fileName())),
                      tr("Ja"), tr("Nein"));
    box.setObjectName(QStringLiteral("replaceFileBox"));
    box.setStyleSheet(GUI::SecurityQueryStyleSheet(MP_UI_GetScreenWidth()));
    // Return keeps the file.
    if (box.noButton())
        box.setDefaultButton(box.noButton());
    GUI::RunModal(box);
    return box.isYesClicked();
}

// Runs the save dialog until the user cancels or settles on a name that may be written. finalPath
// turns the chosen name into the one really used, and writtenFiles lists the files a save to that
// path produces; both may be empty. Returns the completed path, or an empty string after a cancel.
// The files themselves are not touched here.
QString HDRMainWindow::runFinalSaveDialog(QWidget *parent, const QString &caption, const QString &startPath,
                                          const QString &filter, QString *selectedFilter,
                                          const FinalSavePath &finalPath, const SavedFiles &writtenFiles)
{
    QString start = startPath;
    for (;;) {
        // The dialog's own question would look at the name before its
        // completion: the question is asked here, on the files written.
        const QString chosen = runSaveDialog(parent, caption, start, filter, selectedFilter,
                                             QFileDialog::DontConfirmOverwrite);
        if (chosen.isEmpty())
            return QString();
        // Example: the user types "sunset" with a TIFF filter and finalPath makes it "sunset.tif".
        // The existence check then looks at "sunset.tif"; a check of "sunset" would miss the file
        // about to be overwritten. Without finalPath the chosen name is used as it is.
        const QString path = finalPath ? finalPath(chosen, selectedFilter ? *selectedFilter : QString()) : chosen;
        const QStringList files = writtenFiles ? writtenFiles(path) : QStringList{path};
        QString existing;
        // One question covers the whole set: the search stops at the first file that exists, and
        // only that one is named in the box. With no existing file the path is returned without a
        // question.
        for (const QString &file : files)
            if (QFileInfo::exists(file)) {
                existing = file;
                break;
            }
        if (existing.isEmpty() || confirmReplaceFile(parent, caption, existing))
            return path;
        // After a "Nein" the dialog opens again at the name the user typed, not at the completed
        // one, so that a completion is not applied on top of an earlier one when the filter
        // changes.
        start = chosen;
    }
}

QString HDRMainWindow::dialogStartFolder(const QString &picturePath)
{
    return resultDialogFolder(fetchLastDialogPath(QStringLiteral("lastDialogPath")), picturePath);
}

// Picks the picture whose folder serves as fallback: the master exposure of the series, else the
// project file. Both may be empty, and then the remembered folder or the home folder decides.
QString HDRMainWindow::dialogStartFolder() const
{
    const CExposure *picture = m_pExposureSeries ? m_pExposureSeries->Master() : nullptr;
    QString path = picture ? picture->GetFilePath() : QString();
    if (path.isEmpty())
        path = m_strProjectPath;
    return dialogStartFolder(path);
}

QString HDRMainWindow::fetchLastFileFilter() { return FetchLastFileFilter(); }
void HDRMainWindow::storeLastFileFilter(const QString &filter) { StoreLastFileFilter(filter); }

// Creates the saver on first use and returns the same one from then on. The current series is
// handed over at once, because a series set before the saver existed was never reported to it.
CResultSaver &HDRMainWindow::resultSaver()
{
    if (!m_pResultSaver) {
        auto *holder = new CResultSaverHolder(this);
        m_pResultSaver = &holder->m_Saver;
        m_pResultSaver->SetSeries(m_pExposureSeries);
    }
    return *m_pResultSaver;
}

// To be called after each change of m_pExposureSeries, also when it becomes null; otherwise the
// saver goes on working with the series it was given before. Without a saver there is nothing to
// do, as resultSaver() passes on the current series when it creates one.
void HDRMainWindow::filesSeriesChanged()
{
    if (m_pResultSaver)
        m_pResultSaver->SetSeries(m_pExposureSeries);
}

void HDRMainWindow::connectFiles()
{
    resultSaver();
    // Without an image preview only the connection is left out. The lambda picks the
    // saveResultImage() overload without arguments, which asks for the path.
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
        connect(preview, &HDRImagePreview::SigSaveResultImage, this, [this] { saveResultImage(); });
}

void HDRMainWindow::importAddonFile(const QString &path)
{
    // Without an add-on manager the file is ignored silently.
    if (auto *addons = this->addons())
        addons->importAddon(path);
}

// A host application hands images over in a ".lif" file: the listed images
// become one exposure series and the import state records where the result
// goes back to. A filter hand-over cannot switch a running instance into
// filter plug-in mode. Returns whether the import state was taken over.
bool HDRMainWindow::importInterchangeFile(const QString &path, bool fromStartup)
{
    const SInterchangeFile file = ReadInterchangeFile(path);
    for (const QString &line : file.logLines)
        filesSay(line);
    activateWindow();
    raise();
    // The refusal comes before any import member is written, so a filter hand-over to a running
    // instance leaves the state of the current work as it was. The window has already come to the
    // front, where the user sees the notice.
    const bool filter = file.strPluginType == QLatin1String("FILTER");
    if (filter && !fromStartup) {
        showFilterPluginModeInfo(4);
        return false;
    }
    m_bWelcomeShown = 1;
    addStatisticValue("m_iLIFImports");
    addStatisticValue("m_iLIFImagesLoaded", int(file.imagePaths.size()));
    m_strPluginType = file.strPluginType;
    if (filter)
        logUsageAction(QStringLiteral("0002_StartAsFilterPlugin"));
    if (file.strSourceApplication == QLatin1String("Lightroom"))
        logUsageAction(QStringLiteral("0116_ImportFromLightroom"));
    // The load returns nothing, so the true at the end says that the import state was stored, not
    // that every listed image could be read.
    loadExposureLatitude(file.imagePaths, true);
    m_strSourcePath = file.strSourcePath;
    m_strExportImage = file.strExportImage;
    m_strImportPath = file.strImportPath;
    m_strExportPath = file.strExportPath;
    setImportApplication(file.strSourceApplication, file.strPluginType);
    updateWindowTitle();
    return true;
}

// Lets the user choose a project path and completes it with the project extension before the
// overwrite question is asked. Returns an empty string after a cancel.
QString HDRMainWindow::runProjectSaveDialog(const QString &caption, const QString &startPath, QString *filter)
{
    const QString extension = projectExtension();
    return runFinalSaveDialog(this, caption, startPath, m_strProjectSaveFilter, filter,
                              [extension](const QString &chosen, const QString &) {
                                  // Works on forward slashes, so the returned path has Qt's
                                  // separators even if the dialog gave backslashes. A name that
                                  // already ends in the extension stays as it is; otherwise the
                                  // extension is appended, and a dot within the name, as in
                                  // "trip.2", is kept.
                                  const QString path = QDir::fromNativeSeparators(chosen);
                                  return path.endsWith(extension) ? path : path + extension;
                              });
}

// ---- opening ------------------------------------------------------------------------------------

QStringList HDRMainWindow::chooseImageFiles(const QString &caption, const QString &optionFolder, bool multiple)
{
    // The start folder is decided from three candidates: the folder of the last dialog, the one
    // named in the options and the system's pictures folder.
    const QString folder =
        OpenDialogStartFolder(fetchLastDialogPath(QStringLiteral("lastDialogPath")), optionFolder,
                              QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // Goes into the dialog as the preselected filter and comes back as the one the user left
    // selected.
    QString filter = fetchLastFileFilter();
    const QStringList files = runOpenDialog(this, caption, folder, ImageFileFilter(), &filter, multiple);
    // Stored also when the dialog was cancelled.
    storeLastFileFilter(filter);
    // ShouldRememberOpenDialogFolder() has to answer false when its first argument is false:
    // files.first() may not be called on an empty list.
    if (ShouldRememberOpenDialogFolder(!files.isEmpty(), optionFolder))
        storeLastDialogPath(files.first(), QStringLiteral("lastDialogPath"), true);
    return files;
}

void HDRMainWindow::loadImageFromAction()
{
    if (isFilterPluginMode()) {
        showFilterPluginNotice();
        return;
    }
    loadImage(QString(), true);
}

void HDRMainWindow::loadExposureLatitudeFromAction()
{
    // This check is needed here because loadExposureLatitude() has none of its own. It cannot have
    // one as long as importInterchangeFile() loads the images of a filter hand-over through it.
    if (isFilterPluginMode()) {
        showFilterPluginNotice();
        return;
    }
    loadExposureLatitude(QStringList(), true);
}

// Loads one picture as a series with a single exposure. An empty givenPath opens the file dialog.
// With forceNewProject and a series already loaded the user's current work is dealt with first,
// and a refusal there ends the call before any dialog opens.
void HDRMainWindow::loadImage(const QString &givenPath, bool forceNewProject)
{
    if (isFilterPluginMode()) {
        showFilterPluginNotice();
        return;
    }
    if (forceNewProject && m_pExposureSeries && !replaceCurrentWork())
        return;
    QString path = givenPath;
    if (path.isEmpty()) {
        const QString caption =
            MP_UI_GetVideoEdition() ? tr("Cinavo Einzelbild laden") : tr("Verdane Einzelbild laden");
        // value(0) gives an empty string for an empty list, so a cancelled dialog ends at the
        // check below.
        path = chooseImageFiles(caption, g_pOptionsWindow ? g_pOptionsWindow->singleImagesFolderPath() : QString(),
                                false)
                   .value(0);
    }
    if (path.isEmpty())
        return;
    usageRecord("m_iSingleImagesLoaded", "0101_LoadSingleImage");
    // The list is never empty here, so loadExposureLatitude() skips its own dialog and with it the
    // series statistics: a single image is counted only by the record above.
    loadExposureLatitude(QStringList{path}, forceNewProject);
}

// Loads the given files as one series; an empty list opens the dialog for several files. Only a
// series chosen in that dialog is counted as loaded here, since the callers that bring their own
// paths do their own counting.
void HDRMainWindow::loadExposureLatitude(QStringList paths, bool forceNewProject)
{
    if (forceNewProject && m_pExposureSeries) {
        if (!resetProjectWithCompareLocked(false))
            return;
    }
    if (paths.isEmpty()) {
        paths = chooseImageFiles(tr("Bildsequenz laden"),
                                 g_pOptionsWindow ? g_pOptionsWindow->seriesFolderPath() : QString(), true);
        if (!paths.isEmpty()) {
            addStatisticValue("m_iExposureSeriesLoaded");
            addStatisticValue("m_iExposureSeriesImagesLoaded", int(paths.size()));
            addStatisticValue("m_iSeriesHighestImageAmount", int(paths.size()));
            logUsageAction(QStringLiteral("0102_LoadImageSeries"));
        }
    }
    if (paths.isEmpty())
        return;
    logUsageAction(FormatActionKey(paths.first()));
    // Turns the paths into load entries. When none is left the load ends here and setupAfterLoad()
    // is not reached.
    VecSExp entries = CheckReadableImages(paths);
    if (!entries.isEmpty())
        loadExposureLatitudeVecSExp(entries, forceNewProject);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(QList<SExp> &entries, bool)
{
    if (!applyOperatorToSeries()) {
        replaceCurrentWork();
        return;
    }
    if (!m_pExposureSeries)
        return;
    // Drops what earlier loads reported, and the warning box still open for them, so that the
    // warning at the end of setupAfterLoad() names files of this load only. It must therefore run
    // before LoadEntriesIntoSeries().
    forgetIncompleteLoads();
    // The load threads read these values: the plug-in mode is set just before.
    refreshExposureViewOptions();
    {
        // The progress object lives only inside this block, so it is gone before setupAfterLoad()
        // builds up the window and may show a warning.
        HDRProgressThread progress(SeriesLoadProgressSteps(ExposureDevelopSettings()), 0);
        if (!LoadEntriesIntoSeries(*m_pExposureSeries, entries)) {
            // A failed load leaves no half-filled series behind: the window gives it up, and the
            // saver is told directly afterwards so that it does not keep the old pointer.
            setExposureSeries(nullptr);
            filesSeriesChanged();
            return;
        }
    }
    filesSeriesChanged();
    // The image type becomes part of the counter's name: type 2 counts under "m_iRawDevMotiv2".
    // The pointer from constData() is valid for this call, because the temporary byte array lives
    // until the end of the statement.
    if (const auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(m_pRAWDevelopmentWindow))
        addStatisticValue(QStringLiteral("m_iRawDevMotiv%1").arg(dialog->imageType()).toLatin1().constData());
    // With both flags false a fresh load goes straight to the post-processing stage; the HDR stage
    // is skipped.
    setupAfterLoad(false, false);
    addHistoryEntry(false);
}

// Brings docks, tool bar, actions and preview into line with a series that has just been loaded.
// The HDR stage is shown only for (true, false); (false, false) and (true, true) both lead to the
// post-processing stage. Does nothing without a series.
void HDRMainWindow::setupAfterLoad(bool hdrStage, bool postProcessingStage)
{
    if (!m_pExposureSeries)
        return;
    const bool hdr = hdrStage && !postProcessingStage;
    MP_UI_SetExposureEditMode(0);
    // Entering the post-processing stage runs the chain, whose picture
    // replaces the series' own before anything is painted: the full-size
    // picture of the series (and its histogram) is made only when the chain
    // shows none.
    const bool chainPictureFollows = !hdr;
    // Remembered before postProcessing() runs, to find out afterwards whether the chain showed a
    // picture. Example: 5 before and 6 after means that it did; 5 and 5 means that it did not, and
    // showSeriesResultPicture() fills the gap. Reading the counter any later would hide the
    // difference.
    const int chainPicturesBefore = m_iChainPicturesShown;
    refreshPreview(false, !chainPictureFollows, false);
    if (auto *exif = qobject_cast<HDRExifDockwidget *>(m_pExifDock))
        exif->setExposure(m_pExposureSeries->Master());
    setDockVisible(m_pExposureSeriesDock, hdr);
    setDockVisible(m_pHDROperatorDock, hdr);
    setDockVisible(m_pExifDock, showExifAct->isChecked());
    setDockVisible(m_pHistogramDock, showHistogramAct->isChecked());
    // The presets and post-processing docks are the exact opposite of the exposure and operator
    // docks above: one pair is shown, the other hidden. The Exif, histogram and info docks follow
    // their menu actions in either stage.
    setDockVisible(m_pPresetsDockWidget, !hdr);
    setDockVisible(m_pPostProcessingDockWidget, !hdr);
    m_pCurrentPostProcessing = nullptr;
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    if (m_pImagePreview)
        m_pImagePreview->setVisible(true);
    if (m_pToolBarImage)
        m_pToolBarImage->setVisible(true);
    if (preview)
        preview->hidePreviewModeButton();
    if (m_pExposureSeries->IsRecalcNeeded(true) && preview)
        preview->setRecalculationPending(false);
    // The list of the new series starts at its first exposure.
    if (auto *exposures = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock))
        exposures->scrollToTop();
    if (auto *info = qobject_cast<HDRInfoDockWidget *>(m_pInfoDockWidget))
        info->setAutoSize(true);
    setDockVisible(m_pInfoDockWidget, showInfoAct->isChecked());
    showInfoAct->setEnabled(true);
    setDockVisible(m_pInfoDockWidgetStart, false);
    saveProjectAsAct->setEnabled(true);
    setUndoAct->setEnabled(true);
    timelineWindowAct->setEnabled(true);
    rebuildToolBar(true);
    // The operators' textures, the first time a series or project is loaded.
    loadSystemTexturesOnce();
    if (hdr)
        updateDockWidgets(1);
    else
        postProcessing();
    if (chainPictureFollows && m_iChainPicturesShown == chainPicturesBefore)
        showSeriesResultPicture();
    setDockVisible(m_pCompareDock, compareWindowAct->isChecked());
    setDockVisible(m_pTimelineDock, timelineWindowAct->isChecked());
    updateResultActionStates();
    updateWindowTitle();
    // Comes last, so that the picture is already set up when the warning about it appears.
    showIncompleteLoadWarning();
}

void HDRMainWindow::forgetIncompleteLoads()
{
    // The returned list is dropped on purpose: the call is made only to take the reports away.
    TakeIncompleteLoads();
    if (m_pIncompleteLoadWarning) {
        // Hidden at once, but deleted only when control returns to the event loop, since the box
        // may still have events of its own to finish.
        m_pIncompleteLoadWarning->hide();
        m_pIncompleteLoadWarning->deleteLater();
        m_pIncompleteLoadWarning = nullptr;
    }
}

namespace {
namespace main_window_files_warning {

// A window shown before its host has no host to stay above, and the host,
// shown later, covers it. Once the host is on screen, the window still open
// is shown again as the host's transient window, which stays on top of the
// host until it is answered.
class CKeepAboveHost : public QObject
{
public:
    // A child of the watched window: when that window is deleted, this object goes with it and Qt
    // removes the event filter from the host.
    CKeepAboveHost(QWidget *host, QWidget *window) : QObject(window), m_pHost(host), m_pWindow(window)
    {
        host->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_pHost && event->type() == QEvent::Show) {
            // Only the first show of the host matters. Without the removal each later show, for
            // example after minimising to a hidden state, would hide and show the window again.
            m_pHost->removeEventFilter(this);
            // Queued: the host is mapped by the time the window asks for it.
            QTimer::singleShot(0, m_pWindow, [host = m_pHost, window = m_pWindow] {
                // Between the event and this call the window may have been answered, hidden or
                // deleted, or the host may be gone; the QPointers then read null. A host without a
                // native window cannot serve as transient parent.
                if (!host || !window || !window->isVisible() || !host->windowHandle())
                    return;
                window->hide();
                // winId() forces the native window into existence, so windowHandle() on the next
                // line is not null. The parent is set while the window is hidden, so that the
                // following show() already presents it as belonging to the host.
                window->winId();
                window->windowHandle()->setTransientParent(host->windowHandle());
                window->show();
                window->raise();
            });
        }
        // The event is only observed; the host still has to handle its own show event.
        return false;
    }

private:
    QPointer<QWidget> m_pHost;
    QPointer<QWidget> m_pWindow;
};

} // namespace main_window_files_warning
} // namespace

void HDRMainWindow::showIncompleteLoadWarning()
{
    // Must come before forgetIncompleteLoads(), which takes the list as well and throws it away.
    // That call is still needed to close a box left from an earlier load.
    const QStringList files = TakeIncompleteLoads();
    forgetIncompleteLoads();
    if (files.isEmpty())
        return;
    QStringList lines;
    for (const QString &path : files)
        lines << FileNameFromPath(path) + QStringLiteral(": ") + CImageFile::ErrorText(CImageFile::eINCOMPLETE);
    // Not modal: the user sees the picture and the warning side by side.
    auto *box = new HDRMessageBox(this, QMessageBox::Warning, tr("Warnung"), lines.join(QLatin1Char('\n')), QString(),
                                  tr("Ok"));
    box->setObjectName(QStringLiteral("IncompleteImageWarning"));
    // File names are shown as they are: with automatic detection a name containing tags could be
    // displayed as rich text.
    box->setTextFormat(Qt::PlainText);
    box->setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
    box->setWindowModality(Qt::NonModal);
    // A non-modal box outlives this function, so it has to delete itself once it is answered.
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    m_pIncompleteLoadWarning = box;
    // A picture given on the command line opens before the window shows.
    if (!window()->isVisible())
        new main_window_files_warning::CKeepAboveHost(window(), box);
    box->show();
}

// ---- command line, second instance, drops --------------------------------------------------

void HDRMainWindow::InterpretReceivedMessage(const QString &commandLine, bool atStart)
{
    CFilesMessageHost host(*this);
    ::InterpretReceivedMessage(host, commandLine, atStart);
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent *event) { AcceptDragEnter(event); }

void HDRMainWindow::dropEvent(QDropEvent *event)
{
    // Checked before anything else, so in filter plug-in mode not even the video edition gets to
    // see the drop.
    if (isFilterPluginMode()) {
        showFilterPluginNotice();
        return;
    }
    if (m_pVideoEdition && m_pVideoEdition->HandleDrop(event))
        return;
    // From here on only the decision counts. A drop that leads to no action returns before the
    // window is raised, so it does not take the focus from the program it came from.
    const SDropDecision decision = HandleDrop(event, MP_UI_GetVideoEdition() != 0);
    if (decision.eAction == EDropAction::eNone)
        return;
    activateWindow();
    raise();
    if (!decision.strPath.isEmpty())
        filesSay(QStringLiteral("Dropped: ") + decision.strPath);
    switch (decision.eAction) {
    case EDropAction::eTooMany: {
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Bitte nur eine Datei einladen."), QString(),
                          tr("Ok"));
        box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(box);
        break;
    }
    case EDropAction::eOpenProject:
        usageRecord("m_iDragDropLoadProject", "0115_DragDropLoadProject");
        openProjectFile(decision.strPath);
        break;
    case EDropAction::eImportAddon: importAddonFile(decision.strPath); break;
    // Takes the same way as a message from a second instance, with atStart false because the
    // window is already running.
    case EDropAction::eInterchange: InterpretReceivedMessage(decision.strPath, false); break;
    case EDropAction::eBrowseFolder:
        usageRecord("m_iDragDropLoadFolder", "0114_DragDropLoadFolder");
        browseDroppedFolder(decision.strPath);
        break;
    case EDropAction::eLoadImage:
        usageRecord("m_iDragDropLoadImage", "0112_DragDropLoadImage");
        loadImage(decision.strPath, true);
        break;
    case EDropAction::eNone: break;
    }
}

// ---- saving ---------------------------------------------------------------------------------------

void HDRMainWindow::renderResultForSave(const QString &targetPath, const unsigned short *picture, int jpegQuality,
                                        bool seriesResult, const float *floatPicture, int width, int height,
                                        const QString &metadataSource, const SCropData *cropData)
{
    // The saver's result is dropped here. saveResultImage() calls the saver directly because it
    // needs to know whether the file was written.
    resultSaver().RenderResultForSave(targetPath, picture, jpegQuality, seriesResult, floatPicture, width, height,
                                      metadataSource, cropData);
}

void HDRMainWindow::saveHDR32Image(const QString &targetPath, int width, int height, FIBITMAP *image)
{
    resultSaver().SaveHDR32Image(targetPath, width, height, image);
}

void HDRMainWindow::exportExposureImage(const QString &targetPath, const unsigned short *image,
                                        const unsigned short *weights, const short *signedMap, unsigned width,
                                        unsigned height, int alpha, const QString &masterPath)
{
    resultSaver().ExportExposureImage(targetPath, image, weights, signedMap, width, height, alpha, masterPath);
}

void HDRMainWindow::saveResultImage() { saveResultImage(QString(), false); }

// Saves the picture now shown and returns true only when the file was written. With a given path,
// or with sendTo, neither the crop window nor the save dialog appears, and crop keeps its default
// values. A cancel in either dialog returns false before anything is counted or written.
bool HDRMainWindow::saveResultImage(const QString &givenPath, bool sendTo)
{
    // The presets dock stops its preview calculation before the dialog and
    // again before the write, and refreshes its tiles (UpdateAllPreviews(1))
    // at every end of this slot, once it exists.
    if (!m_pExposureSeries)
        return false;
    QString path = givenPath;
    SCropWindowResult crop; // result 1: the crop window was not accepted or not shown
    if (path.isEmpty() && !sendTo) {
        const int lastFormat = FetchLastSavedFormat();
        // The video edition never crops a still here (its options have no
        // such setting).
        if (MP_UI_GetVideoEdition() == 0 && m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible()
            && filesOptionChecked(&SOptionsPreferences::bAutoSaveImageCropWindow)) {
            // The crop window (output mode 0): anything but its acceptance
            // ends the slot without saving.
            if (m_fnCropDialog) {
                if (!m_fnCropDialog(0, &crop.m_sData))
                    return false;
                crop.m_eResult = 0;
            }
        }
        QString filter = PreselectedSaveFilter(lastFormat);
        const QString resultsFolder = g_pOptionsWindow ? g_pOptionsWindow->resultsFolderPath() : QString();
        const QString startPath =
            SaveDialogStartPath(dialogStartFolder(), resultsFolder, m_pExposureSeries->GetDefaultSaveName(30));
        // WithSuffixOfFilter completes the name from the selected filter inside
        // runFinalSaveDialog(), so the overwrite question concerns the completed name.
        path = runFinalSaveDialog(this, tr("Ergebnisbild speichern"), startPath, SaveImageFilterList(), &filter,
                                  &WithSuffixOfFilter);
        if (ShouldRememberSaveDialogFolder(path, resultsFolder, sendTo))
            storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
        if (path.isEmpty())
            return false;
    }
    // A picture sent to another program does not change the format preselected for the user's next
    // save.
    if (!sendTo)
        StoreLastSavedFormat(path);

    // Saving at preview size: leave preview mode for the write when wanted.
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    bool toggled = false;
    if (PreviewRecalcNeeded(getApplicationSettings()->m_bPreviewMode, MP_UI_GetPreviewScalingFactor())) {
        // A scaled crop leaves preview mode without asking. In the other cases the user decides,
        // and after "Nein" the picture is saved as it stands, at preview size.
        bool leave = crop.m_sData.m_bScaled;
        if (!leave) {
            HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), PreviewQuestionText(sendTo), tr("Ja"),
                              tr("Nein"));
            box.setStyleSheet(GUI::SecurityQueryStyleSheet(MP_UI_GetScreenWidth()));
            box.setYesButtonDefault();
            GUI::RunModal(box);
            leave = box.isYesClicked();
        }
        if (leave && preview && preview->previewModeButton()) {
            // Has to happen before the picture is fetched below: the pointer and the size belong
            // to the image as it is at that moment. The flag makes sure that preview mode is
            // restored only if it was left here.
            preview->previewModeButton()->toggle();
            toggled = true;
        }
    }

    // The image the user sees: the series' own result in the HDR stage,
    // else the post-processed picture. Before the post-processing chain has
    // run there is no post-processed picture; the series' result is then
    // what the preview shows.
    int width = 0, height = 0;
    const unsigned short *source = nullptr;
    bool seriesResult = isHDRStageShown();
    if (!seriesResult)
        source = getPostProcessedImage(&width, &height);
    // Reached with a null source in two cases: in the HDR stage, where none was asked for, and
    // when the chain has no picture yet. The second call writes width and height anew, so they
    // always belong to the picture that is saved.
    if (!source) {
        seriesResult = true;
        source = getResultImage(&width, &height);
    }
    addStatisticValue("m_iImagesSaved");
    logUsageAction(QStringLiteral("0103_SaveImage"));
    ESaveResult result = ESaveResult::eWriteFailed;
    {
        HDRProgressThread progress;
        ProgressAddStep(4, 0);
        ProgressSendText(4, tr("Speichern wird vorbereitet."));
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild speichern"));
        // The master exposure names the file the metadata is taken from; without a master the path
        // is empty. The crop data is passed only if its settings have an effect, else null, and
        // the pointer refers to a local that lives until this function returns.
        const CExposure *master = m_pExposureSeries->Master();
        result = resultSaver().RenderResultForSave(path, source, 100, seriesResult, nullptr, width, height,
                                                   master ? master->GetFilePath() : QString(),
                                                   CropSettingsApply(crop.m_sData) ? &crop.m_sData : nullptr);
    }
    // Switches preview mode back on after the write, whether it succeeded or not, and after the
    // progress object of the block above has ended.
    if (toggled && preview && preview->previewModeButton())
        preview->previewModeButton()->toggle();
    return result == ESaveResult::eSaved;
}

