#pragma once
// Hue, saturation and value shifts in the HSV model.
//
// HSL rows: 0 hue shift ((slider - 0.5) x 360 degrees), 1 saturation shift
// (2 x slider - 1), 2 value shift (2 x slider - 1), 3 masking curve over
// luminance, 4 layer combo, 5 geometry. Every pixel goes to HSV and back,
// also at the defaults: a grey pixel has hue 0 (red) and saturation 0.001 /
// V, so it comes back a trace red, and raising the saturation tints grey
// areas (kept as presets rely on it).
// AdjustHSL rows: 0..2 the same shifts, 3 tolerance (0.55 .. 0.95), 4
// reference colour (columns 2, 3, 4), 5 layer combo, 6 geometry: only pixels
// close to the reference colour in hue, saturation and value are shifted.
//
// RGB48 source and destination (may be one buffer); the two pixel sizes are
// not read. 0 done, -1 geometry tables not to be had, -2 missing buffer or
// block, -7 width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelHSL;
MP_Operator MP_calcPixelAdjustHSL;
