#pragma once
// The test DNG (SyntheticDng.h, no JPEG preview of its own) with an
// uncompressed preview in a SubIFD of its first directory: 8-bit RGB
// (Compression 1, Photometric 2, three samples of 8 bits), one strip holding
// `pixels`, whose directory claims `width` x `height` whatever the strip
// holds. The first directory is written again behind the file with the
// SubIFDs entry (330) among its entries; its values stay where they were.
#include "tests/common/SyntheticDng.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace TestSupport {

// The scene's DNG whole in memory (no preview of any kind).
inline QByteArray SyntheticDngBytes(const SDngScene &scene = SDngScene())
{
    QByteArray b = makeSyntheticDngHead(scene);
    for (int y = 0; y < scene.height; ++y)
        for (int x = 0; x < scene.width; ++x) {
            const int c = (y & 1) == 0 ? ((x & 1) == 0 ? 0 : 1) : ((x & 1) == 0 ? 1 : 2);
            const std::uint16_t v = dngSceneValue(scene, x, y, c);
            b.append(char(v & 0xff)).append(char(v >> 8));
        }
    return b;
}

inline QByteArray DngWithBitmapPreview(const QByteArray &pixels, std::uint32_t width, std::uint32_t height)
{
    QByteArray b = SyntheticDngBytes();
    const auto u16 = [](QByteArray &to, std::uint32_t v) { to.append(char(v & 0xff)).append(char(v >> 8 & 0xff)); };
    const auto u32 = [&u16](QByteArray &to, std::uint32_t v) { u16(to, v & 0xffff), u16(to, v >> 16); };
    const auto get16 = [&b](qsizetype at) { return std::uint32_t(uchar(b[at])) | std::uint32_t(uchar(b[at + 1])) << 8; };
    const auto align = [&b] {
        if (b.size() & 1)
            b.append('\0');
    };
    align();
    const std::uint32_t pixelsAt = std::uint32_t(b.size());
    b.append(pixels);
    align();
    const std::uint32_t bitsAt = std::uint32_t(b.size());
    u16(b, 8), u16(b, 8), u16(b, 8);
    const std::uint32_t previewAt = std::uint32_t(b.size());
    const std::uint32_t preview[][4] = {{254, 4, 1, 1},      {256, 4, 1, width}, {257, 4, 1, height},
                                        {258, 3, 3, bitsAt}, {259, 3, 1, 1},     {262, 3, 1, 2},
                                        {273, 4, 1, pixelsAt}, {277, 3, 1, 3},   {278, 4, 1, height},
                                        {279, 4, 1, std::uint32_t(pixels.size())}, {284, 3, 1, 1}};
    u16(b, std::uint32_t(std::size(preview)));
    for (const auto &e : preview) {
        u16(b, e[0]), u16(b, e[1]), u32(b, e[2]);
        if (e[1] == 3 && e[2] == 1)
            u16(b, e[3]), u16(b, 0);
        else
            u32(b, e[3]);
    }
    u32(b, 0);
    // The first directory again, the SubIFDs entry in its place by tag.
    const qsizetype first = 8;
    const std::uint32_t count = get16(first);
    std::vector<QByteArray> entries;
    for (std::uint32_t e = 0; e < count; ++e)
        entries.push_back(b.mid(first + 2 + 12 * e, 12));
    QByteArray subIfds;
    u16(subIfds, 330), u16(subIfds, 4), u32(subIfds, 1), u32(subIfds, previewAt);
    auto at = entries.begin();
    while (at != entries.end() && (std::uint32_t(uchar((*at)[0])) | std::uint32_t(uchar((*at)[1])) << 8) < 330)
        ++at;
    entries.insert(at, subIfds);
    const std::uint32_t ifdAt = std::uint32_t(b.size());
    u16(b, std::uint32_t(entries.size()));
    for (const QByteArray &e : entries)
        b.append(e);
    u32(b, 0);
    QByteArray head;
    u32(head, ifdAt);
    b.replace(4, 4, head);
    return b;
}

// `width` x `height` pixels of 8-bit RGB, all of the colour (red first).
inline QByteArray BitmapPixels(int width, int height, uchar red, uchar green, uchar blue)
{
    QByteArray pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.append(char(red)).append(char(green)).append(char(blue));
    return pixels;
}

} // namespace TestSupport
