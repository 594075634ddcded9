#pragma once
// The split line of the compare view: its orientation, its position along the
// travel axis and the image rectangle it lies in (view pixels, corners
// inclusive), with the geometry the view draws and the mouse follows.
#include "helper/HelperBounded.h"

#include <QLine>
#include <QPoint>
#include <QPointF>

struct SCompareSplit
{
    static constexpr int kHoverDistance = 12;
    static constexpr int kMinimumImageSide = 10;

    bool m_bHovered = false;
    bool m_bDragging = false;
    int m_iOrientation = 0; // 0 none, 1 vertical, 2 horizontal, 3 diagonal 1, 4 diagonal 2
    QPoint m_GrabOffset;
    Helper::SBoundedValueF m_Position;
    Helper::SBoundedRect m_ImageRect;

    bool IsRectValid() const
    {
        return m_ImageRect.Right() - m_ImageRect.Left() > 0 && m_ImageRect.Bottom() - m_ImageRect.Top() > 0;
    }
    // Takes the letterboxed image rectangle; one under 10 x 10 pixels leaves
    // the rectangle empty (no line, no mouse interaction).
    void SetImageRect(const Helper::SBoundedRect &rect);
    // Distance between the two extreme positions of the line; 0 without one.
    float GetTravelLength() const;
    // The line at the current position, clipped to the image rectangle; null
    // without a valid rectangle or orientation.
    QLine GetSplitLine() const;
    QPoint GetLineCentre() const;
    // Signed distance of p from the line; the largest float for a line of
    // length 0. Moving the position by -distance / travel brings the line
    // through p.
    static float DistanceToLine(const QPointF &p, const QLine &line);
    float Distance(const QPointF &p) const { return DistanceToLine(p, GetSplitLine()); }
    // Hover state at p: valid rectangle, p inside, within 12 pixels of the line.
    void HoverTest(const QPoint &p);
    bool Contains(const QPoint &p) const;
    void EndDrag()
    {
        m_bHovered = false;
        m_bDragging = false;
        m_GrabOffset = QPoint();
    }
};
