#pragma once
// Chromatic zoom correction: each colour channel is read on the ray through
// a chosen centre, scaled by 1 + r k_c (r the distance from the centre over
// the image diagonal, k_c = 0.1 x sign(p - 0.5) x (p - 0.5)^2 of the
// channel's slider) and divided by the zoom Z = 1 + 0.015 A, A the largest
// (2 (p - 0.5))^2 among sliders above the middle, so that outward-shifted
// channels stay inside the image. A channel read outside the image is 0.
//
// Rows: 0 green, 1 blue, 2 red diffraction, 3 zoom (hidden, not read),
// 4 centre position, 5 layer mode and opacity, 6 geometry.
//
// Works in the scratch buffer, so src and dst may be the same image. Returns
// 0; -1 when the scratch buffer or the geometry tables cannot be had (dst not
// written); -2 without a buffer or block; -7 for a width or height below 1.
// A run ended by the engine's stop flag returns 0 and leaves dst as it was.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelChromaticZoom;

void MP_MT_CalcChromaticZoomMasked(TaskFuncParams job);
void MP_MT_CalcChromaticZoomPlain(TaskFuncParams job);
