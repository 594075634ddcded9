// Per-pixel channel operators of the curve family: white balance, negative,
// sepia, channel gamma and sigmoid, colour palette and spectrum, colour
// balance and channel exchange. Exact codes where the arithmetic fixes them,
// the stated figures within their rounding, and bad input.
#include "tests/engine/curves/LensTestSupport.h"
#include "engine/composites/MP_channelpoint.h"

#include <cstdint>
#include <limits>

namespace channelpoint_test {

using namespace lens_test;

// One row per operator. comboRow is the parameter row whose second value is the opacity; the row
// right after it holds the geometry, which the bad-input test relies on when it skips comboRow +
// 1.
struct ChannelCase {
    const char *name;
    int comboRow;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*defaults)(MP_Params &p);
};

// The shared table feeds both defaults() and the bad-input test, so an operator added here is also
// run through the NaN, infinity, tiny-image and refused-allocation checks.
const std::vector<ChannelCase> &channelOperators()
{
    static const std::vector<ChannelCase> cases = {
        {"MP_calcPixelWhitebalance", 1, [](MP_Params &p) { p.p[0][2] = p.p[0][3] = p.p[0][4] = 1.0f; }},
        {"MP_calcPixelNegative", 0, [](MP_Params &) {}},
        {"MP_calcPixelSepia", 2, [](MP_Params &p) { fullMask(p, 0); p.p[1][2] = 0.9f; p.p[1][3] = 0.8f; p.p[1][4] = 0.6f; }},
        {"MP_calcPixelGammaColor", 3, [](MP_Params &p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
        {"MP_calcPixelSigmoidColor", 6, [](MP_Params &p) { p.p[0][0] = p.p[2][0] = p.p[4][0] = 0.5f; }},
        {"MP_calcPixelColorPalette", 8, [](MP_Params &p) { for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5f; }},
        {"MP_calcPixelColorSpectrum", 8, [](MP_Params &p) { for (int k = 0; k < 8; ++k) p.p[k][0] = 0.5f; }},
        {"MP_calcPixelColorBalance", 3, [](MP_Params &p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
        {"MP_calcPixelColorExchange", 3, [](MP_Params &) {}},
    };
    return cases;
}

// Builds a fresh block and applies the operator's own rows first, then the layer row at comboRow.
// A name that is not in the table gets no error, just the bare block without defaults or layer
// row.
std::unique_ptr<MP_Params> defaults(const char *name)
{
    auto p = block();
    for (const ChannelCase &c : channelOperators())
        if (std::string(c.name) == name) {
            c.defaults(*p);
            layerRow(*p, c.comboRow);
        }
    return p;
}

// One pixel through the operator; `opacity` below 100 takes the masked worker.
Image one(const char *name, MP_Params &p, unsigned short r, unsigned short g, unsigned short b, int comboRow = -1,
          float opacity = 100.0f)
{
    // The opacity is written into the caller's block and stays there. A later call without
    // comboRow therefore runs with the last opacity set, not with 100.
    if (comboRow >= 0)
        p.p[comboRow][1] = opacity;
    Image dst;
    EXPECT_EQ(runNamed(name, 1, 1, Image{r, g, b}, dst, &p), 0) << name;
    return dst;
}

// Truncates instead of rounding, so 0.5 gives 32767 and 0.001 gives 65. Expected values built with
// it can sit one code below the rounded figure.
int code(float v) { return int(v * 65535.0f); }

class ChannelPoint : public LensTest
{
};

TEST_F(ChannelPoint, WhiteBalanceGains)
{
    const char *wb = "MP_calcPixelWhitebalance";
    // (1, 0, 0): M = 4/3, gains 1/9, 16/9, 16/9 (plain worker: mean x 0.33333).
    auto p = defaults(wb);
    p->p[0][2] = 1.0f;
    p->p[0][3] = p->p[0][4] = 0.0f;
    // The expected gains fit (M - c) squared with M = 1 + mean of the three colours. For (1, 0,
    // 0), red gets (4/3 - 1)^2 = 1/9, so 9000 becomes 1000, and green gets (4/3)^2 = 16/9, so 9000
    // becomes 16000.
    Image out = one(wb, *p, 9000, 9000, 9000);
    EXPECT_NEAR(out[0], 1000, 1);
    EXPECT_NEAR(out[1], 16000, 1);
    EXPECT_NEAR(out[2], 16000, 1);
    // 99.9999 is just below 100, which selects the masked worker while the blend stays practically
    // full. The plain worker's figures can then be reused with a small tolerance.
    out = one(wb, *p, 9000, 9000, 9000, 1, 99.9999f); // masked
    EXPECT_NEAR(out[0], 1000, 1);
    EXPECT_NEAR(out[1], 16000, 1);
    // (0.8, 0.6, 0.4): 0.64, 1, 1.44; blue 50000 saturates, not wraps.
    p->p[0][2] = 0.8f;
    p->p[0][3] = 0.6f;
    p->p[0][4] = 0.4f;
    // Opacity 100 is passed explicitly because the block still holds 99.9999 from the masked call.
    // Blue would reach 50000 x 1.44 = 72000, beyond 16 bits.
    out = one(wb, *p, 10000, 10000, 50000, 1, 100.0f);
    EXPECT_NEAR(out[0], 6400, 2);
    EXPECT_NEAR(out[1], 10000, 2);
    EXPECT_EQ(out[2], 65535);
    // Neutral colours: the plain worker's gains stay just below 1.
    auto n = defaults(wb);
    // The mean is 3 x 0.33333 = 0.99999, so the gain is 0.99999^2, about 0.99998. 65535 becomes
    // 65533.7 and 32768 becomes 32767.3, both truncated.
    EXPECT_EQ(one(wb, *n, 65535, 32768, 0), (Image{65533, 32767, 0}));
    // With colours of 0.5 the shortfall of the mean halves to 0.000005. The gain is about 0.99999
    // and white loses one code instead of two.
    n->p[0][2] = n->p[0][3] = n->p[0][4] = 0.5f;
    EXPECT_EQ(one(wb, *n, 65535, 65535, 65535)[0], 65534);
}

TEST_F(ChannelPoint, NegativeAndSepia)
{
    const char *neg = "MP_calcPixelNegative";
    auto p = defaults(neg);
    EXPECT_EQ(one(neg, *p, 0, 65535, 1000), (Image{65535, 0, 64535}));
    const Image img = noise(13, 7, 2);
    Image once, twice;
    ASSERT_EQ(runNamed(neg, 13, 7, img, once, p.get()), 0);
    ASSERT_EQ(runNamed(neg, 13, 7, once, twice, p.get()), 0);
    // Negating is 65535 - v, exact in integers, so applying it twice must restore every sample
    // without tolerance.
    EXPECT_EQ(twice, img);
    // At half opacity v and 65535 - v average to 32767.5 whatever v is, so all three channels meet
    // at the same grey.
    for (unsigned short v : one(neg, *p, 0, 20000, 65535, 0, 50.0f)) // masked, opacity 50
        EXPECT_NEAR(v, 32767, 1);

    const char *sepia = "MP_calcPixelSepia";
    auto s = defaults(sepia);
    for (int i = 0; i < 6; ++i)
        s->p[0][2 * i + 1] = 0.0f; // masking curve 0: unchanged
    EXPECT_EQ(one(sepia, *s, 1234, 40000, 65535), (Image{1234, 40000, 65535}));
    // Curve 1 with a neutral tint: L x 16383 >> 14 on every channel (weights
    // exact in 14 bits, so that L of white is 65535).
    s = defaults(sepia);
    s->lumr = 0.25f;
    s->lumg = 0.5f;
    s->lumb = 0.25f;
    s->p[1][2] = s->p[1][3] = s->p[1][4] = 0.7f;
    // 65535 x 16383 / 16384 is just above 65531, so the shift yields 65531. A neutral tint
    // therefore costs white four codes.
    EXPECT_EQ(one(sepia, *s, 65535, 65535, 65535), (Image{65531, 65531, 65531}));
    // Tint (1, 0, 0): red saturates on both paths.
    s->p[1][2] = 1.0f;
    s->p[1][3] = s->p[1][4] = 0.0f;
    Image out = one(sepia, *s, 60000, 60000, 60000);
    EXPECT_EQ(out[0], 65535);
    // The tint's mean is 1/3, and a channel without tint keeps 1 - 1/3 = 2/3 of the luminance:
    // 60000 becomes 40000. The tolerance of 8 absorbs the fixed-point weights.
    EXPECT_NEAR(out[1], 60000 * 2 / 3, 8);
    out = one(sepia, *s, 60000, 60000, 60000, 2, 99.9999f);
    EXPECT_EQ(out[0], 65535);
    EXPECT_NEAR(out[1], 60000 * 2 / 3, 8);
    // Luminance weights summing above 1 hold the index at the table's end.
    s->lumr = s->lumg = s->lumb = 1.0f;
    for (float opacity : {100.0f, 99.0f}) {
        out = one(sepia, *s, 65535, 65535, 65535, 2, opacity);
        EXPECT_EQ(out[0], 65535);
    }
}

TEST_F(ChannelPoint, ChannelGammaAndSigmoid)
{
    const char *gamma = "MP_calcPixelGammaColor";
    auto p = defaults(gamma);
    Image out = one(gamma, *p, 257, 32768, 65535);
    // Slider 0.5 means exponent 1, yet the trip through floating point may truncate to the code
    // below, so either neighbour is accepted.
    EXPECT_TRUE(out[0] == 257 || out[0] == 256);
    EXPECT_TRUE(out[1] == 32768 || out[1] == 32767);
    EXPECT_EQ(out[2], 65535);
    p->p[0][0] = 1.0f; // red exponent 0.005
    p->p[1][0] = 0.0f; // green exponent 1.995
    out = one(gamma, *p, 32768, 32768, 0);
    // 0.5^0.005 is about 0.9965 and 0.5^1.995 about 0.2509. Slider 1 brightens and slider 0
    // darkens.
    EXPECT_NEAR(out[0], code(0.9965f), 10);
    EXPECT_NEAR(out[1], code(0.2509f), 10);
    // With exponent 0.005 code 1 jumps to about 0.946 of full scale while code 0 must remain 0, so
    // the curve has a steep step at its very start.
    EXPECT_EQ(one(gamma, *p, 1, 0, 0)[0], code(std::pow(1.0f / 65535.0f, 0.005f)));
    EXPECT_EQ(one(gamma, *p, 0, 0, 0)[0], 0);

    const char *sig = "MP_calcPixelSigmoidColor";
    auto q = defaults(sig);
    // three is 65535 - 16384, the mirror of quarter. The curve is symmetric about the middle,
    // hence expected pairs that sum to 1, such as 0.2350 and 0.7650.
    const unsigned short quarter = 16384, half = 32768, three = 49151;
    out = one(sig, *q, quarter, half, three);
    EXPECT_NEAR(out[0], code(0.2350f), 8);
    EXPECT_NEAR(out[1], 32768, 2);
    EXPECT_NEAR(out[2], code(0.7650f), 8);
    q->p[1][0] = q->p[3][0] = q->p[5][0] = 1.0f; // spread 1000 per mille
    out = one(sig, *q, quarter, quarter, three, 6, 99.9999f);
    EXPECT_NEAR(out[0], code(0.1050f), 8);
    EXPECT_NEAR(out[2], code(0.8950f), 8);
    auto v = defaults(sig);
    v->p[0][0] = 0.0f; // e = 1.5
    v->p[2][0] = 1.0f; // e = 0.5
    out = one(sig, *v, half, quarter, 0);
    // The exponent acts before the sigmoid. Half with e = 1.5 enters at about 0.354 and leaves at
    // 0.3427, while a quarter with e = 0.5 enters at 0.5, the curve's fixed middle.
    EXPECT_NEAR(out[0], code(0.3427f), 8);
    EXPECT_NEAR(out[1], 32768, 8);
    // The end codes must hold exactly for any spread or exponent. The first block still carries
    // opacity 99.9999 and the second does not, so both workers are covered.
    for (auto *blk : {q.get(), v.get()}) {
        EXPECT_EQ(one(sig, *blk, 0, 0, 0), (Image{0, 0, 0}));
        EXPECT_EQ(one(sig, *blk, 65535, 65535, 65535), (Image{65535, 65535, 65535}));
    }
}

TEST_F(ChannelPoint, PaletteAndSpectrum)
{
    const char *pal = "MP_calcPixelColorPalette";
    const char *spec = "MP_calcPixelColorSpectrum";
    auto p = defaults(pal);
    // Neutral sliders: a grey becomes (V, V - 0.001, V - 0.001).
    Image grey = one(pal, *p, 32768, 32768, 32768);
    EXPECT_NEAR(grey[0], 32768, 1);
    EXPECT_NEAR(grey[1], 32768 - 65, 1);
    EXPECT_EQ(grey[1], grey[2]);
    EXPECT_EQ(one(pal, *p, 0, 0, 0), (Image{0, 0, 0}));
    // Unlike the palette, the spectrum does not leave black at 0: 65 is 0.001 of full scale,
    // truncated.
    EXPECT_EQ(one(spec, *p, 0, 0, 0), (Image{65, 65, 65}));
    const Image red = one(pal, *p, code(0.8f), code(0.2f), code(0.2f));
    EXPECT_NEAR(red[0], code(0.8f), 2);
    EXPECT_NEAR(red[1], code(0.2f), 2);
    // Red at +100 %: saturation clamps to 1; at -100 %: about 0.529.
    p->p[0][0] = 1.0f;
    // These codes are (0.8, 0.2, 0.2), so value is 0.8 and saturation 0.75. The lower channels are
    // (1 - S) V, which reaches 0 once S is 1.
    Image sat = one(pal, *p, 52428, 13107, 13107);
    EXPECT_NEAR(sat[0], 52428, 1);
    EXPECT_EQ(sat[1], 0);
    EXPECT_EQ(sat[2], 0);
    p->p[0][0] = 0.0f;
    Image out = one(pal, *p, 52428, 13107, 13107);
    // 0.529 = (1 - S) x 0.8 corresponds to a saturation of about 0.34, down from 0.75.
    EXPECT_NEAR(out[1], code(0.529f), 70);
    EXPECT_EQ(out[1], out[2]);
    // All eight at 100 %: mid grey to about (0.5, 0.487, 0.487); the
    // spectrum also lowers its value to about 0.222.
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = 1.0f;
    out = one(pal, *p, 32768, 32768, 32768);
    EXPECT_NEAR(out[0], 32768, 1);
    EXPECT_NEAR(out[1], code(0.487f), 70);
    EXPECT_EQ(out[1], out[2]);
    out = one(spec, *p, 32768, 32768, 32768, 8, 99.9999f);
    EXPECT_NEAR(out[0], code(0.222f), 70);
    // Weights of -1 hold the saturation at 0.001, never 0.
    for (int k = 0; k < 8; ++k)
        p->p[k][0] = 0.0f;
    out = one(pal, *p, 65535, 0, 0);
    EXPECT_EQ(out[0], 65535);
    EXPECT_NEAR(out[1], code(0.999f), 1); // S' = 0.001: (1 - S') V
}

TEST_F(ChannelPoint, ColourBalanceAndExchange)
{
    // The figures fit this rule: a slider s gives its channel 1.995 - 1.99 s, and each other
    // channel loses half of that value's distance from 1. Slider 1 gives 0.005, a distance of
    // 0.995, so the other two fall to 1 - 0.4975 = 0.5025.
    float e[3];
    MP_colorBalanceExponents(1.0f, 0.5f, 0.5f, e);
    EXPECT_NEAR(e[0], 0.005f, 1e-6f);
    EXPECT_NEAR(e[1], 0.5025f, 1e-6f);
    EXPECT_NEAR(e[2], 0.5025f, 1e-6f);
    MP_colorBalanceExponents(0.0f, 0.5f, 0.5f, e);
    EXPECT_NEAR(e[0], 1.995f, 1e-6f);
    EXPECT_NEAR(e[1], 0.5025f, 1e-6f);
    // Each channel starts at 1.995 and loses 0.4975 twice, once for each other channel, which
    // brings all three back to 1.
    MP_colorBalanceExponents(0.0f, 0.0f, 0.0f, e);
    for (float x : e)
        EXPECT_NEAR(x, 1.0f, 1e-6f);
    MP_colorBalanceExponents(0.5f, 0.5f, 0.5f, e);
    for (float x : e)
        EXPECT_EQ(x, 1.0f);
    const char *bal = "MP_calcPixelColorBalance";
    auto b = defaults(bal);
    // By the same sum each exponent would be 0.005 - 0.995 = -0.99 and is held at 0. Zero to the
    // power of zero counts as 1, hence white.
    b->p[0][0] = b->p[1][0] = b->p[2][0] = 1.0f; // every exponent 0: black becomes white
    EXPECT_EQ(one(bal, *b, 0, 0, 0), (Image{65535, 65535, 65535}));
    b = defaults(bal);
    b->p[0][0] = 1.0f; // the two other channels brighten
    const Image out = one(bal, *b, 16384, 16384, 16384);
    EXPECT_NEAR(out[1], code(std::pow(0.25f, 0.5025f)), 2);
    EXPECT_GT(out[2], 16384);

    const char *ex = "MP_calcPixelColorExchange";
    auto x = defaults(ex);
    EXPECT_EQ(one(ex, *x, 100, 2000, 65535), (Image{100, 2000, 65535}));
    x->p[0][0] = 0.5f; // red and green both their mean
    EXPECT_EQ(one(ex, *x, 1000, 3000, 7), (Image{2000, 2000, 7}));
    x->p[0][0] = 1.0f;
    EXPECT_EQ(one(ex, *x, 1, 2, 3), (Image{2, 1, 3}));
    x->p[0][0] = 0.0f;
    x->p[1][0] = 1.0f;
    EXPECT_EQ(one(ex, *x, 1, 2, 3), (Image{3, 2, 1}));
    // Row 1 is still 1 from the step above. Swapping in row order, red-green, red-blue,
    // green-blue, takes (1, 2, 3) through (2, 1, 3) and (3, 1, 2) to (3, 2, 1); the order of the
    // steps matters.
    x->p[0][0] = x->p[2][0] = 1.0f; // all three: (B, G, R)
    EXPECT_EQ(one(ex, *x, 1, 2, 3), (Image{3, 2, 1}));
    const Image masked = one(ex, *x, 1000, 2000, 3000, 3, 99.9999f);
    EXPECT_NEAR(masked[0], 3000, 1);
    EXPECT_NEAR(masked[2], 1000, 1);
}

TEST_F(ChannelPoint, BadRowsTinyImagesAndRefusedAllocations)
{
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), 1.0e9f, -5.0f};
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {20, 12}};
    for (const ChannelCase &c : channelOperators()) {
        for (float v : bad) {
            for (const auto &sz : sizes) {
                SCOPED_TRACE(testing::Message() << c.name << " value " << v << " " << sz[0] << "x" << sz[1]);
                auto p = defaults(c.name);
                for (int row = 0; row < MP_MAX_PARAMETER; ++row) {
                    if (row == c.comboRow + 1)
                        continue; // the geometry row stays empty
                    // This also overwrites the opacity and layer values in comboRow, so the blend
                    // settings get the bad value as well.
                    for (int i = 0; i < 12; ++i)
                        p->p[row][i] = v;
                }
                p->lumr = p->lumg = p->lumb = v; // weights too
                Image dst;
                ASSERT_EQ(runNamed(c.name, sz[0], sz[1], noise(sz[0], sz[1], 5), dst, p.get()), 0);
                // 4321 is the fill that runNamed leaves in dst before the call, so finding it
                // means a sample was never written.
                for (unsigned short x : dst)
                    ASSERT_NE(x, 4321);
            }
        }
        // They allocate nothing: a refused allocation changes nothing.
        auto p = defaults(c.name);
        const Image src = gradient(16, 9);
        Image plain, refused;
        ASSERT_EQ(runNamed(c.name, 16, 9, src, plain, p.get()), 0);
        MP_setAllocRefusal([](std::int64_t) { return true; });
        const int rc = runNamed(c.name, 16, 9, src, refused, p.get());
        // The hook is removed before any expectation is checked, so a failing one cannot leave
        // allocations refused for the next operator.
        MP_setAllocRefusal(nullptr);
        EXPECT_EQ(rc, 0) << c.name;
        EXPECT_EQ(refused, plain) << c.name;
    }
}

} // namespace channelpoint_test
