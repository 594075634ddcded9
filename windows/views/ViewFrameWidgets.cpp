/*
 * Turns mouse input on the scroll area into signals and paints the label's pixmap over its full
 * area.
 */
#include "windows/views/ViewFrameWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

CDragScrollArea::CDragScrollArea(QWidget *parent) : QScrollArea(parent) {}

void CDragScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_PointerPos = pos;
    // Both signals go out before the anchor moves on, so cursorDrag carries just the step since
    // the last move event, with reversed sign: 5 pixels to the right give dx = -5.
    if (m_bDragging) {
        emit cursorDrag(m_AnchorPos.x() - pos.x(), m_AnchorPos.y() - pos.y());
        emit mousePressed(pos.x(), pos.y());
    }
    m_AnchorPos = m_PointerPos;
    QScrollArea::mouseMoveEvent(event);
}

void CDragScrollArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(event);
}

void CDragScrollArea::wheelEvent(QWheelEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        return;
    // The base handler is not called, so the wheel does not also scroll the area.
    emit wheelZoom(event->angleDelta().y());
}

CFrameLabel::CFrameLabel(QWidget *parent) : QLabel(parent) {}

void CFrameLabel::paintEvent(QPaintEvent *)
{
    const QPixmap current = pixmap();
    if (current.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), current, current.rect());
}
