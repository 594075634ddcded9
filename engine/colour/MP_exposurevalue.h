#pragma once
// Global tone operators built on lookup tables.
//
// MP_calcPixelExposureValue: exposure change as a gain-and-gamma curve.
// Rows: 0 exposure E = (x - 0.5) x 2, 1 fine adjustment J = (x - 0.5) x 2,
// 2 layer mode and opacity in percent, 3 geometry. With b = (0.1 J + E) / 1.1
// the curve is (v x gain)^gamma; a darkening (b < 0) also stretches the
// result by 0.1 |b| between its darkest and brightest pixel. The float image
// between the passes lives in the engine's scratch buffer.
//
// MP_calcPixelBalanceShadowLight: automatic levels. Rows: 0 shadow and
// 1 highlight strength (x 2; 0.5 each at the default), 2 layer mode and
// opacity, 3 geometry. Black and white levels come from a histogram of the
// channel means of sampled pixels; each channel is then stretched between
// the mean colour of the darkest and of the brightest pixels.
// MP_calcPixelBalanceRGBShadowLight: the same with shadow and highlight
// strengths per channel (rows 0..5: shadow red, highlight red, shadow green,
// highlight green, shadow blue, highlight blue), layer row 6, geometry row 7,
// and without the curve correction of the levels.
//
// RGB48 source and destination, which may be the same buffer; the pixel-size
// arguments are not read. Pixels outside the geometry sets keep their codes.
// Results: 0 done, -1 the scratch buffer (ExposureValue) or the geometry
// tables could not be had (destination untouched), -2 missing buffer or
// block, -7 width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelExposureValue;
MP_Operator MP_calcPixelBalanceShadowLight;
int MP_calcPixelBalanceRGBShadowLight(int width, int height, unsigned short *src, unsigned short *dst,
                                      int srcBpp, int dstBpp, MP_Params *params);

// Sampling step of the balance operators: 1 up to 500 pixels on the shorter
// side, 2 up to 1000, 3 up to 1500, else 4.
int MP_getBalanceSampleStep(int width, int height);
