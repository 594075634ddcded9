#pragma once
// The options window: the run-time store of the user's preferences. Other
// components read its controls and getters through g_pOptionsWindow at the
// moment they need a value; "options.ini" in the per-user data folder keeps
// the stored ones between runs (setDefaults, loadOptions, applyClicked).
//
// Values that worker threads read (progress display, data-file writer,
// gamma view) are mirrored into atomics whenever their control changes, so
// those readers never touch a widget.
#include "GUIQueries.h"
#include "HDRDialogBases.h"

#include <QString>

#include <atomic>

class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;
class QSettings;
class QTabWidget;
class QWidget;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
} // namespace GUI

class HDROptionsWindow : public HDRInfoDialog, public GUI::IQueryOptions
{
    Q_OBJECT
public:
    static constexpr int kFolderCount = 5;
    static constexpr int kExternalCount = 12;

    // Builds every control, sets the defaults, reads options.ini (writing it
    // from the defaults when it is missing), applies it and writes it again.
    explicit HDROptionsWindow(QWidget *parent = nullptr);
    ~HDROptionsWindow() override;

    // The settings file: "<per-user data folder>/options.ini".
    static QString optionsFilePath();

    void setDefaults(bool program, bool exportPage, bool calculation, bool fileFormats, bool automatics);
    void loadOptions();
    void selectCurrentLanguage();

    // --- getters of the GUI thread --------------------------------------------------------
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
    QString externalName(int slot) const;

    // --- getters for any thread -------------------------------------------------------------
    int progressBarIndex() const { return m_aiProgressBarIndex.load(); }
    bool multithreadCompression() const { return m_abMultithreadCompression.load(); }
    bool gammaView() const { return m_abGammaView.load(); }

    // GUI::IQueryOptions
    bool AlwaysShowSecurityQueries() const override;
    bool AlwaysShowInformation() const override;

public slots:
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void anythingChanged();

public:
    // The controls (settings store of the running program).
    bool m_bApplied = false;
    QWidget *m_pProgramPage = nullptr;
    QWidget *m_pExportPage = nullptr;
    QWidget *m_pFileFormatPage = nullptr;
    QWidget *m_pAutomaticsPage = nullptr;
    GUI::CLineEdit *m_pPathLineEdit[kFolderCount] = {};
    int m_iSelectedExternal = 0;
    QCheckBox *m_pUseOriginalPathCheckBox = nullptr;
    GUI::CComboBox *m_pExportFormatComboBox = nullptr;
    QString m_strExternalName[kExternalCount];
    QCheckBox *m_pExternalCheckBox[kExternalCount] = {};
    GUI::CLineEdit *m_pExternalPathLineEdit[kExternalCount] = {};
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
    GUI::CComboBox *m_pLanguageComboBox = nullptr;
    QCheckBox *m_pOpenCLCheckBox = nullptr;
    HDRSlider *m_pCompressionSlider = nullptr;
    QCheckBox *m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox *m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox *m_pUndoMaxAmount = nullptr;
    GUI::CDoubleSpinBox *m_pUndoSafetySpinBox = nullptr;
    QCheckBox *m_pToolTipsCheckBox = nullptr;
    GUI::CComboBox *m_pProgressBarComboBox = nullptr;
    HDRSlider *m_pFFjpgQualitySlider = nullptr;
    QCheckBox *m_pFFjpgProgressiveCheckBox = nullptr;
    QCheckBox *m_pFFjpgOptimizeCheckBox = nullptr;
    GUI::CComboBox *m_pFFtifCompressionComboBox = nullptr;
    GUI::CComboBox *m_pFFpngCompressionComboBox = nullptr;
    QCheckBox *m_pFFpngInterlaceCheckBox = nullptr;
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
    QPushButton *m_pOkButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pApplyButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;

private:
    void buildProgramPage();
    void buildExportPage();
    void buildFileFormatPage();
    void buildAutomaticsPage();
    void syncSharedValues();
    void updateExternalCheckBoxes();
    void updatePrefixSuffixVisibility();
    void readSettings(QSettings &settings);
    void writeSettings(QSettings &settings);

    std::atomic<int> m_aiProgressBarIndex{3};
    std::atomic<bool> m_abMultithreadCompression{true};
    std::atomic<bool> m_abGammaView{false};
};

// The one options window; null until its pages exist.
extern HDROptionsWindow *g_pOptionsWindow;
