// White correction: neutral sliders run no step, the knots follow the
// median, the level and cast sliders act where they should, and a refused
// buffer leaves the destination untouched.
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/composites/MP_bwcorrection.h"

#include <limits>

namespace bwcorrection_test {

using namespace lens_test;

class BWCorrection : public LensTest
{
};

std::unique_ptr<MP_Params> neutral()
{
    auto p = block();
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = 0.5f;
    p->p[8][1] = 100.0f;
    return p;
}

TEST_F(BWCorrection, NeutralSlidersRunNoStep)
{
    const Image img = noise(21, 13, 6);
    auto p = neutral();
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelBWcorrection", 21, 13, img, dst, p.get()), 0);
    EXPECT_EQ(dst, img);
    Image in = img; // in place too
    ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelBWcorrection", 21, 13, in.data(), in.data(), 6, 6, p.get(), -1, 0, 1), 0);
    EXPECT_EQ(in, img);
}

TEST_F(BWCorrection, KnotsFollowTheMedian)
{
    float x[4], y[4];
    MP_bwCorrectionKnots(true, 1.0f, 0.0f, x, y);
    EXPECT_FLOAT_EQ(x[1], 0.5f);
    EXPECT_FLOAT_EQ(y[3], 0.8f + 0.15f);
    MP_bwCorrectionKnots(false, -1.0f, 1.0f, x, y);
    EXPECT_FLOAT_EQ(x[0], 0.2f - 0.04f);
    EXPECT_FLOAT_EQ(y[0], 0.16f - 0.15f);
}

TEST_F(BWCorrection, LevelsAndCastsActWhereTheyShould)
{
    const Image img = gradient(40, 30);
    auto w = neutral();
    w->p[0][0] = 1.0f; // white up
    Image brighter;
    ASSERT_EQ(runNamed("MP_calcPixelBWcorrection", 40, 30, img, brighter, w.get()), 0);
    long long a = 0, b = 0;
    for (std::size_t i = 0; i < img.size(); ++i) {
        a += img[i];
        b += brighter[i];
    }
    EXPECT_GT(b, a);
    // Cyan in the whites: a light grey loses red, keeps green and blue high.
    auto c = neutral();
    c->p[1][0] = 0.0f; // Cw = +1.1: green and blue rise, red stays
    Image cyan;
    ASSERT_EQ(runNamed("MP_calcPixelBWcorrection", 4, 4, flat(4, 4, 50000, 50000, 50000), cyan, c.get()), 0);
    EXPECT_GT(cyan[1], cyan[0] + 200);
    EXPECT_EQ(cyan[1], cyan[2]);
}

TEST_F(BWCorrection, RefusedBufferAndBadRows)
{
    const Image img = gradient(16, 9);
    auto p = neutral();
    p->p[0][0] = 0.9f;
    Image dst;
    MP_setAllocRefusal([](std::int64_t bytes) { return bytes == 16 * 9 * 6; });
    EXPECT_EQ(runNamed("MP_calcPixelBWcorrection", 16, 9, img, dst, p.get()), -1);
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(dst, Image(img.size(), 4321));
    for (float v : {std::nanf(""), std::numeric_limits<float>::infinity(), -3.0f})
        for (const auto &sz : {std::pair{1, 1}, std::pair{1, 4}, std::pair{4, 1}}) {
            auto q = block();
            for (int row = 0; row < 9; ++row)
                for (int i = 0; i < 12; ++i)
                    q->p[row][i] = v;
            q->lumr = q->lumg = q->lumb = v;
            ASSERT_EQ(runNamed("MP_calcPixelBWcorrection", sz.first, sz.second, noise(sz.first, sz.second, 2), dst,
                               q.get()),
                      0);
            for (unsigned short x : dst)
                ASSERT_NE(x, 4321);
        }
}

} // namespace bwcorrection_test
