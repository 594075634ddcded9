#pragma once
// Gradation curves: a six-knot tone curve C applied through the luminance L
// of each pixel, all three channels scaled by C(L) / L.
//
// Rows: 0 the curve (six points, x at even, y at odd elements; the end knots
// are pinned at -0.01 and 1.01), 1 layer mode and opacity, 2 geometry.
#include "engine/base/MP_params.h"
#include "engine/curves/MP_curvesstate.h"

// Gain table in the one-sided power table (the fast path takes it from a
// cache of the last few curves instead). src and dst may be the same
// image. Returns 0; -2 without a buffer or block, -7 for a width or height
// below 1.
MP_Operator MP_calcPixelGradationLagrange;

// The same for a curve edited on a square-root scale: the twelve values of
// row 0 of the given block are replaced by their squares (also when the call
// fails). Gain table in the scratch buffer. Returns 0, -1 when the table or
// its work buffer cannot be had (dst not written), -2, -7 as above.
MP_Operator MP_calcPixelLogGradationLagrange;

// The gain table (65536 entries) of the curve in row 0 of the block: with
// `cached` as the fast path takes it from the last few curves' tables,
// otherwise built afresh. Returns 0, -1 without memory, -2 without a block or
// table.
int MP_getGradationGainTable(const MP_Params *params, float *table, bool cached);

// Band workers (MP_Params in `params`, MP_curvesState in `shared`).
// Entries [ystart, yend) of the family state's gain table: C(x) / x, entry 0 = 0.
void MP_MT_CalcGradationGainTable(TaskFuncParams job);
void MP_MT_CalcGradationMasked(TaskFuncParams job);
void MP_MT_CalcGradationPlain(TaskFuncParams job);
void MP_MT_CalcLogGradationPlain(TaskFuncParams job);
