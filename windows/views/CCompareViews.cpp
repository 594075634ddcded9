/*
 * Draws the compare picture and the luminance bar, and turns mouse input into a split position and
 * two thresholds. UpdateImage() of each class lets the engine fill an ARGB buffer and keeps the
 * result as the label's pixmap; paintEvent() shows that pixmap with the handles on top. The mouse
 * handlers do not render: they change the split or the thresholds and emit SigUpdate(), and the
 * receiver has to call UpdateImage() to get new pixels. The compare view reads the thresholds from
 * the bar passed to it. Until a first picture is stored, mouse input changes nothing and no signal
 * is sent.
 */
#include "windows/views/CCompareViews.h"

#include "engine/settings/MP_preferences.h"
#include "engine/display/MP_view.h"
#include "helper/HelperFunctions.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <new>

namespace {
namespace compare_views {

// Shared by all compare views, since the setter is static. UpdateImage() tests it before the call
// because it is empty until a source is installed.
CCompareLabel::ImageSource g_imageSource;

QColor lineColour(int variant) { return QColor::fromRgb(QRgb(MP_UI_GetLineColor(variant)) | 0xFF000000u); }

// The buffer grown to count words; null when the memory cannot be had.
unsigned int *grow(Helper::CARGB32Buffer &buffer, int width, int height)
{
    // The luminance bar passes its own size less the margins, so a tiny label gives zero or less,
    // for example 8 - 8 = 0.
    if (width <= 0 || height <= 0)
        return nullptr;
    // A failed allocation becomes a null return, on which both callers leave the pixmap they
    // already have.
    try {
        buffer.Create(QSize(width, height), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
        return buffer.HandleClearPolicy();
    } catch (...) {
        return nullptr;
    }
}

} // namespace compare_views
} // namespace

using namespace compare_views;

void CCompareLabel::SetImageSource(ImageSource source) { g_imageSource = std::move(source); }

// ---- compare view -------------------------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget *parent) : GUI::CBaseLabel(parent), m_pSplit(new SCompareSplit)
{
    // Without tracking, move events arrive only while a button is held, and the hover test in
    // mouseMoveEvent() runs only when none is.
    setMouseTracking(true);
    setMinimumSize(100, 100);
    // A stored picture is as large as the label's contents; ignoring the size hint keeps it from
    // stopping the layout when the dock shrinks.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

CCompareLabel::~CCompareLabel() { delete m_pSplit; }

bool CCompareLabel::hasPicture() const
{
    const QPixmap current = pixmap();
    return Helper::IsValidPixmap(&current);
}

// The order matters: the image rectangle is set on the split first, because the split line is then
// read relative to it and handed to the engine. Each early return leaves the pixmap untouched.
void CCompareLabel::UpdateImage(int luminanceMode, bool flipped, bool grey, CLuminanceLabel *bar)
{
    const SCompareImages images = g_imageSource ? g_imageSource() : SCompareImages();
    if (!images.before || !images.after || images.beforeWidth != images.afterWidth
        || images.beforeHeight != images.afterHeight || images.beforeWidth <= 0 || images.beforeHeight <= 0)
        return;
    const int iw = images.beforeWidth;
    const int ih = images.beforeHeight;
    const int W = contentsRect().width();
    const int H = contentsRect().height();
    if (W <= 0 || H <= 0)
        return;

    // The engine returns the edges of the fitted image as fractions of the view, and MakeSubRect()
    // turns them into pixels: 0.25 to 0.75 of a 400 pixel wide view spans 100 to 300.
    float fl = 0, ft = 0, fr = 0, fb = 0;
    MP_calcCompareViewRect(W, H, iw, ih, &fl, &ft, &fr, &fb);
    Helper::SBoundedRectF fractions;
    fractions.Set(fl, ft, fr, fb);
    Helper::SBoundedRect view;
    view.SetHorizontalRange({0, W});
    view.SetVerticalRange({0, H});
    view.Maximize();
    m_pSplit->SetImageRect(Helper::SBoundedRect::MakeSubRect(view, fractions));

    unsigned int *out = grow(m_Buffer, W, H);
    if (!out)
        return;
    Helper::SBoundedPointF a, b;
    // The engine takes the line's ends as fractions of the image rectangle. With Left() at 100 and
    // a width of 200, an end at x = 200 becomes 0.5. The division needs a rectangle with some
    // extent, hence the check.
    if (m_pSplit->IsRectValid()) {
        const QLine line = m_pSplit->GetSplitLine();
        const Helper::SBoundedRect &r = m_pSplit->m_ImageRect;
        const float rw = float(r.Right() - r.Left());
        const float rh = float(r.Bottom() - r.Top());
        a.Set(float(line.x1() - r.Left()) / rw, float(line.y1() - r.Top()) / rh);
        b.Set(float(line.x2() - r.Left()) / rw, float(line.y2() - r.Top()) / rh);
    }
    // Without a bar the default thresholds 1/22 and 21/22 apply.
    const float lower = bar ? bar->Lower() : CLuminanceLabel::kDefaultLower;
    const float upper = bar ? bar->Upper() : CLuminanceLabel::kDefaultUpper;
    // The last argument is the inverse of grey: 0 asks for grey, 1 for colour. A false result
    // keeps the old picture.
    if (!MP_renderCompareView(W, H, out, iw, ih, images.before, images.after, images.gammaBefore ? 1 : 0,
                              images.gammaAfter ? 1 : 0, a.x.GetValue(), a.y.GetValue(), b.x.GetValue(),
                              b.y.GetValue(), flipped ? 1 : 0, lower, upper, luminanceMode, grey ? 0 : 1))
        return;
    // The image only borrows the buffer's words, W * 4 bytes to a row, so the buffer must stay
    // alive until the pixmap has been made from it.
    const QImage picture(reinterpret_cast<const uchar *>(out), W, H, W * 4, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(picture));
}

void CCompareLabel::mousePressEvent(QMouseEvent *event)
{
    if (hasPicture()) {
        const QPoint p = event->position().toPoint();
        SCompareSplit &s = *m_pSplit;
        if (s.IsRectValid() && s.Contains(p) && event->button() == Qt::LeftButton) {
            // A press on the hovered line starts a drag without moving it. The offset between
            // cursor and line centre is kept, so the line does not snap to the cursor at the first
            // move.
            if (!s.m_bDragging && s.m_bHovered) {
                s.m_GrabOffset = p - s.GetLineCentre();
                s.m_bDragging = true;
            }
            const float a = s.GetTravelLength();
            // The signed distance to the line is divided by the travel length to get a change of
            // position: with 200 pixels of travel, a distance of 50 lowers the position by 0.25. A
            // travel length of zero is left out because of the division.
            if (!s.m_bDragging && a > 0.0f) {
                // The line jumps to the click, as far as the margins allow.
                s.m_Position.Set(s.m_Position.GetValue() - s.Distance(QPointF(p)) / a);
                // Tested again after the jump: if a margin stopped the line too far from the
                // click, it is not hovered and no drag begins.
                s.HoverTest(p);
                if (s.m_bHovered) {
                    s.m_GrabOffset = p - s.GetLineCentre();
                    s.m_bDragging = true;
                }
            }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (hasPicture()) {
        const QPoint p = event->position().toPoint();
        SCompareSplit &s = *m_pSplit;
        if (s.IsRectValid()) {
            // During a drag the position is corrected by the distance still left between the line
            // and the cursor less its grab offset. Hovering is tested only with no button held, so
            // a drag started elsewhere does not light up the line.
            const float a = s.GetTravelLength();
            if (s.m_bDragging && a > 0.0f)
                s.m_Position.Set(s.m_Position.GetValue() - s.Distance(QPointF(p - s.m_GrabOffset)) / a);
            else if (!s.m_bDragging && event->buttons() == Qt::NoButton)
                s.HoverTest(p);
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (hasPicture()) {
        if (m_pSplit->IsRectValid() && event->button() == Qt::LeftButton) {
            // The hover state was not refreshed during the drag, so it is taken anew from the
            // release point.
            m_pSplit->EndDrag();
            m_pSplit->HoverTest(event->position().toPoint());
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::leaveEvent(QEvent *event)
{
    if (hasPicture()) {
        if (m_pSplit->IsRectValid())
            m_pSplit->EndDrag();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent *)
{
    if (!hasPicture())
        return;
    const QPixmap current = pixmap();
    QPainter painter(this);
    // Source mode replaces the widget's pixels, alpha included, instead of blending the picture
    // over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, current);
    if (!m_pSplit->IsRectValid())
        return;
    painter.save();
    const Helper::SBoundedRect &r = m_pSplit->m_ImageRect;
    // The clip keeps the thick split line and its antialiased edges inside the image rectangle.
    painter.setClipRect(r.GetRect());
    const bool hovered = m_pSplit->m_bHovered;
    const QLine line = m_pSplit->GetSplitLine();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // A 3 pixel line with a 1 pixel line on top gives a core with a border. Hovering moves both
    // one colour variant up, from 0 and 1 to 1 and 2.
    painter.setPen(QPen(lineColour(hovered ? 1 : 0), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setPen(QPen(lineColour(hovered ? 2 : 1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lineColour(0), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(QPoint(r.Left() + 1, r.Top() + 1), QPoint(r.Right() - 2, r.Bottom() - 2)));
    painter.setPen(QPen(lineColour(1), 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawRect(QRect(QPoint(r.Left(), r.Top()), QPoint(r.Right() - 1, r.Bottom() - 1)));
    painter.restore();
}

// ---- luminance bar ------------------------------------------------------------------------------

CLuminanceLabel::CLuminanceLabel(QWidget *parent) : GUI::CBaseLabel(parent)
{
    // The thumbs must exist before ResetThresholds() below, which dereferences both.
    for (SLuminanceThumb *&thumb : m_pThumb) {
        thumb = new SLuminanceThumb;
        thumb->m_pOwner = this;
    }
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMouseTracking(true);
    ResetThresholds();
}

CLuminanceLabel::~CLuminanceLabel()
{
    for (SLuminanceThumb *thumb : m_pThumb)
        delete thumb;
}

bool CLuminanceLabel::hasPicture() const
{
    const QPixmap current = pixmap();
    return Helper::IsValidPixmap(&current);
}

// Also ends a drag and clears hovering. It neither renders nor signals, so the caller has to
// refresh the picture.
void CLuminanceLabel::ResetThresholds()
{
    for (SLuminanceThumb *thumb : m_pThumb) {
        thumb->m_bHovered = false;
        thumb->m_bDragging = false;
        thumb->m_iGrabOffset = 0;
        thumb->m_Value.Set(0.0f);
    }
    m_pThumb[0]->m_Value.Set(kDefaultLower);
    m_pThumb[1]->m_Value.Set(kDefaultUpper);
}

void CLuminanceLabel::SetThreshold(int index, float value)
{
    // Setting the lower threshold to 0.93 while the upper is at 21/22 (about 0.955) pushes the
    // upper to 0.98. The push stops at 0 and 1, which is why mouseMoveEvent() limits a dragged
    // value to leave 0.05 of room. An index other than 0 or 1 changes nothing.
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (index == 0) {
        m_pThumb[0]->m_Value.Set(v);
        m_pThumb[1]->m_Value.Set(std::max(Upper(), std::min(v + kMinimumDistance, 1.0f)));
    } else if (index == 1) {
        m_pThumb[1]->m_Value.Set(v);
        m_pThumb[0]->m_Value.Set(std::min(Lower(), std::max(v - kMinimumDistance, 0.0f)));
    }
}

int CLuminanceLabel::PositionOf(float value) const
{
    // At a width of 228, the values 0, 0.5 and 1 land on 4, 114 and 223, the last one capped from
    // 224. The inner max() keeps the clamp's bounds in order when the label is narrower than 9
    // pixels.
    return std::clamp(Helper::Round(4.0f + value * float(width() - 8)), 4, std::max(4, width() - 5));
}

void CLuminanceLabel::UpdateImage(int luminanceMode)
{
    // The margins, 4 pixels left and right, 8 above and 7 below, must match the target rectangle
    // in paintEvent(), or the picture would be drawn scaled.
    const int bw = width() - 8;
    const int bh = height() - 15;
    unsigned int *out = grow(m_Buffer, bw, bh);
    if (!out)
        return;
    if (!MP_renderLuminanceBar(bw, bh, out, Lower(), Upper(), luminanceMode, 2))
        return;
    const QImage picture(reinterpret_cast<const uchar *>(out), bw, bh, bw * 4, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(picture));
}

void CLuminanceLabel::mousePressEvent(QMouseEvent *event)
{
    if (hasPicture()) {
        if (event->button() == Qt::LeftButton) {
            const int x = event->position().toPoint().x();
            for (SLuminanceThumb *thumb : m_pThumb)
                if (thumb->m_bHovered) {
                    thumb->m_bDragging = true;
                    // Stored as thumb minus cursor and added back on each move: a thumb at 114
                    // pressed at 117 gives -3, so a cursor at 130 puts it at 127. Close thumbs can
                    // both be hovered and marked; the move handler then drags the lower one.
                    thumb->m_iGrabOffset = PositionOf(thumb->m_Value.GetValue()) - x;
                }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (hasPicture()) {
        const int x = event->position().toPoint().x();
        const int bw = width() - 8;
        // Inverse of PositionOf() for the cursor position corrected by the grab offset. The test
        // of bw avoids a division by zero in a label 8 pixels wide.
        const auto valueAt = [&](const SLuminanceThumb *thumb) {
            const int a = std::clamp(thumb->m_iGrabOffset + x, 4, std::max(4, width() - 5));
            return bw > 0 ? float(a - 4) / float(bw) : 0.0f;
        };
        if (m_pThumb[0]->m_bDragging) {
            SetThreshold(0, std::clamp(valueAt(m_pThumb[0]), 0.0f, 1.0f - kMinimumDistance));
        } else if (m_pThumb[1]->m_bDragging) {
            SetThreshold(1, std::clamp(valueAt(m_pThumb[1]), kMinimumDistance, 1.0f));
        } else if (event->buttons() == Qt::NoButton) {
            for (SLuminanceThumb *thumb : m_pThumb)
                thumb->m_bHovered = std::abs(x - PositionOf(thumb->m_Value.GetValue())) <= kHoverDistance;
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (hasPicture()) {
        if (event->button() == Qt::LeftButton) {
            const int x = event->position().toPoint().x();
            for (SLuminanceThumb *thumb : m_pThumb) {
                thumb->m_bDragging = false;
                thumb->m_iGrabOffset = 0;
                thumb->m_bHovered = std::abs(x - PositionOf(thumb->m_Value.GetValue())) <= kHoverDistance;
            }
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (hasPicture()) {
        // Qt sends press and release before the double click, so the hover flags are those of the
        // last release. The lower thumb wins when both are hovered.
        const int index = m_pThumb[0]->m_bHovered ? 0 : (m_pThumb[1]->m_bHovered ? 1 : -1);
        if (index >= 0) {
            SetThreshold(index, index == 0 ? kDefaultLower : kDefaultUpper);
            emit SigUpdate();
        }
    }
    // Not the base handling: a widget turns a double click into a second
    // press, which would report a change where there is none.
    event->accept();
}

void CLuminanceLabel::leaveEvent(QEvent *event)
{
    if (hasPicture()) {
        for (SLuminanceThumb *thumb : m_pThumb) {
            thumb->m_bHovered = false;
            thumb->m_bDragging = false;
            thumb->m_iGrabOffset = 0;
        }
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent *)
{
    if (!hasPicture())
        return;
    const QPixmap current = pixmap();
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRect(4, 8, w - 8, h - 15), current);
    const bool enabled = isEnabled();
    // The default positions are marked only while the bar is enabled; a disabled bar shows just
    // its picture and a darkened frame, without thumbs.
    if (enabled) {
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        painter.drawLine(PositionOf(kDefaultLower), 8, PositionOf(kDefaultLower), h - 8);
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        painter.drawLine(PositionOf(kDefaultUpper), 8, PositionOf(kDefaultUpper), h - 8);
    }
    QColor frame = lineColour(1);
    if (!enabled)
        frame = frame.darker(255);
    painter.setPen(QPen(frame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(4, 8), QPoint(w - 6, h - 9)));
    if (!enabled)
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const SLuminanceThumb *thumb : m_pThumb) {
        const int x = PositionOf(thumb->m_Value.GetValue());
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(thumb->m_bHovered ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
        painter.drawLine(x, 9, x, h - 8);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(lineColour(thumb->m_bHovered ? 1 : 0), 1, Qt::SolidLine));
        painter.setBrush(lineColour(thumb->m_bHovered ? 2 : 1));
        // The tips touch the bar and the bases fill the margins. As PositionOf() stays within 4
        // and width - 5, the outer corners x - 4 and x + 4 stay within 0 and width - 1.
        const QPolygon lowerTriangle({QPoint(x, h - 8), QPoint(x - 4, h - 1), QPoint(x + 4, h - 1)});
        const QPolygon upperTriangle({QPoint(x, 7), QPoint(x - 4, 0), QPoint(x + 4, 0)});
        for (const QPolygon &triangle : {lowerTriangle, upperTriangle}) {
            painter.drawPolygon(triangle, Qt::OddEvenFill);
        }
    }
}
