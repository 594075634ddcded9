// Construction, lifetime, event filter, small services, link settings, start
// page, window title and the style host of the main window.
#include "mainwindow/HDRMainWindow.h"
#include "model/CExposureEnvironment.h"
#include "gui/GUIStyle.h"
#include "mainwindow/IVideoEdition.h"

#include "app/CApplicationSettings.h"
#include "app/CCursors.h"
#include "model/CDataBuffer.h"
#include "model/CExposureSeries.h"
#include "mainwindow/CRememberedSettings.h"
#include "mainwindow/CStyleEngine.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIDiagnosticLine.h"
#include "platform/PlatformFiles.h"
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"
#include "docks/info/HDRExifDockwidget.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "docks/info/HDRHistogramDockWidget.h"
#include "helper/ProjectDataBlockList.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "app/ProgressService.h"
#include "mainwindow/SThreadSafePixmap.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/top/OpenCLManager.h"
#include "model/export/CMessageInterpreter.h"
#include "windows/statistics/HDRStatistic.h"
#include "windows/style/HDRStyleSelectWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QUrl>

HDRMainWindow *g_pMainWindow = nullptr;

namespace {
namespace main_window {

HDRMainWindow::UrlOpener g_urlOpener;
HDRMainWindow::ReceivedMessageProbe g_receivedMessageProbe;

quint32 utcSeconds() { return quint32(QDateTime::currentSecsSinceEpoch()); }

void say(const QString &line) { GUI::WriteDiagnosticLine(line); }

QString programTr(const char *text) { return QCoreApplication::translate("Program", text); }

// The interface background as six lower-case hexadecimal digits.
QString backgroundHex() { return QStringLiteral("%1").arg(MP_UI_GetBackgroundColor() & 0xFFFFFF, 6, 16, QLatin1Char('0')); }

// Every new widget posts itself a polish request. A picture named on the
// command line loads inside the construction, and the load's progress handles
// pending events: without this hold it would polish every hidden widget of the
// window under the style sheet there, work that a start without a picture
// does while the splash screen shows. The requests are held for the load and
// posted again after it, in their order; a widget shown in between (the
// progress window, a message box) is polished by its show as always.
class CPolishRequestHold final : public QObject
{
public:
    CPolishRequestHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~CPolishRequestHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QWidget> &widget : std::as_const(m_held))
            if (widget)
                QCoreApplication::postEvent(widget, new QEvent(QEvent::PolishRequest));
    }
    CPolishRequestHold(const CPolishRequestHold &) = delete;
    CPolishRequestHold &operator=(const CPolishRequestHold &) = delete;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::PolishRequest || !watched->isWidgetType())
            return false;
        m_held.append(static_cast<QWidget *>(watched));
        return true;
    }

private:
    QList<QPointer<QWidget>> m_held;
};

} // namespace main_window
} // namespace

using namespace main_window;

HDRMainWindow::HDRMainWindow(int openCLOutcome, const QString &commandLine, const QString &windowsVersion,
                             QWidget *parent)
    : QMainWindow(parent)
{
    // Start values (members), no dock animation, nesting or tabbing.
    g_pMainWindow = this;
    setObjectName(QStringLiteral("HDRMainWindow"));
    setDockOptions(QMainWindow::DockOptions());
    setMinimumSize(1250, 750);

    // Texts of the machine and the session start.
    m_strWindowsVersion = windowsVersion;
    m_strOpenCLVersion = getOpenCLManager()->getOpenCLVersionText();
    m_uiSessionStart = utcSeconds();
    const double initStamp = MP_getTimeStamp();

    // Folders.
    m_strHomeFolder = QDir::homePath();
    m_strUserDataFolder = CApplicationSettings::UserDataFolder(); // "<home>/Verdane 1/"
    say(QString(61, QLatin1Char('_')));
    say(QStringLiteral("HDRMainWindow::HDRMainWindow() -> OpenCL: %1, arguments: \"%2\", system: %3")
            .arg(openCLOutcome == 0 ? QStringLiteral("available") : QStringLiteral("not available"), commandLine,
                 windowsVersion));
    GUI::SetMainWindowHost(this);
    SetRecoveryProjectWriter(this);
    // Project participants hand their raw data blocks to the parallel transfer.
    SProjectDataBlockList::SetDataBufferFunctions(MT_SaveDataBuffer, MT_LoadDataBuffer);

    // The video edition's movie handling comes first; its dock follows the
    // side windows.
    if (MP_UI_GetVideoEdition() != 0 && GetVideoEditionFactory())
        timed("Create MovieHandling", [this] { m_pVideoEdition = GetVideoEditionFactory()(this); });

    // What the sibling programs, their series and the add-ons offer.
    timed("LoadAllProductSeriesIniInformation", [this] { LoadAllProductSeriesIniInformation(); });
    timed("LoadAllLinkIniInformation", [this] { LoadAllLinkIniInformation(); });
    timed("AddonLoadAllInformation", [this] { AddonLoadAllInformation(); });

    // Cursors and the thread-safe pixmap requests of worker threads.
    GUI::LoadCursors();
    m_pPixmapServer = new CThreadSafePixmapServer(this);
    SetPixmapServer(m_pPixmapServer);

    // Usage counters.
    timed("Create m_pHDRStatistic", [this] { createStatistic(); });

    // Style and icon theme.
    timed("setStyleSheetFromCSS", [this] {
        m_pStyleEngine = new CStyleEngine;
        m_pStyleEngine->loadStyleSettings();
        m_pStyleEngine->Install();
        m_pStyleEngine->setStyleSheetFromCSS(this);
        QIcon::setThemeName(QStringLiteral("silk"));
    });

    // The options window first: menus and toolbars read its settings.
    timed("createOptionsWindow", [this] { createOptionsWindow(); });
    timed("createToolBars", [this] {
        createActions();
        createMenus();
        m_pStyleMenus->updateFontMenuTitle();
        createToolBars();
    });
    setContextMenuPolicy(Qt::NoContextMenu);

    // Stage docks and the two side docks.
    timed("createExposureDock", [this] { createExposureDock(); });
    timed("createHDROperatorDock", [this] { createHDROperatorDock(); });
    timed("createExifDock", [this] { createExifDock(); });
    timed("createHistogramDock", [this] { createHistogramDock(); });
    timed("createPostProcessingDock", [this] { createPostProcessingDock(); });
    timed("createPresetDock", [this] { createPresetDock(); });
    connectPostProcessingDock();

    // Start screen, information docks and the side windows.
    timed("createStartScreen", [this] { createStartScreen(); });
    timed("createInfoDock", [this] { createInfoDock(); });
    timed("createInfoDockStart", [this] { createInfoDockStart(); });
    createSideWindows();
    if (m_pVideoEdition)
        timed("createVideoDock", [this] { m_pVideoEdition->CreateDock(); });

    // Image preview, shortcuts, the radar's tool tip and the file filters.
    timed("createImagePreview", [this] { createImagePreview(); });
    timed("createShortCuts", [this] { createShortCuts(); });
    setRadarToolTip();
    buildFileFilters();

    // Title, layout.
    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    // Only resets the user asks for are counted.
    addStatisticValue("m_iWindowsResetted", -1);
    storeOrRestoreWindowState(false);
    hideAllSubWindows();

    // Picker point size by screen width.
    const int screenWidth = MP_UI_GetScreenWidth();
    const int pickerSize = screenWidth >= 3840 ? 150 : screenWidth >= 2560 ? 100 : 50;
    MP_UI_SetPickerPointSize(pickerSize / 50 + 4);

    // Start page texts; the start-up timing ends here.
    setInfoDockText(m_pInfoDockWidget, m_strStartPageHtml);
    setInfoDockText(m_pInfoDockWidgetStart, m_strStartPageHtml);
    say(QString::number(int(MP_getElapsedMs(initStamp))) + QStringLiteral(" ms - MainWindow Init"));
    m_dStartTime = MP_getTimeStamp();

    // Recovery project and the start-up command line.
    const QString recoverPath = m_strUserDataFolder + QStringLiteral("Recover") + projectExtension();
    const QString recoverData = m_strUserDataFolder + QStringLiteral("Recover") + projectDataExtension();
    int recoverAnswer = -1; // -1: not asked, 0: no, 1: yes
    if (commandLine.isEmpty() && QFile::exists(recoverPath))
        recoverAnswer = askRecoveryProject();
    {
        const CPolishRequestHold polishAfterTheLoad;
        InterpretReceivedMessage(recoverAnswer == 1 ? recoverPath : commandLine, true);
    }
    updateWindowTitle();
    if (recoverAnswer >= 0 && QFile::exists(recoverPath)) {
        QFile::remove(recoverPath);
        QDir(recoverData).removeRecursively();
        if (recoverAnswer == 1) {
            m_strProjectPath.clear();
            updateWindowTitle();
            saveProjectAct->setEnabled(true);
        }
    }

    // Downloads, and the connections that need every window in place.
    startDownloads();
    connectFiles();
    connectExposureAndGeometryCommands();
    qApp->installEventFilter(this);
}

HDRMainWindow::~HDRMainWindow()
{
    qApp->removeEventFilter(this);
    // Docks, side windows and actions die with the base class after this
    // body, and some signal on the way (a dock that is hidden says so): none
    // may reach a window that is already half destroyed. Each child's
    // connections to this window go now, before any child is destroyed.
    for (QObject *child : findChildren<QObject *>())
        child->disconnect(this);
    qApp->disconnect(this);
    // Loads after this window read the defaults, never its last values.
    SetExposureViewOptionsReader({});
    // The video extension owns the video dock and the movie handling, which
    // still reach the window while they go.
    delete m_pVideoEdition;
    m_pVideoEdition = nullptr;
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    delete m_pHDRStatistic;
    m_pHDRStatistic = nullptr;
    if (PixmapServer() == m_pPixmapServer)
        SetPixmapServer(nullptr);
    delete m_pStyleEngine; // uninstalls itself as the kit's resolver
    m_pStyleEngine = nullptr;
    if (RecoveryProjectWriter() == this) {
        SetRecoveryProjectWriter(nullptr);
        SProjectDataBlockList::SetDataBufferFunctions(nullptr, nullptr);
    }
    if (GUI::MainWindowHost() == this)
        GUI::SetMainWindowHost(nullptr);
    if (g_pMainWindow == this)
        g_pMainWindow = nullptr;
}

void HDRMainWindow::timed(const char *label, const std::function<void()> &step)
{
    const double stamp = MP_getTimeStamp();
    step();
    say(QString::number(int(MP_getElapsedMs(stamp))) + QStringLiteral(" ms - ") + QLatin1String(label));
}

// ---- construction steps --------------------------------------------------------------------

void HDRMainWindow::createStatistic()
{
    m_pHDRStatistic = new HDRStatistic(m_strUserDataFolder);
    addStatisticValue("m_iProgramStarted");
    const quint32 now = utcSeconds();
    QString why;
    if (!Platform::writeSettingsFile(m_strUserDataFolder + QStringLiteral("starttime.ini"), [&](QSettings &settings) {
            quint32 last = now;
            if (settings.contains(QStringLiteral("StartTime")))
                last = settings.value(QStringLiteral("StartTime")).toUInt();
            const quint32 difference = last < now ? now - last : 0;
            say(QStringLiteral("Start at Current Time: %1").arg(now));
            say(QStringLiteral("Start at Last Time   : %1").arg(last));
            say(QStringLiteral("Start at Difference  : %1").arg(difference));
            settings.setValue(QStringLiteral("StartTime"), now);
        }, &why))
        say(QStringLiteral("HDRMainWindow::createStatistic() -> ") + why);
}

void HDRMainWindow::LoadAllLinkIniInformation()
{
    m_strCaptionSuffix.clear();
    m_strHomepageUrl.clear();
    const QString path = QDir::currentPath() + QStringLiteral("/settings/link_verdane.ini");
    if (QFile::exists(path)) {
        const QSettings settings(path, QSettings::IniFormat);
        const QString caption = settings.value(QStringLiteral("captiontext")).toString();
        if (!caption.isEmpty())
            m_strCaptionSuffix = QStringLiteral(" - ") + caption;
        // The homepage is a setting as the server is: empty (or anything but
        // a web address) leaves the homepage commands disabled.
        const QUrl homepage(settings.value(QStringLiteral("homepage")).toString().trimmed(), QUrl::StrictMode);
        if (homepage.isValid() && !homepage.host().isEmpty() &&
            (homepage.scheme() == QLatin1String("https") || homepage.scheme() == QLatin1String("http")))
            m_strHomepageUrl = homepage.toString();
    }
}

QString HDRMainWindow::serverAddress() const
{
    // The maker's server is a setting of the shipped link settings file; an
    // empty or missing value means no request at all.
    const QString path = QDir::currentPath() + QStringLiteral("/settings/link_verdane.ini");
    if (!QFile::exists(path))
        return QString();
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("serveraddress")).toString().trimmed();
}

void HDRMainWindow::createStartScreen()
{
    m_strStartText = tr("Verdane Start");
    m_strStartText.replace(QStringLiteral("startup.png"), QStringLiteral("verdanestartup.png"), Qt::CaseInsensitive);
    m_strStartText.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_strHomepageUrl, Qt::CaseInsensitive);
    createWelcomeWindow();
    buildStartPageHtml();
}

void HDRMainWindow::buildStartPageHtml()
{
    m_strStartPageHtml = QStringLiteral("<html><body bgcolor=\"#") + backgroundHex() + QStringLiteral("\">")
                         + QStringLiteral("<center> <p><img src=\"images/")
                         + QLatin1String(MP_UI_GetVideoEdition() ? "cinavo" : "verdane")
                         + QStringLiteral("back") + QStringLiteral(".png\" ></p></center>");
}

void HDRMainWindow::setInfoDockText(QDockWidget *dock, const QString &html)
{
    if (auto *info = qobject_cast<HDRInfoDockWidget *>(dock))
        info->setInfoText(html);
}

void HDRMainWindow::buildFileFilters()
{
    const QString all = tr("Alle Dateien") + QStringLiteral(" (*.*)");
    m_strVideoFilter = all
                       + QStringLiteral(";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe);;WMV (*.wmv);;ASF (*.asf)"
                                        ";;WebM (*.webm *.vp8 *.vp9);;AVI (*.avi);;FLV (*.flv);;DivX (*.divx)"
                                        ";;Quicktime (*.mov);;Matroska (*.mkv);;MXF (*.mxf)");
    m_strImageOpenFilter =
        all
        + QStringLiteral(
            ";;JPEG (*.jpeg *.jpg *.jp2 *.jif);;TIFF (*.tif *.tiff *.tif32);;Jpeg-XR (*.jxr *.hdp *.wdp)"
            ";;BMP (*.bmp);;PNG (*.png);;PSD (*.psd);;PCX (*.pcx);;TARGA (*.tga);;Open EXR (*.exr)"
            ";;Radiance RGBE (*.hdr);;Portable Floatmap (*.pfm);;Digital Negative (*.dng)"
            ";;Canon RAW (*.cr2 *.crw);;Fuji RAW (*.raf);;Hasselblad RAW (*.fff *.3fr);;Leica RAW (*.rwl)"
            ";;Kodak RAW (*.kdc *.dcr);;Mamiya Leaf RAW (*.iiq);;Minolta RAW (*.mrw)"
            ";;Nikon RAW (*.nef *.nrw *.nrf);;Olympus RAW (*.orf);;Panasonic RAW (*.rw2 *.raw *.rwl)"
            ";;Pentax RAW (*.pef);;Sigma RAW (*.x3f);;Samsung RAW (*.srw);;Sony RAW (*.sr2 *.srf *.arw)"
            ";;Photo CD (*.pcd);;Portable Pixmap (*.ppm);;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    m_strSaveFilter = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)"
                                     ";;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)");
    m_strSave32Filter = QStringLiteral("Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 *.tif)"
                                       ";;Portable Floatmap 32-Bit (*.pfm)");
    // Each edition opens and saves its own project files only.
    m_strProjectOpenFilter = (MP_UI_GetVideoEdition() ? tr("Cinavo Projektdatei") : tr("Verdane Projektdatei"))
                             + QStringLiteral("(*") + projectExtension() + QStringLiteral(")");
    m_strProjectSaveFilter = m_strProjectOpenFilter;
}

int HDRMainWindow::askRecoveryProject()
{
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                      tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                      tr("Ja"), tr("Nein"));
    box.setStyleSheet(GUI::SecurityQueryStyleSheet(MP_UI_GetScreenWidth()));
    box.setYesButtonDefault();
    GUI::RunModal(box);
    return box.isYesClicked() ? 1 : 0;
}

void HDRMainWindow::startDownloads()
{
    m_pUpdateCheck = new CUpdateCheck(this, this);
    m_pUpdateCheck->SetStartTime(m_dStartTime);
    connect(updateCheckAct, &QAction::triggered, m_pUpdateCheck, &CUpdateCheck::updateCheckOnMenu);
    m_pUpdateCheck->StartDownloads(serverAddress());
}

// ---- lifetime ------------------------------------------------------------------------------------

void HDRMainWindow::closeEvent(QCloseEvent *event)
{
    if (MP_UI_GetRealtimePreview() == 1 || MP_UI_GetCalcBusy() == 1) {
        event->ignore();
        return;
    }
    m_uiSessionEnd = utcSeconds();
    const quint32 duration = m_uiSessionStart < m_uiSessionEnd ? m_uiSessionEnd - m_uiSessionStart : 0;
    say(QStringLiteral("Starting Time: %1").arg(m_uiSessionStart));
    say(QStringLiteral("Closing  Time: %1").arg(m_uiSessionEnd));
    say(QStringLiteral("Difference   : %1 sec").arg(duration));
    // The presets dock stops its preview calculation and the post-processing
    // dock stores its collapsible states here once they exist.
    if (showFullscreenAct->isChecked())
        showFullscreenAct->trigger();
    if (!isFilterPluginMode() && MP_UI_GetAskSaveProject() != 0 && saveProjectAct->isEnabled()) {
        if (askSaveProject() == -1) {
            event->ignore();
            return;
        }
    }
    clearUndo();
    // A progress still running (a load or a save) ends with the window.
    ProgressFinishRunning();
    event->accept();
    storeOrRestoreWindowState(true);
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, whatever other windows are open.
    QCoreApplication::quit();
}

bool HDRMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (m_fnToolTipsEnabled && !m_fnToolTipsEnabled())
            return true;
        break;
    case QEvent::Wheel:
        if (qobject_cast<QComboBox *>(watched) && !qobject_cast<GUI::CComboBox *>(watched)) {
            say(QStringLiteral("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught."));
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && showFullscreenAct
            && showFullscreenAct->isChecked()) {
            showFullscreenAct->setChecked(false);
            showFullscreenClicked();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---- small services -----------------------------------------------------------------------------

int HDRMainWindow::getProgressDelay() const
{
    if (!m_pExposureSeries)
        return 0;
    const bool preview = getApplicationSettings()->m_bPreviewMode;
    const int w = preview ? m_pExposureSeries->m_iPreviewWidth : m_pExposureSeries->m_iWidth;
    const int h = preview ? m_pExposureSeries->m_iPreviewHeight : m_pExposureSeries->m_iHeight;
    const float megapixels = float(w) * float(h) / 1000000.0f;
    return megapixels > MP_UI_GetPreviewMegapixelLimit() ? 0 : 500;
}

void HDRMainWindow::logUsageAction(const QString &) {}

void HDRMainWindow::addStatisticValue(const char *counter, int amount)
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->addValue(QLatin1String(counter), amount);
}

void HDRMainWindow::usageRecord(const char *counter, const char *key)
{
    addStatisticValue(counter);
    logUsageAction(QLatin1String(key));
}

void HDRMainWindow::getPreviewTipSize(int *width, int *height)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    const int w = (geometry.right() - geometry.left() + 1) / 3;
    if (width)
        *width = w;
    if (height)
        *height = w * 3 / 4;
}

void HDRMainWindow::fitPreviewOnce()
{
    if (MP_UI_GetBatchMode() != 0 || !m_bFitPreviewOnce)
        return;
    // Called as the merge or the chain starts, while the preview still holds
    // the last picture: the fit waits for the new picture and its size.
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview)) {
        preview->fitNextPicture();
        m_bFitPreviewOnce = false;
    }
}

void HDRMainWindow::storeLastDialogPath(const QString &path, const QString &key, bool cut)
{
    CRememberedSettings::storeLastDialogPath(path, key, cut);
}

QString HDRMainWindow::fetchLastDialogPath(const QString &key) { return CRememberedSettings::fetchLastDialogPath(key); }

void HDRMainWindow::storeCollapsibleState(const QString &key, bool opened)
{
    CRememberedSettings::storeCollapsibleState(key, opened);
}

bool HDRMainWindow::fetchCollapsibleState(const QString &key) { return CRememberedSettings::fetchCollapsibleState(key); }

void HDRMainWindow::SetUrlOpener(UrlOpener opener) { g_urlOpener = std::move(opener); }

bool HDRMainWindow::OpenUrl(const QUrl &url)
{
    return g_urlOpener ? g_urlOpener(url) : QDesktopServices::openUrl(url);
}

void HDRMainWindow::SetReceivedMessageProbe(ReceivedMessageProbe probe) { g_receivedMessageProbe = std::move(probe); }

void HDRMainWindow::receiveMessage(const QString &message)
{
    // A message is a command line: whatever lies beyond the longest one is
    // cut, without splitting a character.
    QString text = message.left(kMaxReceivedMessageChars);
    if (text.size() < message.size() && !text.isEmpty() && text.back().isHighSurrogate())
        text.chop(1);
    say(QStringLiteral("Message received: ") + text);
    if (!m_pReceivedMessages)
        m_pReceivedMessages = std::make_unique<CReceivedMessageQueue>();
    // While one message is being handled (its save question, its load or
    // project), this one waits its turn instead of running inside it.
    const bool taken = m_pReceivedMessages->Receive(text, [this](const QString &message) {
        if (g_receivedMessageProbe)
            g_receivedMessageProbe(message);
        InterpretReceivedMessage(message, false);
        if (isVisible()) {
            if (isMinimized())
                showNormal();
            raise();
            activateWindow();
        }
    });
    if (!taken)
        say(QStringLiteral("Message refused: %1 messages are already waiting").arg(CReceivedMessageQueue::kMaxWaiting));
}

qsizetype HDRMainWindow::waitingMessageCount() const
{
    return m_pReceivedMessages ? m_pReceivedMessages->Waiting() : 0;
}

// ---- series and modified mark --------------------------------------------------------------

void HDRMainWindow::setExposureSeries(CExposureSeries *series)
{
    if (series == m_pExposureSeries)
        return;
    delete m_pExposureSeries;
    m_pExposureSeries = series;
    m_pDisplayedExposure = nullptr;
    filesSeriesChanged();
    if (!series) {
        // No picture: no preview, EXIF or histogram of the one before
        // either, whether the work was closed or a load failed.
        refreshPreview(false, true, false);
        if (auto *exif = qobject_cast<HDRExifDockwidget *>(m_pExifDock))
            exif->setExposure(nullptr);
        if (auto *histogram = qobject_cast<HDRHistogramDockWidget *>(m_pHistogramDock))
            histogram->setHistogramPixmap(QPixmap());
    }
    updateResultActionStates();
    updateWindowTitle();
}

void HDRMainWindow::updateResultActionStates()
{
    const bool hasImage = m_pExposureSeries && m_pExposureSeries->Count() > 0;
    for (QAction *action : {saveResultImageAct, printResultImageAct, clipboardResultImageAct,
                            sendResultImageToOrmandaAct, sendResultImageToAct, createExposureSeriesAct,
                            exportExposureSeriesAct, postProcessingAct, showExifAct, showHistogramAct,
                            showHistogramMenuAct, showFullscreenAct, webAnimationPageAct, webAnimationVideoAct,
                            sequencePlayerAct, rawModuleAct})
        action->setEnabled(hasImage);
    if (!hasImage)
        showHistogramAct->setIcon(GUI::ThemeIcon(QStringLiteral("histogramm"), QIcon()));
    if (m_pVideoEdition)
        m_pVideoEdition->ResultActionsUpdated();
}

void HDRMainWindow::setProjectModified(bool modified)
{
    saveProjectAct->setEnabled(modified);
    updateWindowTitle();
}

bool HDRMainWindow::isProjectModified() const { return saveProjectAct->isEnabled(); }

// ---- window title ------------------------------------------------------------------------------

QString HDRMainWindow::composeWindowTitle(const QString &captionSuffix, const QString &pluginType, bool videoLoaded,
                                          const QString &videoPath, const QString &projectPath, bool modified,
                                          bool hasMaster, const QString &masterPath, int exposureCount)
{
    QString project;
    if (pluginType == QLatin1String("FILTER")) {
        // A filter plug-in shows neither project nor images.
    } else if (videoLoaded && !videoPath.isEmpty()) {
        project = QStringLiteral(" - ") + videoPath;
    } else if (!projectPath.isEmpty()) {
        project = QStringLiteral(" - ") + (modified ? QStringLiteral("*") : QString()) + projectPath;
    } else {
        if (hasMaster)
            project += QStringLiteral(" - ") + masterPath;
        if (exposureCount >= 2)
            project += QStringLiteral(" (+%1)").arg(exposureCount - 1);
    }
    const bool video = MP_UI_GetVideoEdition() != 0;
    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(programTr(video ? QT_TRANSLATE_NOOP("Program", "VERSION_NAME_NEUTRAL CINAVO")
                                           : QT_TRANSLATE_NOOP("Program", "VERSION_NAME_NEUTRAL VERDANE")),
                             programTr(video ? QT_TRANSLATE_NOOP("Program", "CINAVO VERSION_NORMAL")
                                           : QT_TRANSLATE_NOOP("Program", "VERDANE VERSION_NORMAL")),
                             QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")"), QString(),
                             QLatin1String(video ? "V1.14.03607" : "V1.12.03607"), QString(), captionSuffix, project);
    for (int i = 0; i < 5; ++i)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    return title;
}

void HDRMainWindow::updateWindowTitle()
{
    if (MP_UI_GetBatchMode())
        return;
    const CExposure *master = m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr;
    setWindowTitle(composeWindowTitle(m_strCaptionSuffix, m_strPluginType, m_bVideoLoaded, m_strVideoFilePath,
                                      m_strProjectPath, saveProjectAct && saveProjectAct->isEnabled(),
                                      master != nullptr, master ? master->GetFilePath() : QString(),
                                      m_pExposureSeries ? m_pExposureSeries->Count() : 0));
}

// ---- start page and logo -----------------------------------------------------------------------

void HDRMainWindow::showWelcomeWindow()
{
    if (m_bWelcomeShown != 0)
        return;
    m_bWelcomeShown = 1;
    if (m_pWelcomeWindow) {
        m_pWelcomeWindow->setWindowModality(Qt::NonModal);
        m_pWelcomeWindow->show();
    }
}

void HDRMainWindow::kolvaneLogo()
{
    const QString news = m_pUpdateCheck ? m_pUpdateCheck->newsText() : QString();
    if (news.isEmpty()) {
        if (!m_strHomepageUrl.isEmpty())
            OpenUrl(QUrl(m_strHomepageUrl));
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), news, QString(), tr("Ok"));
    box.setTextFormat(Qt::PlainText); // downloaded text: never rendered as markup
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840
                          ? QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:50px; "
                                           "min-height: 20px}")
                          : QStringLiteral("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:80px; "
                                           "min-height: 30px}"));
    GUI::RunModal(box);
}

void HDRMainWindow::SetLogoNewsIcon(bool hasNews)
{
    if (kolvaneLogoButton)
        kolvaneLogoButton->setIcon(
            GUI::ThemeIcon(hasNews ? QStringLiteral("NeutralLogoNews") : QStringLiteral("NeutralLogo"), QIcon()));
}

// ---- style ---------------------------------------------------------------------------------------

QString HDRMainWindow::resolveStyleTags(const QString &text) const
{
    return m_pStyleEngine ? m_pStyleEngine->resolveStyleTags(text) : text;
}

void HDRMainWindow::setAcceptButtonStyle(QWidget *button) const
{
    if (auto *push = qobject_cast<QPushButton *>(button); push && m_pStyleEngine)
        m_pStyleEngine->setAcceptButtonStyle(push);
    else if (button && m_pStyleEngine)
        button->setStyleSheet(m_pStyleEngine->acceptButtonStyleSheet());
}

void HDRMainWindow::setCancelButtonStyle(QWidget *button) const
{
    if (button && m_pStyleEngine)
        button->setStyleSheet(m_pStyleEngine->cancelButtonStyleSheet());
}

void HDRMainWindow::setColoredButtonStyle(QWidget *button, int checkedR, int checkedG, int checkedB, int hoverR,
                                          int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG,
                                          int hoverCheckedB, int normalR, int normalG, int normalB) const
{
    if (button && m_pStyleEngine)
        button->setStyleSheet(m_pStyleEngine->coloredButtonStyleSheet(checkedR, checkedG, checkedB, hoverR, hoverG,
                                                                      hoverB, hoverCheckedR, hoverCheckedG,
                                                                      hoverCheckedB, normalR, normalG, normalB));
}

void HDRMainWindow::setCheckableAccentButtonStyle(QWidget *button) const
{
    if (button && m_pStyleEngine)
        button->setStyleSheet(m_pStyleEngine->checkableAccentButtonStyleSheet());
}

void HDRMainWindow::updateSendToMenuStyle()
{
    if (m_pStyleEngine)
        m_pStyleEngine->updateSendToMenuStyle(sendResultImageToMenu);
}

void HDRMainWindow::PickFreeStyle(int colour, bool rounded, int *chosenColour, bool *chosenRounded)
{
    // A cancelled window hands back what it was given.
    auto *window = qobject_cast<HDRStyleSelectWindow *>(m_pStyleSelectWindow);
    if (window) {
        window->setStyle(colour, rounded);
        GUI::RunModal(*window);
    }
    if (chosenColour)
        *chosenColour = window ? window->m_iStyleColor : colour;
    if (chosenRounded)
        *chosenRounded = window ? window->m_bRoundBorder : rounded;
}

void HDRMainWindow::RestyleDependents()
{
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    // The preview frame takes the new colours with its current ambient flag.
    if (preview)
        preview->updateFrameColor(preview->isAmbientFrame());
    updateSendToMenuStyle();
    if (auto *operatorDock = qobject_cast<HDROperatorDockWidget *>(m_pHDROperatorDock)) {
        operatorDock->updateStyleSheet();
        operatorDock->updateExportButtonStyles();
    }
    // The presets and compare docks restyle themselves here when they are built.
    buildStartPageHtml();
    setInfoDockText(m_pInfoDockWidgetStart, m_strStartPageHtml);
    restylePostProcessingDock();
    // The result image again, painted in the new style's surroundings.
    if (preview && m_pExposureSeries)
        preview->OnSwapImage(false);
}


void HDRMainWindow::setVideoLoaded(bool loaded, const QString &path)
{
    m_bVideoLoaded = loaded;
    m_strVideoFilePath = path;
    updateWindowTitle();
}
