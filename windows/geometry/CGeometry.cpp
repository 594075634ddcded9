/*
 * Keeps one geometry set, converts it between image fractions and view pixels, and lets the mouse
 * select, move and resize it. A set stores centre and half size as fractions of the image
 * rectangle, so it survives a change of the view size; pixel positions are worked out anew from
 * the label's image rectangle. Mouse events drive a small state machine from idle over hovered and
 * selected to moving or resizing, and several tests compare states with < and >, so the order of
 * the enum matters. The eight handles cache their pixel position, so UpdateHandles has to run
 * after the set or the image rectangle changes and before hit tests or painting.
 */
#include "windows/geometry/CGeometry.h"

#include "windows/geometry/CGePaControls.h"
#include "windows/geometry/CGeometryLabel.h"
#include "windows/geometry/CGeometryPainter.h"
#include "helper/HelperFunctions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

// ---- SGeometrySet ---------------------------------------------------------------------------

void SGeometrySet::Clear()
{
    eKind = CGeometry::eNONE;
    for (int j = 1; j < 8; ++j)
        Value(j)->Set(0.0f);
}

// Gives the values a fixed number from 1 to 7, which is also their position in the eight floats
// exchanged with the picker and in WriteToRow; position 0 is the kind. Changing the order would
// change the meaning of rows that are already stored. Any number outside 1 to 6 ends at fCenterY.
Helper::SBoundedValueF *SGeometrySet::Value(int j)
{
    switch (j) {
    case 1: return &fHalfWidth;
    case 2: return &fHalfHeight;
    case 3: return &fSharpness;
    case 4: return &fExponent;
    case 5: return &fIntensity;
    case 6: return &fCenterX;
    default: return &fCenterY;
    }
}

const Helper::SBoundedValueF *SGeometrySet::Value(int j) const { return const_cast<SGeometrySet *>(this)->Value(j); }

// ---- handles --------------------------------------------------------------------------------

void SGeometryHandle::Reset()
{
    // The edge mask is left alone, because it says which handle this is and is assigned just once
    // by the handle set.
    bVisible = bHovered = bPressed = false;
    ptPos = QPoint();
    ptPressOffset = QPoint();
}

void SGeometryHandle::Update(const CGeometry &owner)
{
    // Starts hidden, so a handle without a usable rectangle can neither be painted nor be hit.
    bVisible = false;
    const QRect r = owner.GetRectPx();
    const QRect i = owner.Label()->ImageRect().GetRect();
    if (r.isEmpty() || i.isEmpty())
        return;
    const QPoint c = owner.GetCenterPx();
    int x = c.x(), y = c.y();
    bool okX = false, okY = false;
    if (iEdges & eLEFT) {
        x = r.left();
        // A handle on an edge needs 10 pixels between centre and edge, or 22 when that edge lies
        // on the image border. With the centre at x 100 and the left edge at 85, the 15 pixels are
        // enough inside the image but not at its border.
        okX = c.x() - r.left() >= (r.left() == i.left() ? 22 : 10);
    } else if (iEdges & eRIGHT) {
        x = r.right();
        okX = r.right() - c.x() >= (r.right() == i.right() ? 22 : 10);
    } else {
        // A handle in the middle of a side sits at the centre's coordinate and needs 43 pixels on
        // the longer side, which leaves room beside the corner handles. The two sides differ when
        // the rectangle is cut off at the image border.
        okX = std::max(c.x() - r.left(), r.right() - c.x()) >= 43;
    }
    if (iEdges & eTOP) {
        y = r.top();
        okY = c.y() - r.top() >= (r.top() == i.top() ? 22 : 10);
    } else if (iEdges & eBOTTOM) {
        y = r.bottom();
        okY = r.bottom() - c.y() >= (r.bottom() == i.bottom() ? 22 : 10);
    } else {
        okY = std::max(c.y() - r.top(), r.bottom() - c.y()) >= 43;
    }
    ptPos = QPoint(x, y);
    bVisible = okX && okY;
}

bool SGeometryHandle::IsHit(const QPoint &p, int spacing) const
{
    // The hit radius follows the distance to the nearest neighbour, so that close handles do not
    // compete for the mouse: a spacing of 50 gives 24, a spacing of 12 gives 5 and is raised to
    // 10, and a very large spacing stops at 30.
    const int radius = std::clamp(spacing / 2 - 1, 10, 30);
    const double dx = p.x() - ptPos.x(), dy = p.y() - ptPos.y();
    return int(std::sqrt(dx * dx + dy * dy)) <= radius;
}

void SGeometryHandle::Paint(QPainter &painter) const
{
    if (!bVisible)
        return;
    painter.setBrush(QBrush(bHovered ? QColor(255, 255, 255) : QColor(160, 160, 160)));
    painter.setPen(QPen(QColor(32, 32, 32), 1));
    const int x = ptPos.x(), y = ptPos.y();
    QPoint pts[11];
    unsigned n = 0;
    if ((iEdges & 3) == 3 || (iEdges & 6) == 6 || (iEdges & 12) == 12 || (iEdges & 9) == 9) {
        static const int d[11][2] = {{-1, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {3, 3},
                                     {3, 7},   {1, 9},  {-1, 9}, {-3, 7}, {-3, -1}};
        // The table describes a corner whose arms point right and down, as mask 3 needs it. The
        // other corners mirror it: 6 points left and down, 12 left and up, 9 right and up.
        int sx = 1, sy = 1;
        if ((iEdges & 6) == 6)
            sx = -1;
        else if ((iEdges & 12) == 12)
            sx = -1, sy = -1;
        else if ((iEdges & 9) == 9)
            sy = -1;
        for (const auto &q : d)
            pts[n++] = QPoint(x + sx * q[0], y + sy * q[1]);
    } else if (iEdges == eTOP || iEdges == eBOTTOM) {
        static const int d[8][2] = {{-9, -1}, {-7, -3}, {7, -3}, {9, -1}, {9, 1}, {7, 3}, {-7, 3}, {-9, 1}};
        for (const auto &q : d)
            pts[n++] = QPoint(x + q[0], y + q[1]);
    } else {
        static const int d[8][2] = {{-3, -7}, {-1, -9}, {1, -9}, {3, -7}, {3, 7}, {1, 9}, {-1, 9}, {-3, 7}};
        for (const auto &q : d)
            pts[n++] = QPoint(x + q[0], y + q[1]);
    }
    Helper::DrawPolygon(painter, pts, n);
}

CGeometryHandleSet::CGeometryHandleSet(CGeometry *owner) : m_pOwner(owner)
{
    // The four corners come first, each mask joining two adjacent edges, followed by the four
    // single edges.
    static const int masks[8] = {3, 6, 12, 9, 1, 2, 4, 8};
    for (int i = 0; i < 8; ++i)
        m_Handles[std::size_t(i)].iEdges = masks[i];
}

void CGeometryHandleSet::Reset()
{
    for (SGeometryHandle &h : m_Handles)
        h.Reset();
}

void CGeometryHandleSet::Update()
{
    for (SGeometryHandle &h : m_Handles)
        h.Update(*m_pOwner);
}

bool CGeometryHandleSet::IsAnyPressed() const
{
    return std::any_of(m_Handles.begin(), m_Handles.end(), [](const auto &h) { return h.bVisible && h.bPressed; });
}

bool CGeometryHandleSet::IsAnyHovered() const
{
    return std::any_of(m_Handles.begin(), m_Handles.end(), [](const auto &h) { return h.bVisible && h.bHovered; });
}

void CGeometryHandleSet::MousePress(bool left)
{
    (void)left;
    for (SGeometryHandle &h : m_Handles)
        if (h.bVisible && h.bHovered)
            h.bPressed = true;
}

// Just the left button ends a drag. Hover is cleared as well and is found again by the MouseMove
// that CGeometry::MouseRelease sends afterwards.
void CGeometryHandleSet::MouseRelease(bool left)
{
    if (!left)
        return;
    for (SGeometryHandle &h : m_Handles)
        if (h.bVisible) {
            h.bHovered = h.bPressed = false;
            h.ptPressOffset = QPoint();
        }
}

// Finds how much room the handle with mask m has: the smallest distance to a visible handle on the
// same row or column, and for a handle in the middle of a side also the distance to the centre.
// For a rectangle from (100, 100) to (300, 160) centred at (200, 130), the top left corner is 100
// from the top handle and 60 from the bottom left one; the left handle is hidden because 30 is
// below 43. The result is 60, which IsHit turns into a radius of 29.
int CGeometryHandleSet::GetSpacing(int m) const
{
    const SGeometryHandle *self = nullptr;
    for (const SGeometryHandle &h : m_Handles)
        if (h.iEdges == m)
            self = &h;
    if (!self)
        return INT_MAX;
    const QPoint c = m_pOwner->GetCenterPx();
    int spacing = INT_MAX;
    const int vertBits = SGeometryHandle::eTOP | SGeometryHandle::eBOTTOM;
    const int horzBits = SGeometryHandle::eLEFT | SGeometryHandle::eRIGHT;
    if (!(m & vertBits))
        spacing = std::min(spacing, std::abs(self->ptPos.x() - c.x()));
    if (!(m & horzBits))
        spacing = std::min(spacing, std::abs(self->ptPos.y() - c.y()));
    for (const SGeometryHandle &h : m_Handles) {
        if (&h == self || !h.bVisible)
            continue;
        if ((h.iEdges & vertBits) == (m & vertBits))
            spacing = std::min(spacing, std::max(0, std::abs(h.ptPos.x() - self->ptPos.x())));
        if ((h.iEdges & horzBits) == (m & horzBits))
            spacing = std::min(spacing, std::max(0, std::abs(h.ptPos.y() - self->ptPos.y())));
    }
    return spacing;
}

void CGeometryHandleSet::MouseMove(const QPoint &pos, Qt::MouseButtons buttons)
{
    for (SGeometryHandle &h : m_Handles) {
        if (!h.bVisible || m_pOwner->Label()->ImageRect().GetRect().isEmpty())
            continue;
        // Subtracting the grab offset keeps the edge from jumping to the mouse. With the centre at
        // x 200 and the left handle at 150 pressed at 153, the offset is 3; moving to 133 gives
        // 130 and a half width of 70. The centre stays put, so the opposite edge moves as well.
        const QPoint p = pos - h.ptPressOffset;
        if (h.bPressed) {
            const QPoint c = m_pOwner->GetCenterPx();
            QPoint half = m_pOwner->GetHalfSizePx();
            if (h.iEdges & SGeometryHandle::eLEFT)
                half.setX(std::max(11, c.x() - p.x()));
            else if (h.iEdges & SGeometryHandle::eRIGHT)
                half.setX(std::max(11, p.x() - c.x()));
            if (h.iEdges & SGeometryHandle::eTOP)
                half.setY(std::max(11, c.y() - p.y()));
            else if (h.iEdges & SGeometryHandle::eBOTTOM)
                half.setY(std::max(11, p.y() - c.y()));
            m_pOwner->SetHalfSizePx(half);
        } else if (buttons == Qt::NoButton) {
            h.bHovered = m_pOwner->Label()->IsInFrame(p) && h.IsHit(p, GetSpacing(h.iEdges));
        }
    }
}

void CGeometryHandleSet::ClearHover()
{
    for (SGeometryHandle &h : m_Handles)
        h.bHovered = false;
}

void CGeometryHandleSet::Paint(QPainter &painter) const
{
    for (const SGeometryHandle &h : m_Handles)
        h.Paint(painter);
}

// ---- CGeometry ------------------------------------------------------------------------------

CGeometry::CGeometry(CGeometryLabel *label, int index)
    : m_iIndex(index), m_pLabel(label), m_pHandles(new CGeometryHandleSet(this))
{
    m_sSet.Clear();
}

// The handle set is owned here and points back to this object, so both share one lifetime.
CGeometry::~CGeometry() { delete m_pHandles; }

void CGeometry::ClearSlot()
{
    m_eState = eIDLE;
    m_ptDragOffset = QPoint();
    m_sSet.Clear();
    m_pHandles->Reset();
}

void CGeometry::LoadFromPicker(const IGeometryPicker *picker)
{
    // Clearing comes first, so a null picker leaves an empty slot and not the previous set.
    ClearSlot();
    if (!picker)
        return;
    float v[8] = {};
    picker->getGeometrySet(m_iIndex, v);
    // A row from a project or preset may hold anything: values that are not
    // numbers load as 0, so the set stays inside the image.
    bool bad = false;
    for (float &f : v)
        if (!std::isfinite(f)) {
            f = 0.0f;
            bad = true;
        }
    if (bad)
        std::printf("CGeometry::LoadFromPicker(): set %d holds values that are not numbers; read as 0\n", m_iIndex);
    const int kind = Helper::Round(v[0]);
    // A kind other than 1 or 2 becomes eNONE. A picker that writes nothing leaves the zeros of v
    // and therefore also gives an empty slot.
    m_sSet.eKind = kind == 1 ? ePOSITIVE : kind == 2 ? eNEGATIVE : eNONE;
    for (int j = 1; j < 8; ++j)
        m_sSet.Value(j)->Set(v[j]);
}

void CGeometry::StoreToPicker(IGeometryPicker *picker) const
{
    if (!picker)
        return;
    float v[8];
    v[0] = m_sSet.eKind == ePOSITIVE ? 1.0f : m_sSet.eKind == eNEGATIVE ? 2.0f : 0.0f;
    for (int j = 1; j < 8; ++j)
        v[j] = m_sSet.Value(j)->GetValue();
    picker->setGeometrySet(v, m_iIndex);
}

void CGeometry::WriteToRow(float *row) const
{
    if (!row)
        return;
    // Unless all sets are displayed, just a hovered, selected or dragged set is written. A skipped
    // set leaves its part of the row untouched, so the caller has to prepare the row beforehand.
    if (CGeometryPainter::CurrentDisplayMode() != CGePaBottomControls::eDISPLAY_ALL && !(m_eState >= eHOVERED))
        return;
    // Each set takes eight floats: index 2 fills positions 16 to 23, and the row must be long
    // enough for the highest index.
    float *p = row + 8 * m_iIndex;
    p[0] = m_sSet.eKind == ePOSITIVE ? 1.0f : m_sSet.eKind == eNEGATIVE ? 2.0f : 0.0f;
    for (int j = 1; j < 8; ++j)
        p[j] = m_sSet.Value(j)->GetValue();
}

void CGeometry::InitNew(bool positive)
{
    ClearSlot();
    m_sSet.eKind = positive ? ePOSITIVE : eNEGATIVE;
    // A half size of 0.25 around the centre 0.5 covers the middle half of each side: 200 to 600 in
    // an image 800 wide.
    m_sSet.fHalfWidth.Set(0.25f);
    m_sSet.fHalfHeight.Set(0.25f);
    m_sSet.fSharpness.Set(0.5f);
    m_sSet.fExponent.Set(0.5f);
    m_sSet.fIntensity.Set(1.0f);
    m_sSet.fCenterX.Set(0.5f);
    m_sSet.fCenterY.Set(0.5f);
}

void CGeometry::AssignFrom(const CGeometry &other)
{
    // Takes over the values alone; state, drag offset and handles start fresh. As the slot is
    // cleared before copying, other must be a different slot.
    ClearSlot();
    m_sSet.CopyFrom(other.m_sSet);
}

QPoint CGeometry::GetCenterPx() const
{
    const Helper::SBoundedRect &r = m_pLabel->ImageRect();
    const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
    if (w <= 0 || h <= 0)
        return QPoint();
    // With the image starting at x 100 and 800 wide, a centre of 0.25 gives 100 + 200 = 300.
    // Without an image the result is the point (0, 0), so callers that need to tell the cases
    // apart check the image rectangle.
    return QPoint(std::clamp(r.Left() + Helper::Round(float(w) * m_sSet.fCenterX.GetValue()), r.Left(), r.Right()),
                  std::clamp(r.Top() + Helper::Round(float(h) * m_sSet.fCenterY.GetValue()), r.Top(), r.Bottom()));
}

QPoint CGeometry::GetHalfSizePx() const
{
    const Helper::SBoundedRect &r = m_pLabel->ImageRect();
    const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
    if (w <= 0 || h <= 0)
        return QPoint();
    return QPoint(std::clamp(Helper::Round(float(w) * m_sSet.fHalfWidth.GetValue()), 0, w),
                  std::clamp(Helper::Round(float(h) * m_sSet.fHalfHeight.GetValue()), 0, h));
}

void CGeometry::SetHalfSizePx(const QPoint &d)
{
    const Helper::SBoundedRect &r = m_pLabel->ImageRect();
    const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
    if (w < 1 || h < 1)
        return;
    // The inverse of GetHalfSizePx: 200 pixels of 800 become 0.25. Negative distances count as 0,
    // and without an image the set keeps its values.
    m_sSet.fHalfWidth.Set(std::max(0.0f, float(d.x()) / float(w)));
    m_sSet.fHalfHeight.Set(std::max(0.0f, float(d.y()) / float(h)));
}

void CGeometry::SetCenterPx(const QPoint &p)
{
    const Helper::SBoundedRect &r = m_pLabel->ImageRect();
    const int w = r.Right() - r.Left(), h = r.Bottom() - r.Top();
    if (w < 1 || h < 1)
        return;
    // The image origin is taken off first, because p is in view coordinates while the set stores a
    // fraction of the image.
    m_sSet.fCenterX.Set(float(p.x() - r.Left()) / float(w));
    m_sSet.fCenterY.Set(float(p.y() - r.Top()) / float(h));
}

QRect CGeometry::GetRectPx() const
{
    const Helper::SBoundedRect &r = m_pLabel->ImageRect();
    if (r.Right() - r.Left() <= 0 || r.Bottom() - r.Top() <= 0)
        return QRect();
    const QPoint c = GetCenterPx(), d = GetHalfSizePx();
    // Each edge is cut at the image border on its own, so the centre need not be in the middle: a
    // centre at 50 with half width 100 and the image starting at 0 gives 0 to 150.
    const int left = std::clamp(c.x() - d.x(), r.Left(), r.Right());
    const int right = std::clamp(c.x() + d.x(), r.Left(), r.Right());
    const int top = std::clamp(c.y() - d.y(), r.Top(), r.Bottom());
    const int bottom = std::clamp(c.y() + d.y(), r.Top(), r.Bottom());
    // Built from two corners, a QRect includes both, so even a set of size zero yields one pixel;
    // the empty rectangle stands for a missing image.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QColor CGeometry::GetKindColor() const
{
    if (m_sSet.eKind == ePOSITIVE)
        return QColor(128, 255, 128);
    if (m_sSet.eKind == eNEGATIVE)
        return QColor(255, 128, 128);
    return QColor(0, 0, 0);
}

void CGeometry::UpdateHandles()
{
    if (IsUsed())
        m_pHandles->Update();
}

bool CGeometry::IsHoverHit(const QPoint &p) const
{
    // A set that is already selected or being dragged is never a hover target, so its state cannot
    // fall back to hovered.
    if (!m_pLabel->IsInFrame(p) || m_eState > eHOVERED)
        return false;
    const QPoint c = GetCenterPx();
    const double dx = p.x() - c.x(), dy = p.y() - c.y();
    return int(std::sqrt(dx * dx + dy * dy)) <= 30;
}

// Handles reach beyond the rectangle, so a hovered handle counts as a hit even when the mouse is
// just outside.
bool CGeometry::IsPressHit(const QPoint &p) const { return GetRectPx().contains(p) || m_pHandles->IsAnyHovered(); }

void CGeometry::MousePress(const QPoint &pos, Qt::MouseButton button, bool force)
{
    if (!IsUsed())
        return;
    const bool left = GUI::IsLeftButton(button);
    if (m_eState == eHOVERED && left) {
        // The state is set after SetAllIdle, so this set ends up selected whatever that call did
        // to it. The forced second call then lets the same click start a drag without another hit
        // test.
        m_pLabel->SetAllIdle();
        m_eState = eSELECTED;
        emit SigSelectionChanged();
        MousePress(pos, button, true);
    } else if (m_eState == eSELECTED && left) {
        if (IsPressHit(pos) || force) {
            m_pHandles->MousePress(left);
            // The offset is taken at the moment of the press and is used by the handle set's
            // MouseMove until release.
            for (SGeometryHandle &h : m_pHandles->Handles())
                if (h.bPressed)
                    h.ptPressOffset = pos - h.ptPos;
            if (m_pHandles->IsAnyPressed()) {
                m_eState = eRESIZING;
            } else {
                m_eState = eMOVING;
                m_ptDragOffset = pos - GetCenterPx();
            }
        } else {
            // A left press beside the selected set just deselects it; SigSelectionChanged is not
            // emitted in this branch.
            m_eState = eIDLE;
        }
    }
}

void CGeometry::MouseMove(const QPoint &pos, Qt::MouseButtons buttons)
{
    if (!IsUsed())
        return;
    if (m_eState == eIDLE || m_eState == eHOVERED) {
        // With a button held the state stays as it is, so dragging one set across others does not
        // light them up.
        if (buttons == Qt::NoButton)
            m_eState = IsHoverHit(pos) ? eHOVERED : eIDLE;
    } else if (m_eState == eSELECTED || m_eState == eRESIZING) {
        m_pHandles->MouseMove(pos, buttons);
    } else if (m_eState == eMOVING) {
        SetCenterPx(pos - m_ptDragOffset);
    }
}

void CGeometry::MouseRelease(const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    if (!IsUsed())
        return;
    const bool left = GUI::IsLeftButton(button);
    m_pHandles->MouseRelease(left);
    bool finished = false;
    if (left && m_eState == eMOVING) {
        // The state must leave eMOVING before the MouseMove below; otherwise that call would shift
        // the centre again, now without the drag offset. In eSELECTED it merely refreshes the
        // hover of the handles.
        m_eState = eSELECTED;
        m_ptDragOffset = QPoint();
        finished = true;
    } else if (left && m_eState == eRESIZING) {
        m_eState = eSELECTED;
        finished = true;
    }
    MouseMove(pos, buttons);
    // Emitted last, when state and handles are settled, and only if a move or resize really ended.
    if (finished)
        emit SigUpdateGeometry();
}

namespace {
void dashedLine(QPainter &painter, const QPoint &a, const QPoint &b, float sideLength)
{
    QPen pen(QColor(255, 255, 255), 1);
    // Dash and gap grow with the side, so long and short sides show a similar number of dashes:
    // 640 gives 10 and 20 pixels. The lower limit of 1 applies to short sides. The pattern counts
    // in pen widths, which equal pixels here because the pen is 1 wide.
    const float dash = std::max(1.0f, sideLength / 64.0f), gap = std::max(1.0f, sideLength / 32.0f);
    pen.setDashPattern({qreal(dash), qreal(gap)});
    painter.setPen(pen);
    painter.drawLine(a, b);
}
} // namespace

void CGeometry::PaintBounds(QPainter &painter) const
{
    if (m_eState < eHOVERED)
        return;
    const QRect r = GetRectPx();
    if (r.isEmpty())
        return;
    painter.setBrush(Qt::NoBrush);
    // White in difference mode inverts what lies below, so the lines of a selected set stay
    // visible on bright and dark images alike. The mode remains set on the painter after the call.
    if (m_eState >= eSELECTED)
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
    const float top = float(r.width()), side = float(r.height());
    dashedLine(painter, r.topLeft(), r.topRight(), top);
    dashedLine(painter, r.bottomRight(), r.bottomLeft(), top);
    dashedLine(painter, r.topLeft(), r.bottomLeft(), side);
    dashedLine(painter, r.bottomRight(), r.topRight(), side);
}

void CGeometry::PaintCrossLines(QPainter &painter) const
{
    if (m_eState < eHOVERED || m_pLabel->ImageRect().GetRect().isEmpty())
        return;
    const QRect r = GetRectPx();
    const QPoint c = GetCenterPx();
    if (m_eState >= eSELECTED)
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
    // The four lines start at the centre and end at the clipped rectangle, so their lengths differ
    // when the set reaches past the image border.
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::DotLine));
    painter.drawLine(c, QPoint(r.left(), c.y()));
    painter.drawLine(c, QPoint(r.right(), c.y()));
    painter.drawLine(c, QPoint(c.x(), r.top()));
    painter.drawLine(c, QPoint(c.x(), r.bottom()));
}

void CGeometry::PaintCenter(QPainter &painter, float phase) const
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    QColor a, b;
    // A hovered or active set shows its full kind colour and ignores phase; idle sets are animated
    // by it.
    if (m_eState >= eHOVERED) {
        a = GetKindColor();
        b = QColor(0, 0, 0);
    } else {
        // The inner colour fades from grey to the kind colour once and then stays, while the rim
        // cycles: phase 500 gives t 0.25 and u 0.75, phase 1000 gives t 0.5 and u 0, phase 3000
        // gives t 1 and again u 0.
        const float t = std::clamp(phase / 2000.0f, 0.0f, 1.0f);
        float u = phase / 2000.0f + 0.5f;
        u -= std::floor(u);
        a = Helper::InterpolateColor(QColor(64, 64, 64), GetKindColor(), t);
        b = Helper::InterpolateColor(QColor(0, 0, 0), QColor(128, 128, 128), u);
    }
    const QPoint c = GetCenterPx();
    painter.setPen(Qt::NoPen);
    auto disc = [&](int r, const QColor &col) {
        painter.setBrush(col);
        painter.drawEllipse(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r));
    };
    // The discs are painted from large to small, since each one covers the middle of the one
    // before and leaves a ring of it.
    disc(6, b);
    disc(5, a);
    disc(3, a.lighter(120));
    // Ends a difference mode left by the line painting, so the sign below is drawn normally.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(0.4);
    painter.setPen(QPen(QColor(0, 0, 0), 1));
    painter.drawLine(c.x() - 3, c.y(), c.x() + 3, c.y());
    // The second stroke turns the minus of a negative set into the plus of a positive one.
    if (m_sSet.eKind == ePOSITIVE)
        painter.drawLine(c.x(), c.y() - 3, c.x(), c.y() + 3);
}
