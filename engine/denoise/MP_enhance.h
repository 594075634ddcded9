#pragma once
// Edge enhancer ("Kantenverstärker"): every pixel's colour is scaled by a
// factor built from the signed square-root luminance differences to an
// edge-preserving, Gaussian-weighted window of its neighbourhood (a macro
// term and a micro term that acts more strongly in dark pixels), faded per
// luminance by the row-3 mask curve.
//
// Top: (width, height, source, destination, 6, 6, params) -> 0, -1 when the
// luminance plane cannot be had (destination untouched), -2 for a missing
// image or block, -7 for a width or height below 1. Source and destination
// may be the same image: the window is read from the luminance plane. The
// result is written straight to the destination.
#include "engine/base/MP_jobs.h"
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelEnhance;

// The luminance plane of the family state's source, rows [ystart, yend):
// the toolkit's plane worker under the name other operators start it by.
void MP_MT_EnhanceLuminance(TaskFuncParams job);
