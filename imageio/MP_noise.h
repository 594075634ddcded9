#pragma once
// Whole-image services of the loader and the stacking command.

// Noise level 10 x sigma (sigma on the scale 0..1) of an RGB48 image by
// Immerkaer's Laplacian-difference estimate on the channel sums, visiting
// every step-th row and column. 0 without an image or when the image is too
// small for the sampling step ((side - 2) / step - 2 not positive).
float MP_estimateNoiseLevel(int width, int height, const unsigned short *image, int step);

// Adds every 16-bit channel of the image to the matching signed 32-bit sum
// (width x height x 3 sums). A sum holds 32768 full-scale values, not more.
// Returns 0, -2 without accumulator or image.
int MP_accumulateRGB48(int width, int height, int *accumulator, const unsigned short *image);
