/*
 * Recolours pixels by hue: one operator turns the hue, the other scales the brightness, each with
 * six settings for sectors of 60 degrees. Both entry points go through one run helper, whose
 * prepare step writes the sector values into the shared curves state that the band workers read. A
 * worker takes hue, saturation and value from the squared channels, picks the sector and fades the
 * effect towards the sector's edges. The hue shift also needs four lookup tables filled before its
 * workers start, while the exposure form computes its factor directly and has an eight-lane AVX2
 * twin that must agree with the scalar code.
 */
#include "engine/curves/MP_hue.h"

#include "engine/curves/MP_lensrun.h"
#include "engine/curves/MP_curvesstate.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_simdrows.h"

#include <cmath>

namespace {
namespace mphue {

using mp_nbh::kInv65535;

// Hue (degrees), saturation and value on the squared channels.
struct Hsv {
    float h, s, v;
};

// Works on the squares of the channels, so v is a squared value and callers must take a root to
// get back. Example: r 1, g 0, b 0.5 gives squares 1, 0, 0.25, so H = -0.25 x 60 = -15, wrapped to
// 345, with S 1 and V 1.
inline Hsv squaredHsv(float r, float g, float b)
{
    const float a = r * r, bb = g * g, c = b * b;
    const float V = MP_maxf(MP_maxf(a, bb), c);
    const float m = MP_minf(MP_minf(a, bb), c);
    float E = V - m;
    if (!(E > 0.0f))
        E = 0.001f;
    // Black leaves here because E / V below would divide by zero.
    if (V == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    float H;
    // On a tie red wins over green and green over blue. The select order in exposeFactor8 repeats
    // this.
    if (a == V)
        H = (bb - c) / E;
    else if (bb == V)
        H = (c - a) / E + 2.0f;
    else
        H = (a - bb) / E + 4.0f;
    H *= 60.0f;
    // Only the red branch can go negative, when blue exceeds green.
    if (H < 0.0f)
        H += 360.0f;
    return {H, E / V, V};
}

// Sector 0..5 of a hue and its distance from the sector centre (degrees).
inline int sectorOf(float H, float *d)
{
    // Sector 0 straddles the wrap from 360 to 0, so it needs its own distance: 345 is 15 degrees
    // from red, as is 15.
    if (H >= 330.0f || H < 30.0f) {
        *d = H >= 330.0f ? 360.0f - H : H;
        return 0;
    }
    // Lower edges are inclusive: a hue of exactly 90 belongs to sector 2. The distance is at most
    // 30 degrees in each sector, which the weights rely on to end at 0.
    int k;
    if (H < 90.0f)
        k = 1;
    else if (H < 150.0f)
        k = 2;
    else if (H < 210.0f)
        k = 3;
    else if (H < 270.0f)
        k = 4;
    else
        k = 5;
    *d = std::fabs(H - 60.0f * float(k));
    return k;
}

// Standard HSV sextants of a hue 0..360.
inline MP_float3 hsvToRgb(float H, float S, float V)
{
    // Example: H 90, S 1, V 1 gives h6 1.5, so i 1, f 0.5 and q 0.5, hence the colour (0.5, 1, 0).
    const float h6 = H / 60.0f;
    int i = int(std::floor(h6));
    const float f = h6 - float(i);
    // The clamp only keeps the switch in range; f was taken before it. H = 360 would land in the
    // last case with f 0 and come out magenta rather than red, so callers must pass a hue below
    // 360.
    i = MP_clamp(i, 0, 5);
    const float p = (1.0f - S) * V;
    const float q = (1.0f - f * S) * V;
    const float u = (1.0f - (1.0f - f) * S) * V;
    switch (i) {
    case 0:
        return {V, u, p};
    case 1:
        return {q, V, p};
    case 2:
        return {p, V, u};
    case 3:
        return {p, q, V};
    case 4:
        return {u, p, V};
    default:
        return {V, p, q};
    }
}

// Sector weight before the saturation factor, masked form.
inline float shiftWeightMasked(int k, float d)
{
    // Runs from 1 at the sector centre to 0 at 30 degrees. The sectors then bend this triangle
    // differently: linear for 0 and 1, power 0.8 for 2, 0.6 for 3 and 5, square root for 4. At 15
    // degrees that is about 0.5, 0.57, 0.66 and 0.71.
    const float t = 1.0f - d * (1.0f / 30.0f);
    switch (k) {
    case 2:
        return MP_auxFloatTable[mp_lens::tableIndex(t)];
    case 3:
    case 5:
        return MP_curveTable[mp_lens::tableIndex(t)];
    case 4:
        return sqrtf(MP_clampf(t, 0.0f, 1.0f));
    default:
        return t;
    }
}

// The plain form forms the triangle directly as a table index.
inline float shiftWeightPlain(int k, float d)
{
    // Sectors 0 and 1 are linear and need no table.
    if (k <= 1)
        return 1.0f - d * (1.0f / 30.0f);
    // 2184.5 is 65535 / 30, so 15 degrees gives 32767.5 and index 32767. The curve for each sector
    // must stay the same as in shiftWeightMasked; sector 4 reads its root from the table here.
    const int i = MP_clamp(mp_nbh::safeTrunc(65535.0f - d * 2184.5f), 0, 65535);
    switch (k) {
    case 2:
        return MP_auxFloatTable[i];
    case 4:
        return MP_diffInvTable[i];
    default:
        return MP_curveTable[i];
    }
}

// Shifted colour in the squared domain and its weight (saturation included).
inline MP_float3 shifted(const Hsv &c, int k, float w0, float *w)
{
    // Each wrap is applied once, which is enough for angles of -180 to 180.
    float H = c.h + MP_curvesState.hueShift.angles[k];
    if (H < 0.0f)
        H += 360.0f;
    // Must follow the wrap above: a tiny negative hue plus 360 can round to exactly 360, and this
    // test brings it back to 0 before hsvToRgb sees it.
    if (H >= 360.0f)
        H -= 360.0f;
    // The upper limit matters for very dark greys, where 0.001 / V exceeds 1. At the lower limit
    // the weight factor is still about 0.5, since the table holds the power 0.1, but the shifted
    // colour is then nearly grey itself.
    const float S = MP_clampf(c.s, 0.001f, 1.0f);
    *w = w0 * MP_diffPowTable[mp_lens::tableIndex(S)];
    return hsvToRgb(H, S, c.v);
}

// Square root by table, which undoes the squaring; valid only once MP_MT_CalcHueShiftTables has
// run.
inline float fromSquared(float c2) { return MP_diffInvTable[mp_lens::tableIndex(c2)]; }

// HueExpose factor of a pixel.
inline float exposeFactor(float r, float g, float b, const MP_Params *params)
{
    // The luminance uses the plain channels, while hue and saturation come from their squares.
    const float L = params->lumr * r + params->lumg * g + params->lumb * b;
    const Hsv c = squaredHsv(r, g, b);
    float d = 0.0f;
    const int k = sectorOf(c.h, &d);
    const float t = MP_clampf(1.0f - d * 0.0333333f, 0.0f, 1.0f);
    // At a sector centre with saturation 1, exposure 1 doubles the pixel and -1 takes it to 0. The
    // last quotient fades the factor to 0 at black and is close to 1 elsewhere, 0.998 at L 0.5.
    // The order of operations is mirrored in exposeFactor8, so change both together.
    return (sqrtf(t) * c.s * MP_curvesState.hueExpose.exposures[k] + 1.0f) * L / (L + 0.001f);
}

// The run of both operators: their rows and pass are the same (layer row 6,
// a progress report every 8th wave); prepare() fills the six sector values.
template <class Prepare>
int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, MP_WorkerFunc masked,
        MP_WorkerFunc plain, Prepare &&prepare)
{
    return mp_lens::runLens(width, height, src, dst, params,
                            {.layerRow = 6, .masked = masked, .plain = plain, .every = 8, .rowPass = true},
                            [&](MP_CurvesState &, bool) { prepare(); });
}

} // namespace mphue
} // namespace

// The first table weights by saturation, the next two shape the sector weights, and the root table
// serves both sector 4 of the plain form and fromSquared.
void MP_MT_CalcHueShiftTables(TaskFuncParams job)
{
    mp_lens::fillTable(job, [](int i, float x) {
        MP_diffPowTable[i] = powf(x, 0.1f);
        MP_curveTable[i] = powf(x, 0.6f);
        MP_auxFloatTable[i] = powf(x, 0.8f);
        MP_diffInvTable[i] = sqrtf(x);
    });
}

// Computes the shifted colour of each pixel and mixes it with the original by the weight;
// maskedRows takes the result from there.
void MP_MT_CalcHueShiftMasked(TaskFuncParams job)
{
    using namespace mphue;
    mp_point::maskedRows(job, [](const MP_float3 &o, const unsigned short *) {
        const Hsv c = squaredHsv(o.x, o.y, o.z);
        float d = 0.0f;
        const int k = sectorOf(c.h, &d);
        float w = 0.0f;
        const MP_float3 s = shifted(c, k, shiftWeightMasked(k, d), &w);
        // The mix happens after the root, on plain channel values, not in the squared domain.
        return MP_float3{w * fromSquared(s.x) + (1.0f - w) * o.x, w * fromSquared(s.y) + (1.0f - w) * o.y,
                         w * fromSquared(s.z) + (1.0f - w) * o.z};
    });
}

void MP_MT_CalcHueShiftPlain(TaskFuncParams job)
{
    using namespace mphue;
    mp_point::plainRows(job, [](const unsigned short *sp, unsigned short *out) {
        const float r = float(sp[0]) * kInv65535, g = float(sp[1]) * kInv65535, b = float(sp[2]) * kInv65535;
        const Hsv c = squaredHsv(r, g, b);
        float d = 0.0f;
        const int k = sectorOf(c.h, &d);
        float w = 0.0f;
        const MP_float3 s = shifted(c, k, shiftWeightPlain(k, d), &w);
        // Folds the scale to 16-bit codes into the weights: w 0.25 gives 16383.75 for the shifted
        // colour and 49151.25 for the original, which sum to 65535.
        const float kw = w * 65535.0f;
        out[0] = mp_nbh::code16(kw * fromSquared(s.x) + (65535.0f - kw) * r);
        out[1] = mp_nbh::code16(kw * fromSquared(s.y) + (65535.0f - kw) * g);
        out[2] = mp_nbh::code16(kw * fromSquared(s.z) + (65535.0f - kw) * b);
    });
}

namespace {
namespace mphue {

// Scalar form for the pixels the lanes leave over. One factor scales all three channels, so their
// ratios hold until a channel clips: 0.8 with F 1.5 is cut to 1.
inline void exposePixel(const unsigned short *sp, unsigned short *out, const MP_Params *params)
{
    const float r = float(sp[0]) * kInv65535, g = float(sp[1]) * kInv65535, b = float(sp[2]) * kInv65535;
    const float F = exposeFactor(r, g, b, params);
    out[0] = mp_point::code01(r * F);
    out[1] = mp_point::code01(g * F);
    out[2] = mp_point::code01(b * F);
}

#if MP_HAVE_AVX2_TARGET
// The blend takes its second operand where the mask is set, hence the swapped arguments.
MP_TARGET_AVX2 inline __m256 select8(__m256 mask, __m256 yes, __m256 no) { return _mm256_blendv_ps(no, yes, mask); }

// code01 of eight values: 0..1 (NaN 0), times 65535, truncated.
MP_TARGET_AVX2 inline __m256 unitCodes8(__m256 v)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    // The ordered compare is false for NaN too, so masking with it zeroes those lanes together
    // with the negative ones.
    v = _mm256_and_ps(v, _mm256_cmp_ps(v, zero, _CMP_GT_OQ));
    v = select8(_mm256_cmp_ps(v, one, _CMP_GT_OQ), one, v);
    return _mm256_mul_ps(v, _mm256_set1_ps(65535.0f));
}

// The constants of exposeFactor8.
struct Expose8 {
    __m256 lumr, lumg, lumb, exposures;
};

// Reads the exposures once per call, so they must be set before a band starts. Lanes 6 and 7 are
// padding; the sector index stays within 0 to 5.
MP_TARGET_AVX2 inline Expose8 expose8(const MP_Params *params)
{
    const float *e = MP_curvesState.hueExpose.exposures;
    return {_mm256_set1_ps(params->lumr), _mm256_set1_ps(params->lumg), _mm256_set1_ps(params->lumb),
            _mm256_setr_ps(e[0], e[1], e[2], e[3], e[4], e[5], 0.0f, 0.0f)};
}

// exposeFactor of eight working colours, each lane in its operations' order
// with the branches turned into selects (the channels come from 16-bit
// codes: never NaN, never -0).
MP_TARGET_AVX2 inline __m256 exposeFactor8(const Expose8 &c8, __m256 r, __m256 g, __m256 b)
{
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 lumr = c8.lumr, lumg = c8.lumg, lumb = c8.lumb, exposures = c8.exposures;
    const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(lumr, r), _mm256_mul_ps(lumg, g)),
                       _mm256_mul_ps(lumb, b));
    // squaredHsv
    const __m256 a = _mm256_mul_ps(r, r), bb = _mm256_mul_ps(g, g), c = _mm256_mul_ps(b, b);
    const __m256 V = _mm256_max_ps(_mm256_max_ps(a, bb), c);
    const __m256 m = _mm256_min_ps(_mm256_min_ps(a, bb), c);
    __m256 E = _mm256_sub_ps(V, m);
    E = select8(_mm256_cmp_ps(E, zero, _CMP_GT_OQ), E, _mm256_set1_ps(0.001f));
    const __m256 isR = _mm256_cmp_ps(a, V, _CMP_EQ_OQ), isG = _mm256_cmp_ps(bb, V, _CMP_EQ_OQ);
    // The red test is the outer select, which gives red precedence on ties as in squaredHsv.
    const __m256 num = select8(isR, _mm256_sub_ps(bb, c), select8(isG, _mm256_sub_ps(c, a), _mm256_sub_ps(a, bb)));
    const __m256 q = _mm256_div_ps(num, E);
    __m256 H = select8(isR, q, _mm256_add_ps(q, select8(isG, _mm256_set1_ps(2.0f), _mm256_set1_ps(4.0f))));
    H = _mm256_mul_ps(H, _mm256_set1_ps(60.0f));
    H = select8(_mm256_cmp_ps(H, zero, _CMP_LT_OQ), _mm256_add_ps(H, _mm256_set1_ps(360.0f)), H);
    __m256 S = _mm256_div_ps(E, V);
    // Black: hue and saturation 0 (the lane divided by zero on the way).
    const __m256 black = _mm256_cmp_ps(V, zero, _CMP_EQ_OQ);
    H = _mm256_andnot_ps(black, H);
    S = _mm256_andnot_ps(black, S);
    // sectorOf
    const __m256 high = _mm256_cmp_ps(H, _mm256_set1_ps(330.0f), _CMP_GE_OQ);
    const __m256 first0 = _mm256_or_ps(high, _mm256_cmp_ps(H, _mm256_set1_ps(30.0f), _CMP_LT_OQ));
    // A true compare is -1 in each lane, so subtracting it counts the edges passed: H 220 passes
    // 90, 150 and 210 and gives 1 + 3 = 4. H 340 passes all four, and the mask for sector 0 then
    // resets it to 0.
    __m256i k = _mm256_set1_epi32(1);
    for (const float edge : {90.0f, 150.0f, 210.0f, 270.0f})
        k = _mm256_sub_epi32(k, _mm256_castps_si256(_mm256_cmp_ps(H, _mm256_set1_ps(edge), _CMP_GE_OQ)));
    k = _mm256_andnot_si256(_mm256_castps_si256(first0), k);
    const __m256 d0 = select8(high, _mm256_sub_ps(_mm256_set1_ps(360.0f), H), H);
    // Clearing the sign bit is the absolute value.
    const __m256 dk = _mm256_andnot_ps(_mm256_set1_ps(-0.0f),
                       _mm256_sub_ps(H, _mm256_mul_ps(_mm256_set1_ps(60.0f), _mm256_cvtepi32_ps(k))));
    const __m256 d = select8(first0, d0, dk);
    // MP_clampf(1 - d x 0.0333333, 0, 1)
    __m256 t = _mm256_sub_ps(one, _mm256_mul_ps(d, _mm256_set1_ps(0.0333333f)));
    t = select8(_mm256_cmp_ps(t, one, _CMP_GT_OQ), one, t);
    t = select8(_mm256_cmp_ps(t, zero, _CMP_LT_OQ), zero, t);
    // Looks up each lane's exposure by using its sector number as the permute index.
    const __m256 x = _mm256_permutevar8x32_ps(exposures, k);
    const __m256 A = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_sqrt_ps(t), S), x), one);
    return _mm256_div_ps(_mm256_mul_ps(A, L), _mm256_add_ps(L, _mm256_set1_ps(0.001f)));
}

// Pixels first .. end - 1 eight at a time; returns the first pixel left to
// the one-pixel loop.
MP_TARGET_AVX2 std::size_t exposeLanes(const MP_FamilyState &st, const MP_Params *params, std::size_t first,
                                       std::size_t end)
{
    const __m256 inv = _mm256_set1_ps(kInv65535);
    const Expose8 c8 = expose8(params);
    const unsigned short *src = st.source;
    unsigned short *dst = st.destination;
    std::size_t i = first;
    // Only whole groups of eight are taken: of 1003 pixels 1000 are done here and 3 are left. Each
    // group is loaded completely before it is stored, so source and destination may be the same
    // image.
    for (; i + 8 <= end; i += 8) {
        __m256i ri, gi, bi;
        mp_simd::loadRgb8(src + i * 3, &ri, &gi, &bi);
        const __m256 r = _mm256_mul_ps(_mm256_cvtepi32_ps(ri), inv);
        const __m256 g = _mm256_mul_ps(_mm256_cvtepi32_ps(gi), inv);
        const __m256 b = _mm256_mul_ps(_mm256_cvtepi32_ps(bi), inv);
        const __m256 F = exposeFactor8(c8, r, g, b);
        __m256 g0, g1, g2, s0, s1, s2;
        // The 24 interleaved channel words need each pixel's factor three times in a row, so F is
        // spread to match before multiplying.
        mp_simd::spreadOverRgb8(F, &g0, &g1, &g2);
        mp_simd::loadWords24(src + i * 3, &s0, &s1, &s2);
        mp_simd::storeCodes24(dst + i * 3, unitCodes8(_mm256_mul_ps(_mm256_mul_ps(s0, inv), g0)),
                              unitCodes8(_mm256_mul_ps(_mm256_mul_ps(s1, inv), g1)),
                              unitCodes8(_mm256_mul_ps(_mm256_mul_ps(s2, inv), g2)));
    }
    return i;
}

// The masked worker's effects of pixels first .. end - 1 eight at a time
// into the planes of a layered run whose first pixel is `base`:
// clamp01(channel x F) as selects. Returns the first pixel left over.
MP_TARGET_AVX2 std::size_t exposePlaneLanes(const MP_FamilyState &st, const MP_Params *params, std::size_t first,
                                            std::size_t end, std::size_t base, float (*e)[MP_LAYER_RUN])
{
    const __m256 inv = _mm256_set1_ps(kInv65535);
    const Expose8 c8 = expose8(params);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    std::size_t i = first;
    for (; i + 8 <= end; i += 8) {
        __m256i ri, gi, bi;
        mp_simd::loadRgb8(st.source + i * 3, &ri, &gi, &bi);
        const __m256 c[3] = {_mm256_mul_ps(_mm256_cvtepi32_ps(ri), inv), _mm256_mul_ps(_mm256_cvtepi32_ps(gi), inv),
                             _mm256_mul_ps(_mm256_cvtepi32_ps(bi), inv)};
        const __m256 F = exposeFactor8(c8, c[0], c[1], c[2]);
        for (int k = 0; k < 3; ++k) {
            __m256 v = _mm256_mul_ps(c[k], F);
            v = _mm256_and_ps(v, _mm256_cmp_ps(v, zero, _CMP_GT_OQ));
            // The planes are indexed from the start of the run, so i - base must stay below
            // MP_LAYER_RUN.
            _mm256_storeu_ps(e[k] + (i - base), select8(_mm256_cmp_ps(v, one, _CMP_GT_OQ), one, v));
        }
    }
    return i;
}
#endif

// Scalar counterpart of exposePlaneLanes, used both by the general path and for the pixels left at
// the end of a run.
inline MP_float3 exposedColour(const MP_float3 &o, const MP_Params *params)
{
    const float F = exposeFactor(o.x, o.y, o.z, params);
    return MP_float3{mp_lens::clamp01(o.x * F), mp_lens::clamp01(o.y * F), mp_lens::clamp01(o.z * F)};
}

} // namespace mphue
} // namespace

void MP_MT_CalcHueExposeMasked(TaskFuncParams job)
{
    using namespace mphue;
    const MP_Params *params = job.params;
    if (params->geometry_needed != 0 || !MP_fastPaths()) {
        mp_point::maskedRows(job, [params](const MP_float3 &o, const unsigned short *) { return exposedColour(o, params); });
        return;
    }
    // Without geometry the fast form: each row in runs, a run's working
    // colours and effects into planes (eight pixels at a time where the
    // processor allows), then the layer stage of the whole run. A run is
    // read whole before it is written (an effect reads its own pixel only),
    // so in place too every value is the per-pixel walk's.
    const MP_FamilyState &st = mp_point::family(job);
    float o[3][MP_LAYER_RUN], e[3][MP_LAYER_RUN];
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; x += MP_LAYER_RUN) {
            // The last run of a row may be shorter; a run never crosses into the next row.
            const int n = st.width - x < MP_LAYER_RUN ? st.width - x : MP_LAYER_RUN;
            const std::size_t first = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
            // The originals are kept for the whole run because the layer stage mixes them with the
            // effects, and the leftover loop reads them as well.
            for (int k = 0; k < n; ++k) {
                const MP_float3 c = mp_nbh::readPixel(st.source + (first + std::size_t(k)) * 3);
                o[0][k] = c.x;
                o[1][k] = c.y;
                o[2][k] = c.z;
            }
            std::size_t i = first;
#if MP_HAVE_AVX2_TARGET
            if (MP_useAvx2())
                i = exposePlaneLanes(st, params, first, first + std::size_t(n), first, e);
#endif
            // Continues where the lanes stopped, or from 0 without them: with n 20 the lanes fill
            // 0 to 15 and this loop 16 to 19.
            for (std::size_t k = i - first; k < std::size_t(n); ++k) {
                const MP_float3 c = exposedColour(MP_float3{o[0][k], o[1][k], o[2][k]}, params);
                e[0][k] = c.x;
                e[1][k] = c.y;
                e[2][k] = c.z;
            }
            MP_storeLayeredRun(st.destination + first * 3, o, e, n, st.layerMode, st.layerOpacity);
        }
}

// Treats the band as one flat stretch of pixels, as rows follow each other without padding, so
// groups of eight may span a row end.
void MP_MT_CalcHueExposePlain(TaskFuncParams job)
{
    using namespace mphue;
    const MP_Params *params = job.params;
    const MP_FamilyState &st = mp_point::family(job);
    std::size_t i = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        i = exposeLanes(st, params, i, end);
#endif
    for (; i < end; ++i)
        exposePixel(st.source + i * 3, st.destination + i * 3, params);
}

int MP_calcPixelHueShift(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    return mphue::run(width, height, src, dst, params, &MP_MT_CalcHueShiftMasked, &MP_MT_CalcHueShiftPlain, [params] {
        // The tables are refilled on each run, with at most 16 jobs.
        mp_nbh::runTableSchedule(&MP_MT_CalcHueShiftTables, MP_curvesState, params, MP_min(16, mp_nbh::threadCount()));
        for (int k = 0; k < 6; ++k)
            MP_curvesState.hueShift.angles[k] = MP_paramValue(params, k, 0) * 360.0f - 180.0f;
    });
}

int MP_calcPixelHueExpose(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    return mphue::run(width, height, src, dst, params, &MP_MT_CalcHueExposeMasked, &MP_MT_CalcHueExposePlain, [params] {
        // Maps 0, 0.5 and 1 to exposures -1, 0 and 1.
        for (int k = 0; k < 6; ++k)
            MP_curvesState.hueExpose.exposures[k] = MP_paramValue(params, k, 0) * 2.0f - 1.0f;
    });
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_hue()
{
    // Both operators share this rule because 0.5 in rows 0 to 5 means no turn for one and no
    // exposure change for the other; row 6 is the layer row handed to runLens.
    static constexpr MP_NeutralCondition kHueOff[] = {MP_neutralCentre(0, 5), MP_neutralZero(6)};
    static constexpr MP_NeutralRule kHueOffRule{10, kHueOff};
    // The halo is 0 since a result depends on its own pixel only. The descriptors hold the address
    // of the rule, so rule and array are static and outlive the call.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHueShift", .place = 127, .run = MP_calcPixelHueShift, .halo = MP_haloFixed(0),
         .geometryRow = 7, .neutral = &kHueOffRule},
        {.name = "MP_calcPixelHueExpose", .place = 128, .run = MP_calcPixelHueExpose, .halo = MP_haloFixed(0),
         .geometryRow = 7, .neutral = &kHueOffRule},
    };
    return kOperators;
}
