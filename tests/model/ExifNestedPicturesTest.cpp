// Pictures nested where the image library would decode or parse them
// unwalked: segments after a progressive JPEG's first scan, and the JPEG
// thumbnail inside an EXIF block. Every file opens with its pixels; no
// such part reaches the library.
#include "model/CExifData.h"
#include "model/CImageFile.h"
#include "imageio/MP_exifcheck.h"
#include "tests/common/SyntheticExif.h"
#include "model/export/CSaveMetadata.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using SyntheticExif::EFault;

const BYTE kNestedColour[3] = {40, 160, 220}; // B, G, R

class ExifNestedPictures : public testing::Test
{
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
        return path;
    }

    // A picture of kNestedColour saved by the library in `fif`, 16 x 16 (64 x 64
    // for JPEG 2000, whose writer takes no smaller one).
    QString plain(const QString &name, FREE_IMAGE_FORMAT fif)
    {
        const unsigned side = fif == FIF_JP2 ? 64 : 16;
        FIBITMAP *b = FreeImage_Allocate(side, side, 24);
        for (unsigned y = 0; y < side; ++y)
            for (unsigned x = 0; x < side; ++x) {
                RGBQUAD c{kNestedColour[0], kNestedColour[1], kNestedColour[2], 0};
                FreeImage_SetPixelColor(b, x, y, &c);
            }
        const QString path = dir.filePath(name);
        EXPECT_TRUE(CImageFile::Save(fif, b, path, 0));
        FreeImage_Unload(b);
        return path;
    }

    // The bitmap of the file, with the luminance a RAW preview gives
    // (-1: the preview was not used).
    static FIBITMAP *open(const QString &path, float *luminance = nullptr)
    {
        int error = 0;
        FIBITMAP *b = CImageFile::LoadImageToFiBitmap(path, luminance, &error);
        EXPECT_NE(b, nullptr) << error;
        return b;
    }

    static bool samePixels(FIBITMAP *a, FIBITMAP *b)
    {
        if (FreeImage_GetWidth(a) != FreeImage_GetWidth(b) || FreeImage_GetHeight(a) != FreeImage_GetHeight(b) ||
            FreeImage_GetBPP(a) != FreeImage_GetBPP(b))
            return false;
        for (unsigned y = 0; y < FreeImage_GetHeight(a); ++y)
            if (std::memcmp(FreeImage_GetScanLine(a, int(y)), FreeImage_GetScanLine(b, int(y)),
                            FreeImage_GetLine(a)) != 0)
                return false;
        return true;
    }

    QTemporaryDir dir;
};

TEST_F(ExifNestedPictures, ProgressiveJpegOpensWhateverFollowsItsFirstScan)
{
    const QByteArray progressive = SyntheticExif::RampJpeg(64, 48, JPEG_PROGRESSIVE | JPEG_QUALITYGOOD);
    const std::vector<qsizetype> markers = SyntheticExif::MarkersAfterFirstScan(progressive);
    ASSERT_GE(markers.size(), 10u);
    FIBITMAP *reference = open(write("plain.jpg", progressive));
    ASSERT_NE(reference, nullptr);
    for (const EFault fault : {EFault::eHugeCount, EFault::eNone}) {
        const QByteArray segment = SyntheticExif::ExifSegment(SyntheticExif::Block(fault));
        for (const qsizetype at : markers) {
            SCOPED_TRACE(testing::Message() << (fault == EFault::eNone ? "sound block" : "65535 entries") << " at "
                                            << at);
            const QString path = write("later.jpg", progressive.left(at) + segment + progressive.mid(at));
            FIBITMAP *b = open(path);
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(samePixels(b, reference));
            FreeImage_Unload(b);
            // Metadata after the picture data is no writer's: it is not shown.
            CExifData d;
            d.LoadExif(path);
            EXPECT_TRUE(d.m_strCameraMaker.isEmpty());
        }
    }
    FreeImage_Unload(reference);

    // A camera RAW file with such a preview develops on the program's own
    // way (no preview luminance), one with the plain preview on the library's.
    float luminance = -2.0f;
    FIBITMAP *b = open(write("plain.dng", SyntheticExif::DngWithPreviewJpeg(progressive, 64, 48)), &luminance);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(luminance, 0.0f);
    FreeImage_Unload(b);
    const QByteArray huge = SyntheticExif::ExifSegment(SyntheticExif::Block(EFault::eHugeCount));
    for (const qsizetype at : markers) {
        SCOPED_TRACE(at);
        luminance = -2.0f;
        const QByteArray preview = progressive.left(at) + huge + progressive.mid(at);
        b = open(write("later.dng", SyntheticExif::DngWithPreviewJpeg(preview, 64, 48)), &luminance);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 64u);
        EXPECT_TRUE(FreeImage_HasPixels(b));
        EXPECT_EQ(luminance, -1.0f);
        FreeImage_Unload(b);
    }
}

// The block as cameras write it, the first directory linking the
// thumbnail's; the thumbnail, a JPEG, carries a block of 65535 entries.
TEST_F(ExifNestedPictures, AnExifThumbnailNeverReachesTheLibrary)
{
    const QByteArray block = SyntheticExif::BlockWithThumbnail(SyntheticExif::Block(EFault::eHugeCount));
    QByteArray cut = block;
    cut.replace(22, 4, QByteArray(4, '\0')); // the first directory's link to the next one
    const QString png = plain("exif.png", FIF_PNG);
    ASSERT_TRUE(WritePngExif(png, block));
    const QString jp2 = plain("exif.jp2", FIF_JP2);
    ASSERT_TRUE(WriteJp2Metadata(jp2, block, QByteArray()));
    const std::vector<QString> paths = {
        write("exif.jpg", SyntheticExif::Jpeg(block, kNestedColour)),
        write("stray-after-start.jpg", SyntheticExif::JpegWithStrayBytes(block, kNestedColour, false)),
        write("stray-after-jfif.jpg", SyntheticExif::JpegWithStrayBytes(block, kNestedColour, true)),
        write("exif.psd", SyntheticExif::Psd({{1058, block}}, kNestedColour)),
        write("exif.webp", SyntheticExif::WebP(block, kNestedColour)),
        png,
        jp2,
    };
    for (const QString &path : paths) {
        SCOPED_TRACE(path.toStdString());
        FIBITMAP *b = open(path);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(SyntheticExif::ShowsColour(b, kNestedColour));
        FreeImage_Unload(b);
        // The block itself is sound and stays, without the link; so a
        // result saved from it carries no thumbnail of the unedited picture.
        FIBITMAP *source = LoadMetadataSource(path);
        ASSERT_NE(source, nullptr);
        FITAG *make = nullptr;
        ASSERT_TRUE(FreeImage_GetMetadata(FIMD_EXIF_MAIN, source, "Make", &make) && make);
        EXPECT_STREQ(static_cast<const char *>(FreeImage_GetTagValue(make)), "Canon");
        FITAG *raw = nullptr;
        if (FreeImage_GetMetadata(FIMD_EXIF_RAW, source, "ExifRaw", &raw) && raw) {
            QByteArray kept(static_cast<const char *>(FreeImage_GetTagValue(raw)), int(FreeImage_GetTagLength(raw)));
            if (kept.startsWith(QByteArray("Exif\0\0", 6)))
                kept = kept.mid(6);
            // (A Photoshop resource of an odd size keeps its pad byte.)
            EXPECT_LE(kept.size() - cut.size(), 1);
            EXPECT_EQ(kept.left(cut.size()).toHex().toStdString(), cut.toHex().toStdString());
        } else {
            EXPECT_FALSE(path.endsWith(QStringLiteral(".jpg"))) << "a JPEG source keeps its block";
        }
        FreeImage_Unload(source);
    }
    // A RAW file whose preview the library would read as it stands develops
    // on the program's own way, also with a camera's sound thumbnail.
    for (const EFault fault : {EFault::eHugeCount, EFault::eNone}) {
        const QByteArray withThumbnail = SyntheticExif::BlockWithThumbnail(SyntheticExif::Block(fault));
        float luminance = -2.0f;
        FIBITMAP *b = open(write("preview.dng", SyntheticExif::DngWithPreview(withThumbnail, kNestedColour)), &luminance);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(b), 64u);
        EXPECT_EQ(luminance, -1.0f);
        EXPECT_EQ(FreeImage_GetMetadataCount(FIMD_EXIF_MAIN, b), 0u);
        FreeImage_Unload(b);
    }
}

} // namespace
