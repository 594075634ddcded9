// The image file filter, the remembered filter, dialog folders, format keys
// and the readability test that builds a series' entries.
#include "model/export/CImageOpening.h"

#include "model/CExposureEnvironment.h"
#include <FreeImage.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace imageopeningtest {

TEST(ImageOpening, FilterTextListsTheImageTypes)
{
    const QString filter = ImageFileFilter();
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Alle Dateien (*.*);;JPEG (*.jpeg *.jpg *.jp2 *.jif);;")));
    EXPECT_TRUE(filter.endsWith(QStringLiteral(";;others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)")));
    // 29 separators mean 30 filter entries. Adding or removing an image type changes this count.
    EXPECT_EQ(filter.count(QStringLiteral(";;")), 29);
    EXPECT_TRUE(filter.contains(QStringLiteral(";;TIFF (*.tif *.tiff *.tif32);;")));
}

TEST(ImageOpening, LastFileFilterIsRemembered)
{
    // The file lies outside any temporary folder and outlasts a run, so it is removed at the start
    // and again at the end of the test.
    QFile::remove(LastFileFilterFilePath());
    EXPECT_EQ(FetchLastFileFilter(), QString());
    StoreLastFileFilter(QStringLiteral("PNG (*.png)"));
    EXPECT_EQ(FetchLastFileFilter(), QStringLiteral("PNG (*.png)"));
    {
        // The inner scope matters: QSettings writes pending changes at the latest when it is
        // destroyed, so the removal is on disk before the filter is fetched again.
        QSettings s(LastFileFilterFilePath(), QSettings::IniFormat);
        s.remove(QStringLiteral("FileFilter"));
    }
    EXPECT_EQ(FetchLastFileFilter(), QString());
    // A file that is no INI text at all gives no filter.
    QFile junk(LastFileFilterFilePath());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, '\0'));
    // Closing flushes the buffered bytes; without it the fetch below could still see an empty
    // file.
    junk.close();
    EXPECT_EQ(FetchLastFileFilter(), QString());
    QFile::remove(LastFileFilterFilePath());
}

TEST(ImageOpening, DialogFolders)
{
    EXPECT_EQ(OpenDialogStartFolder("/last", "", "/pics"), QStringLiteral("/last"));
    // A non-empty second folder wins over the last one, and the third is used when both are empty.
    EXPECT_EQ(OpenDialogStartFolder("/last", "/opt", "/pics"), QStringLiteral("/opt"));
    EXPECT_EQ(OpenDialogStartFolder("", "", "/pics"), QStringLiteral("/pics"));
    EXPECT_TRUE(ShouldRememberOpenDialogFolder(true, ""));
    // While the second folder is set, the chosen one is not remembered, even if the first argument
    // is true.
    EXPECT_FALSE(ShouldRememberOpenDialogFolder(true, "/opt"));
    EXPECT_FALSE(ShouldRememberOpenDialogFolder(false, ""));
}

TEST(ImageOpening, FormatKeysFollowTheFirstFileIgnoringCase)
{
    // The table mixes upper and lower case on purpose. pict and pic have separate keys, so
    // comparing just the start of an extension would be wrong, and an empty path must give the
    // unknown key.
    const char *cases[][2] = {
        {"/a/IMG.NEF", "0088_Format_RawNikon"},  {"x.rwl", "0084_Format_RawLeica"},
        {"x.RW2", "0090_Format_RawPanasonic"},   {"x.jpeg", "0051_Format_jpg"},
        {"x.tif32", "0054_Format_tif"},          {"x.TIFF", "0054_Format_tif"},
        {"x.pict", "0063_Format_pict"},          {"x.pic", "0064_Format_pic"},
        {"x.3fr", "0083_Format_RawHasselblad"},  {"x.arw", "0094_Format_RawSony"},
        {"x.gif", "0099_Format_unknown"},        {"", "0099_Format_unknown"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatActionKey(QLatin1String(c[0])), QLatin1String(c[1])) << c[0];
}

TEST(ImageOpening, OnlyReadableImagesBecomeEntriesInListOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.path() + QStringLiteral("/one.png");
    const QString text = dir.path() + QStringLiteral("/two.txt");
    const QString third = dir.path() + QStringLiteral("/three.tif");
    FIBITMAP *b = FreeImage_Allocate(16, 12, 24);
    // FreeImage_Save takes a narrow path, so encodeName converts the QString to the encoding the
    // system uses for file names.
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(first).constData(), 0));
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(third).constData(), 0));
    FreeImage_Unload(b);
    QFile t(text);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("just words");
    t.close();

    const VecSExp entries =
        CheckReadableImages({first, text, third, dir.path() + QStringLiteral("/missing.png")}, false);
    // This has to be an ASSERT because the lines below index the list. The text file and the
    // missing file are skipped without ending the scan, so three.tif moves up to index 1.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].path, first);
    EXPECT_EQ(entries[1].path, third);
    // With false as the second argument the entries come back without a loaded bitmap.
    EXPECT_EQ(entries[0].bitmap, nullptr);
    EXPECT_TRUE(CheckReadableImages({}, false).isEmpty());
}

TEST(ImageOpening, ProgressStepsOfASeriesLoad)
{
    SExposureDevelopSettings s;
    EXPECT_EQ(SeriesLoadProgressSteps(s), 3);
    s.bAlignment = true;
    EXPECT_EQ(SeriesLoadProgressSteps(s), 3); // a group without a checked box
    // A step counts when the group and a box in it are both set. Exposure optimisation and
    // de-ghosting need no box, so the last total is 3 + 1 + 2 = 6.
    s.bAlignMicro = true;
    EXPECT_EQ(SeriesLoadProgressSteps(s), 4);
    s.bExposureOptimisation = s.bDeGhosting = true;
    EXPECT_EQ(SeriesLoadProgressSteps(s), 6);
}

} // namespace imageopeningtest
} // namespace
