#pragma once
// Focus-stacking operators: for one image of a focus series, a grey16
// sharpness map (1..65535) that is high where the image is locally sharp.
// Same call form, results and parameter rows as the HDR weighting operators
// (MP_hdrweight.h): p[0][0] window radius, p[2][0] gain W = (2 p[2][0])^3 on
// the window mean, p[3][0] threshold subtracted after the gain.
//
// Results: 0 map written; -1 working memory missing or a resampling step
// failed (nothing written); -2 missing source, destination or parameters;
// -7 width or height below 1.
#include "engine/base/MP_params.h"

// Single-measure operators on the luminance.
MP_Operator MP_calcPixelHDRfocusstacklin;
MP_Operator MP_calcPixelHDRfocusstacklum;

// Typed sharpness measures: 0 cubic mean of channel-sum differences to the
// 8 neighbours (mce), 1 root mean square of channel differences to the 4
// cross neighbours (mse), 2 mean absolute channel difference to them (var),
// 3 mean absolute deviation of 5 luminances from their mean (rgb). Any other
// type gives -2.
int MP_calcFocusStackMeasure(int type, int width, int height, unsigned short *src, unsigned short *dst,
                             MP_Params *params);
// The same measure at full, half and quarter size, each level's map scaled
// back to full size; the output is the integer mean of the three. Levels
// are at least one pixel a side.
int MP_calcFocusStackPyramid(int type, int width, int height, unsigned short *src, unsigned short *dst,
                             MP_Params *params);

MP_Operator MP_calcPixelHDRfocusstackmce;
MP_Operator MP_calcPixelHDRfocusstackmse;
MP_Operator MP_calcPixelHDRfocusstackvar;
MP_Operator MP_calcPixelHDRfocusstackrgb;
int MP_calcPixelHDRfocusstackpyramidmce(int width, int height, unsigned short *src, unsigned short *dst,
                                        int srcBpp, int dstBpp, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidmse(int width, int height, unsigned short *src, unsigned short *dst,
                                        int srcBpp, int dstBpp, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidvar(int width, int height, unsigned short *src, unsigned short *dst,
                                        int srcBpp, int dstBpp, MP_Params *params);
int MP_calcPixelHDRfocusstackpyramidrgb(int width, int height, unsigned short *src, unsigned short *dst,
                                        int srcBpp, int dstBpp, MP_Params *params);

// Run length of the precomputed row sums of the typed measures:
// max(4, int(r x 0.33 / kernel exponent)), set by every typed call.
int MP_getFocusStackRunLength();
