#pragma once
// Non-local means per colour channel: the HD, UHD and U2HD chroma denoise
// and the HD chroma sharpen. Tops: (width, height, source, destination, 6,
// 6, params) -> 0, -1 without the scratch buffer (nothing written), -2 for
// a missing image or block, -7 for a width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelDeNoiseHD;
MP_Operator MP_calcPixelDeNoiseUHD;
MP_Operator MP_calcPixelDeNoiseU2HD;
MP_Operator MP_calcPixelHDSharpen;
