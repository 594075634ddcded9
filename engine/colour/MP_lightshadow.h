#pragma once
// Light and shadow operators: two 65536-entry curves, one for the highlights
// and one for the shadows, each weighted by the pixel's luminance.
//
// MP_calcPixelLightShadow rows: 0 highlight clip (hc = x / 2 + 0.5; pixels
// brighter than hc are scaled down to it), 1 shadow clip (sc = x / 2; pixels
// darker than sc become black), 2 highlight curve (exponent a^2 with
// a = (1 - x) x 1.9 + 0.05), 3 shadow curve (exponent (1 - x) x 1.9 + 0.05 on
// a slightly lifted ramp), 4 layer mode and opacity in percent, 5 geometry.
//
// MP_calcPixelColorLightShadow rows: 0 highlight tint, 1 shadow tint (each
// sends the channels through a logarithmic power curve and restores the
// channel sum, so grey stays grey), 2 layer mode and opacity, 3 geometry.
//
// Both read lumr, lumg, lumb. RGB48 source and destination, which may be the
// same buffer; the pixel-size arguments are not read. Pixels outside the
// geometry sets keep their codes. Results: 0 done, -1 the geometry tables
// could not be allocated, -2 missing buffer or block, -7 width or height
// below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelLightShadow;
MP_Operator MP_calcPixelColorLightShadow;

// LightShadow for the iterative tone mapping: no clipping (rows 0 and 1 are
// not read), one band pass, and one progress report at the end of its range.
// It takes the caller's luminance plane (width x height x 2 bytes) and work
// image (width x height x 6 bytes) like the other lent-buffer variants but
// reads neither. Returns -1 without touching the image when either is null,
// else as MP_calcPixelLightShadow.
int MP_calcPixelLightShadowPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                   int dstBpp, MP_Params *params, unsigned short *plane, unsigned short *work);

// Exponent of a ColorLightShadow slider x: v = x x 0.99 + 0.01, quartered
// below 0.5; (v - 0.375) x 10 from 0.5 up, else v x 10.
float MP_getColorLightShadowExponent(float x);
