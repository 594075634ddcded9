/*
 * Holds the rules behind a zoomable grid of pictures, without drawing or a clock of its own. Input
 * methods change targets, marks or indices; follow, stepStates and stepGrow then move the shown
 * values one step whenever the caller produces a frame. A variant's float state drives its life:
 * 100 is kept, 25 up to 100 is marked for removal, below 25 is fading out, and 0.5 or less is gone
 * from the grid. The pan limits fit the grid only after layoutGrid has run.
 */
#include "windows/views/CVariantBrowserModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
struct SGridRow
{
    qint32 limit;
    qint32 columns;
    qint32 rows;
};

// Every limit equals columns x rows, so each visible variant has a cell.
constexpr SGridRow kLandscape[] = {
    {1, 1, 1},     {2, 2, 1},     {4, 2, 2},     {6, 3, 2},     {8, 4, 2},     {12, 4, 3},
    {15, 5, 3},    {18, 6, 3},    {20, 5, 4},    {24, 6, 4},    {30, 6, 5},    {35, 7, 5},
    {40, 8, 5},    {45, 9, 5},    {48, 8, 6},    {54, 9, 6},    {60, 10, 6},   {66, 11, 6},
    {72, 12, 6},   {84, 12, 7},   {98, 14, 7},   {105, 15, 7},  {120, 15, 8},  {128, 16, 8},
    {136, 17, 8},  {144, 18, 8},  {162, 18, 9},  {171, 19, 9},  {180, 20, 9},  {210, 21, 10},
    {220, 22, 10}, {242, 22, 11}, {253, 23, 11}, {300, 25, 12}, {312, 26, 12}, {338, 26, 13},
    {351, 27, 13}, {378, 27, 14}, {392, 28, 14}, {450, 30, 15}, {512, 32, 16},
};

constexpr SGridRow kPortrait[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},    {4, 4, 1},     {8, 4, 2},     {10, 5, 2},
    {12, 6, 2},   {14, 7, 2},   {21, 7, 3},   {24, 8, 3},    {27, 9, 3},    {30, 10, 3},
    {40, 10, 4},  {48, 12, 4},  {56, 14, 4},  {60, 15, 4},   {75, 15, 5},   {80, 16, 5},
    {90, 18, 5},  {120, 20, 6}, {175, 25, 7}, {200, 25, 8},  {270, 30, 9},  {315, 35, 9},
    {350, 35, 10}, {400, 40, 10}, {440, 40, 11}, {480, 40, 12}, {546, 42, 13},
};

// Takes the first row whose limit holds the count, so the tables must stay in ascending order: 13
// landscape variants pass over limit 12 and get 5 x 3 from limit 15. A count beyond the table gets
// the last row.
template <std::size_t N>
CVariantBrowserModel::SGrid lookUp(const SGridRow (&table)[N], qint32 visible)
{
    for (const SGridRow& row : table)
        if (row.limit >= visible)
            return {row.columns, row.rows};
    return {table[N - 1].columns, table[N - 1].rows};
}
} // namespace

CVariantBrowserModel::SGrid CVariantBrowserModel::gridFor(qint32 visible, bool landscape)
{
    if (visible <= 1)
        return {1, 1};
    return landscape ? lookUp(kLandscape, visible) : lookUp(kPortrait, visible);
}

// Keeps the pointer without copying pixels, so the caller's buffer must outlive its use here. The
// size is not checked; hasUsablePicture does that. Growth restarts at 0.05.
void CVariantBrowserModel::setVariant(const uchar* picture, qint32 index, qint32 width, qint32 height)
{
    if (!picture || index < 0 || index >= MaxVariants)
        return;
    m_pPicture[index] = picture;
    m_iWidth[index] = width;
    m_iHeight[index] = height;
    m_fGrow[index] = 0.05f;
}

// Marks and removals are lost here, while stored pictures and the selection stay.
void CVariantBrowserModel::setVariantCount(qint32 count)
{
    m_iCount = std::clamp(count, 0, MaxVariants);
    for (qint32 i = 0; i < MaxVariants; ++i)
        m_fState[i] = i < m_iCount ? StateKept : StateAbsent;
}

qint32 CVariantBrowserModel::visibleVariantCount() const
{
    qint32 n = 0;
    for (qint32 i = 0; i < m_iCount; ++i)
        if (m_fState[i] > StateAbsent)
            ++n;
    return n;
}

float CVariantBrowserModel::state(qint32 index) const
{
    return index >= 0 && index < MaxVariants ? m_fState[index] : 0.0f;
}

float CVariantBrowserModel::growFactor(qint32 index) const
{
    return index >= 0 && index < MaxVariants ? m_fGrow[index] : 0.0f;
}

bool CVariantBrowserModel::hasUsablePicture(qint32 index) const
{
    return index >= 0 && index < m_iCount && m_pPicture[index] && m_iWidth[index] > 0 &&
           m_iHeight[index] > 0;
}

bool CVariantBrowserModel::isLandscape() const
{
    for (qint32 i = 0; i < m_iCount; ++i)
        if (m_pPicture[i])
            return m_iWidth[i] >= m_iHeight[i];
    return true;
}

CVariantBrowserModel::SGrid CVariantBrowserModel::layoutGrid()
{
    const SGrid grid = gridFor(visibleVariantCount(), isLandscape());
    m_iColumns = grid.columns;
    m_iRows = grid.rows;
    m_fPanXLimit = 0.5f / static_cast<float>(std::max(1, m_iColumns));
    m_fPanYLimit = 0.5f / static_cast<float>(std::max(1, m_iRows));
    return grid;
}

void CVariantBrowserModel::stepStates()
{
    for (qint32 i = 0; i < m_iCount; ++i)
    {
        float& s = m_fState[i];
        if (s <= StateAbsent)
            continue;
        // One step takes 99.999 to about 92.5. Further steps close in on 25 but do not pass below
        // it, so a marked variant stays visible.
        if (s >= StateMarkedFloor && s < StateKept)
            s = s - (s - StateMarkedFloor) * 0.1f;
        // One step takes 24.999 to about 22.5. After 38 steps the state is about 0.46, below
        // StateAbsent, and the variant gives up its cell.
        if (s < StateMarkedFloor)
            s = s - s * 0.1f;
    }
}

bool CVariantBrowserModel::canCompress() const
{
    for (qint32 i = 0; i < m_iCount; ++i)
        if (m_fState[i] >= StateMarkedFloor && m_fState[i] < StateKept)
            return true;
    return false;
}

qint32 CVariantBrowserModel::selectedIndex() const
{
    return m_iSelected >= 0 && m_iSelected < m_iCount ? m_iSelected : -1;
}

void CVariantBrowserModel::follow()
{
    // At an interval of 16 the zoom closes 0.08 of its gap per frame and the pan 0.128, so a zoom
    // of 1.0 with target 2.0 becomes 1.08.
    m_fZoom = m_fZoom + (m_fZoomTarget - m_fZoom) * m_fInterval * 0.005f;
    m_fPanX = m_fPanX + (m_fPanXTarget - m_fPanX) * m_fInterval * 0.008f;
    m_fPanY = m_fPanY + (m_fPanYTarget - m_fPanY) * m_fInterval * 0.008f;
}

float CVariantBrowserModel::stepGrow(qint32 index)
{
    if (index < 0 || index >= MaxVariants || m_iCount <= 0)
        return 0.0f;
    // With 32 variants the first has share 1 and the last 1/32, whose fifth root is 0.5, so the
    // last grows half as fast.
    const float share = static_cast<float>(m_iCount - index) / static_cast<float>(m_iCount);
    m_fGrow[index] = std::clamp(m_fGrow[index] + std::pow(share, 0.2f) * m_fInterval * 0.002f, 0.05f, 1.0f);
    return m_fGrow[index];
}

void CVariantBrowserModel::resetForShow()
{
    m_iResult = ResultNone;
    m_iHovered = -1;
    m_fMaxZoom = 2.2f;
    m_fZoomTarget = m_fZoom = 1.0f;
    m_fPanXTarget = m_fPanX = 0.5f;
    m_fPanYTarget = m_fPanY = 0.5f;
}

float CVariantBrowserModel::clampPanX(float v) const
{
    // The limit is half a cell, so the view's centre stays between the centres of the outer
    // columns: 5 columns allow 0.1 to 0.9, and a single column pins the pan to 0.5.
    return std::clamp(v, m_fPanXLimit, 1.0f - m_fPanXLimit);
}

float CVariantBrowserModel::clampPanY(float v) const
{
    return std::clamp(v, m_fPanYLimit, 1.0f - m_fPanYLimit);
}

float CVariantBrowserModel::clampZoom(float v) const
{
    // std::clamp needs ordered bounds, and the maximum can fall below 1 when pictures are smaller
    // than their cells.
    return std::clamp(v, 1.0f, std::max(1.0f, m_fMaxZoom));
}

float CVariantBrowserModel::zoomStep() const
{
    // Two steps span the zoom range for up to 150 variants, four beyond that: with a maximum of
    // 2.2 a step is 0.6 or 0.3.
    return (m_fMaxZoom - 1.0f) * (m_iCount <= 150 ? 0.5f : 0.25f);
}

void CVariantBrowserModel::wheelZoom(qint32 delta)
{
    m_fZoomTarget = clampZoom(m_fZoomTarget + static_cast<float>(delta) * m_fInterval * 0.0001f);
}

void CVariantBrowserModel::zoomIn() { m_fZoomTarget = clampZoom(m_fZoomTarget + zoomStep()); }
void CVariantBrowserModel::zoomOut() { m_fZoomTarget = clampZoom(m_fZoomTarget - zoomStep()); }

void CVariantBrowserModel::moveLeft()
{
    // A larger pan shifts the pictures right, so the view moves left, here by one column.
    m_fPanXTarget = clampPanX(m_fPanXTarget + 1.0f / static_cast<float>(std::max(1, m_iColumns)));
}

void CVariantBrowserModel::moveRight()
{
    m_fPanXTarget = clampPanX(m_fPanXTarget - 1.0f / static_cast<float>(std::max(1, m_iColumns)));
}

void CVariantBrowserModel::moveUp()
{
    m_fPanYTarget = clampPanY(m_fPanYTarget + 1.0f / static_cast<float>(std::max(1, m_iRows)));
}

void CVariantBrowserModel::moveDown()
{
    m_fPanYTarget = clampPanY(m_fPanYTarget - 1.0f / static_cast<float>(std::max(1, m_iRows)));
}

void CVariantBrowserModel::toStart()
{
    m_fZoomTarget = 1.0f;
    toCenter();
}

void CVariantBrowserModel::toCenter()
{
    m_fPanXTarget = 0.5f;
    m_fPanYTarget = 0.5f;
}

void CVariantBrowserModel::cursorDrag(qint32 dx, qint32 dy, qint32 viewWidth, qint32 viewHeight)
{
    if (viewWidth <= 0 || viewHeight <= 0)
        return;
    // Dividing by the shown zoom ties the pan to what is on screen: 100 pixels in a 1000-pixel
    // view at zoom 2 change it by 0.05.
    m_fPanXTarget = clampPanX(m_fPanXTarget - static_cast<float>(dx) / static_cast<float>(viewWidth) / m_fZoom);
    m_fPanYTarget = clampPanY(m_fPanYTarget - static_cast<float>(dy) / static_cast<float>(viewHeight) / m_fZoom);
}

void CVariantBrowserModel::referenceClicked()
{
    if (m_iHovered >= 0)
        m_iSelected = m_iHovered;
}

bool CVariantBrowserModel::choose()
{
    m_iResult = m_iHovered;
    return m_iResult >= 0;
}

void CVariantBrowserModel::deleteSelected()
{
    const qint32 sel = selectedIndex();
    if (sel < 0)
        return;
    qint32 kept = 0;
    for (qint32 i = 0; i < m_iCount; ++i)
        if (m_fState[i] >= StateKept)
            ++kept;
    float& s = m_fState[sel];
    if (kept <= 1 && s >= StateKept)
        return; // the last kept variant cannot be marked
    // Toggles the mark. 99.999 lies just below StateKept, so stepStates starts the fade towards
    // 25; a state other than StateKept goes back to kept.
    s = s == StateKept ? 99.999f : StateKept;
}

void CVariantBrowserModel::compress()
{
    if (!canCompress())
        return;
    const qint32 sel = selectedIndex();
    bool selectedRemoved = false;
    for (qint32 i = 0; i < m_iCount; ++i)
    {
        if (m_fState[i] >= StateMarkedFloor && m_fState[i] < StateKept)
        {
            // Just under the marked floor, so the next stepStates takes its fade-out branch.
            m_fState[i] = 24.999f;
            if (i == sel)
                selectedRemoved = true;
        }
    }
    if (!selectedRemoved)
        return;
    // The reference should not stay on a removed variant, so it moves to the first kept one.
    for (qint32 i = 0; i < m_iCount; ++i)
    {
        if (m_fState[i] >= StateKept)
        {
            m_iSelected = i;
            return;
        }
    }
}

void CVariantBrowserModel::resetVariants()
{
    // Removed variants come back too, since their pictures were not dropped from the slots.
    for (qint32 i = 0; i < m_iCount; ++i)
        m_fState[i] = StateKept;
    toStart();
}
