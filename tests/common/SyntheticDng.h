#pragma once
// A small camera RAW file written by the test (or benchmark) itself: an
// uncompressed 16-bit RGGB DNG (plain TIFF tags plus the DNG tags a raw
// decoder needs: DNGVersion 1.4, CFA pattern, ColorMatrix1 of linear sRGB,
// AsShotNeutral, Make, Model) that LibRaw, and so FreeImage's RAW reader,
// develops like a camera's file. Scene: a grey ramp from left to right over
// the upper half, a warm patch and a cool patch in the lower half; the same
// scene gives the same decoded picture on every run.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <vector>

namespace TestSupport {

struct SDngScene {
    int width = 64;  // 2..32767
    int height = 48; // 2..32767
    QByteArray make = "Verdane";
    QByteArray model = "Synthetic RGGB";
    int orientation = 1;    // the TIFF orientation of IFD0
    QByteArray artist;      // IFD0 "Artist" when not empty
    QByteArray copyright;   // IFD0 "Copyright" when not empty
    // An EXIF directory with a camera's recording data: ExposureTime 1/125,
    // FNumber 5.6, ISOSpeedRatings 400, DateTimeOriginal (below) and
    // FocalLength 50 mm.
    bool recordingData = false;
};

inline constexpr char kDngDateTimeOriginal[] = "2024:05:17 14:03:22";

inline bool dngSceneSizeValid(const SDngScene &s)
{
    return s.width >= 2 && s.height >= 2 && s.width <= 32767 && s.height <= 32767;
}

// The scene's linear value (0..65535) of channel c (0 red, 1 green, 2 blue) at (x, y).
inline std::uint16_t dngSceneValue(const SDngScene &s, int x, int y, int c)
{
    if (y < s.height / 2) {
        const int v = 2000 + int(40000.0 * x / (s.width - 1));
        return std::uint16_t(v);
    }
    const bool warm = x < s.width / 2;
    const int rgb[2][3] = {{30000, 18000, 8000}, {8000, 16000, 30000}};
    return std::uint16_t(rgb[warm ? 0 : 1][c]);
}

// The file up to its pixels: header, the one IFD and its out-of-line values.
// The pixels (width x height 16-bit values, little endian, row by row) follow.
inline QByteArray makeSyntheticDngHead(const SDngScene &s)
{
    struct Entry {
        std::uint16_t tag, type;
        std::uint32_t count;
        QByteArray data; // little endian payload
    };
    auto u16 = [](std::uint16_t v) { return QByteArray(reinterpret_cast<const char *>(&v), 2); };
    auto u32 = [](std::uint32_t v) { return QByteArray(reinterpret_cast<const char *>(&v), 4); };
    auto ascii = [](const QByteArray &t) { return t + QByteArray(1, '\0'); };
    auto rational = [&](std::int64_t n, std::int64_t d) { return u32(std::uint32_t(n)) + u32(std::uint32_t(d)); };
    enum { BYTE = 1, ASCII = 2, SHORT = 3, LONG = 4, RATIONAL = 5, SRATIONAL = 10 };

    const std::uint32_t pixelBytes = std::uint32_t(s.width) * std::uint32_t(s.height) * 2;
    QByteArray matrix;
    // A plain sRGB-like XYZ to camera matrix (D65), scaled by 10000.
    const int m[9] = {32406, -15372, -4986, -9689, 18758, 415, 557, -2040, 10570};
    for (int v : m)
        matrix += rational(v, 10000);
    QByteArray neutral = rational(1, 2) + rational(1, 1) + rational(2, 3);
    std::vector<Entry> entries = {
        {254, LONG, 1, u32(0)},
        {256, LONG, 1, u32(std::uint32_t(s.width))},
        {257, LONG, 1, u32(std::uint32_t(s.height))},
        {258, SHORT, 1, u16(16)},
        {259, SHORT, 1, u16(1)},
        {262, SHORT, 1, u16(32803)},
        {271, ASCII, std::uint32_t(s.make.size() + 1), ascii(s.make)},
        {272, ASCII, std::uint32_t(s.model.size() + 1), ascii(s.model)},
        {273, LONG, 1, QByteArray()}, // strip offset, filled below
        {274, SHORT, 1, u16(std::uint16_t(s.orientation))},
        {277, SHORT, 1, u16(1)},
        {278, LONG, 1, u32(std::uint32_t(s.height))},
        {279, LONG, 1, u32(pixelBytes)},
        {284, SHORT, 1, u16(1)},
        {33421, SHORT, 2, u16(2) + u16(2)},
        {33422, BYTE, 4, QByteArray("\x00\x01\x01\x02", 4)},
        {50706, BYTE, 4, QByteArray("\x01\x04\x00\x00", 4)},
        {50707, BYTE, 4, QByteArray("\x01\x01\x00\x00", 4)},
        {50708, ASCII, std::uint32_t(s.make.size() + s.model.size() + 2), ascii(s.make + " " + s.model)},
        {50717, LONG, 1, u32(65535)},
        {50721, SRATIONAL, 9, matrix},
        {50728, RATIONAL, 3, neutral},
        {50778, SHORT, 1, u16(21)},
    };
    auto insertSorted = [&entries](Entry e) {
        auto at = entries.begin();
        while (at != entries.end() && at->tag < e.tag)
            ++at;
        entries.insert(at, std::move(e));
    };
    if (!s.artist.isEmpty())
        insertSorted({315, ASCII, std::uint32_t(s.artist.size() + 1), ascii(s.artist)});
    if (!s.copyright.isEmpty())
        insertSorted({33432, ASCII, std::uint32_t(s.copyright.size() + 1), ascii(s.copyright)});
    std::vector<Entry> exif;
    if (s.recordingData) {
        const QByteArray date(kDngDateTimeOriginal);
        exif = {{33434, RATIONAL, 1, rational(1, 125)},
                {33437, RATIONAL, 1, rational(56, 10)},
                {34855, SHORT, 1, u16(400)},
                {36867, ASCII, std::uint32_t(date.size() + 1), ascii(date)},
                {37386, RATIONAL, 1, rational(50, 1)}};
        insertSorted({34665, LONG, 1, QByteArray()}); // the EXIF directory's offset, filled below
    }
    // One directory at `at`: its entries, then its out-of-line values.
    auto directory = [&](std::vector<Entry> &list, std::uint32_t at) {
        QByteArray dir = u16(std::uint16_t(list.size())), data;
        const std::uint32_t dataAt = at + 2 + std::uint32_t(list.size()) * 12 + 4;
        for (Entry &e : list) {
            dir += u16(e.tag) + u16(e.type) + u32(e.count);
            if (e.data.size() <= 4) {
                dir += e.data + QByteArray(4 - e.data.size(), '\0');
            } else {
                dir += u32(dataAt + std::uint32_t(data.size()));
                data += e.data;
                if (e.data.size() & 1)
                    data += '\0';
            }
        }
        return dir + u32(0) + data;
    };
    // Layout: header, IFD0 and its out-of-line values, the EXIF directory,
    // pixels. Sized once with placeholders (every size stays the same).
    for (Entry &e : entries)
        if (e.tag == 273 || e.tag == 34665)
            e.data = u32(0);
    const std::uint32_t exifAt = 8 + std::uint32_t(directory(entries, 8).size());
    const std::uint32_t pixelOffset = exifAt + (exif.empty() ? 0 : std::uint32_t(directory(exif, exifAt).size()));
    for (Entry &e : entries) {
        if (e.tag == 273)
            e.data = u32(pixelOffset);
        if (e.tag == 34665)
            e.data = u32(exifAt);
    }
    QByteArray head = QByteArray("II") + u16(42) + u32(8) + directory(entries, 8);
    if (!exif.empty())
        head += directory(exif, exifAt);
    return head;
}

// Writes the scene's DNG row by row (a 24-megapixel file never sits in memory
// whole). False for a side outside 2..32767 or a failed write.
inline bool writeSyntheticDng(const QString &path, const SDngScene &s = SDngScene())
{
    if (!dngSceneSizeValid(s))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray head = makeSyntheticDngHead(s);
    if (f.write(head) != head.size())
        return false;
    std::vector<std::uint16_t> row(static_cast<std::size_t>(s.width));
    for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
            const int c = (y & 1) == 0 ? ((x & 1) == 0 ? 0 : 1) : ((x & 1) == 0 ? 1 : 2);
            row[std::size_t(x)] = dngSceneValue(s, x, y, c);
        }
        const qint64 bytes = qint64(row.size() * 2);
        if (f.write(reinterpret_cast<const char *>(row.data()), bytes) != bytes)
            return false;
    }
    return f.flush();
}

// The scene at the given size, with the default camera names.
inline bool writeSyntheticDng(const QString &path, int width, int height)
{
    SDngScene s;
    s.width = width;
    s.height = height;
    return writeSyntheticDng(path, s);
}

} // namespace TestSupport
