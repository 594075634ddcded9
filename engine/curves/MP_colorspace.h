#pragma once
// Colour-space conversion: every pixel of an RGB48 image through two 3 x 3
// matrices in a row, the image's RGB to XYZ (row 3, p[3][0..8], row by row)
// and XYZ to the working RGB (row 4, p[4][0..8]). The exposure loader runs it
// by kernel name on its full-size image in place. Fixed point: each
// coefficient becomes trunc(c x 1024); XYZ keeps two extra bits (>> 8), the
// result is shifted back (>> 12) and clamped to 0..65535. No combo, no
// geometry, no progress, nothing allocated.
#include "engine/base/MP_params.h"

// src and dst may be the same buffer. Returns 0; -2 without an image or
// block, -7 for a width or height below 1.
MP_Operator MP_calcPixelColorSpaceConversion;

// Band worker: rows [ystart, yend) of the family state's source into its
// destination.
void MP_MT_CalcColorSpaceConversion(TaskFuncParams job);

// trunc(c x 1024) as the conversion uses it; NaN and values beyond +-2^20
// read 0 and +-2^20, so that no conversion leaves the int range.
int MP_colorSpaceCoefficient(float c);
