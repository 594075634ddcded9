#pragma once
// HDRSlider: the composite parameter control of every parameter panel.
//
// Values are integers in internal units; the spin box shows value / scale
// factor. Panels mostly read and write the value as a fraction of the range.
// Signals, always after the displayed value has been updated:
//   valueUpdated()    the value differs from the one last reported;
//   controlUpdated()  the handle is being dragged with tracking on;
//   controlFinished() a user interaction ended (release, groove click, key
//                     step, committed spin-box entry).
#include <QAbstractSlider>
#include <QSlider>
#include <QString>

#include <climits>

class QLabel;
class QSpacerItem;

namespace GUI {
class CSpinBox;

// Receives the title and the current value of a radius slider on each paint
// (the main window hands them to the image preview and the engine).
using RadiusSliderHandler = void (*)(const QString &title, float value);
void SetRadiusSliderHandler(RadiusSliderHandler handler);
} // namespace GUI

// The visible slider inside HDRSlider: jumps to a click on the groove and
// handles at most one key per 100 ms.
class _QSlider : public QSlider
{
    Q_OBJECT
public:
    explicit _QSlider(QWidget *parent = nullptr);
    ~_QSlider() override;
    // Milliseconds that must pass between two handled key presses.
    void setMinimumKeyInterval(double ms) { m_dMinimumKeyInterval = ms; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    double m_dMinimumKeyInterval = 100.0;
    double m_dLastKeyTime = 0.0;
    int m_iWheelRest = 0;
};

class HDRSlider : public QAbstractSlider
{
    Q_OBJECT
public:
    // singleStep 5 selects the automatic step; quantisation step 0 or 1 = none.
    HDRSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
              const QString &unit, int minimum, int maximum, int singleStep, unsigned int quantisationStep,
              bool tracking, const QString &gradientStops, bool centredLayout, int scaleFactor = 1);
    // Range 0..100, unit "%", spin box and title shown.
    HDRSlider(QWidget *parent, const QString &title, const QString &minText, const QString &maxText,
              bool centredLayout);
    // Range 0..100, title, spin box and unit hidden.
    HDRSlider(QWidget *parent, const QString &minText, const QString &maxText);
    ~HDRSlider() override;

    int getValue() const { return value(); }
    void setValueSilently(int value);
    float getValueRel() const;
    void setValueRel(float fraction);
    void loadValueRel(float fraction);
    void setDefaultValue(int value);
    int getDefaultValue() const { return m_iDefaultValue; }
    void setDefaultValueRel(float fraction);
    float getDefaultValueRel() const;
    void resetToDefault();
    void setValueRelRounded(float fraction);
    float getValueRelClamped() const;
    void setDefaultValueRelRounded(float fraction);

    void setGradient(QString stops);
    void setTitle(QString title);
    QString getTitle() const { return m_strTitle; }
    QString getUnit() const { return m_strUnit; }
    void setSpinBoxVisible(bool visible);
    void setEnabledSilently(bool enabled);

    // Tracking is QAbstractSlider's own property (setTracking, hasTracking).
    void setDoubleClickReset(bool on) { m_bDoubleClickReset = on; }
    void setRadiusMode(bool on) { m_bRadiusMode = on; }

    _QSlider *getSlider() const { return m_pSlider; }
    GUI::CSpinBox *getSpinBox() const { return m_pSpinBox; }
    QLabel *getTitleLabel() const { return m_pTitleLabel; }
    QLabel *getUnitLabel() const { return m_pUnitLabel; }
    QLabel *getMinimumLabel() const { return m_pMinLabel; }

    // Automatic single step, in spin-box units, for a range in spin-box units.
    static int automaticSingleStep(int minimum, int maximum);

signals:
    void valueUpdated();
    void controlUpdated();
    void controlFinished();

public slots:
    void spinboxUpdated();
    void sliderUpdated();
    void sliderClicked();
    void updateSpinBoxValue(int value);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void build(const QString &title, const QString &minText, const QString &maxText, const QString &unit,
               int minimum, int maximum, int singleStep, unsigned int quantisationStep, bool tracking,
               const QString &gradientStops, bool centredLayout, int scaleFactor, bool spinBoxShown);
    int quantise(int value) const;
    void applyRadiusRange();

    GUI::CSpinBox *m_pSpinBox = nullptr;
    _QSlider *m_pSlider = nullptr;
    bool m_bFontsApplied = false;
    double m_dLastPressTime = 0.0;
    int m_iDefaultValue = 0;
    unsigned int m_uQuantisationStep = 1;
    bool m_bDoubleClickReset = true;
    QLabel *m_pMinLabel = nullptr;
    QLabel *m_pMaxLabel = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QLabel *m_pUnitLabel = nullptr;
    QString m_strTitle;
    QString m_strUnit;
    QSpacerItem *m_pSpacer1 = nullptr;
    QSpacerItem *m_pSpacer2 = nullptr;
    int m_iBaseMinimum = 0;
    int m_iBaseMaximum = 100;
    int m_iLastReported = INT_MAX;
    int m_iScaleFactor = 1;
    bool m_bRadiusMode = false;
    int m_iTitleFont = 0;
    int m_iUnitFont = 0;
    int m_iMinFont = 0;
    int m_iMaxFont = 0;
};
