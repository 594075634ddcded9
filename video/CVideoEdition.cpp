/*
 * Opens a video clip by showing its first frame as the window's master exposure, and exports it by
 * running its frames through the same HDR and post-processing steps. loadVideo() has the movie
 * handling extract one frame image and gives that to the window's picture loading. saveVideo()
 * settles the destination and ProcessVideo() runs the job; the frame method registered with the
 * movie handling then overwrites the master's pixels, recalculates and converts the displayed
 * result into the output frame. Loading and saving share the dock's source and destination
 * descriptions and the window's exposure series, so CreateDock() has to come first.
 */
#include "video/CVideoEdition.h"
#include "platform/PlatformFiles.h"
#include "video/mainwindow/CVideoShortcuts.h"
#include "video/mainwindow/CVideoMenus.h"
#include "video/mainwindow/CVideoWindowVariant.h"

#include "video/CTimelineLabel.h"
#include "video/VideoHelpers.h"
#include "video/VideoInternal.h"

#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIQueries.h"
#include "mainwindow/HDRMainWindow.h"
#include "gui/HDRDialogBases.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/options/HDROptionsWindow.h"
#include "app/HDRProgressThread.h"
#include "helper/HelperFunctions.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/videoframes/MP_video.h"
#include "engine/display/MP_view.h"
#include "engine/top/OpenCLManager.h"
#include "postprocessing/PostProcessedPreview.h"
#include "app/ProgressService.h"
#include "engine/colour/MP_exposesynth.h"
#include "model/export/CMessageInterpreter.h"

#include <cstdio>
#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QFileDialog>
#include <QMenu>
#include <QSettings>

#include <cstring>
#include <memory>

using namespace VideoInternal;

namespace {

// The sixteen video extensions with their action ids; the first match wins.
const std::pair<const char *, const char *> kVideoFormats[] = {
    {".mpg", "1210_VideoFormatMPG"},   {".mpeg", "1211_VideoFormatMPEG"}, {".mp4", "1212_VideoFormatMP4"},
    {".mp2", "1213_VideoFormatMP2"},   {".mpe", "1214_VideoFormatMPE"},   {".wmv", "1215_VideoFormatWMV"},
    {".asf", "1216_VideoFormatASF"},   {".webm", "1217_VideoFormatWEBM"}, {".vp8", "1218_VideoFormatVP8"},
    {".vp9", "1219_VideoFormatVP9"},   {".avi", "1220_VideoFormatAVI"},   {".flv", "1221_VideoFormatFLV"},
    {".divx", "1222_VideoFormatDIVX"}, {".mov", "1223_VideoFormatMOV"},   {".mkv", "1224_VideoFormatMKV"},
    {".mxf", "1225_VideoFormatMXF"},
};

// Storing and fetching the filter both take the path from here, so they cannot drift apart.
QString settingsFile()
{
    return Helper::UserFolder() + QStringLiteral("/lastvideofilefilter.ini");
}

// Gives null for a null window as well as for an options window that is missing or of another
// type. Callers read null as "no folder set in the options" and fall back to other folders.
HDROptionsWindow *optionsOf(HDRMainWindow *window)
{
    return window ? qobject_cast<HDROptionsWindow *>(window->m_pOptionsWindow) : nullptr;
}

} // namespace

void CVideoEdition::Install()
{
    // The object is created without a Qt parent, so no parent deletes it; whoever receives the
    // pointer has to.
    SetVideoEditionFactory([](HDRMainWindow *window) -> IVideoEdition * { return new CVideoEdition(window); });
}

CVideoEdition::CVideoEdition(HDRMainWindow *window)
    : QObject(nullptr)
    , m_pWindow(window)
{
    // Built first in the window's construction: the movie handling. The dock
    // and the two commands come with CreateDock().
    m_pMovieHandling = new CMovieHandling(this);
    // From here on the movie handling can pass frames to ProcessVideoFrame() of this object.
    m_pMovieHandling->SetFrameProcessor(this);

    // Groups are separated by ";;", as Qt's file dialog expects. The extensions repeat those of
    // kVideoFormats, so a new format has to be entered in both places.
    m_strVideoFileFilter = HDRMainWindow::tr("Alle Dateien") + QStringLiteral(" (*.*)")
                           + QStringLiteral(";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe)") + QStringLiteral(";;WMV (*.wmv)")
                           + QStringLiteral(";;ASF (*.asf)") + QStringLiteral(";;WebM (*.webm *.vp8 *.vp9)")
                           + QStringLiteral(";;AVI (*.avi)") + QStringLiteral(";;FLV (*.flv)")
                           + QStringLiteral(";;DivX (*.divx)") + QStringLiteral(";;Quicktime (*.mov)")
                           + QStringLiteral(";;Matroska (*.mkv)") + QStringLiteral(";;MXF (*.mxf)");
}

void CVideoEdition::CreateDock()
{
    // A second call must not create another dock or connect the commands twice.
    if (m_pDock)
        return;
    m_pDock = new CVideoDockWidget(HDRMainWindow::tr("Videoeinstellungen"), m_pWindow, m_pMovieHandling, this);
    m_pDock->setObjectName(QStringLiteral("video_window"));
    // saveVideo() is overloaded; qOverload<> picks the version without arguments, which asks for a
    // destination.
    connect(m_pDock, &CVideoDockWidget::SigSave, this, qOverload<>(&CVideoEdition::saveVideo));
    m_pDock->setFloating(false);
    m_pWindow->addDockWidget(Qt::BottomDockWidgetArea, m_pDock);
    m_pDock->hide();

    // The open and export commands, now that the window's icon theme, menus
    // and tool bar exist. Texts in the window's context, next to the other
    // commands' texts.
    m_pLoadVideoAct = new QAction(QIcon::fromTheme(QStringLiteral("loadVideo"), QIcon()),
                                  HDRMainWindow::tr("Video einladen..."), m_pWindow);
    m_pLoadVideoAct->setObjectName(QStringLiteral("loadVideoAct"));
    m_pSaveVideoAct = new QAction(QIcon::fromTheme(QStringLiteral("saveVideo"), QIcon()),
                                  HDRMainWindow::tr("Video speichern..."), m_pWindow);
    m_pSaveVideoAct->setObjectName(QStringLiteral("saveResultVideoAct"));
    m_pSaveVideoAct->setEnabled(false);
    connect(m_pLoadVideoAct, &QAction::triggered, this, qOverload<>(&CVideoEdition::loadVideo));
    connect(m_pSaveVideoAct, &QAction::triggered, this, qOverload<>(&CVideoEdition::saveVideo));
    VideoMenus::Arrange(*m_pWindow, m_pLoadVideoAct, m_pSaveVideoAct);
    // The window filled its tool bar before the commands existed.
    FillToolBar(false);
    ResultActionsUpdated();
}

CVideoEdition::~CVideoEdition()
{
    // The slots are raw memory from std::malloc, which the vector would not release by itself.
    // Freeing a null slot does nothing.
    for (unsigned short *&slot : m_Ring) {
        std::free(slot);
        slot = nullptr;
    }
    // Deleting the dock also takes it off its Qt parent's list of children, so the window does not
    // delete it a second time.
    delete m_pDock;
    m_pDock = nullptr;
}

QWidget *CVideoEdition::LockedWidget()
{
    return m_pWindow;
}

// ---- project --------------------------------------------------------------------------------

void CVideoEdition::ProjectReset()
{
    if (m_pDock)
        m_pDock->hide();
    // 1.0 stands for square pixels, so the aspect of an earlier clip does not distort the next
    // picture.
    showPixelAspect(1.0);
    ResultActionsUpdated();
}

void CVideoEdition::showPixelAspect(double aspect)
{
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview))
        preview->setPixelAspect(aspect);
}

void CVideoEdition::ProjectLoaded(bool videoLoaded)
{
    // The aspect is read from the clip itself, and only if the project has one with a path. In the
    // other cases the view is set to 1.0 explicitly, because it would otherwise keep its last
    // value.
    showPixelAspect(videoLoaded && !m_pWindow->videoFilePath().isEmpty()
                        ? m_pMovieHandling->GetPixelAspect(m_pWindow->videoFilePath())
                        : 1.0);
    ResultActionsUpdated();
    if (videoLoaded && m_pDock) {
        m_pDock->show();
        m_pDock->raise();
    }
}

bool CVideoEdition::IsVideoFileName(const QString &path)
{
    // Only the end of the name counts: "Clip.MP4" matches, "clip.mp4.txt" does not. Whether the
    // file exists or can be read is not checked here.
    for (const auto &entry : kVideoFormats)
        if (path.endsWith(QLatin1String(entry.first), Qt::CaseInsensitive))
            return true;
    return false;
}

bool CVideoEdition::HandleDrop(QDropEvent *event)
{
    // The return value tells the caller whether the drop was dealt with. A refusal with a warning
    // counts as dealt with, so it returns true as well.
    if (!event || !event->mimeData() || !event->mimeData()->hasUrls())
        return false;
    // Projects, add-on packages and plug-in files go the shared way; a clip
    // is loaded; anything else is refused with a warning, the folder and
    // image drops still counted.
    const SDropDecision decision = DecideDrop(event->mimeData(), true);
    const QString path = decision.strPath;
    // DecideDrop() reports clips and pictures alike as eLoadImage; the extension separates them.
    // "a.mov" becomes video, "a.jpg" becomes refused, and both flags stay false for the kinds of
    // drop that the shared handling takes.
    const bool video = decision.eAction == EDropAction::eLoadImage && IsVideoFileName(path);
    const bool refused = decision.eAction == EDropAction::eTooMany || decision.eAction == EDropAction::eBrowseFolder
                         || (decision.eAction == EDropAction::eLoadImage && !video);
    // This return comes before the event is accepted, so the caller still gets it untouched.
    if (!video && !refused)
        return false;
    event->acceptProposedAction();
    m_pWindow->activateWindow();
    m_pWindow->raise();
    if (!path.isEmpty())
        logLine(QStringLiteral("Dropped: ") + path);
    if (video) {
        m_pWindow->addStatisticValue("m_iDragDropLoadVideo", 1);
        m_pWindow->logUsageAction(QStringLiteral("0120_DragDropLoadVideo"));
        loadVideo(path, true);
        return true;
    }
    QString text;
    if (decision.eAction == EDropAction::eTooMany) {
        text = HDRMainWindow::tr("Bitte nur eine Video-Datei einladen.");
    } else {
        // Only folder and image drops reach this branch; a drop of too many files shows its own
        // text and adds nothing to the statistics.
        const bool folder = decision.eAction == EDropAction::eBrowseFolder;
        m_pWindow->addStatisticValue(folder ? "m_iDragDropLoadFolder" : "m_iDragDropLoadImage", 1);
        m_pWindow->logUsageAction(folder ? QStringLiteral("0114_DragDropLoadFolder")
                                         : QStringLiteral("0112_DragDropLoadImage"));
        text = HDRMainWindow::tr("Bitte laden Sie nur Videodateien ein.");
    }
    HDRMessageBox box(m_pWindow, QMessageBox::Warning, HDRMainWindow::tr("Warnung"), text, QString(),
                      HDRMainWindow::tr("Ok"));
    box.setStyleSheet(GUI::MessageBoxStyleSheet(MP_UI_GetScreenWidth()));
    GUI::RunModal(box);
    return true;
}

bool CVideoEdition::FillToolBar(bool loaded)
{
    // Before CreateDock() there are no commands to place; false tells the caller that nothing was
    // filled in.
    if (!m_pLoadVideoAct)
        return false;
    VideoWindowVariant::FillToolBar(*m_pWindow, m_pLoadVideoAct, m_pSaveVideoAct, loaded);
    return true;
}

void CVideoEdition::ResultActionsUpdated()
{
    VideoWindowVariant::SetResultActionStates(*m_pWindow, m_pSaveVideoAct);
}

bool CVideoEdition::SetupMenuShortcuts(CShortcutRegistry &registry)
{
    VideoShortcuts::SetupMenuShortcuts(*m_pWindow, registry, m_pLoadVideoAct, m_pSaveVideoAct);
    return true;
}

void CVideoEdition::WindowLayoutReset()
{
    ResetVideoDock();
}

void CVideoEdition::SubWindowsHidden()
{
    if (m_pDock)
        m_pDock->hide();
}

void CVideoEdition::ResetVideoDock()
{
    if (!m_pDock)
        return;
    m_pDock->setFloating(false);
    m_pWindow->addDockWidget(Qt::BottomDockWidgetArea, m_pDock);
}

void CVideoEdition::ShowVideoDock(bool show)
{
    if (!m_pDock)
        return;
    m_pDock->setVisible(show);
    // Raising matters when the dock shares its area with others as tabs: being visible alone would
    // not bring it to the front.
    if (show)
        m_pDock->raise();
}

void CVideoEdition::storeLastVideoFileFilter(const QString &filter)
{
    QString why;
    // A failed write is only printed. The filter is a convenience for the next dialog, so opening
    // the clip carries on.
    if (!Platform::writeSettingsFile(settingsFile(), [&](QSettings &s) { s.setValue(QStringLiteral("FileFilter"), filter); },
                                     &why))
        std::printf("CVideoEdition::storeLastVideoFileFilter() -> %s\n", qPrintable(why));
}

QString CVideoEdition::fetchLastVideoFileFilter()
{
    // With no file yet, or no entry in it, the result is an empty string, and the dialog starts
    // without a preselected filter.
    if (!QFileInfo::exists(settingsFile()))
        return QString();
    QSettings settings(settingsFile(), QSettings::IniFormat);
    return settings.value(QStringLiteral("FileFilter")).toString();
}

// ---- opening and saving ---------------------------------------------------------------------

// The remembered folder while it is usable, else the folder of the clip on
// screen (the picture's is the extracted frame's, a temporary one), else
// that of the picture or project, else home.
QString CVideoEdition::startFolder() const
{
    if (m_pWindow->isVideoLoaded() && !m_pWindow->videoFilePath().isEmpty())
        return HDRMainWindow::dialogStartFolder(m_pWindow->videoFilePath());
    return m_pWindow->dialogStartFolder();
}

// An empty path means that the user is asked. The steps are choosing the file, extracting a frame,
// and only then replacing the current project; a return during the first two leaves the project as
// it was.
void CVideoEdition::loadVideo(const QString &pathIn, bool newProject)
{
    if (m_pWindow->isFilterPluginMode())
        return;
    QString path = pathIn;
    HDROptionsWindow *options = optionsOf(m_pWindow);
    const QString singles = options ? options->singleImagesFolderPath() : QString();
    if (path.isEmpty()) {
        // A single-images folder set in the options takes precedence over the remembered one. In
        // that case the chosen path is not remembered below either, so the fixed folder does not
        // displace the user's last one.
        QString folder = singles.isEmpty() ? startFolder() : singles;
        QString filter = fetchLastVideoFileFilter();
        if (m_fnOpenDialog)
            path = m_fnOpenDialog(folder, &filter);
        else
            path = QFileDialog::getOpenFileName(m_pWindow, tr("Video laden"), folder, m_strVideoFileFilter, &filter);
        // The dialog writes the selected filter back through the pointer. It is stored even if the
        // dialog was cancelled.
        storeLastVideoFileFilter(filter);
        if (!path.isEmpty() && singles.isEmpty())
            HDRMainWindow::storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    }
    if (path.isEmpty())
        return;

    // The clip is probed and its first frame read before anything of the
    // current work is given up: a file that is no readable clip (no movie at
    // all, a movie without its index) is reported like a picture that cannot
    // be opened, and the clip and project on screen stay as they are.
    QString frameFile;
    double pixelAspect = 1.0;
    {
        // The enclosing braces limit the life of this progress object: it is destroyed before
        // newProject() and the picture loading run.
        HDRProgressThread progress(1, 0);
        ProgressAddStep(1, 0);
        ProgressSetTitle(tr("Videodatei öffnen"));
        ProgressSetValue(1, 0.f);
        CMovieHandling::SSrcDesc source;
        source.m_strPath = path;
        const MovieJob job = m_pMovieHandling->OpenJob(source, CMovieHandling::SDstDesc());
        frameFile = m_pMovieHandling->ExtractSrcFrame(job.m_SrcDesc, QStringLiteral("bmp"), 0, 1000, true, QSize(-1, -1));
        if (!frameFile.isEmpty())
            pixelAspect = m_pMovieHandling->GetPixelAspect(path);
        // The frame image outlives the job: it is loaded below, then removed.
        if (!frameFile.isEmpty()) {
            const QString kept = frameFile + QStringLiteral(".frame.bmp");
            // QFile::rename() does not overwrite an existing file, so a leftover from an earlier
            // load has to go first. "x.bmp" becomes "x.bmp.frame.bmp", which still ends in .bmp.
            // If the rename fails, the name is emptied and the clip is reported as not loadable.
            QFile::remove(kept);
            frameFile = QFile::rename(frameFile, kept) ? kept : QString();
        }
        // The job is closed whether or not a frame was extracted, and the aspect has been read and
        // the frame renamed by then.
        m_pMovieHandling->CloseJob();
        if (frameFile.isEmpty())
            ProgressSendText(1,
                             FileNameFromPath(path) + QStringLiteral(": ")
                                 + QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
                             2);
        ProgressSetValue(1, 1.f);
    }
    if (frameFile.isEmpty())
        return;
    // A false result from newProject() means the current project stays, so loading stops here. The
    // extracted frame is no longer needed and must not be left on disk.
    if (newProject && m_pWindow->m_pExposureSeries && !m_pWindow->newProject()) {
        QFile::remove(frameFile);
        return;
    }
    m_pDock->Reset();
    m_pDock->m_SrcDesc.m_strPath = path;
    m_pWindow->setEnabled(false);
    QString slashed = path;
    // The window gets the path with forward slashes, while the dock's source description keeps it
    // as it was given.
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    m_pWindow->setVideoLoaded(true, slashed);
    m_pWindow->addStatisticValue("m_iVideosLoaded", 1);
    m_pWindow->logUsageAction(QStringLiteral("1200_VideoLoaded"));
    for (const auto &[extension, id] : kVideoFormats) {
        if (path.endsWith(QLatin1String(extension), Qt::CaseInsensitive)) {
            m_pWindow->logUsageAction(QString::fromLatin1(id));
            // One clip is logged under one format only, the first entry that matches.
            break;
        }
    }
    if (!frameFile.isEmpty())
        m_pWindow->loadExposureLatitude(QStringList{frameFile}, newProject);
    // The frame was needed only for loading, so it is removed before success is examined and on
    // both outcomes.
    QFile::remove(frameFile);
    // Success is judged by the series: at least one exposure in it means that the frame arrived.
    if (m_pWindow->m_pExposureSeries && m_pWindow->m_pExposureSeries->Count() > 0) {
        m_pDock->m_SrcDesc.m_strPath = path;
        showPixelAspect(pixelAspect);
        ShowVideoDock(m_pWindow->isVideoLoaded());
        // The export is offered from here on, in the menu and the tool bar.
        FillToolBar(true);
        m_pWindow->setEnabled(true);
        if (MP_UI_GetVerbose())
            logLine(QStringLiteral("Video loaded: %1 - Path: %2").arg(m_pWindow->isVideoLoaded() ? 1 : 0).arg(slashed));
    } else {
        // Nothing could be loaded: no clip stays marked as loaded.
        m_pWindow->setVideoLoaded(false, QString());
        m_pDock->Reset();
        m_pWindow->setEnabled(true);
        m_pWindow->newProject();
    }
}

void CVideoEdition::saveVideo(const QString &pathIn)
{
    if (!m_pWindow->isVideoLoaded() || !m_pWindow->m_pExposureSeries || !m_pWindow->m_pExposureSeries->Master()) {
        // The dock's save signal leads here. When no run follows, its save button has to be
        // released on the way out, here and after a cancelled dialog below.
        m_pDock->ReleaseSaveButton();
        return;
    }
    QString path = pathIn;
    HDROptionsWindow *options = optionsOf(m_pWindow);
    if (path.isEmpty()) {
        // The results folder of the options stands in for a first save only.
        QString folder = HDRMainWindow::fetchLastDialogPath(QStringLiteral("lastDialogPath")).isEmpty() && options
                             ? options->resultsFolderPath()
                             : QString();
        if (folder.isEmpty())
            folder = startFolder();
        // The extension depends on the source and destination settings together, hence a job built
        // only for this question. An extension of "mp4" gives the filter "*.mp4".
        const MovieJob job(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
        QString extension = CMovieHandling::DstExtension(job);
        const QString filter = QStringLiteral("*.%1").arg(extension);
        path = Helper::GetSaveFileName(m_pWindow, tr("Video speichern"), Helper::AppendChar(folder, '/') + tr("Mein Video"),
                                       filter, &extension, job.m_SrcDesc.m_strPath);
        // Same rule as in loadVideo(): a single-images folder set in the options keeps the
        // remembered folder unchanged.
        if (!path.isEmpty() && (!options || options->singleImagesFolderPath().isEmpty()))
            HDRMainWindow::storeLastDialogPath(path, QStringLiteral("lastDialogPath"), true);
    }
    if (path.isEmpty()) {
        m_pDock->ReleaseSaveButton();
        return;
    }
    ProcessVideo(path);
}

// ---- the export run ---------------------------------------------------------------------------

void CVideoEdition::updatePostProcessing()
{
    // With no current chain there is nothing to do. The flag is set before the update because
    // callers have changed the picture the chain works on, not the chain's own settings.
    if (CPostProcessing *chain = m_pWindow->m_pCurrentPostProcessing) {
        chain->m_bChanged = true;
        m_pWindow->updateCurrentPostProcessing();
    }
}

void CVideoEdition::rebuildExposurePreviews()
{
    if (CExposureSeries *series = m_pWindow->m_pExposureSeries)
        series->RebuildExposurePreviews();
}

// The settings changed for the run are saved at the top and put back at the bottom. A new return
// placed in between would leave the window disabled and export mode switched on, so it would have
// to undo those changes too.
int CVideoEdition::ProcessVideo(const QString &destination)
{
    logLine(QStringLiteral("MP: HDRMainWindow::ProcessVideo(") + destination + QStringLiteral(")"));
    CExposureSeries *series = m_pWindow->m_pExposureSeries;
    CExposure *master = series ? series->Master() : nullptr;
    // Failure is the starting value, so a return before the job starts does not report the result
    // of an earlier run.
    m_iLastExportResult = CMovieHandling::eFAILED;
    if (!master || !master->m_pImage || master->m_iWidth < 1 || master->m_iHeight < 1)
        return m_iLastExportResult;
    CApplicationSettings *settings = getApplicationSettings();
    // The stack and split controls do not exist in this edition: no stacking.
    m_iStackCount = 1;
    m_iRingIndex = 0;
    // assign() replaces the pointers without freeing what they point to. It relies on the end of
    // the previous run having released the slots and set them to null.
    m_Ring.assign(MP_VIDEO_MAX_STACK, nullptr);

    // Full-size recalculation for the run; the chain runs on every frame,
    // whatever the real-time flag says.
    const bool previewMode = settings->m_bPreviewMode;
    if (previewMode)
        m_pWindow->previewModeToggled(false);
    const bool realTime = settings->m_bRealTimeMode;
    settings->m_bRealTimeMode = true;
    const int frameIndex = MP_UI_GetFrameIndex();
    // ProcessVideoFrame() sets this index for each frame, so the value from before is kept and
    // restored at the end.
    MP_UI_SetFrameIndex(0);
    Helper::ProcessPendingEvents();

    // The master is kept as it is (RGB48) and written back unchanged.
    const int W = master->m_iWidth, H = master->m_iHeight;
    std::vector<unsigned short> backup;
    try {
        // Three 16-bit values per pixel: a 1920 x 1080 master takes 6,220,800 values, or
        // 12,441,600 bytes. The size_t cast comes first so that the product is not calculated in
        // int. If memory runs out, the export still runs, but the recovery afterwards is skipped.
        backup.assign(master->m_pImage, master->m_pImage + (size_t)W * H * 3);
    } catch (...) {
        backup.clear();
    }
    m_pWindow->logUsageAction(QStringLiteral("1201_VideoProcessed"));
    m_iVideoFrameCount = 0;
    m_fLastPreviewRefreshTime = MP_getTimeStamp();
    m_iLastPreviewRefreshFrame = -99999999;
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    const int verbose = MP_UI_GetVerbose();
    MP_UI_SetVerbose(0);
    // ProcessVideoFrame() checks this mode to decide how often the view is refreshed.
    MP_UI_SetVideoExportMode(1);

    m_pDock->m_SrcDesc.m_strPath = m_pWindow->videoFilePath();
    m_pDock->m_DstDesc.SetPath(destination);
    const int m = MP_UI_GetVideoResolutionModulo() > 0 ? MP_UI_GetVideoResolutionModulo() : 1;
    // Both sides are rounded down to a multiple of m. With m = 16, 1918 x 1080 becomes 1904 x
    // 1072. The lower limit of 1 for m avoids a division by zero and leaves the size unchanged.
    m_pDock->m_DstDesc.SetResolution(QSize(W - W % m, H - H % m));
    m_pWindow->setEnabled(false);
    const MovieJob job = m_pMovieHandling->OpenJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
    const float rate = CMovieHandling::RateToFloat(m_pMovieHandling->SrcFrameRate(job.m_SrcDesc.m_strPath, true));
    // A negative rate is replaced by 30 frames per second.
    MP_UI_SetFrameRate(rate >= 0.f ? rate : 30.f);
    m_iLastExportResult = m_pMovieHandling->ProcessJob(job);
    m_pDock->Update();
    m_pMovieHandling->CloseJob();
    m_pWindow->setEnabled(true);
    MP_UI_SetVideoExportMode(0);
    MP_UI_SetProgressBarUpdateDelayTime(250);
    Helper::ProcessPendingEvents();

    // The frame from before the run, and the results made from it.
    series = m_pWindow->m_pExposureSeries;
    master = series ? series->Master() : nullptr;
    if (!backup.empty() && master && master->m_pImage && master->m_iWidth == W && master->m_iHeight == H) {
        logLine(QStringLiteral("MP: Recover Original Frame"));
        std::memcpy(master->m_pImage, backup.data(), backup.size() * sizeof(unsigned short));
        // The pixels have to be back first: synthetic exposures, previews and the HDR result are
        // then made from the recovered master, in this order.
        series->UpdateSyntheticExposures();
        rebuildExposurePreviews();
        series->CalcHDR(true, false);
        if (!m_pWindow->isHDRStageShown())
            updatePostProcessing();
    }
    // Put back only after the recovery, so that its recalculation still runs with the flag
    // switched on.
    settings->m_bRealTimeMode = realTime;
    Helper::ProcessPendingEvents();
    MP_UI_SetVerbose(verbose);
    for (unsigned short *&slot : m_Ring) {
        std::free(slot);
        slot = nullptr;
    }
    // Swapping with an empty temporary returns the memory; clear() would keep the capacity
    // reserved after the run.
    std::vector<unsigned short>().swap(m_Scratch);
    std::vector<unsigned short>().swap(m_OutputScratch);
    MP_UI_SetFrameIndex(frameIndex);
    if (settings->m_bPreviewMode != previewMode)
        m_pWindow->previewModeToggled(previewMode);
    return m_iLastExportResult;
}

void CVideoEdition::ProcessVideoFrame(const Helper::CRGB24Buffer &frame, Helper::CRGB24Buffer &output)
{
    // HandleClearPolicy() is called through a non-const reference. The array version takes the
    // frame as const and only reads it.
    auto &in = const_cast<Helper::CRGB24Buffer &>(frame);
    const QSize fs = frame.GetSize(), os = output.GetSize();
    // A frame or output without pixels is skipped completely: no recalculation takes place and the
    // frame counter does not advance.
    if (frame.GetElementCount() == 0 || output.GetElementCount() == 0 || fs.width() < 1 || fs.height() < 1
        || os.width() < 1 || os.height() < 1)
        return;
    ProcessVideoFrame(in.HandleClearPolicy(), fs.width(), fs.height(), output.HandleClearPolicy(), os.width(),
                      os.height());
}

// Works in three steps: the frame goes into the master, the results are recalculated, and the
// displayed result goes into the output. The master's pixels are overwritten in place, which is
// why ProcessVideo() holds a backup.
void CVideoEdition::ProcessVideoFrame(const unsigned char *frame, int fw, int fh, unsigned char *output, int ow, int oh)
{
    CExposureSeries *series = m_pWindow->m_pExposureSeries;
    CExposure *master = series ? series->Master() : nullptr;
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    // Buffer, width and height must come from the same choice: the preview image in preview mode,
    // the full image otherwise. Mixing them would run past the end of the smaller buffer.
    unsigned short *M = master ? (preview ? master->m_pPreviewImage : master->m_pImage) : nullptr;
    const int W = master ? (preview ? master->m_iPreviewWidth : master->m_iWidth) : 0;
    const int H = master ? (preview ? master->m_iPreviewHeight : master->m_iHeight) : 0;
    MP_UI_SetFrameIndex(m_iVideoFrameCount);
    const CMovieHandling::SDstDesc &dst = m_pDock->m_DstDesc;
    const int a = dst.m_eArtefact;
    if (frame && M && W > 0 && H > 0) {
        // Flips are done during conversion only when no artefact reduction is set. With a level
        // above 0 they are left to ReduceFrameArtefacts(), which flips after its filter; doing
        // both would cancel them out.
        const int fx = a <= 0 && dst.m_bFlipX, fy = a <= 0 && dst.m_bFlipY;
        if (fw == W && fh == H) {
            MP_convertRGB24ToRGB48(fw, fh, M, frame, fx, fy);
        } else {
            try {
                // Resizing to an unchanged size allocates nothing, so frames of equal size reuse
                // the memory.
                m_Scratch.resize((size_t)fw * fh * 3);
                MP_convertRGB24ToRGB48(fw, fh, m_Scratch.data(), frame, fx, fy);
                MP_MT_ScaleRGB48((float)W, (float)H, (float)W, (float)fw, (float)fh, 0.f, 0.f, (float)fw, (float)fh,
                                 m_Scratch.data(), M);
            } catch (...) {
                // no memory: the master keeps its previous content
            }
        }
        if (a > 0)
            ReduceFrameArtefacts(M, W, H, dst.m_bFlipX, dst.m_bFlipY, a);
        if (m_iStackCount > 1) {
            unsigned short *&slot = m_Ring[m_iRingIndex];
            if (!slot)
                slot = static_cast<unsigned short *>(std::malloc((size_t)W * H * 3 * sizeof(unsigned short)));
            if (slot)
                MP_MT_CopyRGB48(M, slot, W, H);
            MP_calcVideoFrameStack(m_Ring.data(), M, W, H, m_iRingIndex, m_iStackCount, 1);
            m_iRingIndex = (m_iRingIndex + 1) % m_iStackCount;
        }
        // The exposure goes onto the finished frame, and the synthetic exposures follow because
        // they are derived from the master.
        ApplyFrameExposure(W, H, M);
        if (series)
            series->UpdateSyntheticExposures();
    }
    const bool hdrStage = m_pWindow->isHDRStageShown();
    if (MP_UI_GetVideoExportMode() == 1) {
        // The recalculation runs for each frame, but the view is refreshed only while the HDR
        // stage is shown, on every 1000th frame or once 3 seconds have passed. Frame 0 refreshes
        // too, since 0 % 1000 is 0. At 50 ms per frame the time limit is reached after about 60
        // frames.
        const bool refresh = hdrStage && (m_iVideoFrameCount % 1000 == 0 || MP_getElapsedMs(m_fLastPreviewRefreshTime) >= 3000.0);
        m_pWindow->forceRecalcHDR(refresh, true);
        if (refresh) {
            m_iLastPreviewRefreshFrame = m_iVideoFrameCount;
            m_fLastPreviewRefreshTime = MP_getTimeStamp();
        }
    } else {
        m_pWindow->forceRecalcHDR(hdrStage, true);
    }
    // Outside the HDR stage the chain has to run on the new HDR result before the displayed image
    // is read below.
    if (!hdrStage)
        updatePostProcessing();
    if (output) {
        int sw = 0, sh = 0;
        const unsigned short *S = m_pWindow->getDisplayedResultImage(&sw, &sh);
        const int m = MP_UI_GetVideoResolutionModulo() > 0 ? MP_UI_GetVideoResolutionModulo() : 1;
        if (S && sw > 0 && sh > 0) {
            if (ow == sw && oh == sh) {
                MP_convertRGB48ToRGB24(ow, oh, ow, oh, S, output);
            } else if (sw - m + 1 <= ow && ow <= sw && sh - m + 1 <= oh && oh <= sh) {
                // Takes an output that is smaller only through the rounding in ProcessVideo(),
                // without resampling. With m = 16 and sw = 1918 it accepts widths from 1903 to
                // 1918, so 1904 fits.
                MP_convertRGB48ToRGB24(ow, oh, sw, sh, S, output);
            } else {
                try {
                    // Other sizes are scaled in 16 bits first and reduced to 8 bits afterwards.
                    m_OutputScratch.resize((size_t)ow * oh * 3);
                    MP_MT_ScaleRGB48((float)ow, (float)oh, (float)ow, (float)sw, (float)sh, 0.f, 0.f, (float)sw,
                                     (float)sh, S, m_OutputScratch.data());
                    MP_convertRGB48ToRGB24(ow, oh, ow, oh, m_OutputScratch.data(), output);
                } catch (...) {
                    // no memory: the output frame keeps its previous content
                }
            }
        }
    }
    // Counted after use, so the first frame has index 0.
    ++m_iVideoFrameCount;
}

void CVideoEdition::ShowVideoFrame(const QString &imageFile, bool flipX, bool flipY, int artefact)
{
    CExposureSeries *series = m_pWindow->m_pExposureSeries;
    CExposure *master = series ? series->Master() : nullptr;
    if (!master || !master->m_pImage)
        return;
    const int W = master->m_iWidth, H = master->m_iHeight;
    int sw = 0, sh = 0;
    // The image is read straight into the master's buffer, and 0 means success. On any other
    // result the method ends without recalculating.
    if (m_pWindow->loadImageToBuffer(imageFile, W, H, master->m_pImage, &sw, &sh, false) != 0)
        return;
    // Called even for artefact level 0, because the flips of a shown frame are done in there.
    ReduceFrameArtefacts(master->m_pImage, W, H, flipX, flipY, artefact);
    ApplyFrameExposure(W, H, master->m_pImage);
    rebuildExposurePreviews();
    series->UpdateSyntheticExposures();
    m_pWindow->forceRecalcHDR(m_pWindow->isHDRStageShown(), false);
    if (!m_pWindow->isHDRStageShown())
        updatePostProcessing();
}

void CVideoEdition::ReduceFrameArtefacts(unsigned short *image, int width, int height, bool flipX, bool flipY,
                                         int artefact)
{
    if (!image || width < 1 || height < 1)
        return;
    if (artefact > 0) {
        static const float rows[4][3] = {{0.15f, 0.001f, 0.8f}, {0.25f, 0.112f, 0.85f}, {0.35f, 0.223f, 0.9f},
                                         {0.45f, 0.334f, 0.95f}};
        // Levels 1 to 4 select rows 0 to 3; higher ones are held at the last row, so 7 also gives
        // row 3. The check for a level above 0 keeps the index from going negative.
        const int L = std::min(artefact, 4) - 1;
        auto params = std::make_unique<MP_Params>();
        std::memset(params.get(), 0, sizeof(MP_Params));
        params->loopstep = MP_UI_GetLoopstep();
        MP_UI_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
        CExposureSeries *series = m_pWindow->m_pExposureSeries;
        CExposure *master = series ? series->Master() : nullptr;
        // The factor relates the master's full size to the size of the image passed in, which may
        // be the smaller preview. Without a master it is 1.
        params->previewscalingfactor =
            master ? MP_calcScaleFactor(master->m_iWidth, master->m_iHeight, width, height) : 1.f;
        params->kernel_exponent = MP_UI_GetKernelExponent();
        params->p[0][0] = rows[L][0];
        params->p[1][0] = rows[L][1];
        params->p[2][0] = rows[L][2];
        params->p[4][0] = 0.5f;
        const float spline[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
        for (int i = 0; i < 12; ++i)
            params->p[7][i] = spline[i];
        params->p[8][1] = 100.f;
        // Source and destination are the same buffer, so the image is filtered in place.
        executeKernel(getOpenCLManager(), "MP_calcPixelMaskDeNoiseArtifactsLumHD", width, (unsigned)height, image,
                      image, 6, 6, params.get(), -1, 0.f, 0.f, true, true);
    }
    // These run for every level, including 0. With both set the image is turned by 180 degrees,
    // and their order makes no difference.
    if (flipY)
        MP_flipImageVertical(image, width, height);
    if (flipX)
        MP_flipImageHorizontal(image, width, height);
}

void CVideoEdition::ApplyFrameExposure(int width, int height, unsigned short *image)
{
    CExposureSeries *series = m_pWindow->m_pExposureSeries;
    CExposure *master = series ? series->Master() : nullptr;
    if (!image || width < 1 || height < 1 || !master)
        return;
    // 0.5 is the neutral value. A master at 0.5005 lies within the tolerance and leaves the frame
    // untouched, while 0.6 re-exposes it in place from 0.5 to 0.6, so that the exported frames
    // follow the master's exposure setting.
    const float v = master->ExposureValue;
    if (std::fabs(0.5f - v) <= 0.001f)
        return;
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->p[0][0] = 0.5f;
    params->p[1][0] = v;
    MP_calcPixelSyntheticExposePicture(width, height, image, image, 6, 6, params.get());
}
