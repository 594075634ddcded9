#pragma once
// Box blur of a single-channel 16-bit plane (a weight map) with running
// sums: per repeat one horizontal and one vertical pass, at a cost that does
// not depend on the radius. In panorama mode the horizontal pass wraps round
// the left and right edges; rows are always clamped.
#include "engine/base/MP_params.h"

// p[0][0] total radius in pixels, p[1][0] number of repeats (raw values);
// each repeat has radius int(p[0][0] / p[1][0]), cut to width - 1 (but at
// least 1), and blurs the result of the one before. A repeat window covers 2r
// pixels, scaled by the 16-bit reciprocal of 2r and two shifts, so a flat
// plane comes out slightly below its value (65535 gives 65408 at r = 1).
// src and dst may be the same plane. The bytes-per-pixel arguments are not
// read: the working plane is sized by the 16-bit sample itself.
// Results: 0 (also when the radius per repeat is below 1 or a value is not
// finite: then nothing is written), -1 working memory missing (nothing
// written), -2 missing plane or parameters, -7 width or height below 1.
// Single-threaded.
MP_Operator MP_calcPixelHDRlinBlurHorVer;
