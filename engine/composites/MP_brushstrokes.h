#pragma once
// Brush strokes: the picture repainted with strokes whose shape comes from a
// 16-bit brush texture slot and whose colour is the mean of the source under
// the stroke. "Pinselstriche" paints over a copy of the source (and can add
// the wax relief); "Pinselstriche (Aquarell)" paints on a white sheet, each
// layer only where the picture's detail lies in that layer's band. Call form
// of the effect family (MP_effects.h).
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelPaintbrush;
MP_Operator MP_calcPixelAquaPaintbrush;
