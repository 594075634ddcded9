/*
 * Hands each denoise band unchanged to the shared luminance worker, adding no state.
 */
#include "engine/neighbourhood/MP_MT_CalcLuminancePlaneDenoise.h"

#include "engine/frames/MP_nbhtoolkit.h"

void MP_MT_CalcLuminancePlaneDenoise(TaskFuncParams job) { MP_MT_CalcLuminancePlane(job); }
