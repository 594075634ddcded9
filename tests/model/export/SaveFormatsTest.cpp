// Every output format written from a small synthetic picture and read back
// with FreeImage; file names, refusals, failure reports and save flags.
#include "tests/model/export/ExportTestSupport.h"
#include "model/export/CSaveFormats.h"
#include "model/export/CSaveMetadata.h"

#include "app/CApplicationSettings.h"
#include "tests/common/FileSizeLimit.h"
#include "imageio/MP_freeimage.h"
#include "engine/settings/MP_limits.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <QSettings>

#include <cmath>
#include <unistd.h>

namespace {
namespace saveformatstest {

using namespace exporttest;

// JPEG 2000 needs at least 32 pixels a side for its resolution levels.
constexpr int W = 67, H = 41;

// GoogleTest builds a new fixture object for each TEST_F, so a test starts with an empty folder, a
// cleared reporter and an unmodified picture. The saver keeps a pointer to the reporter; since
// reporter is declared before saver, it is destroyed after it.
class SaveFormats : public testing::Test
{
protected:
    // The settings and the save options reader live outside the fixture and would leak from one
    // test into the next, so both are put back to a known state here. A failed ASSERT in SetUp
    // makes GoogleTest skip the test body.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        SetSaveOptionsReader({});
        picture = gradient(W, H);
        saver.SetReporter(&reporter);
        ASSERT_TRUE(dir.isValid());
    }
    // Drops a reader that a test installed, so that later tests in the same process do not save
    // with its options.
    void TearDown() override { SetSaveOptionsReader({}); }
    QString path(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    // Saves the current content of picture as W by H pixels. A test that changes picture must keep
    // W * H * 3 values in it, because the size is passed separately from the data.
    ESaveResult save(const QString &target)
    {
        return saver.RenderResultForSave(target, picture.data(), 100, false, nullptr, W, H, QString(), nullptr);
    }

    QTemporaryDir dir;
    std::vector<std::uint16_t> picture;
    CRecordingReporter reporter;
    CResultSaver saver;
};

// Target and written differ where the ending is only a selector: "h.tif32" lands on disk as
// "h.tif". That file shares its container with "a.tif", so the image type and bit depth are needed
// to tell 32-bit float from 8-bit output.
struct SFormatCase {
    const char *target;      // name handed to the saver
    const char *written;     // name of the file on disk
    FREE_IMAGE_FORMAT fif;   // format FreeImage finds in the file
    FREE_IMAGE_TYPE type;    // image type read back
    int bpp;                 // bits per pixel read back
    double tolerance;        // per channel, in the read-back unit
};

// Tolerances: 8-bit formats compare high bytes, 16-bit formats 16-bit
// values; float formats compare with (v / 65535)^gamma relative to 1.
const SFormatCase kFormats[] = {
    {"a.tif", "a.tif", FIF_TIFF, FIT_BITMAP, 24, 0.0},
    {"u.pn8", "u.png", FIF_PNG, FIT_BITMAP, 24, 0.0},
    {"b.jpg", "b.jpg", FIF_JPEG, FIT_BITMAP, 24, 16.0},
    {"c.tiff", "c.tiff", FIF_TIFF, FIT_RGB16, 48, 0.0},
    {"X.PNG", "X.PNG", FIF_PNG, FIT_RGB16, 48, 0.0},
    {"d.jp2", "d.jp2", FIF_JP2, FIT_RGB16, 48, 2500.0},
    {"e.ppm", "e.ppm", FIF_PBM, FIT_RGB16, 48, 0.0}, // the content test answers with its first PNM format
    {"f.hdr", "f.hdr", FIF_HDR, FIT_RGBF, 96, 0.01},
    {"g.exr", "g.exr", FIF_EXR, FIT_RGBF, 96, 0.002},
    {"h.tif32", "h.tif", FIF_TIFF, FIT_RGBF, 96, 1e-6},
    {"i.pfm", "i.pfm", FIF_PFM, FIT_RGBF, 96, 1e-6},
};

// The files of all cases stay in one folder until the test ends, so each case uses its own stem;
// otherwise a file left by an earlier case could satisfy the existence checks of a later one.
TEST_F(SaveFormats, EveryFormatIsWrittenAndReadsBackWithinItsPrecision)
{
    // The float reference: the same conversion the saver documents.
    FIBITMAP *reference = FreeImage_AllocateT(FIT_RGBF, W, H);
    ASSERT_EQ(MP_convertRGB48ToFiBitmapRGBF(W, H, reference, picture.data()), 0);
    for (const SFormatCase &c : kFormats) {
        SCOPED_TRACE(c.target);
        // Reports accumulate over saves. Without clearing, the success of the previous format
        // would still be found for this one.
        reporter.reports.clear();
        ASSERT_EQ(save(path(QLatin1String(c.target))), ESaveResult::eSaved);
        EXPECT_TRUE(reporter.Succeeded());
        EXPECT_FALSE(reporter.HasError());
        const QString written = path(QLatin1String(c.written));
        ASSERT_TRUE(QFileInfo::exists(written));
        if (QLatin1String(c.target) != QLatin1String(c.written)) {
            // A renamed save must not leave a second file under the requested name, for example
            // "u.pn8" next to "u.png".
            EXPECT_FALSE(QFileInfo::exists(path(QLatin1String(c.target))));
        }
        EXPECT_EQ(typeOf(written), c.fif);
        // FIF_PBM alone does not tell the PNM variants apart, so the two magic bytes decide: P6 is
        // the binary colour form.
        if (c.fif == FIF_PBM) {
            QFile f(written);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.read(2), QByteArray("P6")); // the raw form
        }
        FIBITMAP *b = load(written);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), W);
        EXPECT_EQ(int(FreeImage_GetHeight(b)), H);
        EXPECT_EQ(FreeImage_GetImageType(b), c.type);
        EXPECT_EQ(int(FreeImage_GetBPP(b)), c.bpp);
        // Collects the largest error over all pixels and channels, so a bad format gives one
        // failure with its worst value instead of thousands of messages.
        double worst = 0.0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                double got[3], want[3];
                pixelAt(b, x, y, got);
                if (c.type == FIT_RGBF) {
                    // Float formats are compared with the converted reference, read through the
                    // same pixelAt, so both sides use the same row order and channel order.
                    pixelAt(reference, x, y, want);
                } else {
                    for (int ch = 0; ch < 3; ++ch) {
                        // The picture holds interleaved triples, row after row: pixel (2, 1),
                        // channel 0 is at (1 * 67 + 2) * 3 = 207.
                        const std::uint16_t v = picture[(std::size_t(y) * W + x) * 3 + ch];
                        // The 8-bit expectation is truncated, not rounded: 0x12FF must become
                        // 0x12. With a tolerance of 0, a writer that rounds to 0x13 would fail.
                        want[ch] = c.type == FIT_BITMAP ? double(v >> 8) : double(v);
                    }
                }
                for (int ch = 0; ch < 3; ++ch)
                    worst = std::max(worst, std::fabs(got[ch] - want[ch]));
            }
        EXPECT_LE(worst, c.tolerance);
        FreeImage_Unload(b);
    }
    FreeImage_Unload(reference);
}

// The folders carry the same endings that trigger renaming in a file name. A replacement working
// on the whole path would point into a folder that does not exist, or change the wrong part.
TEST_F(SaveFormats, RenamingTouchesOnlyTheFileNameNeverAFolder)
{
    for (const char *folder : {"album.pn8", "album.tif32", "ALBUM.PN8"}) {
        SCOPED_TRACE(folder);
        ASSERT_TRUE(QDir(dir.path()).mkpath(QLatin1String(folder)));
        const QString base = path(QLatin1String(folder)) + QLatin1Char('/');
        ASSERT_EQ(save(base + QStringLiteral("x.pn8")), ESaveResult::eSaved);
        ASSERT_EQ(save(base + QStringLiteral("y.TIF32")), ESaveResult::eSaved);
        EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("x.png")));
        EXPECT_TRUE(QFileInfo::exists(base + QStringLiteral("y.tif")));
        // Exactly the two renamed files may be there. On a file system that ignores case,
        // "ALBUM.PN8" is the folder of the first round; the saves then replace the same two files
        // and the count still holds.
        EXPECT_EQ(QDir(base).entryList(QDir::Files).size(), 2);
    }
    // The same rule checked on the plain string function, without touching the disk. In the last
    // case the ending .tiff stays as it is although the folder ends in .tif32.
    EXPECT_EQ(SaveFileName(QStringLiteral("/a.pn8/b.pn8")), QStringLiteral("/a.pn8/b.png"));
    EXPECT_EQ(SaveFileName(QStringLiteral("/a.tif32/b.Tif32")), QStringLiteral("/a.tif32/b.tif"));
    EXPECT_EQ(SaveFileName(QStringLiteral("/a.tif32/b.tiff")), QStringLiteral("/a.tif32/b.tiff"));
}

// Covers endings close to accepted ones: "p.tif3" is a cut-off .tif32, "p.jpeg" is not taken as
// .jpg, and "p" has no ending at all.
TEST_F(SaveFormats, AnUnlistedEndingIsRefusedWithAMessage)
{
    for (const char *name : {"p.gif", "p.bmp", "p", "p.tif3", "p.jpeg"}) {
        SCOPED_TRACE(name);
        reporter.reports.clear();
        EXPECT_EQ(save(path(QLatin1String(name))), ESaveResult::eUnsupportedFormat);
        EXPECT_TRUE(reporter.HasError());
        EXPECT_TRUE(reporter.Has(QLatin1String(name)));
        EXPECT_FALSE(reporter.Succeeded());
    }
    // Hidden files are listed too, so a temporary file with a leading dot would also be noticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(SaveFormats, AFailedWriteIsReportedNeverAsSuccessAndKeepsTheOldFile)
{
    // A folder that does not exist.
    const QString missing = path(QStringLiteral("nofolder/r.tiff"));
    EXPECT_EQ(save(missing), ESaveResult::eWriteFailed);
    EXPECT_TRUE(reporter.Has(QStringLiteral("Dateifehler: ") + missing + QStringLiteral(" konnte nicht erstellt werden")));
    EXPECT_FALSE(reporter.Succeeded());

    // A folder that cannot be written: the file there stays as it was.
    const QString locked = path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile old(locked + QStringLiteral("/r.jpg"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous");
    old.close();
    // Without write permission on the folder no entry can be created, replaced or removed in it,
    // while the file inside stays readable for the comparison below.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    reporter.reports.clear();
    // The result is kept and checked later, so that the permissions are restored first. A fatal
    // assertion in between would leave a folder that QTemporaryDir cannot empty.
    const ESaveResult result = save(locked + QStringLiteral("/r.jpg"));
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Root is not bound by the permission bits, so the save can succeed there and these
    // expectations would not apply.
    if (::geteuid() != 0) {
        EXPECT_EQ(result, ESaveResult::eWriteFailed);
        EXPECT_FALSE(reporter.Succeeded());
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("previous"));
    }

    // The target names a folder.
    reporter.reports.clear();
    // An existing folder with an accepted ending passes the format check, so the refusal has to
    // come from the write itself, and the folder must survive it.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("dir.png"))));
    EXPECT_EQ(save(path(QStringLiteral("dir.png"))), ESaveResult::eWriteFailed);
    EXPECT_FALSE(reporter.Succeeded());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("dir.png"))).isDir());
}

// A full disk: FreeImage's writers report success for a cut file. The
// user's file stays byte for byte, the save says "Dateifehler" and leaves
// no temporary file behind, in every format.
TEST_F(SaveFormats, AFullDiskKeepsTheOriginalByteForByte)
{
    // Random values hardly compress: 300 * 200 * 3 = 180000 samples are meant to exceed the
    // 8192-byte limit set below even in formats that pack their data.
    constexpr int NW = 300, NH = 200;
    std::vector<std::uint16_t> noise(std::size_t(NW) * NH * 3);
    std::uint32_t state = 12345;
    for (std::uint16_t &v : noise) {
        // A linear congruential generator; the unsigned product wraps modulo 2^32 by definition,
        // and the fixed seed gives the same noise on each run. The upper 16 bits are taken because
        // the low bits of such a generator repeat after short periods.
        state = state * 1664525u + 1013904223u;
        v = std::uint16_t(state >> 16);
    }
    for (const SFormatCase &c : kFormats) {
        SCOPED_TRACE(c.target);
        const QString target = path(QLatin1String(c.target));
        // The small picture is saved without a limit first, to give the original that the failing
        // save must not damage.
        ASSERT_EQ(save(target), ESaveResult::eSaved);
        QFile written(path(QLatin1String(c.written)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray before = written.readAll();
        written.close();
        reporter.reports.clear();
        ESaveResult result;
        {
            // The inner block ends the guard's lifetime right after the save, before the file is
            // read back and the next format is saved.
            TestSupport::FileSizeLimit full(8192);
            ASSERT_TRUE(full.active());
            result = saver.RenderResultForSave(target, noise.data(), 100, false, nullptr, NW, NH, QString(), nullptr);
        }
        EXPECT_EQ(result, ESaveResult::eWriteFailed);
        // The message carries the requested name, such as "u.pn8", not the renamed one on disk.
        EXPECT_TRUE(reporter.Has(QStringLiteral("Dateifehler: ") + target));
        EXPECT_FALSE(reporter.Succeeded());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), before);
        written.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no temporary file left";
        // The count of one file above holds only if each round starts in an empty folder.
        ASSERT_TRUE(QFile::remove(written.fileName()));
    }
}

TEST_F(SaveFormats, AnExistingFileIsReplacedWhole)
{
    const QString target = path(QStringLiteral("again.tiff"));
    ASSERT_EQ(save(target), ESaveResult::eSaved);
    // A constant picture makes the second save distinguishable from the gradient. The .tiff ending
    // stores 16 bits per channel, so 1234 must come back exactly.
    picture.assign(picture.size(), 1234);
    ASSERT_EQ(save(target), ESaveResult::eSaved);
    FIBITMAP *b = load(target);
    ASSERT_NE(b, nullptr);
    double px[3];
    pixelAt(b, 5, 5, px);
    EXPECT_EQ(px[0], 1234.0);
    FreeImage_Unload(b);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A name at the file system's limit still saves: the temporary file beside
// it must not grow past 255 bytes. Multi-byte characters are cut whole.
TEST_F(SaveFormats, NamesNearTheLengthLimitSave)
{
    // Both stems take 246 bytes: 246 one-byte letters, or 123 letters of two bytes each in UTF-8.
    // With ".png" that makes 250, so a temporary name that adds more than 5 bytes has to shorten
    // the stem.
    for (const QString &stem : {QString(246, QLatin1Char('n')), QString(123, QChar(0x00E4))}) {
        const QString target = path(stem + QStringLiteral(".png")); // 250 bytes
        ASSERT_EQ(QFile::encodeName(QFileInfo(target).fileName()).size(), 250);
        reporter.reports.clear();
        EXPECT_EQ(save(target), ESaveResult::eSaved);
        EXPECT_TRUE(reporter.Succeeded());
        FIBITMAP *b = load(target);
        EXPECT_NE(b, nullptr);
        if (b)
            FreeImage_Unload(b);
        EXPECT_TRUE(QFile::remove(target));
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no temporary file left";
    }
}

TEST_F(SaveFormats, InvalidPicturesAreReportedAndWriteNothing)
{
    EXPECT_EQ(saver.RenderResultForSave(path("n.tif"), nullptr, 100, false, nullptr, W, H, QString(), nullptr),
              ESaveResult::eInvalidPicture);
    EXPECT_EQ(saver.RenderResultForSave(path("n.tif"), picture.data(), 100, false, nullptr, 0, H, QString(), nullptr),
              ESaveResult::eInvalidPicture);
    // A 40000 by 1 picture would need 120000 values, but the buffer holds 67 * 41 * 3 = 8241. The
    // size must therefore be refused before any pixel is read.
    EXPECT_EQ(saver.RenderResultForSave(path("n.tif"), picture.data(), 100, false, nullptr, 40000, 1, QString(),
                                        nullptr),
              ESaveResult::eInvalidPicture);
    EXPECT_FALSE(reporter.Succeeded());
    EXPECT_FALSE(QFileInfo::exists(path("n.tif")));
}

TEST(SaveFlags, OptionsGiveTheFormatFlags)
{
    SSaveOptions o;
    // Pairs of option value and expected flag. The values -1 and 4 lie outside the list and give
    // 0, FreeImage's default, which is not the same flag as TIFF_NONE.
    const int tiff[][2] = {{0, TIFF_NONE}, {1, TIFF_PACKBITS}, {2, TIFF_DEFLATE}, {3, TIFF_LZW}, {-1, 0}, {4, 0}};
    for (const auto &t : tiff)
        EXPECT_EQ(TiffSaveFlags(t[0]), t[1]);

    o.iPngCompression = 3;
    o.bPngInterlaced = true;
    EXPECT_EQ(PngSaveFlags(o, false, true), PNG_Z_BEST_COMPRESSION | PNG_INTERLACED);
    // Only both arguments true together switch compression off, and then the interlace option is
    // ignored as well; with just one of them set, the options decide.
    EXPECT_EQ(PngSaveFlags(o, true, true), PNG_Z_NO_COMPRESSION);
    EXPECT_EQ(PngSaveFlags(o, true, false), PNG_Z_BEST_COMPRESSION | PNG_INTERLACED);
    o.iPngCompression = 7;
    o.bPngInterlaced = false;
    EXPECT_EQ(PngSaveFlags(o, false, false), 0);

    o.fJpegQualityRel = 75.0f / 90.0f; // slider at 85
    o.bJpegOptimize = o.bJpegProgressive = true;
    // Passing 100 or 0 leaves the quality to the options, here 85, while 60 and 98 replace it. The
    // optimize and progressive flags are added in either case.
    EXPECT_EQ(JpegSaveFlags(o, 100), 85 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE);
    EXPECT_EQ(JpegSaveFlags(o, 0), 85 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE);
    EXPECT_EQ(JpegSaveFlags(o, 60), 60 | JPEG_OPTIMIZE | JPEG_PROGRESSIVE);
    // The mask keeps the low seven bits, which hold the quality; the optimize and progressive
    // flags lie above them.
    EXPECT_EQ(JpegSaveFlags(o, 98) & 0x7F, 98);
    o.bJpegOptimize = o.bJpegProgressive = false;
    o.fJpegQualityRel = 2.0f;
    EXPECT_EQ(JpegSaveFlags(o, 100), 100);
    o.fJpegQualityRel = -5.0f;
    EXPECT_EQ(JpegSaveFlags(o, 100), 1);
    // NaN fails ordinary range comparisons, and converting it to an integer is undefined in C++,
    // so it needs its own defined result: the lowest quality, 1.
    o.fJpegQualityRel = std::nanf("");
    EXPECT_EQ(JpegSaveFlags(o, 100), 1);

    const SSaveFormat *exr = FindSaveFormat(QStringLiteral("x.EXR"));
    ASSERT_NE(exr, nullptr);
    EXPECT_EQ(SaveFlagsFor(*exr, o, 100, false), EXR_NONE);
    // The ending alone selects the depth: .tif is 8-bit, .tiff 16-bit and .tif32 32-bit.
    EXPECT_EQ(FindSaveFormat(QStringLiteral("x.tiff"))->depth, ESaveDepth::e16Bit);
    EXPECT_EQ(FindSaveFormat(QStringLiteral("x.tif"))->depth, ESaveDepth::e8Bit);
    EXPECT_EQ(FindSaveFormat(QStringLiteral("x.tif32"))->depth, ESaveDepth::e32Bit);
    EXPECT_EQ(FindSaveFormat(QStringLiteral("x.gif")), nullptr);
}

TEST_F(SaveFormats, TheLzwOptionCompressesTiffs)
{
    // The reader is replaced between two saves of the same saver, so the options have to be asked
    // for again at each save and not remembered.
    SetSaveOptionsReader([] {
        SSaveOptions o;
        o.iTiffCompression = 0;
        return o;
    });
    std::vector<std::uint16_t> flat(std::size_t(W) * H * 3, 30000);
    picture = flat;
    ASSERT_EQ(save(path("plain.tiff")), ESaveResult::eSaved);
    SetSaveOptionsReader([] {
        SSaveOptions o;
        o.iTiffCompression = 3;
        return o;
    });
    ASSERT_EQ(save(path("lzw.tiff")), ESaveResult::eSaved);
    // The plain file holds at least 67 * 41 * 6 = 16482 bytes of pixels. A single repeated value
    // packs so well that LZW must stay below a quarter of the plain size.
    EXPECT_LT(QFileInfo(path("lzw.tiff")).size() * 4, QFileInfo(path("plain.tiff")).size());

    // Every packing the options offer holds the picture the plain file holds
    // (the packed ones are packed on several threads).
    picture = gradient(W, H);
    const auto pixelsOf = [this](int compression, const char *name) {
        // Compression is captured by value because the installed reader outlives this call of
        // pixelsOf.
        SetSaveOptionsReader([compression] {
            SSaveOptions o;
            o.iTiffCompression = compression;
            return o;
        });
        std::vector<BYTE> bits;
        EXPECT_EQ(save(path(name)), ESaveResult::eSaved);
        FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path(name)).constData(), 0);
        EXPECT_NE(b, nullptr);
        if (b) {
            // Copies GetLine bytes per row, not the pitch: a row has 67 * 6 = 402 bytes but is
            // padded to a multiple of four, 404, and the padding is not picture data.
            for (unsigned y = 0; y < FreeImage_GetHeight(b); ++y)
                bits.insert(bits.end(), FreeImage_GetScanLine(b, int(y)), FreeImage_GetScanLine(b, int(y)) + FreeImage_GetLine(b));
            FreeImage_Unload(b);
        }
        return bits;
    };
    const std::vector<BYTE> plain = pixelsOf(0, "g0.tiff");
    // A failed load returns an empty vector. Without this size check, several failed loads would
    // compare equal to each other.
    ASSERT_EQ(plain.size(), std::size_t(W) * H * 6);
    for (int compression : {1, 2, 3})
        EXPECT_EQ(pixelsOf(compression, "g.tiff"), plain) << "compression " << compression;
}

TEST(SaveFormatMemory, RemembersTheFormatOfTheSavedEnding)
{
    // The choice is stored in a file that outlasts the process, so it is removed first to reach
    // the default, 1.
    QFile::remove(LastSaveFormatFilePath());
    EXPECT_EQ(FetchLastSavedFormat(), 1);
    EXPECT_EQ(PreselectedSaveFilter(FetchLastSavedFormat()), QStringLiteral("Jpeg 8-Bit (*.jpg)"));

    const struct {
        const char *path;
        int stored; // -1: key unchanged
    } cases[] = {{"/x/IMG.TIFF", 2},  {"/x/a.tif32", 5}, {"/x/a.bmp", -1}, {"/x/a.tif", 0},
                 {"/x/a.hdr", 3},     {"/x/b.png", 7},   {"/x/b.pn8", -1}, {"/x/c.PPM", 9},
                 {"/x/d.jp2", 8},     {"/x/e.pfm", 6},   {"/x/e.exr", 4},  {"/x/f.jpg", 1}};
    // Carries the last stored number from case to case, so the order of the table matters:
    // "/x/b.png" stores 7, then "/x/b.pn8" returns -1 and fetching must still give 7.
    int expected = 1;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(StoreLastSavedFormat(QLatin1String(c.path)), c.stored);
        if (c.stored >= 0)
            expected = c.stored;
        EXPECT_EQ(FetchLastSavedFormat(), expected);
    }
    StoreLastSavedFormat(QStringLiteral("a.hdr"));
    // A remembered number can have a filter text that the dialog's list does not offer, as with 3
    // for .hdr.
    EXPECT_FALSE(SaveImageFilterList().split(QStringLiteral(";;")).contains(PreselectedSaveFilter(3)));
    EXPECT_EQ(SaveImageFilterList().split(QStringLiteral(";;")).size(), 6);
    EXPECT_EQ(PreselectedSaveFilter(10), QString());
    EXPECT_EQ(PreselectedSaveFilter(-1), QString());
    EXPECT_EQ(PreselectedSaveFilter(5), QStringLiteral("TIFF 32-Bit (*.tif32 *.tif)"));
    EXPECT_EQ(LastSaveFormatFilePath(), CApplicationSettings::UserDataFolder() + QStringLiteral("lastsaveformat.ini"));

    // A value out of range or of the wrong type preselects nothing.
    {
        // The block destroys the QSettings object, which writes the value to disk before the fetch
        // below reads the file.
        QSettings s(LastSaveFormatFilePath(), QSettings::IniFormat);
        s.setValue(QStringLiteral("lastSavedFormat"), QStringLiteral("garbage"));
    }
    EXPECT_EQ(PreselectedSaveFilter(FetchLastSavedFormat()), QString());
    QFile::remove(LastSaveFormatFilePath());
}

} // namespace saveformatstest
} // namespace

namespace {
namespace savedialogtest {

TEST(SaveDialog, StartPathFolderMemoryAndPreviewQuestion)
{
    // A non-empty second folder takes precedence over the first. With everything empty, the result
    // is the root folder plus the name "MyImage".
    EXPECT_EQ(SaveDialogStartPath("/last", "", "IMG_1"), QStringLiteral("/last/IMG_1"));
    EXPECT_EQ(SaveDialogStartPath("/last", "/results", "IMG_1"), QStringLiteral("/results/IMG_1"));
    EXPECT_EQ(SaveDialogStartPath("", "", ""), QStringLiteral("/MyImage"));
    // The folder is remembered only when a file was chosen, the second argument is empty and the
    // flag is false; each following line breaks one of these conditions.
    EXPECT_TRUE(ShouldRememberSaveDialogFolder("/a/b.jpg", "", false));
    EXPECT_FALSE(ShouldRememberSaveDialogFolder("/a/b.jpg", "/results", false));
    EXPECT_FALSE(ShouldRememberSaveDialogFolder("/a/b.jpg", "", true));
    EXPECT_FALSE(ShouldRememberSaveDialogFolder("", "", false));
    // Needs both the flag and a factor below 1: at exactly 1.0 nothing has to be recalculated.
    EXPECT_TRUE(PreviewRecalcNeeded(true, 0.5f));
    EXPECT_FALSE(PreviewRecalcNeeded(true, 1.0f));
    EXPECT_FALSE(PreviewRecalcNeeded(false, 0.5f));
    EXPECT_EQ(PreviewQuestionText(false), QStringLiteral("Preview-Modus! Neu berechnen?"));
    EXPECT_EQ(PreviewQuestionText(true), QStringLiteral("Preview-Modus! Neu berechnen für SendTo?"));
}

} // namespace savedialogtest
} // namespace
