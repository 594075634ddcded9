#pragma once
// The batch window: scans a source folder, groups its images into series
// shown as cards with previews, and processes the checked series unattended
// into a target folder (post-processing batch or 32-bit batch); as the
// image-data browser it hands one series back to be opened as a project.
//
// What it needs of the main window, its docks and options comes through
// SBatchWindowHost; an empty member means that part is not there.
#include "windows/batch/CBatchCore.h"
#include "windows/batch/CBatchRunner.h"
#include "model/CExposureSeries.h"
#include "gui/HDRDialogBases.h"

#include <QMutex>
#include <QPointer>
#include <QRecursiveMutex>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class CPostProcessing;
class HDRBatchExposureWidget;
class HDRExposureLabel;
class HDRBatchLoadThread;
class HDRBatchPreviewsThread;
class HDRBatchProcessThread;
class HDRProgressThread;
class QCheckBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

// One post-processing preset as the presets dock lists it.
struct SBatchPreset {
    QString strTitle;
    QString strFile;
    bool bSelected = false; // the tile selected in the dock
    bool bLoaded = true;    // its file was read
};

struct SBatchWindowHost {
    std::function<QString()> userDataFolder;
    // The operator dock.
    std::function<QStringList()> operatorNames;
    std::function<QString()> currentOperatorName;
    std::function<void(const QString &)> selectOperatorQuietly;
    std::function<QString()> currentOperatorKernel;
    std::function<std::vector<float>()> currentOperatorParameters; // 11 x 256
    // The presets dock.
    std::function<QVector<SBatchPreset>()> presets;
    // Options window.
    std::function<bool()> autoLoadBrowser;
    std::function<bool()> recursiveByDefault;
    std::function<QString()> seriesFolder;
    std::function<QString()> singleImagesFolder;
    std::function<QString()> resultsFolder;
    std::function<void()> applyLuminanceWeights;
    std::function<QString(const QString &key)> fetchLastDialogPath;
    std::function<void(const QString &folder, const QString &key)> storeLastDialogPath;
    // Main window and docks.
    std::function<int()> mainWindowHeight;
    std::function<void()> loadSystemTextures;
    std::function<int()> structureDetectionType;
    std::function<void(int)> setStructureDetectionType;
    std::function<QString()> infoText;
    std::function<void(const QString &)> setInfoText;
    std::function<void(QPushButton *, bool accept)> styleButton;
    // Opens the RAW development dialog; its closing reaches rawDevelopmentClosed().
    std::function<void()> showRawDevelopment;
    // The folder dialog (empty: Qt's).
    std::function<QString(QWidget *parent, const QString &title, const QString &start)> chooseFolder;
};

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget *parent, SBatchWindowHost host);
    ~HDRBatchWindow() override;

    void setBrowserMode(int on);
    void setHDR32Mode(int on);
    void setDroppedFileName(const QString &path) { m_strDroppedPath = path; }
    int browserMode() const { return m_iBrowserMode; }
    int hdr32Mode() const { return m_iHDR32Mode; }

    // The files of the series chosen to be opened as a project (empty: none).
    const VecSExp &seriesToOpen() const { return m_vecSeriesToOpen; }

    void updateLayoutSize();
    void updateProcessingControls();
    HDRBatchExposureWidget *addSeriesWidget(CExposure *exposure);
    void startPreviews(int indexA, int indexB, bool recalculateHDR);
    // The start snapshot of a run: cards, titles, checks, format, target,
    // operator and preset as they are now.
    SBatchRunSnapshot takeSnapshot() const;

    // For tests and the video edition's variants.
    GUI::CLineEdit *sourceLineEdit() const { return m_pSourceLineEdit; }
    GUI::CLineEdit *targetLineEdit() const { return m_pTargetLineEdit; }
    GUI::CLineEdit *textFilterLineEdit() const { return m_pTextFilterLineEdit; }
    GUI::CComboBox *formatComboBox() const { return m_pFormatComboBox; }
    GUI::CComboBox *matchModeComboBox() const { return m_pMatchModeComboBox; }
    QCheckBox *recursiveCheckBox() const { return m_pRecursiveCheckBox; }
    QPushButton *startButton() const { return m_pStartButton; }
    QPushButton *prepareButton() const { return m_pPrepareButton; } // null in the video edition
    // The video edition's series buttons: activate all, deactivate all,
    // remove one-image series (null in the image edition).
    QPushButton *activateAllButton() const { return m_pActivateAllButton; }
    QPushButton *deactivateAllButton() const { return m_pDeactivateAllButton; }
    QPushButton *onePictureButton() const { return m_pOnePictureButton; }
    GUI::CComboBox *operatorComboBox() const { return m_pOperatorComboBox; }
    QLabel *statusLabel() const { return m_pStatusLabel; }
    QProgressBar *progressBar() const { return m_pProgressBar; }
    QGroupBox *imagesGroupBox() const { return m_pImagesGroupBox; }
    const QVector<HDRBatchExposureWidget *> &seriesWidgets() const { return m_vecSeriesWidgets; }
    bool isLoading() const { return m_bLoading; }
    bool isRunning() const { return m_pProcessThread != nullptr; }
    bool previewsComplete() const { return m_bPreviewsComplete; }
    // Thread counts of the load waves started so far in this scan.
    const QVector<int> &loadWaves() const { return m_vecLoadWaves; }
    int leftOutAtScan() const { return m_iLeftOutAtScan; }
    // The result of the last finished run.
    const SBatchRunResult &lastRunResult() const { return m_LastRunResult; }

    static const char *kSettingsFile;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

public:
    void reject() override;

    // The slots in the order the window's meta-object lists them (a test
    // checks it): scripts and connections made by name see this order.
public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(const QString &text);
    void prepare();
    void formatComboBoxIndexChanged(int index);
    void recursiveClicked();
    void filterTextChanged();
    void extensionSelected(int index);
    void matchModeSelected(int index);
    void operatorSelected(int index);
    void presetSelected(int index);
    void calculatePreview(quint32 index);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    // Kept for the slot order; loading a selection has no effect here.
    void loadSelectedClicked() {}
    void defaultClicked();
    void reloadClicked();
    void stopClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 index);
    void disableBatchExposure(quint32 index);
    void batchProcessFinished();
    void loadThreadFinished();
    void previewsThreadFinished();
    void progressCancelRequested();
    void rawDevelopmentClosed();
    void panoramaModeClicked();
    // The optimizer box is hidden in every mode and its click changes nothing.
    void optimizerModeClicked() {}
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabel *thumbnail);
    void contextMenuCutExposure(HDRExposureLabel *thumbnail);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabel *thumbnail);
    void done(int result) override;

private:
    void buildControls();
    void buildVideoProcessingRows(QVBoxLayout *processing);
    QString tip(const char *key) const;
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void fillSaveFormats();
    int loadSaveFormats() const;
    void storeSaveFormat(int index);
    void scanSourceFolder();
    bool startLoadThreads();
    void stopLoadThreads();
    void stopPreviewsThread();
    void removeAllSeriesWidgets();
    // The status line: the pictures left out since the scan began, one line
    // each (the first BatchCore::kLeftOutNamed, the rest counted), above what
    // the window is doing.
    void showStatus(const QString &text);
    void newScan();
    void startBatch();
    // A finished load, held until its wave is complete: the exposure made
    // of its picture, or (null) why none could be made.
    struct SHeldLoad {
        int iIndex = -1; // in m_vecLoadThreads: the order of the file names
        QString strFileName;
        CExposure *pExposure = nullptr;
        BatchCore::ELeftOut eWhy = BatchCore::ELeftOut::eUnreadable;
    };
    SHeldLoad holdLoad(int index, HDRBatchLoadThread *thread) const;
    void placeHeldLoads();
    // Names a picture the scan gives no card, with the reason, in the
    // status lines, the program's log and the run's closing line.
    void leaveOut(const QString &fileName, BatchCore::ELeftOut why);
    // Each returns false when the image got no card (it is then deleted),
    // with the reason in *why.
    bool placeExposure(CExposure *exposure, BatchCore::ELeftOut *why);
    bool groupAutomatically(CExposure *exposure, BatchCore::ELeftOut *why);
    void enableCard(HDRBatchExposureWidget *card);
    // Connects all six card signals and switches the card's series mode on
    // (the video edition).
    void connectSeriesWidget(HDRBatchExposureWidget *card);
    bool groupBySize(CExposure *exposure, BatchCore::ELeftOut *why);
    // A card holds a frame of the exposure's exposure value.
    static bool holdsExposureValue(const HDRBatchExposureWidget *card, const CExposure *exposure);
    // Whether a start finds a card to run, and the status line that says
    // why not.
    bool hasWork() const;
    void showNothingToRun();
    int senderCardIndex() const;
    void forgetCutOf(HDRBatchExposureWidget *card);
    void setSeriesButtonsEnabled(bool on);
    void copyOperatorInto(CExposureSeries &series) const;
    void setImagesTitle(int count);
    int shownCards() const;
    QString userFolder() const;
    QString askFolder(const QString &title, const QString &start);
    // The chain of the preset chosen for the run and the previews (null: none).
    CPostProcessing *presetChain();
    int matchMode() const;

    SBatchWindowHost m_Host;

    QGroupBox *m_pFilterGroupBox = nullptr;
    QGroupBox *m_pProcessingGroupBox = nullptr;
    QGroupBox *m_pOutputGroupBox = nullptr;
    QCheckBox *m_pRecursiveCheckBox = nullptr;
    GUI::CLineEdit *m_pSourceLineEdit = nullptr;
    QPushButton *m_pSourceButton = nullptr;
    QPushButton *m_pPrepareButton = nullptr;
    QPushButton *m_pActivateAllButton = nullptr;
    QPushButton *m_pDeactivateAllButton = nullptr;
    QPushButton *m_pOnePictureButton = nullptr;
    const bool m_bVideo; // built for the video edition
    QString m_strSavedInfoText;
    QString m_strDockSavedText;
    GUI::CComboBox *m_pMatchModeComboBox = nullptr;
    QLabel *m_pFormatLabel = nullptr;
    GUI::CComboBox *m_pFormatComboBox = nullptr;
    GUI::CComboBox *m_pFileTypeComboBox = nullptr;
    GUI::CLineEdit *m_pTextFilterLineEdit = nullptr;
    GUI::CLineEdit *m_pTargetLineEdit = nullptr;
    QPushButton *m_pTargetButton = nullptr;
    GUI::CComboBox *m_pOperatorComboBox = nullptr;
    QLabel *m_pPresetLabel = nullptr;
    GUI::CComboBox *m_pPresetComboBox = nullptr;
    QCheckBox *m_pPanoramaCheckBox = nullptr;
    QCheckBox *m_pOptimizerCheckBox = nullptr;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedVerbose = 0;
    int m_iSavedStructureDetectionTyp = 0;
    int m_iSavedTonemappingMultiple = 0;
    QString m_strImagesTitle;
    QGroupBox *m_pImagesGroupBox = nullptr;
    QScrollArea *m_pImagesScrollArea = nullptr;
    QWidget *m_pImagesContainer = nullptr;
    QVBoxLayout *m_pImagesLayout = nullptr;
    QVector<HDRBatchExposureWidget *> m_vecSeriesWidgets;
    QLabel *m_pStatusLabel = nullptr;
    QString m_strStatus;
    QStringList m_vecRefusedLines;
    QProgressBar *m_pProgressBar = nullptr;
    HDRProgressThread *m_pProgressThread = nullptr;
    bool m_bCancelRequested = false;
    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pCloseBrowserButton = nullptr;
    QPushButton *m_pStartButton = nullptr;
    bool m_bStartRequested = false;
    QString m_strDroppedPath;
    bool m_bLoading = false;
    QString m_strSourcePath;
    QVector<HDRBatchLoadThread *> m_vecLoadThreads;
    QVector<SHeldLoad> m_vecHeldLoads;
    int m_iLeftOutAtScan = 0; // pictures of this scan that got no card
    QStringList m_vecLeftOutNotes; // each named with its reason
    // The earliest and latest capture time of this scan's frames (-1: none).
    qint64 m_iScanTimeLow = -1;
    qint64 m_iScanTimeHigh = -1;
    QVector<int> m_vecLoadWaves;
    int m_iLoadsFinished = 0;
    int m_iLoadsRunning = 0;
    HDRBatchPreviewsThread *m_pPreviewsThread = nullptr;
    bool m_bPreviewsComplete = false;
    int m_iPreviewIndexA = -1;
    int m_iPreviewIndexB = -1;
    HDRBatchProcessThread *m_pProcessThread = nullptr;
    QRecursiveMutex m_Mutex;
    QString m_strTextFilter;
    VecSExp m_vecSeriesToOpen;
    bool m_bPreviewRecalculateHDR = true;
    int m_iBrowserMode = 0;
    int m_iHDR32Mode = 0;
    bool m_bShown = false; // between the entry and the exit actions
    bool m_bClosing = false;
    int m_iPresetIndex = -1;
    std::unique_ptr<CPostProcessing> m_pPresetChain;
    QString m_strPresetChainFile;
    SBatchRunResult m_LastRunResult;
};

extern HDRBatchWindow *g_pBatchWindow;
