/*
 * Checks the selective colour module from its tables up to whole runs. The lower tests query the
 * HSV table, the selection table and weight, and the value falloff table directly; the upper ones
 * fill an SCMCalcData record, pass it to MP_UI_CalcCMEffects and read the destination image. The
 * tables and the stop flag are engine-wide state, so the engine has to be initialised before the
 * tests run, and a test builds the selection or falloff table it reads with its own parameters
 * first.
 */
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_math.h"
#include "engine/colourmodule/MP_colourmodule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

namespace colourmodule_engine_test {

using Image = std::vector<unsigned short>;

class ColourModuleEngine : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        // Settings outlive a test, so they go back to the values the suite was initialised with
        // before the next one starts.
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    // A stop flag left set would make the following tests' runs end with MP_CM_STOPPED.
    void TearDown() override { MP_UI_SetStopFlag(0); }
};

Image solid(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    // Widening w first makes the whole product std::size_t instead of int.
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// One slot mapping red (window 0.95..0.05, saturation 0.8..1) to `dstHue`.
SCMCalcData redSlot(const Image &src, Image &dst, int w, int h, float dstHue)
{
    // The record holds raw pointers, so src and dst must outlive it and must not be resized. Slots
    // other than 0 keep their constructed state, which is inactive.
    SCMCalcData d;
    d.width = w;
    d.height = h;
    d.source = src.data();
    d.destination = dst.data();
    d.active[0] = 1;
    // A minimum above the maximum makes the window wrap through 0: hues 0.99 and 0.01 are inside,
    // 0.5 is outside.
    d.hueMin[0] = 0.95f;
    d.hueMax[0] = 0.05f;
    d.satMin[0] = 0.8f;
    d.satMax[0] = 1.0f;
    d.valueThreshold[0] = 1.0f;
    d.softness[0] = 0.5f;
    d.dstHue[0] = dstHue;
    d.dstSat[0] = 0.9f;
    d.dstVal[0] = 1.0f;
    d.satContrast[0] = 0.5f;
    d.valContrast[0] = 0.5f;
    return d;
}

// Keep this test ahead of others that use the table: once the table exists, the threads no longer
// compete to build it.
TEST_F(ColourModuleEngine, TheHsvTableBuiltOnFirstUseHoldsEveryEntrysHsv)
{
    // Several first users at once: each must see the whole table.
    std::vector<const unsigned short *> seen(4, nullptr);
    {
        std::vector<std::thread> users;
        // The vector already has its full size and each thread writes its own element, so no lock
        // is needed; i is captured by value because the loop goes on changing it.
        for (std::size_t i = 0; i < seen.size(); ++i)
            users.emplace_back([&seen, i] { seen[i] = MP_CM_GetHSVTable(); });
        // Joining comes before the reads of seen below, which would otherwise race with the
        // threads.
        for (std::thread &user : users)
            user.join();
    }
    ASSERT_TRUE(MP_CM_HasHSVTable());
    const unsigned short *t = MP_CM_GetHSVTable();
    for (const unsigned short *p : seen)
        EXPECT_EQ(p, t);
    // (127, 0, 0) is pure red: hue 0, saturation and value full.
    const std::size_t red = std::size_t(127 * 16384) * 3;
    // Entries are three words at (r * 16384 + g * 128 + b) * 3, so red starts at word 6242304.
    EXPECT_EQ(t[red], 0);
    EXPECT_EQ(t[red + 1], 65535);
    EXPECT_EQ(t[red + 2], 65535);
    // (0, 127, 127) is cyan: hue one half.
    const std::size_t cyan = std::size_t(127 * 128 + 127) * 3;
    // Half of 65535 is 32767.5, which truncates to 32767; the tolerance allows for rounding in the
    // hue.
    EXPECT_NEAR(t[cyan], 32767, 1);
    // Every entry: the module's conversion of its grid colour, held to 0..1.
    auto code = [](float x) { return (unsigned short)(int)(std::min(std::max(x, 0.0f), 1.0f) * 65535.0f); };
    // Mismatches are counted, so a broken table gives one failure and not up to 2097152 of them.
    std::size_t wrong = 0;
    for (int r = 0; r < 128; ++r)
        for (int g = 0; g < 128; ++g)
            for (int b = 0; b < 128; ++b) {
                float h, s, v;
                // The factor is 1/127, which maps grid steps 0..127 onto 0..1.
                MP_CM_RGBtoHSV(r * 0.007874016f, g * 0.007874016f, b * 0.007874016f, &h, &s, &v);
                const unsigned short *e = t + (std::size_t(r) * 16384 + std::size_t(g) * 128 + std::size_t(b)) * 3;
                wrong += e[0] != code(h) || e[1] != code(s) || e[2] != code(v);
            }
    EXPECT_EQ(wrong, 0u);
}

TEST_F(ColourModuleEngine, SelectionWeightOfTheRedWindow)
{
    struct Case {
        float hue, expected;
    } cases[] = {{0.99f, 1.0f}, {0.01f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.0f}, {0.3f, 0.0f}};
    for (const Case &c : cases) {
        float r, g, b;
        // Full saturation and value keep the colour inside those limits, so the hue alone decides
        // the weight.
        MP_HSVtoRGBCPU(c.hue, 1.0f, 1.0f, &r, &g, &b);
        EXPECT_FLOAT_EQ(MP_CM_GetSelectionWeight(r, g, b, 0.95f, 0.05f, 0.8f, 1.0f, 1.0f, 0.5f, 0, 0), c.expected)
            << "hue " << c.hue;
    }
}

TEST_F(ColourModuleEngine, SoftnessZeroGivesHardWeights)
{
    MP_CM_CreateValueFalloffTable(0.0f);
    MP_CM_CreateRGBTable(0.2f, 0.4f, 0.3f, 0.9f, 0.0f, 0.0f, 0);
    const unsigned short *sel = MP_CM_GetSelectionTable();
    int ones = 0;
    for (int i = 0; i < 128 * 128 * 128; ++i) {
        ASSERT_TRUE(sel[i] == 0 || sel[i] == 65535) << i;
        ones += sel[i] == 65535;
    }
    // Without this a table of zeros would pass the loop above.
    EXPECT_GT(ones, 1000);
}

TEST_F(ColourModuleEngine, InvertedSelection)
{
    MP_CM_CreateValueFalloffTable(0.0f);
    MP_CM_CreateRGBTable(0.95f, 0.05f, 0.8f, 1.0f, 0.0f, 0.5f, 1);
    const unsigned short *sel = MP_CM_GetSelectionTable();
    // Same index order as the HSV table, but with one word per entry.
    EXPECT_EQ(sel[127 * 16384], 0);                  // red: in the core
    EXPECT_EQ(sel[127 * 128 + 127], 65535);          // cyan: far outside
    EXPECT_EQ(sel[64 * 16384 + 64 * 128 + 64], 65535); // grey: outside the soft zone
    // The direct weight must agree with the table: the same window with the invert argument at 1
    // gives cyan 1 and red 0.
    EXPECT_FLOAT_EQ(MP_CM_GetSelectionWeight(0, 1, 1, 0.95f, 0.05f, 0.8f, 1.0f, 1.0f, 0.5f, 1, 0), 1.0f);
    EXPECT_FLOAT_EQ(MP_CM_GetSelectionWeight(1, 0, 0, 0.95f, 0.05f, 0.8f, 1.0f, 1.0f, 0.5f, 1, 0), 0.0f);
}

TEST_F(ColourModuleEngine, ValueFalloff)
{
    MP_CM_CreateValueFalloffTable(0.0f);
    const float *f = MP_CM_GetValueFalloffTable();
    for (int i = 0; i < 65536; i += 97)
        ASSERT_EQ(f[i], 1.0f) << i;
    MP_CM_CreateValueFalloffTable(1.0f);
    // f is not fetched again, so this also relies on the table being rebuilt in place.
    EXPECT_NEAR(f[32768], 0.9375f, 1e-4f);
    EXPECT_EQ(f[65535], 1.0f);
    EXPECT_FLOAT_EQ(f[0], 0.0f);
}

TEST_F(ColourModuleEngine, FreshLayerKeepsTheColour)
{
    Image src = solid(4, 3, 60000, 3000, 2000), dst(src.size());
    SCMCalcData d = redSlot(src, dst, 4, 3, 0.0f);
    // The reset layer maps its selection onto itself.
    float h, s, v;
    MP_CM_RGBtoHSV(60000 / 65535.0f, 3000 / 65535.0f, 2000 / 65535.0f, &h, &s, &v);
    // The target is the centre of the window, hue 0 and saturation (0.8 + 1.0) / 2 = 0.9, so the
    // shift is nil.
    d.dstHue[0] = 0.0f;
    d.dstSat[0] = 0.9f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), 0);
    for (std::size_t i = 0; i < dst.size(); ++i)
        EXPECT_NEAR(dst[i], src[i], 64) << i;
}

TEST_F(ColourModuleEngine, RedTurnsBlueAndGreyStays)
{
    Image src = solid(8, 2, 65535, 0, 0), dst(src.size());
    // Second row grey.
    for (int x = 0; x < 8; ++x)
        for (int c = 0; c < 3; ++c)
            src[(8 + x) * 3 + c] = 30000;
    SCMCalcData d = redSlot(src, dst, 8, 2, 2.0f / 3.0f);
    d.dstSat[0] = 1.0f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), 0);
    EXPECT_LT(dst[0], 2000);
    EXPECT_LT(dst[1], 2000);
    EXPECT_GT(dst[2], 60000);
    // Grey has saturation 0, below the window's 0.8, so it must come through exactly, without a
    // tolerance.
    for (int x = 0; x < 8; ++x)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(dst[(8 + x) * 3 + c], 30000);
}

TEST_F(ColourModuleEngine, ShiftedHueOfExactlyOneIsWritten)
{
    // Cyan (hue 0.5) shifted by 0.5 lands on hue 1.0, which is red.
    Image src = solid(3, 1, 0, 65535, 65535), dst(src.size(), 12345);
    SCMCalcData d = redSlot(src, dst, 3, 1, 1.0f);
    // The shift runs from the window's centre to the target: 1.0 - 0.5 = 0.5.
    d.hueMin[0] = 0.45f;
    d.hueMax[0] = 0.55f;
    d.satMin[0] = 0.8f;
    d.satMax[0] = 1.0f;
    d.dstSat[0] = 0.9f;
    d.softness[0] = 0.0f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), 0);
    // The destination was filled with 12345, which fails all three bounds, so a skipped pixel
    // shows up.
    EXPECT_GT(dst[0], 60000);
    EXPECT_LT(dst[1], 2000);
    EXPECT_LT(dst[2], 2000);
}

TEST_F(ColourModuleEngine, SecondSlotWorksOnTheFirstSlotsOutput)
{
    Image src = solid(4, 4, 65535, 0, 0), dst(src.size());
    // Slot 0: red -> green; slot 1: green -> blue. Only a chain gives blue.
    SCMCalcData d = redSlot(src, dst, 4, 4, 1.0f / 3.0f);
    d.dstSat[0] = 1.0f;
    d.active[1] = 1;
    // This window holds green (0.333) but not red (0), so slot 1 finds nothing to change if it
    // reads the source instead of slot 0's result.
    d.hueMin[1] = 0.28f;
    d.hueMax[1] = 0.38f;
    d.satMin[1] = 0.8f;
    d.satMax[1] = 1.0f;
    d.valueThreshold[1] = 1.0f;
    d.softness[1] = 0.5f;
    d.dstHue[1] = 2.0f / 3.0f;
    d.dstSat[1] = 1.0f;
    d.dstVal[1] = 1.0f;
    d.satContrast[1] = 0.5f;
    d.valContrast[1] = 0.5f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), 0);
    EXPECT_LT(dst[0], 3000);
    EXPECT_LT(dst[1], 3000);
    EXPECT_GT(dst[2], 60000);
}

TEST_F(ColourModuleEngine, NoActiveSlotCopiesAndNullIsRefused)
{
    Image src = solid(5, 3, 100, 200, 300), dst(src.size(), 7);
    SCMCalcData d;
    d.width = 5;
    d.height = 3;
    d.source = src.data();
    d.destination = dst.data();
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), 0);
    EXPECT_EQ(dst, src);

    EXPECT_EQ(MP_UI_CalcCMEffects(nullptr), -2);
    d.source = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(&d), -2);
    // The source is restored first, so that the destination is the one null pointer in the next
    // call.
    d.source = src.data();
    d.destination = nullptr;
    EXPECT_EQ(MP_UI_CalcCMEffects(&d), -2);
    unsigned short m[4];
    EXPECT_EQ(MP_CM_CreateGrey16MaskBySelection(0, 1, 0, 1, 0, 0, 0, nullptr, m, 2, 2), -2);
    EXPECT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0, 1, 0, 1, src.data(), nullptr, 2, 2), -2);
}

TEST_F(ColourModuleEngine, StopEndsTheRunWithAnError)
{
    Image src = solid(16, 16, 65535, 0, 0), dst(src.size(), 0);
    SCMCalcData d = redSlot(src, dst, 16, 16, 0.5f);
    MP_UI_SetStopFlag(1);
    EXPECT_EQ(MP_UI_CalcCMEffects(&d), MP_CM_STOPPED);
    MP_UI_SetStopFlag(0);
    // The same record runs normally once the flag is cleared, so a stopped run leaves nothing
    // behind that blocks the next.
    EXPECT_EQ(MP_UI_CalcCMEffects(&d), 0);
}

TEST_F(ColourModuleEngine, WideImagesUseFullSizes)
{
    // Wider than 65535 pixels: the last column is processed like the first.
    const int w = 70000, h = 2;
    // Cut to 16 bits, a width of 70000 would become 4464; columns missed that way would keep the
    // destination's 0 and fail the blue check.
    Image src = solid(w, h, 65535, 0, 0), dst(src.size(), 0);
    SCMCalcData d = redSlot(src, dst, w, h, 2.0f / 3.0f);
    d.dstSat[0] = 1.0f;
    ASSERT_EQ(MP_UI_CalcCMEffects(&d), 0);
    const std::size_t last = (std::size_t(w) * h - 1) * 3;
    EXPECT_EQ(dst[last], dst[0]);
    EXPECT_EQ(dst[last + 2], dst[2]);
    EXPECT_GT(dst[last + 2], 60000);

    std::vector<unsigned short> mask(std::size_t(w) * h, 1);
    ASSERT_EQ(MP_CM_CreateGrey16MaskBySelection(0.95f, 0.05f, 0.8f, 1, 1, 0.5f, 0, src.data(), mask.data(), w, h), 0);
    EXPECT_EQ(mask.back(), 65535);
    EXPECT_EQ(mask.front(), 65535);
}

TEST_F(ColourModuleEngine, PickabilityMask)
{
    // Pixels are black, mid grey, red, white and blue. The mask marks what cannot be picked:
    // black, grey and white have saturation 0, below 0.1, and get 65535; blue has (60000 - 3000) /
    // 60000 = 0.95 and gets 0, as red does.
    Image src = {0, 0, 0, 32768, 32768, 32768, 65535, 0, 0, 65535, 65535, 65535, 3000, 3000, 60000};
    std::vector<unsigned short> mask(5, 7);
    ASSERT_EQ(MP_CM_CreateGrey16MaskByPickablilty(0.1f, 1, 0.1f, 1, src.data(), mask.data(), 5, 1), 0);
    EXPECT_EQ(mask, (std::vector<unsigned short>{65535, 65535, 0, 65535, 0}));
}

TEST_F(ColourModuleEngine, RecordCompareAndClear)
{
    SCMCalcData a, b;
    a.kind = SCMCalcData::eMASK;
    EXPECT_TRUE(a.IsEqual(b)); // the kind is not compared
    // Slot 5 is inactive, yet its fields still count in the comparison.
    b.valContrast[5] = 0.5f;
    EXPECT_FALSE(a.IsEqual(b));
    b.Clear();
    EXPECT_TRUE(a.IsEqual(b));
    a.width = 3;
    EXPECT_FALSE(a.IsEqual(b));
    // Clear resets the sizes and slots but leaves the kind, so a mask record stays one.
    a.Clear();
    EXPECT_EQ(a.kind, SCMCalcData::eMASK);
    EXPECT_EQ(a.width, 0);
}

} // namespace colourmodule_engine_test
