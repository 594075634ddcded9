// Names, folders, family link files and series pixel work of the hand-over.
#include "model/export/CHandOver.h"
#include "model/export/CSaveFormats.h"

#include "engine/settings/MP_limits.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {
namespace hand_over_test {

// ASSERT_TRUE in a void helper leaves just the helper, so after a failed open the test runs on and
// a later expectation fails too. Truncate replaces old content, so a second touch of the same path
// starts from an empty file.
void touch(const QString &path, const QByteArray &content = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Writes a small script and returns its full path for use as the Application value of a link file.
// With groupWritable the mode is rwxrwx--- instead of rwxr-x---, so the two kinds differ in a
// single permission bit.
QString program(const QDir &dir, const QString &name, bool groupWritable = false)
{
    const QString path = dir.filePath(name);
    touch(path, "#!/bin/sh\nexit 0\n");
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                    | QFileDevice::ReadGroup | QFileDevice::ExeGroup;
    if (groupWritable)
        mode |= QFileDevice::WriteGroup;
    // The mode is set after the file has been written and closed, so the bits do not depend on the
    // defaults a new file gets.
    QFile::setPermissions(path, mode);
    return path;
}

TEST(HandOverNames, BesideTheSourceWithPrefixSuffixAndTimeStamp)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The path goes in with backslashes, yet the folder must come back with forward slashes and
    // one closing slash, because the expectations below append file names to it directly.
    const QString folder = HandOverSourceFolder(QDir::toNativeSeparators(dir.filePath("IMG_1.CR2")).replace('/', '\\'));
    EXPECT_EQ(folder, dir.path() + "/");
    // The underscore belongs to the part that is added: an empty prefix or suffix brings none, so
    // "IMG_1" with two empty parts stays "IMG_1".
    const QString name = HandOverName("IMG_1", "pre", "post");
    EXPECT_EQ(name, "pre_IMG_1_post");
    EXPECT_EQ(HandOverName("IMG_1", "", ""), "IMG_1");
    EXPECT_EQ(HandOverName("IMG_1", "", "post"), "IMG_1_post");

    // A fixed moment keeps the expected names constant. Month 1 must appear as "01", which gives
    // _20240131_235959.
    const QDateTime now(QDate(2024, 1, 31), QTime(23, 59, 59));
    EXPECT_EQ(HandOverTimeStamp(now), "_20240131_235959");
    EXPECT_EQ(HandOverSaveTarget(folder, name, ".tiff", now), folder + "pre_IMG_1_post.tiff");
    // The stamp is added when the plain name is taken. Before this file exists the target is
    // pre_IMG_1_post.tiff, afterwards the same call gives the stamped name.
    touch(folder + "pre_IMG_1_post.tiff");
    EXPECT_EQ(HandOverSaveTarget(folder, name, ".tiff", now), folder + "pre_IMG_1_post_20240131_235959.tiff");

    // A 32-bit TIFF is written as ".tif": that name decides, and the
    // program is handed the ".tif" name.
    EXPECT_EQ(HandOverSaveTarget(folder, name, ".tif32", now), folder + "pre_IMG_1_post.tif32");
    // The existing .tiff did not block the .tif32 target above. This .tif does, since SaveFileName
    // maps .tif32 to .tif and both would end in the same file.
    touch(folder + "pre_IMG_1_post.tif");
    const QString target = HandOverSaveTarget(folder, name, ".tif32", now);
    EXPECT_EQ(target, folder + "pre_IMG_1_post_20240131_235959.tif32");
    EXPECT_EQ(SaveFileName(target), folder + "pre_IMG_1_post_20240131_235959.tif");

    // Indexes 0 to 2 are the known formats. Values outside that range, here -1 and 7, fall back to
    // ".tiff" instead of failing.
    const struct {
        int index;
        const char *extension;
    } formats[] = {{0, ".tif"}, {1, ".jpg"}, {2, ".tiff"}, {-1, ".tiff"}, {7, ".tiff"}};
    for (const auto &f : formats)
        EXPECT_EQ(HandOverExtension(f.index), f.extension) << f.index;
}

TEST(HandOverFolder, PrivateAndClearedOfOldHandOvers)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath("VERDANEOrmandaExport");
    QString error;
    QStringList removed;
    // The folder does not exist yet, so this call has to create it. The returned path carries a
    // closing slash that the argument lacks.
    EXPECT_EQ(PrepareHandOverFolder(folder, &removed, &error), folder + "/");
    EXPECT_TRUE(removed.isEmpty());
    // The mask keeps the read and write bits of group and others; an empty result means that none
    // of the four is set.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                  | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());

    // Four of the five names carry an extension that gets cleared. keep.png shows that clearing
    // goes by extension and does not empty the whole folder.
    for (const char *name : {"a.tif", "b.tiff", "c.jpg", "d.jpeg", "keep.png"})
        touch(folder + "/" + name);
    QDir().mkpath(folder + "/sub.tif"); // folders are left alone
    EXPECT_EQ(PrepareHandOverFolder(folder, &removed, &error), folder + "/");
    EXPECT_EQ(removed.size(), 4);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"keep.png"});
    EXPECT_TRUE(QFileInfo(folder + "/sub.tif").isDir());

    // A link planted in its place, or a file, is refused and left alone.
    const QString elsewhere = dir.filePath("elsewhere");
    QDir().mkpath(elsewhere);
    touch(elsewhere + "/victim.tif");
    const QString linked = dir.filePath("linked");
    // The link is named "linked" and points to "elsewhere". If the preparation followed it,
    // victim.tif would match the cleared extensions and be deleted in a folder that is not its
    // own.
    ASSERT_TRUE(QFile::link(elsewhere, linked));
    // The text is cleared before each refused call, so a non-empty error afterwards must come from
    // that call. Refusal shows as an empty path together with an error text.
    error.clear();
    EXPECT_TRUE(PrepareHandOverFolder(linked, &removed, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(elsewhere + "/victim.tif"));
    touch(dir.filePath("plain"));
    error.clear();
    EXPECT_TRUE(PrepareHandOverFolder(dir.filePath("plain"), &removed, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

// The list is sorted by family ascending, then version descending, then link file name. Entries
// that fail a check are dropped one by one and do not spoil the rest of the list.
TEST(HandOverFamily, LinkFilesListedByFamilyVersionAndName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QDir folder(dir.path());
    const QString good = program(folder, "good");
    const QString other = program(folder, "other");
    const QString shared = program(folder, "shared", true);
    auto link = [&](const QString &file, const QString &content) { touch(folder.filePath(file), content.toUtf8()); };
    // The four-argument form of arg() replaces the markers in one pass, so a percent sign inside a
    // path or name would not be taken for another marker.
    auto entry = [](const QString &app, const QString &name, const QString &family, const QString &version) {
        return QStringLiteral("[General]\nApplication=%1\nPath=/x\nDisplay_Name=%2\nVersion_Family=%3\n"
                              "Version_Version=%4\n")
            .arg(app, name, family, version);
    };
    link("b.ini", entry(good, "Bravo", "3", "1"));
    link("a.ini", entry(other, "Alpha", "3", "1"));  // same family and version: by file name
    link("c.ini", entry(good, "Charlie", "3", "4")); // higher version first
    link("d.ini", entry(good, "Delta", "1", "0"));   // lower family first
    link("own.ini", entry(good, "Own", "15", "2"));  // this edition
    link("sib.ini", entry(good, "Sibling", "15", "3"));
    link("vid.ini", entry(good, "Cinavo video", "4", "1"));
    link("ver.ini", entry(good, "TooNew", "4", "7"));
    link("neg.ini", entry(good, "Negative", "-1", "1"));
    link("open.ini", entry(shared, "Writable", "4", "1")); // others could change it
    link("missing.ini", entry(folder.filePath("gone"), "Gone", "4", "1"));
    link("nokeys.ini", "[General]\nSomething=1\n");
    link("types.ini", entry(good, "Typeless", "abc", "x")); // read as 0 and 0
    link("garbage.ini", QString(QByteArray("\x00\xff[[[=\n", 7)));
    // The entry itself is well formed and the added semicolons are an INI comment, so size is what
    // sets this file apart: more than 70000 bytes, and it is not listed.
    touch(folder.filePath("huge.ini"), entry(good, "Huge", "4", "1").toUtf8() + QByteArray(70000, ';'));

    QStringList names;
    QStringList apps;
    // 15 and 2 are the caller's own family and version. "Own" matches both and is left out, while
    // "Sibling" with 15 and 3 stays in.
    for (const SFamilyApplication &app : ListFamilyApplications(dir.path(), 15, 2)) {
        names << app.strDisplayName;
        apps << app.strApplication;
    }
    EXPECT_EQ(names, (QStringList{"Typeless", "Delta", "Charlie", "Alpha", "Bravo", "Sibling"}));
    // Alpha, at index 3, is the one listed entry that uses the other program, so this shows that
    // path and display name stay paired through the sorting. value() yields an empty string if the
    // list is too short, where [] would be out of range.
    EXPECT_EQ(apps.value(3), other);
    EXPECT_TRUE(ListFamilyApplications(dir.filePath("no ProjectData"), 15, 2).isEmpty());

    // With duplicate names the last match counts: "A" stands at 0 and 2 and gives 2. A name that
    // is not in the list gives -1.
    EXPECT_EQ(SelectedFamilyIndex({"A", "B", "A"}, "A"), 2);
    EXPECT_EQ(SelectedFamilyIndex({"A", "B"}, "Gone"), -1);
}

TEST(HandOverSeries, NumberedNamesRangesAndGamma)
{
    EXPECT_EQ(NumberedSeriesName("/bilder/serie.tiff", 1), "/bilder/serie_01.tiff");
    EXPECT_EQ(NumberedSeriesName("/bilder/serie.tiff", 11), "/bilder/serie_11.tiff");
    // The number goes before the extension of the file name; the dot in the folder "a.b" must not
    // be taken for the start of the extension.
    EXPECT_EQ(NumberedSeriesName("/a.b/x.tif", 3), "/a.b/x_03.tif");

    const struct {
        int range;
        int n;
        std::vector<float> fractions;
        std::vector<float> ev;
    } exposures[] = {
        {0, 3, {0.45f, 0.5f, 0.55f}, {-1, 0, 1}},
        {2, 5, {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}, {-4, -2, 0, 2, 4}},
    };
    for (const auto &c : exposures)
        for (int i = 0; i < c.n; ++i) {
            const float f = SeriesExposureFraction(SeriesRange(c.range), i, c.n);
            EXPECT_NEAR(f, c.fractions[size_t(i)], 1e-6f) << c.range << " " << i;
            // A fraction of 0.5 is the neutral exposure and the full scale spans 20 EV: 0.45 gives
            // (0.45 - 0.5) * 20 = -1 EV, and 0.7 gives +4 EV.
            EXPECT_NEAR((f - 0.5f) * 20.0f, c.ev[size_t(i)], 1e-5f);
        }
    EXPECT_FLOAT_EQ(SeriesGamma(SeriesRange(1), 0, 3), 3.0f);
    // The series falls from 3.0 to 0.35, but the middle is neither the arithmetic mean of 1.675
    // nor the geometric mean of about 1.025. A simpler interpolation would therefore change the
    // saved pictures.
    EXPECT_NEAR(SeriesGamma(SeriesRange(1), 1, 3), 1.1262f, 1e-4f);
    EXPECT_FLOAT_EQ(SeriesGamma(SeriesRange(1), 2, 3), 0.35f);
    EXPECT_EQ(SeriesRange(3).iEV, 6);

    std::vector<std::uint16_t> table(65536);
    BuildSeriesGammaTable(2.0f, table.data());
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[65535], 65535);
    // The value is raised to gamma itself, not to its inverse: 32768 * 32768 / 65535 is about
    // 16384.25. With the exponent 1/2 the entry would be near 46340.
    EXPECT_EQ(table[32768], 16384); // truncated, not rounded
    BuildSeriesGammaTable(1.0f, table.data());
    // Gamma 1 must leave the values as they are. A result just below v that lost its fraction
    // would show up here as v - 1.
    for (int v : {0, 1, 4711, 65534, 65535})
        EXPECT_EQ(table[size_t(v)], v);
}

TEST(HandOverSeries, PixelWorkInBands)
{
    MP_resetSettings(4, 1920, 1080);
    // 13 rows cannot be divided evenly among 2, 3 or 4 bands, so rows left over by a wrong split
    // would show up.
    const int w = 7, h = 13;
    std::vector<std::uint16_t> source(size_t(w) * h * 3);
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = std::uint16_t(i * 311 % 65536);
    std::vector<std::uint16_t> table(65536);
    BuildSeriesGammaTable(0.5f, table.data());
    // The fill value 1 cannot come from this table: with gamma 0.5 an input of 0 gives 0 and an
    // input of 1 already gives about 255. A sample that was never written therefore fails the
    // comparison.
    std::vector<std::uint16_t> out(source.size(), 1);
    ASSERT_EQ(ApplySeriesGammaTable(source.data(), out.data(), w, h, table.data()), 0);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_EQ(out[i], table[source[i]]) << i;
    EXPECT_EQ(ApplySeriesGammaTable(nullptr, out.data(), w, h, table.data()), -2);
    // The error codes are kept apart: -2 stands for a missing picture, -7 for a width or height
    // that is not positive.
    EXPECT_EQ(ApplySeriesGammaTable(source.data(), out.data(), 0, h, table.data()), -7);

    // The depth map is saved grey from its green values.
    ASSERT_EQ(GreyPictureFromGreen(source.data(), w, h, out.data()), 0);
    for (size_t p = 0; p < size_t(w) * h; ++p)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(out[p * 3 + size_t(c)], source[p * 3 + 1]) << p;
    // The first w * h samples of the same buffer now serve as a plane with one value per pixel, so
    // pixel p reads source[p] and not source[p * 3 + 1].
    ASSERT_EQ(GreyPictureFromPlane(source.data(), w, h, out.data()), 0);
    for (size_t p = 0; p < size_t(w) * h; ++p)
        ASSERT_EQ(out[p * 3 + 2], source[p]) << p;
    EXPECT_EQ(GreyPictureFromPlane(source.data(), w, -1, out.data()), -7);
}

} // namespace hand_over_test
} // namespace
