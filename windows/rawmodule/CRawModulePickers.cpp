/*
 * Builds three composite controls for the column and moves their values between widgets and the
 * SRawModuleData record. The factory creates a control, wires it to the column and registers its
 * ids; after that UpdateWidgets copies record to widgets and StoreValues copies widgets to record.
 * User changes leave as SigControlUpdate for values kept in the record, or as SigUpdate for
 * display settings kept in the control itself. A pick button's press goes out to the column, and
 * the relayed state comes back into the same slot, which checks sender() so as not to send it out
 * again.
 */
#include "windows/rawmodule/CRawModulePickers.h"

#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleLayout.h"

#include "gui/GUIButtons.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_preferences.h"
#include "model/rawadjust/RawModuleDescriptors.h"
#include "model/rawadjust/SRawModuleData.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
using PickerData = SRawModuleData;

// Limits a fraction to 0 to 1: 1.2 becomes 1 and -0.1 becomes 0.
float pickerUnit(float f) { return std::clamp(f, 0.0f, 1.0f); }
// Fractions less than about 0.0000012 apart count as equal, so rounding between widget and record
// isn't reported as a change.
bool pickerSameFraction(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

GUI::CPushButton *pickerButton(QWidget *parent, const QString &icon, const QString &tip, bool checkable, int height = 0)
{
    auto *b = new GUI::CPushButton(parent);
    b->setFlat(true);
    b->setCheckable(checkable);
    const int side = GUI::ScaleForScreen(26);
    // A height of 0 gives a square button; a positive height is used as it is, so the caller has
    // to scale it first.
    b->setFixedSize(side, height > 0 ? height : side);
    b->setIcon(QIcon::fromTheme(icon));
    b->setToolTip(RawModuleToolTip(tip));
    return b;
}

QWidget *pickerGap(QWidget *parent, int width)
{
    auto *w = new QWidget(parent);
    // The height of 0 keeps the gap from making its row taller.
    w->setFixedSize(width, 0);
    return w;
}

// A checkable button set to `on` without its toggled signal.
void pickerSetChecked(QPushButton *button, bool on)
{
    if (button->isChecked() == on)
        return;
    // Without the blocker, toggled would run the picker's slot with the button as sender(), and a
    // state relayed by the column would go out again as if the user had clicked.
    const QSignalBlocker block(button);
    button->setChecked(on);
}

// Fraction of a slider's value in the record and back.
bool pickerStoreSlider(const CRawModuleSlider *s, SRawModuleData &data)
{
    const float f = pickerUnit(s->GetValueRel());
    // The record's value is clamped for the comparison only. With 1.2 stored and the slider at 1,
    // both sides are 1: nothing is written, the record keeps 1.2 and the result is false.
    if (pickerSameFraction(pickerUnit(data.Get(PickerData::EValueFloat(s->m_iValue))), f))
        return false;
    data.Set(PickerData::EValueFloat(s->m_iValue), f);
    return true;
}
} // namespace

// ---- base and factory ------------------------------------------------------------------------------

CRawModuleCustomControl::CRawModuleCustomControl(QWidget *parent, int controlId, int group)
    : QWidget(parent)
    , m_iControlId(controlId)
    , m_iGroup(group)
{
}

// An inactive control stays hidden whatever the caller asks for. A change of m_bActive alone shows
// nothing; it counts at the next call.
void CRawModuleCustomControl::setVisible(bool visible) { QWidget::setVisible(visible && m_bActive); }

// Creates the control without a parent, so the caller has to place it in a widget tree that then
// owns it. The pickers are connected in both directions: a button press and value changes go to
// the column, the relayed state and the picked result come back.
CRawModuleCustomControl *RawModuleCreateCustomControl(CRawModuleControls *column,
                                                      const CRawModuleValueContainer *values, int controlId,
                                                      int group)
{
    CRawModuleCustomControl *control = nullptr;
    switch (controlId) {
    case 4: {
        auto *picker = new CRawModuleColorPicker(nullptr, values, group);
        QObject::connect(picker, &CRawModuleColorPicker::SigControlUpdate, column,
                         &CRawModuleControls::OnControlUpdated);
        QObject::connect(picker, &CRawModuleColorPicker::SigPickColor, column, &CRawModuleControls::OnPickColor);
        QObject::connect(column, &CRawModuleControls::SigPickColorRelayed, picker, &CRawModuleColorPicker::OnPickColor);
        QObject::connect(column, &CRawModuleControls::SigSetColorRelayed, picker, &CRawModuleColorPicker::OnSetColor);
        control = picker;
        break;
    }
    case 68: {
        auto *grid = new CRawModuleGridControl(nullptr, group);
        QObject::connect(grid, &CRawModuleGridControl::SigUpdate, column, &CRawModuleControls::OnUpdate);
        control = grid;
        break;
    }
    case 72: {
        auto *picker = new CRawModuleRotatePicker(nullptr, values, group);
        QObject::connect(picker, &CRawModuleRotatePicker::SigControlUpdate, column,
                         &CRawModuleControls::OnControlUpdated);
        QObject::connect(picker, &CRawModuleRotatePicker::SigPickRotate, column, &CRawModuleControls::OnPickRotate);
        QObject::connect(picker, &CRawModuleRotatePicker::SigUpdate, column, &CRawModuleControls::OnUpdate);
        QObject::connect(column, &CRawModuleControls::SigPickRotateRelayed, picker,
                         &CRawModuleRotatePicker::OnPickRotate);
        QObject::connect(column, &CRawModuleControls::SigSetRotateRelayed, picker,
                         &CRawModuleRotatePicker::OnSetRotate);
        control = picker;
        break;
    }
    default:
        // An unknown id leaves before anything is registered, and the caller has to cope with the
        // null.
        return nullptr;
    }
    // Called on the finished object, so the override of the actual class runs. The grid control
    // has none and gets the empty base version, which adds nothing for id 68.
    control->RegisterAvailable();
    return control;
}

bool RawModuleIsGridVisible(const CRawModuleControls *column)
{
    if (!column)
        return false;
    // The grid is looked up among the column's child widgets, so it counts only once it has been
    // placed somewhere below the column.
    const auto *grid = column->findChild<CRawModuleGridControl *>();
    if (!grid || !grid->m_bGridEnabled)
        return false;
    // An index in range means that one category is selected, and the grid shows only if that is
    // its own. Any other value, such as -1, falls through to the test whether the grid's group is
    // open.
    const int selected = column->SelectedGroup();
    if (selected >= 0 && selected < CRawModuleControls::kGroupCount)
        return selected == grid->m_iGroup;
    const CRawModuleGroup *box = column->Group(grid->m_iGroup);
    return box && box->IsOpened();
}

// ---- colour picker ---------------------------------------------------------------------------------

CRawModuleColorPicker::CRawModuleColorPicker(QWidget *parent, const CRawModuleValueContainer *values, int group)
    : CRawModuleCustomControl(parent, 4, group)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *label = new QLabel(tr("Farbe"), this);
    row->addWidget(label, 1, Qt::AlignLeft);
    m_pPipetteButton = pickerButton(this, QStringLiteral("Pipette"),
                                  tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    row->addWidget(m_pPipetteButton, 0, Qt::AlignRight);
    row->addWidget(pickerGap(this, 22), 0, Qt::AlignRight);
    m_pResetButton = pickerButton(this, QStringLiteral("Reset"),
                                tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    row->addWidget(m_pResetButton, 0, Qt::AlignRight);
    row->addWidget(pickerGap(this, 10), 0, Qt::AlignRight);
    for (int id = 1; id <= 3; ++id) {
        // Without a value container no box is created at all. The other methods loop over m_Boxes
        // or test SpinBox for null, so they work with fewer than three boxes.
        const SRawModuleSpinBoxDesc *desc = values ? values->m_SpinBoxDescs.FindDesc(id) : nullptr;
        if (!desc)
            continue; // a spin box the table lacks is left out
        auto *box = new GUI::CSpinBoxExt(this, desc->iMin, desc->iMax);
        box->SetBaseStyleSheet(desc->strStyleSheet);
        // Default and reference start out equal but serve different ends: the reset button goes
        // back to the default, which SetResetValues can move, while IsModified compares with the
        // reference.
        box->SetDefaultValue(desc->iDefault);
        box->SetReferenceValue(desc->iDefault);
        box->SetReferenceMarking(true);
        box->SetTagColor(QColor::fromRgb(QRgb(MP_UI_GetAccentColor())));
        box->SetValue(desc->iDefault, true);
        box->setToolTip(RawModuleToolTip(desc->strToolTip));
        row->addWidget(box, 0, Qt::AlignRight);
        // Connected last, so setting up the box can't reach OnControlUpdated.
        connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleColorPicker::OnControlUpdated);
        m_Boxes.append({box, id, int(desc->eValue), desc->iMin, desc->iMax});
    }
    row->addWidget(pickerGap(this, 5), 0, Qt::AlignRight);
    m_pSwatch = new QLabel(this);
    const int side = GUI::ScaleForScreen(20);
    m_pSwatch->setFixedSize(side, side);
    m_pSwatch->setScaledContents(true);
    m_pSwatch->setStyleSheet(GUI::ResolveStyle(QStringLiteral("border: 2px solid; border-color: #STYLE_BACKGROUND+1;")));
    // A 4 by 4 pixmap is enough for a plain colour, as the label stretches it to its own size.
    m_SwatchPixmap = QPixmap(4, 4);
    m_SwatchPixmap.fill(Qt::black);
    m_pSwatch->setPixmap(m_SwatchPixmap);
    // Has to match the black fill above, because RefreshSwatch repaints only when the colour
    // differs from m_Color.
    m_Color = QColor(Qt::black);
    row->addWidget(m_pSwatch, 0, Qt::AlignRight);
    // Keyboard focus moves from the reset button to the pipette, against their order in the row.
    setTabOrder(m_pResetButton, m_pPipetteButton);
    connect(m_pPipetteButton, &QPushButton::toggled, this, &CRawModuleColorPicker::OnPickColor);
    connect(m_pResetButton, &QPushButton::clicked, this, &CRawModuleColorPicker::OnResetColor);
}

GUI::CSpinBoxExt *CRawModuleColorPicker::SpinBox(int controlId) const
{
    for (const SBox &b : m_Boxes)
        if (b.iControlId == controlId)
            return b.pBox;
    return nullptr;
}

void CRawModuleColorPicker::OnPickColor(bool on)
{
    // After a click the button already has this state and nothing happens here; for a relayed call
    // this line brings it into step.
    pickerSetChecked(m_pPipetteButton, on);
    // Calls relayed by the column only keep the button in step.
    if (sender() == m_pPipetteButton)
        emit SigPickColor(on);
}

void CRawModuleColorPicker::OnSetColor(const QColor &color)
{
    const int rgb[3] = {color.red(), color.green(), color.blue()};
    // Red, green and blue belong to control ids 1, 2 and 3, hence i + 1. A channel without a box
    // is skipped.
    for (int i = 0; i < 3; ++i)
        if (GUI::CSpinBoxExt *box = SpinBox(i + 1))
            box->SetValue(std::clamp(rgb[i], 0, 255), true);
    // Sent once after the last box is set, so the receiver sees the complete colour and not a mix
    // of old and new channels.
    emit SigControlUpdate();
}

void CRawModuleColorPicker::OnResetColor()
{
    // The target is each box's current default: the one from its description, or the record's
    // value once SetResetValues has run.
    for (const SBox &b : m_Boxes)
        b.pBox->ResetToDefault(true);
    emit SigControlUpdate();
}

// Reads the boxes and not the record, so it has to run after they are set. A missing box counts as
// 0 in the colour and can't enable the reset button.
void CRawModuleColorPicker::RefreshSwatch()
{
    int rgb[3] = {0, 0, 0};
    bool changed = false;
    for (int i = 0; i < 3; ++i)
        if (GUI::CSpinBoxExt *box = SpinBox(i + 1)) {
            rgb[i] = box->GetValue();
            changed = changed || !box->IsAtDefaultValue();
        }
    m_pResetButton->setEnabled(changed);
    const QColor color(rgb[0], rgb[1], rgb[2], 255);
    // Spares the pixmap and label an update while the colour stays the same.
    if (color != m_Color) {
        m_SwatchPixmap.fill(color);
        m_pSwatch->setPixmap(m_SwatchPixmap);
        m_Color = color;
    }
}

void CRawModuleColorPicker::UpdateWidgets(const SRawModuleData &data)
{
    // The record holds fractions, the box whole numbers from iMin to iMax, so each value is
    // converted with the limits of its own box.
    for (const SBox &b : m_Boxes)
        b.pBox->SetValue(RawModuleStoredToDisplayed(data.Get(PickerData::EValueFloat(b.iValue)), b.iMin, b.iMax), true);
    // Has to come after the loop, since it takes the colour from the boxes.
    RefreshSwatch();
}

void CRawModuleColorPicker::RegisterAvailable() const
{
    // The control's own id and those of its boxes are added separately, so each can be looked up
    // by itself. The values go into a set of their own, under the index used in the record.
    g_AvailableItems.Add(m_iControlId);
    for (const SBox &b : m_Boxes) {
        g_AvailableItems.Add(b.iControlId);
        g_AvailableFloatValues.Add(b.iValue);
    }
}

void CRawModuleColorPicker::RegisterActive() const
{
    g_ActiveItems.Add(m_iControlId);
    for (const SBox &b : m_Boxes) {
        g_ActiveItems.Add(b.iControlId);
        g_ActiveFloatValues.Add(b.iValue);
    }
}

bool CRawModuleColorPicker::StoreValues(SRawModuleData &data) const
{
    bool changed = false;
    for (const SBox &b : m_Boxes) {
        // The reverse of the conversion in UpdateWidgets, with the same limits; the two must stay
        // a pair or values would drift with each pass.
        const float f = RawModuleDisplayedToStored(b.pBox->GetValue(), b.iMin, b.iMax);
        // Only a real difference is written and reported, so a pass over untouched boxes returns
        // false.
        if (!pickerSameFraction(pickerUnit(data.Get(PickerData::EValueFloat(b.iValue))), f)) {
            data.Set(PickerData::EValueFloat(b.iValue), f);
            changed = true;
        }
    }
    return changed;
}

bool CRawModuleColorPicker::IsModified() const
{
    // One box off its reference is enough. Moving the defaults with SetResetValues is not what
    // this test looks at.
    for (const SBox &b : m_Boxes)
        if (!b.pBox->IsAtReferenceValue())
            return true;
    return false;
}

void CRawModuleColorPicker::SetResetValues(const SRawModuleData &data)
{
    // Changes only where a reset leads to; the values now shown in the boxes stay.
    for (const SBox &b : m_Boxes)
        b.pBox->SetDefaultValue(RawModuleStoredToDisplayed(data.Get(PickerData::EValueFloat(b.iValue)), b.iMin, b.iMax));
}

void CRawModuleColorPicker::CopyValues(SRawModuleData &target, const SRawModuleData &source) const
{
    // Clamped on the way, so a source value of 1.3 arrives as 1. Values of other controls in the
    // target stay as they are.
    for (const SBox &b : m_Boxes)
        target.Set(PickerData::EValueFloat(b.iValue), pickerUnit(source.Get(PickerData::EValueFloat(b.iValue))));
}

bool CRawModuleColorPicker::IsEqualIn(const SRawModuleData &a, const SRawModuleData &b) const
{
    // Both sides are clamped first, so 1.2 and 1 are equal. After that the comparison is exact,
    // without the tolerance StoreValues uses.
    for (const SBox &x : m_Boxes)
        if (pickerUnit(a.Get(PickerData::EValueFloat(x.iValue))) != pickerUnit(b.Get(PickerData::EValueFloat(x.iValue))))
            return false;
    return true;
}

// ---- grid control ----------------------------------------------------------------------------------

CRawModuleGridControl::CRawModuleGridControl(QWidget *parent, int group)
    : CRawModuleCustomControl(parent, 68, group)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *left = new QVBoxLayout;
    // Twice the normal button height, as the button stands beside two sliders, one above the
    // other.
    m_pEnableButton = pickerButton(this, QStringLiteral("RAWadjust_grid"), tr("tooltip Raw Adjust Window Grid"), true,
                                 2 * GUI::ScaleForScreen(26));
    left->addWidget(m_pEnableButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addLayout(left);
    auto *right = new QVBoxLayout;
    // Builds one slider in a line of its own and adds it to the right column, so the order of the
    // two calls is the order on screen. The start value of 0.5 agrees with SetDefaults.
    auto makeSlider = [&](const QString &title, const QString &tip) {
        auto *line = new QHBoxLayout;
        line->addSpacing(12);
        auto *slider = new GUI::CSlider(this, title, tr("-"), tr("+"));
        slider->SetGradient(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetDefaultValueRel(0.5f);
        slider->SetValueRel(0.5f, true);
        slider->SetTracking(true);
        slider->setToolTip(RawModuleToolTip(tip));
        line->addWidget(slider);
        right->addLayout(line);
        return slider;
    };
    m_pSizeSlider = makeSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    m_pOpacitySlider = makeSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    row->addLayout(right, 1);
    connect(m_pEnableButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
    // The members come first, because Refresh copies them into the widgets.
    SetDefaults();
    Refresh();
}

void CRawModuleGridControl::SetDefaults()
{
    // These settings live in the control and not in the record, so the class leaves StoreValues,
    // IsModified and the other record hooks at their base versions. Only the members change here;
    // the widgets follow at the next UpdateWidgets.
    m_bGridEnabled = false;
    m_fGridSize = 0.5f;
    m_fGridOpacity = 0.5f;
}

void CRawModuleGridControl::Refresh()
{
    // Set without toggled, otherwise a refresh would call OnGridEnable and ask for another update.
    pickerSetChecked(m_pEnableButton, m_bGridEnabled);
    m_pSizeSlider->SetControlsEnabled(m_bGridEnabled);
    m_pOpacitySlider->SetControlsEnabled(m_bGridEnabled);
    m_pSizeSlider->SetValueRel(m_fGridSize, true);
    m_pOpacitySlider->SetValueRel(m_fGridOpacity, true);
}

// The record is ignored, since none of the grid's settings come from it.
void CRawModuleGridControl::UpdateWidgets(const SRawModuleData &) { Refresh(); }

void CRawModuleGridControl::OnGridEnable(bool on)
{
    // Only the member is set. The sliders are enabled or disabled when Refresh next runs, through
    // UpdateWidgets.
    m_bGridEnabled = on;
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridSize()
{
    // The member has to be stored before the signal, so that a receiver reading m_fGridSize gets
    // the new value.
    m_fGridSize = m_pSizeSlider->GetValueRel();
    emit SigUpdate(4);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fGridOpacity = m_pOpacitySlider->GetValueRel();
    emit SigUpdate(4);
}

// ---- rotate picker ---------------------------------------------------------------------------------

CRawModuleRotatePicker::CRawModuleRotatePicker(QWidget *parent, const CRawModuleValueContainer *values, int group)
    : CRawModuleCustomControl(parent, 72, group)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_pPickButton = pickerButton(this, QStringLiteral("RAWhorizon"),
                               tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker"), true);
    row->addWidget(m_pPickButton, 0, Qt::AlignLeft);
    row->addWidget(pickerGap(this, 15), 0, Qt::AlignLeft);
    // Without a container or without description 71 there is no slider and m_pSlider stays null,
    // which is why the methods below test it before use.
    if (const SRawModuleSliderDesc *desc = values ? values->m_SliderDescs.FindDesc(71) : nullptr) {
        m_pSlider = new CRawModuleSlider(this, *desc, group);
        m_pSlider->m_bActive = true;
        row->addWidget(m_pSlider);
        connect(m_pSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleRotatePicker::OnControlUpdated);
    }
    row->addWidget(pickerGap(this, 15), 0, Qt::AlignRight);
    m_pAngleButton = pickerButton(this, QStringLiteral("RAWShowAngle"),
                                tr("tooltip Raw Adjust Window Verzeichnung Drehung Picker Rotate-Circle"), true);
    row->addWidget(m_pAngleButton, 0, Qt::AlignRight);
    connect(m_pPickButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnPickRotate);
    connect(m_pAngleButton, &QPushButton::toggled, this, &CRawModuleRotatePicker::OnRotateCircle);
    // Sets the members only. The angle button gets its checked state from m_bShowAngle in
    // UpdateWidgets.
    SetDefaults();
}

int CRawModuleRotatePicker::LineWidthForScreen(const QSize &screen)
{
    // Both sides must be exceeded: 1920 x 1080 and 2560 x 1080 give 1, 2560 x 1440 gives 3.
    return screen.width() > 1920 && screen.height() > 1080 ? 3 : 1;
}

void CRawModuleRotatePicker::SetDefaults()
{
    m_bShowAngle = true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen the empty QSize has a width and height of -1, which leads to a line
    // width of 1.
    m_iLineWidth = LineWidthForScreen(screen ? screen->geometry().size() : QSize());
}

void CRawModuleRotatePicker::UpdateWidgets(const SRawModuleData &data)
{
    // Done without toggled, so showing the stored state doesn't run OnRotateCircle.
    pickerSetChecked(m_pAngleButton, m_bShowAngle);
    if (m_pSlider)
        m_pSlider->SetValueRel(pickerUnit(data.Get(PickerData::EValueFloat(m_pSlider->m_iValue))), true);
}

void CRawModuleRotatePicker::OnPickRotate(bool on)
{
    // Works like the colour picker's slot: only a change that comes from the button itself is sent
    // on, a relayed one ends here.
    pickerSetChecked(m_pPickButton, on);
    if (sender() == m_pPickButton)
        emit SigPickRotate(on);
}

void CRawModuleRotatePicker::OnSetRotate(int minutes)
{
    // The angle is given in the slider's own units, not as a fraction, hence SetValue and not
    // SetValueRel.
    if (m_pSlider)
        m_pSlider->SetValue(minutes, true);
    emit SigControlUpdate();
}

void CRawModuleRotatePicker::OnRotateCircle(bool on)
{
    std::printf("CRawModuleRotatePicker::OnRotateCircle: %d\n", int(on));
    m_bShowAngle = on;
    emit SigUpdate(4);
}

void CRawModuleRotatePicker::RegisterAvailable() const
{
    g_AvailableItems.Add(m_iControlId);
    if (m_pSlider) {
        g_AvailableItems.Add(m_pSlider->m_iControlId);
        g_AvailableFloatValues.Add(m_pSlider->m_iValue);
    }
}

void CRawModuleRotatePicker::RegisterActive() const
{
    g_ActiveItems.Add(m_iControlId);
    if (m_pSlider) {
        g_ActiveItems.Add(m_pSlider->m_iControlId);
        g_ActiveFloatValues.Add(m_pSlider->m_iValue);
    }
}

bool CRawModuleRotatePicker::StoreValues(SRawModuleData &data) const
{
    // Without a slider there is nothing to store, and the result is false.
    return m_pSlider && pickerStoreSlider(m_pSlider, data);
}

bool CRawModuleRotatePicker::IsModified() const { return m_pSlider && !m_pSlider->IsAtReferenceValue(); }

void CRawModuleRotatePicker::SetResetValues(const SRawModuleData &data)
{
    // Moves the slider's default to the record's value; the slider's position and its reference,
    // which IsModified uses, are not set here.
    if (m_pSlider)
        m_pSlider->SetDefaultValueRel(pickerUnit(data.Get(PickerData::EValueFloat(m_pSlider->m_iValue))));
}

void CRawModuleRotatePicker::CopyValues(SRawModuleData &target, const SRawModuleData &source) const
{
    if (m_pSlider)
        target.Set(PickerData::EValueFloat(m_pSlider->m_iValue), pickerUnit(source.Get(PickerData::EValueFloat(m_pSlider->m_iValue))));
}

bool CRawModuleRotatePicker::IsEqualIn(const SRawModuleData &a, const SRawModuleData &b) const
{
    // With no value of its own the control can't make two records differ.
    if (!m_pSlider)
        return true;
    const auto v = PickerData::EValueFloat(m_pSlider->m_iValue);
    return pickerUnit(a.Get(v)) == pickerUnit(b.Get(v));
}
