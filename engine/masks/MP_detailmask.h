#pragma once
// Mask generators that turn a Grey16 plane into a mask of image structure:
// the detail mask (weighted 3 x 3 variance through a power table) and the
// block-artefact mask (the 8 x 8 grid of block-compressed pictures). Both
// finish every value with the add-luminance amount and the sign flag
// (MP_finishMaskValue), write the whole target plane and do nothing when a
// plane is missing or a side is below 1.
#include "engine/base/MP_params.h"

// Detail mask of the plane `in` into `out`. The power table (2^19 entries,
// exponent 0.8 - 0.799 sqrt(0.99 strength)) is process-wide and rebuilt when
// rebuild is not 0 and the strength differs from the one it was built for;
// with rebuild 0 the last table is used as it stands. bands: the bands
// wanted, lowered for small planes. Columns wrap in panorama mode.
void MP_calcDetailMask(float strength, float lumAdd, float sign, int rebuild, int bands, int width, int height,
                       const unsigned short *in, unsigned short *out, const MP_Params *params = nullptr);
// The same mask on a picture shown at `scale` of its full size (0 < scale
// < 1): the window's samples lie `scale` pixels apart, read between the
// pixels, so that the mask measures the structure of 3 x 3 full-size
// pixels and a preview's mask matches the full-size one. Any other scale
// is the plain mask.
void MP_calcDetailMaskAtScale(float strength, float lumAdd, float sign, int rebuild, int bands, int width,
                              int height, const unsigned short *in, unsigned short *out, float scale);

// Block-artefact mask: darkest at the four centre pixels of every 8 x 8 block
// (anchored at the top-left pixel), 65535 at the block corners, with the
// exponent (1 - strength) x 7 + 1. The luminance plane feeds only the
// add-luminance term.
void MP_calcBlockArtifactMask(float strength, float lumAdd, float sign, int bands, int width, int height,
                              const unsigned short *luminance, unsigned short *out,
                              const MP_Params *params = nullptr);
