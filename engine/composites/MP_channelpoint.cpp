/*
 * Recolours 16-bit RGB pixels one at a time with nine operators that share one pattern. An entry
 * point goes through runPoint, or through runPalette for the two palette operators, and where it
 * has settings it converts slider rows into numbers held in MP_curvesState and MP_colourState or
 * into shared lookup tables. The plain and masked band workers then only read that global state,
 * so it must be complete before a pass starts and stay unchanged until the pass ends. The operator
 * list at the end ties entry points to the parameter rows they use.
 */
#include "engine/composites/MP_channelpoint.h"

#include "engine/curves/MP_lensrun.h"
#include "engine/colour/MP_colourbands.h"
#include "engine/curves/MP_curvesstate.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {
namespace mpchannel {

using mp_lens::clamp01;
using mp_lens::kInv65535;
using mp_point::begin;
using mp_point::code01;
using mp_point::maskedRows;
using mp_point::plainRows;
using mp_point::runPoint;

void runTables(MP_WorkerFunc worker, const MP_Params *params) { mp_point::runTablesT(worker, MP_curvesState, params); }

// --- white balance -------------------------------------------------------------------
struct Gains {
    float r, g, b;
};
Gains whiteGains(float mean)
{
    const MP_CurvesState::Whitebalance &c = MP_curvesState.whitebalance;
    const float M = mean + 1.0f;
    return {(M - c.r) * (M - c.r), (M - c.g) * (M - c.g), (M - c.b) * (M - c.b)};
}

// --- sepia -------------------------------------------------------------------------------
// Luminance index 0..65535 from a float luminance 0..1; weights that sum
// above 1 (or NaN) must not index past the table.
inline int lumIndex(float L) { return mp_lens::tableIndex(L); }

void sepiaTable(TaskFuncParams job)
{
    // The job's rows are table indices here, not image lines. The end is exclusive, so 65536 is a
    // legal end although the last entry written is 65535.
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 0);
    // The sepia workers blend with w and 1 - w, so an overshooting spline would otherwise give the
    // source pixel a negative share.
    for (int i = first; i < end; ++i)
        MP_curveTable[i] = clamp01(MP_curveTable[i]);
}

// 14-bit luminance weight, held to 0..16384 (a NaN weight counts 0).
inline std::int64_t weight14(float w) { return MP_clamp(mp_nbh::safeTrunc(clamp01(w) * 16384.0f), 0, 16384); }

// --- colour palette --------------------------------------------------------------------
const float kReference[8][3] = {{1, 0.01f, 0.01f}, {1, 0.5f, 0.01f}, {1, 1, 0.01f},   {0.01f, 1, 0.01f},
                                {0.01f, 1, 1},     {0.01f, 0.01f, 1}, {1, 0.01f, 1}, {1, 0.05f, 0.5f}};
// One exponent per row of kReference; a larger one narrows the range of colours that slider
// reaches. A closeness of 0.8 still counts 0.64 with exponent 2 but only about 0.07 with exponent
// 12.
const int kExponent[8] = {4, 12, 12, 3, 7, 2, 12, 12};

// Plain repeated multiplication, enough for these small whole exponents; n = 0 gives 1.
inline float ipow(float x, int n)
{
    float r = 1.0f;
    for (int i = 0; i < n; ++i)
        r *= x;
    return r;
}

// A band's own copy of the palette settings, with the reference colours already normalised so that
// the pixel loop need not do it again.
struct Palette {
    MP_float3 ref[8];
    float w[8];
    bool spectrum;
};

Palette paletteOfBand()
{
    // Reads the weights and the flag that runPalette stores, so it may only run inside a pass that
    // runPalette has started.
    Palette p;
    for (int k = 0; k < 8; ++k) {
        p.ref[k] = MP_normalizeFloat3(kReference[k][0], kReference[k][1], kReference[k][2]);
        p.w[k] = MP_curvesState.colorPalette.w[k];
    }
    p.spectrum = MP_curvesState.colorPalette.spectrum;
    return p;
}

// The palette's colour of (R, G, B) in 0..1; `keep` on a hue of exactly 360.
MP_float3 paletteColour(const Palette &pal, MP_float3 c)
{
    // The small offset keeps black from being normalised as a zero vector. Normalising removes
    // brightness, so dark and light tones of one colour match the same references.
    const MP_float3 n = MP_normalizeFloat3(c.x + 0.001f, c.y + 0.001f, c.z + 0.001f);
    float I = 0.0f;
    for (int k = 0; k < 8; ++k) {
        const float ck = 1.0f - 0.3333f * (std::fabs(n.x - pal.ref[k].x) + std::fabs(n.y - pal.ref[k].y) +
                                           std::fabs(n.z - pal.ref[k].z));
        // Adds up the signed pull of the eight sliders, each scaled by how close the pixel is to
        // its reference. With all weights 0 the sum is 0 and the saturation step below adds
        // nothing.
        I += pal.w[k] * ipow(ck, kExponent[k]);
    }
    const float V = MP_maxf(c.x, MP_maxf(c.y, c.z));
    const float mn = MP_minf(c.x, MP_minf(c.y, c.z));
    float d = V - mn;
    // Greys have no spread between their channels, and d divides in the hue formulas below, so it
    // must not stay 0. The negated test also catches a NaN.
    if (!(d > 0.0f))
        d = 0.001f;
    float H = 0.0f, S = 0.0f, Vv = 0.0f;
    // Black skips this block and keeps H, S and Vv at 0. It comes out as black again in palette
    // mode, while spectrum mode lifts its value to at least 0.001.
    if (V > 0.0f) {
        Vv = V;
        S = d / V;
        if (c.x == V)
            H = 60.0f * (c.y - c.z) / d;
        else if (c.y == V)
            H = 60.0f * ((c.z - c.x) / d + 2.0f);
        else
            H = 60.0f * ((c.x - c.y) / d + 4.0f);
        // Only a red maximum with more blue than green gives a negative hue. A tiny negative one
        // can round to exactly 360 here, which makes fi 6 below and lands in the default case.
        if (H < 0.0f)
            H += 360.0f;
    }
    // The square root makes the push shrink with saturation, so near-greys move little in absolute
    // terms. S = 0.25 with I = 0.2 becomes 0.25 + 0.5 * 0.2 = 0.35.
    const float S2 = MP_clampf(S + std::sqrt(S) * I, 0.001f, 1.0f);
    if (pal.spectrum)
        Vv = MP_clampf(Vv - 0.5f * I, 0.001f, 1.0f);
    // Converts hue, saturation and value back to RGB by 60 degree sectors. For (0.8, 0.4, 0.2)
    // with I = 0 the hue is 20 and S is 0.75, so fi = 0, f = 1/3, t = 0.4 and p = 0.2, which
    // returns the same colour.
    const float h = H / 60.0f;
    const float fi = std::floor(h);
    const float f = h - fi;
    const float p = (1.0f - S2) * Vv;
    const float q = (1.0f - f * S2) * Vv;
    const float t = (1.0f - (1.0f - f) * S2) * Vv;
    switch (int(fi)) {
    case 0: return {Vv, t, p};
    case 1: return {q, Vv, p};
    case 2: return {p, Vv, t};
    case 3: return {p, q, Vv};
    case 4: return {t, p, Vv};
    case 5: return {Vv, p, q};
    default: return c;
    }
}

// --- shared runs ------------------------------------------------------------------------
// The three-channel power tables are the colour family's table task.
void channelTables(const MP_Params *params)
{
    // Works from MP_colourState.channelExponent, so callers store the three exponents before they
    // call this.
    mp_point::runTablesT(&MP_MT_CalcChannelPowerTables, MP_colourState, params);
}

} // namespace mpchannel
} // namespace

using namespace mpchannel;

// Each slider first gives a raw exponent of its own, 1.995 at 0, 1 at 0.5 and 0.005 at 1. Each
// exponent is then lowered by half the sum of the other two channels' distances from 1. Sliders 0,
// 0.5, 0.5 give raw values 1.995, 1, 1 and results 1.995, 0.5025, 0.5025.
void MP_colorBalanceExponents(float cyanRed, float magentaGreen, float yellowBlue, float exponents[3])
{
    const float g[3] = {(1.0f - cyanRed) * 1.99f + 0.005f, (1.0f - magentaGreen) * 1.99f + 0.005f,
                        (1.0f - yellowBlue) * 1.99f + 0.005f};
    // Taken from the raw values, before any result is lowered, so the order of the three channels
    // has no influence.
    const float d[3] = {std::fabs(1.0f - g[0]), std::fabs(1.0f - g[1]), std::fabs(1.0f - g[2])};
    // The lower bound does real work: with all sliders at 1 the raw 0.005 minus 0.995 would be
    // negative. Sliders in 0..1 never reach the upper one.
    exponents[0] = MP_clampf(g[0] - (d[1] + d[2]) * 0.5f, 0.0f, 4.0f);
    exponents[1] = MP_clampf(g[1] - (d[0] + d[2]) * 0.5f, 0.0f, 4.0f);
    exponents[2] = MP_clampf(g[2] - (d[0] + d[1]) * 0.5f, 0.0f, 4.0f);
}

// --- white balance ---------------------------------------------------------------------------

void MP_MT_CalcWhitebalanceMasked(TaskFuncParams job)
{
    const MP_CurvesState::Whitebalance &c = MP_curvesState.whitebalance;
    // The gains are worked out once per band and captured by reference, so the pixel function is
    // only three multiplications.
    const Gains g = whiteGains((c.r + c.g + c.b) / 3.0f);
    maskedRows(job, [&](const MP_float3 &o, const unsigned short *) {
        return MP_float3{g.r * o.x, g.g * o.y, g.b * o.z};
    });
}

void MP_MT_CalcWhitebalancePlain(TaskFuncParams job)
{
    const MP_CurvesState::Whitebalance &c = MP_curvesState.whitebalance;
    // This mean uses a rounded third, unlike the masked worker, so results of the two need not
    // agree to the last bit.
    const Gains g = whiteGains((c.r + c.g + c.b) * 0.33333f);
    plainRows(job, [&](const unsigned short *sp, unsigned short *out) {
        out[0] = code01(float(sp[0]) * kInv65535 * g.r);
        out[1] = code01(float(sp[1]) * kInv65535 * g.g);
        out[2] = code01(float(sp[2]) * kInv65535 * g.b);
    });
}

int MP_calcPixelWhitebalance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    // Row 1 is the combo row. The lambda copies the picked colour into the shared state, where
    // both workers find it.
    return runPoint(MP_curvesState, width, height, src, dst, params, 1, &MP_MT_CalcWhitebalancePlain,
                    &MP_MT_CalcWhitebalanceMasked,
                    8, [](const MP_Params *p) {
                        MP_CurvesState::Whitebalance &c = MP_curvesState.whitebalance;
                        c.r = MP_paramValue(p, 0, 2);
                        c.g = MP_paramValue(p, 0, 3);
                        c.b = MP_paramValue(p, 0, 4);
                    });
}

// --- negative ----------------------------------------------------------------------------------

void MP_MT_CalcNegativeMasked(TaskFuncParams job)
{
    maskedRows(job, [](const MP_float3 &o, const unsigned short *) {
        return MP_float3{1.0f - o.x, 1.0f - o.y, 1.0f - o.z};
    });
}

void MP_MT_CalcNegativePlain(TaskFuncParams job)
{
    plainRows(job, [](const unsigned short *sp, unsigned short *out) {
        // Integer subtraction is exact and cannot leave 0..65535, so applying the operator twice
        // restores the source.
        out[0] = (unsigned short)(65535 - sp[0]);
        out[1] = (unsigned short)(65535 - sp[1]);
        out[2] = (unsigned short)(65535 - sp[2]);
    });
}

int MP_calcPixelNegative(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    // No preparation function is given because neither worker reads any setting of its own.
    return runPoint(MP_curvesState, width, height, src, dst, params, 0, &MP_MT_CalcNegativePlain,
                    &MP_MT_CalcNegativeMasked, 8,
                    nullptr);
}

// --- sepia --------------------------------------------------------------------------------------

void MP_MT_CalcSepiaMasked(TaskFuncParams job)
{
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const MP_CurvesState::Sepia &t = MP_curvesState.sepia;
    maskedRows(job, [&](const MP_float3 &o, const unsigned short *) {
        // The curve value at the pixel's luminance decides how much of the colour is replaced by
        // tinted luminance. With w = 1, L = 0.5 and a tint of (1.1, 1.0, 0.9) the result is (0.55,
        // 0.5, 0.45); with w = 0 the pixel stays as it is.
        const float L = lr * o.x + lg * o.y + lb * o.z;
        const float w = MP_curveTable[lumIndex(L)];
        const float k = w * L;
        return MP_float3{(1.0f - w) * o.x + k * t.r, (1.0f - w) * o.y + k * t.g, (1.0f - w) * o.z + k * t.b};
    });
}

void MP_MT_CalcSepiaPlain(TaskFuncParams job)
{
    const MP_Params *params = job.params;
    // Fixed-point form of the masked formula. The weights are 64-bit on purpose: a full channel
    // times 16384 is about 1.07e9, and three of those added together overflow 32 bits.
    const std::int64_t lr = weight14(params->lumr), lg = weight14(params->lumg), lb = weight14(params->lumb);
    const MP_CurvesState::Sepia &t = MP_curvesState.sepia;
    const std::int64_t ti[3] = {std::int64_t(t.r * 16383.0f), std::int64_t(t.g * 16383.0f),
                                std::int64_t(t.b * 16383.0f)};
    plainRows(job, [&](const unsigned short *sp, unsigned short *out) {
        // L doubles as the index into the 65536-entry table, so it has to be capped before the
        // lookup.
        std::int64_t L = (sp[0] * lr + sp[1] * lg + sp[2] * lb) >> 14;
        if (L > 65535)
            L = 65535; // weights summing above 1
        // The table is held to 0..1, so W lies in 0..16384 and A never goes negative.
        const std::int64_t W = std::int64_t(MP_curveTable[L] * 16384.0f);
        const std::int64_t A = 16384 - W;
        for (int c = 0; c < 3; ++c) {
            // Example with L = 32768, W = 8192 and ti = 18021: the tinted luminance is 36042, and
            // a channel of 40000 becomes (40000 + 36042) / 2 = 38021. A tint factor above 1 can
            // push bright pixels over 65535, hence the clamp.
            const std::int64_t v = (A * sp[c] + W * ((ti[c] * L) >> 14)) >> 14;
            out[c] = (unsigned short)(v > 65535 ? 65535 : v < 0 ? 0 : v);
        }
    });
}

int MP_calcPixelSepia(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                      MP_Params *params)
{
    return runPoint(MP_curvesState, width, height, src, dst, params, 2, &MP_MT_CalcSepiaPlain, &MP_MT_CalcSepiaMasked,
                    8,
                    [](const MP_Params *p) {
                        // Refills MP_curveTable from the spline in row 0. The gamma workers use
                        // the same table for red, so its contents hold only for the run that
                        // filled it.
                        runTables(&sepiaTable, p);
                        const float r = MP_paramValue(p, 1, 2), g = MP_paramValue(p, 1, 3),
                                    b = MP_paramValue(p, 1, 4);
                        const float m = (r + g + b) / 3.0f;
                        // Shifts the tint so that its three factors average 1 and only its colour
                        // cast counts, not its brightness. (0.6, 0.5, 0.4) becomes (1.1, 1.0,
                        // 0.9), and a grey tint gives plain luminance.
                        MP_curvesState.sepia.r = r - m + 1.0f;
                        MP_curvesState.sepia.g = g - m + 1.0f;
                        MP_curvesState.sepia.b = b - m + 1.0f;
                    });
}

// --- channel gamma and colour balance ---------------------------------------------------------

void MP_MT_CalcGammaColorMasked(TaskFuncParams job)
{
    maskedRows(job, [](const MP_float3 &, const unsigned short *sp) {
        // Indexes with the 16-bit source values rather than the float pixel, because the tables
        // have one entry per code. Red uses MP_curveTable; green and blue have tables of their
        // own.
        return MP_float3{MP_curveTable[sp[0]], MP_channelPowTableG[sp[1]], MP_channelPowTableB[sp[2]]};
    });
}

void MP_MT_CalcGammaColorPlain(TaskFuncParams job)
{
    plainRows(job, [](const unsigned short *sp, unsigned short *out) {
        out[0] = mp_nbh::code16(MP_curveTable[sp[0]] * 65535.0f);
        out[1] = mp_nbh::code16(MP_channelPowTableG[sp[1]] * 65535.0f);
        out[2] = mp_nbh::code16(MP_channelPowTableB[sp[2]] * 65535.0f);
    });
}

int MP_calcPixelGammaColor(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    return runPoint(MP_curvesState, width, height, src, dst, params, 3, &MP_MT_CalcGammaColorPlain,
                    &MP_MT_CalcGammaColorMasked, 8,
                    [](const MP_Params *p) {
                        // A slider at 0.5 gives exponent 1 and one at 0.75 gives 0.5025. The
                        // channels stay independent here, and the tables are built only after all
                        // three exponents are stored.
                        for (int c = 0; c < 3; ++c)
                            MP_colourState.channelExponent[c] = (1.0f - MP_paramValue(p, c, 0)) * 1.99f + 0.005f;
                        channelTables(p);
                    });
}

int MP_calcPixelColorBalance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    // Shares both workers with the gamma operator; only the way the exponents are found differs.
    return runPoint(MP_curvesState, width, height, src, dst, params, 3, &MP_MT_CalcGammaColorPlain,
                    &MP_MT_CalcGammaColorMasked, 8,
                    [](const MP_Params *p) {
                        MP_colorBalanceExponents(MP_paramValue(p, 0, 0), MP_paramValue(p, 1, 0),
                                                 MP_paramValue(p, 2, 0), MP_colourState.channelExponent);
                        channelTables(p);
                    });
}

// --- channel sigmoid ------------------------------------------------------------------------------

namespace {
namespace mpchannel {
// A sigmoid per channel, stretched so that 0 maps to 0 and 1 maps to 1. The constructor reads
// MP_curvesState, so an object must be created after the sliders have been stored.
struct Sigmoid {
    float e[3], k[3], s0[3], range[3];
    Sigmoid()
    {
        for (int c = 0; c < 3; ++c) {
            e[c] = MP_curvesState.sigmoidColor.e[c];
            k[c] = MP_curvesState.sigmoidColor.k[c];
            // s0 and range are the raw curve's value at input 0 and its rise up to input 1. The
            // entry point gives a k of at least 1 for sliders in 0..1, so range is at least about
            // 0.46 and the division below is sound.
            s0[c] = 1.0f / (1.0f + std::exp(k[c]));
            range[c] = 1.0f / (1.0f + std::exp(-k[c])) - s0[c];
        }
    }
    float operator()(int c, float v) const
    {
        // The exponent shifts the midpoint before the sigmoid adds contrast around x = 0.5. With e
        // = 1 and k = 4, an input of 0.25 gives s = 0.119 and a result of about 0.105.
        const float x = std::pow(v, e[c]);
        const float s = 1.0f / (1.0f + std::exp(-(2.0f * x - 1.0f) * k[c]));
        return (s - s0[c]) / range[c];
    }
};
} // namespace mpchannel
} // namespace

void MP_MT_CalcSigmoidColorMasked(TaskFuncParams job)
{
    // Built once per band, so the exponentials for the end points are not repeated for each pixel.
    const Sigmoid f;
    maskedRows(job, [&](const MP_float3 &o, const unsigned short *) {
        return MP_float3{f(0, o.x), f(1, o.y), f(2, o.z)};
    });
}

void MP_MT_CalcSigmoidColorPlain(TaskFuncParams job)
{
    const Sigmoid f;
    plainRows(job, [&](const unsigned short *sp, unsigned short *out) {
        for (int c = 0; c < 3; ++c)
            out[c] = mp_nbh::code16(f(c, float(sp[c]) * kInv65535) * 65535.0f);
    });
}

int MP_calcPixelSigmoidColor(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    return runPoint(MP_curvesState, width, height, src, dst, params, 6, &MP_MT_CalcSigmoidColorPlain,
                    &MP_MT_CalcSigmoidColorMasked, 8, [](const MP_Params *p) {
                        for (int c = 0; c < 3; ++c) {
                            // Channel c takes its value from row 2c and its spread from row 2c +
                            // 1, so blue reads rows 4 and 5. A value slider at 0.5 gives exponent
                            // 1; the spread slider moves k from 1 to 4.
                            MP_curvesState.sigmoidColor.e[c] = 1.5f - MP_paramValue(p, 2 * c, 0);
                            MP_curvesState.sigmoidColor.k[c] = MP_paramValue(p, 2 * c + 1, 0) * 3.0f + 1.0f;
                        }
                    });
}

// --- colour palette and spectrum ---------------------------------------------------------------

void MP_MT_CalcColorPaletteMasked(TaskFuncParams job)
{
    const Palette pal = paletteOfBand();
    maskedRows(job, [&](const MP_float3 &o, const unsigned short *) { return paletteColour(pal, o); });
}

void MP_MT_CalcColorPalettePlain(TaskFuncParams job)
{
    const Palette pal = paletteOfBand();
    plainRows(job, [&](const unsigned short *sp, unsigned short *out) {
        mp_nbh::storePixel(out, mp_lens::clamp01(paletteColour(pal, mp_nbh::readPixel(sp))));
    });
}

namespace {
namespace mpchannel {
int runPalette(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool spectrum)
{
    bool useMasked = false;
    // Returns before any palette setting is written. On success begin has also chosen, through
    // useMasked, which of the two workers is to run.
    if (const int rc = begin(MP_curvesState, width, height, src, dst, params, 8, &useMasked))
        return rc;
    // Maps a slider of 0..1 to a weight of -1..1, so 0.5 leaves that colour alone and lower values
    // weaken it. The weights and the flag must be in place before runPass, since each band copies
    // them when it starts.
    for (int k = 0; k < 8; ++k)
        MP_curvesState.colorPalette.w[k] = 2.0f * MP_paramValue(params, k, 0) - 1.0f;
    MP_curvesState.colorPalette.spectrum = spectrum;
    mp_lens::runPass(useMasked ? &MP_MT_CalcColorPaletteMasked : &MP_MT_CalcColorPalettePlain, MP_curvesState, params,
                     height, 4);
    return 0;
}
} // namespace mpchannel
} // namespace

int MP_calcPixelColorPalette(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    return runPalette(width, height, src, dst, params, false);
}

int MP_calcPixelColorSpectrum(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    return runPalette(width, height, src, dst, params, true);
}

// --- channel exchange ----------------------------------------------------------------------------

namespace {
namespace mpchannel {
// Three mixes in a fixed order: red with green, the new red with blue, then the new green with the
// new blue. Each mix keeps the sum of its two channels; 0.5 makes them equal and 1 swaps them.
// With aRG = aRB = 1 and aGB = 0, (0.9, 0.5, 0.1) becomes (0.1, 0.9, 0.5), so reordering the steps
// changes the result.
inline MP_float3 exchange(float R, float G, float B)
{
    const MP_CurvesState::ColorExchange &x = MP_curvesState.colorExchange;
    const float aRG = x.aRG, aRB = x.aRB, aGB = x.aGB;
    const float R1 = (1.0f - aRG) * R + aRG * G;
    const float G1 = (1.0f - aRG) * G + aRG * R;
    const float R2 = (1.0f - aRB) * R1 + aRB * B;
    const float B1 = (1.0f - aRB) * B + aRB * R1;
    const float G2 = (1.0f - aGB) * G1 + aGB * B1;
    const float B2 = (1.0f - aGB) * B1 + aGB * G1;
    return {R2, G2, B2};
}
} // namespace mpchannel
} // namespace

void MP_MT_CalcColorExchangeMasked(TaskFuncParams job)
{
    maskedRows(job, [](const MP_float3 &o, const unsigned short *) { return exchange(o.x, o.y, o.z); });
}

void MP_MT_CalcColorExchangePlain(TaskFuncParams job)
{
    plainRows(job, [](const unsigned short *sp, unsigned short *out) {
        // The mixes are pure weighted sums without constants, so they work directly on 16-bit
        // codes with no scaling to 0..1 and back.
        const MP_float3 n = exchange(float(sp[0]), float(sp[1]), float(sp[2]));
        out[0] = mp_nbh::code16(n.x);
        out[1] = mp_nbh::code16(n.y);
        out[2] = mp_nbh::code16(n.z);
    });
}

int MP_calcPixelColorExchange(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    return runPoint(MP_curvesState, width, height, src, dst, params, 3, &MP_MT_CalcColorExchangePlain,
                    &MP_MT_CalcColorExchangeMasked, 8, [](const MP_Params *p) {
                        MP_curvesState.colorExchange.aRG = MP_paramValue(p, 0, 0);
                        MP_curvesState.colorExchange.aRB = MP_paramValue(p, 1, 0);
                        MP_curvesState.colorExchange.aGB = MP_paramValue(p, 2, 0);
                    });
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_channelpoint()
{
    // The rules describe settings at which the operator changes nothing. A grey picked colour fits
    // because it gives gains of 1, and centred balance sliders because they give exponents of 1.
    static constexpr MP_NeutralCondition kWhitebalanceOff[] = {MP_neutralGrey(0), MP_neutralZero(1)};
    static constexpr MP_NeutralRule kWhitebalanceOffRule{12, kWhitebalanceOff};
    static constexpr MP_NeutralCondition kColorBalanceOff[] = {MP_neutralCentre(0, 2), MP_neutralZero(3)};
    static constexpr MP_NeutralRule kColorBalanceOffRule{6, kColorBalanceOff};
    // Centred sliders mean eight zero weights, which also leaves the spectrum's brightness step
    // without effect, so both palette operators share this rule.
    static constexpr MP_NeutralCondition kPaletteOff[] = {MP_neutralCentre(0, 7), MP_neutralZero(8)};
    static constexpr MP_NeutralRule kPaletteOffRule{8, kPaletteOff};
    // In each entry geometryRow is one above the combo row that its entry point hands to runPoint
    // or begin, so the two must change together. The halo is 0 because no worker reads
    // neighbouring pixels.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelWhitebalance", .place = 148, .run = MP_calcPixelWhitebalance, .halo = MP_haloFixed(0),
         .geometryRow = 2, .neutral = &kWhitebalanceOffRule},
        {.name = "MP_calcPixelNegative", .place = 178, .run = MP_calcPixelNegative, .halo = MP_haloFixed(0),
         .geometryRow = 1},
        {.name = "MP_calcPixelGammaColor", .place = 179, .run = MP_calcPixelGammaColor, .halo = MP_haloFixed(0),
         .geometryRow = 4},
        {.name = "MP_calcPixelSigmoidColor", .place = 180, .run = MP_calcPixelSigmoidColor, .halo = MP_haloFixed(0),
         .geometryRow = 7},
        {.name = "MP_calcPixelSepia", .place = 181, .run = MP_calcPixelSepia, .halo = MP_haloFixed(0), .splineRow = 0,
         .geometryRow = 3},
        {.name = "MP_calcPixelColorBalance", .place = 182, .run = MP_calcPixelColorBalance, .halo = MP_haloFixed(0),
         .geometryRow = 4, .neutral = &kColorBalanceOffRule},
        {.name = "MP_calcPixelColorExchange", .place = 183, .run = MP_calcPixelColorExchange, .halo = MP_haloFixed(0),
         .geometryRow = 4},
        {.name = "MP_calcPixelColorPalette", .place = 184, .run = MP_calcPixelColorPalette, .halo = MP_haloFixed(0),
         .geometryRow = 9, .neutral = &kPaletteOffRule},
        {.name = "MP_calcPixelColorSpectrum", .place = 185, .run = MP_calcPixelColorSpectrum, .halo = MP_haloFixed(0),
         .geometryRow = 9, .neutral = &kPaletteOffRule},
    };
    return kOperators;
}
