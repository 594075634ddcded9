/*
 * Checks the engine's settings functions by storing values through the setters and reading them
 * back through the getters. The settings are held outside the tests and shared by all of them, so
 * the fixture starts each test with a reset to known values. Most checks are about the edges:
 * values out of range, unknown modes, null outputs and zero divisors. The last test runs writer
 * threads against a reader to show that the three luminance weights are handed on as one unit.
 */
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/base/MP_params.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset leaves the edition and the calculation mode alone, so a test that switches the
        // edition has to switch it back itself. The memory limits are cleared separately below.
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        for (int m = 0; m < 4; ++m)
            MP_UI_SetMaxMemAllocSize(m, 0);
    }
};

TEST_F(Settings, StartValuesAfterReset)
{
    EXPECT_EQ(MP_UI_GetThreadCount(), 4);
    EXPECT_EQ(MP_UI_GetScreenWidth(), 1920);
    EXPECT_EQ(MP_UI_GetLoopstep(), 1);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 4.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetLoopstepMultiplier(), 0.65f);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 2.2f);
    EXPECT_FLOAT_EQ(MP_UI_GetFrameRate(), 30.0f);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(MP_UI_GetFilmTypPrePost(), 1);
    EXPECT_EQ(MP_UI_GetStencilActive(), 1);
    EXPECT_EQ(MP_UI_GetSelectivePainterActive(), 0);
    EXPECT_EQ(MP_UI_GetPickerPointSize(), 4);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x2E2E2E);
    EXPECT_EQ(MP_UI_GetProgressBarUpdateDelayTime(), 250);
    EXPECT_EQ(MP_UI_GetMaxPixelPerKernelPack(), 8192);
    float r, g, b;
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.3333f);
    EXPECT_FLOAT_EQ(g, 0.3334f);
    EXPECT_FLOAT_EQ(b, 0.3333f);
    int count;
    float s1, s2, st[10];
    // All ten strengths are read into one array so that a single loop can check that they start at
    // 0.
    MP_UI_GetIterativeTonemappingSettings(&count, &s1, &s2, &st[0], &st[1], &st[2], &st[3], &st[4], &st[5],
                                          &st[6], &st[7], &st[8], &st[9]);
    EXPECT_EQ(count, 4);
    EXPECT_FLOAT_EQ(s1, 3.0f);
    EXPECT_FLOAT_EQ(s2, 1.0f);
    for (float v : st)
        EXPECT_EQ(v, 0.0f);
}

TEST_F(Settings, ThreadCountIsClampedTo1To64)
{
    MP_resetSettings(0, 100, 100);
    EXPECT_EQ(MP_UI_GetThreadCount(), 1);
    MP_resetSettings(200, 100, 100);
    EXPECT_EQ(MP_UI_GetThreadCount(), 64);
}

TEST_F(Settings, CalcModeStepsDownToADeviceWithMemory)
{
    // A request steps down past modes whose limit is 0: with mem2 = 1e9 and mem3 = 0, request 3
    // ends at 2, and with both 0 it ends at 1. A before of 0 means the row doesn't set a starting
    // mode.
    struct Case { double mem2, mem3; int request, before, expected; };
    const Case cases[] = {
        {0, 0, 1, 0, 1},
        {0, 0, 2, 0, 1},
        {1e9, 0, 2, 0, 2},
        {1e9, 0, 3, 0, 2},
        {0, 0, 3, 0, 1},
        {1e9, 1e9, 3, 0, 3},
        {1e9, 1e9, 7, 2, 2}, // unknown mode: unchanged
        {1e9, 1e9, 0, 3, 3},
    };
    for (const Case &c : cases) {
        // The limits go in before any mode is requested, because the mode is chosen from them; the
        // last row could not start in mode 3 without memory there.
        MP_UI_SetMaxMemAllocSize(2, c.mem2);
        MP_UI_SetMaxMemAllocSize(3, c.mem3);
        MP_UI_SetMaxMemAllocSize(1, 1);
        if (c.before)
            MP_UI_SetCalcMode(c.before);
        MP_UI_SetCalcMode(c.request);
        EXPECT_EQ(MP_UI_GetCalcMode(), c.expected) << "request " << c.request;
    }
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    // 1073741824 / 12 / 1000000 is about 89.5 megapixels. Mode 9 doesn't exist and reads as 0
    // instead of reaching past the stored limits.
    EXPECT_DOUBLE_EQ(MP_UI_GetMaxPictureMegapixel(1), 1073741824.0 / 12 / 1000000);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(9), 0.0);
}

TEST_F(Settings, SettersClampAndRescale)
{
    MP_UI_SetGamma(0);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 0.01f);
    MP_UI_SetGamma(12);
    EXPECT_FLOAT_EQ(MP_UI_GetGamma(), 9.99f);
    MP_UI_SetCompressionLevel(9);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 5);
    MP_UI_SetCompressionLevel(-1);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 0);
    MP_UI_SetTM3dLevel(-3);
    EXPECT_EQ(MP_UI_GetTM3dLevel(), 0);
    MP_UI_SetPreviewScalingFactor(1.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
    MP_UI_SetExposureMergeFactor(-2);
    EXPECT_EQ(MP_UI_GetExposureMergeFactor(), 0.0f);
    MP_UI_SetExposureMergeFactor(40);
    EXPECT_EQ(MP_UI_GetExposureMergeFactor(), 31.0f);
    MP_UI_SetExposureMergeFactor(2.5f);
    EXPECT_EQ(MP_UI_GetExposureMergeFactor(), 2.5f);

    MP_UI_SetAlignMTBSize(6);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 6);
    // 5 ends as 4 although 6 was stored just before, so a size that isn't accepted replaces the
    // old value rather than being ignored.
    MP_UI_SetAlignMTBSize(5);
    EXPECT_EQ(MP_UI_GetAlignMTBSize(), 4);

    float r, g, b;
    // Weights are divided by their sum, and a sum of 0 must not be: a NaN would fail the
    // comparison. Then 2, 2, 4 have the sum 8 and become 0.25, 0.25, 0.5. The getter also accepts
    // null for a weight the caller doesn't want.
    MP_UI_SetLuminanceWeights(0, 0, 0);
    MP_UI_GetLuminanceWeights(&r, &g, &b);
    EXPECT_EQ(r + g + b, 0.0f);
    MP_UI_SetLuminanceWeights(2, 2, 4);
    MP_UI_GetLuminanceWeights(&r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);

    // The setter returns the derived factor, here 0.7 * 0.5^0.4, about 0.53. The getters give the
    // strength itself and 1 minus that factor, about 0.47.
    const float k = MP_UI_SetTMEdgeProtect(0.5f);
    EXPECT_FLOAT_EQ(k, 0.7f * std::pow(0.5f, 0.4f));
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectMul(), 0.5f);
    EXPECT_FLOAT_EQ(MP_UI_GetTMEdgeProtectExp(), 1.0f - k);

    // The frame time is index / rate: 45 / 30 = 1.5 with the rate from the reset. A rate of 0 acts
    // as 0.001, which gives 45 / 0.001 = 45000 and no division by zero.
    MP_UI_SetFrameIndex(45);
    EXPECT_FLOAT_EQ(MP_UI_GetFrameTime(), 1.5f);
    MP_UI_SetFrameRate(0);
    EXPECT_FLOAT_EQ(MP_UI_GetFrameTime(), 45000.0f);
}

TEST_F(Settings, LimitImageSizeHalvesUntilItFits)
{
    struct Case { int w, h, ew, eh, factor; };
    // Both area and side length count. 70000 x 1000 is only 70 megapixels but halves twice, since
    // 35000 is still too wide and 17500 fits. The last row shows that a large image which fits
    // sets the factor back to 1.
    const Case cases[] = {
        {40000, 30000, 20000, 15000, 2},
        // 900 megapixels halve once to 225, which fits
        {30000, 30000, 15000, 15000, 2},
        {70000, 1000, 17500, 250, 4},
        {6000, 4000, 6000, 4000, 1},
    };
    for (const Case &c : cases) {
        int w = 0, h = 0;
        MP_UI_LimitImageSize(c.w, c.h, &w, &h);
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
        EXPECT_EQ(MP_UI_GetSizeReductionFactor(), c.factor) << c.w << "x" << c.h;
    }
    // A small image keeps the factor of the previous large one.
    int w, h;
    MP_UI_LimitImageSize(40000, 30000, &w, &h);
    MP_UI_LimitImageSize(400, 300, &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 300);
    EXPECT_EQ(MP_UI_GetSizeReductionFactor(), 2);
    // The video edition counts images from 120 pixels as large.
    MP_UI_SetVideoEdition(1);
    // The same 400 x 300 now counts as large, so the factor left over from the big image is worked
    // out afresh.
    MP_UI_LimitImageSize(400, 300, &w, &h);
    EXPECT_EQ(MP_UI_GetSizeReductionFactor(), 1);
    MP_UI_SetVideoEdition(0);
}

TEST_F(Settings, RandomGeneratorSequence)
{
    // Each step computes seed * 214013 + 2531011 and returns bits 16 to 30. From seed 0 that is
    // 2531011 >> 16 = 38.
    MP_setRandomSeed(0);
    const int expected[] = {38, 7719, 21238, 2437};
    for (int e : expected)
        EXPECT_EQ(MP_getRandom(), e);

    MP_setRandomSeed(0);
    MP_advanceRandomSeed(); // the seed becomes the first output
    // With 38 as the new seed the next value is 10663505 >> 16 = 162, not the 7719 that the plain
    // sequence would give.
    EXPECT_EQ(MP_getRandom(), int(((38u * 214013u + 2531011u) >> 16) & 0x7FFF));

    // Slot 5 keeps its own seed and repeats the sequence from its start, whatever the shared
    // generator did above. Slot 2000 is out of range and yields 0.
    MP_setRandomSeedAt(5, 0);
    EXPECT_EQ(MP_getRandomAt(5), 38);
    EXPECT_EQ(MP_getRandomAt(5), 7719);
    EXPECT_EQ(MP_getRandomAt(2000), 0);
}

TEST_F(Settings, LuminancePresetsAndScaleFactor)
{
    float r = -1, g = -1, b = -1;
    MP_getLuminanceWeightPreset(2, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.2125f);
    EXPECT_FLOAT_EQ(g, 0.7154f);
    EXPECT_FLOAT_EQ(b, 0.0721f);
    MP_getLuminanceWeightPreset(3, &r, nullptr, &b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    EXPECT_FLOAT_EQ(b, 0.114f);
    MP_getLuminanceWeightPreset(9, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 0.299f); // untouched

    // 1000 / 4000 and 750 / 3000 both give 0.25. A source size of 0 gives 1.0 instead of a
    // division by zero.
    EXPECT_FLOAT_EQ(MP_calcScaleFactor(4000, 3000, 1000, 750), 0.25f);
    EXPECT_FLOAT_EQ(MP_calcScaleFactor(0, 0, 1000, 750), 1.0f);
}

TEST_F(Settings, DerivedColours)
{
    MP_UI_SetBackgroundColor(0x2E2E2E);
    // (3 * 46 + 7 * 255) / 10 = 192, (138 + 931) / 10 = 106, (138 + 280) / 10 = 41
    EXPECT_EQ(MP_UI_GetAccentColor(), (192 << 16) | (106 << 8) | 41);
    EXPECT_EQ(MP_UI_GetBackgroundShade(100), (53 << 16) | (53 << 8) | 53);
    EXPECT_EQ(MP_UI_GetBackgroundShade(5000), (255 << 16) | (255 << 8) | 255);
    EXPECT_EQ(MP_UI_GetBackgroundShade(-4), 0);

    MP_UI_SetLineColor(0xAB5610); // 171, 86, 16
    // Index 0 halves each channel (171 to 85), 2 takes it times 1.5 (86 to 129) and 3 times 3 (16
    // to 48), capped at 255. An unknown index returns the colour itself, like index 1.
    EXPECT_EQ(MP_UI_GetLineColor(0), (85 << 16) | (43 << 8) | 8);
    EXPECT_EQ(MP_UI_GetLineColor(1), 0xAB5610);
    EXPECT_EQ(MP_UI_GetLineColor(9), 0xAB5610);
    EXPECT_EQ(MP_UI_GetLineColor(2), (255 << 16) | (129 << 8) | 24);
    EXPECT_EQ(MP_UI_GetLineColor(3), (255 << 16) | (255 << 8) | 48);
}

TEST_F(Settings, ProgressMarkOnlyRises)
{
    MP_UI_ResetProgressMark();
    MP_UI_RaiseProgressMark(0.6f);
    MP_UI_RaiseProgressMark(0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgressMark(), 0.6f);
    MP_UI_RaiseProgressMark(3.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgressMark(), 1.0f);
    MP_UI_ResetProgressMark();
    EXPECT_EQ(MP_UI_GetProgressMark(), 0.0f);
}

TEST_F(Settings, SystemQueries)
{
    float total = 0, avail = 0;
    MP_getSystemMemoryMB(&total, &avail);
    EXPECT_GT(total, 0.0f);
    EXPECT_GE(avail, 1024.0f);
    MP_getSystemMemoryMB(nullptr, nullptr);

    double t = 0, f = 0;
    MP_getDiskSpaceGB("/", &t, &f);
    EXPECT_GT(t, 0.0);
    EXPECT_LE(f, t);
    // The outputs still hold the figures for the root folder, so reading -1 proves that a failed
    // query overwrites them.
    MP_getDiskSpaceGB("/no/such/place", &t, &f);
    EXPECT_EQ(t, -1.0);
    EXPECT_EQ(f, -1.0);
}

TEST_F(Settings, TimerCountsMilliseconds)
{
    MP_startTimer();
    const double stamp = MP_getTimeStamp();
    EXPECT_GE(MP_getTimerMs(), 0.0);
    EXPECT_GE(MP_getElapsedMs(stamp), 0.0);
    // The generous upper bound tolerates a slow machine but still catches an absolute clock value
    // returned in place of a difference.
    EXPECT_LT(MP_getElapsedMs(stamp), 60000.0);
}

TEST_F(Settings, ResetKeepsTheEditionAndTheDevice)
{
    MP_UI_SetMaxMemAllocSize(1, 1);
    MP_UI_SetCalcMode(1);
    MP_UI_SetVideoEdition(1);
    MP_resetSettings(2, 800, 600);
    EXPECT_EQ(MP_UI_GetVideoEdition(), 1);
    EXPECT_EQ(MP_UI_GetCalcMode(), 1);
    MP_UI_SetVideoEdition(0);
}

// The load threads, the batch thread and the GUI thread hand weights on at
// the same time: every reader gets one of the triples a writer stored,
// never a mix of two.
TEST_F(Settings, LuminanceWeightsHandedOnFromSeveralThreadsStayWhole)
{
    // Each triple sums to exactly 1 and consists of exact binary fractions, so the division by the
    // sum changes no bit and the reader can compare with ==.
    const float triples[3][3] = {{0.25f, 0.25f, 0.5f}, {0.5f, 0.125f, 0.375f}, {0.125f, 0.75f, 0.125f}};
    // Stored before a thread starts; otherwise the reader could meet the weights from the reset
    // and report them as torn.
    MP_UI_SetLuminanceWeights(triples[0][0], triples[0][1], triples[0][2]);
    std::atomic<bool> torn{false};
    std::vector<std::thread> threads;
    // The index is captured by value, so each writer keeps its own triple while the loop goes on.
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 20000; ++i)
                MP_UI_SetLuminanceWeights(triples[t][0], triples[t][1], triples[t][2]);
        });
    threads.emplace_back([&] {
        for (int i = 0; i < 60000; ++i) {
            float w[3];
            MP_UI_GetLuminanceWeights(&w[0], &w[1], &w[2]);
            bool known = false;
            for (const auto &t : triples)
                known = known || (w[0] == t[0] && w[1] == t[1] && w[2] == t[2]);
            if (!known)
                torn = true;
        }
    });
    // The threads use locals of this test by reference, so they must end before torn is judged and
    // the locals go away.
    for (std::thread &t : threads)
        t.join();
    EXPECT_FALSE(torn);
}
