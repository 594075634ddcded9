#pragma once
// Min-max luminance denoise ("Entrauschen (Min-Max)"): every pixel's
// channels are scaled by one gain that pulls its luminance towards the mean
// of its 3 x 3 neighbourhood, damped where the neighbourhood's luminance
// range is large; the row-1 curve fades it per luminance, read at the
// pixel's own luminance. Also the luminance pre-smoothing of the local
// contrast operators.
//
// Top: (width, height, source, destination, 6, 6, params) -> 0, -1 when the
// luminance plane cannot be allocated (destination untouched), -2 for a
// missing image or block, -7 for a width or height below 1. Source and
// destination may be the same image. Overwrites MP_curveTable, the family
// spline table and the geometry tables.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelDeNoiseMinMax;

namespace mp_dn {
// The top's work for callers inside another operator: its progress rises to
// `progressShare` of the stored progress range (reported after sub-passes
// 0, 8, 16 ...). `scale`: the picture's size relative to the full-size one
// (0 < scale < 1, a preview): the 3 x 3 window's samples then lie `scale`
// pixels apart, read between the pixels, so that the preview is pulled as
// the full-size picture is; any other value reads the plain window.
int deNoiseMinMax(int width, int height, const unsigned short *src, unsigned short *dst, MP_Params *params,
                  float progressShare, float scale = 1.0f);
} // namespace mp_dn
