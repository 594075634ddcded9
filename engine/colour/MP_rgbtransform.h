#pragma once
// RGB transform and weighed colour channels: per-channel stretches through a
// temporary image, blended over the source by the family's shared layer and
// geometry band task.
//
// RGBTransform rows: per channel red (0, 1, 2), green (3, 4, 5), blue (6, 7,
// 8) a black point, a gamma (0.5 neutral; exponent 1 + 0.99 sign(u) |u|^1.5,
// u = 1 - 2 x slider) and a white point (black above white becomes white -
// 0.001); 9 layer combo, 10 geometry. The black point acts at 0.975 of its
// value.
// WeighedRGB rows: 0, 1, 2 the clip share of red, green, blue (0.25 x
// s^1.5 + 0.0001): each channel's darkest pixels up to that share become 0,
// the rest is scaled so that full scale stays; 3 layer combo, 4 geometry.
//
// RGB48 source and destination (may be one buffer); the temporary image is
// always RGB48, whatever the pixel-size arguments say. 0 done, -1 the
// temporary image (or the geometry tables) not to be had (destination
// untouched), -2 missing buffer or block, -7 width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelRGBTransform;
MP_Operator MP_calcPixelWeighedRGB;

// RGBTransform's mapping of one channel: black, white point and exponent
// from the three sliders.
void MP_getRGBTransformChannel(float blackSlider, float gammaSlider, float whiteSlider, float *black, float *white,
                               float *exponent);
