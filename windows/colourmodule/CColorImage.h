#pragma once
// The colour circle of a layer: hue by angle (0 = red, upwards, growing
// clockwise), saturation by radius between the inner radius 50 and the rim.
// The layer's hue and saturation windows appear as a sector with four
// handles (two spokes, two arcs) that the user drags; the whole sector moves
// too. Unselected colours are shown darker; an inactive layer in grey. The
// pictures are shared by all circles and freed with the last one.
#include "gui/GUIOpacityWidgets.h"
#include "helper/HelperBuffers.h"

#include <QImage>
#include <QPointF>

namespace ColorModule {
class CColorLayer;
struct SColorLayerSettings;

class CColorImage : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    enum EHandle { eNONE = 0, eHUE_MIN = 1, eHUE_MAX = 2, eSAT_MIN = 3, eSAT_MAX = 4, eSECTOR = 5 };

    explicit CColorImage(CColorLayer *layer);
    ~CColorImage() override;

    void Init();
    void DeInit();
    void CleanUp();
    bool PrepareImages();
    bool RenderSelection();
    bool CreateBackgroundImage();
    bool UpdateHoverHandle();
    bool ApplyDrag();

    bool SetHueMin(float x);
    bool SetHueMax(float x);
    bool SetSatMin(float x);
    bool SetSatMax(float x);
    bool MoveWindow(float hueCentre, float satCentre);

    bool IsNearHueSpoke(const QPointF &p, float tolerance, float hue) const;
    bool IsNearHueHandle(const QPointF &p, float tolerance) const;
    bool IsInHueSpan(const QPointF &p) const;
    bool IsNearSatCircle(const QPointF &p, float tolerance, float sat) const;
    bool IsNearSatHandle(const QPointF &p, float tolerance) const;
    bool IsInSatBand(const QPointF &p) const;
    bool IsInWindow(const QPointF &p) const;

    int Side() const;
    QPointF Centre() const;
    float GetOuterRadius() const;
    float SatToRadius(float sat) const;
    float RadiusToSat(float radius) const;
    float GetHueCenter() const;
    QPointF GetCenterHandlePos() const;
    QPointF PointAt(float hue, float radius) const;
    static float HueToAngle(float hue);
    static float AngleToHue(float angle);

    void InvalidateGrey() { m_bGreyValid = false; }
    int DraggedHandle() const { return m_iDraggedHandle; }
    static int InstanceCount() { return s_iInstanceCount; }
    static bool HasSharedResources();

signals:
    void SigUpdate(uint uiUpdateFlags);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    SColorLayerSettings &settings() const;
    bool isLive() const;
    void paintCircle(QPainter &p, bool live);
    float hueWindowWidth() const;

    CColorLayer *m_pLayer;
    bool m_bInitialised = false;
    bool m_bHover = false;
    bool m_bGreyValid = false;
    QPointF m_fPntMouse;
    int m_iHoveredHandle = 0;
    int m_iDraggedHandle = 0;
    float m_fAngleOffset = 0.0f;
    float m_fRadiusOffset = 0.0f;
    float m_fHalfHueWindow = 0.0f;
    float m_fHalfSatWindow = 0.0f;
    QImage m_SelectionImage;

    static int s_iInstanceCount;
    static int s_iInitCount;
    static Helper::CARGB32Buffer s_Pixels;
    static QImage s_BaseCircle;
    static QImage s_Background;
    static QImage s_OffScreen;
};

} // namespace ColorModule
