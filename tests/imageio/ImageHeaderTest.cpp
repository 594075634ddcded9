// Picture sizes read from file headers without FreeImage: equal to what
// FreeImage decodes for every sample, exactly what a changed header claims,
// and a refusal for every header FreeImage's readers would mishandle.
#include "imageio/MP_imageheader.h"

#include "tests/common/TestHome.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {
namespace imageheadertest {

// The macro has to expand to a string literal, since the compiler joins it to "/" inside
// QStringLiteral.
QString sample(const char *name) { return QStringLiteral(VERDANE_SAMPLE_IMAGES "/") + QLatin1String(name); }

// A file that can't be opened gives an empty array instead of an error. Searches in it then return
// -1, so the offsets built on them stay too small and the assertions that follow those searches
// stop the test.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Overwrites two bytes in place, high byte first, so 20000 (0x4E20) is stored as 4E 20. Bits above
// the low 16 are dropped, and the caller must make sure that at and at + 1 lie inside the array.
void putBE16(QByteArray &b, qsizetype at, quint32 v)
{
    b[at] = char((v >> 8) & 0xff);
    b[at + 1] = char(v & 0xff);
}

void putBE32(QByteArray &b, qsizetype at, quint32 v)
{
    // The shift runs 24, 16, 8, 0, which puts the most significant byte at the lowest offset.
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (24 - 8 * i)) & 0xff);
}

// The byte order of the GIF fields; 20000 is stored as 20 4E, the reverse of putBE16.
void putLE16(QByteArray &b, qsizetype at, quint32 v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char((v >> 8) & 0xff);
}

void putLE32(QByteArray &b, qsizetype at, quint32 v)
{
    // The shift grows with the offset, so the least significant byte comes first, as the DDS
    // fields need.
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

// Changes the first match only, in its own copy of the bytes. The replacement may differ in
// length, which moves everything behind it, so offsets measured in the unchanged sample hold only
// up to that point.
QByteArray replaced(QByteArray b, const QByteArray &what, const QByteArray &with)
{
    const qsizetype at = b.indexOf(what);
    // A sample that lacks the text is reported here, not passed over. Without this, a case could
    // run on unchanged bytes and its result would say nothing about the header it names.
    EXPECT_GE(at, 0) << what.toStdString();
    return at < 0 ? b : b.replace(at, what.size(), with);
}

// WBMP's multi-byte integer.
QByteArray wbmpInteger(quint32 v)
{
    // The lowest seven bits form the last byte, which has its top bit clear to end the number.
    // Higher groups are put in front with the top bit set: 20000 leaves 0x20, then 0x9C, then
    // 0x81, giving 81 9C 20. Zero still yields one byte.
    QByteArray out(1, char(v & 0x7f));
    for (v >>= 7; v; v >>= 7)
        out.prepend(char(0x80 | (v & 0x7f)));
    return out;
}

// Uses FreeImage's own decoding as the reference: each sample whose format is known to the header
// reader is read both ways and the sizes are compared.
TEST(ImageHeader, DeclaredSizesMatchWhatFreeImageDecodes)
{
    // Remembers which formats were really compared, because a missing sample would otherwise
    // shorten the loop and let the test pass.
    std::set<int> formats;
    const QDir dir(QStringLiteral(VERDANE_SAMPLE_IMAGES));
    for (const QString &name : dir.entryList({QStringLiteral("sample*")}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        // FreeImage takes a char path, so the name is converted to the encoding used for file
        // names.
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        // The content is tried first; the file name decides only when no signature is recognised.
        FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(path.constData(), 0);
        if (fif == FIF_UNKNOWN)
            fif = FreeImage_GetFIFFromFilename(path.constData());
        if (!MP_declaredImageKnown(fif))
            continue;
        formats.insert(fif);
        SDeclaredImage declared;
        // This assertion comes before the bitmap is loaded, so leaving the test here leaks
        // nothing.
        ASSERT_TRUE(MP_readDeclaredImage(fif, dir.filePath(name), &declared));
        FIBITMAP *b = FreeImage_Load(fif, path.constData(), 0);
        ASSERT_NE(b, nullptr);
        // These checks are EXPECT and not ASSERT, so a mismatch still reaches the unload below.
        EXPECT_EQ(declared.width, FreeImage_GetWidth(b));
        EXPECT_EQ(declared.height, FreeImage_GetHeight(b));
        // The declared depth may exceed the decoded one but must not fall below it, so a memory
        // estimate based on it is not too small for the bitmap.
        EXPECT_GE(declared.bitsPerPixel, FreeImage_GetBPP(b));
        FreeImage_Unload(b);
    }
    // A sample of every format read here.
    for (const int fif : {FIF_HDR, FIF_J2K, FIF_JP2, FIF_GIF, FIF_SGI, FIF_IFF, FIF_PICT, FIF_PSD, FIF_KOALA, FIF_DDS,
                          FIF_MNG, FIF_XBM, FIF_WBMP})
        EXPECT_TRUE(formats.count(fif)) << FreeImage_GetFormatFromFIF(FREE_IMAGE_FORMAT(fif));
    EXPECT_FALSE(MP_declaredImageKnown(FIF_PNG));
}

// Each case takes an intact sample, changes a few bytes, writes the result to a temporary file and
// compares what the header reader reports with the expected size or refusal.
TEST(ImageHeader, HeadersAreReadAsTheyClaimOrRefused)
{
    // The XXXXXX part is replaced by a unique suffix, and the directory is removed with its
    // contents when this object goes out of scope.
    QTemporaryDir dir(TestSupport::testHome() + QStringLiteral("/header-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    const QByteArray hdr = readAll(sample("sample.hdr"));
    const QByteArray jp2 = readAll(sample("sample.jp2"));
    const QByteArray pict = readAll(sample("sample.pct"));
    // Four bytes skip the box type and four more the two markers, so siz is at the segment's
    // length field. From there width and height are at 4 and 8, the origin at 12 and 16, and the
    // tile size at 20 and 24. In the bare .j2k sample the same segment starts at offset 4, hence
    // 8, 12, 24 and 28 in its cases.
    const qsizetype siz = jp2.indexOf("jp2c") + 4 + 4; // the codestream's SIZ after SOC and the marker
    // Just past the box type, where the height comes first and the width four bytes later.
    const qsizetype ihdr = jp2.indexOf("ihdr") + 4;
    // Looks for the image separator followed by a left and top position of zero, five bytes in
    // all; the width and height follow. The length is passed explicitly because the pattern
    // contains zero bytes.
    const qsizetype gifImage = readAll(sample("sample.gif")).indexOf(QByteArray("\x2c\0\0\0\0", 5)) + 5;
    // The bounds are stored as top, left, bottom, right, so the bottom edge is at pixels + 6 and
    // the right edge at pixels + 8.
    const qsizetype pixels = pict.indexOf(QByteArray("\x00\x98", 2)) + 2; // PackBitsRect's row bytes, then bounds
    // Adds up the row bytes (2), bounds (8), rest of the pixel map (36), colour table header (8),
    // 256 entries of 8 bytes, two rectangles with the transfer mode (18) and the one-byte row
    // count: 2121 bytes after pixels.
    const qsizetype firstRow = pixels + 2 + 8 + 36 + 8 + 256 * 8 + 18 + 1;  // after the count of the first row
    // A failed search returns -1, which would make siz 7 and gifImage 4, so these limits catch a
    // missing marker before any case writes at a wrong place.
    ASSERT_GT(siz, 8);
    ASSERT_GT(gifImage, 5);
    ASSERT_EQ(pict.at(firstRow), char(15)); // a literal run of the whole row
    // The first run-length row of the PSD: after the row counts of its three
    // channels of 12 rows (compression 1 before them).
    const QByteArray psd = readAll(sample("sample.psd"));
    // Counted back from the end of the file: each packed row is one control byte plus 16 literal
    // bytes, so 3 * 12 * 17 = 612 bytes of rows close the file.
    const qsizetype psdRows = psd.size() - 3 * 12 * 17;
    // Each row count takes two bytes, 72 in all, with the two-byte compression field before them.
    // The four bytes compared are compression 1 and a first row count of 0x11, which is 17.
    ASSERT_EQ(psd.mid(psdRows - 3 * 12 * 2 - 2, 4), QByteArray("\0\x01\0\x11", 4));
    // A control byte n from 0 to 127 copies n + 1 bytes, so 15 stands for the 16 literal bytes of
    // a row.
    ASSERT_EQ(psd.at(psdRows), char(15));

    struct Case {
        const char *what;
        int fif;
        const char *file;
        // Receives a fresh copy of the sample for each case, so changes don't carry over. A
        // std::function is needed because some of the lambdas capture offsets computed above.
        std::function<QByteArray(QByteArray)> change;
        quint64 width, height; // 0: refused
    };
    // For samples that are expected to be read as they are.
    const auto same = [](QByteArray b) { return b; };
    // Captured offsets refer to the unchanged samples. Where a size is derived, the numbers follow
    // from the fields: moving the j2k origin to 8, 2 leaves 40 - 8 = 32 by 32 - 2 = 30, and 20000
    // square in 40 by 32 tiles makes 500 * 625 = 312500 of them. Control byte 0x81 in the run
    // cases repeats the next byte 128 times, far past a row of 16. The odd IFF chunk declares 3
    // bytes but carries a fourth, since chunks are padded to even length.
    const std::vector<Case> cases = {
        // Radiance: the resolution lines that crashed FreeImage, and its header rules.
        {"rgbe height 2^32 - 1", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "-Y 12 +X 16", "-Y 4294967295 +X 64"); }, 0, 0},
        {"rgbe negative height", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "-Y 12 +X 16", "-Y -1 +X 65536"); }, 0, 0},
        {"rgbe 20-digit height", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "-Y 12 +X 16", "-Y 99999999999999999999 +X -1"); }, 0, 0},
        {"rgbe width 32768", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "+X 16", "+X 32768"); }, 0, 0},
        {"rgbe height 0", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "-Y 12", "-Y 0"); }, 0, 0},
        {"rgbe largest sides", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "-Y 12 +X 16", "-Y 32767 +X 32767"); }, 32767, 32767},
        {"rgbe numbers as scanf reads them", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "-Y 12 +X 16", "-Y+12+X  16 "); }, 16, 12},
        {"rgbe other orientation", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "-Y 12 +X 16", "+Y 12 +X 16"); }, 0, 0},
        {"rgbe XYZE", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "rle_rgbe", "rle_xyze"); }, 0, 0},
        {"rgbe without format", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "FORMAT=32-bit_rle_rgbe\n", ""); }, 0, 0},
        {"rgbe without magic", FIF_HDR, "sample.hdr", [](QByteArray b) { return b.mid(2); }, 0, 0},
        {"rgbe header line of 300", FIF_HDR, "sample.hdr", [](QByteArray b) { return replaced(b, "\n\n", "\n#" + QByteArray(299, 'c') + "\n\n"); }, 0, 0},
        {"rgbe header without its end", FIF_HDR, "sample.hdr", [hdr](QByteArray b) { return b.left(hdr.indexOf("\n\n")); }, 0, 0},
        // JPEG 2000: the codestream's sides, its tiles and components.
        {"j2k 20000 square in one tile", FIF_J2K, "sample.j2k", [](QByteArray b) { for (int at : {8, 12, 24, 28}) putBE32(b, at, 20000); return b; }, 20000, 20000},
        {"j2k origin moved", FIF_J2K, "sample.j2k", [](QByteArray b) { putBE32(b, 16, 8); putBE32(b, 20, 2); return b; }, 32, 30},
        {"j2k 20000 square in 312500 tiles", FIF_J2K, "sample.j2k", [](QByteArray b) { putBE32(b, 8, 20000); putBE32(b, 12, 20000); return b; }, 0, 0},
        {"j2k origin past the size", FIF_J2K, "sample.j2k", [](QByteArray b) { putBE32(b, 16, 40); return b; }, 0, 0},
        {"j2k no components", FIF_J2K, "sample.j2k", [](QByteArray b) { putBE16(b, 40, 0); return b; }, 0, 0},
        {"j2k cut in its SIZ", FIF_J2K, "sample.j2k", [](QByteArray b) { return b.left(30); }, 0, 0},
        {"jp2 codestream 20000 square", FIF_JP2, "sample.jp2", [siz](QByteArray b) { for (int at : {4, 8, 20, 24}) putBE32(b, siz + at, 20000); return b; }, 20000, 20000},
        {"jp2 image header claims more", FIF_JP2, "sample.jp2", [ihdr](QByteArray b) { putBE32(b, ihdr, 30000); putBE32(b, ihdr + 4, 30000); return b; }, 30000, 30000},
        {"jp2 without signature", FIF_JP2, "sample.jp2", [](QByteArray b) { b[4] = 'x'; return b; }, 0, 0},
        {"jp2 codestream missing", FIF_JP2, "sample.jp2", [jp2](QByteArray b) { return b.left(jp2.indexOf("jp2c") - 4); }, 0, 0},
        // GIF: the first picture's own size counts.
        {"gif picture 20000 square", FIF_GIF, "sample.gif", [gifImage](QByteArray b) { putLE16(b, gifImage, 20000); putLE16(b, gifImage + 2, 20000); return b; }, 20000, 20000},
        {"gif screen 60000 square", FIF_GIF, "sample.gif", [](QByteArray b) { putLE16(b, 6, 60000); putLE16(b, 8, 60000); return b; }, 16, 12},
        {"gif without picture", FIF_GIF, "sample.gif", [gifImage](QByteArray b) { b[gifImage - 5] = ';'; return b; }, 0, 0},
        // SGI, IFF, DDS, MNG, WBMP: sides in their headers.
        {"sgi 20000 square", FIF_SGI, "sample-rle.sgi", [](QByteArray b) { putBE16(b, 6, 20000); putBE16(b, 8, 20000); return b; }, 20000, 20000},
        {"sgi one dimension", FIF_SGI, "sample.sgi", [](QByteArray b) { putBE16(b, 4, 1); return b; }, 16, 1},
        {"sgi unknown storage", FIF_SGI, "sample.sgi", [](QByteArray b) { b[2] = 2; return b; }, 0, 0},
        {"iff 20000 square", FIF_IFF, "sample-rle.lbm", [](QByteArray b) { putBE16(b, 20, 20000); putBE16(b, 22, 20000); return b; }, 20000, 20000},
        {"iff pixels before the header", FIF_IFF, "sample.iff", [](QByteArray b) { return replaced(b, "BMHD", "XXXX"); }, 0, 0},
        {"iff ends before its pixels", FIF_IFF, "sample.iff", [](QByteArray b) { return b.left(b.indexOf("BODY")); }, 0, 0},
        {"iff chunk past the end", FIF_IFF, "sample.iff", [](QByteArray b) { putBE32(b, b.indexOf("CMAP") + 4, 0xfffffff0); return b; }, 0, 0},
        {"iff two headers", FIF_IFF, "sample.iff", [](QByteArray b) { return b.insert(12, b.mid(12, 28)); }, 0, 0},
        {"iff odd chunk before the pixels", FIF_IFF, "sample.iff", [](QByteArray b) { return b.insert(b.indexOf("BODY"), QByteArray("ANNO\0\0\0\x03" "abc\0", 12)); }, 16, 12},
        // PSD: sections and resources within the file, run-length rows of one row each.
        {"psd 20000 wide, rows of 16", FIF_PSD, "sample.psd", [](QByteArray b) { putBE32(b, 18, 20000); return b; }, 0, 0},
        {"psd run past its row", FIF_PSD, "sample.psd", [psdRows](QByteArray b) { b[psdRows] = char(0x81); return b; }, 0, 0},
        {"psd row counts cut", FIF_PSD, "sample.psd", [psdRows](QByteArray b) { return b.left(psdRows - 10); }, 0, 0},
        {"psd resource past its section", FIF_PSD, "sample.psd", [](QByteArray b) { putBE32(b, b.indexOf("8BIM") + 8, 5000); return b; }, 0, 0},
        {"psd uncompressed, 20000 square", FIF_PSD, "sample.psd", [psdRows](QByteArray b) { putBE32(b, 14, 20000); putBE32(b, 18, 20000); b[psdRows - 3 * 12 * 2 - 1] = 0; return b; }, 20000, 20000},
        {"dds 20000 square", FIF_DDS, "sample-dxt1.dds", [](QByteArray b) { putLE32(b, 12, 20000); putLE32(b, 16, 20000); return b; }, 20000, 20000},
        {"dds header of another size", FIF_DDS, "sample.dds", [](QByteArray b) { putLE32(b, 4, 100); return b; }, 0, 0},
        {"mng picture 20000 square", FIF_MNG, "sample.mng", [](QByteArray b) { const qsizetype at = b.indexOf("IHDR") + 4; putBE32(b, at, 20000); putBE32(b, at + 4, 20000); return b; }, 20000, 20000},
        {"mng frame 30000 square", FIF_MNG, "sample.mng", [](QByteArray b) { putBE32(b, 16, 30000); putBE32(b, 20, 30000); return b; }, 16, 12},
        {"mng without picture", FIF_MNG, "sample.mng", [](QByteArray b) { return replaced(b, "IHDR", "iHDR"); }, 0, 0},
        {"wbmp 20000 square", FIF_WBMP, "sample.wbmp", [](QByteArray) { return QByteArray(2, '\0') + wbmpInteger(20000) + wbmpInteger(20000) + QByteArray(20, 'U'); }, 20000, 20000},
        {"wbmp with extension bits", FIF_WBMP, "sample.wbmp", [](QByteArray b) { b[1] = char(0x80); b.insert(2, QByteArray("\x81\x01", 2)); return b; }, 16, 12},
        {"wbmp of type 1", FIF_WBMP, "sample.wbmp", [](QByteArray b) { b[0] = 1; return b; }, 0, 0},
        {"koala, any", FIF_KOALA, "sample.koa", same, 320, 200},
        // PICT: the first pixel opcode's bounds, and rows FreeImage unpacks safely.
        {"pict 20000 wide", FIF_PICT, "sample.pct", [pixels](QByteArray b) { putBE16(b, pixels + 8, 20000); return b; }, 20000, 12},
        {"pict frame 20000 square", FIF_PICT, "sample.pct", [](QByteArray b) { putBE16(b, 518, 20000); putBE16(b, 520, 20000); return b; }, 16, 12},
        {"pict 20000 high, 12 rows there", FIF_PICT, "sample.pct", [pixels](QByteArray b) { putBE16(b, pixels + 6, 20000); return b; }, 0, 0},
        {"pict 8 wide, rows of 16", FIF_PICT, "sample.pct", [pixels](QByteArray b) { putBE16(b, pixels + 8, 8); return b; }, 0, 0},
        {"pict run past its row", FIF_PICT, "sample.pct", [firstRow](QByteArray b) { b[firstRow] = char(0x81); return b; }, 0, 0},
        {"pict colour table of 1000", FIF_PICT, "sample.pct", [pixels](QByteArray b) { putBE16(b, pixels + 2 + 8 + 36 + 6, 999); return b; }, 0, 0},
        {"pict without its file header", FIF_PICT, "sample.pct", [](QByteArray b) { return b.mid(512); }, 0, 0},
        {"pict ends before pixels", FIF_PICT, "sample.pct", [pixels](QByteArray b) { b[pixels - 1] = char(0xff); b[pixels - 2] = 0; return b; }, 0, 0},
        {"pict version 1, 1 bit", FIF_PICT, "sample-v1.pct", same, 64, 12},
        {"pict version 1, 1 bit in rows too long", FIF_PICT, "sample-v1.pct", [](QByteArray b) { return replaced(b, QByteArray("\x98\0\x08\0\0\0\0\0\x0c\0\x40", 11), QByteArray("\x98\0\x08\0\0\0\0\0\x0c\0\x10", 11)); }, 0, 0},
        {"pict direct pixels", FIF_PICT, "sample-direct.pct", same, 16, 12},
        // XBM: the whole bits array is read.
        {"xbm 20000 square", FIF_XBM, "sample.xbm", [](QByteArray b) { return replaced(replaced(b, "width 16", "width 20000"), "height 12", "height 20000"); }, 0, 0},
        {"xbm one value short", FIF_XBM, "sample.xbm", [](QByteArray b) { return b.left(b.lastIndexOf(',')) + "};\n"; }, 0, 0},
        {"xbm unknown token", FIF_XBM, "sample.xbm", [](QByteArray b) { return replaced(b, "{\n   0x", "{\n   zz"); }, 0, 0},
        {"xbm without height", FIF_XBM, "sample.xbm", [](QByteArray b) { return replaced(b, "#define sample_height 12\n", ""); }, 0, 0},
        {"xbm comments and hot spot", FIF_XBM, "sample.xbm", [](QByteArray b) { return "/* made by hand */\n" + replaced(b, "\nstatic", "\n#define sample_x_hot 3\nstatic unsigned"); }, 16, 12},
    };
    for (const Case &c : cases) {
        // The cases share the code below, so the trace is what tells which one failed.
        SCOPED_TRACE(c.what);
        // The name has no extension and is reused by each case, so the format comes from the
        // argument alone.
        const QString path = dir.filePath(QStringLiteral("changed"));
        // Truncating matters because a shorter case may follow a longer one, and leftover bytes
        // would then extend its file.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.change(readAll(sample(c.file))));
        // Closing flushes the buffered bytes; the reader opens the path on its own and could
        // otherwise see an incomplete file.
        f.close();
        SDeclaredImage declared;
        const bool read = MP_readDeclaredImage(c.fif, path, &declared);
        // A width of 0 in the table stands for a refusal, so one comparison covers both outcomes.
        EXPECT_EQ(read, c.width > 0);
        // After a refusal the contents of declared are not examined; the return value is the whole
        // result.
        if (read) {
            EXPECT_EQ(declared.width, c.width);
            EXPECT_EQ(declared.height, c.height);
        }
    }
    SDeclaredImage declared;
    // A path that doesn't exist must give the same refusal as a bad header.
    EXPECT_FALSE(MP_readDeclaredImage(FIF_HDR, dir.filePath(QStringLiteral("missing")), &declared));
    // The file itself is a valid Radiance picture; it is refused because of the format passed in,
    // in line with MP_declaredImageKnown returning false for PNG.
    EXPECT_FALSE(MP_readDeclaredImage(FIF_PNG, sample("sample.hdr"), &declared));
}

} // namespace imageheadertest
} // namespace
