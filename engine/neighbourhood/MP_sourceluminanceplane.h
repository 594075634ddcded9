#pragma once
// Luminance plane of the family state's source image, or of its pre-smoothed
// copy while the pre-pass flag word asks for one.
#include "engine/base/MP_params.h"

// Rows [ystart, yend): Y = (wb B + wg G + wr R) >> 14 (weights trunc(lum x
// 16384) of the block) of `preSmoothed` when it is set and the pre-pass flag
// word is above 0, else of `source`, into `luminance`.
void MP_MT_CalcSourceLuminancePlane(TaskFuncParams job);
