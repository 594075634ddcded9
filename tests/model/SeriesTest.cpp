// The exposure series: master choice, calculation state, loading files and
// the series transforms.
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "gui/GUIStyle.h"
#include "app/HDRProgressThread.h"
#include "tests/model/ProgressLog.h"
#include "engine/settings/MP_limits.h"
#include "app/ProgressService.h"
#include "app/SMessage.h"
#include "tests/common/TestHome.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {
namespace seriestest {

CExposure *makeExposure(int w, int h, float lum, unsigned short grey = 20000)
{
    auto *e = new CExposure;
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = std::max(1, w / 2);
    e->m_iPreviewHeight = std::max(1, h / 2);
    EXPECT_TRUE(e->Allocate());
    std::fill(e->m_pImage, e->m_pImage + std::size_t(w) * h * 3, grey);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 3, grey);
    e->AvgLuminance = lum;
    return e;
}

class Series : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        getApplicationSettings()->m_bPreviewMode = true;
        getApplicationSettings()->m_bRealTimeMode = true;
        CImageFile::SetCameraDisplayMatch(false);
        SetExposureSeriesHooks({});
    }
    void TearDown() override
    {
        CImageFile::SetCameraDisplayMatch(true);
        getApplicationSettings()->m_bPreviewMode = true;
    }
    QString image(const QString &name, int w, int h)
    {
        const QString path = dir.path() + QLatin1Char('/') + name;
        FIBITMAP *bmp = FreeImage_Allocate(w, h, 24);
        for (unsigned y = 0; y < unsigned(h); ++y) {
            BYTE *line = FreeImage_GetScanLine(bmp, y);
            for (int x = 0; x < w * 3; ++x)
                line[x] = BYTE((x + y) % 256);
        }
        EXPECT_TRUE(FreeImage_Save(FIF_PNG, bmp, QFile::encodeName(path).constData(), 0));
        FreeImage_Unload(bmp);
        return path;
    }
    QTemporaryDir dir{TestSupport::testHome() + QStringLiteral("/series-XXXXXX")};
};

TEST_F(Series, GlobalPointerFollowsTheLatestSeries)
{
    auto *a = new CExposureSeries;
    EXPECT_EQ(g_pExposureSeries, a);
    {
        CExposureSeries b;
        EXPECT_EQ(g_pExposureSeries, &b);
    }
    EXPECT_EQ(g_pExposureSeries, nullptr);
    delete a;

    // Replacing a series: the new one is made before the old one goes, and
    // the old one's end must not clear the new one's place.
    auto *old = new CExposureSeries;
    auto *next = new CExposureSeries;
    delete old;
    EXPECT_EQ(g_pExposureSeries, next);
    delete next;
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

TEST_F(Series, UpdateMasterPicksTheExposureNearestTheBaseLuminance)
{
    struct Case {
        std::vector<float> lums;
        int master; // index in the list
    };
    const std::vector<Case> cases = {
        {{0.05f, 0.5f, 0.95f}, 1}, // only 0.5 in range: base 0.5
        {{0.95f, 0.97f}, 0},       // none in range: base 0.25, first found
        {{0.2f, 0.6f}, 0},         // base 0.7 x 0.2 + 0.3 x 0.6 = 0.32
    };
    for (const Case &c : cases) {
        CExposureSeries s;
        for (float l : c.lums)
            s.m_vecExposures.append(makeExposure(8, 8, l));
        s.UpdateMaster();
        ASSERT_NE(s.m_pMaster, nullptr);
        EXPECT_EQ(s.m_pMaster, s.m_vecExposures[c.master]);
        for (const CExposure *e : s.m_vecExposures)
            EXPECT_EQ(e->Master, e == s.m_pMaster);
    }
    // Synthetic exposures only: the old master stays.
    CExposureSeries s;
    CExposure *old = makeExposure(8, 8, 0.4f);
    old->Synthetic = true;
    s.m_vecExposures.append(old);
    s.m_pMaster = old;
    old->Master = true;
    s.UpdateMaster();
    EXPECT_EQ(s.m_pMaster, old);
    EXPECT_TRUE(old->Master);
}

TEST_F(Series, RecalcIsNeededOnlyWhenAnInputChanged)
{
    CExposureSeries s;
    EXPECT_FALSE(s.IsRecalcNeeded(false)) << "an empty series equals the cleared state";
    s.m_vecExposures.append(makeExposure(8, 8, 0.4f));
    s.m_strOperatorKernel = QStringLiteral("MP_calcPixelTest");
    s.StoreCalcState();
    EXPECT_FALSE(s.IsRecalcNeeded(false));
    s.m_afOperatorParams[3][7] = 0.25f;
    EXPECT_TRUE(s.IsRecalcNeeded(false));
    s.StoreCalcState();
    s.m_vecExposures[0]->GlobalWeight += 0.1f;
    EXPECT_TRUE(s.IsRecalcNeeded(false));
    s.StoreCalcState();
    s.m_strOperatorKernel = QStringLiteral("mp_calcpixeltest");
    EXPECT_TRUE(s.IsRecalcNeeded(false)) << "kernel names compare case-sensitively";
    s.StoreCalcState();
    s.m_vecExposures[0]->AvgLuminance = std::numeric_limits<float>::quiet_NaN();
    s.StoreCalcState();
    EXPECT_TRUE(s.IsRecalcNeeded(false)) << "NaN never equals";
    s.m_vecExposures[0]->AvgLuminance = 0.4f;
    s.StoreCalcState();
    EXPECT_FALSE(s.IsRecalcNeeded(true));
    EXPECT_TRUE(s.IsRecalcNeeded(true)) << "the reset cleared the state";
}

TEST_F(Series, ListOperations)
{
    CExposureSeries s;
    CExposure *a = makeExposure(8, 6, 0.7f), *b = makeExposure(8, 6, 0.2f), *c = makeExposure(8, 6, 0.5f);
    s.AppendExposure(a);
    EXPECT_EQ(s.m_iWidth, 8);
    EXPECT_EQ(s.m_iPreviewHeight, 3);
    s.AppendExposure(b);
    s.AppendExposure(c);
    EXPECT_EQ(s.m_vecExposures, (QVector<CExposure *>{b, c, a})) << "sorted by luminance";
    CExposure *d = makeExposure(8, 6, 0.1f);
    s.AppendExposure(d);
    EXPECT_EQ(s.Count(), 3) << "a fourth is refused";
    delete d;

    getApplicationSettings()->m_bPreviewMode = true;
    EXPECT_EQ(s.GetExposureData(-5), b->m_pPreviewImage);
    getApplicationSettings()->m_bPreviewMode = false;
    EXPECT_EQ(s.GetExposureData(99), a->m_pImage);
    getApplicationSettings()->m_bPreviewMode = true;

    s.SwapExposures(0, 2);
    EXPECT_EQ(s.m_vecExposures.first(), a);
    a->Active = false;
    EXPECT_EQ(s.CountActiveExposures(), 2);

    s.UpdateMaster();
    CExposure *master = s.m_pMaster;
    s.RemoveUnusedExposure(master, true, false);
    EXPECT_EQ(s.Count(), 3) << "the master stays unless evenMaster";
    CExposure stranger;
    s.RemoveUnusedExposure(&stranger, false, true);
    EXPECT_EQ(s.Count(), 3);
    s.RemoveUnusedExposure(master, true, true);
    EXPECT_EQ(s.Count(), 2);
    ASSERT_NE(s.m_pMaster, nullptr);
    EXPECT_TRUE(s.m_vecExposures.contains(s.m_pMaster));
}

TEST_F(Series, ASeriesOfOneGetsNoSyntheticExposure)
{
    CExposureSeries s;
    s.m_vecExposures.append(makeExposure(8, 8, 0.4f));
    s.UpdateMaster();
    EXPECT_TRUE(s.CreateSyntheticExposure(nullptr, 0.7f, true, true));
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(s.ReserveUsers(), 0);
}

TEST_F(Series, ReserveIsCountedAndFreedWithTheLastHold)
{
    CExposureSeries s;
    EXPECT_TRUE(s.TakeReserve());
    EXPECT_TRUE(s.TakeReserve());
    EXPECT_EQ(s.ReleaseReserve(), 1);
    EXPECT_EQ(s.ReleaseReserve(), 0);
    EXPECT_EQ(s.ReleaseReserve(), 0);
}

TEST_F(Series, ThumbnailSize)
{
    struct Case {
        unsigned w, h;
        int tw, th;
    };
    for (const Case &c : std::vector<Case>{{6000, 4000, 180, 120}, {4000, 6000, 160, 240}, {1000, 1000, 160, 160},
                                           {150, 100, 150, 100}}) {
        int w = 0, h = 0;
        const float result = CExposureSeries::CalcThumbnailSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(h, c.th) << c.w << "x" << c.h;
        EXPECT_EQ(int(result), c.th);
    }
    EXPECT_EQ(int(CExposureSeries::CalcThumbnailSize(6000, 4000, nullptr, nullptr)), 120);
}

TEST_F(Series, LoadingTakesTheFirstUsableFileAndDropsTheRest)
{
    ProgressLog log({0});
    CExposureSeries s;
    VecSExp files(4);
    files[0].path = dir.path() + QStringLiteral("/kein bild.png"); // does not exist
    files[1].path = image(QStringLiteral("a.png"), 640, 520);
    files[2].path = image(QStringLiteral("b.png"), 640, 520);
    files[3].path = image(QStringLiteral("c.png"), 640, 520);
    s.LoadExposures(files);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.m_vecExposures[0]->GetFileName(), QStringLiteral("a.png"));
    EXPECT_EQ(s.m_pMaster, s.m_vecExposures[0]);
    EXPECT_EQ(s.m_iWidth, 640);
    EXPECT_EQ(s.m_iHeight, 520);
    EXPECT_NE(s.m_pPreviewImage, nullptr) << "the series was merged";
    EXPECT_EQ(s.ReserveUsers(), 0);
    for (const SExp &f : files)
        EXPECT_EQ(f.bitmap, nullptr);
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("2/1: Die maximale Anzahl ladbarer Bilddateien ist erreicht."))) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("2/2: Es konnten nicht alle Bilder geladen werden.")));
}

TEST_F(Series, OneFileGivesNoLeftOverNote)
{
    ProgressLog log({0});
    CExposureSeries s;
    VecSExp files(2);
    files[1].path = image(QStringLiteral("one.png"), 600, 500);
    s.LoadExposures(files);
    EXPECT_EQ(s.Count(), 1);
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("2/1: Die maximale Anzahl ladbarer Bilddateien ist erreicht.")));
    EXPECT_FALSE(lines.contains(QStringLiteral("2/2: Es konnten nicht alle Bilder geladen werden.")));
    EXPECT_TRUE(lines.contains(QStringLiteral("2/0: one.png: Bild wird vorbereitet")));
}

TEST_F(Series, NarrowFirstImageIsBroughtToTheDevelopmentSize)
{
    CExposureSeries s;
    VecSExp files(1);
    files[0].path = image(QStringLiteral("schmal.png"), 400, 1200);
    s.LoadExposures(files);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.m_iWidth, 500);
    EXPECT_EQ(s.m_iHeight, 1500);
}

// A 16-bit RGB TIFF is read straight into the exposure's image; one that
// must be rescaled to the development size takes the bitmap road instead.
TEST_F(Series, SixteenBitTiffLoadsStraightOrRescaled)
{
    auto tiff = [&](const QString &name, int w, int h) {
        const QString path = dir.path() + QLatin1Char('/') + name;
        FIBITMAP *bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
        for (int y = 0; y < h; ++y) {
            auto *p = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bmp, h - 1 - y));
            for (int i = 0; i < w * 3; ++i)
                p[i] = static_cast<unsigned short>(i * 13 + y * 101);
        }
        EXPECT_TRUE(FreeImage_Save(FIF_TIFF, bmp, QFile::encodeName(path).constData(), TIFF_NONE));
        FreeImage_Unload(bmp);
        return path;
    };
    {
        getApplicationSettings()->m_bPreviewMode = false;
        CExposureSeries s;
        VecSExp files(1);
        files[0].path = tiff(QStringLiteral("tief.tif"), 600, 500);
        s.LoadExposures(files);
        ASSERT_EQ(s.Count(), 1);
        const CExposure *e = s.m_vecExposures[0];
        ASSERT_EQ(e->m_iWidth, 600);
        int wrong = 0;
        for (int y = 0; y < 500; y += 7)
            for (int i = 0; i < 600 * 3; i += 5)
                wrong += e->m_pImage[std::size_t(y) * 1800 + i] != static_cast<unsigned short>(i * 13 + y * 101);
        EXPECT_EQ(wrong, 0);
        ASSERT_NE(e->m_pPreviewImage, nullptr);
    }
    CExposureSeries s;
    VecSExp files(1);
    files[0].path = tiff(QStringLiteral("schmal tief.tif"), 400, 1200);
    s.LoadExposures(files);
    ASSERT_EQ(s.Count(), 1);
    EXPECT_EQ(s.m_iWidth, 500);
    EXPECT_EQ(s.m_iHeight, 1500);
}

TEST_F(Series, AFullSeriesTakesNothingMore)
{
    ProgressLog log({0});
    CExposureSeries s;
    VecSExp first(1);
    first[0].path = image(QStringLiteral("a.png"), 600, 500);
    s.LoadExposures(first);
    ASSERT_EQ(s.Count(), 1);
    CExposure *kept = s.m_vecExposures[0];
    VecSExp more(1);
    more[0].path = image(QStringLiteral("b.png"), 600, 500);
    s.LoadExposures(more);
    EXPECT_EQ(s.m_vecExposures, QVector<CExposure *>{kept});
    EXPECT_TRUE(log.lines().contains(QStringLiteral("0/1: Die maximale Anzahl ladbarer Bilddateien ist erreicht.")));
}

TEST_F(Series, BatchSeriesRefusesAnImageOfAnotherSize)
{
    ProgressLog log({0, 1});
    CExposureSeries s;
    s.AppendExposure(makeExposure(600, 500, 0.3f));
    s.AppendExposure(makeExposure(600, 500, 0.6f));
    FIBITMAP *bmp = FreeImage_Allocate(700, 500, 24);
    SExp entry;
    entry.path = QStringLiteral("/bilder/anders.png");
    entry.bitmap = bmp;
    EXPECT_FALSE(s.AddExposure(entry));
    EXPECT_EQ(s.Count(), 2);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("1/2: anders.png: Die geladene Bilddatei hat nicht die passene Auflösung.")));
}

TEST_F(Series, TransformsKeepSeriesAndExposuresInStep)
{
    CExposureSeries s;
    s.AppendExposure(makeExposure(400, 300, 0.4f));
    ASSERT_TRUE(s.IExposure::Allocate());
    EXPECT_EQ(s.Resize(10, 20, 390, 290, true), 0);
    EXPECT_EQ(s.m_iWidth, 380);
    EXPECT_EQ(s.m_iHeight, 270);
    EXPECT_EQ(s.m_vecExposures[0]->m_iWidth, 380);
    EXPECT_EQ(s.m_iPreviewWidth, s.m_vecExposures[0]->m_iPreviewWidth);
    EXPECT_NE(s.m_pImage, nullptr);
    EXPECT_NE(s.m_pPreviewImage, nullptr);

    EXPECT_EQ(s.Resize(0, 0, 500, 100, true), -2) << "a rectangle outside the series changes nothing";
    EXPECT_EQ(s.m_iWidth, 380);

    const int pw = s.m_iPreviewWidth, ph = s.m_iPreviewHeight;
    s.RotateLeft();
    EXPECT_EQ(s.m_iWidth, 270);
    EXPECT_EQ(s.m_iPreviewWidth, ph);
    EXPECT_EQ(s.m_vecExposures[0]->m_iWidth, 270);
    s.RotateLeft();
    s.RotateRight();
    s.RotateRight();
    EXPECT_EQ(s.m_iWidth, 380);
    EXPECT_EQ(s.m_iPreviewWidth, pw);
    s.Mirror();
    s.Flip();
    EXPECT_EQ(s.m_iHeight, 270);

    CExposureSeries bare;
    bare.AppendExposure(makeExposure(40, 30, 0.4f));
    EXPECT_EQ(bare.Resize(0, 0, 40, 30, false), 0);
    EXPECT_EQ(bare.m_pImage, nullptr) << "no result array is made by a resize";
    EXPECT_EQ(bare.m_pPreviewImage, nullptr);
}

} // namespace seriestest
} // namespace
