#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/masks/MP_presmooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace tables_test {

using U16 = std::vector<unsigned short>;

U16 noiseImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    U16 v(std::size_t(w) * h * 3);
    for (auto &x : v)
        x = (unsigned short)d(rng);
    return v;
}

// Direct even-window box filter: x - r + 1 .. x + r, edges repeated,
// (f x (sum >> 8)) >> 8 with f = 65536 / (2r).
U16 referenceEvenBlur(const U16 &src, int w, int h, int r)
{
    const std::int64_t f = 65536 / (2 * r);
    auto cl = [](int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); };
    U16 tmp(src.size()), out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                std::int64_t s = 0;
                for (int i = -r + 1; i <= r; ++i)
                    s += src[(std::size_t(y) * w + cl(x + i, w)) * 3 + c];
                tmp[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((f * (s >> 8)) >> 8);
            }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                std::int64_t s = 0;
                for (int i = -r + 1; i <= r; ++i)
                    s += tmp[(std::size_t(cl(y + i, h)) * w + x) * 3 + c];
                out[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((f * (s >> 8)) >> 8);
            }
    return out;
}

class Tables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        MP_UI_SetPrePassFlags(0);
        MP_free_TMcalcColmap();
    }
};

TEST_F(Tables, EdgeProtectTableIsRebuiltOnlyForANewPair)
{
    MP_buildEdgeProtectTable(1.0f, 0.5f);
    EXPECT_FLOAT_EQ(MP_edgeProtectTable[0], 1.0f);
    EXPECT_FLOAT_EQ(MP_edgeProtectTable[65535], 0.5f);
    const float built = MP_edgeProtectTable[30000];
    EXPECT_NEAR(built, 1.0f - 30000.0f / 65535.0f * 0.5f, 1e-6f);

    MP_edgeProtectTable[30000] = -7.0f; // a mark that only a rebuild removes
    MP_buildEdgeProtectTable(1.0f, 0.5f);
    EXPECT_EQ(MP_edgeProtectTable[30000], -7.0f);
    MP_buildEdgeProtectTable(1.0f, 0.0005f); // stored, not built
    EXPECT_EQ(MP_edgeProtectTable[30000], -7.0f);
    MP_buildEdgeProtectTable(1.0f, 0.5f); // differs from the stored pair again
    EXPECT_EQ(MP_edgeProtectTable[30000], built);
}

TEST_F(Tables, PowerTableExponents)
{
    MP_buildPowerTable(0.0f);
    EXPECT_EQ(MP_powerTable[0], 0.0f);
    EXPECT_NEAR(MP_powerTable[65535], 1.0f, 1e-6f);
    EXPECT_NEAR(MP_powerTable[16384], std::pow(16384.0 / 65535.0, 1.001), 1e-6);
    MP_buildPowerTable(1.0f);
    EXPECT_EQ(MP_powerTable[0], 0.0f);
    EXPECT_NEAR(MP_powerTable[65535], 1.0f, 1e-6f);
    EXPECT_NEAR(MP_powerTable[16384], std::pow(16384.0 / 65535.0, 2.0), 1e-6);
    MP_powerTable[100] = -1.0f;
    MP_buildPowerTable(1.0f); // same value: kept
    EXPECT_EQ(MP_powerTable[100], -1.0f);
}

TEST_F(Tables, SignedContrastTable)
{
    MP_buildSignedContrastTable(0.25f); // s = 0.5: power curve
    EXPECT_EQ(MP_signedContrastTable[32768], 0);
    EXPECT_EQ(MP_signedContrastTable[65535], 16383);
    EXPECT_EQ(MP_signedContrastTable[0], -16383);
    for (int i = 1; i < 32768; ++i) // odd symmetry apart from entry 0
        ASSERT_EQ(MP_signedContrastTable[32768 + i], -MP_signedContrastTable[32768 - i]) << i;

    MP_buildSignedContrastTable(1.0f); // s = 2: clipped line
    for (int i = 49152; i < 65536; ++i)
        ASSERT_EQ(MP_signedContrastTable[i], 32767) << i;
    EXPECT_EQ(MP_signedContrastTable[32768 + 8192], 16383);
    EXPECT_EQ(MP_signedContrastTable[0], -32767);

    // The band split must not show in the table.
    std::vector<short> four(MP_signedContrastTable, MP_signedContrastTable + MP_TABLE_SIZE);
    MP_resetSettings(7, 1920, 1080);
    MP_buildSignedContrastTable(1.0f);
    EXPECT_EQ(std::memcmp(four.data(), MP_signedContrastTable, sizeof(MP_signedContrastTable)), 0);
}

TEST_F(Tables, BoxBlurPassesAveragesAnEvenWindow)
{
    const int w = 21, h = 14;
    const U16 src = noiseImage(w, h, 1);
    U16 scratch(src.size());
    // radius 1: x and x + 1 per direction
    U16 dst(src.size());
    ASSERT_EQ(MP_boxBlurPasses(1, 1, w, h, U16(src).data(), dst.data(), scratch.data()), 0);
    EXPECT_EQ(dst, referenceEvenBlur(src, w, h, 1));
    // radius 9 in 2 passes: 4 and 4, compounding, in place
    U16 twice = src;
    ASSERT_EQ(MP_boxBlurPasses(9, 2, w, h, twice.data(), twice.data(), scratch.data()), 0);
    EXPECT_EQ(twice, referenceEvenBlur(referenceEvenBlur(src, w, h, 4), w, h, 4));
    // a radius beyond the width is cut to width - 1
    U16 wide = src;
    ASSERT_EQ(MP_boxBlurPasses(500, 1, w, h, wide.data(), wide.data(), scratch.data()), 0);
    EXPECT_EQ(wide, referenceEvenBlur(src, w, h, w - 1));
    // thread count does not matter
    MP_resetSettings(13, 1920, 1080);
    U16 other = src;
    ASSERT_EQ(MP_boxBlurPasses(9, 2, w, h, other.data(), other.data(), scratch.data()), 0);
    EXPECT_EQ(other, twice);
}

TEST_F(Tables, BoxBlurPassesWritesNothingWithoutWork)
{
    const int w = 8, h = 6;
    const U16 src = noiseImage(w, h, 2);
    U16 scratch(src.size()), dst(src.size(), 9);
    EXPECT_EQ(MP_boxBlurPasses(5, 10, w, h, U16(src).data(), dst.data(), scratch.data()), 0);
    EXPECT_EQ(MP_boxBlurPasses(5, 1, w, h, U16(src).data(), dst.data(), nullptr), 0);
    EXPECT_EQ(MP_boxBlurPasses(5, 0, w, h, U16(src).data(), dst.data(), scratch.data()), 0);
    EXPECT_EQ(dst, U16(src.size(), 9));
    // A 1-pixel-wide image has no even window of width - 1 = 0; it is
    // blurred down the column instead of dividing by zero.
    U16 column = noiseImage(1, 10, 3), colScratch(column.size());
    EXPECT_EQ(MP_boxBlurPasses(3, 1, 1, 10, column.data(), column.data(), colScratch.data()), 0);
    EXPECT_EQ(column, referenceEvenBlur(noiseImage(1, 10, 3), 1, 10, 1));
}

// Chroma with power p of one pixel, as the pre-smoothing computes it.
void chroma(const unsigned short *in, unsigned short *out, int p)
{
    float c[3], sum = 0.0f;
    for (int k = 0; k < 3; ++k) {
        c[k] = std::pow(float(in[k]) * (1.0f / 65535.0f) + 0.001f, float(p));
        sum += c[k];
    }
    for (int k = 0; k < 3; ++k)
        out[k] = (unsigned short)int((32767.0f / sum) * c[k]);
}

TEST_F(Tables, PreSmoothChromaStepHighestPowerWins)
{
    const int w = 5, h = 3;
    U16 src = noiseImage(w, h, 4);
    src[0] = 65535, src[1] = 0, src[2] = 0;
    U16 dst(src.size());
    MP_UI_SetPrePassFlags(0x100); // power 1, no blur
    ASSERT_EQ(MP_preSmoothImage(1.0f, src.data(), dst.data(), w, h), 0);
    EXPECT_EQ(dst[0], 32701); // 32767 / 1.003 x 1.001
    EXPECT_EQ(dst[1], 32);
    EXPECT_EQ(dst[2], 32);
    MP_UI_SetPrePassFlags(0x300); // powers 1 and 2 set: 2 counts
    ASSERT_EQ(MP_preSmoothImage(1.0f, src.data(), dst.data(), w, h), 0);
    for (int i = 0; i < w * h; ++i) {
        unsigned short e[3];
        chroma(&src[3 * i], e, 2);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(dst[3 * i + k], e[k], 1) << i;
    }
    int bw = -1, bh = -1;
    MP_getPreSmoothBufferSize(&bw, &bh);
    EXPECT_EQ(bw, 0); // no blur asked: no work buffers
}

TEST_F(Tables, PreSmoothBlursTheChromaWithTheFlaggedRadius)
{
    const int w = 1000, h = 800;
    const U16 src = noiseImage(w, h, 5);
    U16 dst(src.size());
    MP_UI_SetPrePassFlags(0x1100); // power-1 chroma, radius factor 0.025, 1 pass
    ASSERT_EQ(MP_preSmoothImage(1.0f, src.data(), dst.data(), w, h, 0, 0), 0);

    U16 expected(src.size()), scratch(src.size());
    MP_UI_SetPrePassFlags(0x100);
    ASSERT_EQ(MP_preSmoothImage(1.0f, src.data(), expected.data(), w, h), 0);
    ASSERT_EQ(MP_boxBlurPasses(20, 1, w, h, expected.data(), expected.data(), scratch.data()), 0); // 800 x 0.025
    EXPECT_EQ(dst, expected);

    int bw = 0, bh = 0;
    MP_getPreSmoothBufferSize(&bw, &bh);
    EXPECT_EQ(bw, w);
    EXPECT_EQ(bh, h);
    MP_free_TMcalcColmap();
    MP_getPreSmoothBufferSize(&bw, &bh);
    EXPECT_EQ(bw, 0);
    EXPECT_EQ(bh, 0);
}

TEST_F(Tables, PreSmoothWithoutChromaBlursTheSource)
{
    const int w = 40, h = 30;
    const U16 src = noiseImage(w, h, 6);
    U16 dst(src.size(), 0);
    MP_UI_SetPrePassFlags(0x8000 | 0x20); // radius factor 0.1, 2 passes
    ASSERT_EQ(MP_preSmoothImage(0.5f, src.data(), dst.data(), w, h), 0);
    // radius max(2, (int)(30 x 0.5 x 0.1)) = 2, i.e. 2 passes of radius 1
    EXPECT_EQ(dst, referenceEvenBlur(referenceEvenBlur(src, w, h, 1), w, h, 1));
    EXPECT_EQ(MP_preSmoothImage(0.5f, nullptr, dst.data(), w, h), -2);
}

TEST_F(Tables, MaskLuminancePlane)
{
    const int w = 3, h = 2;
    U16 src = {65535, 65535, 65535, 65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 1000, 2000, 3000, 0, 0, 0};
    U16 second = {65535, 65535, 65535, 32768, 0, 0, 0, 16384, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    MP_Params params{};
    params.lumr = 0.25f;
    params.lumg = 0.5f;
    params.lumb = 0.25f;
    U16 out(w * h, 1);
    MP_UI_SetPrePassFlags(0);
    MP_calcMaskLuminancePlane(src.data(), second.data(), out.data(), w, h, &params);
    EXPECT_EQ(out, (U16{65535, 16383, 32767, 16383, (1000 * 4096 + 2000 * 8192 + 3000 * 4096) >> 14, 0}));
    // With the pre-pass: the luminance of the per-channel geometric means,
    // so full white stays full and nothing saturates below it.
    MP_UI_SetPrePassFlags(0x1000);
    MP_calcMaskLuminancePlane(src.data(), second.data(), out.data(), w, h, &params);
    const int red = int(std::sqrt(65535.0 * 32768.0)), green = int(std::sqrt(65535.0 * 16384.0));
    EXPECT_EQ(out, (U16{65535, (unsigned short)((red * 4096) >> 14), (unsigned short)((green * 8192) >> 14), 0, 0, 0}));
}

} // namespace tables_test
