#pragma once
// Grey-level erosion and dilation of colour images. Each pass moves every
// pixel towards the weighted mean colour of the pixels of its 3 x 3
// neighbourhood that are darker (erosion) or brighter (dilation) than the
// pixel itself.
//
// Rows: 0 radius (number of passes x 10, the last one partial), 1 sharpness
// (fall-off of the 3 x 3 weights), 2 masking curve, 3 layer mode and
// opacity in percent, 4 geometry. Read the source, write the destination
// (the same buffer is allowed); the pixel-size arguments are not read.
// A radius below 0 counts as 0 (an exact copy). Results: 0, -1 when a
// buffer or the geometry tables cannot be had (destination untouched), -2,
// -7 as usual.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelErode;
MP_Operator MP_calcPixelDilate;

// The pass weight e of pass k (0-based) for a radius slider value:
// 1 for every pass but the last, which takes the fractional part. Fills at
// most `capacity` weights and returns the number of passes (1..11).
int MP_morphologyPassWeights(float radius, float *weights, int capacity);
