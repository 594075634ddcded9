#pragma once
// The three operator lists of the post-processing dock: the tone-mapping
// catalogue, the filter catalogue and the operator stack. They report what
// the user asked for through signals; the dock changes the chain.
#include <QListWidget>
#include <QVector>

class QAction;
class QMenu;
class HDRPostProcessingDockWidget;

namespace PostProcessLists {
// Runs a context menu; production executes it modally at the position, a
// test answers it (triggers an action or just looks at it).
using MenuRunner = void (*)(QMenu &menu, const QPoint &globalPos);
void SetMenuRunner(MenuRunner runner); // null restores exec()
void RunMenu(QMenu &menu, const QPoint &globalPos);
} // namespace PostProcessLists

// Written by the stack's order check: entry i is the row that the item now in
// row i had before the move.
extern QVector<int> g_StackOrderPermutation;

class _QListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit _QListWidget(QWidget *parent = nullptr);
    ~_QListWidget() override;

    // The list's item pointers in row order (the caller owns the array).
    QListWidgetItem **SnapshotItems() const;
    // Compares the rows with the snapshot, fills g_StackOrderPermutation,
    // frees the snapshot and emits orderChanged() when a row changed.
    void CheckOrderChanged(QListWidgetItem **snapshot);
    // Moves a row to the top or the bottom as the context menu does.
    void MoveItem(QListWidgetItem *item, bool toTop);

    QListWidgetItem *contextItem() const { return m_pContextItem; }
    QAction *m_pActivateAct = nullptr;
    QAction *m_pDeactivateAct = nullptr;
    QAction *m_pFilterAllActivateAct = nullptr;
    QAction *m_pFilterAllToggleAct = nullptr;
    QAction *m_pFilterAllSingleAct = nullptr;
    QAction *m_pFilterAllDeactivateAct = nullptr;
    QAction *m_pCopyAct = nullptr;
    QAction *m_pResetAct = nullptr;
    QAction *m_pToTopAct = nullptr;
    QAction *m_pToBottomAct = nullptr;
    QAction *m_pRemoveAct = nullptr;
    QAction *m_pRemoveAllAct = nullptr;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem *item);
    void itemContextResetClicked(QListWidgetItem *item);
    void itemContextRemoveClicked(QListWidgetItem *item);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QListWidgetItem *m_pContextItem = nullptr;
};

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit HDRTonemappingListWidget(QWidget *parent = nullptr);
    ~HDRTonemappingListWidget() override;

    QListWidgetItem *contextItem() const { return m_pContextItem; }
    QAction *m_pAddAct = nullptr;

signals:
    void contextItemAdd(QListWidgetItem *item);

public slots:
    virtual void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

    QListWidgetItem *m_pContextItem = nullptr;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT
public:
    explicit HDRPostProcessListWidget(HDRPostProcessingDockWidget *dock);
    ~HDRPostProcessListWidget() override;

    QAction *m_pFilterAllAct = nullptr;
    QAction *m_pFilterEnhanceAct = nullptr;
    QAction *m_pFilterGeometryAct = nullptr;
    QAction *m_pFilterExposureAct = nullptr;
    QAction *m_pFilterColorizeAct = nullptr;
    QAction *m_pFilterSmoothAct = nullptr;
    QAction *m_pFilterArtisticAct = nullptr;
    QAction *m_pFilterMaskAct = nullptr;
    QAction *m_pFilterPanoramaAct = nullptr;
    QAction *m_pFilterNoneAct = nullptr;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick() override;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    HDRPostProcessingDockWidget *m_pDock;
};
