// The batch window's rules without the window: scan, waves, grouping,
// names, remaining time and remembered formats.
#include "windows/batch/CBatchCore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace BatchCore;

namespace {
namespace batchcoretest {

void touch(const QString &path, const QByteArray &bytes = QByteArray("x"))
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList names(const QStringList &paths)
{
    QStringList out;
    for (const QString &p : paths)
        out << p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
    return out;
}

} // namespace batchcoretest
} // namespace

using namespace batchcoretest;

TEST(BatchScan, OrderTypeAndTextFilters)
{
    QTemporaryDir dir;
    for (const char *n : {"b.JPG", "a.jpg", "C.tif", "x.jpg.bak", "x.tif32", "IMG_0001.jpg", "README", ".hidden.jpg"})
        touch(dir.filePath(QLatin1String(n)));
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    touch(dir.filePath(QStringLiteral("sub/NODOT")));
    touch(dir.filePath(QStringLiteral("sub/deep.png")));

    SScanRequest request;
    request.strFolder = dir.path();
    SScanResult r = ScanSourceFolder(request);
    EXPECT_EQ(r.eResult, EScan::eOk);
    // Z to A ignoring case; .bak rejected; .tif32 accepted; no dot: not listed.
    EXPECT_EQ(names(r.paths), (QStringList{"x.tif32", "IMG_0001.jpg", "C.tif", "b.JPG", "a.jpg"}));
    EXPECT_EQ(r.iCandidates, 6);

    request.strTextFilter = QStringLiteral("img");
    EXPECT_EQ(names(ScanSourceFolder(request).paths), QStringList{"IMG_0001.jpg"});
    request.strTextFilter = QStringLiteral("/");
    EXPECT_EQ(ScanSourceFolder(request).paths.size(), 5);

    request.strTextFilter.clear();
    request.iTypeBits = 8; // camera RAW only
    EXPECT_TRUE(ScanSourceFolder(request).paths.isEmpty());

    // With sub-folders the name without a dot is a candidate, then rejected.
    request.iTypeBits = 63;
    request.bRecursive = true;
    r = ScanSourceFolder(request);
    EXPECT_EQ(r.iCandidates, 9); // README and NODOT too; the hidden file never
    EXPECT_TRUE(names(r.paths).contains(QStringLiteral("deep.png")));
    EXPECT_FALSE(names(r.paths).contains(QStringLiteral("NODOT")));
}

TEST(BatchScan, BadSources)
{
    SScanRequest request;
    for (const QString &folder : {QString(), QStringLiteral("relative/path"), QStringLiteral("/no/such/folder/x")}) {
        request.strFolder = folder;
        EXPECT_EQ(ScanSourceFolder(request).eResult, EScan::eNoSource) << qPrintable(folder);
    }
    request.strFolder = QStringLiteral("/");
    request.bRecursive = true;
    EXPECT_EQ(ScanSourceFolder(request).eResult, EScan::eRootRefused);
    EXPECT_EQ(ExtensionsForBits(63).size(), 50);
}

TEST(BatchScan, LoadWaves)
{
    EXPECT_EQ(PlanLoadWaves(20, 0, 8), (QVector<int>{8, 8, 4}));
    EXPECT_EQ(PlanLoadWaves(20, 3, 8), (QVector<int>{3, 3, 3, 3, 3, 3, 2}));
    EXPECT_EQ(PlanLoadWaves(3, 1, 8), (QVector<int>{1, 1, 1}));
    EXPECT_TRUE(PlanLoadWaves(0, 0, 8).isEmpty());
}

TEST(BatchGrouping, ThresholdAndChoice)
{
    struct Case {
        float luminance;
        int mtb;
        float threshold;
    };
    for (const Case &c : {Case{0.9f, 4, 0.4f}, Case{0.1f, 4, 0.4f}, Case{0.5f, 4, 0.5f}, Case{0.5f, 6, 0.4f}})
        EXPECT_NEAR(GroupingThreshold(c.luminance, c.mtb), c.threshold, 1e-6f) << c.luminance << " " << c.mtb;
    EXPECT_FALSE(AcceptedForGrouping(0.95f));
    EXPECT_TRUE(AcceptedForGrouping(0.01f));
    EXPECT_FALSE(AcceptedForGrouping(0.005f));

    // A score equal to the threshold chooses nothing.
    EXPECT_EQ(ChooseSeries({0.5f}, 0.5f), -1);
    // 0.99 from the newest card wins at once over a better older one.
    EXPECT_EQ(ChooseSeries({1.0f, 0.99f}, 0.5f), 1);
    // A tie goes to the newer card; cards not considered are skipped.
    EXPECT_EQ(ChooseSeries({0.7f, 0.7f, -1.0f}, 0.5f), 1);
    EXPECT_EQ(ChooseSeries({0.8f, 0.7f}, 0.5f), 0);
}

TEST(BatchNames, TitlesAndFreeNames)
{
    EXPECT_EQ(CardTitleForFile(QStringLiteral("IMG_0001.CR2")), QStringLiteral("IMG_0001_CR2"));
    EXPECT_EQ(CardTitleForFile(QStringLiteral("README")), QStringLiteral("README_README"));
    EXPECT_EQ(SafeFileTitle(QStringLiteral("..Ölberg_straße\x01\t日本")), QStringLiteral("Ölberg_straße日本"));
    EXPECT_EQ(SafeFileTitle(QStringLiteral("../../etc/passwd")), QStringLiteral("_.._etc_passwd"));
    EXPECT_EQ(SafeFileTitle(QStringLiteral("...")), QStringLiteral("Batch"));

    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("s_jpg.jpg")), "keep");
    const QString first = ReserveResultFile(dir.path(), QStringLiteral("s_jpg"), QStringLiteral(".jpg"));
    const QString second = ReserveResultFile(dir.path(), QStringLiteral("s_jpg"), QStringLiteral(".jpg"));
    EXPECT_EQ(first, dir.filePath(QStringLiteral("s_jpg_0.jpg")));
    EXPECT_EQ(second, dir.filePath(QStringLiteral("s_jpg_1.jpg")));
    QFile kept(dir.filePath(QStringLiteral("s_jpg.jpg")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    // ".tif32" is reserved under the name the writer gives it.
    EXPECT_EQ(ReserveResultFile(dir.path(), QStringLiteral("h"), QStringLiteral(".tif32")),
              dir.filePath(QStringLiteral("h.tif")));

    QString error;
    EXPECT_TRUE(ReserveResultFile(QStringLiteral("relative"), QStringLiteral("a"), QStringLiteral(".jpg"), &error)
                    .isEmpty());
    EXPECT_FALSE(error.isEmpty());
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    error.clear();
    if (!QFileInfo(dir.path()).isWritable()) {
        EXPECT_TRUE(ReserveResultFile(dir.path(), QStringLiteral("new"), QStringLiteral(".jpg"), &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(BatchRunReport, RemainingTime)
{
    EXPECT_EQ(RunReport(2, 5, 90000.0), QStringLiteral("2/5 abgeschlossen - geschätze Restzeit: 2 Minuten 15 Sekunden"));
    EXPECT_EQ(RunReport(1, 4, 20000.0), QStringLiteral("1/4 abgeschlossen - geschätze Restzeit: 1 Minute "));
    EXPECT_EQ(RunReport(5, 5, 90000.0), QStringLiteral("5/5 abgeschlossen"));
    EXPECT_EQ(RunReport(3, 4, 1500.0), QStringLiteral("3/4 abgeschlossen"));
    EXPECT_FLOAT_EQ(RunProgress(2, 3), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(RunProgress(0, 3), 1.0f);
}

TEST(BatchFormats, PerModeAndBadFiles)
{
    QTemporaryDir dir;
    EXPECT_EQ(LoadSaveFormat(dir.path(), false), 1);
    EXPECT_EQ(LoadSaveFormat(dir.path(), true), 0);
    StoreSaveFormat(dir.path(), false, 3); // "PNG 16-Bit (*.png)"
    StoreSaveFormat(dir.path(), true, 2);
    EXPECT_EQ(LoadSaveFormat(dir.path(), false), 3);
    EXPECT_EQ(LoadSaveFormat(dir.path(), true), 2);
    StoreSaveFormat(dir.path(), true, -1); // an emptied combo stores nothing
    EXPECT_EQ(LoadSaveFormat(dir.path(), true), 2);
    {
        QSettings s(dir.filePath(QStringLiteral("batchsaveformat.ini")), QSettings::IniFormat);
        EXPECT_EQ(s.allKeys().size(), 2);
    }
    const QString file = dir.filePath(QStringLiteral("batchsaveformat.ini"));
    struct Bad {
        const char *content;
        int pp, fusion;
    };
    for (const Bad &bad : {Bad{"saveformat_pp=99\nsaveformat_fusion=-3\n", 1, 0},
                           Bad{"saveformat_pp=abc\nsaveformat_fusion=\x01\x02\n", 1, 0},
                           Bad{"\xff\xfe[[[\n=\n", 1, 0}, Bad{"saveformat_pp=4\n", 4, 0}}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bad.content);
        f.close();
        EXPECT_EQ(LoadSaveFormat(dir.path(), false), bad.pp) << bad.content;
        EXPECT_EQ(LoadSaveFormat(dir.path(), true), bad.fusion) << bad.content;
    }
}
