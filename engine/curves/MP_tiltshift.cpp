/*
 * Changes pixels according to their distance from a line drawn over the image: one operator blurs
 * more with distance and puts a colour curve on the whole image, one tints, one applies a power
 * curve. Each entry function describes its run in a plan and hands runLens a function that stores
 * the values, the line and the tables in the global MP_curvesState. The masked or plain workers
 * then read them back, so that step must be complete before a worker starts. The tint and the
 * power curve look at one pixel at a time, whereas the blur reads a neighbourhood of the source
 * and needs separate output.
 */
#include "engine/curves/MP_tiltshift.h"

#include "engine/shared/MP_buffers.h"
#include "engine/curves/MP_lensrun.h"
#include "engine/curves/MP_curvesstate.h"

#include <cmath>
#include <cstdint>

namespace {
namespace mptilt {

using mp_nbh::kInv65535;

constexpr int kTiltEvery = 8;

void storeLine(const mp_lens::Line &l)
{
    // Values are assigned by position, so their order has to match the state's struct and line()
    // below, which reverses the copy.
    MP_curvesState.tiltLine = {l.x1, l.y1, l.dx, l.dy, l.l2};
}

inline mp_lens::Line line()
{
    const MP_CurvesState::TiltLine &t = MP_curvesState.tiltLine;
    return {t.x1, t.y1, t.dx, t.dy, t.L2};
}

// Distance of pixel (x, y) from the drawn line, as the masked walks measure it.
inline float lineDistanceAt(const mp_lens::Line &l, int x, int y, const MP_CurvesState &st)
{
    // Coordinates are fractions of width and height, so the line keeps its place at every preview
    // size. On an image that is not square, the same distance spans different pixel counts across
    // and down.
    return mp_lens::lineDistance(l, float(x) * (1.0f / float(st.width)), float(y) / float(st.height));
}

// The plain walk of the tilt workers: f(element index, distance from the
// line) for each pixel of the job's rows, the position stepped along the row
// as a fraction of the width.
template <class F>
void lineRows(const TaskFuncParams &job, F &&f)
{
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const mp_lens::Line l = line();
    const float du = 1.0f / float(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const float vv = float(y) / float(st.height);
        // Restarting at 0 on each row confines the rounding error of the repeated addition to one
        // row and makes the result independent of how rows are split into bands.
        float u = 0.0f;
        for (int x = 0; x < st.width; ++x, u += du)
            f(mp_lens::pixelAt(x, y, st.width), mp_lens::lineDistance(l, u, vv));
    }
}

// The tint of the colour row times `unit`.
inline MP_float3 tintOf(float unit)
{
    const MP_CurvesState::TiltColor &t = MP_curvesState.tiltColor;
    return {t.r * unit, t.g * unit, t.b * unit};
}

// The luminance weights times `unit`.
inline MP_float3 lumWeights(const MP_Params *params, float unit)
{
    return {params->lumr * unit, params->lumg * unit, params->lumb * unit};
}

// TiltColor of channels c: tint t and luminance weights w in the units of
// c, q the tint's share by the distance from the line; the luminance is
// kept by the share h and each channel held to `cap`. (The plain worker
// spells the same out in 16-bit units: through this helper it runs slower.)
inline MP_float3 tiltColour(const MP_float3 &c, const MP_float3 &t, const MP_float3 &w, float q, float h, float cap)
{
    const float L = w.x * c.x + w.y * c.y + w.z * c.z;
    // The tint is scaled by the pixel's luminance before mixing, so dark pixels receive a dark
    // tint. At q = 0 the channels pass through unchanged.
    const MP_float3 m{L * t.x * q + (1.0f - q) * c.x, L * t.y * q + (1.0f - q) * c.y,
                      L * t.z * q + (1.0f - q) * c.z};
    // With h = 0 the factor is 1; with h = 1 the old luminance is restored almost fully. For c =
    // (0.5, 0.5, 0.5), t = (1, 0.5, 0), w = (0.3, 0.6, 0.1) and q = h = 1: L = 0.5, m = (0.5,
    // 0.25, 0) with luminance 0.3, k = 0.5 / 0.301 = 1.66, result (0.83, 0.415, 0).
    const float k = 1.0f - h + L / (w.x * m.x + w.y * m.y + w.z * m.z + 0.001f) * h;
    return {MP_minf(m.x * k, cap), MP_minf(m.y * k, cap), MP_minf(m.z * k, cap)};
}

// TiltShift's blurred and colour-curved value of pixel (x, y), channels 0..1.
inline MP_float3 tiltShiftPixel(int x, int y, const MP_CurvesState &st, const mp_lens::Line &l)
{
    const unsigned short *sp = st.source + (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
    MP_float3 c = mp_nbh::readPixel(sp);
    // The blur weight reaches its maximum at a distance of 0.5; beyond that the index stays at the
    // table's end.
    const float w = MP_curveTable[mp_lens::tableIndex(MP_minf(2.0f * lineDistanceAt(l, x, y, st), 1.0f))];
    // Small weights skip the costly walk. Even at the threshold the three mixes below would bring
    // in only 1 - 0.975^3, about 7 percent, of the average.
    if (w > 0.025f) {
        // A 32-bit sum would overflow after 65537 white samples, which a large radius can exceed,
        // hence 64 bits.
        std::uint64_t sr = 0, sg = 0, sb = 0;
        std::uint32_t n = 0;
        mp_nbh::walkNeighbourhood(x, y, st, [&](int, int, std::size_t i) {
            const unsigned short *p = st.source + i * 3;
            sr += p[0];
            sg += p[1];
            sb += p[2];
            ++n;
        });
        if (n > 0) {
            const float k = kInv65535 / float(n);
            const float a[3] = {float(sr) * k, float(sg) * k, float(sb) * k};
            float *cc[3] = {&c.x, &c.y, &c.z};
            for (int j = 0; j < 3; ++j) {
                float v = *cc[j];
                // Three mixes in a row leave (1 - w)^3 of the original: with w = 0.5 the result is
                // 87.5 percent blurred, so the blur sets in faster than w itself.
                v = v + w * (a[j] - v);
                v = v + w * (a[j] - v);
                v = v + w * (a[j] - v);
                *cc[j] = v;
            }
        }
    }
    const float nr = MP_diffPowTable[mp_nbh::index16(c.x * 65535.0f)];
    const float ng = MP_diffPowTable[mp_nbh::index16(c.y * 65535.0f)];
    const float nb = MP_diffPowTable[mp_nbh::index16(c.z * 65535.0f)];
    const float ns = nr + ng + nb;
    // Rescales the curved channels to the old channel sum, so the curve changes the ratio between
    // channels and not the sum, except where the cap of 1 cuts in. If all three curved values are
    // 0, k = 1 avoids the division.
    const float k = ns > 0.0f ? (c.x + c.y + c.z) / ns : 1.0f;
    return {MP_minf(nr * k, 1.0f), MP_minf(ng * k, 1.0f), MP_minf(nb * k, 1.0f)};
}

} // namespace mptilt
} // namespace

void MP_MT_CalcTiltShiftTables(TaskFuncParams job)
{
    const float ct = MP_curvesState.tiltShift.ct;
    const float e = MP_curvesState.tiltShift.e;
    // Normalises the curve so that x = 1 maps to 1, since log(1 + 1)^ct is exactly what is divided
    // out.
    const float inv = 1.0f / powf(logf(2.0f), ct);
    mp_lens::fillTable(job, [&](int i, float x) {
        MP_diffPowTable[i] = powf(logf(x + 1.0f), ct) * inv;
        // Blur weight by distance: for x = 0.5, an exponent of 0.001 gives 0.999 and one of 3.991
        // gives 0.063, so a larger exponent widens the sharp zone around the line.
        MP_curveTable[i] = powf(x, e);
    });
}

void MP_MT_CalcTiltShiftMasked(TaskFuncParams job)
{
    using namespace mptilt;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const mp_lens::Line l = line();
    // The colour that blendRows offers is ignored, because tiltShiftPixel() reads the pixel from
    // the source itself.
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &, float) { return tiltShiftPixel(x, y, st, l); });
}

void MP_MT_CalcTiltShiftPlain(TaskFuncParams job)
{
    using namespace mptilt;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const mp_lens::Line l = line();
    mp_lens::storeRows(job, [&](int x, int y, std::size_t) { return tiltShiftPixel(x, y, st, l); });
}

void MP_MT_CalcTiltColorMasked(TaskFuncParams job)
{
    using namespace mptilt;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const mp_lens::Line l = line();
    const MP_float3 tint = tintOf(1.0f), weights = lumWeights(job.params, 1.0f);
    const float width2 = MP_curvesState.tiltColor.width2, keep = MP_curvesState.tiltColor.h;
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &o, float) {
        // width2 is already twice the control, so q = 4 x control x distance: 0.5 at a distance of
        // 0.25 gives q = 0.5. With the control at 0 there is no tint anywhere.
        const float q = MP_minf(2.0f * width2 * lineDistanceAt(l, x, y, st), 1.0f);
        return tiltColour(o, tint, weights, q, keep, 1.0f);
    });
}

void MP_MT_CalcTiltColorPlain(TaskFuncParams job)
{
    using namespace mptilt;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    const MP_CurvesState::TiltColor &v = MP_curvesState.tiltColor;
    // 16-bit units: the tint colour x 65535, the luminance weights x 1 / 65535.
    const float tr = v.r * 65535.0f, tg = v.g * 65535.0f, tb = v.b * 65535.0f;
    // Scaling the weights and not the pixel puts L in 0..1 while the channels stay 16-bit codes.
    // Multiplied by the tint x 65535, L gives codes again, and the 0.001 below has the same effect
    // as in tiltColour().
    const float wr = params->lumr * kInv65535, wg = params->lumg * kInv65535, wb = params->lumb * kInv65535;
    const float h = v.h, width2 = v.width2;
    lineRows(job, [&](std::size_t at, float distance) {
        const unsigned short *sp = st.source + at;
        // All three channels are read before the first one is written, so source and destination
        // may be the same pixel.
        const float R = sp[0], G = sp[1], B = sp[2];
        const float q = MP_minf(2.0f * width2 * distance, 1.0f);
        const float L = wr * R + wg * G + wb * B;
        const float cr = L * tr * q + (1.0f - q) * R;
        const float cg = L * tg * q + (1.0f - q) * G;
        const float cb = L * tb * q + (1.0f - q) * B;
        const float k = 1.0f - h + L / (wr * cr + wg * cg + wb * cb + 0.001f) * h;
        unsigned short *out = st.destination + at;
        out[0] = mp_nbh::code16(MP_minf(cr * k, 65535.0f));
        out[1] = mp_nbh::code16(MP_minf(cg * k, 65535.0f));
        out[2] = mp_nbh::code16(MP_minf(cb * k, 65535.0f));
    });
}

namespace {
namespace mptilt {

inline float gammaWeight(float dist)
{
    // Equals distance^(s + 1), capped at 1. Squaring first means the sign of the distance does not
    // matter and powf never gets a negative base. With s = 1 a distance of 0.5 gives 0.25; there
    // is no doubling of the distance here, so full effect begins at 1.
    return MP_minf(powf(dist * dist, (MP_curvesState.tiltGamma.s + 1.0f) * 0.5f), 1.0f);
}

} // namespace mptilt
} // namespace

void MP_MT_CalcTiltGammaMasked(TaskFuncParams job)
{
    using namespace mptilt;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const mp_lens::Line l = line();
    mp_lens::blendRows(job, [&](int x, int y, const MP_float3 &o, float) {
        // K is the share of the curved value: pixels on the line keep their colour, and those at a
        // distance of 1 or more take the table's value entirely.
        const float K = gammaWeight(lineDistanceAt(l, x, y, st));
        const float *F = MP_diffPowTable;
        return MP_float3{K * F[mp_lens::tableIndex(o.x)] + (1.0f - K) * o.x,
                         K * F[mp_lens::tableIndex(o.y)] + (1.0f - K) * o.y,
                         K * F[mp_lens::tableIndex(o.z)] + (1.0f - K) * o.z};
    });
}

void MP_MT_CalcTiltGammaPlain(TaskFuncParams job)
{
    using namespace mptilt;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    lineRows(job, [&](std::size_t at, float distance) {
        // The share in 14-bit fixed point; A + B is always 16384, so a value the curve leaves
        // alone passes exactly. A weight of 0.25 gives A = 4096 and B = 12288; v = 20000 with n =
        // 30000 then becomes 22500.
        const int A = mp_nbh::safeTrunc(gammaWeight(distance) * 16384.0f);
        const int B = 16384 - A;
        for (int c = 0; c < 3; ++c) {
            const int v = st.source[at + c];
            // Black stays black, as on the masked path (N[0] repeats N[1]).
            const int n = v == 0 ? 0 : MP_intPowTable[v];
            st.destination[at + c] = (unsigned short)MP_clamp((n * A + v * B) >> 14, 0, 65535);
        }
    });
}

int MP_calcPixelTiltShift(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace mptilt;
    // The scratch output is needed because each pixel averages its neighbours in the source:
    // written in place, finished pixels would be blurred again by later ones.
    const mp_lens::RunPlan plan{.layerRow = 4, .masked = &MP_MT_CalcTiltShiftMasked, .plain = &MP_MT_CalcTiltShiftPlain,
                                .inScratch = true};
    return mp_lens::runLens(width, height, src, dst, params, plan, [params](MP_CurvesState &st, bool) {
        mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), MP_MAX_BL_KERNELSIZE, params, &st.radius,
                                    &st.loopStep);
        const float colour = MP_paramValue(params, 2, 0);
        // The two pieces meet at 1.25 for a control of 0.5 and reach 6.25 at 1. At 0 the exponent
        // is 0, so the table holds 1 throughout and the pixel turns into a grey of its channel
        // average; larger exponents spread the channels apart.
        st.tiltShift.ct = colour < 0.5f ? 10.0f * (colour / 4.0f) : 10.0f * (colour - 0.375f);
        st.tiltShift.e = MP_paramValue(params, 1, 0) * 3.99f + 0.001f;
        // ct and e must be stored first, as the table worker reads both from the state.
        mp_nbh::runTableSchedule(&MP_MT_CalcTiltShiftTables, MP_curvesState, params, mp_nbh::threadCount());
        storeLine(mp_lens::readLine(params, 3));
        // The state is shared with operators that do switch wrapping on, so it is reset here and
        // not assumed to be 0.
        st.panorama = 0;
        mp_nbh::boundHalfWidths(st, params);
    });
}

int MP_calcPixelTiltColor(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace mptilt;
    const mp_lens::RunPlan plan{.layerRow = 4, .masked = &MP_MT_CalcTiltColorMasked, .plain = &MP_MT_CalcTiltColorPlain,
                                .every = kTiltEvery};
    return mp_lens::runLens(width, height, src, dst, params, plan, [params](MP_CurvesState &, bool) {
        MP_CurvesState::TiltColor &t = MP_curvesState.tiltColor;
        // The workers double this once more, so a change of the overall slope has to consider both
        // places.
        t.width2 = 2.0f * MP_paramValue(params, 0, 0);
        t.h = MP_paramValue(params, 1, 0);
        storeLine(mp_lens::readLine(params, 2));
        mp_lens::storeColour(params, 3, t.r, t.g, t.b);
    });
}

int MP_calcPixelTiltGamma(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace mptilt;
    const mp_lens::RunPlan plan{.layerRow = 3, .masked = &MP_MT_CalcTiltGammaMasked, .plain = &MP_MT_CalcTiltGammaPlain,
                                .every = kTiltEvery};
    return mp_lens::runLens(width, height, src, dst, params, plan, [params](MP_CurvesState &st, bool masked) {
        const float g0 = (1.0f - MP_paramValue(params, 0, 0)) * 1.8f + 0.1f;
        // The control's 0..1 gives g0 from 1.9 down to 0.1, with 1 at the middle. Cubing above 1
        // stretches that side, so 1.9 becomes 6.859, and the two cases still join at 1.
        st.powExponent = g0 > 1.0f ? g0 * g0 * g0 : g0;
        st.tiltGamma.s = 2.0f * MP_paramValue(params, 1, 0);
        storeLine(mp_lens::readLine(params, 2));
        // The table must match the pass: the masked worker reads the float MP_diffPowTable, the
        // plain one the integer MP_intPowTable. powExponent has to be set before this call.
        mp_nbh::runTableSchedule(masked ? &MP_MT_CalcPowTable : &MP_MT_CalcPowTable16, MP_curvesState, params,
                                 mp_nbh::threadCount());
    });
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_tiltshift()
{
    // The distance depends on a pixel's place in the full frame, so these operators are flagged as
    // needing the whole image. Only the blur reads neighbours and has a halo, and each geometryRow
    // is the plan's layerRow plus one.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelTiltShift", .place = 136, .run = MP_calcPixelTiltShift, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloRadius(500), .geometryRow = 5, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelTiltColor", .place = 139, .run = MP_calcPixelTiltColor, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 5},
        {.name = "MP_calcPixelTiltGamma", .place = 140, .run = MP_calcPixelTiltGamma, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 4},
    };
    return kOperators;
}
