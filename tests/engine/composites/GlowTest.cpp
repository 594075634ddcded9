#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/top/MP_traits.h"
#include "engine/artistic/MP_artistic.h"
#include "engine/composites/MP_glow.h"
#include "engine/shared/MP_fastpaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace glow_test {

using Image = std::vector<unsigned short>;

const char *const kGlow[] = {"MP_calcPixelKirlian", "MP_calcPixelFire", "MP_calcPixelSmoke",
                             "MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian"};

class Glow : public ::testing::Test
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
    }
    void TearDown() override
    {
        MP_setChainStepHook(nullptr);
        MP_setAllocRefusal(nullptr);
        MP_setFastPaths(true);
        MP_resetSettings(4, 1920, 1080);
    }
};

// The operator's definition defaults, with lx filled for the disc radius as
// the kernel runner does.
MP_Params defaults(const char *kernel)
{
    MP_Params p{};
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    const std::string k = kernel;
    if (k == "MP_calcPixelKirlian") {
        const float v[] = {0.40f, 0.50f, 0.35f, 1.00f, 1.00f, 0.50f, 0.00f};
        for (int i = 0; i < 7; ++i)
            p.p[i][0] = v[i];
        p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
        p.p[8][1] = 100.0f;
    } else if (k == "MP_calcPixelFire") {
        const float v[] = {0.25f, 0.50f, 0.40f, 0.50f, 0.50f, 0.50f, 0.00f};
        for (int i = 0; i < 7; ++i)
            p.p[i][0] = v[i];
        p.p[7][2] = 0.7f;
        p.p[7][3] = 0.22f;
        p.p[7][4] = 0.05f;
        p.p[8][1] = 100.0f;
    } else if (k == "MP_calcPixelSmoke") {
        const float v[] = {0.25f, 0.50f, 0.75f, 0.50f, 0.40f, 0.70f, 0.00f};
        for (int i = 0; i < 7; ++i)
            p.p[i][0] = v[i];
        p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.1f;
        p.p[8][1] = 100.0f;
    } else {
        const bool soft = k == "MP_calcPixelSoftKirlian";
        p.p[0][0] = soft ? 0.40f : 0.35f;
        p.p[1][0] = soft ? 0.495f : 0.748f;
        p.p[2][0] = soft ? 0.25f : 0.95f;
        p.p[3][1] = 100.0f;
    }
    MP_calcKernelWidths(MP_max(1, MP_getKernelBorder(kernel, &p)), &p);
    return p;
}

Image flat(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// A dark picture with a bright square and a bright bar.
Image shapes(int w, int h)
{
    Image img = flat(w, h, 6000, 7000, 8000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool square = x >= w / 4 && x < w / 4 + w / 6 && y >= h / 3 && y < h / 3 + h / 5;
            const bool bar = x >= (3 * w) / 5 && x < (3 * w) / 5 + 3 && y >= h / 6 && y < (5 * h) / 6;
            if (square || bar) {
                unsigned short *p = img.data() + (std::size_t(y) * w + x) * 3;
                p[0] = 60000;
                p[1] = 50000;
                p[2] = 30000;
            }
        }
    return img;
}

// Stands in for the operator a glow runs first (smoothing or local
// contrast), so that the glow's own work shows on its own.
int copyStep(MP_OperatorFunc, int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *)
{
    std::memcpy(dst, src, std::size_t(width) * height * 6);
    return 0;
}

int failingStep(MP_OperatorFunc, int, int, unsigned short *, unsigned short *, int, int, MP_Params *) { return -6; }

int run(const char *kernel, Image &img, int w, int h, MP_Params &p)
{
    return MP_getKernelOperator(kernel)(w, h, img.data(), img.data(), 6, 6, &p);
}

// The shapes picture averaged with uniform noise drawn from rng.
Image noisyShapes(int w, int h, std::mt19937 &rng)
{
    std::uniform_int_distribution<int> d(0, 65535);
    Image src = shapes(w, h);
    for (auto &v : src)
        v = (unsigned short)((v + d(rng)) / 2);
    return src;
}

// Runs the kernel on src with the fast paths off and on and expects every
// code to agree and, on a picture of at least 2 x 2, the picture to change.
void expectFastGivesThePlainBits(const char *kernel, const Image &src, int w, int h, const MP_Params &p)
{
    MP_Params a = p, b = p;
    Image plain = src, fast = src;
    MP_setFastPaths(false);
    ASSERT_EQ(run(kernel, plain, w, h, a), 0);
    MP_setFastPaths(true);
    ASSERT_EQ(run(kernel, fast, w, h, b), 0);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < fast.size(); ++i)
        differing += fast[i] != plain[i];
    EXPECT_EQ(differing, 0u);
    if (w > 1 && h > 1) {
        EXPECT_NE(fast, src);
    }
}

TEST_F(Glow, FlatPictureGivesANeutralDirectionMapAndNoStreaks)
{
    const int w = 60, h = 56;
    const Image img = flat(w, h, 30000, 31000, 29000);
    Image map(img.size());
    MP_Params p = defaults("MP_calcPixelKirlian");
    ASSERT_EQ(MP_calcGlowDirectionMap(w, h, img.data(), map.data(), 25, 0, &p), 0);
    // Within a few units inside; near the edges the one-sided disc turns the
    // 14-bit rounding of the luminance plane into a slightly larger push.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inside = x >= 25 && x < w - 25 && y >= 25 && y < h - 25;
            for (int c = 0; c < 3; ++c)
                ASSERT_NEAR(map[(std::size_t(y) * w + x) * 3 + c], 32767, inside ? 8 : 64)
                    << x << "," << y << " " << c;
        }

    // Brighter on the left than on the right: red above neutral; brighter
    // above: blue above neutral; the bright pixel stands out: green above.
    Image step = flat(w, h, 10000, 10000, 10000);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x)
            for (int c = 0; c < 3; ++c)
                step[(std::size_t(y) * w + x) * 3 + c] = 50000;
    ASSERT_EQ(MP_calcGlowDirectionMap(w, h, step.data(), map.data(), 5, 0, &p), 0);
    const unsigned short *edge = map.data() + (std::size_t(h / 2 - 1) * w + w / 2 - 1) * 3;
    EXPECT_GT(edge[0], 40000);
    EXPECT_GT(edge[2], 40000);
    EXPECT_GT(edge[1], 32767);

    // None of the five changes a flat picture (source colour through the
    // float scale), with the real operators they run first.
    for (const char *k : kGlow) {
        Image out = img;
        MP_Params q = defaults(k);
        ASSERT_EQ(run(k, out, w, h, q), 0) << k;
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], img[i], 2) << k << " " << i;
    }
}

TEST_F(Glow, KirlianBasisAtTheMiddleKeepsStreaksAtTheirStart)
{
    MP_setChainStepHook(&copyStep);
    const int w = 96, h = 64;
    const Image src = shapes(w, h);
    // Glow alone ("Original" 0) with a white colour.
    auto glowAt = [&](float basis, std::vector<float> &lum) {
        Image img = src;
        MP_Params p = defaults("MP_calcPixelKirlian");
        p.p[0][0] = 0.0f; // no direction blur
        p.p[3][0] = 0.0f;
        p.p[4][0] = basis;
        ASSERT_EQ(run("MP_calcPixelKirlian", img, w, h, p), 0);
        lum.assign(std::size_t(w) * h, 0.0f);
        for (std::size_t i = 0; i < lum.size(); ++i)
            lum[i] = float(img[i * 3]) + img[i * 3 + 1] + img[i * 3 + 2];
    };
    std::vector<float> middle, bright;
    glowAt(0.5f, middle);
    glowAt(1.0f, bright);
    // A pixel far from every structure (more than the disc radius plus one).
    const std::size_t far = std::size_t(h - 2) * w + 2;
    EXPECT_EQ(middle[far], 0.0f);
    EXPECT_GT(bright[far], 0.0f);
    double sumMiddle = 0, sumBright = 0;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        sumMiddle += middle[i] > 0 ? 1 : 0;
        sumBright += bright[i] > 0 ? 1 : 0;
    }
    EXPECT_GT(sumBright, sumMiddle);
}

TEST_F(Glow, FireWindAtTheMiddleGivesNoDrift)
{
    MP_setChainStepHook(&copyStep);
    const int w = 120, h = 90;
    // One bright vertical bar in the middle.
    Image src = flat(w, h, 5000, 5000, 5000);
    for (int y = 20; y < 80; ++y)
        for (int x = 59; x < 62; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = 60000;
    auto centroid = [&](float wind) {
        Image img = src;
        MP_Params p = defaults("MP_calcPixelFire");
        p.p[0][0] = 0.0f;
        p.p[3][0] = 0.0f; // no aura
        p.p[4][0] = wind;
        EXPECT_EQ(run("MP_calcPixelFire", img, w, h, p), 0);
        double sx = 0, s = 0;
        for (int y = 0; y < 20; ++y) // above the bar: flames only
            for (int x = 0; x < w; ++x) {
                const double d = double(img[(std::size_t(y) * w + x) * 3]) - 5000.0;
                sx += d * x;
                s += d;
            }
        return s > 0 ? sx / s : -1.0;
    };
    const double still = centroid(0.5f), right = centroid(1.0f), left = centroid(0.0f);
    ASSERT_GT(still, 0.0);
    EXPECT_NEAR(still, 60.0, 3.0);
    EXPECT_GT(right, still + 5.0);
    EXPECT_LT(left, still - 5.0);
}

TEST_F(Glow, SmokeVariationZeroReseedsNineTimes)
{
    float f[6], g[6];
    MP_smokeWaveFrequencies(300, 200, 0.8f, 0.0f, f);
    MP_setRandomSeed(305419896u);
    for (int i = 0; i < 9; ++i) {
        const int r1 = MP_getRandom(), r2 = MP_getRandom();
        MP_setRandomSeed((unsigned(r1 & 32767) << 16) + unsigned(r2 & 32767));
    }
    const float c[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    for (int i = 0; i < 6; ++i) {
        const float expected = (float(MP_getRandom() % 32767) / 32767.0f + 1.5f) * c[i] * (1.0f / 500.0f * 3.1415927f * 0.8f);
        EXPECT_FLOAT_EQ(f[i], expected) << i;
    }
    MP_smokeWaveFrequencies(300, 200, 0.8f, 0.01f, g);
    EXPECT_NE(std::memcmp(f, g, sizeof(f)), 0);
}

int g_allocs = 0;
std::int64_t g_refuseBytes = -1;
int g_refuseAt = -1;
bool refuseNth(std::int64_t) { return g_allocs++ == g_refuseAt; }
bool refuseSize(std::int64_t bytes) { return bytes == g_refuseBytes; }

TEST_F(Glow, SmokePatternDoesNotDependOnTheWaveTable)
{
    MP_setChainStepHook(&copyStep);
    const int w = 80, h = 60;
    const Image src = shapes(w, h);
    Image a = src, b = src;
    MP_Params p = defaults("MP_calcPixelSmoke");
    ASSERT_EQ(run("MP_calcPixelSmoke", a, w, h, p), 0);
    g_refuseBytes = std::int64_t(w + h) * 8 * 4;
    MP_setAllocRefusal(&refuseSize);
    p = defaults("MP_calcPixelSmoke");
    ASSERT_EQ(run("MP_calcPixelSmoke", b, w, h, p), 0);
    MP_setAllocRefusal(nullptr);
    EXPECT_NE(a, src);
    EXPECT_EQ(a, b);
}

TEST_F(Glow, OneAndEightThreadsGiveIdenticalPictures)
{
    MP_setChainStepHook(&copyStep);
    const int w = 70, h = 50;
    const Image src = shapes(w, h);
    for (const char *k : kGlow) {
        Image one = src, eight = src;
        MP_resetSettings(1, 1920, 1080);
        MP_Params p = defaults(k);
        if (std::string(k) == "MP_calcPixelKirlian")
            p.p[6][0] = 0.5f; // noisy, curved streaks
        MP_Params q = p;
        ASSERT_EQ(run(k, one, w, h, p), 0);
        MP_resetSettings(8, 1920, 1080);
        ASSERT_EQ(run(k, eight, w, h, q), 0);
        EXPECT_NE(one, src) << k;
        EXPECT_EQ(one, eight) << k;
    }
}

TEST_F(Glow, SoftKirlianAtMinimumLengthAveragesThePixelItself)
{
    const int w = 50, h = 40;
    Image src(std::size_t(w) * h * 3);
    unsigned seed = 99;
    for (auto &v : src) {
        seed = seed * 1103515245u + 12345u;
        v = (unsigned short)(seed >> 16);
    }
    for (const char *k : {"MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian"}) {
        Image img = src;
        MP_Params p = defaults(k);
        p.p[1][0] = 0.0f; // "Länge"
        ASSERT_EQ(run(k, img, w, h, p), 0) << k;
        for (std::size_t i = 0; i < src.size(); ++i)
            ASSERT_NEAR(img[i], src[i], 1) << k << " " << i;
    }
    // The start position x + 0.5 in 1/32767 steps falls on pixel x only
    // below 16384; from there on on pixel x - 1.
    {
        const int long_ = 16400;
        Image line(std::size_t(long_) * 3);
        for (int x = 0; x < long_; ++x)
            line[std::size_t(x) * 3] = line[std::size_t(x) * 3 + 1] = line[std::size_t(x) * 3 + 2] =
                (unsigned short)(x * 3 + 7);
        Image img = line;
        MP_Params p = defaults("MP_calcPixelSoftKirlian");
        p.p[1][0] = 0.0f;
        ASSERT_EQ(run("MP_calcPixelSoftKirlian", img, long_, 1, p), 0);
        EXPECT_NEAR(img[std::size_t(16383) * 3], line[std::size_t(16383) * 3], 1);
        EXPECT_NEAR(img[std::size_t(16384) * 3], line[std::size_t(16383) * 3], 1);
        EXPECT_NEAR(img[std::size_t(16399) * 3], line[std::size_t(16398) * 3], 1);
    }
    // "Kohäsion" 0 on a side of 32767 or more: float stepping, traces do not move.
    const int wide = 32767;
    Image row(std::size_t(wide) * 2 * 3);
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = (unsigned short)((i * 2654435761u) >> 16);
    Image img = row;
    MP_Params p = defaults("MP_calcPixelSoftKirlian");
    p.p[1][0] = 1.0f;
    p.p[2][0] = 0.5f;
    ASSERT_EQ(run("MP_calcPixelSoftKirlian", img, wide, 2, p), 0);
    for (std::size_t i = 0; i < row.size(); ++i)
        ASSERT_NEAR(img[i], row[i], 1) << i;
}

TEST_F(Glow, TheRunnerKeepsThemOnTheProcessorWithTheWholePicture)
{
    static int calls = 0, seenHeight = 0;
    struct Recorder {
        static int op(int, int height, unsigned short *, unsigned short *, int, int, MP_Params *)
        {
            ++calls;
            seenHeight = height;
            return 0;
        }
    };
    for (const char *k : kGlow) {
        EXPECT_EQ(MP_needsWholeImage(k), 1) << k;
        EXPECT_EQ(MP_isCPUOperator(k), 1) << k;
        const MP_OperatorFunc real = MP_getKernelOperator(k);
        ASSERT_NE(real, nullptr) << k;
        MP_setKernelOperator(k, &Recorder::op);
        calls = 0;
        Image img = flat(8, 1300, 1, 2, 3);
        MP_Params p = defaults(k);
        EXPECT_EQ(executeKernel(nullptr, k, 8, 1300, img.data(), img.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true), 0);
        MP_setKernelOperator(k, real);
        EXPECT_EQ(calls, 1) << k;
        EXPECT_EQ(seenHeight, 1300) << k;
    }
}

TEST_F(Glow, EveryFailedAllocationOrFirstStepLeavesThePictureUnchanged)
{
    const int w = 24, h = 18;
    const Image src = shapes(w, h);
    for (const char *k : kGlow) {
        bool succeeded = false;
        for (int n = 0; n < 40 && !succeeded; ++n) {
            MP_ClearBuffer(); // the scratch buffer is allocated anew
            Image img = src;
            MP_Params p = defaults(k);
            g_allocs = 0;
            g_refuseAt = n;
            MP_setAllocRefusal(&refuseNth);
            const int rc = run(k, img, w, h, p);
            MP_setAllocRefusal(nullptr);
            if (rc == 0) {
                succeeded = true;
            } else {
                EXPECT_EQ(rc, -1) << k << " allocation " << n;
                EXPECT_EQ(img, src) << k << " allocation " << n;
            }
        }
        EXPECT_TRUE(succeeded) << k;
    }
    // A failing first operator: its code, the picture unchanged.
    MP_setChainStepHook(&failingStep);
    for (const char *k : {"MP_calcPixelKirlian", "MP_calcPixelFire", "MP_calcPixelSmoke"}) {
        Image img = src;
        MP_Params p = defaults(k);
        EXPECT_EQ(run(k, img, w, h, p), -6) << k;
        EXPECT_EQ(img, src) << k;
    }
    MP_setChainStepHook(nullptr);
}

TEST_F(Glow, BadInputGivesDefinedPixelsOrAnErrorCode)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int sizes[][2] = {{1, 1}, {1, 7}, {7, 1}, {32768, 2}, {2, 32767}};
    for (const char *k : kGlow) {
        const MP_OperatorFunc op = MP_getKernelOperator(k);
        MP_Params p = defaults(k);
        unsigned short px[3] = {1, 2, 3};
        EXPECT_EQ(op(1, 1, nullptr, px, 6, 6, &p), -2) << k;
        EXPECT_EQ(op(1, 1, px, nullptr, 6, 6, &p), -2) << k;
        EXPECT_EQ(op(1, 1, px, px, 6, 6, nullptr), -2) << k;
        EXPECT_EQ(op(1, 0, px, px, 6, 6, &p), -7) << k;
        for (const auto &s : sizes)
            for (float v : {nan, -2.0f, 1.0f, 9.0f}) {
                Image img = shapes(s[0], s[1]);
                MP_Params q = defaults(k);
                for (int r = 0; r < 7; ++r)
                    q.p[r][0] = v;
                q.p[7][2] = q.p[7][3] = v;
                q.p[8][0] = q.p[3][0] = v == 1.0f ? 5.0f : v;
                q.p[8][1] = q.p[3][1] = v == 1.0f ? 40.0f : v;
                q.previewscalingfactor = v == 1.0f ? 0.25f : v;
                q.unit_kernel_multiplier = v == 1.0f ? 0.5f : v;
                const int rc = op(s[0], s[1], img.data(), img.data(), 6, 6, &q);
                EXPECT_EQ(rc, 0) << k << " " << s[0] << "x" << s[1] << " " << v;
            }
    }
}

// The fast forms (grouped pixels, gathered deposits, tasks starting at their
// own share of the picture, smoke trails walked in turn with their flow
// worked out where they step) give the bits of the plain forms: random
// pictures with shapes, odd sizes, one column or row, a picture smaller than
// the disc, and a side above the fixed-point limit (float stepping).
TEST_F(Glow, FastPathsGiveTheBitsOfThePlainPaths)
{
    MP_setChainStepHook(&copyStep);
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{97, 61}, {1, 45}, {45, 1}, {9, 7}, {33001, 2}};
    std::mt19937 rng(17);
    for (const Size &z : sizes) {
        const Image src = noisyShapes(z.w, z.h, rng);
        for (const char *k : kGlow) {
            SCOPED_TRACE(testing::Message() << k << " " << z.w << "x" << z.h);
            for (float noise : {0.0f, 0.5f}) {
                MP_Params p = defaults(k);
                if (std::string(k) == "MP_calcPixelKirlian")
                    p.p[6][0] = noise; // curved streaks
                expectFastGivesThePlainBits(k, src, z.w, z.h, p);
            }
        }
    }
}


// The smears' fast tracing (paths stepped side by side, tasks taking blocks
// of columns) against the plain one: shares narrower and wider than a block
// and not a multiple of the eight paths, one pixel, a line either way; short
// and the longest paths, weak pushes and the strongest either way (paths
// leaving the picture on every side); one and eight threads.
TEST_F(Glow, SmearFastTracingGivesTheBitsOfThePlainOne)
{
    struct Case {
        int w, h;
    };
    const Case sizes[] = {{301, 23}, {23, 301}, {97, 61}, {8, 8}, {1, 1}, {130, 1}, {1, 130}};
    struct Setting {
        float length, push;
    };
    const Setting settings[] = {{0.495f, 0.25f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.1f, 1.0f}, {0.7f, 0.6f}};
    std::mt19937 rng(5);
    for (const Case &z : sizes) {
        const Image src = noisyShapes(z.w, z.h, rng);
        for (const char *k : {"MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian"})
            for (const Setting &s : settings)
                for (int threads : {1, 8}) {
                    SCOPED_TRACE(testing::Message() << k << " " << z.w << "x" << z.h << " length " << s.length
                                                    << " push " << s.push << " threads " << threads);
                    MP_resetSettings(threads, 1920, 1080);
                    MP_Params p = defaults(k);
                    p.p[1][0] = s.length;
                    p.p[2][0] = s.push;
                    expectFastGivesThePlainBits(k, src, z.w, z.h, p);
                }
    }
}

// Dense smoke: tall pictures at small preview scales and the highest density,
// where the trails stack so many deposits on the upper elements that their
// fixed-point sums pass 2^32 (the fast trails keep the low 32 bits beside the
// map's pushes and carry into a separate word); wind either way, one and
// eight threads.
TEST_F(Glow, DenseSmokeFastTrailsGiveTheBitsOfThePlainOnes)
{
    MP_setChainStepHook(&copyStep);
    struct Case {
        int w, h;
        float scale, wind;
        int threads;
    };
    const Case cases[] = {{97, 211, 0.05f, 0.5f, 8}, {97, 211, 0.01f, 0.5f, 1}, {61, 240, 0.01f, 0.2f, 8},
                          {160, 120, 0.01f, 0.8f, 4}};
    std::mt19937 rng(29);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " scale " << c.scale << " wind " << c.wind
                                        << " threads " << c.threads);
        MP_resetSettings(c.threads, 1920, 1080);
        const Image src = noisyShapes(c.w, c.h, rng);
        MP_Params p = defaults("MP_calcPixelSmoke");
        p.p[2][0] = 1.0f;
        p.p[3][0] = c.wind;
        p.previewscalingfactor = c.scale;
        MP_calcKernelWidths(MP_max(1, MP_getKernelBorder("MP_calcPixelSmoke", &p)), &p);
        expectFastGivesThePlainBits("MP_calcPixelSmoke", src, c.w, c.h, p);
    }
}

} // namespace glow_test
