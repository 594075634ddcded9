/*
 * Works out where the split line lies in the image rectangle and how far a point is from it. The
 * line is never stored: GetSplitLine rebuilds it from rectangle, orientation and position on each
 * call, so a change to one of these shows at once. Centre, distance and hover test all start from
 * that clipped, rounded line.
 */
#include "windows/views/SCompareSplit.h"

#include "helper/HelperFunctions.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <limits>

void SCompareSplit::SetImageRect(const Helper::SBoundedRect &rect)
{
    // Cleared first, so that a rejected rectangle does not leave the previous one in use.
    m_ImageRect.Set(0, 0, 0, 0);
    if (rect.Right() - rect.Left() < kMinimumImageSide || rect.Bottom() - rect.Top() < kMinimumImageSide)
        return;
    m_ImageRect = rect;
    // The far edges become inclusive: 0 to 100 is stored as 0 to 99.
    m_ImageRect.SetBottom(m_ImageRect.Bottom() - 1);
    m_ImageRect.SetRight(m_ImageRect.Right() - 1);
    m_ImageRect.LimitToCurrent();
}

float SCompareSplit::GetTravelLength() const
{
    if (!IsRectValid())
        return 0.0f;
    const float w = float(m_ImageRect.Right() - m_ImageRect.Left());
    const float h = float(m_ImageRect.Bottom() - m_ImageRect.Top());
    switch (m_iOrientation) {
    case 1:
        return w;
    case 2:
        return h;
    case 3:
    case 4:
        // Twice the distance from a corner to the diagonal: 300 x 400 gives 240000 / 500 = 480.
        return 2.0f * w * h / std::sqrt(w * w + h * h);
    default:
        return 0.0f;
    }
}

QLine SCompareSplit::GetSplitLine() const
{
    if (!IsRectValid() || m_iOrientation < 1 || m_iOrientation > 4)
        return QLine();
    const float l = float(m_ImageRect.Left());
    const float t = float(m_ImageRect.Top());
    const float r = float(m_ImageRect.Right());
    const float b = float(m_ImageRect.Bottom());
    const float xm = l + (r - l) / 2.0f;
    const float ym = t + (b - t) / 2.0f;
    QPointF p1, p2;
    switch (m_iOrientation) {
    case 1:
        p1 = QPointF(xm, t), p2 = QPointF(xm, b);
        break;
    case 2:
        p1 = QPointF(l, ym), p2 = QPointF(r, ym);
        break;
    case 3:
        p1 = QPointF(r, t), p2 = QPointF(l, b);
        break;
    default:
        p1 = QPointF(l, t), p2 = QPointF(r, b);
        break;
    }
    const float a = GetTravelLength();
    const float dx = float(p2.x() - p1.x());
    const float dy = float(p2.y() - p1.y());
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!(len > 0.0f))
        return QLine();
    // Unit normal of the line. A growing position moves it right (1), up (2), towards the bottom
    // right (3) or the top right (4).
    const float nx = dy / len;
    const float ny = -dx / len;
    const float m = m_iOrientation <= 2 ? 10.0f : 20.0f;
    // Keeps the line m pixels off both extremes; a travel too short for two margins pins it to the
    // middle. With a travel of 480, position 0 gives offset 20, a shift of -220 from the centre.
    const float offset = a > 2.0f * m ? std::clamp(a * m_Position.GetValue(), m, std::max(a - m, m)) : a / 2.0f;
    const float sx = nx * (offset - a / 2.0f);
    const float sy = ny * (offset - a / 2.0f);
    int x[2] = {Helper::Round(float(p1.x()) + sx), Helper::Round(float(p2.x()) + sx)};
    int y[2] = {Helper::Round(float(p1.y()) + sy), Helper::Round(float(p2.y()) + sy)};

    // Clip both ends to the image rectangle, each step using what the
    // previous one left.
    const float s = x[1] != x[0] ? float(y[1] - y[0]) / float(x[1] - x[0]) : 0.0f;
    // A zero slope stands in for the division by zero of an upright or level line.
    const float rr = y[1] != y[0] ? float(x[1] - x[0]) / float(y[1] - y[0]) : 0.0f;
    const int left = m_ImageRect.Left(), top = m_ImageRect.Top();
    const int right = m_ImageRect.Right(), bottom = m_ImageRect.Bottom();
    // For 300 x 400, orientation 4 and position 0, the ends (-176, 132) and (124, 532) become (0,
    // 366) and (25, 400).
    for (int k = 0; k < 2; ++k) {
        if (x[k] < left) {
            y[k] -= int(float(x[k] - left) * s);
            x[k] = left;
        }
        if (y[k] < top) {
            x[k] -= int(float(y[k] - top) * rr);
            y[k] = top;
        }
        if (x[k] > right) {
            y[k] -= int(float(x[k] - right) * s);
            x[k] = right;
        }
        if (y[k] > bottom) {
            x[k] -= int(float(y[k] - bottom) * rr);
            y[k] = bottom;
        }
    }
    return QLine(x[0], y[0], x[1], y[1]);
}

QPoint SCompareSplit::GetLineCentre() const
{
    const QLine line = GetSplitLine();
    return QPoint(Helper::Round(float(line.x1() + line.x2()) / 2.0f), Helper::Round(float(line.y1() + line.y2()) / 2.0f));
}

float SCompareSplit::DistanceToLine(const QPointF &p, const QLine &line)
{
    const float x1 = float(line.x1()), y1 = float(line.y1());
    const float x2 = float(line.x2()), y2 = float(line.y2());
    const float len = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    if (!(len > 0.0f))
        return std::numeric_limits<float>::max();
    // Positive on the side a falling position moves towards: left of a vertical line, below a
    // horizontal one.
    return ((y1 - float(p.y())) * (x1 - x2) - (x1 - float(p.x())) * (y1 - y2)) / len;
}

bool SCompareSplit::Contains(const QPoint &p) const
{
    return p.x() >= m_ImageRect.Left() && p.x() <= m_ImageRect.Right() && p.y() >= m_ImageRect.Top()
           && p.y() <= m_ImageRect.Bottom();
}

void SCompareSplit::HoverTest(const QPoint &p)
{
    // The validity test is needed too, as a cleared rectangle still contains the point (0, 0).
    if (!IsRectValid() || !Contains(p)) {
        m_bHovered = false;
        return;
    }
    const float d = Distance(QPointF(p));
    // The first comparison keeps the largest float away from the int conversion, which would be
    // undefined. Truncation lets 12.9 pixels still count as hovered.
    m_bHovered = d < float(std::numeric_limits<int>::max()) && std::abs(int(d)) <= kHoverDistance;
}
