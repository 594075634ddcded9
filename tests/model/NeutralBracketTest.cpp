// A bracket of three 16-bit TIFFs whose grey background is neutral, loaded
// as the batch loads a series and merged into a 32-bit picture: loading and
// merging keep every channel alike. Only the automatic colour normalisation
// of the development options, which stretches each channel between the mean
// colours of the darkest and the brightest pixels, parts them where those
// pixels are coloured.
#include "app/CApplicationSettings.h"
#include "model/CExposureEnvironment.h"
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/TestHome.h"
#include "model/export/CResultSaver.h"

#include <FreeImage.h>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace neutralbrackettest {

constexpr int kW = 640, kH = 520;

// Grey background 0.3 x gain; with coloured extremes a dark blue patch at the
// top left and a warm light patch at the bottom right, else grey ones.
QString writeTiff(const QString &path, float gain, bool colouredExtremes)
{
    FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, kW, kH);
    for (int y = 0; y < kH; ++y) {
        auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, kH - 1 - y));
        for (int x = 0; x < kW; ++x) {
            float c[3] = {0.3f, 0.3f, 0.3f};
            if (x < kW / 8 && y < kH / 8) {
                const float dark[3] = {0.05f, 0.05f, 0.12f};
                for (int i = 0; i < 3; ++i)
                    c[i] = colouredExtremes ? dark[i] : 0.07f;
            } else if (x >= 7 * kW / 8 && y >= 7 * kH / 8) {
                const float light[3] = {0.95f, 0.8f, 0.5f};
                for (int i = 0; i < 3; ++i)
                    c[i] = colouredExtremes ? light[i] : 0.75f;
            }
            for (int i = 0; i < 3; ++i)
                p[3 * x + i] = static_cast<unsigned short>(std::min(1.0f, c[i] * gain) * 65535.0f);
        }
    }
    EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_DEFAULT));
    FreeImage_Unload(bmp);
    return path;
}

// Mean of each channel over the background between the two patches.
void backgroundMean(const float *rgb, double out[3])
{
    out[0] = out[1] = out[2] = 0.0;
    int n = 0;
    for (int y = kH / 4; y < 3 * kH / 4; ++y)
        for (int x = kW / 4; x < 3 * kW / 4; ++x, ++n)
            for (int c = 0; c < 3; ++c)
                out[c] += rgb[(std::size_t(y) * kW + x) * 3 + c];
    for (int c = 0; c < 3; ++c)
        out[c] /= n;
}

class NeutralBracket : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        getApplicationSettings()->m_bPreviewMode = false; // the batch works at full size
        SetExposureSeriesHooks({});
    }
    void TearDown() override
    {
        SetExposureDevelopSettingsReader({});
        getApplicationSettings()->m_bPreviewMode = true;
    }
    QTemporaryDir dir{TestSupport::testHome() + QStringLiteral("/bracket-XXXXXX")};
};

TEST_F(NeutralBracket, LoadingAndTheFloatMergeKeepTheChannelsAlike)
{
    struct SCase {
        const char *name;
        bool colouredExtremes;
        bool normalise; // "automatische Farb-Normalisierung" (and "automatische Optimieren")
        bool neutral;   // the merged background stays neutral
    };
    const SCase cases[] = {
        {"coloured extremes, no normalisation", true, false, true},
        {"grey extremes, normalisation", false, true, true},
        {"coloured extremes, normalisation", true, true, false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        SetExposureDevelopSettingsReader([&c] {
            SExposureDevelopSettings s;
            s.bAutoColourNormalisation = s.bAutoOptimise = c.normalise;
            return s;
        });
        CExposureSeries series;
        series.SetExposureLimit(3);
        VecSExp files(3);
        const float gains[3] = {0.5f, 1.0f, 2.0f};
        for (int i = 0; i < 3; ++i)
            files[i].path = writeTiff(dir.path() + QStringLiteral("/%1-%2.tif").arg(c.name).arg(i), gains[i],
                                      c.colouredExtremes);
        series.LoadExposures(files);
        ASSERT_EQ(series.Count(), 3);
        FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBF, kW, kH);
        ASSERT_NE(bitmap, nullptr);
        ASSERT_EQ(CResultSaver::FuseSeriesIntoBitmap(&series, bitmap, 4), 0);
        // Rows bottom-up in the bitmap: the mean over a centred block is the same.
        double merged[3];
        backgroundMean(reinterpret_cast<const float *>(FreeImage_GetBits(bitmap)), merged);
        FreeImage_Unload(bitmap);
        ASSERT_GT(merged[0], 0.01);
        if (c.neutral) {
            EXPECT_NEAR(merged[1] / merged[0], 1.0, 1e-4);
            EXPECT_NEAR(merged[2] / merged[0], 1.0, 1e-4);
            for (const CExposure *e : series.m_vecExposures) {
                const unsigned short *px = e->m_pImage + (std::size_t(kH / 2) * kW + kW / 2) * 3;
                EXPECT_EQ(px[0], px[1]);
                EXPECT_EQ(px[0], px[2]);
            }
        } else {
            // The stretch of each channel between coloured extremes: blue
            // rises above red on the grey background.
            EXPECT_GT(merged[2] / merged[0], 1.05);
        }
    }
}

} // namespace neutralbrackettest
} // namespace
