#pragma once
// Automatic black and white point: stretches every channel of an RGB48 image
// between the black point lummin and the white point lummax of the block
// (fractions of full scale, measured by the caller as the image's luminance
// range) through one 65536-entry point table: values at or below the black
// point become 0, at or above the white point 65535, linear in between.
//
// Rows: 0 layer mode and opacity in percent, 1 geometry sets.
#include "MP_params.h"

// The operator: (width, height, source, destination, two pixel sizes that
// are not read (RGB48 throughout), params). Source and destination may be
// the same buffer. With lummax <= lummin (or either not a number) the table
// is the identity. Returns 0; -1 when the table (in the engine's scratch
// buffer) or the geometry tables cannot be had (destination untouched); -2
// without an image or block; -7 for a width or height below 1.
int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                 int dstBpp, MP_Params *params);

// Entries [first, end) of the point table for the block's lummin / lummax:
// with d = lummax - lummin > 0, T[i] = trunc(clamp((i / 65535 - lummin) x
// (1 / d), 0, 1) x 65535), otherwise T[i] = i.
void MP_fillBWPointTable(unsigned short *table, int first, int end, float lummin, float lummax);
