// The radial blur's arc taken eight samples at a time gives the bits of the
// sample-by-sample loop: random pictures, odd sizes, one column or row, arcs
// that leave the picture (a halo larger than it), the longest arc, preview
// scaling, and a layer blend with a geometry mask.
#include "LensTestSupport.h"
#include "MP_fastpaths.h"

#include <algorithm>

namespace {

using namespace lens_test;

class RadialBlurLanesTest : public LensTest
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        LensTest::TearDown();
    }
};

struct RadialCase {
    int w, h;
    float length; // "Länge"
    float angle;
    float scaling; // the preview's scaling factor
    int layerMode;
    float opacity;
    bool geometry; // a soft ellipse
};

TEST_F(RadialBlurLanesTest, EightSamplesAtOnceGiveTheBitsOfTheSampleLoop)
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
        auto q = std::make_unique<MP_Params>(*p);
        Image plain, lanes;
        MP_setFastPaths(false);
        ASSERT_EQ(runNamed("MP_calcPixelRadialBlur", c.w, c.h, src, plain, p.get()), 0);
        MP_setFastPaths(true);
        ASSERT_EQ(runNamed("MP_calcPixelRadialBlur", c.w, c.h, src, lanes, q.get()), 0);
        ASSERT_EQ(lanes.size(), plain.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < lanes.size(); ++i)
            differing += lanes[i] != plain[i];
        EXPECT_EQ(differing, 0u);
        // The case does blur: the result is not the source.
        EXPECT_NE(lanes, src);
    }
}

} // namespace
