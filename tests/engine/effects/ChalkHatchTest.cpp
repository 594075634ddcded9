// Chalk drawing and hatching.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_effects.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"

#include <cstdint>
#include <cstring>

namespace effects_test {
namespace {

MP_Params chalkParams(float blend)
{
    MP_Params p = params(6);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.75f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 1.0f;
    p.p[4][0] = blend;
    p.p[5][2] = 0.05f;
    p.p[5][3] = 0.25f;
    p.p[5][4] = 0.2f;
    return p;
}

void chalkTexture()
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(510, 64, 64, 3, 0), 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(510);
    for (int i = 0; i < 64 * 64 * 3; ++i)
        t[i] = (unsigned char)(128 + (i * 37) % 128);
}

// Grants the first g_grant allocations and refuses every later one; the
// size of the first refused one is kept.
int g_granted = 0, g_grant = 0;
std::int64_t g_refusedBytes = 0;
bool refuseAfterGrant(std::int64_t bytes)
{
    if (g_granted++ < g_grant)
        return false;
    if (g_refusedBytes == 0)
        g_refusedBytes = bytes;
    return true;
}

MP_Params hatchParams(float direction)
{
    MP_Params p = params(4);
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.7f;
    p.p[2][0] = direction;
    p.p[3][0] = 1.0f;
    return p;
}

} // namespace

TEST_F(Effects, ChalkOnAFlatPictureShowsTheBoardAndStampsRaceFree)
{
    chalkTexture();
    const int w = 60, h = 50;
    Image img = flat(w, h, 30000, 30000, 30000);
    MP_Params p = chalkParams(0.0f);
    ASSERT_EQ(run("MP_calcPixelChalkPaint", w, h, img, p), 0);
    EXPECT_NEAR(px(img, w, 20, 20)[0], int(0.05f * 65535.0f), 2);
    EXPECT_NEAR(px(img, w, 20, 20)[1], int(0.25f * 65535.0f), 2);

    // An edgy picture: the same chalk for 1 and 7 bands (stamps across band
    // borders are merged by their maximum).
    const Image src = gradient(w, h);
    Image edges = src;
    for (int y = 10; y < 40; ++y)
        for (int x = 15; x < 45; ++x)
            std::memset(edges.data() + (std::size_t(y) * w + x) * 3, 0xFF, 6);
    MP_resetSettings(1, 1920, 1080);
    Image one = edges;
    ASSERT_EQ(run("MP_calcPixelChalkPaint", w, h, one, p), 0);
    MP_resetSettings(7, 1920, 1080);
    Image seven = edges;
    ASSERT_EQ(run("MP_calcPixelChalkPaint", w, h, seven, p), 0);
    EXPECT_EQ(one, seven);
    EXPECT_NE(one, edges);
    MP_UI_FreeTextureSlot(510);
}

TEST_F(Effects, ChalkFailsBeforeDrawingWhenTheDenoiseOrItsTextureFails)
{
    const int w = 30, h = 20;
    Image img = noise(w, h);
    const Image src = img;
    MP_Params p = chalkParams(0.0f);
    MP_UI_FreeTextureSlot(510);
    EXPECT_EQ(run("MP_calcPixelChalkPaint", w, h, img, p), -1);
    EXPECT_EQ(img, src);
    chalkTexture();
    // The chalk's own six buffers are granted; the min-max denoise it calls
    // then fails for want of its luminance plane.
    g_granted = 0;
    g_grant = 6;
    g_refusedBytes = 0;
    MP_setAllocRefusal(&refuseAfterGrant);
    EXPECT_EQ(run("MP_calcPixelChalkPaint", w, h, img, p), -1);
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(g_refusedBytes, std::int64_t(w) * h * 2);
    EXPECT_EQ(img, src);
    MP_UI_FreeTextureSlot(510);
}

TEST_F(Effects, HatchingAtTheMiddleDirectionDrawsVerticalStrokes)
{
    // On a flat picture every stroke darkens its path a little: the changed
    // pixels trace the strokes.
    const int w = 64, h = 80;
    const Image src = flat(w, h, 30000, 30000, 30000);
    auto verticalShare = [&](const Image &img) {
        auto changed = [&](int x, int y) { return px(img, w, x, y)[0] != 30000; };
        int n = 0, vertical = 0;
        for (int y = 2; y + 2 < h; ++y)
            for (int x = 0; x < w; ++x)
                if (changed(x, y)) {
                    ++n;
                    vertical += changed(x, y - 2) || changed(x, y + 2);
                }
        return n ? double(vertical) / n : 0.0;
    };
    Image img = src;
    MP_Params p = hatchParams(0.5f);
    p.p[0][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelHatching", w, h, img, p), 0);
    const double vertical = verticalShare(img);
    EXPECT_GT(vertical, 0.95);
    img = src;
    p.p[2][0] = 1.0f; // two columns to the right per row
    ASSERT_EQ(run("MP_calcPixelHatching", w, h, img, p), 0);
    EXPECT_LT(verticalShare(img), vertical - 0.05);
}

TEST_F(Effects, HatchingDependsOnAtMostFourBandsAndNeedsItsCopy)
{
    const int w = 50, h = 70;
    const Image src = noise(w, h);
    MP_Params p = hatchParams(0.28f);
    MP_resetSettings(4, 1920, 1080);
    Image four = src;
    ASSERT_EQ(run("MP_calcPixelHatching", w, h, four, p), 0);
    MP_resetSettings(8, 1920, 1080);
    Image eight = src;
    ASSERT_EQ(run("MP_calcPixelHatching", w, h, eight, p), 0);
    EXPECT_EQ(four, eight);
    MP_ClearBuffer();
    MP_setAllocRefusal(&refuseLarge);
    Image img = src;
    EXPECT_EQ(run("MP_calcPixelHatching", w, h, img, p), -1);
    EXPECT_EQ(img, src);
}

TEST_F(Effects, HatchingFastDrawingGivesThePlainPicture)
{
    // Sizes from a pixel to several stroke chunks (301 x 211 at full density),
    // odd, tall and flat ones; short strokes that stay inside their bands and
    // long ones whose spans join across every border; each drawing band count
    // and more threads than bands; a blend over the copy.
    const struct {
        int w, h;
    } pictures[] = {{1, 1}, {2, 1}, {1, 40}, {40, 1}, {7, 3}, {61, 33}, {9, 263}, {301, 211}};
    const struct {
        float density, length, direction, strength, opacity;
    } settings[] = {{0.495f, 0.7f, 0.28f, 0.5f, 100.0f}, {1.0f, 1.0f, 0.5f, 1.0f, 100.0f},
                    {1.0f, 0.05f, 0.0f, 1.0f, 100.0f},   {0.3f, 0.3f, 1.0f, 0.2f, 100.0f},
                    {0.6f, 0.8f, 0.9f, 0.8f, 60.0f}};
    for (const auto &pic : pictures) {
        const Image src = noise(pic.w, pic.h, 777u + unsigned(pic.h));
        for (const auto &s : settings)
            for (int threads : {1, 3, 4, 8}) {
                MP_resetSettings(threads, 1920, 1080);
                MP_Params p = hatchParams(s.direction);
                p.p[0][0] = s.density;
                p.p[1][0] = s.length;
                p.p[3][0] = s.strength;
                p.p[4][1] = s.opacity;
                Image fast = src, plain = src;
                MP_setFastPaths(true);
                ASSERT_EQ(run("MP_calcPixelHatching", pic.w, pic.h, fast, p), 0);
                MP_setFastPaths(false);
                ASSERT_EQ(run("MP_calcPixelHatching", pic.w, pic.h, plain, p), 0);
                MP_setFastPaths(true);
                ASSERT_EQ(fast, plain) << pic.w << " x " << pic.h << " threads " << threads << " density "
                                       << s.density << " length " << s.length << " direction " << s.direction;
            }
    }
}

} // namespace effects_test
