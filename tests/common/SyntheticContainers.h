#pragma once
// Whole files around metadata, as a writer lays them out or a crafted file
// rearranges them: JPEG segments at any marker boundary (between the scans
// of a progressive picture too), EXIF blocks whose thumbnail is a JPEG with
// its own EXIF segment, a JFIF extension thumbnail, PNG and JNG chunks with
// their checksums, and a small TIFF whose EXIF or GPS directory is given.
#include "tests/common/SyntheticExif.h"

#include <FreeImage.h>
#include <QByteArray>
#include <QtGlobal>

#include <iterator>
#include <vector>

namespace SyntheticContainers {

using SyntheticExif::DngWithPreviewJpeg;
using SyntheticExif::ExifSegment;
using SyntheticExif::MarkersAfterFirstScan;
using SyntheticExif::RampJpeg;

inline QByteArray be16(quint32 v)
{
    return QByteArray(1, char(v >> 8 & 0xff)) + char(v & 0xff);
}
inline QByteArray be32(quint32 v)
{
    return be16(v >> 16) + be16(v & 0xffff);
}
inline QByteArray le16(quint32 v)
{
    return QByteArray(1, char(v & 0xff)) + char(v >> 8 & 0xff);
}
inline QByteArray le32(quint32 v)
{
    return le16(v & 0xffff) + le16(v >> 16);
}

// A marker of a JPEG stream: where it starts and its code.
struct SMarker {
    qsizetype at;
    uchar code;
};

// The markers of a well-formed stream as a decoder meets them, walking
// through each scan's entropy-coded data (0xFF 0x00 and restart markers are
// data) to the marker that ends it. Stops at EOI or at a stream it cannot
// walk.
inline std::vector<SMarker> Markers(const QByteArray &j)
{
    std::vector<SMarker> out;
    const qsizetype n = j.size();
    qsizetype at = 2;
    while (at + 1 < n && uchar(j[at]) == 0xff) {
        const uchar code = uchar(j[at + 1]);
        out.push_back({at, code});
        if (code == 0xd9 || at + 4 > n)
            break;
        const qsizetype length = qsizetype(uchar(j[at + 2])) << 8 | uchar(j[at + 3]);
        at += 2 + length;
        if (code != 0xda)
            continue;
        while (at + 1 < n) {
            const uchar next = uchar(j[at + 1]);
            if (uchar(j[at]) == 0xff && next != 0 && !(next >= 0xd0 && next <= 0xd7))
                break;
            ++at;
        }
    }
    return out;
}

// A segment of the given marker code around the payload.
inline QByteArray Segment(uchar code, const QByteArray &payload)
{
    return QByteArray(1, '\xff') + char(code) + be16(quint32(payload.size() + 2)) + payload;
}

// The JPEG with the segment in front of the marker at `at`.
inline QByteArray InsertSegment(const QByteArray &jpeg, qsizetype at, const QByteArray &segment)
{
    return jpeg.left(at) + segment + jpeg.mid(at);
}

// A 16 x 12 JPEG (baseline) with the block as its APP1 segment.
inline QByteArray SmallJpeg(const QByteArray &block)
{
    const QByteArray plain = RampJpeg(16, 12, JPEG_QUALITYGOOD);
    return block.isEmpty() ? plain : InsertSegment(plain, 2, ExifSegment(block));
}

// An EXIF block whose first directory names the maker ("Canon") and whose
// second directory (IFD1) is a JPEG thumbnail (Compression 6, its offset and
// length) holding `thumbnail`, whatever picture that is (BlockWithThumbnail
// makes the usual one).
inline QByteArray ThumbnailBlock(const QByteArray &thumbnail)
{
    QByteArray b("II*\0", 4);
    b += le32(8);
    // IFD0 at 8: the maker (its value placed behind the thumbnail), then
    // the link to IFD1 at 26.
    b += le16(1) + le16(0x010f) + le16(2) + le32(6) + le32(0);
    b += le32(26);
    // IFD1 at 26: three entries; the thumbnail follows at 68.
    const quint32 thumbAt = 68;
    b += le16(3);
    b += le16(0x0103) + le16(3) + le32(1) + le32(6);
    b += le16(0x0201) + le16(4) + le32(1) + le32(thumbAt);
    b += le16(0x0202) + le16(4) + le32(1) + le32(quint32(thumbnail.size()));
    b += le32(0);
    Q_ASSERT(b.size() == 68);
    b += thumbnail;
    const quint32 makeAt = quint32(b.size());
    b += QByteArray("Canon\0", 6);
    b.replace(8 + 2 + 8, 4, le32(makeAt));
    return b;
}

// A JFIF extension segment (APP0 "JFXX", JPEG-coded thumbnail) of the JPEG.
inline QByteArray JfxxSegment(const QByteArray &thumbnail)
{
    return Segment(0xe0, QByteArray("JFXX\0\x10", 6) + thumbnail);
}

// ---- PNG and JNG chunks ------------------------------------------------------

// The checksum PNG and JNG chunks carry (CRC-32 of type and data).
inline quint32 ChunkCrc(const QByteArray &body)
{
    quint32 c = 0xffffffffu;
    for (const char byte : body) {
        c ^= uchar(byte);
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xffffffffu;
}

inline QByteArray Chunk(const char *type, const QByteArray &data)
{
    const QByteArray body = QByteArray(type, 4) + data;
    return be32(quint32(data.size())) + body + be32(ChunkCrc(body));
}

// A zlib stream of the bytes.
inline QByteArray Deflated(const QByteArray &bytes)
{
    return qCompress(bytes, 9).mid(4);
}

// A 16 x 16 PNG written by the library, with the chunks put before its
// first IDAT.
inline QByteArray PngWith(const QByteArray &chunks)
{
    static const BYTE grey[3] = {90, 90, 90};
    const QByteArray png = SyntheticExif::Plain(FIF_PNG, 0, grey);
    const qsizetype idat = png.indexOf("IDAT");
    return idat < 4 ? QByteArray() : png.left(idat - 4) + chunks + png.mid(idat - 4);
}

// A colour JNG of 16 x 12 pixels (SmallJpeg's size) whose picture data is
// the JPEG, with the chunks `extra` between its header and the picture.
inline QByteArray Jng(const QByteArray &jpeg, const QByteArray &extra = {})
{
    const QByteArray header = be32(16) + be32(12) + QByteArray("\x0a\x08\x08\x00", 4) + QByteArray(4, '\0');
    return QByteArray("\x8bJNG\r\n\x1a\n", 8) + Chunk("JHDR", header) + extra + Chunk("JDAT", jpeg) + Chunk("IEND", {});
}

// ---- TIFF ---------------------------------------------------------------------

// A little-endian TIFF of 4 x 2 grey pixels whose first directory ends in
// the entry (`tag`, `type`, `count`) with its value field 130, where
// `payload` begins: a pointer (0x8769 EXIF, 0x8825 GPS; LONG, 1) to the
// directory `payload` lays out there, or the bytes of a longer value. The
// payload's own offsets count from the file's start; `next` is the first
// directory's link to the next one (a thumbnail's, 0 for none).
inline QByteArray TiffWith(quint16 tag, quint16 type, quint32 count, const QByteArray &payload, quint32 next = 0)
{
    constexpr quint32 kPixelsAt = 122, kPayloadAt = 130;
    QByteArray b("II*\0", 4);
    b += le32(8);
    const quint32 entries[][4] = {{256, 3, 1, 4}, {257, 3, 1, 2}, {258, 3, 1, 8},
                                  {259, 3, 1, 1}, {262, 3, 1, 1}, {273, 4, 1, kPixelsAt},
                                  {278, 3, 1, 2}, {279, 4, 1, 8}, {tag, type, count, kPayloadAt}};
    b += le16(quint32(std::size(entries)));
    for (const auto &e : entries)
        b += le16(e[0]) + le16(e[1]) + le32(e[2]) + (e[1] == 3 ? le16(e[3]) + le16(0) : le32(e[3]));
    b += le32(next);
    Q_ASSERT(b.size() == kPixelsAt);
    b += QByteArray("\x10\x30\x50\x70\x90\xb0\xd0\xf0", 8);
    Q_ASSERT(b.size() == kPayloadAt);
    return b + payload;
}

inline QByteArray TiffPointingAt(quint16 pointerTag, const QByteArray &directory)
{
    return TiffWith(pointerTag, 4, 1, directory);
}

// A TIFF whose pixel is eight samples of one bit: BitsPerSample left out
// (its default of 1 holds) and StripByteCounts made SamplesPerPixel 8.
inline QByteArray TiffOfNarrowSamples()
{
    QByteArray narrow = TiffPointingAt(0x8769, le16(0) + le32(0));
    const int entries = int(uchar(narrow[8])) | int(uchar(narrow[9])) << 8;
    for (int e = 0; e < entries; ++e) {
        const int at = 10 + 12 * e;
        const int tag = int(uchar(narrow[at])) | int(uchar(narrow[at + 1])) << 8;
        if (tag == 258)
            narrow.replace(at, 2, le16(0x3c02));
        else if (tag == 279)
            narrow.replace(at, 12, le16(277) + le16(4) + le32(1) + le32(8));
    }
    return narrow;
}

// A directory that claims 65,535 entries and holds a few bytes.
inline QByteArray HugeDirectory()
{
    return le16(0xffff) + QByteArray(60, '\x01');
}

} // namespace SyntheticContainers
