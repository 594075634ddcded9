/*
 * Tests the per-channel and the luminance Retinex operators from the inside out: the recursive
 * Gauss line and its coefficients, the choice of scales, the cores, then the complete operators
 * with mask, opacity and geometry. Most operator tests loop over kOps, take a parameter block from
 * makeParams and call through run, which hands the operator private copies of source and block.
 * Expected pixels are computed at run time, by double precision references or from a second run
 * with plain settings, and mostly compared within one code because results are truncated to
 * integers. The fixture resets the thread count before each test and removes stop flag, progress
 * callback and buffers after it, since these are global to the engine.
 */
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/tonemapping/MP_retinex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace retinex_test {

using Image = std::vector<unsigned short>;
using OpFn = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

// Ties an operator to the name the dispatcher finds it by; one test calls both ways and expects
// equal pixels. The luminance flag selects the reference formula, the strength exponent, the
// number of blurs and the Precalc signature.
struct Op {
    const char *name;
    OpFn fn;
    bool luminance;
};

const Op kOps[] = {
    {"MP_calcPixelRetinex", MP_calcPixelRetinex, false},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex, true},
};

// Scales from row 0, strength 1, contrast 0, masking curve at 1, layer mode
// 0 at 100 %, no geometry.
MP_Params makeParams(float scales = 0.0f, float strength = 1.0f, float contrast = 0.0f)
{
    MP_Params p{};
    p.loopstep = 1;
    // The weights add up to exactly 1, so a grey pixel's luminance equals its code.
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = scales;
    p.p[1][0] = strength;
    p.p[2][0] = contrast;
    // Six curve points stored as x, y pairs, x from 0 to 1 in steps of 0.2. With every y at 1 the
    // Retinex result gets full weight at any brightness.
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = 1.0f;
    }
    p.p[6][1] = 100.0f;
    return p;
}

// The generator's sequence is fixed by the standard but the distribution's mapping is not, so
// pixels may differ between standard libraries. Tests must compare with computed values, not
// stored ones.
Image noiseImage(int w, int h, unsigned seed)
{
    Image img(std::size_t(w) * h * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    for (auto &v : img)
        v = (unsigned short)d(rng);
    return img;
}

// Taking p by value keeps the caller's block unchanged whatever the operator does with its
// pointer. The return code is checked here unless the caller asks for it through rc.
Image run(OpFn fn, const Image &src, int w, int h, MP_Params p, int *rc = nullptr)
{
    // Prefilled with an arbitrary code so that pixels the operator fails to write stand out.
    Image dst(src.size(), 12345);
    Image in = src;
    const int r = fn(w, h, in.data(), dst.data(), 6, 6, &p);
    if (rc)
        *rc = r;
    else
        EXPECT_EQ(r, 0);
    return dst;
}

int maxDiff(const Image &a, const Image &b)
{
    int m = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

class Retinex : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    void TearDown() override
    {
        MP_UI_SetStopFlag(0);
        // The dispatcher test's callback appends to vectors; left installed, it would go on
        // collecting from later tests.
        MP_setProgressCallback(nullptr);
        MP_ClearBuffer();
    }
};

// A bright window (about 52000 codes) in a dark room (about 700 codes), both
// textured with a 2 x 2 checker.
constexpr int kW = 64, kH = 48;
// 24 x 24 pixels. The margins to the image border leave the surrounding room wide enough for
// regionStats to find pixels on it.
bool inWindow(int x, int y) { return x >= 36 && x < 60 && y >= 8 && y < 32; }

Image hdrScene()
{
    Image img(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool win = inWindow(x, y);
            // Two-pixel checks give codes of 46000 and 58000 in the window, 450 and 950 in the
            // room. The means are a factor of about 74 apart.
            const int texture = ((x / 2 + y / 2) & 1) ? 1 : -1;
            const int v = win ? 52000 + texture * 6000 : 700 + texture * 250;
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * kW + x) * 3 + c] = (unsigned short)v;
        }
    return img;
}

// Works only on images kW wide; the weights are those of makeParams.
double lum(const Image &img, int x, int y)
{
    const unsigned short *p = &img[(std::size_t(y) * kW + x) * 3];
    return 0.25 * p[0] + 0.5 * p[1] + 0.25 * p[2];
}

// Mean luminance and mean absolute step to the right and lower neighbour
// inside a region, its outer three pixels left out.
void regionStats(const Image &img, bool window, double *mean, double *contrast)
{
    double sum = 0.0, steps = 0.0;
    int n = 0, ns = 0;
    // The upper limits keep x + 4 and y + 4 inside the image: the last x is 59, and 59 + 4 = 63.
    for (int y = 3; y < kH - 4; ++y)
        for (int x = 3; x < kW - 4; ++x) {
            bool inside = true;
            // The block reaches one pixel further right and down because the contrast also reads x
            // + 1 and y + 1, which need the same margin of three. For the window this leaves x 39
            // to 55 and y 11 to 27, 289 pixels.
            for (int dy = -3; dy <= 4 && inside; ++dy)
                for (int dx = -3; dx <= 4 && inside; ++dx)
                    inside = inWindow(x + dx, y + dy) == window;
            if (!inside)
                continue;
            sum += lum(img, x, y);
            ++n;
            // On a two-pixel checker only about every second step crosses an edge, so the mean
            // step is near half the difference between the checks: roughly 250 in the room.
            steps += std::fabs(lum(img, x + 1, y) - lum(img, x, y)) + std::fabs(lum(img, x, y + 1) - lum(img, x, y));
            ns += 2;
        }
    *mean = sum / n;
    *contrast = steps / ns;
}

// The stretched core value of a flat image of colour rgb, channel c, in
// double precision: the blur of a flat plane is the plane itself.
int flatReference(bool luminance, const unsigned short *rgb, int c, float contrast, const MP_Params &p)
{
    // The 3 comes from adding 1 to each channel, which keeps the logarithm defined for black.
    const double S = std::log(double(rgb[0]) + rgb[1] + rgb[2] + 3.0);
    double F;
    if (!luminance) {
        const double X1 = rgb[c] + 1.0;
        F = (std::log(128.0 * X1) - S) * (std::log(X1) - std::log(rgb[c] / 256.0 + 1.0));
    } else {
        const double Y = (rgb[0] * double(p.lumr) + rgb[1] * double(p.lumg) + rgb[2] * double(p.lumb)) / 256.0 + 1.0;
        // The luminance operator holds dark channels at 8. Black then gives F = (ln 1024 - ln 3) x
        // ln 8, about 12.13, where the per-channel formula gives 0. At contrast 1 that is visible:
        // d = 3.5, the range starts at 9.5, and the result is about 8200.
        const double X = std::max(rgb[c] + 1.0, 8.0);
        F = (std::log(128.0 * X) - S) * (std::log(X) - std::log(Y));
    }
    // A higher contrast argument widens the stretched range and so flattens the output: d runs
    // from 1 to 2.5 per channel and from 1.25 to 3.5 for luminance.
    const double d = luminance ? contrast * 2.25 + 1.25 : contrast * 1.5 + 1.0;
    // Maps 20 - 3d to 0 and 20 + 3d to 65535. With d = 1 the range is 17 to 23, and anything
    // beyond is clipped.
    return int(std::clamp((F - (20.0 - 3.0 * d)) * 65535.0 / (6.0 * d), 0.0, 65535.0));
}

TEST(RetinexGauss, CoefficientsOfTheThreeSigmaRanges)
{
    // 0.5 and 2.5 sit on the limits and belong to the range above them, so a < turned into <= in
    // the engine would pick the wrong formula for them.
    for (double sigma : {0.3, 0.5, 2.0, 2.5, 52.0, 127.0}) {
        SCOPED_TRACE(sigma);
        const double q = sigma < 0.5   ? 0.1147705
                         : sigma < 2.5 ? 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sigma)
                                       : 0.98711 * sigma - 0.96330;
        const double b0 = 1.57825 + 2.44413 * q + 1.4281 * q * q + 0.422205 * q * q * q;
        const double b1 = 2.44413 * q + 2.85619 * q * q + 1.26661 * q * q * q;
        const double b2 = -(1.4281 * q * q + 1.26661 * q * q * q);
        const double b3 = 0.422205 * q * q * q;
        const MP_RecursiveGaussCoefficients c = MP_calcRecursiveGaussCoefficients(sigma);
        EXPECT_DOUBLE_EQ(c.b0, b0);
        EXPECT_DOUBLE_EQ(c.b1, b1);
        EXPECT_DOUBLE_EQ(c.b2, b2);
        EXPECT_DOUBLE_EQ(c.b3, b3);
        // B is the input gain that makes a constant line come out at its own level. At large sigma
        // it is the tiny difference of two numbers near 1, so the tolerance is absolute rather
        // than relative.
        EXPECT_NEAR(c.B, 1.0 - (b1 + b2 + b3) / b0, 1e-15);
        EXPECT_GT(c.B, 0.0);
    }
}

TEST(RetinexGauss, LineBehavesLikeAGaussianOfThatSigma)
{
    const int n = 4001, centre = 2000; // long enough that the ends do not matter
    // The recursion looks back three samples, so each work line needs three entries more than the
    // line itself.
    std::vector<double> fwd(n + 3), bwd(n + 3);
    for (float sigma : {2.0f, 5.125f, 30.0f, 127.0f}) {
        SCOPED_TRACE(sigma);
        const MP_RecursiveGaussCoefficients c = MP_calcRecursiveGaussCoefficients(sigma);
        std::vector<float> impulse(n, 0.0f), out(n, -1.0f);
        impulse[centre] = 1.0f;
        MP_recursiveGaussLine(impulse.data(), out.data(), fwd.data(), bwd.data(), n, 1, c);
        // The response to a single 1 shows the filter's properties: its sum is the gain, its mean
        // the shift, which the forward and backward passes must cancel, and the root of its
        // variance the effective sigma.
        double sum = 0.0, mean = 0.0, var = 0.0;
        for (int i = 0; i < n; ++i) {
            sum += out[i];
            mean += double(out[i]) * i;
        }
        mean /= sum;
        for (int i = 0; i < n; ++i)
            var += double(out[i]) * (i - mean) * (i - mean);
        var /= sum;
        EXPECT_NEAR(sum, 1.0, 2e-3);
        EXPECT_NEAR(mean, centre, 0.05);
        EXPECT_NEAR(std::sqrt(var), sigma, 0.15 * sigma); // the recursive form runs a little wide
        EXPECT_GT(out[centre], out[centre + int(sigma) + 1]);

        // The same line laid out as a column (stride 3), blurred in place.
        std::vector<float> column(std::size_t(n) * 3, 7.0f);
        // The columns on either side hold 7 and must survive, which shows that the stride is kept.
        // The result must equal the row version bit for bit, since stride and in-place use may
        // change only where samples are read and written, not the arithmetic.
        for (int i = 0; i < n; ++i)
            column[std::size_t(i) * 3 + 1] = impulse[i];
        MP_recursiveGaussLine(column.data() + 1, column.data() + 1, fwd.data(), bwd.data(), n, 3, c);
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(column[std::size_t(i) * 3 + 1], out[i]) << i;
            ASSERT_EQ(column[std::size_t(i) * 3], 7.0f);
        }

        // A constant line and a line of one sample come back unchanged, also
        // at the largest scale where B is about 2e-6.
        for (float v : {1.0f, 123.5f, 257.0f}) {
            // A constant line tests how both passes are started at the ends: a wrong start value
            // would show as a drift near the border. With B this small, rounding errors are
            // magnified enormously, so the work lines are double.
            std::vector<float> flat(n, v), flatOut(n);
            MP_recursiveGaussLine(flat.data(), flatOut.data(), fwd.data(), bwd.data(), n, 1, c);
            for (float f : flatOut)
                ASSERT_NEAR(f, v, v * 1e-6f);
            float oneOut = 0.0f;
            MP_recursiveGaussLine(&v, &oneOut, fwd.data(), bwd.data(), 1, 1, c);
            EXPECT_NEAR(oneOut, v, v * 1e-6f);
        }
    }
}

TEST(RetinexScales, CountFromRowZeroAndSigmasFromTheImageSize)
{
    struct Case {
        float row0;
        int width, height;
        std::vector<float> sigmas;
    };
    // The sigmas follow 2 + L/2 x (k / (K - 1))^2, where L is the larger side / 20 held between 20
    // and 250. For 2000 x 1000, L = 100, and k = 1 of K = 5 gives 2 + 50 / 16 = 5.125. The counts
    // follow 1 + int(4 x row0), held to 1 to 5, so 0.24 still means one scale and 0.25 two; NAN
    // counts as the lowest setting.
    const Case cases[] = {
        {0.0f, 64, 48, {2.0f}},
        {1.0f, 2000, 1000, {2.0f, 5.125f, 14.5f, 30.125f, 52.0f}},
        {0.5f, 1000, 2000, {2.0f, 14.5f, 52.0f}}, // L = 100 from the larger side
        {1.0f, 399, 10, {2.0f, 2.625f, 4.5f, 7.625f, 12.0f}}, // L held at 20
        {0.24f, 399, 10, {2.0f}},
        {0.25f, 10, 10, {2.0f, 12.0f}},
        {1.0f, 5000, 10, {2.0f, 9.8125f, 33.25f, 72.3125f, 127.0f}},
        {1.0f, 32767, 32767, {2.0f, 9.8125f, 33.25f, 72.3125f, 127.0f}}, // L held at 250
        {7.0f, 64, 48, {2.0f, 2.625f, 4.5f, 7.625f, 12.0f}},
        {-3.0f, 64, 48, {2.0f}},
        {NAN, 64, 48, {2.0f}},
        {INFINITY, 64, 48, {2.0f, 2.625f, 4.5f, 7.625f, 12.0f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.row0 << " " << c.width << "x" << c.height);
        MP_Params p = makeParams(c.row0);
        const int K = MP_getRetinexScaleCount(&p);
        ASSERT_EQ(K, int(c.sigmas.size()));
        float s[5] = {};
        EXPECT_EQ(MP_calcRetinexScales(c.width, c.height, K, s), K);
        for (int k = 0; k < K; ++k)
            EXPECT_FLOAT_EQ(s[k], c.sigmas[k]) << k;
    }
    float s[5];
    // The count is limited here as well, which keeps a caller's array of five from being overrun.
    EXPECT_EQ(MP_calcRetinexScales(64, 48, 99, s), 5);
    EXPECT_EQ(MP_calcRetinexScales(64, 48, -4, s), 1);
}

TEST_F(Retinex, FlatImagesGiveTheStretchedRestorationValue)
{
    // Covers grey, full white, black and strongly coloured pixels with a zero or nearly zero
    // channel, where the logarithms and the luminance floor matter most.
    const unsigned short colours[][3] = {{30000, 30000, 30000}, {65535, 65535, 65535}, {0, 12000, 50000},
                                         {0, 0, 0}, {300, 5, 40000}};
    struct Size {
        int w, h;
    };
    // Neither the size nor the number of scales enters the reference, so one expected value must
    // hold for all of them. The sizes include lines of a single sample, and 5000 x 2, where the
    // largest sigma of 127 far exceeds the height.
    for (const Op &o : kOps)
        for (const auto &rgb : colours)
            for (float contrast : {0.0f, 1.0f})
                for (float scales : {0.0f, 1.0f})
                    for (Size sz : {Size{64, 48}, Size{1, 1}, Size{1, 17}, Size{23, 1}, Size{5000, 2}}) {
                        SCOPED_TRACE(testing::Message() << o.name << " " << rgb[0] << "," << rgb[1] << ","
                                                        << rgb[2] << " contrast " << contrast << " scales "
                                                        << scales << " " << sz.w << "x" << sz.h);
                        const MP_Params p = makeParams(scales, 1.0f, contrast);
                        Image img(std::size_t(sz.w) * sz.h * 3);
                        for (std::size_t i = 0; i < img.size(); ++i)
                            img[i] = rgb[i % 3];
                        const Image out = run(o.fn, img, sz.w, sz.h, p);
                        for (int c = 0; c < 3; ++c) {
                            const int expected = flatReference(o.luminance, rgb, c, contrast, p);
                            for (std::size_t i = c; i < out.size(); i += 3)
                                ASSERT_NEAR(out[i], expected, 1) << "channel " << c << " at " << i / 3;
                        }
                    }
}

// The core in plain double precision for a small image: cascaded row and
// column blurs, log sums, colour restoration and stretch.
std::vector<int> coreReference(bool luminance, const Image &img, int w, int h, int K, double d, const MP_Params &p)
{
    const std::size_t n = std::size_t(w) * h;
    // Scales, coefficients and line filter come from the engine and have tests of their own. What
    // this reference checks is their combination: order of the blurs, averaging of the logs,
    // restoration and stretch.
    float sigmas[5];
    MP_calcRetinexScales(w, h, K, sigmas);
    std::vector<double> acc(n * 3, 0.0);
    // Shared by rows and columns, hence sized for the longer side plus the three extra entries.
    std::vector<double> fwd(std::max(w, h) + 3), bwd(std::max(w, h) + 3);
    const int planes = luminance ? 1 : 3;
    for (int c = 0; c < planes; ++c) {
        std::vector<float> a(n), b(n);
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned short *px = &img[i * 3];
            const double v = luminance ? px[0] * double(p.lumr) + px[1] * double(p.lumg) + px[2] * double(p.lumb)
                                       : double(px[c]);
            // Brings codes to the range 1 to just under 257, so the logarithm of a black plane is
            // 0 instead of minus infinity.
            a[i] = float(v / 256.0 + 1.0);
        }
        // Rows go from a to b and columns back from b to a, so each scale blurs the output of the
        // scale before it, not the original plane. Restarting from the original would give
        // narrower blurs from the second scale on.
        for (int k = 0; k < K; ++k) {
            const MP_RecursiveGaussCoefficients co = MP_calcRecursiveGaussCoefficients(sigmas[k]);
            for (int y = 0; y < h; ++y)
                MP_recursiveGaussLine(&a[std::size_t(y) * w], &b[std::size_t(y) * w], fwd.data(), bwd.data(), w, 1,
                                      co);
            for (int x = 0; x < w; ++x)
                MP_recursiveGaussLine(&b[x], &a[x], fwd.data(), bwd.data(), h, w, co);
            // The luminance variant has a single plane and keeps its sum in the third entry of the
            // pixel; the lookup below must use the same index.
            for (std::size_t i = 0; i < n; ++i)
                acc[i * 3 + (luminance ? 2 : c)] += std::log(double(a[i]));
        }
    }
    std::vector<int> out(n * 3);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned short *px = &img[i * 3];
        const double S = std::log(double(px[0]) + px[1] + px[2] + 3.0);
        for (int c = 0; c < 3; ++c) {
            const double X = luminance ? std::max(px[c] + 1.0, 8.0) : px[c] + 1.0;
            // Dividing the sum of logs by K gives the log of the geometric mean of the scales.
            const double blurred = acc[i * 3 + (luminance ? 2 : c)] / K;
            const double F = (std::log(128.0 * X) - S) * (std::log(X) - blurred);
            out[i * 3 + c] = int(std::clamp((F - (20.0 - 3.0 * d)) * 65535.0 / (6.0 * d), 0.0, 65535.0));
        }
    }
    return out;
}

TEST_F(Retinex, CoresMatchAPlainReferenceOnATexturedImage)
{
    // Unequal, odd sides make an exchange of width and height or a wrong column stride visible.
    const int w = 29, h = 17;
    const Image img = noiseImage(w, h, 23);
    const MP_Params p = makeParams();
    for (bool luminance : {false, true})
        for (int K : {1, 3, 5})
            for (float d : {1.0f, 2.2f}) {
                SCOPED_TRACE(testing::Message() << (luminance ? "luminance" : "per channel") << " K " << K << " d "
                                                << d);
                Image result(img.size(), 9);
                // The cores take scale count and d directly, so the parameter block matters only
                // for the luminance weights, and only that core receives it.
                const int rc = luminance
                    ? MP_calcLumRetinex(img.data(), result.data(), w, h, 3, d, K, 0, 0.0f, 1.0f, &p)
                    : MP_calcRetinex(img.data(), result.data(), w, h, 3, d, K, 0, 0.0f, 1.0f);
                ASSERT_EQ(rc, 0);
                const std::vector<int> expected = coreReference(luminance, img, w, h, K, d, p);
                for (std::size_t i = 0; i < result.size(); ++i)
                    ASSERT_NEAR(result[i], expected[i], 1) << "pixel " << i / 3 << " channel " << i % 3;
            }
}

TEST_F(Retinex, StretchPutsTheValueTwentyInTheMiddle)
{
    // Grey 65535 restores to about 20.8; at contrast 0 (d = 1) the stretch
    // is (F - 17) x 65535 / 6, so 20 would sit at 32767.
    const MP_Params p = makeParams();
    const Image out = run(MP_calcPixelRetinex, Image(std::size_t(8) * 8 * 3, 65535), 8, 8, p);
    // F = ln(128 / 3) x ln(65536 / 257) = 3.7534 x 5.5413, about 20.80, which the stretch turns
    // into a code near 41490.
    const double F = (std::log(128.0 * 65536.0) - std::log(3.0 * 65536.0)) * (std::log(65536.0) - std::log(257.0));
    for (unsigned short v : out)
        ASSERT_NEAR(v, int((F - 17.0) * 65535.0 / 6.0), 1);
    EXPECT_EQ(int((20.0 - 17.0) * (65535.0f / 6.0f)), 32767);
}

TEST_F(Retinex, MaskCurveAndStrengthMixWithTheSource)
{
    const int w = 41, h = 29;
    const Image img = noiseImage(w, h, 5);
    struct Case {
        float maskY; // < 0: the rising curve y = x
        float strength;
        bool exactSource;
    };
    // Zero mask or zero strength gives the result no weight, and the source must then come back
    // exactly, not merely within one code. Strength 2 goes past the result: 40000 over a source of
    // 10000 gives 70000, which has to be clipped.
    const Case cases[] = {{0.0f, 1.0f, true}, {1.0f, 0.0f, true}, {1.0f, 0.5f, false},
                          {-1.0f, 0.8f, false}, {1.0f, 2.0f, false}};
    for (const Op &o : kOps) {
        // Mask and strength are 1 here, so the weight is 1 and nothing of the source is mixed in.
        // The cases below change only the weight, never this result.
        const Image e = run(o.fn, img, w, h, makeParams(0.5f, 1.0f, 0.3f)); // the Retinex result itself
        for (const Case &cs : cases) {
            SCOPED_TRACE(testing::Message() << o.name << " mask " << cs.maskY << " strength " << cs.strength);
            MP_Params p = makeParams(0.5f, cs.strength, 0.3f);
            for (int i = 0; i < 6; ++i)
                p.p[5][2 * i + 1] = cs.maskY < 0.0f ? 0.2f * float(i) : cs.maskY;
            const Image out = run(o.fn, img, w, h, p);
            if (cs.exactSource) {
                EXPECT_EQ(out, img);
                continue;
            }
            std::vector<float> table(65536);
            const float *m = p.p[5];
            // The block stores x and y alternately, while the table function takes the six x
            // values first and then the six y values.
            MP_fillSplineTable(0, 65536, table.data(), m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7],
                               m[9], m[11]);
            // Luminance strength is bent by a power: 0.5 acts as about 0.57 and 2 as about 1.74,
            // while 0 and 1 stay as they are.
            const float s = o.luminance ? std::pow(cs.strength, 0.8f) : cs.strength;
            for (std::size_t i = 0; i < img.size(); i += 3) {
                const int sum = img[i] + img[i + 1] + img[i + 2];
                // The curve is looked up by the mean of the source pixel, not of the result. The
                // factor just below one third keeps the index in the table: white gives 196605 x
                // 0.33333, so entry 65534.
                const double g = double(table[int(float(sum) * 0.33333f)]) * s;
                for (int c = 0; c < 3; ++c) {
                    const double v = std::clamp(e[i + c] * g + (1.0 - g) * img[i + c], 0.0, 65535.0);
                    ASSERT_NEAR(out[i + c], int(v), 1) << i / 3 << " channel " << c;
                }
            }
        }
    }
}

TEST_F(Retinex, OpacityAndGeometryMixTheResultIn)
{
    const Image img = noiseImage(kW, kH, 9);
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        const Image e = run(o.fn, img, kW, kH, makeParams(0.3f));

        MP_Params half = makeParams(0.3f);
        half.p[6][1] = 50.0f;
        const Image mixed = run(o.fn, img, kW, kH, half);
        // At 50 % each pixel lies midway between source and full result, so a source of 1000 and a
        // result of 3000 give 2000.
        for (std::size_t i = 0; i < img.size(); ++i)
            ASSERT_NEAR(mixed[i], (int(img[i]) + int(e[i])) / 2, 1) << i;

        MP_Params geo = makeParams(0.3f);
        const float set[8] = {1.0f, 0.2f, 1.0f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f}; // a band on the left
        std::copy(set, set + 8, geo.p[7]);
        const Image out = run(o.fn, img, kW, kH, geo);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    const std::size_t i = (std::size_t(y) * kW + x) * 3 + c;
                    // Only columns clearly outside or clearly inside the band are checked. Columns
                    // 0 to 9 and 22 to 39 are left open, so the shape of the transition is not
                    // fixed by this test.
                    if (x >= 40) { // outside: the source, a few codes one lower
                        ASSERT_LE(out[i], img[i]);
                        ASSERT_GE(out[i] + 1, img[i]);
                    } else if (x >= 10 && x < 22) {
                        ASSERT_NEAR(out[i], e[i], 1);
                    }
                }
    }
}

TEST_F(Retinex, ResultDoesNotDependOnTheThreadCountOrOnInPlaceUse)
{
    const int w = 37, h = 23;
    const Image img = noiseImage(w, h, 3);
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        MP_Params p = makeParams(1.0f, 0.9f, 0.4f);
        for (float opacity : {100.0f, 70.0f}) { // the fast and the full mix
            p.p[6][1] = opacity;
            MP_resetSettings(1, 1920, 1080);
            const Image reference = run(o.fn, img, w, h, p);
            // 64 threads exceed the 23 rows, so some threads have no row of their own to work on.
            for (int threads : {2, 3, 8, 64}) {
                MP_resetSettings(threads, 1920, 1080);
                EXPECT_EQ(run(o.fn, img, w, h, p), reference) << threads << " threads";
            }
            Image inPlace = img;
            MP_Params q = p;
            // Source and destination are the same buffer, so this fails if a pixel is overwritten
            // while the operator still needs its source value for a blur or for the mix.
            ASSERT_EQ(o.fn(w, h, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
            EXPECT_EQ(inPlace, reference);
        }
    }
}

TEST_F(Retinex, HighDynamicSceneKeepsDetailInTheRoomAndTheWindow)
{
    const Image img = hdrScene();
    double roomMean, roomContrast, windowMean, windowContrast;
    regionStats(img, false, &roomMean, &roomContrast);
    regionStats(img, true, &windowMean, &windowContrast);
    for (const Op &o : kOps)
        for (float scales : {0.0f, 0.5f, 1.0f}) {
            SCOPED_TRACE(testing::Message() << o.name << " scales " << scales);
            // Contrast 0.5 gives d = 1.75 per channel and 2.375 for luminance, a range wide enough
            // to hold both regions.
            const Image out = run(o.fn, img, kW, kH, makeParams(scales, 1.0f, 0.5f));
            double rm, rc, wm, wc;
            regionStats(out, false, &rm, &rc);
            regionStats(out, true, &wm, &wc);
            // The room's texture comes out of the dark, the window's stays
            // visible below white, and the two regions move closer together.
            EXPECT_GT(rc, 10.0 * roomContrast);
            // 5 % of the range is about 3277 codes, a stricter limit than the tenfold increase,
            // which asks for about 2500.
            EXPECT_GT(rc, 0.05 * 65535.0);
            EXPECT_GT(wc, 0.25 * windowContrast);
            EXPECT_LT(wm, 60000.0);
            EXPECT_GT(wm, rm);
            // The input ratio of about 74 must shrink to below 7.4, while the check before it
            // keeps the window the brighter region.
            EXPECT_LT(wm / rm, 0.1 * windowMean / roomMean);
        }
}

TEST_F(Retinex, DispatcherAndPrecalcVariantsAgreeAndReportProgress)
{
    const int w = 30, h = 20;
    const Image img = noiseImage(w, h, 17);
    // Static because the callback is a plain function pointer: a lambda converts to one only
    // without captures, and it can use static locals without capturing them.
    static std::vector<float> values;
    static std::vector<int> steps;
    MP_setProgressCallback([](int step, float value) {
        steps.push_back(step);
        values.push_back(value);
    });
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        ASSERT_EQ(MP_isKernelBuilt(o.name), 1);
        const MP_Params p = makeParams(1.0f, 0.8f, 0.2f); // five scales
        const Image direct = run(o.fn, img, w, h, p);

        // The direct run above has already reported through the callback, so its entries must go
        // before counting.
        values.clear();
        steps.clear();
        Image in = img, out(img.size());
        MP_Params q = p;
        ASSERT_EQ(MP_calcKernelCPU(o.name, w, h, in.data(), out.data(), 6, 6, &q, 5, 0.2f, 0.5f), 0);
        EXPECT_EQ(out, direct);
        // Five scales on one luminance plane, or on each of three channel planes.
        const std::size_t blurs = o.luminance ? 5 : 15;
        ASSERT_EQ(values.size(), blurs + 4); // each blur, 0.7, 0.8, 0.9, the end
        EXPECT_EQ(steps, std::vector<int>(values.size(), 5));
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        // The blurs share the first 0.7 of the range that starts at 0.2 and is 0.5 long, so the
        // last one reports 0.55 and the end of the call 0.7.
        EXPECT_FLOAT_EQ(values[blurs - 1], 0.2f + 0.7f * 0.5f);
        EXPECT_FLOAT_EQ(values.back(), 0.7f);

        // The Precalc variants work in the lent buffer and leave the end of
        // the range to their caller; they report in the context the
        // dispatcher stored last.
        int step = 0;
        float offset = 0.0f, scale = 0.0f;
        // The Precalc functions take no progress arguments, so the expected values are read back
        // from the stored context, which still holds step 5 from the dispatcher call.
        MP_getProgressContext(&step, &offset, &scale);
        values.clear();
        Image lent(img.size()), second(img.size(), 4242), pre(img.size());
        in = img;
        q = p;
        const int rc = o.luminance ? MP_calcPixelLumRetinexPrecalc(w, h, in.data(), pre.data(), 6, 6, &q,
                                                                   lent.data(), second.data())
                                   : MP_calcPixelRetinexPrecalc(w, h, in.data(), pre.data(), 6, 6, &q, lent.data());
        ASSERT_EQ(rc, 0);
        EXPECT_EQ(pre, direct);
        // The lent buffer started at zero and must have been written, while the second buffer must
        // keep its 4242: the luminance variant requires it but does not write to it.
        EXPECT_NE(lent, Image(img.size()));
        EXPECT_EQ(second, Image(img.size(), 4242));
        ASSERT_FALSE(values.empty());
        // The last report is at 0.9 of the range, 0.2 + 0.9 x 0.5 = 0.65, leaving the rest to the
        // caller.
        EXPECT_FLOAT_EQ(values.back(), offset + 0.9f * scale);
        EXPECT_EQ(step, 5);
    }
}

TEST_F(Retinex, BadArgumentsLeaveTheDestination)
{
    const int w = 12, h = 9;
    Image img = noiseImage(w, h, 1);
    Image dst(img.size(), 777), lent(img.size());
    MP_Params p = makeParams();
    const Image untouched = dst;
    struct Case {
        const char *what;
        int rc;
        int result;
    };
    // All the calls run while this table is built, before the first check, and share one
    // destination. In these cases -1 stands for a missing lent buffer, -2 for a missing image or
    // block or an unsupported channel count, and -7 for a size that is not positive.
    const Case cases[] = {
        {"Retinex precalc without result", -1,
         MP_calcPixelRetinexPrecalc(w, h, img.data(), dst.data(), 6, 6, &p, nullptr)},
        {"LumRetinex precalc without result", -1,
         MP_calcPixelLumRetinexPrecalc(w, h, img.data(), dst.data(), 6, 6, &p, nullptr, lent.data())},
        {"LumRetinex precalc without second buffer", -1,
         MP_calcPixelLumRetinexPrecalc(w, h, img.data(), dst.data(), 6, 6, &p, lent.data(), nullptr)},
        {"dispatcher without source", -2,
         MP_calcKernelCPU("MP_calcPixelRetinex", w, h, nullptr, dst.data(), 6, 6, &p, 0, 0.0f, 1.0f)},
        {"without block", -2, MP_calcPixelRetinex(w, h, img.data(), dst.data(), 6, 6, nullptr)},
        {"zero width", -7, MP_calcPixelLumRetinex(0, h, img.data(), dst.data(), 6, 6, &p)},
        {"negative height", -7, MP_calcPixelRetinex(w, -3, img.data(), dst.data(), 6, 6, &p)},
        {"core without result", -2, MP_calcRetinex(img.data(), nullptr, w, h, 3, 1.0f, 1, 0, 0.0f, 1.0f)},
        {"core with four channels", -2,
         MP_calcLumRetinex(img.data(), dst.data(), w, h, 4, 1.0f, 1, 0, 0.0f, 1.0f, &p)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.result, c.rc) << c.what;
        EXPECT_EQ(dst, untouched) << c.what;
    }
}
} // namespace retinex_test
