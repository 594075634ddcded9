/*
 * Turns tone curves into tables of gains indexed by 16-bit luminance, then multiplies each pixel's
 * channels by the gain found there. The tone value path fits one ten-knot spline, gives all three
 * channels the same gain and uses the gradation curves' workers for the pixels; the channel path
 * fills one table per channel in bands and runs its own workers. Each entry point checks the call,
 * gets its buffers, lets begin set up the shared MP_curvesState and choose masked or plain, and
 * only then fills gainTable and starts the pixel pass. The tables live in the scratch buffer, so
 * they serve one run at a time.
 */
#include "engine/curves/MP_colorgradation.h"

#include "engine/shared/MP_buffers.h"
#include "engine/curves/MP_gradation.h"
#include "engine/frames/MP_pointframe.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/masks/MP_presmooth.h"
#include "engine/curves/MP_curvesstate.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_simdrows.h"

#include <cstdint>
#include <cstdlib>

namespace {
namespace mpcolorgradation {

using mp_lens::kInv65535;
using mp_point::begin;

// Both channel gradation operators end here. Each failure returns before the pixel pass starts, so
// dst keeps its contents then.
int runColorGradation(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Three tables of 65536 floats, 786432 bytes, in the order red, green, blue. The memory
    // belongs to the scratch buffer and is not freed here.
    auto *tables = static_cast<float *>(MP_getScratchBuffer(3 * 65536 * std::int64_t(sizeof(float))));
    if (!tables)
        return -1;
    bool masked = false;
    if (const int rc = begin(MP_curvesState, width, height, src, dst, params, 3, &masked))
        return rc;
    MP_curvesState.gainTable = tables;
    // The bands of this pass are ranges of table entries, not image rows. gainTable has to be set
    // before it, since the workers write through that pointer, and the pixel pass has to wait for
    // it, since a pixel may look up any entry.
    mp_nbh::runTableSchedule(&MP_MT_CalcColorGradationTables, MP_curvesState, params, MP_min(16,
                                                                                             mp_nbh::threadCount()));
    mp_lens::runRowPass(masked ? &MP_MT_CalcColorGradationMasked : &MP_MT_CalcColorGradationPlain, MP_curvesState,
                        params, height, 8);
    return 0;
}

#if MP_HAVE_AVX2_TARGET
// Table index of eight luminances: index16 (trunc within the int range, else
// and for NaN 0; the low 16 bits).
MP_TARGET_AVX2 inline __m256i index16x8(__m256 L)
{
    // 2147483520 is the largest float below 2^31. Ordered comparisons are false for NaN, so the
    // mask turns NaN and out-of-range lanes into 0 before the conversion.
    const __m256 inRange = _mm256_and_ps(_mm256_cmp_ps(L, _mm256_set1_ps(-2147483520.0f), _CMP_GT_OQ),
                                         _mm256_cmp_ps(L, _mm256_set1_ps(2147483520.0f), _CMP_LT_OQ));
    // Keeping 16 bits holds the gather inside one table of 65536 entries: 65535 stays, 70000 would
    // become 4464.
    return _mm256_and_si256(_mm256_cvttps_epi32(_mm256_and_ps(L, inRange)), _mm256_set1_epi32(0xFFFF));
}

MP_TARGET_AVX2 inline __m256 luminance8(const MP_Params *params, __m256 r, __m256 g, __m256 b)
{
    return _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(params->lumr), r),
                                       _mm256_mul_ps(_mm256_set1_ps(params->lumg), g)),
                         _mm256_mul_ps(_mm256_set1_ps(params->lumb), b));
}

// The plain worker's pixels first .. end - 1 eight at a time, each lane doing
// the one-pixel operations in their order; the 24 interleaved channels each
// read the gain of their own curve. Returns the first pixel left over.
MP_TARGET_AVX2 std::size_t plainLanes(const MP_FamilyState &st, const MP_Params *params, const float *gains,
                                      std::size_t i, std::size_t end)
{
    // The 24 channels run r g b r g b across three vectors of eight, so each vector starts at a
    // different colour. The offsets pick the channel's table and the permutes below repeat each
    // pixel's index for its channels: lane 0 of the second vector is the blue of pixel 2, so it
    // reads index[2] + 131072.
    const __m256i curve0 = _mm256_setr_epi32(0, 65536, 131072, 0, 65536, 131072, 0, 65536);
    const __m256i curve1 = _mm256_setr_epi32(131072, 0, 65536, 131072, 0, 65536, 131072, 0);
    const __m256i curve2 = _mm256_setr_epi32(65536, 131072, 0, 65536, 131072, 0, 65536, 131072);
    const __m256 top = _mm256_set1_ps(65535.0f);
    // Only whole groups of eight are taken. With 21 pixels, 16 are done here and the caller's loop
    // does the other 5.
    for (; i + 8 <= end; i += 8) {
        const unsigned short *sp = st.source + i * 3;
        __m256i ri, gi, bi;
        mp_simd::loadRgb8(sp, &ri, &gi, &bi);
        const __m256i index =
            index16x8(luminance8(params, _mm256_cvtepi32_ps(ri), _mm256_cvtepi32_ps(gi), _mm256_cvtepi32_ps(bi)));
        const __m256i at0 = _mm256_add_epi32(_mm256_permutevar8x32_epi32(index, _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2)), curve0);
        const __m256i at1 = _mm256_add_epi32(_mm256_permutevar8x32_epi32(index, _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5)), curve1);
        const __m256i at2 = _mm256_add_epi32(_mm256_permutevar8x32_epi32(index, _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7)), curve2);
        __m256 s0, s1, s2;
        mp_simd::loadWords24(sp, &s0, &s1, &s2);
        mp_simd::storeCodes24(st.destination + i * 3,
                              _mm256_min_ps(_mm256_mul_ps(_mm256_i32gather_ps(gains, at0, 4), s0), top),
                              _mm256_min_ps(_mm256_mul_ps(_mm256_i32gather_ps(gains, at1, 4), s1), top),
                              _mm256_min_ps(_mm256_mul_ps(_mm256_i32gather_ps(gains, at2, 4), s2), top));
    }
    return i;
}

// The masked worker's source and new colours of the eight pixels at `at`
// (channels planar), as the one-pixel code forms them.
MP_TARGET_AVX2 void maskedColours8(const MP_FamilyState &st, const MP_Params *params, const float *gains,
                                   std::size_t at, float o[3][8], float n[3][8])
{
    const __m256 inv = _mm256_set1_ps(kInv65535), one = _mm256_set1_ps(1.0f);
    __m256i ri, gi, bi;
    mp_simd::loadRgb8(st.source + at * 3, &ri, &gi, &bi);
    const __m256 c[3] = {_mm256_mul_ps(_mm256_cvtepi32_ps(ri), inv), _mm256_mul_ps(_mm256_cvtepi32_ps(gi), inv),
                         _mm256_mul_ps(_mm256_cvtepi32_ps(bi), inv)};
    // The channels are already scaled to 0..1 here, so the luminance goes back to 0..65535 to
    // become a table index.
    const __m256i index = index16x8(_mm256_mul_ps(luminance8(params, c[0], c[1], c[2]), _mm256_set1_ps(65535.0f)));
    for (int k = 0; k < 3; ++k) {
        _mm256_storeu_ps(o[k], c[k]);
        // All three channels look up the same luminance index, each in its own table, 65536
        // entries further on.
        const __m256 G = _mm256_i32gather_ps(gains + 65536 * k, index, 4);
        _mm256_storeu_ps(n[k], _mm256_min_ps(_mm256_mul_ps(G, c[k]), one));
    }
}
#endif

} // namespace mpcolorgradation
} // namespace

using namespace mpcolorgradation;

// --- tone value adjustment ----------------------------------------------------------------------

int MP_calcPixelAdjustLuminance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *table = static_cast<float *>(MP_getScratchBuffer(65536 * std::int64_t(sizeof(float))));
    // Three 16-bit channels a pixel make 6 bytes. The product is formed in 64 bits because width x
    // height x 6 can exceed the int range. This buffer is owned here, so each return below has to
    // free it, unlike the scratch table.
    auto *weights = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 6));
    // Either pointer may be the null one; freeing a null pointer does nothing.
    if (!table || !weights) {
        std::free(weights);
        return -1;
    }
    const bool prePass = MP_UI_GetPrePassFlags() > 0;
    if (prePass)
        MP_preSmoothImage(0.25f, src, weights, width, height);
    bool masked = false;
    if (const int rc = begin(MP_curvesState, width, height, src, dst, params, 8, &masked)) {
        std::free(weights);
        return rc;
    }
    // Ten knots at the single-precision k / 9, ends fixed at (0, 0), (1, 1).
    float xs[10], ys[10];
    // Inner knot k takes its height from row k - 1: knot 3 sits at x = 1/3 and reads row 2.
    // Heights may lie outside 0..1, within the -1..2 passed as limits.
    for (int k = 0; k < 10; ++k) {
        xs[k] = float(k) / 9.0f;
        ys[k] = k == 0 ? 0.0f : k == 9 ? 1.0f : MP_paramValue(params, k - 1, 0, -1.0f, 2.0f);
    }
    MP_calcCubicSplineTable(0.0f, 1.0f, 65535, table, 10, xs, ys);
    // Entry 0 would be divided by zero in the loop below, so black gets gain 0 and the loop starts
    // at 1.
    table[0] = 0.0f;
    // Turns the curve value C(x) into the gain C(x) / x. At i = 13107, x is 0.2, so a curve value
    // of 0.3 becomes a gain of 1.5.
    for (int i = 1; i < 65536; ++i)
        table[i] = table[i] / (float(i) * kInv65535);
    MP_CurvesState &st = MP_curvesState;
    st.gainTable = table;
    // A null pointer stands for a run without pre-pass weights; the buffer exists either way but
    // is filled only by the pre-pass.
    st.preSmoothed = prePass ? weights : nullptr;
    // The gradation curves' workers: the same luminance gain and blend.
    mp_lens::runPass(masked ? &MP_MT_CalcGradationMasked : &MP_MT_CalcGradationPlain, MP_curvesState, params, height,
                     8);
    // The shared state outlives this call, so the pointer is cleared before its buffer is freed.
    st.preSmoothed = nullptr;
    std::free(weights);
    return 0;
}

// --- channel gradation curves -----------------------------------------------------------------

void MP_MT_CalcColorGradationTables(TaskFuncParams job)
{
    // Fills entries [first, end) of all three tables. Bands that do not overlap write separate
    // entries, so they need no lock; a band wholly outside the table does nothing.
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    float *red = mp_nbh::stateOf<MP_CurvesState>(job).gainTable;
    float *green = red + 65536, *blue = red + 131072;
    mp_nbh::fillCurveFromRow(first, end, red, job.params, 0);
    mp_nbh::fillCurveFromRow(first, end, green, job.params, 1);
    mp_nbh::fillCurveFromRow(first, end, blue, job.params, 2);
    for (int i = first; i < end; ++i) {
        // The reciprocal of the luminance is shared by the three channels, and entry 0 gets 0
        // instead of a division by zero.
        const float inv = i == 0 ? 0.0f : 1.0f / (float(i) * kInv65535);
        // The curve is clamped before the division, so the gain itself may exceed 1: at i = 13107
        // a curve value of 1.4 counts as 1 and gives a gain of 5.
        red[i] = mp_lens::clamp01(red[i]) * inv;
        green[i] = mp_lens::clamp01(green[i]) * inv;
        blue[i] = mp_lens::clamp01(blue[i]) * inv;
    }
}

// Forms the new colour in 0..1 and leaves the blend with the source to the row helpers. With AVX2
// and no geometry it takes the eight-lane path, otherwise the general one.
void MP_MT_CalcColorGradationMasked(TaskFuncParams job)
{
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float *g = mp_nbh::stateOf<MP_CurvesState>(job).gainTable;
    // One luminance from all three source channels selects the entry in each table. A gain of 1.5
    // takes a channel of 0.4 to 0.6, while 0.8 would reach 1.2 and is capped at 1.
    const auto colour = [&](const MP_float3 &o) {
        const int i = mp_nbh::index16((lr * o.x + lg * o.y + lb * o.z) * 65535.0f);
        return MP_float3{MP_minf(g[i] * o.x, 1.0f), MP_minf(g[65536 + i] * o.y, 1.0f),
                         MP_minf(g[131072 + i] * o.z, 1.0f)};
    };
#if MP_HAVE_AVX2_TARGET
    // Without geometry every pixel takes the layer tail at full weight: the
    // new colours eight at a time, blended on pieces of a row.
    if (params->geometry_needed == 0 && MP_useAvx2()) {
        const MP_FamilyState &st = mp_point::family(job);
        // The first callback makes eight colours at once, the second a single one, both with the
        // same formula.
        mp_point::laneMaskedRows(
            job, [&](std::size_t at, float (&o)[3][8], float (&n)[3][8]) { maskedColours8(st, params, g, at, o, n); },
            [&](const MP_float3 &c, std::size_t) { return colour(c); });
        return;
    }
#endif
    // The colour reads only its own pixel: the rows may be blended in place.
    mp_point::maskedRows<true>(job, [&](const MP_float3 &o, const unsigned short *) { return colour(o); });
}

// Works directly on 0..65535 values. The gain is a ratio, so it needs no rescaling; only the cap
// changes, from 1 to 65535.
void MP_MT_CalcColorGradationPlain(TaskFuncParams job)
{
    const MP_Params *params = job.params;
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float *g = mp_nbh::stateOf<MP_CurvesState>(job).gainTable;
    const MP_FamilyState &st = mp_point::family(job);
    std::size_t i = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
#if MP_HAVE_AVX2_TARGET
    // The lanes return the first pixel they left, and the loop below carries on from there;
    // without AVX2 it does the whole band.
    if (MP_useAvx2())
        i = plainLanes(st, params, g, i, end);
#endif
    for (; i < end; ++i) {
        const unsigned short *sp = st.source + i * 3;
        unsigned short *out = st.destination + i * 3;
        // All three channels are read before any is written, so source and destination may be the
        // same buffer.
        const float r = sp[0], gg = sp[1], b = sp[2];
        const int k = mp_nbh::index16(lr * r + lg * gg + lb * b);
        out[0] = mp_nbh::code16(MP_minf(g[k] * r, 65535.0f));
        out[1] = mp_nbh::code16(MP_minf(g[65536 + k] * gg, 65535.0f));
        out[2] = mp_nbh::code16(MP_minf(g[131072 + k] * b, 65535.0f));
    }
}

int MP_calcPixelColorGradation(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return runColorGradation(width, height, src, dst, params);
}

// Squares the curve values in the caller's own block, then runs the ordinary channel gradation. A
// 0.5 becomes 0.25, and a second run on the same block would square that again to 0.0625.
int MP_calcPixelLogColorGradation(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    // The loop below writes through params before runColorGradation makes its own check, so null
    // has to be caught here.
    if (!params)
        return -2;
    // The curves were edited on a square-root scale.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 12; ++i)
            params->p[row][i] = params->p[row][i] * params->p[row][i];
    return runColorGradation(width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// The table is static, so its entries outlive the call. Each geometryRow is one past the layer row
// the operator hands to begin: 8 and 9 for the tone values, 3 and 4 for the channel curves.
MP_OperatorList MP_operators_colorgradation()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAdjustLuminance", .place = 151, .run = MP_calcPixelAdjustLuminance,
         .halo = MP_haloFixed(0), .geometryRow = 9},
        {.name = "MP_calcPixelColorGradation", .place = 152, .run = MP_calcPixelColorGradation,
         .halo = MP_haloFixed(0), .splineRow = 0, .geometryRow = 4},
        {.name = "MP_calcPixelLogColorGradation", .place = 153, .run = MP_calcPixelLogColorGradation,
         .halo = MP_haloFixed(0), .splineRow = 0, .geometryRow = 4},
    };
    return kOperators;
}
