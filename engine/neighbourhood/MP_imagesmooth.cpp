// Edge-preserving smoothing: the bilateral average of each pixel's window,
// held back by the weighted mean of a power of the luminance differences and
// applied as far as the masking curve at the pixel's luminance says.
#include "MP_buffers.h"
#include "MP_nbhsmoothing.h"
#include "curves/MP_lensframe.h"
#include "MP_smoothcontrast.h"

#include <cstdlib>

namespace {
namespace mpimagesmooth {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const int w = st.width;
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
            const int lc = st.luminance[at];
            const float *inverse = MP_diffInvTable + 65536 - lc;
            const float *power = MP_diffPowTable + 65536 - lc;
            float sw = 0.0f, sp = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
                const unsigned short *n = st.source + idx * 3;
                const int ln = st.luminance[idx];
                const float wt = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx] * inverse[ln];
                sw += wt;
                sp += wt * power[ln];
                sr += wt * float(n[0]);
                sg += wt * float(n[1]);
                sb += wt * float(n[2]);
            });
            if (!(sw > 0.0f)) { // no sample: the pixel keeps its value
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
                continue;
            }
            const float inv = 1.0f / sw;
            const float s = sp * inv;
            const float m = MP_curveTable[lc];
            const float sums[3] = {sr, sg, sb};
            if (!Masked) {
                const float keep = 1.0f - m + m * s;
                const float take = m * ((1.0f - s) * inv);
                for (int k = 0; k < 3; ++k)
                    out[k] = mp_nbh::code16(float(c[k]) * keep + take * sums[k]);
                continue;
            }
            const MP_float3 o = mp_nbh::readPixel(c);
            const float f = inv * kInv65535;
            const MP_float3 n = {m * ((1.0f - s) * sums[0] * f + s * o.x) + (1.0f - m) * o.x,
                                 m * ((1.0f - s) * sums[1] * f + s * o.y) + (1.0f - m) * o.y,
                                 m * ((1.0f - s) * sums[2] * f + s * o.z) + (1.0f - m) * o.z};
            mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
        }
    }
}

} // namespace mpimagesmooth
} // namespace

void MP_MT_CalcImageSmoothMasked(TaskFuncParams job) { mpimagesmooth::rows<true>(job); }
void MP_MT_CalcImageSmoothPlain(TaskFuncParams job) { mpimagesmooth::rows<false>(job); }

int MP_calcPixelImageSmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mpimagesmooth;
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
    st.geometryRow = kGeometryRow;
    st.curveExponent = (MP_paramValue(params, 1, 0) * 0.999f + 0.001f) * 2.0f;

    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, params, st.radius, t);
    mp_nbh::runTableSchedule(&MP_MT_CalcSmoothCurveTables, params, t);
    mp_nbh::runRowSchedule(&MP_MT_CalcLuminancePlane, params, height, t);
    const bool masked = mp_nbh::useMaskedWorker(mode, opacity, params);
    mp_nbh::runPassSchedule(masked ? &MP_MT_CalcImageSmoothMasked : &MP_MT_CalcImageSmoothPlain, params, height,
                            true);
    mp_lens::finishFromScratch(result, dst, width, height);
    std::free(plane);
    return 0;
}
