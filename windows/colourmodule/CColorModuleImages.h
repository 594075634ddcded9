/*
 * Declares the Qt widgets of one colour view, which exchange relative coordinates and zoom steps
 * instead of widget pixels. CImage holds the zoom state and reports through signals, while
 * CRadarImage keeps its own zoom rectangle and no pointer to CImage. The two stay in step only if
 * their signals and slots are connected: SigSetZoomArea matches OnSetZoomArea, and in the other
 * direction SigSetZoomCenter and SigWheel match OnSetZoomCenter and OnWheel. The magnifier is tied
 * more closely, since it and CImage hold pointers to each other.
 */
#pragma once
// The images of the colour module: the zoomable view where colours are
// picked (CImage), the overview that shows and moves the visible part
// (CRadarImage), the histogram of the result (CHistogrammImage) and the
// magnifier that follows the cursor while a source colour is picked.
#include "gui/GUIOpacityWidgets.h"
#include "helper/HelperBuffers.h"

#include <QImage>
#include <QLabel>
#include <QPointF>
#include <QRectF>

// Declared outside the namespace on purpose of lookup: moved inside, the name would mean a
// different type, ColorModule::CColorModule.
class CColorModule;

namespace ColorModule {
class CImageControls;
class CColorControls;
class CDisplayControls;
class CMagnifierLabel;

class CImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CImage(CImageControls *owner, CColorModule *module, QWidget *parent);
    ~CImage() override;

    void Update(uint flags);
    void SetZoom(const QPointF &centre, float zoom);
    void UpdateLayout();
    float GetMaxZoom() const;
    float GetZoomForScale(float scale) const;
    float GetDisplayScale(float w, float h) const;
    float GetZoomSliderPos() const;
    void SetZoomSliderPos(float fraction);
    QPointF MapToRelative(const QPointF &p) const;
    // QPoint holds whole numbers, so a position sent through here and back through MapToRelative
    // need not return exactly.
    QPoint MapToPixel(const QPointF &rel) const;
    bool IsInsideImage(const QPointF &p) const;
    bool GetPixelColor(const QImage &image, bool withAlpha, const QPointF &rel, QColor *color) const;
    bool RenderImage();
    bool CreateColorWheelImage();
    bool GeneratePickableMask();
    bool BuildModifiedMask();
    bool UpdateOverlay();
    bool IsPickable(const QPointF &rel) const;
    void UpdateCursor();
    bool IsMagnifierWanted() const;
    void UpdateMagnifier();

    // Colour-wheel display while a layer picks a destination colour.
    void SetDestinationPicking(bool on) { m_bDestinationPicking = on; }
    // The setter above only stores the flag. It requests no repaint and rebuilds no image, so its
    // caller has to trigger the refresh.
    bool IsDestinationPicking() const { return m_bDestinationPicking; }

    float Zoom() const { return m_fZoom; }
    float DisplayScale() const { return m_fDisplayScale; }
    QRectF ImageRect() const { return m_fRectImage; }
    QRectF ZoomArea() const { return m_fRectZoomArea; }
    // The reference is to the member itself, so it shows later changes and must not outlive the
    // widget.
    const QImage &ShownImage() const { return m_ShownImage; }
    const QImage &OverlayImage() const { return m_OverlayImage; }
    const Helper::CMono16Buffer &Mask() const { return m_Mask; }
    // Null until a magnifier has been assigned, because the member starts as nullptr.
    CMagnifierLabel *Magnifier() const { return m_pMagnifier; }
    CColorModule *Module() const { return m_pModule; }

signals:
    void SigUpdate(uint uiUpdateFlags);
    void SigSetZoomArea(QRectF fRectZoomAreaRel);
    void SigSetSrcColor(QColor Color, QPointF fPntImagePosRel);
    void SigSetDstColor(QColor Color, QPointF fPntImagePosRel);
    void SigMouseColor(bool bVisible, QColor Color);

public slots:
    void OnSetZoomCenter(QPointF fPntCenterRel);
    void OnDoubleClick(QPointF rfPntPos);
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnSaveModifiedMask();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    // QEnterEvent is the Qt 6 parameter type; with Qt 5, where the base method takes a QEvent,
    // this override would not compile.
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CColorControls *layers() const;
    CDisplayControls *display() const;

    CImageControls *m_pOwner;
    CColorModule *m_pModule;
    // The buffers are declared before the QImage members, and C++ destroys members in reverse
    // order, so the images go first. Keep this order if an image is ever built directly on a
    // buffer's memory.
    Helper::CARGB32Buffer m_ImagePixels;
    Helper::CMono16Buffer m_Mask;
    Helper::CARGB32Buffer m_OverlayPixels;
    Helper::CARGB32Buffer m_WheelPixels;
    QImage m_ShownImage;
    QImage m_OverlayImage;
    QImage m_WheelImage;
    bool m_bMouseInside = false;
    bool m_bShowPostProcessed = false;
    bool m_bDestinationPicking = false;
    bool m_bOverlayValid = false;
    float m_fZoom = 1.0f;
    float m_fSavedZoom = -1.0f;
    float m_fDisplayScale = 1.0f;
    float m_fFitScale = 1.0f;
    QPointF m_fPntMouse;
    QPointF m_fPntOffset;
    // Relative to the image, so 0.5, 0.5 is its middle whatever its pixel size.
    QPointF m_fPntZoomCentre{0.5, 0.5};
    QPointF m_fPntFitRatios{1.0, 1.0};
    // Both rectangles start out null, with zero width and height, so check them before dividing by
    // their size.
    QRectF m_fRectImage;
    QRectF m_fRectZoomArea;
    CMagnifierLabel *m_pMagnifier = nullptr;
};

class CRadarImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CRadarImage(CColorModule *module, QWidget *parent);
    ~CRadarImage() override;
    void UpdateImage();
    void UpdateImageRect();
    QRectF ImageRect() const { return m_fRectImage; }
    QRectF ZoomArea() const { return m_fRectZoomArea; }
    const QImage &RadarImage() const { return m_RadarImage; }

signals:
    void SigUpdate(uint uiUpdateFlags);
    void SigWheel(int iDelta);
    void SigSetZoomCenter(QPointF fPntCenterRel);

public slots:
    void OnSetZoomArea(QRectF fRectZoomAreaRel);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void emitCentre(const QPointF &pos);
    CColorModule *m_pModule;
    Helper::CARGB32Buffer m_Pixels;
    QImage m_RadarImage;
    QRectF m_fRectImage;
    // A separate copy from the one in CImage; changing either leaves the other as it was.
    QRectF m_fRectZoomArea;
};

class CHistogrammImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CHistogrammImage(CColorModule *module, QWidget *parent);
    ~CHistogrammImage() override;
    bool UpdateHistogram();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CColorModule *m_pModule;
    Helper::CARGB32Buffer m_Pixels;
    QImage m_HistogramImage;
};

class CMagnifierLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CMagnifierLabel(CImage *owner);
    void Render(const QPointF &p);
    const QImage &Picture() const { return m_Image; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A plain pointer that does not notice when the image is destroyed, so the magnifier must not
    // use it after that.
    CImage *m_pOwner;
    QImage m_Image;
};

} // namespace ColorModule
