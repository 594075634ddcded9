#pragma once
// Doppler, artefact reduction and Floyd-Steinberg dithering.
//
// MP_calcPixelDoppler rows: 0 quality (radius trunc(9x + 1.01), 1..10),
// 1 sharpness (sigma (0.5 s + 0.5) r, Gaussian share s^0.75), 2 masking
// curve, 3 layer mode and opacity in percent, 4 geometry. Each pixel moves
// towards a neighbourhood mean in which a neighbour weighs by its luminance
// difference to the centre and its distance. Reads the source, writes the
// destination (the same buffer is allowed).
//
// MP_calcPixelRemoveArtifacts rows: 0 correction, 1 spread (scale count
// trunc(8x + 1), 1..9), 2 dither (levels (1 - x^0.001) x 65521 + 14),
// 3 layer, 4 geometry. A multi-scale mean replaces flat areas, then error
// diffusion weighted by flatness quantises the result.
//
// MP_calcPixelDitherFS rows: 0 intensity (levels (1 - x^0.001) x 65503 + 32),
// 1 layer, 2 geometry. Quantises every channel and diffuses the error with
// the weights 7, 3, 5, 1 sixteenths, scaled by the receiving pixel's value.
//
// RemoveArtifacts and DitherFS work in place on the destination; a caller
// that hands two different buffers gets the source copied into the
// destination first. The pixel-size arguments are not read (RGB48).
// Results: 0, -1 when a buffer or the geometry tables cannot be had
// (destination untouched), -2 missing buffer or block, -7 size below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelDoppler;
MP_Operator MP_calcPixelRemoveArtifacts;
MP_Operator MP_calcPixelDitherFS;

// Quantisation levels of the two dithering operators for a slider value.
float MP_ditherFSLevels(float intensity);
float MP_removeArtifactsLevels(float dither);
