#pragma once
// Shared by the colour smoothing and the sky smoothing, which differ only in
// how the plain worker finds its place in the hue gate table.
#include "engine/base/MP_jobs.h"
#include "engine/base/MP_params.h"

namespace mp_colorsmooth {

// Colour: trunc((1 - dev x 0.33333) x 65535); Sky: trunc((3 - dev) x 21845).
enum class GateIndex { Colour, Sky };

template <GateIndex Gate, bool Masked>
void rows(const TaskFuncParams &job);

// The top of both operators with the plain worker to run.
int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, MP_WorkerFunc plain);

} // namespace mp_colorsmooth
