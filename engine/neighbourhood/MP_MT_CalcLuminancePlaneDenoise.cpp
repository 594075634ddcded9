#include "MP_MT_CalcLuminancePlaneDenoise.h"

#include "shared/MP_nbhtoolkit.h"

void MP_MT_CalcLuminancePlaneDenoise(TaskFuncParams job) { MP_MT_CalcLuminancePlane(job); }
