#pragma once
// Glow operators: light streaks (Kirlian), flames (Fire), smoke trails
// (Smoke) and structure smears (SoftKirlian, FluidKirlian) that follow a
// direction map built from the picture's own luminance around every pixel.
// Processor operators that always receive the whole picture.
//
// Common call form (width, height, source, destination, two ints handed on
// to the operator a glow runs first, parameter block) -> 0; -1 when a buffer
// or the geometry tables cannot be had; -2 for a missing image or block, or
// when the operator a glow runs first is not in this build; -7 for a width or
// height below 1; any other non-zero result of that operator as it is. On
// every non-zero result the picture is left as it was. Source and destination
// may be the same buffer. Streak, flame and trail deposits are summed as
// 64-bit fixed-point integers, so the result does not depend on the thread
// count.
#include "engine/base/MP_params.h"

#define MP_GLOW_DECLARE(name)                                                                                   \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

MP_GLOW_DECLARE(MP_calcPixelKirlian);
MP_GLOW_DECLARE(MP_calcPixelFire);
MP_GLOW_DECLARE(MP_calcPixelSmoke);
MP_GLOW_DECLARE(MP_calcPixelSoftKirlian);
MP_GLOW_DECLARE(MP_calcPixelFluidKirlian);

#undef MP_GLOW_DECLARE

// The direction map of an RGB48 image (red: horizontal push, green: relative
// contrast, blue: vertical push, 32767 neutral) for disc radius `radius`
// (1..500) with the row half-widths of params->lx, red and blue blurred with
// `blur` (0: none). Uses the engine's scratch buffer. 0, -1 without the
// scratch buffer, -2 for a missing buffer or block, -7 for a bad size.
int MP_calcGlowDirectionMap(int width, int height, const unsigned short *image, unsigned short *map, int radius,
                            int blur, const MP_Params *params);

// Smoke's six swirl frequencies for a width x height picture, the swirl
// g = "Wirbel" + 0.1 and "Variation" (0..1): the generator is seeded with
// 0x12345678 and reseeded int(variation x 100 + 9) times from two of its own
// numbers before the six are drawn.
void MP_smokeWaveFrequencies(int width, int height, float swirl, float variation, float f[6]);

// Smoke's wave-table entry k for a frequency f: the one evaluation used both
// for the table and without it.
float MP_smokeWaveSin(int k, float f);
float MP_smokeWaveCos(int k, float f);
