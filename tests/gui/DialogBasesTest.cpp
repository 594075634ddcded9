/*
 * Checks the dialog and dock base classes against a fake main window that records the calls it
 * receives. An info dialog reads the info toggle and help text from that window, hides its dock
 * while open and reports the button state when closed, so the fake is set up before the dialog is
 * created. The message box, input dialog and dock width tests run without any main window. Dock
 * widths depend on the screen size in force at construction.
 */
#include "tests/gui/FakeMainWindow.h"
#include "gui/HDRDialogBases.h"
#include "gui/HDRDockWidget.h"
#include "tests/gui/ScreenSizeForTest.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace DialogBasesTestNs {

// Smallest dialog with an info panel. createInfoArea() has to run before infoButton() is used,
// because without that call the button pointer is null.
class InfoWindow : public HDRInfoDialog
{
public:
    explicit InfoWindow(QWidget *parent) : HDRInfoDialog(parent)
    {
        auto *content = new QLabel("content", this);
        content->setFixedSize(200, 120);
        mainLayout()->addWidget(content);
        createInfoArea();
        infoButton()->show();
    }
};

// Supplies a fixed help text, so the test can recognise it after setInfoMode() has passed it to
// the main window.
class TestDock : public HDRDockWidget
{
public:
    using HDRDockWidget::HDRDockWidget;
    void getInfoText(QString &out) override { out = "<b>dock help</b>"; }
};

} // namespace DialogBasesTestNs

using namespace DialogBasesTestNs;

TEST(HDRInfoDialogTest, PanelFollowsToggleAndReportsToMainWindow)
{
    FakeMainWindow mainWindow;
    // Has to be set before the dialog is shown, as it decides whether the panel starts open.
    mainWindow.m_bInfoToggle = false;
    mainWindow.m_strInfoHtml = "<p>dock text</p>";
    InfoWindow dialog(&mainWindow);

    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_FALSE(dialog.infoBrowser()->isVisible());
    EXPECT_FALSE(mainWindow.m_bInfoDockVisible) << "the dock hides while the dialog is open";
    EXPECT_TRUE(dialog.infoBrowser()->toPlainText().contains("dock text"));
    // Centred on the main window.
    EXPECT_LE((dialog.frameGeometry().center() - mainWindow.geometry().center()).manhattanLength(), 2);

    // Measured while the panel is closed; opening it must make the dialog at least 300 pixels
    // wider.
    const int narrowWidth = dialog.width();
    QSignalSpy spy(&dialog, &HDRInfoDialog::showInfo);
    QTest::mouseClick(dialog.infoButton(), Qt::LeftButton);
    EXPECT_TRUE(dialog.infoBrowser()->isVisible());
    EXPECT_GE(dialog.width(), narrowWidth + 300);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_EQ(mainWindow.m_ShowInfoExternalCalls, QList<bool>{true});

    // Closing hands the final button state, here true, back to the main window and makes its info
    // dock visible again.
    dialog.accept();
    EXPECT_EQ(mainWindow.m_InfoButtonCheckedCalls, QList<bool>{true});
    EXPECT_TRUE(mainWindow.m_bInfoDockVisible);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(HDRInfoDialogTest, OpensWithPanelWhenToggleIsOn)
{
    FakeMainWindow mainWindow;
    mainWindow.m_bInfoToggle = true;
    InfoWindow dialog(&mainWindow);
    dialog.show();
    EXPECT_TRUE(dialog.infoButton()->isChecked());
    EXPECT_TRUE(dialog.infoBrowser()->isVisible());
    // The panel starts open here, so the click closes it, and reject() then reports false.
    // Rejecting therefore reports the state just as accepting does.
    QTest::mouseClick(dialog.infoButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.infoBrowser()->isVisible());
    dialog.reject();
    EXPECT_EQ(mainWindow.m_InfoButtonCheckedCalls, QList<bool>{false});
}

TEST(HDRInfoDialogTest, WorksWithoutMainWindowOrPanel)
{
    // Has neither a main window nor an info area, so showing and closing must cope with both being
    // absent.
    HDRInfoDialog plain(nullptr);
    plain.show();
    EXPECT_EQ(plain.infoButton(), nullptr);
    plain.reject();
    EXPECT_EQ(plain.result(), QDialog::Rejected);
    EXPECT_TRUE(plain.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(plain.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(plain.windowModality(), Qt::WindowModal);
}

TEST(HDRMessageBoxTest, YesButtonOnlyForNonEmptyYesText)
{
    HDRMessageBox noYes(nullptr, QMessageBox::Question, "t", "text", QString(), "Nein");
    EXPECT_EQ(noYes.yesButton(), nullptr);
    EXPECT_EQ(noYes.buttons().size(), 1);
    // There is no yes button to make the default, so the request changes nothing and the no button
    // keeps that role.
    noYes.setYesButtonDefault();
    EXPECT_EQ(noYes.defaultButton(), noYes.noButton());

    HDRMessageBox both(nullptr, QMessageBox::Question, "t", "text", "Ja", "Nein");
    ASSERT_NE(both.yesButton(), nullptr);
    // The no button is the default at first, so pressing Return does not confirm unless a caller
    // asks for it with setYesButtonDefault().
    EXPECT_EQ(both.defaultButton(), both.noButton());
    both.setYesButtonDefault();
    EXPECT_EQ(both.defaultButton(), both.yesButton());
}

TEST(HDRMessageBoxTest, OnlyTheYesButtonCountsAsYes)
{
    // action selects how the box is closed: 0 clicks yes, 1 clicks no, and any other value presses
    // Escape, which must count as not confirmed.
    struct Case { const char *name; int action; bool yes; };
    const Case cases[] = {{"yes button", 0, true}, {"no button", 1, false}, {"escape", 2, false}};
    for (const Case &c : cases) {
        HDRMessageBox box(nullptr, QMessageBox::Question, "t", "text", "Ja", "Nein");
        box.show();
        if (c.action == 0)
            QTest::mouseClick(box.yesButton(), Qt::LeftButton);
        else if (c.action == 1)
            QTest::mouseClick(box.noButton(), Qt::LeftButton);
        else
            QTest::keyClick(&box, Qt::Key_Escape);
        EXPECT_FALSE(box.isVisible()) << c.name;
        EXPECT_EQ(box.isYesClicked(), c.yes) << c.name;
    }
}

TEST(HDRInputDialogTest, CarriesTextsAndWidensLabel)
{
    HDRInputDialog dialog(nullptr, "Titel", "Name:", "start", "OK", "Abbrechen");
    EXPECT_EQ(dialog.windowTitle(), "Titel");
    // The label gets 50 trailing spaces, which widen the dialog. Code that compares labelText()
    // has to allow for them.
    EXPECT_EQ(dialog.labelText(), "Name:" + QString(50, ' '));
    EXPECT_EQ(dialog.textValue(), "start");
    EXPECT_EQ(dialog.okButtonText(), "OK");
    EXPECT_EQ(dialog.cancelButtonText(), "Abbrechen");
    EXPECT_EQ(dialog.inputMode(), QInputDialog::TextInput);
}

TEST(HDRDockWidgetTest, WidthFollowsScreenSteps)
{
    struct Case { int screen; int dock; };
    // The values lie on both sides of each step: 2559 still gives 332 and 2560 already gives 382,
    // so a limit belongs to the wider range. Each step adds 50 pixels, and the content is 10
    // narrower than the dock, for example 322 in 332.
    for (const Case c : {Case{1920, 332}, Case{2559, 332}, Case{2560, 382}, Case{3839, 382}, Case{3840, 432}}) {
        ScreenSizeForTest screen(c.screen);
        TestDock dock("Dock");
        EXPECT_EQ(dock.width(), c.dock) << c.screen;
        EXPECT_EQ(dock.minimumWidth(), c.dock) << c.screen;
        EXPECT_EQ(dock.contentWidget()->width(), c.dock - 10) << c.screen;
        EXPECT_EQ(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        EXPECT_EQ(dock.scrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(dock.contentLayout()->contentsMargins(), QMargins(4, 5, 4, 5));
    }
}

TEST(HDRDockWidgetTest, InfoModeSendsHelpAndRestoresTitle)
{
    FakeMainWindow mainWindow;
    TestDock dock("Belichtungen");
    // Marks the title with arrows and sends the dock's help text to the main window. Leaving the
    // mode must give back the plain title with no arrows left over.
    dock.setInfoMode(true);
    EXPECT_EQ(dock.windowTitle(), ">> Belichtungen <<");
    EXPECT_EQ(mainWindow.m_strInfoText, "<b>dock help</b>");
    dock.setInfoMode(false);
    EXPECT_EQ(dock.windowTitle(), "Belichtungen");
}
