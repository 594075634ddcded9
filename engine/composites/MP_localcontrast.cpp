#include "engine/composites/MP_localcontrast.h"
#include "engine/neighbourhood/MP_localcontrastmean.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_maskprimitives.h"
#include "engine/denoise/MP_dnminmax.h"
#include "engine/masks/MP_presmooth.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

float MP_contrastPowTable[65536];

namespace {
namespace mplocalcontrast {

using mp_nbh::kInv65535;

constexpr int kGeometryRow = 4;
// The difference table holds 1 / (j / 65535 + kDiffEps).
constexpr float kDiffEps = 0.01f;

// Both entry points, the caller's buffers or the operator's own.
int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
        unsigned short *maskPlane, unsigned short *preSmooth, unsigned short *denoiseCopy, bool precalc)
{
    const int t = mp_nbh::threadCount();
    MP_NeighbourhoodState &st = MP_neighbourhoodState;

    int radius = 1, step = 1;
    mp_nbh::neighbourhoodRadius(params->p[0][0], MP_MAX_BL_KERNELSIZE, params, &radius, &step);
    const float weightScale = mp_nbh::gaussWeightScale(radius);
    const float k = MP_localContrastStrength(params->p[1][0]);
    const int layerMode = mp_nbh::safeTrunc(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;
    const bool prePass = MP_UI_GetPrePassFlags() > 0;

    int progressStep = 0;
    float progressOffset = 0.0f, progressScale = 0.0f;
    MP_getProgressContext(&progressStep, &progressOffset, &progressScale);

    // Buffers: the caller's, or a mask plane of our own and the scratch
    // buffer as the denoise copy. The planes come from the engine's
    // allocator, whose image-sized blocks take huge pages: a fresh plane then
    // costs a few hundred page faults instead of tens of thousands.
    bool ownMask = false, ownPreSmooth = false;
    if (!precalc) {
        maskPlane = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 2));
        ownMask = maskPlane != nullptr;
        preSmooth = nullptr;
        if (prePass) {
            preSmooth = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 6));
            ownPreSmooth = preSmooth != nullptr;
        }
        // Sized for RGB48 whatever the caller passed as bytes per pixel.
        denoiseCopy = maskPlane
            ? static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 6))
            : nullptr;
    }
    auto freeOwn = [&]() {
        if (ownPreSmooth)
            std::free(preSmooth);
        if (ownMask)
            std::free(maskPlane);
    };
    if (!maskPlane || !denoiseCopy) {
        freeOwn();
        return -1;
    }

    // Denoise step on a private block: fixed strength, flat curve, plain layer,
    // no geometry.
    {
        MP_Params *local = static_cast<MP_Params *>(std::malloc(sizeof(MP_Params)));
        if (!local) {
            freeOwn();
            return -1;
        }
        MP_localContrastDenoiseBlock(local, params);
        // The denoise step takes a tenth of the range of a full run.
        // Both 3 x 3 steps read the neighbourhood full-size pixels span,
        // so that a preview's mask and pull match the saved picture's.
        const int rc = mp_dn::deNoiseMinMax(width, height, src, denoiseCopy, local, precalc ? 1.0f : 0.1f,
                                            params->previewscalingfactor);
        std::free(local);
        if (rc != 0) {
            freeOwn();
            return -1;
        }
    }

    auto *luminance = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 2));
    if (!luminance) {
        freeOwn();
        return -1;
    }

    const unsigned short *smoothed = nullptr;
    if (preSmooth && prePass && MP_UI_GetPrePassFlags() > 0) {
        MP_preSmoothImage(params->p[0][0], denoiseCopy, preSmooth, width, height);
        smoothed = preSmooth;
    }

    mp_nbh::runTableSchedule(&MP_MT_CalcLocalContrastTables, MP_neighbourhoodState, params, MP_min(16, t));
    MP_calcMaskLuminancePlane(denoiseCopy, smoothed, luminance, width, height, params);
    if (!precalc)
        mp_nbh::reportProgress(progressOffset, progressScale, 0.2f);

    // Detail mask; inverted for a negative strength so that flat areas are
    // the ones flattened further.
    MP_calcDetailMaskAtScale(0.8f, 0.0f, k, 1, t, width, height, luminance, maskPlane, params->previewscalingfactor);
    const float m = params->previewscalingfactor * 20.0f;
    if (m >= 0.001f) {
        MP_normalizeMask(maskPlane, width, height);
        MP_smoothMask(maskPlane, width, height, m);
    }
    MP_normalizeMask(maskPlane, width, height);
    MP_invertMask(maskPlane, width, height, 0);

    mp_nbhsmooth::fillKernel(radius, step, weightScale, params, precalc ? MP_min(16, t) : t);
    if (!precalc)
        mp_nbh::reportProgress(progressOffset, progressScale, 0.5f);

    MP_prepareGeometrySets(width, height, kGeometryRow, params);

    MP_setBandFrame(st, width, height, src, dst);
    st.luminance = luminance;
    st.strength = k;
    st.maskPlane = maskPlane;
    st.preSmoothed = smoothed;
    const bool masked = mp_nbhsmooth::startMainPass(dst, {layerMode, opacity}, kGeometryRow, params);

    // The main pass reports into the second half of the range (the
    // precalculated variant reports nothing of its own). Its rows are handed
    // out piece by piece: a pixel the detail mask holds back costs nothing,
    // so bands of equal height take very different times, and fixed bands
    // left most workers waiting for the one with the most texture. The
    // progress reports stay those of the fixed passes.
    if (!precalc)
        mp_nbh::narrowProgressToSecondHalf();
    mp_nbh::runRowPassSchedule(masked ? &MP_MT_CalcLocalContrastMasked : &MP_MT_CalcLocalContrastPlain,
                               MP_neighbourhoodState, params, height, !precalc);

    std::free(luminance);
    freeOwn();
    return 0;
}

} // namespace mplocalcontrast
} // namespace

void MP_localContrastDenoiseBlock(MP_Params *local, const MP_Params *params)
{
    std::memcpy(local, params, sizeof(MP_Params));
    local->p[0][0] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        local->p[1][2 * i] = 0.2f * float(i);
        local->p[1][2 * i + 1] = 1.0f;
    }
    local->p[2][0] = 0.0f;
    local->p[2][1] = 100.0f;
    std::memset(local->p[3], 0, sizeof local->p[3]);
}

float MP_localContrastStrength(float slider)
{
    float e = slider - 0.25f;
    if (e > 0.0f)
        e = powf(e / 0.75f, 0.75f) * 0.75f * 2.0f;
    return e * 5.0f;
}

namespace {
namespace mplocalcontrast {

// x^(4x + 1) for every code depends on nothing else: the first task of the
// first run fills the whole table (the others wait for it), later runs only
// read it. The two other tables are shared with other operators, which
// write their own values into them, so they are filled every run.
void ensureContrastPowTable()
{
    static std::once_flag filled;
    std::call_once(filled, [] {
        for (int i = 0; i < 65536; ++i) {
            const float x = float(i) * mp_nbh::kInv65535;
            MP_contrastPowTable[i] = powf(x, float(i) * 4.0f * mp_nbh::kInv65535 + 1.0f);
        }
    });
}

} // namespace mplocalcontrast
} // namespace

void MP_MT_CalcLocalContrastTables(TaskFuncParams job)
{
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 2);
    mplocalcontrast::ensureContrastPowTable();
    mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, first, end, mplocalcontrast::kDiffEps);
}

namespace {
namespace mplocalcontrast {

#if MP_HAVE_AVX2_TARGET
// The plain worker's pixels x .. end - 1 of one row eight at a time, each
// lane repeating the plain float operations in their order (a pixel the
// mask holds back keeps its value through a gain of exactly 1); returns the
// first pixel left to the plain loop.
MP_TARGET_AVX2 int plainEights(const MP_NeighbourhoodState &st, std::size_t rowAt, int x, int end, const float *means,
                               float gainScale)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 scale = _mm256_set1_ps(gainScale);
    const __m256 unit = _mm256_set1_ps(kInv65535);
    const __m256 offset = _mm256_set1_ps(65.536f);
    const __m256 truncLimit = _mm256_set1_ps(2147483520.0f);
    const __m256 signBit = _mm256_set1_ps(-0.0f);
    for (; x + 8 <= end; x += 8) {
        const std::size_t at = rowAt + std::size_t(x);
        const __m256i M = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.maskPlane + at)));
        const __m256i F = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.luminance + at)));
        const __m256 Ff = _mm256_cvtepi32_ps(F);
        const __m256 mean = _mm256_loadu_ps(means + x);
        // safeTrunc: 0 outside the int range and for NaN.
        const __m256 diff = _mm256_sub_ps(Ff, mean);
        const __m256 inRange = _mm256_cmp_ps(_mm256_andnot_ps(signBit, diff), truncLimit, _CMP_LT_OQ);
        const __m256i delta = _mm256_and_si256(_mm256_cvttps_epi32(diff), _mm256_castps_si256(inRange));
        const __m256i index = _mm256_and_si256(_mm256_abs_epi32(delta), _mm256_set1_epi32(0xFFFF));
        const __m256 a = _mm256_mul_ps(scale, _mm256_i32gather_ps(MP_contrastPowTable, index, 4));
        const __m256 target = _mm256_blendv_ps(_mm256_add_ps(Ff, a), _mm256_sub_ps(Ff, a),
                                               _mm256_cmp_ps(Ff, mean, _CMP_LT_OQ));
        const __m256 q = _mm256_div_ps(target, _mm256_add_ps(Ff, offset));
        const __m256 V = _mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(M), _mm256_i32gather_ps(MP_curveTable, F, 4)),
                                       unit);
        __m256 G = _mm256_add_ps(_mm256_sub_ps(one, V), _mm256_mul_ps(q, V));
        G = _mm256_blendv_ps(G, zero, _mm256_cmp_ps(G, zero, _CMP_LT_OQ));
        G = _mm256_blendv_ps(one, G, _mm256_castsi256_ps(_mm256_cmpgt_epi32(M, _mm256_set1_epi32(255))));
        __m256 g0, g1, g2, s0, s1, s2;
        mp_simd::spreadOverRgb8(G, &g0, &g1, &g2);
        mp_simd::loadWords24(st.source + at * 3, &s0, &s1, &s2);
        mp_simd::storeCodes24(st.destination + at * 3, _mm256_mul_ps(s0, g0), _mm256_mul_ps(s1, g1),
                              _mm256_mul_ps(s2, g2));
    }
    return x;
}
#endif

} // namespace mplocalcontrast
} // namespace

void MP_MT_CalcLocalContrastPlain(TaskFuncParams job)
{
    using namespace mplocalcontrast;
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const int w = st.width;
    const float k = st.strength;
    const float gainScale = 65535.0f * k;
#if MP_HAVE_AVX2_TARGET
    const bool eights = MP_useAvx2();
#endif
    std::vector<float> means(static_cast<std::size_t>(w));
    std::vector<unsigned char> need(static_cast<std::size_t>(w));
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t rowAt = std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x)
            need[std::size_t(x)] = st.maskPlane[rowAt + std::size_t(x)] > 255;
        MP_localContrastMeanRow(y, need.data(), kDiffEps, st, means.data());
        int x = 0;
#if MP_HAVE_AVX2_TARGET
        if (eights)
            x = plainEights(st, rowAt, 0, w, means.data(), gainScale);
#endif
        for (; x < w; ++x) {
            const std::size_t at = rowAt + std::size_t(x);
            const unsigned short *sp = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            const int M = st.maskPlane[at];
            if (M <= 255) {
                const unsigned short r = sp[0], g = sp[1], b = sp[2];
                out[0] = r;
                out[1] = g;
                out[2] = b;
                continue;
            }
            const int F = st.luminance[at];
            const float mean = means[std::size_t(x)];
            const int delta = mp_nbh::safeTrunc(float(F) - mean);
            const float a = gainScale * MP_contrastPowTable[(delta < 0 ? -delta : delta) & 0xFFFF];
            const float target = float(F) < mean ? float(F) - a : float(F) + a;
            const float q = target / (float(F) + 65.536f);
            const float V = float(M) * MP_curveTable[F] * kInv65535;
            float G = (1.0f - V) + q * V;
            if (G < 0.0f)
                G = 0.0f;
            for (int c = 0; c < 3; ++c)
                out[c] = mp_nbh::code16(float(sp[c]) * G);
        }
    }
}

void MP_MT_CalcLocalContrastMasked(TaskFuncParams job)
{
    using namespace mplocalcontrast;
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const int w = st.width;
    const int h = st.height;
    const float k = st.strength;
    const bool geometry = params && params->geometry_needed != 0;
    std::vector<float> means(static_cast<std::size_t>(w));
    std::vector<float> opacity(static_cast<std::size_t>(w), 1.0f);
    std::vector<unsigned char> need(static_cast<std::size_t>(w));
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t rowAt = std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            if (geometry)
                opacity[std::size_t(x)] = MP_getGeometryOpacity(x, y, w, h, st.geometryRow, params);
            need[std::size_t(x)] = opacity[std::size_t(x)] > 0.0f && st.maskPlane[rowAt + std::size_t(x)] > 255;
        }
        MP_localContrastMeanRow(y, need.data(), kDiffEps, st, means.data());
        for (int x = 0; x < w; ++x) {
            const std::size_t at = rowAt + std::size_t(x);
            const unsigned short *sp = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            const MP_float3 o = mp_nbh::readPixel(sp);
            const float t = opacity[std::size_t(x)];
            if (!(t > 0.0f)) {
                mp_nbh::storePixel(out, o);
                continue;
            }
            MP_float3 n = o;
            const int M = st.maskPlane[at];
            if (M > 255) {
                const int F = st.luminance[at];
                const float l = float(F) * kInv65535;
                const float mean = means[std::size_t(x)] * kInv65535;
                const float d = l - mean;
                const float a = k * MP_contrastPowTable[mp_nbh::index16(fabsf(d) * 65535.0f)];
                const float target = d < 0.0f ? l - a : l + a;
                const float q = target / (l + 0.001f);
                const float V = float(M) * MP_curveTable[F] * kInv65535;
                n.x = MP_clampf(o.x * q, 0.0f, 1.0f) * V + (1.0f - V) * o.x;
                n.y = MP_clampf(o.y * q, 0.0f, 1.0f) * V + (1.0f - V) * o.y;
                n.z = MP_clampf(o.z * q, 0.0f, 1.0f) * V + (1.0f - V) * o.z;
            }
            mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
        }
    }
}

int MP_calcPixelLocalContrast(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    return mplocalcontrast::run(width, height, src, dst, params, nullptr, nullptr, nullptr, false);
}

int MP_calcPixelLocalContrastPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                     MP_Params *params, unsigned short *maskPlane, unsigned short *preSmooth,
                                     unsigned short *denoiseCopy)
{
    if (!maskPlane || !denoiseCopy)
        return -1;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    return mplocalcontrast::run(width, height, src, dst, params, maskPlane, preSmooth, denoiseCopy, true);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_localcontrast()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLocalContrast", .place = 94, .run = MP_calcPixelLocalContrast,
         .halo = MP_haloRadius(500), .splineRow = 2, .geometryRow = 4, .neutral = &MP_neutralLocalContrastOff,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
