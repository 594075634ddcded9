#pragma once
// HDR weighting operators: each computes, for one exposure of a bracketed
// series, a grey16 weight map (1 = least, 65535 = full weight) from the
// exposure's RGB48 pixels.
//
// Common call form: (width, height, RGB48 source, grey16 destination, source
// bytes per pixel, destination bytes per pixel, parameters). The pixel sizes
// are not read. Parameter rows (first value of each row):
//   p[0][0] kernel radius 0..1 (x 50 x preview scaling x kernel multiplier)
//   p[1][0] bilateral exponent, bp = (1 - p[1][0]) x 1.99 + 0.001
//   p[2][0] exposure weight, W = (2 p[2][0])^3 (HDRaverage: the weight itself)
//   p[3][0] day-night centre n: levels near n weigh more
//   p[5][0] level exponent e
// plus the luminance weights lumr/lumg/lumb; the neighbourhood members also
// read loopstep, previewscalingfactor, unit_kernel_multiplier,
// cpu_loopstep_mulitplier and the row half widths lx prepared by the kernel
// runner. Non-finite parameter values read as 0.
//
// Results: 0 map written; -1 working memory missing (nothing written);
// -2 missing source, destination or parameters; -7 width or height below 1.
// The work runs in row bands on job group 0; only one member runs at a time.
#include "engine/base/MP_params.h"

// Per-pixel measures.
MP_Operator MP_calcPixelHDRaverage;
MP_Operator MP_calcPixelFastHDRentropy;
MP_Operator MP_calcPixelFastHDRmaxentropy;
MP_Operator MP_calcPixelFastHDRabsdist;
MP_Operator MP_calcPixelFastHDRrgbabsdist;
MP_Operator MP_calcPixelFastHDRrgrbgb;
MP_Operator MP_calcPixelFastHDRdistance;

// Neighbourhood measures: a window of radius r > 1 (sampled with the
// quality step where the member uses it) or, for r = 1, the pixel and its
// four clamped cross neighbours.
MP_Operator MP_calcPixelHDRlinear;
// A black pixel has no defined log level: log differences that are not
// finite count as no contrast, and a pixel without any finite difference in
// its neighbourhood gets the least weight.
MP_Operator MP_calcPixelHDRloglinear;
MP_Operator MP_calcPixelHDRquadriclinear;
MP_Operator MP_calcPixelHDRsatlig;
MP_Operator MP_calcPixelHDRlumentropy;
MP_Operator MP_calcPixelHDRlumrgb;
MP_Operator MP_calcPixelHDRdetail;
MP_Operator MP_calcPixelHDRrgbdetail;
