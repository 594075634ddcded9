#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/colour/MP_vibrance.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"

#include <algorithm>
#include <vector>

#include <cmath>
#include <string>

namespace vibrance_test {

using namespace colour_test;

class Vibrance : public ColourFixture
{
};

struct Op {
    const char *name;
    OpFn fn;
    bool smart;
};
const Op kOps[] = {
    {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance, false},
    {"MP_calcPixelSmartColorVibrance", MP_calcPixelSmartColorVibrance, true},
};

MP_Params params(float s)
{
    MP_Params p = baseParams();
    p.p[0][0] = s;
    setCurve(p, 1, 1.0f);
    setLayer(p, 2, 0.0f, 100.0f);
    return p;
}

float working(unsigned short v) { return float(v) * kInv * 0.999f + 0.001f; }

Image onePixel(unsigned short r, unsigned short g, unsigned short b) { return flatImage(kW, kH, r, g, b); }

// Every code in every channel: pixel i of the first 65536 has red i and
// green and blue from two odd multipliers (each a permutation of the codes),
// then greys, black, white and single channels; 257 wide, so that rows end
// in every remainder of the groups of eight and four.
constexpr int kCodesW = 257;
Image everyCode(int *height)
{
    std::vector<unsigned short> px;
    for (unsigned i = 0; i < 65536; ++i)
        for (unsigned v : {i, (i * 40503u + 7u) & 0xffffu, (i * 9973u + 12345u) & 0xffffu})
            px.push_back((unsigned short)v);
    const unsigned short specials[][3] = {{0, 0, 0},     {65535, 65535, 65535}, {30000, 30000, 30000},
                                          {65535, 0, 0}, {0, 65535, 0},         {0, 0, 65535},
                                          {40000, 40000, 0}, {1, 0, 1},         {0, 40000, 40000}};
    for (const auto &sp : specials)
        px.insert(px.end(), sp, sp + 3);
    *height = int((px.size() / 3 + kCodesW - 1) / kCodesW);
    px.resize(std::size_t(kCodesW) * std::size_t(*height) * 3, 20000);
    return px;
}

// Masking curves: open (the looks' slight passes), flat at 0.6 and rising.
MP_Params withMask(float s, int kind)
{
    MP_Params p = params(s);
    if (kind == 1)
        setCurve(p, 1, 0.6f);
    if (kind == 2)
        for (int i = 0; i < 6; ++i)
            p.p[1][2 * i + 1] = 0.15f * float(i) + 0.1f;
    return p;
}

float saturation(const unsigned short *p)
{
    const float mx = float(std::max({p[0], p[1], p[2]}));
    const float mn = float(std::min({p[0], p[1], p[2]}));
    return (mx - mn) / mx;
}

TEST_F(Vibrance, ExponentFromStrength)
{
    EXPECT_FLOAT_EQ(MP_getVibranceExponent(0.0f), 0.0f);
    EXPECT_NEAR(MP_getVibranceExponent(0.4999f), 1.2497f, 1e-4f);
    EXPECT_FLOAT_EQ(MP_getVibranceExponent(0.5f), 1.25f);
    EXPECT_FLOAT_EQ(MP_getVibranceExponent(1.0f), 6.25f);
}

// Grey keeps its value apart from the working-colour mapping, black comes out
// as 65 and white stays white, for every strength.
TEST_F(Vibrance, GreyBlackAndWhite)
{
    for (const Op &o : kOps)
        for (float s : {0.0f, 0.3f, 0.5f, 1.0f})
            for (unsigned short v : {0, 1000, 30000, 65535}) {
                SCOPED_TRACE(std::string(o.name) + " s " + std::to_string(s) + " v " + std::to_string(v));
                const Image out = run(o.fn, onePixel(v, v, v), params(s));
                const int expected = v == 0 ? 65 : int(working(v) * 65535.0f);
                for (int c = 0; c < 3; ++c)
                    EXPECT_NEAR(out[c], expected, 1);
            }
}

// At strength 0 the curve is flat: colours move towards their channel mean
// by F = 1 - 0.6 S^2 (ColorVibrance) or F x S (SmartColorVibrance).
TEST_F(Vibrance, StrengthZeroMovesTowardsTheMean)
{
    const unsigned short px[3] = {52000, 30000, 9000};
    float c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = working(px[k]);
    const float mean = (c[0] + c[1] + c[2]) / 3.0f;
    const float S = (c[0] - c[2]) / c[0];
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        const float F = o.smart ? (1.0f - 0.6f * S * S) * S : 1.0f - 0.6f * S * S;
        const Image out = run(o.fn, onePixel(px[0], px[1], px[2]), params(0.0f));
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[k], (c[k] + F * (mean - c[k])) * 65535.0f, 2.0f) << k;
    }
}

// Raising colour spreads the channels (more saturation), lowering it pulls
// them together; the channel sum stays while no channel clips. The smart
// variant scales the effect by (1 - S) when raising.
TEST_F(Vibrance, DirectionAndSmartWeight)
{
    const unsigned short px[3] = {20000, 30000, 45000}; // blue, far from 30 degrees
    const Image img = onePixel(px[0], px[1], px[2]);
    const float S = (working(px[2]) - working(px[0])) / working(px[2]);
    Image up[2], down[2];
    for (int i = 0; i < 2; ++i) {
        up[i] = run(kOps[i].fn, img, params(0.6f));
        down[i] = run(kOps[i].fn, img, params(0.0f));
        EXPECT_GT(saturation(up[i].data()), saturation(px)) << kOps[i].name;
        EXPECT_LT(saturation(down[i].data()), saturation(px)) << kOps[i].name;
        const int sumIn = px[0] + px[1] + px[2];
        EXPECT_NEAR(up[i][0] + up[i][1] + up[i][2], sumIn, 0.01 * sumIn);
    }
    for (int k = 0; k < 3; ++k) {
        const float base = working(px[k]) * 65535.0f;
        const float colour = float(up[0][k]) - base;
        const float smart = float(up[1][k]) - base;
        EXPECT_NEAR(smart, colour * (1.0f - S), 2.0f) << k;
    }
}

// A masking curve at 0 leaves only the working-colour mapping.
TEST_F(Vibrance, MaskZeroKeepsTheWorkingColour)
{
    const Image img = noiseImage(kW, kH, 3);
    for (const Op &o : kOps) {
        MP_Params p = params(1.0f);
        setCurve(p, 1, 0.0f);
        const Image out = run(o.fn, img, p);
        for (std::size_t i = 0; i < img.size(); ++i)
            ASSERT_NEAR(out[i], int(working(img[i]) * 65535.0f), 1) << o.name << " at " << i;
    }
}

// The full worker (opacity a hair below 100 %) computes the same colour as
// the fast one; outside the geometry sets the working colour is stored.
TEST_F(Vibrance, FullWorkerAndGeometry)
{
    Image img = noiseImage(kW, kH, 5);
    img[0] = img[1] = img[2] = 0; // black corner, outside the set
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        const Image fast = run(o.fn, img, params(0.8f));
        MP_Params p = params(0.8f);
        p.p[2][1] = 99.999f;
        EXPECT_LE(maxDiff(run(o.fn, img, p), fast), 1);

        MP_Params g = params(0.8f);
        setCentreGeometry(g, 3);
        const Image geo = run(o.fn, img, g);
        EXPECT_EQ(geo[0], 65);
        const std::size_t centre = (std::size_t(kH / 2) * kW + kW / 2) * 3;
        const std::size_t corner = (std::size_t(2) * kW + 2) * 3;
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(std::abs(int(geo[centre + k]) - int(fast[centre + k])), 1);
            EXPECT_EQ(geo[corner + k], int(working(img[corner + k]) * 65535.0f));
        }
    }
}

TEST_F(Vibrance, ThreadsBuffersAndDispatcher)
{
    const Image img = noiseImage(kW, kH, 9);
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        MP_Params p = params(0.7f);
        expectThreadAndBufferIndependent(o.fn, img, p, false);
        MP_Params layered = params(0.3f);
        setLayer(layered, 2, 3.0f, 60.0f);
        setCentreGeometry(layered, 3);
        expectThreadAndBufferIndependent(o.fn, img, layered, false);

        Image viaDispatch = img, direct = img;
        MP_Params q = p;
        ASSERT_EQ(MP_calcKernelCPU(o.name, kW, kH, viaDispatch.data(), viaDispatch.data(), 6, 6, &q, -1, 0, 1), 0);
        q = p;
        ASSERT_EQ(o.fn(kW, kH, direct.data(), direct.data(), 6, 6, &q), 0);
        EXPECT_EQ(viaDispatch, direct);
        EXPECT_EQ(o.fn(0, kH, direct.data(), direct.data(), 6, 6, &q), -7);
        EXPECT_EQ(o.fn(kW, kH, nullptr, direct.data(), 6, 6, &q), -2);
    }
}

// The four-pixel rows give exactly the one-pixel form's values: noise with
// greys, black, white and single-channel pixels mixed in, on sizes whose
// pixel counts leave every remainder of four (and a single pixel), with a
// masking curve that is not flat, both below and above the centre strength.
TEST_F(Vibrance, VectorRowsMatchThePixelForm)
{
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {3, 1}, {1, 7}, {5, 3}, {7, 9}, {33, 17}};
    for (const Op &o : kOps)
        for (const Size &sz : sizes)
            for (float s : {0.0f, 0.3f, 0.5f, 0.77f, 1.0f}) {
                SCOPED_TRACE(std::string(o.name) + " " + std::to_string(sz.w) + "x" + std::to_string(sz.h) + " s " +
                             std::to_string(s));
                Image img = noiseImage(sz.w, sz.h, unsigned(sz.w * 131 + sz.h));
                const unsigned short specials[][3] = {{0, 0, 0},         {65535, 65535, 65535}, {30000, 30000, 30000},
                                                      {65535, 0, 0},     {0, 65535, 0},         {0, 0, 65535},
                                                      {40000, 40000, 0}, {1, 0, 1}};
                for (std::size_t i = 0; i < img.size() / 3; i += 2)
                    for (int c = 0; c < 3; ++c)
                        img[i * 3 + std::size_t(c)] = specials[(i / 2) % std::size(specials)][c];
                MP_Params p = params(s);
                for (int i = 0; i < 6; ++i)
                    p.p[1][2 * i + 1] = 0.15f * float(i) + 0.1f;
                MP_setFastPaths(MP_FastPathForms::Plain);
                const Image reference = run(o.fn, img, p, sz.w, sz.h);
                MP_setFastPaths(MP_FastPathForms::WithoutAvx2);
                const Image rows = run(o.fn, img, p, sz.w, sz.h);
                MP_setFastPaths(MP_FastPathForms::All);
                EXPECT_EQ(rows, reference);
            }
}


// The eight-pixel AVX2 rows of the fast paths give every output word of the
// plain rows: sizes around the group of eight (a band's last pixels go the
// plain way), in place as well, strengths on both sides of the centre.
TEST_F(Vibrance, FastRowsMatchThePlainOnes)
{
    if (!MP_cpuHasAvx2())
        GTEST_SKIP() << "no AVX2 on this processor";
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{1, 1}, {7, 1}, {8, 1}, {9, 3}, {1, 33}, {15, 2}, {33, 17}, {64, 5}};
    for (const Op &o : kOps)
        for (const Size &sz : sizes)
            for (float s : {0.0f, 0.3f, 0.5f, 0.77f, 1.0f}) {
                SCOPED_TRACE(std::string(o.name) + " " + std::to_string(sz.w) + "x" + std::to_string(sz.h) + " s " +
                             std::to_string(s));
                Image img = noiseImage(sz.w, sz.h, unsigned(sz.w * 977 + sz.h));
                const unsigned short specials[][3] = {{0, 0, 0},     {65535, 65535, 65535}, {30000, 30000, 30000},
                                                      {65535, 0, 0}, {0, 65535, 0},         {0, 0, 65535},
                                                      {40000, 40000, 0}, {1, 0, 1},         {0, 40000, 40000}};
                for (std::size_t i = 0; i < img.size() / 3; i += 3)
                    for (int c = 0; c < 3; ++c)
                        img[i * 3 + std::size_t(c)] = specials[(i / 3) % std::size(specials)][c];
                MP_Params p = params(s);
                for (int i = 0; i < 6; ++i)
                    p.p[1][2 * i + 1] = 0.15f * float(i) + 0.1f;
                MP_setFastPaths(false);
                const Image plain = run(o.fn, img, p, sz.w, sz.h);
                MP_setFastPaths(true);
                EXPECT_EQ(run(o.fn, img, p, sz.w, sz.h), plain);
                Image inPlace = img;
                ASSERT_EQ(o.fn(sz.w, sz.h, inPlace.data(), inPlace.data(), 6, 6, &p), 0);
                EXPECT_EQ(inPlace, plain);
            }
    // The rows read the curve by each channel's code and take a flat masking
    // curve's one value (1 for the open curve) without the table: every code
    // in every channel, all three kinds of curve.
    int h = 0;
    const Image codes = everyCode(&h);
    for (const Op &o : kOps)
        for (float s : {0.3f, 0.49f, 0.77f})
            for (int mask = 0; mask < 3; ++mask) {
                SCOPED_TRACE(std::string(o.name) + " s " + std::to_string(s) + " mask " + std::to_string(mask));
                expectFastEqualsPlain(o.fn, codes, withMask(s, mask), kCodesW, h);
            }
}

// The cached tables are the ones a fresh build gives, bit for bit, for
// strengths on both sides of the centre and several masking curves, also
// when the parameters change and when an earlier set comes back from the
// cache; the operator's image is the same with the cache as without it.
TEST_F(Vibrance, CachedTablesEqualFreshOnes)
{
    std::vector<float> curve(65536), mask(65536), freshCurve(65536), freshMask(65536);
    auto set = [](float s, float lift) {
        MP_Params p = params(s);
        for (int i = 0; i < 6; ++i)
            p.p[1][2 * i + 1] = std::min(1.0f, lift * float(i) + 0.1f);
        return p;
    };
    MP_Params sets[] = {set(0.35f, 0.15f), set(0.8f, 0.15f), set(0.35f, 0.05f), set(0.0f, 0.2f),
                              set(1.0f, 0.0f), set(0.35f, 0.15f), set(0.8f, 0.15f)};
    const Image img = noiseImage(kW, kH, 17);
    for (std::size_t k = 0; k < std::size(sets); ++k) {
        SCOPED_TRACE("set " + std::to_string(k));
        ASSERT_EQ(MP_getVibranceTables(&sets[k], curve.data(), mask.data(), true), 0);
        ASSERT_EQ(MP_getVibranceTables(&sets[k], freshCurve.data(), freshMask.data(), false), 0);
        EXPECT_EQ(curve, freshCurve);
        EXPECT_EQ(mask, freshMask);
        for (const Op &o : kOps) {
            MP_setFastPaths(false);
            const Image plain = run(o.fn, img, sets[k]);
            MP_setFastPaths(true);
            EXPECT_EQ(run(o.fn, img, sets[k]), plain) << o.name;
        }
    }
    // Sets that differ only in the masking curve must not share tables.
    std::vector<float> otherMask(65536);
    ASSERT_EQ(MP_getVibranceTables(&sets[0], curve.data(), mask.data(), true), 0);
    ASSERT_EQ(MP_getVibranceTables(&sets[2], freshCurve.data(), otherMask.data(), true), 0);
    EXPECT_EQ(curve, freshCurve);
    EXPECT_NE(mask, otherMask);
    EXPECT_EQ(MP_getVibranceTables(nullptr, curve.data(), mask.data(), true), -2);
}

// A stop during the table pass leaves the tables unfinished: they must not
// be kept, so the next run of the same parameters builds them whole.
TEST_F(Vibrance, TablesOfAStoppedRunAreNotKept)
{
    MP_Params p = params(0.63f);
    p.p[1][5] = 0.37f;
    std::vector<float> curve(65536), mask(65536), freshCurve(65536), freshMask(65536);
    MP_UI_SetStopFlag(1);
    const int stopped = MP_getVibranceTables(&p, curve.data(), mask.data(), true);
    MP_UI_SetStopFlag(0);
    ASSERT_EQ(stopped, 0);
    ASSERT_EQ(MP_getVibranceTables(&p, curve.data(), mask.data(), true), 0);
    ASSERT_EQ(MP_getVibranceTables(&p, freshCurve.data(), freshMask.data(), false), 0);
    EXPECT_EQ(curve, freshCurve);
    EXPECT_EQ(mask, freshMask);
}

} // namespace vibrance_test
