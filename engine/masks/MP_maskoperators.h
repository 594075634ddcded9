#pragma once
// The mask operators of the post-processing chain. Each builds a Grey16 mask
// from one property of the picture (or a shape, or a colour class), merges it
// into the shared mask by the per-pixel minimum, and changes the picture only
// when "Maske anzeigen" lays the shared mask over it; the chain then blends
// every later operator of the run by the shared mask. Processor only.
//
// Common call form (width, height, source, destination, bytes per pixel
// twice, parameter block) -> 0, -1 when the luminance plane cannot be
// allocated (nothing written), -2 for a missing image or block, or when the
// shared mask or work mask is missing or not of the image's size, -7 for a
// width or height below 1.
#include "engine/base/MP_params.h"

#define MP_MASK_DECLARE(name)                                                                                   \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

// Property masks through the common chain.
MP_MASK_DECLARE(MP_calcPixelMaskDetail);
MP_MASK_DECLARE(MP_calcPixelMaskNonDetail);
MP_MASK_DECLARE(MP_calcPixelMaskLuminance);
MP_MASK_DECLARE(MP_calcPixelMaskSaturation);
MP_MASK_DECLARE(MP_calcPixelMaskColor);
MP_MASK_DECLARE(MP_calcPixelMaskHighlights);
MP_MASK_DECLARE(MP_calcPixelMaskMidtones);
MP_MASK_DECLARE(MP_calcPixelMaskShadows);
MP_MASK_DECLARE(MP_calcPixelMaskChannelR);
MP_MASK_DECLARE(MP_calcPixelMaskChannelG);
MP_MASK_DECLARE(MP_calcPixelMaskChannelB);
MP_MASK_DECLARE(MP_calcPixelMaskMinMax);
MP_MASK_DECLARE(MP_calcPixelMaskGradation);
MP_MASK_DECLARE(MP_calcPixelMaskArtifacts);
// Shapes and colour classes (no stretch).
MP_MASK_DECLARE(MP_calcPixelMaskGradient);
MP_MASK_DECLARE(MP_calcPixelMaskVignette);
MP_MASK_DECLARE(MP_calcPixelMaskSkin);
MP_MASK_DECLARE(MP_calcPixelMaskProtectSkin);
MP_MASK_DECLARE(MP_calcPixelMaskSky);
MP_MASK_DECLARE(MP_calcPixelMaskGrass);

#undef MP_MASK_DECLARE

// Frees the shared image and masks so that the next mask operator starts from
// a full mask again; the images are not touched. Returns 0. Its kernel
// name's row calls it without the last three arguments.
int MP_calcPixelMaskRemove(int width, int height, unsigned short *src, unsigned short *dst);
