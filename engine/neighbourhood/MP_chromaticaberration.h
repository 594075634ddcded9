#pragma once
// Chromatic aberration correction: a pixel whose channels differ strongly
// from those of its neighbours of similar brightness (a colour fringe) is
// pulled towards its own grey luminance.
//
// Rows: 0 radius (1..50 px, up to 30 px used), 1 strength ("Schärfe"),
// 2 layer mode and opacity, 3 geometry.
#include "engine/base/MP_params.h"

// 0, -1 when the scratch buffer cannot be had (dst untouched), -2 without an
// image or block, -7 for a width or height below 1. src and dst may be the
// same image.
MP_Operator MP_calcPixelChromaticAberration;

// Entries [ystart, yend) of 0..65535: MP_diffPowTable at d = j and -1 - j
// holds 1 / (j / 65535 + 0.05), the luminance-difference weight.
void MP_MT_CalcChromaticAberrationTable(TaskFuncParams job);
void MP_MT_CalcChromaticAberrationMasked(TaskFuncParams job);
void MP_MT_CalcChromaticAberrationPlain(TaskFuncParams job);

namespace mp_nbh {
// Radius of the operator: trunc(slider x 30 x previewscalingfactor x
// unit_kernel_multiplier), 1..500.
int chromaticAberrationRadius(float slider, const MP_Params *params);
} // namespace mp_nbh
