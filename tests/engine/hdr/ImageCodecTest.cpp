#include "engine/hdr/MP_imagecodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace imagecodec_test {

using U16 = std::vector<unsigned short>;

U16 noiseImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    U16 img(std::size_t(w) * h * 3);
    for (auto &v : img)
        v = (unsigned short)d(rng);
    return img;
}

// Mode 2 halves the differences of neighbours; mode 3 adds byte planes on
// top. Each row keeps only its first sample's lowest bit.
TEST(ImageCodec, DifferenceModesOnOneRow)
{
    U16 row{1000, 1000, 1000, 1001, 1001, 1001, 1002, 1002, 1002, 1003, 1003, 1003};
    U16 enc = row;
    ASSERT_EQ(MP_encodeProjectImageData(enc.data(), 4, 1, 2), 0);
    EXPECT_EQ(enc, (U16{1000, 1000, 1000, 32768, 32768, 32768, 32769, 32769, 32769, 32768, 32768, 32768}));
    U16 mode3 = row;
    ASSERT_EQ(MP_encodeProjectImageData(mode3.data(), 4, 1, 3), 0);
    ASSERT_EQ(MP_decodeProjectImageData(mode3.data(), 4, 1, 3), 0);
    EXPECT_EQ(mode3, (U16{1000, 1000, 1000, 1000, 1000, 1000, 1002, 1002, 1002, 1002, 1002, 1002}));

    // An odd first sample lends its low bit to the row; wrapping differences.
    U16 odd{65535, 1, 0, 0, 65535, 1};
    ASSERT_EQ(MP_encodeProjectImageData(odd.data(), 2, 1, 2), 0);
    ASSERT_EQ(MP_decodeProjectImageData(odd.data(), 2, 1, 2), 0);
    EXPECT_EQ(odd, (U16{65535, 1, 0, 1, 65535, 0}));
}

TEST(ImageCodec, BytePlaneLayout)
{
    U16 img{0x0102, 0x0304, 0x0506, 0x0708, 0x090A, 0x0B0C};
    ASSERT_EQ(MP_encodeProjectImageData(img.data(), 2, 1, 1), 0);
    unsigned char bytes[12];
    std::memcpy(bytes, img.data(), 12);
    const unsigned char expected[12] = {0x02, 0x08, 0x04, 0x0A, 0x06, 0x0C, 0x01, 0x07, 0x03, 0x09, 0x05, 0x0B};
    EXPECT_EQ(std::memcmp(bytes, expected, 12), 0);
}

// The mode new projects are written with gives back every sample, so a save
// (encode, write, decode in place) leaves the pictures as they were.
TEST(ImageCodec, SaveModeIsExact)
{
    EXPECT_TRUE(MP_isLosslessProjectImageMode(MP_PROJECT_IMAGE_SAVE_MODE));
    for (int mode : {2, 3, 4, 8, 9})
        EXPECT_FALSE(MP_isLosslessProjectImageMode(mode)) << mode;
    for (auto [w, h] : {std::pair{1, 1}, {13, 7}, {24, 17}}) {
        const U16 img = noiseImage(w, h, unsigned(w * 100 + h));
        for (int mode : {0, MP_PROJECT_IMAGE_SAVE_MODE}) {
            U16 data = img;
            ASSERT_EQ(MP_encodeProjectImageData(data.data(), w, h, mode), 0);
            if (mode != 0 && w * h > 1) {
                EXPECT_NE(data, img);
            }
            ASSERT_EQ(MP_decodeProjectImageData(data.data(), w, h, mode), 0);
            EXPECT_EQ(data, img) << w << "x" << h << " mode " << mode;
        }
    }
}

// Orthonormal 8x8 DCT-II in double precision, divided by 64.
double referenceDCT(const unsigned short *block, int stride, int u, int v)
{
    const double pi = 3.14159265358979323846;
    double sum = 0.0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            sum += block[y * stride + x] * std::cos((2 * x + 1) * u * pi / 16) * std::cos((2 * y + 1) * v * pi / 16);
    const double cu = u == 0 ? std::sqrt(0.5) : 1.0, cv = v == 0 ? std::sqrt(0.5) : 1.0;
    return 0.25 * cu * cv * sum / 64.0;
}

TEST(ImageCodec, ForwardTransformIsTheScaledDCT)
{
    const int w = 19, h = 16; // two block columns, a 3-column strip
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> d(0, 65535);
    U16 src(w * h);
    for (auto &v : src)
        v = (unsigned short)d(rng);
    U16 dst(w * h, 4242);
    MP_calcDCT8x8(src.data(), dst.data(), w, h);
    for (int by = 0; by < 16; by += 8)
        for (int bx = 0; bx < 16; bx += 8)
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u) {
                    const double F = referenceDCT(&src[by * w + bx], w, u, v);
                    const int stored = dst[(by + v) * w + bx + u];
                    // Truncated integer cosines: within one step of rounding.
                    EXPECT_NEAR(stored - 32767, F, 1.0) << bx << "," << by << " " << u << "," << v;
                }
    for (int y = 0; y < h; ++y)
        for (int x = 16; x < w; ++x)
            EXPECT_EQ(dst[y * w + x], 4242);
    U16 untouched(8 * 7, 1);
    MP_calcDCT8x8(src.data(), untouched.data(), 8, 7);
    EXPECT_EQ(untouched, U16(8 * 7, 1));
}

// Mode 8 on 16 x 16 with four flat 8 x 8 areas: each plane holds 64 groups
// of 4 coefficients, the DC group first (V / 8 rounded half up), the rest at
// the zero level; decoding gives every area back within 4.
TEST(ImageCodec, GroupedModeOnFlatAreas)
{
    const int w = 16, h = 16;
    const unsigned short levels[3][4] = {{1000, 20004, 40001, 65535}, {0, 7, 12345, 65000}, {500, 501, 502, 60003}};
    U16 img(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(y * w + x) * 3 + c] = levels[c][(y / 8) * 2 + x / 8];
    U16 enc = img;
    ASSERT_EQ(MP_encodeProjectImageData(enc.data(), w, h, 8), 0);
    for (int c = 0; c < 3; ++c) {
        const unsigned short *plane = enc.data() + c * w * h;
        for (int b = 0; b < 4; ++b)
            EXPECT_EQ(plane[b], int(std::floor(levels[c][b] / 8.0 + 0.5)) + 32767) << c << "," << b;
        for (int i = 4; i < w * h; ++i)
            ASSERT_NEAR(plane[i], 32767, 1) << c << "," << i;
    }
    ASSERT_EQ(MP_decodeProjectImageData(enc.data(), w, h, 8), 0);
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_NEAR(enc[i], img[i], 4) << i;
}

// Samples outside the aligned area are stored raw: a 7-row image entirely,
// a right strip and bottom rows in the grouped sections.
TEST(ImageCodec, MarginsStayRaw)
{
    {
        const int w = 10, h = 7;
        const U16 img = noiseImage(w, h, 1);
        U16 enc = img;
        ASSERT_EQ(MP_encodeProjectImageData(enc.data(), w, h, 8), 0);
        for (int c = 0; c < 3; ++c)
            for (int p = 0; p < w * h; ++p)
                ASSERT_EQ(enc[c * w * h + p], img[p * 3 + c]);
        ASSERT_EQ(MP_decodeProjectImageData(enc.data(), w, h, 8), 0);
        EXPECT_EQ(enc, img);
    }
    const int w = 11, h = 10; // 8 x 8 aligned, 3-column strip, 2 bottom rows
    const U16 img = noiseImage(w, h, 2);
    U16 planar4 = img, grouped = img;
    ASSERT_EQ(MP_encodeProjectImageData(planar4.data(), w, h, 4), 0);
    ASSERT_EQ(MP_encodeProjectImageData(grouped.data(), w, h, 8), 0);
    for (int c = 0; c < 3; ++c) {
        const unsigned short *p4 = planar4.data() + c * w * h;
        const unsigned short *p8 = grouped.data() + c * w * h;
        int idx = 64;
        for (int y = 0; y < 8; ++y)
            for (int x = 8; x < w; ++x) {
                EXPECT_EQ(p4[y * w + x], img[(y * w + x) * 3 + c]);
                EXPECT_EQ(p8[idx++], img[(y * w + x) * 3 + c]);
            }
        for (int y = 8; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                EXPECT_EQ(p4[y * w + x], img[(y * w + x) * 3 + c]);
                EXPECT_EQ(p8[idx++], img[(y * w + x) * 3 + c]);
            }
        // The first groups in zig-zag order: (0,0), (0,1) i.e. x 1, (1,0) i.e. row 1.
        EXPECT_EQ(p8[0], p4[0]);
        EXPECT_EQ(p8[1], p4[1]);
        EXPECT_EQ(p8[2], p4[w]);
        EXPECT_EQ(p8[3], p4[2 * w]);
    }
}

// The modes that have been written read back what they wrote: exactly
// (0, 1), but for the lowest bits (2, 3), within the quantisation of the
// coefficients on a smooth picture (4, 8).
TEST(ImageCodec, WrittenModesRoundTrip)
{
    const int w = 21, h = 18;
    U16 img(w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img[(y * w + x) * 3 + c] = (unsigned short)(8000 + x * 900 + y * 700 + c * 5000);
    const struct {
        int mode, tolerance;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 24}, {8, 24}};
    for (const auto &c : cases) {
        U16 data = img;
        ASSERT_EQ(MP_encodeProjectImageData(data.data(), w, h, c.mode), 0);
        ASSERT_EQ(MP_decodeProjectImageData(data.data(), w, h, c.mode), 0);
        int worst = 0;
        for (std::size_t i = 0; i < img.size(); ++i)
            worst = std::max(worst, std::abs(int(data[i]) - int(img[i])));
        EXPECT_LE(worst, c.tolerance) << "mode " << c.mode;
    }
}

TEST(ImageCodec, RejectsUnknownModesAndMismatchedData)
{
    U16 img = noiseImage(4, 3, 9);
    const U16 before = img;
    for (int mode : {16, 32, -1, 0x108}) {
        EXPECT_FALSE(MP_isKnownProjectImageMode(mode));
        EXPECT_EQ(MP_encodeProjectImageData(img.data(), 4, 3, mode), -2);
        EXPECT_EQ(MP_decodeProjectImageData(img.data(), 4, 3, mode), -2);
        EXPECT_EQ(MP_checkProjectImageData(4 * 3 * 6, 4, 3, mode), -2);
    }
    EXPECT_EQ(img, before);
    EXPECT_EQ(MP_decodeProjectImageData(nullptr, 4, 3, 1), -2);
    EXPECT_EQ(MP_decodeProjectImageData(img.data(), 0, 3, 1), -7);
    EXPECT_EQ(MP_encodeProjectImageData(img.data(), 4, 32768, 1), -7);

    EXPECT_EQ(MP_checkProjectImageData(4 * 3 * 6, 4, 3, MP_PROJECT_IMAGE_LEGACY_MODE), 0);
    const struct {
        long long bytes;
        int w, h;
    } bad[] = {{4 * 3 * 6 - 1, 4, 3}, {4 * 3 * 6 + 2, 4, 3}, {0, 4, 3}, {-72, 4, 3},
               {6LL * 40000 * 2, 40000, 2}, {0, 0, 0}};
    for (const auto &b : bad)
        EXPECT_EQ(MP_checkProjectImageData(b.bytes, b.w, b.h, 8), -7) << b.bytes << " " << b.w << "x" << b.h;
}

} // namespace imagecodec_test
