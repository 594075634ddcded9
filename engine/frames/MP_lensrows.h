#pragma once
// What the hue, position, relief, tilt, blur and bokeh operators share on
// top of the lens frame: the masked walk, which lays each pixel's effect
// over the source by the layer and the geometry, and the plain walk, which
// stores the effect as it is (the effect is a functor inlined into the walk,
// so the walks cost no call per pixel); the start of a run; the loop of a
// table task; weighted colour sums and the fixed-point luminance weights.
// The run on the curves family's record is curves/MP_lensrun.h.
#include "engine/frames/MP_pointframe.h"
#include "engine/shared/MP_buffers.h"

#include <cstddef>
#include <cstdint>

namespace mp_lens {

using mp_point::family;

// Element index of pixel (x, y) of a 3-channel picture `width` wide.
inline std::size_t pixelAt(int x, int y, int width)
{
    return (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
}

// The columns a walk visits: first, first + step, ... below end (end < 0:
// to the right edge).
struct Columns {
    int first = 0;
    int end = -1;
    int step = 1;
};

// One pixel of a masked walk: effect(x, y, source colour, geometry opacity)
// laid over the source by the layer and the geometry; a pixel the geometry
// leaves out is copied.
template <class Effect>
inline void blendPixel(const MP_FamilyState &st, const MP_Params *params, int x, int y, Effect &effect)
{
    const std::size_t at = pixelAt(x, y, st.width);
    const MP_float3 source = mp_nbh::readPixel(st.source + at);
    const float t = geometryOpacity(x, y, st, params);
    if (t > 0.0f)
        mp_nbh::blendAndStore(source, effect(x, y, source, t), t, st.layerMode, st.layerOpacity, st.destination + at);
    else
        mp_nbh::storePixel(st.destination + at, source);
}

// The masked walk over the columns of row y.
template <class Effect>
void blendRow(const TaskFuncParams &job, int y, Columns columns, Effect &&effect)
{
    const MP_FamilyState &st = family(job);
    const int end = columns.end < 0 ? st.width : columns.end;
    for (int x = columns.first; x < end; x += columns.step)
        blendPixel(st, job.params, x, y, effect);
}

// The masked walk over the job's rows, row by row.
template <class Effect>
void blendRows(const TaskFuncParams &job, Effect &&effect, Columns columns = {})
{
    for (int y = job.ystart; y < job.yend; ++y)
        blendRow(job, y, columns, effect);
}

// The job's rows of the family state: colour(x, y, element index) stored as
// it is.
template <class Colour>
void storeRows(const TaskFuncParams &job, Colour &&colour, Columns columns = {})
{
    const MP_FamilyState &st = family(job);
    const int end = columns.end < 0 ? st.width : columns.end;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = columns.first; x < end; x += columns.step) {
            const std::size_t at = pixelAt(x, y, st.width);
            mp_nbh::storePixel(st.destination + at, colour(x, y, at));
        }
}

// The start of a run that writes dst directly: the call's check, then the
// geometry tables of the geometry row. 0, the check's code, or -1 when the
// tables cannot be had.
inline int startRun(int width, int height, const unsigned short *src, const unsigned short *dst, MP_Params *params,
                    int geometryRow)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    return prepareGeometry(width, height, geometryRow, params) != 0 ? -1 : 0;
}

// A scratch picture of width x height (in the scratch buffer) and the
// geometry tables of the geometry row; null when either cannot be had.
inline unsigned short *scratchAndGeometry(int width, int height, int geometryRow, MP_Params *params)
{
    auto *scratch =
        static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 6));
    return scratch && prepareGeometry(width, height, geometryRow, params) == 0 ? scratch : nullptr;
}

// The entries a table task fills: [ystart, yend) of the job held to
// 0..65536.
struct TableRange {
    int first, end;
};
inline TableRange tableRange(const TaskFuncParams &job)
{
    return {MP_clamp(job.ystart, 0, 65536), MP_clamp(job.yend, 0, 65536)};
}

// A table task's entries: fill(i, i / 65535) for each.
template <class Fill>
void fillTable(const TaskFuncParams &job, Fill &&fill)
{
    const TableRange range = tableRange(job);
    for (int i = range.first; i < range.end; ++i)
        fill(i, float(i) * kInv65535);
}

// Weighted sums of colour samples, added in the order given, and their mean.
struct WeightedSums {
    float w = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;

    void add(float weight, float cr, float cg, float cb)
    {
        w += weight;
        r += weight * cr;
        g += weight * cg;
        b += weight * cb;
    }
    // The mean into out; false when the weight is not above 0.
    bool mean(float out[3]) const
    {
        if (!(w > 0.0f))
            return false;
        out[0] = r / w;
        out[1] = g / w;
        out[2] = b / w;
        return true;
    }
};

// The luminance weights in 14-bit fixed point.
struct LumWeights14 {
    int r, g, b;
};
inline LumWeights14 lumWeights14(const MP_Params *params)
{
    return {mp_nbh::safeTrunc(params->lumr * 16384.0f), mp_nbh::safeTrunc(params->lumg * 16384.0f),
            mp_nbh::safeTrunc(params->lumb * 16384.0f)};
}

// Channels held to 0..1.
inline MP_float3 clamp01(const MP_float3 &c) { return {clamp01(c.x), clamp01(c.y), clamp01(c.z)}; }

} // namespace mp_lens
