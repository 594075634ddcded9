/*
 * Draws a turning perspective view of the main window's image into a fixed-size label, one frame
 * per timer tick. The wheel, drag and button slots do not draw; they change speeds, the zoom
 * target and flags, and calcView, run by the timer, applies them and renders. showEvent times a
 * first frame to choose the timer's interval, and done stops the timer. Speeds are meant per 30 ms
 * and scaled by the frame time, so movement looks alike on fast and slow machines.
 */
#include "windows/panorama/HDRPanoramaView.h"
#include "gui/GUIDiagnosticLine.h"
#include "platform/PlatformFiles.h"
#include "gui/GUIFit.h"

#include "app/CApplicationSettings.h"
#include "app/CCursors.h"
#include "gui/GUIMainWindowHost.h"
#include "gui/GUIStyle.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"

#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
namespace panorama_view {

// One source serves all viewers. calcView calls it anew for each frame it draws, so a still view
// does not notice a changed image.
HDRPanoramaView::ImageSource g_imageSource;

// A quarter turn in radians: the view stops at straight up and straight down instead of tipping
// over.
constexpr float kPitchLimit = 1.5707963f;

// A stored flag: only a boolean counts; anything else reads as false.
bool readFlag(const QSettings &settings, const char *key)
{
    const QString text = settings.value(QLatin1String(key)).toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

} // namespace panorama_view
} // namespace

using namespace panorama_view;

// ---- scroll area and label -------------------------------------------------------------------

panoviewQScrollArea::panoviewQScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
}

panoviewQScrollArea::~panoviewQScrollArea() = default;

void panoviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    m_PressPos = event->position().toPoint();
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent *event) { QScrollArea::mouseReleaseEvent(event); }

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    // The offset from the press point sets the speed, like a joystick. Only
    // a held button drags: a mouse merely resting on the picture (tracking
    // is on) neither turns the view nor ends the automatic tour.
    if (event->buttons() != Qt::NoButton) {
        const QPoint pos = event->position().toPoint();
        emit cursorDrag(m_PressPos.x() - pos.x(), m_PressPos.y() - pos.y());
    }
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent *event)
{
    // The area never scrolls; turning the wheel while dragging does not zoom.
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void panoviewQScrollArea::resizeEvent(QResizeEvent *event) { QScrollArea::resizeEvent(event); }

panoviewQLabel::panoviewQLabel(QWidget *parent)
    : QLabel(parent)
{
}

panoviewQLabel::~panoviewQLabel() = default;

// ---- dialog -----------------------------------------------------------------------------------

void HDRPanoramaView::SetImageSource(ImageSource source) { g_imageSource = std::move(source); }

QSize HDRPanoramaView::pictureSize(int screenWidth, int screenHeight)
{
    // Starts at 90 % of the screen width and takes off 5 % until the height fits. Each side is cut
    // to a multiple of 32 by itself: a 1920 x 1080 screen gives 1728 x 864 at the first try, a
    // 1600 x 900 screen 1440 x 704. The limit on f ends the loop even when no height fits.
    float f = 0.9f;
    int width = 0;
    int height = 0;
    do {
        width = int(float(screenWidth) * f) & ~31;
        height = int(float(screenWidth) * f * 0.5f) & ~31;
        f -= 0.05f;
    } while (height >= screenHeight && f > 0.05f);
    return QSize(width, height);
}

QString HDRPanoramaView::settingsFilePath()
{
    return CApplicationSettings::UserDataFolder() + QStringLiteral("panorama.ini");
}

HDRPanoramaView::HDRPanoramaView(QWidget *parent)
    : HDRInfoDialog(parent)
{
    const QSize picture = pictureSize(MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
    m_iViewWidth = picture.width();
    m_iViewHeight = picture.height();
    setWindowTitle(tr("Panorama Viewer"));

    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    mainLayout()->addLayout(column);

    m_pScrollArea = new panoviewQScrollArea(this);
    column->addWidget(m_pScrollArea);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(g_CursorDragDirection);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setMouseTracking(true);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

    m_pViewLabel = new panoviewQLabel(m_pScrollArea);
    m_pViewLabel->setMouseTracking(false);
    m_pScrollArea->setWidget(m_pViewLabel);
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);

    const bool large = MP_UI_GetScreenWidth() >= 3840;
    auto *buttons = new QHBoxLayout;
    column->addLayout(buttons);
    const auto button = [&](const QString &text, const char *icon, int width, int largeWidth, const char *tipKey,
                            Qt::Alignment alignment, bool checkable) {
        auto *b = new QPushButton(text, this);
        if (icon)
            b->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
        b->setFixedSize(large ? largeWidth : width, large ? 42 : 34);
        GUI::WidenToText(b);
        b->setCheckable(checkable);
        b->setToolTip(GUI::ToolTipHtml(tr(tipKey)));
        buttons->addWidget(b, 0, alignment | Qt::AlignVCenter);
        return b;
    };
    m_pResetButton = button(tr("Panorama Reset"), nullptr, 120, 150, QT_TR_NOOP("tooltip Panoramaview reset"),
                            Qt::AlignLeft, false);
    m_pInvertVerticalButton = button(QString(), "MouseInvertVertikal", 34, 42,
                                     QT_TR_NOOP("tooltip Panoramaview MouseVertikalInvert"), Qt::AlignRight, true);
    m_pInvertHorizontalButton = button(QString(), "MouseInvertHorizontal", 34, 42,
                                       QT_TR_NOOP("tooltip Panoramaview MouseHorizontalInvert"), Qt::AlignLeft, true);
    m_pAutoButton = button(tr("Panorama Automatic"), nullptr, 90, 120, QT_TR_NOOP("tooltip Panoramaview automatic"),
                           Qt::AlignLeft, true);
    m_pExitButton = button(tr("Panorama Exit"), nullptr, 90, 120, QT_TR_NOOP("tooltip Panoramaview verlassen"),
                           Qt::AlignRight, false);
    if (GUI::IMainWindowHost *host = GUI::MainWindowHost())
        host->SetAcceptButtonStyle(m_pExitButton);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pInvertVerticalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pInvertHorizontalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // Must follow the creation of the buttons, since it unchecks the automatic button.
    resetClicked();
    m_iAutoStep = 0;
}

HDRPanoramaView::~HDRPanoramaView() = default;

// Zoom 1.3 with target 1.0 and a small yaw speed let the view glide out and coast to rest.
// m_iAutoStep is left alone, so a later tour goes on along its path from where it stopped.
void HDRPanoramaView::resetClicked()
{
    m_bRedraw = true;
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    m_bAuto = false;
    m_pAutoButton->setChecked(false);
}

// Both flags are written whichever button was clicked. A failed write leaves only a diagnostic
// line.
void HDRPanoramaView::writeSettings() const
{
    QString why;
    if (!Platform::writeSettingsFile(settingsFilePath(), [this](QSettings &settings) {
            settings.setValue(QStringLiteral("mousevertikalinvert"), m_bInvertVertical);
            settings.setValue(QStringLiteral("mousehorizontalinvert"), m_bInvertHorizontal);
        }, &why))
        GUI::WriteDiagnosticLine(QStringLiteral("HDRPanoramaView::writeSettings() -> ") + why);
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bInvertVertical = m_pInvertVerticalButton->isChecked();
    writeSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bInvertHorizontal = m_pInvertHorizontalButton->isChecked();
    writeSettings();
}

// While the tour runs, calcView computes the angles directly, so the speeds are cleared; when it
// is switched off, the view stays where it is.
void HDRPanoramaView::autoClicked()
{
    if (m_pAutoButton->isChecked()) {
        m_bAuto = true;
        m_fZoomTarget = 1.0f;
        m_fYawSpeed = 0.0f;
        m_fPitchSpeed = 0.0f;
    } else {
        m_bAuto = false;
    }
}

void HDRPanoramaView::exitClicked() { close(); }

// Scales the current zoom, not the target: from 1.0, delta 120 gives the target 1.48 and -120
// gives 0.52. The clamp also catches a large negative delta, for which the factor falls to zero or
// below.
void HDRPanoramaView::wheelZoom(qint32 delta)
{
    m_fZoomTarget = std::clamp((float(delta) * 0.004f + 1.0f) * m_fZoom, 0.5f, 5.0f);
    m_bAuto = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::cursorDrag(qint32 dx, qint32 dy)
{
    // Turns a magnified picture more slowly: 150 pixels give a yaw speed of 0.01 at zoom 1 and
    // 0.005 at zoom 4. Pitch reacts twice as strongly as yaw.
    const float s = std::sqrt(m_fZoom);
    m_fYawSpeed = float(dx) / (m_bInvertHorizontal ? -15000.0f : 15000.0f) / s;
    m_fPitchSpeed = float(dy) / (m_bInvertVertical ? 7500.0f : -7500.0f) / s;
    m_bAuto = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::calcView()
{
    // The planned frame time stands for the elapsed time; it is not measured per tick. At 15 ms a
    // step is half of one at 30 ms.
    const float e = m_fFrameMs;
    const double stamp = MP_getTimeStamp();
    // The tour and a requested redraw pass this check even when the view stands still. The zoom
    // may come to rest up to 0.01 short of its target.
    if (std::fabs(m_fZoom - m_fZoomTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f
        && std::fabs(m_fPitchSpeed) < 0.0001f && !m_bRedraw && !m_bAuto)
        return; // settled: nothing to draw

    m_fYaw += e * m_fYawSpeed / 30.0f;
    m_fPitch += e * m_fPitchSpeed / 30.0f;
    // At a pole the speed is dropped too; otherwise the view would go on being redrawn without
    // moving until damping wore the speed down.
    if (m_fPitch <= -kPitchLimit) {
        m_fPitch = -kPitchLimit;
        m_fPitchSpeed = 0.0f;
    } else if (m_fPitch >= kPitchLimit) {
        m_fPitch = kPitchLimit;
        m_fPitchSpeed = 0.0f;
    }
    if (m_bAuto) {
        // The tour is a function of the step counter, a sum of slow waves, and not a movement from
        // the present angles, so it takes over the view at once. The pitch stays within 0.24 of
        // the horizon.
        m_iAutoStep += 2;
        const float n = float(m_iAutoStep);
        m_fYaw = std::cos(n * 1.3f * 0.000179f * e / 30.0f) * 3.14159265f * 0.7721f
                 + std::sin(n * 1.3f * 0.000473f * e / 30.0f) * 3.14159265f;
        m_fPitch = std::cos(n * 1.2f * 0.0037f * e / 30.0f) * 0.12f + std::sin(n * 1.2f * 0.0017f * e / 30.0f) * 0.12f;
    } else {
        // At 30 ms a speed keeps 95 % per frame, so the opening yaw speed of 0.003 falls below the
        // 0.0001 threshold after about 67 frames, or two seconds. A drag held still slows down the
        // same way, since only mouse moves set the speed.
        const float damping = 1.0f - e * 0.05f / 30.0f;
        m_fYawSpeed *= damping;
        m_fPitchSpeed *= damping;
    }
    m_fZoom += (m_fZoomTarget - m_fZoom) * 0.1f * e / 30.0f;

    int width = 0;
    int height = 0;
    // The pixels belong to the source and are used only within this call. Without an image the
    // label keeps its last picture.
    const std::uint16_t *image = g_imageSource ? g_imageSource(&width, &height) : nullptr;
    if (image && width > 0 && height > 0 && m_iViewWidth > 0 && m_iViewHeight > 0) {
        QImage picture(m_iViewWidth, m_iViewHeight, QImage::Format_RGB32);
        if (!picture.isNull()) {
            MP_renderPanoramaView(m_fYaw, m_fPitch, m_fZoom, m_iViewWidth, m_iViewHeight,
                                  int(picture.bytesPerLine() / 4), width, height, image,
                                  reinterpret_cast<unsigned int *>(picture.bits()));
            m_pViewLabel->setPixmap(QPixmap::fromImage(picture));
        }
    }
    m_pViewLabel->m_fRenderMs = float(MP_getElapsedMs(stamp));
    m_bRedraw = false;
}

void HDRPanoramaView::showEvent(QShowEvent *event)
{
    // Forces a real frame: if calcView returned early, the interval below would come from an old
    // or default render time.
    m_bRedraw = true;
    calcView();
    // Half as long again as the render, plus 1 ms, leaves the event loop time for input: a 10 ms
    // render gives a 16 ms interval. The same number scales the movement in calcView.
    m_fFrameMs = m_pViewLabel->m_fRenderMs * 1.5f + 1.0f;
    // A dialog can be shown more than once, so an earlier timer is removed first.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start(std::max(1, int(m_fFrameMs)));
    if (QFile::exists(settingsFilePath())) {
        const QSettings settings(settingsFilePath(), QSettings::IniFormat);
        m_bInvertVertical = readFlag(settings, "mousevertikalinvert");
        m_bInvertHorizontal = readFlag(settings, "mousehorizontalinvert");
        // setChecked does not emit clicked, so loading the flags does not write the file again.
        m_pInvertVerticalButton->setChecked(m_bInvertVertical);
        m_pInvertHorizontalButton->setChecked(m_bInvertHorizontal);
    }
    // This viewer has no information panel.
    QDialog::showEvent(event);
}

void HDRPanoramaView::done(int result)
{
    // Stops rendering for a closed dialog; the next showEvent creates a fresh timer.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(result);
}
