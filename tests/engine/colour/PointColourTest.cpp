// Point colour operators: greyscale, colour filter and intensity, original
// blend, colour mix and temperature, RGB transform and weighed RGB, tint and
// red eyes, the black and white points, HSL. Expected values are worked out
// from the operators' formulas.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_bwpoint.h"
#include "engine/colour/MP_colourmix.h"
#include "engine/colour/MP_greyscale.h"
#include "engine/colour/MP_hsl.h"
#include "engine/colour/MP_rgbtransform.h"
#include "engine/colour/MP_tint.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <cstdint>

namespace pointcolour_test {

using namespace colour_test;

// Runs the operators on small synthetic images and compares the 16-bit results with hand-worked
// values, recorded hashes or a second run of the same operator. The class adds no state of its
// own: a test gets its parameter block from one of the ...Params helpers, changes single entries
// and passes it to run() or straight to the operator. The direct calls are for tests that look at
// the return code, at the destination after a failure, or at values the operator writes back into
// the block.
class PointColour : public ColourFixture
{
};

// One pixel per entry.
Image pixels(std::initializer_list<std::array<unsigned short, 3>> list)
{
    // The result is a flat list of channel values without a size, so the caller passes the
    // matching width and height to run(): three entries go with 3, 1.
    Image img;
    for (const auto &p : list)
        img.insert(img.end(), p.begin(), p.end());
    return img;
}

// Allocation refusal for the scope: every request from `from` bytes up fails.
struct RefuseAllocations {
    // Static so that the hook below can read it without a capture. It is one value for the whole
    // program: a second object alive at the same time would overwrite the threshold of the first.
    static inline std::int64_t s_from = 0;
    explicit RefuseAllocations(std::int64_t from)
    {
        MP_ClearBuffer();
        // Set before the hook is installed, because the hook compares against it from the first
        // request on.
        s_from = from;
        MP_setAllocRefusal([](std::int64_t bytes) { return bytes >= s_from; });
    }
    // As a destructor this also runs when a failing ASSERT leaves the test early, so the refusal
    // does not reach into the next test. It removes the hook altogether and does not put back an
    // earlier one.
    ~RefuseAllocations()
    {
        MP_setAllocRefusal(nullptr);
        MP_ClearBuffer();
    }
};

// Rows 0 to 5 hold one weight slider per hue sector, with red in row 0, and the layer settings
// follow in row 6. A slider acts as twice its value: 0.5 is weight 1, 0 removes the sector's
// colour and 1 doubles it.
MP_Params greyParams(float red = 0.5f)
{
    MP_Params p = baseParams();
    for (int r = 0; r < 6; ++r)
        p.p[r][0] = 0.5f;
    p.p[0][0] = red;
    setLayer(p, 6, 0.0f, 100.0f);
    return p;
}

// --- Greyscale -------------------------------------------------------------------------

TEST_F(PointColour, GreyscaleWeightsByHueSector)
{
    // One pixel and its expected grey, which is written to all three channels.
    struct Case {
        float red;
        std::array<unsigned short, 3> in;
        unsigned short out;
    };
    // Truncated like the stored result: 65535 x 0.3333 = 21842.8 becomes 21842. Rounding to
    // nearest would give 21843 and miss by one code, and the comparison below allows no tolerance.
    const unsigned short thirdRed = (unsigned short)int(65535.0f * 0.3333f);
    // The factor is 0.3333 and not a third, so white ends at 65535 x 0.9999 = 65528 instead of
    // 65535. Pure red at slider 1 counts twice: 43685.6 is stored as 43685.
    const Case cases[] = {
        {0.5f, {65535, 65535, 65535}, 65528},        // (R + G + B) x 0.3333
        {0.0f, {65535, 0, 0}, 0},                    // red weight 0 turns pure red black
        {0.5f, {65535, 0, 0}, thirdRed},             // weight 1: the mean
        {1.0f, {65535, 0, 0}, (unsigned short)int(2.0f * 65535.0f * 0.3333f)},
        {0.0f, {0, 0, 0}, 0},
    };
    for (const Case &c : cases) {
        const Image out = run(MP_calcPixelGreyscale, pixels({c.in}), greyParams(c.red), 1, 1);
        EXPECT_EQ(out, pixels({{c.out, c.out, c.out}})) << c.red << " " << c.in[0];
    }
}

// Noise with the colours where the hue rule turns: greys, black, the six
// sector edges and their neighbours a code away, tiny and full values.
Image greyLanesImage(int w, int h, unsigned seed)
{
    // The noise stays on the odd pixels; the even ones are overwritten below.
    Image img = noiseImage(w, h, seed);
    // The order and the values go into the recorded hashes of the greyscale and HSL tests. Adding,
    // removing or moving an entry changes those images and makes the hashes useless.
    const unsigned short specials[][3] = {
        {0, 0, 0},         {65535, 65535, 65535}, {30000, 30000, 30000}, {65535, 0, 0},     {65535, 65535, 0},
        {0, 65535, 0},     {0, 65535, 65535},     {0, 0, 65535},         {65535, 0, 65535}, {40000, 39999, 0},
        {39999, 40000, 0}, {0, 40000, 40001},     {40001, 0, 40000},     {1, 0, 0},         {1, 1, 0},
        {0, 0, 1},         {2, 1, 0},             {65535, 65534, 65535}, {20000, 20001, 20000}};
    // The 19 colours take turns on the even pixels, so one comes back after 38 pixels. As 38 is 4
    // x 8 + 6, along a long row it meets a different place in the group of eight each time. A 1 x
    // 1 image holds just the first entry, black.
    for (std::size_t i = 0; i < img.size() / 3; i += 2)
        for (int c = 0; c < 3; ++c)
            img[i * 3 + std::size_t(c)] = specials[(i / 2) % std::size(specials)][c];
    return img;
}

// Condenses an image into one number for comparison with a recorded run. The order of the values
// counts, so two swapped pixels also change the result. The low byte is taken first by shifting,
// which gives the same hash whatever the byte order of the machine.
std::uint64_t fnv1a(const Image &img)
{
    // This start value and the multiplier below are part of all recorded hashes in the tests: with
    // another pair none of them would match.
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned short v : img)
        for (unsigned char b : {(unsigned char)(v & 0xff), (unsigned char)(v >> 8)}) {
            h ^= b;
            // Unsigned arithmetic wraps modulo 2^64, so the overflow here is well defined.
            h *= 1099511628211ull;
        }
    return h;
}

// The fast worker takes eight pixels at a time: every word equals the plain
// loop's, for row lengths with and without a remainder, in place too, and
// the results are the bits the one-pixel loop gave before the lanes came
// (hashes recorded from it).
TEST_F(PointColour, GreyscaleLanesGiveThePlainLoopsBits)
{
    // One row is one setting of the six sector sliders. The uneven rows give neighbouring sectors
    // different weights, so a pixel put into the wrong sector shows up in the result.
    const float weights[][6] = {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, {0.6f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f},
                                {0.0f, 1.0f, 0.25f, 0.9f, 0.1f, 0.7f}, {1.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f}};
    // Entry k belongs to weights[k] on the kW x kH image with seed k + 1. Reordering the weights
    // or changing the seed calls for new hashes.
    const std::uint64_t recorded[] = {0xdbc47420b3f46d4dull, 0xa22c623d03fd91b4ull, 0x4797e13ad5d68360ull,
                                      0x73e17244661428ebull};
    // The widths 37 = 4 x 8 + 5 and 9 = 8 + 1 leave a remainder after whole groups, while 7 and 1
    // never fill a group. The hash below covers the kW x kH size alone; the other sizes rest on
    // the comparison of the two loops.
    const struct {
        int w, h;
    } sizes[] = {{kW, kH}, {37, 26}, {7, 3}, {1, 1}, {9, 2}};
    for (std::size_t k = 0; k < std::size(weights); ++k) {
        MP_Params p = greyParams();
        for (int r = 0; r < 6; ++r)
            p.p[r][0] = weights[k][r];
        for (const auto &sz : sizes) {
            SCOPED_TRACE("weights " + std::to_string(k) + ", " + std::to_string(sz.w) + " x " + std::to_string(sz.h));
            // Compares the two loops with each other, which would not notice the same change made
            // to both. The recorded hash after the size loop catches that.
            expectFastEqualsPlain(MP_calcPixelGreyscale, greyLanesImage(sz.w, sz.h, unsigned(k + 1)), p, sz.w, sz.h);
        }
        const Image out = run(MP_calcPixelGreyscale, greyLanesImage(kW, kH, unsigned(k + 1)), p);
        EXPECT_EQ(fnv1a(out), recorded[k]) << "weights " << k;
    }
}

TEST_F(PointColour, GreyscaleOutsideGeometryStoresTheWorkingColour)
{
    const Image img = noiseImage(kW, kH, 5);
    MP_Params p = greyParams(0.2f);
    // The geometry settings follow the layer settings, hence row 7 after greyParams' layer in row
    // 6.
    setCentreGeometry(p, 7);
    const Image out = run(MP_calcPixelGreyscale, img, p);
    // The same slider without geometry gives the reference for the centre pixel.
    const Image fast = run(MP_calcPixelGreyscale, img, greyParams(0.2f));
    for (std::size_t i = 0; i < img.size(); ++i) {
        const int x = int(i / 3) % kW, y = int(i / 3) / kW;
        // Tests pixels more than a quarter of the width or height away from the centre. They are
        // compared with stored(), not with the raw code, because even an unaffected pixel passes
        // through the working format and back.
        if (std::abs(x - kW / 2) > kW / 4 || std::abs(y - kH / 2) > kH / 4) {
            ASSERT_EQ(out[i], stored(img[i])) << i;
        }
    }
    // In the centre the grey of the fast worker, within rounding.
    const std::size_t c = (std::size_t(kH / 2) * kW + kW / 2) * 3;
    EXPECT_LE(std::abs(int(out[c]) - int(fast[c])), 1);
}

// --- ColorFilter -------------------------------------------------------------------------

MP_Params filterParams(float hue, float strength, float decolour)
{
    // Rows 0 to 2 are hue, strength and decolouring, and row 3 is the layer at full opacity.
    MP_Params p = baseParams();
    p.p[0][0] = hue;
    p.p[1][0] = strength;
    p.p[2][0] = decolour;
    setLayer(p, 3, 0.0f, 100.0f);
    return p;
}

TEST_F(PointColour, ColorFilterNeutralKeepsAndFullDecolourGreys)
{
    const Image img = sceneImage(kW, kH);
    EXPECT_LE(maxDiff(run(MP_calcPixelColorFilter, img, filterParams(0.3f, 0.0f, 0.0f)), img), 1);
    // The strength is above 0 on purpose: full decolouring has to come out as equal channels even
    // when the filter weighs them differently.
    const Image grey = run(MP_calcPixelColorFilter, img, filterParams(0.3f, 0.3f, 1.0f));
    for (std::size_t i = 0; i < grey.size(); i += 3) {
        ASSERT_EQ(grey[i], grey[i + 1]);
        ASSERT_EQ(grey[i], grey[i + 2]);
    }
    // The wheel wraps: hue 1 is red again.
    EXPECT_EQ(run(MP_calcPixelColorFilter, img, filterParams(1.0f, 0.5f, 0.2f)),
              run(MP_calcPixelColorFilter, img, filterParams(0.0f, 0.5f, 0.2f)));
}

// The fast worker's lanes give the one-pixel loop's codes: greys, black,
// white and noise on rows below, at and off the lane width; a strong filter
// that drives values past white, a hue whose weights turn negative, and full
// decolouring.
TEST_F(PointColour, ColorFilterLanesGiveTheBitsOfThePixelLoop)
{
    // The decolouring runs from none (0) to complete (1), so the lanes are compared with the plain
    // loop at both ends of the mix and in between.
    const MP_Params cases[] = {filterParams(0.3f, 0.5f, 0.2f), filterParams(0.05f, 1.0f, 0.0f),
                               filterParams(0.6f, 0.8f, 1.0f), filterParams(0.9f, 0.2f, 0.7f)};
    const struct {
        int w, h;
    } sizes[] = {{kW, kH}, {37, 26}, {7, 3}, {1, 1}, {9, 2}, {1, 17}};
    for (std::size_t k = 0; k < std::size(cases); ++k)
        for (const auto &sz : sizes) {
            SCOPED_TRACE(std::to_string(k) + ": " + std::to_string(sz.w) + " x " + std::to_string(sz.h));
            expectFastEqualsPlain(MP_calcPixelColorFilter, greyLanesImage(sz.w, sz.h, unsigned(k + 3)), cases[k],
                                  sz.w, sz.h);
        }
}

TEST_F(PointColour, ColorFilterWeightsTurnNegativeAboveOneQuarter)
{
    // F is the expected weight of red, green and blue for a hue on the 0 to 1 wheel and a depth d.
    struct Case {
        float hue, d;
        float F[3];
    };
    // The values follow 0.5 + 0.5 d for a channel that is full in the hue and 0.5 - 0.4 d for one
    // that is absent. At d = 1 that is 1.0 and 0.1, at d = 2 it is 1.5 and -0.3, and the absent
    // channel crosses 0 at d = 1.25. A channel half present lies in the middle: (1.0 + 0.1) / 2 =
    // 0.55.
    const Case cases[] = {
        {0.0f, 0.0f, {0.5f, 0.5f, 0.5f}},
        {0.0f, 1.0f, {1.0f, 0.1f, 0.1f}},
        {0.5f, 1.0f, {0.1f, 1.0f, 1.0f}},       // cyan
        {1.0f / 12.0f, 1.0f, {1.0f, 0.55f, 0.1f}}, // half way red..yellow
        {0.0f, 2.0f, {1.5f, -0.3f, -0.3f}},     // d above 1.25: negative weights kept
    };
    for (const Case &c : cases) {
        float F[3];
        MP_getColorFilterWeights(c.hue, c.d, F);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(F[k], c.F[k], 1e-5f) << c.hue << " " << c.d << " " << k;
    }
}

// --- ColorIntensity -----------------------------------------------------------------------

MP_Params intensityParams(float s, float mask)
{
    // Row 0 is the intensity slider, row 1 a flat mask curve and row 2 the layer.
    MP_Params p = baseParams();
    p.p[0][0] = s;
    setCurve(p, 1, mask);
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

TEST_F(PointColour, ColorIntensityKeepsGreyAndMovesToTheMeanAtZero)
{
    const Image greys = pixels({{0, 0, 0}, {30000, 30000, 30000}, {65535, 65535, 65535}});
    for (float s : {0.0f, 0.3f, 0.5625f, 1.0f}) {
        const Image out = run(MP_calcPixelColorIntensity, greys, intensityParams(s, 1.0f), 3, 1);
        // The working colour is v x 0.999 + 0.001, so black is 0.001 x 65535 = 65.5, stored as 65.
        // This offset keeps the channels above 0.
        EXPECT_EQ(out[0], 65) << s; // black becomes 0.001 of full scale
        for (int i = 0; i < 3; ++i) {
            // The expected value carries the same offset: 30000 becomes 29970 + 65.5 = 30035,
            // while white stays at 65535. Comparing with the source code itself would fail for the
            // darker greys.
            const float c = float(greys[i * 3]) * kInv * 0.999f + 0.001f;
            for (int k = 0; k < 3; ++k)
                EXPECT_LE(std::abs(int(out[i * 3 + k]) - int(c * 65535.0f)), 1) << s << " " << i;
        }
    }
    // s = 0: e = 0, every table entry 1, so each channel becomes the mean.
    const Image colour = pixels({{60000, 20000, 10000}});
    // The three channels average 30000, which the working offset lifts to 30035, and all of them
    // should land there within one code.
    const Image out = run(MP_calcPixelColorIntensity, colour, intensityParams(0.0f, 1.0f), 1, 1);
    float mean = 0.0f;
    for (int k = 0; k < 3; ++k)
        mean += float(colour[k]) * kInv * 0.999f + 0.001f;
    mean /= 3.0f;
    for (int k = 0; k < 3; ++k)
        EXPECT_LE(std::abs(int(out[k]) - int(mean * 65535.0f)), 1);
    // A mask of 0 keeps the working colour.
    const Image kept = run(MP_calcPixelColorIntensity, colour, intensityParams(0.9f, 0.0f), 1, 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_LE(std::abs(int(kept[k]) - int((float(colour[k]) * kInv * 0.999f + 0.001f) * 65535.0f)), 1);
}

// --- OriginalBlend, ColorMix, ColorTemperature ---------------------------------------------

MP_Params blendParams(float b, float mask = 1.0f)
{
    // Row 0 is the slider, row 1 the mask curve and row 2 the layer. The colour temperature tests
    // use the same block, since that operator has the same layout.
    MP_Params p = baseParams();
    p.p[0][0] = b;
    setCurve(p, 1, mask);
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

TEST_F(PointColour, OriginalBlendBetweenCurrentAndUnfiltered)
{
    const Image original = noiseImage(kW, kH, 21);
    const Image current = sceneImage(kW, kH);
    // The operator reads its destination as the current image and its source as the unfiltered
    // one, then writes the blend into the destination. run() takes a single image, so the call is
    // made directly on fresh copies of both.
    auto blend = [&](float b) {
        Image src = original, dst = current;
        MP_Params p = blendParams(b);
        EXPECT_EQ(MP_calcPixelOriginalBlend(kW, kH, src.data(), dst.data(), 6, 6, &p), 0);
        return dst;
    };
    // The slider is neutral in the middle: 0.5 gives the current image and 1 the original. At 0
    // the difference is applied the other way, which exaggerates the edit: current 40000 and
    // original 30000 give 50000.
    EXPECT_LE(maxDiff(blend(0.5f), current), 1);
    EXPECT_LE(maxDiff(blend(1.0f), original), 1);
    const Image doubled = blend(0.0f);
    for (std::size_t i = 0; i < doubled.size(); ++i) {
        // Twice the current minus the original can leave the 16-bit range on both sides, so the
        // expected value is clamped as the stored one must be.
        const int want = std::clamp(2 * int(current[i]) - int(original[i]), 0, 65535);
        ASSERT_LE(std::abs(int(doubled[i]) - want), 2) << i;
    }
    // The same buffer as source and destination: nothing beyond rounding.
    Image same = current;
    // With source and destination equal the difference is 0, so a slider far from neutral still
    // changes nothing.
    MP_Params p = blendParams(0.1f);
    ASSERT_EQ(MP_calcPixelOriginalBlend(kW, kH, same.data(), same.data(), 6, 6, &p), 0);
    EXPECT_LE(maxDiff(same, current), 1);
}

// The colour lies in elements 2 to 4 of row 1, not 0 to 2; a colour written from element 0 on
// would not be the one the operator reads.
MP_Params mixParams(float a, float r, float g, float b)
{
    MP_Params p = baseParams();
    p.p[0][0] = a;
    p.p[1][2] = r;
    p.p[1][3] = g;
    p.p[1][4] = b;
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

TEST_F(PointColour, ColorMixBringsTheColourToEachLuminance)
{
    const Image img = sceneImage(kW, kH);
    EXPECT_LE(maxDiff(run(MP_calcPixelColorMix, img, mixParams(0.0f, 0.9f, 0.7f, 0.3f)), img), 1);
    // Black is taken as the neutral grey.
    EXPECT_EQ(run(MP_calcPixelColorMix, img, mixParams(0.6f, 0.0f, 0.0f, 0.0f)),
              run(MP_calcPixelColorMix, img, mixParams(0.6f, 0.57734996f, 0.57734996f, 0.57734996f)));
    // a = 1: the colour at the pixel's luminance.
    const MP_Params p = mixParams(1.0f, 0.9f, 0.7f, 0.3f);
    const Image out = run(MP_calcPixelColorMix, img, p);
    // Scales the chosen colour to luminance 1, so that W below brings it to the pixel's own
    // luminance. The 0.001 is part of the operator's formula and has to stay the same here; it
    // also keeps the divisor above 0 for a very dark colour.
    const float k = 1.0f / (0.9f * p.lumr + 0.7f * p.lumg + 0.3f * p.lumb + 0.001f);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        const float W = lum(p, &img[i]) * k;
        // Bright pixels can push a scaled channel beyond full scale, which is why the expectation
        // is capped at 1 before the conversion to a code.
        const float col[3] = {0.9f, 0.7f, 0.3f};
        for (int c = 0; c < 3; ++c)
            ASSERT_LE(std::abs(int(out[i + c]) - int(std::min(1.0f, W * col[c]) * 65535.0f)), 1);
    }
}

TEST_F(PointColour, ColorTemperatureExponentsAlongTheScale)
{
    struct Case {
        float kelvin;
        float e[3];
    };
    // The scale runs from 1000 K at slider 0 to 14500 K at slider 1 and is linear in two pieces
    // that meet at 5777 K, where all exponents are 1. 8000 K lies 0.2548 of the way up the second
    // piece, so red is 1 - 0.46 x 0.2548 = 0.8828.
    const Case cases[] = {{1000, {1.525f, 1.0f, 0.525f}},     {3000, {1.3052f, 1.0f, 0.7239f}},
                          {5777, {1.0f, 1.0f, 1.0f}},          {8000, {0.8828f, 0.9567f, 1.079f}},
                          {14500, {0.54f, 0.83f, 1.31f}}};
    for (const Case &c : cases) {
        // The neutral point uses the literal slider value, 4777 / 13500, so the check is made at
        // precisely the position where the two pieces meet.
        const float t = c.kelvin == 5777 ? 0.353851852f : (c.kelvin - 1000.0f) / 13500.0f;
        float e[3];
        MP_getColorTemperatureExponents(t, e);
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(e[k], c.e[k], 2e-4f) << c.kelvin << " " << k;
    }
}

TEST_F(PointColour, ColorTemperatureNeutralAndWarm)
{
    const Image img = noiseImage(kW, kH, 8);
    MP_Params p = blendParams(0.353851852f);
    const Image neutral = run(MP_calcPixelColorTemperature, img, p);
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(int(img[i]) - int(neutral[i]), 1) << i;
    // 3000 K with the mask at 1: each channel through its power curve.
    p.p[0][0] = 2000.0f / 13500.0f;
    // The exponents come from the helper that the previous test pins down, so this part checks how
    // they are applied. On values from 0 to 1 an exponent above 1 darkens a channel and one below
    // 1 brightens it.
    float e[3];
    MP_getColorTemperatureExponents(p.p[0][0], e);
    const Image warm = run(MP_calcPixelColorTemperature, img, p);
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_LE(std::abs(int(warm[i]) - int(std::pow(float(img[i]) * kInv, e[i % 3]) * 65535.0f)), 1) << i;
}

// --- RGBTransform and WeighedRGB ----------------------------------------------------------

MP_Params transformParams()
{
    // Each channel has three rows in the order black, gamma, white: red 0 to 2, green 3 to 5, blue
    // 6 to 8. The values set here are neutral, and the layer follows in row 9.
    MP_Params p = baseParams();
    for (int c = 0; c < 3; ++c) {
        p.p[3 * c][0] = 0.0f;
        p.p[3 * c + 1][0] = 0.5f;
        p.p[3 * c + 2][0] = 1.0f;
    }
    setLayer(p, 9, 0.0f, 100.0f);
    return p;
}

TEST_F(PointColour, RGBTransformChannels)
{
    struct Case {
        float black, gamma, white;
        float b, w, e;
    };
    // White acts as 0.999 x slider + 0.001, and black is held 0.001 below it: sliders 0.8 and 0.2
    // give 0.1998 and 0.2008, so the range between them never shrinks to 0. The exponent falls
    // from 1.99 at gamma 0 through 1 in the middle to 0.01 at gamma 1, so it stays above 0.
    const Case cases[] = {
        {0.0f, 0.5f, 1.0f, 0.0f, 1.0f, 1.0f},
        {0.8f, 0.5f, 0.2f, 0.999f * 0.2f + 0.001f - 0.001f, 0.999f * 0.2f + 0.001f, 1.0f}, // black above white
        {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 1.99f},
        {0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0.01f},
    };
    for (const Case &c : cases) {
        float b, w, e;
        MP_getRGBTransformChannel(c.black, c.gamma, c.white, &b, &w, &e);
        EXPECT_NEAR(b, c.b, 1e-6f);
        EXPECT_NEAR(w, c.w, 1e-6f);
        EXPECT_NEAR(e, c.e, 1e-5f);
    }
    const Image img = noiseImage(kW, kH, 4);
    const Image same = run(MP_calcPixelRGBTransform, img, transformParams());
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_EQ(same[i], stored(img[i]));
    // A black slider of 1 acts at 0.975 of its value: 0.974 of full scale is cut.
    MP_Params p = transformParams();
    p.p[0][0] = 1.0f;
    p.p[2][0] = 1.0f;
    // The two reds lie on either side of the limit: 63800 is 0.9735 of full scale and 64000 is
    // 0.9766.
    const Image cut = run(MP_calcPixelRGBTransform, pixels({{63800, 100, 100}, {64000, 100, 100}}), p, 2, 1);
    EXPECT_EQ(cut[0], 0);
    EXPECT_GT(cut[3], 0);
}

TEST_F(PointColour, WeighedRGBCutsTheDarkestShare)
{
    // A constant channel at V0: black point (V0 - 1) / 65535, nearly black.
    const Image flat = flatImage(kW, kH, 40000, 1, 65535);
    // The layer sits in row 3, after one slider row per channel.
    MP_Params p = baseParams();
    setLayer(p, 3, 0.0f, 100.0f);
    const Image out = run(MP_calcPixelWeighedRGB, flat, p);
    // A constant channel lies one code above its black point, and that one code is stretched over
    // the rest of the range: 65535 / (65536 - 40000) = 2. The higher the constant, the shorter the
    // rest, until 65535 stays white.
    const int want[3] = {65535 / (65536 - 40000), 0, 65535 / (65536 - 65535) > 65535 ? 65535 : 65535};
    for (std::size_t i = 0; i < out.size(); i += 3)
        for (int c = 0; c < 3; ++c)
            ASSERT_LE(std::abs(int(out[i + c]) - want[c]), 1) << c;
    // A gradient with "Spreizung" at 1: a quarter of each channel goes to 0.
    Image ramp(std::size_t(kW) * kH * 3);
    // All three channels climb evenly from 0 to 65535 over the pixels, so a share of the pixels is
    // also the same share of the value range.
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = (unsigned short)((i / 3) * 65535 / (kW * kH - 1));
    p.p[0][0] = p.p[1][0] = p.p[2][0] = 1.0f;
    const Image cut = run(MP_calcPixelWeighedRGB, ramp, p);
    // Counts on the red channel alone; the three channels have the same data and the same slider.
    int zeros = 0;
    for (std::size_t i = 0; i < cut.size(); i += 3)
        zeros += cut[i] == 0;
    EXPECT_NEAR(zeros, int(0.2501 * kW * kH), 2);
    EXPECT_EQ(cut[cut.size() - 1], 65535);
}

TEST_F(PointColour, TemporaryImageRefusedLeavesTheDestination)
{
    const Image img = noiseImage(kW, kH, 2);
    for (OpFn fn : {MP_calcPixelRGBTransform, MP_calcPixelWeighedRGB}) {
        // The threshold is one full image of three 16-bit channels, so smaller requests still
        // succeed and the image buffer is what fails. The object lives inside the loop, which arms
        // the refusal anew for each operator.
        RefuseAllocations refuse(std::int64_t(kW) * kH * 6);
        // The 7 is a marker that differs from the noise source: a copy or a partly written result
        // would show in the comparison below.
        Image src = img, dst(img.size(), 7);
        MP_Params p = transformParams();
        EXPECT_EQ(fn(kW, kH, src.data(), dst.data(), 6, 6, &p), -1);
        EXPECT_EQ(dst, Image(img.size(), 7));
    }
}

// --- ColorTint and RedEyes ------------------------------------------------------------------

MP_Params tintParams(float c, float curve)
{
    // Row 0 is the amount of bleaching, row 1 a flat curve and row 2 the layer.
    MP_Params p = baseParams();
    p.p[0][0] = c;
    setCurve(p, 1, curve);
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

TEST_F(PointColour, ColorTintBleachesTowardsWhite)
{
    const Image img = noiseImage(kW, kH, 9);
    EXPECT_EQ(run(MP_calcPixelColorTint, img, tintParams(0.0f, 1.0f)), img);
    EXPECT_EQ(run(MP_calcPixelColorTint, img, tintParams(1.0f, 1.0f)), Image(img.size(), 65535));
    const Image half = run(MP_calcPixelColorTint, img, tintParams(0.5f, 1.0f));
    // The mix is truncated, not rounded: black at half strength is 32767.5 and is stored as 32767.
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_EQ(half[i], (unsigned short)int(float(img[i]) * 0.5f + 0.5f * 65535.0f)) << i;
    EXPECT_EQ(run(MP_calcPixelColorTint, pixels({{0, 0, 0}}), tintParams(0.5f, 1.0f), 1, 1),
              pixels({{32767, 32767, 32767}}));
    // The full worker computes the same colour.
    MP_Params full = tintParams(0.5f, 1.0f);
    // An opacity just under 100 leaves the shortcut for a plain full-opacity layer, while its
    // effect, a millionth of full scale, is far less than one code.
    full.p[2][1] = 99.9999f;
    EXPECT_LE(maxDiff(run(MP_calcPixelColorTint, img, full), half), 1);
}

TEST_F(PointColour, RedEyesMovesStrongRedTowardsTheGreenBlueMean)
{
    struct Case {
        float korrektur;
        std::array<unsigned short, 3> in, out;
    };
    // Red is compared with the mean of green and blue. At slider 0.5 the ratio has to pass 2.5:
    // 30000 / 10000 = 3 is 0.5 over and closes 0.375 of the gap, 30000 - 0.375 x 20000 = 22500. At
    // slider 1 a ratio of 0.5 closes the same share from below, 10000 + 0.375 x 10000 = 13750, and
    // a red of 0 stays as it is.
    const Case cases[] = {
        {0.5f, {60000, 10000, 10000}, {10000, 10000, 10000}},
        {0.5f, {30000, 10000, 10000}, {22500, 10000, 10000}},
        {0.5f, {20000, 10000, 10000}, {20000, 10000, 10000}}, // ratio 2 below th 2.5
        {0.5f, {40000, 0, 0}, {0, 0, 0}},                     // pure red turns black
        {1.0f, {10000, 20000, 20000}, {13750, 20000, 20000}},
        {1.0f, {0, 20000, 20000}, {0, 20000, 20000}},
    };
    for (const Case &c : cases) {
        MP_Params p = baseParams();
        p.p[0][0] = c.korrektur;
        setLayer(p, 1, 0.0f, 100.0f);
        EXPECT_EQ(run(MP_calcPixelRedEyes, pixels({c.in}), p, 1, 1), pixels({c.out})) << c.in[0];
        // Repeats the case at an opacity just short of 100. The tolerance of one code allows for
        // the different rounding of the two workers.
        p.p[1][1] = 99.9999f; // full worker
        EXPECT_LE(maxDiff(run(MP_calcPixelRedEyes, pixels({c.in}), p, 1, 1), pixels({c.out})), 1) << c.in[0];
    }
}

// --- black and white points -------------------------------------------------------------------

Image codes(std::initializer_list<unsigned short> list)
{
    // One grey pixel per code, so pixel i starts at element 3 x i of the image.
    Image img;
    for (unsigned short c : list)
        img.insert(img.end(), {c, c, c});
    return img;
}

TEST_F(PointColour, BWPointAndHalfPoint)
{
    MP_Params p = baseParams();
    p.lummin = 0.25f;
    p.lummax = 0.75f;
    const Image in = codes({0, 16384, 32768, 49152, 65535});
    // The range 0.25 to 0.75 is stretched to the full scale. The half variant goes half of that
    // way: 49152 would become 65535, and the middle of the two is 57343.
    EXPECT_EQ(run(MP_calcPixelbwpoint, in, p, 5, 1), codes({0, 0, 32768, 65535, 65535}));
    EXPECT_EQ(run(MP_calcPixelhalfbwpoint, in, p, 5, 1), codes({0, 8192, 32768, 57343, 65535}));
    // Crossed or equal points: identity.
    const Image img = noiseImage(kW, kH, 1);
    // 0.25 makes both points equal and 0.1 puts white below black. Neither leaves a range to
    // stretch, and the image must come back bit for bit.
    for (float hi : {0.25f, 0.1f}) {
        p.lummax = hi;
        EXPECT_EQ(run(MP_calcPixelbwpoint, img, p), img);
        EXPECT_EQ(run(MP_calcPixelhalfbwpoint, img, p), img);
    }
}

MP_Params manualParams(float black, float white)
{
    // Row 0 is the black slider, row 1 the white one and row 2 the layer.
    MP_Params p = baseParams();
    p.p[0][0] = black;
    p.p[1][0] = white;
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

TEST_F(PointColour, ManualBWPointWritesItsPointsIntoTheBlock)
{
    const Image img = noiseImage(kW, kH, 3);
    MP_Params p = manualParams(0.0f, 1.0f);
    Image out = img;
    // Called directly because the points that the operator writes into p are checked afterwards.
    // Source and destination are the same buffer, so working in place is covered too.
    ASSERT_EQ(MP_calcPixelmanualbwpoint(kW, kH, out.data(), out.data(), 6, 6, &p), 0);
    EXPECT_FLOAT_EQ(p.lummin, 0.0f);
    EXPECT_FLOAT_EQ(p.lummax, 1.0f);
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_EQ(out[i], stored(img[i]));

    // Black slider at its top and white at its bottom: black acts as 0.499 x slider and white as
    // 0.499 x slider + 0.501, so the points come within 0.002 of each other but cannot cross.
    p = manualParams(1.0f, 0.0f);
    // 32000 is 0.488 of full scale and 33000 is 0.504, just outside the narrow range from 0.499 to
    // 0.501, so they must reach the two ends.
    const Image steep = codes({32000, 32700, 32768, 32900, 33000});
    Image o2 = steep;
    ASSERT_EQ(MP_calcPixelmanualbwpoint(5, 1, o2.data(), o2.data(), 6, 6, &p), 0);
    EXPECT_FLOAT_EQ(p.lummin, 0.499f);
    EXPECT_FLOAT_EQ(p.lummax, 0.501f);
    EXPECT_EQ(o2[0], 0);
    EXPECT_EQ(o2[12], 65535);
}

TEST_F(PointColour, ManualRGBPointUsesOnePairPerChannel)
{
    MP_Params p = baseParams();
    const float pairs[3][2] = {{0.2f, 1.0f}, {0.0f, 0.5f}, {0.4f, 0.8f}};
    for (int c = 0; c < 3; ++c) {
        // The rows alternate black and white for red, green and blue, and the layer follows in row
        // 6.
        p.p[2 * c][0] = pairs[c][0];
        p.p[2 * c + 1][0] = pairs[c][1];
    }
    setLayer(p, 6, 0.0f, 100.0f);
    const Image img = noiseImage(kW, kH, 12);
    Image out = img;
    MP_Params q = p;
    ASSERT_EQ(MP_calcPixelManualRGBpoint(kW, kH, out.data(), out.data(), 6, 6, &q), 0);
    // The block has room for one pair of points, and after the call it holds that of the last
    // channel: blue's sliders 0.4 and 0.8 give 0.1996 and 0.9002.
    EXPECT_FLOAT_EQ(q.lummin, 0.499f * 0.4f);
    EXPECT_FLOAT_EQ(q.lummax, 0.499f * 0.8f + 0.501f);
    unsigned short table[65536];
    for (int c = 0; c < 3; ++c) {
        // The table is refilled for the whole code range before each channel is checked, and the
        // inner loop then steps through that channel's values alone.
        MP_fillBWPointTable(table, 0, 65536, 0.499f * pairs[c][0], 0.499f * pairs[c][1] + 0.501f);
        for (std::size_t i = c; i < img.size(); i += 3)
            ASSERT_EQ(out[i], table[img[i]]) << c;
    }
}

TEST_F(PointColour, PointTableRefusedIsAFailureWithNothingTouched)
{
    const Image img = noiseImage(8, 4, 6);
    struct Case {
        OpFn fn;
        const char *name;
    };
    const Case cases[] = {{MP_calcPixelbwpoint, "bwpoint"},
                          {MP_calcPixelhalfbwpoint, "half"},
                          {MP_calcPixelmanualbwpoint, "manual"},
                          {MP_calcPixelautomaticbwpoint, "automatic"},
                          {MP_calcPixelManualRGBpoint, "rgb"}};
    for (const Case &c : cases) {
        // A threshold of one byte refuses even the smallest table.
        RefuseAllocations refuse(1);
        MP_Params p = manualParams(0.3f, 0.4f);
        // Values that the sliders above would not produce: 0.3 and 0.4 would give 0.1497 and
        // 0.7006. A point written before the table was obtained would therefore be noticed.
        p.lummin = 0.123f;
        p.lummax = 0.456f;
        const MP_Params before = p;
        Image src = img, dst(img.size(), 9);
        EXPECT_EQ(c.fn(8, 4, src.data(), dst.data(), 6, 6, &p), -1) << c.name;
        EXPECT_EQ(dst, Image(img.size(), 9)) << c.name;
        EXPECT_EQ(p.lummin, before.lummin) << c.name;
        EXPECT_EQ(p.lummax, before.lummax) << c.name;
    }
}

// --- HSL and AdjustHSL --------------------------------------------------------------------

MP_Params hslParams(float h, float s, float e)
{
    // Rows 0 to 2 are hue, saturation and value, neutral at 0.5. Row 3 is the mask curve, flat at
    // 1, and row 4 the layer.
    MP_Params p = baseParams();
    p.p[0][0] = h;
    p.p[1][0] = s;
    p.p[2][0] = e;
    setCurve(p, 3, 1.0f);
    setLayer(p, 4, 0.0f, 100.0f);
    return p;
}

TEST_F(PointColour, HSLDefaultsTintGreyAndShifts)
{
    // Defaults: grey V keeps red, green and blue drop by 0.001 of full scale.
    const Image grey = run(MP_calcPixelHSL, pixels({{40000, 40000, 40000}}), hslParams(0.5f, 0.5f, 0.5f), 1, 1);
    // An exact grey gets a saturation of 0.001 / V with hue 0, which is red. The top channel keeps
    // V, and the other two lose 0.001: 40000 becomes 39934.
    const float V = 40000.0f * kInv;
    EXPECT_LE(std::abs(int(grey[0]) - int(V * 65535.0f)), 1);
    EXPECT_LE(std::abs(int(grey[1]) - int((V - 0.001f) * 65535.0f)), 1);
    EXPECT_EQ(grey[1], grey[2]);
    // More saturation tints grey towards red.
    const Image red = run(MP_calcPixelHSL, pixels({{40000, 40000, 40000}}), hslParams(0.5f, 1.0f, 0.5f), 1, 1);
    EXPECT_LE(std::abs(int(red[0]) - int(V * 65535.0f)), 1);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[2], 0);
    // Black stays black; raised value lifts it with hue 0 plus the shift.
    EXPECT_EQ(run(MP_calcPixelHSL, pixels({{0, 0, 0}}), hslParams(0.3f, 0.8f, 0.5f), 1, 1), pixels({{0, 0, 0}}));
    // The value slider adds twice its distance from the middle: 0.75 adds 0.5 of full scale, so
    // even black is lifted.
    const Image lifted = run(MP_calcPixelHSL, pixels({{0, 0, 0}}), hslParams(0.5f, 0.5f, 0.75f), 1, 1);
    EXPECT_LE(std::abs(int(lifted[0]) - int(0.5f * 65535.0f)), 1);
    // -180 and +180 degrees are the same colour.
    const Image img = sceneImage(kW, kH);
    EXPECT_LE(maxDiff(run(MP_calcPixelHSL, img, hslParams(0.0f, 0.6f, 0.5f)),
                      run(MP_calcPixelHSL, img, hslParams(1.0f, 0.6f, 0.5f))),
              1);
}

TEST_F(PointColour, AdjustHSLShiftsOnlyColoursNearTheReference)
{
    MP_Params p = baseParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.0f; // value down by up to 0.25
    p.p[3][0] = 1.0f; // sharpest: 18 degrees
    p.p[4][2] = 1.0f;
    setLayer(p, 5, 0.0f, 100.0f);
    // The reference red, a green 120 degrees away and a pinkish red at about 330 degrees. The last
    // is 30 degrees off and so still outside the 18 degrees of the sharpest setting.
    const Image in = pixels({{65535, 0, 0}, {0, 65535, 0}, {65535, 0, 32768}});
    const Image out = run(MP_calcPixelAdjustHSL, in, p, 3, 1);
    EXPECT_LE(std::abs(int(out[0]) - int(0.75f * 65535.0f)), 1); // the reference itself: w = 1
    EXPECT_LE(maxDiff(Image(out.begin() + 3, out.end()), Image(in.begin() + 3, in.end())), 1);
}

MP_Params adjustParams(float h, float s, float e, float tolerance, float r, float g, float b)
{
    // Rows 0 to 2 are the shifts, neutral at 0.5, row 3 the tolerance slider and row 4 the
    // reference colour in elements 2 to 4. The layer follows in row 5.
    MP_Params p = baseParams();
    p.p[0][0] = h;
    p.p[1][0] = s;
    p.p[2][0] = e;
    p.p[3][0] = tolerance;
    p.p[4][2] = r;
    p.p[4][3] = g;
    p.p[4][4] = b;
    setLayer(p, 5, 0.0f, 100.0f);
    return p;
}

// The unmasked pass of both operators on noise with greys, black, white and
// the sector edges, at one and eight threads and on a row length that leaves
// a remainder: the bits the one-pixel loop gave (hashes recorded from it
// before the pass took groups of pixels), and the fast worker equal to the
// plain one word for word on short rows too.
TEST_F(PointColour, HSLPassesKeepTheOnePixelLoopsBits)
{
    // The hash full belongs to the image with seed 5 and odd to the one with seed 6.
    struct Case {
        const char *what;
        OpFn fn;
        MP_Params p;
        std::uint64_t full, odd; // kW x kH, 37 x 26
    };
    // Starts with a flat curve and overwrites its six odd elements with 0, 0.15 and so on up to
    // 0.75, so that the mask differs from pixel to pixel.
    MP_Params masked = hslParams(0.2f, 0.8f, 0.6f);
    for (int i = 0; i < 6; ++i)
        masked.p[3][2 * i + 1] = 0.15f * float(i);
    const Case cases[] = {
        {"adjust hue turn, red", MP_calcPixelAdjustHSL, adjustParams(0.8f, 0.5f, 0.5f, 0.0f, 1.0f, 0.0f, 0.0f),
         0x790f6735dfef26dcull, 0x67d8987c7abaac34ull},
        {"adjust saturation, blue", MP_calcPixelAdjustHSL, adjustParams(0.5f, 0.9f, 0.5f, 0.5f, 0.2f, 0.6f, 0.9f),
         0xf4943f5aca87de43ull, 0xf7fb6554ff92983cull},
        {"adjust exposure, grey", MP_calcPixelAdjustHSL, adjustParams(0.5f, 0.5f, 0.85f, 1.0f, 0.5f, 0.5f, 0.5f),
         0x815e8e604dcf7fc2ull, 0xb16ae8abb99a6ab8ull},
        {"adjust all down, gold", MP_calcPixelAdjustHSL, adjustParams(0.1f, 0.2f, 0.3f, 0.3f, 0.9f, 0.7f, 0.1f),
         0x4708e5dfaef27ecaull, 0x50518ea66cf0acdeull},
        {"adjust all up, black", MP_calcPixelAdjustHSL, adjustParams(1.0f, 0.0f, 1.0f, 0.7f, 0.0f, 0.0f, 0.0f),
         0xc6c88fac6d1b6e10ull, 0xa4c4a4544b9fd6a3ull},
        {"adjust ends, green", MP_calcPixelAdjustHSL, adjustParams(0.0f, 1.0f, 0.0f, 0.05f, 0.3f, 0.9f, 0.3f),
         0xa45a221281e3d540ull, 0x1705f87cc3fd40b4ull},
        {"hsl flat curve", MP_calcPixelHSL, hslParams(0.7f, 0.3f, 0.55f), 0x362100a073d160a2ull, 0xc0fd5b7ca7cf26f0ull},
        {"hsl rising curve", MP_calcPixelHSL, masked, 0x880e09c5b24319afull, 0xbfd1923056237e0bull},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The same hash is expected for both thread counts, so the way the rows are divided must
        // not influence a single bit.
        for (int threads : {1, 8}) {
            resetThreads(threads);
            EXPECT_EQ(fnv1a(run(c.fn, greyLanesImage(kW, kH, 5), c.p)), c.full) << threads << " threads";
            EXPECT_EQ(fnv1a(run(c.fn, greyLanesImage(37, 26, 6), c.p, 37, 26)), c.odd) << threads << " threads";
        }
        const struct {
            int w, h;
        } sizes[] = {{37, 26}, {7, 3}, {1, 1}, {9, 2}};
        for (const auto &sz : sizes) {
            SCOPED_TRACE(std::to_string(sz.w) + " x " + std::to_string(sz.h));
            // This comparison needs no recorded hash, which leaves the seed and the sizes free to
            // change.
            expectFastEqualsPlain(c.fn, greyLanesImage(sz.w, sz.h, 7), c.p, sz.w, sz.h);
        }
    }
}

// A nearly black exact grey has a saturation far above 1 (0.001 / V), so its
// weight against a black reference is strongly negative and a hue turn takes
// its hue whole turns below 0: the hue is wrapped into the circle (it used to
// pick its sector from in front of the table). (10, 10, 10) with a turn of
// +180 degrees: weight -5.55, hue -999.5 + 360 = -639.5, wrapped to 80.5, at
// saturation 1 (clamped): (0.66 V, V, 0), stored as (6, 10, 0).
TEST_F(PointColour, AdjustHSLWrapsAHueTurnsBelowZero)
{
    const MP_Params p = adjustParams(1.0f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f);
    Image in;
    // 19 pixels are two groups of eight and a remainder of three, so the wrapping is checked both
    // in the lanes and in the loop for single pixels.
    for (int i = 0; i < 19; ++i)
        for (int c = 0; c < 3; ++c)
            in.push_back(10);
    for (int threads : {1, 8}) {
        resetThreads(threads);
        const Image out = run(MP_calcPixelAdjustHSL, in, p, 19, 1);
        for (std::size_t i = 0; i < 19; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(out[i * 3], 6);
            EXPECT_EQ(out[i * 3 + 1], 10);
            EXPECT_EQ(out[i * 3 + 2], 0);
        }
    }
    expectFastEqualsPlain(MP_calcPixelAdjustHSL, in, p, 19, 1);
}

// --- progress cadence ----------------------------------------------------------------------------

TEST_F(PointColour, ProgressAfterEveryFourthOrEighthChunk)
{
    // The number of reports depends on the operator: the cases expect one at chunk 0 and then
    // after every fourth or eighth chunk, and RGBTransform adds one at its end.
    struct Case {
        OpFn fn;
        MP_Params p;
        std::size_t reports;
    };
    // One thread, 9 x 64 rows: nine chunks.
    const int h = 9 * 64;
    const Case cases[] = {{MP_calcPixelGreyscale, greyParams(), 3},                 // 0, 4, 8
                          {MP_calcPixelColorTint, tintParams(0.3f, 1.0f), 2},       // 0, 8
                          {MP_calcPixelHSL, hslParams(0.4f, 0.5f, 0.5f), 2},
                          {MP_calcPixelRGBTransform, transformParams(), 3}};        // 0, 8 and the end
    for (const Case &c : cases) {
        // A single thread, so that the chunks and their reports come in a fixed order and number.
        resetThreads(1);
        // The log is shared by the tests and must be emptied before each case, or the counts would
        // add up.
        progressLog().clear();
        MP_setProgressCallback(recordProgress);
        const Image img = noiseImage(4, h, 1);
        run(c.fn, img, c.p, 4, h);
        MP_setProgressCallback(nullptr);
        EXPECT_EQ(progressLog().size(), c.reports);
    }
}

// --- every operator: threads, buffers and the dispatcher -----------------------------------------

TEST_F(PointColour, ThreadAndBufferIndependentAndReachableByName)
{
    MP_Params layered = greyParams(0.1f);
    setLayer(layered, 6, 3.0f, 60.0f);
    setCentreGeometry(layered, 7);
    struct Case {
        const char *name;
        OpFn fn;
        MP_Params p;
    };
    MP_Params tint = tintParams(0.4f, 0.7f);
    setCentreGeometry(tint, 3);
    MP_Params hsl = hslParams(0.3f, 0.7f, 0.6f);
    setLayer(hsl, 4, 0.0f, 70.0f);
    // Some operators get a block built for another one, such as manualParams for ManualRGBpoint.
    // That is enough here: results are compared with others from the same block, not with
    // worked-out colours.
    const Case cases[] = {{"MP_calcPixelGreyscale", MP_calcPixelGreyscale, layered},
                          {"MP_calcPixelColorFilter", MP_calcPixelColorFilter, filterParams(0.2f, 0.5f, 0.3f)},
                          {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity, intensityParams(0.8f, 0.6f)},
                          {"MP_calcPixelColorMix", MP_calcPixelColorMix, mixParams(0.4f, 0.9f, 0.7f, 0.3f)},
                          {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature, blendParams(0.8f)},
                          {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform, transformParams()},
                          {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB, baseParams()},
                          {"MP_calcPixelColorTint", MP_calcPixelColorTint, tint},
                          {"MP_calcPixelRedEyes", MP_calcPixelRedEyes, baseParams()},
                          {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint, manualParams(0.2f, 0.6f)},
                          {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint, manualParams(0.2f, 0.6f)},
                          {"MP_calcPixelHSL", MP_calcPixelHSL, hsl},
                          {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL, hslParams(0.7f, 0.2f, 0.6f)}};
    const Image img = sceneImage(kW, kH);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        expectThreadAndBufferIndependent(c.fn, img, c.p, false);
        // The destination starts as a copy of the image, separate from the source, and the runner
        // gets its own copy of the block because it takes a pointer it may write through.
        Image viaName = img, src = img;
        MP_Params p = c.p;
        ASSERT_EQ(MP_calcKernelCPU(c.name, kW, kH, src.data(), viaName.data(), 6, 6, &p, 0, 0.0f, 1.0f), 0);
        // Equality to the bit shows that the name leads to the same operator and that the runner's
        // preparation leaves the result as it is.
        EXPECT_EQ(viaName, run(c.fn, img, c.p));
    }
}

} // namespace pointcolour_test
