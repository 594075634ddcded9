// Veiling glare: per channel, the value moves away from the bilateral mean
// of that channel in its window by a power of the difference, mixed with the
// source by the strength and weighted by the masking curve.
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>

namespace {
namespace mpveilingglare {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
// The descriptor at the end repeats this row number as .geometryRow, so the two have to change
// together.
constexpr int kGeometryRow = 4;

// The glare power table G: the one-sided lower half of MP_diffPowTable.
inline const float *glareTable() { return MP_getOneSidedPowTable(); }

// Truncates and clamps, so that rounding in the mean cannot push an index outside the 65536
// entries of G.
inline int diffIndex(float d) { return MP_clamp(mp_nbh::safeTrunc(d), 0, 65535); }

// The masked form works in 0..1 and hands opacity t and the layer mode to blendAndStore; the plain
// form stays in 0..65535 and stores directly. Both read the same tables, which have to be filled
// before a band starts.
template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const float *G = glareTable();
    const float s = st.strength;
    geometryPixels<Masked>(job, kGeometryRow, [&](int x, int y, std::size_t at, const unsigned short *c,
                                                  unsigned short *out, float t) {
        const int F = st.luminance[at];
        // The shifted base turns a 16-bit value v into entry 65536 + v - F, so entry 65536 stands
        // for a value equal to this pixel's luminance.
        const ColourSums sum = colourSums(x, y, st, MP_diffInvTable + 65536 - F);
        // Has to come before the divisions by sum.w below.
        if (keptWithoutSamples(sum.w, c, out))
            return;
        const float mu[3] = {sum.r / sum.w, sum.g / sum.w, sum.b / sum.w};
        const float J = MP_curveTable[F];
        if (!Masked) {
            for (int k = 0; k < 3; ++k) {
                const float v = float(c[k]);
                // With s = 1 the exponent is 0.5: for v = 30000 and a mean of 27379 the difference
                // 2621 is 0.04 of full scale, G gives about 0.2, and n lands near 43106. A small
                // difference is thus enlarged strongly.
                const float n = mu[k] > v ? v - 65535.0f * G[diffIndex(mu[k] - v)]
                                          : v + 65535.0f * G[diffIndex(v - mu[k])];
                const float m = MP_clampf((1.0f - s) * v + s * n, 0.0f, 65535.0f);
                out[k] = mp_nbh::code16(J * m + (1.0f - J) * v);
            }
            return;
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
    });
}

} // namespace mpveilingglare
} // namespace

void MP_MT_CalcVeilingGlareTables(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    int first, end;
    if (!mp_nbhsmooth::curveTableRange(job, &first, &end))
        return;
    float *G = MP_getOneSidedPowTable();
    // Strength 0 gives exponent 1, so G is linear; strength 1 gives 0.5, a square root. The
    // strength must therefore be in the state before this pre-pass runs.
    const float e = 1.0f - st.strength * 0.5f;
    // Entry 0 is set outright, so a channel equal to its mean stays put whatever the exponent.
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
    // The pre-passes supply what rows() reads: the luminance plane, the window weights and the two
    // tables. The lambda takes the strength from parameter row 1.
    static const WindowOperator op = {
        mpveilingglare::kLayerRow,
        mpveilingglare::kGeometryRow,
        {{PrePass::Luminance, PrePass::KernelWeights, PrePass::Tables},
         &MP_MT_CalcVeilingGlareTables,
         &MP_MT_CalcVeilingGlareMasked,
         &MP_MT_CalcVeilingGlarePlain},
        [](MP_NeighbourhoodState &st, const MP_Params *p) { st.strength = MP_paramValue(p, 1, 0); },
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_veilingglare()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelVeilingGlare", .place = 93, .run = MP_calcPixelVeilingGlare, .halo = MP_haloRadius(500),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
