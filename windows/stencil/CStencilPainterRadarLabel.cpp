/*
 * Converts between label pixels and image positions given as fractions from 0 to 1, using the
 * rectangle in which the whole image is drawn. UpdateGeometry computes that rectangle, and the
 * mapping methods and paintEvent rely on it until the next call. Mouse input leaves as signals;
 * the label does not move the view itself but reads the visible part back from it when painting.
 */
#include "windows/stencil/CStencilPainterRadarLabel.h"

#include "windows/stencil/CStencilLabel.h"
#include "windows/stencil/CStencilPainter.h"
#include "helper/HelperFunctions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

// The painter is kept and used without a null check, so it must be valid and outlive the label.
CStencilPainterRadarLabel::CStencilPainterRadarLabel(CStencilPainter *painter)
    : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    // Move events now arrive with no button held as well, which is why mouseMoveEvent tests
    // m_bPressed.
    setMouseTracking(true);
    Init();
}

CStencilPainterRadarLabel::~CStencilPainterRadarLabel() = default;

void CStencilPainterRadarLabel::Init()
{
    m_bPressed = false;
    m_RectContents = m_RectImage = m_RectFitted = QRectF();
}

void CStencilPainterRadarLabel::UpdateGeometry()
{
    // Cleared first, so that an early return leaves empty rectangles, which the mapping methods
    // and paintEvent treat as nothing to show.
    m_RectContents = m_RectImage = m_RectFitted = QRectF();
    const QRectF a = QRectF(contentsRect());
    if (a.isEmpty() || !m_pPainter->IsImageValid())
        return;
    const QSize size = m_pPainter->Image().m_Size;
    m_RectContents = a;
    m_RectImage = QRectF(0, 0, size.width(), size.height());
    const QSizeF c = Helper::FitToAspectRatioF(QSizeF(a.width() - 6.0, a.height() - 6.0), QSizeF(size), 0);
    m_RectFitted = QRectF(std::max(0.0, a.width() - c.width()) / 2, std::max(0.0, a.height() - c.height()) / 2,
                          c.width(), c.height());
}

// Scales the relative position up to the full label width, then removes the margin. With a fitted
// width of 200 and a margin of 3, 0.5 gives (206 * 0.5 - 3) / 200 = 0.5, while 0 gives -0.015:
// positions over the margin fall outside 0 to 1. Without geometry the result is (-1, -1).
QPointF CStencilPainterRadarLabel::MapToImage(const QPoint &p) const
{
    const QRectF &c = m_RectFitted;
    if (c.isEmpty())
        return QPointF(-1, -1);
    const QPointF r = GetRelativePos(p);
    return QPointF(((c.width() + 2 * c.x()) * r.x() - c.x()) / c.width(),
                   ((c.height() + 2 * c.y()) * r.y() - c.y()) / c.height());
}

QRectF CStencilPainterRadarLabel::MapFromImageRect(const QRectF &r) const
{
    const QRectF &c = m_RectFitted;
    if (c.isEmpty())
        return QRectF(0, 0, 0, 0);
    // With the same numbers, a rectangle from 0.25 to 0.75 runs from 53 to 153.
    const double left = r.x() * c.width() + c.x(), top = r.y() * c.height() + c.y();
    const double right = (r.x() + r.width()) * c.width() + c.x();
    const double bottom = (r.y() + r.height()) * c.height() + c.y();
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void CStencilPainterRadarLabel::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    emit SigSetZoomCenter(MapToImage(event->position().toPoint()));
    QLabel::mousePressEvent(event);
}

void CStencilPainterRadarLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPressed)
        emit SigSetZoomCenter(MapToImage(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void CStencilPainterRadarLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QLabel::mouseReleaseEvent(event);
}

void CStencilPainterRadarLabel::wheelEvent(QWheelEvent *event)
{
    emit SigWheel(event->angleDelta().y(), event->position().toPoint());
    QLabel::wheelEvent(event);
}

void CStencilPainterRadarLabel::paintEvent(QPaintEvent *event)
{
    (void)event;
    QPixmap *pixmap = m_pPainter->GetPixmap(1);
    if (!pixmap || pixmap->isNull() || m_RectImage.isEmpty() || m_RectFitted.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(m_RectContents, GetBackgroundColor());
    painter.drawPixmap(m_RectFitted, *pixmap, m_RectImage);
    painter.setPen(QPen(QColor(255, 255, 255, 255), 1, Qt::SolidLine));
    QRectF r = MapFromImageRect(m_pPainter->View()->GetVisibleRectRel());
    // A one pixel pen draws an outline one pixel larger than the rectangle, so this keeps the
    // frame within the visible part.
    r.setWidth(r.width() - 1);
    r.setHeight(r.height() - 1);
    // Deep zoom makes the frame too small to see, so a cross marks its centre instead.
    if (r.width() >= 5 && r.height() >= 5)
        painter.drawRect(r);
    else
        Helper::DrawCross(painter, QPointF(r.x() + r.width() / 2, r.y() + r.height() / 2), 6.0f);
}
