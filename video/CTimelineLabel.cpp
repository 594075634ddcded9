/*
 * Draws a film-strip timeline with movie thumbnails, a position marker and a timestamp, and lets
 * the user drag the marker. State changes only set m_bDirty; Refresh() then runs UpdateImage(),
 * which paints the background, has missing frames extracted through the dock's movie handling and
 * composes them with DrawImages(). The finished strip is kept as the label's pixmap, and
 * paintEvent() puts the marker and the time on top, so moving the marker needs no new strip.
 * Positions are stored relative to the width, from 0 to 1. While a movie job is running, stage
 * changes, SetPosRel() and refreshes from the mouse are held back.
 */
#include "video/CTimelineLabel.h"

#include "video/CVideoDockWidget.h"
#include "video/VideoHelpers.h"
#include "video/VideoInternal.h"

#include "gui/GUIStyle.h"
#include "helper/HelperFunctions.h"
#include "engine/settings/MP_preferences.h"
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>

#include <algorithm>
#include <cmath>

using namespace VideoInternal;

CTimelineLabel::CTimelineLabel(CVideoDockWidget *dock)
    : QLabel(dock)
    , m_pDock(dock)
{
    // The strip pixmap is as wide as the screen. Ignoring the horizontal size hint keeps it from
    // forcing that width on the layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setFixedHeight(std::max(StripHeight(), 1));
    setScaledContents(true);
    // Without tracking, move events arrive only while a button is held, and the marker could not
    // light up on hover.
    setMouseTracking(true);
    Reset();
}

CTimelineLabel::~CTimelineLabel() = default;

int CTimelineLabel::StripHeight()
{
    const QSize screen = Helper::MaxScreenSize();
    return GUI::ScaleForScreen(Helper::Round((float)screen.height() / 14.f), -1.f);
}

// Leaves 12 pixels above and below the thumbnails for the perforation: a strip height of 77 gives
// a box of 53. Strips lower than 25 pixels give 0, which means no room for images.
int CTimelineLabel::ImageBox()
{
    const int h = StripHeight();
    return h >= 25 ? h - 24 : 0;
}

bool CTimelineLabel::IsSlotActive(int slot, int stage)
{
    if (slot < 0 || slot >= kSlots || stage < 0 || stage > 5)
        return false;
    // The step between active slots halves with each stage: 32 at stage 0, 4 at stage 3 (slots 0,
    // 4, 8 and so on), 1 at stage 5. A higher stage therefore contains all slots of the lower
    // ones, and images already loaded stay usable.
    return slot % (1 << (5 - stage)) == 0;
}

int CTimelineLabel::ActiveSlotCount(int stage)
{
    int n = 0;
    for (int i = 0; i < kSlots; ++i)
        n += IsSlotActive(i, stage) ? 1 : 0;
    return n;
}

// Also clears m_bDirty, so Refresh() builds no strip until a stage change, show, resize or palette
// change sets it again.
void CTimelineLabel::Reset()
{
    m_bDragging = m_bFlipTimestamp = m_bHover = m_bDirty = false;
    m_iDurationMs = 0;
    m_iStage = 0;
    m_fXPosRel = 0.f;
    m_imgPlaceholder = QImage();
    m_sizeImage = QSize(-2, -2);
    for (int i = 0; i < kSlots; ++i) {
        m_aImages[i] = QImage();
        m_afPosRel[i] = 0.f;
    }
    if (!pixmap().isNull())
        setPixmap(QPixmap());
}

bool CTimelineLabel::running() const
{
    return m_pDock->MovieHandling() && m_pDock->MovieHandling()->IsRunning();
}

// Only records the stage; the strip changes with the next Refresh(). Out-of-range stages and calls
// during a running job are ignored.
void CTimelineLabel::SetImageActiveState(int stage)
{
    logLine(QStringLiteral("CTimelineLabel::SetImageActiveState(): %1").arg(stage));
    if (stage < 0 || stage > 5 || running())
        return;
    m_bDirty = true;
    m_iStage = stage;
}

// Finds the densest stage whose thumbnails fit side by side with 4 pixels of spacing each. With
// thumbnails 94 wide and a label of 800, nine slots would need 882 and are rejected, while five
// need 490 and fit. Stage 0 is the fallback, even if it does not fit or the source size is
// unknown.
int CTimelineLabel::CalcHighestActiveStage(int width) const
{
    const QSize source = m_pDock->m_sizeSource;
    if (source.width() < 1 || source.height() < 1)
        return 0;
    const int b = ImageBox();
    const int w = Helper::FitToAspectRatio(QSize(b, b), source, 2).width();
    for (int s = 5; s >= 1; --s)
        if (ActiveSlotCount(s) * (w + 4) < width)
            return s;
    return 0;
}

void CTimelineLabel::SetPosRel(float pos)
{
    logLine(QStringLiteral("CTimelineLabel::SetPosRel(): %1").arg(pos));
    if (running())
        return;
    m_fXPosRel = std::clamp(pos, 0.f, 1.f);
    m_pDock->Update();
}

void CTimelineLabel::Refresh(bool noExtraction)
{
    const CMovieHandling::SSrcDesc source = m_pDock->m_SrcDesc;
    if (!source.IsValid())
        return;
    // Taken over before the dirty check, because paintEvent() computes the timestamp from it even
    // when the strip is unchanged.
    m_iDurationMs = m_pDock->m_iDurationMs;
    if (!m_bDirty)
        return;
    CWidgetLock lock(m_pDock->FrameView() ? m_pDock->FrameView()->LockedWidget() : nullptr, false, true);
    // Reset() zeroes the positions, so they must be set before UpdateImage() reads them. Slot 32
    // lies at 0.5.
    for (int i = 0; i < kSlots; ++i)
        m_afPosRel[i] = std::clamp((float)i / 64.f, 0.f, 1.f);
    // On failure the flag stays set, and the next Refresh() tries again.
    if (UpdateImage(source.m_strPath, m_pDock->m_sizeSource, m_iDurationMs, noExtraction))
        m_bDirty = false;
}

QColor CTimelineLabel::baseColour() const
{
    // darker(143) divides the brightness by 1.43, leaving about 70 percent.
    return QColor::fromRgb((QRgb)MP_UI_GetBackgroundColor()).darker(143);
}

void CTimelineLabel::renderBackground(QImage &strip)
{
    const int w = width(), h = StripHeight(), b = ImageBox();
    QPainter painter(&strip);
    painter.fillRect(QRectF(0, 12, w, b), baseColour());
    QPen pen(QColor(0x0E0E0E));
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 0), QPointF(w, 0));
    painter.drawLine(QPointF(0, std::max(0, h - 1)), QPointF(w, std::max(0, h - 1)));
    // Two bands of six dashed rows form the perforation, inside the 12-pixel margins. The first
    // and last rows use shorter dashes shifted by one, which rounds the corners of the holes. Both
    // patterns repeat after 16 units, so the rows stay aligned.
    for (int y0 : {3, std::max(0, h - 9)}) {
        for (int k = 0; k < 6; ++k) {
            QPen dash(QColor(0x0E0E0E));
            dash.setWidthF(1.0);
            const bool edge = k == 0 || k == 5;
            dash.setDashPattern(edge ? QVector<qreal>{6, 10} : QVector<qreal>{8, 8});
            dash.setDashOffset(edge ? -1 : 0);
            painter.setPen(dash);
            painter.drawLine(QPointF(0, y0 + k), QPointF(w, y0 + k));
        }
    }
    painter.end();
    setPixmap(QPixmap::fromImage(strip));
    update();
}

// Rebuilds the whole strip. Returns true only if every slot that is shown has an image of its own
// in m_aImages.
bool CTimelineLabel::UpdateImage(const QString &source, const QSize &sourceSize, int durationMs, bool noExtraction)
{
    logLine(QStringLiteral("CTimelineLabel::UpdateImage()"));
    const QSize screen = Helper::MaxScreenSize();
    const int h = StripHeight();
    if (!Helper::FileExists(source) || sourceSize.width() < 1 || sourceSize.height() < 1 || durationMs <= 0
        || screen.width() <= 0 || screen.height() <= 0 || h <= 0)
        return false;
    const int w = screen.width();
    try {
        m_bufStrip.tCreate((std::uint32_t)w * (std::uint32_t)h, Helper::CGrowingBufferBase::eCP_ON_CREATE);
    } catch (...) {
        return false;
    }
    // The image wraps m_bufStrip without copying, so the buffer must not be resized or released
    // while strip is in use. The label gets its own copy through QPixmap::fromImage().
    QImage strip(reinterpret_cast<uchar *>(m_bufStrip.HandleClearPolicy()), w, h, w * 4, QImage::Format_ARGB32);
    strip.fill(baseColour());
    renderBackground(strip);
    CMovieHandling *handling = m_pDock->MovieHandling();
    // There is no return between here and CloseJob(); a new exit in between would have to close
    // the job too.
    const MovieJob job = handling->OpenJob(m_pDock->m_SrcDesc, m_pDock->m_DstDesc);
    const int b = ImageBox();
    QSize size = Helper::FitToAspectRatio(QSize(b, b), sourceSize, 2);
    size.setWidth(Helper::AlignToMultiple(size.width(), 2, false));
    m_sizeImage = size;
    bool result = false;
    if (size.width() < 1 || size.height() < 1) {
        logLine(QStringLiteral("CTimelineLabel::UpdateImage(): Invalid size of movie images."));
    } else {
        DrawImages(strip, size);
        QList<int> missing, times;
        for (int i = 0; i < kSlots; ++i) {
            // Tests the chosen stage but not whether the slot fits the current width. Slots hidden
            // in a narrow label are thus loaded as well and appear when it is widened.
            if (!IsSlotActive(i, m_iStage) || !m_aImages[i].isNull())
                continue;
            // Picks the time under the centre of the thumbnail, on a strip of screen width. With
            // 96 of 1920 pixels, slot 0 gives 0.025, or 1500 ms of a 60000 ms movie; slot 32 gives
            // exactly 0.5.
            const float x =
                std::clamp((float)size.width() / (float)w * (0.5f - (float)i / 64.f) + m_afPosRel[i], 0.f, 1.f);
            missing << i;
            times << Helper::Round((float)durationMs * x);
        }
        // The thumbnails do not depend on each other: they are extracted
        // side by side, then shown in the order of their slots.
        QStringList files;
        if (!noExtraction && !missing.isEmpty())
            files = handling->ExtractSrcFrames(job.m_SrcDesc, QStringLiteral("png"), times, 5000, false, size);
        for (int k = 0; k < missing.size(); ++k) {
            const int i = missing[k];
            // value() yields an empty string when the list is shorter than missing, so skipped or
            // failed extractions need no separate index check.
            const QString file = files.value(k);
            if (Helper::FileExists(file)) {
                if (m_aImages[i].load(file, "png"))
                    DrawImages(strip, size);
                else
                    logLine(QStringLiteral("CTimelineLabel::UpdateImage(): Couldn't load image ") + file);
            } else if (!m_imgPlaceholder.isNull()) {
                m_aImages[i] = m_imgPlaceholder.copy();
            }
        }
        result = DrawImages(strip, size);
    }
    handling->CloseJob();
    return result;
}

bool CTimelineLabel::DrawImages(QImage &strip, const QSize &imageSize)
{
    if (imageSize.width() < 1 || imageSize.height() < 1)
        return false;
    if (m_imgPlaceholder.isNull()) {
        m_imgPlaceholder = QImage(imageSize, QImage::Format_ARGB32);
        m_imgPlaceholder.fill(baseColour().darker(200));
    }
    const int h = StripHeight(), b = ImageBox();
    const int y = std::max(0, Helper::Round((float)(h - b) * 0.5f));
    // Since stages are nested, requiring both m_iStage and fit draws the slots of the lower of the
    // two.
    const int fit = CalcHighestActiveStage(width());
    int counted = 0, shown = 0;
    QPainter painter(&strip);
    for (int i = 0; i < kSlots; ++i) {
        if (!IsSlotActive(i, m_iStage) || !IsSlotActive(i, fit))
            continue;
        ++counted;
        const float p = m_afPosRel[i];
        // The image is shifted left by its own share of p, so the first starts at the left edge
        // and the last ends at the right one. With width 800, image width 94 and p = 0.5, the left
        // edge is 353.
        const QRect rect(Helper::Round((float)width() * p - (float)imageSize.width() * p), y, imageSize.width(),
                         imageSize.height());
        if (!m_aImages[i].isNull()) {
            painter.drawImage(rect, m_aImages[i]);
            ++shown;
        } else if (!m_imgPlaceholder.isNull()) {
            painter.drawImage(rect, m_imgPlaceholder);
        }
    }
    painter.end();
    setPixmap(QPixmap::fromImage(strip));
    update();
    return counted == shown;
}

void CTimelineLabel::Save(QSettings *project) const
{
    project->beginGroup(QStringLiteral("Timeline"));
    project->setValue(QStringLiteral("m_fXPosRel"), m_fXPosRel);
    project->setValue(QStringLiteral("m_bFlipTimestamp"), m_bFlipTimestamp);
    project->endGroup();
}

void CTimelineLabel::Load(QSettings *project)
{
    // Must come first, as it would otherwise wipe the values read below.
    Reset();
    project->beginGroup(QStringLiteral("Timeline"));
    const float pos = project->value(QStringLiteral("m_fXPosRel"), m_fXPosRel).toFloat();
    // std::clamp() passes NaN through, hence the separate check for a damaged value.
    m_fXPosRel = std::isfinite(pos) ? std::clamp(pos, 0.f, 1.f) : 0.f;
    m_bFlipTimestamp = project->value(QStringLiteral("m_bFlipTimestamp"), false).toBool();
    project->endGroup();
}

void CTimelineLabel::paintEvent(QPaintEvent *)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1.0 : 0.5);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawPixmap(0, 0, pm);
    const float p = m_fXPosRel;
    if (width() < 1 || height() < 1 || p < 0.f)
        return;
    const int x = std::clamp(Helper::Round((float)width() * p), 0, width() - 1);
    // Keeps one pixel free on each side, so the marker, 3 pixels wide, is not cut off at the
    // borders.
    const int xm = std::clamp(x, 1, std::max(1, width() - 2));
    painter.setOpacity(1.0);
    painter.setPen(QPen(QColor(64, 64, 64), 3));
    painter.drawLine(xm, 0, xm, height());
    painter.setPen(QPen(m_bHover ? QColor(Qt::white) : QColor(128, 128, 128), 1));
    painter.drawLine(xm, 0, xm, height());
    const QString text = Helper::FormatTime(Helper::Round((float)m_iDurationMs * p));
    const QFontMetrics metrics(font());
    const QSize ts = metrics.size(Qt::TextSingleLine | Qt::TextExpandTabs, text);
    const float pt = (float)font().pointSizeF();
    const int a = Helper::Round(pt), b2 = Helper::Round(2.f * pt), m = Helper::Round(0.25f * pt);
    // The two limits lie apart so that the text does not jump from side to side. With width 800,
    // text width 60 and a 9-point font, it moves left of the marker beyond x = 713 and back to the
    // right below 87; in between it keeps its side.
    if (x + b2 > width() - ts.width() - a)
        m_bFlipTimestamp = true;
    else if (x - b2 < ts.width() + a)
        m_bFlipTimestamp = false;
    const int left = m_bFlipTimestamp ? x - ts.width() - a : x + a;
    const int y = Helper::Round((float)(ts.height() - 1) * 0.5f) + Helper::Round((float)height() * 0.5f);
    painter.setPen(QColor(0, 0, 0, 64));
    painter.setBrush(QColor(0, 0, 0, 64));
    // DestinationIn scales what is already painted by the source alpha, here 64 of 255, so the
    // strip behind the text fades to a quarter. SourceOver must be restored before the text is
    // drawn.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawRect(QRect(QPoint(left - m, y - ts.height() + m), QPoint(left + ts.width() + m, y + m)));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QColor(0x2E2E2E));
    painter.drawText(QPointF(left + 1, y + 1), text);
    painter.setPen(Qt::white);
    painter.drawText(QPointF(left, y), text);
}

void CTimelineLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        if (!running()) {
            // Clamping to the last pixel keeps the position just below 1. Negative x is ignored,
            // so a drag past the left border leaves the last position in place.
            const int x = std::min((int)event->position().x(), width() - 1);
            if (x >= 0 && width() > 0) {
                m_bHover = true;
                m_fXPosRel = (float)x / (float)width();
                logLine(QStringLiteral("CTimelineLabel::mousePressEvent() -> Pos: %1 -> %2").arg(x).arg(m_fXPosRel));
                Refresh(false);
            }
        }
        update();
    }
    QLabel::mousePressEvent(event);
}

void CTimelineLabel::mouseMoveEvent(QMouseEvent *event)
{
    m_bHover = false;
    const int x = std::min((int)event->position().x(), width() - 1);
    if (x >= 0 && width() > 0) {
        const float q = (float)x / (float)width();
        // Within one percent of the width counts as hovering, 8 pixels at 800. This compares with
        // the position before the drag moves it, so a fast drag drops the highlight.
        m_bHover = std::fabs(q - m_fXPosRel) <= 0.01f;
        if (m_bDragging) {
            m_fXPosRel = q;
            if (!running())
                Refresh(false);
        }
    }
    update();
    QLabel::mouseMoveEvent(event);
}

void CTimelineLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    // The main image is updated on release, not on each move of the drag.
    if (!running())
        m_pDock->UpdateMainImage();
    m_pDock->Update();
    QLabel::mouseReleaseEvent(event);
}

void CTimelineLabel::leaveEvent(QEvent *event)
{
    m_bHover = false;
    update();
    QLabel::leaveEvent(event);
}

void CTimelineLabel::showEvent(QShowEvent *event)
{
    logLine(QStringLiteral("CTimelineLabel::showEvent()"));
    m_bDirty = true;
    Refresh(false);
    QLabel::showEvent(event);
}

void CTimelineLabel::resizeEvent(QResizeEvent *event)
{
    logLine(QStringLiteral("CTimelineLabel::resizeEvent()"));
    m_bDirty = true;
    // Resize events can come in quick succession; passing true keeps frame extraction out of them.
    Refresh(true);
    QLabel::resizeEvent(event);
}

bool CTimelineLabel::event(QEvent *event)
{
    // The strip's colours are baked into the pixmap, so a new palette requires a rebuild, not just
    // a repaint.
    if (event->type() == QEvent::PaletteChange) {
        event->accept();
        m_bDirty = true;
        Refresh(false);
        return true;
    }
    return QLabel::event(event);
}
