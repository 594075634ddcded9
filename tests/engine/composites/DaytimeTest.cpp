#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/shared/MP_statistics.h"
#include "engine/colour/MP_colourmix.h"
#include "engine/colour/MP_lightshadow.h"
#include "engine/composites/MP_channelpoint.h"
#include "engine/effects/MP_effects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

namespace effects_test {
namespace {

void setSpline(MP_Params &p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

} // namespace

TEST_F(Effects, DaytimeWithZeroMaskAppliesOnlyTheNormalisingCurve)
{
    const int w = 24, h = 17;
    Image img = noise(w, h);
    const Image src = img;
    MP_Params p = params(2);
    p.p[0][0] = 0.3f;
    setSpline(p, 1, 0.0f);
    const float a = MP_UI_GetAverageLuminance(float(w), float(h), src.data());
    const float en = (a - 0.5f) * 1.7f + 1.0f;
    ASSERT_EQ(run("MP_calcPixelDaytime", w, h, img, p), 0);
    for (std::size_t i = 0; i < img.size(); ++i) {
        const int n = int(std::pow(float(src[i]) / 65535.0f, en) * 65535.0f);
        ASSERT_NEAR(int(img[i]), (32767 * n) >> 15, 1) << i;
    }
}

TEST_F(Effects, DaytimeFullWorkerMatchesFastWorkerAndOpacityZeroKeepsSource)
{
    const int w = 20, h = 11;
    const Image src = gradient(w, h);
    MP_Params p = params(2);
    p.p[0][0] = 0.0f; // midnight: strong darkening
    setSpline(p, 1, 1.0f);
    Image fast = src;
    ASSERT_EQ(run("MP_calcPixelDaytime", w, h, fast, p), 0);
    EXPECT_NE(fast, src);
    // A geometry set covering everything forces the full worker.
    p.p[3][0] = 1.0f;
    p.p[3][1] = 2.0f;
    p.p[3][2] = 2.0f;
    p.p[3][3] = 1.0f;
    p.p[3][4] = 1.0f;
    p.p[3][5] = 1.0f;
    p.p[3][6] = 0.5f;
    p.p[3][7] = 0.5f;
    Image full = src;
    ASSERT_EQ(run("MP_calcPixelDaytime", w, h, full, p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(full[i]), int(fast[i]), 1) << i;
    std::fill(std::begin(p.p[3]), std::end(p.p[3]), 0.0f);
    p.p[2][1] = 0.0f;
    Image none = src;
    ASSERT_EQ(run("MP_calcPixelDaytime", w, h, none, p), 0);
    EXPECT_EQ(none, src);
}

namespace {

// The first and fourth of the five points of the ten season curves (the
// fifth equals the first).
const float kJanuary[10] = {0.25f, 0.28f, 0.30f, 0.40f, 0.50f, 0.50f, 0.46f, 0.40f, 0.28f, 0.10f};
const float kFourthPoint[10] = {0.95f, 0.92f, 0.80f, 0.65f, 0.43f, 0.42f, 0.47f, 0.50f, 0.39f, 0.25f};

// The season tint runs the colour palette, the colour temperature and the
// highlights of light and shadow on one copy of its block: the same three
// calls made here give the picture it must give.
Image seasonChain(const Image &src, int w, int h, const MP_Params &p, const float curve[10])
{
    MP_Params c = p;
    const float plain[2] = {0.0f, 100.0f};
    const float *geometry = p.p[2];
    Image work(src.size());
    Image in = src;
    for (int r = 0; r < 8; ++r)
        c.p[r][0] = curve[r];
    std::copy(plain, plain + 2, c.p[8]);
    std::copy(geometry, geometry + MP_MAX_PARAMETERSETS, c.p[9]);
    EXPECT_EQ(MP_calcPixelColorPalette(w, h, in.data(), work.data(), 6, 6, &c), 0);
    c.p[0][0] = curve[8];
    setSpline(c, 1, 1.0f);
    std::copy(plain, plain + 2, c.p[2]);
    std::copy(geometry, geometry + MP_MAX_PARAMETERSETS, c.p[3]);
    EXPECT_EQ(MP_calcPixelColorTemperature(w, h, work.data(), work.data(), 6, 6, &c), 0);
    c.p[0][0] = 1.0f;
    c.p[1][0] = 0.0f;
    c.p[2][0] = curve[9];
    c.p[3][0] = 0.5f;
    std::copy(plain, plain + 2, c.p[4]);
    std::copy(geometry, geometry + MP_MAX_PARAMETERSETS, c.p[5]);
    EXPECT_EQ(MP_calcPixelLightShadow(w, h, work.data(), work.data(), 6, 6, &c), 0);
    return work;
}

} // namespace

TEST_F(Effects, YeartimeRunsPaletteTemperatureAndHighlightsWithTheSeasonCurves)
{
    const int w = 16, h = 6;
    const Image src = gradient(w, h);
    // January: the slider at 0 puts every curve on its first point.
    MP_Params p = params(1);
    p.p[0][0] = 0.0f;
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelYeartime", w, h, img, p), 0);
    EXPECT_NE(img, src);
    EXPECT_EQ(img, seasonChain(src, w, h, params(1), kJanuary));

    // A geometry set over the left half reaches every called operator in its
    // own row: inside the set the chain's picture, outside the source.
    MP_Params g = params(1);
    leftHalfGeometry(g, 2);
    img = src;
    ASSERT_EQ(run("MP_calcPixelYeartime", w, h, img, g), 0);
    MP_Params chain = params(1);
    leftHalfGeometry(chain, 2);
    const Image inside = seasonChain(src, w, h, chain, kJanuary);
    for (int y = 0; y < h; ++y) {
        for (int x = 1; x < w / 2 - 1; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(px(img, w, x, y)[c], px(inside, w, x, y)[c], 1) << x << "," << y;
        for (int x = w / 2 + 1; x < w; ++x)
            EXPECT_EQ(std::memcmp(px(img, w, x, y), px(src, w, x, y), 6), 0) << x << "," << y;
    }
}

TEST_F(Effects, YeartimeSliderEndStopsJustShortOfTheLastPointWhichIsJanuary)
{
    const int w = 12, h = 7;
    const Image src = noise(w, h);
    MP_Params p = params(1);
    p.p[0][0] = 1.0f;
    Image img = src;
    ASSERT_EQ(run("MP_calcPixelYeartime", w, h, img, p), 0);
    // The slider reaches 0.9999 of its range: 0.9996 of the way from the
    // fourth point to the last, which equals the first.
    const float f = 1.0f * 4.0f * 0.9999f - 3.0f;
    float curve[10];
    for (int c = 0; c < 10; ++c)
        curve[c] = f * kJanuary[c] + (1.0f - f) * kFourthPoint[c];
    EXPECT_EQ(img, seasonChain(src, w, h, params(1), curve));
    EXPECT_NE(img, src);
}

TEST_F(Effects, YeartimeWithoutItsWorkingImageReturnsMinusOneAndLeavesThePicture)
{
    const int w = 40, h = 30;
    Image img = noise(w, h);
    const Image src = img;
    MP_Params p = params(1);
    MP_setAllocRefusal(&refuseLarge);
    EXPECT_EQ(run("MP_calcPixelYeartime", w, h, img, p), -1);
    EXPECT_EQ(img, src);
}

} // namespace effects_test
