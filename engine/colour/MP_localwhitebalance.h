#pragma once
// Automatic local white balance: every pixel is compared with an
// edge-preserving weighted mean colour of its neighbourhood (weights fall
// off with distance and with luminance difference); channels that dominate
// the neighbourhood are lowered and weak ones raised.
//
// Rows: 0 radius (x 500 x previewscalingfactor x unit_kernel_multiplier
// pixels), 1 strength (x 0.45), 2 layer mode and opacity in percent,
// 3 geometry. The row half-widths lx of the block (filled by the kernel
// runner) shape the window. Reads the source, writes the destination (the
// same buffer is allowed); the pixel-size arguments are not read: the
// operator works on RGB48. Returns 0, -1 when the scratch buffer, the
// luminance plane or the geometry tables cannot be had (destination
// untouched), -2 for a missing buffer or block, -7 for a size below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelLocalWhitebalance;

// Gain of one channel: the squared normalised neighbourhood mean n of the
// three channels gives b = (nR + nG + nB) x 0.33333 + 1 and g = (b - n)^2.
// Exposed for tests.
void MP_localWhitebalanceGains(const float mean[3], float gain[3]);
