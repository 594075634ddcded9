// Veiling glare: per channel, the value moves away from the bilateral mean
// of that channel in its window by a power of the difference, mixed with the
// source by the strength and weighted by the masking curve.
#include "MP_nbhwindowframe.h"
#include "MP_smoothcontrast.h"

#include <cmath>

namespace {
namespace mpveilingglare {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

// The glare power table G: the one-sided lower half of MP_diffPowTable.
inline const float *glareTable() { return MP_getOneSidedPowTable(); }

inline int diffIndex(float d) { return MP_clamp(mp_nbh::safeTrunc(d), 0, 65535); }

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const float *G = glareTable();
    const float s = st.strength;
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
            const int F = st.luminance[at];
            const float *inverse = MP_diffInvTable + 65536 - F;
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
            if (!(sw > 0.0f)) { // no sample: the pixel keeps its value
                out[0] = c[0];
                out[1] = c[1];
                out[2] = c[2];
                continue;
            }
            const float mu[3] = {sr / sw, sg / sw, sb / sw};
            const float J = MP_curveTable[F];
            if (!Masked) {
                for (int k = 0; k < 3; ++k) {
                    const float v = float(c[k]);
                    const float n = mu[k] > v ? v - 65535.0f * G[diffIndex(mu[k] - v)]
                                              : v + 65535.0f * G[diffIndex(v - mu[k])];
                    const float m = MP_clampf((1.0f - s) * v + s * n, 0.0f, 65535.0f);
                    out[k] = mp_nbh::code16(J * m + (1.0f - J) * v);
                }
                continue;
            }
            const MP_float3 o = mp_nbh::readPixel(c);
            const float ov[3] = {o.x, o.y, o.z};
            float nv[3];
            for (int k = 0; k < 3; ++k) {
                const float m0 = mu[k] * kInv65535;
                const float n = m0 > ov[k] ? ov[k] - G[diffIndex((m0 - ov[k]) * 65535.0f)]
                                           : ov[k] + G[diffIndex((ov[k] - m0) * 65535.0f)];
                const float m = MP_clampf((1.0f - s) * ov[k] + s * n, 0.0f, 1.0f);
                nv[k] = J * m + (1.0f - J) * ov[k];
            }
            mp_nbh::blendAndStore(o, {nv[0], nv[1], nv[2]}, t, st.layerMode, st.layerOpacity, out);
        }
    }
}

} // namespace mpveilingglare
} // namespace

void MP_MT_CalcVeilingGlareTables(TaskFuncParams job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    int first, end;
    mp_nbhsmooth::tableRange(job, &first, &end);
    if (end <= first)
        return;
    mp_nbh::fillCurveFromRow(first, end, MP_curveTable, job.params, 2);
    float *G = MP_getOneSidedPowTable();
    const float e = 1.0f - st.strength * 0.5f;
    for (int i = first; i < end; ++i)
        G[i] = i == 0 ? 0.0f : powf(float(i) * mp_nbh::kInv65535, e);
    mp_nbhsmooth::fillDiffInverse(MP_diffInvTable, first, end, 0.01f);
}

void MP_MT_CalcVeilingGlareMasked(TaskFuncParams job) { mpveilingglare::rows<true>(job); }
void MP_MT_CalcVeilingGlarePlain(TaskFuncParams job) { mpveilingglare::rows<false>(job); }

int MP_calcPixelVeilingGlare(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    using namespace mp_nbhsmooth;
    static const WindowOperator op = {
        mpveilingglare::kLayerRow,
        mpveilingglare::kGeometryRow,
        {{PrePass::Luminance, PrePass::KernelWeights, PrePass::Tables},
         &MP_MT_CalcVeilingGlareTables,
         &MP_MT_CalcVeilingGlareMasked,
         &MP_MT_CalcVeilingGlarePlain},
        [](MP_FamilyState &st, const MP_Params *p) { st.strength = MP_paramValue(p, 1, 0); },
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_veilingglare()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelVeilingGlare", .place = 93, .run = MP_calcPixelVeilingGlare, .halo = MP_haloRadius(500),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
