#pragma once
// Luminance contrast, soft contrast and soft detail: local contrast from a
// comparison of every pixel's luminance with a box-blurred luminance plane.
// The blur size is a fraction of the larger image side.
//
// MP_calcPixelSoftContrast rows: 0 smoothing (blur factor x / 4, two box
// passes), 1 strength c = 8x - 4 (the plane is inverted for c < 0),
// 2 masking curve, 3 layer mode and opacity in percent, 4 geometry. The gain
// comes from an overlay of the pixel with its blurred surroundings. Reads the
// source, writes the destination.
//
// MP_calcPixelSoftDetail rows: 0 smoothing (x / 4 + 0.01), 1 detail
// c = 2x - 1, 2 masking curve, 3 layer, 4 geometry. The gain is
// sqrt(L / (blurred L + 0.001)) weighted by c: c > 0 adds detail, c < 0
// flattens it.
//
// MP_calcPixelLuminanceContrast rows: 0 strength (c = -2x), 1 detail size
// ((x + 0.001) / 4, three box passes), 2 brightness (exponent of a power
// curve: 1 at 0.5, 0.1 at 1, 8 at 0), 3 masking curve, 4 layer, 5 geometry.
// It ends in a screen blend of the curve result over the pixel.
//
// All read lumr, lumg, lumb. SoftDetail and LuminanceContrast work in place
// on the destination: a caller that passes two different buffers gets the
// source copied into the destination first (a null source is not read).
// The pixel-size arguments are not read. Pixels outside the geometry sets are
// rewritten through the store conversion (v / 65535 x 65535, truncated).
// Results: 0 done, -1 the plane (scratch buffer; LuminanceContrast: its own
// allocation) or the geometry tables could not be had (destination
// untouched), -2 missing destination or block, -7 width or height below 1.
// SoftContrast and SoftDetail report the end of their progress range, also
// when they fail for want of memory.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelLuminanceContrast;
MP_Operator MP_calcPixelSoftContrast;
MP_Operator MP_calcPixelSoftDetail;

// The same on the caller's buffers (for the iterative tone mapping), in
// place on the destination; the source argument is not read. plane: width x
// height 16-bit values, overwritten with the (blurred) luminance plane;
// work: an RGB48 buffer that must be present but is neither read nor
// written; blur: width x height 16-bit values, the intermediate of the box
// passes (not used in panorama mode). Nothing is allocated. Return -1
// without touching the image when any of the three is null. The
// SoftContrast variant does not report the end of its progress range; the
// SoftDetail variant reports it always, also when it returns -1.
int MP_calcPixelSoftContrastPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                    int dstBpp, MP_Params *params, unsigned short *plane, unsigned short *work,
                                    unsigned short *blur);
int MP_calcPixelSoftDetailPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                  int dstBpp, MP_Params *params, unsigned short *plane, unsigned short *work,
                                  unsigned short *blur);

// Blur size of the family: 2 x trunc(max(width, height) x f x 0.5).
int MP_getSoftBlurSize(int width, int height, float f);
