#pragma once
// Operators built as chains of other operators: the aging effect and the
// eleven photo styles. Each calls a fixed list of engine operators directly,
// one after another on a private work image with a private copy of its
// parameter block (rows derived from its own sliders), then lays the work
// image over the source with its own layer method, opacity and geometry sets.
//
// Common call form (width, height, source, destination, an int handed on,
// bytes per pixel, parameter block) -> 0; -1 when the work image or the
// geometry tables cannot be had; -2 for a missing image or block; -7 for a
// width or height below 1;
// any other non-zero result of a chained operator is returned as it is. On
// every non-zero result the destination is left as it was. The caller's
// block is never changed; source and destination may be the same buffer.
// The dispatcher's progress range is shared among the steps and stays moved
// on after the call.
#include "engine/base/MP_params.h"

#define MP_STYLES_DECLARE(name)                                                                                 \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

MP_STYLES_DECLARE(MP_calcPixelAging);
MP_STYLES_DECLARE(MP_calcPixelStyleButtercream);
MP_STYLES_DECLARE(MP_calcPixelStyleHolga);
MP_STYLES_DECLARE(MP_calcPixelStyleOrton);
MP_STYLES_DECLARE(MP_calcPixelStyleLomo);
MP_STYLES_DECLARE(MP_calcPixelStyleDragan);
MP_STYLES_DECLARE(MP_calcPixelStyleLithPrint);
MP_STYLES_DECLARE(MP_calcPixelStyleInfrared);
MP_STYLES_DECLARE(MP_calcPixelStyleHighKey);
MP_STYLES_DECLARE(MP_calcPixelStyleLowKey);
MP_STYLES_DECLARE(MP_calcPixelStyleCross);
MP_STYLES_DECLARE(MP_calcPixelStyleIndianSummer);

#undef MP_STYLES_DECLARE

// The cross-development channel tilts from the three channel sliders
// (0..1, 0.5 neutral): k[0] red, k[1] green, k[2] blue.
void MP_crossChannelTilts(float red, float green, float blue, float k[3]);

// Indian Summer's hue pass on one colour (0..1 channels): greens turned
// towards autumn by `strength`, value and saturation moved by the offsets.
// False (colour untouched) for blue, grey and near-black colours, which the
// pass copies as they are.
bool MP_indianSummerColour(float rgb[3], float strength, float valueOffset, float saturationOffset);
