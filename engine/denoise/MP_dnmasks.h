#pragma once
// The mask display the masked denoise and sharpen tops lay over a result;
// their detail, block-artefact, normalise, smooth and invert steps are the
// engine's mask services (masks/MP_detailmask.h, masks/MP_maskprimitives.h).
#include "engine/base/MP_params.h"

namespace mp_dn {

// Band worker: lays MP_denoiseState's mask over its destination, grey =
// (trunc(splineTable[lum] x 16383) x mask) >> 14 mixed in by the display
// strength b / 16384, faded by the geometry opacity of the state's row.
void showMaskOverlay(TaskFuncParams job);

} // namespace mp_dn
