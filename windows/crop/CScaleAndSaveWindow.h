#pragma once
// The small dialog behind the crop window's "Skalieren und Speichern": a
// preset list and percent, width and height entries whose rules are
// CScaleRules. It edits the crop window's record live; "Speichern" accepts,
// "Zurück" (or the close button) goes back to the crop window and keeps what
// was set.
#include "windows/crop/CScaleRules.h"
#include "gui/GUIDialog.h"
#include "gui/GUIFrames.h"

class QPushButton;
class CCropWindow;
namespace GUI {
class CComboBox;
class CSpinBox;
} // namespace GUI

class CScaleAndSaveWindow : public GUI::CDialog
{
    Q_OBJECT
public:
    class CNestedBottomControls : public GUI::CGlobalSectionFrame
    {
    public:
        explicit CNestedBottomControls(CScaleAndSaveWindow *window);
        QPushButton *m_pSaveButton = nullptr;
        QPushButton *m_pBackButton = nullptr;

    protected:
        void showEvent(QShowEvent *event) override;
    };

    explicit CScaleAndSaveWindow(CCropWindow *cropWindow);
    ~CScaleAndSaveWindow() override;

    CScaleRules &Rules() { return m_Rules; }
    void Reset();
    void SetUpPresets();
    void UpdateControls();
    void FocusSaveButton();

    GUI::CComboBox *PresetCombo() const { return m_pPresetCombo; }
    GUI::CSpinBox *ScaleBox() const { return m_pScaleBox; }
    GUI::CSpinBox *WidthBox() const { return m_pWidthBox; }
    GUI::CSpinBox *HeightBox() const { return m_pHeightBox; }
    QPushButton *SaveButton() const { return m_pBottomControls->m_pSaveButton; }
    QPushButton *BackButton() const { return m_pBottomControls->m_pBackButton; }

public slots:
    void OnSave();
    void OnBack();
    void OnScaleFinished();
    void OnWidthFinished();
    void OnHeightFinished();
    void OnPresetSelected(int row);

protected:
    void showEvent(QShowEvent *event) override;

private:
    CCropWindow *m_pCropWindow = nullptr;
    CScaleRules m_Rules;
    GUI::CSpinBox *m_pScaleBox = nullptr;
    GUI::CSpinBox *m_pWidthBox = nullptr;
    GUI::CSpinBox *m_pHeightBox = nullptr;
    GUI::CComboBox *m_pPresetCombo = nullptr;
    QWidget *m_pSeparator = nullptr;
    CNestedBottomControls *m_pBottomControls = nullptr;
};
