// Files whose header claims more than they hold or than memory allows, long
// panoramas and thin strips, and files that end early.
#include "model/CAlignmentThread.h"
#include "model/CExposure.h"
#include "model/CExposureDecode.h"
#include "model/CExposureEnvironment.h"
#include "model/CImageFile.h"
#include "model/CImageLoadThread.h"
#include "imageio/MP_imageheader.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/CutImageFiles.h"
#include "tests/model/ProgressLog.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
namespace decodebombtest {

// Feeds the image loader with damaged and oversized files and checks whether it refuses them,
// loads them, or loads them with a warning code. Most inputs start as a small picture that the
// fixture saves; a test reads the bytes back, patches header fields or cuts the end off, writes
// the result and loads that file. Loads go through CImageFile directly and, in some tests, through
// the exposure loader, the load thread or the alignment jobs. The memory limit, the settings
// reader and the list of incomplete loads outlive a single test, so they are reset or drained
// around use.
QString sample(const char *name) { return QStringLiteral(VERDANE_SAMPLE_IMAGES "/") + QLatin1String(name); }

// A file that cannot be opened gives an empty array, the same as an empty file, so callers check
// sizes or search results where it matters.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because the ASSERT macros need it. A failure ends this helper but not the calling
// test, which goes on with the failure recorded.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The pattern counts bytes, not pixels, so the channels of one pixel differ: row 0 starts 0, 7, 14
// and row 1 starts 13, 20, 27. The caller owns the bitmap; in these tests saved() takes it over.
FIBITMAP *textured(int w, int h)
{
    FIBITMAP *b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE *line = FreeImage_GetScanLine(b, y);
        for (int i = 0; i < w * 3; ++i)
            line[i] = BYTE((i * 7 + y * 13) & 0xff);
    }
    return b;
}

// Sets a SHORT or LONG entry of the first directory of a little-endian TIFF.
void setTiffTag(QByteArray &tiff, quint16 tag, quint32 value)
{
    // The casts to uchar keep bytes of 0x80 and above from being sign-extended into the upper half
    // of the result.
    auto u16 = [&tiff](int at) { return quint16(uchar(tiff[at]) | (uchar(tiff[at + 1]) << 8)); };
    // Bytes 4 to 7 of the header hold the 32-bit offset of the first directory, joined here from
    // two 16-bit halves.
    const int ifd = int(u16(4) | (u16(6) << 16));
    const int count = u16(ifd);
    for (int i = 0; i < count; ++i) {
        // A directory is a 2-byte count followed by entries of 12 bytes, so entry 3 starts at ifd
        // + 38. Inside an entry the tag is at 0, the type at 2 and the value at 8.
        const int e = ifd + 2 + i * 12;
        if (u16(e) != tag)
            continue;
        // Type 3 is SHORT, whose value fills just the first two of the four bytes; the other two
        // become 0. 40000 is 0x9C40 and is stored as 40 9C 00 00, so it fits either type.
        for (int k = 0; k < 4; ++k)
            tiff[e + 8 + k] = char(u16(e + 2) == 3 && k >= 2 ? 0 : (value >> (8 * k)) & 0xff);
        return;
    }
    // A missing tag is recorded as a failure without stopping the test; the bytes are then
    // unchanged.
    ADD_FAILURE() << "no tag " << tag;
}

class DecodeBomb : public ::testing::Test
{
protected:
    // Settings are reset for each test, but the folder is shared: files of the same name are
    // overwritten, not removed.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        folder = TestSupport::testHome() + QStringLiteral("/bombs");
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    // Runs after a failed assertion too, so a limit or a settings reader left behind by an aborted
    // test does not reach the next one.
    void TearDown() override
    {
        CImageFile::SetLoadMemoryLimit(0);
        SetExposureDevelopSettingsReader({});
    }
    // Takes over the bitmap and unloads it, so the caller must not touch it afterwards. EXPECT is
    // used because a function that returns a value cannot contain ASSERT; the path comes back even
    // when saving failed.
    QString saved(FIBITMAP *b, FREE_IMAGE_FORMAT fif, const char *name, int flags = 0)
    {
        const QString path = folder + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(FreeImage_Save(fif, b, QFile::encodeName(path).constData(), flags));
        FreeImage_Unload(b);
        return path;
    }
    // Has no trailing slash; users add one before the file name.
    QString folder;
};

TEST_F(DecodeBomb, HeadersClaimingFarMoreThanTheFileHoldsAreRefusedAtOnce)
{
    // A JPEG whose frame header claims 20000 x 20000 pixels, in about 1 KB.
    QByteArray jpeg = readAll(saved(textured(16, 16), FIF_JPEG, "small.jpg", 75));
    // FF C0 marks the frame header of a baseline JPEG. After the marker come a 2-byte length and a
    // 1-byte precision, which puts the height at +5 and the width at +7.
    const int sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    ASSERT_GT(sof, 0);
    for (int at : {sof + 5, sof + 7}) { // height, width (big-endian)
        // 20000 is 0x4E20, so the bytes written are 4E and 20.
        jpeg[at] = char(20000 >> 8);
        jpeg[at + 1] = char(20000 & 0xff);
    }
    writeAll(folder + QStringLiteral("/bomb.jpg"), jpeg.left(1024));

    // A TIFF of a few hundred bytes claiming 40000 x 40000.
    QByteArray tiff = readAll(saved(textured(8, 8), FIF_TIFF, "small.tif", TIFF_DEFLATE));
    // Tags 256 and 257 are width and height, 278 is the rows per strip. Raising the last one along
    // with the height makes the file claim a single strip for the whole picture.
    setTiffTag(tiff, 256, 40000);
    setTiffTag(tiff, 257, 40000);
    setTiffTag(tiff, 278, 40000);
    ASSERT_LT(tiff.size(), 1000);
    writeAll(folder + QStringLiteral("/bomb.tif"), tiff);

    // Formats FreeImage decodes in full before anyone sees their size: a
    // JPEG 2000 codestream, an SGI and a GIF picture declaring 20000 x 20000.
    QByteArray j2k = readAll(sample("sample.j2k"));
    // The size fields are big-endian 32-bit numbers, so i = 0 writes the top byte and 20000
    // becomes 00 00 4E 20.
    for (int at : {8, 12, 24, 28}) // sides, and one tile of that size
        for (int i = 0; i < 4; ++i)
            j2k[at + i] = char((20000u >> (24 - 8 * i)) & 0xff);
    writeAll(folder + QStringLiteral("/bomb.j2k"), j2k);
    QByteArray sgi = readAll(sample("sample.sgi"));
    for (int at : {6, 8})
        sgi[at] = char(20000 >> 8), sgi[at + 1] = char(20000 & 0xff);
    writeAll(folder + QStringLiteral("/bomb.sgi"), sgi);
    QByteArray gif = readAll(sample("sample.gif"));
    // An image descriptor is the byte 2C, then left and top of two bytes each, then width and
    // height. The length 5 is passed because the pattern contains zero bytes. When nothing is
    // found, -1 + 5 gives 4 and the assertion below stops the test.
    const qsizetype image = gif.indexOf(QByteArray("\x2c\0\0\0\0", 5)) + 5;
    ASSERT_GT(image, 5);
    // GIF stores numbers low byte first, the reverse of the SGI and JPEG headers above.
    for (qsizetype at : {image, image + 2})
        gif[at] = char(20000 & 0xff), gif[at + 1] = char(20000 >> 8);
    writeAll(folder + QStringLiteral("/bomb.gif"), gif);

    for (const char *name : {"bomb.jpg", "bomb.tif", "bomb.j2k", "bomb.sgi", "bomb.gif"}) {
        SCOPED_TRACE(name);
        QElapsedTimer clock;
        clock.start();
        int error = CImageFile::eOK;
        FIBITMAP *b = CImageFile::LoadImageToFiBitmap(folder + QLatin1Char('/') + QLatin1String(name), nullptr, &error);
        EXPECT_EQ(b, nullptr);
        // No memory limit is set here, so the refusal has to come from the claim not fitting the
        // file; eTOO_LARGE would mean that the wrong check had answered.
        EXPECT_EQ(error, CImageFile::eDECODE_FAILED);
        // Decoding 20000 x 20000 pixels at 24 bits would fill 1.2 billion bytes; a second is ample
        // for a refusal made from the header.
        EXPECT_LT(clock.elapsed(), 1000);
        if (b)
            FreeImage_Unload(b);
    }
}

TEST_F(DecodeBomb, EveryFormatIsMeasuredBeforeItIsDecoded)
{
    // Samples of the formats FreeImage decodes in full before their size is
    // known, and of PFM, PSD and Radiance HDR: each loads, and each is
    // refused from its header when memory is short (loaded directly, too).
    const QDir dir(QStringLiteral(VERDANE_SAMPLE_IMAGES));
    // Counts the samples that were tried. A missing folder gives an empty list, and without the
    // check after the loop the test would pass having loaded nothing.
    int measured = 0;
    for (const QString &name : dir.entryList({QStringLiteral("sample*")}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const QString path = dir.filePath(name);
        const int format = CImageFile::ReadableFormat(path);
        ASSERT_NE(format, CImageFile::kFifUnknown);
        ++measured;
        // The previous pass left its own limit in force, which could refuse this sample, so it is
        // lifted first.
        CImageFile::SetLoadMemoryLimit(0);
        int error = -1;
        FIBITMAP *b = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(error, CImageFile::eOK);
        // Asked for at 1 bit a pixel instead of the depth of the loaded bitmap, so the limit below
        // does not depend on how deep the decoded picture turned out.
        const quint64 need = CImageFile::LoadMemoryNeed(FreeImage_GetWidth(b), FreeImage_GetHeight(b), 1);
        FreeImage_Unload(b);
        CImageFile::SetLoadMemoryLimit(need - 1);
        EXPECT_EQ(CImageFile::LoadImageToFiBitmap(path, nullptr, &error), nullptr);
        EXPECT_EQ(error, CImageFile::eTOO_LARGE);
        // Formats FreeImage decodes in full are refused by the direct load, too.
        if (MP_declaredImageKnown(format)) {
            // The limit of need - 1 still applies here.
            EXPECT_EQ(CImageFile::Load(format, path, 0), nullptr);
        }
    }
    EXPECT_GE(measured, 15);
}

TEST_F(DecodeBomb, HostileRadianceResolutionLinesAreRefusedWithoutACrash)
{
    FIBITMAP *rgbf = FreeImage_AllocateT(FIT_RGBF, 64, 48);
    const QByteArray hdr = readAll(saved(rgbf, FIF_HDR, "valid.hdr"));
    // The replacement below relies on this exact text. Were it written differently, nothing would
    // be replaced and the valid file would be loaded five times.
    ASSERT_TRUE(hdr.contains("\n-Y 48 +X 64\n"));
    // 4294967295 turns into -1 when squeezed into 32 signed bits, and the twenty nines exceed 64
    // bits. The fourth line is well formed but claims 1,920,000 pixels where the file has 3072.
    // The last keeps the true size and swaps the axes.
    for (const char *line : {"-Y 4294967295 +X 64", "-Y -1 +X 65536", "-Y 99999999999999999999 +X -1",
                             "-Y 48 +X 40000", "+X 64 -Y 48"}) {
        SCOPED_TRACE(line);
        const QString path = folder + QStringLiteral("/hostile.hdr");
        // The replacement works on a copy, because it changes the array in place and the next line
        // needs the valid header again.
        writeAll(path, QByteArray(hdr).replace("-Y 48 +X 64", line));
        int error = CImageFile::eOK;
        EXPECT_EQ(CImageFile::LoadImageToFiBitmap(path, nullptr, &error), nullptr);
        EXPECT_EQ(error, CImageFile::eDECODE_FAILED);
        // Neither a full load nor one that asks for the header alone may return a bitmap.
        for (int flags : {0, int(FIF_LOAD_NOPIXELS)})
            EXPECT_EQ(CImageFile::Load(FIF_HDR, path, flags), nullptr);
    }
}

TEST_F(DecodeBomb, APictureBeyondTheMemoryLimitIsRefusedBeforeDecoding)
{
    const QString path = saved(textured(1200, 900), FIF_PNG, "large.png");
    // 1200 x 900 needs its bitmap, the development copy and the RGB48 picture.
    const quint64 need = CImageFile::LoadMemoryNeed(1200, 900, 24);
    // 1,080,000 pixels at 3 bytes give 3,240,000 for the bitmap and at 9 bytes 9,720,000 for the
    // other two, 12,960,000 in total.
    EXPECT_EQ(need, 1200ull * 900 * 3 + 1200ull * 900 * (3 + 6));
    CImageFile::SetLoadMemoryLimit(need - 1);
    int error = CImageFile::eOK;
    EXPECT_EQ(CImageFile::LoadImageToFiBitmap(path, nullptr, &error), nullptr);
    EXPECT_EQ(error, CImageFile::eTOO_LARGE);
    try {
        LoadExposureFile(path);
        // Reached when no exception was thrown; without it the test would pass silently in that
        // case.
        ADD_FAILURE() << "loaded beyond the limit";
    } catch (const Helper::CExceptionIOFailure &e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(CImageFile::ErrorText(CImageFile::eTOO_LARGE))) << e.what();
    }
    // The limit is inclusive: a need equal to it loads, one byte less is refused.
    CImageFile::SetLoadMemoryLimit(need);
    FIBITMAP *b = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(error, CImageFile::eOK);
    FreeImage_Unload(b);
}

TEST_F(DecodeBomb, LongPanoramasAndThinStripsAreFittedNotRefused)
{
    struct Case {
        int percent;
        unsigned w, h;
        double expectW, expectH;
    };
    // The percentage applies to the area, so 25 halves both sides: 6000 x 4000 becomes 3000 x
    // 2000. At 1 percent 1200 x 800 would be 120 x 80 and is raised to 500.25 high. The fit to
    // 32767 comes last and may push the short side below that minimum: 400 * 32767 / 30000 is
    // 436.89.
    const Case cases[] = {
        {100, 8000, 2, 32767.0, 8.19},      // raised to 500.25 high, then fitted
        {100, 30000, 400, 32767.0, 436.89}, // a panorama
        {100, 400, 30000, 436.89, 32767.0},
        {25, 6000, 4000, 3000.0, 2000.0},   // as before
        {1, 1200, 800, 750.375, 500.25},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        SExposureDevelopSettings s;
        s.iScalingPercent = c.percent;
        // The settings are captured by value, as the reader stays installed after this loop pass
        // has ended and s is gone.
        SetExposureDevelopSettingsReader([s]() { return s; });
        double w = 0.0, h = 0.0;
        DevelopmentTargetSize(c.w, c.h, -1.0f, &w, &h);
        EXPECT_NEAR(w, c.expectW, 0.01);
        EXPECT_NEAR(h, c.expectH, 0.01);
    }
    // Drops the 1 percent of the last case before a real file is loaded.
    SetExposureDevelopSettingsReader({});
    // The panorama loads as an exposure 32767 pixels wide.
    const QString path = saved(textured(30000, 400), FIF_PNG, "panorama.png");
    std::unique_ptr<CExposure> e = LoadExposureFile(path);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->m_iWidth, 32767);
    // The computed 436.89 is cut down to a whole number, not rounded.
    EXPECT_EQ(e->m_iHeight, 436);
}

TEST_F(DecodeBomb, AnIncompleteFileLoadsWithAWarning)
{
    const QByteArray whole = readAll(saved(textured(640, 480), FIF_JPEG, "whole.jpg", 90));
    const QString cut = folder + QStringLiteral("/cut.jpg");
    // Two thirds of the bytes keep the header and the first part of the pixel data, so the size is
    // known but the lower rows are missing.
    writeAll(cut, whole.left(whole.size() * 2 / 3));
    int error = CImageFile::eOK;
    FIBITMAP *b = CImageFile::LoadImageToFiBitmap(cut, nullptr, &error);
    // Unlike a refusal, an incomplete load returns a bitmap together with its error code. Callers
    // must therefore not take a code other than eOK as proof that there is nothing to unload.
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(error, CImageFile::eINCOMPLETE);
    EXPECT_EQ(FreeImage_GetWidth(b), 640u);
    FreeImage_Unload(b);
    // error still holds eINCOMPLETE from the cut file, so this also shows that a good load
    // overwrites it.
    b = CImageFile::LoadImageToFiBitmap(folder + QStringLiteral("/whole.jpg"), nullptr, &error);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(error, CImageFile::eOK);
    FreeImage_Unload(b);

    // The load thread tells the user, as a warning.
    ProgressLog log({1});
    {
        CImageLoader loader;
        loader.AddFile(cut, true);
        loader.Run();
        ASSERT_NE(loader.Bitmaps().value(0), nullptr);
        EXPECT_EQ(loader.Errors().value(0), int(CImageFile::eINCOMPLETE));
        FreeImage_Unload(loader.Bitmaps().value(0));
    }
    EXPECT_TRUE(log.lines().contains(QStringLiteral("1/1: cut.jpg: ") + CImageFile::ErrorText(CImageFile::eINCOMPLETE)))
        << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(DecodeBomb, CutPngAndTiffFilesLoadWithAWarningThatEveryLoaderNotes)
{
    const QByteArray png = readAll(saved(textured(320, 240), FIF_PNG, "whole.png"));
    // The directory lies ahead of the strips, so the half that is kept still describes the whole
    // picture.
    const QByteArray tiff = TestSupport::DirectoryFirstTiff(320, 240, 16, [](int x, int y, int c) {
        return (x * 7 + y * 13 + c * 60) & 0xff;
    });
    writeAll(folder + QStringLiteral("/whole.tif"), tiff);
    const QString cutPng = folder + QStringLiteral("/cut.png"), cutTiff = folder + QStringLiteral("/cut.tif");
    writeAll(cutPng, png.left(png.size() / 2));
    writeAll(cutTiff, tiff.left(tiff.size() / 2));
    // Empties the list of notes that earlier tests in the same process may have left.
    TakeIncompleteLoads();
    for (const QString &name : {QStringLiteral("whole.png"), QStringLiteral("whole.tif"), QStringLiteral("cut.png"),
                                QStringLiteral("cut.tif")}) {
        SCOPED_TRACE(name.toStdString());
        int error = -1;
        FIBITMAP *b = CImageFile::LoadImageToFiBitmap(folder + QLatin1Char('/') + name, nullptr, &error);
        ASSERT_NE(b, nullptr) << "the picture opens";
        EXPECT_EQ(FreeImage_GetWidth(b), 320u);
        EXPECT_EQ(FreeImage_GetHeight(b), 240u);
        EXPECT_EQ(error, name.startsWith(QLatin1String("cut")) ? CImageFile::eINCOMPLETE : CImageFile::eOK);
        FreeImage_Unload(b);
    }
    EXPECT_TRUE(TakeIncompleteLoads().isEmpty()) << "the plain call notes nothing";

    // The load threads (with direct reading, as the main window loads) and
    // the series jobs note each cut file once; whole files are not noted.
    {
        CImageLoader loader;
        loader.SetDirectRGB48(true);
        // The cut PNG is queued twice and one file is whole, so four loads must give two notes.
        for (const QString &path : {cutPng, folder + QStringLiteral("/whole.tif"), cutTiff, cutPng})
            loader.AddFile(path, true);
        loader.Run();
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(loader.Bitmaps().value(i), nullptr) << i;
            FreeImage_Unload(loader.Bitmaps().value(i));
        }
    }
    // The load threads note files as they finish, in any order.
    QStringList noted = TakeIncompleteLoads();
    noted.sort();
    QStringList expected{cutPng, cutTiff};
    expected.sort();
    EXPECT_EQ(noted, expected);
    EXPECT_TRUE(TakeIncompleteLoads().isEmpty()) << "taken once";
    {
        CAlignmentThreadPool jobs;
        for (const QString &path : {folder + QStringLiteral("/whole.png"), cutTiff})
            jobs.AddJob(eJOB_LOAD_BITMAP)->m_strFile = path;
        jobs.Run();
        for (CAlignmentThread *job : jobs.Jobs()) {
            ASSERT_NE(job->m_pBitmap, nullptr);
            FreeImage_Unload(job->m_pBitmap);
            // Cleared so that the job no longer points at a freed bitmap when the pool goes away.
            job->m_pBitmap = nullptr;
        }
    }
    EXPECT_EQ(TakeIncompleteLoads(), QStringList{cutTiff});
}

TEST_F(DecodeBomb, CutBinaryPnmFilesLoadWithAWarning)
{
    // FreeImage names the format of a binary PNM file by its ASCII sibling
    // (P6 as FIF_PBM): the file's own magic decides.
    struct Form {
        FREE_IMAGE_FORMAT fif;
        int bpp;
        const char *name;
    };
    for (const Form &form : {Form{FIF_PBMRAW, 1, "cut.pbm"}, Form{FIF_PGMRAW, 8, "cut.pgm"}, Form{FIF_PPMRAW, 24, "cut.ppm"}}) {
        SCOPED_TRACE(form.name);
        FIBITMAP *b = FreeImage_Allocate(64, 48, form.bpp);
        // Bitmaps of 1 and 8 bits carry a palette and one of 24 bits has none. The ramp is linear:
        // 0 and 255 for 1 bit, the index itself for 8 bits.
        if (form.bpp <= 8) {
            RGBQUAD *palette = FreeImage_GetPalette(b);
            for (int i = 0; i < (1 << form.bpp); ++i)
                palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = BYTE(i * 255 / ((1 << form.bpp) - 1));
        }
        const QString path = saved(b, form.fif, form.name);
        const QByteArray whole = readAll(path);
        int error = -1;
        b = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(error, CImageFile::eOK);
        FreeImage_Unload(b);
        // Overwrites the file under its own name. The text header is tiny, so the cut falls inside
        // the pixels: the 24-bit picture alone has 64 * 48 * 3 = 9216 bytes of them.
        writeAll(path, whole.left(whole.size() * 2 / 3));
        b = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(error, CImageFile::eINCOMPLETE);
        EXPECT_EQ(FreeImage_GetWidth(b), 64u);
        FreeImage_Unload(b);
    }
}

// The rows of a bitmap, top row first, as bytes.
std::vector<QByteArray> rowsOf(FIBITMAP *b)
{
    std::vector<QByteArray> rows;
    // GetLine is the row length without padding; comparing the padding as well could make equal
    // rows look different.
    const unsigned h = FreeImage_GetHeight(b), line = FreeImage_GetLine(b);
    // FreeImage keeps the bottom row first, hence the reversed index. The bytes are copied, so the
    // rows stay valid after the bitmap is unloaded.
    for (unsigned y = 0; y < h; ++y)
        rows.emplace_back(reinterpret_cast<const char *>(FreeImage_GetScanLine(b, int(h - 1 - y))), int(line));
    return rows;
}

// A cut file shows nothing of its own in place of what it lost: a TIFF's
// rows from the first strip the file does not hold whole are black and the
// rows above are the uncut file's (8 and 16 bits, strips of 1, 16 and 64
// rows and one strip for the whole picture, cut at 60 % of the bytes); the
// other formats the warning covers, cut at half, repeat none of their rows
// in the part they lost. No two rows of the uncut pictures are equal and
// none is black.
TEST_F(DecodeBomb, ACutFileShowsNoCopiesOfItsOwnRows)
{
    constexpr int W = 160, H = 150;
    // Starting at 1 keeps samples away from 0, so that a black row can only be a lost one. The
    // largest value is 65000 here and 250 in the 8-bit pattern, within their types.
    const auto pattern16 = [](int x, int y, int c) { return 1 + (x * 37 + y * 211 + c * 5000) % 65000; };
    const auto pattern8 = [](int x, int y, int c) { return 1 + (x + 7 * y + 50 * c) % 250; };
    struct TiffCase {
        int bits, rowsPerStrip;
    };
    for (const TiffCase &c : {TiffCase{8, 1}, TiffCase{8, 16}, TiffCase{8, 64}, TiffCase{8, 100}, TiffCase{8, H},
                              TiffCase{16, 1}, TiffCase{16, 16}, TiffCase{16, 64}, TiffCase{16, H}}) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.rowsPerStrip << " rows a strip");
        const QByteArray whole = c.bits == 16 ? TestSupport::DirectoryFirstTiff(W, H, c.rowsPerStrip, pattern16, 16)
                                              : TestSupport::DirectoryFirstTiff(W, H, c.rowsPerStrip, pattern8);
        const QString wholePath = folder + QStringLiteral("/whole.tif"), cutPath = folder + QStringLiteral("/cut.tif");
        writeAll(wholePath, whole);
        const qsizetype keep = whole.size() * 6 / 10;
        writeAll(cutPath, whole.left(keep));
        // The strips lie one after the other at the end of the file.
        const qsizetype stripBytes = qsizetype(W) * 3 * (c.bits / 8) * c.rowsPerStrip;
        const qsizetype dataAt = whole.size() - qsizetype(W) * 3 * (c.bits / 8) * H;
        // Counts the strips held whole. With 8 bits, 16 rows a strip and, say, 200 bytes ahead of
        // the data, the file has 72200 bytes and 43320 are kept; 43120 / 7680 gives 5 strips, so
        // row 80 is the first lost. A strip of 150 rows gives 0 and the whole picture is black.
        // The minimum covers a short last strip, where the product can pass H.
        const int firstLost = std::min(H, int((keep - dataAt) / stripBytes) * c.rowsPerStrip);
        int error = -1;
        FIBITMAP *uncut = CImageFile::LoadImageToFiBitmap(wholePath, nullptr, &error);
        ASSERT_NE(uncut, nullptr);
        ASSERT_EQ(error, CImageFile::eOK);
        FIBITMAP *b = CImageFile::LoadImageToFiBitmap(cutPath, nullptr, &error);
        ASSERT_NE(b, nullptr) << "the cut picture opens";
        EXPECT_EQ(error, CImageFile::eINCOMPLETE);
        const std::vector<QByteArray> rows = rowsOf(b), uncutRows = rowsOf(uncut);
        ASSERT_EQ(rows.size(), uncutRows.size());
        const QByteArray black(rows.front().size(), '\0');
        for (int y = 0; y < H; ++y) {
            if (y < firstLost) {
                // Stops at the first wrong row instead of reporting up to 150 of them.
                ASSERT_EQ(rows[std::size_t(y)], uncutRows[std::size_t(y)]) << "row " << y << " is held whole";
            } else {
                ASSERT_EQ(rows[std::size_t(y)], black) << "row " << y << " of " << H << ", lost from " << firstLost;
            }
        }
        FreeImage_Unload(b);
        FreeImage_Unload(uncut);
    }

    struct Form {
        FREE_IMAGE_FORMAT fif;
        const char *name;
        int flags;
    };
    for (const Form &form : {Form{FIF_JPEG, "cut.jpg", 95}, Form{FIF_PNG, "cut.png", 0}, Form{FIF_BMP, "cut.bmp", 0},
                             Form{FIF_TARGA, "cut.tga", 0}, Form{FIF_PPMRAW, "cut.ppm", 0}}) {
        SCOPED_TRACE(form.name);
        FIBITMAP *source = FreeImage_Allocate(W, H, 24);
        for (int y = 0; y < H; ++y) {
            // y counts from the top as in rowsOf(), so the pattern is written into the mirrored
            // scan line.
            BYTE *line = FreeImage_GetScanLine(source, H - 1 - y);
            for (int x = 0; x < W; ++x) {
                line[x * 3 + FI_RGBA_RED] = BYTE(pattern8(x, y, 0));
                line[x * 3 + FI_RGBA_GREEN] = BYTE(pattern8(x, y, 1));
                line[x * 3 + FI_RGBA_BLUE] = BYTE(pattern8(x, y, 2));
            }
        }
        const QString path = saved(source, form.fif, form.name, form.flags);
        int error = -1;
        FIBITMAP *uncut = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
        ASSERT_NE(uncut, nullptr);
        ASSERT_EQ(error, CImageFile::eOK);
        const std::vector<QByteArray> uncutRows = rowsOf(uncut);
        FreeImage_Unload(uncut);
        // Checks the premise on decoded rows, after JPEG has changed them: if two were equal
        // anyway, the search for copies below would blame the loader wrongly.
        for (std::size_t a = 0; a < uncutRows.size(); ++a)
            for (std::size_t b = a + 1; b < uncutRows.size(); ++b)
                ASSERT_NE(uncutRows[a], uncutRows[b]) << "rows " << a << " and " << b << " of the uncut picture";
        const QByteArray whole = readAll(path);
        writeAll(path, whole.left(whole.size() / 2));
        FIBITMAP *b = CImageFile::LoadImageToFiBitmap(path, nullptr, &error);
        ASSERT_NE(b, nullptr) << "the cut picture opens";
        EXPECT_EQ(error, CImageFile::eINCOMPLETE);
        const std::vector<QByteArray> rows = rowsOf(b);
        FreeImage_Unload(b);
        ASSERT_EQ(rows.size(), uncutRows.size());
        // A row the cut changed is a row of its own, not one of the others.
        for (std::size_t y = 0; y < rows.size(); ++y) {
            // Rows that survived the cut are equal to their originals and are skipped. A changed
            // row may be black, grey or partly decoded, but if it equals another original row the
            // loader has filled the gap with a copy.
            if (rows[y] == uncutRows[y])
                continue;
            for (std::size_t other = 0; other < uncutRows.size(); ++other)
                ASSERT_NE(rows[y], uncutRows[other]) << "row " << y << " repeats row " << other;
        }
    }
}

} // namespace decodebombtest
} // namespace
