// Gradation curves: the curve acts through the luminance gain C(L) / L.
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/curves/MP_gradation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <limits>
#include <random>
#include <vector>

namespace gradation_test {

using Image = std::vector<unsigned short>;
using OpFn = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

constexpr int kW = 64;
constexpr int kH = 48;

// Six points at x = 0, 0.2, .. 1 with the given heights, plain layer, no geometry.
MP_Params makeParams(const float (&y)[6])
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    for (int i = 0; i < 6; ++i) {
        p.p[0][2 * i] = 0.2f * float(i);
        p.p[0][2 * i + 1] = y[i];
    }
    p.p[1][1] = 100.0f;
    return p;
}

const float kStraight[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
const float kLifted[6] = {0.0f, 0.35f, 0.55f, 0.7f, 0.85f, 1.0f};

Image noiseImage(unsigned seed)
{
    Image img(std::size_t(kW) * kH * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    for (auto &v : img)
        v = (unsigned short)d(rng);
    return img;
}

Image run(OpFn fn, const Image &src, MP_Params p, int w = kW, int h = kH)
{
    Image in = src;
    Image dst(src.size(), 4321);
    EXPECT_EQ(fn(w, h, in.data(), dst.data(), 6, 6, &p), 0);
    return dst;
}

// The curve value at entry i, as the operator builds it.
float curveAt(const MP_Params &p, int i)
{
    static std::vector<float> table(65536);
    const float *r = p.p[0];
    MP_fillSplineTable(i, i + 1, table.data(), r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                       r[11]);
    return table[std::size_t(i)];
}

class Gradation : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    void TearDown() override
    {
        MP_UI_SetStopFlag(0);
        MP_UI_SetPrePassFlags(0);
        MP_ClearBuffer();
    }
};

TEST_F(Gradation, StraightCurveIsNearlyTheIdentityButPinnedEndsDimWhite)
{
    const MP_Params p = makeParams(kStraight);
    Image img(std::size_t(kW) * kH * 3, 65535);
    EXPECT_NEAR(curveAt(p, 65535), 0.9906f, 0.0005f);
    const Image out = run(MP_calcPixelGradationLagrange, img, p);
    // The plain worker indexes by the luminance on the 16-bit scale.
    const int i = int(0.299f * 65535.0f + 0.587f * 65535.0f + 0.114f * 65535.0f) & 0xFFFF;
    const float gain = curveAt(p, i) / (float(i) * 1.5259022e-05f);
    const unsigned short white = (unsigned short)std::min(gain * 65535.0f, 65535.0f);
    for (unsigned short v : out)
        ASSERT_EQ(v, white);
    EXPECT_NEAR(white, 64919, 2);
    EXPECT_NEAR(curveAt(p, 32768), 0.5f, 0.0005f);
}

TEST_F(Gradation, ChannelsFollowOneGainUntilTheySaturate)
{
    const MP_Params p = makeParams(kLifted);
    // A dark red, a pixel whose luminance index is 0, and a saturated red.
    const unsigned short pixels[][3] = {{8000, 2000, 1000}, {0, 0, 5}, {60000, 9000, 3000}};
    Image img;
    for (int i = 0; i < kW * kH; ++i)
        img.insert(img.end(), pixels[i % 3], pixels[i % 3] + 3);
    const Image out = run(MP_calcPixelGradationLagrange, img, p);

    // Dark red: all three channels rise by the same factor.
    const float g0 = float(out[0]) / 8000.0f;
    EXPECT_GT(g0, 1.2f);
    EXPECT_NEAR(float(out[1]) / 2000.0f, g0, 0.002f);
    EXPECT_NEAR(float(out[2]) / 1000.0f, g0, 0.002f);
    // Luminance index 0: black whatever the curve.
    EXPECT_EQ(out[3], 0);
    EXPECT_EQ(out[4], 0);
    EXPECT_EQ(out[5], 0);
    // Red stops at 65535, the others keep their gain.
    EXPECT_EQ(out[6], 65535);
    const float g2 = float(out[7]) / 9000.0f;
    EXPECT_GT(g2, 1.05f);
    EXPECT_NEAR(float(out[8]) / 3000.0f, g2, 0.002f);
}

TEST_F(Gradation, LogarithmicOperatorSquaresItsCurvePointsInTheBlock)
{
    const Image img = noiseImage(7);
    MP_Params logBlock = makeParams(kLifted);
    const Image viaLog = run(MP_calcPixelLogGradationLagrange, img, logBlock);
    // run() works on a copy; call again on a block we keep.
    MP_Params kept = makeParams(kLifted);
    Image in = img, dst(img.size());
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(kW, kH, in.data(), dst.data(), 6, 6, &kept), 0);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(kept.p[0][i], makeParams(kLifted).p[0][i] * makeParams(kLifted).p[0][i]) << i;
    EXPECT_EQ(dst, viaLog);
    // The squared block through the plain operator gives the same image.
    MP_Params squared = makeParams(kLifted);
    for (int i = 0; i < 12; ++i)
        squared.p[0][i] *= squared.p[0][i];
    EXPECT_EQ(run(MP_calcPixelGradationLagrange, img, squared), viaLog);
    // A second run squares again.
    ASSERT_EQ(MP_calcPixelLogGradationLagrange(kW, kH, in.data(), dst.data(), 6, 6, &kept), 0);
    EXPECT_FLOAT_EQ(kept.p[0][3], 0.35f * 0.35f * 0.35f * 0.35f);
}

TEST_F(Gradation, OpacityAndLayerModeSelectTheMaskedWorker)
{
    const Image img = noiseImage(3);
    const MP_Params plainBlock = makeParams(kLifted);
    const Image plain = run(MP_calcPixelGradationLagrange, img, plainBlock);

    MP_Params faded = plainBlock;
    faded.p[1][1] = 99.0f;
    const Image masked = run(MP_calcPixelGradationLagrange, img, faded);
    int worst = 0;
    for (std::size_t i = 0; i < img.size(); ++i) {
        const float expect = 0.99f * float(plain[i]) + 0.01f * float(img[i]);
        worst = std::max(worst, int(std::abs(float(masked[i]) - expect) + 0.5f));
    }
    EXPECT_LE(worst, 2);
    EXPECT_NE(masked, plain);

    MP_Params multiply = plainBlock;
    multiply.p[1][0] = 3.0f; // multiply: darker than the plain result
    const Image mult = run(MP_calcPixelGradationLagrange, img, multiply);
    long long sumPlain = 0, sumMult = 0;
    for (std::size_t i = 0; i < img.size(); ++i) {
        sumPlain += plain[i];
        sumMult += mult[i];
    }
    EXPECT_LT(sumMult, sumPlain);
}

TEST_F(Gradation, PixelsOutsideTheGeometrySetsAreRewrittenFromTheirOwnValue)
{
    MP_Params p = makeParams(kLifted);
    // One additive ellipse around (0.2, 0.5), a tenth of the image wide.
    float *g = p.p[2];
    g[0] = 1.0f;
    g[1] = 0.1f;
    g[2] = 0.1f;
    g[3] = 1.0f;
    g[4] = 0.5f;
    g[5] = 1.0f;
    g[6] = 0.2f;
    g[7] = 0.5f;
    Image img(std::size_t(kW) * kH * 3, 257);
    const Image out = run(MP_calcPixelGradationLagrange, img, p);
    // Far right: outside, 257 comes back as 256 through the float round trip.
    const std::size_t outside = (std::size_t(24) * kW + 60) * 3;
    EXPECT_EQ(out[outside], 256);
    // Centre of the set: the lifted curve brightens.
    const std::size_t inside = (std::size_t(24) * kW + 13) * 3;
    EXPECT_GT(out[inside], 300);
}

TEST_F(Gradation, ResultDoesNotDependOnThreadsOrInPlaceUseAndMatchesTheDispatcher)
{
    const Image img = noiseImage(11);
    struct Case {
        const char *name;
        OpFn fn;
        float opacity;
    };
    const Case cases[] = {
        {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, 100.0f},
        {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, 60.0f},
        {"MP_calcPixelLogGradationLagrange", MP_calcPixelLogGradationLagrange, 100.0f},
    };
    for (const Case &c : cases) {
        MP_Params p = makeParams(kLifted);
        p.p[1][1] = c.opacity;
        MP_resetSettings(1, 1920, 1080);
        const Image ref = run(c.fn, img, p);
        MP_resetSettings(7, 1920, 1080);
        EXPECT_EQ(run(c.fn, img, p), ref) << c.name;
        Image inPlace = img;
        MP_Params q = p;
        ASSERT_EQ(c.fn(kW, kH, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
        EXPECT_EQ(inPlace, ref) << c.name << " in place";
        Image viaDispatch(img.size());
        Image in = img;
        q = p;
        ASSERT_EQ(MP_calcKernelCPU(c.name, kW, kH, in.data(), viaDispatch.data(), 6, 6, &q, 0, 0.0f, 1.0f), 0);
        EXPECT_EQ(viaDispatch, ref) << c.name << " dispatched";
    }
}

TEST_F(Gradation, LogarithmicOperatorFailsCleanlyWithoutItsTable)
{
    // A scratch request that cannot be met makes smaller requests fail too
    // until the buffer is cleared.
    ASSERT_EQ(MP_getScratchBuffer(std::int64_t(1) << 60), nullptr);
    const Image img = noiseImage(5);
    Image dst(img.size(), 777);
    Image in = img;
    MP_Params p = makeParams(kLifted);
    EXPECT_EQ(MP_calcPixelLogGradationLagrange(kW, kH, in.data(), dst.data(), 6, 6, &p), -1);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](unsigned short v) { return v == 777; }));
    EXPECT_FLOAT_EQ(p.p[0][3], 0.35f * 0.35f);
    MP_ClearBuffer();

    EXPECT_EQ(MP_calcPixelGradationLagrange(kW, kH, nullptr, dst.data(), 6, 6, &p), -2);
    EXPECT_EQ(MP_calcPixelGradationLagrange(0, kH, in.data(), dst.data(), 6, 6, &p), -7);
}

// The lane workers give the plain workers' codes, byte for byte: sizes
// below, at and off the lane width, tall and thin, the pre-pass's channel
// weights, luminance weights that throw the index out of range or make it
// NaN, pixels at both ends of the scale, and layer blends (the masked
// worker's lanes, whose blend runs on pieces of a row: rows of several
// pieces, in place too).
TEST_F(Gradation, FastPathEqualsPlainPathExactly)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {7, 3}, {8, 2}, {13, 5}, {1, 37}, {3, 64}, {64, 48}, {101, 9}, {203, 4}};
    struct Case {
        const char *name;
        const float (&curve)[6];
        float lumr, lumg, lumb;
        int prePass;
        int layerMode = 0;
        float opacity = 100.0f;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{"straight", kStraight, 0.299f, 0.587f, 0.114f, 0},
                          {"lifted", kLifted, 0.299f, 0.587f, 0.114f, 0},
                          {"pre-pass weights", kLifted, 0.299f, 0.587f, 0.114f, 1},
                          {"wrapping index", kLifted, 1.7f, 0.9f, 0.6f, 0},
                          {"out of int range", kLifted, 1e6f, 1e6f, 1e6f, 0},
                          {"negative and NaN", kLifted, -0.5f, nan, 0.3f, 0},
                          {"screen at 60 %", kLifted, 0.299f, 0.587f, 0.114f, 0, 9, 60.0f},
                          {"layered with pre-pass weights", kLifted, 0.299f, 0.587f, 0.114f, 1, 9, 70.0f},
                          {"layered, wrapping index", kLifted, 1.7f, 0.9f, 0.6f, 0, 3, 100.0f},
                          {"normal at 40 %, NaN weight", kLifted, -0.5f, nan, 0.3f, 0, 0, 40.0f}};
    for (const Size &sz : sizes)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(sz.w) + "x" + std::to_string(sz.h));
            Image img(std::size_t(sz.w) * sz.h * 3);
            std::mt19937 rng(unsigned(sz.w * 131 + sz.h));
            std::uniform_int_distribution<int> d(0, 65535);
            for (std::size_t i = 0; i < img.size(); ++i)
                img[i] = i % 7 == 0 ? 65535 : i % 11 == 0 ? 0 : (unsigned short)d(rng);
            MP_Params p = makeParams(c.curve);
            p.lumr = c.lumr;
            p.lumg = c.lumg;
            p.lumb = c.lumb;
            p.p[1][0] = float(c.layerMode);
            p.p[1][1] = c.opacity;
            MP_UI_SetPrePassFlags(c.prePass);
            for (OpFn fn : {MP_calcPixelGradationLagrange, MP_calcPixelLogGradationLagrange}) {
                MP_setFastPaths(false);
                const Image plain = run(fn, img, p, sz.w, sz.h);
                MP_setFastPaths(true);
                EXPECT_EQ(run(fn, img, p, sz.w, sz.h), plain);
                Image inPlace = img;
                MP_Params q = p;
                EXPECT_EQ(fn(sz.w, sz.h, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
                EXPECT_EQ(inPlace, plain);
            }
        }
}

// The cached gain table is the one a fresh build gives, bit for bit, also
// when the curve changes and when an earlier curve comes back from the
// cache; curves that differ in one point do not share a table.
TEST_F(Gradation, CachedGainTableEqualsAFreshOne)
{
    const float kDark[6] = {0.0f, 0.1f, 0.25f, 0.45f, 0.7f, 1.0f};
    MP_Params sets[] = {makeParams(kLifted), makeParams(kStraight), makeParams(kDark), makeParams(kLifted),
                        makeParams(kDark)};
    std::vector<float> cached(65536), fresh(65536);
    for (std::size_t k = 0; k < std::size(sets); ++k) {
        SCOPED_TRACE("set " + std::to_string(k));
        ASSERT_EQ(MP_getGradationGainTable(&sets[k], cached.data(), true), 0);
        ASSERT_EQ(MP_getGradationGainTable(&sets[k], fresh.data(), false), 0);
        EXPECT_EQ(cached, fresh);
    }
    MP_Params moved = makeParams(kLifted);
    moved.p[0][5] = 0.56f;
    std::vector<float> other(65536);
    ASSERT_EQ(MP_getGradationGainTable(&sets[0], cached.data(), true), 0);
    ASSERT_EQ(MP_getGradationGainTable(&moved, other.data(), true), 0);
    EXPECT_NE(cached, other);
    EXPECT_EQ(MP_getGradationGainTable(nullptr, cached.data(), true), -2);
}

// A stop during the table pass leaves the table unfinished: it must not be
// kept, so the next run of the same curve builds it whole.
TEST_F(Gradation, GainTableOfAStoppedRunIsNotKept)
{
    const float kOdd[6] = {0.0f, 0.27f, 0.43f, 0.61f, 0.83f, 0.97f};
    const MP_Params p = makeParams(kOdd);
    std::vector<float> table(65536, -1.0f), fresh(65536);
    MP_UI_SetStopFlag(1);
    ASSERT_EQ(MP_getGradationGainTable(&p, table.data(), true), 0);
    MP_UI_SetStopFlag(0);
    ASSERT_EQ(MP_getGradationGainTable(&p, table.data(), true), 0);
    ASSERT_EQ(MP_getGradationGainTable(&p, fresh.data(), false), 0);
    EXPECT_EQ(table, fresh);
}

} // namespace gradation_test
