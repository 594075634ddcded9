#pragma once
// Small-radius sharpeners: each pixel's luminance is stretched within the
// luminance range of its 3 x 3 neighbourhood and its R, G and B are scaled
// by the resulting factor (hue and saturation stay).
#include "engine/base/MP_params.h"

// Rows: 0 strength, 1 masking spline, 2 layer mode and opacity, 3 geometry.
// 0, -1 when the scratch buffer cannot be had (dst untouched), -2 without an
// image or block, -7 for a bad size. src and dst may be the same image.
MP_Operator MP_calcPixelSharpen;
// Internal kernel run by name: rows 0 strength, 1 neighbourhood share (0
// ignores the neighbourhood, 1 uses its full range), 2 geometry. Results as
// above.
MP_Operator MP_calcPixelSubSharpen;

void MP_MT_CalcSharpenMasked(TaskFuncParams job);
void MP_MT_CalcSharpenPlain(TaskFuncParams job);
void MP_MT_CalcSubSharpenMasked(TaskFuncParams job);
void MP_MT_CalcSubSharpenPlain(TaskFuncParams job);
