/*
 * Turns RGB48 pixels into a hue-weighted grey, a tinted filter look or a more or less intense
 * colour, each pixel on its own. Each of the three entry functions validates its call through
 * startPointState, loads the sliders into its static state and hands a fast or a full worker to
 * runPointPass, which gives it bands of rows. Fast workers write the effect straight to the
 * destination; full workers pass it to layeredRuns or fullPointBand together with mode, opacity
 * and geometry row. ColorIntensity also needs its two global tables filled before the pixel pass
 * starts. Where AVX2 is in use, lanes of eight pixels go first and the one-pixel code finishes the
 * band, so both forms must keep the same arithmetic.
 */
#include "engine/colour/MP_greyscale.h"

#include "engine/colour/MP_pointpass.h"
#include "engine/colour/MP_vibrance.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_simdrows.h"

#include <cmath>
#include <cstddef>

namespace {
namespace mpgreyscale {

using namespace mp_colour;

// --- Greyscale -----------------------------------------------------------------

constexpr int kGreyLayerRow = 6;
// Repeated as a literal in the descriptor list at the end of the file; the same holds for the
// other geometry rows and the intensity mask row, so both places must change together.
constexpr int kGreyGeometryRow = 7;

// w holds one weight per hue at 0, 60, 120, 180, 240 and 300 degrees, already doubled from the
// slider, so 1 is neutral.
struct GreyState : BandFields {
    float w[6] = {};
};
// Filled by the entry function before the workers start and only read by them. As there is one
// static instance, a second call of the same operator must not begin while the first is running.
GreyState s_grey;

// Grey value of a pixel on the 16-bit scale: the channel mean weighted by
// the hue sector's slider weights, as far as the pixel is saturated.
inline float greyValue(float R, float G, float B, const float *w)
{
    const float mx = MP_maxf(R, MP_maxf(G, B));
    const float mn = MP_minf(R, MP_minf(G, B));
    float C = mx - mn;
    // Keeps the hue quotient defined for a grey pixel. Its num is 0, so H is 0, and S becomes tiny
    // (0.001 / 1000 = 0.000001 for a grey of 1000), which leaves the sector weights practically
    // without effect.
    if (C <= 0.0f)
        C = 0.001f;
    // The factor is 0.3333, not a full third, so white with neutral weights gives 196605 x 0.3333
    // = 65528.4 and not 65535.
    const float m = (R + G + B) * 0.3333f;
    // Must come before the division by mx: for a black pixel S would be infinite and the final sum
    // NaN.
    if (mx <= 0.0f)
        return m; // S = 0: the mean
    const float S = C / mx;
    // Hue and sector by selects instead of branches (unpredictable on noisy
    // images); the arithmetic is that of the six-sector rule.
    const bool isR = R == mx, isG = G == mx;
    // On a tie red wins over green and green over blue. The eight-lane form has to resolve ties in
    // the same order.
    const float num = isR ? G - B : (isG ? B - R : R - G);
    // Red hues span -60..60 around 0, green ones lie around 120 and blue ones around 240. Example:
    // (0, 100, 50) has num 50 and C 100, so H = 60 x (0.5 + 2) = 150.
    float H = isR ? 60.0f * num / C : 60.0f * (num / C + (isG ? 2.0f : 4.0f));
    H = H < 0.0f ? H + 360.0f : H;
    // An H of 360 or more, possible when a tiny negative hue is rounded on wrapping, is put in
    // sector 5, where the blend runs fully into w[0].
    int k = H < 360.0f ? int(H * (1.0f / 60.0f)) : 5;
    k = k > 5 ? 5 : k;
    // The truncated quotient may sit one sector off at a boundary.
    if (k > 0 && H < 60.0f * float(k))
        --k;
    else if (k < 5 && H >= 60.0f * float(k + 1))
        ++k;
    // With the sector corrected, H - lo stays within 0..60, so M is a true blend of two
    // neighbouring weights and not an extrapolation.
    const float lo = 60.0f * float(k);
    // Sector 5 blends violet back into red, hence index 0 after 5. Example: (40000, 30000, 20000)
    // gives S = 0.5, H = 30, k = 0; with w[0] = 2 and w[1] = 1, M = 30 x 2 + 30 x 1 = 90.
    const float M = (lo + 60.0f - H) * w[k] + (H - lo) * w[k == 5 ? 0 : k + 1];
    // M is still 60 times the blended weight, hence the 1/60. S fades from the plain mean (weight
    // 1) to the full slider weight: in the example above (90 x 0.5 / 60 + 0.5) x 29997 = 37496.
    return (M * S * (1.0f / 60.0f) + (1.0f - S)) * m;
}

#if MP_HAVE_AVX2_TARGET
// greyValue of eight pixels at once, each lane repeating the one-pixel
// operations in their order; the branches become selects (a black pixel's
// lane computes through a division by zero and then takes its mean).
MP_TARGET_AVX2 inline __m256 greyValue8(__m256 R, __m256 G, __m256 B, __m256 weights)
{
    // Products and sums follow greyValue term by term; regrouping them could change the rounding,
    // and pixels in the lanes would then differ from those left to the one-pixel loop.
    const __m256 zero = _mm256_setzero_ps();
    const __m256 sixty = _mm256_set1_ps(60.0f);
    const __m256 mx = _mm256_max_ps(R, _mm256_max_ps(G, B));
    const __m256 mn = _mm256_min_ps(R, _mm256_min_ps(G, B));
    __m256 C = _mm256_sub_ps(mx, mn);
    C = _mm256_blendv_ps(C, _mm256_set1_ps(0.001f), _mm256_cmp_ps(C, zero, _CMP_LE_OQ));
    const __m256 m = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(R, G), B), _mm256_set1_ps(0.3333f));
    const __m256 S = _mm256_div_ps(C, mx);
    const __m256 isR = _mm256_cmp_ps(R, mx, _CMP_EQ_OQ);
    const __m256 isG = _mm256_cmp_ps(G, mx, _CMP_EQ_OQ);
    // The red select is applied last, so it overrides green where both channels equal the maximum.
    const __m256 num = _mm256_blendv_ps(_mm256_blendv_ps(_mm256_sub_ps(R, G), _mm256_sub_ps(B, R), isG),
                                        _mm256_sub_ps(G, B), isR);
    const __m256 hueR = _mm256_div_ps(_mm256_mul_ps(sixty, num), C);
    const __m256 base = _mm256_blendv_ps(_mm256_set1_ps(4.0f), _mm256_set1_ps(2.0f), isG);
    const __m256 hueOther = _mm256_mul_ps(sixty, _mm256_add_ps(_mm256_div_ps(num, C), base));
    __m256 H = _mm256_blendv_ps(hueOther, hueR, isR);
    H = _mm256_blendv_ps(H, _mm256_add_ps(H, _mm256_set1_ps(360.0f)), _mm256_cmp_ps(H, zero, _CMP_LT_OQ));
    const __m256i five = _mm256_set1_epi32(5);
    __m256i k = _mm256_cvttps_epi32(_mm256_mul_ps(H, _mm256_set1_ps(1.0f / 60.0f)));
    // The comparison is also false for a NaN hue, so that lane gets sector 5 and the table index
    // stays valid.
    k = _mm256_blendv_epi8(five, k, _mm256_castps_si256(_mm256_cmp_ps(H, _mm256_set1_ps(360.0f), _CMP_LT_OQ)));
    k = _mm256_min_epi32(k, five);
    const __m256 kf = _mm256_cvtepi32_ps(k);
    // down needs k > 0 and up needs k < 5, and up is masked by down, so a lane moves by at most
    // one sector and k stays within 0..5.
    const __m256i down = _mm256_and_si256(_mm256_cmpgt_epi32(k, _mm256_setzero_si256()),
                                          _mm256_castps_si256(_mm256_cmp_ps(H, _mm256_mul_ps(sixty, kf), _CMP_LT_OQ)));
    const __m256 next = _mm256_mul_ps(sixty, _mm256_add_ps(kf, _mm256_set1_ps(1.0f)));
    const __m256i up = _mm256_andnot_si256(
        down, _mm256_and_si256(_mm256_cmpgt_epi32(five, k), _mm256_castps_si256(_mm256_cmp_ps(H, next, _CMP_GE_OQ))));
    // The masks are -1 where set: k - 1 where down, k + 1 where up.
    k = _mm256_sub_epi32(_mm256_add_epi32(k, down), up);
    const __m256 lo = _mm256_mul_ps(sixty, _mm256_cvtepi32_ps(k));
    // Where k is 5 the and-not clears the index to 0, the wrap from violet to red; elsewhere it is
    // k + 1.
    const __m256i k1 = _mm256_andnot_si256(_mm256_cmpeq_epi32(k, five), _mm256_add_epi32(k, _mm256_set1_epi32(1)));
    const __m256 M = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(_mm256_add_ps(lo, sixty), H),
                                                 _mm256_permutevar8x32_ps(weights, k)),
                                   _mm256_mul_ps(_mm256_sub_ps(H, lo), _mm256_permutevar8x32_ps(weights, k1)));
    const __m256 v = _mm256_mul_ps(
        _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(M, S), _mm256_set1_ps(1.0f / 60.0f)),
                      _mm256_sub_ps(_mm256_set1_ps(1.0f), S)),
        m);
    // Replaces the infinite or NaN result of black lanes by the mean, the counterpart of the early
    // return in greyValue.
    return _mm256_blendv_ps(v, m, _mm256_cmp_ps(mx, zero, _CMP_LE_OQ));
}

// Pixels first .. end - 1 eight at a time; returns the first one left to
// the one-pixel loop.
MP_TARGET_AVX2 std::size_t greyLanes(const GreyState &st, std::size_t first, std::size_t end)
{
    // The permute needs eight entries. The two padding zeros are never picked, as both sector
    // indices stay within 0..5.
    const __m256 weights = _mm256_setr_ps(st.w[0], st.w[1], st.w[2], st.w[3], st.w[4], st.w[5], 0.0f, 0.0f);
    std::size_t i = first;
    for (; i + 8 <= end; i += 8) {
        __m256i r, g, b;
        mp_simd::loadRgb8(st.src + i * 3, &r, &g, &b);
        const __m256 q = _mm256_cvtepi32_ps(mp_simd::code16(
            greyValue8(_mm256_cvtepi32_ps(r), _mm256_cvtepi32_ps(g), _mm256_cvtepi32_ps(b), weights)));
        __m256 q0, q1, q2;
        mp_simd::spreadOverRgb8(q, &q0, &q1, &q2);
        mp_simd::storeCodes24(st.dst + i * 3, q0, q1, q2);
    }
    return i;
}
#endif

// Treats the rows of the band as one unbroken run of pixels, which relies on rows being packed
// without padding. The offsets are size_t so that row x width is not computed in int.
void greyFast(TaskFuncParams job)
{
    const GreyState &st = *static_cast<const GreyState *>(job.shared);
    std::size_t i = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
#if MP_HAVE_AVX2_TARGET
    // The CPU is asked at run time. The lanes stop when fewer than eight pixels remain, and the
    // loop below takes up at the returned index; without AVX2 it does the whole band.
    if (MP_useAvx2())
        i = greyLanes(st, i, end);
#endif
    for (; i < end; ++i) {
        const unsigned short *sp = st.src + i * 3;
        const unsigned short q = code16(greyValue(float(sp[0]), float(sp[1]), float(sp[2]), st.w));
        unsigned short *out = st.dst + i * 3;
        out[0] = out[1] = out[2] = q;
    }
}

#if MP_HAVE_AVX2_TARGET
// The full worker's grey of pixels first .. end - 1 eight at a time into
// the effect planes of a layered run whose first pixel is `base`:
// clampUnit(greyValue x 1/65535) as selects (NaN and below 0 give 0, above 1
// gives 1). Returns the first pixel left to the one-pixel loop.
MP_TARGET_AVX2 std::size_t greyPlaneLanes(const GreyState &st, std::size_t first, std::size_t end, std::size_t base,
                                          float (*e)[MP_LAYER_RUN])
{
    const __m256 weights = _mm256_setr_ps(st.w[0], st.w[1], st.w[2], st.w[3], st.w[4], st.w[5], 0.0f, 0.0f);
    const __m256 inv = _mm256_set1_ps(kInv65535);
    std::size_t i = first;
    for (; i + 8 <= end; i += 8) {
        __m256i r, g, b;
        mp_simd::loadRgb8(st.src + i * 3, &r, &g, &b);
        const __m256 t = _mm256_mul_ps(
            greyValue8(_mm256_cvtepi32_ps(r), _mm256_cvtepi32_ps(g), _mm256_cvtepi32_ps(b), weights), inv);
        // For a NaN the minimum returns its second operand, 1, and the mask then clears the lane
        // because NaN > 0 is false. Swapping the operands of the minimum alone would leave the
        // result to the mask just the same, but dropping the mask would turn NaN into white.
        const __m256 q = _mm256_and_ps(_mm256_min_ps(t, _mm256_set1_ps(1.0f)),
                                       _mm256_cmp_ps(t, _mm256_setzero_ps(), _CMP_GT_OQ));
        for (int c = 0; c < 3; ++c)
            _mm256_storeu_ps(e[c] + (i - base), q);
    }
    return i;
}
#endif

void greyFull(TaskFuncParams job)
{
    const GreyState &st = *static_cast<const GreyState *>(job.shared);
    // at counts samples, not pixels: a caller holding a pixel index multiplies it by 3 first,
    // while fullPointBand's offset is passed on as it is.
    const auto grey = [&](std::size_t at) {
        const unsigned short *sp = st.src + at;
        return clampUnit(greyValue(float(sp[0]), float(sp[1]), float(sp[2]), st.w) * kInv65535);
    };
    // The run path is taken only without geometry sets; with them, or with the fast paths off, the
    // pixel-wise fullPointBand does the work.
    if (st.params->geometry_needed == 0 && MP_fastPaths()) {
        const LayeredFrame f{st.width, st.height, st.src, st.dst, st.params, kGreyGeometryRow, false, st.mode,
                             st.opacity};
        // The callback fills the effect planes for n pixels starting at (x, y). It reads st.src
        // itself and ignores the colour planes it is offered, so the run's source samples must
        // still be intact when it is called, which matters when source and destination are one
        // buffer.
        layeredRuns(f, job.ystart, job.yend, [](const unsigned short *p) { return working(p); },
                    [&](int x, int y, int n, const float (*)[MP_LAYER_RUN], float (*e)[MP_LAYER_RUN]) {
                        const std::size_t first = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
                        std::size_t i = first;
#if MP_HAVE_AVX2_TARGET
                        // Passing first as the base too makes the run's first pixel land at index
                        // 0 of each plane.
                        if (MP_useAvx2())
                            i = greyPlaneLanes(st, first, first + std::size_t(n), first, e);
#endif
                        for (; i < first + std::size_t(n); ++i) {
                            const float g = grey(i * 3);
                            e[0][i - first] = e[1][i - first] = e[2][i - first] = g;
                        }
                    });
        return;
    }
    fullPointBand(job, st, st.src, kGreyGeometryRow, [&](const MP_float3 &, std::size_t at) {
        const float g = grey(at);
        return MP_float3{g, g, g};
    });
}

// --- ColorFilter ----------------------------------------------------------------

constexpr int kFilterLayerRow = 3;
constexpr int kFilterGeometryRow = 4;

// F holds the filter's channel weights, which may be negative; n scales them to a sum of 1; k is
// the share of the pixel's own colour kept, 1 for a pure filter and 0 for grey.
struct FilterState : BandFields {
    float F[3] = {};
    float n = 1.0f;
    float k = 1.0f;
};
FilterState s_filter;

// Finds the filtered brightness Lf, scales the pixel to that brightness and mixes in k against a
// flat grey of Lf. Example with F = (1, 0.1, 0.1), n = 1 / 1.2 and pixel (12000, 6000, 6000): Lf =
// 11000, m = 7999.9, so k = 1 gives about (16500, 8250, 8250) and k = 0 gives 11000 in all
// channels.
inline void filterPixel(const FilterState &st, float base, const unsigned short *sp, unsigned short *out)
{
    const float R = float(sp[0]), G = float(sp[1]), B = float(sp[2]);
    // Only the upper end is capped here; negative weights can still bring Lf below 0.
    const float Lf = MP_minf(65535.0f, (R * st.F[0] + G * st.F[1] + B * st.F[2]) * st.n);
    const float m = (R + G + B) * 0.33333f;
    // The floor on m prevents a division by zero for a black pixel.
    const float a = Lf / MP_maxf(m, 0.001f) * st.k;
    const float b = base * Lf;
    out[0] = code16(a * R + b);
    out[1] = code16(a * G + b);
    out[2] = code16(a * B + b);
}

#if MP_HAVE_AVX2_TARGET
// filterPixel of the pixels first .. end - 1 eight at a time: the pixel's
// factor and offset in lanes of pixels (MP_minf and MP_maxf as the minimum
// and maximum instructions with the operands in the order that keeps their
// tie and NaN rules), then spread over the 24 interleaved channels. Returns
// the first pixel left over.
MP_TARGET_AVX2 std::size_t filterLanes(const FilterState &st, float base, std::size_t i, std::size_t end)
{
    const __m256 f0 = _mm256_set1_ps(st.F[0]), f1 = _mm256_set1_ps(st.F[1]), f2 = _mm256_set1_ps(st.F[2]);
    const __m256 n = _mm256_set1_ps(st.n), k = _mm256_set1_ps(st.k), b0 = _mm256_set1_ps(base);
    const __m256 top = _mm256_set1_ps(65535.0f), third = _mm256_set1_ps(0.33333f), least = _mm256_set1_ps(0.001f);
    for (; i + 8 <= end; i += 8) {
        const unsigned short *sp = st.src + i * 3;
        __m256i ri, gi, bi;
        mp_simd::loadRgb8(sp, &ri, &gi, &bi);
        const __m256 R = _mm256_cvtepi32_ps(ri), G = _mm256_cvtepi32_ps(gi), B = _mm256_cvtepi32_ps(bi);
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(R, f0), _mm256_mul_ps(G, f1)), _mm256_mul_ps(B, f2));
        const __m256 Lf = _mm256_min_ps(top, _mm256_mul_ps(sum, n));
        const __m256 m = _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(R, G), B), third);
        const __m256 a = _mm256_mul_ps(_mm256_div_ps(Lf, _mm256_max_ps(m, least)), k);
        const __m256 b = _mm256_mul_ps(b0, Lf);
        __m256 a0, a1, a2, c0, c1, c2, s0, s1, s2;
        // a and b exist once per pixel, while the samples are interleaved, so each is repeated
        // over its pixel's three channels before the multiply-add.
        mp_simd::spreadOverRgb8(a, &a0, &a1, &a2);
        mp_simd::spreadOverRgb8(b, &c0, &c1, &c2);
        mp_simd::loadWords24(sp, &s0, &s1, &s2);
        mp_simd::storeCodes24(st.dst + i * 3, _mm256_add_ps(_mm256_mul_ps(a0, s0), c0),
                              _mm256_add_ps(_mm256_mul_ps(a1, s1), c1), _mm256_add_ps(_mm256_mul_ps(a2, s2), c2));
    }
    return i;
}
#endif

void filterFast(TaskFuncParams job)
{
    const FilterState &st = *static_cast<const FilterState *>(job.shared);
    const float base = 1.0f - st.k;
    std::size_t i = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        i = filterLanes(st, base, i, end);
#endif
    for (; i < end; ++i)
        filterPixel(st, base, st.src + i * 3, st.dst + i * 3);
}

void filterFull(TaskFuncParams job)
{
    const FilterState &st = *static_cast<const FilterState *>(job.shared);
    fullPointBand(job, st, st.src, kFilterGeometryRow, [&](const MP_float3 &o, std::size_t) {
        const float Lf = MP_minf(1.0f, (o.x * st.F[0] + o.y * st.F[1] + o.z * st.F[2]) * st.n);
        const float m = (o.x + o.y + o.z) * 0.33333f;
        const float a = Lf / MP_maxf(m, 0.001f) * st.k;
        const float b = (1.0f - st.k) * Lf;
        return MP_float3{clampUnit(a * o.x + b), clampUnit(a * o.y + b), clampUnit(a * o.z + b)};
    });
}

// --- ColorIntensity ---------------------------------------------------------------

constexpr int kIntensityMaskRow = 1;
constexpr int kIntensityLayerRow = 2;
constexpr int kIntensityGeometryRow = 3;

// invNorm is tied to exponent and must be recomputed with it; lumr, lumg and lumb only form the
// index into the masking table.
struct IntensityState : BandFields {
    float exponent = 0.0f;
    float invNorm = 1.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};
IntensityState s_intensity;

void intensityCurveTask(TaskFuncParams job)
{
    const IntensityState &st = *static_cast<const IntensityState *>(job.shared);
    // invNorm is the reciprocal of (ln 2)^exponent, so the last entry is about 1 for whatever
    // exponent. With exponent 1 the entry for one half is ln 1.5 / ln 2 = 0.585, with exponent 2
    // it is 0.342.
    for (int i = job.ystart; i < job.yend; ++i)
        g_workTable[i] = std::pow(std::log(float(i) * kInv65535 + 1.0f), st.exponent) * st.invNorm;
}

void intensityMaskTask(TaskFuncParams job)
{
    fillCurve(g_maskTable, job.ystart, job.yend, job.params, kIntensityMaskRow);
}

// The new colour of a working colour c (channels in 0.001..1).
inline MP_float3 intensityColour(const MP_float3 &c, const IntensityState &st)
{
    const float a0 = g_workTable[tableIndex(c.x)];
    const float a1 = g_workTable[tableIndex(c.y)];
    const float a2 = g_workTable[tableIndex(c.z)];
    const float sum = a0 + a1 + a2;
    const float J = sum > 0.0f ? (c.x + c.y + c.z) / sum : 1.0f;
    // The mask is looked up by the luminance of the colour before the change: K = 0 keeps the
    // pixel, K = 1 gives the full effect. The cap at 1 applies before this blend, and a capped
    // channel is the case where the sum is not kept.
    const float K = g_maskTable[tableIndex(c.x * st.lumr + c.y * st.lumg + c.z * st.lumb)];
    return {(1.0f - K) * c.x + K * MP_minf(1.0f, a0 * J), (1.0f - K) * c.y + K * MP_minf(1.0f, a1 * J),
            (1.0f - K) * c.z + K * MP_minf(1.0f, a2 * J)};
}

// The lift keeps channels off zero: black becomes 0.001, table index trunc(65.5) = 65, so the
// curve's entry for 0, where the logarithm is 0, is not reached.
inline MP_float3 intensityWorking(const unsigned short *p)
{
    return {float(p[0]) * kInv65535 * 0.999f + 0.001f, float(p[1]) * kInv65535 * 0.999f + 0.001f,
            float(p[2]) * kInv65535 * 0.999f + 0.001f};
}

#if MP_HAVE_AVX2_TARGET
// tableIndex of eight values: trunc(v x 65535) held to 0..65535, NaN 0.
MP_TARGET_AVX2 inline __m256i tableIndex8(__m256 v)
{
    const __m256 t = _mm256_mul_ps(v, _mm256_set1_ps(65535.0f));
    // The operand order matters: the maximum returns its second operand for NaN, here 0. The index
    // is therefore inside the table before the gathers, which do no range check.
    return _mm256_cvttps_epi32(_mm256_min_ps(_mm256_max_ps(t, _mm256_setzero_ps()), _mm256_set1_ps(65535.0f)));
}

// intensityColour of the working colours of pixels first .. end - 1, eight
// at a time, into planes whose first pixel is `base`; each lane in the
// one-pixel form's order (the quotient is worked out in every lane and
// chosen where the sum is above 0). Returns the first pixel left over.
MP_TARGET_AVX2 std::size_t intensityLanes(const IntensityState &st, std::size_t first, std::size_t end,
                                          std::size_t base, float (*e)[MP_LAYER_RUN])
{
    const __m256 inv = _mm256_set1_ps(kInv65535), scale = _mm256_set1_ps(0.999f), lift = _mm256_set1_ps(0.001f);
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    const __m256 lumr = _mm256_set1_ps(st.lumr), lumg = _mm256_set1_ps(st.lumg), lumb = _mm256_set1_ps(st.lumb);
    std::size_t i = first;
    for (; i + 8 <= end; i += 8) {
        __m256i ri, gi, bi;
        mp_simd::loadRgb8(st.src + i * 3, &ri, &gi, &bi);
        const __m256i w[3] = {ri, gi, bi};
        __m256 c[3], a[3];
        for (int k = 0; k < 3; ++k) {
            c[k] = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(w[k]), inv), scale), lift);
            a[k] = _mm256_i32gather_ps(g_workTable, tableIndex8(c[k]), 4);
        }
        const __m256 sum = _mm256_add_ps(_mm256_add_ps(a[0], a[1]), a[2]);
        // A lane with sum 0 divides by zero, but the select discards that quotient and takes 1, as
        // in the one-pixel form.
        const __m256 J = _mm256_blendv_ps(one, _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(c[0], c[1]), c[2]), sum),
                                          _mm256_cmp_ps(sum, zero, _CMP_GT_OQ));
        const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[0], lumr), _mm256_mul_ps(c[1], lumg)),
                                       _mm256_mul_ps(c[2], lumb));
        const __m256 K = _mm256_i32gather_ps(g_maskTable, tableIndex8(L), 4);
        const __m256 keep = _mm256_sub_ps(one, K);
        for (int k = 0; k < 3; ++k) {
            const __m256 x = _mm256_mul_ps(a[k], J);
            const __m256 m = _mm256_blendv_ps(x, one, _mm256_cmp_ps(one, x, _CMP_LE_OQ)); // MP_minf(1, x)
            _mm256_storeu_ps(e[k] + (i - base), _mm256_add_ps(_mm256_mul_ps(keep, c[k]), _mm256_mul_ps(K, m)));
        }
    }
    return i;
}
#endif

// The effects of pixels first .. first + n - 1 into planes (n <= MP_LAYER_RUN).
inline void intensityRun(const IntensityState &st, std::size_t first, int n, float (*e)[MP_LAYER_RUN])
{
    std::size_t i = first;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        i = intensityLanes(st, first, first + std::size_t(n), first, e);
#endif
    for (; i < first + std::size_t(n); ++i) {
        const MP_float3 c = intensityColour(intensityWorking(st.src + i * 3), st);
        e[0][i - first] = c.x;
        e[1][i - first] = c.y;
        e[2][i - first] = c.z;
    }
}

void intensityFast(TaskFuncParams job)
{
    const IntensityState &st = *static_cast<const IntensityState *>(job.shared);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    if (MP_fastPaths()) {
        // Runs of pixels: their colours into planes, then stored.
        float e[3][MP_LAYER_RUN];
        // Runs ignore row ends, and the last one is shorter. All colours of a run are in the
        // planes before the first store, so working within one buffer does not feed results back
        // as input.
        for (std::size_t i = first; i < end; i += MP_LAYER_RUN) {
            const int n = end - i < std::size_t(MP_LAYER_RUN) ? int(end - i) : MP_LAYER_RUN;
            intensityRun(st, i, n, e);
            for (int k = 0; k < n; ++k)
                store3(st.dst + (i + std::size_t(k)) * 3, MP_float3{e[0][k], e[1][k], e[2][k]});
        }
        return;
    }
    for (std::size_t i = first; i < end; ++i)
        store3(st.dst + i * 3, intensityColour(intensityWorking(st.src + i * 3), st));
}

void intensityFull(TaskFuncParams job)
{
    const IntensityState &st = *static_cast<const IntensityState *>(job.shared);
    const auto read = [](const unsigned short *p) { return intensityWorking(p); };
    if (st.params->geometry_needed == 0 && MP_fastPaths()) {
        const LayeredFrame f{st.width, st.height, st.src, st.dst, st.params, kIntensityGeometryRow, false, st.mode,
                             st.opacity};
        // The callback turns (x, y) into a pixel index and lets intensityRun read the source
        // again, so the lifted colours from read are not needed by it.
        layeredRuns(f, job.ystart, job.yend, read,
                    [&](int x, int y, int n, const float (*)[MP_LAYER_RUN], float (*e)[MP_LAYER_RUN]) {
                        intensityRun(st, std::size_t(y) * std::size_t(st.width) + std::size_t(x), n, e);
                    });
        return;
    }
    fullPointBand(job, st, st.src, kIntensityGeometryRow, read,
                  [&](const MP_float3 &c, std::size_t) { return intensityColour(c, st); });
}

} // namespace mpgreyscale
} // namespace

// Blends two neighbouring anchors of the hue wheel, then scales the distance from 0.5 by d.
// Example: h01 = 0.25 gives h = 1.5, halfway from yellow to green: (0.55, 1, 0.1). With d = 1 that
// is the result, d = 2 gives (0.6, 1.5, -0.3), and d = 0 gives 0.5 everywhere.
void MP_getColorFilterWeights(float h01, float d, float out[3])
{
    static const float kAnchor[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                        {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    const float h = 6.0f * h01;
    const int j = int(h); // h01 is held to 0..1 by the caller
    const float f = h - std::floor(h);
    // The modulo closes the wheel: h01 = 1 gives j = 6 and f = 0, which is red again. A negative
    // h01 could give a negative index, hence the range the caller must keep.
    const float *a = kAnchor[j % 6];
    const float *b = kAnchor[(j + 1) % 6];
    for (int c = 0; c < 3; ++c)
        out[c] = (f * b[c] + (1.0f - f) * a[c]) * d + (1.0f - d) * 0.5f;
}

int MP_calcPixelGreyscale(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace mpgreyscale;
    GreyState &st = s_grey;
    // Comes first because it checks the arguments; on a nonzero code nothing else has been read
    // from params and no pixel pass is started.
    if (const int rc = startPointState(st, width, height, src, dst, params, kGreyGeometryRow))
        return rc;
    for (int i = 0; i < 6; ++i)
        st.w[i] = 2.0f * MP_paramValue(params, i, 0);
    st.mode = comboMode(params, kGreyLayerRow);
    st.opacity = comboOpacity(params, kGreyLayerRow);
    st.params = params;
    // The fast worker knows nothing of mode, opacity or geometry, so it may be chosen only when
    // none of them is needed. The state must be complete by this point, including st.params, which
    // the full worker reads.
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? greyFull : greyFast, &st, params, width, height, 4);
    return 0;
}

int MP_calcPixelColorFilter(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mpgreyscale;
    FilterState &st = s_filter;
    if (const int rc = startPointState(st, width, height, src, dst, params, kFilterGeometryRow))
        return rc;
    MP_getColorFilterWeights(MP_paramValue(params, 0, 0), 4.0f * MP_paramValue(params, 1, 0), st.F);
    // Normalising keeps white at white whatever the hue. At d = 4 a red filter has weights 2.5,
    // -1.1 and -1.1, a sum of 0.3 and n = 3.33; a sum that is not positive falls back to 1.
    const float sum = st.F[0] + st.F[1] + st.F[2];
    st.n = sum > 0.0f ? 1.0f / sum : 1.0f;
    // Decolouring 0 gives k = 1, the pure filter; 1 gives k = 0, a grey image of the filtered
    // brightness.
    st.k = 1.0f - MP_paramValue(params, 2, 0);
    st.mode = comboMode(params, kFilterLayerRow);
    st.opacity = comboOpacity(params, kFilterLayerRow);
    st.params = params;
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? filterFull : filterFast, &st, params, width, height,
                 4);
    return 0;
}

int MP_calcPixelColorIntensity(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    using namespace mpgreyscale;
    IntensityState &st = s_intensity;
    if (const int rc = startPointState(st, width, height, src, dst, params, kIntensityGeometryRow))
        return rc;
    st.exponent = MP_getVibranceExponent(MP_paramValue(params, 0, 0));
    // The normaliser (ln 2)^e in double precision, its reciprocal in single.
    st.invNorm = float(1.0 / std::pow(std::log(2.0), double(st.exponent)));
    const int T = threadCount();
    // Both tables have to be complete before the pixel pass, and the curve task needs exponent and
    // invNorm set. They are refilled on each call because they are global: the grain workers, for
    // one, read their own masking curve from g_workTable.
    runTablePass(intensityCurveTask, &st, params, T);
    runTablePass(intensityMaskTask, &st, params, T);

    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.mode = comboMode(params, kIntensityLayerRow);
    st.opacity = comboOpacity(params, kIntensityLayerRow);
    st.params = params;
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? intensityFull : intensityFast, &st, params, width,
                 height, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_greyscale()
{
    // Static storage lets the array outlive the call. The splineRow and geometryRow values must
    // match the row constants used by the workers above.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorIntensity", .place = 59, .run = MP_calcPixelColorIntensity, .halo = MP_haloFixed(0),
         .splineRow = 1, .geometryRow = 3, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelGreyscale", .place = 176, .run = MP_calcPixelGreyscale, .halo = MP_haloFixed(0),
         .geometryRow = 7},
        {.name = "MP_calcPixelColorFilter", .place = 177, .run = MP_calcPixelColorFilter, .halo = MP_haloFixed(0),
         .geometryRow = 4},
    };
    return kOperators;
}
