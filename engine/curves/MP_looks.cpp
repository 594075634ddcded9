/*
 * Remaps pixels one at a time: by luminance for the percentile points and bleach bypass, by
 * nearness to a tint for the two Sin City looks. An entry point calls begin, which also decides
 * between masked and plain work, then stores the look's values in MP_curvesState for the workers
 * to read back. Bleach bypass and Sin City also fill the one-sided power table and MP_curveTable,
 * with different contents for each look. Values must therefore be stored before the step that
 * reads them, tables filled before the pass, and two runs must not overlap.
 */
#include "engine/curves/MP_looks.h"

#include "engine/curves/MP_lensrun.h"
#include "engine/shared/MP_sampling.h"
#include "engine/curves/MP_curvesstate.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
namespace mplooks {

using mp_lens::clamp01;
using mp_lens::kInv65535;
using mp_point::begin;
using mp_point::code01;
using mp_point::maskedRows;
using mp_point::plainRows;

// The luminance histogram of the percentile operator: one operator runs at
// a time, so one process-wide block serves (nothing on the heap).
std::int32_t s_histogram[65536];

// Percentile target luminance T of L (the pixel becomes black below S:
// returns a negative value then).
inline float percentTarget(float L, float S, float M, float H)
{
    // The tests run from the top down, so coinciding points resolve to the higher branch. At L = H
    // the target is 1. A NaN luminance fails all three tests and gets the negative result.
    if (L >= H) {
        const float x = H - L;
        return (1.0f - x * x) * 0.5f + 0.5f;
    }
    // Midtones rise from about 0.5 at M to about 1 at H, steep first and flat at the end. With M =
    // 0.5, H = 0.8 and L = 0.65, x is about 0.502 and the target about 0.874.
    if (L >= M) {
        const float x = 1.0f - (L - M) * (1.0f / (H - M + 0.001f));
        return (1.0f - x * x) * 0.5f + 0.5f;
    }
    // Shadows rise as a parabola from 0 at S to about 0.5 at M, where the midtone branch takes
    // over. With S = 0.1, M = 0.5 and L = 0.3, x is about 0.499 and the target about 0.124.
    if (L >= S) {
        const float x = (L - S) * (1.0f / (M - S + 0.001f));
        return x * x * 0.5f;
    }
    return -1.0f;
}

// Index of a luminance 0..1 as the low 16 bits of trunc(L x 65535); NaN 0.
inline int low16(float L) { return mp_nbh::index16(L * 65535.0f); }

// Sin City: the tint's direction and the colour part of a pixel.
struct SinCityBand {
    // Normalised, so only the proportions of the tint count, not its brightness.
    MP_float3 tint;
    float lr, lg, lb;
};

// Reads the tint that runSinCity stored before the pass. The 0.001 on each channel keeps a black
// tint from being a zero vector; it then points along the grey diagonal.
SinCityBand sinCityBand(const MP_Params *params)
{
    const MP_CurvesState::SinCity &c = MP_curvesState.sinCity;
    return {MP_normalizeFloat3(c.r + 0.001f, c.g + 0.001f, c.b + 0.001f), params->lumr, params->lumg,
            params->lumb};
}

// The look of one pixel (R, G, B in 0..1); `inverse` selects the inverse look.
inline MP_float3 sinCityColour(const SinCityBand &b, MP_float3 c, bool inverse)
{
    // Both tables come from MP_MT_CalcSinCityTables: the grey curve here, the channel weights in
    // MP_curveTable.
    const float *grey = MP_getOneSidedPowTable();
    const float *w = MP_curveTable;
    // The same 0.001 offset as on the tint, so a pixel of exactly the tint colour has distance 0,
    // and a black pixel still has a direction.
    const MP_float3 n = MP_normalizeFloat3(c.x + 0.001f, c.y + 0.001f, c.z + 0.001f);
    // Mean absolute difference of the two directions: 0 for the tint itself, about 0.667 between
    // pure red and pure blue.
    const float mad = (std::fabs(b.tint.x - n.x) + std::fabs(b.tint.y - n.y) + std::fabs(b.tint.z - n.z)) * 0.333333f;
    const float wR = w[low16(c.x)], wG = w[low16(c.y)], wB = w[low16(c.z)];
    const float C = grey[low16(b.lr * c.x + b.lg * c.y + b.lb * c.z)];
    const float den = wR + wG + wB;
    // Scales the weighted channels back to the pixel's channel sum, before the cap at 1. For (1,
    // 0.5, 0) the weights are about 1, 0.2 and 0, N is about 1.25, and the result is about (1,
    // 0.25, 0): weak channels drop against strong ones. A black pixel has weights of 0 and takes N
    // = 1 instead of a division by zero.
    const float N = den > 0.0f ? (c.x + c.y + c.z) / den : 1.0f;
    const float kR = MP_minf(wR * N, 1.0f), kG = MP_minf(wG * N, 1.0f), kB = MP_minf(wB * N, 1.0f);
    float keep; // share of the colour part
    if (!inverse) {
        // Three squarings give (1 - mad)^8, a sharp fall away from the tint: a distance of 0.1
        // keeps about 0.43 of the colour, 0.5 only about 0.004.
        float S = 1.0f - mad;
        S *= S;
        S *= S;
        S *= S;
        keep = S;
    } else {
        // Distances up to 1/6 give D = 0 and so lose their colour entirely. Beyond that the share
        // rises quickly: mad = 0.5 gives D = 0.4, Q = 0.36 and keep of about 0.87.
        float D = mad * 1.2f - 0.2f;
        if (D < 0.0f)
            D = 0.0f;
        const float Q = (1.0f - D) * (1.0f - D);
        keep = 1.0f - Q * Q;
    }
    // One share for all three channels; what the colour part gives up is filled with the curved
    // grey C.
    return {kR * keep + (1.0f - keep) * C, kG * keep + (1.0f - keep) * C, kB * keep + (1.0f - keep) * C};
}

// The workers of SinCity and InvSinCity (below).
template <bool Inverse>
void sinCityMasked(TaskFuncParams job);
// Declared ahead because runSinCity takes the addresses of these workers before their bodies
// appear.
template <bool Inverse>
void sinCityPlain(TaskFuncParams job);

// Common run of both looks, with the layer in row 2. A nonzero code from begin ends it before the
// tables are filled.
int runSinCity(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool inverse)
{
    bool masked = false;
    if (const int rc = begin(MP_curvesState, width, height, src, dst, params, 2, &masked))
        return rc;
    // Exponent and scale must be in the state before the table run, whose worker reads them. The
    // scale is 1 / ln(2)^3, about 3.0, which brings the last weight, for a channel of 1, to 1.
    MP_curvesState.logPowExponent = 3.0f;
    MP_curvesState.logPowScale = 1.0f / float(std::pow(std::log(2.0), 3.0));
    mp_point::runTablesT(&MP_MT_CalcSinCityTables, MP_curvesState, params);
    // The tint is not needed by the tables, but must be stored before the pass, since the workers
    // copy it at the start of their job.
    mp_lens::storeColour(params, 1, MP_curvesState.sinCity.r, MP_curvesState.sinCity.g, MP_curvesState.sinCity.b);
    MP_WorkerFunc worker = masked ? (inverse ? &sinCityMasked<true> : &sinCityMasked<false>)
                                  : (inverse ? &sinCityPlain<true> : &sinCityPlain<false>);
    mp_lens::runPass(worker, MP_curvesState, params, height, 8);
    return 0;
}

} // namespace mplooks
} // namespace

using namespace mplooks;

// --- percentile black and white point ------------------------------------------------------

void MP_percentilePoints(int width, int height, const unsigned short *src, const MP_Params *params, float *S,
                         float *M, float *H)
{
    // For sliders in 0..1 the pixel fractions stay in order: fs in 0..0.33, fm in 0.335..0.665, fh
    // in 0.67..1. The midtone slider runs backwards, so a higher setting lowers M and brightens
    // the picture. Sliders at 0.5 give about 0.021, 0.5 and 0.947.
    const float fs = 0.33f * std::pow(MP_paramValue(params, 0, 0), 4.0f);
    const float fm = 0.33f * (1.0f - MP_paramValue(params, 1, 0)) + 0.335f;
    const float fh = 0.33f * std::pow(MP_paramValue(params, 2, 0), 0.25f) + 0.67f;
    // 14-bit weights of 16383; a weight that is NaN or negative counts 0,
    // sums above 1 land in the last bin.
    auto weight = [](float w) { return std::int64_t(clamp01(w) * 16383.0f); };
    const std::int64_t lr = weight(params->lumr), lg = weight(params->lumg), lb = weight(params->lumb);
    // The block still holds the counts of the previous run.
    std::memset(s_histogram, 0, sizeof s_histogram);
    const std::size_t n = std::size_t(width) * std::size_t(height);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned short *p = src + i * 3;
        // The three products can add up to more than 32 bits hold, hence the 64-bit weights.
        // Weights of 16383 with a shift by 14 end slightly low: white under a single weight of 1
        // lands in bin 65531.
        std::int64_t L = (lr * p[0] + lg * p[1] + lb * p[2]) >> 14;
        ++s_histogram[L > 65535 ? 65535 : L];
    }
    // Cumulative counts in 64 bits: images above 2^31 pixels do not wrap.
    const float N = float(std::int64_t(width) * std::int64_t(height));
    // A target of 0, as from a shadow slider at 0, is met at bin 0 even when that bin is empty, so
    // S becomes 0.
    const std::int64_t ns = std::int64_t(N * fs), nm = std::int64_t(N * fm), nh = std::int64_t(N * fh);
    int is = -1, im = -1, ih = -1;
    std::int64_t count = 0;
    for (int i = 0; i < 65536; ++i) {
        count += s_histogram[i];
        // The first bin whose running count reaches the target is taken and then kept. As the
        // targets do not decrease from ns to nh, S <= M <= H follows.
        if (is < 0 && count >= ns)
            is = i;
        if (im < 0 && count >= nm)
            im = i;
        if (ih < 0 && count >= nh)
            ih = i;
    }
    // A target can stay out of reach when the float N rounds up, as 16777219 pixels become
    // 16777220, and the highlight fraction is about 1. The last bin then stands in for the missing
    // point.
    if (is < 0)
        is = 65535;
    if (im < 0)
        im = 65535;
    if (ih < 0)
        ih = 65535;
    *S = float(is) / 65536.0f;
    *M = float(im) / 65536.0f;
    *H = float(ih) / 65536.0f;
}

void MP_MT_CalcPercentBWPointMasked(TaskFuncParams job)
{
    const MP_CurvesState::PercentBWPoint &pt = MP_curvesState.percentBWPoint;
    const float S = pt.S, M = pt.M, H = pt.H;
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    maskedRows(job, [&](const MP_float3 &o, const unsigned short *) {
        const float L = lr * o.x + lg * o.y + lb * o.z;
        const float T = percentTarget(L, S, M, H);
        // Written as a negated test so that a NaN target also gives black.
        if (!(T >= 0.0f))
            return MP_float3{0.0f, 0.0f, 0.0f};
        // One factor for the three channels keeps their ratios, while the luminance moves to about
        // T. The 0.001 keeps a black pixel from dividing by zero.
        const float k = T / (L + 0.001f);
        return MP_float3{o.x * k, o.y * k, o.z * k};
    });
}

void MP_MT_CalcPercentBWPointPlain(TaskFuncParams job)
{
    const MP_CurvesState::PercentBWPoint &pt = MP_curvesState.percentBWPoint;
    const float S = pt.S, M = pt.M, H = pt.H;
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    plainRows(job, [&](const unsigned short *sp, unsigned short *out) {
        const MP_float3 o = mp_nbh::readPixel(sp);
        const float L = lr * o.x + lg * o.y + lb * o.z;
        const float T = percentTarget(L, S, M, H);
        // Same effect as the masked worker; a factor of 0 makes the pixel black below S.
        const float k = T >= 0.0f ? T / (L + 0.001f) : 0.0f;
        out[0] = code01(o.x * k);
        out[1] = code01(o.y * k);
        out[2] = code01(o.z * k);
    });
}

int MP_calcPixelpercentbwpoint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    bool masked = false;
    if (const int rc = begin(MP_curvesState, width, height, src, dst, params, 3, &masked))
        return rc;
    // The histogram needs the whole source, so it must be finished before the pass, which may
    // write into that same buffer.
    MP_percentilePoints(width, height, src, params, &MP_curvesState.percentBWPoint.S,
                        &MP_curvesState.percentBWPoint.M, &MP_curvesState.percentBWPoint.H);
    mp_nbh::runRowSchedule(masked ? &MP_MT_CalcPercentBWPointMasked : &MP_MT_CalcPercentBWPointPlain, MP_curvesState,
                           params, height,
                           mp_nbh::threadCount());
    return 0;
}

// --- bleach bypass ---------------------------------------------------------------------------------

void MP_MT_CalcBleachBypassTables(TaskFuncParams job)
{
    // Holds the band to the 65536 table entries; an empty band does nothing.
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    const float a = MP_curvesState.bleachBypass.a, b = MP_curvesState.bleachBypass.b;
    float *gain = MP_getOneSidedPowTable();
    // An S-curve through (0, 0), (0.2, a), (0.4, b) and their mirror images about the centre, up
    // to (1, 1).
    MP_fillSplineTable(first, end, gain, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, a, b, 1.0f - b, 1.0f - a, 1.0f);
    // Turns the curve into a gain, output over input, that can multiply the channels. With a
    // strength of 1, luminance 0.4 goes to 0.16, a gain of 0.4, and 0.6 goes to 0.84, a gain of
    // 1.4. Entry 0 divides by the step of entry 1 to avoid a division by zero. The division is in
    // place, so an entry must be filled by one band only.
    for (int i = first; i < end; ++i)
        gain[i] = gain[i] / (float(i == 0 ? 1 : i) * kInv65535);
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 2);
    // The mask is used as a mixing share, so it must stay in 0..1.
    for (int i = first; i < end; ++i)
        MP_curveTable[i] = clamp01(MP_curveTable[i]);
}

void MP_MT_CalcBleachBypassMasked(TaskFuncParams job)
{
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float k = MP_curvesState.bleachBypass.k;
    const float *g = MP_getOneSidedPowTable();
    maskedRows(job, [&](const MP_float3 &o, const unsigned short *) {
        // Gain and mask are both looked up by the luminance of the source pixel, not of the
        // contrasted one.
        const int i = low16(lr * o.x + lg * o.y + lb * o.z);
        const float R = MP_minf(g[i] * o.x, 1.0f), G = MP_minf(g[i] * o.y, 1.0f), B = MP_minf(g[i] * o.z, 1.0f);
        // Luminance after gain and cap: k = 1 keeps the contrasted colour, k = 0 replaces it by
        // this grey. The mask w then mixes that result with the source.
        const float L = lr * R + lg * G + lb * B;
        const float w = MP_curveTable[i];
        return MP_float3{(1.0f - w) * o.x + w * (k * R + (1.0f - k) * L), (1.0f - w) * o.y + w * (k * G + (1.0f - k) * L),
                         (1.0f - w) * o.z + w * (k * B + (1.0f - k) * L)};
    });
}

void MP_MT_CalcBleachBypassPlain(TaskFuncParams job)
{
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float k = MP_curvesState.bleachBypass.k;
    const float *g = MP_getOneSidedPowTable();
    plainRows(job, [&](const unsigned short *sp, unsigned short *out) {
        // Works directly on codes 0..65535, so the luminance is already the table index and the
        // caps are 65535 instead of 1.
        const float r = sp[0], gg = sp[1], b = sp[2];
        // Weights summing above 1 (or NaN) are held to the table.
        const int i = MP_clamp(mp_nbh::safeTrunc(lr * r + lg * gg + lb * b), 0, 65535);
        const float R = MP_minf(g[i] * r, 65535.0f), G = MP_minf(g[i] * gg, 65535.0f), B = MP_minf(g[i] * b, 65535.0f);
        const float L = lr * R + lg * G + lb * B;
        const float w = MP_curveTable[i];
        out[0] = mp_nbh::code16((k * R + (1.0f - k) * L) * w + (1.0f - w) * r);
        out[1] = mp_nbh::code16((k * G + (1.0f - k) * L) * w + (1.0f - w) * gg);
        out[2] = mp_nbh::code16((k * B + (1.0f - k) * L) * w + (1.0f - w) * b);
    });
}

int MP_calcPixelBleachBypass(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    bool masked = false;
    if (const int rc = begin(MP_curvesState, width, height, src, dst, params, 3, &masked))
        return rc;
    const float s = MP_paramValue(params, 0, 0);
    // A strength of 0 gives 0.2 and 0.4, a straight line with gain 1; a strength of 1 gives 0.04
    // and 0.16. Both must be stored before the table run that reads them.
    MP_curvesState.bleachBypass.a = std::pow(0.2f, 1.0f + s);
    MP_curvesState.bleachBypass.b = std::pow(0.4f, 1.0f + s);
    MP_curvesState.bleachBypass.k = 1.0f - MP_paramValue(params, 1, 0);
    mp_point::runTablesT(&MP_MT_CalcBleachBypassTables, MP_curvesState, params);
    mp_lens::runPass(masked ? &MP_MT_CalcBleachBypassMasked : &MP_MT_CalcBleachBypassPlain, MP_curvesState, params,
                     height, 4);
    return 0;
}

// --- Sin City -----------------------------------------------------------------------------------------

void MP_MT_CalcSinCityTables(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    float *grey = MP_getOneSidedPowTable();
    mp_nbh::fillCurveFromRow(first, end, grey, job.params, 0);
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    for (int i = first; i < end; ++i) {
        // The grey goes into the mix as it is, and the masked worker does not clamp afterwards, so
        // the curve is held to 0..1 here.
        grey[i] = clamp01(grey[i]);
        // Weight (ln(1 + x) / ln 2)^3: 0 at black, about 0.2 at half and 1 at full, which favours
        // the strong channels of a pixel.
        MP_curveTable[i] = std::pow(std::log(float(i) * kInv65535 + 1.0f), st.logPowExponent) * st.logPowScale;
    }
}

namespace {
namespace mplooks {

template <bool Inverse>
void sinCityMasked(TaskFuncParams job)
{
    const SinCityBand b = sinCityBand(job.params);
    maskedRows(job, [&](const MP_float3 &o, const unsigned short *) { return sinCityColour(b, o, Inverse); });
}

template <bool Inverse>
void sinCityPlain(TaskFuncParams job)
{
    const SinCityBand b = sinCityBand(job.params);
    // No layer step follows here, so the colour is clamped and stored at once.
    plainRows(job, [&](const unsigned short *sp, unsigned short *out) {
        mp_nbh::storePixel(out, clamp01(sinCityColour(b, mp_nbh::readPixel(sp), Inverse)));
    });
}

} // namespace mplooks
} // namespace

// Keeps colours near the tint and turns the others grey.
int MP_calcPixelSinCity(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    return runSinCity(width, height, src, dst, params, false);
}

// Turns colours near the tint grey and keeps the others.
int MP_calcPixelInvSinCity(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    return runSinCity(width, height, src, dst, params, true);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_looks()
{
    // Static, so the list stays valid after the return. The rows must agree with the run
    // functions: the geometry row is the layer row given to begin plus one, and bleach bypass
    // names row 2, from which its mask table is filled. A halo of 0 fits looks that read no
    // neighbouring pixels.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelBleachBypass", .place = 156, .run = MP_calcPixelBleachBypass, .halo = MP_haloFixed(0),
         .splineRow = 2, .geometryRow = 4},
        {.name = "MP_calcPixelSinCity", .place = 221, .run = MP_calcPixelSinCity, .flags = MP_OP_OWN_CURVE_ROWS,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelInvSinCity", .place = 222, .run = MP_calcPixelInvSinCity, .flags = MP_OP_OWN_CURVE_ROWS,
         .halo = MP_haloFixed(0), .geometryRow = 3},
        {.name = "MP_calcPixelpercentbwpoint", .place = 277, .run = MP_calcPixelpercentbwpoint,
         .halo = MP_haloFixed(0), .geometryRow = 4},
    };
    return kOperators;
}
