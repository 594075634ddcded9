// Settings at which the light and weather operators leave the picture, and
// what they do just off them.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_effects.h"
#include "engine/settings/MP_limits.h"

#include <cmath>
#include <cstring>
#include <functional>

namespace effects_test {
namespace {

MP_Params polarParams(float intensity)
{
    MP_Params p = params(6);
    p.p[0][0] = intensity;
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.7f;
    p.p[3][0] = 0.3f;
    const float line[4] = {0.1f, 0.15f, 0.9f, 0.35f};
    std::copy(line, line + 4, p.p[4]);
    p.p[5][2] = 0.55f;
    p.p[5][3] = 0.98f;
    p.p[5][4] = 0.69f;
    return p;
}

// The arguments are not in row order: strength goes to row 0, the horizon to the second value of
// row 3, as a fraction of the height from the top.
MP_Params reflectionParams(float horizon, float strength)
{
    MP_Params p = params(4);
    p.p[0][0] = strength;
    p.p[1][0] = 0.25f;
    p.p[2][0] = 0.25f;
    p.p[3][0] = 0.5f;
    p.p[3][1] = horizon;
    return p;
}

// The line lies level at half height. Density is the setting that switches the fog off.
MP_Params fogParams(float density)
{
    MP_Params p = params(6);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = density;
    p.p[3][0] = 0.5f;
    const float line[4] = {0.1f, 0.5f, 0.9f, 0.5f};
    std::copy(line, line + 4, p.p[4]);
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.9f;
    return p;
}

// The intensity stays at 0.6 whatever is passed, so a size of 0 has to be enough to suppress the
// glow. The colour starts at the third value of its row.
MP_Params glowParams(float size, float r, float g, float b)
{
    MP_Params p = params(7);
    p.p[0][0] = 0.6f;
    p.p[1][0] = size;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.2f;
    p.p[4][0] = 0.3f;
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.5f;
    p.p[6][2] = r;
    p.p[6][3] = g;
    p.p[6][4] = b;
    return p;
}

// The active settings guard the neutral ones: a kernel that never changed anything would pass the
// first check but fail the second.
struct NeutralCase {
    const char *kernel;
    std::function<MP_Params()> neutral;
    std::function<MP_Params()> active;
};

} // namespace

TEST_F(Effects, StrengthZeroOrHorizonAtTheBottomLeavesThePicture)
{
    // The fog reads this slot and leaves the picture alone when it is empty, so without the
    // texture its active case would fail.
    ASSERT_EQ(MP_UI_AllocTextureSlot(520, 32, 32, 3, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(520), 180, 32 * 32 * 3);
    // Within a case the two settings differ in a single argument, which ties the effect to that
    // argument. Reflection appears twice because either a horizon of 1 or a strength of 0 must
    // switch it off.
    const NeutralCase cases[] = {
        {"MP_calcPixelPolarLight", [] { return polarParams(0.0f); }, [] { return polarParams(0.5f); }},
        {"MP_calcPixelReflection", [] { return reflectionParams(1.0f, 0.5f); }, [] { return reflectionParams(0.5f, 0.5f); }},
        {"MP_calcPixelReflection", [] { return reflectionParams(0.5f, 0.0f); }, [] { return reflectionParams(0.5f, 0.5f); }},
        {"MP_calcPixelTiltFog", [] { return fogParams(0.0f); }, [] { return fogParams(0.8f); }},
        {"MP_calcPixelLensGlow", [] { return glowParams(0.0f, 0.9f, 0.9f, 0.7f); },
         [] { return glowParams(0.5f, 0.9f, 0.9f, 0.7f); }},
    };
    const int w = 64, h = 48;
    const Image src = gradient(w, h);
    for (const NeutralCase &c : cases) {
        Image img = src;
        MP_Params p = c.neutral();
        ASSERT_EQ(run(c.kernel, w, h, img, p), 0) << c.kernel;
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(int(img[i]), int(src[i]), 1) << c.kernel << " " << i;
        img = src;
        p = c.active();
        ASSERT_EQ(run(c.kernel, w, h, img, p), 0) << c.kernel;
        EXPECT_NE(img, src) << c.kernel;
    }
    MP_UI_FreeTextureSlot(520);
}

TEST_F(Effects, FogWithoutItsTextureLeavesThePictureAndReturnsZero)
{
    const int w = 20, h = 10;
    MP_UI_FreeTextureSlot(520);
    Image img = noise(w, h);
    const Image src = img;
    // The same density changes the picture in the test above, so here the empty slot is what stops
    // the fog. This counts as success, unlike the moon, which returns -1 without its texture.
    MP_Params p = fogParams(0.8f);
    EXPECT_EQ(run("MP_calcPixelTiltFog", w, h, img, p), 0);
    EXPECT_EQ(img, src);
}

TEST_F(Effects, LensGlowWithABlackColourGlowsWhite)
{
    const int w = 40, h = 40;
    Image img = flat(w, h, 0, 0, 0);
    MP_Params p = glowParams(0.5f, 0.0f, 0.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelLensGlow", w, h, img, p), 0);
    // A pixel slightly off the centre of the glow, at (23, 22). The picture is black, so whatever
    // is found there is light from the glow, and equal channels mean it has no tint.
    const unsigned short *c = px(img, w, w / 2 + 3, h / 2 + 2);
    EXPECT_GT(c[0], 1000);
    EXPECT_EQ(c[0], c[1]);
    EXPECT_EQ(c[1], c[2]);
}

TEST_F(Effects, ReflectionMirrorsTheUpperHalfOneToOne)
{
    // Calm water (ripple 0), full strength, horizon in the middle: the row
    // d below the horizon shows (1 - sqrt(d / h)) of the row d above it.
    const int w = 4, h = 40;
    // Each row holds one value, 1000 times its number, so a result tells which row was mirrored.
    // The last row is 39000, well within 16 bits.
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(1000 * y);
    const Image src = img;
    MP_Params p = reflectionParams(0.5f, 1.0f);
    p.p[2][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelReflection", w, h, img, p), 0);
    for (int d = 1; d < 10; ++d) {
        // For d = 4: s = sqrt(4 / 40) = 0.316, the mirrored row is 16 with the value 16000, and
        // 0.684 of that gives 10940 for row 24.
        const float s = std::sqrt(float(d) / float(h));
        const int expected = int((1.0f - s) * float(px(src, w, 0, h / 2 - d)[0]));
        EXPECT_NEAR(px(img, w, 1, h / 2 + d)[0], expected, 2) << d;
    }
    // Rows above the horizon are the source of the mirror image and must stay as they were.
    EXPECT_EQ(px(img, w, 1, 3)[0], px(src, w, 1, 3)[0]);
}

TEST_F(Effects, AfterAStopNoHalfMadeWorkingImageReachesTheDestination)
{
    // Operators that work in a buffer and copy it over at the end: with the
    // stop flag up no band runs, so the copy is left out and the
    // destination keeps what it held.
    const int w = 24, h = 18;
    const Image src = noise(w, h);
    struct Case {
        const char *kernel;
        int combo;
    };
    // The number beside each kernel is the row of its combo, which differs from one operator to
    // the next.
    for (const Case c : {Case{"MP_calcPixelOilpaint", 1}, Case{"MP_calcPixelComicPaint", 5},
                         Case{"MP_calcPixelReflection", 4}, Case{"MP_calcPixelLightPaint", 5},
                         Case{"MP_calcPixelYeartime", 1}, Case{"MP_calcPixelPainting", 2}}) {
        MP_Params p = params(c.combo);
        p.kernel_exponent = 2.0f;
        p.p[0][0] = 0.5f;
        // The destination is separate and filled with a marker value, so even a plain copy of the
        // source into it would be noticed.
        Image in = src, out(src.size(), 1234);
        MP_UI_SetStopFlag(1);
        // A stop is not an error: the call still returns 0, so the return code does not tell a
        // caller that the destination was left unwritten.
        EXPECT_EQ(MP_calcKernelCPU(c.kernel, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0) << c.kernel;
        // The flag is global and would also stop the next kernel, so it is lowered before anything
        // else happens.
        MP_UI_SetStopFlag(0);
        EXPECT_EQ(out, Image(src.size(), 1234)) << c.kernel;
    }
}

} // namespace effects_test
