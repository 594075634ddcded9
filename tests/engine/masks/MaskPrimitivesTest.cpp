/*
 * Runs the engine's mask operators on small synthetic planes and compares the results with
 * hand-derived numbers, with a direct call to the underlying blur, or with a second run under
 * other settings. A plane is a row-major vector of 16-bit samples, w * h long, while images hold
 * three interleaved channels per pixel. Many operators work in place, so tests copy the input
 * first and compare against the untouched copy. The engine keeps panorama mode and pre-pass flags
 * as global state, so the fixture starts the engine once, resets the settings before each test and
 * clears both switches afterwards.
 */
#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_grey16filters.h"
#include "engine/masks/MP_maskprimitives.h"
#include "engine/masks/MP_presmooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace maskprimitives_test {

using Plane = std::vector<unsigned short>;

// The clean-up sits in TearDown because GoogleTest runs it even when an ASSERT ends a test early;
// a switch cleared at the end of the test body would then leak into the next test.
class MaskPrimitives : public ::testing::Test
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
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetPrePassFlags(0);
    }
};

// The raw mt19937 sequence is fixed by the C++ standard, so a seed gives the same plane on each
// platform, which the library distributions do not promise. The modulo keeps the low 16 bits, so 0
// and 65535 can both occur.
Plane noisePlane(int w, int h, unsigned seed)
{
    Plane p(std::size_t(w) * h);
    std::mt19937 rng(seed);
    for (auto &v : p)
        v = (unsigned short)(rng() % 65536);
    return p;
}

TEST_F(MaskPrimitives, InvertTwiceRestoresAndFlagZeroKeeps)
{
    const Plane original = noisePlane(13, 7, 1);
    Plane m = original;
    MP_invertMask(m.data(), 13, 7, 0);
    EXPECT_EQ(m, original);
    MP_invertMask(m.data(), 13, 7, 1);
    // Checks one sample after a single inversion, since two calls that both did nothing would also
    // restore the original.
    EXPECT_EQ(m[5], 65535 - original[5]);
    MP_invertMask(m.data(), 13, 7, 1);
    EXPECT_EQ(m, original);
}

TEST_F(MaskPrimitives, CombineIsTheMinimumAndOrderIndependent)
{
    const Plane a = noisePlane(9, 11, 2), b = noisePlane(9, 11, 3);
    Plane t = a;
    // 65535 is the neutral value of a minimum, so this mask must leave the other unchanged. The
    // temporary plane lives until the end of the full expression, which keeps its pointer valid
    // during the call.
    MP_combineMask(t.data(), Plane(a.size(), 65535).data(), 9, 11);
    EXPECT_EQ(t, a);
    Plane ab = a, ba = b;
    MP_combineMask(ab.data(), b.data(), 9, 11);
    MP_combineMask(ba.data(), a.data(), 9, 11);
    EXPECT_EQ(ab, ba);
    for (std::size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(ab[i], std::min(a[i], b[i]));
}

TEST_F(MaskPrimitives, BlendByMaskEndsAndHalf)
{
    // Three pixels of three channels each, and one mask sample per pixel: the first takes the new
    // result, the second the earlier image, the third half of each.
    const std::vector<unsigned short> earlier = {100, 200, 300, 1000, 2000, 3000, 0, 60000, 30000};
    std::vector<unsigned short> result = {60000, 50000, 40000, 60000, 50000, 40000, 60000, 0, 30000};
    const Plane mask = {65535, 0, 32768};
    MP_blendWithOriginalByMask(3, 1, earlier.data(), result.data(), mask.data());
    // Full mask is not quite full weight: 65535 / 4 truncates to 16383 of 16384, so one part of
    // the earlier image remains. Here 60000 and 100 give 59996, not 60000.
    EXPECT_EQ(result[0], (60000 * 16383 + 100 * 1) >> 14);
    EXPECT_EQ(result[2], (40000 * 16383 + 300 * 1) >> 14);
    EXPECT_EQ(result[3], 1000);
    EXPECT_EQ(result[5], 3000);
    // 32768 / 4 is 8192, exactly half of 16384, so 60000 and 0 meet at 30000.
    EXPECT_EQ(result[6], 30000);
    EXPECT_EQ(result[7], 30000);
    EXPECT_EQ(result[8], 30000);
    // A missing plane changes nothing.
    std::vector<unsigned short> kept = result;
    MP_blendWithOriginalByMask(3, 1, nullptr, kept.data(), mask.data());
    MP_blendWithOriginalByMask(3, 1, earlier.data(), kept.data(), nullptr);
    EXPECT_EQ(kept, result);
}

TEST_F(MaskPrimitives, NormaliseStretchesToFullRangeButKeepsAFlatMask)
{
    Plane m = {0, 65535, 0, 65535};
    MP_normalizeMask(m.data(), 2, 2);
    // The stretch works on a 0 to 16383 scale and multiplies by 4, so the top is 4 * 16383 = 65532
    // and 65535 is not reached.
    EXPECT_EQ(m, (Plane{0, 65532, 0, 65532}));
    // A flat mask has no range to divide by; it has to come back as it was, neither zeroed nor
    // stretched.
    Plane flat(20, 65535);
    MP_normalizeMask(flat.data(), 5, 4);
    EXPECT_EQ(flat, Plane(20, 65535));
    Plane mid = {1000, 2000, 3000};
    MP_normalizeMask(mid.data(), 3, 1);
    // The middle value is 1000 above the minimum in a range of 2000: 16383 * 1000 / 2000 truncates
    // to 8191, times 4 is 32764.
    EXPECT_EQ(mid, (Plane{0, 4 * (16383 * 1000 / 2000), 65532}));
}

TEST_F(MaskPrimitives, ShowMaskLaysTheMaskOverTheImage)
{
    const Plane mask = {40000, 1000};
    const std::vector<unsigned short> image = {10000, 20000, 30000, 50000, 60000, 65535};
    // Strengths 0, 1 and 2 must not blend at all. Taken as a weight of 16384, 2 would already move
    // the first sample from 10000 to 10003, which the exact comparison would catch.
    for (int s : {0, 1, 2}) {
        std::vector<unsigned short> img = image;
        MP_showMask(img.data(), mask.data(), 2, 1, s);
        EXPECT_EQ(img, image) << s;
    }
    std::vector<unsigned short> full = image;
    MP_showMask(full.data(), mask.data(), 2, 1, 16384);
    // At 16384 the mask value replaces all three channels, so each pixel turns grey.
    EXPECT_EQ(full, (std::vector<unsigned short>{40000, 40000, 40000, 1000, 1000, 1000}));
    std::vector<unsigned short> half = image;
    MP_showMask(half.data(), mask.data(), 2, 1, 8192);
    // Equal halves of 10000 and 40000 give 25000.
    EXPECT_EQ(half[0], (10000 * 8192 + 40000 * 8192) >> 14);
}

// 0.99 does nothing, 1.0 one pass, 1.01 two passes of the engine's blur.
TEST_F(MaskPrimitives, SmoothingPassesFollowTheRadius)
{
    const int w = 17, h = 9;
    const Plane original = noisePlane(w, h, 4);
    Plane m = original;
    MP_smoothMask(m.data(), w, h, 0.99f);
    EXPECT_EQ(m, original);
    // NaN compares false with everything, so a radius check written only as "too small, return"
    // would let it through to the blur.
    MP_smoothMask(m.data(), w, h, std::nanf(""));
    EXPECT_EQ(m, original);

    for (float r : {1.0f, 1.01f, 3.7f}) {
        Plane expected = original;
        // The kernel size is the truncated radius: 1.0 and 1.01 both use 1 and differ only in
        // passes, while 3.7 uses 3 with two passes. Source and destination are the same plane, as
        // in the mask call.
        MP_MT_BlurUnsignedShortBufferKernelSize(int(r), r > 1.0f ? 2 : 1, w, h, expected.data(), expected.data(), 2,
                                                2);
        Plane got = original;
        MP_smoothMask(got.data(), w, h, r);
        EXPECT_EQ(got, expected) << r;
        // Guards against both sides agreeing merely because neither blurred anything.
        EXPECT_NE(got, original) << r;

        // The caller supplies the scratch plane, as large as the mask. Both calls can share it
        // because they run one after the other.
        Plane work(original.size()), expectedTemp = original;
        MP_MT_BlurUnsignedShortBufferKernelSizeTemp(int(r), r > 1.0f ? 2 : 1, w, h, expectedTemp.data(),
                                                    expectedTemp.data(), 2, 2, work.data());
        Plane gotTemp = original;
        MP_smoothMaskWithBuffer(gotTemp.data(), w, h, r, work.data());
        EXPECT_EQ(gotTemp, expectedTemp) << r;
    }
}

TEST_F(MaskPrimitives, AddLuminanceAmountAndFinishingRule)
{
    EXPECT_FLOAT_EQ(MP_maskLuminanceAmount(0.5f), 0.0f);
    EXPECT_FLOAT_EQ(MP_maskLuminanceAmount(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(MP_maskLuminanceAmount(0.0f), -1.0f);
    // The response is not linear: 2 * 0.75 - 1 is 0.5, but 0.25 is expected. The values here fit
    // that distance from the middle squared, with its sign kept.
    EXPECT_FLOAT_EQ(MP_maskLuminanceAmount(0.75f), 0.25f);
    EXPECT_FLOAT_EQ(MP_maskLuminanceAmount(std::nanf("")), 0.0f);
    // Amount 0: the raw value.
    EXPECT_EQ(MP_finishMaskValue(1234, 65535, 0.0f, 1.0f), 1234);
    // Amount 1: luminance 65535 adds 65534, 32768 or below nothing.
    EXPECT_EQ(MP_finishMaskValue(0, 65535, 1.0f, 1.0f), 65534);
    // 32768 is the last luminance that adds nothing at amount 1; above it the addition is twice
    // the excess, (65535 - 32768) * 2 = 65534.
    EXPECT_EQ(MP_finishMaskValue(100, 32768, 1.0f, 1.0f), 100);
    EXPECT_EQ(MP_finishMaskValue(100, 1000, 1.0f, 1.0f), 100);
    // Amount -1: luminance 0 adds 65534; the sum is limited to 65535.
    EXPECT_EQ(MP_finishMaskValue(0, 0, -1.0f, 1.0f), 65534);
    // 5000 + 65534 is 70534, which would wrap to 4998 in 16 bits without the limit.
    EXPECT_EQ(MP_finishMaskValue(5000, 0, -1.0f, 1.0f), 65535);
    // A negative amount acts on the dark half only, so luminance 40000 adds nothing.
    EXPECT_EQ(MP_finishMaskValue(0, 40000, -1.0f, 1.0f), 0);
    // A negative sign stores the complement.
    EXPECT_EQ(MP_finishMaskValue(1000, 0, 0.0f, -1.0f), 64535);
}

TEST_F(MaskPrimitives, BandCountRule)
{
    // The requested count is capped by the plane size: of 64 requested bands, 100 x 100 allows 8,
    // 600 x 600 allows 12, and 2000 x 2000 all of them. A request of 0 still yields one band.
    EXPECT_EQ(MP_maskBandCount(100, 100, 4), 4);
    EXPECT_EQ(MP_maskBandCount(100, 100, 64), 8);
    EXPECT_EQ(MP_maskBandCount(600, 600, 64), 12);
    EXPECT_EQ(MP_maskBandCount(800, 800, 64), 16);
    EXPECT_EQ(MP_maskBandCount(2000, 2000, 64), 64);
    EXPECT_EQ(MP_maskBandCount(10, 10, 0), 1);
}

// --- detail and block-artefact masks ---------------------------------------------------

TEST_F(MaskPrimitives, DetailMaskOfAFlatPlaneIsTheTableFloor)
{
    const int w = 6, h = 5;
    Plane flat(std::size_t(w) * h, 20000), out(flat.size());
    MP_calcDetailMask(0.0f, 0.0f, 1.0f, 1, 4, w, h, flat.data(), out.data());
    // Entry 52 of the table with exponent 0.8: trunc((52 / 2^19)^0.8 x 65535).
    const int floor0 = int(powf(52.0f / 524288.0f, 0.8f) * 65535.0f);
    // The power is about 6.27e-4, which times 65535 is about 41.08. The literal pins the formula
    // above, so that a slip in it cannot pass unnoticed.
    EXPECT_EQ(floor0, 41);
    for (unsigned short v : out)
        ASSERT_EQ(v, floor0);
    // With the first argument at 1 the flat value truncates to 0, which makes its complement below
    // exactly 65535.
    MP_calcDetailMask(1.0f, 0.0f, 1.0f, 1, 4, w, h, flat.data(), out.data());
    for (unsigned short v : out)
        ASSERT_EQ(v, 0);
    // Negative sign: the complement.
    MP_calcDetailMask(1.0f, 0.0f, -1.0f, 1, 4, w, h, flat.data(), out.data());
    EXPECT_EQ(out[7], 65535);
}

TEST_F(MaskPrimitives, DetailMaskMarksTextureAndIsTheSameForAnyBandCount)
{
    const int w = 24, h = 16;
    Plane plane(std::size_t(w) * h, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            plane[std::size_t(y) * w + x] = (x + y) % 2 ? 50000 : 10000;
    Plane a(plane.size()), b(plane.size());
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, 1, w, h, plane.data(), a.data());
    // Seven bands do not divide 16 rows evenly, so band borders fall at uneven places; a band that
    // missed its neighbours' rows would differ there. The fourth argument changes too, and must
    // not affect the result either.
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 0, 7, w, h, plane.data(), b.data());
    EXPECT_EQ(a, b);
    // Column 18 lies inside the checker and column 3 inside the flat half, both well away from the
    // border at column 12.
    EXPECT_GT(a[8 * w + 18], a[8 * w + 3] + 30000);

    // Missing planes or sizes write nothing.
    Plane untouched(plane.size(), 7);
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, 3, w, h, nullptr, untouched.data());
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, 3, 0, h, plane.data(), untouched.data());
    // A negative height converted to an unsigned size would become enormous, so it has to be
    // refused while still an int.
    MP_calcBlockArtifactMask(0.5f, 0.0f, 1.0f, 3, w, -1, plane.data(), untouched.data());
    EXPECT_EQ(untouched, Plane(plane.size(), 7));
}

TEST_F(MaskPrimitives, DetailMaskBorderColumnsWrapInPanoramaMode)
{
    // A vertical edge between the last column and the first: outside panorama
    // mode the first column sees no neighbour to its left.
    const int w = 8, h = 4;
    Plane plane(std::size_t(w) * h, 10000);
    for (int y = 0; y < h; ++y)
        plane[std::size_t(y) * w + w - 1] = 60000;
    Plane plain(plane.size()), pano(plane.size());
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, 2, w, h, plane.data(), plain.data());
    MP_UI_SetPanoramaMode(1);
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, 2, w, h, plane.data(), pano.data());
    // Index w is row 1, column 0. With wrapping, its left neighbour is the last column, a step
    // from 10000 to 60000; without it the surroundings are flat.
    EXPECT_GT(pano[w], plain[w] + 20000);
    // Column 3 touches neither side, so the mode must not change it.
    EXPECT_EQ(pano[w + 3], plain[w + 3]);
}

TEST_F(MaskPrimitives, DetailMaskOfThinPlanes)
{
    // One column: computed once from the samples above and below only.
    Plane column = {0, 65535, 0, 65535}, out(4);
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, 2, 1, 4, column.data(), out.data());
    EXPECT_GT(out[1], 30000);
    // One row: the inner columns count their row three times.
    Plane row = {1000, 1000, 1000, 1000}, outRow(4);
    MP_calcDetailMask(0.0f, 0.0f, 1.0f, 1, 2, 4, 1, row.data(), outRow.data());
    // Gives the same floor as the flat 6 x 5 plane, so the repeated row must be weighted
    // consistently; a mismatch would read as texture.
    EXPECT_EQ(outRow, Plane(4, 41));
}

TEST_F(MaskPrimitives, BlockArtifactMaskRepeatsEveryEightPixels)
{
    // Neither side is a multiple of 8, so the right and bottom blocks are cut short.
    const int w = 20, h = 17;
    Plane lum(std::size_t(w) * h, 50000), out(lum.size());
    MP_calcBlockArtifactMask(0.5f, 0.0f, 1.0f, 4, w, h, lum.data(), out.data());
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[8], 65535);
    EXPECT_EQ(out[std::size_t(8) * w + 16], 65535);
    const unsigned short centre = out[std::size_t(3) * w + 3];
    // The pattern is symmetric about the block centre at 3.5, so 3 and 4 are equivalent; row 11,
    // column 12 is row 3, column 4 of the next block.
    EXPECT_EQ(centre, out[std::size_t(4) * w + 4]);
    EXPECT_EQ(centre, out[std::size_t(11) * w + 12]);
    EXPECT_LT(centre, 2000);
    // Shifts both axes at once; the largest index, 15, still lies inside the 20 x 17 plane.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(out[std::size_t(y) * w + x], out[std::size_t(y + 8) * w + x + 8]);
    Plane inv(lum.size());
    MP_calcBlockArtifactMask(0.5f, 0.0f, -1.0f, 4, w, h, lum.data(), inv.data());
    EXPECT_EQ(inv[0], 0);
}

// --- median and erode ------------------------------------------------------------------

TEST_F(MaskPrimitives, MedianRemovesASpeckAndErodeDarkensTowardsNeighbours)
{
    const int w = 5, h = 5;
    Plane m(25, 1000);
    // Index 12 is the centre, row 2, column 2. A single outlier can never be the median of a
    // mostly flat window.
    m[12] = 60000;
    EXPECT_EQ(MP_MT_CalcSPGrey16Median(1, w, h, m.data()), 0);
    EXPECT_EQ(m, Plane(25, 1000));

    Plane e(25, 40000);
    e[12] = 0;
    EXPECT_EQ(MP_MT_CalcSPGrey16Erode(1, w, h, e.data()), 0);
    EXPECT_EQ(e[12], 0);                 // nothing darker around it
    // The pixel moves only halfway to its darker neighbour: 40000 and 0 give 20000.
    EXPECT_EQ(e[11], (40000 + 0) >> 1); // its only darker neighbour is 0
    // The corner is two pixels from the dark centre, out of reach of a single step.
    EXPECT_EQ(e[0], 40000);

}

// Bad sizes answer the engine's -7 like every other operator (a code a caller
// testing for a negative result sees), a missing mask -2; the mask stays.
TEST_F(MaskPrimitives, MedianAndErodeRejectBadInput)
{
    const struct {
        int width, height;
        bool mask;
        int result;
    } table[] = {
        {0, 5, true, -7}, {5, 0, true, -7}, {-1, 5, true, -7}, {5, -3, true, -7},
        {5, 5, false, -2}, {0, 0, false, -2},
    };
    for (auto *op : {&MP_MT_CalcSPGrey16Median, &MP_MT_CalcSPGrey16Erode})
        for (const auto &c : table) {
            Plane keep(25, 7);
            // Both operators would alter this speck, so an unchanged plane shows that they stopped
            // before processing.
            keep[12] = 60000;
            const Plane before = keep;
            EXPECT_EQ(op(1, c.width, c.height, c.mask ? keep.data() : nullptr), c.result)
                << c.width << " x " << c.height << (c.mask ? "" : " without a mask");
            EXPECT_EQ(keep, before);
        }
}

// --- luminance plane and pre-smoothing --------------------------------------------------

TEST_F(MaskPrimitives, PrePassLuminancePlaneKeepsTheLuminanceScale)
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    // 0.6 * 65535 is exactly 39321. The luminance weights add up to 1, so a grey pixel should keep
    // its own value.
    const unsigned short grey = 39321; // 60 %
    const std::vector<unsigned short> src = {grey, grey, grey, 65535, 65535, 65535};
    Plane plain(2), pre(2);
    MP_calcMaskLuminancePlane(src.data(), nullptr, plain.data(), 2, 1, &p);
    MP_UI_SetPrePassFlags(0x1010);
    MP_calcMaskLuminancePlane(src.data(), src.data(), pre.data(), 2, 1, &p);
    EXPECT_EQ(pre, plain);
    // Equality alone would also hold if both paths were off by the same scale, so these bounds tie
    // the result to the input, with room for rounding.
    EXPECT_LT(pre[0], 39400);
    EXPECT_GT(pre[1], 65500);
}

TEST_F(MaskPrimitives, PreSmoothingWithDetailKeepsDetailAndBlursFlatAreas)
{
    // Left half flat with a gentle step, right half a fine checker: with the
    // detail-mask bit the checker survives, without it the blur flattens it.
    const int w = 64, h = 32;
    std::vector<unsigned short> src(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned short v = x < w / 2 ? (y < h / 2 ? 20000 : 24000) : ((x + y) % 2 ? 55000 : 10000);
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = v;
        }
    // Difference between a pixel and its right neighbour in the first channel; x + 1 must stay
    // within the row. In the unsmoothed checker it is 45000.
    auto contrastAt = [&](const std::vector<unsigned short> &img, int x, int y) {
        const auto at = [&](int xx) { return int(img[(std::size_t(y) * w + xx) * 3]); };
        return std::abs(at(x) - at(x + 1));
    };
    std::vector<unsigned short> blurred(src.size()), kept(src.size());
    MP_UI_SetPrePassFlags(0x8010); // radius factor 0.1, one pass, no detail mask
    ASSERT_EQ(MP_preSmoothImage(1.0f, src.data(), blurred.data(), w, h), 0);
    MP_UI_SetPrePassFlags(0x8010 | 0x10000);
    ASSERT_EQ(MP_preSmoothImage(1.0f, src.data(), kept.data(), w, h), 0);
    EXPECT_LT(contrastAt(blurred, 48, 16), 10000);
    EXPECT_GT(contrastAt(kept, 48, 16), 30000);
    // The flat area takes the blur in both.
    const std::size_t flatAt = (std::size_t(h / 2) * w + 8) * 3;
    // The sample is on the first row of the 24000 area, right at the step. A wide blur pulls it to
    // about 22000, so a pixel left unblurred in one image would miss the tolerance.
    EXPECT_NEAR(kept[flatAt], blurred[flatAt], 1500);
    MP_free_TMcalcColmap();
}

} // namespace maskprimitives_test
