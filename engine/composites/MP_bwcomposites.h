#pragma once
// Black and white point and dynamic luminance composites: operators that run
// the gradation curve and the black and white point mapping with parameter
// rows they compute themselves, on private copies of the block, then lay the
// result over the source with their own layer mode, opacity and geometry.
//
// Rows:
//   WeighedBW, HalfWeighedBW  0 spread, 1 combo, 2 geometry
//   DynamicLuminance,
//   DoubleDynamicLuminance    0 intensity, 1 compression, 2 combo, 3 geometry
//   HistogramEqualize         0 strength, 1 combo, 2 geometry (passed on)
//
// The weighted black and white point writes lummin / lummax into the block
// it is given; histogram equalisation writes its curve into row 0 and the
// truncated layer mode into p[1][0] of the block it is given.
//
// Results: 0; -1 when a buffer cannot be had or an operator of the chain
// fails (destination untouched then); -2 without an image or block; -7 for
// a width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelWeighedBW;
MP_Operator MP_calcPixelHalfWeighedBW;
MP_Operator MP_calcPixelDynamicLuminance;
MP_Operator MP_calcPixelDoubleDynamicLuminance;
MP_Operator MP_calcPixelHistogramEqualize;

// The four inner knot heights (x = 0.2, 0.4, 0.6, 0.8) of the dynamic
// luminance curve for the intensity and compression sliders.
void MP_dynamicLuminanceKnots(float intensity, float compression, float y[4]);
