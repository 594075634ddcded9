// History of opened and saved work: an entry after every project save and
// every load of images, trimmed to its limits, and reopening an entry. The
// history view reaches this through IHistoryView; until a view is installed
// the window lists the entries in a plain list dialog of its own.
#include "mainwindow/HDRMainWindow.h"

#include "model/CExposureSeries.h"
#include "mainwindow/CHistoryStore.h"
#include "mainwindow/CPresetsPreviewLock.h"
#include "gui/GUIQueries.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "windows/views/HDRHistoryView.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>

namespace {
namespace main_window_history {

// The plain history list: every valid entry, newest first; a double click or
// "Öffnen" chooses one.
class CHistoryListDialog : public QDialog, public IHistoryView
{
public:
    // Doubles as the fallback view that historyShow() creates when no other view is installed. The
    // window is its Qt parent, so the dialog lives on between runs and runModal() has to rebuild
    // its contents each time.
    CHistoryListDialog(HDRMainWindow *window) : QDialog(window), m_pWindow(window)
    {
        setObjectName(QStringLiteral("m_pHistoryView"));
        setWindowTitle(HDRMainWindow::tr("History"));
        auto *layout = new QVBoxLayout(this);
        m_pList = new QListWidget(this);
        m_pList->setIconSize(QSize(96, 64));
        layout->addWidget(m_pList);
        auto *buttons = new QDialogButtonBox(this);
        m_pOpen = buttons->addButton(HDRMainWindow::tr("Öffnen"), QDialogButtonBox::AcceptRole);
        buttons->addButton(HDRMainWindow::tr("Abbrechen"), QDialogButtonBox::RejectRole);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // The double-clicked row is also the current row, so accepting here lets runModal() pick
        // it up exactly as the button does.
        connect(m_pList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
        resize(720, 420);
    }

    void runModal() override
    {
        // The dialog is reused, so an earlier choice must go first. After a cancel the string
        // stays empty, which historyShow() takes as nothing to load.
        m_strSelected.clear();
        QStringList projects, images;
        m_pWindow->CreateHistoryLists(&projects, &images, true, true, true);
        // Projects and images arrive as two lists; joining them before the sort mixes both kinds
        // into one order.
        QStringList all = projects + images;
        // Newest first: entry numbers grow with time.
        std::sort(all.begin(), all.end(), [](const QString &a, const QString &b) { return a > b; });
        m_pList->clear();
        for (const QString &path : all) {
            QString what;
            if (History::IsProjectEntry(path)) {
                what = History::EntryProjectPath(path);
            } else {
                const QStringList paths = History::EntryImagePaths(path);
                // value(0) yields an empty string for an entry without paths, where an index would
                // be out of range. With three images the row shows the first path followed by "
                // (+2)".
                what = paths.value(0);
                if (paths.size() > 1)
                    what += QStringLiteral(" (+%1)").arg(paths.size() - 1);
            }
            auto *item = new QListWidgetItem(History::EntryDateTime(path) + QStringLiteral(" - ") + what, m_pList);
            // The row text is for reading only; the entry path travels in UserRole and is what
            // selectedEntry() later returns.
            item->setData(Qt::UserRole, path);
            const QString thumbnail = History::ThumbnailPathOf(path);
            if (QFileInfo::exists(thumbnail))
                item->setIcon(QIcon(thumbnail));
        }
        if (m_pList->count() > 0)
            m_pList->setCurrentRow(0);
        // An empty history leaves only the cancel button usable, and the currentItem() check below
        // covers the same case.
        m_pOpen->setEnabled(m_pList->count() > 0);
        if (GUI::RunModal(*this) == QDialog::Accepted && m_pList->currentItem())
            m_strSelected = m_pList->currentItem()->data(Qt::UserRole).toString();
    }
    QString selectedEntry() const override { return m_strSelected; }
    // Nothing to reset: runModal() refills the list and selects the first row on each run.
    void resetPosition(bool) override {}

private:
    HDRMainWindow *m_pWindow;
    QListWidget *m_pList = nullptr;
    QPushButton *m_pOpen = nullptr;
    QString m_strSelected;
};

// The history viewer as the main window runs it, reading the history folder
// through the store's functions.
class CHistoryViewerHost : public QObject, public IHistoryView, public IHistoryEntryStore
{
public:
    // The host is a child of the window and hands itself to the view as its store, so the view
    // gets lists and entry data through the overrides below.
    CHistoryViewerHost(HDRMainWindow *window, HDRHistoryView *view) : QObject(window), m_pWindow(window), m_pView(view)
    {
        m_pView->setStore(this);
    }

    // The dialog result is dropped here; the caller goes by selectedEntry() alone.
    void runModal() override { GUI::RunModal(*m_pView); }
    QString selectedEntry() const override { return m_pView->selectedEntry(); }
    void resetPosition(bool project) override { m_pView->resetPosition(project); }

    void createLists(QStringList *projects, QStringList *images) override
    {
        m_pWindow->CreateHistoryLists(projects, images, true, true, true);
    }
    HistoryView::SEntryInfo readEntry(const QString &path) override
    {
        HistoryView::SEntryInfo info;
        info.projectPath = History::EntryProjectPath(path);
        info.imagePaths = History::EntryImagePaths(path);
        info.images = History::EntryImageCount(path);
        info.dayNumber = History::EntryDayNumber(path);
        info.camera = History::EntryCamera(path);
        info.dateText = History::EntryDateTime(path);
        info.width = History::EntryWidth(path);
        info.height = History::EntryHeight(path);
        return info;
    }
    QString thumbnailPath(const QString &path) override { return History::ThumbnailPathOf(path); }
    void clear() override { m_pWindow->clearHistory(); }

private:
    HDRMainWindow *m_pWindow;
    HDRHistoryView *m_pView;
};

// Lets unique_ptr release the malloc-style thumbnail buffer with std::free instead of delete[].
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};

} // namespace main_window_history
} // namespace

using namespace main_window_history;

// Passing null makes the next historyShow() build the plain list dialog.
void HDRMainWindow::setHistoryView(IHistoryView *view) { m_pHistoryViewHost = view; }

// The history viewer of the image edition; the video edition has none.
void HDRMainWindow::createHistoryView()
{
    if (MP_UI_GetVideoEdition() != 0)
        return;
    auto *view = new HDRHistoryView(this);
    view->setObjectName(QStringLiteral("history_window"));
    view->hide();
    // Two pointers are kept for one viewer: the widget itself, and the host through which the
    // window runs it as an IHistoryView.
    m_pHistoryView = view;
    m_pHistoryViewHost = new CHistoryViewerHost(this, view);
}

// The parts are joined without adding a separator, so the user data folder must already end in a
// slash: "data/" gives "data/History/".
QString HDRMainWindow::historyFolder() const { return m_strUserDataFolder + QStringLiteral("History/"); }

void HDRMainWindow::CreateHistoryLists(QStringList *projects, QStringList *images, bool wantProjects, bool wantImages,
                                       bool withProgress)
{
    const double stamp = MP_getTimeStamp();
    if (withProgress) {
        // The progress object lives only in this block, so it is gone before the elapsed time is
        // printed. The step number given to ProgressAddStep must match the one in the callback,
        // which reports the scan's fraction to that step.
        HDRProgressThread progress(1, 125);
        ProgressAddStep(27, 0);
        ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"));
        History::CreateLists(historyFolder(), projects, images, wantProjects, wantImages,
                             [](float fraction) { ProgressSetValue(27, fraction); });
    } else {
        History::CreateLists(historyFolder(), projects, images, wantProjects, wantImages);
    }
    if (MP_UI_GetVerbose())
        std::printf("CreateHistoryLists: %.4f ms\n", MP_getElapsedMs(stamp));
}

void HDRMainWindow::clearHistory() { History::Clear(historyFolder()); }

// Order matters: the entry is stored first because its path names the thumbnail, then the
// thumbnail is rendered, and only then is the folder trimmed and the view reset.
void HDRMainWindow::addHistoryEntry(bool isProject)
{
    // Recording must be exactly 1; loadHistoryEntry() sets it to 0 while it reopens an entry.
    if (MP_UI_GetBatchMode() != 0 || MP_UI_GetHistoryRecording() != 1 || MP_UI_GetVideoEdition() != 0)
        return;
    History::SEntryData data;
    data.isProject = isProject;
    data.projectPath = m_strProjectPath;
    if (m_pExposureSeries) {
        data.hasSeries = true;
        // Synthetic exposures are left out of the paths: three loaded files plus one synthetic
        // exposure give three paths.
        for (const CExposure *e : std::as_const(m_pExposureSeries->m_vecExposures))
            if (e && !e->Synthetic)
                data.imagePaths << e->GetFilePath();
        if (const CExposure *master = m_pExposureSeries->Master()) {
            data.hasMaster = true;
            data.camera = m_pExposureSeries->GetCameraName(false);
            // Clamping comes before the cast, since -1 would otherwise turn into 4294967295.
            data.width = unsigned(std::max(0, master->m_iWidth));
            data.height = unsigned(std::max(0, master->m_iHeight));
        }
    }
    const QString folder = historyFolder();
    QString entryPath;
    // Zero means no entry was added, so there is nothing to illustrate or trim.
    const unsigned number = History::AddEntry(folder, data, &entryPath);
    if (number == 0)
        return;

    if (m_pExposureSeries) {
        int w = 0, h = 0;
        const unsigned short *source = nullptr;
        // The post-processed image is preferred unless the HDR stage is shown. If it is skipped or
        // comes back null, the result image is used, and w and h then belong to that one.
        if (!isHDRStageShown())
            source = getPostProcessedImage(&w, &h);
        if (!source)
            source = getResultImage(&w, &h);
        int tw = 0, th = 0;
        History::ThumbnailSize(w, h, &tw, &th);
        if (source && tw > 0 && th > 0) {
            // Six bytes per pixel hold three 16-bit channels, so 96 x 64 needs 36864 bytes.
            // Widening tw first keeps the product out of int range limits.
            std::unique_ptr<unsigned short[], FreeDeleter> thumb(
                static_cast<unsigned short *>(MP_malloc(std::int64_t(tw) * th * 6)));
            if (thumb) {
                MP_MT_ScaleRGB48(float(tw), float(th), float(tw), float(w), float(h), 0.0f, 0.0f, float(w), float(h),
                                 source, thumb.get());
                QString png = History::ThumbnailPathOf(entryPath);
                // Drops a four-character extension such as ".png" so that ".pn8" can take its
                // place in the name given to the renderer.
                png.chop(4);
                renderResultForSave(png + QStringLiteral(".pn8"), thumb.get(), 100, false, nullptr, tw, th, QString(),
                                    nullptr);
            }
        }
    }
    // Duplicates are removed relative to the new entry's number before the general cleanup, so
    // they no longer count when the folder is trimmed.
    History::RemoveDuplicates(folder, number);
    History::Cleanup(folder);
    if (m_pHistoryViewHost)
        m_pHistoryViewHost->resetPosition(isProject);
}

void HDRMainWindow::loadHistoryEntry(const QString &path)
{
    // An addHistoryEntry() call made while the entry opens returns at its first check, so
    // reopening does not record the same work again.
    MP_UI_SetHistoryRecording(0);
    if (History::IsProjectEntry(path)) {
        logUsageAction(QStringLiteral("0111_HistoryLoadProject"));
        openProject(History::EntryProjectPath(path));
    } else {
        logUsageAction(QStringLiteral("0110_HistoryLoadImage"));
        const QStringList paths = History::EntryImagePaths(path);
        // An entry without image paths loads nothing, yet control still reaches the line that
        // turns recording back on.
        if (!paths.isEmpty())
            loadExposureLatitude(paths, true);
    }
    MP_UI_SetHistoryRecording(1);
}

void HDRMainWindow::historyShow()
{
    if (isFilterPluginMode()) {
        showFilterPluginModeInfo(3);
        return;
    }
    if (MP_UI_GetVideoEdition() != 0)
        return; // the video edition keeps no history to browse
    // Counted only after both early exits, so refused attempts do not show up as openings.
    usageRecord("m_iHistoryBrowserOpened", "0201_HistoryBrowser");
    // The fallback list is built on first use and stored as the host, so later calls reuse it.
    if (!m_pHistoryViewHost) {
        auto *list = new CHistoryListDialog(this);
        m_pHistoryView = list;
        m_pHistoryViewHost = list;
    }
    // Declared outside the block so that the choice outlives the preview lock, which is released
    // before the entry is loaded.
    QString chosen;
    {
        const CPresetsPreviewLock paused;
        m_pHistoryViewHost->runModal();
        chosen = m_pHistoryViewHost->selectedEntry();
    }
    if (!chosen.isEmpty())
        loadHistoryEntry(chosen);
}
