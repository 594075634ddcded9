#pragma once
// The denoise operators' name for the toolkit's luminance plane worker: rows
// [ystart, yend) of the family state's source into its luminance plane,
// L = (wb B + wg G + wr R) >> 14 with the weights trunc(lum x 16384) of the
// task's block.
#include "engine/base/MP_params.h"

void MP_MT_CalcLuminancePlaneDenoise(TaskFuncParams job);
