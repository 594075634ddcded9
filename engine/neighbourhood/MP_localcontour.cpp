// Local contour: brightens (or darkens) pixels whose luminance stands out
// from the bilateral mean of their window, in proportion to the distance and
// to the square of each channel, so that black stays black.
#include "MP_buffers.h"
#include "MP_nbhsmoothing.h"
#include "curves/MP_lensframe.h"
#include "MP_smoothcontrast.h"

#include <cmath>

namespace {
namespace mplocalcontour {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const float s = st.strength;
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *c = st.source + at * 3;
            unsigned short *out = st.destination + at * 3;
            float t = 1.0f;
            const MP_float3 o = mp_nbh::readPixel(c);
            if (Masked && !geometryOpacity(params, x, y, w, st.height, kGeometryRow, &t)) {
                mp_nbh::storePixel(out, o);
                continue;
            }
            const int F = st.luminance[at];
            const float *inverse = MP_diffInvTable + 65536 - F;
            float sw = 0.0f, sl = 0.0f;
            mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
                const int L = st.luminance[idx];
                const float wt = inverse[L] * MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
                sw += wt;
                sl += wt * float(L);
            });
            // No sample: the pixel counts as its own mean and stays.
            const float mean = sw > 0.0f ? sl / sw : float(F);
            const float delta = float(F) * kInv65535 - mean * kInv65535;
            const float J = MP_curveTable[F];
            const MP_float3 n = {J * MP_localContourChannel(o.x, delta, s) + (1.0f - J) * o.x,
                                 J * MP_localContourChannel(o.y, delta, s) + (1.0f - J) * o.y,
                                 J * MP_localContourChannel(o.z, delta, s) + (1.0f - J) * o.z};
            if (Masked)
                mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
            else
                mp_nbh::storePixel(out, n);
        }
    }
}

} // namespace mplocalcontour
} // namespace

float MP_localContourChannel(float c, float delta, float s)
{
    const float g = 1.0f - (1.0f - fabsf(delta) * (s * 20.0f));
    return MP_clampf(g * c * c + c, 0.0f, 1.0f);
}

void MP_MT_CalcLocalContourTables(TaskFuncParams job)
{
    int first, end;
    mp_nbhsmooth::tableRange(job, &first, &end);
    if (end <= first)
        return;
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 2);
    mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, first, end, 0.01f);
}

void MP_MT_CalcLocalContourMasked(TaskFuncParams job) { mplocalcontour::rows<true>(job); }
void MP_MT_CalcLocalContourPlain(TaskFuncParams job) { mplocalcontour::rows<false>(job); }

int MP_calcPixelLocalContour(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    using namespace mplocalcontour;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const mp_lens::Layer layer = mp_lens::readLayer(params, kLayerRow);
    const int mode = layer.mode;
    const float opacity = layer.opacity;
    int radius = 1, step = 1;
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), MP_MAX_BL_KERNELSIZE, params, &radius, &step);

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 2));
    if (!plane)
        return -1;
    if (mp_lens::prepareGeometry(width, height, kGeometryRow, params) != 0) {
        return -1;
    }

    const int t = mp_nbh::threadCount();
    MP_FamilyState &st = MP_familyState;
    setWindow(width, height, radius, step, mp_nbh::gaussWeightScale(radius), params);
    st.layerMode = mode;
    st.layerOpacity = opacity;
    st.source = src;
    st.luminance = plane;
    st.destination = dst;
    st.geometryRow = kGeometryRow;
    st.strength = (MP_paramValue(params, 1, 0) - 0.5f) * 3.0f;

    mp_nbh::runRowSchedule(&MP_MT_CalcLuminancePlane, params, height, t);
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, params, st.radius, t);
    mp_nbh::runTableSchedule(&MP_MT_CalcLocalContourTables, params, t);
    // The workers read only the plane around a pixel and its own colour:
    // they write dst directly.
    const bool masked = mp_nbh::useMaskedWorker(mode, opacity, params);
    mp_nbh::runPassSchedule(masked ? &MP_MT_CalcLocalContourMasked : &MP_MT_CalcLocalContourPlain, params, height,
                            true);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_localcontour()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLocalContour", .run = MP_calcPixelLocalContour, .halo = MP_haloRadius(500),
         .splineRow = 2, .geometryRow = 4, .neutral = &MP_neutralSoftContrastOff, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
