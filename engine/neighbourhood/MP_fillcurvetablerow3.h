#pragma once
// Curve table of the spline in parameter row 3.
#include "MP_params.h"

// Entries [ystart, yend) of MP_curveTable: the six-point spline of row 3 at
// i / 65535, clamped to 0..1. Reads no family state.
void MP_MT_FillCurveTableRow3(TaskFuncParams job);
