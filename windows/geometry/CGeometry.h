#pragma once
// One geometry set of an operator (a soft shape that adds or removes the
// operator's effect), the slot object that holds it with its editing state,
// and the picker interface through which the painter reads and commits the
// operator's 256-float geometry row.
#include "helper/HelperBounded.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QColor>

#include <array>

class QMouseEvent;
class QPainter;
class CGeometryLabel;
class CGeometry;

// The picker that holds an operator's geometry row: 32 sets of 8 floats.
class IGeometryPicker
{
public:
    virtual ~IGeometryPicker() = default;
    virtual void getGeometrySet(int n, float out[8]) const = 0;
    virtual void setGeometrySet(const float in[8], int n) = 0;
    // Puts the definition's values back (all zero for a geometry row).
    virtual void applyStoredValues(bool redraw) = 0;
    // Reports the row as changed; the operator is recomputed.
    virtual void emitValueUpdated() = 0;
};

struct SGeometrySet {
    int eKind = 0; // CGeometry::EKind
    Helper::SBoundedValueF fHalfWidth;
    Helper::SBoundedValueF fHalfHeight;
    Helper::SBoundedValueF fSharpness;
    Helper::SBoundedValueF fExponent;
    Helper::SBoundedValueF fIntensity;
    Helper::SBoundedValueF fCenterX;
    Helper::SBoundedValueF fCenterY;

    void Clear();
    void CopyFrom(const SGeometrySet &other) { *this = other; }
    // The seven values in row order (half width .. centre y).
    Helper::SBoundedValueF *Value(int j);
    const Helper::SBoundedValueF *Value(int j) const;
};

struct SGeometryHandle {
    enum EEdge { eLEFT = 1, eTOP = 2, eRIGHT = 4, eBOTTOM = 8 };
    int iEdges = 0;
    bool bVisible = false;
    bool bHovered = false;
    bool bPressed = false;
    QPoint ptPos;
    QPoint ptPressOffset;

    void Reset();
    void Update(const CGeometry &owner);
    bool IsHit(const QPoint &p, int spacing) const;
    void Paint(QPainter &painter) const;
};

class CGeometryHandleSet
{
public:
    explicit CGeometryHandleSet(CGeometry *owner);
    void Reset();
    void Update();
    bool IsAnyPressed() const;
    bool IsAnyHovered() const;
    void MousePress(bool left);
    void MouseRelease(bool left);
    void MouseMove(const QPoint &pos, Qt::MouseButtons buttons);
    // Distance from the handle with that mask to its nearest neighbour in
    // its row or column (or to the centre), for the hit radius.
    int GetSpacing(int edges) const;
    void ClearHover();
    void Paint(QPainter &painter) const;
    std::array<SGeometryHandle, 8> &Handles() { return m_Handles; }
    const std::array<SGeometryHandle, 8> &Handles() const { return m_Handles; }

private:
    CGeometry *m_pOwner;
    std::array<SGeometryHandle, 8> m_Handles;
};

class CGeometry : public QObject
{
    Q_OBJECT
public:
    enum EKind { eNONE = 0, ePOSITIVE = 1, eNEGATIVE = 2 };
    enum EState { eIDLE = 0, eHOVERED = 1, eSELECTED = 2, eMOVING = 3, eRESIZING = 4 };

    CGeometry(CGeometryLabel *label, int index);
    ~CGeometry() override;

    int Index() const { return m_iIndex; }
    bool IsUsed() const { return m_sSet.eKind != eNONE; }
    bool IsSelected() const { return m_eState >= eSELECTED; }
    EState State() const { return m_eState; }
    void SetState(EState state) { m_eState = state; }
    const SGeometrySet &Set() const { return m_sSet; }
    SGeometrySet &Set() { return m_sSet; }
    CGeometryHandleSet &HandleSet() { return *m_pHandles; }
    const CGeometryHandleSet &HandleSet() const { return *m_pHandles; }
    CGeometryLabel *Label() const { return m_pLabel; }

    // Empty slot, idle, handles reset.
    void ClearSlot();
    void LoadFromPicker(const IGeometryPicker *picker);
    void StoreToPicker(IGeometryPicker *picker) const;
    void WriteToRow(float *row) const;
    void InitNew(bool positive);
    void AssignFrom(const CGeometry &other);
    void EmitSelectionChanged() { emit SigSelectionChanged(); }

    // View pixels of the owning view's image rectangle.
    QPoint GetCenterPx() const;
    QPoint GetHalfSizePx() const;
    void SetHalfSizePx(const QPoint &d);
    void SetCenterPx(const QPoint &p);
    QRect GetRectPx() const;
    QColor GetKindColor() const;

    void UpdateHandles();
    void MousePress(const QPoint &pos, Qt::MouseButton button, bool force);
    void MouseMove(const QPoint &pos, Qt::MouseButtons buttons);
    void MouseRelease(const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    bool IsHoverHit(const QPoint &p) const;
    bool IsPressHit(const QPoint &p) const;
    void PaintBounds(QPainter &painter) const;
    void PaintCrossLines(QPainter &painter) const;
    void PaintCenter(QPainter &painter, float phase) const;

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    int m_iIndex;
    CGeometryLabel *m_pLabel;
    EState m_eState = eIDLE;
    QPoint m_ptDragOffset;
    CGeometryHandleSet *m_pHandles;
    SGeometrySet m_sSet;
};
