/*
 * Checks the re-exposure curve and the brightness matching built on it against synthetic 16-bit
 * RGB images. One helper renders the same scene at any size and gain, a second reduces an image to
 * its weighted average luminance, and a third wraps a curve value in a parameter block. The tests
 * first pin down the curve alone, then let the matcher pull a preview's average to a target and
 * check that the full-size image follows. Engine settings are shared state, so the fixture resets
 * them before each test.
 */
#include "engine/shared/MP_brightness.h"

#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace BrightnessTestLocal {

using Image = std::vector<unsigned short>;

// A smooth picture in 0.05..0.45 of the range, rendered at any size, times
// `gain` (a gain of 2 is one EV brighter and still unclipped).
Image picture(int w, int h, float gain)
{
    Image im(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Coordinates are fractions of the size, so a 160 x 120 and a 320 x 240 rendering
            // sample the same scene and their averages can be compared.
            const float u = float(x) / w, v = float(y) / h;
            const float l = 0.25f + 0.2f * std::sin(9.0f * u + 2.0f * v) * std::cos(7.0f * v - 3.0f * u);
            // Channels get factors 0.8, 0.9 and 1.0. At gain 2 the largest value is 0.45 * 2 * 1.0
            // * 65535, about 58981, which still fits 16 bits; a gain above about 2.2 would
            // overflow the cast.
            for (int c = 0; c < 3; ++c)
                im[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(l * gain * (0.8f + 0.1f * c) * 65535.0f);
        }
    return im;
}

float weighted(const Image &im, int w, int h) { return MP_UI_GetWeightedAverageLuminance(float(w), float(h), im.data()); }

// A t of 0.5 leaves the image unchanged to within one step, larger values brighten it and smaller
// ones darken it.
std::unique_ptr<MP_Params> curve(float t)
{
    auto p = std::make_unique<MP_Params>();
    p->p[0][0] = 0.5f;
    p->p[1][0] = t;
    return p;
}

class BrightnessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

TEST_F(BrightnessTest, ReExposeCurveKeepsEndsAndBendsTheMiddle)
{
    // One row in which pixel i holds the value i, so the output read at pixel i is the curve's
    // response to input i.
    Image ramp(65536 * 3);
    for (int i = 0; i < 65536; ++i)
        ramp[std::size_t(i) * 3] = ramp[std::size_t(i) * 3 + 1] = ramp[std::size_t(i) * 3 + 2] = (unsigned short)i;
    struct Case {
        float t;
        int sign; // of out - in at mid-grey
    };
    // 1.49 and -0.49 lie just inside 0.5 +/- 127/128, the furthest values seven halving steps can
    // reach.
    for (const Case c : {Case{0.5f, 0}, Case{0.8f, 1}, Case{1.49f, 1}, Case{0.2f, -1}, Case{-0.49f, -1}}) {
        Image out(ramp.size());
        ASSERT_EQ(MP_reExposeTable16(65536, 1, ramp.data(), out.data(), 6, 6, curve(c.t).get()), 0);
        EXPECT_EQ(out[0], 0) << c.t;
        EXPECT_EQ(out[65535 * 3], 65535) << c.t;
        const int mid = int(out[32768 * 3]) - 32768;
        if (c.sign == 0)
            EXPECT_LE(std::abs(mid), 1) << c.t;
        else
            EXPECT_GT(mid * c.sign, 1000) << c.t;
        // The curve must never decrease, or tones would swap order. ASSERT stops at the first
        // break instead of reporting thousands.
        for (int i = 1; i < 65536; ++i)
            ASSERT_LE(out[std::size_t(i - 1) * 3], out[std::size_t(i) * 3]) << c.t << " at " << i;
    }
    // In place, and the missing pieces.
    Image copy = ramp;
    ASSERT_EQ(MP_reExposeTable16(65536, 1, copy.data(), copy.data(), 6, 6, curve(0.8f).get()), 0);
    Image out(ramp.size());
    MP_reExposeTable16(65536, 1, ramp.data(), out.data(), 6, 6, curve(0.8f).get());
    EXPECT_EQ(copy, out);
    EXPECT_EQ(MP_reExposeTable16(4, 1, ramp.data(), out.data(), 6, 6, nullptr), -2);
    EXPECT_EQ(MP_reExposeTable16(4, 1, nullptr, out.data(), 6, 6, curve(0.8f).get()), -2);
}

TEST_F(BrightnessTest, OneEvBrighterExposureIsBroughtBackToTheTarget)
{
    const int w = 320, h = 240, pw = 160, ph = 120;
    const Image reference = picture(pw, ph, 1.0f);
    Image image = picture(w, h, 2.0f);
    Image preview = picture(pw, ph, 2.0f);
    const float target = weighted(reference, pw, ph);
    const float current = weighted(preview, pw, ph);
    // Guards the test itself: with a small starting gap the checks below could pass without any
    // correction.
    ASSERT_GT(current - target, 0.1f);
    ASSERT_EQ(MP_matchBrightness(w, h, pw, ph, current, target, image.data(), image.data(), preview.data(),
                                 preview.data()),
              0);
    // Seven bisection steps on a quarter-size copy: within a few thousandths.
    EXPECT_NEAR(weighted(preview, pw, ph), target, 0.01f);
    // Both averages passed in come from previews, so this shows that the curve found there also
    // suits the full-size image.
    EXPECT_NEAR(weighted(image, w, h), target, 0.01f);
}

TEST_F(BrightnessTest, DarkestCurveWhenTheTargetIsOutOfReach)
{
    const int w = 64, h = 48, pw = 32, ph = 24;
    Image image = picture(w, h, 2.0f);
    Image preview = picture(pw, ph, 2.0f);
    // Copied before the match, which overwrites both images in place.
    Image expectedImage = image, expectedPreview = preview;
    // pos climbs 64, 96, 112, 120, 124, 126, 127: t = 0.5 - 127 / 128.
    auto darkest = curve(0.5f - 127.0f / 128.0f);
    MP_reExposeTable16(w, h, expectedImage.data(), expectedImage.data(), 6, 6, darkest.get());
    MP_reExposeTable16(pw, ph, expectedPreview.data(), expectedPreview.data(), 6, 6, darkest.get());
    ASSERT_EQ(MP_matchBrightness(w, h, pw, ph, weighted(preview, pw, ph), 0.0f, image.data(), image.data(),
                                 preview.data(), preview.data()),
              0);
    // Exact equality holds only if the final curve is applied once to the original pixels; trial
    // curves piled on top of each other would give other values.
    EXPECT_EQ(image, expectedImage);
    EXPECT_EQ(preview, expectedPreview);
}

TEST_F(BrightnessTest, NothingChangesWithoutWorkOrWithBadArguments)
{
    const int w = 16, h = 16, pw = 4, ph = 4;
    Image image = picture(w, h, 1.0f);
    Image preview = picture(pw, ph, 1.0f);
    const Image image0 = image, preview0 = preview;
    // Already within 0.001 of the target: no trial.
    EXPECT_EQ(MP_matchBrightness(w, h, pw, ph, 0.4f, 0.4005f, image.data(), image.data(), preview.data(),
                                 preview.data()),
              0);
    EXPECT_EQ(image, image0);
    EXPECT_EQ(preview, preview0);
    // Current and target are 0.1 apart in these three calls, so the early exit for matching
    // brightness can't hide the argument checks: -2 for a null source, -7 for a zero size.
    EXPECT_EQ(MP_matchBrightness(w, h, pw, ph, 0.4f, 0.5f, nullptr, nullptr, preview.data(), nullptr), -2);
    EXPECT_EQ(MP_matchBrightness(w, h, pw, ph, 0.4f, 0.5f, image.data(), nullptr, nullptr, nullptr), -2);
    EXPECT_EQ(MP_matchBrightness(w, h, 0, ph, 0.4f, 0.5f, image.data(), nullptr, preview.data(), nullptr), -7);
    EXPECT_EQ(image, image0);
    // A 4 x 4 preview works on a 2 x 2 copy and still moves the exposure.
    EXPECT_EQ(MP_matchBrightness(w, h, pw, ph, weighted(preview, pw, ph), 0.6f, image.data(), image.data(),
                                 preview.data(), preview.data()),
              0);
    // Only the direction is checked here, not closeness to 0.6.
    EXPECT_GT(weighted(preview, pw, ph), weighted(preview0, pw, ph));
}

} // namespace BrightnessTestLocal
