#pragma once
// 3 x 3 filters of Grey16 masks in place, band-parallel, with the engine's
// scratch buffer as the copy they read from. Edges repeat the border pixels.
// Both return 0, -1 when the scratch buffer cannot be had, -2 for a null
// mask, -7 for a width or height of 0 or below (the mask is then unchanged):
// the engine's result codes, so a caller that tests for a negative result
// sees the failure.

// `passes` passes of the 3 x 3 median.
int MP_MT_CalcSPGrey16Median(int passes, int width, int height, unsigned short *mask);
// `passes` passes in which every value moves half-way towards the mean of its
// darker 3 x 3 neighbours (a value without darker neighbours stays).
int MP_MT_CalcSPGrey16Erode(int passes, int width, int height, unsigned short *mask);
