#pragma once
// The control column of the RAW adjust dialog: eleven collapsible groups of
// controls built from the descriptor tables and the group table, each
// control bound to one value of the dialog's working record; and the bar
// with the Apply and Close buttons below it.
#include "gui/GUIFrames.h"
#include "gui/HDRCollapsible.h"

#include <QComboBox>
#include <QScrollArea>
#include <QVarLengthArray>

#include "gui/GUISlider.h"

class CRawModule;
class CRawModuleLayoutControlHeadline;
class CRawModuleLayoutControlSeperator;
class QBoxLayout;
class QCheckBox;
class QSignalMapper;
class QVBoxLayout;
class QShortcut;
namespace GUI {
class CComboBox;
class CPushButton;
}
struct SRawModuleData;
class CRawModuleCustomControl;

class CRawModuleSlider : public GUI::CSlider
{
    Q_OBJECT
public:
    CRawModuleSlider(QWidget *parent, const struct SRawModuleSliderDesc &desc, int group);
    int m_iGroup = -1;
    int m_iValue = -1;   // float value id of the record
    int m_iControlId = -1;
    int m_iMinImageSize = -1;
    bool m_bActive = false;
    void setVisible(bool visible) override;
};

class CRawModuleCheckBox : public QWidget
{
    Q_OBJECT
public:
    CRawModuleCheckBox(QWidget *parent, const struct SRawModuleCheckBoxDesc &desc, int group);
    QCheckBox *CheckBox() const { return m_pCheckBox; }
    int m_iGroup = -1;
    int m_iValue = -1; // bool value id of the record
    int m_iControlId = -1;
    int m_iMinImageSize = -1;
    bool m_bDefault = false;
    bool m_bActive = false;
    void setVisible(bool visible) override;
signals:
    void SigValueChanged();

private:
    QCheckBox *m_pCheckBox = nullptr;
};

class CRawModuleGroup : public HDRCollapsible
{
    Q_OBJECT
public:
    CRawModuleGroup(QWidget *parent, int group);
    int m_iGroup;
};

class CRawModuleControls : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int kGroupCount = 11;
    explicit CRawModuleControls(CRawModule *dialog);

    // Column width: 520 from a 3840 screen, 470 from 2560, 420 below.
    static int ColumnWidth(int screenWidth);

    // Resets the selection and flags, activates the controls for the series'
    // image size and closes all groups.
    void PrepareControls();
    // The refresh of the column from the working record (bit 2 of a pass).
    void UpdateControls(bool fromRecord);
    // Replaces the double-click reset values by the working record's values.
    void SetResetValuesFromData();
    void SetOpenModifiedGroups(bool on) { m_bOpenModifiedGroups = on; }
    // Copies the values of the group's own controls; true when anything changed.
    bool SetGroupData(int group, SRawModuleData &target, const SRawModuleData &source, bool setResetValues);
    void SetGroupDefaults(int group);
    bool IsGroupEqual(int group, const SRawModuleData &record) const;
    bool IsGroupMarked(int group) const;

    int SelectedGroup() const { return m_iSelectedGroup; }
    CRawModuleGroup *Group(int group) const { return group >= 0 && group < kGroupCount ? m_pGroups[group] : nullptr; }
    GUI::CPushButton *GroupDefaultsButton(int group) const;
    // The group's state combo ("Defaults" or "User"); null for group 10.
    GUI::CComboBox *GroupPresetBox(int group) const;
    // The state the group's combo showed last (-1 after preparation).
    int GroupPreset(int group) const { return group >= 0 && group < kGroupCount ? m_iGroupPreset[group] : -1; }
    // The first entry of the combo whose data is the state; -1 when none.
    static int FindPresetItem(QComboBox *combo, int preset);
    // The first slider bound to the float value, or null.
    CRawModuleSlider *FindSliderByValue(int valueId) const;
    const QVarLengthArray<CRawModuleLayoutControlSeperator *, 256> &Separators() const { return m_Separators; }
    const QVarLengthArray<CRawModuleLayoutControlHeadline *, 256> &Headlines() const { return m_Headlines; }

    bool SetRecordValue(int valueId, float fraction);

signals:
    void SigUpdate(quint32 flags);
    // Picking: to the preview (SigPick...) and back to the pickers (...Relayed).
    void SigPickColor(bool on);
    void SigPickRotate(bool on);
    void SigPickColorRelayed(bool on);
    void SigSetColorRelayed(const QColor &color);
    void SigPickRotateRelayed(bool on);
    void SigSetRotateRelayed(int minutes);

public slots:
    void OnUpdate(quint32 flags) { emit SigUpdate(flags); }
    void OnPickColor(bool on);
    void OnPickRotate(bool on);
    void OnSetColor(const QColor &color) { emit SigSetColorRelayed(color); }
    void OnSetRotate(int minutes) { emit SigSetRotateRelayed(minutes); }
    void OnAbort();
    void OnControlUpdated();
    void OnGroupSelected(int group);
    void OnGroupDefaults(int group);
    void OnGroupPreset(int group);

private:
    void BuildGroup(int group);
    void ActivateControls();
    // Separators and headlines are shown while anything they introduce is active.
    void EnableLayoutControls();
    void UpdateGroupVisibility();
    void UpdateModifiedMarks();
    void UpdateGroupDefaultsButtons();
    // The group state combos (CRawModuleGroupPresets.cpp).
    void AddGroupPresetCombo(int group, QBoxLayout *row, QSignalMapper *mapper);
    void FillGroupPresetCombo(int group, GUI::CComboBox *combo);
    void UpdateGroupPresetCombos();

    CRawModule *m_pDialog;
    // The pickers and the grid control, and Escape that ends a pick.
    QVarLengthArray<CRawModuleCustomControl *, 8> m_CustomControls;
    QShortcut *m_pAbortShortcut = nullptr;
    bool m_bOpenModifiedGroups = false;
    bool m_bSelectionChanged = true;
    bool m_bChangedByControl = false;
    int m_iSelectedGroup = -1;
    QVBoxLayout *m_pLayout = nullptr;
    CRawModuleGroup *m_pGroups[kGroupCount] = {};
    QWidget *m_pGroupSpacers[kGroupCount] = {};
    GUI::CPushButton *m_pDefaultsButtons[kGroupCount] = {};
    GUI::CComboBox *m_pPresetBoxes[kGroupCount] = {};
    int m_iGroupPreset[kGroupCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    QSignalMapper *m_pPresetMapper = nullptr;
    QVarLengthArray<CRawModuleSlider *, 256> m_Sliders;
    QVarLengthArray<CRawModuleCheckBox *, 16> m_CheckBoxes;
    QVarLengthArray<CRawModuleLayoutControlSeperator *, 256> m_Separators;
    QVarLengthArray<CRawModuleLayoutControlHeadline *, 256> m_Headlines;
};

// The Apply ("Anwenden") and Close ("Schließen") bar below the column.
class CRawModuleLowerControls : public QWidget
{
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(CRawModule *dialog);
    GUI::CPushButton *ApplyButton() const { return m_pApply; }
    GUI::CPushButton *CloseButton() const { return m_pClose; }

private:
    GUI::CPushButton *m_pApply = nullptr;
    GUI::CPushButton *m_pClose = nullptr;
};
