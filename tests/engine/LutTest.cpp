/*
 * Checks the engine's 3D colour tables in two parts: applying a table to a 16-bit RGB image in
 * place, and deriving an adjusted table from a source table and slider values. Small builders make
 * the inputs, from a function of the node's colour or from a seeded generator. Tables hold N x N x
 * N nodes of three floats, and both parts depend on the node order. The thread count is a global
 * setting, so the fixture resets it before each test, and tests that compare counts reset it
 * again.
 */
#include "engine/shared/MP_lut.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace lut_test {

using U16 = std::vector<unsigned short>;
using Table = std::vector<float>;

// Samples f at each node of the cube, with channel values spread evenly from 0 to 1. N must be at
// least 2, because the spacing is 1 / (N - 1).
Table makeTable(int N, const std::function<MP_float3(float, float, float)> &f)
{
    Table t(std::size_t(N) * N * N * 3);
    for (int b = 0; b < N; ++b)
        for (int g = 0; g < N; ++g)
            for (int r = 0; r < N; ++r) {
                const float inv = 1.0f / float(N - 1);
                const MP_float3 v = f(float(r) * inv, float(g) * inv, float(b) * inv);
                // Red is the fastest axis and blue the slowest. For N = 3, node (1, 2, 0) starts
                // at 3 * (1 + 3 * 2) = 21.
                const std::size_t at = 3 * (std::size_t(r) + std::size_t(N) * g + std::size_t(N) * N * b);
                t[at] = v.x;
                t[at + 1] = v.y;
                t[at + 2] = v.z;
            }
    return t;
}

Table identity(int N)
{
    return makeTable(N, [](float r, float g, float b) { return MP_float3{r, g, b}; });
}

U16 noiseImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    U16 v(std::size_t(w) * h * 3);
    for (auto &x : v)
        x = (unsigned short)d(rng);
    return v;
}

Table noiseTable(int N, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    Table t(std::size_t(N) * N * N * 3);
    for (float &v : t)
        v = d(rng);
    return t;
}

class Lut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first argument is the thread count. A count left behind by an earlier test must not
        // carry over into the next one.
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

// ---- application

TEST_F(Lut, SwappingTableTurnsRedIntoBlue)
{
    const Table swap = makeTable(2, [](float r, float g, float b) { return MP_float3{b, g, r}; });
    // A red, a blue and a green pixel. Channels of 0 or 65535 fall exactly on the two nodes of
    // each axis, so no tolerance is needed.
    U16 img = {65535, 0, 0, 0, 0, 65535, 0, 65535, 0};
    MP_calcLUTtoImage(3, 1, 2, swap.data(), 0, img.data());
    EXPECT_EQ(img, (U16{0, 0, 65535, 65535, 0, 0, 0, 65535, 0}));
}

TEST_F(Lut, IdentityTableNeverRaisesAValue)
{
    const int w = 64, h = 37;
    U16 img = noiseImage(w, h, 1);
    for (int i = 0; i < 9; ++i) // the ends of the range land on nodes
        img[i] = (i % 2) ? 65535 : 0;
    const U16 before = img;
    MP_calcLUTtoImage(w, h, 17, identity(17).data(), 0, img.data());
    // A result may lie one step low, but not high. img[i] is promoted to int before the addition,
    // so 65535 + 1 is 65536 and does not wrap round to match a 0.
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_TRUE(img[i] == before[i] || img[i] + 1 == before[i]) << i << ": " << before[i] << " -> " << img[i];
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(img[i], before[i]);
}

TEST_F(Lut, InterpolatesAnAffineTableExactly)
{
    // Trilinear interpolation reproduces an affine map; mixing up the node
    // order or a weight shows at once.
    auto f = [](float r, float g, float b) {
        // The outputs stay between 0 and 0.9, so no clamping bends the map. Each channel reads
        // inputs other than its own, which makes a swapped axis visible.
        return MP_float3{0.2f + 0.5f * g, 0.9f * b, 0.3f * r + 0.1f + 0.2f * g};
    };
    const int w = 50, h = 20;
    const U16 src = noiseImage(w, h, 2);
    U16 img = src;
    MP_calcLUTtoImage(w, h, 5, makeTable(5, f).data(), 0, img.data());
    for (std::size_t i = 0; i < src.size(); i += 3) {
        const MP_float3 e = f(src[i] / 65535.0f, src[i + 1] / 65535.0f, src[i + 2] / 65535.0f);
        ASSERT_NEAR(img[i], e.x * 65535.0f, 1.5) << i;
        ASSERT_NEAR(img[i + 1], e.y * 65535.0f, 1.5) << i;
        ASSERT_NEAR(img[i + 2], e.z * 65535.0f, 1.5) << i;
    }
}

TEST_F(Lut, ResultDoesNotDependOnTheBandSplit)
{
    const Table t = noiseTable(33, 3);
    const std::pair<int, int> sizes[] = {{97, 61}, {40, 3}}; // 3 rows: fewer rows than bands
    for (const auto &[w, h] : sizes) {
        const U16 src = noiseImage(w, h, 4);
        U16 one = src;
        MP_resetSettings(1, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_calcLUTtoImage(w, h, 33, t.data(), 0, one.data());
        // A call that left the image alone would pass the comparisons below for each thread count,
        // so a change is demanded first.
        EXPECT_NE(one, src);
        for (int threads : {8, 64}) {
            MP_resetSettings(threads, 1920, 1080);
            MP_UI_SetVerbose(0);
            U16 many = src;
            MP_calcLUTtoImage(w, h, 33, t.data(), 0, many.data());
            EXPECT_EQ(many, one) << threads;
        }
    }
}

TEST_F(Lut, LayerMethodBlendsTableColourOverPixel)
{
    const Table flat = makeTable(3, [](float, float, float) { return MP_float3{0.25f, 0.5f, 0.75f}; });
    const U16 src = {40000, 10000, 60000, 0, 65535, 32768};
    // Modes 0 and -3 expect the plain table colour, 1 and 12 the blend of pixel and table colour.
    for (int mode : {0, -3, 1, 12}) {
        SCOPED_TRACE(mode);
        U16 img = src;
        MP_calcLUTtoImage(2, 1, 3, flat.data(), mode, img.data());
        for (int p = 0; p < 2; ++p) {
            const MP_float3 s{src[3 * p] * 1.5259022e-05f, src[3 * p + 1] * 1.5259022e-05f,
                              src[3 * p + 2] * 1.5259022e-05f};
            MP_float3 e{0.25f, 0.5f, 0.75f};
            if (mode > 0)
                e = MP_blendLayerMethod(s, e, mode);
            const float ex[3] = {e.x, e.y, e.z};
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(img[3 * p + k], int(MP_clampf(ex[k], 0.0f, 1.0f) * 65535.0f), 1) << p << "/" << k;
        }
    }
}

TEST_F(Lut, NonFiniteTableValuesBecomeBounds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Table t = makeTable(2, [&](float r, float, float) { return MP_float3{nan, r > 0 ? inf : -inf, 2.0f}; });
    U16 img = {0, 0, 0, 65535, 65535, 65535};
    MP_calcLUTtoImage(2, 1, 2, t.data(), 0, img.data());
    EXPECT_EQ(img[0], 0);     // NaN
    EXPECT_EQ(img[1], 0);     // -inf
    EXPECT_EQ(img[2], 65535); // above 1
    EXPECT_EQ(img[3], 0);
    EXPECT_EQ(img[5], 65535);
    // Missing arguments and sizes change nothing and do not crash.
    U16 keep = {1, 2, 3};
    // The comparison at the end covers the first two calls. The third has no image to compare and
    // only has to return.
    MP_calcLUTtoImage(1, 1, 2, nullptr, 0, keep.data());
    MP_calcLUTtoImage(1, 1, 1, t.data(), 0, keep.data());
    MP_calcLUTtoImage(1, 1, 2, t.data(), 0, nullptr);
    EXPECT_EQ(keep, (U16{1, 2, 3}));
}

// ---- calculation of the adjusted table

struct Sliders {
    // The defaults are the neutral setting: full intensity, 0.5 for the adjustments and 0 for the
    // p values. Field order matters, since one test fills all 14 by position.
    float intensity = 1.0f, brightness = 0.5f, contrast = 0.5f, saturation = 0.5f;
    float shadows = 0.5f, lights = 0.5f, red = 0.5f, green = 0.5f, blue = 0.5f;
    float pLights = 0.0f, pShadows = 0.0f, pSaturation = 0.0f, pSkin = 0.0f, pSky = 0.0f;
};

Table adjust(int N, const Table &src, const Sliders &s)
{
    // Results lie in 0..1, so -1 marks an entry that the calculation did not write.
    Table dst(src.size(), -1.0f);
    MP_calcLUTtoLUTCalc(N, src.data(), dst.data(), s.intensity, s.brightness, s.contrast, s.saturation, s.shadows,
                        s.lights, s.red, s.green, s.blue, s.pLights, s.pShadows, s.pSaturation, s.pSkin, s.pSky);
    return dst;
}

TEST_F(Lut, IntensityEndsGiveIdentityOrSource)
{
    const int N = 9;
    Table src = noiseTable(N, 5);
    // One value below and one above the range: at intensity 1 they have to come back as 0 and 1.
    src[0] = -0.5f;
    src[4] = 1.7f;
    Sliders s;
    s.intensity = 0.0f;
    EXPECT_EQ(adjust(N, src, s), identity(N));
    s.intensity = 1.0f; // (source - C) x 1 + C: the source up to rounding
    const Table kept = adjust(N, src, s);
    for (std::size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(kept[i], MP_clampf(src[i], 0.0f, 1.0f), 1e-7f) << i;
}

TEST_F(Lut, ValuesWithinTheDeadBandChangeNothing)
{
    const int N = 7;
    const Table src = noiseTable(N, 6);
    const Table neutral = adjust(N, src, Sliders{});
    Sliders s;
    // Offsets of up to 0.0009 from neutral, in both directions, count as no change, so the two
    // tables must be exactly equal.
    s.brightness = 0.5005f;
    s.contrast = 0.4995f;
    s.red = 0.5009f;
    s.pLights = 0.0009f;
    s.pSky = 0.0005f;
    s.pSkin = -0.0009f;
    EXPECT_EQ(adjust(N, src, s), neutral);
}

TEST_F(Lut, BrightnessAndSaturationStages)
{
    const int N = 3;
    Table src = noiseTable(N, 7);
    // node (2, 0, 0): pure red, V = 1
    src[6] = 0.2f, src[7] = 0.4f, src[8] = 0.0f;
    Sliders s;
    // V comes from the node's position, not from the colour stored there, whose maximum is 0.4.
    // Each channel moves three quarters of the way to 1: 0.2 becomes 0.8, 0.4 becomes 0.85 and 0
    // becomes 0.75.
    s.brightness = 1.0f; // w = 0.75 at V = 1
    Table out = adjust(N, src, s);
    EXPECT_FLOAT_EQ(out[6], 0.2f * 0.25f + 0.75f);
    EXPECT_FLOAT_EQ(out[7], 0.4f * 0.25f + 0.75f);
    EXPECT_FLOAT_EQ(out[8], 0.75f);

    s = Sliders{};
    s.saturation = 0.75f; // factor 1.5^2.5 = 2.756
    out = adjust(N, src, s);
    // The mean is about 0.2, so red stays at 0.2, green rises to 0.2 * 2.756 + 0.2 = 0.751 and
    // blue falls to -0.351, which clamps to 0.
    const float m = (0.2f + 0.4f + 0.0f) * 0.333333f;
    const float k = std::pow(1.5f, 2.5f);
    EXPECT_NEAR(k, 2.756f, 0.001f);
    EXPECT_FLOAT_EQ(out[6], MP_clampf((0.2f - m) * k + m, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(out[7], MP_clampf((0.4f - m) * k + m, 0.0f, 1.0f));
    EXPECT_FLOAT_EQ(out[8], 0.0f);
}

TEST_F(Lut, SkyProtectionActsOnlyInsideItsHueWindow)
{
    const int N = 9;
    const Table src = noiseTable(N, 8);
    const Table free = adjust(N, src, Sliders{});
    Sliders s;
    s.pSky = 1.0f;
    const Table kept = adjust(N, src, s);
    const Table id = identity(N);
    int inside = 0;
    for (std::size_t n = 0; n < src.size(); n += 3) {
        // The window is tested on the node's own colour, not on the source value stored there.
        // Outside it the result must be identical; inside it, protection may only bring a channel
        // nearer to the node's colour, within 1e-6.
        float h, sat, v;
        MP_RGBtoHSVCPU(id[n], id[n + 1], id[n + 2], &h, &sat, &v);
        const bool sky = h >= 0.48f && h <= 0.718f && sat > 0.0f;
        for (int k = 0; k < 3; ++k) {
            if (!sky) {
                ASSERT_EQ(kept[n + k], free[n + k]) << n;
            } else {
                ASSERT_LE(std::fabs(kept[n + k] - id[n + k]), std::fabs(free[n + k] - id[n + k]) + 1e-6f) << n;
            }
        }
        inside += sky;
    }
    EXPECT_GT(inside, 10);
}

TEST_F(Lut, AllStagesStayFiniteAndIndependentOfThreads)
{
    const int N = 17;
    Table src = noiseTable(N, 9);
    src[30] = std::numeric_limits<float>::quiet_NaN();
    src[31] = -0.3f; // a negative base reaching the colour-balance powers
    Sliders s{0.8f, 0.3f, 0.7f, 0.2f, 0.6f, 0.35f, 0.7f, 0.4f, 0.65f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    const Table one = [&] {
        MP_resetSettings(1, 1920, 1080);
        MP_UI_SetVerbose(0);
        return adjust(N, src, s);
    }();
    // NaN fails both comparisons, so this also shows that the NaN in the source was replaced. The
    // table comparison below depends on that, as NaN never equals itself.
    for (float v : one)
        ASSERT_TRUE(v >= 0.0f && v <= 1.0f) << v;
    MP_resetSettings(6, 1920, 1080);
    MP_UI_SetVerbose(0);
    EXPECT_EQ(adjust(N, src, s), one);
}

} // namespace lut_test
