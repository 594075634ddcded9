/*
 * Draws the preview picture and turns mouse input into zooming, panning, colour picking and
 * horizon picking. UpdateImage hands a request to m_Calculation, whose result comes back through
 * OnShowResult as the 8-bit m_Picture and also feeds the histogram. UpdateLayout derives
 * m_ImageRect from zoom and centre; position lookups read that rectangle, so paintEvent and most
 * mouse handlers refresh it first. m_eMode decides what a mouse event means. A pick holds the
 * dialog's busy state, noted in m_bHoldsLock, until RepaintUnderMouse, Reset or the destructor
 * gives it back.
 */
#include "windows/rawmodule/CRawModuleImage.h"

#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleHistogram.h"
#include "windows/rawmodule/CRawModulePickers.h"
#include "windows/rawmodule/CRawModuleSpinner.h"

#include "app/CCursors.h"
#include "app/CShortcutRegistry.h"
#include "helper/HelperFunctions.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// Dark, opaque shade drawn under the white grid, arc and horizon line so that they stay visible on
// bright pictures.
constexpr QRgb kRawImageShadow = 0xFF2E2E2E;

// Gives null without a dialog, so callers have to cope with a missing column.
const CRawModuleControls *rawImageColumn(const CRawModule *dialog) { return dialog ? dialog->Controls() : nullptr; }
} // namespace

// The dialog is recognised by the parent's type. With any other parent m_pDialog is null: picks
// then run without a busy state, and no grid or picker settings are found.
CRawModuleImage::CRawModuleImage(QWidget *parent)
    : GUI::CBaseLabel(parent)
    , m_pDialog(qobject_cast<CRawModule *>(parent))
{
    setObjectName(QStringLiteral("rawmodule_image"));
    SetBorderWidth(3.0f);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    setMinimumSize(64, 64);
    // Without tracking, Qt sends move events only while a button is down, and m_bMouseOverImage
    // would not follow a hovering mouse.
    setMouseTracking(true);
    connect(&m_Calculation, &CRawModuleCalculation::SigUpdate, this, &CRawModuleImage::SigUpdate);
    connect(&m_Calculation, &CRawModuleCalculation::SigShowResult, this, &CRawModuleImage::OnShowResult);
    m_pSpinner = new CRawModuleSpinner(this, false, [this] { return m_Calculation.IsCalculating(); });
}

// A view destroyed in the middle of a pick still has to give the busy state back, or the dialog
// would stay busy.
CRawModuleImage::~CRawModuleImage()
{
    if (m_bHoldsLock && m_pDialog)
        m_pDialog->LeaveBusyState();
}

void CRawModuleImage::UpdateImage(bool recalculate, const CExposureSeries *series, int index,
                                  const SRawModuleData &data)
{
    if (series && recalculate)
        m_pSpinner->Start();
    // The builder captures data by reference and series as a bare pointer, so both must be alive
    // whenever it runs. Update is called without recalculate too, which gives a pending request
    // its chance.
    if (series)
        m_Calculation.Update(recalculate,
                             [series, index, &data] { return RawModulePreviewRequest(series, index, data); });
    // When a new picture was asked for, the repaint follows in OnShowResult; otherwise zoom, gamma
    // or grid changes have to be painted here.
    if (!recalculate) {
        update();
        UpdatePickCursor();
    }
    EmitMouseColor();
}

QImage CRawModuleImage::ToImage(const Helper::SBufferView &result)
{
    const int w = result.m_Size.width();
    const int h = result.m_Size.height();
    if (!result.m_pData || w <= 0 || h <= 0)
        return QImage();
    // The image may come back null when its memory cannot be allocated; callers get that null
    // image.
    QImage image(w, h, QImage::Format_RGB888);
    if (image.isNull())
        return image;
    for (int y = 0; y < h; ++y) {
        // Source rows are packed without gaps, while QImage pads each line to four bytes, hence
        // scanLine per row: 5 pixels are 15 source values but a 16-byte line. The cast makes the
        // offset a size_t product, which large pictures need. The shift keeps the high byte, so
        // 0x80FF becomes 128, not rounded.
        const unsigned short *src = result.m_pData + std::size_t(y) * w * 3;
        uchar *dst = image.scanLine(y);
        for (int i = 0; i < w * 3; ++i)
            dst[i] = uchar(src[i] >> 8);
    }
    return image;
}

// Swaps the shown picture for the source or the result while the right button is used. An empty
// buffer leaves picture and histogram alone, unlike OnShowResult, which takes over an empty result
// as no picture.
void CRawModuleImage::ShowBuffer(const Helper::SBufferView &buffer)
{
    const QImage image = ToImage(buffer);
    if (image.isNull())
        return;
    m_Picture = image;
    if (m_pHistogram)
        m_pHistogram->ShowHistogram(buffer);
    update();
}

void CRawModuleImage::OnShowResult(const Helper::SBufferView &result)
{
    m_pSpinner->Stop();
    m_Picture = ToImage(result);
    if (m_pHistogram)
        m_pHistogram->ShowHistogram(result);
    // Has to follow the assignment of m_Picture, because ZoomTo works out 100 per cent from the
    // new picture's size. The request is used up by this result.
    if (m_bResetZoomPending) {
        ZoomTo(QPointF(0.5, 0.5), 1.0f);
        m_bResetZoomPending = false;
    }
    update();
}

// ---- layout and zoom -------------------------------------------------------------------------------

void CRawModuleImage::UpdateLayout()
{
    // Cleared first, so that each early return leaves an empty rectangle, which GetImagePosition
    // reports as (-1, -1).
    m_ImageRect = QRectF();
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty() || m_Picture.isNull() || m_fZoom <= 0.0f)
        return;
    const double W = inner.width();
    const double H = inner.height();
    const QSizeF fit = Helper::FitToAspectRatioF(QSizeF(W, H), QSizeF(m_Picture.size()), 0);
    if (fit.isEmpty())
        return;
    // View size over fitted size, kept for panning. Divided by the zoom it gives view over shown
    // size, which turns a move in view fractions into one in image fractions.
    m_dScaleX = W / fit.width();
    m_dScaleY = H / fit.height();
    const double w = fit.width() * m_fZoom;
    const double h = fit.height() * m_fZoom;
    // The centre is the image position shown in the middle of the view. Half the view covers view
    // / 2 / shown of the picture, so the centre must keep that distance from both edges: view 1000
    // and shown 4000 allow 0.125 to 0.875. A picture that fits is centred. The max keeps the
    // bounds in order, as std::clamp is undefined when low exceeds high.
    auto clampCentre = [](double c, double view, double shown) {
        if (shown <= view)
            return 0.5;
        const double lo = std::clamp(view / 2 / shown, 0.0, 1.0);
        const double hi = std::clamp(1.0 - view / 2 / shown, 0.0, 1.0);
        return std::clamp(c, lo, std::max(lo, hi));
    };
    // The limited centre is written back, so a pan beyond the edge is not stored up and has no
    // dead travel on the way back.
    m_dCenterX = clampCentre(m_dCenterX, W, w);
    m_dCenterY = clampCentre(m_dCenterY, H, h);
    // Puts the centre point onto the middle of the view. With W 1000, w 4000 and centre 0.125, the
    // left edge is 500 - 500 = 0 from the inner left, so the picture starts exactly at the border.
    m_ImageRect = QRectF(inner.left() + W / 2 - m_dCenterX * w, inner.top() + H / 2 - m_dCenterY * h, w, h);
}

float CRawModuleImage::GetMaxZoom() const
{
    const QRectF inner = GetInnerRect();
    if (m_Picture.isNull() || inner.isEmpty())
        return 0.0f;
    // The zoom at which one image pixel covers one screen pixel. The larger ratio counts because
    // that side limits the fit: 6000 x 4000 in 1000 x 600 gives max(6, 6.67) = 6.67, and a maximum
    // of about 66.7.
    const float oneToOne = std::max(float(m_Picture.width() / inner.width()), float(m_Picture.height() / inner.height()));
    return std::max(1.0f, 10.0f * oneToOne);
}

void CRawModuleImage::SetZoom(float zoom)
{
    // A maximum of 0 means nothing is shown; the zoom then keeps its value.
    const float max = GetMaxZoom();
    if (max <= 0.0f)
        return;
    m_fZoom = max < 1.0f ? std::clamp(zoom, max, 1.0f) : std::clamp(zoom, 1.0f, max);
    update();
}

void CRawModuleImage::ZoomTo(const QPointF &imagePosition, float factor)
{
    const QRectF inner = GetInnerRect();
    if (m_Picture.isNull() || inner.isEmpty())
        return;
    // The factor is relative to 100 per cent, not to the current zoom: 1.0 for a 6000 pixel wide
    // picture in a 1000 pixel view of the same shape gives zoom 6. A picture smaller than the view
    // ends at 1, the fit.
    SetZoom(factor * std::max(float(m_Picture.width() / inner.width()), float(m_Picture.height() / inner.height())));
    // Stored without limits; the next UpdateLayout clamps it. Setting it after SetZoom is early
    // enough, since update() only schedules the paint.
    m_dCenterX = imagePosition.x();
    m_dCenterY = imagePosition.y();
}

bool CRawModuleImage::CanZoom() const
{
    const QRectF inner = GetInnerRect();
    if (m_Picture.isNull() || inner.isEmpty())
        return false;
    // Compares screen pixels per image pixel at the fit. A 100 pixel wide picture filling a 1000
    // pixel view already has 10, so there is no use in zooming further.
    return std::min(inner.width() / m_Picture.width(), inner.height() / m_Picture.height()) < 7.5;
}

void CRawModuleImage::CreateShortcuts(CShortcutRegistry *registry)
{
    if (!registry)
        return;
    if (QShortcut *in = registry->CreateShortcut(this, QStringLiteral("zoomIn"), 0))
        connect(in, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut *out = registry->CreateShortcut(this, QStringLiteral("zoomOut"), 0))
        connect(out, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

void CRawModuleImage::OnWheel(int delta)
{
    if (m_eMode != eMODE_NONE)
        return;
    // Only the sign of delta counts, which lets OnZoomIn and OnZoomOut pass 1 and -1. The second
    // factor is 1 / 1.1, so a step in and a step out cancel unless the zoom was clamped.
    ZoomBy(delta >= 0 ? 1.1f : 0.9090909f);
    emit SigUpdate(4);
}

void CRawModuleImage::OnZoomIn() { OnWheel(1); }
void CRawModuleImage::OnZoomOut() { OnWheel(-1); }

void CRawModuleImage::ClearPictures()
{
    m_Picture = QImage();
    // The canvas must go as well: paintEvent leaves its content standing during a calculation, and
    // the old picture would show through.
    m_Canvas = QImage();
    m_Overlay = QImage();
    setPixmap(QPixmap());
    update();
}

void CRawModuleImage::Reset()
{
    ClearPictures();
    // The busy state goes back before the flag is cleared. The pick ends here without SigPickColor
    // or SigPickRotate being emitted.
    if (m_bHoldsLock && m_pDialog)
        m_pDialog->LeaveBusyState();
    m_bHoldsLock = false;
    m_eMode = eMODE_NONE;
    m_dCenterX = m_dCenterY = 0.5;
    m_bMouseOverImage = false;
    m_dScaleX = m_dScaleY = 1.0;
    m_bResetZoomPending = false;
    m_dLastMouseX = m_dLastMouseY = 0.0;
    m_bGridDrawn = false;
    m_fZoom = 1.0f;
    m_fGamma = 1.0f;
    m_eRotateState = 1;
    m_iRotation = m_iNewRotation = m_iMaxRotation = m_iSector = 0;
    m_bRotationInBounds = false;
    m_HorizonLine = QLineF();
    // Gamma 0 marks the table as not built, so DrawImage fills it before its next use.
    m_fTableGamma = 0.0f;
    std::fill(std::begin(m_GammaTable), std::end(m_GammaTable), 0);
}

// ---- positions -------------------------------------------------------------------------------------

QPointF CRawModuleImage::GetImagePosition(const QPoint &point) const
{
    if (GetInnerRect().isEmpty() || m_ImageRect.isEmpty())
        return QPointF(-1, -1);
    // Not limited to 0..1: a point beside the picture gives a value below 0 or from 1 upwards,
    // which IsOnImage tests for.
    return QPointF((point.x() - m_ImageRect.left()) / m_ImageRect.width(),
                   (point.y() - m_ImageRect.top()) / m_ImageRect.height());
}

bool CRawModuleImage::IsOnImage(const QPoint &point) const
{
    // A zoomed picture reaches beyond the view, so lying inside m_ImageRect alone is not enough.
    if (!contentsRect().contains(point))
        return false;
    const QPointF p = GetImagePosition(point);
    // The upper end is excluded, because 1.0 would be the pixel just past the last one. The (-1,
    // -1) of an empty view fails here too.
    return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0;
}

bool CRawModuleImage::PixelColorAt(const QPointF &position, QColor *color) const
{
    *color = QColor(Qt::black);
    if (m_Picture.width() < 1 || m_Picture.height() < 1)
        return false;
    // A position off the picture gives the nearest edge pixel, so callers test IsOnImage where
    // that matters; 1.0 on a 6000 pixel width becomes 5999. The colour is read from m_Picture,
    // before the display gamma, which therefore does not alter a pick.
    const int x = std::clamp(int(m_Picture.width() * position.x()), 0, m_Picture.width() - 1);
    const int y = std::clamp(int(m_Picture.height() * position.y()), 0, m_Picture.height() - 1);
    *color = QColor::fromRgb(m_Picture.pixel(x, y));
    return true;
}

void CRawModuleImage::EmitMouseColor()
{
    QColor color(Qt::black);
    bool valid = false;
    // While panning or drawing the horizon an invalid black is sent, which tells receivers that
    // there is no colour under the mouse.
    if ((m_eMode == eMODE_NONE || m_eMode == eMODE_PICK_COLOR) && m_bMouseOverImage) {
        // The picture or zoom may have changed since the last paint, and the cursor is asked
        // directly because no mouse event leads here.
        UpdateLayout();
        valid = PixelColorAt(GetImagePosition(mapFromGlobal(QCursor::pos())), &color);
    }
    emit SigMouseColor(valid, color);
}

// ---- picking ---------------------------------------------------------------------------------------

void CRawModuleImage::OnPickColor(bool on)
{
    std::printf("CRawModuleImage::OnPickColor: %d\n", int(on));
    if (on) {
        if (m_eMode != eMODE_NONE)
            return;
        // A running calculation holds the dialog: no pick meanwhile.
        if (m_pDialog && !m_pDialog->EnterBusyState(this)) {
            // Reports that the pick did not begin. The mode is still eMODE_NONE, so an
            // OnPickColor(false) coming back from this signal does nothing.
            emit SigPickColor(false);
            return;
        }
        // Lock flag and mode must be set before UpdatePickCursor, which returns at once without
        // them.
        m_bHoldsLock = m_pDialog != nullptr;
        m_eMode = eMODE_PICK_COLOR;
        UpdatePickCursor();
        return;
    }
    // Switching off a pick that is not running must not release a busy state held by the other
    // pick.
    if (m_eMode != eMODE_PICK_COLOR)
        return;
    m_eMode = eMODE_NONE;
    RepaintUnderMouse();
}

void CRawModuleImage::OnPickRotate(bool on)
{
    std::printf("CRawModuleImage::OnPickRotate: %d\n", int(on));
    if (on) {
        if (m_eMode == eMODE_NONE)
            StartPickingRotate();
        return;
    }
    if (m_eMode != eMODE_PICK_ROTATE)
        return;
    m_eRotateState = 0;
    m_eMode = eMODE_NONE;
    RepaintUnderMouse();
}

void CRawModuleImage::StartPickingRotate()
{
    if (m_pDialog && !m_pDialog->EnterBusyState(this)) {
        emit SigPickRotate(false);
        return;
    }
    m_bHoldsLock = m_pDialog != nullptr;
    // The in-bounds flag starts as false, so a click without any mouse move ends the pick without
    // setting a rotation.
    m_iRotation = m_iNewRotation = m_iSector = 0;
    m_bRotationInBounds = false;
    m_eRotateState = 1;
    m_eMode = eMODE_PICK_ROTATE;
    m_HorizonLine = QLineF();
    const CRawModuleControls *column = rawImageColumn(m_pDialog);
    const auto *picker = column ? column->findChild<CRawModuleRotatePicker *>() : nullptr;
    if (picker && picker->RotationSlider()) {
        const CRawModuleSlider *slider = picker->RotationSlider();
        m_iRotation = slider->GetValue();
        // The nearer end of the slider limits both directions: a range of -600 to 900 allows +-600
        // minutes.
        m_iMaxRotation = std::min(std::abs(slider->GetMinimum()), std::abs(slider->GetMaximum()));
        std::printf("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%d\n", m_iMaxRotation);
    }
    UpdatePickCursor();
}

// Common end of both picks: gives the busy state back once, clears the flag so that Reset and the
// destructor do not do it again, and repaints the widget now under the cursor, which may be a
// different one or none.
void CRawModuleImage::RepaintUnderMouse()
{
    if (m_bHoldsLock && m_pDialog)
        m_pDialog->LeaveBusyState();
    m_bHoldsLock = false;
    if (QWidget *under = QApplication::widgetAt(QCursor::pos()))
        under->update();
    update();
}

// Only asks for the end of the pick. Mode and busy state stay until OnPickColor(false) or
// OnPickRotate(false) is called.
void CRawModuleImage::OnAbort()
{
    std::printf("CRawModuleImage::OnAbort - m_eMode: %d\n", m_eMode);
    if (m_eMode == eMODE_PICK_COLOR)
        emit SigPickColor(false);
    else if (m_eMode == eMODE_PICK_ROTATE)
        emit SigPickRotate(false);
}

void CRawModuleImage::PickColorAt(const QPointF &position)
{
    QColor color;
    if (!PixelColorAt(position, &color))
        return;
    // The end of the pick is announced before the colour, so a directly connected
    // OnPickColor(false) has released the busy state by the time the colour's receivers run.
    emit SigPickColor(false);
    emit SigSetColor(color);
}

// The turn d takes the line to its nearest axis in degrees and is subtracted in minutes. From 0, a
// line at 3 degrees gives d = -3 and a rotation of 180; at 357 degrees d = 3 gives -180. From 120
// the first line gives 300. An angle outside 0..360 leaves the rotation as it was.
int CRawModuleImage::RotationForLine(int startRotation, double a, int *sector)
{
    const double s = startRotation / 60.0 + a;
    // The sector uses the line's angle plus the rotation already set; from 315 degrees on it wraps
    // to axis 0.
    if (sector)
        *sector = s < 45 ? 0 : s < 135 ? 1 : s < 225 ? 2 : s < 315 ? 3 : 0;
    double d = 0.0;
    if (a >= 0 && a < 45)
        d = -a;
    else if (a >= 45 && a < 135)
        d = 90 - a;
    else if (a >= 135 && a < 225)
        d = 180 - a;
    else if (a >= 225 && a < 315)
        d = 270 - a;
    else if (a >= 315 && a < 360)
        d = 360 - a;
    return startRotation - Helper::Round(float(d * 60.0));
}

void CRawModuleImage::ComputeNewRotation()
{
    m_iNewRotation = RotationForLine(m_iRotation, m_HorizonLine.angle(), &m_iSector);
    // Both results are kept for the second PickRotate call and for the line's colour, so this has
    // to run on each move of the line's end.
    m_bRotationInBounds = std::abs(m_iNewRotation) <= m_iMaxRotation;
}

// The press calls this in state 1 and sets the start point, the release calls it in state 2 and
// finishes, so the line is drawn by dragging. Finishing, or having no picture, ends the pick
// through the signal at the bottom, even when the angle is rejected.
void CRawModuleImage::PickRotate(const QPoint &point)
{
    if (!m_Picture.isNull()) {
        if (m_eRotateState == 1) {
            m_eRotateState = 2;
            // Both ends on one point make a null line, which paintEvent does not draw until the
            // mouse has moved.
            m_HorizonLine = QLineF(point, point);
            return;
        }
        if (m_eRotateState == 2) {
            m_eRotateState = 0;
            if (m_bRotationInBounds)
                emit SigSetRotate(m_iNewRotation);
            else
                std::printf("CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.\n");
        }
    }
    emit SigPickRotate(false);
}

void CRawModuleImage::UpdatePickCursor()
{
    if (!m_bHoldsLock || (m_eMode != eMODE_PICK_COLOR && m_eMode != eMODE_PICK_ROTATE))
        return;
    const bool over = IsOnImage(mapFromGlobal(QCursor::pos()));
    // changeOverrideCursor replaces the topmost override cursor and has no effect if none is set,
    // so the depth of the cursor stack stays the same.
    if (!over)
        QApplication::changeOverrideCursor(Qt::ForbiddenCursor);
    else
        QApplication::changeOverrideCursor(m_eMode == eMODE_PICK_COLOR ? g_CursorPipette : g_CursorCross);
}

// ---- mouse -----------------------------------------------------------------------------------------

void CRawModuleImage::mousePressEvent(QMouseEvent *event)
{
    UpdateLayout();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && IsOnImage(p)) {
        // Starts a pan; the position is remembered because mouseMoveEvent works with differences.
        if (m_eMode == eMODE_NONE) {
            m_eMode = eMODE_MOVE;
            const QPointF r = GetRelativePos(p);
            m_dLastMouseX = r.x();
            m_dLastMouseY = r.y();
        } else if (m_eMode == eMODE_PICK_COLOR) {
            PickColorAt(GetImagePosition(p));
        } else if (m_eMode == eMODE_PICK_ROTATE) {
            PickRotate(p);
        }
    } else if (event->button() == Qt::RightButton) {
        if (m_eMode == eMODE_NONE)
            ShowBuffer(m_Calculation.Source());
        else if (m_eMode == eMODE_PICK_ROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(4);
    GUI::CBaseLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent *event)
{
    UpdateLayout();
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (m_eMode == eMODE_MOVE)
            m_eMode = eMODE_NONE;
        else if (m_eMode == eMODE_PICK_ROTATE) {
            // Letting go beside the picture cancels the line instead of finishing it.
            if (IsOnImage(p))
                PickRotate(p);
            else
                emit SigPickRotate(false);
        }
    } else if (event->button() == Qt::RightButton && m_eMode == eMODE_NONE && !m_Calculation.IsCalculating()) {
        // Brings the processed picture back after the right press showed the source. During a run
        // this is left out, as OnShowResult will replace the picture anyway.
        ShowBuffer(m_Calculation.Result());
    }
    emit SigUpdate(4);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        UpdateLayout();
        const QPoint p = event->position().toPoint();
        // Switches between fit and 100 per cent: any other zoom first returns to the fit, and only
        // from there does a double click enlarge around the clicked point.
        if (!Helper::FuzzyEqual(m_fZoom, 1.0f))
            SetZoom(1.0f);
        else if (IsOnImage(p))
            ZoomTo(GetImagePosition(p), 1.0f);
        emit SigUpdate(4);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent *event)
{
    UpdateLayout();
    const QPoint p = event->position().toPoint();
    m_bMouseOverImage = IsOnImage(p);
    if (m_eMode == eMODE_MOVE && m_fZoom > 0.0f) {
        const QPointF r = GetRelativePos(p);
        const double dx = r.x() - m_dLastMouseX;
        const double dy = r.y() - m_dLastMouseY;
        // Updated even while the cursor is off the picture, so the picture does not jump when the
        // drag comes back onto it.
        m_dLastMouseX = r.x();
        m_dLastMouseY = r.y();
        if (m_bMouseOverImage) {
            // Dragging to the right moves the centre to the left. With a view of 1000, a fitted
            // width of 900 and zoom 2, a drag of 0.09 of the view is 0.09 * 1.111 / 2 = 0.05 of
            // the picture, or 90 of 1800 pixels.
            m_dCenterX -= dx * m_dScaleX / m_fZoom;
            m_dCenterY -= dy * m_dScaleY / m_fZoom;
        }
    } else if (m_eMode == eMODE_PICK_ROTATE && m_eRotateState == 2) {
        m_HorizonLine.setP2(p);
        ComputeNewRotation();
    }
    emit SigUpdate(0);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent *event)
{
    if (m_eMode == eMODE_NONE)
        OnWheel(event->angleDelta().y());
    GUI::CBaseLabel::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent *event)
{
    // No move event arrives after the mouse has left, so the flag is cleared here; the mouse
    // colour turns invalid and the horizon line is hidden.
    m_bMouseOverImage = false;
    emit SigUpdate(0);
    GUI::CBaseLabel::leaveEvent(event);
}

// ---- painting --------------------------------------------------------------------------------------

void CRawModuleImage::BuildGammaTable(float gamma, int table[256])
{
    for (int i = 0; i < 256; ++i) {
        // Gamma above 1 brightens, while 0 and 255 keep their values: for gamma 2, entry 64 is 255
        // * 0.501 = 127.
        const int v = int(255.0 * std::pow(i / 255.0, 1.0 / double(gamma)));
        table[i] = std::min(v, 255);
    }
}

int CRawModuleImage::GridCellSize(int smallerSide, float size)
{
    // Squaring t gives finer steps among small cells. A side of 600 has limits 10 and 120: size 0
    // gives 10 + 110 * 0.0225, about 12, size 0.5 gives 46 and size 1 gives 120. Small views never
    // go below 3 pixels.
    const float t = std::clamp(0.15f + 0.85f * size, 0.15f, 1.0f);
    const int lo = std::max(3, smallerSide / 60);
    const int hi = std::max(3, smallerSide / 5);
    return std::clamp(Helper::Round(float(lo) + float(hi - lo) * t * t), lo, hi);
}

void CRawModuleImage::DrawImage(QPainter &painter)
{
    const QRectF inner = GetInnerRect();
    if (inner.isEmpty() || m_Picture.isNull() || m_Overlay.isNull())
        return;
    // Whatever the picture does not cover must be clear, or remains of the previous paint would
    // show beside it.
    m_Overlay.fill(Qt::transparent);
    {
        QPainter overlay(&m_Overlay);
        overlay.setCompositionMode(QPainter::CompositionMode_Source);
        // No smoothing, so enlarged image pixels keep hard edges.
        overlay.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // m_ImageRect is in widget coordinates, while the overlay begins at the inner corner.
        overlay.drawImage(m_ImageRect.translated(-inner.topLeft()), m_Picture);
    }
    if (!Helper::FuzzyEqual(m_fGamma, 1.0f)) {
        // The table is rebuilt only when the gamma changes, not on each paint.
        if (m_fTableGamma != m_fGamma) {
            BuildGammaTable(m_fGamma, m_GammaTable);
            m_fTableGamma = m_fGamma;
        }
        const int w = m_Overlay.width();
        for (int y = 0; y < m_Overlay.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(m_Overlay.scanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb c = line[x];
                // Gamma is applied to the scaled view, so the cost depends on the view and not on
                // the picture size. Entry 0 is 0, so the clear margin stays clear.
                line[x] = qRgba(m_GammaTable[qRed(c)], m_GammaTable[qGreen(c)], m_GammaTable[qBlue(c)], qAlpha(c));
            }
        }
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.drawImage(inner.topLeft(), m_Overlay);
    painter.restore();
}

void CRawModuleImage::DrawCenterCross(QPainter &painter, const QColor &color)
{
    // Only at the fit is the middle of the view sure to be the middle of the picture.
    if (!Helper::FuzzyEqual(m_fZoom, 1.0f))
        return;
    const QRect r = contentsRect();
    const QPoint c = r.center();
    painter.save();
    painter.setPen(QPen(color, 1, Qt::DotLine));
    Helper::DrawShadowedLine(painter, QLine(r.left(), c.y(), r.right(), c.y()), 0);
    Helper::DrawShadowedLine(painter, QLine(c.x(), r.top(), c.x(), r.bottom()), 0);
    painter.restore();
}

void CRawModuleImage::DrawGridLines(QPainter &painter, const QColor &color, const QPoint &offset, int cell)
{
    // With a cell of 0 the position would never leave the view and the loops below would not end.
    if (cell <= 0)
        return;
    const QRect r = contentsRect();
    const int cx = r.left() + r.width() / 2;
    const int cy = r.top() + r.height() / 2;
    painter.setPen(QPen(color, 1, Qt::SolidLine));
    for (int s = -1; s <= 1; s += 2) {
        for (int k = 0;; ++k) {
            // Lines start half a cell to each side of the centre, so the centre lies inside a
            // cell: cell 40 around 500 gives 480, 440 and so on, and 520, 560 and so on.
            const int x = cx + s * (cell / 2) + k * s * cell;
            if (!r.contains(QPoint(x, cy)))
                break;
            painter.drawLine(QPoint(x, r.bottom()) + offset, QPoint(x, r.top()) + offset);
        }
        for (int k = 0;; ++k) {
            const int y = cy + s * (cell / 2) + k * s * cell;
            if (!r.contains(QPoint(cx, y)))
                break;
            painter.drawLine(QPoint(r.left(), y) + offset, QPoint(r.right(), y) + offset);
        }
    }
}

bool CRawModuleImage::DrawGrid(QPainter &painter)
{
    const CRawModuleControls *column = rawImageColumn(m_pDialog);
    const QRect r = contentsRect();
    // RawModuleIsGridVisible has to answer false for a null column, because column is used right
    // after it.
    if (r.isEmpty() || !RawModuleIsGridVisible(column))
        return false;
    const auto *grid = column->findChild<CRawModuleGridControl *>();
    const float size = grid ? grid->m_fGridSize : 0.0f;
    const float opacity = grid ? grid->m_fGridOpacity : 0.0f;
    const int cell = GridCellSize(std::min(r.width(), r.height()), size);
    painter.save();
    painter.setClipRect(GetInnerRect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(opacity);
    DrawCenterCross(painter, Qt::white);
    // The shadow, shifted by one pixel, comes first so that the white lines lie on top of it.
    DrawGridLines(painter, QColor::fromRgb(kRawImageShadow), QPoint(1, 1), cell);
    DrawGridLines(painter, Qt::white, QPoint(0, 0), cell);
    painter.restore();
    return true;
}

bool CRawModuleImage::DrawRotateCircle(QPainter &painter)
{
    const CRawModuleControls *column = rawImageColumn(m_pDialog);
    const auto *picker = column ? column->findChild<CRawModuleRotatePicker *>() : nullptr;
    const double length = m_HorizonLine.length();
    if ((picker && !picker->m_bShowAngle) || length < 50.0)
        return false;
    painter.save();
    // The arc grows more slowly than the line: a length of 150 gives a radius of 70.
    const double radius = 50.0 + 0.2 * (length - 50.0);
    const QRectF square(m_HorizonLine.p1() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    const int e = Helper::Round(float(m_iRotation) / 60.0f);
    // The pie spans 40 degrees around the axis, less the rotation already set: sector 1 with 120
    // minutes starts at 90 - 2 - 20 = 68 and is centred on 88. drawPie counts in sixteenths of a
    // degree, hence the factor 16.
    const int start = m_iSector * 90 - e - 20;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgb(kRawImageShadow), 3));
    painter.drawPie(square, start * 16, 40 * 16);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPie(square, start * 16, 40 * 16);
    painter.restore();
    return true;
}

void CRawModuleImage::DrawHorizonLine(QPainter &painter)
{
    const CRawModuleControls *column = rawImageColumn(m_pDialog);
    const auto *picker = column ? column->findChild<CRawModuleRotatePicker *>() : nullptr;
    const int w = picker ? picker->m_iLineWidth : 1;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Two pixels wider than the line itself, which leaves a dark rim of one pixel on each side.
    painter.setPen(QPen(QColor::fromRgb(kRawImageShadow), w + 2, Qt::SolidLine));
    painter.drawLine(m_HorizonLine);
    // Red shows that finishing the line now would not set a rotation.
    painter.setPen(QPen(m_bRotationInBounds ? QColor(Qt::white) : QColor(Qt::red), w, Qt::SolidLine));
    painter.drawLine(m_HorizonLine);
    painter.restore();
}

void CRawModuleImage::paintEvent(QPaintEvent *)
{
    UpdateLayout();
    const QRect contents = contentsRect();
    // The canvas outlives the paint, so the last picture can be shown again during a calculation;
    // it is replaced only when the size changes.
    if (m_Canvas.isNull() || m_Canvas.size() != contents.size()) {
        m_Canvas = QImage(contents.size(), QImage::Format_RGB32);
        m_Canvas.fill(GetBackgroundColor());
        std::printf("CRawModuleImage::paintEvent -> Image created ( %d x %d )\n", m_Canvas.width(), m_Canvas.height());
    }
    const QSize innerSize = GetInnerRect().size().toSize();
    if (m_Overlay.isNull() || m_Overlay.size() != innerSize) {
        m_Overlay = QImage(innerSize, QImage::Format_ARGB32);
        m_Overlay.fill(GetBackgroundColor());
        std::printf("CRawModuleImage::paintEvent -> Overlay image created ( %d x %d )\n", m_Overlay.width(),
                    m_Overlay.height());
    }
    if (m_Canvas.isNull())
        return;
    m_bGridDrawn = false;
    m_bArcDrawn = false;
    {
        QPainter painter(&m_Canvas);
        // Lets the drawing methods use widget coordinates on a canvas that starts at 0, 0.
        painter.translate(-contents.topLeft());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // While a calculation runs the last picture stays as it is.
        if (!m_Calculation.IsCalculating()) {
            painter.fillRect(contents, GetBackgroundColor());
            DrawBorder(&painter);
            DrawImage(painter);
            m_bGridDrawn = DrawGrid(painter);
        }
        if (m_eMode == eMODE_PICK_ROTATE) {
            // Keeps a line whose end was dragged past the edge inside the picture.
            painter.setClipRect(m_ImageRect);
            if (m_eRotateState == 2 && m_bMouseOverImage && !m_HorizonLine.isNull()) {
                m_bArcDrawn = DrawRotateCircle(painter);
                DrawHorizonLine(painter);
            }
        }
    }
    // The painter on m_Canvas has ended with its block, before the canvas is read here. The
    // spinner is painted straight onto the widget, so it leaves no trace in the kept canvas.
    QPainter widget(this);
    widget.drawImage(contents.topLeft(), m_Canvas);
    m_pSpinner->Paint(widget, contents, m_Calculation.IsThreadStarted());
}
