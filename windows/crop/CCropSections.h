#pragma once
// The three control sections of the crop window: helper lines and aspect
// presets above the view, the subtitle below it and the buttons at the foot.
// They hold no crop state of their own: every action writes straight into
// the window's record (or calls the window) and the top and subtitle
// sections then report with SigUpdate(3).
#include "gui/GUIFrames.h"
#include "gui/GUIHideCapsule.h"

#include <QVector>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;
class CCropWindow;
struct SCropData;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
class CPushButton;
} // namespace GUI

class CCropTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropTopControls(CCropWindow *window);
    ~CCropTopControls() override;

    void SetUpAspectRatios();
    void SetFromData(const SCropData &data);
    void UpdateState(bool bFocusBack);
    // A reset of the window's data: the list is built again next time, no
    // helper lines, toggles off.
    void ResetButtons();

    GUI::CComboBox *AspectCombo() const { return m_pAspectCombo; }
    GUI::CPushButton *FlipXButton() const { return m_pHelperFlipXButton; }
    GUI::CPushButton *FlipYButton() const { return m_pHelperFlipYButton; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnAspectSelected(int row);
    void OnAspectValueChanged(int which);
    void OnAspectReset();
    void OnHelperChanged(int id);
    void OnEnableCenter(bool on);
    void OnCenterCrop(bool on);
    void OnHelperFlipX(bool on);
    void OnHelperFlipY(bool on);

private:
    CCropWindow *m_pCropWindow = nullptr;
    QPushButton *m_pAspectResetButton = nullptr;
    GUI::CPushButton *m_pCenterMarkingButton = nullptr;
    GUI::CPushButton *m_pCenterCropButton = nullptr;
    GUI::CPushButton *m_pHelperFlipXButton = nullptr;
    GUI::CPushButton *m_pHelperFlipYButton = nullptr;
    GUI::CComboBox *m_pAspectCombo = nullptr;
    QLabel *m_pAspectColonLabel = nullptr;
    QButtonGroup *m_pHelperGroup = nullptr;
    GUI::CDoubleSpinBox *m_apAspectValueBoxes[2] = {};
    QPushButton *m_apHelperButtons[4] = {};
    QVector<int> m_vecAspectValues;
    QVector<int> m_vecAspectIndices;
    bool m_bAspectsSetUp = false;
};

class CCropSubtitleControls : public QWidget
{
    Q_OBJECT
public:
    // Longest subtitle the field takes.
    static constexpr int kMaxTextLength = 1000;

    explicit CCropSubtitleControls(CCropWindow *window);
    ~CCropSubtitleControls() override;

    void Reset();
    void SetFromData(const SCropData &data);

    GUI::CLineEdit *TextEdit() const { return m_pTextEdit; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnSubTitleChanged(const QString &text);
    void OnBackgroundChanged(bool on);
    void OnSizeChanged(int id);
    void OnPositionChanged(int id);

private:
    CCropWindow *m_pCropWindow = nullptr;
    GUI::CLineEdit *m_pTextEdit = nullptr;
    GUI::CPushButton *m_pBackgroundButton = nullptr;
    QPushButton *m_apPositionButtons[2] = {};
    QPushButton *m_apSizeButtons[3] = {};
};

class CCropBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CCropBottomControls(CCropWindow *window);
    ~CCropBottomControls() override;

    void UpdateState();
    // Shows the first buttons (result) or the second ones (series).
    void ShowForMode(int mode);

    QPushButton *ResetButton() const { return m_pResetButton; }
    QPushButton *ScaleAndSaveButton() const { return m_pScaleAndSaveButton; }
    QPushButton *SaveButton() const;
    QPushButton *ApplyButton() const;
    QPushButton *CancelButton() const;
    QPushButton *SeriesCancelButton() const;

private:
    int m_iSaveIndex = 0;
    int m_iApplyIndex = 0;
    int m_iCancelIndex = 0;
    int m_iSeriesCancelIndex = 0;
    GUI::CPushButtonHideCapsule *m_pAcceptCapsule = nullptr;
    GUI::CPushButtonHideCapsule *m_pCancelCapsule = nullptr;
    QPushButton *m_pScaleAndSaveButton = nullptr;
    QPushButton *m_pResetButton = nullptr;
    CCropWindow *m_pCropWindow = nullptr;
};
