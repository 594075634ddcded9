// Film frame, projection, light window, laser and micro-structure, with their
// texture slots filled by small synthetic textures.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/effects/MP_lightoverlays.h"
#include "engine/settings/MP_limits.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>

namespace filmlight_test {
using namespace effects_test;
namespace {

using Texel = std::function<void(int x, int y, unsigned char *rgb)>;

// 8-bit slot (3 bytes a texel) painted texel by texel.
void slot8(int n, int w, int h, const Texel &paint)
{
    // A failed ASSERT returns from this helper only, so the calling test runs on and its later
    // checks fail as well. The 3 asks for three bytes a texel; the tests pass 6 where they want a
    // 16-bit picture.
    ASSERT_EQ(MP_UI_AllocTextureSlot(n, w, h, 3, 0), 0);
    unsigned char *t = MP_UI_GetTextureSlotBuffer(n);
    // Rows are packed without padding: texel (x, y) starts at byte (y * w + x) * 3, so in a 16
    // texel wide slot (2, 1) starts at byte 54.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            paint(x, y, t + (std::size_t(y) * w + x) * 3);
}

// One colour in every texel takes the texture mapping out of the result. Tests call it again on
// the same slot to swap the texture between two runs.
void flatSlot8(int n, int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    // Capturing by reference is fine here because slot8 calls the painter before it returns and
    // does not keep it.
    slot8(n, w, h, [&](int, int, unsigned char *t) {
        t[0] = r;
        t[1] = g;
        t[2] = b;
    });
}

// Writes six points as x, y pairs into the first twelve values of the row, with x at 0, 0.2, 0.4,
// 0.6, 0.8 and 1. Equal y values make the curve the same everywhere, so position cannot influence
// the expected numbers.
void flatCurve(MP_Params &p, int row, float level)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = float(i) / 5.0f;
        p.p[row][2 * i + 1] = level;
    }
}

float unit(unsigned short v) { return v / 65535.0f; }

// The sizes must match first, since the loop indexes both images by the size of a. It stops at the
// first value out of tolerance, which keeps a wholly wrong image from printing thousands of lines.
void expectNear(const Image &a, const Image &b, int tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_NEAR(a[i], b[i], tolerance) << "value " << i;
}

// Slot 300 belongs to the film frame, 340 to the projection, 790 to the light window, 930 to the
// laser and 1000 to 1006 to the micro-structure. Both TearDown and fillSlots walk this list, so a
// slot used by a new test has to be added here or it stays filled for the next test.
const int kSlots[] = {300, 340, 790, 930, 1000, 1001, 1002, 1003, 1004, 1005, 1006};

// Texture slots belong to the engine and outlive a test, so this fixture empties them on top of
// what the base fixture resets. Tests that expect a missing texture depend on that.
class FilmLight : public Effects
{
protected:
    void TearDown() override
    {
        // Frees the whole list, whether or not the test filled a slot, so no test has to record
        // what it used.
        for (int n : kSlots)
            MP_UI_FreeTextureSlot(n);
        // The override replaces the base version, so it must be called by hand; it lifts the
        // allocation refusal, clears the scratch buffers and resets the stop flag.
        Effects::TearDown();
    }
};

// ------------------------------------------------------------ film frame ---

MP_Params filmParams(float intensity)
{
    // The layer sits in row 2 with 100 % opacity and the geometry in row 3, left at zero here. All
    // parameter builders below keep this order: controls first, then the layer row, then the
    // geometry row.
    MP_Params p = params(2);
    p.p[1][0] = intensity;
    return p;
}

TEST_F(FilmLight, FilmFrameFadesFromTheSourceToTheImageTimesTheTexture)
{
    // The 16 texels spread over 40 columns, so column 5 reads texel 5 * 16 / 40 = 2, which is
    // white, and column 35 reads texel 14, which is black.
    const int w = 40, h = 20;
    // Left half of the texture white, right half black.
    slot8(300, 16, 16, [](int x, int, unsigned char *t) { t[0] = t[1] = t[2] = x < 8 ? 255 : 0; });
    const Image src = gradient(w, h);

    Image img = src;
    MP_Params p = filmParams(0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureFilmframe", w, h, img, p), 0);
    expectNear(img, src, 1);

    img = src;
    p = filmParams(1.0f);
    ASSERT_EQ(run("MP_calcPixelStructureFilmframe", w, h, img, p), 0);
    for (int c = 0; c < 3; ++c) {
        // Under white texels the pixel stays (255 / 256 of it), under black
        // ones it turns black.
        EXPECT_NEAR(px(img, w, 5, 10)[c], px(src, w, 5, 10)[c] * 65280.0 / 65535.0, 2) << c;
        EXPECT_EQ(px(img, w, 35, 10)[c], 0) << c;
    }

    // Half intensity halves the darkening.
    img = src;
    // Column 35 holds red 35 * 65535 / 39 = 58813; fully darkened it is 0, so halfway it should be
    // about 29406.
    p = filmParams(0.5f);
    ASSERT_EQ(run("MP_calcPixelStructureFilmframe", w, h, img, p), 0);
    EXPECT_NEAR(px(img, w, 35, 10)[0], px(src, w, 35, 10)[0] * 0.5, 2);
}

TEST_F(FilmLight, FilmFrameStretchesTheTextureOverTheWholeImage)
{
    // A texture of another aspect: top row black, the rest white. The black
    // reaches the image's top rows only, across the whole width.
    const int w = 64, h = 32;
    // Four of 40 texture rows are a tenth of the height, which is 3.2 of the 32 image rows. The
    // tested rows 0, 16 and 31 therefore lie clearly on one side of the edge.
    slot8(300, 10, 40, [](int, int y, unsigned char *t) { t[0] = t[1] = t[2] = y < 4 ? 0 : 255; });
    Image img = flat(w, h, 40000, 40000, 40000);
    MP_Params p = filmParams(1.0f);
    ASSERT_EQ(run("MP_calcPixelStructureFilmframe", w, h, img, p), 0);
    for (int x : {0, 31, 63}) {
        EXPECT_EQ(px(img, w, x, 0)[1], 0) << x;            // texel row 0
        EXPECT_GT(px(img, w, x, 16)[1], 39000) << x;       // texel row 20
        EXPECT_GT(px(img, w, x, h - 1)[1], 39000) << x;    // texel row 38
    }
}

TEST_F(FilmLight, FilmFrameKeepsThePixelsOutsideTheGeometryAndHonoursOpacity)
{
    const int w = 32, h = 16;
    flatSlot8(300, 8, 8, 0, 0, 0);
    const Image src = gradient(w, h);
    Image img = src;
    MP_Params p = filmParams(1.0f);
    // The set is centred at 0.25 with half width 0.25, so it ends at 0.5, column 16 of 32. The
    // loop below starts at column 17 and leaves the edge column itself unchecked.
    leftHalfGeometry(p, 3);
    ASSERT_EQ(run("MP_calcPixelStructureFilmframe", w, h, img, p), 0);
    EXPECT_EQ(px(img, w, 3, 5)[2], 0);
    for (int x = w / 2 + 1; x < w; ++x)
        for (int c = 0; c < 3; ++c)
            ASSERT_EQ(px(img, w, x, 5)[c], px(src, w, x, 5)[c]) << x;

    img = src;
    p = filmParams(1.0f);
    // Opacity is given in percent and replaces the 100 that params() put into the layer row.
    p.p[2][1] = 50.0f; // half opacity
    ASSERT_EQ(run("MP_calcPixelStructureFilmframe", w, h, img, p), 0);
    EXPECT_NEAR(px(img, w, 20, 8)[0], px(src, w, 20, 8)[0] * 0.5, 2);
}

// ------------------------------------------------------------ projection ---

MP_Params projectionParams(float exposure, float perspective, float mirror)
{
    // Layer in row 4, geometry in row 5. A mirror value up to 0.5 means off, so the tests pass 0
    // or 0.5 for an unturned picture and 1 for a turned one.
    MP_Params p = params(4);
    p.p[1][0] = exposure;
    p.p[2][0] = perspective;
    p.p[3][0] = mirror;
    return p;
}

// Red ramp 0..65535 over the columns, flat elsewhere.
Image ramp(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *q = img.data() + (std::size_t(y) * w + x) * 3;
            // Red encodes the column and blue the row, so an output pixel tells which source pixel
            // it was read from. At 101 columns one step is 655 and at 51 rows it is 1311. Width
            // and height must be at least 2 because of the divisors.
            q[0] = (unsigned short)(x * 65535 / (w - 1));
            q[1] = 30000;
            q[2] = (unsigned short)(y * 65535 / (h - 1));
        }
    return img;
}

TEST_F(FilmLight, ProjectionShowsTheImageAtItsOwnSizeOrShrunkByTheDepthOffset)
{
    const int w = 101, h = 51;
    flatSlot8(340, 8, 8, 0, 0, 0); // scene black, depth 0
    const Image src = ramp(w, h);

    // "Perspektive" 1 and depth 0: zoom 1, the image itself at 0.9 (the
    // mirror is off up to 0.5).
    Image img = src;
    MP_Params p = projectionParams(1.0f, 1.0f, 0.5f);
    ASSERT_EQ(run("MP_calcPixelStructureProjection", w, h, img, p), 0);
    for (int x : {0, 20, 50, 90})
        for (int y : {0, 25, 50}) {
            EXPECT_NEAR(px(img, w, x, y)[0], px(src, w, x, y)[0] * 0.9, 3) << x << "," << y;
            EXPECT_NEAR(px(img, w, x, y)[2], px(src, w, x, y)[2] * 0.9, 3) << x << "," << y;
        }

    // "Perspektive" 0: zoom 1 / (2 - sqrt(0.1)), about 0.594, about the centre.
    img = src;
    p = projectionParams(1.0f, 0.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureProjection", w, h, img, p), 0);
    const float f = 1.0f / (2.0f - std::sqrt(0.1f));
    EXPECT_NEAR(f, 0.594f, 0.001f);
    for (int x : {0, 10, 50, 80, 100}) {
        // Column 0 reads ((0 - 0.5) * 0.594 + 0.5) * 101, about 20.5, and should show 0.9 * 20.5 *
        // 655.35, about 12096 in red. The tolerance of 300 is less than half a column step.
        const float sx = ((float(x) / w - 0.5f) * f + 0.5f) * w; // source column read
        const float expected = 0.9f * sx * 65535.0f / float(w - 1);
        EXPECT_NEAR(px(img, w, x, 25)[0], expected, 300.0f) << x;
    }
}

TEST_F(FilmLight, ProjectionMirrorDepthAndExposure)
{
    const int w = 101, h = 51;
    const Image src = ramp(w, h);

    // Mirror on: turned left to right and upside down; column 0 falls on
    // position 1, outside the picture, and shows black.
    flatSlot8(340, 8, 8, 0, 0, 0);
    Image img = src;
    MP_Params p = projectionParams(1.0f, 1.0f, 1.0f);
    ASSERT_EQ(run("MP_calcPixelStructureProjection", w, h, img, p), 0);
    // Column 30 reads position 101 - 30 = 71, so red is 0.9 * 71 * 655.35, about 41877. Row 10
    // reads 51 - 10 = 41, so blue is about 48365.
    EXPECT_NEAR(px(img, w, 30, 10)[0], 0.9f * float(w - 30) * 65535.0f / float(w - 1), 300.0f);
    EXPECT_NEAR(px(img, w, 30, 10)[2], 0.9f * float(h - 10) * 65535.0f / float(h - 1), 700.0f);
    EXPECT_EQ(px(img, w, 0, 10)[0], 0);
    // Green is 30000 all over the source, so a 0 here can only be the black shown outside the
    // picture.
    EXPECT_EQ(px(img, w, 0, 10)[1], 0);

    // Full depth: darkened to about half (and shrunk, so look at the centre).
    flatSlot8(340, 8, 8, 0, 255, 0);
    img = src;
    p = projectionParams(1.0f, 1.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureProjection", w, h, img, p), 0);
    // The depth is in the texture's green channel. The factor 0.5 + 0.5 / 255 is about 0.502,
    // which turns 30000 * 0.9 into about 13553. Column 50 is used because the zoom leaves the
    // centre in place.
    EXPECT_NEAR(px(img, w, 50, 25)[1], 30000 * 0.9 * (0.5 + 0.5 / 255.0), 30);

    // "Belichtung" 0: the scene's own brightness takes 0.9 of the mix.
    flatSlot8(340, 8, 8, 255, 0, 0);
    // With a black image all brightness in the result must come from the scene. The scene's value
    // is in the red channel only, yet the check reads green: it is spread over the output
    // channels.
    img = flat(w, h, 0, 0, 0);
    p = projectionParams(0.0f, 1.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureProjection", w, h, img, p), 0);
    EXPECT_NEAR(px(img, w, 40, 20)[1], 0.9 * 65280, 3);
}

// ------------------------------------------------------ light window, laser ---

MP_Params windowParams(float intensity, float aura)
{
    // Layer in row 6, geometry in row 7. Row 5 holds a curve at constant 1, so that intensity and
    // aura alone set the strength of the light.
    MP_Params p = params(6);
    p.p[1][0] = 0.0f; // z = 1
    p.p[2][0] = 0.0f; // unturned
    p.p[3][0] = intensity;
    p.p[4][0] = aura;
    flatCurve(p, 5, 1.0f);
    return p;
}

MP_Params laserParams(float intensity, float aura)
{
    // Layer in row 8, geometry in row 9; rows 1 and 2 keep the zeros from params(). Hue and
    // saturation are neutral at 0.5, not at 0, so they must be set explicitly.
    MP_Params p = params(8);
    p.p[3][0] = intensity;
    p.p[4][0] = aura;
    p.p[5][0] = 0.5f; // no hue turn
    p.p[6][0] = 0.5f; // no saturation shift
    flatCurve(p, 7, 1.0f);
    return p;
}

TEST_F(FilmLight, LightWindowDarkensTheUnlitPartTwiceAndLightsTheLitPart)
{
    const int w = 64, h = 48;
    // Dark texture: nothing is lit; "Aura" 0 keeps the second pass from
    // adding light, but it darkens once more: s ^ 1.4 ^ 1.4.
    flatSlot8(790, 32, 32, 0, 0, 0);
    Image img = flat(w, h, 32768, 16384, 49152);
    MP_Params p = windowParams(0.5f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelLightWindow", w, h, img, p), 0);
    for (int c = 0; c < 3; ++c) {
        const float s = unit(px(flat(1, 1, 32768, 16384, 49152), 1, 0, 0)[c]);
        // Two passes with exponent 1.4 multiply to 1.96. The red level 32768 is about 0.5 and ends
        // at 0.5 ^ 1.96, about 0.257; a single pass would leave about 0.379.
        EXPECT_NEAR(unit(px(img, w, 20, 20)[c]), std::pow(s, 1.4f * 1.4f), 0.002f) << c;
    }

    // A white texture lights the window's inside to the top.
    flatSlot8(790, 32, 32, 255, 255, 255);
    img = flat(w, h, 20000, 20000, 20000);
    p = windowParams(1.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelLightWindow", w, h, img, p), 0);
    EXPECT_EQ(px(img, w, w / 2, h / 2)[0], 65535);
    // The window's first column receives no light: darkened only.
    EXPECT_LT(px(img, w, 0, h / 2)[0], 20000);
}

TEST_F(FilmLight, LightWindowAtIntensityZeroOnlyAddsTheAura)
{
    const int w = 64, h = 48;
    flatSlot8(790, 32, 32, 255, 255, 255);
    const Image src = gradient(w, h);
    Image img = src;
    MP_Params p = windowParams(0.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelLightWindow", w, h, img, p), 0);
    // At intensity 0 and aura 0 even the darkening of the unlit parts must vanish, so the gradient
    // comes back within one step of rounding.
    expectNear(img, src, 1);

    // With an aura the second pass adds the blurred light: o = s + l.
    img = flat(w, h, 10000, 10000, 10000);
    p = windowParams(0.0f, 1.0f);
    ASSERT_EQ(run("MP_calcPixelLightWindow", w, h, img, p), 0);
    // White is 255 * 256 = 65280, not 65535, so the light is 0.25 * 0.996 = 0.249. Added to 10000
    // / 65535 = 0.153 it gives about 0.402.
    const float l = 0.25f * 65280.0f / 65535.0f;
    EXPECT_NEAR(unit(px(img, w, w / 2, h / 2)[1]), unit(10000) + l, 0.01f);
}

TEST_F(FilmLight, LaserOnlyAddsLightAndABlackLayerChangesNothing)
{
    const int w = 48, h = 40;
    flatSlot8(930, 24, 24, 0, 0, 0);
    const Image src = gradient(w, h);
    Image img = src;
    // Intensity and aura are both at full here, so the unchanged picture is due to the black
    // texture alone. The light window would darken the picture in the same situation.
    MP_Params p = laserParams(1.0f, 1.0f);
    ASSERT_EQ(run("MP_calcPixelStructureLaser", w, h, img, p), 0);
    expectNear(img, src, 1);

    // White light at half intensity, no aura: o + q (A(o) - o) + q.
    flatSlot8(930, 24, 24, 255, 255, 255);
    img = flat(w, h, 26214, 26214, 26214); // 0.4
    p = laserParams(0.5f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureLaser", w, h, img, p), 0);
    const float o = 0.4f, q = 0.5f * 65280.0f / 65535.0f;
    // With A(o) = o ^ 1.6 the numbers are q = 0.498 and 0.4 ^ 1.6 = 0.231, so the sum is 0.115 +
    // 0.201 + 0.498, about 0.814. That stays below 1, so clipping cannot hide an error.
    const float expected = q * std::pow(o, 1.6f) + (1.0f - q) * o + q;
    EXPECT_NEAR(unit(px(img, w, w / 2, h / 2)[0]), expected, 0.004f);
}

TEST_F(FilmLight, LaserTurnsTheHueOfItsLight)
{
    const int w = 48, h = 40;
    flatSlot8(930, 24, 24, 255, 0, 0); // red light
    // The grey is dark so that the lit channel climbs far above the other two, which should stay
    // near 8000.
    Image img = flat(w, h, 8000, 8000, 8000);
    MP_Params p = laserParams(0.5f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelStructureLaser", w, h, img, p), 0);
    const unsigned short *red = px(img, w, w / 2, h / 2);
    EXPECT_GT(red[0], 30000);
    EXPECT_NEAR(red[1], 8000, 300);

    img = flat(w, h, 8000, 8000, 8000);
    p = laserParams(0.5f, 0.0f);
    // The slider maps a full turn to the range 1 with 0.5 as the middle, so 120 degrees are 0.5 +
    // 0.333 = 0.833.
    p.p[5][0] = 0.5f + 120.0f / 360.0f; // red turned to green
    ASSERT_EQ(run("MP_calcPixelStructureLaser", w, h, img, p), 0);
    const unsigned short *green = px(img, w, w / 2, h / 2);
    EXPECT_GT(green[1], 30000);
    EXPECT_NEAR(green[0], 8000, 300);
}

TEST_F(FilmLight, BothLightPassesSeeTheUsersGeometrySets)
{
    const int w = 64, h = 32;
    flatSlot8(790, 32, 32, 255, 255, 255);
    flatSlot8(930, 32, 32, 255, 255, 255);
    const Image src = flat(w, h, 20000, 20000, 20000);
    struct {
        const char *kernel;
        MP_Params p;
        int geometryRow;
    } cases[] = {{"MP_calcPixelLightWindow", windowParams(1.0f, 1.0f), 7},
                 {"MP_calcPixelStructureLaser", laserParams(1.0f, 1.0f), 9}};
    // Taken by reference because the geometry is written into the block of the case and the same
    // block goes to the kernel.
    for (auto &c : cases) {
        SCOPED_TRACE(c.kernel);
        leftHalfGeometry(c.p, c.geometryRow);
        float row[MP_MAX_PARAMETERSETS];
        // The copy is taken after the set has been written and before the run. The comparison at
        // the end then shows that the two passes left the caller's geometry row as it was, byte
        // for byte.
        std::memcpy(row, c.p.p[c.geometryRow], sizeof(row));
        Image img = src;
        ASSERT_EQ(run(c.kernel, w, h, img, c.p), 0);
        EXPECT_GT(px(img, w, w / 4, h / 2)[0], 60000); // lit inside the set
        for (int x = w / 2 + 1; x < w; ++x)             // both passes leave the rest
            ASSERT_EQ(px(img, w, x, h / 2)[0], 20000) << x;
        EXPECT_EQ(std::memcmp(row, c.p.p[c.geometryRow], sizeof(row)), 0);
    }
}

TEST_F(FilmLight, TheSizeFactorStretchesTheShapeBeyondTheImage)
{
    // A texture lit only in its left quarter: at size 1 that quarter covers
    // the image's left quarter; at size 2 it lies outside the image.
    const int w = 80, h = 40;
    // Ten of 40 texels are a quarter, so the lit part covers columns 0 to 19 of 80. Column 10
    // reads texel 5, which is white, and column 60 reads texel 30, which is black.
    slot8(790, 40, 40, [](int x, int, unsigned char *t) { t[0] = t[1] = t[2] = x < 10 ? 255 : 0; });
    Image img = flat(w, h, 30000, 30000, 30000);
    MP_Params p = windowParams(1.0f, 0.0f);
    ASSERT_EQ(run("MP_calcPixelLightWindow", w, h, img, p), 0);
    EXPECT_EQ(px(img, w, 10, h / 2)[0], 65535);
    EXPECT_LT(px(img, w, 60, h / 2)[0], 30000);

    img = flat(w, h, 30000, 30000, 30000);
    p = windowParams(1.0f, 0.0f);
    // The shape grows about the centre: the lit quarter from 0 to 0.25 moves to (0 - 0.5) * 2 +
    // 0.5 = -0.5 up to (0.25 - 0.5) * 2 + 0.5 = 0. It ends right at the left border, so every
    // column must be darkened.
    p.p[1][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelLightWindow", w, h, img, p), 0);
    for (int x = 0; x < w; ++x)
        ASSERT_LT(px(img, w, x, h / 2)[0], 30000) << x;

    // A white shape turned by 45 degrees: its corners turn black and light
    // nothing, its middle still lights the image's middle.
    flatSlot8(790, 40, 40, 255, 255, 255);
    img = flat(w, h, 30000, 30000, 30000);
    p = windowParams(1.0f, 0.0f);
    // The slider counts in full turns, so 0.125 stands for 45 / 360.
    p.p[2][0] = 0.125f;
    ASSERT_EQ(run("MP_calcPixelLightWindow", w, h, img, p), 0);
    EXPECT_EQ(px(img, w, w / 2, h / 2)[0], 65535);
    for (const auto &c : {std::pair{2, 2}, std::pair{w - 3, 2}, std::pair{2, h - 3}, std::pair{w - 3, h - 3}})
        EXPECT_LT(px(img, w, c.first, c.second)[0], 30000) << c.first << "," << c.second;
}

// ------------------------------------------------------- micro-structure ---

// Seven textures of group 0: vertical stripes of green, each band its own.
void microTextures(int w = 16, int h = 16)
{
    // The factor b + 3 runs from 3 to 9 and gives each slot its own pattern. For b = 4 it is 7,
    // which drops out of the remainder, so that texture varies by row only. The largest value, 6 *
    // 40 = 240, still fits a byte.
    for (int b = 0; b < 7; ++b)
        slot8(1000 + b, w, h, [b](int x, int y, unsigned char *t) {
            t[0] = t[2] = 0;
            t[1] = (unsigned char)(((x * (b + 3) + y * 5) % 7) * 40);
        });
}

MP_Params microParams(float strength, float grey, float bands)
{
    // Layer in row 9. Row 1 is the strength, row 2 the grey base, and rows 3 to 8 are six colour
    // bands set alike; base and bands together make seven, as many as there are textures.
    MP_Params p = params(9);
    p.p[1][0] = strength;
    p.p[2][0] = grey;
    for (int k = 3; k <= 8; ++k)
        p.p[k][0] = bands;
    return p;
}

// Pixels in a fine checkerboard of two levels of one colour, so every pixel
// has local contrast.
Image checker(int w, int h, const unsigned short a[3], const unsigned short b[3])
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(img.data() + (std::size_t(y) * w + x) * 3, (x + y) % 2 ? a : b, 6);
    return img;
}

// Counts single channel values, not pixels: a pixel with all three channels changed counts three
// times.
int changed(const Image &a, const Image &b, int tolerance)
{
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        n += std::abs(int(a[i]) - int(b[i])) > tolerance;
    return n;
}

TEST_F(FilmLight, MicroStructureActsOnGreyByItsBaseAndOnColourByItsBands)
{
    const int w = 40, h = 30;
    microTextures();
    // Neighbours differ strongly, 20000 against 52000, so missing local contrast cannot be why a
    // case stays unchanged. The red pair has low green and blue, which gives it the saturation
    // that the grey pair lacks.
    const unsigned short greyA[3] = {20000, 20000, 20000}, greyB[3] = {52000, 52000, 52000};
    const unsigned short redA[3] = {20000, 2000, 2000}, redB[3] = {52000, 5000, 5000};
    const Image grey = checker(w, h, greyA, greyB);
    const Image red = checker(w, h, redA, redB);

    // The source is held by reference, so grey and red must outlive the table. Each row switches
    // one factor on or off, so a failing row points to one part of the kernel.
    struct {
        const Image &src;
        float strength, base, bands;
        bool changes;
    } cases[] = {
        {grey, 0.0f, 1.0f, 1.0f, false}, // strength 0
        {grey, 1.0f, 0.0f, 1.0f, false}, // grey pixels: the bands carry sqrt(s) = 0
        {grey, 1.0f, 1.0f, 0.0f, true},  // the base acts on grey
        {red, 1.0f, 0.0f, 1.0f, true},   // the red band acts on red
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << " " << c.base << " " << c.bands);
        Image img = c.src;
        MP_Params p = microParams(c.strength, c.base, c.bands);
        ASSERT_EQ(run("MP_calcPixelAddMicroStructure", w, h, img, p), 0);
        if (c.changes) {
            // The picture has 40 * 30 * 3 = 3600 values, so more than 900 must move by over 64.
            // That is far above the tolerance of 2 allowed for rounding in the unchanged cases.
            EXPECT_GT(changed(img, c.src, 64), int(img.size()) / 4);
        } else {
            EXPECT_EQ(changed(img, c.src, 2), 0);
        }
    }

    // A flat picture has no local contrast: nothing is added.
    const Image plain = flat(w, h, 30000, 20000, 10000);
    Image img = plain;
    MP_Params p = microParams(1.0f, 1.0f, 1.0f);
    ASSERT_EQ(run("MP_calcPixelAddMicroStructure", w, h, img, p), 0);
    EXPECT_EQ(changed(img, plain, 2), 0);
}

TEST_F(FilmLight, MicroStructureNeedsSevenTexturesOfTheBaseSize)
{
    // Each failing run must leave the image as it was, which is why the same img can serve all
    // four cases without being reset.
    const int w = 12, h = 10;
    const Image src = gradient(w, h);
    MP_Params p = microParams(1.0f, 1.0f, 1.0f);
    Image img = src;
    // No loader fills the slots: the program's case.
    EXPECT_EQ(run("MP_calcPixelAddMicroStructure", w, h, img, p), -1);
    EXPECT_EQ(img, src);

    microTextures();
    // Only the height differs, 12 instead of 16, so comparing the widths alone would not notice
    // it.
    flatSlot8(1004, 16, 12, 10, 10, 10); // cyan texture of another size
    EXPECT_EQ(run("MP_calcPixelAddMicroStructure", w, h, img, p), -1);
    EXPECT_EQ(img, src);

    // Filling all seven again restores slot 1004 to the common size, so the next run fails for the
    // freed slot alone.
    microTextures();
    MP_UI_FreeTextureSlot(1006);
    EXPECT_EQ(run("MP_calcPixelAddMicroStructure", w, h, img, p), -1);
    EXPECT_EQ(img, src);

    microTextures();
    // The dimensions match the other textures and only the bytes per texel differ, so the pixel
    // format itself has to be checked.
    ASSERT_EQ(MP_UI_AllocTextureSlot(1002, 16, 16, 6, 0), 0); // 16-bit where 8-bit is read
    EXPECT_EQ(run("MP_calcPixelAddMicroStructure", w, h, img, p), -1);
    EXPECT_EQ(img, src);
}

// ------------------------------------------------------ shared failure cases ---

struct Operator {
    const char *kernel;
    // The slot that the failure test empties or gives a wrong format. For the micro-structure it
    // is the first of its seven, and losing that one is enough to make it fail.
    int slot;
    // A plain function pointer, so the lambdas in the table must not capture anything. Each call
    // builds a fresh block, which keeps changes from one use out of the next.
    MP_Params (*defaults)();
};
const Operator kOperators[] = {
    {"MP_calcPixelStructureFilmframe", 300, [] { return filmParams(1.0f); }},
    {"MP_calcPixelStructureProjection", 340, [] { return projectionParams(0.5f, 0.7f, 1.0f); }},
    {"MP_calcPixelLightWindow", 790, [] { return windowParams(0.5f, 0.5f); }},
    {"MP_calcPixelStructureLaser", 930, [] { return laserParams(0.5f, 0.5f); }},
    {"MP_calcPixelAddMicroStructure", 1000, [] { return microParams(1.0f, 1.0f, 1.0f); }},
};

// Gives every slot the same size, as the micro-structure needs. The casts wrap at 256, for example
// 7 * 37 = 259 becomes 3, so wide textures stay varied.
void fillSlots(int w, int h)
{
    for (int n : kSlots)
        slot8(n, w, h, [](int x, int y, unsigned char *t) {
            t[0] = (unsigned char)(x * 37 + y);
            t[1] = (unsigned char)(x * 11 + y * 29);
            t[2] = (unsigned char)(y * 53);
        });
}

TEST_F(FilmLight, EmptyWrongFormAndRefusedBuffersLeaveTheDestinationUntouched)
{
    const int w = 40, h = 30;
    const Image src = gradient(w, h);
    for (const Operator &op : kOperators) {
        SCOPED_TRACE(op.kernel);
        MP_Params p = op.defaults();
        Image img = src;

        fillSlots(16, 16);
        MP_UI_FreeTextureSlot(op.slot);
        EXPECT_EQ(run(op.kernel, w, h, img, p), -1);
        EXPECT_EQ(img, src);

        ASSERT_EQ(MP_UI_AllocTextureSlot(op.slot, 16, 16, 6, 0), 0); // 16-bit picture
        EXPECT_EQ(run(op.kernel, w, h, img, p), -1);
        EXPECT_EQ(img, src);

        fillSlots(16, 16);
        // Scratch buffers kept from an earlier run could satisfy the request without a new
        // allocation, so they are dropped before the refusal starts.
        MP_ClearBuffer();
        // Requests of 4096 bytes and more are refused. The picture alone takes 40 * 30 * 6 = 7200
        // bytes, while small requests still succeed.
        MP_setAllocRefusal(&refuseLarge); // image-sized buffers
        EXPECT_EQ(run(op.kernel, w, h, img, p), -1);
        EXPECT_EQ(img, src);
        MP_setAllocRefusal(nullptr);
        // A refused buffer stays refused until it is cleared, so without this the runs below would
        // fail too.
        MP_ClearBuffer();

        // After a stop nothing half-made reaches the destination.
        MP_UI_SetStopFlag(1);
        // A stop is not an error: the code is 0, and the unchanged picture is the only sign that
        // nothing was done.
        EXPECT_EQ(run(op.kernel, w, h, img, p), 0);
        EXPECT_EQ(img, src);
        MP_UI_SetStopFlag(0);

        // Two buffers give what one gives.
        Image one = src;
        ASSERT_EQ(run(op.kernel, w, h, one, p), 0);
        // Starts at zero, so a pixel the kernel failed to write would differ from the in-place
        // result.
        Image two(src.size(), 0);
        Image in = src;
        MP_Params q = op.defaults();
        ASSERT_EQ(MP_calcKernelCPU(op.kernel, w, h, in.data(), two.data(), 6, 6, &q, -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(one, two);
        EXPECT_EQ(in, src);
    }
}

TEST_F(FilmLight, BadValuesTinyImagesAndOddSlotsGiveDefinedPixelsOrAnErrorCode)
{
    // The last entry is an ordinary value, so the tiny images and odd slots are also run with
    // harmless parameters.
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f,
                         1.0e9f, 0.5f};
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {3, 2}};
    const int slotSizes[][2] = {{1, 1}, {1, 7}, {2, 2}, {1200, 3}};
    for (const Operator &op : kOperators) {
        SCOPED_TRACE(op.kernel);
        Image img = flat(4, 4, 100, 200, 300);
        MP_Params p = op.defaults();
        // A null source or destination gives -2 and a zero width gives -7. These codes differ from
        // the -1 that stands for a missing texture or buffer.
        EXPECT_EQ(MP_calcKernelCPU(op.kernel, 4, 4, nullptr, img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -2);
        EXPECT_EQ(MP_calcKernelCPU(op.kernel, 4, 4, img.data(), nullptr, 6, 6, &p, -1, 0.0f, 1.0f), -2);
        EXPECT_EQ(MP_calcKernelCPU(op.kernel, 0, 4, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -7);
        for (const auto &t : slotSizes) {
            fillSlots(t[0], t[1]);
            for (const float v : bad) {
                // Twelve values cover the six point pairs of a curve row. Since every row is
                // filled, the layer and geometry rows receive the bad values too.
                for (int k = 0; k < MP_MAX_PARAMETER; ++k)
                    for (int i = 0; i < 12; ++i)
                        p.p[k][i] = v;
                p.previewscalingfactor = v;
                p.lumr = p.lumg = p.lumb = v;
                for (const auto &s : sizes) {
                    // The fixed seed gives each combination the same picture for its size, so a
                    // failure can be repeated from the message alone.
                    Image in = noise(s[0], s[1], 7u);
                    const Image before = in;
                    const int rc = run(op.kernel, s[0], s[1], in, p);
                    // Pixel values are not checked for bad parameters. What counts is that the run
                    // returns with one of the two codes and, on -1, has left the image alone.
                    ASSERT_TRUE(rc == 0 || rc == -1) << v << " " << s[0] << "x" << s[1] << " rc " << rc;
                    if (rc == -1) {
                        EXPECT_EQ(in, before);
                    }
                }
            }
        }
    }
}

// ----------------------------------------------------------- definitions ---

TEST(FilmLightDefinitions, FourAreDefinedInTheFamilySectionAndTheMicroStructureNowhere)
{
    // S slider, P position, K spline, C colour, O combo, G geometry; the
    // controls in the order of the parameter rows the operators read.
    const std::map<std::string, std::string> expected = {
        {"MP_calcPixelStructureFilmframe", "SSOG"},
        {"MP_calcPixelStructureProjection", "SSSSOG"},
        {"MP_calcPixelLightWindow", "SSSSSKOG"},
        {"MP_calcPixelStructureLaser", "SSSSSSSKOG"},
    };
    // Elements with a name not listed here are ignored, so other children of an operator do not
    // disturb the string of kinds.
    const std::map<QString, char> letters = {{"slider", 'S'}, {"line", 'L'},  {"position", 'P'}, {"spline", 'K'},
                                             {"color", 'C'},  {"combo", 'O'}, {"geometry", 'G'}};
    std::map<std::string, std::pair<std::string, std::string>> defs;
    QFile file(QStringLiteral(VERDANE_PPOPERATORS_XML));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    std::string section, kernel;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isComment()) {
            // The last comment read counts as the section, so a remark placed between two
            // operators in the XML would become the section of those after it.
            section = xml.text().toString().trimmed().toStdString();
        } else if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("operator")) {
                kernel = xml.attributes().value("kernel").toString().toStdString();
                defs[kernel].first = section;
            } else if (!kernel.empty() && letters.count(name)) {
                // Letters are appended in document order. A kernel defined twice would collect
                // both sets in one string and fail the comparison below.
                defs[kernel].second += letters.at(name);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("operator")) {
            // Clearing the name makes controls outside an operator element count for nobody.
            kernel.clear();
        }
    }
    // The loop also ends on a parse error, so without this check a broken file would only show up
    // as missing operators.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (const auto &[k, kinds] : expected) {
        SCOPED_TRACE(k);
        // Has to stop the test here, because at() throws for a missing key.
        ASSERT_EQ(defs.count(k), 1u);
        EXPECT_EQ(defs.at(k).first, "Light, weather, painting and overlays");
        // The position of a letter is its row number: in the laser's string O is at index 8 and G
        // at index 9, the same rows laserParams and the geometry test use.
        EXPECT_EQ(defs.at(k).second, kinds);
        EXPECT_EQ(MP_isKernelBuilt(k.c_str()), 1);
    }
    // An internal kernel: reachable by its name only.
    EXPECT_EQ(defs.count("MP_calcPixelAddMicroStructure"), 0u);
    EXPECT_EQ(MP_isKernelBuilt("MP_calcPixelAddMicroStructure"), 1);
    QFile hdr(QStringLiteral(VERDANE_SOURCE_DIR "/resources/operators/HDROperators.xml"));
    ASSERT_TRUE(hdr.open(QIODevice::ReadOnly));
    // Searches the raw bytes, so even a mention inside an XML comment would fail the test.
    EXPECT_FALSE(hdr.readAll().contains("MP_calcPixelAddMicroStructure"));
}

} // namespace
} // namespace filmlight_test
