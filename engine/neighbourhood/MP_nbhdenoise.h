#pragma once
// The edge-stopping denoisers of the neighbourhood family: colour clouds,
// banding, colour noise and flat areas, and the detail recovery that brings
// back luminance structure the chain smoothed away.
//
// Colour clouds and banding share one scheme: per pixel a window of
// neighbours weighted by their distance (kernel weight table) and by the
// inverse of their absolute luminance difference to the centre; the
// weighted mean difference picks a response from a power table that decides
// between the pixel (structure around it) and the weighted mean (flat).
//
// All tops: (width, height, src, dst, srcBpp, dstBpp, params); 0, -1 when a
// buffer cannot be had (dst untouched), -2 without an image or block, -7 for
// a width or height below 1. src and dst may be the same image.
#include "engine/neighbourhood/MP_MT_CalcLuminancePlaneDenoise.h"
#include "engine/frames/MP_nbhframe.h"

// 1 / (i / 65535 + 0.01) per absolute 16-bit luminance difference i.
extern float MP_absDiffInvTable[65536];

// Rows: 0 radius (1..500 px), 1 strength, 2 masking spline, 3 layer mode and
// opacity, 4 geometry.
MP_Operator MP_calcPixelColorClouds;
MP_Operator MP_calcPixelDeNoiseBanding;
// Rows as above, radius 1..15 px; its main pass runs in tiles of rows and
// columns.
MP_Operator MP_calcPixelDeNoiseColor;
// Rows as above, radius 1..50 px; plain window statistics, no weights.
MP_Operator MP_calcPixelDeNoiseFlatten;
// src: the image as it was before the post-processing chain; dst: the
// chain's current image, replaced by the result. Rows: 0 radius (1..50 px),
// 1 strength, 2 masking spline, 3 layer mode and opacity, 4 geometry.
MP_Operator MP_calcPixelDeNoiseRecover;

// Table workers (entries [ystart, yend) of 0..65536) and band workers.
void MP_MT_CalcColorCloudsTables(TaskFuncParams job);
void MP_MT_CalcColorCloudsMasked(TaskFuncParams job);
void MP_MT_CalcColorCloudsPlain(TaskFuncParams job);
void MP_MT_CalcDeNoiseBandingTables(TaskFuncParams job);
void MP_MT_CalcDeNoiseBandingMasked(TaskFuncParams job);
void MP_MT_CalcDeNoiseBandingPlain(TaskFuncParams job);
void MP_MT_CalcDeNoiseColorTables(TaskFuncParams job);
// Tile workers: rows [ystart, yend), columns [xstart, xend).
void MP_MT_CalcDeNoiseColorMasked(TaskFuncParams job);
void MP_MT_CalcDeNoiseColorPlain(TaskFuncParams job);
void MP_MT_CalcDeNoiseFlattenTables(TaskFuncParams job);
void MP_MT_CalcDeNoiseFlattenMasked(TaskFuncParams job);
void MP_MT_CalcDeNoiseFlattenPlain(TaskFuncParams job);
void MP_MT_CalcDeNoiseRecoverMasked(TaskFuncParams job);
void MP_MT_CalcDeNoiseRecoverPlain(TaskFuncParams job);

namespace mp_nbh {
// Radius and step of the colour denoise: r0 = trunc(slider x 50 / 3 x
// previewscalingfactor x unit_kernel_multiplier) rounded down to a multiple
// of 4; below 1: r = 1, step 1; else step 4. r is held to 500.
void denoiseColorRadius(float slider, const MP_Params *params, int *radius, int *step);
} // namespace mp_nbh
