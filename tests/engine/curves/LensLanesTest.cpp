// The lens family's fast paths give the bits of their plain loops: the
// radial blur's arc taken eight samples at a time and the directional blur's
// sums of sixteen pixels at once. Random pictures, odd sizes, one column or
// row, segments and arcs that leave the picture (a halo larger than it),
// preview scaling, and a layer blend with a geometry mask (the directional
// sharpening shares the directional blur's sums); the focus blur's window
// means of eight pixels at once.
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/shared/MP_fastpaths.h"

#include <algorithm>
#include <string>

namespace {

using namespace lens_test;

class LensLanesTest : public LensTest
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        LensTest::TearDown();
    }
};

// Runs `name` with the fast paths off and on (each on its own copy of the
// block) and expects the same codes, and (unless `mayKeep`: a picture the
// operator leaves as it is) a result that is not the source.
void expectFastEqualsPlain(const char *name, int w, int h, const Image &src, const MP_Params &block,
                           bool mayKeep = false)
{
    MP_Params p = block, q = block;
    Image plain, fast;
    MP_setFastPaths(false);
    ASSERT_EQ(runNamed(name, w, h, src, plain, &p), 0);
    MP_setFastPaths(true);
    ASSERT_EQ(runNamed(name, w, h, src, fast, &q), 0);
    ASSERT_EQ(fast.size(), plain.size());
    std::size_t differing = 0;
    for (std::size_t i = 0; i < fast.size(); ++i)
        differing += fast[i] != plain[i];
    EXPECT_EQ(differing, 0u);
    if (!mayKeep) {
        EXPECT_NE(fast, src);
    }
}

struct RadialCase {
    int w, h;
    float length; // "Länge"
    float angle;
    float scaling; // the preview's scaling factor
    int layerMode;
    float opacity;
    bool geometry; // a soft ellipse
};

TEST_F(LensLanesTest, RadialBlurEightSamplesAtOnceGiveTheBitsOfTheSampleLoop)
{
    const RadialCase cases[] = {
        {157, 133, 0.3f, 0.55f, 1.0f, 0, 100.0f, false},
        {211, 97, 1.0f, 0.0f, 1.0f, 0, 100.0f, false},  // 200 samples, the widest arc
        {1, 97, 0.7f, 0.2f, 1.0f, 0, 100.0f, false},    // one column
        {97, 1, 0.7f, 0.9f, 1.0f, 0, 100.0f, false},    // one row
        {2, 3, 1.0f, 0.1f, 1.0f, 0, 100.0f, false},     // arcs far outside the picture
        {123, 301, 0.43f, 0.3f, 0.5f, 0, 100.0f, false}, // 21 samples, a coarser step
        {141, 119, 0.8f, 0.75f, 1.0f, 3, 60.0f, true},
    };
    unsigned seed = 11;
    for (const RadialCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " length " << c.length << " angle " << c.angle);
        const Image src = noise(c.w, c.h, seed++);
        auto p = block();
        p->p[0][0] = c.length;
        p->p[1][0] = c.angle;
        p->p[2][0] = float(c.layerMode);
        p->p[2][1] = c.opacity;
        p->previewscalingfactor = c.scaling;
        if (c.geometry) {
            const float soft[8] = {1.0f, 0.3f, 0.35f, 0.2f, 0.5f, 1.0f, 0.45f, 0.55f};
            std::copy(soft, soft + 8, p->p[3]);
        }
        // The case does blur: the result is not the source.
        expectFastEqualsPlain("MP_calcPixelRadialBlur", c.w, c.h, src, *p);
    }
}

// Sizes, lines and masks: long segments at shallow and steep angles, one
// longer than the picture, a thinned segment (above 1000 pixels), panorama
// columns, a layer blend with a geometry mask.
TEST_F(LensLanesTest, DirBlurRowSumsGiveTheBitsOfThePixelSums)
{
    struct DirCase {
        int w, h;
        float x1, y1, x2, y2;
        float scaling;
        int layerMode;
        float opacity;
        bool geometry, panorama;
    };
    const DirCase cases[] = {
        {157, 133, 0.4f, 0.55f, 0.6f, 0.45f, 1.0f, 0, 100.0f, false, false},
        {301, 41, 0.0f, 0.5f, 1.0f, 0.52f, 1.0f, 0, 100.0f, false, false}, // nearly along the rows
        {61, 203, 0.5f, 0.0f, 0.45f, 1.0f, 1.0f, 0, 100.0f, false, false}, // nearly along the columns
        {1, 77, 0.4f, 0.2f, 0.6f, 0.8f, 1.0f, 0, 100.0f, false, false},    // one column
        {77, 1, 0.2f, 0.5f, 0.9f, 0.5f, 1.0f, 0, 100.0f, false, false},    // one row
        {37, 29, -1.0f, -1.0f, 2.0f, 2.0f, 1.0f, 0, 100.0f, false, false}, // longer than the picture
        {4100, 9, 0.0f, 0.5f, 1.05f, 0.5f, 1.0f, 0, 100.0f, false, false},  // thinned: above 1000 pixels
        {143, 111, 0.3f, 0.3f, 0.7f, 0.6f, 0.5f, 3, 60.0f, true, false},
        {149, 97, 0.1f, 0.5f, 0.8f, 0.4f, 1.0f, 0, 100.0f, false, true},
    };
    unsigned seed = 41;
    for (const DirCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " line " << c.x1 << "," << c.y1 << " " << c.x2 << ","
                                        << c.y2);
        const Image src = noise(c.w, c.h, seed++);
        auto p = block();
        p->p[0][0] = 0.4f; // glow
        p->p[1][0] = c.x1;
        p->p[1][1] = c.y1;
        p->p[1][2] = c.x2;
        p->p[1][3] = c.y2;
        for (int k = 0; k < 6; ++k) { // an open mask curve
            p->p[2][2 * k] = float(k) / 5.0f;
            p->p[2][2 * k + 1] = 1.0f;
        }
        p->p[3][0] = float(c.layerMode);
        p->p[3][1] = c.opacity;
        p->previewscalingfactor = c.scaling;
        if (c.geometry) {
            const float soft[8] = {1.0f, 0.3f, 0.35f, 0.2f, 0.5f, 1.0f, 0.45f, 0.55f};
            std::copy(soft, soft + 8, p->p[4]);
        }
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        expectFastEqualsPlain("MP_calcPixelDirBlur", c.w, c.h, src, *p);
        // The directional sharpening takes the same segment sums (row 0 its
        // strength).
        expectFastEqualsPlain("MP_calcPixelDirSharpen", c.w, c.h, src, *p);
        MP_UI_SetPanoramaMode(0);
    }
}

TEST_F(LensLanesTest, FocusEightWindowMeansGiveTheBitsOfThePixelMeans)
{
    struct FocusCase {
        int w, h;
        float blur, size;
        int loopstep;
        int layerMode;
        float opacity;
        bool geometry;
    };
    const FocusCase cases[] = {
        {157, 133, 0.02f, 0.5f, 1, 0, 100.0f, false},
        {211, 97, 0.06f, 0.2f, 1, 0, 100.0f, false},
        {203, 71, 0.1f, 0.7f, 3, 0, 100.0f, false}, // a coarser step
        {1, 97, 0.2f, 0.9f, 1, 0, 100.0f, false},   // one column (kept as it is)
        {97, 1, 0.2f, 0.9f, 1, 0, 100.0f, false},   // one row (kept as it is)
        {9, 41, 0.004f, 0.9f, 1, 0, 100.0f, false}, // one group of eight beside one-pixel windows
        {19, 13, 1.0f, 0.5f, 1, 0, 100.0f, false},  // windows far wider than the picture
        {141, 119, 0.03f, 0.4f, 1, 6, 60.0f, true}, // the layer blend the styles ask for
        {141, 119, 0.03f, 0.4f, 2, 0, 100.0f, true},
    };
    unsigned seed = 71;
    for (const FocusCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " blur " << c.blur << " step " << c.loopstep
                                        << " layer " << c.layerMode);
        const Image src = noise(c.w, c.h, seed++);
        auto p = block();
        p->loopstep = c.loopstep;
        p->cpu_loopstep_mulitplier = 1.0f;
        p->p[0][0] = c.blur;
        p->p[1][0] = c.size;
        p->p[2][0] = 0.4f;
        p->p[2][1] = 0.6f;
        p->p[3][0] = float(c.layerMode);
        p->p[3][1] = c.opacity;
        if (c.geometry) {
            const float soft[8] = {1.0f, 0.3f, 0.35f, 0.2f, 0.5f, 1.0f, 0.45f, 0.55f};
            std::copy(soft, soft + 8, p->p[4]);
        }
        expectFastEqualsPlain("MP_calcPixelFocus", c.w, c.h, src, *p, c.w == 1 || c.h == 1);
    }
}

// A noise picture with the pixels the colour lanes decide on: black, exact
// greys, two channels tied for the maximum, and both ends of the scale.
Image pointPicture(int w, int h, unsigned seed)
{
    Image img = noise(w, h, seed);
    for (std::size_t i = 0; i < img.size() / 3; ++i) {
        unsigned short *px = &img[i * 3];
        if (i % 7 == 0)
            px[0] = px[1] = px[2] = 0;
        else if (i % 5 == 0)
            px[1] = px[2] = px[0];
        else if (i % 11 == 0)
            px[2] = px[0] = std::max(px[0], px[2]);
        else if (i % 13 == 0)
            px[0] = px[1] = px[2] = 65535;
    }
    return img;
}

// HueExpose's and the colour curves' eight pixels at a time: sizes below, at
// and off the lane width, one row and one column, strong exposures of every
// sector (values driven past white), and the colour curves under a layer
// blend with and without a geometry mask (rows of several blend pieces too).
TEST_F(LensLanesTest, PointLanesOfHueExposeAndColourCurvesGiveTheBitsOfThePixelLoop)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {7, 3}, {8, 2}, {1, 37}, {61, 1}, {101, 9}, {64, 48}, {203, 4}};
    struct Case {
        const char *name;
        float exposure[6]; // HueExpose: the six sector sliders
        int layerMode;
        float opacity;
        bool geometry;
        float lumr; // a luminance weight that throws the curves' index out of range
    };
    const Case cases[] = {
        {"HueExpose", {0.9f, 0.1f, 0.5f, 1.0f, 0.0f, 0.7f}, 0, 100.0f, false, 0.299f},
        {"HueExpose", {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}, 0, 100.0f, false, 0.299f},
        {"ColorGradation", {}, 0, 100.0f, false, 0.299f},
        {"ColorGradation", {}, 0, 100.0f, false, 1.7f},
        {"ColorGradation", {}, 9, 70.0f, false, 0.299f},
        {"ColorGradation", {}, 3, 100.0f, false, 1.7f},
        {"ColorGradation", {}, 9, 60.0f, true, 0.299f},
    };
    const float curves[3][6] = {{0.0f, 0.3f, 0.5f, 0.65f, 0.8f, 1.0f},
                                {0.0f, 0.1f, 0.3f, 0.55f, 0.85f, 1.2f},
                                {0.05f, 0.25f, 0.4f, 0.6f, 0.75f, 0.9f}};
    unsigned seed = 71;
    for (const Size &sz : sizes)
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " " << sz.w << "x" << sz.h << " mode " << c.layerMode
                                            << (c.geometry ? " geometry" : ""));
            const Image src = pointPicture(sz.w, sz.h, seed++);
            auto p = block();
            p->lumr = c.lumr;
            const bool hue = std::string(c.name) == "HueExpose";
            const int layerRow = hue ? 6 : 3;
            if (hue) {
                for (int k = 0; k < 6; ++k)
                    p->p[k][0] = c.exposure[k];
            } else {
                for (int row = 0; row < 3; ++row)
                    for (int i = 0; i < 6; ++i) {
                        p->p[row][2 * i] = 0.2f * float(i);
                        p->p[row][2 * i + 1] = curves[row][i];
                    }
            }
            p->p[layerRow][0] = float(c.layerMode);
            p->p[layerRow][1] = c.opacity;
            if (c.geometry) {
                const float soft[8] = {1.0f, 0.3f, 0.35f, 0.2f, 0.5f, 1.0f, 0.45f, 0.55f};
                std::copy(soft, soft + 8, p->p[layerRow + 1]);
            }
            expectFastEqualsPlain(hue ? "MP_calcPixelHueExpose" : "MP_calcPixelColorGradation", sz.w, sz.h, src, *p,
                                  true);
        }
}

} // namespace
