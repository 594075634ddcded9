#pragma once
// The stencil painter's overview: the whole uncorrected image with a frame
// around the part the view shows; clicking and dragging moves the view's
// zoom centre, the wheel zooms the view.
#include "gui/GUIOpacityWidgets.h"

#include <QRectF>

class CStencilPainter;

class CStencilPainterRadarLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    explicit CStencilPainterRadarLabel(CStencilPainter *painter);
    ~CStencilPainterRadarLabel() override;

    void Init();
    void UpdateGeometry();
    QPointF MapToImage(const QPoint &p) const;
    QRectF MapFromImageRect(const QRectF &r) const;

signals:
    void SigSetZoomCenter(QPointF posRel);
    void SigWheel(int delta, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CStencilPainter *m_pPainter;
    bool m_bPressed = false;
    QRectF m_RectContents;
    QRectF m_RectImage;
    QRectF m_RectFitted;
};
