// Alignment of a series and, end to end, alignment followed by de-ghosting
// on synthetic exposures with known shifts, a rotation and a moving object.
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "gui/GUIStyle.h"
#include "app/HDRProgressThread.h"
#include "tests/model/ProgressLog.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_brightness.h"
#include "engine/settings/MP_limits.h"
#include "app/ProgressService.h"
#include "tests/common/ResultHash.h"
#include "app/SMessage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {
namespace seriesaligntest {

constexpr int kW = 600, kH = 500;

// A smooth random landscape: values on a 12-pixel grid, bilinear between.
struct Texture {
    static constexpr int kCell = 12;
    int gw, gh;
    std::vector<float> grid;
    Texture()
    {
        gw = kW / kCell + 8;
        gh = kH / kCell + 8;
        std::mt19937 rng(1234);
        std::uniform_real_distribution<float> d(0.15f, 0.85f);
        grid.resize(std::size_t(gw) * gh);
        for (float &v : grid)
            v = d(rng);
    }
    float at(float x, float y) const
    {
        const float gx = std::clamp(x / kCell + 4.0f, 0.0f, float(gw - 1.001f));
        const float gy = std::clamp(y / kCell + 4.0f, 0.0f, float(gh - 1.001f));
        const int ix = int(gx), iy = int(gy);
        const float fx = gx - ix, fy = gy - iy;
        auto g = [&](int a, int b) { return grid[std::size_t(b) * gw + a]; };
        return (g(ix, iy) * (1 - fx) + g(ix + 1, iy) * fx) * (1 - fy) + (g(ix, iy + 1) * (1 - fx) + g(ix + 1, iy + 1) * fx) * fy;
    }
};

struct Motion {
    float dx = 0, dy = 0, degrees = 0;
    float scale = 1.0f;     // brightness factor
    int objectX = -1, objectY = -1; // a bright 70 x 70 square at this place
};

CExposure *makeExposure(const Texture &t, const Motion &m, float lum, const QString &name)
{
    auto *e = new CExposure;
    e->m_iWidth = kW;
    e->m_iHeight = kH;
    e->m_iPreviewWidth = kW / 2;
    e->m_iPreviewHeight = kH / 2;
    EXPECT_TRUE(e->Allocate());
    e->m_strFileName = name;
    const float a = m.degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    const float cx = kW / 2.0f, cy = kH / 2.0f;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The scene point seen at (x, y): undo the shift, then the rotation.
            const float u = x - m.dx - cx, v = y - m.dy - cy;
            const float sx = c * u + s * v + cx, sy = -s * u + c * v + cy;
            float value = t.at(sx, sy) * m.scale;
            if (m.objectX >= 0 && x >= m.objectX && x < m.objectX + 70 && y >= m.objectY && y < m.objectY + 70)
                value = 0.97f;
            const auto q = static_cast<unsigned short>(std::clamp(value, 0.0f, 1.0f) * 65535.0f + 0.5f);
            std::uint16_t *p = e->m_pImage + (std::size_t(y) * kW + x) * 3;
            p[0] = q;
            p[1] = q;
            p[2] = static_cast<unsigned short>(q * 0.9f);
        }
    MP_scaleRGB48(float(kW / 2), float(kH / 2), float(kW / 2), float(kW), float(kH), 0, 0, float(kW), float(kH),
                  e->m_pImage, e->m_pPreviewImage);
    e->AvgLuminance = lum;
    return e;
}

// Mean absolute green difference of a window of b shifted by (sx, sy) against a.
double windowError(const CExposure *a, const CExposure *b, int x0, int y0, int size, int sx, int sy)
{
    double sum = 0;
    for (int y = y0; y < y0 + size; ++y)
        for (int x = x0; x < x0 + size; ++x)
            sum += std::abs(int(a->m_pImage[(std::size_t(y) * kW + x) * 3 + 1]) -
                            int(b->m_pImage[(std::size_t(y + sy) * kW + x + sx) * 3 + 1]));
    return sum / (double(size) * size);
}

// The integer shift of b that best matches a in the window.
std::pair<int, int> residualShift(const CExposure *a, const CExposure *b, int x0, int y0, int size)
{
    std::pair<int, int> best{0, 0};
    double bestError = 1e18;
    for (int sy = -4; sy <= 4; ++sy)
        for (int sx = -4; sx <= 4; ++sx) {
            const double err = windowError(a, b, x0, y0, size, sx, sy);
            if (err < bestError) {
                bestError = err;
                best = {sx, sy};
            }
        }
    return best;
}

std::vector<std::uint16_t> pixels(const std::uint16_t *p, std::size_t count) { return {p, p + count}; }

// The engine's re-expose curve as the processor operator of the kernel.
int reExposeCurve(int w, int h, unsigned short *src, unsigned short *dst, int a, int b, MP_Params *p)
{
    return MP_reExposeTable16(w, h, src, dst, a, b, p);
}

class SeriesAlign : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_setKernelOperator("MP_calcPixelReExposePicture", reExposeCurve);
        MP_UI_SetPreviewScalingFactor(0.5f);
        MP_UI_SetVerbose(0);
        MP_UI_SetStopFlag(0);
        getApplicationSettings()->m_bPreviewMode = false;
        SetExposureSeriesHooks({});
    }
    void TearDown() override
    {
        MP_setKernelOperator("MP_calcPixelReExposePicture", nullptr);
        MP_UI_SetStopFlag(0);
        getApplicationSettings()->m_bPreviewMode = true;
        MP_resetSettings(4, 1920, 1080);
    }
    // Master (static scene), a shifted and rotated exposure, and a shifted
    // exposure with an object that is not in the master.
    void build(CExposureSeries &s)
    {
        s.AppendExposure(makeExposure(texture, {}, 0.5f, QStringLiteral("master.tif")));
        s.AppendExposure(makeExposure(texture, {7.0f, -5.0f, 0.6f}, 0.45f, QStringLiteral("turned.tif")));
        Motion moving{-4.0f, 6.0f, 0.0f};
        moving.objectX = 400;
        moving.objectY = 150;
        s.AppendExposure(makeExposure(texture, moving, 0.55f, QStringLiteral("moving.tif")));
        s.UpdateMaster();
        master = turned = moving_ = nullptr;
        for (CExposure *e : s.m_vecExposures) {
            if (e->GetFileName() == QLatin1String("master.tif"))
                master = e;
            else if (e->GetFileName() == QLatin1String("turned.tif"))
                turned = e;
            else
                moving_ = e;
        }
        ASSERT_TRUE(master && master->Master);
    }
    Texture texture;
    CExposure *master = nullptr, *turned = nullptr, *moving_ = nullptr;
};

// Windows on the static area away from the borders and from the object.
const int kWindows[][2] = {{80, 70}, {420, 70}, {80, 330}, {250, 330}, {430, 330}};

TEST_F(SeriesAlign, ShiftedAndRotatedExposuresMeetTheMasterAndDeGhostingMarksTheMovingObject)
{
    CExposureSeries s;
    build(s);
    const auto masterBefore = pixels(master->m_pImage, std::size_t(kW) * kH * 3);
    const auto turnedPreviewBefore = pixels(turned->m_pPreviewImage, std::size_t(kW / 2) * (kH / 2) * 3);
    // Before: at least one window of each is more than a pixel off.
    bool offBefore = false;
    for (const auto &w : kWindows) {
        const auto r = residualShift(master, turned, w[0], w[1], 90);
        offBefore = offBefore || std::abs(r.first) > 1 || std::abs(r.second) > 1;
    }
    ASSERT_TRUE(offBefore);

    s.AlignExposures(2, true, true, false, false, false, 0.5f, 0.5f, false, 1, true, nullptr, true);

    // The master is only read.
    EXPECT_EQ(pixels(master->m_pImage, masterBefore.size()), masterBefore);
    for (CExposure *e : {turned, moving_})
        for (const auto &w : kWindows) {
            const auto r = residualShift(master, e, w[0], w[1], 90);
            EXPECT_LE(std::abs(r.first), 1) << e->GetFileName().toStdString() << " window " << w[0] << "," << w[1];
            EXPECT_LE(std::abs(r.second), 1) << e->GetFileName().toStdString() << " window " << w[0] << "," << w[1];
        }
    // The previews follow the aligned full images.
    std::vector<std::uint16_t> expected(turnedPreviewBefore.size());
    MP_scaleRGB48(float(kW / 2), float(kH / 2), float(kW / 2), float(kW), float(kH), 0, 0, float(kW), float(kH),
                  turned->m_pImage, expected.data());
    EXPECT_EQ(pixels(turned->m_pPreviewImage, expected.size()), expected);
    EXPECT_NE(expected, turnedPreviewBefore);

    // De-ghosting with full strength (smallest blur): the object's area of
    // the moving exposure is marked at both sizes, the static area and the
    // other exposures are not.
    s.ClearWeightMaps();
    s.CalcDeGhosting(1.0f);
    auto full = [](const CExposure *e, int x, int y) { return e->m_pSignedWeightMap[std::size_t(y) * kW + x]; };
    auto preview = [](const CExposure *e, int x, int y) {
        return e->m_pPreviewSignedWeightMap[std::size_t(y) * (kW / 2) + x];
    };
    // The object sits at (400, 150) in the moving exposure's own frame,
    // which alignment moved by about (4, -6).
    EXPECT_LT(full(moving_, 439, 179), 0);
    EXPECT_LT(preview(moving_, 219, 89), 0);
    // The turned exposure shows no object there. Both carry marks along the
    // borders, where the warps left pixels without source; the inner static
    // area is left alone.
    EXPECT_LT(full(moving_, 425, 175), 0);
    EXPECT_EQ(full(turned, 425, 175), 0);
    for (const auto &p : {std::pair{175, 225}, std::pair{275, 325}, std::pair{425, 375}, std::pair{325, 175}}) {
        EXPECT_EQ(full(moving_, p.first, p.second), 0) << p.first << "," << p.second;
        EXPECT_EQ(full(turned, p.first, p.second), 0) << p.first << "," << p.second;
        EXPECT_EQ(preview(moving_, p.first / 2, p.second / 2), 0) << p.first << "," << p.second;
    }
    for (int i = 0; i < kW * kH; ++i)
        ASSERT_EQ(master->m_pSignedWeightMap[i], 0);
}

TEST_F(SeriesAlign, OnlyTheMasterStaysBitExactAndGetsItsPreviewRebuilt)
{
    CExposureSeries s;
    s.AppendExposure(makeExposure(texture, {}, 0.3f, QStringLiteral("only.tif")));
    s.UpdateMaster();
    CExposure *m = s.Exposure(0);
    const auto before = pixels(m->m_pImage, std::size_t(kW) * kH * 3);
    std::fill(m->m_pPreviewImage, m->m_pPreviewImage + std::size_t(kW / 2) * (kH / 2) * 3, 7);
    ProgressLog log({6});
    s.AlignExposures(2, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr, true);
    EXPECT_EQ(pixels(m->m_pImage, before.size()), before);
    std::vector<std::uint16_t> expected(std::size_t(kW / 2) * (kH / 2) * 3);
    MP_scaleRGB48(float(kW / 2), float(kH / 2), float(kW / 2), float(kW), float(kH), 0, 0, float(kW), float(kH),
                  m->m_pImage, expected.data());
    EXPECT_EQ(pixels(m->m_pPreviewImage, expected.size()), expected);
    EXPECT_EQ(s.m_iWidth, kW);
    EXPECT_EQ(s.m_iHeight, kH);
}

// A very bright exposure is re-exposed for the searches on a copy of its
// own; when no search moves it, it gets its exact pixels back, including
// the dark details that a darkening and brightening round trip would lose.
TEST_F(SeriesAlign, AnUnmovedVeryBrightExposureKeepsItsExactPixels)
{
    CExposureSeries s;
    s.AppendExposure(makeExposure(texture, {}, 0.5f, QStringLiteral("master.tif")));
    Motion bright;
    bright.scale = 0.0f;
    CExposure *b = makeExposure(texture, bright, 0.99f, QStringLiteral("bright.tif"));
    for (std::size_t i = 0; i < std::size_t(kW) * kH * 3; ++i)
        b->m_pImage[i] = static_cast<unsigned short>(65535 - (i % 7) * 3);
    for (int x = 0; x < kW; ++x)
        b->m_pImage[(std::size_t(250) * kW + x) * 3] = static_cast<unsigned short>(100 + x); // a dark line
    s.AppendExposure(b);
    s.UpdateMaster();
    ASSERT_TRUE(s.Exposure(0)->Master || s.Exposure(1)->Master);
    ASSERT_FALSE(b->Master);
    const auto before = pixels(b->m_pImage, std::size_t(kW) * kH * 3);
    ProgressLog log({6});
    s.AlignExposures(2, true, false, false, false, false, 0.5f, 0.5f, false, 0, false, nullptr, true);
    EXPECT_EQ(pixels(b->m_pImage, before.size()), before);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("6/0: bright.tif wird temporär umbelichtet")));
}

TEST_F(SeriesAlign, AStopLeavesEveryExposureAsItWasAndIsReported)
{
    CExposureSeries s;
    build(s);
    std::vector<std::vector<std::uint16_t>> before, previews;
    for (CExposure *e : s.m_vecExposures) {
        before.push_back(pixels(e->m_pImage, std::size_t(kW) * kH * 3));
        previews.push_back(pixels(e->m_pPreviewImage, std::size_t(kW / 2) * (kH / 2) * 3));
    }
    ProgressLog log({6});
    MP_UI_SetStopFlag(1);
    s.AlignExposures(2, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr, true);
    for (int i = 0; i < s.Count(); ++i) {
        EXPECT_EQ(pixels(s.Exposure(i)->m_pImage, before[i].size()), before[i]);
        EXPECT_EQ(pixels(s.Exposure(i)->m_pPreviewImage, previews[i].size()), previews[i]);
    }
    EXPECT_EQ(s.m_iWidth, kW);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("6/2: Die Bildausrichtung wurde abgebrochen, die Bilder sind unverändert.")));
}

// Every search on, several passes and the crop: the pixels and previews of
// every exposure, the series' size and the progress lines give one
// fingerprint, fixed from a run of the alignment as it stands; the tests
// above say what the results mean.
TEST_F(SeriesAlign, EverySearchAtOnceKeepsItsFingerprint)
{
    CExposureSeries s;
    build(s);
    ProgressLog log({6});
    s.AlignExposures(1, true, true, true, true, true, 0.5f, 0.5f, true, 1, true, nullptr, true);
    TestSupport::CResultHash hash;
    hash.AddValue(s.m_iWidth);
    hash.AddValue(s.m_iHeight);
    for (CExposure *e : s.m_vecExposures) {
        hash.AddValue(e->m_iWidth);
        hash.AddValue(e->m_iHeight);
        hash.Add(e->m_pImage, std::size_t(e->m_iWidth) * e->m_iHeight * 6u);
        hash.Add(e->m_pPreviewImage, std::size_t(e->m_iPreviewWidth) * e->m_iPreviewHeight * 6u);
    }
    const QStringList lines = log.lines();
    for (const QString &line : lines)
        hash.Add(line.toStdString());
    EXPECT_EQ(hash.Value(), 3866942766742815098ULL) << lines.join(QLatin1Char('\n')).toStdString();
}

// Automatic crop keeps the area every search left valid, widened to at
// least 500 pixels a side.
TEST_F(SeriesAlign, AutomaticCropCutsTheSeriesToTheCommonArea)
{
    CExposureSeries s;
    s.AppendExposure(makeExposure(texture, {}, 0.5f, QStringLiteral("master.tif")));
    s.AppendExposure(makeExposure(texture, {9.0f, 0.0f, 0.0f}, 0.45f, QStringLiteral("shifted.tif")));
    s.UpdateMaster();
    s.AlignExposures(2, true, false, false, false, false, 0.5f, 0.5f, true, 0, false, nullptr, true);
    // 600 wide minus the 9 columns without source; 500 high stays.
    EXPECT_EQ(s.m_iWidth, kW - 9);
    EXPECT_EQ(s.m_iHeight, kH);
    for (CExposure *e : s.m_vecExposures) {
        EXPECT_EQ(e->m_iWidth, kW - 9);
        EXPECT_EQ(e->m_iPreviewWidth, s.m_iPreviewWidth);
    }
}

} // namespace seriesaligntest
} // namespace
