/*
 * Splits a correction into plain data, two handles that move its centres, and a stencil object
 * that owns the handles and shares its data with them. Clearing a stencil makes it unused with
 * default data, while its handles stay the same objects.
 */
#pragma once
// One scratch-and-dust correction (a stencil: a round patch copied from a
// source position onto a destination), its two movable circle centres and
// the slot that holds it in the stencil painter's set of 200.
#include <QPen>
#include <QPointF>

class CStencil;
class CStencilLabel;
class QPainter;

struct SStencilData {
    // Turned off as soon as the source handle is moved through SetCenter.
    bool bFindBestMatch = true;
    // A fraction of the shorter image side: 0.025 is 75 pixels on a 4000 by 3000 image.
    float fRadius = 0.025f;
    float fOpacity = 1.0f;
    double dDstX = 0.5, dDstY = 0.5;
    double dSrcX = 0.5, dSrcY = 0.5;

    static constexpr float kMinRadius = 0.009f;
    static constexpr float kMaxRadius = 0.05f;
    // Every number finite.
    bool IsFinite() const;
};

class CStencilHandle
{
public:
    enum EType { eDESTINATION = 1, eSOURCE = 2 };

    CStencilHandle(CStencil *stencil, EType type) : m_pStencil(stencil), m_eType(type) {}
    void Reset();
    EType Type() const { return m_eType; }
    QPointF Center() const;
    void SetCenter(const QPointF &p);
    bool IsHovered() const { return m_bHovered; }
    bool IsGrabbed() const { return m_bGrabbed; }
    void SetHovered(bool on) { m_bHovered = on; }
    void SetGrabbed(bool on) { m_bGrabbed = on; }

    void OnMouseMove(const QPoint &view, const QPointF &image, bool leftHeld);
    void OnMousePress(const QPointF &image, bool left);
    QPen GetPen() const;
    void Draw(QPainter &painter) const;

private:
    // Not owned; the stencil creates its handles and deletes them in its destructor.
    CStencil *m_pStencil;
    EType m_eType;
    bool m_bHovered = false;
    bool m_bGrabbed = false;
    // Pointer position minus centre at the moment of the grab, in image fractions.
    double m_dGrabOffsetX = 0.0, m_dGrabOffsetY = 0.0;
};

class CStencil
{
public:
    explicit CStencil(CStencilLabel *view);
    ~CStencil();
    CStencil(const CStencil &) = delete;
    CStencil &operator=(const CStencil &) = delete;

    void Clear();
    bool IsUsed() const { return m_bUsed; }
    void SetUsed(bool used) { m_bUsed = used; }
    SStencilData &Data() { return m_Data; }
    const SStencilData &Data() const { return m_Data; }
    CStencilHandle *Destination() const { return m_pDestination; }
    CStencilHandle *Source() const { return m_pSource; }
    CStencilLabel *View() const { return m_pView; }

    bool IsSelected() const;
    bool IsHovered() const;
    // 1 destination, 2 source, 0 none (the destination first).
    int GetHoveredHandleType() const;
    void Validate();
    void MoveBy(const QPoint &d);
    bool SourceTouches(const CStencil &other) const;
    void OnMousePress(const QPointF &image, bool left);
    QPen GetPen() const;
    void Draw(QPainter &painter) const;

private:
    CStencilLabel *m_pView;
    bool m_bUsed = false;
    SStencilData m_Data;
    // Both handles are owned and point back to this stencil. Copying is disabled because a copied
    // object would share them and delete them twice.
    CStencilHandle *m_pDestination;
    CStencilHandle *m_pSource;
};
