/*
 * Checks how user texture files, texture slots and database files are turned into one another,
 * using two temporary user folders: one is packed into a database and the other receives it.
 * Writing a database takes a slot only if it has both a file and a loaded buffer, so the tests
 * call reloadUserTextures or loadUserTextureSlot before they pack. The slot buffers are shared by
 * the whole process, which is why the fixture sets them up before each test and frees them
 * afterwards. Damaged databases, short files and slots outside the range are covered too.
 */
#include "windows/textures/CUserTextures.h"

#include "engine/shared/MP_buffers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace UserTextures;

namespace {

// A user texture file whose 16-bit values are v * 257 with v = (seed + i) & 255.
void writeUserFile(const QString &user, int slot, int seed, qint64 bytes = kFileBytes)
{
    // The path is joined without a separator, so user has to end in a slash.
    QDir().mkpath(user + "textures");
    QByteArray data(bytes, 0);
    // Both bytes of a value are equal, so byte order does not matter: seed 7 starts with 0x0707,
    // which is 7 * 257 = 1799.
    for (qint64 i = 0; i + 1 < bytes; i += 2)
        data[i] = data[i + 1] = char((seed + i / 2) & 255);
    QFile f(SlotFilePath(user, slot));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A file that cannot be opened gives an empty array, just like an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class UserTexturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Dir.isValid());
        user = m_Dir.filePath("a/");
        other = m_Dir.filePath("b/");
        QDir().mkpath(user);
        QDir().mkpath(other);
        MP_UI_InitTextureSlots();
    }
    void TearDown() override
    {
        for (int s = kFirstSlot; s <= kLastSlot; ++s)
            MP_UI_FreeTextureSlot(s);
    }
    QTemporaryDir m_Dir;
    QString user, other;
};

TEST_F(UserTexturesTest, DatabaseRoundTripWidensEveryValue)
{
    writeUserFile(user, 800, 0);
    writeUserFile(user, 805, 7);
    writeUserFile(user, 863, 128);
    reloadUserTextures(user);
    // Seed 0 makes value number 255 equal to 255, stored in the file as 65535 and in the slot as
    // one byte.
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(800)[255], 255);
    EXPECT_EQ(MP_UI_GetTextureSlotFormat(800), 1);
    const QString db = m_Dir.filePath("set.tdb");
    ASSERT_EQ(writeTextureDatabase(user, db), 0);
    // Three textures of 3 * 1024 * 1024 bytes make 9437184; the other 68 bytes are what a database
    // without textures takes up, as the last test shows.
    EXPECT_EQ(QFileInfo(db).size(), 9437252);

    writeUserFile(other, 801, 3); // replaced by the database's set
    ASSERT_EQ(readTextureDatabase(other, db), 0);
    EXPECT_FALSE(textureSlotFileExists(other, 801));
    EXPECT_EQ(readAll(SlotFilePath(other, 800)), readAll(SlotFilePath(user, 800)));
    EXPECT_EQ(readAll(SlotFilePath(other, 863)), readAll(SlotFilePath(user, 863)));
    const QByteArray f = readAll(SlotFilePath(other, 800));
    EXPECT_EQ(quint8(f[510]), 255); // 255 -> 65535
    EXPECT_EQ(quint8(f[511]), 255);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(863)[0], 128);
    // Just 800, 805 and 863: the old 801 is gone.
    EXPECT_EQ(QDir(other + "textures").entryList(QDir::Files).size(), 3); // no staging left
    EXPECT_EQ(QDir(other + "textures").entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
}

TEST_F(UserTexturesTest, BadDatabasesChangeNoUserFile)
{
    writeUserFile(user, 800, 1);
    reloadUserTextures(user);
    const QString good = m_Dir.filePath("good.tdb");
    ASSERT_EQ(writeTextureDatabase(user, good), 0);
    const QByteArray bytes = readAll(good);
    writeUserFile(other, 802, 9);
    const QByteArray before = readAll(SlotFilePath(other, 802));

    // Overwrites the first four bytes, lowest byte first, and leaves the rest intact: 65 becomes
    // 41 00 00 00 in hex. That is one more than the 64 slots from 800 to 863.
    const auto withCount = [&bytes](qint32 n) {
        QByteArray b = bytes;
        for (int i = 0; i < 4; ++i)
            b[i] = char((quint32(n) >> (8 * i)) & 0xff);
        return b;
    };
    struct SCase { const char *what; QByteArray data; };
    const std::vector<SCase> cases = {
        {"count -1", withCount(-1)},
        {"count 65", withCount(65)},
        {"one byte short", bytes.left(bytes.size() - 1)},
        {"one byte long", bytes + QByteArray(1, 0)},
        {"header only", bytes.left(30)},
        {"empty", QByteArray()},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = m_Dir.filePath("bad.tdb");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.data);
        f.close();
        EXPECT_EQ(readTextureDatabase(other, path), kBadDatabase);
        EXPECT_EQ(readAll(SlotFilePath(other, 802)), before);
        // The good database contains slot 800, so this file would appear if a bad one were
        // unpacked even in part.
        EXPECT_FALSE(textureSlotFileExists(other, 800));
    }
    EXPECT_EQ(readTextureDatabase(other, m_Dir.filePath("missing.tdb")), kBadDatabase);
    EXPECT_EQ(readTextureDatabase(other, QString()), kNoPath);
    EXPECT_EQ(writeTextureDatabase(user, QString()), kNoPath);
    // The missing folders are not created; the write fails.
    EXPECT_EQ(writeTextureDatabase(user, m_Dir.filePath("no/such/folder/x.tdb")), kWriteFailed);
}

TEST_F(UserTexturesTest, ShortAndMissingFilesAndSlotBounds)
{
    writeUserFile(user, 810, 200, 1000); // 500 values
    loadUserTextureSlot(user, 810);
    const unsigned char *b = MP_UI_GetTextureSlotBuffer(810);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b[0], 200);
    // 200 + 499 = 699, and 699 & 255 = 187. Beyond the 500 values from the file the buffer is zero
    // up to its last byte.
    EXPECT_EQ(b[499], (200 + 499) & 255);
    EXPECT_EQ(b[500], 0);
    EXPECT_EQ(b[3 * 1024 * 1024 - 1], 0);
    // A slot without a file still gets a buffer, filled with zeros, and is marked as requested.
    loadUserTextureSlot(user, 811);
    ASSERT_NE(MP_UI_GetTextureSlotBuffer(811), nullptr);
    EXPECT_EQ(MP_UI_GetTextureSlotBuffer(811)[12345], 0);
    EXPECT_EQ(MP_UI_GetTextureSlotRequested(811), 1);

    // 799 and 864 lie just outside the range of user slots.
    EXPECT_FALSE(textureSlotFileExists(user, 799));
    EXPECT_FALSE(textureSlotFileExists(user, 864));
    EXPECT_EQ(deleteUserTextureFile(user, 864), kNotUserSlot);
    EXPECT_EQ(deleteUserTextureFile(user, 810), 0);
    EXPECT_FALSE(textureSlotFileExists(user, 810));
    // An ending that is already there is kept in its own spelling, capitals included.
    EXPECT_EQ(WithDatabaseEnding("x.TDB"), "x.TDB");
    EXPECT_EQ(WithDatabaseEnding("x"), "x.tdb");
    // A user file without a buffer in its slot is not written.
    writeUserFile(user, 820, 5);
    const QString db = m_Dir.filePath("empty.tdb");
    ASSERT_EQ(writeTextureDatabase(user, db), 0);
    EXPECT_EQ(QFileInfo(db).size(), 68); // 810 and 811 have no file, 820 no buffer
}

} // namespace
