#pragma once
// Small EXIF blocks as cameras write them (a first directory naming the
// maker, an EXIF directory with the exposure time and a maker's note read
// as a directory, a GPS directory), and the ways a crafted block breaks
// them, together with the files that carry a block: JPEG (also with bytes
// its decoder skips, or progressive, its segments placed between the
// scans), Photoshop, WebP and a camera RAW file's preview; and a block that
// carries a JPEG thumbnail of its own.
#include "tests/common/SyntheticDng.h"

#include <FreeImage.h>
#include <QByteArray>
#include <QtGlobal>

#include <iterator>
#include <utility>
#include <vector>

namespace SyntheticExif {

enum class EFault {
    eNone,
    eZeroRationals, // sound structure; 0/0 in the exposure time and the maker's note
    eHugeCount,     // a 200-byte block whose first directory claims 65535 entries
    eLyingOffset,   // the exposure time's value lies far beyond the block
    eLoop,          // the EXIF pointer leads back to the first directory
    eMakerNoteOffset, // the maker's note's value lies beyond the block
};

inline QByteArray Block(EFault fault = EFault::eNone)
{
    QByteArray b("II*\0", 4);
    const auto u16 = [&b](quint32 v) { b.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto u32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i) & 0xff));
    };
    if (fault == EFault::eHugeCount) {
        u32(8);
        u16(0xffff);
        b.append(QByteArray(200 - b.size(), '\x01'));
        return b;
    }
    const bool zero = fault == EFault::eZeroRationals;
    u32(8);
    // IFD0 at 8: Make, Orientation, EXIF and GPS pointers.
    u16(4);
    u16(0x010f), u16(2), u32(6), u32(62);
    u16(0x0112), u16(3), u32(1), u32(1);
    u16(0x8769), u16(4), u32(1), u32(fault == EFault::eLoop ? 8 : 68);
    u16(0x8825), u16(4), u32(1), u32(132);
    u32(0);
    b.append("Canon\0", 6); // 62
    // EXIF directory at 68: exposure time, maker's note (106, 26 bytes).
    u16(2);
    u16(0x829a), u16(5), u32(1), u32(fault == EFault::eLyingOffset ? 0x7fff0000u : 98);
    u16(0x927c), u16(7), u32(26), u32(106);
    u32(0);
    u32(zero ? 0 : 1), u32(zero ? 0 : 125); // 98
    // The maker's note at 106: one directory with a rational at 124.
    u16(1);
    u16(0x0010), u16(5), u32(1), u32(fault == EFault::eMakerNoteOffset ? 0x10000u : 124);
    u32(0);
    u32(zero ? 0 : 3), u32(zero ? 0 : 2); // 124
    // GPS directory at 132: the latitude at 150.
    u16(1);
    u16(0x0002), u16(5), u32(3), u32(150);
    u32(0);
    u32(48), u32(1), u32(8), u32(1), u32(2134), u32(100); // 150..174
    Q_ASSERT(b.size() == 174);
    return b;
}

// A 16 x 16 picture of one colour (B, G, R) as the library writes it in
// the format, without metadata.
inline QByteArray Plain(FREE_IMAGE_FORMAT fif, int flags, const BYTE bgr[3])
{
    QByteArray bytes;
    FIBITMAP *b = FreeImage_Allocate(16, 16, 24);
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x) {
            RGBQUAD c{bgr[0], bgr[1], bgr[2], 0};
            FreeImage_SetPixelColor(b, x, y, &c);
        }
    FIMEMORY *m = FreeImage_OpenMemory();
    if (FreeImage_SaveToMemory(fif, b, m, flags)) {
        BYTE *data = nullptr;
        DWORD size = 0;
        if (FreeImage_AcquireMemory(m, &data, &size))
            bytes = QByteArray(reinterpret_cast<const char *>(data), int(size));
    }
    FreeImage_CloseMemory(m);
    FreeImage_Unload(b);
    return bytes;
}

// The block as a JPEG's APP1 segment ("Exif\0\0" and the block).
inline QByteArray ExifSegment(const QByteArray &block)
{
    const QByteArray payload = QByteArray("Exif\0\0", 6) + block;
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    return segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
}

// Whether the bitmap's pixel at (8, 8) is of the colour (B, G, R), within
// what a JPEG's coding changes.
inline bool ShowsColour(FIBITMAP *bitmap, const BYTE bgr[3])
{
    RGBQUAD c{};
    if (!bitmap || !FreeImage_GetPixelColor(bitmap, 8, 8, &c))
        return false;
    const auto near = [](BYTE a, BYTE b) { return (a > b ? a - b : b - a) <= 3; };
    return near(c.rgbBlue, bgr[0]) && near(c.rgbGreen, bgr[1]) && near(c.rgbRed, bgr[2]);
}

// A JPEG of 16 x 16 pixels of one colour (B, G, R) with the block as its
// APP1 segment ("Exif\0\0" and the block).
inline QByteArray Jpeg(const QByteArray &block, const BYTE bgr[3])
{
    QByteArray bytes = Plain(FIF_JPEG, JPEG_QUALITYSUPERB, bgr);
    if (block.isEmpty() || bytes.size() < 2)
        return bytes;
    return bytes.left(2) + ExifSegment(block) + bytes.mid(2);
}

// A JPEG of width x height pixels (a diagonal colour ramp, so that every
// scan carries data) without metadata, as the library's writer saves it
// with the given flags; JPEG_PROGRESSIVE gives libjpeg's simple
// progression (ten scans for colour).
inline QByteArray RampJpeg(int width, int height, int flags)
{
    QByteArray bytes;
    FIBITMAP *b = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            RGBQUAD c{BYTE(x * 255 / width), BYTE(y * 255 / height), BYTE((x + y) * 127 / (width + height)), 0};
            FreeImage_SetPixelColor(b, unsigned(x), unsigned(y), &c);
        }
    FIMEMORY *m = FreeImage_OpenMemory();
    BYTE *data = nullptr;
    DWORD size = 0;
    if (FreeImage_SaveToMemory(FIF_JPEG, b, m, flags) && FreeImage_AcquireMemory(m, &data, &size))
        bytes = QByteArray(reinterpret_cast<const char *>(data), int(size));
    FreeImage_CloseMemory(m);
    FreeImage_Unload(b);
    return bytes;
}

// Where the markers that follow the first scan's data begin (the 0xFF of
// each later table, scan header and the end of the picture): in a scan's
// data 0xFF 0x00 is a data byte and a restart marker belongs to the scan.
inline std::vector<qsizetype> MarkersAfterFirstScan(const QByteArray &jpeg)
{
    std::vector<qsizetype> at;
    const qsizetype n = jpeg.size();
    const auto length = [&jpeg](qsizetype i) { return qsizetype(uchar(jpeg[i])) << 8 | uchar(jpeg[i + 1]); };
    qsizetype i = 2;
    // Segments up to the first scan's header lie back to back.
    while (i + 4 <= n && uchar(jpeg[i]) == 0xff && uchar(jpeg[i + 1]) != 0xda)
        i += 2 + length(i + 2);
    if (i + 4 > n)
        return at;
    i += 2 + length(i + 2);
    while (i + 1 < n) {
        if (uchar(jpeg[i]) != 0xff) {
            ++i;
            continue;
        }
        qsizetype code = i + 1;
        while (code < n && uchar(jpeg[code]) == 0xff)
            ++code;
        if (code >= n)
            break;
        const uchar c = uchar(jpeg[code]);
        if (c == 0x00 || (c >= 0xd0 && c <= 0xd7)) {
            i = code + 1;
            continue;
        }
        at.push_back(i);
        if (c == 0xd9 || code + 2 >= n)
            break;
        i = code + 1 + length(code + 1);
    }
    return at;
}

// An EXIF block as cameras write one with a thumbnail: a first directory
// naming the maker ("Canon"), its link to a second directory (Compression
// 6, JPEGInterchangeFormat and its length) and the thumbnail behind it, a
// 16 x 12 JPEG whose own APP1 segment is `thumbnailBlock`.
inline QByteArray BlockWithThumbnail(const QByteArray &thumbnailBlock)
{
    QByteArray thumbnail = RampJpeg(16, 12, JPEG_QUALITYGOOD);
    thumbnail = thumbnail.left(2) + ExifSegment(thumbnailBlock) + thumbnail.mid(2);
    QByteArray b("II*\0", 4);
    const auto u16 = [&b](quint32 v) { b.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto u32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i) & 0xff));
    };
    u32(8);
    // The first directory at 8, its maker's name at 26.
    u16(1);
    u16(0x010f), u16(2), u32(6), u32(26);
    u32(32);
    b.append("Canon\0", 6);
    // The thumbnail's directory at 32, the thumbnail at 74.
    u16(3);
    u16(0x0103), u16(3), u32(1), u32(6);
    u16(0x0201), u16(4), u32(1), u32(74);
    u16(0x0202), u16(4), u32(1), u32(quint32(thumbnail.size()));
    u32(0);
    Q_ASSERT(b.size() == 74);
    return b + thumbnail;
}

// The same JPEG with bytes libjpeg skips in front of the EXIF segment: two
// zero bytes right after the start, or (`afterJfif`) one zero byte between a
// JFIF segment and the EXIF segment that follows it.
inline QByteArray JpegWithStrayBytes(const QByteArray &block, const BYTE bgr[3], bool afterJfif)
{
    const QByteArray carrying = Jpeg(block, bgr);
    if (!afterJfif)
        return carrying.left(2) + QByteArray(2, '\0') + carrying.mid(2);
    const QByteArray plain = Jpeg(QByteArray(), bgr);
    const QByteArray segment = carrying.mid(2, carrying.size() - plain.size());
    if (plain.size() < 6 || uchar(plain[3]) != 0xe0)
        return QByteArray();
    const int jfifEnd = 4 + (uchar(plain[4]) << 8 | uchar(plain[5]));
    return plain.left(jfifEnd) + QByteArray(1, '\0') + segment + plain.mid(jfifEnd);
}

// A 16 x 16 Photoshop file of one colour (B, G, R: 8-bit RGB, raw planes)
// with the given image resources (id, data), each with an empty name.
inline QByteArray Psd(const std::vector<std::pair<quint16, QByteArray>> &resources, const BYTE bgr[3])
{
    QByteArray b;
    const auto be16 = [&b](quint32 v) { b.append(char(v >> 8 & 0xff)).append(char(v & 0xff)); };
    const auto be32 = [&b, &be16](quint32 v) { be16(v >> 16), be16(v & 0xffff); };
    b.append("8BPS");
    be16(1);
    b.append(QByteArray(6, '\0'));
    be16(3), be32(16), be32(16), be16(8), be16(3);
    be32(0); // no colour mode data
    QByteArray section;
    for (const auto &[id, data] : resources) {
        section.append("8BIM").append(char(id >> 8)).append(char(id & 0xff)).append(QByteArray(2, '\0'));
        for (int shift = 24; shift >= 0; shift -= 8)
            section.append(char(quint32(data.size()) >> shift & 0xff));
        section.append(data);
        if (data.size() & 1)
            section.append('\0');
    }
    be32(quint32(section.size()));
    b.append(section);
    be32(0); // no layers
    be16(0); // raw planes: red, green, blue
    for (int c = 2; c >= 0; --c)
        b.append(QByteArray(16 * 16, char(bgr[c])));
    return b;
}

// A Photoshop thumbnail resource (1033, 1036): its 28-byte header for a
// 16 x 16 JPEG thumbnail, then the JPEG.
inline QByteArray PsdThumbnail(const QByteArray &jpeg)
{
    QByteArray b;
    for (quint32 v : {1u, 16u, 16u, 48u, 768u, quint32(jpeg.size())})
        for (int shift = 24; shift >= 0; shift -= 8)
            b.append(char(v >> shift & 0xff));
    b.append("\0\x18\0\x01", 4); // 24 bits, one plane
    return b + jpeg;
}

// A 16 x 16 WebP of one colour with its extended header (EXIF flag set), the
// lossless picture FreeImage writes and an EXIF chunk ("Exif\0\0" and the
// block).
inline QByteArray WebP(const QByteArray &block, const BYTE bgr[3])
{
    const QByteArray simple = Plain(FIF_WEBP, WEBP_LOSSLESS, bgr);
    const qsizetype vp8l = simple.indexOf("VP8L");
    if (vp8l < 0)
        return QByteArray();
    const auto le32 = [](quint32 v) {
        QByteArray out;
        for (int shift = 0; shift < 32; shift += 8)
            out.append(char(v >> shift & 0xff));
        return out;
    };
    QByteArray chunks = QByteArray("VP8X") + le32(10) + QByteArray("\x08\0\0\0\x0f\0\0\x0f\0\0", 10);
    chunks += simple.mid(vp8l);
    if (chunks.size() & 1)
        chunks += '\0';
    const QByteArray exif = QByteArray("Exif\0\0", 6) + block;
    chunks += QByteArray("EXIF") + le32(quint32(exif.size())) + exif;
    if (exif.size() & 1)
        chunks += '\0';
    return QByteArray("RIFF") + le32(quint32(chunks.size() + 4)) + QByteArray("WEBP") + chunks;
}

// A camera RAW file (TestSupport's synthetic DNG, named a Canon) whose second
// directory, chained from the first, is the JPEG preview of width x height
// pixels given.
inline QByteArray DngWithPreviewJpeg(const QByteArray &jpeg, quint32 width, quint32 height)
{
    TestSupport::SDngScene scene;
    scene.make = "Canon";
    QByteArray b = TestSupport::makeSyntheticDngHead(scene);
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x) {
            const int c = (y & 1) == 0 ? ((x & 1) == 0 ? 0 : 1) : ((x & 1) == 0 ? 1 : 2);
            const quint16 v = TestSupport::dngSceneValue(scene, x, y, c);
            b.append(char(v & 0xff)).append(char(v >> 8));
        }
    const auto u16 = [](QByteArray &to, quint32 v) { to.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto u32 = [&u16](QByteArray &to, quint32 v) { u16(to, v & 0xffff), u16(to, v >> 16); };
    const quint32 jpegAt = quint32(b.size());
    b.append(jpeg);
    if (b.size() & 1)
        b.append('\0');
    const quint32 bitsAt = quint32(b.size());
    u16(b, 8), u16(b, 8), u16(b, 8);
    const quint32 ifdAt = quint32(b.size());
    const quint32 entries[][4] = {{254, 4, 1, 1},      {256, 4, 1, width},  {257, 4, 1, height},
                                  {258, 3, 3, bitsAt}, {259, 3, 1, 7},      {262, 3, 1, 6},
                                  {273, 4, 1, jpegAt}, {277, 3, 1, 3},      {278, 4, 1, height},
                                  {279, 4, 1, quint32(jpeg.size())}};
    u16(b, quint32(std::size(entries)));
    for (const auto &e : entries) {
        u16(b, e[0]), u16(b, e[1]), u32(b, e[2]);
        if (e[1] == 3 && e[2] == 1)
            u16(b, e[3]), u16(b, 0);
        else
            u32(b, e[3]);
    }
    u32(b, 0);
    // The first directory's link to the next one follows its entries.
    const int first = int(quint32(uchar(b[4])) | quint32(uchar(b[5])) << 8);
    const int count = int(quint32(uchar(b[first])) | quint32(uchar(b[first + 1])) << 8);
    QByteArray link;
    u32(link, ifdAt);
    b.replace(first + 2 + 12 * count, 4, link);
    return b;
}

// The same with a 16 x 16 JPEG preview carrying the block.
inline QByteArray DngWithPreview(const QByteArray &block, const BYTE bgr[3])
{
    return DngWithPreviewJpeg(Jpeg(block, bgr), 16, 16);
}

} // namespace SyntheticExif
