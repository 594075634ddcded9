// Crafted EXIF blocks on every way in (a JPEG's segment, a PNG's chunk, a
// JPEG 2000 box, a project's metadata file): the picture opens with its
// pixels, the block that fails the check is left out, and a sound block
// with zero rationals is shown without the library's arithmetic.
#include "model/CExifData.h"
#include "model/CImageFile.h"
#include "imageio/MP_exifcheck.h"
#include "tests/common/SyntheticExif.h"
#include "model/export/CSaveMetadata.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

TEST(ExifBlockCheck, JpegLosesOnlyTheSegmentThatFails)
{
    const QByteArray good = SyntheticExif::Jpeg(SyntheticExif::Block(), kColour);
    int dropped = -1;
    EXPECT_EQ(MP_jpegWithoutUnsoundExif(good, &dropped), good);
    EXPECT_EQ(dropped, 0);
    const QByteArray bad = SyntheticExif::Jpeg(SyntheticExif::Block(EFault::eLoop), kColour);
    EXPECT_EQ(MP_jpegWithoutUnsoundExif(bad, &dropped), SyntheticExif::Jpeg(QByteArray(), kColour));
    EXPECT_EQ(dropped, 1);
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

    static void expectPixels(const QString &path)
    {
        int error = 0;
        FIBITMAP *b = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
        ASSERT_NE(b, nullptr) << error;
        EXPECT_EQ(FreeImage_GetWidth(b), 16u);
        RGBQUAD c{};
        ASSERT_TRUE(FreeImage_GetPixelColor(b, 8, 8, &c));
        EXPECT_NEAR(c.rgbRed, kColour[2], 3);
        EXPECT_NEAR(c.rgbGreen, kColour[1], 3);
        EXPECT_NEAR(c.rgbBlue, kColour[0], 3);
        FreeImage_Unload(b);
    }

    QTemporaryDir dir;
};

TEST_F(ExifBlockFiles, BrokenBlocksOpenWithTheirPixelsAndWithoutExif)
{
    for (const SFault &f : kBroken) {
        SCOPED_TRACE(f.name);
        const QByteArray block = SyntheticExif::Block(f.fault);
        for (const QString &path : {write("broken.jpg", SyntheticExif::Jpeg(block, kColour)), png("broken.png", block)}) {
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
                FreeImage_Unload(source);
            }
        }
        // A project's metadata file with the block.
        CExifData fromProject;
        fromProject.LoadExifFromCarrier(SyntheticExif::Jpeg(block, kColour));
        EXPECT_TRUE(fromProject.m_strCameraMaker.isEmpty());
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
