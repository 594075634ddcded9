#pragma once
// The dialog "Voreinstellungen kombinieren": the user picks two presets A and
// B of the presets dock, sees both and their combination (all operators of
// A followed by all of B) as tiles, and stores the combination under a name
// as a new user preset.
#include "gui/HDRDialogBases.h"

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QPushButton;
class QTabWidget;
namespace GUI {
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *presetsDock);
    ~HDRPresetCombineWindow() override;

    // "<user folder>/_tempA.ini" and "_tempB.ini".
    static QString TempPathA();
    static QString TempPathB();

    QString ResultPath() const { return m_strResultPath; }
    GUI::CComboBox *ComboBoxA() const { return m_pComboBoxA; }
    GUI::CComboBox *ComboBoxB() const { return m_pComboBoxB; }
    HDRPresetGroupBox *ResultTile() const { return m_pResultTile; }
    QPushButton *CombineButton() const { return m_pCombineButton; }
    QPushButton *CancelButton() const { return m_pCancelButton; }

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    HDRPresetsDockWidget *m_pPresetsDock = nullptr;
    QPushButton *m_pCombineButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
    GUI::CComboBox *m_pComboBoxA = nullptr;
    GUI::CComboBox *m_pComboBoxB = nullptr;
    HDRPresetGroupBox *m_pTileA = nullptr;
    HDRPresetGroupBox *m_pTileB = nullptr;
    HDRPresetGroupBox *m_pResultTile = nullptr;
    QString m_strResultPath;
    bool m_bConfirmed = false;
    QString m_strRememberedInfo;
};
