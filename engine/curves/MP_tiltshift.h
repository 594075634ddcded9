#pragma once
// Tilt-shift gradients: three operators whose strength grows with the
// distance of each pixel from a drawn line (end points as fractions of the
// width and height; a line of zero length measures from its first point).
//
// TiltShift: box average of the window (radius x 500 px, thinned by the
// sampling step) mixed in three times with weight (min(2 d, 1))^e, none at
// all within weight 0.025 of the line; then a colour curve
// log(x + 1)^ct / log(2)^ct rescaled to keep the channel sum. Rows: 0 radius,
// 1 width, 2 colour, 3 line, 4 layer mode and opacity, 5 geometry. Works in
// the scratch buffer (src and dst may be the same image); -1 when the
// scratch buffer or the geometry tables cannot be had (dst not written).
//
// TiltColor: tints towards a colour by min(4 width x d, 1), optionally
// keeping the luminance. Rows: 0 width, 1 intensity, 2 line, 3 colour,
// 4 layer mode and opacity, 5 geometry.
//
// TiltGamma: applies x^g by K = min(d^(s + 1), 1). Rows: 0 brightness,
// 1 softness, 2 line, 3 layer mode and opacity, 4 geometry. Both workers keep
// black black: the masked one through F[0] = 0, the plain integer one by
// reading 0 for a channel value 0 (its table repeats N[1] at N[0]).
//
// All return 0 otherwise, -2 without a buffer or block, -7 for a width or
// height below 1. A TiltShift run ended by the engine's stop flag returns 0
// and leaves dst as it was.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelTiltShift;
MP_Operator MP_calcPixelTiltColor;
MP_Operator MP_calcPixelTiltGamma;

// TiltShift's tables: F = the colour curve, MP_curveTable = x^e.
void MP_MT_CalcTiltShiftTables(TaskFuncParams job);
void MP_MT_CalcTiltShiftMasked(TaskFuncParams job);
void MP_MT_CalcTiltShiftPlain(TaskFuncParams job);
void MP_MT_CalcTiltColorMasked(TaskFuncParams job);
void MP_MT_CalcTiltColorPlain(TaskFuncParams job);
void MP_MT_CalcTiltGammaMasked(TaskFuncParams job);
void MP_MT_CalcTiltGammaPlain(TaskFuncParams job);
