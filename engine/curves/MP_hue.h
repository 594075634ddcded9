#pragma once
// Hue shift and hue exposure: six hue sectors (red, yellow, green, cyan,
// blue, violet, centres 0, 60, ..., 300 degrees) with one slider each. The
// pixel's hue, saturation and value are taken on its squared channels; the
// effect is weighted by the pixel's place in its sector (1 at the centre, 0
// at the border) and by its saturation.
//
// HueShift turns the hue of each sector by its angle (slider x 360 - 180).
// HueExpose scales the pixel by (sqrt(t) x S x e + 1) x L / (L + 0.001),
// e = slider x 2 - 1 the sector's exposure.
//
// Rows of both: 0..5 sliders red, yellow, green, cyan, blue, violet, 6 layer
// mode and opacity, 7 geometry. Point operators: src and dst may be the same
// image. Returns 0; -1 when the geometry tables cannot be had (dst not
// written); -2 without a buffer or block; -7 for a width or height below 1.
#include "engine/base/MP_params.h"
#include "engine/curves/MP_curvesstate.h"

MP_Operator MP_calcPixelHueShift;
MP_Operator MP_calcPixelHueExpose;

// Band and table workers (MP_Params in `params`, MP_curvesState in `shared`).
// Entries [ystart, yend) of HueShift's four tables: x^0.1, x^0.6, x^0.8 and
// sqrt(x) of x = i / 65535.
void MP_MT_CalcHueShiftTables(TaskFuncParams job);
void MP_MT_CalcHueShiftMasked(TaskFuncParams job);
void MP_MT_CalcHueShiftPlain(TaskFuncParams job);
void MP_MT_CalcHueExposeMasked(TaskFuncParams job);
void MP_MT_CalcHueExposePlain(TaskFuncParams job);
