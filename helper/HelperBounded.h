#pragma once
// Values that always lie inside their own bounds, grouped into points and
// rectangles, and a non-owning view of a 16-bit image array. The float forms
// hold relative coordinates (0..1 by default), the int forms pixels. Bounds
// may be given in either order: min > max means the range [max, min].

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

// Integer form: every value and bound starts at 0.
struct SBoundedValue
{
    int m_iValue = 0;
    int m_iMin = 0;
    int m_iMax = 0;

    int Set(int v) { return m_iValue = ClampToBounds(v, m_iMin, m_iMax); }
    void SetBounds(int min, int max)
    {
        m_iMin = min;
        m_iMax = max;
        Set(m_iValue);
    }
    int GetValue() const { return m_iValue; }
    int GetMin() const { return m_iMin; }
    int GetMax() const { return m_iMax; }
};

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

struct SBoundedRect
{
    SBoundedPoint p1; // left, top
    SBoundedPoint p2; // right, bottom (inclusive, as QRect keeps them)

    void Set(int left, int top, int right, int bottom)
    {
        p1.Set(left, top);
        p2.Set(right, bottom);
    }
    QRect GetRect() const { return QRect(p1.GetPoint(), p2.GetPoint()); }
};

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
