#include "engine/composites/MP_gauss.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_statistics.h"
#include "engine/colour/MP_bwpoint.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/frames/MP_pointframe.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpgauss {

using mp_nbh::kInv65535;

constexpr int kSmoothLayerRow = 1;
constexpr int kSmoothGeometryRow = 2;
constexpr int kAuraLayerRow = 3;
constexpr int kAuraGeometryRow = 4;
constexpr int kSmoothPasses = 4;
// The black and white point step takes its 16-bit point table from the
// scratch buffer.
constexpr std::int64_t kPointTableBytes = 65536 * std::int64_t(sizeof(unsigned short));

// Blur size from the radius slider, single precision, left to right. A
// negative or non-numeric slider gives 0 (the blur then copies).
int blurSize(int width, int height, float slider)
{
    const float side = MP_minf(float(width), float(height));
    const float size = side * powf(slider, 1.3f) * 0.48f;
    return mp_nbh::safeTrunc(size);
}

// Geometry tables for a row; -1 when they cannot be had although the row
// holds sets (the sets would otherwise silently cover nothing).
int prepareGeometry(int width, int height, int row, MP_Params *params)
{
    if (MP_prepareGeometrySets(width, height, row, params) == -1 && params->geometry_needed > 0)
        return -1;
    return 0;
}

void fillState(int width, int height, unsigned short *src, unsigned short *dst, unsigned short *blurred, int size,
               const MP_Params *params, int layerMode, float opacity, int geometryRow)
{
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    MP_setBandFrame(st, width, height, src, dst, layerMode, opacity);
    st.radius = size;
    st.loopStep = params->loopstep;
    st.blurred = blurred;
    st.geometryRow = geometryRow;
}

// The aura reports after every fourth wave of its main pass only (waves 0,
// 4, 8, ...): the wave reports of the pass go through this filter.
MP_ProgressCallback s_forward = nullptr;
int s_wavesSeen = 0;

void everyFourthWave(int step, float value)
{
    if (s_wavesSeen++ % 4 == 0 && s_forward)
        s_forward(step, value);
}

void runAuraPass(MP_WorkerFunc worker, const MP_Params *params, int height)
{
    const MP_ProgressCallback forward = MP_getProgressCallback();
    if (!forward) {
        mp_nbh::runPassSchedule(worker, MP_neighbourhoodState, params, height, false);
        return;
    }
    s_forward = forward;
    s_wavesSeen = 0;
    MP_setProgressCallback(everyFourthWave);
    mp_nbh::runPassSchedule(worker, MP_neighbourhoodState, params, height, true);
    MP_setProgressCallback(forward);
    s_forward = nullptr;
}

// The aura on either buffer source: the caller's blurred copy and blur
// temporary when `buffered`, else the scratch buffer and the blur's own
// temporary.
int runAura(int passes, int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
            MP_Params *params, unsigned short *blurred, unsigned short *blurTemp, bool buffered)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const int size = blurSize(width, height, params->p[0][0]);
    float geometryRow[MP_MAX_PARAMETERSETS];
    std::memcpy(geometryRow, params->p[kAuraGeometryRow], sizeof(geometryRow));
    const int layerMode = mp_nbh::safeTrunc(params->p[kAuraLayerRow][0]);
    const float opacity = params->p[kAuraLayerRow][1] * 0.01f;
    const float strength = params->p[1][0];
    const float exponent = params->p[2][0] * 3.0f + 1.0f;

    // The closing stretch takes its table from the scratch buffer. Holding
    // the scratch buffer at least that large from the start means that step
    // cannot fail after the image has been written.
    const std::int64_t pixelBytes = std::int64_t(width) * std::int64_t(height) * 6;
    if (buffered) {
        if (!MP_getScratchBuffer(kPointTableBytes))
            return -1;
    } else {
        blurred = static_cast<unsigned short *>(MP_getScratchBuffer(std::max(pixelBytes, kPointTableBytes)));
        if (!blurred)
            return -1;
    }

    if (prepareGeometry(width, height, kAuraGeometryRow, params) != 0)
        return -1;

    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.powExponent = exponent;
    mp_nbh::runTableSchedule(&MP_MT_CalcPowTable, st, params, MP_min(16, mp_nbh::threadCount()));

    const int rc = buffered ? MP_MT_BlurRGB48BufferKernelSizeTemp(size, passes, width, height, src, blurred, 6, 6,
                                                                  blurTemp)
                            : MP_MT_BlurRGB48BufferKernelSize(size, passes, width, height, src, blurred, 6, 6);
    if (rc != 0)
        return -1;

    fillState(width, height, src, dst, blurred, size, params, layerMode, opacity, kAuraGeometryRow);
    st.strength = strength;
    const bool masked = mp_nbh::useMaskedWorker(layerMode, opacity, params);
    runAuraPass(masked ? &MP_MT_CalcGaussAuraMasked : &MP_MT_CalcGaussAuraPlain, params, height);

    // Stretch the result's luminance range to full scale; the aura's
    // geometry sets become the geometry of that step.
    for (int row = 0; row < MP_MAX_PARAMETER; ++row)
        std::memset(params->p[row], 0, sizeof(params->p[row]));
    params->p[0][1] = 100.0f;
    std::memcpy(params->p[1], geometryRow, sizeof(geometryRow));
    MP_MT_CalcMinMaxLuminance(float(width), float(height), dst, &params->lummin, &params->lummax);
    return MP_calcPixelautomaticbwpoint(width, height, dst, dst, srcBpp, dstBpp, params);
}

} // namespace mpgauss
} // namespace

namespace {
namespace mpgauss {

#if MP_HAVE_AVX2_TARGET
// The plain smoothing's codes of samples i .. end - 1 eight at a time, each
// lane doing the plain loop's two products in its order. Returns the first
// sample left over.
MP_TARGET_AVX2 std::size_t smoothedCodes8(const unsigned short *blurred, unsigned short *out, std::size_t i,
                                          std::size_t end)
{
    const __m256 inv = _mm256_set1_ps(mp_nbh::kInv65535), top = _mm256_set1_ps(65535.0f);
    for (; i + 8 <= end; i += 8)
        mp_simd::storeWords8(out + i,
                             mp_simd::code16(_mm256_mul_ps(_mm256_mul_ps(mp_simd::loadWords8(blurred + i), inv), top)));
    return i;
}
#endif

} // namespace mpgauss
} // namespace

void MP_MT_CalcGaussSmoothPlain(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    std::size_t i = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width) * 3;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        i = mpgauss::smoothedCodes8(st.blurred, st.destination, i, end);
#endif
    for (; i < end; ++i)
        st.destination[i] = mp_nbh::code16(float(st.blurred[i]) * mp_nbh::kInv65535 * 65535.0f);
}

void MP_MT_CalcGaussSmoothMasked(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    if (MP_fastPaths()) {
        // The new colour is the blurred copy's pixel, never a neighbour of
        // the source: the blend may run on pieces of a row, in place too.
        mp_point::maskedRows<true>(job, [&](const MP_float3 &, const unsigned short *sp) {
            return mp_nbh::readPixel(st.blurred + (sp - st.source));
        });
        return;
    }
    mp_nbhsmooth::maskedRows(job, st.source, [&](int, int, std::size_t at, const MP_float3 &) {
        return mp_nbh::readPixel(st.blurred + at * 3);
    });
}

namespace {
namespace mpgauss {

// Darkened value m, screen glow of the blurred value b over it at strength
// a, in this order of evaluation; 0..1 (not a number gives 0).
inline float auraValue(float m, float b, float a)
{
    const float o = (1.0f - (1.0f - b) * (1.0f - m) - m) * a + m;
    if (!(o > 0.0f))
        return 0.0f;
    return o > 1.0f ? 1.0f : o;
}

} // namespace mpgauss
} // namespace

void MP_MT_CalcGaussAuraPlain(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const float *power = MP_getOneSidedPowTable();
    const float a = st.strength;
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = first; i < end; ++i) {
        const float m = power[st.source[i]];
        const float b = float(st.blurred[i]) * mp_nbh::kInv65535;
        st.destination[i] = mp_nbh::code16(mpgauss::auraValue(m, b, a) * 65535.0f);
    }
}

void MP_MT_CalcGaussAuraMasked(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const float *power = MP_getOneSidedPowTable();
    const float a = st.strength;
    mp_nbhsmooth::maskedRows(job, st.source, [&](int, int, std::size_t at, const MP_float3 &o) {
        const MP_float3 b = mp_nbh::readPixel(st.blurred + at * 3);
        return MP_float3{mpgauss::auraValue(power[mp_nbh::code16(o.x * 65535.0f)], b.x, a),
                         mpgauss::auraValue(power[mp_nbh::code16(o.y * 65535.0f)], b.y, a),
                         mpgauss::auraValue(power[mp_nbh::code16(o.z * 65535.0f)], b.z, a)};
    });
}

int MP_calcPixelGaussSmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mpgauss;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const int layerMode = mp_nbh::safeTrunc(params->p[kSmoothLayerRow][0]);
    const float opacity = params->p[kSmoothLayerRow][1] * 0.01f;
    const int size = blurSize(width, height, params->p[0][0]);

    // Through the engine's allocator: an image-sized block takes huge pages,
    // so the first touch of the fresh copy costs a few hundred page faults.
    auto *blurred = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 6));
    if (!blurred)
        return -1;
    if (prepareGeometry(width, height, kSmoothGeometryRow, params) != 0 ||
        MP_MT_BlurRGB48BufferKernelSize(size, kSmoothPasses, width, height, src, blurred, 6, 6) != 0) {
        std::free(blurred);
        return -1;
    }

    fillState(width, height, src, dst, blurred, size, params, layerMode, opacity, kSmoothGeometryRow);
    const bool masked = mp_nbh::useMaskedWorker(layerMode, opacity, params);
    // Both workers' rows depend on nothing but the row.
    mp_nbh::runRowPassSchedule(masked ? &MP_MT_CalcGaussSmoothMasked : &MP_MT_CalcGaussSmoothPlain,
                               MP_neighbourhoodState, params, height, true);
    MP_neighbourhoodState.blurred = nullptr;
    std::free(blurred);
    return 0;
}

int MP_calcPixelGaussAura(int passes, int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                          int dstBpp, MP_Params *params)
{
    return mpgauss::runAura(passes, width, height, src, dst, srcBpp, dstBpp, params, nullptr, nullptr, false);
}

int MP_calcPixelGaussAuraBuffered(int passes, int width, int height, unsigned short *src, unsigned short *dst,
                                  int srcBpp, int dstBpp, MP_Params *params, unsigned short *blurred,
                                  unsigned short *blurTemp)
{
    if (!blurred)
        return -1;
    // A null temporary is refused by the blur (-1 before the main pass).
    return mpgauss::runAura(passes, width, height, src, dst, srcBpp, dstBpp, params, blurred, blurTemp, true);
}

int MP_calcIterativeTMSmoothStep(int passes, int width, int height, unsigned short *src, unsigned short *dst,
                                 int srcBpp, int dstBpp, MP_Params *params, unsigned short *bufferA,
                                 unsigned short *bufferB)
{
    return MP_calcPixelGaussAuraBuffered(passes, width, height, src, dst, srcBpp, dstBpp, params, bufferA, bufferB);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_gauss()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelGaussSmooth", .place = 91, .run = MP_calcPixelGaussSmooth, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 2},
        {.name = "MP_calcPixelGaussAura", .place = 92, .run = MP_withLeadingInt<MP_calcPixelGaussAura, 4>,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloFixed(0), .geometryRow = 4},
    };
    return kOperators;
}
