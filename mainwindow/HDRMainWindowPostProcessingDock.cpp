// The post-processing dock's construction step, its connections and what it
// asks of this window.
#include "mainwindow/HDRMainWindow.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "mainwindow/CRememberedSettings.h"
#include "windows/options/HDROptionsWindow.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/IPostProcessingDockHost.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"
#include "windows/views/HDRAlgorithmBrowser.h"

#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>

// Connects the expert mode dock with the main window in both directions. The dock calls its host
// interface, and the nested host class passes each request on to the window, the options window,
// the presets dock or the preview, with a neutral answer where an optional one of these is absent.
// The window's own methods at the end build the dock, wire it and push changes into it; they find
// it by a cast of the stored widget and skip it when the cast gives null. Construction comes
// first, the connections and the magnifier setup follow once their partners exist.
class HDRMainWindow::CPostProcessingDockHost : public QObject, public IPostProcessingDockHost
{
public:
    // The window is the QObject parent, so the host is deleted together with the window's other
    // children.
    explicit CPostProcessingDockHost(HDRMainWindow *window) : QObject(window), m_pWindow(window)
    {
        // The dock's section states go to "collapsibles.ini" when the window closes.
        window->installEventFilter(this);
    }
    // A second step after construction, because the dock's constructor already takes the host.
    // Until this call m_pDock is null, and the close handling and the destructor pass over the
    // dock.
    void attach(HDRPostProcessingDockWidget *dock) { m_pDock = dock; }
    ~CPostProcessingDockHost() override
    {
        // Host and dock are separate objects and either may go first. If the dock went first, the
        // QPointer is null and nothing happens; otherwise the dock drops its pointer here, before
        // it could call a deleted host.
        if (m_pDock)
            m_pDock->setHost(nullptr);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter sees the event before the window's own close handling, so the states are stored
        // even when the window then refuses to close.
        if (watched == m_pWindow && event->type() == QEvent::Close && m_pDock)
            m_pDock->StoreCollapsibleStates();
        // The base version returns false, which lets the close event go on to the window.
        return QObject::eventFilter(watched, event);
    }

    void updateCurrentPostProcessing() override { m_pWindow->updateCurrentPostProcessing(); }
    void highlightPostProcessingDockWidget() override { m_pWindow->highlightPostProcessingDockWidget(); }
    void logUsageAction(const QString &key) override { m_pWindow->logUsageAction(key); }
    void storeCollapsibleState(const QString &key, bool opened) override
    {
        // The class name in front is needed: without it the call would find this very override and
        // recurse without end. The same holds for the other forwards to static functions of the
        // same name.
        HDRMainWindow::storeCollapsibleState(key, opened);
    }
    bool fetchCollapsibleState(const QString &key) override { return HDRMainWindow::fetchCollapsibleState(key); }
    bool hasCollapsibleState(const QString &key) override { return CRememberedSettings::hasCollapsibleState(key); }
    const std::uint16_t *resultImage(int *width, int *height) override
    {
        return m_pWindow->getResultImage(width, height);
    }
    const std::uint16_t *postProcessedImage(int *width, int *height) override
    {
        return m_pWindow->getPostProcessedImage(width, height);
    }
    const std::uint16_t *displayedResultImage(int *width, int *height) override
    {
        return m_pWindow->getDisplayedResultImage(width, height);
    }
    CExposureSeries *exposureSeries() override { return m_pWindow->m_pExposureSeries; }
    void forceRecalcHDR() override { m_pWindow->forceRecalcHDR(false, false); }
    void addStatisticValue(const QString &counter) override
    {
        // The converted bytes are a temporary that lives until the end of this statement, so the
        // pointer is valid only during the call. Counter names have to stay within Latin-1 to
        // arrive unchanged.
        m_pWindow->addStatisticValue(counter.toLatin1().constData());
    }
    void setAcceptButtonStyle(QWidget *button) override { m_pWindow->setAcceptButtonStyle(button); }
    void setCancelButtonStyle(QWidget *button) override { m_pWindow->setCancelButtonStyle(button); }
    void sendResultImageToImportApplication() override { m_pWindow->sendResultImageToImportApplication(); }
    void exitWithoutSaving() override { m_pWindow->exit(); }
    void setUndo() override { m_pWindow->setUndo(); }
    bool autoUndoBeforeStencilPainter() const override
    {
        // Without an options window both automatic undo questions are answered with false.
        return g_pOptionsWindow && g_pOptionsWindow->preferences().bAutoUndoStencil;
    }
    bool autoUndoBeforeSelectivePainter() const override
    {
        return g_pOptionsWindow && g_pOptionsWindow->preferences().bAutoUndoSelectivePaint;
    }
    bool isMouseOverPreviewImage() const override
    {
        const auto *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview);
        // Tests the label that carries the picture, not the whole preview widget, so the mouse
        // over the preview's buttons does not count.
        return preview && preview->label() && preview->label()->isUnderMouse();
    }
    void togglePreviewModeButton() override
    {
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview))
            preview->previewModeButton()->toggle();
    }
    bool isRealTimeButtonChecked() const override
    {
        const auto *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview);
        return preview && preview->isRealTimeChecked();
    }
    void toggleRealTimeButton() override
    {
        // The video edition's preview has no real-time toggle.
        auto *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview);
        if (preview && preview->realTimeButton())
            preview->realTimeButton()->toggle();
    }
    void savePreviewViewState() override
    {
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview))
            preview->saveViewState();
    }
    void restorePreviewViewState() override
    {
        if (auto *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview))
            preview->restoreViewState();
    }
    QString userDataFolder() const override { return m_pWindow->getUserDataFolder(); }
    void stopPresetPreviews() override
    {
        if (g_pPresetsDock)
            g_pPresetsDock->StopPreviewCalculation();
    }
    void updatePresetPreviews(int mode) override
    {
        if (g_pPresetsDock)
            g_pPresetsDock->UpdateAllPreviews(mode);
    }
    QString selectImageFile() override { return m_pWindow->selectImageFile(); }
    QString openFileDialog(const QString &caption, const QString &folder, const QString &filter) override
    {
        QString selected = filter;
        // value(0) yields an empty string for an empty list, so the caller can test the path
        // without looking at a list.
        return HDRMainWindow::runOpenFilesDialog(m_pWindow, caption, folder, filter, &selected, false).value(0);
    }
    QString saveFileDialog(const QString &caption, const QString &startPath, const QString &filter) override
    {
        QString selected = filter;
        // The filter's one pattern gives the ending the file must carry
        // (".cube (*.cube)"): a name typed without it gets it, and the
        // replace question is asked on that name.
        static const QRegularExpression pattern(QStringLiteral("\\(\\*(\\.[A-Za-z0-9]+)\\)\\s*$"));
        // "LUT (*.cube)" gives ".cube". A filter with several patterns in its brackets, such as
        // "(*.png *.jpg)", does not match; the ending is then empty and the name stays as typed.
        const QString ending = pattern.match(filter).captured(1);
        // With ".cube", "look" becomes "look.cube", "look.CUBE" stays because case is ignored, and
        // "look.png" becomes "look.png.cube": a foreign ending is kept, not replaced.
        const auto finalPath = [ending](const QString &chosen, const QString &) {
            return ending.isEmpty() || chosen.endsWith(ending, Qt::CaseInsensitive) ? chosen : chosen + ending;
        };
        return HDRMainWindow::runFinalSaveDialog(m_pWindow, caption, startPath, filter, &selected, finalPath);
    }
    int loadImageToBuffer(const QString &path, int width, int height, std::uint16_t *rgb48, int *fullWidth,
                          int *fullHeight, bool withProgress) override
    {
        return m_pWindow->loadImageToBuffer(path, width, height, rgb48, fullWidth, fullHeight, withProgress);
    }
    QString fetchLastDialogPath(const QString &key) override { return HDRMainWindow::fetchLastDialogPath(key); }
    void storeLastDialogPath(const QString &path, const QString &key, bool cut) override
    {
        HDRMainWindow::storeLastDialogPath(path, key, cut);
    }
    QString resultsFolderPath() const override
    {
        return g_pOptionsWindow ? g_pOptionsWindow->resultsFolderPath() : QString();
    }
    QString presetsFolderPath() const override
    {
        return g_pOptionsWindow ? g_pOptionsWindow->presetsFolderPath() : QString();
    }
    IVariantBrowser *variantBrowser() override
    {
        // Null until createAlgorithmBrowser() has stored the browser, so callers have to test the
        // result.
        return qobject_cast<HDRAlgorithmBrowser *>(m_pWindow->m_pAlgorithmBrowser);
    }
    HDRPostProcessingDockWidget *dock() const { return m_pDock; }

private:
    // Children are normally deleted by the window's base class destructor, when the HDRMainWindow
    // part is already gone. The host's destructor therefore must not use this pointer.
    HDRMainWindow *m_pWindow;
    QPointer<HDRPostProcessingDockWidget> m_pDock;
};

void HDRMainWindow::createPostProcessingDock()
{
    // The order is fixed: the host exists before the dock that receives it, and attach() follows
    // at once so that the host knows its dock.
    m_pPostProcessingDockHost = new CPostProcessingDockHost(this);
    auto *dock = new HDRPostProcessingDockWidget(tr("Expertenmodus"), this, {}, m_pPostProcessingDockHost);
    m_pPostProcessingDockHost->attach(dock);
    dock->setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
    // Hidden before connectPostProcessingDock() links visibilityChanged, so this first hiding does
    // not reach dockVisibilityChanged().
    dock->setVisible(false);
    m_pPostProcessingDockWidget = dock;
    dock->SetDataFolder(m_strUserDataFolder);
    dock->FetchCollapsibleStates();
}

// The variant browser; the post-processing dock, built before it, enables its
// browser buttons once it exists.
void HDRMainWindow::createAlgorithmBrowser()
{
    auto *browser = new HDRAlgorithmBrowser(this);
    browser->setObjectName(QStringLiteral("HDRalgorithmbrowser"));
    browser->hide();
    m_pAlgorithmBrowser = browser;
    // Handing over the same host again serves as a refresh. It has to follow the assignment of
    // m_pAlgorithmBrowser, because variantBrowser() reads that member and would still return null
    // before it.
    if (m_pPostProcessingDockHost && m_pPostProcessingDockHost->dock())
        m_pPostProcessingDockHost->dock()->setHost(m_pPostProcessingDockHost);
}

// Meant to run once, after createPostProcessingDock(): a second call would double the connections
// and run each slot twice per signal. Without the dock the web animation hook is not installed
// either.
void HDRMainWindow::connectPostProcessingDock()
{
    auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget);
    if (!dock)
        return;
    connect(dock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    // A direct connection runs the update inside the emit, in the emitting thread, so it has
    // finished when the dock's code goes on.
    connect(dock, &HDRPostProcessingDockWidget::updateCurrentPostProcessing, this,
            &HDRMainWindow::updateCurrentPostProcessing, Qt::DirectConnection);
    installWebAnimationHook();
}

// Also makes the magnifier's connections, so it belongs after the preview and the lock shortcut
// are created and should run once; a repeat would call OnRadarLock twice for one key press.
void HDRMainWindow::setRadarToolTip()
{
    auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget);
    if (!dock)
        return;
    // The key is shown in the platform's own notation; without a shortcut the dock gets an empty
    // string.
    dock->SetRadarToolTip(m_pMagnifierLockShortcut ? m_pMagnifierLockShortcut->key().toString(QKeySequence::NativeText)
                                                   : QString());
    // The preview and the shortcuts exist from here on: the magnifier
    // follows the mouse over the preview and the lock key.
    if (m_pMagnifierLockShortcut)
        connect(m_pMagnifierLockShortcut, &QShortcut::activated, dock, &HDRPostProcessingDockWidget::OnRadarLock);
    if (auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview))
        connect(preview, &HDRImagePreview::SigRadarMoved, dock, &HDRPostProcessingDockWidget::UpdateRadar);
}

void HDRMainWindow::showChainInPostProcessingDock(CPostProcessing *chain)
{
    if (auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget))
        if (dock->CurrentChain() != chain)
            dock->SetPostProcessing(chain);
}

void HDRMainWindow::refreshPostProcessingMagnifier()
{
    // Uses the same entry point as the preview's SigRadarMoved signal, but without a mouse
    // movement, so the two coordinates are not a position taken from the mouse.
    if (auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget))
        dock->UpdateRadar(-1.0f, -1.0f);
}

void HDRMainWindow::restylePostProcessingDock()
{
    if (auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(m_pPostProcessingDockWidget))
        dock->SetDynamicStyleSheets();
}
