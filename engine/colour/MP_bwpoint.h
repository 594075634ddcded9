#pragma once
// Black and white point operators: every channel of an RGB48 image is
// stretched between a black point and a white point (lummin, lummax of the
// block, fractions of full scale) through a 65536-entry point table: values
// at or below the black point become 0, at or above the white point 65535,
// linear in between.
//
// All take (width, height, source, destination, two pixel sizes that are not
// read (RGB48 throughout), params); source and destination may be the same
// buffer. Results: 0 done, -1 table memory (or the geometry tables) not to
// be had (destination and block untouched), -2 missing image or block, -7
// width or height below 1.
#include "engine/base/MP_params.h"

// b/w point: the caller sets lummin / lummax; no rows, no layer or geometry.
// The table is allocated per call.
MP_Operator MP_calcPixelbwpoint;

// Half b/w point (called directly, no kernel name): the mean of the
// stretched and the source value, (T[v] + v) >> 1.
MP_Operator MP_calcPixelhalfbwpoint;

// Manual b/w point. Rows: 0 black slider (lummin = 0.499 x value), 1 white
// slider (lummax = 0.499 x value + 0.501), 2 layer mode and opacity in
// percent, 3 geometry sets. Writes lummin and lummax into the block.
MP_Operator MP_calcPixelmanualbwpoint;

// Automatic b/w point: the caller measures lummin / lummax (the image's
// luminance range). Rows: 0 layer mode and opacity in percent, 1 geometry.
MP_Operator MP_calcPixelautomaticbwpoint;

// Manual RGB point: one pair per channel. Rows: 0/1 dark/bright red, 2/3
// green, 4/5 blue (lummin = 0.499 x dark, lummax = 0.499 x bright + 0.501),
// 6 layer combo, 7 geometry. Writes each channel's pair into the block in
// turn and leaves the blue pair there.
MP_Operator MP_calcPixelManualRGBpoint;

// Entries [first, end) of the point table for the block's lummin / lummax:
// with d = lummax - lummin > 0, T[i] = trunc(clamp((i / 65535 - lummin) x
// (1 / d), 0, 1) x 65535), otherwise T[i] = i.
void MP_fillBWPointTable(unsigned short *table, int first, int end, float lummin, float lummax);
