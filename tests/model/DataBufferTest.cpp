/*
 * Checks how data buffers are split over part files, optionally compressed, written to disk and
 * read back. Most tests take the same path: choose the engine's thread count and compression,
 * write seeded random bytes, inspect or damage the parts in a temporary folder, then read and
 * compare. Those settings are changed through free functions and outlive a test, so the fixture
 * saves them beforehand and puts them back afterwards. The last tests move up a layer, from one
 * buffer to lists of blocks, and then to the project block list, which is handed the save and load
 * functions.
 */
#include "model/CDataBuffer.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "helper/ProjectDataBlockList.h"
#include "helper/HelperExceptions.h"
#include "tests/common/TestHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
namespace databuffertest {

// The standard fixes the output of mt19937, so a given seed yields the same bytes on every
// platform and a failure can be repeated.
QByteArray randomBytes(int size, unsigned seed)
{
    std::mt19937 rng(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(rng() & 0xFF);
    return bytes;
}

// A file that can't be opened gives an empty array, the same result as an empty file. Where the
// difference matters, check existence separately or compare folderContents(), which also holds the
// names.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so nothing of a longer previous file remains. The QFile destructor closes
// and flushes on return, so callers can read the file back at once.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Name -> contents of every file directly in a folder.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        files.insert(info.fileName(), readAll(info.filePath()));
    return files;
}

class DataBufferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before the assertion below: googletest runs TearDown even when SetUp fails fatally,
        // and TearDown must then have real values to put back.
        m_threads = MP_UI_GetThreadCount();
        m_compression = MP_UI_GetProjectDataCompression();
        m_level = MP_UI_GetCompressionLevel();
        m_parallelJobs = MP_UI_GetParallelJobs();
        m_dir = std::make_unique<QTemporaryDir>(TestSupport::testHome() + QStringLiteral("/databuffer-XXXXXX"));
        ASSERT_TRUE(m_dir->isValid());
        SetDataBufferParallel(true);
    }
    void TearDown() override
    {
        setThreads(m_threads);
        MP_UI_SetProjectDataCompression(m_compression);
        MP_UI_SetCompressionLevel(m_level);
        MP_UI_SetParallelJobs(m_parallelJobs);
        SetDataBufferParallel(true);
    }
    // The engine's thread count only changes with a full settings reset.
    static void setThreads(int threads)
    {
        const int compression = MP_UI_GetProjectDataCompression();
        const int level = MP_UI_GetCompressionLevel();
        const int parallelJobs = MP_UI_GetParallelJobs();
        MP_resetSettings(threads, MP_UI_GetScreenWidth(), MP_UI_GetScreenHeight());
        MP_UI_SetProjectDataCompression(compression);
        MP_UI_SetCompressionLevel(level);
        MP_UI_SetParallelJobs(parallelJobs);
    }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Lists files at the top level only, so subfolders don't count. Hidden entries are included so
    // that a leftover temporary file with a leading dot would show up too.
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    int m_threads = 1, m_compression = 1, m_level = 2, m_parallelJobs = 1;
};

TEST_F(DataBufferTest, PartNamesAndSizes)
{
    // Part 0 carries the plain base name; later parts append their number without a separator.
    EXPECT_EQ(DataPartFileName(QStringLiteral("/p/CMap0000.dat"), 0), QStringLiteral("/p/CMap0000.dat"));
    EXPECT_EQ(DataPartFileName(QStringLiteral("/p/CMap0000.dat"), 12), QStringLiteral("/p/CMap0000.dat12"));
    struct SCase
    {
        qint64 size;
        bool parallel;
        int threads;
        qint64 part;
    };
    // The part size is the data size divided by the thread count, rounded up: 100 / 8 = 12.5 gives
    // 13. It is at least 1, even for no data. With 500 threads capped at 64, 100 / 64 gives 2. The
    // last case would need twice the maximum per thread, so the maximum wins.
    const SCase cases[] = {
        {100, true, 8, 13},
        {5, true, 8, 1},
        {0, true, 8, 1},
        {100, true, 0, 100},                        // at least one thread
        {100, true, 500, 2},                        // at most 64
        {1879048192, false, 8, kDataBufferMaxPart}, // base holds 0x6FFFFFFF, base1 one byte
        {qint64(4) * kDataBufferMaxPart, true, 2, kDataBufferMaxPart},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.size);
        EXPECT_EQ(DataPartSize(c.size, c.parallel, c.threads), c.part);
    }
}

TEST_F(DataBufferTest, ParallelWriteSplitsIntoOnePartPerThread)
{
    MP_UI_SetProjectDataCompression(0);
    struct SCase
    {
        int size;
        std::vector<int> parts;
    };
    // Seven parts of 13 bytes make 91, leaving 9 for the eighth. With 5 bytes the part size is 1,
    // so only five files appear although eight threads are set.
    const SCase cases[] = {{100, {13, 13, 13, 13, 13, 13, 13, 9}}, {5, {1, 1, 1, 1, 1}}};
    setThreads(8);
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.size);
        QTemporaryDir dir(m_dir->filePath(QStringLiteral("case-XXXXXX")));
        const QString base = dir.filePath(QStringLiteral("CMap0000.dat"));
        const QByteArray data = randomBytes(c.size, 7);
        ASSERT_EQ(WriteDataBuffer(data.constData(), data.size(), base), 0);
        const QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(names.size(), qsizetype(c.parts.size()));
        // Walks the parts in order, so their joined contents must equal the source without gap or
        // overlap.
        qint64 offset = 0;
        for (int part = 0; part < int(c.parts.size()); ++part) {
            const QByteArray bytes = readAll(DataPartFileName(base, part));
            EXPECT_EQ(bytes, data.mid(offset, c.parts[std::size_t(part)]));
            offset += bytes.size();
        }
    }
}

TEST_F(DataBufferTest, RoundTripInEveryModeWhateverTheThreadCountAndOptionAtReading)
{
    // The length is not a multiple of 7: parallel writing gives six parts of 14287 bytes and a
    // last one of 14281.
    const QByteArray data = randomBytes(100003, 11);
    int round = 0;
    for (int compression : {0, 1})
        for (bool parallel : {false, true}) {
            SCOPED_TRACE(QStringLiteral("compression %1 parallel %2").arg(compression).arg(parallel).toStdString());
            MP_UI_SetProjectDataCompression(compression);
            SetDataBufferParallel(parallel);
            setThreads(7);
            const QString base = path(QStringLiteral("Block %1 ä.dat").arg(round++));
            ASSERT_EQ(WriteDataBuffer(data.constData(), data.size(), base), 0);
            EXPECT_EQ(QFileInfo::exists(DataPartFileName(base, 1)), parallel);

            // Everything that shaped the files is now changed. Data written in parts of 14287
            // bytes is read with settings that would give a single file, so the reader can't work
            // out the layout from the current settings.
            setThreads(3);
            SetDataBufferParallel(!parallel);
            // The part says whether it is compressed, not today's option.
            MP_UI_SetProjectDataCompression(1 - compression);
            QByteArray back(data.size(), '\0');
            ASSERT_EQ(ReadDataBuffer(back.data(), back.size(), base), 0);
            EXPECT_EQ(back, data);
        }
    // No temporary file is left beside the parts.
    for (const QString &name : files())
        EXPECT_TRUE(name.endsWith(QLatin1String(".dat")) || name.back().isDigit()) << name.toStdString();
}

// A null pointer is accepted here because the size is 0. The result depends on the mode: a
// parallel write has no parts to do and returns 0, a single-file write returns 1. Reading 0 bytes
// succeeds although no file exists.
TEST_F(DataBufferTest, EmptyArrayWritesNoFile)
{
    SetDataBufferParallel(true);
    EXPECT_EQ(WriteDataBuffer(nullptr, 0, path(QStringLiteral("empty.dat"))), 0);
    SetDataBufferParallel(false);
    EXPECT_EQ(WriteDataBuffer(nullptr, 0, path(QStringLiteral("empty.dat"))), 1);
    EXPECT_TRUE(files().isEmpty());
    EXPECT_EQ(ReadDataBuffer(nullptr, 0, path(QStringLiteral("empty.dat"))), 0);
}

TEST_F(DataBufferTest, LeftoverPartsOfALongerSplitAreNotRead)
{
    MP_UI_SetProjectDataCompression(1);
    const QString base = path(QStringLiteral("CMap0001.dat"));
    // Eight threads give parts 0 to 7 of 13 bytes. The second write, with four threads, replaces
    // parts 0 to 3 with 25 bytes each and leaves 4 to 7 behind. Reading must therefore stop once
    // 100 bytes are filled, not when no further part is found.
    setThreads(8);
    const QByteArray old = randomBytes(100, 1);
    ASSERT_EQ(WriteDataBuffer(old.constData(), old.size(), base), 0);
    setThreads(4);
    const QByteArray data = randomBytes(100, 2);
    ASSERT_EQ(WriteDataBuffer(data.constData(), data.size(), base), 0);
    ASSERT_TRUE(QFileInfo::exists(DataPartFileName(base, 5)));
    QByteArray back(100, '\0');
    ASSERT_EQ(ReadDataBuffer(back.data(), back.size(), base), 0);
    EXPECT_EQ(back, data);
}

// Damaged parts, raw and compressed: the read fails, never writes past the
// buffer and leaves the files as they were.
TEST_F(DataBufferTest, DamagedPartsFailWithoutOverrunOrChangeOnDisk)
{
    const QByteArray data = randomBytes(1000, 3);
    setThreads(4); // parts of 250 bytes
    // Bytes placed behind the stated read size and filled with a known pattern; a write past the
    // end would change them.
    const int guard = 64;

    struct SCase
    {
        const char *what;
        int compression;
        std::function<void(const QString &base)> damage;
        qint64 readSize;
    };
    // A fatal assertion needs a function returning void and leaves only this lambda, so a failed
    // rewrite marks the test as failed but the case still runs on.
    auto rewrite = [](const QString &file, const std::function<QByteArray(QByteArray)> &change) {
        ASSERT_TRUE(writeAll(file, change(readAll(file))));
    };
    // For the cases where the files are good and the fault is the read size: four parts of 250
    // bytes hold 1000, but the caller offers room for 900, so the last part, starting at 750,
    // doesn't fit.
    auto noDamage = [](const QString &) {};
    // Builds the length prefix that qCompress puts before its zlib stream: four bytes, most
    // significant first.
    auto bigEndian = [](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        return QByteArray(b, 4);
    };
    // Each damage hits one part of 250 bytes. A raw part 3 cut to 100 bytes leaves the total at
    // 850, a doubled one raises it to 1250. The stated lengths 251 and 249 miss the real one by a
    // single byte either way. The corrupt stream keeps its first six bytes, the length and the
    // zlib header, so the error shows only while unpacking.
    const std::vector<SCase> cases = {
        {"missing part", 1, [](const QString &b) { QFile::remove(DataPartFileName(b, 2)); }, 1000},
        {"missing first part", 0, [](const QString &b) { QFile::remove(b); }, 1000},
        {"raw part cut short", 0,
         [&](const QString &b) { rewrite(DataPartFileName(b, 3), [](QByteArray x) { return x.left(100); }); }, 1000},
        {"raw part too long", 0,
         [&](const QString &b) { rewrite(DataPartFileName(b, 3), [](QByteArray x) { return x + x; }); }, 1000},
        {"raw parts longer than the buffer", 0, noDamage, 900},
        {"empty part", 0, [&](const QString &b) { rewrite(DataPartFileName(b, 1), [](QByteArray) { return QByteArray(); }); }, 1000},
        {"compressed part cut short", 1,
         [&](const QString &b) { rewrite(DataPartFileName(b, 1), [](QByteArray x) { return x.left(x.size() / 2); }); }, 1000},
        {"header only", 1,
         [&](const QString &b) { rewrite(DataPartFileName(b, 1), [](QByteArray x) { return x.left(4); }); }, 1000},
        {"huge stated length", 1,
         [&](const QString &b) { rewrite(DataPartFileName(b, 1), [&](QByteArray x) { return bigEndian(0x7FFFFFFF) + x.mid(4); }); }, 1000},
        {"stated length above the stream's", 1,
         [&](const QString &b) { rewrite(DataPartFileName(b, 1), [&](QByteArray x) { return bigEndian(251) + x.mid(4); }); }, 1000},
        {"stated length below the stream's", 1,
         [&](const QString &b) { rewrite(DataPartFileName(b, 1), [&](QByteArray x) { return bigEndian(249) + x.mid(4); }); }, 1000},
        {"corrupt stream", 1,
         [&](const QString &b) { rewrite(DataPartFileName(b, 1), [](QByteArray x) { for (int i = 6; i < x.size(); ++i) x[i] = char(x[i] ^ 0x5A); return x; }); }, 1000},
        {"compressed parts longer than the buffer", 1, noDamage, 900},
    };
    int round = 0;
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        MP_UI_SetProjectDataCompression(c.compression);
        // A fresh folder per case keeps the parts of one case out of the next and lets the before
        // and after comparison cover the whole folder.
        QTemporaryDir dir(m_dir->filePath(QStringLiteral("case-XXXXXX")));
        const QString base = dir.filePath(QStringLiteral("Data%1.dat").arg(round++));
        ASSERT_EQ(WriteDataBuffer(data.constData(), data.size(), base), 0);
        c.damage(base);
        const auto before = folderContents(dir.path());

        QByteArray buffer(int(c.readSize) + guard, char(0xA5));
        EXPECT_EQ(ReadDataBuffer(buffer.data(), c.readSize, base), 1);
        EXPECT_EQ(buffer.mid(int(c.readSize)), QByteArray(guard, char(0xA5)));
        EXPECT_EQ(folderContents(dir.path()), before);
    }
    QByteArray buffer(16, '\0');
    // Invalid arguments give the same error code as damaged files: a negative size, a null buffer
    // and an empty path.
    EXPECT_EQ(ReadDataBuffer(buffer.data(), -1, path(QStringLiteral("x.dat"))), 1);
    EXPECT_EQ(ReadDataBuffer(nullptr, 16, path(QStringLiteral("x.dat"))), 1);
    EXPECT_EQ(ReadDataBuffer(buffer.data(), 16, QString()), 1);
}

TEST_F(DataBufferTest, FailedWriteIsReportedAndLeavesNoTemporaryFile)
{
    const QByteArray data = randomBytes(64, 5);
    // Into a folder that does not exist.
    EXPECT_EQ(WriteDataBuffer(data.constData(), data.size(), path(QStringLiteral("missing/Block.dat"))), 1);
    EXPECT_EQ(WriteDataPart(data.constData(), 0, data.size(), path(QStringLiteral("missing/Block.dat"))), 1);
    // Over a folder of the same name: the old entry stays, nothing is left beside it.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Block.dat"))));
    // With one file the only target is the name taken by the folder. In parallel mode other parts
    // could be written under their own numbered names, and the check for no files would fail.
    SetDataBufferParallel(false);
    EXPECT_EQ(WriteDataBuffer(data.constData(), data.size(), path(QStringLiteral("Block.dat"))), 1);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("Block.dat"))).isDir());
    EXPECT_TRUE(files().isEmpty());
    // Null data is an error as soon as the size is above 0.
    EXPECT_EQ(WriteDataBuffer(nullptr, 64, path(QStringLiteral("Null.dat"))), 1);
    EXPECT_EQ(WriteDataBuffer(data.constData(), -1, path(QStringLiteral("Neg.dat"))), 1);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(DataBufferTest, WriteDataPartReplacesTheFileWithTheRange)
{
    MP_UI_SetProjectDataCompression(0);
    const QString file = path(QStringLiteral("part.dat"));
    // Longer than the new contents, so bytes left from the old file would be noticed.
    ASSERT_TRUE(writeAll(file, QByteArray(500, 'x')));
    const QByteArray data = randomBytes(100, 9);
    // The arguments are start and length: bytes 10 to 29 of the data, giving a file of exactly 20
    // bytes.
    ASSERT_EQ(WriteDataPart(data.constData(), 10, 20, file), 0);
    EXPECT_EQ(readAll(file), data.mid(10, 20));
    MP_UI_SetProjectDataCompression(1);
    ASSERT_EQ(WriteDataPart(data.constData(), 10, 20, file), 0);
    // A compressed part is in qCompress format, so qUncompress restores it without further
    // information.
    EXPECT_EQ(qUncompress(readAll(file)), data.mid(10, 20));
}

TEST_F(DataBufferTest, BlockListTransferWritesAndReadsEveryBlock)
{
    MP_UI_SetProjectDataCompression(1);
    const QByteArray a = randomBytes(40 * 30 * 6, 21);
    const QByteArray b = randomBytes(17 * 3 * 2, 22);
    QString names[3] = {path(QStringLiteral("A.dat")), path(QStringLiteral("Skipped.dat")), path(QStringLiteral("B.dat"))};
    // The lists take char pointers for saving and loading alike, hence the casts; saving only
    // reads. The null entry in the middle marks a block to skip, which is neither written nor an
    // error.
    char *data[3] = {const_cast<char *>(a.constData()), nullptr, const_cast<char *>(b.constData())};
    // A block's byte count is width times height times element size: 40 * 30 * 6 = 7200 for A and
    // 17 * 3 * 2 = 102 for B.
    int widths[3] = {40, 5, 17}, heights[3] = {30, 5, 3}, sizes[3] = {6, 1, 2};
    for (int parallelJobs : {1, 0}) {
        SCOPED_TRACE(parallelJobs);
        MP_UI_SetParallelJobs(parallelJobs);
        ASSERT_EQ(MT_SaveDataBuffer(3, names, data, widths, heights, sizes), 0);
        EXPECT_FALSE(QFileInfo::exists(names[1]));
        QByteArray backA(a.size(), '\0'), backB(b.size(), '\0');
        char *into[3] = {backA.data(), nullptr, backB.data()};
        ASSERT_EQ(MT_LoadDataBuffer(3, names, into, widths, heights, sizes), 0);
        EXPECT_EQ(backA, a);
        EXPECT_EQ(backB, b);
    }

    // Missing arrays: -2 and no work.
    const auto before = folderContents(m_dir->path());
    EXPECT_EQ(MT_SaveDataBuffer(3, names, data, nullptr, heights, sizes), -2);
    EXPECT_EQ(MT_LoadDataBuffer(3, nullptr, data, widths, heights, sizes), -2);
    EXPECT_EQ(folderContents(m_dir->path()), before);
    // All pointers null: nothing to do.
    char *none[3] = {nullptr, nullptr, nullptr};
    EXPECT_EQ(MT_SaveDataBuffer(3, names, none, widths, heights, sizes), 0);

    // One failing block gives its error; the others are still written.
    QString mixed[2] = {path(QStringLiteral("no folder/X.dat")), path(QStringLiteral("C.dat"))};
    char *two[2] = {data[0], data[2]};
    int w2[2] = {40, 17}, h2[2] = {30, 3}, s2[2] = {6, 2};
    EXPECT_EQ(MT_SaveDataBuffer(2, mixed, two, w2, h2, s2), 1);
    EXPECT_TRUE(QFileInfo::exists(mixed[1]));

    // A block whose file is missing or whose size is impossible is not reported as read.
    QByteArray back(a.size(), '\0');
    char *into[2] = {back.data(), nullptr};
    EXPECT_NE(MT_LoadDataBuffer(2, mixed, into, w2, h2, s2), 0);
    // A.dat exists from the saves above, so the size alone must cause the failure. A width of -40
    // gives -7200 bytes; three times INT_MAX multiplied is about 2^93, more than a 64-bit integer
    // holds.
    int negative[1] = {-40};
    EXPECT_NE(MT_LoadDataBuffer(1, names, into, negative, heights, sizes), 0);
    int huge[1] = {INT_MAX};
    EXPECT_NE(MT_LoadDataBuffer(1, names, into, huge, huge, huge), 0);
}

TEST_F(DataBufferTest, RegisteredWithTheProjectBlockList)
{
    // The block list reaches the buffer code only through these two functions. They are set on the
    // class, not on one list, so they are cleared again at the end of the test.
    SProjectDataBlockList::SetDataBufferFunctions(MT_SaveDataBuffer, MT_LoadDataBuffer);
    QByteArray mask = randomBytes(64 * 32, 31);
    SProjectDataBlockList list;
    list.Init();
    list.Append(path(QStringLiteral("Mask00.dat")), mask.data(), 64, 32, 1);
    EXPECT_EQ(list.Save(), 0);

    QByteArray back(mask.size(), '\0');
    // Drops the entry pointing at mask, so that Load fills back and the comparison is with
    // untouched source bytes.
    list.Clear();
    list.Append(path(QStringLiteral("Mask00.dat")), back.data(), 64, 32, 1);
    EXPECT_EQ(list.Load(), 0);
    EXPECT_EQ(back, mask);

    // A missing file now surfaces as the list's I/O error.
    list.Clear();
    list.Append(path(QStringLiteral("Mask01.dat")), back.data(), 64, 32, 1);
    EXPECT_THROW(list.Load(), Helper::CExceptionIOFailure);
    SProjectDataBlockList::SetDataBufferFunctions(nullptr, nullptr);
}

} // namespace databuffertest
} // namespace
