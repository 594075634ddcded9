#pragma once
// The editor of one colour layer: a headline row (open, number, active, pick
// buttons with the source and destination swatches, remove and move), a tool
// row (invert, copy, paste, show and save the modified mask) and a parameter
// area (colour circle, source sliders, softness, destination sliders, two
// contrasts, reset). The tool row and the parameter area show only while the
// layer is open. All data live in the layer's SColorLayerSettings; every
// change is announced with SigUpdate(uint), and UpdateControls() is the only
// place where controls are set from the record.
#include "gui/GUIButtons.h"
#include "windows/colourmodule/SColorLayerSettings.h"

#include <QWidget>

class QLabel;

namespace GUI {
class CCheckBox;
class CColorElement;
class CSlider;
} // namespace GUI

namespace ColorModule {
class CColorControls;
class CColorImage;
class CColorBaseControls;

// Flat headline button of the source and destination sections.
class CHeadlineButton : public GUI::CPushButton
{
    Q_OBJECT
public:
    CHeadlineButton(const QString &text, QWidget *parent);

protected:
    void showEvent(QShowEvent *event) override;
};

class CColorLayer : public QWidget
{
    Q_OBJECT
public:
    class CNestedAreaBaseWidget : public QWidget
    {
    public:
        explicit CNestedAreaBaseWidget(QWidget *parent);

    protected:
        void showEvent(QShowEvent *event) override;
    };

    explicit CColorLayer(CColorControls *parent);
    ~CColorLayer() override;

    void UpdateControls();
    void UpdateColorFields();
    void Open();
    void EndPicking();
    void ResetState();
    void SetSrcResetValues();
    void SetDstResetValues();
    QString GetGroupName() const;
    QString GetNumberText(int n) const;
    float GetHueLowerSpan() const;
    float GetHueUpperSpan() const;

    SColorLayerSettings &Settings() { return m_Settings; }
    const SColorLayerSettings &Settings() const { return m_Settings; }
    int Index() const { return m_iIndex; }
    void SetIndex(int index) { m_iIndex = index; }
    bool IsOpen() const { return m_bOpen; }
    bool IsPickingSrc() const { return m_bPickSrc; }
    bool IsPickingDst() const { return m_bPickDst; }
    // Used by the layer list's shortcuts and picks.
    void SetPickSrc(bool on) { m_bPickSrc = on; }
    void SetPickDst(bool on) { m_bPickDst = on; }
    CColorControls *Owner() const { return m_pOwner; }
    CColorImage *ColorImage() const { return m_pColorImage; }

    // Hue slider scale: 0..359 shows a full turn.
    static float HueFromSlider(const GUI::CSlider *slider);
    static void SetHueSlider(GUI::CSlider *slider, float hue, bool silent);

    // Children, for the list and for tests.
    QLabel *NumberLabel() const { return m_pNumberLabel; }
    GUI::CPushButton *RemoveButton() const { return m_pRemoveButton; }
    GUI::CPushButton *MoveUpButton() const { return m_pMoveUpButton; }
    GUI::CPushButton *MoveDownButton() const { return m_pMoveDownButton; }
    CColorBaseControls *SrcControls() const { return m_pSrcControls; }
    CColorBaseControls *DstControls() const { return m_pDstControls; }
    GUI::CPushButton *ResetButton() const { return m_pResetButton; }

signals:
    void SigUpdate(uint uiUpdateFlags);
    void SigRemoveLayer(int iIdx);
    void SigSaveModifiedMask();
    void SigMoveUp(int iIdx);
    void SigMoveDown(int iIdx);

public slots:
    void OnOpen(bool bState);
    void OnPickSrcColor(bool bState);
    void OnPickDstColor(bool bState);
    void OnInvert(bool bState);
    void OnMoveUp();
    void OnMoveDown();
    void OnCopy();
    void OnPaste();
    void OnShowModifiedMask(bool bState);
    void OnSaveModifiedMask();
    void OnReset();
    void OnRemove();
    void OnLayerActive(bool bState);
    void OnUpdate(uint uiUpdateFlags);
    void OnSrcHeadline();
    void OnSrcHue();
    void OnSrcSat();
    void OnSrcVal();
    void OnSrcSoftness();
    void OnDstHeadline();
    void OnDstHue();
    void OnDstSat();
    void OnDstVal();
    void OnDstSatContrast();
    void OnDstValContrast();

private:
    void build();
    void setPickingShortcut(bool enabled);
    void setWheelDisplay(bool on);
    void copySourceToDestination();

    CColorControls *m_pOwner;
    int m_iIndex = -1;
    SColorLayerSettings m_Settings;
    CNestedAreaBaseWidget *m_pHeadline = nullptr;
    CNestedAreaBaseWidget *m_pToolRow = nullptr;
    CNestedAreaBaseWidget *m_pParameters = nullptr;
    bool m_bOpen = false;
    bool m_bPickSrc = false;
    bool m_bPickDst = false;
    GUI::CPushButton *m_pOpenButton = nullptr;
    GUI::CCheckBox *m_pActiveCheckBox = nullptr;
    GUI::CPushButton *m_pPickSrcButton = nullptr;
    GUI::CColorElement *m_pSrcSwatch = nullptr;
    GUI::CPushButton *m_pPickDstButton = nullptr;
    GUI::CColorElement *m_pDstSwatch = nullptr;
    GUI::CPushButton *m_pRemoveButton = nullptr;
    GUI::CPushButton *m_pMoveUpButton = nullptr;
    GUI::CPushButton *m_pMoveDownButton = nullptr;
    QLabel *m_pNumberLabel = nullptr;
    GUI::CPushButton *m_pInvertButton = nullptr;
    GUI::CPushButton *m_pCopyButton = nullptr;
    GUI::CPushButton *m_pPasteButton = nullptr;
    GUI::CPushButton *m_pShowMaskButton = nullptr;
    GUI::CPushButton *m_pSaveMaskButton = nullptr;
    CHeadlineButton *m_pSrcHeadline = nullptr;
    CHeadlineButton *m_pDstHeadline = nullptr;
    CColorImage *m_pColorImage = nullptr;
    CColorBaseControls *m_pSrcControls = nullptr;
    CColorBaseControls *m_pDstControls = nullptr;
    GUI::CSlider *m_pSoftnessSlider = nullptr;
    GUI::CSlider *m_pSatContrastSlider = nullptr;
    GUI::CSlider *m_pValContrastSlider = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;
};

} // namespace ColorModule
