#include "windows/geometry/CGeometryLabel.h"

#include "windows/geometry/CGePaControls.h"
#include "windows/geometry/CGeometryPainter.h"
#include "helper/HelperFunctions.h"
#include "engine/display/MP_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <new>

CGeometryLabel::CGeometryLabel(CGeometryPainter *painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    for (int i = 0; i < kSlots; ++i) {
        auto *g = new CGeometry(this, i);
        m_apGeometry[std::size_t(i)] = g;
        connect(g, &CGeometry::SigUpdateGeometry, painter, &CGeometryPainter::OnUpdateGeometry);
        connect(g, &CGeometry::SigSelectionChanged, painter, &CGeometryPainter::OnSelectionChanged);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    Reset();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry *&g : m_apGeometry) {
        delete g;
        g = nullptr;
    }
    m_bufView.Destroy();
}

void CGeometryLabel::Reset()
{
    m_fPhase = 0.0f;
    m_iImageWidth = m_iImageHeight = 0;
    m_rectFrame = Helper::SBoundedRect();
    m_rectImage = Helper::SBoundedRect();
    for (CGeometry *g : m_apGeometry)
        g->ClearSlot();
    m_afRow.fill(0.0f);
}

void CGeometryLabel::SetImageSize(int width, int height)
{
    m_iImageWidth = width;
    m_iImageHeight = height;
}

void CGeometryLabel::SetImageRect(int left, int top, int right, int bottom)
{
    m_rectImage = Helper::SBoundedRect();
    m_rectImage.SetHorizontalRange({left, right});
    m_rectImage.SetVerticalRange({top, bottom});
    m_rectImage.Set(left, top, right, bottom);
    m_rectFrame = Helper::SBoundedRect();
    m_rectFrame.SetHorizontalRange({left - kMargin, right + kMargin});
    m_rectFrame.SetVerticalRange({top - kMargin, bottom + kMargin});
    m_rectFrame.Maximize();
    for (CGeometry *g : m_apGeometry)
        g->UpdateHandles();
}

bool CGeometryLabel::HasViewPixmap() const { return m_bHasPixmap; }

void CGeometryLabel::UpdateView()
{
    int w = 0, h = 0;
    const unsigned short *image = CGeometryPainter::DisplayedImage(&w, &h);
    if (m_iImageWidth < 1 || m_iImageHeight < 1 || !image || w != m_iImageWidth || h != m_iImageHeight)
        return;
    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    if (W <= 2 * kMargin || H <= 2 * kMargin)
        return;
    m_rectFrame = Helper::SBoundedRect();
    m_rectFrame.SetHorizontalRange({0, W - 1});
    m_rectFrame.SetVerticalRange({0, H - 1});
    const int areaW = W - 2 * kMargin, areaH = H - 2 * kMargin;
    float fl = 0, ft = 0, fr = 1, fb = 1;
    MP_calcGeometryViewRect(areaW, areaH, m_iImageWidth, m_iImageHeight, &fl, &ft, &fr, &fb);
    Helper::SBoundedRect area;
    area.SetHorizontalRange({kMargin, W - 1 - kMargin});
    area.SetVerticalRange({kMargin, H - 1 - kMargin});
    area.Maximize();
    Helper::SBoundedRectF fractions;
    fractions.Set(fl, ft, fr, fb);
    m_rectImage = Helper::SBoundedRect::MakeSubRect(area, fractions);
    m_rectImage.LimitToCurrent();
    m_rectFrame.Set(m_rectImage.Left() - kMargin, m_rectImage.Top() - kMargin, m_rectImage.Right() + kMargin,
                    m_rectImage.Bottom() + kMargin);
    m_rectFrame.LimitToCurrent();
    for (CGeometry *g : m_apGeometry)
        g->UpdateHandles();

    const float *row = nullptr;
    int count = 0;
    if (m_pPainter->IsMouseInside() && CGeometryPainter::CurrentDisplayMode() != CGePaBottomControls::eDISPLAY_NONE) {
        m_afRow.fill(0.0f);
        for (CGeometry *g : m_apGeometry)
            g->WriteToRow(m_afRow.data());
        row = m_afRow.data();
        count = 256;
    }
    try {
        m_bufView.tCreate(std::uint32_t(areaW) * std::uint32_t(areaH), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    } catch (const std::bad_alloc &) {
        return;
    }
    unsigned int *buffer = m_bufView.HandleClearPolicy();
    if (!buffer)
        return;
    if (MP_renderGeometryView(areaW, areaH, buffer, m_iImageWidth, m_iImageHeight, image, row, count,
                              m_pPainter->BottomControls()->Strength()) == 1) {
        const QImage picture(reinterpret_cast<const uchar *>(buffer), areaW, areaH, 4 * areaW, QImage::Format_ARGB32);
        setPixmap(QPixmap::fromImage(picture));
        m_bHasPixmap = true;
    }
}

void CGeometryLabel::AdvancePhase(float elapsedMs)
{
    if (!m_bHasPixmap)
        return;
    float p = m_fPhase + elapsedMs;
    p = p - 2000.0f * std::floor(p / 2000.0f);
    m_fPhase = p > 0.0f ? p : 0.0f;
}

bool CGeometryLabel::IsInFrame(const QPoint &p) const
{
    if (m_rectFrame.Left() > m_rectFrame.Right() || m_rectFrame.Top() > m_rectFrame.Bottom())
        return false;
    return p.x() >= m_rectFrame.Left() && p.x() <= m_rectFrame.Right() && p.y() >= m_rectFrame.Top() &&
           p.y() <= m_rectFrame.Bottom();
}

// ---- list operations ---------------------------------------------------------------------

void CGeometryLabel::SetAllIdle()
{
    for (CGeometry *g : m_apGeometry)
        g->SetState(CGeometry::eIDLE);
}

int CGeometryLabel::FirstSelected() const
{
    for (int i = 0; i < kSlots; ++i)
        if (Slot(i)->IsSelected())
            return i;
    return -1;
}

int CGeometryLabel::FirstFree() const
{
    for (int i = 0; i < kSlots; ++i)
        if (!Slot(i)->IsUsed())
            return i;
    return -1;
}

int CGeometryLabel::LastUsed() const
{
    for (int i = kSlots - 1; i >= 0; --i)
        if (Slot(i)->IsUsed())
            return i;
    return -1;
}

int CGeometryLabel::CountUsed() const
{
    int n = 0;
    for (CGeometry *g : m_apGeometry)
        n += g->IsUsed() ? 1 : 0;
    return n;
}

void CGeometryLabel::SelectSet(int n)
{
    if (n < 0 || n >= kSlots || !Slot(n)->IsUsed())
        return;
    SetAllIdle();
    Slot(n)->SetState(CGeometry::eSELECTED);
    Slot(n)->EmitSelectionChanged();
}

void CGeometryLabel::AddSet(bool positive)
{
    const int free = FirstFree();
    if (free < 0)
        return;
    SetAllIdle();
    Slot(free)->InitNew(positive);
    Slot(free)->SetState(CGeometry::eSELECTED);
    Slot(free)->UpdateHandles();
    Slot(free)->EmitSelectionChanged();
}

void CGeometryLabel::DuplicateSelected()
{
    const int sel = FirstSelected(), free = FirstFree();
    if (sel < 0 || free < 0)
        return;
    SetAllIdle();
    Slot(free)->AssignFrom(*Slot(sel));
    Slot(free)->Set().fCenterX.Set(0.5f);
    Slot(free)->Set().fCenterY.Set(0.5f);
    Slot(free)->SetState(CGeometry::eSELECTED);
    Slot(free)->UpdateHandles();
    Slot(free)->EmitSelectionChanged();
}

void CGeometryLabel::DeleteSelected()
{
    const int sel = FirstSelected();
    if (sel < 0)
        return;
    SetAllIdle();
    for (int j = sel; j < kSlots - 1; ++j)
        Slot(j)->AssignFrom(*Slot(j + 1));
    Slot(kSlots - 1)->ClearSlot();
    const int last = LastUsed();
    if (last >= 0) {
        Slot(last)->SetState(CGeometry::eSELECTED);
        Slot(last)->UpdateHandles();
        Slot(last)->EmitSelectionChanged();
    }
}

void CGeometryLabel::InvertSet(int n)
{
    if (n < 0 || n >= kSlots || !Slot(n)->IsUsed())
        return;
    SGeometrySet &s = Slot(n)->Set();
    s.eKind = s.eKind == CGeometry::ePOSITIVE ? CGeometry::eNEGATIVE : CGeometry::ePOSITIVE;
}

void CGeometryLabel::SelectOther(bool next)
{
    const int last = LastUsed();
    if (last < 0)
        return;
    const int sel = FirstSelected();
    int target = next ? sel + 1 : sel - 1;
    if (target < 0 || target > last)
        target = next ? 0 : last;
    SelectSet(target);
}

SGeometrySet CGeometryLabel::GetSelectedSet() const
{
    const int sel = FirstSelected();
    if (sel >= 0)
        return Slot(sel)->Set();
    SGeometrySet cleared;
    cleared.Clear();
    return cleared;
}

// ---- mouse and painting -------------------------------------------------------------------

void CGeometryLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_bHasPixmap) {
        const QPoint p = event->position().toPoint();
        for (CGeometry *g : m_apGeometry)
            g->MousePress(p, event->button(), false);
        emit SigUpdate();
    }
    QLabel::mousePressEvent(event);
}

void CGeometryLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_bHasPixmap) {
        const QPoint p = event->position().toPoint();
        for (CGeometry *g : m_apGeometry)
            g->MouseMove(p, event->buttons());
        emit SigUpdate();
    }
    QLabel::mouseMoveEvent(event);
}

void CGeometryLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bHasPixmap) {
        const QPoint p = event->position().toPoint();
        for (CGeometry *g : m_apGeometry)
            g->MouseRelease(p, event->button(), event->buttons());
        emit SigUpdate();
    }
    QLabel::mouseReleaseEvent(event);
}

void CGeometryLabel::leaveEvent(QEvent *event)
{
    if (m_bHasPixmap) {
        for (CGeometry *g : m_apGeometry)
            g->HandleSet().ClearHover();
        emit SigUpdate();
    }
    QLabel::leaveEvent(event);
}

void CGeometryLabel::paintEvent(QPaintEvent *event)
{
    (void)event;
    if (!m_bHasPixmap)
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap pm = pixmap();
    painter.drawPixmap(kMargin, kMargin, pm);
    if (!m_pPainter->IsMouseInside())
        return;
    for (CGeometry *g : m_apGeometry) {
        if (!g->IsUsed())
            continue;
        painter.save();
        g->PaintBounds(painter);
        g->PaintCrossLines(painter);
        g->PaintCenter(painter, m_fPhase);
        if (g->State() == CGeometry::eSELECTED || g->State() == CGeometry::eRESIZING)
            g->HandleSet().Paint(painter);
        painter.restore();
    }
}
