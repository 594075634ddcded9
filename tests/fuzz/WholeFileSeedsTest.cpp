// The whole-file fuzz reader takes a folder of outside files as extra
// inputs: the file's ending names the way it is read.
#include "tests/fuzz/FuzzReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

TEST(WholeFileSeeds, OutsideFilesJoinByTheirEnding)
{
    const SReader reader = wholeImageFiles();
    ASSERT_TRUE(reader.kept);
    qunsetenv("VERDANE_FUZZ_FILES");
    const std::vector<QByteArray> alone = reader.kept({});
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Ways by ending: 0 JPEG, 2 camera RAW, 6 TIFF, 8 JPEG XR; a text file
    // and a folder join no way.
    ASSERT_TRUE(put(folder.filePath("a.JPG"), "jpeg bytes"));
    ASSERT_TRUE(put(folder.filePath("b.nef"), "raw bytes"));
    ASSERT_TRUE(put(folder.filePath("c.tiff"), "tiff bytes"));
    ASSERT_TRUE(put(folder.filePath("d.wdp"), "jxr bytes"));
    ASSERT_TRUE(put(folder.filePath("e.txt"), "text"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("f.jpg"));
    qputenv("VERDANE_FUZZ_FILES", QFile::encodeName(folder.path()));
    const std::vector<QByteArray> with = reader.kept({});
    qunsetenv("VERDANE_FUZZ_FILES");
    ASSERT_EQ(with.size(), alone.size() + 4);
    const std::vector<QByteArray> added(with.end() - 4, with.end());
    EXPECT_EQ(added[0], QByteArray(1, char(0)) + "jpeg bytes");
    EXPECT_EQ(added[1], QByteArray(1, char(2)) + "raw bytes");
    EXPECT_EQ(added[2], QByteArray(1, char(6)) + "tiff bytes");
    EXPECT_EQ(added[3], QByteArray(1, char(8)) + "jxr bytes");
}

} // namespace
