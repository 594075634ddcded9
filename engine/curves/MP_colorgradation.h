#pragma once
// Tone value adjustment and channel gradation curves.
//
// AdjustLuminance: a tone curve through ten knots at x = k / 9 (ends (0, 0)
// and (1, 1), rows 0..7 the heights of the eight inner knots), applied as
// the luminance gain C(L) / L to all three channels; 8 combo, 9 geometry.
// Gain table in the scratch buffer; a weight buffer of the image's size is
// allocated per call and used when the pre-pass asks for channel weights.
//
// ColorGradation: one six-knot curve per channel (rows 0, 1, 2: red, green,
// blue) evaluated at the pixel's luminance, each channel scaled by its own
// gain C_c(L) / L; 3 combo, 4 geometry. LogColorGradation: the same for
// curves edited on a square-root scale: the 36 values of rows 0..2 of the
// given block are replaced by their squares first (also when the call fails).
//
// Results: 0; -1 when the scratch table, the weight buffer or the geometry
// tables cannot be had (destination untouched); -2 without an image or
// block; -7 for a width or height below 1.
#include "engine/base/MP_params.h"
#include "engine/curves/MP_curvesstate.h"

MP_Operator MP_calcPixelAdjustLuminance;
MP_Operator MP_calcPixelColorGradation;
MP_Operator MP_calcPixelLogColorGradation;

// Band workers (MP_Params in `params`, MP_curvesState in `shared`; the three
// tables lie one after the other at the family state's gainTable).
void MP_MT_CalcColorGradationTables(TaskFuncParams job);
void MP_MT_CalcColorGradationMasked(TaskFuncParams job);
void MP_MT_CalcColorGradationPlain(TaskFuncParams job);
