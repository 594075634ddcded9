#include "postprocessing/CCubeLUTFile.h"
#include "postprocessing/CLUTFromImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<std::uint16_t> uniform(int pixels, std::uint16_t r, std::uint16_t g, std::uint16_t b)
{
    std::vector<std::uint16_t> image(std::size_t(pixels) * 3);
    for (int i = 0; i < pixels; ++i) {
        image[3 * std::size_t(i)] = r;
        image[3 * std::size_t(i) + 1] = g;
        image[3 * std::size_t(i) + 2] = b;
    }
    return image;
}

const int kPixels = LUTFromImage::kWorkSide * LUTFromImage::kWorkSide;

TEST(LUTFromImage, BlackReferenceGivesGammaOnePointFiveFive)
{
    const auto image = uniform(kPixels, 0, 0, 0);
    std::vector<float> table(CubeLUT::kTableFloats, 0.0f);
    LUTFromImage::SStatistics st;
    ASSERT_EQ(LUTFromImage::Build(image.data(), kPixels, 17, 1, table.data(), &st), 0);
    EXPECT_EQ(st.iMedianIndex, 8);
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(st.fGamma[c], 1.55f);
        for (int j = 0; j < 17; ++j)
            EXPECT_EQ(st.Quantiles[c][j], 0);
    }
    // Row 16 of the table is the grid point (16, 0, 0): (0.6^1.55, 0, 0).
    EXPECT_NEAR(table[3 * 16], 0.4530f, 1e-4f);
    EXPECT_FLOAT_EQ(table[3 * 16 + 1], 0.0f);
    EXPECT_FLOAT_EQ(table[3 * 16 + 2], 0.0f);
}

TEST(LUTFromImage, TypeOneMixesNoChannels)
{
    // A reference with a spread of values so that the curves differ.
    std::vector<std::uint16_t> image(std::size_t(kPixels) * 3);
    for (int i = 0; i < kPixels; ++i) {
        image[3 * std::size_t(i)] = std::uint16_t((i * 7) & 0xFFFF);
        image[3 * std::size_t(i) + 1] = std::uint16_t((i * 13) & 0x7FFF);
        image[3 * std::size_t(i) + 2] = std::uint16_t(0x8000 + ((i * 3) & 0x7FFF));
    }
    const int n = 17;
    std::vector<float> table(CubeLUT::kTableFloats, 0.0f);
    ASSERT_EQ(LUTFromImage::Build(image.data(), kPixels, n, 1, table.data()), 0);
    for (int b = 0; b < n; b += 5)
        for (int g = 0; g < n; g += 3)
            for (int r = 0; r < n; ++r) {
                const float *t = &table[3 * std::size_t(r + n * (g + n * b))];
                EXPECT_FLOAT_EQ(t[0], table[3 * std::size_t(r)]);           // red by r alone
                EXPECT_FLOAT_EQ(t[1], table[3 * std::size_t(n * g) + 1]);   // green by g alone
                EXPECT_FLOAT_EQ(t[2], table[3 * std::size_t(n * n * b) + 2]); // blue by b alone
            }
}

TEST(LUTFromImage, TypeTwoTurnsGreyReferenceGreyAndKeepsItsHue)
{
    const int n = 25;
    std::vector<float> table(CubeLUT::kTableFloats, 0.0f);
    // A grey reference has no hue: every grid point becomes grey.
    const auto grey = uniform(kPixels, 30000, 30000, 30000);
    ASSERT_EQ(LUTFromImage::Build(grey.data(), kPixels, n, 2, table.data()), 0);
    const float *red = &table[3 * std::size_t(n - 1)];
    EXPECT_FLOAT_EQ(red[0], red[1]);
    EXPECT_FLOAT_EQ(red[1], red[2]);

    // A fully saturated red reference: the red bin weighs 30 / 40.005.
    const auto pure = uniform(kPixels, 65535, 0, 0);
    LUTFromImage::SStatistics st;
    ASSERT_EQ(LUTFromImage::Build(pure.data(), kPixels, n, 2, table.data(), &st), 0);
    EXPECT_NEAR(st.HueWeights[0], 30.0f / 40.005f, 1e-4f);
    EXPECT_FLOAT_EQ(st.HueWeights[180], 0.0f);
    // Red keeps colour, cyan (hue bin 179) turns grey.
    const float *r = &table[3 * std::size_t(n - 1)];
    EXPECT_GT(r[0], r[1]);
    const float *cyan = &table[3 * std::size_t(0 + n * ((n - 1) + n * (n - 1)))];
    EXPECT_FLOAT_EQ(cyan[1], cyan[0]);
    EXPECT_FLOAT_EQ(cyan[2], cyan[0]);
}

TEST(LUTFromImage, MedianIndicesAndArguments)
{
    const auto image = uniform(100, 65535, 65535, 65535);
    std::vector<float> table(CubeLUT::kTableFloats, 0.0f);
    LUTFromImage::SStatistics st;
    for (const auto &[n, h] : {std::pair{17, 8}, {25, 12}, {32, 16}, {64, 32}}) {
        ASSERT_EQ(LUTFromImage::Build(image.data(), 100, n, 1, table.data(), &st), 0);
        EXPECT_EQ(st.iMedianIndex, h);
        EXPECT_NEAR(st.fGamma[0], (0.5f - 65535.0f / 65536.0f) * 1.1f + 1.0f, 1e-6f);
    }
    EXPECT_EQ(LUTFromImage::Build(nullptr, 100, 17, 1, table.data()), -2);
    EXPECT_EQ(LUTFromImage::Build(image.data(), 100, 1, 1, table.data()), -2);
    EXPECT_EQ(LUTFromImage::Build(image.data(), 100, 17, 3, table.data()), -2);
    EXPECT_EQ(LUTFromImage::Build(image.data(), 0, 17, 1, table.data()), -2);
}

} // namespace
