#pragma once
// Three further members of the soft contrast family, each on its own plane:
//
// MP_calcPixelSoftContour rows: 0 smoothing (blur factor 0.05 x + 0.05),
// 1 strength c = 6x - 3, 2 masking curve, 3 layer mode and opacity in
// percent, 4 geometry. The plane says whether a pixel is brighter or darker
// than its 7 x 7 neighbourhood.
//
// MP_calcPixelSoftRGBContrast rows: 0 smoothing (0.025 x + 0.005), 1 glow
// c = 2x, 2 masking curve, 3 layer, 4 geometry. Every channel is compared
// with its own blurred plane.
//
// MP_calcPixelSoftBorderlight rows: 0 smoothing (0.25 x + 0.05), 1 strength
// c = 8x - 4, 2 left, 3 right, 4 top, 5 bottom border values, 6 masking
// curve, 7 layer, 8 geometry. The four border values fade into the middle
// through the blur.
//
// All three work in place on the destination: a caller that hands two
// different buffers gets the source copied into the destination first. They
// read no luminance weights (their luminance is a fixed channel mix) and not
// the pixel-size arguments. Results: 0, -1 when the plane memory or the
// geometry tables cannot be had (image untouched), -2, -7 as usual.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelSoftContour;
MP_Operator MP_calcPixelSoftRGBContrast;
MP_Operator MP_calcPixelSoftBorderlight;
