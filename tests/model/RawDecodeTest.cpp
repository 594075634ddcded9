// Camera RAW files are developed once, straight through LibRaw: the load gives
// the words, size and preview luminance FreeImage's own RAW reader gives.
#include "model/CImageFile.h"
#include "model/CImageLoadThread.h"
#include "engine/settings/MP_limits.h"
#include "imageio/MP_rawdecode.h"
#include "engine/shared/MP_statistics.h"
#include "tests/common/SyntheticDng.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {
namespace rawdecodetest {

// Writes small synthetic DNG files and checks that the program's RAW loading gives, bit for bit,
// what FreeImage's RAW reader gives for the same file. A case describes a file; writeDng turns it
// into a header, patched by setTag where the case needs it, followed by the sample words. The
// tests then load that file through CImageFile, through CImageLoader or directly through
// MP_developRaw, and compare sizes, luminance and rows with the reference. FreeImage stores its
// rows bottom up while the direct paths deliver them top down, so those comparisons flip the row
// index.
struct SDngCase {
    const char *name;
    int width;
    int height;
    bool noise;        // full-range noise instead of the scene
    bool cameraWhite;  // the file names the camera's white balance
    int samples;       // 1: colour filter mosaic, 3: linear RGB
    int orientation = 1; // the TIFF orientation the file names
};

// The synthetic DNG's head with one tag changed in place.
void setTag(QByteArray &head, std::uint16_t tag, std::uint16_t newTag, std::uint32_t value, bool shortValue)
{
    // The directory starts at byte 8: a 16-bit entry count, then 12-byte entries from byte 10, so
    // entry 2 begins at byte 34. An entry holds the tag at +0, type at +2, count at +4 and value
    // at +8. Numbers are read in the machine's own byte order, which the header has to share. A
    // tag that is not in the directory is passed over without any report.
    const int entries = *reinterpret_cast<const std::uint16_t *>(head.constData() + 8);
    for (int i = 0; i < entries; ++i) {
        char *entry = head.data() + 10 + i * 12;
        if (*reinterpret_cast<std::uint16_t *>(entry) != tag)
            continue;
        // Only the two tag bytes are replaced; type and count stay, so a renamed tag must have the
        // same layout as the old one.
        std::memcpy(entry, &newTag, 2);
        // A SHORT occupies the first two bytes of the four-byte value field, so only those are
        // written.
        if (shortValue) {
            const auto v = std::uint16_t(value);
            std::memcpy(entry + 8, &v, 2);
        } else if (value != 0) {
            std::memcpy(entry + 8, &value, 4);
        }
    }
}

bool writeDng(const QString &path, const SDngCase &c)
{
    TestSupport::SDngScene scene;
    scene.width = c.width;
    scene.height = c.height;
    // The unmodified scene needs no patched header, so the shared writer makes the file; any
    // deviation takes the longer path below.
    if (!c.noise && c.cameraWhite && c.samples == 1 && c.orientation == 1)
        return TestSupport::writeSyntheticDng(path, scene);
    QByteArray head = TestSupport::makeSyntheticDngHead(scene);
    // Passing the same tag as old and new changes just the value.
    setTag(head, 274, 274, std::uint32_t(c.orientation), true);
    if (!c.cameraWhite) // AsShotNeutral becomes AnalogBalance (same type, same place in the tag order)
        setTag(head, 50728, 50727, 0, false);
    if (c.samples == 3) {
        setTag(head, 262, 262, 34892, true); // LinearRaw
        setTag(head, 277, 277, 3, true);
        // Three 16-bit samples take 6 bytes a pixel, so the strip of the 40 x 30 case is 7200
        // bytes long. The strip length must match the words written below.
        setTag(head, 279, 279, std::uint32_t(c.width) * std::uint32_t(c.height) * 6, false);
    }
    std::vector<std::uint16_t> words(std::size_t(c.width) * std::size_t(c.height) * std::size_t(c.samples));
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(11);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            for (int s = 0; s < c.samples; ++s) {
                // In the mosaic, even rows alternate colours 0 and 1 and odd rows 1 and 2: (0,0)
                // is 0, (1,0) and (0,1) are 1, (1,1) is 2. With three samples the sample index is
                // the colour itself.
                const int colour = c.samples == 3 ? s : ((y & 1) == 0 ? ((x & 1) == 0 ? 0 : 1) : ((x & 1) == 0 ? 1 : 2));
                words[(std::size_t(y) * std::size_t(c.width) + std::size_t(x)) * std::size_t(c.samples) + std::size_t(s)] =
                    c.noise ? std::uint16_t(random() & 0xffff) : TestSupport::dngSceneValue(scene, x, y, colour);
            }
    QFile f(path);
    // The result is true only when the header and all words were written in full, so that a
    // truncated file does not pass for a decoding difference.
    return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() &&
           f.write(reinterpret_cast<const char *>(words.data()), qint64(words.size() * 2)) == qint64(words.size() * 2);
}

// The luminance of FreeImage's preview load (for these files, which hold no
// preview: its 8-bit development), each value as the high byte of a word.
float freeImagePreviewLuminance(const QString &path)
{
    // A failed load returns -1, which the callers notice because they require a positive luminance
    // or compare it with the loader's value.
    FIBITMAP *preview = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), RAW_PREVIEW);
    if (!preview)
        return -1.0f;
    const int w = int(FreeImage_GetWidth(preview)), h = int(FreeImage_GetHeight(preview));
    // This is a non-fatal check because gtest's ASSERT macros need a function returning void.
    EXPECT_EQ(FreeImage_GetBPP(preview), 24u);
    std::vector<unsigned short> rgb48(std::size_t(w) * std::size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        const BYTE *line = FreeImage_GetScanLine(preview, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            unsigned short *out = rgb48.data() + (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            // The FI_RGBA constants give the byte position of each colour in FreeImage's pixel,
            // whatever its channel order. A value of 200 becomes 51200.
            out[0] = static_cast<unsigned short>(line[x * 3 + FI_RGBA_RED] << 8);
            out[1] = static_cast<unsigned short>(line[x * 3 + FI_RGBA_GREEN] << 8);
            out[2] = static_cast<unsigned short>(line[x * 3 + FI_RGBA_BLUE] << 8);
        }
    }
    FreeImage_Unload(preview);
    return MP_UI_GetAverageLuminance(float(w), float(h), rgb48.data());
}

class RawDecode : public testing::Test
{
protected:
    // The file names repeat from run to run, and writeDng overwrites what an earlier run left in
    // the folder.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        folder = TestSupport::testHome() + QStringLiteral("/RAW Entwicklung");
        QDir().mkpath(folder);
    }
    // The display match setting is static and outlives the fixture, so it is put back even when a
    // test stopped early with it switched off.
    void TearDown() override { CImageFile::SetCameraDisplayMatch(true); }
    QString folder;
};

TEST_F(RawDecode, GivesTheWordsAndPreviewLuminanceOfFreeImagesReader)
{
    // Each case aims at another branch of the development. At width 33 a row has 198 bytes of
    // pixels and FreeImage pads it to 200.
    const SDngCase cases[] = {
        {"scene", 97, 63, false, true, 1},
        {"noise", 61, 45, true, true, 1},       // every value: the 8-bit curve and clipping
        {"odd rows", 33, 100, true, true, 1},   // rows padded to whole 4 bytes
        {"auto white", 64, 48, true, false, 1}, // white balance measured over the picture
        {"linear", 40, 30, true, true, 3},      // no mosaic to interpolate
    };
    for (const SDngCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QStringLiteral("/%1.dng").arg(QLatin1String(c.name));
        ASSERT_TRUE(writeDng(path, c));
        FIBITMAP *reference = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(reference, nullptr);
        const float referenceLuminance = freeImagePreviewLuminance(path);
        ASSERT_GT(referenceLuminance, 0.0f);
        // The setting may affect the reported luminance only: with it off the load reports -1,
        // while the pixels must equal the same reference both times.
        for (const bool match : {true, false}) {
            CImageFile::SetCameraDisplayMatch(match);
            // The start value differs from both expected results, so a load that never sets the
            // luminance fails.
            float luminance = -2.0f;
            int error = -1;
            FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(path, &luminance, &error);
            ASSERT_NE(bitmap, nullptr);
            EXPECT_EQ(error, int(CImageFile::eOK));
            EXPECT_EQ(luminance, match ? referenceLuminance : -1.0f);
            ASSERT_EQ(FreeImage_GetImageType(bitmap), FIT_RGB16);
            ASSERT_EQ(FreeImage_GetWidth(bitmap), FreeImage_GetWidth(reference));
            ASSERT_EQ(FreeImage_GetHeight(bitmap), FreeImage_GetHeight(reference));
            ASSERT_EQ(FreeImage_GetLine(bitmap), FreeImage_GetLine(reference));
            EXPECT_EQ(FreeImage_GetDotsPerMeterX(bitmap), FreeImage_GetDotsPerMeterX(reference));
            EXPECT_EQ(FreeImage_GetDotsPerMeterY(bitmap), FreeImage_GetDotsPerMeterY(reference));
            // Only the number of tags in each metadata model is compared, not their contents.
            for (int model = FIMD_COMMENTS; model <= FIMD_EXIF_RAW; ++model)
                EXPECT_EQ(FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), bitmap),
                          FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), reference));
            int differingRows = 0;
            // Both bitmaps are bottom up, so equal line numbers belong together. FreeImage_GetLine
            // excludes the padding bytes, whose contents mean nothing. Counting the rows gives one
            // message for a picture instead of one per row.
            for (unsigned y = 0; y < FreeImage_GetHeight(bitmap); ++y)
                differingRows += std::memcmp(FreeImage_GetScanLine(bitmap, int(y)), FreeImage_GetScanLine(reference, int(y)),
                                             FreeImage_GetLine(bitmap)) != 0;
            EXPECT_EQ(differingRows, 0);
            FreeImage_Unload(bitmap);
        }
        FreeImage_Unload(reference);
    }
}

// The load threads of a series take the picture straight as RGB48 rows, top
// row first: FreeImage's words turned upright, with the same luminance.
TEST_F(RawDecode, TheLoadThreadHandsOverFreeImagesWordsAsRGB48)
{
    const SDngCase cases[] = {{"scene", 97, 63, false, true, 1}, {"odd rows", 33, 100, true, true, 1}};
    for (const SDngCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QStringLiteral("/direkt %1.dng").arg(QLatin1String(c.name));
        ASSERT_TRUE(writeDng(path, c));
        FIBITMAP *reference = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(reference, nullptr);
        const int w = int(FreeImage_GetWidth(reference)), h = int(FreeImage_GetHeight(reference));
        CImageLoader loader;
        loader.SetDirectRGB48(true);
        loader.AddFile(path, true);
        loader.Run();
        // A missing entry yields null here, which the assertions below turn into a failure before
        // anything is read.
        FIBITMAP *header = loader.Bitmaps().value(0, nullptr);
        // Taking the buffer makes the caller its owner; it is released with std::free below.
        std::uint16_t *rgb48 = loader.TakeRGB48(0);
        ASSERT_NE(header, nullptr);
        ASSERT_NE(rgb48, nullptr);
        // The bitmap only carries the size in this mode; the pixels exist solely in the RGB48
        // buffer.
        EXPECT_FALSE(FreeImage_HasPixels(header));
        EXPECT_EQ(int(FreeImage_GetWidth(header)), w);
        EXPECT_EQ(int(FreeImage_GetHeight(header)), h);
        EXPECT_EQ(loader.PreviewLuminances().value(0, -2.0f), freeImagePreviewLuminance(path));
        int differingRows = 0;
        // The buffer's rows follow each other without padding, w * 3 words or w * 6 bytes apart.
        // The pointer offset counts words and the comparison length counts bytes.
        for (int y = 0; y < h; ++y)
            differingRows += std::memcmp(rgb48 + std::size_t(y) * std::size_t(w) * 3,
                                         FreeImage_GetScanLine(reference, h - 1 - y), std::size_t(w) * 6) != 0;
        EXPECT_EQ(differingRows, 0);
        std::free(rgb48);
        FreeImage_Unload(header);
        FreeImage_Unload(reference);
    }
}

// The display luminance is read off the linear picture: the same value,
// bit for bit, as the display picture written out whole gives, and the
// same linear picture, for sides of every remainder by 4.
TEST_F(RawDecode, TheDisplayLuminanceOfTheLinearPictureIsTheWrittenPicturesOwn)
{
    // Widths and heights together leave every remainder by 4: 64 x 48 leaves 0 and 0, 61 x 45
    // leaves 1 and 1, 42 x 31 leaves 2 and 3.
    const SDngCase cases[] = {
        {"scene", 97, 63, false, true, 1},
        {"noise", 61, 45, true, true, 1},
        {"odd rows", 33, 100, true, true, 1},
        {"auto white", 64, 48, true, false, 1},
        {"linear", 40, 30, true, true, 3},
        {"two and three over", 42, 31, true, true, 1},
    };
    for (const SDngCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder + QStringLiteral("/anzeige %1.dng").arg(QLatin1String(c.name));
        ASSERT_TRUE(writeDng(path, c));
        const QByteArray native = QFile::encodeName(path);
        float luminance[2] = {-2.0f, -2.0f};
        std::vector<std::uint16_t> words[2];
        int sizes[2][2] = {};
        // Run 0 reads the luminance off the linear picture, run 1 takes it from the display
        // picture written out whole.
        for (const int byCopy : {0, 1}) {
            SRawDevelopment request;
            request.displayLuminance = true;
            request.displayByCopy = byCopy != 0;
            // The developer calls this once the size is known and writes into the memory it
            // returns. The vectors are declared outside the loop, so that memory is still there
            // for the comparison after both runs.
            request.target = [&, byCopy](int w, int h) {
                sizes[byCopy][0] = w;
                sizes[byCopy][1] = h;
                words[byCopy].assign(std::size_t(w) * std::size_t(h) * 3, 0);
                // The stride is in bytes, hence 6 per pixel although the vector holds 3 words per
                // pixel.
                return SRawTarget{reinterpret_cast<unsigned char *>(words[byCopy].data()), std::ptrdiff_t(w) * 6};
            };
            const SRawDeveloped developed = MP_developRaw(native.constData(), request);
            ASSERT_TRUE(developed.developed);
            luminance[byCopy] = developed.displayLuminance;
        }
        // Two runs that both left the start value would also be equal, so a real luminance is
        // required first.
        EXPECT_GT(luminance[1], 0.0f);
        EXPECT_EQ(luminance[0], luminance[1]);
        EXPECT_EQ(sizes[0][0], sizes[1][0]);
        EXPECT_EQ(sizes[0][1], sizes[1][1]);
        // Comparing inside EXPECT_TRUE keeps gtest from printing the vectors' elements on failure.
        EXPECT_TRUE(words[0] == words[1]);
    }
}

// The picture is written turned as the file says, into rows of any stride:
// FreeImage's words (its rows bottom up) for every orientation.
TEST_F(RawDecode, EveryOrientationIsWrittenAsFreeImagesReaderWritesIt)
{
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        // The sides differ so that a missing exchange of width and height shows: orientations 5 to
        // 8 turn 37 x 22 into 22 x 37. Noise makes a wrongly mirrored row differ as well.
        const SDngCase c{"turned", 37, 22, true, true, 1, orientation};
        const QString path = folder + QStringLiteral("/gedreht %1.dng").arg(orientation);
        ASSERT_TRUE(writeDng(path, c));
        FIBITMAP *reference = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), 0);
        ASSERT_NE(reference, nullptr);
        const int w = int(FreeImage_GetWidth(reference)), h = int(FreeImage_GetHeight(reference));
        // Eight spare bytes follow each row, so 37 pixels take 222 + 8 = 230 bytes. A writer that
        // assumed tightly packed rows would put the second row in the wrong place.
        const std::ptrdiff_t stride = std::ptrdiff_t(w) * 6 + 8;
        std::vector<unsigned char> rows;
        SRawDevelopment request;
        request.target = [&](int width, int height) {
            EXPECT_EQ(width, w);
            EXPECT_EQ(height, h);
            rows.assign(std::size_t(stride) * std::size_t(height), 0);
            return SRawTarget{rows.data(), stride};
        };
        ASSERT_TRUE(MP_developRaw(QFile::encodeName(path).constData(), request).developed);
        // This shows that the target was asked for and sized as expected before the loop reads
        // from it.
        ASSERT_EQ(rows.size(), std::size_t(stride) * std::size_t(h));
        int differingRows = 0;
        for (int y = 0; y < h; ++y)
            differingRows += std::memcmp(rows.data() + std::ptrdiff_t(y) * stride, FreeImage_GetScanLine(reference, h - 1 - y),
                                         std::size_t(w) * 6) != 0;
        EXPECT_EQ(differingRows, 0);
        FreeImage_Unload(reference);
    }
}

// A grey linear file develops to one colour, which FreeImage's reader
// refuses: so does the load.
TEST_F(RawDecode, AOneColourDevelopmentIsRefusedAsBefore)
{
    const QString path = folder + QStringLiteral("/grau.dng");
    QByteArray head = TestSupport::makeSyntheticDngHead(TestSupport::SDngScene());
    // The photometric tag alone changes and the file keeps one sample per pixel, which makes it
    // grey linear data.
    setTag(head, 262, 262, 34892, true);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(head);
    // These are 64 x 48 words of 0x4040; with both bytes equal, byte order plays no part.
    f.write(QByteArray(64 * 48 * 2, '\x40'));
    f.close();
    // The reference reader has to refuse the file first, otherwise the expectations below would
    // have no basis.
    ASSERT_EQ(FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), 0), nullptr);
    float luminance = -2.0f;
    int error = -1;
    EXPECT_EQ(CImageFile::LoadImageToFiBitmap(path, &luminance, &error), nullptr);
    EXPECT_EQ(error, int(CImageFile::eDECODE_FAILED));
    // The failed load must also replace the start value -2 with -1, the value for no luminance.
    EXPECT_EQ(luminance, -1.0f);
}

} // namespace rawdecodetest
} // namespace
