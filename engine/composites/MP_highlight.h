#pragma once
// Highlight recovery and protection: bright areas are pulled down and their
// hue restored; nothing is reconstructed from other channels.
#include "engine/base/MP_params.h"

#include <cstdint>

// trunc((i / 65535)^2 x 65535), filled before use in the same run.
extern std::int32_t MP_intSquareTable[65536];

// Four passes of a highlight compressor steered by a blurred brightness
// plane. Works on the image in dst: when src is another image it is copied
// into dst first, so the result never depends on what dst held. Rows: 0
// strength, 1 smoothing, 2 contrast (hidden), 3 layer mode and opacity,
// 4 geometry. 0; -1 when the plane or the work image cannot be had (dst
// untouched); -2 without an image or block, -7 for a bad size.
MP_Operator MP_calcPixelHighlightRecover;
// A point operator repeated 1 to 10 times from src into dst (passes
// accumulate when src is dst). Rows: 0 iterations, 1 strength, 2 hue curve
// ("Farbe"), 3 layer mode and opacity, 4 geometry. 0 (-2, -7 for bad calls).
MP_Operator MP_calcPixelHighlightProtect;

// Hue curve exponent q of HighlightProtect from its rows (iterations and
// "Farbe").
float MP_highlightProtectExponent(const MP_Params *params);

void MP_MT_CalcHighlightRecoverTables(TaskFuncParams job);
void MP_MT_CalcHighlightRecoverPlane(TaskFuncParams job);
void MP_MT_CalcHighlightRecover(TaskFuncParams job);
void MP_MT_CalcHighlightRecoverBlend(TaskFuncParams job);
void MP_MT_CalcHighlightProtect(TaskFuncParams job);
