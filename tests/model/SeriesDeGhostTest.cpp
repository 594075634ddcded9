// De-ghosting of a series: moving objects are marked in the signed weight
// maps of the exposures that show them.
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
namespace seriesdeghosttest {

constexpr int kW = 600, kH = 500, kPW = kW / 2, kPH = kH / 2;

// Blocks of random grey (fixed seed) and, when asked, a bright square.
CExposure *scene(bool object, bool synthetic = false)
{
    auto *e = new CExposure;
    e->m_iWidth = kW;
    e->m_iHeight = kH;
    e->m_iPreviewWidth = kPW;
    e->m_iPreviewHeight = kPH;
    EXPECT_TRUE(e->Allocate());
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> d(12000, 52000);
    std::vector<unsigned short> blocks(std::size_t(kW / 20 + 1) * (kH / 20 + 1));
    for (auto &b : blocks)
        b = static_cast<unsigned short>(d(rng));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned short v = blocks[std::size_t(y / 20) * (kW / 20 + 1) + x / 20];
            if (object && x >= 300 && x < 380 && y >= 200 && y < 280)
                v = (blocks[std::size_t(y / 20) * (kW / 20 + 1) + x / 20] > 32000) ? 2000 : 64000;
            for (int c = 0; c < 3; ++c)
                e->m_pImage[(std::size_t(y) * kW + x) * 3 + c] = v;
        }
    MP_scaleRGB48(float(kPW), float(kPH), float(kPW), float(kW), float(kH), 0, 0, float(kW), float(kH), e->m_pImage,
                  e->m_pPreviewImage);
    e->Synthetic = synthetic;
    return e;
}

int negatives(const std::int16_t *map, int count)
{
    return int(std::count_if(map, map + count, [](std::int16_t v) { return v < 0; }));
}

long long sum(const std::int16_t *map, int count)
{
    long long total = 0;
    for (int i = 0; i < count; ++i)
        total += map[i];
    return total;
}

class SeriesDeGhost : public testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetPreviewScalingFactor(0.5f);
        // Global bitmaps: the local ones see no structure inside the flat blocks.
        MP_UI_SetDeGhostLocalMTB(0);
        MP_UI_SetVerbose(0);
        MP_UI_SetStopFlag(0);
        getApplicationSettings()->m_bPreviewMode = false;
    }
    void TearDown() override
    {
        MP_UI_SetStopFlag(0);
        getApplicationSettings()->m_bPreviewMode = true;
        MP_resetSettings(4, 1920, 1080);
    }
    // Master, an exposure with the object, an unchanged exposure and a
    // synthetic one with the object.
    void build(CExposureSeries &s)
    {
        master = scene(false);
        master->Master = true;
        ghost = scene(true);
        still = scene(false);
        synthetic = scene(true, true);
        s.m_vecExposures = {master, ghost, still, synthetic};
        s.m_pMaster = master;
        s.m_iWidth = kW;
        s.m_iHeight = kH;
        s.m_iPreviewWidth = kPW;
        s.m_iPreviewHeight = kPH;
        s.ClearWeightMaps();
    }
    CExposure *master = nullptr, *ghost = nullptr, *still = nullptr, *synthetic = nullptr;
};

TEST_F(SeriesDeGhost, OnlyTheExposureWithTheMovingObjectIsMarkedAndTheMarksAccumulate)
{
    CExposureSeries s;
    build(s);
    // A brush mark on the unchanged exposure: nothing is found there, so
    // its map is neither blurred nor changed.
    still->m_pSignedWeightMap[10 * kW + 10] = -5000;
    MP_UI_SetAlignMTBSize(6);
    s.CalcDeGhosting(1.0f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);

    EXPECT_LT(ghost->m_pSignedWeightMap[240 * kW + 340], 0);
    EXPECT_LT(ghost->m_pPreviewSignedWeightMap[120 * kPW + 170], 0);
    EXPECT_EQ(ghost->m_pSignedWeightMap[60 * kW + 60], 0);
    EXPECT_EQ(ghost->m_pSignedWeightMap[440 * kW + 540], 0);
    EXPECT_EQ(negatives(master->m_pSignedWeightMap, kW * kH), 0);
    EXPECT_EQ(negatives(synthetic->m_pSignedWeightMap, kW * kH), 0);
    EXPECT_EQ(negatives(still->m_pSignedWeightMap, kW * kH), 1);
    EXPECT_EQ(still->m_pSignedWeightMap[10 * kW + 10], -5000);

    // A second run adds to the marks; clearing removes them all.
    const long long first = sum(ghost->m_pSignedWeightMap, kW * kH);
    s.CalcDeGhosting(1.0f);
    EXPECT_LT(sum(ghost->m_pSignedWeightMap, kW * kH), first);
    s.ClearWeightMaps();
    for (CExposure *e : s.m_vecExposures) {
        EXPECT_EQ(negatives(e->m_pSignedWeightMap, kW * kH), 0);
        EXPECT_EQ(negatives(e->m_pPreviewSignedWeightMap, kPW * kPH), 0);
    }
}

TEST_F(SeriesDeGhost, LowStrengthBlursTheMarksFarWider)
{
    // The blur radius is max(w, h) x (0.5 - 0.48 x strength) x 0.48 - 1:
    // about 108 pixels at strength 0.25, under 5 at strength 1. The stamps
    // themselves reach about 130 pixels beyond the object; the probe lies
    // some 60 pixels further.
    int spread[2] = {0, 0};
    const float strengths[2] = {1.0f, 0.25f};
    for (int k = 0; k < 2; ++k) {
        CExposureSeries s;
        build(s);
        MP_UI_SetAlignMTBSize(2);
        s.CalcDeGhosting(strengths[k]);
        EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
        spread[k] = negatives(ghost->m_pSignedWeightMap, kW * kH);
        EXPECT_LT(ghost->m_pSignedWeightMap[240 * kW + 340], 0);
        EXPECT_EQ(ghost->m_pSignedWeightMap[470 * kW + 340] < 0, k == 1);
    }
    EXPECT_GT(spread[0], 0);
    EXPECT_GT(spread[1], spread[0] + spread[0] / 4);
}

TEST_F(SeriesDeGhost, OnlyTheMasterOrAStopLeavesEveryMapAsItWas)
{
    {
        CExposureSeries s;
        CExposure *m = scene(true);
        m->Master = true;
        s.m_vecExposures = {m};
        s.m_iWidth = kW;
        s.m_iHeight = kH;
        s.m_iPreviewWidth = kPW;
        s.m_iPreviewHeight = kPH;
        s.ClearWeightMaps();
        s.CalcDeGhosting(0.5f);
        EXPECT_EQ(negatives(m->m_pSignedWeightMap, kW * kH), 0);
        EXPECT_EQ(negatives(m->m_pPreviewSignedWeightMap, kPW * kPH), 0);
    }
    CExposureSeries s;
    build(s);
    MP_UI_SetStopFlag(1);
    s.CalcDeGhosting(1.0f);
    EXPECT_EQ(negatives(ghost->m_pSignedWeightMap, kW * kH), 0);
}

} // namespace seriesdeghosttest
} // namespace
