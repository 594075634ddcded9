#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace statistics_test {

using U16 = std::vector<unsigned short>;

U16 flatImage(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    U16 v(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < v.size(); i += 3)
        v[i] = r, v[i + 1] = g, v[i + 2] = b;
    return v;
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

double exactMean(const U16 &img, float wr, float wg, float wb)
{
    double s = 0;
    for (std::size_t i = 0; i < img.size(); i += 3)
        s += img[i] * double(wr) + img[i + 1] * double(wg) + img[i + 2] * double(wb);
    return s / 65535.0 / double(img.size() / 3);
}

class Statistics : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

TEST_F(Statistics, BorderAverageCoversTenPixelsOfEachSide)
{
    const int w = 1000, h = 600;
    std::vector<unsigned char> px(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool border = y < 10 || y >= h - 10 || x < 10 || x >= w - 10;
            unsigned char *p = &px[(std::size_t(y) * w + x) * 4];
            p[0] = border ? 30 : 255; // blue
            p[1] = border ? 20 : 255; // green
            p[2] = border ? 10 : 255; // red
            p[3] = 255;
        }
    unsigned char r = 0, g = 0, b = 0;
    EXPECT_EQ(MP_calcBorderAverageColor(w, h, px.data(), &r, &g, &b), (10 << 16) | (20 << 8) | 30);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b, 30);
    // No samples at all (sides below 25): black, outputs optional.
    EXPECT_EQ(MP_calcBorderAverageColor(20, 20, px.data()), 0);
    EXPECT_EQ(MP_calcBorderAverageColor(w, h, nullptr, &r), 0);
}

TEST_F(Statistics, SparseMeanUsesEightBitWeightsAndQuarterDivisor)
{
    const U16 white = flatImage(16, 8, 65535, 65535, 65535);
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(16, 8, white.data()), 65279.0f / 65536.0f);
    // 10 x 10: 9 samples divided by 2 x 2 quarters read high, limited to 1.
    const U16 grey = flatImage(10, 10, 32768, 32768, 32768);
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(10, 10, grey.data()), 1.0f);
    // Sides below 4 divide by the samples instead of by zero.
    const U16 small = flatImage(3, 3, 32768, 32768, 32768);
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(3, 3, small.data()), 32640.0f / 65536.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(3, 3, nullptr), 0.0f);
}

// The sampled pixels alone, packed, give the sparse mean of the whole
// picture bit for bit; the pixels between them count for nothing.
TEST_F(Statistics, SparseMeanOfThePackedSamplesIsThePicturesOwn)
{
    const int sizes[][2] = {{1, 1}, {3, 5}, {4, 4}, {5, 9}, {17, 13}, {64, 48}, {130, 7}};
    for (const auto &size : sizes) {
        const int w = size[0], h = size[1];
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const U16 img = noiseImage(w, h, unsigned(w * 1000 + h));
        const int perRow = (w + 3) / 4;
        U16 samples;
        for (int y = 0; y < h; y += 4)
            for (int x = 0; x < w; x += 4)
                for (int c = 0; c < 3; ++c)
                    samples.push_back(img[(std::size_t(y) * w + x) * 3 + c]);
        ASSERT_EQ(samples.size(), std::size_t(perRow) * std::size_t((h + 3) / 4) * 3);
        EXPECT_EQ(MP_UI_GetAverageLuminanceOfSamples(float(w), float(h), samples.data()),
                  MP_UI_GetAverageLuminance(float(w), float(h), img.data()));
    }
    EXPECT_EQ(MP_UI_GetAverageLuminanceOfSamples(3, 3, nullptr), 0.0f);
}

TEST_F(Statistics, ExactMeansAgreeAcrossPathsAndThreads)
{
    float wr, wg, wb;
    MP_UI_GetLuminanceWeights(&wr, &wg, &wb);
    const U16 img = noiseImage(123, 77, 1);
    const double exact = exactMean(img, wr, wg, wb);
    EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(123, 77, img.data()), exact, 1e-5);
    for (int threads : {1, 5, 64}) {
        MP_resetSettings(threads, 1920, 1080);
        EXPECT_NEAR(MP_MT_CalcAverageLuminance(123, 77, img.data()), exact, 1e-5) << threads;
    }
    // Widths on both sides of the per-pixel accumulation threshold.
    for (int w : {29999, 30000}) {
        const U16 wide = noiseImage(w, 3, 2);
        const double e = exactMean(wide, wr, wg, wb);
        EXPECT_NEAR(MP_UI_GetAverageLuminanceFull(float(w), 3, wide.data()), e, 1e-4) << w;
        EXPECT_NEAR(MP_MT_CalcAverageLuminance(float(w), 3, wide.data()), e, 1e-4) << w;
    }
    EXPECT_EQ(MP_UI_GetAverageLuminanceFull(10, 10, nullptr), 0.0f);
}

TEST_F(Statistics, WeightedMeanFavoursMidTones)
{
    for (unsigned short v : {0, 65535})
        EXPECT_EQ(MP_UI_GetWeightedAverageLuminance(4, 4, flatImage(4, 4, v, v, v).data()), 0.0f) << v;
    const U16 grey = flatImage(4, 4, 20000, 20000, 20000);
    EXPECT_NEAR(MP_UI_GetWeightedAverageLuminance(4, 4, grey.data()), 20000.0f / 65535.0f, 1e-5f);
    // Half white (weight 0), half mid-grey (weight 1): the grey alone counts.
    U16 half = flatImage(4, 2, 65535, 65535, 65535);
    const U16 mid = flatImage(4, 2, 32768, 32768, 32768);
    half.insert(half.end(), mid.begin(), mid.end());
    EXPECT_NEAR(MP_UI_GetWeightedAverageLuminance(4, 4, half.data()), 32768.0f / 65535.0f, 1e-4f);
    // Weights summing above 1 make white brighter than 1: weight 0, not NaN.
    MP_UI_SetLuminanceWeights(0.6f, 0.6f, 0.6f);
    EXPECT_EQ(MP_UI_GetWeightedAverageLuminance(4, 4, flatImage(4, 4, 65535, 65535, 65535).data()), 0.0f);
}

TEST_F(Statistics, MinMaxLuminance)
{
    const double full = 1073725440.0;
    const int w14 = int(0.3333f * 16384.0f) + int(0.3334f * 16384.0f) + int(0.3333f * 16384.0f);
    U16 img = flatImage(700, 400, 30000, 30000, 30000); // 280000 pixels: 4 bands
    img[0] = img[1] = img[2] = 0;
    img[img.size() - 1] = img[img.size() - 2] = img[img.size() - 3] = 65535;
    float lo = -1, hi = -1;
    MP_UI_GetMinMaxLuminance(700, 400, img.data(), &lo, &hi);
    EXPECT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(hi, float(65535.0 * w14 / full));
    for (int threads : {1, 3, 16}) {
        MP_resetSettings(threads, 1920, 1080);
        float mlo = -1, mhi = -1;
        MP_MT_CalcMinMaxLuminance(700, 400, img.data(), &mlo, &mhi);
        EXPECT_EQ(mlo, lo) << threads;
        EXPECT_EQ(mhi, hi) << threads;
    }
    const U16 flat = flatImage(5, 5, 1234, 1234, 1234);
    MP_UI_GetMinMaxLuminance(5, 5, flat.data(), &lo, &hi);
    EXPECT_EQ(lo, hi);
    MP_UI_GetMinMaxLuminance(5, 0, flat.data(), &lo, &hi);
    EXPECT_FLOAT_EQ(lo, float(2147483647.0 / full));
    EXPECT_EQ(hi, 0.0f);
    MP_MT_CalcMinMaxLuminance(5, 5, nullptr, &lo, &hi);
    EXPECT_EQ(lo, 1e9f);
    EXPECT_EQ(hi, 0.0f);
}

TEST_F(Statistics, KelvinGains)
{
    float r, g, b;
    // 6500 K: logarithmic green, 100.04 x ln(6500) - 623.6 = 254.7
    const float red = MP_kelvinToRGBGains(6500.0f, &r, &g, &b);
    EXPECT_EQ(red, r);
    const float g6500 = (100.04f * std::log(6500.0f) - 623.6f) / 255.0f;
    EXPECT_NEAR(g, g6500 * g6500, 1e-5f);
    EXPECT_FLOAT_EQ(r, 1.0f); // 56100000 x 6500^-1.5 + 148 is above 255
    // 6501 K: power green, 35200000 x 6501^-1.5 + 184 = 251.2
    MP_kelvinToRGBGains(6501.0f, nullptr, &g, nullptr);
    const float g6501 = (35200000.0f * float(std::pow(6501.0, -1.5)) + 184.0f) / 255.0f;
    EXPECT_NEAR(g, g6501 * g6501, 1e-5f);
    // Low temperatures clamp at 0; a negative one gives 0, not NaN.
    EXPECT_EQ(MP_kelvinToRGBGains(500.0f, nullptr, nullptr, &b), 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(MP_kelvinToRGBGains(-100.0f, &r, &g, &b), 0.0f);
    EXPECT_EQ(g, 0.0f);
}

TEST_F(Statistics, WhiteValueOfPictureSkipsTheLastColumns)
{
    const int w = 12, h = 6;
    U16 img = flatImage(w, h, 65535, 32768, 0);
    for (int y = 0; y < h; ++y) // columns 8..11 are never sampled
        for (int x = 8; x < w; ++x)
            img[(y * w + x) * 3] = img[(y * w + x) * 3 + 1] = img[(y * w + x) * 3 + 2] = 12345;
    float r, g, b;
    MP_GetWhiteValueFromPicture(w, h, img.data(), &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(g, 32768.0f * 1.5259022e-05f);
    EXPECT_EQ(b, 0.0f);
    // Negative temperature: the squared picture values, blue returned.
    EXPECT_EQ(MP_GetWhiteValue(-1.0f, w, h, img.data(), &r, &g, &b), 0.0f);
    EXPECT_FLOAT_EQ(g, (32768.0f * 1.5259022e-05f) * (32768.0f * 1.5259022e-05f));
    // Non-negative temperature: the kelvin gains.
    float kr, kg, kb;
    const float red = MP_kelvinToRGBGains(4000.0f, &kr, &kg, &kb);
    EXPECT_EQ(MP_GetWhiteValue(4000.0f, w, h, img.data(), &r, &g, &b), red);
    EXPECT_EQ(b, kb);
    // No samples (width 4): neutral white.
    MP_GetWhiteValueFromPicture(4, h, img.data(), &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(Statistics, PreviewSize)
{
    float w = 0, h = 0, f = 0;
    MP_calcPreviewSize(6000, 4000, 1.0f, &w, &h, &f);
    EXPECT_NEAR(f, 0.2040f, 0.0001f);
    EXPECT_EQ(w, 1224.0f);
    EXPECT_EQ(h, 816.0f);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), f);
    MP_calcPreviewSize(800, 600, 1.0f, &w, &h, &f);
    EXPECT_EQ(w, 800.0f);
    EXPECT_EQ(h, 600.0f);
    EXPECT_EQ(f, 1.0f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);
    MP_calcPreviewSize(0, 600, 1.0f, &w, &h, &f);
    EXPECT_EQ(f, 1.0f);
}

} // namespace statistics_test
