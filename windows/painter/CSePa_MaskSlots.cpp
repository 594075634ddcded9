/*
 * Shows the selected mask's layer values in widgets and offers a context menu that moves or
 * renames sub-type rows. Data runs from the model to the widgets in Refresh; no widget signal is
 * connected here, so edits take effect through slots the owner connects. The menu runs the other
 * way: OnSubTypeContextMenu builds it, runs it and hands the chosen action's number to Perform,
 * which changes the model. SigChanged then tells the listener to read the lists again.
 */
#include "windows/painter/CSePa_MaskSlots.h"

#include "windows/painter/CSePa_CompositePage.h"
#include "windows/painter/CSePa_Widgets.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIOpacityWidgets.h"
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "model/painter/CSelectivePainterModel.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {
namespace sepa_slots {

QString SlotToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// One runner for all menu objects, as it is not a member. While it is empty, the real QMenu::exec
// runs.
CSePa_SubTypeMenu::MenuRunner g_menuRunner;

// BuildMenu relies on this to refuse the other types, so Perform is not reached for them through
// the context menu.
bool HasUserOrder(int type) { return type == eMT_COMPOSITE || type == eMT_TEXTURE || type == eMT_COLORIZE; }

} // namespace sepa_slots
} // namespace

using namespace sepa_slots;

// ---- layer and removal slots ------------------------------------------------------------

const QVector<int> &CSePa_LayerSlots::SmartModeSubTypes()
{
    // Refresh asks just whether an id is contained, so the order of the ids has no effect there.
    static const QVector<int> ids{1, 2, 3, 4, 10, 11, 6, 8, 9, 13};
    return ids;
}

CSePa_LayerSlots::CSePa_LayerSlots(CSelectivePainterModel *model, QWidget *parent) : QWidget(parent), m_pModel(model)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    const int side = GUI::ScaleForScreen(26, 1.0f);

    auto *row = new QHBoxLayout;
    m_pIntensity = new GUI::CSlider(this, tr("Intensity"), tr("-"), tr("+"));
    m_pIntensity->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pIntensity->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensity->setToolTip(SlotToolTip(tr("tooltip Selective Painter Window Mask Intensity")));
    // The default intensity is the end of its range.
    m_pIntensity->SetDefaultValueRel(SSePa_MaskBufferParam().fIntensityRel);
    row->addWidget(m_pIntensity, 1);
    m_pRemove = new GUI::CPushButton(this);
    m_pRemove->setObjectName(QStringLiteral("SP_RemoveMask"));
    m_pRemove->setFixedSize(side, side);
    m_pRemove->setIcon(QIcon::fromTheme(QStringLiteral("SP_RemoveMask")));
    m_pRemove->setToolTip(SlotToolTip(tr("tooltip Selective Painter Window Remove Mask")));
    // The mask controls put the remove button into their sub-type row.
    column->addLayout(row);

    m_pLayerFX = new GUI::CComboBox(this);
    m_pLayerFX->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pLayerFX->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pLayerFX->setToolTip(SlotToolTip(tr("tooltip Selective Painter Window Layer FX Selector")));
    // Refresh finds the row by item data, so the box has to be filled with the layer modes before
    // the first Refresh.
    HDRPostProcessingDockWidget::FillLayerModeComboBox(m_pLayerFX);
    m_pLayerFX->setMaxVisibleItems(28);
    column->addWidget(m_pLayerFX);

    // The standard masks' smart mode and the defaults of the mask's values.
    // The mask controls lay it out on their standard page.
    m_pSmartArea = new CSePa_MaskControls::CNestedControlWidget(this);
    // The cast is unchecked: it relies on the nested widget having a QVBoxLayout from its
    // construction on.
    auto *area = static_cast<QVBoxLayout *>(m_pSmartArea->layout());
    area->setContentsMargins(0, 0, 0, 0);
    m_pSmartMode = new GUI::CCheckBox(tr("Smart Mode"), m_pSmartArea);
    m_pSmartMode->setToolTip(SlotToolTip(tr("tooltip Selective Painter Window Standard Smart Mode")));
    area->addWidget(m_pSmartMode);
    // The area holds the check box: the button row follows after a spacing.
    m_pDefaults = SePa_AddDefaultsButton(m_pSmartArea, area);
}

// Reads the selected mask once and sets all controls from it. The type shown decides which
// controls are visible, while the mask's own state decides whether they are enabled.
void CSePa_LayerSlots::Refresh(int type)
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    const CSePa_MaskDescription d = c.GetSelectedMask();
    const bool valid = c.IsMasksAvailable() && c.IsSelectedMaskValid();
    // Stands in when there is no valid mask or no buffer parameter, so the code below can read bp
    // without further null checks. It is declared at function level because bp may point to it
    // until the end.
    const SSePa_MaskBufferParam fallback;
    const SSePa_MaskBufferParam *bp = valid ? c.GetBuffer(d).GetParam() : nullptr;
    if (!bp)
        bp = &fallback;
    const bool active = valid && bp->bActive;
    // Slots can ask IsRefreshing() to tell a change made here from one made by the user. The flag
    // has to be cleared on every way out, so an early return added below must reset it too.
    m_bRefreshing = true;
    m_pIntensity->SetValueRel(bp->fIntensityRel, true);
    m_pIntensity->SetControlsEnabled(active);
    m_pRemove->setEnabled(active);
    m_pLayerFX->setEnabled(active);
    // The first row whose data equals the mask's layer FX is selected. Rows without data are
    // skipped, since an invalid QVariant would convert to 0 and could match by mistake. If no row
    // matches, the former selection stays.
    for (int r = 0; r < m_pLayerFX->count(); ++r) {
        const QVariant v = m_pLayerFX->itemData(r);
        if (v.isValid() && v.toInt() == bp->iLayerFX) {
            const QSignalBlocker block(m_pLayerFX);
            m_pLayerFX->setCurrentIndex(r);
            break;
        }
    }
    m_pIntensity->setVisible(type == eMT_STANDARD || type == eMT_COMPOSITE || type == eMT_TEXTURE ||
                             type == eMT_COLORFILTER || type == eMT_COLORIZE);
    // The same three types as in HasUserOrder. A standard or colour filter mask thus shows the
    // intensity without the layer FX, and type -1 shows neither.
    m_pLayerFX->setVisible(type == eMT_COMPOSITE || type == eMT_TEXTURE || type == eMT_COLORIZE);
    // The standard page: smart mode for the listed sub-types, shown while
    // the mask is in use.
    const bool smart = active && type == eMT_STANDARD && d.m_iType == eMT_STANDARD &&
                       SmartModeSubTypes().contains(d.m_iSubType);
    // The page shown and the selected mask can differ in type, which is why both were compared
    // above. While the area is hidden its controls keep their old values.
    m_pSmartArea->setVisible(smart);
    if (smart) {
        const SSePa_MaskParam &p = c.GetParam(d);
        m_pSmartMode->SetValue(p.bSTD_SmartMode, true);
        SSePa_MaskParam defaults;
        defaults.ResetFresh();
        // The button is enabled once any value that the comparison covers differs from a freshly
        // reset parameter set.
        m_pDefaults->setEnabled(p != defaults);
    }
    m_bRefreshing = false;
}

// ---- sub-type menu ----------------------------------------------------------------------

CSePa_SubTypeMenu::CSePa_SubTypeMenu(CSelectivePainterModel *model, QWidget *parent)
    : QObject(parent), m_pModel(model), m_pParent(parent)
{
}

// Applies to all menus, including those that already exist. An empty function brings back
// QMenu::exec.
void CSePa_SubTypeMenu::SetMenuRunner(MenuRunner runner) { g_menuRunner = std::move(runner); }

// The menu gets m_pParent as its Qt parent, yet the caller may delete it earlier: a QObject
// removes itself from its parent when destroyed, so it is not deleted twice.
QMenu *CSePa_SubTypeMenu::BuildMenu(int type, int row, int rowCount)
{
    if (!HasUserOrder(type) || row < 0 || row >= rowCount)
        return nullptr;
    auto *menu = new QMenu(m_pParent);
    struct SItem {
        const char *icon;
        QString text;
        bool enabled;
    };
    // Moves that would lead out of the list are disabled. Of 4 rows, row 0 can go down or last and
    // row 3 can go first or up; with a single row just the renaming is left.
    const SItem items[] = {{"SP_KontextMenu_First", tr("Position Anfang"), row != 0},
                           {"SP_KontextMenu_Up", tr("Position Hoch"), row != 0},
                           {"SP_KontextMenu_Down", tr("Position Runter"), row < rowCount - 1},
                           {"SP_KontextMenu_Last", tr("Position Ende"), row < rowCount - 1},
                           {"SP_KontextMenu_Rename", tr("Umbenennen"), true}};
    for (int i = 0; i < 5; ++i) {
        QAction *a = menu->addAction(QIcon::fromTheme(QString::fromLatin1(items[i].icon)), items[i].text);
        // The index in items is the action number that Perform switches on, so the order of the
        // table and the case labels must change together.
        a->setData(i);
        a->setEnabled(items[i].enabled);
    }
    return menu;
}

// Works on the displayed row and does not check it against the list itself; BuildMenu has done so
// on the way through the context menu. An unknown action changes nothing and returns false.
bool CSePa_SubTypeMenu::Perform(int type, int row, int action)
{
    switch (action) {
    case 0: return m_pModel->SetSubTypeItemPos(type, row, 0);
    case 1: return m_pModel->ShiftSubTypeItem(type, row, -1);
    case 2: return m_pModel->ShiftSubTypeItem(type, row, +1);
    // The last position comes from the model's current order, not from the menu's row count: 5
    // entries give position 4.
    case 3: return m_pModel->SetSubTypeItemPos(type, row, int(m_pModel->GetOrder(type).size()) - 1);
    case 4: {
        // Names are stored by sub-type index, not by displayed row. Without this mapping a rename
        // after a reordering would hit another entry.
        const int slot = m_pModel->MapToSubTypeIdx(type, row);
        const QVector<QString> names = m_pModel->GetNames(type);
        std::printf("CSePa_MaskControls::RenameSubItem() - Type idx: %d   SubType: %d\n", type, slot);
        if (slot < 0 || slot >= names.size())
            return false;
        // The name shown: the user's, else the row's own.
        const QString current = names[slot].isEmpty() ? CSePa_MaskControls::DefaultSubTypeName(type, slot) : names[slot];
        const QString entered = GUI::InputQuery(m_pParent, tr("Maske umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                                                current, tr("OK"), tr("Abbrechen"));
        // The entered text goes to the model as it is, and the model's answer becomes the result.
        return m_pModel->SetSubTypeName(type, slot, entered);
    }
    default: return false;
    }
}

void CSePa_SubTypeMenu::OnSubTypeContextMenu(int type, int row, int rowCount, const QPoint &globalPos)
{
    std::printf("CSePa_MaskControls::OnSubTypeContextMenu() -> iCBIdx: %d\n", row);
    // Owns the menu until the function ends. The chosen action belongs to the menu, so its data
    // must be read before then.
    std::unique_ptr<QMenu> menu(BuildMenu(type, row, rowCount));
    if (!menu)
        return;
    std::printf("CSePa_MaskControls::OnSubTypeContextMenu() -> TypeIdx: %d\n", type);
    // The size has to be settled before height() is used. The menu opens above the pointer: a
    // click at y 500 with a menu 120 high places its top at 380.
    menu->adjustSize();
    const QPoint at(globalPos.x(), globalPos.y() - menu->height());
    QAction *chosen = g_menuRunner ? g_menuRunner(*menu, at) : menu->exec(at);
    if (!chosen)
        return;
    // Takes the menu off the screen before a rename opens its input dialog.
    menu->hide();
    Perform(type, row, chosen->data().toInt());
    // Whatever the action did, the type is selected again from its first row.
    emit SigChanged(type);
}
