// Window state (window.ini), stages, full screen, closing, the event filter,
// the recovery prompt, the preview lock and a screenshot of the whole window.
#include "tests/mainwindow/MainWindowTestSupport.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_limits.h"

#include "mainwindow/CPresetsPreviewLock.h"
#include "gui/GUIComboBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

namespace {

// Answers a message box by the button with the given text.
GUI::ModalRunner clickButton(const QString &text, int *count)
{
    // The text is captured by value but the counter by pointer, so the caller's int has to outlive
    // every call of the runner.
    return [text, count](QDialog &dialog) {
        // Counted before the dialog is examined, so an unexpected dialog raises the number as
        // well.
        ++*count;
        auto *box = qobject_cast<QMessageBox *>(&dialog);
        if (box) {
            for (QAbstractButton *button : box->buttons())
                if (button->text() == text) {
                    // The click finishes the box by itself, so its result can be read without
                    // running an event loop.
                    button->click();
                    return dialog.result();
                }
        }
        // Reached by a dialog that is no message box as well as by a box lacking the button.
        // Rejecting it lets the calling code go on after the failure is recorded.
        ADD_FAILURE() << "no button " << text.toStdString();
        dialog.reject();
        return int(QDialog::Rejected);
    };
}

} // namespace

TEST_F(MainWindowTest, DefaultLayoutIsEightyPercentOfTheScreen)
{
    HDRMainWindow &window = build();
    // 80 percent of 1920 x 1080: 1920 * 0.8 = 1536 and 1080 * 0.8 = 864.
    EXPECT_EQ(window.size(), QSize(1536, 864));
    // The window is never shown in this test, so isVisible() would be false for every child.
    // isVisibleTo() asks whether the child would appear once the window does.
    EXPECT_TRUE(window.m_pInfoDockWidgetStart->isVisibleTo(&window));
    EXPECT_FALSE(window.m_pInfoDockWidget->isVisibleTo(&window));
    EXPECT_FALSE(window.m_pToolBarImage->isVisibleTo(&window));
    EXPECT_EQ(window.toolBarArea(window.m_pToolBar), Qt::TopToolBarArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pInfoDockWidgetStart), Qt::TopDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pInfoDockWidget), Qt::BottomDockWidgetArea);

    MP_UI_SetScreenSize(1366, 768);
    window.resetWindowState();
    EXPECT_EQ(window.size(), QSize(1250, 750)); // 1092 x 614 is below the minimum size
}

TEST_F(MainWindowTest, WindowStateRoundTripThroughWindowIni)
{
    {
        HDRMainWindow &window = build();
        window.show();
        window.resize(1400, 800);
        // Four actions are switched on while timelineWindowAct stays off, so a restore that checks
        // everything fails below just as one that checks nothing does.
        window.showExifAct->setChecked(true);
        window.compareWindowAct->setChecked(true);
        window.showHistogramAct->setChecked(true);
        window.showInfoAct->setChecked(true);
        window.storeOrRestoreWindowState(true);
    }
    // Destroys the first window, so the second can get its state only from the file. The reference
    // taken in the block above is invalid from here on.
    m_pWindow.reset();
    QSettings ini(userFolder() + QStringLiteral("window.ini"), QSettings::IniFormat);
    for (const char *key : {"window/geometry", "window/state", "infoact/checked", "infodock/width", "infodock/height",
                            "exifact/checked", "histogramact/checked", "comparewindowact/checked",
                            "timelinewindowact/checked"})
        EXPECT_TRUE(ini.contains(QLatin1String(key))) << key;

    HDRMainWindow &restored = build();
    // Differs from the 1536 x 864 default, so the size must have come from the stored geometry.
    EXPECT_EQ(restored.size(), QSize(1400, 800));
    EXPECT_TRUE(restored.showExifAct->isChecked());
    EXPECT_TRUE(restored.compareWindowAct->isChecked());
    EXPECT_TRUE(restored.showHistogramAct->isChecked());
    EXPECT_TRUE(restored.showHistogramMenuAct->isChecked()); // both histogram actions
    EXPECT_TRUE(restored.showInfoAct->isChecked());
    EXPECT_FALSE(restored.timelineWindowAct->isChecked());
    // showInfoAct is disabled without an image: the start dock shows, the information dock not.
    EXPECT_FALSE(restored.m_pInfoDockWidget->isVisibleTo(&restored));
    EXPECT_TRUE(restored.m_pInfoDockWidgetStart->isVisibleTo(&restored));
}

TEST_F(MainWindowTest, BrokenWindowIniKeepsTheDefaults)
{
    // Three kinds of damage: a geometry of only four bytes with a garbage state, values of the
    // wrong kind or range beside one good entry, and 70000 bytes that form no ini text at all.
    const QByteArray files[] = {
        "[window]\ngeometry=@ByteArray(\\x1\\xd9\\xd0\\xcb)\nstate=garbage\n[presetsdock]\nwidth=300\n",
        "[infoact]\nchecked=vielleicht\n[exifact]\nchecked=1\n[infodock]\nwidth=99999999999999\nheight=-5\n",
        QByteArray(70000, '\x01'),
    };
    for (const QByteArray &content : files) {
        SCOPED_TRACE(content.left(40).toStdString());
        // Has to precede build(), which reads the file while the window is being set up. Each
        // round replaces the content of the previous one.
        writeFile(userFolder() + QStringLiteral("window.ini"), content);
        HDRMainWindow &window = build();
        EXPECT_EQ(window.size(), QSize(1536, 864));
        EXPECT_FALSE(window.showInfoAct->isChecked());
        // Only the second file names exifact, and its value is valid. The broken entries around it
        // must not stop it from being read, so the action is checked in that round and unchecked
        // in the other two.
        EXPECT_EQ(window.showExifAct->isChecked(), content.contains("exifact"));
    }
}

TEST_F(MainWindowTest, StagesShowTheirDockPairs)
{
    HDRMainWindow &window = build();
    window.show();
    QDockWidget *docks[4];
    const char *names[4] = {"exposure", "operator", "presets", "postprocessing"};
    for (int i = 0; i < 4; ++i) {
        docks[i] = new QDockWidget(QLatin1String(names[i]), &window);
        docks[i]->setObjectName(QLatin1String(names[i]));
        window.addDockWidget(i < 3 ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, docks[i]);
        docks[i]->show();
        // This connection is what lets a plain show() or hide() further down reach the window's
        // stage logic.
        QObject::connect(docks[i], &QDockWidget::visibilityChanged, &window, &HDRMainWindow::dockVisibilityChanged);
    }
    window.updateDockWidgets(eHDR); // without the docks' members nothing happens
    for (QDockWidget *dock : docks)
        EXPECT_TRUE(dock->isVisible());

    // Assigned only after the call above, which needed the members still unset. The order matches
    // the columns of the visible array in the cases.
    window.m_pExposureSeriesDock = docks[0];
    window.m_pHDROperatorDock = docks[1];
    window.m_pPresetsDockWidget = docks[2];
    window.m_pPostProcessingDockWidget = docks[3];
    struct Case {
        int stage;
        bool visible[4];
        bool postProcessing;
    };
    // Each row gives the stage, the expected visibility of the exposure, operator, presets and
    // post-processing docks, and the check mark of postProcessingAct. The bare 7 expects the same
    // as eNONE: everything hidden and unchecked.
    const Case cases[] = {{eNONE, {false, false, false, false}, false},   {eEXPOSURES, {true, true, false, false}, false},
                          {eHDR, {true, true, false, false}, false},      {ePRESETS, {false, false, true, true}, true},
                          {ePOSTPROCESSING, {false, false, true, true}, true}, {7, {false, false, false, false}, false}};
    // The rows run on one window, so each stage starts from the docks the previous row left and
    // must hide as well as show.
    for (const Case &c : cases) {
        window.updateDockWidgets(c.stage);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(docks[i]->isVisible(), c.visible[i]) << "stage " << c.stage << " dock " << names[i];
        EXPECT_EQ(window.postProcessingAct->isChecked(), c.postProcessing) << "stage " << c.stage;
    }

    // A dock shown by the user pulls its partner along and hides the other pair.
    window.updateDockWidgets(eHDR);
    // Coming from eHDR, showing the presets dock alone must bring up docks[3] and hide docks[0]
    // and docks[1], all through the visibilityChanged connection.
    docks[2]->show();
    EXPECT_FALSE(docks[0]->isVisible());
    EXPECT_FALSE(docks[1]->isVisible());
    EXPECT_TRUE(docks[3]->isVisible());
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    docks[3]->hide(); // hiding never changes the stage
    EXPECT_TRUE(docks[2]->isVisible());

    window.hideAllSubWindows();
    for (QDockWidget *dock : docks)
        EXPECT_FALSE(dock->isVisible());
    EXPECT_TRUE(window.m_pInfoDockWidgetStart->isVisible()); // untouched
}

TEST_F(MainWindowTest, FullScreenKeepsAndReturnsTheLayout)
{
    HDRMainWindow &window = build();
    window.show();
    // The action is disabled while no image is open, so the test enables it by hand.
    window.showInfoAct->setEnabled(true);
    window.showInfoAct->setChecked(true);
    // setChecked() emits toggled() but not triggered(), so the slot is called directly to bring up
    // the dock.
    window.showInfoClicked();
    // Taken after the dock is up, because leaving full screen has to return exactly this geometry.
    const QRect normal = window.geometry();
    window.showFullscreenAct->setEnabled(true);
    window.showFullscreenAct->trigger();
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_FALSE(window.m_pInfoDockWidget->isVisible());
    EXPECT_FALSE(window.m_pToolBar->isVisible());
    for (QAction *action : {window.postProcessingAct, window.showInfoAct, window.showExifAct, window.showHistogramAct,
                            window.showHistogramMenuAct, window.restoreDefaultWindowStateAct})
        EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();

    // Escape leaves the mode.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A true result means the key was consumed. The action must lose its check mark too, or its
    // next trigger would start from the wrong state.
    EXPECT_TRUE(QApplication::sendEvent(&window, &escape));
    EXPECT_FALSE(window.showFullscreenAct->isChecked());
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_EQ(window.geometry(), normal);
    EXPECT_TRUE(window.m_pInfoDockWidget->isVisible());
    EXPECT_TRUE(window.m_pToolBar->isVisible());
    EXPECT_TRUE(window.restoreDefaultWindowStateAct->isEnabled());

    // Outside the mode Escape goes on to its receiver.
    QKeyEvent again(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The return value is left unchecked here, since it depends on the receiver; what matters is
    // that Escape does not switch the mode on.
    QApplication::sendEvent(&window, &again);
    EXPECT_FALSE(window.isFullScreen());
}

TEST_F(MainWindowTest, EventFilterStopsComboWheelAndSwitchedOffToolTips)
{
    HDRMainWindow &window = build();
    QComboBox plain;
    GUI::CComboBox kit;
    for (QComboBox *box : {&plain, static_cast<QComboBox *>(&kit)}) {
        box->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // The middle entry leaves room for a wheel step in either direction, so a step that got
        // through would show.
        box->setCurrentIndex(1);
    }
    // An angle delta of -120 is one notch down, which would move a combo box from index 1 to 2.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // True from an event filter stops the event, false lets it pass. The plain Qt combo box is
    // blocked, while GUI::CComboBox still receives its wheel events.
    EXPECT_TRUE(window.eventFilter(&plain, &wheel));
    EXPECT_FALSE(window.eventFilter(&kit, &wheel));
    // The direct calls above prove only the return value; sending the event proves that the
    // selection stays put.
    QApplication::sendEvent(&plain, &wheel);
    EXPECT_EQ(plain.currentIndex(), 1);

    QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
    // Without a query installed, tool tips pass.
    EXPECT_FALSE(window.eventFilter(&plain, &tip));
    bool toolTips = false;
    // The lambda captures the flag by reference, so changing it below takes effect without
    // installing the query again.
    window.setToolTipsEnabledQuery([&toolTips] { return toolTips; });
    EXPECT_TRUE(window.eventFilter(&plain, &tip));
    toolTips = true;
    EXPECT_FALSE(window.eventFilter(&plain, &tip));
}

TEST_F(MainWindowTest, ClosingAsksToSaveOnlyWhileTheProjectIsModified)
{
    HDRMainWindow &window = build();
    window.show();
    // Nothing unsaved: no question, the layout is stored.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(m_iBoxes, 0);
    EXPECT_TRUE(QFile::exists(userFolder() + QStringLiteral("window.ini")));

    // Removed so that its absence after the refused close shows that a cancelled close stores no
    // layout.
    QFile::remove(userFolder() + QStringLiteral("window.ini"));
    window.show();
    window.setProjectModified(true);
    int boxes = 0;
    // The button is found by its text, so the text goes through tr() in the window's own context
    // to match under a translation.
    GUI::SetModalRunner(clickButton(HDRMainWindow::tr("Abbrechen"), &boxes));
    EXPECT_FALSE(window.close());
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(QFile::exists(userFolder() + QStringLiteral("window.ini")));

    // The filter plug-in mode never asks.
    window.m_strPluginType = QStringLiteral("FILTER");
    // The project is still marked modified, so an unchanged counter shows that the plug-in type
    // alone suppresses the question.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(boxes, 1);
    window.m_strPluginType.clear();

    // During a calculation the close request is ignored without a question.
    window.show();
    // The plug-in type was cleared before this, so the refusal can come only from the busy flag.
    // The project is still modified, yet the counter stays at 1.
    MP_UI_SetCalcBusy(1);
    EXPECT_FALSE(window.close());
    MP_UI_SetCalcBusy(0);
    EXPECT_EQ(boxes, 1);

    GUI::SetModalRunner(clickButton(HDRMainWindow::tr("Nein"), &boxes));
    // "Nein" discards the changes and lets the window close, raising the counter from 1 to 2.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(boxes, 2);
}

TEST_F(MainWindowTest, RecoveryProjectIsOfferedOnlyWithoutCommandLine)
{
    const QString project = userFolder() + QStringLiteral("Recover.verdaneProject");
    const QString data = userFolder() + QStringLiteral("Recover.verdanedata");
    // Creates the project file and its data folder. The nested sub folder makes sure that the
    // clean-up has to delete recursively.
    auto makeRecovery = [&] {
        writeFile(project, "[General]\n");
        QDir().mkpath(data + QStringLiteral("/sub"));
        writeFile(data + QStringLiteral("/sub/part0"), "x");
    };

    makeRecovery();
    int boxes = 0;
    GUI::SetModalRunner(clickButton(HDRMainWindow::tr("Ja"), &boxes));
    quietProgress();
    // A start with a file argument neither asks nor deletes, so the recovery project remains for
    // the next start without arguments.
    build(QStringLiteral("bild.tif"));
    EXPECT_EQ(boxes, 0);
    EXPECT_TRUE(QFile::exists(project));

    // The same files are now offered, and accepting them both loads and removes them.
    HDRMainWindow &yes = build();
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(QFile::exists(project));
    EXPECT_FALSE(QDir(data).exists());
    EXPECT_TRUE(yes.saveProjectAct->isEnabled()); // the reloaded work counts as unsaved
    // The recovery file must not become the project's own path, as it has just been deleted.
    EXPECT_TRUE(yes.m_strProjectPath.isEmpty());

    // The accepted recovery removed both parts, so they are made again for the refusal. Declining
    // also deletes them, but leaves nothing to save.
    makeRecovery();
    GUI::SetModalRunner(clickButton(HDRMainWindow::tr("Nein"), &boxes));
    HDRMainWindow &no = build();
    EXPECT_EQ(boxes, 2);
    EXPECT_FALSE(QFile::exists(project));
    EXPECT_FALSE(QDir(data).exists());
    EXPECT_FALSE(no.saveProjectAct->isEnabled());
}

TEST_F(MainWindowTest, StartTimeIsRememberedAndClockSetBackGivesZero)
{
    // 4294967295 is the largest 32-bit unsigned value, so the current time lies before it. A plain
    // unsigned subtraction would wrap to a positive number; the expected difference is 0.
    writeFile(userFolder() + QStringLiteral("starttime.ini"), "[General]\nStartTime=4294967295\n");
    // Capturing has to start before build(), since the lines are printed while the window is being
    // set up.
    testing::internal::CaptureStdout();
    build();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("Start at Last Time   : 4294967295\n"), std::string::npos);
    EXPECT_NE(out.find("Start at Difference  : 0\n"), std::string::npos);
    QSettings ini(userFolder() + QStringLiteral("starttime.ini"), QSettings::IniFormat);
    // The start has replaced the stored value with its own, smaller time.
    EXPECT_LT(ini.value(QStringLiteral("StartTime")).toUInt(), 4294967295u);
}

TEST(PresetsPreviewLock, NestedScopesStopOnceAndRestartAtTheEnd)
{
    QTimer timer;
    // 1000 ms differs from the 20 ms the lock uses for its restart, so the interval tells later
    // who started the timer last.
    timer.start(1000);
    CPresetsPreviewLock::SetPreviewTimer(&timer);
    {
        const CPresetsPreviewLock outer;
        EXPECT_FALSE(timer.isActive());
        timer.start(1000); // someone restarts it: the inner scope must not stop it again
        {
            const CPresetsPreviewLock inner;
            EXPECT_TRUE(timer.isActive());
            EXPECT_EQ(CPresetsPreviewLock::NestingCount(), 2);
        }
        EXPECT_EQ(timer.interval(), 1000); // not restarted by the inner scope
    }
    EXPECT_TRUE(timer.isActive());
    // Only the end of the outermost scope restarts the timer, with the short interval.
    EXPECT_EQ(timer.interval(), 20);
    EXPECT_EQ(CPresetsPreviewLock::NestingCount(), 0);
    // Leaving by an exception runs the destructor too, so the count must return to 0; a leaked
    // level would keep later locks from being outermost.
    try {
        const CPresetsPreviewLock lock;
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(CPresetsPreviewLock::NestingCount(), 0);
    // The pointer is static while the timer is local, so it is cleared before the timer is
    // destroyed.
    CPresetsPreviewLock::SetPreviewTimer(nullptr);
}

TEST_F(MainWindowTest, ScreenshotOfTheWholeWindowAt1920x1080)
{
    HDRMainWindow &window = build();
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    // Lets pending layout and resize events finish before the window is grabbed.
    QApplication::processEvents();
    ASSERT_EQ(window.size(), QSize(1920, 1080));
    const QImage shot = window.grab().toImage();
    const QString folder = TestSupport::testHome() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/mainwindow-1920x1080.png");
    ASSERT_TRUE(shot.save(path, "PNG"));
    std::printf("Screenshot: %s\n", qPrintable(path));
    // Kept for a person to look at when the environment names a folder.
    const QString keep = qEnvironmentVariable("VERDANE_SCREENSHOT_DIR");
    // QFile::copy() does not overwrite, so a picture of that name already in the folder stays as
    // it is.
    if (!keep.isEmpty())
        QFile::copy(path, keep + QStringLiteral("/mainwindow-1920x1080.png"));

    // Read back from disk, so the checks cover the written file and not just the image in memory.
    const QImage reread(path);
    ASSERT_FALSE(reread.isNull());
    EXPECT_EQ(reread.size(), QSize(1920, 1080));
    // The menu bar and the start page give the picture more than one colour.
    EXPECT_NE(reread.pixel(5, 5), reread.pixel(960, 600));
}
