// Fog reduction and luminance flattening: strength 0 leaves what the
// operators must leave, the flattening pulls a flat area at the base
// colour's luminance towards its power curve, both narrow the stored
// progress range as they go, and refused buffers leave the destination.
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/colour/MP_lightshadow.h"
#include "engine/composites/MP_bwcorrection.h"

#include <limits>

namespace correctioncomposites_test {

using namespace lens_test;

class CorrectionComposites : public LensTest
{
};

std::unique_ptr<MP_Params> fog(float s)
{
    auto p = block();
    p->p[0][0] = s;
    p->p[1][1] = 100.0f;
    return p;
}

std::unique_ptr<MP_Params> flatten(float a, float g, float brightness, float base)
{
    auto p = block();
    p->p[0][0] = a;
    p->p[1][0] = g;
    p->p[2][0] = brightness;
    p->p[3][2] = p->p[3][3] = p->p[3][4] = base;
    p->p[4][1] = 100.0f;
    return p;
}

TEST_F(CorrectionComposites, FlattenLuminanceAtStrengthZeroReturnsTheSource)
{
    const Image img = noise(23, 17, 9);
    for (float brightness : {0.0f, 0.5f, 1.0f}) {
        auto p = flatten(0.0f, 0.2f, brightness, 0.15f);
        Image dst;
        ASSERT_EQ(runNamed("MP_calcPixelFlattenLuminance", 23, 17, img, dst, p.get()), 0);
        EXPECT_EQ(dst, img) << brightness;
    }
}

TEST_F(CorrectionComposites, FlattenLuminancePullsAFlatAreaAtTheBaseLuminance)
{
    // Grey at the base colour's luminance (0.15 with weights summing to 1):
    // weight and flatness near their maximum, so the output nearly reaches
    // the power curve 0.15^0.05 = 0.909 of the brightness slider at 1.
    const unsigned short g = 9830;
    auto p = flatten(1.0f, 0.2f, 1.0f, 0.15f);
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelFlattenLuminance", 12, 10, flat(12, 10, g, g, g), dst, p.get()), 0);
    for (unsigned short v : dst)
        ASSERT_NEAR(v, 0.909f * 65535.0f, 700.0f);
    // Far from the base luminance the source shows through.
    const unsigned short w = 60000;
    ASSERT_EQ(runNamed("MP_calcPixelFlattenLuminance", 12, 10, flat(12, 10, w, w, w), dst, p.get()), 0);
    EXPECT_EQ(dst, flat(12, 10, w, w, w));
}

TEST_F(CorrectionComposites, ReduceFogAtStrengthZeroIsLightAndShadowAtItsDefaults)
{
    const Image img = gradient(31, 19);
    auto p = fog(0.0f);
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelReduceFog", 31, 19, img, dst, p.get()), 0);
    auto ls = block();
    ls->p[0][0] = 1.0f;
    ls->p[2][0] = 0.5f;
    ls->p[3][0] = 0.5f;
    ls->p[4][1] = 100.0f;
    Image in = img, expected(img.size(), 0);
    ASSERT_EQ(MP_calcPixelLightShadow(31, 19, in.data(), expected.data(), 6, 6, ls.get()), 0);
    EXPECT_EQ(dst, expected);
    // A real strength changes the image and keeps it in range.
    auto strong = fog(0.8f);
    Image hazy;
    ASSERT_EQ(runNamed("MP_calcPixelReduceFog", 31, 19, noise(31, 19, 3, 20000, 50000), hazy, strong.get()), 0);
    EXPECT_NE(hazy, noise(31, 19, 3, 20000, 50000));
}

struct ProgressCase {
    const char *name;
    std::unique_ptr<MP_Params> (*params)();
    float scale;  // stored scale after the run, from 1
    float offset; // stored offset after the run, from 0
};

TEST_F(CorrectionComposites, StoredProgressRangeStaysNarrowed)
{
    const ProgressCase cases[] = {
        // The local contrast step halves the narrowed scale for its main pass
        // and keeps it so: the last share then ends the range at 1.
        {"MP_calcPixelReduceFog", [] { return fog(0.5f); }, 1.0f / 6.0f, 1.0f},
        {"MP_calcPixelReduceFog", [] { return fog(0.0f); }, 1.0f / 3.0f, 1.0f}, // skipped step moves on too
        {"MP_calcPixelFlattenLuminance", [] { return flatten(0.75f, 0.2f, 0.5f, 0.15f); }, 0.5f, 1.0f},
    };
    for (const ProgressCase &c : cases) {
        auto p = c.params();
        Image dst;
        ASSERT_EQ(runNamed(c.name, 16, 12, noise(16, 12, 4), dst, p.get()), 0);
        float offset = -1.0f, scale = -1.0f;
        MP_getProgressContext(nullptr, &offset, &scale);
        EXPECT_FLOAT_EQ(scale, c.scale) << c.name;
        EXPECT_FLOAT_EQ(offset, c.offset) << c.name;
    }
}

int g_reports = 0;
void countReports(int, float) { ++g_reports; }

TEST_F(CorrectionComposites, RefusedBuffersLeaveTheDestinationWithoutProgress)
{
    const Image img = gradient(16, 9);
    struct Refusal {
        const char *name;
        std::unique_ptr<MP_Params> p;
        std::int64_t bytes;
    };
    Refusal cases[] = {
        {"MP_calcPixelReduceFog", fog(0.5f), 16 * 9 * 6},
        {"MP_calcPixelFlattenLuminance", flatten(0.75f, 0.2f, 0.5f, 0.15f), 16 * 9 * 6},
        {"MP_calcPixelFlattenLuminance", flatten(0.75f, 0.2f, 0.5f, 0.15f), 16 * 9 * 2},
    };
    static std::int64_t refused = 0;
    MP_setProgressCallback(countReports);
    for (Refusal &c : cases) {
        refused = c.bytes;
        g_reports = 0;
        Image dst;
        MP_setAllocRefusal([](std::int64_t bytes) { return bytes == refused; });
        EXPECT_EQ(runNamed(c.name, 16, 9, img, dst, c.p.get()), -1) << c.name;
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(dst, Image(img.size(), 4321)) << c.name;
        EXPECT_EQ(g_reports, 0) << c.name;
    }
    MP_setProgressCallback(nullptr);
}

TEST_F(CorrectionComposites, BadRowsAndThinImages)
{
    Image dst;
    for (const char *name : {"MP_calcPixelReduceFog", "MP_calcPixelFlattenLuminance"})
        for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(), -3.0f})
            for (const auto &sz : {std::pair{1, 1}, std::pair{1, 5}, std::pair{5, 1}}) {
                auto q = block();
                for (int row = 0; row < 6; ++row)
                    for (int i = 0; i < 12; ++i)
                        q->p[row][i] = v;
                ASSERT_EQ(runNamed(name, sz.first, sz.second, noise(sz.first, sz.second, 2), dst, q.get()), 0)
                    << name;
                for (unsigned short x : dst)
                    ASSERT_NE(x, 4321) << name;
            }
}

} // namespace correctioncomposites_test
