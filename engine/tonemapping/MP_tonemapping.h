#pragma once
// Local tone mappers. Every one compares a pixel with an edge-aware weighted
// mean of the luminance around it and compresses the tonal range of an RGB48
// image; they share one frame (luminance plane, kernel weight table, 65536
// entry tables, chunked band pass) and differ in how they turn the
// neighbourhood sums into a gain.
//
// Parameter rows: 0 radius, 1 strength, 2 light compression, 3 and 4 macro
// and micro detail (read, no effect), 5 masking curve (six points), 6 layer
// mode and opacity in percent, 7 geometry sets.
//
// Operators: (width, height, source, destination, two unused ints, params).
// Source and destination may be the same buffer. Results: 0 done, -1 an
// allocation failed (destination untouched), -2 missing buffer or block,
// -7 width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelTMmeandiff;
MP_Operator MP_calcPixelTMmeanlog;
MP_Operator MP_calcPixelTMmeanlin;
MP_Operator MP_calcPixelTMmeanexp;
MP_Operator MP_calcPixelTMfattal;
MP_Operator MP_calcPixelTMintense;
MP_Operator MP_calcPixelTMgradlum;
MP_Operator MP_calcPixelTMconstgradlum;
MP_Operator MP_calcPixelTMlummeangrad;
MP_Operator MP_calcPixelTMsigmoid;

// One step of the iterative tone mapping: a Fattal-type attenuation of the
// local mean with the exponent 1/16. The caller lends a grey16 plane of
// width x height values (rewritten) and an RGB48 work image of the same size
// (neither read nor written, but required). No progress is reported.
// Returns 0, -1 when the plane or the work image is null, -2 without a
// source, destination or block, -7 for a width or height below 1.
int MP_calcPixelTMiterPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                              int dstBpp, MP_Params *params, unsigned short *plane, unsigned short *work);

// --- frame pieces, also used by tests ------------------------------------------------
// Grey16 luminance plane with the block's weights in 14-bit fixed point,
// limited to 0..65535; in row bands.
void MP_calcTMluminancePlane(int width, int height, const unsigned short *src, unsigned short *plane,
                             const MP_Params *params);
// Fills the rows -radius..radius of the kernel weight table over the columns
// -c..c, c = max(radius, lx_max), both bounded to 500:
// W[ky][kx] = exp(-min(trunc((kx^2 + ky^2) x scale), 65535) / 65535).
void MP_calcTMkernelWeights(int radius, float scale, const MP_Params *params);
// Entry of the kernel weight table for offsets within -500..500 (0 outside).
float MP_getTMkernelWeight(int ky, int kx);
// The window radius and sampling step the frame derives from row 0, the
// image scale and the loopstep settings: radius bounded to 1..500, step >= 1,
// radius a multiple of the step (or 1).
void MP_calcTMkernelSize(const MP_Params *params, int *kernelSize, int *loopstep);
