// Preset files: the format as written, reading it back (gaps, missing keys,
// row caps, case of key names), the dock's kernel filter, and bad files
// that must be refused with an error while the chain and the disk stay as
// they were.
#include "tests/postprocessing/PostProcessingTestSupport.h"

#include "tests/common/FileSizeLimit.h"
#include "tests/common/TestHome.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {
namespace preset_file_test {

using pptest::makeOperator;

class PresetFile : public pptest::ChainFixture
{
protected:
    // Google Test builds a new fixture object for each test, so each test gets its own empty
    // folder, removed with the object. The directory listings further down depend on this.
    QTemporaryDir dir{TestSupport::testHome() + "/presets-XXXXXX"};

    QString path(const QString &name) const { return dir.filePath(name); }

    static void writeText(const QString &file, const QByteArray &text)
    {
        QFile f(file);
        // A failed ASSERT leaves only this helper and not the calling test. It is also why the
        // function has to return void.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    static QByteArray fileBytes(const QString &file)
    {
        QFile f(file);
        // A file that cannot be opened looks the same as an empty one, so callers that need the
        // difference must check for existence themselves.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Values are stored as thousandths in a QSettings array, whose elements count from 1. The size is
// the position of the last non-zero value, and zeros before it get no element at all.
TEST_F(PresetFile, WritesHeaderOperatorsAndSparseValueArrays)
{
    CPostProcessing chain;
    chain.SetDisplayName("Warm");
    chain.SetCategory("system");
    chain.m_strSearchTag = "Landscape";
    chain.m_uiTimeStamp = 1234;
    SPostProcessingOperator op = makeOperator("MP_calcPixelSharpen", {0.5f});
    op.m_iprecalcSmooth = 95;
    op.m_bCalcBW = true;
    SParameterRow sparse;
    sparse.eType = SParameterRow::eColor;
    sparse.pfValues[3] = 0.25f;
    op.m_Rows.append(sparse);
    op.m_Rows.append(SParameterRow()); // all zero
    chain.m_Operators.append(op);
    chain.SetFilePath(path("p.ini"));
    ASSERT_TRUE(chain.Write(false));

    // The file is checked through QSettings and not through Read, so a mistake shared by writer
    // and reader cannot cancel itself out.
    QSettings s(path("p.ini"), QSettings::IniFormat);
    EXPECT_EQ(s.value("TimeStamp").toUInt(), 1234u);
    EXPECT_EQ(s.value("Category").toString(), "system");
    EXPECT_EQ(s.value("SearchTag").toString(), "Landscape");
    // The test sets no version, so these four numbers come from the class itself. If they change
    // there, they must change here too.
    EXPECT_EQ(s.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(s.value("VersionMinor").toInt(), 12);
    EXPECT_EQ(s.value("VersionBuild").toInt(), 3607);
    EXPECT_EQ(s.value("VersionFamily").toInt(), 15);
    EXPECT_EQ(s.value("Operator_000000/Kernel").toString(), "MP_calcPixelSharpen");
    EXPECT_EQ(s.value("Operator_000000/iprecalcSmooth").toInt(), 95);
    EXPECT_TRUE(s.value("Operator_000000/bCalcBW").toBool());
    // Slider 0.5: size 1, element 0 = 500.
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 1);
    EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), 500u);
    // Only value 3 set: size 4, one element (the fourth) holding 250.
    EXPECT_EQ(s.value("Operator_000000/Parameter_1/eType").toInt(), 3);
    EXPECT_EQ(s.value("Operator_000000/Parameter_1/pfValues/size").toInt(), 4);
    EXPECT_EQ(s.value("Operator_000000/Parameter_1/pfValues/4/uiValue").toUInt(), 250u);
    // Checks that the keys are absent. Reading a value of 0 would not prove it, because a missing
    // key also converts to 0.
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(s.contains(QString("Operator_000000/Parameter_1/pfValues/%1/uiValue").arg(i)));
    // All zero: size 0, no elements.
    EXPECT_EQ(s.value("Operator_000000/Parameter_2/pfValues/size").toInt(), 0);
    EXPECT_FALSE(s.contains("Operator_000000/Parameter_2/pfValues/1/uiValue"));
}

// Each value is multiplied by 1000, cut to an integer and stored as an unsigned 32-bit number.
// Negative values therefore do not survive: -0.5 becomes -500, stored as 4294967296 - 500 =
// 4294966796, and comes back as a large positive number.
TEST_F(PresetFile, ValuesSurviveTheThousandthsEncoding)
{
    struct Case {
        float written;
        quint32 stored;
        float readBack;
    };
    const Case cases[] = {
        {0.5f, 500u, 0.5f},
        {0.0004f, 0u, 0.0f},                        // not zero, so written, as 0
        {-0.5f, 4294966796u, 4294966.796f},          // the unsigned form of -500
        {1.2345f, 1234u, 1.234f},                    // truncated toward zero
        {100.0f, 100000u, 100.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        CPostProcessing chain;
        SPostProcessingOperator op = makeOperator("MP_calcPixelSharpen");
        SParameterRow geometry;
        // The reader adds a geometry row where none is stored. Using one here keeps the row count
        // at 1 after reading.
        geometry.eType = SParameterRow::eGeometry;
        geometry.pfValues[0] = c.written;
        op.m_Rows.append(geometry);
        chain.m_Operators.append(op);
        ASSERT_TRUE(chain.WriteTo(path("v.ini"), false));
        QSettings s(path("v.ini"), QSettings::IniFormat);
        // The size is 1 even for 0.0004, because the check for zero looks at the value before it
        // is scaled.
        EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/size").toInt(), 1);
        EXPECT_EQ(s.value("Operator_000000/Parameter_0/pfValues/1/uiValue").toUInt(), c.stored);

        CPostProcessing back;
        back.SetFilePath(path("v.ini"));
        ASSERT_TRUE(back.Read()) << qPrintable(back.GetLastError());
        ASSERT_EQ(back.m_Operators.size(), 1);
        ASSERT_EQ(back.m_Operators[0].m_Rows.size(), 1);
        // Floats near 4.29 million are 0.5 apart, so the expected 4294966.796 is really 4294967.0.
        // The comparison allows a few such steps.
        EXPECT_FLOAT_EQ(back.m_Operators[0].m_Rows[0].pfValues[0], c.readBack);
    }
}

TEST_F(PresetFile, RoundTripKeepsOperatorsAndHeader)
{
    CPostProcessing chain;
    chain.SetDisplayName("Mein Look");
    chain.SetCategory("user");
    chain.m_strSearchTag = "Portrait";
    chain.m_uiTimeStamp = 99;
    SPostProcessingOperator a = makeOperator("MP_calcPixelTMsigmoid", {0.3f, 0.7f});
    a.m_eType = 0;
    a.m_bReadBWPoint = true;
    a.m_bCalcGradation = true;
    SParameterRow geometry;
    geometry.eType = SParameterRow::eGeometry;
    // A single value at index 255 stretches the stored array to size 256 with just one element, so
    // this also covers a long gap in front of the data.
    geometry.pfValues[255] = 0.125f;
    a.m_Rows.append(geometry);
    SPostProcessingOperator b = makeOperator("MP_calcPixelSharpen", {0.25f}, false);
    b.m_eType = 1;
    chain.m_Operators = {a, b};
    chain.SetFilePath(path("r.ini"));
    ASSERT_TRUE(chain.Write(true)); // already "user": the stored time stamp stays

    CPostProcessing back;
    back.SetFilePath(path("r.ini"));
    // A separate object does the reading, so nothing can pass merely because it was still in
    // memory from writing.
    ASSERT_TRUE(back.Read());
    EXPECT_TRUE(back.GetLastError().isEmpty());
    EXPECT_EQ(back.m_strDisplayName, "Mein Look");
    EXPECT_EQ(back.m_strCategory, "user");
    EXPECT_EQ(back.m_strSearchTag, "Portrait");
    // For this user preset the category text is the search tag, not the stored category "user".
    EXPECT_EQ(back.GetCategoryText(), "Portrait");
    EXPECT_EQ(back.m_uiTimeStamp, 99u);
    ASSERT_EQ(back.m_Operators.size(), 2);
    const SPostProcessingOperator &ra = back.m_Operators[0];
    EXPECT_EQ(ra.m_strKernel, "MP_calcPixelTMsigmoid");
    // qHash may return a type wider than 32 bits; the cast cuts the expected value to the width
    // that is compared.
    EXPECT_EQ(ra.m_uiKernelHash, std::uint32_t(qHash(QString("MP_calcPixelTMsigmoid"))));
    EXPECT_TRUE(ra.m_bActive);
    EXPECT_TRUE(ra.m_bReadBWPoint);
    EXPECT_TRUE(ra.m_bCalcGradation);
    // Two sliders and the stored geometry row: a preset that already has one does not get a
    // second.
    ASSERT_EQ(ra.m_Rows.size(), 3);
    EXPECT_FLOAT_EQ(ra.m_Rows[0].pfValues[0], 0.3f);
    EXPECT_FLOAT_EQ(ra.m_Rows[1].pfValues[0], 0.7f);
    EXPECT_EQ(ra.m_Rows[2].eType, SParameterRow::eGeometry);
    EXPECT_FLOAT_EQ(ra.m_Rows[2].pfValues[255], 0.125f);
    const SPostProcessingOperator &rb = back.m_Operators[1];
    EXPECT_FALSE(rb.m_bActive);
    EXPECT_EQ(rb.m_eType, 1);
    // No geometry row in the file: one is added.
    ASSERT_EQ(rb.m_Rows.size(), 2);
    EXPECT_EQ(rb.m_Rows[1].eType, SParameterRow::eGeometry);
}

// With true as the second argument, the file gets the category "user" and, as the chain was not
// "user" before, the current time in place of the old stamp 5.
TEST_F(PresetFile, UserPresetFromSystemPresetGetsUserCategoryAndNewTimeStamp)
{
    CPostProcessing chain;
    chain.SetCategory("system");
    chain.m_uiTimeStamp = 5;
    // The stamp counts whole seconds and the clock may move on during the write, so it is checked
    // against a range from before to after the call.
    const quint32 before = quint32(QDateTime::currentSecsSinceEpoch());
    ASSERT_TRUE(chain.WriteTo(path("u.ini"), true));
    const quint32 after = quint32(QDateTime::currentSecsSinceEpoch());
    QSettings s(path("u.ini"), QSettings::IniFormat);
    EXPECT_EQ(s.value("Category").toString(), "user");
    EXPECT_GE(s.value("TimeStamp").toUInt(), before);
    EXPECT_LE(s.value("TimeStamp").toUInt(), after);
    EXPECT_EQ(chain.m_strCategory, "system"); // the chain itself does not change
}

// The target path applies to this one write. The chain's own path does not have to exist, because
// it is not written to.
TEST_F(PresetFile, WriteToLeavesTheFilePathAsItWas)
{
    CPostProcessing chain;
    chain.SetFilePath("/somewhere/own.ini");
    ASSERT_TRUE(chain.WriteTo(path("other.ini"), false));
    EXPECT_EQ(chain.m_strFilePath, "/somewhere/own.ini");
    EXPECT_TRUE(QFile::exists(path("other.ini")));
}

// One hand-written file covers several reader rules: key case, surplus values, an unknown row
// kind, a gap in the rows and a gap in the operators.
TEST_F(PresetFile, ReaderFollowsTheNumberingAndRowRules)
{
    // The doubled backslashes put a single one into the file, which is how the INI format of
    // QSettings spells a nested group inside a section.
    writeText(path("rules.ini"), "[General]\n"
                                 "displayname=Lower\n"
                                 "Searchtag=Tag\n"
                                 "[Operator_000000]\n"
                                 "Kernel=MP_calcPixelSharpen\n"
                                 "Parameter_0\\eType=0\n"
                                 "Parameter_0\\pfValues\\size=3\n"
                                 "Parameter_0\\pfValues\\1\\uiValue=100\n"
                                 "Parameter_0\\pfValues\\2\\uiValue=200\n"
                                 "Parameter_0\\pfValues\\3\\uiValue=300\n"
                                 "Parameter_1\\eType=9\n"
                                 "Parameter_1\\pfValues\\size=1\n"
                                 "Parameter_1\\pfValues\\1\\uiValue=100\n"
                                 "Parameter_2\\eType=1\n"
                                 "Parameter_4\\eType=1\n"
                                 "[Operator_000002]\n"
                                 "Kernel=MP_calcPixelTMsigmoid\n"
                                 "bActive=true\n");
    CPostProcessing chain;
    chain.SetFilePath(path("rules.ini"));
    CaptureStdout();
    EXPECT_TRUE(chain.Read());
    // Fetched before the first ASSERT can leave the test. Google Test allows one stdout capture at
    // a time, so one left open would break the next.
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(chain.m_strDisplayName, "Lower"); // key names match without regard to case
    EXPECT_EQ(chain.m_strSearchTag, "Tag");
    // Operator 1 is missing, so operator 2 is not read.
    ASSERT_EQ(chain.m_Operators.size(), 1);
    const SPostProcessingOperator &op = chain.m_Operators[0];
    EXPECT_FALSE(op.m_bActive); // no bActive key
    // Row 0 (a slider: one value of three), row 1 dropped (kind 9), row 2,
    // then the gap at row 3 ends the rows and the geometry row is added.
    ASSERT_EQ(op.m_Rows.size(), 3);
    // 100 thousandths. The file also stores 200 and 300, but a slider takes only its first value
    // and the rest stays 0.
    EXPECT_FLOAT_EQ(op.m_Rows[0].pfValues[0], 0.1f);
    EXPECT_EQ(op.m_Rows[0].pfValues[1], 0.0f);
    // The rows close up after the dropped one, so index 1 holds Parameter_2 from the file.
    // Positions in m_Rows need not match the numbers in the key names.
    EXPECT_EQ(op.m_Rows[1].eType, SParameterRow::ePosition);
    EXPECT_EQ(op.m_Rows[2].eType, SParameterRow::eGeometry);
    EXPECT_NE(out.find("MP_calcPixelSharpen - added missing eGEO Param"), std::string::npos);
}

// Both the file and the chain have header values, and all of the chain's must win. The new
// operators go behind the existing ones in file order: 2 + 3 = 5, with the file's entries at 2 to
// 4.
TEST_F(PresetFile, ReadOperatorsFromAppendsAndKeepsTheHeader)
{
    CPostProcessing source;
    source.SetDisplayName("Other");
    for (const char *k : {"MP_calcPixelSharpen", "MP_calcPixelTMsigmoid", "MP_calcPixelColorClouds"})
        source.m_Operators.append(makeOperator(k, {0.5f}));
    ASSERT_TRUE(source.WriteTo(path("three.ini"), false));

    CPostProcessing chain;
    chain.SetDisplayName("Mine");
    chain.SetCategory("user");
    chain.m_strSearchTag = "Mine tag";
    chain.m_uiTimeStamp = 7;
    chain.SetFilePath(path("mine.ini"));
    chain.m_Operators = {makeOperator("MP_calcPixelPlastics"), makeOperator("MP_calcPixelWarp")};
    EXPECT_TRUE(chain.ReadOperatorsFrom(path("three.ini")));
    ASSERT_EQ(chain.m_Operators.size(), 5);
    EXPECT_EQ(chain.m_Operators[2].m_strKernel, "MP_calcPixelSharpen");
    EXPECT_EQ(chain.m_Operators[4].m_strKernel, "MP_calcPixelColorClouds");
    EXPECT_EQ(chain.m_strDisplayName, "Mine");
    EXPECT_EQ(chain.m_strCategory, "user");
    EXPECT_EQ(chain.m_strSearchTag, "Mine tag");
    EXPECT_EQ(chain.m_uiTimeStamp, 7u);
    EXPECT_EQ(chain.m_strFilePath, path("mine.ini"));
    // The flag is off again after the call, so the operators-only mode does not carry over into a
    // later Read.
    EXPECT_FALSE(chain.m_bReadOperatorsOnly);
}

// False from Read has two meanings. Here the chain was loaded without the unknown operator: the
// error text is empty and GetMissingEffects names what was left out. A refused file sets the error
// text instead.
TEST_F(PresetFile, KernelsTheDockDoesNotKnowAreLeftOut)
{
    CPostProcessing source;
    for (const char *k : {"MP_calcPixelSharpen", "MP_calcPixelFutureEffect", "MP_calcPixelTMsigmoid"})
        source.m_Operators.append(makeOperator(k, {0.5f}));
    ASSERT_TRUE(source.WriteTo(path("future.ini"), false));

    pptest::StubDock dock;
    // Entered in lower case because StubDock lowers the queried name before its lookup.
    dock.known = {"mp_calcpixelsharpen", "mp_calcpixeltmsigmoid"};
    PostProcessingLinks::setDock(&dock);
    CPostProcessing chain;
    chain.SetFilePath(path("future.ini"));
    CaptureStdout();
    EXPECT_FALSE(chain.Read());
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find(" - Missing Effect: MP_calcPixelFutureEffect"), std::string::npos);
    EXPECT_TRUE(chain.GetLastError().isEmpty());
    EXPECT_EQ(chain.GetMissingEffects(), QStringList{"MP_calcPixelFutureEffect"});
    ASSERT_EQ(chain.m_Operators.size(), 2);
    EXPECT_EQ(chain.m_Operators[1].m_strKernel, "MP_calcPixelTMsigmoid");
}

// A refused file must not be applied in part. The truncated case, for one, begins with a valid
// display name and a valid operator, and neither may reach the chain, so the reader has to check
// everything before it takes anything over.
TEST_F(PresetFile, BadFilesAreRefusedAndChangeNothing)
{
    const QByteArray header = "[General]\nDisplayName=Bad\n";
    const QByteArray op = "[Operator_000000]\nKernel=MP_calcPixelSharpen\n";
    QByteArray manyOperators = header;
    // The <= makes one operator more than the limit. The numbers are padded to six digits and have
    // no gap; at a gap the reader would stop early and never reach the limit.
    for (int i = 0; i <= CPostProcessing::kMaxPresetOperators; ++i)
        manyOperators += QString("[Operator_%1]\nKernel=MP_calcPixelSharpen\n").arg(i, 6, 10, QChar('0')).toLatin1();
    struct Case {
        const char *name;
        QByteArray text;
    };
    // The cases built on op start with a valid kernel, so the one bad key after it has to cause
    // the refusal. 4294967296 is 2^32, the first number that no longer fits into 32 bits.
    const Case cases[] = {
        {"emptied by a full disk", ""},
        {"no key at all", "; a comment\n[General]\n"},
        {"truncated section", header + op + "[Operator_0000"},
        {"binary garbage", QByteArray("\x01\x02\xff[[[]\n=\n", 10)},
        {"time stamp not a number", "[General]\nTimeStamp=yesterday\n"},
        {"negative time stamp", "[General]\nTimeStamp=-3\n"},
        {"flag not a truth value", op + "bActive=maybe\n"},
        {"operator type not a number", op + "eType=abc\n"},
        {"operator type outside the table", op + "eType=9\n"},
        {"row kind not a number", op + "Parameter_0\\eType=x\n"},
        {"array size not a number", op + "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=many\n"},
        {"negative stored value",
         op + "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=-5\n"},
        {"stored value beyond 32 bits",
         op + "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=4294967296\n"},
        {"no kernel", "[Operator_000000]\nbActive=true\n"},
        {"kernel with a path", "[Operator_000000]\nKernel=../../etc/passwd\n"},
        {"kernel with separators", "[Operator_000000]\nKernel=MP_calcPixel/../x\n"},
        {"kernel far too long", "[Operator_000000]\nKernel=MP_calcPixel" + QByteArray(5000, 'A') + "\n"},
        {"kernel with only the prefix", "[Operator_000000]\nKernel=MP_calcPixel\n"},
        {"too many operators", manyOperators},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path("bad.ini");
        writeText(file, c.text);
        const QByteArray before = fileBytes(file);
        CPostProcessing chain;
        // The chain is filled before reading, so that both overwritten and cleared fields would
        // show up below.
        chain.SetDisplayName("Kept");
        chain.m_uiTimeStamp = 42;
        chain.m_Operators.append(makeOperator("MP_calcPixelPlastics", {0.5f}));
        chain.SetFilePath(file);
        EXPECT_FALSE(chain.Read());
        EXPECT_FALSE(chain.GetLastError().isEmpty());
        // The message has to name the file, so that a user with many presets can tell which one
        // failed.
        EXPECT_TRUE(chain.GetLastError().contains(file)) << qPrintable(chain.GetLastError());
        EXPECT_EQ(chain.m_strDisplayName, "Kept");
        EXPECT_EQ(chain.m_uiTimeStamp, 42u);
        ASSERT_EQ(chain.m_Operators.size(), 1);
        EXPECT_EQ(chain.m_Operators[0].m_strKernel, "MP_calcPixelPlastics");
        // QSettings can write as well as read, so the bytes are compared to show that a refused
        // read changes nothing on disk.
        EXPECT_EQ(fileBytes(file), before);
        // Also rules out extra files, such as a renamed copy or a lock file, left behind in the
        // folder.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"bad.ini"});
    }
}

TEST_F(PresetFile, MissingDirectoryAndOversizedFilesAreRefused)
{
    QFile big(path("big.ini"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte above the limit is the smallest size that must be refused. Resizing sets the length
    // without writing the data.
    ASSERT_TRUE(big.resize(CPostProcessing::kMaxPresetFileBytes + 1)); // sparse
    big.close();
    // A folder with a preset's name exists but cannot be read as a file, so a test for existence
    // alone would let it through.
    QDir(dir.path()).mkdir("folder.ini");
    for (const QString &file : {path("missing.ini"), path("folder.ini"), path("big.ini")}) {
        SCOPED_TRACE(qPrintable(file));
        CPostProcessing chain;
        chain.m_Operators.append(makeOperator("MP_calcPixelPlastics"));
        chain.SetFilePath(file);
        EXPECT_FALSE(chain.Read());
        EXPECT_FALSE(chain.GetLastError().isEmpty());
        EXPECT_EQ(chain.m_Operators.size(), 1);
    }
    // Trying to read a preset that does not exist must not create it.
    EXPECT_FALSE(QFile::exists(path("missing.ini")));
}

// The stored size is the largest 32-bit signed number. The row kind has to limit the loop, or the
// reader would run through two billion elements and past the end of the value array.
TEST_F(PresetFile, HugeArraySizesAreCappedByTheRowKind)
{
    writeText(path("huge.ini"), "[Operator_000000]\nKernel=MP_calcPixelSharpen\n"
                                "Parameter_0\\eType=2\nParameter_0\\pfValues\\size=2147483647\n"
                                "Parameter_0\\pfValues\\12\\uiValue=1000\n"
                                "Parameter_0\\pfValues\\13\\uiValue=1000\n");
    CPostProcessing chain;
    chain.SetFilePath(path("huge.ini"));
    ASSERT_TRUE(chain.Read()) << qPrintable(chain.GetLastError());
    ASSERT_EQ(chain.m_Operators.size(), 1);
    const SParameterRow &spline = chain.m_Operators[0].m_Rows[0];
    // Elements count from 1, so element 12 lands at index 11, the spline's last, and element 13
    // would be index 12.
    EXPECT_FLOAT_EQ(spline.pfValues[11], 1.0f);
    EXPECT_EQ(spline.pfValues[12], 0.0f); // beyond the spline's twelve values
}

TEST_F(PresetFile, FailedWriteReportsAndKeepsTheOldFile)
{
    CPostProcessing chain;
    chain.m_Operators.append(makeOperator("MP_calcPixelSharpen", {0.5f}));
    QDir(dir.path()).mkdir("taken");
    // Two ways to fail before any data is written: the target name belongs to a folder, or the
    // parent folders do not exist and are not created.
    EXPECT_FALSE(chain.WriteTo(path("taken"), false)); // a folder stands there
    EXPECT_FALSE(chain.GetLastError().isEmpty());
    EXPECT_FALSE(chain.WriteTo(path("no/such/folder/p.ini"), false));
    EXPECT_FALSE(chain.GetLastError().isEmpty());

    writeText(path("old.ini"), "[General]\nDisplayName=Old\n");
    chain.SetDisplayName("New");
    ASSERT_TRUE(chain.WriteTo(path("old.ini"), false));
    // The two failures above left an error text. A successful write has to clear it, or callers
    // would report an old problem.
    EXPECT_TRUE(chain.GetLastError().isEmpty());
    QSettings s(path("old.ini"), QSettings::IniFormat);
    EXPECT_EQ(s.value("DisplayName").toString(), "New");
    // The filter lists files only, so the folder "taken" does not appear here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.ini"}); // no leftovers
}

// Saving must replace the old preset as a whole or not at all. Writing straight into the existing
// file would cut it short as soon as the space ran out.
TEST_F(PresetFile, AFullDiskKeepsTheOldPresetAndReportsTheFailure)
{
    CPostProcessing old;
    old.SetDisplayName("Old");
    old.m_Operators.append(makeOperator("MP_calcPixelPlastics", {0.25f}));
    ASSERT_TRUE(old.WriteTo(path("kept.ini"), false));
    // Kept as raw bytes, so that even a rewrite with equal content but another layout would be
    // noticed.
    const QByteArray before = fileBytes(path("kept.ini"));

    CPostProcessing chain;
    chain.SetDisplayName("New");
    chain.m_Operators.append(makeOperator("MP_calcPixelSharpen", {0.5f}));
    // The write fails at the first byte, after a short beginning and about halfway. The last
    // amount is taken from the old file, which also holds one operator with one slider, so the new
    // one needs more room than that.
    for (const rlim_t room : {rlim_t(0), rlim_t(40), rlim_t(before.size() / 2)}) {
        SCOPED_TRACE(testing::Message() << room << " bytes of room");
        // Declared outside the inner block because the limit should hold for the write alone. It
        // ends with that block, before the checks read files or print messages.
        bool written = true;
        {
            TestSupport::FileSizeLimit full(room);
            // Without this check, a limit that could not be set would look like a fault in
            // WriteTo.
            ASSERT_TRUE(full.active());
            written = chain.WriteTo(path("kept.ini"), false);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(chain.GetLastError().contains(path("kept.ini"))) << qPrintable(chain.GetLastError());
        EXPECT_EQ(fileBytes(path("kept.ini")), before);
        // Hidden files are listed too, so a half-written temporary file with a leading dot would
        // be found.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.ini"});
    }
    // Equal bytes are not the whole goal: after three failed saves the old preset must still load.
    CPostProcessing back;
    back.SetFilePath(path("kept.ini"));
    ASSERT_TRUE(back.Read()) << qPrintable(back.GetLastError());
    EXPECT_EQ(back.m_strDisplayName, "Old");
}

} // namespace preset_file_test
} // namespace
