// Structure tone, dust, vignette, light and double exposure: the overlays of
// texture slots, filled here with small synthetic textures.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_structures.h"
#include "engine/settings/MP_limits.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace effects_test {
namespace {

// 8-bit slot (3 bytes per texel) in one flat colour.
void slot8(int n, int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    // A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(MP_UI_AllocTextureSlot(n, w, h, 3, 0), 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(n);
    for (int i = 0; i < w * h; ++i) {
        t[3 * i] = r;
        t[3 * i + 1] = g;
        t[3 * i + 2] = b;
    }
}

// 16-bit slot (6 bytes per texel) in one flat colour.
void slot16(int n, int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(n, w, h, 6, 0), 0);
    auto *t = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(n));
    for (int i = 0; i < w * h; ++i) {
        t[3 * i] = r;
        t[3 * i + 1] = g;
        t[3 * i + 2] = b;
    }
}

// Spline row that is `level` everywhere.
void flatCurve(MP_Params &p, int row, float level)
{
    // The row holds six knots as x, y pairs, with x at 0, 0.2, 0.4 and so on up to 1.
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = float(i) / 5.0f;
        p.p[row][2 * i + 1] = level;
    }
}

float value(unsigned short v) { return v / 65535.0f; }

class Structures : public Effects
{
protected:
    void TearDown() override
    {
        // Slots outlive a single kernel run, so those filled by these tests are released here. A
        // test that fills a new slot must add its number, or the texture stays for the tests that
        // follow.
        for (int n : {4, 11, 18, 25, 33, 46, 61, 110, 140, 200, 240, 280, 281, 400})
            MP_UI_FreeTextureSlot(n);
        Effects::TearDown();
    }
};

// ---------------------------------------------------------------- tone -----

MP_Params toneParams()
{
    // The number given to params is the row of the combo control. Tone is defined as SSSSSSSKOG,
    // so its spline sits on row 7 and its combo on row 8; the other parameter helpers follow their
    // own definitions in the same way.
    MP_Params p = params(8);
    p.p[1][0] = 1.0f; // full tint
    p.p[2][0] = 0.5f; // unturned
    p.p[3][0] = 0.5f; // no hue shift
    p.p[4][0] = 0.5f; // no saturation shift
    p.p[5][0] = 0.0f;
    p.p[6][0] = 0.0f;
    flatCurve(p, 7, 1.0f);
    return p;
}

TEST(StructureToneZoom, QuarterTurnsShowMostOfTheTextureEighthTurnsLess)
{
    // A full turn spans the slider and 0.5 is unturned, so 0.25 is a quarter turn and 0.375 an
    // eighth. Both directions are listed to show that the zoom is symmetric.
    const struct {
        float angle, zoom;
    } cases[] = {{0.5f, 0.95f}, {0.25f, 0.95f}, {0.75f, 0.95f}, {0.0f, 0.95f}, {0.375f, 0.525f}, {0.625f, 0.525f}};
    for (const auto &c : cases)
        EXPECT_NEAR(MP_structureToneZoom(c.angle), c.zoom, 1e-5f) << c.angle;
}

TEST_F(Structures, ToneLaysTheTextureHueAtTheImageLuminance)
{
    const int w = 24, h = 16;
    // A grey texture keeps a grey picture at its own luminance.
    slot16(140, 32, 32, 30000, 30000, 30000);
    Image img = flat(w, h, 20000, 20000, 20000);
    MP_Params p = toneParams();
    ASSERT_EQ(run("MP_calcPixelStructureTone", w, h, img, p), 0);
    EXPECT_NEAR(px(img, w, 5, 5)[1], 20000, 150);

    // A red texture turned by 120 degrees tints green, at the same luminance.
    slot16(140, 32, 32, 60000, 0, 0);
    img = flat(w, h, 20000, 20000, 20000);
    p = toneParams();
    // The hue slider covers one full turn around its neutral 0.5, so 120 degrees is a third of the
    // range and gives about 0.833.
    p.p[3][0] = 0.5f + 120.0f / 360.0f;
    ASSERT_EQ(run("MP_calcPixelStructureTone", w, h, img, p), 0);
    const unsigned short *q = px(img, w, 12, 8);
    EXPECT_GT(q[1], q[0] + 10000);
    EXPECT_GT(q[1], q[2] + 10000);
    // The weighted sum must return to 20000 / 65535, about 0.305; the tolerance of 0.01 is about
    // 655 levels.
    EXPECT_NEAR(0.299f * value(q[0]) + 0.587f * value(q[1]) + 0.114f * value(q[2]), value(20000), 0.01f);

    // Full shadow pull takes a dark picture to mid-grey, even at intensity 0.
    slot16(140, 32, 32, 30000, 30000, 30000);
    img = flat(w, h, 8000, 8000, 8000);
    p = toneParams();
    p.p[1][0] = 0.0f;
    p.p[5][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelStructureTone", w, h, img, p), 0);
    EXPECT_NEAR(px(img, w, 3, 3)[0], 32735, 150);

    // A mask curve that is 0 everywhere keeps the picture.
    const Image src = gradient(w, h);
    img = src;
    p = toneParams();
    // Tint and shadow pull are both at full strength, so an unchanged picture shows that the mask
    // suppresses the two of them.
    p.p[5][0] = 1.0f;
    flatCurve(p, 7, 0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureTone", w, h, img, p), 0);
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_NEAR(img[i], src[i], 1) << i;
}

int g_allocations = 0;
bool refuseSecondTextureSizedBlock(std::int64_t bytes)
{
    // Only blocks of exactly 6144 bytes, the size of the 32 x 32 slot at 6 bytes per texel, are
    // counted, because the comparison comes first. The second of them is refused.
    return bytes == 32 * 32 * 6 && ++g_allocations == 2;
}

TEST_F(Structures, ToneWithoutItsRotationImageReturnsMinusOneAndKeepsThePicture)
{
    // A 12 x 10 picture takes 720 bytes at 6 bytes per pixel, so a buffer of the picture's size is
    // not mistaken for a texture-sized one.
    const int w = 12, h = 10;
    slot16(140, 32, 32, 60000, 1000, 1000);
    const Image src = gradient(w, h);
    Image img = src;
    MP_Params p = toneParams();
    // The counter is a global and must start at 0 after the slot is filled, otherwise a different
    // allocation would be refused.
    g_allocations = 0;
    MP_setAllocRefusal(&refuseSecondTextureSizedBlock); // the rotation's work image
    EXPECT_EQ(run("MP_calcPixelStructureTone", w, h, img, p), -1);
    // Exactly two means that the refusal was reached and that no further block of this size was
    // asked for afterwards.
    EXPECT_EQ(g_allocations, 2);
    EXPECT_EQ(img, src);
}

// ---------------------------------------------------------------- dust -----

MP_Params dustParams(float density, float size, float intensity)
{
    MP_Params p = params(6);
    p.p[1][0] = density;
    p.p[2][0] = size;
    p.p[3][0] = intensity;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.5f;
    p.p[5][1] = 0.5f;
    return p;
}

int blackPixels(const Image &img)
{
    // Testing red alone is enough here: the pictures start at 40000 in each channel and the dust
    // is pure black.
    int n = 0;
    for (std::size_t i = 0; i < img.size(); i += 3)
        n += img[i] == 0;
    return n;
}

TEST_F(Structures, DustScattersOneToAHundredAndTwentyEightParticles)
{
    slot16(61, 512, 512, 0, 0, 0); // every cell full of dark dust
    const int w = 640, h = 640;    // size 0.025: particles of 3 x 3 pixels
    Image img = flat(w, h, 40000, 40000, 40000);
    MP_Params p = dustParams(0.0f, 0.025f, 1.0f);
    ASSERT_EQ(run("MP_calcPixelStructureDust", w, h, img, p), 0);
    // Density 0 still places one particle, so between 1 and 3 x 3 = 9 pixels turn black.
    EXPECT_GE(blackPixels(img), 1);
    EXPECT_LE(blackPixels(img), 9);

    img = flat(w, h, 40000, 40000, 40000);
    p = dustParams(1.0f, 0.025f, 1.0f);
    ASSERT_EQ(run("MP_calcPixelStructureDust", w, h, img, p), 0);
    // Density 1 places 128 particles, at most 128 x 9 = 1152 pixels. The lower bound of 990 leaves
    // room for particles that overlap or are cut by the border.
    EXPECT_GT(blackPixels(img), 110 * 9);
    EXPECT_LE(blackPixels(img), 128 * 9);

    // The same particles again: the draws are seeded.
    Image again = flat(w, h, 40000, 40000, 40000);
    ASSERT_EQ(run("MP_calcPixelStructureDust", w, h, again, p), 0);
    EXPECT_EQ(again, img);
}

TEST_F(Structures, DustAtHalfIntensityChangesNothingAndOpacityHalvesIt)
{
    slot16(61, 512, 512, 0, 0, 0);
    const int w = 200, h = 150;
    const Image src = gradient(w, h);
    Image img = src;
    // Intensity 0.5 is the neutral middle of the slider, so even the highest density must leave
    // the picture bit for bit the same.
    MP_Params p = dustParams(1.0f, 0.2f, 0.5f);
    ASSERT_EQ(run("MP_calcPixelStructureDust", w, h, img, p), 0);
    EXPECT_EQ(img, src);

    img = flat(w, h, 40000, 40000, 40000);
    p = dustParams(1.0f, 0.2f, 1.0f);
    // The second value of the combo row is the opacity in percent: black dust at 50 takes 40000 to
    // 20000.
    p.p[6][1] = 50.0f;
    ASSERT_EQ(run("MP_calcPixelStructureDust", w, h, img, p), 0);
    int half = 0;
    for (std::size_t i = 0; i < img.size(); i += 3) {
        // Only two levels are allowed. Where particles overlap the pixel must still be 20000 and
        // not 10000, so opacity may be applied only once per pixel.
        ASSERT_TRUE(img[i] == 40000 || std::abs(int(img[i]) - 20000) <= 1) << img[i];
        half += img[i] != 40000;
    }
    EXPECT_GT(half, 0);
}

// ------------------------------------------------------------ vignette -----

TEST_F(Structures, VignetteMultipliesByTheTextureAsItsSliderSays)
{
    const int w = 20, h = 12;
    // Only green is filled, with t about 0.75, so the expected factors also show that the vignette
    // is driven by the green channel.
    slot8(240, 16, 16, 0, 192, 0); // t = 192 x 256 / 65535
    const float t = 192.0f * 256.0f / 65535.0f;
    const struct {
        float slider, factor;
    } cases[] = {{0.5f, 1.0f}, {0.75f, t}, {1.0f, 2.0f * t - 1.0f}, {0.0f, 1.0f + 2.0f * (1.0f - t)}};
    // The four cases lie on one line, 1 + 4 x (slider - 0.5) x (t - 1). With t = 0.75 the factors
    // are 1, 0.75, 0.5 and 1.5, and the last takes 50000 to 75000, which clips at 65535.
    for (const auto &c : cases) {
        Image img = flat(w, h, 10000, 30000, 50000);
        MP_Params p = params(4);
        p.p[1][0] = c.slider;
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        ASSERT_EQ(run("MP_calcPixelStructureVignette", w, h, img, p), 0);
        const unsigned short *q = px(img, w, 7, 5);
        EXPECT_NEAR(q[0], std::min(65535.0f, 10000 * c.factor), 1) << c.slider;
        EXPECT_NEAR(q[2], std::min(65535.0f, 50000 * c.factor), 1) << c.slider;
    }
}

// --------------------------------------------------------------- light -----

MP_Params lightParams(float intensity)
{
    MP_Params p = params(6);
    p.p[1][0] = intensity;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[4][1] = 0.5f;
    flatCurve(p, 5, 1.0f);
    return p;
}

TEST_F(Structures, LightAddsTheTextureAndLeavesTheCallersBlockAlone)
{
    const int w = 16, h = 12;
    slot16(110, 64, 64, 65535, 65535, 65535);
    Image img = flat(w, h, 13107, 13107, 13107); // 0.2
    MP_Params p = lightParams(0.5f);
    // Both values are exact in binary, so the equality checks at the end notice even the smallest
    // write to the caller's block.
    p.lummin = 0.125f;
    p.lummax = 0.625f;
    MP_Params before = p;
    ASSERT_EQ(run("MP_calcPixelStructureLight", w, h, img, p), 0);
    // A flat result has no range to stretch: 0.2 + 0.5 x white.
    EXPECT_NEAR(px(img, w, 8, 6)[0], int(0.7f * 65535.0f), 2);
    // Green ends about 33 levels below red, more than the tolerance of 2 allows, so it has an
    // expected value of its own.
    EXPECT_NEAR(px(img, w, 8, 6)[1], int(0.6995f * 65535.0f), 2);
    for (int r = 0; r < MP_MAX_PARAMETER; ++r) {
        if (r != 7) { // the geometry row is prepared in place, as for every operator
            EXPECT_EQ(std::memcmp(p.p[r], before.p[r], sizeof(p.p[r])), 0) << r;
        }
    }
    EXPECT_EQ(p.lummin, 0.125f);
    EXPECT_EQ(p.lummax, 0.625f);
}

TEST_F(Structures, LightAtIntensityZeroStillStretchesTheTonalRange)
{
    const int w = 32, h = 8;
    slot16(110, 64, 64, 65535, 65535, 65535);
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(20000 + x * 500);
    // The ramp runs from 20000 in column 0 to 20000 + 31 x 500 = 35500 in the last one. Adding no
    // texture must still spread it to within 16 levels of 0 and 65535.
    MP_Params p = lightParams(0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureLight", w, h, img, p), 0);
    // (the stretch works with 14-bit luminance weights)
    EXPECT_LE(px(img, w, 0, 0)[1], 16);
    EXPECT_GE(px(img, w, w - 1, 0)[1], 65519);
}

// -------------------------------------------------------------- double -----

MP_Params doubleParams(float type, float intensity, float contrast)
{
    MP_Params p = params(6);
    p.p[0][0] = type;
    p.p[1][0] = intensity;
    p.p[2][0] = contrast;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[4][1] = 0.5f;
    flatCurve(p, 5, 1.0f);
    return p;
}

TEST_F(Structures, DoubleExposureWithoutContrastLaysFlatGrey)
{
    const int w = 20, h = 10;
    // Type 1/11 reads slot 281. Its strong colour must not show, since contrast 0 flattens the
    // texture to 0.5.
    slot8(281, 48, 48, 250, 10, 90);
    Image img = flat(w, h, 13107, 52428, 0); // 0.2, 0.8, 0
    MP_Params p = doubleParams(1.0f / 11.0f, 1.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureDouble", w, h, img, p), 0);
    // Full intensity gives the texture a weight of 0.75 only. Red becomes 0.25 x 0.2 + 0.75 x 0.5
    // = 0.425, green 0.575 and blue 0.375.
    const float a = 0.75f;
    EXPECT_NEAR(px(img, w, 4, 4)[0], int(((1 - a) * 0.2f + 0.5f * a) * 65535.0f), 2);
    EXPECT_NEAR(px(img, w, 4, 4)[1], int(((1 - a) * 0.8f + 0.5f * a) * 65535.0f), 2);
    EXPECT_NEAR(px(img, w, 4, 4)[2], int((0.5f * a) * 65535.0f), 2);
}

TEST_F(Structures, DoubleExposureTypeZeroTakesTheImageIntoSlot280)
{
    const int w = 30, h = 20;
    // The slot is given values that the picture does not have, so the checks below can tell that
    // they were overwritten.
    slot8(280, 24, 24, 1, 2, 3);
    Image img = flat(w, h, 0x4000, 0x8000, 0xC000);
    MP_Params p = doubleParams(0.0f, 0.5f, 0.5f);
    ASSERT_EQ(run("MP_calcPixelStructureDouble", w, h, img, p), 0);
    const unsigned char *t = MP_UI_GetTextureSlotBuffer(280);
    EXPECT_EQ(t[0], 0x40);
    EXPECT_EQ(t[1], 0x80);
    // This is the blue byte of the last texel; together with the first texel it shows that the
    // copy reaches both ends. Each byte is the high half of the 16-bit value, 0xC000 giving 0xC0.
    EXPECT_EQ(t[24 * 24 * 3 - 1], 0xC0);
    // Mixed with itself at contrast 1: the picture stays what it was.
    EXPECT_NEAR(px(img, w, 10, 10)[1], 0x8000, 300);
}

// ------------------------------------------------------------- relief -----

struct ReliefCase {
    const char *kernel;
    int slot;
    int shiftRow; // -1: paper, whose "Prägung" also drives the shift
    // At full embossing a pixel is multiplied by the texture's green times this gain. Paper's 0 is
    // not used, because the scaling test skips it.
    float gain;
};
// The order matters: other tests take stone as entry 3 and paper as entry 4.
const ReliefCase kReliefs[] = {
    {"MP_calcPixelStructureCloth", 4, 3, 1.8f},  {"MP_calcPixelStructureLinen", 46, 3, 1.8f},
    {"MP_calcPixelStructureCrack", 11, 3, 1.8f}, {"MP_calcPixelStructureStone", 200, 3, 2.5f},
    {"MP_calcPixelStructurePaper", 18, -1, 0.0f},
};

// Stone has two more rows than the others, so its combo sits on row 6 instead of 4 and its
// position on row 5. Paper keeps its colour on row 3, which is why a shift must not be written
// there.
MP_Params reliefParams(const ReliefCase &c, float emboss, float shift)
{
    const bool stone = c.slot == 200;
    MP_Params p = params(stone ? 6 : 4);
    p.p[1][0] = 0.3f;
    p.p[2][0] = emboss;
    if (c.shiftRow >= 0)
        p.p[3][0] = shift;
    if (stone) {
        p.p[5][0] = 0.5f;
        p.p[5][1] = 0.5f;
    }
    return p;
}

TEST_F(Structures, ReliefWithoutEmbossingOnlyDisplaces)
{
    const int w = 40, h = 24;
    const Image src = gradient(w, h);
    for (const ReliefCase &c : kReliefs) {
        SCOPED_TRACE(c.kernel);
        slot8(c.slot, 16, 16, 255, 255, 255); // g about 1: shift by the full D
        Image img = src;
        MP_Params p = reliefParams(c, 0.0f, 0.25f);
        ASSERT_EQ(run(c.kernel, w, h, img, p), 0);
        if (c.shiftRow < 0) { // paper: no embossing, no shift
            for (std::size_t i = 0; i < img.size(); ++i)
                ASSERT_NEAR(img[i], src[i], 1) << i;
            continue;
        }
        // D = 5 px: the pixel at (x, y) shows the source at (x - ~5, y + ~5).
        const float d = (2.0f * 255.0f * 256.0f / 65535.0f - 1.0f) * 5.0f;
        EXPECT_NEAR(px(img, w, 20, 4)[0], float(px(src, w, 15, 9)[0]) + (5.0f - d) * 65535.0f / (w - 1), 40);
        EXPECT_NEAR(px(img, w, 20, 4)[2], float(px(src, w, 15, 9)[2]) + (d - 5.0f) * 65535.0f / (h - 1), 40);
        // Clamped at the border, never wrapped: the left column repeats column 0.
        EXPECT_EQ(px(img, w, 2, 4)[0], 0);
    }
}

TEST_F(Structures, ReliefScalesByTheTextureAtFullEmbossing)
{
    const int w = 30, h = 20;
    for (const ReliefCase &c : kReliefs) {
        // Paper's embossing also moves the picture and its row has no gain, so it is checked in a
        // test of its own.
        if (c.shiftRow < 0)
            continue;
        SCOPED_TRACE(c.kernel);
        // Green is about 0.5, which gives a factor of 0.9 at gain 1.8 and 1.25 for stone. Red and
        // blue are 0, so a kernel scaling by one of them would give black.
        slot8(c.slot, 16, 16, 0, 128, 0);
        Image img = flat(w, h, 10000, 20000, 30000);
        MP_Params p = reliefParams(c, 1.0f, 0.0f);
        ASSERT_EQ(run(c.kernel, w, h, img, p), 0);
        const float f = 128.0f * 256.0f / 65535.0f * c.gain;
        EXPECT_NEAR(px(img, w, 9, 9)[0], std::min(65535.0f, 10000 * f), 2);
        EXPECT_NEAR(px(img, w, 9, 9)[2], std::min(65535.0f, 30000 * f), 2);
    }
}

TEST_F(Structures, PaperTintsOnlyWithAColour)
{
    const int w = 16, h = 16;
    slot8(18, 8, 8, 128, 200, 128); // red and blue 0.5: no shift
    const ReliefCase &paper = kReliefs[4];
    for (int red = 0; red < 2; ++red) {
        Image img = flat(w, h, 30000, 30000, 30000);
        MP_Params p = reliefParams(paper, 1.0f, 0.0f);
        // Black leaves the three channels at the same factor 1.5, about 35157 here. Pure red keeps
        // 1.5 for red but lowers green and blue to 0.501, about 11742.
        p.p[3][2] = red ? 1.0f : 0.0f; // black, then pure red
        ASSERT_EQ(run(paper.kernel, w, h, img, p), 0);
        const unsigned short *q = px(img, w, 8, 8);
        const float gg = 200.0f * 256.0f / 65535.0f;
        EXPECT_NEAR(q[0], 30000 * 1.5f * gg, 3);
        EXPECT_NEAR(q[1], 30000 * (red ? 0.501f : 1.5f) * gg, 3); // 0.001 / 1 + 0.5
        EXPECT_EQ(q[1], q[2]);
    }
}

TEST_F(Structures, LitOverlaysWithoutEmbossingKeepOrOnlyBrightenThePicture)
{
    const int w = 36, h = 22;
    const Image src = gradient(w, h);
    for (const auto &[kernel, slot] : {std::pair{"MP_calcPixelStructureMetal", 25}, {"MP_calcPixelStructureWave", 400}}) {
        SCOPED_TRACE(kernel);
        ASSERT_EQ(MP_UI_AllocTextureSlot(slot, 32, 32, 3, 0), 0);
        unsigned char *t = MP_UI_GetTextureSlotBuffer(slot);
        // The multiplier is odd, so the bytes run through all 256 values. With such a rough
        // texture, a leftover shift or shading would show at once.
        for (int i = 0; i < 32 * 32 * 3; ++i)
            t[i] = (unsigned char)(i * 53);
        const bool metal = slot == 25;
        Image img = src;
        MP_Params p = params(metal ? 5 : 4);
        // Metal has one slider more than wave, so its displacement, position and combo rows each
        // lie one further down.
        p.p[metal ? 3 : 2][0] = 0.8f; // a displacement that "Prägung" 0 switches off
        p.p[metal ? 4 : 3][0] = 0.75f;
        p.p[metal ? 4 : 3][1] = 0.25f;
        ASSERT_EQ(run(kernel, w, h, img, p), 0);
        for (std::size_t i = 0; i < img.size(); ++i)
            ASSERT_NEAR(img[i], src[i], 1) << i;
    }
    // The puzzle at "Prägung" 0 brightens by 1.2 and clips.
    slot8(33, 24, 32, 10, 90, 250);
    Image img = flat(w, h, 30000, 60000, 0);
    MP_Params p = params(4);
    p.p[3][0] = 0.9f;
    p.p[3][1] = 0.1f;
    ASSERT_EQ(run("MP_calcPixelStructurePuzzle", w, h, img, p), 0);
    // 30000 x 1.2 is 36000, 60000 x 1.2 is 72000 and clips to 65535, and 0 stays 0.
    EXPECT_NEAR(px(img, w, 5, 5)[0], 36000, 1);
    EXPECT_EQ(px(img, w, 5, 5)[1], 65535);
    EXPECT_EQ(px(img, w, 5, 5)[2], 0);
}

TEST_F(Structures, PuzzleShadesByTheSlopeTowardsTheLight)
{
    const int w = 20, h = 20;
    // Left half of the texture slopes one way, right half the other.
    ASSERT_EQ(MP_UI_AllocTextureSlot(33, 32, 32, 3, 0), 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(33);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            unsigned char *q = t + (y * 32 + x) * 3;
            // Red carries the slope along x, here fully one way or the other, while green and blue
            // stay at the middle value.
            q[0] = x < 16 ? 0 : 255;
            q[1] = 128;
            q[2] = 128;
        }
    Image img = flat(w, h, 30000, 30000, 30000);
    MP_Params p = params(4);
    p.p[2][0] = 0.5f; // exponent 2
    p.p[3][0] = 1.0f; // light from the right
    p.p[3][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelStructurePuzzle", w, h, img, p), 0);
    // Columns 2 and 17 lie well inside the two halves, away from the step in the middle. The half
    // that faces the light must be clearly brighter.
    EXPECT_GT(px(img, w, 17, 10)[0], px(img, w, 2, 10)[0] + 1000);
}

// The size is 1536 bytes, a 16 x 16 texture at 6 bytes per texel. The 20 x 10 picture would take
// 1200, so picture-sized buffers are still granted.
bool refuseTextureSized(std::int64_t bytes) { return bytes == 16 * 16 * 6; }

TEST_F(Structures, StoneWithoutItsTextureBuffersReturnsMinusOne)
{
    const int w = 20, h = 10;
    slot8(200, 16, 16, 10, 200, 30);
    const Image src = gradient(w, h);
    Image img = src;
    MP_Params p = reliefParams(kReliefs[3], 0.7f, 0.3f);
    // The refusal is set only after the slot has been filled, so it acts on the kernel's own
    // buffers.
    MP_setAllocRefusal(&refuseTextureSized);
    EXPECT_EQ(run("MP_calcPixelStructureStone", w, h, img, p), -1);
    EXPECT_EQ(img, src);
}

// --------------------------------------------------------- bad input -----

struct Case {
    const char *kernel;
    int slot;
    int bytes; // bytes per texel the operator reads
    // Smallest width and height that the operator accepts for its slot; dust needs 512 x 512, the
    // others take a single texel.
    int minSide;
};
// There is one row for each overlay. A new overlay needs its row here to be covered by the
// bad-input tests, and its slot in the list of TearDown.
const Case kCases[] = {
    {"MP_calcPixelStructureTone", 140, 6, 1},     {"MP_calcPixelStructureDust", 61, 6, 512},
    {"MP_calcPixelStructureVignette", 240, 3, 1}, {"MP_calcPixelStructureLight", 110, 6, 1},
    {"MP_calcPixelStructureDouble", 281, 3, 1},   {"MP_calcPixelStructureCloth", 4, 3, 1},
    {"MP_calcPixelStructureLinen", 46, 3, 1},     {"MP_calcPixelStructureCrack", 11, 3, 1},
    {"MP_calcPixelStructureStone", 200, 3, 1},    {"MP_calcPixelStructurePaper", 18, 3, 1},
    {"MP_calcPixelStructureMetal", 25, 3, 1},     {"MP_calcPixelStructureWave", 400, 3, 1},
    {"MP_calcPixelStructurePuzzle", 33, 3, 1},
};

MP_Params badParams(const char *kernel)
{
    MP_Params p = params(-1);
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        for (int i = 0; i < 12; ++i)
            p.p[r][i] = (r + i) % 3 == 0 ? std::numeric_limits<float>::quiet_NaN() : (r % 2 ? 7.5f : -3.0f);
    // Type 0 would copy the picture into slot 280, and the texture prepared in slot 281 would go
    // unread.
    if (std::strcmp(kernel, "MP_calcPixelStructureDouble") == 0)
        p.p[0][0] = 0.1f; // slot 281, not the picture itself
    return p;
}

void fillSlot(const Case &c, int w, int h, int bytes)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(c.slot, w, h, bytes, 0), 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(c.slot);
    for (int i = 0; i < w * h * bytes; ++i)
        t[i] = (unsigned char)(i * 31);
}

TEST_F(Structures, BadSlotsAreRefusedWithThePictureUntouched)
{
    const int w = 9, h = 7;
    const Image src = gradient(w, h);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.kernel);
        // Variant 0 leaves the slot empty, variant 1 fills it with the wrong texel width and
        // variant 2 makes it one texel too narrow.
        for (int variant = 0; variant < 3; ++variant) {
            MP_UI_FreeTextureSlot(c.slot);
            if (variant == 1) // the other texel width (8 instead of 16 bits or back)
                fillSlot(c, c.minSide, c.minSide, c.bytes == 6 ? 3 : 6);
            if (variant == 2 && c.minSide > 1) // too small for what it reads
                fillSlot(c, c.minSide - 1, c.minSide, c.bytes);
            // No slot is smaller than 1 x 1, so for these kernels variant 2 would only repeat the
            // empty slot.
            if (variant == 2 && c.minSide == 1)
                continue;
            Image img = src;
            MP_Params p = params(-1);
            // For double exposure 0.1 selects slot 281. Type 0 would bring its own texture from
            // the picture and have no bad slot to refuse.
            p.p[0][0] = c.slot == 281 ? 0.1f : 0.0f;
            EXPECT_EQ(run(c.kernel, w, h, img, p), -1) << variant;
            EXPECT_EQ(img, src) << variant;
        }
    }
}

TEST_F(Structures, BadSlidersAndSizesGiveDefinedPixelsOrAnError)
{
    // The sizes cover a single pixel, one column, one row, a tiny picture and one larger than the
    // 33 x 21 texture.
    const int sizes[][2] = {{1, 1}, {1, 17}, {17, 1}, {3, 2}, {130, 70}};
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.kernel);
        for (int tiny = 0; tiny < 2; ++tiny) {
            // A 1 x 1 slot, or a noisy one of the smallest accepted size.
            const bool single = tiny && c.minSide == 1;
            // The first round uses 33 x 21 texels and the second a single one. Dust keeps 512 x
            // 512 in both, as it accepts nothing smaller.
            fillSlot(c, single ? 1 : std::max(c.minSide, 33), single ? 1 : std::max(c.minSide, 21), c.bytes);
            for (const auto &s : sizes) {
                Image img = noise(s[0], s[1]);
                MP_Params p = badParams(c.kernel);
                const int rc = run(c.kernel, s[0], s[1], img, p);
                EXPECT_EQ(rc, 0) << s[0] << " x " << s[1];
                EXPECT_EQ(img.size(), std::size_t(s[0]) * s[1] * 3);
            }
        }
        MP_Params p = params(-1);
        Image img = noise(4, 4);
        auto op = MP_getKernelOperator(c.kernel);
        ASSERT_NE(op, nullptr);
        // The operator is called directly so that null pointers reach it. A missing source, target
        // or parameter block gives -2, an empty width -7.
        EXPECT_EQ(op(4, 4, nullptr, img.data(), 6, 6, &p), -2);
        EXPECT_EQ(op(4, 4, img.data(), nullptr, 6, 6, &p), -2);
        EXPECT_EQ(op(4, 4, img.data(), img.data(), 6, 6, nullptr), -2);
        EXPECT_EQ(op(0, 4, img.data(), img.data(), 6, 6, &p), -7);
    }
}

TEST_F(Structures, AfterAStopNoStaleScratchReachesThePicture)
{
    const int w = 40, h = 30;
    slot8(240, 16, 16, 0, 100, 0);
    slot8(281, 16, 16, 0, 100, 0);
    // Fill the scratch buffer with something else first.
    Image other = flat(w, h, 1, 2, 3);
    MP_Params v = params(4);
    v.p[1][0] = 0.5f;
    // This run is not stopped and has the same size as the ones below, so leftovers of its nearly
    // black picture would stand out against the gradient.
    ASSERT_EQ(run("MP_calcPixelStructureVignette", w, h, other, v), 0);
    const Image src = gradient(w, h);
    for (const char *kernel : {"MP_calcPixelStructureVignette", "MP_calcPixelStructureDouble"}) {
        Image img = src;
        const bool twin = std::strcmp(kernel, "MP_calcPixelStructureDouble") == 0;
        MP_Params p = params(twin ? 6 : 4);
        p.p[0][0] = twin ? 0.1f : 0.0f;
        p.p[1][0] = 1.0f;
        flatCurve(p, 5, 1.0f);
        MP_UI_SetStopFlag(1);
        // A stopped run still returns 0, so the return value does not tell whether the picture was
        // processed. EXPECT is used because an ASSERT would leave the test before the flag is
        // cleared.
        EXPECT_EQ(run(kernel, w, h, img, p), 0) << kernel;
        // The stop flag is global and has to be cleared before another kernel runs.
        MP_UI_SetStopFlag(0);
        EXPECT_EQ(img, src) << kernel;
    }
}

} // namespace
} // namespace effects_test
