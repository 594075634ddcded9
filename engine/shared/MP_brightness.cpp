// Brightness matching of an exposure by the re-expose curve.
#include "engine/shared/MP_brightness.h"

#include "engine/shared/MP_resample.h"
#include "engine/shared/MP_statistics.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

// Tabulates the curve for all 65536 sample values, so no sample can index past the table. Each
// output depends only on its own input, which makes in-place use work.
int MP_reExposeTable16(int w, int h, const unsigned short *source, unsigned short *destination, int, int,
                       const MP_Params *params)
{
    if (!source || !destination || !params)
        return -2;
    if (w < 1 || h < 1)
        return 0;
    std::unique_ptr<unsigned short[]> table(new (std::nothrow) unsigned short[65536]);
    if (!table)
        return -1;
    // Both parameters must stay below 1.5, or the base of a power reaches zero or turns negative.
    const float c = std::pow(1.0f - params->p[1][0] + 0.5f, 1.3f);
    const float d = std::pow(1.0f - params->p[0][0] + 0.5f, 1.3f);
    // Equal parameters give exponent 1. With p[0][0] = 0.5 the divisor is 1, so p[1][0] = 1.0
    // gives 0.5^1.3, about 0.41, which brightens, and 0.0 gives about 1.69, which darkens.
    const float exponent = c * (1.0f / d);
    const float scale = 1.0f / 65535.0f;
    for (int i = 0; i < 65536; ++i)
        table[i] = (unsigned short)(std::int64_t)(std::pow(float(i) * scale, exponent) * 65535.0f);
    const std::size_t n = std::size_t(w) * std::size_t(h) * 3;
    const unsigned short *t = table.get();
    for (std::size_t i = 0; i < n; ++i)
        destination[i] = t[source[i]];
    return 0;
}

int MP_matchBrightness(int w, int h, int pw, int ph, float current, float target, unsigned short *image,
                       const unsigned short *, unsigned short *preview, const unsigned short *)
{
    if (!image || !preview)
        return -2;
    if (w < 1 || h < 1 || pw < 1 || ph < 1)
        return -7;
    const int qw = pw / 4 > 2 ? pw / 4 : 2;
    const int qh = ph / 4 > 2 ? ph / 4 : 2;
    const std::size_t planeSamples = std::size_t(qw) * std::size_t(qh) * 3;
    std::unique_ptr<unsigned short[]> reduced(new (std::nothrow) unsigned short[planeSamples]);
    std::unique_ptr<unsigned short[]> trial(new (std::nothrow) unsigned short[planeSamples]);
    if (!reduced || !trial)
        return -1;
    MP_scaleRGB48(float(qw), float(qh), float(qw), float(pw), float(ph), 0.0f, 0.0f, float(pw), float(ph), preview,
                  reduced.get());

    // The curve block: p[0][0] = 0.5, p[1][0] = the trial parameter.
    std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params());
    if (!params)
        return -1;
    params->p[0][0] = 0.5f;

    int step = 64;
    int pos = 64;
    float bestT = 0.5f;
    float bestValue = current;
    double distance = std::fabs(double(current) - double(target));
    while (distance > 0.001) {
        // Each trial starts from the unmodified reduced copy; otherwise the curves would compound.
        std::memcpy(trial.get(), reduced.get(), planeSamples * sizeof(unsigned short));
        // pos stays within 1..127, so r = pos / 128 is never 0 and t stays below 1.5.
        const float r = float(pos) * 0.5f * 0.015625f;
        const float t = current < target ? 0.5f + r : (current > target ? 0.5f - r : 0.5f);
        params->p[1][0] = t;
        MP_reExposeTable16(qw, qh, trial.get(), trial.get(), 6, 6, params.get());
        const float u = MP_UI_GetWeightedAverageLuminance(float(qw), float(qh), trial.get());
        distance = std::fabs(double(u) - double(target));
        // The last trial need not be the nearest. Starting from current, a curve is kept only if
        // it lands closer to the target.
        if (std::fabs(double(bestValue) - double(target)) > distance) {
            bestT = t;
            bestValue = u;
        }
        step = (step == 1 || step == -1) ? 0 : step / 2;
        step = step < 0 ? -step : step;
        // With current 0.3 and target 0.5 the first t is 1.0; if that measures 0.6, step becomes
        // -32, pos 32 and the next t 0.75. When darkening, the pos update subtracts step, because
        // a larger pos then means darker.
        if (u >= target)
            step = -step;
        pos = current <= target ? pos + step : pos - step;
        if (step == 0)
            break;
    }

    if (bestT != 0.5f) {
        params->p[1][0] = bestT;
        MP_reExposeTable16(w, h, image, image, 6, 6, params.get());
        MP_reExposeTable16(pw, ph, preview, preview, 6, 6, params.get());
    }
    return 0;
}
