#pragma once
// The geometric model behind the crop view: where the image lies in the view,
// the largest rectangle of the chosen aspect inside it, the crop the user
// edits and the nine handles that resize or move it. All coordinates are
// view pixels. The crop stays inside the image, never gets narrower or lower
// than the smallest side m = 12 s + 4 (s = the window's handle size) and keeps
// the chosen aspect when one is set. The model reads the crop window's record
// (aspect, centre crop, helper lines) through the pointer it is given.
#include "helper/HelperBounded.h"

#include <QPoint>
#include <QVector>

class QMouseEvent;
class QPainter;
class QRect;
class CCropRegion;
struct SCropData;

struct SCropHandle
{
    enum EEdges { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8, eMOVE = 16 };

    CCropRegion *pRegion = nullptr;
    bool bEnabled = false;
    bool bHovered = false;
    bool bPressed = false;
    int iEdges = 0;
    QPoint ptPos;
    QPoint ptPressOffset; // press position minus ptPos

    bool IsCorner() const { return iEdges == 3 || iEdges == 6 || iEdges == 12 || iEdges == 9; }
    bool IsMove() const { return iEdges == eMOVE; }
    bool IsHit(const QPoint &p) const;
    // Hover follows the pointer while no button is held.
    void MouseMove(const QPoint &pos, Qt::MouseButtons buttons);
    void Paint(QPainter *painter) const;
    void Clear();
};

class CCropRegion
{
public:
    // The record read for the aspect, centre crop and helper lines, and the
    // handle size. Without a record there is no aspect and no helper line.
    explicit CCropRegion(const SCropData *data = nullptr, int handleSize = 3);
    ~CCropRegion();
    CCropRegion(const CCropRegion &) = delete;
    CCropRegion &operator=(const CCropRegion &) = delete;

    // The handle size s.
    int HandleSize() const { return m_iHandleSize; }
    int MinimumSide() const { return 12 * m_iHandleSize + 4; }

    void Reset();
    // Adopted only while no image rectangle is set (once after every Reset).
    void SetImageRect(const Helper::SBoundedRect &image);
    bool IsCropActive() const;
    bool IsInCrop(const QPoint &p) const;
    Helper::SBoundedRectF GetRelativeCrop() const;
    // Ignored without an image rectangle and for fractions that are not finite.
    void SetRelativeCrop(const Helper::SBoundedRectF &f);
    void UpdateHandles();

    void MousePress(QMouseEvent *event);
    void MouseMove(QMouseEvent *event);
    void MouseRelease(QMouseEvent *event);
    // The same from plain values (the view and tests use these).
    void MousePress(const QPoint &pos, Qt::MouseButton button);
    void MouseMove(const QPoint &pos, Qt::MouseButtons buttons);
    void MouseRelease(const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    // Every enabled handle loses hover, press and offset (the pointer left the view).
    void ReleaseHandles();
    bool IsDragging() const;

    void MoveCrop(const QPoint &d);
    void Paint(QPainter *painter);
    void PaintHelperLines(QPainter *painter);

    static bool IsEmpty(const Helper::SBoundedRect &r) { return r.Right() - r.Left() <= 0 || r.Bottom() - r.Top() <= 0; }

    bool m_bCropPossible = false;
    Helper::SBoundedRect m_ImageRect;
    Helper::SBoundedRect m_AspectRect;
    Helper::SBoundedRect m_CropRect;
    SCropHandle *m_apHandles[9] = {};
    float m_fMinAspect = 1.0f;
    float m_fMaxAspect = 1.0f;
    int m_iSpiralOrientation = -1;
    QVector<int> m_vecSpiralX;
    QVector<int> m_vecSpiralY;
    // Steps the golden spiral took in the last painting (for the tests).
    int m_iLastSpiralSteps = 0;

private:
    struct SRange
    {
        int low = 0;
        int high = 0;
        int Clamp(int v) const { return Helper::ClampToBounds(v, low, high); }
    };
    struct SEdgeRanges
    {
        SRange x1, x2, y1, y2;
    };
    struct SRect
    {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };

    float aspect() const;
    bool centerCrop() const;
    Helper::SBoundedRect GetAspectRect(const Helper::SBoundedRect &r) const;
    SEdgeRanges GetEdgeRanges() const;
    SRect MoveEdge(const SRect &r, int edge, const QPoint &p, const SEdgeRanges &ranges) const;
    SRect ApplyAspect(const SRect &r, int edge) const;

    void PaintCenterMarking(QPainter *painter);
    void PaintCenterCircle(QPainter *painter, const QPoint &c);
    void PaintCenterDiagonals(QPainter *painter, const QPoint &c);
    void PaintSectionLines(QPainter *painter);
    void PaintGoldenSpiral(QPainter *painter);
    void PaintSpiralStep(QPainter *painter, int type, const QRect &rect, int depth);
    void PaintSpiralRect(QPainter *painter, const QRect &rect);
    void PaintSpiralArc(QPainter *painter, const QRect &cell, int quadrant);

    const SCropData *m_pData = nullptr;
    int m_iHandleSize = 3;
};
