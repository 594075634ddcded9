#pragma once
// The HDR operator dock: the single source of the merge settings of an
// exposure series. The user picks a preset (operator plus slider values), an
// operator and its parameters; fixed groups hold fusion, de-ghosting, depth
// map and dynamics controls. Every change that should reach the image ends in
// operatorUpdated() or operatorUpdatedForced(); the main window then copies
// currentOperatorKernel() and currentParameters() into the series.
//
// Preset selection: a preset index >= 0 always means that operator and
// slider values are exactly those of the preset. As soon as the user moves
// away from it the combo shows "individuell" (index -1) and the user's values
// stay as they are.
#include "gui/HDRDockWidget.h"
#include "docks/operator/IHDROperatorDockHost.h"
#include "app/IProject.h"

#include <QVector>

#include <array>

class CExposureSeries;
class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class _QListWidgetWithContextMenu;
struct SHDROperatorDefinitions;
namespace GUI {
class CComboBox;
}

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    static constexpr int kParameterRows = 11;     // rows of a parameter block
    static constexpr int kParameterValues = 256;  // values per row
    static constexpr int kStartPresetIndex = 3;   // "HDR Preset Entropie weich"

    // The main window passes tr("HDR Algorithmen"), itself and no flags. When
    // the parent has slots operatorUpdated() / operatorUpdatedForced(), the
    // dock's signals are connected to them directly.
    HDROperatorDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    // The same with definitions already read (tests, other definition files).
    HDROperatorDockWidget(const SHDROperatorDefinitions &definitions, const QString &title,
                          QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~HDROperatorDockWidget() override;

    // Main window and RAW development window; null: those actions do nothing.
    void setHost(IHDROperatorDockHost *host);
    IHDROperatorDockHost *host() const { return m_pHost; }

    void getInfoText(QString &out) override;
    void SaveProject(QSettings *projectFile, const QString &dataFolder) override;
    void LoadProject(QSettings *projectFile, const QString &dataFolder) override;

    // --- interface to the series ------------------------------------------------------
    // Kernel name of the current operator ("MP_calcPixelFastHDRentropy"); empty without one.
    QString currentOperatorKernel() const;
    // block[k][0] = relative value of slider k of the current operator, all else 0.
    void currentParameters(float block[kParameterRows][kParameterValues]) const;
    // currentOperatorKernel() and currentParameters() into the series' operator fields.
    void copyOperatorToSeries(CExposureSeries &series) const;
    // Relative value of the dynamics slider (the merge record's strength).
    float sigmoidStrength() const;

    // --- operations of the main window -------------------------------------------------
    void ResetPreset();
    void resetParameters();
    void drawSigmoidCurve();
    void updateStyleSheet();
    void SetDeGhostValuesFromRAWDevelopment();
    SDeGhostSettings deGhostSettings() const;
    void updateDynamicRangeLabel();
    void updateExportButtonStyles();
    void showExportButtons(QString application, QString pluginType);
    void optimizeDynamics(float exponent);

    int operatorCount() const { return m_iOperatorCount; }
    // Slider of element position k of list row r, or null.
    HDRSlider *parameterSlider(int row, int position) const;
    // "Dynamik: 1000:1 ( 9.97 EV)" for a contrast ratio of 1000.
    static QString dynamicRangeText(float ratio);

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked();
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void comboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem *item);
    void listItemEntered(QListWidgetItem *item);
    void smoothingSelected(int index);
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

public:
    // The controls; read by the main window and tests, changed through the slots.
    QGroupBox *m_pPresetGroupBox = nullptr;
    GUI::CComboBox *m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu *m_pOperatorList = nullptr;
    QGroupBox *m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox *m_pSmoothingComboBox = nullptr;
    QGroupBox *m_pParameterGroupBox = nullptr;
    QStackedWidget *m_pParameterStack = nullptr;
    QVector<std::array<HDRSlider *, kParameterRows>> m_pParameterSliders;
    QPushButton *m_pExportLRButton = nullptr;
    QPushButton *m_pExportPSButton = nullptr;
    QPushButton *m_pExportPSEButton = nullptr;
    QPushButton *m_pExportCancelButton = nullptr;
    QGroupBox *m_pFusionGroupBox = nullptr;
    GUI::CComboBox *m_pFusionComboBox = nullptr;
    QPushButton *m_pFusion32BitButton = nullptr;
    QPushButton *m_pFusion64BitButton = nullptr;
    QLabel *m_pFusionMetricLabel = nullptr;
    GUI::CComboBox *m_pFusionMetricComboBox = nullptr;
    QGroupBox *m_pFusionSumGroupBox = nullptr;
    QPushButton *m_pFusionSumSquaredButton = nullptr;
    QPushButton *m_pFusionSumCubedButton = nullptr;
    QPushButton *m_pFusionSumInfinityButton = nullptr;
    QPushButton *m_pFusionSharpButton = nullptr;
    QGroupBox *m_pSigmoidGroupBox = nullptr;
    HDRSlider *m_pSigmoidSlider = nullptr;
    QLabel *m_pSigmoidCurveLabel = nullptr;
    QPushButton *m_pSigmoidDarkButton = nullptr;
    QPushButton *m_pSigmoidOptimalButton = nullptr;
    QPushButton *m_pSigmoidBrightButton = nullptr;
    QLabel *m_pDynamicRangeLabel = nullptr;
    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
    QGroupBox *m_pDepthMapGroupBox = nullptr;
    HDRSlider *m_pDepthSmoothSlider = nullptr;
    HDRSlider *m_pDepthErodeSlider = nullptr;
    QPushButton *m_pDepthInvertButton = nullptr;
    QPushButton *m_pDepthSaveButton = nullptr;

private:
    void build(const SHDROperatorDefinitions &definitions);
    void createExportButtons();
    void createFusionGroups();
    void createOperatorList(const SHDROperatorDefinitions &definitions);
    void createPresetAndSmoothingGroups();
    void createParameterPages(const SHDROperatorDefinitions &definitions);
    void createDeGhostGroup();
    void createDepthMapGroup();
    void createSigmoidGroup();

    QString toolTip(const char *key) const;
    void logAction(const char *actionId);
    int currentRow() const;
    // Sets the slider values and the operator of preset entry index; false for
    // "no preset" (-1) or an index without a row.
    bool applyPresetValues(int index);
    bool presetDiffers() const;
    // Shows "individuell" when operator and values no longer match the preset.
    void markPresetIndividual();
    void refreshSmoothingGroup();
    void resetOperatorRow(int row);
    void syncFusionControls();
    void updateLocalMethodEnabled();
    void copyDeGhostToRawDevelopment();
    void setDeGhostSettings(const SDeGhostSettings &settings);

    int m_iOperatorCount = 0;
    IHDROperatorDockHost *m_pHost = nullptr;
};

// The one dock of the application; set at the end of its construction.
extern HDROperatorDockWidget *g_pHDROperatorDock;
