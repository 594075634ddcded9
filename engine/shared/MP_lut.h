#pragma once
// 3D LUT work on tables held in memory as floats. A table of side N has
// N x N x N nodes of three floats (red, green, blue), the red index varying
// fastest and the blue index slowest (the row order of a .cube file); node
// (r, g, b) sits at float index 3 x (r + N x g + N x N x b) and stands for
// the colour (r, g, b) / (N - 1). The engine neither allocates nor copies a
// table; callers hold them.

// Applies the table to an RGB48 image in place by trilinear interpolation.
// layerMethod > 0 blends the table's colour over the pixel with that layer
// mode (pixel = source, table colour = effect); 0 or less replaces the
// pixel. Results are clamped to 0..1 (non-finite values become 0 or 1) and
// truncated into 16 bits. Nothing happens without an image or a table, for
// N < 2 or an empty image.
void MP_calcLUTtoImage(int width, int height, int N, const float *table, int layerMethod, unsigned short *image);

// Fills every node of destination (the adjusted table) from the same node of
// source (the loaded table) with the LUT sliders, all 0..1: intensity 1 keeps
// the source, 0 gives the identity; brightness, contrast, saturation and the
// five balances are neutral at 0.5, the five protections at 0. Source and
// destination are different tables of side N (2..64). Every stored value is
// finite and within 0..1.
void MP_calcLUTtoLUTCalc(int N, const float *source, float *destination, float intensity, float brightness,
                         float contrast, float saturation, float balanceShadows, float balanceLights,
                         float balanceRed, float balanceGreen, float balanceBlue, float protectLights,
                         float protectShadows, float protectSaturation, float protectSkin, float protectSky);
