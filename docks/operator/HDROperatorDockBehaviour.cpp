// Presets, operator list, parameter sliders and smoothing of the HDR
// operator dock, and its interface to the series.
#include "docks/operator/HDROperatorDockWidget.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "docks/operator/CHDROperatorDefinitions.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIStyle.h"
#include "docks/operator/HDRPresetTable.h"
#include "gui/HDRSlider.h"
#include "docks/operator/_QListWidgetWithContextMenu.h"
#include "engine/display/MP_view.h"

#include <QLocale>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cmath>
#include <cstring>

namespace {
// Smoothing entries 1..4 and the relative value of element position 4 they stand for.
constexpr int kSmoothingPosition = 4;
// Value i belongs to name i below and to combo box entry i + 1, since entry 0 is the individual
// one. Both arrays must keep the same length and order.
constexpr float kSmoothingValues[] = {0.0f, 0.25f, 0.5f, 0.75f};
const char *const kSmoothingNames[] = {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "scharf"),
                                       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "normal"),
                                       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "weich"),
                                       QT_TRANSLATE_NOOP("HDROperatorDockWidget", "sehr weich")};
} // namespace

// Gives a valid operator index or -1. The list may still be null, and a row at or beyond the
// operator count is treated like no selection.
int HDROperatorDockWidget::currentRow() const
{
    const int row = m_pOperatorList ? m_pOperatorList->currentRow() : -1;
    return (row >= 0 && row < m_iOperatorCount) ? row : -1;
}

QString HDROperatorDockWidget::currentOperatorKernel() const
{
    const QListWidgetItem *item = m_pOperatorList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::currentParameters(float block[kParameterRows][kParameterValues]) const
{
    // The array parameter is really a pointer to its first row, so sizeof(block) would clear too
    // little; the size is spelled out instead.
    std::memset(block, 0, sizeof(float) * kParameterRows * kParameterValues);
    const int row = currentRow();
    for (int k = 0; k < kParameterRows; ++k) {
        // Only the first value of a row is used. Rows without a slider stay 0.
        if (const HDRSlider *slider = parameterSlider(row, k))
            block[k][0] = slider->getValueRel();
    }
}

void HDROperatorDockWidget::copyOperatorToSeries(CExposureSeries &series) const
{
    series.m_strOperatorKernel = currentOperatorKernel();
    currentParameters(series.m_afOperatorParams);
}

float HDROperatorDockWidget::sigmoidStrength() const { return m_pSigmoidSlider->getValueRel(); }

bool HDROperatorDockWidget::applyPresetValues(int index)
{
    // Table rows are one ahead of the combo box: entry 2 reads table row 3, whose columns 1 to 5
    // hold the values of element positions 0 to 4.
    const int row = index + 1;
    const int op = HDRPresetOperator(row);
    // A preset whose operator is absent from the list changes nothing, and the caller then sends
    // no update.
    if (op < 0 || op >= m_iOperatorCount)
        return false;
    for (int k = 0; k < 5; ++k) {
        if (HDRSlider *slider = parameterSlider(op, k))
            slider->setValueRel(g_HDRPresetTable[row][k + 1]);
    }
    // Selected after the sliders are set, so a slot reacting to the new row compares finished
    // values with the preset.
    m_pOperatorList->setCurrentRow(op);
    return true;
}

bool HDROperatorDockWidget::presetDiffers() const
{
    const int row = m_pPresetComboBox->currentIndex() + 1;
    const int op = HDRPresetOperator(row);
    bool differs = false;
    if (op >= 0) {
        for (int k = 0; k < 5; ++k) {
            const HDRSlider *slider = parameterSlider(op, k);
            // Exact comparison; NaN counts as a difference.
            if (slider && !(slider->getValueRel() == g_HDRPresetTable[row][k + 1]))
                differs = true;
        }
    }
    // Another operator is a difference even if all slider values match.
    if (op != currentRow())
        return true;
    return differs;
}

void HDROperatorDockWidget::markPresetIndividual()
{
    if (m_pPresetComboBox->currentIndex() < 0 || !presetDiffers())
        return;
    // Clearing the selection must not reach comboBoxIndexChanged, which would treat -1 as a preset
    // choice.
    const QSignalBlocker blocker(m_pPresetComboBox);
    m_pPresetComboBox->setCurrentIndex(-1);
}

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    if (!applyPresetValues(index))
        return;
    refreshSmoothingGroup();
    emit operatorUpdated();
}

// setCurrentIndex signals only a real change. After an edit this works because
// markPresetIndividual has set the index to -1.
void HDROperatorDockWidget::ResetPreset() { m_pPresetComboBox->setCurrentIndex(kStartPresetIndex); }

void HDROperatorDockWidget::refreshSmoothingGroup()
{
    const QListWidgetItem *item = m_pOperatorList->currentItem();
    m_pSmoothingGroupBox->setTitle((item ? item->text() + QLatin1Char(' ') : QString()) + tr("Glättung"));
    // Clearing and refilling changes the index; unblocked, that could reach smoothingSelected and
    // move the slider this method only reads.
    const QSignalBlocker blocker(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr("individuell"), QVariant(-1.0f));
    const int row = currentRow();
    const HDRSlider *slider = parameterSlider(row, kSmoothingPosition);
    // The first operator, row 0, gets no smoothing choice even if it has a slider at that
    // position.
    if (row > 0 && slider) {
        m_pSmoothingComboBox->setEnabled(true);
        for (int i = 0; i < 4; ++i)
            m_pSmoothingComboBox->addItem(tr(kSmoothingNames[i]), QVariant(kSmoothingValues[i]));
        const float v = slider->getValueRel();
        for (int i = 0; i < 4; ++i) {
            // A slider at 0.256 selects the entry for 0.25, while 0.27 matches none and leaves the
            // individual entry selected.
            if (std::fabs(v - kSmoothingValues[i]) < 0.01f) {
                m_pSmoothingComboBox->setCurrentIndex(i + 1);
                break;
            }
        }
    } else {
        m_pSmoothingComboBox->setEnabled(false);
    }
}

void HDROperatorDockWidget::operatorSelected(int)
{
    markPresetIndividual();
    refreshSmoothingGroup();
    const QListWidgetItem *item = m_pOperatorList->currentItem();
    m_pParameterGroupBox->setTitle(item ? item->text() : QString());
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    markPresetIndividual();
    refreshSmoothingGroup();
    emit operatorUpdated();
}

void HDROperatorDockWidget::resetOperatorRow(int row)
{
    if (row < 0 || row >= m_iOperatorCount || row >= m_pParameterSliders.size())
        return;
    for (HDRSlider *slider : m_pParameterSliders[row]) {
        if (!slider)
            continue;
        // Resetting a row would otherwise send one update per slider. Callers must refresh the
        // preset and smoothing displays afterwards.
        const QSignalBlocker blocker(slider);
        slider->resetToDefault();
    }
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        resetOperatorRow(m_pOperatorList->row(item));
    parameterSliderValueChanged();
}

void HDROperatorDockWidget::resetParameters()
{
    for (int row = 0; row < m_iOperatorCount; ++row)
        resetOperatorRow(row);
    // Prefers the second operator and falls back to the first when it is the only one.
    if (m_iOperatorCount > 0)
        m_pOperatorList->setCurrentRow(m_iOperatorCount > 1 ? 1 : 0);
    m_pSigmoidSlider->resetToDefault();
    drawSigmoidCurve();
    // The blocked sliders announced nothing, so the preset has to be compared here.
    markPresetIndividual();
    refreshSmoothingGroup();
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // Entry 0 carries -1, which is no slider value, and -1 means no selection; neither may reach
    // the slider.
    if (index <= 0)
        return;
    HDRSlider *slider = parameterSlider(currentRow(), kSmoothingPosition);
    if (!slider)
        return;
    slider->setValueRel(m_pSmoothingComboBox->itemData(index).toFloat());
    markPresetIndividual();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem *item)
{
    if (!item)
        return;
    m_pOperatorList->setToolTip(GUI::ToolTipHtml(TranslateHDROperatorText(QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString())));
}

void HDROperatorDockWidget::drawSigmoidCurve()
{
    const int e = GUI::ByScreenWidth(50, 100, 150);
    // With e = 100 the image is 336 x 225.
    const int width = 236 + e;
    const int height = 150 + (e * 3) / 4;
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return;
    // The stride is passed in pixels, hence the division by the 4 bytes of an ARGB32 pixel.
    MP_renderSigmoidPreview(reinterpret_cast<unsigned int *>(image.bits()), width, height,
                            int(image.bytesPerLine() / 4), m_pSigmoidSlider->getValueRel());
    m_pSigmoidCurveLabel->setPixmap(QPixmap::fromImage(image));
}

QString HDROperatorDockWidget::dynamicRangeText(float ratio)
{
    // Adding 1 keeps the logarithm finite for a ratio of 0, which gives 0 EV; 1023 gives
    // log2(1024) = 10 EV. The number is padded to five characters, so 9.00 gets a leading space.
    return tr("Dynamik:") + QString::asprintf(" %.0lf:1 ", double(ratio)) + QStringLiteral("(")
           + QStringLiteral("%1").arg(QLocale().toString(std::log2(double(ratio) + 1.0), 'f', 2), 5) + QStringLiteral(" EV)");
}

void HDROperatorDockWidget::updateDynamicRangeLabel()
{
    if (!g_pExposureSeries)
        return;
    // In preview mode with its button visible, a hint replaces the number. Without a series the
    // old text stays.
    if (getApplicationSettings()->m_bPreviewMode && m_pHost && m_pHost->isPreviewModeButtonVisible())
        m_pDynamicRangeLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
    else
        m_pDynamicRangeLabel->setText(dynamicRangeText(g_pExposureSeries->m_fDynamicRange));
}
