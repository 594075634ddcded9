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

// Numbers of `bytes` bytes in one byte order.
QByteArray number(quint64 v, int bytes, bool big)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b.append(char(v >> (8 * (big ? bytes - 1 - i : i))));
    return b;
}

// A classic or BigTIFF structure of one directory right behind its header,
// the records given as numbers (tag, type, count, field), then `tail`.
struct SRecordBytes {
    quint16 tag, type;
    quint64 count, field;
};
QByteArray recordsStructure(bool wide, bool big, const std::vector<SRecordBytes> &records, quint64 next,
                            const QByteArray &tail = {})
{
    QByteArray b(big ? "MM" : "II");
    b += number(wide ? 43 : 42, 2, big);
    if (wide)
        b += number(8, 2, big) + number(0, 2, big) + number(16, 8, big);
    else
        b += number(8, 4, big);
    const int word = wide ? 8 : 4;
    b += number(records.size(), wide ? 8 : 2, big);
    for (const SRecordBytes &r : records)
        b += number(r.tag, 2, big) + number(r.type, 2, big) + number(r.count, word, big) + number(r.field, word, big);
    return b + number(next, word, big) + tail;
}

// Directory records as written, in both byte orders and both forms (a
// BigTIFF's eight-byte counts and offsets kept whole), and where each
// unsound form stops the read.
TEST(ContainerWalkers, TiffRecordsReadClassicAndBigTiffInBothOrders)
{
    for (const bool wide : {false, true}) {
        for (const bool big : {false, true}) {
            const std::string form = std::string(wide ? "BigTIFF " : "classic ") + (big ? "MM" : "II");
            // In BigTIFF the strip offset and count lie past 2^32.
            const quint64 far = wide ? (quint64(1) << 32) + 0x10 : 0x10;
            const QByteArray tiff = recordsStructure(wide, big, {{256, 4, 1, 96}, {273, 16, far, far}}, 0x1234);
            CTiffReader reader(tiff);
            ASSERT_TRUE(reader.ReadHeader(false, true)) << form;
            EXPECT_EQ(reader.Wide(), wide) << form;
            EXPECT_EQ(reader.Big(), big) << form;
            const qint64 dirAt = wide ? 16 : 8, countSize = wide ? 8 : 2, recordSize = wide ? 20 : 12;
            EXPECT_EQ(reader.FirstDirectoryAt(), quint64(dirAt)) << form;
            STiffRecords d;
            ASSERT_EQ(reader.ReadRecords(reader.FirstDirectoryAt(), &d), ETiffRecords::eRead) << form;
            ASSERT_EQ(d.records.size(), 2u) << form;
            EXPECT_EQ(d.count, 2u) << form;
            EXPECT_EQ(d.records[0].tag, 256u) << form;
            EXPECT_EQ(d.records[0].type, 4u) << form;
            EXPECT_EQ(d.records[1].count, far) << form;
            EXPECT_EQ(d.records[1].field, far) << form;
            EXPECT_EQ(d.records[1].at, dirAt + countSize + recordSize) << form;
            EXPECT_EQ(d.records[1].fieldAt, d.records[1].at + (wide ? 12 : 8)) << form;
            EXPECT_EQ(d.linkAt, dirAt + countSize + 2 * recordSize) << form;
            EXPECT_EQ(d.next, 0x1234u) << form;
            // A BigTIFF header only when asked for, and no classic entries
            // made of its records: the readers of the classic form refuse it.
            EXPECT_EQ(CTiffReader(tiff).ReadHeader(), !wide) << form;
            STiffDirectory entries;
            EXPECT_EQ(reader.ReadDirectory(quint32(dirAt), &entries), !wide) << form;
            if (!wide) {
                EXPECT_EQ(reader.Number(entries.Find(256)), 96u) << form;
            }

            struct SCase {
                const char *name;
                QByteArray tiff;
                STiffRecordRead how;
                ETiffRecords read;
            };
            STiffRecordRead noLink;
            noLink.link = false;
            STiffRecordRead fewer;
            fewer.maxCount = 1;
            const QByteArray one = recordsStructure(wide, big, {{256, 3, 1, 96}}, 0);
            const qint64 linkSize = wide ? 8 : 4;
            const SCase cases[] = {
                {"sound", one, {}, ETiffRecords::eRead},
                {"count cut", one.left(int(dirAt + countSize - 1)), {}, ETiffRecords::eNoCount},
                {"more records than allowed", tiff, fewer, ETiffRecords::eTooMany},
                {"records cut", one.left(int(one.size() - linkSize - 1)), noLink, ETiffRecords::eCut},
                {"link cut", one.left(int(one.size() - 1)), {}, ETiffRecords::eCut},
                {"link cut, not asked for", one.left(int(one.size() - linkSize)), noLink, ETiffRecords::eRead},
            };
            for (const SCase &c : cases) {
                CTiffReader r(c.tiff);
                ASSERT_TRUE(r.ReadHeader(false, true)) << form << ": " << c.name;
                STiffRecords out;
                EXPECT_EQ(r.ReadRecords(r.FirstDirectoryAt(), &out, c.how), c.read) << form << ": " << c.name;
                if (c.read == ETiffRecords::eRead || c.read == ETiffRecords::eCut) {
                    EXPECT_EQ(out.count, c.read == ETiffRecords::eRead ? 1u : quint64(c.tiff == tiff ? 2 : 1))
                        << form << ": " << c.name;
                }
            }
            STiffRecords out;
            EXPECT_EQ(reader.ReadRecords(quint64(tiff.size()) + 1, &out), ETiffRecords::eNoCount) << form;
            EXPECT_EQ(reader.ReadRecords(~quint64(0), &out), ETiffRecords::eNoCount) << form;
        }
    }
    // A BigTIFF header cut short: refused, its number still at hand.
    CTiffReader cut(recordsStructure(true, false, {}, 0).left(12));
    EXPECT_FALSE(cut.ReadHeader(false, true));
    EXPECT_EQ(cut.Magic(), 43u);
}

// A maker's note's directory in a byte order of its own, placed inside a
// structure of the other order: read where it stands in the note's order.
TEST(ContainerWalkers, TiffRecordsReadInTheMakerNotesOwnOrder)
{
    for (const bool big : {false, true}) {
        QByteArray note = number(1, 2, !big) + number(0x0001, 2, !big) + number(3, 2, !big) + number(1, 4, !big) +
                          number(50, 2, !big) + number(0, 2, !big);
        const QByteArray tiff = recordsStructure(false, big, {{0x927c, 7, quint64(note.size()), 26}}, 0, note);
        ASSERT_EQ(tiff.indexOf(note), 26);
        CTiffReader reader(tiff);
        ASSERT_TRUE(reader.ReadHeader());
        STiffRecordRead own;
        own.big = big ? 0 : 1;
        own.link = false;
        STiffRecords d;
        ASSERT_EQ(reader.ReadRecords(26, &d, own), ETiffRecords::eRead);
        ASSERT_EQ(d.records.size(), 1u);
        EXPECT_EQ(d.records[0].tag, 0x0001u);
        EXPECT_EQ(d.records[0].type, 3u);
        EXPECT_EQ(d.records[0].count, 1u);
        // The field read in the note's order: a SHORT's value in its first two bytes.
        EXPECT_EQ(CByteReader(tiff, !big).U16(d.records[0].fieldAt), 50u);
        // In the structure's order the same bytes claim 256 records the
        // note does not hold.
        STiffRecordRead structure;
        structure.link = false;
        EXPECT_EQ(reader.ReadRecords(26, &d, structure), ETiffRecords::eCut);
        EXPECT_EQ(d.count, 256u);
    }
}


QByteArray segment(uchar code, const QByteArray &payload)
{
    return QByteArray(1, '\xff') + char(code) + MP_bytes16(quint16(payload.size() + 2), true) + payload;
}

// What a walk of a JPEG stream gives: one letter per item (M marker,
// S segment, B bad length, C cut, E entropy-coded data) with its marker in
// hex, and how it stopped.
std::string jpegWalk(const QByteArray &jpeg, bool strict = false)
{
    CJpegWalker walker(jpeg, strict);
    std::string out;
    SJpegItem item;
    static const char kinds[] = "MSBCE";
    while (walker.Next(&item))
        out += kinds[item.kind] + QByteArray::number(item.marker, 16).toStdString() + " ";
    static const char *const stops[] = {"none", "not a JPEG", "end", "ran out", "stray"};
    return out + stops[walker.Stop()];
}

// The JPEG walker over the forms of the rows: segments before the first
// scan, entropy-coded data with stuffed bytes and restart markers, segments
// between the scans and after them, fill bytes, bogus and cut lengths.
TEST(ContainerWalkers, JpegWalkerFollowsEveryScanAndReportsEachUnsoundForm)
{
    const QByteArray soi("\xff\xd8", 2), eoi("\xff\xd9", 2);
    const QByteArray app1 = segment(0xe1, QByteArray("Exif\0\0", 6) + "II*\0");
    const QByteArray sos = segment(0xda, QByteArray("\x01\x01\x00\x00\x3f\x00", 6));
    const QByteArray data("\x12\xff\x00\x34\xff\xd3\x56", 7); // a stuffed byte and RST3 are data
    struct SCase {
        const char *name;
        QByteArray jpeg;
        bool strict;
        const char *walk;
    };
    const SCase cases[] = {
        {"two scans and a segment between", soi + app1 + sos + data + segment(0xc4, "ab") + sos + data + eoi, false,
         "Se1 Sda E0 Sc4 Sda E0 Md9 end"},
        {"an application segment after the scans", soi + sos + data + segment(0xed, "x") + eoi, false,
         "Sda E0 Sed Md9 end"},
        {"fill bytes before a marker", soi + QByteArray("\xff\xff\xff", 3) + app1 + eoi, false, "Se1 Md9 end"},
        {"bytes between segments, passed over", soi + "junk" + app1 + eoi, false, "Se1 Md9 end"},
        {"bytes between segments, strict", soi + "junk" + app1 + eoi, true, "stray"},
        {"a length below two", soi + QByteArray("\xff\xe1\x00\x01", 4) + eoi, false, "Be1 Md9 end"},
        {"a segment past the end", soi + QByteArray("\xff\xe1\x40\x00xyz", 7), false, "Ce1 ran out"},
        {"no room for the length", soi + QByteArray("\xff\xe1\x40", 3), false, "Ce1 ran out"},
        {"cut inside the scan data", soi + sos + data, false, "Sda E0 ran out"},
        {"a marker without segment", soi + QByteArray("\xff\x01", 2) + eoi, false, "M1 Md9 end"},
        {"0xFF 0x00 where a marker should stand", soi + QByteArray("\xff\x00\x00\x04" "ab", 6) + app1 + eoi, false,
         "Se1 Md9 end"},
        {"0xFF 0x00 where a marker should stand, strict", soi + QByteArray("\xff\x00\x00\x04" "ab", 6) + eoi, true,
         "S0 Md9 end"},
        {"no SOI", app1 + eoi, false, "not a JPEG"},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(jpegWalk(c.jpeg, c.strict), c.walk) << c.name;
    // The entropy-coded data are handed out whole.
    CJpegWalker walker(soi + sos + data + eoi);
    SJpegItem item;
    ASSERT_TRUE(walker.Next(&item) && walker.Next(&item));
    EXPECT_EQ(item.kind, SJpegItem::eEntropy);
    EXPECT_EQ(walker.Data(item), data);
    EXPECT_TRUE(item.afterScan);
}

// The Photoshop resource locator over one segment, a resource continued
// in the next segment's payload (as exiftool writes one), resources of the
// same id in two full segments, and the unsound forms.
TEST(ContainerWalkers, ResourceLocatorJoinsContinuedResources)
{
    const QByteArray soi("\xff\xd8", 2), eoi("\xff\xd9", 2);
    QByteArray large(100000, '\0');
    for (int i = 0; i < large.size(); ++i)
        large[i] = char(i * 7 + i / 251);
    const QByteArray resource = MP_photoshopResourceBytes(0x0404, large);
    const int room = 65533 - 14;
    const QByteArray continued = soi + segment(0xed, kPhotoshopSignature + resource.left(room)) +
                                 segment(0xed, kPhotoshopSignature + resource.mid(room)) + eoi;
    // The same id once in each full segment.
    const QByteArray firstHalf = MP_photoshopResourceBytes(0x0404, large.left(room - 12 - 1));
    const QByteArray twoFull = soi + segment(0xed, kPhotoshopSignature + firstHalf.left(room)) +
                               segment(0xed, kPhotoshopSignature + MP_photoshopResourceBytes(0x0404, large.mid(room - 13))) +
                               eoi;
    const QByteArray small = MP_photoshopResourceBytes(0x03ed, QByteArray(16, '\1')) +
                             MP_photoshopResourceBytes(0x0404, QByteArray("\x1c\x02\x78\x00\x03See", 8));
    QByteArray cutSize = small;
    cutSize[small.size() - 10] = '\x7f'; // the IPTC resource's size far past the end
    struct SCase {
        const char *name;
        QByteArray jpeg;
        QByteArray iptc;
    };
    const SCase cases[] = {
        {"one segment", soi + segment(0xed, kPhotoshopSignature + small) + eoi, QByteArray("\x1c\x02\x78\x00\x03See", 8)},
        {"continued over two segments", continued, large},
        {"the same id in two full segments", twoFull, large},
        {"a resource size past the end", soi + segment(0xed, kPhotoshopSignature + cutSize) + eoi, QByteArray()},
        {"no signature", soi + segment(0xed, small) + eoi, QByteArray()},
        {"after the first scan", soi + segment(0xda, QByteArray(6, '\0')) + segment(0xed, kPhotoshopSignature + small) + eoi,
         QByteArray()},
    };
    for (const SCase &c : cases)
        EXPECT_TRUE(MP_jpegPhotoshopResource(c.jpeg, 0x0404) == c.iptc) << c.name;
    // Two separate segments that each hold their own whole block stay apart:
    // the first block with the resource wins.
    const QByteArray apart = soi + segment(0xed, kPhotoshopSignature + small) +
                             segment(0xed, kPhotoshopSignature + MP_photoshopResourceBytes(0x0404, "other")) + eoi;
    EXPECT_EQ(MP_jpegPhotoshopBlocks(apart).size(), 2u);
    EXPECT_EQ(MP_jpegPhotoshopResource(apart, 0x0404), QByteArray("\x1c\x02\x78\x00\x03See", 8));
    // The writer's segments read back as the block, each within its room.
    const std::vector<QByteArray> written = MP_photoshopSegments(resource);
    ASSERT_EQ(written.size(), 2u);
    QByteArray jpeg = soi;
    for (const QByteArray &w : written) {
        EXPECT_LE(w.size(), 65537);
        jpeg += w;
    }
    EXPECT_TRUE(MP_jpegPhotoshopResource(jpeg + eoi, 0x0404) == large);
    // A resource walk that runs out says where.
    std::vector<SPhotoshopResource> list;
    qint64 cut = -1;
    EXPECT_FALSE(MP_photoshopResources(cutSize, &list, &cut));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(cut, MP_photoshopResourceBytes(0x03ed, QByteArray(16, '\1')).size());
}

// The IPTC dataset walker: plain and extended datasets, padding, and each
// unsound form refused.
TEST(ContainerWalkers, DatasetWalkerTakesWholeDatasetsOnly)
{
    const QByteArray keyword("\x1c\x02\x19\x00\x03See", 8);
    const QByteArray extended = QByteArray("\x1c\x02\x78\x80\x04", 5) + MP_bytes32(40000, true) + QByteArray(40000, 'c');
    struct SCase {
        const char *name;
        QByteArray block;
        int datasets; // -1: refused
    };
    const SCase cases[] = {
        {"one dataset", keyword, 1},
        {"an extended dataset", keyword + extended, 2},
        {"zeros that pad to a word", keyword + QByteArray(1, '\0'), 1},
        {"empty", QByteArray(), 0},
        {"a header cut short", keyword + QByteArray("\x1c\x02\x19\x00", 4), -1},
        {"a value past the end", keyword + QByteArray("\x1c\x02\x19\x00\x09See", 8), -1},
        {"an extended length of five bytes", QByteArray("\x1c\x02\x78\x80\x05\0\0\0\0\1x", 11), -1},
        {"an extended length cut short", QByteArray("\x1c\x02\x78\x80\x04\0\0", 7), -1},
        {"bytes behind the last dataset", keyword + "xy", -1},
    };
    for (const SCase &c : cases) {
        std::vector<SIptcDataset> out;
        const bool whole = MP_iptcDatasets(c.block, &out);
        EXPECT_EQ(whole, c.datasets >= 0) << c.name;
        if (whole)
            EXPECT_EQ(int(out.size()), c.datasets) << c.name;
        else
            EXPECT_TRUE(out.empty()) << c.name;
    }
    std::vector<SIptcDataset> out;
    ASSERT_TRUE(MP_iptcDatasets(keyword + extended, &out));
    EXPECT_EQ(out[1].value.size(), 40000);
    EXPECT_EQ(MP_iptcBlockBytes(out), keyword + extended);
}

// The PNG chunk walker: lengths, types and CRCs, a chunk cut short, a length
// no chunk has, IEND.
TEST(ContainerWalkers, ChunkWalkerChecksLengthAndCrc)
{
    const QByteArray ihdr = MP_pngChunk("IHDR", QByteArray(13, '\1'));
    const QByteArray idat = MP_pngChunk("IDAT", "data");
    const QByteArray iend = MP_pngChunk("IEND", QByteArray());
    QByteArray badCrc = idat;
    badCrc[badCrc.size() - 1] = char(badCrc[badCrc.size() - 1] ^ 1);
    struct SCase {
        const char *name;
        QByteArray png;
        const char *walk;
    };
    const auto walk = [](const QByteArray &png) {
        CPngWalker walker(png);
        std::string out;
        SPngChunk c;
        while (walker.Next(&c))
            out += c.type.toStdString() + (c.whole ? (MP_pngChunkCrcSound(png, c) ? "" : "!crc") : "!cut") + " ";
        static const char *const stops[] = {"none", "not a PNG", "end", "ran out", "bad length"};
        return out + stops[walker.Stop()];
    };
    const SCase cases[] = {
        {"sound", kPngSignature + ihdr + idat + iend, "IHDR IDAT IEND end"},
        {"a damaged CRC", kPngSignature + ihdr + badCrc + iend, "IHDR IDAT!crc IEND end"},
        {"cut inside a chunk", kPngSignature + ihdr + idat.left(10), "IHDR IDAT!cut ran out"},
        {"no IEND", kPngSignature + ihdr + idat, "IHDR IDAT ran out"},
        {"a length above 2^31 - 1", kPngSignature + ihdr + QByteArray("\x80\0\0\0IDAT", 8), "IHDR bad length"},
        {"no signature", ihdr + iend, "not a PNG"},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(walk(c.png), c.walk) << c.name;
    // The CRC is PNG's (that of an empty IEND is fixed by the format).
    EXPECT_EQ(iend.right(4), QByteArray("\xae\x42\x60\x82", 4));
}

} // namespace containerstest
} // namespace
