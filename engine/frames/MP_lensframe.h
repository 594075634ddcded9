#pragma once
// Shared pieces of the hue, position, relief, lens and blur operators: the
// engine tables they fill besides the neighbourhood toolkit's, the main pass
// with a progress report every n-th wave, the distance from a drawn line,
// the reading of the layer row, and the end of a run that worked in the
// scratch buffer.
//
// These operators stand on the neighbourhood operator frame (frame part of
// the family record, schedules, final blend); one operator runs at a time,
// so the tables and the family records need no locks.
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdint>

// 65536 integers with no fixed content: filled before use in the same run.
extern std::int32_t MP_intPowTable[65536];
// A further float table of 65536 entries, filled before use in the same run.
extern float MP_auxFloatTable[65536];
// Gradient weights of the relief operators, offsets -500..500 at index
// 500 + k; each relief operator fills them with its own formula.
extern float MP_gradientWeightsSigned[MP_NBH_KERNEL_SIDE];
extern float MP_gradientWeightsAbs[MP_NBH_KERNEL_SIDE];

// Power-table workers over entries [ystart, yend) of 0..65536 (table
// schedule), exponent p = powExponent of the frame part of the record they
// get, so that every family's operators can start them:
// MP_MT_CalcPowTable: one-sided power table F[i] = powf(i / 65535, p).
// MP_MT_CalcPowTable16: MP_intPowTable N[i] = trunc(powf(max(1, i) / 65535, p) x 65535).
void MP_MT_CalcPowTable(TaskFuncParams job);
void MP_MT_CalcPowTable16(TaskFuncParams job);

namespace mp_lens {

using mp_nbh::kInv65535;

// Layer mode and opacity of a combo row, held to their ranges.
struct Layer {
    int mode;
    float opacity;
};
Layer readLayer(const MP_Params *params, int row);

// Geometry tables of a row; -1 when they cannot be had although the row holds
// sets (the sets would otherwise silently cover nothing), else 0.
int prepareGeometry(int width, int height, int row, MP_Params *params);

// The frame's pass schedule on the record `state`, with a progress report
// only after waves whose index is a multiple of `every` (1: after every
// wave).
void runPass(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int height, int every);
// runPass on mp_nbh::runRowPassSchedule: for workers whose rows depend on
// nothing but the row (see there).
void runRowPass(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int height, int every);

// True while the engine's stop flag is set: bands were (or will be) skipped,
// so a buffer the workers filled must not reach the destination.
bool stopped();

// Copies the scratch result into dst unless the run was stopped.
void finishFromScratch(const unsigned short *scratch, unsigned short *dst, int width, int height);

// The drawn line of a "line" control: end points in elements 0..3 of the
// row, fractions of the width and height (each held to -1..2).
struct Line {
    float x1, y1, dx, dy, l2;
};
Line readLine(const MP_Params *params, int row);

// Distance of the fractional position (u, v) from the infinite line through
// the end points; a line of zero length measures from its first point.
inline float lineDistance(const Line &l, float u, float v)
{
    const float lambda = ((u - l.x1) * l.dx + (v - l.y1) * l.dy) / l.l2;
    const float ex = u - (l.x1 + lambda * l.dx);
    const float ey = v - (l.y1 + lambda * l.dy);
    return sqrtf(ex * ex + ey * ey);
}

// Table index of a value 0..1: trunc(v x 65535) held to 0..65535 (NaN 0).
inline int tableIndex(float v)
{
    const float t = v * 65535.0f;
    if (!(t > 0.0f))
        return 0;
    return t >= 65535.0f ? 65535 : int(t);
}

inline float clamp01(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

// Geometry opacity of a pixel for a masked worker: 1 without geometry.
inline float geometryOpacity(int x, int y, const MP_FamilyState &st, const MP_Params *params)
{
    if (params->geometry_needed == 0)
        return 1.0f;
    return MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, params);
}

} // namespace mp_lens
