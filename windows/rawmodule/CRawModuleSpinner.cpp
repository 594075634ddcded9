/*
 * Times and paints the busy display of a label. Start() launches two single-shot timers: the delay
 * timer is only asked whether it still runs, while the step timer calls OnProgressTimeout(), which
 * restarts it as long as the callback reports a calculation. The label's own paint code has to
 * call Paint(), which draws from m_bVisible and m_iPhase; Stop() hides the spinner and ends the
 * stepping.
 */
#include "windows/rawmodule/CRawModuleSpinner.h"

#include "engine/settings/MP_preferences.h"
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>

CRawModuleSpinner::CRawModuleSpinner(QWidget *label, bool thumbnail, std::function<bool()> calculating)
    : QObject(label)
    , m_pLabel(label)
    , m_bThumbnail(thumbnail)
    , m_Calculating(std::move(calculating))
{
    m_pDelayTimer = new QTimer(label);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(500);
    m_pStepTimer = new QTimer(label);
    m_pStepTimer->setSingleShot(true);
    m_pStepTimer->setInterval(100);
    connect(m_pStepTimer, &QTimer::timeout, this, &CRawModuleSpinner::OnProgressTimeout);
}

void CRawModuleSpinner::Start()
{
    m_bVisible = false;
    m_iPhase = 0;
    m_pDelayTimer->start();
    m_pStepTimer->start();
}

void CRawModuleSpinner::Stop()
{
    m_bVisible = false;
    m_pDelayTimer->stop();
    m_pStepTimer->stop();
    m_pLabel->update();
}

void CRawModuleSpinner::OnProgressTimeout()
{
    // Returning before the restart ends the chain of steps. Only Start() sets it going again, and
    // m_bVisible stays as it is until Start() or Stop() clears it.
    if (!m_Calculating || !m_Calculating())
        return;
    // A calculation shorter than the delay shows no spinner.
    if (!m_pDelayTimer->isActive()) {
        m_bVisible = true;
        // Start() leaves phase 0, so the first visible step lights dot 15, then 14, and after 0
        // comes 15 again. Dot numbers run counter-clockwise, so the light travels clockwise.
        m_iPhase = m_iPhase == 0 ? 15 : m_iPhase - 1;
    }
    m_pStepTimer->start();
    m_pLabel->repaint();
}

void CRawModuleSpinner::Paint(QPainter &painter, const QRect &contents, bool threadStarted) const
{
    if (!m_bVisible)
        return;
    const int R = m_bThumbnail ? 24 : 40;
    const int r = m_bThumbnail ? 3 : 5;
    // The preview needs 5 + 40 = 45, so its shorter side must be at least 90 pixels; a thumbnail
    // needs 3 + 24 = 27, so 54.
    if (r + R > std::min(contents.width(), contents.height()) / 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QPointF centre = QRectF(contents).center();
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5 * M_PI / 180.0;
        // Screen y grows downwards, hence the minus: dot 0 lies at three o'clock and dot 4, at 90
        // degrees, at the top.
        const QPointF dot(centre.x() + R * std::cos(a), centre.y() - R * std::sin(a));
        painter.setBrush(i == m_iPhase ? Qt::white : Qt::black);
        painter.drawEllipse(dot, r, r);
    }
    if (!m_bThumbnail && threadStarted && R > 10) {
        const double p = std::clamp(double(MP_UI_GetProgressMark()), 0.0, 1.0);
        const int a = R - 10;
        const QRectF outer(QPointF(centre.x() - a, centre.y() - a), QPointF(centre.x() + a + 1, centre.y() + a + 1));
        const QRectF inner = outer.adjusted(6, 6, -6, -6);
        QPainterPath ring;
        ring.addRect(outer);
        QPainterPath hole;
        hole.addEllipse(inner);
        painter.save();
        // Clipping to the square without the inner ellipse leaves a band 6 pixels wide, so the
        // filled ellipse and pie below paint a ring and spare the middle.
        painter.setClipPath(ring.subtracted(hole));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(outer);
        const int degrees = int(p * 360.0);
        if (degrees > 1) {
            painter.setBrush(Qt::white);
            // Angles count in sixteenths of a degree. The pie starts at the top and the negative
            // span runs clockwise: progress 0.25 gives 90 degrees, a span of -1440.
            painter.drawPie(outer, 90 * 16, -degrees * 16);
        }
        // Drops the clip, which would otherwise cut the 2 pixel outlines along both edges of the
        // band.
        painter.restore();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
        painter.drawEllipse(outer);
        painter.drawEllipse(inner);
    }
    painter.restore();
}
