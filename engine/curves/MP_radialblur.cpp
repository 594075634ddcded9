#include "engine/curves/MP_radialblur.h"

#include "engine/shared/MP_buffers.h"
#include "engine/curves/MP_dirblur.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/curves/MP_lensrun.h"
#include "engine/settings/MP_limits.h"
#include "engine/curves/MP_curvesstate.h"
#include <cmath>
#include <cstdint>
#include <vector>
#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

namespace {
namespace mpradial {

constexpr float kUnitsPerRadian = 2670136.0f;

// The job's rows, pixel by pixel; with a block width above 0, block by
// block of columns (each pixel is computed from the source alone, so the
// order does not change it).
template <class Effect>
void blendRows(const TaskFuncParams &job, Effect &&effect, int block = 0)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const int step = block > 0 ? block : st.width;
    for (int xb = 0; xb < st.width; xb += step)
        mp_lens::blendRows(job, effect, {xb, MP_min(st.width, xb + step)});
}

inline float sharpened(float c, float a)
{
    const int d = MP_min(mp_nbh::safeTrunc(std::fabs(a - c) * 65535.0f), 65535);
    const float p = MP_curveTable[d];
    return c <= a ? c - p : c + p;
}

#if MP_HAVE_AVX2_TARGET
// The arc of one pixel, eight samples at a time: the angle steps, table
// reads and products of the sample loop below, lane by lane, give each
// sample's place in the source (-1 outside the image when Clipped); the
// channels are then added as whole pixels. The sums are integers, so their
// order does not change them. Offsets must fit in an int (checked by the
// caller), and n is at most kMaxArc.
constexpr int kMaxArc = 256;

template <bool Clipped>
MP_TARGET_AVX2 int arcSums(std::uint32_t G0, int S, int n, float r, float cx, float cy, int W, int H,
                           const float *sine, const unsigned short *source, std::int32_t sums[3])
{
    alignas(32) std::int32_t offsets[kMaxArc + 8];
    const __m256i mask16 = _mm256_set1_epi32(0xFFFF), quarter = _mm256_set1_epi32(16384);
    const __m256i width = _mm256_set1_epi32(W), height = _mm256_set1_epi32(H), none = _mm256_set1_epi32(-1);
    const __m256 vr = _mm256_set1_ps(r), vcx = _mm256_set1_ps(cx), vcy = _mm256_set1_ps(cy);
    __m256i G = _mm256_add_epi32(_mm256_set1_epi32(std::int32_t(G0)),
                                 _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(S)));
    const __m256i step8 = _mm256_set1_epi32(std::int32_t(std::uint32_t(S) * 8u));
    for (int j = 0; j < n; j += 8, G = _mm256_add_epi32(G, step8)) {
        const __m256i i = _mm256_and_si256(_mm256_srai_epi32(G, 8), mask16);
        const __m256 s = _mm256_i32gather_ps(sine, i, 4);
        const __m256 c = _mm256_i32gather_ps(sine, _mm256_and_si256(_mm256_add_epi32(i, quarter), mask16), 4);
        const __m256i col = _mm256_cvttps_epi32(_mm256_sub_ps(vcx, _mm256_mul_ps(vr, s)));
        const __m256i row = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(vr, c), vcy));
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(row, width), col);
        __m256i off = _mm256_add_epi32(at, _mm256_add_epi32(at, at));
        if (Clipped) {
            const __m256i inside = _mm256_and_si256(
                _mm256_and_si256(_mm256_cmpgt_epi32(col, none), _mm256_cmpgt_epi32(width, col)),
                _mm256_and_si256(_mm256_cmpgt_epi32(row, none), _mm256_cmpgt_epi32(height, row)));
            off = _mm256_blendv_epi8(none, off, inside);
        }
        _mm256_store_si256(reinterpret_cast<__m256i *>(offsets + j), off);
    }
    // A pixel is read as four values; the last pixel of the image has no
    // fourth and is added value by value.
    const std::int32_t last = std::int32_t((std::int64_t(W) * H - 1) * 3);
    // Two sums, so that one sample's read need not wait for the other's
    // addition.
    __m128i acc = _mm_setzero_si128(), acc2 = acc;
    int count = 0;
    std::int32_t tail[3] = {0, 0, 0};
    const auto read = [source](std::int32_t off) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i *>(source + off));
    };
    int j = 0;
    if (!Clipped)
        for (; j + 1 < n; j += 2) {
            acc = _mm_add_epi32(acc, _mm_cvtepu16_epi32(read(offsets[j])));
            acc2 = _mm_add_epi32(acc2, _mm_cvtepu16_epi32(read(offsets[j + 1])));
        }
    for (; j < n; ++j) {
        const std::int32_t off = offsets[j];
        if (Clipped) {
            if (off < 0)
                continue;
            ++count;
            if (off == last) {
                for (int k = 0; k < 3; ++k)
                    tail[k] += source[off + k];
                continue;
            }
        }
        acc = _mm_add_epi32(acc, _mm_cvtepu16_epi32(read(off)));
    }
    acc = _mm_add_epi32(acc, acc2);
    sums[0] = _mm_cvtsi128_si32(acc) + tail[0];
    sums[1] = _mm_extract_epi32(acc, 1) + tail[1];
    sums[2] = _mm_extract_epi32(acc, 2) + tail[2];
    return Clipped ? count : n;
}
#endif

} // namespace mpradial
} // namespace

int MP_getRadialBlurSampleCount(const MP_Params *params)
{
    if (!params)
        return 0;
    const float scaling = MP_clampf(params->previewscalingfactor != params->previewscalingfactor
                                        ? 0.0f
                                        : params->previewscalingfactor,
                                    0.0f, 1.0f);
    return mp_nbh::safeTrunc(MP_paramValue(params, 0, 0) * float(MP_MAX_RB_KERNELSIZE) * scaling);
}

void MP_MT_CalcSineTable(TaskFuncParams job)
{
    float *table = MP_getOneSidedPowTable();
    mp_lens::fillTable(job, [table](int i, float x) { table[i] = sinf(x * 2.0f * 3.1415927f); });
}

void MP_MT_CalcDirSharpenTables(TaskFuncParams job)
{
    MP_MT_CalcMaskCurveRow2(job);
    mp_lens::fillTable(job, [](int i, float x) { MP_curveTable[i] = powf(x, 0.65f); });
}

void MP_MT_CalcDirSharpen(TaskFuncParams job)
{
    using namespace mpradial;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    const MP_BlurSegment sg = mp_blurline::storedSegment();
    const float k = MP_curvesState.dirSharpen.k;
    const auto sharpen = [&](const MP_float3 &c, const int sums[3]) {
        const float f = sg.weight * mp_nbh::kInv65535;
        const MP_float3 a{float(sums[0]) * f, float(sums[1]) * f, float(sums[2]) * f};
        const float lum = params->lumr * c.x + params->lumg * c.y + params->lumb * c.z;
        const float m = MP_diffPowTable[mp_nbh::index16(lum * 65535.0f)];
        auto channel = [&](float cc, float aa) {
            return m * ((1.0f - k) * cc + k * sharpened(cc, aa)) + (1.0f - m) * cc;
        };
        return MP_float3{channel(c.x, a.x), channel(c.y, a.y), channel(c.z, a.z)};
    };
    if (!(MP_useAvx2())) {
        blendRows(job, [&](int x, int y, const MP_float3 &c, float) {
            int sums[3];
            mp_blurline::segmentSums(x, y, sg, st.width, st.height, st.source, st.panorama != 0, sums);
            return sharpen(c, sums);
        });
        return;
    }
    // As the directional blur: the sums of a row's block of columns first
    // (sixteen pixels at once where their segments lie inside), block by
    // block so that the rows the segments read stay in the cache. Every
    // pixel is computed from the source alone, so the order does not change it.
    constexpr int kBlock = 256;
    std::vector<int> sums(std::size_t(kBlock) * 3);
    for (int xb = 0; xb < st.width; xb += kBlock) {
        const int xe = MP_min(st.width, xb + kBlock);
        for (int y = job.ystart; y < job.yend; ++y) {
            mp_blurline::rowSegmentSums(y, xb, xe, st, sg, sums.data());
            mp_lens::blendRow(job, y, {xb, xe}, [&](int x, int, const MP_float3 &c, float) {
                return sharpen(c, sums.data() + 3 * (x - xb));
            });
        }
    }
}

void MP_MT_CalcRadialBlur(TaskFuncParams job)
{
    using namespace mpradial;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const float *sine = MP_getOneSidedPowTable();
    const int n = MP_curvesState.radialBlur.n;
    const int S = MP_curvesState.radialBlur.A;
    const int W = st.width, H = st.height;
    const float cx = float(W) * 0.5f, cy = float(H) * 0.5f;
    const float inner = 0.5f * float(MP_min(W - 10, H - 10));
#if MP_HAVE_AVX2_TARGET
    const bool lanes = MP_useAvx2() && n <= kMaxArc &&
                       std::int64_t(W) * std::int64_t(H) * 3 < std::int64_t(INT32_MAX);
#else
    const bool lanes = false;
#endif
    // An arc reaches up to its length in rows above and below its pixel: in
    // blocks of 256 columns, the rows a band reads stay in the cache from
    // one row of the band to the next.
    const int blocks = lanes ? 256 : 0;
    blendRows(job, [&](int x, int y, const MP_float3 &c, float) {
        const float dx = float(x) - cx, dy = float(y) - cy;
        const float r = sqrtf(dx * dx + dy * dy);
        const std::int32_t G0 = mp_nbh::safeTrunc((atan2f(dy, dx) - 1.5707964f) * kUnitsPerRadian);
        // n <= 200 samples of at most 65535: 32-bit sums suffice.
        std::int32_t sr = 0, sg = 0, sb = 0;
        int count = 0;
        std::uint32_t G = std::uint32_t(G0);
#if MP_HAVE_AVX2_TARGET
        if (lanes) {
            std::int32_t sums[3];
            count = inner > r ? arcSums<false>(G, S, n, r, cx, cy, W, H, sine, st.source, sums)
                              : arcSums<true>(G, S, n, r, cx, cy, W, H, sine, st.source, sums);
            sr = sums[0];
            sg = sums[1];
            sb = sums[2];
        } else
#endif
            if (inner > r) {
            // Every sample lies inside the image: no bounds tests. r is below
            // the image's half side, so the products stay in the int range.
            for (int j = 0; j < n; ++j, G += std::uint32_t(S)) {
                const int i = (std::int32_t(G) >> 8) & 0xFFFF;
                const int col = int(cx - r * sine[i]);
                const int row = int(r * sine[(i + 16384) & 0xFFFF] + cy);
                const unsigned short *p = st.source + (std::size_t(row) * std::size_t(W) + std::size_t(col)) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
            }
            count = n;
        } else {
            for (int j = 0; j < n; ++j, G += std::uint32_t(S)) {
                const int i = (std::int32_t(G) >> 8) & 0xFFFF;
                const int col = mp_nbh::safeTrunc(cx - r * sine[i]);
                const int row = mp_nbh::safeTrunc(r * sine[(i + 16384) & 0xFFFF] + cy);
                if (col < 0 || col >= W || row < 0 || row >= H)
                    continue;
                const unsigned short *p = st.source + (std::size_t(row) * std::size_t(W) + std::size_t(col)) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
                ++count;
            }
        }
        if (count == 0)
            return c;
        const float k = 1.0f / (float(count) * 65535.0f);
        return MP_float3{float(sr) * k, float(sg) * k, float(sb) * k};
    }, blocks);
}

int MP_calcPixelDirSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpradial;
    const mp_lens::RunPlan plan{.layerRow = 3, .masked = &MP_MT_CalcDirSharpen, .rowPass = true, .inScratch = true};
    return mp_lens::runLens(width, height, src, dst, params, plan, [&](MP_CurvesState &st, bool) {
        mp_nbh::runTableSchedule(&MP_MT_CalcDirSharpenTables, MP_curvesState, params, mp_nbh::threadCount());
        MP_curvesState.dirSharpen.k = MP_paramValue(params, 0, 0);
        mp_blurline::storeSegment(width, height, params, 1);
        st.panorama = MP_UI_GetPanoramaMode() ? 1 : 0;
    });
}

int MP_calcPixelRadialBlur(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpradial;
    const mp_lens::RunPlan plan{.layerRow = 2, .masked = &MP_MT_CalcRadialBlur, .rowPass = true, .inScratch = true};
    return mp_lens::runLens(width, height, src, dst, params, plan, [params](MP_CurvesState &st, bool) {
        mp_nbh::runTableSchedule(&MP_MT_CalcSineTable, MP_curvesState, params, mp_nbh::threadCount());
        const float A = (1.0f - MP_paramValue(params, 1, 0) - 0.5f) * 2.0f * 3.1415927f;
        MP_curvesState.radialBlur.n = MP_getRadialBlurSampleCount(params);
        const float scaling = params->previewscalingfactor;
        MP_curvesState.radialBlur.A = scaling > 0.0f ? mp_nbh::safeTrunc((1.0f / scaling) * 0.002f * A * kUnitsPerRadian) : 0;
        st.panorama = MP_UI_GetPanoramaMode() ? 1 : 0;
    });
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_radialblur()
{
    static constexpr MP_NeutralCondition kRadialBlurOff[] = {MP_neutralZero(0), MP_neutralCentre(1), MP_neutralZero(2)};
    static constexpr MP_NeutralRule kRadialBlurOffRule{14, kRadialBlurOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDirSharpen", .place = 212, .run = MP_calcPixelDirSharpen, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(500), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelRadialBlur", .place = 217, .run = MP_calcPixelRadialBlur, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloRadius(200), .geometryRow = 3, .neutral = &kRadialBlurOffRule,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
