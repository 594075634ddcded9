/*
 * Builds the scrolling column of adjustment groups from the dialog's tables, and keeps its widgets
 * and the working record in step. A user edit runs through OnControlUpdated into the record and
 * out as SigUpdate; UpdateControls(true) goes the other way and refreshes widgets, marks, buttons
 * and presets. Which controls and groups may show is decided by ActivateControls from the image
 * size and kept in global sets shared with other code. The dialog must own its group data and
 * value container before the column is constructed. The row with the apply and close buttons is
 * built at the end.
 */
#include "windows/rawmodule/CRawModuleControls.h"

#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleLayoutControls.h"

#include "model/CExposureSeries.h"
#include "gui/GUIButtons.h"
#include "gui/GUIQueries.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_preferences.h"
#include "model/rawadjust/CRawModuleGroupData.h"
#include "model/rawadjust/RawModuleDescriptors.h"
#include "windows/rawmodule/CRawModulePickers.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QSignalMapper>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
using D = SRawModuleData;

// Together with the base of 370 in ColumnWidth this gives 420 below a screen width of 2560, 470
// from 2560 and 520 from 3840.
int sideExtra(int screenWidth) { return screenWidth >= 3840 ? 150 : screenWidth >= 2560 ? 100 : 50; }

float clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }
// An absolute tolerance is enough because the values compared are fractions between 0 and 1.
bool fuzzyEqual(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }
QString toolTipHtml(const QString &text) { return "<H4><p>" + text + "</p></H4><p></p>"; }
} // namespace

// ---- controls --------------------------------------------------------------------------------------

CRawModuleSlider::CRawModuleSlider(QWidget *parent, const SRawModuleSliderDesc &desc, int group)
    : GUI::CSlider(parent, desc.strTitle, desc.strMinText, desc.strMaxText, desc.strUnit, desc.iMin, desc.iMax, 40)
    , m_iGroup(group)
    , m_iValue(desc.eValue)
    , m_iControlId(desc.iControlId)
    , m_iMinImageSize(desc.iMinImageSize)
{
    SetGradient(desc.strGradient);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Only the start state: the real position comes from the record in UpdateControls. The silent
    // set keeps construction from reporting a change.
    SetValueRel(0.0f, true);
    SetDefaultValueRel(0.0f);
    SetReferenceMarking(true);
    // The reference value is the descriptor's default and decides in UpdateModifiedMarks whether
    // the slider counts as modified. It is separate from the default value above, which
    // SetResetValuesFromData moves later.
    SetReferenceValueRel(desc.DefaultFraction());
    SetTagColor(QColor::fromRgb(QRgb(MP_UI_GetAccentColor())));
    setToolTip(toolTipHtml(desc.strToolTip));
}

void CRawModuleSlider::setVisible(bool visible)
{
    // An inactive control stays hidden even when its group opens.
    GUI::CSlider::setVisible(visible && m_bActive);
}

CRawModuleCheckBox::CRawModuleCheckBox(QWidget *parent, const SRawModuleCheckBoxDesc &desc, int group)
    : QWidget(parent)
    , m_iGroup(group)
    , m_iValue(desc.eValue)
    , m_iControlId(desc.iControlId)
    , m_iMinImageSize(desc.iMinImageSize)
    , m_bDefault(desc.bDefault)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pCheckBox = new QCheckBox(desc.strText, this);
    m_pCheckBox->setToolTip(toolTipHtml(desc.strToolTip));
    layout->addWidget(m_pCheckBox);
    // QCheckBox::toggled also fires when code changes the state, so callers that set the box from
    // the record must block its signals.
    connect(m_pCheckBox, &QCheckBox::toggled, this, &CRawModuleCheckBox::SigValueChanged);
}

// Same rule as for the slider: the active flag wins over a request to show. Changing the flag
// alone has no visible effect until setVisible is called again.
void CRawModuleCheckBox::setVisible(bool visible) { QWidget::setVisible(visible && m_bActive); }

CRawModuleGroup::CRawModuleGroup(QWidget *parent, int group)
    : HDRCollapsible(parent)
    , m_iGroup(group)
{
    setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
    SetTitle(CRawModuleGroupData::GetGroupName(group));
}

// ---- column ----------------------------------------------------------------------------------------

int CRawModuleControls::ColumnWidth(int screenWidth) { return sideExtra(screenWidth) + 370; }

CRawModuleControls::CRawModuleControls(CRawModule *dialog)
    : QScrollArea(dialog)
    , m_pDialog(dialog)
{
    setObjectName(QStringLiteral("rawmodule_controls"));
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The groups have the fixed width ColumnWidth and there is no horizontal scroll bar, so the
    // area must be wider than they are or their right edge would be cut off beside a vertical bar.
    setFixedWidth(ColumnWidth(MP_UI_GetScreenWidth()) + GUI::ScaleForScreen(24));
    auto *inner = new QWidget(this);
    // In place before the groups fill it: the groups join the styled tree
    // one by one and are laid out and styled when the column first shows,
    // instead of all at once here.
    setWidget(inner);
    m_pLayout = new QVBoxLayout(inner);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Must exist before the loop below, since BuildGroup hands it to the preset combos.
    m_pPresetMapper = new QSignalMapper(this);
    connect(m_pPresetMapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupPreset);
    for (int g = 0; g < kGroupCount; ++g)
        BuildGroup(g);
    // Takes up the spare height, so that closed or hidden groups don't spread the others over the
    // column.
    m_pLayout->addStretch(1);
    // Escape ends a colour or rotation pick; on only while one runs.
    m_pAbortShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pAbortShortcut->setEnabled(false);
    connect(m_pAbortShortcut, &QShortcut::activated, this, &CRawModuleControls::OnAbort);
    // The dialog may have no series yet. The image size then counts as unknown and sliders and
    // check boxes with a minimum size stay inactive until the controls are prepared again.
    PrepareControls();
}

// Creates one group in the order of its table entries. Groups 0 to 9 start with a row holding the
// defaults button and the preset combo; a higher index gets neither.
void CRawModuleControls::BuildGroup(int g)
{
    const CRawModuleGroupData *table = m_pDialog->GroupData();
    const CRawModuleValueContainer *values = m_pDialog->ValueContainer();
    QWidget *column = m_pLayout->parentWidget();
    auto *spacer = new QWidget(column);
    // The first group starts flush at the top, group 10 is set off by 16 pixels and the others by
    // 6. The spacer is a widget, not a layout gap, so that UpdateGroupVisibility can hide it along
    // with its group.
    spacer->setFixedSize(0, g == 0 ? 0 : g == 10 ? 16 : 6);
    m_pLayout->addWidget(spacer);
    m_pGroupSpacers[g] = spacer;

    auto *group = new CRawModuleGroup(column, g);
    group->setFixedWidth(ColumnWidth(MP_UI_GetScreenWidth()));
    m_pGroups[g] = group;
    m_pLayout->addWidget(group);

    if (g < 10) {
        // The group's defaults button and state combo.
        auto *row = new QWidget(group);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto *button = new GUI::CPushButton(row);
        button->setFlat(true);
        button->setFixedSize(GUI::ScaleForScreen(26), GUI::ScaleForScreen(26));
        button->setIcon(QIcon::fromTheme(QStringLiteral("RAWToDefault")));
        button->setToolTip(toolTipHtml(tr("tooltip Raw Adjust Window Group Defaults")));
        button->SetIndex(g);
        // Enabled by UpdateGroupDefaultsButtons once the group carries a modified mark.
        button->setEnabled(false);
        rowLayout->addWidget(button, 0, Qt::AlignLeft);
        connect(button, &QPushButton::clicked, this, [this, g] { OnGroupDefaults(g); });
        m_pDefaultsButtons[g] = button;
        AddGroupPresetCombo(g, rowLayout, m_pPresetMapper);
        group->AddWidget(row, true, true);
    }
    if (table->GetEntryCount(g) > 0)
        group->AddSpacer(15);
    // The separator and headline met last in this group: each lists the
    // items that follow it.
    CRawModuleLayoutControlSeperator *separator = nullptr;
    CRawModuleLayoutControlHeadline *headline = nullptr;
    // Separator and headline are tracked independently. For the entries separator, A, headline, B
    // the separator gets A and B as followers, the headline only B. A later separator replaces the
    // earlier one as receiver but leaves the current headline in place.
    for (int i = 0; i < table->GetEntryCount(g); ++i) {
        const SRawModuleGroupEntry entry = table->GetEntry(g, i);
        if (entry.iId == CRawModuleGroupData::eITEM_HEADLINE) {
            headline = new CRawModuleLayoutControlHeadline(group, g, entry.strText, MP_UI_GetScreenWidth());
            group->AddWidget(headline, true, true);
            m_Headlines.append(headline);
            continue;
        }
        if (entry.iId == CRawModuleGroupData::eITEM_SEPERATOR) {
            separator = new CRawModuleLayoutControlSeperator(group, g, entry.iValue, entry.bValue);
            group->AddWidget(separator, true, true);
            m_Separators.append(separator);
            continue;
        }
        // An item no table knows never becomes active, so it shows nothing.
        if (separator)
            separator->AddFollower(entry.iId);
        if (headline)
            headline->AddFollower(entry.iId);
        // The tables are asked in a fixed order: slider, check box, then custom control. An id
        // found in an earlier one never reaches the next, and an id that none of them knows
        // creates no widget.
        if (const SRawModuleSliderDesc *desc = values->m_SliderDescs.FindDesc(entry.iId)) {
            auto *slider = new CRawModuleSlider(group, *desc, g);
            group->AddWidget(slider, true, true);
            m_Sliders.append(slider);
            // Control ids and value ids are kept apart: the first identify the widget and are
            // checked in ActivateControls, the second address the field in the record.
            g_AvailableItems.Add(desc->iControlId);
            g_AvailableFloatValues.Add(desc->eValue);
            // The record follows when the slider reports SigControlFinished, unlike the preview
            // sliders of the options area, which react to SigValueChanged.
            connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
        } else if (const SRawModuleCheckBoxDesc *desc = values->m_CheckBoxDescs.FindDesc(entry.iId)) {
            auto *check = new CRawModuleCheckBox(group, *desc, g);
            group->AddWidget(check, true, true);
            m_CheckBoxes.append(check);
            g_AvailableItems.Add(desc->iControlId);
            g_AvailableBoolValues.Add(desc->eValue);
            connect(check, &CRawModuleCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
        }
        else if (CRawModuleCustomControl *custom = RawModuleCreateCustomControl(this, values, entry.iId, g)) {
            group->AddWidget(custom, true, true);
            m_CustomControls.append(custom);
        }
    }
}

GUI::CPushButton *CRawModuleControls::GroupDefaultsButton(int group) const
{
    // Gives null for an index outside the groups, so callers must check the result.
    return group >= 0 && group < kGroupCount ? m_pDefaultsButtons[group] : nullptr;
}

GUI::CComboBox *CRawModuleControls::GroupPresetBox(int group) const
{
    return group >= 0 && group < kGroupCount ? m_pPresetBoxes[group] : nullptr;
}

// Searches by record value, not by control id. The first match in build order wins, and null means
// that no slider edits this value.
CRawModuleSlider *CRawModuleControls::FindSliderByValue(int valueId) const
{
    for (CRawModuleSlider *s : m_Sliders)
        if (s->m_iValue == valueId)
            return s;
    return nullptr;
}

// Rebuilds the four global active sets from scratch and sets the active flag of each control. It
// has to run again when the series changes, because the result depends on the image size.
void CRawModuleControls::ActivateControls()
{
    g_ActiveItems.Clear();
    g_ActiveFloatValues.Clear();
    g_ActiveBoolValues.Clear();
    g_ActiveGroups.Clear();
    const CExposureSeries *series = m_pDialog->Series();
    // The shorter image side decides; -1 stands for no series or an empty one.
    int side = -1;
    if (series && series->Count() > 0)
        side = std::min(series->m_iWidth, series->m_iHeight);
    // A control without a minimum size always passes. For a 6000x4000 image side is 4000, so a
    // minimum of 3000 passes and one of 5000 fails; with side -1 any positive minimum fails.
    auto active = [&](int minSide) { return minSide <= 0 || (side >= 0 && side >= minSide); };
    for (CRawModuleSlider *s : m_Sliders) {
        s->m_bActive = g_AvailableItems.Contains(s->m_iControlId) && active(s->m_iMinImageSize);
        if (s->m_bActive) {
            g_ActiveItems.Add(s->m_iControlId);
            // One active control is enough to make its group active; a group without any stays
            // hidden.
            g_ActiveGroups.Add(s->m_iGroup);
            g_ActiveFloatValues.Add(s->m_iValue);
        }
    }
    for (CRawModuleCheckBox *c : m_CheckBoxes) {
        c->m_bActive = g_AvailableItems.Contains(c->m_iControlId) && active(c->m_iMinImageSize);
        if (c->m_bActive) {
            g_ActiveItems.Add(c->m_iControlId);
            g_ActiveGroups.Add(c->m_iGroup);
            g_ActiveBoolValues.Add(c->m_iValue);
        }
    }
    for (CRawModuleCustomControl *c : m_CustomControls) {
        // Image size plays no part for custom controls. They add themselves through RegisterActive
        // instead of having their ids entered here.
        c->m_bActive = g_AvailableItems.Contains(c->m_iControlId);
        if (c->m_bActive) {
            c->RegisterActive();
            g_ActiveGroups.Add(c->m_iGroup);
        }
    }
    // Runs last, when the active sets are complete.
    CRawModuleContentManagement();
}

// Puts the column into its start state for a series: no group selected, groups closed, no preset
// remembered. Sliders and check boxes are not loaded here; that happens in UpdateControls(true).
void CRawModuleControls::PrepareControls()
{
    m_bOpenModifiedGroups = false;
    // Forces the next UpdateControls(true) to work out group visibility again, since the active
    // groups may have changed.
    m_bSelectionChanged = true;
    m_bChangedByControl = false;
    m_iSelectedGroup = -1;
    for (CRawModuleCustomControl *c : m_CustomControls)
        c->SetDefaults();
    // Must precede EnableLayoutControls, so that separators and headlines are updated after the
    // activity of the controls is known.
    ActivateControls();
    EnableLayoutControls();
    for (CRawModuleGroup *g : m_pGroups)
        g->SetOpened(false);
    for (int &preset : m_iGroupPreset)
        preset = -1;
}

void CRawModuleControls::EnableLayoutControls()
{
    std::printf("CRawModuleControls::EnableControls() -> Number of control seperators: %d\n", int(m_Separators.size()));
    for (CRawModuleLayoutControlSeperator *s : m_Separators)
        s->UpdateActive();
    std::printf("CRawModuleControls::EnableControls() -> Number of control headlines: %d\n", int(m_Headlines.size()));
    for (CRawModuleLayoutControlHeadline *h : m_Headlines)
        h->UpdateActive();
}

// Writes a slider position to the record and tells whether it counts as a change. A record value
// of 0.5 and a position of 0.5000005 are taken as equal, so rounding in the slider doesn't trigger
// an update.
bool CRawModuleControls::SetRecordValue(int valueId, float fraction)
{
    SRawModuleData &w = m_pDialog->WorkingData();
    float *p = w.GetValuePtr(D::EValueFloat(valueId));
    const float current = p ? clamp01(*p) : 0.0f;
    if (fuzzyEqual(current, fraction))
        return false;
    if (p)
        *p = clamp01(fraction);
    return true;
}

// Doesn't ask which control sent the signal but compares all of them with the record and stores
// the differences. The widgets must therefore mirror the record beforehand, or stale positions
// would be stored as edits.
void CRawModuleControls::OnControlUpdated()
{
    std::printf("CRawModuleControls::OnControlUpdated\n");
    QVarLengthArray<int, 16> changed;
    for (CRawModuleSlider *s : m_Sliders) {
        // Once a control id has changed, other sliders with that id are skipped. If two of them
        // edit one value of 0.3 and the first moves to 0.6, the second still shows 0.3 and would
        // otherwise write it back.
        if (changed.contains(s->m_iControlId))
            continue;
        if (SetRecordValue(s->m_iValue, s->GetValueRel()))
            changed.append(s->m_iControlId);
    }
    SRawModuleData &w = m_pDialog->WorkingData();
    for (CRawModuleCheckBox *c : m_CheckBoxes) {
        if (changed.contains(c->m_iControlId))
            continue;
        const bool on = c->CheckBox()->isChecked();
        if (on != w.Get(D::EValueBool(c->m_iValue))) {
            w.Set(D::EValueBool(c->m_iValue), on);
            changed.append(c->m_iControlId);
        }
    }
    for (CRawModuleCustomControl *c : m_CustomControls)
        if (c->StoreValues(w))
            changed.append(c->m_iControlId);
    // No real change, no signal: releasing a slider where it was causes no update. The flag is set
    // before the signal so that receivers can already see it.
    if (!changed.isEmpty()) {
        m_bChangedByControl = true;
        emit SigUpdate(7);
    }
}

// With fromRecord false only the changed-by-control flag is cleared. Otherwise the order matters:
// marks are computed from the widgets, so these are set first, and opening groups and enabling
// buttons rely on the marks.
void CRawModuleControls::UpdateControls(bool fromRecord)
{
    if (fromRecord) {
        const SRawModuleData &w = m_pDialog->WorkingData();
        for (CRawModuleSlider *s : m_Sliders)
            s->SetValueRel(clamp01(w.Get(D::EValueFloat(s->m_iValue))), true);
        for (CRawModuleCheckBox *c : m_CheckBoxes) {
            // Without the block the first changed box would call OnControlUpdated in the middle of
            // the refresh, and controls not yet refreshed would write their old values into the
            // record.
            const QSignalBlocker block(c->CheckBox());
            c->CheckBox()->setChecked(w.Get(D::EValueBool(c->m_iValue)));
        }
        for (CRawModuleCustomControl *c : m_CustomControls)
            c->UpdateWidgets(w);
        UpdateGroupVisibility();
        UpdateModifiedMarks();
        // A one-time request from OnGroupSelected. Groups without a mark are closed by the same
        // pass, and groups whose collapsing is disabled are left alone.
        if (m_bOpenModifiedGroups) {
            for (CRawModuleGroup *g : m_pGroups)
                if (g->IsCollapsingEnabled())
                    g->SetOpened(g->HasModifiedMark());
            m_bOpenModifiedGroups = false;
        }
        UpdateGroupDefaultsButtons();
        UpdateGroupPresetCombos();
    }
    m_bChangedByControl = false;
}

// Shows either the one selected group or, for an index outside the range, all active groups. It
// does nothing unless the selection or the series changed, so ordinary updates leave the layout
// alone.
void CRawModuleControls::UpdateGroupVisibility()
{
    if (!m_bSelectionChanged)
        return;
    m_bSelectionChanged = false;
    const bool one = m_iSelectedGroup >= 0 && m_iSelectedGroup < kGroupCount;
    for (int g = 0; g < kGroupCount; ++g) {
        const bool active = g_ActiveGroups.Contains(g);
        if (one) {
            m_pGroupSpacers[g]->setVisible(false);
            // A selected group without active controls stays hidden, which leaves the column
            // empty.
            const bool shown = g == m_iSelectedGroup && active;
            if (shown) {
                // A group shown alone is opened and then locked open; the other branch makes it
                // collapsible again.
                m_pGroups[g]->SetOpened(true);
                m_pGroups[g]->SetCollapsingEnabled(false);
            }
            m_pGroups[g]->setVisible(shown);
        } else {
            m_pGroupSpacers[g]->setVisible(active);
            m_pGroups[g]->SetCollapsingEnabled(active);
            m_pGroups[g]->setVisible(active);
        }
    }
}

// Marks a group as soon as one of its controls differs from its default. It reads the widgets, not
// the record, and includes inactive controls.
void CRawModuleControls::UpdateModifiedMarks()
{
    bool marked[kGroupCount] = {};
    for (CRawModuleSlider *s : m_Sliders)
        if (!s->IsAtReferenceValue())
            marked[s->m_iGroup] = true;
    for (CRawModuleCheckBox *c : m_CheckBoxes)
        if (c->CheckBox()->isChecked() != c->m_bDefault)
            marked[c->m_iGroup] = true;
    for (CRawModuleCustomControl *c : m_CustomControls)
        if (c->IsModified())
            marked[c->m_iGroup] = true;
    for (int g = 0; g < kGroupCount; ++g)
        m_pGroups[g]->SetModifiedMark(marked[g]);
}

bool CRawModuleControls::IsGroupMarked(int group) const
{
    return group >= 0 && group < kGroupCount && m_pGroups[group]->HasModifiedMark();
}

void CRawModuleControls::UpdateGroupDefaultsButtons()
{
    for (int g = 0; g < kGroupCount; ++g)
        if (m_pDefaultsButtons[g]) {
            // Qt passes the focus to another widget when the focused one is disabled. Dropping it
            // first keeps a clicked defaults button from sending the focus elsewhere.
            m_pDefaultsButtons[g]->clearFocus();
            m_pDefaultsButtons[g]->setEnabled(m_pGroups[g]->HasModifiedMark());
        }
}

bool CRawModuleControls::IsGroupEqual(int group, const SRawModuleData &record) const
{
    if (group < 0 || group >= kGroupCount)
        return true;
    const SRawModuleData &w = m_pDialog->WorkingData();
    for (CRawModuleSlider *s : m_Sliders)
        if (s->m_iGroup == group
            && clamp01(w.Get(D::EValueFloat(s->m_iValue))) != clamp01(record.Get(D::EValueFloat(s->m_iValue))))
            return false;
    for (CRawModuleCheckBox *c : m_CheckBoxes)
        if (c->m_iGroup == group && w.Get(D::EValueBool(c->m_iValue)) != record.Get(D::EValueBool(c->m_iValue)))
            return false;
    for (CRawModuleCustomControl *c : m_CustomControls)
        if (c->m_iGroup == group && !c->IsEqualIn(w, record))
            return false;
    return true;
}

// Copies one group's values between records and leaves the other groups alone. The result true
// means that the records differed somewhere, not necessarily in this group.
bool CRawModuleControls::SetGroupData(int group, SRawModuleData &target, const SRawModuleData &source,
                                      bool setResetValues)
{
    std::printf("CRawModuleControls::SetGroupData -> Group: %d\n", group);
    if (group < 0 || group >= kGroupCount)
        return false;
    bool changed = false;
    if (!target.IsEqual(source)) {
        for (CRawModuleSlider *s : m_Sliders)
            if (s->m_iGroup == group)
                target.Set(D::EValueFloat(s->m_iValue), clamp01(source.Get(D::EValueFloat(s->m_iValue))));
        for (CRawModuleCheckBox *c : m_CheckBoxes)
            if (c->m_iGroup == group)
                target.Set(D::EValueBool(c->m_iValue), source.Get(D::EValueBool(c->m_iValue)));
        for (CRawModuleCustomControl *c : m_CustomControls)
            if (c->m_iGroup == group)
                c->CopyValues(target, source);
        changed = true;
    }
    // The reset values come from the working record, whatever target is, and are renewed for all
    // groups, even if nothing was copied.
    if (setResetValues)
        SetResetValuesFromData();
    return changed;
}

void CRawModuleControls::SetGroupDefaults(int group)
{
    SetGroupData(group, m_pDialog->WorkingData(), m_pDialog->DefaultData(), true);
}

// Asks the user first; a refusal leaves the record as it was. SetGroupDefaults does the same
// without a question.
void CRawModuleControls::OnGroupDefaults(int group)
{
    if (group < 0 || group >= kGroupCount)
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein")))
        return;
    SetGroupDefaults(group);
    // Only the record has changed so far. The widgets still show the old values until the update
    // brings them in line.
    emit SigUpdate(7);
}

// Makes the current working values the ones the sliders and custom controls reset to. The
// reference values stay, so modified marks still measure against the descriptor defaults.
void CRawModuleControls::SetResetValuesFromData()
{
    const SRawModuleData &w = m_pDialog->WorkingData();
    for (CRawModuleSlider *s : m_Sliders)
        s->SetDefaultValueRel(clamp01(w.Get(D::EValueFloat(s->m_iValue))));
    for (CRawModuleCustomControl *c : m_CustomControls)
        c->SetResetValues(w);
}

// ---- picking relay ---------------------------------------------------------------------------------

void CRawModuleControls::OnPickColor(bool on)
{
    std::printf("CRawModuleControls::OnPickColor: %d\n", int(on));
    // Follows the pick state, so Escape is left to the dialog whenever no pick is running.
    m_pAbortShortcut->setEnabled(on);
    emit SigPickColor(on);
    emit SigPickColorRelayed(on);
}

void CRawModuleControls::OnPickRotate(bool on)
{
    std::printf("CRawModuleControls::OnPickRotate: %d\n", int(on));
    m_pAbortShortcut->setEnabled(on);
    emit SigPickRotate(on);
    emit SigPickRotateRelayed(on);
}

void CRawModuleControls::OnAbort()
{
    // Whichever pick runs ends; the preview ignores the other.
    OnPickColor(false);
    OnPickRotate(false);
}

void CRawModuleControls::OnGroupSelected(int group)
{
    // Returning to the view of all groups opens the modified ones at the next
    // UpdateControls(true).
    if (group < 0 || group >= kGroupCount)
        m_bOpenModifiedGroups = true;
    m_bSelectionChanged = true;
    // Stored unchecked; UpdateGroupVisibility treats an index outside the range as no single
    // selection.
    m_iSelectedGroup = group;
    emit SigUpdate(4);
}

// ---- lower controls --------------------------------------------------------------------------------

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule *dialog)
    : QWidget(dialog)
{
    setFixedWidth(CRawModuleControls::ColumnWidth(MP_UI_GetScreenWidth()));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    m_pApply = new GUI::CPushButton(tr("Anwenden"), this);
    m_pApply->setObjectName(QStringLiteral("rawmodule_apply"));
    m_pApply->setToolTip(toolTipHtml(tr("tooltip Raw Adjust Window Anwenden")));
    m_pApply->setFixedSize(2 * GUI::ScaleForScreen(76), GUI::ScaleForScreen(34));
    m_pClose = new GUI::CPushButton(tr("Schließen"), this);
    m_pClose->setObjectName(QStringLiteral("rawmodule_close"));
    m_pClose->setToolTip(toolTipHtml(tr("tooltip Raw Adjust Window Schließen")));
    m_pClose->setFixedSize(2 * GUI::ScaleForScreen(76), GUI::ScaleForScreen(34));
    row->addWidget(m_pApply, 1);
    row->addWidget(m_pClose, 0, Qt::AlignRight);
    // Both buttons end in the dialog's accept and reject, so closing by button takes the same path
    // as other ways that call these two.
    connect(m_pApply, &QPushButton::clicked, dialog, &CRawModule::OnFinish);
    connect(m_pClose, &QPushButton::clicked, dialog, &CRawModule::OnClose);
}
