/*
 * Checks the engine's blur functions against a slow filter that adds up every window afresh.
 * Seeded noise is copied, blurred by the engine and compared with the result of referencePasses,
 * which chains referencePass over a list of radii. Integer results must agree in every bit, so the
 * reference repeats the engine's shifts and truncation as well; float results may differ by 1e-5.
 * The radii are written out in the tests because the members split a size over their passes by
 * different rules. Thread count, verbosity and the fast-path switch are process-wide settings: the
 * fixture resets the engine's settings before each test, and tests that switch the fast paths off
 * turn them on again.
 */
#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace blur_test {

using U16 = std::vector<unsigned short>;
using S16 = std::vector<short>;

// Values come from lo to hi, both included, and are drawn as int before the cast, so both bounds
// must fit T. The expected images are computed from the same data, so the tests do not depend on
// the exact sequence a seed produces.
template <typename T> std::vector<T> noise(int count, int lo, int hi, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    std::vector<T> v(count);
    for (auto &x : v)
        x = T(d(rng));
    return v;
}

// Repeats the edge sample outside the image: with n = 5, index -2 reads 0 and index 7 reads 4.
int clampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }
// The remainder of a negative index is negative in C++, so n is added and the remainder taken
// again: -1 with n = 12 gives -1, then 11. This also holds for indices several widths away.
int wrapIndex(int i, int n) { return ((i % n) + n) % n; }

// Direct (not running-sum) box filter with the engine's fixed-point divide:
// one horizontal then one vertical pass of radius r over channels in mask.
template <typename T>
std::vector<T> referencePass(const std::vector<T> &src, int w, int h, int C, unsigned mask, int r, bool wrap)
{
    // The reciprocal of the window length in 1/65536 units, truncated: radius 3 gives 65536 / 7 =
    // 9362. The truncation is part of the expected result.
    const std::int64_t f = 65536 / (2 * r + 1);
    auto idx = [&](int i, int n) { return wrap ? wrapIndex(i, n) : clampIndex(i, n); };
    // Both buffers start as copies of the source, so channels outside the mask come through
    // unchanged.
    std::vector<T> tmp(src), out(src);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
                if (!(mask & (1u << c)))
                    continue;
                std::int64_t s = 0;
                for (int i = -r; i <= r; ++i)
                    s += src[(std::size_t(y) * w + idx(x + i, w)) * C + c];
                // The sum loses its low 8 bits before the multiplication and the product loses 8
                // more, together the 16 bits of f. Shifting only once at the end would keep more
                // precision and no longer match the engine. Negative sums are rounded down by the
                // shifts, not toward zero.
                tmp[(std::size_t(y) * w + x) * C + c] = T(((s >> 8) * f) >> 8);
            }
    // The vertical pass reads the horizontal result, already truncated. Swapping the passes could
    // change low bits and break the exact comparison.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < C; ++c) {
                if (!(mask & (1u << c)))
                    continue;
                std::int64_t s = 0;
                for (int i = -r; i <= r; ++i)
                    s += tmp[(std::size_t(idx(y + i, h)) * w + x) * C + c];
                out[(std::size_t(y) * w + x) * C + c] = T(((s >> 8) * f) >> 8);
            }
    return out;
}

// Applies one full pass per radius, each on the output of the one before. The radius is cut to the
// width minus one for both directions, even when the image is taller than wide, because the engine
// does the same. The image is taken by value, so the caller's copy stays as it was.
template <typename T>
std::vector<T> referencePasses(std::vector<T> img, int w, int h, int C, unsigned mask, std::vector<int> radii,
                               bool wrap = false)
{
    for (int r : radii)
        img = referencePass(img, w, h, C, mask, r > w - 1 ? w - 1 : r, wrap);
    return img;
}

class Blur : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The first argument is the thread count, which the thread test below varies.
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

// White does not stay white. With radius 1 the sum is 3 x 65535 = 196605; shifted by 8 it is 767,
// and 767 x 21845 shifted by 8 is 65449. The vertical pass starts from that value: 3 x 65449 gives
// 766 after the shift, and the result is 65364.
TEST_F(Blur, FlatWhiteLosesTheFixedPointRemainder)
{
    const int w = 7, h = 5;
    U16 img(w * h * 3, 65535), half(w * h * 3, 0);
    ASSERT_EQ(MP_MT_BlurRGB48BufferHorizontal(1, w, h, img.data(), half.data(), 6, 6), 0);
    for (unsigned short v : half)
        ASSERT_EQ(v, 65449);
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(1, 1, w, h, img.data(), img.data(), 6, 6), 0);
    for (unsigned short v : img)
        ASSERT_EQ(v, 65364);
}

// Every parallel integer member against the direct filter, with the radii
// its size rule gives, at several thread counts (bands must not matter).
TEST_F(Blur, MembersMatchDirectFilterAtAnyThreadCount)
{
    const int w = 23, h = 17;
    const U16 rgb = noise<unsigned short>(w * h * 3, 0, 65535, 1);
    const U16 plane = noise<unsigned short>(w * h, 0, 65535, 2);
    const S16 splane = noise<short>(w * h, -32768, 32767, 3);
    // Size 10 over 3 passes gives 10 / 3 = 3 for each pass. Mask 7 selects all three channels,
    // mask 5 only the first and third.
    const U16 expRgb = referencePasses(rgb, w, h, 3, 7u, {3, 3, 3});
    const U16 expRedBlue = referencePasses(rgb, w, h, 3, 5u, {3, 3, 3});
    // The spreading member rounds up, (10 + 2) / 3 = 4, and takes each radius from what is left of
    // the size: 4, 4, 2.
    const U16 expSpread = referencePasses(plane, w, h, 1, 1u, {4, 4, 2});
    const U16 expPlane = referencePasses(plane, w, h, 1, 1u, {3, 3, 3});
    const S16 expSigned = referencePasses(splane, w, h, 1, 1u, {3, 3, 3});
    // 64 threads are more than the 17 rows or 23 columns, so the division into bands must also
    // cope with having fewer lines than threads.
    for (int threads : {1, 3, 8, 64}) {
        SCOPED_TRACE(threads);
        MP_resetSettings(threads, 1920, 1080);
        MP_UI_SetVerbose(0);
        U16 a = rgb;
        EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(10, 3, w, h, a.data(), a.data(), 6, 6), 0);
        EXPECT_EQ(a, expRgb);
        U16 b(rgb.size()), tmp(rgb.size());
        // The source is a temporary copy that lives until the end of the statement; rgb is const
        // and must keep its values for the next round.
        EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeTemp(10, 3, w, h, U16(rgb).data(), b.data(), 6, 6, tmp.data()), 0);
        EXPECT_EQ(b, expRgb);
        U16 c = rgb;
        EXPECT_EQ(MP_MT_BlurRGB48BufferRedBlue(10, 3, w, h, c.data(), c.data(), 6, 6), 0);
        EXPECT_EQ(c, expRedBlue); // green samples untouched
        U16 d = plane;
        // This call and the one with a caller's temporary get the same size and pass count but
        // follow different rules: 4, 4, 2 here and 3, 3, 3 there. They are not interchangeable.
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(10, 3, w, h, d.data(), d.data(), 2, 2), 0);
        EXPECT_EQ(d, expSpread);
        U16 e = plane, etmp(plane.size());
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(10, 3, w, h, e.data(), e.data(), 2, 2, etmp.data()),
                  0);
        EXPECT_EQ(e, expPlane);
        S16 s = splane, stmp(splane.size());
        EXPECT_EQ(MP_MT_BlurShortBufferKernelSize(10, 3, w, h, s.data(), s.data(), 2, 2), 0);
        EXPECT_EQ(s, expSigned);
        s = splane;
        EXPECT_EQ(MP_MT_BlurShortBufferKernelSizeTemp(10, 3, w, h, s.data(), s.data(), 2, 2, stmp.data()), 0);
        EXPECT_EQ(s, expSigned);
    }
}

// The 16-bit plane blur's fast form (32-bit sums, eight and sixteen columns
// at a time) against the direct filter and the plain loops: widths around
// the vector widths, one-pixel sides, windows cut to the width and the full
// sample range.
TEST_F(Blur, PlaneFastFormMatchesTheDirectFilterAndThePlainLoops)
{
    struct Case {
        int w, h, size, passes;
    } cases[] = {{37, 29, 20, 2}, {16, 9, 6, 1}, {1, 13, 8, 2}, {45, 1, 10, 2}, {300, 21, 240, 2}, {33, 40, 3, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " size " << c.size << " passes " << c.passes);
        const U16 plane = noise<unsigned short>(c.w * c.h, 0, 65535, unsigned(c.w * 7 + c.h));
        std::vector<int> radii;
        // Splits the size as the spreading member does. The cases are chosen so that no radius in
        // the list is 0: a pass of radius 0 is not neutral in this arithmetic, it clears the low
        // byte, and the reference would run it where the member stops.
        for (int left = c.size, k = c.passes; k > 0; --k) {
            const int r = std::min(left, (c.size + c.passes - 1) / c.passes);
            radii.push_back(r);
            left -= r;
        }
        const U16 expected = referencePasses(plane, c.w, c.h, 1, 1u, radii);
        // Both forms are held against the reference and not only against each other, so an error
        // they share would show as well.
        for (bool fast : {true, false}) {
            MP_setFastPaths(fast);
            U16 d = plane;
            // EXPECT and not ASSERT: a fatal failure would leave the function before the fast
            // paths are switched back on and so affect later tests.
            EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(c.size, c.passes, c.w, c.h, d.data(), d.data(), 2, 2), 0);
            EXPECT_EQ(d, expected) << (fast ? "fast" : "plain");
        }
        MP_setFastPaths(true);
    }
}

// The RGB48 passes in 32-bit sums give the direct filter's values on both
// paths: windows wider than the picture, one-pixel sides, in place and
// through the caller's temporary.
TEST_F(Blur, Rgb48FastFormMatchesTheDirectFilterAndThePlainLoops)
{
    struct Case {
        int w, h, size, passes;
    } cases[] = {{37, 29, 20, 2}, {16, 9, 6, 1}, {1, 13, 8, 2}, {45, 1, 10, 2}, {300, 21, 240, 2}, {33, 40, 12, 4}, {203, 5, 16, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h << " size " << c.size << " passes " << c.passes);
        const U16 img = noise<unsigned short>(c.w * c.h * 3, 0, 65535, unsigned(c.w * 5 + c.h));
        // Here each pass gets size / passes. The parentheses build a list of c.passes equal radii;
        // braces would make a list of just these two numbers.
        const U16 expected = referencePasses(img, c.w, c.h, 3, 7u, std::vector<int>(c.passes, c.size / c.passes));
        for (bool fast : {true, false}) {
            MP_setFastPaths(fast);
            U16 d(img.size());
            U16 s = img;
            EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(c.size, c.passes, c.w, c.h, s.data(), d.data(), 6, 6), 0);
            EXPECT_EQ(d, expected) << (fast ? "fast" : "plain");
            // The source must survive the out-of-place call, also because the in-place call below
            // starts from it.
            EXPECT_EQ(s, img);
            U16 temp(img.size());
            EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeTemp(c.size, c.passes, c.w, c.h, s.data(), s.data(), 6, 6,
                                                          temp.data()),
                      0);
            EXPECT_EQ(s, expected) << (fast ? "fast, in place" : "plain, in place");
        }
        MP_setFastPaths(true);
    }
}

TEST_F(Blur, SinglePassMembersWorkInPlaceAndOutOfPlace)
{
    const int w = 19, h = 13;
    const U16 rgb = noise<unsigned short>(w * h * 3, 0, 65535, 4);
    // A horizontal then a vertical pass make one full pass of the filter.
    U16 out(rgb.size()), inPlace = rgb;
    // The horizontal result goes to out, which is then source and destination of the vertical
    // pass. The second half of the test swaps the roles: horizontal in place, vertical into
    // another buffer.
    ASSERT_EQ(MP_MT_BlurRGB48BufferHorizontal(2, w, h, U16(rgb).data(), out.data(), 6, 6), 0);
    ASSERT_EQ(MP_MT_BlurRGB48BufferVertical(2, w, h, out.data(), out.data(), 6, 6), 0);
    EXPECT_EQ(out, referencePasses(rgb, w, h, 3, 7u, {2}));
    ASSERT_EQ(MP_MT_BlurRGB48BufferHorizontal(2, w, h, inPlace.data(), inPlace.data(), 6, 6), 0);
    U16 vert(rgb.size());
    ASSERT_EQ(MP_MT_BlurRGB48BufferVertical(2, w, h, inPlace.data(), vert.data(), 6, 6), 0);
    EXPECT_EQ(vert, out);
    // size <= 0: nothing done
    U16 untouched(rgb.size(), 7);
    // The destination is filled with 7 beforehand, so even a plain copy of the source would be
    // noticed.
    EXPECT_EQ(MP_MT_BlurRGB48BufferHorizontal(0, w, h, U16(rgb).data(), untouched.data(), 6, 6), 0);
    EXPECT_EQ(untouched, U16(rgb.size(), 7));
}

TEST_F(Blur, RadiusIsCutToWidthMinusOneInBothDirections)
{
    const int w = 5, h = 40; // a vertical radius of 39 would differ from 4
    const U16 rgb = noise<unsigned short>(w * h * 3, 0, 65535, 5);
    U16 a = rgb;
    // One pass of size 100 asks for radius 100, which the width of 5 cuts to 4. The height of 40
    // has no say in it.
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(100, 1, w, h, a.data(), a.data(), 6, 6), 0);
    EXPECT_EQ(a, referencePasses(rgb, w, h, 3, 7u, {4}));
}

// Width 1 cuts the radius to 0, so the window is one sample and f is 65536. 0x12B4 shifted by 8 is
// 0x12, and multiplying by 65536 and shifting back by 8 gives 0x1200.
TEST_F(Blur, OnePixelWideImageKeepsOnlyTheHighByte)
{
    const int w = 1, h = 6;
    U16 img(w * h * 3, 0x12B4);
    ASSERT_EQ(MP_MT_BlurRGB48BufferKernelSize(4, 1, w, h, img.data(), img.data(), 6, 6), 0);
    for (unsigned short v : img)
        EXPECT_EQ(v, 0x1200);
}

// 2 / 3 is 0, so the evenly dividing members have no radius to work with. They report success but
// differ in what they leave in the destination: the RGB48 member copies the source, the signed
// member writes nothing.
TEST_F(Blur, SizeBelowPassCount)
{
    const int w = 6, h = 4;
    const U16 rgb = noise<unsigned short>(w * h * 3, 0, 65535, 6);
    U16 dst(rgb.size(), 0);
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(2, 3, w, h, U16(rgb).data(), dst.data(), 6, 6), 0);
    EXPECT_EQ(dst, rgb); // copied, not blurred
    S16 sdst(w * h, 5);
    S16 ssrc = noise<short>(w * h, -100, 100, 7);
    EXPECT_EQ(MP_MT_BlurShortBufferKernelSize(2, 3, w, h, ssrc.data(), sdst.data(), 2, 2), 0);
    EXPECT_EQ(sdst, S16(w * h, 5)); // left alone
    // The spreading member still blurs: two passes of radius 1.
    const U16 plane = noise<unsigned short>(w * h, 0, 65535, 8);
    U16 p = plane;
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(2, 3, w, h, p.data(), p.data(), 2, 2), 0);
    // (2 + 2) / 3 = 1 for each pass, and after two passes the size is used up, so the third does
    // not run.
    EXPECT_EQ(p, referencePasses(plane, w, h, 1, 1u, {1, 1}));
}

TEST_F(Blur, ParamsMembersReadSizeAndPassesAndWrapEdges)
{
    const int w = 12, h = 9;
    // Value-initialised, so all other parameters are zero.
    MP_Params params{};
    params.p[0][0] = 7.0f; // size
    params.p[1][0] = 2.0f; // passes -> radius 3, 3
    const S16 splane = noise<short>(w * h, -32768, 32767, 9);
    S16 a = splane;
    EXPECT_EQ(MP_BlurShortBufferParams(w, h, a.data(), a.data(), 2, 2, &params), 0);
    EXPECT_EQ(a, referencePasses(splane, w, h, 1, 1u, {3, 3}));
    a = splane;
    EXPECT_EQ(MP_BlurShortBufferParamsWrap(w, h, a.data(), a.data(), 2, 2, &params), 0);
    EXPECT_EQ(a, referencePasses(splane, w, h, 1, 1u, {3, 3}, true));
    // Unsigned wrap: (7 + 1) / 2 = 4 per pass, taken from the size 7: 4, 3.
    const U16 plane = noise<unsigned short>(w * h, 0, 65535, 10);
    U16 b = plane;
    EXPECT_EQ(MP_BlurUnsignedShortBufferParamsWrap(w, h, b.data(), b.data(), 2, 2, &params), 0);
    EXPECT_EQ(b, referencePasses(plane, w, h, 1, 1u, {4, 3}, true));

    // A bright first column reaches the last column only when wrapping.
    U16 edge(w * h, 0);
    for (int y = 0; y < h; ++y)
        edge[y * w] = 65535;
    params.p[0][0] = 1.0f;
    params.p[1][0] = 1.0f;
    U16 wrapped = edge;
    EXPECT_EQ(MP_BlurUnsignedShortBufferParamsWrap(w, h, wrapped.data(), wrapped.data(), 2, 2, &params), 0);
    // The last column's right neighbour is column 0 when wrapping. The horizontal pass gives it
    // (65535 >> 8) x 21845 >> 8 = 21759, and the vertical pass averages equal values, so it stays
    // above 0.
    EXPECT_GT(wrapped[w - 1], 0);
    S16 clamped(w * h, 0);
    for (int y = 0; y < h; ++y)
        clamped[y * w] = 32767;
    EXPECT_EQ(MP_BlurShortBufferParams(w, h, clamped.data(), clamped.data(), 2, 2, &params), 0);
    // With clamped edges, the window of column 11 covers columns 10, 11 and 11 again, all of them
    // 0.
    EXPECT_EQ(clamped[w - 1], 0);
    // No pass count: nothing to do instead of a division by zero.
    params.p[1][0] = 0.0f;
    S16 same = splane;
    EXPECT_EQ(MP_BlurShortBufferParams(w, h, same.data(), same.data(), 2, 2, &params), 0);
    EXPECT_EQ(same, splane);
}

TEST_F(Blur, FloatMembersAverageTheWindow)
{
    const int w = 9, h = 7;
    std::vector<float> plane(w * h);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    for (float &v : plane)
        v = d(rng);
    // Direct float reference with clamped edges, radius 2, one pass.
    auto ref = [&](const std::vector<float> &src, int C) {
        // The sums are kept in double, so the rounding of the reference itself is negligible
        // against the tolerance of 1e-5.
        std::vector<double> tmp(src.size()), out(src.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < C; ++c) {
                    double s = 0;
                    for (int i = -2; i <= 2; ++i)
                        s += src[(y * w + clampIndex(x + i, w)) * C + c];
                    // A plain division by the window length 2 x 2 + 1 = 5; the integer members'
                    // loss of low bits does not occur here.
                    tmp[(y * w + x) * C + c] = s / 5;
                }
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < C; ++c) {
                    double s = 0;
                    for (int i = -2; i <= 2; ++i)
                        s += tmp[(clampIndex(y + i, h) * w + x) * C + c];
                    out[(y * w + x) * C + c] = s / 5;
                }
        return out;
    };
    std::vector<float> a = plane;
    ASSERT_EQ(MP_BlurFloatBufferKernelSize(2, 1, w, h, a.data(), a.data(), 4, 4), 0);
    const auto ea = ref(plane, 1);
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(a[i], ea[i], 1e-5);

    std::vector<float> rgb(w * h * 3);
    for (float &v : rgb)
        v = d(rng);
    std::vector<float> b = rgb;
    // The last two arguments match the bytes of one pixel in source and destination: 12 for three
    // floats, 4 for one float above, 6 for RGB48 and 2 for the 16-bit planes.
    ASSERT_EQ(MP_MT_BlurRGBFloatBufferKernelSize(2, 1, w, h, b.data(), b.data(), 12, 12), 0);
    const auto eb = ref(rgb, 3);
    for (std::size_t i = 0; i < b.size(); ++i)
        EXPECT_NEAR(b[i], eb[i], 1e-5);
}

TEST_F(Blur, ErrorCodes)
{
    // 36 samples, enough for a 3 x 4 image with three channels.
    U16 img(12 * 3, 1);
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(2, 1, 0, 4, img.data(), img.data(), 6, 6), MP_BLUR_BAD_SIZE);
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeTemp(2, 1, 3, -1, img.data(), img.data(), 6, 6, img.data()),
              MP_BLUR_BAD_SIZE);
    EXPECT_EQ(MP_MT_BlurRGB48BufferHorizontal(2, 0, 4, img.data(), img.data(), 6, 6), MP_BLUR_BAD_SIZE);
    EXPECT_EQ(MP_MT_BlurRGB48BufferVertical(2, 3, 0, img.data(), img.data(), 6, 6), MP_BLUR_BAD_SIZE);
    // A missing source gives -2, while a missing temporary buffer in the calls below gives -1.
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(2, 1, 3, 4, nullptr, img.data(), 6, 6), -2);
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeTemp(2, 1, 3, 4, img.data(), img.data(), 6, 6, nullptr), -1);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeTemp(2, 1, 3, 4, img.data(), img.data(), 2, 2, nullptr), -1);
    S16 s(12, 1);
    EXPECT_EQ(MP_MT_BlurShortBufferKernelSizeTemp(2, 1, 3, 4, s.data(), s.data(), 2, 2, nullptr), -1);
    // An empty image is no error for this member and returns 0, unlike the RGB48 members above.
    EXPECT_EQ(MP_MT_BlurShortBufferKernelSize(2, 1, 0, 4, s.data(), s.data(), 2, 2), 0);
    EXPECT_EQ(MP_BlurShortBufferParams(3, 4, s.data(), s.data(), 2, 2, nullptr), -2);
    // None of the calls above may have written to the image, whichever code they returned.
    EXPECT_EQ(img, U16(12 * 3, 1));
    EXPECT_EQ(s, S16(12, 1));
}

} // namespace blur_test
