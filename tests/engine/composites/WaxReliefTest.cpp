// The wax relief that ends the baroque painting and the brush strokes: the
// result equals the picture without the relief step followed by the wax
// operator on the rows the painters hand it.
#include "tests/engine/effects/EffectsTestUtil.h"

#include "engine/artistic/MP_artistic.h"

#include <cstring>

namespace wax_relief_test {
using namespace effects_test;
namespace {

class WaxRelief : public Effects
{
protected:
    void TearDown() override
    {
        MP_UI_FreeTextureSlot(440);
        Effects::TearDown();
    }
};

// Two flat halves, far apart in luminance.
Image halves(int w, int h)
{
    Image img = flat(w, h, 50000, 45000, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x) {
            unsigned short *p = img.data() + (std::size_t(y) * w + x) * 3;
            p[0] = 20000;
            p[1] = 30000;
            p[2] = 40000;
        }
    return img;
}

TEST_F(WaxRelief, BaroquePaintingLaysTheWaxReliefOverItsFill)
{
    const int w = 48, h = 36;
    MP_Params p = params(4);
    p.p[0][0] = 0.3f; // "Relief", handed on as the wax radius
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.4f;
    p.p[3][0] = 0.8f; // light position
    p.p[3][1] = 0.1f;

    // Every region of two flat halves is flat, so the fill is the picture
    // itself (region means through a float reciprocal: within one unit).
    const Image src = halves(w, h);
    Image painted = src;
    ASSERT_EQ(run("MP_calcPixelOelbild", w, h, painted, p), 0);
    Image relief = src;
    MP_Params wax = baroqueWaxRows(p);
    ASSERT_EQ(MP_calcPixelWaxPaint(w, h, relief.data(), relief.data(), 6, 6, &wax), 0);
    EXPECT_NE(relief, src);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(painted[i], relief[i], 1) << i;

    // Outside a geometry set over the left half the source stays as it was.
    p.p[4][1] = 60.0f;
    leftHalfGeometry(p, 5);
    painted = src;
    ASSERT_EQ(run("MP_calcPixelOelbild", w, h, painted, p), 0);
    EXPECT_NE(painted, src);
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(std::memcmp(px(painted, w, w - 1, y), px(src, w, w - 1, y), 6), 0) << y;
}

TEST_F(WaxRelief, BrushStrokesLayTheWaxReliefAboveOnePercentAtTheirReliefOpacity)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(440, 16, 16, 6, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(440), 0xC8, 16 * 16 * 6);
    struct Case {
        const char *what;
        int w, h;
        float layers, size, paint, relief;
        float light[2];
        float combo[2]; // the wax runs with the normal method whatever the combo says
        bool geometry;
    };
    const Case cases[] = {
        {"whole picture", 40, 30, 0.0f, 0.3f, 0.6f, 0.8f, {0.7f, 0.2f}, {0.0f, 100.0f}, false},
        {"left half, layer combo", 20, 12, 0.0f, 0.4f, 0.6f, 0.7f, {0.6f, 0.4f}, {3.0f, 40.0f}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MP_Params p = params(7);
        p.p[1][0] = c.layers;
        p.p[2][0] = c.size;
        p.p[3][0] = c.paint;
        p.p[4][0] = 0.5f;
        p.p[6][0] = c.light[0];
        p.p[6][1] = c.light[1];
        p.p[7][0] = c.combo[0];
        p.p[7][1] = c.combo[1];
        if (c.geometry)
            leftHalfGeometry(p, 8);
        auto paint = [&](float relief) {
            MP_Params q = p;
            q.p[5][0] = relief;
            Image img = noise(c.w, c.h, 5u);
            EXPECT_EQ(run("MP_calcPixelPaintbrush", c.w, c.h, img, q), 0);
            return img;
        };
        // Up to one percent the strokes stand alone.
        const Image strokes = paint(0.0f);
        EXPECT_EQ(paint(0.01f), strokes);
        EXPECT_NE(strokes, noise(c.w, c.h, 5u));

        const Image painted = paint(c.relief);
        MP_Params wax = p;
        wax.p[0][0] = 0.1f;
        wax.p[1][0] = 0.5f;
        wax.p[2][0] = c.light[0];
        wax.p[2][1] = c.light[1];
        wax.p[3][0] = 0.0f;
        wax.p[3][1] = c.relief * 100.0f;
        std::memcpy(wax.p[4], p.p[8], sizeof(wax.p[4]));
        Image relief = strokes;
        ASSERT_EQ(MP_calcPixelWaxPaint(c.w, c.h, relief.data(), relief.data(), 6, 6, &wax), 0);
        EXPECT_NE(painted, strokes);
        EXPECT_EQ(painted, relief);
    }
}

} // namespace
} // namespace wax_relief_test
