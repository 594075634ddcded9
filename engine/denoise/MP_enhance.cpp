/*
 * Raises or lowers each pixel's brightness according to how its luminance stands out from a
 * weighted window around it. The top fills the shared state, the luminance plane, the kernel
 * weights and the difference tables, then starts enhanceWorker, which leaves the row walk to
 * enhanceBand and supplies the effect for one pixel or for eight at once. Both routes end in
 * enhanceFinish, so the formula exists once. Windows are read from the plane, not from the image,
 * which is what allows writing straight into the destination.
 */
#include "engine/denoise/MP_enhance.h"

#include "engine/shared/MP_buffers.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/denoise/MP_enhancewalk.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/frames/MP_rgb48lanes.h"

#include <cmath>

void MP_MT_EnhanceLuminance(TaskFuncParams job) { MP_MT_CalcLuminancePlane(job); }

namespace {
namespace mpenhance {

// The descriptor at the end names the same 500 for the halo, so the two belong together.
constexpr int kMaxEnhanceKernel = 500;

// Difference weight 1 / (d + 0.001) and signed detail -sign(d) sqrt(|d|) at
// 65536 + d (the negative half mirrored from 65535), mask curve of row 3.
void enhanceTables(TaskFuncParams job)
{
    // Clamping holds the table indices within 0..131071, whatever band is handed in.
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    if (end <= first)
        return;
    for (int i = first; i < end; ++i) {
        const float d = float(i) * mp_nbh::kInv65535;
        const float inv = 1.0f / (d + 0.001f);
        // Mirroring from 65535 gives each entry exactly one writer, so bands do not overlap. A
        // difference of -10 sits at 65526 and therefore shares the value of +9.
        MP_diffInvTable[65536 + i] = inv;
        MP_diffInvTable[65535 - i] = inv;
        const float root = sqrtf(d);
        // A brighter neighbour counts negative and a darker one positive, so a pixel that
        // outshines its surroundings ends with positive detail and is raised. A neighbour darker
        // by a quarter of the range contributes about +0.5.
        MP_diffPowTable[65536 + i] = -root;
        MP_diffPowTable[65535 - i] = root;
    }
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 3);
}

struct Weights {
    float micro, macro;
};

using mp_enhance::storeClamped;

// The effect F x c of a pixel with luminance l0 from its window's sums.
inline MP_float3 enhanceFinish(float sq, float sd, int l0, const Weights &wt, const MP_float3 &c)
{
    // The weighted mean of the signed roots, so within -1..1. The caller has to make sure that sq
    // is above 0.
    const float det = sd / sq;
    // The inverse colour length makes the micro term stronger in dark pixels; 0.001 bounds it at
    // 1000 for black.
    const float n = 1.0f / (sqrtf(c.x * c.x + c.y * c.y + c.z * c.z) + 0.001f);
    // For a grey of 0.2 per channel and det = 0.1, n is about 2.88, the micro term 2.44 and the
    // other 1.13; micro = 0.5 with macro = 1 gives V of about 1.78. With macro = 0, V is 1 and the
    // pixel keeps its colour.
    const float V =
        ((5.0f * det * n + 1.0f) * wt.micro + (1.3f * det + 1.0f) * (1.0f - wt.micro)) * wt.macro + (1.0f - wt.macro);
    const float m = MP_curveTable[l0];
    const float F = V * m + (1.0f - m);
    return {F * c.x, F * c.y, F * c.z};
}

// The effect F x c of pixel (x, y); false when its window holds no sample
// (a row narrower than the step), where the pixel keeps its value.
inline bool enhanceEffect(int x, int y, const MP_DenoiseState &st, const Weights &wt, const MP_float3 &c,
                          MP_float3 *e)
{
    const unsigned short *lum = st.luminance;
    const int l0 = lum[std::size_t(y) * std::size_t(st.width) + std::size_t(x)];
    float sq = 0.0f, sd = 0.0f;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t i) {
        const int k = 65536 + int(lum[i]) - l0;
        const float q =
            MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx] * MP_diffInvTable[k];
        sq += q;
        sd += q * MP_diffPowTable[k];
    });
    // Written as a negation so that a NaN sum is turned away as well.
    if (!(sq > 0.0f))
        return false;
    *e = enhanceFinish(sq, sd, l0, wt, c);
    return true;
}

#if MP_HAVE_AVX2_TARGET
// Pixels x .. x + 7 of row y, whose windows lie inside the image (no
// panorama), with their window sums taken eight lanes at once.
MP_TARGET_AVX2 void enhanceEight(int x, int y, const MP_DenoiseState &st, const Weights &wt)
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    int l0[8];
    for (int i = 0; i < 8; ++i)
        l0[i] = st.luminance[at + i];
    float sq[8], sd[8];
    mp_rgb48lanes::diffSums8<false>(x, y, st, l0, sq, sd);
    for (int i = 0; i < 8; ++i) {
        const MP_float3 c = mp_nbh::readPixel(st.source + (at + i) * 3);
        // Each lane reads its own pixel before storing it, so source and destination may coincide.
        // A lane with an empty window keeps its colour.
        const MP_float3 e = sq[i] > 0.0f ? enhanceFinish(sq[i], sd[i], l0[i], wt, c) : c;
        storeClamped(st.destination + (at + i) * 3, e);
    }
}
#endif

template <bool Full>
void enhanceWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = mp_nbh::stateOf<MP_DenoiseState>(job);
    // The order follows the struct: micro comes from row 2, macro from row 1.
    const Weights wt{MP_paramValue(job.params, 2, 0), MP_paramValue(job.params, 1, 0)};
    mp_enhance::enhanceBand<Full>(
        job, st, 5, true,
        [&](int x, int y) {
#if MP_HAVE_AVX2_TARGET
            enhanceEight(x, y, st, wt);
#endif
        },
        [&](int x, int y, const MP_float3 &c) {
            // Starting from c makes the ignored return value harmless: with an empty window the
            // pixel's own colour is passed on.
            MP_float3 e = c;
            enhanceEffect(x, y, st, wt, c, &e);
            return e;
        });
}

} // namespace mpenhance
} // namespace

int MP_calcPixelEnhance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    using namespace mpenhance;
    unsigned short *plane = nullptr;
    if (const int rc = mp_enhance::beginEnhancer(width, height, src, dst, params, kMaxEnhanceKernel, 5, &plane))
        return rc;
    MP_DenoiseState &st = MP_denoiseState;
    const int r = st.radius;
    // The scale has to be in the state before the kernel weights are computed from it.
    st.weightScale = mp_nbh::gaussWeightScale(r);
    const int t = mp_nbh::threadCount();
    // Size, source and plane are handed over here; neither this function nor beginEnhancer stores
    // them in the state itself.
    mp_nbh::runLuminancePlane(&MP_MT_CalcLuminancePlane, MP_denoiseState, params, width, height, src, plane, t);
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, MP_denoiseState, params, r, MP_min(16, t));
    mp_nbh::runTableSchedule(&enhanceTables, MP_denoiseState, params, MP_min(16, t));

    mp_nbh::boundHalfWidths(st, params);
    int layerType = 0;
    float opacity = 1.0f;
    mp_dn::readLayer(params, 4, &layerType, &opacity);
    st.layerMode = layerType;
    st.layerOpacity = opacity;
    st.destination = dst;
    const bool full = mp_dn::useFullWorker(layerType, opacity, params);
    mp_nbh::runPassSchedule(full ? &enhanceWorker<true> : &enhanceWorker<false>, MP_denoiseState, params, height, true);
    // The plane lies in the scratch buffer, which other operators use too, so the pointer is
    // dropped once the pass is over.
    st.luminance = nullptr;
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_enhance()
{
    // Row 3 is the curve enhanceTables loads, row 5 the geometry given to beginEnhancer and
    // enhanceBand.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelEnhance", .place = 2, .run = MP_calcPixelEnhance, .halo = MP_haloRadius(500),
         .splineRow = 3, .geometryRow = 5, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
