#pragma once
// The post-processing ("expert") dock: the operator catalogues (tone mapping
// and filters) built from the operator definitions, the operator stack that
// mirrors the current chain, one parameter page per operator, the magnifier,
// the working-mode and hand-back buttons, and the light, stencil,
// selective-painter and web-animation groups. Every change that can alter
// the result marks the chain changed and asks the host to run it.
//
// The LUT workshop holds one 3D LUT (loaded from a `.cube` file or the LUT
// database, built from a reference picture or created new), adjusted by
// fourteen sliders and a layer mode; the chain run reads it through
// PostProcessingLinks::ILUTState.
//
// The grey-conversion, film-type, structure, optimiser and colour-tone
// groups are built hidden: the film type reaches the chain's film-type pass,
// the grey conversion and structure values reach every chain, and the
// optimiser and colour-tone values only ask for a re-run.
#include "postprocessing/CPostProcessing.h"
#include "gui/HDRDockWidget.h"
#include "app/IProject.h"
#include "postprocessing/PostProcessingLinks.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>
#include <vector>

class CPPOperatorDefinitionReader;
class CPPPickerControl;
class CTextureSelector;
class HDRCollapsible;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class IPostProcessingDockHost;
class IPPCompareWindow;
class IPPGeometryPainter;
class IPPPainters;
class IPPPickerViewFactory;
class IPPWebAnimation;
class QCheckBox;
class QComboBox;
class QDomDocument;
class QDoubleSpinBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class _QListWidget;
struct SPPControl;
struct SPPOperatorDefinition;

namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

// The widgets of one parameter page, by kind, each in document order.
struct SOperatorPage {
    QList<QComboBox *> LayerComboBoxes;
    QList<QDoubleSpinBox *> OpacitySpinBoxes;
    QList<HDRSlider *> Sliders;
    QList<QPushButton *> TextureButtons;
    QList<CPPPickerControl *> PositionPickers;
    QList<CPPPickerControl *> LinePickers;
    QList<CPPPickerControl *> ColorPickers;
    QList<CPPPickerControl *> SplinePickers;
    QList<CPPPickerControl *> GeometryPickers;
    // Parallel to GeometryPickers; null where the element's buttons are not made.
    QList<QPushButton *> GeometryEditButtons;
    QList<QPushButton *> GeometryCopyButtons;
    QList<QPushButton *> GeometryPasteButtons;
    QList<QPushButton *> GeometryClearButtons;
    QWidget *pPage = nullptr;
    QLabel *pNoParameterLabel = nullptr;
};

class HDRPostProcessingDockWidget : public HDRDockWidget,
                                    public IProject,
                                    public PostProcessingLinks::IDock,
                                    public PostProcessingLinks::ILUTState
{
    Q_OBJECT
public:
    // Category colours (alpha 28): 0 tone mapping .. 7 mask, 8 the panorama button.
    static QColor CategoryColor(int index);

    // The host, when given, serves the construction already (add-on operator files).
    HDRPostProcessingDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {},
                                IPostProcessingDockHost *host = nullptr);
    ~HDRPostProcessingDockWidget() override;

    // Neighbours. Null uninstalls; the dock works without any of them.
    void setHost(IPostProcessingDockHost *host);
    static void SetPickerViewFactory(IPPPickerViewFactory *factory);
    static void SetGeometryPainter(IPPGeometryPainter *painter);
    // The main window's texture selector, which the texture buttons open.
    static void SetTextureSelector(CTextureSelector *selector);
    static void SetPainters(IPPPainters *painters);
    static void SetCompareWindow(IPPCompareWindow *window);
    static void SetWebAnimation(IPPWebAnimation *web);
    // Starts reading the embedded operator definitions on a thread of its
    // own, so that the next dock built takes them ready; a dock built without
    // it reads them itself. Each read serves one dock.
    static void PrefetchEmbeddedDefinitions();

    // ---- HDRDockWidget / IProject ----------------------------------------------------------
    void getInfoText(QString &text) override;
    void SaveProject(QSettings *settings, const QString &dataFolder) override;
    void LoadProject(QSettings *settings, const QString &dataFolder) override;

    // ---- PostProcessingLinks::IDock -------------------------------------------------------
    bool IsKnownKernel(const QString &kernel) const override;
    // The film-type combo box's entry, the sliders and the rows of the film-type file.
    void GetFilmTypeSelection(int *filmType, float *intensity, float *graining) const override;
    bool GetFilmTypeRow(int filmType, float row[25]) const override;

    // ---- catalogue -------------------------------------------------------------------------
    void AddEffectsToStackedWidget(const QDomDocument &document);
    void AddEffectsToListWidgets();
    // The catalogue position of the first entry with this id; 0 when none.
    int GetOperatorIndexById(unsigned int id) const;
    // The catalogue position of the entry with this id; -1 when none.
    int FindOperatorIndexOrNone(unsigned int id) const;
    // The catalogue position of a stack row's operator; -1 when the row's
    // operator has no definition (a chain entry no definition offers).
    int GetOperatorIndexOfRow(int row) const;
    int OperatorCount() const { return int(m_Templates.size()); }
    const SPostProcessingOperator &Template(int index) const { return m_Templates.at(index); }
    QListWidgetItem *CatalogueItem(int index) const { return m_CatalogueItems.value(index); }
    const SOperatorPage &Page(int index) const { return m_Pages.at(index); }
    const QStringList &Categories() const;
    static void FillLayerModeComboBox(QComboBox *box);
    void SetOperatorItemLayerIcon(QListWidgetItem *item, int state);

    // ---- stack -----------------------------------------------------------------------------
    void SetPostProcessing(CPostProcessing *chain);
    CPostProcessing *CurrentChain() const { return m_pCurrentChain; }
    void ClearOperatorStack();
    void UpdateStackItemIcons();
    void SetDataFolder(const QString &path) { m_strDataFolder = path; }
    void FetchCollapsibleStates();
    void StoreCollapsibleStates();
    void SetDynamicStyleSheets();
    void SetupDockWidgetByMode();
    void SetImportApplication(const QString &application, const QString &pluginType);
    void UpdateTonemappingMultipleButtons();
    void ActivateAllFilterCategories();
    void ActivateSelectivePainter();
    bool IsCategoryButtonChecked(int category) const;

    // ---- LUT workshop (PostProcessingLinks::ILUTState) ---------------------------------------
    bool IsLUTActive() const override;
    int GetLUTSize() const override { return m_iLUTSize; }
    const float *GetLUTData() const override { return m_fLUTData.data(); }
    float *GetLUTCalcData() override { return m_fLUTCalcData.data(); }
    float GetLUTIntensity() const override;
    float GetLUTBrightness() const override;
    float GetLUTContrast() const override;
    float GetLUTSaturation() const override;
    float GetLUTBalanceShadows() const override;
    float GetLUTBalanceLights() const override;
    float GetLUTBalanceRed() const override;
    float GetLUTBalanceGreen() const override;
    float GetLUTBalanceBlue() const override;
    float GetLUTProtectLights() const override;
    float GetLUTProtectShadows() const override;
    float GetLUTProtectSaturation() const override;
    float GetLUTProtectSkin() const override;
    float GetLUTProtectSky() const override;
    int GetLUTLayerMethod() const override;
    // 64, 32, 25 or 17 by the checked size button; the build type 2 or 1.
    int GetSelectedLUTSize() const;
    int GetSelectedLUTType() const;
    const QString &LUTTitle() const { return m_sLUTTitle; }
    const QString &LUTSourcePath() const { return m_sLUTSourcePath; }
    // No LUT, zero tables, active, layer mode 0, sliders at their reset values.
    void ResetLUT();
    void UpdateLUTControls();
    // `.cube` files: the dock's size and title with the given table. A read
    // changes nothing of the dock's LUT unless the whole file is accepted.
    bool ReadCubeFile(const QString &path, float *table, bool showMessage, bool plainFileOnly = false);
    bool WriteCubeFile(const QString &path, const float *table);
    // The adjusted table from the loaded one and the fourteen sliders.
    void RecalcLUTCalcData();
    // The LUT database combo box.
    void FillLUTDatabaseComboBox();
    QString GetLUTDatabaseFilePath(int index) const;
    void SelectLUTDatabaseEntry(const QString &name);
    // Builds the LUT from a picture (an empty path asks for one).
    void CreateLUTFromImage(QString path, bool clearFirst);

    QGroupBox *m_pLUTGroupBox = nullptr;
    QPushButton *m_pLUTResetButton = nullptr;
    QPushButton *m_pLUTLoadFromImageButton = nullptr;
    QPushButton *m_pLUTActiveButton = nullptr;
    QPushButton *m_pLUTCreateNewButton = nullptr;
    QPushButton *m_pLUTLoadFromFileButton = nullptr;
    QPushButton *m_pLUTPrevImageButton = nullptr;
    QLabel *m_pLUTImageLabel = nullptr;
    QPushButton *m_pLUTNextImageButton = nullptr;
    QPushButton *m_pLUTSize17Button = nullptr;
    QPushButton *m_pLUTSize25Button = nullptr;
    QPushButton *m_pLUTSize32Button = nullptr;
    QPushButton *m_pLUTSize64Button = nullptr;
    QPushButton *m_pLUTType1Button = nullptr;
    QPushButton *m_pLUTType2Button = nullptr;
    QPushButton *m_pLUTBrowserButton = nullptr;
    GUI::CComboBox *m_pLUTComboBox = nullptr;
    QPushButton *m_pLUTAddDatabaseButton = nullptr;
    QPushButton *m_pLUTDelDatabaseButton = nullptr;
    QPushButton *m_pLUTSaveButton = nullptr;
    QPushButton *m_pLUTLayerBrowserButton = nullptr;
    GUI::CComboBox *m_pLUTLayerComboBox = nullptr;
    QPushButton *m_pLUTResetParameterButton = nullptr;
    QPushButton *m_pLUTParameterButton = nullptr;
    QPushButton *m_pLUTResetBalanceButton = nullptr;
    QPushButton *m_pLUTBalanceButton = nullptr;
    QPushButton *m_pLUTResetProtectButton = nullptr;
    QPushButton *m_pLUTProtectButton = nullptr;
    HDRSlider *m_pLUTIntensitySlider = nullptr;
    HDRSlider *m_pLUTBrightnessSlider = nullptr;
    HDRSlider *m_pLUTContrastSlider = nullptr;
    HDRSlider *m_pLUTSaturationSlider = nullptr;
    HDRSlider *m_pLUTBalanceLightsSlider = nullptr;
    HDRSlider *m_pLUTBalanceShadowsSlider = nullptr;
    HDRSlider *m_pLUTBalanceRedSlider = nullptr;
    HDRSlider *m_pLUTBalanceGreenSlider = nullptr;
    HDRSlider *m_pLUTBalanceBlueSlider = nullptr;
    HDRSlider *m_pLUTProtectLightsSlider = nullptr;
    HDRSlider *m_pLUTProtectShadowsSlider = nullptr;
    HDRSlider *m_pLUTProtectSaturationSlider = nullptr;
    HDRSlider *m_pLUTProtectSkinSlider = nullptr;
    HDRSlider *m_pLUTProtectSkySlider = nullptr;

    // ---- hidden groups ------------------------------------------------------------------------
    void UpdateGreyScaleResetButton();
    // Film types read from "settings/filmtypes_verdane.xml" under the current
    // folder (the program folder); the file's elements carry this token.
    static const char *FilmTypeToken();
    int FilmTypeCount() const { return m_iFilmTypeCount; }
    void SetStructureDetectionTyp(int type);
    int GetStructureDetectionTyp() const;
    void SetStructureDetectionValues(float smooth, float value1, float value2, float value3, float value4);
    void ResetOptimizer();
    void SetOptimizerDenoiseBase(float base) { setOptimizerBase(0, base); }
    void SetOptimizerGammaBase(float base) { setOptimizerBase(1, base); }
    void SetOptimizerContrastBase(float base) { setOptimizerBase(2, base); }
    void SetOptimizerColorBase(float base) { setOptimizerBase(3, base); }
    void SetOptimizerSharpenBase(float base) { setOptimizerBase(4, base); }
    float OptimizerTrend(int dimension) const { return m_fOptimizerTrend[dimension]; }
    static QString BuildOptimizerGradient(float base, float current);
    void UpdateColorToneControls();
    void UpdateColorToneGradient();
    void GetColorToneRGB(float &red, float &green, float &blue) const;

    QGroupBox *m_pGreyScaleGroupBox = nullptr;
    QPushButton *m_pColorFilterResetButton = nullptr;
    std::array<QPushButton *, 8> m_pColorFilterButtons{};
    HDRSlider *m_pGreyScaleColorSlider = nullptr;
    HDRSlider *m_pGreyScaleIntensitySlider = nullptr;
    QGroupBox *m_pFilmTypGroupBox = nullptr;
    QPushButton *m_pFilmTypResetButton = nullptr;
    QPushButton *m_pFilmTypBrowserButton = nullptr;
    QComboBox *m_pFilmTypComboBox = nullptr;
    QPushButton *m_pFilmTypPreButton = nullptr;
    QPushButton *m_pFilmTypPostButton = nullptr;
    HDRSlider *m_pFilmTypIntensitySlider = nullptr;
    HDRSlider *m_pFilmTypGrainingSlider = nullptr;
    QGroupBox *m_pStructureGroupBox = nullptr;
    std::array<QPushButton *, 11> m_pStructureTypButtons{};
    QPushButton *m_pStructureShowDetectionButton = nullptr;
    QPushButton *m_pStructureToZeroButton = nullptr;
    QPushButton *m_pStructureToFullButton = nullptr;
    QWidget *m_pStructureSeparator1 = nullptr;
    QWidget *m_pStructureSeparator2 = nullptr;
    std::array<HDRSlider *, 4> m_pStructureValueSlider{};
    HDRSlider *m_pStructureSmoothSlider = nullptr;
    QGroupBox *m_pOptimizeGroupBox = nullptr;
    QPushButton *m_pOptimizeBrowserButton = nullptr;
    GUI::CComboBox *m_pOptimizeTypComboBox = nullptr;
    QPushButton *m_pOptimizeResetButton = nullptr;
    QPushButton *m_pOptimizeAllActiveButton = nullptr;
    QPushButton *m_pOptimizeAllInActiveButton = nullptr;
    HDRSlider *m_pOptimizeOpacitySlider = nullptr;
    // Denoise, tone, clarity, colour dynamics, sharpness.
    std::array<QPushButton *, 5> m_pOptimizeButtons{};
    std::array<HDRSlider *, 5> m_pOptimizeSliders{};
    QGroupBox *m_pColorTonesGroupBox = nullptr;
    QPushButton *m_pColorTonesResetButton = nullptr;
    std::array<QPushButton *, 8> m_pColorTonesButtons{};
    HDRSlider *m_pColorTonesIntensitySlider = nullptr;
    HDRSlider *m_pColorTonesSaturationSlider = nullptr;
    HDRSlider *m_pColorTonesHueSlider = nullptr;

    // ---- magnifier -------------------------------------------------------------------------
    void UpdateRadar(float x, float y);
    void ResetRadarImage();
    void ResetRadarState();
    void SetRadarToolTip(const QString &shortcut);
    // The compare window and the web animation are made after this dock: their
    // buttons follow whether they exist when they are set or removed.
    void UpdateComponentButtons();
    QSize RadarSize() const;

    // Widgets and state that the main window and the tests reach.
    QPushButton *m_pFinishModeButton = nullptr;
    QPushButton *m_pExpertModeButton = nullptr;
    QPushButton *m_pExportLRButton = nullptr;
    QPushButton *m_pExportPSButton = nullptr;
    QPushButton *m_pExportPSEButton = nullptr;
    QPushButton *m_pExportCancelButton = nullptr;
    HDRCollapsible *m_pRadarCollapsible = nullptr;
    QPushButton *m_pRadarWindowButton = nullptr;
    QLabel *m_pRadarLabel = nullptr;
    HDRCollapsible *m_pToneMappingCollapsible = nullptr;
    HDRCollapsible *m_pPostProcessCollapsible = nullptr;
    HDRTonemappingListWidget *m_pTonemappingList = nullptr;
    HDRPostProcessListWidget *m_pPostProcessList = nullptr;
    QWidget *m_pFilterBar = nullptr;
    QHBoxLayout *m_pFilterBarLayout = nullptr;
    QPushButton *m_pFilterAllButton = nullptr;
    QPushButton *m_pFilterNoneButton = nullptr;
    // Index = category number 1..7 (enhance .. mask), 8 panorama; 0 unused.
    std::array<QPushButton *, 9> m_CategoryButtons{};
    GUI::CLineEdit *m_pSearchLineEdit = nullptr;
    QGroupBox *m_pMultipleTonemappingGroup = nullptr;
    QPushButton *m_pDaylightButton = nullptr;
    QPushButton *m_pDuskButton = nullptr;
    QPushButton *m_pNightButton = nullptr;
    HDRSlider *m_pEdgeProtectSlider = nullptr;
    QGroupBox *m_pStencilGroup = nullptr;
    QPushButton *m_pStencilOpenButton = nullptr;
    QPushButton *m_pStencilActiveButton = nullptr;
    QGroupBox *m_pSelectivePainterGroup = nullptr;
    QPushButton *m_pSelectivePainterOpenButton = nullptr;
    QPushButton *selectivePainterActiveButton = nullptr;
    QGroupBox *m_pWebAnimGroup = nullptr;
    GUI::CLineEdit *m_pWebAnimTitle = nullptr;
    GUI::CLineEdit *m_pWebAnimAuthor = nullptr;
    HDRSlider *m_pWebAnimQualitySlider = nullptr;
    QPushButton *m_pWebAnimSaveButton = nullptr;
    QGroupBox *m_pChoosenFilterGroup = nullptr;
    QPushButton *m_pStackAllActiveButton = nullptr;
    QPushButton *m_pStackUpToThisButton = nullptr;
    QPushButton *m_pStackOnlyThisButton = nullptr;
    QPushButton *m_pStackAllInactiveButton = nullptr;
    _QListWidget *m_pStackList = nullptr;
    QCheckBox *m_pPanoramaModeCheckBox = nullptr;
    QPushButton *m_pRadiusDisplayButton = nullptr;
    QPushButton *m_pCopyToOriginalButton = nullptr;
    QStackedWidget *m_pPageStack = nullptr;

    int m_iRadarMode = 0;
    float m_fRadarActualX = 0.5f, m_fRadarActualY = 0.5f;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f, m_fRadarLastY = 0.5f;
    QVector<bool> m_RememberedCheckStates;

signals:
    void updateCurrentPostProcessing();

public slots:
    QListWidgetItem *addOperator(QListWidgetItem *item, bool select = true);
    QListWidgetItem *addNewOperator(QListWidgetItem *item);
    QListWidgetItem *copyOperator(QListWidgetItem *item);
    void opactiySpinBoxValueChanged();
    void removeAllOperators();
    void removeOperator(QListWidgetItem *item);
    void resetOperator(QListWidgetItem *item);
    void operatorItemChanged(QListWidgetItem *item);
    void selectOperator(int row);
    void operatorOrderChanged();
    void choosenFilterButtonClicked();
    void parameterValueChanged();
    void geometryButtonPressed();
    void textureButtonPressed();
    void layermodeTypBrowserButtonClicked();
    void updateListHeader();
    void updateFilterList();
    void updateFilterTMList();
    void filterButtonClicked();
    void listItemEntered(QListWidgetItem *item);
    void removeFilterButtonMargins();
    void modeButtonClicked();
    void finishModeButtonClicked();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();
    void selectivePainterOpenButtonClicked();
    void selectivePainterActiveButtonClicked();
    void webAnimSaveButtonClicked();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void copyToOriginalClicked();
    void RadarLabelClicked();
    void RadarWindowButtonClicked();
    void OnRadarLock();
    void radarTypIndexChanged();

    // Hidden groups.
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void GreyScaleChanged();
    void filmTypIndexChanged();
    void handleFilmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void SetFilmTypPrePost();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypeTypBrowserButtonClicked();
    void structureTypButtonClicked();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureSliderChanged();
    void optimizeTypBrowserButtonClicked();
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked() { optimizeButtonClicked(0); }
    void optimizeGammaButtonClicked() { optimizeButtonClicked(1); }
    void optimizeContrastButtonClicked() { optimizeButtonClicked(2); }
    void optimizeColorButtonClicked() { optimizeButtonClicked(3); }
    void optimizeSharpenButtonClicked() { optimizeButtonClicked(4); }
    void optimizeDenoiseSliderChanged() { optimizeSliderChanged(0); }
    void optimizeGammaSliderChanged() { optimizeSliderChanged(1); }
    void optimizeContrastSliderChanged() { optimizeSliderChanged(2); }
    void optimizeColorSliderChanged() { optimizeSliderChanged(3); }
    void optimizeSharpenSliderChanged() { optimizeSliderChanged(4); }
    void colortonesButtonClicked();
    void ColorTonesChanged();

    // LUT workshop.
    void lutResetButtonClicked();
    void lutActiveButtonClicked();
    void lutCreateNewButtonClicked();
    void lutSizeButtonClicked();
    void lutTypeButtonClicked();
    void lutParameterButtonClicked();
    void lutBalanceButtonClicked();
    void lutProtectButtonClicked();
    void lutResetParameterButtonClicked();
    void lutResetBalanceButtonClicked();
    void lutResetProtectButtonClicked();
    void lutIntensitySliderChanged();
    void lutBrightnessSliderChanged();
    void lutContrastSliderChanged();
    void lutSaturationSliderChanged();
    void lutBalanceSliderChanged();
    void lutProtectLightsSliderChanged();
    void lutProtectShadowsSliderChanged();
    void lutProtectSaturationSliderChanged();
    void lutProtectSkinSliderChanged();
    void lutProtectSkySliderChanged();
    void lutLayerComboBoxChanged(int index);
    void lutLayerBrowserButtonClicked();
    void lutSaveButtonClicked();
    void lutLoadFromFileButtonClicked();
    void lutComboBoxChanged(int index);
    void lutAddDatabaseButtonClicked();
    void lutDelDatabaseButtonClicked();
    void lutBrowserButtonClicked();
    void lutLoadFromImageButtonClicked();
    void lutLoadIndexAddImage(qint32 step);
    void lutPrevImageButtonClicked();
    void lutNextImageButtonClicked();

private:
    // Construction steps.
    void NoWork();
    void pushRunSettingsOnChange();
    void ClearData();
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeRadarLabel();
    void InitializeTonemappingPostprocessList();
    void InitializeMultipleTonemapping();
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeStructureDetection();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void SetupOptimizerTrends();
    void InitializeSelectivePainter();
    void InitializeLUTArea();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    void InitializeFilterStack();
    void ReadEmbeddedDefinitions();
    void ReadAddonDefinitions();
    void ResetAllFilterButtons();

    // Catalogue pages.
    void BuildPage(const SPPOperatorDefinition &def, std::array<double, 7> &kindMs);
    // A chain entry from template `index` with its default rows.
    SPostProcessingOperator NewChainEntry(int index) const;

    void rerunChain(bool outsidePreset = false);
    // The LUT slots' common tail: previews stopped, controls, re-run, previews.
    void lutCommonUpdate(bool updateControls = true);
    QList<HDRSlider *> lutSliders() const;
    void saveLUTProject(QSettings *settings, const QString &dataFolder);
    void groupsChanged(bool stopAndUpdatePreviews);
    void publishStructure(bool previews);
    void setOptimizerBase(int dimension, float base);
    void optimizeButtonClicked(int dimension);
    void optimizeSliderChanged(int dimension);
    // Runs a variant browser over the entries of a combo box: `select`
    // applies entry c (with the box's signals blocked) and renders it.
    // With selectRuns the selection itself re-runs the chain.
    void runComboBrowser(QComboBox *box, const std::function<void(int)> &select, bool selectRuns = false);
    void loadLUTProject(QSettings *settings, const QString &dataFolder);
    // Reads back what SaveProject stores of the assistant groups and the
    // magnifier; a missing or unusable key keeps the value the load set.
    void loadStoredGroups(QSettings *settings);
    void publishStructureToPresets();
    void rebuildRememberedStates();
    bool expertMode() const;
    void loadRowsIntoPage(int row, int index);
    bool askQuestion(const QString &title, const QString &text);
    QString toolTip(const char *key) const;
    static void offerComponentButton(QWidget *button, bool available);

    IPostProcessingDockHost *m_pHost = nullptr;
    CPostProcessing *m_pCurrentChain = nullptr;
    QString m_strInfoText;
    QString m_strDataFolder;
    CPPOperatorDefinitionReader *m_pReader = nullptr;
    QList<QListWidgetItem *> m_CatalogueItems;
    QMap<QString, QList<QListWidgetItem *>> m_EntriesByCategory;
    QList<SPostProcessingOperator> m_Templates;
    QList<SOperatorPage> m_Pages;
    std::array<std::array<float, 8>, 32> m_GeometryClipboard{};
    QList<QPushButton *> m_LayerBrowserButtons;

    // The LUT: both tables have room for 64^3 triples and are never
    // reallocated; only the first N^3 triples count.
    int m_iLUTSize = 0;
    QString m_sLUTTitle;
    QString m_sLUTSourcePath;
    std::vector<float> m_fLUTData;
    std::vector<float> m_fLUTCalcData;

    // Hidden groups.
    std::vector<std::array<float, 25>> m_fFilmTypeTable;
    int m_iFilmTypeCount = 0;
    float m_fStructureDetectionRecover[11][4];
    int m_iStructureClassColor[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    float m_fOptimizerBase[5] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    float m_fOptimizerTrend[5] = {};
    float m_fOptimizerSavedTrend[5] = {};
};

extern HDRPostProcessingDockWidget *g_pPostProcessingDock;
