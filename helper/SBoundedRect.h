#pragma once
// Integer points and rectangles in view pixels whose every coordinate keeps
// its own allowed range: each setter clamps into that range. A range may be
// given in either order (min > max means [max, min]); ranges are stored as
// given. The float forms for relative coordinates live in HelperBounded.h.
#include <QPoint>
#include <QRect>

#include <utility>

namespace Helper {

struct SBoundedRectF;

// One coordinate: value, min, max, in this order; all 0 at construction.
struct SBoundedValue
{
    int m_iValue = 0;
    int m_iMin = 0;
    int m_iMax = 0;

    // Stores v clamped into the range and returns the stored value.
    int Set(int v);
    // Stores the range unchanged and clamps the current value into it.
    void SetBounds(int min, int max);
    int GetValue() const { return m_iValue; }
    int GetMin() const { return m_iMin; }
    int GetMax() const { return m_iMax; }
};

// x then y.
struct SBoundedPoint
{
    SBoundedValue x;
    SBoundedValue y;

    void Set(int ix, int iy)
    {
        x.Set(ix);
        y.Set(iy);
    }
    QPoint GetPoint() const { return QPoint(x.GetValue(), y.GetValue()); }
};

// First corner (left, top) and second corner (right, bottom), both inclusive
// pixel positions: the width in the callers' sense is right - left.
struct SBoundedRect
{
    SBoundedPoint p1; // left, top
    SBoundedPoint p2; // right, bottom

    void SetLeft(int v) { p1.x.Set(v); }
    void SetTop(int v) { p1.y.Set(v); }
    void SetRight(int v) { p2.x.Set(v); }
    void SetBottom(int v) { p2.y.Set(v); }
    void Set(int left, int top, int right, int bottom)
    {
        p1.Set(left, top);
        p2.Set(right, bottom);
    }

    int Left() const { return p1.x.GetValue(); }
    int Top() const { return p1.y.GetValue(); }
    int Right() const { return p2.x.GetValue(); }
    int Bottom() const { return p2.y.GetValue(); }

    // left = left min, top = top min, right = right max, bottom = bottom max.
    void Maximize();
    // The range (first, second) for left and right, both clamped into it.
    void SetHorizontalRange(const std::pair<int, int> &range);
    // The range (first, second) for top and bottom, both clamped into it.
    void SetVerticalRange(const std::pair<int, int> &range);
    // Left and right get the range (left, right), top and bottom the range
    // (top, bottom); the values stay.
    void LimitToCurrent();

    // The part of parent given by fractions (x1, y1, x2, y2) of its size,
    // with the parent's left and top ranges for both edges of each axis.
    static SBoundedRect MakeSubRect(const SBoundedRect &parent, const SBoundedRectF &fractions);

    // QRect with the corners (left, top) and (right, bottom).
    QRect GetRect() const { return QRect(p1.GetPoint(), p2.GetPoint()); }
};

static_assert(sizeof(SBoundedPoint) == 6 * sizeof(int), "six int32 in order");
static_assert(sizeof(SBoundedRect) == 12 * sizeof(int), "twelve int32 in order");

} // namespace Helper
