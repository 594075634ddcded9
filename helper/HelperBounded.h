#pragma once
// Values that always lie inside their own bounds, grouped into points and
// rectangles, and a non-owning view of a 16-bit image array. The float forms
// hold relative coordinates (0..1 by default), the int forms pixels. Bounds
// may be given in either order: min > max means the range [max, min].

#include "helper/SBoundedRect.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace Helper {

// v clamped into the range spanned by a and b, in either order.
template <typename T> constexpr T ClampToBounds(T v, T a, T b)
{
    if (b >= a)
        return v < a ? a : (v > b ? b : v);
    return v < b ? b : (v > a ? a : v);
}

struct SBoundedValueF
{
    float m_fValue = 0.0f;
    float m_fMin = 0.0f;
    float m_fMax = 1.0f;

    SBoundedValueF() = default;
    SBoundedValueF(float v) { Set(v); }

    // Stores v clamped into the bounds and returns the stored value.
    float Set(float v) { return m_fValue = ClampToBounds(v, m_fMin, m_fMax); }
    // Stores the bounds and clamps the current value into them again.
    void SetBounds(float min, float max)
    {
        m_fMin = min;
        m_fMax = max;
        Set(m_fValue);
    }
    float GetValue() const { return m_fValue; }
    float GetMin() const { return m_fMin; }
    float GetMax() const { return m_fMax; }
};

struct SBoundedPointF
{
    SBoundedValueF x;
    SBoundedValueF y;

    SBoundedPointF() = default;
    SBoundedPointF(float fx, float fy) { Set(fx, fy); }

    void Set(float fx, float fy)
    {
        x.Set(fx);
        y.Set(fy);
    }
    void Reset() { Set(0.0f, 0.0f); }
};

struct SBoundedRectF
{
    SBoundedPointF p1; // x1, y1
    SBoundedPointF p2; // x2, y2

    void Set(float x1, float y1, float x2, float y2)
    {
        p1.Set(x1, y1);
        p2.Set(x2, y2);
    }
};

// The integer forms (SBoundedValue, SBoundedPoint, SBoundedRect) are in
// SBoundedRect.h, included above.

// Non-owning view of a 16-bit image array; the array's owner must outlive it.
struct SBufferView
{
    unsigned short *m_pData = nullptr;
    QSize m_Size{0, 0};

    SBufferView() = default;
    SBufferView(unsigned short *data, const QSize &size)
        : m_pData(data)
        , m_Size(size)
    {
    }

    void Set(unsigned short *data, const QSize &size)
    {
        m_pData = data;
        m_Size = size;
    }
    void Clear() { Set(nullptr, QSize(0, 0)); }
    bool IsValid() const { return m_pData && m_Size.width() > 0 && m_Size.height() > 0; }
};

} // namespace Helper
