#pragma once
// Colour scheme from a reference picture: a 17 x 17 x 17 colour LUT built
// from the tonal distribution of a small picture per channel and from how
// saturated the picture is at each hue, adjusted by the operator's sliders
// and applied to the image.
//
// Rows: 0 type (reference picture in texture slot 950 + trunc(x x 29 + 0.05),
// 16-bit RGB), 1 intensity, 2 brightness, 3 contrast, 4 colour, 5 sky blue
// and 6 skin tones (protection 1 - x), 7 layer mode and opacity in percent,
// 8 geometry. Reads the source, writes the destination (the same buffer is
// allowed). Returns 0; -1 when the reference slot is empty or a table or
// buffer cannot be had (destination untouched, no progress, no table
// applied); -2, -7 as usual.
#include "engine/base/MP_params.h"

#define MP_COLORHARMONIC_FIRST_SLOT 950
#define MP_COLORHARMONIC_SLOTS 30

MP_Operator MP_calcPixelColorHarmonic;

// Builds the LUT (N^3 cells of red, green, blue, red varying fastest) of a
// picture of W x H 16-bit RGB texels. Mode 2 weights colours by how
// saturated the picture is at their hue. Returns 0, -2 without a picture,
// LUT or with N outside 2..64, -1 when the histograms cannot be allocated;
// the LUT is written only on 0.
int MP_calcLUTfromPicture(const unsigned short *texels, int W, int H, float *lut, int N, int mode);
