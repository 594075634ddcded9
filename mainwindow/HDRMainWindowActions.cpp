// Actions, menus, tool bars and shortcuts of the main window.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/IVideoEdition.h"
#include "gui/GUIStyle.h"

#include "app/CShortcutRegistry.h"
#include "windows/info/HDRShortcutWindow.h"
#include "windows/crop/CCropWindow.h"
#include "mainwindow/CStyleEngine.h"
#include "gui/GUIComboBox.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "docks/preview/HDRImagePreview.h"
#include "windows/views/CSRCompareWindow.h"
#include "windows/views/HDRAlgorithmBrowser.h"
#include "windows/views/HDRHistoryView.h"
#include "windows/rawmodule/CRawModule.h"

#include <QAction>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

namespace {
namespace main_window_actions {

// Builds the commands of the main window and hands them out to menus, tool bars and keys.
// createActions must run first, since createMenus, rebuildToolBar and createShortCuts all use the
// QAction members it fills, and createMenus also needs the m_pStyleMenus object made at its end. A
// QAction is shared by each place that shows it, so enabling or checking it once changes the menu
// entry and the tool button together. rebuildToolBar can be called again to swap the start set of
// buttons for the image set. createShortCuts reads the keys through a registry that lives only for
// that call, so the windows it serves must exist by then.
bool largeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// Gives GUI::ThemeIcon an empty QIcon as its second argument, so the actions here name no fallback
// picture of their own.
QIcon themeIcon(const QString &name) { return GUI::ThemeIcon(name, QIcon()); }

// The Menu group of the shortcut file: one key per action name.
struct SShortcutEntry {
    // Key looked up in the current group of the registry. createShortCuts spells it like the
    // member beside it.
    const char *name;
    // Pointer to member, not to an action: the table can be static and shared, and the QAction is
    // read from the window only when the loop in createShortCuts applies it with this->*.
    QAction *HDRMainWindow::*action;
};

} // namespace main_window_actions
} // namespace

using namespace main_window_actions;

// Creates an action owned by this window, so it outlives a cleared menu or tool bar. The text
// arrives untranslated and goes through tr() here; callers wrap their literals in QT_TR_NOOP so
// that the translation tools still find them. With enabled false the action is greyed out until
// something calls setEnabled(true) on it. The caller makes the connection and sets the object
// name.
QAction *HDRMainWindow::makeAction(const char *icon, const char *text, bool enabled, bool checkable)
{
    auto *action = new QAction(themeIcon(QLatin1String(icon)), tr(text), this);
    if (checkable) {
        // Checkable comes before checked, because a QAction ignores setChecked while it is not
        // checkable. No slot is connected yet, so setting the state here triggers nothing.
        action->setCheckable(true);
        action->setChecked(false);
    }
    action->setEnabled(enabled);
    return action;
}

// Decides which font families the font menu offers: the name must contain at least one include
// word and no exclude word, in any letter case. "Arial" passes through "arial". "Arial Black" is
// first accepted and then dropped by "black". A name such as "Rockwell" matches no include word
// and is refused at once.
bool HDRMainWindow::isListedFontFamily(const QString &name)
{
    // The words match anywhere in the name, not only as whole words, so a short entry reaches far:
    // "sans" accepts "Comic Sans MS" as well as "Open Sans".
    static const char *const include[] = {"arial", "calibri", "courier", "lucida", "verdana", "vrinda", "tahoma",
                                          "times", "bold", "regular", "sans", "century gothic", "myriad pro",
                                          "trebuchet ms"};
    // Exclusion wins over inclusion. "Microsoft Sans Serif" holds "sans" but is refused for
    // "serif", and "cond" covers "Condensed". Before adding a word, check which accepted families
    // contain it as a part.
    static const char *const exclude[] = {"book", "haettenschweiler", "marlett", "mistral", "webdings", "wingdings",
                                          "Mono", "ms outlook", "curlz", "light", "black", "semi", "italic",
                                          "outline", "serif", "hand", "script", "brush", "ultra", "extra", "symbol",
                                          "calligraphy", "adobe", "rosewood", "cond", "narrow"};
    // Starts at false, so a name without an include word stays refused; the second loop can only
    // take acceptance away, never give it.
    bool listed = false;
    for (const char *word : include)
        listed = listed || name.contains(QLatin1String(word), Qt::CaseInsensitive);
    for (const char *word : exclude)
        listed = listed && !name.contains(QLatin1String(word), Qt::CaseInsensitive);
    return listed;
}

// Creates the actions, the logo button and the product combo box, and connects most of them.
// m_ProductSeriesDisplayNames and m_strHomepageUrl are read only once here, so they must be filled
// before the call; editor names can still change later through setEditorNames. Call it once: a
// second run would create a second set of actions and overwrite the member pointers to the first.
void HDRMainWindow::createActions()
{
    kolvaneLogoButton = new QPushButton(themeIcon(QStringLiteral("NeutralLogo")), QString(), this);
    kolvaneLogoButton->setObjectName(QStringLiteral("kolvaneLogoButton"));
    kolvaneLogoButton->setCheckable(false);
    kolvaneLogoButton->setEnabled(true);
    // The width is the same on both screen classes; the height, 46 or 38, equals the icon side
    // that createToolBars gives the bars, so the logo lines up with the tool buttons.
    kolvaneLogoButton->setFixedSize(68, largeScreen() ? 46 : 38);
    // As a child of the window the button would otherwise appear in the window's top left corner
    // as soon as the window is shown. rebuildToolBar makes it visible when it places it on the
    // bar.
    kolvaneLogoButton->setVisible(false);
    connect(kolvaneLogoButton, &QPushButton::clicked, this, &HDRMainWindow::kolvaneLogo);

    newProjectAct = makeAction("newProject", QT_TR_NOOP("Startseite"), true);
    connect(newProjectAct, &QAction::triggered, this, &HDRMainWindow::newProjectFromAction);
    openProjectAct = makeAction("openProject", QT_TR_NOOP("Projekt öffnen..."), true);
    // triggered carries a checked flag. The lambda takes no argument, so the flag is dropped and
    // cannot end up in a parameter of the called method. The other lambdas below work the same
    // way.
    connect(openProjectAct, &QAction::triggered, this, [this] { openProjectFromAction(); });
    // The three example actions share one text and one slot; what tells them apart here is the
    // icon and, further down, the object name.
    exampleProject1Act = makeAction("Example1", QT_TR_NOOP("Beispiel laden"), true);
    connect(exampleProject1Act, &QAction::triggered, this, &HDRMainWindow::exampleProject);
    exampleProject2Act = makeAction("Example2", QT_TR_NOOP("Beispiel laden"), true);
    connect(exampleProject2Act, &QAction::triggered, this, &HDRMainWindow::exampleProject);
    exampleProject3Act = makeAction("Example3", QT_TR_NOOP("Beispiel laden"), true);
    connect(exampleProject3Act, &QAction::triggered, this, &HDRMainWindow::exampleProject);
    saveProjectAct = makeAction("saveProject", QT_TR_NOOP("Projekt speichern"), false);
    connect(saveProjectAct, &QAction::triggered, this, &HDRMainWindow::saveProject);
    saveProjectAsAct = makeAction("saveProjectAs", QT_TR_NOOP("Projekt speichern unter..."), false);
    connect(saveProjectAsAct, &QAction::triggered, this, &HDRMainWindow::saveProjectAs);
    loadImageAct = makeAction("loadImage", QT_TR_NOOP("Verdane Einzelbild laden..."), true);
    connect(loadImageAct, &QAction::triggered, this, [this] { loadImageFromAction(); });
    exposureSeriesBrowseAct = makeAction("batchbrowser", QT_TR_NOOP("Bilddaten-Browser..."), true);
    connect(exposureSeriesBrowseAct, &QAction::triggered, this, &HDRMainWindow::exposureSeriesBrowse);
    batchProcessingAct = makeAction("batch", QT_TR_NOOP("Stapelverarbeitung..."), true);
    connect(batchProcessingAct, &QAction::triggered, this, &HDRMainWindow::batchProcessing);
    batchProcessingHDR32Act = makeAction("batch", QT_TR_NOOP("Stapelverarbeitung 32-Bit HDR..."), true);
    connect(batchProcessingHDR32Act, &QAction::triggered, this, &HDRMainWindow::batchProcessingHDR32);
    historyShowAct = makeAction("History", QT_TR_NOOP("History anzeigen..."), true);
    connect(historyShowAct, &QAction::triggered, this, &HDRMainWindow::historyShow);
    saveResultImageAct = makeAction("saveResultImage", QT_TR_NOOP("Ergebnisbild speichern..."), false);
    connect(saveResultImageAct, &QAction::triggered, this, [this] { saveResultImage(); });
    printResultImageAct = makeAction("ErgebnisbildDrucken", QT_TR_NOOP("Ergebnisbild drucken..."), false);
    connect(printResultImageAct, &QAction::triggered, this, &HDRMainWindow::printResultImage);
    clipboardResultImageAct = makeAction("Clipboard", QT_TR_NOOP("Ergebnisbild in die Zwischenablage..."), false);
    connect(clipboardResultImageAct, &QAction::triggered, this, &HDRMainWindow::clipboardResultImage);
    createExposureSeriesAct = makeAction("saveResultImage", QT_TR_NOOP("Belichtungsreihe erzeugen..."), false);
    connect(createExposureSeriesAct, &QAction::triggered, this, [this] { createExposureSeries(); });
    exportExposureSeriesAct = makeAction("saveResultImage", QT_TR_NOOP("Belichtungsreihe exportieren..."), false);
    connect(exportExposureSeriesAct, &QAction::triggered, this, [this] { exportExposureSeries(); });
    webAnimationPageAct = makeAction("AnimWeb", QT_TR_NOOP("Web-Animation speichern..."), false);
    connect(webAnimationPageAct, &QAction::triggered, this, &HDRMainWindow::webAnimationPageFromMenu);
    webAnimationVideoAct = makeAction("SequencePlayer", QT_TR_NOOP("Web-Animation als Video..."), false);
    connect(webAnimationVideoAct, &QAction::triggered, this, &HDRMainWindow::webAnimationVideoFromMenu);
    stackImagesAct = makeAction("StacklistAllActive", QT_TR_NOOP("Bildsequenz stapeln..."), true);
    connect(stackImagesAct, &QAction::triggered, this, &HDRMainWindow::loadAndStackImages);

    // Built by hand because its text passes through GUI::ToolTipHtml after translation, while
    // makeAction uses the translated text as it is.
    sendResultImageToOrmandaAct = new QAction(
        themeIcon(QStringLiteral("sendResultImageToOrmanda")),
        GUI::ToolTipHtml(tr("Überträgt das aktuelle Bild an die ausgewählte Anwendung der 'Ormanda'-Produktfamilie.")),
        this);
    sendResultImageToOrmandaAct->setEnabled(false);
    connect(sendResultImageToOrmandaAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToOrmanda);

    // The product-family combo box: no parent until the tool bar takes it.
    ormandaComboBox = new GUI::CComboBox(nullptr, false);
    ormandaComboBox->setObjectName(QStringLiteral("ormandaComboBox"));
    for (const QString &name : m_ProductSeriesDisplayNames)
        ormandaComboBox->addItem(name);
    // The tool tip and the sizing follow the addItem loop: adjustSize works from the size hint,
    // which depends on the entries, and the width reached is then frozen so that the box keeps its
    // place on the bar.
    ormandaComboBox->setToolTip(GUI::ToolTipHtml(tr("Wählen Sie eine Anwendung der 'Ormanda'-Produktfamilie für die Übertragung.")));
    ormandaComboBox->adjustSize();
    ormandaComboBox->setFixedWidth(ormandaComboBox->width());
    ormandaComboBox->setFixedHeight(largeScreen() ? 32 : 24);
    ormandaComboBox->setMaxVisibleItems(30);
    // The application chosen in the previous run, before the connection.
    restoreSelectedExternal();
    // Connected last on purpose. The first addItem on an empty combo box moves the index from -1
    // to 0, and restoring the earlier choice may move it again; with the slot connected sooner,
    // both would look like a choice by the user.
    connect(ormandaComboBox, &QComboBox::currentIndexChanged, this, &HDRMainWindow::SelectedOrmandaComboBoxChanged);

    sendResultImageToAct = makeAction("sendResultImageTo_menu", QT_TR_NOOP("Ergebnisbild extern öffnen"), false);
    connect(sendResultImageToAct, &QAction::triggered, this, &HDRMainWindow::sendResultImageToAction);
    sendResultImageToMenu = new QMenu;
    sendResultImageToMenu->setObjectName(QStringLiteral("sendResultImageToMenu"));
    // Slots are numbered from 1 for names and calls but from 0 in the array and the name list. For
    // n = 1 the text is m_EditorNames.value(0), the object name is sendResultImageToNo1Act, the
    // array index is 0 and a click calls sendResultImageToNoAction(1). A slot with no name in the
    // list gets an empty text, because value() returns a default string when the index is out of
    // range.
    for (int n = 1; n <= kEditorSlots; ++n) {
        auto *action = new QAction(themeIcon(QStringLiteral("sendResultImageTo_menu")), m_EditorNames.value(n - 1),
                                   this);
        action->setObjectName(QStringLiteral("sendResultImageToNo%1Act").arg(n));
        sendResultImageToNoActs[size_t(n - 1)] = action;
        sendResultImageToMenu->addAction(action);
        // n is captured by value, so each entry keeps its own number after the loop has moved on.
        connect(action, &QAction::triggered, this, [this, n] { sendResultImageToNoAction(n); });
    }
    updateSendToMenuStyle();
    // With the menu attached, the same action acts as a submenu in the file menu and as a button
    // with a menu on the tool bar.
    sendResultImageToAct->setMenu(sendResultImageToMenu);

    setUndoAct = makeAction("UndoSpeichern", QT_TR_NOOP("Undopunkt setzen"), false);
    connect(setUndoAct, &QAction::triggered, this, &HDRMainWindow::setUndo);
    getUndoAct = makeAction("UndoLaden", QT_TR_NOOP("Undopunkt holen"), false);
    connect(getUndoAct, &QAction::triggered, this, &HDRMainWindow::getUndo);
    timelineWindowAct = makeAction("Timeline", QT_TR_NOOP("Timeline"), false, true);
    connect(timelineWindowAct, &QAction::triggered, this, &HDRMainWindow::OnTimelineWindowAct);
    sequencePlayerAct = makeAction("SequencePlayer", QT_TR_NOOP("Bildsequenz Player"), false);
    connect(sequencePlayerAct, &QAction::triggered, this, &HDRMainWindow::sequencePlayer);
    panoramaViewAct = makeAction("panorama", QT_TR_NOOP("Panorama Viewer"), true);
    connect(panoramaViewAct, &QAction::triggered, this, &HDRMainWindow::panoramaView);
    compareWindowAct = makeAction("CompareWindow", QT_TR_NOOP("Compare Window"), true, true);
    connect(compareWindowAct, &QAction::triggered, this, &HDRMainWindow::OnCompareWindowAct);
    exitAct = makeAction("ProgramQuit", QT_TR_NOOP("Beenden"), true);
    connect(exitAct, &QAction::triggered, this, &HDRMainWindow::exit);
    postProcessingAct = makeAction("postProcessing", QT_TR_NOOP("Tonemapping/Post-Processing"), false, true);
    connect(postProcessingAct, &QAction::triggered, this, &HDRMainWindow::postProcessing);
    rawDevelopmentAct = makeAction("rawdevelopment", QT_TR_NOOP("RAW-Entwicklung verdane..."), true);
    connect(rawDevelopmentAct, &QAction::triggered, this, &HDRMainWindow::rawDevelopmentActionClicked);
    rawModuleAct = makeAction("RAWadjust", QT_TR_NOOP("Raw Adjust Window..."), false);
    connect(rawModuleAct, &QAction::triggered, this, &HDRMainWindow::rawModule);
    restoreDefaultWindowStateAct = makeAction("ResetWindowPositions", QT_TR_NOOP("Fenster zurücksetzen"), true);
    connect(restoreDefaultWindowStateAct, &QAction::triggered, this, &HDRMainWindow::resetWindowState);
    propertiesAct = makeAction("properties", QT_TR_NOOP("Einstellungen..."), true);
    connect(propertiesAct, &QAction::triggered, this, &HDRMainWindow::properties);
    // The two reset actions stay unconnected at this point because their receiver, m_pStyleMenus,
    // is created only at the end of this method.
    resetInterfaceSettingsAct = makeAction("GlobalReset_Interface", QT_TR_NOOP("Interface"), true);
    resetGfxCalcSettingsAct = makeAction("GlobalReset_Calc", QT_TR_NOOP("Berechnungseinstellungen"), true);
    // Without a homepage address the entry is still shown but disabled, so homepage() cannot be
    // reached through it.
    homepageAct = makeAction("Web", QT_TR_NOOP("Neutral Homepage"), !m_strHomepageUrl.isEmpty());
    connect(homepageAct, &QAction::triggered, this, &HDRMainWindow::homepage);
    statisticAct = makeAction("Statistic", QT_TR_NOOP("Statistik"), true);
    connect(statisticAct, &QAction::triggered, this, &HDRMainWindow::statistic);
    benchmarkAct = makeAction("Benchmark", QT_TR_NOOP("Benchmark"), true);
    connect(benchmarkAct, &QAction::triggered, this, &HDRMainWindow::benchmark);
    updateCheckAct = makeAction("UpdateCheck", QT_TR_NOOP("Updateprüfung"), true); // connected when the update check exists
    aboutAct = makeAction("About", QT_TR_NOOP("Über dieses Programm..."), true);
    connect(aboutAct, &QAction::triggered, this, &HDRMainWindow::about);
    shortcutWindowAct = makeAction("ShortCutWindow", QT_TR_NOOP("Shortcut Window..."), true);
    connect(shortcutWindowAct, &QAction::triggered, this, &HDRMainWindow::shortcut);
    rawformatWindowAct = makeAction("RawFormatWindow", QT_TR_NOOP("Rawformat Window..."), true);
    connect(rawformatWindowAct, &QAction::triggered, this, &HDRMainWindow::rawformat);
    showInfoAct = makeAction("help", QT_TR_NOOP("Informationsfenster"), false, true);
    connect(showInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    showExifAct = makeAction("showExifInfo", QT_TR_NOOP("Exif"), false, true);
    connect(showExifAct, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
    showHistogramAct = makeAction("histogramm", QT_TR_NOOP("Histogramm"), false, true);
    connect(showHistogramAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    showFullscreenAct = makeAction("HideInterface", QT_TR_NOOP("Interface ein/ausblenden"), false, true);
    connect(showFullscreenAct, &QAction::triggered, this, &HDRMainWindow::showFullscreenClicked);
    // A second histogram action beside showHistogramAct, with the same slot but its own enabled
    // and checked state. This one goes into the view menu and receives the shortcut; the other
    // sits on the tool bar. Code that changes the state of one has to change the other as well if
    // they are to agree.
    showHistogramMenuAct = makeAction("histogramm", QT_TR_NOOP("Histogramm"), false, true);
    connect(showHistogramMenuAct, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);

    // Icons and texts run in parallel: index i of both arrays belongs to styleSheetActs[i].
    // Changing the count means changing both arrays, the loop bound and the size of the member
    // array together.
    static const char *const styleIcons[7] = {"StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4",
                                              "StyleSheet5", "StyleSheet6", "StyleSheet7"};
    static const char *const styleTexts[7] = {QT_TR_NOOP("StyleSheet 1"), QT_TR_NOOP("StyleSheet 2"),
                                              QT_TR_NOOP("StyleSheet 3"), QT_TR_NOOP("StyleSheet 4"),
                                              QT_TR_NOOP("StyleSheet 5"), QT_TR_NOOP("StyleSheet 6"),
                                              QT_TR_NOOP("StyleSheet 7")};
    for (int i = 0; i < 7; ++i) {
        styleSheetActs[size_t(i)] = makeAction(styleIcons[i], styleTexts[i], true, true);
        // Object names count from 1 while the array counts from 0, so index 0 is styleSheet1Act
        // and index 6 is styleSheet7Act. The actions get no connection here; createMenus passes
        // them to m_pStyleMenus.
        styleSheetActs[size_t(i)]->setObjectName(QStringLiteral("styleSheet%1Act").arg(i + 1));
    }
    styleSheetFreeAct = makeAction("StyleSheetFree", QT_TR_NOOP("StyleSheet free"), true, true);
    static const char *const sizeIcons[5] = {"FontSize1", "FontSize2", "FontSize3", "FontSize4", "FontSize5"};
    static const char *const sizeTexts[5] = {QT_TR_NOOP("Fontsize 1"), QT_TR_NOOP("Fontsize 2"), QT_TR_NOOP("Fontsize 3"),
                                             QT_TR_NOOP("Fontsize 4"), QT_TR_NOOP("Fontsize 5")};
    // Follows the same pattern as the style sheets with five entries, fontSize1Act to
    // fontSize5Act, and these too are passed to m_pStyleMenus in createMenus.
    for (int i = 0; i < 5; ++i) {
        fontSizeActs[size_t(i)] = makeAction(sizeIcons[i], sizeTexts[i], true, true);
        fontSizeActs[size_t(i)]->setObjectName(QStringLiteral("fontSize%1Act").arg(i + 1));
    }
    importAddonAct = makeAction("AddonImport", QT_TR_NOOP("Addon importieren"), true);
    connect(importAddonAct, &QAction::triggered, this, &HDRMainWindow::importAddonClicked);
    removeAddonAct = makeAction("AddonRemove", QT_TR_NOOP("Addon entfernen"), true);
    connect(removeAddonAct, &QAction::triggered, this, &HDRMainWindow::removeAddonClicked);
    infoAddonAct = makeAction("AddonInfo", QT_TR_NOOP("Addon Informationen"), true);
    connect(infoAddonAct, &QAction::triggered, this, &HDRMainWindow::infoAddonClicked);

    // Object names equal the member names (the shortcut file's keys).
    const std::pair<QAction *, const char *> named[] = {
        {newProjectAct, "newProjectAct"},
        {openProjectAct, "openProjectAct"},
        {exampleProject1Act, "exampleProject1Act"},
        {exampleProject2Act, "exampleProject2Act"},
        {exampleProject3Act, "exampleProject3Act"},
        {saveProjectAct, "saveProjectAct"},
        {saveProjectAsAct, "saveProjectAsAct"},
        {loadImageAct, "loadImageAct"},
        {exposureSeriesBrowseAct, "exposureSeriesBrowseAct"},
        {batchProcessingAct, "batchProcessingAct"},
        {batchProcessingHDR32Act, "batchProcessingHDR32Act"},
        {historyShowAct, "historyShowAct"},
        {saveResultImageAct, "saveResultImageAct"},
        {printResultImageAct, "printResultImageAct"},
        {clipboardResultImageAct, "clipboardResultImageAct"},
        {createExposureSeriesAct, "createExposureSeriesAct"},
        {exportExposureSeriesAct, "exportExposureSeriesAct"},
        {sendResultImageToOrmandaAct, "sendResultImageToOrmandaAct"},
        {sendResultImageToAct, "sendResultImageToAct"},
        {setUndoAct, "setUndoAct"},
        {getUndoAct, "getUndoAct"},
        {timelineWindowAct, "timelineWindowAct"},
        {sequencePlayerAct, "sequencePlayerAct"},
        {panoramaViewAct, "panoramaViewAct"},
        {compareWindowAct, "compareWindowAct"},
        {exitAct, "exitAct"},
        {postProcessingAct, "postProcessingAct"},
        {rawDevelopmentAct, "rawDevelopmentAct"},
        {rawModuleAct, "rawModuleAct"},
        {restoreDefaultWindowStateAct, "restoreDefaultWindowStateAct"},
        {propertiesAct, "propertiesAct"},
        {resetInterfaceSettingsAct, "resetInterfaceSettingsAct"},
        {resetGfxCalcSettingsAct, "resetGfxCalcSettingsAct"},
        {homepageAct, "homepageAct"},
        {statisticAct, "statisticAct"},
        {benchmarkAct, "benchmarkAct"},
        {updateCheckAct, "updateCheckAct"},
        {aboutAct, "aboutAct"},
        {shortcutWindowAct, "shortcutWindowAct"},
        {rawformatWindowAct, "rawformatWindowAct"},
        {showInfoAct, "showInfoAct"},
        {showExifAct, "showExifAct"},
        {showHistogramAct, "showHistogramAct"},
        {showFullscreenAct, "showFullscreenAct"},
        {showHistogramMenuAct, "showHistogramMenuAct"},
        {styleSheetFreeAct, "styleSheetFreeAct"},
        {importAddonAct, "importAddonAct"},
        {removeAddonAct, "removeAddonAct"},
        {infoAddonAct, "infoAddonAct"},
    };
    // The table copied the pointers when it was built, so it has to stand after the last of its
    // actions is created; an entry placed before its makeAction call would hold a stale pointer
    // here.
    for (const auto &[action, name] : named)
        action->setObjectName(QLatin1String(name));

    // The style, size, family and reset commands belong to the style menus.
    m_pStyleMenus = new CStyleMenus(m_pStyleEngine, this, this);
    // m_pStyleMenus now exists, so the two reset actions can finally be connected to it.
    connect(resetInterfaceSettingsAct, &QAction::triggered, m_pStyleMenus, &CStyleMenus::resetInterfaceSettings);
    connect(resetGfxCalcSettingsAct, &QAction::triggered, m_pStyleMenus, &CStyleMenus::resetGfxCalcSettings);
}

// Replaces the external editor names and relabels the slot entries at once. Fewer names than slots
// leave the remaining entries with an empty text; names beyond kEditorSlots are stored but get no
// entry. The texts change in place, so the menu and its connections stay as they are.
void HDRMainWindow::setEditorNames(const QStringList &names)
{
    // The list is stored first, because the loop reads from the member, as createActions does when
    // it runs after this call.
    m_EditorNames = names;
    for (int i = 0; i < kEditorSlots; ++i)
        if (QAction *action = sendResultImageToNoActs[size_t(i)])
            action->setText(m_EditorNames.value(i));
}

namespace {
// Holds the optional replacement for the system font list. The function-local static is created on
// first use, so it can be set at any time during start-up, and the returned reference lets
// SetFontFamilyQuery write to the same object that createMenus reads.
std::function<QStringList()> &mainWindowFontFamilyQuery()
{
    static std::function<QStringList()> query;
    return query;
}
} // namespace

// Takes effect only for menus built afterwards, since createMenus asks for the families once.
// Passing an empty function goes back to the list of QFontDatabase. The setting is shared by the
// whole process, not kept per window.
void HDRMainWindow::SetFontFamilyQuery(std::function<QStringList()> query) { mainWindowFontFamilyQuery() = std::move(query); }

// Fills the menus from the actions of createActions and hands the style and font entries to
// m_pStyleMenus in two steps. The menus are children of the window and reach the menu bar only at
// the end, when they are complete.
void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addAction(batchProcessingAct);
    fileMenu->addAction(batchProcessingHDR32Act);
    fileMenu->addAction(historyShowAct);
    fileMenu->addSeparator();
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(createExposureSeriesAct);
    fileMenu->addAction(exportExposureSeriesAct);
    fileMenu->addSeparator();
    fileMenu->addAction(printResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(webAnimationPageAct);
    fileMenu->addAction(webAnimationVideoAct);
    fileMenu->addAction(stackImagesAct);
    fileMenu->addSeparator();
    projectMenu = fileMenu->addMenu(themeIcon(QStringLiteral("menuProject")), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(postProcessingAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showExifAct);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addAction(sequencePlayerAct);
    viewMenu->addSeparator();
    styleMenu = viewMenu->addMenu(themeIcon(QStringLiteral("StyleMenu")), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction *action : styleSheetActs)
        styleMenu->addAction(action);

    // Carries the menu and action pointers to m_pStyleMenus. The font family and font size menus
    // do not exist yet, so the first handover covers the style menu and the action arrays made by
    // createActions; the same struct is completed and sent again below.
    CStyleMenus::SActions actions;
    actions.styleMenu = styleMenu;
    actions.styleSheetFreeAct = styleSheetFreeAct;
    actions.styleSheetActs = styleSheetActs;
    actions.fontSizeActs = fontSizeActs;
    // Has to precede updateStyleMenu, which takes no arguments and so depends on what
    // m_pStyleMenus has already been given.
    m_pStyleMenus->SetActions(actions);
    m_pStyleMenus->updateStyleMenu();

    fontFamilyMenu = viewMenu->addMenu(themeIcon(QStringLiteral("FontFamilyMenu")), tr("Font..."));
    auto *defaultFont = new QAction(themeIcon(QStringLiteral("FontFamilyMenu_Reset")), tr("Defaultfont"), this);
    defaultFont->setObjectName(QStringLiteral("fontFamilyDefaultAct"));
    // Slot 0 is reserved for the default font and carries no family name, so real families start
    // at slot 1. fontFamilyActs and fontFamilyNames must stay in step, because the shared index is
    // what links an action to its family.
    fontFamilyActs[0] = defaultFont;
    fontFamilyNames[0] = QString();
    fontFamilyMenu->addAction(defaultFont);
    fontFamilyMenu->addSeparator();
    size_t slot = 1;
    // The first pair of parentheses fetches the stored function, the second calls it. An empty
    // function tests as false, and calling one would throw, hence the check before the call.
    const QStringList families = mainWindowFontFamilyQuery() ? mainWindowFontFamilyQuery()() : QFontDatabase::families();
    for (const QString &family : families) {
        // Stops before writing past the end of the two arrays. With slot 0 taken, at most
        // kFontFamilySlots - 1 families are offered, in the order the list gives them; later ones
        // are left out.
        if (slot >= size_t(kFontFamilySlots))
            break;
        // A refused family uses up no slot, so the filled part of the arrays has no gaps. With
        // "Arial", "Arial Black", "Verdana", slot 1 becomes Arial and slot 2 Verdana.
        if (!isListedFontFamily(family))
            continue;
        auto *action = new QAction(themeIcon(QStringLiteral("FontFamilyMenu_Entry")), family, this);
        fontFamilyActs[slot] = action;
        fontFamilyNames[slot] = family;
        fontFamilyMenu->addAction(action);
        ++slot;
    }

    fontSizeMenu = viewMenu->addMenu(themeIcon(QStringLiteral("FontMenu")), tr("Fontsize..."));
    for (QAction *action : fontSizeActs)
        fontSizeMenu->addAction(action);
    actions.fontFamilyMenu = fontFamilyMenu;
    actions.fontSizeMenu = fontSizeMenu;
    actions.fontFamilyActs = fontFamilyActs;
    actions.fontFamilyNames = fontFamilyNames;
    // Second handover, now with the font menus and the filled family arrays. It must follow the
    // family loop, or the entries made there would be missing from what m_pStyleMenus receives.
    m_pStyleMenus->SetActions(actions);
    m_pStyleMenus->updateFontSizeMenu();
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addAction(rawDevelopmentAct);
    extrasMenu->addAction(rawModuleAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addAction(statisticAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    resetMenu = extrasMenu->addMenu(themeIcon(QStringLiteral("GlobalReset")), tr("Zurücksetzen"));
    resetMenu->addAction(resetInterfaceSettingsAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    // Until the timeline dock lists the restore points, this is where the
    // newest one is brought back.
    extrasMenu->addAction(getUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    informationMenu = new QMenu(tr("Information"), this);
    informationMenu->addAction(homepageAct);
    informationMenu->addAction(shortcutWindowAct);
    informationMenu->addAction(rawformatWindowAct);
    informationMenu->addSeparator();
    informationMenu->addAction(updateCheckAct);
    informationMenu->addAction(aboutAct);

    addonsMenu = new QMenu(tr("Addons"), this);
    addonsMenu->addAction(importAddonAct);
    addonsMenu->addAction(removeAddonAct);
    addonsMenu->addAction(infoAddonAct);

    // This list sets the order on the menu bar, not the order in which the menus were built above:
    // the addons menu was filled last but stands before the information menu.
    for (QMenu *menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonsMenu, informationMenu})
        menuBar()->addMenu(menu);
}

// Creates the two tool bars with the same settings and fills the main one with its start set. The
// actions must exist already, because rebuildToolBar puts them on the bar straight away.
void HDRMainWindow::createToolBars()
{
    const int iconSide = largeScreen() ? 46 : 38;
    auto setUp = [this, iconSide](const QString &name, const QString &title) {
        auto *bar = new QToolBar(title, this);
        // QMainWindow saves and restores tool bar positions by object name, so renaming a bar
        // makes it lose its place in a stored window state.
        bar->setObjectName(name);
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(iconSide, iconSide));
        // The toggle action is what the window's context menu offers for hiding a bar. Disabled,
        // it prevents the user from switching the bar off there.
        bar->toggleViewAction()->setEnabled(false);
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        return bar;
    };
    m_pToolBar = setUp(QStringLiteral("toolBar"), tr("Werkzeugleiste"));
    m_pToolBarImage = setUp(QStringLiteral("toolBarImage"), tr("Bildfunktionen"));
    // Starts without an image, which gives the logo, browse, history, load and open buttons.
    rebuildToolBar(false);
}

// Empties the main tool bar and fills it again for one of two states, image loaded or not. It may
// be called as often as the state changes, since the actions belong to the window and are only
// taken off the bar.
void HDRMainWindow::rebuildToolBar(bool imageLoaded)
{
    // A video edition is asked first. If it reports true it has filled the bar itself, and nothing
    // below runs, not even the clear or the change of focus; false, or no edition at all, leads to
    // the standard set.
    if (m_pVideoEdition && m_pVideoEdition->FillToolBar(imageLoaded))
        return;
    // Removes the actions from the bar without deleting those owned by the window, so the menus go
    // on using them and they can be added again below.
    m_pToolBar->clear();
    if (imageLoaded) {
        m_pToolBar->addAction(newProjectAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(historyShowAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(saveProjectAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(postProcessingAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(saveResultImageAct);
        m_pToolBar->addAction(printResultImageAct);
        // Without product names both the send button and its combo box are left off. The test
        // looks at m_ProductSeriesNames while the box was filled from m_ProductSeriesDisplayNames,
        // so the two lists have to match.
        if (!m_ProductSeriesNames.isEmpty()) {
            m_pToolBar->addAction(sendResultImageToOrmandaAct);
            ormandaComboBox->setVisible(true);
            ormandaComboBox->adjustSize();
            ormandaComboBox->setFixedWidth(ormandaComboBox->geometry().right() - ormandaComboBox->geometry().left());
            m_pToolBar->addWidget(ormandaComboBox);
        }
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(sendResultImageToAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(setUndoAct);
        m_pToolBar->addAction(timelineWindowAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(compareWindowAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(showHistogramAct);
    } else {
        // The button was created hidden and has to be shown again explicitly when it goes onto the
        // bar.
        kolvaneLogoButton->setVisible(true);
        m_pToolBar->addWidget(kolvaneLogoButton);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(exposureSeriesBrowseAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(historyShowAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(loadImageAct);
        m_pToolBar->addAction(openProjectAct);
    }
    // Gives the keyboard focus to the main window itself, so it does not stay with a widget that
    // was on the bar before the rebuild.
    setFocus(Qt::OtherFocusReason);
}

// Reads the key assignments and spreads them over actions, window shortcuts and side windows. The
// registry works by current group, so each SetGroup call decides what the lookups after it refer
// to. The actions, the preview and the side windows must exist before the call, because what is
// null at this moment is passed over.
void HDRMainWindow::createShortCuts()
{
    m_pShortcutRegistry = new CShortcutRegistry(CShortcutRegistry::DefaultFilePath());

    // Selected before the edition is asked, so SetupMenuShortcuts receives a registry that already
    // stands on the menu group.
    m_pShortcutRegistry->SetGroup(QStringLiteral("Menu"));
    static const SShortcutEntry menuEntries[] = {
        {"newProjectAct", &HDRMainWindow::newProjectAct},
        {"openProjectAct", &HDRMainWindow::openProjectAct},
        {"saveProjectAct", &HDRMainWindow::saveProjectAct},
        {"saveProjectAsAct", &HDRMainWindow::saveProjectAsAct},
        {"loadImageAct", &HDRMainWindow::loadImageAct},
        {"saveResultImageAct", &HDRMainWindow::saveResultImageAct},
        {"sendResultImageToAct", &HDRMainWindow::sendResultImageToAct},
        {"setUndoAct", &HDRMainWindow::setUndoAct},
        {"getUndoAct", &HDRMainWindow::getUndoAct},
        {"timelineWindowAct", &HDRMainWindow::timelineWindowAct},
        {"printResultImageAct", &HDRMainWindow::printResultImageAct},
        {"clipboardResultImageAct", &HDRMainWindow::clipboardResultImageAct},
        {"createExposureSeriesAct", &HDRMainWindow::createExposureSeriesAct},
        {"exportExposureSeriesAct", &HDRMainWindow::exportExposureSeriesAct},
        {"exitAct", &HDRMainWindow::exitAct},
        {"postProcessingAct", &HDRMainWindow::postProcessingAct},
        {"rawDevelopmentAct", &HDRMainWindow::rawDevelopmentAct},
        {"restoreDefaultWindowStateAct", &HDRMainWindow::restoreDefaultWindowStateAct},
        {"propertiesAct", &HDRMainWindow::propertiesAct},
        {"homepageAct", &HDRMainWindow::homepageAct},
        {"aboutAct", &HDRMainWindow::aboutAct},
        {"showExifAct", &HDRMainWindow::showExifAct},
        {"showHistogramMenuAct", &HDRMainWindow::showHistogramMenuAct},
        {"showFullscreenAct", &HDRMainWindow::showFullscreenAct},
    };
    // The edition is asked once. If it returns true its own table counts, and the loop below
    // leaves at its first pass, so none of the standard entries is applied on top.
    const bool editionTable = m_pVideoEdition && m_pVideoEdition->SetupMenuShortcuts(*m_pShortcutRegistry);
    for (const SShortcutEntry &entry : menuEntries) {
        if (editionTable)
            break;
        // An empty sequence means there is no key to set, and the action is then left untouched
        // instead of having a shortcut it already has cleared.
        const QKeySequence sequence = m_pShortcutRegistry->GetKeySequence(QLatin1String(entry.name));
        if (!sequence.isEmpty())
            (this->*entry.action)->setShortcut(sequence);
    }

    // From here on names are looked up among the other keys; leaving this out would search for the
    // zoom names in the menu group.
    m_pShortcutRegistry->SetGroup(QStringLiteral("Other"));
    m_pZoomInShortcut = m_pShortcutRegistry->CreateShortcut(this, QStringLiteral("zoomIn"));
    m_pZoomOutShortcut = m_pShortcutRegistry->CreateShortcut(this, QStringLiteral("zoomOut"));
    m_pZoomFitShortcut = m_pShortcutRegistry->CreateShortcut(this, QStringLiteral("zoomFitToScreen"));
    m_pZoomActualSizeShortcut = m_pShortcutRegistry->CreateShortcut(this, QStringLiteral("zoomActualSize"));
    // The video edition's preview has no real-time mode.
    if (MP_UI_GetVideoEdition() == 0)
        m_pRealtimeModeShortcut = m_pShortcutRegistry->CreateShortcut(this, QStringLiteral("realtimeMode"));
    m_pMagnifierLockShortcut = m_pShortcutRegistry->CreateShortcut(this, QStringLiteral("magnifierLock"));
    // The real-time shortcut is not created when a video edition runs, so its pointer has to be
    // null then for the test to skip it. Qt::WindowShortcut lets a key work wherever the focus is
    // inside the active main window.
    for (QShortcut *shortcut : {m_pZoomInShortcut, m_pZoomOutShortcut, m_pZoomFitShortcut, m_pZoomActualSizeShortcut,
                                m_pRealtimeModeShortcut, m_pMagnifierLockShortcut})
        if (shortcut)
            shortcut->setContext(Qt::WindowShortcut);
    // Follows the creation of the shortcuts because it reads their member pointers.
    connectPreviewShortcuts();

    // The windows get the registry only on loan. It is deleted a few lines further down, so they
    // must take what they need during the call and not keep the pointer.
    setupSideWindowShortcuts(m_pShortcutRegistry);
    // The list shows what the windows received, so it is built last.
    if (auto *list = qobject_cast<HDRShortcutWindow *>(m_pShortcutWindow))
        list->createShortcutList(m_pShortcutRegistry);
    // Reset to null after the delete, so the member does not point to a destroyed registry once
    // start-up is done.
    delete m_pShortcutRegistry;
    m_pShortcutRegistry = nullptr;
}

// Links the preview keys to their slots in HDRImagePreview. If m_pImagePreview is null or of
// another class, the cast gives null and the keys exist without any effect. Calling it twice would
// connect each key twice, and one key press would then zoom two steps.
void HDRMainWindow::connectPreviewShortcuts()
{
    // The zoom, fit, actual-size and real-time keys drive the central
    // preview. The magnifier lock belongs to the post-processing dock
    // (OnRadarLock), which connects it when it is built.
    auto *preview = qobject_cast<HDRImagePreview *>(m_pImagePreview);
    if (!preview)
        return;
    // Pairs each shortcut with a slot that takes no arguments, so one loop can connect them all. A
    // new preview key needs only a line here, provided its shortcut is created before this method
    // runs.
    const std::pair<QShortcut *, void (HDRImagePreview::*)()> links[] = {
        {m_pZoomInShortcut, &HDRImagePreview::zoomInClicked},
        {m_pZoomOutShortcut, &HDRImagePreview::zoomOutClicked},
        {m_pZoomFitShortcut, &HDRImagePreview::fitToScreenClicked},
        {m_pZoomActualSizeShortcut, &HDRImagePreview::actualSizeClicked},
        {m_pRealtimeModeShortcut, &HDRImagePreview::realTimeModeClicked},
    };
    for (const auto &[shortcut, slot] : links)
        if (shortcut)
            connect(shortcut, &QShortcut::activated, preview, slot);
}

// Offers the registry to each side window in turn. qobject_cast yields null both for a missing
// window and for one of another class, so such a window is simply left out. A window built after
// this pass gets no keys from it.
void HDRMainWindow::setupSideWindowShortcuts(CShortcutRegistry *registry)
{
    // Called without a check in this place, so it runs even when none of the side windows below
    // exists.
    setupPainterShortcuts(registry);
    // Geometry painter, stencil painter, history viewer, RAW adjust window,
    // selective painter, variant browser, crop window, super-resolution
    // compare window and the shortcut list take their own groups from the
    // registry here, in this order, once they exist.
    if (auto *history = qobject_cast<HDRHistoryView *>(m_pHistoryView))
        history->setupShortcuts(registry);
    if (auto *rawModule = qobject_cast<CRawModule *>(m_pRawModule))
        rawModule->SetupShortcuts(registry);
    if (auto *browser = qobject_cast<HDRAlgorithmBrowser *>(m_pAlgorithmBrowser))
        browser->setupShortcuts(registry);
    if (auto *crop = qobject_cast<CCropWindow *>(m_pCropWindow))
        crop->SetupShortcuts(registry);
    if (auto *compare = qobject_cast<CSRCompareWindow *>(m_pSRCompareWindow))
        compare->SetupShortcuts(registry);
}
