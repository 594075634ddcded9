/*
 * Blends, tints or re-tones RGB48 pixels one at a time, without reading neighbours. An entry point
 * first calls prepare, which checks the call and fills the shared s_state, then adds its own
 * fields, runs the table passes it needs and ends in mainPass. That picks a fast worker, which
 * stores the plain result, or a full one, which also handles layer mode, opacity and geometry.
 * Workers read s_state and the tables while they run, so both must be complete before mainPass
 * starts.
 */
#include "engine/colour/MP_colourmix.h"

#include "engine/colour/MP_colourbands.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/colour/MP_pointpass.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstddef>

namespace {
namespace mpcolourmix {

using namespace mp_colour;

constexpr int kMaskRow = 1;
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;

struct State : BandFields {
    float b = 0.0f;       // OriginalBlend strength
    float a = 0.0f;       // ColorMix share
    float col[3] = {};    // ColorMix colour
    // Already contains the share a, so mixColour applies no further factor to the colour part.
    float k = 0.0f;       // ColorMix luminance factor
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
};
State s_state;

void maskTask(TaskFuncParams job) { fillCurve(g_maskTable, job.ystart, job.yend, job.params, kMaskRow); }

// Runs the per-pixel body `Colour(st, o, v, at)` over a band: o the working
// colour, v the 16-bit pixel it came from; fast stores the clamped colour,
// full adds the layer and geometry stages.
template <typename Body>
void fullBand(const TaskFuncParams &job, const unsigned short *base, Body body)
{
    const State &st = *static_cast<const State *>(job.shared);
    // The offset `at` counts 16-bit words, three to a pixel. The base picks the image v points
    // into: the destination for OriginalBlend, the source for the other two operators.
    fullPointBand(job, st, base, kGeometryRow,
                  [&](const MP_float3 &o, std::size_t at) { return body(st, o, base + at, at); });
}

// --- OriginalBlend --------------------------------------------------------------------

inline MP_float3 blendColour(const State &st, const MP_float3 &d, const unsigned short *, std::size_t at)
{
    // d is the current pixel, o the unfiltered one, and K follows the luminance of d. With K = 1,
    // d = 0.6 and o = 0.5, b = 1 gives 0.5 and b = -1 gives 2 x 0.6 - 0.5 = 0.7.
    const MP_float3 o = working(st.src + at);
    const float K = g_maskTable[tableIndex(d.x * st.lumr + d.y * st.lumg + d.z * st.lumb)];
    const float b = st.b;
    return {(1.0f - K) * d.x + K * ((1.0f - b) * d.x + b * o.x), (1.0f - K) * d.y + K * ((1.0f - b) * d.y + b * o.y),
            (1.0f - K) * d.z + K * ((1.0f - b) * d.z + b * o.z)};
}

void blendFull(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    fullBand(job, st.dst, blendColour);
}

void blendFast(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const float b = st.b;
    forBandPixels(job, st.width, st.src, st.dst, [&](const unsigned short *op, unsigned short *dp) {
        // The sums stay in 16-bit units: the blend is linear, so scaling to 0..1 and back would
        // cancel out. A negative b can overshoot the range, which code16 holds when storing.
        const float R = float(dp[0]), G = float(dp[1]), B = float(dp[2]);
        const float K = g_maskTable[code16(R * st.lumr + G * st.lumg + B * st.lumb)];
        const float d3[3] = {R, G, B};
        for (int c = 0; c < 3; ++c)
            dp[c] = code16((1.0f - K) * d3[c] + K * ((1.0f - b) * d3[c] + b * float(op[c])));
    });
}

// --- ColorMix ---------------------------------------------------------------------------

inline MP_float3 mixColour(const State &st, const MP_float3 &c, const unsigned short *, std::size_t)
{
    // For a grey pixel of 0.5, colour (1, 0, 0), a = 0.5 and lumr = 0.3 (weights adding up to 1),
    // k is 0.5 / 0.301 = 1.66 and W = 0.83. The result is (1.08, 0.25, 0.25), whose luminance is
    // again about 0.5; red above 1 is left to the caller to clamp.
    const float W = (c.x * st.lumr + c.y * st.lumg + c.z * st.lumb) * st.k;
    const float keep = 1.0f - st.a;
    return {keep * c.x + W * st.col[0], keep * c.y + W * st.col[1], keep * c.z + W * st.col[2]};
}

void mixFull(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    fullBand(job, st.src, mixColour);
}

void mixFast(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    forBandPixels(job, st.width, st.src, st.dst, [&](const unsigned short *sp, unsigned short *out) {
        // mixColour ignores its last two arguments, so the null pointer is not read.
        const MP_float3 r = mixColour(st, working(sp), nullptr, 0);
        store3(out, {clampUnit(r.x), clampUnit(r.y), clampUnit(r.z)});
    });
}

// --- ColorTemperature -----------------------------------------------------------------

inline MP_float3 temperatureColour(const State &st, const MP_float3 &c, const unsigned short *v, std::size_t)
{
    // K is looked up by luminance, the toned values by the stored 16-bit code of their channel.
    // MP_curveTable serves red here, so the masking curve has to sit in g_maskTable.
    const float K = g_maskTable[tableIndex(c.x * st.lumr + c.y * st.lumg + c.z * st.lumb)];
    return {(1.0f - K) * c.x + K * MP_curveTable[v[0]], (1.0f - K) * c.y + K * MP_channelPowTableG[v[1]],
            (1.0f - K) * c.z + K * MP_channelPowTableB[v[2]]};
}

void temperatureFull(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    fullBand(job, st.src, temperatureColour);
}

void temperatureFast(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    forBandPixels(job, st.width, st.src, st.dst, [&](const unsigned short *sp, unsigned short *out) {
        store3(out, temperatureColour(st, working(sp), sp, 0));
    });
}

// Common top: checks, geometry, the state, the table passes, the main pass.
int prepare(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    State &st = s_state;
    if (const int rc = startPointState(st, width, height, src, dst, params, kGeometryRow))
        return rc;
    // The parameter block is read after startPointState has accepted the call, since a missing
    // block is among the errors it can return.
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.mode = comboMode(params, kLayerRow);
    st.opacity = comboOpacity(params, kLayerRow);
    st.params = params;
    return 0;
}

void mainPass(MP_WorkerFunc fast, MP_WorkerFunc full, MP_Params *params)
{
    State &st = s_state;
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? full : fast, &st, params, st.width, st.height, 8);
}

} // namespace mpcolourmix
} // namespace

void MP_getColorTemperatureExponents(float t, float out[3])
{
    const double N = 0.353851852;
    float eR = 1.0f, eG = 1.0f, eB = 1.0f;
    // Both branches measure the distance u from the neutral point as 0..1, and 0.64614815 is 1 -
    // 0.35385185. At the neutral slider value u is 0 on either side, so rounding in the comparison
    // does no harm: all exponents stay 1.
    if (double(t) < N) {
        const float u = (0.35385185f - t) / 0.35385185f;
        eR = 1.0f + 0.4f * u;
        eG = 1.0f + 0.05f * u;
        eB = 1.0f - 0.3f * u;
    } else if (double(t) > N) {
        const float u = (t - 0.35385185f) / 0.64614815f;
        eR = 1.0f - 0.7f * u;
        eG = 1.0f - 0.12f * u;
        eB = 1.0f + 0.6f * u;
    }
    // Each exponent is corrected by half the difference of the other two deviations. At t = 0,
    // (1.4, 1.05, 0.7) deviates by 0.4, 0.05 and 0.3 and becomes (1.525, 1.0, 0.525); at t = 1,
    // (0.3, 0.88, 1.6) becomes (0.54, 0.83, 1.31).
    const float dR = std::fabs(1.0f - eR), dG = std::fabs(1.0f - eG), dB = std::fabs(1.0f - eB);
    out[0] = MP_clampf(eR - (dG - dB) * 0.5f, 0.0f, 4.0f);
    out[1] = MP_clampf(eG - (dR - dB) * 0.5f, 0.0f, 4.0f);
    out[2] = MP_clampf(eB - (dR - dG) * 0.5f, 0.0f, 4.0f);
}

int MP_calcPixelOriginalBlend(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    using namespace mpcolourmix;
    if (const int rc = prepare(width, height, src, dst, params))
        return rc;
    s_state.b = 2.0f * MP_paramValue(params, 0, 0) - 1.0f;
    // The mask table must be filled before mainPass, whose workers take K from it.
    runTablePass(maskTask, &s_state, params, threadCount());
    mainPass(blendFast, blendFull, params);
    return 0;
}

int MP_calcPixelColorMix(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    using namespace mpcolourmix;
    if (const int rc = prepare(width, height, src, dst, params))
        return rc;
    State &st = s_state;
    st.a = MP_paramValue(params, 0, 0);
    for (int c = 0; c < 3; ++c)
        st.col[c] = MP_paramValue(params, 1, 2 + c);
    // Black would make the colour part 0 and merely darken the pixel by the share a. Three equal
    // values give grey instead; their size hardly matters, since k divides by the colour's
    // luminance.
    if (st.col[0] * st.col[0] + st.col[1] * st.col[1] + st.col[2] * st.col[2] <= 0.0f)
        st.col[0] = st.col[1] = st.col[2] = 0.57734996f;
    // The 0.001 keeps the divisor above 0 for very dark colours, at the price of a slightly low
    // result: a colour luminance of 0.3 reaches 0.3 / 0.301, or 99.7 %.
    st.k = st.a / (st.col[0] * st.lumr + st.col[1] * st.lumg + st.col[2] * st.lumb + 0.001f);
    mainPass(mixFast, mixFull, params);
    return 0;
}

int MP_calcPixelColorTemperature(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace mpcolourmix;
    if (const int rc = prepare(width, height, src, dst, params))
        return rc;
    const int tasks = tableTasks16();
    runTablePass(maskTask, &s_state, params, tasks);
    // The three power tables through the family's shared table task.
    MP_getColorTemperatureExponents(MP_paramValue(params, 0, 0), MP_colourState.channelExponent);
    // The exponents must be in the shared MP_colourState before this pass, which takes them from
    // there.
    runTablePass(MP_MT_CalcChannelPowerTables, &MP_colourState, params, tasks);
    mainPass(temperatureFast, temperatureFull, params);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_colourmix()
{
    // At share 0, k is 0 and keep is 1, so mixColour returns its input unchanged.
    static constexpr MP_NeutralCondition kColorMixOff[] = {MP_neutralNotAbove(0), MP_neutralZero(2)};
    static constexpr MP_NeutralRule kColorMixOffRule{7, kColorMixOff};
    // 0.35385185 is the slider position of the neutral colour temperature.
    static constexpr MP_NeutralCondition kColorTemperatureOff[] = {MP_neutralNear(0, 0.35385185f), MP_neutralZero(2)};
    static constexpr MP_NeutralRule kColorTemperatureOffRule{15, kColorTemperatureOff};
    // The row numbers repeat kMaskRow and kGeometryRow and must change with them. ColorMix has no
    // splineRow because it uses no masking curve.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelOriginalBlend", .place = 55, .run = MP_calcPixelOriginalBlend, .flags = MP_OP_ORIGINAL,
         .halo = MP_haloFixed(0), .splineRow = 1, .geometryRow = 3},
        {.name = "MP_calcPixelColorMix", .place = 62, .run = MP_calcPixelColorMix, .halo = MP_haloFixed(0),
         .geometryRow = 3, .neutral = &kColorMixOffRule},
        {.name = "MP_calcPixelColorTemperature", .place = 63, .run = MP_calcPixelColorTemperature,
         .halo = MP_haloFixed(0), .splineRow = 1, .geometryRow = 3, .neutral = &kColorTemperatureOffRule},
    };
    return kOperators;
}
