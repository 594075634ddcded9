// 16-bit RGB TIFF files read straight into RGB48 rows: both byte orders,
// strips of several rows, uncompressed or packed, and the files that must be
// left to FreeImage (other layouts, strips that leave the file or do not
// unpack).
#include "imageio/MP_tiffdirect.h"
#include "engine/shared/MP_fastpaths.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace tiffdirecttest {

struct STiffSpec {
    bool bigEndian = false;
    int width = 5, height = 7, rowsPerStrip = 3;
    int bits = 16, samples = 3, compression = 1, orientation = 1, planar = 1;
    int predictor = 0;       // 0: no predictor entry
    int fillOrder = 0;       // 0: no fill order entry
    int cutBytes = 0;        // bytes taken off the end of the file
    int cutStrips = 0;       // bytes taken off every packed strip (its count says so)
    bool bigTiff = false;    // version 43 in the header
    bool noise = false;      // random pixels instead of the smooth test picture
};

// Pixel (x, y) channel c of the test picture.
std::uint16_t value(int x, int y, int c) { return std::uint16_t(x * 4099 + y * 257 + c * 10007 + 0x0102); }

// A different picture per spec: smooth stretches (which LZW packs into long
// strings) mixed with noise (which fills its table).
std::vector<std::uint16_t> pictureOf(const STiffSpec &s)
{
    std::vector<std::uint16_t> words(std::size_t(s.width) * s.height * 3);
    unsigned seed = unsigned(s.width * 31 + s.height);
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1103515245u + 12345u;
                const bool random = s.noise && ((x / 7 + y / 3) % 3 == 0);
                words[(std::size_t(y) * s.width + x) * 3 + c] = random ? std::uint16_t(seed >> 16) : value(x, y, c);
            }
    return words;
}

// TIFF's LZW as libtiff writes it: codes most significant bit first, the
// width growing as the table passes each power of two, a clear code when it
// is full.
QByteArray packLzw(const QByteArray &data)
{
    QByteArray out;
    std::uint32_t bits = 0;
    int held = 0, width = 9, next = 258;
    std::map<std::uint32_t, int> table;
    auto put = [&](int code) {
        bits = (bits << width) | std::uint32_t(code);
        held += width;
        while (held >= 8) {
            out.append(char(bits >> (held - 8)));
            held -= 8;
        }
    };
    put(256);
    int prefix = -1;
    for (const char ch : data) {
        const int b = std::uint8_t(ch);
        if (prefix < 0) {
            prefix = b;
            continue;
        }
        const std::uint32_t key = std::uint32_t(prefix) << 8 | std::uint32_t(b);
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        put(prefix);
        table[key] = next++;
        if (next == 4094) {
            put(256);
            table.clear();
            width = 9;
            next = 258;
        } else if (next > (1 << width) - 1) {
            ++width;
        }
        prefix = b;
    }
    if (prefix >= 0) {
        put(prefix);
        if (++next > (1 << width) - 1 && width < 12)
            ++width;
    }
    put(257);
    if (held > 0)
        out.append(char(bits << (8 - held)));
    return out;
}

// PackBits with both kinds of run: repeats of three bytes or more, literals
// of up to 128 bytes.
QByteArray packBits(const QByteArray &data)
{
    QByteArray out;
    int i = 0;
    while (i < data.size()) {
        int run = 1;
        while (i + run < data.size() && run < 128 && data[i + run] == data[i])
            ++run;
        if (run >= 3) {
            out.append(char(1 - run)).append(data[i]);
            i += run;
            continue;
        }
        int literal = 0;
        while (i + literal < data.size() && literal < 128 &&
               !(i + literal + 2 < data.size() && data[i + literal] == data[i + literal + 1] &&
                 data[i + literal] == data[i + literal + 2]))
            ++literal;
        out.append(char(literal - 1)).append(data.mid(i, literal));
        i += literal;
    }
    return out;
}

// One strip's bytes packed with the test file's compression.
QByteArray packStrip(const STiffSpec &s, QByteArray data)
{
    if (s.predictor == 2) {
        // Differences of each word to the same channel's word to its left,
        // taken in the file's byte order's values.
        const int rowBytes = s.width * 6;
        for (int at = 0; at + rowBytes <= data.size(); at += rowBytes)
            for (int i = rowBytes - 2; i >= 6; i -= 2) {
                auto word = [&](int k) {
                    const auto hi = std::uint8_t(data[s.bigEndian ? k : k + 1]);
                    const auto lo = std::uint8_t(data[s.bigEndian ? k + 1 : k]);
                    return std::uint16_t(hi << 8 | lo);
                };
                const std::uint16_t d = std::uint16_t(word(at + i) - word(at + i - 6));
                data[at + i + (s.bigEndian ? 0 : 1)] = char(d >> 8);
                data[at + i + (s.bigEndian ? 1 : 0)] = char(d);
            }
    }
    QByteArray packed;
    switch (s.compression) {
    case 5: packed = packLzw(data); break;
    case 8:
    case 32946: packed = qCompress(data).mid(4); break; // the zlib stream after Qt's length
    case 32773: packed = packBits(data); break;
    default: packed = data; break;
    }
    if (s.compression != 1)
        packed.chop(std::min<qsizetype>(s.cutStrips, packed.size() - 1));
    return packed;
}

// A minimal classic TIFF written byte by byte, so that every field and both
// byte orders are under the test's control.
QByteArray makeTiff(const STiffSpec &s)
{
    QByteArray out;
    auto put16 = [&](QByteArray &to, std::uint32_t v) {
        if (s.bigEndian)
            to.append(char(v >> 8)).append(char(v));
        else
            to.append(char(v)).append(char(v >> 8));
    };
    auto put32 = [&](QByteArray &to, std::uint32_t v) {
        if (s.bigEndian)
            to.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
        else
            to.append(char(v)).append(char(v >> 8)).append(char(v >> 16)).append(char(v >> 24));
    };
    const int strips = (s.height + s.rowsPerStrip - 1) / s.rowsPerStrip;
    const std::vector<std::uint16_t> picture = pictureOf(s);
    QList<QByteArray> stripData;
    const int rowWords = s.width * 3;
    for (int k = 0; k < strips; ++k) {
        const int rows = std::min(s.rowsPerStrip, s.height - k * s.rowsPerStrip);
        QByteArray raw;
        for (int i = 0; i < rows * rowWords; ++i)
            put16(raw, picture[std::size_t(k) * s.rowsPerStrip * rowWords + i]);
        stripData << packStrip(s, raw);
    }

    out.append(s.bigEndian ? "MM" : "II");
    put16(out, s.bigTiff ? 43 : 42);
    put32(out, 8);
    const int entries = 12 + (s.predictor ? 1 : 0) + (s.fillOrder ? 1 : 0);
    const std::uint32_t afterDirectory = 8 + 2 + entries * 12 + 4;
    const std::uint32_t bitsAt = afterDirectory, offsetsAt = bitsAt + 6, countsAt = offsetsAt + 4 * strips;
    const std::uint32_t pixelsAt = countsAt + 4 * strips;
    put16(out, entries);
    auto entry = [&](int tag, int type, std::uint32_t count, std::uint32_t v) {
        put16(out, tag);
        put16(out, type);
        put32(out, count);
        if (type == 3 && count == 1) {
            put16(out, v);
            put16(out, 0);
        } else {
            put32(out, v);
        }
    };
    entry(256, 4, 1, s.width);
    entry(257, 4, 1, s.height);
    entry(258, 3, 3, bitsAt);
    entry(259, 3, 1, s.compression);
    entry(262, 3, 1, 2);
    if (s.fillOrder)
        entry(266, 3, 1, s.fillOrder);
    // A single strip's offset and count stand in their entries.
    entry(273, 4, strips, strips == 1 ? pixelsAt : offsetsAt);
    entry(274, 3, 1, s.orientation);
    entry(277, 3, 1, s.samples);
    entry(278, 4, 1, s.rowsPerStrip);
    entry(279, 4, strips, strips == 1 ? std::uint32_t(stripData[0].size()) : countsAt);
    entry(284, 3, 1, s.planar);
    if (s.predictor)
        entry(317, 3, 1, s.predictor);
    entry(339, 3, 1, 1);
    put32(out, 0);
    for (int i = 0; i < 3; ++i)
        put16(out, s.bits);
    std::uint32_t at = pixelsAt;
    for (const QByteArray &d : stripData) {
        put32(out, at);
        at += std::uint32_t(d.size());
    }
    for (const QByteArray &d : stripData)
        put32(out, std::uint32_t(d.size()));
    for (const QByteArray &d : stripData)
        out.append(d);
    out.chop(s.cutBytes);
    return out;
}

// The file's picture as FreeImage (libtiff) reads it, top row first; empty
// when FreeImage cannot read it as 16-bit RGB.
std::vector<std::uint16_t> freeImagePixels(const QString &path)
{
    std::vector<std::uint16_t> words;
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!b)
        return words;
    if (FreeImage_GetImageType(b) == FIT_RGB16) {
        const int w = int(FreeImage_GetWidth(b)), h = int(FreeImage_GetHeight(b));
        for (int y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const std::uint16_t *>(FreeImage_GetScanLine(b, h - 1 - y));
            words.insert(words.end(), row, row + std::size_t(w) * 3);
        }
    }
    FreeImage_Unload(b);
    return words;
}

class TiffDirect : public testing::Test
{
protected:
    QString write(const STiffSpec &s, const char *name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(makeTiff(s));
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(TiffDirect, BothByteOrdersReadIntoTopFirstRows)
{
    for (const bool big : {false, true}) {
        STiffSpec s;
        s.bigEndian = big;
        const QString path = write(s, big ? "mm.tif" : "ii.tif");
        SDirectTiff layout;
        ASSERT_TRUE(MP_directTiffLayout(path, &layout)) << big;
        EXPECT_EQ(layout.width, 5);
        EXPECT_EQ(layout.height, 7);
        EXPECT_EQ(layout.stripOffsets.size(), 3u) << "three rows a strip, the last one short";
        std::vector<std::uint16_t> out(5 * 7 * 3, 0);
        ASSERT_TRUE(MP_readDirectTiff(path, layout, out.data()));
        int wrong = 0;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                for (int c = 0; c < 3; ++c)
                    wrong += out[(std::size_t(y) * 5 + x) * 3 + c] != value(x, y, c);
        EXPECT_EQ(wrong, 0) << (big ? "big-endian" : "little-endian");
        // FreeImage reads the same file to the same pixels (stored bottom row first).
        FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
        const auto *top = reinterpret_cast<const std::uint16_t *>(FreeImage_GetScanLine(b, 6));
        EXPECT_EQ(top[4 * 3 + 2], value(4, 0, 2));
        FreeImage_Unload(b);
    }
}

// Uncompressed strips read in bands on several threads give every word the
// strip-after-strip read gives: one pixel, odd widths, one strip, fewer
// strips than threads and many more, a last strip that is short, both byte
// orders; a file cut short fails both reads alike.
TEST_F(TiffDirect, BandedUncompressedReadGivesTheWordsOfTheStripByStripRead)
{
    struct SCase {
        int width, height, rowsPerStrip;
        bool big;
        int cutBytes;
    };
    const SCase cases[] = {
        {1, 1, 1, false, 0},    {7, 5, 5, true, 0},    {13, 3, 1, false, 0},  {31, 257, 1, true, 0},
        {3, 400, 7, false, 0},  {1, 999, 2, true, 0},  {65, 64, 9, false, 0}, {17, 123, 4, false, 100},
        {9, 60, 1, true, 6},
    };
    int n = 0;
    for (const SCase &c : cases) {
        STiffSpec s;
        s.width = c.width;
        s.height = c.height;
        s.rowsPerStrip = c.rowsPerStrip;
        s.bigEndian = c.big;
        s.noise = true;
        const std::string name = "plain" + std::to_string(n++) + ".tif";
        const QString path = write(s, name.c_str());
        SDirectTiff layout;
        ASSERT_TRUE(MP_directTiffLayout(path, &layout)) << name;
        if (c.cutBytes) {
            // The layout is read from the whole file, the pixels from a cut one.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(f.size() - c.cutBytes));
        }
        const std::size_t words = std::size_t(c.width) * c.height * 3;
        std::vector<std::uint16_t> banded(words, 0x5555), single(words, 0xaaaa);
        MP_setFastPaths(false);
        const bool singleOk = MP_readDirectTiff(path, layout, single.data());
        MP_setFastPaths(true);
        const bool bandedOk = MP_readDirectTiff(path, layout, banded.data());
        EXPECT_EQ(bandedOk, singleOk) << name;
        EXPECT_EQ(bandedOk, c.cutBytes == 0) << name;
        if (c.cutBytes == 0) {
            EXPECT_TRUE(banded == single) << name;
            EXPECT_TRUE(banded == pictureOf(s)) << name;
        }
    }
}

TEST_F(TiffDirect, FreeImagesOwnUncompressedRgb16FilesQualify)
{
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, 64, 40);
    for (int y = 0; y < 40; ++y) {
        auto *p = reinterpret_cast<std::uint16_t *>(FreeImage_GetScanLine(b, 39 - y));
        for (int x = 0; x < 64 * 3; ++x)
            p[x] = std::uint16_t(x * 311 + y * 7);
    }
    const QString path = dir.filePath(QStringLiteral("freeimage.tif"));
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), TIFF_NONE));
    FreeImage_Unload(b);
    SDirectTiff layout;
    ASSERT_TRUE(MP_directTiffLayout(path, &layout));
    std::vector<std::uint16_t> out(64 * 40 * 3);
    ASSERT_TRUE(MP_readDirectTiff(path, layout, out.data()));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[(39 * 64 + 63) * 3 + 2], std::uint16_t(191 * 311 + 39 * 7));
}

// Packed strips unpack to exactly the words libtiff gives: FreeImage's own
// compressed files, and files of both byte orders with and without
// differencing, in odd sizes, one pixel wide, one strip or many.
TEST_F(TiffDirect, PackedStripsReadToTheWordsFreeImageReads)
{
    struct Case {
        int compression, predictor;
        bool big;
        int width, height, rowsPerStrip;
    };
    const Case cases[] = {
        {5, 0, false, 301, 97, 8},  {5, 2, true, 301, 97, 13}, {5, 2, false, 1, 37, 5},
        {8, 0, true, 17, 9, 9},     {8, 2, false, 213, 31, 4}, {32946, 2, true, 1, 3, 1},
        {32773, 0, false, 77, 29, 6}, {32773, 0, true, 3, 2, 1}, {5, 1, true, 640, 40, 40},
    };
    for (const Case &c : cases) {
        STiffSpec s;
        s.compression = c.compression;
        s.predictor = c.predictor;
        s.bigEndian = c.big;
        s.width = c.width;
        s.height = c.height;
        s.rowsPerStrip = c.rowsPerStrip;
        s.noise = true;
        const QString label = QStringLiteral("%1 p%2 %3 %4x%5 s%6.tif")
                                  .arg(c.compression).arg(c.predictor).arg(c.big ? "MM" : "II")
                                  .arg(c.width).arg(c.height).arg(c.rowsPerStrip);
        const QString path = write(s, label.toLatin1().constData());
        SDirectTiff layout;
        ASSERT_TRUE(MP_directTiffLayout(path, &layout)) << label.toStdString();
        std::vector<std::uint16_t> out(std::size_t(c.width) * c.height * 3, 0x5a5a);
        ASSERT_TRUE(MP_readDirectTiff(path, layout, out.data())) << label.toStdString();
        EXPECT_TRUE(out == pictureOf(s)) << label.toStdString();
        EXPECT_TRUE(out == freeImagePixels(path)) << label.toStdString();
    }

    const std::pair<int, const char *> written[] = {
        {TIFF_LZW, "lzw"}, {TIFF_DEFLATE, "deflate"}, {TIFF_ADOBE_DEFLATE, "adobe"}, {TIFF_PACKBITS, "packbits"}};
    for (const auto &[flags, name] : written)
        for (const auto &[w, h] : {std::pair{1, 23}, std::pair{333, 71}}) {
            FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
            unsigned seed = 7;
            for (int y = 0; y < h; ++y) {
                auto *p = reinterpret_cast<std::uint16_t *>(FreeImage_GetScanLine(b, y));
                for (int x = 0; x < w * 3; ++x) {
                    seed = seed * 1103515245u + 12345u;
                    p[x] = (x / 9 + y) % 4 == 0 ? std::uint16_t(seed >> 16) : std::uint16_t(x * 97 + y * 3);
                }
            }
            const QString path = dir.filePath(QStringLiteral("fi %1 %2.tif").arg(QLatin1String(name)).arg(w));
            ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), flags));
            FreeImage_Unload(b);
            SDirectTiff layout;
            ASSERT_TRUE(MP_directTiffLayout(path, &layout)) << name << w;
            std::vector<std::uint16_t> out(std::size_t(w) * h * 3);
            ASSERT_TRUE(MP_readDirectTiff(path, layout, out.data())) << name << w;
            EXPECT_TRUE(out == freeImagePixels(path)) << name << w;
        }
}

// A packed strip that stops before its rows are complete fails the read,
// so that the loader hands the file to FreeImage.
// The pictures of a series load on several threads at once, each read
// unpacking its strips in parallel.
TEST_F(TiffDirect, ReadsOnSeveralThreadsAtOnceEachGetTheirPicture)
{
    STiffSpec s;
    s.compression = 5;
    s.predictor = 2;
    s.width = 211;
    s.height = 64;
    s.rowsPerStrip = 2;
    s.noise = true;
    const QString path = write(s, "threads.tif");
    SDirectTiff layout;
    ASSERT_TRUE(MP_directTiffLayout(path, &layout));
    const std::vector<std::uint16_t> expected = pictureOf(s);
    std::atomic<int> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                std::vector<std::uint16_t> out(expected.size());
                if (!MP_readDirectTiff(path, layout, out.data()) || out != expected)
                    ++wrong;
            }
        });
    for (std::thread &reader : readers)
        reader.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(TiffDirect, PackedStripsThatEndEarlyFailTheRead)
{
    for (const int compression : {5, 8, 32773}) {
        STiffSpec s;
        s.compression = compression;
        s.width = 31;
        s.height = 9;
        s.noise = true;
        s.cutStrips = 5;
        const QString path = write(s, QByteArray::number(compression).append(" cut.tif").constData());
        SDirectTiff layout;
        ASSERT_TRUE(MP_directTiffLayout(path, &layout)) << compression;
        std::vector<std::uint16_t> out(31 * 9 * 3);
        EXPECT_FALSE(MP_readDirectTiff(path, layout, out.data())) << compression;
    }
}

TEST_F(TiffDirect, OtherLayoutsAndDamagedFilesAreLeftToFreeImage)
{
    struct Case {
        const char *name;
        STiffSpec spec;
    };
    std::vector<Case> cases;
    auto add = [&](const char *name, auto change) {
        STiffSpec s;
        change(s);
        cases.push_back({name, s});
    };
    add("jpeg", [](STiffSpec &s) { s.compression = 7; });
    add("bits reversed", [](STiffSpec &s) { s.fillOrder = 2; });
    add("differencing without lzw or deflate", [](STiffSpec &s) { s.predictor = 2; });
    add("floating-point differencing", [](STiffSpec &s) { s.compression = 5, s.predictor = 3; });
    add("eight bits", [](STiffSpec &s) { s.bits = 8; });
    add("rgba", [](STiffSpec &s) { s.samples = 4; });
    add("upside down", [](STiffSpec &s) { s.orientation = 3; });
    add("planar", [](STiffSpec &s) { s.planar = 2; });
    add("bigtiff", [](STiffSpec &s) { s.bigTiff = true; });
    add("last strip cut", [](STiffSpec &s) { s.cutBytes = 7; });
    add("zero width", [](STiffSpec &s) { s.width = 0; });
    add("side beyond 32767", [](STiffSpec &s) { s.height = 40000, s.rowsPerStrip = 40000, s.cutBytes = 0; });
    for (const Case &c : cases) {
        SDirectTiff layout;
        EXPECT_FALSE(MP_directTiffLayout(write(c.spec, c.name), &layout)) << c.name;
    }
    SDirectTiff layout;
    EXPECT_FALSE(MP_directTiffLayout(dir.filePath(QStringLiteral("missing.tif")), &layout));
    // Text with a TIFF-like start.
    QFile text(dir.filePath(QStringLiteral("text.tif")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("II*\0garbage garbage garbage", 27);
    text.close();
    EXPECT_FALSE(MP_directTiffLayout(text.fileName(), &layout));
}

TEST_F(TiffDirect, AFileCutAfterItsLayoutWasReadFailsTheRead)
{
    STiffSpec s;
    const QString path = write(s, "cut later.tif");
    SDirectTiff layout;
    ASSERT_TRUE(MP_directTiffLayout(path, &layout));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(f.size() - 20));
    f.close();
    std::vector<std::uint16_t> out(5 * 7 * 3);
    EXPECT_FALSE(MP_readDirectTiff(path, layout, out.data()));
}

} // namespace tiffdirecttest
} // namespace
