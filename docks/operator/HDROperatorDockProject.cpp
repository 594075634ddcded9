// The HDR operator dock's part of a project file: the keys under "OperatorDock/".
#include "docks/operator/HDROperatorDockWidget.h"

#include "gui/GUIComboBox.h"
#include "gui/GUIDiagnosticLine.h"
#include "gui/HDRSlider.h"
#include "docks/operator/_QListWidgetWithContextMenu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <cmath>

namespace {

// Row and position count from zero and are padded to four digits: row 2, position 5 gives
// "OperatorDock/Operator0002/Parameter0005". SaveProject() and LoadProject() both build their keys
// here, so after a change of the format the values in existing project files count as missing.
QString parameterKey(int row, int position)
{
    return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, position);
}

void reportBadValue(const QString &key, const QString &fallback)
{
    GUI::WriteDiagnosticLine(QStringLiteral("HDROperatorDockWidget::LoadProject() -> invalid value of ") + key
                             + QStringLiteral(" -> using ") + fallback);
}

// A stored relative value: true with *out set when present and a finite
// number; a bad value is reported and treated as missing.
bool readFraction(QSettings *settings, const QString &key, float *out)
{
    if (!settings->contains(key))
        return false;
    bool ok = false;
    const float value = settings->value(key).toFloat(&ok);
    // Qt's text conversion accepts "nan" and "inf" and sets ok for them, so the finite check is
    // needed as well to keep such values away from the sliders.
    if (!ok || !std::isfinite(value)) {
        reportBadValue(key, QStringLiteral("the default"));
        return false;
    }
    *out = value;
    return true;
}

// A stored index within [low, high]; missing gives fallback silently, a bad
// value gives fallback with a diagnostic line.
int readIndex(QSettings *settings, const QString &key, int low, int high, int fallback)
{
    if (!settings->contains(key))
        return fallback;
    bool ok = false;
    const int value = settings->value(key).toInt(&ok);
    // Both ends belong to the range. With low 0, high 6 and fallback 0, a stored 6 is returned as
    // it is, while a 7 or a text that is no number is reported and gives 0.
    if (!ok || value < low || value > high) {
        reportBadValue(key, QString::number(fallback));
        return fallback;
    }
    return value;
}

// The slider gets a new value on either path, so nothing of the previously loaded project stays in
// it. The operator parameters do not go through this helper: LoadProject() puts them at 0 when
// their key is missing.
void setFractionOrDefault(QSettings *settings, const QString &key, HDRSlider *slider)
{
    float value = 0.0f;
    if (readFraction(settings, key, &value))
        slider->setValueRel(value);
    else
        slider->resetToDefault();
}

// A missing key leaves the button as it is, so a caller that wants a default has to set it first.
// setChecked() emits toggled() but not clicked(), so slots connected to clicked() do not run.
void setCheckedFrom(QSettings *settings, const QString &key, QAbstractButton *button)
{
    if (settings->contains(key))
        button->setChecked(settings->value(key).toBool());
}

} // namespace

// Sliders are stored as relative values, the form that LoadProject() passes back to setValueRel().
// With no preset selected the stored index is -1, which LoadProject() accepts as valid.
void HDROperatorDockWidget::SaveProject(QSettings *settings, const QString &)
{
    settings->setValue(QStringLiteral("OperatorDock/Preset"), m_pPresetComboBox->currentIndex());
    settings->setValue(QStringLiteral("OperatorDock/Operator"), m_pOperatorList->currentRow());
    for (int i = 0; i < m_iOperatorCount; ++i) {
        for (int j = 0; j < kParameterRows; ++j) {
            // Positions without a slider return null and write no key.
            if (const HDRSlider *slider = parameterSlider(i, j))
                settings->setValue(parameterKey(i, j), QVariant(slider->getValueRel()));
        }
    }
    settings->setValue(QStringLiteral("OperatorDock/Sigmoid"), QVariant(m_pSigmoidSlider->getValueRel()));
    settings->setValue(QStringLiteral("OperatorDock/DepthSmooth"), QVariant(m_pDepthSmoothSlider->getValueRel()));
    settings->setValue(QStringLiteral("OperatorDock/DepthErode"), QVariant(m_pDepthErodeSlider->getValueRel()));
    settings->setValue(QStringLiteral("OperatorDock/DepthInverted"), m_pDepthInvertButton->isChecked());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"),
                       m_pDeGhostLocalComboBox->currentIndex());
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostBlendSlider"),
                       QVariant(m_pDeGhostBlendSlider->getValueRel()));
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostSlider"), QVariant(m_pDeGhostSlider->getValueRel()));
    settings->setValue(QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox"),
                       m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::LoadProject(QSettings *settings, const QString &)
{
    // Blocks the signals sent by the dock itself until the function returns, so operatorUpdated()
    // cannot start a recomputation from half-loaded values. Signals of the child widgets still
    // reach the dock's slots, which is why some children get blockers of their own below.
    const QSignalBlocker dockBlocker(this);

    for (int i = 0; i < m_iOperatorCount; ++i) {
        for (int j = 0; j < kParameterRows; ++j) {
            HDRSlider *slider = parameterSlider(i, j);
            if (!slider)
                continue;
            float value = 0.0f;
            if (!readFraction(settings, parameterKey(i, j), &value))
                value = 0.0f;
            slider->setValueRel(value);
        }
    }

    // An empty list would give the impossible range 0 to -1, so it is skipped. The list is not
    // blocked: a changed row still switches the parameter page.
    if (m_iOperatorCount > 0)
        m_pOperatorList->setCurrentRow(
            readIndex(settings, QStringLiteral("OperatorDock/Operator"), 0, m_iOperatorCount - 1, 0));

    // -1 is "individuell": the values read above stay as they are. A preset
    // index always brings its own operator and values.
    const int presetCount = m_pPresetComboBox->count();
    // With presets in the combo box, a missing or bad index becomes 0, the first preset. Without
    // any, the range shrinks to -1 alone and so does the fallback.
    const int preset = readIndex(settings, QStringLiteral("OperatorDock/Preset"), -1, presetCount - 1,
                                 presetCount > 0 ? 0 : -1);
    {
        // The blocker keeps comboBoxIndexChanged() from running. The direct call of
        // applyPresetValues() also covers an unchanged index, for which the combo box would send
        // no signal.
        const QSignalBlocker blocker(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(preset);
    }
    applyPresetValues(preset);
    markPresetIndividual();
    refreshSmoothingGroup();
    if (const QListWidgetItem *item = m_pOperatorList->currentItem())
        m_pParameterGroupBox->setTitle(item->text());

    setFractionOrDefault(settings, QStringLiteral("OperatorDock/Sigmoid"), m_pSigmoidSlider);
    drawSigmoidCurve();
    setFractionOrDefault(settings, QStringLiteral("OperatorDock/DepthSmooth"), m_pDepthSmoothSlider);
    setFractionOrDefault(settings, QStringLiteral("OperatorDock/DepthErode"), m_pDepthErodeSlider);
    // Unlike setCheckedFrom(), a missing key releases the button here.
    m_pDepthInvertButton->setChecked(settings->value(QStringLiteral("OperatorDock/DepthInverted"), false).toBool());

    {
        // SaveProject() writes no key for the fusion choice, so loading puts both combo boxes on
        // their first entry and releases the sum buttons. syncFusionControls() is called directly
        // because the blocked boxes run no slot.
        const QSignalBlocker b1(m_pFusionMetricComboBox);
        m_pFusionMetricComboBox->setCurrentIndex(0);
    }
    {
        const QSignalBlocker b2(m_pFusionComboBox);
        m_pFusionComboBox->setCurrentIndex(0);
    }
    syncFusionControls();
    for (QPushButton *button :
         {m_pFusionSumSquaredButton, m_pFusionSumCubedButton, m_pFusionSumInfinityButton, m_pFusionSharpButton})
        button->setChecked(false);

    // These blockers last to the end of the function. The two calls at the end therefore run once,
    // when all the values are in place.
    const QSignalBlocker b1(m_pDeGhostLocalCheckBox);
    const QSignalBlocker b2(m_pDeGhostLocalComboBox);
    const QSignalBlocker b3(m_pDeGhostBlendSlider);
    const QSignalBlocker b4(m_pDeGhostSlider);
    const QSignalBlocker b5(m_pDeGhostPanoramaCheckBox);
    // Defaults come first because the slider reads below change a widget only when its key holds a
    // usable value. Index 2 is also the fallback of the readIndex() call.
    m_pDeGhostGroupBox->setChecked(false);
    m_pDeGhostLocalCheckBox->setChecked(true);
    m_pDeGhostLocalComboBox->setCurrentIndex(2);
    m_pDeGhostBlendSlider->resetToDefault();
    m_pDeGhostSlider->resetToDefault();

    if (settings->contains(QStringLiteral("OperatorDock/m_pDeGhostGroupBox")))
        m_pDeGhostGroupBox->setChecked(settings->value(QStringLiteral("OperatorDock/m_pDeGhostGroupBox")).toBool());
    setCheckedFrom(settings, QStringLiteral("OperatorDock/m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox);
    m_pDeGhostLocalComboBox->setCurrentIndex(readIndex(settings, QStringLiteral("OperatorDock/m_pDeGhostLocalComboBox"),
                                                       0, m_pDeGhostLocalComboBox->count() - 1, 2));
    float value = 0.0f;
    if (readFraction(settings, QStringLiteral("OperatorDock/m_pDeGhostBlendSlider"), &value))
        m_pDeGhostBlendSlider->setValueRel(value);
    // readFraction() writes value only on success, so a bad key here cannot hand the blend value
    // to this slider.
    if (readFraction(settings, QStringLiteral("OperatorDock/m_pDeGhostSlider"), &value))
        m_pDeGhostSlider->setValueRel(value);
    setCheckedFrom(settings, QStringLiteral("OperatorDock/m_pDeGhostPanoramaCheckBox"), m_pDeGhostPanoramaCheckBox);

    copyDeGhostToRawDevelopment();
    updateLocalMethodEnabled();
}
