#pragma once
// The pixel walks the hue, position, relief, tilt and blur operators share:
// the masked walk, which lays each pixel's effect over the source by the
// layer and the geometry, and the plain walk, which stores the effect as it
// is. The effect is a functor inlined into the walk, so the walks cost no
// call per pixel.
#include "frames/MP_pointframe.h"

#include <cstddef>

namespace mp_lens {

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
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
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
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const int end = columns.end < 0 ? st.width : columns.end;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = columns.first; x < end; x += columns.step) {
            const std::size_t at = pixelAt(x, y, st.width);
            mp_nbh::storePixel(st.destination + at, colour(x, y, at));
        }
}

// The start of every run of these operators: the call's check, then the
// geometry tables of the geometry row. 0, the check's code, or -1 when the
// tables cannot be had.
inline int startRun(int width, int height, const unsigned short *src, const unsigned short *dst, MP_Params *params,
                    int geometryRow)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    return prepareGeometry(width, height, geometryRow, params) != 0 ? -1 : 0;
}

// The main pass (runPass) of the masked worker where the layer or the
// geometry asks for it, else of the plain worker.
inline void runChosenPass(const Layer &layer, MP_WorkerFunc masked, MP_WorkerFunc plain, const MP_Params *params,
                          int height, int every)
{
    runPass(mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params) ? masked : plain, params, height, every);
}

// runChosenPass on runRowPass.
inline void runChosenRowPass(const Layer &layer, MP_WorkerFunc masked, MP_WorkerFunc plain, const MP_Params *params,
                             int height, int every)
{
    runRowPass(mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params) ? masked : plain, params, height, every);
}

// Channels held to 0..1.
inline MP_float3 clamp01(const MP_float3 &c) { return {clamp01(c.x), clamp01(c.y), clamp01(c.z)}; }

} // namespace mp_lens
