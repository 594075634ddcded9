#pragma once
// Gap-fill denoise ("Entrauschen (Gap Fill)"): in N passes, a pixel whose
// 3 x 3 luminance deviation lies between a small floor and the pass's
// threshold is replaced by the per-channel median of its nine samples,
// mixed with their mean by the pass's smoothing share; threshold and share
// fall linearly from pass to pass. The row-3 curve fades every pass per
// luminance; the last result is blended with the source by layer type,
// opacity and geometry sets (row 5).
//
// Top: (width, height, source, destination, 6, 6, params) -> 0, -1 when a
// pass buffer cannot be had (destination untouched), -2 for a missing image
// or block, -7 for a width or height below 1. Source and destination may be
// the same image. A run stopped by the engine's stop flag leaves the
// destination as it was.
#include "engine/base/MP_jobs.h"
#include "engine/base/MP_params.h"
#include "engine/frames/MP_fillcurvetablerow3.h"

MP_Operator MP_calcPixelDeNoiseGapfill;

// Final blend of a filtered image over its source, rows [ystart, yend):
// reads MP_denoiseState's source, result (the filtered image), destination,
// size, layer type and opacity, and geometry row 5 of the task's block.
void MP_MT_DeNoiseGapfillBlend(TaskFuncParams job);
// The iterative denoise's final blend is the same worker.
inline void MP_MT_DeNoiseIterativeBlend(TaskFuncParams job) { MP_MT_DeNoiseGapfillBlend(job); }
