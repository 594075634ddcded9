#pragma once
// The optional pre-smoothing of an operator's source image that the
// pre-pass flag word (MP_UI_GetPrePassFlags) switches on. It forks its own
// bands on job group 0: call it from the operator's starting thread, never
// from inside a task.
#include "engine/base/MP_params.h"

// Fills dst (width x height RGB48, not src) with the source pre-smoothed as
// the pre-pass flag word asks: chroma normalisation (bits 0x100..0x800),
// then a box blur (radius bits 0x1000..0x8000, passes 0x10..0x80). With a
// detail-smoothing bit (0x10000..0x80000) the blur is mixed in by the
// smoothed detail mask of the luminance: detailed areas keep the unblurred
// pixels, flat areas take the blur. Without a chroma bit dst starts as a
// copy of src. The two trailing ints are not
// used. Returns 0, -2 without src or dst, -1 when the work image of the
// blur cannot be allocated (dst then holds the unblurred result).
int MP_preSmoothImage(float scale, const unsigned short *src, unsigned short *dst, int width, int height,
                      int unused1 = 0, int unused2 = 0);

// Frees the pre-smoothing work buffers and forgets their size.
void MP_free_TMcalcColmap();
// Size the pre-smoothing buffers were last allocated for (0 x 0 when none).
void MP_getPreSmoothBufferSize(int *width, int *height);
