// The presets dock and the preset combine window in the main window: their
// construction and the services the dock reaches through its host.
#include "mainwindow/HDRMainWindow.h"

#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "mainwindow/CPresetsPreviewLock.h"
#include "windows/options/HDROptionsWindow.h"
#include "mainwindow/MainWindowPresets.h"
#include "docks/presets/HDRPresetCombineWindow.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"
#include "docks/presets/IPresetsDockHost.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/views/HDRAlgorithmBrowser.h"

#include <QPushButton>

namespace {
namespace main_window_presets {

// Gives the presets dock its services from the main window and keeps preset tiles in step with the
// chain being edited. The host registers itself as the dock class's one static host and forwards
// dialogs, images and preview control to the window. The host is created before the dock, and the
// dock before the combine window, which works on it. The two free functions at the end reach the
// dock through g_pPresetsDock and match a tile to a chain by address, so a copy with equal
// settings is not recognised.
class CPresetsHost : public QObject, public IPresetsDockHost
{
public:
    explicit CPresetsHost(HDRMainWindow *window) : QObject(window), m_pWindow(window)
    {
        HDRPresetsDockWidget::SetHost(this);
    }
    ~CPresetsHost() override
    {
        // Clears the static pointer so that it does not outlive this object, but only while it
        // still names this one: a host registered later has replaced it and must stay.
        if (HDRPresetsDockWidget::Host() == this)
            HDRPresetsDockWidget::SetHost(nullptr);
    }

    void AddStatisticValue(const QString &counter) override
    {
        m_pWindow->addStatisticValue(counter.toLatin1().constData());
    }
    QString LastDialogPath() const override { return HDRMainWindow::fetchLastDialogPath(QStringLiteral("lastDialogPath")); }
    QString ResultsFolderPath() const override
    {
        return g_pOptionsWindow ? g_pOptionsWindow->resultsFolderPath() : QString();
    }
    QString PresetsFolderPath() const override
    {
        return g_pOptionsWindow ? g_pOptionsWindow->presetsFolderPath() : QString();
    }
    // The caller's widget becomes the dialog's parent, not the main window, so the dialog belongs
    // to the window that asked. The whole list is returned, where the post-processing dock's host
    // keeps just the first path.
    QStringList ChooseOpenFiles(QWidget *parent, const QString &caption, const QString &folder,
                                const QString &filter) override
    {
        QString selected = filter;
        return HDRMainWindow::runOpenFilesDialog(parent, caption, folder, filter, &selected, true);
    }
    QString ChooseSaveFile(QWidget *parent, const QString &caption, const QString &startPath,
                           const QString &filter) override
    {
        QString selected = filter;
        return HDRMainWindow::runSaveFileDialog(parent, caption, startPath, filter, &selected);
    }
    unsigned short *DisplayedResultImage(int *width, int *height) override
    {
        return m_pWindow->getDisplayedResultImage(width, height);
    }
    unsigned short *MasterImage(int *width, int *height) override { return m_pWindow->getMasterImage(width, height); }
    void WriteResultImage(const QString &path, const unsigned short *rgb48, int width, int height) override
    {
        m_pWindow->renderResultForSave(path, rgb48, 100, false, nullptr, width, height, QString(), nullptr);
    }
    void SavePreviewViewState() override
    {
        if (HDRImagePreview *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview))
            preview->saveViewState();
    }
    void RestorePreviewViewState() override
    {
        if (HDRImagePreview *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview))
            preview->restoreViewState();
    }
    void TogglePreviewMode() override
    {
        if (HDRImagePreview *preview = qobject_cast<HDRImagePreview *>(m_pWindow->m_pImagePreview))
            preview->previewModeButton()->toggle();
    }
    QString HomepageUrl() const override { return m_pWindow->getHomepageUrl(); }
    IVariantBrowser *VariantBrowser() override
    {
        return qobject_cast<HDRAlgorithmBrowser *>(m_pWindow->m_pAlgorithmBrowser);
    }

private:
    HDRMainWindow *m_pWindow;
};

} // namespace main_window_presets
} // namespace

void HDRMainWindow::createPresetDock()
{
    // The pointer is not kept: the window owns the host as its QObject parent, and the dock finds
    // it through the static registration. It comes first so that the dock already has a host while
    // it is being constructed.
    new main_window_presets::CPresetsHost(this);
    auto *dock = new HDRPresetsDockWidget(tr("Voreinstellungen"), this);
    dock->setObjectName(QStringLiteral("m_pPresetsDockWidget"));
    // Hidden before visibilityChanged is connected, so the construction does not trigger
    // dockVisibilityChanged().
    dock->hide();
    m_pPresetsDockWidget = dock;
    connect(dock, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged);
    connect(dock, &HDRPresetsDockWidget::combineClicked, this, &HDRMainWindow::presetCombineClicked);
    CPresetsPreviewLock::SetPreviewTimer(dock->PreviewTimer());
}

void HDRMainWindow::createPresetCombineWindow()
{
    // The combine window works on the presets dock's presets.
    auto *dock = qobject_cast<HDRPresetsDockWidget *>(m_pPresetsDockWidget);
    // Without createPresetDock() before it, this step leaves m_pPresetCombineWindow as it was.
    if (!dock)
        return;
    auto *combine = new HDRPresetCombineWindow(this, dock);
    combine->setObjectName(QStringLiteral("preset_combine_window"));
    combine->hide();
    m_pPresetCombineWindow = combine;
}

// Acts only when the highlighted tile holds exactly this chain; an edit of any other chain, a null
// chain or a missing dock changes nothing.
void markSelectedPresetEdited(const CPostProcessing *chain, bool refreshPicture)
{
    HDRPresetsDockWidget *dock = g_pPresetsDock;
    HDRPresetGroupBox *tile = dock ? dock->GetHighlightedPreset() : nullptr;
    if (!chain || !tile || tile->GetPostProcessing() != chain)
        return;
    // The picture is redrawn on request, whether or not the chain counts as changed.
    if (refreshPicture)
        tile->CalculatePreview();
    // Only sets the mark, never removes it. With m_bChanged and m_bChangeOutsidePreset both true,
    // the tile keeps the state it had.
    if (chain->m_bChanged && !chain->m_bChangeOutsidePreset)
        tile->SetModified(true);
}

void presetsImageChanged(CPostProcessing *current)
{
    HDRPresetsDockWidget *dock = g_pPresetsDock;
    if (!dock)
        return;
    // Looks for a tile that holds the current chain. The first hit updates all previews once and
    // returns, so the invalidation below is not reached; with no hit, or no presets at all, the
    // previews are only invalidated.
    for (int i = 0; i < dock->GetPresetCount(); ++i)
        if (dock->GetPresetGroupBox(i)->GetPostProcessing() == current) {
            dock->UpdateAllPreviews(1);
            return;
        }
    dock->InvalidateAllPreviews();
}
