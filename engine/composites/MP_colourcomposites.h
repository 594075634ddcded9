#pragma once
// Colour composites: operators built from other operators of the engine,
// each run on a private copy of the block with rows the composite fills,
// into a result buffer of its own that is laid over the source at the end
// with the composite's layer mode, opacity and geometry.
//
//   Polfilter  0 details, 1 highlights, 2 colour, 3 combo, 4 geometry:
//              local contrast, soft contrast, darker highlights, stronger
//              colours in the highlights, a flattened tone curve and the
//              automatic black and white point. The kernel half-widths (lx)
//              stay as the caller passed them.
//   Pastell    0 strength, 1 detail depth, 2 detail size, 3 combo, 4 geometry:
//              an HSV lift and desaturation, then softer contrast.
//   ToneCalibrate 0..3 red, green, blue, luminance amounts, 4 smoothing,
//              5 display, 6 reference colour, 7 combo, 8 geometry: channel and
//              luminance curves bent around the reference colour; with the
//              display on, the four curves drawn into the image (images
//              below 3 x 3 get no marks).
//   AutoRGBTransform 0 brightness, 1 runs, 2 combo, 3 geometry: per-channel
//              black and white points from the histogram, then a bisection
//              of each channel's gamma over 5..11 runs of the RGB transform
//              towards the target median. Divides the dispatcher's stored
//              progress scale by the number of runs and moves its offset on
//              after each run; the change stays for the rest of the run.
//
// Results: 0; -1 when the result buffer cannot be had or an operator of the
// chain fails (destination untouched); -2 without an image or block; -7 for
// a width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelPolfilter;
MP_Operator MP_calcPixelPastell;
MP_Operator MP_calcPixelAutoRGBTransform;
MP_Operator MP_calcPixelToneCalibrate;
