/*
 * Renders two round colour wheels, smooth and grating, and turns a press on one of them into a
 * colour pick. The page keeps the label square at three quarters of its shorter side; the label's
 * resize and show events then call CreateImage, which draws both styles and ends by placing the
 * marker for the page's current colour. Mouse moves keep the over-colour flag and the pipette
 * cursor in step, and a press counts only while that flag is set. The page adds the stored id to
 * the pick and then asks to be closed. SetColor should come before the page is shown, because it
 * moves no marker itself.
 */
#include "windows/painter/CSePa_ColorWheel.h"

#include "app/CCursors.h"
#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
namespace sepa_colorwheel {

QString WheelToolTip(const QString &text) { return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>"); }

// The shape alone cannot tell two pixmap cursors apart, since both report Qt::BitmapCursor; the
// pixmap's cache key decides. A null cursor gives false.
bool WheelIsPipette(const QCursor *c)
{
    return c && c->shape() == g_CursorPipette.shape()
           && c->pixmap().cacheKey() == g_CursorPipette.pixmap().cacheKey();
}

} // namespace sepa_colorwheel
} // namespace

using namespace sepa_colorwheel;

// ---- the wheel ---------------------------------------------------------------------------------

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel) : GUI::iCBaseLabel(wheel), m_pWheel(wheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, move events arrive only while a button is held, and hovering would neither
    // set m_bOverColor nor show the pipette.
    setAttribute(Qt::WA_MouseTracking);
}

CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel()
{
    // Each image goes before its buffer, because the QImage only wraps the buffer's memory and
    // must not outlive it.
    for (size_t i = 0; i < 2; ++i) {
        m_Images[i] = QImage();
        m_Buffers[i].Destroy();
    }
}

void CSePa_ColorWheelLabel::CreateImage()
{
    std::printf("CSePa_ColorWheelLabel::CreateImage()\n");
    const QColor red(255, 0, 0, 255), green(0, 255, 0, 255), blue(0, 0, 255, 255), white(255, 255, 255, 255);
    for (int i = 0; i < 2; ++i) {
        const int a = std::min(width(), height());
        // Throws for a side below 1; a buffer that need not grow keeps its
        // rendering, radius and centre.
        if (!m_Buffers[size_t(i)].Create(QSize(a, a), Helper::CGrowingBufferBase::eCP_ON_CREATE))
            continue;
        unsigned int *px = m_Buffers[size_t(i)].HandleClearPolicy();
        // This QImage constructor copies nothing: the pixels stay in the buffer, and the writes
        // through px below change the image directly. A row is a * 4 bytes, one 32-bit value per
        // pixel.
        m_Images[size_t(i)] = QImage(reinterpret_cast<uchar *>(px), a, a, a * 4, QImage::Format_ARGB32);
        // Leaves a 16 pixel margin around the wheel: a side of 200 gives radius 84. The centre is
        // taken from the label, so it matches the image only in a square label, as FitLabel makes
        // it.
        m_iRadius = a / 2 - 16;
        m_Centre = QPoint(width() / 2, height() / 2);
        // Sides up to 33 give a radius of 0 or less. No wheel is drawn then, and the division by r
        // below is avoided.
        if (m_iRadius <= 0)
            continue;
        const QPointF c(m_Centre);
        const float r = float(m_iRadius);
        for (int y = 0; y < a; ++y) {
            for (int x = 0; x < a; ++x) {
                const QPointF p(x, y);
                // The share of white: 1 at the centre, 0 at the rim, negative outside. Pixels
                // outside are not written, and the rest of the class tells them from the wheel by
                // their zero alpha.
                float o = 1.0f - Helper::Distance(p, c) / r;
                if (o < 0.0f)
                    continue;
                // Cuts the white share into the six levels 0, 0.2 ... 1. A share of 0.5 gives
                // 2.75, cut to 2, so 0.4. With 5.5 instead of 5, full white covers the inner
                // eleventh of the radius and not just the centre point.
                if (i == 1)
                    o = float(Helper::Round(std::trunc(o * 5.5f))) / 5.0f;
                float t = Helper::WrapDegrees(Helper::AngleDegrees(c, p) - 90.0f);
                // Snaps the angle down to a multiple of 12 degrees, which makes 30 sectors: 47
                // becomes 36.
                if (i == 1)
                    t = float(Helper::Round(std::trunc(t / 12.0f)) * 12);
                // Each third of the circle blends two primaries, red at 0, blue at 120 and green
                // at 240 degrees. An angle of 180 gives 1.5, half way from blue to green.
                t /= 120.0f;
                QColor hue;
                if (t < 1.0f)
                    hue = Helper::InterpolateColor(red, blue, t);
                else if (t < 2.0f)
                    hue = Helper::InterpolateColor(blue, green, t - 1.0f);
                else
                    hue = Helper::InterpolateColor(green, red, t - 2.0f);
                // A plain blend of two primaries is darker midway than at its ends, so the hue is
                // brought to full brightness before white is mixed in.
                hue = Helper::FullBrightnessColor(hue);
                px[size_t(y) * size_t(a) + size_t(x)] = Helper::InterpolateColor(hue, white, o).rgba();
            }
        }
    }
    // Runs even when no buffer grew, because the colour or the style may have changed since the
    // last call.
    SetCurrentColorPos();
}

// Searches every visible pixel of the shown style for the colour nearest to the current one and
// puts the marker at the mean position of all equally near pixels. Black, or a style outside 0 and
// 1, leaves the marker at (0, 0), which paintEvent does not draw.
void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_MarkerPos = QPoint(0, 0);
    QColor colour = m_pWheel ? m_pWheel->CurrentColor() : QColor(0, 0, 0, 0);
    if ((colour.red() <= 0 && colour.green() <= 0 && colour.blue() <= 0) || m_iStyle < 0 || m_iStyle > 1)
        return;
    if (m_iStyle == 1)
        colour = Helper::FullBrightnessColor(colour);
    const QImage &img = m_Images[size_t(m_iStyle)];
    int best = -1;
    qint64 sumX = 0, sumY = 0, n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const int d = Helper::ColorDistance(QColor::fromRgba(line[x]), colour);
            if (best < 0 || d < best) {
                best = d;
                sumX = x;
                sumY = y;
                n = 1;
            } else if (d == best) {
                // Ties are common in the grating, where a whole cell has one colour; averaging
                // them moves the marker towards the cell's middle instead of its first scanned
                // pixel.
                sumX += x;
                sumY += y;
                ++n;
            }
        }
    }
    // Nothing was found when the image is null or has no visible pixel; this also guards the
    // division below.
    if (n == 0)
        return;
    // Rounds the mean to the nearest pixel: ties at x 10 and 11 sum to 21, so 10.5 + 0.5 gives 11.
    m_MarkerPos = QPoint(int(std::floor(double(sumX) / double(n) + 0.5)), int(std::floor(double(sumY) / double(n) + 0.5)));
    std::printf("CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %d\n", best);
}

QColor CSePa_ColorWheelLabel::GetColorAt(const QPoint &p) const
{
    if (m_iStyle < 0 || m_iStyle > 1)
        return QColor(0, 0, 0, 0);
    const QImage &img = m_Images[size_t(m_iStyle)];
    if (img.isNull() || !img.rect().contains(p))
        return QColor(0, 0, 0, 0);
    return QColor::fromRgba(img.pixel(p));
}

// Override cursors form an application-wide stack. Setting pushes, changing replaces the top and
// restoring pops, so repeated moves over the wheel must not push again.
void CSePa_ColorWheelLabel::UpdateCursor()
{
    const QCursor *current = QApplication::overrideCursor();
    if (m_bOverColor) {
        if (!current) {
            QApplication::setOverrideCursor(g_CursorPipette);
            std::printf("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set.\n");
        } else if (!WheelIsPipette(current)) {
            QApplication::changeOverrideCursor(g_CursorPipette);
            std::printf("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed.\n");
        }
    } else if (current) {
        QApplication::restoreOverrideCursor();
        std::printf("CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored.\n");
    }
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent *event)
{
    m_bOverColor = GetColorAt(event->position().toPoint()).alpha() > 0;
    UpdateCursor();
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent *event)
{
    std::printf("CSePa_ColorWheelLabel::leaveEvent()\n");
    m_bOverColor = false;
    UpdateCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent *event)
{
    std::printf("CSePa_ColorWheelLabel::mousePressEvent()\n");
    // The flag comes from the last mouse move; the pixel under the press is still read again.
    // Direct slots run inside the emit, so the label must still exist when they return, for the
    // base call below.
    if (m_bOverColor && m_iStyle >= 0 && m_iStyle <= 1) {
        const QColor c = GetColorAt(event->position().toPoint());
        if (c.alpha() > 0)
            emit SigColorSelect(QColor(c.rgb()));
    }
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (m_iStyle >= 0 && m_iStyle <= 1 && !m_Images[size_t(m_iStyle)].isNull())
        p.drawImage(QPoint(0, 0), m_Images[size_t(m_iStyle)]);
    if (m_MarkerPos != QPoint(0, 0)) {
        p.setPen(Qt::white);
        Helper::DrawShadowedPlus(p, QPointF(m_MarkerPos), 16.0f, 0);
    }
    p.restore();
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent *event)
{
    std::printf("CSePa_ColorWheelLabel::resizeEvent()\n");
    if (width() >= 1 && height() >= 1)
        CreateImage();
    GUI::iCBaseLabel::resizeEvent(event);
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent *event)
{
    std::printf("CSePa_ColorWheelLabel::showEvent()\n");
    if (width() >= 1 && height() >= 1)
        CreateImage();
    GUI::iCBaseLabel::showEvent(event);
}

void CSePa_ColorWheelLabel::hideEvent(QHideEvent *event)
{
    // A pick closes the page under the mouse: the pipette must not outlive it.
    if (m_bOverColor) {
        // Without the test above, hiding the page with the mouse elsewhere would pop an override
        // cursor set by other code.
        m_bOverColor = false;
        UpdateCursor();
    }
    GUI::iCBaseLabel::hideEvent(event);
}

// ---- the page ----------------------------------------------------------------------------------

CSePa_ColorWheel::CSePa_ColorWheel(QWidget *parent) : QWidget(parent), m_pLabel(new CSePa_ColorWheelLabel(this))
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    // This expanding spacer and its twin below the wheel share the spare height and keep the wheel
    // vertically centred.
    v->addItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(m_pLabel, 0, Qt::AlignHCenter);
    v->addLayout(middle, 0);
    v->addItem(new QSpacerItem(1, 0, QSizePolicy::Fixed, QSizePolicy::MinimumExpanding));
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    v->addLayout(buttons, 0);

    const int s = GUI::ScaleForScreen(34, 1.0f);
    m_pGrating = new QPushButton(this);
    m_pGrating->setObjectName(QStringLiteral("SP_3D_ColorCircle"));
    m_pGrating->setFixedSize(s, s);
    m_pGrating->setIcon(QIcon::fromTheme(QStringLiteral("SP_3D_ColorCircle")));
    m_pGrating->setToolTip(WheelToolTip(tr("tooltip Selective Painter Window Color Wheel Grating")));
    m_pGrating->setCheckable(true);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(2 * GUI::ScaleForScreen(76, 1.0f), s);
    m_pClose->setToolTip(WheelToolTip(tr("tooltip Selective Painter Window Close Color Wheel")));
    buttons->addWidget(m_pGrating, 0, Qt::AlignLeft);
    buttons->addStretch(1);
    buttons->addWidget(m_pClose, 0, Qt::AlignRight);

    connect(m_pLabel, &CSePa_ColorWheelLabel::SigColorSelect, this, &CSePa_ColorWheel::OnColorSelect);
    // QPushButton::clicked follows user clicks and click(), not setChecked(), so checking the
    // button from code does not switch the wheel.
    connect(m_pGrating, &QPushButton::clicked, this, &CSePa_ColorWheel::OnGrating);
    connect(m_pClose, &QPushButton::clicked, this, &CSePa_ColorWheel::OnClose);
}

CSePa_ColorWheel::~CSePa_ColorWheel()
{
    // Deleted here, while the page's own members still exist, because the label holds a pointer
    // back to the page. Deleting a child also removes it from its parent, so QWidget does not
    // delete it again.
    delete m_pLabel;
    m_pLabel = nullptr;
}

void CSePa_ColorWheel::SetColor(int colorId, const QColor &color)
{
    m_iColorId = colorId;
    m_CurrentColor = color;
}

void CSePa_ColorWheel::OnClose() { emit SigClose(); }

void CSePa_ColorWheel::OnGrating()
{
    // The button has already toggled when clicked arrives, so this is the new state.
    const int style = m_pGrating->isChecked() ? 1 : 0;
    if (style == m_pLabel->Style())
        return;
    // The style must be set before CreateImage, whose marker search reads the image of the current
    // style.
    m_pLabel->SetStyle(style);
    if (m_pLabel->width() >= 1 && m_pLabel->height() >= 1)
        m_pLabel->CreateImage();
    m_pLabel->update();
}

void CSePa_ColorWheel::OnColorSelect(QColor color)
{
    // The pick goes out before the close request, with the id from the last SetColor.
    emit SigColorSelect(m_iColorId, color);
    emit SigClose();
}

void CSePa_ColorWheel::FitLabel()
{
    // Truncates after scaling: a page of 301 by 400 gives 225. A changed size reaches the label's
    // resizeEvent, which renders the wheels.
    const int side = int(float(Helper::Round(float(std::min(width(), height())))) * 0.75f);
    if (side >= 1)
        m_pLabel->setFixedSize(side, side);
}

void CSePa_ColorWheel::resizeEvent(QResizeEvent *event)
{
    FitLabel();
    QWidget::resizeEvent(event);
}

void CSePa_ColorWheel::showEvent(QShowEvent *event)
{
    FitLabel();
    QWidget::showEvent(event);
}
