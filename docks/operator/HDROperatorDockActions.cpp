// Dynamics, de-ghosting, fusion, depth-map and export actions of the HDR
// operator dock.
#include "docks/operator/HDROperatorDockWidget.h"

#include "app/CApplicationSettings.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIQueries.h"
#include "gui/HDRSlider.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/shared/MP_statistics.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <cstdio>

// Holds the null check for the host, so the slots can log without testing it themselves.
void HDROperatorDockWidget::logAction(const char *actionId)
{
    if (m_pHost)
        m_pHost->logUsageAction(QString::fromLatin1(actionId));
}

// --- dynamics --------------------------------------------------------------------------

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    // Redraws the dock's own curve first; it depends on the slider alone and need not wait for the
    // listeners' new result.
    drawSigmoidCurve();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    if (m_pHost)
        m_pHost->addStatisticValue(QStringLiteral("m_iHDRDynamicHighUsed"));
    logAction("0304_DynamicHighContrast");
    // The exponent shapes the slider value (1 - mean) ^ exponent. For a mean luminance of 0.5, 6.0
    // gives about 0.016, 2.2 about 0.22 and 0.5 about 0.71.
    optimizeDynamics(6.0f);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    if (m_pHost)
        m_pHost->addStatisticValue(QStringLiteral("m_iHDRDynamicOptimalUsed"));
    logAction("0305_DynamicNormal");
    optimizeDynamics(2.2f);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    if (m_pHost)
        m_pHost->addStatisticValue(QStringLiteral("m_iHDRDynamicCompressedUsed"));
    logAction("0306_DynamicCompressed");
    optimizeDynamics(0.5f);
}

// Finds the slider value by feedback: measure the mean luminance of the result, set the slider
// from it, have the result updated, measure again. A directly connected listener runs before emit
// returns, so the next round sees its image. The view state is saved before and restored after,
// around the possible switch of the preview mode.
void HDROperatorDockWidget::optimizeDynamics(float exponent)
{
    if (m_pHost)
        m_pHost->savePreviewViewState();
    // Remembers whether this call switched the preview mode on, so that a mode the user had chosen
    // is not switched off at the end. Declining the question still runs the optimization, in the
    // current mode.
    bool toggled = false;
    if (!getApplicationSettings()->m_bPreviewMode) {
        const bool yes = GUI::SecurityQuery(this, tr("HDR-Dynamik Optimierung"),
                                            tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus "
                                               "durchzuführen. Soll dieser zwischenzeitlich aktiviert werden?"),
                                            tr("Ja"), tr("Nein"));
        if (yes && m_pHost) {
            m_pHost->togglePreviewModeButton();
            toggled = true;
        }
    }
    // Lies far from a mean of 0 or above, so the first round cannot count as settled.
    float previous = -1.0f;
    for (int round = 0; round < 10; ++round) {
        int width = 0;
        int height = 0;
        const unsigned short *image = m_pHost ? m_pHost->resultImage(&width, &height) : nullptr;
        // Without a host or an image the mean is 0, which sets the slider to 1; the second round
        // then finds no change and ends the loop.
        const float mean = (image && width > 0 && height > 0)
                               ? MP_UI_GetAverageLuminanceFull(float(width), float(height), image)
                               : 0.0f;
        m_pSigmoidSlider->setValueRel(std::pow(1.0f - mean, exponent));
        drawSigmoidCurve();
        emit operatorUpdatedForced();
        // Tested after the slider is set and the update sent, so the last mean measured is applied
        // too. Means of 0.40, 0.52 and 0.525 end the loop in the third round; values that keep
        // swinging stop after ten.
        if (std::fabs(previous - mean) <= 0.01f)
            break;
        previous = mean;
    }
    // No null check is needed, as toggled becomes true only when there is a host.
    if (toggled)
        m_pHost->togglePreviewModeButton();
    if (m_pHost)
        m_pHost->restorePreviewViewState();
}

// --- de-ghosting ------------------------------------------------------------------------

SDeGhostSettings HDROperatorDockWidget::deGhostSettings() const
{
    // Takes the controls as they stand: bLocal can be true while bEnabled is false, so readers
    // must look at both.
    SDeGhostSettings s;
    s.bEnabled = m_pDeGhostGroupBox->isChecked();
    s.bLocal = m_pDeGhostLocalCheckBox->isChecked();
    s.iLocalMethod = m_pDeGhostLocalComboBox->currentIndex();
    s.fBlend = m_pDeGhostBlendSlider->getValueRel();
    s.fSharpness = m_pDeGhostSlider->getValueRel();
    s.bPanorama = m_pDeGhostPanoramaCheckBox->isChecked();
    return s;
}

void HDROperatorDockWidget::setDeGhostSettings(const SDeGhostSettings &s)
{
    // Keeps these five controls silent while they are filled. Their slots copy the dock's settings
    // to the RAW development and start a calculation, which would happen here with half of the
    // values still old.
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox);
    const QSignalBlocker b2(m_pDeGhostLocalComboBox);
    const QSignalBlocker b3(m_pDeGhostBlendSlider);
    const QSignalBlocker b4(m_pDeGhostSlider);
    const QSignalBlocker b5(m_pDeGhostPanoramaCheckBox);
    m_pDeGhostGroupBox->setChecked(s.bEnabled);
    m_pDeGhostLocalCheckBox->setChecked(s.bLocal);
    m_pDeGhostLocalComboBox->setCurrentIndex(s.iLocalMethod);
    m_pDeGhostBlendSlider->setValueRel(s.fBlend);
    m_pDeGhostSlider->setValueRel(s.fSharpness);
    m_pDeGhostPanoramaCheckBox->setChecked(s.bPanorama);
    // With the signals blocked no slot does this, so the combo box must be brought in line with
    // both boxes here.
    updateLocalMethodEnabled();
}

void HDROperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    SDeGhostSettings s;
    // When the host returns false, the controls keep their values.
    if (m_pHost && m_pHost->rawDevelopmentDeGhost(&s))
        setDeGhostSettings(s);
}

void HDROperatorDockWidget::copyDeGhostToRawDevelopment()
{
    if (m_pHost)
        m_pHost->setRawDevelopmentDeGhost(deGhostSettings());
}

void HDROperatorDockWidget::updateLocalMethodEnabled()
{
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked() && m_pDeGhostGroupBox->isChecked());
}

void HDROperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    // The settings are handed over before the calculation is started, so the host already holds
    // the new ones when it runs. The other de-ghosting slots keep the same order.
    copyDeGhostToRawDevelopment();
    m_pDeGhostLocalComboBox->setEnabled(m_pDeGhostLocalCheckBox->isChecked());
    if (m_pHost)
        m_pHost->applyDeGhosting(true);
}

void HDROperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    copyDeGhostToRawDevelopment();
    if (m_pHost)
        m_pHost->applyDeGhosting(true);
}

void HDROperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    copyDeGhostToRawDevelopment();
    if (m_pHost)
        m_pHost->applyDeGhosting(true);
}

void HDROperatorDockWidget::deGhostSliderValueChanged()
{
    copyDeGhostToRawDevelopment();
    if (m_pHost)
        m_pHost->applyDeGhosting(true);
}

void HDROperatorDockWidget::deGhostBlendSliderValueChanged()
{
    copyDeGhostToRawDevelopment();
    // Unlike its neighbours, the blend slider asks for a recalculation of the series and not for a
    // new de-ghosting run.
    if (m_pHost)
        m_pHost->recalculateSeries();
}

void HDROperatorDockWidget::deGhostGroupBoxClicked()
{
    copyDeGhostToRawDevelopment();
    updateLocalMethodEnabled();
    // While the box or one of its parents is hidden, a change is copied but neither asks the user
    // nor starts anything.
    if (!m_pDeGhostGroupBox->isVisible())
        return;
    // The box already shows its new state here. A refusal therefore has to set it back by hand,
    // and the combo box has to follow.
    if (m_pDeGhostGroupBox->isChecked()) {
        if (!GUI::SecurityQuery(this, tr("automatische Geisterbildkorrektur aktivieren?"),
                                tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                   "Geisterbildkorrektur aktiviert werden?"),
                                tr("Ja"), tr("Nein"), true, true)) {
            m_pDeGhostGroupBox->setChecked(false);
            updateLocalMethodEnabled();
            return;
        }
        if (m_pHost)
            m_pHost->applyDeGhosting(true);
    } else {
        if (!GUI::SecurityQuery(this, tr("automatische Geisterbildkorrektur deaktivieren?"),
                                tr("Sollen die aktuellen Gewichte wirklich gelöscht und die Geisterbildkorrektur "
                                   "deaktiviert werden?"),
                                tr("Ja"), tr("Nein"), true, true)) {
            m_pDeGhostGroupBox->setChecked(true);
            updateLocalMethodEnabled();
            return;
        }
        if (m_pHost)
            m_pHost->clearDeGhosting(true);
    }
}

void HDROperatorDockWidget::deghostOptimizeButtonClicked() {}

// --- fusion -------------------------------------------------------------------------------

void HDROperatorDockWidget::syncFusionControls()
{
    // Entry 0 is the 32 bit fusion. Any other index, also -1 for no selection, counts as integral
    // and shows the metric controls.
    const bool integral = m_pFusionComboBox->currentIndex() != 0;
    m_pFusion32BitButton->setChecked(!integral);
    m_pFusion64BitButton->setChecked(integral);
    m_pFusionMetricLabel->setVisible(integral);
    m_pFusionMetricComboBox->setVisible(integral);
}

void HDROperatorDockWidget::hdrFusionButtonClicked()
{
    // Works only when called through a signal of one of the two buttons; for any other sender just
    // the controls are synchronized.
    if (sender() == m_pFusion32BitButton) {
        m_pFusionComboBox->setCurrentIndex(0);
        logAction("0315_HDRFusionSelected");
    } else if (sender() == m_pFusion64BitButton) {
        m_pFusionComboBox->setCurrentIndex(1);
        logAction("0316_ultraHDRFusionSelected");
    }
    // Needed even if the index stays the same: a click can flip a checkable button whose entry is
    // already current, and this restores it from the combo box.
    syncFusionControls();
}

void HDROperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose()) {
        std::printf("fusionComboBoxIndexChanged: %d\n", index);
        std::fflush(stdout);
    }
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetVerbose()) {
        std::printf("fusionMetricComboBoxIndexChanged: %d\n", index);
        std::fflush(stdout);
    }
    logAction("0318_HDRSzenarioComboBox");
    emit operatorUpdatedForced();
}

// Keeps at most one of the three sum buttons checked, yet allows none: clicking the active one
// again unchecks it and leaves the others off. The sharpen button is independent of them. Whatever
// was clicked, one update goes out at the end, when all states are final.
void HDROperatorDockWidget::hdrFusionSumButtonClicked()
{
    QPushButton *const group[] = {m_pFusionSumSquaredButton, m_pFusionSumCubedButton, m_pFusionSumInfinityButton};
    const char *const ids[] = {"0319_FusionSum1Clicked", "0320_FusionSum2Clicked", "0321_FusionSum3Clicked"};
    for (int i = 0; i < 3; ++i) {
        if (sender() != group[i])
            continue;
        logAction(ids[i]);
        // Only a button that was just switched on clears the others.
        if (group[i]->isChecked()) {
            for (QPushButton *other : group) {
                if (other != group[i])
                    other->setChecked(false);
            }
        }
    }
    if (sender() == m_pFusionSharpButton)
        logAction("0323_FusionSharpenClicked");
    emit operatorUpdatedForced();
}

// --- depth map and black-and-white ----------------------------------------------------------

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapErodeSliderValueChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapInvertButtonClicked()
{
    logAction("0313_DepthMapInvert");
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    logAction("0314_DepthMapSaved");
    if (m_pHost)
        m_pHost->saveDepthMap();
}

void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }

// --- export to the calling image editor --------------------------------------------------------

void HDROperatorDockWidget::exportLRButtonClicked()
{
    // All three export slots make the same call, so the host is not told which button was pressed.
    if (m_pHost)
        m_pHost->sendResultImageToImportApplication();
}

void HDROperatorDockWidget::exportPSButtonClicked()
{
    if (m_pHost)
        m_pHost->sendResultImageToImportApplication();
}

void HDROperatorDockWidget::exportPSEButtonClicked()
{
    if (m_pHost)
        m_pHost->sendResultImageToImportApplication();
}

void HDROperatorDockWidget::exportCancelButtonClicked()
{
    // Must come before the exit call, so the question about saving the project is already off when
    // the host starts to close.
    MP_UI_SetAskSaveProject(0);
    if (m_pHost)
        m_pHost->exitWithoutSaving();
}
