// Running-sum blur of weight planes.
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/hdr/MP_weightblur.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {
namespace weightblurtest {

using Plane = std::vector<unsigned short>;

// Packs radius and repeats into the first two parameter rows, the layout that the blur reads. The
// engine takes a pointer to mutable samples, so it gets a copy of src; a caller can then compute
// its reference from the same src after the call.
int blur(int w, int h, const Plane &src, Plane &dst, float radius, float repeats)
{
    auto p = std::make_unique<MP_Params>();
    p->p[0][0] = radius;
    p->p[1][0] = repeats;
    Plane in = src;
    return MP_calcPixelHDRlinBlurHorVer(w, h, in.data(), dst.data(), 2, 2, p.get());
}

// The standard fixes the output sequence of mt19937, and 65536 divides its 2^32 range evenly, so a
// seed gives the same unbiased plane with any standard library.
Plane noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Plane p(std::size_t(w) * h);
    for (auto &v : p)
        v = (unsigned short)(rng() % 65536);
    return p;
}

// Straightforward reference of one repeat: clamped (or wrapped) columns,
// clamped rows, the window x - r + 1 .. x + r, fixed-point scaling.
Plane reference(int w, int h, const Plane &src, int r, bool panorama)
{
    // The reciprocal of the window width in 16-bit fixed point, rounded down: r = 3 gives 65536 /
    // 6 = 10922. The exact comparisons below depend on this rounding and on both shifts in scale.
    const long long u = 65536 / (2 * r);
    auto scale = [u](long long s) { return (unsigned short)((u * (s >> 8)) >> 8); };
    Plane tmp(src.size()), out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            long long s = 0;
            for (int c = x - r + 1; c <= x + r; ++c) {
                // In C++ the remainder keeps the sign of the dividend, so w is added before the
                // second one: c = -1 with w = 5 gives -1, then 4, the last column.
                const int cc = panorama ? ((c % w) + w) % w : std::clamp(c, 0, w - 1);
                s += src[std::size_t(y) * w + cc];
            }
            tmp[std::size_t(y) * w + x] = scale(s);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            long long s = 0;
            // Rows are clamped even for a panorama, and the sums read the already scaled
            // horizontal result, so truncation happens once per pass.
            for (int c = y - r + 1; c <= y + r; ++c)
                s += tmp[std::size_t(std::clamp(c, 0, h - 1)) * w + x];
            out[std::size_t(y) * w + x] = scale(s);
        }
    return out;
}

class WeightBlur : public ::testing::Test
{
protected:
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    // Runs after a failed ASSERT too, so panorama mode cannot leak into the next test.
    void TearDown() override { MP_UI_SetPanoramaMode(0); }
};

TEST_F(WeightBlur, OneRepeatMatchesTheWindowDefinition)
{
    struct {
        int w, h;
        float radius;
        int r;
        // The expected r is at most width - 1: radius 8 on 5 columns becomes 4, and 40 on 7
        // becomes 6. That r also serves the vertical pass, even where it exceeds the height, as in
        // the 7 x 3 case.
        bool panorama;
    } const cases[] = {
        {17, 11, 3, 3, false}, {17, 11, 3, 3, true}, {5, 9, 8, 4, false}, // r cut to width - 1
        {5, 9, 8, 4, true},    {13, 1, 2, 2, false}, {7, 3, 40, 6, false},
    };
    for (const auto &c : cases) {
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Plane src = noise(c.w, c.h, 3);
        Plane dst(src.size(), 0);
        ASSERT_EQ(blur(c.w, c.h, src, dst, c.radius, 1), 0);
        EXPECT_EQ(dst, reference(c.w, c.h, src, c.r, c.panorama)) << c.w << "x" << c.h << " r " << c.radius;
    }
}

TEST_F(WeightBlur, FlatFullPlaneComesOutSlightlyLower)
{
    Plane src(6 * 4, 65535), dst(src.size(), 0);
    ASSERT_EQ(blur(6, 4, src, dst, 1, 1), 0);
    // With r = 1 two full samples sum to 131070; shifted right by 8 that is 511, and 511 x 32768
    // >> 8 is 65408. The second pass sums 130816, gets 511 again and stays at 65408.
    for (unsigned short v : dst)
        EXPECT_EQ(v, 65408);
}

TEST_F(WeightBlur, RepeatsBlurTheirOwnResult)
{
    // Radius 10 in two repeats: two blurs of radius 5 in a row, whether the
    // destination is a separate plane or the source itself.
    const int w = 31, h = 23;
    const Plane src = noise(w, h, 8);
    const Plane twice = reference(w, h, reference(w, h, src, 5, false), 5, false);
    Plane dst(src.size(), 0);
    ASSERT_EQ(blur(w, h, src, dst, 10, 2), 0);
    EXPECT_EQ(dst, twice);
    Plane inPlace = src;
    auto p = std::make_unique<MP_Params>();
    p->p[0][0] = 10;
    p->p[1][0] = 2;
    ASSERT_EQ(MP_calcPixelHDRlinBlurHorVer(w, h, inPlace.data(), inPlace.data(), 2, 2, p.get()), 0);
    EXPECT_EQ(inPlace, twice);
}

TEST_F(WeightBlur, PanoramaSpreadsAcrossTheSeamButNotTopToBottom)
{
    MP_UI_SetPanoramaMode(1);
    const int w = 20, h = 10;
    Plane src(std::size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        src[std::size_t(y) * w] = 65535;
    src[0] = 0; // top-left dark, bottom row keeps its bright pixel
    Plane dst(src.size(), 0);
    ASSERT_EQ(blur(w, h, src, dst, 2, 1), 0);
    // With r = 2 the window of column 19 is 18 .. 21, which wraps to columns 0 and 1. The window
    // of column 10 is 9 .. 12 and meets only dark pixels.
    EXPECT_GT(dst[5 * w + (w - 1)], 0); // right edge picks up column 0
    EXPECT_EQ(dst[5 * w + 10], 0);
    // Bottom rows never reach the top row in the vertical pass.
    Plane rows(std::size_t(w) * h, 0);
    for (int x = 0; x < w; ++x)
        rows[std::size_t(h - 1) * w + x] = 65535;
    ASSERT_EQ(blur(w, h, rows, dst, 2, 1), 0);
    EXPECT_EQ(dst[0], 0);
}

TEST_F(WeightBlur, NothingToDoLeavesTheDestination)
{
    const Plane src = noise(8, 8, 1);
    struct {
        float radius, repeats;
    } const cases[] = {{1, 2}, {10, 0}, {0, 1}, {NAN, 1}, {5, NAN}, {INFINITY, 1}, {5, -3}, {1.0e30f, 1.0e20f}};
    // None of these pairs gives a usable radius per pass: 1 over 2 repeats is 0.5, less than a
    // pixel, and 1e30 over 1e20 is 1e10, beyond int. The result is still 0, so a caller cannot
    // take 0 as proof that the destination was written.
    for (const auto &c : cases) {
        Plane dst(src.size(), 777);
        EXPECT_EQ(blur(8, 8, src, dst, c.radius, c.repeats), 0) << c.radius << " " << c.repeats;
        for (unsigned short v : dst)
            ASSERT_EQ(v, 777) << c.radius << " " << c.repeats;
    }
}

TEST_F(WeightBlur, OnePixelWideColumnStillBlursVertically)
{
    Plane src = {0, 0, 65535, 0, 0}, dst(5, 0);
    // Here width - 1 would be 0, yet the radius must stay 1. The bright row becomes 65408 in the
    // horizontal pass, and rows 1 and 2 both have it in their vertical window, giving 32640 each.
    ASSERT_EQ(blur(1, 5, src, dst, 1, 1), 0);
    EXPECT_EQ(dst, reference(1, 5, src, 1, false));
    EXPECT_GT(dst[1], 0);
}

TEST_F(WeightBlur, BadArguments)
{
    Plane p(4, 1);
    // Zeroed parameters ask for no blur, so getting -2 and -7 instead of 0 also shows that the
    // arguments are checked before the exit for nothing to do.
    MP_Params params{};
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(2, 2, nullptr, p.data(), 2, 2, &params), -2);
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(2, 2, p.data(), p.data(), 2, 2, nullptr), -2);
    EXPECT_EQ(MP_calcPixelHDRlinBlurHorVer(0, 2, p.data(), p.data(), 2, 2, &params), -7);
}

} // namespace weightblurtest
} // namespace
