#include "engine/hdr/MP_hdrcalc.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"

#include <gtest/gtest.h>

#include <QFile>

#include <climits>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace hdrcalc_test {

using U16 = std::vector<unsigned short>;
using S16 = std::vector<short>;

// Planes of one exposure and a record that points at them.
struct Exposure {
    U16 image, weight;
    S16 map;
    Exposure(int w, int h, unsigned short v = 0, unsigned short wt = 0, short m = 0)
        : image(std::size_t(w) * h * 3, v), weight(std::size_t(w) * h, wt), map(std::size_t(w) * h, m)
    {
    }
};

std::unique_ptr<SHDRCalcData> makeRecord(int w, int h, std::vector<Exposure> &exposures)
{
    auto d = std::make_unique<SHDRCalcData>();
    *d = SHDRCalcData{};
    d->iWidth = w;
    d->iHeight = h;
    for (std::size_t k = 0; k < exposures.size(); ++k) {
        d->pImage[k] = exposures[k].image.data();
        d->pWeight[k] = exposures[k].weight.data();
        d->pWeightMap[k] = exposures[k].map.data();
    }
    return d;
}

// Float pixel (x, y) of a bottom-up float image.
const float *floatPixel(const std::vector<float> &img, int w, int h, int x, int y)
{
    return img.data() + (std::size_t(h - 1 - y) * w + x) * 3;
}

class HdrCalc : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
        MP_UI_SetExposureMergeFactor(0.0f);
        MP_UI_SetFloatMergeWeightType(0);
        // Strength 1: T[m] = (int)(m / 32768 x 32767).
        MP_buildSignedContrastTable(0.5f);
    }
};

TEST_F(HdrCalc, FloatMergeWeightFormulas)
{
    // r = g = b = 0.5: m = 1.5 x 0.33333, s = sqrt(0.99 m + 0.01)
    const float m = 1.5f * 0.33333f;
    const float s = std::sqrt(0.99f * m + 0.01f);
    const struct {
        int type;
        float expected;
    } cases[] = {{0, 1.0f - m},
                 {1, 0.875f * 0.875f},
                 {2, 0.5f},
                 {3, (1.0f - s) * (1.0f - m)},
                 {4, 0.9f * s * 0.875f + 0.1f * (1.0f - m)},
                 {5, 0.875f * (0.9f * m) + 0.1f * (1.0f - m)},
                 {6, s * 0.875f * (1.0f - m) * (1.0f - m)},
                 {7, 0.0f},
                 {-1, 0.0f}};
    for (const auto &c : cases)
        EXPECT_FLOAT_EQ(MP_calcFloatMergeWeight(c.type, 0.5f, 0.5f, 0.5f), c.expected) << "type " << c.type;
    EXPECT_FLOAT_EQ(MP_calcFloatMergeWeight(2, 0.9f, 0.2f, 0.7f), 0.8f);
}

// Integer merge with weights that make the 2^31 fixed point exact:
// 16386 + 2 x T[16384] = 49152 against 16384 gives 3 : 1.
TEST_F(HdrCalc, MergeRowsWeighsByPlaneAndMap)
{
    const int w = 3, h = 2;
    std::vector<Exposure> e{Exposure(w, h, 40000, 16386, 16384), Exposure(w, h, 1000, 16384, 0)};
    U16 result(std::size_t(w) * h * 3, 7);
    auto d = makeRecord(w, h, e);
    d->pResult = result.data();
    ASSERT_EQ(d->MergeRows(0, 1), 0);
    for (int i = 0; i < w * 3; ++i)
        EXPECT_EQ(result[i], 30250) << i; // 0.75 x 40000 + 0.25 x 1000
    for (int i = w * 3; i < w * h * 3; ++i)
        EXPECT_EQ(result[i], 7) << "row outside the range written";
}

TEST_F(HdrCalc, MergeRowsSingleEntryAndFloorWeights)
{
    const int w = 4, h = 1;
    // One entry of weight 1024: f = 2^31 exactly, the exposure comes back.
    std::vector<Exposure> one{Exposure(w, h, 0, 1024)};
    for (std::size_t i = 0; i < one[0].image.size(); ++i)
        one[0].image[i] = (unsigned short)(i * 5000 + 123);
    U16 result(one[0].image.size());
    auto d = makeRecord(w, h, one);
    d->pResult = result.data();
    ASSERT_EQ(d->MergeRows(0, h), 0);
    EXPECT_EQ(result, one[0].image);

    // Weights that sum to 0 or less still count with 32 each.
    std::vector<Exposure> two{Exposure(w, h, 1000, 0, -32767), Exposure(w, h, 3001, 0, 0)};
    auto d2 = makeRecord(w, h, two);
    d2->pResult = result.data();
    ASSERT_EQ(d2->MergeRows(0, h), 0);
    for (unsigned short v : result)
        EXPECT_EQ(v, 2000); // (1000 + 3001) / 2, truncated
}

TEST_F(HdrCalc, FloatMergeOfOneEntryKeepsItsValuesBottomUp)
{
    MP_UI_SetGamma(1.0f);
    const int w = 3, h = 2;
    std::vector<Exposure> e{Exposure(w, h, 0, 5000)};
    // Row 0: black, white, a colour; row 1: greys. Means span 0..1, so the
    // stretch leaves the values as they are.
    const unsigned short px[6][3] = {{0, 0, 0}, {65535, 65535, 65535}, {1000, 30000, 65535},
                                     {100, 100, 100}, {40000, 40000, 40000}, {65535, 0, 12345}};
    for (int p = 0; p < 6; ++p)
        for (int c = 0; c < 3; ++c)
            e[0].image[p * 3 + c] = px[p][c];
    std::vector<float> out(std::size_t(w) * h * 3, -1.0f);
    auto d = makeRecord(w, h, e);
    d->pFloatImage = out.data();
    ASSERT_EQ(d->CalcFloatImageRows(0, h, 4), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(floatPixel(out, w, h, x, y)[c], px[y * w + x][c] / 65535.0f, 1e-6f)
                    << x << "," << y << "," << c;
}

TEST_F(HdrCalc, FloatStretchUsesPixelMeans)
{
    MP_UI_SetGamma(1.0f);
    const int w = 2, h = 1;
    std::vector<Exposure> e{Exposure(w, h, 0, 100)};
    const unsigned short px[2][3] = {{30000, 0, 0}, {65535, 65535, 0}};
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 3; ++c)
            e[0].image[p * 3 + c] = px[p][c];
    std::vector<float> out(6);
    auto d = makeRecord(w, h, e);
    d->pFloatImage = out.data();
    ASSERT_EQ(d->CalcFloatImageRows(0, 1, 4), 0);
    const float lo = 30000.0f / 65535.0f / 3.0f, hi = 2.0f / 3.0f;
    EXPECT_FLOAT_EQ(out[1], 0.0f); // below the darkest mean
    EXPECT_NEAR(out[0], (30000.0f / 65535.0f - lo) / (hi - lo), 1e-6f);
    EXPECT_NEAR(out[3], (1.0f - lo) / (hi - lo), 1e-6f); // above the brightest mean: > 1
    EXPECT_GT(out[3], 1.0f);

    // Equal means everywhere: nothing to stretch, the level stays (gamma only).
    MP_UI_SetGamma(2.2f);
    std::vector<Exposure> flat{Exposure(w, h, 32768, 100)};
    auto f = makeRecord(w, h, flat);
    f->pFloatImage = out.data();
    ASSERT_EQ(f->CalcFloatImageRows(0, 1, 4), 0);
    for (float v : out)
        EXPECT_NEAR(v, std::pow(32768.0f / 65535.0f, 2.2f), 1e-6f);
}

// A linear scene seen through three exposures (-2, 0, +2 EV) stored with a
// 1/2.2 display curve. Each exposure counts with its own constant weight
// (a per-exposure weighting) and none clips, so the fusion's weighted mean
// is proportional to radiance^(1/2.2); the stretch and the gamma 2.2 turn it
// back into radiance relative to the brightest pixel.
//
// Stated tolerance: within 0.5 % of the radiance over the eight stops above
// the black pixel (16-bit rounding of the darkest exposure dominates).
// This holds for weights constant per exposure; per-pixel weights blend the
// exposures' scales and compress the range, as exposure fusion does.
TEST_F(HdrCalc, FloatFusionOfBracketGivesRelativeRadiance)
{
    MP_UI_SetGamma(2.2f);
    const int w = 64, h = 4;
    const float sceneMax = 0.2f; // +2 EV keeps it below 0.8 of full scale
    std::vector<float> L(std::size_t(w) * h);
    for (int i = 0; i < w * h; ++i)
        L[i] = i == 0 ? 0.0f : sceneMax * std::pow(2.0f, -8.0f * float(i - 1) / float(w * h - 2));
    const float gains[3] = {0.25f, 1.0f, 4.0f};
    const unsigned short weights[3] = {16384, 32768, 16384};
    std::vector<Exposure> e;
    for (int k = 0; k < 3; ++k) {
        e.emplace_back(w, h, 0, weights[k]);
        for (int i = 0; i < w * h; ++i) {
            const float v = std::pow(L[i] * gains[k], 1.0f / 2.2f);
            for (int c = 0; c < 3; ++c)
                e[k].image[std::size_t(i) * 3 + c] = (unsigned short)std::lround(v * 65535.0f);
        }
    }
    std::vector<float> out(std::size_t(w) * h * 3);
    auto d = makeRecord(w, h, e);
    d->pFloatImage = out.data();
    ASSERT_EQ(d->CalcFloatImageRows(0, h, 4), 0);
    float worst = 0.0f;
    for (int i = 0; i < w * h; ++i) {
        const float *p = floatPixel(out, w, h, i % w, i / w);
        const float expected = L[i] / sceneMax;
        for (int c = 0; c < 3; ++c) {
            if (i == 0) {
                EXPECT_EQ(p[c], 0.0f);
                continue;
            }
            worst = std::max(worst, std::fabs(p[c] - expected) / expected);
        }
    }
    EXPECT_LT(worst, 0.005f);
}

// F = 1 weighs the entries by colour weight x relative weight; another F
// resamples them along splines; a stage whose weights all vanish (type 7)
// keeps the plain weighted mean.
TEST_F(HdrCalc, ExposureMergeStage)
{
    MP_UI_SetGamma(1.0f);
    const int w = 3, h = 1;
    std::vector<Exposure> e{Exposure(w, h, 0, 60000), Exposure(w, h, 0, 20000)};
    // Pixel 0 black, pixel 2 white in both (fixing the stretch to 0..1).
    const unsigned short a[3] = {10000, 20000, 30000}, b[3] = {50000, 40000, 60000};
    for (int c = 0; c < 3; ++c) {
        e[0].image[3 + c] = a[c];
        e[1].image[3 + c] = b[c];
        e[0].image[6 + c] = e[1].image[6 + c] = 65535;
    }
    auto run = [&](float factor, int type) {
        MP_UI_SetExposureMergeFactor(factor);
        MP_UI_SetFloatMergeWeightType(type);
        std::vector<float> out(9);
        auto d = makeRecord(w, h, e);
        d->pFloatImage = out.data();
        EXPECT_EQ(d->CalcFloatImageRows(0, 1, 4), 0);
        return std::vector<float>(out.begin() + 3, out.begin() + 6);
    };
    const std::vector<float> plain = run(0.0f, 0);
    const float wa = 60000 / 65535.0f, wb = 20000 / 65535.0f;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(plain[c], (wa * a[c] + wb * b[c]) / (wa + wb) / 65535.0f, 2e-6f);

    const std::vector<float> one = run(1.0f, 0);
    float ra[3], rb[3];
    for (int c = 0; c < 3; ++c) {
        ra[c] = a[c] / 65535.0f;
        rb[c] = b[c] / 65535.0f;
    }
    const float qa = MP_calcFloatMergeWeight(0, ra[0], ra[1], ra[2]) * 1.0f;
    const float qb = MP_calcFloatMergeWeight(0, rb[0], rb[1], rb[2]) * (wb / wa);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(one[c], (qa * ra[c] + qb * rb[c]) / (qa + qb), 2e-6f);

    const std::vector<float> spline = run(1.5f, 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_GT(std::fabs(spline[c] - one[c]), 1e-3f);
        EXPECT_GT(spline[c], 0.0f);
        EXPECT_LT(spline[c], 1.0f);
    }
    EXPECT_EQ(run(1.0f, 7), plain);
    EXPECT_EQ(run(1.5f, 7), plain);
}

TEST_F(HdrCalc, FloatMergeSameForAnyThreadCount)
{
    const int w = 37, h = 29;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> u16(0, 65535), s16(-32768, 32767);
    std::vector<Exposure> e(3, Exposure(w, h));
    for (auto &x : e) {
        for (auto &v : x.image)
            v = (unsigned short)u16(rng);
        for (auto &v : x.weight)
            v = (unsigned short)u16(rng);
        for (auto &v : x.map)
            v = (short)s16(rng);
    }
    for (float factor : {0.0f, 1.5f}) {
        std::vector<float> first;
        for (int threads : {1, 3, 8, 64}) {
            SCOPED_TRACE(threads);
            MP_resetSettings(threads, 1920, 1080);
            MP_UI_SetVerbose(0);
            MP_UI_SetExposureMergeFactor(factor);
            std::vector<float> out(std::size_t(w) * h * 3);
            auto d = makeRecord(w, h, e);
            d->pFloatImage = out.data();
            ASSERT_EQ(d->CalcFloatImageRows(0, h, 4), 0);
            if (first.empty())
                first = out;
            else
                EXPECT_EQ(out, first);
        }
    }
}

TEST_F(HdrCalc, LuminanceMap)
{
    const int w = 3, h = 1;
    std::vector<Exposure> e{Exposure(w, h, 32768)};
    for (int c = 0; c < 3; ++c) {
        e[0].image[c] = 0;         // black: magenta
        e[0].image[6 + c] = 65535; // white: almost red
    }
    U16 result(9);
    auto d = makeRecord(w, h, e);
    d->pResult = result.data();
    ASSERT_EQ(d->CalcLuminanceMapRows(0, 1), 0);
    EXPECT_EQ(result, (U16{65535, 0, 65535, 0, 65535, 32767, 65535, 1279, 0}));

    // Two images: the index runs over their mean.
    std::vector<Exposure> two{Exposure(w, h, 0), Exposure(w, h, 65535)};
    auto d2 = makeRecord(w, h, two);
    d2->pResult = result.data();
    ASSERT_EQ(d2->CalcLuminanceMapRows(0, 1), 0);
    EXPECT_EQ(result[0], 0); // index 127: between cyan and green
    EXPECT_EQ(result[1], 65535);

    SHDRCalcData none{};
    none.iWidth = w;
    none.iHeight = h;
    none.pResult = result.data();
    EXPECT_EQ(none.CalcLuminanceMapRows(0, 1), -2);
}

TEST_F(HdrCalc, WeightSumRowsAndMissingBuffers)
{
    const int w = 2, h = 3;
    std::vector<Exposure> e{Exposure(w, h)};
    U16 result(std::size_t(w) * h * 3);
    S16 outMap(std::size_t(w) * h, 5);
    auto d = makeRecord(w, h, e);
    d->pResult = result.data();
    d->pOutMap = outMap.data();
    ASSERT_EQ(d->CalcWeightSumRows(1, 3, 1), 0);
    EXPECT_EQ(outMap, (S16{5, 5, -1, -1, -1, -1}));
    ASSERT_EQ(d->CalcWeightSumRows(0, 2, 0), 0);
    EXPECT_EQ(outMap, (S16{0, 0, 0, 0, -1, -1}));

    d->pOutMap = nullptr;
    EXPECT_EQ(d->CalcWeightSumRows(0, h, 0), -2);
    d->pOutMap = outMap.data();
    d->pWeightMap[0] = nullptr;
    EXPECT_EQ(d->CalcWeightSumRows(0, h, 1), -2);
    EXPECT_EQ(outMap, (S16{0, 0, 0, 0, -1, -1}));

    // No entry complete: nothing to merge, nothing written.
    std::vector<float> out(std::size_t(w) * h * 3, 9.0f);
    d->pFloatImage = out.data();
    EXPECT_EQ(d->CalcFloatImageRows(0, h, 4), -2);
    EXPECT_EQ(d->MergeRows(0, h), -2);
    EXPECT_EQ(out, std::vector<float>(out.size(), 9.0f));
    d->pWeightMap[0] = e[0].map.data();
    d->pFloatImage = nullptr;
    EXPECT_EQ(d->CalcFloatImageRows(0, h, 4), -2);
    d->iWidth = 0;
    EXPECT_EQ(d->MergeRows(0, h), -7);
}

// Row buffers that cannot be had are an error, and nothing is normalised or
// written. A width near INT_MAX with 64 entries asks for hundreds of GB.
TEST_F(HdrCalc, FailedAllocationIsReportedAndWritesNothing)
{
    QFile policy("/proc/sys/vm/overcommit_memory");
    if (!policy.open(QIODevice::ReadOnly) || policy.readAll().trimmed() != "0")
        GTEST_SKIP() << "needs the heuristic overcommit policy, under which such a request fails";
    std::vector<Exposure> e{Exposure(1, 1, 1000, 1000)};
    SHDRCalcData d{};
    d.iWidth = INT_MAX;
    d.iHeight = 1;
    for (int k = 0; k < MP_HDR_MAX_ENTRIES; ++k) {
        d.pImage[k] = e[0].image.data();
        d.pWeight[k] = e[0].weight.data();
        d.pWeightMap[k] = e[0].map.data();
    }
    float sentinel[3] = {9.0f, 9.0f, 9.0f};
    unsigned short result[3] = {7, 7, 7};
    d.pFloatImage = sentinel;
    d.pResult = result;
    EXPECT_EQ(d.CalcFloatImageRows(0, 1, 4), -1);
    EXPECT_EQ(d.MergeRows(0, 1), -1);
    EXPECT_EQ(sentinel[0], 9.0f);
    EXPECT_EQ(result[0], 7);
}

} // namespace hdrcalc_test
