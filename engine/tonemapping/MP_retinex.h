#pragma once
// Multi-scale Retinex with colour restoration. Each pixel's logarithm is
// compared with the logarithms of blurred versions of the image at up to
// five cascaded scales, weighted by a colour-restoration term and stretched
// into the 16-bit range; the result is mixed with the source through a
// luminance curve, then through the layer, opacity and geometry stage.
// MP_calcPixelRetinex blurs each colour channel on its own,
// MP_calcPixelLumRetinex blurs one luminance plane for all three channels.
// The blur is a recursive Gaussian: a constant cost per sample whatever the
// scale, so the scales may grow with the image.
//
// Parameter rows: 0 number of scales (1 + trunc(x x 4), 1..5), 1 strength,
// 2 contrast of the stretch, 5 masking curve (six points), 6 layer mode and
// opacity in percent, 7 geometry sets. LumRetinex also reads lumr, lumg, lumb.
//
// Pixels are RGB48; the two pixel-size arguments are not read. Source and
// destination may be the same buffer. Results: 0 done, -1 a buffer could not
// be had (destination untouched), -2 missing buffer or block, -7 width or
// height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelRetinex;
MP_Operator MP_calcPixelLumRetinex;

// The same with the intermediate result image (width x height RGB48, fully
// rewritten) lent by the caller; LumRetinex also takes a second RGB48 buffer
// that it neither reads nor writes. They do not report the end of their
// progress range. The cores still allocate their float planes and line
// buffers for the run. Return -1 for a null lent buffer before anything is
// done, or when the core's buffers cannot be had.
int MP_calcPixelRetinexPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                               int dstBpp, MP_Params *params, unsigned short *result);
int MP_calcPixelLumRetinexPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                  int dstBpp, MP_Params *params, unsigned short *result, unsigned short *unused);

// --- pieces, also used by tests ------------------------------------------------------

// Coefficients of the recursive Gaussian (Young and van Vliet, 1995). The
// filter runs in double precision: at the largest scales B falls to about
// 2e-6, and single precision would then scale a constant line by up to a few
// per cent and shade a flat image.
struct MP_RecursiveGaussCoefficients {
    double B, b0, b1, b2, b3;
};
MP_RecursiveGaussCoefficients MP_calcRecursiveGaussCoefficients(double sigma);

// Blurs n samples read from `in` and written to `out` (element stride
// `stride`; in and out may be the same line). forward and backward are
// work lines of at least n + 3 values each.
void MP_recursiveGaussLine(const float *in, float *out, double *forward, double *backward, int n, int stride,
                           const MP_RecursiveGaussCoefficients &c);

// Number of scales from row 0, 1..5 (a non-finite value gives 1).
int MP_getRetinexScaleCount(const MP_Params *params);
// Fills sigmas[0 .. count-1] for an image of that size; count is bounded to
// 1..5 first and returned. sigmas must hold 5 floats.
int MP_calcRetinexScales(int width, int height, int count, float *sigmas);

// The cores: write the stretched Retinex values of `src` (pixels of
// `channels` >= 3 values, the first three read) into `result` (same layout),
// with stretch gain d and scaleCount (bounded to 1..5) scales. The log
// accumulator lives in the engine's scratch buffer. Progress goes to the
// engine's progress callback as offset + fraction x scale for progressId,
// up to 0.9. Return 0, -1 when a work buffer cannot be had (result not
// written), -2 for a missing buffer or channels below 3, -7 for a width or
// height below 1.
int MP_calcRetinex(const unsigned short *src, unsigned short *result, int width, int height, int channels,
                   float gain, int scaleCount, int progressId, float progressOffset, float progressScale);
int MP_calcLumRetinex(const unsigned short *src, unsigned short *result, int width, int height, int channels,
                      float gain, int scaleCount, int progressId, float progressOffset, float progressScale,
                      const MP_Params *params);
