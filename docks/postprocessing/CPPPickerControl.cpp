/*
 * Keeps a stored and a current block of floats and copies between them. SetStoredPoints fills
 * both, applyStoredValues puts the stored block back over the current one, and the other point
 * setters change the current block only. Among these, SetCurrentPoints alone emits valueUpdated,
 * so loading values through the rest stays silent.
 */
#include "docks/postprocessing/CPPPickerControl.h"

#include "docks/postprocessing/IPostProcessingDockHost.h"

#include <algorithm>

CPPPickerControl::CPPPickerControl(int mode, const QString &title, QObject *parent)
    : QObject(parent), m_iMode(mode), m_strTitle(title)
{
}

CPPPickerControl::~CPPPickerControl() = default;

void CPPPickerControl::SetSpline(unsigned int category, unsigned int preset, unsigned int color)
{
    m_uSplineCategory = category;
    m_uSplinePreset = preset;
    m_uSplineColor = color;
}

// Reads kValues floats whatever the mode, so a shorter array must be padded by the caller.
void CPPPickerControl::SetStoredPoints(const float *values)
{
    std::copy(values, values + kValues, m_Stored.begin());
    m_Current = m_Stored;
}

void CPPPickerControl::getPoints(float *out) const { std::copy(m_Stored.begin(), m_Stored.end(), out); }

void CPPPickerControl::getCurrentPoints(float *out) const { std::copy(m_Current.begin(), m_Current.end(), out); }

void CPPPickerControl::setPoint(float x, float y, int n)
{
    if (n < 0 || n >= kValues / 2)
        return;
    m_Current[std::size_t(2 * n)] = x;
    m_Current[std::size_t(2 * n + 1)] = y;
}

// A colour lies in floats 2 to 4 and so shares storage with point 1 and the x of point 2; floats 0
// and 1 stay as they are.
void CPPPickerControl::setColor(float r, float g, float b)
{
    m_Current[2] = r;
    m_Current[3] = g;
    m_Current[4] = b;
}

void CPPPickerControl::SetCurrentPoints(const float *values)
{
    std::copy(values, values + kValues, m_Current.begin());
    emit valueUpdated();
}

// Set 31 covers floats 248 to 255, the end of the block. Any n outside 0..31 reads as zeros, and
// setGeometrySet ignores it.
void CPPPickerControl::getGeometrySet(int n, float out[8]) const
{
    for (int i = 0; i < 8; ++i)
        out[i] = n >= 0 && n < 32 ? m_Current[std::size_t(8 * n + i)] : 0.0f;
}

void CPPPickerControl::setGeometrySet(const float in[8], int n)
{
    if (n < 0 || n >= 32)
        return;
    for (int i = 0; i < 8; ++i)
        m_Current[std::size_t(8 * n + i)] = in[i];
}

void CPPPickerControl::applyStoredValues(bool redraw)
{
    m_Current = m_Stored;
    if (redraw)
        updateView();
}

void CPPPickerControl::updateView()
{
    // The view is not owned: whoever destroys it must first call SetView(nullptr).
    if (m_pView)
        m_pView->UpdateView();
}
