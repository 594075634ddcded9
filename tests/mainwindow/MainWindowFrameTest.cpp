/*
 * Builds HDRMainWindow directly on the stack, without a fixture, and checks its bare frame. The
 * constructor has to publish the window through process-wide pointers and the destructor has to
 * clear them, so each window lives only as long as its scope. The other tests drive the
 * information dock through the host interface and queue messages as later program instances would.
 */
#include "HDRMainWindow.h"

#include <QDockWidget>
#include <gtest/gtest.h>

TEST(MainWindowFrame, RegistersItselfWhileItExists)
{
    {
        // The inner block ends the window's life before the three null checks; without it they
        // would still see the live window.
        HDRMainWindow window(-1, QStringLiteral("a.jpg b.jpg"), QStringLiteral("Test OS"));
        EXPECT_EQ(g_MainWindow, &window);
        EXPECT_EQ(GUI::MainWindowHost(), &window);
        EXPECT_EQ(RecoveryProjectWriter(), &window);
        EXPECT_EQ(window.openCLOutcome(), -1);
        EXPECT_EQ(window.startArguments(), QStringLiteral("a.jpg b.jpg"));
        EXPECT_FALSE(window.isVisible()); // start-up shows it after the splash screen
        // Nothing can be open in the frame, so nothing is rescued.
        EXPECT_FALSE(window.SaveRecoveryProject(QStringLiteral("/nonexistent/Recover.verdaneProject")));
        EXPECT_TRUE(window.UserDataFolder().endsWith(QLatin1String("/Verdane 1/")));
    }
    EXPECT_EQ(g_MainWindow, nullptr);
    EXPECT_EQ(GUI::MainWindowHost(), nullptr);
    EXPECT_EQ(RecoveryProjectWriter(), nullptr);
}

TEST(MainWindowFrame, InfoToggleDrivesTheInformationDock)
{
    HDRMainWindow window(0, QString(), QString());
    // A dock counts as visible only inside a shown window, so the later check for true depends on
    // this.
    window.show();
    auto *dock = window.findChild<QDockWidget *>(QStringLiteral("InfoDock"));
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isVisible());

    GUI::IMainWindowHost &host = window;
    host.SetInfoButtonChecked(true);
    EXPECT_TRUE(host.IsInfoToggleChecked());
    EXPECT_TRUE(dock->isVisible());
    host.SetInfoDockText(QStringLiteral("<b>Belichtung</b>"));
    EXPECT_TRUE(host.InfoDockHtml().contains(QLatin1String("Belichtung")));

    window.showInfoClickedExternal(false); // through the toggle's own signal
    EXPECT_FALSE(host.IsInfoToggleChecked());
    EXPECT_FALSE(dock->isVisible());
}

TEST(MainWindowFrame, KeepsMessagesOfLaterInstancesInOrder)
{
    HDRMainWindow window(0, QString(), QString());
    window.receiveMessage(QStringLiteral("one.jpg two.jpg"));
    window.receiveMessage(QString());
    // The empty message is an entry of its own.
    EXPECT_EQ(window.receivedMessages(), (QStringList{QStringLiteral("one.jpg two.jpg"), QString()}));
}
