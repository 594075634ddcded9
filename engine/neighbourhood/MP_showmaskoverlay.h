#pragma once
// View of a detail mask laid over an operator's result.
#include "engine/base/MP_params.h"

// Rows [ystart, yend) of the family state's `destination` (RGB48, read and
// written in place): with L the `luminance` plane, M the `maskPlane`, the
// amount b = `maskViewAmount` (0..16384) and the curve `maskViewCurve`
// (MP_curveTable when not set), c = trunc(curve[L] x 16383), g = (c x M) >> 14,
// each channel v becomes (b g + (16384 - b) v) >> 14. With prepared geometry
// (row `maskViewGeometryRow`) the pixel's opacity t mixes old and new; a
// pixel with t not above 0 keeps its value.
void MP_MT_ShowMaskOverlay(TaskFuncParams job);
