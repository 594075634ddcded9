/*
 * Runs the processor tone mappers on small synthetic images and checks them in two ways: against
 * gains worked out in double precision, and by properties such as wrap-around, in-place use and
 * failure codes. A table pairs each mapper with its sampling factor; a test looks up its entry,
 * builds a parameter block for it and passes both to a helper that runs the mapper into a
 * prefilled destination. The fixture starts the engine once, resets its settings before each test
 * and afterwards clears the panorama mode, stop flag, progress callback and buffers, which the
 * engine holds globally. Radius 0 reaches the 3 x 3 worker, a larger radius the kernel worker, and
 * an opacity just under 100 the full worker.
 */
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/tonemapping/MP_tonemapping.h"
#include "engine/shared/MP_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace tonemap_test {

using Image = std::vector<unsigned short>;
using OpFn = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

// Adapter that gives the iterative pass the common OpFn signature. That pass takes two
// caller-owned buffers, which live here just for the one call.
int iterPassOp(int w, int h, unsigned short *src, unsigned short *dst, int a, int b, MP_Params *p)
{
    // The plane holds one value per pixel, the work image three.
    Image plane(std::size_t(w) * h), work(std::size_t(w) * h * 3);
    return MP_calcPixelTMiterPrecalc(w, h, src, dst, a, b, p, plane.data(), work.data());
}

// One mapper as the tests drive it.
struct Op {
    const char *name; // kernel name, or a plain name for the iterative pass
    OpFn fn;
    // Goes into makeParams' step multiplier: 0.9 gives 0.9 x 0.65 x 17.5 = 10.2375, 1.0 gives
    // 11.375. A larger multiplier means a smaller sampling step.
    float loopstepFactor;
    // False for the iterative pass, which the dispatcher and scratch buffer tests therefore skip.
    bool viaDispatcher;
};

// The order matters, because op() returns the first entry that contains the text: "gradlum" finds
// TMgradlum only while that entry stands before TMconstgradlum.
const Op kOps[] = {
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff, 0.9f, true},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog, 0.9f, true},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin, 0.9f, true},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp, 0.9f, true},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal, 0.9f, true},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense, 1.0f, true},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum, 0.9f, true},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum, 0.9f, true},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad, 0.9f, true},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid, 1.0f, true},
    {"iterative pass", iterPassOp, 0.9f, false},
};

// Finds an entry by part of its name, so tests can write "meandiff" for the full kernel name. The
// reference points into the static table and stays valid.
const Op &op(const char *name)
{
    for (const Op &o : kOps)
        if (std::string(o.name).find(name) != std::string::npos)
            return o;
    // A misspelt name ends the test with that name as the message instead of running another
    // mapper.
    throw std::runtime_error(name);
}

// The block as the kernel runner hands it over: default quality settings,
// a masking curve at 1, layer mode 0 at 100 %, no geometry, and the row
// profile for the unrounded radius.
MP_Params makeParams(const Op &o, float radius, float strength, float licomp = 0.0f)
{
    // Value initialisation zeroes the block, so edge protection and the geometry row p[7] are off
    // unless a test sets them.
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    p.previewscalingfactor = 1.0f;
    p.kernel_exponent = 4.0f;
    p.unit_kernel_multiplier = 0.5f;
    // Must come from the same entry as the function that will run; the expected step sizes in the
    // tests depend on it.
    p.cpu_loopstep_mulitplier = o.loopstepFactor * 0.65f * 17.5f;
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    p.p[2][0] = licomp;
    // Six curve points as x, y pairs at x = 0, 0.2 ... 1.0; point 3, for instance, fills p[5][6] =
    // 0.6 and p[5][7] = 1.
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = 1.0f;
    }
    p.p[6][1] = 100.0f;
    // Radius 0.1 gives a profile for 25 pixels and 0.5 one for 125; radius 0 is raised to 1. The
    // kernel size is later cut to a multiple of the step, so the profile can reach a little past
    // it.
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f * 0.5f)), &p);
    return p;
}

// Sets the height of all six curve points and leaves their x positions as makeParams wrote them.
// At 1 the mapper acts fully, at 0 the source should come back.
void setMask(MP_Params &p, float value)
{
    for (int i = 0; i < 6; ++i)
        p.p[5][2 * i + 1] = value;
}

Image uniformImage(int w, int h, unsigned short v) { return Image(std::size_t(w) * h * 3, v); }

// A bright window (about 52000 codes, textured) in a dark room (about 700
// codes, textured): over six stops between the two regions.
constexpr int kW = 64, kH = 48;
// Half-open bounds: columns 36 to 59 and rows 8 to 31, thus 24 x 24 pixels.
bool inWindow(int x, int y) { return x >= 36 && x < 60 && y >= 8 && y < 32; }

Image hdrScene()
{
    Image img(std::size_t(kW) * kH * 3);
    // The fixed seed makes repeated calls return the same image, which tests rely on when they
    // compare separate runs.
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> n(-1, 1);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool win = inWindow(x, y);
            const int texture = ((x / 2 + y / 2) & 1) ? 1 : -1; // 2 x 2 checker
            const int base = win ? 52000 : 700;
            const int amp = win ? 6000 : 250;
            for (int c = 0; c < 3; ++c) {
                const int tint = win ? (c == 2 ? 1500 : 0) : (c == 0 ? 60 : 0);
                // Window values lie between 44500 and 61000, room values between 388 and 1072. The
                // clamp therefore never bites, and no pixel is black or saturated at the start.
                const int v = base + tint + texture * amp + n(rng) * amp / 4;
                img[(std::size_t(y) * kW + x) * 3 + c] = (unsigned short)std::clamp(v, 0, 65535);
            }
        }
    return img;
}

// A diagonal ramp with a small offset between the channels. It contains no zero, so callers may
// divide by its values.
Image smoothImage(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                // The first pixel's red is 0.2, or 13107 codes; the highest blue stays below 0.84,
                // or about 55050.
                const double t = 0.2 + 0.6 * (x + 0.5 * y) / (w + 0.5 * h) + 0.02 * c;
                img[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)(t * 65535.0);
            }
    return img;
}

// Uses the 1/4, 1/2, 1/4 weights that makeParams sets, so the tests measure the same luminance as
// the mappers.
double lum(const Image &img, int w, int x, int y)
{
    const unsigned short *p = &img[(std::size_t(y) * w + x) * 3];
    return 0.25 * p[0] + 0.5 * p[1] + 0.25 * p[2];
}

// Mean absolute luminance step to the right and downwards neighbour, inside
// the region (its outer two pixels left out), in 16-bit codes.
double localContrast(const Image &img, bool window)
{
    double sum = 0.0;
    int n = 0;
    // Stops three short of the far edges because the check below looks up to three pixels ahead.
    for (int y = 2; y < kH - 3; ++y)
        for (int x = 2; x < kW - 3; ++x) {
            bool inside = true;
            // Reaches from -2 to +3 rather than to +2, because the neighbour one step on needs the
            // same two-pixel margin. For the window this leaves columns 38 to 56 and rows 10 to
            // 28, so the strong step at its border never enters the mean.
            for (int dy = -2; dy <= 3 && inside; ++dy)
                for (int dx = -2; dx <= 3 && inside; ++dx)
                    inside = inWindow(x + dx, y + dy) == window;
            if (!inside)
                continue;
            sum += std::fabs(lum(img, kW, x + 1, y) - lum(img, kW, x, y));
            sum += std::fabs(lum(img, kW, x, y + 1) - lum(img, kW, x, y));
            // Two differences were added for this pixel, one to the right and one downwards.
            n += 2;
        }
    return sum / n;
}

// Mean luminance over the whole region, its border pixels included: 576 pixels for the window and
// 2496 for the room.
double meanL(const Image &img, bool window)
{
    double sum = 0.0;
    int n = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (inWindow(x, y) == window) {
                sum += lum(img, kW, x, y);
                ++n;
            }
    return sum / n;
}

// Largest difference of any single channel value, in 16-bit codes. The loop runs over the length
// of a, so b must be at least as long.
int maxDiff(const Image &a, const Image &b)
{
    int m = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

// Runs one mapper from a copy of the source into a fresh image. The block is taken by value, so
// nothing the mapper writes into it reaches the caller.
Image run(const Op &o, const Image &src, int w, int h, MP_Params p, int *rc = nullptr)
{
    // The fill value makes unwritten pixels show up; the failure test compares the returned image
    // with exactly this value.
    Image dst(src.size(), 12345);
    Image in = src;
    const int r = o.fn(w, h, in.data(), dst.data(), 6, 6, &p);
    // A caller that passes rc judges the return code itself; otherwise anything but 0 fails the
    // test. The check is EXPECT because gtest's fatal ASSERT cannot be used in a function that
    // returns a value.
    if (rc)
        *rc = r;
    else
        EXPECT_EQ(r, 0);
    return dst;
}

// Keeps the engine's global state from leaking between tests.
class ToneMap : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        MP_UI_InitEngine("", 4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    // Returns to four threads before each test, since some tests switch to one or seven.
    void SetUp() override
    {
        MP_resetSettings(4, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
    // Undoes here what tests switch on, because a failed ASSERT leaves the test body early and
    // would skip any clean-up written at its end.
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetStopFlag(0);
        MP_setProgressCallback(nullptr);
        MP_ClearBuffer();
    }
};

TEST_F(ToneMap, KernelSizeAndStepFromRowZero)
{
    MP_Params p = makeParams(op("meandiff"), 0.5f, 1.0f);
    int k = 0, ls = 0;
    MP_calcTMkernelSize(&p, &k, &ls);
    EXPECT_EQ(k, 117); // 125 cut to a multiple of the step 1 + 125 / 10
    EXPECT_EQ(ls, 13);
    p.cpu_loopstep_mulitplier = 1.0f * 0.65f * 17.5f; // factor 1.0 divides by 11
    MP_calcTMkernelSize(&p, &k, &ls);
    EXPECT_EQ(ls, 12);
    // Worked through: 125 / 11 = 11, plus 1 gives step 12, and 125 cut to a multiple of 12 is 120.
    EXPECT_EQ(k, 120);

    struct Case {
        float radius;
        int loopstep;
        float multiplier;
    };
    // Radii that are too large, negative or NaN, and steps or multipliers of zero, below zero or
    // far too large.
    const Case odd[] = {{3.0f, 1, 10.2375f},     {1.0e30f, 1, 10.2375f}, {NAN, 1, 10.2375f},
                        {-2.0f, 1, 10.2375f},    {0.3f, 0, 0.0f},        {0.3f, -5, 10.2375f},
                        {0.3f, 1000000, 10.2375f}};
    for (const Case &c : odd) {
        SCOPED_TRACE(c.radius);
        p.p[0][0] = c.radius;
        p.loopstep = c.loopstep;
        p.cpu_loopstep_mulitplier = c.multiplier;
        MP_calcTMkernelSize(&p, &k, &ls);
        // The window loops depend on these bounds: a step of 0 would never advance, and the row
        // profile is read at index 500 + row, so a radius above 500 would leave the table.
        EXPECT_GE(k, 1);
        EXPECT_LE(k, 500);
        EXPECT_GE(ls, 1);
        // A radius of 1 is the one value that need not be a multiple of the step.
        EXPECT_TRUE(k == 1 || k % ls == 0);
    }
}

TEST_F(ToneMap, LuminancePlaneAndKernelWeights)
{
    MP_Params p = makeParams(op("meandiff"), 0.5f, 1.0f);
    Image img = {1000, 2000, 3000, 65535, 65535, 65535};
    Image plane(2);
    MP_calcTMluminancePlane(2, 1, img.data(), plane.data(), &p);
    EXPECT_EQ(plane[0], 2000); // (1000 x 4096 + 2000 x 8192 + 3000 x 4096) >> 14
    EXPECT_EQ(plane[1], 65535);
    // White then sums to 196605, which must be held at 65535; cut to 16 bits it would come out as
    // 65533.
    p.lumr = p.lumg = p.lumb = 1.0f; // weights that do not sum to 1 are held at the top
    MP_calcTMluminancePlane(2, 1, img.data(), plane.data(), &p);
    EXPECT_EQ(plane[0], 6000);
    EXPECT_EQ(plane[1], 65535);

    // Radius 117 with the profile of radius 125: row 0 reaches column 125,
    // whose weight must be there.
    const float *E = MP_getExpTable();
    // About 2.3937 per squared pixel, so the table's last index is reached at twice the squared
    // radius.
    const float scale = 65535.0f / (117.0f * 2.0f * 117.0f);
    MP_calcTMkernelWeights(117, scale, &p);
    EXPECT_EQ(MP_getTMkernelWeight(0, 0), 1.0f);
    EXPECT_EQ(MP_getTMkernelWeight(0, 125), E[int(float(125 * 125) * scale)]);
    // 117² + 125² = 29314 scales to about 70169, beyond the table, so the last entry applies. The
    // negative offsets also show that only the squares count.
    EXPECT_EQ(MP_getTMkernelWeight(-117, -125), E[std::min(int(float(117 * 117 + 125 * 125) * scale), 65535)]);
    // 40² + 3² = 1609, which scales to index 3851.
    EXPECT_EQ(MP_getTMkernelWeight(40, -3), E[int(float(1609) * scale)]);

    // A profile wider than the table is bounded by it.
    MP_calcKernelWidths(800, &p);
    EXPECT_GT(p.lx_max, 500);
    MP_calcTMkernelWeights(900, 1.0f / (500.0f * 500.0f), &p);
    // The farthest corner that can be asked for: (500² + 500²) / 500² = 2.
    EXPECT_EQ(MP_getTMkernelWeight(500, 500), E[2]);
}

// On a uniform grey image every window gives the local mean lum0 and no
// difference, so each member's gain F is a number: the result is
// c0 x (kb + F x ke), kb and ke from the brightness damping and dark
// compression. All three workers must give it.
TEST_F(ToneMap, UniformGreyGivesEachMembersGain)
{
    // Every window mean equals this value, as the luminance weights sum to 1 and the image has a
    // single grey.
    const double c0 = 32768.0 / 65535.0; // plane value 32768 with weights 1/4, 1/2, 1/4
    const double lum0 = c0;
    // The strength 1.001 x 0.999 is cut to a whole 16-bit code, 65534, before the logarithm is
    // taken.
    const double log2v = std::log2(1.0 + std::trunc(1.001f * 0.999f * 65535.0f) / 65535.0);
    struct Case {
        const char *name;
        std::function<double()> gain; // at p[1][0] = 1, no light compression
    };
    // The plain numbers are the formulas of the 3 x 3 test below at strength 1.001 and zero
    // difference. For constgradlum: 0.75 / (0.50001 + 0.01) x 1.001 - 0.001 = 1.47104.
    const Case cases[] = {
        {"meandiff", [&] { return std::pow(c0 * c0 * c0 + 0.001, -0.25); }},
        {"meanlog", [&] { return std::pow(log2v / std::log2(1.0 + lum0), 1.001 * 0.999); }},
        {"meanlin", [&] { return 1.001 / std::sqrt(3 * c0 * c0 + 0.001) - 0.001; }},
        {"meanexp", [&] { const double g = 1.001 * 0.999; return std::pow((g + lum0) * 0.75 / lum0, 1.5 * g); }},
        {"fattal", [&] { return -0.001 + std::pow(lum0 / 1.001, 0.05) * (1.001 / lum0) * 1.001; }},
        {"intense", [&] { return std::pow(c0 * (0.4 * 1.001 + 0.1) / lum0 * 1.5, 1.5 - lum0) / c0; }},
        {"TMgradlum", [] { return 1.46633; }},
        {"constgradlum", [] { return 1.47104; }},
        {"lummeangrad", [] { return 1.96172; }},
        {"sigmoid", [] { return 0.81117; }},
        {"iterative", [&] { return std::pow(1.0 / lum0, 0.9375); }},
    };
    // Brightness damping: 0 at mid grey, rising to 1 at black and at white, where the gain loses
    // its influence. For this grey it is practically 0.
    const double q = std::pow((0.5 - lum0) * 2.0, 6.0);
    const Image img = uniformImage(16, 12, 32768);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const double F = c.gain();
        // Dark compression: the brighter the mapped value, the less of the gain is used. For
        // constgradlum F x c0 = 0.7355 gives a = 0.4851, and the result is 0.5 x (0.5149 + 1.47104
        // x 0.4851), roughly code 40256.
        const double a = 1.0 - 0.7 * std::min(1.0, F * c0);
        const int expected = int(c0 * (((1.0 - a) * (1.0 - q) + q) + F * a * (1.0 - q)) * 65535.0);
        struct Worker {
            float radius;
            float opacity;
        };
        // In order: the 3 x 3 worker, the kernel worker and the full worker.
        for (const Worker w : {Worker{0.0f, 100.0f}, Worker{0.1f, 100.0f}, Worker{0.1f, 99.999f}}) {
            SCOPED_TRACE(w.radius + w.opacity);
            MP_Params p = makeParams(op(c.name), w.radius, 1.0f);
            p.p[6][1] = w.opacity;
            const Image out = run(op(c.name), img, 16, 12, p);
            // The stride 37 is not a multiple of 3, so the samples move through all three
            // channels.
            for (std::size_t i = 0; i < out.size(); i += 37)
                ASSERT_NEAR(out[i], expected, 1) << i;
        }
    }
}

// The centre of a 3 x 3 grey image sees all nine samples once in the 3 x 3
// worker: its sums and each member's composition worked out in double
// precision from the definitions.
TEST_F(ToneMap, CentrePixelOfAThreeByThreeNeighbourhood)
{
    const int values[9] = {20000, 45000, 20000, 45000, 30000, 20000, 20000, 20000, 45000};
    Image img(27);
    // Repeats each grey value for the three channels; the centre pixel, index 4, starts at element
    // 12.
    for (int i = 0; i < 27; ++i)
        img[i] = (unsigned short)values[i / 3];
    const double inv = 1.0 / 65535.0;
    const double L0 = 30000.0, lum0 = L0 * inv, c0 = lum0;
    const float *E = MP_getExpTable();

    // The window sums: total weight, weighted mean luminance, mean absolute difference, mean
    // signed difference and mean signed square root of the difference.
    struct Sums {
        double lumd = 0, lumsum = 0, dist = 0, sdist = 0, det = 0;
    };
    auto sums = [&](double edge, double corner) {
        Sums s;
        for (int i = 0; i < 9; ++i) {
            // Odd indices are the four direct neighbours, even ones other than 4 the corners.
            const double w = i == 4 ? 1.0 : ((i % 2) ? edge : corner);
            const double diff = L0 - values[i];
            // Similar pixels weigh far more: the centre itself gets 1 / 0.001 = 1000, a neighbour
            // 15000 codes away about 4.35 times its spatial weight.
            const double d = w / (std::fabs(diff) * inv + 0.001);
            s.lumd += d;
            s.lumsum += values[i] * d;
            s.dist += std::fabs(diff) * d;
            s.sdist += diff * d;
            s.det += (diff < 0 ? -1.0 : 1.0) * std::sqrt(std::fabs(diff) * inv) * d;
        }
        // Division by lumd cannot fail, because the centre sample alone contributes 1000 to it.
        s.lumsum *= inv / s.lumd;
        s.dist *= inv / s.lumd;
        s.sdist *= inv / s.lumd;
        s.det /= s.lumd;
        return s;
    };
    // Three sets of spatial weights. The gains below take gauss for meanlog, meanlin and meanexp,
    // and iter for the iterative pass; intense uses no sums, and the others take flat.
    const Sums flat = sums(E[1], E[2]);
    const Sums gauss = sums(E[32767], E[65535]);
    const Sums iter = sums(0.999985, 0.999969);
    const double p1 = 0.7;
    const double n = std::sqrt(3.0 * c0 * c0 + 0.001);
    // Cuts a value down to a whole 16-bit code, as in 0.3 to 19660 / 65535. Leaving this out would
    // move the expected values of the members that use it.
    auto idx = [](double v) { return std::trunc(v * 65535.0) / 65535.0; };

    struct Case {
        const char *name;
        std::function<double()> gain; // colore / color0b for a grey pixel
    };
    // The slider 0.7 reaches the members in different forms: 0.703 in meandiff, about 0.7003 in
    // meanlog, meanexp and the iterative pass, and 0.701 in the rest.
    const Case cases[] = {
        {"meandiff",
         [&] {
             const double s = p1 * 0.99 + 0.01, ca = flat.lumsum;
             const double r = (lum0 + 0.001) / (flat.lumsum + 0.001) * s;
             return (1 - s) + r * ca / std::sqrt(std::sqrt(ca * ca * ca + 0.001)) / c0;
         }},
        {"meanlog",
         [&] {
             const double v = (p1 + 0.001) * 0.999;
             return std::pow(std::log2(1 + idx(v)) / std::log2(1 + idx(gauss.lumsum)), v);
         }},
        {"meanlin",
         [&] {
             // The signed detail term can push the mean out of range, hence the clamp before it is
             // used as a divisor.
             const double s = p1 + 0.001, m = std::clamp(gauss.lumsum - gauss.det, 0.0, 1.0);
             return (lum0 + 1) / (m + 1) / n * s + (1 - s);
         }},
        {"meanexp",
         [&] {
             const double g = (p1 + 0.001) * 0.999;
             return std::pow((g + lum0) * 0.75 / gauss.lumsum, 1.5 * g);
         }},
        {"fattal",
         [&] {
             const double s = p1 + 0.001, m = flat.lumsum;
             return (1 - s) + std::pow(m / s, flat.dist + 0.05) * (s / m) * s;
         }},
        {"intense",
         [&] {
             const double s = p1 + 0.001;
             return std::pow(c0 * (0.4 * s + 0.1) / lum0 * 1.5, 1.5 - lum0) / c0;
         }},
        {"TMgradlum",
         [&] {
             const double s = p1 + 0.001, P = 1 / (lum0 + 0.01), V = P * flat.lumsum * flat.dist, tm = 0.99 * s;
             // V / n carries no strength factor, so this member still acts at strength 0 wherever
             // the window has a difference.
             return V / n + (0.75 * tm * P + 1 - tm) * (1 - V);
         }},
        {"constgradlum",
         [&] {
             const double s = p1 + 0.001, b = std::pow(flat.dist, 0.25);
             return ((1 - b) * 0.75 / (flat.lumsum + 0.01) + b) * s + (1 - s);
         }},
        {"lummeangrad",
         [&] {
             const double s = p1 + 0.001;
             // The power is taken of the magnitude and the sign is put back afterwards, since a
             // negative base with a fractional exponent would give NaN.
             const double gp = std::pow(idx(std::fabs(flat.sdist)), 1 - 0.5 * s);
             return (1 / (flat.lumsum + 0.01) + (flat.sdist >= 0 ? gp : -gp)) * s + (1 - s);
         }},
        {"sigmoid",
         [&] {
             const double s = p1 + 0.001, a = (1 / n + 1) * s * 0.5;
             // A centre brighter than its surroundings has a positive sdist, which raises the
             // exponential and so the gain.
             const double e = std::exp(16 * flat.sdist - (8 * std::log2(1 + lum0) - 4));
             return a * ((e + 1) * lum0) + (1 - s);
         }},
        {"iterative",
         [&] {
             const double s = p1 * 0.999 + 0.001, x = idx(iter.lumsum);
             return (1 - s) + s * s / x * std::pow(x / s, 0.0625);
         }},
    };
    const double q = std::pow((0.5 - lum0) * 2.0, 6.0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const double F = c.gain();
        const double a = 1.0 - 0.7 * std::clamp(F * c0, 0.0, 1.0);
        // The source mixed with its gained value, by the same damping and dark compression as in
        // the uniform grey test.
        const double result = c0 * (((1.0 - a) * (1.0 - q) + q) + F * a * (1.0 - q));
        const int expected = int(std::clamp(result, 0.0, 1.0) * 65535.0);
        const Image out = run(op(c.name), img, 3, 3, makeParams(op(c.name), 0.0f, float(p1)));
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(out[12 + ch], expected, 1);
    }
}

// The kernel worker at chosen pixels of a grey noise image, against the
// window written out sample by sample: rows and columns stepped by the
// sampling step, the row profile reaching past the radius, the edge rules
// without panorama mode and the column wrap with it.
TEST_F(ToneMap, KernelWindowAtChosenPixels)
{
    // Wide enough that the window of radius 24 around the middle pixel meets no border, while the
    // other chosen pixels do.
    const int w = 60, h = 50;
    Image img(std::size_t(w) * h * 3);
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> d(15000, 50000);
    for (std::size_t i = 0; i < img.size(); i += 3)
        img[i] = img[i + 1] = img[i + 2] = (unsigned short)d(rng);
    const float *E = MP_getExpTable();
    const double inv = 1.0 / 65535.0;
    const double p1 = 0.6;
    const double s = p1 + 0.001;

    for (int panorama : {0, 1})
        for (const char *name : {"TMgradlum", "lummeangrad", "sigmoid"}) {
            SCOPED_TRACE(std::string(name) + (panorama ? " panorama" : ""));
            MP_UI_SetPanoramaMode(panorama);
            const MP_Params p = makeParams(op(name), 0.1f, float(p1));
            int k = 0, ls = 0;
            MP_calcTMkernelSize(&p, &k, &ls);
            ASSERT_EQ(k, 24); // radius 25 cut to a multiple of the step 3
            ASSERT_GT(ls, 1);
            const Image out = run(op(name), img, w, h, p);
            // Here the table index is the squared distance over 576, so only its first few entries
            // are used: an offset of 24 rows and 12 columns gives 720 / 576 = 1.25 and reads E[1].
            const float scale = 1.0f / float(k * k);
            // The middle, two opposite corners, and a pixel close to the left and bottom edges.
            for (const auto &[x, y] : {std::pair{30, 25}, std::pair{0, 0}, std::pair{59, 49}, std::pair{2, 47}}) {
                const double L0 = img[(std::size_t(y) * w + x) * 3];
                double lumd = 0, lumsum = 0, dist = 0, sdist = 0;
                // At the top, normal mode moves the start down in whole steps, so the sampling
                // grid keeps its phase, while panorama mode starts at row 0 exactly. For y = 1 the
                // first offset is 0 in the one case and -1 in the other.
                int y1 = -k, y2 = k;
                if (!panorama)
                    while (y + y1 < 0)
                        y1 += ls;
                else if (y + y1 < 0)
                    y1 = -y;
                // Rows are cut at the last row in both modes; only columns wrap.
                if (y + y2 >= h - 1)
                    y2 = h - 1 - y;
                for (int ky = y1; ky <= y2; ky += ls) {
                    // The columns start at the profile's own edge, not at a multiple of the step.
                    // A row that reaches 25 columns is sampled at -25, -22 ... -1, 2 ... 23 and
                    // thus skips offset 0.
                    int x1 = -p.lx[500 + ky], x2 = p.lx[500 + ky];
                    if (!panorama) {
                        while (x + x1 < 0)
                            x1 += ls;
                        if (x + x2 >= w - 1)
                            x2 = w - 1 - x;
                    }
                    for (int kx = x1; kx <= x2; kx += ls) {
                        // The remainder of a negative number is negative in C++, so the width is
                        // added and the remainder taken again: -25 becomes 35 at width 60. Without
                        // panorama the column is already inside and stays as it is.
                        const int col = ((x + kx) % w + w) % w;
                        const double L1 = img[(std::size_t(y + ky) * w + col) * 3];
                        const double wt = E[std::min(int(float(kx * kx + ky * ky) * scale), 65535)];
                        const double dd = wt / (std::fabs(L0 - L1) * inv + 0.001);
                        lumd += dd;
                        lumsum += L1 * dd;
                        dist += std::fabs(L0 - L1) * dd;
                        sdist += (L0 - L1) * dd;
                    }
                }
                lumsum *= inv / lumd;
                dist *= inv / lumd;
                sdist *= inv / lumd;
                const double c0 = L0 * inv, lum0 = c0;
                const double n = std::sqrt(3.0 * c0 * c0 + 0.001);
                // The same compositions as in the 3 x 3 test, now fed with the sums of the stepped
                // window.
                double F;
                if (std::string(name) == "TMgradlum") {
                    const double P = 1 / (lum0 + 0.01), V = P * lumsum * dist, tm = 0.99 * s;
                    F = V / n + (0.75 * tm * P + 1 - tm) * (1 - V);
                } else if (std::string(name) == "lummeangrad") {
                    const double gp = std::pow(std::trunc(std::fabs(sdist) * 65535.0) / 65535.0, 1 - 0.5 * s);
                    F = (1 / (lumsum + 0.01) + (sdist >= 0 ? gp : -gp)) * s + (1 - s);
                } else {
                    const double e = std::exp(16 * sdist - (8 * std::log2(1 + lum0) - 4));
                    F = (1 / n + 1) * s * 0.5 * ((e + 1) * lum0) + (1 - s);
                }
                const double q = std::pow((0.5 - lum0) * 2.0, 6.0);
                const double a = 1.0 - 0.7 * std::clamp(F * c0, 0.0, 1.0);
                const double result = c0 * (((1.0 - a) * (1.0 - q) + q) + F * a * (1.0 - q));
                const int expected = int(std::clamp(result, 0.0, 1.0) * 65535.0);
                EXPECT_NEAR(out[(std::size_t(y) * w + x) * 3 + 1], expected, 1) << x << "," << y;
            }
        }
}

// At slider 0 the strength is still about 0.001, so a small change is allowed. The run at strength
// 1 shows that the same mapper does act on this image.
TEST_F(ToneMap, ZeroStrengthLeavesTheImageAlmostUnchanged)
{
    const int w = 40, h = 30;
    const Image img = smoothImage(w, h);
    for (const char *name : {"meanexp", "fattal", "constgradlum", "lummeangrad", "sigmoid", "iterative"}) {
        SCOPED_TRACE(name);
        const Image quiet = run(op(name), img, w, h, makeParams(op(name), 0.2f, 0.0f));
        const Image loud = run(op(name), img, w, h, makeParams(op(name), 0.2f, 1.0f));
        double quietChange = 0.0, loudChange = 0.0;
        for (std::size_t i = 0; i < img.size(); ++i) {
            // Relative change; smoothImage has no zero to divide by.
            quietChange = std::max(quietChange, std::fabs(double(quiet[i]) - img[i]) / img[i]);
            loudChange = std::max(loudChange, std::fabs(double(loud[i]) - img[i]) / img[i]);
        }
        EXPECT_LT(quietChange, 0.01);
        EXPECT_GT(loudChange, 0.05);
    }
}

TEST_F(ToneMap, MaskingCurveAtZeroReturnsTheSource)
{
    const Image img = hdrScene();
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        // Full strength and light compression, so any effect that passed the curve would be
        // clearly visible.
        MP_Params p = makeParams(o, 0.2f, 1.0f, 0.7f);
        setMask(p, 0.0f);
        const Image out = run(o, img, kW, kH, p);
        for (std::size_t i = 0; i < img.size(); ++i) {
            ASSERT_LE(out[i], img[i]) << i; // normalising and truncating may lose one code
            ASSERT_GE(out[i] + 1, img[i]) << i;
        }
        MP_Params small = makeParams(o, 0.0f, 1.0f, 0.7f); // 3 x 3 worker mixes on the 16-bit scale
        setMask(small, 0.0f);
        EXPECT_EQ(run(o, img, kW, kH, small), img);
    }
}

// Black makes both c0 and the mean zero, and several gains divide by them; a NaN or an infinite
// gain must not reach the output.
TEST_F(ToneMap, BlackStaysBlack)
{
    const Image black = uniformImage(12, 9, 0);
    for (const Op &o : kOps)
        for (float radius : {0.0f, 0.2f}) {
            SCOPED_TRACE(o.name);
            EXPECT_EQ(run(o, black, 12, 9, makeParams(o, radius, 1.0f, 0.5f)), black);
        }
}

TEST_F(ToneMap, IntenseIgnoresTheRadiusWithoutEdgeProtection)
{
    const Image img = hdrScene();
    const Op &o = op("intense");
    const Image a = run(o, img, kW, kH, makeParams(o, 0.05f, 0.6f, 0.3f));
    EXPECT_EQ(run(o, img, kW, kH, makeParams(o, 0.3f, 0.6f, 0.3f)), a);
    MP_Params edge = makeParams(o, 0.3f, 0.6f, 0.3f);
    // Both edge protection values are zero in makeParams. Once they are set, the result has to
    // change.
    edge.tmedgeprotectexp = 0.5f;
    edge.tmedgeprotectmul = 0.8f;
    EXPECT_NE(run(o, img, kW, kH, edge), a);
}

// A curve at 0.5 must give the average of the source and the full result, to within one code.
TEST_F(ToneMap, IterativePassMixesByTheFlatMaskingRow)
{
    const Image img = hdrScene();
    const Op &o = op("iterative");
    MP_Params full = makeParams(o, 0.0f, 0.7f);
    MP_Params half = full;
    setMask(half, 0.5f);
    const Image tm = run(o, img, kW, kH, full);
    const Image mixed = run(o, img, kW, kH, half);
    for (std::size_t i = 0; i < img.size(); ++i)
        ASSERT_NEAR(mixed[i], (double(img[i]) + tm[i]) * 0.5, 1.0) << i;
}

TEST_F(ToneMap, HighDynamicSceneKeepsDetailInBothRegions)
{
    const Image img = hdrScene();
    const double darkBefore = localContrast(img, false);
    const double brightBefore = localContrast(img, true);
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        // The source ratio between window and room is about 73, so the first check below asks for
        // less than about 59.
        MP_Params p = makeParams(o, 0.2f, 0.8f, 0.5f);
        const Image out = run(o, img, kW, kH, p);
        const double dark = localContrast(out, false);
        const double bright = localContrast(out, true);
        // The range between window and room shrinks, the room is lifted with
        // its texture, and the window keeps most of its texture: neither
        // region is flattened or clipped away.
        EXPECT_LT(meanL(out, true) / meanL(out, false), 0.8 * meanL(img, true) / meanL(img, false));
        EXPECT_GT(dark, 1.5 * darkBefore) << dark << " " << darkBefore;
        EXPECT_GT(bright, 0.6 * brightBefore) << bright << " " << brightBefore;
    }
}

TEST_F(ToneMap, ThreadCountAndInPlaceDoNotChangeTheResult)
{
    const Image img = hdrScene();
    // Plain kernel run, layer mode with partial opacity, column wrap, and the 3 x 3 worker.
    enum Variant { kPlain, kLayer, kPanorama, kSmall };
    for (const Op &o : kOps)
        for (Variant v : {kPlain, kLayer, kPanorama, kSmall}) {
            SCOPED_TRACE(std::string(o.name) + " variant " + std::to_string(int(v)));
            MP_Params p = makeParams(o, v == kSmall ? 0.0f : 0.2f, 0.8f, 0.5f);
            // Edge protection is switched on so that its code is covered by the comparison too.
            p.tmedgeprotectexp = 0.7f;
            p.tmedgeprotectmul = 0.5f;
            if (v == kLayer) {
                p.p[6][0] = 3.0f; // multiply
                p.p[6][1] = 70.0f;
            }
            MP_UI_SetPanoramaMode(v == kPanorama ? 1 : 0);
            MP_resetSettings(1, 1920, 1080);
            MP_UI_SetVerbose(0);
            // Set again after the reset, so that the mode holds whatever the reset does to it.
            MP_UI_SetPanoramaMode(v == kPanorama ? 1 : 0);
            const Image one = run(o, img, kW, kH, p);
            // Seven threads do not divide the 48 rows evenly, so the chunks differ in size.
            MP_resetSettings(7, 1920, 1080);
            MP_UI_SetVerbose(0);
            MP_UI_SetPanoramaMode(v == kPanorama ? 1 : 0);
            Image inPlace = img;
            MP_Params q = p;
            // Source and destination are the same memory here. A worker that read neighbours
            // already overwritten, by itself or by another thread, would differ from the
            // one-thread run into a separate image.
            ASSERT_EQ(o.fn(kW, kH, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
            EXPECT_EQ(inPlace, one);
        }
}

// Full and kernel worker follow the same window rules: a layer opacity a
// hair below 100 % selects the full worker without changing any value.
TEST_F(ToneMap, FullAndKernelWorkerAgree)
{
    const Image img = hdrScene();
    for (int panorama : {0, 1})
        for (const Op &o : kOps) {
            SCOPED_TRACE(o.name);
            MP_UI_SetPanoramaMode(panorama);
            MP_Params p = makeParams(o, 0.3f, 0.8f, 0.5f);
            p.tmedgeprotectexp = 0.7f;
            p.tmedgeprotectmul = 0.5f;
            const Image kernel = run(o, img, kW, kH, p);
            // Selects the full worker; a difference of one code is allowed for rounding.
            p.p[6][1] = 99.999f;
            EXPECT_LE(maxDiff(run(o, img, kW, kH, p), kernel), 1);
        }
}

// Columns wrap in panorama mode, so a circular shift of the image shifts the
// result the same way, for the window and for the 3 x 3 worker.
TEST_F(ToneMap, PanoramaWrapsColumns)
{
    MP_UI_SetPanoramaMode(1);
    const Image img = hdrScene();
    // Pixels whose shifted column passes the right edge come back on the left: column 50 moves to
    // (50 + 23) % 64 = 9.
    const int shift = 23;
    Image shifted(img.size());
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                shifted[(std::size_t(y) * kW + (x + shift) % kW) * 3 + c] = img[(std::size_t(y) * kW + x) * 3 + c];
    // Radius 0.4 means 100 pixels, more than the image width of 64, so a window can wrap by more
    // than one full width.
    for (const char *name : {"meandiff", "sigmoid", "fattal", "lummeangrad"})
        for (float radius : {0.0f, 0.4f}) {
            SCOPED_TRACE(name);
            const Op &o = op(name);
            const Image a = run(o, img, kW, kH, makeParams(o, radius, 0.8f, 0.5f));
            const Image b = run(o, shifted, kW, kH, makeParams(o, radius, 0.8f, 0.5f));
            Image back(a.size());
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    for (int c = 0; c < 3; ++c)
                        back[(std::size_t(y) * kW + x) * 3 + c] = b[(std::size_t(y) * kW + (x + shift) % kW) * 3 + c];
            // Exact equality: each pixel must see the same samples in the same order, wherever the
            // seam lies.
            EXPECT_EQ(back, a);
        }
}

// Images narrower than the sampling step leave some windows without any
// sample; such a pixel is its own neighbourhood. A uniform image must then
// give the same value as a large one, also with a radius beyond the tables.
TEST_F(ToneMap, TinyImagesAndOversizedRadius)
{
    for (const Op &o : kOps) {
        SCOPED_TRACE(o.name);
        const Image big = run(o, uniformImage(64, 48, 20000), 64, 48, makeParams(o, 0.3f, 0.8f, 0.5f));
        // Taken from the middle, though any pixel of a uniform image would serve.
        const int expected = big[(std::size_t(24) * 64 + 32) * 3];
        struct Size {
            int w, h;
        };
        // With radius 75 and step 8, a row starting at column offset -75 is moved in steps up to
        // 5, already past the only column of a one-pixel image, so it yields no sample.
        for (Size s : {Size{1, 1}, Size{1, 17}, Size{17, 1}, Size{3, 2}}) {
            for (float opacity : {100.0f, 99.999f}) {
                MP_Params p = makeParams(o, 0.3f, 0.8f, 0.5f);
                p.p[6][1] = opacity;
                const Image out = run(o, uniformImage(s.w, s.h, 20000), s.w, s.h, p);
                for (unsigned short v : out)
                    ASSERT_NEAR(v, expected, 1) << s.w << "x" << s.h;
            }
        }
        MP_Params huge = makeParams(o, 0.3f, 0.8f, 0.5f);
        huge.p[0][0] = 3.0f; // radius 750 before the bound
        // The profile is computed for 750 as well, so both the radius and the row widths exceed
        // the tables.
        MP_calcKernelWidths(750, &huge);
        const Image out = run(o, uniformImage(64, 48, 20000), 64, 48, huge);
        EXPECT_LE(maxDiff(out, big), 1);
    }
}

TEST_F(ToneMap, GeometryOutsideTheSetsKeepsTheSource)
{
    const Image img = hdrScene();
    for (const char *name : {"meanlog", "gradlum", "sigmoid"}) {
        SCOPED_TRACE(name);
        const Op &o = op(name);
        MP_Params p = makeParams(o, 0.2f, 0.8f, 0.5f);
        const float set[8] = {1.0f, 0.2f, 1.0f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f}; // left part only
        std::copy(set, set + 8, p.p[7]);
        const Image out = run(o, img, kW, kH, p);
        int changedLeft = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                for (int c = 0; c < 3; ++c) {
                    const std::size_t i = (std::size_t(y) * kW + x) * 3 + c;
                    // From column 40 on the source must return, apart from one code lost to
                    // truncation. Columns 20 to 39 are not checked.
                    if (x >= 40) {
                        ASSERT_LE(out[i], img[i]);
                        ASSERT_GE(out[i] + 1, img[i]);
                    } else if (x >= 12 && x < 20 && out[i] != img[i]) {
                        ++changedLeft;
                    }
                }
        // Columns 12 to 19 hold 1152 channel values, of which more than 384 must have changed.
        EXPECT_GT(changedLeft, 8 * kH);
    }
}

TEST_F(ToneMap, DispatcherRunsEveryToneMapperAndReportsProgressPerChunk)
{
    const int w = 8, h = 200; // one thread: three chunks of about 67 rows
    MP_resetSettings(1, 1920, 1080);
    MP_UI_SetVerbose(0);
    const Image img = smoothImage(w, h);
    // Static because the callback lambda captures nothing and can still reach them. They outlast
    // one run and are cleared before each measurement.
    static std::vector<float> values;
    static std::vector<int> steps;
    MP_setProgressCallback([](int step, float value) {
        steps.push_back(step);
        values.push_back(value);
    });
    for (const Op &o : kOps) {
        if (!o.viaDispatcher)
            continue;
        SCOPED_TRACE(o.name);
        MP_Params p = makeParams(o, 0.1f, 0.8f, 0.5f);
        const Image direct = run(o, img, w, h, p);
        // Cleared after the direct run, so that only the dispatched one is counted.
        values.clear();
        steps.clear();
        Image in = img, out(img.size());
        ASSERT_EQ(MP_calcKernelCPU(o.name, w, h, in.data(), out.data(), 6, 6, &p, 5, 0.2f, 0.5f), 0);
        EXPECT_EQ(out, direct);
        // Three calls, each with step number 5; the parentheses make this a vector of three fives.
        EXPECT_EQ(steps, std::vector<int>(3, 5));
        ASSERT_EQ(values.size(), 3u);
        EXPECT_LT(values[0], values[1]);
        EXPECT_LT(values[1], values[2]);
        // Progress ends at start plus share: 0.2 + 0.5.
        EXPECT_FLOAT_EQ(values[2], 0.7f);
    }
    values.clear();
    // Called directly, the iterative pass reports no progress of its own.
    run(op("iterative"), img, w, h, makeParams(op("iterative"), 0.1f, 0.8f));
    EXPECT_TRUE(values.empty());
}

TEST_F(ToneMap, FailuresAreReportedAndLeaveTheDestination)
{
    const Image img = hdrScene();
    Image dst(img.size(), 777);
    MP_Params p = makeParams(op("iterative"), 0.0f, 0.5f);
    Image plane(std::size_t(kW) * kH), work(img.size());
    Image in = img;
    // Either missing buffer alone is enough for -1.
    EXPECT_EQ(MP_calcPixelTMiterPrecalc(kW, kH, in.data(), dst.data(), 6, 6, &p, nullptr, work.data()), -1);
    EXPECT_EQ(MP_calcPixelTMiterPrecalc(kW, kH, in.data(), dst.data(), 6, 6, &p, plane.data(), nullptr), -1);
    EXPECT_EQ(dst, Image(img.size(), 777));

    // A scratch request that cannot be met leaves the engine without its
    // scratch buffer until it is cleared: the members that keep their plane
    // or result there must fail and write nothing.
    ASSERT_EQ(MP_getScratchBuffer(std::int64_t(1) << 60), nullptr);
    for (const Op &o : kOps) {
        // The iterative pass brings its own buffers, and TMfattal is left out of this failure
        // check too.
        if (!o.viaDispatcher || std::string(o.name).find("fattal") != std::string::npos)
            continue;
        SCOPED_TRACE(o.name);
        MP_Params q = makeParams(o, 0.2f, 0.8f);
        int rc = 0;
        EXPECT_EQ(run(o, img, kW, kH, q, &rc), Image(img.size(), 12345));
        EXPECT_EQ(rc, -1);
    }
    // Lets the scratch buffer be allocated again for the mapper run below.
    MP_ClearBuffer();

    // A stopped run of the member that works in the scratch image leaves the
    // destination alone instead of copying stale scratch contents into it.
    MP_UI_SetStopFlag(1);
    MP_Params md = makeParams(op("meandiff"), 0.2f, 0.8f);
    // Being stopped is not an error: the call returns 0 although nothing was written.
    EXPECT_EQ(MP_calcPixelTMmeandiff(kW, kH, in.data(), dst.data(), 6, 6, &md), 0);
    MP_UI_SetStopFlag(0);
    EXPECT_EQ(dst, Image(img.size(), 777));

    MP_Params q = makeParams(op("sigmoid"), 0.2f, 0.8f);
    // A missing image or block gives -2, an empty width -7. The destination keeps its fill value
    // through all these calls.
    EXPECT_EQ(MP_calcPixelTMsigmoid(kW, kH, nullptr, dst.data(), 6, 6, &q), -2);
    EXPECT_EQ(MP_calcPixelTMsigmoid(kW, kH, in.data(), dst.data(), 6, 6, nullptr), -2);
    EXPECT_EQ(MP_calcPixelTMsigmoid(0, kH, in.data(), dst.data(), 6, 6, &q), -7);
    EXPECT_EQ(dst, Image(img.size(), 777));
}

} // namespace tonemap_test
