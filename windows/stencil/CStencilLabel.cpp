/*
 * Turns mouse input into changes of zoom, pan position or stencils and paints the picture with the
 * stencils over it. Positions are mapped between the widget and the image, where 0 to 1 spans a
 * full side, through the target rectangle that UpdateGeometry computes; while that rectangle is
 * empty nothing is mapped, edited or drawn. SigCreatePixmap marks the picture as stale and
 * SigUpdate makes the painter recompute the geometry and repaint, so a change to the stencils
 * emits the first before the second. Matching and adding treat slot numbers as list positions,
 * which requires used slots to be packed from 0 upwards.
 */
#include "windows/stencil/CStencilLabel.h"

#include "windows/stencil/CStencilPainter.h"
#include "helper/HelperFunctions.h"
#include "engine/composites/MP_stencil.h"

#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

CStencilLabel::CStencilLabel(CStencilPainter *painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    m_Fallback = SStencilData();
    std::memset(&m_List, 0, sizeof(m_List));
    setMouseTracking(true);
    SetBorderWidth(3.0f);
    // The slot objects are allocated once and live until the destructor. Later operations clear
    // them, copy data between them or swap their pointers, but do not create new ones.
    for (CStencil *&s : m_pStencils)
        s = new CStencil(this);
    Init();
}

CStencilLabel::~CStencilLabel()
{
    for (CStencil *&s : m_pStencils) {
        delete s;
        s = nullptr;
    }
}

// Resets the view state only. The stencils survive, so showEvent can call this at each opening; a
// caller that wants an empty set calls ClearStencils as well.
void CStencilLabel::Init()
{
    m_fZoom = 1.0f;
    m_bPanning = false;
    m_bMouseInside = false;
    m_fPntZoomCenterRel = QPointF(0.5, 0.5);
    m_dFitRatioX = m_dFitRatioY = 1.0;
    m_fPntMouseRel = m_fPntPanStartRel = QPointF(0, 0);
    m_RectSource = m_RectTarget = QRectF();
    m_dCenterMinX = m_dCenterMinY = m_dCenterRangeX = m_dCenterRangeY = 0.0;
    m_fPntMouseImageRel = QPointF(0, 0);
    std::memset(&m_List, 0, sizeof(m_List));
}

// ---- the stencil set ------------------------------------------------------------------------

unsigned CStencilLabel::GetStencilCount() const
{
    unsigned n = 0;
    for (const CStencil *s : m_pStencils)
        n += s->IsUsed() ? 1 : 0;
    return n;
}

// An unknown or unused slot yields a default record instead of null. It is rewritten on such a
// call, so the returned pointer must not be kept as a private copy.
const SStencilData *CStencilLabel::GetStencilData(unsigned index)
{
    if (index < kSlots && m_pStencils[index]->IsUsed())
        return &m_pStencils[index]->Data();
    m_Fallback = SStencilData();
    return &m_Fallback;
}

int CStencilLabel::GetSelectedStencil() const
{
    for (unsigned i = 0; i < kSlots; ++i)
        if (m_pStencils[i]->IsUsed() && m_pStencils[i]->IsSelected())
            return int(i);
    return -1;
}

int CStencilLabel::GetHoveredStencil() const
{
    for (unsigned i = 0; i < kSlots; ++i)
        if (m_pStencils[i]->IsUsed() && m_pStencils[i]->IsHovered())
            return int(i);
    return -1;
}

void CStencilLabel::ClearStencils()
{
    for (CStencil *s : m_pStencils)
        s->Clear();
}

void CStencilLabel::UngrabAll()
{
    for (CStencil *s : m_pStencils)
        if (s->IsUsed()) {
            s->Destination()->SetGrabbed(false);
            s->Source()->SetGrabbed(false);
        }
}

// Packs the used slots into parallel arrays for the engine. The result is a member that the next
// call overwrites, and FindBestMatch calls this too, so the pointer should be used at once.
const SStencilList *CStencilLabel::BuildStencilList()
{
    std::memset(&m_List, 0, sizeof(m_List));
    for (const CStencil *s : m_pStencils) {
        if (!s->IsUsed())
            continue;
        const SStencilData &d = s->Data();
        const int n = m_List.iCount++;
        m_List.fTargetX[n] = float(d.dDstX);
        m_List.fTargetY[n] = float(d.dDstY);
        m_List.fSourceX[n] = float(d.dSrcX);
        m_List.fSourceY[n] = float(d.dSrcY);
        m_List.fRadius[n] = d.fRadius;
    }
    return &m_List;
}

// Asks the engine for a source position for stencil i and stores it. Stencils whose bFindBestMatch
// is off keep the source they have, which is why callers can pass a slot here without testing the
// flag.
void CStencilLabel::FindBestMatch(unsigned i)
{
    if (i >= kSlots || !m_pStencils[i]->IsUsed() || !m_pPainter->IsImageValid() ||
        !m_pStencils[i]->Data().bFindBestMatch)
        return;
    BuildStencilList();
    // From here i also serves as the index into the packed list. The two agree only while no
    // unused slot lies before i; with slots 0 to 2 in use, slot 2 is entry 2 of 3.
    if (int(i) >= m_List.iCount)
        return;
    MP_UI_SetStencilQuality(m_pPainter->Quality());
    const Helper::SBufferView &image = m_pPainter->Image();
    float x = 0.0f, y = 0.0f;
    const int result =
        MP_StencilFindBestMatch(1.0f, m_List.iCount, int(i), m_List.fTargetX, m_List.fTargetY, m_List.fRadius,
                                image.m_Size.width(), image.m_Size.height(), image.m_pData, &x, &y);
    SStencilData &d = m_pStencils[i]->Data();
    if (result != 0) {
        // Without a match the old source position stays and the flag goes off, so later calls skip
        // this stencil until something turns matching on again.
        d.bFindBestMatch = false;
    } else {
        d.dSrcX = x;
        d.dSrcY = y;
    }
    m_pStencils[i]->SetUsed(true);
    // The painter's slot is connected directly and just sets a flag. Emitting this for many
    // stencils in a row therefore costs one rebuild, at the next paint.
    emit SigCreatePixmap();
}

// Renews the stencils whose source is touched by stencil i, typically after i was moved, resized
// or matched. It goes one level deep: a stencil rematched here does not trigger its own
// neighbours.
void CStencilLabel::RematchOverlapping(unsigned i)
{
    if (i >= kSlots || !m_pStencils[i]->IsUsed())
        return;
    for (unsigned j = 0; j < kSlots; ++j)
        if (j != i && m_pStencils[j]->SourceTouches(*m_pStencils[i]))
            FindBestMatch(j);
}

// Orders the used slots from the largest radius to the smallest by swapping pointers; unused slots
// stay where they are. Radii 0.01, 0.03, 0.02 become 0.03, 0.01, 0.02 after the first round and
// 0.03, 0.02, 0.01 after the second. UpdateHover searches from the end and DrawStencils paints
// from the start, so small stencils win the mouse and lie above large ones. Slot numbers held by a
// caller may be out of date afterwards.
void CStencilLabel::SortByRadius()
{
    for (unsigned i = 0; i + 1 < kSlots; ++i) {
        if (!m_pStencils[i]->IsUsed())
            continue;
        for (unsigned j = i + 1; j < kSlots; ++j)
            if (m_pStencils[j]->IsUsed() && m_pStencils[j]->Data().fRadius > m_pStencils[i]->Data().fRadius)
                std::swap(m_pStencils[i], m_pStencils[j]);
    }
}

// Places a stencil with its target at p, taking the other values from the painter's template, and
// returns the slot it ends up in. When all slots are taken it returns kSlots, which the caller has
// to test for.
unsigned CStencilLabel::AddStencil(const QPointF &p)
{
    // With packed slots the number of stencils is also the index of the first free slot.
    const unsigned n = GetStencilCount();
    if (n >= kSlots)
        return n;
    CStencil *s = m_pStencils[n];
    const SStencilData &t = m_pPainter->NewStencil();
    s->Clear();
    s->Data().bFindBestMatch = t.bFindBestMatch;
    s->Data().fRadius = t.fRadius;
    s->Data().fOpacity = t.fOpacity;
    s->Data().dDstX = p.x();
    s->Data().dDstY = p.y();
    s->Data().dSrcX = t.dSrcX;
    s->Data().dSrcY = t.dSrcY;
    s->SetUsed(true);
    FindBestMatch(n);
    RematchOverlapping(n);
    SortByRadius();
    // Sorting may have moved the new stencil, so it is looked up by its pointer, which the swap
    // leaves unchanged.
    for (unsigned i = 0; i < kSlots; ++i)
        if (m_pStencils[i] == s)
            return i;
    return n;
}

// Closes the gap left by the selected stencil and then selects a neighbour, so repeated deleting
// works without a click in between.
void CStencilLabel::DeleteSelected()
{
    const int a = GetSelectedStencil();
    if (a < 0)
        return;
    // Moves the data of each following slot down by one. The last slot has no successor and simply
    // stays cleared, which keeps the set packed.
    for (unsigned b = unsigned(a); b < kSlots; ++b) {
        m_pStencils[b]->Clear();
        if (b + 1 < kSlots) {
            m_pStencils[b]->Data() = m_pStencils[b + 1]->Data();
            m_pStencils[b]->SetUsed(m_pStencils[b + 1]->IsUsed());
        }
    }
    // Looks for the next selection downwards, wrapping from 0 to the last slot. With slots 0 to 2
    // in use, deleting slot 2 selects slot 1; deleting slot 0 starts at 199 and ends at slot 1,
    // the last one left. If none is left, the loop ends after kSlots steps with nothing grabbed.
    int k = a == 0 ? int(kSlots) - 1 : a - 1;
    for (unsigned step = 0; step < kSlots; ++step) {
        if (m_pStencils[unsigned(k)]->IsUsed()) {
            for (CStencil *s : m_pStencils) {
                s->Destination()->SetGrabbed(false);
                s->Source()->SetGrabbed(false);
            }
            m_pStencils[unsigned(k)]->Destination()->SetGrabbed(true);
            break;
        }
        k = k == 0 ? int(kSlots) - 1 : k - 1;
    }
    emit SigCreatePixmap();
}

// Selects the next used slot in the given direction, wrapping at both ends. A current value of -1
// works too: forward starts at slot 0, backward goes to -2 and wraps to 199. The step limit lets
// the search come back to the current stencil if it is the only one, and stops it on an empty set.
void CStencilLabel::SelectOther(int current, bool forward)
{
    int i = current;
    for (unsigned step = 0; step < kSlots; ++step) {
        i += forward ? 1 : -1;
        for (CStencil *s : m_pStencils) {
            s->Destination()->SetGrabbed(false);
            s->Source()->SetGrabbed(false);
        }
        if (i < 0 || i >= int(kSlots))
            i = forward ? 0 : int(kSlots) - 1;
        if (m_pStencils[unsigned(i)]->IsUsed()) {
            m_pStencils[unsigned(i)]->Destination()->SetGrabbed(true);
            return;
        }
    }
}

// Shifts the selected stencil by d and renews its match first, then those of the stencils whose
// source it touches.
void CStencilLabel::MoveSelected(const QPoint &d)
{
    const int sel = GetSelectedStencil();
    if (sel < 0)
        return;
    m_pStencils[unsigned(sel)]->MoveBy(d);
    // The slot is tested again because matching should run only if it is still in use after the
    // move.
    if (m_pStencils[unsigned(sel)]->IsUsed()) {
        FindBestMatch(unsigned(sel));
        RematchOverlapping(unsigned(sel));
    }
}

// ---- geometry and zoom --------------------------------------------------------------------

QSizeF CStencilLabel::fittedSize() const
{
    const QRectF inner = GetInnerRect();
    const QSize size = m_pPainter->Image().m_Size;
    return Helper::FitToAspectRatioF(inner.size(), QSizeF(size), 0);
}

// Computes where the zoomed image lies in the widget and limits the zoom centre. It has to run
// after a change of zoom, centre, widget size or image, before positions are mapped.
void CStencilLabel::UpdateGeometry()
{
    // Both rectangles start empty, so each early return leaves the state that the other methods
    // recognise as having no geometry.
    m_RectSource = m_RectTarget = QRectF();
    const QRectF I = GetInnerRect();
    if (!(I.width() > 0 && I.height() > 0) || !m_pPainter->IsImageValid() || !(m_fZoom > 0))
        return;
    const QSize size = m_pPainter->Image().m_Size;
    m_RectSource = QRectF(0, 0, size.width(), size.height());
    const QSizeF F = fittedSize();
    if (!(F.width() > 0 && F.height() > 0))
        return;
    // Inner size over fitted size, 1 on the side the image fills. Panning needs it to convert a
    // movement in the widget into one in the image.
    m_dFitRatioX = I.width() / F.width();
    m_dFitRatioY = I.height() / F.height();
    const double tw = F.width() * m_fZoom, th = F.height() * m_fZoom;
    // Finds the range of centres that leave no blank strip at the edges. For an inner width of 800
    // and an image width of 1600, lo is 400/1600 = 0.25 and hi is 0.75. An image no larger than
    // the view gets the single value 0.5 and so stays centred.
    auto axis = [](double inner, double t, double *minimum, double *range) {
        if (t <= inner) {
            *minimum = 0.5;
            *range = 0.0;
        } else {
            const double lo = std::clamp(inner / 2 / t, 0.0, 1.0);
            const double hi = std::clamp(1.0 - inner / 2 / t, 0.0, 1.0);
            *minimum = lo;
            *range = hi - lo;
        }
    };
    axis(I.width(), tw, &m_dCenterMinX, &m_dCenterRangeX);
    axis(I.height(), th, &m_dCenterMinY, &m_dCenterRangeY);
    const float cx = std::clamp(float(m_fPntZoomCenterRel.x()), float(m_dCenterMinX),
                                float(m_dCenterMinX + m_dCenterRangeX));
    const float cy = std::clamp(float(m_fPntZoomCenterRel.y()), float(m_dCenterMinY),
                                float(m_dCenterMinY + m_dCenterRangeY));
    // The limited centre is written back, so a pan beyond the edge is not stored up and has no
    // effect on the next movement.
    m_fPntZoomCenterRel = QPointF(cx, cy);
    // Puts the centre point in the middle of the view. With the widths above, a centre of 0.25
    // gives 400 - 400 = 0, so the left edges of image and view coincide; 0.75 gives -800, which
    // aligns the right edges.
    const double x = I.x() + std::clamp(I.width() / 2 - tw * cx, I.width() / 2 - tw, I.width() / 2);
    const double y = I.y() + std::clamp(I.height() / 2 - th * cy, I.height() / 2 - th, I.height() / 2);
    m_RectTarget = QRectF(x, y, tw, th);
}

// Converts a widget position to image coordinates. Points beside the image give values outside 0
// to 1, and without geometry the result is (-1, -1), so the range tests in the callers reject both
// alike.
QPointF CStencilLabel::MapToImage(const QPoint &p) const
{
    const QRectF I = GetInnerRect();
    const QRectF &T = m_RectTarget;
    if (I.isEmpty() || T.isEmpty())
        return QPointF(-1, -1);
    const QPointF r = GetRelativePos(p);
    // The 6 matches twice the border width of 3 set in the constructor; the two values have to be
    // changed together.
    return QPointF((r.x() * (I.width() + 6) - T.x()) / T.width(), (r.y() * (I.height() + 6) - T.y()) / T.height());
}

QPointF CStencilLabel::MapFromImage(const QPointF &p) const
{
    const QRectF &T = m_RectTarget;
    if (T.isEmpty())
        return QPointF(0, 0);
    return QPointF(float(T.x() + p.x() * T.width()), float(T.y() + p.y() * T.height()));
}

// Radii are relative to the shorter side of the image, so a circle stays round whatever the aspect
// ratio. A radius of 0.025 on a target of 1600 by 1000 gives 25 pixels.
float CStencilLabel::ToPixels(float r) const
{
    if (m_RectTarget.isEmpty())
        return 0.0f;
    return r * float(std::min(m_RectTarget.width(), m_RectTarget.height()));
}

bool CStencilLabel::IsEditable() const
{
    if (m_RectTarget.isEmpty())
        return false;
    // True once the shorter side of the displayed image reaches about 667 pixels, since 6 / 0.009
    // is 666.67. GetEditZoom uses the same limit, so the two numbers belong together.
    return float(std::min(m_RectTarget.width(), m_RectTarget.height()) * 0.009) >= 6.0f;
}

float CStencilLabel::GetMaxZoom() const
{
    const QRectF I = GetInnerRect();
    if (!m_pPainter->IsImageValid() || I.isEmpty())
        return 1.0f;
    const QSize size = m_pPainter->Image().m_Size;
    // At this zoom one image pixel covers ten widget pixels. An image of 4000 by 3000 in a view of
    // 800 by 600 gives 50. Small images could give less than 1, so 1 is the lower bound, which
    // also keeps the clamp in SetZoom valid.
    return std::max(1.0f, float(std::max(10.0 * size.width() / I.width(), 10.0 * size.height() / I.height())));
}

// Changes the factor only; the target rectangle follows when UpdateGeometry runs.
void CStencilLabel::SetZoom(float z) { m_fZoom = std::clamp(z, 1.0f, GetMaxZoom()); }

float CStencilLabel::GetEditZoom() const
{
    const QSizeF F = fittedSize();
    const double e = std::min(F.width(), F.height());
    if (e > 0 && 666.6667 / e > 1.0)
        return float(666.6667 / e);
    return 1.0f;
}

// Starts with the image large enough for editing, plus a margin of 10 percent. A fitted shorter
// side of 400 needs 1.67 and gets 1.83, unless the maximum zoom is lower.
void CStencilLabel::InitZoom()
{
    const float e = GetEditZoom();
    SetZoom(e > 1.0f ? 1.1f * e : 1.0f);
}

// The slider is logarithmic, so equal distances multiply the zoom by equal factors. With a maximum
// of 50, the middle position gives the square root of 50, about 7.1, and not 25.
void CStencilLabel::SetZoomRel(float s)
{
    const float L = Helper::LogBase(1.1f, GetMaxZoom());
    m_fZoom = std::clamp(std::pow(1.1f, std::clamp(s * L, 0.0f, L)), 1.0f, GetMaxZoom());
}

float CStencilLabel::GetZoomRel() const
{
    const float L = Helper::LogBase(1.1f, GetMaxZoom());
    // With a maximum zoom of 1 the logarithm is 0, and dividing by it has to be avoided.
    if (L <= 0.0f)
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / L, 0.0f, 1.0f);
}

void CStencilLabel::ZoomBy(float f)
{
    if (GetInnerRect().isEmpty() || m_RectSource.isEmpty())
        return;
    SetZoom(m_fZoom * f);
    UpdateGeometry();
}

// Returns the part of the image in view, in image coordinates. An image from -400 with width 1600
// in a view of 800 gives x 0.25 and width 0.5. If it starts inside the view it is taken as
// centred, so the margin is subtracted twice: 600 wide at 100 gives (800 - 200) / 600 = 1.
QRectF CStencilLabel::GetVisibleRectRel() const
{
    const QRectF I = GetInnerRect();
    const QRectF &T = m_RectTarget;
    if (I.isEmpty() || T.isEmpty())
        return QRectF(0, 0, 0, 0);
    double x, w, y, h;
    if (T.x() < I.x()) {
        x = (I.x() - T.x()) / T.width();
        w = I.width() / T.width();
    } else {
        x = 0;
        w = (I.width() - 2 * (T.x() - I.x())) / T.width();
    }
    if (T.y() < I.y()) {
        y = (I.y() - T.y()) / T.height();
        h = I.height() / T.height();
    } else {
        y = 0;
        h = (I.height() - 2 * (T.y() - I.y())) / T.height();
    }
    return QRectF(x, y, w, h);
}

// ---- interaction ------------------------------------------------------------------------

void CStencilLabel::UpdateHover(const QPoint &view, const QPointF &image, bool leftHeld)
{
    for (CStencil *s : m_pStencils)
        if (s->IsUsed()) {
            s->Destination()->SetHovered(false);
            s->Source()->SetHovered(false);
        }
    // The selected stencil is offered the mouse first. If it reports hovering, the loop below
    // stops at once, so a drag across other stencils does not pass to them.
    const int sel = GetSelectedStencil();
    if (sel >= 0) {
        m_pStencils[unsigned(sel)]->Destination()->OnMouseMove(view, image, leftHeld);
        m_pStencils[unsigned(sel)]->Source()->OnMouseMove(view, image, leftHeld);
    }
    // Runs from the last slot to the first, so with sorted slots the smallest stencil under the
    // mouse is found before a larger one around it.
    for (int i = int(kSlots) - 1; i >= 0; --i) {
        if (GetHoveredStencil() >= 0)
            break;
        CStencil *s = m_pStencils[unsigned(i)];
        if (s->IsUsed()) {
            s->Destination()->OnMouseMove(view, image, leftHeld);
            s->Source()->OnMouseMove(view, image, leftHeld);
        }
    }
}

void CStencilLabel::OnSetZoomCenter(QPointF posRel)
{
    // Stored unchecked; the refresh that follows SigUpdate limits it in UpdateGeometry.
    m_fPntZoomCenterRel = posRel;
    emit SigUpdate();
}

// Zooms by one step, with the sign of delta choosing the direction. The factors are reciprocal, so
// a step in and a step out cancel. The zoom centre stays as it is; pos serves only to renew the
// stored mouse position, which must come after ZoomBy has updated the target rectangle.
void CStencilLabel::OnWheel(int delta, QPoint pos)
{
    ZoomBy(delta < 0 ? 0.9090909f : 1.1f);
    m_fPntMouseRel = GetRelativePos(pos);
    m_fPntMouseImageRel = MapToImage(pos);
    // Zooming out below the editing limit also ends the placing of a new stencil.
    if (!IsEditable())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }
void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_fPntMouseRel = GetRelativePos(pos);
    m_fPntMouseImageRel = MapToImage(pos);
    const bool left = GUI::IsLeftButton(event->button());
    const int hovered = GetHoveredStencil();
    for (CStencil *s : m_pStencils)
        if (s->IsUsed()) {
            s->Destination()->SetGrabbed(false);
            s->Source()->SetGrabbed(false);
        }
    const QPointF ip = m_fPntMouseImageRel;
    // The upper bound is excluded, and a press beside the image just drops the grabs.
    if (ip.x() >= 0 && ip.x() < 1 && ip.y() >= 0 && ip.y() < 1) {
        if (m_pPainter->IsNewStencilMode()) {
            // Any button ends the placing mode, but only the left one places a stencil. The signal
            // is handled directly, so the mode is already off when AddStencil runs.
            emit SigSetNewStencil(false);
            if (IsEditable() && left) {
                const unsigned idx = AddStencil(ip);
                if (idx < kSlots) {
                    // The new stencil has not seen a mouse move yet. Its handles get the position
                    // here, before the press is passed on.
                    UpdateHover(pos, ip, left);
                    m_pStencils[idx]->OnMousePress(ip, left);
                }
            }
        } else if (hovered < 0) {
            if (left) {
                m_fPntPanStartRel = m_fPntMouseRel;
                m_bPanning = true;
            }
        } else if (IsEditable()) {
            m_pStencils[unsigned(hovered)]->OnMousePress(ip, left);
        }
    }
    emit SigUpdate();
    QLabel::mousePressEvent(event);
}

void CStencilLabel::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_fPntMouseRel = GetRelativePos(pos);
    m_fPntMouseImageRel = MapToImage(pos);
    if (m_bPanning) {
        if (m_fZoom > 0) {
            // Converts the movement into image units and subtracts it, so the image follows the
            // mouse. With a fit ratio of 1 and zoom 2, a drag of 0.1 of the width shifts the
            // centre by -0.05. The start point then moves along, which makes each event count only
            // its own distance.
            m_fPntZoomCenterRel.rx() -= (m_fPntMouseRel.x() - m_fPntPanStartRel.x()) * m_dFitRatioX / m_fZoom;
            m_fPntZoomCenterRel.ry() -= (m_fPntMouseRel.y() - m_fPntPanStartRel.y()) * m_dFitRatioY / m_fZoom;
            m_fPntPanStartRel = m_fPntMouseRel;
        }
    } else if (IsEditable()) {
        UpdateHover(pos, m_fPntMouseImageRel, GUI::IsLeftButtonHeld(event->buttons()));
    }
    emit SigUpdate();
    QLabel::mouseMoveEvent(event);
}

void CStencilLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Matching is left until the button is released because it is too much work to tie to each
    // mouse move. A pan changes no stencil and leaves the picture valid.
    if (!m_bPanning) {
        const int sel = GetSelectedStencil();
        if (sel >= 0) {
            FindBestMatch(unsigned(sel));
            RematchOverlapping(unsigned(sel));
        }
        emit SigCreatePixmap();
    }
    m_bPanning = false;
    m_fPntPanStartRel = QPointF(0, 0);
    emit SigUpdate();
    QLabel::mouseReleaseEvent(event);
}

// On a stencil, a double click toggles matching if the source handle is hit and otherwise leaves
// the zoom alone. Anywhere else it returns to the fitted view.
void CStencilLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int hovered = GetHoveredStencil();
    if (IsEditable() && hovered >= 0) {
        if (m_pStencils[unsigned(hovered)]->GetHoveredHandleType() == CStencilHandle::eSOURCE)
            emit SigToggleBestMatch();
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    SetZoom(1.0f);
    emit SigUpdate();
    QLabel::mouseDoubleClickEvent(event);
}

void CStencilLabel::wheelEvent(QWheelEvent *event)
{
    OnWheel(event->angleDelta().y(), event->position().toPoint());
    QLabel::wheelEvent(event);
}

void CStencilLabel::enterEvent(QEnterEvent *event)
{
    m_bMouseInside = true;
    emit SigUpdate();
    QLabel::enterEvent(event);
}

void CStencilLabel::leaveEvent(QEvent *event)
{
    m_bMouseInside = false;
    emit SigUpdate();
    QLabel::leaveEvent(event);
}

void CStencilLabel::paintEvent(QPaintEvent *event)
{
    (void)event;
    // This may rebuild the picture if it is marked as stale, so a paint after a change takes
    // longer than others.
    QPixmap *pixmap = m_pPainter->GetPixmap(0);
    if (!pixmap || pixmap->isNull())
        return;
    const QRectF I = GetInnerRect();
    if (I.isEmpty() || m_RectTarget.isEmpty() || m_RectSource.isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(GetContentsRect(), GetBackgroundColor());
    DrawBorder(&painter);
    painter.setClipRect(I);
    painter.drawPixmap(m_RectTarget, *pixmap, m_RectSource);
    // Stencils and cursor circle are shown only while the mouse is over the dialog, which leaves
    // an unobstructed view of the result otherwise.
    if (!m_pPainter->IsMouseInside())
        return;
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A zoomed-out image does not fill the view, so the overlays are also clipped to the image
    // itself.
    painter.setClipRect(I.intersected(m_RectTarget));
    DrawStencils(painter);
    DrawCursorCircle(painter);
}

// Draws in three passes so that hovered stencils lie above plain ones and the selected one lies on
// top of all.
void CStencilLabel::DrawStencils(QPainter &painter) const
{
    for (const CStencil *s : m_pStencils)
        if (s->IsUsed() && !s->IsHovered() && !s->IsSelected())
            s->Draw(painter);
    for (const CStencil *s : m_pStencils)
        if (s->IsUsed() && s->IsHovered())
            s->Draw(painter);
    for (const CStencil *s : m_pStencils)
        if (s->IsUsed() && s->IsSelected())
            s->Draw(painter);
}

// Previews the size of the stencil a click would place, using the radius of the painter's
// template.
void CStencilLabel::DrawCursorCircle(QPainter &painter) const
{
    const QPointF ip = m_fPntMouseImageRel;
    if (!m_pPainter->IsNewStencilMode() || !m_bMouseInside || !(ip.x() >= 0 && ip.x() < 1 && ip.y() >= 0 && ip.y() < 1))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine));
    const QPointF c = MapFromImage(ip);
    Helper::DrawShadowedCircle(painter, QPoint(Helper::Round(float(c.x())), Helper::Round(float(c.y()))),
                               int(ToPixels(m_pPainter->NewStencil().fRadius)), 2);
    painter.restore();
}
