#pragma once
// Bokeh: lens blur with the shape of an aperture picture. Every pixel of a
// working image (30..50 % of the size, "precision") becomes the average of
// its window weighted by the aperture mask (green channel of the turned
// picture) and by each neighbour's light weight; the blurred working image is
// scaled up bilinearly while the result is composed at full size.
//
// BokehBlur weights neighbours by luminance^(2h) and then moves the result's
// saturation by s; BokehLight darkens the image by x^(1.5h + 1) and adds the
// bokeh discs of its highlights (weights luminance^(8h), curve x^(9h + 1)).
//
// Rows of both: 0 aperture slot (BokehBlur 68..99, BokehLight 660..677),
// 1 blur, 2 angle, 3 glow h, 4 saturation, 5 precision, 6 layer mode and
// opacity, 7 geometry.
//
// An aperture slot is used only when its buffer holds u x n pixels of 6
// bytes with u <= 255 and n <= u; otherwise, and when a buffer or the
// rotation of the aperture fails, -1 with dst not written. A working image
// of width or height 0 returns the source. src and dst may be the same image.
// Returns 0 otherwise, -2 without a buffer or block, -7 for a width or height
// below 1. A run ended by the engine's stop flag returns 0 and leaves dst as
// it was.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelBokehBlur;
MP_Operator MP_calcPixelBokehLight;

// Aperture mask of a turned u x n aperture picture: rows 0..n-1 the high byte
// of the green value, turned by 180 degrees; byte u n + i the first column of
// row i with a value of at least 9 (u when none), byte u (n + 1) + i the last
// (0 when none).
void MP_calcBokehApertureMask(const unsigned short *aperture, unsigned char *mask, int u, int n);

void MP_MT_CalcBokehTables(TaskFuncParams job);
void MP_MT_CalcBokehSamples(TaskFuncParams job);
void MP_MT_CalcBokehGatherMasked(TaskFuncParams job);
void MP_MT_CalcBokehGather(TaskFuncParams job);
// The same gathers by groups of rows of one column, several pixels at once.
void MP_MT_CalcBokehGatherMaskedGrouped(TaskFuncParams job);
void MP_MT_CalcBokehGatherGrouped(TaskFuncParams job);
void MP_MT_CalcBokehBlurComposite(TaskFuncParams job);
void MP_MT_CalcBokehLightCompositeMasked(TaskFuncParams job);
void MP_MT_CalcBokehLightComposite(TaskFuncParams job);
