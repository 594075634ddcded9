#pragma once
// The exposure dock of the HDR stage: one exposure card showing the first
// exposure of the current series, a (hidden) group of HDR weight presets
// whose index the series reads before every merge, and the slots of four
// series commands. Everything the main window must do is sent as a signal:
// the card's seven signals are relayed under the same names (the main
// window's slot runs before the dock removes the thumbnail highlights), and
// the series commands come as Sig... signals.
#include "gui/HDRDockWidget.h"
#include "app/IProject.h"

class CExposure;
class CExposureSeries;
class HDRExposureGroupBox;
class QGroupBox;

namespace GUI {
class CComboBox;
}

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    // Preset indices of the combo box (what the project file stores).
    enum EWeightPreset { eCustom = 0, eEqual = 1, eLuminance = 2, eCongruence = 3, eLuminanceCongruence = 4 };

    HDRExposureDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDRExposureDockWidget() override;

    // Shows the series' first exposure in the card (null or no exposures:
    // empties it); with thumbnailsOnly only redraws the two thumbnails.
    void updateSeries(CExposureSeries *series, bool thumbnailsOnly);
    // Clears the card's selected flag when the series holds exposures.
    void ClearAllSelectedExposureDockStates(CExposureSeries *series);
    void scrollToTop();
    // 0 for the dock's card, else -1.
    int indexOfGroupBox(const QObject *object) const;
    // The weight preset the series applies before a merge.
    int GetWeightPresetIndex() const;

    void getInfoText(QString &text) override;
    void SaveProject(QSettings *project, const QString &dataFolder) override;
    void LoadProject(QSettings *project, const QString &dataFolder) override;

    HDRExposureGroupBox *exposureGroupBox() const { return m_pExposureGroupBox; }
    GUI::CComboBox *weightPresetComboBox() const { return m_pWeightPresetComboBox; }
    QGroupBox *weightPresetGroup() const { return m_pWeightPresetGroup; }
    QWidget *spacer() const { return m_pSpacer; }
    int groupBoxCount() const { return m_iGroupBoxCount; }

signals:
    // Relayed from the card; connect to the main window's slots of the same name.
    void activateExposure(CExposure *exposure, bool active);
    void syntheticExposure(CExposure *exposure);
    void deleteExposure(CExposure *exposure);
    void displayExposureColour(CExposure *exposure);
    void displayExposureWeightmap(CExposure *exposure);
    void globalWeightChanged(CExposure *exposure, float weight);
    void synExposureValueChanged(CExposure *exposure, float value);
    // HDRMainWindow::forceRecalcHDR(refresh, fullSizeOnlyInExport).
    void SigForceRecalcHDR(bool refresh, bool fullSizeOnlyInExport);
    // HDRMainWindow::removeUnusedImages().
    void SigRemoveUnusedImages();
    // HDRMainWindow::activateAllExposures().
    void SigActivateAllExposures();
    // HDRMainWindow::analyseExposureSeries(); it reads its limits through GetAnalyseExposureValues.
    void SigAnalyseExposureSeries();
    // HDRStatistic::addValue(counter, amount), when the statistics object exists.
    void SigAddStatisticValue(const QString &counter, int amount);
    // HDRMainWindow::logUsageAction(key).
    void SigLogUsageAction(const QString &key);

public slots:
    void resetLabelHighlights();
    void invertOrder();
    void removeUnused();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void comboBoxIndexChanged(int index);
    void ResetPresetToIndex(int index);
    void GetAnalyseExposureValues(float *unsharpness, float *darkness, float *brightness);

private:
    HDRExposureGroupBox *m_pExposureGroupBox = nullptr;
    int m_iGroupBoxCount = 0;
    GUI::CComboBox *m_pWeightPresetComboBox = nullptr;
    QGroupBox *m_pWeightPresetGroup = nullptr;
    QWidget *m_pSpacer = nullptr;
};
