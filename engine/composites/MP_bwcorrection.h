#pragma once
// White correction: the white and the black end of the tonal range each
// corrected in brightness and in cyan, magenta and yellow cast, by channel
// and luminance curves whose knots follow the image's median luminance.
// Rows: 0 white, 1..3 cyan, magenta, yellow of the white end, 4 black,
// 5..7 cyan, magenta, yellow of the black end, 8 combo, 9 geometry. Sliders
// at 0.5 run no step (the source is laid over itself).
//
// Results: 0; -1 when the result buffer cannot be had or a step fails
// (destination untouched); -2 without an image or block; -7 for a width or
// height below 1.
//
// Fog reduction: rows 0 strength, 1 combo, 2 geometry. A weighted black and
// white point, darker highlights and, from strength 0.001 on, local
// contrast over a wide window.
// Luminance flattening: rows 0 strength, 1 softness, 2 brightness, 3 base
// colour, 4 combo, 5 geometry. Colour and detail are reduced and pulled in
// where the area is flat and its grey is near the base colour's luminance;
// strength 0 returns the source exactly.
// Both divide the dispatcher's stored progress scale among their steps (by 3
// and by 2) and move its offset on; the change stays for the rest of the
// run. Both return -1 without a progress report when a buffer cannot be had.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelBWcorrection;

// Knot heights of a white (white = true) or black curve with lift v for the
// median term M (-1..1): x[0..3] and y[0..3] of the four inner knots.
void MP_bwCorrectionKnots(bool white, float v, float M, float x[4], float y[4]);

MP_Operator MP_calcPixelReduceFog;
MP_Operator MP_calcPixelFlattenLuminance;
