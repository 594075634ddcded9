// Uncompressed 16-bit RGB TIFF files read straight into RGB48 rows: both
// byte orders, strips of several rows, and the files that must be left to
// FreeImage (other layouts, strips that leave the file).
#include "MP_tiffdirect.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
namespace tiffdirecttest {

struct STiffSpec {
    bool bigEndian = false;
    int width = 5, height = 7, rowsPerStrip = 3;
    int bits = 16, samples = 3, compression = 1, orientation = 1, planar = 1;
    int cutBytes = 0;        // bytes taken off the end of the file
    bool bigTiff = false;    // version 43 in the header
};

// Pixel (x, y) channel c of the test picture.
std::uint16_t value(int x, int y, int c) { return std::uint16_t(x * 4099 + y * 257 + c * 10007 + 0x0102); }

// A minimal classic TIFF written byte by byte, so that every field and both
// byte orders are under the test's control.
QByteArray makeTiff(const STiffSpec &s)
{
    QByteArray out;
    auto put16 = [&](std::uint32_t v) {
        if (s.bigEndian)
            out.append(char(v >> 8)).append(char(v));
        else
            out.append(char(v)).append(char(v >> 8));
    };
    auto put32 = [&](std::uint32_t v) {
        if (s.bigEndian)
            out.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
        else
            out.append(char(v)).append(char(v >> 8)).append(char(v >> 16)).append(char(v >> 24));
    };
    out.append(s.bigEndian ? "MM" : "II");
    put16(s.bigTiff ? 43 : 42);
    put32(8);
    const int strips = (s.height + s.rowsPerStrip - 1) / s.rowsPerStrip;
    const int entries = 12;
    const std::uint32_t afterDirectory = 8 + 2 + entries * 12 + 4;
    const std::uint32_t bitsAt = afterDirectory, offsetsAt = bitsAt + 6, countsAt = offsetsAt + 4 * strips;
    const std::uint32_t pixelsAt = countsAt + 4 * strips;
    const std::uint32_t rowBytes = std::uint32_t(s.width) * 6;
    put16(entries);
    auto entry = [&](int tag, int type, std::uint32_t count, std::uint32_t v) {
        put16(tag);
        put16(type);
        put32(count);
        if (type == 3 && count == 1) {
            put16(v);
            put16(0);
        } else {
            put32(v);
        }
    };
    entry(256, 4, 1, s.width);
    entry(257, 4, 1, s.height);
    entry(258, 3, 3, bitsAt);
    entry(259, 3, 1, s.compression);
    entry(262, 3, 1, 2);
    entry(273, 4, strips, offsetsAt);
    entry(274, 3, 1, s.orientation);
    entry(277, 3, 1, s.samples);
    entry(278, 4, 1, s.rowsPerStrip);
    entry(279, 4, strips, countsAt);
    entry(284, 3, 1, s.planar);
    entry(339, 3, 1, 1);
    put32(0);
    for (int i = 0; i < 3; ++i)
        put16(s.bits);
    for (int k = 0; k < strips; ++k)
        put32(pixelsAt + std::uint32_t(k) * s.rowsPerStrip * rowBytes);
    for (int k = 0; k < strips; ++k) {
        const int rows = std::min(s.rowsPerStrip, s.height - k * s.rowsPerStrip);
        put32(std::uint32_t(rows) * rowBytes);
    }
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            for (int c = 0; c < 3; ++c)
                put16(value(x, y, c));
    out.chop(s.cutBytes);
    return out;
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
    const QString packed = dir.filePath(QStringLiteral("lzw.tif"));
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, b, QFile::encodeName(packed).constData(), TIFF_LZW));
    FreeImage_Unload(b);
    SDirectTiff layout;
    ASSERT_TRUE(MP_directTiffLayout(path, &layout));
    std::vector<std::uint16_t> out(64 * 40 * 3);
    ASSERT_TRUE(MP_readDirectTiff(path, layout, out.data()));
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[(39 * 64 + 63) * 3 + 2], std::uint16_t(191 * 311 + 39 * 7));
    EXPECT_FALSE(MP_directTiffLayout(packed, &layout)) << "compressed files go to FreeImage";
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
    add("packbits", [](STiffSpec &s) { s.compression = 32773; });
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
