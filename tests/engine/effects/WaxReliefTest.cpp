// The wax relief that ends the baroque painting and the brush strokes, run
// with the real wax operator: the result equals the picture without the
// relief step followed by the wax operator on the rows the painters hand it.
#include "EffectsTestUtil.h"

#include <cstring>

namespace wax_relief_test {
using namespace effects_test;
namespace {

// Runs `op` with the wax operator switched off.
int runWithoutWax(const char *op, int w, int h, Image &img, MP_Params p)
{
    MP_OperatorFunc wax = MP_getKernelOperator("MP_calcPixelWaxPaint");
    MP_setKernelOperator("MP_calcPixelWaxPaint", nullptr);
    const int rc = run(op, w, h, img, p);
    MP_setKernelOperator("MP_calcPixelWaxPaint", wax);
    return rc;
}

class WaxRelief : public Effects
{
protected:
    void TearDown() override
    {
        MP_UI_FreeTextureSlot(440);
        Effects::TearDown();
    }
};

TEST_F(WaxRelief, BaroquePaintingLaysTheWaxReliefOverItsFill)
{
    ASSERT_TRUE(MP_isKernelBuilt("MP_calcPixelWaxPaint"));
    const int w = 48, h = 36;
    MP_Params p = params(4);
    p.p[0][0] = 0.3f; // "Relief", handed on as the wax radius
    p.p[1][0] = 0.2f;
    p.p[2][0] = 0.4f;
    p.p[3][0] = 0.8f; // light position
    p.p[3][1] = 0.1f;
    p.p[4][1] = 60.0f; // opacity 60 %
    leftHalfGeometry(p, 5);

    Image painted = gradient(w, h);
    ASSERT_EQ(run("MP_calcPixelOelbild", w, h, painted, p), 0);
    Image fill = gradient(w, h);
    ASSERT_EQ(runWithoutWax("MP_calcPixelOelbild", w, h, fill, p), 0);
    EXPECT_NE(painted, fill);

    MP_Params wax = p;
    wax.p[0][0] = 0.3f;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.35f + 0.3f * 0.8f;
    wax.p[2][1] = 0.35f + 0.3f * 0.1f;
    wax.p[3][0] = 0.0f;
    wax.p[3][1] = 60.0f;
    std::memcpy(wax.p[4], p.p[5], sizeof(wax.p[4]));
    ASSERT_EQ(run("MP_calcPixelWaxPaint", w, h, fill, wax), 0);
    EXPECT_EQ(painted, fill);
    // Outside the geometry set the relief leaves the source as it was.
    const Image src = gradient(w, h);
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(std::memcmp(px(painted, w, w - 1, y), px(src, w, w - 1, y), 6), 0) << y;
}

TEST_F(WaxRelief, BrushStrokesLayTheWaxReliefAtTheirReliefOpacity)
{
    ASSERT_EQ(MP_UI_AllocTextureSlot(440, 16, 16, 6, 0), 0);
    std::memset(MP_UI_GetTextureSlotBuffer(440), 0xC8, 16 * 16 * 6);
    const int w = 40, h = 30;
    MP_Params p = params(7);
    p.p[1][0] = 0.0f;
    p.p[2][0] = 0.3f;
    p.p[3][0] = 0.6f;
    p.p[5][0] = 0.8f; // relief at 80 %
    p.p[6][0] = 0.7f;
    p.p[6][1] = 0.2f;

    Image painted = noise(w, h, 5u);
    ASSERT_EQ(run("MP_calcPixelPaintbrush", w, h, painted, p), 0);
    Image strokes = noise(w, h, 5u);
    ASSERT_EQ(runWithoutWax("MP_calcPixelPaintbrush", w, h, strokes, p), 0);
    EXPECT_NE(painted, strokes);

    MP_Params wax = p;
    wax.p[0][0] = 0.1f;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.7f;
    wax.p[2][1] = 0.2f;
    wax.p[3][0] = 0.0f;
    wax.p[3][1] = 80.0f;
    std::memcpy(wax.p[4], p.p[8], sizeof(wax.p[4]));
    ASSERT_EQ(run("MP_calcPixelWaxPaint", w, h, strokes, wax), 0);
    EXPECT_EQ(painted, strokes);
}

} // namespace
} // namespace wax_relief_test
