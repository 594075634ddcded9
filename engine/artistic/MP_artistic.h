#pragma once
// The artistic operators: generators and colour effects that paint over the
// picture (under water, Mandelbrot, posterize), each with its layer effect
// and geometry sets. Processor operators on job group 0.
//
// Common call form (width, height, source, destination, bytes per pixel
// twice, parameter block) -> 0, -2 for a missing image or block, -7 for a
// width or height below 1; Pop-Art and Psycho -1 when its working image cannot be had
// (the picture is then left as it was). Source and destination may be the same buffer.
#include "MP_params.h"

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

#undef MP_ARTISTIC_DECLARE

// Fills `block` with the controls of the position picker's Mandelbrot
// background (the operator's defaults, plain path).
void MP_mandelbrotPickerParams(MP_Params *block);
