// Weighted black and white point, dynamic luminance and histogram
// equalisation: the points they find, the curves they write, the masked
// blend, the video edition's rule, and the composites' answer to an inner
// step that fails (destination untouched).
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/composites/MP_bwcomposites.h"
#include "engine/curves/MP_gradation.h"
#include "engine/settings/MP_limits.h"

#include <cstdint>
#include <limits>

namespace bwcomposites_test {

using namespace lens_test;

class BWComposites : public LensTest
{
protected:
    void TearDown() override
    {
        MP_UI_SetVideoEdition(0);
        LensTest::TearDown();
    }
};

std::unique_ptr<MP_Params> weighedBlock(float spread, float opacity = 100.0f)
{
    auto p = block();
    p->p[0][0] = spread;
    p->p[1][1] = opacity;
    return p;
}

TEST_F(BWComposites, WeighedPointsStretchAndLandInTheBlock)
{
    // A uniform image becomes white: black (v - 1) / 65535, white v / 65535.
    auto p = weighedBlock(0.0f);
    p->lummin = -1.0f;
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelWeighedBW", 5, 4, flat(5, 4, 30000, 30000, 30000), dst, p.get()), 0);
    EXPECT_EQ(dst, flat(5, 4, 65535, 65535, 65535));
    EXPECT_FLOAT_EQ(p->lummin, 29999.0f / 65535.0f);
    EXPECT_FLOAT_EQ(p->lummax, 30000.0f / 65535.0f);
    // A black image stays black.
    ASSERT_EQ(runNamed("MP_calcPixelWeighedBW", 5, 4, flat(5, 4, 0, 0, 0), dst, p.get()), 0);
    EXPECT_EQ(dst, flat(5, 4, 0, 0, 0));
    // A ramp: the stretch pulls its ends to 0 and 65535.
    const Image ramp = gradient(40, 30);
    ASSERT_EQ(runNamed("MP_calcPixelWeighedBW", 40, 30, ramp, dst, p.get()), 0);
    EXPECT_LE(p->lummin, 0.01f);
    EXPECT_GE(p->lummax, 0.99f);
    // Opacity 50 without geometry: the 14-bit mix of source and stretch.
    Image twoTone(6 * 5 * 3);
    for (std::size_t i = 0; i < twoTone.size(); ++i)
        twoTone[i] = i < twoTone.size() / 2 ? 20000 : 40000;
    auto full = weighedBlock(0.0f);
    Image stretched, mixed;
    ASSERT_EQ(runNamed("MP_calcPixelWeighedBW", 6, 5, twoTone, stretched, full.get()), 0);
    auto half = weighedBlock(0.0f, 50.0f);
    ASSERT_EQ(runNamed("MP_calcPixelWeighedBW", 6, 5, twoTone, mixed, half.get()), 0);
    for (std::size_t i = 0; i < mixed.size(); ++i)
        ASSERT_EQ(mixed[i], (8192 * int(stretched[i]) + 8192 * int(twoTone[i])) >> 14);
    // Half strength: the integer mean of stretched and source.
    auto h = weighedBlock(0.0f);
    Image halfway;
    ASSERT_EQ(runNamed("MP_calcPixelHalfWeighedBW", 6, 5, twoTone, halfway, h.get()), 0);
    for (std::size_t i = 0; i < halfway.size(); ++i)
        ASSERT_EQ(halfway[i], (int(stretched[i]) + int(twoTone[i])) >> 1);
}

TEST_F(BWComposites, VideoEditionTakesItsPointsFromTheSpread)
{
    MP_UI_SetVideoEdition(1);
    auto p = weighedBlock(0.2f);
    Image dst;
    ASSERT_EQ(runNamed("MP_calcPixelWeighedBW", 8, 8, gradient(8, 8), dst, p.get()), 0);
    EXPECT_FLOAT_EQ(p->lummin, 0.45f * 0.2f);
    EXPECT_FLOAT_EQ(p->lummax, 1.0f - 0.45f * 0.2f);
    // Whatever the frame shows: half way, 0.225 and 0.775 on a flat frame too.
    p = weighedBlock(0.5f);
    ASSERT_EQ(runNamed("MP_calcPixelWeighedBW", 8, 8, flat(8, 8, 30000, 30000, 30000), dst, p.get()), 0);
    EXPECT_FLOAT_EQ(p->lummin, 0.225f);
    EXPECT_FLOAT_EQ(p->lummax, 0.775f);
    // The half-strength operator keeps the image edition's histogram points.
    auto videoHalf = weighedBlock(0.2f);
    Image videoDst;
    ASSERT_EQ(runNamed("MP_calcPixelHalfWeighedBW", 8, 8, gradient(8, 8), videoDst, videoHalf.get()), 0);
    MP_UI_SetVideoEdition(0);
    auto imageHalf = weighedBlock(0.2f);
    Image imageDst;
    ASSERT_EQ(runNamed("MP_calcPixelHalfWeighedBW", 8, 8, gradient(8, 8), imageDst, imageHalf.get()), 0);
    EXPECT_FLOAT_EQ(videoHalf->lummin, imageHalf->lummin);
    EXPECT_EQ(videoDst, imageDst);
}

TEST_F(BWComposites, DynamicLuminanceKnotsAndChain)
{
    float y[4];
    MP_dynamicLuminanceKnots(1.0f, 0.0f, y);
    EXPECT_NEAR(y[0], 0.36f, 1e-6f);
    EXPECT_NEAR(y[1], 0.61f, 1e-6f);
    EXPECT_NEAR(y[2], 0.79f, 1e-6f);
    EXPECT_NEAR(y[3], 0.94f, 1e-6f);
    MP_dynamicLuminanceKnots(0.5f, 1.0f, y); // middle: straight whatever the compression
    EXPECT_FLOAT_EQ(y[0], 0.2f);
    EXPECT_FLOAT_EQ(y[3], 0.8f);
    MP_dynamicLuminanceKnots(0.0f, 1.0f, y); // l = -1, k = 1
    EXPECT_NEAR(y[0], 0.2f + 0.16f - 0.15f, 1e-6f);
    EXPECT_NEAR(y[2], 0.6f - 0.08f - 0.26f, 1e-6f);

    // The chain: the straight curve, then the stretch without spread.
    const Image img = gradient(32, 24);
    auto p = block();
    p->p[0][0] = 0.5f;
    p->p[2][1] = 100.0f;
    Image mine;
    ASSERT_EQ(runNamed("MP_calcPixelDynamicLuminance", 32, 24, img, mine, p.get()), 0);
    auto g = block();
    for (int i = 0; i < 6; ++i) {
        g->p[0][2 * i] = 0.2f * float(i);
        g->p[0][2 * i + 1] = 0.2f * float(i);
    }
    g->p[1][1] = 100.0f;
    Image curved, expected;
    ASSERT_EQ(runNamed("MP_calcPixelGradationLagrange", 32, 24, img, curved, g.get()), 0);
    auto w = weighedBlock(0.0f);
    ASSERT_EQ(runNamed("MP_calcPixelWeighedBW", 32, 24, curved, expected, w.get()), 0);
    EXPECT_EQ(mine, expected);
    // Brighter with intensity 1; the caller's block keeps its rows.
    p->p[0][0] = 1.0f;
    Image brighter;
    ASSERT_EQ(runNamed("MP_calcPixelDynamicLuminance", 32, 24, img, brighter, p.get()), 0);
    EXPECT_EQ(p->p[0][0], 1.0f);
    long long sumA = 0, sumB = 0;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        sumA += mine[i];
        sumB += brighter[i];
    }
    EXPECT_GT(sumB, sumA);
    Image twice;
    ASSERT_EQ(runNamed("MP_calcPixelDoubleDynamicLuminance", 32, 24, img, twice, p.get()), 0);
    long long sumC = 0;
    for (unsigned short v : twice)
        sumC += v;
    EXPECT_GT(sumC, sumB);
}

TEST_F(BWComposites, InnerFailureEndsTheCompositeWithTheDestinationUntouched)
{
    const int w = 24, h = 16;
    const Image img = gradient(w, h);
    struct Case {
        const char *name;
        std::int64_t refuseAt; // allocation size refused
    } cases[] = {
        {"MP_calcPixelWeighedBW", 8 * 65536 * 4},          // its histograms
        {"MP_calcPixelDynamicLuminance", 8 * 65536 * 4},   // the inner point's histograms
        {"MP_calcPixelDoubleDynamicLuminance", 8 * 65536 * 4},
        {"MP_calcPixelDynamicLuminance", std::int64_t(w) * h * 6}, // its result buffer
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.refuseAt);
        static std::int64_t s_at;
        s_at = c.refuseAt;
        auto p = block();
        p->p[0][0] = 0.8f;
        p->p[1][1] = 100.0f;
        p->p[2][1] = 100.0f;
        Image in = img;
        MP_setAllocRefusal([](std::int64_t bytes) { return bytes == s_at; });
        const int rc = MP_calcKernelCPU(c.name, w, h, in.data(), in.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(rc, -1);
        EXPECT_EQ(in, img); // in place: the source is the destination
    }
    // The masked weighted point without its result buffer.
    auto p = weighedBlock(0.0f, 50.0f);
    Image dst;
    MP_setAllocRefusal([](std::int64_t bytes) { return bytes == 24 * 16 * 6; });
    const int rc = runNamed("MP_calcPixelWeighedBW", w, h, img, dst, p.get());
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(dst, Image(img.size(), 4321));
}

TEST_F(BWComposites, HistogramEqualizeCurve)
{
    const char *op = "MP_calcPixelHistogramEqualize";
    const Image img = gradient(30, 30);
    // Strength 0: the straight curve, written into the caller's block.
    auto p = block();
    p->p[0][0] = 0.0f;
    p->p[1][0] = 2.7f;
    p->p[1][1] = 100.0f;
    Image dst;
    ASSERT_EQ(runNamed(op, 30, 30, img, dst, p.get()), 0);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(p->p[0][2 * i], 0.2f * float(i));
        EXPECT_FLOAT_EQ(p->p[0][2 * i + 1], 0.2f * float(i));
    }
    EXPECT_EQ(p->p[1][0], 2.0f); // layer mode truncated
    // A dark image pulls the knots down at strength 1.
    auto d = block();
    d->p[0][0] = 1.0f;
    d->p[1][1] = 100.0f;
    ASSERT_EQ(runNamed(op, 30, 30, flat(30, 30, 8000, 8000, 8000), dst, d.get()), 0);
    EXPECT_GT(d->p[0][3], 0.2f); // F(0.2) = 1: every sample below 0.2
    EXPECT_NEAR(d->p[0][3], 0.2f + 0.8f * 0.35f, 1e-5f);
    // No counted pixel (all samples in the excluded end bins): straight.
    for (unsigned short v : {0, 65535}) {
        auto e = block();
        e->p[0][0] = 1.0f;
        e->p[1][1] = 100.0f;
        ASSERT_EQ(runNamed(op, 9, 9, flat(9, 9, v, v, v), dst, e.get()), 0);
        for (int i = 0; i < 6; ++i)
            EXPECT_FLOAT_EQ(e->p[0][2 * i + 1], 0.2f * float(i)) << v;
    }
    // Weights summing above 1 stay within the histogram.
    auto b = block();
    b->lumr = b->lumg = b->lumb = 1.0f;
    b->p[0][0] = 1.0f;
    b->p[1][1] = 100.0f;
    EXPECT_EQ(runNamed(op, 9, 9, flat(9, 9, 65535, 65535, 65535), dst, b.get()), 0);
}

TEST_F(BWComposites, BadRowsAndTinyImages)
{
    const char *ops[] = {"MP_calcPixelWeighedBW", "MP_calcPixelHalfWeighedBW", "MP_calcPixelDynamicLuminance",
                         "MP_calcPixelDoubleDynamicLuminance", "MP_calcPixelHistogramEqualize"};
    const int geometryRows[] = {2, 2, 3, 3, 2};
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(), -1.0e9f, 7.0f};
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}};
    for (int o = 0; o < 5; ++o)
        for (float v : bad)
            for (const auto &sz : sizes) {
                SCOPED_TRACE(testing::Message() << ops[o] << " " << v << " " << sz[0] << "x" << sz[1]);
                auto p = block();
                for (int row = 0; row < MP_MAX_PARAMETER; ++row)
                    if (row != geometryRows[o])
                        for (int i = 0; i < 12; ++i)
                            p->p[row][i] = v;
                Image dst;
                ASSERT_EQ(runNamed(ops[o], sz[0], sz[1], noise(sz[0], sz[1], 4), dst, p.get()), 0);
                for (unsigned short x : dst)
                    ASSERT_NE(x, 4321);
            }
}

} // namespace bwcomposites_test
