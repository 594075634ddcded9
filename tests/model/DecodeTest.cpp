// Decoding of FreeImage bitmaps, loading of real files through an exposure,
// the pre-processing passes chosen by the development settings, rescaling
// to the development size and reloading.
#include "app/CApplicationSettings.h"
#include "model/CExposure.h"
#include "model/CExposureDecode.h"
#include "model/CExposureEnvironment.h"
#include "model/CImageFile.h"
#include "model/CImageLoadThread.h"
#include "engine/top/MP_dispatch.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {
namespace decodetest {

// Checks the way from a FreeImage bitmap or file to the 16-bit RGB pixels of an exposure. Small
// bitmaps with known colours are built in memory, then converted directly, handed to an exposure,
// or saved and loaded again. The fixture replaces four pre-processing operators by recorders that
// append to the global g_calls, so tests read from it which pass ran and with which parameters; a
// test that needs real output puts the saved operator back. Settings reach the model through an
// installed reader, which has to be set before the load or conversion it should affect.
FIBITMAP *makeRgb8(int w, int h, int bpp, BYTE r, BYTE g, BYTE b)
{
    FIBITMAP *bmp = FreeImage_Allocate(w, h, bpp);
    for (int y = 0; y < h; ++y) {
        BYTE *p = FreeImage_GetScanLine(bmp, y);
        for (int x = 0; x < w; ++x, p += bpp / 8) {
            p[FI_RGBA_RED] = r;
            p[FI_RGBA_GREEN] = g;
            p[FI_RGBA_BLUE] = b;
            if (bpp == 32)
                p[FI_RGBA_ALPHA] = 255;
        }
    }
    return bmp;
}

// Float RGB image whose red, green and blue rise from 0 at the left to `top` at the right.
FIBITMAP *makeRgbfRamp(int w, int h, float top)
{
    // w must be at least 2, since the ramp divides by w - 1. With w = 640 and top = 4 the last
    // pixel is 4 * 639 / 639, exactly the top.
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGBF, w, h);
    for (int y = 0; y < h; ++y) {
        auto *p = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(bmp, y));
        for (int x = 0; x < w; ++x)
            p[x].red = p[x].green = p[x].blue = top * float(x) / float(w - 1);
    }
    return bmp;
}

// Holds a copy of the parameters, because an operator gets them by pointer and they need not exist
// after its call.
struct Recorded {
    std::string name;
    MP_Params params;
};
// Global because operators are plain function pointers and cannot carry a reference to the
// fixture. It grows with each recorded call, so tests that run several conversions clear it in
// between.
std::vector<Recorded> g_calls;

// The position in this list is also the template argument of recorder and the index into saved, so
// the three must stay in step.
const char *const kRecorded[] = {"MP_calcPixelColorSpaceConversion", "MP_calcPixelCombinedPrePass",
                                 "MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseMedian"};

// One instance per operator: the index is the sole way for the function to know under which name
// it was installed. The pixels are left alone and 0 is returned, so a test sees which pass was
// requested but not its effect.
template <int I>
int recorder(int, int, unsigned short *, unsigned short *, int, int, MP_Params *params)
{
    g_calls.push_back({kRecorded[I], *params});
    return 0;
}

class Decode : public testing::Test
{
protected:
    // The operators are read before the recorders go in; the other way round, saved would hold the
    // recorders and the real ones would be lost for later tests.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        MP_UI_SetVerbose(0);
        // Tests that need the full image beside the preview switch this off themselves.
        getApplicationSettings()->m_bPreviewMode = true;
        CImageFile::SetCameraDisplayMatch(false);
        for (int i = 0; i < 4; ++i)
            saved[i] = MP_getKernelOperator(kRecorded[i]);
        MP_setKernelOperator(kRecorded[0], recorder<0>);
        MP_setKernelOperator(kRecorded[1], recorder<1>);
        MP_setKernelOperator(kRecorded[2], recorder<2>);
        MP_setKernelOperator(kRecorded[3], recorder<3>);
        g_calls.clear();
        // Spaces, umlauts and Japanese characters in the folder name make each file test check the
        // path encoding as well.
        folder = TestSupport::testHome() + QStringLiteral("/Bilder mit Leerzeichen äöü 日本");
        QDir().mkpath(folder);
    }
    void TearDown() override
    {
        // The real operators, where built, come back for the tests after this one.
        for (int i = 0; i < 4; ++i)
            MP_setKernelOperator(kRecorded[i], saved[i]);
        // An empty reader removes the lambda installed by useSettings().
        SetExposureDevelopSettingsReader({});
        CImageFile::SetCameraDisplayMatch(true);
    }
    // An entry is null where that operator is not built; restoring it then puts null back.
    MP_OperatorFunc saved[4] = {};
    // Unloads the bitmap after writing it, so callers that need it again pass a clone. A failed
    // save is recorded and the path is returned all the same.
    QString save(FIBITMAP *bmp, FREE_IMAGE_FORMAT format, const QString &name, int flags = 0)
    {
        const QString path = folder + QLatin1Char('/') + name;
        EXPECT_TRUE(FreeImage_Save(format, bmp, QFile::encodeName(path).constData(), flags)) << name.toStdString();
        FreeImage_Unload(bmp);
        return path;
    }
    // The lambda holds its own copy, so changing the struct afterwards has no effect until this is
    // called again.
    static void useSettings(const SExposureDevelopSettings &s)
    {
        SetExposureDevelopSettingsReader([s]() { return s; });
    }
    QString folder;
};

TEST_F(Decode, EightBitPixelsBecomeHighBytesTopRowFirst)
{
    for (const int bpp : {24, 32}) {
        for (const bool parallel : {false, true}) {
            FIBITMAP *bmp = makeRgb8(3, 2, bpp, 255, 128, 0);
            // Scan line 0 is the bottom row: mark it so the row order shows.
            FreeImage_GetScanLine(bmp, 0)[FI_RGBA_BLUE] = 7;
            // Filled with 1 so that an expected 0 proves the pixel was written.
            std::vector<unsigned short> out(3 * 2 * 3, 1);
            ASSERT_TRUE(ConvertFIBitmapToRGB48(bmp, out.data(), parallel));
            // A byte is multiplied by 256, not stretched to the full range: 255 gives 65280, not
            // 65535.
            EXPECT_EQ(out[0], 65280);
            EXPECT_EQ(out[1], 32768);
            EXPECT_EQ(out[2], 0);
            // Index 11 is the blue of the first pixel in the second row; 3 pixels of 3 values come
            // before that row.
            EXPECT_EQ(out[3 * 3 + 2], 7 * 256) << "bottom scan line must become the last row";
            FreeImage_Unload(bmp);
        }
    }
}

TEST_F(Decode, PalettedAndSixteenBitTypesConvert)
{
    // 8-bit paletted: converted through 24 bits.
    FIBITMAP *pal = FreeImage_Allocate(2, 1, 8);
    RGBQUAD *palette = FreeImage_GetPalette(pal);
    palette[5].rgbRed = 10;
    palette[5].rgbGreen = 20;
    palette[5].rgbBlue = 30;
    // Both pixels use entry 5, whose three colours differ, so mixed-up channels would show.
    FreeImage_GetScanLine(pal, 0)[0] = 5;
    FreeImage_GetScanLine(pal, 0)[1] = 5;
    std::vector<unsigned short> out(6);
    ASSERT_TRUE(ConvertFIBitmapToRGB48(pal, out.data(), false));
    EXPECT_EQ(out[0], 10 * 256);
    EXPECT_EQ(out[1], 20 * 256);
    EXPECT_EQ(out[2], 30 * 256);
    FreeImage_Unload(pal);

    FIBITMAP *grey = FreeImage_AllocateT(FIT_UINT16, 2, 1);
    // A grey value goes unscaled into all three channels; it is set in the second pixel to check
    // the step between pixels too.
    reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(grey, 0))[1] = 12345;
    reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(grey, 0))[0] = 0;
    ASSERT_TRUE(ConvertFIBitmapToRGB48(grey, out.data(), true));
    EXPECT_EQ(out[3], 12345);
    EXPECT_EQ(out[4], 12345);
    EXPECT_EQ(out[5], 12345);
    FreeImage_Unload(grey);

    for (const FREE_IMAGE_TYPE type : {FIT_RGB16, FIT_RGBA16}) {
        FIBITMAP *bmp = FreeImage_AllocateT(type, 2, 1);
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, 0));
        // The number of values per pixel in the source. The output has three in either case.
        const int n = type == FIT_RGB16 ? 3 : 4;
        for (int x = 0; x < 2; ++x) {
            p[x * n] = 1000;
            p[x * n + 1] = 2000;
            p[x * n + 2] = 3000;
            if (n == 4)
                p[x * n + 3] = 9;
        }
        for (const bool parallel : {false, true}) {
            ASSERT_TRUE(ConvertFIBitmapToRGB48(bmp, out.data(), parallel));
            // Looks at the second pixel: if the alpha value 9 were copied or not skipped, these
            // three would be shifted.
            EXPECT_EQ(out[3], 1000);
            EXPECT_EQ(out[4], 2000);
            EXPECT_EQ(out[5], 3000);
        }
        FreeImage_Unload(bmp);
    }
}

TEST_F(Decode, FloatImagesAreStretchedFromTheirRange)
{
    // All values equal: the range becomes 0.001 and every pixel 0.
    FIBITMAP *flat = FreeImage_AllocateT(FIT_FLOAT, 4, 2);
    // Each value is the same, so the minimum equals the maximum and a plain stretch would divide
    // by zero.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            reinterpret_cast<float *>(FreeImage_GetScanLine(flat, y))[x] = 0.5f;
    std::vector<unsigned short> out(4 * 2 * 3, 1);
    ASSERT_TRUE(ConvertFIBitmapToRGB48(flat, out.data(), true));
    for (unsigned short v : out)
        EXPECT_EQ(v, 0);
    FreeImage_Unload(flat);

    // 0..1000: the maximum maps to 65535, a middle value by the exponent 1 / (gamma + add).
    FIBITMAP *ramp = FreeImage_AllocateT(FIT_RGBAF, 3, 1);
    auto *p = reinterpret_cast<FIRGBAF *>(FreeImage_GetScanLine(ramp, 0));
    const float values[3] = {0.0f, 250.0f, 1000.0f};
    for (int x = 0; x < 3; ++x) {
        p[x].red = p[x].green = p[x].blue = values[x];
        p[x].alpha = 77.0f;
    }
    std::vector<unsigned short> rampOut(9);
    ASSERT_TRUE(ConvertFIBitmapToRGB48(ramp, rampOut.data(), false));
    // ln(1000) + 1 is about 7.91 and its logarithm about 2.07, so the exponent is 1 / 4.27. 250 is
    // a quarter of the range, and 0.25 to that power is about 0.723, which lands near 47360.
    const float add = std::log(std::log(1000.0f) + 1.0f);
    EXPECT_EQ(rampOut[0], 0);
    EXPECT_EQ(rampOut[6], 65535);
    EXPECT_NEAR(rampOut[3], std::pow(0.25f, 1.0f / (2.2f + add)) * 65535.0f, 1.0f);
    FreeImage_Unload(ramp);

    // Non-finite values count as 0 and do not spoil the range.
    for (const bool parallel : {false, true}) {
        FIBITMAP *bad = FreeImage_AllocateT(FIT_RGBF, 3, 1);
        auto *q = reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(bad, 0));
        q[0] = {NAN, NAN, NAN};
        // Infinities of both signs are included, so neither end of the range may be taken from
        // them.
        q[1] = {INFINITY, -INFINITY, 0.0f};
        q[2] = {1.0f, 1.0f, 1.0f};
        std::vector<unsigned short> badOut(9, 1);
        ASSERT_TRUE(ConvertFIBitmapToRGB48(bad, badOut.data(), parallel));
        EXPECT_EQ(badOut[0], 0);
        EXPECT_EQ(badOut[3], 0);
        // The value 1 reaches full white, which holds only if the range ended at 1; with infinity
        // as the maximum it would have come out as 0.
        EXPECT_EQ(badOut[8], 65535);
        FreeImage_Unload(bad);
    }
}

TEST_F(Decode, UnsupportedBitmapLeavesOutputUntouched)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_INT32, 2, 2);
    // The fill value shows that both refusals happen before anything is written.
    std::vector<unsigned short> out(12, 4242);
    EXPECT_FALSE(ConvertFIBitmapToRGB48(bmp, out.data(), true));
    EXPECT_FALSE(ConvertFIBitmapToRGB48(nullptr, out.data(), true));
    for (unsigned short v : out)
        EXPECT_EQ(v, 4242);
    FreeImage_Unload(bmp);
}

TEST_F(Decode, FilesOfEveryFormatLoadThroughTheExposure)
{
    // Both sides are above the 500-pixel minimum for stills, so the pictures are not enlarged and
    // their sizes can be compared directly.
    constexpr int W = 640, H = 512;
    struct Case {
        const char *name;
        FREE_IMAGE_FORMAT format;
        int kind; // 0 solid 8-bit (200, 100, 50), 1 solid 16-bit, 2 float ramp
        // In 16-bit units: the JPEG may be off by three 8-bit levels, which are 256 apart.
        int tolerance;
        int flags;
    };
    const Case cases[] = {
        {"bild.jpg", FIF_JPEG, 0, 3 * 256, JPEG_QUALITYSUPERB},
        {"bild 8.tif", FIF_TIFF, 0, 0, 0},
        {"bild.png", FIF_PNG, 0, 0, 0},
        {"bild 16.tif", FIF_TIFF, 1, 0, 0},
        {"bild float.tif", FIF_TIFF, 2, 0, 0},
        {"bild.exr", FIF_EXR, 2, 0, 0},
        {"bild.hdr", FIF_HDR, 2, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FIBITMAP *bmp = nullptr;
        if (c.kind == 0) {
            bmp = makeRgb8(W, H, 24, 200, 100, 50);
        } else if (c.kind == 1) {
            bmp = FreeImage_AllocateT(FIT_RGB16, W, H);
            for (int y = 0; y < H; ++y) {
                auto *p = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bmp, y));
                for (int x = 0; x < W; ++x)
                    p[x] = {40000, 20000, 10000};
            }
        } else {
            // The ramp goes up to 4, beyond the usual white of 1, so the stretch has to find the
            // maximum itself.
            bmp = makeRgbfRamp(W, H, 4.0f);
        }
        const QString path = save(bmp, c.format, QString::fromUtf8(c.name), c.flags);
        std::unique_ptr<CExposure> e = LoadExposureFile(path);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->m_iWidth, W);
        EXPECT_EQ(e->m_iHeight, H);
        EXPECT_EQ(e->GetFilePath(), path);
        EXPECT_EQ(e->GetFileName(), QString::fromUtf8(c.name));
        ASSERT_TRUE(e->m_pImage && e->m_pPreviewImage);
        // Three values per pixel, rows without padding: the middle one starts at (256 * 640 + 320)
        // * 3 = 492480. The cast keeps the product in size_t.
        const unsigned short *mid = e->m_pImage + (std::size_t(H / 2) * W + W / 2) * 3;
        if (c.kind == 0) {
            EXPECT_NEAR(mid[0], 200 * 256, c.tolerance);
            EXPECT_NEAR(mid[1], 100 * 256, c.tolerance);
            EXPECT_NEAR(mid[2], 50 * 256, c.tolerance);
        } else if (c.kind == 1) {
            EXPECT_EQ(mid[0], 40000);
            EXPECT_EQ(mid[2], 10000);
        } else {
            const unsigned short *row = e->m_pImage + std::size_t(H / 2) * W * 3;
            // The ends of the ramp map to 0 and 65535 whatever its top is. The curve between them
            // is not checked here, just that it rises.
            EXPECT_EQ(row[0], 0);
            EXPECT_EQ(row[(W - 1) * 3], 65535);
            EXPECT_LT(row[(W / 4) * 3], row[(W / 2) * 3]);
        }
        // The preview is the scaled full image.
        const unsigned short *pmid =
            e->m_pPreviewImage + (std::size_t(e->m_iPreviewHeight / 2) * e->m_iPreviewWidth + 2) * 3;
        // The preview pixel is taken at column 2, not in the middle, which makes no difference in
        // a solid picture but would in a ramp.
        if (c.kind != 2) {
            EXPECT_NEAR(pmid[0], mid[0], c.tolerance + 1);
        }
        EXPECT_GT(e->AvgLuminance, 0.0f);
    }
}

TEST_F(Decode, FileThatIsNoImageThrowsTheModelsIOFailure)
{
    const QString path = folder + QStringLiteral("/notiz.jpg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name ends in .jpg but the content is text, so the extension alone must not decide. The
    // second path does not exist.
    f.write("just some text, no picture\n");
    f.close();
    for (const QString &p : {path, folder + QStringLiteral("/fehlt.png")}) {
        try {
            LoadExposureFile(p);
            ADD_FAILURE() << "no exception for " << p.toStdString();
        } catch (const Helper::CExceptionIOFailure &error) {
            // The message must begin with the bare file name, without the folder.
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(FileNameFromPath(p) + QStringLiteral(": ")))
                << error.what();
        }
    }
}

TEST_F(Decode, ColourSpaceAndWhiteBalanceChooseTheirPasses)
{
    struct Case {
        bool colourGroup;
        int colourIndex;
        bool whiteBalance;
        const char *expected; // null: no pass
    };
    // Index 0 needs no pass even when the group is on, and a group switched off overrides the
    // index. White balance moves the colour conversion into the combined pass instead of adding a
    // second one.
    const Case cases[] = {
        {true, 0, false, nullptr},
        {true, 3, false, "MP_calcPixelColorSpaceConversion"},
        {true, 3, true, "MP_calcPixelCombinedPrePass"},
        {false, 3, false, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colourIndex);
        SExposureDevelopSettings s;
        s.bColourSpace = c.colourGroup;
        s.iColourSpace = c.colourIndex;
        s.bWhiteBalance = c.whiteBalance;
        s.fTemperature = 5000.0f;
        useSettings(s);
        // The list still holds the call of the previous case, which would make the count below
        // wrong.
        g_calls.clear();
        CExposure e;
        FIBITMAP *bmp = makeRgb8(40, 30, 24, 100, 100, 100);
        ASSERT_TRUE(e.SetFile(QStringLiteral("/x/y.png"), bmp));
        ASSERT_TRUE(e.Prepare(bmp, -1.0f));
        if (!c.expected) {
            EXPECT_TRUE(g_calls.empty());
            continue;
        }
        ASSERT_EQ(g_calls.size(), 1u);
        EXPECT_EQ(g_calls[0].name, c.expected);
        const MP_Params &p = g_calls[0].params;
        // Rows 3 and 4 carry the input and output matrices as nine floats each. They are compared
        // bit for bit, as they should be copies and not recomputed values.
        EXPECT_EQ(std::memcmp(p.p[3], ExposureColourSpaceMatrix(c.colourIndex), 9 * sizeof(float)), 0);
        EXPECT_EQ(std::memcmp(p.p[4], ExposureColourSpaceOutputMatrix(), 9 * sizeof(float)), 0);
        EXPECT_EQ(p.p[0][0], -1.0f) << "no denoise asked for";
        // 1 is the neutral factor. With white balance on, the temperature of 5000 must have moved
        // it.
        if (c.whiteBalance)
            EXPECT_NE(p.p[2][0], 1.0f);
        else
            EXPECT_EQ(p.p[2][0], 1.0f);
    }
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0) << "the pre-pass restores the panorama mode";
}

TEST_F(Decode, ChosenInputColourSpaceConvertsTheLoadedPixels)
{
    MP_setKernelOperator(kRecorded[0], saved[0]); // the real conversion
    // Where the operator is not built there is nothing to convert with, so the test stops here and
    // not in a wrong comparison.
    ASSERT_NE(saved[0], nullptr);
    SExposureDevelopSettings s;
    s.bColourSpace = true;
    s.iColourSpace = 1;
    useSettings(s);
    CExposure e;
    FIBITMAP *bmp = makeRgb8(40, 30, 24, 200, 100, 50);
    ASSERT_TRUE(e.SetFile(QStringLiteral("/x/farbraum.png"), bmp));
    ASSERT_TRUE(e.Prepare(bmp, -1.0f));
    // Either buffer will do: the picture has one colour, so the first pixel of the preview equals
    // that of the full image.
    const unsigned short *pixels = e.m_pImage ? e.m_pImage : e.m_pPreviewImage;
    ASSERT_NE(pixels, nullptr);
    // The loaded pixel converted from the chosen space to XYZ, then to sRGB.
    unsigned short expected[3] = {200 * 256, 100 * 256, 50 * 256};
    MP_Params p;
    std::memset(&p, 0, sizeof p);
    std::memcpy(p.p[3], ExposureColourSpaceMatrix(1), 9 * sizeof(float));
    std::memcpy(p.p[4], ExposureColourSpaceOutputMatrix(), 9 * sizeof(float));
    // Runs the same operator on a single pixel, in place. Both pitches are 6 bytes, three channels
    // of two bytes.
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelColorSpaceConversion", 1, 1, expected, expected, 6, 6, &p, -1, 0, 1), 0);
    // Guards the comparison below: if the conversion changed nothing, unconverted pixels would
    // pass it.
    EXPECT_NE(expected[0], 200 * 256) << "Adobe RGB red is more saturated than sRGB red";
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pixels[c], expected[c]) << c;
}

TEST_F(Decode, DenoiseAndHotPixelPassesReceiveTheirRows)
{
    SExposureDevelopSettings s;
    s.bDenoise = true;
    s.iDenoiseQuality = 2;
    s.fDenoiseSharpness = 0.5f;
    s.bHotPixels = true;
    useSettings(s);
    CExposure e;
    FIBITMAP *bmp = makeRgb8(40, 30, 24, 100, 100, 100);
    ASSERT_TRUE(e.SetFile(QStringLiteral("a.png"), bmp));
    ASSERT_TRUE(e.Prepare(bmp, -1.0f));
    // At quality 2 noise reduction has a pass of its own, and the hot pixel pass follows it. The
    // order matters, since the checks below go by position.
    ASSERT_EQ(g_calls.size(), 2u);
    EXPECT_EQ(g_calls[0].name, "MP_calcPixelDeNoiseLumHD");
    EXPECT_FLOAT_EQ(g_calls[0].params.p[1][0], 0.445f);
    EXPECT_FLOAT_EQ(g_calls[0].params.p[3][1], 100.0f);
    EXPECT_FLOAT_EQ(g_calls[0].params.p[2][10], 1.0f);
    EXPECT_EQ(g_calls[1].name, "MP_calcPixelDeNoiseMedian");
    EXPECT_FLOAT_EQ(g_calls[1].params.p[0][0], 1.0f);

    // Normal quality goes into the combined pre-pass as row 0.
    s.iDenoiseQuality = 0;
    // Hot pixels are switched off so that one call remains, and the list is cleared before the
    // same exposure is converted again.
    s.bHotPixels = false;
    useSettings(s);
    g_calls.clear();
    FIBITMAP *again = makeRgb8(40, 30, 24, 100, 100, 100);
    ASSERT_TRUE(e.Convert(&again, -1.0f));
    // Convert gets the address of the pointer because it unloads the bitmap and sets the caller's
    // pointer to null.
    EXPECT_EQ(again, nullptr);
    ASSERT_EQ(g_calls.size(), 1u);
    EXPECT_EQ(g_calls[0].name, "MP_calcPixelCombinedPrePass");
    // The sharpness of 0.5 arrives as its square root, about 0.707, where the first test of this
    // kind without noise reduction found -1.
    EXPECT_FLOAT_EQ(g_calls[0].params.p[0][0], std::sqrt(0.5f));
}

TEST_F(Decode, WhiteBalanceTemperatureIsMirrored)
{
    // The expected values lie on two straight lines that meet at 6485. From 1000 to 6485 the
    // result falls from 16500 to 6485, so 3000 gives 16500 - 2000 * 10015 / 5485, about 12848.
    // Above that it falls by 5485 per 10015, so 10000 gives about 4560.
    EXPECT_NEAR(ExposureWhiteBalanceTemperature(3000.0f), 12848.0f, 2.0f);
    EXPECT_NEAR(ExposureWhiteBalanceTemperature(10000.0f), 4560.0f, 2.0f);
    EXPECT_NEAR(ExposureWhiteBalanceTemperature(1000.0f), 16500.0f, 0.5f);
    EXPECT_NEAR(ExposureWhiteBalanceTemperature(6485.0f), 6485.0f, 1.0f);
    // Values outside the mirrored range come back as they are. 16500 itself counts as outside,
    // otherwise it would turn into 1000.
    EXPECT_EQ(ExposureWhiteBalanceTemperature(-1.0f), -1.0f);
    EXPECT_EQ(ExposureWhiteBalanceTemperature(16500.0f), 16500.0f);
}

TEST_F(Decode, ConvertRefusesABitmapOfAnotherSize)
{
    CExposure e;
    FIBITMAP *bmp = makeRgb8(40, 30, 24, 1, 2, 3);
    ASSERT_TRUE(e.SetFile(QStringLiteral("a.png"), bmp));
    ASSERT_TRUE(e.Prepare(bmp, -1.0f));
    // Exactly twice the size, so a matching aspect ratio is not enough to be accepted.
    FIBITMAP *larger = makeRgb8(80, 60, 24, 1, 2, 3);
    EXPECT_FALSE(e.Convert(&larger, -1.0f));
    EXPECT_EQ(larger, nullptr) << "Convert unloads the bitmap in every case";
}

TEST_F(Decode, BatchConvertNeedsFiveHundredPixelsASideAndKeepsOnlyThePreview)
{
    for (const bool video : {false, true}) {
        MP_UI_SetVideoEdition(video ? 1 : 0);
        const int side = video ? 120 : 500;
        // One pixel below the minimum and the minimum itself. The height of 2000 is far above it,
        // so the width alone decides.
        for (const int width : {side - 1, side}) {
            CExposureBatch e;
            FIBITMAP *bmp = makeRgb8(width, 2000, 24, 10, 20, 30);
            ASSERT_TRUE(e.SetFile(QStringLiteral("b.png"), bmp));
            EXPECT_EQ(e.Prepare(bmp, -1.0f), width >= side);
            if (width >= side) {
                EXPECT_EQ(e.m_pImage, nullptr) << "preview mode keeps only the preview";
                ASSERT_NE(e.m_pPreviewImage, nullptr);
                // The stills picture has 500 * 2000 = 1,000,000 pixels, so the preview must really
                // have been scaled down.
                EXPECT_LE(e.m_iPreviewWidth * e.m_iPreviewHeight, 100000);
                EXPECT_EQ(e.m_pPreviewImage[0], 10 * 256);
            }
            FreeImage_Unload(bmp); // the bitmap stays the caller's
        }
    }
    // TearDown does not reset the edition, so it has to go back to stills here.
    MP_UI_SetVideoEdition(0);
}

TEST_F(Decode, RescaleTargetsTheDevelopmentSize)
{
    struct Case {
        int percent, w, h, expectW, expectH;
    };
    // The percentage is of the area: 25 halves each side. 1 percent of 1200 x 800 would be 120 x
    // 80, is raised to a height of 500.25 and then cut to 750 x 500. At 100 nothing changes.
    const Case cases[] = {{25, 2000, 1000, 1000, 500}, {1, 1200, 800, 750, 500}, {100, 800, 600, 800, 600}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent);
        SExposureDevelopSettings s;
        s.iScalingPercent = c.percent;
        useSettings(s);
        FIBITMAP *bmp = makeRgb8(c.w, c.h, 24, 1, 2, 3);
        FIBITMAP *out = RescaleLoadedBitmap(bmp, -1.0f, -1, -1);
        EXPECT_EQ(int(FreeImage_GetWidth(out)), c.expectW);
        EXPECT_EQ(int(FreeImage_GetHeight(out)), c.expectH);
        if (c.expectW == c.w) {
            // When the size already fits, the same bitmap comes back and no copy is made.
            EXPECT_EQ(out, bmp);
        }
        // Just the result is unloaded. It can be the bitmap passed in, so unloading both could
        // free it twice.
        FreeImage_Unload(out);
    }
    FIBITMAP *bmp = makeRgb8(800, 600, 24, 1, 2, 3);
    // Explicit sides take the place of the development size; the settings still ask for 100
    // percent, which would have kept 800 x 600.
    FIBITMAP *out = RescaleLoadedBitmap(bmp, -1.0f, 640, 480);
    EXPECT_EQ(FreeImage_GetWidth(out), 640u);
    FreeImage_Unload(out);
}

// Small pictures are enlarged to the edition's own minimum: 500 px for
// stills, 120 px in the video edition, whose clips keep their size above it.
TEST_F(Decode, RescaleEnlargesToTheEditionsMinimum)
{
    struct Case {
        bool video;
        int w, h, expectW, expectH;
    };
    // The shorter side decides. 451 x 300 grows by 500.25 / 300 to 752.04 x 500.25 and is cut to
    // 752 x 500. In the video edition 160 x 120 sits exactly on the minimum and stays, while 119 x
    // 90 is below it.
    const Case cases[] = {
        {false, 451, 300, 752, 500}, {false, 640, 360, 889, 500}, {true, 640, 360, 640, 360},
        {true, 320, 240, 320, 240},  {true, 451, 300, 451, 300},  {true, 160, 120, 160, 120},
        {true, 119, 90, 158, 120},
    };
    SExposureDevelopSettings s;
    s.iScalingPercent = 100;
    useSettings(s);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.video ? "video " : "stills ") << c.w << "x" << c.h);
        MP_UI_SetVideoEdition(c.video ? 1 : 0);
        FIBITMAP *bmp = makeRgb8(c.w, c.h, 24, 1, 2, 3);
        // The prediction from the sizes alone has to agree with what the rescaling then does.
        // Comparing widths is enough, as no case changes the height alone.
        EXPECT_EQ(RescaleChangesSize(unsigned(c.w), unsigned(c.h), -1.0f, -1, -1), c.expectW != c.w);
        FIBITMAP *out = RescaleLoadedBitmap(bmp, -1.0f, -1, -1);
        EXPECT_EQ(int(FreeImage_GetWidth(out)), c.expectW);
        EXPECT_EQ(int(FreeImage_GetHeight(out)), c.expectH);
        FreeImage_Unload(out);
    }
    MP_UI_SetVideoEdition(0);
}

TEST_F(Decode, ConvertOfTheSameSizeWritesIntoTheBlocksItHas)
{
    // With preview mode off the exposure is expected to have the full image, the preview and the
    // weight plane at once.
    getApplicationSettings()->m_bPreviewMode = false;
    CExposure e;
    FIBITMAP *bmp = makeRgb8(40, 30, 24, 10, 20, 30);
    ASSERT_TRUE(e.SetFile(QStringLiteral("a.png"), bmp));
    ASSERT_TRUE(e.Prepare(bmp, -1.0f));
    // The addresses are kept for comparison: code that holds pointers into these blocks relies on
    // them staying the same after a conversion of equal size.
    const std::uint16_t *image = e.m_pImage, *preview = e.m_pPreviewImage, *weights = e.m_pWeightPlane;
    // A mark that must be gone afterwards, which tells a cleared plane from one that was merely
    // kept.
    e.m_pWeightPlane[7] = 1234;
    FIBITMAP *again = makeRgb8(40, 30, 24, 200, 100, 50);
    ASSERT_TRUE(e.Convert(&again, -1.0f));
    EXPECT_EQ(e.m_pImage, image);
    EXPECT_EQ(e.m_pPreviewImage, preview);
    EXPECT_EQ(e.m_pWeightPlane, weights);
    // The first value of the last pixel, (1200 - 1) * 3 = 3597. Checking both ends shows that the
    // conversion covered the whole block.
    const std::size_t last = (std::size_t(40) * 30 - 1) * 3;
    EXPECT_EQ(e.m_pImage[0], 200 * 256);
    EXPECT_EQ(e.m_pImage[last + 2], 50 * 256) << "every pixel is written again";
    EXPECT_EQ(e.m_pPreviewImage[1], 100 * 256);
    EXPECT_EQ(e.m_pWeightPlane[7], 0) << "the weight planes start at 0 again";
}

TEST_F(Decode, ReloadFileRestoresPixelsAndRefusesAnotherSize)
{
    const QString path = save(makeRgb8(600, 520, 24, 90, 60, 30), FIF_PNG, QStringLiteral("neu laden.png"));
    std::unique_ptr<CExposure> e = LoadExposureFile(path);
    e->m_pSignedWeightMap[5] = -77;
    e->ExposureValue = 0.8f;
    // Wipes the 600 * 520 pixels of 6 bytes, so correct pixels afterwards can only come from the
    // file.
    std::memset(e->m_pImage, 0, std::size_t(600) * 520 * 6);
    ASSERT_TRUE(e->ReloadFile());
    EXPECT_EQ(e->m_pImage[0], 90 * 256);
    EXPECT_EQ(e->m_pSignedWeightMap[5], -77) << "painted corrections outlive a reload";
    // The exposure value goes back to 0.5, unlike the painted map above, which is the user's work.
    EXPECT_EQ(e->ExposureValue, 0.5f);

    // Replaces the file on disk by one ten pixels wider, under the same name.
    save(makeRgb8(610, 520, 24, 90, 60, 30), FIF_PNG, QStringLiteral("neu laden.png"));
    EXPECT_FALSE(e->ReloadFile());
    QFile::remove(path);
    // A missing file makes the reload return false, where the first load through LoadExposureFile
    // would throw.
    EXPECT_FALSE(e->ReloadFile());
}


// Every compression a TIFF can carry decodes to the same pixels: 8 and 16
// bits, RGB and RGBA, with and without EXIF. Strips of 48 rows with PackBits
// are what ImageMagick writes; where tiffcp exists that layout is made too,
// and where tiffset exists the EXIF copies name a camera (FreeImage writes no
// Make tag into a TIFF): LibRaw then claims the file for a raw file.
TEST_F(Decode, TiffOfEveryCompressionLoadsToTheSamePixels)
{
    // The height is exactly the minimum for stills, so no enlarging disturbs the comparison. 500
    // rows in strips of 48 make ten full strips and one of 20, which covers a short last strip.
    constexpr int W = 600, H = 500;
    struct Compression {
        const char *name;
        int flags;
        const char *tiffcp; // tiffcp's -c value for the re-stripped copy, or nullptr
        bool lossy;
    };
    // The flags choose what FreeImage writes, the third value what tiffcp writes. Where that is
    // null, the file is tried in its original layout alone.
    const Compression compressions[] = {
        {"none", TIFF_NONE, "none", false},       {"packbits", TIFF_PACKBITS, "packbits", false},
        {"lzw", TIFF_LZW, "lzw", false},          {"deflate", TIFF_DEFLATE, "zip", false},
        {"adobe", TIFF_ADOBE_DEFLATE, nullptr, false}, {"jpeg", TIFF_JPEG, "jpeg", true},
    };
    const QString tiffcp = QStandardPaths::findExecutable(QStringLiteral("tiffcp"));
    const QString tiffset = QStandardPaths::findExecutable(QStringLiteral("tiffset"));
    if (tiffcp.isEmpty() || tiffset.isEmpty())
        std::printf("tiffcp or tiffset is missing (Debian libtiff-tools): 48-row strips and camera names are not "
                    "tried\n");
    // Succeeds when the program ended by itself within 30 seconds with exit code 0; otherwise what
    // it wrote to its error output goes into the failure message.
    auto run = [](const QString &program, const QStringList &args) {
        QProcess p;
        p.start(program, args);
        const bool done = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        EXPECT_TRUE(done) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
        return done;
    };
    std::uint32_t seed = 12345;
    // A fixed seed gives the same noise in each run, so failures can be repeated. The upper 16
    // bits are used because the low bits of such a generator repeat after a short while. Overflow
    // of the unsigned product is intended and well defined.
    auto next = [&seed]() {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 16;
    };
    for (const int bits : {8, 16})
        for (const bool alpha : {false, true})
            for (const bool exif : {false, true}) {
                // Smooth picture with noise on it, so every byte position matters.
                std::vector<unsigned short> expected(std::size_t(W) * H * 3);
                FIBITMAP *bmp = bits == 8 ? FreeImage_Allocate(W, H, alpha ? 32 : 24)
                                          : FreeImage_AllocateT(alpha ? FIT_RGBA16 : FIT_RGB16, W, H);
                for (int y = 0; y < H; ++y) {
                    BYTE *line = FreeImage_GetScanLine(bmp, H - 1 - y);
                    for (int x = 0; x < W; ++x) {
                        unsigned short v[3];
                        // The product is at most 599 * 65535, about 39 million, and fits an int.
                        v[0] = static_cast<unsigned short>((x * 65535) / W);
                        v[1] = static_cast<unsigned short>((y * 65535) / H);
                        v[2] = static_cast<unsigned short>(next() & 0xffff);
                        unsigned short *e = expected.data() + (std::size_t(y) * W + x) * 3;
                        // Eight bits keep the high byte, and the loader puts it back in the high
                        // position: 0x1234 is stored as 0x12 and expected as 0x1200.
                        if (bits == 8) {
                            BYTE *p = line + x * (alpha ? 4 : 3);
                            p[FI_RGBA_RED] = BYTE(v[0] >> 8);
                            p[FI_RGBA_GREEN] = BYTE(v[1] >> 8);
                            p[FI_RGBA_BLUE] = BYTE(v[2] >> 8);
                            if (alpha)
                                p[FI_RGBA_ALPHA] = 255;
                            for (int c = 0; c < 3; ++c)
                                e[c] = static_cast<unsigned short>((v[c] >> 8) << 8);
                        } else {
                            // In 16-bit bitmaps red comes first, so the channel index can be used
                            // directly, without the FI_RGBA offsets.
                            auto *p = reinterpret_cast<unsigned short *>(line) + x * (alpha ? 4 : 3);
                            for (int c = 0; c < 3; ++c)
                                p[c] = e[c] = v[c];
                            if (alpha)
                                p[3] = 65535;
                        }
                    }
                }
                if (exif) {
                    FITAG *tag = FreeImage_CreateTag();
                    const char text[] = "Bildbeschreibung";
                    FreeImage_SetTagKey(tag, "ImageDescription");
                    FreeImage_SetTagType(tag, FIDT_ASCII);
                    // sizeof counts the closing zero byte, which belongs to the length of an ASCII
                    // tag.
                    FreeImage_SetTagCount(tag, sizeof(text));
                    FreeImage_SetTagLength(tag, sizeof(text));
                    FreeImage_SetTagValue(tag, text);
                    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bmp, "ImageDescription", tag);
                    // The bitmap keeps a copy of its own, so the tag can be deleted at once.
                    FreeImage_DeleteTag(tag);
                }
                for (const Compression &c : compressions) {
                    if (c.lossy && (bits != 8 || alpha))
                        continue; // JPEG in TIFF holds 8-bit colour without alpha only
                    // Gives names such as t16ae-lzw, so a failure tells bits, alpha, EXIF and
                    // compression, and the variants do not overwrite each other.
                    const QString base = QStringLiteral("t%1%2%3-%4")
                                             .arg(bits)
                                             .arg(alpha ? QStringLiteral("a") : QString())
                                             .arg(exif ? QStringLiteral("e") : QString())
                                             .arg(QLatin1String(c.name));
                    QStringList paths;
                    // save() unloads what it is given, while bmp is needed again for the next
                    // compression.
                    FIBITMAP *copy = FreeImage_Clone(bmp);
                    paths << save(copy, FIF_TIFF, base + QStringLiteral(".tif"), c.flags);
                    if (!tiffcp.isEmpty() && c.tiffcp) {
                        const QString restripped = folder + QLatin1Char('/') + base + QStringLiteral("-48.tif");
                        ASSERT_TRUE(run(tiffcp, {QStringLiteral("-c"), QLatin1String(c.tiffcp), QStringLiteral("-r"),
                                                 QStringLiteral("48"), paths.first(), restripped}));
                        paths << restripped;
                    }
                    if (exif && !tiffset.isEmpty())
                        for (const QString &path : std::as_const(paths)) {
                            // Tags 271 and 272 are Make and Model. tiffset changes the file in
                            // place, so the restripped copy gets them as well as the first one.
                            ASSERT_TRUE(run(tiffset, {QStringLiteral("-s"), QStringLiteral("271"),
                                                      QStringLiteral("Canon"), path}));
                            ASSERT_TRUE(run(tiffset, {QStringLiteral("-s"), QStringLiteral("272"),
                                                      QStringLiteral("Canon EOS 5D"), path}));
                        }
                    for (const QString &path : std::as_const(paths)) {
                        SCOPED_TRACE(QFileInfo(path).fileName().toStdString());
                        std::unique_ptr<CExposure> e = LoadExposureFile(path);
                        ASSERT_TRUE(e);
                        // The sizes are asserted first because the loop below indexes the loaded
                        // image by the length of the expected one.
                        ASSERT_EQ(e->m_iWidth, W);
                        ASSERT_EQ(e->m_iHeight, H);
                        // Differences are counted and judged once; a separate expectation for each
                        // of the 900,000 values would flood the output on failure.
                        std::size_t wrong = 0;
                        double error = 0.0;
                        for (std::size_t i = 0; i < expected.size(); ++i) {
                            const int d = std::abs(int(e->m_pImage[i]) - int(expected[i]));
                            wrong += d != 0;
                            if (i % 3 != 2) // the noisy blue is beyond what JPEG keeps
                                error += double(d);
                        }
                        // The sum covers red and green, two thirds of the values, so it is divided
                        // by 600,000. The limit of 8 * 256 is an average of eight 8-bit levels.
                        // Lossless files must match in each value, noise included.
                        if (c.lossy) // JPEG: the smooth ramps within a few levels
                            EXPECT_LT(error / (double(expected.size()) * 2.0 / 3.0), 8.0 * 256.0);
                        else
                            EXPECT_EQ(wrong, 0u);
                    }
                }
                FreeImage_Unload(bmp);
            }
}

} // namespace decodetest
} // namespace
