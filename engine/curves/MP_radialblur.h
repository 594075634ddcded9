#pragma once
// Motion-blur reduction and radial blur: one masked band worker each that
// always applies the layer, opacity and geometry blend.
//
// DirSharpen averages the directional blur's segment (MP_calcBlurSegment)
// and pushes each channel away from that average by |a - c|^0.65, weighted by
// the strength and the mask curve at the source luminance. Rows: 0 strength,
// 1 line, 2 mask curve, 3 layer mode and opacity, 4 geometry.
//
// RadialBlur averages n = trunc(length x 200 x preview scaling) samples on
// a circular arc around the image centre, stepping (1 / preview scaling) x
// 0.002 x A radians (A = (0.5 - angle) x 2 pi) in fixed point; samples
// outside the image do not count, a pixel without samples keeps its value.
// Rows: 0 length, 1 angle, 2 layer mode and opacity, 3 geometry.
//
// Both work in the scratch buffer, so src and dst may be the same image.
// Returns 0; -1 when the scratch buffer or the geometry tables cannot be had
// (dst not written); -2 without a buffer or block; -7 for a width or height
// below 1. A run ended by the engine's stop flag returns 0 and leaves dst as
// it was.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelDirSharpen;
MP_Operator MP_calcPixelRadialBlur;

// RadialBlur's sample count for a block: trunc(length x 200 x preview scaling),
// the preview scaling held to 0..1.
int MP_getRadialBlurSampleCount(const MP_Params *params);

// Entries [ystart, yend) of the one-sided power table: sin(i / 65535 x 2 pi).
void MP_MT_CalcSineTable(TaskFuncParams job);
// Entries [ystart, yend): the mask curve of row 2 in the one-sided power
// table and (i / 65535)^0.65 in MP_curveTable.
void MP_MT_CalcDirSharpenTables(TaskFuncParams job);
void MP_MT_CalcDirSharpen(TaskFuncParams job);
void MP_MT_CalcRadialBlur(TaskFuncParams job);
