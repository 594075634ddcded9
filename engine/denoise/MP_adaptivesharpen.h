#pragma once
// Adaptive gradient sharpen ("adaptive Bildschärfe"): an unsharp mask whose
// blur follows the image. At every pixel the gradient of a strongly smoothed
// luminance plane sets two short lines through the pixel (along and across
// the gradient, as long as the gradient is strong); the pixel is pushed away
// from their mean. Noise reduction pulls flat areas back, artefact damping
// large luminance changes, colour correction restores the source's colour
// at the new luminance. Rows 0..5 sliders, 6 layer combo, 7 geometry.
//
// Top: (width, height, source, destination, 6, bytes per pixel, params) -> 0,
// -1 when the result or a plane cannot be had (destination untouched), -2 for
// a missing image or block, -7 for a width or height below 1. Source and
// destination may be one buffer: the result is built in the engine scratch
// buffer and copied at the end (not after a stop).
#include "engine/base/MP_jobs.h"
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelGradientSharpen;

void MP_MT_GradientSharpenFull(TaskFuncParams job);
void MP_MT_GradientSharpenFast(TaskFuncParams job);
