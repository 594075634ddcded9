// Chroma balance: a few iterations pull each channel down in proportion to
// its square and rescale the pixel to its luminance, then a logarithmic
// power curve reshapes the channels and restores their sum. A point
// operator: it writes dst directly and allocates nothing.
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>

namespace {
namespace mpbalancechroma {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

// The log-power table Q: the one-sided lower half of MP_diffPowTable.
inline const float *logPowerTable() { return MP_getOneSidedPowTable(); }

inline int index16(float v) { return MP_clamp(mp_nbh::safeTrunc(v * 65535.0f), 0, 65535); }

struct Weights {
    float r, g, b;
    float of(float R, float G, float B) const { return r * R + g * G + b * B; }
};

// One iteration on c with the pixel's treated share f and strength a.
inline void iterate(float &R, float &G, float &B, float f, float a, const Weights &lum)
{
    const float lambda = lum.of(R, G, B);
    const float qr = R * R + 0.001f, qg = G * G + 0.001f, qb = B * B + 0.001f;
    // Luminance weights summing above 1 would take the root of a negative.
    const float alpha = sqrtf(MP_maxf(1.0f - lambda, 0.0f) / (qr * qr + qg * qg + qb * qb)) * a;
    const float nr = MP_maxf(R - alpha * qr, 0.001f);
    const float ng = MP_maxf(G - alpha * qg, 0.001f);
    const float nb = MP_maxf(B - alpha * qb, 0.001f);
    const float ln = lum.of(nr, ng, nb);
    const float rho = ln > 0.0f ? lambda * f / ln : 0.0f;
    R = MP_minf(1.0f, (1.0f - f) * R + nr * rho);
    G = MP_minf(1.0f, (1.0f - f) * G + ng * rho);
    B = MP_minf(1.0f, (1.0f - f) * B + nb * rho);
}

inline MP_float3 balance(const MP_float3 &o, int iterations, float a, const Weights &lum, const float *Q)
{
    const float l0 = lum.of(o.x, o.y, o.z);
    const float f = MP_minf(l0 * 15.0f, 1.0f);
    float R = o.x, G = o.y, B = o.z;
    int i = 0;
    // Four iterations at a time, the rest one by one: the same sequence.
    for (; i + 4 <= iterations; i += 4) {
        iterate(R, G, B, f, a, lum);
        iterate(R, G, B, f, a, lum);
        iterate(R, G, B, f, a, lum);
        iterate(R, G, B, f, a, lum);
    }
    for (; i < iterations; ++i)
        iterate(R, G, B, f, a, lum);
    const float qr = Q[index16(R)], qg = Q[index16(G)], qb = Q[index16(B)];
    const float qs = qr + qg + qb;
    const float v = qs > 0.0f ? (R + G + B) / qs : 1.0f;
    const float W = MP_curveTable[index16(l0)];
    return {(1.0f - W) * o.x + W * MP_minf(qr * v, 1.0f), (1.0f - W) * o.y + W * MP_minf(qg * v, 1.0f),
            (1.0f - W) * o.z + W * MP_minf(qb * v, 1.0f)};
}

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const Weights lum = {params->lumr, params->lumg, params->lumb};
    const float *Q = logPowerTable();
    geometryPixels<Masked>(job, kGeometryRow, [&](int, int, std::size_t, const unsigned short *c, unsigned short *out,
                                                  float t) {
        const MP_float3 o = mp_nbh::readPixel(c);
        const MP_float3 n = balance(o, st.iterations, st.strength, lum, Q);
        if (Masked)
            mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
        else
            mp_nbh::storePixel(out, n);
    });
}

} // namespace mpbalancechroma
} // namespace

void MP_MT_CalcBalanceChromaTables(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    int first, end;
    if (!mp_nbhsmooth::curveTableRange(job, &first, &end))
        return;
    float *Q = MP_getOneSidedPowTable();
    const float e = st.toneExponent;
    const float h = 1.0f / powf(logf(2.0f), e);
    for (int i = first; i < end; ++i)
        Q[i] = powf(logf(float(i) * mp_nbh::kInv65535 + 1.0f), e) * h;
}

void MP_MT_CalcBalanceChromaMasked(TaskFuncParams job) { mpbalancechroma::rows<true>(job); }
void MP_MT_CalcBalanceChromaPlain(TaskFuncParams job) { mpbalancechroma::rows<false>(job); }

int MP_calcPixelBalanceChroma(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace mpbalancechroma;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    if (mp_lens::prepareGeometry(width, height, kGeometryRow, params) != 0)
        return -1;
    const mp_lens::Layer layer = mp_lens::readLayer(params, kLayerRow);
    const float slider = MP_paramValue(params, 0, 0);
    const int n = mp_nbh::safeTrunc(MP_paramValue(params, 1, 0) * 19.0f + 0.1f) + 1;

    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    st.strength = slider * 0.1f;
    st.iterations = n;
    st.toneExponent = (slider * 0.1f * 1.5f * float(n) / 20.0f + 0.5f - 0.375f) * 10.0f;

    mp_nbh::runTableSchedule(&MP_MT_CalcBalanceChromaTables, MP_neighbourhoodState, params, mp_nbh::threadCount());
    const bool masked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    mp_nbh::runPassSchedule(masked ? &MP_MT_CalcBalanceChromaMasked : &MP_MT_CalcBalanceChromaPlain,
                            MP_neighbourhoodState, params, height,
                            true);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_balancechroma()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelBalanceChroma", .place = 99, .run = MP_calcPixelBalanceChroma, .halo = MP_haloFixed(0),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
