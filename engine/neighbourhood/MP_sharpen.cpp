/*
 * Sharpens by scaling a pixel's channels with a factor drawn from its luminance and the luminance
 * range of the 3 x 3 block around it. Both operators first put a luminance plane in the scratch
 * buffer, then store their settings in MP_neighbourhoodState and run a plain or a masked worker
 * over bands of rows. The main sharpener also fills MP_curveTable beforehand and uses it as a mask
 * over luminance. Neighbours are read from the plane and never from the image, which is why
 * results can be written straight into dst even when it is also src.
 */
#include "engine/neighbourhood/MP_sharpen.h"

#include "engine/shared/MP_buffers.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

namespace {
namespace mpsharpen {

using mp_nbh::kInv65535;

constexpr int kSharpenLayerRow = 2;
constexpr int kSharpenGeometryRow = 3;
constexpr int kSubGeometryRow = 2;
constexpr float kSubScale = 4.656684e-10f; // 1 / (2 x 16384 x 65535)

// Minimum and maximum of the plane over the 3 x 3 block around (x, y):
// rows outside the image left out, columns too unless they wrap.
inline void range3x3(int x, int y, const MP_NeighbourhoodState &st, int *lo, int *hi)
{
    const int w = st.width;
    const int h = st.height;
    // Usable columns are gathered once and reused for each row. At x = 0 in a 100 pixel wide image
    // they are 0 and 1, or 99, 0 and 1 when the panorama flag lets them wrap.
    int cols[3];
    int n = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        int xx = x + dx;
        if (xx < 0 || xx >= w) {
            if (!st.panorama)
                continue;
            xx = mp_nbh::wrapColumn(xx, w);
        }
        cols[n++] = xx;
    }
    // The start values are the reverse of a real range, so the first sample replaces both. The
    // centre pixel is always part of the block, which gives lo <= centre <= hi.
    int mn = 65535, mx = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h)
            continue;
        const unsigned short *row = st.luminance + std::size_t(yy) * std::size_t(w);
        for (int i = 0; i < n; ++i) {
            const int v = row[cols[i]];
            mn = v < mn ? v : mn;
            mx = v > mx ? v : mx;
        }
    }
    *lo = mn;
    *hi = mx;
}

// Sharpened and mask-mixed colour of a pixel (0..1 scale, not clamped).
inline MP_float3 sharpen(int x, int y, const MP_float3 &o, const MP_NeighbourhoodState &st)
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    const int Lc = st.luminance[at];
    int lo = 0, hi = 0;
    range3x3(x, y, st, &lo, &hi);
    MP_float3 sharp = o;
    // A flat block has no range to stretch and a luminance of 0 would divide by zero; in both
    // cases the pixel keeps its colour.
    if (hi - lo > 0 && Lc > 0) {
        // Fades the effect in with the range so that faint noise is hardly amplified: a range of
        // 1638 gives about 0.5, and from 3277 on the weight is 1.
        const float w = MP_minf(float(hi - lo) * 0.00030518044f, 1.0f);
        // New luminance over old, with lo halved and the divisor never below 32768 before scaling.
        // For lo 20000 and hi 40000, Lc 40000 gives 30000 / 26103.9 = 1.149 and Lc 20000 gives
        // 10000 / 13052 = 0.766: the bright side rises and the dark side falls.
        const float ratio =
            float(Lc - (lo >> 1)) / (float((hi >> 1) - (lo >> 1) + 32768) * float(Lc) * kInv65535);
        const float s = st.strength;
        // Two mixes towards 1, first by the range weight and then by the strength. The ratio 1.149
        // at full weight and strength 0.5 becomes 1.075; strength 0 gives exactly 1.
        const float f = (ratio * w + (1.0f - w)) * s + (1.0f - s);
        sharp = {f * o.x, f * o.y, f * o.z};
    }
    // The curve value at this luminance is the mask: 0 keeps the original and 1 takes the
    // sharpened colour. The table must be filled before the pass starts.
    const float m = MP_curveTable[Lc];
    return {(1.0f - m) * o.x + m * sharp.x, (1.0f - m) * o.y + m * sharp.y, (1.0f - m) * o.z + m * sharp.z};
}

// Sub-sharpen factor of a pixel with the 16-bit channels sp.
inline float subFactor(int x, int y, const unsigned short *sp, const MP_NeighbourhoodState &st, const MP_Params *params)
{
    // The centre luminance is worked out from the pixel's own channels; only lo and hi come from
    // the plane.
    const int U = mp_nbhsmooth::IntLuminance(params)(sp);
    int lo = 0, hi = 0;
    range3x3(x, y, st, &lo, &hi);
    // Fixed point with 16384 as 1, so a share of 0.5 becomes 8192.
    const int qi = mp_nbh::safeTrunc(st.exponent * 16384.0f); // the neighbourhood share q
    const std::int64_t V = std::int64_t(16384 - qi) * U;
    // a and d blend the pixel's luminance with lo and hi by the share q. With U 30000, lo 20000,
    // hi 40000 and q 0.5, a is 0.1907 and d is 0.2670 + 0.5 - 0.1907 = 0.5763. At q 0 both blends
    // equal U / 2, d is 0.5 and the neighbourhood drops out.
    const float a = float(V + std::int64_t(qi) * lo) * kSubScale;
    const float d = float(V + std::int64_t(qi) * hi) * kSubScale + 0.5f - a;
    const float C = float(U) * kInv65535;
    const float s = st.strength;
    // The 0.001 keeps the divisor above zero for a black pixel; d is at least 0.5 while q lies in
    // 0..1. The example above gives 0.2670 / (0.5763 x 0.4588), about 1.010, at strength 1.
    return (1.0f - s) + (C - a) / (d * (C + 0.001f)) * s;
}

#if MP_HAVE_AVX2_TARGET
// sharpen() and the plain store of pixels x .. x + 7 of row y, whose 3 x 3
// blocks lie inside the image horizontally (x >= 1, x + 8 < width): each lane
// repeats the per-pixel float operations in their order; the integer
// minimum and maximum do not depend on the order.
MP_TARGET_AVX2 void sharpenEight(int x, int y, const MP_NeighbourhoodState &st)
{
    const std::size_t w = std::size_t(st.width);
    const std::size_t at = std::size_t(y) * w + std::size_t(x);
    // All bits set is 65535 as an unsigned word, the same start as in range3x3.
    __m128i mn = _mm_set1_epi16(-1), mx = _mm_setzero_si128();
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= st.height)
            continue;
        const unsigned short *row = st.luminance + std::size_t(yy) * w + std::size_t(x);
        for (int dx = -1; dx <= 1; ++dx) {
            // The three shifted loads cover columns x - 1 to x + 8, which is why the caller keeps
            // x away from both edges and no wrapping is needed here.
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + dx));
            mn = _mm_min_epu16(mn, v);
            mx = _mm_max_epu16(mx, v);
        }
    }
    const __m256i lo = _mm256_cvtepu16_epi32(mn), hi = _mm256_cvtepu16_epi32(mx);
    const __m256i Lc = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.luminance + at)));
    const __m256i range = _mm256_sub_epi32(hi, lo);
    // Marks the lanes that pass the test in sharpen(). A lane with Lc 0 still goes through the
    // division below and gives NaN, so its factor has to be dropped by the blend and not
    // multiplied away.
    const __m256 sharpens = _mm256_castsi256_ps(_mm256_and_si256(_mm256_cmpgt_epi32(range, _mm256_setzero_si256()),
                                                                 _mm256_cmpgt_epi32(Lc, _mm256_setzero_si256())));
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 wt = _mm256_min_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(range), _mm256_set1_ps(0.00030518044f)), one);
    const __m256i lo2 = _mm256_srai_epi32(lo, 1), hi2 = _mm256_srai_epi32(hi, 1);
    const __m256 fL = _mm256_cvtepi32_ps(Lc);
    const __m256 num = _mm256_cvtepi32_ps(_mm256_sub_epi32(Lc, lo2));
    const __m256 den = _mm256_mul_ps(
        _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_sub_epi32(hi2, lo2), _mm256_set1_epi32(32768))), fL),
        _mm256_set1_ps(kInv65535));
    const __m256 ratio = _mm256_div_ps(num, den);
    const __m256 s = _mm256_set1_ps(st.strength);
    const __m256 f = _mm256_add_ps(
        _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(ratio, wt), _mm256_sub_ps(one, wt)), s), _mm256_sub_ps(one, s));
    // One table read per lane; the scale of 4 is the size of a float in bytes.
    const __m256 m = _mm256_i32gather_ps(MP_curveTable, Lc, 4);
    __m256 fs[3], ms[3], cond[3], o[3];
    // Factor, mask and condition are per pixel, while the colours lie interleaved as 24 values, so
    // each is repeated over its pixel's three channels.
    mp_simd::spreadOverRgb8(f, &fs[0], &fs[1], &fs[2]);
    mp_simd::spreadOverRgb8(m, &ms[0], &ms[1], &ms[2]);
    mp_simd::spreadOverRgb8(sharpens, &cond[0], &cond[1], &cond[2]);
    const unsigned short *src = st.source + at * 3;
    mp_simd::loadWords24(src, &o[0], &o[1], &o[2]);
    __m256 out[3];
    for (int k = 0; k < 3; ++k) {
        o[k] = _mm256_mul_ps(o[k], _mm256_set1_ps(kInv65535));
        // Lanes without the condition take the original colour, which also discards their NaN
        // factors.
        const __m256 sharp = _mm256_blendv_ps(o[k], _mm256_mul_ps(fs[k], o[k]), cond[k]);
        const __m256 v = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(one, ms[k]), o[k]), _mm256_mul_ps(ms[k], sharp));
        // MP_clampf(v, 0, 1): the upper bound first, a NaN kept.
        const __m256 c = _mm256_max_ps(_mm256_setzero_ps(), _mm256_min_ps(one, v));
        out[k] = _mm256_mul_ps(c, _mm256_set1_ps(65535.0f));
    }
    mp_simd::storeCodes24(st.destination + at * 3, out[0], out[1], out[2]);
}
#endif

} // namespace mpsharpen
} // namespace

void MP_MT_CalcSharpenPlain(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const bool lanes = MP_useAvx2();
    // A plain pass: the geometry row is not read.
    auto pixel = [&](int x, int y, std::size_t, const unsigned short *sp, unsigned short *out, float) {
#if MP_HAVE_AVX2_TARGET
        // The return value is the number of pixels done. At width 20 the eight-pixel path runs at
        // x = 1 and x = 9, while columns 0 and 17 to 19 go one at a time; at x = 17 the block
        // would reach past the last column.
        if (lanes && x >= 1 && x + 8 <= st.width - 1) {
            mpsharpen::sharpenEight(x, y, st);
            return 8;
        }
#endif
        const MP_float3 c = mpsharpen::sharpen(x, y, mp_nbh::readPixel(sp), st);
        mp_nbh::storePixel(out, {MP_clampf(c.x, 0.0f, 1.0f), MP_clampf(c.y, 0.0f, 1.0f), MP_clampf(c.z, 0.0f, 1.0f)});
        return 1;
    };
    mp_nbhsmooth::geometryPixels<false>(job, mpsharpen::kSharpenGeometryRow, pixel);
}

void MP_MT_CalcSharpenMasked(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    // The colour goes to the blend unclamped, and the block path is not used here because opacity
    // can change from pixel to pixel.
    mp_nbhsmooth::maskedRows(job, st.source, [&](int x, int y, std::size_t, const MP_float3 &o) {
        return mpsharpen::sharpen(x, y, o, st);
    });
}

void MP_MT_CalcSubSharpenPlain(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    mp_nbhsmooth::bandPixels(job, [&](int x, int y, std::size_t, const unsigned short *sp, unsigned short *out) {
        const float f = mpsharpen::subFactor(x, y, sp, st, params);
        // The channels are copied before the first store, since out may be the same pixel as sp.
        const unsigned short r = sp[0], g = sp[1], b = sp[2];
        // Capped at 65535, never wrapped.
        out[0] = mp_nbh::code16(MP_minf(float(r) * f, 65535.0f));
        out[1] = mp_nbh::code16(MP_minf(float(g) * f, 65535.0f));
        out[2] = mp_nbh::code16(MP_minf(float(b) * f, 65535.0f));
    });
}

void MP_MT_CalcSubSharpenMasked(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    mp_nbhsmooth::bandPixels(job, [&](int x, int y, std::size_t, const unsigned short *sp, unsigned short *out) {
        const float o = mp_lens::geometryOpacity(x, y, st, params);
        // A copy is needed for the same reason as in the plain worker: with src equal to dst,
        // writing out[0] would change what is read later.
        const unsigned short ch[3] = {sp[0], sp[1], sp[2]};
        // Written as a negation so that a NaN opacity also leaves the pixel as it was.
        if (!(o > 0.0f)) {
            mp_nbhsmooth::copyPixel(out, ch);
            return;
        }
        const float f = mpsharpen::subFactor(x, y, ch, st, params);
        for (int k = 0; k < 3; ++k) {
            const float n = MP_minf(float(ch[k]) * f, 65535.0f);
            // Full opacity stores the new value without mixing. At opacity 0.25, a channel of
            // 10000 with a new value of 12000 becomes 10500.
            out[k] = mp_nbh::code16(o < 1.0f ? (1.0f - o) * float(ch[k]) + o * n : n);
        }
    });
}

int MP_calcPixelSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Stores the size, source and plane in the state as well, so the fields set further down
    // complete the record.
    if (!mp_nbhsmooth::luminanceInScratch(width, height, src, mpsharpen::kSharpenGeometryRow, params))
        return -1;
    // Has to come before the main pass, which looks up MP_curveTable for each pixel. At most 16
    // bands are used.
    mp_nbh::runTableSchedule(&MP_MT_FillCurveTableRow1, MP_neighbourhoodState, params, MP_min(16,
                                                                                              mp_nbh::threadCount()));

    const mp_lens::Layer layer = mp_lens::readLayer(params, mpsharpen::kSharpenLayerRow);
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.strength = MP_paramValue(params, 0, 0);
    st.destination = dst;
    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.geometryRow = mpsharpen::kSharpenGeometryRow;
    // Read anew for each run; range3x3 uses it to decide whether columns wrap.
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    const bool useMasked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    mp_lens::runPass(useMasked ? &MP_MT_CalcSharpenMasked : &MP_MT_CalcSharpenPlain, MP_neighbourhoodState, params,
                     height, 8);
    return 0;
}

int MP_calcPixelSubSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // This operator has no spline and no layer row, so no curve table is filled and the geometry
    // alone decides between the two workers.
    if (!mp_nbhsmooth::luminanceInScratch(width, height, src, mpsharpen::kSubGeometryRow, params))
        return -1;

    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.strength = MP_paramValue(params, 0, 0);
    // The general exponent field carries the share here, and subFactor reads it from there.
    st.exponent = MP_paramValue(params, 1, 0); // the neighbourhood share q
    st.destination = dst;
    st.geometryRow = mpsharpen::kSubGeometryRow;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    mp_lens::runPass(params->geometry_needed != 0 ? &MP_MT_CalcSubSharpenMasked : &MP_MT_CalcSubSharpenPlain,
                     MP_neighbourhoodState, params,
                     height, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_sharpen()
{
    // Static storage keeps the table valid after the return. The halo of 1 matches the reach of
    // the 3 x 3 block, and the spline and geometry rows must agree with the table worker and
    // kSharpenGeometryRow.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelSharpen", .place = 108, .run = MP_calcPixelSharpen, .halo = MP_haloFixed(1),
         .splineRow = 1, .geometryRow = 3, .neutral = &MP_neutralSliderOff, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelSubSharpen", .place = 114, .run = MP_calcPixelSubSharpen, .halo = MP_haloFixed(1)},
    };
    return kOperators;
}
