#include "postprocessing/CCubeLUTFile.h"
#include "postprocessing/CLUTDatabase.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

QString writeText(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    return path;
}

// A header with size n and n^3 rows of (r, g, b) / (n - 1).
QByteArray identityCube(int n, const QByteArray &extraHeader = QByteArray())
{
    QByteArray text = extraHeader + "LUT_3D_SIZE " + QByteArray::number(n) + "\n";
    for (int b = 0; b < n; ++b)
        for (int g = 0; g < n; ++g)
            for (int r = 0; r < n; ++r)
                text += QByteArray::number(double(r) / (n - 1), 'f', 6) + ' ' +
                        QByteArray::number(double(g) / (n - 1), 'f', 6) + ' ' +
                        QByteArray::number(double(b) / (n - 1), 'f', 6) + '\n';
    return text;
}

TEST(CubeLUTFile, WriterDialectReadsBackToSixDecimals)
{
    QTemporaryDir dir;
    std::vector<float> table(CubeLUT::kTableFloats, 0.0f);
    for (int k = 0; k < 8 * 3; ++k)
        table[std::size_t(k)] = float(k) / 23.0f;
    const QString path = dir.filePath(QStringLiteral("out.cube"));
    ASSERT_TRUE(CubeLUT::Write(path, 2, QStringLiteral("My \"quoted\" look"), table.data(), QStringLiteral("Verdane 1")));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(text.contains('\r'));
    EXPECT_TRUE(text.endsWith('\n'));
    const QList<QByteArray> lines = text.left(text.size() - 1).split('\n');
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], QByteArray("#Created by Verdane 1"));
    EXPECT_EQ(lines[1], QByteArray("TITLE \"My \"quoted\" look\""));
    EXPECT_EQ(lines[4], QByteArray("LUT_3D_SIZE 2"));
    EXPECT_EQ(lines[7], QByteArray("DOMAIN_MIN 0.0 0.0 0.0"));
    EXPECT_EQ(lines[11], QByteArray("0.000000 0.043478 0.086957"));

    std::vector<float> back(CubeLUT::kTableFloats, -7.0f);
    const CubeLUT::SReadResult r = CubeLUT::Read(path, back.data());
    ASSERT_EQ(r.eError, CubeLUT::eREAD_OK);
    EXPECT_EQ(r.iSizeFound, 2);
    EXPECT_EQ(r.strTitle, QStringLiteral("My quoted look")); // the quotes are dropped
    for (int k = 0; k < 24; ++k)
        EXPECT_NEAR(back[std::size_t(k)], table[std::size_t(k)], 5e-7f) << k;
}

TEST(CubeLUTFile, FormatsValuesWithoutTheLocale)
{
    EXPECT_EQ(CubeLUT::FormatValue(0.25098f), QByteArray("0.250980"));
    EXPECT_EQ(CubeLUT::FormatValue(1.25f), QByteArray("1.250000"));
    EXPECT_EQ(CubeLUT::FormatValue(-0.1f), QByteArray("-0.100000"));
}

TEST(CubeLUTFile, ReaderRules)
{
    QTemporaryDir dir;
    std::vector<float> t(CubeLUT::kTableFloats, 0.0f);
    // A size line after the rows still counts; an unquoted title keeps the
    // rest of its line; "12.0" and "-1.5" open rows, "2.5", "+0.5" and ".5"
    // do not; two spaces make an empty middle field.
    QByteArray text = "TITLE Warm evening look\r\n# comment\r\n";
    text += "12.0 0.5 0.25\n-1.5 1 0\n2.5 9 9\n+0.5 9 9\n.5 9 9\n0.1  0.2\n";
    for (int k = 3; k < 8; ++k)
        text += "0 0 0\n";
    text += "LUT_3D_SIZE \"2\"\n";
    const CubeLUT::SReadResult r = CubeLUT::Read(writeText(dir, QStringLiteral("a.cube"), text), t.data());
    ASSERT_EQ(r.eError, CubeLUT::eREAD_OK);
    EXPECT_EQ(r.strTitle, QStringLiteral("Warm evening look"));
    EXPECT_EQ(r.iSizeFound, 2);
    EXPECT_FLOAT_EQ(t[0], 12.0f);
    EXPECT_FLOAT_EQ(t[3], -1.5f);
    EXPECT_FLOAT_EQ(t[4], 1.0f);
    EXPECT_FLOAT_EQ(t[6], 0.1f);
    EXPECT_FLOAT_EQ(t[7], 0.0f);
    EXPECT_FLOAT_EQ(t[8], 0.2f);
    EXPECT_EQ(r.iRows, 8);
}

TEST(CubeLUTFile, LastSizeLineCountsAndSizesTwoAndSixtyFourAreAccepted)
{
    QTemporaryDir dir;
    std::vector<float> t(CubeLUT::kTableFloats, 0.0f);
    EXPECT_EQ(CubeLUT::Read(writeText(dir, QStringLiteral("a.cube"), "LUT_3D_SIZE 5\n" + identityCube(2)), t.data()).eError,
              CubeLUT::eREAD_OK);
    const CubeLUT::SReadResult big = CubeLUT::Read(writeText(dir, QStringLiteral("b.cube"), identityCube(64)), t.data());
    ASSERT_EQ(big.eError, CubeLUT::eREAD_OK);
    EXPECT_FLOAT_EQ(t[3 * (CubeLUT::kMaxRows - 1)], 1.0f);
}

// Bad input: every file is refused as a whole and leaves the table as it was.
TEST(CubeLUTFile, RefusesBadFilesWithoutTouchingTheTable)
{
    QTemporaryDir dir;
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 37) & 0xFF);
    QByteArray missingRow = identityCube(2);
    missingRow.chop(missingRow.size() - missingRow.lastIndexOf('\n', missingRow.size() - 2) - 1);
    const struct {
        const char *name;
        QByteArray text;
        CubeLUT::EReadError error;
        int sizeFound;
    } cases[] = {
        {"size one", "LUT_3D_SIZE 1\n0 0 0\n", CubeLUT::eREAD_SIZE, 1},
        {"size 65", "LUT_3D_SIZE 65\n0 0 0\n", CubeLUT::eREAD_SIZE, 65},
        {"size zero", identityCube(2) + "LUT_3D_SIZE 0\n", CubeLUT::eREAD_SIZE, 0},
        {"size abc", "LUT_3D_SIZE abc\n0 0 0\n", CubeLUT::eREAD_SIZE, 0},
        {"no size line", "0 0 0\n1 1 1\n", CubeLUT::eREAD_SIZE, 0},
        {"truncated", missingRow, CubeLUT::eREAD_ROWS, 2},
        {"binary", binary, CubeLUT::eREAD_SIZE, 0},
        {"overflowing value", identityCube(2) + "1e999 0 0\n", CubeLUT::eREAD_VALUE, 2},
        {"nan value", "LUT_3D_SIZE 2\n1 nan 0\n" + identityCube(2).mid(14), CubeLUT::eREAD_VALUE, 2},
        {"inf value", "LUT_3D_SIZE 2\n0 0 inf\n" + identityCube(2).mid(14), CubeLUT::eREAD_VALUE, 2},
        {"beyond float", "LUT_3D_SIZE 2\n1e39 0 0\n" + identityCube(2).mid(14), CubeLUT::eREAD_VALUE, 2},
    };
    for (const auto &c : cases) {
        std::vector<float> t(CubeLUT::kTableFloats, 0.5f);
        const CubeLUT::SReadResult r =
            CubeLUT::Read(writeText(dir, QString::fromLatin1(c.name) + QStringLiteral(".cube"), c.text), t.data());
        EXPECT_EQ(r.eError, c.error) << c.name;
        EXPECT_EQ(r.iSizeFound, c.sizeFound) << c.name;
        EXPECT_TRUE(std::all_of(t.begin(), t.end(), [](float v) { return v == 0.5f; })) << c.name;
    }
    // Missing and oversized files.
    EXPECT_EQ(CubeLUT::Read(dir.filePath(QStringLiteral("none.cube")), nullptr).eError, CubeLUT::eREAD_OPEN);
    QFile huge(dir.filePath(QStringLiteral("huge.cube")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(CubeLUT::kMaxFileBytes + 1));
    huge.close();
    EXPECT_EQ(CubeLUT::Read(huge.fileName(), nullptr).eError, CubeLUT::eREAD_OPEN);
}

TEST(CubeLUTFile, FailedWriteLeavesNoHalfFileAndKeepsTheOldOne)
{
    QTemporaryDir dir;
    std::vector<float> t(CubeLUT::kTableFloats, 0.25f);
    const QString path = dir.filePath(QStringLiteral("keep.cube"));
    ASSERT_TRUE(CubeLUT::Write(path, 2, QStringLiteral("old"), t.data(), QStringLiteral("x")));
    const QByteArray before = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Into a folder that does not exist, and with a size the format cannot hold.
    EXPECT_FALSE(CubeLUT::Write(dir.filePath(QStringLiteral("no/such/x.cube")), 2, QString(), t.data(), QString()));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("no/such/x.cube"))));
    EXPECT_FALSE(CubeLUT::Write(path, 65, QString(), t.data(), QString()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.cube")});
}

TEST(CubeLUTFile, SizeZeroWritesTheHeaderOnlyAndIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.cube"));
    ASSERT_TRUE(CubeLUT::Write(path, 0, QString(), nullptr, QStringLiteral("x")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 11);
    EXPECT_EQ(CubeLUT::Read(path, nullptr).eError, CubeLUT::eREAD_SIZE);
}

TEST(LUTDatabase, NamesThatCouldLeaveTheFolderAreRefused)
{
    const QString folder = LUTDatabase::Folder();
    EXPECT_EQ(folder, QDir::homePath() + QStringLiteral("/ProjectData/Verdane/"));
    for (const QString &bad : {QString(), QStringLiteral("a/b"), QStringLiteral("a\\b"), QStringLiteral(".."),
                               QStringLiteral("x..y"), QStringLiteral(".hidden"), QStringLiteral("tab\there"),
                               QStringLiteral("nl\nhere"), QString(201, QLatin1Char('a'))}) {
        EXPECT_FALSE(LUTDatabase::IsValidName(bad)) << bad.toStdString();
        EXPECT_TRUE(LUTDatabase::EntryPath(folder, bad).isEmpty()) << bad.toStdString();
    }
    EXPECT_EQ(LUTDatabase::EntryPath(folder, QStringLiteral("Warm Ä look")),
              QDir::homePath() + QStringLiteral("/ProjectData/Verdane/Warm Ä look.cube"));
}

TEST(LUTDatabase, EntriesSortCapitalsFirstAndLoseTheirExtension)
{
    QTemporaryDir dir;
    for (const char *name : {"b.cube", "A.cube", "C.CUBE", "notes.txt"})
        writeText(dir, QLatin1String(name), "x");
    QDir(dir.path()).mkdir(QStringLiteral("folder.cube"));
    EXPECT_EQ(LUTDatabase::Entries(dir.path()),
              (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("b")}));
    EXPECT_TRUE(LUTDatabase::Entries(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

} // namespace
