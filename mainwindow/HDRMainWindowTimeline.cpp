// The restore-point timeline dock and its link to the main window: the main
// window tells the dock about its levels (IRestorePointTimeline); the dock
// reaches the levels through IRestorePointStore.
#include "mainwindow/HDRMainWindow.h"

#include "mainwindow/CRestorePoints.h"
#include "engine/settings/MP_preferences.h"
#include "windows/timeline/HDRTimelineDockWidget.h"
#include "windows/timeline/IRestorePointStore.h"

#include <QAction>

// Passes calls both ways between the main window and the timeline dock, so that neither needs the
// other's full interface. It keeps no state of its own: the newest level lives in the window, the
// entries, the busy mark and the highest index in the dock. Calls can nest, since a request from
// the dock may make the window report back through this same object.
class CMainWindowTimeline : public QObject, public IRestorePointTimeline, public IRestorePointStore
{
public:
    // The dock becomes the QObject parent and deletes this object with itself. Both pointers are
    // borrowed and must not be null, as no method tests them.
    CMainWindowTimeline(HDRMainWindow *window, HDRTimelineDockWidget *dock)
        : QObject(dock)
        , m_pWindow(window)
        , m_pDock(dock)
    {
    }

    // What the main window tells the dock.
    void addEntry(const QByteArray &thumbnail, int index, const QString &note, bool refreshTitle) override
    {
        m_pDock->addEntry(thumbnail, index, note, refreshTitle);
    }
    int entryCount() const override { return m_pDock->entryCount(); }
    void clearEntries() override { m_pDock->clearEntries(); }
    void removeEntry(int index) override { m_pDock->removeEntry(index); }
    void updateTitle() override { m_pDock->updateTitle(); }
    void clearHighlights() override { m_pDock->clearHighlights(); }
    void setBusy(bool busy) override { m_pDock->m_bBusy = busy; }
    int highestIndex() const override { return m_pDock->m_iLastLevel; }
    void setHighestIndex(int index) override { m_pDock->m_iLastLevel = index; }

    // What the dock asks of the levels.
    int level() const override { return m_pWindow->undoLevel(); }
    // Changes only the window's counter and its action; no level folder is touched.
    void setLevel(int level) override { m_pWindow->setUndoLevel(level); }
    QString levelFolder(int level) const override
    {
        return RestorePoints::LevelFolder(m_pWindow->getUserDataFolder(), level);
    }
    bool loadLevel(int level) override { return m_pWindow->loadUndoLevel(level); }
    // Unlike setUndo, this does not trim the levels afterwards.
    bool saveLevel() override { return m_pWindow->saveUndoLevel(); }
    // On success deleteUndoLevel calls removeEntry and setHighestIndex on this object before it
    // returns, so the dock's list has already changed when the dock gets its answer.
    bool removeLevel(int level) override { return m_pWindow->deleteUndoLevel(level); }
    int changeCount() const override { return m_pWindow->m_iChangeCounter; }
    double levelsGiB() const override
    {
        return RestorePoints::LevelsGiB(m_pWindow->getUserDataFolder(), m_pWindow->undoLevel());
    }
    double freeGiB() const override
    {
        return m_pWindow->m_fnFreeGiB ? m_pWindow->m_fnFreeGiB()
                                      : RestorePoints::FreeGiB(m_pWindow->getUserDataFolder());
    }
    void syncAction() override { m_pWindow->syncTimelineWindowAct(); }
    // The same calculation that saveUndoLevel uses for the canvas of the preview picture.
    QSize previewSize() const override
    {
        int width = 0, height = 0;
        RestorePoints::CanvasSize(MP_UI_GetScreenWidth(), &width, &height);
        return QSize(width, height);
    }
    QRect hostGeometry() const override { return m_pWindow->geometry(); }

private:
    HDRMainWindow *m_pWindow;
    HDRTimelineDockWidget *m_pDock;
};

void HDRMainWindow::createTimelineDock()
{
    auto *dock = new HDRTimelineDockWidget(tr("Timeline Window"), nullptr, this);
    dock->setObjectName(QStringLiteral("timeline_window"));
    dock->hide();
    // Not stored as an owner anywhere: the dock deletes it. The dock gets its store first, so it
    // can already reach the levels when the window begins to report to it.
    auto *link = new CMainWindowTimeline(this, dock);
    dock->setStore(link);
    setRestorePointTimeline(link);
    m_pTimelineDock = dock;
    connect(dock, &HDRTimelineDockWidget::SigClosed, this, &HDRMainWindow::OnTimelineWindowClosed);
}
