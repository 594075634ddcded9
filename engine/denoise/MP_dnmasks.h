#pragma once
// The grey16 mask services the masked denoise and sharpen tops use, reached
// through this one header: the detail mask and the normalise, smooth and
// invert steps of the neighbourhood folder, the 8 x 8 block-artefact mask,
// and the mask display laid over a result.
#include "MP_params.h"

namespace mp_dn {

void detailMask(float strength, float brightShare, float sign, int rebuild, int threads, int width, int height,
                const unsigned short *plane, unsigned short *mask, const MP_Params *params);
void normalizeMask(unsigned short *mask, int width, int height);
void smoothMask(unsigned short *mask, int width, int height, float radius);
void invertMask(unsigned short *mask, int width, int height, int flag);

// Mask of 8 x 8 block artefacts: d = distance of (x & 7, y & 7) from 3.5,
// over 3.5 sqrt(2); m = trunc(d^e x 65535), e = (1 - strength) x 7 + 1; plus
// a share of bright (> 0) or dark (< 0) luminance, cut to 65535, inverted
// when polarity < 0. Nothing without a plane.
void blockArtifactMask(float strength, float brightShare, float polarity, int threads, int width, int height,
                       const unsigned short *luminance, unsigned short *mask);

// Band worker: lays MP_denoiseState's mask over its destination, grey =
// (trunc(splineTable[lum] x 16383) x mask) >> 14 mixed in by the display
// strength b / 16384, faded by the geometry opacity of the state's row.
void showMaskOverlay(TaskFuncParams job);

} // namespace mp_dn
