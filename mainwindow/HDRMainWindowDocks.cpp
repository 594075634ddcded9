// Construction steps of the docks, the central preview and the options
// window, and the objects through which they (and the post-processing chain
// and the exposure series) reach the main window.
#include "mainwindow/HDRMainWindow.h"

#include "engine/settings/MP_limits.h"
#include "app/CApplicationSettings.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "gui/GUIComboBox.h"
#include "gui/HDRSlider.h"
#include "postprocessing/PostProcessedPreview.h"
#include "postprocessing/PostProcessingLinks.h"
#include "app/ProgressService.h"
#include "model/export/CSaveFormats.h"
#include "docks/info/HDRExifDockwidget.h"
#include "docks/info/HDRExposureDockWidget.h"
#include "docks/info/HDRHistogramDockWidget.h"
#include "docks/info/HDRInfoDockWidget.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/IImagePreviewHost.h"
#include "windows/rawdevelopment/HDRRAWDevelopmentWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QCheckBox>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolBar>

#include <algorithm>
#include <limits>
#include <memory>

// What the preview, the operator dock and the post-processing chain ask of
// the main window. A child of the window: it uninstalls itself from the
// global links when the window goes.
class HDRMainWindow::CDockHosts : public QObject,
                                  public IImagePreviewHost,
                                  public IHDROperatorDockHost,
                                  public PostProcessingLinks::IHost,
                                  public PostProcessingLinks::IPreviewImaging
{
public:
    explicit CDockHosts(HDRMainWindow *window) : QObject(window), m_pWindow(window) {}

    ~CDockHosts() override
    {
        if (PostProcessingLinks::host() == this)
            PostProcessingLinks::setHost(nullptr);
        if (PostProcessingLinks::previewImaging() == this)
            PostProcessingLinks::setPreviewImaging(nullptr);
        if (m_pPreview)
            m_pPreview->setHost(nullptr);
        if (m_pOperatorDock)
            m_pOperatorDock->setHost(nullptr);
        // The series hooks call into this window; a series that outlives it
        // works without them.
        SetExposureSeriesHooks(SExposureSeriesHooks());
    }

    void attach(HDRImagePreview *preview)
    {
        m_pPreview = preview;
        preview->setHost(this);
    }
    void attach(HDROperatorDockWidget *dock)
    {
        m_pOperatorDock = dock;
        dock->setHost(this);
    }

    // ---- IImagePreviewHost ---------------------------------------------------------------
    QPixmap GetSourcePixmap() override { return m_pWindow->getSwapOriginalPixmap(); }
    QPixmap GetCurrentPixmap() override { return m_pWindow->getSwapProcessedPixmap(); }
    bool GetSeriesInfo(SPreviewSeriesInfo &info) const override
    {
        const CExposureSeries *series = m_pWindow->m_pExposureSeries;
        if (!series)
            return false;
        info.iFullWidth = series->m_iWidth;
        info.iFullHeight = series->m_iHeight;
        info.iPreviewWidth = series->m_iPreviewWidth;
        info.iPreviewHeight = series->m_iPreviewHeight;
        const CExposure *master = series->Master();
        info.strMasterFilePath = master ? master->GetFilePath() : QString();
        info.strProjectFilePath = m_pWindow->m_strProjectPath;
        info.strCameraModel = master ? master->GetCameraModel() : QString();
        info.iIso = master ? int(master->m_iISO) : -1;
        return true;
    }

    // ---- IHDROperatorDockHost -----------------------------------------------------------
    void logUsageAction(const QString &actionId) override { m_pWindow->logUsageAction(actionId); }
    void addStatisticValue(const QString &counter) override
    {
        m_pWindow->addStatisticValue(counter.toLatin1().constData());
    }
    void setAcceptButtonStyle(QWidget *button) override { m_pWindow->setAcceptButtonStyle(button); }
    void setCancelButtonStyle(QWidget *button) override { m_pWindow->setCancelButtonStyle(button); }
    void applyDeGhosting(bool recalculate) override { m_pWindow->applyDeGhosting(recalculate); }
    void clearDeGhosting(bool recalculate) override { m_pWindow->clearDeGhosting(recalculate); }
    void recalculateSeries() override { m_pWindow->recalcSeriesForced(); }
    void saveDepthMap() override { m_pWindow->saveDepthMapImage(); }
    void sendResultImageToImportApplication() override { m_pWindow->sendResultImageToImportApplication(); }
    const unsigned short *resultImage(int *width, int *height) override
    {
        int w = 0, h = 0;
        const unsigned short *image = m_pWindow->getResultImage(&w, &h);
        if (image && width)
            *width = w;
        if (image && height)
            *height = h;
        return image;
    }
    void savePreviewViewState() override
    {
        if (m_pPreview)
            m_pPreview->saveViewState();
    }
    void restorePreviewViewState() override
    {
        if (m_pPreview)
            m_pPreview->restoreViewState();
    }
    bool isPreviewModeButtonVisible() const override
    {
        return m_pPreview && m_pPreview->previewModeButton()->isVisibleTo(m_pPreview);
    }
    void togglePreviewModeButton() override
    {
        if (m_pPreview)
            m_pPreview->previewModeButton()->toggle();
    }
    bool rawDevelopmentDeGhost(SDeGhostSettings *out) const override
    {
        const auto *dialog = qobject_cast<const HDRRAWDevelopmentWindow *>(m_pWindow->m_pRAWDevelopmentWindow);
        if (!dialog || !out)
            return false;
        *out = dialog->deGhostSettings();
        return true;
    }
    void setRawDevelopmentDeGhost(const SDeGhostSettings &settings) override
    {
        if (auto *dialog = qobject_cast<HDRRAWDevelopmentWindow *>(m_pWindow->m_pRAWDevelopmentWindow))
            dialog->SetDeGhostValuesFromOperatorDock(settings);
    }

    // ---- PostProcessingLinks::IHost ------------------------------------------------------
    const std::uint16_t *GetResultImage(int *width, int *height) const override
    {
        return m_pWindow->getResultImage(width, height);
    }
    void FitPreviewOnce() override { m_pWindow->fitPreviewOnce(); }
    void MarkProjectChanged() override { markModified(); }
    bool GetLuminanceWeights(float weights[3]) const override
    {
        if (!g_pOptionsWindow)
            return false;
        const SOptionsPreferences options = g_pOptionsWindow->preferences();
        std::copy(options.afLuminanceWeights, options.afLuminanceWeights + 3, weights);
        return true;
    }
    void AddStatisticValue(const QString &name, int amount) override
    {
        m_pWindow->addStatisticValue(name.toLatin1().constData(), amount);
    }

    // ---- PostProcessingLinks::IPreviewImaging --------------------------------------------
    QPixmap CreatePixmapFromRGB48(const std::uint16_t *rgb48, int width, int height, int targetWidth,
                                  int targetHeight) override
    {
        return ::CreatePixmapFromRGB48(rgb48, width, height, targetWidth, targetHeight);
    }
    QPixmap CreatePreviewPixmap(const std::uint16_t *rgb48, int width, int height, int targetWidth, int targetHeight,
                                bool f1, bool f2, bool f3, bool f4, bool f5) override
    {
        return CreateHistogramPixmap(rgb48, width, height, targetWidth, targetHeight, f1, f2, f3, f4, f5);
    }
    void SetPreviewBorderColour(std::uint8_t red, std::uint8_t green, std::uint8_t blue) override
    {
        g_PreviewBorderColor[0] = red;
        g_PreviewBorderColor[1] = green;
        g_PreviewBorderColor[2] = blue;
    }

    // The project changed: enable saving, count the change (the restore-point
    // timeline reads the counter) and renew the title.
    void markModified()
    {
        // Above 2 the image no longer matches the highlighted restore point.
        if (++m_pWindow->m_iChangeCounter > 2 && m_pWindow->restorePointTimeline())
            m_pWindow->restorePointTimeline()->clearHighlights();
        m_pWindow->setProjectModified(true);
    }

private:
    HDRMainWindow *m_pWindow;
    QPointer<HDRImagePreview> m_pPreview;
    QPointer<HDROperatorDockWidget> m_pOperatorDock;
};

// ---- links ----------------------------------------------------------------------------------------

void HDRMainWindow::installDockHooks()
{
    if (m_pDockHosts)
        return;
    m_pDockHosts = new CDockHosts(this);
    PostProcessingLinks::setHost(m_pDockHosts);
    PostProcessingLinks::setPreviewImaging(m_pDockHosts);

    SExposureSeriesHooks hooks;
    hooks.weightPresetIndex = [this]() {
        const auto *dock = qobject_cast<HDRExposureDockWidget *>(m_pExposureSeriesDock);
        return dock ? dock->GetWeightPresetIndex() : int(HDRExposureDockWidget::eCustom);
    };
    // While the batch window is open its series merge on its own threads;
    // they are not this window's work and must not touch its widgets.
    hooks.markModified = [this]() {
        if (!MP_UI_GetBatchMode())
            m_pDockHosts->markModified();
    };
    hooks.fitPreviewOnce = [this]() {
        if (!MP_UI_GetBatchMode())
            fitPreviewOnce();
    };
    hooks.refreshCompare = [this]() {
        if (!MP_UI_GetBatchMode())
            refreshCompareDock();
    };
    hooks.importApplication = [this]() { return m_strImportApplication; };
    // Also called from the batch window's thread: the store serialises reports.
    hooks.recordLargestImage = [this](qint64 pixels) {
        addStatisticValue("m_iLargestImageLoaded", int(std::min<qint64>(pixels, std::numeric_limits<int>::max())));
    };
    SetExposureSeriesHooks(hooks);
    installExposureViewOptionsReader();
}

// The exposure code reads the gamma display option and the plug-in mode on
// the load threads too, where no widget may be touched: those threads get
// the copy taken on the GUI thread (refreshed before every load), the GUI
// thread itself reads the live values and refreshes the copy on the way.
struct SExposureViewOptionsCopy {
    QMutex mutex;
    SExposureViewOptions values;
};

SExposureViewOptions HDRMainWindow::currentExposureViewOptions() const
{
    SExposureViewOptions values;
    values.bGammaView = g_pOptionsWindow && g_pOptionsWindow->gammaView();
    values.bFilterPluginMode = isFilterPluginMode();
    return values;
}

void HDRMainWindow::refreshExposureViewOptions()
{
    if (!m_pExposureViewOptions)
        return;
    const SExposureViewOptions values = currentExposureViewOptions();
    const QMutexLocker lock(&m_pExposureViewOptions->mutex);
    m_pExposureViewOptions->values = values;
}

void HDRMainWindow::installExposureViewOptionsReader()
{
    m_pExposureViewOptions = std::make_shared<SExposureViewOptionsCopy>();
    std::shared_ptr<SExposureViewOptionsCopy> copy = m_pExposureViewOptions;
    SetExposureViewOptionsReader([copy, window = QPointer<HDRMainWindow>(this)]() {
        const QCoreApplication *app = QCoreApplication::instance();
        if (window && app && QThread::currentThread() == app->thread())
            window->refreshExposureViewOptions();
        const QMutexLocker lock(&copy->mutex);
        return copy->values;
    });
    refreshExposureViewOptions();
}

// ---- construction steps ------------------------------------------------------------------------

void HDRMainWindow::createOptionsWindow()
{
    installDockHooks();
    auto *options = new HDROptionsWindow(this);
    options->setObjectName(QStringLiteral("options_window"));
    options->setVisible(false);
    m_pOptionsWindow = options;

    // The readers outlive no window: a destroyed options window answers with
    // the defaults.
    const QPointer<HDROptionsWindow> guard(options);
    setToolTipsEnabledQuery([guard]() { return !guard || guard->preferences().bToolTips; });
    SetProgressOptionReader([guard]() {
        return guard ? guard->progressBarIndex() : int(ProgressOptionNoOptionsWindow);
    });
    SetSaveOptionsReader([guard]() {
        SSaveOptions result;
        if (!guard)
            return result;
        const SOptionsPreferences options = guard->preferences();
        result.iTiffCompression = options.iTiffCompression;
        result.iPngCompression = options.iPngCompression;
        result.bPngInterlaced = options.bPngInterlaced;
        result.fJpegQualityRel = options.fJpegQualityRel;
        result.bJpegOptimize = options.bJpegOptimize;
        result.bJpegProgressive = options.bJpegProgressive;
        return result;
    });
    // Luminance weights reach the engine before every luminance calculation,
    // also from worker threads: the window hands on values it keeps in atomics.
    SetExposureLuminanceWeightsHook([guard]() {
        if (guard)
            guard->applyLuminanceWeights();
    });
    const auto sendToTexts = [this, guard]() {
        if (!guard)
            return;
        QStringList names;
        for (int slot = 0; slot < HDROptionsWindow::kExternalCount; ++slot)
            names.append(guard->editorName(slot));
        setEditorNames(names);
    };
    options->setSendToTextsRefresher(sendToTexts);
    // The luminance weights are values of every chain run: a change reaches
    // the runs of other threads through the kept run values.
    options->setPreferencesChangedHandler([] { PostProcessingLinks::refreshRunSettings(); });
    sendToTexts();
    installPickerHooks();
    createPainterWindows();
}

void HDRMainWindow::createExposureDock()
{
    auto *dock = new HDRExposureDockWidget(tr("Belichtungsreihe"), this);
    dock->setObjectName(QStringLiteral("m_pExposureSeriesDock"));
    dock->setVisible(false);
    m_pExposureSeriesDock = dock;
    connect(dock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(dock, &HDRExposureDockWidget::SigForceRecalcHDR, this, &HDRMainWindow::forceRecalcHDR);
    connect(dock, &HDRExposureDockWidget::SigLogUsageAction, this, &HDRMainWindow::logUsageAction);
    connect(dock, &HDRExposureDockWidget::SigAddStatisticValue, this,
            [this](const QString &counter, int amount) { addStatisticValue(counter.toLatin1().constData(), amount); });
    // The exposure commands are connected with the other commands.
}

void HDRMainWindow::createHDROperatorDock()
{
    // The dock connects its operatorUpdated() and operatorUpdatedForced() to
    // this window's slots of the same names itself (direct connections).
    auto *dock = new HDROperatorDockWidget(tr("HDR Algorithmen"), this);
    dock->setObjectName(QStringLiteral("m_pHDROperatorDock"));
    dock->setVisible(false);
    m_pHDROperatorDock = dock;
    m_pDockHosts->attach(dock);
    connect(dock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
}

void HDRMainWindow::createExifDock()
{
    auto *dock = new HDRExifDockwidget(tr("Exif-Informationen"), this);
    dock->setObjectName(QStringLiteral("m_pExifDock"));
    dock->setVisible(false);
    m_pExifDock = dock;
    connect(dock, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
}

void HDRMainWindow::createHistogramDock()
{
    auto *dock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this);
    dock->setObjectName(QStringLiteral("m_pHistogramDock"));
    dock->setVisible(false);
    m_pHistogramDock = dock;
    connect(dock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
    connect(dock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(dock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
}

void HDRMainWindow::createInfoDock()
{
    auto *dock = new HDRInfoDockWidget(tr("Informationen"), this);
    dock->setObjectName(QStringLiteral("m_pInfoDockWidget"));
    dock->setVisible(false);
    m_pInfoDockWidget = dock;
    g_pInfoDock = dock;
    connect(dock, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
}

void HDRMainWindow::createInfoDockStart()
{
    // The start page, without a title bar.
    auto *dock = new HDRInfoDockWidget(QString(), this);
    dock->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    dock->setCenteredContent(true);
    dock->setTitleBarWidget(new QWidget);
    dock->setAutoSize(false);
    // The start picture lies in the program folder's "images" folder.
    dock->textBrowser()->setSearchPaths({QCoreApplication::applicationDirPath()});
    m_pInfoDockWidgetStart = dock;
}

void HDRMainWindow::createImagePreview()
{
    auto *preview = new HDRImagePreview(this, m_pToolBarImage, false);
    m_pImagePreview = preview;
    m_pDockHosts->attach(preview);
    setCentralWidget(preview);
    preview->hide();
    m_pToolBarImage->hide();
    connectImagePreview();
}

void HDRMainWindow::connectImagePreview()
{
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    if (!preview)
        return;
    // The geometry buttons and the save button are connected with their
    // commands; the magnifier of the post-processing dock follows
    // SigRadarMoved once that dock exists.
    connect(preview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(preview, &HDRImagePreview::SigPreviewModeToggled, this, &HDRMainWindow::previewModeToggled);
    connect(preview, &HDRImagePreview::SigRealTimeModeToggled, this, &HDRMainWindow::realTimeModeToggled);
    connect(preview, &HDRImagePreview::SigRefreshClicked, this, &HDRMainWindow::refreshClicked);
    connect(preview, &HDRImagePreview::SigRecalculationPending, this, [this]() { m_pDockHosts->markModified(); });
    connect(preview, &HDRImagePreview::SigUsageAction, this,
            [this](const QString &counter, const QString &action) {
                addStatisticValue(counter.toLatin1().constData());
                logUsageAction(action);
            });
}
