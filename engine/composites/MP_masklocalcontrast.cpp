// Local contrast with its detail mask in the user's hands: the level of
// detail the mask answers to, its smoothing, bright or dark areas added to
// it, its inversion and a view of it laid over the result. Window, tables,
// strength and per-pixel work are those of the local contrast operator.
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/composites/MP_localcontrast.h"
#include "engine/neighbourhood/MP_maskluminanceplane.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_showmaskoverlay.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/shared/MP_tables.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/denoise/MP_dnminmax.h"
#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_maskprimitives.h"
#include "engine/masks/MP_presmooth.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpmasklocalcontrast {

constexpr int kCurveRow = 7;
constexpr int kLayerRow = 8;
constexpr int kGeometryRow = 9;

// Buffers of one run, freed together.
struct Buffers {
    unsigned short *mask = nullptr;
    unsigned short *denoised = nullptr;
    unsigned short *preSmooth = nullptr;
    unsigned short *luminance = nullptr;
    ~Buffers()
    {
        std::free(mask);
        std::free(denoised);
        std::free(preSmooth);
        std::free(luminance);
    }
};

// The denoise step on a private copy of the block, as the local contrast
// runs it: fixed strength, flat curve, plain layer, no geometry.
int denoise(int width, int height, const unsigned short *src, unsigned short *out, const MP_Params *params)
{
    auto *local = static_cast<MP_Params *>(MP_malloc(sizeof(MP_Params)));
    if (!local)
        return -1;
    MP_localContrastDenoiseBlock(local, params);
    // The min-max pass takes the first tenth of this operator's progress.
    const int rc = mp_dn::deNoiseMinMax(width, height, src, out, local, 0.1f);
    std::free(local);
    return rc;
}

} // namespace mpmasklocalcontrast
} // namespace

void MP_MT_CalcMaskLocalContrastTables(TaskFuncParams job)
{
    // The local contrast tables, with the masking curve of row 7.
    MP_MT_CalcLocalContrastTables(job);
    mp_nbh::fillCurveFromRow(MP_clamp(job.ystart, 0, 65536), MP_clamp(job.yend, 0, 65536), MP_curveTable, job.params,
                             mpmasklocalcontrast::kCurveRow);
}

void MP_MT_CalcMaskLocalContrastMasked(TaskFuncParams job)
{
    // The local contrast's masked worker reads its geometry row from the
    // family state, which this operator sets to row 9.
    MP_MT_CalcLocalContrastMasked(job);
}

int MP_calcPixelMaskLocalContrast(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    using namespace mpmasklocalcontrast;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const int t = mp_nbh::threadCount();
    int radius = 1, step = 1;
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), MP_MAX_BL_KERNELSIZE, params, &radius, &step);
    const float k = MP_localContrastStrength(MP_paramValue(params, 1, 0));
    const float detail = MP_paramValue(params, 2, 0);
    const float smoothing = MP_paramValue(params, 3, 0) * 50.0f * params->previewscalingfactor;
    const float lumShift = MP_paramValue(params, 4, 0) - 0.5f;
    const float u = MP_signf(lumShift) * (fabsf(lumShift) * 2.0f) * (fabsf(lumShift) * 2.0f);
    const int invert = mp_nbh::safeTrunc(MP_paramValue(params, 5, 0) + 0.4f);
    const int view = mp_nbh::safeTrunc(MP_paramValue(params, 6, 0) * 16384.0f);
    const mp_lens::Layer layer = mp_lens::readLayer(params, kLayerRow);
    const bool prePass = MP_UI_GetPrePassFlags() > 0;

    int progressStep = 0;
    float progressOffset = 0.0f, progressScale = 0.0f;
    MP_getProgressContext(&progressStep, &progressOffset, &progressScale);

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    Buffers b;
    b.mask = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    b.denoised = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    if (prePass)
        b.preSmooth = static_cast<unsigned short *>(MP_malloc(pixels * 6)); // missing: no pre-smoothing
    if (!b.mask || !b.denoised)
        return -1;
    if (denoise(width, height, src, b.denoised, params) != 0)
        return -1;
    // The scratch buffer is not used here: give its memory back.
    MP_ClearBuffer();
    b.luminance = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    if (!b.luminance)
        return -1;

    const unsigned short *smoothed = nullptr;
    if (b.preSmooth && MP_UI_GetPrePassFlags() > 0) {
        MP_preSmoothImage(MP_paramValue(params, 0, 0), b.denoised, b.preSmooth, width, height);
        smoothed = b.preSmooth;
    }

    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    mp_nbh::runTableSchedule(&MP_MT_CalcMaskLocalContrastTables, MP_neighbourhoodState, params, t);
    st.width = width;
    st.height = height;
    st.source = b.denoised;
    st.luminance = b.luminance;
    st.preSmoothed = smoothed;
    mp_nbh::runRowSchedule(&MP_MT_CalcMaskLuminancePlane, MP_neighbourhoodState, params, height, t);
    std::free(b.denoised);
    b.denoised = nullptr;
    mp_nbh::reportProgress(progressOffset, progressScale, 0.2f);

    // The detail mask as the user shapes it; a negative strength does not
    // invert it here.
    MP_calcDetailMask(detail, u, 1.0f, 1, t, width, height, b.luminance, b.mask);
    if (smoothing >= 0.001f) {
        MP_normalizeMask(b.mask, width, height);
        MP_smoothMask(b.mask, width, height, smoothing);
    }
    MP_normalizeMask(b.mask, width, height);
    MP_invertMask(b.mask, width, height, invert);

    mp_nbhsmooth::setWindow(width, height, radius, step, mp_nbh::gaussWeightScale(radius), params);
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, MP_neighbourhoodState, params, st.radius, t);
    mp_nbh::reportProgress(progressOffset, progressScale, 0.5f);
    if (mp_lens::prepareGeometry(width, height, kGeometryRow, params) != 0)
        return -1;

    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.source = src;
    st.destination = dst;
    st.strength = k;
    st.maskPlane = b.mask;
    st.preSmoothed = smoothed;
    st.geometryRow = kGeometryRow;
    mp_nbh::narrowProgressToSecondHalf();
    const bool masked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    mp_nbh::runPassSchedule(masked ? &MP_MT_CalcMaskLocalContrastMasked : &MP_MT_CalcLocalContrastPlain,
                            MP_neighbourhoodState, params,
                            height, true);

    // The mask view, over a finished result only.
    if (view >= 3 && !mp_lens::stopped()) {
        st.destination = dst;
        st.luminance = b.luminance;
        st.maskPlane = b.mask;
        st.maskViewAmount = view;
        st.maskViewCurve = MP_curveTable;
        st.maskViewGeometryRow = kGeometryRow;
        mp_nbh::runRowSchedule(&MP_MT_ShowMaskOverlay, MP_neighbourhoodState, params, height, t);
    }
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_masklocalcontrast()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelMaskLocalContrast", .place = 95, .run = MP_calcPixelMaskLocalContrast,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloRadius(500), .splineRow = 2, .geometryRow = 9},
    };
    return kOperators;
}
