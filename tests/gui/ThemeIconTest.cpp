// GUI::ThemeIcon: the icon QIcon::fromTheme gives, the fallback for names the
// theme lacks, and a remembered name that follows a later change of theme.
#include "gui/GUIStyle.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ThemeIconTestNs {

// Writes a one-folder theme "dots" under root holding 16 x 16 squares.
void writeTheme(const QString &root, const std::vector<std::pair<const char *, QRgb>> &icons)
{
    const QString theme = QDir(root).filePath(QStringLiteral("dots"));
    QDir().mkpath(theme + QStringLiteral("/16x16"));
    QFile index(theme + QStringLiteral("/index.theme"));
    // A failing ASSERT returns from writeTheme alone, but it counts as a fatal failure in SetUp,
    // so gtest skips the test body.
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=dots\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
    index.close();
    for (const auto &[name, rgb] : icons) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(rgb);
        ASSERT_TRUE(image.save(theme + QStringLiteral("/16x16/") + QLatin1String(name) + QStringLiteral(".png")));
    }
}

// Converting to one format makes QImage's comparison depend on the pixels. Null icons give null
// images, which compare equal.
QImage shown(const QIcon &icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); }

class ThemeIconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Search paths and theme name are process-wide, so they are saved before the first change
        // and put back in TearDown.
        m_oldPaths = QIcon::themeSearchPaths();
        m_oldName = QIcon::themeName();
        // Both folders hold a theme with the same name. "Shared" differs in colour between them,
        // "Red" exists in the first alone and "Late" in the second alone.
        writeTheme(m_first.path(), {{"Red", qRgb(255, 0, 0)}, {"Shared", qRgb(0, 0, 255)}});
        writeTheme(m_second.path(), {{"Shared", qRgb(0, 255, 0)}, {"Late", qRgb(255, 255, 0)}});
        QIcon::setThemeSearchPaths({m_first.path()});
        QIcon::setThemeName(QStringLiteral("dots"));
    }
    void TearDown() override
    {
        QIcon::setThemeSearchPaths(m_oldPaths);
        QIcon::setThemeName(m_oldName);
    }
    QTemporaryDir m_first, m_second;
    QStringList m_oldPaths;
    QString m_oldName;
};

TEST_F(ThemeIconTest, GivesWhatFromThemeGives)
{
    const QIcon fallback(QPixmap(8, 8));
    for (const char *name : {"Red", "Shared", "NotThere"}) {
        SCOPED_TRACE(name);
        // The second pass asks for a name that ThemeIcon has already looked up, so a remembered
        // answer is compared as well as a fresh one.
        for (int pass = 0; pass < 2; ++pass) {
            const QIcon ours = GUI::ThemeIcon(QLatin1String(name));
            const QIcon qts = QIcon::fromTheme(QLatin1String(name));
            EXPECT_EQ(ours.isNull(), qts.isNull());
            EXPECT_EQ(ours.availableSizes(), qts.availableSizes());
            EXPECT_EQ(shown(ours), shown(qts));
            // Equal cache keys mean the same icon data, not just equal pixels. For "NotThere" both
            // calls must hand back the fallback itself.
            EXPECT_EQ(GUI::ThemeIcon(QLatin1String(name), fallback).cacheKey(),
                      QIcon::fromTheme(QLatin1String(name), fallback).cacheKey());
        }
    }
    EXPECT_TRUE(GUI::ThemeIcon(QStringLiteral("NotThere")).isNull());
    EXPECT_EQ(shown(GUI::ThemeIcon(QStringLiteral("Red"))).pixel(8, 8), qRgb(255, 0, 0));
}

TEST_F(ThemeIconTest, RememberedNamesFollowANewThemeFolder)
{
    // These look-ups come before the switch so that a hit ("Shared") and a miss ("Late") are both
    // known already; neither answer may survive the new folder.
    ASSERT_EQ(shown(GUI::ThemeIcon(QStringLiteral("Shared"))).pixel(8, 8), qRgb(0, 0, 255));
    ASSERT_TRUE(GUI::ThemeIcon(QStringLiteral("Late")).isNull());
    QIcon::setThemeSearchPaths({m_second.path()});
    EXPECT_EQ(shown(GUI::ThemeIcon(QStringLiteral("Shared"))).pixel(8, 8), qRgb(0, 255, 0));
    EXPECT_FALSE(GUI::ThemeIcon(QStringLiteral("Late")).isNull());
    EXPECT_EQ(shown(GUI::ThemeIcon(QStringLiteral("Late"))).pixel(8, 8), qRgb(255, 255, 0));
    EXPECT_TRUE(GUI::ThemeIcon(QStringLiteral("Red")).isNull());
}

} // namespace ThemeIconTestNs
