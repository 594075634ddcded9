#pragma once
// Internal exposure operators, reached only by kernel name (no controls).
//
// MP_calcPixelSyntheticExposePicture: brightens or darkens along the
// luminance while keeping each pixel's channel ratios. p[0][0] is the target
// exposure on 0..1 (0.5 = the master's exposure). Above 0.5, d = (v - 0.5) x 2,
// exponent x = 1 / (1 + 2d) and a lift of d / 2; otherwise d = (0.5 - v) x 2,
// x = 1 + 2d and a cut of d / 8. Every channel c becomes
// c x (L + 0.001)^(x - 1) plus the lift (at most 1) or minus the cut (at
// least 0), L the luminance by lumr, lumg, lumb; the factor comes from a
// 65536-entry table held in the family's shared float work table.
//
// MP_calcPixelReExposePicture: moves the image from the exposure value
// p[0][0] to p[1][0] with one power curve on every channel, the re-expose
// curve of brightness matching: v -> (v / 65535)^k x 65535 with
// k = (1.5 - p1)^1.3 / (1.5 - p0)^1.3, through a 16-bit table. 0 and 65535
// stay where they are.
//
// RGB48 source and destination, which may be the same buffer; the pixel-size
// arguments are not read. Results: 0 done; -1 the re-exposure table could not
// be allocated; -2 missing buffer or block, or (ReExposePicture) exposure
// values at or beyond 1.5, where the curve is undefined; -7 width or height
// below 1. The destination is untouched on every failure.
#include "engine/base/MP_params.h"

int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short *src, unsigned short *dst,
                                       int srcBpp, int dstBpp, MP_Params *params);
// The factor table of MP_calcPixelSyntheticExposePicture for the block's
// p[0][0]: kSyntheticExposeTableSize floats, entry i = (i / 65535)^(x - 1).
// The device kernel reads it (its argument 5) where the processor reads the
// same table, so that both give the same factor. 0, or -2 without a block
// or table.
constexpr int kSyntheticExposeTableSize = 65536;
int MP_fillSyntheticExposeTable(const MP_Params *params, float *table);

MP_Operator MP_calcPixelReExposePicture;
