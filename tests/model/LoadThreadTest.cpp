// Parallel loading of image files in waves, readability checks and failures.
#include "model/CImageFile.h"
#include "model/CImageLoadThread.h"
#include "app/HDRProgressThread.h"
#include "app/ProgressService.h"
#include "app/SMessage.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/SyntheticDng.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <QMutex>
#include <QMutexLocker>
#include <gtest/gtest.h>

#include <cstring>

namespace {
namespace loadthreadtest {

// Shared ground for the loader tests: known global settings, a folder whose name has a space and
// umlauts so that path encoding is exercised, and helpers that write one readable picture or one
// text file.
class LoadThreads : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        // With matching off no preview luminance is worked out, and the loader reports -1 for it.
        // The switch is static, so TearDown turns it on again, even after a failed assertion.
        CImageFile::SetCameraDisplayMatch(false);
        folder = TestSupport::testHome() + QStringLiteral("/Ladetest ÄÖÜ");
        QDir().mkpath(folder);
    }
    void TearDown() override { CImageFile::SetCameraDisplayMatch(true); }

    // A PNG whose width tells which file it was.
    QString image(int index)
    {
        const QString path = folder + QStringLiteral("/bild %1.png").arg(index);
        // The width is 10 + index, so file 3 is 13 pixels wide and a result in the wrong place
        // shows at once.
        FIBITMAP *bmp = FreeImage_Allocate(10 + index, 8, 24);
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bmp, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bmp);
        return path;
    }
    // The file is closed, and so written out, when `f` goes out of scope on return.
    QString textFile()
    {
        const QString path = folder + QStringLiteral("/liesmich.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no image here");
        return path;
    }
    QString folder;
};

TEST_F(LoadThreads, TenFilesRunInWavesAndKeepTheirOrder)
{
    CImageLoader loader;
    loader.SetThreadLimit(4);
    for (int i = 0; i < 10; ++i)
        loader.AddFile(image(i), true);
    // AddFile only queues a file; loading starts with Run.
    EXPECT_TRUE(loader.HasUnstartedThreads());
    loader.Run();
    // Ten files under a limit of four fill two whole waves and leave two for the last.
    EXPECT_EQ(loader.WaveSizes(), (QVector<int>{4, 4, 2}));
    ASSERT_EQ(loader.Bitmaps().size(), 10);
    // Results stand in the order of AddFile, whichever thread finishes first. The caller owns the
    // bitmaps and must unload them.
    for (int i = 0; i < 10; ++i) {
        FIBITMAP *bmp = loader.Bitmaps()[i];
        ASSERT_NE(bmp, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(bmp)), 10 + i);
        EXPECT_EQ(loader.PreviewLuminances()[i], -1.0f) << "no camera-display matching";
        FreeImage_Unload(bmp);
    }
    EXPECT_FALSE(loader.HasUnstartedThreads());
}

TEST_F(LoadThreads, ACheckOnlyRunMarksReadableImagesWithoutDecoding)
{
    CImageLoader loader;
    loader.SetThreadLimit(0); // no limit: one wave
    loader.AddFile(image(1), false);
    loader.AddFile(textFile(), false);
    loader.AddFile(folder + QStringLiteral("/gibt es nicht.jpg"), false);
    loader.Run();
    EXPECT_EQ(loader.WaveSizes(), QVector<int>{3});
    // The marker says "readable" and is no decoded picture, so it is compared but not unloaded.
    // The text file and the missing file both give null.
    EXPECT_EQ(loader.Bitmaps(), (QVector<FIBITMAP *>{kLoadCheckMarker, nullptr, nullptr}));
}

TEST_F(LoadThreads, AFileThatIsNoImageGivesANullEntryAndTheOthersStillLoad)
{
    CImageLoader loader;
    loader.AddFile(image(2), true);
    loader.AddFile(textFile(), true);
    loader.AddFile(image(3), true);
    loader.Run();
    ASSERT_EQ(loader.Bitmaps().size(), 3);
    // The failed file keeps its place as a null entry, so the third file is still at index 2 and
    // callers can match results to files by index.
    EXPECT_EQ(loader.Bitmaps()[1], nullptr);
    ASSERT_NE(loader.Bitmaps()[0], nullptr);
    ASSERT_NE(loader.Bitmaps()[2], nullptr);
    EXPECT_EQ(FreeImage_GetWidth(loader.Bitmaps()[2]), 13u);
    FreeImage_Unload(loader.Bitmaps()[0]);
    FreeImage_Unload(loader.Bitmaps()[2]);
}

// The user reads why a file was left out: a name that does not exist is
// not found, an existing file that is no picture is no image.
TEST_F(LoadThreads, TheMessageNamesTheFileAndWhyItWasLeftOut)
{
    // The option reader is global; it is replaced for this test and reset at the end.
    SetProgressOptionReader([] { return int(ProgressOptionAlways); });
    struct SCase {
        QString path;
        QString line;
    };
    const SCase cases[] = {
        {folder + QStringLiteral("/gibt es nicht.jpg"), QStringLiteral("gibt es nicht.jpg: Datei nicht gefunden")},
        {textFile(), QStringLiteral("liesmich.txt: Datei ist kein Bild")},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        // The mutex and the list are declared outside the inner block so that they outlive the
        // progress object, which may still send messages while it ends.
        QMutex mutex;
        QStringList errors;
        {
            HDRProgressThread progress(1, 0);
            ProgressAddStep(1);
            // The direct connection runs the lambda in the thread that sends the message, which
            // can be a loading thread, hence the lock. A queued one would need an event loop to
            // deliver it.
            QObject::connect(
                &progress, &HDRProgressThread::sendMessage, &progress,
                [&](SMessage message, float) {
                    const QMutexLocker lock(&mutex);
                    if (message.level == 2)
                        errors << message.text;
                },
                Qt::DirectConnection);
            CImageLoader loader;
            // A check without decoding reports its reason too.
            loader.AddFile(c.path, false);
            loader.Run();
            EXPECT_EQ(loader.Bitmaps(), QVector<FIBITMAP *>{nullptr});
            // The error's wait for "continue" as the progress ends.
            QTimer::singleShot(100, &progress, [&progress] { progress.continueClicked(); });
        }
        // Read after the progress object is gone, so no message can still be on its way. The
        // comparison also fails if the same error arrives twice.
        EXPECT_EQ(errors, QStringList{c.line});
    }
    SetProgressOptionReader({});
}

} // namespace loadthreadtest
} // namespace

namespace {
namespace loadthreadtest {

// With direct reading on, an uncompressed 16-bit RGB TIFF comes as a header
// bitmap and its RGB48 picture; other files, and every file without the
// option, come as ordinary bitmaps.
TEST_F(LoadThreads, DirectReadingHandsOverSixteenBitTiffPicturesAsRGB48)
{
    const int w = 6, h = 4;
    FIBITMAP *deep = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        // Scan lines run bottom up, so h - 1 - y makes y count from the top, the order in which
        // the RGB48 picture is expected.
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(deep, h - 1 - y));
        for (int i = 0; i < w * 3; ++i)
            p[i] = static_cast<unsigned short>(1000 * y + i);
    }
    const QString deepPath = folder + QStringLiteral("/tief ä.tif");
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, deep, QFile::encodeName(deepPath).constData(), TIFF_NONE));
    FreeImage_Unload(deep);
    // An ordinary 8-bit-per-channel TIFF, which must come as a full bitmap even with direct
    // reading on.
    FIBITMAP *flat = FreeImage_Allocate(w, h, 24);
    const QString flatPath = folder + QStringLiteral("/flach.tif");
    ASSERT_TRUE(FreeImage_Save(FIF_TIFF, flat, QFile::encodeName(flatPath).constData(), TIFF_NONE));
    FreeImage_Unload(flat);

    for (const bool direct : {true, false}) {
        CImageLoader loader;
        loader.SetDirectRGB48(direct);
        loader.AddFile(deepPath, true);
        loader.AddFile(flatPath, true);
        loader.Run();
        ASSERT_EQ(loader.Bitmaps().size(), 2);
        FIBITMAP *header = loader.Bitmaps()[0];
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(header)), w);
        // On the direct road the bitmap carries the size but no pixels; those are in the separate
        // RGB48 buffer.
        EXPECT_EQ(bool(FreeImage_HasPixels(header)), !direct);
        // Taking the buffer passes it to the caller, who releases it with std::free. A second call
        // gives null, so it cannot be freed twice.
        std::uint16_t *pixels = loader.TakeRGB48(0);
        EXPECT_EQ(pixels != nullptr, direct);
        if (pixels) {
            EXPECT_EQ(pixels[0], 0);
            // Index 3 * 6 * 3 + 5 = 59 is value 5 of the bottom row, written as 1000 * 3 + 5 =
            // 3005.
            EXPECT_EQ(pixels[(std::size_t(h - 1) * w) * 3 + 5], 3005) << "rows top first";
            EXPECT_EQ(loader.TakeRGB48(0), nullptr) << "handed over once";
            std::free(pixels);
        }
        EXPECT_EQ(loader.TakeRGB48(1), nullptr);
        // An index past the two files gives null as well.
        EXPECT_EQ(loader.TakeRGB48(7), nullptr);
        ASSERT_NE(loader.Bitmaps()[1], nullptr);
        EXPECT_TRUE(FreeImage_HasPixels(loader.Bitmaps()[1]));
        for (FIBITMAP *b : loader.Bitmaps())
            FreeImage_Unload(b);
    }

    // A picture refused for its size is refused on the direct road too, with
    // the loader's reason.
    CImageFile::SetLoadMemoryLimit(1000);
    CImageLoader refused;
    refused.SetDirectRGB48(true);
    refused.AddFile(deepPath, true);
    refused.Run();
    // The limit is static, so it is lifted right after the run and before the assertions, one of
    // which could leave the test early and pass the limit on.
    CImageFile::SetLoadMemoryLimit(0);
    ASSERT_EQ(refused.Bitmaps().size(), 1);
    EXPECT_EQ(refused.Bitmaps()[0], nullptr);
    EXPECT_EQ(refused.TakeRGB48(0), nullptr);
    EXPECT_EQ(refused.Errors()[0], int(CImageFile::eTOO_LARGE));
}

} // namespace loadthreadtest
} // namespace

namespace {
namespace loadthreadtest {

// A RAW file without an embedded preview is developed once more for the
// preview's luminance; beside the picture's own decode (memory for two) or
// after it (memory for one), the bitmap and the luminance are the same.
TEST_F(LoadThreads, RawPreviewLuminanceBesideTheDecodeMatchesOneAfterTheOther)
{
    const QString path = folder + QStringLiteral("/kamera.dng");
    ASSERT_TRUE(TestSupport::writeSyntheticDng(path, 97, 63));
    CImageFile::SetCameraDisplayMatch(true);
    // Reads the header alone, enough to work out the memory that one decode of this file needs.
    FIBITMAP *header = FreeImage_Load(FIF_RAW, QFile::encodeName(path).constData(), FIF_LOAD_NOPIXELS);
    ASSERT_NE(header, nullptr);
    const quint64 need =
        CImageFile::LoadMemoryNeed(FreeImage_GetWidth(header), FreeImage_GetHeight(header), FreeImage_GetBPP(header));
    FreeImage_Unload(header);

    // The start values differ from a real result, and -2 also from the -1 of "no luminance", so a
    // field that was never written is noticed.
    struct Result {
        FIBITMAP *bitmap = nullptr;
        float luminance = -2.0f;
        int error = -1;
    };
    Result results[2];
    // Four times the need leaves room for both decodes at once; need + 1 admits one but not two,
    // so they have to follow each other.
    const quint64 limits[2] = {need * 4, need + 1}; // beside, then after
    for (int i = 0; i < 2; ++i) {
        CImageFile::SetLoadMemoryLimit(limits[i]);
        results[i].bitmap = CImageFile::LoadImageToFiBitmap(path, &results[i].luminance, &results[i].error);
    }
    CImageFile::SetLoadMemoryLimit(0);
    for (const Result &r : results) {
        ASSERT_NE(r.bitmap, nullptr);
        EXPECT_EQ(r.error, int(CImageFile::eOK));
        EXPECT_GT(r.luminance, 0.0f);
    }
    // Compared exactly, without a tolerance: the order of the decodes must not alter the result at
    // all.
    EXPECT_EQ(results[0].luminance, results[1].luminance);
    // FreeImage_GetLine is the row length in bytes without padding, so undefined padding bytes
    // cannot count as a difference. Both lengths must agree before the rows are compared.
    const unsigned h = FreeImage_GetHeight(results[0].bitmap), line = FreeImage_GetLine(results[0].bitmap);
    ASSERT_EQ(FreeImage_GetLine(results[1].bitmap), line);
    int differing = 0;
    for (unsigned y = 0; y < h; ++y)
        differing += std::memcmp(FreeImage_GetScanLine(results[0].bitmap, int(y)),
                                 FreeImage_GetScanLine(results[1].bitmap, int(y)), line) != 0;
    EXPECT_EQ(differing, 0);
    for (const Result &r : results)
        FreeImage_Unload(r.bitmap);
}

} // namespace loadthreadtest
} // namespace
