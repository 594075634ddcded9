/*
 * Plays a series of exposures as a cross-faded animation in a window-modal dialog, with a film
 * strip below the picture for scrubbing. The relative position in the settings is the shared
 * state: the timer, the strip's mouse handling and the settings' reset write it, and the frame
 * record turns it into two exposure indices and a blend weight. Refresh and the timer tick both
 * update that frame first, then let the picture and strip labels render through the engine into
 * their own buffers and paint from a pixmap. Control widgets write into the settings and ask for a
 * refresh, which writes the settings back into the controls. Showing the dialog prepares the
 * series and starts the timer, hiding it stops the timer.
 */
#include "windows/sequence/CSequencePlayer.h"

#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureSeries.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/GUISlider.h"
#include "gui/GUIStyle.h"
#include "gui/HDRSlider.h"
#include "helper/HelperFunctions.h"
#include "engine/display/MP_charts.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// One slot for the whole process, created on first use, so the source can be set before a player
// exists and is shared by all of them.
std::shared_ptr<ISequenceSource> &sourceSlot()
{
    static std::shared_ptr<ISequenceSource> source;
    return source;
}

std::function<double(double)> &clockSlot()
{
    static std::function<double(double)> clock;
    return clock;
}

double elapsedMs(double stamp)
{
    // Only the conversion from stamp to milliseconds can be replaced; the stamps themselves still
    // come from MP_getTimeStamp.
    const auto &clock = clockSlot();
    return clock ? clock(stamp) : MP_getElapsedMs(stamp);
}

const char *kGradient = "stop:0 #3f3f3f, stop:1 #dfdfdf";

// The layout that receives the item through addItem takes ownership, so callers must not delete it
// or add it twice.
QSpacerItem *expandingSpacer(int s)
{
    return new QSpacerItem(0, s, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
}

// The key is translated at run time, so context and key must match the strings that
// QT_TRANSLATE_NOOP marks at the call sites; otherwise the untranslated key is shown.
QString tip(const char *context, const char *key)
{
    return GUI::ToolTipHtml(QCoreApplication::translate(context, key));
}

// A label's buffer shown as its pixmap: the engine wrote w x h ARGB32 words.
void showBuffer(QLabel *label, Helper::CGrowingBuffer<unsigned int> &buffer, int w, int h)
{
    // The image only wraps the buffer, with rows packed at four bytes a pixel; the pixmap made
    // from it holds its own pixels, so the buffer can be rendered into again while the label keeps
    // its picture.
    const QImage image(reinterpret_cast<const uchar *>(buffer.HandleClearPolicy()), w, h, w * 4,
                       QImage::Format_ARGB32);
    label->setPixmap(QPixmap::fromImage(image));
}

} // namespace

// ---- playback records ---------------------------------------------------------------------------

void SSequenceSettings::SetUpForCount(int n)
{
    if (n < 2) {
        Reset();
        return;
    }
    // Speed is in exposures per second. For n = 25, b is 10, which gives a minimum of 1, a maximum
    // of 50 and a default of 10. For n = 2, b is 0.8 and the clamps take over: 0.2 to 5, default
    // 0.8.
    const float b = float(n) / 2.5f;
    m_fSpeedMin = std::clamp(b * 0.2f, 0.2f, 1.0f);
    m_fSpeedMax = std::clamp(b * 5.0f, 5.0f, kSpeedCeiling);
    m_fSpeedDefault = std::clamp(b, m_fSpeedMin, m_fSpeedMax);
    // A speed the user chose survives a new showing; the 0 after a reset
    // takes the series' default.
    if (!(m_fSpeed >= 0.2f))
        m_fSpeed = m_fSpeedDefault;
    // A kept speed may lie outside the bounds of a series of another length: 50 chosen for 25
    // exposures becomes 5 for two.
    m_fSpeed = std::clamp(m_fSpeed, m_fSpeedMin, m_fSpeedMax);
}

float SSequenceSettings::GetSpeedRel(float speed) const
{
    const float range = m_fSpeedMax - m_fSpeedMin;
    // Guards the division below; written as a negation so that a NaN range also ends here.
    if (!(range > 0.0f))
        return 0.0f;
    return std::clamp((std::clamp(speed, m_fSpeedMin, m_fSpeedMax) - m_fSpeedMin) / range, 0.0f, 1.0f);
}

// Position and direction do not count. The speed may be off by one percent of its range: with
// bounds 1 to 50 and default 10, about 9.51 to 10.49 still passes.
bool SSequenceSettings::IsDefault() const
{
    return m_iMode == 0 && m_bImageBlend
           && std::fabs(m_fSpeed - m_fSpeedDefault) <= 0.01f * (m_fSpeedMax - m_fSpeedMin)
           && std::fabs(m_fWeightBlend - 0.75f) <= 0.01f;
}

// Maps a position of 0 to 1 onto whole steps, 255 for each transition between neighbours. With
// three exposures there are 511 steps: position 0.25 gives step 127, so frames 0 and 1 at 127/256,
// and position 0.5 gives step 255, so frames 1 and 2 at blend 0.
void SSequenceFrame::Update(float pos, int count)
{
    // Leaves the record as it is. After a reset both indices are 0, so IsValid stays false and
    // nothing is composed.
    if (count < 2 || m_uiSteps == 0)
        return;
    const float scaled = float(m_uiSteps) * pos;
    std::uint32_t a = 0;
    // The ends are handled before the cast, because converting a negative or too large float to an
    // unsigned integer is undefined.
    if (scaled >= float(m_uiSteps))
        a = m_uiSteps;
    else if (scaled > 0.0f)
        a = std::uint32_t(scaled);
    const std::uint32_t c = a / 255u;
    const std::uint32_t last = std::uint32_t(count - 1);
    m_uiFrameA = std::min(c, last);
    m_uiFrameB = std::min(c + 1u, last);
    if (m_uiFrameA < m_uiFrameB) {
        // Runs from 0 to 254/256 within a transition; the full 1.0 is reached only in the branch
        // for the last exposure.
        m_fFrameBlend = float(a - 255u * c) / 256.0f;
    } else {
        // At the end both indices fall on the last exposure. The pair is moved back by one and
        // fully blended, which shows the last picture while keeping A below B as IsValid demands.
        // With three exposures, position 1 gives step 511, c = 2 and then frames 1 and 2 at blend
        // 1.
        m_uiFrameA = last - 1u;
        m_uiFrameB = last;
        m_fFrameBlend = 1.0f;
    }
}

// ---- exposure source over the series ------------------------------------------------------------

int CSeriesSequenceSource::Count() const
{
    const CExposureSeries *series = m_series ? m_series() : nullptr;
    return series ? series->Count() : 0;
}

QSize CSeriesSequenceSource::ImageSize() const
{
    const CExposureSeries *series = m_series ? m_series() : nullptr;
    // The first exposure stands for the whole series, so the arrays of the others are taken to
    // have the same dimensions.
    const CExposure *first = series ? series->Exposure(0) : nullptr;
    if (!first)
        return QSize();
    // The size must follow the same preview flag as the weight arrays below, since the engine
    // reads them with this width and height.
    if (getApplicationSettings()->m_bPreviewMode)
        return QSize(first->m_iPreviewWidth, first->m_iPreviewHeight);
    return QSize(first->m_iWidth, first->m_iHeight);
}

namespace {
// Fetches the series anew on each call and returns null for an absent or empty one. The empty
// check must come first, as the clamp needs an upper bound of at least 0. An index of 7 in a
// series of 5 yields exposure 4.
const CExposure *clampedExposure(const std::function<CExposureSeries *()> &get, int index)
{
    const CExposureSeries *series = get ? get() : nullptr;
    if (!series || series->Count() == 0)
        return nullptr;
    return series->Exposure(std::clamp(index, 0, series->Count() - 1));
}
} // namespace

const std::uint16_t *CSeriesSequenceSource::Data(int index) const
{
    const CExposureSeries *series = m_series ? m_series() : nullptr;
    return series ? series->GetExposureData(index) : nullptr;
}

const std::uint16_t *CSeriesSequenceSource::WeightPlane(int index) const
{
    const CExposure *e = clampedExposure(m_series, index);
    if (!e)
        return nullptr;
    return getApplicationSettings()->m_bPreviewMode ? e->m_pPreviewWeightPlane : e->m_pWeightPlane;
}

const std::int16_t *CSeriesSequenceSource::WeightMap(int index) const
{
    const CExposure *e = clampedExposure(m_series, index);
    if (!e)
        return nullptr;
    return getApplicationSettings()->m_bPreviewMode ? e->m_pPreviewSignedWeightMap : e->m_pSignedWeightMap;
}

QString CSeriesSequenceSource::FileName(int index) const
{
    const CExposure *e = clampedExposure(m_series, index);
    return e ? e->GetFileName() : QString();
}

// ---- top and bottom frames ----------------------------------------------------------------------

CSePlTopControls::CSePlTopControls(CSequencePlayer *player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    const int s = GUI::ScaleForScreen(34);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->addItem(expandingSpacer(s));

    m_pBlendButton = new QPushButton(this);
    m_pBlendButton->setCheckable(true);
    // The button starts unchecked although blending is on by default. The first UpdateControls
    // therefore toggles it, which runs OnEnableImageBlend and a nested refresh; that one finds the
    // button already checked, so the recursion ends there.
    m_pBlendButton->setChecked(false);
    m_pBlendButton->setFixedSize(s, s);
    m_pBlendButton->setIcon(QIcon::fromTheme(QStringLiteral("SequenceEnableBlend")));
    m_pBlendButton->setToolTip(tip("CSePlTopControls", QT_TRANSLATE_NOOP("CSePlTopControls",
                                                                         "tooltip Sequence Player Window Enable Image Blend")));
    layout->addWidget(m_pBlendButton, 0, Qt::AlignCenter);
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);

    layout->addSpacing(s);
    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), tr("-"), tr("+"));
    m_pWeightSlider->setFixedWidth(8 * s);
    m_pWeightSlider->SetGradient(QLatin1String(kGradient));
    // Must agree with the 0.75 in the settings' defaults, in IsDefault and in OnDefault.
    m_pWeightSlider->SetDefaultValueRel(0.75f);
    m_pWeightSlider->SetTracking(true);
    m_pWeightSlider->setToolTip(
        tip("CSePlTopControls", QT_TRANSLATE_NOOP("CSePlTopControls", "tooltip Sequence Player Window Weight Blend")));
    layout->addWidget(m_pWeightSlider, 0, Qt::AlignCenter);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
    layout->addItem(expandingSpacer(s));
}

CSePlTopControls::~CSePlTopControls() = default;

// The strip is rendered with the blend flag too, so it has to be redone. SigUpdate refreshes at
// once, while the second signal merely marks the strip, which is then rendered on the following
// UpdateStrip, normally at the next timer tick.
void CSePlTopControls::OnEnableImageBlend(bool bState)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CSePlTopControls::OnEnableImageBlend:%1").arg(bState ? 1 : 0));
    m_pPlayer->m_Settings.m_bImageBlend = bState;
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

// The strip stays as it is, because its rendering takes no weight blend.
void CSePlTopControls::OnWeightBlendUpdated()
{
    GUI::WriteDiagnosticLine(QStringLiteral("CSePlTopControls::OnWeightBlendUpdated"));
    m_pPlayer->m_Settings.m_fWeightBlend = m_pWeightSlider->GetValueRel();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer *player)
    : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    const int s = GUI::ScaleForScreen(34);
    const int w = 2 * GUI::ScaleForScreen(76);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);

    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(w, s);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(
        tip("CSePlBottomControls", QT_TRANSLATE_NOOP("CSePlBottomControls", "tooltip Sequence Player Window Defaults")));
    layout->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    // Both buttons go straight to the player's slots, so this frame needs no slots or signals of
    // its own.
    connect(m_pDefaultButton, &QPushButton::clicked, player, &CSequencePlayer::OnDefault);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(w, s);
    m_pCloseButton->setToolTip(
        tip("CSePlBottomControls", QT_TRANSLATE_NOOP("CSePlBottomControls", "tooltip Sequence Player Window Close")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, player, &CSequencePlayer::OnFinish);
}

CSePlBottomControls::~CSePlBottomControls() = default;

// ---- picture ------------------------------------------------------------------------------------

CSequenceImageLabel::CSequenceImageLabel(CSequencePlayer *player) : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorderWidth(3.0f);
    setMouseTracking(true);
}

CSequenceImageLabel::~CSequenceImageLabel() { m_Buffer.Destroy(); }

// Composes the current frame pair at the size it has on screen and stores it as the label's
// pixmap. Needs an up-to-date m_Frame, so callers run SSequenceFrame::Update first.
void CSequenceImageLabel::UpdateImage()
{
    // Cleared first, so that after an early return for a label without area paintEvent draws no
    // picture into a stale rectangle.
    m_rectTarget = QRectF();
    const QRectF inner = GetInnerRect();
    if (!(inner.width() > 0.0) || !(inner.height() > 0.0))
        return;
    const ISequenceSource *source = CSequencePlayer::Source();
    const QSize image = source ? source->ImageSize() : QSize();
    const QSizeF fitted = Helper::FitToAspectRatioF(inner.size(), QSizeF(image), 0);
    // Centres the fitted picture: one 750 wide in an inner area 1000 wide starts 125 from the left
    // edge. The max keeps a rounding excess from giving a negative margin.
    m_rectTarget = QRectF(inner.left() + std::max(inner.width() - fitted.width(), 0.0) * 0.5,
                          inner.top() + std::max(inner.height() - fitted.height(), 0.0) * 0.5, fitted.width(),
                          fitted.height());
    const int w = Helper::Round(float(fitted.width()));
    const int h = Helper::Round(float(fitted.height()));
    if (w <= 0 || h <= 0)
        return;
    m_Buffer.tCreate(std::uint32_t(w) * std::uint32_t(h), Helper::CGrowingBufferBase::eCP_ON_CREATE);

    const int n = source ? source->Count() : 0;
    const SSequenceFrame &frame = m_pPlayer->m_Frame;
    // Without a source n is 0 and IsValid fails, so the source is known to be non-null below. The
    // label keeps its previous pixmap on this and the later exits.
    if (!frame.IsValid(n) || image.isEmpty())
        return;
    const int a = int(frame.m_uiFrameA), b = int(frame.m_uiFrameB);
    const std::uint16_t *dataA = source->Data(a), *dataB = source->Data(b);
    const std::uint16_t *planeA = source->WeightPlane(a), *planeB = source->WeightPlane(b);
    const std::int16_t *mapA = source->WeightMap(a), *mapB = source->WeightMap(b);
    // The engine call gets all six arrays or is not made at all; an exposure lacking one of them
    // leaves the last picture standing.
    if (!dataA || !dataB || !planeA || !planeB || !mapA || !mapB)
        return;
    const SSequenceSettings &settings = m_pPlayer->m_Settings;
    // A result of 0 means the buffer holds a complete picture; with another result it is not
    // shown.
    if (MP_renderSequenceFrame(image.width(), image.height(), dataA, planeA, mapA, dataB, planeB, mapB, w, h,
                               m_Buffer.HandleClearPolicy(), frame.m_fFrameBlend, settings.m_fWeightBlend, 1,
                               settings.m_bImageBlend ? 1 : 0)
        == 0)
        showBuffer(this, m_Buffer, w, h);
}

// Reached from this label's own enter and leave events and from those of the strip, so hovering
// over either shows the name. Only a real change costs a repaint.
void CSequenceImageLabel::OnShowFileName(bool bState)
{
    if (bState == m_bShowFileName)
        return;
    m_bShowFileName = bState;
    update();
}

void CSequenceImageLabel::enterEvent(QEnterEvent *event)
{
    OnShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceImageLabel::leaveEvent(QEvent *event)
{
    OnShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceImageLabel::paintEvent(QPaintEvent *)
{
    const QPixmap shown = pixmap();
    // Until a first picture has been composed, nothing is painted, not even the border.
    if (!Helper::IsValidPixmap(&shown))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(&painter);
    if (m_rectTarget.width() > 0.0 && m_rectTarget.height() > 0.0) {
        // Drawn before the name, which would otherwise be covered by the picture.
        painter.drawPixmap(m_rectTarget.toRect(), shown);
        if (m_bShowFileName)
            DrawFileName(painter);
    }
}

void CSequenceImageLabel::DrawFileName(QPainter &painter)
{
    const QRect contents = contentsRect();
    const ISequenceSource *source = CSequencePlayer::Source();
    const int n = source ? source->Count() : 0;
    const SSequenceFrame &frame = m_pPlayer->m_Frame;
    if (contents.isEmpty() || !frame.IsValid(n))
        return;
    painter.save();
    painter.setFont(QFont(QStringLiteral("Arial"), 16));
    const QRect textRect = contents.adjusted(16, 16, -16, -16);
    // Names the exposure that dominates the blend: at 0.49 it is A, from 0.5 on it is B.
    const int index = int(frame.m_fFrameBlend < 0.5f ? frame.m_uiFrameA : frame.m_uiFrameB);
    const QString name = source->FileName(index);
    const int flags = Qt::AlignHCenter | Qt::AlignBottom;
    painter.setPen(QColor(0x2E, 0x2E, 0x2E));
    // The dark copy, one pixel to the right and down, goes first and serves as a shadow that keeps
    // the white text readable on bright pictures.
    painter.drawText(textRect.translated(1, 1), flags, name);
    painter.setPen(Qt::white);
    painter.drawText(textRect, flags, name);
    painter.restore();
}

// ---- film strip ---------------------------------------------------------------------------------

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer *player)
    : GUI::CBaseLabel(player), m_pPlayer(player)
{
    SetBorderWidth(3.0f);
}

CSequenceTimelineLabel::~CSequenceTimelineLabel() { m_Buffer.Destroy(); }

// Only marks the strip as outdated; the costly rendering waits for the next UpdateStrip, so
// several requests in between lead to one rendering.
void CSequenceTimelineLabel::OnUpdateTimeline()
{
    GUI::WriteDiagnosticLine(QStringLiteral("CSequenceTimelineLabel::OnUpdateTimeline:"));
    m_bUpdateStrip = true;
}

// Runs on each visible timer tick as well as on refreshes. The rectangle and the repaint are
// handled each time the label has an area, but the exposures are rendered only when the strip has
// been marked.
void CSequenceTimelineLabel::UpdateStrip()
{
    m_rectTarget = QRectF();
    const QRectF inner = GetInnerRect();
    // Leaving here keeps m_bUpdateStrip set, so a pending rendering is made up for once the label
    // has an area.
    if (!(inner.width() > 0.0) || !(inner.height() > 0.0))
        return;
    m_rectTarget = inner;
    const int w = Helper::Round(float(inner.width()));
    const int h = Helper::Round(float(inner.height()));
    if (w <= 0 || h <= 0)
        return;
    m_Buffer.tCreate(std::uint32_t(w) * std::uint32_t(h), Helper::CGrowingBufferBase::eCP_ON_CREATE);
    if (m_bUpdateStrip) {
        const ISequenceSource *source = CSequencePlayer::Source();
        const int n = source ? source->Count() : 0;
        const QSize image = source ? source->ImageSize() : QSize();
        if (n > 1 && !image.isEmpty()) {
            // Holds borrowed pointers in series order, needed only for the duration of the engine
            // call.
            std::vector<const unsigned short *> frames(std::size_t(n), nullptr);
            for (int i = 0; i < n; ++i)
                frames[std::size_t(i)] = source->Data(i);
            if (MP_renderFilmStrip(image.width(), image.height(), w, h, n, frames.data(), m_Buffer.HandleClearPolicy(),
                                   m_pPlayer->m_Settings.m_bImageBlend ? 1 : 0)
                == 0)
                showBuffer(this, m_Buffer, w, h);
        }
        // Cleared even if the rendering failed or there were fewer than two exposures, so that it
        // is not tried again on each tick; a new attempt needs another OnUpdateTimeline.
        m_bUpdateStrip = false;
    }
    // Needed even when the pixmap is unchanged, because the position cursor is painted over it and
    // may have moved.
    update();
}

float CSequenceTimelineLabel::GetCursorX() const
{
    if (!(m_rectTarget.width() > 0.0) || !(m_rectTarget.height() > 0.0))
        return -1.0f;
    const float left = float(m_rectTarget.left());
    const float width = float(m_rectTarget.width());
    // With the strip starting at 3 and 500 wide, position 0.5 gives column 253.
    return std::clamp(left + m_pPlayer->m_Settings.m_fPosRel * width, left, left + width);
}

// The inverse of GetCursorX. Columns beyond either end are clamped, so a drag past the strip holds
// at 0 or 1; without a width the result is 0 instead of a division by zero.
float CSequenceTimelineLabel::RelativeX(float x) const
{
    if (!(m_rectTarget.width() > 0.0))
        return 0.0f;
    return std::clamp(float((x - m_rectTarget.left()) / m_rectTarget.width()), 0.0f, 1.0f);
}

void CSequenceTimelineLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_rectTarget.width() > 0.0 && m_rectTarget.height() > 0.0) {
        const QRect r = m_rectTarget.toRect();
        const QPoint p = event->position().toPoint();
        if (p.x() >= r.left() && p.x() < r.right() && p.y() >= r.top() && p.y() < r.bottom()) {
            // While this is set, OnTimer does not advance the position, so playback cannot pull
            // the cursor away from the mouse.
            m_bScrubbing = true;
            emit SigSequencePosRel(RelativeX(float(event->position().x())));
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSequenceTimelineLabel::mouseMoveEvent(QMouseEvent *event)
{
    // A move counts only after a press inside the strip; plain hovering leaves the position alone.
    if (m_bScrubbing)
        emit SigSequencePosRel(RelativeX(float(event->position().x())));
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSequenceTimelineLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // If playback was on, it goes on from the position where the drag ended.
    m_bScrubbing = false;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSequenceTimelineLabel::enterEvent(QEnterEvent *event)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent *event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent *)
{
    const QPixmap shown = pixmap();
    if (!Helper::IsValidPixmap(&shown))
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(&painter);
    if (m_rectTarget.width() > 0.0 && m_rectTarget.height() > 0.0)
        painter.drawPixmap(m_rectTarget.toRect(), shown);
    const float x = GetCursorX();
    // GetCursorX reports a strip without area as -1, and then there is no line to draw.
    if (x < 0.0f)
        return;
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255)));
    painter.drawLine(QPointF(x, m_rectTarget.top()), QPointF(x, m_rectTarget.bottom()));
    painter.restore();
}

// ---- the dialog ---------------------------------------------------------------------------------

void CSequencePlayer::SetSource(std::shared_ptr<ISequenceSource> source) { sourceSlot() = std::move(source); }
// The pointer is borrowed from the slot and can dangle once SetSource replaces the source, so
// fetch it again for each use instead of storing it.
const ISequenceSource *CSequencePlayer::Source() { return sourceSlot().get(); }
void CSequencePlayer::SetElapsedClock(std::function<double(double)> clock) { clockSlot() = std::move(clock); }

CSequencePlayer::CSequencePlayer(QWidget *parent) : GUI::CDialog(parent)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 800, 600);
    // QRect::right() is left + width - 1, hence the + 1. A screen of 1920 x 1080 gives a window of
    // 1536 x 864, and the 800 x 600 fallback gives 640 x 480.
    m_iWindowWidth = int(0.8 * double(geometry.right() - geometry.left() + 1));
    m_iWindowHeight = int(0.8 * double(geometry.bottom() - geometry.top() + 1));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));

    const int s = GUI::ScaleForScreen(34);
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pTopControls = new CSePlTopControls(this);
    layout->addWidget(m_pTopControls);
    layout->addSpacing(s / 2);

    m_pImageLabel = new CSequenceImageLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    layout->addWidget(m_pImageLabel);

    auto *row = new QHBoxLayout;
    row->addItem(expandingSpacer(s));
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The order is binding: the index becomes the button's id in the group, and that id is stored
    // as m_iMode.
    static const std::array<const char *, 3> modeIcons = {"SequenceFlipFlop", "SequenceForward", "SequenceBackward"};
    static const char *const modeTips[3] = {
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode PingPong"),
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Forward"),
        QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Backward")};
    for (int i = 0; i < 3; ++i) {
        auto *button = new QPushButton(this);
        button->setCheckable(true);
        button->setChecked(false);
        button->setFixedSize(s, s);
        button->setIcon(QIcon::fromTheme(QLatin1String(modeIcons[i])));
        button->setToolTip(tip("CSequencePlayer", modeTips[i]));
        m_pModeGroup->addButton(button, i);
        row->addWidget(button, 0, Qt::AlignLeft);
        m_apModeButtons[i] = button;
    }
    // idPressed comes from pressing a button, not from setChecked, so UpdateControls can check a
    // mode button without calling OnModeChanged.
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);

    row->addSpacing(s);
    m_pPlayButton = new QPushButton(this);
    m_pPlayButton->setFixedSize(2 * s, s);
    m_pPlayButton->setIcon(QIcon::fromTheme(QStringLiteral("SequencePlay")));
    m_pPlayButton->setToolTip(
        tip("CSequencePlayer", QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Play Pause")));
    row->addWidget(m_pPlayButton, 0, Qt::AlignCenter);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);

    row->addSpacing(s);
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), tr("-"), tr("+"), false);
    m_pSpeedSlider->setSpinBoxVisible(false);
    m_pSpeedSlider->setTracking(true);
    m_pSpeedSlider->setGradient(QLatin1String(kGradient));
    m_pSpeedSlider->setFixedWidth(8 * s);
    m_pSpeedSlider->setToolTip(
        tip("CSequencePlayer", QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Speed")));
    row->addWidget(m_pSpeedSlider);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    row->addItem(expandingSpacer(s));
    layout->addLayout(row);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedHeight(m_iWindowHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    layout->addWidget(m_pTimelineLabel);
    layout->addSpacing(s / 2);

    m_pBottomControls = new CSePlBottomControls(this);
    layout->addWidget(m_pBottomControls);

    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    // The timer stays idle until showEvent starts it.
    m_pTimer->stop();

    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimelineLabel,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);

    Reset();
}

// The widgets, layouts and timer belong to the dialog through their Qt parents and are deleted
// with it.
CSequencePlayer::~CSequencePlayer() = default;

int CSequencePlayer::Count() const
{
    const ISequenceSource *source = Source();
    return source ? source->Count() : 0;
}

// Leaves the step count and the position rate at 0. Timer ticks on a visible dialog thus neither
// move the position nor change the frame until PrepareSeries has run again. The speed of 0 makes
// SetUpForCount pick the series' default.
void CSequencePlayer::Reset()
{
    m_Settings.Reset();
    m_Frame.Reset();
    m_bPlaying = false;
    m_fImageTime = 0.0f;
}

void CSequencePlayer::Refresh(bool withControls)
{
    // Must come before the two labels, because the picture is composed from m_Frame.
    m_Frame.Update(m_Settings.m_fPosRel, Count());
    m_pImageLabel->UpdateImage();
    m_pTimelineLabel->UpdateStrip();
    if (withControls)
        UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    if (m_Settings.m_iMode >= 0 && m_Settings.m_iMode < 3)
        m_apModeButtons[m_Settings.m_iMode]->setChecked(true);
    // GetSpeedRel converts to the slider's relative scale; OnSpeedUpdated is the way back.
    m_pSpeedSlider->setValueRelRounded(m_Settings.GetSpeedRel(m_Settings.m_fSpeed));
    // Emits toggled() only on a change; its handler stores the same value.
    m_pTopControls->m_pBlendButton->setChecked(m_Settings.m_bImageBlend);
    m_pTopControls->m_pWeightSlider->SetValueRel(m_Settings.m_fWeightBlend, true);
    m_pBottomControls->m_pDefaultButton->setEnabled(!m_Settings.IsDefault());
}

// Adapts speed bounds, step count and position rate to the current series. With fewer than two
// exposures nothing is touched, so the caller has to reset the frame beforehand, as showEvent
// does. The position is kept, so a new showing resumes where the last one stood.
void CSequencePlayer::PrepareSeries()
{
    const int n = Count();
    if (n < 2)
        return;
    m_Settings.SetUpForCount(n);
    m_pSpeedSlider->setDefaultValueRelRounded(m_Settings.GetSpeedRel(m_Settings.m_fSpeedDefault));
    m_Frame.m_uiFrameA = 0;
    m_Frame.m_uiFrameB = 0;
    m_Frame.m_fFrameBlend = 0.0f;
    // One block of 255 steps for each of the n - 1 transitions, plus a final step that stands for
    // the last exposure alone: 1021 for n = 5. SSequenceFrame::Update relies on the same 255.
    m_Frame.m_uiSteps = std::uint32_t(n - 1) * 255u + 1u;
    // Share of the strip per millisecond at speed 1. For n = 25 this is 0.00004; at the default
    // speed of 10 it is 0.0004, so a pass takes 2500 ms.
    m_Frame.m_fPosPerMs = (1.0f / float(n)) * 0.001f;
    Refresh(true);
    // Marked after the refresh, so the strip is rendered by the next one, which showEvent makes
    // right away.
    m_pTimelineLabel->OnUpdateTimeline();
}

void CSequencePlayer::OnUpdate(bool bUpdateControls)
{
    GUI::WriteDiagnosticLine(QStringLiteral("CSequencePlayer::OnUpdate: %1").arg(bUpdateControls ? 1 : 0));
    Refresh(bUpdateControls);
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    const float e = float(elapsedMs(m_dLastTick));
    // Stamped on each visible tick, also while paused or scrubbing, so that the time spent there
    // does not make the position jump afterwards.
    m_dLastTick = MP_getTimeStamp();

    if (m_bPlaying && !m_pTimelineLabel->m_bScrubbing) {
        // Scaled by the measured time, so late ticks do not slow playback down. With 25 exposures
        // at speed 10, a 10 ms tick moves the position by 0.004.
        const float p = m_Frame.m_fPosPerMs * m_Settings.m_fSpeed * e * m_Settings.m_fDirection + m_Settings.m_fPosRel;
        const bool pingPong = m_Settings.m_iMode == 0;
        // The overshoot is dropped. From 0.998 a step of 0.004 gives 1.002: ping-pong stops at 1
        // and turns round, the forward mode starts again at 0. The branch below mirrors this at
        // the lower end.
        if (p > 1.0f) {
            if (pingPong)
                m_Settings.m_fDirection = -1.0f;
            m_Settings.m_fPosRel = pingPong ? 1.0f : 0.0f;
        } else if (p < 0.0f) {
            if (pingPong)
                m_Settings.m_fDirection = 1.0f;
            m_Settings.m_fPosRel = pingPong ? 0.0f : 1.0f;
        } else {
            m_Settings.m_fPosRel = p;
        }
    }

    m_fImageTime += e;
    bool compose = false;
    // Limits composing to about 20 pictures a second although ticks come more often. One period is
    // subtracted and the rest carried over, so 57 leaves 7. This runs while paused as well, which
    // is how a scrubbed position reaches the picture.
    if (m_fImageTime >= 50.0f) {
        m_fImageTime = std::max(m_fImageTime - 50.0f, 0.0f);
        compose = true;
    }
    m_Frame.Update(m_Settings.m_fPosRel, Count());
    if (compose)
        m_pImageLabel->UpdateImage();
    // Done on each tick, not just when a picture is composed, so the cursor moves more smoothly
    // than the picture changes.
    m_pTimelineLabel->UpdateStrip();
}

// Restores what IsDefault checks, which disables the button again. Position, play state and the
// current heading are kept; the direction is only brought to exactly 1 or -1.
void CSequencePlayer::OnDefault()
{
    m_Settings.m_fSpeed = m_Settings.m_fSpeedDefault;
    m_Settings.m_bImageBlend = true;
    m_Settings.m_fWeightBlend = 0.75f;
    m_Settings.m_iMode = 0;
    m_Settings.m_fDirection = m_Settings.m_fDirection >= 0.0f ? 1.0f : -1.0f;
    Refresh(true);
}

void CSequencePlayer::OnFinish() { accept(); }

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    // The pause does not count as elapsed time.
    if (m_bPlaying)
        m_dLastTick = MP_getTimeStamp();
    Refresh(true);
}

// Forward and backward fix the direction, while ping-pong carries on in the current one. An id
// outside 0 to 2 changes no setting.
void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    if (iButtonIdx >= 0 && iButtonIdx <= 2) {
        m_Settings.m_iMode = iButtonIdx;
        if (iButtonIdx == 1)
            m_Settings.m_fDirection = 1.0f;
        else if (iButtonIdx == 2)
            m_Settings.m_fDirection = -1.0f;
        else
            m_Settings.m_fDirection = m_Settings.m_fDirection >= 0.0f ? 1.0f : -1.0f;
    }
    Refresh(true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    const float r = std::clamp(m_pSpeedSlider->getValueRelClamped(), 0.0f, 1.0f);
    // The inverse of GetSpeedRel: with bounds 1 and 50, a slider at 0.5 gives 25.5. The outer
    // clamp catches rounding at the ends.
    m_Settings.m_fSpeed = std::clamp(m_Settings.m_fSpeedMin + (m_Settings.m_fSpeedMax - m_Settings.m_fSpeedMin) * r,
                                     m_Settings.m_fSpeedMin, m_Settings.m_fSpeedMax);
    Refresh(true);
}

// Just stores the position; the next timer tick moves the cursor and recomposes the picture when
// it is due. Without a valid frame pair the request is dropped.
void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    if (!m_Frame.IsValid(Count()))
        return;
    m_Settings.m_fPosRel = std::clamp(fPosRel, 0.0f, 1.0f);
}

void CSequencePlayer::showEvent(QShowEvent *event)
{
    m_bPlaying = false;
    m_fImageTime = 0.0f;
    // Makes the frame invalid first, so a series that has shrunk below two exposures does not
    // leave the old indices in use.
    m_Frame.Reset();
    PrepareSeries();
    Refresh(true);
    // Taken after the preparation and rendering above, so their duration is not counted as elapsed
    // time in the first tick.
    m_dLastTick = MP_getTimeStamp();
    m_pTimer->start(10);
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent *event)
{
    // Closing through accept() hides the dialog and so ends the ticks here; the settings survive
    // for the next showing.
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}
