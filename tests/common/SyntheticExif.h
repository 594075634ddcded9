#pragma once
// Small EXIF blocks as cameras write them (a first directory naming the
// maker, an EXIF directory with the exposure time and a maker's note read
// as a directory, a GPS directory), and the ways a crafted block breaks
// them, together with JPEG and PNG files that carry a block.
#include <FreeImage.h>
#include <QByteArray>
#include <QtGlobal>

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

// A JPEG of 16 x 16 pixels of one colour (B, G, R) with the block as its
// APP1 segment ("Exif\0\0" and the block).
inline QByteArray Jpeg(const QByteArray &block, const BYTE bgr[3])
{
    QByteArray bytes;
    FIBITMAP *b = FreeImage_Allocate(16, 16, 24);
    for (unsigned y = 0; y < 16; ++y)
        for (unsigned x = 0; x < 16; ++x) {
            RGBQUAD c{bgr[0], bgr[1], bgr[2], 0};
            FreeImage_SetPixelColor(b, x, y, &c);
        }
    FIMEMORY *m = FreeImage_OpenMemory();
    if (FreeImage_SaveToMemory(FIF_JPEG, b, m, JPEG_QUALITYSUPERB)) {
        BYTE *data = nullptr;
        DWORD size = 0;
        if (FreeImage_AcquireMemory(m, &data, &size))
            bytes = QByteArray(reinterpret_cast<const char *>(data), int(size));
    }
    FreeImage_CloseMemory(m);
    FreeImage_Unload(b);
    if (block.isEmpty() || bytes.size() < 2)
        return bytes;
    const QByteArray payload = QByteArray("Exif\0\0", 6) + block;
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xff\xe1", 2);
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    return bytes.left(2) + segment + bytes.mid(2);
}

} // namespace SyntheticExif
