// The plug-in interchange file: element order, HTML text, the image count,
// bad input, and the check of the place the result is written back to.
#include "model/export/CInterchangeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace interchangetest {

// The body goes in as raw XML, so callers escape for themselves; a bare ampersand there would make
// the text malformed.
QString lif(const QString &body) { return QStringLiteral("<?xml version=\"1.0\"?><LIF>") + body + "</LIF>"; }

TEST(InterchangeParse, ElementOrderDecidesPathsAndAcceptedImages)
{
    // ImportPath after the images: the paths start with "/"; the count was
    // still 1 when Image0001 was met, so only Image0000 is accepted.
    const SInterchangeFile late = ParseInterchangeText(
        lif("<Image0000>a.tif</Image0000><Image0001>b.tif</Image0001><ImageCount>3</ImageCount>"
            "<ImportPath>/data/in</ImportPath><Image0002>c.tif</Image0002>"));
    // Image0000 met an import path that was still empty, so only the joining slash stands before
    // its name. Image0002 comes after both the count of 3 and the path, and 2 < 3 lets it in.
    EXPECT_EQ(late.imagePaths, (QStringList{"/a.tif", "/data/in/c.tif"}));
    EXPECT_EQ(late.iImageCount, 3);

    const SInterchangeFile normal = ParseInterchangeText(
        lif("<SourceApplication>Lightroom</SourceApplication><ImageCount>2</ImageCount><ImportPath>/in</ImportPath>"
            "<Image0001>two.tif</Image0001><Image0000>one.tif</Image0000><Image00000>x.tif</Image00000>"
            "<ExportPath>/out</ExportPath><ExportImage>result.tif</ExportImage><PluginType>filter</PluginType>"
            "<SourcePath>C:/Bilder/</SourcePath>"));
    // The list keeps the order of the elements, not of their numbers. Image00000 has five digits
    // and adds nothing, although the count of 2 has room for index 0.
    EXPECT_EQ(normal.imagePaths, (QStringList{"/in/two.tif", "/in/one.tif"}));
    EXPECT_EQ(normal.strSourceApplication, "Lightroom");
    EXPECT_EQ(normal.strExportPath, "/out");
    EXPECT_EQ(normal.strExportImage, "result.tif");
    // Lower case is not the filter type.
    EXPECT_EQ(normal.strPluginType, "filter");
    EXPECT_NE(normal.strPluginType, "FILTER");
    // The slash is appended even when the path already ends in one.
    EXPECT_EQ(normal.strSourcePath, "C:/Bilder//");
    // one.tif came from Image0000 but is second in the list, so the 1 in this line is not the
    // number in the element's name.
    EXPECT_TRUE(normal.logLines.contains("Path of Image 1: /in/one.tif"));
    EXPECT_TRUE(normal.logLines.contains("ExportFile: result.tif"));
}

TEST(InterchangeParse, ElementTextIsHtml)
{
    // The text is decoded twice: XML unescaping first yields a bold tag around Photoshop, then
    // reading the result as HTML drops the tag and folds the two spaces into one.
    const SInterchangeFile file = ParseInterchangeText(
        lif("<ImportPath>/my  folder &amp; more</ImportPath><SourcePath>NA</SourcePath>"
            "<SourceApplication>&lt;b&gt;Photoshop&lt;/b&gt;</SourceApplication><Image0000>a b.tif</Image0000>"));
    EXPECT_EQ(file.strImportPath, "/my folder & more");
    EXPECT_EQ(file.strSourceApplication, "Photoshop");
    // NA counts as no path: the result is empty, without the slash that other source paths get.
    EXPECT_TRUE(file.strSourcePath.isEmpty());
    EXPECT_EQ(file.imagePaths, QStringList{"/my folder & more/a b.tif"});
}

struct SBadCase {
    const char *name;
    QByteArray text;
    int count;
    int images;
};

TEST(InterchangeParse, BadInputKeepsWhatWasReadBefore)
{
    // The count is 1 until an ImageCount is read. The text abc and 99999999999, which is beyond a
    // 32-bit int, both give 0, so not even index 0 is below the count; -5 is kept as it is and
    // accepts no image either. The truncated case loses a.t because its end tag never comes.
    const SBadCase cases[] = {
        {"malformed", "<LIF><ImportPath>/in</ImportPath><Image0000>a.tif</Image0000><Oops></LIF>", 1, 1},
        {"truncated", "<LIF><ImportPath>/in</ImportPath><Image0000>a.t", 1, 0},
        {"not xml", "\x01\x02garbage", 1, 0},
        {"empty", "", 1, 0},
        {"count text", "<LIF><ImageCount>abc</ImageCount><Image0000>a.tif</Image0000></LIF>", 0, 0},
        {"count negative", "<LIF><ImageCount>-5</ImageCount><Image0000>a.tif</Image0000></LIF>", -5, 0},
        {"count huge", "<LIF><ImageCount>99999999999</ImageCount><Image0000>a.tif</Image0000></LIF>", 0, 0},
    };
    for (const SBadCase &c : cases) {
        const SInterchangeFile file = ParseInterchangeText(QString::fromUtf8(c.text));
        EXPECT_EQ(file.iImageCount, c.count) << c.name;
        EXPECT_EQ(file.imagePaths.size(), c.images) << c.name;
        EXPECT_EQ(file.logLines.last(), QString(63, '-')) << c.name;
    }
}

TEST(InterchangeRead, FilesFromDisk)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // UTF-16 with a byte-order mark.
    const QString utf16Path = dir.filePath("u16.lif");
    {
        // The block closes the file, which flushes it before the reader opens it by name.
        QFile f(utf16Path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const QString text = lif("<ImportPath>/Bilder/Größe</ImportPath><Image0000>ä.tif</Image0000>");
        f.write("\xFF\xFE");
        f.write(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    const SInterchangeFile wide = ReadInterchangeFile(utf16Path);
    EXPECT_EQ(wide.imagePaths, QStringList{QStringLiteral("/Bilder/Größe/ä.tif")});
    EXPECT_EQ(wide.logLines.at(1), "Open .lif File: " + utf16Path);

    // Too large: not read at all; missing: nothing read.
    const QString hugePath = dir.filePath("huge.lif");
    {
        QFile f(hugePath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lif("<Image0000>a.tif</Image0000>").toUtf8());
        // The XML in front is well formed and would yield a.tif, so an empty list shows that the
        // size was checked. The padding alone reaches the limit and the text takes the file past
        // it.
        f.write(QByteArray(kMaxInterchangeFileBytes, ' '));
    }
    EXPECT_TRUE(ReadInterchangeFile(hugePath).imagePaths.isEmpty());
    EXPECT_TRUE(ReadInterchangeFile(dir.filePath("missing.lif")).imagePaths.isEmpty());
}

TEST(InterchangeExport, TargetMustStayInAnExistingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Expected targets are compared as strings, and the temporary folder may itself lie behind a
    // symbolic link, so they are built on the resolved path.
    const QString folder = QDir(dir.path()).canonicalPath();
    ASSERT_TRUE(QDir(folder).mkdir("out"));
    ASSERT_TRUE(QFile::link(QDir::rootPath() + "etc/passwd", folder + "/out/link.tif"));
    // A tif32 name yields a .tif target, and a trailing slash or a .. inside the path still comes
    // out as the plain folder. In the image name, separators of both kinds are refused.
    struct SCase {
        const char *image;
        QString path;
        QString target; // empty: refused
    } cases[] = {
        {"result.tif", folder + "/out", folder + "/out/result.tif"},
        {"result.tif32", folder + "/out/", folder + "/out/result.tif"},
        {"result.tif", folder + "/out/../out", folder + "/out/result.tif"},
        {"../result.tif", folder + "/out", {}},
        {"/tmp/result.tif", folder + "/out", {}},
        {"sub\\result.tif", folder + "/out", {}},
        {"result.exe", folder + "/out", {}},
        {"result", folder + "/out", {}},
        {"", folder + "/out", {}},
        {"result.tif", "", {}},
        {"result.tif", folder + "/missing", {}},
        {"link.tif", folder + "/out", {}},
    };
    for (const SCase &c : cases) {
        SInterchangeFile file;
        file.strExportImage = QString::fromUtf8(c.image);
        file.strExportPath = c.path;
        QString error;
        const QString target = InterchangeExportTarget(file, &error);
        EXPECT_EQ(target, c.target) << c.image << " in " << qPrintable(c.path);
        // A message must come exactly with a refusal; the string is new for each case, so no
        // earlier message can count.
        EXPECT_EQ(error.isEmpty(), !c.target.isEmpty()) << c.image;
    }
}

} // namespace interchangetest
} // namespace
