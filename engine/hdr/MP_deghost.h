#pragma once
// Automatic de-ghosting: three-level luminance bitmaps (0 dark, 1 bright,
// 2 middle or excluded) of an exposure and of the master, and negative
// circular stamps into the exposure's weight maps where square blocks of the
// two bitmaps disagree. Several exposures may be processed at the same time
// on different threads: nothing here keeps state or uses the job runner.
//
// The luminance reads the engine's luminance weights as 14-bit factors;
// the local builder and the block sizes follow the engine's local
// de-ghosting method (MP_UI_GetDeGhostLocalMethod, 0..3).

// Global bitmap: the 45 % and 55 % quantiles of the 14-bit luminance (a
// histogram sampled on a grid of at most about 400 x 400 points) split the
// pixels into dark (below the low one), bright (above the high one) and
// middle. The quantiles (0..1) go to low and high when those are set.
// Returns 0, -1 without work memory, -2 for a missing image or bitmap,
// -7 for a width or height below 1.
int MP_calcDeGhostMTB(const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low, float *high);

// Local bitmap: each pixel's 8-bit code against the 45 % and 55 % quantiles
// of the codes in the diamond around it. low and high receive 0.45 and 0.55.
// A method outside 0..3 has no code: every pixel becomes 2 (no opinion).
// Results as above.
int MP_calcDeGhostLocalMTB(const unsigned short *rgb, unsigned char *bitmap, int w, int h, float *low,
                           float *high);

// Builds the exposure's bitmap (rgb, w x h) with the builder the engine's
// "use local MTB" setting selects, compares it block by block with the
// master's bitmap `reference` of the same size, and stamps every ghost block
// into `map` (w x h) and into `mapFull` (wFull x hFull, at the positions and
// radius divided by the preview scaling factor). Prints its threshold line.
// Returns 1 when a block was stamped, 0 when none was (also for degenerate
// thresholds), -1 without work memory, -2 for a missing image or reference
// or a strength that is not finite, -7 for a width or height below 1.
int MP_calcDeGhostWeightmap(int w, int h, int wFull, int hFull, const unsigned short *rgb,
                            const unsigned char *reference, short *map, short *mapFull, float strength);
