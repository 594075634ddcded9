#pragma once
// A small camera RAW file written by the test itself: an uncompressed DNG
// (TIFF with one 16-bit CFA plane in an RGGB Bayer pattern, DNG version
// 1.4, a colour matrix of linear sRGB) that LibRaw, and so FreeImage's RAW
// reader, develops like a camera's file. The mosaic holds a smooth gradient
// with a fixed pattern, so decoded pictures are repeatable.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <vector>

namespace TestSupport {

inline bool WriteTestDng(const QString &path, int width, int height)
{
    if (width < 2 || height < 2 || width > 32767 || height > 32767)
        return false;
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count;
        QByteArray data; // little-endian values
    };
    auto u16 = [](std::initializer_list<std::uint32_t> v) {
        QByteArray b;
        for (std::uint32_t x : v) {
            b.append(char(x & 0xff));
            b.append(char((x >> 8) & 0xff));
        }
        return b;
    };
    auto u32 = [](std::initializer_list<std::int64_t> v) {
        QByteArray b;
        for (std::int64_t x : v)
            for (int i = 0; i < 4; ++i)
                b.append(char((std::uint32_t(x) >> (8 * i)) & 0xff));
        return b;
    };
    auto ascii = [](const char *text) { return QByteArray(text, int(std::strlen(text)) + 1); };
    const std::uint32_t pixelBytes = std::uint32_t(width) * std::uint32_t(height) * 2u;
    const double xyzToSrgb[9] = {3.2406, -1.5372, -0.4986, -0.9689, 1.8758, 0.0415, 0.0557, -0.2040, 1.0570};
    QByteArray matrix;
    for (double v : xyzToSrgb)
        matrix += u32({std::int64_t(std::lround(v * 10000.0)), 10000});
    std::vector<Entry> entries = {
        {254, 4, 1, u32({0})},
        {256, 4, 1, u32({width})},
        {257, 4, 1, u32({height})},
        {258, 3, 1, u16({16})},
        {259, 3, 1, u16({1})},
        {262, 3, 1, u16({32803})},
        {271, 2, 8, ascii("Verdane")},
        {272, 2, 12, ascii("Test Camera")},
        {273, 4, 1, u32({0})}, // pixel offset, set below
        {274, 3, 1, u16({1})},
        {277, 3, 1, u16({1})},
        {278, 4, 1, u32({height})},
        {279, 4, 1, u32({pixelBytes})},
        {284, 3, 1, u16({1})},
        {33421, 3, 2, u16({2, 2})},
        {33422, 1, 4, QByteArray("\x00\x01\x01\x02", 4)},
        {50706, 1, 4, QByteArray("\x01\x04\x00\x00", 4)},
        {50708, 2, 20, ascii("Verdane Test Camera")},
        {50717, 4, 1, u32({65535})},
        {50721, 10, 9, matrix},
        {50728, 5, 3, u32({1, 1, 1, 1, 1, 1})},
        {50778, 3, 1, u16({21})},
    };
    const std::uint32_t ifdSize = 2 + 12 * std::uint32_t(entries.size()) + 4;
    std::uint32_t extraOffset = 8 + ifdSize;
    QByteArray ifd = u16({std::uint32_t(entries.size())});
    QByteArray extra;
    for (const Entry &e : entries) {
        ifd += u16({e.tag, e.type}) + u32({e.count});
        if (e.data.size() <= 4) {
            ifd += e.data + QByteArray(4 - int(e.data.size()), '\0');
        } else {
            ifd += u32({extraOffset + std::uint32_t(extra.size())});
            extra += e.data;
            if (extra.size() % 2)
                extra.append('\0');
        }
    }
    ifd += u32({0});
    const std::uint32_t pixelOffset = extraOffset + std::uint32_t(extra.size());
    // The strip offset is the ninth entry's value.
    const QByteArray offset = u32({pixelOffset});
    ifd.replace(2 + 8 * 12 + 8, 4, offset);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray head("II*\0", 4);
    head += u32({8});
    if (file.write(head + ifd + extra) != head.size() + ifd.size() + extra.size())
        return false;
    std::vector<std::uint16_t> row(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned base = unsigned(x) * 40000u / unsigned(width) + unsigned(y) * 12000u / unsigned(height);
            const unsigned site = unsigned((y & 1) * 2 + (x & 1)); // R, G, G, B
            row[std::size_t(x)] = std::uint16_t(std::min(65535u, base + site * 3000u + unsigned((x * 7 + y * 13) % 97)));
        }
        const qint64 bytes = qint64(row.size() * 2);
        if (file.write(reinterpret_cast<const char *>(row.data()), bytes) != bytes)
            return false;
    }
    return file.flush();
}

} // namespace TestSupport
