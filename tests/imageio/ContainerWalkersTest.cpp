// The container walkers over the sound and unsound forms of each container:
// what they hand out of a sound form, and that an unsound one is refused
// (or marked) without a read past the bytes given.
#include "imageio/MP_containers.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {
namespace containerstest {

TEST(ContainerWalkers, ByteReadersReadBothOrdersAndFailPastTheEnd)
{
    const QByteArray b("\x12\x34\x56\x78\x9a\xbc\xde\xf0", 8);
    CByteReader be(b, true), le(b, false);
    EXPECT_EQ(be.U16(0), 0x1234u);
    EXPECT_EQ(le.U16(0), 0x3412u);
    EXPECT_EQ(be.U32(4), 0x9abcdef0u);
    EXPECT_EQ(le.U32(4), 0xf0debc9au);
    EXPECT_EQ(be.U64(0), 0x123456789abcdef0ull);
    EXPECT_EQ(le.U64(0), 0xf0debc9a78563412ull);
    EXPECT_TRUE(be.Ok() && le.Ok());
    // Each read that would pass the end: 0, and the reader stays failed.
    struct SCase { qint64 at; int bytes; };
    for (const SCase c : {SCase{7, 2}, SCase{5, 4}, SCase{1, 8}, SCase{-1, 1}, SCase{8, 1}, SCase{qint64(1) << 40, 4}}) {
        CByteReader r(b, true);
        const quint64 v = c.bytes == 1 ? r.U8(c.at) : c.bytes == 2 ? r.U16(c.at) : c.bytes == 4 ? r.U32(c.at) : r.U64(c.at);
        EXPECT_EQ(v, 0u) << c.at << "/" << c.bytes;
        EXPECT_FALSE(r.Ok()) << c.at << "/" << c.bytes;
        EXPECT_EQ(r.U8(0), 0u) << "a failed reader stays failed";
    }
    CByteReader r(b, true);
    EXPECT_TRUE(r.Bytes(6, 3).isEmpty());
    EXPECT_FALSE(r.Ok());
    bool ok = true;
    EXPECT_EQ(MP_be32(b, 4, &ok), 0x9abcdef0u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(MP_le16(b, 7, &ok), 0u);
    EXPECT_FALSE(ok);
    QByteArray out;
    MP_put16(out, 0x1234, true);
    MP_put32(out, 0x12345678, false);
    EXPECT_EQ(out, QByteArray("\x12\x34\x78\x56\x34\x12", 6));
}

// A structure written by the writer in each byte order reads back equal:
// entries, values inside the block and out, the link to the next directory.
TEST(ContainerWalkers, TiffDirectoryWrittenReadsBackInBothOrders)
{
    for (const bool big : {false, true}) {
        std::vector<STiffEntry> entries;
        entries.push_back(MP_tiffNumberEntry(0x0100, 3, 96, big));
        entries.push_back(MP_tiffNumberEntry(0x0101, 4, 64, big));
        STiffEntry text;
        text.tag = 0x010e;
        text.type = 2;
        text.value = QByteArray("Blick auf den See", 18);
        text.count = quint32(text.value.size());
        entries.push_back(text);
        STiffEntry rational;
        rational.tag = 0x011a;
        rational.type = 5;
        rational.count = 1;
        MP_put32(rational.value, 300, big);
        MP_put32(rational.value, 1, big);
        entries.push_back(rational);
        const QByteArray tiff = MP_tiffHeaderBytes(big) + MP_tiffDirectoryBytes(entries, 8, 0, big);
        EXPECT_EQ(quint32(tiff.size()), 8 + MP_tiffDirectorySize(entries));

        CTiffReader reader(tiff);
        ASSERT_TRUE(reader.ReadHeader()) << reader.Why().toStdString();
        EXPECT_EQ(reader.Big(), big);
        STiffDirectory d;
        ASSERT_TRUE(reader.ReadDirectory(reader.FirstDirectory(), &d)) << reader.Why().toStdString();
        ASSERT_EQ(d.entries.size(), 4u);
        EXPECT_EQ(d.next, 0u);
        EXPECT_EQ(reader.Number(d.Find(0x0100)), 96u);
        EXPECT_EQ(reader.Number(d.Find(0x0101)), 64u);
        ASSERT_TRUE(d.Find(0x010e));
        EXPECT_EQ(d.Find(0x010e)->value, text.value);
        EXPECT_TRUE(d.Find(0x010e)->inside);
        EXPECT_EQ(d.Find(0x010e)->valueAt % 2, 0u);
        EXPECT_EQ(d.Find(0x011a)->value, rational.value);
        EXPECT_EQ(reader.Number(d.Find(0x0112), 1), 1u) << "an absent entry";
        // The same values in the other order, through the swap.
        EXPECT_EQ(MP_tiffSwapValue(5, rational.value), big ? QByteArray("\x2c\x01\0\0\x01\0\0\0", 8)
                                                              : QByteArray("\0\0\x01\x2c\0\0\0\x01", 8));
        // Read from a device as from memory.
        QByteArray copy = tiff;
        QBuffer device(&copy);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        CTiffReader fromFile(&device);
        ASSERT_TRUE(fromFile.ReadHeader());
        STiffDirectory e;
        ASSERT_TRUE(fromFile.ReadDirectory(fromFile.FirstDirectory(), &e));
        ASSERT_EQ(e.entries.size(), d.entries.size());
        for (std::size_t i = 0; i < e.entries.size(); ++i)
            EXPECT_EQ(e.entries[i].value, d.entries[i].value);
    }
}

// The unsound forms: each is refused or marked, never read past the end.
TEST(ContainerWalkers, TiffDirectoryUnsoundFormsAreRefused)
{
    const bool big = false;
    std::vector<STiffEntry> one{MP_tiffNumberEntry(0x0100, 3, 96, big)};
    const QByteArray sound = MP_tiffHeaderBytes(big) + MP_tiffDirectoryBytes(one, 8, 0, big);
    struct SCase {
        const char *name;
        QByteArray tiff;
        bool header, directory;
    };
    QByteArray manyEntries = sound;
    manyEntries.replace(8, 2, MP_bytes16(500, big));
    QByteArray cut = sound.left(sound.size() - 2);
    QByteArray wrongMagic = sound;
    wrongMagic.replace(2, 2, MP_bytes16(43, big));
    QByteArray beyond = MP_tiffHeaderBytes(big, 4000) + MP_tiffDirectoryBytes(one, 8, 0, big);
    QByteArray intoHeader = MP_tiffHeaderBytes(big, 2) + MP_tiffDirectoryBytes(one, 8, 0, big);
    const SCase cases[] = {
        {"sound", sound, true, true},
        {"no byte order mark", QByteArray("XX*\0\x08\0\0\0", 8) + sound.mid(8), false, false},
        {"four bytes only", sound.left(4), false, false},
        {"wrong magic", wrongMagic, false, false},
        {"more entries than the block holds", manyEntries, true, false},
        {"link cut off", cut, true, false},
        {"first directory past the end", beyond, true, false},
        {"first directory inside the header", intoHeader, true, false},
    };
    for (const SCase &c : cases) {
        CTiffReader reader(c.tiff);
        const bool header = reader.ReadHeader();
        EXPECT_EQ(header, c.header) << c.name;
        if (!header)
            continue;
        STiffDirectory d;
        EXPECT_EQ(reader.ReadDirectory(reader.FirstDirectory(), &d), c.directory) << c.name;
        EXPECT_EQ(reader.Why().isEmpty(), c.directory) << c.name;
    }
    // A value pointing past the end is marked and carries no bytes.
    STiffEntry text;
    text.tag = 0x010e;
    text.type = 2;
    text.count = 40;
    text.value = QByteArray(40, 'a');
    QByteArray far = MP_tiffHeaderBytes(big) + MP_tiffDirectoryBytes({text}, 8, 0, big);
    far.replace(8 + 2 + 8, 4, MP_bytes32(0xfffffff0u, big));
    CTiffReader reader(far);
    ASSERT_TRUE(reader.ReadHeader());
    STiffDirectory d;
    ASSERT_TRUE(reader.ReadDirectory(8, &d));
    ASSERT_EQ(d.entries.size(), 1u);
    EXPECT_FALSE(d.entries[0].inside);
    EXPECT_TRUE(d.entries[0].value.isEmpty());
    QByteArray value;
    EXPECT_FALSE(reader.Value(d.entries[0], &value));
    // A chain back to itself: the second visit is refused.
    const QByteArray loop = MP_tiffHeaderBytes(big) + MP_tiffDirectoryBytes(one, 8, 8, big);
    CTiffReader looping(loop);
    ASSERT_TRUE(looping.ReadHeader());
    STiffDirectory first, again;
    ASSERT_TRUE(looping.ReadDirectory(8, &first));
    EXPECT_EQ(first.next, 8u);
    EXPECT_FALSE(looping.ReadDirectory(first.next, &again));
    // RAW variants of the header only when asked for.
    QByteArray orf = sound;
    orf.replace(2, 2, QByteArray("RO", 2));
    EXPECT_FALSE(CTiffReader(orf).ReadHeader());
    EXPECT_TRUE(CTiffReader(orf).ReadHeader(true));
}

} // namespace containerstest
} // namespace
