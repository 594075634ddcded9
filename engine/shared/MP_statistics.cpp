/*
 * Measures RGB48 pictures for average, weighted average, minimum and maximum luminance, averages
 * the border of an 8-bit picture, and derives white gains and a preview size. The luminance
 * functions take their weights from MP_UI_GetLuminanceWeights on every call and accept sizes as
 * floats, truncated to whole pixels. The threaded ones fill a StatsJob, let MP_runRowBands split
 * the rows among its bands, and merge the per-band results afterwards on the calling thread. The
 * sampled averages read every 4th pixel of every 4th row, the others the whole picture. Missing or
 * empty pictures get a fixed fallback instead of a division by zero.
 */
#include "engine/shared/MP_statistics.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/settings/MP_limits.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
namespace mpstats {

// 1/65535 in single precision.
constexpr float kToUnit = 1.5259022e-05f;
// 65535 x 16384: full scale of a 14-bit weighted luminance.
constexpr double kMinMaxScale = 1073725440.0;
// Sizes the per-band arrays of StatsJob, so every band count must be capped to it before a job is
// run.
constexpr int kMaxBands = 64;

struct Weights {
    float r, g, b;
};

Weights luminanceWeights()
{
    Weights w{};
    MP_UI_GetLuminanceWeights(&w.r, &w.g, &w.b);
    return w;
}

// Holds v to 0..1. NaN fails the first comparison and becomes 0.
inline float unitClamp(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Shared by all bands of one run. The inputs are set before the run and only read by the bands;
// each band writes only the slots of its own index, which is why no lock is needed.
struct StatsJob {
    const unsigned short *image = nullptr;
    int width = 0;
    Weights w{};
    std::int64_t iw[3] = {}; // 14-bit weights of the extremes
    float *sums = nullptr;   // one unscaled partial sum per band
    float minimum[kMaxBands] = {};
    float maximum[kMaxBands] = {};
    // Stays false for a band that never ran, whose minimum of 0 would otherwise be taken for a
    // black pixel.
    bool ran[kMaxBands] = {};
};

// Unscaled weighted sum of rows ystart..yend: per row from integer channel
// sums below 30000 pixels a row, per pixel beyond.
float weightedRowsSum(const unsigned short *image, int width, int y0, int y1, const Weights &w, bool scalePerRow)
{
    float total = 0.0f;
    for (int y = y0; y < y1; ++y) {
        const unsigned short *px = image + std::size_t(y) * std::size_t(width) * 3;
        if (width < 30000) {
            // Integer sums are exact, so rounding to float happens once a row instead of once a
            // pixel.
            std::int64_t s[3] = {0, 0, 0};
            for (int x = 0; x < width; ++x, px += 3) {
                s[0] += px[0];
                s[1] += px[1];
                s[2] += px[2];
            }
            // Only this branch honours scalePerRow. Rows of 30000 pixels or more always come back
            // unscaled, and the caller has to apply kToUnit itself.
            if (scalePerRow)
                total += float(s[0]) * kToUnit * w.r + float(s[1]) * kToUnit * w.g + float(s[2]) * kToUnit * w.b;
            else
                total += float(s[0]) * w.r + float(s[1]) * w.g + float(s[2]) * w.b;
        } else {
            for (int x = 0; x < width; ++x, px += 3)
                total += float(px[0]) * w.r + float(px[1]) * w.g + float(px[2]) * w.b;
        }
    }
    return total;
}

void averageTask(TaskFuncParams p)
{
    auto *job = static_cast<StatsJob *>(p.shared);
    // The partial sum stays in 16-bit units; MP_MT_CalcAverageLuminance scales the total once at
    // the end.
    job->sums[p.index] = weightedRowsSum(job->image, job->width, p.ystart, p.yend, job->w, false);
}

// Widens the range lo..hi by the rows y0..y1 - 1. The caller must preset both ends, and with no
// rows they keep those values.
void minMaxRows(const unsigned short *image, int width, int y0, int y1, const std::int64_t w[3], std::int64_t *lo,
                std::int64_t *hi)
{
    const unsigned short *px = image + std::size_t(y0) * std::size_t(width) * 3;
    const unsigned short *end = image + std::size_t(y1) * std::size_t(width) * 3;
    for (; px < end; px += 3) {
        const std::int64_t m = px[0] * w[0] + px[1] * w[1] + px[2] * w[2];
        if (m < *lo)
            *lo = m;
        if (m > *hi)
            *hi = m;
    }
}

void minMaxTask(TaskFuncParams p)
{
    auto *job = static_cast<StatsJob *>(p.shared);
    // INT_MAX lies above 65535 x 16384, the largest sum when the weights add up to 1, so the first
    // pixel replaces it.
    std::int64_t lo = INT_MAX, hi = 0;
    minMaxRows(job->image, job->width, p.ystart, p.yend, job->iw, &lo, &hi);
    job->minimum[p.index] = float(double(lo) / kMinMaxScale);
    job->maximum[p.index] = float(double(hi) / kMinMaxScale);
    job->ran[p.index] = true;
}

// The conversion truncates: weights 0.299, 0.587 and 0.114 become 4898, 9617 and 1867, together
// 16382, so full white then reads as about 0.99988 rather than 1.
void fourteenBitWeights(const Weights &w, std::int64_t out[3])
{
    out[0] = int(w.r * 16384.0f);
    out[1] = int(w.g * 16384.0f);
    out[2] = int(w.b * 16384.0f);
}

// The product is formed in double because width x height can exceed the range of int.
inline float pixelCount(int width, int height) { return float(double(width) * double(height)); }

} // namespace mpstats
} // namespace

int MP_calcBorderAverageColor(int width, int height, const unsigned char *pixels, unsigned char *red,
                              unsigned char *green, unsigned char *blue)
{
    using namespace mpstats;
    std::int64_t sum[3] = {0, 0, 0};
    std::int64_t count = 0;
    if (pixels && width > 0 && height > 0) {
        // Thickness of the border strips: a 25th of the side, at most 10 pixels. A side of 100
        // gives 4, of 250 or more 10, below 25 none.
        const int kx = MP_max(0, MP_min(width / 25, 10));
        const int ky = MP_max(0, MP_min(height / 25, 10));
        auto add = [&](int x, int y) {
            // Four bytes a pixel with blue first and red third; the fourth byte is ignored.
            const unsigned char *px = pixels + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
            sum[0] += px[2];
            sum[1] += px[1];
            sum[2] += px[0];
            ++count;
        };
        // Top and bottom strips, every 4th column. The side strips below run over the full height,
        // so corner pixels such as (0, 0) count twice when both strips exist.
        for (int i = 0; i < ky; ++i)
            for (int x = 0; x < width; x += 4) {
                add(x, i);
                add(x, height - 1 - i);
            }
        for (int i = 0; i < kx; ++i)
            for (int y = 0; y < height; y += 4) {
                add(i, y);
                add(width - 1 - i, y);
            }
    }
    // Stays black when both sides are below 25, as no pixel was sampled.
    int rgb[3] = {0, 0, 0};
    if (count > 0)
        for (int c = 0; c < 3; ++c)
            rgb[c] = int(sum[c] / count);
    if (red)
        *red = (unsigned char)rgb[0];
    if (green)
        *green = (unsigned char)rgb[1];
    if (blue)
        *blue = (unsigned char)rgb[2];
    // Packed as 0xRRGGBB, and valid even when the output pointers are null.
    return (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
}

namespace {
namespace mpstats {

// The mean of MP_UI_GetAverageLuminance over the pixel `at(x, y)` gives
// for every 4th column x of every 4th row y: one order of sums for every
// form the samples come in.
template <typename PixelAt> float sampledAverageLuminance(int W, int H, PixelAt at)
{
    const Weights w = luminanceWeights();
    // Weights in 256ths, truncated; the shift by 8 in the loop brings each sample back to the
    // 16-bit scale.
    const std::int64_t wr = int(w.r * 256.0f), wg = int(w.g * 256.0f), wb = int(w.b * 256.0f);
    float total = 0.0f;
    std::int64_t samples = 0;
    for (int y = 0; y < H; y += 4) {
        std::int64_t rowSum = 0;
        for (int x = 0; x < W; x += 4) {
            const unsigned short *px = at(x, y);
            rowSum += (px[0] * wr + px[1] * wg + px[2] * wb) >> 8;
            ++samples;
        }
        total += float(rowSum) * 1.52587890625e-05f;
    }
    // The divisor counts whole quarters only; pictures with a side below 4
    // have none and are divided by their samples instead.
    float divisor = float(H / 4) * float(W / 4);
    if (divisor <= 0.0f)
        divisor = float(samples);
    // The clamp matters here: a side of 10 is sampled at 0, 4 and 8 but counts as 2 in the
    // divisor, so a bright picture can pass 1.
    return unitClamp(total / divisor);
}

} // namespace mpstats
} // namespace

float MP_UI_GetAverageLuminance(float width, float height, const unsigned short *image)
{
    const int W = int(width), H = int(height);
    if (!image || W <= 0 || H <= 0)
        return 0.0f;
    return mpstats::sampledAverageLuminance(W, H, [image, W](int x, int y) {
        return image + (std::size_t(y) * std::size_t(W) + std::size_t(x)) * 3;
    });
}

// Takes the samples already picked out and packed, while width and height remain those of the full
// picture. The same pixels are summed in the same order, so the result equals that of
// MP_UI_GetAverageLuminance.
float MP_UI_GetAverageLuminanceOfSamples(float width, float height, const unsigned short *samples)
{
    const int W = int(width), H = int(height);
    if (!samples || W <= 0 || H <= 0)
        return 0.0f;
    // Rounded up to match the columns visited: a width of 10 is read at 0, 4 and 8, and (10 + 3) /
    // 4 gives 3.
    const std::size_t perRow = std::size_t(W + 3) / 4;
    return mpstats::sampledAverageLuminance(W, H, [samples, perRow](int x, int y) {
        return samples + (std::size_t(y / 4) * perRow + std::size_t(x / 4)) * 3;
    });
}

float MP_UI_GetAverageLuminanceFull(float width, float height, const unsigned short *image)
{
    using namespace mpstats;
    const int W = int(width), H = int(height);
    if (!image || W <= 0 || H <= 0)
        return 0.0f;
    const Weights w = luminanceWeights();
    float total = weightedRowsSum(image, W, 0, H, w, true);
    // Narrower pictures were already scaled row by row in weightedRowsSum; scaling them again
    // would turn the result almost to 0.
    if (W >= 30000)
        total *= kToUnit;
    return unitClamp(total / pixelCount(W, H));
}

float MP_MT_CalcAverageLuminance(float width, float height, const unsigned short *image)
{
    using namespace mpstats;
    const int W = int(width), H = int(height);
    if (!image || W <= 0 || H <= 0)
        return 0.0f;
    const int bands = MP_min(MP_UI_GetThreadCount(), kMaxBands);
    StatsJob job;
    // Zeroed, so a band that gets no rows adds nothing to the total.
    job.sums = static_cast<float *>(std::calloc(std::size_t(bands), sizeof(float)));
    if (!job.sums)
        return 0.0f;
    job.image = image;
    job.width = W;
    job.w = luminanceWeights();
    MP_runRowBands(averageTask, &job, H, bands);
    float total = 0.0f;
    // Added in band order, whichever band finished first. Float rounding still depends on how the
    // rows were split, so the last digits can change with the thread count.
    for (int i = 0; i < bands; ++i)
        total += job.sums[i];
    std::free(job.sums);
    return unitClamp(total * kToUnit / pixelCount(W, H));
}

float MP_UI_GetWeightedAverageLuminance(float width, float height, const unsigned short *image)
{
    using namespace mpstats;
    const int W = int(width), H = int(height);
    if (!image || W <= 0 || H <= 0)
        return 0.0f;
    const Weights w = luminanceWeights();
    // Double sums: a float total stops growing long before a large picture
    // has been added up.
    double sumWL = 0.0, sumW = 0.0;
    const unsigned short *px = image;
    const unsigned short *end = image + std::size_t(W) * std::size_t(H) * 3;
    for (; px < end; px += 3) {
        const float L = (float(px[0]) * w.r + float(px[1]) * w.g + float(px[2]) * w.b) * kToUnit;
        // Mid-tones count most: the weight is 1 at L = 0.5, about 0.707 at 0.25 and 0 at black and
        // white. The lower limit of 0 keeps the root valid when L rounds to just above 1.
        const float weight = std::sqrt(MP_maxf(1.0f - 2.0f * std::fabs(0.5f - L), 0.0f));
        sumWL += double(weight * L);
        sumW += double(weight);
    }
    // The floor of 0.001 avoids 0 / 0 when every weight is 0, as in an all-black picture; the
    // result is then 0.
    return unitClamp(float(sumWL / std::max(sumW, 0.001)));
}

void MP_UI_GetMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum,
                              float *maximum)
{
    using namespace mpstats;
    const int W = int(width), H = int(height);
    // Without a picture these starting values are what gets reported: a minimum of about 2.0 and a
    // maximum of 0.
    std::int64_t lo = INT_MAX, hi = 0;
    if (image && W > 0 && H > 0) {
        std::int64_t w[3];
        fourteenBitWeights(luminanceWeights(), w);
        minMaxRows(image, W, 0, H, w, &lo, &hi);
    }
    if (minimum)
        *minimum = float(double(lo) / kMinMaxScale);
    if (maximum)
        *maximum = float(double(hi) / kMinMaxScale);
}

void MP_MT_CalcMinMaxLuminance(float width, float height, const unsigned short *image, float *minimum,
                               float *maximum)
{
    using namespace mpstats;
    const int W = int(width), H = int(height);
    // Reported unchanged without a picture, so the minimum is then 1e9, unlike in
    // MP_UI_GetMinMaxLuminance.
    float lo = 1e9f, hi = 0.0f;
    if (image && W > 0 && H > 0) {
        const int T = MP_min(MP_UI_GetThreadCount(), kMaxBands);
        const float n = pixelCount(W, H);
        // Small pictures use fewer bands: 500 x 400 is 200000 pixels and gets 2. The cap below
        // keeps the count within the thread count.
        int bands = n < 125000.0f ? 1 : n < 250000.0f ? 2 : n < 500000.0f ? 4 : n < 1000000.0f ? 8 : T;
        bands = MP_min(bands, T);
        StatsJob job;
        job.image = image;
        job.width = W;
        fourteenBitWeights(luminanceWeights(), job.iw);
        MP_runRowBands(minMaxTask, &job, H, bands);
        for (int i = 0; i < bands; ++i) {
            if (!job.ran[i])
                continue;
            lo = MP_minf(lo, job.minimum[i]);
            hi = MP_maxf(hi, job.maximum[i]);
        }
    }
    if (minimum)
        *minimum = lo;
    if (maximum)
        *maximum = hi;
}

// Approximates the colour of a temperature on a 0..255 scale and returns squared gains in 0..1. At
// 6500, red is about 255.05 and blue 256.2, both held to 1, while green is 254.7 and gives about
// 0.998. At 0 the logarithm is minus infinity and all three gains are 0. The return value is the
// red gain.
float MP_kelvinToRGBGains(float kelvin, float *red, float *green, float *blue)
{
    using namespace mpstats;
    const float T = kelvin;
    const float x = float(std::pow(double(T), -1.5));
    const float y = float(std::log(double(T)));
    const float r = T >= 800.0f ? 56100000.0f * x + 148.0f : 36.09f * y - 2204.0f;
    const float g = T > 6500.0f ? 35200000.0f * x + 184.0f : 100.04f * y - 623.6f;
    const float b = 194.18f * y - 1448.6f;
    auto gain = [](float v) {
        // NaN (a negative temperature) counts as 0 like any value below range.
        const float u = (v > 0.0f ? (v < 255.0f ? v : 255.0f) : 0.0f) / 255.0f;
        return u * u;
    };
    const float gr = gain(r), gg = gain(g), gb = gain(b);
    if (red)
        *red = gr;
    if (green)
        *green = gg;
    if (blue)
        *blue = gb;
    return gr;
}

void MP_GetWhiteValueFromPicture(float width, float height, const unsigned short *image, float *red, float *green,
                                 float *blue)
{
    using namespace mpstats;
    const int W = int(width), H = int(height);
    float total[3] = {0.0f, 0.0f, 0.0f};
    std::int64_t count = 0;
    if (image && W > 0 && H > 0) {
        for (int y = 0; y < H; y += 4) {
            const unsigned short *row = image + std::size_t(y) * std::size_t(W) * 3;
            std::int64_t s[3] = {0, 0, 0};
            // Stops short of the last four columns, so a width of 4 or less yields no samples and
            // the result stays white.
            for (int x = 0; x < W - 4; x += 4) {
                const unsigned short *px = row + std::size_t(x) * 3;
                s[0] += px[0];
                s[1] += px[1];
                s[2] += px[2];
                ++count;
            }
            for (int c = 0; c < 3; ++c)
                total[c] += float(s[c]);
        }
    }
    float v[3] = {1.0f, 1.0f, 1.0f};
    if (count > 0)
        for (int c = 0; c < 3; ++c)
            v[c] = total[c] * kToUnit / float(count);
    std::printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", v[0], v[1], v[2]);
    if (red)
        *red = v[0];
    if (green)
        *green = v[1];
    if (blue)
        *blue = v[2];
}

float MP_GetWhiteValue(float temperature, float width, float height, const unsigned short *image, float *red,
                       float *green, float *blue)
{
    using namespace mpstats;
    // A negative temperature selects measuring the picture; NaN fails this test and goes the same
    // way.
    if (temperature >= 0.0f)
        return MP_kelvinToRGBGains(temperature, red, green, blue);
    float v[3];
    MP_GetWhiteValueFromPicture(width, height, image, &v[0], &v[1], &v[2]);
    // Squares the means as MP_kelvinToRGBGains squares its values, so both paths deliver the same
    // kind of gain.
    for (float &c : v)
        c = c * c;
    if (red)
        *red = v[0];
    if (green)
        *green = v[1];
    if (blue)
        *blue = v[2];
    return v[2];
}

void MP_calcPreviewSize(float width, float height, float megapixels, float *outWidth, float *outHeight,
                        float *factor)
{
    using namespace mpstats;
    const float limit = megapixels * 1000000.0f;
    float f = 1.0f;
    float w = width, h = height;
    // Lowers the factor in steps of 0.0001 until the area fits, always scaling the original sides
    // so that their ratio holds. 6000 x 4000 with 6 megapixels ends near 3000 x 2000. The lower
    // bound on f ends the loop even for a limit of 0 or less.
    while (w * h > limit && f >= 0.0002f) {
        w = f * width;
        h = f * height;
        f = f - 0.0001f;
    }
    // Only the reported sizes are cut to whole pixels; the factor below uses the untruncated
    // width. It cannot use f, which has already moved one step past the size in use.
    if (outWidth)
        *outWidth = std::trunc(w);
    if (outHeight)
        *outHeight = std::trunc(h);
    // A picture without width keeps the factor 1 instead of 0 / 0.
    const float scaling = width > 0.0f ? w / width : 1.0f;
    if (factor)
        *factor = scaling;
    // Also stores the factor engine-wide, even when all output pointers are null.
    MP_UI_SetPreviewScalingFactor(unitClamp(scaling));
}
