// Guards around FreeImage's readers: EXR headers against the file size,
// files that end before their pixels, and the TIFF IPTC block.
#include "imageio/MP_imageguard.h"

#include "tests/common/CutImageFiles.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {
namespace imageguardtest {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A picture of w x h in the format, saved by FreeImage; its bytes.
QByteArray saved(const QString &dir, FREE_IMAGE_FORMAT fif, FREE_IMAGE_TYPE type, int bpp, int w, int h,
                 int flags = 0)
{
    FIBITMAP *b = type == FIT_BITMAP ? FreeImage_Allocate(w, h, bpp) : FreeImage_AllocateT(type, w, h);
    if (!b)
        return QByteArray();
    // Some texture, so that compressed formats have data to carry.
    if (type == FIT_BITMAP)
        for (int y = 0; y < h; ++y) {
            BYTE *line = FreeImage_GetScanLine(b, y);
            for (unsigned i = 0; i < FreeImage_GetLine(b); ++i)
                line[i] = BYTE((i * 37 + y * 11) & 0xff);
        }
    const QString path = dir + QStringLiteral("/seed");
    const bool ok = FreeImage_Save(fif, b, QFile::encodeName(path).constData(), flags);
    FreeImage_Unload(b);
    return ok ? readAll(path) : QByteArray();
}

void put32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

// A block placed in a hand-made TIFF: an entry of the tag holds its bytes
// (type 7 or 1), or, as a directory pointer, the block's offset (type 4).
struct STiffBlock {
    quint16 tag, type;
    QByteArray bytes;
    bool pointer = false;
};

// A little-endian classic TIFF of w x h 8-bit RGB pixels, uncompressed, one
// strip; with an IPTC entry (tag 33723, UNDEFINED) of the given bytes when
// iptc is not null, and the given blocks. stripBytes < 0: as many as the
// pixels need.
QByteArray handMadeTiff(quint32 w, quint32 h, const QByteArray *iptc, qint64 stripBytes = -1,
                        const std::vector<STiffBlock> &blocks = {})
{
    struct Entry {
        quint16 tag, type;
        quint32 count, value;
    };
    const quint32 pixelBytes = stripBytes >= 0 ? quint32(stripBytes) : w * h * 3;
    QByteArray file("II*\0", 4);
    file.append(4, '\0'); // IFD offset, set below
    const quint32 bitsAt = quint32(file.size());
    file.append(QByteArray(6, '\0')); // bits per sample 8, 8, 8
    file[bitsAt] = 8, file[bitsAt + 2] = 8, file[bitsAt + 4] = 8;
    quint32 iptcAt = 0;
    if (iptc && iptc->size() > 4) {
        iptcAt = quint32(file.size());
        file.append(*iptc);
        if (file.size() % 2)
            file.append('\0');
    }
    std::vector<Entry> extra;
    for (const STiffBlock &block : blocks) {
        const quint32 at = quint32(file.size());
        extra.push_back(block.pointer ? Entry{block.tag, 4, 1, at}
                                      : Entry{block.tag, block.type, quint32(block.bytes.size()), at});
        file.append(block.bytes);
        if (file.size() % 2)
            file.append('\0');
    }
    const quint32 pixelsAt = quint32(file.size());
    file.append(QByteArray(int(std::min<quint32>(pixelBytes, 1u << 20)), '\x40'));
    if (file.size() % 2)
        file.append('\0');
    std::vector<Entry> entries = {{256, 4, 1, w},        {257, 4, 1, h},         {258, 3, 3, bitsAt},
                                  {259, 3, 1, 1},        {262, 3, 1, 2},         {273, 4, 1, pixelsAt},
                                  {277, 3, 1, 3},        {278, 4, 1, h},         {279, 4, 1, pixelBytes},
                                  {284, 3, 1, 1}};
    if (iptc) {
        quint32 value = iptcAt;
        if (iptc->size() <= 4) {
            value = 0;
            for (int i = 0; i < iptc->size(); ++i)
                value |= quint32(uchar(iptc->at(i))) << (8 * i);
        }
        entries.push_back({33723, 7, quint32(iptc->size()), value});
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.tag < b.tag; });
    const int ifd = file.size();
    put32(file, 4, quint32(ifd));
    file.append(char(entries.size() & 0xff)).append('\0');
    for (const Entry &e : entries) {
        QByteArray raw(12, '\0');
        raw[0] = char(e.tag & 0xff), raw[1] = char(e.tag >> 8);
        raw[2] = char(e.type & 0xff);
        put32(raw, 4, e.count);
        put32(raw, 8, e.value);
        file.append(raw);
    }
    file.append(4, '\0');
    return file;
}

// An IPTC-NAA block: one caption dataset (2:120) of n bytes after the
// record version, cut or padded to exactly `size` bytes.
QByteArray iptcBlock(int size)
{
    QByteArray b("\x1c\x02\x00\x00\x02\x00\x02", 7);
    const int text = std::max(0, size - 7 - 5);
    b.append("\x1c\x02\x78", 3).append(char((text >> 8) & 0x7f)).append(char(text & 0xff));
    b.append(QByteArray(text, 'c'));
    return b.left(size);
}

QString iptcValue(FIBITMAP *b, const char *key)
{
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_IPTC, b, key, &tag) || !tag || !FreeImage_GetTagValue(tag))
        return QString();
    return QString::fromLatin1(static_cast<const char *>(FreeImage_GetTagValue(tag)),
                               int(FreeImage_GetTagLength(tag))).section(QLatin1Char('\0'), 0, 0);
}

class ImageGuard : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file(const char *name) const { return dir.path() + QLatin1Char('/') + QLatin1String(name); }
    QTemporaryDir dir{TestSupport::testHome() + QStringLiteral("/guard-XXXXXX")};
};

// --- EXR ----------------------------------------------------------------------------------

TEST_F(ImageGuard, ExrHeadersThatDoNotFitTheirFileAreRefusedAtOnce)
{
    const QByteArray exr = saved(dir.path(), FIF_EXR, FIT_RGBF, 0, 7, 5, EXR_NONE);
    ASSERT_GT(exr.size(), 200);
    ASSERT_TRUE(MP_exrHeaderSound(exr));
    const int window = exr.indexOf("dataWindow");
    ASSERT_GT(window, 0);
    const int windowValue = window + 11 + 6 + 4; // name, "box2i", size
    const int compression = exr.indexOf("compression");
    ASSERT_GT(compression, 0);
    // The offset table follows the header; its first entry points just
    // behind the table (5 rows, one chunk each).
    int table = -1;
    for (int at = 8; at + 8 <= exr.size() && table < 0; ++at) {
        quint64 v = 0;
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | uchar(exr[at + i]);
        if (v == quint64(at + 5 * 8))
            table = at;
    }
    ASSERT_GT(table, 0);
    struct Case {
        const char *what;
        std::function<QByteArray(QByteArray)> change;
    };
    const std::vector<Case> cases = {
        {"cut to 120 bytes", [](QByteArray b) { return b.left(120); }},
        {"cut to 140 bytes", [](QByteArray b) { return b.left(140); }},
        {"cut inside the offset table", [=](QByteArray b) { return b.left(table + 12); }},
        {"data window 2^31 rows high", [=](QByteArray b) { put32(b, windowValue + 12, 0x7fffffff); return b; }},
        {"data window upside down", [=](QByteArray b) { put32(b, windowValue + 12, quint32(-5)); return b; }},
        {"attribute longer than the file", [=](QByteArray b) { put32(b, window + 11 + 6, 0x7ffffff0); return b; }},
        {"unknown compression", [=](QByteArray b) { b[compression + 12 + 12 + 4] = char(42); return b; }},
        {"deep data flag", [](QByteArray b) { b[5] = char(b[5] | 0x08); return b; }},
        {"first chunk offset past the end", [=](QByteArray b) { put32(b, table, 0x7fffffff); return b; }},
        {"first chunk offset into the header", [=](QByteArray b) { put32(b, table, 8); return b; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bad = c.change(exr);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(MP_exrHeaderSound(bad));
        EXPECT_LT(clock.elapsed(), 1000);
    }
}

TEST_F(ImageGuard, SoundExrFilesOfEveryLayoutPass)
{
    for (int flags : {EXR_NONE, EXR_ZIP, EXR_PIZ, EXR_FLOAT | EXR_ZIP}) {
        SCOPED_TRACE(flags);
        const QByteArray exr = saved(dir.path(), FIF_EXR, FIT_RGBF, 0, 61, 47, flags);
        ASSERT_FALSE(exr.isEmpty());
        EXPECT_TRUE(MP_exrHeaderSound(exr));
    }
}

// --- incomplete files ---------------------------------------------------------------------

TEST_F(ImageGuard, FilesThatEndBeforeTheirPixelsAreRecognised)
{
    struct Form {
        FREE_IMAGE_FORMAT fif;
        int flags;
    };
    for (const Form form : {Form{FIF_JPEG, 90}, Form{FIF_PNG, 0}, Form{FIF_TIFF, 0}, Form{FIF_TIFF, TIFF_NONE},
                            Form{FIF_BMP, 0}, Form{FIF_TARGA, 0}, Form{FIF_PPMRAW, 0}, Form{FIF_PGMRAW, 0},
                            Form{FIF_PBMRAW, 0}}) {
        SCOPED_TRACE(FreeImage_GetFormatFromFIF(form.fif));
        const int bpp = form.fif == FIF_PGMRAW ? 8 : (form.fif == FIF_PBMRAW ? 1 : 24);
        FIBITMAP *b = FreeImage_Allocate(64, 48, bpp);
        if (bpp <= 8) {
            RGBQUAD *palette = FreeImage_GetPalette(b);
            for (int i = 0; i < (1 << bpp); ++i)
                palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i * 255 / ((1 << bpp) - 1));
        }
        for (int y = 0; y < 48; ++y) {
            BYTE *line = FreeImage_GetScanLine(b, y);
            for (unsigned i = 0; i < FreeImage_GetLine(b); ++i)
                line[i] = BYTE((i * 37 + y * 11) & 0xff);
        }
        const QString whole = file("whole"), cut = file("cut");
        ASSERT_TRUE(FreeImage_Save(form.fif, b, QFile::encodeName(whole).constData(), form.flags));
        FreeImage_Unload(b);
        const QByteArray bytes = readAll(whole);
        EXPECT_FALSE(MP_imageFileIncomplete(form.fif, whole));
        for (qsizetype keep : {bytes.size() - 30, bytes.size() * 2 / 3, qsizetype(40)}) {
            SCOPED_TRACE(keep);
            writeAll(cut, bytes.left(keep));
            EXPECT_TRUE(MP_imageFileIncomplete(form.fif, cut));
            // Also under the format FreeImage finds in the contents (for a
            // binary PNM file the name of its ASCII sibling).
            EXPECT_TRUE(MP_imageFileIncomplete(FreeImage_GetFileType(QFile::encodeName(cut).constData(), 0), cut));
        }
    }
    // Formats the check does not know are never called incomplete.
    writeAll(file("x.gif"), "GIF89a");
    EXPECT_FALSE(MP_imageFileIncomplete(FIF_GIF, file("x.gif")));
}

TEST_F(ImageGuard, ATiffWithItsDirectoryFirstIsIncompleteOnlyWhenAStripIsCut)
{
    const auto pattern = [](int x, int y, int c) { return (x * 7 + y * 3 + c * 50) & 0xff; };
    for (const int rowsPerStrip : {8, 48}) {
        SCOPED_TRACE(rowsPerStrip);
        const QByteArray bytes = TestSupport::DirectoryFirstTiff(64, 48, rowsPerStrip, pattern);
        const QString path = file("first.tif");
        writeAll(path, bytes);
        EXPECT_FALSE(MP_imageFileIncomplete(FIF_TIFF, path));
        for (qsizetype keep : {bytes.size() - 1, bytes.size() / 2, qsizetype(40), qsizetype(4)}) {
            SCOPED_TRACE(keep);
            writeAll(path, bytes.left(keep));
            EXPECT_TRUE(MP_imageFileIncomplete(FIF_TIFF, path));
        }
        // Bytes after the last strip are no loss.
        writeAll(path, bytes + QByteArray(16, '\0'));
        EXPECT_FALSE(MP_imageFileIncomplete(FIF_TIFF, path));
    }
}

TEST_F(ImageGuard, APngCutInsideItsImageDataIsDecodedAsFarAsItGoes)
{
    struct Form {
        FREE_IMAGE_TYPE type;
        int bpp;
        int flags;
        const char *name;
    };
    const int w = 96, h = 64;
    for (const Form form : {Form{FIT_BITMAP, 24, 0, "rgb"}, Form{FIT_BITMAP, 32, 0, "rgba"},
                            Form{FIT_BITMAP, 8, 0, "grey"}, Form{FIT_RGB16, 48, 0, "rgb16"},
                            Form{FIT_BITMAP, 24, PNG_INTERLACED, "interlaced"}}) {
        SCOPED_TRACE(form.name);
        FIBITMAP *b = form.type == FIT_BITMAP ? FreeImage_Allocate(w, h, form.bpp) : FreeImage_AllocateT(form.type, w, h);
        ASSERT_NE(b, nullptr);
        if (form.bpp == 8) {
            RGBQUAD *palette = FreeImage_GetPalette(b);
            for (int i = 0; i < 256; ++i)
                palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i);
        }
        // Noise: the compressed rows then take about the same room each, so
        // half the file holds about half the rows.
        std::mt19937 noise(7);
        for (int y = 0; y < h; ++y) {
            BYTE *line = FreeImage_GetScanLine(b, y);
            for (unsigned i = 0; i < FreeImage_GetLine(b); ++i)
                line[i] = BYTE(noise() & 0xff);
        }
        const QString whole = file("whole.png"), cut = file("cut.png");
        ASSERT_TRUE(FreeImage_Save(FIF_PNG, b, QFile::encodeName(whole).constData(), form.flags));
        // What FreeImage makes of the whole file is the reference.
        FIBITMAP *reference = FreeImage_Load(FIF_PNG, QFile::encodeName(whole).constData(), 0);
        FreeImage_Unload(b);
        ASSERT_NE(reference, nullptr);
        FIBITMAP *rgb = form.type == FIT_RGB16 ? FreeImage_Clone(reference) : FreeImage_ConvertTo24Bits(reference);
        FreeImage_Unload(reference);
        const QByteArray bytes = readAll(whole);
        writeAll(cut, bytes.left(bytes.size() / 2));
        ASSERT_EQ(FreeImage_Load(FIF_PNG, QFile::encodeName(cut).constData(), 0), nullptr)
            << "FreeImage refuses the cut file whole";
        ASSERT_TRUE(MP_imageFileIncomplete(FIF_PNG, cut));

        FIBITMAP *partial = MP_loadIncompletePng(cut);
        ASSERT_NE(partial, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(partial), form.type == FIT_RGB16 ? FIT_RGB16 : FIT_BITMAP);
        EXPECT_EQ(FreeImage_GetBPP(partial), form.type == FIT_RGB16 ? 48u : 24u);
        ASSERT_EQ(FreeImage_GetWidth(partial), unsigned(w));
        ASSERT_EQ(FreeImage_GetHeight(partial), unsigned(h));
        const unsigned lineBytes = w * (form.type == FIT_RGB16 ? 6 : 3);
        // FreeImage keeps the bottom row first: picture row r is scan line h-1-r.
        auto row = [h](FIBITMAP *bitmap, int r) { return FreeImage_GetScanLine(bitmap, h - 1 - r); };
        if (form.flags == 0) {
            int same = 0;
            while (same < h && std::equal(row(partial, same), row(partial, same) + lineBytes, row(rgb, same)))
                ++same;
            EXPECT_GT(same, h / 4) << "the rows before the cut are the picture's";
            EXPECT_LT(same, h) << "the rows after the cut are not";
            for (int r = same; r < h; ++r)
                EXPECT_TRUE(std::all_of(row(partial, r), row(partial, r) + lineBytes, [](BYTE v) { return v == 0x80; }))
                    << "row " << r << " is mid-grey";
        } else {
            // Interlaced: the first passes cover the whole picture sparsely.
            int hits = 0;
            for (int r = 0; r < h; r += 8)
                hits += std::equal(row(partial, r), row(partial, r) + 3, row(rgb, r));
            EXPECT_EQ(hits, h / 8) << "the first pass's pixels are the picture's";
        }
        FreeImage_Unload(partial);
        FreeImage_Unload(rgb);
    }
    // Less than a header gives nothing.
    writeAll(file("stub.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIH", 14));
    EXPECT_EQ(MP_loadIncompletePng(file("stub.png")), nullptr);
}

// --- TIFF IPTC ----------------------------------------------------------------------------

TEST_F(ImageGuard, TiffIptcBlocksOfEverySizeAreReadWithinTheirBounds)
{
    // FreeImage alone copies four times the block's bytes out of libtiff's
    // buffer; the sanitizer build shows any byte read past it.
    for (int size : {1, 3, 4, 5, 7, 12, 13, 64, 65, 1000, 4099}) {
        SCOPED_TRACE(size);
        const QByteArray block = iptcBlock(size);
        ASSERT_EQ(block.size(), size);
        writeAll(file("i.tif"), handMadeTiff(6, 4, &block));
        EXPECT_EQ(MP_readTiffIptcBlock(file("i.tif")), block);
        FIBITMAP *b = MP_loadTiff(file("i.tif"), 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 6u);
        EXPECT_EQ(FreeImage_GetHeight(b), 4u);
        // A whole caption dataset arrives as FreeImage's own tag.
        if (size >= 13) {
            EXPECT_EQ(iptcValue(b, "Caption-Abstract"), QString(size - 12, QLatin1Char('c')));
        }
        FreeImage_Unload(b);
        FIBITMAP *header = MP_loadTiff(file("i.tif"), FIF_LOAD_NOPIXELS);
        ASSERT_NE(header, nullptr);
        EXPECT_FALSE(FreeImage_HasPixels(header));
        FreeImage_Unload(header);
    }
    // A block that points past the end of the file is no block.
    QByteArray tiff = handMadeTiff(6, 4, nullptr);
    const QByteArray big = iptcBlock(64);
    QByteArray pointing = handMadeTiff(6, 4, &big);
    writeAll(file("p.tif"), pointing.left(pointing.size()));
    const int entry = pointing.lastIndexOf(QByteArray("\xbb\x83\x07\x00", 4));
    ASSERT_GT(entry, 0);
    put32(pointing, entry + 8, quint32(pointing.size() - 10));
    writeAll(file("p.tif"), pointing);
    EXPECT_TRUE(MP_readTiffIptcBlock(file("p.tif")).isEmpty());
    FIBITMAP *b = MP_loadTiff(file("p.tif"), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_IPTC, b), 0u);
    FreeImage_Unload(b);
    writeAll(file("plain.tif"), tiff);
    EXPECT_TRUE(MP_readTiffIptcBlock(file("plain.tif")).isEmpty());

    // FreeImage's own writer: a quarter of the block, in the picture's
    // directory and in its thumbnail's sub-directory.
    FIBITMAP *picture = FreeImage_Allocate(40, 30, 24);
    FIBITMAP *thumbnail = FreeImage_Allocate(8, 6, 24);
    const QByteArray caption = iptcBlock(200);
    ASSERT_TRUE(MP_setIptcFromBlock(picture, caption));
    ASSERT_TRUE(MP_setIptcFromBlock(thumbnail, caption));
    ASSERT_TRUE(FreeImage_SetThumbnail(picture, thumbnail));
    FreeImage_Unload(thumbnail);
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, picture, QFile::encodeName(file("fi.tif")).constData(), 0));
    FreeImage_Unload(picture);
    b = MP_loadTiff(file("fi.tif"), 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 40u);
    FreeImage_Unload(b);
}

// The Photoshop resources of a TIFF come from the file: the IPTC block is
// taken from them only when the IPTC entry is cut and the resource is
// whole, and no length in them is followed past the block.
TEST_F(ImageGuard, TiffPhotoshopResourcesGiveTheIptcBlockWithinTheirBounds)
{
    const QByteArray whole = iptcBlock(40), cut = whole.left(9);
    // Signature, id, name (its length byte, padded to even), declared size, data.
    const auto resource = [](quint16 id, const QByteArray &name, quint32 size, const QByteArray &data) {
        QByteArray r("8BIM", 4);
        r.append(char(id >> 8)).append(char(id & 0xff)).append(char(name.size())).append(name);
        if (r.size() % 2)
            r.append('\0');
        for (int shift = 24; shift >= 0; shift -= 8)
            r.append(char((size >> shift) & 0xff));
        r.append(data);
        if (r.size() % 2)
            r.append('\0');
        return r;
    };
    const QByteArray other = resource(0x03ed, QByteArray(), 16, QByteArray(16, '\x01'));
    struct SCase {
        const char *what;
        QByteArray resources;
        QByteArray taken; // the block taken from the resources, empty for none
    };
    const SCase cases[] = {
        {"after another resource", other + resource(0x0404, QByteArray(), 40, whole), whole},
        {"with a name", resource(0x0404, "IPTC", 40, whole), whole},
        {"padded datasets", resource(0x0404, QByteArray(), 44, whole + QByteArray(4, '\0')),
         whole + QByteArray(4, '\0')},
        {"a size past the block", resource(0x0404, QByteArray(), 0x7fffffffu, whole), QByteArray()},
        {"a size past the block before it",
         resource(0x03ed, QByteArray(), 0xffffffffu, QByteArray()) + resource(0x0404, QByteArray(), 40, whole),
         QByteArray()},
        {"a name past the block", QByteArray("8BIM\x04\x04\xff", 7) + whole, QByteArray()},
        {"a header alone", QByteArray("8BIM\x04\x04", 6), QByteArray()},
        {"another signature", QByteArray("XBIM") + resource(0x0404, QByteArray(), 40, whole).mid(4), QByteArray()},
        {"cut datasets", resource(0x0404, QByteArray(), 20, whole.left(20)), QByteArray()},
        {"an extended length past the block",
         resource(0x0404, QByteArray(), 9, QByteArray("\x1c\x02\x78\x80\x04\x7f\xff\xff\xff", 9)),
         QByteArray()},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool withEntry : {true, false}) {
            SCOPED_TRACE(withEntry ? "beside a cut entry" : "without an entry");
            writeAll(file("ps.tif"), handMadeTiff(6, 4, withEntry ? &cut : nullptr, -1, {{34377, 7, c.resources}}));
            const QByteArray expected = !c.taken.isEmpty() ? c.taken : withEntry ? cut : QByteArray();
            EXPECT_EQ(MP_readTiffIptcBlock(file("ps.tif")).toHex().toStdString(), expected.toHex().toStdString());
            FIBITMAP *b = MP_loadTiff(file("ps.tif"), 0);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(b), 6u);
            EXPECT_EQ(iptcValue(b, "Caption-Abstract").size(), c.taken.isEmpty() ? 0 : 28);
            FreeImage_Unload(b);
        }
    }
    // A whole entry is kept whatever the resources hold.
    writeAll(file("ps.tif"),
             handMadeTiff(6, 4, &whole, -1, {{34377, 7, resource(0x0404, QByteArray(), 13, iptcBlock(13))}}));
    EXPECT_EQ(MP_readTiffIptcBlock(file("ps.tif")), whole);
}

TEST_F(ImageGuard, TiffIccProfileBesideAnExifDirectoryIsTheFilesOwn)
{
    // libtiff frees the first directory's profile when FreeImage reads the
    // EXIF directory, and FreeImage reads the profile afterwards: the
    // sanitizer build shows the stale read unless the profile is hidden
    // from FreeImage and taken from the file.
    QByteArray icc;
    for (int i = 0; i < 300; ++i)
        icc.append(char(i * 7 + 3));
    // An EXIF directory of values held in its entries: ISO speed 200 and
    // EXIF version "0230".
    QByteArray exif("\x02\x00", 2);
    exif.append(QByteArray("\x27\x88\x03\x00\x01\x00\x00\x00\xc8\x00\x00\x00", 12));
    exif.append(QByteArray("\x00\x90\x07\x00\x04\x00\x00\x00" "0230", 12));
    exif.append(4, '\0');
    writeAll(file("icc.tif"), handMadeTiff(6, 4, nullptr, -1, {{34675, 7, icc}, {34665, 4, exif, true}}));
    for (const int flags : {0, int(FIF_LOAD_NOPIXELS)}) {
        SCOPED_TRACE(flags);
        FIBITMAP *b = MP_loadTiff(file("icc.tif"), flags);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 6u);
        FITAG *iso = nullptr;
        EXPECT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_EXIF, b, "ISOSpeedRatings", &iso));
        const FIICCPROFILE *profile = FreeImage_GetICCProfile(b);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(QByteArray(static_cast<const char *>(profile->data), int(profile->size)), icc);
        FreeImage_Unload(b);
    }
}

TEST_F(ImageGuard, IptcTagsSurviveTheBlockBothWays)
{
    FIBITMAP *b = FreeImage_Allocate(4, 4, 24);
    for (const auto &[key, value] : {std::pair{"OriginatingProgram", "VERSION_NAME_NEUTRAL VERDANE"},
                                     std::pair{"ProgramVersion", "VERDANE VERSION_NORMAL V1.12.03607"}}) {
        FITAG *tag = FreeImage_CreateTag();
        const DWORD length = DWORD(std::strlen(value) + 1);
        FreeImage_SetTagKey(tag, key);
        FreeImage_SetTagType(tag, FIDT_ASCII);
        FreeImage_SetTagLength(tag, length);
        FreeImage_SetTagCount(tag, length);
        FreeImage_SetTagValue(tag, value);
        FreeImage_SetMetadata(FIMD_IPTC, b, key, tag);
        FreeImage_DeleteTag(tag);
    }
    const QByteArray block = MP_iptcBlockFromBitmap(b);
    ASSERT_FALSE(block.isEmpty());
    EXPECT_TRUE(block.startsWith(QByteArray("\x1c\x02", 2)));
    EXPECT_TRUE(block.contains("VERDANE VERSION_NORMAL V1.12.03607"));
    FIBITMAP *other = FreeImage_Allocate(2, 2, 24);
    ASSERT_TRUE(MP_setIptcFromBlock(other, block));
    EXPECT_EQ(iptcValue(other, "OriginatingProgram"), QStringLiteral("VERSION_NAME_NEUTRAL VERDANE"));
    EXPECT_EQ(iptcValue(other, "ProgramVersion"), QStringLiteral("VERDANE VERSION_NORMAL V1.12.03607"));
    EXPECT_FALSE(MP_setIptcFromBlock(other, QByteArray("\x1c", 1)));
    EXPECT_TRUE(MP_iptcBlockFromBitmap(nullptr).isEmpty());
    FreeImage_Unload(other);
    FreeImage_Unload(b);
}

} // namespace imageguardtest
} // namespace
