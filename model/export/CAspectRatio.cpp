/*
 * Turns a preset number into the two ratio values A:B and keeps values that arrive through the
 * setters within the allowed range. SetPreset picks the source of the values (neutral, the image
 * factors or the table) and passes them to Set, which clamps through SetValues and then records
 * the preset. The value -1 stands outside that range and marks a ratio that no valid preset has
 * filled.
 */
#include "model/export/CAspectRatio.h"

#include <cmath>

namespace {
// A and B of presets 2..71, in value order (index = preset - 2).
constexpr float kPresetValues[CAspectRatio::eRATIO_COUNT - 2][2] = {
    {1.0f, 1.0f},                                                          // 2 free A:B
    {10.0f, 7.0f},   {7.0f, 10.0f},   {13.0f, 9.0f},   {9.0f, 13.0f},       // 3..6 photo
    {13.0f, 10.0f},  {10.0f, 13.0f},  {15.0f, 10.0f},  {10.0f, 15.0f},      // 7..10
    {18.0f, 13.0f},  {13.0f, 18.0f},  {19.0f, 13.0f},  {13.0f, 19.0f},      // 11..14
    {24.0f, 18.0f},  {18.0f, 24.0f},  {30.0f, 20.0f},  {20.0f, 30.0f},      // 15..18
    {4.0f, 3.0f},    {3.0f, 4.0f},    {6.0f, 6.0f},    {7.0f, 6.0f},        // 19..22 medium format
    {6.0f, 7.0f},    {9.0f, 6.0f},    {6.0f, 9.0f},                         // 23..25
    {17.0f, 13.0f},  {13.0f, 17.0f},  {28.0f, 28.0f},  {24.0f, 24.0f},      // 26..29 film
    {11.0f, 8.0f},   {8.0f, 11.0f},                                         // 30..31
    {2.0f, 1.0f},    {1.0f, 2.0f},    {3.0f, 2.0f},    {2.0f, 3.0f},        // 32..35 portrait
    {4.0f, 3.0f},    {3.0f, 4.0f},                                          // 36..37
    {29.7f, 21.0f},  {21.0f, 29.7f},  {35.3f, 25.0f},  {25.0f, 35.3f},      // 38..41 paper
    {32.4f, 22.9f},  {22.9f, 32.4f},  {27.2f, 19.2f},  {19.2f, 27.2f},      // 42..45
    {16.18f, 10.0f}, {10.0f, 16.18f},                                       // 46..47 golden section
    {14.8f, 10.0f},  {10.0f, 14.8f},  {23.5f, 12.5f},  {12.5f, 23.5f},      // 48..51 postcards
    {15.24f, 10.16f}, {10.16f, 15.24f}, {17.78f, 12.7f}, {12.7f, 17.78f},   // 52..55
    {3.0f, 2.0f},    {2.0f, 3.0f},    {4.0f, 3.0f},    {3.0f, 4.0f},        // 56..59 monitor
    {5.0f, 3.0f},    {3.0f, 5.0f},    {5.0f, 4.0f},    {4.0f, 5.0f},        // 60..63
    {16.0f, 9.0f},   {9.0f, 16.0f},   {16.0f, 10.0f},  {10.0f, 16.0f},      // 64..67
    {17.0f, 10.0f},  {10.0f, 17.0f},  {25.0f, 16.0f},  {16.0f, 25.0f},      // 68..71
};
} // namespace

// The negated comparison matters: a comparison with NaN is false, so v < kMinValue would let a NaN
// through. 0.5 gives 1, 1200 gives 999.99.
float CAspectRatio::ClampValue(float v)
{
    if (!(v >= kMinValue)) // also NaN
        return kMinValue;
    return v > kMaxValue ? kMaxValue : v;
}

void CAspectRatio::Set(float a, float b, ERatios preset)
{
    SetValues(a, b);
    m_eRatio = preset;
}

void CAspectRatio::SetValues(float a, float b)
{
    m_fCustomA = ClampValue(a);
    m_fCustomB = ClampValue(b);
}

// Rows start at preset 2, so preset 38 reads row 36, 29.7:21. Either pointer may be null; on false
// both targets keep their old content.
bool CAspectRatio::PresetValues(int preset, float *a, float *b)
{
    if (preset < eRATIO_CUSTOM || preset >= eRATIO_COUNT)
        return false;
    if (a)
        *a = kPresetValues[preset - 2][0];
    if (b)
        *b = kPresetValues[preset - 2][1];
    return true;
}

void CAspectRatio::SetPreset(int preset)
{
    // Written directly because SetValues would clamp -1 to 1. An invalid preset matches no branch
    // below, so these values survive as its result, while preset 0 passes -1 through Set and ends
    // at 1:1.
    m_fCustomA = -1.0f;
    m_fCustomB = -1.0f;
    float a = 0.0f, b = 0.0f;
    if (preset == eRATIO_FREE)
        Set(-1.0f, -1.0f, eRATIO_FREE);
    else if (preset == eRATIO_IMAGE)
        Set(m_fImageX, m_fImageY, eRATIO_IMAGE);
    else if (PresetValues(preset, &a, &b))
        Set(a, b, ERatios(preset));
}
