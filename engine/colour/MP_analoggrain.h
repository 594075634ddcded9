#pragma once
// Analog film grain: many randomly placed, randomly weighted copies of a
// small grain stamp (the green channel of a 16-bit RGB texture in slots 900
// to 917) are summed in seven layers and added to the image.
//
// Rows: 0 type (stamp slot 900 + trunc(x x 17 + 0.05)), 1 ISO (strength
// sqrt(x)), 2 size (x^1.5 x 10 x previewscalingfactor + 1 pixels, the factor
// held to 0..1), 3 random (reseeding count), 4 masking curve, 5 tint colour
// (red, green, blue in columns 2, 3, 4; normalised so that the largest is 1,
// black meaning white), 6 layer mode and opacity in percent, 7 geometry.
// MP_calcPixelAnalogGrain adds the grain to each channel scaled by the tint;
// the HSV and HSL members add it to the value or the lightness and mix the
// result per channel by the tint.
//
// Read the source, write the destination (the same buffer is allowed).
// Results: 0, -1 when the stamp slot is empty or a buffer or the geometry
// tables cannot be had (destination untouched), -2, -7 as usual.
#include "engine/base/MP_params.h"

#define MP_GRAIN_STAMP_FIRST_SLOT 900
#define MP_GRAIN_STAMP_COUNT 18

MP_Operator MP_calcPixelAnalogGrain;
MP_Operator MP_calcPixelAnalogHSVGrain;
MP_Operator MP_calcPixelAnalogHSLGrain;

// The tint of row 5 as the operators use it.
void MP_analogGrainTint(const MP_Params *params, float tint[3]);

// Draws the program's own 18 grain stamps into slots 900 to 917 (16-bit RGB,
// grey). Called at engine start. Returns the number of stamps placed (a
// stamp whose slot cannot be allocated is left out).
int MP_installGrainStamps();
