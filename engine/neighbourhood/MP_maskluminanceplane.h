#pragma once
// Grey16 plane that a detail mask is built from.
#include "engine/base/MP_params.h"

// Rows [ystart, yend) of `luminance` from the RGB48 `source`:
// (wr R + wg G + wb B) >> 14 with the block's luminance weights in 14-bit
// fixed point; when `preSmoothed` holds per-pixel channel weights and the
// pre-pass flag word is above 0, (R R' + G G' + B B') >> 15 instead. Values
// beyond 65535 are limited to it.
void MP_MT_CalcMaskLuminancePlane(TaskFuncParams job);
