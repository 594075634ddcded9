/*
 * Evens out small brightness differences by scaling the three channels of a pixel with one gain,
 * which pulls its luminance towards the mean of its 3 x 3 window and does so less the wider the
 * window's range is. deNoiseMinMax builds the luminance plane and two tables, then picks one of
 * four workers by layer blending and window spacing. Neighbours are read from the plane alone, so
 * pixels already written cannot change the window of a later one, even when source and destination
 * are the same image. Plane, tables and state are shared by the bands and must be complete before
 * the worker starts.
 */
#include "engine/denoise/MP_dnminmax.h"

#include "engine/shared/MP_buffers.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_sampling.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdlib>

namespace {
namespace mpdnminmax {

using namespace mp_dn;

// Row-1 curve into the family spline table, a ninth of 1 / L into MP_curveTable.
void minMaxTables(TaskFuncParams job)
{
    // Both tables have 65536 entries, one per luminance code; the clamps keep a band inside them
    // and an empty band writes nothing.
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    mp_nbh::fillCurveFromRow(first, end, splineTable, job.params, 1);
    // Multiplying a window's sum by this entry gives mean / centre without a division per pixel.
    // The 0.001 keeps entry 0 finite, which matters because the eight-lane code looks it up before
    // discarding such lanes.
    for (int i = first; i < end; ++i)
        MP_curveTable[i] = 0.111111f / (float(i) + 0.001f);
}

#if MP_HAVE_AVX2_TARGET
// The plain worker's pixels 1 .. end - 1 of row y eight at a time (every
// window column inside the row), each lane repeating the plain float
// operations in their order; returns the first pixel left to the plain
// loop.
MP_TARGET_AVX2 int minMaxEights(const MP_DenoiseState &st, int y, const int rows[3], int end, float k, float b)
{
    // Any change to the gain formula must be made here and in minMaxWorker alike, in the same
    // order of operations, or pixels at the row ends would round differently from those between
    // them.
    const std::size_t w = std::size_t(st.width);
    const unsigned short *p0 = st.lumPlane + std::size_t(rows[0]) * w;
    const unsigned short *p1 = st.lumPlane + std::size_t(rows[1]) * w;
    const unsigned short *p2 = st.lumPlane + std::size_t(rows[2]) * w;
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 unit = _mm256_set1_ps(kInv65535);
    const __m256 kv = _mm256_set1_ps(k);
    const __m256 bv = _mm256_set1_ps(b);
    const __m256 rest = _mm256_set1_ps(1.0f - b);
    const __m256i zero = _mm256_setzero_si256();
    int x = 1;
    // The last lane's right neighbour is column x + 8, so end = w - 1 keeps it inside the row.
    // With w = 10 one batch covers pixels 1 to 8 and 9 is returned; with w = 9 no batch fits and 1
    // is returned.
    for (; x + 8 <= end; x += 8) {
        __m256i hi = zero, lo = _mm256_set1_epi32(65535), sum = zero;
        const unsigned short *rowsAt[3] = {p0, p1, p2};
        for (int r = 0; r < 3; ++r)
            for (int c = -1; c <= 1; ++c) {
                const __m256i v =
                    _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(rowsAt[r] + x + c)));
                hi = _mm256_max_epi32(hi, v);
                lo = _mm256_min_epi32(lo, v);
                sum = _mm256_add_epi32(sum, v);
            }
        const __m256i L0 = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p1 + x)));
        const __m256i range = _mm256_sub_epi32(hi, lo);
        // Lanes with a black centre or a flat window are masked out and get gain 1 below, as the
        // plain worker's if does.
        const __m256i moves = _mm256_andnot_si256(_mm256_cmpeq_epi32(L0, zero), _mm256_cmpgt_epi32(range, zero));
        __m256 J = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(range), unit), kv);
        J = _mm256_blendv_ps(J, one, _mm256_cmp_ps(J, one, _CMP_GT_OQ));
        const __m256 ratio = _mm256_mul_ps(_mm256_cvtepi32_ps(sum), _mm256_i32gather_ps(MP_curveTable, L0, 4));
        const __m256 pulled = _mm256_add_ps(
            _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(ratio, _mm256_sub_ps(one, J)), J), bv), rest);
        const __m256 gain = _mm256_blendv_ps(one, pulled, _mm256_castsi256_ps(moves));
        const __m256 m = _mm256_i32gather_ps(splineTable, L0, 4);
        const __m256 gm = _mm256_add_ps(_mm256_mul_ps(m, gain), _mm256_sub_ps(one, m));
        __m256 g0, g1, g2, s0, s1, s2;
        mp_simd::spreadOverRgb8(gm, &g0, &g1, &g2);
        const std::size_t at = (std::size_t(y) * w + std::size_t(x)) * 3;
        mp_simd::loadWords24(st.source + at, &s0, &s1, &s2);
        mp_simd::storeCodes24(st.destination + at, _mm256_mul_ps(s0, g0), _mm256_mul_ps(s1, g1),
                              _mm256_mul_ps(s2, g2));
    }
    return x;
}
#endif

// Largest, smallest value and sum of the 3 x 3 window with its samples
// `spacing` pixels apart, read between the pixels: on a picture smaller than
// the full-size one, the window then covers what 3 x 3 full-size pixels
// cover.
WindowRange spacedWindowRange(const MP_DenoiseState &st, int x, int y, float spacing)
{
    // Collected in float and rounded once at the end, so the sum carries one rounding instead of
    // nine. A range that rounds to 0 counts as flat and leaves the pixel unchanged.
    float hi = 0.0f, lo = 65535.0f, sum = 0.0f;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const float v = MP_samplePlane16(st.lumPlane, st.width, st.height, float(x) + float(dx) * spacing,
                                             float(y) + float(dy) * spacing, st.panorama != 0);
            hi = v > hi ? v : hi;
            lo = v < lo ? v : lo;
            sum += v;
        }
    WindowRange r;
    r.hi = int(hi + 0.5f);
    r.lo = int(lo + 0.5f);
    r.sum = int(sum + 0.5f);
    return r;
}

// Full adds the geometry opacity and the layer blend, Spaced the window read between pixels; as
// template flags they cost the plain case no test per pixel. With Spaced, job.buf1 must point to
// the spacing for as long as bands run.
template <bool Full, bool Spaced>
void minMaxWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const float spacing = Spaced ? *static_cast<const float *>(job.buf1) : 1.0f;
    const MP_Params *params = job.params;
    const int w = st.width, h = st.height;
    const bool geo = Full && params->geometry_needed != 0;
    const float s = st.f;
    // At full slider s is 0.99, so a = 0.961, b = 0.997 and k = 1.39; at slider 0 k is 11 and b is
    // 0, which makes the gain 1. A larger k lets a smaller range count as an edge, and b is the
    // share of the correction applied.
    const float a = powf(s, 4.0f);
    const float b = powf(s, 0.25f);
    const float k = (1.0f - a) * 10.0f + 1.0f;
#if MP_HAVE_AVX2_TARGET
    // The eight-lane code knows neither geometry, layer blend nor spacing, and needs at least one
    // pixel with both neighbours inside the row.
    const bool eights = !Full && !Spaced && w >= 3 && MP_useAvx2();
#endif
    for (int y = job.ystart; y < job.yend; ++y) {
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
        auto pixel = [&](int x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *sp = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            const float c0[3] = {float(sp[0]) * kInv65535, float(sp[1]) * kInv65535, float(sp[2]) * kInv65535};
            float g = 1.0f;
            if (geo) {
                g = MP_getGeometryOpacity(x, y, w, h, 3, params);
                if (g <= 0.0f) {
                    store3(out, c0[0], c0[1], c0[2]);
                    return;
                }
            }
            WindowRange range;
            if (Spaced) {
                range = spacedWindowRange(st, x, y, spacing);
            } else {
                int cols[3];
                windowColumns(x, w, st.panorama != 0, cols);
                range = windowRange(st.lumPlane, w, rows, cols);
            }
            const int hi = range.hi, lo = range.lo, sum = range.sum;
            const int L0 = st.lumPlane[at];
            float gain = 1.0f;
            // A black centre has no usable ratio and a flat window has nothing to even out, so
            // both keep gain 1.
            if (L0 != 0 && hi - lo > 0) {
                float J = float(hi - lo) * kInv65535 * k;
                if (J > 1.0f)
                    J = 1.0f;
                const float ratio = float(sum) * MP_curveTable[L0];
                // Example at full slider: centre 10000, sum 99000 and range 13107 give J = 0.2 x
                // 1.394 = 0.279 and ratio 1.1. The gain is 1.072, so the centre goes to about
                // 10719, part of the way to the mean of 11000. At J = 1 the gain is 1 and the edge
                // stays.
                gain = (ratio * (1.0f - J) + J) * b + (1.0f - b);
            }
            const float m = splineTable[L0];
            if (!Full) {
                // The curve value m fades the gain towards 1. One factor for all three channels
                // keeps their proportions, apart from truncation and the hold at 65535 in code16.
                const float gm = m * gain + (1.0f - m);
                for (int c = 0; c < 3; ++c)
                    out[c] = code16(float(sp[c]) * gm);
                return;
            }
            const MP_float3 sv{c0[0], c0[1], c0[2]};
            MP_float3 res{(1.0f - m) * c0[0] + m * gain * c0[0], (1.0f - m) * c0[1] + m * gain * c0[1],
                          (1.0f - m) * c0[2] + m * gain * c0[2]};
            // The layer blend comes first and the geometry opacity then mixes its outcome with the
            // source, so a partly covered pixel keeps a share of the original.
            MP_blendLayerMethodOpacity(sv, res, st.layerType, st.layerOpacity);
            if (g < 1.0f)
                MP_mixRGB(sv, res, g);
            store3(out, res.x, res.y, res.z);
        };
        int x = 0;
#if MP_HAVE_AVX2_TARGET
        if (eights) {
            // Pixel 0 needs a repeated or wrapped left column, so the plain code takes it; the
            // loop below finishes whatever the batches leave, at least the last pixel.
            pixel(0);
            x = minMaxEights(st, y, rows, w - 1, k, b);
        }
#endif
        for (; x < w; ++x)
            pixel(x);
    }
}

} // namespace mpdnminmax
} // namespace

namespace mp_dn {

int deNoiseMinMax(int width, int height, const unsigned short *src, unsigned short *dst, MP_Params *params,
                  float progressShare, float scale)
{
    using namespace mpdnminmax;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    MP_DenoiseState &st = MP_denoiseState;
    // Held to 0..1 so that the gain stays finite for any slider value.
    st.f = powf(finiteOr(params->p[0][0], 0.0f, 1.0f, 0.0f), 0.25f) * 0.99f;
    readLayer(params, 2, &st.layerType, &st.layerOpacity);
    auto *plane = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 2));
    if (!plane)
        return -1;
    if (prepareGeometry(width, height, 3, params) != 0) {
        std::free(plane);
        return -1;
    }
    const bool full = useFullWorker(st.layerType, st.layerOpacity, params);
    // Made from the source before any band writes, which is what allows dst to be the same image.
    MP_calcMaskLuminancePlane(src, nullptr, plane, width, height, params);

    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    MP_runBands(&minMaxTables, job, 65536, MP_min(16, threadCount()));

    MP_setBandFrame(st, width, height, src, dst);
    st.lumPlane = plane;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    const int t = threadCount();
    const int U = MP_max(1, int(float(height) / float(t * 64)));
    // At full size (and for a scale that is no scale) the window is the
    // plane's own 3 x 3 pixels.
    const bool spaced = scale > 0.0f && scale < 1.0f;
    // The workers get the address of this parameter, not a copy, so it must stay unchanged until
    // the bands have ended.
    job.buf1 = &scale;
    MP_WorkerFunc worker = full ? (spaced ? &minMaxWorker<true, true> : &minMaxWorker<true, false>)
                                : (spaced ? &minMaxWorker<false, true> : &minMaxWorker<false, false>);
    MP_runBandWaves(worker, job, height, t, U, true, 8, progressShare);
    std::free(plane);
    st.lumPlane = nullptr;
    return 0;
}

} // namespace mp_dn

int MP_calcPixelDeNoiseMinMax(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    // Passes 1 as the progress share, so this operator claims the whole progress range for itself.
    return mp_dn::deNoiseMinMax(width, height, src, dst, params, 1.0f);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_dnminmax()
{
    // One pixel of halo is enough for the 3 x 3 window. The rows named here must stay those the
    // code uses: curve row 1 in minMaxTables, geometry row 3 in the worker and in deNoiseMinMax.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseMinMax", .place = 44, .run = MP_calcPixelDeNoiseMinMax, .halo = MP_haloFixed(1),
         .splineRow = 1, .geometryRow = 3, .neutral = &MP_neutralSliderOff},
    };
    return kOperators;
}
