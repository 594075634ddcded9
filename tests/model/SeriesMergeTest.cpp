// The series' result: source choice, passes, the unchanged-inputs test and
// the global weights.
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "engine/top/MP_dispatch.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <vector>

namespace {
namespace seriesmergetest {

int g_sharpenCalls = 0;

// Stand-in sharpening: adds 1 to every sample, so a sharpened result is visible.
int markSharpen(int w, int h, unsigned short *src, unsigned short *dst, int, int, MP_Params *p)
{
    ++g_sharpenCalls;
    // Exact float comparison works only while the caller passes these literals through unrounded;
    // the check runs on each sharpening call.
    EXPECT_EQ(p->p[0][0], 0.4f);
    EXPECT_EQ(p->p[2][1], 100.0f);
    // The cast would wrap 65535 to 0, so merged test greys must stay below that; the ones used
    // here reach at most 3000.
    for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i)
        dst[i] = static_cast<unsigned short>(src[i] + 1);
    return 0;
}

// The grey and the luminance are independent: lum goes straight into AvgLuminance and is not
// derived from the pixels, so a test can pair any brightness with any recognisable grey.
CExposure *flatExposure(int w, int h, unsigned short grey, float lum)
{
    auto *e = new CExposure;
    // The sizes have to be set before Allocate, which takes no arguments. The preview halves them
    // by integer division, so 16 x 12 gives 8 x 6.
    e->m_iWidth = w;
    e->m_iHeight = h;
    e->m_iPreviewWidth = w / 2;
    e->m_iPreviewHeight = h / 2;
    EXPECT_TRUE(e->Allocate());
    std::fill(e->m_pImage, e->m_pImage + std::size_t(w) * h * 3, grey);
    std::fill(e->m_pPreviewImage, e->m_pPreviewImage + std::size_t(w / 2) * (h / 2) * 3, grey);
    e->AvgLuminance = lum;
    return e;
}

class SeriesMerge : public testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        saved = MP_getKernelOperator("MP_calcPixelSharpen");
        MP_setKernelOperator("MP_calcPixelSharpen", markSharpen);
        g_sharpenCalls = 0;
        getApplicationSettings()->m_bPreviewMode = false;
        SetExposureSeriesHooks({});
    }
    void TearDown() override
    {
        MP_setKernelOperator("MP_calcPixelSharpen", saved);
        getApplicationSettings()->m_bPreviewMode = true;
        // Test hooks capture local variables by reference, so they must not stay registered once
        // the test body has ended.
        SetExposureSeriesHooks({});
        MP_resetSettings(4, 1920, 1080);
    }
    // The exposures get the greys 1000, 2000, 3000 and so on in the order of lums. The luminances
    // must be distinct, because the reordering below finds each exposure by exact equality with
    // its luminance.
    void fill(CExposureSeries &s, std::vector<float> lums)
    {
        unsigned short grey = 1000;
        for (float l : lums) {
            s.AppendExposure(flatExposure(16, 12, grey, l));
            grey += 1000;
        }
        // AppendExposure sorts; keep the order given.
        for (int i = 0; i < s.Count(); ++i)
            for (int j = 0; j < s.Count(); ++j)
                if (s.m_vecExposures[j]->AvgLuminance == lums[i])
                    s.SwapExposures(i, j);
    }
    MP_OperatorFunc saved = nullptr;
};

// Both passes copy grey 1000 from the only exposure. The preview then reads 1001 after one
// sharpening call, while the full size stays at 1000.
TEST_F(SeriesMerge, MasterIsCopiedAndOnlyThePreviewIsSharpened)
{
    CExposureSeries s;
    fill(s, {0.3f});
    s.UpdateMaster();
    EXPECT_TRUE(s.CalcHDR(true, true));
    ASSERT_NE(s.m_pImage, nullptr);
    ASSERT_NE(s.m_pPreviewImage, nullptr);
    EXPECT_TRUE(std::all_of(s.m_pImage, s.m_pImage + 16 * 12 * 3, [](unsigned short v) { return v == 1000; }));
    EXPECT_TRUE(std::all_of(s.m_pPreviewImage, s.m_pPreviewImage + 8 * 6 * 3, [](unsigned short v) { return v == 1001; }));
    EXPECT_EQ(g_sharpenCalls, 1);
    EXPECT_FALSE(getApplicationSettings()->m_bPreviewMode) << "the flag holds its first value again";
    EXPECT_EQ(MP_UI_GetCalcBusy(), 0);
}

TEST_F(SeriesMerge, PreviewModeRunsOnlyThePreviewPass)
{
    CExposureSeries s;
    fill(s, {0.3f});
    s.UpdateMaster();
    // The result buffers are allocated up front and filled with 7, a value no merge here yields,
    // so a full-size pass that ran by mistake would show. The qualified call selects the base
    // class's Allocate.
    ASSERT_TRUE(s.IExposure::Allocate());
    std::fill(s.m_pImage, s.m_pImage + 16 * 12 * 3, 7);
    getApplicationSettings()->m_bPreviewMode = true;
    EXPECT_TRUE(s.CalcHDR(true, true));
    EXPECT_TRUE(std::all_of(s.m_pImage, s.m_pImage + 16 * 12 * 3, [](unsigned short v) { return v == 7; }));
    EXPECT_EQ(s.m_pPreviewImage[0], 1001);
    EXPECT_TRUE(getApplicationSettings()->m_bPreviewMode);
}

TEST_F(SeriesMerge, SourceWithoutMasterIsTheLastDarkActiveExposure)
{
    struct Case {
        std::vector<float> lums;
        unsigned short expected; // grey of the chosen exposure
    };
    // UpdateMaster is not called, so no exposure is chosen as master. With 0.3, 0.6, 0.4 the last
    // dark one is the third, grey 3000; 0.6 is already too bright. With 0.6, 0.7, 0.8 none is dark
    // and the second of the three is expected, grey 2000.
    for (const Case &c : std::vector<Case>{{{0.3f, 0.6f, 0.4f}, 3000}, {{0.6f, 0.7f, 0.8f}, 2000}}) {
        CExposureSeries s;
        fill(s, c.lums);
        EXPECT_TRUE(s.CalcHDR(true, true));
        EXPECT_EQ(s.m_pImage[0], c.expected);
    }
}

TEST_F(SeriesMerge, WithoutAnActiveExposureTheMergeFailsAndKeepsTheResult)
{
    CExposureSeries s;
    fill(s, {0.3f, 0.6f});
    s.UpdateMaster();
    ASSERT_TRUE(s.CalcHDR(true, true));
    const unsigned short before = s.m_pImage[0];
    for (CExposure *e : s.m_vecExposures)
        e->Active = false;
    // A failed merge must report an error, leave the earlier pixels in place and still release the
    // busy state.
    EXPECT_FALSE(s.CalcHDR(true, true));
    EXPECT_FALSE(s.LastCalcError().isEmpty());
    EXPECT_EQ(s.m_pImage[0], before);
    EXPECT_EQ(MP_UI_GetCalcBusy(), 0);

    s.m_vecExposures[0]->Active = true; // usable again
    EXPECT_TRUE(s.CalcHDR(true, true));
    // A successful merge also has to clear the error text left by the failed one.
    EXPECT_TRUE(s.LastCalcError().isEmpty());
}

TEST_F(SeriesMerge, UnchangedInputsSkipTheMergeOnce)
{
    CExposureSeries s;
    fill(s, {0.3f});
    s.UpdateMaster();
    // The two panorama settings differ on purpose: if CalcHDR switched the mode and returned early
    // without restoring it, the checks for 0 would fail.
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetSeriesPanoramaMode(1);
    s.StoreCalcState();
    // False here means that nothing had to be done, not that the merge failed.
    EXPECT_FALSE(s.CalcHDR(false, true));
    EXPECT_EQ(s.m_pImage, nullptr) << "nothing merged";
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    EXPECT_TRUE(s.CalcHDR(false, true)) << "the first call cleared the state";
    s.StoreCalcState();
    EXPECT_TRUE(s.CalcHDR(true, true));
    EXPECT_FALSE(s.IsRecalcNeeded(false)) << "a forced merge leaves the state alone";
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
}

TEST_F(SeriesMerge, MergeRecomputesWeightsUnlessInBatch)
{
    CExposureSeries s;
    fill(s, {0.3f});
    s.UpdateMaster();
    int markedModified = 0;
    SExposureSeriesHooks hooks;
    hooks.weightPresetIndex = [] { return 1; };
    hooks.markModified = [&] { ++markedModified; };
    SetExposureSeriesHooks(hooks);
    // A marker value unlike the 0.5 expected from recomputing, so it shows whether the weights
    // were touched.
    s.m_vecExposures[0]->GlobalWeight = 0.9f;
    MP_UI_SetBatchMode(1);
    s.CalcHDR(true, true);
    EXPECT_EQ(s.m_vecExposures[0]->GlobalWeight, 0.9f);
    MP_UI_SetBatchMode(0);
    s.CalcHDR(true, true);
    EXPECT_EQ(s.m_vecExposures[0]->GlobalWeight, 0.5f);
    // Each of the two merges reports a modification, the one in batch mode included.
    EXPECT_EQ(markedModified, 2);
}

TEST_F(SeriesMerge, VideoExportComputesOnlyTheFullSize)
{
    CExposureSeries s;
    fill(s, {0.3f});
    s.UpdateMaster();
    int markedModified = 0;
    SExposureSeriesHooks hooks;
    hooks.markModified = [&] { ++markedModified; };
    SetExposureSeriesHooks(hooks);
    MP_UI_SetVideoExportMode(1);
    EXPECT_TRUE(s.CalcHDR(true, true));
    MP_UI_SetVideoExportMode(0);
    // Sharpening belongs to the preview pass, so zero calls show that this pass was left out.
    EXPECT_EQ(g_sharpenCalls, 0);
    EXPECT_EQ(markedModified, 0);
    EXPECT_EQ(s.m_pImage[0], 1000);
}

TEST_F(SeriesMerge, GlobalWeightMethods)
{
    // Flat previews: grey g has the mean luminance g / 65535.
    CExposureSeries s;
    // Adding 0.5 before the cast rounds to the nearest grey: 0.65 x 65535 = 42597.75 becomes
    // 42598.
    s.AppendExposure(flatExposure(16, 12, static_cast<unsigned short>(0.4 * 65535 + 0.5), 0.4f));
    s.AppendExposure(flatExposure(16, 12, static_cast<unsigned short>(0.65 * 65535 + 0.5), 0.65f));
    MP_UI_SetAlignMTBSize(2);
    s.CalcGlobalHDRWeights(2);
    EXPECT_NEAR(s.m_vecExposures[0]->GlobalWeight, 1.0f, 0.01f);
    EXPECT_NEAR(s.m_vecExposures[1]->GlobalWeight, 0.5f, 0.001f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
    // These indices select no method, so the marker weight has to survive.
    for (int index : {0, 9, -1}) {
        s.m_vecExposures[0]->GlobalWeight = 0.123f;
        s.CalcGlobalHDRWeights(index);
        EXPECT_EQ(s.m_vecExposures[0]->GlobalWeight, 0.123f) << index;
    }
    s.m_vecExposures[1]->Master = true;
    s.CalcGlobalHDRWeights(5); // n = 2, m = 1
    // 1 - 0.5^0.75 is about 0.405 for the exposure beside the master.
    EXPECT_FLOAT_EQ(s.m_vecExposures[0]->GlobalWeight, 1.0f - std::pow(0.5f, 0.75f));
    EXPECT_FLOAT_EQ(s.m_vecExposures[1]->GlobalWeight, 1.0f);
    s.CalcGlobalHDRWeights(3);
    EXPECT_EQ(s.m_vecExposures[1]->GlobalWeight, 1.0f) << "the master weighs 1";
    EXPECT_GE(s.m_vecExposures[0]->GlobalWeight, 0.0f);
    EXPECT_LE(s.m_vecExposures[0]->GlobalWeight, 1.0f);
    s.CalcGlobalHDRWeights(6);
    EXPECT_NEAR(s.m_vecExposures[0]->GlobalWeight, 1.0f, 1e-4f);
    // About 0.286: unlike methods 3 and 5, method 6 does not give the master the weight 1.
    EXPECT_NEAR(s.m_vecExposures[1]->GlobalWeight, 1.0f - 0.25f / 0.35f, 1e-3f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 2);
}

} // namespace seriesmergetest
} // namespace
