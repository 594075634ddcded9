#include "mainwindow/CRememberedSettings.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace {
namespace remembered_test {
class RememberedSettings : public ::testing::Test
{
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        QFile::remove(CRememberedSettings::LastSaveFormatFilePath());
        QFile::remove(CRememberedSettings::CollapsiblesFilePath());
    }
};
} // namespace remembered_test
} // namespace

using remembered_test::RememberedSettings;

TEST_F(RememberedSettings, DialogPathIsStoredWithForwardSlashes)
{
    // Fetching before any store gives nothing and leaves no file behind.
    EXPECT_EQ(CRememberedSettings::fetchLastDialogPath("lastDialogPath"), QString());
    EXPECT_FALSE(QFile::exists(CRememberedSettings::LastSaveFormatFilePath()));
    EXPECT_TRUE(CRememberedSettings::LastSaveFormatFilePath().startsWith(QDir::homePath() + "/Verdane 1/"));

    struct Case
    {
        const char *path;
        bool cut;
        const char *stored;
    };
    const Case cases[] = {
        {"C:\\Bilder\\Serie\\a.tif", true, "C:/Bilder/Serie"},
        {"D:\\Fotos", false, "D:/Fotos"},
        {"a.tif", true, "a.tif"},
        {"/home/u/Bilder/b.jpg", true, "/home/u/Bilder"},
    };
    for (const Case &c : cases) {
        CRememberedSettings::storeLastDialogPath(c.path, "lastDialogPath", c.cut);
        EXPECT_EQ(CRememberedSettings::fetchLastDialogPath("lastDialogPath"), QString(c.stored)) << c.path;
    }
    // Other keys of the same file are left alone.
    QSettings(CRememberedSettings::LastSaveFormatFilePath(), QSettings::IniFormat).setValue("lastSavedFormat", 3);
    CRememberedSettings::storeLastDialogPath("E:/x/y.png", "lastDialogPath", true);
    EXPECT_EQ(QSettings(CRememberedSettings::LastSaveFormatFilePath(), QSettings::IniFormat)
                  .value("lastSavedFormat")
                  .toUInt(),
              3u);
}

TEST_F(RememberedSettings, CollapsibleStatesDefaultToOpen)
{
    EXPECT_TRUE(CRememberedSettings::fetchCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(CRememberedSettings::hasCollapsibleState("PostProcessingDock/Radar"));

    CRememberedSettings::storeCollapsibleState("PostProcessingDock/Radar", false);
    CRememberedSettings::storeCollapsibleState("SelectivePainter/Radar", true);
    EXPECT_TRUE(CRememberedSettings::hasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(CRememberedSettings::fetchCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_TRUE(CRememberedSettings::fetchCollapsibleState("SelectivePainter/Radar"));
    // A key with "/" is a group and a key inside it.
    QSettings file(CRememberedSettings::CollapsiblesFilePath(), QSettings::IniFormat);
    EXPECT_TRUE(file.childGroups().contains("PostProcessingDock"));

    // The empty key stores nothing and reads as open.
    CRememberedSettings::storeCollapsibleState("", false);
    EXPECT_TRUE(CRememberedSettings::fetchCollapsibleState(""));
    EXPECT_FALSE(CRememberedSettings::hasCollapsibleState(""));
}

TEST_F(RememberedSettings, BadContentKeepsTheDefaults)
{
    QDir().mkpath(QFileInfo(CRememberedSettings::CollapsiblesFilePath()).absolutePath());
    {
        QFile file(CRememberedSettings::CollapsiblesFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[PostProcessingDock]\nToneMapping=vielleicht\nPostProcess=false\nRadar=1, 2\n\x01\xff garbage");
    }
    EXPECT_FALSE(CRememberedSettings::hasCollapsibleState("PostProcessingDock/ToneMapping"));
    EXPECT_TRUE(CRememberedSettings::fetchCollapsibleState("PostProcessingDock/ToneMapping"));
    EXPECT_FALSE(CRememberedSettings::hasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_TRUE(CRememberedSettings::fetchCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(CRememberedSettings::fetchCollapsibleState("PostProcessingDock/PostProcess"));

    {
        QFile file(CRememberedSettings::LastSaveFormatFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("lastDialogPath=a, b\n");
    }
    EXPECT_EQ(CRememberedSettings::fetchLastDialogPath("lastDialogPath"), QString());
}
