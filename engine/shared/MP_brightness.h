#pragma once
// Brightness matching of an exposure: re-exposes it so that the mid-tone
// weighted mean luminance of its preview reaches a target.
#include "engine/base/MP_params.h"

// Searches the re-expose curve by bisection (at most seven curves) on a
// quarter-size copy of the preview, then applies the best curve to the
// full image and to the preview in place. current is the weighted mean
// luminance of the preview now, target the value wanted (both 0..1). The
// two extra image pointers (the callers pass the full image and the preview
// once more) are not read.
// Returns 0 (also when no curve was applied), -1 when the work copies
// cannot be allocated, -2 for a missing image or preview, -7 for a size
// below 1; nothing changes on failure.
int MP_matchBrightness(int w, int h, int pw, int ph, float current, float target, unsigned short *image,
                       const unsigned short *, unsigned short *preview, const unsigned short * = nullptr);

// Maps every sample of the RGB48 image through the re-expose curve of
// p[0][0] and p[1][0] (source and destination may be the same buffer):
// T[i] = (i / 65535)^((1.5 - p1)^1.3 / (1.5 - p0)^1.3) x 65535. The two int
// arguments are not read. -1 when the table cannot be allocated (nothing
// written), -2 for a missing buffer or parameter block, else 0.
int MP_reExposeTable16(int w, int h, const unsigned short *source, unsigned short *destination, int, int,
                       const MP_Params *params);
