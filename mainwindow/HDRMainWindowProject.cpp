// The user's work as a project: new, open, example, save, save as, reset and
// the unsaved-changes question; the project writer and reader; the recovery
// project; the folder utilities; the import state and its notices.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/IVideoEdition.h"
#include "platform/PlatformFiles.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include "model/CAlignmentThread.h"
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "mainwindow/CPresetsPreviewLock.h"
#include "mainwindow/CProjectFolders.h"
#include "mainwindow/CRestorePoints.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "app/HDRProgressThread.h"
#include "app/IProject.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_tables.h"
#include "engine/hdr/MP_imagecodec.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "windows/options/HDROptionsWindow.h"
#include "windows/panorama/HDRPanoramaView.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/views/CCompareDockWidget.h"
#include "windows/views/HDRAlgorithmBrowser.h"
#include "windows/sequence/CSequencePlayer.h"
#include "windows/benchmark/HDRBenchmarkWindow.h"
#include "windows/crop/CCropWindow.h"
#include "docks/info/HDRExifDockwidget.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "windows/painter/CSelectivePainter.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/stencil/CStencilPainter.h"
#include "mainwindow/SelectivePainterLink.h"
#include "engine/masks/MP_presmooth.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <exception>

namespace {
namespace main_window_project {

void projectSay(const QString &line) { GUI::WriteDiagnosticLine(line); }

QString progressTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }

// The open dialog of project files (a test installs its own).
HDRMainWindow::ProjectOpenDialog g_projectOpenDialog;

// Verbose timing line of the reset.
void resetStep(bool verbose, double &stamp, const char *name)
{
    if (!verbose)
        return;
    std::printf(" %11.4f ms - %s \r\n", MP_getElapsedMs(stamp), name);
    stamp = MP_getTimeStamp();
}

} // namespace main_window_project
} // namespace

using namespace main_window_project;

void HDRMainWindow::SetProjectOpenDialog(ProjectOpenDialog dialog) { g_projectOpenDialog = std::move(dialog); }

QString HDRMainWindow::projectExtension() { return MP_UI_GetVideoEdition() ? QStringLiteral(".cinavoProject") : QStringLiteral(".verdaneProject"); }
QString HDRMainWindow::projectDataExtension() { return MP_UI_GetVideoEdition() ? QStringLiteral(".cinavodata") : QStringLiteral(".verdanedata"); }

QString HDRMainWindow::projectDataFolder() const
{
    return ProjectFolders::DataFolderOf(m_strProjectPath, projectDataExtension());
}

QString HDRMainWindow::projectDialogFolder(const QString &optionFolder) const
{
    if (!optionFolder.isEmpty())
        return optionFolder;
    return dialogStartFolder();
}

// ---- folder utilities ----------------------------------------------------------------------------

bool HDRMainWindow::copyDir(const QString &source, const QString &destination, bool override)
{
    return ProjectFolders::CopyDir(source, destination, override);
}

bool HDRMainWindow::removeDir(const QString &dirName) { return ProjectFolders::RemoveDir(dirName); }

bool HDRMainWindow::removeAllFilesInDir(const QString &dirName) { return ProjectFolders::RemoveAllFilesInDir(dirName); }

// ---- import state ------------------------------------------------------------------------------------

void HDRMainWindow::setImportApplication(const QString &application, const QString &pluginType)
{
    m_strImportApplication = application;
    // The hand-back buttons of the operator and post-processing docks follow.
    if (auto *dock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock))
        dock->showExportButtons(application, pluginType);
    if (auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget))
        dock->SetImportApplication(application, pluginType);
    projectSay(QStringLiteral("Set ImportApplication: ") + application);
}

void HDRMainWindow::showFilterPluginModeInfo(int which)
{
    static const char *const texts[] = {
        QT_TR_NOOP("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
        QT_TR_NOOP("Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden."),
        QT_TR_NOOP("Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden."),
        QT_TR_NOOP("Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden."),
        QT_TR_NOOP("Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen "
                   "Sie den Stand-Alone-Modus."),
        QT_TR_NOOP("Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt "
                   "werden."),
    };
    if (which < 0 || which > 5)
        return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"), tr(texts[which]), QString(), tr("Ok"));
    box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    GUI::RunModal(box);
}

void HDRMainWindow::showFilterPluginNotice() { showFilterPluginModeInfo(1); }

// ---- commands --------------------------------------------------------------------------------------

bool HDRMainWindow::newProjectFromAction()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return false;
    }
    return newProject();
}

bool HDRMainWindow::newProject()
{
    return resetProjectWithCompareLocked(true);
}

void HDRMainWindow::openProjectFromAction(const QString &path)
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    openProject(path);
}

void HDRMainWindow::openProjectFromAction() { openProjectFromAction(QString()); }

void HDRMainWindow::openProject() { openProject(QString()); }

void HDRMainWindow::openProject(const QString &givenPath)
{
    if (m_pExposureSeries && !resetProjectWithCompareLocked(true))
        return;
    QString path = givenPath;
    if (path.isEmpty()) {
        const QString optionFolder = g_pOptionsWindow ? g_pOptionsWindow->projectFolderPath() : QString();
        const QString folder = projectDialogFolder(optionFolder);
        path = g_projectOpenDialog ? g_projectOpenDialog(this, tr("Projekt laden"), folder, m_strProjectOpenFilter)
                                   : QFileDialog::getOpenFileName(this, tr("Projekt laden"), folder,
                                                                  m_strProjectOpenFilter);
        if (!path.isEmpty() && optionFolder.isEmpty())
            storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
        usageRecord("m_iProjectsLoaded", "0104_LoadProject");
    }
    if (path.isEmpty())
        return;
    m_strProjectPath = QDir::fromNativeSeparators(path);
    readProjectFile();
}

void HDRMainWindow::openProjectFile(const QString &path) { openProjectFromAction(path); }

void HDRMainWindow::exampleProject()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(1);
        return;
    }
    int number = 1;
    if (sender() == exampleProject2Act)
        number = 2;
    else if (sender() == exampleProject3Act)
        number = 3;
    openExampleProject(number);
}

void HDRMainWindow::openExampleProject(int number)
{
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/examples/")
                         + QLatin1String(MP_UI_GetVideoEdition() ? "cinavo/" : "verdane/") + QString::number(number)
                         + projectExtension();
    if (m_pExposureSeries && !resetProject())
        return;
    m_bExampleProject = true;
    m_strProjectPath = path;
    readProjectFile();
}

void HDRMainWindow::saveProject() { saveProjectChecked(); }

bool HDRMainWindow::saveProjectChecked()
{
    if (m_strProjectPath.isEmpty())
        return saveProjectAsChecked();
    if (m_bExampleProject) {
        HDRMessageBox box(this, QMessageBox::Information, tr("Projekt überschreiben nicht nöglich"),
                          tr("Beispielprojekte können nicht überschrieben werden."), QString(), tr("Ok"));
        box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
        GUI::RunModal(box);
        return false;
    }
    if (!writeProjectFile())
        return false;
    addHistoryEntry(true);
    return true;
}

void HDRMainWindow::saveProjectAs() { saveProjectAsChecked(); }

bool HDRMainWindow::saveProjectAsChecked()
{
    const QString optionFolder = g_pOptionsWindow ? g_pOptionsWindow->projectFolderPath() : QString();
    const QString folder = projectDialogFolder(optionFolder);
    QString name;
    if (m_bVideoLoaded && !m_strVideoFilePath.isEmpty())
        name = QFileInfo(m_strVideoFilePath).completeBaseName();
    else if (m_pExposureSeries)
        name = m_pExposureSeries->GetDefaultSaveName(30);
    if (name.isEmpty())
        name = tr("MyProject");
    QString filter = m_strProjectSaveFilter;
    const QString chosen = runProjectSaveDialog(tr("Projekt speichern"), folder + QLatin1Char('/') + name, &filter);
    if (chosen.isEmpty())
        return false;
    if (optionFolder.isEmpty())
        storeLastDialogPath(chosen, QStringLiteral("lastDialogPath"), true);
    const QString previous = m_strProjectPath;
    m_strProjectPath = QDir::fromNativeSeparators(chosen);
    if (!m_strProjectPath.endsWith(projectExtension()))
        m_strProjectPath += projectExtension();
    usageRecord("m_iProjectsSaved", "0105_SaveProject");
    if (!writeProjectFile()) {
        // The work stays bound to the file it had.
        m_strProjectPath = previous;
        updateWindowTitle();
        return false;
    }
    addHistoryEntry(true);
    return true;
}

void HDRMainWindow::saveProjectUndo()
{
    if (!m_strProjectPath.isEmpty())
        writeProjectFile();
    else
        saveProjectAs();
}

int HDRMainWindow::askSaveProject()
{
    if (m_bExampleProject)
        return 0;
    const GUI::IQueryOptions *options = GUI::QueryOptions();
    // A switched-off question counts as no: nothing is saved and nothing asked.
    if (options && !options->AlwaysShowSecurityQueries())
        return 0;
    HDRMessageBox box(this, QMessageBox::Question, tr("Warnung"), tr("Projekt nicht gespeichert. Speichern?"),
                      tr("Ja"), tr("Nein"));
    QPushButton *cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
    setCancelButtonStyle(cancel);
    box.setYesButtonDefault();
    GUI::RunModal(box);
    if (box.clickedButton() == cancel)
        return -1;
    if (box.isYesClicked())
        return saveProjectChecked() ? 1 : -1;
    return 0;
}

bool HDRMainWindow::saveRecoveryProject(const QString &path)
{
    if (!saveProjectAsAct || !saveProjectAsAct->isEnabled())
        return false;
    const QString previous = m_strProjectPath;
    m_strProjectPath = path;
    const bool saved = writeProjectFile();
    m_strProjectPath = previous;
    return saved;
}

bool HDRMainWindow::SaveRecoveryProject(const QString &path) { return saveRecoveryProject(path); }

// ---- reset -------------------------------------------------------------------------------------------

bool HDRMainWindow::resetProjectWithCompareLocked(bool refresh)
{
    auto *compare = qobject_cast<CCompareDockWidget *>(m_pCompareDock);
    if (compare)
        compare->SetUpdateLocked(true, false);
    const bool reset = resetProject();
    if (compare)
        compare->SetUpdateLocked(false, refresh);
    return reset;
}

bool HDRMainWindow::resetProject()
{
    const bool verbose = MP_UI_GetVerbose() != 0;
    const QString dashes(50, QLatin1Char('-'));
    if (verbose)
        std::printf("%s\n----------------- newProject() -------------------\n%s\n", qPrintable(dashes),
                    qPrintable(dashes));
    double stamp = MP_getTimeStamp();

    // The unsaved-changes question comes before anything changes: "Ja"
    // saves the work as it is (with its clip, its crop, its open tools) and
    // "Abbrechen" leaves the window exactly as it was.
    if (m_pExposureSeries && MP_UI_GetAskSaveProject() != 0 && saveProjectAct->isEnabled()
        && askSaveProject() == -1) {
        if (verbose)
            std::printf("%s\n", qPrintable(dashes));
        return false;
    }

    // Side windows go; the full-screen mode ends. A shown variant browser
    // tells its caller that the reset closed it.
    if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(m_pAlgorithmBrowser); browser && browser->isVisible())
        browser->rejectForReset();
    // A running benchmark ends through its exit handler, so it reports its cancellation.
    if (auto *benchmark = qobject_cast<HDRBenchmarkWindow *>(m_pBenchmarkWindow); benchmark && benchmark->isVisible())
        benchmark->exitClicked();
    for (QWidget *window : {m_pAboutWindow, m_pShortcutWindow, m_pRawformatWindow, m_pTMStyleWindow,
                            m_pGrainDefaultWindow, m_pGradientWindow, m_pHistoryView, m_pBenchmarkWindow,
                            m_pOptionsWindow, m_pAlgorithmBrowser, m_pRawModule, m_pSequencePlayer,
                            m_pSelectivePainter, m_pCropWindow, m_pStencilPainter, m_pGeometryPainter})
        if (window && window->isVisible())
            window->close();
    // The crop window goes with its scale-and-save dialog; its record is
    // cleared below, once the picture it was set for is gone.
    if (auto *crop = qobject_cast<CCropWindow *>(m_pCropWindow))
        crop->CloseAll();
    if (showFullscreenAct && showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    resetStep(verbose, stamp, "CloseControlled()");

    // Without a picture there is nothing more to reset.
    if (!m_pExposureSeries) {
        resetCropWindow(false);
        if (verbose)
            std::printf("%s\n", qPrintable(dashes));
        return true;
    }

    // The video and the painting modes end; the de-ghosting follows the RAW development again.
    m_bVideoLoaded = false;
    m_strVideoFilePath.clear();
    MP_UI_SetFrameIndex(0);
    if (m_pVideoEdition)
        m_pVideoEdition->ProjectReset();
    MP_UI_SetExposureEditMode(0);
    resetStep(verbose, stamp, "endPaintMode()");
    auto *operatorDock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock);
    if (operatorDock)
        operatorDock->SetDeGhostValuesFromRAWDevelopment();
    resetStep(verbose, stamp, "SetDeGhostValuesFromRAWDevelopment()");

    // The tiles' pictures stop before the image they show goes away.
    if (postProcessingAct && postProcessingAct->isChecked() && g_pPresetsDock)
        g_pPresetsDock->StopPreviewCalculation();
    const CPresetsPreviewLock presetsPaused;
    m_bExampleProject = false;
    m_strPluginType.clear();
    m_strImportPath.clear();
    m_strExportPath.clear();
    m_strExportImage.clear();
    m_strSourcePath.clear();
    setImportApplication(QStringLiteral("none"), QString());
    resetStep(verbose, stamp, "Reset Areas");

    // The picture goes: the next one is fitted to the view, searches and selections end.
    m_bFitPreviewOnce = true;
    resetStep(verbose, stamp, "FreeAllTextures()");
    if (g_pPresetsDock)
        g_pPresetsDock->ResetSearchFilter();
    ClearAllSelectedExposureDockStates();
    resetStep(verbose, stamp, "ClearAllSelectedExposureDockStates()");
    setExposureSeries(nullptr);
    resetStep(verbose, stamp, "SAFE_DELETE(m_pExposureSeries)");
    // The crop starts afresh once the old picture is gone, so that nothing
    // of its shape is taken over by the next one.
    resetCropWindow(false);

    // The engine's buffers and settings, the presets and the docks go back to their start.
    editExposureLatitude();
    resetStep(verbose, stamp, "editExposureLatitude()");
    hideAllSubWindows();
    resetStep(verbose, stamp, "hideAllSubWindows()");
    MP_ClearBuffer();
    resetStep(verbose, stamp, "MP_ClearBuffer()");
    MP_free_TMcalcColmap();
    resetStep(verbose, stamp, "MP_free_TMcalcColmap()");
    getApplicationSettings()->init();
    // The preview's mode buttons show the start settings the next picture
    // works with, not the modes chosen for the last one.
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
        preview->resetButtons();
    resetStep(verbose, stamp, "g_Options.init()");
    // Chains changed in the last project go back to their preset files, and
    // no tile keeps a picture of the image that is gone.
    if (g_pPresetsDock)
        g_pPresetsDock->ResetAllPresets();
    resetStep(verbose, stamp, "ResetAllPresets()");
    if (g_pPresetsDock)
        g_pPresetsDock->ClearAllPreviews();
    resetStep(verbose, stamp, "ClearAllPreviews()");
    // The post-processing dock shows every category, an empty magnifier at
    // its start values and the selective painter switched on.
    if (auto *ppDock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget)) {
        ppDock->ActivateAllFilterCategories();
        ppDock->ResetRadarState();
        ppDock->ResetRadarImage();
        ppDock->ActivateSelectivePainter();
    }
    resetStep(verbose, stamp, "ResetRadar, POI, SelectivePainter");

    // What of the docks and side windows exists goes back to its start.
    if (operatorDock)
        operatorDock->ResetPreset();
    resetStep(verbose, stamp, "m_pHDROperatorDock->ResetPreset()");
    // The next project (or none) must not find the last project's LUT.
    if (auto *ppDock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget))
        ppDock->ResetLUT();
    if (auto *exposures = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock))
        exposures->ResetPresetToIndex(1);
    if (auto *exif = qobject_cast<HDRExifDockwidget *>(m_pExifDock))
        exif->resetGroups();
    if (m_pRestorePointTimeline)
        m_pRestorePointTimeline->clearEntries();
    if (auto *panorama = qobject_cast<HDRPanoramaView *>(m_pPanoramaView))
        panorama->resetClicked();
    if (auto *compare = qobject_cast<CCompareDockWidget *>(m_pCompareDock))
        compare->Reset();
    // Nothing painted, stencilled or adjusted for the last picture may reach
    // the next one (the chain applies the painters' state to every image).
    if (auto *stencils = qobject_cast<CStencilPainter *>(m_pStencilPainter))
        stencils->Reset();
    if (auto *player = qobject_cast<CSequencePlayer *>(m_pSequencePlayer))
        player->Reset();
    if (auto *painter = qobject_cast<CSelectivePainter *>(m_pSelectivePainter))
        painter->Clear();
    else
        SelectivePainterLink::clear();
    if (auto *raw = qobject_cast<CRawModule *>(m_pRawModule))
        raw->Clear();
    resetStep(verbose, stamp, "Reset SubWindows");

    // No project: commands that need one are off.
    saveProjectAct->setEnabled(false);
    saveProjectAsAct->setEnabled(false);
    m_strProjectPath.clear();
    setUndoLevel(-1);
    m_iChangeCounter = 0;
    setUndoAct->setEnabled(false);
    getUndoAct->setEnabled(false);
    timelineWindowAct->setEnabled(false);
    syncTimelineWindowAct();
    rebuildToolBar(false);
    updateDockWidgets(eNONE);
    resetStep(verbose, stamp, "updateDockWidgets(eNONE)");

    // The start page shows again.
    if (auto *info = qobject_cast<HDRInfoDockWidget *>(m_pInfoDockWidget))
        info->setAutoSize(false);
    setDockVisible(m_pInfoDockWidget, false);
    setInfoDockText(m_pInfoDockWidget, m_strStartPageHtml);
    showInfoAct->setEnabled(false);
    setInfoDockText(m_pInfoDockWidgetStart, m_strStartPageHtml);
    setDockVisible(m_pInfoDockWidgetStart, true);
    updateResultActionStates();
    updateWindowTitle();
    if (verbose)
        std::printf("%s\n", qPrintable(dashes));
    return true;
}

bool HDRMainWindow::replaceCurrentWork()
{
    if (!m_pExposureSeries)
        return true;
    return newProject();
}

// ---- writer and reader -------------------------------------------------------------------------

void HDRMainWindow::reportProjectFileError(const QString &path)
{
    m_strLastProjectError = tr("Dateifehler:") + QStringLiteral(" ") + path + QStringLiteral(" ")
                            + tr("konnte nicht erstellt werden");
    projectSay(QStringLiteral("HDRMainWindow::writeProjectFile() -> ") + m_strLastProjectError);
    ProgressSendMessage(9, m_strLastProjectError, 2, -1.0f);
}

bool HDRMainWindow::writeProjectFile()
{
    m_strLastProjectError.clear();
    m_iProjectSaveMode = MP_PROJECT_IMAGE_SAVE_MODE;
    SetProjectImageSaveMode(m_iProjectSaveMode);
    HDRProgressThread progress(1, 0);
    ProgressAddStep(9, 0);
    ProgressSetTitle(progressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Projekt speichern")));
    ProgressSetValue(9, 0.001f);

    const QString dataFolder = projectDataFolder();
    // A save that stopped half-way must not leave its traces for ever, nor
    // be mistaken for the project's data.
    ProjectFolders::CleanUpInterruptedSave(m_strProjectPath, dataFolder);
    ProjectFolders::CAtomicProjectWriter writer(m_strProjectPath, dataFolder);
    if (!writer.Begin()) {
        reportProjectFileError(m_strProjectPath);
        return false;
    }
    const int failuresBefore = projectSaveFailureCount();
    QString why;
    if (!Platform::replaceSettingsFile(writer.StagingFile(), [&](QSettings &settings) {
        settings.clear();
        settings.setValue(QStringLiteral("Version"), 200);
        settings.setValue(QStringLiteral("PostProcessing"), !isHDRStageShown());
        settings.setValue(QStringLiteral("SaveMode"), m_iProjectSaveMode);
        settings.setValue(QStringLiteral("IsActualProjectUndo"), m_bIsActualProjectUndo);
        settings.setValue(QStringLiteral("VideoIsLoaded"), m_bVideoLoaded);
        settings.setValue(QStringLiteral("VideoFilePath"), m_strVideoFilePath);
        try {
            broadcastSaveProject(&settings, writer.StagingFolder());
        } catch (const std::exception &e) {
            writer.Fail(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            writer.Fail(QStringLiteral("participant failed"));
        }
        }, &why))
        writer.Fail(QStringLiteral("project file cannot be written: ") + why);
    if (projectSaveFailureCount() != failuresBefore)
        writer.Fail(lastProjectSaveFailure());

    // Restore points travel with the project when the option says so.
    const bool withLevels = MP_UI_GetSaveUndoWithProject() != 0;
    if (withLevels && !writer.Failed()) {
        for (int i = 0; i <= m_iUndoLevel; ++i) {
            const QString source = RestorePoints::LevelFolder(m_strUserDataFolder, i);
            const QString destination = writer.StagingFolder() + QString::asprintf("/temp%d", i);
            projectSay(QStringLiteral("copyDir: ") + source + QStringLiteral(" -> ") + destination);
            if (!copyDir(source, destination, true)) {
                writer.Fail(QStringLiteral("restore point %1 cannot be copied").arg(i));
                break;
            }
            ProgressSetValue(9, 0.75f + 0.25f * float(i + 1) / float(m_iUndoLevel + 1));
        }
        if (!Platform::writeSettingsFile(writer.StagingFolder() + QStringLiteral("/timeline.ini"),
                                         [this](QSettings &timeline) {
                                             timeline.setValue(QStringLiteral("undolevel"), m_iUndoLevel);
                                         },
                                         &why))
            writer.Fail(QStringLiteral("timeline.ini cannot be written: ") + why);
    }
    // Sub-folders that no participant wrote this time stay with the project,
    // except restore points above the current level when levels are stored.
    const int level = m_iUndoLevel;
    writer.CarryOverSubfolders([withLevels, level](const QString &name) {
        const int n = ProjectFolders::RestorePointNumber(name);
        return !(withLevels && n >= 0 && n > level);
    });
    if (!writer.Commit()) {
        projectSay(QStringLiteral("HDRMainWindow::writeProjectFile() -> ") + writer.FailureReason());
        reportProjectFileError(m_strProjectPath);
        return false;
    }
    ProgressSetValue(9, 1.0f);
    saveProjectAct->setEnabled(false);
    updateWindowTitle();
    return true;
}

void HDRMainWindow::showProjectWarning(const QString &text)
{
    HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
    box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
    GUI::RunModal(box);
}

bool HDRMainWindow::readProjectFile()
{
    const QString dataFolder = projectDataFolder();
    // A save that stopped between its renames may have set the data aside.
    ProjectFolders::CleanUpInterruptedSave(m_strProjectPath, dataFolder);
    if (!QFileInfo(m_strProjectPath).isFile() || !QFileInfo(dataFolder).isDir()) {
        showProjectWarning(tr("Projektdateien unvollständig."));
        m_strProjectPath.clear();
        m_bExampleProject = false;
        updateWindowTitle();
        return false;
    }
    QSettings settings(m_strProjectPath, QSettings::IniFormat);
    // What this reader cannot take is refused before anything changes.
    bool ok = true;
    int version = 0;
    if (settings.contains(QStringLiteral("Version")))
        version = settings.value(QStringLiteral("Version")).toInt(&ok);
    int mode = MP_PROJECT_IMAGE_LEGACY_MODE;
    bool modeOk = true;
    if (settings.contains(QStringLiteral("SaveMode")))
        mode = settings.value(QStringLiteral("SaveMode")).toInt(&modeOk);
    std::printf("Loading with Mode: %d\n", mode);
    if (settings.status() != QSettings::NoError || !ok || version < 0 || version > 200 || !modeOk
        || !MP_isKnownProjectImageMode(mode)) {
        showProjectWarning(tr("Projektdateien sind nicht kompatibel."));
        m_strProjectPath.clear();
        m_bExampleProject = false;
        updateWindowTitle();
        return false;
    }
    m_iProjectSaveMode = mode;
    SetProjectImageSaveMode(mode);
    m_bVideoLoaded = settings.value(QStringLiteral("VideoIsLoaded"), false).toBool();
    m_strVideoFilePath = settings.value(QStringLiteral("VideoFilePath"), QString()).toString();
    const bool postProcessingStage = settings.value(QStringLiteral("PostProcessing"), false).toBool();

    const QString projectPath = m_strProjectPath;
    const bool example = m_bExampleProject;
    forgetIncompleteLoads();
    auto *series = new CExposureSeries;
    setExposureSeries(series);
    QString failure;
    {
        HDRProgressThread progress(1, 0);
        ProgressAddStep(10, 0);
        ProgressSetTitle(progressTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Projekt laden")));
        ProgressSetValue(10, 0.001f);
        try {
            broadcastLoadProject(&settings, dataFolder);
        } catch (const std::exception &e) {
            failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            failure = QStringLiteral("unknown error");
        }
        if (!failure.isEmpty())
            ProgressSendMessage(10, tr("Projektdateien sind nicht kompatibel.") + QStringLiteral(" ") + failure, 2, 1.0f);
    }
    // The saving mode the next write uses is always the exact one.
    SetProjectImageSaveMode(MP_PROJECT_IMAGE_SAVE_MODE);
    if (!failure.isEmpty() || m_pExposureSeries != series || series->Count() == 0) {
        projectSay(QStringLiteral("HDRMainWindow::readProjectFile() -> ") + (failure.isEmpty() ? QStringLiteral("no exposure") : failure));
        // Nothing half-loaded stays: the window goes back to its start state.
        if (saveProjectAct)
            saveProjectAct->setEnabled(false);
        newProject();
        m_strProjectPath.clear();
        m_bExampleProject = false;
        updateWindowTitle();
        return failure.isEmpty();
    }
    m_strProjectPath = projectPath;
    m_bExampleProject = example;
    if (auto *operatorDock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock))
        operatorDock->copyOperatorToSeries(*series);
    {
        HDRProgressThread busy(1, getProgressDelay());
        series->IsRecalcNeeded(true);
        series->CalcHDR(false, true);
    }
    setupAfterLoad(true, postProcessingStage);
    if (m_pVideoEdition)
        m_pVideoEdition->ProjectLoaded(m_bVideoLoaded);
    saveProjectAct->setEnabled(false);
    // The levels of a linked data folder live somewhere else: none is taken
    // into the user folder (each level that is a link is left out when copied).
    if (QFileInfo::exists(dataFolder + QStringLiteral("/timeline.ini")) && !QFileInfo(dataFolder).isSymLink())
        restoreLevelsFromProject(dataFolder);
    updateWindowTitle();
    return true;
}
