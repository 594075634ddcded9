#pragma once
// Relief operators: each treats a luminance plane as a relief, estimates its
// gradient (gx, gy) at every pixel with a signed kernel over a disc of
// radius K (rows -K..K, row half-widths from the block's lx, which the kernel
// runner fills for the operator's radius), and lights it from a direction
// derived from a position control:
//
// LightTuner multiplies by P(|a|), P(x) = x^e (1 + e / 2), a the cosine
// between (gx, gy, 1) and the light. Kernel weights sign(k) exp(-k^2/K^2) /
// (pi K^2). Rows: 0 radius (x 50 px), 1 light sharpness, 2 light position,
// 3 layer mode and opacity, 4 geometry.
//
// SoftRelief lights a smoothed luminance with weights sign(k) K / (|k| + 1)
// and tones the shaded colour towards a colour at its own luminance. Rows:
// 0 radius (x 50 px), 1 sharpness, 2 smoothing, 3 toning, 4 light position,
// 5 toning colour, 6 layer mode and opacity, 7 geometry.
//
// AddReflector adds a reflector colour in proportion to how squarely the
// surface faces the light and to the pixel's luminance; K = 25 x preview
// scaling. Rows: 0 position, 1 colour, 2 layer mode and opacity, 3 geometry.
//
// Every radius is held to 1..500 and every row's half-width to K + 1. With
// the engine's panorama mode on, columns wrap at the left and right edges;
// rows never wrap. The planes are complete before the main pass, so src and
// dst may be the same image. Returns 0; -1 when a plane (scratch buffer or
// allocation) or the geometry tables cannot be had (dst not written); -2
// without a buffer or block; -7 for a width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelLightTuner;
MP_Operator MP_calcPixelSoftRelief;
MP_Operator MP_calcPixelAddReflector;

// Entries [ystart, yend) of the one-sided power table:
// (i / 65535)^e x (e / 2 + 1), e the family state's lightExponent.
void MP_MT_CalcLightPowerTable(TaskFuncParams job);
// Rows [ystart, yend): ((R lr + G lg + B lb) >> 14) / 65535 of the family
// state's source into its floatPlane, lr = trunc(lumr x 16384) and so on.
void MP_MT_CalcLuminancePlaneFloat(TaskFuncParams job);
// The light tuner's plane is that same luminance plane.
inline void MP_MT_CalcLightTunerPlane(TaskFuncParams job) { MP_MT_CalcLuminancePlaneFloat(job); }
// Rows [ystart, yend): (lb B + lr R + lg G) >> 15 into the family state's
// luminance plane, read as signed 16-bit values.
void MP_MT_CalcSoftReliefPlane(TaskFuncParams job);
// Rows [ystart, yend): the smoothed 16-bit plane x 2^-15 into the float plane.
void MP_MT_CalcSoftReliefFloatPlane(TaskFuncParams job);
void MP_MT_CalcLightTunerMasked(TaskFuncParams job);
void MP_MT_CalcLightTunerPlain(TaskFuncParams job);
void MP_MT_CalcSoftReliefMasked(TaskFuncParams job);
void MP_MT_CalcSoftReliefPlain(TaskFuncParams job);
void MP_MT_CalcAddReflectorMasked(TaskFuncParams job);
void MP_MT_CalcAddReflectorPlain(TaskFuncParams job);
