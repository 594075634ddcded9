// Percentile black and white point, bleach bypass, the Sin City looks, tone
// value adjustment and the channel gradation curves: the stated figures,
// exact codes where the arithmetic fixes them, bad input and refused memory.
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/curves/MP_colorgradation.h"
#include "engine/curves/MP_gradation.h"
#include "engine/curves/MP_looks.h"

#include <cstdint>
#include <limits>

namespace looks_test {

using namespace lens_test;

void curve(MP_Params &p, int row, std::initializer_list<float> ys)
{
    int i = 0;
    for (float y : ys) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
        ++i;
    }
}

int code(float v) { return int(v * 65535.0f); }

Image run1(const char *name, MP_Params &p, unsigned short r, unsigned short g, unsigned short b)
{
    Image dst;
    EXPECT_EQ(runNamed(name, 1, 1, Image{r, g, b}, dst, &p), 0) << name;
    return dst;
}

class Looks : public LensTest
{
};

TEST_F(Looks, PercentilePoints)
{
    const char *op = "MP_calcPixelpercentbwpoint";
    // A ramp of 100 grey levels: median about the middle, brightest at the top.
    const int w = 100, h = 1;
    Image img(w * 3);
    for (int x = 0; x < w; ++x)
        img[3 * x] = img[3 * x + 1] = img[3 * x + 2] = (unsigned short)(600 * x + 300);
    auto p = block();
    p->p[1][0] = 0.5f;
    p->p[2][0] = 1.0f;
    layerRow(*p, 3);
    float S, M, H;
    MP_percentilePoints(w, h, img.data(), p.get(), &S, &M, &H);
    EXPECT_EQ(S, 0.0f);
    EXPECT_NEAR(M * 65536.0f, 600 * 49 + 300, 40);  // 14-bit weights of 16383 lose a little
    EXPECT_NEAR(H * 65536.0f, 600 * 99 + 300, 40);
    Image dst;
    ASSERT_EQ(runNamed(op, w, h, img, dst, p.get()), 0);
    // The darkest pixel lies between S = 0 and M: T = x^2 / 2, x = L / (M + 0.001).
    const float c0 = img[0] / 65535.0f, x0 = c0 / (M + 0.001f);
    EXPECT_NEAR(dst[0], code(c0 * (x0 * x0 * 0.5f) / (c0 + 0.001f)), 1);
    // The brightest pixel lies at H: T = 1, gain 1 / (L + 0.001).
    const float c99 = img[3 * 99] / 65535.0f;
    EXPECT_NEAR(dst[3 * 99], code(c99 / (c99 + 0.001f)), 2);
    // One pixel, highlights below their maximum: S = M = H = 0, T = 1 - L^2 / 2.
    p->p[2][0] = 0.5f;
    const Image one = run1(op, *p, 20000, 20000, 20000);
    const float L = 20000.0f / 65535.0f;
    EXPECT_NEAR(one[0], code(L * ((1.0f - L * L) * 0.5f + 0.5f) / (L + 0.001f)), 2);
    // Weights summing above 1 count in the last bin; NaN weights count 0.
    for (float wgt : {1.0f, std::nanf(""), -3.0f}) {
        auto q = block();
        q->lumr = q->lumg = q->lumb = wgt;
        layerRow(*q, 3);
        MP_percentilePoints(1, 1, Image{65535, 65535, 65535}.data(), q.get(), &S, &M, &H);
        EXPECT_LE(H, 65535.0f / 65536.0f);
        Image d;
        EXPECT_EQ(runNamed(op, 1, 1, Image{65535, 65535, 65535}, d, q.get()), 0);
    }
}

TEST_F(Looks, BleachBypass)
{
    const char *op = "MP_calcPixelBleachBypass";
    auto p = block();
    p->p[0][0] = 0.25f;
    p->p[1][0] = 0.5f;
    layerRow(*p, 3);
    curve(*p, 2, {0, 0, 0, 0, 0, 0}); // mask 0: unchanged
    const Image img = noise(17, 5, 8);
    Image dst;
    ASSERT_EQ(runNamed(op, 17, 5, img, dst, p.get()), 0);
    EXPECT_EQ(dst, img);
    // Mask 1, desaturation 1: every pixel becomes the grey of its raised colour.
    curve(*p, 2, {1, 1, 1, 1, 1, 1});
    p->p[1][0] = 1.0f;
    ASSERT_EQ(runNamed(op, 17, 5, img, dst, p.get()), 0);
    for (std::size_t i = 0; i < dst.size(); i += 3) {
        ASSERT_NEAR(dst[i], dst[i + 1], 1);
        ASSERT_NEAR(dst[i], dst[i + 2], 1);
    }
    EXPECT_EQ(run1(op, *p, 0, 0, 0), (Image{0, 0, 0})); // black stays black
    // Strength 0, mask 1, no desaturation: white at about 0.9906.
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.0f;
    EXPECT_NEAR(run1(op, *p, 65535, 65535, 65535)[0], code(0.9906f), 70);
}

TEST_F(Looks, SinCity)
{
    auto p = block();
    curve(*p, 0, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
    p->p[1][2] = 0.43f;
    p->p[1][3] = 0.2f;
    p->p[1][4] = 0.2f;
    layerRow(*p, 2);
    // The tint itself: direct keeps only its deeper colour, the inverse the grey.
    const Image tint = run1("MP_calcPixelSinCity", *p, code(0.43f), code(0.2f), code(0.2f));
    EXPECT_NEAR(tint[0], code(0.656f), 200);
    EXPECT_NEAR(tint[1], code(0.087f), 200);
    EXPECT_EQ(tint[1], tint[2]);
    const Image inv = run1("MP_calcPixelInvSinCity", *p, code(0.43f), code(0.2f), code(0.2f));
    EXPECT_EQ(inv[0], inv[1]);
    EXPECT_EQ(inv[1], inv[2]);
    // A grey pixel: its colour part is itself; with the near-diagonal curve it stays near grey.
    for (const char *op : {"MP_calcPixelSinCity", "MP_calcPixelInvSinCity"}) {
        const Image g = run1(op, *p, 30000, 30000, 30000);
        EXPECT_EQ(g[0], g[1]) << op;
        EXPECT_NEAR(g[0], 30000, 800) << op;
    }
    // Far from the tint: direct almost grey, inverse keeps most colour.
    const Image far = run1("MP_calcPixelSinCity", *p, code(0.2f), code(0.4f), code(0.8f));
    EXPECT_LT(std::abs(int(far[2]) - int(far[0])), code(0.1f));
    const Image farInv = run1("MP_calcPixelInvSinCity", *p, code(0.2f), code(0.4f), code(0.8f));
    EXPECT_GT(int(farInv[2]) - int(farInv[0]), code(0.3f));
}

TEST_F(Looks, ToneValueAdjustment)
{
    const char *op = "MP_calcPixelAdjustLuminance";
    auto p = block();
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = float(k + 1) / 9.0f; // on the diagonal
    layerRow(*p, 8);
    EXPECT_EQ(run1(op, *p, 65535, 65535, 65535), (Image{65534, 65534, 65534}));
    EXPECT_EQ(run1(op, *p, 0, 0, 0), (Image{0, 0, 0}));
    const float defaults[] = {0.112f, 0.223f, 0.334f, 0.445f, 0.556f, 0.667f, 0.778f, 0.889f};
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = defaults[k];
    const Image mid = run1(op, *p, 32768, 32768, 32768);
    EXPECT_NEAR(mid[0], 32768, 80);
    // Refused scratch or weight memory: -1, destination untouched.
    for (std::int64_t from : {std::int64_t(65536) * 4, std::int64_t(40) * 30 * 6}) {
        MP_ClearBuffer();
        static std::int64_t s_from;
        s_from = from;
        MP_setAllocRefusal([](std::int64_t bytes) { return bytes >= s_from; });
        Image dst;
        const int rc = runNamed(op, 40, 30, gradient(40, 30), dst, p.get());
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(rc, -1) << from;
        EXPECT_EQ(dst, Image(40 * 30 * 3, 4321));
    }
}

TEST_F(Looks, ChannelGradation)
{
    const char *op = "MP_calcPixelColorGradation";
    const int w = 31, h = 9;
    const Image img = gradient(w, h);
    // Three identical curves: the gradation curve's result within rounding.
    auto p = block();
    for (int k = 0; k < 3; ++k)
        curve(*p, k, {0, 0.3f, 0.5f, 0.7f, 0.85f, 1});
    layerRow(*p, 3);
    auto g = block();
    curve(*g, 0, {0, 0.3f, 0.5f, 0.7f, 0.85f, 1});
    layerRow(*g, 1);
    Image mine, theirs;
    ASSERT_EQ(runNamed(op, w, h, img, mine, p.get()), 0);
    ASSERT_EQ(runNamed("MP_calcPixelGradationLagrange", w, h, img, theirs, g.get()), 0);
    for (std::size_t i = 0; i < mine.size(); ++i)
        ASSERT_NEAR(mine[i], theirs[i], 2) << i;
    // Straight curves: white comes out at about 64919.
    for (int k = 0; k < 3; ++k)
        curve(*p, k, {0, 0.2f, 0.4f, 0.6f, 0.8f, 1});
    EXPECT_NEAR(run1(op, *p, 65535, 65535, 65535)[0], 64919, 3);
    EXPECT_EQ(run1(op, *p, 0, 0, 0), (Image{0, 0, 0}));
    // The red curve lowered: red falls, the others stay.
    curve(*p, 0, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
    const Image warm = run1(op, *p, 40000, 40000, 40000);
    EXPECT_LT(warm[0] + 10000, int(warm[1]));

    // The logarithmic twin squares its block's rows 0..2 (also on failure).
    auto q = block();
    for (int k = 0; k < 3; ++k)
        curve(*q, k, {0, 0.5f, 0.6f, 0.7f, 0.8f, 1});
    layerRow(*q, 3);
    MP_ClearBuffer();
    MP_setAllocRefusal([](std::int64_t) { return true; });
    Image dst;
    const int rc = runNamed("MP_calcPixelLogColorGradation", w, h, img, dst, q.get());
    MP_setAllocRefusal(nullptr);
    EXPECT_EQ(rc, -1);
    EXPECT_EQ(dst, Image(img.size(), 4321));
    EXPECT_FLOAT_EQ(q->p[1][3], 0.25f);
    EXPECT_FLOAT_EQ(q->p[2][2], 0.04f);
    MP_ClearBuffer(); // forget the refused capacity
    // Its result equals the plain operator on the squared points.
    auto sq = block();
    for (int k = 0; k < 3; ++k)
        curve(*sq, k, {0, 0.5f, 0.6f, 0.7f, 0.8f, 1});
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 12; ++i)
            sq->p[k][i] *= sq->p[k][i];
    layerRow(*sq, 3);
    auto q2 = block();
    for (int k = 0; k < 3; ++k)
        curve(*q2, k, {0, 0.5f, 0.6f, 0.7f, 0.8f, 1});
    layerRow(*q2, 3);
    Image viaLog, viaPlain;
    ASSERT_EQ(runNamed("MP_calcPixelLogColorGradation", w, h, img, viaLog, q2.get()), 0);
    ASSERT_EQ(runNamed(op, w, h, img, viaPlain, sq.get()), 0);
    EXPECT_EQ(viaLog, viaPlain);
}

TEST_F(Looks, BadRowsAndTinyImages)
{
    const char *ops[] = {"MP_calcPixelpercentbwpoint", "MP_calcPixelBleachBypass", "MP_calcPixelSinCity",
                         "MP_calcPixelInvSinCity", "MP_calcPixelAdjustLuminance", "MP_calcPixelColorGradation",
                         "MP_calcPixelLogColorGradation"};
    const int geometryRows[] = {4, 4, 3, 3, 9, 4, 4};
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 1.0e9f, -5.0f};
    const int sizes[][2] = {{1, 1}, {1, 6}, {6, 1}};
    for (int o = 0; o < 7; ++o)
        for (float v : bad)
            for (const auto &sz : sizes) {
                SCOPED_TRACE(testing::Message() << ops[o] << " " << v << " " << sz[0] << "x" << sz[1]);
                auto p = block();
                for (int row = 0; row < MP_MAX_PARAMETER; ++row)
                    if (row != geometryRows[o])
                        for (int i = 0; i < 12; ++i)
                            p->p[row][i] = v;
                p->lumr = p->lumg = p->lumb = v;
                Image dst;
                ASSERT_EQ(runNamed(ops[o], sz[0], sz[1], noise(sz[0], sz[1], 3), dst, p.get()), 0);
                for (unsigned short x : dst)
                    ASSERT_NE(x, 4321);
            }
}

} // namespace looks_test
