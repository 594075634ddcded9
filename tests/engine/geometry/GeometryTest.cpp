/*
 * Runs the geometry operators by name through MP_calcKernelCPU and compares the pixels with
 * positions and values that can be worked out by hand. The pictures hold three 16-bit channels a
 * pixel and serve as source and destination at once, so a test keeps its own copy of the source.
 * params() fills the common fields and the layer row, the test then sets the control rows it
 * needs, and run() hands the block on. The fixture starts the engine once, resets the settings
 * before a test and afterwards undoes the allocation refusal, texture slot 2 and the stop flag.
 */
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_effectblend.h"
#include "engine/geometry/MP_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace geometry_test {

using Image = std::vector<unsigned short>;

// Both sides divide by 4, so the centre (32, 24) and the quarter lines (16, 12) used below are
// whole pixels.
constexpr int kW = 64;
constexpr int kH = 48;

// A failed ASSERT leaves the test body early. Clean-up that must happen regardless therefore
// belongs in TearDown, which still runs.
class Geometry : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    void TearDown() override
    {
        // A refusal left in place would make the allocations of the following tests fail too.
        MP_setAllocRefusal(nullptr);
        MP_UI_FreeTextureSlot(2);
        MP_UI_SetStopFlag(0);
    }
};

// Plain layer (method 0, opacity 100 %) in row `combo`, no geometry sets.
MP_Params params(int combo)
{
    // The braces zero the whole block, so a control that neither this function nor the test sets
    // is 0. Because the layer row is written here, a test sets its own controls after this call.
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.p[combo][0] = 0.0f;
    // Opacity is a percentage here, whereas MP_blendEffectLayerWorker below takes it as 0 to 1.
    p.p[combo][1] = 100.0f;
    return p;
}

// Distinct smooth values: red along x, green along y, blue constant.
Image gradient(int w = kW, int h = kH)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *px = &img[(std::size_t(y) * w + x) * 3];
            // The largest red is 1000 + 63 x 1000 = 64000 and the largest green 2000 + 47 x 1200 =
            // 58400, so nothing wraps at the default size. A much larger picture would wrap, and
            // position could no longer be read from the value.
            px[0] = (unsigned short)(1000 + x * 1000);
            px[1] = (unsigned short)(2000 + y * 1200);
            px[2] = 30000;
        }
    return img;
}

inline const unsigned short *at(const Image &img, int x, int y, int w = kW)
{
    // There is no bounds check, and w must be the real width of the picture: with a wrong one the
    // index lands in another row.
    return &img[(std::size_t(y) * w + x) * 3];
}

// The float round trip of the engine: v x (65537 x 2^-32) x 65535, truncated.
inline int roundTrip(int v) { return int(float(v) * MP_INV65535 * 65535.0f); }

// The parameter block comes by value, so the operator receives a pointer to a copy and cannot
// change the caller's controls between two runs.
int run(const char *kernel, Image &img, MP_Params p, int w = kW, int h = kH)
{
    return MP_calcKernelCPU(kernel, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f);
}

TEST_F(Geometry, OffsetAtItsDefaultsIsExactAndAtFullSwapsTheHalves)
{
    const Image src = gradient();
    Image img = src;
    MP_Params p = params(2);
    // 0.5 is the middle of the control and means no shift. The comparison is exact, so this case
    // may not pass through the float round trip.
    p.p[0][0] = p.p[1][0] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelOffset", img, p), 0);
    EXPECT_EQ(img, src);
    img = src;
    p.p[0][0] = 1.0f; // +500 per mille: half the width to the right
    ASSERT_EQ(run("MP_calcPixelOffset", img, p), 0);
    // The shift wraps around: half of 64 is 32, so column 0 shows column 32 and column 32 shows
    // column 0.
    EXPECT_EQ(at(img, 0, 5)[0], at(src, kW / 2, 5)[0]);
    EXPECT_EQ(at(img, kW / 2, 5)[0], at(src, 0, 5)[0]);
}

TEST_F(Geometry, MirrorsAtTheirDefaults)
{
    const Image src = gradient();
    Image img = src;
    MP_Params p = params(2);
    p.p[0][0] = 0.0f; // "links": the right side into the left
    p.p[1][0] = p.p[1][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelHorMirror", img, p), 0);
    const int axis = kW / 2;
    for (int x = 0; x < kW; ++x) {
        // With the axis at 32, column 10 takes the value of column 2 x 32 - 10 = 54, while column
        // 40 keeps its own.
        const int from = x < axis ? 2 * axis - x : x;
        ASSERT_EQ(at(img, x, 7)[0], roundTrip(at(src, from, 7)[0])) << x;
    }
    img = src;
    p.p[0][0] = 1.0f; // VerMirror's default: the upper part into the lower
    ASSERT_EQ(run("MP_calcPixelVerMirror", img, p), 0);
    for (int y = 0; y < kH; ++y) {
        // Row 40 takes the value of row 48 - 40 = 8. Row 24 is the axis itself and keeps its own
        // value.
        const int from = y > kH / 2 ? kH - y : y;
        ASSERT_EQ(at(img, 3, y)[1], roundTrip(at(src, 3, from)[1])) << y;
    }
}

TEST_F(Geometry, AddFrameHalvedShowsThePictureAtHalfSizeInABlackFrame)
{
    const Image src = gradient();
    Image img = src;
    MP_Params p = params(2);
    p.p[0][0] = 0.0f; // "halbiert"
    p.p[1][0] = p.p[1][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelAddFrame", img, p), 0);
    // At half size the picture covers columns 16 to 48 and rows 12 to 36. The two loops stop one
    // pixel short of that, at columns 0 to 14 and rows 0 to 10, to stay clear of the edge.
    for (int x = 0; x < kW / 4 - 1; ++x)
        ASSERT_EQ(at(img, x, kH / 2)[0], 0) << x;
    // Blue is 30000 all over the source, so a 0 can only come from the frame.
    for (int y = 0; y < kH / 4 - 1; ++y)
        ASSERT_EQ(at(img, kW / 2, y)[2], 0) << y;
    // The centre is the fixed point of the scaling and therefore shows its own source pixel, give
    // or take rounding.
    EXPECT_NEAR(at(img, kW / 2, kH / 2)[0], at(src, kW / 2, kH / 2)[0], 2);
    // Half size: a step of one pixel reads two pixels further on.
    EXPECT_NEAR(at(img, kW / 2 + 5, kH / 2)[0] - at(img, kW / 2, kH / 2)[0], 10000, 20);
}

TEST_F(Geometry, StretchAndScissorGiveBlackOutsideTheSource)
{
    for (const char *kernel : {"MP_calcPixelStretch", "MP_calcPixelScissor"}) {
        SCOPED_TRACE(kernel);
        Image img = gradient();
        MP_Params p = params(4);
        // Stretch "schmal" narrows the picture; Scissor at its right end shears
        // the top-left corner out of the source.
        p.p[0][0] = std::string(kernel) == "MP_calcPixelStretch" ? 0.0f : 1.0f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.0f;
        p.p[3][0] = p.p[3][1] = 0.5f;
        ASSERT_EQ(run(kernel, img, p), 0);
        // The lowest red in the gradient is 1000, so 0 proves that the position fell outside the
        // source.
        EXPECT_EQ(at(img, 0, 0)[0], 0);
        EXPECT_NE(at(img, kW / 2, kH / 2)[0], 0);
    }
}

TEST_F(Geometry, HorizonAndRotateAtTheirDefaultsOnlyEnlargeSlightly)
{
    const Image src = gradient();
    for (const char *kernel : {"MP_calcPixelHorizon", "MP_calcPixelRotate"}) {
        SCOPED_TRACE(kernel);
        Image img = src;
        const bool rotate = std::string(kernel) == "MP_calcPixelRotate";
        // The layer row follows the operator's own control rows: Rotate has four of them, Horizon
        // three.
        MP_Params p = params(rotate ? 4 : 3);
        p.p[0][0] = 0.5f;
        p.p[1][0] = rotate ? 0.5f : 0.0f;
        p.p[2][0] = 0.0f;
        // This has to come after the line before it: for Horizon the centre is in row 2, and the 0
        // just written there is replaced by 0.5.
        p.p[rotate ? 3 : 2][0] = p.p[rotate ? 3 : 2][1] = 0.5f;
        ASSERT_EQ(run(kernel, img, p), 0);
        // No turn: rows keep their green, columns their red, pulled a little
        // towards the centre (factor 0.9995).
        for (int x = 4; x < kW - 4; x += 9)
            for (int y = 4; y < kH - 4; y += 7) {
                // Column 4 is read at (4 - 32) x 0.9995 + 32 = 4.014, which gives a red of about
                // 5014. The tolerance of 80 is less than a tenth of a column.
                const float sx = (float(x) - kW / 2) * 0.9995f + kW / 2;
                EXPECT_NEAR(at(img, x, y)[0], 1000.0f + sx * 1000.0f, 80) << x << "," << y;
            }
    }
}

TEST_F(Geometry, RotateByHalfATurnTurnsThePictureUpsideDown)
{
    const Image src = gradient();
    Image img = src;
    MP_Params p = params(4);
    p.p[0][0] = 1.0f; // +180 degrees
    p.p[1][0] = 0.5f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelRotate", img, p), 0);
    // Starting at 2 keeps kW - x and kH - y inside the picture; column 0 would ask for column 64.
    for (int x = 2; x < kW - 2; x += 5)
        for (int y = 2; y < kH - 2; y += 5) {
            // Red depends on the column alone and green on the row alone, so the other coordinate
            // of the source pixel can be any valid one. A tolerance of 120 is about an eighth of a
            // column and a tenth of a row.
            ASSERT_NEAR(at(img, x, y)[0], at(src, kW - x, kH / 2)[0], 120) << x << "," << y;
            ASSERT_NEAR(at(img, x, y)[1], at(src, kW / 2, kH - y)[1], 120) << x << "," << y;
        }
    // A quarter turn on a wide picture brings black corners in from outside.
    img = src;
    // 0.5 is no turn and 1.0 is +180 degrees, so 0.75 is +90. The corner, 32 columns and 24 rows
    // from the centre, is then read 32 rows from it, where the picture has no more rows.
    p.p[0][0] = 0.75f;
    ASSERT_EQ(run("MP_calcPixelRotate", img, p), 0);
    EXPECT_EQ(at(img, 0, 0)[2], 0);
    EXPECT_EQ(at(img, kW - 1, kH - 1)[2], 0);
}

TEST_F(Geometry, TwirlOfSizeZeroOnlyZooms)
{
    const Image src = gradient();
    Image a = src, b = src;
    MP_Params p = params(4);
    p.p[0][0] = 0.0f;
    p.p[1][0] = 0.9f;
    p.p[2][0] = 0.3f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelTwirl", a, p), 0);
    // Run a had a strong twist of 0.9 but size 0, this one has no twist. Equal results show that
    // the size alone decides whether the twist takes part; the zoom control is the same in both.
    p.p[1][0] = 0.5f; // no twist at all
    ASSERT_EQ(run("MP_calcPixelTwirl", b, p), 0);
    EXPECT_EQ(a, b);
    // With a size the twist turns the inside.
    Image c = src;
    p.p[0][0] = 1.0f;
    p.p[1][0] = 0.9f;
    ASSERT_EQ(run("MP_calcPixelTwirl", c, p), 0);
    // b has the same zoom without a twist, so a difference here comes from the twist and not from
    // the zoom.
    EXPECT_NE(c, b);
}

TEST_F(Geometry, MagnetWithoutStrengthAndAirbagWithoutDistortionAreZooms)
{
    const Image src = gradient();
    Image m = src;
    MP_Params p = params(4);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelMagnet", m, p), 0);
    // Magnet has to be exact at strength 0, while Airbag below is allowed 60, or 0.06 of a column,
    // along the middle row.
    EXPECT_EQ(m, src);
    Image a = src;
    MP_Params q = params(3);
    q.p[0][0] = 0.0f;
    q.p[1][0] = 0.0f;
    q.p[2][0] = q.p[2][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelAirbag", a, q), 0);
    for (int x = 3; x < kW - 3; x += 6)
        EXPECT_NEAR(at(a, x, kH / 2)[0], at(src, x, kH / 2)[0], 60) << x;
}

TEST_F(Geometry, TrapezAtTheTopEdgeWidensTheTopRowByTwo)
{
    const Image src = gradient();
    Image img = src;
    MP_Params p = params(4);
    p.p[0][0] = 0.0f; // -1000 per mille
    p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelTrapez", img, p), 0);
    // Top row: the middle half of the source's top row over the full width.
    for (int x = 0; x < kW; x += 3)
        ASSERT_NEAR(at(img, x, 0)[0], 1000.0f + (kW / 4.0f + x / 2.0f) * 1000.0f, 3) << x;
    // Bottom row: as good as unchanged (within a pixel's step).
    for (int x = 0; x < kW; x += 3)
        ASSERT_NEAR(at(img, x, kH - 1)[0], at(src, x, kH - 1)[0], 1000) << x;
    // All four at the middle: the identity.
    img = src;
    // The other three corner controls are at 0.5 already, so this one alone brings back the
    // identity.
    p.p[0][0] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelTrapez", img, p), 0);
    EXPECT_EQ(img, src);
}

TEST_F(Geometry, PerspectiveAndLensCorrectionAtTheMiddleAreTheIdentity)
{
    const Image src = gradient();
    Image img = src;
    MP_Params p = params(4);
    p.p[0][0] = p.p[1][0] = 0.5f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelPerspective", img, p), 0);
    EXPECT_EQ(img, src);
    img = src;
    MP_Params q = params(2);
    q.p[0][0] = 0.5f;
    // The centre is off the middle on purpose: without a correction its position must not matter.
    q.p[1][0] = 0.3f;
    q.p[1][1] = 0.7f;
    ASSERT_EQ(run("MP_calcPixelLensCorrection", img, q), 0);
    EXPECT_EQ(img, src);
    // Barrel and pincushion move the border differently.
    Image barrel = src, pin = src;
    q.p[0][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelLensCorrection", barrel, q), 0);
    q.p[0][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelLensCorrection", pin, q), 0);
    EXPECT_NE(barrel, src);
    EXPECT_NE(pin, src);
    EXPECT_NE(barrel, pin);
}

TEST_F(Geometry, ChromaticMoveWithEqualChannelsShrinksWithoutFringes)
{
    Image img(std::size_t(kW) * kH * 3);
    // The ramp rises to the right and downwards and peaks at 3000 + 63 x 700 + 47 x 300 = 61200,
    // below the 16-bit limit. The top left pixel is the darkest, so reading towards the centre
    // makes it brighter.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * kW + x) * 3 + c] = (unsigned short)(3000 + x * 700 + y * 300);
    const Image src = img;
    MP_Params p = params(5);
    p.p[0][0] = 0.3f;
    p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.6f;
    p.p[4][0] = p.p[4][1] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelChromaticMove", img, p), 0);
    // Equal controls move the three channels alike, so a pixel that was grey before must still be
    // grey to the bit.
    for (std::size_t i = 0; i < img.size(); i += 3) {
        ASSERT_EQ(img[i], img[i + 1]);
        ASSERT_EQ(img[i], img[i + 2]);
    }
    EXPECT_GT(at(img, 0, 0)[0], at(src, 0, 0)[0]); // read towards the centre
    // The defaults (only red apart) give fringes.
    img = src;
    p.p[1][0] = 1.0f;
    p.p[2][0] = p.p[3][0] = 0.0f;
    ASSERT_EQ(run("MP_calcPixelChromaticMove", img, p), 0);
    EXPECT_NE(at(img, 0, 0)[0], at(img, 0, 0)[1]);
}

// Puts a 16-bit texture into slot 2 with a repeatable pattern. The slot has 6 bytes a texel, which
// makes w x h x 3 shorts, and the fixture frees it after the test.
void fillTexture(int w, int h)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(2, w, h, 6, 0), 0);
    auto *t = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(2));
    for (int i = 0; i < w * h * 3; ++i)
        t[i] = (unsigned short)((i * 7919) % 65536);
}

TEST_F(Geometry, GlasStructWithoutRefractionKeepsThePictureAndNeedsItsTexture)
{
    const Image src = gradient();
    Image img = src;
    MP_Params p = params(3);
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.0f; // "Brechung" 0
    p.p[2][0] = 0.9f;
    p.p[2][1] = 0.1f;
    // The missing texture must be reported before anything is drawn, since the picture is also the
    // destination.
    EXPECT_EQ(run("MP_calcPixelGlasStruct", img, p), -1); // no texture in slot 2
    EXPECT_EQ(img, src);
    ASSERT_EQ(MP_UI_AllocTextureSlot(2, 8, 8, 3, 0), 0); // an 8-bit texture does not serve
    EXPECT_EQ(run("MP_calcPixelGlasStruct", img, p), -1);
    EXPECT_EQ(img, src);
    fillTexture(16, 12);
    ASSERT_EQ(run("MP_calcPixelGlasStruct", img, p), 0);
    // Without refraction each pixel reads its own place, so the float round trip is the one change
    // left.
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_EQ(img[i], roundTrip(src[i])) << i;
    img = src;
    p.p[1][0] = 1.0f;
    ASSERT_EQ(run("MP_calcPixelGlasStruct", img, p), 0);
    EXPECT_NE(img, src);
}

TEST_F(Geometry, WaveDistortWithItsSplineAtZeroOnlyDisplaces)
{
    // A uniform grey stays grey wherever the displaced position lies inside;
    // with the spline at 1 the crests brighten it.
    const Image grey(std::size_t(kW) * kH * 3, 30000);
    MP_Params p = params(6);
    p.p[0][0] = p.p[1][0] = 0.3f;
    p.p[2][0] = p.p[3][0] = 0.3f;
    p.p[4][0] = 0.0f;
    // Row 5 holds the spline as six pairs, x at index 2k and y at 2k + 1. The x values run 0, 0.2
    // and so on to 1, and the y values decide how much the crests brighten.
    for (int k = 0; k < 6; ++k) {
        p.p[5][2 * k] = float(k) / 5.0f;
        p.p[5][2 * k + 1] = 0.0f;
    }
    Image img = grey;
    ASSERT_EQ(run("MP_calcPixelWaveDistort", img, p), 0);
    // A displaced position inside the grey gives the round-tripped 30000 and one outside gives 0.
    // A third value would mean that the spline had added light.
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_TRUE(img[i] == roundTrip(30000) || img[i] == 0) << i;
    for (int k = 0; k < 6; ++k)
        p.p[5][2 * k + 1] = 1.0f;
    img = grey;
    ASSERT_EQ(run("MP_calcPixelWaveDistort", img, p), 0);
    EXPECT_GT(*std::max_element(img.begin(), img.end()), 30100);
}

// The wave's row loop of eight pixels at once gives the bits of the pixel
// loop: random pictures, odd sizes, one column or row, a frame time and an
// animation step, strong and zero amplitudes, zoom, a spline that is not flat.
TEST_F(Geometry, WaveDistortLanesGiveTheBitsOfThePixelLoop)
{
    struct Case {
        int w, h;
        float freq, amp, zoom, anim;
        int frame; // of a clip at 25 frames per second
    };
    // The widths cover the ways a row splits into groups of eight: 67 leaves three pixels over, 1
    // and 33 leave one, and 8 leaves none. Frame 37 at 25 frames per second is a time of 1.48
    // seconds.
    const Case cases[] = {
        {67, 45, 0.3f, 0.3f, 0.0f, 0.0f, 0},   {1, 33, 0.7f, 0.5f, 0.2f, 0.0f, 0},
        {33, 1, 0.7f, 0.5f, 0.2f, 3.0f, 0},    {8, 8, 1.0f, 1.0f, 0.0f, 0.0f, 37},
        {203, 151, 0.9f, 1.0f, 0.6f, 7.0f, 56}, {17, 3, 0.0f, 0.0f, 0.0f, 0.0f, 0},
    };
    unsigned seed = 1234567u;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " amplitude " << c.amp << " zoom " << c.zoom);
        Image src(std::size_t(c.w) * c.h * 3);
        for (unsigned short &v : src) {
            // Unsigned overflow wraps by definition, so the sequence is the same on every run. The
            // high 16 bits are taken because the low bits of such a generator repeat quickly.
            seed = seed * 1664525u + 1013904223u;
            v = (unsigned short)(seed >> 16);
        }
        MP_Params p = params(6);
        p.p[0][0] = c.freq;
        p.p[1][0] = c.freq * 0.8f;
        p.p[2][0] = c.amp;
        p.p[3][0] = c.amp * 0.6f;
        p.p[4][0] = c.zoom;
        for (int k = 0; k < 6; ++k) {
            p.p[5][2 * k] = float(k) / 5.0f;
            p.p[5][2 * k + 1] = k % 2 == 0 ? 0.9f : 0.3f;
        }
        p.anim_count = c.anim;
        MP_UI_SetFrameRate(25.0f);
        MP_UI_SetFrameIndex(c.frame);
        Image plain = src, lanes = src;
        // Both runs get identical input and differ in this switch alone. It must end as true,
        // because the fixture does not restore it.
        MP_setFastPaths(false);
        ASSERT_EQ(run("MP_calcPixelWaveDistort", plain, p, c.w, c.h), 0);
        MP_setFastPaths(true);
        ASSERT_EQ(run("MP_calcPixelWaveDistort", lanes, p, c.w, c.h), 0);
        // The fixture's TearDown does not reset the frame index, so the test puts it back itself.
        MP_UI_SetFrameIndex(0);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < lanes.size(); ++i)
            differing += lanes[i] != plain[i];
        EXPECT_EQ(differing, 0u);
        // The case with zero amplitude and zero zoom has nothing to displace, so a changed picture
        // is asked for only where there is an amplitude.
        if (c.amp > 0.0f) {
            EXPECT_NE(lanes, src);
        }
    }
}

TEST_F(Geometry, DissolveIsRepeatableWhateverTheThreadsAndStaysNearby)
{
    Image src(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            unsigned short *px = &src[(std::size_t(y) * kW + x) * 3];
            // A pixel carries its own column in red and its row in green. As the hard setting only
            // copies, the result tells where a pixel came from, and the loops below can limit that
            // distance to 3 on both axes.
            px[0] = (unsigned short)x;
            px[1] = (unsigned short)y;
            px[2] = 7;
        }
    MP_Params p = params(3);
    p.p[0][0] = 0.0f; // one pass
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f; // hard: copies only
    Image a = src, b = src;
    ASSERT_EQ(run("MP_calcPixelDissolve", a, p), 0);
    // The first run used the fixture's setting of 4, this one uses 1. The random choice must not
    // depend on how the rows are shared out.
    MP_resetSettings(1, 1920, 1080);
    ASSERT_EQ(run("MP_calcPixelDissolve", b, p), 0);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, src);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            ASSERT_LE(std::abs(int(at(a, x, y)[0]) - x), 3);
            ASSERT_LE(std::abs(int(at(a, x, y)[1]) - y), 3);
        }
    // "Zufall" 0: the bands start from their start values, not from what an
    // earlier call left.
    MP_Params zero = p;
    zero.p[1][0] = 0.0f;
    p.p[1][0] = 0.9f;
    Image c = src, d = src, e = src;
    ASSERT_EQ(run("MP_calcPixelDissolve", c, zero), 0);
    // This run in between uses another random control. If its end state were kept, e would differ
    // from c.
    ASSERT_EQ(run("MP_calcPixelDissolve", d, p), 0);
    ASSERT_EQ(run("MP_calcPixelDissolve", e, zero), 0);
    EXPECT_EQ(c, e);
}

TEST_F(Geometry, LayerWithoutOpacityReturnsTheSourceThroughTheFloatRoundTrip)
{
    const Image src = gradient();
    Image img = src;
    MP_Params p = params(4);
    // 0.8 is a turn of 108 degrees. At opacity 0 nothing of it may show, although the operator
    // still runs and passes the source through float.
    p.p[0][0] = 0.8f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][1] = 0.0f; // opacity 0 %
    ASSERT_EQ(run("MP_calcPixelRotate", img, p), 0);
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_EQ(img[i], roundTrip(src[i]));
    EXPECT_EQ(roundTrip(257), 256); // the first value the round trip lowers
}

TEST_F(Geometry, EffectLayerBlendKeepsTheSourceWhenItIsAlsoTheDestination)
{
    Image src = gradient(), effect(src.size(), 60000), out(src.size());
    Image copy = effect;
    ASSERT_EQ(MP_blendEffectLayerWorker(kW, kH, src.data(), copy.data(), out.data(), 0, 0.5f, nullptr), 0);
    Image inPlace = src;
    // The effect picture is copied afresh before the second call, so both calls start from the
    // same input whatever the worker does to that buffer.
    copy = effect;
    ASSERT_EQ(MP_blendEffectLayerWorker(kW, kH, inPlace.data(), copy.data(), inPlace.data(), 0, 0.5f, nullptr), 0);
    EXPECT_EQ(inPlace, out);
    // The first red is 1000, so half opacity gives (1000 + 60000) / 2 = 30500.
    EXPECT_NEAR(out[0], (int(src[0]) + 60000) / 2, 2);
    EXPECT_EQ(MP_blendEffectLayerWorker(kW, kH, nullptr, copy.data(), out.data(), 0, 1.0f, nullptr), -2);
}

// Every geometry operator: -1 without a working image (destination kept),
// and defined pixels for NaN and out-of-range controls, 1 x 1, 1 x N and
// N x 1 images.
TEST_F(Geometry, MissingWorkImageAndBadInput)
{
    struct Op {
        const char *kernel;
        int combo;
    };
    const Op ops[] = {{"MP_calcPixelOffset", 2},         {"MP_calcPixelHorMirror", 2},  {"MP_calcPixelVerMirror", 2},
                      {"MP_calcPixelStretch", 4},        {"MP_calcPixelScissor", 4},    {"MP_calcPixelAddFrame", 2},
                      {"MP_calcPixelHorizon", 3},        {"MP_calcPixelRotate", 4},     {"MP_calcPixelTwirl", 4},
                      {"MP_calcPixelMagnet", 4},         {"MP_calcPixelAirbag", 3},     {"MP_calcPixelTrapez", 4},
                      {"MP_calcPixelPerspective", 4},    {"MP_calcPixelLensCorrection", 2},
                      {"MP_calcPixelChromaticMove", 5},  {"MP_calcPixelDissolve", 3},   {"MP_calcPixelGlasStruct", 3},
                      {"MP_calcPixelWaveDistort", 6}};
    // MP_calcPixelGlasStruct returns -1 without a texture in slot 2. That would hide the
    // allocation failure tested here and break the runs that expect 0.
    fillTexture(9, 7);
    const Image src = gradient();
    for (const Op &op : ops) {
        SCOPED_TRACE(op.kernel);
        ASSERT_EQ(MP_isKernelBuilt(op.kernel), 1);
        Image img = src;
        // Buffers left from the previous operator are cleared first, so that they cannot stand in
        // for the allocation that is about to be refused.
        MP_ClearBuffer();
        MP_setAllocRefusal([](std::int64_t) { return true; });
        EXPECT_EQ(run(op.kernel, img, params(op.combo)), -1);
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer();
        EXPECT_EQ(img, src);

        MP_Params bad{};
        // The controls cycle through NaN, -7 and 9 along the diagonals: row 0 starts NaN, -7, 9
        // and row 1 starts -7, 9, NaN.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 12; ++c)
                bad.p[r][c] = (r + c) % 3 == 0 ? std::nanf("") : ((r + c) % 3 == 1 ? -7.0f : 9.0f);
        bad.previewscalingfactor = std::nanf("");
        bad.anim_count = std::nanf("");
        bad.lumr = std::nanf("");
        EXPECT_EQ(run(op.kernel, img, bad), 0);
        for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 9}, std::pair{9, 1}}) {
            Image small(std::size_t(w) * h * 3, 20000);
            // A single column or row leaves no neighbour on one axis. Sizes and controls are tried
            // apart first, then the bad controls run on the small picture too.
            EXPECT_EQ(run(op.kernel, small, params(op.combo), w, h), 0);
            MP_Params q = bad;
            EXPECT_EQ(run(op.kernel, small, q, w, h), 0);
        }
    }
}

} // namespace geometry_test
