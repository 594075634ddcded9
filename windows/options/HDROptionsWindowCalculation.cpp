// The calculation page: previews and luminance weights.
#include "windows/options/HDROptionsWindow.h"
#include "windows/options/HDROptionsWindowKit.h"

using namespace options_window;

// --- calculation page -----------------------------------------------------------------------

void HDROptionsWindow::setPreviewPicture(QLabel *label, const unsigned int *pixels, int width, int height)
{
    // QImage only wraps the caller's buffer, with rows packed at 4 bytes a pixel and no padding.
    // QPixmap::fromImage takes its own copy, so callers may free their pixels once this returns.
    const QImage image(reinterpret_cast<const uchar *>(pixels), width, height, 4 * width, QImage::Format_ARGB32);
    label->setPixmap(QPixmap::fromImage(image));
}

void HDROptionsWindow::sampleRateClicked()
{
    const int level = indexOf(sender(), m_pSampleRateButton, kSampleRateCount);
    // The click has already toggled the checkable button. Setting each state anew keeps one level
    // checked, even when the checked button is clicked again.
    for (int i = 0; i < kSampleRateCount; ++i)
        m_pSampleRateButton[i]->setChecked(i == level);
    if (level == 4)
        warn(tr("Achtung: Abtastdichte Stufe 5"));
    else if (level == 5)
        warn(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::qualityChanged()
{
    const float q = m_pQualitySlider->getValueRel();
    const float s = m_pSuperquadricSlider->getValueRel();
    // Quality changes the resolution of the preview, superquadric its shape. With q = 0.5 the
    // scale is 0.675, so a label 101 wide gets a 68 pixel image, centred and not stretched.
    const float scale = q * 0.55f + 0.4f;
    const int labelWidth = m_pQualityLabel->width();
    const int labelHeight = m_pQualityLabel->height();
    // std::clamp needs its upper bound to be no less than the lower one; the inner max keeps that
    // true for a label narrower than 5 pixels.
    const int w = std::clamp(int(float(labelWidth) * scale), 5, std::max(5, labelWidth));
    const int h = std::clamp(int(float(labelHeight) * scale), 5, std::max(5, labelHeight));
    std::vector<unsigned int> pixels(std::size_t(w) * std::size_t(h));
    MP_renderKernelShapePreview(pixels.data(), w, h, w, (1.0f - s) * 7.0f);
    setPreviewPicture(m_pQualityLabel, pixels.data(), w, h);
    anythingChanged();
}

void HDROptionsWindow::optimizeChanged()
{
    const float o = m_pOptimizeSlider->getValueRel();
    const int w = m_pOptimizeLabel->width();
    const int h = m_pOptimizeLabel->height();
    std::vector<unsigned int> pixels(std::size_t(w) * std::size_t(h));
    // The curve parameter falls as the slider rises: 4.0 at o = 0, 2.125 at 0.5 and 0.25 at 1, so
    // it does not reach zero in that range.
    MP_renderPowerCurvePreview(pixels.data(), w, h, w, (1.0f - o) * 3.75f + 0.25f);
    setPreviewPicture(m_pOptimizeLabel, pixels.data(), w, h);
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    // The cast drops the fraction: 0.37 gives 7.4 and sends 7.
    MP_UI_SetTM3dLevel(int(m_pTM3dRSlider->getValueRel() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::luminancePresetSelected()
{
    const int index = m_pLuminancePresetsComboBox->currentIndex();
    if (index <= 0)
        return; // "Benutzer" keeps the sliders
    float red = 0.0f, green = 0.0f, blue = 0.0f;
    MP_getLuminanceWeightPreset(m_pLuminancePresetsComboBox->itemData(index).toInt(), &red, &green, &blue);
    m_pLuminanceRSlider->setValueRel(red);
    m_pLuminanceGSlider->setValueRel(green);
    m_pLuminanceBSlider->setValueRel(blue);
    luminanceUpdated();
}

void HDROptionsWindow::luminanceSliderUpdated()
{
    {
        const QSignalBlocker blocker(m_pLuminancePresetsComboBox);
        m_pLuminancePresetsComboBox->setCurrentIndex(0);
    }
    HDRSlider *moved = qobject_cast<HDRSlider *>(sender());
    // Any other sender, or none at all, counts as the red slider.
    if (moved != m_pLuminanceGSlider && moved != m_pLuminanceBSlider)
        moved = m_pLuminanceRSlider;
    HDRSlider *first = moved == m_pLuminanceRSlider ? m_pLuminanceGSlider : m_pLuminanceRSlider;
    HDRSlider *second = moved == m_pLuminanceBSlider ? m_pLuminanceGSlider : m_pLuminanceBSlider;
    const float a = moved->getValueRel();
    const float t = first->getValueRel() + second->getValueRel();
    // The other two share what the moved one leaves, in their old proportion. Red moved to 0.2
    // with green 0.3 and blue 0.1 gives shares 0.75 and 0.25 of 0.8, so 0.6 and 0.2. When both are
    // near zero they get half each, which also avoids a division by zero.
    const float shareFirst = t <= 0.01f ? 0.5f : first->getValueRel() / t;
    const float shareSecond = t <= 0.01f ? 0.5f : second->getValueRel() / t;
    first->setValueRel(shareFirst * (1.0f - a));
    second->setValueRel(shareSecond * (1.0f - a));
    // The moved one takes the rest after the others' rounding: the three add up to 1.
    moved->setValueRel(1.0f - (first->getValueRel() + second->getValueRel()));
    luminanceUpdated();
}

void HDROptionsWindow::luminanceUpdated()
{
    const int w = m_pLuminanceColorLabel->width();
    const int h = m_pLuminanceColorLabel->height();
    // The coloured wheel does not depend on the weights, so it is drawn once and kept; only the
    // grey one is drawn again on each call.
    if (!m_pColorChartCache) {
        m_pColorChartCache = std::make_unique<unsigned int[]>(std::size_t(w) * std::size_t(h));
        MP_renderColorWheel(m_pColorChartCache.get(), w, h, w);
        setPreviewPicture(m_pLuminanceColorLabel, m_pColorChartCache.get(), w, h);
    }
    std::vector<unsigned int> grey(std::size_t(w) * std::size_t(h));
    MP_renderColorWheelLuminance(grey.data(), w, h, w, m_pLuminanceRSlider->getValueRel(),
                                 m_pLuminanceGSlider->getValueRel(), m_pLuminanceBSlider->getValueRel());
    setPreviewPicture(m_pLuminanceGrayLabel, grey.data(), w, h);
    anythingChanged();
}

void HDROptionsWindow::applyLuminanceWeights() const
{
    const SOptionsPreferences p = preferences();
    MP_UI_SetLuminanceWeights(p.afLuminanceWeights[0], p.afLuminanceWeights[1], p.afLuminanceWeights[2]);
}

void HDROptionsWindow::setLuminanceWeights(float red, float green, float blue)
{
    m_pLuminanceRSlider->setValueRel(red);
    m_pLuminanceGSlider->setValueRel(green);
    m_pLuminanceBSlider->setValueRel(blue);
    // The sync stands before applyLuminanceWeights, which reads preferences() and not the sliders.
    syncSharedValues();
    applyLuminanceWeights();
}
