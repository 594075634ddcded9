#pragma once
// Point looks of the curve family: percentile black and white point, bleach
// bypass and the two Sin City looks. Each output pixel depends only on the
// same source pixel (the percentile operator measures its histogram first),
// so source and destination may be the same buffer.
//
// Rows:
//   percentbwpoint  0 shadows, 1 midtones, 2 highlights (percentile sliders),
//                   3 combo, 4 geometry
//   BleachBypass    0 strength, 1 desaturation, 2 masking curve, 3 combo, 4 geometry
//   SinCity,
//   InvSinCity      0 grey curve (spline), 1 tint colour, 2 combo, 3 geometry
//
// Results: 0; -1 when the geometry tables of a row that holds sets cannot be
// had (destination untouched); -2 without an image or block; -7 for a width
// or height below 1.
#include "engine/base/MP_params.h"
#include "engine/curves/MP_curvesstate.h"

MP_Operator MP_calcPixelpercentbwpoint;
MP_Operator MP_calcPixelBleachBypass;
MP_Operator MP_calcPixelSinCity;
MP_Operator MP_calcPixelInvSinCity;

// The shadow, midtone and highlight points (histogram index / 65536) the
// percentile operator finds for its three sliders on an image.
void MP_percentilePoints(int width, int height, const unsigned short *src, const MP_Params *params, float *S,
                         float *M, float *H);

// Band workers (MP_Params in `params`, MP_curvesState in `shared`).
void MP_MT_CalcPercentBWPointMasked(TaskFuncParams job);
void MP_MT_CalcPercentBWPointPlain(TaskFuncParams job);
void MP_MT_CalcBleachBypassTables(TaskFuncParams job);
void MP_MT_CalcBleachBypassMasked(TaskFuncParams job);
void MP_MT_CalcBleachBypassPlain(TaskFuncParams job);
void MP_MT_CalcSinCityTables(TaskFuncParams job);
