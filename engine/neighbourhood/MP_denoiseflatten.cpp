// Flatten denoise: where the window's luminance is flat, the pixel's colour
// is scaled so that its luminance moves to the window's plain mean.
#include "engine/neighbourhood/MP_nbhdenoise.h"

#include "engine/shared/MP_buffers.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
namespace mpdenoiseflatten {

using mp_nbh::kInv65535;

// Parameter rows, the geometry row again matching the descriptor below.
constexpr int kGeometryRow = 4;
constexpr int kLayerRow = 3;

// Luminance factor of a pixel with centre luminance L0 (16-bit) and Lc (0..1).
// A window without samples keeps the pixel (factor 1).
inline float factor(int x, int y, int L0, float Lc, const MP_NeighbourhoodState &st)
{
    // 64-bit sums, because 16-bit values could overflow a 32-bit total after some 32768 samples.
    std::int64_t n = 0, sd = 0, sl = 0;
    const unsigned short *lum = st.luminance;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int, int, std::size_t idx) {
        const int L1 = lum[idx];
        ++n;
        sd += std::abs(L0 - L1);
        sl += L1;
    });
    if (n == 0)
        return 1.0f;
    const float perSample = kInv65535 / float(n);
    // The factor is 16 x 65535, so the index is 16 times the mean difference in codes: 100 codes
    // give entry 1600, and about 4096 codes reach the end of the table.
    const int i = mp_nbh::code16(float(sd) * perSample * 1048560.0f);
    const float a = MP_getOneSidedPowTable()[i];
    // Ratio of the window's mean to the pixel: a mean of 22000 over a centre of 20000 gives about
    // 1.096. The 0.001 avoids a division by zero at black.
    const float q = float(sl) * perSample / (Lc + 0.001f);
    const float ms = MP_curveTable[L0];
    // A flat window has a near 0 and takes the ratio q, a busy one has a near 1 and keeps factor
    // 1. The curve value ms then fades the change, down to none at 0.
    return 1.0f - ms + (q * (1.0f - a) + a) * ms;
}

} // namespace mpdenoiseflatten
} // namespace

void MP_MT_CalcDeNoiseFlattenTables(TaskFuncParams job)
{
    int first, end;
    if (!mp_nbhsmooth::curveTableRange(job, &first, &end))
        return;
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    // The exponent runs from 0.01 to 1.5 for strengths 0 to 1. Entry 1600 becomes about 0.96 at
    // strength 0, nearly keeping the pixel, and about 0.004 at strength 1. It stays above 0, so
    // entry 0 is 0.
    const float e = 0.01f + 1.49f * st.strength;
    float *A = MP_getOneSidedPowTable();
    for (int i = first; i < end; ++i)
        A[i] = powf(float(i) * mp_nbh::kInv65535, e);
}

void MP_MT_CalcDeNoiseFlattenMasked(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    // The pixel is read before its write: src and dst may be one image.
    mp_nbhsmooth::maskedRows(job, st.source, [&](int x, int y, std::size_t, const MP_float3 &o) {
        const float Lc = o.y * params->lumg + o.x * params->lumr + o.z * params->lumb;
        const int L0 = mp_nbh::code16(Lc * 65535.0f);
        const float f = mpdenoiseflatten::factor(x, y, L0, Lc, st);
        // One factor for all three channels keeps their ratios, except where a channel is capped
        // at 1.
        return MP_float3{MP_minf(1.0f, f * o.x), MP_minf(1.0f, f * o.y), MP_minf(1.0f, f * o.z)};
    });
}

void MP_MT_CalcDeNoiseFlattenPlain(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    mp_nbhsmooth::bandPixels(job, [&](int x, int y, std::size_t at, const unsigned short *sp, unsigned short *out) {
        const int L0 = st.luminance[at];
        const float f = mpdenoiseflatten::factor(x, y, L0, float(L0) * mp_nbh::kInv65535, st);
        const unsigned short r = sp[0], g = sp[1], b = sp[2];
        out[0] = mp_nbh::code16(MP_minf(65535.0f, float(r) * f));
        out[1] = mp_nbh::code16(MP_minf(65535.0f, float(g) * f));
        out[2] = mp_nbh::code16(MP_minf(65535.0f, float(b) * f));
    });
}

// Writes directly to dst: the windows read only the luminance plane, which is built from src
// before the main pass, so finished pixels cannot affect their neighbours.
int MP_calcPixelDeNoiseFlatten(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    using namespace mpdenoiseflatten;
    const mp_nbhsmooth::WindowOpening open = mp_nbhsmooth::openWindow(params, kLayerRow, MP_MAX_DN_KERNELSIZE);
    if (!mp_nbhsmooth::luminanceInScratch(width, height, src, kGeometryRow, params))
        return -1;

    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    // Must precede the table schedule, whose jobs derive their exponent from this strength.
    st.strength = MP_paramValue(params, 1, 0);
    mp_nbh::runTableSchedule(&MP_MT_CalcDeNoiseFlattenTables, MP_neighbourhoodState, params, mp_nbh::threadCount());

    // Samples count equally here, so no kernel is filled, and the window's radius and step are put
    // into the state directly before the workers start.
    st.radius = open.radius;
    st.loopStep = open.step;
    const bool useMasked = mp_nbhsmooth::startMainPass(dst, open.layer, kGeometryRow, params);
    mp_nbh::runPassSchedule(useMasked ? &MP_MT_CalcDeNoiseFlattenMasked : &MP_MT_CalcDeNoiseFlattenPlain,
                            MP_neighbourhoodState, params,
                            height, true);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_denoiseflatten()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseFlatten", .place = 102, .run = MP_calcPixelDeNoiseFlatten,
         .halo = MP_haloRadius(50), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
