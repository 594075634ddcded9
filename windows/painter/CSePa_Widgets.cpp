/*
 * Implements the painting view, the row of paint controls and the column of mask controls, which
 * all work on one shared CSelectivePainterModel. The view turns mouse events into painter blocks
 * (begin, draw or pick, end) and draws the processed image, the mask and the brush. The two
 * control widgets write to the selected mask's records; where that changes the result they have
 * the painter calculate it again. Changes are reported through SigUpdate with flags that say how
 * much has to be renewed, and the Update methods then bring a widget in line with the model.
 * Writing back from controls that are just being refreshed is held off by refresh flags, blocked
 * signals or signals that come from user input alone.
 */
#include "windows/painter/CSePa_Widgets.h"

#include "app/CCursors.h"
#include "windows/painter/CSePa_CompositePage.h"
#include "windows/painter/CSePa_MaskSlots.h"
#include "windows/painter/CSePa_TexturePage.h"
#include "windows/painter/CSePa_TypeControlStack.h"
#include "gui/GUIButtons.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIOpacityWidgets.h"
#include "gui/GUIQueries.h"
#include "gui/GUISlider.h"
#include "app/CShortcutRegistry.h"
#include "gui/GUIHideCapsule.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "engine/display/MP_view.h"
#include "model/painter/CSelectivePainterModel.h"
#include "model/painter/ISePa_Host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QGroupBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
namespace sepa_widgets {

QString ToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// A change of a mask from the controls: the whole result image again.
void RecomputeAll(CSelectivePainterModel *m)
{
    SSePa_BrushArea whole;
    m->Painter().CalcResult(whole);
}

} // namespace sepa_widgets
} // namespace

using namespace sepa_widgets;

// ---- painting view ----------------------------------------------------------------------------

CSePa_Image::CSePa_Image(CSelectivePainterModel *model, QWidget *parent) : QWidget(parent), m_pModel(model)
{
    // Without tracking, move events would come only while a button is held, and neither the brush
    // nor the pick preview could follow a free cursor.
    setMouseTracking(true);
    setMinimumSize(200, 150);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

// Returns the view to its start: fitted zoom, centre in the middle, no brush, no drag. The
// position (-1, -1) means "no place" throughout this class. Nothing is painted or signalled here.
void CSePa_Image::Reset()
{
    m_BrushPos = m_LastPress = QPoint(-1, -1);
    m_PrevBrushRect = m_CurBrushRect = QRect();
    m_bUnpainted = false;
    m_bPanning = false;
    m_dZoom = 1.0;
    m_Center = QPointF(0.5, 0.5);
    ReleaseDisplay();
}

void CSePa_Image::ReleaseDisplay()
{
    // The image goes before the buffer, because it was built over m_Display's memory and does not
    // own it. Clearing a vector keeps its capacity, so shrink_to_fit is what asks for the memory
    // to be given back.
    m_DisplayImage = QImage();
    m_Display.clear();
    m_Display.shrink_to_fit();
    m_DisplayRect = QRect();
}

void CSePa_Image::UpdateDisplayImage()
{
    int w = 0, h = 0;
    const std::uint16_t *src = nullptr;
    Helper::CRGB48Buffer &work = m_pModel->Painter().GetWorkingImage();
    // While the right button is held: the processed image without the
    // painter's layers.
    if (m_bUnpainted)
        src = m_pModel->PostProcessedImage(&w, &h);
    else if (!work.GetSize().isEmpty()) {
        w = work.GetSize().width();
        h = work.GetSize().height();
        src = work.HandleClearPolicy();
    }
    // Without a source the method ends early and the picture shown so far stays, together with its
    // geometry.
    if (!src || w <= 0 || h <= 0)
        return;
    // The resize may move the buffer, so the QImage has to be made anew over data() each time. It
    // only wraps the pixels, at 4 * w bytes a row without padding; m_Display must therefore live
    // and keep its size as long as the image is used.
    m_Display.resize(std::size_t(w) * h);
    MP_convertRGB48ToARGB32(w, h, src, m_Display.data());
    m_DisplayImage = QImage(reinterpret_cast<const uchar *>(m_Display.data()), w, h, 4 * w, QImage::Format_RGB32);
    // The geometry must be set first: ZoomArea reads m_DisplayRect, which would still belong to
    // the previous image.
    UpdateGeometry();
    emit SigSetZoomAera(ZoomArea());
}

// Computes m_DisplayRect, the place of the whole scaled image in view coordinates, from the zoom
// and the centre. The rect may reach far beyond the widget when zoomed in. Zoom 1.0 stands for the
// image fitted into the contents rect, not for one image pixel per view pixel.
void CSePa_Image::UpdateGeometry()
{
    const QRect c = contentsRect();
    if (m_DisplayImage.isNull() || c.isEmpty()) {
        m_DisplayRect = QRect();
        return;
    }
    // An image of 4000 x 3000 in a view of 1000 x 1000 is fitted to 1000 x 750; zoom 2.0 then
    // makes it 2000 x 1500.
    const QSize fitted = m_DisplayImage.size().scaled(c.size(), Qt::KeepAspectRatio);
    const double dw = fitted.width() * m_dZoom, dh = fitted.height() * m_dZoom;
    // Each axis: centred while the image is smaller than the view, else the
    // centre kept where no free space shows beside the image.
    auto axis = [](double size, int view, double &centre) {
        if (size <= view) {
            centre = 0.5;
            return (view - size) * 0.5;
        }
        // Example with a size of 2000 in a view of 500: half is 0.125, so the centre is held
        // within 0.125 to 0.875. A centre of 0.5 gives an offset of 250 - 1000 = -750.
        const double half = view * 0.5 / size;
        centre = std::clamp(centre, half, 1.0 - half);
        return view * 0.5 - centre * size;
    };
    // The lambda takes the centre by reference, so the limited value is written back to m_Center.
    // Without that, a drag past the edge would pile up and had to be dragged back before the
    // picture moved again.
    const double left = axis(dw, c.width(), m_Center.rx());
    const double top = axis(dh, c.height(), m_Center.ry());
    m_DisplayRect = QRect(c.left() + int(std::lround(left)), c.top() + int(std::lround(top)),
                          std::max(1, int(std::lround(dw))), std::max(1, int(std::lround(dh))));
}

// Gives the zoom at which one image pixel covers one view pixel: an image 4000 wide that is fitted
// to 1000 needs 4.0. Without an image or a view the answer is 1.0, the fitted zoom.
double CSePa_Image::GetZoom1To1() const
{
    if (m_DisplayImage.isNull() || contentsRect().isEmpty())
        return 1.0;
    const QSize fitted = m_DisplayImage.size().scaled(contentsRect().size(), Qt::KeepAspectRatio);
    // An image smaller than the view has no 1:1 zoom above the fitted one.
    return fitted.width() > 0 ? std::max(1.0, double(m_DisplayImage.width()) / fitted.width()) : 1.0;
}

// Allows ten view pixels per image pixel: a 1:1 zoom of 4.0 gives a limit of 40.0. As GetZoom1To1
// is at least 1.0, the limit is at least 10.0.
double CSePa_Image::GetMaxZoom() const { return std::max(1.0, GetZoom1To1() * 10.0); }

// The wheel, slider, shortcut, drag and double click handlers all end here, so the zoom limits are
// kept in this one place. The centre is in image fractions from 0 to 1 and is limited by
// UpdateGeometry, which has to run before ZoomArea is sent.
void CSePa_Image::SetZoom(const QPointF &center, double zoom)
{
    m_Center = center;
    m_dZoom = std::clamp(zoom, 1.0, GetMaxZoom());
    UpdateGeometry();
    emit SigSetZoomAera(ZoomArea());
    update();
}

// The slider is logarithmic, so equal steps of it multiply the zoom by equal factors. With a limit
// of 10.0, zoom 1.0 gives 0.0, zoom 3.16 gives 0.5 and zoom 10.0 gives 1.0.
double CSePa_Image::GetZoomSliderPos() const
{
    const double m = GetMaxZoom();
    const double e = m < 1.0 ? 0.0 : std::log(m) / std::log(1.1);
    if (e <= 0.0)
        return 0.0;
    return std::clamp(std::log(m_dZoom) / std::log(1.1) / e, 0.0, 1.0);
}

// The inverse of GetZoomSliderPos: e is the number of 1.1 steps up to the limit. For a limit of
// 10.0, e is about 24.16, and t = 0.5 gives 1.1 to the power of 12.08, about 3.16. A t outside 0
// to 1 ends at the nearer limit.
void CSePa_Image::SetZoomFromSlider(double t)
{
    const double m = GetMaxZoom();
    const double e = m < 1.0 ? 0.0 : std::log(m) / std::log(1.1);
    SetZoom(m_Center, std::pow(1.1, std::clamp(e * t, 0.0, e)));
}

void CSePa_Image::wheelEvent(QWheelEvent *event)
{
    // A purely horizontal wheel has a y delta of 0 and leaves the zoom as it is. 0.9090909 is 1 /
    // 1.1, so a step down undoes a step up.
    const int delta = event->angleDelta().y();
    if (delta != 0)
        SetZoom(m_Center, m_dZoom * (delta < 0 ? 0.9090909 : 1.1));
    // Accepting keeps the event from going on to the parent widget, which could scroll with it.
    event->accept();
}

// Turns a view position into an image pixel, or (-1, -1) outside the picture; callers test x for
// being negative. For a display rect 500 wide that starts at 100 and an image 1000 wide, x = 350
// gives 0.5 and pixel 500.
QPoint CSePa_Image::MapToImagePixel(const QPoint &p) const
{
    if (m_DisplayImage.isNull() || m_DisplayRect.isEmpty() || !m_DisplayRect.contains(p))
        return QPoint(-1, -1);
    const double rx = double(p.x() - m_DisplayRect.left()) / m_DisplayRect.width();
    const double ry = double(p.y() - m_DisplayRect.top()) / m_DisplayRect.height();
    // The clamp keeps the result a valid index even if the multiplication rounds up to the full
    // width or height.
    const int x = std::clamp(int(std::floor(rx * m_DisplayImage.width())), 0, m_DisplayImage.width() - 1);
    const int y = std::clamp(int(std::floor(ry * m_DisplayImage.height())), 0, m_DisplayImage.height() - 1);
    return QPoint(x, y);
}

// Carries out what the flags ask for and paints. Painter modes 1 to 5 are brushes, 6 is picking, 7
// picks a mask and 8 fills. The painter is brought up to date first, because the display, the
// cursor and the brush rects below are taken from its state.
void CSePa_Image::Update(quint32 flags)
{
    CSePa_Painter &painter = m_pModel->Painter();
    const int mode = painter.GetMode();
    const QPoint pixel = MapToImagePixel(m_BrushPos);
    if (mode >= 1 && mode <= 5 && (flags & kSePa_UpdateBrush)) {
        painter.UpdateBrush(m_BrushPos, pixel);
        painter.Draw();
    }
    // The second argument of Pick is true here, while the cursor merely hovers, and false on
    // release, where the pick is carried out. Outside the picture there is no pixel to pick.
    if (mode == 6 && (flags & kSePa_UpdatePick) && pixel.x() >= 0)
        painter.Pick(pixel, true);
    if (flags & kSePa_UpdateImage)
        UpdateDisplayImage();
    UpdateCursor();
    UpdateBrushRects();
    // A brush move repaints only where the brush was and is now, at once,
    // so the brush follows the cursor without a whole-view paint.
    const QRegion brush = BrushRegion();
    // A rebuilt image has to be painted everywhere, even if the brush moved as well. An empty
    // region, for example without a brush mode, also ends in a whole paint.
    if ((flags & kSePa_UpdateBrushRegion) && !(flags & kSePa_UpdateImage) && !brush.isEmpty())
        repaint(brush);
    else
        repaint();
}

// Remembers the view area of the brush for BrushRegion. The last rect moves on to m_PrevBrushRect,
// so that the next paint can wipe the old brush as well as draw the new one. Without a brush both
// are emptied.
void CSePa_Image::UpdateBrushRects()
{
    const int mode = m_pModel->Painter().GetMode();
    const SSePa_BrushArea &area = m_pModel->Painter().GetBrushArea();
    if (mode < 1 || mode > 5 || !area.IsValid() || m_DisplayRect.isEmpty() || m_DisplayImage.isNull()) {
        m_PrevBrushRect = m_CurBrushRect = QRect();
        return;
    }
    // View pixels per image pixel, the mean of both axes.
    const double scale = (double(m_DisplayRect.width()) / m_DisplayImage.width()
                          + double(m_DisplayRect.height()) / m_DisplayImage.height()) * 0.5;
    // The brush diameter gets 40 image pixels on top, 20 on each side. Example: size 60 at a scale
    // of 0.5 gives a side of 50 and a half of 25 view pixels.
    const int side = int(std::lround((area.size + 40) * scale));
    const int half = int(std::lround(side * 0.5));
    m_PrevBrushRect = m_CurBrushRect;
    m_CurBrushRect = QRect(area.viewPos - QPoint(half, half), QSize(side, side));
}

QRegion CSePa_Image::BrushRegion() const
{
    QRegion region;
    // Both rects come from rounded numbers; the 2 pixels added on each side keep remains of the
    // brush from staying at their edges.
    for (const QRect &r : {m_PrevBrushRect, m_CurBrushRect})
        if (!r.isEmpty())
            region += r.adjusted(-2, -2, 2, 2);
    return region;
}

void CSePa_Image::paintEvent(QPaintEvent *)
{
    if (contentsRect().isEmpty())
        return;
    QPainter p(this);
    // The background fills the whole contents rect, so nothing of an earlier and larger picture
    // stays beside the image.
    p.fillRect(contentsRect(), QColor(0x2E, 0x2E, 0x2E));
    if (m_DisplayRect.isEmpty() || m_DisplayImage.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(m_DisplayRect, m_DisplayImage);
    // The selected mask in its colour over the image; while picking, the
    // pick preview on top.
    CSePa_MaskContainer &masks = m_pModel->Masks();
    // A mask picture is drawn only if it is as big as the display image. One of another size
    // belongs to another image state and would be stretched to the wrong places.
    const QImage &maskDisplay = masks.GetMaskDisplayImage();
    if (!maskDisplay.isNull() && maskDisplay.size() == m_DisplayImage.size()) {
        // The opacity comes from the m_MaskOpacity callback and is 0.5 when none is set. It must
        // go back to 1.0 afterwards, as the overlay is drawn with the same painter.
        p.setOpacity(m_MaskOpacity ? m_MaskOpacity() : 0.5f);
        p.drawImage(m_DisplayRect, maskDisplay);
        p.setOpacity(1.0);
    }
    const QImage &overlay = masks.GetOverlayDisplayImage();
    if (m_pModel->Painter().GetMode() == 6 && !overlay.isNull() && overlay.size() == m_DisplayImage.size())
        p.drawImage(m_DisplayRect, overlay);
    const SSePa_BrushArea &area = m_pModel->Painter().GetBrushArea();
    const int mode = m_pModel->Painter().GetMode();
    if (mode >= 1 && mode <= 5 && area.IsValid() && m_DisplayRect.contains(m_BrushPos)) {
        const double scale = double(m_DisplayRect.width()) / m_DisplayImage.width();
        // The brush size is a diameter in image pixels: 60 at a scale of 0.5 gives a radius of 15
        // view pixels.
        const int r = int(std::lround(area.size * 0.5 * scale));
        // The clip cuts off the part of the brush that hangs over the picture's edge when the
        // cursor is close to it.
        p.setClipRect(m_DisplayRect);
        p.setPen(QColor(210, 210, 210));
        p.setBrush(QColor(0x2E, 0x2E, 0x2E));
        p.setOpacity(0.25);
        p.drawEllipse(m_BrushPos, r, r);
        // The brush picture (the edge-aware footprint in the mask colour)
        // centred on the cursor at the display's scale.
        if (!area.picture.isNull()) {
            const int side = int(std::lround(area.picture.width() * scale));
            const int half = int(std::lround(area.picture.width() * 0.5 * scale));
            p.setOpacity(1.0);
            p.drawImage(QRect(m_BrushPos - QPoint(half, half), QSize(side, side)), area.picture);
        }
    }
}

void CSePa_Image::resizeEvent(QResizeEvent *event)
{
    // Zoom and centre are kept; only the rect is worked out anew for the new view size.
    QWidget::resizeEvent(event);
    UpdateGeometry();
}

// Starts an action by the painter's mode: without a mode the left button drags the picture, with a
// mode it opens the matching block. The right button drags in every mode and shows the image
// without the layers meanwhile. The closing half is in mouseReleaseEvent.
void CSePa_Image::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool inside = m_DisplayRect.contains(pos);
    CSePa_Painter &painter = m_pModel->Painter();
    const int mode = painter.GetMode();
    quint32 flags = 0;
    // While a drag is running, a second button is ignored; it could otherwise open a painter block
    // in the middle of the drag.
    if (m_bPanning)
        return;
    if (inside && event->button() == Qt::LeftButton && mode == 0) {
        m_bPanning = true;
        m_PanLast = pos;
    } else if (inside && event->button() == Qt::LeftButton) {
        m_BrushPos = pos;
        if (mode >= 1 && mode <= 5) {
            // The block must be open before the first Draw. Drawing right on the press lets a
            // click without any movement leave a spot.
            painter.BeginDrawBlock();
            painter.UpdateBrush(pos, MapToImagePixel(pos));
            painter.Draw();
        } else if (pos != m_LastPress) {
            // A second press at the same place (a double click) opens no
            // second block.
            if (mode == 6)
                painter.BeginPickBlock();
            else if (mode == 7)
                painter.BeginPickMaskBlock();
            else if (mode == 8)
                painter.BeginFillBlock();
        }
    } else if (inside && event->button() == Qt::RightButton) {
        // m_bUnpainted makes UpdateDisplayImage take the post-processed image, and the flag below
        // asks for that rebuild. The release does both the other way round.
        m_bUnpainted = true;
        m_bPanning = true;
        m_PanLast = pos;
        flags = kSePa_UpdateImage;
    }
    // Stored for the test above. mouseMoveEvent sets it back outside of drags, so a later press at
    // the same place counts as new once the mouse has moved in between.
    m_LastPress = pos;
    emit SigUpdate(flags);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    CSePa_Painter &painter = m_pModel->Painter();
    if (m_bPanning) {
        if (!m_DisplayRect.isEmpty()) {
            const QPoint d = pos - m_PanLast;
            m_PanLast = pos;
            // The centre moves against the drag, so the picture follows the hand: with a display
            // rect 2000 wide, 100 pixels to the right take 0.05 off the centre's x.
            SetZoom(m_Center - QPointF(double(d.x()) / m_DisplayRect.width(), double(d.y()) / m_DisplayRect.height()),
                    m_dZoom);
        }
        return;
    }
    // The brush position is cleared first and set again below only if the cursor is over the
    // picture or a stroke is open.
    m_LastPress = QPoint(-1, -1);
    m_BrushPos = QPoint(-1, -1);
    // Block 1 is an open stroke. It goes on when the cursor leaves the picture, with the brush
    // held at the nearest edge; the clamped position still lies inside the rect, so
    // MapToImagePixel finds a pixel for it.
    if (painter.GetBlock() == 1 || m_DisplayRect.contains(pos))
        m_BrushPos = QPoint(std::clamp(pos.x(), m_DisplayRect.left(), m_DisplayRect.right()),
                            std::clamp(pos.y(), m_DisplayRect.top(), m_DisplayRect.bottom()));
    const int mode = painter.GetMode();
    // A brush move asks for the brush region alone, which lets Update paint a small area. Modes 7
    // and 8 send 0: nothing is drawn anew by the painter, but Update still sets the cursor.
    if (mode >= 1 && mode <= 5)
        emit SigUpdate(kSePa_UpdateBrush | kSePa_UpdateBrushRegion);
    else if (mode == 6)
        emit SigUpdate(kSePa_UpdatePick);
    else if (mode == 7 || mode == 8)
        emit SigUpdate(0);
}

// Ends what mousePressEvent began. Blocks 1 to 4 belong to drawing, picking, mask picking and
// filling; mode and block must fit together, so a release whose press opened no block does nothing
// to the painter.
void CSePa_Image::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QPoint pixel = MapToImagePixel(pos);
    CSePa_Painter &painter = m_pModel->Painter();
    const int mode = painter.GetMode();
    const int block = painter.GetBlock();
    quint32 flags = 0;
    // The drag is tested first and ends with the release of any button; such a release is not
    // taken as the end of a painter block.
    if (m_bPanning) {
        m_bPanning = false;
        flags = kSePa_UpdateBrush;
    } else if (event->button() == Qt::LeftButton) {
        if (mode >= 1 && mode <= 5 && block == 1) {
            flags = painter.EndDrawBlock() ? kSePa_UpdateImage : 0;
        } else if (mode == 6 && block == 2) {
            // A release outside the picture skips the pick but still ends the block below. A block
            // left open would make later events look like part of it.
            if (pixel.x() >= 0)
                painter.Pick(pixel, false);
            flags = painter.EndPickBlock() ? kSePa_UpdateImage : 0;
        } else if (mode == 7 && block == 3) {
            if (pixel.x() >= 0)
                painter.PickMask(pixel);
            flags = painter.EndPickMaskBlock() ? kSePa_UpdateImage : 0;
        } else if (mode == 8 && block == 4) {
            if (pixel.x() >= 0)
                painter.Fill(pixel);
            flags = painter.EndFillBlock() ? kSePa_UpdateImage : 0;
        }
    }
    // The layers come back into view, so the image flag is added to whatever the release already
    // asked for.
    if (m_bUnpainted) {
        m_bUnpainted = false;
        flags |= kSePa_UpdateImage;
    }
    emit SigUpdate(flags);
}

// Gives the visible part of the picture in fractions of its size, or an empty rect if nothing
// shows. A picture 2000 wide whose left edge lies 750 outside a view 500 wide gives x = 0.375 and
// a width of 0.25.
QRectF CSePa_Image::ZoomArea() const
{
    const QRect visible = contentsRect() & m_DisplayRect;
    if (visible.isEmpty() || m_DisplayRect.isEmpty())
        return QRectF();
    const double w = m_DisplayRect.width(), h = m_DisplayRect.height();
    return QRectF((visible.left() - m_DisplayRect.left()) / w, (visible.top() - m_DisplayRect.top()) / h,
                  visible.width() / w, visible.height() / h);
}

// Unlike MapToImagePixel this does not test for the picture's bounds: a place in the view beside
// the picture gives values below 0 or from 1 upwards, which OnDoubleClick sorts out. Negative
// positions give (-1, -1).
QPointF CSePa_Image::MapToImageRel(const QPoint &p) const
{
    if (p.x() < 0 || p.y() < 0 || m_DisplayRect.isEmpty() || contentsRect().isEmpty())
        return QPointF(-1.0, -1.0);
    return QPointF(double(p.x() - m_DisplayRect.left()) / m_DisplayRect.width(),
                   double(p.y() - m_DisplayRect.top()) / m_DisplayRect.height());
}

void CSePa_Image::CreateShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    // A name for which the registry returns no shortcut is passed over, and the other keys still
    // work.
    const std::pair<const char *, void (CSePa_Image::*)()> keys[] = {
        {"zoomIn", &CSePa_Image::OnZoomIn}, {"zoomOut", &CSePa_Image::OnZoomOut}, {"zoom1To1", &CSePa_Image::OnZoom1To1}};
    for (const auto &k : keys)
        if (QShortcut *s = registry->CreateShortcut(this, QLatin1String(k.first), 0))
            connect(s, &QShortcut::activated, this, k.second);
}

void CSePa_Image::OnZoomIn()
{
    // Shortcuts and outside signals can arrive while the view is hidden. The zoom handlers that
    // follow, except OnZoomMin, ignore them so that a hidden view keeps its zoom.
    if (isVisible())
        SetZoom(m_Center, m_dZoom * 1.1);
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible())
        SetZoom(m_Center, m_dZoom * 0.9090909);
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    // A centre outside the picture would give an arbitrary edge after limiting, so the middle is
    // taken instead.
    const bool inside = m_Center.x() >= 0.0 && m_Center.x() < 1.0 && m_Center.y() >= 0.0 && m_Center.y() < 1.0;
    SetZoom(inside ? m_Center : QPointF(0.5, 0.5), GetZoom1To1());
}

void CSePa_Image::OnZoomMin() { SetZoom(m_Center, 1.0); }

void CSePa_Image::OnWheel(int delta)
{
    if (isVisible())
        SetZoom(m_Center, m_dZoom * (delta < 0 ? 0.9090909 : 1.1));
}

void CSePa_Image::OnSetZoomCenter(const QPointF &center)
{
    if (isVisible())
        SetZoom(center, m_dZoom);
}

void CSePa_Image::OnDoubleClick(const QPointF &rel)
{
    if (!isVisible())
        return;
    // A double click toggles: from any larger zoom back to the fitted picture, and from the fitted
    // picture to 1:1 around the clicked place. The comparison is fuzzy because the zoom is a
    // product of many 1.1 steps and seldom exactly 1.0. A click beside the fitted picture does
    // nothing.
    if (!Helper::FuzzyEqual(float(m_dZoom), 1.0f))
        SetZoom(m_Center, 1.0);
    else if (rel.x() >= 0.0 && rel.x() < 1.0 && rel.y() >= 0.0 && rel.y() < 1.0)
        SetZoom(rel, GetZoom1To1());
}

// Qt sends the second press of a double click as this event instead of a press. Without passing it
// on to mousePressEvent, two quick brush strokes would lose the second one.
void CSePa_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Painting and picking use the left button: only a right double click
    // zooms there; without a mode and while filling either button does.
    const int mode = m_pModel->Painter().GetMode();
    const bool counts = event->button() == Qt::RightButton ||
                        (event->button() == Qt::LeftButton && (mode == 0 || mode == 8));
    if (counts)
        OnDoubleClick(MapToImageRel(event->position().toPoint()));
    // Then handled as a press: the same-position rule keeps it from opening
    // a second pick or fill block.
    mousePressEvent(event);
}

void CSePa_Image::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    emit SigImageEntered();
}

void CSePa_Image::hideEvent(QHideEvent *event)
{
    // The override cursor holds for the whole application, so it must be taken back when the view
    // goes away, even if the mouse never left it.
    RestoreCursor();
    QWidget::hideEvent(event);
}

// Shows the pipette in modes 6 and 7 and the fill cursor in mode 8 while m_BrushPos is over the
// picture. m_pOverride remembers which cursor is set; null means that this view has none on the
// application's stack.
void CSePa_Image::UpdateCursor()
{
    const int mode = m_pModel->Painter().GetMode();
    const bool over = m_BrushPos.x() >= 0 && m_DisplayRect.contains(m_BrushPos);
    const QCursor *want = nullptr;
    if ((mode == 6 || mode == 7) && over)
        want = &g_CursorPipette;
    else if (mode == 8 && over)
        want = &g_CursorFill;
    if (!want) {
        RestoreCursor();
        return;
    }
    if (m_pOverride == want)
        return;
    // Qt keeps override cursors on a stack. Changing the top entry instead of adding one keeps it
    // at a single entry for this view, so the one restore in RestoreCursor is enough.
    if (m_pOverride)
        QApplication::changeOverrideCursor(*want);
    else
        QApplication::setOverrideCursor(*want);
    m_pOverride = want;
}

void CSePa_Image::RestoreCursor()
{
    // Without this test, a call without an own cursor would take another part's override cursor
    // off the stack.
    if (!m_pOverride)
        return;
    QApplication::restoreOverrideCursor();
    m_pOverride = nullptr;
}

void CSePa_Image::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    RestoreCursor();
    // The pick preview belongs to the place under the cursor and is removed when the cursor goes.
    if (m_pModel->Painter().GetMode() == 6)
        m_pModel->Masks().ClearOverlayMask();
    // During a stroke the brush position stays, since the stroke goes on at the picture's edge;
    // otherwise the brush disappears.
    if (m_pModel->Painter().GetBlock() == 1) {
        emit SigUpdate(0);
        return;
    }
    m_BrushPos = QPoint(-1, -1);
    emit SigUpdate(kSePa_UpdateBrush);
}

// ---- paint controls ---------------------------------------------------------------------------

int CSePa_PaintControls::ModeOfButton(int id)
{
    // Button ids run without a gap, but the painter's modes do not: mode 7, mask picking, has no
    // button here. Id 5 gives mode 6 and id 6 gives mode 8. Any other id, such as the -1 used for
    // stopping, gives mode 0.
    static const int modes[] = {1, 2, 3, 4, 5, 6, 8};
    return (id >= 0 && id < 7) ? modes[id] : 0;
}

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainterModel *model, QWidget *parent)
    : QWidget(parent), m_pModel(model), m_pModes(new QButtonGroup(this)), m_pBrushModes(new QButtonGroup(this)),
      m_pPickModes(new QButtonGroup(this)), m_pEscape(new QShortcut(Qt::Key_Escape, this))
{
    auto *row = new QHBoxLayout(this);
    // Escape is enabled by OnEdit while a mode is active. An enabled shortcut without anything to
    // stop would take the key away from the window.
    m_pEscape->setEnabled(false);
    connect(m_pEscape, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
    static const char *const icons[] = {"SP_paint_add", "SP_paint_add_clip", "SP_paint_sub", "SP_paint_sub_clip",
                                        "SP_paint_smooth", "SP_paint_pick", "SP_paint_fill"};
    const QString tips[] = {tr("tooltip Selective Painter Window Paint Mode Add"),
                            tr("tooltip Selective Painter Window Paint Mode Add Clip"),
                            tr("tooltip Selective Painter Window Paint Mode Subtract"),
                            tr("tooltip Selective Painter Window Paint Mode Subtract Clip"),
                            tr("tooltip Selective Painter Window Paint Mode Smooth"),
                            tr("tooltip Selective Painter Window Paint Mode Pick"),
                            tr("tooltip Selective Painter Window Paint Mode Fill")};
    // An exclusive group would not let a click uncheck its checked button. The click handler below
    // therefore unchecks the others itself; setChecked raises no idClicked, so it does not call
    // itself again.
    m_pModes->setExclusive(false);
    const int side = GUI::ScaleForScreen(34);
    for (int id = 0; id < 7; ++id) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(icons[id]));
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icons[id])));
        b->setToolTip(ToolTip(tips[id]));
        b->setFixedSize(side, side);
        b->setCheckable(true);
        m_pModes->addButton(b, id);
        m_ModeButtons.append(b);
        row->addWidget(b);
    }
    // Clicking the checked button unchecks it and ends painting.
    connect(m_pModes, &QButtonGroup::idClicked, this, [this](int id) {
        const bool on = m_ModeButtons[id]->isChecked();
        for (QPushButton *b : std::as_const(m_ModeButtons))
            if (b != m_ModeButtons[id])
                b->setChecked(false);
        // The button has already changed its state when the click arrives: a button that is now
        // off means that painting ends.
        OnEdit(on ? id : -1);
    });
    row->addSpacing(20);
    // Brush mode (fill, raycast) while a brush is active and pick mode
    // (colour, luminance) while picking share the same two places.
    const QString brushTips[] = {tr("tooltip Selective Painter Window Brush Mode Fill"),
                                 tr("tooltip Selective Painter Window Brush Mode Raycast")};
    const QString pickTips[] = {tr("tooltip Selective Painter Window Pick Mode Color"),
                                tr("tooltip Selective Painter Window Pick Mode Luminanz")};
    static const char *const brushIcons[] = {"SP_mode_fill", "SP_mode_raycast"};
    static const char *const pickIcons[] = {"SP_create_fromcolor", "SP_create_fromluminance"};
    auto makeButton = [this, side](const char *icon, const QString &tip) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(icon));
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->setToolTip(ToolTip(tip));
        b->setFixedSize(side, side);
        b->setCheckable(true);
        return b;
    };
    m_pBrushModes->setExclusive(true);
    m_pPickModes->setExclusive(true);
    for (int id = 0; id < 2; ++id) {
        // Each capsule holds a brush button and a pick button at one place. Both are filled in the
        // same order, so one m_iBrushIdx and one m_iPickIdx serve the two of them. Index -1 is
        // used for showing neither.
        m_Capsules[id] = new GUI::CPushButtonHideCapsule(this);
        m_BrushButtons[id] = makeButton(brushIcons[id], brushTips[id]);
        m_PickButtons[id] = makeButton(pickIcons[id], pickTips[id]);
        m_pBrushModes->addButton(m_BrushButtons[id], id);
        m_pPickModes->addButton(m_PickButtons[id], id);
        m_iBrushIdx = m_Capsules[id]->AddObject(m_BrushButtons[id]);
        m_iPickIdx = m_Capsules[id]->AddObject(m_PickButtons[id]);
        m_Capsules[id]->ShowObject(-1);
        row->addWidget(m_Capsules[id], 0, Qt::AlignVCenter);
    }
    // idPressed comes from a press by the user and not from setChecked, so Update can set these
    // buttons without writing to the mask.
    connect(m_pBrushModes, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickModes, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    row->addSpacing(20);
    const QString titles[] = {tr("Size"), tr("Toleranz"), tr("Opacity"), tr("Edgedetect"), tr("Softness")};
    for (int i = 0; i < eSliderCount; ++i) {
        auto *box = new QWidget(this);
        auto *l = new QVBoxLayout(box);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(titles[i], box));
        auto *s = new QSlider(Qt::Horizontal, box);
        // The range is set before the slot is connected. The size slider starts at 1, which moves
        // its value from 0, and that change must not reach OnSlider.
        s->setRange(i == eSize ? 1 : 0, 100);
        l->addWidget(s);
        connect(s, &QSlider::valueChanged, this, [this, i](int v) { OnSlider(i, v); });
        m_Sliders.append(s);
        m_SliderBoxes.append(box);
        row->addWidget(box, 1);
    }
    // Needs all buttons, capsules and sliders, so it has to stay the last step.
    Update();
}

// An id outside the list gives null instead of failing.
QPushButton *CSePa_PaintControls::ModeButton(int id) const { return m_ModeButtons.value(id); }

// Fits the largest brush to the image: 1414 times the resolution factor, held within 2 to 1414. A
// factor of 0.25 gives 353.5 and so 354. Without an image the limit is 707. The mode buttons are
// unchecked, but the painter's mode is not touched here.
void CSePa_PaintControls::Init()
{
    int w = 0, h = 0;
    const bool available = m_pModel->PostProcessedImage(&w, &h) && w > 0 && h > 0;
    const int max = available ? std::clamp(int(std::lround(1414.0f * MP_UI_CalcSPResolutionFactor(1, w, h))), 2, 1414)
                              : 707;
    m_pModel->SetBrushSizeRanges(2, max);
    m_bRefreshing = true;
    for (QPushButton *b : std::as_const(m_ModeButtons))
        b->setChecked(false);
    m_bRefreshing = false;
}

void CSePa_PaintControls::OnEdit(int id)
{
    std::printf("CSePa_PaintControls::OnEdit() -> Button id: %d\n", id);
    const int mode = ModeOfButton(id);
    m_pModel->Painter().SetActive(mode, -1);
    // The mode is read back from the painter, so Escape follows the mode it really has and not the
    // one asked for.
    m_pEscape->setEnabled(m_pModel->Painter().GetMode() != 0);
    Update();
    emit SigUpdate(mode >= 1 && mode <= 5 ? kSePa_UpdateBrush : mode == 6 ? kSePa_UpdatePick : 0);
}

void CSePa_PaintControls::OnStopPainting()
{
    for (QPushButton *b : std::as_const(m_ModeButtons))
        b->setChecked(false);
    // Unchecking by code raises no idClicked, so the end of painting has to be passed on by hand.
    OnEdit(-1);
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    std::printf("CSePa_PaintControls::OnBrushMode()\n");
    // The choice is kept in the selected mask's paint values, so each mask has its own. Without
    // such a record nothing is stored, but the update is still signalled.
    if (CSePa_PaintParam *pp = m_pModel->GetPaintParam(m_pModel->Masks().GetSelectedMask()))
        pp->m_Values.m_bRayCastEnabled = id == 1;
    emit SigUpdate(kSePa_UpdateBrush);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    std::printf("CSePa_PaintControls::OnPickMode()\n");
    // Works like OnBrushMode, with id 1 for luminance and 0 for colour. The update carries no
    // flag, as no brush has to be drawn.
    if (CSePa_PaintParam *pp = m_pModel->GetPaintParam(m_pModel->Masks().GetSelectedMask()))
        pp->m_Values.m_bPickLuminanceEnabled = id == 1;
    emit SigUpdate(0);
}

void CSePa_PaintControls::OnSlider(int which, int value)
{
    // Update moves the sliders to the stored values; without this test the rounded slider
    // positions would be written back over them.
    if (m_bRefreshing)
        return;
    CSePa_PaintParam *pp = m_pModel->GetPaintParam(m_pModel->Masks().GetSelectedMask());
    if (!pp)
        return;
    // The size slider runs from 1 to 100. Value 1 gives 0.0001 and so stays above zero, value 50
    // gives about 0.495. Update computes 1 + rel * 99, which is 1.01 and 50.01 here and rounds to
    // the same positions. The other sliders are plain percentages.
    const float rel = which == eSize ? (value - 0.99f) / 99.0f : value / 100.0f;
    switch (which) {
    case eSize: pp->m_Values.m_fBrushSizeRel = rel; break;
    case eTolerance: pp->m_Values.m_fToleranceRel = rel; break;
    case eOpacity: pp->m_Values.m_fOpacityRel = rel; break;
    case eEdgeDetect: pp->m_Values.m_fEdgeDetectRel = rel; break;
    default: pp->m_Values.m_fSoftnessRel = rel; break;
    }
    emit SigUpdate(kSePa_UpdateBrush | kSePa_UpdateBrushRegion);
}

void CSePa_PaintControls::Update()
{
    const CSePa_PaintParam *pp = m_pModel->GetPaintParam(m_pModel->Masks().GetSelectedMask());
    // Without a selected mask the sliders show the defaults.
    const SSePa_PaintValues v = pp ? pp->m_Values : SSePa_PaintValues();
    // Covers the setValue calls up to the point where it is cleared; they raise valueChanged
    // whenever a value differs.
    m_bRefreshing = true;
    m_Sliders[eSize]->setValue(int(std::lround(1.0f + v.m_fBrushSizeRel * 99.0f)));
    m_Sliders[eTolerance]->setValue(int(std::lround(v.m_fToleranceRel * 100.0f)));
    m_Sliders[eOpacity]->setValue(int(std::lround(v.m_fOpacityRel * 100.0f)));
    m_Sliders[eEdgeDetect]->setValue(int(std::lround(v.m_fEdgeDetectRel * 100.0f)));
    m_Sliders[eSoftness]->setValue(int(std::lround(v.m_fSoftnessRel * 100.0f)));
    m_bRefreshing = false;
    const int mode = m_pModel->Painter().GetMode();
    const bool brush = mode >= 1 && mode <= 5, pick = mode == 6, fill = mode == 8;
    // The exclusive groups uncheck the other button; no slot runs.
    m_BrushButtons[v.m_bRayCastEnabled ? 1 : 0]->setChecked(true);
    m_PickButtons[v.m_bPickLuminanceEnabled ? 1 : 0]->setChecked(true);
    for (GUI::CPushButtonHideCapsule *capsule : m_Capsules)
        capsule->ShowObject(brush ? m_iBrushIdx : pick ? m_iPickIdx : -1);
    // Size, edge detection and softness belong to the brushes, tolerance to picking, and opacity
    // to brushes and filling. Without a mode, or in mode 7, all of them are hidden.
    m_SliderBoxes[eSize]->setVisible(brush);
    m_SliderBoxes[eTolerance]->setVisible(pick);
    m_SliderBoxes[eOpacity]->setVisible(brush || fill);
    m_SliderBoxes[eEdgeDetect]->setVisible(brush);
    m_SliderBoxes[eSoftness]->setVisible(brush);
}

// ---- mask controls ------------------------------------------------------------------------------

namespace {
namespace sepa_widgets {

// Indexed by slot, not by row, so an entry must stay at its place. The macro only marks the texts
// for translation in the context of CSePa_MaskControls; DefaultSubTypeName translates them when
// they are needed.
const char *const kStandardNames[15] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_redeyes"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_beauty"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_effectblend"),
};
// Also indexed by slot; the eight entries match the eight rows that OrderList gives for the colour
// filters.
const char *const kColourFilterNames[8] = {
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_red"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_orange"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_yellow_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_green"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_cyan"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_blue"),
    QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_colorfilter_purple"),
};
// Type index -> flag bit given to Show and Init.
constexpr int kTypeFlag[kSePa_MaskTypeCount] = {1, 4, 8, 32, 2, 16};

} // namespace sepa_widgets
} // namespace

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainterModel *model, QWidget *dialog)
    : CSePa_ControlBase<CSePa_ScrollArea>(dialog), m_pModel(model), m_pMapperModel(model)
{
    // The painter collects its layers in the order of these rows.
    model->SetSubTypeMapper(this, [this](int type, int row) { return int(MapToSubTypeIdx(type, row)); });
    const int width = SePa_BlockWidth();
    setFixedWidth(width);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto *content = new QWidget(this);
    auto *column = new QVBoxLayout(content);
    // The content widget always takes the size its layout asks for. It grows and shrinks with the
    // type page shown, and the scroll area follows.
    column->setSizeConstraint(QLayout::SetFixedSize);
    auto *group = new QGroupBox(tr("Mask control"), content);
    group->setFixedWidth(width - GUI::ScaleForScreen(20, 1.0f) - GUI::ScaleForScreen(10, 1.0f));
    group->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    // The layout installs itself in the group box. The Create methods below fetch it from there
    // and cast it to QBoxLayout, so it must exist before them and remain a box layout.
    new QVBoxLayout(group);
    column->addWidget(group, 0);
    setWidget(content);

    CreateTypeSelector(group);
    static_cast<QBoxLayout *>(group->layout())->addSpacing(10);
    // Intensity, layer FX, smart mode with the defaults button, and the
    // remove button that sits in the sub-type row.
    m_pLayerSlots = new CSePa_LayerSlots(model, this);
    // Needs m_pLayerSlots, which supplies the remove button here, the layer controls in the next
    // call and the smart mode area for the type stack. The order of these calls is also the order
    // of the rows on screen.
    CreateSubTypeRow(group);
    CreateLayerControls(group);
    CreateOperationsBar(group);
    static_cast<QBoxLayout *>(group->layout())->addSpacing(10);
    CreateTypeControlStack(group);
    // The rows' menu: order and names of the composite, texture and
    // colourize masks.
    m_pSubTypeMenu = new CSePa_SubTypeMenu(model, this);
    connect(m_pSubTypeMenu, &CSePa_SubTypeMenu::SigChanged, this, &CSePa_MaskControls::ReselectType);
}

// The mapper given to the model calls back into this object. It has to be withdrawn here, or the
// painter would ask a destroyed widget for its row order.
CSePa_MaskControls::~CSePa_MaskControls()
{
    if (m_pMapperModel)
        m_pMapperModel->SetSubTypeMapper(this, {});
}

void CSePa_MaskControls::showEvent(QShowEvent *event)
{
    // Runs on every show, so the controls start again with the first enabled type and its first
    // row each time they appear.
    InitTypeSelector();
    CSePa_ScrollArea::showEvent(event);
}

// A type counts as usable when at least one of its sub-types is enabled. CreateTypeSelector counts
// available types with it, and SetEnabledTypes uses it to keep empty types from being offered.
bool CSePa_MaskControls::HasEnabledSubType(int typeIdx) const
{
    for (int i = 0; i < CSePa_MaskDescription::sGetSubTypeListSize(typeIdx); ++i)
        if (CSePa_MaskDescription::sIsEnabled(typeIdx, CSePa_MaskDescription::sGetSubType(typeIdx, i)))
            return true;
    return false;
}

void CSePa_MaskControls::CreateTypeSelector(QWidget *groupBox)
{
    for (int t = 0; t < kSePa_MaskTypeCount; ++t)
        if (HasEnabledSubType(t)) {
            ++m_uAvailableTypes;
            if (m_iFirstAvailableType < 0)
                m_iFirstAvailableType = t;
        }
    auto *row = new QHBoxLayout;
    static_cast<QBoxLayout *>(groupBox->layout())->addLayout(row, 0);
    m_pTypeGroup = new QButtonGroup(this);
    m_pTypeGroup->setExclusive(true);
    // Setting a button by code raises no idPressed, so OnTypeSelected can check the matching
    // button without being called a second time.
    connect(m_pTypeGroup, &QButtonGroup::idPressed, this, [this](int id) { OnTypeSelected(id); });
    struct SType {
        const char *icon;
        const char *tip;
    };
    static const SType types[kSePa_MaskTypeCount] = {
        {"SP_ModeEffects", QT_TR_NOOP("tooltip Selective Painter Window Type Select Standard")},
        {"SP_ModeComposite", QT_TR_NOOP("tooltip Selective Painter Window Type Select Composite")},
        {"SP_ModeTexture", QT_TR_NOOP("tooltip Selective Painter Window Type Select Texture")},
        {"SP_Mode3D", QT_TR_NOOP("tooltip Selective Painter Window Type Select 3D")},
        {"SP_ModeColorFilter", QT_TR_NOOP("tooltip Selective Painter Window Type Colorfilter")},
        {"SP_ModeColorize", QT_TR_NOOP("tooltip Selective Painter Window Type Colorize")}};
    const int side = GUI::ScaleForScreen(26, 1.0f);
    for (int t = 0; t < kSePa_MaskTypeCount; ++t) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(types[t].icon));
        b->setFixedSize(Helper::Round(float(side) * 1.55f), side);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(types[t].icon)));
        b->setToolTip(ToolTip(tr(types[t].tip)));
        // All type buttons start hidden; SetEnabledTypes decides which of them appear. The group
        // id given next is the type index itself.
        b->hide();
        m_pTypeGroup->addButton(b, t);
        m_TypeButtons[t] = b;
    }
    // Standard, colour filter and colourize first, then composite, texture, 3D.
    for (int t : {int(eMT_STANDARD), int(eMT_COLORFILTER), int(eMT_COLORIZE), int(eMT_COMPOSITE), int(eMT_TEXTURE),
                  int(eMT_3D)})
        row->addWidget(m_TypeButtons[t], 0);
    row->addItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CSePa_MaskControls::CreateSubTypeRow(QWidget *groupBox)
{
    auto *row = new QHBoxLayout;
    // The row joins the group's layout before it is filled. Widgets made without a parent, such as
    // the combo box below, are then given their parent by addWidget.
    static_cast<QBoxLayout *>(groupBox->layout())->addLayout(row, 0);
    const int side = GUI::ScaleForScreen(26, 1.0f);
    auto *activate = new GUI::CPushButton(this);
    m_pActivate = activate;
    m_pActivate->setObjectName(QStringLiteral("SP_activate"));
    m_pActivate->setFixedSize(side, side);
    m_pActivate->setToolTip(ToolTip(tr("tooltip Selective Painter Window Activate Mask")));
    m_pActivate->setCheckable(true);
    m_pActivate->setChecked(false);
    row->addWidget(m_pActivate, 0, Qt::AlignLeft);
    // The clicked signal comes from the user and not from setChecked, so the refresh in Update
    // does not activate or deactivate a mask.
    connect(m_pActivate, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);

    m_pSubTypes = new GUI::CComboBox;
    m_pSubTypes->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypes->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypes->setToolTip(ToolTip(tr("tooltip Selective Painter Window Subtype Selector")));
    row->addWidget(m_pSubTypes);
    // This signal also comes when code changes the row. SelectRow relies on that, while
    // FillSubTypeSelector has to block it.
    connect(m_pSubTypes, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
    connect(m_pSubTypes, &GUI::CComboBox::SigContextMenu, this, &CSePa_MaskControls::OnSubTypeContextMenu);

    QPushButton *remove = m_pLayerSlots->RemoveButton();
    row->addWidget(remove, 0, Qt::AlignRight);
    connect(remove, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
}

void CSePa_MaskControls::CreateLayerControls(QWidget *groupBox)
{
    static_cast<QBoxLayout *>(groupBox->layout())->addWidget(m_pLayerSlots);
    // The slider, selector and check box can also change during a refresh of the layer slots.
    // Their handlers therefore ask IsRefreshing before they write anything.
    connect(m_pLayerSlots->IntensitySlider(), &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    connect(m_pLayerSlots->LayerFXSelector(), &QComboBox::currentIndexChanged, this,
            &CSePa_MaskControls::OnLayerFXSelected);
    connect(m_pLayerSlots->SmartModeCheckBox(), &GUI::CCheckBox::SigValueChanged, this,
            &CSePa_MaskControls::STD_OnSmartMode);
    connect(m_pLayerSlots->DefaultsButton(), &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

void CSePa_MaskControls::CreateOperationsBar(QWidget *groupBox)
{
    auto *v = static_cast<QBoxLayout *>(groupBox->layout());
    auto *r1 = new QHBoxLayout, *r2 = new QHBoxLayout, *r3 = new QHBoxLayout;
    v->addLayout(r1);
    v->addLayout(r2);
    v->addLayout(r3);
    connect(AddButton(r1, "SP_Undo", tr("tooltip Selective Painter Window Undo")), &QPushButton::clicked, this,
            &CSePa_MaskControls::OnUndo);
    connect(AddButton(r1, "SP_Redo", tr("tooltip Selective Painter Window Redo")), &QPushButton::clicked, this,
            &CSePa_MaskControls::OnRedo);
    r1->addStretch(1);
    connect(AddButton(r1, "SP_MaskInvert", tr("tooltip Selective Painter Window Invert Mask")), &QPushButton::clicked,
            this, &CSePa_MaskControls::OnInvert);
    connect(AddButton(r1, "SP_MaskClear", tr("tooltip Selective Painter Window Clear Mask")), &QPushButton::clicked,
            this, &CSePa_MaskControls::OnClear);
    const char *const ops[] = {"SP_ErodeSmall", "SP_ErodeLarge", "SP_DilateSmall",
                               "SP_DilateLarge", "SP_SmoothLight", "SP_SmoothStrong"};
    const QString opTips[] = {tr("tooltip Selective Painter Window Erode Mask Light"),
                              tr("tooltip Selective Painter Window Erode Mask Strong"),
                              tr("tooltip Selective Painter Window Dilate Mask Light"),
                              tr("tooltip Selective Painter Window Dilate Mask Strong"),
                              tr("tooltip Selective Painter Window Smooth Mask Light"),
                              tr("tooltip Selective Painter Window Smooth Mask Strong")};
    // The order of the names carries meaning: OnOperation derives the kind from i / 2 and the
    // strength from i & 1, so small and large have to alternate.
    for (int i = 0; i < 6; ++i)
        connect(AddButton(r2, ops[i], opTips[i]), &QPushButton::clicked, this, [this, i] { OnOperation(i); });
    connect(AddButton(r3, "SP_MaskCopy", tr("tooltip Selective Painter Window Copy Mask")), &QPushButton::clicked, this,
            &CSePa_MaskControls::OnCopy);
    const char *const pastes[] = {"SP_MaskPaste", "SP_MaskPaste_Max", "SP_MaskPaste_Min", "SP_MaskPaste_MaxSubMin"};
    const QString pasteTips[] = {tr("tooltip Selective Painter Window Paste Mask"),
                                 tr("tooltip Selective Painter Window Paste Mask Max"),
                                 tr("tooltip Selective Painter Window Paste Mask Min"),
                                 tr("tooltip Selective Painter Window Paste Mask MaxSubMin")};
    // The index goes unchanged to PasteToSelectedMask as the paste mode; the order of these four
    // names must not be changed on its own.
    for (int i = 0; i < 4; ++i)
        connect(AddButton(r3, pastes[i], pasteTips[i]), &QPushButton::clicked, this, [this, i] { OnPaste(i); });
    r3->addStretch(1);
    connect(AddButton(r3, "SP_save_mask", tr("tooltip Selective Painter Window Save Mask")), &QPushButton::clicked,
            this, &CSePa_MaskControls::OnSave);
    connect(AddButton(r3, "SP_load_mask", tr("tooltip Selective Painter Window Load Mask")), &QPushButton::clicked,
            this, &CSePa_MaskControls::OnLoad);
}

void CSePa_MaskControls::CreateTypeControlStack(QWidget *groupBox)
{
    // Made inside the group box: a filled stack moved in afterwards would be
    // styled twice. Its pages continue the box's background.
    m_pTypeControls = new CSePa_TypeControlStack(m_pModel, groupBox, groupBox);
    static_cast<QBoxLayout *>(groupBox->layout())->addWidget(m_pTypeControls);
    // Page 0 is the empty one, so the standard page lies at 1 + eMT_STANDARD. The constructor of
    // the stack gave each page a vertical box layout, which makes the cast valid.
    STD_CreateControls(static_cast<QBoxLayout *>(m_pTypeControls->widget(1 + eMT_STANDARD)->layout()));
    CSePa_CompositePage *com = m_pTypeControls->CompositePage();
    connect(com->Thumbnail(), &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);
    connect(com->TilingButton(), &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(com->AutoAspectButton(), &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(com->FlipXButton(), &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(com->FlipYButton(), &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);
    // Pairs a slider id of the page with the slot that handles it. The slots pass the same id on
    // to ComSlider, so a pair has to name the same value on both sides.
    const std::pair<int, void (CSePa_MaskControls::*)()> comSliders[] = {
        {CSePa_CompositePage::eAspect, &CSePa_MaskControls::COM_OnAspect},
        {CSePa_CompositePage::eZoom, &CSePa_MaskControls::COM_OnZoom},
        {CSePa_CompositePage::eScrollH, &CSePa_MaskControls::COM_OnScrollH},
        {CSePa_CompositePage::eScrollV, &CSePa_MaskControls::COM_OnScrollV},
        {CSePa_CompositePage::eLuminance, &CSePa_MaskControls::COM_OnLuminance},
        {CSePa_CompositePage::eContrast, &CSePa_MaskControls::COM_OnContrast},
        {CSePa_CompositePage::eSaturation, &CSePa_MaskControls::COM_OnSaturation}};
    for (const auto &s : comSliders)
        connect(com->Slider(s.first), &GUI::CSlider::SigValueChanged, this, s.second);
    connect(com->DefaultsButton(), &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);

    CSePa_TexturePage *txt = m_pTypeControls->TexturePage();
    connect(txt->Thumbnail(), &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    // The same scheme for the texture page, with TxtSlider as the common end.
    const std::pair<int, void (CSePa_MaskControls::*)()> txtSliders[] = {
        {CSePa_TexturePage::eScale, &CSePa_MaskControls::TXT_OnScale},
        {CSePa_TexturePage::eScaleH, &CSePa_MaskControls::TXT_OnScaleH},
        {CSePa_TexturePage::eScaleV, &CSePa_MaskControls::TXT_OnScaleV},
        {CSePa_TexturePage::eOffsetH, &CSePa_MaskControls::TXT_OnOffsetH},
        {CSePa_TexturePage::eOffsetV, &CSePa_MaskControls::TXT_OnOffsetV},
        {CSePa_TexturePage::eLuminance, &CSePa_MaskControls::TXT_OnLuminance},
        {CSePa_TexturePage::eContrast, &CSePa_MaskControls::TXT_OnContrast},
        {CSePa_TexturePage::eGammaR, &CSePa_MaskControls::TXT_OnGammaR},
        {CSePa_TexturePage::eGammaG, &CSePa_MaskControls::TXT_OnGammaG},
        {CSePa_TexturePage::eGammaB, &CSePa_MaskControls::TXT_OnGammaB},
        {CSePa_TexturePage::eColorSource, &CSePa_MaskControls::TXT_OnColorSource},
        {CSePa_TexturePage::eSpecularity, &CSePa_MaskControls::TXT_OnSpecularity},
        {CSePa_TexturePage::eImageStructure, &CSePa_MaskControls::TXT_OnImageStructure},
        {CSePa_TexturePage::eDistortH, &CSePa_MaskControls::TXT_OnDistortH},
        {CSePa_TexturePage::eDistortV, &CSePa_MaskControls::TXT_OnDistortV}};
    for (const auto &s : txtSliders)
        connect(txt->Slider(s.first), &GUI::CSlider::SigValueChanged, this, s.second);
    connect(txt->DefaultsButton(), &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
}

void CSePa_MaskControls::STD_CreateControls(QBoxLayout *pageLayout)
{
    pageLayout->setContentsMargins(0, 0, 0, 0);
    // The smart mode controls are made by the layer slots but shown on the standard page, so they
    // are visible only with a mask of that type.
    pageLayout->addWidget(m_pLayerSlots->SmartModeArea());
}

CSePa_MaskControls::CNestedControlWidget::CNestedControlWidget(QWidget *parent) : QWidget(parent)
{
    // Starts as a hidden, see-through container with an empty column that its user fills and
    // shows.
    setAttribute(Qt::WA_TranslucentBackground);
    new QVBoxLayout(this);
    hide();
}

void CSePa_MaskControls::CreateShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    // The shortcuts click the buttons instead of calling the handlers. A click on a disabled
    // button does nothing, so the keys obey the undo and redo states set in Update. The buttons
    // must exist by now, as Button finds them by name.
    for (const char *name : {"undo", "redo"})
        if (QShortcut *s = registry->CreateShortcut(this, QLatin1String(name), 0))
            connect(s, &QShortcut::activated, Button(qstrcmp(name, "undo") == 0 ? "SP_Undo" : "SP_Redo"),
                    &QPushButton::click);
}

// Makes a button whose object name serves as icon name and as the key for Button. It is added to
// m_Buttons, and Update enables everything in that list according to the mask's state.
QPushButton *CSePa_MaskControls::AddButton(QLayout *row, const char *name, const QString &tip)
{
    auto *b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(name)));
    b->setToolTip(ToolTip(tip));
    const int side = GUI::ScaleForScreen(26);
    b->setFixedSize(side, side);
    row->addWidget(b);
    m_Buttons.append(b);
    return b;
}

// Gives null for a name that was not added. Update and CreateShortcuts use the result without a
// test, so their names must match those in CreateOperationsBar exactly.
QPushButton *CSePa_MaskControls::Button(const char *name) const
{
    for (QPushButton *b : m_Buttons)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

QPushButton *CSePa_MaskControls::TypeButton(int typeIdx) const
{
    return typeIdx >= 0 && typeIdx < kSePa_MaskTypeCount ? m_TypeButtons[typeIdx] : nullptr;
}

QString CSePa_MaskControls::GetTypeName(int type)
{
    static const char *const names[kSePa_MaskTypeCount] = {"Standard", "Composite",   "Texture",
                                                           "3D",       "Colorfilter", "Colorize"};
    return type >= 0 && type < kSePa_MaskTypeCount ? QString::fromLatin1(names[type])
                                                   : QStringLiteral("___UNKNOWN___");
}

// Gives the slots of a type in the order of the rows: the value at place r is the slot shown in
// row r. The first three cases are fixed; composite, texture and colourize masks take the order
// kept in the model, which the user can change.
QVector<unsigned int> CSePa_MaskControls::OrderList(int typeIdx) const
{
    switch (typeIdx) {
    case eMT_STANDARD:
        // The standard masks in the order of their use; slots 5, 7 and 14
        // are not offered in this edition.
        return {0, 12, 13, 1, 2, 3, 4, 8, 9, 10, 11, 6};
    case eMT_3D:
        return {0};
    case eMT_COLORFILTER:
        return {0, 1, 2, 3, 4, 5, 6, 7};
    default:
        return m_pModel->GetOrder(typeIdx);
    }
}

// Turns a row into a slot. In the standard list row 1 gives slot 12 and row 11 gives slot 6; row
// 12 lies beyond its twelve entries and gives kNoSubType. The model's mapper calls this too, so
// the painter's layers and the rows share one order.
unsigned int CSePa_MaskControls::MapToSubTypeIdx(int typeIdx, int row) const
{
    const QVector<unsigned int> order = OrderList(typeIdx);
    const unsigned int result = (typeIdx >= 0 && typeIdx < kSePa_MaskTypeCount && row >= 0 && row < order.size())
                                    ? order[row]
                                    : kNoSubType;
    std::printf("CSePa_MaskControls::MapToSubTypeIdx() - Type: %d  Size: %d  Idx: %d --> %d\n", typeIdx,
                int(order.size()), row, int(result));
    return result;
}

QString CSePa_MaskControls::GetSubTypeName(int typeIdx, int slotIdx) const
{
    if (typeIdx < 0 || typeIdx >= kSePa_MaskTypeCount)
        return QStringLiteral("___UNKNOWN___");
    // A name the user gave replaces the row's own.
    const QVector<QString> userNames = m_pModel->GetNames(typeIdx);
    if (slotIdx >= 0 && slotIdx < userNames.size() && !userNames[slotIdx].isEmpty())
        return userNames[slotIdx];
    return DefaultSubTypeName(typeIdx, slotIdx);
}

int CSePa_MaskControls::CurrentType() const { return m_iCurrentType; }

// Sets which types can be chosen. A type needs its bit from kTypeFlag and at least one enabled
// sub-type. Flags of 3 are bits 1 and 2 and thus allow types 0 and 4. No type is selected here;
// InitTypeSelector does that when the controls are shown.
void CSePa_MaskControls::SetEnabledTypes(quint32 typeFlags)
{
    m_uEnabledTypes = 0;
    m_iFirstEnabledType = -1;
    bool enabled[kSePa_MaskTypeCount] = {};
    for (int t = 0; t < kSePa_MaskTypeCount; ++t) {
        m_TypeButtons[t]->hide();
        if (HasEnabledSubType(t) && (typeFlags & quint32(kTypeFlag[t])) == quint32(kTypeFlag[t])) {
            enabled[t] = true;
            ++m_uEnabledTypes;
            if (m_iFirstEnabledType < 0)
                m_iFirstEnabledType = t;
        }
    }
    // One type needs no choice.
    if (m_uEnabledTypes >= 2)
        for (int t = 0; t < kSePa_MaskTypeCount; ++t)
            m_TypeButtons[t]->setVisible(enabled[t]);
}

void CSePa_MaskControls::InitTypeSelector()
{
    std::printf("CSePa_MaskControls::InitTypeSelector() -> Num available type(s): %u - First available index: %d - "
                "First enabled index: %d\n",
                m_uAvailableTypes, m_iFirstAvailableType, m_iFirstEnabledType);
    if (m_iFirstEnabledType < 0 || m_iFirstEnabledType >= kSePa_MaskTypeCount)
        return;
    // Checking the button does not raise idPressed, so the selection is made by hand. It is forced
    // because on a later show the type may be the current one already, and the rows would then not
    // be filled again.
    m_TypeButtons[m_iFirstEnabledType]->setChecked(true);
    OnTypeSelected(m_iFirstEnabledType, true);
}

// Makes a type current. Pressing the button of the current type again changes nothing unless
// forced is set. FillSubTypeSelector reads m_iCurrentType, so it is set before that call; the
// first mask of the type is selected by the time the update is signalled.
void CSePa_MaskControls::OnTypeSelected(int typeIdx, bool forced)
{
    if (typeIdx < 0 || typeIdx >= kSePa_MaskTypeCount || (!forced && typeIdx == m_iCurrentType))
        return;
    std::printf("CSePa_MaskControls::OnTypeSelected() -> %d - Forced: %s\n", typeIdx, forced ? "Yes" : "No");
    m_iCurrentType = typeIdx;
    // A type chosen from elsewhere than its button shows on the buttons too.
    if (!m_TypeButtons[typeIdx]->isChecked())
        m_TypeButtons[typeIdx]->setChecked(true);
    FillSubTypeSelector();
    InitTypeControls();
    emit SigUpdate(kSePa_UpdateLayer);
}

void CSePa_MaskControls::FillSubTypeSelector()
{
    // Clearing the list and adding the first item both change the current row. Without the block
    // OnSubTypeSelected would run in the middle of filling. It blocks the combo box alone; this
    // widget's own signals still go out.
    const QSignalBlocker block(m_pSubTypes);
    m_pSubTypes->clear();
    const int type = m_iCurrentType;
    if (type >= 0 && type < kSePa_MaskTypeCount) {
        const int slotCount = CSePa_MaskDescription::sGetSubTypeAmount(type);
        // The list is to open without scrolling, with a minimum of 1 for a type without slots.
        m_pSubTypes->setMaxVisibleItems(std::max(1, slotCount));
        for (int row = 0; row < slotCount; ++row) {
            // Rows beyond the order list and masks the edition lacks are left out.
            const unsigned int s = MapToSubTypeIdx(type, row);
            if (s == kNoSubType ||
                !CSePa_MaskDescription::sIsEnabled(type, CSePa_MaskDescription::sGetSubType(type, int(s))))
                continue;
            // The slot is stored with the item, since leaving out rows shifts the ones after them:
            // an item's place need not be its row in the order list.
            m_pSubTypes->addItem(QIcon(), GetSubTypeName(type, int(s)), QVariant::fromValue(s));
        }
    }
    if (m_pSubTypes->count() > 0) {
        m_pSubTypes->setCurrentIndex(0);
        // With the signals blocked, setCurrentIndex reaches nobody, so the selection is announced
        // by this call. For an empty list nothing is selected.
        OnSubTypeSelected(0);
    }
}

QString CSePa_MaskControls::DefaultSubTypeName(int type, int slot)
{
    if (type == eMT_STANDARD && slot >= 0 && slot < 15)
        return tr(kStandardNames[slot]);
    if (type == eMT_COLORFILTER && slot >= 0 && slot < 8)
        return tr(kColourFilterNames[slot]);
    // The remaining types share one numbered name that counts from 1: slot 0 inserts 1 and slot 9
    // inserts 10.
    return tr("mask_composite_%1").arg(slot + 1, 0, 10, QLatin1Char(' '));
}

// Forced, as the type is mostly the current one and its order or names have changed. The rows are
// filled anew and the first one is selected.
void CSePa_MaskControls::ReselectType(int type) { OnTypeSelected(type, true); }

bool CSePa_MaskControls::SelectRow(int row)
{
    if (row < 0 || row >= m_pSubTypes->count())
        return false;
    // A combo box raises no signal when it is set to the row it already has. Calling the handler
    // directly makes sure that the mask is announced in both cases.
    if (m_pSubTypes->currentIndex() == row)
        OnSubTypeSelected(row);
    else
        m_pSubTypes->setCurrentIndex(row);
    return true;
}

// Turns a row of the selector into a mask description and announces it. The slot comes from the
// item's data and not from the row. A sub-type that is not enabled is announced as (-1, -1), which
// stands for no mask.
void CSePa_MaskControls::OnSubTypeSelected(int row)
{
    const int type = m_iCurrentType;
    if (type < 0 || type >= kSePa_MaskTypeCount || row < 0 || row >= m_pSubTypes->count())
        return;
    const int slot = int(m_pSubTypes->itemData(row).toUInt());
    const int id = CSePa_MaskDescription::sGetSubType(type, slot);
    const CSePa_MaskDescription d =
        CSePa_MaskDescription::sIsEnabled(type, id) ? CSePa_MaskDescription(type, id) : CSePa_MaskDescription(-1, -1);
    std::printf("OCSePa_MaskControls::OnSubTypeSelected() -> Type: %d   Index: %d\n", d.m_iType,
                CSePa_MaskDescription::sGetIndex(d.m_iType, d.m_iSubType));
    emit SigSelected(d);
    // Painting stops with every selection, including a repeated one, so a brush set up for the
    // former mask is not carried over to the next.
    emit SigStopPainting();
}

void CSePa_MaskControls::OnSubTypeContextMenu(int row, QPoint globalPos)
{
    m_pSubTypeMenu->OnSubTypeContextMenu(m_iCurrentType, row, m_pSubTypes->count(), globalPos);
}

void CSePa_MaskControls::OnImageEntered() {}

void CSePa_MaskControls::InitTypeControls()
{
    // The stack may not be there yet. For the two types with a picture, the thumbnail is emptied
    // so that it does not show that of the mask selected before.
    if (m_pTypeControls) {
        if (m_iCurrentType == eMT_COMPOSITE)
            m_pTypeControls->CompositePage()->Thumbnail()->Clear();
        else if (m_iCurrentType == eMT_TEXTURE)
            m_pTypeControls->TexturePage()->Thumbnail()->Clear();
    }
    std::printf("CSePa_MaskControls::InitTypeControls() -> Num available layer FX: %d\n",
                GUI::CountSelectableItems(m_pLayerSlots->LayerFXSelector()));
}

// Brings the buttons in line with the selected mask. Valid means that a mask is selected and can
// be worked on, active that it also takes part in the result; most operations need the second.
void CSePa_MaskControls::Update()
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    const bool valid = c.IsMasksAvailable() && c.IsSelectedMaskValid();
    const bool active = valid && c.IsSelectedMaskActive();
    m_bRefreshing = true;
    m_pActivate->setEnabled(valid);
    m_pActivate->setChecked(active);
    m_pActivate->setIcon(QIcon::fromTheme(QLatin1String(active ? "SP_MaskActive" : "SP_MaskInActive")));
    m_bRefreshing = false;
    m_pLayerSlots->Refresh(CurrentType());
    // Sets all operation buttons at once; the lines below then correct the exceptions, so they
    // have to come after this loop.
    for (QPushButton *b : std::as_const(m_Buttons))
        b->setEnabled(active);
    // An inactive mask can still be loaded, and pasted into when a copy exists.
    Button("SP_load_mask")->setEnabled(valid);
    // With a copy and another active mask selected, all four pastes are on. On another inactive
    // mask, or on the active mask the copy came from, the plain paste alone is on. If the copied
    // mask is itself inactive, none is.
    const bool copied = c.HasCopiedMask(), copySelected = c.IsCopiedMaskSelected();
    for (const char *n : {"SP_MaskPaste", "SP_MaskPaste_Max", "SP_MaskPaste_Min", "SP_MaskPaste_MaxSubMin"}) {
        const bool plain = qstrcmp(n, "SP_MaskPaste") == 0;
        // Right after a copy only the plain paste makes sense on the same mask.
        Button(n)->setEnabled(valid && copied && (plain ? (active || !copySelected) : (active && !copySelected)));
    }
    // Argument 0 asks for undo and 1 for redo, as in PerformUndoRedo. Both depend on the mask
    // being valid, so they are also offered for an inactive mask.
    Button("SP_Undo")->setEnabled(valid && c.IsUndoRedoAvailable(0));
    Button("SP_Redo")->setEnabled(valid && c.IsUndoRedoAvailable(1));
}

void CSePa_MaskControls::Recompute() { RecomputeAll(m_pModel); }

void CSePa_MaskControls::OnActivate()
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    if (!c.IsSelectedMaskValid())
        return;
    SSePa_MaskBufferParam *p = c.GetBuffer(c.GetSelectedMask()).GetParam();
    if (!p)
        return;
    // The click has already changed the button, so its state is the new one. Switching off leaves
    // bOccupied as it is; a mask that was once in use stays marked as such.
    p->bActive = m_pActivate->isChecked();
    if (p->bActive)
        p->bOccupied = true;
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

void CSePa_MaskControls::OnUndo()
{
    std::printf("CSePa_MaskControls::OnUndo()\n");
    // The result is calculated again only if a step was really taken. The signal goes out in both
    // cases, without the image flag when nothing changed.
    const bool done = m_pModel->Masks().PerformUndoRedo(0);
    if (done)
        Recompute();
    emit SigUpdate(done ? kSePa_UpdateImage : 0);
}

void CSePa_MaskControls::OnRedo()
{
    std::printf("CSePa_MaskControls::OnRedo()\n");
    const bool done = m_pModel->Masks().PerformUndoRedo(1);
    if (done)
        Recompute();
    emit SigUpdate(done ? kSePa_UpdateImage : 0);
}

// Example: i = 3, the button SP_DilateLarge, gives kind 1 and the strong variant; i = 4,
// SP_SmoothLight, gives kind 2 and the light one. If the operation reports failure, there is
// neither a calculation nor a signal.
void CSePa_MaskControls::OnOperation(int i)
{
    if (i < 0 || i > 5)
        return;
    // List 1 holds the redo steps. They build on the state before this edit and would not fit the
    // mask after it, so the edits from here on drop them first.
    m_pModel->Masks().ClearUndoRedo(1);
    if (!m_pModel->Masks().PerformOnSelectedMask(i / 2, (i & 1) != 0))
        return;
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

void CSePa_MaskControls::OnInvert()
{
    m_pModel->Masks().ClearUndoRedo(1);
    m_pModel->Masks().InvertSelectedMask();
    // The mask has to be changed before this call, since the result is made from the masks as they
    // are now.
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

void CSePa_MaskControls::OnClear()
{
    m_pModel->Masks().ClearUndoRedo(1);
    m_pModel->Masks().ClearSelectedMask();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

void CSePa_MaskControls::OnCopy()
{
    m_pModel->Masks().CopySelectedMask();
    // Copying changes no pixel, so no flag is set; the signal still lets the paste buttons learn
    // that a copy exists.
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste(int mode)
{
    m_pModel->Masks().ClearUndoRedo(1);
    // Without a successful paste the result stays as it was and the costly calculation is skipped;
    // the view is asked to renew itself either way.
    if (m_pModel->Masks().PasteToSelectedMask(mode))
        Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

void CSePa_MaskControls::OnSave()
{
    m_pModel->Masks().SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    m_pModel->Masks().ClearUndoRedo(1);
    // Loading works like pasting: calculation on success alone, signal in both cases. Update
    // offers this for an inactive mask as well.
    if (m_pModel->Masks().LoadToSelectedMask())
        Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

// ---- layer slots ------------------------------------------------------------------------------

void CSePa_MaskControls::OnLayerFXSelected(int row)
{
    // The selector changes its row during a refresh too, and such a change must not be taken as
    // the user's choice; the remaining tests keep the row within the list.
    QComboBox *fx = m_pLayerSlots->LayerFXSelector();
    if (m_pLayerSlots->IsRefreshing() || m_iCurrentType < 0 || m_iCurrentType >= kSePa_MaskTypeCount || row < 0 ||
        row >= fx->count())
        return;
    const QVariant v = fx->itemData(row);
    if (!v.isValid())
        return; // a separator
    const unsigned int id = v.toUInt();
    std::printf("OCSePa_MaskControls::OnLayerFXSelected() -> Index: %d   FX: %u\n", row, id);
    CSePa_MaskContainer &c = m_pModel->Masks();
    SSePa_MaskBufferParam *p = c.GetBuffer(c.GetSelectedMask()).GetParam();
    if (!p)
        return;
    // The effect's own id from the item data is stored, not the row, so the value stays right when
    // the list is built in another order.
    p->iLayerFX = std::int32_t(id);
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

void CSePa_MaskControls::OnIntensity()
{
    if (m_pLayerSlots->IsRefreshing())
        return;
    CSePa_MaskContainer &c = m_pModel->Masks();
    SSePa_MaskBufferParam *p = c.GetBuffer(c.GetSelectedMask()).GetParam();
    if (!p)
        return;
    // Intensity and layer effect lie in the mask buffer's record, beside the active state. Smart
    // mode and the page values lie in the settings that the container's GetParam returns.
    p->fIntensityRel = m_pLayerSlots->IntensitySlider()->GetValueRel();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

void CSePa_MaskControls::STD_OnSmartMode()
{
    if (m_pLayerSlots->IsRefreshing())
        return;
    std::printf("CSePa_MaskControls::STD_OnSmartMode()\n");
    CSePa_MaskContainer &c = m_pModel->Masks();
    // The settings are reached by reference, so the assignment changes the mask's own record and
    // the calculation that follows sees it.
    c.GetParam(c.GetSelectedMask()).bSTD_SmartMode = m_pLayerSlots->SmartModeCheckBox()->GetValue();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

// The defaults buttons of the layer slots, the composite page and the texture page all lead here.
// The selected mask decides which settings are reset, not the button. The user is asked first, and
// a refusal leaves everything untouched.
void CSePa_MaskControls::Common_OnDefaults()
{
    std::printf("CSePa_MaskControls::Common_OnDefaults()\n");
    CSePa_MaskContainer &c = m_pModel->Masks();
    if (!c.IsSelectedMaskValid())
        return;
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen die Einstellungen für diesen Bereich wirklich zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    c.GetParam(c.GetSelectedMask()).SetDefaults();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

// Deletes the selected mask after a question. A mask with its own settings loses those too; for
// one without, the shared settings stay, and the question is worded to match.
void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    if (!c.IsSelectedMaskValid())
        return;
    const CSePa_MaskDescription d = c.GetSelectedMask();
    SSePa_MaskBufferParam *bp = c.GetBuffer(d).GetParam();
    if (!bp)
        return;
    // Read before bp->Reset() below, which renews the record this comes from; the decision about
    // the settings is made after it.
    const bool own = bp->bOwnSettings;
    // The question keeps the texts of the layer controls that show the button.
    auto text = [](const char *source) { return QCoreApplication::translate("CSePa_LayerSlots", source); };
    if (!GUI::SecurityQuery(
            this, text(QT_TRANSLATE_NOOP("CSePa_LayerSlots", "Maske Löschen")),
            own ? text(QT_TRANSLATE_NOOP("CSePa_LayerSlots", "Soll die Maske inklusive aller Einstellungen gelöscht werden?"))
                : text(QT_TRANSLATE_NOOP("CSePa_LayerSlots", "Soll die untergeordnete Maske wirklich gelöscht werden?")),
            text(QT_TRANSLATE_NOOP("CSePa_LayerSlots", "Ja")), text(QT_TRANSLATE_NOOP("CSePa_LayerSlots", "Nein")), true,
            true))
        return;
    // A composite mask's picture goes: the checkerboard stands in again.
    if (d.m_iType == eMT_COMPOSITE) {
        // A composite mask's image has the same index as its slot. Marking the image as free is
        // enough here; the record may be missing, in which case nothing has to be marked.
        const int slot = CSePa_MaskDescription::sGetIndex(d.m_iType, d.m_iSubType);
        if (SSePa_BufferParam *ip = m_pModel->Images().GetImage(slot).GetParam())
            ip->bOccupied = false;
    }
    // The undo steps go as well, because an undo after the deletion could otherwise bring content
    // back into a mask that no longer exists.
    c.ForgetUndoRedo();
    c.ClearSelectedMask();
    bp->Reset();
    if (own)
        c.GetParam(d).ResetFresh();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

// ---- composite image page ------------------------------------------------------------------------

void CSePa_MaskControls::COM_OnImageClicked()
{
    // LoadImage returns false when no image was taken over, for example after a cancelled choice;
    // then nothing is calculated or signalled.
    if (!m_pTypeControls || !m_pTypeControls->CompositePage()->LoadImage())
        return;
    Recompute();
    emit SigUpdate(kSePa_UpdateImage | kSePa_UpdateLayer);
}

void CSePa_MaskControls::COM_OnTiling()
{
    if (!m_pTypeControls)
        return;
    CSePa_CompositePage *page = m_pTypeControls->CompositePage();
    // The button is checkable and has changed before the click arrives, so its state can be stored
    // as it is.
    page->SelectedParam()->bCOM_Tiling = page->TilingButton()->isChecked();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    if (!m_pTypeControls)
        return;
    CSePa_CompositePage *page = m_pTypeControls->CompositePage();
    page->SelectedParam()->bCOM_AutoAspect = page->AutoAspectButton()->isChecked();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

// The common end of the composite sliders: it looks up the value that belongs to the slider in the
// selected mask's settings and writes the slider's relative position there. An id without a value
// gives null and is ignored.
void CSePa_MaskControls::ComSlider(int which)
{
    if (!m_pTypeControls)
        return;
    CSePa_CompositePage *page = m_pTypeControls->CompositePage();
    float *value = CSePa_CompositePage::SliderValue(*page->SelectedParam(), which);
    if (!value)
        return;
    *value = page->Slider(which)->GetValueRel();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

// The connection table needs one member without parameters per slider; each of these adds the
// slider's id and leaves the work to ComSlider.
void CSePa_MaskControls::COM_OnZoom() { ComSlider(CSePa_CompositePage::eZoom); }
void CSePa_MaskControls::COM_OnScrollH() { ComSlider(CSePa_CompositePage::eScrollH); }
void CSePa_MaskControls::COM_OnScrollV() { ComSlider(CSePa_CompositePage::eScrollV); }
void CSePa_MaskControls::COM_OnLuminance() { ComSlider(CSePa_CompositePage::eLuminance); }
void CSePa_MaskControls::COM_OnContrast() { ComSlider(CSePa_CompositePage::eContrast); }
void CSePa_MaskControls::COM_OnSaturation() { ComSlider(CSePa_CompositePage::eSaturation); }
void CSePa_MaskControls::COM_OnAspect() { ComSlider(CSePa_CompositePage::eAspect); }

void CSePa_MaskControls::COM_OnImageFlipX()
{
    // The signal carries the layer flag besides the image flag, as the picture itself has changed
    // and not just a setting. If Flip reports false nothing is sent.
    if (m_pTypeControls && m_pTypeControls->CompositePage()->Flip(true))
        emit SigUpdate(kSePa_UpdateImage | kSePa_UpdateLayer);
}

void CSePa_MaskControls::COM_OnImageFlipY()
{
    if (m_pTypeControls && m_pTypeControls->CompositePage()->Flip(false))
        emit SigUpdate(kSePa_UpdateImage | kSePa_UpdateLayer);
}

// ---- texture page --------------------------------------------------------------------------------

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    CSePa_MaskContainer &c = m_pModel->Masks();
    // Only passes on the texture index the mask has now. Nothing is changed here; a new index is
    // stored through TXT_OnSelect.
    emit SigSelectTexture(c.GetParam(c.GetSelectedMask()).iTXT_TextureIdx);
}

void CSePa_MaskControls::TXT_OnSelect(int slot)
{
    std::printf("CSePa_MaskControls::TXT_OnSelect() -> Index: %d\n", slot);
    CSePa_MaskContainer &c = m_pModel->Masks();
    // The index must be in the settings before the calculation, which would otherwise still use
    // the former texture. The layer flag is sent along, as with a newly loaded composite image.
    c.GetParam(c.GetSelectedMask()).iTXT_TextureIdx = slot;
    Recompute();
    emit SigUpdate(kSePa_UpdateImage | kSePa_UpdateLayer);
}

// The counterpart of ComSlider for the texture page, with the settings taken directly from the
// container. Every slider change calculates the whole result again.
void CSePa_MaskControls::TxtSlider(int which)
{
    if (!m_pTypeControls)
        return;
    CSePa_MaskContainer &c = m_pModel->Masks();
    float *value = CSePa_TexturePage::SliderValue(c.GetParam(c.GetSelectedMask()), which);
    if (!value)
        return;
    *value = m_pTypeControls->TexturePage()->Slider(which)->GetValueRel();
    Recompute();
    emit SigUpdate(kSePa_UpdateImage);
}

// As with the composite sliders, these members exist for the connection table and differ in the
// slider id alone. A new slider needs an id, a member here and a pair in txtSliders.
void CSePa_MaskControls::TXT_OnScale() { TxtSlider(CSePa_TexturePage::eScale); }
void CSePa_MaskControls::TXT_OnScaleH() { TxtSlider(CSePa_TexturePage::eScaleH); }
void CSePa_MaskControls::TXT_OnScaleV() { TxtSlider(CSePa_TexturePage::eScaleV); }
void CSePa_MaskControls::TXT_OnOffsetH() { TxtSlider(CSePa_TexturePage::eOffsetH); }
void CSePa_MaskControls::TXT_OnOffsetV() { TxtSlider(CSePa_TexturePage::eOffsetV); }
void CSePa_MaskControls::TXT_OnSpecularity() { TxtSlider(CSePa_TexturePage::eSpecularity); }
void CSePa_MaskControls::TXT_OnLuminance() { TxtSlider(CSePa_TexturePage::eLuminance); }
void CSePa_MaskControls::TXT_OnContrast() { TxtSlider(CSePa_TexturePage::eContrast); }
void CSePa_MaskControls::TXT_OnGammaR() { TxtSlider(CSePa_TexturePage::eGammaR); }
void CSePa_MaskControls::TXT_OnGammaG() { TxtSlider(CSePa_TexturePage::eGammaG); }
void CSePa_MaskControls::TXT_OnGammaB() { TxtSlider(CSePa_TexturePage::eGammaB); }
void CSePa_MaskControls::TXT_OnImageStructure() { TxtSlider(CSePa_TexturePage::eImageStructure); }
void CSePa_MaskControls::TXT_OnDistortH() { TxtSlider(CSePa_TexturePage::eDistortH); }
void CSePa_MaskControls::TXT_OnDistortV() { TxtSlider(CSePa_TexturePage::eDistortV); }
void CSePa_MaskControls::TXT_OnColorSource() { TxtSlider(CSePa_TexturePage::eColorSource); }
