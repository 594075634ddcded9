// Rain, snow and rainbow.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_effects.h"
#include "engine/settings/MP_limits.h"

#include <cstring>
#include <tuple>

namespace effects_test {
namespace {

// Direction 0.5 is the vertical fall, and a transparency of 1 has to leave the picture untouched.
// p[0][0] starts at 0; tests that want another value overwrite it after the call.
MP_Params rainParams(float direction, float transparency)
{
    MP_Params p = params(4);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = direction;
    p.p[3][0] = transparency;
    return p;
}

// Share of lit pixels with a lit pixel two rows above or below in the
// same column (a slanted streak has moved on by then).
double verticalShare(const Image &img, int w, int h)
{
    // Skipping two rows at the top and the bottom keeps y - 2 and y + 2 inside the picture. The
    // test for a lit pixel reads the red channel alone, so the rain must have been drawn on black.
    int lit = 0, vertical = 0;
    auto on = [&](int x, int y) { return px(img, w, x, y)[0] > 0; };
    for (int y = 2; y + 2 < h; ++y)
        for (int x = 0; x < w; ++x)
            if (on(x, y)) {
                ++lit;
                vertical += on(x, y - 2) || on(x, y + 2);
            }
    // A picture without a lit pixel gives 0.0 instead of a division by zero, and so fails a lower
    // bound such as 0.95.
    return lit ? double(vertical) / lit : 0.0;
}

// ASSERT_EQ needs a function returning void. When it fails it leaves this helper, not the calling
// test.
void fillSnowAtlas(int w, int h, int bytesPerTexel)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(32, w, h, bytesPerTexel, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(32), 0xFF, std::size_t(w) * h * bytesPerTexel);
}

MP_Params snowParams()
{
    MP_Params p = params(3);
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.75f;
    return p;
}

} // namespace

TEST_F(Effects, RainFallsVerticallyAtTheMiddleDirectionAndIsInvisibleWhenTransparent)
{
    const int w = 120, h = 90;
    const Image black = flat(w, h, 0, 0, 0);
    Image img = black;
    MP_Params p = rainParams(0.5f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelRain", w, h, img, p), 0);
    EXPECT_GT(verticalShare(img, w, h), 0.95);
    Image slanted = black;
    p = rainParams(1.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelRain", w, h, slanted, p), 0);
    EXPECT_LT(verticalShare(slanted, w, h), 0.8);

    const Image src = noise(w, h);
    img = src;
    // The direction is slanted on purpose of the check: whatever the angle, full transparency must
    // give back the noise bit for bit.
    p = rainParams(0.39f, 1.0f);
    ASSERT_EQ(run("MP_calcPixelRain", w, h, img, p), 0);
    EXPECT_EQ(img, src);
}

TEST_F(Effects, RainAndSnowDoNotDependOnTheBandCount)
{
    const int w = 97, h = 300;
    fillSnowAtlas(576, 640, 6);
    for (const char *name : {"MP_calcPixelRain", "MP_calcPixelSnow"}) {
        MP_Params p = std::strcmp(name, "MP_calcPixelRain") == 0 ? rainParams(0.8f, 0.2f) : snowParams();
        // Replaces the 0 of rainParams and the 0.2 of snowParams, so both operators run with the
        // same first control.
        p.p[0][0] = 0.5f;
        MP_resetSettings(1, 1920, 1080);
        Image one = gradient(w, h);
        ASSERT_EQ(run(name, w, h, one, p), 0);
        // 300 rows do not divide evenly by 7 (7 x 42 = 294), so the bands cannot all have the same
        // height.
        MP_resetSettings(7, 1920, 1080);
        Image seven = gradient(w, h);
        ASSERT_EQ(run(name, w, h, seven, p), 0);
        EXPECT_EQ(one, seven) << name;
        // Guards the comparison above: an operator that drew nothing would also give equal
        // pictures.
        EXPECT_NE(one, gradient(w, h)) << name;
    }
    MP_UI_FreeTextureSlot(32);
}

TEST_F(Effects, RainWithoutItsDropArraysFailsBeforeDrawing)
{
    const int w = 60, h = 40;
    Image img = noise(w, h);
    const Image src = img;
    MP_Params p = rainParams(0.5f, 0.0f);
    p.p[0][0] = 0.5f;
    MP_setAllocRefusal(&refuseLarge);
    // The refused allocation must be reported before the first pixel is written, because the
    // picture is source and result at once.
    EXPECT_EQ(run("MP_calcPixelRain", w, h, img, p), -1);
    EXPECT_EQ(img, src);
}

TEST_F(Effects, SnowAddsLightOnlyWithAFullSixteenBitAtlas)
{
    const int w = 80, h = 70;
    const Image src = flat(w, h, 10000, 10000, 10000);
    MP_Params p = snowParams();
    MP_UI_FreeTextureSlot(32);
    Image img = src;
    // A missing atlas is not an error: the call returns 0 and keeps the picture. A refused
    // allocation, further down, returns -1.
    ASSERT_EQ(run("MP_calcPixelSnow", w, h, img, p), 0);
    EXPECT_EQ(img, src);
    // Too small, or eight bits a channel: no flakes, nothing read outside.
    for (auto [aw, ah, bytes] : {std::tuple{575, 640, 6}, std::tuple{576, 639, 6}, std::tuple{576, 640, 3}}) {
        fillSnowAtlas(aw, ah, bytes);
        img = src;
        ASSERT_EQ(run("MP_calcPixelSnow", w, h, img, p), 0);
        EXPECT_EQ(img, src) << aw << "x" << ah << "x" << bytes;
    }
    fillSnowAtlas(576, 640, 6);
    img = src;
    ASSERT_EQ(run("MP_calcPixelSnow", w, h, img, p), 0);
    int brighter = 0;
    for (std::size_t i = 0; i < src.size(); ++i) {
        ASSERT_GE(img[i], src[i]);
        brighter += img[i] > src[i];
    }
    // The picture has 80 x 70 x 3 = 16800 samples, so more than 840 of them must have become
    // brighter.
    EXPECT_GT(brighter, int(src.size()) / 20);
    MP_setAllocRefusal(&refuseLarge);
    img = src;
    EXPECT_EQ(run("MP_calcPixelSnow", w, h, img, p), -1);
    EXPECT_EQ(img, src);
    MP_UI_FreeTextureSlot(32);
}

TEST_F(Effects, RainbowColoursOnlyTheUpperArc)
{
    const int w = 100, h = 80;
    const Image src = flat(w, h, 5000, 5000, 5000);
    MP_Params p = params(6);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.4f;
    p.p[3][0] = 0.0f;
    p.p[4][0] = 1.0f;
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.2f; // centre row 0.5 x height
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelRegenbogen", w, h, img, p), 0);
    int coloured = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool changed = std::memcmp(px(img, w, x, y), px(src, w, x, y), 6) != 0;
            // The centre lies in row 40, so rows 41 to 79 must still hold the source bytes.
            if (y > h / 2) {
                ASSERT_FALSE(changed) << x << "," << y;
            }
            coloured += changed;
        }
    EXPECT_GT(coloured, 100);
    // With the first control at 0 the source must come back exactly, without even a rounding step.
    p.p[0][0] = 0.0f;
    img = src;
    ASSERT_EQ(run("MP_calcPixelRegenbogen", w, h, img, p), 0);
    EXPECT_EQ(img, src);
}

} // namespace effects_test
