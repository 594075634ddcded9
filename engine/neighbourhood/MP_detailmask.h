#pragma once
// The detail mask of a grey16 plane, as the mask services offer it to the
// rest of the program (series analysis, masks of the operators).
#include "MP_params.h"

// Writes into out (width x height values) the detail mask of the plane in:
// a weighted 3 x 3 variance through a power curve that flattens with the
// strength; lumAdd adds a share of bright (> 0) or dark (< 0) luminance;
// a negative sign inverts the result. The curve's table is rebuilt when
// rebuild is not 0 and the strength changed. bands: row bands of the work.
// Does nothing when a plane is missing or a side is below 1.
void MP_calcDetailMask(float strength, float lumAdd, float sign, int rebuild, int bands, int width, int height,
                       const unsigned short *in, unsigned short *out, const MP_Params *params);
