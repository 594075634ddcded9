/*
 * Shows the module's image with zoom, mask overlay and colour picking, together with a magnifier,
 * an overview and a histogram. CImage::Update is the centre: by flag it calculates, renders and
 * overlays, then always refreshes cursor, magnifier and the reported mouse colour. Mouse handlers
 * mostly just store the position and emit SigUpdate(0), relying on the module to call back.
 * Positions travel from widget to relative (0 to 1) to pixel coordinates, based on the rectangles
 * that UpdateLayout leaves behind. The images wrap pixel buffers held as members, so buffer and
 * QImage have to be renewed together.
 */
#include "windows/colourmodule/CColorModuleImages.h"

#include "windows/colourmodule/CColorControls.h"
#include "windows/colourmodule/CColorLayer.h"
#include "windows/colourmodule/CColorModule.h"
#include "windows/colourmodule/CColorModuleControls.h"
#include "app/CCursors.h"
#include "helper/HelperExceptions.h"
#include "helper/HelperFunctions.h"
#include "engine/display/MP_charts.h"
#include "engine/shared/MP_resample.h"
#include "engine/display/MP_view.h"
#include "engine/colourmodule/MP_colourmodule.h"
#include "engine/painter/MP_maskrender.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ColorModule {

// ---- CImage ------------------------------------------------------------------------

CImage::CImage(CImageControls *owner, CColorModule *module, QWidget *parent)
    : GUI::CBaseLabel(parent), m_pOwner(owner), m_pModule(module)
{
    // Without tracking, move events arrive only while a button is held, and cursor, magnifier and
    // mouse colour would not follow a hovering mouse.
    setMouseTracking(true);
    m_pMagnifier = new CMagnifierLabel(this);
}

CImage::~CImage()
{
    // The magnifier is a top-level window without a Qt parent, so nothing else deletes it.
    delete m_pMagnifier;
    // The override cursor is application wide and would outlive the view. UpdateCursor adds at
    // most one entry, so one restore takes it back.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

CColorControls *CImage::layers() const { return m_pModule ? m_pModule->LayerList() : nullptr; }
CDisplayControls *CImage::display() const { return m_pModule ? m_pModule->DisplayControls() : nullptr; }

// Returns the zoom at which one image pixel covers s screen pixels. Zoom 1 means fitted to the
// view, so for 4000 x 2000 pixels in a 1000 x 800 view the ratios are 4 and 2.5, and 1:1 is zoom
// 4. An image smaller than the view would give less than 1 and is kept at the fit.
float CImage::GetZoomForScale(float s) const
{
    const QRectF inner = GetInnerRect();
    const float w = float(m_ShownImage.width()), h = float(m_ShownImage.height());
    if (inner.isEmpty() || w <= 0 || h <= 0)
        return 1.0f;
    return std::max(1.0f, std::max(w / float(inner.width()), h / float(inner.height())) * s);
}

// The limit is ten screen pixels per image pixel, zoom 40 in a view where 1:1 is zoom 4. Zero
// means there is no view area or no image.
float CImage::GetMaxZoom() const
{
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty() || m_ShownImage.isNull())
        return 0.0f;
    return GetZoomForScale(10.0f);
}

float CImage::GetDisplayScale(float w, float h) const
{
    const float iw = float(m_ShownImage.width()), ih = float(m_ShownImage.height());
    if (w <= 0 || h <= 0 || iw <= 0 || ih <= 0)
        return 1.0f;
    // The mean of both axes evens out small differences between them; 0.25 means four image pixels
    // per screen pixel.
    return (w / iw + h / ih) * 0.5f;
}

// Derives image rectangle, visible part and scales from zoom, centre and widget size. It has to
// run after a change to any of them.
void CImage::UpdateLayout()
{
    // Everything is reset before the first return, so without an image the rectangle is empty and
    // hit tests and painting do nothing, instead of using old geometry.
    m_fDisplayScale = m_fFitScale = 1.0f;
    m_fPntOffset = QPointF(0, 0);
    m_fPntFitRatios = QPointF(1, 1);
    m_fRectImage = QRectF();
    m_fRectZoomArea = QRectF();
    const QRectF inner = GetInnerRect();
    if (m_fZoom <= 0 || inner.isEmpty() || m_ShownImage.isNull())
        return;
    const QSizeF fitted = Helper::FitToAspectRatioF(inner.size(), QSizeF(m_ShownImage.size()), 0);
    if (fitted.width() <= 0 || fitted.height() <= 0)
        return;
    m_fPntFitRatios = QPointF(inner.width() / fitted.width(), inner.height() / fitted.height());
    const double sw = fitted.width() * m_fZoom, sh = fitted.height() * m_fZoom;
    const double dx = inner.width() - sw, dy = inner.height() - sh;
    // Works out one axis; d is the view extent minus the scaled image extent. A negative d means
    // the image overflows, and the centre must stay half a view away from its edges so that no gap
    // opens. For a view of 1000 and an image of 4000, lo is -3500, hi is 500, and the centre may
    // run from 0.125 to 0.875. An image that fits is pinned to the middle.
    auto axis = [](double d, double extent, double *lo, double *hi, double *cMin, double *cMax) {
        *lo = d - extent / 2;
        *hi = extent / 2;
        if (d < 0) {
            const double q = *hi - *lo;
            *cMin = q > 0 ? std::clamp((d - *lo) / q, 0.0, 1.0) : 0.0;
            *cMax = q > 0 ? std::clamp(-*lo / q, 0.0, 1.0) : 0.0;
        } else {
            *cMin = *cMax = 0.5;
        }
    };
    double loX, hiX, cMinX, cMaxX, loY, hiY, cMinY, cMaxY;
    axis(dx, inner.width(), &loX, &hiX, &cMinX, &cMaxX);
    axis(dy, inner.height(), &loY, &hiY, &cMinY, &cMaxY);
    // The limited centre is stored back, so dragging past an edge does not build up a distance
    // that must first be dragged back.
    m_fPntZoomCentre = Helper::ClampPointF(m_fPntZoomCentre, QPointF(cMinX, cMinY), QPointF(cMaxX, cMaxY));
    // Puts the chosen centre in the middle of the view. With the numbers above, centre 0.5 gives
    // -3500 + 0.5 * 4000 = -1500, and 0.125 gives 0, the left edge flush with the view.
    const double ox = std::clamp(loX + (1 - m_fPntZoomCentre.x()) * (hiX - loX), loX, hiX);
    const double oy = std::clamp(loY + (1 - m_fPntZoomCentre.y()) * (hiY - loY), loY, hiY);
    m_fPntOffset = QPointF(ox, oy);
    m_fRectImage = QRectF(inner.x() + ox, inner.y() + oy, sw, sh);
    // The visible part in relative image coordinates. An offset of -1500 at width 4000 starts it
    // at 0.375 with a width of 1000 / 4000 = 0.25; an image with margins takes them off both sides
    // and comes out as 1.
    double vw = inner.width(), vh = inner.height(), ax = 0, ay = 0;
    if (ox >= 0)
        vw -= 2 * ox;
    else
        ax = -ox / sw;
    if (oy >= 0)
        vh -= 2 * oy;
    else
        ay = -oy / sh;
    m_fRectZoomArea = QRectF(ax, ay, vw / sw, vh / sh);
    m_fDisplayScale = GetDisplayScale(float(sw), float(sh));
    m_fFitScale = GetDisplayScale(float(fitted.width()), float(fitted.height()));
}

void CImage::SetZoom(const QPointF &centre, float zoom)
{
    m_fPntZoomCentre = centre;
    const float m = GetMaxZoom();
    // The maximum zoom is 0 without an image, and std::clamp requires its lower bound not to
    // exceed the upper one, so the bounds swap places.
    m_fZoom = m >= 1.0f ? std::clamp(zoom, 1.0f, m) : std::clamp(zoom, m, 1.0f);
    UpdateLayout();
    // Sent after UpdateLayout, because only then does the rectangle belong to the new zoom.
    emit SigSetZoomArea(m_fRectZoomArea);
    update();
}

// Moves the centre and leaves the zoom as it is. The state refresh is not requested here, as the
// overview sends its own SigUpdate(0) after the centre.
void CImage::OnSetZoomCenter(QPointF c)
{
    if (isVisible())
        SetZoom(c, m_fZoom);
}

void CImage::OnWheel(int d)
{
    if (!isVisible())
        return;
    // The factor 0.9090909 is 1 / 1.1, so a step out undoes a step in as long as neither hits a
    // limit.
    SetZoom(m_fPntZoomCentre, d < 0 ? m_fZoom * 0.9090909f : m_fZoom * 1.1f);
    emit SigUpdate(0);
}

void CImage::OnZoomIn()
{
    if (!isVisible())
        return;
    SetZoom(m_fPntZoomCentre, m_fZoom * 1.1f);
    emit SigUpdate(0);
}

void CImage::OnZoomOut()
{
    if (!isVisible())
        return;
    SetZoom(m_fPntZoomCentre, m_fZoom * 0.9090909f);
    emit SigUpdate(0);
}

void CImage::OnZoom1To1()
{
    if (!isVisible())
        return;
    SetZoom(m_fPntZoomCentre, GetZoomForScale(1.0f));
    emit SigUpdate(0);
}

void CImage::OnDoubleClick(QPointF p)
{
    if (!isVisible() || !IsInsideImage(p))
        return;
    // Toggles between the fit and 1:1 at the clicked point. The fuzzy comparison is needed because
    // a zoom reached in steps rarely comes back to exactly 1.
    if (Helper::FuzzyEqual(m_fZoom, 1.0f))
        SetZoom(MapToRelative(p), GetZoomForScale(1.0f));
    else
        SetZoom(m_fPntZoomCentre, 1.0f);
}

// The slider is logarithmic, so equal distances multiply the zoom by equal factors. With a maximum
// of 40 the position 0.5 stands for a zoom of about 6.3, the square root of 40.
float CImage::GetZoomSliderPos() const
{
    const float den = Helper::LogBase(1.1f, GetMaxZoom());
    // A maximum of 1 or less leaves no range to divide by, and the slider rests at its start.
    if (den <= 0)
        return 0.0f;
    return std::clamp(Helper::LogBase(1.1f, m_fZoom) / den, 0.0f, 1.0f);
}

void CImage::SetZoomSliderPos(float f)
{
    const float e = Helper::LogBase(1.1f, GetMaxZoom());
    SetZoom(m_fPntZoomCentre, std::pow(1.1f, std::clamp(e * f, 0.0f, e)));
    emit SigUpdate(0);
}

// The point is first limited to the contents area, then expressed relative to the image. The
// result can still leave 0 to 1 where the image has margins, and (-1, -1) stands for no layout.
QPointF CImage::MapToRelative(const QPointF &p) const
{
    const QRectF c = GetContentsRect();
    if (m_fRectImage.isEmpty() || c.isEmpty())
        return QPointF(-1, -1);
    const QPointF q(std::clamp(p.x(), c.left(), c.right()), std::clamp(p.y(), c.top(), c.bottom()));
    return QPointF((q.x() - m_fRectImage.x()) / m_fRectImage.width(), (q.y() - m_fRectImage.y()) / m_fRectImage.height());
}

QPoint CImage::MapToPixel(const QPointF &r) const
{
    if (m_ShownImage.isNull())
        return QPoint(0, 0);
    const int w = m_ShownImage.width(), h = m_ShownImage.height();
    // The clamp is needed at the far edge: a relative 1.0 in 100 columns gives 100, while the last
    // column is 99. Values outside the image end up on its border pixels.
    return QPoint(std::clamp(int(w * r.x()), 0, w - 1), std::clamp(int(h * r.y()), 0, h - 1));
}

// Tests the rounded point against both areas, since a zoomed image reaches beyond the contents and
// a fitted one may not fill them.
bool CImage::IsInsideImage(const QPointF &p) const
{
    const QPoint ip = p.toPoint();
    return GetContentsRect().contains(ip) && m_fRectImage.contains(ip);
}

// The output is set to black before anything can fail, so it is defined even when false is
// returned. Without withAlpha the colour is made opaque.
bool CImage::GetPixelColor(const QImage &image, bool withAlpha, const QPointF &r, QColor *color) const
{
    *color = QColor(0, 0, 0);
    if (image.isNull())
        return false;
    const QPoint px = MapToPixel(r);
    if (!image.rect().contains(px))
        return false;
    QColor c = image.pixelColor(px);
    if (!withAlpha)
        c.setAlpha(255);
    *color = c;
    return true;
}

// Chooses what the view shows, either the colour wheel during destination picking or the image,
// and lays it out. On false the previously shown image remains.
bool CImage::RenderImage()
{
    if (m_bDestinationPicking) {
        if (m_WheelImage.isNull())
            return false;
        // Saved only once: a second render during the same picking would otherwise store the
        // wheel's zoom of 1 over the user's zoom. A value of 0 or less marks the slot as empty.
        if (m_fSavedZoom <= 0)
            m_fSavedZoom = m_fZoom;
        m_fZoom = 1.0f;
        m_ShownImage = m_WheelImage;
    } else {
        // The first render after picking brings the user's zoom back and empties the slot for the
        // next time.
        if (m_fSavedZoom > 0) {
            m_fZoom = m_fSavedZoom;
            m_fSavedZoom = -1.0f;
        }
        int w = 0, h = 0;
        const unsigned short *src = nullptr;
        if (m_bShowPostProcessed) {
            src = m_pModule ? m_pModule->PostProcessedImage(&w, &h) : nullptr;
        } else if (m_pModule && m_pModule->IsResultValid()) {
            src = m_pModule->ResultBuffer().HandleClearPolicy();
            w = m_pModule->ResultBuffer().GetSize().width();
            h = m_pModule->ResultBuffer().GetSize().height();
        }
        if (!src || w <= 0 || h <= 0)
            return false;
        m_ImagePixels.Create(QSize(w, h), Helper::CGrowingBufferBase::eCP_NO_CLEAR);
        unsigned int *px = m_ImagePixels.HandleClearPolicy();
        MP_convertRGB48ToARGB32(w, h, src, px);
        // This QImage constructor does not copy; it refers to m_ImagePixels, so it is built again
        // after each Create, which may move the memory.
        m_ShownImage = QImage(reinterpret_cast<uchar *>(px), w, h, w * 4, QImage::Format_ARGB32);
    }
    UpdateLayout();
    return true;
}

bool CImage::CreateColorWheelImage()
{
    const QRectF inner = GetInnerRect();
    const int size = int(std::min(inner.width(), inner.height()));
    std::printf("ColorModule::CImage::CreateColorWheelImage() -> Size: %d\n", size);
    // A view without area cannot hold a wheel. Update catches this exception, and other callers
    // must do so as well.
    if (size <= 0)
        throw Helper::CExceptionInvalidParameter();
    m_WheelPixels.Create(QSize(size, size), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    unsigned int *px = m_WheelPixels.HandleClearPolicy();
    // Pixels that the wheel leaves untouched stay black. Their value of 0 is what makes IsPickable
    // refuse them.
    std::fill(px, px + std::size_t(size) * size, 0u);
    m_WheelImage = QImage(reinterpret_cast<uchar *>(px), size, size, size * 4, QImage::Format_RGB32);
    return Helper::PaintColorWheel(m_WheelImage, 10, 0, {1.0f, 0.0f}, 1.0f, true, true);
}

// Fills m_Mask from the current result image for source picking. The same buffer serves
// BuildModifiedMask, so its content depends on which of the two ran last.
bool CImage::GeneratePickableMask()
{
    std::printf("ColorModule::CImage::GeneratePickableMask()\n");
    if (!m_pModule || !m_pModule->IsResultValid())
        return false;
    const QSize size = m_pModule->ResultBuffer().GetSize();
    m_Mask.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    return MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1.0f, 0.1f, 1.0f, m_pModule->ResultBuffer().HandleClearPolicy(),
                                               m_Mask.HandleClearPolicy(), size.width(), size.height()) == 0;
}

bool CImage::BuildModifiedMask()
{
    CColorControls *list = layers();
    if (!list || !m_pModule)
        return false;
    // The list is a local copy that lives until the return, which keeps the reference s below
    // valid. Its index is the layer index.
    const std::vector<SColorLayerSettings> params = list->GetLayerParams();
    int k = -1;
    for (int i = 0; i < list->LayerCount(); ++i)
        if (list->Layer(i)->IsOpen()) {
            k = i;
            break;
        }
    // No mask is built when no layer is open or the open one is inactive.
    if (k < 0 || !params[std::size_t(k)].m_bActive)
        return false;
    if (!m_pModule->IsMaskSourceValid())
        return false;
    const QSize size = m_pModule->MaskSourceBuffer().GetSize();
    m_Mask.Create(size, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    const SCMCalcData &data = m_pModule->PrepareCalcData(k, true);
    // The calculation with the mask flag set has to come before the selection below, which reads
    // its colours from the mask source buffer.
    if (!m_pModule->CalcImage(data))
        return false;
    const SColorLayerSettings &s = params[std::size_t(k)];
    return MP_CM_CreateGrey16MaskBySelection(s.m_fSrcHueMin, s.m_fSrcHueMax, s.m_fSrcSatMin, s.m_fSrcSatMax, s.m_fSrcVal,
                                             s.m_fSrcSoftness, s.m_bInverted ? 1 : 0,
                                             m_pModule->MaskSourceBuffer().HandleClearPolicy(),
                                             m_Mask.HandleClearPolicy(), size.width(), size.height()) == 0;
}

bool CImage::UpdateOverlay()
{
    // Cleared first, so each early return leaves the overlay hidden instead of showing one that no
    // longer matches the image.
    m_bOverlayValid = false;
    if (!m_pModule || !m_pModule->IsResultValid() || !m_pModule->IsMaskSourceValid() ||
        m_pModule->ResultBuffer().GetSize() != m_pModule->MaskSourceBuffer().GetSize())
        return false;
    CColorControls *list = layers();
    CDisplayControls *d = display();
    if (!list || !d)
        return false;
    QColor colour;
    // Source picking takes precedence over the mask of the open layer. That mask is built only if
    // it is to be shown, since the right side of the && costs a calculation.
    if (list->IsPickingSrc()) {
        if (!GeneratePickableMask())
            return false;
        colour = d->GetPickableMaskColor();
    } else if (list->IsOpenLayerMaskShown() && BuildModifiedMask()) {
        colour = d->GetModifiedMaskColor();
    } else {
        return false;
    }
    const QSize size = m_Mask.GetSize();
    const unsigned short *mask = m_Mask.HandleClearPolicy();
    if (!mask || size.width() <= 0 || size.height() <= 0)
        return false;
    m_OverlayPixels.Create(size, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
    unsigned int *px = m_OverlayPixels.HandleClearPolicy();
    MP_UI_RenderGrey16MaskToARGB(size.width(), size.height(), 0, 0, size.width(), size.height(), size.width(),
                                 size.height(), mask, px, 1, 1.0f, colour.red(), colour.green(), colour.blue());
    // The overlay has its own pixels, so a later change of m_Mask does not alter what is on
    // screen.
    m_OverlayImage = QImage(reinterpret_cast<uchar *>(px), size.width(), size.height(), size.width() * 4,
                            QImage::Format_ARGB32);
    m_bOverlayValid = true;
    return true;
}

void CImage::OnSaveModifiedMask()
{
    // The mask is always built anew, because m_Mask may hold the pickable mask at this moment.
    if (!BuildModifiedMask())
        return;
    const QSize size = m_Mask.GetSize();
    const unsigned short *mask = m_Mask.HandleClearPolicy();
    if (mask && size.width() > 0 && size.height() > 0 && m_pModule && m_pModule->Host())
        m_pModule->Host()->SaveMaskImage(size.width(), size.height(), mask);
}

// For the source a point counts as pickable where the overlay is less than half opaque, so without
// a valid overlay nothing can be picked. For the destination the shown wheel must not be black
// there.
bool CImage::IsPickable(const QPointF &r) const
{
    CColorControls *list = layers();
    if (!list)
        return false;
    QColor c;
    if (list->IsPickingSrc())
        return m_bOverlayValid && GetPixelColor(m_OverlayImage, true, r, &c) && c.alphaF() < 0.5f;
    if (list->IsPickingDst())
        return GetPixelColor(m_ShownImage, false, r, &c) && c.valueF() > 0.0f;
    return false;
}

void CImage::UpdateCursor()
{
    CColorControls *list = layers();
    const bool picking = list && (list->IsPickingSrc() || list->IsPickingDst());
    if (m_bMouseInside && picking) {
        const QCursor wanted = IsPickable(MapToRelative(m_fPntMouse)) ? g_CursorPipette : QCursor(Qt::ForbiddenCursor);
        if (QCursor *current = QApplication::overrideCursor()) {
            // Pixmap cursors all share one shape, so the pixmap key is compared as well. An
            // unchanged cursor is not set again on every mouse move.
            if (current->shape() != wanted.shape() || current->pixmap().cacheKey() != wanted.pixmap().cacheKey())
                QApplication::changeOverrideCursor(wanted);
        } else {
            // Pushed only when no override exists; later changes replace that entry, so the stack
            // does not grow.
            QApplication::setOverrideCursor(wanted);
        }
    } else {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
}

bool CImage::IsMagnifierWanted() const
{
    CColorControls *list = layers();
    // Above a scale of 5 an image pixel already covers more than five screen pixels, and the
    // magnifier is not shown.
    return m_fDisplayScale <= 5.0f && list && list->IsPickingSrc();
}

void CImage::UpdateMagnifier()
{
    if (m_bMouseInside && IsMagnifierWanted()) {
        // The offset keeps the window beside the pointer, so it does not cover the spot being
        // picked.
        m_pMagnifier->move(QCursor::pos() + QPoint(10, 10));
        m_pMagnifier->show();
        m_pMagnifier->Render(m_fPntMouse);
    } else {
        m_pMagnifier->hide();
    }
}

// The order of the steps matters. Wheel and calculation come first because rendering shows their
// results, and cursor and magnifier follow the overlay because IsPickable reads it.
void CImage::Update(uint flags)
{
    if (flags & eUF_WHEEL) {
        try {
            CreateColorWheelImage();
        } catch (const std::exception &) {
            // a view without size has no wheel yet; the next resize builds it
        }
    }
    if ((flags & eUF_CALC) && m_pModule) {
        CColorControls *list = layers();
        int k = -1;
        if (list) {
            // The limit handed to PrepareCalcData is the layer's own index while it picks its
            // source, and the index plus one when it is merely open. Layer 2 thus gives 2 or 3,
            // and -1 means that neither applies.
            for (int i = 0; i < list->LayerCount() && k < 0; ++i)
                if (list->Layer(i)->IsPickingSrc())
                    k = i;
            if (k < 0) {
                for (int i = 0; i < list->LayerCount(); ++i)
                    if (list->Layer(i)->IsOpen()) {
                        k = i + 1;
                        break;
                    }
            }
        }
        m_pModule->CalcImage(m_pModule->PrepareCalcData(k, false));
    }
    bool changed = (flags & eUF_RENDER) && RenderImage();
    // The call stands left of the ||, so the overlay is built even when the render has already set
    // the flag.
    if (flags & eUF_OVERLAY)
        changed = UpdateOverlay() || changed;
    UpdateCursor();
    UpdateMagnifier();
    // repaint() draws at once instead of waiting for the event loop, so the new image is visible
    // before Update returns.
    if (changed || (flags & eUF_REPAINT))
        repaint();
    QColor colour(0, 0, 0);
    bool found = false;
    if (m_bMouseInside && !m_ShownImage.isNull()) {
        const QPoint px = MapToPixel(MapToRelative(m_fPntMouse));
        if (m_ShownImage.rect().contains(px)) {
            colour = m_ShownImage.pixelColor(px);
            colour.setAlpha(255);
            found = true;
        }
    }
    // Sent on every update, also with false, so that a receiver can clear the colour once the
    // mouse has left.
    emit SigMouseColor(found, colour);
}

void CImage::mousePressEvent(QMouseEvent *event)
{
    m_fPntMouse = event->position();
    CColorControls *list = layers();
    if (list && event->button() == Qt::LeftButton && IsInsideImage(m_fPntMouse)) {
        const QPointF rel = MapToRelative(m_fPntMouse);
        if (IsPickable(rel)) {
            QColor c;
            // The colour comes from what is shown: the image for a source pick, the wheel for a
            // destination pick. The overlay's tint does not enter into it.
            GetPixelColor(m_ShownImage, false, rel, &c);
            if (list->IsPickingSrc())
                emit SigSetSrcColor(c, rel);
            else if (list->IsPickingDst())
                emit SigSetDstColor(c, rel);
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CImage::mouseMoveEvent(QMouseEvent *event)
{
    // Set here as well as in enterEvent, so a move is enough to mark the mouse as inside.
    m_bMouseInside = true;
    m_fPntMouse = event->position();
    emit SigUpdate(0);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    OnDoubleClick(event->position());
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CImage::wheelEvent(QWheelEvent *event)
{
    OnWheel(event->angleDelta().y());
    // Accepting the event keeps a parent, such as a scroll area, from scrolling along.
    event->accept();
}

void CImage::enterEvent(QEnterEvent *event)
{
    m_bMouseInside = true;
    GUI::CBaseLabel::enterEvent(event);
}

void CImage::leaveEvent(QEvent *event)
{
    // Cleared before the signal, because the update it triggers must already see the mouse as gone
    // to hide the magnifier and drop the cursor.
    m_bMouseInside = false;
    emit SigUpdate(0);
    GUI::CBaseLabel::leaveEvent(event);
}

void CImage::resizeEvent(QResizeEvent *event)
{
    GUI::CBaseLabel::resizeEvent(event);
    UpdateLayout();
    // A new size changes the visible part even at the same zoom, so it is announced again.
    emit SigSetZoomArea(m_fRectZoomArea);
}

void CImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(GetContentsRect(), QColor(23, 23, 23));
    if (!m_ShownImage.isNull() && !m_fRectImage.isEmpty()) {
        // Smooths only when the image is shrunk; enlarged pixels keep hard edges and can be told
        // apart.
        p.setRenderHint(QPainter::SmoothPixmapTransform, m_fDisplayScale < 1.0f);
        p.drawImage(m_fRectImage, m_ShownImage);
        // The overlay uses the same rectangle and therefore lines up with the image. It is left
        // out over the wheel, to which it does not belong.
        if (m_bOverlayValid && !m_OverlayImage.isNull() && !m_bDestinationPicking)
            p.drawImage(m_fRectImage, m_OverlayImage);
    }
    DrawBorder(&p);
}

// ---- CMagnifierLabel ------------------------------------------------------------------

CMagnifierLabel::CMagnifierLabel(CImage *owner)
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_pOwner(owner), m_Image(7, 7, QImage::Format_RGB32)
{
    m_Image.fill(Qt::black);
    setFixedSize(70, 70);
    // Mouse events pass through the window, so it does not take them from the view beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Samples 7 x 7 screen positions around p, given in the view's coordinates. Neighbouring cells are
// one screen pixel apart, so at a display scale of 0.5 they lie two image pixels apart.
void CMagnifierLabel::Render(const QPointF &p)
{
    m_Image.fill(Qt::black);
    CColorModule *module = m_pOwner->Module();
    const bool white = module && module->DisplayControls() && module->DisplayControls()->PickableMaskColorIndex() == 1;
    const QColor background = white ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QRectF contents = m_pOwner->GetContentsRect();
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col) {
            const QPointF q = p + QPointF(col - 3, row - 3);
            // Cells outside the image keep the black fill, whichever mask colour is chosen; points
            // inside that cannot be picked get the background colour.
            if (!contents.contains(q) || !m_pOwner->ImageRect().contains(q))
                continue;
            const QPointF rel = m_pOwner->MapToRelative(q);
            QColor c = background;
            if (m_pOwner->IsPickable(rel) && !m_pOwner->ShownImage().isNull())
                c = m_pOwner->ShownImage().pixelColor(m_pOwner->MapToPixel(rel));
            m_Image.setPixelColor(col, row, c);
        }
    update();
}

void CMagnifierLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(rect(), m_Image);
    p.setPen(QColor(255, 255, 255));
    // The window is 70 pixels wide, so a cell is 10, and the frame at 30 marks the middle cell,
    // the point a click would pick.
    const int cell = width() / 7;
    p.drawRect(3 * cell, 3 * cell, cell, cell);
}

// ---- CRadarImage ----------------------------------------------------------------------

CRadarImage::CRadarImage(CColorModule *module, QWidget *parent) : GUI::CBaseLabel(parent), m_pModule(module) {}

CRadarImage::~CRadarImage() = default;

void CRadarImage::OnSetZoomArea(QRectF area)
{
    m_fRectZoomArea = area;
    update();
}

// Scales the post-processed image, not the result, so layer changes do not affect the overview.
// Without a source or area the old overview stays.
void CRadarImage::UpdateImage()
{
    int w = 0, h = 0;
    const unsigned short *src = m_pModule ? m_pModule->PostProcessedImage(&w, &h) : nullptr;
    const QRectF contents = GetContentsRect();
    if (!src || w <= 0 || h <= 0 || contents.isEmpty())
        return;
    // A contents area of 300 x 200 and an image of 6000 x 3000 give 300 x 150. A very narrow image
    // can round down to no width at all, which the check below rejects.
    const QSize target = Helper::FitToAspectRatio(contents.size().toSize(), QSize(w, h), 0);
    if (target.width() < 1 || target.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    // Scaling happens in 16 bits with three values per pixel, and only the small result is
    // converted for display.
    std::vector<unsigned short> scaled(std::size_t(target.width()) * target.height() * 3);
    MP_MT_ScaleRGB48(float(target.width()), float(target.height()), float(target.width()), float(w), float(h), 0, 0,
                     float(w), float(h), src, scaled.data());
    m_Pixels.Create(target, Helper::CGrowingBufferBase::eCP_NO_CLEAR);
    unsigned int *px = m_Pixels.HandleClearPolicy();
    MP_convertRGB48ToARGB32(target.width(), target.height(), scaled.data(), px);
    m_RadarImage = QImage(reinterpret_cast<uchar *>(px), target.width(), target.height(), target.width() * 4,
                          QImage::Format_RGB32);
    UpdateImageRect();
}

void CRadarImage::UpdateImageRect()
{
    const QRectF inner = GetInnerRect();
    if (m_RadarImage.isNull() || inner.isEmpty()) {
        m_fRectImage = QRectF();
        return;
    }
    const QSizeF s = Helper::FitToAspectRatioF(inner.size(), QSizeF(m_RadarImage.size()), 0);
    // Centres the image by splitting the spare space evenly; the max keeps a rounding error from
    // giving a negative margin.
    m_fRectImage = QRectF(inner.x() + std::max(inner.width() - s.width(), 0.0) / 2,
                          inner.y() + std::max(inner.height() - s.height(), 0.0) / 2, s.width(), s.height());
}

void CRadarImage::emitCentre(const QPointF &pos)
{
    if (m_fRectImage.isEmpty())
        return;
    // The clamp lets a drag leave the image and still hold the centre at its border. The centre is
    // sent before the refresh, so the controls are updated from the new position.
    emit SigSetZoomCenter(QPointF(std::clamp((pos.x() - m_fRectImage.x()) / m_fRectImage.width(), 0.0, 1.0),
                                  std::clamp((pos.y() - m_fRectImage.y()) / m_fRectImage.height(), 0.0, 1.0)));
    emit SigUpdate(0);
}

void CRadarImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emitCentre(event->position());
    GUI::CBaseLabel::mousePressEvent(event);
}

void CRadarImage::mouseMoveEvent(QMouseEvent *event)
{
    // For move events Qt reports the held buttons only in buttons(); button() is always empty
    // there.
    if (event->buttons() & Qt::LeftButton)
        emitCentre(event->position());
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CRadarImage::wheelEvent(QWheelEvent *event)
{
    // The overview does not zoom itself; it passes the wheel delta on, in the form that
    // CImage::OnWheel takes.
    emit SigWheel(event->angleDelta().y());
    event->accept();
}

void CRadarImage::resizeEvent(QResizeEvent *event)
{
    GUI::CBaseLabel::resizeEvent(event);
    UpdateImageRect();
}

void CRadarImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(GetContentsRect(), QColor(23, 23, 23));
    if (!m_RadarImage.isNull() && !m_fRectImage.isEmpty()) {
        p.drawImage(m_fRectImage, m_RadarImage);
        if (!m_fRectZoomArea.isEmpty()) {
            // Converts the relative zoom area to overview pixels: a start of 0.375 and a width of
            // 0.25 in a 300 pixel wide image give 112.5 and 75.
            const QRectF r(m_fRectImage.x() + m_fRectZoomArea.x() * m_fRectImage.width(),
                           m_fRectImage.y() + m_fRectZoomArea.y() * m_fRectImage.height(),
                           m_fRectZoomArea.width() * m_fRectImage.width(), m_fRectZoomArea.height() * m_fRectImage.height());
            p.setPen(QPen(QColor(255, 255, 255), 1));
            p.setBrush(Qt::NoBrush);
            // Cutting the frame to the image keeps rounding in the area from drawing it outside.
            p.drawRect(r.intersected(m_fRectImage));
        }
    }
    DrawBorder(&p);
}

// ---- CHistogrammImage -------------------------------------------------------------------

CHistogrammImage::CHistogrammImage(CColorModule *module, QWidget *parent) : GUI::CBaseLabel(parent), m_pModule(module) {}

CHistogrammImage::~CHistogrammImage() = default;

// Draws the histogram of the result image at the size of this widget. It returns false without a
// valid result or when the engine reports an error, and throws when the widget has no size.
bool CHistogrammImage::UpdateHistogram()
{
    if (!m_pModule || !m_pModule->IsResultValid())
        return false;
    const int w = width(), h = height();
    if (w <= 0 || h <= 0)
        throw Helper::CExceptionInvalidParameter();
    m_Pixels.Create(QSize(w, h), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    unsigned int *px = m_Pixels.HandleClearPolicy();
    const QSize size = m_pModule->ResultBuffer().GetSize();
    if (MP_renderHistogram(m_pModule->ResultBuffer().HandleClearPolicy(), px, w, size.width(), size.height(), w, h, 1,
                           1, 1, 1, 0, 1) != 0)
        return false;
    m_HistogramImage = QImage(reinterpret_cast<uchar *>(px), w, h, w * 4, QImage::Format_RGB32);
    return true;
}

void CHistogrammImage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (!m_HistogramImage.isNull())
        p.drawImage(QPointF(0, 0), m_HistogramImage);
}

} // namespace ColorModule
