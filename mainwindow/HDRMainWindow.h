#pragma once
// The one main window: owner of every dock, side window, tool bar, action and
// menu. Its constructor builds the whole interface in a fixed order and logs
// the time of every step; the rest of the program reaches the window, its
// docks, its windows and the current exposure series through g_pMainWindow.
//
// Components that belong to other libraries are held as plain Qt pointers
// (QDockWidget*, QWidget*) so that this header needs none of their headers;
// each is created by its own clearly named construction step (see the
// create... functions below). A step whose component does not exist yet
// leaves its member null, and everything that uses the member checks it.
#include "mainwindow/CStyleMenus.h"
#include "mainwindow/CUpdateCheck.h"
#include "mainwindow/CHistoryStore.h"
#include "mainwindow/CRestorePoints.h"
#include "app/CrashRescue.h"
#include "gui/GUIMainWindowHost.h"
#include "mainwindow/HDRMainWindowTypes.h"

#include <QMainWindow>
#include <QMutex>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWaitCondition>

#include <array>
#include <functional>
#include <memory>

class CAddonManager;
class CReceivedMessageQueue;
class CExposure;
class CExposureSeries;
struct SExposureViewOptions;
struct SExposureViewOptionsCopy;
struct SRawModuleData;
class CPostProcessing;
class CShortcutRegistry;
class CStyleEngine;
class CThreadSafePixmapServer;
class HDRStatistic;
class IVideoEdition;
class QAction;
class QCloseEvent;
class QComboBox;
class QDockWidget;
class QMenu;
class QPushButton;
class QShortcut;
class QToolBar;
class QUrl;
namespace GUI {
class CComboBox;
}

// ---- recalc: forward declarations
class HDRPresetGroupBox;
class IExposure;
class QPixmap;
// ---- end recalc

// ---- files: forward declarations
class CResultSaver;
class QDragEnterEvent;
class QDropEvent;
struct FIBITMAP;
struct SCropData;
struct SExp;
// ---- end files

// ---- textures: forward declarations
namespace TextureFiles {
struct STextureGroups;
}
// ---- end textures

// ---- commands: forward declarations
struct SCropData;
// ---- end commands

class HDRMainWindow : public QMainWindow,
                      public GUI::IMainWindowHost,
                      public IRecoveryProjectWriter,
                      public IStyleHost,
                      public IUpdateCheckHost
{
    Q_OBJECT
public:
    static constexpr int kFontFamilySlots = CStyleMenus::kFontFamilySlots;
    static constexpr int kEditorSlots = 12;

    // openCLOutcome: 0 when the OpenCL device is ready, -1 otherwise (no
    // further effect on the window). commandLine: the joined start-up
    // arguments, opened like a command line. windowsVersion: the operating
    // system text, kept for the benchmark report. Not shown here: start-up
    // shows the window.
    HDRMainWindow(int openCLOutcome, const QString &commandLine, const QString &windowsVersion,
                  QWidget *parent = nullptr);
    ~HDRMainWindow() override;

    // ---- small services (reached through g_pMainWindow) --------------------------------
    // tr() (from Q_OBJECT) translates in the context "HDRMainWindow".
    // "<home>/Verdane 1/" with the trailing slash.
    QString getUserDataFolder() const { return m_strUserDataFolder; }
    // Reports a usage event to the statistics store (amount 1 unless given);
    // nothing while no store exists. Safe from any thread.
    void addStatisticValue(const char *counter, int amount = 1);
    // The add-on table read at start (index 0..127).
    bool isAddonActive(int index) const;
    QString getAddonPPXml(int index) const;
    QString getAddonPresets(int index) const;
    CAddonManager *addons() const { return m_pAddons.get(); }
    QString getImportApplication() const { return m_strImportApplication; }
    bool isFilterPluginMode() const { return m_strPluginType == QLatin1String("FILTER"); }
    // Busy-indicator delay: 500 ms for working images up to the preview
    // megapixel limit, 0 above it or without a series.
    int getProgressDelay() const;
    // The action-log hook: keeps nothing.
    void logUsageAction(const QString &key);
    // Width a third of the primary screen, height three quarters of that.
    static void getPreviewTipSize(int *width, int *height);
    void fitPreviewOnce();
    // The gamma display option and the plug-in mode as the exposure code
    // sees them; the refresh copies them for the load threads (GUI thread).
    SExposureViewOptions currentExposureViewOptions() const;
    void refreshExposureViewOptions();
    void syncTimelineWindowAct();
    QString getStartPageHtml() const { return m_strStartPageHtml; }
    QString getHomepageUrl() const { return m_strHomepageUrl; }
    QString getCaptionSuffix() const { return m_strCaptionSuffix; }
    // Longest message of a later instance that is taken: more than a command
    // line of a thousand long paths; a longer message is cut there.
    static constexpr qsizetype kMaxReceivedMessageChars = 128 * 1024;
    // Test seam: sees each received message as it is handled (after the cut).
    // The window itself keeps no message once it is handled.
    using ReceivedMessageProbe = std::function<void(const QString &text)>;
    static void SetReceivedMessageProbe(ReceivedMessageProbe probe);
    // Messages of later instances waiting behind the one being handled.
    qsizetype waitingMessageCount() const;

    // Remembered dialog folders ("lastsaveformat.ini").
    static void storeLastDialogPath(const QString &path, const QString &key, bool cut);
    static QString fetchLastDialogPath(const QString &key);
    static void storeCollapsibleState(const QString &key, bool opened);
    // The position picker's curve files: the chosen path, empty on cancel.
    QString selectCurveFileToLoad();
    QString selectCurveFileToSave();
    static bool fetchCollapsibleState(const QString &key);

    // ---- style -------------------------------------------------------------------------------
    QString resolveStyleTags(const QString &text) const;
    void setAcceptButtonStyle(QWidget *button) const;
    void setCancelButtonStyle(QWidget *button) const;
    void setColoredButtonStyle(QWidget *button, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                               int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                               int normalG, int normalB) const;
    void setCheckableAccentButtonStyle(QWidget *button) const;
    // The same style under the name the widget kit asks for.
    void setCheckableAcceptButtonStyle(QWidget *button) const { setCheckableAccentButtonStyle(button); }
    void updateSendToMenuStyle();
    void buildStartPageHtml();

    // ---- window state, stages and tool bars ---------------------------------------------
    void updateDockWidgets(int stage);
    void storeOrRestoreWindowState(bool store);
    void hideAllSubWindows();
    void rebuildToolBar(bool imageLoaded);
    void updateWindowTitle();
    // The title for the given inputs (every blank pair collapsed); the
    // members' values are what updateWindowTitle() passes.
    static QString composeWindowTitle(const QString &captionSuffix, const QString &pluginType, bool videoLoaded,
                                      const QString &videoPath, const QString &projectPath, bool modified,
                                      bool hasMaster, const QString &masterPath, int exposureCount);
    // Action states that follow the current series: the result commands are
    // enabled exactly when the series holds an exposure (on disabling the
    // histogram action gets its plain icon back).
    void updateResultActionStates();
    // The modified mark: the enabled state of saveProjectAct; the title follows.
    void setProjectModified(bool modified);
    bool isProjectModified() const;
    // Whether the font-family menu lists a family of this name.
    static bool isListedFontFamily(const QString &name);
    // The installed font families the font-family menu is made from; a test
    // installs its own list (empty function: the system's font database).
    static void SetFontFamilyQuery(std::function<QStringList()> query);
    // Takes the series over (deleting the previous one) and updates the
    // action states and the title.
    void setExposureSeries(CExposureSeries *series);
    // The information dock's text (start page, help texts).
    void setInfoDockText(QDockWidget *dock, const QString &html);
    // Sets showInfoAct without signals, then shows the information dock
    // exactly when the action is enabled and checked.
    void setInfoDockFromDialog(bool shown);
    void setInfoButtonChecked(bool checked) { setInfoDockFromDialog(checked); }

    // ---- seams -------------------------------------------------------------------------------
    // Opens an address with the desktop's default handler; a test installs
    // its own opener (an empty one restores the desktop).
    using UrlOpener = std::function<bool(const QUrl &url)>;
    static void SetUrlOpener(UrlOpener opener);
    static bool OpenUrl(const QUrl &url);
    // Whether tool tips are shown; the options window's "ToolTips Aktivieren"
    // answers once it exists (empty: tool tips on).
    void setToolTipsEnabledQuery(std::function<bool()> query) { m_fnToolTipsEnabled = std::move(query); }
    // Names of the twelve external-editor slots; the options window answers
    // once it exists. Refreshes the editor actions' texts.
    void setEditorNames(const QStringList &names);

    // ---- GUI::IMainWindowHost -------------------------------------------------------------
    QWidget *MainWidget() override { return this; }
    bool IsInfoToggleChecked() const override;
    void SetInfoButtonChecked(bool checked) override { setInfoDockFromDialog(checked); }
    QString InfoDockHtml() const override;
    void SetInfoDockText(const QString &text) override { setInfoDockText(m_pInfoDockWidget, text); }
    void SetInfoDockVisible(bool visible) override;
    void SetAcceptButtonStyle(QWidget *button) override { setAcceptButtonStyle(button); }
    void SetCheckableAcceptButtonStyle(QWidget *button) override { setCheckableAccentButtonStyle(button); }
    void SetCancelButtonStyle(QWidget *button) override { setCancelButtonStyle(button); }

    // ---- IRecoveryProjectWriter ----------------------------------------------------------
    QString UserDataFolder() const override { return m_strUserDataFolder; }
    bool SaveRecoveryProject(const QString &path) override;

    // ---- IStyleHost ----------------------------------------------------------------------------
    QWidget *StyledWindow() override { return this; }
    void PickFreeStyle(int colour, bool rounded, int *chosenColour, bool *chosenRounded) override;
    void RestyleDependents() override;
    void LogUsageAction(const QString &key) override { logUsageAction(key); }
    void RestoreDefaultWindowState() override { restoreDefaultWindowState(); }
    void ResetCalculationSettings() override;

    // ---- IUpdateCheckHost ----------------------------------------------------------------
    QWidget *DialogParent() override { return this; }
    void SetLogoNewsIcon(bool hasNews) override;
    bool WelcomeAlwaysShow() const override;
    // Ticks the welcome window's box again (window-state reset).
    void resetWelcomeAlwaysShow();

    // ---- video edition ----------------------------------------------------------------------
    // The video edition's extension (null in the image edition and until a
    // factory was registered, see IVideoEdition.h).
    IVideoEdition *videoEdition() const { return m_pVideoEdition; }
    bool isVideoLoaded() const { return m_bVideoLoaded; }
    QString videoFilePath() const { return m_strVideoFilePath; }
    // The loaded clip (path with "/" separators); the title follows.
    void setVideoLoaded(bool loaded, const QString &path);

    // ---- components (null until their construction step created them) ------------------
    CExposureSeries *m_pExposureSeries = nullptr;
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    QWidget *m_pOptionsWindow = nullptr;
    QWidget *m_pWelcomeWindow = nullptr;
    QDockWidget *m_pExposureSeriesDock = nullptr;
    QDockWidget *m_pHDROperatorDock = nullptr;
    QDockWidget *m_pExifDock = nullptr;
    QDockWidget *m_pHistogramDock = nullptr;
    QDockWidget *m_pPostProcessingDockWidget = nullptr;
    QDockWidget *m_pPresetsDockWidget = nullptr;
    QDockWidget *m_pInfoDockWidget = nullptr;
    QDockWidget *m_pInfoDockWidgetStart = nullptr;
    QWidget *m_pRAWDevelopmentWindow = nullptr;
    QWidget *m_pAboutWindow = nullptr;
    QWidget *m_pShortcutWindow = nullptr;
    QWidget *m_pRawformatWindow = nullptr;
    QWidget *m_pTMStyleWindow = nullptr;
    QWidget *m_pGrainDefaultWindow = nullptr;
    QWidget *m_pGradientWindow = nullptr;
    QWidget *m_pStyleSelectWindow = nullptr;
    QWidget *m_pPanoramaView = nullptr;
    QWidget *m_pHistoryView = nullptr;
    QWidget *m_pAlgorithmBrowser = nullptr;
    QWidget *m_pGeometryPainter = nullptr;
    QWidget *m_pStencilPainter = nullptr;
    QWidget *m_pSequencePlayer = nullptr;
    QDockWidget *m_pCompareDock = nullptr;
    QDockWidget *m_pTimelineDock = nullptr;
    QWidget *m_pRawModule = nullptr;
    QWidget *m_pSelectivePainter = nullptr;
    QWidget *m_pSRCompareWindow = nullptr;
    QWidget *m_pTextureSelector = nullptr;
    QWidget *m_pStatisticWindow = nullptr;
    // The usage-statistics store; created first in construction, kept to the end.
    HDRStatistic *m_pHDRStatistic = nullptr;
    QWidget *m_pBenchmarkWindow = nullptr;
    QWidget *m_pCropWindow = nullptr;
    QWidget *m_pBatchWindow = nullptr;
    QWidget *m_pPresetCombineWindow = nullptr;
    QWidget *m_pImagePreview = nullptr;
    CExposure *m_pDisplayedExposure = nullptr;
    bool m_bDisplayedExposureColour = false;

    // ---- tool bars, widgets and menus --------------------------------------------------------
    QToolBar *m_pToolBar = nullptr;
    QToolBar *m_pToolBarImage = nullptr;
    QPushButton *kolvaneLogoButton = nullptr;
    GUI::CComboBox *ormandaComboBox = nullptr;
    QMenu *sendResultImageToMenu = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *projectMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *viewMenu = nullptr;
    QMenu *styleMenu = nullptr;
    QMenu *fontFamilyMenu = nullptr;
    QMenu *fontSizeMenu = nullptr;
    QMenu *extrasMenu = nullptr;
    QMenu *resetMenu = nullptr;
    QMenu *addonsMenu = nullptr;
    QMenu *informationMenu = nullptr;
    std::array<QAction *, kFontFamilySlots> fontFamilyActs{};
    std::array<QString, kFontFamilySlots> fontFamilyNames{};

    // ---- actions, in creation order ---------------------------------------------------------------
    QAction *newProjectAct = nullptr;
    QAction *openProjectAct = nullptr;
    QAction *exampleProject1Act = nullptr;
    QAction *exampleProject2Act = nullptr;
    QAction *exampleProject3Act = nullptr;
    QAction *saveProjectAct = nullptr;
    QAction *saveProjectAsAct = nullptr;
    QAction *loadImageAct = nullptr;
    QAction *exposureSeriesBrowseAct = nullptr;
    QAction *batchProcessingAct = nullptr;
    QAction *batchProcessingHDR32Act = nullptr;
    QAction *historyShowAct = nullptr;
    QAction *saveResultImageAct = nullptr;
    QAction *printResultImageAct = nullptr;
    QAction *clipboardResultImageAct = nullptr;
    QAction *createExposureSeriesAct = nullptr;
    QAction *exportExposureSeriesAct = nullptr;
    QAction *sendResultImageToOrmandaAct = nullptr;
    QAction *sendResultImageToAct = nullptr;
    std::array<QAction *, kEditorSlots> sendResultImageToNoActs{}; // sendResultImageToNo1Act .. No12Act
    QAction *setUndoAct = nullptr;
    QAction *getUndoAct = nullptr;
    QAction *timelineWindowAct = nullptr;
    QAction *sequencePlayerAct = nullptr;
    QAction *panoramaViewAct = nullptr;
    QAction *compareWindowAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *postProcessingAct = nullptr;
    QAction *rawDevelopmentAct = nullptr;
    QAction *rawModuleAct = nullptr; // opens the RAW adjust dialog for the current series
    QAction *restoreDefaultWindowStateAct = nullptr;
    QAction *propertiesAct = nullptr;
    QAction *resetInterfaceSettingsAct = nullptr;
    QAction *resetGfxCalcSettingsAct = nullptr;
    QAction *homepageAct = nullptr;
    QAction *statisticAct = nullptr;
    QAction *benchmarkAct = nullptr;
    QAction *updateCheckAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *shortcutWindowAct = nullptr;
    QAction *rawformatWindowAct = nullptr;
    QAction *showInfoAct = nullptr;
    QAction *showExifAct = nullptr;
    QAction *showHistogramAct = nullptr;
    QAction *showFullscreenAct = nullptr;
    QAction *showHistogramMenuAct = nullptr;
    std::array<QAction *, 7> styleSheetActs{}; // styleSheet1Act .. styleSheet7Act
    QAction *styleSheetFreeAct = nullptr;
    std::array<QAction *, 5> fontSizeActs{}; // fontSize1Act .. fontSize5Act
    QAction *importAddonAct = nullptr;
    QAction *removeAddonAct = nullptr;
    QAction *infoAddonAct = nullptr;
    // Datei menu: web animation as page and as movie, stacking of a sequence.
    QAction *webAnimationPageAct = nullptr;
    QAction *webAnimationVideoAct = nullptr;
    QAction *stackImagesAct = nullptr;

    // ---- shortcuts of the group "Other" (null without an entry) ------------------------
    QShortcut *m_pZoomInShortcut = nullptr;
    QShortcut *m_pZoomOutShortcut = nullptr;
    QShortcut *m_pZoomFitShortcut = nullptr;
    QShortcut *m_pZoomActualSizeShortcut = nullptr;
    QShortcut *m_pRealtimeModeShortcut = nullptr;
    QShortcut *m_pMagnifierLockShortcut = nullptr;

    // ---- file-dialog filters ------------------------------------------------------------------------
    QString m_strVideoFilter;
    QString m_strImageOpenFilter;
    QString m_strSaveFilter;
    QString m_strSave32Filter;
    QString m_strProjectOpenFilter;
    QString m_strProjectSaveFilter;

    // ---- project and hand-over texts ------------------------------------------------------------
    QString m_strProjectPath;
    QString m_strImportApplication;
    QString m_strPluginType;
    QString m_strImportPath;
    QString m_strExportPath;
    QString m_strExportImage;
    QString m_strSourcePath;
    bool m_bVideoLoaded = false;
    QString m_strVideoFilePath;
    IVideoEdition *m_pVideoEdition = nullptr;
    int m_iUndoLevel = -1;
    int m_iUndoLevelMax = -1;
    int m_iChangeCounter = 0;
    bool m_bIsActualProjectUndo = false;
    int m_iProjectSaveMode = 8;
    int m_bWelcomeShown = 0;
    bool m_bSystemTexturesLoaded = false;
    bool m_bFitPreviewOnce = true;
    // Counts the chain results put into the preview; a load that enters the
    // post-processing stage reads it to know whether its chain showed one.
    int m_iChainPicturesShown = 0;
    bool m_bExampleProject = false;
    QStringList m_ProductSeriesNames;        // installed applications of the product family
    QStringList m_ProductSeriesDisplayNames; // their display names, same order
    QString m_strWindowsVersion;
    QString m_strOpenCLVersion;
    quint32 m_uiSessionStart = 0;
    quint32 m_uiSessionEnd = 0;
    double m_dStartTime = 0.0;

    // ---- recalc: recalculation, preview refresh and post-processing control
    // Copies the operator dock's operator into the series (creating the
    // series first when there is none); false only when a RAW development
    // window shown during that creation was not confirmed.
    bool applyOperatorToSeries();
    // Puts the current picture into the preview and refreshes the exposure
    // dock and the result actions.
    void refreshPreview(bool showDisplayed, bool setPixmap, bool thumbnailsOnly);
    // The series' result picture in the preview and its histogram.
    void showSeriesResultPicture();
    // Histogram pictures of an exposure (or the series' result), or with
    // postProcessed of the first post-processed preview array; into the
    // histogram dock (intoDock) or the central preview; -1, -1: working size.
    void updateHistogramView(IExposure *exposure, bool postProcessed, int width, int height, bool intoDock);
    void refreshCompareDock();
    // Stage test of the recalculation: the exposure dock is visible.
    bool isHDRStageShown() const;
    // The series' preview or full size by the preview-mode flag; 0 x 0 without a series.
    void getWorkingSize(int *width, int *height) const;
    // Arrays of the series, its master or the post-processed preview (never
    // copies); null and 0 x 0 when there is none.
    unsigned short *getResultImage(int *w, int *h);
    unsigned short *getDisplayedResultImage(int *w, int *h);
    unsigned short *getPostProcessedImage(int *w, int *h);
    unsigned short *getMasterImage(int *w, int *h);
    // The two pictures of the preview's before/after switch.
    QPixmap getSwapOriginalPixmap();
    QPixmap getSwapProcessedPixmap();
    void ClearAllSelectedExposureDockStates();
    // The repaint throttle of the video edition's frame export.
    int m_iPPStepCount = 0;
    double m_dPPLastRepaint = 0.0;
    int m_iPPStepAtLastRepaint = 0;
    // The objects through which the preview, the operator dock and the
    // post-processing chain reach this window.
    class CDockHosts;
    CDockHosts *m_pDockHosts = nullptr;
    // What the post-processing dock asks of this window.
    class CPostProcessingDockHost;
    CPostProcessingDockHost *m_pPostProcessingDockHost = nullptr;
    // The post-processing dock shows this chain's operators.
    void showChainInPostProcessingDock(CPostProcessing *chain);
    // Redraws the post-processing dock's magnifier without moving it.
    void refreshPostProcessingMagnifier();
    // The post-processing dock's button styles after a change of style.
    void restylePostProcessingDock();
    // ---- end recalc

    // ---- files: opening, saving, command line, second instance, drops
    // The open and save dialogs of the file commands; a test installs its own
    // (an empty function restores Qt's dialogs). The open dialog returns the
    // chosen files (empty when cancelled) and leaves the selected filter in
    // *selectedFilter.
    using OpenFilesDialog = std::function<QStringList(QWidget *parent, const QString &caption, const QString &folder,
                                                      const QString &filter, QString *selectedFilter, bool multiple)>;
    using SaveFileDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &startPath,
                                                 const QString &filter, QString *selectedFilter)>;
    static void SetOpenFilesDialog(OpenFilesDialog dialog);
    static void SetSaveFileDialog(SaveFileDialog dialog);
    // The two dialogs as the file commands run them (other components' file
    // choices go through the same seams).
    static QStringList runOpenFilesDialog(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter, QString *selectedFilter, bool multiple);
    static QString runSaveFileDialog(QWidget *parent, const QString &caption, const QString &startPath,
                                     const QString &filter, QString *selectedFilter);
    // A save dialog whose answer the program completes (an extension, a
    // number) before it writes: finalPath turns the answer and the chosen
    // filter into the file that is written, writtenFiles (when given) lists
    // every file the save will write. When one of them exists, the program
    // asks before anything is written, since the dialog itself only saw the
    // name without its completion; "Nein" shows the dialog again. Returns the
    // final path, empty when cancelled.
    using FinalSavePath = std::function<QString(const QString &chosen, const QString &selectedFilter)>;
    using SavedFiles = std::function<QStringList(const QString &finalPath)>;
    static QString runFinalSaveDialog(QWidget *parent, const QString &caption, const QString &startPath,
                                      const QString &filter, QString *selectedFilter, const FinalSavePath &finalPath,
                                      const SavedFiles &writtenFiles = {});
    // The question before an existing file is replaced; true for "Ja".
    static bool confirmReplaceFile(QWidget *parent, const QString &caption, const QString &path);
    // The start folder of the save and open dialogs that have no folder of
    // the options: the remembered "lastDialogPath" while it exists and is no
    // root, else the folder of the given picture or project, else home.
    static QString dialogStartFolder(const QString &picturePath);
    QString dialogStartFolder() const;
    // "lastfilefilter.ini".
    static QString fetchLastFileFilter();
    static void storeLastFileFilter(const QString &filter);
    // One image as a one-image series; asks for the file when path is empty.
    void loadImage(const QString &path, bool forceNewProject);
    // The files as one series; asks for them when the list is empty.
    void loadExposureLatitude(QStringList paths, bool forceNewProject);
    void loadExposureLatitudeVecSExp(QList<SExp> &entries, bool forceNewProject);
    // The window after a load: the series' result in the preview, the docks
    // of the stage, the actions that need an image.
    void setupAfterLoad(bool hdrStage, bool postProcessing);
    // Pictures that were cut short load with their missing part filled in;
    // the user is told once they are on screen, in a warning that stays
    // until it is dismissed or the next picture or project opens.
    // forgetIncompleteLoads closes it and drops what earlier loads noted
    // (called before a load); showIncompleteLoadWarning shows the files the
    // load just noted, if any.
    void forgetIncompleteLoads();
    void showIncompleteLoadWarning();
    QPointer<QWidget> m_pIncompleteLoadWarning;
    // Writes a result picture (crop, subtitle, size, format by the ending,
    // metadata); the outcome goes to the progress window.
    void renderResultForSave(const QString &targetPath, const unsigned short *picture, int jpegQuality,
                             bool seriesResult, const float *floatPicture, int width, int height,
                             const QString &metadataSource, const SCropData *cropData);
    void saveHDR32Image(const QString &targetPath, int width, int height, FIBITMAP *image);
    void exportExposureImage(const QString &targetPath, const unsigned short *image, const unsigned short *weights,
                             const short *signedMap, unsigned width, unsigned height, int alpha,
                             const QString &masterPath);
    // The one result writer of the window (its reporter can be replaced).
    CResultSaver &resultSaver();
    // Before images replace the current work: the save question when the
    // engine's ask-to-save flag is set and the work is modified. False when
    // the user cancelled; otherwise the current series is gone.
    bool replaceCurrentWork();
    // The update check's links go through the desktop opener seam.
    bool OpenLink(const QUrl &url) override { return OpenUrl(url); }
    // ---- end files

    // ---- project: project files, restore points, history, import state
    // ".verdaneProject" / ".verdanedata" (video edition ".cinavoProject" / ".cinavodata").
    static QString projectExtension();
    static QString projectDataExtension();
    // The data folder of m_strProjectPath.
    QString projectDataFolder() const;
    // The open dialog of project files; a test installs its own (empty: Qt's).
    using ProjectOpenDialog =
        std::function<QString(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;
    static void SetProjectOpenDialog(ProjectOpenDialog dialog);
    // Writes the work to m_strProjectPath as one unit (the previous project
    // stays whole on any failure, which goes to progress step 9 as
    // "Dateifehler: ..."); true when written.
    bool writeProjectFile();
    // Reads m_strProjectPath; false (with the warning shown and the path
    // cleared) when the files are incomplete, incompatible or unreadable.
    bool readProjectFile();
    // The unsaved-changes question: 1 saved, 0 not saved, -1 cancelled or
    // the save failed.
    int askSaveProject();
    bool saveRecoveryProject(const QString &path);
    // The opened example project 1..3 from the program folder.
    void openExampleProject(int number);
    // The last project file error line, empty after a successful write.
    QString lastProjectError() const { return m_strLastProjectError; }

    // Restore points (levels "temp<n>" of the per-user data folder).
    void setRestorePointTimeline(IRestorePointTimeline *timeline);
    IRestorePointTimeline *restorePointTimeline() const { return m_pRestorePointTimeline; }
    void setUndoLevel(int level);
    int undoLevel() const { return m_iUndoLevel; }
    bool saveUndoLevel();
    bool loadUndoLevel(int level);
    // Deletes a level and renumbers those above (the timeline follows).
    bool deleteUndoLevel(int index);
    void checkUndoStorage(bool ask);
    // Free space of the per-user folder's drive in GiB for the storage
    // check; a test sets its own (empty: the drive's).
    void setFreeSpaceQuery(std::function<double()> query) { m_fnFreeGiB = std::move(query); }

    // History.
    void setHistoryView(IHistoryView *view);
    void createHistoryView();
    void createAlgorithmBrowser();
    void createCompareDock();
    void createTimelineDock();
    void createSRCompareWindow();
    QString historyFolder() const;
    void addHistoryEntry(bool isProject);
    void loadHistoryEntry(const QString &path);
    void CreateHistoryLists(QStringList *projects, QStringList *images, bool wantProjects, bool wantImages,
                            bool withProgress);
    void clearHistory();

    // Import state and the filter plug-in notices (cases 0..5; others show nothing).
    void setImportApplication(const QString &application, const QString &pluginType);
    void showFilterPluginModeInfo(int which);
    // ---- end project

    // ---- web animation and stacking
    // The before-and-after animation of the current picture as JPEG frames
    // with an HTML page (opened in the browser), or as a QuickTime movie
    // (opened in the player). Title and author may be empty; quality 1..99
    // is the JPEG quality, anything else the options' quality.
    void saveWebAnimationPage(const QString &title, const QString &author, int quality);
    void saveWebAnimationVideo(const QString &title, const QString &author, int quality);
    // Qt's folder dialog; a test installs its own (empty: Qt's).
    using FolderDialog = std::function<QString(QWidget *parent, const QString &caption, const QString &folder)>;
    static void SetFolderDialog(FolderDialog dialog);
    // The folder dialog through that seam.
    static QString chooseFolder(QWidget *parent, const QString &caption, const QString &folder);
    // The small dialog of the menu commands; false when cancelled.
    bool askWebAnimationTexts(QString *title, QString *author);
    // Lets the post-processing dock's web-animation button reach saveWebAnimationPage.
    void installWebAnimationHook();
    // The stacked mean offered in the save dialog with its proposed name and
    // written through the result writer; the format is remembered under
    // "lastSavedStackFormat".
    bool saveStackedImage(int kind, int count, int width, int height, const QString &firstPath,
                          const unsigned short *mean16, const float *meanFloat);
    // ---- end web animation and stacking

    // ---- commands: exposure, series analysis, geometry and settings commands
    // De-ghosting of the operator dock: clear the signed weight maps, find the
    // ghosts again (apply only), then with recalc a forced recalculation.
    void applyDeGhosting(bool recalc);
    void clearDeGhosting(bool recalc);
    // Scores of the significance test and of the analysis (0 when the
    // engine's scratch buffer cannot be had).
    static double calcPlaneMean(const unsigned short *plane, int width, int height);
    static double calcContentScore(const unsigned short *rgb48, const unsigned short *plane, int width, int height);
    static double calcSharpnessScore(const unsigned short *rgb48, const unsigned short *detail, int width, int height,
                                     int x0, int x1, int y0, int y1);
    // Pixel rectangle of a crop on the series' full image, widened to the
    // minimum crop size: 0, -9 (widened) or -2 (no crop data or no series).
    int CalcCropRectCoordsFromCropData(SCropData *crop, qint32 *left, qint32 *right, qint32 *top, qint32 *bottom);
    void CropExposureSeriesFromCropData(SCropData *crop);
    // The crop window's modal dialog: true when the user confirmed, the crop
    // written to *data. mode 0 crops the result before saving (the record
    // also carries subtitle and target size), 1 the exposure series. The
    // crop window installs it; without one the crop command ends as if the
    // dialog had been cancelled and saving goes on without a crop.
    using CropDialogRunner = std::function<bool(int mode, SCropData *data)>;
    void setCropDialogRunner(CropDialogRunner runner) { m_fnCropDialog = std::move(runner); }
    // The crop window forgets its crop (new project, changed series geometry);
    // closeAll also closes it and its scale-and-save dialog when open.
    void resetCropWindow(bool closeAll);
    // Connects the exposure dock's and the preview's commands to the slots below.
    void connectExposureAndGeometryCommands();
    // ---- end commands

    // ---- textures: image files, the system texture set, user textures, seamless textures
    // An image file into a caller-owned RGB48 buffer of width x height
    // (stretched, Catmull-Rom): 0; -1 unreadable; -2 no buffer; -7 a side
    // below 1; -8 empty path. The out sides get the picture's own size.
    int loadImageToBuffer(const QString &path, int width, int height, unsigned short *pixels, int *sourceWidth,
                          int *sourceHeight, bool showProgress);
    // The same into a Grey16 plane (mean of red, green and blue).
    int loadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *plane);
    // The open dialog before those loads; empty when cancelled.
    QString selectImageFile();
    // A user slot (800..863) as an image file, asking for the file when the
    // path is empty: 0; -8 no path; -10 not a user slot; -2 the slot holds
    // no texture; -1 no memory.
    int saveTextureAsImage(QString path, int slot);
    // One requested slot from its file (add-on, user or program textures).
    void loadTextureFile(const QString &fileName, int slot, int width, int height, int format, bool reduceTo8Bit);
    // The groups of the system texture set that the active add-ons switch on.
    TextureFiles::STextureGroups activeTextureGroups() const;
    void loadSystemTextures();
    // Runs loadSystemTextures the first time only (after the first series
    // or project; the batch window's entry calls it too).
    void loadSystemTexturesOnce();
    bool systemTexturesLoaded() const { return m_bSystemTexturesLoaded; }
    bool textureSlotFileExists(int slot) const;
    int deleteUserTextureFile(int slot);
    int deleteAllUserTextureFiles();
    void loadUserTextureSlot(int slot);
    void reloadUserTextures();
    // Asks for the file when the path is empty and adds ".tdb": 0; -8 no
    // path; -12 not written (an older file stays); -13 not a texture
    // database (no user file changed).
    int saveTextureDatabase(QString path);
    int writeTextureDatabase(const QString &path);
    int loadTextureDatabase(QString path);
    int readTextureDatabase(const QString &path);
    QString selectTextureDatabaseSaveFile();
    QString selectTextureDatabaseOpenFile();
    // Asks the edge-matching questions and makes a seamless user texture of
    // the picture: 0; -1 unreadable; -2 no memory; -8 no path; -10 not a
    // user slot; -11 cancelled; -12 not written (the former texture stays).
    int createSeamlessTexture(QString path, int slot);
    // ---- end textures

public slots:
    // Window state (window.ini) and stages.
    void resetWindowState();
    void restoreDefaultWindowState();
    void dockVisibilityChanged(bool visible);
    void showFullscreenClicked();
    // Start page and logo.
    void showWelcomeWindow();
    void kolvaneLogo();
    // Side windows and docks.
    void OpenHomepage();
    void homepage();
    void help();
    void statistic();
    void benchmark();
    void about();
    void shortcut();
    void rawformat();
    void sequencePlayer();
    void panoramaView();
    void OnCompareWindowAct();
    void OnCompareWindowClosed();
    void OnTimelineWindowAct();
    void OnTimelineWindowClosed();
    void showHistogram();
    void showInfoClicked();
    void showInfoClickedExternal(bool show);
    void infoDockClosed();
    void showExifClicked();
    void exifDockClosed();
    void showHistogramClicked();
    void histogramDockClosed();
    void presetCombineClicked();
    void exit();
    // A command line of a later instance; treated like the start-up command line.
    void receiveMessage(const QString &message);

    // Commands of loading, saving, processing and add-on components (some
    // still in HDRMainWindowPending.cpp).
    void loadImageFromAction();
    void exposureSeriesBrowse();
    void batchProcessing();
    void batchProcessingHDR32();
    void saveResultImage();
    void printResultImage();
    void clipboardResultImage();
    void sendResultImageToOrmanda();
    void sendResultImageToAction();
    void sendResultImageToNoAction(int number); // 1..12
    void SelectedOrmandaComboBoxChanged(int index);
    void postProcessing();
    void rawDevelopmentActionClicked();
    void properties();
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();

    // ---- recalc: slots of the recalculation and post-processing control
    void operatorUpdated();
    void operatorUpdatedForced();
    void recalcSeriesForced();
    void refreshClicked();
    void realTimeModeToggled(bool enabled);
    void previewModeToggled(bool enabled);
    void forceRecalcHDR(bool refresh, bool second);
    void updateHistogram();
    void showLimitsClicked();
    void showHeatmapClicked();
    void updateCurrentPostProcessing();
    void updatePostProcessing(CPostProcessing *chain, HDRPresetGroupBox *tile, bool previewOnly);
    void updatePostProcessing(CPostProcessing *chain, HDRPresetGroupBox *tile);
    void showResultImage();
    void highlightPostProcessingDockWidget();
    void highlightPresetsDockWidget();
    // ---- end recalc

    // ---- project: project commands, folder utilities, restore points, history
    bool newProjectFromAction();
    bool newProject();
    // Back to the empty start state; false when the unsaved-changes question
    // was cancelled or its save failed (nothing changed then).
    bool resetProject();
    // resetProject() with the compare dock's updates held back meanwhile;
    // refresh: let the dock redraw when it is unlocked.
    bool resetProjectWithCompareLocked(bool refresh);
    void exampleProject();
    void openProjectFromAction(const QString &path);
    void openProjectFromAction();
    void openProject(const QString &path);
    void openProject();
    void saveProjectUndo();
    void saveProject();
    void saveProjectAs();
    bool copyDir(const QString &source, const QString &destination, bool override);
    bool removeDir(const QString &dirName);
    bool removeAllFilesInDir(const QString &dirName);
    void clearUndo();
    void setUndo();
    void getUndo();
    void historyShow();
    // ---- end project

    // ---- files: slots
    // Interactive save (empty path) or a save to the given path; sendTo: a
    // hand-over to another program (no remembered format).
    // True when the file was written.
    bool saveResultImage(const QString &path, bool sendTo = false);
    void loadExposureLatitudeFromAction();
    // ---- end files

    // ---- web animation and stacking: slots
    void webAnimationPageFromMenu();
    void webAnimationVideoFromMenu();
    // Averages a sequence of bias, dark, flat or light frames into a master frame.
    void loadAndStackImages();
    void stackImageSequence();
    // ---- end web animation and stacking

    // ---- commands: slots of the exposure, analysis and geometry commands
    void activateExposure(CExposure *exposure, bool active);
    void syntheticExposure(CExposure *exposure);
    void deleteExposure(CExposure *exposure);
    void displayExposureColour(CExposure *exposure);
    void displayExposureWeightmap(CExposure *exposure);
    void globalWeightChanged(CExposure *exposure, float weight);
    void synExposureValueChanged(CExposure *exposure, float ev);
    void weightSliderUpdated();
    void editExposureLatitude();
    void editWeightMaps(bool);
    void editWeightMaps();
    void analyseExposureSeries();
    void resetExposureSeriesAnalysis();
    void activateAllExposures() { resetExposureSeriesAnalysis(); }
    void removeUnusedImages();
    void geometryClicked();
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();
    void OnImageCrop();
    void rawModule();
    void rawDevelopment();
    // Develops the current series' exposures with a confirmed RAW adjust
    // record under the progress window, then refreshes the geometry view.
    // A running preview calculation ends first and none starts meanwhile.
    // 0, -2 without a series, or the chain's code of the first failing step.
    int applyRawModuleData(const SRawModuleData &data);
    // ---- end commands

    // The application-wide filter: switched-off tool tips, the wheel over
    // plain combo boxes, Escape in the full-screen mode.
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    // ---- files: drag and drop
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // ---- end files

public:
    // ---- hand-over: external editors, the product family, the host, series, grey pictures
    // Starts program (a trusted executable by absolute path) detached with
    // the arguments; false when it is not one or did not start.
    bool startExternalProgram(const QString &program, const QStringList &arguments);
    // Saves the result for program beside the source image or in the
    // private export folder (in filter plug-in mode: the host's export
    // target) and starts program with it, or closes for the host.
    void saveResultImageAndSendTo(const QString &program, bool besideSource, const QString &fileType);
    void sendResultImageTo();
    void sendResultImageToNo(int number); // 1..12, no filter plug-in guard
    void sendResultImageToImportApplication();
    void createExposureSeries(const QString &path);
    void createExposureSeries();
    void exportExposureSeries(const QString &path);
    void exportExposureSeries();
    void saveDepthMapImage();
    void saveMaskImage(int width, int height, const unsigned short *mask);
    void restoreSelectedExternal();
    void storeSelectedExternal();
    // The private folder results are handed over from.
    QString handOverFolder() const;
    // ---- end hand-over

private:
    // Construction steps, in the constructor's order.
    void timed(const char *label, const std::function<void()> &step);
    void LoadAllProductSeriesIniInformation();
    void LoadAllLinkIniInformation();
    void AddonLoadAllInformation();
    void createStatistic();
    void createOptionsWindow();
    // The position picker as the view of the post-processing dock's pickers.
    void installPickerHooks();
    // The geometry and stencil painters, before the dock that opens them.
    void createPainterWindows();
    void setupPainterShortcuts(CShortcutRegistry *registry);
    void refreshGeometryPainter();
    void createActions();
    void createMenus();
    void createToolBars();
    void createExposureDock();
    void createHDROperatorDock();
    void createExifDock();
    void createHistogramDock();
    void createPostProcessingDock();
    void createPresetDock();
    void createPresetCombineWindow();
    void connectPostProcessingDock();
    void createStartScreen();
    void createWelcomeWindow();
    void createInfoDock();
    void createInfoDockStart();
    void createSideWindows();
    void createCropWindow();
    void createRAWDevelopmentWindow();
    void createBatchWindow();
    // Runs the batch window in a mode, then opens the series chosen there or
    // starts a new project. False when there is no batch window.
    bool runBatchWindow(bool browser, bool hdr32);
    void startBatchProcessing(bool hdr32);
    void createImagePreview();
    void createShortCuts();
    void setupSideWindowShortcuts(CShortcutRegistry *registry);
    void connectPreviewShortcuts();
    void setRadarToolTip();
    void buildFileFilters();
    int askRecoveryProject();
    void InterpretReceivedMessage(const QString &commandLine, bool atStart);
    void startDownloads();

    // Small helpers.
    QAction *makeAction(const char *icon, const char *text, bool enabled, bool checkable = false);
    void usageRecord(const char *counter, const char *key);
    void setDockVisible(QDockWidget *dock, bool visible);
    void setHistogramActionsChecked(bool checked);
    QString serverAddress() const;

    QString m_strUserDataFolder;
    QString m_strHomeFolder;
    QString m_strCaptionSuffix;
    QString m_strHomepageUrl;
    QString m_strStartText;
    QString m_strStartPageHtml;
    // The add-on table and the names imported and removed since the start.
    std::shared_ptr<CAddonManager> m_pAddons;
    QStringList m_EditorNames;
    std::function<bool()> m_fnToolTipsEnabled;
    // Messages of later instances, handled one at a time.
    std::unique_ptr<CReceivedMessageQueue> m_pReceivedMessages;

    CStyleEngine *m_pStyleEngine = nullptr;
    CStyleMenus *m_pStyleMenus = nullptr;
    CUpdateCheck *m_pUpdateCheck = nullptr;
    CThreadSafePixmapServer *m_pPixmapServer = nullptr;
    CShortcutRegistry *m_pShortcutRegistry = nullptr;

    // Full-screen memory.
    QRect m_rectNormalGeometry;
    bool m_bWasMaximized = false;
    std::array<bool, 10> m_abFullscreenVisible{};

    // ---- recalc: wiring of the docks, the preview and the options window
    void connectImagePreview();
    void installDockHooks();
    void installExposureViewOptionsReader();
    std::shared_ptr<SExposureViewOptionsCopy> m_pExposureViewOptions;
    // Runs a chain on the first (or, with previewOnly, the second) preview
    // array filled from source; false when the array could not be had (the
    // user has been told).
    bool runChainOnPreview(CPostProcessing *chain, const unsigned short *source, int width, int height,
                           bool previewOnly);
    // Runs the current chain even though nothing changed in it and clears
    // the preview's pending mark: the refresh after a change of the picture
    // under the chain (geometry, border pixels, reset settings).
    void refreshPostProcessingForced();
    // ---- end recalc

    // ---- files: private parts
    friend class CFilesMessageHost;
    friend class CMainWindowAddons;
    friend class CMainWindowTimeline;
    void connectFiles();
    // The result writer follows the window's series.
    void filesSeriesChanged();
    // The open dialog of both image commands; optionFolder: the options
    // window's folder for this dialog.
    QStringList chooseImageFiles(const QString &caption, const QString &optionFolder, bool multiple);
    void showFilterPluginNotice();
    void openProjectFile(const QString &path);
    void importAddonFile(const QString &path);
    bool importInterchangeFile(const QString &path, bool fromStartup);
    void browseDroppedFolder(const QString &folder);
    CResultSaver *m_pResultSaver = nullptr; // owned by a child object of the window
    // ---- end files

    // ---- project: private parts
    bool saveProjectChecked();
    bool saveProjectAsChecked();
    // Start folder of the project dialogs: the options' project folder, else
    // the remembered one, else the documents folder.
    QString projectDialogFolder(const QString &optionFolder) const;
    QString runProjectSaveDialog(const QString &caption, const QString &startPath, QString *filter);
    void reportProjectFileError(const QString &path);
    void showProjectWarning(const QString &text);
    void restoreLevelsFromProject(const QString &dataFolder);
    void syncTimelineAction();
    int undoAmountLimit() const;
    double undoSafetyReserve() const;
    int countExcessUndoLevels() const;
    // Free space of the drive holding the restore points in GiB, -1 when unknown.
    double undoFreeGiB() const;
    QString m_strLastProjectError;
    IRestorePointTimeline *m_pRestorePointTimeline = nullptr;
    IHistoryView *m_pHistoryViewHost = nullptr;
    std::function<double()> m_fnFreeGiB;
    // ---- end project

    // ---- commands: helpers of the commands
    // The four series transforms under their busy indicator (kind 0 mirror,
    // 1 flip, 2 rotate left, 3 rotate right), then geometryClicked().
    void transformSeries(int kind);
    // Forced recalculation, preview and exposure stage after the analysis tools.
    void recalcAfterSeriesChange();
    CropDialogRunner m_fnCropDialog;
    // ---- end commands

    // ---- textures: private parts
    QString textureDatabaseDialogFolder() const;
    // ---- end textures
};

// The one main window: set at the very start of its constructor, before any
// dock or window exists, so that components reach it while they are built.
// Cleared when the window is destroyed, so that the crash rescue and the
// widget kit never reach a deleted window.
extern HDRMainWindow *g_pMainWindow;
