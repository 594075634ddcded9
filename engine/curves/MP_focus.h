#pragma once
// Focus: an edge-preserving blur (spatial Gaussian exp(-d^2 / (2 r^2)) times
// 1 / (|luminance difference| + 0.25)) blended back towards the sharp source
// by alpha = A^4 / (d^2 + A^2)^2, 1 at the focus centre and falling with the
// distance d from it (in units of the shorter side).
//
// Rows: 0 blur radius (x 500 px), 1 focus size, 2 focus centre position,
// 3 layer mode and opacity, 4 geometry. The panorama mode is not read.
//
// Works in the scratch buffer, so src and dst may be the same image. Returns
// 0; -1 when the luminance plane, the scratch buffer or the geometry tables
// cannot be had (dst not written); -2 without a buffer or block; -7 for a
// width or height below 1. A run ended by the engine's stop flag returns 0
// and leaves dst as it was.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelFocus;

// Entries [ystart, yend) of 0..65535: 1 / (i / 65535 + 0.25) into the
// difference table at 65536 + i and 65535 - i.
void MP_MT_CalcFocusDiffTable(TaskFuncParams job);
void MP_MT_CalcFocusMasked(TaskFuncParams job);
void MP_MT_CalcFocusPlain(TaskFuncParams job);
