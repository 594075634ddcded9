#pragma once
// Picture files as they arrive cut short: the leading part of a file, and a
// TIFF laid out as cameras and many editors write it (directory first,
// pixel strips behind it), which keeps its directory when its end is lost.
// FreeImage's own TIFF writer puts the directory last.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>

namespace TestSupport {

// An uncompressed little-endian RGB TIFF of width x height in strips of
// rowsPerStrip rows, 8 or 16 bits a sample, its directory right after the
// header. Pixel (x, y) holds the value pattern(x, y, channel).
template <typename Pattern>
QByteArray DirectoryFirstTiff(int width, int height, int rowsPerStrip, Pattern pattern, int bits = 8)
{
    const quint32 sample = bits == 16 ? 2 : 1;
    QByteArray d;
    auto u16 = [&d](quint32 v) { d.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto u32 = [&d](quint32 v) {
        for (int i = 0; i < 4; ++i)
            d.append(char((v >> (8 * i)) & 0xff));
    };
    const quint32 strips = quint32((height + rowsPerStrip - 1) / rowsPerStrip);
    const int entries = 10;
    const quint32 directoryBytes = 2 + entries * 12 + 4;
    const quint32 bitsAt = 8 + directoryBytes, offsetsAt = bitsAt + 6, countsAt = offsetsAt + 4 * strips,
                  dataAt = countsAt + 4 * strips;
    const quint32 stripBytes = quint32(width) * 3 * sample * quint32(rowsPerStrip);
    d.append("II", 2);
    u16(42);
    u32(8);
    u16(entries);
    auto entry = [&](quint32 tag, quint32 type, quint32 count, quint32 value) {
        u16(tag);
        u16(type);
        u32(count);
        u32(value);
    };
    entry(256, 4, 1, quint32(width));
    entry(257, 4, 1, quint32(height));
    entry(258, 3, 3, bitsAt);
    entry(259, 3, 1, 1); // no compression
    entry(262, 3, 1, 2); // RGB
    entry(273, 4, strips, strips == 1 ? dataAt : offsetsAt);
    entry(277, 3, 1, 3);
    entry(278, 4, 1, quint32(rowsPerStrip));
    entry(279, 4, strips, strips == 1 ? quint32(width) * 3 * sample * quint32(height) : countsAt);
    entry(284, 3, 1, 1);
    u32(0);
    u16(quint32(bits));
    u16(quint32(bits));
    u16(quint32(bits));
    for (quint32 s = 0; s < strips; ++s)
        u32(dataAt + s * stripBytes);
    for (quint32 s = 0; s < strips; ++s) {
        const int rows = std::min(rowsPerStrip, height - int(s) * rowsPerStrip);
        u32(quint32(width) * 3 * sample * quint32(rows));
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int v = pattern(x, y, c);
                d.append(char(v & 0xff));
                if (sample == 2)
                    d.append(char((v >> 8) & 0xff));
            }
    return d;
}

// Writes the first `keep` bytes of `bytes` to path; false when it cannot.
inline bool WriteLeadingPart(const QString &path, const QByteArray &bytes, qsizetype keep)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes.left(keep)) == qMin(keep, bytes.size());
}

} // namespace TestSupport
