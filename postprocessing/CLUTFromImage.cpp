/*
 * Measures a picture and turns the result into a 3D table. Build checks its input, counts levels
 * and hues, derives quantiles, exponents and hue weights into one SStatistics, and only then
 * starts fillWorker over the blue planes. The workers only read that structure and write the
 * planes of their own band, so they need no lock. The order is fixed: the exponents need the
 * quantiles, and the table needs all the values.
 */
#include "postprocessing/CLUTFromImage.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/settings/MP_limits.h"
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {
namespace lutfromimage {

struct SFill {
    const LUTFromImage::SStatistics *stats;
    int type;
    float *table;
};

// One band of blue planes of the table.
void fillWorker(TaskFuncParams job)
{
    const auto *fill = static_cast<const SFill *>(job.shared);
    const LUTFromImage::SStatistics &st = *fill->stats;
    const int n = st.iSize;
    const float step = 1.0f / float(n - 1);
    for (int b = job.ystart; b < job.yend; ++b) {
        for (int g = 0; g < n; ++g) {
            float *out = fill->table + 3 * (std::size_t(n) * std::size_t(n) * std::size_t(b) + std::size_t(n) * g);
            for (int r = 0; r < n; ++r, out += 3) {
                const int idx[3] = {r, g, b};
                float rgb[3];
                // Four tenths of the picture's quantile plus six tenths of the straight line,
                // raised to the channel's exponent. With N = 33, index 16, quantile 32768 and
                // exponent 1 this is 0.4 * 0.5 + 0.6 * 0.5 = 0.5.
                for (int c = 0; c < 3; ++c)
                    rgb[c] = std::pow(0.4f * float(st.Quantiles[c][idx[c]]) / 65536.0f + 0.6f * float(idx[c]) * step,
                                      st.fGamma[c]);
                if (fill->type == 2) {
                    float h = 0.0f, s = 0.0f, v = 0.0f;
                    MP_RGBtoHSVCPU(float(r) * step, float(g) * step, float(b) * step, &h, &s, &v);
                    const int bin = std::clamp(int(h * 359.0f), 0, 359);
                    // The fourth root lifts small weights: 0.0625 still gives f = 0.5. At f = 1
                    // the colour stays, at f = 0 only its grey y is left.
                    const float f = std::pow(st.HueWeights[bin], 0.25f);
                    const float y = (1.0f - f) * (0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2]);
                    for (float &value : rgb)
                        value = f * value + y;
                }
                out[0] = rgb[0];
                out[1] = rgb[1];
                out[2] = rgb[2];
            }
        }
    }
}

} // namespace lutfromimage
} // namespace

using namespace lutfromimage;

namespace LUTFromImage {

int Build(const std::uint16_t *rgb48, int pixelCount, int N, int type, float *table, SStatistics *stats)
{
    if (!rgb48 || !table || N < 2 || N > 64 || (type != 1 && type != 2) || pixelCount < 1)
        return -2;
    std::vector<std::int64_t> cumulative;
    std::vector<float> hue;
    try {
        cumulative.assign(std::size_t(3) * 65536, 0);
        hue.assign(360, 0.0f);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    // The caller's statistics are reset only from here on; a call that returned -1 or -2 has not
    // touched them.
    SStatistics local;
    SStatistics &st = stats ? *stats : local;
    st = SStatistics();
    st.iSize = N;

    // Histograms, then cumulative counts: entry v = pixels with a value <= v.
    std::int64_t *hist[3] = {cumulative.data(), cumulative.data() + 65536, cumulative.data() + 2 * 65536};
    for (int i = 0; i < pixelCount; ++i)
        for (int c = 0; c < 3; ++c)
            ++hist[c][rgb48[3 * std::size_t(i) + c]];
    for (int c = 0; c < 3; ++c)
        for (int v = 0; v < 65535; ++v)
            hist[c][v + 1] += hist[c][v];

    // Quantile levels: below the median index the first level above the
    // threshold, from it on the first level reaching it.
    const int h = N / 2;
    st.iMedianIndex = h;
    for (int c = 0; c < 3; ++c) {
        for (int j = 0; j < N; ++j) {
            // Pixels 10, 20, 30, 40 with N = 5 (h = 2) give t = 0, 1, 2, 3, 4 and the levels 10,
            // 20, 20, 30, 40. At j = 0 the strict test skips the empty levels below the darkest
            // pixel; at the last j "reaching" is needed, as no count exceeds pixelCount.
            const std::int64_t t = (std::int64_t(j) * pixelCount) / (N - 1);
            int v = 0;
            if (j < h)
                while (v < 65536 && hist[c][v] <= t)
                    ++v;
            else
                while (v < 65536 && hist[c][v] < t)
                    ++v;
            st.Quantiles[c][j] = v;
        }
        // A dark median puts the exponent above 1: level 16384 gives (0.5 - 0.25) * 1.1 + 1 =
        // 1.275.
        st.fGamma[c] = (0.5f - float(st.Quantiles[c][h]) / 65536.0f) * 1.1f + 1.0f;
    }

    // Hue histogram of saturation^0.1, then smoothed over +-60 bins.
    for (int i = 0; i < pixelCount; ++i) {
        const std::uint16_t *px = rgb48 + 3 * std::size_t(i);
        float hh = 0.0f, s = 0.0f, v = 0.0f;
        MP_RGBtoHSVCPU(float(px[0]) / 65535.0f, float(px[1]) / 65535.0f, float(px[2]) / 65535.0f, &hh, &s, &v);
        if (s > 0.0f)
            hue[std::size_t(std::clamp(int(hh * 359.0f), 0, 359))] += std::pow(s, 0.1f);
    }
    // Dividing by the pixel count makes the bins independent of the picture's size. The weights
    // below sum to about 40, so a fully saturated picture of a single hue peaks at 30 / 40 = 0.75.
    for (float &bin : hue)
        bin = bin / float(pixelCount) * 30.0f;
    float weightSum = 0.0f;
    float weights[121];
    for (int k = -60; k <= 60; ++k) {
        const float w = float(60 - std::abs(k)) / 60.0f;
        weights[k + 60] = w * w;
        weightSum += w * w;
    }
    for (int g = 0; g < 360; ++g) {
        float sum = 0.0f;
        for (int k = -60; k <= 60; ++k)
            sum += weights[k + 60] * hue[std::size_t(((g + k) % 360 + 360) % 360)];
        st.HueWeights[g] = std::clamp(sum / weightSum, 0.0f, 1.0f);
    }

    SFill fill{&st, type, table};
    MP_runRowBands(fillWorker, &fill, N, std::max(1, std::min(N, MP_UI_GetThreadCount())));
    return 0;
}

} // namespace LUTFromImage
