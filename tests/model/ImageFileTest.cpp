/*
 * Checks how image files are recognised, loaded, saved and turned upright, using small pictures
 * generated at run time in a temporary folder. The pictures carry a red square in the visual
 * top-left corner; after a round trip or a rotation, the corner where it is found tells how the
 * picture was turned. Orientation data is attached either as a metadata tag in memory or as a raw
 * Exif block that goes through a JPEG file. Automatic rotation is a global switch, so the fixture
 * turns it off before and after each test. Bitmaps are plain FreeImage handles that the tests
 * unload themselves.
 */
#include "model/CImageFile.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <iterator>
#include <thread>
#include <vector>

namespace {
namespace imagefiletest {

// The values are the indices of the samples in markedCorner, so both must keep the same order.
enum ECorner { eTOP_LEFT, eTOP_RIGHT, eBOTTOM_LEFT, eBOTTOM_RIGHT };

// A 24-bit picture, black but for a red square in its visual top-left corner.
FIBITMAP *markedBitmap(int width, int height, int block)
{
    FIBITMAP *bitmap = FreeImage_Allocate(width, height, 24);
    for (int y = 0; y < height; ++y) {
        // FreeImage stores the bottom row first, so visual row y is scan line height - 1 - y.
        BYTE *line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        std::memset(line, 0, std::size_t(width) * 3);
        if (y < block)
            for (int x = 0; x < block; ++x)
                line[x * 3 + FI_RGBA_RED] = 255;
    }
    return bitmap;
}

// Takes y from the visual top, like markedBitmap. The factor 3 requires a 24-bit bitmap.
int redAt(FIBITMAP *bitmap, int x, int y)
{
    const int height = int(FreeImage_GetHeight(bitmap));
    return FreeImage_GetScanLine(bitmap, height - 1 - y)[x * 3 + FI_RGBA_RED];
}

// The corner where the red square is now, -1 when it is not in exactly one.
int markedCorner(FIBITMAP *bitmap, int inset)
{
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    // The inset moves the samples inward from the edges; for JPEG files this keeps them inside the
    // square, away from its blurred border.
    const int reds[4] = {redAt(bitmap, inset, inset), redAt(bitmap, w - 1 - inset, inset),
                         redAt(bitmap, inset, h - 1 - inset), redAt(bitmap, w - 1 - inset, h - 1 - inset)};
    int found = -1;
    for (int c = 0; c < 4; ++c) {
        // Above 180 a corner counts as red and up to 80 as black. A value between them, or a
        // second red corner, makes the answer -1, so a smeared picture cannot pass for a turned
        // one.
        if (reds[c] > 180) {
            if (found >= 0)
                return -1;
            found = c;
        } else if (reds[c] > 80) {
            return -1;
        }
    }
    return found;
}

void setOrientationTag(FIBITMAP *bitmap, WORD value)
{
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    // One value of type SHORT takes 2 bytes. Type, count and length have to be set before the
    // value, because FreeImage checks them against each other and copies that many bytes.
    FreeImage_SetTagLength(tag, 2);
    FreeImage_SetTagValue(tag, &value);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    // The bitmap keeps its own copy of the tag, so this one has to be deleted here.
    FreeImage_DeleteTag(tag);
}

// The APP1 block of a JPEG: "Exif", a little-endian TIFF header and one IFD
// holding only the orientation. FreeImage writes it as it stands.
void attachExifOrientation(FIBITMAP *bitmap, unsigned char orientation)
{
    const unsigned char exif[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                  0x12, 0x01, 3, 0, 1, 0, 0, 0, orientation, 0, 0, 0, 0, 0, 0, 0};
    FITAG *tag = FreeImage_CreateTag();
    FreeImage_SetTagKey(tag, "ExifRaw");
    // The block is passed as single bytes, so length and count are the same number.
    FreeImage_SetTagLength(tag, sizeof exif);
    FreeImage_SetTagCount(tag, sizeof exif);
    FreeImage_SetTagType(tag, FIDT_BYTE);
    FreeImage_SetTagValue(tag, exif);
    FreeImage_SetMetadata(FIMD_EXIF_RAW, bitmap, "ExifRaw", tag);
    FreeImage_DeleteTag(tag);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if every byte was accepted. An empty array also succeeds and leaves an empty file,
// which the test for unreadable files relies on.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Name -> size and modification time of everything below a folder.
QMap<QString, QString> snapshot(const QString &folder)
{
    QMap<QString, QString> entries;
    // Hidden entries are included so that a leftover temporary file with a leading dot would be
    // noticed too.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        // Two snapshots are equal only if no entry was added, removed, resized or rewritten at
        // another time.
        entries.insert(it.filePath(), QString::number(it.fileInfo().size()) + QLatin1Char('@') +
                                          QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch()));
    }
    return entries;
}

class ImageFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a fresh folder, which QTemporaryDir deletes with its contents when the
        // fixture is destroyed.
        m_dir = std::make_unique<QTemporaryDir>(TestSupport::testHome() + QStringLiteral("/imagefile-XXXXXX"));
        ASSERT_TRUE(m_dir->isValid());
        CImageFile::SetAutoRotate(false);
    }
    void TearDown() override { CImageFile::SetAutoRotate(false); }
    // Only builds the name; nothing is created on disk.
    QString path(const QString &name) const { return m_dir->filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

TEST_F(ImageFileTest, PathsWithSpacesAndNonAsciiCharactersSaveAndLoad)
{
    const QString folder = path(QStringLiteral("Ordner mit Leerzeichen äöü 日本"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct SCase
    {
        const char *name;
        int format;
        int flags;
    };
    const SCase cases[] = {{"Bild € ß.png", FIF_PNG, 0}, {"Фото 写真.jpg", FIF_JPEG, JPEG_QUALITYSUPERB},
                           {"tiff file ñ.tif", FIF_TIFF, 0}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder + QLatin1Char('/') + QString::fromUtf8(c.name);
        FIBITMAP *source = markedBitmap(32, 16, 8);
        ASSERT_TRUE(CImageFile::Save(c.format, source, file, c.flags));
        FreeImage_Unload(source);
        ASSERT_TRUE(QFileInfo(file).isFile());

        EXPECT_EQ(CImageFile::GetFileType(file, 0), c.format);
        EXPECT_EQ(CImageFile::GetFIFFromFilename(file), c.format);
        // Start values that a successful load of an ordinary picture does not produce, so the
        // checks below prove that both outputs were written.
        float luminance = 0.5f;
        int error = -1;
        FIBITMAP *loaded = CImageFile::LoadImageToFiBitmap(file, &luminance, &error);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(error, CImageFile::eOK);
        EXPECT_EQ(luminance, -1.0f); // not a RAW file
        EXPECT_EQ(FreeImage_GetWidth(loaded), 32u);
        EXPECT_EQ(FreeImage_GetHeight(loaded), 16u);
        // The square is 8 pixels wide, so an inset of 3 samples well inside it, which matters for
        // the JPEG case.
        EXPECT_EQ(markedCorner(loaded, 3), eTOP_LEFT);
        FreeImage_Unload(loaded);
    }
}

TEST_F(ImageFileTest, ContentsDecideTheFormatBeforeTheName)
{
    const QString file = path(QStringLiteral("really a png.jpg"));
    FIBITMAP *source = markedBitmap(16, 16, 4);
    // PNG data goes into a file named .jpg. The name alone still says JPEG, while GetFileType and
    // ReadableFormat follow the contents, and the load has to do the same to succeed.
    ASSERT_TRUE(CImageFile::Save(FIF_PNG, source, file, 0));
    FreeImage_Unload(source);

    EXPECT_EQ(CImageFile::GetFIFFromFilename(file), FIF_JPEG);
    EXPECT_EQ(CImageFile::GetFileType(file), FIF_PNG);
    EXPECT_EQ(CImageFile::ReadableFormat(file), FIF_PNG);
    FIBITMAP *loaded = CImageFile::LoadImageToFiBitmap(file, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(markedCorner(loaded, 1), eTOP_LEFT);
    FreeImage_Unload(loaded);
}

// Loader threads name formats at the same time: each must get its own
// answer, and (under the address sanitizer) none may read freed memory.
TEST_F(ImageFileTest, FormatFromTheNameIsSafeFromManyThreads)
{
    const struct { const char *name; int fif; } cases[] = {
        {"a.tif", FIF_TIFF}, {"b.png", FIF_PNG}, {"c.jpeg", FIF_JPEG}, {"d.hdr", FIF_HDR},
        {"e.exr", FIF_EXR}, {"f.nef", FIF_RAW}, {"g.unknown", FIF_UNKNOWN}, {"h.jp2", FIF_JP2}};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 400; ++i) {
                // The thread number shifts the starting point, so threads at the same step ask for
                // different names and a mixed-up answer is counted as wrong.
                const auto &c = cases[(t + i) % std::size(cases)];
                if (CImageFile::GetFIFFromFilename(QString::fromLatin1(c.name)) != c.fif)
                    ++wrong;
            }
        });
    // All threads must have ended before the counter is read and the captured locals go out of
    // scope.
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST_F(ImageFileTest, UnreadableFilesGiveAClearErrorAndChangeNothingOnDisk)
{
    FIBITMAP *source = markedBitmap(64, 64, 8);
    ASSERT_TRUE(CImageFile::Save(FIF_PNG, source, path(QStringLiteral("good.png")), 0));
    ASSERT_TRUE(CImageFile::Save(FIF_JPEG, source, path(QStringLiteral("good.jpg")), 0));
    FreeImage_Unload(source);
    const QByteArray png = readAll(path(QStringLiteral("good.png")));
    const QByteArray jpg = readAll(path(QStringLiteral("good.jpg")));
    // A PNG cut inside its image data opens with the rows it holds (see the
    // incomplete-file tests); one cut before them has nothing to show.
    ASSERT_TRUE(writeAll(path(QStringLiteral("head.png")), png.left(40)));
    // Unlike a PNG cut inside its image data, a JPEG cut in half is expected to be refused.
    ASSERT_TRUE(writeAll(path(QStringLiteral("half.jpg")), jpg.left(jpg.size() / 2)));
    ASSERT_TRUE(writeAll(path(QStringLiteral("notes.jpg")), "just some text, no picture\n"));
    ASSERT_TRUE(writeAll(path(QStringLiteral("empty.png")), QByteArray()));
    // A folder with a picture's name must be reported as not found, not as a damaged picture.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("folder.png"))));

    struct SCase
    {
        QString file;
        int error;
    };
    // The error tells how far the load got: no such file, contents that no format recognises, or a
    // known format whose data cannot be decoded.
    const SCase cases[] = {
        {path(QStringLiteral("missing.png")), CImageFile::eFILE_NOT_FOUND},
        {QString(), CImageFile::eFILE_NOT_FOUND},
        {path(QStringLiteral("folder.png")), CImageFile::eFILE_NOT_FOUND},
        {path(QStringLiteral("../../../../../../../../etc/no-such-picture.png")), CImageFile::eFILE_NOT_FOUND},
        {path(QStringLiteral("notes.jpg")), CImageFile::eNOT_AN_IMAGE},
        {path(QStringLiteral("head.png")), CImageFile::eDECODE_FAILED},
        {path(QStringLiteral("half.jpg")), CImageFile::eDECODE_FAILED},
        // Empty contents say nothing, so the name's format is tried and fails.
        {path(QStringLiteral("empty.png")), CImageFile::eNOT_AN_IMAGE},
    };
    // Taken after the test files are written and before the first load, so any difference at the
    // end comes from loading.
    const auto before = snapshot(m_dir->path());
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Set to other values in each round, so that a failed load must itself write both the
        // error and the luminance of -1.
        float luminance = 0.5f;
        int error = -1;
        EXPECT_EQ(CImageFile::LoadImageToFiBitmap(c.file, &luminance, &error), nullptr);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(luminance, -1.0f);
        EXPECT_FALSE(CImageFile::ErrorText(error).isEmpty());
    }
    EXPECT_EQ(snapshot(m_dir->path()), before);
    EXPECT_NE(CImageFile::ErrorText(CImageFile::eNOT_AN_IMAGE), CImageFile::ErrorText(CImageFile::eDECODE_FAILED));
}

TEST_F(ImageFileTest, SaveReportsFailureAndWritesNothing)
{
    FIBITMAP *source = markedBitmap(8, 8, 2);
    // Save must not create the missing folder on the way.
    const QString intoMissingFolder = path(QStringLiteral("no such folder/out.png"));
    EXPECT_FALSE(CImageFile::Save(FIF_PNG, source, intoMissingFolder, 0));
    EXPECT_FALSE(QFileInfo::exists(intoMissingFolder));
    EXPECT_FALSE(CImageFile::Save(FIF_PNG, nullptr, path(QStringLiteral("null.png")), 0));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("null.png"))));
    EXPECT_FALSE(CImageFile::Save(FIF_PNG, source, QString(), 0));
    // Failed saves leave the bitmap with the caller, so it is still unloaded here.
    FreeImage_Unload(source);
}

// Orientation 6 must turn clockwise (top-left to top-right), 8
// counter-clockwise (top-left to bottom-left), 3 by half a turn; the
// upright and the mirrored values leave the bitmap alone.
TEST_F(ImageFileTest, OrientationStepFollowsTheTagAndTheSwitch)
{
    struct SCase
    {
        WORD orientation;
        int corner; // -1: unchanged
    };
    const SCase cases[] = {{1, -1}, {2, -1}, {3, eBOTTOM_RIGHT}, {4, -1},
                           {5, -1}, {6, eTOP_RIGHT},  {7, -1},  {8, eBOTTOM_LEFT}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.orientation);
        // A picture of 4 x 2 with a single red pixel shows a quarter turn by its size, 2 x 4, as
        // well as by its corner. No compression is involved, so an inset of 0 is exact.
        FIBITMAP *bitmap = markedBitmap(4, 2, 1);
        setOrientationTag(bitmap, c.orientation);
        ASSERT_EQ(CImageFile::ExifOrientation(bitmap), c.orientation);

        CImageFile::SetAutoRotate(false);
        // With the switch off, the same pointer comes back for every orientation and the bitmap is
        // still valid for the next step.
        EXPECT_EQ(CImageFile::ApplyExifOrientation(bitmap), bitmap);

        CImageFile::SetAutoRotate(true);
        // From here on only the result may be used: if the picture was turned, the bitmap passed
        // in no longer exists.
        FIBITMAP *result = CImageFile::ApplyExifOrientation(bitmap);
        ASSERT_NE(result, nullptr);
        if (c.corner < 0) {
            EXPECT_EQ(result, bitmap);
            EXPECT_EQ(markedCorner(result, 0), eTOP_LEFT);
        } else {
            EXPECT_NE(result, bitmap); // the given bitmap has been unloaded
            // Orientation 3 is a half turn and keeps 4 x 2; 6 and 8 swap width and height.
            const bool quarter = c.orientation != 3;
            EXPECT_EQ(FreeImage_GetWidth(result), quarter ? 2u : 4u);
            EXPECT_EQ(FreeImage_GetHeight(result), quarter ? 4u : 2u);
            EXPECT_EQ(markedCorner(result, 0), c.corner);
            // Marked upright: a second pass leaves it alone.
            EXPECT_EQ(CImageFile::ExifOrientation(result), 1);
            EXPECT_EQ(CImageFile::ApplyExifOrientation(result), result);
        }
        FreeImage_Unload(result);
    }
    // A null bitmap passes through, so the result of a load can be handed straight to this step
    // even if the load failed.
    EXPECT_EQ(CImageFile::ApplyExifOrientation(nullptr), nullptr);
    FIBITMAP *untagged = markedBitmap(4, 2, 1);
    // Without a tag the answer is 0, which is distinct from the upright value 1 but also leaves
    // the bitmap alone.
    EXPECT_EQ(CImageFile::ExifOrientation(untagged), 0);
    EXPECT_EQ(CImageFile::ApplyExifOrientation(untagged), untagged);
    FreeImage_Unload(untagged);
}

// JPEG files with orientation 6 and 8 written at test time: loading turns
// them upright exactly once, whether or not automatic rotation is on, and a
// plain load followed by the orientation step gives the same picture.
TEST_F(ImageFileTest, JpegWithExifOrientationIsShownUprightOnce)
{
    struct SCase
    {
        unsigned char orientation;
        int corner;
    };
    const SCase cases[] = {{6, eTOP_RIGHT}, {8, eBOTTOM_LEFT}};
    for (const SCase &c : cases) {
        SCOPED_TRACE(int(c.orientation));
        const QString file = path(QStringLiteral("gedreht %1 ü.jpg").arg(c.orientation));
        // The square of 12 pixels is larger than in the other tests, so samples at an inset of 4
        // stay clear of the edges that JPEG compression blurs.
        FIBITMAP *source = markedBitmap(48, 24, 12);
        attachExifOrientation(source, c.orientation);
        ASSERT_TRUE(CImageFile::Save(FIF_JPEG, source, file, JPEG_QUALITYSUPERB));
        FreeImage_Unload(source);

        for (bool autoRotate : {false, true}) {
            SCOPED_TRACE(autoRotate);
            CImageFile::SetAutoRotate(autoRotate);
            // The load has already turned the picture, so the orientation step must find nothing
            // left to do. A second turn for orientation 6 would give 48 x 24 again with the square
            // at the bottom right, which the checks below would catch.
            FIBITMAP *loaded = CImageFile::ApplyExifOrientation(CImageFile::LoadImageToFiBitmap(file, nullptr));
            ASSERT_NE(loaded, nullptr);
            EXPECT_EQ(FreeImage_GetWidth(loaded), 24u);
            EXPECT_EQ(FreeImage_GetHeight(loaded), 48u);
            EXPECT_EQ(markedCorner(loaded, 4), c.corner);
            FreeImage_Unload(loaded);
        }

        // Without FreeImage's own rotation the tag is still there to follow.
        FIBITMAP *plain = CImageFile::Load(FIF_JPEG, file, 0);
        ASSERT_NE(plain, nullptr);
        EXPECT_EQ(CImageFile::ExifOrientation(plain), c.orientation);
        EXPECT_EQ(markedCorner(plain, 4), eTOP_LEFT);
        CImageFile::SetAutoRotate(true);
        // The plain bitmap is given up to this call and replaced by the turned one, so only the
        // latter is unloaded.
        FIBITMAP *turned = CImageFile::ApplyExifOrientation(plain);
        ASSERT_NE(turned, nullptr);
        EXPECT_EQ(FreeImage_GetWidth(turned), 24u);
        EXPECT_EQ(markedCorner(turned, 4), c.corner);
        FreeImage_Unload(turned);
    }
}

} // namespace imagefiletest
} // namespace
