#pragma once
// The preview of the RAW adjust dialog: shows the selected exposure
// developed with the working record. The picture is made by the module's
// calculation thread; while it runs the dialog is busy. The user zooms and
// pans, holds the right button to see the unprocessed picture, picks the
// white-balance colour and draws a line to straighten the horizon; the view
// draws the help grid and the line over the picture.
#include "model/rawadjust/CRawModuleCalcThread.h"

#include "gui/GUIOpacityWidgets.h"

#include <QImage>
#include <QLineF>
#include <QRectF>

class CExposureSeries;
class CRawModule;
class CRawModuleHistogramm;
class CRawModuleSpinner;
class CShortcutRegistry;

class CRawModuleImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    enum EMode { eMODE_NONE = 0, eMODE_MOVE = 1, eMODE_PICK_COLOR = 2, eMODE_PICK_ROTATE = 3 };

    explicit CRawModuleImage(QWidget *parent = nullptr);
    ~CRawModuleImage() override;

    // One update pass: `recalculate` asks for a new picture of exposure
    // `index`; a pending picture is asked for again while no run is on.
    // Every pass ends with the colour under the mouse.
    void UpdateImage(bool recalculate, const CExposureSeries *series, int index, const SRawModuleData &data);
    // Forgets the shown picture and the drawing surfaces (after the dialog closed).
    void ClearPictures();
    // A fresh view: no picture, nothing pending, no pick, zoom 1, centred.
    void Reset();
    const QImage &Picture() const { return m_Picture; }

    // Zoom: 1 fits the whole picture; the maximum shows ten screen pixels
    // per image pixel (0 while nothing is shown). SetZoom clamps to 1..max.
    float GetMaxZoom() const;
    void SetZoom(float zoom);
    void ZoomBy(float factor) { SetZoom(factor * m_fZoom); }
    // Zoom `factor` x 100 per cent with `imagePosition` (0..1) at the centre.
    void ZoomTo(const QPointF &imagePosition, float factor);
    bool CanZoom() const;
    float Zoom() const { return m_fZoom; }
    // Display brightness exponent (1 = unchanged); never reaches the record.
    void SetGamma(float gamma) { m_fGamma = gamma; update(); }
    float Gamma() const { return m_fGamma; }
    // "zoomIn" and "zoomOut" of the registry's current group, on this view.
    void CreateShortcuts(CShortcutRegistry *registry);
    CRawModuleCalculation *Calculation() { return &m_Calculation; }
    // The histogram view that each shown picture is drawn into.
    void SetHistogram(CRawModuleHistogramm *histogram) { m_pHistogram = histogram; }
    const CRawModuleSpinner *Spinner() const { return m_pSpinner; }

    // Where the picture lies (widget coordinates), worked out from zoom and
    // centre; empty without picture.
    void UpdateLayout();
    QRectF ImageRect() const { return m_ImageRect; }
    // Image position (0..1) of a widget point; (-1, -1) when nothing is shown.
    QPointF GetImagePosition(const QPoint &point) const;
    bool IsOnImage(const QPoint &point) const;
    // The shown picture's colour at an image position; false without picture.
    bool PixelColorAt(const QPointF &position, QColor *color) const;

    int Mode() const { return m_eMode; }
    int NewRotation() const { return m_iNewRotation; }
    bool RotationInBounds() const { return m_bRotationInBounds; }
    bool GridDrawn() const { return m_bGridDrawn; }
    // The last paint drew the angle arc around the horizon line.
    bool AngleArcDrawn() const { return m_bArcDrawn; }

    // The rotation (minutes of arc) that turns a line of `angle` degrees
    // (counter-clockwise, as QLineF::angle gives it) onto the nearest axis,
    // from `startRotation`; `sector` gets the axis (0..3) the arc is drawn at.
    static int RotationForLine(int startRotation, double angle, int *sector);
    // Grid cell in pixels for the smaller side of the view and the grid
    // control's size fraction.
    static int GridCellSize(int smallerSide, float size);
    // 8-bit view of a 16-bit RGB result (high bytes).
    static QImage ToImage(const Helper::SBufferView &result);
    // Brightness table of the display gamma: 255 (i/255)^(1/gamma), truncated.
    static void BuildGammaTable(float gamma, int table[256]);

signals:
    void SigUpdate(quint32 flags);
    void SigPickColor(bool on);
    void SigSetColor(const QColor &color);
    void SigPickRotate(bool on);
    void SigSetRotate(int minutes);
    void SigMouseColor(bool valid, const QColor &color);

public slots:
    void OnShowResult(const Helper::SBufferView &result);
    void OnWheel(int delta);
    void OnZoomIn();
    void OnZoomOut();
    void OnPickColor(bool on);
    void OnPickRotate(bool on);
    void OnResetZoom() { m_bResetZoomPending = true; }
    void OnAbort();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void ShowBuffer(const Helper::SBufferView &buffer);
    void EmitMouseColor();
    void StartPickingRotate();
    void PickRotate(const QPoint &point);
    void PickColorAt(const QPointF &position);
    void ComputeNewRotation();
    void UpdatePickCursor();
    void RepaintUnderMouse();
    void DrawImage(QPainter &painter);
    bool DrawGrid(QPainter &painter);
    void DrawCenterCross(QPainter &painter, const QColor &color);
    void DrawGridLines(QPainter &painter, const QColor &color, const QPoint &offset, int cell);
    bool DrawRotateCircle(QPainter &painter);
    void DrawHorizonLine(QPainter &painter);

    CRawModule *m_pDialog = nullptr;
    CRawModuleHistogramm *m_pHistogram = nullptr;
    CRawModuleCalculation m_Calculation;
    CRawModuleSpinner *m_pSpinner = nullptr;
    QImage m_Picture;
    int m_eMode = eMODE_NONE;
    bool m_bMouseOverImage = false;
    bool m_bResetZoomPending = false;
    bool m_bGridDrawn = false;
    bool m_bArcDrawn = false;
    bool m_bHoldsLock = false;
    float m_fZoom = 1.0f;
    float m_fGamma = 1.0f;
    double m_dCenterX = 0.5;
    double m_dCenterY = 0.5;
    double m_dScaleX = 1.0;
    double m_dScaleY = 1.0;
    double m_dLastMouseX = 0.0;
    double m_dLastMouseY = 0.0;
    QRectF m_ImageRect;
    QImage m_Canvas;
    QImage m_Overlay;
    int m_eRotateState = 1;
    int m_iRotation = 0;
    int m_iNewRotation = 0;
    int m_iMaxRotation = 0;
    int m_iSector = 0;
    bool m_bRotationInBounds = false;
    QLineF m_HorizonLine;
    float m_fTableGamma = 0.0f;
    int m_GammaTable[256] = {};
};
