#pragma once
// Per-pixel channel operators of the curve family: white balance, negative,
// sepia, channel gamma and sigmoid, colour palette and spectrum, colour
// balance and channel exchange. Each output pixel depends only on the same
// source pixel, so source and destination may be the same buffer. Each has a
// plain worker and a masked worker (layer mode, opacity and geometry of its
// combo and geometry rows, the frame's final blend).
//
// Rows:
//   Whitebalance   0 colour to neutralise (p[0][2..4]), 1 combo, 2 geometry
//   Negative       0 combo, 1 geometry
//   Sepia          0 masking curve (spline), 1 tint colour, 2 combo, 3 geometry
//   GammaColor     0..2 red, green, blue gamma, 3 combo, 4 geometry
//   SigmoidColor   0/1 red value/spread, 2/3 green, 4/5 blue, 6 combo, 7 geometry
//   ColorPalette,
//   ColorSpectrum  0..7 red, orange, yellow, green, sky blue, royal blue,
//                  purple, magenta, 8 combo, 9 geometry
//   ColorBalance   0 cyan-red, 1 magenta-green, 2 yellow-blue, 3 combo, 4 geometry
//   ColorExchange  0 red-green, 1 red-blue, 2 green-blue amounts, 3 combo, 4 geometry
//
// Results: 0; -1 when the geometry tables of a row that holds sets cannot be
// had (destination untouched); -2 without an image or block; -7 for a width
// or height below 1.
#include "engine/base/MP_params.h"
#include "engine/curves/MP_curvesstate.h"

MP_Operator MP_calcPixelWhitebalance;
MP_Operator MP_calcPixelNegative;
MP_Operator MP_calcPixelSepia;
MP_Operator MP_calcPixelGammaColor;
MP_Operator MP_calcPixelSigmoidColor;
MP_Operator MP_calcPixelColorPalette;
MP_Operator MP_calcPixelColorSpectrum;
MP_Operator MP_calcPixelColorBalance;
MP_Operator MP_calcPixelColorExchange;

// The coupled exponents of the colour balance from its three sliders (0..1,
// 0.5 neutral), each held to 0..4.
void MP_colorBalanceExponents(float cyanRed, float magentaGreen, float yellowBlue, float exponents[3]);

// Band workers (MP_Params in `params`, MP_curvesState in `shared`).
void MP_MT_CalcWhitebalanceMasked(TaskFuncParams job);
void MP_MT_CalcWhitebalancePlain(TaskFuncParams job);
void MP_MT_CalcNegativeMasked(TaskFuncParams job);
void MP_MT_CalcNegativePlain(TaskFuncParams job);
void MP_MT_CalcSepiaMasked(TaskFuncParams job);
void MP_MT_CalcSepiaPlain(TaskFuncParams job);
void MP_MT_CalcGammaColorMasked(TaskFuncParams job);
void MP_MT_CalcGammaColorPlain(TaskFuncParams job);
void MP_MT_CalcSigmoidColorMasked(TaskFuncParams job);
void MP_MT_CalcSigmoidColorPlain(TaskFuncParams job);
void MP_MT_CalcColorPaletteMasked(TaskFuncParams job);
void MP_MT_CalcColorPalettePlain(TaskFuncParams job);
void MP_MT_CalcColorExchangeMasked(TaskFuncParams job);
void MP_MT_CalcColorExchangePlain(TaskFuncParams job);
