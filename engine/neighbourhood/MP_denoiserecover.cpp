// Detail recovery: where the chain's current image still varies around a
// pixel, the current colour is pulled towards the luminance of the image as
// it was before the chain.
#include "engine/neighbourhood/MP_nbhdenoise.h"

#include "engine/shared/MP_buffers.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cstdlib>

namespace {
namespace mpdenoiserecover {

using mp_nbh::kInv65535;

constexpr int kGeometryRow = 4;
constexpr int kLayerRow = 3;
constexpr int kStep = 4;

// The recovered colour of current pixel v with unfiltered pixel u.
inline MP_float3 recover(int x, int y, const MP_float3 &v, const MP_float3 &u, const MP_NeighbourhoodState &st,
                         const MP_Params *params)
{
    const float Lv = v.y * params->lumg + v.x * params->lumr + v.z * params->lumb;
    const int L = mp_nbh::code16(Lv * 65535.0f);
    float sw = 0.0f, swd = 0.0f;
    const unsigned short *lum = st.luminance;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
        const float w = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
        const int d = L - int(lum[idx]);
        sw += w;
        swd += w * float(d < 0 ? -d : d);
    });
    // A window without samples (first row and column at r = 1 with the
    // fixed step 4) measures no difference: the pixel keeps its value.
    const float d = sw > 0.0f ? MP_clampf((1.0f / sw) * kInv65535 * swd * 4.0f, 0.0f, 1.0f) : 0.0f;
    const float a = d * st.strength;
    const float Lu = u.y * params->lumg + u.x * params->lumr + u.z * params->lumb;
    const float ratio = Lv > 0.0f ? Lu / Lv : Lu;
    const float ms = MP_curveTable[L];
    auto channel = [&](float c0) {
        const float av = a * c0;
        const float c = MP_minf(1.0f, (1.0f - av) * c0 + av * (ratio * c0));
        return ms * c + (1.0f - ms) * c0;
    };
    return {channel(v.x), channel(v.y), channel(v.z)};
}

} // namespace mpdenoiserecover
} // namespace

void MP_MT_CalcDeNoiseRecoverMasked(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    // The chain's current image is the one blended over.
    mp_nbhsmooth::maskedRows(job, st.result, [&](int x, int y, std::size_t at, const MP_float3 &v) {
        const MP_float3 u = mp_nbh::readPixel(st.source + at * 3);
        return mpdenoiserecover::recover(x, y, v, u, st, params);
    });
}

void MP_MT_CalcDeNoiseRecoverPlain(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    mp_nbhsmooth::bandPixels(job, [&](int x, int y, std::size_t at, const unsigned short *sp, unsigned short *out) {
        const MP_float3 v = mp_nbh::readPixel(st.result + at * 3);
        mp_nbh::storePixel(out, mpdenoiserecover::recover(x, y, v, mp_nbh::readPixel(sp), st, params));
    });
}

int MP_calcPixelDeNoiseRecover(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const float product = MP_paramValue(params, 0, 0) * float(MP_MAX_DN_KERNELSIZE) * params->previewscalingfactor
        * params->unit_kernel_multiplier;
    int r0 = MP_clamp(mp_nbh::safeTrunc(product), 0, MP_NBH_KERNEL_MAX);
    r0 -= r0 % 4;
    const int radius = MP_max(1, r0);
    const mp_lens::Layer layer = mp_lens::readLayer(params, mpdenoiserecover::kLayerRow);

    unsigned short *scratch = nullptr, *plane = nullptr;
    if (!mp_nbhsmooth::resultAndPlane(width, height, mpdenoiserecover::kGeometryRow, params, &scratch, &plane))
        return -1;

    const int t = mp_nbh::threadCount();
    mp_nbhsmooth::fillKernel(radius, mpdenoiserecover::kStep, mp_nbh::gaussWeightScale(radius), params, t);
    // The plane is the current image's.
    mp_nbh::runLuminancePlane(&MP_MT_CalcLuminancePlane, MP_neighbourhoodState, params, width, height, dst, plane, t);
    mp_nbh::runTableSchedule(&MP_MT_FillCurveTableRow2, MP_neighbourhoodState, params, t);

    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.source = src;
    st.result = dst;
    st.strength = MP_paramValue(params, 1, 0);
    const bool useMasked = mp_nbhsmooth::startMainPass(scratch, layer, mpdenoiserecover::kGeometryRow, params);
    mp_nbh::runPassSchedule(useMasked ? &MP_MT_CalcDeNoiseRecoverMasked : &MP_MT_CalcDeNoiseRecoverPlain,
                            MP_neighbourhoodState, params,
                            height, true);

    mp_lens::finishFromScratch(scratch, dst, width, height);
    std::free(plane);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_denoiserecover()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseRecover", .place = 103, .run = MP_calcPixelDeNoiseRecover,
         .flags = MP_OP_ORIGINAL, .halo = MP_haloRadius(50), .splineRow = 2, .geometryRow = 4},
    };
    return kOperators;
}
