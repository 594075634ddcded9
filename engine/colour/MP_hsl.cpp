#include "engine/colour/MP_hsl.h"

#include "engine/colour/MP_pointpass.h"

#include <cmath>
#include <cstddef>

namespace {
namespace mphsl {

using namespace mp_colour;

struct HSV {
    float h, s, v;
};

// The operators' own conversion (not the engine's): grey has hue 0 and
// saturation 0.001 / V.
inline HSV toHSV(float R, float G, float B)
{
    const float V = MP_maxf(R, MP_maxf(G, B));
    float D = V - MP_minf(R, MP_minf(G, B));
    if (D <= 0.0f)
        D = 0.001f;
    if (V == 0.0f)
        return {0.0f, 0.0f, 0.0f};
    // The sector's numerator and offset picked by selects rather than
    // branches (noise-like images make those unpredictable); the same
    // arithmetic as 60 x ((G - B) / D), 60 x ((B - R) / D + 2), ...
    const bool isR = V == R, isG = V == G;
    const float num = isR ? G - B : (isG ? B - R : R - G);
    const float off = isR ? 0.0f : (isG ? 2.0f : 4.0f);
    float H = 60.0f * (num / D + off);
    H = H < 0.0f ? H + 360.0f : H;
    return {H, D / V, V};
}

// Channel order of the six sectors over the values (V, p, q, t).
constexpr unsigned char kSectorOrder[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};

inline MP_float3 toRGB(float H, float S, float V)
{
    const float x = (H >= 360.0f ? H - 360.0f : H) * 0.016666666f;
    // x is 0 or more and finite here, so truncation is the floor; a hue a
    // rounding step below 360 stays in the last sector.
    int i = x < 6.0f ? int(x) : 6;
    const float f = x - float(i);
    i = i > 5 ? 5 : i;
    const float vals[4] = {V, (1.0f - S) * V, (1.0f - f * S) * V, (1.0f - (1.0f - f) * S) * V};
    const unsigned char *o = kSectorOrder[i];
    return {vals[o[0]], vals[o[1]], vals[o[2]]};
}

struct State : BandFields {
    float h = 0.0f, s = 0.0f, e = 0.0f;
    float T = 0.55f;
    float ref[3] = {};
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int geometryRow = 0;
};
State s_state;

void maskTask(TaskFuncParams job) { fillCurve(g_maskTable, job.ystart, job.yend, job.params, 3); }

inline MP_float3 hslColour(const State &st, const MP_float3 &c, const HSV &)
{
    const float K = g_maskTable[indexUnit(st.lumg * c.y + st.lumr * c.x + st.lumb * c.z)];
    HSV x = toHSV(c.x, c.y, c.z);
    x.v = selectUnit(x.v + st.e);
    x.s = x.s + st.s;
    x.s = x.s > 0.001f ? x.s : 0.001f;
    x.s = x.s < 1.0f ? x.s : 1.0f;
    x.h += st.h;
    x.h = x.h < 0.0f ? x.h + 360.0f : x.h;
    const MP_float3 n = toRGB(x.h, x.s, x.v);
    return {(1.0f - K) * c.x + K * n.x, (1.0f - K) * c.y + K * n.y, (1.0f - K) * c.z + K * n.z};
}

inline MP_float3 adjustColour(const State &st, const MP_float3 &c, const HSV &r)
{
    HSV x = toHSV(c.x, c.y, c.z);
    const float d = std::fabs(r.h - x.h);
    const float w = MP_maxf(0.0f, 1.0f - MP_minf(d, 360.0f - d) / 360.0f - st.T) / (1.0f - st.T)
        * (1.0f - std::fabs(r.s - x.s)) * (1.0f - std::fabs(r.v - x.v));
    x.v = clampUnit(x.v + w * st.e * 0.25f);
    x.s = MP_clampf(x.s + w * st.s * x.s * 2.0f, 0.001f, 1.0f);
    x.h += st.h * w;
    if (x.h < 0.0f)
        x.h += 360.0f;
    return toRGB(x.h, x.s, x.v);
}

template <MP_float3 (*Colour)(const State &, const MP_float3 &, const HSV &)>
void fastBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const HSV ref = toHSV(st.ref[0], st.ref[1], st.ref[2]);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    for (std::size_t i = first; i < end; ++i)
        store3(st.dst + i * 3, Colour(st, working(st.src + i * 3), ref));
}

template <MP_float3 (*Colour)(const State &, const MP_float3 &, const HSV &)>
void fullBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const HSV ref = toHSV(st.ref[0], st.ref[1], st.ref[2]);
    fullPointBand(job, st, st.src, st.geometryRow, [&](const MP_float3 &o, std::size_t) { return Colour(st, o, ref); });
}

int start(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, int layerRow)
{
    State &st = s_state;
    if (const int rc = startPointState(st, width, height, src, dst, params, layerRow + 1))
        return rc;
    st.h = (MP_paramValue(params, 0, 0) - 0.5f) * 360.0f;
    st.s = MP_paramValue(params, 1, 0) * 2.0f - 1.0f;
    st.e = MP_paramValue(params, 2, 0) * 2.0f - 1.0f;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.mode = comboMode(params, layerRow);
    st.opacity = comboOpacity(params, layerRow);
    st.geometryRow = layerRow + 1;
    st.params = params;
    return 0;
}

} // namespace mphsl
} // namespace

int MP_calcPixelHSL(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    using namespace mphsl;
    if (const int rc = start(width, height, src, dst, params, 4))
        return rc;
    State &st = s_state;
    runTablePass(maskTask, &st, params, threadCount());
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? fullBand<hslColour> : fastBand<hslColour>, &st,
                 params, width, height, 8);
    return 0;
}

int MP_calcPixelAdjustHSL(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace mphsl;
    if (const int rc = start(width, height, src, dst, params, 5))
        return rc;
    State &st = s_state;
    st.T = std::pow(MP_paramValue(params, 3, 0), 0.1f) * 0.4f + 0.55f;
    for (int c = 0; c < 3; ++c)
        st.ref[c] = MP_paramValue(params, 4, 2 + c);
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? fullBand<adjustColour> : fastBand<adjustColour>, &st,
                 params, width, height, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/MP_operatordescriptor.h"

MP_OperatorList MP_operators_hsl()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHSL", .place = 125, .run = MP_calcPixelHSL, .halo = MP_haloFixed(0), .splineRow = 3,
         .geometryRow = 5, .neutral = &MP_neutralHSLOff},
        {.name = "MP_calcPixelAdjustHSL", .place = 126, .run = MP_calcPixelAdjustHSL, .halo = MP_haloFixed(0),
         .geometryRow = 6},
    };
    return kOperators;
}
