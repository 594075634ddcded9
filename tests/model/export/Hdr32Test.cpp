// The 32-bit results: the merge of all active exposures, the prepared float
// picture, the direct HDR writer and the exposure TIFFs with weight alpha.
#include "tests/model/export/ExportTestSupport.h"
#include "model/export/CSaveFormats.h"
#include "model/export/SCropData.h"

#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "imageio/MP_freeimage.h"
#include "engine/settings/MP_limits.h"
#include "engine/hdr/MP_hdrcalc.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {
namespace hdr32test {

using namespace exporttest;

constexpr int W = 24, H = 16;

// An exposure with a brightness ramp scaled by `gain` and a constant weight.
CExposure *rampExposure(float gain, unsigned short weight)
{
    // Allocate() takes no sizes, so the picture and preview dimensions have to be set before it is
    // called.
    auto *e = new CExposure;
    e->m_iWidth = W;
    e->m_iHeight = H;
    e->m_iPreviewWidth = W / 2;
    e->m_iPreviewHeight = H / 2;
    EXPECT_TRUE(e->Allocate());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const float v = (500.0f + float(x * 2000 + y * 700 + c * 300)) * gain;
                // The base ramp reaches 500 + 46000 + 10500 + 600 = 57600. Gain 2 would make that
                // 115200, and converting a float beyond the 16-bit range is undefined, so it is
                // cut to 65535 first.
                e->m_pImage[(std::size_t(y) * W + x) * 3 + c] = std::uint16_t(std::min(v, 65535.0f));
            }
    std::fill(e->m_pWeightPlane, e->m_pWeightPlane + W * H, weight);
    std::memset(e->m_pSignedWeightMap, 0, std::size_t(W) * H * 2);
    return e;
}

// Gives each test a series of two exposures with the same ramp at different brightness and weight,
// plus a saver wired to that series and a recording reporter. reference() computes the expected
// merge directly with the engine, fused() gets it through CResultSaver, and the tests compare the
// two.
class Hdr32 : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        // The application settings are global to the process. TearDown sets preview mode to true
        // whatever it was before, so a test that needs it off has to switch it off itself.
        getApplicationSettings()->m_bPreviewMode = false;
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its folder.
        ASSERT_TRUE(dir.isValid());
        series.m_iWidth = W;
        series.m_iHeight = H;
        dark = rampExposure(0.5f, 20000);
        bright = rampExposure(2.0f, 40000);
        // The order matters for comparisons: reference({dark, bright}) fills its slots in the same
        // order, and the results are compared as exact floats.
        series.m_vecExposures = {dark, bright};
        saver.SetReporter(&reporter);
        saver.SetSeries(&series);
    }
    void TearDown() override { getApplicationSettings()->m_bPreviewMode = true; }

    // The engine's merge of exactly the given exposures, each with its own planes.
    std::vector<float> reference(const QVector<CExposure *> &used)
    {
        std::vector<float> out(std::size_t(W) * H * 3);
        // The braces zero the whole structure, so slots beyond the given exposures hold null
        // pointers instead of leftovers.
        SHDRCalcData d{};
        d.iWidth = W;
        d.iHeight = H;
        d.pFloatImage = out.data();
        // Slot k of the three arrays describes one exposure. Mixing the indexes would merge a
        // picture with the weights of another, which is what the tests check for.
        for (int k = 0; k < used.size(); ++k) {
            d.pImage[k] = used[k]->m_pImage;
            d.pWeight[k] = used[k]->m_pWeightPlane;
            d.pWeightMap[k] = used[k]->m_pSignedWeightMap;
        }
        EXPECT_EQ(d.CalcFloatImageRows(0, H, 4), 0);
        return out;
    }
    std::vector<float> fused()
    {
        FIBITMAP *b = FreeImage_AllocateT(FIT_RGBF, W, H);
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns one.
        EXPECT_EQ(CResultSaver::FuseSeriesIntoBitmap(&series, b, 4), 0);
        std::vector<float> out(std::size_t(W) * H * 3);
        // One copy is enough because an RGBF line has no padding: 24 * 12 = 288 bytes, a multiple
        // of four. The rows stay in scan line order, as in reference(), so neither side is
        // flipped.
        std::memcpy(out.data(), FreeImage_GetBits(b), out.size() * sizeof(float));
        FreeImage_Unload(b);
        return out;
    }

    QTemporaryDir dir;
    CExposureSeries series;
    CExposure *dark = nullptr;
    CExposure *bright = nullptr;
    CRecordingReporter reporter;
    // Members are destroyed in reverse order, so the saver goes before the reporter and the series
    // whose addresses it was given.
    CResultSaver saver;
};

TEST_F(Hdr32, AllActiveExposuresAreFusedEachWithItsOwnPlanes)
{
    const std::vector<float> both = fused();
    EXPECT_EQ(both, reference({dark, bright}));
    // Being different from both single-exposure merges rules out a result that uses one exposure
    // and ignores the other.
    EXPECT_NE(both, reference({dark}));
    EXPECT_NE(both, reference({bright}));
    // The weights of the second exposure matter.
    std::fill(bright->m_pWeightPlane, bright->m_pWeightPlane + W * H, 1000);
    const std::vector<float> lighter = fused();
    EXPECT_NE(lighter, both);
    EXPECT_EQ(lighter, reference({dark, bright}));
    // An inactive exposure takes no part.
    bright->Active = false;
    EXPECT_EQ(fused(), reference({dark}));
    dark->Active = false;
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGBF, W, H);
    // With no active exposure left there is nothing to merge, and the call reports -2 instead of
    // returning an empty picture as a success.
    EXPECT_EQ(CResultSaver::FuseSeriesIntoBitmap(&series, b, 4), -2);
    FreeImage_Unload(b);
}

TEST_F(Hdr32, ASeriesResultSavedAsTif32IsTheFusedImage)
{
    std::vector<std::uint16_t> picture = gradient(W, H);
    const QString target = dir.path() + QStringLiteral("/h.tif32");
    // The gradient picture is passed along but must not be what gets saved: without a prepared
    // float picture and without a crop, the merge of the series is written.
    ASSERT_EQ(saver.RenderResultForSave(target, picture.data(), 100, true, nullptr, W, H, QString(), nullptr),
              ESaveResult::eSaved);
    FIBITMAP *b = load(dir.path() + QStringLiteral("/h.tif"));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGBF);
    const std::vector<float> want = reference({dark, bright});
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double px[3];
            pixelAt(b, x, y, px);
            // Picture row 0 is the last merge row: y = 0 reads row 15 of want and y = 15 reads row
            // 0.
            const float *w = &want[(std::size_t(H - 1 - y) * W + x) * 3]; // the merge writes scan lines
            EXPECT_FLOAT_EQ(float(px[0]), w[0]);
            EXPECT_FLOAT_EQ(float(px[2]), w[2]);
        }
    FreeImage_Unload(b);
    EXPECT_TRUE(reporter.Succeeded());
}

TEST_F(Hdr32, ThePreparedFloatPictureWinsAndACropUsesTheRGB48Picture)
{
    std::vector<std::uint16_t> picture = gradient(W, H);
    // A constant 0.25 is easy to tell from both the ramped merge and the gradient, so the saved
    // values show which source was used.
    std::vector<float> prepared(std::size_t(W) * H * 3, 0.25f);
    const QString target = dir.path() + QStringLiteral("/p.pfm");
    ASSERT_EQ(saver.RenderResultForSave(target, picture.data(), 100, true, prepared.data(), W, H, QString(), nullptr),
              ESaveResult::eSaved);
    FIBITMAP *b = load(target);
    ASSERT_NE(b, nullptr);
    double px[3];
    pixelAt(b, 3, 4, px);
    FIBITMAP *expect = FreeImage_AllocateT(FIT_RGBF, W, H);
    // The expected pixel goes through the same conversion as a saved picture, so the comparison
    // does not depend on how the values are scaled.
    ASSERT_EQ(MP_convertRGBFloatToFiBitmapRGBF(W, H, expect, prepared.data()), 0);
    double want[3];
    pixelAt(expect, 3, 4, want);
    EXPECT_FLOAT_EQ(float(px[1]), float(want[1]));
    FreeImage_Unload(b);

    SCropData crop; // whole picture, but a crop all the same
    // The prepared picture is passed again, yet a non-null crop pointer is enough to switch to the
    // RGB48 picture. The same target is overwritten, and expect is refilled from the new source
    // before the second comparison.
    ASSERT_EQ(saver.RenderResultForSave(target, picture.data(), 100, true, prepared.data(), W, H, QString(), &crop),
              ESaveResult::eSaved);
    b = load(target);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(MP_convertRGB48ToFiBitmapRGBF(W, H, expect, picture.data()), 0);
    pixelAt(b, 3, 4, px);
    pixelAt(expect, 3, 4, want);
    EXPECT_FLOAT_EQ(float(px[0]), float(want[0]));
    FreeImage_Unload(b);
    FreeImage_Unload(expect);
}

TEST_F(Hdr32, DirectHdrWriter)
{
    FIBITMAP *image = FreeImage_AllocateT(FIT_RGBF, W, H);
    std::vector<std::uint16_t> picture = gradient(W, H);
    ASSERT_EQ(MP_convertRGB48ToFiBitmapRGBF(W, H, image, picture.data()), 0);
    const struct {
        const char *target;
        const char *written;
        FREE_IMAGE_FORMAT fif;
    } cases[] = {{"a.hdr", "a.hdr", FIF_HDR}, {"b.EXR", "b.EXR", FIF_EXR}, {"c.TIF32", "c.tif", FIF_TIFF},
                 {"d.pfm", "d.pfm", FIF_PFM}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        // Old reports are dropped for each case, otherwise the success of the previous format
        // could satisfy the checks of this one.
        reporter.reports.clear();
        const QString target = dir.path() + QLatin1Char('/') + QLatin1String(c.target);
        ASSERT_EQ(saver.SaveHDR32Image(target, W, H, image), ESaveResult::eSaved);
        // The report carries the requested name, so for the third case it is c.TIF32 although the
        // file on disk is c.tif.
        EXPECT_TRUE(reporter.Has(target + QLatin1Char(' ')));
        EXPECT_TRUE(reporter.Succeeded());
        const QString written = dir.path() + QLatin1Char('/') + QLatin1String(c.written);
        EXPECT_EQ(typeOf(written), c.fif);
        FIBITMAP *b = load(written);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), W);
        FreeImage_Unload(b);
    }
    reporter.reports.clear();
    EXPECT_EQ(saver.SaveHDR32Image(dir.path() + QStringLiteral("/x.jpg"), W, H, image),
              ESaveResult::eUnsupportedFormat);
    // A null bitmap is reported as out of memory. The next call claims a width of 25 for a bitmap
    // of 24 and is refused as an invalid picture before the missing folder is tried as a write
    // error.
    EXPECT_EQ(saver.SaveHDR32Image(dir.path() + QStringLiteral("/x.hdr"), W, H, nullptr), ESaveResult::eOutOfMemory);
    EXPECT_EQ(saver.SaveHDR32Image(dir.path() + QStringLiteral("/y.hdr"), W + 1, H, image),
              ESaveResult::eInvalidPicture);
    EXPECT_EQ(saver.SaveHDR32Image(dir.path() + QStringLiteral("/none/z.hdr"), W, H, image),
              ESaveResult::eWriteFailed);
    EXPECT_TRUE(reporter.Has(QStringLiteral("Dateifehler: ") + dir.path() + QStringLiteral("/none/z.hdr")));
    EXPECT_FALSE(reporter.Succeeded());
    FreeImage_Unload(image);
}

TEST_F(Hdr32, ExposureTiffsCarryTheWeightsAsAlpha)
{
    std::vector<std::uint16_t> picture = gradient(W, H);
    std::vector<std::uint16_t> weights(W * H, 60000);
    // Alpha is the weight plus the signed map value, clamped to 16 bits: 60000 + 10000 becomes
    // 65535, 100 - 200 becomes 0, and 30000 + 1000 stays 31000.
    std::vector<std::int16_t> map(W * H, 10000);
    weights[1] = 100;
    map[1] = -200;
    weights[2] = 30000;
    map[2] = 1000;
    // The extension chooses the depth: .tif has 8 bits per channel, where 31000 becomes 31000 >> 8
    // = 121, and .tiff keeps 16 bits. With alpha 0 the weights are ignored and the pixels are
    // opaque.
    const struct {
        const char *name;
        int alpha;
        FREE_IMAGE_TYPE type;
        double a0, a1, a2;
    } cases[] = {{"e.tif", 1, FIT_BITMAP, 255, 0, 31000 >> 8},
                 {"e.tiff", 1, FIT_RGBA16, 65535, 0, 31000},
                 {"o.tif", 0, FIT_BITMAP, 255, 255, 255},
                 {"o.tiff", 0, FIT_RGBA16, 65535, 65535, 65535}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = dir.path() + QLatin1Char('/') + QLatin1String(c.name);
        ASSERT_EQ(saver.ExportExposureImage(target, picture.data(), weights.data(), map.data(), W, H, c.alpha,
                                            QString()),
                  ESaveResult::eSaved);
        FIBITMAP *b = load(target);
        ASSERT_NE(b, nullptr);
        ASSERT_EQ(FreeImage_GetImageType(b), c.type);
        const double want[3] = {c.a0, c.a1, c.a2};
        for (int x = 0; x < 3; ++x) {
            // FreeImage stores the bottom line first, so line H - 1 is the top of the picture,
            // where the weights at index 0 to 2 belong.
            BYTE *top = FreeImage_GetScanLine(b, H - 1);
            const double a = c.type == FIT_BITMAP ? top[x * 4 + FI_RGBA_ALPHA]
                                                  : reinterpret_cast<FIRGBA16 *>(top)[x].alpha;
            EXPECT_EQ(a, want[x]) << x;
        }
        double px[3];
        pixelAt(b, 5, 7, px);
        const std::uint16_t r = picture[(std::size_t(7) * W + 5) * 3];
        // The 8-bit value is the high byte of the sample, shifted and not rounded. Rounding would
        // differ by one for many samples.
        EXPECT_EQ(px[0], c.type == FIT_BITMAP ? double(r >> 8) : double(r));
        FreeImage_Unload(b);
    }
    EXPECT_EQ(saver.ExportExposureImage(dir.path() + QStringLiteral("/x.png"), picture.data(), weights.data(),
                                        map.data(), W, H, 1, QString()),
              ESaveResult::eUnsupportedFormat);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/x.png")));
}

TEST(JpegWriter, WritesOnlyJpegsSilently)
{
    QTemporaryDir dir;
    std::vector<std::uint16_t> picture = gradient(W, H);
    EXPECT_TRUE(CResultSaver::WriteRGB48AsJpeg(dir.path() + QStringLiteral("/j.jpg"), picture.data(), 90, W, H));
    EXPECT_EQ(typeOf(dir.path() + QStringLiteral("/j.jpg")), FIF_JPEG);
    // The target name decides: the same picture that was just written as .jpg is refused for .png,
    // and no file is left behind.
    EXPECT_FALSE(CResultSaver::WriteRGB48AsJpeg(dir.path() + QStringLiteral("/j.png"), picture.data(), 90, W, H));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/j.png")));
}

} // namespace hdr32test
} // namespace
