/*
 * Keeps a crop rectangle inside an image rectangle, changes it through nine handles and paints it
 * with its helper lines. SetImageRect starts a crop after a Reset; UpdateHandles then places and
 * enables the handles, and must run again after the crop has changed. A press marks the hovered
 * handles, MouseMove turns the pointer position into new edges through GetEdgeRanges, MoveEdge and
 * ApplyAspect, and a release ends the drag. Aspect, centring and helper settings are read from the
 * crop data at each use, so changes there take effect without a call. Rectangle edges are pixel
 * positions in the widget, with right and bottom belonging to the rectangle.
 */
#include "windows/crop/CCropRegion.h"

#include "helper/HelperFunctions.h"
#include "engine/settings/MP_preferences.h"
#include "model/export/SCropData.h"

#include <QLineF>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {
// Edge bits of the handles in the order of the positions in UpdateHandles: four corners clockwise
// from the top left, then top, bottom, left, right, and last the move handle. A corner is the sum
// of its two edges, so 3 = 1 + 2 is left and top. The move handle must stay last, see MouseMove.
constexpr int kEdges[9] = {3, 6, 12, 9, 2, 8, 1, 4, 16};
const QColor kShadowColor(46, 46, 46);

// Narrows to float so that the results of ApplyAspect are rounded by the same helper as the other
// edges.
int roundHalfAway(double v) { return Helper::Round(float(v)); }

// The integer centre of a rectangle, fraction dropped.
int centreOf(int a, int b) { return (a + b) / 2; }

// Both parts include the dividing column: 0..100 with f = 0.618 is cut at 62, giving 0..62 or
// 62..100. Two calls with the same f and opposite keepLeft therefore yield neighbours that share a
// line.
QRect splitRectX(const QRect &rect, float f, bool keepLeft)
{
    const int left = rect.left(), right = rect.right();
    const int c = Helper::ClampToBounds(left + Helper::Round(float(std::max(0, right - left)) * f), left, right);
    QRect r = rect;
    if (keepLeft)
        r.setRight(c);
    else
        r.setLeft(c);
    return r;
}

// The vertical counterpart, where the two parts share the dividing row.
QRect splitRectY(const QRect &rect, float f, bool keepTop)
{
    const int top = rect.top(), bottom = rect.bottom();
    const int c = Helper::ClampToBounds(top + Helper::Round(float(std::max(0, bottom - top)) * f), top, bottom);
    QRect r = rect;
    if (keepTop)
        r.setBottom(c);
    else
        r.setTop(c);
    return r;
}

// Equal edges are a rectangle one pixel wide or high and do not count as inverted.
bool inverted(const QRect &r) { return r.left() > r.right() || r.top() > r.bottom(); }
} // namespace

// ---- handles ----------------------------------------------------------------------------------

bool SCropHandle::IsHit(const QPoint &p) const
{
    if (!bEnabled || !pRegion)
        return false;
    const float dx = float(p.x() - ptPos.x());
    const float dy = float(p.y() - ptPos.y());
    // A circle around the handle position, its rim included; with a handle size of 3 it reaches 9
    // pixels, as far as the painted shape.
    return std::sqrt(dx * dx + dy * dy) <= float(3 * pRegion->HandleSize());
}

void SCropHandle::MouseMove(const QPoint &pos, Qt::MouseButtons buttons)
{
    // Hover is frozen while any button is down, so a drag begun elsewhere cannot pick up a handle
    // by passing over it.
    if (!bEnabled || bPressed || buttons != Qt::NoButton)
        return;
    // The move handle reacts in the whole crop, so it can be hovered together with an edge or
    // corner handle.
    bHovered = IsMove() ? pRegion->IsInCrop(pos) : IsHit(pos);
}

void SCropHandle::Clear()
{
    // The handle stays unusable until UpdateHandles enables it again. Its region and edge bits are
    // kept, as they never change after construction.
    bEnabled = bHovered = bPressed = false;
    ptPos = QPoint();
    ptPressOffset = QPoint();
}

void SCropHandle::Paint(QPainter *painter) const
{
    // The move handle has no shape of its own.
    if (!bEnabled || IsMove() || !pRegion)
        return;
    const int s = pRegion->HandleSize();
    QVector<QPoint> pts;
    if (IsCorner()) {
        // The corner shape is an L listed for the top left. Mirroring it for right and bottom
        // corners makes both arms point into the crop there too.
        const int sx = (iEdges & eRIGHT) ? -1 : 1;
        const int sy = (iEdges & eBOTTOM) ? -1 : 1;
        const int list[11][2] = {{2 - s, -s},    {3 * s - 2, -s}, {3 * s, 2 - s}, {3 * s, s - 2},
                                 {3 * s - 2, s}, {s, s},          {s, 3 * s - 2}, {s - 2, 3 * s},
                                 {2 - s, 3 * s}, {-s, 3 * s - 2}, {-s, 2 - s}};
        for (const auto &d : list)
            pts.append(ptPos + QPoint(sx * d[0], sy * d[1]));
    } else if (iEdges == eLEFT || iEdges == eRIGHT) {
        const int list[8][2] = {{-s, 2 - 3 * s}, {2 - s, -3 * s}, {s - 2, -3 * s}, {s, 2 - 3 * s},
                                {s, 3 * s - 2},  {s - 2, 3 * s},  {2 - s, 3 * s},  {-s, 3 * s - 2}};
        for (const auto &d : list)
            pts.append(ptPos + QPoint(d[0], d[1]));
    } else {
        const int list[8][2] = {{-3 * s, 2 - s}, {2 - 3 * s, -s}, {3 * s - 2, -s}, {3 * s, 2 - s},
                                {3 * s, s - 2},  {3 * s - 2, s},  {2 - 3 * s, s},  {-3 * s, s - 2}};
        for (const auto &d : list)
            pts.append(ptPos + QPoint(d[0], d[1]));
    }
    painter->save();
    painter->setPen(QPen(bHovered ? QColor(64, 64, 64) : QColor(32, 32, 32), 1, Qt::SolidLine));
    painter->setBrush(QBrush(bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160), Qt::SolidPattern));
    Helper::DrawPolygon(*painter, pts.constData(), unsigned(pts.size()));
    painter->restore();
}

// ---- model ------------------------------------------------------------------------------------

CCropRegion::CCropRegion(const SCropData *data, int handleSize)
    : m_pData(data)
    , m_iHandleSize(std::max(1, handleSize))
{
    // The handles must exist before Reset, which clears every one of them.
    for (int i = 0; i < 9; ++i) {
        m_apHandles[i] = new SCropHandle;
        m_apHandles[i]->pRegion = this;
        m_apHandles[i]->iEdges = kEdges[i];
    }
    Reset();
}

CCropRegion::~CCropRegion()
{
    for (SCropHandle *handle : m_apHandles)
        delete handle;
}

// Without data the value is -1. The tests on it ask for > 0, so zero, negative and NaN also mean a
// free aspect.
float CCropRegion::aspect() const { return m_pData ? m_pData->m_fAspect : -1.0f; }
bool CCropRegion::centerCrop() const { return m_pData && m_pData->m_bCenterCrop; }

void CCropRegion::Reset()
{
    m_fMinAspect = 1.0f;
    m_fMaxAspect = 1.0f;
    // -1 means undecided; the next spiral is then oriented by the plain shape of the crop.
    m_iSpiralOrientation = -1;
    // An empty image rectangle is what lets the next SetImageRect through.
    m_ImageRect.Set(0, 0, 0, 0);
    m_AspectRect.Set(0, 0, 0, 0);
    m_CropRect.Set(0, 0, 0, 0);
    m_vecSpiralX.clear();
    m_vecSpiralY.clear();
    for (SCropHandle *handle : m_apHandles)
        handle->Clear();
}

void CCropRegion::SetImageRect(const Helper::SBoundedRect &image)
{
    // A rectangle already set is kept, so rendering again does not discard the user's crop. New
    // image geometry therefore needs a Reset first.
    if (!IsEmpty(m_ImageRect))
        return;
    m_ImageRect = image;
    // The passed right and bottom lie one past the last position: 6 to 107 is kept as 6 to 106.
    // The size limits below still use the passed values.
    m_ImageRect.SetRight(m_ImageRect.Right() - 1);
    m_ImageRect.SetBottom(m_ImageRect.Bottom() - 1);
    m_ImageRect.LimitToCurrent();
    m_AspectRect = GetAspectRect(m_ImageRect);
    // The starting crop is the largest centred rectangle of the aspect, or the whole image for a
    // free aspect.
    m_CropRect = m_AspectRect;
    const int m = MinimumSide();
    const int w = std::max(0, image.Right() - image.Left());
    const int h = std::max(0, image.Bottom() - image.Top());
    // The narrowest crop is m wide at full height and the widest is m high at full width: with m =
    // 30 and an image of 600 x 400 the limits are 0.075 and 20.
    m_fMinAspect = h > 0 ? float(m) / float(h) : 1.0f;
    m_fMaxAspect = float(w) / float(m);
}

Helper::SBoundedRect CCropRegion::GetAspectRect(const Helper::SBoundedRect &r) const
{
    const float a = aspect();
    const float w = float(r.Right() - r.Left());
    const float h = float(r.Bottom() - r.Top());
    // Written as negated comparisons so that NaN is caught as well; r then comes back unchanged.
    if (!(a > 0.0f) || !(h > 0.0f) || !std::isfinite(a))
        return r;
    float width = 0.0f, height = 0.0f;
    // An aspect narrower than the rectangle uses the full height, a wider one the full width. For
    // 300 x 200, aspect 1 gives 200 x 200 moved right by 50, and aspect 2 gives 300 x 150 moved
    // down by 25.
    if (a <= w / h) {
        height = h;
        width = h * a;
    } else {
        width = w;
        height = w / a;
    }
    const float dx = std::max(0.0f, (w - width) / 2.0f);
    const float dy = std::max(0.0f, (h - height) / 2.0f);
    Helper::SBoundedRect result = r;
    result.Set(Helper::Round(float(r.Left()) + dx), Helper::Round(float(r.Top()) + dy),
               Helper::Round(float(r.Left()) + width + dx), Helper::Round(float(r.Top()) + height + dy));
    return result;
}

bool CCropRegion::IsCropActive() const
{
    if (IsEmpty(m_ImageRect))
        return false;
    // For the image ratio the rounded aspect rectangle is the reference, so a rounding difference
    // from the image does not count as a crop. With another fixed ratio the starting crop usually
    // differs from the image and is active at once.
    const Helper::SBoundedRect &ref =
        (m_pData && m_pData->m_AspectRatio.m_eRatio == CAspectRatio::eRATIO_IMAGE) ? m_AspectRect : m_ImageRect;
    return m_CropRect.Left() != ref.Left() || m_CropRect.Top() != ref.Top() || m_CropRect.Right() != ref.Right()
           || m_CropRect.Bottom() != ref.Bottom();
}

bool CCropRegion::IsInCrop(const QPoint &p) const
{
    return IsCropActive() && p.x() >= m_CropRect.Left() && p.x() <= m_CropRect.Right() && p.y() >= m_CropRect.Top()
           && p.y() <= m_CropRect.Bottom();
}

Helper::SBoundedRectF CCropRegion::GetRelativeCrop() const
{
    // The full range is the answer when nothing is cropped or the image has no extent.
    Helper::SBoundedRectF f;
    f.Set(0.0f, 0.0f, 1.0f, 1.0f);
    const int W = m_ImageRect.Right() - m_ImageRect.Left();
    const int H = m_ImageRect.Bottom() - m_ImageRect.Top();
    if (IsCropActive() && W > 0 && H > 0) {
        // In an image from 6 to 306, a crop from 56 to 256 gives 50 / 300 = 0.167 and 250 / 300 =
        // 0.833.
        f.Set(float(std::max(0, m_CropRect.Left() - m_ImageRect.Left())) / float(W),
              float(std::max(0, m_CropRect.Top() - m_ImageRect.Top())) / float(H),
              float(std::max(0, m_CropRect.Right() - m_ImageRect.Left())) / float(W),
              float(std::max(0, m_CropRect.Bottom() - m_ImageRect.Top())) / float(H));
    }
    return f;
}

void CCropRegion::SetRelativeCrop(const Helper::SBoundedRectF &f)
{
    if (IsEmpty(m_ImageRect))
        return;
    const float v[4] = {f.p1.x.GetValue(), f.p1.y.GetValue(), f.p2.x.GetValue(), f.p2.y.GetValue()};
    // One bad number rejects the whole rectangle, so the crop is never changed in part.
    for (float x : v)
        if (!std::isfinite(x))
            return;
    const float W = float(m_ImageRect.Right() - m_ImageRect.Left());
    const float H = float(m_ImageRect.Bottom() - m_ImageRect.Top());
    // The inverse of GetRelativeCrop, rounded to whole pixels. The fractions are taken as given:
    // neither the aspect nor the minimum side is enforced here.
    m_CropRect.Set(m_ImageRect.Left() + Helper::Round(W * v[0]), m_ImageRect.Top() + Helper::Round(H * v[1]),
                   m_ImageRect.Left() + Helper::Round(W * v[2]), m_ImageRect.Top() + Helper::Round(H * v[3]));
}

void CCropRegion::UpdateHandles()
{
    if (IsEmpty(m_ImageRect))
        return;
    const int x1 = m_CropRect.Left(), y1 = m_CropRect.Top(), x2 = m_CropRect.Right(), y2 = m_CropRect.Bottom();
    const int cx = centreOf(x1, x2), cy = centreOf(y1, y2);
    const QPoint pos[9] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {cx, y1}, {cx, y2}, {x1, cy}, {x2, cy}, {cx, cy}};
    const int m = MinimumSide();
    // A handle is offered only where the crop has at least the minimum side along the direction it
    // moves. Corners also need a free aspect, since they set width and height independently.
    const bool wide = x2 - x1 >= m;
    const bool tall = y2 - y1 >= m;
    const bool free = !(aspect() > 0.0f);
    for (int i = 0; i < 9; ++i) {
        SCropHandle *h = m_apHandles[i];
        h->ptPos = pos[i];
        if (i < 4)
            h->bEnabled = free && wide && tall;
        else if (i == 4 || i == 5)
            h->bEnabled = tall;
        else if (i == 6 || i == 7)
            h->bEnabled = wide;
        else
            h->bEnabled = true;
    }
}

void CCropRegion::MousePress(QMouseEvent *event) { MousePress(event->position().toPoint(), event->button()); }
void CCropRegion::MouseMove(QMouseEvent *event) { MouseMove(event->position().toPoint(), event->buttons()); }
void CCropRegion::MouseRelease(QMouseEvent *event)
{
    MouseRelease(event->position().toPoint(), event->button(), event->buttons());
}

void CCropRegion::MousePress(const QPoint &pos, Qt::MouseButton button)
{
    if (IsEmpty(m_ImageRect) || !GUI::IsLeftButton(button))
        return;
    // Several handles may be hovered and thus pressed at once; MouseMove decides which one leads.
    for (SCropHandle *h : m_apHandles) {
        if (h->bEnabled && h->bHovered) {
            h->bPressed = true;
            // Remembers where the handle was gripped so that the edge does not jump: gripped at
            // 104 with the handle at 100, a pointer at 110 puts the edge at 106.
            h->ptPressOffset = pos - h->ptPos;
        }
    }
}

void CCropRegion::MouseRelease(const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (IsEmpty(m_ImageRect) || !GUI::IsLeftButton(button))
        return;
    for (SCropHandle *h : m_apHandles) {
        if (h->bEnabled) {
            // The pressed state has to go first, because a pressed handle ignores the hover update
            // below.
            h->bHovered = h->bPressed = false;
            h->ptPressOffset = QPoint();
        }
    }
    if (buttons == Qt::NoButton)
        for (SCropHandle *h : m_apHandles)
            h->MouseMove(pos, buttons);
}

void CCropRegion::ReleaseHandles()
{
    // Ends a drag without looking for a new hover, since the pointer has left; the crop stays as
    // it is.
    for (SCropHandle *h : m_apHandles) {
        if (h->bEnabled) {
            h->bHovered = h->bPressed = false;
            h->ptPressOffset = QPoint();
        }
    }
}

bool CCropRegion::IsDragging() const
{
    for (const SCropHandle *h : m_apHandles)
        if (h->bEnabled && h->bPressed)
            return true;
    return false;
}

void CCropRegion::MouseMove(const QPoint &pos, Qt::MouseButtons buttons)
{
    if (IsEmpty(m_ImageRect))
        return;
    SCropHandle *pressed = nullptr;
    for (SCropHandle *h : m_apHandles) {
        if (h->bEnabled && h->bPressed) {
            pressed = h;
            // The first pressed handle wins. As the move handle is last, an edge or corner under
            // the pointer takes precedence over moving the whole crop.
            break;
        }
    }
    if (!pressed) {
        for (SCropHandle *h : m_apHandles)
            h->MouseMove(pos, buttons);
        return;
    }
    const QPoint raw = pos - pressed->ptPressOffset;
    // Limits the wanted handle position, not the pointer, to the image.
    const QPoint p(Helper::ClampToBounds(raw.x(), m_ImageRect.Left(), m_ImageRect.Right()),
                   Helper::ClampToBounds(raw.y(), m_ImageRect.Top(), m_ImageRect.Bottom()));
    if (pressed->IsMove()) {
        // The step is measured from the stored handle position, so UpdateHandles must run between
        // moves. From centre 50, a pointer at 60 moves by 10; with a stale centre, 61 would then
        // add 11 instead of 1.
        MoveCrop(p - pressed->ptPos);
        return;
    }
    const SEdgeRanges ranges = GetEdgeRanges();
    SRect r{m_CropRect.Left(), m_CropRect.Top(), m_CropRect.Right(), m_CropRect.Bottom()};
    if (aspect() > 0.0f) {
        // With a fixed aspect only the edge handles act, and the other dimension is fitted
        // afterwards.
        if (!pressed->IsCorner())
            r = ApplyAspect(MoveEdge(r, pressed->iEdges, p, ranges), pressed->iEdges);
    } else {
        // A corner drag is two edge moves in turn, the second working on the result of the first.
        for (int bit : {int(SCropHandle::eLEFT), int(SCropHandle::eTOP), int(SCropHandle::eRIGHT),
                        int(SCropHandle::eBOTTOM)})
            if (pressed->iEdges & bit)
                r = MoveEdge(r, bit, p, ranges);
    }
    // Keeps rounded results within the allowed range of each edge.
    m_CropRect.Set(ranges.x1.Clamp(r.x1), ranges.y1.Clamp(r.y1), ranges.x2.Clamp(r.x2), ranges.y2.Clamp(r.y2));
}

CCropRegion::SEdgeRanges CCropRegion::GetEdgeRanges() const
{
    const int ix1 = m_ImageRect.Left(), iy1 = m_ImageRect.Top(), ix2 = m_ImageRect.Right(), iy2 = m_ImageRect.Bottom();
    const int x1 = m_CropRect.Left(), y1 = m_CropRect.Top(), x2 = m_CropRect.Right(), y2 = m_CropRect.Bottom();
    const float m = float(MinimumSide());
    SEdgeRanges e;
    const bool centre = centerCrop();
    const int cx = centreOf(x1, x2), cy = centreOf(y1, y2);
    if (!centre) {
        // An edge may run from the image border up to the minimum side before the opposite edge:
        // with image 0..300, crop 100..200 and m = 30, the left edge gets 0..170 and the right one
        // 130..300.
        e.x1 = {ix1, Helper::Round(float(x2) - m)};
        e.x2 = {Helper::Round(float(x1) + m), ix2};
        e.y1 = {iy1, Helper::Round(float(y2) - m)};
        e.y2 = {Helper::Round(float(y1) + m), iy2};
    } else {
        const float k = m / 2.0f;
        // With a centred crop both edges move about the centre, so the nearer border limits both.
        // In an image 0..300 with cx = 200 and m = 30, the left edge gets 100..185; the right one
        // gets 215..400, cut to 300 below.
        e.x1 = {2 * cx - ix2, Helper::Round(float(cx) - k)};
        e.x2 = {Helper::Round(float(cx) + k), 2 * cx - ix1};
        e.y1 = {2 * cy - iy2, Helper::Round(float(cy) - k)};
        e.y2 = {Helper::Round(float(cy) + k), 2 * cy - iy1};
    }
    const auto clampX = [&](SRange &r) {
        r.low = Helper::ClampToBounds(r.low, ix1, ix2);
        r.high = Helper::ClampToBounds(r.high, ix1, ix2);
    };
    const auto clampY = [&](SRange &r) {
        r.low = Helper::ClampToBounds(r.low, iy1, iy2);
        r.high = Helper::ClampToBounds(r.high, iy1, iy2);
    };
    clampX(e.x1);
    clampX(e.x2);
    clampY(e.y1);
    clampY(e.y2);
    const float a = aspect();
    if (centre && a > 0.0f) {
        // Smallest and largest sizes the ranges allow. They are taken once, so the four
        // adjustments below do not influence each other.
        const float wMin = float(e.x2.low - e.x1.high), wMax = float(e.x2.high - e.x1.low);
        const float hMin = float(e.y2.low - e.y1.high), hMax = float(e.y2.high - e.y1.low);
        // Raises the minimum width to what the minimum height demands: with aspect 2 and both
        // minima 30, 30 / 2 = 15 is too low, so the width must be at least 60.
        if (wMin / a < hMin) {
            e.x2.low = Helper::Round(float(cx) + hMin * a / 2.0f);
            e.x1.high = Helper::Round(float(cx) - hMin * a / 2.0f);
        }
        // Lowers the maximum width in the same way: at most 300 x 100 with aspect 2 leaves a width
        // of 200.
        if (hMax < wMax / a) {
            e.x2.high = Helper::Round(float(cx) + hMax * a / 2.0f);
            e.x1.low = Helper::Round(float(cx) - hMax * a / 2.0f);
        }
        if (hMin < wMin / a) {
            e.y2.low = Helper::Round(float(cy) + wMin / a / 2.0f);
            e.y1.high = Helper::Round(float(cy) - wMin / a / 2.0f);
        }
        if (wMax / a < hMax) {
            e.y2.high = Helper::Round(float(cy) + wMax / a / 2.0f);
            e.y1.low = Helper::Round(float(cy) - wMax / a / 2.0f);
        }
        // The adjusted limits are rounded anew and must be brought back into the image.
        clampX(e.x1);
        clampX(e.x2);
        clampY(e.y1);
        clampY(e.y2);
    }
    return e;
}

CCropRegion::SRect CCropRegion::MoveEdge(const SRect &in, int edge, const QPoint &p, const SEdgeRanges &e) const
{
    SRect r = in;
    const bool centre = centerCrop();
    // The centre comes from the stored crop, not from the rectangle passed in, so both edges of a
    // corner drag are mirrored about the same point.
    const int cx = centreOf(m_CropRect.Left(), m_CropRect.Right());
    const int cy = centreOf(m_CropRect.Top(), m_CropRect.Bottom());
    switch (edge) {
    case SCropHandle::eLEFT:
        r.x1 = e.x1.Clamp(p.x());
        // Mirrors the edge about the centre: with cx = 150, a left edge at 90 puts the right one
        // at 210.
        if (centre)
            r.x2 = e.x2.Clamp(2 * cx - r.x1);
        break;
    case SCropHandle::eTOP:
        r.y1 = e.y1.Clamp(p.y());
        if (centre)
            r.y2 = e.y2.Clamp(2 * cy - r.y1);
        break;
    case SCropHandle::eRIGHT:
        r.x2 = e.x2.Clamp(p.x());
        if (centre)
            r.x1 = e.x1.Clamp(2 * cx - r.x2);
        break;
    case SCropHandle::eBOTTOM:
        r.y2 = e.y2.Clamp(p.y());
        if (centre)
            r.y1 = e.y1.Clamp(2 * cy - r.y2);
        break;
    default: break;
    }
    return r;
}

CCropRegion::SRect CCropRegion::ApplyAspect(const SRect &r, int edge) const
{
    const double a = aspect();
    const double cx = centreOf(m_CropRect.Left(), m_CropRect.Right());
    const double cy = centreOf(m_CropRect.Top(), m_CropRect.Bottom());
    const double k = MinimumSide() / 2.0;
    const bool centre = centerCrop();
    SRect out = r;
    if (edge == SCropHandle::eLEFT || edge == SCropHandle::eRIGHT) {
        // The height grows evenly up and down from the centre, so the nearer of the two borders
        // limits it.
        const double avail = std::min(m_ImageRect.Bottom() - cy, cy - m_ImageRect.Top());
        // The 1 is added because both edge columns belong to the crop. With aspect 1.5, columns
        // 100 to 249 are 150 wide and give a half height of 150 / 3 = 50.
        const double half = Helper::ClampToBounds(double(r.x2 - r.x1 + 1) / (2.0 * a), k, avail);
        out.y1 = roundHalfAway(cy - half);
        out.y2 = roundHalfAway(cy + half);
        if (!centre) {
            if (edge == SCropHandle::eLEFT)
                out.x1 = roundHalfAway(r.x2 - double(r.y2 - r.y1 + 1) * a);
            else
                out.x2 = roundHalfAway(r.x1 + double(r.y2 - r.y1 + 1) * a);
        }
    } else if (edge == SCropHandle::eTOP || edge == SCropHandle::eBOTTOM) {
        const double avail = std::min(m_ImageRect.Right() - cx, cx - m_ImageRect.Left());
        // Here the width follows the height: 100 rows at aspect 1.5 give a half width of 75, again
        // held between half the minimum side and the nearer border.
        const double half = Helper::ClampToBounds(double(roundHalfAway(a / 2.0 * double(r.y2 - r.y1 + 1))), k, avail);
        out.x1 = roundHalfAway(cx - half);
        out.x2 = roundHalfAway(cx + half);
        if (!centre) {
            if (edge == SCropHandle::eTOP)
                out.y1 = roundHalfAway(r.y2 - double(r.x2 - r.x1 + 1) / a);
            else
                out.y2 = roundHalfAway(r.y1 + double(r.x2 - r.x1 + 1) / a);
        }
    }
    return out;
}

// Shifts the crop without changing its size and stops at the image borders; both the move handle
// and the shortcuts end up here. In an image 0..300, a crop 250..290 moved by 20 would reach 310,
// so it is set to 260..300.
void CCropRegion::MoveCrop(const QPoint &d)
{
    const int x1 = m_CropRect.Left(), y1 = m_CropRect.Top(), x2 = m_CropRect.Right(), y2 = m_CropRect.Bottom();
    const int w = x2 - x1, h = y2 - y1;
    if (d.isNull() || w < 1 || h < 1 || IsEmpty(m_ImageRect))
        return;
    int nx1 = x1 + d.x(), nx2 = 0, ny1 = y1 + d.y(), ny2 = 0;
    if (nx1 < m_ImageRect.Left()) {
        nx1 = m_ImageRect.Left();
        nx2 = nx1 + w;
    } else {
        nx2 = x2 + d.x();
    }
    if (ny1 < m_ImageRect.Top()) {
        ny1 = m_ImageRect.Top();
        ny2 = ny1 + h;
    } else {
        ny2 = y2 + d.y();
    }
    if (nx2 > m_ImageRect.Right()) {
        nx2 = m_ImageRect.Right();
        nx1 = nx2 - w;
    }
    if (ny2 > m_ImageRect.Bottom()) {
        ny2 = m_ImageRect.Bottom();
        ny1 = ny2 - h;
    }
    m_CropRect.Set(nx1, ny1, nx2, ny2);
}

// ---- painting ---------------------------------------------------------------------------------

void CCropRegion::Paint(QPainter *painter)
{
    if (!painter || IsEmpty(m_ImageRect))
        return;
    painter->save();
    const int x1 = m_CropRect.Left(), y1 = m_CropRect.Top(), x2 = m_CropRect.Right(), y2 = m_CropRect.Bottom();
    // The colour is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7.
    const int c = MP_UI_GetLineColor(1);
    painter->setPen(QPen(QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF), 1, Qt::DashDotLine));
    painter->drawLine(x1, y1, x2, y1);
    painter->drawLine(x1, y1, x1, y2);
    painter->drawLine(x2, y2, x2, y1);
    painter->drawLine(x2, y2, x1, y2);
    PaintHelperLines(painter);
    // Handles come last to lie on top, and are hidden during a drag so that the edges stay
    // visible.
    if (!IsDragging())
        for (const SCropHandle *h : m_apHandles)
            h->Paint(painter);
    painter->restore();
}

void CCropRegion::PaintHelperLines(QPainter *painter)
{
    // The painting functions called below use m_pData without testing it, so this check must stay
    // in front of them.
    if (!m_pData)
        return;
    if (m_pData->m_bCenterMarking)
        PaintCenterMarking(painter);
    // Centre marking and helper lines are independent settings and can appear together; other
    // helper types draw nothing.
    if (m_pData->m_iHelperType == 1)
        PaintSectionLines(painter);
    else if (m_pData->m_iHelperType == 2)
        PaintGoldenSpiral(painter);
}

void CCropRegion::PaintCenterMarking(QPainter *painter)
{
    const int x1 = m_CropRect.Left(), y1 = m_CropRect.Top(), x2 = m_CropRect.Right(), y2 = m_CropRect.Bottom();
    // Halves rounded up.
    const QPoint c(int(std::floor((double(x1) + double(x2)) / 2.0 + 0.5)),
                   int(std::floor((double(y1) + double(y2)) / 2.0 + 0.5)));
    const int d = std::min(std::max(0, x2 - x1), std::max(0, y2 - y1));
    // Below 120 pixels on the shorter side the marking gives way to the helper lines. Without
    // helper lines a small crop still gets the circle, but no diagonals.
    if (m_pData->m_iHelperType != 0 && d < 120)
        return;
    PaintCenterCircle(painter, c);
    if (d >= 120)
        PaintCenterDiagonals(painter, c);
}

void CCropRegion::PaintCenterCircle(QPainter *painter, const QPoint &c)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    // A wide dark ring under a narrower white one leaves a dark rim on both sides, readable on
    // bright and dark images.
    painter->setPen(QPen(kShadowColor, 5, Qt::SolidLine));
    painter->drawEllipse(QRect(c.x() - 6, c.y() - 6, 12, 12));
    painter->setPen(QPen(Qt::white, 3, Qt::SolidLine));
    painter->drawEllipse(QRect(c.x() - 6, c.y() - 6, 12, 12));
    painter->restore();
}

void CCropRegion::PaintCenterDiagonals(QPainter *painter, const QPoint &c)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setOpacity(0.5);
    const QPointF centre(c);
    const QPointF corners[4] = {QPointF(m_CropRect.Left(), m_CropRect.Top()), QPointF(m_CropRect.Right(), m_CropRect.Top()),
                                QPointF(m_CropRect.Left(), m_CropRect.Bottom()),
                                QPointF(m_CropRect.Right(), m_CropRect.Bottom())};
    QLineF lines[4];
    for (int i = 0; i < 4; ++i) {
        QLineF l(centre, corners[i]);
        // setLength keeps the start point, so this trims the corner end. The line is then reversed
        // to trim the centre end too: a length of 100 becomes 82 and then 64.
        l.setLength(std::max(0.0, l.length() - 18.0)); // 18 pixels off the corner
        QLineF back(l.p2(), l.p1());
        back.setLength(std::max(0.0, back.length() - 18.0)); // and off the centre
        lines[i] = back;
    }
    painter->setPen(QPen(kShadowColor, 3, Qt::SolidLine));
    painter->drawLines(lines, 4);
    painter->setPen(QPen(Qt::white, 1, Qt::SolidLine));
    painter->drawLines(lines, 4);
    painter->restore();
}

void CCropRegion::PaintSectionLines(QPainter *painter)
{
    painter->save();
    const float r = m_pData->m_fHelperRatio;
    if (r > 0.0f) {
        // The lines keep at least a tenth of the crop from its edges: a ratio of 0.95 gives 0.9
        // and 0.1. With 0.618 and a width of 300 they stand 185 and 115 pixels from the left.
        const float t = std::clamp(r, 0.1f, 0.9f);
        const float u = std::clamp(1.0f - r, 0.1f, 0.9f);
        const int x1 = m_CropRect.Left(), y1 = m_CropRect.Top(), x2 = m_CropRect.Right(), y2 = m_CropRect.Bottom();
        const float w = float(std::max(0, x2 - x1)), h = float(std::max(0, y2 - y1));
        painter->setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
        const int xa = x1 + Helper::Round(w * t), xb = x1 + Helper::Round(w * u);
        const int ya = y1 + Helper::Round(h * t), yb = y1 + Helper::Round(h * u);
        Helper::DrawShadowedLine(*painter, QLine(xa, y1, xa, y2), 1);
        Helper::DrawShadowedLine(*painter, QLine(xb, y1, xb, y2), 1);
        Helper::DrawShadowedLine(*painter, QLine(x1, ya, x2, ya), 1);
        Helper::DrawShadowedLine(*painter, QLine(x1, yb, x2, yb), 1);
    }
    painter->restore();
}

void CCropRegion::PaintGoldenSpiral(QPainter *painter)
{
    m_iLastSpiralSteps = 0;
    if (IsEmpty(m_CropRect))
        return;
    const float q = float(m_CropRect.Right() - m_CropRect.Left()) / float(m_CropRect.Bottom() - m_CropRect.Top());
    // Near a square the last orientation is kept: type 0 holds down to a ratio of 0.95 and type 1
    // up to 1.05. Otherwise the spiral would flip back and forth while the crop is dragged around
    // 1.
    if (m_iSpiralOrientation == 0)
        m_iSpiralOrientation = q >= 0.95f ? 0 : 1;
    else if (m_iSpiralOrientation == 1)
        m_iSpiralOrientation = q > 1.05f ? 0 : 1;
    else
        m_iSpiralOrientation = q >= 1.0f ? 0 : 1;
    // Coordinates remembered from the last painting would make PaintSpiralRect leave those lines
    // out.
    m_vecSpiralX.clear();
    m_vecSpiralY.clear();
    PaintSpiralStep(painter, m_iSpiralOrientation,
                    QRect(QPoint(m_CropRect.Left(), m_CropRect.Top()), QPoint(m_CropRect.Right(), m_CropRect.Bottom())),
                    0);
}

void CCropRegion::PaintSpiralStep(QPainter *painter, int type, const QRect &rect, int depth)
{
    const float r = m_pData->m_fHelperRatio;
    // Ends the recursion when the remaining rectangle gets narrower than 5 pixels, and after 32
    // steps at the latest.
    if (inverted(rect) || !(r > 0.0f) || depth >= 32
        || std::min(rect.right() - rect.left() + 1, rect.bottom() - rect.top() + 1) < 5)
        return;
    const float t = std::clamp(r, 0.1f, 0.9f);
    const float u = std::clamp(1.0f - r, 0.1f, 0.9f);
    const bool fx = m_pData->m_bHelperFlipX, fy = m_pData->m_bHelperFlipY;
    QRect g, rest;
    // g is the cell that receives the arc and rest is divided further. Without flips the cell lies
    // left, top, right and bottom for types 0 to 3, so the spiral turns inwards clockwise. With r
    // = 0.382 each cell takes about 0.618 of the divided side. A flip swaps the sides of its axis.
    switch (type) {
    case 0:
        g = splitRectX(rect, fx ? t : u, !fx);
        rest = splitRectX(rect, fx ? t : u, fx);
        break;
    case 1:
        g = splitRectY(rect, fy ? t : u, !fy);
        rest = splitRectY(rect, fy ? t : u, fy);
        break;
    case 2:
        g = splitRectX(rect, fx ? u : t, fx);
        rest = splitRectX(rect, fx ? u : t, !fx);
        break;
    case 3:
        g = splitRectY(rect, fy ? u : t, fy);
        rest = splitRectY(rect, fy ? u : t, !fy);
        break;
    default: return;
    }
    // Without flips the quadrant equals the type. A flip moves the arc to the neighbouring
    // quadrant, both flips to the opposite one: type 0 flipped vertically gives -1, which wraps to
    // 3, the lower left.
    int v = 0;
    if (fx && fy)
        v = 2;
    else if (type == 0 || type == 2)
        v = fx ? 1 : (fy ? -1 : 0);
    else
        v = fx ? -1 : (fy ? 1 : 0);
    if (inverted(g))
        return;
    // Overwritten at each level, so after painting it holds the number of steps drawn.
    m_iLastSpiralSteps = depth + 1;
    PaintSpiralRect(painter, rest);
    PaintSpiralRect(painter, g);
    PaintSpiralArc(painter, g, Helper::WrapToRange(type + v, 0, 3));
    PaintSpiralStep(painter, Helper::WrapToRange(type + 1, 0, 3), rest, depth + 1);
}

void CCropRegion::PaintSpiralRect(QPainter *painter, const QRect &rect)
{
    painter->save();
    painter->setPen(QPen(QColor(Qt::gray), 1, Qt::DotLine));
    const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    const auto horizontal = [&](int y, int xa, int xb) {
        // Neighbouring cells share edges, and a dotted line drawn twice could fill its own gaps.
        // Only the coordinate is compared, so the first line at a position is the one that stays.
        if (m_vecSpiralY.contains(y))
            return;
        m_vecSpiralY.append(y);
        painter->drawLine(xa, y, xb, y);
    };
    const auto vertical = [&](int x, int ya, int yb) {
        if (m_vecSpiralX.contains(x))
            return;
        m_vecSpiralX.append(x);
        painter->drawLine(x, ya, x, yb);
    };
    horizontal(t, l, r);
    vertical(r, t, b);
    horizontal(b, r, l);
    vertical(l, b, t);
    painter->restore();
}

void CCropRegion::PaintSpiralArc(QPainter *painter, const QRect &cell, int quadrant)
{
    painter->save();
    const int w = cell.right() - cell.left() + 1;
    const int h = cell.bottom() - cell.top() + 1;
    // The arc is a quarter of an ellipse twice the size of the cell, so that it runs from one
    // corner of the cell to the opposite one.
    QRect box(cell.left(), cell.top(), 2 * w, 2 * h);
    static const int kMove[4][2] = {{0, 0}, {-1, 0}, {-1, -1}, {0, -1}};
    static const int kStart[4] = {90, 0, 270, 180};
    // Shifts the ellipse so that the cell covers the wanted quarter: quadrant 0 is the upper left
    // and stays in place, quadrant 2 is the lower right and moves by a full cell left and up.
    // kStart holds the matching angles, counted counterclockwise from three o'clock.
    box.translate(kMove[quadrant][0] * w, kMove[quadrant][1] * h);
    box.setRight(box.right() - 1);
    box.setBottom(box.bottom() - 1);
    painter->setPen(QPen(QColor(Qt::lightGray), 1, Qt::DashLine));
    Helper::DrawShadowedArcInRect(*painter, box, kStart[quadrant], 90, 1);
    painter->restore();
}
