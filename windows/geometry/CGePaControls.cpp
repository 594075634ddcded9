/*
 * Builds the two tool bars of the geometry view and turns slider moves, button clicks and
 * shortcuts into changes of the sets held by the painter's label. No set data is kept here: a slot
 * changes the label first and emits afterwards, so receivers read the new state. SigUpdate goes
 * out while a slider moves and when the selection or display changes, SigUpdateGeometry when an
 * edit is complete. The code here does not call either UpdateEnabled itself, so the owner has to
 * do so after slots or the selection change. Shortcuts are created in a separate step and start
 * blocked.
 */
#include "windows/geometry/CGePaControls.h"

#include "windows/geometry/CGeometryLabel.h"
#include "windows/geometry/CGeometryPainter.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIButtons.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"

#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QSignalMapper>

#include <algorithm>
#include <cstdio>

namespace {
namespace gepa_controls {
// The text is inserted as rich text, so markup characters inside a translated tip are interpreted
// and not shown literally.
QString wrapTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }
int S(int n) { return GUI::ScaleForScreen(n, 1.0f); }
} // namespace gepa_controls
} // namespace
using namespace gepa_controls;

// ---- top section ----------------------------------------------------------------------------

CGePaTopControls::CGePaTopControls(CGeometryPainter *painter) : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto *layout = new QHBoxLayout(this);
    // This expanding spacer and its twin after the loop share the free width, which keeps the
    // three sliders centred.
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // The gap is 2.6 % of the painter's fixed width but at least 20 pixels: a width of 1920 gives
    // about 50, a width of 600 would give 15.6 and therefore uses 20.
    const int spacing = std::max(20, Helper::Round(0.026f * float(painter->FixedSize().width())));
    struct SDef {
        const char *title, *minText, *maxText, *tip;
    };
    // QT_TR_NOOP only marks the literals for translation; the lookup happens in the tr() calls of
    // the loop. A text added here without the macro would not be extracted for the translators.
    const SDef defs[3] = {
        {QT_TR_NOOP("Rundung"), QT_TR_NOOP("Raute"), QT_TR_NOOP("Rechteck"), QT_TR_NOOP("tooltip Geometry Window Exponent")},
        {QT_TR_NOOP("Schärfe"), QT_TR_NOOP("Weich"), QT_TR_NOOP("Scharf"), QT_TR_NOOP("tooltip Geometry Window Sharpness")},
        {QT_TR_NOOP("Stärke"), QT_TR_NOOP("Gering"), QT_TR_NOOP("Hoch"), QT_TR_NOOP("tooltip Geometry Window Intensity")},
    };
    // The order must match the rows of defs, because entry i receives the slider built from row i.
    // Swapping one of them alone would bind a slider to the wrong set value.
    GUI::CSlider **targets[3] = {&m_pExponentSlider, &m_pSharpnessSlider, &m_pIntensitySlider};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            layout->addSpacing(spacing);
        auto *slider = new GUI::CSlider(this, tr(defs[i].title), tr(defs[i].minText), tr(defs[i].maxText),
                                        QStringLiteral("%"), 0, 100, -1);
        slider->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setFixedWidth(S(300));
        slider->SetDefaultValueRel(0.5f);
        slider->SetTracking(true);
        slider->setToolTip(wrapTip(tr(defs[i].tip)));
        layout->addWidget(slider, 0, Qt::AlignHCenter);
        connect(slider, &GUI::CSlider::SigValueChanged, this, &CGePaTopControls::OnSliderControlUpdated);
        connect(slider, &GUI::CSlider::SigControlFinished, this, &CGePaTopControls::OnSliderControlFinished);
        *targets[i] = slider;
    }
    layout->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

// The sliders are created with this widget as parent, so Qt deletes them and nothing has to be
// freed here.
CGePaTopControls::~CGePaTopControls() = default;

// Puts the sliders in the middle of their range without touching a set; values reach a set through
// SyncWithSelection(false).
void CGePaTopControls::InitSliders()
{
    for (GUI::CSlider *s : {m_pExponentSlider, m_pSharpnessSlider, m_pIntensitySlider})
        s->SetValueRel(0.5f, true);
}

// Copies between the sliders and the selected set, in the direction given by load: true moves the
// set into the sliders, false moves the sliders into the set. Without a selection it does nothing,
// so the sliders keep their last positions.
void CGePaTopControls::SyncWithSelection(bool load)
{
    CGeometryLabel *label = m_pPainter->Label();
    const int sel = label->FirstSelected();
    if (sel < 0)
        return;
    if (load) {
        const SGeometrySet s = label->GetSelectedSet();
        m_pExponentSlider->SetValueRel(s.fExponent.GetValue(), true);
        m_pSharpnessSlider->SetValueRel(s.fSharpness.GetValue(), true);
        m_pIntensitySlider->SetValueRel(s.fIntensity.GetValue(), true);
        return;
    }
    // Starting from the selected set's current values matters: only the three slider values are
    // replaced, while kind, centre and half size are written back as they were.
    SGeometrySet s = label->GetSelectedSet();
    s.fExponent.Set(m_pExponentSlider->GetValueRel());
    s.fSharpness.Set(m_pSharpnessSlider->GetValueRel());
    s.fIntensity.Set(m_pIntensitySlider->GetValueRel());
    label->Slot(sel)->Set().CopyFrom(s);
}

void CGePaTopControls::UpdateEnabled()
{
    const bool selected = m_pPainter->Label()->FirstSelected() >= 0;
    for (GUI::CSlider *s : {m_pExponentSlider, m_pSharpnessSlider, m_pIntensitySlider})
        s->SetControlsEnabled(selected);
}

// Runs while a slider is being moved. The set is written before the signal, so whoever redraws on
// SigUpdate already sees the new value.
void CGePaTopControls::OnSliderControlUpdated()
{
    std::puts("CGePaTopControls::OnSliderControlUpdated()");
    SyncWithSelection(false);
    emit SigUpdate();
}

// The end of a slider move stores the values once more and reports a finished edit, which is why
// it emits SigUpdateGeometry and not SigUpdate.
void CGePaTopControls::OnSliderControlFinished()
{
    std::puts("CGePaTopControls::OnSliderControlFinished()");
    SyncWithSelection(false);
    emit SigUpdateGeometry();
}

// ---- bottom section -------------------------------------------------------------------------

CGePaBottomControls::CGePaBottomControls(CGeometryPainter *painter)
    : GUI::CGlobalSectionFrame(painter), m_pPainter(painter)
{
    auto *outer = new QHBoxLayout(this);
    // Shared builder for the square icon buttons. The tip arrives as an untranslated key and is
    // translated here, so callers wrap it in QT_TR_NOOP.
    auto iconButton = [this](const QIcon &icon, const char *tip) {
        auto *b = new QPushButton(icon, QString(), this);
        b->setFixedSize(S(34), S(34));
        b->setToolTip(wrapTip(tr(tip)));
        return b;
    };
    outer->addSpacing(4);
    m_pReset = new QPushButton(tr("Reset"), this);
    m_pReset->setFixedSize(2 * S(76), S(34));
    m_pReset->setToolTip(wrapTip(tr("tooltip Geometry Window Reset")));
    // Reset and the finish button both get stretch 1 and are equally wide, which holds the inner
    // button row in the middle.
    outer->addWidget(m_pReset, 1, Qt::AlignLeft);
    auto *inner = new QHBoxLayout;
    outer->addLayout(inner);

    m_pAddPos = iconButton(QIcon::fromTheme(QStringLiteral("GeometryAddPositive")), QT_TR_NOOP("tooltip Geometry Window Add Positive"));
    m_pAddNeg = iconButton(QIcon::fromTheme(QStringLiteral("GeometryAddNegative")), QT_TR_NOOP("tooltip Geometry Window Add Negative"));
    m_pInvert = iconButton(QIcon::fromTheme(QStringLiteral("GeometryInvert")), QT_TR_NOOP("tooltip Geometry Window Invert Selected"));
    m_pDuplicate = iconButton(QIcon::fromTheme(QStringLiteral("GeometryDuplicate")), QT_TR_NOOP("tooltip Geometry Window Duplicate Selected"));
    m_pDelete = iconButton(QIcon::fromTheme(QStringLiteral("GeometrySingleDelete")), QT_TR_NOOP("tooltip Geometry Window Delete Selected"));
    m_pInvertAll = iconButton(QIcon::fromTheme(QStringLiteral("GeometryInvertAll")), QT_TR_NOOP("tooltip Geometry Window Invert All"));
    const QIcon displayIcons[3] = {QIcon::fromTheme(QStringLiteral("GeometryShowNone")),
                                   QIcon::fromTheme(QStringLiteral("GeometryShowSingle")),
                                   QIcon::fromTheme(QStringLiteral("GeometryShowAll"))};
    static const char *displayTips[3] = {QT_TR_NOOP("tooltip Geometry Window Display Geometries None"),
                                         QT_TR_NOOP("tooltip Geometry Window Display Geometries Single"),
                                         QT_TR_NOOP("tooltip Geometry Window Display Geometries All")};
    // The group makes the three buttons exclusive, and the ids 0 to 2 equal the EDisplay values
    // that OnDisplayGeometriesChanged expects.
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        auto *b = new GUI::CContextMenuPushButton(this);
        b->setIcon(displayIcons[i]);
        b->setCheckable(true);
        b->setFixedSize(S(34), S(34));
        b->setToolTip(wrapTip(tr(displayTips[i])));
        // The first button carries id -1, which OnContextmenu ignores; the other two carry 0 and
        // open the strength menu, since strength means nothing while no set is displayed.
        b->SetContextMenuId(i == 0 ? -1 : 0);
        b->SetContextMenuOnlyWhenChecked(true);
        m_pDisplayGroup->addButton(b, i);
        connect(b, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGePaBottomControls::OnContextmenu);
        m_pDisplay[i] = b;
    }
    m_pNext = iconButton(QIcon::fromTheme(QStringLiteral("GeometrySelectNext")), QT_TR_NOOP("tooltip Geometry Window Select Next Geometry"));
    m_pPrevious = iconButton(QIcon::fromTheme(QStringLiteral("GeometrySelectPrevious")), QT_TR_NOOP("tooltip Geometry Window Select Previous Geometry"));

    for (QWidget *w : {static_cast<QWidget *>(m_pAddPos), static_cast<QWidget *>(m_pAddNeg)})
        inner->addWidget(w, 0, Qt::AlignHCenter);
    inner->addSpacing(10);
    for (QWidget *w : {m_pInvert, m_pDuplicate, m_pDelete})
        inner->addWidget(w, 0, Qt::AlignHCenter);
    inner->addSpacing(10);
    inner->addWidget(m_pInvertAll, 0, Qt::AlignHCenter);
    inner->addSpacing(50);
    for (auto *b : m_pDisplay)
        inner->addWidget(b, 0, Qt::AlignHCenter);
    inner->addSpacing(50);
    inner->addWidget(m_pNext, 0, Qt::AlignHCenter);
    inner->addWidget(m_pPrevious, 0, Qt::AlignHCenter);

    m_pFinish = new QPushButton(tr("Beenden"), this);
    m_pFinish->setFixedSize(2 * S(76), S(34));
    m_pFinish->setToolTip(wrapTip(tr("tooltip Geometry Window Beenden")));
    outer->addWidget(m_pFinish, 1, Qt::AlignRight);
    outer->addSpacing(4);

    connect(m_pReset, &QPushButton::clicked, painter, &CGeometryPainter::OnReset);
    connect(m_pFinish, &QPushButton::clicked, painter, &CGeometryPainter::OnFinish);
    connect(m_pAddPos, &QPushButton::clicked, this, &CGePaBottomControls::OnAddPos);
    connect(m_pAddNeg, &QPushButton::clicked, this, &CGePaBottomControls::OnAddNeg);
    connect(m_pInvert, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertSelected);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CGePaBottomControls::OnDuplicateSelected);
    connect(m_pDelete, &QPushButton::clicked, this, &CGePaBottomControls::OnDeleteSelected);
    connect(m_pInvertAll, &QPushButton::clicked, this, &CGePaBottomControls::OnInvertAll);
    // The group reports on the press, not on the release. Setting the check mark from code does
    // not raise idPressed, so SetDisplayNone has to store the mode itself.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGePaBottomControls::OnDisplayGeometriesChanged);
    // clicked carries no direction, so the mapper supplies it: 1 for next and 0 for previous, the
    // values that OnSelectOther takes. SetupShortcuts uses the same two numbers.
    auto *mapper = new QSignalMapper(this);
    mapper->setMapping(m_pNext, 1);
    mapper->setMapping(m_pPrevious, 0);
    connect(m_pNext, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(m_pPrevious, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
}

CGePaBottomControls::~CGePaBottomControls() = default;

// Checking the first button unchecks the others through the exclusive group. No signal is emitted,
// so a caller that needs a redraw has to trigger it.
void CGePaBottomControls::SetDisplayNone()
{
    m_pDisplay[0]->setChecked(true);
    m_eDisplay = eDISPLAY_NONE;
}

void CGePaBottomControls::OnAddPos()
{
    m_pPainter->Label()->AddSet(true);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnAddNeg()
{
    m_pPainter->Label()->AddSet(false);
    emit SigUpdateGeometry();
}

// A changed selection leaves the set values alone, so SigUpdate is enough here.
void CGePaBottomControls::OnSelectOther(int mode)
{
    m_pPainter->Label()->SelectOther(mode != 0);
    emit SigUpdate();
}

void CGePaBottomControls::OnInvertSelected()
{
    // FirstSelected gives a negative index when nothing is selected. The inversion is then
    // skipped, but the signal is still emitted.
    const int sel = m_pPainter->Label()->FirstSelected();
    if (sel >= 0)
        m_pPainter->Label()->InvertSet(sel);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDuplicateSelected()
{
    m_pPainter->Label()->DuplicateSelected();
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDeleteSelected()
{
    m_pPainter->Label()->DeleteSelected();
    emit SigUpdateGeometry();
}

// Walks over all slots, not just the selected or displayed ones, and passes over the unused slots.
// The signal follows once after the loop, so receivers update a single time however many sets were
// inverted.
void CGePaBottomControls::OnInvertAll()
{
    for (int i = 0; i < CGeometryLabel::kSlots; ++i)
        if (m_pPainter->Label()->Slot(i)->IsUsed())
            m_pPainter->Label()->InvertSet(i);
    emit SigUpdateGeometry();
}

void CGePaBottomControls::OnDisplayGeometriesChanged(int id)
{
    // An id other than 1 or 2 falls back to no display.
    m_eDisplay = id == 1 ? eDISPLAY_SINGLE : id == 2 ? eDISPLAY_ALL : eDISPLAY_NONE;
    emit SigUpdate();
}

void CGePaBottomControls::OnContextmenu(int id, QPoint globalPos)
{
    if (id == 0)
        ShowDisplayMenu(globalPos);
}

void CGePaBottomControls::ShowDisplayMenu(const QPoint &globalPos)
{
    QMenu menu(this);
    static const char *texts[3] = {QT_TR_NOOP("Darstellung stark"), QT_TR_NOOP("Darstellung normal"),
                                   QT_TR_NOOP("Darstellung schwach")};
    // The strengths run parallel to texts, and the index is stored as the data of each action, so
    // both arrays must change together.
    static const float strengths[3] = {0.7f, 0.5f, 0.3f};
    for (int i = 0; i < 3; ++i) {
        QAction *a = menu.addAction(tr(texts[i]));
        a->setCheckable(true);
        a->setData(i);
        // The tolerance of 0.1 is half the step between two strengths, so at most one entry is
        // ticked. With the initial 0.5, the distance to 0.7 and 0.3 is about 0.2 and just the
        // middle entry matches.
        a->setChecked(std::abs(m_fStrength - strengths[i]) < 0.1f);
    }
    // The size has to be settled before exec, because the menu's height is used to open it upwards
    // from the click: a click at y 900 with a menu 80 high puts its top at 820.
    menu.adjustSize();
    QAction *chosen = menu.exec(QPoint(globalPos.x(), globalPos.y() - menu.height()));
    // exec returns null when the menu is dismissed; strength and view then stay as they are.
    if (chosen && chosen->data().toInt() < 3) {
        m_fStrength = strengths[chosen->data().toInt()];
        emit SigUpdate();
    }
}

// Derives every button's state from the label's slots: adding needs a free slot, duplicating needs
// both a selection and a free slot, and stepping needs at least two used sets. It stores nothing,
// so it can be called as often as needed.
void CGePaBottomControls::UpdateEnabled()
{
    CGeometryLabel *label = m_pPainter->Label();
    const int used = label->CountUsed();
    const bool free = label->FirstFree() >= 0;
    const bool selected = label->FirstSelected() >= 0;
    m_pReset->setEnabled(used > 0);
    m_pAddPos->setEnabled(free);
    m_pAddNeg->setEnabled(free);
    m_pInvert->setEnabled(selected);
    m_pDuplicate->setEnabled(selected && free);
    m_pDelete->setEnabled(selected);
    m_pInvertAll->setEnabled(used > 0);
    m_pNext->setEnabled(used > 1);
    m_pPrevious->setEnabled(used > 1);
    update();
}

// Creates the six shortcuts with the painter as their parent widget, so they belong to the whole
// view and not just to this bar. CreateShortcut may give null, and such an entry simply stays
// unconnected.
void CGePaBottomControls::SetupShortcuts(CShortcutRegistry &registry)
{
    registry.SetGroup(QStringLiteral("GeometryPainter"));
    auto *mapper = new QSignalMapper(this);
    connect(mapper, &QSignalMapper::mappedInt, this, &CGePaBottomControls::OnSelectOther);
    QWidget *parent = m_pPainter;
    m_pShortcuts[0] = registry.CreateShortcut(parent, QStringLiteral("deleteSelected"));
    // Going through click() keeps the button's rules: a disabled delete button ignores the key.
    // The two stepping shortcuts below call OnSelectOther directly and do not depend on the
    // enabled state of their buttons.
    if (m_pShortcuts[0])
        connect(m_pShortcuts[0], &QShortcut::activated, m_pDelete, &QPushButton::click);
    m_pShortcuts[1] = registry.CreateShortcut(parent, QStringLiteral("selectPrevious"));
    m_pShortcuts[2] = registry.CreateShortcut(parent, QStringLiteral("selectNext"));
    for (int i = 1; i <= 2; ++i)
        if (m_pShortcuts[i]) {
            // Entry 1 (previous) maps to 0 and entry 2 (next) maps to 1, matching the mapping of
            // the two buttons.
            mapper->setMapping(m_pShortcuts[i], i - 1);
            connect(m_pShortcuts[i], &QShortcut::activated, mapper, qOverload<>(&QSignalMapper::map));
        }
    static const char *display[3] = {"displayNone", "displaySelected", "displayAll"};
    for (int i = 0; i < 3; ++i) {
        m_pShortcuts[3 + i] = registry.CreateShortcut(parent, QLatin1String(display[i]));
        // click() also raises the pressed signal, so the key takes the same path through idPressed
        // as the mouse.
        if (m_pShortcuts[3 + i])
            connect(m_pShortcuts[3 + i], &QShortcut::activated, m_pDisplay[i], &QPushButton::click);
    }
    // The shortcuts stay silent until SetShortcutsBlocked(false) is called.
    SetShortcutsBlocked(true);
    m_bShortcutsCreated = true;
}

// Holds back the activated signals while the shortcuts stay registered. Before SetupShortcuts has
// run all entries are null and the call has no effect.
void CGePaBottomControls::SetShortcutsBlocked(bool blocked)
{
    for (QShortcut *s : m_pShortcuts)
        if (s)
            s->blockSignals(blocked);
}
