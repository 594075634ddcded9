#pragma once
// Integer slider controls and spin boxes of the GUI kit.
//
// Conventions shared by all of them: every setter has a silent form, change
// signals fire only when the value differs from the one last reported, the
// mouse wheel works only while the control has the focus (otherwise the event
// goes on to the surrounding scroll area), and a value that differs from a
// reference value can be marked in a tag colour.
#include "gui/GUIOpacityWidgets.h"

#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QWheelEvent>

class QTimer;

namespace GUI {

class CSpinBoxExt;

// Style sheet that hides the arrow buttons of a spin box.
extern const char *const kSpinBoxArrowsHidden;
// Style sheet of a horizontal groove gradient with the given stops text.
QString SliderGrooveStyle(const QString &stops);

// Horizontal slider drawn with an opacity; double-click on the handle resets
// to the default value, a click on the groove jumps there, Left/Right step.
class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget *parent = nullptr);
    ~COpacitySlider() override;

    // Clamps to the range; false when the value is unchanged.
    bool SetValue(int value, bool silent = false);
    void SetDefaultValue(int value);
    int GetDefaultValue() const { return m_iDefaultValue; }
    void SetReferenceValue(int value);
    int GetReferenceValue() const { return m_iReferenceValue; }
    // Stops text of a horizontal groove gradient; empty = no gradient.
    void SetGradient(const QString &stops);
    void UpdateStyleSheet();

    void SetQuantiseFirstStep(bool on) { m_bQuantiseFirstStep = on; }
    void SetReferenceMarking(bool on) { m_bReferenceMarking = on; }
    bool GetReferenceMarking() const { return m_bReferenceMarking; }
    void SetTagColor(const QColor &color) { m_TagColor = color; }

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QRect handleRect() const;
    QRect grooveRect() const;
    void updateHoverPart(const QPoint &pos);

    bool m_bQuantiseFirstStep = false;
    bool m_bDoubleClickResetDone = false;
    bool m_bJumpDone = false;
    bool m_bReferenceMarking = false;
    int m_iDefaultValue = 0;
    int m_iReferenceValue = 0;
    int m_iLastReported = 0;
    int m_iWheelRest = 0;
    QTimer *m_pKeyTimer = nullptr;
    QStyle::SubControl m_HoverPart = QStyle::SC_None;
    QColor m_TagColor = QColor(Qt::red);
    QString m_strBaseStyleSheet;
};

// Composite of a COpacitySlider, an optional CSpinBoxExt and four labels. It
// reports changes with SigValueChanged() and the end of a user interaction
// with SigControlFinished().
class CSlider : public QWidget
{
    Q_OBJECT
public:
    CSlider(QWidget *parent, const QString &title, const QString &minText = QString(),
            const QString &maxText = QString());
    CSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
            const QString &unit, int minimum, int maximum, int spinBoxWidth = 0);

    int GetValue() const { return m_iValue; }
    int GetMinimum() const { return m_iMinimum; }
    int GetMaximum() const { return m_iMaximum; }
    void SetValue(int value, bool silent = false);
    void SetValueRel(float fraction, bool silent = false);
    float GetValueRel() const;
    void SetDefaultValue(int value);
    void SetDefaultValueRel(float fraction);
    void SetReferenceValueRel(float fraction);
    void SetGradient(const QString &stops);
    void SetTracking(bool on) { m_bTracking = on; }
    void SetQuantiseFirstStep(bool on);
    void SetReferenceMarking(bool on);
    void SetTagColor(const QColor &color);
    bool IsAtReferenceValue() const;
    void SetControlsEnabled(bool enabled);
    bool IsControlsEnabled() const;
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetOpacity(float opacity);

    COpacitySlider *GetSlider() const { return m_pSlider; }
    CSpinBoxExt *GetSpinBox() const { return m_pSpinBox; }
    COpacityLabel *GetTitleLabel() const { return m_pTitleLabel; }
    COpacityLabel *GetMinimumLabel() const { return m_pMinLabel; }
    COpacityLabel *GetMaximumLabel() const { return m_pMaxLabel; }
    COpacityLabel *GetUnitLabel() const { return m_pUnitLabel; }

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent *event) override;

private:
    void build(const QString &title, const QString &minText, const QString &maxText,
               const QString &unit, int spinBoxWidth);
    bool applyValue(int value);
    void reportSettled();

    int m_iMinimum = 0;
    int m_iMaximum = 100;
    int m_iValue = 50;
    int m_iLastReported = 50;
    bool m_bHasSpinBox = false;
    bool m_bTracking = false;
    bool m_bFinishPending = false;
    COpacitySlider *m_pSlider = nullptr;
    CSpinBoxExt *m_pSpinBox = nullptr;
    COpacityLabel *m_pMinLabel = nullptr;
    COpacityLabel *m_pTitleLabel = nullptr;
    COpacityLabel *m_pMaxLabel = nullptr;
    COpacityLabel *m_pUnitLabel = nullptr;
};

// Moves a focused slider by one single step per wheel notch (120 units; a
// rest is kept in *accumulator for the next event) through triggerAction, so
// that the change is reported like a key step. Needed because the kit's
// sliders have a page step of 0, with which QAbstractSlider's own wheel
// handling never moves.
void WheelSingleSteps(QAbstractSlider *slider, QWheelEvent *event, int *accumulator);

// Single step of a CSlider for a range width maximum - minimum.
int SliderSingleStepForRange(int rangeWidth);

// Common settings of the kit's spin boxes: no context menu, no keyboard
// tracking (a value is committed on Enter or focus loss), right aligned,
// screen-scaled size; the wheel works only with the focus.
template <class T>
class CSpinBoxBase : public T
{
public:
    explicit CSpinBoxBase(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override
    {
        if (this->hasFocus())
            T::wheelEvent(event);
        else
            event->ignore();
    }
    void focusInEvent(QFocusEvent *event) override
    {
        this->setFocusPolicy(Qt::WheelFocus);
        T::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        this->setFocusPolicy(Qt::StrongFocus);
        T::focusOutEvent(event);
    }
};

// Applies the base settings; defined out of line so that the header need not
// know the screen rule.
void ApplySpinBoxBaseSettings(QAbstractSpinBox *spinBox);

template <class T>
CSpinBoxBase<T>::CSpinBoxBase(QWidget *parent) : T(parent)
{
    ApplySpinBoxBaseSettings(this);
}

class CSpinBox : public CSpinBoxBase<QSpinBox>
{
    Q_OBJECT
public:
    explicit CSpinBox(QWidget *parent = nullptr);
    // Additionally: range and no arrow buttons.
    CSpinBox(QWidget *parent, int minimum, int maximum);
};

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget *parent = nullptr);
};

// Spin box with default and reference values, tag colour and its own change
// signal that fires only on real changes.
class CSpinBoxExt : public CSpinBox
{
    Q_OBJECT
public:
    CSpinBoxExt(QWidget *parent, int minimum, int maximum);

    bool SetValue(int value, bool silent = false);
    int GetValue() const { return value(); }
    void ResetToDefault(bool silent = false);
    void SetDefaultValue(int value);
    int GetDefaultValue() const { return m_iDefaultValue; }
    void SetReferenceValue(int value);
    bool IsAtDefaultValue() const;
    bool IsAtReferenceValue() const;
    void SetReferenceMarking(bool on) { m_bReferenceMarking = on; }
    void SetTagColor(const QColor &color) { m_TagColor = color; }
    void SetBaseStyleSheet(const QString &styleSheet) { m_strBaseStyleSheet = styleSheet; }
    void UpdateStyleSheet();

signals:
    void SigValueChanged();

public slots:
    void ValueChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    int m_iDefaultValue = 0;
    int m_iReferenceValue = 0;
    int m_iLastReported = 0;
    bool m_bReferenceMarking = false;
    QColor m_TagColor = QColor(Qt::red);
    QString m_strBaseStyleSheet;
};

// Sets the value, with the box's signals blocked when silent; afterwards its
// signals are unblocked. False only for a null spin box.
bool SetSpinBoxValue(QSpinBox *spinBox, int value, bool silent);

} // namespace GUI
