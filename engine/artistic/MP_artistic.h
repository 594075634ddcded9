#pragma once
// The artistic operators: generators and colour effects that paint over the
// picture (under water, Mandelbrot, posterize), each with its layer effect
// and geometry sets. Processor operators on job group 0.
//
// Common call form (width, height, source, destination, bytes per pixel
// twice, parameter block) -> 0, -2 for a missing image or block, -7 for a
// width or height below 1; Pop-Art, Psycho, Halftone, Warp, wax paint and
// foil -1 when a working buffer cannot be had (the picture is then left as it
// was). Source and destination may be the same buffer.
#include "engine/base/MP_params.h"
#include "engine/shared/MP_effectblend.h" // MP_blendEffectLayerWorker: an effect image laid over its source

#define MP_ARTISTIC_DECLARE(name)                                                                               \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

MP_ARTISTIC_DECLARE(MP_calcPixelUnderWater);
MP_ARTISTIC_DECLARE(MP_calcPixelMandelbrot);
MP_ARTISTIC_DECLARE(MP_calcPixelPosterize);
MP_ARTISTIC_DECLARE(MP_calcPixelC64);
MP_ARTISTIC_DECLARE(MP_calcPixelPopart);
MP_ARTISTIC_DECLARE(MP_calcPixelPsycho);
MP_ARTISTIC_DECLARE(MP_calcPixelBorder);
MP_ARTISTIC_DECLARE(MP_calcPixelColorSolarize);
MP_ARTISTIC_DECLARE(MP_calcPixelWaxPaint);
MP_ARTISTIC_DECLARE(MP_calcPixelPlastics);
MP_ARTISTIC_DECLARE(MP_calcPixelWarp);
MP_ARTISTIC_DECLARE(MP_calcPixelHalftone);
MP_ARTISTIC_DECLARE(MP_calcPixelBlackWhite);
MP_ARTISTIC_DECLARE(MP_calcPixelPolygonize);
MP_ARTISTIC_DECLARE(MP_calcPixelKaleidoskop);
MP_ARTISTIC_DECLARE(MP_calcPixelPointilize);
MP_ARTISTIC_DECLARE(MP_calcPixelCubify);
MP_ARTISTIC_DECLARE(MP_calcPixelFotoMosaik);
MP_ARTISTIC_DECLARE(MP_calcPixelThemeMosaik);
MP_ARTISTIC_DECLARE(MP_calcPixelBubble);
MP_ARTISTIC_DECLARE(MP_calcPixelAirBubbles);
MP_ARTISTIC_DECLARE(MP_calcPixelSoapBubbles);
MP_ARTISTIC_DECLARE(MP_calcPixelFlags);
MP_ARTISTIC_DECLARE(MP_calcPixelMotiv);
MP_ARTISTIC_DECLARE(MP_calcPixelHWMotiv);
MP_ARTISTIC_DECLARE(MP_calcPixelOrnament);

#undef MP_ARTISTIC_DECLARE

// Fills `block` with the controls of the position picker's Mandelbrot
// background (the operator's defaults, plain path).
void MP_mandelbrotPickerParams(MP_Params *block);

// Float luminance plane of an RGB48 image: plane[y x width + x] =
// ((wr R + wg G + wb B) >> 14) / 65535 with wr = int(lumr x 16384) and so
// on from the block, in one group of row bands on job group 0 (joined before
// it returns). The relief operators and the glow operators light the picture
// from it. Returns 0, -2 without an image, plane or block, -7 for a width or
// height below 1.
int MP_calcLuminanceFloatPlane(int width, int height, const unsigned short *src, float *plane,
                               const MP_Params *params);

// The band worker behind MP_calcLuminanceFloatPlane, for callers that run
// their own bands: job.shared points to an MP_CurvesState whose width,
// source and floatPlane are set; rows ystart..yend-1 are written.
void MP_calcLuminanceFloatWorker(TaskFuncParams job);

// Fills MP_curveTable entries ystart..yend-1 with the masking spline of
// parameter row 3 (Warp and Cubify keep their masking curve there).
void MP_calcCurveTableWorker(TaskFuncParams job);

// Tiles of the photo mosaics (tw x th RGB48 pixels): a copy through the
// power curve v^power, with its rows reversed, mirrored left-right or turned
// by 180 degrees.
void MP_copyTileGamma(int tw, int th, const unsigned short *in, unsigned short *out, float power);
void MP_copyTileFlipVertical(int tw, int th, const unsigned short *in, unsigned short *out, float power);
void MP_copyTileFlipHorizontal(int tw, int th, const unsigned short *in, unsigned short *out, float power);
void MP_copyTileRotate180(int tw, int th, const unsigned short *in, unsigned short *out, float power);
// Scales the region (fractions of the image) to one tile in `scratch` and
// appends its copies in the five powers 0.25, 0.5, 1, 2, 4 (with `flip` each
// also flipped, mirrored and turned) to the library; returns the new count.
int MP_addMosaicTileVariants(int count, int tw, int th, int width, int height, float left, float top, float right,
                             float bottom, int valuesPerTile, const unsigned short *image, unsigned short *scratch,
                             unsigned short *library, bool flip);

// One chain step of the operators that run other operators first or in a
// row (the styles, the aging, the glows): calls `op` directly with the
// common arguments and returns its result, or, while a test has set a hook,
// calls the hook in its place and hands it `op`.
int MP_runChainStep(MP_OperatorFunc op, int width, int height, unsigned short *src, unsigned short *dst, int arg5,
                    int bpp, MP_Params *params);
using MP_ChainStepHook = int (*)(MP_OperatorFunc op, int width, int height, unsigned short *src,
                                 unsigned short *dst, int arg5, int bpp, MP_Params *params);
// Test seam; null (the default) restores the direct calls.
void MP_setChainStepHook(MP_ChainStepHook hook);

