// The small side windows reached from the real main window: the about
// command opens the about window modally, the welcome window is built hidden
// and follows "welcome.ini".
#include "MainWindowTestSupport.h"

#include "windows/info/HDRAboutWindow.h"
#include "windows/info/HDRWelcomeWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QTextBrowser>

TEST_F(MainWindowTest, AboutCommandOpensTheAboutWindowModally)
{
    HDRMainWindow &window = build();
    ASSERT_NE(qobject_cast<HDRAboutWindow *>(window.m_pAboutWindow), nullptr);
    EXPECT_EQ(window.m_pAboutWindow->objectName(), QStringLiteral("m_pAboutWindow"));
    EXPECT_FALSE(window.m_pAboutWindow->isVisible());
    QStringList opened;
    GUI::SetModalRunner([&opened](QDialog &dialog) {
        opened << dialog.objectName();
        dialog.reject();
        return int(QDialog::Rejected);
    });
    window.aboutAct->trigger();
    EXPECT_EQ(opened, QStringList{QStringLiteral("m_pAboutWindow")});
}

TEST_F(MainWindowTest, WelcomeWindowFollowsWelcomeIniAndTheLayoutReset)
{
    writeFile(userFolder() + QStringLiteral("welcome.ini"), "[General]\nShowAlways=false\nHash=feed\n");
    HDRMainWindow &window = build();
    auto *welcome = qobject_cast<HDRWelcomeWindow *>(window.m_pWelcomeWindow);
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(welcome->isVisible());
    EXPECT_FALSE(window.WelcomeAlwaysShow());
    EXPECT_FALSE(welcome->browser()->toPlainText().isEmpty()); // the start text

    window.resetWindowState();
    EXPECT_TRUE(window.WelcomeAlwaysShow());
    QSettings ini(userFolder() + QStringLiteral("welcome.ini"), QSettings::IniFormat);
    EXPECT_TRUE(ini.value(QStringLiteral("ShowAlways")).toBool());
    EXPECT_EQ(ini.value(QStringLiteral("Hash")).toString(), QStringLiteral("feed"));

    window.showWelcomeWindow();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(welcome->isModal());
}
