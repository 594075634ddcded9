#pragma once
// Colour vibrance: every channel is bent by a logarithmic power curve and the
// three results are scaled back to the pixel's former channel sum, so the
// brightness stays while the channels spread apart (more colour) or move
// together (less colour). Raising colour spares colours that are already
// saturated and hues around 30 degrees (skin); lowering it spares strongly
// saturated colours. The smart variant weights the effect once more by the
// pixel's saturation.
//
// Parameter rows: 0 strength s (0.5 centre; the curve is not an identity
// there), 1 masking curve over luminance (six points), 2 layer mode and
// opacity in percent, 3 geometry sets. Also reads lumr, lumg, lumb.
// The curve and masking tables are kept for the last few parameter sets.
// Every channel first becomes v / 65535 x 0.999 + 0.001, so black comes out
// as 65, also outside the geometry sets.
//
// RGB48 source and destination, which may be the same buffer; the two
// pixel-size arguments are not read. Results: 0 done, -1 the geometry or curve tables
// could not be allocated (destination untouched), -2 missing buffer or block,
// -7 width or height below 1.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelColorVibrance;
MP_Operator MP_calcPixelSmartColorVibrance;

// Curve exponent from the strength: 10 x (s - 0.375) from 0.5 up, else 2.5 x s.
float MP_getVibranceExponent(float s);

// The vibrance curve and the masking table (65536 entries each) that the
// operators use for these parameters (strength in row 0, masking curve in
// row 1): with `cached` those of the operators' cache (built on a miss),
// otherwise built afresh. Results: 0, -1 no memory, -2 missing argument.
int MP_getVibranceTables(const MP_Params *params, float *curve, float *mask, bool cached);
