#pragma once
// The position picker: a small editor panel for one parameter row of a
// post-processing operator. It always holds 128 points; laid out as 256
// floats (x0, y0, x1, y1, ...) they are the value part of one parameter row.
// Modes: 0 a position on the image, 1 a line, 2 a triangle, 3 a six-point
// curve (spline), 4 a colour (wheel position, red/green, blue), 5 the
// geometry sets of the geometry painter (stored only, no panel).
//
// The user drags points on the picture, types into the spin boxes, picks a
// position or a colour from the central preview (an application-wide pick
// state), chooses preset curves, mirrors a curve and exchanges curves through
// the picker clipboard file "spline.ini" and through curve files. Every user
// change ends with valueUpdated(); a drag only on release.
#include "app/CGlobalState.h"

#include <QLabel>
#include <QWidget>

#include <functional>

class QPushButton;
class QStackedWidget;
namespace GUI {
class CComboBox;
class CSpinBox;
} // namespace GUI

// The application-wide pick kind read by the central preview: 4 while a
// colour pick runs, 0 while a position pick runs, -1 otherwise.
extern int g_iPickKind;

// The picture: reports the mouse in fractions 0..1 of its size.
class HDRPositionPickerLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HDRPositionPickerLabel(QWidget *parent = nullptr);
    ~HDRPositionPickerLabel() override;

signals:
    void mouseMove(float x, float y);
    void mouseDrag(float x, float y);
    void mousePress(float x, float y);
    void mouseRelease(float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPointF normalised(const QPointF &pos) const;
};

class HDRPositionPicker : public QWidget, public IGlobalStateReceiver
{
    Q_OBJECT
public:
    static constexpr int kPoints = 128;
    static constexpr int kSplinePresets = 11;

    // The curve file choosers of the main window (path, empty on cancel);
    // without them the save and load buttons do nothing.
    using CurveFileDialog = std::function<QString()>;
    static void SetCurveFileDialogs(CurveFileDialog load, CurveFileDialog save);
    // "<per-user data folder>/spline.ini": the pickers' own clipboard.
    static QString clipboardFilePath();
    // Points 0..5 of preset 1..11 of category 0 (gradation) or 1 (effect);
    // false for another preset.
    static bool splinePresetPoint(int category, int preset, int point, float *x, float *y);

    HDRPositionPicker(int mode, const QString &caption, QWidget *parent, int splineCategory);
    ~HDRPositionPicker() override;

    int mode() const { return m_iMode; }
    void setSplineColor(int tint) { m_iSplineColor = tint; }
    void setPositionType(int type) { m_iPositionType = type; }
    void setStoredPoint(float x, float y, unsigned index);
    void setStoredColor(float r, float g, float b);
    void setColor(float r, float g, float b);
    void setPoint(float x, float y, unsigned index);
    void setColorRGB(int r, int g, int b);
    void setStoredColorRGB(int r, int g, int b);
    void selectSplinePreset(int category, int preset);
    void selectMatchingSplinePreset();
    void applyStoredValues(bool redraw);
    void updateView();
    void fitToImage();
    void getCurrentPoints(float *destination) const;
    void getPoints(float *destination) const;
    void getGeometrySet(float *x0, float *y0, float *x1, float *y1, float *x2, float *y2, float *x3, float *y3,
                        int set) const;
    void setGeometrySet(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, int set);
    void emitValueUpdated() { emit valueUpdated(); }

    // Curve files: x1..x6, y1..y6 of points 0..5.
    void writeCurveFile(const QString &path) const;
    void readCurveFile(const QString &path);

    // IGlobalStateReceiver (the pick state).
    void OnEnterGlobalState() override;
    void OnLeaveGlobalState() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void valueUpdated();

public slots:
    void spinboxEditingFinished();
    void comboBoxIndexChanged(int index);
    void mouseMove(float x, float y);
    void mouseDrag(float x, float y);
    void mousePress(float x, float y);
    void mouseRelease(float x, float y);
    void pipetteButtonClicked();
    void OnPositionButtonClicked();
    void toClipboardButtonClicked();
    void fromClipboardButtonClicked();
    void horMirrorButtonClicked();
    void verMirrorButtonClicked();
    void saveButtonClicked();
    void loadButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;

public:
    bool m_bSizeAdjusted = false;
    int m_iMode = -1;
    float m_afPoints[kPoints][2] = {};
    float m_afStoredPoints[kPoints][2] = {};
    int m_iSplineCategory = 0;
    int m_iSplinePreset = 1;
    int m_iSplineColor = 0;
    int m_iPositionType = 0;
    int m_iGrabbedPoint = -1;
    QLabel *m_pCaptionLabel = nullptr;
    QStackedWidget *m_pControlStack = nullptr;
    QPushButton *m_pPipetteButton = nullptr;
    QPushButton *m_pPositionButton = nullptr;
    QLabel *m_pValueLabels[3] = {};
    GUI::CSpinBox *m_pSpinBoxes[3] = {};
    GUI::CComboBox *m_pGradationComboBox = nullptr;
    GUI::CComboBox *m_pEffectComboBox = nullptr;
    QPushButton *m_pToClipboardButton = nullptr;
    QPushButton *m_pFromClipboardButton = nullptr;
    QPushButton *m_pHorMirrorButton = nullptr;
    QPushButton *m_pVerMirrorButton = nullptr;
    QPushButton *m_pSaveButton = nullptr;
    QPushButton *m_pLoadButton = nullptr;
    HDRPositionPickerLabel *m_pPictureLabel = nullptr;
    QWidget *m_pButtonRow = nullptr;
    bool m_bPressConsumed = false;
    bool m_bPipetteUnderMouse = false;
    bool m_bPositionUnderMouse = false;

private:
    void setupMode(int mode);
    void constrainPoint(float *x, float *y, unsigned index) const;
    void movePoint(float x, float y, unsigned index);
    void grabTest(float x, float y);
    void showCustomPreset();
    int pickerSide() const;
};
