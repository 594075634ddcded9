// The colour and sky smoothing's row loop over eight pixels at a time gives
// the codes of their per-pixel loop.
#include "tests/engine/curves/LensTestSupport.h"

#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"

#include <algorithm>
#include <random>

namespace colorsmooth_rowloop_test {

using namespace lens_test;

// Stripes of sky blue, light grey and saturated red with noise on top, so
// that the hue gate opens fully, partly and hardly at all within a window,
// and stripes of noise over the whole range with black and white pixels,
// whose results reach both ends of the codes.
Image stripes(int w, int h, unsigned seed)
{
    static const int base[3][3] = {{25000, 32000, 48000}, {40000, 40000, 40000}, {50000, 12000, 9000}};
    Image img(std::size_t(w) * std::size_t(h) * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> jitter(-6000, 6000), any(0, 65535);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *px = &img[(std::size_t(y) * w + x) * 3];
            const int kind = ((x + 2 * y) / 7) % 4;
            if (kind == 3) {
                const int v = any(rng);
                for (int c = 0; c < 3; ++c)
                    px[c] = (unsigned short)(v % 5 == 0 ? 0 : v % 5 == 1 ? 65535 : any(rng));
                continue;
            }
            for (int c = 0; c < 3; ++c)
                px[c] = (unsigned short)std::clamp(base[kind][c] + jitter(rng), 0, 65535);
        }
    return img;
}

class ColorSmoothRowLoop : public ::testing::Test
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
        MP_UI_SetPanoramaMode(0);
        MP_setFastPaths(true);
        MP_ClearBuffer();
    }
};

// Random striped input; widths around the window plus eight, a single column
// and row, sampling steps above 1, panorama, windows that cross the sides, an
// image smaller than the window, more than one block of columns and widths
// whose last whole-window group of eight reaches exactly one column past the
// right side (reach 5 on step 1, 24 on step 2); each
// without a layer effect, with a layer method, and with a reduced opacity
// inside a soft ellipse of the geometry row (the masked worker); both
// operators, two sharpness values and a second target colour.
TEST_F(ColorSmoothRowLoop, GivesThePerPixelCodes)
{
    struct Size {
        float radius;
        int loopstep;
        int w, h;
    };
    const Size sizes[] = {{0.01f, 1, 1, 1},   {0.01f, 1, 9, 1},   {0.01f, 1, 1, 9},    {0.01f, 1, 12, 5},
                          {0.01f, 1, 13, 6},  {0.01f, 1, 29, 7},  {0.05f, 1, 40, 9},   {0.05f, 1, 37, 30},
                          {0.05f, 3, 61, 17}, {0.1f, 2, 150, 5},  {0.5f, 1, 7, 5},     {0.05f, 2, 45, 41},
                          {0.1f, 3, 70, 60},  {0.02f, 4, 1100, 9}, {0.001f, 4, 21, 13}, {0.02f, 1, 3, 40},
                          {0.01f, 1, 20, 7},  {0.05f, 2, 55, 41}};
    struct Setting {
        const char *name;
        float sharpness;
        float colour[3];
    };
    const Setting settings[] = {{"MP_calcPixelColorSmooth", 0.5f, {1.0f, 1.0f, 1.0f}},
                                {"MP_calcPixelColorSmooth", 0.0f, {0.9f, 0.3f, 0.2f}},
                                {"MP_calcPixelSkySmooth", 0.5f, {0.39f, 0.5f, 0.74f}},
                                {"MP_calcPixelSkySmooth", 1.0f, {0.39f, 0.5f, 0.74f}}};
    struct Layer {
        float mode, opacity;
        bool ellipse;
    };
    const Layer layers[] = {{0, 100, false}, {3, 100, false}, {0, 60, true}};
    for (const Setting &set : settings)
        for (const Size &c : sizes)
            for (const Layer &layer : layers)
                for (int pano = 0; pano <= 1; ++pano) {
                    SCOPED_TRACE(testing::Message()
                                 << set.name << " sharpness " << set.sharpness << " colour " << set.colour[0]
                                 << " radius " << c.radius << " step " << c.loopstep << " " << c.w << " x " << c.h
                                 << " pano " << pano << " layer " << layer.mode << " / " << layer.opacity
                                 << (layer.ellipse ? " ellipse" : ""));
                    MP_UI_SetPanoramaMode(pano);
                    const Image src = stripes(c.w, c.h, unsigned(c.w * 31 + c.h));
                    Image want, got;
                    for (bool lanes : {false, true}) {
                        auto p = block();
                        p->p[0][0] = c.radius;
                        p->p[1][0] = set.sharpness;
                        std::copy(set.colour, set.colour + 3, p->p[2] + 2);
                        p->loopstep = c.loopstep;
                        p->p[3][0] = layer.mode;
                        p->p[3][1] = layer.opacity;
                        if (layer.ellipse) {
                            const float ellipse[8] = {1.0f, 0.3f, 0.25f, 0.5f, 0.5f, 1.0f, 0.45f, 0.5f};
                            std::copy(ellipse, ellipse + 8, p->p[4]);
                        }
                        MP_setFastPaths(lanes);
                        ASSERT_EQ(runNamed(set.name, c.w, c.h, src, lanes ? got : want, p.get()), 0);
                    }
                    MP_setFastPaths(true);
                    EXPECT_EQ(got, want);
                    if (c.w * c.h > 1 && !layer.ellipse) {
                        EXPECT_NE(got, src);
                    }
                }
}

} // namespace colorsmooth_rowloop_test
