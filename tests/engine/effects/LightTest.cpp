// Flash, star sky, moon and lens flare.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_effects.h"
#include "engine/settings/MP_limits.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace effects_test {
namespace {

// The callback receives nothing but an int and the value, so its reports are gathered in a global.
// A test clears it before installing the callback, otherwise reports of an earlier run would be
// counted too.
std::vector<float> g_progress;
void collectProgress(int, float value) { g_progress.push_back(value); }

MP_Params flashParams()
{
    MP_Params p = params(8);
    p.p[0][0] = 0.25f;
    p.p[1][0] = 0.75f;
    p.p[2][0] = 0.2f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.0f;
    // Start and aim as two x, y pairs in fractions of the image: on 60 x 80 pixels the flash runs
    // from (30, 8) straight down to (30, 64).
    const float line[4] = {0.5f, 0.1f, 0.5f, 0.8f};
    std::copy(line, line + 4, p.p[6]);
    p.p[7][2] = 0.31f;
    p.p[7][3] = 0.31f;
    p.p[7][4] = 0.35f;
    return p;
}

// Fills texture slot `slot` with an 8-bit grey ramp of the given size.
void fillSlot8(int slot, int w, int h, unsigned char value)
{
    // A failed ASSERT leaves just this helper, not the calling test, which is also why it has to
    // return void.
    ASSERT_EQ(MP_UI_AllocTextureSlot(slot, w, h, 3, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(slot), value, std::size_t(w) * h * 3);
}

MP_Params moonParams(float phase, float x)
{
    // Phase 0 is the new moon and 0.5 a bright one. The height stays at the middle, so tests move
    // the moon sideways alone.
    MP_Params p = params(6);
    p.p[0][0] = 0.3f;
    p.p[1][0] = phase;
    p.p[2][0] = 0.8f;
    p.p[3][0] = 0.0f; // white
    p.p[4][0] = 0.0f; // no glow
    p.p[5][0] = x;
    p.p[5][1] = 0.5f;
    return p;
}

} // namespace

TEST_F(Effects, FlashDrawsAStreakReportsItsStagesAndRepeats)
{
    const int w = 60, h = 80;
    const Image src = flat(w, h, 8000, 8000, 8000);
    MP_Params p = flashParams();
    g_progress.clear();
    MP_setProgressCallback(&collectProgress);
    Image a = src;
    // Source and destination are the same buffer, so the flash is drawn in place.
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelFlash", w, h, a.data(), a.data(), 6, 6, &p, 3, 0.0f, 1.0f), 0);
    // Uninstalled before the checks, so that later runs do not append to the vector.
    MP_setProgressCallback(nullptr);
    // Has to be fatal: the four lines below index the vector and would read past its end if fewer
    // stages were reported.
    ASSERT_EQ(g_progress.size(), 4u);
    EXPECT_FLOAT_EQ(g_progress[0], 0.1f);
    EXPECT_FLOAT_EQ(g_progress[1], 0.2f);
    EXPECT_FLOAT_EQ(g_progress[2], 0.9f);
    EXPECT_FLOAT_EQ(g_progress[3], 1.0f);
    // The streak runs down the middle column from the top tenth.
    EXPECT_GT(px(a, w, w / 2, h / 3)[0], 8000 + 2000);
    Image b = src;
    ASSERT_EQ(run("MP_calcPixelFlash", w, h, b, p), 0);
    // The shape of the flash follows from its parameters alone: a second run on a fresh copy gives
    // the same pixels, with or without a progress callback.
    EXPECT_EQ(a, b);
    p.p[5][0] = 0.3f; // another variation, another flash
    ASSERT_EQ(run("MP_calcPixelFlash", w, h, b, p), 0);
    EXPECT_NE(a, b);
}

TEST_F(Effects, FlashWithoutEnergyOrWithStartAtItsAimDrawsNothing)
{
    const int w = 30, h = 40;
    const Image src = noise(w, h);
    MP_Params p = flashParams();
    p.p[1][0] = 0.0f;
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelFlash", w, h, img, p), 0);
    // Through the float scale and back (truncated): at most one code lower.
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(img[i]), int(src[i]), 1) << i;
    // The energy is back at 0.75, so the zero length of the line is now the sole reason for
    // drawing nothing.
    p = flashParams();
    p.p[6][2] = p.p[6][0];
    p.p[6][3] = p.p[6][1];
    img = src;
    ASSERT_EQ(run("MP_calcPixelFlash", w, h, img, p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(img[i]), int(src[i]), 1) << i;
}

TEST_F(Effects, FlashWithoutItsStreakImageFailsBeforeDrawing)
{
    const int w = 40, h = 40;
    Image img = noise(w, h);
    const Image src = img;
    MP_Params p = flashParams();
    MP_setAllocRefusal(&refuseLarge);
    // The operator works in place here, so an unchanged picture together with -1 shows that the
    // allocation is tried before the first pixel is written.
    EXPECT_EQ(run("MP_calcPixelFlash", w, h, img, p), -1);
    EXPECT_EQ(img, src);
}

TEST_F(Effects, StarsWithoutDensityOnlyDarkenTheSkyAndAboveTheHorizon)
{
    const int w = 64, h = 48;
    // Gives 4000, 6000 and 10000, the same ratio as the sky colour 0.2 : 0.3 : 0.5 set below.
    const Image src = flat(w, h, 0.2f * 20000, 0.3f * 20000, 0.5f * 20000); // dark sky colour
    MP_Params p = params(5);
    p.p[1][0] = 0.35f;
    p.p[2][0] = 0.5f;
    // The horizon as a fraction of the height: 0.5 of 48 rows makes rows 0 to 23 sky and leaves
    // rows 24 to 47 alone.
    p.p[3][1] = 0.5f;
    p.p[4][2] = 0.2f;
    p.p[4][3] = 0.3f;
    p.p[4][4] = 0.5f;
    Image none = src;
    p.p[0][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelStars", w, h, none, p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_LE(none[i], src[i]);
    EXPECT_LT(px(none, w, 5, 0)[2], px(src, w, 5, 0)[2]);
    // Below the horizon the picture stays as it was.
    for (int y = h / 2; y < h; ++y)
        ASSERT_EQ(std::memcmp(px(none, w, 0, y), px(src, w, 0, y), std::size_t(w) * 6), 0);
    // With stars some sky pixels get brighter than the sky.
    Image stars = src;
    // Density is the one setting that changes. Without it no sample rose above the source, so each
    // brighter sample counted below comes from a star.
    p.p[0][0] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelStars", w, h, stars, p), 0);
    int brighter = 0;
    for (std::size_t i = 0; i < src.size(); ++i)
        brighter += stars[i] > src[i];
    EXPECT_GT(brighter, 0);
    // Horizon at 0: no sky row, the picture is kept.
    p.p[3][1] = 0.0f;
    Image flatSky = src;
    ASSERT_EQ(run("MP_calcPixelStars", w, h, flatSky, p), 0);
    EXPECT_EQ(flatSky, src);
}

TEST_F(Effects, MoonNeedsItsTextureAndIsDarkAtNewMoon)
{
    const int w = 50, h = 40;
    const Image src = flat(w, h, 1000, 1000, 1000);
    // Slots belong to the engine and not to the test, so the slot is emptied first to be sure the
    // missing texture is what gets tested.
    MP_UI_FreeTextureSlot(1);
    Image img = src;
    MP_Params p = moonParams(0.5f, 0.5f);
    EXPECT_EQ(run("MP_calcPixelMoon", w, h, img, p), -1);
    EXPECT_EQ(img, src);

    fillSlot8(1, 16, 16, 200);
    p = moonParams(0.0f, 0.5f);
    ASSERT_EQ(run("MP_calcPixelMoon", w, h, img, p), 0);
    // Compared exactly, without the one-code tolerance used for the flash: a new moon must not
    // rewrite the pixels at all.
    EXPECT_EQ(img, src);
    p = moonParams(0.5f, 0.5f);
    ASSERT_EQ(run("MP_calcPixelMoon", w, h, img, p), 0);
    EXPECT_GT(px(img, w, w / 2, h / 2)[0], 20000);
    EXPECT_EQ(px(img, w, 0, 0)[0], 1000);
    MP_UI_FreeTextureSlot(1);
}

TEST_F(Effects, MoonAtTheLeftEdgeWrapsOnlyInPanoramaMode)
{
    const int w = 50, h = 40;
    fillSlot8(1, 16, 16, 200);
    const Image src = flat(w, h, 1000, 1000, 1000);
    // With x at 0 the moon's centre lies on the left edge, so half of its disc falls outside the
    // picture.
    MP_Params p = moonParams(0.5f, 0.0f);
    Image cut = src;
    ASSERT_EQ(run("MP_calcPixelMoon", w, h, cut, p), 0);
    EXPECT_GT(px(cut, w, 1, h / 2)[0], 5000);
    EXPECT_EQ(px(cut, w, w - 2, h / 2)[0], 1000);
    // Panorama mode is engine-wide state; it is switched off again right after the run so that it
    // does not reach other tests.
    MP_UI_SetPanoramaMode(1);
    Image wrapped = src;
    ASSERT_EQ(run("MP_calcPixelMoon", w, h, wrapped, p), 0);
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(px(wrapped, w, w - 2, h / 2)[0], 5000);
    MP_UI_FreeTextureSlot(1);
}

TEST_F(Effects, LensFlareAddsLightAndZeroIntensityKeepsThePicture)
{
    const int w = 80, h = 60;
    const Image src = gradient(w, h);
    MP_Params p = params(7);
    p.p[0][0] = 0.6f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.15f;
    p.p[4][0] = 0.2f;
    p.p[5][0] = 0.75f;
    p.p[5][1] = 0.35f;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelLensFlare", w, h, img, p), 0);
    // Only light is added.
    int changed = 0;
    // One code of loss is allowed for rounding. The sums are computed as int, so a sample of 65535
    // does not wrap to 0 when 1 is added.
    for (std::size_t i = 0; i < src.size(); ++i) {
        ASSERT_GE(img[i] + 1, src[i]);
        changed += img[i] > src[i] + 1;
    }
    // The picture has 80 x 60 x 3 = 14400 samples, so more than 1440 of them must have gained
    // light.
    EXPECT_GT(changed, int(src.size()) / 10);
    // Half opacity through the blend task lies between source and flare.
    Image half = src;
    // The second value of the combo row is the opacity in percent. At 50 a source sample of 20000
    // and a flare sample of 30000 must give 25000, within 2 codes.
    p.p[7][1] = 50.0f;
    ASSERT_EQ(run("MP_calcPixelLensFlare", w, h, half, p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(half[i]), (int(src[i]) + int(img[i])) / 2, 2) << i;
    // Back to full opacity, so that the zero intensity alone accounts for the unchanged picture.
    p.p[7][1] = 100.0f;
    p.p[0][0] = 0.0f;
    Image none = src;
    ASSERT_EQ(run("MP_calcPixelLensFlare", w, h, none, p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(none[i]), int(src[i]), 1);
}

} // namespace effects_test
