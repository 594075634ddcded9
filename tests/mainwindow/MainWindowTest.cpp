// Construction, actions, menus, tool bars, title, link settings and shortcuts
// of the main window, driven offscreen under the test's private home folder.
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_limits.h"

#include "model/CExposureSeries.h"
#include "gui/GUIComboBox.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>

#include <set>
#include <string>

namespace {

// Collects the object names of disabled actions anywhere below the window, since findChildren
// searches recursively. Unnamed actions are skipped: they would all fall together into one empty
// entry that says nothing about which action it was. Returning a sorted set lets a test compare
// the complete state with a single equality.
std::set<std::string> disabledActions(const HDRMainWindow &window)
{
    std::set<std::string> names;
    for (const QAction *action : window.findChildren<QAction *>())
        if (!action->objectName().isEmpty() && !action->isEnabled())
            names.insert(action->objectName().toStdString());
    return names;
}

// Builds an exposure without any image file: only the sizes, the path and the luminance are filled
// in. The pointer is raw, and callers here append it to a series and never delete it themselves.
// The preview is half the size in both directions, 20 x 15 for 40 x 30.
CExposure *namedExposure(const QString &path, float luminance)
{
    auto *exposure = new CExposure;
    exposure->m_iWidth = 40;
    exposure->m_iHeight = 30;
    exposure->m_iPreviewWidth = 20;
    exposure->m_iPreviewHeight = 15;
    exposure->m_strFilePath = path;
    exposure->AvgLuminance = luminance;
    return exposure;
}

} // namespace

TEST_F(MainWindowTest, ConstructionRegistersTheWindowAndLogsEveryStepInOrder)
{
    // Capturing has to begin before build(), because the lines checked below are written while the
    // window is constructed.
    testing::internal::CaptureStdout();
    {
        // The inner block ends the life of the window reference before the reset below destroys
        // the object, so nothing after it can touch a dead window.
        quietProgress();
        HDRMainWindow &window = build(QStringLiteral("a.jpg b.jpg"));
        EXPECT_EQ(g_pMainWindow, &window);
        EXPECT_EQ(GUI::MainWindowHost(), &window);
        EXPECT_EQ(RecoveryProjectWriter(), &window);
        EXPECT_FALSE(window.isVisible()); // start-up shows it
        EXPECT_EQ(window.getUserDataFolder(), userFolder());
        EXPECT_EQ(window.minimumSize(), QSize(1250, 750));
        // A window that has just been built has nothing to recover, so the writer has to report
        // false instead of claiming a saved file.
        EXPECT_FALSE(window.SaveRecoveryProject(userFolder() + QStringLiteral("Recover.verdaneProject")));
        EXPECT_EQ(window.contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_EQ(window.m_strProjectOpenFilter, HDRMainWindow::tr("Verdane Projektdatei") + "(*.verdaneProject)");
        EXPECT_EQ(window.m_strProjectSaveFilter, window.m_strProjectOpenFilter);
    }
    // Destroying the window must also withdraw it from the global pointer and from the host
    // registration. Both are tested for null afterwards, since a stale pointer would outlive the
    // object it names.
    m_pWindow.reset();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(g_pMainWindow, nullptr);
    EXPECT_EQ(GUI::MainWindowHost(), nullptr);

    // The order of this array is the expected order of the construction steps. A step that moves
    // in the constructor has to move here too.
    const char *labels[] = {"LoadAllProductSeriesIniInformation", "LoadAllLinkIniInformation", "AddonLoadAllInformation",
                            "Create m_pHDRStatistic", "setStyleSheetFromCSS", "createOptionsWindow", "createToolBars",
                            "createExposureDock", "createHDROperatorDock", "createExifDock", "createHistogramDock",
                            "createPostProcessingDock", "createPresetDock", "createStartScreen", "createInfoDock",
                            "createInfoDockStart", "createImagePreview", "createShortCuts", "MainWindow Init"};
    // The search starts at the ruler of 61 underscores, so matching text printed before it cannot
    // satisfy a label.
    size_t at = out.find(std::string(61, '_'));
    ASSERT_NE(at, std::string::npos) << out;
    for (const char *label : labels) {
        // Each search continues from the previous hit, which is what turns a presence test into an
        // order test. The newline in the pattern closes the label: without it "createInfoDock"
        // would also match the start of "createInfoDockStart".
        const size_t next = out.find(std::string(" ms - ") + label + "\n", at);
        ASSERT_NE(next, std::string::npos) << "missing or out of order: " << label << "\n" << out;
        // The line starts with the whole milliseconds.
        const size_t lineStart = out.rfind('\n', next) + 1;
        EXPECT_NE(out.find_first_of("0123456789", lineStart), std::string::npos);
        // The cast to unsigned char is needed because isdigit has undefined behaviour for negative
        // values, which a plain char can hold.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(out[lineStart]))) << out.substr(lineStart, 40);
        at = next;
    }
    EXPECT_NE(out.find("Start at Difference  : 0\n"), std::string::npos); // first start
}

TEST_F(MainWindowTest, ActionsCarryTheirMemberNamesAndStartWithTheGivenStates)
{
    HDRMainWindow &window = build();
    // A sample of pairs of member and expected object name. The arrays count from zero but the
    // names count from one, so styleSheetActs[6] is "styleSheet7Act" and
    // sendResultImageToNoActs[11] is "sendResultImageToNo12Act". The names matter beyond this
    // test: entries in the shortcut file use the same ones.
    const std::pair<QAction *, const char *> members[] = {
        {window.newProjectAct, "newProjectAct"},       {window.saveProjectAct, "saveProjectAct"},
        {window.showExifAct, "showExifAct"},           {window.showHistogramMenuAct, "showHistogramMenuAct"},
        {window.styleSheetActs[6], "styleSheet7Act"},  {window.fontSizeActs[0], "fontSize1Act"},
        {window.sendResultImageToNoActs[11], "sendResultImageToNo12Act"}, {window.infoAddonAct, "infoAddonAct"},
    };
    for (const auto &[action, name] : members) {
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->objectName(), QLatin1String(name));
        // The window as parent ties the life of the action to it, and makes the action reachable
        // for the findChildren calls in these tests.
        EXPECT_EQ(action->parent(), &window);
    }
    EXPECT_EQ(window.m_pToolBar->objectName(), QStringLiteral("toolBar"));
    EXPECT_EQ(window.m_pToolBarImage->objectName(), QStringLiteral("toolBarImage"));
    EXPECT_EQ(window.m_pInfoDockWidget->objectName(), QStringLiteral("m_pInfoDockWidget"));
    EXPECT_EQ(window.m_pInfoDockWidgetStart->objectName(), QStringLiteral("m_pInfoDockWidgetStart"));

    // The complete list of named actions that are disabled after a plain start. Because the sets
    // are compared for equality, an action that is newly disabled fails the test just as one that
    // is unexpectedly enabled does. A new action that starts disabled must be added here.
    const std::set<std::string> expected = {
        "saveProjectAct",      "saveProjectAsAct",          "saveResultImageAct", "printResultImageAct",
        "clipboardResultImageAct", "sendResultImageToOrmandaAct", "sendResultImageToAct", "setUndoAct",
        "createExposureSeriesAct", "exportExposureSeriesAct",
        "getUndoAct",          "timelineWindowAct",         "sequencePlayerAct",  "postProcessingAct",
        "showInfoAct",         "showExifAct",               "showHistogramAct",   "showFullscreenAct",
        "showHistogramMenuAct", "homepageAct", // no homepage in the test's link settings
        "rawModuleAct"};                       // nothing to adjust without a series
    EXPECT_EQ(disabledActions(window), expected);
    // Of the checkable actions only the current style and font size carry a mark.
    for (const QAction *action : window.findChildren<QAction *>()) {
        // The marks expected at the start are the free style and the third font size, index 2.
        // Every other action, checkable or not, must report unchecked.
        const bool styleMark = action == window.styleSheetFreeAct || action == window.fontSizeActs[2];
        EXPECT_EQ(action->isChecked(), styleMark) << action->objectName().toStdString();
    }
    // Every action shows a theme picture of our own.
    EXPECT_FALSE(window.saveProjectAct->icon().isNull());
    // Asking for a pixmap is the stronger check: a QIcon made from a file name is not null even if
    // the file cannot be loaded, whereas the pixmap then comes out null.
    EXPECT_FALSE(window.showHistogramAct->icon().pixmap(16, 16).isNull());
}

TEST_F(MainWindowTest, ResultActionsFollowTheSeries)
{
    HDRMainWindow &window = build();
    // The actions that need an image to work on. They are switched as a group, so the same list is
    // checked for an empty series, a filled one and none at all.
    const QList<QAction *> result = {window.saveResultImageAct, window.printResultImageAct,
                                     window.clipboardResultImageAct, window.sendResultImageToOrmandaAct,
                                     window.sendResultImageToAct, window.createExposureSeriesAct,
                                     window.exportExposureSeriesAct, window.postProcessingAct, window.showExifAct,
                                     window.showHistogramAct, window.showHistogramMenuAct, window.showFullscreenAct};
    auto *series = new CExposureSeries;
    // Having a series is not enough to enable the commands: it must also hold an exposure. This
    // step separates the two conditions.
    window.setExposureSeries(series);
    for (QAction *action : result)
        EXPECT_FALSE(action->isEnabled()) << "empty series: " << action->objectName().toStdString();

    series->AppendExposure(namedExposure(QStringLiteral("/bilder/a.tif"), 0.5f));
    // The exposure was appended directly to the series, so the test asks the window itself to work
    // out the states again.
    window.updateResultActionStates();
    for (QAction *action : result)
        EXPECT_TRUE(action->isEnabled()) << action->objectName().toStdString();
    // Only the project's own states are left for the project commands.
    EXPECT_FALSE(window.saveProjectAct->isEnabled());
    EXPECT_FALSE(window.getUndoAct->isEnabled());
    EXPECT_EQ(window.getProgressDelay(), 500); // a tiny working image

    // The icon is emptied first so that the later check means something: a non-null icon after the
    // series is removed can then only have been set again by the window.
    window.showHistogramAct->setIcon(QIcon());
    // Passing null is the regular way to leave the window without a series. It has to disable the
    // whole group again and bring the progress delay from 500 back to 0.
    window.setExposureSeries(nullptr);
    for (QAction *action : result)
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();
    EXPECT_FALSE(window.showHistogramAct->icon().isNull()); // the plain histogram icon is back
    EXPECT_EQ(window.getProgressDelay(), 0);
}

TEST_F(MainWindowTest, MenuBarHoldsTheSixMenusInOrder)
{
    HDRMainWindow &window = build();
    QStringList titles;
    for (QAction *action : window.menuBar()->actions())
        titles << action->text();
    EXPECT_EQ(titles, (QStringList{"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));
    // The send-to entry carries the twelve editors; the reset menu one entry.
    EXPECT_EQ(window.sendResultImageToAct->menu(), window.sendResultImageToMenu);
    EXPECT_EQ(window.sendResultImageToMenu->actions().size(), 12);
    EXPECT_EQ(window.resetMenu->actions(), QList<QAction *>{window.resetInterfaceSettingsAct});
    EXPECT_EQ(window.projectMenu->actions(),
              (QList<QAction *>{window.openProjectAct, window.saveProjectAct, window.saveProjectAsAct}));
    EXPECT_TRUE(window.styleMenu->title().startsWith(QStringLiteral("Styles...")));
    EXPECT_EQ(window.fontFamilyActs[0]->text(), QStringLiteral("Defaultfont"));
    // Slot 0 is the default font entry, checked above, so the loop starts at 1. A slot may be
    // null, because how many families are offered depends on the fonts installed on the machine.
    // Where an action exists, the name at the same index must pass the filter, so both arrays have
    // to be filled in step.
    for (int i = 1; i < HDRMainWindow::kFontFamilySlots; ++i) {
        if (window.fontFamilyActs[size_t(i)]) {
            EXPECT_TRUE(HDRMainWindow::isListedFontFamily(window.fontFamilyNames[size_t(i)]));
        }
    }
}

TEST_F(MainWindowTest, FontFamilyFilter)
{
    // Pairs of a family name and whether the font menu may offer it. Near neighbours show where
    // the line runs: "Arial" is listed but "Arial Black" and "Arial Narrow" are not, and "DejaVu
    // Sans" is listed but "DejaVu Sans Mono" is not. Capital letters alone do not exclude a name,
    // as "LUCIDA CONSOLE" shows.
    const std::pair<const char *, bool> cases[] = {
        {"Arial", true},        {"Arial Black", false},   {"Arial Narrow", false}, {"Microsoft Sans Serif", false},
        {"Book Antiqua", false}, {"Calibri Light", false}, {"DejaVu Sans Mono", false}, {"Segoe UI", false},
        {"DejaVu Sans", true},  {"Tahoma", true},         {"LUCIDA CONSOLE", true}, {"monospace sans", false},
    };
    for (const auto &[name, listed] : cases)
        EXPECT_EQ(HDRMainWindow::isListedFontFamily(QLatin1String(name)), listed) << name;
}

TEST_F(MainWindowTest, ToolBarSwitchesBetweenStartAndWorkingSet)
{
    HDRMainWindow &window = build();
    EXPECT_EQ(window.m_pToolBar->iconSize(), QSize(38, 38));
    EXPECT_FALSE(window.m_pToolBar->toggleViewAction()->isEnabled());
    // Reads the tool bar afresh on each call, so the same helper serves before and after a
    // rebuild. Separators are left out to compare just the commands and their order.
    auto nonSeparators = [&window] {
        QList<QAction *> list;
        for (QAction *action : window.m_pToolBar->actions())
            if (!action->isSeparator())
                list << action;
        return list;
    };
    // Start set: logo, browser, history, load image, open project.
    QList<QAction *> start = nonSeparators();
    ASSERT_EQ(start.size(), 5);
    // The logo is a widget, not a command, so the tool bar holds it through an action of its own.
    // It is identified by its widget here, and mid(1) skips it in the comparison below.
    EXPECT_EQ(window.m_pToolBar->widgetForAction(start[0]), window.kolvaneLogoButton);
    EXPECT_EQ(start.mid(1), (QList<QAction *>{window.exposureSeriesBrowseAct, window.historyShowAct,
                                              window.loadImageAct, window.openProjectAct}));
    EXPECT_EQ(window.kolvaneLogoButton->size(), QSize(68, 38));

    // Rebuilding twice with the same argument must leave the same number of entries. A rebuild
    // that added the working set without first clearing the bar would give a higher count the
    // second time.
    window.rebuildToolBar(true);
    const int count = window.m_pToolBar->actions().size();
    window.rebuildToolBar(true);
    EXPECT_EQ(window.m_pToolBar->actions().size(), count); // not doubled
    const QList<QAction *> working = nonSeparators();
    EXPECT_EQ(working, (QList<QAction *>{window.newProjectAct, window.historyShowAct, window.saveProjectAct,
                                         window.postProcessingAct, window.saveResultImageAct,
                                         window.printResultImageAct, window.sendResultImageToAct, window.setUndoAct,
                                         window.timelineWindowAct, window.compareWindowAct, window.showHistogramAct}));
    // Without family applications the separator follows the print action.
    const QList<QAction *> all = window.m_pToolBar->actions();
    const int print = int(all.indexOf(window.printResultImageAct));
    // This must be an ASSERT: indexOf returns -1 for a missing action, and the next line would
    // then look at entry 0 and report on the wrong neighbour.
    ASSERT_GE(print, 0);
    EXPECT_TRUE(all[print + 1]->isSeparator());

    // The screen size is set before the second window is built, and the checks that follow read
    // the new window. The logo keeps its width of 68 while its height follows the icon size, 38 on
    // the first window and 46 on this one.
    MP_UI_SetScreenSize(3840, 2160);
    HDRMainWindow &large = build();
    EXPECT_EQ(large.m_pToolBar->iconSize(), QSize(46, 46));
    EXPECT_EQ(large.kolvaneLogoButton->size(), QSize(68, 46));
    EXPECT_EQ(large.ormandaComboBox->height(), 32);
}

TEST_F(MainWindowTest, TitleComposition)
{
    // With all parts empty the result is the bare head: program name, bitness and version. The
    // double space check catches a separator left behind by an empty part.
    const QString head = HDRMainWindow::composeWindowTitle(QString(), QString(), false, QString(), QString(), false,
                                                           false, QString(), 0);
    EXPECT_TRUE(head.endsWith(QStringLiteral(" (64-Bit) - V1.12.03607"))) << head.toStdString();
    EXPECT_FALSE(head.contains(QStringLiteral("  ")));

    struct Case {
        QString caption, plugin;
        bool video;
        QString videoPath, project;
        bool modified, hasMaster;
        QString master;
        int count;
        QString tail;
    };
    // The tails show which part wins. A project path goes before the master image, and the star
    // belongs to the project: the third case is modified but has no project, so none appears. The
    // count includes the master, so 3 exposures give "(+2)" and 1 gives no suffix. The plugin name
    // "FILTER" suppresses project and master, while lower-case "filter" does not. In video mode
    // the clip's path replaces the project's.
    const Case cases[] = {
        {"", "", false, "", "/p/a.verdaneProject", true, true, "/b/x.tif", 3, " - V1.12.03607 - */p/a.verdaneProject"},
        {"", "", false, "", "/p/a.verdaneProject", false, false, "", 0, " - V1.12.03607 - /p/a.verdaneProject"},
        {"", "", false, "", "", true, true, "/b/x.tif", 3, " - V1.12.03607 - /b/x.tif (+2)"},
        {"", "", false, "", "", false, true, "/b/x.tif", 1, " - V1.12.03607 - /b/x.tif"},
        {" - Edition X", "", false, "", "", false, false, "", 0, " - V1.12.03607 - Edition X"},
        {"", "FILTER", false, "", "/p/a.verdaneProject", true, true, "/b/x.tif", 2, " - V1.12.03607"},
        {"", "filter", false, "", "/p/a.verdaneProject", true, false, "", 0, " - */p/a.verdaneProject"},
        {"", "", true, "/v/clip.mp4", "/p/a.verdaneProject", true, false, "", 0, " - V1.12.03607 - /v/clip.mp4"},
    };
    for (const Case &c : cases) {
        const QString title = HDRMainWindow::composeWindowTitle(c.caption, c.plugin, c.video, c.videoPath, c.project,
                                                                c.modified, c.hasMaster, c.master, c.count);
        // Just the program name in front of " (64-Bit)" is compared, which is the part all cases
        // share. The text between it and the tail is left open.
        EXPECT_TRUE(title.startsWith(head.left(head.indexOf(QStringLiteral(" (64-Bit)")))));
        EXPECT_TRUE(title.endsWith(c.tail)) << title.toStdString() << " / " << c.tail.toStdString();
    }
}

TEST_F(MainWindowTest, TitleFollowsSeriesProjectAndModifiedMark)
{
    // The link file has to exist before build(), because the window reads its link settings during
    // construction. The caption reaches the title with " - " put in front.
    writeFile(settingsFolder() + QStringLiteral("link_verdane.ini"), "[General]\ncaptiontext=Testausgabe\n");
    HDRMainWindow &window = build();
    EXPECT_EQ(window.getCaptionSuffix(), QStringLiteral(" - Testausgabe"));
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral("V1.12.03607 - Testausgabe")));

    auto *series = new CExposureSeries;
    for (const char *name : {"/bilder/a.tif", "/bilder/b.tif", "/bilder/c.tif"})
        series->AppendExposure(namedExposure(QLatin1String(name), 0.3f));
    // The title names the master, so it is set before the series is handed over. With three
    // exposures the other two appear as "(+2)".
    series->m_pMaster = series->Exposure(0);
    window.setExposureSeries(series);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - Testausgabe - ") + series->Exposure(0)->GetFilePath()
                                              + QStringLiteral(" (+2)")))
        << window.windowTitle().toStdString();

    // A series that replaces another is the one the title names.
    auto *next = new CExposureSeries;
    next->AppendExposure(namedExposure(QStringLiteral("/bilder/d.tif"), 0.3f));
    next->m_pMaster = next->Exposure(0);
    window.setExposureSeries(next);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - Testausgabe - ") + next->Exposure(0)->GetFilePath()))
        << window.windowTitle().toStdString();

    // The path is written straight into the member, which refreshes nothing. It is the
    // setProjectModified call after it that brings the title up to date, so path and star appear
    // together.
    window.m_strProjectPath = QStringLiteral("/projekte/p.verdaneProject");
    window.setProjectModified(true);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - */projekte/p.verdaneProject")));
    window.setProjectModified(false);
    EXPECT_TRUE(window.windowTitle().endsWith(QStringLiteral(" - /projekte/p.verdaneProject")));

    // While the batch window works the title stays.
    const QString before = window.windowTitle();
    MP_UI_SetBatchMode(1);
    // Clearing the path would change the title if it were composed again, so an unchanged title
    // proves that batch mode held the update back. The mode is global state and is set back to 0
    // before the check.
    window.m_strProjectPath.clear();
    window.updateWindowTitle();
    MP_UI_SetBatchMode(0);
    EXPECT_EQ(window.windowTitle(), before);
}

TEST_F(MainWindowTest, TheHomepageIsASettingAndOnlyAWebAddressEnablesItsCommand)
{
    struct Case {
        const char *value;
        bool enabled;
    };
    // Each value is written to the link file and read by a newly built window. Addresses with http
    // or https pass through unchanged. Anything else, including an empty value, must give an empty
    // address and a disabled command, so a caller of getHomepageUrl never receives the rejected
    // text.
    const Case cases[] = {{"https://www.example.org/verdane", true}, {"http://example.org", true},
                          {"", false}, {"javascript:alert(1)", false}, {"file:///etc/passwd", false},
                          {"Homepage URL", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        writeFile(settingsFolder() + QStringLiteral("link_verdane.ini"),
                  QByteArray("[General]\nhomepage=") + c.value + "\n");
        HDRMainWindow &window = build();
        EXPECT_EQ(window.homepageAct->isEnabled(), c.enabled);
        EXPECT_EQ(window.getHomepageUrl(), c.enabled ? QString::fromLatin1(c.value) : QString());
    }
}

TEST_F(MainWindowTest, LinkSettingsWithoutCaptionAndStartPage)
{
    // The key is present but empty. The suffix must then be empty as well, not a lone " - " at the
    // end of the title.
    writeFile(settingsFolder() + QStringLiteral("link_verdane.ini"), "[General]\ncaptiontext=\n");
    HDRMainWindow &window = build();
    EXPECT_TRUE(window.getCaptionSuffix().isEmpty());
    // No homepage set: no address, and the homepage command is disabled.
    EXPECT_TRUE(window.getHomepageUrl().isEmpty());
    EXPECT_FALSE(window.homepageAct->isEnabled());
    const QString html = window.getStartPageHtml();
    EXPECT_TRUE(html.startsWith(QStringLiteral("<html><body bgcolor=\"#")));
    EXPECT_EQ(html.mid(22, 8).size(), 8);
    EXPECT_TRUE(html.endsWith(QStringLiteral("<center> <p><img src=\"images/verdaneback.png\" ></p></center>")));
    // The prefix checked above is 22 characters long and ends with the number sign, so the six
    // characters from index 22 are the colour. They must parse as a hexadecimal number and be
    // written in lower case.
    const QString colour = html.mid(22, 6);
    bool ok = false;
    colour.toUInt(&ok, 16);
    EXPECT_TRUE(ok) << colour.toStdString();
    EXPECT_EQ(colour, colour.toLower());
}

TEST_F(MainWindowTest, ShortcutsComeOnlyFromTheShortcutFile)
{
    // The file mixes the accepted notations with broken entries: a named standard key, plain key
    // text, a Qt key constant, an unknown name and a line without a value. A broken entry must
    // cost only its own shortcut and leave the others working.
    writeFile(settingsFolder() + QStringLiteral("shortcuts.ini"),
              "[Menu]\n"
              "saveProjectAct=QKeySequence::Save\n"
              "exitAct=Ctrl+Q\n"
              "aboutAct=QKeySequence::NoSuchKey\n"
              "loadImageAct\n" // a line without value
              "[Other]\n"
              "zoomIn=Qt::Key_Plus\n"
              "zoomOut=Qt::Key_Home\n"
              "magnifierLock=Ctrl+L\n");
    HDRMainWindow &window = build();
    // The standard Save key differs between platforms, so the expectation uses the same constant
    // instead of a fixed combination.
    EXPECT_EQ(window.saveProjectAct->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(window.exitAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_TRUE(window.aboutAct->shortcut().isEmpty());
    EXPECT_TRUE(window.loadImageAct->shortcut().isEmpty());
    EXPECT_TRUE(window.newProjectAct->shortcut().isEmpty()); // no entry: no shortcut
    ASSERT_NE(window.m_pZoomInShortcut, nullptr);
    EXPECT_EQ(window.m_pZoomInShortcut->key(), QKeySequence(Qt::Key_Plus));
    EXPECT_EQ(window.m_pZoomInShortcut->parent(), &window);
    // Without a usable key no shortcut object is created, so these members can be null and need a
    // check before use. Zoom out has an entry that yields no key here, and zoom fit has no entry
    // at all.
    EXPECT_EQ(window.m_pZoomOutShortcut, nullptr);
    EXPECT_EQ(window.m_pZoomFitShortcut, nullptr);
    ASSERT_NE(window.m_pMagnifierLockShortcut, nullptr);
}

TEST_F(MainWindowTest, MissingOrBrokenShortcutFileGivesNoShortcuts)
{
    // Three inputs: no file at all, which the empty array stands for, a file of broken bytes, and
    // a well-formed entry whose value is binary data in the notation of QSettings instead of key
    // text.
    const QByteArray files[] = {QByteArray(), QByteArray("\xff\xfe[Menu\n=\n\x01\x02"),
                                QByteArray("[Menu]\nsaveProjectAct=@ByteArray(\\0\\0)\n")};
    for (const QByteArray &content : files) {
        // The rounds share one settings folder, so the file of the previous round has to go first.
        // Otherwise the case without a file would depend on what was left there.
        QFile::remove(settingsFolder() + QStringLiteral("shortcuts.ini"));
        if (!content.isEmpty())
            writeFile(settingsFolder() + QStringLiteral("shortcuts.ini"), content);
        HDRMainWindow &window = build();
        for (const QAction *action : window.findChildren<QAction *>())
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->objectName().toStdString();
        // Escape, which ends a pick or a stroke inside a dialog, is fixed;
        // every other key comes from the file.
        for (const QShortcut *shortcut : window.findChildren<QShortcut *>())
            EXPECT_EQ(shortcut->key(), QKeySequence(Qt::Key_Escape)) << shortcut->parent()->metaObject()->className();
    }
}

TEST_F(MainWindowTest, InfoToggleDrivesTheInformationDock)
{
    HDRMainWindow &window = build();
    // A child widget counts as visible only when its parents are shown, so without this call every
    // isVisible check on the dock would be false.
    window.show();
    GUI::IMainWindowHost &host = window;
    // Without an image the toggle is disabled and the dock stays hidden.
    host.SetInfoButtonChecked(true);
    EXPECT_TRUE(host.IsInfoToggleChecked());
    EXPECT_FALSE(window.m_pInfoDockWidget->isVisible());

    window.showInfoAct->setEnabled(true); // as after loading
    // The toggle is already checked from the first call, so its state does not change here. The
    // dock must appear all the same, which means the call cannot rely on a change of the check
    // mark alone.
    host.SetInfoButtonChecked(true);
    EXPECT_TRUE(window.m_pInfoDockWidget->isVisible());
    host.SetInfoDockText(QStringLiteral("<b>Belichtung</b>"));
    EXPECT_TRUE(host.InfoDockHtml().contains(QLatin1String("Belichtung")));

    window.showInfoClickedExternal(false); // the check mark only
    EXPECT_FALSE(host.IsInfoToggleChecked());
    EXPECT_TRUE(window.m_pInfoDockWidget->isVisible());
    // The mark was taken away above while the dock stayed open, so the first trigger checks the
    // action again and the dock remains. The second one unchecks it and hides the dock.
    window.showInfoAct->trigger();
    EXPECT_TRUE(window.m_pInfoDockWidget->isVisible());
    window.showInfoAct->trigger();
    EXPECT_FALSE(window.m_pInfoDockWidget->isVisible());
}

namespace {
// A Qt message handler is a plain function pointer and cannot capture anything, so the collected
// texts have to live outside the test.
QStringList g_teardownMessages;
// Keeps warnings and everything more severe. Debug and info output may appear during a teardown
// without failing the test.
void collectMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_teardownMessages.append(text);
}
} // namespace

// The docks die with the window's base class: a signal they send on the way
// (a hidden dock says so) must no longer reach the half-destroyed window,
// and the teardown says nothing on the diagnostics output.
TEST_F(MainWindowTest, TeardownLetsNoDockSignalReachTheWindow)
{
    HDRMainWindow &window = build();
    window.show();
    window.showInfoAct->setEnabled(true);
    static_cast<GUI::IMainWindowHost &>(window).SetInfoButtonChecked(true);
    // Docks that are visible have something to report when they go, so showing several of them
    // gives the teardown signals to test with.
    window.m_pExposureSeriesDock->setVisible(true);
    window.m_pHDROperatorDock->setVisible(true);
    const QList<QDockWidget *> docks = window.findChildren<QDockWidget *>();
    ASSERT_FALSE(docks.isEmpty());
    // The receiver is separate from the window, so its connections are still in place while the
    // window is being destroyed. It is a local of the test and outlives the reset.
    QObject probe;
    // Taken while the window is alive. During the teardown the pointer serves to pick out
    // connections to that receiver.
    const QObject *windowObject = &window;
    int signalsInTeardown = 0, reachingTheWindow = 0;
    bool tearingDown = false;
    // The observer tests for a leftover connection by trying to remove it: disconnect returns true
    // only if there was one. That also removes it, so each dock adds to the count once at most.
    // Signals sent before the teardown, for instance by showing a dock, are ignored through the
    // flag.
    for (QDockWidget *dock : docks)
        QObject::connect(dock, &QDockWidget::visibilityChanged, &probe, [&, dock] {
            if (!tearingDown)
                return;
            ++signalsInTeardown;
            // Still connected to the window: its slot has just been called.
            if (QObject::disconnect(dock, &QDockWidget::visibilityChanged, windowObject, nullptr))
                ++reachingTheWindow;
        });
    g_teardownMessages.clear();
    // The handler is in place just around the reset and the previous one is put back before the
    // checks, so output from building the window or from the test itself is not collected.
    const QtMessageHandler previous = qInstallMessageHandler(collectMessage);
    tearingDown = true;
    m_pWindow.reset();
    qInstallMessageHandler(previous);
    EXPECT_EQ(reachingTheWindow, 0) << signalsInTeardown << " dock signals during the teardown";
    EXPECT_TRUE(g_teardownMessages.isEmpty()) << g_teardownMessages.join('\n').toStdString();
}

// Messages of later instances are handled in order, each cut at the length
// of a command line (never inside a character), and none is kept afterwards.
TEST_F(MainWindowTest, HandlesMessagesOfLaterInstancesInOrderAndCutsLongOnes)
{
    quietProgress();
    HDRMainWindow &window = build();
    QStringList handled;
    // The probe holds a reference to the local list, so it must be cleared before the test ends.
    // That happens right after the last message.
    HDRMainWindow::SetReceivedMessageProbe([&handled](const QString &text) { handled << text; });
    const qsizetype cap = HDRMainWindow::kMaxReceivedMessageChars;
    const QString clef = QString::fromUcs4(U"\U0001D11E"); // two UTF-16 units
    // Lengths count UTF-16 units, and the clef takes two. With cap - 1 letters before it the cut
    // would fall between its halves, so the whole clef goes and cap - 1 units remain. With cap - 2
    // letters it just fits, and only the "e" after it is dropped. An empty message must still be
    // handled once.
    const struct {
        const char *what;
        QString message;
        QString handled;
    } cases[] = {
        {"two files", QStringLiteral("one.jpg two.jpg"), QStringLiteral("one.jpg two.jpg")},
        {"empty", QString(), QString()},
        {"exactly the cap", QString(cap, QLatin1Char('a')), QString(cap, QLatin1Char('a'))},
        {"16 MB", QString(16 * 1024 * 1024, QLatin1Char('b')), QString(cap, QLatin1Char('b'))},
        {"pair across the cut", QString(cap - 1, QLatin1Char('c')) + clef, QString(cap - 1, QLatin1Char('c'))},
        {"pair before the cut", QString(cap - 2, QLatin1Char('d')) + clef + QStringLiteral("e"),
         QString(cap - 2, QLatin1Char('d')) + clef},
    };
    QStringList expected;
    for (const auto &c : cases) {
        window.receiveMessage(c.message);
        expected << c.handled;
    }
    HDRMainWindow::SetReceivedMessageProbe({});
    // The loop below indexes both lists and the cases by the same number, so a lost or doubled
    // message has to stop the test here.
    ASSERT_EQ(handled.size(), expected.size());
    // Compared with == inside EXPECT_TRUE so that a failure prints the name of the case and a
    // length, not texts that can be millions of characters long.
    for (qsizetype i = 0; i < handled.size(); ++i)
        EXPECT_TRUE(handled[i] == expected[i]) << cases[i].what << ": " << handled[i].size() << " characters";
}
