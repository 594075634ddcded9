// The magnifier.
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/postprocessing/HDRPostProcessingDockKit.h"

using namespace ppdockkit;

// ---- magnifier ----------------------------------------------------------------------------------------

QSize HDRPostProcessingDockWidget::RadarSize() const
{
    const int s = widthStep();
    // The height is three quarters of the width in integer arithmetic. A step of 10 gives 240 by
    // 180, and 11 gives 241 by 180.
    return QSize(s + 230, (3 * s + 690) / 4);
}

void HDRPostProcessingDockWidget::SetRadarToolTip(const QString &shortcut)
{
    if (!m_pRadarCollapsible)
        return;
    m_pRadarCollapsible->setToolTip(GUI::ToolTipHtml(tr("tooltip Radar groupBox").replace(QStringLiteral("%1"), shortcut)));
    m_pRadarCollapsible->MoveToolTipToHeader();
}

void HDRPostProcessingDockWidget::ResetRadarState()
{
    // Changes the state only; nothing is drawn until the next UpdateRadar() or ResetRadarImage().
    m_iRadarMode = 0;
    m_fRadarActualX = m_fRadarActualY = 0.5f;
    m_bRadarLocked = false;
    m_fRadarLastX = m_fRadarLastY = 0.5f;
}

void HDRPostProcessingDockWidget::ResetRadarImage()
{
    const QSize size = RadarSize();
    std::vector<unsigned int> buffer(std::size_t(size.width()) * std::size_t(size.height()));
    MP_clearDetailCompare(buffer.data(), size.width(), size.height(), size.width());
    const QImage image(reinterpret_cast<const uchar *>(buffer.data()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_ARGB32);
    // The QImage merely wraps the local buffer, so it is copied before the buffer goes away.
    m_pRadarLabel->setPixmap(QPixmap::fromImage(image.copy()));
}

void HDRPostProcessingDockWidget::UpdateRadar(float x, float y)
{
    // Negative coordinates ask for a redraw of the present spot, and a lock holds the spot
    // whatever is passed.
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f) {
        m_fRadarActualX = std::clamp(x, 0.0f, 1.0f);
        m_fRadarActualY = std::clamp(y, 0.0f, 1.0f);
    }
    // The raw position is kept even while locked, so that unlocking can move to where the mouse
    // last was.
    m_fRadarLastX = x;
    m_fRadarLastY = y;
    if (!m_pHost)
        return;
    int sw = 0, sh = 0, pw = 0, ph = 0;
    const std::uint16_t *source = m_pHost->resultImage(&sw, &sh);
    const std::uint16_t *processed = m_pHost->postProcessedImage(&pw, &ph);
    // The renderer takes one width and height for both images, so differing sizes cannot be drawn.
    if (!source || !processed || sw != pw || sh != ph)
        return;
    const QSize size = RadarSize();
    std::vector<unsigned int> buffer(std::size_t(size.width()) * std::size_t(size.height()));
    MP_renderDetailCompare(buffer.data(), size.width(), size.height(), size.width(), m_fRadarActualX,
                           m_fRadarActualY, sw, sh, source, processed, m_iRadarMode, m_bRadarLocked ? 1 : 0);
    const QImage image(reinterpret_cast<const uchar *>(buffer.data()), size.width(), size.height(),
                       size.width() * 4, QImage::Format_ARGB32);
    m_pRadarLabel->setPixmap(QPixmap::fromImage(image.copy()));
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    m_iRadarMode = 1 - m_iRadarMode;
    UpdateRadar(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged() { UpdateRadar(-1.0f, -1.0f); }

void HDRPostProcessingDockWidget::OnRadarLock()
{
    if (!isVisible() || !m_pHost || !m_pHost->isMouseOverPreviewImage())
        return;
    m_bRadarLocked = !m_bRadarLocked;
    // The flag is flipped first. On unlocking, the view jumps to the last mouse position; on
    // locking, it is redrawn in place.
    UpdateRadar(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::RadarWindowButtonClicked()
{
    if (!g_pCompareWindow)
        return;
    int sw = 0, sh = 0, pw = 0, ph = 0;
    // Either image may be missing. It is then passed as null with size 0, and the window still
    // opens.
    const std::uint16_t *source = m_pHost ? m_pHost->resultImage(&sw, &sh) : nullptr;
    const std::uint16_t *processed = m_pHost ? m_pHost->postProcessedImage(&pw, &ph) : nullptr;
    g_pCompareWindow->Show(tr("Vergleichsansicht"), source, source ? sw : 0, source ? sh : 0, processed,
                           processed ? pw : 0, processed ? ph : 0);
}
