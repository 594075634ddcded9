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
#include "MP_params.h"

int MP_calcPixelBWcorrection(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                             int dstBpp, MP_Params *params);

// Knot heights of a white (white = true) or black curve with lift v for the
// median term M (-1..1): x[0..3] and y[0..3] of the four inner knots.
void MP_bwCorrectionKnots(bool white, float v, float M, float x[4], float y[4]);
