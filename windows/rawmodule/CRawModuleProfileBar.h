#pragma once
// The profile bar of the RAW adjust dialog: the row above the preview with
// the profile combo box, the count label and the buttons that add a user
// profile, reset the working record to the defaults or to the saved profile,
// save it into the current profile and select the camera's own profile. A
// right click on an entry of the open list offers selecting, renaming and
// deleting. The widgets show CRawModuleProfileList, which does the work.
#include "gui/GUIFrames.h"

#include <functional>

class CRawModule;
class CRawModuleProfileList;
class QAction;
class QLabel;
class QMenu;
class QPoint;
namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    CRawModuleProfileControls(CRawModule *dialog, CRawModuleProfileList *profiles);
    ~CRawModuleProfileControls() override;

    // Enables the buttons from the working record (every update pass).
    void UpdateButtons();

    GUI::CComboBox *ProfileComboBox() const { return m_pProfileComboBox; }
    QLabel *ProfileCountLabel() const { return m_pProfileCountLabel; }
    GUI::CPushButton *AddUserProfileButton() const { return m_pAddUserProfileButton; }
    GUI::CPushButton *ResetToDefaultsButton() const { return m_pResetToDefaultsButton; }
    GUI::CPushButton *ResetToProfileButton() const { return m_pResetToProfileButton; }
    GUI::CPushButton *SaveProfileButton() const { return m_pSaveProfileButton; }
    GUI::CPushButton *AutoProfileButton() const { return m_pAutoProfileButton; }

    // The context menu runs through this function: production opens it
    // modally and returns the chosen action; a test answers it.
    using MenuRunner = std::function<QAction *(QMenu &menu, const QPoint &globalPos)>;
    static void SetMenuRunner(MenuRunner runner); // an empty runner restores exec()

public slots:
    void OnProfileContextMenu(int index, QPoint globalPosition);

private slots:
    // Shows the list's entries and current entry in the combo box.
    void FillProfileComboBox();
    void OnComboIndexChanged(int index);

private:
    GUI::CPushButton *MakeButton(const char *icon, const char *toolTipKey);

    CRawModule *m_pDialog;
    CRawModuleProfileList *m_pProfiles;
    QLabel *m_pProfileCountLabel = nullptr;
    GUI::CPushButton *m_pAutoProfileButton = nullptr;
    GUI::CPushButton *m_pResetToDefaultsButton = nullptr;
    GUI::CPushButton *m_pResetToProfileButton = nullptr;
    GUI::CPushButton *m_pSaveProfileButton = nullptr;
    GUI::CPushButton *m_pAddUserProfileButton = nullptr;
    GUI::CComboBox *m_pProfileComboBox = nullptr;
};
