#pragma once
// The category selector above the control column: one button for all
// groups and one per group of the group table. Pressing a button narrows
// the column to that group; a button is framed while its group holds
// values that differ from their defaults.
#include "gui/GUIButtons.h"
#include "gui/GUIFrames.h"

#include <QVarLengthArray>

class CRawModuleControls;
class QButtonGroup;

class CRawModuleGroupButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    explicit CRawModuleGroupButton(QWidget *parent)
        : GUI::CPushButton(parent)
    {
    }
    int m_iGroup = -1;
};

class CRawModuleSelector : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CRawModuleSelector(QWidget *parent, const CRawModuleControls *controls);
    ~CRawModuleSelector() override;

    // Checks the all-groups button, tells the column (-1) and shows the
    // buttons of the active groups.
    void SelectAll();
    void EnableSelectors();
    // Frames the buttons of the groups the column has marked.
    void UpdateTagFrames();
    // The button of a group (-1: all groups), or null when not built.
    CRawModuleGroupButton *Button(int group) const;

signals:
    void SigGroupSelected(int group);

public slots:
    void OnSelection(int group) { emit SigGroupSelected(group); }

private:
    const CRawModuleControls *m_pControls;
    QButtonGroup *m_pButtonGroup = nullptr;
    QVarLengthArray<CRawModuleGroupButton *, 256> m_Buttons;
};
