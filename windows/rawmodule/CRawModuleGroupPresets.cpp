// The state combos of the control column's groups 0 to 9: "Defaults" while
// the group's values are at their defaults, "User" once they differ. The
// entries are a display: neither can be chosen, by mouse or by the Up and
// Down keys, and showing one applies nothing.
#include "windows/rawmodule/CRawModuleControls.h"

#include "gui/GUIComboBox.h"
#include "model/rawadjust/CRawModuleGroupData.h"

#include <QBoxLayout>
#include <QSignalMapper>

#include <cstdio>

void CRawModuleControls::AddGroupPresetCombo(int group, QBoxLayout *row, QSignalMapper *mapper)
{
    if (group < 0 || group >= kGroupCount || !row || !mapper)
        return;
    if (row->count() > 0)
        row->addSpacing(8);
    // Made in the row's widget: a box moved there after it is filled is styled twice.
    auto *combo = new GUI::CComboBox(row->parentWidget() ? row->parentWidget() : this, true);
    combo->setObjectName(QStringLiteral("rawmodule_group_preset_%1").arg(group));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setMaxVisibleItems(18);
    combo->SetTag(group);
    combo->SetPassUpDownKeys(false);
    FillGroupPresetCombo(group, combo);
    row->addWidget(combo, 0);
    m_pPresetBoxes[group] = combo;
    mapper->setMapping(combo, group);
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), mapper, qOverload<>(&QSignalMapper::map));
}

void CRawModuleControls::FillGroupPresetCombo(int group, GUI::CComboBox *combo)
{
    if (group < 0 || group >= kGroupCount || !combo)
        return;
    combo->addItem(CRawModuleGroupData::GetDefaultsName(),
                   QVariant::fromValue(CRawModuleGroupData::ePRESET_DEFAULTS));
    combo->addItem(CRawModuleGroupData::GetUserName(), QVariant::fromValue(CRawModuleGroupData::ePRESET_USER));
    combo->setToolTip("<H4><p>" + tr("tooltip Raw Adjust Window No Presets Available") + "</p></H4><p></p>");
    combo->SetItemSelectable(0, false);
    combo->SetItemSelectable(1, false);
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(-1);
}

int CRawModuleControls::FindPresetItem(QComboBox *combo, int preset)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        const QVariant data = combo->itemData(i);
        if (!data.isValid())
            continue; // a separator
        const int value = data.canConvert<CRawModuleGroupData::EGroupPreset>()
                              ? int(data.value<CRawModuleGroupData::EGroupPreset>())
                              : data.toInt();
        if (value == preset)
            return i;
    }
    return -1;
}

void CRawModuleControls::OnGroupPreset(int group)
{
    if (group < 0 || group >= kGroupCount || !m_pPresetBoxes[group])
        return;
    GUI::CComboBox *combo = m_pPresetBoxes[group];
    const int index = combo->currentIndex();
    const QVariant data = combo->itemData(index);
    const int preset = data.canConvert<CRawModuleGroupData::EGroupPreset>()
                           ? int(data.value<CRawModuleGroupData::EGroupPreset>())
                           : data.toInt();
    std::printf("CRawModuleControls::OnGroupPreset -> Group: %d Index: %d Preset: %d\n", group, index, preset);
    // The two states describe the group; they apply nothing.
}

void CRawModuleControls::UpdateGroupPresetCombos()
{
    for (int g = 0; g < kGroupCount; ++g) {
        GUI::CComboBox *combo = m_pPresetBoxes[g];
        if (!combo)
            continue;
        const int state = m_pGroups[g]->HasModifiedMark() ? CRawModuleGroupData::ePRESET_USER
                                                          : CRawModuleGroupData::ePRESET_DEFAULTS;
        const int index = FindPresetItem(combo, state);
        if (index < 0 || index == combo->currentIndex())
            continue;
        combo->setCurrentIndex(index); // OnGroupPreset runs for it
        m_iGroupPreset[g] = state;
    }
}
