#pragma once
// Lays a finished effect image over its source image with a layer method, an
// opacity (0..1) and the geometry sets of a prepared parameter block (null or
// geometry_needed 0: none), writing the result into the destination. The
// destination may be the source; the effect image is used as work space and
// is overwritten. Returns what MP_blendLayerImage returns (0, -2, -7).
#include "engine/base/MP_params.h"

int MP_blendEffectLayerWorker(int width, int height, const unsigned short *source, unsigned short *effect,
                              unsigned short *destination, int layerMethod, float opacity,
                              const MP_Params *geometry);
