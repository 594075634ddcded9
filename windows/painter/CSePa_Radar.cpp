/*
 * Draws a thumbnail with the visible part marked on it and turns mouse input into signals for the
 * view. UpdatePixmap stores the scaled image as the label's pixmap; each paint then works out
 * where it lies and keeps that in m_PixmapRect. Both mapping methods read this rectangle, so they
 * give usable results only after a paint or a call of UpdatePixmapRect. The zoom area comes from
 * outside through OnSetZoomAera.
 */
#include "windows/painter/CSePa_Radar.h"

#include "gui/GUIOpacityWidgets.h"
#include "helper/HelperFunctions.h"
#include "engine/shared/MP_resample.h"
#include "engine/display/MP_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>
#include <vector>

CSePa_Radar::CSePa_Radar(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("SelectivePainterRadar"));
    // With tracking on, moves arrive without a button held too, so mouseMoveEvent has to check
    // m_bPressed.
    setMouseTracking(true);
    Reset();
}

void CSePa_Radar::Reset()
{
    setPixmap(QPixmap());
    m_bPressed = false;
    m_PixmapRect = QRect();
    m_ZoomArea = QRectF(0.0, 0.0, 1.0, 1.0);
}

QRect CSePa_Radar::InnerRect() const
{
    // A widget too small for the border on both sides yields a null rectangle, and then nothing is
    // painted. Contents of 100 x 75 give 94 x 69 starting at 3, 3.
    const QRect c = contentsRect();
    if (c.width() <= 2 * kBorder || c.height() <= 2 * kBorder)
        return QRect();
    return c.adjusted(kBorder, kBorder, -kBorder, -kBorder);
}

void CSePa_Radar::UpdatePixmap(const std::uint16_t *rgb48, int width, int height)
{
    if (!rgb48 || width <= 0 || height <= 0 || contentsRect().isEmpty()) {
        setPixmap(QPixmap());
        return;
    }
    // Fitted to the whole contents rectangle, while UpdatePixmapRect fits into the smaller inner
    // one. The painter therefore still scales the picture a little.
    const QSize t = Helper::FitToAspectRatio(contentsRect().size(), QSize(width, height), 0);
    // An extreme aspect ratio can fit to nothing: no thumbnail then.
    if (t.width() < 1 || t.height() < 1) {
        setPixmap(QPixmap());
        return;
    }
    // Three 16-bit values per pixel. The cast comes first so that the product is computed in
    // size_t.
    std::vector<std::uint16_t> scaled(std::size_t(t.width()) * t.height() * 3);
    std::vector<unsigned int> argb(std::size_t(t.width()) * t.height());
    MP_MT_ScaleRGB48(float(t.width()), float(t.height()), float(t.width()), float(width), float(height), 0.0f, 0.0f,
                     float(width), float(height), rgb48, scaled.data());
    MP_convertRGB48ToARGB32(t.width(), t.height(), scaled.data(), argb.data());
    // This QImage merely refers to the memory of argb, which is gone when the function returns;
    // the deep copy below cuts that tie.
    const QImage image(reinterpret_cast<const uchar *>(argb.data()), t.width(), t.height(), 4 * t.width(),
                       QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(image.copy()));
}

QRect CSePa_Radar::UpdatePixmapRect()
{
    const QRect inner = InnerRect();
    const QPixmap p = pixmap();
    if (inner.isEmpty() || p.isNull()) {
        m_PixmapRect = QRect();
        return m_PixmapRect;
    }
    const QSize s = Helper::FitToAspectRatio(inner.size(), p.size(), 0);
    // Half of the spare room goes in front. A picture 53 high in an inner height of 69 leaves 16,
    // so it starts 8 pixels lower.
    const int dx = Helper::Round(std::max(0, inner.width() - s.width()) * 0.5f);
    const int dy = Helper::Round(std::max(0, inner.height() - s.height()) * 0.5f);
    m_PixmapRect = QRect(inner.topLeft() + QPoint(dx, dy), s);
    return m_PixmapRect;
}

QRect CSePa_Radar::MapZoomAreaToWidget(const QRectF &a) const
{
    // Scaling by width - 1 puts the relative position 1.0 on the last pixel. With left 3 and width
    // 101, an area from 0.25 to 0.75 covers pixels 28 to 78. An axis of one pixel or less keeps
    // both edges at 0.
    const QRect &p = m_PixmapRect;
    int l = 0, t = 0, r = 0, b = 0;
    if (p.width() > 1) {
        const float w = float(p.width() - 1);
        l = p.left() + Helper::Round(w * float(a.x()));
        r = p.left() + Helper::Round(w * float(a.x() + a.width()));
    }
    if (p.height() > 1) {
        const float h = float(p.height() - 1);
        t = p.top() + Helper::Round(h * float(a.y()));
        b = p.top() + Helper::Round(h * float(a.y() + a.height()));
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

bool CSePa_Radar::DrawsFrame() const
{
    // The limit of 5 must stay equal to the one in paintEvent, or this answer no longer matches
    // the drawing.
    const QRect z = MapZoomAreaToWidget(m_ZoomArea);
    return z.width() >= 5 && z.height() >= 5;
}

QPointF CSePa_Radar::MapToImageRel(const QPoint &p) const
{
    const QRect c = contentsRect();
    if (m_PixmapRect.isEmpty() || c.isEmpty())
        return QPointF(-1.0, -1.0);
    // The point is clamped to the contents, not to the thumbnail, so the result can lie slightly
    // outside 0 to 1. With contents 100 wide and a thumbnail 94 wide at 3, the left edge gives -3
    // / 94, about -0.03.
    const float rx = std::clamp(float(p.x() - c.left()) / float(c.width()), 0.0f, 1.0f);
    const float ry = std::clamp(float(p.y() - c.top()) / float(c.height()), 0.0f, 1.0f);
    const int x = Helper::InterpolateInt(-m_PixmapRect.left(), c.width() - 1 - m_PixmapRect.left(), rx);
    const int y = Helper::InterpolateInt(-m_PixmapRect.top(), c.height() - 1 - m_PixmapRect.top(), ry);
    return QPointF(double(x) / m_PixmapRect.width(), double(y) / m_PixmapRect.height());
}

// Stores the area without a repaint; CSePa_MainControls::UpdateControls calls update() on the
// radar.
void CSePa_Radar::OnSetZoomAera(const QRectF &area) { m_ZoomArea = area; }

void CSePa_Radar::paintEvent(QPaintEvent *)
{
    // Has to run before any mapping below. Doing it on each paint also covers a changed widget
    // size.
    UpdatePixmapRect();
    if (m_PixmapRect.isEmpty() || contentsRect().isEmpty())
        return;
    QPainter p(this);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(contentsRect(), GUI::StyleBackgroundColor());
    p.drawPixmap(m_PixmapRect, pixmap());
    p.setPen(QPen(Qt::white, 1));
    const QRect z = MapZoomAreaToWidget(m_ZoomArea);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's right and bottom. For
    // an area from 28 to 78 the right line lands on pixel 77.
    if (z.width() >= 5 && z.height() >= 5)
        p.drawRect(QRect(z.topLeft(), QPoint(z.right() - 1, z.bottom() - 1)).normalized().adjusted(0, 0, -1, -1));
    else
        Helper::DrawCross(p, QPointF((z.left() + z.right()) / 2, (z.top() + z.bottom()) / 2), 6.0f);
}

void CSePa_Radar::mousePressEvent(QMouseEvent *event)
{
    m_bPressed = true;
    emit SigSetZoomCenter(MapToImageRel(event->position().toPoint()));
}

void CSePa_Radar::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bPressed)
        emit SigSetZoomCenter(MapToImageRel(event->position().toPoint()));
}

void CSePa_Radar::mouseReleaseEvent(QMouseEvent *) { m_bPressed = false; }

void CSePa_Radar::wheelEvent(QWheelEvent *event)
{
    emit SigWheel(event->angleDelta().y());
    // Keeps the wheel event from going on to the parent widget, which might scroll.
    event->accept();
}
