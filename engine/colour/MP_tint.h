#pragma once
// Colour tint (a bleach towards white) and red eyes: masked point operators.
//
// ColorTint rows: 0 strength c, 1 masking curve over luminance, 2 layer
// combo, 3 geometry. Each channel x becomes x + c x t x (65535 - x), t the
// masking curve at the pixel's luminance.
// RedEyes rows: 0 correction (threshold th = (1 - slider) x 5), 1 layer
// combo, 2 geometry. Red above th times the green-blue mean is moved
// towards that mean by t = min(1, (ratio - th) x 0.75).
//
// RGB48 source and destination (may be one buffer); the two pixel sizes are
// not read. 0 done, -1 geometry tables not to be had, -2 missing buffer or
// block, -7 width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelColorTint;
MP_Operator MP_calcPixelRedEyes;
