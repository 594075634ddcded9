// A camera RAW file's embedded preview in each form LibRaw hands it on: the
// library's RAW reader copies a bitmap preview as width x height pixels of
// three bytes, so a preview whose directory claims more pixels than its
// strip holds must never reach it. Each crafted file is opened in a child
// process, so that a preview still reaching the library fails its own case.
#include "imageio/MP_metadatastreams.h"
#include "imageio/MP_rawdecode.h"
#include "model/CExifData.h"
#include "model/CImageFile.h"
#include "tests/common/SyntheticRawPreview.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
namespace rawpreviewforms {

bool put(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

SRawPreview previewOf(const QByteArray &file)
{
    return MP_rawPreviewOf(file.constData(), std::size_t(file.size()));
}

// Opens the file as the program does (the picture with the preview's
// luminance, its EXIF for the dock, the preview alone); 0 when the picture
// opened at the scene's size, 1 when it did not open, 2 at another size.
int openEveryWay(const QString &path)
{
    float luminance = -1.0f;
    int error = 0;
    FIBITMAP *picture = CImageFile::LoadImageToFiBitmap(path, &luminance, &error);
    CExifData exif;
    exif.LoadExif(path);
    if (FIBITMAP *preview = CImageFile::Load(CImageFile::kFifRaw, path, CImageFile::kRawPreviewFlags))
        FreeImage_Unload(preview);
    if (!picture)
        return 1;
    const TestSupport::SDngScene scene;
    const bool sized = int(FreeImage_GetWidth(picture)) == scene.width && int(FreeImage_GetHeight(picture)) == scene.height;
    FreeImage_Unload(picture);
    return sized ? 0 : 2;
}

} // namespace rawpreviewforms

TEST(RawPreviewForms, BitmapPreviewClaimingMorePixelsThanItsStripIsRefusedAndTheFileStillOpens)
{
    using namespace rawpreviewforms;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString path = work.path() + QStringLiteral("/preview.dng");
    // 192 bytes of strip (8 x 8 pixels) under the sizes the directory claims.
    const QByteArray strip = TestSupport::BitmapPixels(8, 8, 200, 40, 40);
    const struct {
        std::uint32_t width, height;
    } claims[] = {{4000, 4000}, {2000, 1000}};
    for (const auto &claim : claims) {
        SCOPED_TRACE(testing::Message() << claim.width << " x " << claim.height);
        const QByteArray file = TestSupport::DngWithBitmapPreview(strip, claim.width, claim.height);
        const SRawPreview preview = previewOf(file);
        ASSERT_TRUE(preview.opened);
        // LibRaw hands on the strip's bytes under the claimed size.
        ASSERT_EQ(preview.form, ERawPreviewForm::eBitmap);
        EXPECT_EQ(preview.bitmapWidth, int(claim.width));
        EXPECT_EQ(preview.bitmapHeight, int(claim.height));
        EXPECT_LT(preview.encoded.size(), std::size_t(claim.width) * claim.height * 3);
        EXPECT_FALSE(MP_rawBitmapPreviewSound(preview));
        ASSERT_TRUE(rawpreviewforms::put(path, file));
        EXPECT_EXIT(std::exit(openEveryWay(path)), testing::ExitedWithCode(0), "");
    }
}

TEST(RawPreviewForms, SoundBitmapPreviewIsShown)
{
    using namespace rawpreviewforms;
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString path = work.path() + QStringLiteral("/preview.dng");
    const QByteArray file = TestSupport::DngWithBitmapPreview(TestSupport::BitmapPixels(16, 12, 200, 40, 40), 16, 12);
    const SRawPreview preview = previewOf(file);
    ASSERT_EQ(preview.form, ERawPreviewForm::eBitmap);
    EXPECT_EQ(preview.bitmapColours, 3);
    EXPECT_EQ(preview.bitmapBits, 8);
    EXPECT_TRUE(MP_rawBitmapPreviewSound(preview));
    ASSERT_TRUE(rawpreviewforms::put(path, file));
    FIBITMAP *shown = CImageFile::Load(CImageFile::kFifRaw, path, CImageFile::kRawPreviewFlags);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(shown), 16u);
    EXPECT_EQ(FreeImage_GetHeight(shown), 12u);
    RGBQUAD colour{};
    ASSERT_TRUE(FreeImage_GetPixelColor(shown, 3, 5, &colour));
    EXPECT_EQ(int(colour.rgbRed), 200);
    EXPECT_EQ(int(colour.rgbGreen), 40);
    EXPECT_EQ(int(colour.rgbBlue), 40);
    FreeImage_Unload(shown);
    // The whole picture is the RAW development at the scene's size.
    EXPECT_EQ(openEveryWay(path), 0);
}

TEST(RawPreviewForms, OtherFormsAndNoBytesAreNeverSound)
{
    // A preview without bytes is nothing the walk has seen.
    EXPECT_FALSE(MP_embeddedPictureSound(QByteArray(), "test"));
    SRawPreview preview;
    preview.form = ERawPreviewForm::eBitmap;
    preview.bitmapWidth = 4;
    preview.bitmapHeight = 2;
    preview.bitmapColours = 3;
    preview.bitmapBits = 8;
    preview.encoded.assign(24, '\x10');
    EXPECT_TRUE(MP_rawBitmapPreviewSound(preview));
    const struct {
        const char *why;
        void (*change)(SRawPreview &);
    } unsound[] = {
        {"one byte short", [](SRawPreview &p) { p.encoded.pop_back(); }},
        {"one byte over", [](SRawPreview &p) { p.encoded.push_back('\0'); }},
        {"16-bit samples", [](SRawPreview &p) { p.bitmapBits = 16, p.encoded.assign(48, '\0'); }},
        {"one colour", [](SRawPreview &p) { p.bitmapColours = 1, p.encoded.assign(8, '\0'); }},
        {"no width", [](SRawPreview &p) { p.bitmapWidth = 0, p.encoded.clear(); }},
        {"a JPEG", [](SRawPreview &p) { p.form = ERawPreviewForm::eJpeg; }},
        {"another kind", [](SRawPreview &p) { p.form = ERawPreviewForm::eOther; }},
    };
    for (const auto &c : unsound) {
        SCOPED_TRACE(c.why);
        SRawPreview changed = preview;
        c.change(changed);
        EXPECT_FALSE(MP_rawBitmapPreviewSound(changed));
    }
}

} // namespace
