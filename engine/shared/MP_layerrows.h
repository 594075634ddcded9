#pragma once
// The row blend of MP_blendLayerImage (MP_operatorhelpers.h) for a range of
// rows of three RGB48 images, on the calling thread (no tasks, no join): for
// band tasks that lay an effect image over its unchanged source. eff may be
// dst. Same rules as MP_blendLayerImage: opacity <= 0 copies src; a mode
// without effect at opacity >= 1 without geometry copies eff (nothing when
// eff is dst). Does nothing for a missing image, a width below 1 or an empty
// range.
#include "engine/base/MP_params.h"

void MP_blendLayerRowsRGB48(int width, int y0, int y1, const unsigned short *src, const unsigned short *eff,
                            unsigned short *dst, int mode, float opacity, const MP_Params *geometry = nullptr);
