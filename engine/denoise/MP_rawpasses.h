#pragma once
// Passes of the RAW load path and the RAW adjustment that also serve the
// post-processing chain: the 3 x 3 median denoise (hot pixels), the combined
// pre-pass (luminance flattening, shadow step, white values, two colour
// matrices) and the RAW geometry correction (lens, perspective, rotation,
// zoom, trapezoid, stretch, aspect, scroll, optional auto-fit).
//
// Tops: (width, height, source, destination, 6, 6, params) -> 0, -1 when the
// result buffer cannot be had (destination untouched), -2 for a missing
// image or block, -7 for a width or height below 1. They write into the
// engine's scratch buffer and copy it to the destination at the end; a run
// ended by the stop flag leaves the destination as it was. Source and
// destination may be the same image.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelDeNoiseMedian;
MP_Operator MP_calcPixelCombinedPrePass;
MP_Operator MP_calcPixelRAWGeometry;

namespace mp_dn {
// Source position of destination pixel (x, y) under the RAW geometry of the
// block, with the zoom Z (p[4][0] + 1 without auto-fit). Returns whether it
// lies inside the source (X >= 0, Y >= 0, X < width - 1, Y < height - 1).
bool rawGeometryMap(const MP_Params *params, int width, int height, float zoom, int x, int y, float *X, float *Y);
} // namespace mp_dn
