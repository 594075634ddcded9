#pragma once
// Greyscale, colour filter and colour intensity: three masked point
// operators.
//
// Greyscale rows: 0..5 weights of red, yellow, green, cyan, blue and violet
// (weight = 2 x slider; 0.5 everywhere gives the plain channel mean x
// 0.3333), 6 layer mode and opacity in percent, 7 geometry sets.
// ColorFilter rows: 0 filter hue on the wheel red, yellow, green, cyan,
// blue, magenta, 1 filter strength d = 4 x slider (above 1.25 the weak
// channels of the filter turn negative, kept as the looks rely on it),
// 2 decolouring, 3 layer combo, 4 geometry.
// ColorIntensity rows: 0 strength (curve exponent as for the vibrance), 1
// masking curve over luminance, 2 layer combo, 3 geometry; every channel
// first becomes v / 65535 x 0.999 + 0.001, so black comes out as 65.
//
// All three: RGB48 source and destination (may be the same buffer), the two
// pixel sizes are not read; 0 done, -1 geometry tables not to be had
// (destination untouched), -2 missing buffer or block, -7 width or height
// below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelGreyscale;
MP_Operator MP_calcPixelColorFilter;
MP_Operator MP_calcPixelColorIntensity;

// The filter colour of ColorFilter for hue slider h01 and strength d:
// out[0..2] = R, G, B weights.
void MP_getColorFilterWeights(float h01, float d, float out[3]);
