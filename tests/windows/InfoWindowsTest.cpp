/*
 * Checks the welcome and about windows by building them and looking at their widgets. Each welcome
 * test gets a fresh folder, and the welcome.ini in it is what one window hands to the next. The
 * about tests cover the static text and size functions and the windows built with them. Screen
 * size and edition are global and are read while a window is built, so a test sets them,
 * constructs the window and puts them back at once.
 */
#include "tests/common/TestHome.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "windows/info/HDRAboutWindow.h"
#include "windows/info/HDRWelcomeWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

class WelcomeWindowTest : public ::testing::Test
{
protected:
    QTemporaryDir m_Dir{TestSupport::testHome() + QStringLiteral("/welcomeXXXXXX")};
    // Ends in a slash, so a file name can be appended as it stands, as iniPath does.
    QString folder() const { return m_Dir.path() + QLatin1Char('/'); }
    QString iniPath() const { return folder() + QStringLiteral("welcome.ini"); }
};

TEST_F(WelcomeWindowTest, WithoutFileTheBoxIsTickedAndNothingIsWritten)
{
    ASSERT_TRUE(m_Dir.isValid());
    HDRWelcomeWindow window(QStringLiteral("<p>Hallo</p>"), folder());
    EXPECT_TRUE(window.isShowAlways());
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_EQ(window.browser()->toPlainText(), QStringLiteral("Hallo"));
    EXPECT_TRUE(window.browser()->isReadOnly());
}

TEST_F(WelcomeWindowTest, UntickingWritesAtOnceAndKeepsTheHash)
{
    {
        // The block ends the QSettings, whose destructor writes the file, before the window looks
        // for it.
        QSettings settings(iniPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Hash"), QStringLiteral("abc123"));
    }
    HDRWelcomeWindow window(QString(), folder());
    EXPECT_TRUE(window.isShowAlways()); // a file without "ShowAlways"
    QTest::mouseClick(window.showAlwaysBox(), Qt::LeftButton);
    EXPECT_FALSE(window.isShowAlways());
    {
        QSettings settings(iniPath(), QSettings::IniFormat);
        // Read as text, this pins the stored word false; toBool would accept a 0 as well.
        EXPECT_EQ(settings.value(QStringLiteral("ShowAlways")).toString(), QStringLiteral("false"));
        EXPECT_EQ(settings.value(QStringLiteral("Hash")).toString(), QStringLiteral("abc123"));
    }
    // A new window reads the stored state; the reset ticks and writes true.
    HDRWelcomeWindow second(QString(), folder());
    EXPECT_FALSE(second.isShowAlways());
    second.resetShowAlways();
    EXPECT_TRUE(second.isShowAlways());
    QSettings settings(iniPath(), QSettings::IniFormat);
    EXPECT_TRUE(settings.value(QStringLiteral("ShowAlways")).toBool());
    EXPECT_EQ(settings.value(QStringLiteral("Hash")).toString(), QStringLiteral("abc123"));
}

TEST_F(WelcomeWindowTest, ResetWritesTrueEvenWhenAlreadyTickedAndHidden)
{
    HDRWelcomeWindow window(QString(), folder());
    ASSERT_FALSE(window.isVisible());
    // Ticking a box that is ticked already emits no toggled signal, so the reset has to write
    // without counting on a change of the box.
    window.resetShowAlways();
    QSettings settings(iniPath(), QSettings::IniFormat);
    EXPECT_TRUE(settings.contains(QStringLiteral("ShowAlways")));
    EXPECT_TRUE(settings.value(QStringLiteral("ShowAlways")).toBool());
}

TEST(AboutWindowTest, EveryPlaceholderInAnyCaseBecomesTheAddress)
{
    // Without translations every text is its key.
    EXPECT_EQ(HDRAboutWindow::versionText(QStringLiteral("https://example.org"), false),
              QStringLiteral("<H4>VERSION_NAME_NEUTRAL VERDANE VERDANE VERSION_NORMAL - V1.12.03607 - "
                             "NEUTRAL About copyright text & links"));
    EXPECT_EQ(HDRAboutWindow::versionText(QString(), true),
              QStringLiteral("<H4>VERSION_NAME_NEUTRAL CINAVO CINAVO VERSION_NORMAL - V1.14.03607 - "
                             "NEUTRAL About copyright text & links"));
    struct Case
    {
        const char *url, *expected;
    } cases[] = {{"https://example.org", "a https://example.org b https://example.org c https://example.org"},
                 {"", "a  b  c "}};
    // The three spellings differ only in case and are replaced alike. An empty address removes
    // them and leaves the blanks around them, which gives two blanks in a row.
    for (const Case &c : cases)
        EXPECT_EQ(HDRAboutWindow::withHomepage(QStringLiteral("a CODE_HOMEPAGEURL b code_homepageurl c Code_HomePageUrl"),
                                               QString::fromLatin1(c.url)),
                  QString::fromLatin1(c.expected));
}

TEST(AboutWindowTest, SizesFollowTheScreenWidth)
{
    struct Case
    {
        // The widths sit on both sides of each step: from 2559 to 2560 only the box grows, from
        // 3839 to 3840 every size does.
        int width, box, browser, bw, bh;
    } cases[] = {{1920, 730, 150, 76, 34}, {2559, 730, 150, 76, 34}, {2560, 780, 150, 76, 34},
                 {3839, 780, 150, 76, 34}, {3840, 1030, 200, 126, 42}};
    for (const Case &c : cases) {
        const auto s = HDRAboutWindow::sizesFor(c.width);
        EXPECT_EQ(s.boxWidth, c.box) << c.width;
        EXPECT_EQ(s.browserHeight, c.browser) << c.width;
        EXPECT_EQ(s.buttonWidth, c.bw) << c.width;
        EXPECT_EQ(s.buttonHeight, c.bh) << c.width;
    }
    const int oldWidth = MP_UI_GetScreenWidth(), oldHeight = MP_UI_GetScreenHeight();
    MP_UI_SetScreenSize(3840, 2160);
    HDRAboutWindow window(QStringLiteral("https://example.org"));
    // The old size can return before the checks, since the window took its measures while it was
    // built. A width of 3840 gives the 126 x 42 button of the last row above.
    MP_UI_SetScreenSize(oldWidth, oldHeight);
    EXPECT_EQ(window.okButton()->size(), QSize(126, 42));
    EXPECT_EQ(window.versionBrowser()->height(), 200);
    EXPECT_TRUE(window.licenceBrowser()->isReadOnly());
}

TEST(AboutWindowTest, TheVideoEditionNamesItselfAndListsTheVideoLicencesFirst)
{
    MP_UI_SetVideoEdition(1);
    HDRAboutWindow window(QStringLiteral("https://example.org"));
    MP_UI_SetVideoEdition(0);
    EXPECT_TRUE(window.versionBrowser()->toPlainText().startsWith(
        QStringLiteral("VERSION_NAME_NEUTRAL CINAVO CINAVO VERSION_NORMAL - V1.14.03607 - ")));
    // The two licence texts follow each other in the plain text with no separator, video first;
    // the image edition below shows the second one alone.
    EXPECT_EQ(window.licenceBrowser()->toPlainText(), QStringLiteral("About License Liste + VideoAbout License Liste"));
    HDRAboutWindow image{QString()};
    EXPECT_EQ(image.licenceBrowser()->toPlainText(), QStringLiteral("About License Liste"));
}

TEST(AboutWindowTest, OkEndsTheModalRun)
{
    HDRAboutWindow window{QString()};
    window.show();
    ASSERT_TRUE(window.isVisible());
    // The click goes to the button itself, so its connection to closing the window is checked too.
    QTest::mouseClick(window.okButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
