// The edge enhancers' eight-lane window sums against the per-pixel walk of
// the same build: every code equal, over sizes from one pixel to windows
// much smaller than the picture, loop steps, panorama and layer settings.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/denoise/MP_colorenhance.h"
#include "engine/denoise/MP_enhance.h"

#include <string>

namespace enhance_lanes_test {

using namespace colour_test;

class EnhanceLanes : public ColourFixture
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        ColourFixture::TearDown();
    }
};

struct Case {
    int w, h;
    float radius;
    int loopstep;
    int panorama;
    float opacity;
};

// The slider row 0, a detail value in row 1 and a third value in row 2
// (the enhancer's micro weight; the artistic enhancer's layer row, which
// `opacity` sets), kernel widths for the window the slider gives.
MP_Params params(bool artwork, const Case &c)
{
    MP_Params p = baseParams();
    p.loopstep = c.loopstep;
    p.cpu_loopstep_mulitplier = 1.0f;
    p.p[0][0] = c.radius;
    p.p[1][0] = artwork ? 0.3f : 0.8f;
    if (artwork) {
        setLayer(p, 2, 0.0f, c.opacity);
    } else {
        p.p[2][0] = 0.4f;
        setCurve(p, 3, 0.9f);
        setLayer(p, 4, 0.0f, c.opacity);
    }
    MP_calcKernelWidths(int(c.radius * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier), &p);
    return p;
}

Image runWith(bool fast, OpFn fn, const Image &img, const MP_Params &p, const Case &c)
{
    MP_setFastPaths(fast);
    MP_UI_SetPanoramaMode(c.panorama);
    Image src = img, dst = img;
    MP_Params q = p;
    EXPECT_EQ(fn(c.w, c.h, src.data(), dst.data(), 6, 6, &q), 0);
    return dst;
}

TEST_F(EnhanceLanes, EightLaneSumsGiveTheCodesOfThePixelWalk)
{
    if (!MP_cpuHasAvx2())
        GTEST_SKIP() << "no AVX2: only the per-pixel walk runs";
    const Case cases[] = {
        {1, 1, 0.05f, 1, 0, 100.0f},    {1, 57, 0.05f, 1, 0, 100.0f},  {61, 1, 0.05f, 1, 0, 100.0f},
        {37, 23, 0.02f, 1, 0, 100.0f},  {83, 71, 0.05f, 1, 0, 100.0f}, {83, 71, 0.1f, 2, 0, 100.0f},
        {203, 47, 0.08f, 3, 0, 100.0f}, {83, 71, 0.0f, 1, 0, 100.0f},  {19, 13, 0.5f, 1, 0, 100.0f},
        {83, 71, 0.05f, 1, 1, 100.0f},  {83, 71, 0.05f, 1, 0, 60.0f},
    };
    const OpFn ops[2] = {MP_calcPixelEnhance, MP_calcPixelArtworkEnhance};
    for (const Case &c : cases) {
        const Image inputs[2] = {noiseImage(c.w, c.h, unsigned(c.w * 131 + c.h)), sceneImage(c.w, c.h)};
        for (int op = 0; op < 2; ++op) {
            const MP_Params p = params(op == 1, c);
            for (int in = 0; in < 2; ++in) {
                SCOPED_TRACE(std::string(op ? "artwork " : "enhance ") + std::to_string(c.w) + "x" +
                             std::to_string(c.h) + " radius " + std::to_string(c.radius) + " step " +
                             std::to_string(c.loopstep) + " panorama " + std::to_string(c.panorama) + " opacity " +
                             std::to_string(c.opacity) + " input " + std::to_string(in));
                const Image plain = runWith(false, ops[op], inputs[in], p, c);
                const Image fast = runWith(true, ops[op], inputs[in], p, c);
                EXPECT_EQ(fast, plain);
                // The case must change the noise, or it would show nothing
                // (a one-pixel-wide scene can be flat in its windows).
                if (in == 0 && c.w * c.h > 1) {
                    EXPECT_NE(plain, inputs[in]);
                }
            }
        }
    }
}

} // namespace enhance_lanes_test
