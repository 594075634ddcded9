// Channel smoothing: a bilateral average of each pixel's window (Gaussian of
// the distance times the inverse of the luminance difference), mixed into
// red, green and blue with a share of its own for each channel.
#include "MP_buffers.h"
#include "MP_nbhsmoothing.h"
#include "curves/MP_lensframe.h"
#include "MP_smoothcontrast.h"

#include <cstdlib>

namespace {
namespace mpchannelsmooth {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 4;
constexpr int kGeometryRow = 5;

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const int w = st.width;
    const float share[3] = {st.smoothRed, st.smoothGreen, st.smoothBlue};
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *c = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            float t = 1.0f;
            if (Masked && !geometryOpacity(params, x, y, w, st.height, kGeometryRow, &t)) {
                mp_nbh::storePixel(out, mp_nbh::readPixel(c));
                continue;
            }
            const float *inverse = MP_diffInvTable + 65536 - int(st.luminance[at]);
            float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
                const unsigned short *n = st.source + idx * 3;
                const float wt =
                    inverse[st.luminance[idx]] * MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
                sw += wt;
                sr += wt * float(n[0]);
                sg += wt * float(n[1]);
                sb += wt * float(n[2]);
            });
            // A window without samples (the step missing every row near the
            // top) has no average: the pixel keeps its value.
            if (!(sw > 0.0f)) {
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
                continue;
            }
            const float inv = 1.0f / sw;
            const float sums[3] = {sr, sg, sb};
            if (!Masked) {
                for (int k = 0; k < 3; ++k)
                    out[k] = mp_nbh::code16(float(c[k]) * (1.0f - share[k]) + sums[k] * inv * share[k]);
                continue;
            }
            const MP_float3 o = mp_nbh::readPixel(c);
            const float f = inv * kInv65535;
            const MP_float3 n = {(1.0f - share[0]) * o.x + sums[0] * f * share[0],
                                 (1.0f - share[1]) * o.y + sums[1] * f * share[1],
                                 (1.0f - share[2]) * o.z + sums[2] * f * share[2]};
            mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
        }
    }
}

} // namespace mpchannelsmooth
} // namespace

void MP_MT_CalcDiffInvTable(TaskFuncParams job)
{
    int first, end;
    mp_nbhsmooth::tableRange(job, &first, &end);
    mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, first, end, 0.05f);
}

void MP_MT_CalcChannelSmoothMasked(TaskFuncParams job) { mpchannelsmooth::rows<true>(job); }
void MP_MT_CalcChannelSmoothPlain(TaskFuncParams job) { mpchannelsmooth::rows<false>(job); }

int MP_calcPixelChannelSmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace mpchannelsmooth;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const mp_lens::Layer layer = mp_lens::readLayer(params, kLayerRow);
    const int mode = layer.mode;
    const float opacity = layer.opacity;
    int radius = 1, step = 1;
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), MP_MAX_BL_KERNELSIZE, params, &radius, &step);

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    auto *result = plane ? static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6)) : nullptr;
    if (!plane || !result) {
        std::free(plane);
        return -1;
    }
    if (mp_lens::prepareGeometry(width, height, kGeometryRow, params) != 0) {
        std::free(plane);
        return -1;
    }

    const int t = mp_nbh::threadCount();
    MP_FamilyState &st = MP_familyState;
    setWindow(width, height, radius, step, mp_nbh::gaussWeightScale(radius), params);
    st.layerMode = mode;
    st.layerOpacity = opacity;
    st.source = src;
    st.luminance = plane;
    st.destination = result;
    st.smoothRed = MP_paramValue(params, 1, 0);
    st.smoothGreen = MP_paramValue(params, 2, 0);
    st.smoothBlue = MP_paramValue(params, 3, 0);
    st.geometryRow = kGeometryRow;

    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, params, st.radius, t);
    mp_nbh::runTableSchedule(&MP_MT_CalcDiffInvTable, params, t);
    mp_nbh::runRowSchedule(&MP_MT_CalcLuminancePlane, params, height, t);
    const bool masked = mp_nbh::useMaskedWorker(mode, opacity, params);
    mp_nbh::runPassSchedule(masked ? &MP_MT_CalcChannelSmoothMasked : &MP_MT_CalcChannelSmoothPlain, params, height,
                            true);
    mp_lens::finishFromScratch(result, dst, width, height);
    std::free(plane);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_channelsmooth()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelChannelSmooth", .run = MP_calcPixelChannelSmooth, .halo = MP_haloRadius(500),
         .geometryRow = 5, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
