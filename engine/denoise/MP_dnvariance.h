#pragma once
// Variance denoise ("Entrauschen (Varianz)"): every pixel becomes an
// edge-preserving average of its window (spatial Gaussian over the luminance
// difference weight), of which the weighted mean of the differences raised
// to the sharpness exponent keeps back a share of the pixel itself: flat
// areas are averaged, structured areas keep their detail. Row 2 curve, row 3
// layer combo, row 4 geometry.
//
// Iterative denoise ("Entrauschen (Iterativ)"): the variance denoise on a
// prepared copy of the block, then 1..10 min-max luminance steps of falling
// strength, then a blend with the source by the row-4 layer combo and the
// row-5 geometry sets.
//
// Tops: (width, height, source, destination, 6, 6, params) -> 0, -1 when a
// buffer cannot be had (destination untouched), -2 for a missing image or
// block, -7 for a width or height below 1. Source and destination may be the
// same image. A run stopped by the engine's stop flag leaves the destination
// as it was.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelDeNoiseVariance;
MP_Operator MP_calcPixelDeNoiseIterative;
