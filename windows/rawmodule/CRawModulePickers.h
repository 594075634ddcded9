#pragma once
// The three composite controls of the RAW adjust column: the colour picker
// (white-balance colour as three spin boxes, taken by hand or picked from the
// preview), the grid control (help grid over the preview) and the rotate
// picker (the rotation slider and a line drawn in the preview that becomes
// horizontal or vertical). The preview does the picking; the column relays
// the picking signals between picker and preview.
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QVarLengthArray>
#include <QWidget>

class CRawModuleControls;
class CRawModuleSlider;
class CRawModuleValueContainer;
class QLabel;
struct SRawModuleData;
namespace GUI {
class CPushButton;
class CSlider;
class CSpinBoxExt;
} // namespace GUI

// A control of the column that is more than one value control. The column
// calls these hooks from its own passes, so that the values the control
// holds behave like those of the plain sliders and check boxes.
class CRawModuleCustomControl : public QWidget
{
    Q_OBJECT
public:
    CRawModuleCustomControl(QWidget *parent, int controlId, int group);
    int m_iControlId;
    int m_iGroup;
    bool m_bActive = true;

    // Back to the start state at every preparation of the column.
    virtual void SetDefaults() {}
    // The widgets from the record (signals blocked).
    virtual void UpdateWidgets(const SRawModuleData &) {}
    // Registers the ids and values it holds as available / active.
    virtual void RegisterAvailable() const {}
    virtual void RegisterActive() const {}
    // Widgets to record; true when a value changed.
    virtual bool StoreValues(SRawModuleData &) const { return false; }
    // A value differs from its reference (the group's modified mark).
    virtual bool IsModified() const { return false; }
    // The record's values become the reset values of its value controls.
    virtual void SetResetValues(const SRawModuleData &) {}
    // Copies its values from `source` into `target`.
    virtual void CopyValues(SRawModuleData &, const SRawModuleData &) const {}
    // Its values are the same in both records.
    virtual bool IsEqualIn(const SRawModuleData &, const SRawModuleData &) const { return true; }
    void setVisible(bool visible) override;
};

// The factory of the column: control id 4 the colour picker, 68 the grid
// control, 72 the rotate picker; null for any other id.
CRawModuleCustomControl *RawModuleCreateCustomControl(CRawModuleControls *column,
                                                      const CRawModuleValueContainer *values, int controlId,
                                                      int group);

class CRawModuleColorPicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleColorPicker(QWidget *parent, const CRawModuleValueContainer *values, int group);

    void UpdateWidgets(const SRawModuleData &data) override;
    void RegisterAvailable() const override;
    void RegisterActive() const override;
    bool StoreValues(SRawModuleData &data) const override;
    bool IsModified() const override;
    void SetResetValues(const SRawModuleData &data) override;
    void CopyValues(SRawModuleData &target, const SRawModuleData &source) const override;
    bool IsEqualIn(const SRawModuleData &a, const SRawModuleData &b) const override;

    // Spin box of control id 1, 2 or 3 (red, green, blue); null when missing.
    GUI::CSpinBoxExt *SpinBox(int controlId) const;
    GUI::CPushButton *PipetteButton() const { return m_pPipetteButton; }
    GUI::CPushButton *ResetButton() const { return m_pResetButton; }
    QColor Color() const { return m_Color; }

signals:
    void SigControlUpdate();
    void SigPickColor(bool on);

public slots:
    void OnControlUpdated() { emit SigControlUpdate(); }
    void OnPickColor(bool on);
    void OnSetColor(const QColor &color);
    void OnResetColor();

private:
    // Swatch and reset button from the spin boxes.
    void RefreshSwatch();

    struct SBox {
        GUI::CSpinBoxExt *pBox;
        int iControlId;
        int iValue;
        int iMin;
        int iMax;
    };
    QVarLengthArray<SBox, 3> m_Boxes;
    GUI::CPushButton *m_pPipetteButton = nullptr;
    GUI::CPushButton *m_pResetButton = nullptr;
    QLabel *m_pSwatch = nullptr;
    QPixmap m_SwatchPixmap;
    QColor m_Color;
};

class CRawModuleGridControl : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleGridControl(QWidget *parent, int group);

    void SetDefaults() override;
    void UpdateWidgets(const SRawModuleData &data) override;

    bool m_bGridEnabled = false;
    float m_fGridSize = 0.5f;
    float m_fGridOpacity = 0.5f;
    GUI::CPushButton *EnableButton() const { return m_pEnableButton; }
    GUI::CSlider *SizeSlider() const { return m_pSizeSlider; }
    GUI::CSlider *OpacitySlider() const { return m_pOpacitySlider; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnGridEnable(bool on);
    void OnGridSize();
    void OnGridOpacity();

private:
    void Refresh();
    GUI::CPushButton *m_pEnableButton = nullptr;
    GUI::CSlider *m_pSizeSlider = nullptr;
    GUI::CSlider *m_pOpacitySlider = nullptr;
};

class CRawModuleRotatePicker : public CRawModuleCustomControl
{
    Q_OBJECT
public:
    CRawModuleRotatePicker(QWidget *parent, const CRawModuleValueContainer *values, int group);

    void SetDefaults() override;
    void UpdateWidgets(const SRawModuleData &data) override;
    void RegisterAvailable() const override;
    void RegisterActive() const override;
    bool StoreValues(SRawModuleData &data) const override;
    bool IsModified() const override;
    void SetResetValues(const SRawModuleData &data) override;
    void CopyValues(SRawModuleData &target, const SRawModuleData &source) const override;
    bool IsEqualIn(const SRawModuleData &a, const SRawModuleData &b) const override;

    // Line width of the drawn horizon: 3 when the screen is wider than 1920
    // and higher than 1080, else 1.
    static int LineWidthForScreen(const QSize &screen);

    bool m_bShowAngle = true;
    int m_iLineWidth = 1;
    CRawModuleSlider *RotationSlider() const { return m_pSlider; }
    GUI::CPushButton *PickButton() const { return m_pPickButton; }

signals:
    void SigUpdate(quint32 flags);
    void SigControlUpdate();
    void SigPickRotate(bool on);

public slots:
    void OnControlUpdated() { emit SigControlUpdate(); }
    void OnPickRotate(bool on);
    void OnSetRotate(int minutes);
    void OnRotateCircle(bool on);

private:
    CRawModuleSlider *m_pSlider = nullptr;
    GUI::CPushButton *m_pPickButton = nullptr;
    GUI::CPushButton *m_pAngleButton = nullptr;
};

// The grid is drawn when the grid control exists and is on, and its group is
// the selected category or all groups are shown and its group is open.
bool RawModuleIsGridVisible(const CRawModuleControls *column);
