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

// Exposure time, f-number and ISO together: the light a frame took in.
TEST(BatchGrouping, ExposureValuesAndCaptureTimes)
{
    struct Value {
        const char *what;
        SExposureSetting a, b;
        bool same;
    };
    const Value values[] = {
        {"one setting", {1.0f / 400, 8.0f, 100}, {1.0f / 400, 8.0f, 100}, true},
        {"a third of a stop apart", {1.0f / 400, 8.0f, 100}, {1.0f / 320, 8.0f, 100}, false},
        {"within 1 %", {0.01f, 0, 0}, {0.01009f, 0, 0}, true},
        {"2 % apart", {0.01f, 0, 0}, {0.0102f, 0, 0}, false},
        {"time unknown", {0, 8.0f, 100}, {0, 8.0f, 100}, false},
        {"half the time at twice the ISO", {1.0f / 100, 8.0f, 100}, {1.0f / 200, 8.0f, 200}, true},
        {"another aperture", {1.0f / 100, 8.0f, 100}, {1.0f / 100, 11.0f, 100}, false},
        {"ISO known on one frame only", {1.0f / 100, 8.0f, 100}, {1.0f / 100, 8.0f, -1}, true},
    };
    for (const Value &v : values) {
        EXPECT_EQ(SameExposureValue(v.a, v.b), v.same) << v.what;
        EXPECT_EQ(SameExposureValue(v.b, v.a), v.same) << v.what;
    }
    EXPECT_FLOAT_EQ(FNumberFromText(QStringLiteral("F5.6")), 5.6f);
    EXPECT_FLOAT_EQ(FNumberFromText(QStringLiteral("f/8")), 8.0f);
    EXPECT_EQ(FNumberFromText(QStringLiteral("F")), 0.0f);
    EXPECT_EQ(FNumberFromText(QString()), 0.0f);

    EXPECT_TRUE(TakenTogether(0, 0.01f));
    EXPECT_TRUE(TakenTogether(2, 0.04f));
    EXPECT_FALSE(TakenTogether(3, 0.04f));
    EXPECT_FALSE(TakenTogether(30, 0.04f));
    EXPECT_TRUE(TakenTogether(21, 10.0f)); // a 10 s frame and its dark frame lie between
    EXPECT_FALSE(TakenTogether(-1, 1.0f)); // no time
}

// No card takes a second frame of one exposure value; where the capture
// times are distinct the nearest card in time takes the frame, else the
// score decides.
TEST(BatchGrouping, TheCardAFrameJoins)
{
    // score, room, same exposure value, seconds apart, taken together
    const auto fit = [](float score, bool room, bool same, qint64 apart = -1, bool together = true) {
        return SCardFit{score, room, same, apart, together};
    };
    struct Case {
        const char *what;
        QVector<SCardFit> cards;
        bool timesDistinct;
        int chosen;
    };
    const Case cases[] = {
        {"the better card holds that value", {fit(0.7f, true, false), fit(0.9f, true, true)}, false, 0},
        {"the other card is below the threshold: a card of its own", {fit(0.4f, true, false), fit(0.9f, true, true)}, false, -1},
        {"0.99 at a card of that value", {fit(0.6f, true, false), fit(0.995f, true, true)}, false, 0},
        {"every card holds that value: a card of its own", {fit(0.7f, true, true), fit(0.8f, true, true)}, false, -1},
        {"a full card takes nothing", {fit(0.7f, true, false), fit(0.995f, false, false)}, false, 0},
        {"only full cards", {fit(0.9f, false, false)}, false, -1},
        {"values unknown: the score alone", {fit(0.7f, true, false), fit(0.8f, true, false)}, false, 1},
        {"one time in every file: the score", {fit(0.9f, true, false, 0), fit(0.6f, true, false, 0)}, false, 0},
        {"distinct times: the nearest card before the better score",
         {fit(0.9f, true, false, 1), fit(0.6f, true, false, 0)}, true, 1},
        {"distinct times: the nearest card even below the threshold", {fit(0.3f, true, false, 0)}, true, 0},
        {"distinct times: a card taken at another moment takes nothing", {fit(0.95f, true, false, 30, false)}, true, -1},
        {"distinct times: equally near cards, the score parts them",
         {fit(0.6f, true, false, 0), fit(0.8f, true, false, 0)}, true, 1},
        {"distinct times: the nearest card holds that value", {fit(0.9f, true, true, 0), fit(0.6f, true, false, 1)}, true, 1},
        {"distinct times: a picture that cannot be compared", {fit(0.0f, true, false, 0)}, true, -1},
        {"distinct times: a card without times by the score",
         {fit(0.9f, true, false, 30, false), fit(0.7f, true, false)}, true, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChooseSeriesForFrame(c.cards, 0.5f, c.timesDistinct), c.chosen) << c.what;
}

// Grouping by size passes over gone, full and other-sized cards and over a
// card that holds the frame's exposure value.
TEST(BatchGrouping, BySize)
{
    struct Case {
        const char *what;
        QVector<SCardShape> cards;
        int mode, chosen;
    };
    const Case cases[] = {
        {"the newest card of that size", {{1, 640, 480}, {1, 640, 480}}, 3, 1},
        {"full at the mode", {{1, 640, 480}, {2, 640, 480}}, 2, 0},
        {"another size", {{1, 640, 480}, {1, 480, 640}}, 3, 0},
        {"gone", {{-1, 640, 480}}, 3, -1},
        {"that exposure value", {{1, 640, 480}, {1, 640, 480, true}}, 3, 0},
        {"three at most", {{3, 640, 480}}, 9, -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ChooseSeriesBySize(c.cards, 640, 480, c.mode), c.chosen) << c.what;
}

// The closing line names the first pictures the scan left out and counts the rest.
TEST(BatchRunReport, ClosingLineNamesWhatTheScanLeftOut)
{
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << QStringLiteral("p%1.jpg: zu dunkel").arg(i);
    struct Case {
        QStringList notes;
        QString line;
    };
    const Case cases[] = {
        {{}, QStringLiteral("2 Bilder geschrieben, 0 fehlgeschlagen, 0 beim Einlesen ausgelassen")},
        {{QStringLiteral("a.jpg: zu hell"), QStringLiteral("b.jpg: nicht lesbar")},
         QStringLiteral("2 Bilder geschrieben, 0 fehlgeschlagen, 2 beim Einlesen ausgelassen (a.jpg: zu hell; b.jpg: "
                        "nicht lesbar)")},
        {twelve, QStringLiteral("2 Bilder geschrieben, 0 fehlgeschlagen, 12 beim Einlesen ausgelassen (")
                     + twelve.mid(0, 10).join(QStringLiteral("; ")) + QStringLiteral("; 2 weitere)")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RunSummary(2, 0, int(c.notes.size()), false, c.notes).toStdString(), c.line.toStdString());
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
    // The free name is only chosen: asking twice gives it twice.
    EXPECT_EQ(FreeResultName(dir.path(), QStringLiteral("s_jpg"), QStringLiteral(".jpg")), QStringLiteral("s_jpg_0.jpg"));
    EXPECT_EQ(FreeResultName(dir.path(), QStringLiteral("s_jpg"), QStringLiteral(".jpg")), QStringLiteral("s_jpg_0.jpg"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("s_jpg_0.jpg"))));
    // ".tif32" is named as the writer writes it; a link that leads nowhere holds its name.
    EXPECT_EQ(FreeResultName(dir.path(), QStringLiteral("h"), QStringLiteral(".tif32")), QStringLiteral("h.tif"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("l.jpg"))));
    EXPECT_EQ(FreeResultName(dir.path(), QStringLiteral("l"), QStringLiteral(".jpg")), QStringLiteral("l_0.jpg"));

    // A staged result takes the first name free when it is placed, passing
    // over those taken meanwhile; the staging goes with what it holds.
    {
        CResultStaging staging(dir.path());
        ASSERT_TRUE(staging.isValid()) << staging.errorString().toStdString();
        const QString staged = staging.filePath(QStringLiteral("s_jpg_0.jpg"));
        touch(staged, "result");
        touch(dir.filePath(QStringLiteral("s_jpg_0.jpg")), "other writer");
        EXPECT_EQ(PlaceResultFile(staged, dir.path(), QStringLiteral("s_jpg"), QStringLiteral(".jpg")),
                  dir.filePath(QStringLiteral("s_jpg_1.jpg")));
        touch(staging.filePath(QStringLiteral("left.jpg")));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                                         QDir::Name),
              (QStringList{"l.jpg", "s_jpg.jpg", "s_jpg_0.jpg", "s_jpg_1.jpg"}));
    QFile kept(dir.filePath(QStringLiteral("s_jpg.jpg")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));

    // A staging whose run is gone (its lock free) is removed by the next
    // one; a living one stays.
    CResultStaging living(dir.path());
    QDir(dir.path()).mkdir(QStringLiteral(".verdane-batch-Stale1"));
    touch(dir.filePath(QStringLiteral(".verdane-batch-Stale1/half.jpg")));
    EXPECT_EQ(RemoveStaleResultStagings(dir.path()), 1);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".verdane-batch-*")}, QDir::Dirs | QDir::Hidden).size(), 1);

    QString error;
    EXPECT_TRUE(FreeResultName(QStringLiteral("relative"), QStringLiteral("a"), QStringLiteral(".jpg"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(CResultStaging(QStringLiteral("relative")).isValid());
    // A folder that refuses new files refuses the staging, with the reason.
    const CResultStaging proc(QStringLiteral("/proc"));
    EXPECT_FALSE(proc.isValid());
    EXPECT_FALSE(proc.errorString().isEmpty());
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
