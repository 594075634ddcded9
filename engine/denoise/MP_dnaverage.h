#pragma once
// 3 x 3 averaging denoisers: the edge-weighted average of the chain
// ("Entrauschen", also run by the film-type step and a style preset) and the
// light sub-average pass the pipeline runs after tone mapping.
//
// Tops: (width, height, source, destination, 6, 6, params) -> 0, -1 when the
// result buffer cannot be had (destination untouched), -2 for a missing
// image or block, -7 for a width or height below 1. They write into the
// engine's scratch buffer and copy it to the destination at the end; a run
// ended by the stop flag leaves the destination as it was. Source and
// destination may be the same image.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelDeNoiseAverage;
MP_Operator MP_calcPixelSubDeNoiseAverage;
