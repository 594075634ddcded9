/*
 * Row-band workers and table fillers that finish composite colour operators: layer and opacity
 * blends, histograms, pastel colours and luminance flattening. A worker takes its pictures and
 * settings from the shared colour record and writes just its own rows or table entries, or its own
 * histogram, so bands can run side by side without locks. Flattening needs an order: the mask
 * planes and the weight table must be complete before the pass that applies them starts. The
 * tables are process-wide, so composites that use the same one must not overlap.
 */
#include "engine/colour/MP_colourbands.h"

#include "engine/colour/MP_colourframe.h"
#include "engine/colour/MP_pointpass.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>

std::int32_t MP_flattenLuminanceTable[65536];
float MP_channelPowTableG[65536];
float MP_channelPowTableB[65536];

namespace {
namespace mpcolourbands {

using mp_colour::clampUnit;
using mp_colour::code16;
using mp_colour::kInv65535;
using mp_colour::forBandPixels;
using mp_colour::store01;

inline const MP_ColourState &state(const TaskFuncParams &job)
{
    return mp_nbh::stateOf<MP_ColourState>(job);
}

// The self comparison fails only for NaN, which becomes 0; infinities go to the nearer end.
inline float finiteUnit(float v) { return v == v ? MP_clampf(v, 0.0f, 1.0f) : 0.0f; }

} // namespace mpcolourbands
} // namespace

void MP_blendLayerGeometryBand(TaskFuncParams job)
{
    using namespace mpcolourbands;
    const MP_ColourState &st = state(job);
    // A job without a parameter block counts as having no geometry, so the block is not read here.
    const bool geometry = job.params && job.params->geometry_needed != 0;
    // A negative geometry row is taken as row 0, which keeps it from being used as an index below
    // the block's first row.
    const mp_colour::LayeredFrame f{st.width, st.height, st.source, st.destination, job.params,
                                    MP_max(0, st.geometryRow), geometry, st.layerMode, finiteUnit(st.layerOpacity)};
    mp_colour::layerEffectRows(f, job.ystart, job.yend, st.result);
}

void MP_mixOpacityBand(TaskFuncParams job)
{
    using namespace mpcolourbands;
    const MP_ColourState &st = state(job);
    // The two weights add up to 16384, so the mix cannot leave 0..65535 and needs no clamp, and
    // the largest sum, 16384 x 65535, still fits in an int. At opacity 0.5, f is 8192, and result
    // 1000 over source 2000 gives 1500; at opacity 1 the result comes through exactly.
    const int f = int(finiteUnit(st.layerOpacity) * 16384.0f);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = first; i < end; ++i)
        st.destination[i] = (unsigned short)((f * int(st.result[i]) + (16384 - f) * int(st.source[i])) >> 14);
}

void MP_calcChannelHistogramBand(TaskFuncParams job)
{
    using namespace mpcolourbands;
    const MP_ColourState &st = state(job);
    // The record's histogram memory is used as eight blocks of 65536 counters, one per job index.
    // A job with a higher index counts nothing, so the caller must start no more than eight bands
    // and add their blocks up afterwards.
    if (!st.histograms || job.index < 0 || job.index > 7)
        return;
    std::int32_t *h = st.histograms + std::size_t(job.index) * 65536;
    for (int i = 0; i < 65536; ++i)
        h[i] = 0;
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = first; i < end; ++i)
        ++h[st.source[i]];
}

void MP_calcPastellBand(TaskFuncParams job)
{
    using namespace mpcolourbands;
    const MP_ColourState &st = state(job);
    // A NaN strength acts as 0, which leaves value and saturation as they are apart from the
    // saturation floor. At strength 1 a value of 0.25 rises to 0.25^0.1, about 0.87, and
    // saturation drops to 0.2875 of itself.
    const float a = st.strength == st.strength ? st.strength : 0.0f;
    const float m = 0.95f * a;
    const float vExp = 1.0f - 0.9f * a;
    forBandPixels(job, st.width, st.source, st.destination, [&](const unsigned short *sp, unsigned short *out) {
        const float r = float(sp[0]) * kInv65535, g = float(sp[1]) * kInv65535, b = float(sp[2]) * kInv65535;
        const float V = MP_maxf(r, MP_maxf(g, b));
        float C = V - MP_minf(r, MP_minf(g, b));
        // A grey pixel has no chroma, and the hue formula would divide 0 by 0; with this floor it
        // yields hue 0.
        if (C <= 0.0f)
            C = 0.001f;
        float H = 0.0f, S = 0.0f;
        if (V != 0.0f) {
            S = C / V;
            // Exact comparison works because V is a copy of one of the three channels. On a tie
            // red is taken before green, and green before blue.
            if (r == V)
                H = 60.0f * (g - b) / C;
            else if (g == V)
                H = 60.0f * ((b - r) / C + 2.0f);
            else
                H = 60.0f * ((r - g) / C + 4.0f);
            // Reds that lean to blue come out negative: (g - b) / C = -0.5 gives -30, stored as
            // 330.
            if (H < 0.0f)
                H += 360.0f;
        }
        const float V2 = clampUnit(std::pow(V, vExp));
        const float S2 = MP_clampf(0.25f * m * S + (1.0f - m) * S, 0.001f, 1.0f);
        if (H >= 360.0f)
            H -= 360.0f;
        const float h = H / 60.0f;
        // Back to RGB by 60 degree sectors. Hue 210 gives h = 3.5, so j = 3 and f = 0.5; with S2 =
        // 0.5 and V2 = 0.8 the pixel becomes P = 0.4, Q = 0.6 and V2 = 0.8.
        const int j = int(std::floor(h));
        const float f = h - float(j);
        const float P = (1.0f - S2) * V2, Q = (1.0f - f * S2) * V2, T = (1.0f - (1.0f - f) * S2) * V2;
        float o[3];
        switch (j) {
        case 0: o[0] = V2; o[1] = T; o[2] = P; break;
        case 1: o[0] = Q; o[1] = V2; o[2] = P; break;
        case 2: o[0] = P; o[1] = V2; o[2] = T; break;
        case 3: o[0] = P; o[1] = Q; o[2] = V2; break;
        case 4: o[0] = T; o[1] = P; o[2] = V2; break;
        case 5: o[0] = V2; o[1] = P; o[2] = Q; break;
        default: o[0] = r; o[1] = g; o[2] = b; break;
        }
        out[0] = store01(o[0]);
        out[1] = store01(o[1]);
        out[2] = store01(o[2]);
    });
}

// Reads up to three rows beyond its own band, so the source must stay unchanged until all bands
// are done; the planes must not share its memory.
void MP_calcFlattenMaskBand(TaskFuncParams job)
{
    using namespace mpcolourbands;
    const MP_ColourState &st = state(job);
    const int W = st.width, H = st.height;
    auto sum3 = [&](int x, int y) {
        const unsigned short *p = st.source + (std::size_t(y) * std::size_t(W) + std::size_t(x)) * 3;
        return int(p[0]) + int(p[1]) + int(p[2]);
    };
    for (int y = job.ystart; y < job.yend; ++y) {
        const int y0 = MP_max(0, y - 3), y1 = MP_min(H - 1, y + 3);
        for (int x = 0; x < W; ++x) {
            const int x0 = MP_max(0, x - 3), x1 = MP_min(W - 1, x + 3);
            const int s = sum3(x, y);
            std::int64_t sum = 0;
            for (int yy = y0; yy <= y1; ++yy)
                for (int xx = x0; xx <= x1; ++xx)
                    sum += std::abs(sum3(xx, yy) - s);
            // The window is cut at the picture's edge, so the mean divides by the pixels really
            // visited: 49 inside, 16 in a corner.
            const int n = (y1 - y0 + 1) * (x1 - x0 + 1);
            const float d = float(sum / 3) / float(n) * kInv65535;
            // A mean difference up to 0.025 counts as flat, which lets slight noise pass. At 0.064
            // the quotient is 0.04, its root 0.2 and the mask 0.6; from about 0.269 on the mask is
            // 0. The inner clamp keeps the root's argument from going negative.
            const float mask = 1.0f - clampUnit(2.0f * std::sqrt(clampUnit((d - 0.025f) / 0.975f)));
            const std::size_t at = std::size_t(y) * std::size_t(W) + std::size_t(x);
            st.flatnessPlane[at] = code16(mask * 65535.0f);
            st.greyPlane[at] = (unsigned short)(s / 3);
        }
    }
}

// Two mixes in 14-bit weights: first source with the power curve of the result by grey-level
// weight f, then source with that mix by flatness o. If either weight is 0 the pixel equals the
// source exactly. With s = 1000, P = 3000 and both weights 8192, A is 2000 and the pixel 1500.
void MP_applyFlattenLuminanceBand(TaskFuncParams job)
{
    using namespace mpcolourbands;
    const MP_ColourState &st = state(job);
    const float power = st.exponent == st.exponent ? st.exponent : 1.0f;
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    for (std::size_t i = first; i < end; ++i) {
        const std::int64_t f = MP_flattenLuminanceTable[st.greyPlane[i]];
        const std::int64_t t = 16384 - f;
        const std::int64_t o = st.flatnessPlane[i] >> 2;
        const std::int64_t u = 16384 - o;
        for (int c = 0; c < 3; ++c) {
            const std::int64_t s = st.source[i * 3 + c];
            // The result is replaced in place, so a second run over the same rows would apply the
            // power again.
            unsigned short &q = st.result[i * 3 + c];
            const std::int64_t P = code16(std::pow(float(q) * kInv65535, power) * 65535.0f);
            const std::int64_t A = (t * s + f * P) >> 14;
            const std::int64_t v = (u * s + o * A) >> 14;
            q = (unsigned short)(v < 0 ? 0 : v > 65535 ? 65535 : v);
        }
    }
}

void MP_initFlattenLuminanceTable(float target, float strength, float softness)
{
    using namespace mpcolourbands;
    target = finiteUnit(target);
    strength = finiteUnit(strength);
    softness = finiteUnit(softness);
    const float d = 0.15f * softness + 0.1f;
    for (int i = 0; i < 65536; ++i) {
        const float x = std::fabs(target - float(double(i) / 65535.0));
        // The weight is full at the target and falls to 0 at distance d. With softness 0, d is
        // 0.1, and a grey level 0.075 away gets sqrt(0.25) = 0.5, stored as 8191 at full strength.
        const float v = clampUnit(std::sqrt(1.0f - MP_minf(x, d) / d));
        MP_flattenLuminanceTable[i] = std::int32_t(v * 16383.0f * strength);
    }
}

void MP_MT_CalcChannelPowerTables(TaskFuncParams job)
{
    using namespace mpcolourbands;
    const MP_ColourState &st = state(job);
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    const float eR = st.channelExponent[0], eG = st.channelExponent[1], eB = st.channelExponent[2];
    for (int i = first; i < end; ++i) {
        const float x = float(i) * kInv65535;
        // The red curve goes into the shared MP_curveTable and replaces whatever curve it held.
        // Entry 0 is 0 for a positive exponent but 1 for exponent 0, since pow(0, 0) is 1.
        MP_curveTable[i] = std::pow(x, eR);
        MP_channelPowTableG[i] = std::pow(x, eG);
        MP_channelPowTableB[i] = std::pow(x, eB);
    }
}

void MP_MT_CalcLogPowTable(TaskFuncParams job)
{
    using namespace mpcolourbands;
    const MP_ColourState &st = state(job);
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    float *table = MP_getOneSidedPowTable();
    // Adding 1 keeps the logarithm between 0 and about 0.693, so pow never gets a negative base.
    for (int i = first; i < end; ++i)
        table[i] = std::pow(std::log(float(i) * kInv65535 + 1.0f), st.logPowExponent) * st.logPowScale;
}
