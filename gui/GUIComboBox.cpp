/*
 * Runs a combo box whose list is wired up on first opening and whose item looks are written into
 * the model as item data. Right clicks travel from the hooked list through OnContextMenu() to
 * SigContextMenu(), which carries the row and a global position. showPopup() and hidePopup() share
 * m_bPopupOpen, so one opening yields one SigListClosed(). Wheel and arrow keys reach the base
 * class only under the conditions checked here.
 */
#include "gui/GUIComboBox.h"

#include "gui/GUIDiagnosticLine.h"
#include "gui/GUIStyle.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>

int GUI::CountSelectableItems(QComboBox *comboBox)
{
    // A null box and a model of another type both end as a null model and give 0.
    auto *model = comboBox ? qobject_cast<QStandardItemModel *>(comboBox->model()) : nullptr;
    if (!model)
        return 0;
    int count = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QStandardItem *item = model->item(row, 0);
        // item() returns null for a row that was never filled; such rows are not counted.
        if (item && item->isSelectable())
            ++count;
    }
    return count;
}

GUI::CComboBox::CComboBox(QWidget *parent, bool markCurrentItem) : QComboBox(parent), m_bMarkCurrentItem(markCurrentItem)
{
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(ScaleForScreen(24, 1.25f));
    if (m_bMarkCurrentItem)
        connect(this, &QComboBox::currentIndexChanged, this, &CComboBox::OnCurrentIndexChanged);
}

GUI::CComboBox::~CComboBox() = default;

void GUI::CComboBox::SetCurrentIndex(int index, bool block)
{
    if (index < 0 || index >= count())
        return;
    // The earlier state is put back instead of plain false, so a caller that had already blocked
    // the signals keeps them blocked afterwards. With block false they are open during this call
    // even then.
    const bool wasBlocked = blockSignals(block);
    setCurrentIndex(index);
    blockSignals(wasBlocked);
}

void GUI::CComboBox::SetItemSelectable(int index, bool selectable)
{
    auto *standard = qobject_cast<QStandardItemModel *>(model());
    if (!standard || index < 0 || index >= count())
        return;
    QStandardItem *item = standard->item(index, 0);
    if (!item || item->isSelectable() == selectable)
        return;
    item->setSelectable(selectable);
    UpdateItemFonts();
    repaint();
}

void GUI::CComboBox::UpdateItemFonts()
{
    auto *standard = qobject_cast<QStandardItemModel *>(model());
    for (int i = 0; i < count(); ++i) {
        // Without a standard model the item stays null, so the row takes the branch that clears
        // its font.
        const QStandardItem *item = standard ? standard->item(i, 0) : nullptr;
        if (item && !item->isSelectable()) {
            QFont italic = font();
            italic.setItalic(true);
            setItemData(i, italic, Qt::FontRole);
        } else {
            // An invalid QVariant removes the stored font, so a row that became selectable again
            // loses its italics.
            setItemData(i, QVariant(), Qt::FontRole);
        }
    }
}

void GUI::CComboBox::OnCurrentIndexChanged(int index)
{
    // The signal tells only the new index, not the old one, so the colour is cleared on all rows
    // first. Going from row 2 to row 5 clears both and then colours 5.
    for (int i = 0; i < count(); ++i)
        setItemData(i, QVariant(), Qt::ForegroundRole);
    QColor select;
    // With index -1 (nothing current) or a colour that cannot be resolved, no row stays marked.
    if (index >= 0 && index < count() && ResolveTokenColor("STYLE_SELECTCOLOR", &select))
        setItemData(index, select, Qt::ForegroundRole);
}

void GUI::CComboBox::OnContextMenu(QPoint pos)
{
    // A click below the last entry hits no item and gives row -1, which ends here without a
    // signal.
    const int row = view()->indexAt(pos).row();
    if (row < 0 || row >= count())
        return;
    WriteDiagnosticLine(QString("GUI::CComboBox::OnContextMenu() -> Index: %1").arg(row));
    emit SigContextMenu(row, view()->viewport()->mapToGlobal(pos));
}

namespace {
// The list's right-click hooks. Asking a box for its list builds the whole
// popup, so they go in when the list first opens, not with the box (the
// parameter pages hold hundreds of boxes).
void hookList(GUI::CComboBox *box)
{
    QAbstractItemView *list = box->view();
    const char *const hooked = "verdaneListHooked";
    // The mark sits on the list, not on the box: reopening does not connect a second time, which
    // would repeat SigContextMenu() for one click, while a list set later gets its own hooks.
    if (list->property(hooked).toBool())
        return;
    list->setProperty(hooked, true);
    list->viewport()->installEventFilter(box);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, box, &GUI::CComboBox::OnContextMenu);
}
} // namespace

void GUI::CComboBox::showPopup()
{
    hookList(this);
    m_bPopupOpen = true;
    // Listeners learn the starting row at once, before the mouse or a key has moved the highlight.
    if (currentIndex() >= 0 && currentIndex() < count())
        emit highlighted(currentIndex());
    QComboBox::showPopup();
}

void GUI::CComboBox::hidePopup()
{
    // hidePopup() may run with no list open; the flag keeps that silent. It is cleared after the
    // signal, so listeners still see IsPopupOpen() as true.
    if (m_bPopupOpen)
        emit SigListClosed();
    m_bPopupOpen = false;
    QComboBox::hidePopup();
}

void GUI::CComboBox::showEvent(QShowEvent *event)
{
    if (m_bWidenOnShow && minimumSizeHint().isValid())
        setMinimumWidth(minimumSizeHint().width() + 10);
    QComboBox::showEvent(event);
}

void GUI::CComboBox::wheelEvent(QWheelEvent *event)
{
    if (hasFocus()) {
        WriteDiagnosticLine("GUI::CComboBox::wheelEvent -> Proceed.");
        QComboBox::wheelEvent(event);
        return;
    }
    // Without the focus the wheel belongs to the parent (a scroll area scrolls).
    WriteDiagnosticLine("GUI::CComboBox::wheelEvent -> Ignored.");
    event->ignore();
}

bool GUI::CComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        WriteDiagnosticLine("GUI::CComboBox::eventFilter() -> MouseButtonRelease.");
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            // A right click opens the owner's context menu; the list stays open.
            WriteDiagnosticLine("GUI::CComboBox::eventFilter() -> RightButton.");
            return true;
        }
        if (mouse->button() == Qt::LeftButton)
            WriteDiagnosticLine("GUI::CComboBox::eventFilter() -> LeftButton.");
    }
    return QComboBox::eventFilter(watched, event);
}

// True means the key was swallowed and the caller must skip the base handler. This happens only to
// Up and Down while m_bPassUpDownKeys is false; accepting the event keeps Qt from offering it to
// the parent.
bool GUI::CComboBox::dropUpDownKey(QKeyEvent *event)
{
    if (m_bPassUpDownKeys || (event->key() != Qt::Key_Down && event->key() != Qt::Key_Up))
        return false;
    WriteDiagnosticLine("GUI::CComboBox::CheckKeyEvent() -> Qt::Key_Down or Qt::Key_Up not passed to parent.");
    event->accept();
    return true;
}

void GUI::CComboBox::keyPressEvent(QKeyEvent *event)
{
    if (!dropUpDownKey(event))
        QComboBox::keyPressEvent(event);
}

void GUI::CComboBox::keyReleaseEvent(QKeyEvent *event)
{
    if (!dropUpDownKey(event))
        QComboBox::keyReleaseEvent(event);
}
