// The unattended run without the window: it works from its start snapshot,
// passes the cards from the last to the first, never overwrites a file and
// goes on after a series that fails.
#include "windows/batch/CBatchRunner.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/FileSizeLimit.h"
#include "postprocessing/PostProcessingLinks.h"
#include "tests/postprocessing/PostProcessingTestSupport.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
namespace batchrunnertest {

// A 16-bit RGB TIFF with a gradient at the given brightness.
QString writeTiff(const QString &path, int w, int h, int level)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[3 * x + c] = static_cast<unsigned short>(std::min(65535, level + x * 20 + y * 10 + c * 500));
    }
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(bmp);
    return path;
}

class CRecordingSink : public IBatchRunSink
{
public:
    void Message(const QString &text, int level) override { lines << QStringLiteral("%1 %2").arg(level).arg(text); }
    void CardPassed(int index, float progress, bool failed) override
    {
        passed << index;
        if (failed)
            failedPassed << index;
        progresses << progress;
        if (cancelAfterFirst)
            cancel = true;
    }
    bool CancelRequested() const override { return cancel; }
    QStringList lines;
    QVector<int> passed;
    QVector<int> failedPassed; // the cards the run keeps
    QVector<float> progresses;
    bool cancel = false;
    bool cancelAfterFirst = false;
};

class BatchRun : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        getApplicationSettings()->m_bPreviewMode = true;
        CImageFile::SetCameraDisplayMatch(false);
        SetExposureSeriesHooks({});
        QDir(dir.path()).mkdir(QStringLiteral("in"));
        QDir(dir.path()).mkdir(QStringLiteral("out"));
        for (int i = 0; i < 3; ++i)
            bracket << writeTiff(dir.filePath(QStringLiteral("in/b%1.tif").arg(i)), 800, 600, 4000 + 12000 * i);
    }
    void TearDown() override { CImageFile::SetCameraDisplayMatch(true); }
    SBatchRunSnapshot snapshot(const QString &extension, bool hdr32)
    {
        SBatchRunSnapshot s;
        s.bHDR32 = hdr32;
        s.strExtension = extension;
        s.strTargetFolder = dir.filePath(QStringLiteral("out"));
        s.strOperatorKernel = QStringLiteral("MP_calcPixelFastHDRentropy");
        return s;
    }
    QStringList outFiles() const
    {
        return QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files, QDir::Name);
    }
    QTemporaryDir dir{TestSupport::testHome() + QStringLiteral("/batchrun-XXXXXX")};
    QStringList bracket;
};

} // namespace batchrunnertest
} // namespace

using namespace batchrunnertest;

TEST_F(BatchRun, OrderProgressAndNumberedNames)
{
    SBatchRunSnapshot s = snapshot(QStringLiteral(".tiff"), false);
    s.cards = {{QStringLiteral("A"), bracket, true}, {QStringLiteral("B"), bracket, false},
               {QStringLiteral("C"), bracket, true}};
    CRecordingSink sink;
    const SBatchRunResult r = CBatchRunner::Run(s, sink);
    EXPECT_EQ(sink.passed, (QVector<int>{2, 1, 0}));
    ASSERT_EQ(sink.progresses.size(), 3);
    EXPECT_FLOAT_EQ(sink.progresses[0], 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(sink.progresses[1], 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(sink.progresses[2], 1.0f);
    EXPECT_EQ(r.iChecked, 2);
    EXPECT_EQ(outFiles(), (QStringList{"A.tiff", "C.tiff"}));
    // C before A: the log names C's file first.
    const qsizetype c = sink.lines.indexOf(QStringLiteral("0 Speichere C.tiff"));
    const qsizetype a = sink.lines.indexOf(QStringLiteral("0 Speichere A.tiff"));
    EXPECT_GE(c, 0);
    EXPECT_GT(a, c);
    EXPECT_TRUE(sink.lines.contains(QStringLiteral("1 2/2 abgeschlossen")));
    EXPECT_EQ(sink.lines.last(), QStringLiteral("0 2 Bilder geschrieben, 0 fehlgeschlagen, 0 beim Einlesen ausgelassen"));
    EXPECT_TRUE(sink.failedPassed.isEmpty());

    FIBITMAP *written = CImageFile::Load(FIF_TIFF, dir.filePath(QStringLiteral("out/A.tiff")), 0);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(written), 800u);
    EXPECT_EQ(FreeImage_GetHeight(written), 600u);
    EXPECT_EQ(FreeImage_GetImageType(written), FIT_RGB16);
    FreeImage_Unload(written);

    // A second run numbers its names instead of overwriting.
    const qint64 before = QFileInfo(dir.filePath(QStringLiteral("out/A.tiff"))).size();
    s.cards = {{QStringLiteral("A"), bracket, true}};
    CRecordingSink again;
    CBatchRunner::Run(s, again);
    EXPECT_EQ(outFiles(), (QStringList{"A.tiff", "A_0.tiff", "C.tiff"}));
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("out/A.tiff"))).size(), before);
}

// The pixels of a written result, for comparing two runs.
static QByteArray batchResultPixels(const QString &path)
{
    FIBITMAP *bitmap = CImageFile::Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0), path, 0);
    if (!bitmap)
        return {};
    QByteArray bytes;
    for (unsigned y = 0; y < FreeImage_GetHeight(bitmap); ++y)
        bytes.append(reinterpret_cast<const char *>(FreeImage_GetScanLine(bitmap, int(y))),
                     int(FreeImage_GetLine(bitmap)));
    FreeImage_Unload(bitmap);
    return bytes;
}

// A card's whole bracket is loaded. The 32-bit run fuses all three
// pictures: changing any one of them changes the written result.
TEST_F(BatchRun, TheThirtyTwoBitResultDependsOnEveryPictureOfTheBracket)
{
    SBatchRunSnapshot s = snapshot(QStringLiteral(".pfm"), true);
    s.cards = {{QStringLiteral("base"), bracket, true}};
    for (int k = 0; k < 3; ++k) {
        QStringList changed = bracket;
        changed[k] = writeTiff(dir.filePath(QStringLiteral("in/changed%1.tif").arg(k)), 800, 600, 4000 + 12000 * k + 3000);
        s.cards << SBatchCardJob{QStringLiteral("changed%1").arg(k), changed, true};
    }
    CRecordingSink sink;
    ASSERT_EQ(CBatchRunner::Run(s, sink).written.size(), 4);
    const QByteArray base = batchResultPixels(dir.filePath(QStringLiteral("out/base.pfm")));
    ASSERT_FALSE(base.isEmpty());
    for (int k = 0; k < 3; ++k) {
        const QByteArray other = batchResultPixels(dir.filePath(QStringLiteral("out/changed%1.pfm").arg(k)));
        ASSERT_EQ(other.size(), base.size()) << k;
        EXPECT_NE(other, base) << "picture " << k << " left out";
    }
}

// The post-processing run tone-maps the bracket's master, chosen among all
// three pictures as for the card's preview, not the first file: here the
// middle exposure.
TEST_F(BatchRun, ThePostProcessedResultComesFromTheBracketsMaster)
{
    SBatchRunSnapshot s = snapshot(QStringLiteral(".tiff"), false);
    s.cards = {{QStringLiteral("bracket"), bracket, true},
               {QStringLiteral("first"), {bracket[0]}, true},
               {QStringLiteral("middle"), {bracket[1]}, true}};
    CRecordingSink sink;
    ASSERT_EQ(CBatchRunner::Run(s, sink).written.size(), 3);
    const QByteArray merged = batchResultPixels(dir.filePath(QStringLiteral("out/bracket.tiff")));
    ASSERT_FALSE(merged.isEmpty());
    EXPECT_EQ(merged, batchResultPixels(dir.filePath(QStringLiteral("out/middle.tiff"))));
    EXPECT_NE(merged, batchResultPixels(dir.filePath(QStringLiteral("out/first.tiff"))));
}

TEST_F(BatchRun, ThirtyTwoBitIsNumberedAndWrittenAsTif)
{
    SBatchRunSnapshot s = snapshot(QStringLiteral(".tif32"), true);
    s.cards = {{QStringLiteral("..Straße\x07"), bracket, true}};
    CRecordingSink sink;
    CBatchRunner::Run(s, sink);
    CBatchRunner::Run(s, sink);
    EXPECT_EQ(outFiles(), (QStringList{"Straße.tif", "Straße_0.tif"}));
    FIBITMAP *written = CImageFile::Load(FIF_TIFF, dir.filePath(QStringLiteral("out/Straße.tif")), 0);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(FreeImage_GetImageType(written), FIT_RGBF);
    FreeImage_Unload(written);
}

TEST_F(BatchRun, BadInputFailsTheCardAndTheRunGoesOn)
{
    const QString in = dir.filePath(QStringLiteral("in"));
    QFile empty(in + QStringLiteral("/empty.jpg"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(in + QStringLiteral("/notes.tif"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no picture");
    text.close();
    // A TIFF cut after its first kilobytes.
    QFile whole(bracket[0]);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile cut(in + QStringLiteral("/cut.tif"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(2048));
    cut.close();

    struct Case {
        const char *title;
        QStringList files;
    };
    const QVector<Case> cases = {{"missing", {in + QStringLiteral("/nothing.tif")}},
                                 {"empty", {empty.fileName()}},
                                 {"text", {text.fileName()}},
                                 {"cut", {cut.fileName()}}};
    SBatchRunSnapshot s = snapshot(QStringLiteral(".jpg"), false);
    s.cards << SBatchCardJob{QStringLiteral("good"), bracket, true};
    for (const Case &c : cases)
        s.cards << SBatchCardJob{QLatin1String(c.title), c.files, true};
    CRecordingSink sink;
    const SBatchRunResult r = CBatchRunner::Run(s, sink);
    EXPECT_EQ(r.iDone, 5);
    EXPECT_EQ(r.written.size(), 1);
    EXPECT_EQ(r.failed.size(), 4);
    EXPECT_EQ(outFiles(), QStringList{"good.jpg"});
    // Each failed card is named in a red line, and the run ends counting
    // written and failed cards apart.
    for (const char *name : {"nothing.tif", "empty.jpg", "notes.tif", "cut.tif"})
        EXPECT_EQ(sink.lines.count(QStringLiteral("2 %1: Belichtungsreihe konnte nicht geladen werden.").arg(QLatin1String(name))), 1)
            << name;
    EXPECT_EQ(sink.lines.last(), QStringLiteral("2 1 Bilder geschrieben, 4 fehlgeschlagen, 0 beim Einlesen ausgelassen"));
    EXPECT_EQ(r.strSummary, sink.lines.last().mid(2));
    // Only the card that wrote its file is retired.
    EXPECT_EQ(sink.failedPassed, (QVector<int>{4, 3, 2, 1}));
}

// A folder that refuses new files (even to root) and a full disk: nothing
// is written, what was there stays, each card fails with a red line.
TEST_F(BatchRun, UnwritableTargetAndFullDiskOverwriteNothing)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    QFile old(out + QStringLiteral("/A.png"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    for (const bool fullDisk : {false, true}) {
        SBatchRunSnapshot s = snapshot(QStringLiteral(".png"), false);
        if (!fullDisk)
            s.strTargetFolder = QStringLiteral("/proc");
        s.cards = {{QStringLiteral("A"), bracket, true}, {QStringLiteral("B"), bracket, true}};
        CRecordingSink sink;
        SBatchRunResult r;
        {
            TestSupport::FileSizeLimit limit(fullDisk ? 4096 : RLIM_INFINITY);
            ASSERT_TRUE(limit.active());
            r = CBatchRunner::Run(s, sink);
        }
        EXPECT_EQ(r.iDone, 2) << fullDisk;
        EXPECT_TRUE(r.written.isEmpty()) << fullDisk;
        EXPECT_EQ(r.failed.size(), 2) << fullDisk;
        EXPECT_EQ(outFiles(), QStringList{"A.png"}) << fullDisk;
        EXPECT_TRUE(std::any_of(sink.lines.begin(), sink.lines.end(),
                                [](const QString &l) { return l.startsWith(QLatin1String("2 ")); }))
            << fullDisk;
        // The folder refusing the file is reported with the picture's name.
        if (!fullDisk) {
            EXPECT_EQ(sink.lines.filter(QRegularExpression(QStringLiteral("^2 b0\\.tif: /proc: .+"))).size(), 2);
        }
        EXPECT_EQ(sink.lines.last(), QStringLiteral("2 0 Bilder geschrieben, 2 fehlgeschlagen, 0 beim Einlesen ausgelassen"))
            << fullDisk;
        // A write that failed leaves no staging behind.
        EXPECT_TRUE(QDir(out).entryList({QStringLiteral(".verdane-batch-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old"));
}

// The log says where the result is saved as the user will find it: the
// target folder and the result's name, never the private folder it is
// written in first.
TEST_F(BatchRun, TheLogNamesTheResultsFolderAndName)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    struct Case {
        const char *extension;
        bool hdr32;
        const char *line;
    };
    const Case cases[] = {
        {".jpg", false, "0 %1/NAME.jpg wird als 8-Bit .jpg gespeichert."},
        {".tif32", true, "0 %1/NAME.tif wird als 32-Bit .tif32 gespeichert."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extension);
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        SBatchRunSnapshot s = snapshot(QLatin1String(c.extension), c.hdr32);
        s.cards = {{QStringLiteral("NAME"), bracket, true}};
        CRecordingSink sink;
        const SBatchRunResult r = CBatchRunner::Run(s, sink);
        ASSERT_EQ(r.written.size(), 1);
        EXPECT_TRUE(sink.lines.contains(QString::fromLatin1(c.line).arg(out))) << sink.lines.join(u'\n').toStdString();
        EXPECT_TRUE(sink.lines.filter(QStringLiteral(".verdane-batch-")).isEmpty())
            << sink.lines.join(u'\n').toStdString();
    }
}

TEST_F(BatchRun, CancelStopsBeforeTheNextCard)
{
    SBatchRunSnapshot s = snapshot(QStringLiteral(".jpg"), false);
    s.cards = {{QStringLiteral("A"), bracket, true}, {QStringLiteral("B"), bracket, true}};
    CRecordingSink sink;
    sink.cancelAfterFirst = true;
    s.iLeftOutAtScan = 2;
    s.leftOutNotes = {QStringLiteral("hell.jpg: zu hell"), QStringLiteral("defekt.jpg: nicht lesbar")};
    const SBatchRunResult r = CBatchRunner::Run(s, sink);
    EXPECT_TRUE(r.bCancelled);
    EXPECT_EQ(outFiles(), QStringList{"B.jpg"});
    // The log names what the scan left out first; the closing line counts
    // and names it and says the user stopped.
    ASSERT_GE(sink.lines.size(), 2);
    EXPECT_EQ(sink.lines[0], QStringLiteral("1 Beim Einlesen ausgelassen: hell.jpg: zu hell"));
    EXPECT_EQ(sink.lines[1], QStringLiteral("1 Beim Einlesen ausgelassen: defekt.jpg: nicht lesbar"));
    EXPECT_EQ(sink.lines.last(),
              QStringLiteral("0 1 Bilder geschrieben, 0 fehlgeschlagen, 2 beim Einlesen ausgelassen (hell.jpg: zu hell; "
                             "defekt.jpg: nicht lesbar), vom Benutzer abgebrochen"));
}

// Both kinds of run: at the moment a result is complete in its temporary,
// nothing has its name yet; when another writer takes the name before the
// rename, the result takes the next number and the other file keeps its
// bytes.
TEST_F(BatchRun, AResultGetsItsNameOnlyWhenCompleteAndNeverTakesAnother)
{
    const QString out = dir.filePath(QStringLiteral("out"));
    struct Case {
        const char *extension;
        bool hdr32;
        const char *name, *next;
    };
    for (const Case &c : {Case{".jpg", false, "NAME.jpg", "NAME_0.jpg"}, Case{".tif32", true, "HDR.tif", "HDR_0.tif"}}) {
        SCOPED_TRACE(c.extension);
        const QString name = QLatin1String(c.name);
        QStringList seen; // the folder as it was when the result was complete
        qint64 stagedSize = 0;
        CBatchRunner::SetPlacingObserver([&](const QString &staged) {
            seen = QDir(out).entryList(QDir::Files | QDir::Hidden);
            stagedSize = QFileInfo(staged).size();
            QFile other(out + QLatin1Char('/') + name);
            if (other.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                other.write("another writer");
        });
        SBatchRunSnapshot s = snapshot(QLatin1String(c.extension), c.hdr32);
        s.cards = {{QFileInfo(name).completeBaseName(), bracket, true}};
        CRecordingSink sink;
        const SBatchRunResult r = CBatchRunner::Run(s, sink);
        CBatchRunner::SetPlacingObserver({});
        EXPECT_TRUE(seen.filter(QFileInfo(name).completeBaseName()).isEmpty()) << seen.join(u' ').toStdString();
        EXPECT_GT(stagedSize, 1000);
        ASSERT_EQ(r.written.size(), 1);
        EXPECT_EQ(QFileInfo(r.written.first()).fileName(), QLatin1String(c.next));
        EXPECT_EQ(QFileInfo(r.written.first()).size(), stagedSize);
        QFile other(out + QLatin1Char('/') + name);
        ASSERT_TRUE(other.open(QIODevice::ReadOnly));
        EXPECT_EQ(other.readAll(), QByteArray("another writer"));
        EXPECT_TRUE(sink.lines.contains(QStringLiteral("0 Speichere ") + QLatin1String(c.next)));
    }
    EXPECT_TRUE(QDir(out).entryList({QStringLiteral(".verdane-batch-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// A run killed while its result is written (this test's own program as a
// child, killed between the finished temporary and the rename) leaves
// nothing under the result's name; the next run into the folder writes it
// under that name and clears what the killed one left.
TEST_F(BatchRun, AKilledRunLeavesNothingUnderTheResultsName)
{
    const char *childVariable = "VERDANE_BATCH_KILLED_TARGET";
    const QString childTarget = qEnvironmentVariable(childVariable);
    SBatchRunSnapshot s = snapshot(QStringLiteral(".jpg"), false);
    s.cards = {{QStringLiteral("NAME"), bracket, true}};
    CRecordingSink sink;
    if (!childTarget.isEmpty()) {
        CBatchRunner::SetPlacingObserver([](const QString &) { std::raise(SIGKILL); });
        s.strTargetFolder = childTarget;
        CBatchRunner::Run(s, sink);
        FAIL() << "the child lived on";
    }
    const QString out = dir.filePath(QStringLiteral("out"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(childVariable), out);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=BatchRun.AKilledRunLeavesNothingUnderTheResultsName")});
    ASSERT_TRUE(child.waitForFinished(240000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardOutput().toStdString();
    EXPECT_TRUE(outFiles().isEmpty()) << outFiles().join(u' ').toStdString();
    // The killed write is still there, only not under the result's name.
    ASSERT_EQ(QDir(out).entryList({QStringLiteral(".verdane-batch-*")}, QDir::Dirs | QDir::Hidden).size(), 1);

    const SBatchRunResult r = CBatchRunner::Run(s, sink);
    ASSERT_EQ(r.written.size(), 1);
    EXPECT_EQ(outFiles(), QStringList{"NAME.jpg"});
    EXPECT_TRUE(QDir(out).entryList({QStringLiteral(".verdane-batch-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// The run takes the chain's values (here the dock's LUT) once, in the GUI
// thread, when it starts. The user goes on in the dock while the run works
// in its own thread: every picture of the run still gets the LUT it started
// with, and neither thread reads what the other writes.
TEST_F(BatchRun, ADockChangeDuringTheRunReachesNoPictureOfIt)
{
    pptest::StubLUT lut;
    lut.invertingTable(2);
    PostProcessingLinks::setLUTState(&lut);
    SBatchRunSnapshot s = snapshot(QStringLiteral(".tiff"), false);
    s.cards = {{QStringLiteral("A"), bracket, true}, {QStringLiteral("B"), bracket, true},
               {QStringLiteral("C"), bracket, true}};
    s.runSettings = PostProcessingLinks::runSettings();
    s.runSettings.DetachLUT();

    CRecordingSink sink;
    SBatchRunResult result;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        result = CBatchRunner::Run(s, sink);
        done = true;
    });
    // The dock changes and pushes its values, over and over, while the run goes on.
    for (int step = 0; !done; ++step) {
        lut.invertingTable(step % 2 != 0 ? 2 : 3);
        lut.active = step % 3 != 0;
        PostProcessingLinks::refreshRunSettings();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    worker.join();
    PostProcessingLinks::setLUTState(nullptr);
    ASSERT_EQ(result.written.size(), 3);

    // Against a run of one card with the LUT that was there at the start.
    lut.invertingTable(2);
    lut.active = true;
    PostProcessingLinks::setLUTState(&lut);
    SBatchRunSnapshot single = snapshot(QStringLiteral(".tiff"), false);
    single.cards = {{QStringLiteral("inverted"), bracket, true}};
    single.runSettings = PostProcessingLinks::runSettings();
    single.runSettings.DetachLUT();
    PostProcessingLinks::setLUTState(nullptr);
    CRecordingSink again;
    ASSERT_EQ(CBatchRunner::Run(single, again).written.size(), 1);
    const QByteArray inverted = batchResultPixels(dir.filePath(QStringLiteral("out/inverted.tiff")));
    ASSERT_FALSE(inverted.isEmpty());
    SBatchRunSnapshot plain = snapshot(QStringLiteral(".tiff"), false);
    plain.cards = {{QStringLiteral("plain"), bracket, true}};
    ASSERT_EQ(CBatchRunner::Run(plain, again).written.size(), 1);
    EXPECT_NE(batchResultPixels(dir.filePath(QStringLiteral("out/plain.tiff"))), inverted); // the LUT did act
    for (const char *name : {"out/A.tiff", "out/B.tiff", "out/C.tiff"})
        EXPECT_EQ(batchResultPixels(dir.filePath(QLatin1String(name))), inverted) << name;
}
