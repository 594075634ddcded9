#include "mainwindow/CRememberedSettings.h"
#include "tests/common/FullDiskChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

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

// collapsibles.ini of several kilobytes, and one more state stored on a disk
// with room for 512 bytes (in a child process, as the limit holds for a
// whole process): the library alone would cut the file to 512 bytes and
// say nothing. The file keeps its bytes and a line names the failure.
TEST_F(RememberedSettings, AFullDiskKeepsTheCollapsibleStates)
{
    for (int i = 0; i < 200; ++i)
        CRememberedSettings::storeCollapsibleState(QStringLiteral("PostProcessingDock/Section%1").arg(i), i % 2);
    QFile file(CRememberedSettings::CollapsiblesFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    ASSERT_GT(before.size(), 2000);

    const TestSupport::SChildRun run = TestSupport::runOnFullDisk(
        QStringLiteral("RememberedSettings.DISABLED_StoresOnAFullDisk"), 512, QDir::homePath());
    ASSERT_TRUE(run.bFinished) << run.strOutput.toStdString();
    EXPECT_EQ(run.iExitCode, 0) << run.strOutput.toStdString();
    EXPECT_TRUE(run.strOutput.contains(QStringLiteral("CRememberedSettings -> SelectivePainter/Radar could not be stored: ")
                                       + CRememberedSettings::CollapsiblesFilePath() + QStringLiteral(": ")))
        << run.strOutput.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The child half of the test above.
TEST_F(RememberedSettings, DISABLED_StoresOnAFullDisk)
{
    const TestSupport::CFullDiskChildHome home;
    if (!home.active())
        GTEST_SKIP() << "started by AFullDiskKeepsTheCollapsibleStates";
    CRememberedSettings::storeCollapsibleState(QStringLiteral("SelectivePainter/Radar"), false);
    EXPECT_TRUE(CRememberedSettings::fetchCollapsibleState(QStringLiteral("PostProcessingDock/Section1")));
    EXPECT_FALSE(CRememberedSettings::hasCollapsibleState(QStringLiteral("SelectivePainter/Radar")));
}

// A FIFO at either file's name (one the start could not set aside) would
// block the settings library for ever: every call keeps off it and answers
// with its default, and a store leaves it where it is.
TEST_F(RememberedSettings, AFifoAtTheFilesNameGivesTheDefaultsWithoutBlocking)
{
    const QStringList fifos = {CRememberedSettings::CollapsiblesFilePath(), CRememberedSettings::LastSaveFormatFilePath()};
    for (const QString &fifo : fifos) {
        QDir().mkpath(QFileInfo(fifo).absolutePath());
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }
    struct {
        bool has = true, fetched = false;
        QString folder = QStringLiteral("unset");
    } seen;
    auto calls = std::async(std::launch::async, [&] {
        CRememberedSettings::storeCollapsibleState(QStringLiteral("PostProcessingDock/Radar"), false);
        CRememberedSettings::storeLastDialogPath(QStringLiteral("/a/b.jpg"), QStringLiteral("lastOpen"), true);
        seen.has = CRememberedSettings::hasCollapsibleState(QStringLiteral("PostProcessingDock/Radar"));
        seen.fetched = CRememberedSettings::fetchCollapsibleState(QStringLiteral("PostProcessingDock/Radar"));
        seen.folder = CRememberedSettings::fetchLastDialogPath(QStringLiteral("lastOpen"));
    });
    const bool ended = calls.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!ended) {
        // Let the blocked opens through, so that the test reports instead of hanging.
        for (int round = 0; round < 8 && calls.wait_for(std::chrono::milliseconds(200)) != std::future_status::ready; ++round)
            for (const QString &fifo : fifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
    }
    calls.wait();
    ASSERT_TRUE(ended) << "a call blocked on the FIFO";
    EXPECT_FALSE(seen.has);
    EXPECT_TRUE(seen.fetched);
    EXPECT_EQ(seen.folder, QString());
    for (const QString &fifo : fifos) {
        EXPECT_FALSE(QFileInfo(fifo).isFile()) << fifo.toStdString();
        QFile::remove(fifo);
    }
}
