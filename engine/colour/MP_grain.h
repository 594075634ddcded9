#pragma once
// Synthetic film grain. Every call restarts the engine's random generator
// from a fixed seed and advances it by the current frame index: a still
// image always gets the same grain, every video frame its own.
//
// MP_calcPixelAddGrain rows: 0 grain (amplitude), 1 smoothing (box blur of
// the noise), 2 masking curve, 3 layer mode and opacity in percent,
// 4 geometry. MP_calcPixelFractalGrain and its HSV and HSL members rows:
// 0 ISO (amplitude), 1 random (reseeding count x 1000), 2 iterations
// (octaves x 50), 3 masking curve, 4 layer, 5 geometry; the HSV and HSL
// members add the grain to the value or the lightness only.
//
// All read the source and write the destination (the same buffer is
// allowed); the pixel-size arguments are not read. Results: 0, -1 when a
// grain buffer or the geometry tables cannot be had (destination untouched),
// -2 missing buffer or block, -7 size below 1. The fractal members report
// progress 1 after their octaves, before the main pass.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelAddGrain;
MP_Operator MP_calcPixelFractalGrain;
MP_Operator MP_calcPixelFractalHSVGrain;
MP_Operator MP_calcPixelFractalHSLGrain;
