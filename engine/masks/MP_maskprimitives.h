#pragma once
// Grey16 mask primitives: the planes a mask operator chains (stretch, smooth,
// invert, combine, show) and the blend by mask the post-processing chain
// applies after every later operator. General engine functions: the
// pre-smoothing, the series analysis and the local-contrast, sharpen and
// denoise families call them with planes of their own. Masks are width x
// height values, 65535 = full; images are RGB48. Every function splits its
// rows into bands on job group 0, so none may run from inside a task, and
// none keeps state between calls. Missing planes or sizes below 1 do
// nothing.
#include "engine/base/MP_params.h"

// result = (result x m + earlier x (16384 - m)) >> 14 per channel with
// m = mask >> 2: a full mask keeps 16383/16384 of the result.
void MP_blendWithOriginalByMask(int width, int height, const unsigned short *earlier, unsigned short *result,
                                const unsigned short *mask);

// Box blur in place: nothing for a radius below 1 (or NaN), one pass at
// exactly 1, two above; wraps at all four edges in panorama mode.
void MP_smoothMask(unsigned short *mask, int width, int height, float radius);
// As MP_smoothMask, with a caller's width x height plane as the blur's
// scratch outside panorama mode (null: the plain blur).
void MP_smoothMaskWithBuffer(unsigned short *mask, int width, int height, float radius, unsigned short *work);

// Stretches min..max of the mask to 0..65532 (4 x 16383); a flat mask is
// left unchanged.
void MP_normalizeMask(unsigned short *mask, int width, int height, const MP_Params *params = nullptr);
// 65535 - v for every value when flag is not 0.
void MP_invertMask(unsigned short *mask, int width, int height, int flag, const MP_Params *params = nullptr);
// target = min(target, mask) per value.
void MP_combineMask(unsigned short *target, const unsigned short *mask, int width, int height,
                    const MP_Params *params = nullptr);
// Lays the mask as grey over the image with opacity strength / 16384;
// nothing for a strength of 2 or below (values above 16384 count as 16384).
void MP_showMask(unsigned short *image, const unsigned short *mask, int width, int height, int strength,
                 const MP_Params *params = nullptr);

// Band count for a plane of width x height pixels when c bands are wanted:
// fewer bands for small planes (8, 12, 16, 32 below 250 000, 500 000,
// 1 000 000, 1 500 000 pixels).
int MP_maskBandCount(int width, int height, int c);

// The add-luminance amount of a mask operator's slider position p (0..1):
// sign(p - 0.5) x ((p - 0.5) x 2)^2; 0 at the middle.
float MP_maskLuminanceAmount(float p);

// Finishes a raw mask value M (0..65535) of a pixel of luminance L with the
// add-luminance amount a and the sign flag: the bright half of the picture
// is added for a > 0, the dark half for a < 0, the sum is limited to 65535
// and a negative sign stores 65535 minus it.
inline unsigned short MP_finishMaskValue(int M, int L, float a, float sign)
{
    int v = M;
    if (a > 0.0f) {
        const int A = 2 * (L > 32768 ? L - 32768 : 0);
        v += int(float(A) * a);
    } else if (a < 0.0f) {
        const int A = 2 * (L < 32767 ? L : 32767) - 65534;
        v += int(float(A) * a);
    }
    if (v > 65535)
        v = 65535;
    if (v < 0)
        v = 0;
    return (unsigned short)(sign < 0.0f ? 65535 - v : v);
}
