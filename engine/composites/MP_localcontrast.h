#pragma once
// Local contrast: pushes each pixel's luminance away from (or, with a
// negative strength, towards) an edge-preserving mean of its neighbourhood
// and scales its channels by the luminance ratio, confined by a detail mask
// and the masking curve.
//
// Rows: 0 radius slider (1..500 px), 1 strength slider (-100..300 %),
// 2 masking spline, 3 layer mode and opacity, 4 geometry.
#include "engine/base/MP_params.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

// Entry i = powf(i / 65535, 4 i / 65535 + 1).
extern float MP_contrastPowTable[65536];

// The operator. The window shape comes from lx and lx_max of the block as
// given. src and dst may be the same image. Returns 0, -1 when a buffer
// cannot be had (dst not written), -2 without a buffer or block, -7 for a
// width or height below 1.
MP_Operator MP_calcPixelLocalContrast;

// The same operator on buffers the caller keeps from call to call: maskPlane
// (width x height grey16), preSmooth (RGB48, may be null; used only while
// the pre-pass flag word is above 0) and denoiseCopy (RGB48). They hold the
// detail mask and the denoised image on return. Reports no progress of its
// own. Returns 0; -1 when maskPlane or denoiseCopy is null (nothing
// touched), when the denoise step fails or the luminance plane cannot be
// allocated; -2 without an image or block; -7 for a bad size.
int MP_calcPixelLocalContrastPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                     int dstBpp, MP_Params *params, unsigned short *maskPlane,
                                     unsigned short *preSmooth, unsigned short *denoiseCopy);

// The block of the local contrast's denoise step in `local`: a copy of
// params with a fixed strength, a flat curve, a plain layer and no geometry.
void MP_localContrastDenoiseBlock(MP_Params *local, const MP_Params *params);

// Strength k from the slider: e = s - 0.25; above 0, e = (e / 0.75)^0.75 x
// 1.5; k = 5 e.
float MP_localContrastStrength(float slider);

// Band workers (MP_Params in `params`, MP_neighbourhoodState in `shared`).
// Entries [ystart, yend): MP_curveTable from row 2 and MP_diffInvTable
// (1 / (i / 65535 + 0.01) at d = i and -1 - i); MP_contrastPowTable whole,
// once per process.
void MP_MT_CalcLocalContrastTables(TaskFuncParams job);
// Main pass, 16-bit scale; reads no row number.
void MP_MT_CalcLocalContrastPlain(TaskFuncParams job);
// Main pass with the layer, opacity and geometry blend (geometry row 4).
void MP_MT_CalcLocalContrastMasked(TaskFuncParams job);
