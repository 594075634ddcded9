#pragma once
// Curve table of the spline in parameter row 3.
#include "engine/base/MP_params.h"

// Entries [ystart, yend) of MP_curveTable: the six-point spline of row 3 at
// i / 65535, clamped to 0..1. Reads no family state.
void MP_MT_FillCurveTableRow3(TaskFuncParams job);

// The same worker under the names other families start it by: the denoise
// and effect operators' spline table of row 3 and the masks' curve table
// (all read MP_curveTable).
inline void MP_MT_FillSplineTableRow3(TaskFuncParams job) { MP_MT_FillCurveTableRow3(job); }
inline void MP_calcMaskCurveTableWorker(TaskFuncParams job) { MP_MT_FillCurveTableRow3(job); }
