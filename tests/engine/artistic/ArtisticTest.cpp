#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/display/MP_view.h"
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace artistic_test {

using Image = std::vector<unsigned short>;

class Artistic : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    void TearDown() override { MP_setAllocRefusal(nullptr); }
};

// Plain layer (method 0, opacity 100 %) in row `combo`, no geometry sets.
MP_Params params(int combo)
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.p[combo][1] = 100.0f;
    return p;
}

Image flat(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

const unsigned short *px(const Image &img, int w, int x, int y) { return img.data() + (std::size_t(y) * w + x) * 3; }

TEST_F(Artistic, UnderWaterAbsorbsRedFirstWithDepth)
{
    const int w = 8, h = 100;
    Image img = flat(w, h, 40000, 40000, 40000);
    MP_Params p = params(1);
    p.p[0][0] = 0.0f;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelUnderWater", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    // Top row: d = 0, nothing absorbed.
    EXPECT_EQ(px(img, w, 3, 0)[0], 40000);
    EXPECT_EQ(px(img, w, 3, 0)[2], 40000);
    // Bottom row: d = 0.198, aR = 0.297 (0.3 at the picture's end), green and blue kept.
    const unsigned kR = unsigned(16384 - int(0.99f * 0.2f * 1.5f * 16384.0f));
    EXPECT_EQ(px(img, w, 3, h - 1)[0], (40000u * kR) >> 14);
    EXPECT_EQ(px(img, w, 3, h - 1)[1], 40000);
    EXPECT_EQ(px(img, w, 3, h - 1)[2], 40000);

    // Full depth: red and green black everywhere, blue a quarter at the top
    // and black from y / height = 0.8333 on.
    img = flat(w, h, 40000, 40000, 40000);
    p.p[0][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelUnderWater(w, h, img.data(), img.data(), 6, 6, &p), 0);
    EXPECT_EQ(px(img, w, 0, 0)[0], 0);
    EXPECT_EQ(px(img, w, 0, 0)[1], 0);
    EXPECT_EQ(px(img, w, 0, 0)[2], (40000u * 4096u) >> 14);
    EXPECT_EQ(px(img, w, 0, 84)[2], 0);
    EXPECT_GT(px(img, w, 0, 82)[2], 0);
}

TEST_F(Artistic, UnderWaterLayerPathAtFullOpacityMatchesPlainWithinOneCode)
{
    const int w = 5, h = 300;
    Image plain = flat(w, h, 50000, 30000, 20000);
    Image layer = plain;
    MP_Params p = params(1);
    p.p[0][0] = 0.4f;
    ASSERT_EQ(MP_calcPixelUnderWater(w, h, plain.data(), plain.data(), 6, 6, &p), 0);
    p.p[1][1] = 99.9999f; // forces the layer path with a practically full opacity
    ASSERT_EQ(MP_calcPixelUnderWater(w, h, layer.data(), layer.data(), 6, 6, &p), 0);
    for (std::size_t i = 0; i < plain.size(); ++i)
        ASSERT_LE(std::abs(int(plain[i]) - int(layer[i])), 2) << i;
}

TEST_F(Artistic, MandelbrotInteriorIsBlackAndOutsideColoured)
{
    const int w = 250, h = 250;
    Image img = flat(w, h, 12345, 12345, 12345);
    MP_Params p = params(5);
    MP_mandelbrotPickerParams(&p);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelMandelbrot", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    // Centre (-0.65, 0) is inside the set; the corner (-2.3, -1.3) escapes at once.
    const unsigned short *c = px(img, w, w / 2, h / 2);
    EXPECT_EQ(c[0] + c[1] + c[2], 0);
    // Corner: escapes at k = 1 (|c|^2 > 4 after one step), t = 1/256 + 0.5,
    // f = 1 - t; drawing colour (0.501, 0.701, 0.701) / 0.701.
    const unsigned short *k = px(img, w, 0, 0);
    const float f = 1.0f - (0.00390625f + 0.5f);
    EXPECT_NEAR(k[1], f * 65535.0f, 2.0);
    EXPECT_NEAR(k[2], f * 65535.0f, 2.0);
    EXPECT_NEAR(k[0], f * (0.501f / 0.701f) * 65535.0f, 2.0);
    // The source is not read: nothing of 12345 remains anywhere.
    int kept = 0;
    for (std::size_t i = 0; i < img.size(); i += 3)
        kept += img[i] == 12345;
    EXPECT_EQ(kept, 0);
}

TEST_F(Artistic, EngineStartRendersThePickerMandelbrot)
{
    ASSERT_EQ(MP_UI_InitEngine("", 4, 1920, 1080), 0);
    MP_UI_SetVerbose(0);
    const int n = MP_PREVIEW_PICTURE_SIZE;
    Image direct(std::size_t(n) * n * 3, 0);
    MP_Params p{};
    MP_mandelbrotPickerParams(&p);
    ASSERT_EQ(MP_calcPixelMandelbrot(n, n, direct.data(), direct.data(), 6, 6, &p), 0);
    const unsigned short *pic = MP_getPreviewPicture();
    EXPECT_EQ(std::memcmp(pic, direct.data(), direct.size() * 2), 0);
    int lit = 0;
    for (std::size_t i = 0; i < direct.size(); ++i)
        lit += pic[i] > 0;
    EXPECT_GT(lit, int(direct.size() / 4)); // not black
}

TEST_F(Artistic, PosterizeKeepsHueAndNeverLeavesWhite)
{
    const int w = 4, h = 3;
    // White, black, a dark colour below the coarsest step, a bright colour.
    Image img = flat(w, h, 65535, 65535, 65535);
    unsigned short *d = img.data();
    d[3] = d[4] = d[5] = 0;
    d[6] = 6000, d[7] = 3000, d[8] = 1500;
    d[9] = 60000, d[10] = 30000, d[11] = 15000;
    MP_Params p = params(1);
    p.p[0][0] = 0.0f; // step 0.302
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelPosterize", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    const float s = 0.302f;
    // White's integer luminance: the 14-bit weights sum to 16382, not 16384.
    const int idx = ((int(0.299f * 16384.0f) + int(0.587f * 16384.0f) + int(0.114f * 16384.0f)) * 65535) >> 14;
    const float v = float(idx) * 1.5259022e-05f;
    const float kWhite = ((v - std::fmod(v, s)) / v) * 0.99f + 0.005f;
    EXPECT_LE(kWhite, 0.995f);
    EXPECT_EQ(d[0], (unsigned short)int(65535.0f * kWhite));
    EXPECT_LT(d[0], 65535);
    EXPECT_EQ(d[3] + d[4] + d[5], 0);
    // Luminance below the step keeps 0.5 % of the colour.
    EXPECT_EQ(d[6], (unsigned short)int(6000.0f * 0.005f));
    EXPECT_EQ(d[8], (unsigned short)int(1500.0f * 0.005f));
    // The bright pixel keeps its channel ratios 4 : 2 : 1.
    EXPECT_NEAR(float(d[9]) / float(d[11]), 4.0f, 0.01f);
    EXPECT_NEAR(float(d[10]) / float(d[11]), 2.0f, 0.01f);
}

TEST_F(Artistic, C64BlocksFollowTheRasterAndTakeTheNearestPaletteColour)
{
    // Distinct values per pixel, so block edges show as equal runs.
    const int w = 45, h = 23;
    for (auto [slider, bh] : {std::pair{0.0f, 1}, std::pair{1.0f, 10}}) {
        SCOPED_TRACE(bh);
        Image img(std::size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned short *q = img.data() + (std::size_t(y) * w + x) * 3;
                q[0] = (unsigned short)(((x / (2 * bh)) * 7 + (y / bh) * 3) % 16 * 4000);
                q[1] = q[2] = 0;
            }
        Image src = img;
        MP_Params p = params(1);
        p.p[0][0] = slider;
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelC64", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Every pixel equals the top-left pixel of its block.
                const unsigned short *a = px(img, w, x, y);
                const unsigned short *b = px(img, w, x - x % (2 * bh), y - y % bh);
                ASSERT_TRUE(a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) << x << "," << y;
                // Palette components are multiples of 256.
                ASSERT_EQ(a[0] % 256, 0);
            }
    }
    // White maps to index 1 and is written as 65280; black to index 0; a
    // grey between entries 11 (68) and 12 (108) at 88 takes the lower index.
    Image img = flat(4, 1, 65535, 65535, 65535);
    for (int c = 0; c < 3; ++c) {
        img[6 + c] = 88 * 256;
        img[9 + c] = 88 * 256;
    }
    MP_Params p = params(1);
    ASSERT_EQ(MP_calcPixelC64(4, 1, img.data(), img.data(), 6, 6, &p), 0);
    EXPECT_EQ(img[0], 65280);
    EXPECT_EQ(img[6], 68 * 256);
}

TEST_F(Artistic, PopartOneTileTurnsTheHueBy144DegreesPlusTheOffset)
{
    // Pure red through one tile at "all levels" (step 0.005): hue 0 - 144 = 216
    // degrees: sector 3, (p, q, v) with s = 1: red becomes (0, 0.4 v, v) before
    // the posterize ratio.
    const int w = 8, h = 6;
    Image img = flat(w, h, 65535, 0, 0);
    MP_Params p = params(5);
    p.p[0][0] = 0.0f; // N = 1
    p.p[1][0] = 0.5f; // no extra hue offset
    p.p[2][0] = 0.5f; // no saturation change
    p.p[3][0] = 0.0f;
    p.p[4][0] = 1.0f;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelPopart", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    const unsigned short *c = px(img, w, 3, 3);
    EXPECT_EQ(c[0], 0);
    EXPECT_GT(c[2], 0);
    EXPECT_NEAR(float(c[1]) / float(c[2]), 0.4f, 0.01f);

    // A further +90 degree offset: 306 degrees, sector 5 (v, p, q): magenta-ish.
    img = flat(w, h, 65535, 0, 0);
    p.p[1][0] = 0.75f;
    ASSERT_EQ(MP_calcPixelPopart(w, h, img.data(), img.data(), 6, 6, &p), 0);
    c = px(img, w, 3, 3);
    EXPECT_EQ(c[1], 0);
    EXPECT_GT(c[0], c[2]);
    EXPECT_GT(c[2], 0);
}

TEST_F(Artistic, PopartTilesRepeatThePicture)
{
    // N = 2: the top-left quarter holds the whole picture at half size.
    const int w = 16, h = 8;
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *q = img.data() + (std::size_t(y) * w + x) * 3;
            q[0] = q[1] = q[2] = x < w / 2 ? 10000 : 60000;
        }
    MP_Params p = params(5);
    p.p[0][0] = 0.12f; // N = int(0.12 * 9.01 + 1) = 2
    p.p[1][0] = p.p[2][0] = 0.5f;
    p.p[4][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelPopart(w, h, img.data(), img.data(), 6, 6, &p), 0);
    // In the first tile, the left quarter of columns is dark, the next bright.
    EXPECT_LT(px(img, w, 1, 1)[0], px(img, w, 5, 1)[0]);
    EXPECT_LT(px(img, w, 9, 1)[0], px(img, w, 13, 1)[0]);
}

TEST_F(Artistic, PopartWithoutWorkingImageFailsAndLeavesThePicture)
{
    const int w = 16, h = 8;
    Image img = flat(w, h, 30000, 20000, 10000);
    const Image before = img;
    MP_Params p = params(5);
    MP_ClearBuffer();
    MP_setAllocRefusal([](std::int64_t) { return true; });
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelPopart", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1);
    MP_setAllocRefusal(nullptr);
    MP_ClearBuffer();
    EXPECT_EQ(img, before);
}

TEST_F(Artistic, BorderWithoutRoundingHasSquareCornersAndKeepsTheInside)
{
    const int w = 60, h = 40;
    Image img = flat(w, h, 10000, 20000, 30000);
    MP_Params p = params(3);
    p.p[0][0] = 0.0f;  // square corners
    p.p[1][0] = 0.25f; // w = 0.081: about 4.9 pixels of the longer side
    p.p[2][2] = 1.0f;
    p.p[2][3] = 0.5f;
    p.p[2][4] = 0.0f;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelBorder", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    const auto isFrame = [&](int x, int y) {
        const unsigned short *c = px(img, w, x, y);
        return c[0] == 65535 && c[1] == 32767 && c[2] == 0;
    };
    const auto isSource = [&](int x, int y) {
        const unsigned short *c = px(img, w, x, y);
        return c[0] == 10000 && c[1] == 20000 && c[2] == 30000;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_TRUE(isFrame(x, y) || isSource(x, y)) << x << "," << y;
    // The frame is as thick at the top as at the sides, and the inner corner
    // is square: the first inside pixel on the diagonal is inside on both axes.
    int left = 0, top = 0;
    while (isFrame(left, h / 2))
        ++left;
    while (isFrame(w / 2, top))
        ++top;
    EXPECT_NEAR(left, top, 1);
    EXPECT_GT(left, 2);
    EXPECT_TRUE(isSource(left, top) || isSource(left + 1, top + 1));
    EXPECT_TRUE(isFrame(w - 1, h / 2));
    EXPECT_TRUE(isFrame(w / 2, h - 1));

    // Rounded: the corner of the inner area fades into the frame colour.
    img = flat(w, h, 10000, 20000, 30000);
    p.p[0][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelBorder(w, h, img.data(), img.data(), 6, 6, &p), 0);
    EXPECT_GT(px(img, w, left, top)[0], 10000);
}

TEST_F(Artistic, SolarizeFollowsTheTriangleWaveOfTheLuminance)
{
    // f = 5.999 at white: t = 1.999, s = 0.001. Black stays black.
    Image img = flat(2, 1, 65535, 65535, 65535);
    img[3] = img[4] = img[5] = 0;
    MP_Params p = params(1);
    p.p[0][0] = 1.0f;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelColorSolarize", 2, 1, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              0);
    EXPECT_NEAR(img[0], 0.001 * 65535, 2);
    EXPECT_NEAR(img[2], 0.001 * 65535, 2);
    EXPECT_EQ(img[3] + img[4] + img[5], 0);
    // f = 0.999: white becomes 0.999; a colour keeps its channel ratios.
    img = flat(2, 1, 65535, 65535, 65535);
    img[3] = 40000, img[4] = 20000, img[5] = 10000;
    p.p[0][0] = 0.0f;
    ASSERT_EQ(MP_calcPixelColorSolarize(2, 1, img.data(), img.data(), 6, 6, &p), 0);
    EXPECT_NEAR(img[0], 0.999 * 65535, 2);
    EXPECT_NEAR(float(img[3]) / float(img[5]), 4.0f, 0.01f);
    EXPECT_NEAR(float(img[4]) / float(img[5]), 2.0f, 0.01f);
}

TEST_F(Artistic, PsychoTurnsTheHueWithTheLuminanceThroughTheMaskingCurve)
{
    // Masking curve 1 everywhere, colour distance 0, hue +180 degrees: red
    // becomes cyan. Curve 0 everywhere: the picture stays.
    const int w = 4, h = 3;
    for (float level : {1.0f, 0.0f}) {
        SCOPED_TRACE(level);
        Image img = flat(w, h, 60000, 0, 0);
        MP_Params p = params(4);
        p.p[0][0] = 1.0f; // +180 degrees
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.0f;
        for (int k = 0; k < 6; ++k) {
            p.p[3][2 * k] = 0.2f * float(k);
            p.p[3][2 * k + 1] = level;
        }
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelPsycho", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  0);
        const unsigned short *c = px(img, w, 1, 1);
        if (level > 0.5f) {
            EXPECT_LE(c[0], 1);
            EXPECT_NEAR(c[1], 60000, 2);
            EXPECT_NEAR(c[2], 60000, 2);
        } else {
            EXPECT_NEAR(c[0], 60000, 1);
            EXPECT_EQ(c[1], 0);
        }
    }
    // Without its working image: -1, picture untouched.
    Image img = flat(w, h, 30000, 20000, 10000);
    const Image before = img;
    MP_Params p = params(4);
    MP_ClearBuffer();
    MP_setAllocRefusal([](std::int64_t) { return true; });
    EXPECT_EQ(MP_calcPixelPsycho(w, h, img.data(), img.data(), 6, 6, &p), -1);
    MP_setAllocRefusal(nullptr);
    MP_ClearBuffer();
    EXPECT_EQ(img, before);
}

// --- wax paint and foil relief ---------------------------------------------------

// A block for the relief operators with the kernel rows of `radius` filled as
// the kernel runner fills them.
MP_Params reliefParams(float radiusSlider, float sharpness, float lightX, float lightY)
{
    MP_Params p = params(3);
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = radiusSlider;
    p.p[1][0] = sharpness;
    p.p[2][0] = lightX;
    p.p[2][1] = lightY;
    MP_calcKernelWidths(MP_max(1, int(radiusSlider * 50.0f)), &p);
    return p;
}

// Noise with a fixed seed.
Image noise(int w, int h, unsigned seed)
{
    Image img(std::size_t(w) * h * 3);
    for (auto &v : img) {
        seed = seed * 1664525u + 1013904223u;
        v = (unsigned short)(seed >> 16);
    }
    return img;
}

TEST_F(Artistic, WaxPaintWithTheLightAtTheCentreLiftsFlatAreasByOnePlusHalfTheExponent)
{
    const int w = 24, h = 16;
    for (float sharp : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(sharp);
        Image img = flat(w, h, 20000, 30000, 40000);
        MP_Params p = reliefParams(0.1f, sharp, 0.5f, 0.5f);
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelWaxPaint", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  0);
        const float e = sharp * 2.0f + 0.001f;
        const float k = powf(1.0f, e) * (e * 0.5f + 1.0f);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{12, 8}, std::pair{w - 1, h - 1}}) {
            EXPECT_EQ(px(img, w, x, y)[0], int(MP_minf(20000.0f * k, 65535.0f)));
            EXPECT_EQ(px(img, w, x, y)[1], int(MP_minf(30000.0f * k, 65535.0f)));
            EXPECT_EQ(px(img, w, x, y)[2], int(MP_minf(40000.0f * k, 65535.0f)));
        }
    }
}

TEST_F(Artistic, WaxPaintLightsTheSlopeFacingTheLight)
{
    // A ramp rising to the right: lit from the left it darkens, lit from
    // the right it brightens (sign of the gradient against the light).
    const int w = 40, h = 12;
    Image ramp(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ramp[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(10000 + x * 1000);
    Image left = ramp, right = ramp;
    MP_Params pl = reliefParams(0.1f, 0.5f, 0.0f, 0.5f);
    MP_Params pr = reliefParams(0.1f, 0.5f, 1.0f, 0.5f);
    ASSERT_EQ(MP_calcPixelWaxPaint(w, h, left.data(), left.data(), 6, 6, &pl), 0);
    ASSERT_EQ(MP_calcPixelWaxPaint(w, h, right.data(), right.data(), 6, 6, &pr), 0);
    EXPECT_NE(px(left, w, 20, 6)[0], px(right, w, 20, 6)[0]);
    // The differences d = centre - neighbour weigh the right side positive:
    // a ramp rising to the right gives gx < 0, facing a light on the left.
    EXPECT_GT(px(left, w, 20, 6)[0], px(right, w, 20, 6)[0]);
}

TEST_F(Artistic, PlasticsNeverDarkensAndItsLayerPathFollowsTheOpacity)
{
    const int w = 32, h = 20;
    const Image src = noise(w, h, 7);
    Image out(src.size());
    MP_Params p = reliefParams(0.2f, 0.6f, 0.75f, 0.25f);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelPlastics", w, h, const_cast<unsigned short *>(src.data()), out.data(), 6,
                               6, &p, -1, 0.0f, 1.0f),
              0);
    bool brighter = false;
    for (std::size_t i = 0; i < src.size(); ++i) {
        ASSERT_GE(out[i], src[i]) << i;
        brighter = brighter || out[i] > src[i];
    }
    EXPECT_TRUE(brighter);
    // Opacity 0 % through the layer worker keeps the source (through the
    // float scale: at most one code lower).
    Image kept(src.size());
    p.p[3][1] = 0.0f;
    ASSERT_EQ(MP_calcPixelPlastics(w, h, const_cast<unsigned short *>(src.data()), kept.data(), 6, 6, &p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(kept[i], src[i], 1) << i;
}

TEST_F(Artistic, ReliefWrapsAroundInPanoramaMode)
{
    // Dark left half column strip at the right edge: without panorama the
    // left border is flat, with it the relief at x = 0 sees the right edge.
    const int w = 30, h = 10;
    Image img = flat(w, h, 30000, 30000, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = w - 4; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = 5000;
    MP_Params p = reliefParams(0.1f, 0.5f, 0.2f, 0.5f);
    Image plain = img, pano = img;
    ASSERT_EQ(MP_calcPixelWaxPaint(w, h, img.data(), plain.data(), 6, 6, &p), 0);
    MP_UI_SetPanoramaMode(1);
    const int rc = MP_calcPixelWaxPaint(w, h, img.data(), pano.data(), 6, 6, &p);
    MP_UI_SetPanoramaMode(0);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(px(plain, w, 0, 5)[0], px(plain, w, 10, 5)[0]);
    EXPECT_NE(px(pano, w, 0, 5)[0], px(plain, w, 0, 5)[0]);
    EXPECT_EQ(px(pano, w, 10, 5)[0], px(plain, w, 10, 5)[0]);
}

TEST_F(Artistic, ReliefInGroupsOfEightPixelsGivesThePlainBytes)
{
    // Sizes: a pixel, a column, a row, widths around the edge margins and
    // the group sizes, one past the row span the lights are taken in.
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {1, 40}, {53, 1}, {23, 9}, {30, 7}, {61, 23}, {100, 5}, {291, 6}};
    // Radius slider, the radius the kernel widths were filled for (larger
    // widths are cut at radius + 1; 0 leaves them empty), sharpness, light.
    const struct {
        float radius;
        int widths;
        float sharp, lx, ly;
    } settings[] = {{0.02f, 1, 0.5f, 0.5f, 0.5f},  {0.1f, 5, 0.0f, 0.2f, 0.8f},   {0.2f, 10, 0.5f, 0.42f, 0.9f},
                    {0.2f, 30, 1.0f, 1.0f, 0.0f}, {0.5f, 25, 0.7f, 0.65f, 0.3f}, {0.1f, 0, 0.5f, 0.3f, 0.3f}};
    enum Tail { Plain, Layer, Geometry };
    for (const auto &size : sizes) {
        const Image src = noise(size.w, size.h, unsigned(size.w * 131 + size.h));
        for (const auto &s : settings)
            for (const char *op : {"MP_calcPixelWaxPaint", "MP_calcPixelPlastics"})
                for (Tail tail : {Plain, Layer, Geometry})
                    for (int wrap : {0, 1}) {
                        SCOPED_TRACE(testing::Message() << op << " " << size.w << "x" << size.h << " radius "
                                                        << s.radius << " widths " << s.widths << " tail " << tail
                                                        << " wrap " << wrap);
                        MP_Params p = reliefParams(s.radius, s.sharp, s.lx, s.ly);
                        std::memset(p.lx, 0, sizeof p.lx);
                        if (s.widths > 0)
                            MP_calcKernelWidths(s.widths, &p);
                        if (tail == Layer) {
                            p.p[3][0] = 3.0f;
                            p.p[3][1] = 60.0f;
                        } else if (tail == Geometry) {
                            float *g = p.p[4];
                            g[0] = 1.0f, g[1] = 0.25f, g[2] = 1.0f, g[3] = 0.0f;
                            g[4] = 1.0f, g[5] = 1.0f, g[6] = 0.4f, g[7] = 0.5f;
                        }
                        MP_UI_SetPanoramaMode(wrap);
                        Image fast = src, plain(src.size());
                        MP_setFastPaths(true);
                        const int rcFast = MP_calcKernelCPU(op, size.w, size.h, fast.data(), fast.data(), 6, 6, &p,
                                                            -1, 0.0f, 1.0f);
                        MP_setFastPaths(false);
                        auto *in = const_cast<unsigned short *>(src.data());
                        const int rcPlain =
                            MP_calcKernelCPU(op, size.w, size.h, in, plain.data(), 6, 6, &p, -1, 0.0f, 1.0f);
                        MP_setFastPaths(true);
                        MP_UI_SetPanoramaMode(0);
                        ASSERT_EQ(rcFast, 0);
                        ASSERT_EQ(rcPlain, 0);
                        std::size_t differing = 0;
                        for (std::size_t i = 0; i < src.size(); ++i)
                            differing += fast[i] != plain[i];
                        ASSERT_EQ(differing, 0u);
                    }
    }
}

TEST_F(Artistic, ReliefWithoutItsPlaneOrColumnTableReturnsMinusOneUntouched)
{
    const int w = 16, h = 8;
    for (bool panorama : {false, true}) {
        SCOPED_TRACE(panorama);
        for (const char *kernel : {"MP_calcPixelWaxPaint", "MP_calcPixelPlastics"}) {
            Image img = noise(w, h, 3);
            const Image before = img;
            MP_Params p = reliefParams(0.1f, 0.5f, 0.4f, 0.4f);
            MP_ClearBuffer();
            MP_UI_SetPanoramaMode(panorama ? 1 : 0);
            if (panorama) {
                // The plane is had; only the column table of 3 x width ints fails.
                MP_getScratchBuffer(std::int64_t(w) * h * 4);
                MP_setAllocRefusal([](std::int64_t bytes) { return bytes == 16 * 3 * 4; });
            } else {
                MP_setAllocRefusal([](std::int64_t) { return true; });
            }
            EXPECT_EQ(MP_calcKernelCPU(kernel, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1);
            MP_setAllocRefusal(nullptr);
            MP_UI_SetPanoramaMode(0);
            MP_ClearBuffer();
            EXPECT_EQ(img, before);
        }
    }
}

TEST_F(Artistic, LuminanceFloatPlaneUsesFourteenBitWeights)
{
    const int w = 5, h = 3;
    Image img = noise(w, h, 11);
    MP_Params p = params(3);
    std::vector<float> plane(std::size_t(w) * h, -1.0f);
    ASSERT_EQ(MP_calcLuminanceFloatPlane(w, h, img.data(), plane.data(), &p), 0);
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    for (int i = 0; i < w * h; ++i) {
        const unsigned short *c = img.data() + std::size_t(i) * 3;
        EXPECT_EQ(plane[i], float((wr * c[0] + wg * c[1] + wb * c[2]) >> 14) * 0.000015259022f) << i;
    }
    EXPECT_EQ(MP_calcLuminanceFloatPlane(w, h, img.data(), nullptr, &p), -2);
    EXPECT_EQ(MP_calcLuminanceFloatPlane(0, h, img.data(), plane.data(), &p), -7);
}

// --- warp -------------------------------------------------------------------------

// Warp block: "Länge", "Leuchten", centre, a flat masking curve at `curve`.
MP_Params warpParams(float length, float glow, float cx, float cy, float curve)
{
    MP_Params p = params(4);
    p.p[0][0] = length;
    p.p[1][0] = glow;
    p.p[2][0] = cx;
    p.p[2][1] = cy;
    for (int k = 0; k < 6; ++k) {
        p.p[3][2 * k] = 0.2f * float(k);
        p.p[3][2 * k + 1] = curve;
    }
    return p;
}

TEST_F(Artistic, WarpAtTheCentreMixesThePixelWithItsOwnGlow)
{
    const int w = 21, h = 21;
    Image img = noise(w, h, 5);
    const Image src = img;
    MP_Params p = warpParams(0.5f, 0.8f, 10.0f / 21.0f, 10.0f / 21.0f, 1.0f);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelWarp", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    // dist = 0: one sample, a = c, glow min(2 c^2 x 0.707, 1), mixed 0.8 : 0.2.
    for (int ch = 0; ch < 3; ++ch) {
        const float c = float(px(src, w, 10, 10)[ch]) * 0.000015259022f;
        const float gc = MP_minf((c * c + c * c) * 0.707f, 1.0f);
        EXPECT_NEAR(px(img, w, 10, 10)[ch], int((0.8f * gc + 0.2f * c) * 65535.0f), 1) << ch;
    }
}

TEST_F(Artistic, WarpRaysGrowWithTheLengthAndTheCurveHoldsThemBack)
{
    // A bright disc in a black picture: long rays carry it to the corners,
    // the shortest rays (at most ten samples over a fraction of a pixel) do not.
    const int w = 80, h = 60;
    Image disc = flat(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x - 40) * (x - 40) + (y - 30) * (y - 30) < 100)
                for (int c = 0; c < 3; ++c)
                    disc[(std::size_t(y) * w + x) * 3 + c] = 60000;
    Image longRays = disc, shortRays = disc, masked = disc;
    MP_Params p = warpParams(1.0f, 0.0f, 0.5f, 0.5f, 1.0f);
    ASSERT_EQ(MP_calcPixelWarp(w, h, disc.data(), longRays.data(), 6, 6, &p), 0);
    EXPECT_GT(px(longRays, w, 70, 30)[0], 1000);
    p.p[0][0] = 0.0f;
    ASSERT_EQ(MP_calcPixelWarp(w, h, disc.data(), shortRays.data(), 6, 6, &p), 0);
    EXPECT_EQ(px(shortRays, w, 70, 30)[0], 0);
    EXPECT_EQ(px(shortRays, w, 0, 0)[0], 0);
    // A curve at 0 leaves every pixel as it was.
    MP_Params off = warpParams(1.0f, 0.5f, 0.5f, 0.5f, 0.0f);
    ASSERT_EQ(MP_calcPixelWarp(w, h, disc.data(), masked.data(), 6, 6, &off), 0);
    EXPECT_EQ(masked, disc);
    // Centre on the right and bottom border: held at width - 1, height - 1.
    MP_Params edge = warpParams(1.0f, 0.0f, 1.0f, 1.0f, 1.0f);
    Image corner = disc;
    ASSERT_EQ(MP_calcPixelWarp(w, h, disc.data(), corner.data(), 6, 6, &edge), 0);
    // The ray from the opposite corner crosses the disc; the centre pixel
    // itself keeps its black.
    EXPECT_GT(px(corner, w, 0, 0)[0], 1000);
    EXPECT_EQ(px(corner, w, w - 1, h - 1)[0], 0);
}

TEST_F(Artistic, WarpWithoutScratchReturnsMinusOneUntouched)
{
    const int w = 16, h = 8;
    Image img = noise(w, h, 9);
    const Image before = img;
    MP_Params p = warpParams(0.5f, 0.8f, 0.5f, 0.5f, 1.0f);
    MP_ClearBuffer();
    MP_setAllocRefusal([](std::int64_t) { return true; });
    EXPECT_EQ(MP_calcPixelWarp(w, h, img.data(), img.data(), 6, 6, &p), -1);
    MP_setAllocRefusal(nullptr);
    MP_ClearBuffer();
    EXPECT_EQ(img, before);
}

// The grouped ray walk (AVX2 lanes and portable lanes) gives the bits of the
// one-ray-at-a-time loop: random pictures, odd widths (rows that end inside
// a group), one column or row, rays of up to 5010 samples in pictures far
// smaller than the halo, the centre inside, at the borders and at corners,
// with and without a layer method.
TEST_F(Artistic, WarpGroupedRaysGiveTheBitsOfTheSingleRays)
{
    struct Case {
        int w, h;
        float length, cx, cy;
    };
    const Case cases[] = {{97, 61, 0.5f, 0.5f, 0.5f}, {97, 61, 1.0f, 0.0f, 0.0f}, {70, 33, 0.3f, 1.0f, 1.0f},
                          {33, 40, 1.0f, 1.0f, 0.0f}, {1, 45, 0.5f, 0.5f, 0.3f},  {45, 1, 0.5f, 0.2f, 0.5f},
                          {17, 9, 0.01f, 0.6f, 0.9f}, {1, 1, 1.0f, 0.5f, 0.5f},   {129, 5, 0.8f, 0.0f, 1.0f},
                          // rows of whole groups; rays of one group ending far apart near the centre
                          {64, 40, 1.0f, 0.3f, 0.7f}, {48, 20, 0.7f, 0.5f, 0.5f}, {32, 32, 1.0f, 1.0f, 1.0f}};
    for (const Case &c : cases)
        for (int layer = 0; layer < 2; ++layer) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " length " << c.length << " centre " << c.cx
                                            << "," << c.cy << " layer " << layer);
            const Image src = noise(c.w, c.h, unsigned(c.w * 31 + c.h));
            MP_Params p = warpParams(c.length, 0.6f, c.cx, c.cy, 0.7f);
            if (layer) {
                p.p[4][0] = 3.0f;
                p.p[4][1] = 70.0f;
            }
            Image plain = src;
            MP_setFastPaths(false);
            ASSERT_EQ(MP_calcPixelWarp(c.w, c.h, plain.data(), plain.data(), 6, 6, &p), 0);
            MP_setFastPaths(true);
            if (c.w > 2 && c.h > 2) {
                EXPECT_NE(plain, src);
            }
            for (bool portable : {false, true}) {
                MP_setFastPaths(portable ? MP_FastPathForms::WithoutAvx2 : MP_FastPathForms::All);
                Image grouped = src;
                ASSERT_EQ(MP_calcPixelWarp(c.w, c.h, grouped.data(), grouped.data(), 6, 6, &p), 0);
                MP_setFastPaths(true);
                std::size_t differing = 0;
                for (std::size_t i = 0; i < grouped.size(); ++i)
                    differing += grouped[i] != plain[i];
                EXPECT_EQ(differing, 0u) << (portable ? "portable" : "native");
            }
        }
}

// Rays that pass the picture's last pixel read no word past the buffer's
// end: the source ends right before a page that may not be read, and the
// rows are whole groups of lanes, so the walk reaches that pixel with every
// lane of its group alive. The bits are those of the single rays.
TEST_F(Artistic, WarpRaysThroughTheLastPixelStayInsideThePicture)
{
    struct Case {
        int w, h;
        float length, cx, cy;
    };
    // Centres inside the last pixel (not on its corner, where no ray arrives).
    const Case cases[] = {{32, 9, 1.0f, 0.99f, 0.99f}, {48, 5, 0.4f, 0.995f, 0.95f}, {16, 16, 1.0f, 0.99f, 0.97f},
                          {64, 3, 0.02f, 0.9f, 0.1f}};
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " length " << c.length << " centre " << c.cx << ","
                                        << c.cy);
        const Image src = noise(c.w, c.h, unsigned(c.w * 7 + c.h));
        const std::size_t bytes = src.size() * sizeof(unsigned short);
        const std::size_t span = (bytes + page - 1) / page * page;
        void *base = mmap(nullptr, span + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(base, MAP_FAILED);
        ASSERT_EQ(mprotect(static_cast<char *>(base) + span, page, PROT_NONE), 0);
        auto *guarded = reinterpret_cast<unsigned short *>(static_cast<char *>(base) + span - bytes);
        std::memcpy(guarded, src.data(), bytes);
        MP_Params p = warpParams(c.length, 0.6f, c.cx, c.cy, 0.7f);
        Image plain(src.size()), fast(src.size());
        MP_setFastPaths(false);
        EXPECT_EQ(MP_calcPixelWarp(c.w, c.h, guarded, plain.data(), 6, 6, &p), 0);
        MP_setFastPaths(true);
        EXPECT_EQ(MP_calcPixelWarp(c.w, c.h, guarded, fast.data(), 6, 6, &p), 0);
        munmap(base, span + page);
        EXPECT_NE(plain, src);
        EXPECT_EQ(fast, plain);
    }
}

// --- halftone ---------------------------------------------------------------------

MP_Params halftoneParams(float size, float intensity, float sharpness)
{
    MP_Params p = params(3);
    p.p[0][0] = size;
    p.p[1][0] = intensity;
    p.p[2][0] = sharpness;
    return p;
}

TEST_F(Artistic, HalftoneDrawsDotsOnTheStaggeredScreenAndNoneOnWhite)
{
    // "Größe" 0 at full size: S = 2, l = 2, cells 4 apart. A grey of 40000
    // with q = 1 gives K = 0.389 x 2.828 = 1.1: one-pixel dots at the cell
    // centres, black with "Intensität" 100 %.
    const int w = 17, h = 13;
    Image img = flat(w, h, 40000, 40000, 40000);
    MP_Params p = halftoneParams(0.0f, 1.0f, 0.0f);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelHalftone", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows of centres at y = 0, 4, 8 ... start at x = -4, -2, -4 ...
            const bool centre = y % 4 == 0 && ((y / 4) % 2 == 0 ? x % 4 == 0 : x % 4 == 2);
            EXPECT_EQ(px(img, w, x, y)[1], centre ? 0 : 40000) << x << "," << y;
        }
    // A white picture gets no dot; "Intensität" 0 changes nothing either.
    Image white = flat(w, h, 65535, 65535, 65535);
    const Image whiteBefore = white;
    MP_Params big = halftoneParams(1.0f, 1.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelHalftone(w, h, white.data(), white.data(), 6, 6, &big), 0);
    EXPECT_EQ(white, whiteBefore);
    Image grey = flat(w, h, 20000, 30000, 40000);
    const Image greyBefore = grey;
    MP_Params none = halftoneParams(0.3f, 0.0f, 0.0f);
    ASSERT_EQ(MP_calcPixelHalftone(w, h, grey.data(), grey.data(), 6, 6, &none), 0);
    EXPECT_EQ(grey, greyBefore);
}

TEST_F(Artistic, HalftoneInPlaceDarkensOverlapsAndTheLayerPathBlends)
{
    // Dark cells with q = 1: K = 1.414 S reaches the neighbouring cells.
    const int w = 40, h = 30;
    const Image src = flat(w, h, 12000, 12000, 12000);
    Image separate(src.size()), inPlace = src;
    MP_Params p = halftoneParams(0.1f, 0.6f, 0.0f);
    ASSERT_EQ(MP_calcPixelHalftone(w, h, const_cast<unsigned short *>(src.data()), separate.data(), 6, 6, &p), 0);
    ASSERT_EQ(MP_calcPixelHalftone(w, h, inPlace.data(), inPlace.data(), 6, 6, &p), 0);
    bool darker = false;
    for (std::size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(inPlace[i], separate[i]) << i;
        darker = darker || inPlace[i] < separate[i];
    }
    EXPECT_TRUE(darker);
    // Opacity 0 % through the blend: the source comes back.
    Image blended(src.size());
    p.p[3][1] = 0.0f;
    ASSERT_EQ(MP_calcPixelHalftone(w, h, const_cast<unsigned short *>(src.data()), blended.data(), 6, 6, &p), 0);
    EXPECT_EQ(blended, src);
}

TEST_F(Artistic, HalftoneWithoutScratchReturnsMinusOneUntouched)
{
    const int w = 16, h = 8;
    Image img = flat(w, h, 1000, 2000, 3000);
    const Image before = img;
    MP_Params p = halftoneParams(0.5f, 0.5f, 0.5f);
    MP_ClearBuffer();
    MP_setAllocRefusal([](std::int64_t) { return true; });
    EXPECT_EQ(MP_calcPixelHalftone(w, h, img.data(), img.data(), 6, 6, &p), -1);
    MP_setAllocRefusal(nullptr);
    MP_ClearBuffer();
    EXPECT_EQ(img, before);
}

// --- black and white ----------------------------------------------------------------

// Black and white block with a flat masking curve at `curve`.
MP_Params blackWhiteParams(float radius, float whitePoint, float curve)
{
    MP_Params p = params(3);
    p.loopstep = 1;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 50.0f;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = radius;
    p.p[1][0] = whitePoint;
    for (int k = 0; k < 6; ++k) {
        p.p[2][2 * k] = 0.2f * float(k);
        p.p[2][2 * k + 1] = curve;
    }
    MP_calcKernelWidths(MP_max(1, int(radius * 500.0f)), &p);
    return p;
}

TEST_F(Artistic, BlackWhiteThresholdsByTheNeighbourhoodHistogram)
{
    const int w = 30, h = 20;
    const Image src = noise(w, h, 21);
    // White point 100 %: every pixel below full white becomes black.
    Image all = src;
    MP_Params p = blackWhiteParams(0.01f, 1.0f, 1.0f);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelBlackWhite", w, h, all.data(), all.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              0);
    for (unsigned short v : all)
        ASSERT_EQ(v, 0);
    // White point 30 % on a left-dark, right-bright picture: near the split
    // more than 30 % of every window is dark, so the threshold is the upper
    // edge of the dark bin and the halves split into black and white.
    Image halves = flat(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short v = x < w / 2 ? 20000 : 45000;
            for (int c = 0; c < 3; ++c)
                halves[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(v + (x + y) % 7 * 10);
        }
    p = blackWhiteParams(0.02f, 0.3f, 1.0f);
    ASSERT_EQ(MP_calcPixelBlackWhite(w, h, halves.data(), halves.data(), 6, 6, &p), 0);
    EXPECT_EQ(px(halves, w, 13, 10)[0], 0);
    EXPECT_EQ(px(halves, w, 16, 10)[0], 65535);
    // A masking curve at 0 leaves the picture as it was (through the float
    // scale: one code lower at most).
    Image kept = src;
    p = blackWhiteParams(0.02f, 0.5f, 0.0f);
    ASSERT_EQ(MP_calcPixelBlackWhite(w, h, kept.data(), kept.data(), 6, 6, &p), 0);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(kept[i], src[i], 1) << i;
}

TEST_F(Artistic, BlackWhiteWithoutItsPlaneOrColumnTableReturnsMinusOneUntouched)
{
    const int w = 16, h = 8;
    for (bool panorama : {false, true}) {
        SCOPED_TRACE(panorama);
        Image img = noise(w, h, 4);
        const Image before = img;
        MP_Params p = blackWhiteParams(0.01f, 0.5f, 1.0f);
        MP_ClearBuffer();
        MP_UI_SetPanoramaMode(panorama ? 1 : 0);
        if (panorama) {
            MP_getScratchBuffer(std::int64_t(w) * h * 4);
            MP_setAllocRefusal([](std::int64_t bytes) { return bytes == 16 * 3 * 4; });
        } else {
            MP_setAllocRefusal([](std::int64_t) { return true; });
        }
        EXPECT_EQ(MP_calcPixelBlackWhite(w, h, img.data(), img.data(), 6, 6, &p), -1);
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer();
        EXPECT_EQ(img, before);
        // With its table the panorama run works and wraps.
        EXPECT_EQ(MP_calcPixelBlackWhite(w, h, img.data(), img.data(), 6, 6, &p), 0);
        MP_UI_SetPanoramaMode(0);
    }
}

// --- polygon mosaic and its region workers -----------------------------------------------

// Polygonize block: fineness, corners slider (0: three, 1: four), no relief,
// no outline, no structure, no merging unless asked.
MP_Params polygonParams(float fineness, float corners)
{
    MP_Params p = params(8);
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
    p.p[1][0] = fineness;
    p.p[3][0] = corners;
    MP_calcKernelWidths(1, &p);
    return p;
}

// A diagonal ramp: every cell has its own mean colour.
Image ramp(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *q = img.data() + (std::size_t(y) * w + x) * 3;
            q[0] = (unsigned short)(x * 600 + y * 7);
            q[1] = (unsigned short)(y * 1100 + x * 3);
            q[2] = (unsigned short)(20000 + x * 100 + y * 200);
        }
    return img;
}

std::size_t colourCount(const Image &img)
{
    std::vector<std::uint64_t> colours;
    for (std::size_t i = 0; i < img.size(); i += 3)
        colours.push_back((std::uint64_t(img[i]) << 32) | (std::uint64_t(img[i + 1]) << 16) | img[i + 2]);
    std::sort(colours.begin(), colours.end());
    return std::size_t(std::unique(colours.begin(), colours.end()) - colours.begin());
}

TEST_F(Artistic, PolygonizeCutsTheGridByFinenessAndAspect)
{
    // "Feinheit" 0: n = 5; a 2:1 picture gets G = 5 and M = int(5 / 2) = 2
    // cells: 10 regions with four corners, 20 triangles with three.
    const int w = 100, h = 50;
    Image quads = ramp(w, h), triangles = ramp(w, h);
    MP_Params p = polygonParams(0.0f, 1.0f);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelPolygonize", w, h, quads.data(), quads.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              0);
    EXPECT_EQ(colourCount(quads), 10u);
    MP_Params q = polygonParams(0.0f, 0.0f);
    ASSERT_EQ(MP_calcPixelPolygonize(w, h, triangles.data(), triangles.data(), 6, 6, &q), 0);
    EXPECT_EQ(colourCount(triangles), 20u);
    // The same input gives the same polygons (fixed seed).
    Image again = ramp(w, h);
    ASSERT_EQ(MP_calcPixelPolygonize(w, h, again.data(), again.data(), 6, 6, &q), 0);
    EXPECT_EQ(again, triangles);
    // Merging with the widest threshold (4096) joins the triangles of a
    // gentle ramp whose means lie closer than that; without it all 20 stay.
    Image gentle(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                gentle[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(20000 + x * 60 + y * 30 + c);
    Image separate = gentle, merged = gentle;
    ASSERT_EQ(MP_calcPixelPolygonize(w, h, separate.data(), separate.data(), 6, 6, &q), 0);
    EXPECT_EQ(colourCount(separate), 20u);
    q.p[6][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelPolygonize(w, h, merged.data(), merged.data(), 6, 6, &q), 0);
    EXPECT_LT(colourCount(merged), 20u);
    EXPECT_GT(colourCount(merged), 1u);
}

TEST_F(Artistic, PolygonizeOfAStripeFillsItWithItsAverage)
{
    // More than n times wider than high: M = 0, no triangle, label 0 for all.
    const int w = 60, h = 4;
    Image img = ramp(w, h);
    double sum[3] = {0, 0, 0};
    for (std::size_t i = 0; i < img.size(); ++i)
        sum[i % 3] += img[i];
    MP_Params p = polygonParams(0.0f, 1.0f);
    ASSERT_EQ(MP_calcPixelPolygonize(w, h, img.data(), img.data(), 6, 6, &p), 0);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(px(img, w, 17, 2)[c], int(sum[c] / (w * h))) << c;
    EXPECT_EQ(colourCount(img), 1u);
}

TEST_F(Artistic, PolygonizeWithoutWorkingMemoryReturnsMinusOneUntouched)
{
    const int w = 40, h = 30;
    Image img = ramp(w, h);
    const Image before = img;
    MP_Params p = polygonParams(0.5f, 1.0f);
    p.p[2][0] = 0.5f; // with relief
    for (std::int64_t refuse : {std::int64_t(w) * h * 6, std::int64_t(88000) * 4})
    {
        static std::int64_t s_refused;
        s_refused = refuse;
        MP_setAllocRefusal([](std::int64_t bytes) { return bytes == s_refused; });
        EXPECT_EQ(MP_calcPixelPolygonize(w, h, img.data(), img.data(), 6, 6, &p), -1);
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(img, before);
    }
}

TEST_F(Artistic, RegionWorkersOutlineBordersAndTransferLuminance)
{
    // Labels: left half 0, right half 1, a 4 x 3 picture.
    const int w = 4, h = 3;
    std::vector<std::int32_t> labels = {0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1};
    const unsigned short palette[8] = {1000, 2000, 3000, 0, 50000, 40000, 30000, 0};
    Image a = flat(w, h, 0, 0, 0);
    mp_artistic::ArtState st;
    st.width = w;
    st.height = h;
    st.imageA = a.data();
    st.labels = labels.data();
    st.palette = palette;
    MP_Params p = params(8);
    TaskFuncParams job{};
    job.params = &p;
    job.shared = &st;
    job.ystart = 0;
    job.yend = h;
    mp_artistic::regionFillWorker(job);
    EXPECT_EQ(px(a, w, 0, 0)[0], 1000);
    EXPECT_EQ(px(a, w, 3, 2)[1], 40000);
    // Outline with f = 1: the border columns take the colour exactly; a
    // one-row band at the top compares its row with itself above.
    st.factor = 1.0f;
    st.outline[0] = 0.5f;
    st.outline[1] = 0.25f;
    st.outline[2] = 1.0f;
    job.yend = 1;
    mp_artistic::regionOutlineWorker(job);
    EXPECT_EQ(px(a, w, 1, 0)[0], int(0.5f * 65535.0f));
    EXPECT_EQ(px(a, w, 2, 0)[2], 65535);
    EXPECT_EQ(px(a, w, 0, 0)[0], 1000); // inside its region
    EXPECT_EQ(px(a, w, 1, 1)[0], 1000); // row 1 was not in the band
    // Luminance transfer: a black pixel of image B stays black; f = 1 takes
    // image A's luminance.
    Image b = flat(w, h, 10000, 10000, 10000);
    b[0] = b[1] = b[2] = 0;
    Image ref = flat(w, h, 30000, 30000, 30000);
    st.imageA = ref.data();
    st.imageB = b.data();
    job.yend = h;
    mp_artistic::luminanceTransferWorker(job);
    EXPECT_EQ(px(b, w, 0, 0)[0], 0);
    EXPECT_NEAR(px(b, w, 2, 1)[0], 30000, 2);
}

// --- kaleidoscope and abstract painting ---------------------------------------------------

TEST_F(Artistic, KaleidoskopIsSymmetricAroundItsCentreAndNeverDarkerThanItsPasses)
{
    // A flat picture stays flat through the folds; the contrast step then
    // keeps a single value. A spot off the centre is repeated n times.
    const int w = 41, h = 41;
    Image img = flat(w, h, 10000, 10000, 10000);
    for (int y = 8; y < 12; ++y)
        for (int x = 18; x < 23; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = 60000;
    MP_UI_SetFrameIndex(0); // frame time 0
    MP_Params p = params(5);
    p.p[0][0] = 1.0f / 13.0f; // n = 4
    p.p[1][0] = 0.5f;         // no twist
    p.p[3][0] = 0.0f;
    p.p[4][0] = 20.5f / 41.0f;
    p.p[4][1] = 20.5f / 41.0f;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelKaleidoskop", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    // Four folds: the spot above the centre also shows left, right and below.
    const int up = px(img, w, 20, 10)[0];
    EXPECT_NEAR(px(img, w, 20, 30)[0], up, up / 10 + 2);
    EXPECT_NEAR(px(img, w, 10, 20)[0], up, up / 10 + 2);
    EXPECT_NEAR(px(img, w, 30, 20)[0], up, up / 10 + 2);
    EXPECT_GT(up, px(img, w, 3, 3)[0]);
    // Without its work images: -1, untouched.
    Image keep = flat(w, h, 1, 2, 3);
    const Image before = keep;
    MP_setAllocRefusal([](std::int64_t bytes) { return bytes == 41 * 41 * 6; });
    EXPECT_EQ(MP_calcPixelKaleidoskop(w, h, keep.data(), keep.data(), 6, 6, &p), -1);
    EXPECT_EQ(MP_calcPixelPointilize(w, h, keep.data(), keep.data(), 6, 6, &p), -1);
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(keep, before);
}

TEST_F(Artistic, PointilizeSpreadsTheMostSalientColourAndKeepsTheBorder)
{
    // One saturated pixel in a grey field: with "Glättung" 0 its colour is
    // copied one ring further every pass; border pixels stay as they are.
    const int w = 15, h = 15;
    Image img = flat(w, h, 20000, 20000, 20000);
    unsigned short *spot = img.data() + (std::size_t(7) * w + 7) * 3;
    spot[0] = 65535;
    spot[1] = 0;
    spot[2] = 0;
    MP_Params p = params(2);
    p.p[0][0] = 2.0f / 49.0f; // N = 3 at full size
    p.p[1][0] = 0.0f;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelPointilize", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              0);
    EXPECT_EQ(px(img, w, 7, 7)[0], 65535);
    EXPECT_EQ(px(img, w, 9, 9)[0], 65535); // two rings out after three passes
    EXPECT_EQ(px(img, w, 0, 7)[0], 20000); // border column copied
    // A picture two pixels high is all border and passes through unchanged.
    Image thin = noise(9, 2, 3);
    const Image thinBefore = thin;
    ASSERT_EQ(MP_calcPixelPointilize(9, 2, thin.data(), thin.data(), 6, 6, &p), 0);
    EXPECT_EQ(thin, thinBefore);
}

// Noise, or a ramp rising to the right and down with a little noise, whose
// saliency climbs far enough for every pass to move colour.
Image foldPicture(int w, int h, unsigned seed, bool ramp)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                seed = seed * 1664525u + 1013904223u;
                const unsigned n = seed >> 16;
                img[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)(ramp ? (x * 900 + y * 300 + c * 5000 + (n & 1023)) % 65536 : n);
            }
    return img;
}

struct FoldSize {
    int w, h;
};
// A pixel, a column, a row, all-border strips, widths around the 16-pixel
// groups of the choice loop, tall and thin, and one of several 64 x 16
// tiles of the kaleidoscope's passes with cut tiles at its edges.
const FoldSize kFoldSizes[] = {{1, 1},  {1, 30},  {40, 1},  {2, 9},   {9, 2},  {3, 3},
                               {17, 5}, {18, 7},  {35, 19}, {61, 23}, {4, 60}, {133, 37}};

// Runs kernel on a copy of src with the fast paths on and off and counts
// the differing values.
void expectFastEqualsPlain(const char *kernel, const FoldSize &s, const Image &src, const MP_Params &p,
                           MP_FastPathForms forms = MP_FastPathForms::All)
{
    Image fast(src.size()), plain(src.size());
    MP_Params pf = p, pp = p;
    auto *in = const_cast<unsigned short *>(src.data());
    MP_setFastPaths(false);
    const int rcPlain = MP_calcKernelCPU(kernel, s.w, s.h, in, plain.data(), 6, 6, &pp, -1, 0.0f, 1.0f);
    MP_setFastPaths(forms);
    const int rcFast = MP_calcKernelCPU(kernel, s.w, s.h, in, fast.data(), 6, 6, &pf, -1, 0.0f, 1.0f);
    MP_setFastPaths(true);
    ASSERT_EQ(rcPlain, 0);
    ASSERT_EQ(rcFast, 0);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < src.size(); ++i)
        differing += fast[i] != plain[i];
    EXPECT_EQ(differing, 0u);
}

TEST_F(Artistic, KaleidoskopSampleTableGivesThePlainBytes)
{
    // Corners, twist, zoom, contrast, centre (inside, a corner, off the
    // picture, far enough away for the wrapped read to reduce it), layer.
    const struct {
        float corners, twist, zoom, contrast, cx, cy;
        bool layer;
    } settings[] = {{0.25f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, false}, {0.0f, 0.1f, 0.7f, 0.0f, 0.0f, 0.0f, false},
                    {1.0f, 0.9f, 1.0f, 1.0f, 0.3f, 0.8f, true},   {0.6f, 0.5f, 0.3f, 0.2f, -0.7f, 1.4f, false},
                    {0.4f, 0.0f, 0.5f, 0.8f, 30.0f, -25.0f, true}};
    for (const FoldSize &s : kFoldSizes)
        for (bool ramp : {false, true}) {
            const Image src = foldPicture(s.w, s.h, unsigned(s.w * 31 + s.h), ramp);
            for (int frame : {0, 7})
                for (const auto &k : settings) {
                    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " ramp " << ramp << " frame " << frame
                                                    << " corners " << k.corners << " centre " << k.cx << ","
                                                    << k.cy);
                    MP_UI_SetFrameIndex(frame);
                    MP_Params p = params(5);
                    p.p[0][0] = k.corners;
                    p.p[1][0] = k.twist;
                    p.p[2][0] = k.zoom;
                    p.p[3][0] = k.contrast;
                    p.p[4][0] = k.cx;
                    p.p[4][1] = k.cy;
                    if (k.layer) {
                        p.p[5][0] = 2.0f;
                        p.p[5][1] = 70.0f;
                    }
                    expectFastEqualsPlain("MP_calcPixelKaleidoskop", s, src, p);
                }
        }
    MP_UI_SetFrameIndex(0);
}

TEST_F(Artistic, PointilizeWorkedOutChoicesGiveThePlainBytes)
{
    // Brush (passes 1, 2, 3, 25, 50 at full size), smoothing (0 walks the
    // choices, the others repeat the mixing passes; 0.7 gives an odd weight
    // c = 181, whose sums reach every remainder of the shift), preview
    // scale, layer; the choice in AVX2 and in the portable vector halves.
    const struct {
        float brush, smooth, scale;
        bool layer;
    } settings[] = {{0.0f, 0.0f, 1.0f, false},   {1.0f / 49.0f, 0.0f, 1.0f, false}, {2.0f / 49.0f, 0.0f, 1.0f, true},
                    {0.505f, 0.0f, 1.0f, false}, {1.0f, 0.0f, 1.0f, false},         {0.505f, 0.0f, 0.5f, false},
                    {2.0f / 49.0f, 0.3f, 1.0f, false}, {0.505f, 1.0f, 1.0f, true},  {1.0f, 0.05f, 1.0f, false},
                    {3.0f / 49.0f, 0.7f, 1.0f, false}};
    for (const FoldSize &s : kFoldSizes)
        for (bool ramp : {false, true}) {
            const Image src = foldPicture(s.w, s.h, unsigned(s.w * 17 + s.h), ramp);
            for (const auto &k : settings) {
                SCOPED_TRACE(testing::Message() << s.w << "x" << s.h << " ramp " << ramp << " brush " << k.brush
                                                << " smooth " << k.smooth << " scale " << k.scale);
                MP_Params p = params(2);
                p.previewscalingfactor = k.scale;
                p.p[0][0] = k.brush;
                p.p[1][0] = k.smooth;
                if (k.layer) {
                    p.p[2][0] = 5.0f;
                    p.p[2][1] = 60.0f;
                }
                for (MP_FastPathForms forms : {MP_FastPathForms::All, MP_FastPathForms::WithoutAvx2})
                    expectFastEqualsPlain("MP_calcPixelPointilize", s, src, p, forms);
            }
        }
}

// --- texture-based operators ------------------------------------------------------------

// Fills texture slot n with a width x height RGB48 picture of one value
// (opaque wherever red is not 0).
void fillSlot(int n, int w, int h, unsigned short value, int channels = 6)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(n, w, h, channels, 0), 0);
    unsigned char *b = MP_UI_GetTextureSlotBuffer(n);
    if (channels == 6) {
        auto *t = reinterpret_cast<unsigned short *>(b);
        for (std::size_t i = 0; i < std::size_t(w) * h * 3; ++i)
            t[i] = value;
    } else {
        std::memset(b, value >> 8, std::size_t(w) * h * std::size_t(channels));
    }
}

// Lengths of the runs of equal pixels along a row or column (inner runs only).
std::vector<int> innerRuns(const Image &img, int w, int fixed, int n, bool alongColumn)
{
    std::vector<int> runs;
    int start = 0;
    auto at = [&](int i) { return alongColumn ? px(img, w, fixed, i) : px(img, w, i, fixed); };
    for (int i = 1; i <= n; ++i)
        if (i == n || std::memcmp(at(i), at(start), 6) != 0) {
            if (start > 0 && i < n)
                runs.push_back(i - start);
            start = i;
        }
    return runs;
}

TEST_F(Artistic, CubifyDefaultsLayCellsOfTwentyWithAVerticalStepOfSixteen)
{
    fillSlot(3, 512, 512, 43690); // opaque cubes that keep the colour
    const int w = 120, h = 100;
    Image across = flat(w, h, 0, 0, 0), down = flat(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                across[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(x * 500);
                down[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(y * 600);
            }
    MP_Params p = params(4);
    p.p[0][0] = 0.43f;
    p.p[2][0] = 0.125f;
    for (int k = 0; k < 6; ++k) {
        p.p[3][2 * k] = 0.2f * float(k);
        p.p[3][2 * k + 1] = 1.0f;
    }
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelCubify", w, h, across.data(), across.data(), 6, 6, &p, -1, 0.0f, 1.0f),
              0);
    ASSERT_EQ(MP_calcPixelCubify(w, h, down.data(), down.data(), 6, 6, &p), 0);
    for (int r : innerRuns(across, w, 50, w, false))
        EXPECT_EQ(r, 20);
    for (int r : innerRuns(down, w, 50, h, true))
        EXPECT_EQ(r, 16);
    EXPECT_FALSE(innerRuns(down, w, 50, h, true).empty());
    MP_UI_FreeTextureSlot(3);
}

TEST_F(Artistic, CubifyWithAnEmptyOrUnfitSlotReturnsMinusOneUntouched)
{
    const int w = 30, h = 20;
    Image img = noise(w, h, 8);
    const Image before = img;
    MP_Params p = params(4);
    p.p[0][0] = 1.0f; // S = 8: rows 448 .. 448 + 2o of the slot
    MP_UI_FreeTextureSlot(3);
    EXPECT_EQ(MP_calcPixelCubify(w, h, img.data(), img.data(), 6, 6, &p), -1);
    fillSlot(3, 512, 460, 43690); // too short for the largest cube
    EXPECT_EQ(MP_calcPixelCubify(w, h, img.data(), img.data(), 6, 6, &p), -1);
    fillSlot(3, 512, 512, 43690, 3); // 8-bit texels where 16-bit ones are read
    EXPECT_EQ(MP_calcPixelCubify(w, h, img.data(), img.data(), 6, 6, &p), -1);
    EXPECT_EQ(img, before);
    MP_UI_FreeTextureSlot(3);
}

// --- photo mosaics -------------------------------------------------------------------------

// The grouped tile search (16 differences at a time, eight blocks walking
// the library together) chooses the tiles of the one-block search: noisy
// gradients (so that tiles are dropped after different rows), one block,
// one column, rows of many blocks ending in a part group, small and large
// tiles, with and without a layer method.
TEST_F(Artistic, FotoMosaikGroupedSearchChoosesTheTilesOfTheBlockSearch)
{
    struct Case {
        int w, h;
        float size, count;
    };
    const Case cases[] = {{97, 61, 0.75f, 0.56f}, {5, 5, 0.0f, 0.0f},   {1, 45, 0.5f, 0.3f},
                          {263, 40, 1.0f, 0.2f},  {300, 23, 0.0f, 1.0f}, {61, 97, 0.4f, 0.5f}};
    for (const Case &c : cases)
        for (int layer = 0; layer < 2; ++layer) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " size " << c.size << " count " << c.count
                                            << " layer " << layer);
            Image src = noise(c.w, c.h, unsigned(c.w + 7 * c.h));
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x)
                    for (int ch = 0; ch < 3; ++ch) {
                        unsigned short &v = src[(std::size_t(y) * c.w + x) * 3 + ch];
                        v = (unsigned short)((v / 4 + (x * 40000 / c.w + y * (ch + 1) * 9000 / c.h)) % 65536);
                    }
            MP_Params p = params(3);
            p.p[0][0] = c.size;
            p.p[1][0] = c.count;
            p.p[2][0] = 0.5f;
            if (layer) {
                p.p[3][0] = 5.0f;
                p.p[3][1] = 60.0f;
            }
            MP_Params q = p;
            Image plain(src.size()), grouped(src.size());
            MP_setFastPaths(false);
            ASSERT_EQ(MP_calcPixelFotoMosaik(c.w, c.h, src.data(), plain.data(), 6, 6, &p), 0);
            MP_setFastPaths(true);
            ASSERT_EQ(MP_calcPixelFotoMosaik(c.w, c.h, src.data(), grouped.data(), 6, 6, &q), 0);
            if (c.w > 5) {
                EXPECT_NE(plain, src);
            }
            std::size_t differing = 0;
            for (std::size_t i = 0; i < grouped.size(); ++i)
                differing += grouped[i] != plain[i];
            EXPECT_EQ(differing, 0u);
        }
}

TEST_F(Artistic, ThemeMosaikTypeSelectsSlots540To542)
{
    const int w = 40, h = 30;
    const struct {
        float typ;
        int slot;
    } cases[] = {{0.0f, 540}, {0.5f, 541}, {1.0f, 542}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.slot);
        for (int s = 540; s <= 542; ++s)
            MP_UI_FreeTextureSlot(s);
        for (int s = 540; s <= 542; ++s)
            if (s != c.slot)
                fillSlot(s, 384, 384, 30000);
        Image img = noise(w, h, 2);
        const Image before = img;
        MP_Params p = params(3);
        p.p[0][0] = c.typ;
        EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelThemeMosaik", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f),
                  -1);
        EXPECT_EQ(img, before);
        fillSlot(c.slot, 384, 384, 30000);
        p.p[2][0] = 0.0f; // no toning: the flat tile itself, in one of its powers
        ASSERT_EQ(MP_calcPixelThemeMosaik(w, h, img.data(), img.data(), 6, 6, &p), 0);
        const float v = 30000.0f * 0.000015259022f;
        bool isPower = false;
        for (float g : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f})
            isPower = isPower || px(img, w, 11, 7)[0] == int(std::pow(v, g) * 65535.0f);
        EXPECT_TRUE(isPower) << px(img, w, 11, 7)[0];
    }
    for (int s = 540; s <= 542; ++s)
        MP_UI_FreeTextureSlot(s);
}

TEST_F(Artistic, FotoMosaikTonesTilesTowardsTheirBlockAndKeepsBlackBlocksBlack)
{
    // Left half black, right half a grey ramp. Full toning: black blocks stay
    // black (L = 0.001, T = 0); every block keeps its mean within rounding.
    const int w = 60, h = 40;
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * w + x) * 3 + c] = x < 30 ? 0 : (unsigned short)(20000 + x * 300 + y * 50);
    MP_Params p = params(3);
    p.p[0][0] = 0.75f;
    p.p[1][0] = 0.56f;
    p.p[2][0] = 1.0f;
    Image out(img.size());
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelFotoMosaik", w, h, img.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    EXPECT_EQ(px(out, w, 3, 3)[0], 0);
    EXPECT_EQ(px(out, w, 25, 30)[2], 0);
    EXPECT_GT(px(out, w, 50, 20)[0], 10000);
    // Without room for the library: -1, untouched.
    Image keep = img;
    MP_setAllocRefusal([](std::int64_t bytes) { return bytes > 60 * 40 * 6; });
    EXPECT_EQ(MP_calcPixelFotoMosaik(w, h, keep.data(), keep.data(), 6, 6, &p), -1);
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(keep, img);
}

// --- bubble tea, air and soap bubbles ------------------------------------------------------

TEST_F(Artistic, BubbleTeaCellsAreTwentyEightWideOnA2000PixelSide)
{
    // E = 2000 x 0.25 x 0.05 + 3 = 28: a flat picture repeats every 28 pixels.
    const int w = 2000, h = 2000;
    Image img = flat(w, h, 30000, 20000, 10000);
    MP_Params p = params(3);
    p.p[0][0] = 0.25f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.65f;
    p.p[2][1] = 0.35f;
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelBubble", w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    for (int x = 100; x < 160; ++x)
        ASSERT_EQ(std::memcmp(px(img, w, x, 300), px(img, w, x + 28, 300), 6), 0) << x;
    for (int y = 100; y < 160; ++y)
        ASSERT_EQ(std::memcmp(px(img, w, 500, y), px(img, w, 500, y + 28), 6), 0) << y;
    EXPECT_NE(std::memcmp(px(img, w, 100, 300), px(img, w, 113, 300), 6), 0);
    // Without its height buffer: -1, untouched.
    Image small = flat(20, 10, 5, 6, 7);
    const Image before = small;
    MP_setAllocRefusal([](std::int64_t bytes) { return bytes == 20 * 10 * 4; });
    EXPECT_EQ(MP_calcPixelBubble(20, 10, small.data(), small.data(), 6, 6, &p), -1);
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(small, before);
}

// Air or soap bubble block: density, size, intensity, emitter, centre.
MP_Params bubbleParams(float density, float intensity)
{
    MP_Params p = params(5);
    p.p[0][0] = density;
    p.p[1][0] = 0.5f;
    p.p[2][0] = intensity;
    p.p[3][0] = 1.0f;
    p.p[4][0] = p.p[4][1] = 0.5f;
    return p;
}

TEST_F(Artistic, BubblesGrowWithTheDensityAndNeedTheirSpritesAndBuffer)
{
    for (int slot = 40; slot <= 45; ++slot)
        fillSlot(slot, 32, 32, 50000);
    const int w = 120, h = 90;
    for (const char *kernel : {"MP_calcPixelAirBubbles", "MP_calcPixelSoapBubbles"}) {
        SCOPED_TRACE(kernel);
        // The same seed: the 10 bubbles of "Dichte" 0 are the first of the
        // 1000 of "Dichte" 1, and bubbles only add light.
        Image few = flat(w, h, 0, 0, 0), many = few, none = few;
        MP_Params p0 = bubbleParams(0.0f, 0.05f), p1 = bubbleParams(1.0f, 0.05f);
        ASSERT_EQ(MP_calcKernelCPU(kernel, w, h, few.data(), few.data(), 6, 6, &p0, -1, 0.0f, 1.0f), 0);
        ASSERT_EQ(MP_calcKernelCPU(kernel, w, h, many.data(), many.data(), 6, 6, &p1, -1, 0.0f, 1.0f), 0);
        double sumFew = 0, sumMany = 0;
        for (std::size_t i = 0; i < few.size(); ++i) {
            ASSERT_GE(many[i], few[i]) << i;
            sumFew += few[i];
            sumMany += many[i];
        }
        EXPECT_GT(sumFew, 0.0);
        EXPECT_GT(sumMany, 5.0 * sumFew); // many overlap near the emitter and saturate
        // Exactly 10 and 1000 bubbles: the generator is left after the last
        // draw, 7 draws a bubble for air bubbles and 4 for soap bubbles.
        const bool soap = std::strcmp(kernel, "MP_calcPixelSoapBubbles") == 0;
        for (auto [density, count] : {std::pair{0.0f, 10}, std::pair{1.0f, 1000}}) {
            MP_setRandomSeed(soap ? 2251379321u : 305419896u);
            for (int i = 0; i < count * (soap ? 4 : 7); ++i)
                MP_getRandom();
            const int next = MP_getRandom();
            Image scratch = flat(w, h, 0, 0, 0);
            MP_Params pd = bubbleParams(density, 0.05f);
            ASSERT_EQ(MP_calcKernelCPU(kernel, w, h, scratch.data(), scratch.data(), 6, 6, &pd, -1, 0.0f, 1.0f), 0);
            EXPECT_EQ(MP_getRandom(), next) << density;
        }
        // "Intensität" 0 adds nothing.
        MP_Params pz = bubbleParams(1.0f, 0.0f);
        ASSERT_EQ(MP_calcKernelCPU(kernel, w, h, none.data(), none.data(), 6, 6, &pz, -1, 0.0f, 1.0f), 0);
        EXPECT_EQ(none, flat(w, h, 0, 0, 0));
        // Without the saved picture, or with a sprite missing: -1, untouched.
        Image keep = flat(w, h, 100, 200, 300);
        const Image before = keep;
        MP_ClearBuffer();
        MP_setAllocRefusal([](std::int64_t) { return true; });
        EXPECT_EQ(MP_calcKernelCPU(kernel, w, h, keep.data(), keep.data(), 6, 6, &p1, -1, 0.0f, 1.0f), -1);
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer();
        MP_UI_FreeTextureSlot(44);
        EXPECT_EQ(MP_calcKernelCPU(kernel, w, h, keep.data(), keep.data(), 6, 6, &p1, -1, 0.0f, 1.0f), -1);
        fillSlot(44, 16, 16, 50000); // smaller than slot 40: never read past it
        EXPECT_EQ(MP_calcKernelCPU(kernel, w, h, keep.data(), keep.data(), 6, 6, &p1, -1, 0.0f, 1.0f), -1);
        fillSlot(44, 32, 32, 50000);
        EXPECT_EQ(keep, before);
    }
    for (int slot = 40; slot <= 45; ++slot)
        MP_UI_FreeTextureSlot(slot);
}

// --- flag and motif overlays ----------------------------------------------------------------

TEST_F(Artistic, OverlaysReadTheirSlotRangeAndMixOrMultiply)
{
    const int w = 16, h = 12;
    const struct {
        const char *kernel;
        int first, last;
        bool multiply;
    } cases[] = {{"MP_calcPixelFlags", 360, 391, false},
                 {"MP_calcPixelMotiv", 420, 429, true},
                 {"MP_calcPixelHWMotiv", 480, 497, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kernel);
        for (auto [typ, slot] : {std::pair{0.0f, c.first}, std::pair{1.0f, c.last}}) {
            MP_UI_FreeTextureSlot(slot);
            Image img = flat(w, h, 40000, 20000, 10000);
            const Image before = img;
            MP_Params p = params(2);
            p.p[0][0] = typ;
            p.p[1][0] = 1.0f;
            EXPECT_EQ(MP_calcKernelCPU(c.kernel, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1);
            fillSlot(slot, 32, 24, 0x8000, 6); // 16-bit texels where 8-bit ones are read
            EXPECT_EQ(MP_calcKernelCPU(c.kernel, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -1);
            EXPECT_EQ(img, before);
            fillSlot(slot, 32, 24, 0x8000, 3); // texels of 128
            ASSERT_EQ(MP_calcKernelCPU(c.kernel, w, h, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
            const float t = 128.0f * 256.0f * MP_INV65535; // an 8-bit texel v reads as v x 256 / 65535
            // Flags at 100 % show the flag alone; motifs multiply.
            const float expect = c.multiply ? 40000.0f * MP_INV65535 * t : t;
            EXPECT_NEAR(px(img, w, 5, 5)[0], int(expect * 65535.0f), 2);
            // "Intensität" 0 passes the picture (through the float scale).
            Image keep = before;
            p.p[1][0] = 0.0f;
            ASSERT_EQ(MP_calcKernelCPU(c.kernel, w, h, keep.data(), keep.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
            for (std::size_t i = 0; i < keep.size(); ++i)
                ASSERT_NEAR(keep[i], before[i], 1) << i;
            MP_UI_FreeTextureSlot(slot);
        }
    }
}

// --- ornament -----------------------------------------------------------------------------

MP_Params ornamentParams(float length)
{
    MP_Params p = params(8);
    p.p[0][0] = length;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.35f;
    p.p[3][0] = 0.2f;
    p.p[4][0] = p.p[5][0] = 0.5f;
    p.p[6][0] = 0.5f;
    p.p[7][2] = 1.0f; // red ornament
    return p;
}

TEST_F(Artistic, OrnamentIsMirroredFourWaysAndRepeatable)
{
    // A square picture: the plane is mirrored left-right, top-bottom and
    // across the diagonal, so the tint is too.
    const int n = 90;
    Image img = flat(n, n, 0, 0, 0);
    MP_Params p = ornamentParams(0.5f);
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelOrnament", n, n, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
    long lit = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int v = px(img, n, x, y)[0];
            lit += v > 0;
            ASSERT_EQ(v, px(img, n, n - 1 - x, y)[0]) << x << "," << y;
            ASSERT_EQ(v, px(img, n, x, n - 1 - y)[0]) << x << "," << y;
            ASSERT_EQ(v, px(img, n, y, x)[0]) << x << "," << y;
            ASSERT_EQ(px(img, n, x, y)[1], 0);
        }
    EXPECT_GT(lit, 0);
    // The same "Zufall" gives the same ornament.
    Image again = flat(n, n, 0, 0, 0);
    ASSERT_EQ(MP_calcPixelOrnament(n, n, again.data(), again.data(), 6, 6, &p), 0);
    EXPECT_EQ(again, img);
    // "Länge" 0: one path index of radius 0, nothing stamped.
    Image none = noise(n, n, 6);
    const Image before = none;
    MP_Params q = ornamentParams(0.0f);
    ASSERT_EQ(MP_calcPixelOrnament(n, n, none.data(), none.data(), 6, 6, &q), 0);
    EXPECT_EQ(none, before);
    // Without its plane: -1, untouched.
    MP_ClearBuffer();
    MP_setAllocRefusal([](std::int64_t) { return true; });
    EXPECT_EQ(MP_calcPixelOrnament(n, n, none.data(), none.data(), 6, 6, &p), -1);
    MP_setAllocRefusal(nullptr);
    MP_ClearBuffer();
    EXPECT_EQ(none, before);
}

// Every operator of the family: bad sizes, missing images, NaN and
// out-of-range sliders on 1 x 1, 1 x N and N x 1 pictures.
TEST_F(Artistic, BadInputGivesCodesAndDefinedPixels)
{
    struct Case {
        const char *kernel;
        int combo;
    } cases[] = {{"MP_calcPixelUnderWater", 1}, {"MP_calcPixelMandelbrot", 5}, {"MP_calcPixelPosterize", 1},
                   {"MP_calcPixelC64", 1}, {"MP_calcPixelPopart", 5}, {"MP_calcPixelPsycho", 4},
                   {"MP_calcPixelBorder", 3}, {"MP_calcPixelColorSolarize", 1},
                   {"MP_calcPixelWaxPaint", 3}, {"MP_calcPixelPlastics", 3}, {"MP_calcPixelWarp", 4},
                   {"MP_calcPixelHalftone", 3}, {"MP_calcPixelBlackWhite", 3},
                   {"MP_calcPixelPolygonize", 8}, {"MP_calcPixelKaleidoskop", 5}, {"MP_calcPixelPointilize", 2},
                   {"MP_calcPixelCubify", 4}, {"MP_calcPixelFotoMosaik", 3}, {"MP_calcPixelThemeMosaik", 3},
                   {"MP_calcPixelBubble", 3}, {"MP_calcPixelAirBubbles", 5}, {"MP_calcPixelSoapBubbles", 5},
                   {"MP_calcPixelFlags", 2}, {"MP_calcPixelMotiv", 2}, {"MP_calcPixelHWMotiv", 2},
                   {"MP_calcPixelOrnament", 8}};
    // The texture slots the overlay operators read, filled synthetically.
    fillSlot(3, 512, 512, 43690);
    for (int slot = 540; slot <= 542; ++slot)
        fillSlot(slot, 384, 384, 30000);
    for (int slot = 40; slot <= 45; ++slot)
        fillSlot(slot, 128, 128, 50000);
    // "Typ" 7.0 reads as 1 and NaN as 0: the ends of each overlay range.
    for (int slot : {360, 391, 420, 429, 480, 497})
        fillSlot(slot, 64, 48, 0x8000, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kernel);
        MP_Params p = params(c.combo);
        Image img = flat(1, 1, 100, 200, 300);
        EXPECT_EQ(MP_calcKernelCPU(c.kernel, 0, 1, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -7);
        EXPECT_EQ(MP_calcKernelCPU(c.kernel, 1, 1, nullptr, img.data(), 6, 6, &p, -1, 0.0f, 1.0f), -2);
        // NaN and out-of-range sliders on 1 x 1, 1 x N and N x 1 images.
        for (int r = 0; r < 5; ++r)
            p.p[r][0] = (r % 2) ? NAN : 7.0f;
        p.p[c.combo][0] = NAN;
        p.p[c.combo][1] = 1e9f;
        for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 37}, std::pair{37, 1}}) {
            Image im = flat(w, h, 100, 200, 300);
            EXPECT_EQ(MP_calcKernelCPU(c.kernel, w, h, im.data(), im.data(), 6, 6, &p, -1, 0.0f, 1.0f), 0);
        }
    }
    for (int slot : {3, 540, 541, 542, 40, 41, 42, 43, 44, 45, 360, 391, 420, 429, 480, 497})
        MP_UI_FreeTextureSlot(slot);
}

} // namespace artistic_test
