#pragma once
// Small synthetic images, parameter blocks and run helpers shared by the
// tests of the colour and exposure operators.
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace colour_test {

using Image = std::vector<unsigned short>;
using OpFn = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

constexpr int kW = 64, kH = 48;
constexpr float kInv = 1.5259022e-05f;

// The store conversion of an unchanged code: v / 65535 x 65535, truncated.
inline unsigned short stored(unsigned short v) { return (unsigned short)int(float(v) * kInv * 65535.0f); }

inline Image noiseImage(int w, int h, unsigned seed)
{
    Image img(std::size_t(w) * h * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    for (auto &v : img)
        v = (unsigned short)d(rng);
    return img;
}

inline Image flatImage(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Image img(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// Bright and dark blocks with a texture, so that blurs and levels have work.
inline Image sceneImage(int w, int h)
{
    Image img(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool bright = (x / 16 + y / 12) & 1;
            const int t = ((x + 2 * y) % 7) * 900;
            unsigned short *p = &img[(std::size_t(y) * w + x) * 3];
            p[0] = (unsigned short)((bright ? 42000 : 6000) + t);
            p[1] = (unsigned short)((bright ? 38000 : 9000) + t / 2);
            p[2] = (unsigned short)((bright ? 30000 : 12000) + t / 3);
        }
    return img;
}

inline void setCurve(MP_Params &p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

inline void setLayer(MP_Params &p, int row, float mode, float opacity)
{
    p.p[row][0] = mode;
    p.p[row][1] = opacity;
}

// One hard additive ellipse around the image centre, a quarter of each side.
inline void setCentreGeometry(MP_Params &p, int row)
{
    float *v = p.p[row];
    v[0] = 1.0f;
    v[1] = 0.25f;
    v[2] = 0.25f;
    v[3] = 1.0f;
    v[4] = 0.5f;
    v[5] = 1.0f;
    v[6] = 0.5f;
    v[7] = 0.5f;
}

inline MP_Params baseParams()
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.25f;
    p.lumg = 0.5f;
    p.lumb = 0.25f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 0.5f;
    return p;
}

inline Image run(OpFn fn, const Image &src, MP_Params p, int w = kW, int h = kH)
{
    Image in = src;
    Image dst = src; // operators that work on the destination find the image there
    EXPECT_EQ(fn(w, h, in.data(), dst.data(), 6, 6, &p), 0);
    EXPECT_EQ(in, src) << "the source must not change";
    return dst;
}

// Runs fn with the fast paths off, then on (on separate buffers and in
// place) and expects every word the same.
inline void expectFastEqualsPlain(OpFn fn, const Image &img, const MP_Params &p, int w, int h)
{
    MP_setFastPaths(false);
    const Image plain = run(fn, img, p, w, h);
    MP_setFastPaths(true);
    const Image fast = run(fn, img, p, w, h);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < fast.size(); ++i)
        differing += fast[i] != plain[i];
    EXPECT_EQ(differing, 0u);
    Image inPlace = img;
    MP_Params q = p;
    ASSERT_EQ(fn(w, h, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
    EXPECT_EQ(inPlace, plain);
}

inline int maxDiff(const Image &a, const Image &b)
{
    int m = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

inline float lum(const MP_Params &p, const unsigned short *px)
{
    return p.lumr * (float(px[0]) * kInv) + p.lumg * (float(px[1]) * kInv) + p.lumb * (float(px[2]) * kInv);
}

// Engine set up once; every test starts from fresh settings.
class ColourFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_InitEngine("", 4, 1920, 1080); }
    void SetUp() override { resetThreads(4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_setProgressCallback(nullptr);
        MP_ClearBuffer();
    }
    static void resetThreads(int n)
    {
        MP_resetSettings(n, 1920, 1080);
        MP_UI_SetVerbose(0);
    }
};

// Progress values seen by the engine's progress callback.
inline std::vector<float> &progressLog()
{
    static std::vector<float> log;
    return log;
}
inline void recordProgress(int, float v) { progressLog().push_back(v); }

// Runs `fn` with thread counts 1 and 7, in place and on separate buffers;
// all four results must agree code for code.
inline void expectThreadAndBufferIndependent(OpFn fn, const Image &img, const MP_Params &p, bool inPlaceOnly,
                                             int panorama = 0)
{
    MP_resetSettings(1, 1920, 1080);
    MP_UI_SetPanoramaMode(panorama);
    Image one = img;
    Image oneSrc = img;
    MP_Params q = p;
    ASSERT_EQ(fn(kW, kH, oneSrc.data(), one.data(), 6, 6, &q), 0);
    MP_resetSettings(7, 1920, 1080);
    MP_UI_SetPanoramaMode(panorama);
    Image seven = img;
    Image sevenSrc = img;
    q = p;
    ASSERT_EQ(fn(kW, kH, sevenSrc.data(), seven.data(), 6, 6, &q), 0);
    EXPECT_EQ(one, seven);
    Image inPlace = img;
    q = p;
    ASSERT_EQ(fn(kW, kH, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
    EXPECT_EQ(inPlace, one);
    if (!inPlaceOnly) {
        // A destination full of other values: the operator reads the source.
        Image other(img.size(), 777);
        Image src = img;
        q = p;
        ASSERT_EQ(fn(kW, kH, src.data(), other.data(), 6, 6, &q), 0);
        EXPECT_EQ(other, one);
    }
}

} // namespace colour_test
