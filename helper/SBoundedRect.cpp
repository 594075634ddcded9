/*
 * Keeps coordinates inside their ranges: whether a value or a range changes, the value passes
 * through SBoundedValue::Set, which clamps it again. The rectangle methods only choose which
 * ranges and values go to the four coordinates.
 */
#include "helper/SBoundedRect.h"

#include "helper/HelperBounded.h"
#include "helper/HelperFunctions.h"

#include <algorithm>

namespace Helper {

int SBoundedValue::Set(int v) { return m_iValue = ClampToBounds(v, m_iMin, m_iMax); }

void SBoundedValue::SetBounds(int min, int max)
{
    m_iMin = min;
    m_iMax = max;
    Set(m_iValue);
}

void SBoundedRect::Maximize()
{
    p1.x.Set(p1.x.GetMin());
    p1.y.Set(p1.y.GetMin());
    p2.x.Set(p2.x.GetMax());
    p2.y.Set(p2.y.GetMax());
}

void SBoundedRect::SetHorizontalRange(const std::pair<int, int> &range)
{
    p1.x.SetBounds(range.first, range.second);
    p2.x.SetBounds(range.first, range.second);
}

void SBoundedRect::SetVerticalRange(const std::pair<int, int> &range)
{
    p1.y.SetBounds(range.first, range.second);
    p2.y.SetBounds(range.first, range.second);
}

void SBoundedRect::LimitToCurrent()
{
    SetHorizontalRange({Left(), Right()});
    SetVerticalRange({Top(), Bottom()});
}

SBoundedRect SBoundedRect::MakeSubRect(const SBoundedRect &parent, const SBoundedRectF &fractions)
{
    SBoundedRect r;
    // Ranges come before values: a new rectangle has the range 0 to 0 on each coordinate, so Set
    // would clamp the edges to 0.
    r.SetHorizontalRange({parent.p1.x.GetMin(), parent.p1.x.GetMax()});
    r.SetVerticalRange({parent.p1.y.GetMin(), parent.p1.y.GetMax()});
    // An inverted parent counts as size 0. With left 10, right 110 and a fraction of 0.25 the edge
    // lands at 10 + Round(25) = 35.
    const float w = float(std::max(parent.Right() - parent.Left(), 0));
    const float h = float(std::max(parent.Bottom() - parent.Top(), 0));
    r.Set(parent.Left() + Round(w * fractions.p1.x.GetValue()), parent.Top() + Round(h * fractions.p1.y.GetValue()),
          parent.Left() + Round(w * fractions.p2.x.GetValue()), parent.Top() + Round(h * fractions.p2.y.GetValue()));
    return r;
}

} // namespace Helper
