#pragma once
// Building block of the local contrast family that belongs to another
// operator family (the min-max luminance denoise) and is not in the engine
// yet. Kept private to this folder under its own name, so that the family
// that owns it can add the public function without a clash.
#include "MP_params.h"

namespace mp_nbh {

// Min-max luminance denoise, the plain path (layer mode 0, opacity 100, no
// geometry): per pixel the channels are scaled by one gain that pulls the
// luminance towards the mean of its 3 x 3 neighbourhood, damped where the
// neighbourhood's luminance range is large; the curve of row 1 fades it per
// luminance. Strength from p[0][0]. src and dst may be the same image.
// Progress: one report offset + scale at the end. Returns 0, -1 when the
// luminance plane cannot be allocated (dst not written), -2 without a buffer.
int denoiseMinMax(int width, int height, const unsigned short *src, unsigned short *dst, const MP_Params *params,
                  float progressOffset, float progressScale);

} // namespace mp_nbh
