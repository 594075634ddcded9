// Crafted EXIF blocks on every way in (a JPEG's segment, also behind bytes
// the decoder skips, a PNG's chunk, a JPEG 2000 box, a Photoshop resource or
// thumbnail, a WebP chunk, a RAW file's preview, a project's metadata file):
// the picture opens with its pixels, the block that fails the check is left
// out, and a sound block with zero rationals is shown without the library's
// arithmetic.
#include "model/CExifData.h"
#include "model/CImageFile.h"
#include "imageio/MP_exifcheck.h"
#include "imageio/MP_metadatastreams.h"
#include "tests/common/SyntheticExif.h"
#include "tests/common/SyntheticExifShapes.h"
#include "model/export/CSaveMetadata.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using SyntheticExif::EFault;

const BYTE kColour[3] = {40, 160, 220}; // B, G, R

bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

struct SFault {
    EFault fault;
    const char *name;
};
const SFault kBroken[] = {{EFault::eHugeCount, "65535 entries in 200 bytes"},
                          {EFault::eLyingOffset, "lying value offset"},
                          {EFault::eLoop, "directory loop"},
                          {EFault::eMakerNoteOffset, "maker's note value beyond the block"}};

TEST(ExifBlockCheck, SoundBlocksPassAndBrokenOnesAreNamed)
{
    EXPECT_TRUE(MP_exifBlockSound(SyntheticExif::Block()));
    EXPECT_TRUE(MP_exifBlockSound(QByteArray("Exif\0\0", 6) + SyntheticExif::Block()));
    EXPECT_TRUE(MP_exifBlockSound(SyntheticExif::Block(EFault::eZeroRationals)));
    for (const SFault &f : kBroken) {
        SCOPED_TRACE(f.name);
        QString why;
        EXPECT_FALSE(MP_exifBlockSound(SyntheticExif::Block(f.fault), &why));
        EXPECT_FALSE(why.isEmpty());
    }
    // Blocks the fuzzing found (a selector byte, then the block): Canon
    // arrays of bytes, which the library reads as 16-bit values, also in a
    // maker's note of another stated type or with the maker's name in
    // other letters or in an entry of bytes.
    for (const char *name : {"canon-array-of-bytes", "canon-note-of-signed-bytes", "canon-in-other-case",
                             "canon-named-in-bytes"}) {
        QFile kept(QStringLiteral(VERDANE_SAMPLE_IMAGES "/kept/ExifBlock-") + QLatin1String(name) +
                   QStringLiteral(".bin"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << name;
        EXPECT_FALSE(MP_exifBlockSound(kept.readAll().mid(1))) << name;
    }
    // Cut anywhere, the block no longer holds its directories.
    const QByteArray sound = SyntheticExif::Block();
    for (int size : {0, 7, 20, 61, 100, 173})
        EXPECT_FALSE(MP_exifBlockSound(sound.left(size))) << size;
}

// Maker's notes the library reads past its buffers: one of no more bytes
// than its entry holds, read as a directory all the same, and Sigma's
// beside a camera model shorter than the ten bytes the library compares.
struct SNoteCase {
    const char *name;
    QByteArray block;
    bool sound;
};

std::vector<SNoteCase> makerNoteCases()
{
    using namespace SyntheticExifShapes;
    std::vector<SNoteCase> cases;
    for (const quint32 count : {0u, 1u, 2u, 3u, 4u}) {
        QByteArray b = EmptyMakerNote();
        b[86] = char(count);
        static const char *const kNames[] = {"note of 0 bytes", "note of 1 byte", "note of 2 bytes", "note of 3 bytes",
                                             "note of 4 bytes"};
        cases.push_back({kNames[count], b, false});
    }
    const QByteArray sony("SONY\0", 5), sigma("SIGMA\0", 6), shortModel("NEX-3N\0\0", 8);
    cases.push_back({"Sony maker, model of 8 bytes", SigmaNote(sony, shortModel), false});
    cases.push_back({"Sigma maker, model of 8 bytes", SigmaNote(sigma, shortModel), false});
    cases.push_back({"no model", SigmaNote(sigma, QByteArray()), false});
    cases.push_back({"model of 9 bytes not as text", SigmaNote(sigma, "SD1 Merri", 7), false});
    cases.push_back({"model of 9 bytes", SigmaNote(sigma, "SD1 Merri"), true});
    cases.push_back({"model of 12 bytes", SigmaNote(sony, QByteArray("SD1 Merrill\0", 12)), true});
    QByteArray sigmaHeader = SigmaNote(sigma, shortModel);
    sigmaHeader.replace(sigmaHeader.indexOf("FOVEON"), 8, QByteArray("SIGMA\0\0\0", 8));
    cases.push_back({"SIGMA header, model of 8 bytes", sigmaHeader, false});
    // The library reads the EXIF directory where its pointer stands: a
    // model behind the pointer, or a second one, is not the one it compares.
    const std::vector<SEntry> exif = {{0x927c, 7, 16, QByteArray("FOVEON\0\0", 8) + QByteArray(8, '\0')}};
    cases.push_back({"model behind the EXIF pointer",
                     Block({Text(0x010f, sigma), {0x8769, 4, 1, QByteArray()}, Text(0x0110, QByteArray("SD1 Merrill\0", 12))},
                           exif),
                     false});
    cases.push_back({"model named twice",
                     Block({Text(0x010f, sigma), Text(0x0110, QByteArray("SD1 Merrill\0", 12)), Text(0x0110, shortModel)},
                           exif),
                     false});
    // The library reads this note as Canon's (an array of bytes it reads
    // as 16-bit values), the maker behind the pointer being read after it.
    cases.push_back({"maker named again behind the EXIF pointer", CanonNoteUnderSecondMaker(), false});
    return cases;
}

TEST(ExifBlockCheck, MakerNotesTheLibraryReadsPastAreRefusedWithTheirReason)
{
    for (const SNoteCase &c : makerNoteCases()) {
        QString why;
        EXPECT_EQ(MP_exifBlockSound(c.block, &why), c.sound) << c.name;
        EXPECT_EQ(why.isEmpty(), c.sound) << c.name << ": " << why.toStdString();
    }
    // The shapes the fuzzing keeps (a selector byte, then the block).
    for (const char *name : {"note-of-no-bytes", "sigma-note-beside-short-model", "canon-note-under-second-maker"}) {
        QFile kept(QStringLiteral(VERDANE_SAMPLE_IMAGES "/kept/ExifBlock-") + QLatin1String(name) +
                   QStringLiteral(".bin"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << name;
        EXPECT_FALSE(MP_exifBlockSound(kept.readAll().mid(1))) << name;
    }
}

TEST(ExifBlockCheck, JpegLosesOnlyTheSegmentThatFails)
{
    const QByteArray good = SyntheticExif::Jpeg(SyntheticExif::Block(), kColour);
    int dropped = -1;
    EXPECT_EQ(MP_jpegWithoutUnsoundExif(good, &dropped), good);
    EXPECT_EQ(dropped, 0);
    const QByteArray bad = SyntheticExif::Jpeg(SyntheticExif::Block(EFault::eLoop), kColour);
    EXPECT_EQ(MP_jpegWithoutUnsoundExif(bad, &dropped), SyntheticExif::Jpeg(QByteArray(), kColour));
    EXPECT_EQ(dropped, 1);
    // Bytes the decoder skips on its way to the next marker (anything but
    // 0xFF, fill bytes, 0xFF 0x00 pairs) hide no segment from the check,
    // and are not handed on.
    const QByteArray plain = SyntheticExif::Jpeg(QByteArray(), kColour);
    for (const QByteArray &skipped : {QByteArray(2, '\0'), QByteArray("\x17"), QByteArray("\xff\xff\xff"),
                                      QByteArray("\xff\x00", 2), QByteArray("\x01\xff\x00\xff", 4)}) {
        SCOPED_TRACE(skipped.toHex().toStdString());
        EXPECT_EQ(MP_jpegWithoutUnsoundExif(bad.left(2) + skipped + bad.mid(2), &dropped), plain);
        EXPECT_EQ(dropped, 1);
        EXPECT_EQ(MP_jpegWithoutUnsoundExif(good.left(2) + skipped + good.mid(2), &dropped), good);
        EXPECT_EQ(dropped, 0);
    }
    // Where the decoder stops (a marker it does not know), so does the stream.
    EXPECT_EQ(MP_jpegWithoutUnsoundExif(QByteArray("\xff\xd8\xff\xf3", 4) + bad.mid(2), &dropped),
              QByteArray("\xff\xd8", 2));
    EXPECT_EQ(dropped, 0);
    EXPECT_TRUE(MP_jpegWithoutUnsoundExif(QByteArray("\0\xff\xd8", 3)).isEmpty());
}

class ExifBlockFiles : public testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &jpeg)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(put(path, jpeg));
        return path;
    }

    // A PNG of the same pixels carrying the block in its "eXIf" chunk.
    QString png(const QString &name, const QByteArray &block)
    {
        const QString path = dir.filePath(name);
        FIBITMAP *b = FreeImage_Allocate(16, 16, 24);
        for (unsigned y = 0; y < 16; ++y)
            for (unsigned x = 0; x < 16; ++x) {
                RGBQUAD c{kColour[0], kColour[1], kColour[2], 0};
                FreeImage_SetPixelColor(b, x, y, &c);
            }
        EXPECT_TRUE(CImageFile::Save(FIF_PNG, b, path, 0));
        FreeImage_Unload(b);
        EXPECT_TRUE(WritePngExif(path, block));
        return path;
    }

    // The picture opens with its pixels, with a luminance pointer (as a
    // RAW's preview is measured) and without.
    static void expectPixels(const QString &path, unsigned width = 16)
    {
        for (const bool measure : {false, true}) {
            SCOPED_TRACE(measure ? "with luminance" : "without luminance");
            int error = 0;
            float luminance = -2.0f;
            FIBITMAP *b = CImageFile::LoadImageToFiBitmap(path, measure ? &luminance : nullptr, &error);
            ASSERT_NE(b, nullptr) << error;
            EXPECT_EQ(FreeImage_GetWidth(b), width);
            EXPECT_TRUE(SyntheticExif::ShowsColour(b, kColour));
            FreeImage_Unload(b);
        }
    }

    // The ways in a block has besides a plain JPEG's segment and a PNG's
    // chunk: bytes the JPEG decoder skips in front of the segment, a
    // Photoshop file's EXIF resource and its thumbnails, a WebP's EXIF chunk
    // under a JPEG's name.
    std::vector<QString> otherWays(const QByteArray &block)
    {
        const QByteArray thumbnail = SyntheticExif::PsdThumbnail(SyntheticExif::Jpeg(block, kColour));
        return {write("stray-after-start.jpg", SyntheticExif::JpegWithStrayBytes(block, kColour, false)),
                write("stray-after-jfif.jpg", SyntheticExif::JpegWithStrayBytes(block, kColour, true)),
                write("exif.psd", SyntheticExif::Psd({{1058, block}}, kColour)),
                write("thumbnail.psd", SyntheticExif::Psd({{1036, thumbnail}}, kColour)),
                write("old-thumbnail.psd", SyntheticExif::Psd({{1033, thumbnail}}, kColour)),
                write("webp.jpg", SyntheticExif::WebP(block, kColour))};
    }

    // A JPEG 2000 file of the same colour with the block in its EXIF box
    // (64 x 64 pixels: the library's writer takes no smaller picture).
    QString jp2(const QString &name, const QByteArray &block)
    {
        const QString path = dir.filePath(name);
        FIBITMAP *b = FreeImage_Allocate(kJp2Side, kJp2Side, 24);
        for (unsigned y = 0; y < kJp2Side; ++y)
            for (unsigned x = 0; x < kJp2Side; ++x) {
                RGBQUAD c{kColour[0], kColour[1], kColour[2], 0};
                FreeImage_SetPixelColor(b, x, y, &c);
            }
        EXPECT_TRUE(CImageFile::Save(FIF_JP2, b, path, 0));
        FreeImage_Unload(b);
        EXPECT_TRUE(WriteJp2Metadata(path, block, QByteArray()));
        return path;
    }

    static constexpr unsigned kJp2Side = 64;

    QTemporaryDir dir;
};

TEST_F(ExifBlockFiles, BrokenBlocksOpenWithTheirPixelsAndWithoutExif)
{
    for (const SFault &f : kBroken) {
        SCOPED_TRACE(f.name);
        const QByteArray block = SyntheticExif::Block(f.fault);
        std::vector<QString> paths = otherWays(block);
        paths.push_back(write("broken.jpg", SyntheticExif::Jpeg(block, kColour)));
        paths.push_back(png("broken.png", block));
        for (const QString &path : paths) {
            SCOPED_TRACE(path.toStdString());
            expectPixels(path);
            CExifData d;
            d.LoadExif(path);
            EXPECT_TRUE(d.m_bExifRead);
            EXPECT_TRUE(d.m_strCameraMaker.isEmpty());
            EXPECT_TRUE(d.m_strExposureTime.isEmpty());
            EXPECT_FALSE(d.m_Tables.contains(FIMD_EXIF_EXIF));
            // The metadata a save copies leaves the block out too.
            if (FIBITMAP *source = LoadMetadataSource(path)) {
                EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, source), 0u);
                EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, source), 0u);
                FreeImage_Unload(source);
            }
        }
        // A project's metadata file with the block, also behind skipped bytes.
        for (const QByteArray &carrier : {SyntheticExif::Jpeg(block, kColour),
                                          SyntheticExif::JpegWithStrayBytes(block, kColour, false),
                                          SyntheticExif::JpegWithStrayBytes(block, kColour, true)}) {
            CExifData fromProject;
            fromProject.LoadExifFromCarrier(carrier);
            EXPECT_TRUE(fromProject.m_strCameraMaker.isEmpty());
            EXPECT_FALSE(IsMetadataCarrier(carrier));
        }
    }
}

// A camera RAW file whose embedded JPEG preview carries a broken block: it
// develops with its pixels, without the preview's luminance and metadata,
// on every way it is read.
TEST_F(ExifBlockFiles, RawWithABrokenPreviewDevelopsWithoutItsMetadata)
{
    for (const SFault &f : kBroken) {
        SCOPED_TRACE(f.name);
        const QString path = write("preview.dng", SyntheticExif::DngWithPreview(SyntheticExif::Block(f.fault), kColour));
        for (const bool measure : {false, true}) {
            int error = -1;
            float luminance = -2.0f;
            FIBITMAP *b = CImageFile::LoadImageToFiBitmap(path, measure ? &luminance : nullptr, &error);
            ASSERT_NE(b, nullptr) << error;
            EXPECT_EQ(FreeImage_GetWidth(b), 64u);
            EXPECT_TRUE(FreeImage_HasPixels(b));
            EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, b), 0u);
            if (measure) {
                EXPECT_EQ(luminance, -1.0f);
            }
            FreeImage_Unload(b);
        }
        std::uint16_t *rgb48 = nullptr;
        float luminance = -2.0f;
        FIBITMAP *header = CImageFile::LoadRawDirect(path, &rgb48, &luminance);
        ASSERT_NE(header, nullptr);
        EXPECT_NE(rgb48, nullptr);
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, header), 0u);
        EXPECT_EQ(luminance, -1.0f);
        std::free(rgb48);
        FreeImage_Unload(header);
        CExifData d;
        d.LoadExif(path);
        EXPECT_TRUE(d.m_strExposureTime.isEmpty());
        EXPECT_FALSE(d.m_Tables.contains(FIMD_EXIF_EXIF));
        FIBITMAP *source = LoadMetadataSource(path);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, source), 0u);
        FreeImage_Unload(source);
    }
}

// A sound block still reaches the library on each of these ways, and a
// second EXIF resource, which the library's reader cannot read, is left out
// whatever it holds.
TEST_F(ExifBlockFiles, SoundBlocksReachTheLibraryOnTheOtherWays)
{
    const QByteArray good = SyntheticExif::Block();
    for (const QString &path : otherWays(good)) {
        SCOPED_TRACE(path.toStdString());
        expectPixels(path);
        FIBITMAP *source = LoadMetadataSource(path);
        ASSERT_NE(source, nullptr);
        // Thumbnails are left out whole: the block comes with the others.
        const bool thumbnail = path.contains(QStringLiteral("thumbnail"));
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, source) > 0, !thumbnail);
        FreeImage_Unload(source);
    }
    for (const bool afterJfif : {false, true}) {
        CExifData d;
        d.LoadExif(write("stray.jpg", SyntheticExif::JpegWithStrayBytes(good, kColour, afterJfif)));
        EXPECT_EQ(d.m_strExposureTime, QStringLiteral("1/125 sec"));
        CExifData fromProject;
        fromProject.LoadExifFromCarrier(SyntheticExif::JpegWithStrayBytes(good, kColour, afterJfif));
        EXPECT_EQ(fromProject.m_strExposureTime, QStringLiteral("1/125 sec"));
    }
    expectPixels(write("exif3.psd", SyntheticExif::Psd({{1059, good}}, kColour)));

    const QString dng = write("preview.dng", SyntheticExif::DngWithPreview(good, kColour));
    CExifData d;
    d.LoadExif(dng);
    EXPECT_EQ(d.m_strExposureTime, QStringLiteral("1/125 sec"));
    int error = -1;
    float luminance = -2.0f;
    FIBITMAP *b = CImageFile::LoadImageToFiBitmap(dng, &luminance, &error);
    ASSERT_NE(b, nullptr) << error;
    EXPECT_GT(FreeImage_GetMetadataCount(FIMD_EXIF_EXIF, b), 0u);
    EXPECT_GE(luminance, 0.0f);
    FreeImage_Unload(b);
}

// JPEG XR's reader parses the container's EXIF, GPS and interoperability
// directories unchecked: a file whose first directory points at one does
// not reach it, one without such a pointer goes to it unchanged.
TEST(ExifBlockCheck, JpegXrGoesToItsReaderOnlyWithoutExifDirectories)
{
    const auto container = [](quint16 tag) {
        QByteArray b("II\xbc\x01\x08\0\0\0\x01\0", 10);
        b.append(char(tag & 0xff)).append(char(tag >> 8)).append("\x04\0\x01\0\0\0\x08\0\0\0", 10);
        return b.append(QByteArray(4, '\0'));
    };
    EXPECT_EQ(MP_streamForLibrary(FIF_JXR, container(0xbc01)), container(0xbc01));
    for (quint16 tag : {0x8769, 0x8825, 0xa005}) {
        int dropped = 0;
        EXPECT_TRUE(MP_streamForLibrary(FIF_JXR, container(tag), &dropped).isEmpty()) << tag;
        EXPECT_EQ(dropped, 1);
    }
    // Cut inside its directory, it is no container.
    EXPECT_TRUE(MP_streamForLibrary(FIF_JXR, container(0xbc01).left(15)).isEmpty());
}

// A JNG's picture data go to the JPEG reader whole: a file whose stream
// carries a broken block is refused, one with a sound block opens.
TEST_F(ExifBlockFiles, JngOpensOnlyWithASoundBlock)
{
    const auto chunk = [](const char *type, const QByteArray &data) {
        QByteArray body = QByteArray(type, 4) + data;
        quint32 crc = 0xffffffffu;
        for (const char c : body) {
            crc ^= uchar(c);
            for (int k = 0; k < 8; ++k)
                crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
        }
        crc ^= 0xffffffffu;
        QByteArray out;
        for (const quint32 v : {quint32(data.size())})
            for (int shift = 24; shift >= 0; shift -= 8)
                out.append(char(v >> shift & 0xff));
        out += body;
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(char(crc >> shift & 0xff));
        return out;
    };
    const auto jng = [&chunk](const QByteArray &block) {
        // 16 x 16, colour, 8-bit samples, baseline, no alpha.
        const QByteArray header("\0\0\0\x10\0\0\0\x10\x0a\x08\x08\0\0\0\0\0", 16);
        return QByteArray("\x8bJNG\r\n\x1a\n", 8) + chunk("JHDR", header) +
               chunk("JDAT", SyntheticExif::Jpeg(block, kColour)) + chunk("IEND", QByteArray());
    };
    const QString good = write("good.jng", jng(SyntheticExif::Block()));
    FIBITMAP *b = CImageFile::Load(FIF_JNG, good, 0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(b), 16u);
    FreeImage_Unload(b);
    for (const SFault &f : kBroken) {
        SCOPED_TRACE(f.name);
        const QString broken = write("broken.jng", jng(SyntheticExif::Block(f.fault)));
        EXPECT_EQ(CImageFile::Load(FIF_JNG, broken, 0), nullptr);
        EXPECT_EQ(CImageFile::Load(FIF_JNG, broken, FIF_LOAD_NOPIXELS), nullptr);
    }
}

TEST_F(ExifBlockFiles, RefusedMakerNotesOpenWithTheirPixelsAndWithoutExif)
{
    for (const SNoteCase &c : makerNoteCases()) {
        if (c.sound)
            continue;
        SCOPED_TRACE(c.name);
        for (const QString &path : {write("note.jpg", SyntheticExif::Jpeg(c.block, kColour)), png("note.png", c.block),
                                    jp2("note.jp2", c.block)}) {
            SCOPED_TRACE(path.toStdString());
            expectPixels(path, path.endsWith(QStringLiteral(".jp2")) ? kJp2Side : 16);
            CExifData d;
            d.LoadExif(path);
            EXPECT_FALSE(d.m_Tables.contains(FIMD_EXIF_MAKERNOTE));
            FIBITMAP *source = LoadMetadataSource(path);
            ASSERT_NE(source, nullptr);
            EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, source), 0u);
            EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAKERNOTE, source), 0u);
            FreeImage_Unload(source);
        }
    }
}

TEST_F(ExifBlockFiles, SoundBlocksKeepTheirExifAndZeroRationalsAreShownPlainly)
{
    const QByteArray good = SyntheticExif::Block();
    for (const QString &path : {write("good.jpg", SyntheticExif::Jpeg(good, kColour)), png("good.png", good)}) {
        CExifData d;
        d.LoadExif(path);
        EXPECT_EQ(d.m_strCameraMaker, QStringLiteral("Canon")) << path.toStdString();
        EXPECT_EQ(d.m_strExposureTime, QStringLiteral("1/125 sec")) << path.toStdString();
    }
    const QByteArray zero = SyntheticExif::Block(EFault::eZeroRationals);
    for (const QString &path : {write("zero.jpg", SyntheticExif::Jpeg(zero, kColour)), png("zero.png", zero)}) {
        SCOPED_TRACE(path.toStdString());
        expectPixels(path);
        CExifData d;
        d.LoadExif(path);
        EXPECT_EQ(d.m_strCameraMaker, QStringLiteral("Canon"));
        EXPECT_EQ(d.m_strExposureTime, QStringLiteral("0/0"));
        EXPECT_TRUE(d.m_Tables.value(FIMD_EXIF_EXIF).contains(QStringLiteral("0/0")));
    }
    CExifData fromProject;
    fromProject.LoadExifFromCarrier(SyntheticExif::Jpeg(zero, kColour));
    EXPECT_EQ(fromProject.m_strExposureTime, QStringLiteral("0/0"));
}

// The library reduces rationals in signed 32-bit arithmetic: a part of 0 or
// -2^31 divides by zero or traps the processor (-2^31 / -1), and an unsigned
// part above 2^31 - 1 turns negative. Such a tag is shown as its raw values,
// every value whatever the count; a tag the library can reduce keeps its text.
TEST_F(ExifBlockFiles, RationalsTheLibraryCannotReduceAreShownAsTheirRawValues)
{
    using namespace SyntheticExifShapes;
    const quint32 kParts[] = {0, 1, 2, 3, 0x7fffffff, 0x80000000, 0x80000001, 0xfffffffd, 0xffffffff};
    const auto fitsUnsigned = [](quint32 p) { return p >= 1 && p <= 0x7fffffff; };
    const auto fitsSigned = [](quint32 p) { return p != 0 && p != 0x80000000; };
    for (const int count : {1, 2})
        for (const quint32 n : kParts)
            for (const quint32 d : kParts) {
                SCOPED_TRACE(QStringLiteral("count %1, %2/%3").arg(count).arg(n, 0, 16).arg(d, 0, 16).toStdString());
                // With two values the first is a plain one: the second must be looked at too.
                const std::vector<quint32> words = count == 2 ? std::vector<quint32>{1, 3, n, d}
                                                              : std::vector<quint32>{n, d};
                const QByteArray block = Block({Text(0x010f, QByteArray("Canon\0", 6))},
                                               {{0x829a, 5, quint32(count), Words(words)},   // ExposureTime
                                                {0x9201, 10, quint32(count), Words(words)}}); // ShutterSpeedValue
                ASSERT_TRUE(MP_exifBlockSound(block));
                const QString first = QStringLiteral("1/3 ");
                const QString unsignedRaw = (count == 2 ? first : QString()) + QStringLiteral("%1/%2").arg(n).arg(d);
                const QString signedRaw =
                    (count == 2 ? first : QString()) + QStringLiteral("%1/%2").arg(qint32(n)).arg(qint32(d));
                const bool ownUnsigned = !fitsUnsigned(n) || !fitsUnsigned(d);
                const bool ownSigned = !fitsSigned(n) || !fitsSigned(d);
                const auto expectTexts = [&](const CExifData &e, const char *way) {
                    SCOPED_TRACE(way);
                    EXPECT_EQ(e.m_strCameraMaker, QStringLiteral("Canon"));
                    const QString table = e.m_Tables.value(FIMD_EXIF_EXIF);
                    if (ownUnsigned)
                        EXPECT_EQ(e.m_strExposureTime.toStdString(), unsignedRaw.toStdString());
                    else
                        EXPECT_TRUE(e.m_strExposureTime.endsWith(QStringLiteral(" sec"))) << e.m_strExposureTime.toStdString();
                    const QString signedCell = QStringLiteral("<TD width=\"200\">%1</TD>").arg(signedRaw);
                    EXPECT_EQ(table.contains(signedCell), ownSigned) << table.toStdString();
                };
                const QString jpegPath = write("r.jpg", SyntheticExif::Jpeg(block, kColour));
                CExifData fromJpeg, fromPng, fromCarrier;
                fromJpeg.LoadExif(jpegPath);
                expectTexts(fromJpeg, "JPEG");
                fromPng.LoadExif(png("r.png", block));
                expectTexts(fromPng, "PNG");
                fromCarrier.LoadExifFromCarrier(SyntheticExif::Jpeg(block, kColour));
                expectTexts(fromCarrier, "project's metadata file");
                // The JPEG a save writes from it carries the values on.
                FIBITMAP *source = LoadMetadataSource(jpegPath);
                ASSERT_NE(source, nullptr);
                FIBITMAP *out = FreeImage_Allocate(16, 16, 24);
                ApplySaveMetadata(source, out, 0);
                AddRawExifForJpeg(out);
                const QString saved = dir.filePath("saved.jpg");
                EXPECT_TRUE(CImageFile::Save(FIF_JPEG, out, saved, 90));
                FreeImage_Unload(out);
                FreeImage_Unload(source);
                CExifData fromSaved;
                EXPECT_TRUE(fromSaved.LoadExif(saved));
                expectTexts(fromSaved, "saved JPEG");
            }
}

} // namespace

namespace {

// Camera photos of the machine (a maker's note of Canon and of Konica
// Minolta each): the check must not take their blocks for crafted ones.
TEST(ExifBlockCheck, RealCameraBlocksPass)
{
    int seen = 0;
    for (const char *name : {"Blinds.jpg", "Dune.jpg", "Storm.jpg", "Wood.jpg"}) {
        QFile f(QStringLiteral("/usr/share/backgrounds/mate/nature/") + QLatin1String(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++seen;
        int dropped = -1;
        MP_jpegWithoutUnsoundExif(f.readAll(), &dropped);
        EXPECT_EQ(dropped, 0) << name;
    }
    if (seen == 0)
        GTEST_SKIP() << "no camera photos (mate-backgrounds) on this machine";
}

} // namespace
