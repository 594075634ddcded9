// The bytes the image library is handed of a JPEG, a Photoshop file, a WebP
// and an embedded preview: segments after the first scan of the picture
// data stay out, and no EXIF block reaches the library with its thumbnail.
#include "imageio/MP_exifcheck.h"
#include "imageio/MP_metadatastreams.h"
#include "tests/common/SyntheticExif.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using SyntheticExif::EFault;

const BYTE kColour[3] = {40, 160, 220}; // B, G, R

QByteArray insertAt(const QByteArray &bytes, qsizetype at, const QByteArray &segment)
{
    return bytes.left(at) + segment + bytes.mid(at);
}

// A JNG file around the JPEG stream (the reader checks no chunk's CRC
// before the JPEG reader gets the stream).
QByteArray jng(const QByteArray &jpeg)
{
    const auto chunk = [](const char *type, const QByteArray &data) {
        QByteArray out;
        for (int shift = 24; shift >= 0; shift -= 8)
            out.append(char(quint32(data.size()) >> shift & 0xff));
        return out + QByteArray(type, 4) + data + QByteArray(4, '\0');
    };
    const QByteArray header("\0\0\0\x40\0\0\0\x30\x0a\x08\x08\0\0\0\0\0", 16);
    return QByteArray("\x8bJNG\r\n\x1a\n", 8) + chunk("JHDR", header) + chunk("JDAT", jpeg) + chunk("IEND", {});
}

// Segments a writer may put anywhere and the library would parse: EXIF
// blocks broken and sound, a comment, an IPTC segment.
std::vector<std::pair<const char *, QByteArray>> strayedSegments()
{
    return {{"EXIF of 65535 entries", SyntheticExif::ExifSegment(SyntheticExif::Block(EFault::eHugeCount))},
            {"sound EXIF", SyntheticExif::ExifSegment(SyntheticExif::Block())},
            {"comment", QByteArray("\xff\xfe\0\x05hi!", 7)},
            {"IPTC", QByteArray("\xff\xed\0\x10Photoshop 3.0\0", 18)},
            {"application segment of a bogus length", QByteArray("\xff\xe2\0\x01", 4)}};
}

TEST(JpegStreamForLibrary, SegmentsAfterTheFirstScanAreLeftOut)
{
    const QByteArray progressive = SyntheticExif::RampJpeg(64, 48, JPEG_PROGRESSIVE | JPEG_QUALITYGOOD);
    const std::vector<qsizetype> markers = SyntheticExif::MarkersAfterFirstScan(progressive);
    // Nine more scans and the end, with the tables in front of the scans.
    ASSERT_GE(markers.size(), 10u);
    int dropped = 0;
    EXPECT_EQ(MP_jpegStreamForLibrary(progressive, "test", &dropped), progressive);
    EXPECT_EQ(dropped, 0);
    EXPECT_TRUE(MP_embeddedPictureSound(progressive, "test"));
    for (const auto &[name, segment] : strayedSegments())
        for (const qsizetype at : markers) {
            SCOPED_TRACE(testing::Message() << name << " at " << at);
            const QByteArray carrying = insertAt(progressive, at, segment);
            dropped = 0;
            EXPECT_EQ(MP_jpegStreamForLibrary(carrying, "test", &dropped), progressive);
            EXPECT_EQ(dropped, 1);
            // Where the library reads the picture as it stands, it is refused.
            EXPECT_FALSE(MP_embeddedPictureSound(carrying, "test"));
            EXPECT_TRUE(MP_streamForLibrary(FIF_JNG, jng(carrying)).isEmpty());
        }
    EXPECT_EQ(MP_streamForLibrary(FIF_JNG, jng(progressive)), jng(progressive));
    // One scan only: the segment after it goes just the same.
    const QByteArray baseline = SyntheticExif::RampJpeg(64, 48, JPEG_QUALITYGOOD);
    ASSERT_EQ(SyntheticExif::MarkersAfterFirstScan(baseline).size(), 1u);
    const QByteArray exif = SyntheticExif::ExifSegment(SyntheticExif::Block(EFault::eHugeCount));
    const QByteArray carrying = insertAt(baseline, baseline.size() - 2, exif);
    dropped = 0;
    EXPECT_EQ(MP_jpegStreamForLibrary(carrying, "test", &dropped), baseline);
    EXPECT_EQ(dropped, 1);
    // Before the first scan a sound block stays where it is.
    const QByteArray sound = SyntheticExif::ExifSegment(SyntheticExif::Block());
    EXPECT_EQ(MP_jpegStreamForLibrary(insertAt(progressive, 2, sound), "test"), insertAt(progressive, 2, sound));
}

// A scan's data hold stuffed 0xFF bytes, restart markers and fill bytes in
// front of the next marker: they are data, handed on as they are, and the
// first real marker after them ends the scan.
TEST(JpegStreamForLibrary, AScansDataRunToTheNextMarker)
{
    const QByteArray scanHeader("\xff\xda\0\x08\x01\x01\0\0\x3f\0", 10);
    const QByteArray data("\x12\xff\x00\x34\xff\xd0\x56\xff\xff\x00\x78\xff\xd7\x9a", 14);
    const QByteArray table("\xff\xc4\0\x03\x10", 5);
    const QByteArray exif = SyntheticExif::ExifSegment(SyntheticExif::Block(EFault::eHugeCount));
    const QByteArray soi("\xff\xd8", 2), eoi("\xff\xd9", 2);
    struct SCase {
        const char *name;
        QByteArray in, out;
    };
    const SCase cases[] = {
        {"EXIF after the data", soi + scanHeader + data + exif + eoi, soi + scanHeader + data + eoi},
        {"behind fill bytes", soi + scanHeader + data + "\xff\xff" + exif + eoi, soi + scanHeader + data + eoi},
        {"between a table and the next scan", soi + scanHeader + data + table + exif + scanHeader + data + eoi,
         soi + scanHeader + data + table + scanHeader + data + eoi},
        // libjpeg stops at a second frame header: so does the stream.
        {"second frame header", soi + scanHeader + data + QByteArray("\xff\xc0\0\x02", 4) + exif + eoi,
         soi + scanHeader + data},
        {"no end", soi + scanHeader + data + exif, soi + scanHeader + data},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MP_jpegStreamForLibrary(c.in, "test").toHex().toStdString(), c.out.toHex().toStdString());
    }
}

TEST(ExifBlockForLibrary, TheFirstDirectoryNoLongerLeadsToTheThumbnail)
{
    const QByteArray block = SyntheticExif::BlockWithThumbnail(SyntheticExif::Block(EFault::eHugeCount));
    // The thumbnail lies inside the block: the block itself is sound.
    ASSERT_TRUE(MP_exifBlockSound(block));
    QByteArray cut = block;
    cut.replace(22, 4, QByteArray(4, '\0')); // the link behind the first directory's one entry
    bool thumbnail = false;
    EXPECT_EQ(MP_exifBlockForLibrary(block, nullptr, &thumbnail), cut);
    EXPECT_TRUE(thumbnail);
    const QByteArray header("Exif\0\0", 6);
    EXPECT_EQ(MP_exifBlockForLibrary(header + block), header + cut);
    // A big-endian block: a first directory of no entries, its link to an
    // empty second one at 14.
    const QByteArray motorola("MM\0*\0\0\0\x08\0\0\0\0\0\x0e\0\0", 16);
    EXPECT_EQ(MP_exifBlockForLibrary(motorola, nullptr, &thumbnail), QByteArray("MM\0*\0\0\0\x08\0\0\0\0\0\0\0\0", 16));
    EXPECT_TRUE(thumbnail);
    // Blocks without a second directory go as they are; broken ones not at all.
    EXPECT_EQ(MP_exifBlockForLibrary(SyntheticExif::Block(), nullptr, &thumbnail), SyntheticExif::Block());
    EXPECT_FALSE(thumbnail);
    QString why;
    EXPECT_TRUE(MP_exifBlockForLibrary(SyntheticExif::Block(EFault::eHugeCount), &why).isEmpty());
    EXPECT_FALSE(why.isEmpty());
}

// Every way a block reaches the library hands it on without its thumbnail;
// where the library reads the picture as it stands, such a block refuses it.
TEST(ExifBlockForLibrary, EveryWayHandsTheBlockOnWithoutItsThumbnail)
{
    const QByteArray block = SyntheticExif::BlockWithThumbnail(SyntheticExif::Block(EFault::eHugeCount));
    const QByteArray cut = MP_exifBlockForLibrary(block);
    ASSERT_EQ(cut.size(), block.size());
    ASSERT_NE(cut, block);
    using SyntheticExif::Jpeg;
    EXPECT_EQ(MP_streamForLibrary(FIF_JPEG, Jpeg(block, kColour)), Jpeg(cut, kColour));
    for (const bool afterJfif : {false, true})
        EXPECT_EQ(MP_streamForLibrary(FIF_JPEG, SyntheticExif::JpegWithStrayBytes(block, kColour, afterJfif)),
                  MP_streamForLibrary(FIF_JPEG, SyntheticExif::JpegWithStrayBytes(cut, kColour, afterJfif)))
            << afterJfif;
    EXPECT_EQ(MP_streamForLibrary(FIF_PSD, SyntheticExif::Psd({{1058, block}}, kColour)),
              SyntheticExif::Psd({{1058, cut}}, kColour));
    EXPECT_EQ(MP_streamForLibrary(FIF_WEBP, SyntheticExif::WebP(block, kColour)), SyntheticExif::WebP(cut, kColour));
    EXPECT_FALSE(MP_embeddedPictureSound(Jpeg(block, kColour), "test"));
    EXPECT_TRUE(MP_embeddedPictureSound(Jpeg(cut, kColour), "test"));
    EXPECT_FALSE(MP_embeddedPictureSound(SyntheticExif::WebP(block, kColour), "test"));
    EXPECT_TRUE(MP_embeddedPictureSound(SyntheticExif::WebP(cut, kColour), "test"));
    EXPECT_TRUE(MP_streamForLibrary(FIF_JNG, jng(Jpeg(block, kColour))).isEmpty());
    EXPECT_EQ(MP_streamForLibrary(FIF_JNG, jng(Jpeg(cut, kColour))), jng(Jpeg(cut, kColour)));
    // A camera's block with a sound thumbnail: the same.
    const QByteArray camera = SyntheticExif::BlockWithThumbnail(SyntheticExif::Block());
    EXPECT_EQ(MP_streamForLibrary(FIF_JPEG, Jpeg(camera, kColour)), Jpeg(MP_exifBlockForLibrary(camera), kColour));
    EXPECT_FALSE(MP_embeddedPictureSound(Jpeg(camera, kColour), "test"));
}

} // namespace
