/*
 * Turns a preset, a percentage or a typed side into a target size in the crop's proportions and
 * writes it, with factor, scaled flag and chosen row, into the shared SCropData. LimitScale raises
 * the factor until both sides reach their minimum, while the validity tests keep unsuitable
 * presets out of the list. The crop size must be in the record first; without it BuildPresetList
 * offers nothing but eNONE and eUSER. Typed entries are also kept as the user size, which eUSER
 * applies again later.
 */
#include "windows/crop/CScaleRules.h"

#include "windows/crop/CCropNames.h"
#include "helper/HelperFunctions.h"
#include "model/export/SCropData.h"

#include <algorithm>
#include <cmath>

CScaleRules::CScaleRules(SCropData *data)
    : m_pData(data)
{
    // Ids follow the position in the table, so inserting or moving a value changes what later ids
    // mean. Repeated values such as 600 and 2560 each have their own id.
    const int widths[27] = {1200, 820,  2048, 1600, 1080, 600,  1536, 974,  646,  550,  1000, 600,  1500, 1024,
                            400,  1280, 984,  2560, 800,  3840, 2560, 1920, 1600, 1280, 1024, 800,  640};
    for (int i = 0; i < 27; ++i)
        m_vecWidthPresets.append({eFIRST_WIDTH + i, widths[i]});
    const int heights[8] = {2160, 1440, 1200, 1080, 1024, 768, 600, 480};
    for (int i = 0; i < 8; ++i)
        m_vecHeightPresets.append({eFIRST_HEIGHT + i, heights[i]});
    // The table divides the area but the factor applies to each side, hence the root: 4 gives 0.5
    // per side and a quarter of the pixels.
    const int areas[6] = {2, 4, 9, 16, 25, 100};
    for (int i = 0; i < 6; ++i)
        m_vecAreaPresets.append({eFIRST_AREA + i, 1.0f / std::sqrt(float(areas[i]))});
    const int pixels[6] = {50000000, 20000000, 10000000, 5000000, 2000000, 1000000};
    for (int i = 0; i < 6; ++i)
        m_vecPixelPresets.append({eFIRST_PIXELS + i, pixels[i]});
    m_vecGroupStarts = {2, 4, 6, 8, 12, 14, 17, 19, 21, 29, 37, 43};
}

// Without a record the size is -1, the value Reset also stores, so one test for less than 1 covers
// both cases.
int CScaleRules::W() const { return m_pData ? m_pData->m_iCropWidth : -1; }
int CScaleRules::H() const { return m_pData ? m_pData->m_iCropHeight : -1; }

// One percent of the crop, but at least 32 pixels: a width of 5000 allows 50, a width of 2000
// allows 32 and not 20.
int CScaleRules::MinimumWidth() const { return std::max(Helper::Round(float(W()) * 0.01f), 32); }
int CScaleRules::MinimumHeight() const { return std::max(Helper::Round(float(H()) * 0.01f), 32); }

// The side with the stricter minimum decides. For a 1000 x 400 crop the lower limits are 0.032 and
// 0.08, so 0.05 becomes 0.08. There is no upper limit.
float CScaleRules::LimitScale(float x) const
{
    if (W() < 1 || H() < 1)
        return std::max(x, 1.0f);
    const float bx = float(MinimumWidth()) / float(W());
    const float by = float(MinimumHeight()) / float(H());
    if (!(x == x)) // NaN takes the smallest allowed factor
        x = 0.0f;
    return std::max({x, bx, by});
}

// The full crop size is excluded because it would scale nothing; without a crop no value passes.
bool CScaleRules::IsWidthValid(int w) const { return w >= MinimumWidth() && w < W(); }
bool CScaleRules::IsHeightValid(int h) const { return h >= MinimumHeight() && h < H(); }

bool CScaleRules::IsScaleValid(float x) const
{
    return x >= 0.01f && x < 1.0f && IsWidthValid(Helper::Round(float(W()) * x))
           && IsHeightValid(Helper::Round(float(H()) * x));
}

// The root turns a ratio of pixel counts into a factor per side: 5000000 out of 5000 x 4000 gives
// 0.5. Multiplying as double avoids an int overflow for huge crops.
float CScaleRules::ScaleForPixelCount(long long n) const
{
    if (W() <= 0 || H() <= 0)
        return 0.0f;
    return std::sqrt(float(double(n) / (double(W()) * double(H()))));
}

// An unknown id gives 0, here and in the next three lookups, and the validity tests reject 0.
int CScaleRules::GetWidthPreset(int preset) const
{
    for (const auto &p : m_vecWidthPresets)
        if (p.first == preset)
            return p.second;
    return 0;
}

int CScaleRules::GetHeightPreset(int preset) const
{
    for (const auto &p : m_vecHeightPresets)
        if (p.first == preset)
            return p.second;
    return 0;
}

int CScaleRules::GetPixelPreset(int preset) const
{
    for (const auto &p : m_vecPixelPresets)
        if (p.first == preset)
            return p.second;
    return 0;
}

float CScaleRules::GetAreaPreset(int preset) const
{
    for (const auto &p : m_vecAreaPresets)
        if (p.first == preset)
            return p.second;
    return 0.0f;
}

// Compares sizes and not the factor, so a factor that rounds back to the full crop counts as
// unscaled. Callers must have checked m_pData.
void CScaleRules::updateScaled()
{
    m_pData->m_bScaled =
        m_pData->m_iScaledWidth != m_pData->m_iCropWidth || m_pData->m_iScaledHeight != m_pData->m_iCropHeight;
}

void CScaleRules::targetIsCrop()
{
    m_pData->m_iScaledWidth = m_pData->m_iCropWidth;
    m_pData->m_iScaledHeight = m_pData->m_iCropHeight;
}

// Keeps w exactly instead of rebuilding it from the factor, where rounding could shift it. A 4000
// x 3000 crop with w = 1600 gives 0.4 and a height of 1200.
void CScaleRules::ScaleToWidth(int w)
{
    if (!m_pData || W() < 1)
        return;
    const float x = float(w) / float(W());
    m_pData->m_fScale = LimitScale(x);
    m_pData->m_iScaledWidth = w;
    m_pData->m_iScaledHeight = Helper::Round(float(H()) * x);
    updateScaled();
}

void CScaleRules::ScaleToHeight(int h)
{
    if (!m_pData || H() < 1)
        return;
    const float x = float(h) / float(H());
    m_pData->m_fScale = LimitScale(x);
    m_pData->m_iScaledWidth = Helper::Round(float(W()) * x);
    m_pData->m_iScaledHeight = h;
    updateScaled();
}

void CScaleRules::ScaleBy(float x)
{
    if (!m_pData)
        return;
    m_pData->m_fScale = LimitScale(x);
    m_pData->m_iScaledWidth = Helper::Round(float(W()) * m_pData->m_fScale);
    m_pData->m_iScaledHeight = Helper::Round(float(H()) * m_pData->m_fScale);
    updateScaled();
}

// The longer side leads and the other follows the present crop: a stored 800 x 600 on a 1600 x 900
// crop becomes 800 x 450.
void CScaleRules::ApplyUserSize()
{
    if (!m_pData || m_pData->m_iUserWidth <= 0 || m_pData->m_iUserHeight <= 0)
        return;
    if (m_pData->m_iUserWidth >= m_pData->m_iUserHeight)
        ScaleToWidth(m_pData->m_iUserWidth);
    else
        ScaleToHeight(m_pData->m_iUserHeight);
}

void CScaleRules::Reset()
{
    if (!m_pData)
        return;
    m_pData->m_iCropWidth = m_pData->m_iCropHeight = -1;
    m_pData->m_iScaledWidth = m_pData->m_iScaledHeight = -1;
    m_pData->m_bScaled = false;
    m_pData->m_fScale = 1.0f;
    m_pData->m_iScalePreset = -1;
    m_pData->m_iUserWidth = m_pData->m_iUserHeight = -1;
}

QVector<CScaleRules::SListItem> CScaleRules::BuildPresetList()
{
    QVector<SListItem> list;
    bool pending = false;
    for (int row = 0; row < kScalePresetCount; ++row) {
        const int preset = g_iScalePresetValues[size_t(row)];
        // The flag stays set until a preset is accepted, so a group with no fitting preset leaves
        // neither a doubled nor a trailing separator.
        if (!pending)
            pending = m_vecGroupStarts.contains(preset);
        bool add = false;
        if (preset == eNONE || preset == eUSER) {
            list.append({false, row, preset});
            // Rows shift with the presets that fit, so a row stored for an earlier list is
            // dropped.
            if (preset == eNONE && m_pData)
                m_pData->m_iScalePreset = 0;
            continue;
        }
        if (preset >= eFIRST_AREA && preset < eFIRST_PIXELS)
            add = IsScaleValid(GetAreaPreset(preset));
        else if (preset >= eFIRST_WIDTH && preset < eFIRST_HEIGHT)
            add = IsWidthValid(GetWidthPreset(preset));
        else if (preset >= eFIRST_HEIGHT && preset < eFIRST_AREA)
            add = IsHeightValid(GetHeightPreset(preset));
        else if (preset >= eFIRST_PIXELS && preset < eCOUNT)
            add = IsScaleValid(ScaleForPixelCount(GetPixelPreset(preset)));
        if (!add)
            continue;
        if (pending) {
            list.append({true, -1, -1});
            pending = false;
        }
        list.append({false, row, preset});
    }
    return list;
}

// Leaves the user size alone, so eUSER can bring it back after other presets were tried.
void CScaleRules::SelectPreset(int comboRow, int preset)
{
    if (!m_pData)
        return;
    m_pData->m_iScalePreset = comboRow;
    if (preset == eNONE) {
        m_pData->m_bScaled = false;
        m_pData->m_fScale = 1.0f;
        m_pData->m_iScalePreset = -1;
        targetIsCrop();
    } else if (preset == eUSER) {
        ApplyUserSize();
    } else if (preset >= eFIRST_WIDTH && preset < eFIRST_HEIGHT) {
        ScaleToWidth(GetWidthPreset(preset));
    } else if (preset >= eFIRST_HEIGHT && preset < eFIRST_AREA) {
        ScaleToHeight(GetHeightPreset(preset));
    } else if (preset >= eFIRST_AREA && preset < eFIRST_PIXELS) {
        ScaleBy(GetAreaPreset(preset));
    } else if (preset >= eFIRST_PIXELS && preset < eCOUNT) {
        ScaleBy(ScaleForPixelCount(GetPixelPreset(preset)));
    }
}

// For a 2000 x 1200 crop, 25 percent gives 500 x 300. From 100 upwards the crop size is copied, so
// this entry cannot enlarge.
void CScaleRules::ScaleFinished(int percent)
{
    if (!m_pData)
        return;
    const int v = std::max(percent, 1);
    m_pData->m_iScalePreset = 1;
    if (v >= 100) {
        m_pData->m_fScale = LimitScale(1.0f);
        targetIsCrop();
    } else {
        m_pData->m_fScale = LimitScale(float(v) / 100.0f);
        m_pData->m_iScaledWidth = Helper::Round(float(W()) * m_pData->m_fScale);
        m_pData->m_iScaledHeight = Helper::Round(float(H()) * m_pData->m_fScale);
    }
    updateScaled();
    m_pData->m_iUserWidth = m_pData->m_iScaledWidth;
    m_pData->m_iUserHeight = m_pData->m_iScaledHeight;
}

bool CScaleRules::WidthFinished(int width)
{
    if (!m_pData)
        return false;
    const int c = Helper::ClampToBounds(width, MinimumWidth(), W());
    if (c < 1 || W() < 1)
        return false;
    m_pData->m_iScalePreset = 1;
    if (c < W()) {
        m_pData->m_iScaledWidth = c;
        const float d = float(c) / float(W());
        m_pData->m_fScale = LimitScale(d);
        // The factors differ only if a minimum took effect. For a 1000 x 200 crop, width 100 asks
        // for 0.1, but the height needs 32/200 = 0.16, so the target becomes 160 x 32.
        if (m_pData->m_fScale != d)
            m_pData->m_iScaledWidth = Helper::Round(float(W()) * m_pData->m_fScale);
        m_pData->m_iScaledHeight = Helper::Round(float(H()) * m_pData->m_fScale);
    } else {
        m_pData->m_fScale = LimitScale(1.0f);
        targetIsCrop();
    }
    updateScaled();
    m_pData->m_iUserWidth = m_pData->m_iScaledWidth;
    m_pData->m_iUserHeight = m_pData->m_iScaledHeight;
    return true;
}

// Mirrors WidthFinished with the sides swapped, so a change to one belongs in both. False means
// the record was left untouched.
bool CScaleRules::HeightFinished(int height)
{
    if (!m_pData)
        return false;
    const int c = Helper::ClampToBounds(height, MinimumHeight(), H());
    if (c < 1 || H() < 1)
        return false;
    m_pData->m_iScalePreset = 1;
    if (c < H()) {
        m_pData->m_iScaledHeight = c;
        const float d = float(c) / float(H());
        m_pData->m_fScale = LimitScale(d);
        if (m_pData->m_fScale != d)
            m_pData->m_iScaledHeight = Helper::Round(float(H()) * m_pData->m_fScale);
        m_pData->m_iScaledWidth = Helper::Round(float(W()) * m_pData->m_fScale);
    } else {
        m_pData->m_fScale = LimitScale(1.0f);
        targetIsCrop();
    }
    updateScaled();
    m_pData->m_iUserWidth = m_pData->m_iScaledWidth;
    m_pData->m_iUserHeight = m_pData->m_iScaledHeight;
    return true;
}
