#pragma once
// Original blend, colour mix and colour temperature: three masked point
// operators (layer combo in row 2, geometry in row 3).
//
// OriginalBlend: rows 0 strength b = 2 x slider - 1, 1 masking curve. Reads
// the current image from the destination and the unfiltered image (the
// chain's input) from the source: b = 1 restores the unfiltered image, 0
// keeps the current one, -1 doubles what the chain changed.
// ColorMix: rows 0 share a, 1 colour (columns 2, 3, 4; black counts as
// grey): the share a of each pixel becomes the colour brought to the
// pixel's luminance.
// ColorTemperature: rows 0 temperature (1000..14500 K on 0..1, neutral
// 0.353851852 = 5777 K), 1 masking curve: per-channel power curves.
//
// RGB48 images (source and destination may be one buffer); the two pixel
// sizes are not read. 0 done, -1 geometry tables not to be had, -2 missing
// buffer or block, -7 width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelOriginalBlend;
MP_Operator MP_calcPixelColorMix;
MP_Operator MP_calcPixelColorTemperature;

// The balanced red, green and blue exponents of ColorTemperature for the
// slider value t (0..1), each in 0..4.
void MP_getColorTemperatureExponents(float t, float out[3]);
