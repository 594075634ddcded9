/*
 * Builds the dock around one card and moves data both ways: updateSeries puts the series' first
 * exposure into the card, and the card's signals leave through the dock's own signals. A new
 * preset takes a longer path through comboBoxIndexChanged, where the series computes the weights,
 * the card's slider takes over the first one and reports it, and the card is filled again. The
 * series commands work on the global g_pExposureSeries or just emit a signal. The constructor
 * creates the card, and the other methods use it without a null test.
 */
#include "docks/info/HDRExposureDockWidget.h"

#include "model/CExposureSeries.h"
#include "gui/GUIComboBox.h"
#include "gui/GUIStyle.h"
#include "docks/info/HDRExposureGroupBox.h"
#include "gui/HDRSlider.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <QGroupBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>

namespace {
constexpr char kPresetKey[] = "ExposureDock/Preset";

// The keys are wrapped in QT_TR_NOOP where they are written, because lupdate cannot extract a text
// from tr(key) with a variable. The translation is looked up in the context of the dock's class.
QString dockToolTip(const char *key)
{
    return GUI::ToolTipHtml(HDRExposureDockWidget::tr(key));
}

// The constructor passes the same stamp each time, so its figures are cumulative: 5 ms followed by
// 12 ms means that the second step took 7 ms.
void printTiming(double stamp, const char *what) { std::printf(" %d ms - %s\n", int(MP_getElapsedMs(stamp)), what); }
} // namespace

HDRExposureDockWidget::HDRExposureDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_iGroupBoxCount = 0;
    const double stamp = MP_getTimeStamp();
    QVBoxLayout *layout = mainLayout();
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(5);
    layout->setContentsMargins(9, 11, 7, 11);

    m_pWeightPresetGroup = new QGroupBox(tr("HDR WeightPresets"), this);
    layout->addWidget(m_pWeightPresetGroup);
    m_pWeightPresetGroup->setToolTip(dockToolTip(QT_TR_NOOP("tooltip HDRWeightPreset Groupbox")));
    auto *presetLayout = new QVBoxLayout(m_pWeightPresetGroup);
    presetLayout->setContentsMargins(4, GUI::ScreenStep() == 2 ? 7 : 1, 4, 5);
    m_pWeightPresetComboBox = new GUI::CComboBox(this);
    presetLayout->addWidget(m_pWeightPresetComboBox);
    // The order must match EWeightPreset, because the bare index is saved in the project and
    // handed to CalcGlobalHDRWeights.
    for (const char *key : {QT_TR_NOOP("HDR WeightPreset custom"), QT_TR_NOOP("HDR WeightPreset equal"),
                            QT_TR_NOOP("HDR WeightPreset Luminance"), QT_TR_NOOP("HDR WeightPreset Congruence"),
                            QT_TR_NOOP("HDR WeightPreset LuminanceCongruence")})
        m_pWeightPresetComboBox->addItem(QIcon(), tr(key));
    m_pWeightPresetComboBox->setMaxVisibleItems(10);
    // Selected before the connect below, so that building the dock does not run
    // comboBoxIndexChanged and recompute the weights of a loaded series.
    m_pWeightPresetComboBox->SetCurrentIndex(eEqual, true);
    connect(m_pWeightPresetComboBox, &QComboBox::currentIndexChanged, this,
            &HDRExposureDockWidget::comboBoxIndexChanged);
    m_pWeightPresetGroup->hide();
    printTiming(stamp, "HDRWeightPresets");

    auto *card = new HDRExposureGroupBox(contentWidget());
    layout->addWidget(card);
    // Relay first, so that the main window's slot runs before the highlights go.
    connect(card, &HDRExposureGroupBox::activateExposure, this, &HDRExposureDockWidget::activateExposure);
    connect(card, &HDRExposureGroupBox::syntheticExposure, this, &HDRExposureDockWidget::syntheticExposure);
    connect(card, &HDRExposureGroupBox::deleteExposure, this, &HDRExposureDockWidget::deleteExposure);
    connect(card, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::displayExposureColour);
    connect(card, &HDRExposureGroupBox::displayExposureWeightmap, this,
            &HDRExposureDockWidget::displayExposureWeightmap);
    connect(card, &HDRExposureGroupBox::globalWeightChanged, this, &HDRExposureDockWidget::globalWeightChanged);
    connect(card, &HDRExposureGroupBox::synExposureValueChanged, this,
            &HDRExposureDockWidget::synExposureValueChanged);
    // Both thumbnails lose their highlight here while the clicked label is still emitting. The
    // label sets its own new state after its signal returns, so the other thumbnail ends up plain.
    connect(card, &HDRExposureGroupBox::displayExposureColour, this, &HDRExposureDockWidget::resetLabelHighlights);
    connect(card, &HDRExposureGroupBox::displayExposureWeightmap, this, &HDRExposureDockWidget::resetLabelHighlights);
    connect(card, &HDRExposureGroupBox::SigForceRecalcHDR, this, &HDRExposureDockWidget::SigForceRecalcHDR);
    m_pExposureGroupBox = card;
    card->setToolTip(dockToolTip(QT_TR_NOOP("tooltip Belichtungsreihenbild an/aus")));
    printTiming(stamp, "HDRGroupBoxes");

    m_pSpacer = new QWidget(this);
    layout->addWidget(m_pSpacer);
    m_pSpacer->setFixedHeight(200);
    m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    printTiming(stamp, "spacerItem");
}

HDRExposureDockWidget::~HDRExposureDockWidget()
{
    const double stamp = MP_getTimeStamp();
    // Deleting a child also removes it from its parent, so the parent widget does not delete the
    // card a second time.
    delete m_pExposureGroupBox;
    m_pExposureGroupBox = nullptr;
    std::printf("~HDRExposureDockWidget: %d ms\n", int(MP_getElapsedMs(stamp)));
}

void HDRExposureDockWidget::updateSeries(CExposureSeries *series, bool thumbnailsOnly)
{
    const bool hasExposures = series && series->Count() > 0;
    if (thumbnailsOnly) {
        // Without exposures a thumbnail refresh leaves the card as it is; only the full update
        // empties it.
        if (hasExposures)
            m_pExposureGroupBox->setExposure(series->Exposure(0), true);
        return;
    }
    if (hasExposures) {
        // Read before setExposure, which can show or hide parts of the card. A height of 180 gives
        // a content height of (180 + 20) * 1 = 200.
        const int h = m_pExposureGroupBox->height();
        m_iGroupBoxCount = 0;
        m_pExposureGroupBox->setExposure(series->Exposure(0), false);
        m_iGroupBoxCount = 1;
        // The count replaces %n and also selects the plural form of the translation. It covers the
        // whole series, although the card shows only the first exposure.
        m_strTitle = tr("Belichtungsreihe mit %n Bild(ern)", nullptr, series->Count());
        setWindowTitle(m_strTitle);
        contentWidget()->setFixedHeight((h + 20) * m_iGroupBoxCount);
        return;
    }
    m_pExposureGroupBox->setExposure(nullptr, false);
    m_strTitle = tr("Belichtungsreihe");
    setWindowTitle(m_strTitle);
}

void HDRExposureDockWidget::ClearAllSelectedExposureDockStates(CExposureSeries *series)
{
    if (series && series->Count() > 0)
        m_pExposureGroupBox->setSelected(false);
}

void HDRExposureDockWidget::scrollToTop() { scrollArea()->verticalScrollBar()->setValue(0); }

int HDRExposureDockWidget::indexOfGroupBox(const QObject *object) const
{
    return object && object == m_pExposureGroupBox ? 0 : -1;
}

int HDRExposureDockWidget::GetWeightPresetIndex() const { return m_pWeightPresetComboBox->currentIndex(); }

void HDRExposureDockWidget::getInfoText(QString &text)
{
    text = MP_UI_GetVideoEdition() ? tr("HDRExposureDockWidget cinavo") : tr("HDRExposureDockWidget verdane");
}

void HDRExposureDockWidget::SaveProject(QSettings *project, const QString &)
{
    if (project)
        project->setValue(QLatin1String(kPresetKey), m_pWeightPresetComboBox->currentIndex());
}

void HDRExposureDockWidget::LoadProject(QSettings *project, const QString &)
{
    if (!project)
        return;
    // A missing or non-numeric entry fails the conversion and selects 0 (eCustom), not the eEqual
    // that the constructor sets.
    bool ok = false;
    int index = project->value(QLatin1String(kPresetKey)).toInt(&ok);
    if (!ok)
        index = 0;
    ResetPresetToIndex(index);
}

void HDRExposureDockWidget::resetLabelHighlights() { m_pExposureGroupBox->setHighlights(false, false); }

void HDRExposureDockWidget::invertOrder()
{
    if (g_pExposureSeries) {
        const int n = g_pExposureSeries->Count();
        // Swaps from both ends towards the middle: of five exposures, 0 changes with 4 and 1 with
        // 3, while 2 stays. Going on to n would swap each pair back.
        for (int i = 0; i < n / 2; ++i)
            g_pExposureSeries->SwapExposures(i, n - 1 - i);
    }
    emit SigForceRecalcHDR(true, false);
}

void HDRExposureDockWidget::removeUnused() { emit SigRemoveUnusedImages(); }

void HDRExposureDockWidget::resetAnalyseExposureSeries() { emit SigActivateAllExposures(); }

void HDRExposureDockWidget::analyseExposureSeries()
{
    // Directly connected slots finish before emit returns, so the counter and the log entry are
    // done before the analysis starts.
    emit SigAddStatisticValue(QStringLiteral("m_iAnalyseExposureSeries"), 1);
    emit SigLogUsageAction(QStringLiteral("0325_SmartExposureAnalyse"));
    emit SigAnalyseExposureSeries();
}

void HDRExposureDockWidget::comboBoxIndexChanged(int index)
{
    CExposureSeries *series = g_pExposureSeries;
    if (!series)
        return;
    series->CalcGlobalHDRWeights(index);
    if (series->Count() == 0)
        return;
    CExposure *first = series->Exposure(0);
    // The slider must take the weight before it is overwritten below, because
    // sliderWeightValueChanged sends the slider's value and not the exposure's.
    m_pExposureGroupBox->globalWeightSlider()->setValueRel(first->GlobalWeight);
    // -1 tells the main window that a preset, not the user, set the weight.
    first->GlobalWeight = -1.0f;
    // Sends globalWeightChanged, but only if the card already shows an exposure. The updateSeries
    // call after it reads GlobalWeight back into the slider, so the receiver has to replace the -1
    // during this call.
    m_pExposureGroupBox->sliderWeightValueChanged();
    updateSeries(series, false);
}

void HDRExposureDockWidget::ResetPresetToIndex(int index)
{
    // With the signal blocked, comboBoxIndexChanged does not run: loading a project changes the
    // selected index but neither the weights nor the slider.
    const QSignalBlocker blocker(m_pWeightPresetComboBox);
    m_pWeightPresetComboBox->setCurrentIndex(index);
}

// Returns fixed limits. Each pointer may be null, and that value is then skipped.
void HDRExposureDockWidget::GetAnalyseExposureValues(float *unsharpness, float *darkness, float *brightness)
{
    if (unsharpness)
        *unsharpness = 0.25f;
    if (darkness)
        *darkness = 0.02f;
    if (brightness)
        *brightness = 0.9f;
}
