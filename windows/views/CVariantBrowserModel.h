#pragma once

#include <QtGlobal>

// State of the variant browser that the window animates and the filling
// windows read: variant slots, their fade states, the grid, zoom and pan,
// hover, reference selection and the chosen result. Free of widgets so the
// rules can be driven directly.
class CVariantBrowserModel
{
public:
    static constexpr qint32 MaxVariants = 512;

    // Fade states of one variant.
    static constexpr float StateKept = 100.0f;
    static constexpr float StateMarkedFloor = 25.0f;
    static constexpr float StateAbsent = 0.5f;

    // Result index values besides a chosen variant.
    static constexpr qint32 ResultNone = -1;
    static constexpr qint32 ResultReset = -2;

    struct SGrid
    {
        qint32 columns = 1;
        qint32 rows = 1;
    };

    // Columns and rows for n visible variants of the given orientation.
    static SGrid gridFor(qint32 visible, bool landscape);

    // Stores a caller-owned 8-bit RGB picture; a null picture or an index
    // outside 0..511 is ignored.
    void setVariant(const uchar* picture, qint32 index, qint32 width, qint32 height);
    // Count capped at 512; slots below it become kept, later ones absent.
    void setVariantCount(qint32 count);

    qint32 variantCount() const { return m_iCount; }
    qint32 visibleVariantCount() const;
    float state(qint32 index) const;
    float growFactor(qint32 index) const;
    bool hasUsablePicture(qint32 index) const;

    // Orientation decided by the first pictured variant below the count.
    bool isLandscape() const;
    // Grid for the visible variants; also updates the pan limits.
    SGrid layoutGrid();

    // One frame's fade step of every visible variant (not scaled by time).
    void stepStates();
    bool canCompress() const;

    // The reference variant; a selection left over from an earlier use at
    // or above the count counts as none.
    qint32 selectedIndex() const;
    void setSelectedIndex(qint32 index) { m_iSelected = index; }
    qint32 hoveredIndex() const { return m_iHovered; }
    void setHoveredIndex(qint32 index) { m_iHovered = index; }
    qint32 resultIndex() const { return m_iResult; }
    void setResultIndex(qint32 index) { m_iResult = index; }

    // Opening: view and result start again.
    void resetForShow();

    float zoomTarget() const { return m_fZoomTarget; }
    float panXTarget() const { return m_fPanXTarget; }
    float panYTarget() const { return m_fPanYTarget; }
    float zoom() const { return m_fZoom; }
    float panX() const { return m_fPanX; }
    float panY() const { return m_fPanY; }
    // One frame of zoom and pan following their targets, scaled by the
    // frame interval.
    void follow();
    // One frame of a pictured cell growing in: earlier variants grow faster.
    float stepGrow(qint32 index);
    const uchar* picture(qint32 index) const { return index >= 0 && index < MaxVariants ? m_pPicture[index] : nullptr; }
    qint32 pictureWidth(qint32 index) const { return index >= 0 && index < MaxVariants ? m_iWidth[index] : 0; }
    qint32 pictureHeight(qint32 index) const { return index >= 0 && index < MaxVariants ? m_iHeight[index] : 0; }
    void setMaximumZoom(float value) { m_fMaxZoom = value; }
    float interval() const { return m_fInterval; }
    void setInterval(float ms) { m_fInterval = ms; }

    void wheelZoom(qint32 delta);
    void zoomIn();
    void zoomOut();
    void moveLeft();
    void moveRight();
    void moveUp();
    void moveDown();
    void toStart();
    void toCenter();
    void cursorDrag(qint32 dx, qint32 dy, qint32 viewWidth, qint32 viewHeight);
    // A click on a hovered variant makes it the reference.
    void referenceClicked();
    // Choice by double click or key: true when the window should close.
    bool choose();
    void deleteSelected();
    void compress();
    void resetVariants();

private:
    float clampPanX(float v) const;
    float clampPanY(float v) const;
    float clampZoom(float v) const;
    float zoomStep() const;

    const uchar* m_pPicture[MaxVariants] = {};
    float m_fState[MaxVariants] = {};
    qint32 m_iWidth[MaxVariants] = {};
    qint32 m_iHeight[MaxVariants] = {};
    float m_fGrow[MaxVariants] = {};
    qint32 m_iCount = 0;
    qint32 m_iColumns = 1;
    qint32 m_iRows = 1;
    qint32 m_iHovered = -1;
    qint32 m_iResult = ResultNone;
    qint32 m_iSelected = 0;
    float m_fZoomTarget = 1.0f;
    float m_fPanXTarget = 0.5f;
    float m_fPanYTarget = 0.5f;
    float m_fZoom = 1.0f;
    float m_fPanX = 0.5f;
    float m_fPanY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fPanXLimit = 0.1f;
    float m_fPanYLimit = 0.1f;
    float m_fInterval = 1.0f;
};
