#pragma once
// Gradient sharpen and soften: local contrast with a fixed radius and an
// extreme strength (strongest for sharpening, flattening for softening),
// blended into the image through an edge mask built from a luminance
// gradient: along contours for sharpening, in flat areas for softening.
//
// Rows: 0 radius (hidden), 1 "Konturen", 2 strength, 3 quality (hidden, not
// read), 4 masking spline (handed to local contrast), 5 layer mode and
// opacity, 6 geometry.
#include "engine/base/MP_params.h"

// 0; -1 when a buffer cannot be allocated or the local contrast step fails
// (dst untouched); -2 without an image or block, -7 for a bad size. A run
// stopped by the engine's stop flag returns 0 with dst untouched. Rows 0 to
// 5 and lx of the block hold on return what they held before. src and dst
// may be the same image.
MP_Operator MP_calcPixelGradientHDSharpen;
MP_Operator MP_calcPixelGradientSoften;

// Rows of the family state's source into its float plane: the 14-bit
// fixed-point luminance x (1 / 65535).
void MP_MT_CalcFloatLuminancePlane(TaskFuncParams job);
// Entries [ystart, yend): one-sided power table (i / 65535)^e, e = the
// family state's exponent.
void MP_MT_CalcGradientPowTable(TaskFuncParams job);
// Edge mask rows (strong gradient high) and its inverse (flat areas high).
void MP_MT_CalcGradientMask(TaskFuncParams job);
void MP_MT_CalcGradientMaskInverse(TaskFuncParams job);
void MP_MT_CalcGradientBlendMasked(TaskFuncParams job);
void MP_MT_CalcGradientBlendPlain(TaskFuncParams job);
