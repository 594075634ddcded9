/*
 * Handles the mouse, limits and drawing for a round patch whose source and destination are stored
 * as fractions of the image. A mouse move marks a handle as hovered, a press then grabs a hovered
 * handle, and further moves drag its centre. The handles hold no positions themselves but read and
 * write the SStencilData of their stencil. Dragging and MoveBy can push a centre out of range, and
 * Validate brings it back.
 */
#include "windows/stencil/CStencil.h"

#include "windows/stencil/CStencilLabel.h"
#include "windows/stencil/CStencilPainter.h"
#include "helper/HelperFunctions.h"

#include <QLine>
#include <QPainter>

#include <algorithm>
#include <cmath>

bool SStencilData::IsFinite() const
{
    return std::isfinite(fRadius) && std::isfinite(fOpacity) && std::isfinite(dDstX) && std::isfinite(dDstY) &&
           std::isfinite(dSrcX) && std::isfinite(dSrcY);
}

// ---- handle ---------------------------------------------------------------------------------

void CStencilHandle::Reset()
{
    m_bHovered = m_bGrabbed = false;
    m_dGrabOffsetX = m_dGrabOffsetY = 0.0;
}

QPointF CStencilHandle::Center() const
{
    const SStencilData &d = m_pStencil->Data();
    return m_eType == eDESTINATION ? QPointF(d.dDstX, d.dDstY) : QPointF(d.dSrcX, d.dSrcY);
}

void CStencilHandle::SetCenter(const QPointF &p)
{
    SStencilData &d = m_pStencil->Data();
    if (m_eType == eDESTINATION) {
        d.dDstX = p.x();
        d.dDstY = p.y();
    } else {
        d.dSrcX = p.x();
        d.dSrcY = p.y();
        d.bFindBestMatch = false; // a source placed by hand stays
    }
}

// The hover flag is retested under the first condition below and otherwise keeps its last value. A
// selected stencil is still tested, so hovering is tracked even when a drag leaves the image.
void CStencilHandle::OnMouseMove(const QPoint &view, const QPointF &image, bool leftHeld)
{
    const CStencilLabel *label = m_pStencil->View();
    const bool inside = image.x() >= 0 && image.x() < 1 && image.y() >= 0 && image.y() < 1;
    if ((m_eType == eDESTINATION && inside) || label->Painter()->IsShowSources() || m_pStencil->IsSelected()) {
        const QPointF c = label->MapFromImage(Center());
        const float dist = Helper::Distance(QPointF(view), c);
        // Both sides are view pixels, and a pointer exactly on the rim counts as inside.
        m_bHovered = label->ToPixels(m_pStencil->Data().fRadius) >= dist;
    }
    if (m_bGrabbed && leftHeld)
        SetCenter(QPointF(image.x() - m_dGrabOffsetX, image.y() - m_dGrabOffsetY));
}

void CStencilHandle::OnMousePress(const QPointF &image, bool left)
{
    if (m_bHovered) {
        if (left) {
            m_bGrabbed = true;
            const QPointF c = Center();
            m_dGrabOffsetX = image.x() - c.x();
            m_dGrabOffsetY = image.y() - c.y();
        }
    } else {
        m_bGrabbed = false;
        m_dGrabOffsetX = m_dGrabOffsetY = 0.0;
    }
}

QPen CStencilHandle::GetPen() const { return m_pStencil->GetPen(); }

void CStencilHandle::Draw(QPainter &painter) const
{
    painter.save();
    painter.setPen(GetPen());
    const CStencilLabel *label = m_pStencil->View();
    const QPointF cf = label->MapFromImage(Center());
    const QPoint c(Helper::Round(float(cf.x())), Helper::Round(float(cf.y())));
    const int r = int(label->ToPixels(m_pStencil->Data().fRadius));
    if (!label->IsEditable()) {
        Helper::DrawShadowedCross(painter, QPointF(c), 6.0f, 2);
    } else if (m_eType == eDESTINATION) {
        Helper::DrawShadowedCircle(painter, c, r, 2);
    } else {
        // Eight arcs start 45 apart and span 22 each, a dashed ring that tells the source from the
        // solid destination.
        static const int starts[8] = {-11, 34, 79, 124, 169, 214, 259, 304};
        for (int s : starts)
            Helper::DrawShadowedArc(painter, c, r, s, 22, 2);
        if (!m_pStencil->Data().bFindBestMatch) {
            // Diagonal ticks mark a source with bFindBestMatch off. With r = 20 they run from 20
            // to 10 pixels off the centre on both axes, crossing the ring at about 14.
            static const int corners[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
            for (const auto &k : corners) {
                const QPoint a(c.x() + r * k[0], c.y() + r * k[1]);
                const QPoint b(c.x() + r * k[0] / 2, c.y() + r * k[1] / 2);
                Helper::DrawShadowedLine(painter, QLine(a, b), 2);
            }
        }
    }
    painter.restore();
}

// ---- stencil --------------------------------------------------------------------------------

CStencil::CStencil(CStencilLabel *view)
    : m_pView(view)
    , m_pDestination(new CStencilHandle(this, CStencilHandle::eDESTINATION))
    , m_pSource(new CStencilHandle(this, CStencilHandle::eSOURCE))
{
}

CStencil::~CStencil()
{
    delete m_pDestination;
    delete m_pSource;
}

void CStencil::Clear()
{
    m_bUsed = false;
    m_Data = SStencilData();
    m_pDestination->Reset();
    m_pSource->Reset();
}

bool CStencil::IsSelected() const { return m_pDestination->IsGrabbed() || m_pSource->IsGrabbed(); }
bool CStencil::IsHovered() const { return m_pDestination->IsHovered() || m_pSource->IsHovered(); }

int CStencil::GetHoveredHandleType() const
{
    if (m_pDestination->IsHovered())
        return CStencilHandle::eDESTINATION;
    if (m_pSource->IsHovered())
        return CStencilHandle::eSOURCE;
    return 0;
}

// The radius is clamped first because the source margins depend on it. std::clamp passes a NaN
// through, so this does not replace IsFinite.
void CStencil::Validate()
{
    const Helper::SBufferView &image = m_pView->Painter()->Image();
    const float W = float(std::max(1, image.m_Size.width()));
    const float H = float(std::max(1, image.m_Size.height()));
    const float r = std::clamp(m_Data.fRadius, SStencilData::kMinRadius, SStencilData::kMaxRadius);
    m_Data.fRadius = r;
    m_Data.dDstX = std::clamp(float(m_Data.dDstX), 0.0f, (W - 1.0f) / W);
    m_Data.dDstY = std::clamp(float(m_Data.dDstY), 0.0f, (H - 1.0f) / H);
    // The radius is a fraction of the shorter image side, so the margin along the longer side is a
    // smaller fraction. For 4000 by 3000 and r = 0.04, rx is 0.03 and ry 0.04, 120 pixels either
    // way, which keeps the whole source circle inside the image.
    float rx = r, ry = r;
    if (W < H)
        ry = r * W / H;
    else
        rx = r * H / W;
    m_Data.dSrcX = std::clamp(float(m_Data.dSrcX), rx, 1.0f - rx);
    m_Data.dSrcY = std::clamp(float(m_Data.dSrcY), ry, 1.0f - ry);
}

void CStencil::MoveBy(const QPoint &d)
{
    const QSize size = m_pView->Painter()->Image().m_Size;
    if (size.width() == 0 || size.height() == 0)
        return;
    // Image pixels become fractions: 40 pixels on a width of 4000 add 0.01. The source stays where
    // it is.
    m_Data.dDstX += double(d.x()) / size.width();
    m_Data.dDstY += double(d.y()) / size.height();
}

bool CStencil::SourceTouches(const CStencil &other) const
{
    if (!m_bUsed || !other.m_bUsed)
        return false;
    const QPointF a = m_pView->MapFromImage(QPointF(m_Data.dSrcX, m_Data.dSrcY));
    const QPointF b = m_pView->MapFromImage(QPointF(other.m_Data.dDstX, other.m_Data.dDstY));
    const QRectF t = m_pView->TargetRect();
    const double shorter = std::min(t.width(), t.height());
    // With a shorter side of 600 and two radii of 0.025, centres up to 30 pixels apart touch.
    // Swapping the two stencils compares a different pair of circles.
    return Helper::Distance(a, b) <= float((m_Data.fRadius + other.m_Data.fRadius) * shorter);
}

void CStencil::OnMousePress(const QPointF &image, bool left)
{
    if (!m_bUsed)
        return;
    // The view is asked again before the source's turn, so once it reports the destination's grab
    // as a selection, an overlapping source is not grabbed too.
    for (CStencilHandle *h : {m_pDestination, m_pSource})
        if (m_pView->GetSelectedStencil() < 0)
            h->OnMousePress(image, left);
}

QPen CStencil::GetPen() const
{
    QColor colour(0xA0, 0xA0, 0xA0);
    if (m_pView->IsEditable()) {
        if (IsSelected())
            colour = QColor(0xFF, 0xFF, 0xFF);
        else if (IsHovered())
            colour = QColor(0xE0, 0xE0, 0x64);
    }
    return QPen(colour, 1, Qt::SolidLine);
}

void CStencil::Draw(QPainter &painter) const
{
    if (!m_bUsed)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF s = m_pView->MapFromImage(QPointF(m_Data.dSrcX, m_Data.dSrcY));
    const QPointF d = m_pView->MapFromImage(QPointF(m_Data.dDstX, m_Data.dDstY));
    QPointF a = s, b = d;
    if (m_pView->IsEditable()) {
        const double r = m_pView->ToPixels(m_Data.fRadius);
        const double len = std::hypot(d.x() - s.x(), d.y() - s.y());
        // Trims the line to the rims: centres 100 apart with r = 20 leave the stretch from 20 to
        // 80. Touching or overlapping circles shrink it to a point, which also avoids dividing by
        // a zero len.
        if (len > 2 * r) {
            const QPointF u((d.x() - s.x()) / len, (d.y() - s.y()) / len);
            a = s + u * r;
            b = d - u * r;
        } else {
            a = b = (s + d) / 2;
        }
    }
    if (!m_pView->Painter()->IsShowSources() && !IsHovered() && !IsSelected()) {
        m_pDestination->Draw(painter);
    } else {
        painter.setPen(GetPen());
        Helper::DrawShadowedLine(painter, QLine(a.toPoint(), b.toPoint()), 2);
        m_pSource->Draw(painter);
        m_pDestination->Draw(painter);
    }
    painter.restore();
}
