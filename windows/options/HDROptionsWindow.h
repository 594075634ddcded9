#pragma once
// The options window: the run-time store of the user's preferences. Other
// components read its controls and getters through g_pOptionsWindow at the
// moment they need a value; "options.ini" in the per-user data folder keeps
// the stored ones between runs (setDefaults, loadOptions, applyClicked).
//
// The video edition builds the same pages but offers only "Programm" and
// "Automatiken", shows the projects and result-videos folders, keeps no
// file-format keys and has no crop-window or image-browser options (those
// three check boxes stay null); hidden controls still hold their values.
//
// What the rest of the program reads of the preferences comes from one
// value (SOptionsPreferences) that the window writes in the GUI thread
// whenever a control changes; readers in any thread get a copy of it and
// never touch a widget.
#include "gui/GUIQueries.h"
#include "gui/HDRDialogBases.h"

#include <QMutex>
#include <QString>

#include <functional>
#include <memory>

class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;
class QSettings;
class QShowEvent;
class QTabWidget;
class QWidget;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
} // namespace GUI

// The preferences as the controls hold them, read-only for everybody but the
// window. Texts as typed; combo entries as indexes; sliders as relative
// values 0..1.
struct SOptionsPreferences {
    static constexpr int kFolderCount = 5;
    QString astrFolders[kFolderCount]; // projects, series, single images, results, presets
    bool bUseOriginalPath = true;
    int iExportFormat = 2; // "TIF 8-Bit", "Jpeg 8-Bit", "TIFF 16-Bit"
    QString strExportPrefix;
    QString strExportSuffix;
    bool bGammaView = false;
    bool bMultithreadCompression = true;
    int iUndoAmountIndex = 5;
    double dUndoSafetyGB = 0.0;
    bool bToolTips = true;
    int iProgressBarIndex = 3;
    float fJpegQualityRel = 0.0f;
    bool bJpegProgressive = false;
    bool bJpegOptimize = false;
    int iTiffCompression = 0;
    int iPngCompression = 2;
    bool bPngInterlaced = false;
    bool bAlwaysShowSecurityQueries = true;
    bool bAlwaysShowInformation = true;
    bool bAutoUndoRAW = false;
    bool bAutoUndoStencil = false;
    bool bAutoUndoSelectivePaint = false;
    bool bAutoRawDevOnImport = true;
    bool bAutoSaveImageCropWindow = true;
    bool bBatchRecursive = false;
    bool bBatchAutoLoad = false;
    float afLuminanceWeights[3] = {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f};
};

class HDROptionsWindow : public HDRInfoDialog, public GUI::IQueryOptions
{
    Q_OBJECT
public:
    static constexpr int kFolderCount = 5;
    static constexpr int kExternalCount = 12;
    static constexpr int kSampleRateCount = 6;

    // The folder and program choosers; a test installs its own (an empty
    // function restores Qt's dialogs). Each returns the chosen path, empty
    // when the user cancelled.
    using FolderDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
    using ProgramDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &start)>;
    static void SetFolderDialog(FolderDialog dialog);
    static void SetProgramDialog(ProgramDialog dialog);
    // The size in GiB of the volume holding the per-user folder (-1 when
    // unknown), which sets the free-space reserve; a test installs its own
    // (an empty function asks the system).
    using VolumeSizeQuery = std::function<double()>;
    static void SetVolumeSizeQuery(VolumeSizeQuery query);

    // Builds every control, sets the defaults, reads options.ini (writing it
    // from the defaults when it is missing), applies it and writes it again.
    explicit HDROptionsWindow(QWidget *parent = nullptr);
    ~HDROptionsWindow() override;

    // The settings file: "<per-user data folder>/options.ini".
    static QString optionsFilePath();

    void setDefaults(bool program, bool exportPage, bool calculation, bool fileFormats, bool automatics);
    void loadOptions();
    void selectCurrentLanguage();

    // The main window's send-to texts follow the slot names; it installs the
    // refresher that a rename and a cancel call.
    void setSendToTextsRefresher(std::function<void()> refresher) { m_fnSendToTexts = std::move(refresher); }
    // Called in the GUI thread after the preferences changed.
    void setPreferencesChangedHandler(std::function<void()> handler) { m_fnPreferencesChanged = std::move(handler); }

    // The preferences as they stand; any thread.
    SOptionsPreferences preferences() const;

    // --- getters (from the preferences; any thread) ----------------------------------------
    QString folderPath(int index) const;
    QString projectFolderPath() const { return folderPath(0); }
    QString seriesFolderPath() const { return folderPath(1); }
    QString singleImagesFolderPath() const { return folderPath(2); }
    QString resultsFolderPath() const { return folderPath(3); }
    QString presetsFolderPath() const { return folderPath(4); }
    QString exportPrefix() const;
    QString exportSuffix() const;
    int undoAmount() const;
    int selectedExternal() const { return m_iSelectedExternal; }

    // --- external editor slots -------------------------------------------------------------
    // Makes slot 0..11 the selection; any other value changes nothing.
    void selectExternalEditor(int slot);
    // The slot's program when it names a program that may be started (see
    // Platform::isTrustedExecutable), else empty.
    QString editorPath(int slot) const;
    QString selectedEditorPath() const { return editorPath(m_iSelectedExternal); }
    QString editorName(int slot) const;

    // --- luminance weights ----------------------------------------------------------------
    // Hands the weights to the engine; any thread (reads the preferences).
    void applyLuminanceWeights() const;
    // GUI thread: sets the three weight sliders and hands their values on.
    void setLuminanceWeights(float red, float green, float blue);

    int progressBarIndex() const { return preferences().iProgressBarIndex; }
    bool gammaView() const { return preferences().bGammaView; }

    // GUI::IQueryOptions
    bool AlwaysShowSecurityQueries() const override;
    bool AlwaysShowInformation() const override;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void anythingChanged();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

public:
    // The controls (settings store of the running program).
    bool m_bApplied = false;
    QWidget *m_pProgramPage = nullptr;
    QWidget *m_pExportPage = nullptr;
    QWidget *m_pCalcPage = nullptr;
    QWidget *m_pFileFormatPage = nullptr;
    QWidget *m_pAutomaticsPage = nullptr;
    QLabel *m_pPathLabel[kFolderCount] = {};
    GUI::CLineEdit *m_pPathLineEdit[kFolderCount] = {};
    QPushButton *m_pPathButton[kFolderCount] = {};
    int m_iSelectedExternal = 0;
    QCheckBox *m_pUseOriginalPathCheckBox = nullptr;
    QLabel *m_pExportFormatLabel = nullptr;
    GUI::CComboBox *m_pExportFormatComboBox = nullptr;
    QString m_strExternalName[kExternalCount];
    QCheckBox *m_pExternalCheckBox[kExternalCount] = {};
    QPushButton *m_pExternalRenameButton[kExternalCount] = {};
    GUI::CLineEdit *m_pExternalPathLineEdit[kExternalCount] = {};
    QPushButton *m_pExternalSelectButton[kExternalCount] = {};
    QLabel *m_pExportPrefixLabel = nullptr;
    GUI::CLineEdit *m_pExportPrefixLineEdit = nullptr;
    QLabel *m_pExportSuffixLabel = nullptr;
    GUI::CLineEdit *m_pExportSuffixLineEdit = nullptr;
    QLabel *m_pExportExampleLabel = nullptr;
    GUI::CDoubleSpinBox *m_pGammaSpinBox = nullptr;
    QCheckBox *m_pGammaViewCheckBox = nullptr;
    GUI::CDoubleSpinBox *m_pPreviewSizeSpinBox = nullptr;
    QPushButton *m_pPreviewPixelButton = nullptr;
    QPushButton *m_pPreviewFastButton = nullptr;
    QLabel *m_pLanguageLabel = nullptr;
    GUI::CComboBox *m_pLanguageComboBox = nullptr;
    QLabel *m_pLanguageRestartLabel = nullptr;
    QCheckBox *m_pOpenCLCheckBox = nullptr;
    HDRSlider *m_pCompressionSlider = nullptr;
    QCheckBox *m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox *m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox *m_pUndoMaxAmount = nullptr;
    GUI::CDoubleSpinBox *m_pUndoSafetySpinBox = nullptr;
    QCheckBox *m_pToolTipsCheckBox = nullptr;
    QLabel *m_pProgressBarLabel = nullptr;
    GUI::CComboBox *m_pProgressBarComboBox = nullptr;
    HDRSlider *m_pQualitySlider = nullptr;
    HDRSlider *m_pSuperquadricSlider = nullptr;
    QLabel *m_pQualityLabel = nullptr;
    QPushButton *m_pSampleRateButton[kSampleRateCount] = {};
    QLabel *m_pBlurModeLabel = nullptr;
    GUI::CComboBox *m_pBlurModeComboBox = nullptr;
    HDRSlider *m_pOptimizeSlider = nullptr;
    QLabel *m_pOptimizeLabel = nullptr;
    HDRSlider *m_pTM3dRSlider = nullptr;
    QLabel *m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox *m_pLuminancePresetsComboBox = nullptr;
    HDRSlider *m_pLuminanceRSlider = nullptr;
    HDRSlider *m_pLuminanceGSlider = nullptr;
    HDRSlider *m_pLuminanceBSlider = nullptr;
    QLabel *m_pLuminanceColorLabel = nullptr;
    QLabel *m_pLuminanceArrowLabel = nullptr;
    QLabel *m_pLuminanceGrayLabel = nullptr;
    // The colour chart of m_pLuminanceColorLabel, drawn once.
    std::unique_ptr<unsigned int[]> m_pColorChartCache;
    HDRSlider *m_pFFjpgQualitySlider = nullptr;
    QCheckBox *m_pFFjpgProgressiveCheckBox = nullptr;
    QCheckBox *m_pFFjpgOptimizeCheckBox = nullptr;
    QLabel *m_pFFtifCompressionLabel = nullptr;
    GUI::CComboBox *m_pFFtifCompressionComboBox = nullptr;
    QLabel *m_pFFpngCompressionLabel = nullptr;
    GUI::CComboBox *m_pFFpngCompressionComboBox = nullptr;
    QCheckBox *m_pFFpngInterlaceCheckBox = nullptr;
    QLabel *m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox *m_pAutoFirstImageComboBox = nullptr;
    QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox *m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox *m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox *m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox *m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox *m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox *m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox *m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox *m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox *m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox *m_pBatchAutoLoadCheckBox = nullptr;
    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pOkButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pApplyButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;

private:
    void placePage(QWidget *page, const QString &tab);
    void buildProgramPage();
    void buildExportPage();
    void buildCalcPage();
    void buildFileFormatPage();
    void buildAutomaticsPage();
    void syncSharedValues();
    void updateExternalCheckBoxes();
    void updatePrefixSuffixVisibility();
    void readSettings(QSettings &settings);
    void writeSettings(QSettings &settings);
    void warn(const QString &text);
    QString infoTextOfPage(int index) const;
    void showInfoText(const QString &text);
    void setPreviewPicture(QLabel *label, const unsigned int *pixels, int width, int height);

    std::function<void()> m_fnSendToTexts;
    std::function<void()> m_fnPreferencesChanged;
    QString m_strSavedInfoText;
    bool m_bInfoTextSaved = false;

    mutable QMutex m_PreferencesLock;
    SOptionsPreferences m_Preferences;
};

// The one options window; null until its pages exist.
extern HDROptionsWindow *g_pOptionsWindow;
