#pragma once
// Vignette and centre light: exposure by the distance of each pixel from a
// chosen centre, measured in units of the shorter side (aspect 0, a circle)
// or in fractions of width and height (aspect 1, the image's proportions).
//
// Vignette multiplies by the falloff w = c^(3 q), c the cosine of the ray
// through the pixel at distance A = 2 - |I|, q = (5 x sharpness + 1)^2; a
// brightening intensity (I > 0) divides by w instead. A non-grey colour tints
// the outer zone. Rows: 0 intensity, 1 sharpness, 2 aspect, 3 centre
// position, 4 tint colour, 5 layer mode and opacity, 6 geometry.
//
// CenterLight raises each channel to an exponent that depends on the
// distance: 1 - t m in the middle zone (distance below 0.5), (u b + 1)^3
// outside. Rows: 0 middle, 1 borders, 2 aspect, 3 centre position, 4 layer
// mode and opacity, 5 geometry.
//
// Point operators: src and dst may be the same image. Returns 0; -1 when the
// geometry tables cannot be had (dst not written); -2 without a buffer or
// block; -7 for a width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelVignette;
MP_Operator MP_calcPixelCenterLight;

// Entries [ystart, yend) of the one-sided power table: (i / 65535)^(3 q),
// q the vignette's table base in the curves record.
void MP_MT_CalcVignetteTable(TaskFuncParams job);
void MP_MT_CalcVignetteMasked(TaskFuncParams job);
void MP_MT_CalcVignettePlain(TaskFuncParams job);
void MP_MT_CalcCenterLightMasked(TaskFuncParams job);
void MP_MT_CalcCenterLightPlain(TaskFuncParams job);
