// The bokeh gathers that compute a group of rows at once give the same bits
// as the one-pixel gathers: random pictures, odd sizes, one column or row,
// windows larger than the working image, layer and geometry masks that give
// neighbouring rows different windows.
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/shared/MP_fastpaths.h"

#include <algorithm>

namespace {

using namespace lens_test;

class BokehGroupedTest : public LensTest
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        LensTest::TearDown();
    }
};

// Random noise with a few bright blocks, so the light weights differ widely.
Image picture(int w, int h, unsigned seed)
{
    Image img = noise(w, h, seed, 0, 40000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x / 7 + y / 5) % 6 == 0)
                for (int c = 0; c < 3; ++c)
                    img[(std::size_t(y) * w + x) * 3 + c] = 65535 - (unsigned short)(c * 900);
    return img;
}

struct Case {
    const char *name;
    int w, h;
    float blur;      // "Unschärfe"
    float precision; // "Präzision"
    int layerMode;
    float opacity;
    int geometry; // 0 none, 1 a soft ellipse, 2 a hard rectangle
};

TEST_F(BokehGroupedTest, GroupedGatherGivesTheBitsOfTheOnePixelGather)
{
    const Case cases[] = {
        {"MP_calcPixelBokehLight", 157, 133, 0.5f, 0.5f, 0, 100.0f, 0},
        {"MP_calcPixelBokehLight", 211, 97, 1.0f, 1.0f, 0, 100.0f, 0},
        {"MP_calcPixelBokehLight", 3, 90, 0.5f, 1.0f, 0, 100.0f, 0}, // one working column
        {"MP_calcPixelBokehLight", 90, 3, 0.5f, 1.0f, 0, 100.0f, 0}, // one working row
        {"MP_calcPixelBokehLight", 23, 17, 1.0f, 1.0f, 0, 100.0f, 0}, // window wider than the picture
        {"MP_calcPixelBokehLight", 141, 119, 0.7f, 0.2f, 3, 60.0f, 0},
        {"MP_calcPixelBokehLight", 149, 121, 0.6f, 0.5f, 0, 100.0f, 1},
        {"MP_calcPixelBokehBlur", 163, 111, 0.5f, 0.5f, 0, 100.0f, 0},
        {"MP_calcPixelBokehBlur", 3, 70, 0.8f, 1.0f, 0, 100.0f, 0},
        {"MP_calcPixelBokehBlur", 29, 21, 1.0f, 1.0f, 0, 100.0f, 0},
        {"MP_calcPixelBokehBlur", 151, 127, 0.9f, 0.7f, 0, 100.0f, 1},
        {"MP_calcPixelBokehBlur", 143, 131, 0.6f, 0.5f, 0, 100.0f, 2},
        {"MP_calcPixelBokehLight", 139, 129, 0.6f, 0.5f, 0, 100.0f, 2},
    };
    unsigned seed = 5;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.w << "x" << c.h << " blur " << c.blur);
        const Image src = picture(c.w, c.h, seed++);
        auto p = block();
        p->p[1][0] = c.blur;
        p->p[2][0] = 0.3f;
        p->p[3][0] = 0.625f;
        p->p[4][0] = 0.4f;
        p->p[5][0] = c.precision;
        p->p[6][0] = float(c.layerMode);
        p->p[6][1] = c.opacity;
        // A soft ellipse: the geometry opacity, and with it the window,
        // changes from row to row. A hard rectangle: rows inside and
        // outside, with the same window inside.
        const float soft[8] = {1.0f, 0.3f, 0.35f, 0.2f, 0.5f, 1.0f, 0.45f, 0.55f};
        const float hard[8] = {1.0f, 0.3f, 0.3f, 1.0f, 1.0f, 1.0f, 0.5f, 0.5f};
        if (c.geometry == 1)
            std::copy(soft, soft + 8, p->p[7]);
        if (c.geometry == 2)
            std::copy(hard, hard + 8, p->p[7]);
        auto q = std::make_unique<MP_Params>(*p);
        Image onePixel, grouped;
        MP_setFastPaths(false);
        ASSERT_EQ(runNamed(c.name, c.w, c.h, src, onePixel, p.get()), 0);
        MP_setFastPaths(true);
        ASSERT_EQ(runNamed(c.name, c.w, c.h, src, grouped, q.get()), 0);
        ASSERT_EQ(grouped.size(), onePixel.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < grouped.size(); ++i)
            differing += grouped[i] != onePixel[i];
        EXPECT_EQ(differing, 0u);
        // The case does blur: the result is not the source.
        EXPECT_NE(grouped, src);
    }
}

} // namespace
