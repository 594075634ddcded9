// Local contrast and the mask building blocks it runs on.
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/composites/MP_localcontrast.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_maskprimitives.h"
#include "tests/common/ShadedFoliage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace localcontrast_test {

using Image = std::vector<unsigned short>;

constexpr int kW = 64;
constexpr int kH = 48;

// Radius slider r, strength slider s, masking curve at 1 everywhere, plain
// layer, no geometry, window widths made for the radius.
MP_Params makeParams(float radius, float strength, float scaling = 0.05f)
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = scaling;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 10.0f;
    p.kernel_exponent = 2.0f;
    p.p[0][0] = radius;
    p.p[1][0] = strength;
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = 1.0f;
    }
    p.p[3][1] = 100.0f;
    const int r = std::max(1, int(radius * 500.0f * scaling));
    MP_calcKernelWidths(r, &p);
    return p;
}

// Soft texture over a left-to-right ramp, fixed seed.
Image texturedImage(unsigned seed)
{
    Image img(std::size_t(kW) * kH * 3);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-6000, 6000);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int base = 8000 + x * 700 + ((x / 4 + y / 4) % 2) * 6000;
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * kW + x) * 3 + c] =
                    (unsigned short)std::clamp(base + noise(rng) + c * 1500, 0, 65535);
        }
    return img;
}

Image run(const Image &src, MP_Params p)
{
    Image in = src;
    Image dst(src.size(), 4321);
    EXPECT_EQ(MP_calcPixelLocalContrast(kW, kH, in.data(), dst.data(), 6, 6, &p), 0);
    return dst;
}

// Mean absolute difference of each pixel's luminance to its 5 x 5 box mean.
double localContrast(const Image &img)
{
    std::vector<double> L(std::size_t(kW) * kH);
    for (std::size_t i = 0; i < L.size(); ++i)
        L[i] = 0.299 * img[i * 3] + 0.587 * img[i * 3 + 1] + 0.114 * img[i * 3 + 2];
    double sum = 0.0;
    for (int y = 2; y < kH - 2; ++y)
        for (int x = 2; x < kW - 2; ++x) {
            double m = 0.0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    m += L[std::size_t(y + dy) * kW + std::size_t(x + dx)];
            sum += std::abs(L[std::size_t(y) * kW + std::size_t(x)] - m / 25.0);
        }
    return sum;
}

class LocalContrast : public ::testing::Test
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
        MP_UI_SetStopFlag(0);
        MP_setProgressCallback(nullptr);
        MP_ClearBuffer();
    }
};

TEST_F(LocalContrast, StrengthCurveOfTheSlider)
{
    EXPECT_FLOAT_EQ(MP_localContrastStrength(0.0f), -1.25f);
    EXPECT_FLOAT_EQ(MP_localContrastStrength(0.25f), 0.0f);
    EXPECT_NEAR(MP_localContrastStrength(0.5f), 3.29f, 0.01f);
    EXPECT_FLOAT_EQ(MP_localContrastStrength(1.0f), 7.5f);
}

TEST_F(LocalContrast, PositiveStrengthRaisesAndNegativeLowersLocalContrast)
{
    const Image img = texturedImage(1);
    const double before = localContrast(img);
    EXPECT_GT(localContrast(run(img, makeParams(0.1f, 0.6f))), before * 1.1);
    EXPECT_LT(localContrast(run(img, makeParams(0.1f, 0.0f))), before * 0.97);
}

// A flat grey image: mean = centre, so only the gain F / (F + 65.536) acts,
// weighted by the raw detail level of a zero variance (no mask smoothing at
// a preview factor of 0).
TEST_F(LocalContrast, FlatImageAtZeroStrengthDarkensOnlyDeepShadows)
{
    const float e = 0.8f - 0.799f * std::sqrt(0.99f * 0.8f);
    const float f = ((1.0f - 0.8f) * 0.99f + 0.01f) * 0.0001f;
    const int idx = int(f * 524288.0f);
    const int M = int(65535.0f * std::pow(float(idx) / 524288.0f, e));
    for (int v : {66, 1000, 60000}) {
        Image img(std::size_t(kW) * kH * 3, (unsigned short)v);
        const Image out = run(img, makeParams(0.2f, 0.25f, 0.0f));
        const int F = (16382 * v) >> 14;
        const float V = float(M) * 1.0f * 1.5259022e-05f;
        const float G = (1.0f - V) + (float(F) / (float(F) + 65.536f)) * V;
        const int expect = int(float(v) * G);
        for (std::size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], expect, 1) << "v " << v << " at " << i;
        if (v == 66) {
            EXPECT_LT(out[0], 60);
        } else if (v == 60000) {
            EXPECT_GE(out[0], 59950);
        }
    }
}

TEST_F(LocalContrast, MaskedWorkerAgreesWithThePlainOne)
{
    // The two workers differ where a channel saturates (the masked one
    // clamps before the mask mix): keep the image well inside the range.
    Image img = texturedImage(2);
    for (auto &v : img)
        v = (unsigned short)(v / 4 + 4000);
    const MP_Params p = makeParams(0.15f, 0.4f);
    const Image plain = run(img, p);

    // A geometry set covering everything: masked worker, same operation.
    MP_Params whole = p;
    float *g = whole.p[4];
    g[0] = 1.0f;
    g[1] = 2.0f;
    g[2] = 2.0f;
    g[3] = 1.0f;
    g[4] = 1.0f;
    g[5] = 1.0f;
    g[6] = 0.5f;
    g[7] = 0.5f;
    const Image masked = run(img, whole);
    int worst = 0;
    for (std::size_t i = 0; i < img.size(); ++i)
        worst = std::max(worst, std::abs(int(masked[i]) - int(plain[i])));
    EXPECT_LE(worst, 3);

    // Half opacity lands half way.
    MP_Params half = p;
    half.p[3][1] = 50.0f;
    const Image faded = run(img, half);
    worst = 0;
    for (std::size_t i = 0; i < img.size(); ++i)
        worst = std::max(worst, std::abs(2 * int(faded[i]) - int(plain[i]) - int(img[i])));
    EXPECT_LE(worst, 6);
}

TEST_F(LocalContrast, ResultDoesNotDependOnThreadsOrInPlaceUseAndMatchesTheDispatcher)
{
    const Image img = texturedImage(3);
    for (float opacity : {100.0f, 70.0f}) {
        MP_Params p = makeParams(0.12f, 0.7f);
        p.p[3][1] = opacity;
        MP_resetSettings(1, 1920, 1080);
        const Image ref = run(img, p);
        EXPECT_NE(ref, img);
        MP_resetSettings(7, 1920, 1080);
        EXPECT_EQ(run(img, p), ref) << opacity;
        Image inPlace = img;
        MP_Params q = p;
        ASSERT_EQ(MP_calcPixelLocalContrast(kW, kH, inPlace.data(), inPlace.data(), 6, 6, &q), 0);
        EXPECT_EQ(inPlace, ref) << opacity << " in place";
        Image dispatched(img.size());
        Image in = img;
        q = p;
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelLocalContrast", kW, kH, in.data(), dispatched.data(), 6, 6, &q, 0,
                                   0.0f, 1.0f),
                  0);
        EXPECT_EQ(dispatched, ref) << opacity << " dispatched";
    }
}

TEST_F(LocalContrast, PanoramaModeWrapsColumns)
{
    // Dark left edge, bright stripe at the right edge.
    Image img(std::size_t(kW) * kH * 3, 20000);
    for (int y = 0; y < kH; ++y)
        for (int x = kW - 3; x < kW; ++x)
            for (int c = 0; c < 3; ++c)
                img[(std::size_t(y) * kW + x) * 3 + c] = 60000;
    const MP_Params p = makeParams(0.12f, 0.8f);
    const Image cut = run(img, p);
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = run(img, p);
    // The first column now sees the bright stripe across the seam.
    bool differs = false;
    for (int y = 0; y < kH; ++y)
        differs = differs || wrapped[std::size_t(y) * kW * 3] != cut[std::size_t(y) * kW * 3];
    EXPECT_TRUE(differs);
    // Columns in the middle are out of reach of the seam in both modes.
    const std::size_t mid = (std::size_t(20) * kW + 30) * 3;
    EXPECT_EQ(wrapped[mid], cut[mid]);
}

TEST_F(LocalContrast, PrecalcVariantUsesAndKeepsTheCallersBuffers)
{
    const Image img = texturedImage(4);
    const MP_Params p = makeParams(0.1f, 0.6f);
    const Image ref = run(img, p);

    std::vector<unsigned short> mask(std::size_t(kW) * kH, 0);
    Image denoised(img.size(), 0);
    Image in = img, dst(img.size(), 9);
    MP_Params q = p;
    EXPECT_EQ(MP_calcPixelLocalContrastPrecalc(kW, kH, in.data(), dst.data(), 6, 6, &q, nullptr, nullptr,
                                               denoised.data()),
              -1);
    EXPECT_EQ(MP_calcPixelLocalContrastPrecalc(kW, kH, in.data(), dst.data(), 6, 6, &q, mask.data(), nullptr,
                                               nullptr),
              -1);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](unsigned short v) { return v == 9; }));

    ASSERT_EQ(MP_calcPixelLocalContrastPrecalc(kW, kH, in.data(), dst.data(), 6, 6, &q, mask.data(), nullptr,
                                               denoised.data()),
              0);
    EXPECT_EQ(dst, ref);
    // The mask and the denoised image stay with the caller.
    EXPECT_GT(*std::max_element(mask.begin(), mask.end()), 60000);
    EXPECT_NE(denoised, Image(img.size(), 0));
    int worst = 0;
    for (std::size_t i = 0; i < img.size(); ++i)
        worst = std::max(worst, std::abs(int(denoised[i]) - int(img[i])));
    EXPECT_LT(worst, 20000);
}

std::vector<float> g_reports;
void recordReport(int, float value) { g_reports.push_back(value); }

// Both local contrast operators hand their main pass the second half of the
// stored progress range and leave it there for their callers: entered with
// offset 0.1 and scale 0.8 they report the main pass from 0.5 to 0.9, once
// after every pass, and leave 0.5 / 0.4 behind. The precalculated variant
// reports nothing and leaves the range alone.
TEST_F(LocalContrast, MainPassTakesTheSecondHalfOfTheProgressRangeAndKeepsIt)
{
    // One thread and 200 rows: three passes of the pass schedule.
    MP_resetSettings(1, 1920, 1080);
    const int w = 16, h = 200, passes = 3;
    Image img(std::size_t(w) * h * 3);
    std::mt19937 rng(8);
    std::uniform_int_distribution<int> noise(0, 20000);
    for (std::size_t i = 0; i < img.size(); ++i)
        img[i] = (unsigned short)(20000 + (i / 3 % w) * 1000 + noise(rng));
    MP_Params plain = makeParams(0.1f, 0.6f);
    MP_Params masked = plain;
    const float sliders[7] = {0.1f, 0.6f, 0.5f, 0.2f, 0.5f, 0.0f, 0.0f};
    for (int row = 0; row < 7; ++row) {
        std::fill(std::begin(masked.p[row]), std::end(masked.p[row]), 0.0f);
        masked.p[row][0] = sliders[row];
    }
    for (int i = 0; i < 6; ++i) {
        masked.p[7][2 * i] = 0.2f * float(i);
        masked.p[7][2 * i + 1] = 1.0f;
    }
    masked.p[8][1] = 100.0f;

    struct Case {
        const char *name;
        MP_OperatorFunc op;
        MP_Params params;
    };
    const Case cases[] = {{"plain", MP_calcPixelLocalContrast, plain},
                          {"mask", MP_calcPixelMaskLocalContrast, masked}};
    MP_setProgressCallback(recordReport);
    for (const Case &c : cases) {
        g_reports.clear();
        MP_setProgressRange(0.1f, 0.8f);
        Image in = img, dst(img.size());
        MP_Params p = c.params;
        ASSERT_EQ(c.op(w, h, in.data(), dst.data(), 6, 6, &p), 0) << c.name;
        float offset = 0.0f, scale = 0.0f;
        MP_getProgressContext(nullptr, &offset, &scale);
        EXPECT_FLOAT_EQ(offset, 0.5f) << c.name;
        EXPECT_FLOAT_EQ(scale, 0.4f) << c.name;
        // The pre-passes report 0.2 and 0.5 of the range on entry.
        ASSERT_FALSE(g_reports.empty()) << c.name;
        EXPECT_TRUE(std::is_sorted(g_reports.begin(), g_reports.end())) << c.name;
        EXPECT_EQ(std::count(g_reports.begin(), g_reports.end(), 0.1f + 0.2f * 0.8f), 1) << c.name;
        const auto mainPass = std::find(g_reports.begin(), g_reports.end(), 0.1f + 0.5f * 0.8f);
        ASSERT_NE(mainPass, g_reports.end()) << c.name;
        EXPECT_EQ(g_reports.end() - mainPass - 1, passes) << c.name;
        EXPECT_FLOAT_EQ(g_reports.back(), 0.9f) << c.name;
    }

    std::vector<unsigned short> mask(std::size_t(w) * h);
    Image denoised(img.size()), in = img, dst(img.size());
    g_reports.clear();
    MP_setProgressRange(0.1f, 0.8f);
    ASSERT_EQ(MP_calcPixelLocalContrastPrecalc(w, h, in.data(), dst.data(), 6, 6, &plain, mask.data(), nullptr,
                                               denoised.data()),
              0);
    float offset = 0.0f, scale = 0.0f;
    MP_getProgressContext(nullptr, &offset, &scale);
    EXPECT_FLOAT_EQ(offset, 0.1f);
    EXPECT_FLOAT_EQ(scale, 0.8f);
    // Only the denoise step inside reports, within the range on entry.
    for (float v : g_reports)
        EXPECT_LE(v, 0.9f);
}

TEST_F(LocalContrast, FailsWithoutWritingWhenTheScratchBufferIsMissing)
{
    ASSERT_EQ(MP_getScratchBuffer(std::int64_t(1) << 60), nullptr);
    const Image img = texturedImage(5);
    Image in = img, dst(img.size(), 777);
    MP_Params p = makeParams(0.1f, 0.6f);
    EXPECT_EQ(MP_calcPixelLocalContrast(kW, kH, in.data(), dst.data(), 6, 6, &p), -1);
    EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](unsigned short v) { return v == 777; }));
    EXPECT_EQ(in, img);
    MP_ClearBuffer();
    EXPECT_EQ(MP_calcPixelLocalContrast(kW, kH, nullptr, dst.data(), 6, 6, &p), -2);
    EXPECT_EQ(MP_calcPixelLocalContrast(kW, -1, in.data(), dst.data(), 6, 6, &p), -7);
}

TEST_F(LocalContrast, RadiusBeyondTheTableIsHeldToIt)
{
    // A preview factor far above 1 asks for a radius of thousands.
    const Image img = texturedImage(6);
    MP_Params p = makeParams(1.0f, 0.6f, 1.0f);
    p.previewscalingfactor = 40.0f;
    p.cpu_loopstep_mulitplier = 1.0e6f; // step 1: the whole window is walked
    Image dst = run(img, p);
    EXPECT_NE(dst, img);
}

// --- mask building blocks ---------------------------------------------------------------

TEST_F(LocalContrast, MaskNormalisingStretchesToFullRangeAndKeepsAConstantMask)
{
    std::vector<unsigned short> mask = {1000, 2000, 3000, 1000, 3000, 2000};
    MP_normalizeMask(mask.data(), 3, 2);
    EXPECT_EQ(mask, (std::vector<unsigned short>{0, 32764, 65532, 0, 65532, 32764}));
    std::vector<unsigned short> flat(12, 4321);
    MP_normalizeMask(flat.data(), 4, 3);
    EXPECT_EQ(flat, std::vector<unsigned short>(12, 4321));
    MP_invertMask(flat.data(), 4, 3, 0);
    EXPECT_EQ(flat[0], 4321);
    MP_invertMask(flat.data(), 4, 3, 1);
    EXPECT_EQ(flat[11], 65535 - 4321);
}

TEST_F(LocalContrast, DetailMaskIsHighOnTextureAndInvertedForANegativeSign)
{
    const int w = 16, h = 8;
    std::vector<unsigned short> plane(std::size_t(w) * h, 30000);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            plane[std::size_t(y) * w + x] = (x + y) % 2 ? 50000 : 10000;
    std::vector<unsigned short> mask(plane.size()), inverted(plane.size());
    MP_calcDetailMask(0.8f, 0.0f, 1.0f, 1, 4, w, h, plane.data(), mask.data());
    MP_calcDetailMask(0.8f, 0.0f, -1.0f, 1, 4, w, h, plane.data(), inverted.data());
    EXPECT_GT(mask[4 * w + 12], mask[4 * w + 2] + 20000);
    for (std::size_t i = 0; i < mask.size(); ++i)
        ASSERT_EQ(int(inverted[i]), 65535 - int(mask[i]));
}

// Share of the channel values at the ends of their 8-bit display level (0
// or 255) that the result has and the source has not.
double newlyClippedChannels(const Image &source, const Image &result)
{
    std::size_t before = 0, after = 0;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const int a = source[i] >> 8, b = result[i] >> 8;
        before += (a == 0 || a == 255) ? 1 : 0;
        after += (b == 0 || b == 255) ? 1 : 0;
    }
    return (double(after) - double(before)) / double(source.size());
}

// The rows a structure look gives the operator (short radius, strong
// contrast, flat masking curve), on deep shade with lit leaves whose dark
// gaps are 10 to 30 pixels wide at 6000 x 4000: coarser than one pixel of
// any preview, so the preview shows what the saved picture will hold and
// must clip about as much.
TEST_F(LocalContrast, APreviewClipsAsMuchAsTheFullSizePictureWhereItsDetailIsCoarserThanAPreviewPixel)
{
    constexpr int W = 6000, H = 4000;
    const Image full = TestSupport::ShadedFoliage(W, H);
    const auto runAt = [](const Image &src, int w, int h, float scaling) {
        MP_Params p = makeParams(0.05f, 0.72f, scaling);
        Image in = src, out(src.size());
        EXPECT_EQ(MP_calcPixelLocalContrast(w, h, in.data(), out.data(), 6, 6, &p), 0);
        return newlyClippedChannels(src, out);
    };
    const double fullRise = runAt(full, W, H, 1.0f);
    // A preview a quarter of the picture's size, 1500 pixels wide.
    int w = 0, h = 0;
    const Image preview = TestSupport::ShrunkByBlocks(full, W, H, 4, &w, &h);
    const double previewRise = runAt(preview, w, h, float(w) / float(W));
    EXPECT_NEAR(fullRise * 100.0, previewRise * 100.0, 0.25)
        << "newly clipped channel values at full size " << fullRise * 100.0 << " %, in the preview of " << w
        << " pixels " << previewRise * 100.0 << " %";
}

// The detail mask of a preview at a quarter of the picture's size reads
// its 3 x 3 window a quarter pixel apart: on a slope four times as steep as
// the full-size one (the same shape at the preview's scale) it gives the
// full-size mask, where the plain window sees sixteen times the variance.
TEST_F(LocalContrast, DetailMaskOfAPreviewMeasuresFullSizePixels)
{
    const int w = 40, h = 6;
    std::vector<unsigned short> full(std::size_t(w) * h), preview(full.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            full[std::size_t(y) * w + x] = (unsigned short)(2000 + 150 * x);
            preview[std::size_t(y) * w + x] = (unsigned short)(2000 + 600 * x);
        }
    std::vector<unsigned short> fullMask(full.size()), spaced(full.size()), plain(full.size());
    MP_calcDetailMaskAtScale(0.8f, 0.0f, 1.0f, 1, 4, w, h, full.data(), fullMask.data(), 1.0f);
    MP_calcDetailMaskAtScale(0.8f, 0.0f, 1.0f, 1, 4, w, h, preview.data(), spaced.data(), 0.25f);
    MP_calcDetailMask(0.8f, 0.0f, 1.0f, 1, 4, w, h, preview.data(), plain.data());
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const std::size_t at = std::size_t(y) * w + x;
            ASSERT_EQ(spaced[at], fullMask[(std::size_t(y) * w + 10)]) << x << ", " << y;
            ASSERT_GT(int(plain[at]), int(spaced[at]) + 1000) << x << ", " << y;
        }
}

} // namespace localcontrast_test
