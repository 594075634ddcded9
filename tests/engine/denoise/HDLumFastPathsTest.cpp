// The fast forms of the luminance non-local means operators against their
// plain forms: every output code equal, on pictures of edge sizes, with the
// portable and the processor's own candidate loops, plain and full workers,
// and the same progress reports.
#include "tests/engine/colour/ColourTestSupport.h"
#include "engine/top/MP_dispatch.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/denoise/MP_hdluminance.h"
#include "engine/denoise/MP_nltile.h"

#include <random>
#include <vector>

namespace hdlumfast_test {

using namespace colour_test;

class HDLumFastPaths : public ColourFixture
{
protected:
    void TearDown() override
    {
        MP_setFastPaths(true);
        ColourFixture::TearDown();
    }
};

// Soft steps with noise and a few wild values: similar patches exist, and
// the weights take every size.
Image stepsAndNoise(int w, int h, unsigned seed)
{
    Image img(std::size_t(w) * h * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-2500, 2500);
    std::uniform_int_distribution<int> any(0, 65535);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int base = ((x / 9 + y / 6 + c) % 3) * 21000 + 4000;
                const bool wild = (x * 29 + y * 13 + c) % 31 == 0;
                img[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)std::clamp(wild ? any(rng) : base + noise(rng), 0, 65535);
            }
    return img;
}

Image runWith(OpFn fn, const Image &src, const MP_Params &p, int w, int h, MP_FastPathForms forms)
{
    MP_setFastPaths(forms);
    Image out = run(fn, src, p, w, h);
    MP_setFastPaths(true);
    return out;
}

TEST_F(HDLumFastPaths, FastFormsGiveThePlainCodes)
{
    struct Case {
        const char *name;
        OpFn fn;
        float quality;
        int w, h;
        int threads;
        bool full; // a layer opacity below 100 and a geometry: the full worker
    };
    // Pieces are 512 columns by 32 rows: sizes around one, two and a partial
    // piece, interiors narrower than eight pixels, none at all; small search
    // radii run in strips.
    const Case cases[] = {
        {"U2HD sharpen default", MP_calcPixelU2HDLumSharpen, 0.195f, 547, 75, 8, false},
        {"U2HD sharpen L 3, odd width", MP_calcPixelU2HDLumSharpen, 0.05f, 37, 41, 3, false},
        {"U2HD sharpen full", MP_calcPixelU2HDLumSharpen, 0.195f, 61, 45, 4, true},
        {"U2HD denoise L 1, tall and thin", MP_calcPixelDeNoiseLumU2HD, 0.0f, 9, 150, 4, false},
        {"Iter HD, interior wider than a piece", MP_calcPixelDeNoiseLumIterHD, 0.223f, 1031, 38, 8, false},
        {"Iter HD L 1, width 13", MP_calcPixelDeNoiseLumIterHD, 0.0f, 13, 70, 2, false},
        {"Iter HD full", MP_calcPixelDeNoiseLumIterHD, 0.223f, 70, 33, 4, true},
        // Strips of 32 columns: two and a last one of three, three pieces down.
        {"Iter HD L 1, strips", MP_calcPixelDeNoiseLumIterHD, 0.0f, 71, 70, 3, false},
        {"Iter HD L 1 full, strips", MP_calcPixelDeNoiseLumIterHD, 0.0f, 71, 70, 2, true},
        {"HD L 2 sharpen, strips", MP_calcPixelHDLumSharpen, 0.112f, 77, 40, 4, false},
        {"HD K 2 denoise, one thread", MP_calcPixelDeNoiseLumHD, 0.445f, 519, 34, 1, false},
        {"HD sharpen full", MP_calcPixelHDLumSharpen, 0.445f, 44, 23, 2, true},
        {"UHD sharpen", MP_calcPixelUHDLumSharpen, 0.5f, 95, 69, 3, false},
        {"HD interior seven wide", MP_calcPixelDeNoiseLumHD, 0.223f, 15, 20, 4, false},
        {"UHD halo beyond the image", MP_calcPixelDeNoiseLumUHD, 0.5f, 7, 5, 4, false},
        {"HD width 1", MP_calcPixelHDLumSharpen, 0.223f, 1, 40, 4, false},
        {"HD height 1", MP_calcPixelDeNoiseLumHD, 0.223f, 40, 1, 4, false},
        {"HD 1 x 1", MP_calcPixelHDLumSharpen, 0.223f, 1, 1, 4, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        resetThreads(c.threads);
        const bool iter = c.fn == MP_calcPixelDeNoiseLumIterHD;
        const int spline = iter ? 3 : 2;
        const Image src = stepsAndNoise(c.w, c.h, unsigned(c.w * 71 + c.h));
        MP_Params p = baseParams();
        p.p[0][0] = 0.9f;
        p.p[1][0] = c.quality;
        // A spline that rises and falls: each pixel's blend differs.
        const float ys[6] = {0.15f, 0.9f, 0.35f, 1.0f, 0.55f, 0.75f};
        for (int i = 0; i < 6; ++i) {
            p.p[spline][2 * i] = 0.2f * float(i);
            p.p[spline][2 * i + 1] = ys[i];
        }
        setLayer(p, spline + 1, c.full ? 1.0f : 0.0f, c.full ? 70.0f : 100.0f);
        if (c.full) {
            setCentreGeometry(p, spline + 2);
            p.geometry_needed = 1;
        }
        const Image plain = runWith(c.fn, src, p, c.w, c.h, MP_FastPathForms::Plain);
        if (c.w * c.h > 1) {
            EXPECT_GT(maxDiff(plain, src), 300) << "the filter must act";
        }
        EXPECT_EQ(runWith(c.fn, src, p, c.w, c.h, MP_FastPathForms::All), plain);
        EXPECT_EQ(runWith(c.fn, src, p, c.w, c.h, MP_FastPathForms::WithoutAvx2), plain);
    }
}

TEST_F(HDLumFastPaths, ProgressReportsAreThePlainOnes)
{
    MP_setProgressCallback(recordProgress);
    resetThreads(3);
    MP_Params p = baseParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 1.0f; // L 50: six stripes a band
    setCurve(p, 2, 1.0f);
    setLayer(p, 3, 0.0f, 100.0f);
    // Four rows leave stripes without rows; they report all the same.
    const int sizes[][2] = {{200, 150}, {300, 4}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(size[1]);
        std::vector<float> logs[2];
        for (int fast = 0; fast < 2; ++fast) {
            MP_setFastPaths(fast != 0);
            progressLog().clear();
            Image img = stepsAndNoise(size[0], size[1], 4);
            ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelU2HDLumSharpen", size[0], size[1], img.data(), img.data(), 6, 6,
                                       &p, 3, 0.25f, 0.5f),
                      0);
            logs[fast] = progressLog();
        }
        ASSERT_GT(logs[0].size(), 3u);
        EXPECT_EQ(logs[1], logs[0]);
    }
}

} // namespace hdlumfast_test
