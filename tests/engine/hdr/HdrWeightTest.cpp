// HDR weighting operators on small synthetic brackets.
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/hdr/MP_hdrweight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {
namespace hdrweighttest {

using Image = std::vector<unsigned short>;
// This is 1/65535, which brings a 16-bit level to 0..1. The expected values multiply by this float
// instead of dividing, so they round in the same way from one test to the next.
constexpr float kInv = 1.5259022e-05f;

// In the expected formulas p1 sets the contrast exponent (1 - p1) * 1.99 + 0.001, p2 the weight W
// = (2 * p2)^3, p3 the centre level n and p5 the level exponent e. p0 is the radius slider.
std::unique_ptr<MP_Params> makeParams(float p0, float p1, float p2, float p3, float p5)
{
    auto p = std::make_unique<MP_Params>();
    p->loopstep = 1;
    p->lumr = 0.2125f;
    p->lumg = 0.7154f;
    p->lumb = 0.0721f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1000.0f; // step stays 1
    p->kernel_exponent = 2.0f;
    p->p[0][0] = p0;
    p->p[1][0] = p1;
    p->p[2][0] = p2;
    p->p[3][0] = p3;
    p->p[5][0] = p5;
    // The slider is scaled by 50 and truncated: 0.1 gives 5, 0.06 gives 3 and 0 gives 0. Tests
    // that want a damaged radius or damaged widths must overwrite them after this call, because it
    // fills them in here.
    MP_calcKernelWidths(int(p0 * 50.0f), p.get());
    return p;
}

// One exposure of a bracket: the scene (a horizontal ramp with a slight
// colour cast) multiplied by 2^stop and clipped.
Image bracketExposure(int w, int h, int stop)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The half-pixel offset keeps column 0 above black. With w = 40, stop 1, column 39 and
            // row 0 the scene is 0.49375 and v is 0.9875: red (1.1 * v) clips to 65535, green
            // becomes 64715 and blue 51772.
            const double scene = (double(x) + 0.5) / w * 0.5 * (1.0 + 0.1 * y / h);
            const double v = scene * std::pow(2.0, stop);
            const double c[3] = {v * 1.1, v, v * 0.8};
            // The limit comes before the cast, since converting a double beyond the range of
            // unsigned short is undefined.
            for (int ch = 0; ch < 3; ++ch)
                img[(std::size_t(y) * w + x) * 3 + ch] = (unsigned short)std::min(65535.0, c[ch] * 65535.0);
        }
    return img;
}

// The raw generator output is reduced directly, without a distribution object, whose results may
// differ between standard libraries. A seed therefore names the same image everywhere, and the
// levels cover the full 0..65535.
Image noiseImage(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Image img(std::size_t(w) * h * 3);
    for (auto &v : img)
        v = (unsigned short)(rng() % 65536);
    return img;
}

// The source is taken by value because an operator receives a non-const pointer; a caller's image
// stays unchanged between runs. The output starts at 0, a code no weight may have, so a pixel left
// unwritten shows up. With rc given, the return code goes to the caller and success is not
// expected here.
Image run(MP_OperatorFunc op, int w, int h, Image src, MP_Params *p, int *rc = nullptr)
{
    Image dst(std::size_t(w) * h, 0);
    const int r = op(w, h, src.data(), dst.data(), 6, 2, p);
    if (rc)
        *rc = r;
    else
        EXPECT_EQ(r, 0);
    return dst;
}

int code(float v)
{
    // The negated comparison also catches NaN, which fails any ordering test; converting it to int
    // further down would be undefined.
    if (!(v > 0.0f))
        return 1;
    return int(std::min(v, 1.0f) * 65534.0f + 1.0f);
}

// Fixed-point luminance: each weight is truncated to an integer before the sum, and the shift by
// 14 divides by 16384. At scale 16383 the weights are 3481, 11720 and 1181. The scale belongs to
// the member under test: the quadric expectation uses 16384, the others 16383.
int lumIndex(const unsigned short *p, float scale)
{
    const std::int64_t r = int(0.2125f * scale), g = int(0.7154f * scale), b = int(0.0721f * scale);
    return int(((p[0] * r + p[1] * g + p[2] * b) >> 14) & 0xFFFF);
}

class HdrWeight : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    // Runs before each test and puts the thread count back to 4, since some tests change it and
    // leave it changed. Verbosity is set again after the reset, so it does not depend on what the
    // reset leaves behind.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

// Expected weight of a per-pixel member for one pixel, written out from the
// member's definition.
struct PixelCase {
    const char *name;
    MP_OperatorFunc op;
    // W, n, e and bp arrive already derived from the sliders, in that order. Lambdas that leave
    // the last parameter unnamed do not depend on the contrast exponent.
    std::function<int(const unsigned short *, float W, float n, float e, float bp)> expected;
};

// The logarithm and ln 2 are both rounded to float before the division, so the last bits can
// differ from std::log2. An argument of 0 gives minus infinity, which callers must avoid.
float log2ref(float x) { return float(std::log(double(x))) / float(std::log(2.0)); }

// Built once, on first use. The order matters: the white-pixel test takes entry 2 and expects
// absdist there, so new members belong at the end.
const std::vector<PixelCase> &pixelCases()
{
    static const std::vector<PixelCase> cases = {
        {"entropy", MP_calcPixelFastHDRentropy,
         [](const unsigned short *p, float W, float n, float e, float) {
             // With e = 1, W = 1, n = 0.5 and a level of 0.5, the product is 1 * 0.5 and the code
             // 32768. Levels near white lose weight through |1 - c|, whatever the centre n.
             const float c = std::pow(float(lumIndex(p, 16383.0f)) * kInv, e);
             return code((1.0f - std::fabs(n - c)) * (std::fabs(1.0f - c) * e * W));
         }},
        {"maxentropy", MP_calcPixelFastHDRmaxentropy,
         [](const unsigned short *p, float W, float n, float e, float) {
             const int i = std::max({p[0], p[1], p[2]});
             // The small offset keeps the power above 0 for a black pixel, so the logarithm stays
             // finite. The entropy is close to 0 at both black and white and peaks at about 0.53
             // in between.
             const float t = std::pow((0.999f * float(i) + 0.001f) * kInv, e);
             const float E = -t * log2ref(t);
             return code((1.0f - std::fabs(n - E)) * E * W);
         }},
        {"absdist", MP_calcPixelFastHDRabsdist,
         [](const unsigned short *p, float W, float n, float e, float) {
             const float x = float(lumIndex(p, 16383.0f)) * kInv;
             // For n in 0..1, m lies in 1..1.5, so the distance m - x cannot turn negative. With n
             // = 0.5, x = 0.5, e = 1 and W = 1 the value is 0.75 / 1.25 = 0.6, code 39321.
             const float m = n * 0.5f + 1.0f;
             return code((1.0f - std::fabs(n - x)) * W * (std::fabs(m - x) * e / m));
         }},
        {"rgbabsdist", MP_calcPixelFastHDRrgbabsdist,
         [](const unsigned short *p, float W, float n, float e, float) {
             // The absdist curve on the brightest channel instead of the luminance: a pixel with
             // red 65535 and no green or blue counts as 1 here, but as about 0.21 there.
             const float x = float(std::max({p[0], p[1], p[2]})) * kInv;
             const float m = n * 0.5f + 1.0f;
             return code((1.0f - std::fabs(n - x)) * W * (std::fabs(m - x) * e / m));
         }},
        {"distance", MP_calcPixelFastHDRdistance,
         [](const unsigned short *p, float W, float n, float e, float bp) {
             const float xe = std::pow(float(lumIndex(p, 16383.0f)) * kInv, e);
             // The argument of the logarithm runs from 1 at xe = 0 or 1 up to 2 at xe = 0.5, so
             // the base value stays in 0..1. An xe of 0.25 gives log2(1.5), about 0.585.
             const float c = std::pow(log2ref(1.0f - std::fabs(0.5f - xe) * 2.0f + 1.0f), bp);
             return code((1.0f - std::fabs(n - c)) * c * W);
         }},
        {"rgrbgb", MP_calcPixelFastHDRrgrbgb,
         [](const unsigned short *p, float W, float n, float e, float bp) {
             const int kr = int(0.2125f * 16384.0f), kg = int(0.7154f * 16384.0f), kb = int(0.0721f * 16384.0f);
             const int R = p[0], G = p[1], B = p[2];
             // Each channel difference takes the weight of the channel it leaves out, so red
             // against blue counts most. Pure red at 65535 gives 65535 * (1181 + 11721) >> 14 =
             // 51607. The sums stay below 2^31, so int is wide enough.
             const int d = (std::abs(R - G) * kb + std::abs(R - B) * kg + std::abs(G - B) * kr) >> 14;
             const int l = (R * kr + G * kg + B * kb) >> 14;
             const float v = std::pow(float(d) * kInv, bp) * ((1.0f - std::fabs(n - std::pow(float(l) * kInv, e))) * W);
             return code(v);
         }},
    };
    return cases;
}

// The three stops cover a dark, a middle and a partly clipped exposure; the columns include both
// ends of the ramp, and the rows are the first and last. One code of tolerance absorbs float
// rounding that falls on either side of a truncation.
TEST_F(HdrWeight, PerPixelMembersGiveTheirCurveOnABracket)
{
    const int w = 40, h = 6;
    const float p1 = 0.3f, p2 = 0.6f, p3 = 0.45f, p5 = 0.8f;
    const float W = std::pow(2.0f * p2, 3.0f);
    // For p1 in 0..1 the exponent runs from 1.991 down to 0.001 and never reaches 0; here it is
    // 1.394.
    const float bp = (1.0f - p1) * 1.99f + 0.001f;
    for (const PixelCase &c : pixelCases())
        for (int stop = -1; stop <= 1; ++stop) {
            const Image src = bracketExposure(w, h, stop);
            auto p = makeParams(0.0f, p1, p2, p3, p5);
            const Image dst = run(c.op, w, h, src, p.get());
            for (int x : {0, 7, 19, 33, 39})
                for (int y : {0, h - 1}) {
                    const unsigned short *px = src.data() + (std::size_t(y) * w + x) * 3;
                    const int want = c.expected(px, W, p3, p5, bp);
                    EXPECT_NEAR(dst[std::size_t(y) * w + x], want, 1)
                        << c.name << " stop " << stop << " at " << x << "," << y;
                    EXPECT_GE(dst[std::size_t(y) * w + x], 1) << c.name;
                }
        }
}

// The slider itself is the weight, limited to 0..1, with NaN counted as 0. The result involves no
// curve, so the codes are compared exactly.
TEST_F(HdrWeight, AverageWritesItsConstantWeight)
{
    struct {
        float p2;
        int want;
    } const cases[] = {{0.0f, 1}, {0.5f, 32768}, {1.0f, 65535}, {2.0f, 65535}, {-1.0f, 1}, {NAN, 1}};
    for (const auto &c : cases) {
        auto p = makeParams(0.0f, 0.0f, c.p2, 0.0f, 0.0f);
        const Image dst = run(MP_calcPixelHDRaverage, 5, 3, bracketExposure(5, 3, 0), p.get());
        for (unsigned short v : dst)
            EXPECT_EQ(v, c.want) << c.p2;
    }
}

// std::pow(0, 0) is 1, so with the zero exponent even a black pixel has c = 1 and falls to code 1.
// The noise image brings in widely spread levels.
TEST_F(HdrWeight, DockDefaultsAndNeutralExponentGiveLeastWeight)
{
    // "Entrauschung" at 0: W = 0. Level exponent 0: |1 - c| = 0.
    auto zeroW = makeParams(0.0f, 0.0f, 0.0f, 0.5f, 1.0f);
    auto zeroE = makeParams(0.0f, 0.0f, 0.7f, 0.5f, 0.0f);
    for (MP_Params *p : {zeroW.get(), zeroE.get()})
        for (unsigned short v : run(MP_calcPixelFastHDRentropy, 17, 9, noiseImage(17, 9, 3), p))
            ASSERT_EQ(v, 1);
}

TEST_F(HdrWeight, WhitePixelNeverReachesTheLastLuminanceIndex)
{
    // The truncated 16383-scale weights add up to less than 16384.
    const unsigned short white[3] = {65535, 65535, 65535};
    // The truncated weights add up to 16382, which takes white to index 65527. A sum of 16383
    // would give the 65531 used as the bound.
    EXPECT_LE(lumIndex(white, 16383.0f), 65531);
    // absdist with n = 1 gives the white-most level a weight of 0: a pixel
    // reading index 65535 would differ.
    auto p = makeParams(0.0f, 0.0f, 0.7f, 1.0f, 1.0f);
    Image img(3, 65535);
    const Image dst = run(MP_calcPixelFastHDRabsdist, 1, 1, img, p.get());
    const PixelCase &absdist = pixelCases()[2];
    // Index 65535 would give a code about 7 away from that of index 65527 with these sliders, so a
    // tolerance of 1 still tells the two apart.
    EXPECT_NEAR(dst[0], absdist.expected(white, std::pow(1.4f, 3.0f), 1.0f, 1.0f, 0.0f), 1);
}

// With W = 8 the black pixel's entropy is about 4e-7 and its weight about 1.6e-6. That adds only
// 0.1 of a code to 1 and is truncated away.
TEST_F(HdrWeight, MaxEntropyBlackPixelGetsLeastWeight)
{
    auto p = makeParams(0.0f, 0.0f, 1.0f, 0.5f, 1.0f);
    Image img(3, 0);
    EXPECT_EQ(run(MP_calcPixelFastHDRmaxentropy, 1, 1, img, p.get())[0], 1);
}

// Neighbourhood members: cross path (r = 1) values written out for the
// centre of a 3 x 3 patch.
TEST_F(HdrWeight, LinearCrossPathAtAPixel)
{
    const int w = 3, h = 3;
    Image img(w * h * 3);
    const unsigned short levels[9] = {1000, 30000, 2000, 12000, 20000, 50000, 4000, 60000, 8000};
    for (int i = 0; i < 9; ++i)
        img[i * 3] = img[i * 3 + 1] = img[i * 3 + 2] = levels[i];
    const float p1 = 0.2f, p2 = 0.5f, p3 = 0.4f, p5 = 0.7f;
    auto p = makeParams(0.0f, p1, p2, p3, p5);
    const Image dst = run(MP_calcPixelHDRlinear, w, h, img, p.get());

    const float bp = (1.0f - p1) * 1.99f + 0.001f, W = std::pow(2.0f * p2, 3.0f);
    // Both curves are truncated to whole 16-bit codes, and the difference is taken between codes,
    // not floats. An expectation kept in float until the end would drift from the result.
    auto C = [&](int i) { return int(std::pow(float(i) * kInv, p5) * 65535.0f); };
    auto P = [&](int d) { return int(std::pow(float(std::abs(d)) * kInv, bp) * 65535.0f); };
    auto L = [&](int x, int y) { return lumIndex(img.data() + (y * w + x) * 3, 16383.0f); };
    const int t = C(L(1, 1));
    // Only the four direct neighbours count; the corners and the centre itself do not enter the
    // sum.
    const int sum = P(C(L(0, 1)) - t) + P(C(L(1, 0)) - t) + P(C(L(1, 2)) - t) + P(C(L(2, 1)) - t);
    const float D = (1.0f - std::fabs(p3 - float(t) * kInv)) * W;
    // The factor is 1/16383, so a sum of 16383 already reaches 1 before D is applied, and code()
    // limits anything larger.
    EXPECT_NEAR(dst[4], code(float(sum) * 6.103888e-5f * D), 1);
}

TEST_F(HdrWeight, QuadricCrossPathAtAPixel)
{
    const int w = 3, h = 3;
    Image img = noiseImage(w, h, 11);
    const float p1 = 0.5f, p2 = 0.3f, p3 = 0.5f, p5 = 1.0f;
    auto p = makeParams(0.0f, p1, p2, p3, p5);
    const Image dst = run(MP_calcPixelHDRquadriclinear, w, h, img, p.get());

    const float bp = (1.0f - p1) * 1.99f + 0.001f, W = std::pow(2.0f * p2, 3.0f);
    auto curved = [&](int x, int y) {
        const int l = std::min(65535, lumIndex(img.data() + (y * w + x) * 3, 16384.0f));
        return int(std::pow(float(l) * kInv, p5) * 65535.0f);
    };
    // Neighbours close to the centre's level count most. A difference of 0 gets 1000, the value
    // the formula tends to, and the result is never 0, so the division by total below is defined.
    auto I = [](int d) { return d == 0 ? 1000.0f : 1.0f / (float(d) * kInv + 0.001f); };
    const int L0 = curved(1, 1);
    float sum = 0.0f, total = 0.0f;
    for (auto [x, y] : {std::pair{1, 0}, {0, 1}, {2, 1}, {1, 2}}) {
        const int d = std::abs(L0 - curved(x, y));
        sum += I(d) * std::pow(float(d) * kInv, 4.0f * bp);
        total += I(d);
    }
    const float DN = (1.0f - std::fabs(p3 - float(L0) * kInv)) * W * 150.0f;
    // A weighted mean of the powered differences, limited to 1 before the roots are taken.
    const float v = std::min(DN * sum / total, 1.0f);
    // Three square roots make an eighth root, which lifts small contrasts strongly: 1/256 becomes
    // 0.5.
    EXPECT_NEAR(dst[4], code(std::sqrt(std::sqrt(std::sqrt(v)))), 1);
}

TEST_F(HdrWeight, DetailCrossPathAtAPixel)
{
    const int w = 3, h = 3;
    Image img = noiseImage(w, h, 5);
    const float p2 = 0.6f, p3 = 0.5f, p5 = 1.0f;
    auto p = makeParams(0.0f, 0.0f, p2, p3, p5);
    const Image dst = run(MP_calcPixelHDRdetail, w, h, img, p.get());
    const float W = std::pow(2.0f * p2, 3.0f);
    auto level = [&](int x, int y) {
        // Positions outside the patch repeat the border pixel, so a difference across the border
        // is 0. The energies of the four neighbours need this, as each reaches one pixel beyond
        // the 3 x 3 patch.
        x = std::clamp(x, 0, w - 1);
        y = std::clamp(y, 0, h - 1);
        return std::pow(float(lumIndex(img.data() + (y * w + x) * 3, 16383.0f)) * kInv, 1.0f) * 65535.0f;
    };
    auto energy = [&](int x, int y) {
        const float l0 = level(x, y);
        const float a = level(x + 1, y) - l0, b = level(x, y - 1) - l0, c = level(x, y + 1) - l0,
                    d = level(x - 1, y) - l0;
        return a * a + b * b + c * c + d * d;
    };
    // The squared differences are gathered at the centre and at its four direct neighbours, 20
    // terms in all, so the result depends on pixels up to two steps away.
    const float S = energy(1, 1) + energy(1, 0) + energy(0, 1) + energy(2, 1) + energy(1, 2);
    const unsigned short *c = img.data() + 4 * 3;
    // 5461 is 16384 / 3 truncated, so this is the channel mean in fixed point; white gives 65531.
    // The centre weight uses this mean, while the energies use the luminance.
    const int mean = int((std::int64_t(c[0] + c[1] + c[2]) * 5461) >> 14);
    const float v = std::sqrt(S / 65535.0f / 65535.0f) * ((1.0f - std::fabs(p3 - float(mean) * kInv)) * 0.2f * W);
    EXPECT_NEAR(dst[4], code(v), 2);
}

struct NamedOp {
    const char *name;
    MP_OperatorFunc op;
};
// Shared by the flat, edge, thread-count and damaged-block tests, so a member added here is run by
// each of them. Two of them skip "lumentropy" by comparing this string; renaming it would end the
// skip.
const NamedOp kNeighbourOps[] = {
    {"linear", MP_calcPixelHDRlinear},     {"loglinear", MP_calcPixelHDRloglinear},
    {"quadric", MP_calcPixelHDRquadriclinear}, {"satlig", MP_calcPixelHDRsatlig},
    {"lumentropy", MP_calcPixelHDRlumentropy}, {"lumrgb", MP_calcPixelHDRlumrgb},
    {"detail", MP_calcPixelHDRdetail},     {"rgbdetail", MP_calcPixelHDRrgbdetail},
};

// From any pixel of a 9 x 7 image a radius of 5 reaches past a border, so the window path's border
// handling is exercised too.
TEST_F(HdrWeight, UniformGreyImageHasNoContrastInBothPaths)
{
    for (float radius : {0.0f, 0.1f}) // cross path, window path (r = 5)
        for (const NamedOp &o : kNeighbourOps) {
            if (std::string(o.name) == "lumentropy")
                continue; // weighs the level itself, not only differences
            auto p = makeParams(radius, 0.3f, 0.9f, 0.5f, 1.0f);
            // Weights whose 14-bit forms add up to exactly 16384, so that a
            // grey pixel's luminance equals its channels.
            p->lumr = 0.25f;
            p->lumg = 0.5f;
            p->lumb = 0.25f;
            Image img(9 * 7 * 3, 30000);
            for (unsigned short v : run(o.op, 9, 7, img, p.get()))
                ASSERT_EQ(v, 1) << o.name << " r " << radius;
        }
}

TEST_F(HdrWeight, EdgeWeighsMoreThanFlatArea)
{
    const int w = 24, h = 8;
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                img[(std::size_t(y) * w + x) * 3 + ch] = x < w / 2 ? 12000 : 40000 + 6000 * ch;
    // 0.08 gives a radius of 4, so the windows at columns 1 and 2 end at columns 5 and 6, well
    // inside the flat left half, which ends at column 11. The right half is coloured, which gives
    // members that compare channels something to measure.
    for (float radius : {0.0f, 0.08f})
        for (const NamedOp &o : kNeighbourOps) {
            auto p = makeParams(radius, 0.5f, 0.8f, 0.5f, 1.0f);
            const Image dst = run(o.op, w, h, img, p.get());
            const int y = h / 2;
            if (std::string(o.name) == "lumentropy")
                continue; // weighs the level too; saturated here on both sides
            EXPECT_GT(dst[y * w + w / 2], dst[y * w + 2]) << o.name << " r " << radius;
            EXPECT_EQ(dst[y * w + 1], 1) << o.name << " r " << radius;
        }
}

TEST_F(HdrWeight, LogLinearBlackPixelsGetADefinedLeastWeight)
{
    // Black centre, black neighbourhoods and black next to bright: the log
    // level of black is -infinity; the map must still be 1..65535 and black
    // areas weigh least.
    const int w = 8, h = 6;
    Image img(std::size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 5; x < w; ++x)
            for (int ch = 0; ch < 3; ++ch)
                img[(std::size_t(y) * w + x) * 3 + ch] = 20000 + 3000 * x + 500 * y;
    // 0.06 gives a radius of 3: column 0 sees only black, column 4 reaches into the bright block
    // that starts at column 5, and column 6 sees both. The slopes inside the block provide
    // contrast there too.
    for (float radius : {0.0f, 0.06f}) {
        auto p = makeParams(radius, 0.5f, 0.8f, 0.5f, 1.0f);
        const Image dst = run(MP_calcPixelHDRloglinear, w, h, img, p.get());
        for (int y = 0; y < h; ++y) {
            EXPECT_EQ(dst[y * w + 0], 1) << "black area, r " << radius;
            EXPECT_EQ(dst[y * w + 4], 1) << "black beside bright, r " << radius;
            EXPECT_GT(dst[y * w + 6], 1) << "bright with contrast, r " << radius;
        }
    }
}

TEST_F(HdrWeight, ResultsDoNotDependOnTheThreadCount)
{
    // 150 rows make several waves at one thread and one wave at seven.
    const int w = 23, h = 150;
    const Image src = noiseImage(w, h, 42);
    std::vector<NamedOp> all(std::begin(kNeighbourOps), std::end(kNeighbourOps));
    all.push_back({"entropy", MP_calcPixelFastHDRentropy});
    all.push_back({"rgrbgb", MP_calcPixelFastHDRrgrbgb});
    for (const NamedOp &o : all) {
        auto p = makeParams(0.06f, 0.4f, 0.7f, 0.5f, 0.9f);
        // Only the thread count differs between the two runs, and the images must match exactly,
        // with no tolerance. SetUp restores the setting for the next test.
        MP_resetSettings(1, 1920, 1080);
        const Image one = run(o.op, w, h, src, p.get());
        MP_resetSettings(7, 1920, 1080);
        const Image seven = run(o.op, w, h, src, p.get());
        EXPECT_EQ(one, seven) << o.name;
        EXPECT_NE(one.back(), 0) << o.name << ": last row unwritten";
    }
}

// A plane of 8 MB or more is written past the cache in 16-byte blocks; an
// odd width and a plane that starts off a 16-byte boundary make every piece
// begin and end inside a block. Every code must be the one the two halves,
// small enough for ordinary stores, give on their own.
TEST_F(HdrWeight, LargePlanesGiveTheCodesOfTheirHalves)
{
    // 2051 * 2048 codes of 2 bytes are 8400896 bytes, just above 8 MB (8388608); each half is
    // about 4.2 million bytes and stays below.
    const int w = 2051, h = 2048, top = h / 2;
    const Image src = noiseImage(w, h, 17);
    // Only per-pixel members can be checked this way. A neighbourhood member would see a border at
    // the cut between the halves and give other weights there.
    const NamedOp pixelOps[] = {{"average", MP_calcPixelHDRaverage},         {"entropy", MP_calcPixelFastHDRentropy},
                                {"maxentropy", MP_calcPixelFastHDRmaxentropy}, {"absdist", MP_calcPixelFastHDRabsdist},
                                {"rgbabsdist", MP_calcPixelFastHDRrgbabsdist}, {"distance", MP_calcPixelFastHDRdistance},
                                {"rgrbgb", MP_calcPixelFastHDRrgrbgb}};
    MP_resetSettings(7, 1920, 1080);
    for (const NamedOp &o : pixelOps) {
        auto p = makeParams(0.0f, 0.4f, 0.7f, 0.5f, 0.9f);
        // The extra leading element shifts the plane by 2 bytes and also serves as a guard: it
        // must still be 0 after the call.
        Image whole(std::size_t(w) * h + 1, 0);
        unsigned short *plane = whole.data() + 1; // off the 16-byte grid
        ASSERT_EQ(o.op(w, h, const_cast<unsigned short *>(src.data()), plane, 6, 2, p.get()), 0) << o.name;
        Image halves(std::size_t(w) * h, 0);
        unsigned short *s = const_cast<unsigned short *>(src.data());
        ASSERT_EQ(o.op(w, top, s, halves.data(), 6, 2, p.get()), 0) << o.name;
        // The source offset counts three channels per pixel, the output offset one weight per
        // pixel.
        ASSERT_EQ(o.op(w, h - top, s + std::size_t(w) * top * 3, halves.data() + std::size_t(w) * top, 6, 2, p.get()),
                  0)
            << o.name;
        EXPECT_TRUE(std::equal(halves.begin(), halves.end(), plane)) << o.name;
        EXPECT_EQ(whole[0], 0) << o.name << ": wrote before the plane";
    }
}

TEST_F(HdrWeight, DamagedParametersStayInsideTheTables)
{
    // Radius far beyond the table, non-finite values, a zero quality step and
    // odd luminance weights: every member still writes 1..65535.
    const int w = 12, h = 9;
    const Image src = noiseImage(w, h, 9);
    std::vector<NamedOp> all(std::begin(kNeighbourOps), std::end(kNeighbourOps));
    all.push_back({"distance", MP_calcPixelFastHDRdistance});
    all.push_back({"rgrbgb", MP_calcPixelFastHDRrgrbgb});
    for (const NamedOp &o : all) {
        auto p = makeParams(0.1f, NAN, INFINITY, 3.0f, -2.0f);
        // Set after makeParams, which converts p0 * 50 to int: a value this large would make that
        // conversion undefined. The same goes for the widths below, which makeParams would
        // otherwise overwrite.
        p->p[0][0] = 1.0e30f;
        p->loopstep = 0;
        p->cpu_loopstep_mulitplier = 0.0f;
        // These weights can push a luminance above 65535 for a red pixel and below 0 for a blue
        // one, so an index must be limited before it reaches a table.
        p->lumr = 3.0f;
        p->lumb = -1.0f;
        for (int i = 0; i < 1001; ++i)
            p->lx[i] = 30000;
        for (unsigned short v : run(o.op, w, h, src, p.get()))
            ASSERT_GE(v, 1) << o.name;
    }
}

// Each call has a single fault: a null source, output or parameter block returns -2, a width of 0
// returns -7. The output is filled with 9 beforehand to show that a refused call writes nothing.
// The operators are called directly because run() expects success.
TEST_F(HdrWeight, MissingBuffersAndBadSizes)
{
    auto p = makeParams(0.0f, 0.0f, 0.5f, 0.5f, 1.0f);
    Image img(12, 7), dst(4, 9);
    EXPECT_EQ(MP_calcPixelHDRlinear(2, 2, nullptr, dst.data(), 6, 2, p.get()), -2);
    EXPECT_EQ(MP_calcPixelFastHDRentropy(2, 2, img.data(), nullptr, 6, 2, p.get()), -2);
    EXPECT_EQ(MP_calcPixelHDRaverage(2, 2, img.data(), dst.data(), 6, 2, nullptr), -2);
    EXPECT_EQ(MP_calcPixelHDRdetail(0, 2, img.data(), dst.data(), 6, 2, p.get()), -7);
    for (unsigned short v : dst)
        EXPECT_EQ(v, 9);
}

// The names are only looked up, apart from the average member, which is also run through the
// dispatcher. Its slider of 1 must give 65535 in the last of the 12 pixels.
TEST_F(HdrWeight, DispatcherReachesEveryMember)
{
    const char *names[] = {"MP_calcPixelHDRaverage", "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRdistance",
                           "MP_calcPixelFastHDRrgrbgb", "MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlumrgb",
                           "MP_calcPixelHDRlinear", "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear",
                           "MP_calcPixelHDRsatlig", "MP_calcPixelFastHDRabsdist", "MP_calcPixelHDRdetail",
                           "MP_calcPixelHDRrgbdetail", "MP_calcPixelFastHDRrgbabsdist",
                           "MP_calcPixelFastHDRmaxentropy"};
    for (const char *n : names)
        EXPECT_EQ(MP_isKernelBuilt(n), 1) << n;
    auto p = makeParams(0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    Image img(4 * 3 * 3, 100), dst(12, 0);
    EXPECT_EQ(MP_calcKernelCPU("MP_calcPixelHDRaverage", 4, 3, img.data(), dst.data(), 6, 2, p.get(), 0, 0.0f, 1.0f),
              0);
    EXPECT_EQ(dst[11], 65535);
}

} // namespace hdrweighttest
} // namespace
