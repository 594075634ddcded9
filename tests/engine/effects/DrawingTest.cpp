// Oil paint, pencil drawings, comic style and light drawing.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/shared/MP_operatorhelpers.h"
#include "engine/effects/MP_effects.h"

#include <cmath>
#include <algorithm>
#include <cstring>

namespace effects_test {
namespace {

// A block with the kernel profile the kernel runner would give for `radius`.
MP_Params kernelParams(int combo, int radius)
{
    // combo goes to params unchanged; only the kernel profile is added here. The oil paint test
    // reads it back from p.lx, whose centre row is at index 500.
    MP_Params p = params(combo);
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(radius, &p);
    return p;
}

// Six points at x = 0 to 1.0 with one shared y, so the mask has the same value wherever it is
// evaluated.
void flatSpline(MP_Params &p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

} // namespace

TEST_F(Effects, OilPaintKeepsAFlatPictureAndAveragesALoneBrightPixel)
{
    const int w = 21, h = 17;
    MP_Params p = kernelParams(1, 2);
    // 2.5 lies midway between 2 and 3, so a small rounding error in the float cannot change the
    // radius.
    p.p[0][0] = 2.5f / 500.0f;          // radius 2
    p.cpu_loopstep_mulitplier = 100.0f; // step 1
    Image img = flat(w, h, 20000, 30000, 40000);
    const Image src = img;
    ASSERT_EQ(run("MP_calcPixelOilpaint", w, h, img, p), 0);
    EXPECT_EQ(img, src);

    // Only the first channel is raised, which lets the second one show that channels are averaged
    // separately.
    img[(std::size_t(8) * w + 10) * 3] = 60000;
    Image spot = img;
    ASSERT_EQ(run("MP_calcPixelOilpaint", w, h, spot, p), 0);
    // The centre is replaced by the mean of its 5 x 5 (circular) neighbourhood.
    int t = 0;
    // Counts the pixels of the neighbourhood row by row: a half width of lx gives 2 * lx + 1
    // pixels.
    for (int dy = -2; dy <= 2; ++dy)
        t += 2 * p.lx[500 + dy] + 1;
    // One pixel of 60000 among t - 1 of 20000, cut to a whole number. With t = 21 that would be
    // 460000 / 21 = 21904.
    const int expected = int((std::int64_t(t - 1) * 20000 + 60000) / t);
    EXPECT_EQ(px(spot, w, 10, 8)[0], expected);
    EXPECT_EQ(px(spot, w, 10, 8)[1], 30000);
}

TEST_F(Effects, PencilTurnsAFlatPictureIntoPaperByTheMask)
{
    const int w = 30, h = 20;
    const unsigned short c = 20000;
    for (float m : {1.0f, 0.5f}) {
        MP_Params p = kernelParams(3, 25);
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.5f;
        flatSpline(p, 2, m);
        Image img = flat(w, h, c, c, c);
        ASSERT_EQ(run("MP_calcPixelPencilPaint", w, h, img, p), 0);
        // A flat picture has no lines, so the mask m just blends the source with white paper: m =
        // 1 gives 65535, m = 0.5 gives 10000 + 32767.5, cut to 42767.
        const int expected = int((1.0f - m) * float(c) + 65535.0f * m);
        for (std::size_t i = 0; i < img.size(); ++i)
            ASSERT_NEAR(int(img[i]), expected, 1) << m << " " << i;
    }
}

TEST_F(Effects, PencilDrawsBlackAndColourPencilKeepsTheColourAtAnEdge)
{
    const int w = 40, h = 10;
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *q = img.data() + (std::size_t(y) * w + x) * 3;
            // A black half meets a coloured one at x = 20. The three channels differ clearly, so
            // the order of their values can be recognised after drawing.
            q[0] = x < w / 2 ? 0 : 60000;
            q[1] = x < w / 2 ? 0 : 20000;
            q[2] = x < w / 2 ? 0 : 10000;
        }
    const Image src = img;
    MP_Params p = kernelParams(3, 25);
    p.p[0][0] = 1.0f;
    p.p[1][0] = 1.0f;
    flatSpline(p, 2, 1.0f);
    ASSERT_EQ(run("MP_calcPixelPencilPaint", w, h, img, p), 0);
    // At the edge a line (dark); far from it paper.
    EXPECT_LT(px(img, w, w / 2, 5)[0], 40000);
    EXPECT_LT(px(img, w, w / 2, 5)[0], px(img, w, w - 1, 5)[0]);
    Image colour = src;
    ASSERT_EQ(run("MP_calcPixelColorPencilPaint", w, h, colour, p), 0);
    const unsigned short *e = px(colour, w, w / 2, 5);
    // The line may darken the pixel, but the order 60000, 20000, 10000 of the source channels has
    // to survive.
    EXPECT_GT(e[0], e[1]);
    EXPECT_GT(e[1], e[2]);
}

TEST_F(Effects, ComicLeavesALuminanceOnAMultipleOfItsStepUndarkened)
{
    const int w = 12, h = 9;
    MP_Params p = kernelParams(5, 25);
    // Luminance is the first channel alone, so a grey of code j has exactly j / 65535 and no
    // rounding from summed weights moves it off the step.
    p.lumr = 1.0f;
    p.lumg = p.lumb = 0.0f;
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.15f;
    p.p[3][0] = 0.48f;
    // Repeats the posterize step for the 0.48 set above: 0.156 * 0.99 + 0.005 = 0.15944, or about
    // 10449 codes.
    const float ps = (0.3f - 0.48f * 0.3f) * 0.99f + 0.005f;
    const float st = 0.15f * 2.0f + 1.0f;
    // The grey nearest above a multiple of the step.
    int grey = -1;
    float best = 1.0f;
    // Keeps the code with the smallest remainder above a multiple of the step. Twice the step is
    // about 20897.8 codes, which makes 20898 a close hit.
    for (int j = 20000; j < 65535; ++j) {
        const float r = std::fmod(float(j) * (1.0f / 65535.0f), ps);
        if (r < best) {
            best = r;
            grey = j;
        }
    }
    // Makes sure the search found a real hit; with a larger remainder the undarkened value
    // expected below would not hold.
    ASSERT_LT(best, 2.0f / 65535.0f);
    Image img = flat(w, h, grey, grey, grey);
    ASSERT_EQ(run("MP_calcPixelComicPaint", w, h, img, p), 0);
    // Flat: no ink; the solarized average has all channels at s.
    const float x = float(grey) * (1.0f / 65535.0f);
    // The brightened value runs up to 1 and is folded back beyond it, so 1.2 becomes 0.8. For code
    // 20898 it is 0.319 * 1.3 = 0.415, with no fold.
    float s = std::fmod(x * st, 2.0f);
    if (s > 1.0f)
        s = 2.0f - s;
    // The value is cut to a 16-bit code first, then mapped by log2(1 + v), which keeps 0 at 0 and
    // 1 at 1; 0.415 becomes about 0.50.
    const float lg = std::log(float(int(s * 65535.0f)) / 65535.0f + 1.0f) / std::log(2.0f);
    EXPECT_NEAR(px(img, w, 5, 4)[0], int(lg * 65535.0f), 2);
    // One code further the posterize ratio darkens.
    Image off = flat(w, h, grey - 1, grey - 1, grey - 1);
    ASSERT_EQ(run("MP_calcPixelComicPaint", w, h, off, p), 0);
    // One code lower the luminance falls below the multiple, and its remainder jumps from almost 0
    // to almost a whole step. The darkening must exceed a tenth to count.
    EXPECT_LT(px(off, w, 5, 4)[0], px(img, w, 5, 4)[0] * 0.9);
}

TEST_F(Effects, LightDrawingMakesAFlatPictureTheSourceTimesBlenden)
{
    const int w = 20, h = 12;
    MP_Params p = params(5);
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.223f;
    for (float bl : {0.0f, 0.5f, 1.0f}) {
        p.p[4][0] = bl;
        Image img = flat(w, h, 30000, 40000, 50000);
        ASSERT_EQ(run("MP_calcPixelLightPaint", w, h, img, p), 0);
        // The blend value acts as a plain factor on a flat picture: 30000 becomes 0, 15000 and
        // 30000 for the three settings.
        EXPECT_NEAR(px(img, w, 7, 7)[0], int(30000 * bl), 2) << bl;
        EXPECT_NEAR(px(img, w, 7, 7)[2], int(50000 * bl), 2) << bl;
    }
    MP_setAllocRefusal(&refuseLarge);
    Image img = noise(40, 40);
    const Image src = img;
    // When its memory is refused, the operator must return -1 before it has changed the picture it
    // works on in place.
    EXPECT_EQ(run("MP_calcPixelLightPaint", 40, 40, img, p), -1);
    EXPECT_EQ(img, src);
}

} // namespace effects_test
