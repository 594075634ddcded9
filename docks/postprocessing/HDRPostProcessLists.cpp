/*
 * Gives three list widgets their context menus. Each contextMenuEvent remembers the item under the
 * cursor and shows its menu through PostProcessLists::RunMenu; the chosen action comes back to
 * contextClick, which recognises it by sender(). Check states and moves are applied here, while
 * adding, copying, resetting, removing and filtering are only reported by signals. _QListWidget
 * also watches its order: a drop or a menu move takes a snapshot before and compares after, fills
 * g_StackOrderPermutation and then emits orderChanged.
 */
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "gui/GUIStyle.h"
#include "docks/postprocessing/CPPDockEdition.h"

#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QIcon>
#include <QMenu>

// Entry i is the former row of the item that is now in row i. It is shared by every _QListWidget
// and rewritten by each check, so a receiver of orderChanged should read it at once.
QVector<int> g_StackOrderPermutation;

namespace {
namespace pplists {
// One runner for all menus of these lists; while it is null, RunMenu shows the menu itself.
PostProcessLists::MenuRunner g_menuRunner = nullptr;

// The action is a child of the given parent, which deletes it. A null icon name gives an action
// without an icon.
QAction *makeAction(QObject *parent, const char *icon, const QString &text)
{
    auto *action = new QAction(icon ? GUI::ThemeIcon(QLatin1String(icon)) : QIcon(), text, parent);
    return action;
}
} // namespace pplists
} // namespace

void PostProcessLists::SetMenuRunner(MenuRunner runner) { pplists::g_menuRunner = runner; }

// Without a runner this blocks until the menu closes, so the menus can live on the stack of their
// event handlers.
void PostProcessLists::RunMenu(QMenu &menu, const QPoint &globalPos)
{
    if (pplists::g_menuRunner)
        pplists::g_menuRunner(menu, globalPos);
    else
        menu.exec(globalPos);
}

// ---- _QListWidget ----------------------------------------------------------------------------------

_QListWidget::_QListWidget(QWidget *parent) : QListWidget(parent)
{
    using pplists::makeAction;
    m_pActivateAct = makeAction(this, "KontextMenuInactive", tr("aktivieren"));
    m_pDeactivateAct = makeAction(this, "KontextMenuActive", tr("deaktivieren"));
    m_pFilterAllActivateAct = makeAction(this, "StacklistAllActive", tr("m_pFilterAllActivateAct"));
    m_pFilterAllToggleAct = makeAction(this, "StacklistUptothis", tr("m_pFilterAllToggleAct"));
    m_pFilterAllSingleAct = makeAction(this, "StacklistOnlythis", tr("m_pFilterAllSingleAct"));
    m_pFilterAllDeactivateAct = makeAction(this, "StacklistAllInActive", tr("m_pFilterAllDeactivateAct"));
    m_pCopyAct = makeAction(this, "KontextMenuDuplicate", tr("kopieren"));
    m_pResetAct = makeAction(this, "KontextMenuToDefault", tr("zurücksetzen"));
    m_pToTopAct = makeAction(this, "KontextMenuTop", tr("zum Listenanfang"));
    m_pToBottomAct = makeAction(this, "KontextMenuBottom", tr("zum Listenende"));
    m_pRemoveAct = makeAction(this, "KontextMenuDelete", tr("entfernen"));
    m_pRemoveAllAct = makeAction(this, "KontextMenuDeleteAll", tr("alle entfernen"));
    // All actions share one slot, so a new action has to be added to this list and given a branch
    // in contextClick, or choosing it does nothing.
    for (QAction *action : {m_pActivateAct, m_pDeactivateAct, m_pFilterAllActivateAct, m_pFilterAllToggleAct,
                            m_pFilterAllSingleAct, m_pFilterAllDeactivateAct, m_pCopyAct, m_pResetAct, m_pToTopAct,
                            m_pToBottomAct, m_pRemoveAct, m_pRemoveAllAct})
        connect(action, &QAction::triggered, this, &_QListWidget::contextClick);
}

_QListWidget::~_QListWidget() = default;

// Returns the item pointers in row order, closed by a null pointer. The caller owns the array and
// hands it to CheckOrderChanged, which deletes it.
QListWidgetItem **_QListWidget::SnapshotItems() const
{
    auto **snapshot = new QListWidgetItem *[std::size_t(count()) + 1];
    for (int i = 0; i < count(); ++i)
        snapshot[i] = item(i);
    snapshot[count()] = nullptr;
    return snapshot;
}

// Must be called once per snapshot, after the change. Items are compared by address, so a changed
// text or check state does not count as a new order.
void _QListWidget::CheckOrderChanged(QListWidgetItem **snapshot)
{
    int snapshotCount = 0;
    while (snapshot[snapshotCount])
        ++snapshotCount;
    bool changed = false;
    for (int i = 0; i < count(); ++i)
        if (i >= snapshotCount || item(i) != snapshot[i])
            changed = true;
    g_StackOrderPermutation.clear();
    // If A, B, C becomes B, C, A the result is 1, 2, 0. An item that is not in the snapshot adds
    // no entry, so the permutation can then be shorter than the list.
    for (int i = 0; i < count(); ++i)
        for (int j = 0; j < snapshotCount; ++j)
            if (snapshot[j] == item(i)) {
                g_StackOrderPermutation.append(j);
                break;
            }
    delete[] snapshot;
    // Comes last, so that receivers find the permutation complete. An unchanged order leaves the
    // identity there and emits nothing.
    if (changed)
        emit orderChanged();
}

// Moving C to the top of A, B, C gives C, A, B and the permutation 2, 0, 1. An item already in its
// place is taken out and put back, which CheckOrderChanged sees as no change.
void _QListWidget::MoveItem(QListWidgetItem *moved, bool toTop)
{
    const int from = row(moved);
    if (from < 0)
        return;
    QListWidgetItem **snapshot = SnapshotItems();
    {
        // Taking and inserting would otherwise report passing changes of the current item. The
        // block has to end before CheckOrderChanged, or orderChanged would be swallowed as well.
        const QSignalBlocker block(this);
        QListWidgetItem *taken = takeItem(from);
        // Evaluated after takeItem: with four items, three are left, and inserting at 3 makes the
        // item the last one again.
        const int to = toTop ? 0 : count();
        insertItem(to, taken);
        setCurrentRow(to);
    }
    CheckOrderChanged(snapshot);
}

void _QListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Null when the click lands below the last item. It is kept in a member because the triggered
    // signal of an action does not say which item was meant.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    // The edition decides the entries: the video edition switches and resets
    // operators here, it does not copy, move or remove them.
    QAction *const actions[] = {m_pActivateAct, m_pDeactivateAct, m_pFilterAllActivateAct, m_pFilterAllToggleAct,
                                m_pFilterAllSingleAct, m_pFilterAllDeactivateAct, m_pCopyAct, m_pResetAct,
                                m_pToTopAct, m_pToBottomAct, m_pRemoveAct, m_pRemoveAllAct};
    const int r = m_pContextItem ? row(m_pContextItem) : -1;
    const bool checked = m_pContextItem && m_pContextItem->checkState() == Qt::Checked;
    // Each entry is used as an index into the array above, which must therefore list the actions
    // in the order of EStackAction. The separator has no action and has to be caught first.
    for (CPPDockEdition::EStackAction entry : CPPDockEdition::Current().StackMenu(r, count(), checked)) {
        if (entry == CPPDockEdition::eSeparator)
            menu.addSeparator();
        else
            menu.addAction(actions[entry]);
    }
    PostProcessLists::RunMenu(menu, event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidget::dropEvent(QDropEvent *event)
{
    QListWidgetItem **snapshot = SnapshotItems();
    // The base class does the actual move, so the snapshot has to be taken before this call and
    // compared after it.
    QListWidget::dropEvent(event);
    CheckOrderChanged(snapshot);
}

void _QListWidget::contextClick()
{
    // sender() is set only while a signal is calling the slot; called directly, the function
    // matches no action and does nothing.
    QObject *source = sender();
    QListWidgetItem *item = m_pContextItem;
    // The remembered item may have been removed since the menu was opened.
    if (item && row(item) < 0)
        item = nullptr;
    // Branches that act on one item also test it and do nothing without one; the filter actions
    // and "remove all" concern the whole list and need none. Changing the check state makes
    // QListWidget emit itemChanged, so no signal of our own is sent.
    if (source == m_pActivateAct && item)
        item->setCheckState(Qt::Checked);
    else if (source == m_pDeactivateAct && item)
        item->setCheckState(Qt::Unchecked);
    else if (source == m_pFilterAllActivateAct)
        emit contextFilterAllActivate();
    else if (source == m_pFilterAllToggleAct)
        emit contextFilterAllToggle();
    else if (source == m_pFilterAllSingleAct)
        emit contextFilterAllSingle();
    else if (source == m_pFilterAllDeactivateAct)
        emit contextFilterAllDeactivate();
    else if (source == m_pCopyAct && item)
        emit itemContextCopyClicked(item);
    else if (source == m_pResetAct && item)
        emit itemContextResetClicked(item);
    else if (source == m_pToTopAct && item)
        MoveItem(item, true);
    else if (source == m_pToBottomAct && item)
        MoveItem(item, false);
    else if (source == m_pRemoveAct && item)
        emit itemContextRemoveClicked(item);
    else if (source == m_pRemoveAllAct)
        emit itemContextRemoveAllClicked();
}

// ---- HDRTonemappingListWidget ------------------------------------------------------------------------

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget *parent) : QListWidget(parent)
{
    m_pAddAct = pplists::makeAction(this, "KontextMenuTMadd", tr("hinzufügen"));
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

HDRTonemappingListWidget::~HDRTonemappingListWidget() = default;

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    // Adding is the only entry, so a click on empty space opens no menu.
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pAddAct);
        PostProcessLists::RunMenu(menu, event->globalPos());
    }
    QAbstractScrollArea::contextMenuEvent(event);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct && m_pContextItem && row(m_pContextItem) >= 0)
        emit contextItemAdd(m_pContextItem);
}

// ---- HDRPostProcessListWidget ------------------------------------------------------------------------

HDRPostProcessListWidget::HDRPostProcessListWidget(HDRPostProcessingDockWidget *dock)
    : HDRTonemappingListWidget(dock), m_pDock(dock)
{
    // The add action of the base reports through the base's slot; replace
    // that connection by this class's slot.
    disconnect(m_pAddAct, nullptr, this, nullptr);
    // If the base connection were still in place, one click on "add" would emit contextItemAdd
    // twice.
    connect(m_pAddAct, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    using pplists::makeAction;
    m_pFilterAllAct = makeAction(this, "FilterListAllActive", tr("m_pFilterAllAct"));
    // The category actions in the table of contextMenuEvent start without an icon, because theirs
    // depends on the state of the dock's buttons and is chosen there.
    m_pFilterEnhanceAct = makeAction(this, nullptr, tr("m_pFilterEnhanceAct"));
    m_pFilterGeometryAct = makeAction(this, nullptr, tr("m_pFilterGeometryAct"));
    m_pFilterExposureAct = makeAction(this, nullptr, tr("m_pFilterExposureAct"));
    m_pFilterColorizeAct = makeAction(this, nullptr, tr("m_pFilterColorizeAct"));
    m_pFilterSmoothAct = makeAction(this, nullptr, tr("m_pFilterSmoothAct"));
    m_pFilterArtisticAct = makeAction(this, nullptr, tr("m_pFilterArtisticAct"));
    m_pFilterMaskAct = makeAction(this, nullptr, tr("m_pFilterMaskAct"));
    m_pFilterPanoramaAct = makeAction(this, nullptr, tr("m_pFilterPanoramaAct"));
    m_pFilterNoneAct = makeAction(this, "FilterListAllInActive", tr("m_pFilterNoneAct"));
    for (QAction *action : {m_pFilterAllAct, m_pFilterEnhanceAct, m_pFilterGeometryAct, m_pFilterExposureAct,
                            m_pFilterColorizeAct, m_pFilterSmoothAct, m_pFilterArtisticAct, m_pFilterMaskAct,
                            m_pFilterPanoramaAct, m_pFilterNoneAct})
        connect(action, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
}

HDRPostProcessListWidget::~HDRPostProcessListWidget() = default;

// Unlike in the base list, a menu also opens over empty space; it then starts with the filter
// entries and leaves out "add".
void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllAct);
    menu.addAction(m_pFilterNoneAct);
    menu.addSeparator();
    struct Entry {
        QAction *action;
        int category;
        const char *on;
        const char *off;
    };
    // The order here is the order in the menu. The numbers agree with
    // PPOperatorDefinitions::CategoryNumber, for example "mask" 7 and "enhance" 1; category 0,
    // "tonemapping", has no entry.
    const Entry entries[] = {
        {m_pFilterMaskAct, 7, "FilterListMaskActive", "FilterListMaskInActive"},
        {m_pFilterEnhanceAct, 1, "FilterListEnhanceActive", "FilterListEnhanceInActive"},
        {m_pFilterGeometryAct, 2, "FilterListGeometryActive", "FilterListGeometryInActive"},
        {m_pFilterExposureAct, 3, "FilterListLuminanceActive", "FilterListLuminanceInActive"},
        {m_pFilterColorizeAct, 4, "FilterListColorActive", "FilterListColorInActive"},
        {m_pFilterSmoothAct, 5, "FilterListSmoothActive", "FilterListSmoothInActive"},
        {m_pFilterArtisticAct, 6, "FilterListArtisticActive", "FilterListArtisticInActive"},
    };
    for (const Entry &e : entries) {
        // Asked anew at each opening, so the icons follow buttons that were switched elsewhere in
        // the meantime. Without a dock every category shows its off icon.
        const bool checked = m_pDock && m_pDock->IsCategoryButtonChecked(e.category);
        e.action->setIcon(GUI::ThemeIcon(QLatin1String(checked ? e.on : e.off)));
        menu.addAction(e.action);
    }
    PostProcessLists::RunMenu(menu, event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

// Filter choices are passed on as signals and nothing in the list or its icons changes here; the
// new state shows when the menu is next opened.
void HDRPostProcessListWidget::contextClick()
{
    QObject *source = sender();
    if (source == m_pAddAct) {
        if (m_pContextItem && row(m_pContextItem) >= 0)
            emit contextItemAdd(m_pContextItem);
    } else if (source == m_pFilterAllAct)
        emit contextFilterAll();
    else if (source == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (source == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (source == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (source == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (source == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (source == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (source == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (source == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (source == m_pFilterNoneAct)
        emit contextFilterNone();
}
