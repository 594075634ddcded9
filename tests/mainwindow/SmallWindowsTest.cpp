// The small side windows reached from the real main window: the about
// command opens the about window modally, the welcome window is built hidden
// and follows "welcome.ini".
#include "tests/mainwindow/MainWindowTestSupport.h"

#include "windows/info/HDRAboutWindow.h"
#include "windows/info/HDRWelcomeWindow.h"
#include "windows/info/HDRShortcutWindow.h"
#include "windows/style/HDRStyleSelectWindow.h"
#include "windows/stylepickers/HDRStylePresetPickers.h"
#include "windows/statistics/HDRStatistic.h"
#include "windows/statistics/HDRStatisticWindow.h"
#include "windows/benchmark/HDRBenchmarkWindow.h"

#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

// Triggers the main window's own commands and checks what the side windows show, count and store.
// Modal windows go through a replaced runner, which reads or operates the window and returns a
// result at once, so that trigger comes back without a user. Settings files a window needs at its
// start are written before build, and values it saves are read through a separate QSettings on the
// same path. Several tests also reset the layout or the project and check what the windows do
// then.
TEST_F(MainWindowTest, AboutCommandOpensTheAboutWindowModally)
{
    HDRMainWindow &window = build();
    ASSERT_NE(qobject_cast<HDRAboutWindow *>(window.m_pAboutWindow), nullptr);
    EXPECT_EQ(window.m_pAboutWindow->objectName(), QStringLiteral("about_window"));
    EXPECT_FALSE(window.m_pAboutWindow->isVisible());
    QStringList opened;
    GUI::SetModalRunner([&opened](QDialog &dialog) {
        opened << dialog.objectName();
        dialog.reject();
        return int(QDialog::Rejected);
    });
    window.aboutAct->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("about_window")});
}

TEST_F(MainWindowTest, WelcomeWindowFollowsWelcomeIniAndTheLayoutReset)
{
    // Written before the window is built, which takes the false value over at its start. The hash
    // is there to show that a later change of one key keeps the other.
    writeFile(userFolder() + QStringLiteral("welcome.ini"), "[General]\nShowAlways=false\nHash=feed\n");
    HDRMainWindow &window = build();
    auto *welcome = qobject_cast<HDRWelcomeWindow *>(window.m_pWelcomeWindow);
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_FALSE(window.WelcomeAlwaysShow());
    EXPECT_FALSE(welcome->browser()->toPlainText().isEmpty()); // the start text

    // The reset turns the setting on in the window and in the file, yet does not show the window
    // itself; that takes the separate call below.
    window.resetWindowState();
    EXPECT_TRUE(window.WelcomeAlwaysShow());
    QSettings ini(userFolder() + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    EXPECT_TRUE(ini.value(QStringLiteral("ShowAlways")).toBool());
    EXPECT_EQ(ini.value(QStringLiteral("Hash")).toString(), QStringLiteral("feed"));

    window.showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(welcome->isModal());
}

TEST_F(MainWindowTest, UsageIsCountedAndTheStatisticsCommandShowsIt)
{
    HDRMainWindow &window = build();
    ASSERT_NE(window.m_pHDRStatistic, nullptr);
    // The start counts once; the layout reset of the construction does not count.
    EXPECT_EQ(window.m_pHDRStatistic->value("m_iProgramStarted"), 1);
    EXPECT_EQ(window.m_pHDRStatistic->value("m_iWindowsResetted"), 0);
    // One explicit reset moves the counter from 0 to 1, and the statistics page further down must
    // report the same number.
    window.resetWindowState();
    EXPECT_EQ(window.m_pHDRStatistic->value("m_iWindowsResetted"), 1);

    QString page;
    GUI::SetModalRunner([&page](QDialog &dialog) {
        if (auto *statistic = qobject_cast<HDRStatisticWindow *>(&dialog)) {
            // Shown before its text is read, so the page is taken in the state a user would see.
            statistic->show();
            page = statistic->textBrowser()->toPlainText();
        }
        dialog.reject();
        return int(QDialog::Rejected);
    });
    // The about command runs first to give the statistics something to report. Its window is no
    // statistics window, so the runner rejects it without touching the page text.
    window.aboutAct->trigger();
    ASSERT_NE(qobject_cast<HDRStatisticWindow *>(window.m_pStatisticWindow), nullptr);
    EXPECT_EQ(window.m_pStatisticWindow->objectName(), QStringLiteral("statistic_window"));
    ASSERT_TRUE(window.extrasMenu->actions().contains(window.statisticAct));
    window.statisticAct->trigger();
    EXPECT_TRUE(page.contains(QStringLiteral("About Fenster angezeigt: 1"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Fenster zurückgesetzt: 1")));
    QSettings ini(userFolder() + QStringLiteral("statistic.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("m_iAboutOpened")).toInt(), 1);

    // A second run counts one more start from the file.
    m_pWindow.reset();
    HDRMainWindow &again = build();
    EXPECT_EQ(again.m_pHDRStatistic->value("m_iProgramStarted"), 2);
}

TEST_F(MainWindowTest, ShortcutCommandShowsTheKeysTheWindowReceived)
{
    // Two keys are in the file, but one reaches an action. The difference lets the test show that
    // the list holds received keys and not the content of the file.
    writeFile(settingsFolder() + QStringLiteral("shortcuts.ini"), "[Menu]\nsaveProjectAct=Ctrl+S\nhelpAct=F1\n");
    HDRMainWindow &window = build();
    auto *list = qobject_cast<HDRShortcutWindow *>(window.m_pShortcutWindow);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), QStringLiteral("shortcut_window"));
    EXPECT_EQ(window.saveProjectAct->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    QString page;
    GUI::SetModalRunner([&page](QDialog &dialog) {
        if (auto *shortcuts = qobject_cast<HDRShortcutWindow *>(&dialog))
            page = shortcuts->textBrowser()->toPlainText();
        dialog.reject();
        return int(QDialog::Rejected);
    });
    window.shortcutWindowAct->trigger();
    EXPECT_FALSE(page.isEmpty());
    // One action received a key (the help action was never asked for one).
    EXPECT_EQ(list->html().count(QStringLiteral("<font size=4><b>")), 1);
    EXPECT_TRUE(list->html().contains(QStringLiteral(" S</b></font>")));
    EXPECT_FALSE(list->html().contains(QStringLiteral("F1")));
}

TEST_F(MainWindowTest, TheFreeStyleCommandTakesTheColourPickedInTheStyleWindow)
{
    HDRMainWindow &window = build();
    auto *style = qobject_cast<HDRStyleSelectWindow *>(window.m_pStyleSelectWindow);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->objectName(), QStringLiteral("styleseelect_window"));
    // -1 marks that nothing was picked. The assertion after the trigger therefore catches a window
    // that never reached the runner as well as a missing colour.
    int picked = -1;
    GUI::SetModalRunner([&picked](QDialog &dialog) {
        if (auto *select = qobject_cast<HDRStyleSelectWindow *>(&dialog)) {
            select->show();
            // The pick stays pending until the confirm button is clicked, so its value is noted in
            // between and compared with the stored one afterwards.
            select->styleColorSelected(0.25f, 0.2f);
            picked = select->m_iPendingStyleColor;
            select->m_pConfirmButton->click();
            return int(QDialog::Accepted);
        }
        dialog.reject();
        return int(QDialog::Rejected);
    });
    window.styleSheetFreeAct->trigger();
    ASSERT_GE(picked, 0);
    QSettings ini(userFolder() + QStringLiteral("stylecode.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("stylecolor")).toInt(), picked);
    // The free style is stored in two parts: the code 99 under one key and the picked colour under
    // the other.
    EXPECT_EQ(ini.value(QStringLiteral("stylecode")).toInt(), 99);
}

// The Benchmark command counts the opening and runs the benchmark window
// modally; the window's first tick runs at once when it is shown.
TEST_F(MainWindowTest, BenchmarkCommandOpensTheBenchmarkWindow)
{
    HDRMainWindow &window = build();
    auto *benchmark = qobject_cast<HDRBenchmarkWindow *>(window.m_pBenchmarkWindow);
    ASSERT_NE(benchmark, nullptr);
    EXPECT_EQ(benchmark->objectName(), QStringLiteral("benchmark_window"));
    EXPECT_FALSE(benchmark->isVisible());
    QStringList opened;
    QString page;
    GUI::SetModalRunner([&](QDialog &dialog) {
        opened << dialog.objectName();
        dialog.show();
        // The page is read directly after show, without running the event loop. This works because
        // the first tick belongs to showing the window. The cast relies on the benchmark window
        // being the one this command opens, which the name list confirms.
        page = static_cast<HDRBenchmarkWindow &>(dialog).page();
        dialog.reject();
        return int(QDialog::Rejected);
    });
    window.benchmarkAct->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("benchmark_window")});
    EXPECT_TRUE(page.contains(QStringLiteral("Strukturbeleuchtung"))) << page.toStdString();
    EXPECT_EQ(benchmark->timer(), nullptr); // the run stopped with the window
    EXPECT_EQ(window.m_pHDRStatistic->value("m_iBenchmarkOpened"), 1);

    // A project reset ends a shown benchmark through its exit handler.
    benchmark->show();
    ASSERT_TRUE(benchmark->isVisible());
    // Marking the project as unmodified first lets the reset start with no pending changes.
    window.setProjectModified(false);
    window.resetProject();
    EXPECT_FALSE(benchmark->isVisible());
    EXPECT_EQ(benchmark->timer(), nullptr);
}

// The three style preset pickers are built once, hidden, in their order; a
// project reset closes a shown one without a choice.
TEST_F(MainWindowTest, StylePresetPickersAreBuiltHiddenAndClosedByAReset)
{
    HDRMainWindow &window = build();
    auto *tmstyle = qobject_cast<HDRTMStyleWindow *>(window.m_pTMStyleWindow);
    auto *grain = qobject_cast<HDRGrainDefaultWindow *>(window.m_pGrainDefaultWindow);
    auto *gradient = qobject_cast<HDRGradientWindow *>(window.m_pGradientWindow);
    ASSERT_NE(tmstyle, nullptr);
    ASSERT_NE(grain, nullptr);
    ASSERT_NE(gradient, nullptr);
    // QObject appends children as they are created, so their positions give the order of
    // construction. A picker that is no child would have position -1; the parent check in the loop
    // covers that case.
    const QObjectList children = window.children();
    EXPECT_LT(children.indexOf(tmstyle), children.indexOf(grain));
    EXPECT_LT(children.indexOf(grain), children.indexOf(gradient));
    const std::pair<HDRStylePresetPicker *, const char *> pickers[] = {
        {tmstyle, "tmstyle_window"}, {grain, "graindefault_window"}, {gradient, "gradient_window"}};
    for (const auto &[picker, name] : pickers) {
        EXPECT_EQ(picker->objectName(), QLatin1String(name));
        EXPECT_EQ(picker->parentWidget(), &window);
        EXPECT_FALSE(picker->isVisible());
        // Every picture button shows its picture from the program's icon theme.
        for (QPushButton *button : picker->presetButtons())
            EXPECT_FALSE(button->icon().pixmap(16).isNull()) << name;
    }

    gradient->show();
    // The tenth button reports index 9. Showing the picker again must forget that choice, so an
    // old selection cannot be taken for a new one.
    QTest::mouseClick(gradient->presetButtons()[9], Qt::LeftButton);
    EXPECT_EQ(gradient->m_iSelectedPreset, 9);
    gradient->show();
    EXPECT_EQ(gradient->m_iSelectedPreset, -1);
    // The picker is visible at this point, so the reset has something to close. The selection
    // staying at -1 tells this closing apart from one made by choosing a preset.
    ASSERT_TRUE(window.resetProject());
    EXPECT_FALSE(gradient->isVisible());
    EXPECT_EQ(gradient->m_iSelectedPreset, -1);
}
