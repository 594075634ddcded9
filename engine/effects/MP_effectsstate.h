#pragma once
// The light, weather, painting and drawing family's state record: the
// picture, the effect image and the layer and geometry rows that the frame
// (MP_effectframe.h) and its blend task read. An operator that keeps more
// for its band tasks derives its own record from it, with fields named as
// its formulas name them. One operator runs at a time: the top writes the
// record between joins, its tasks read it through job.shared.
#include "engine/base/MP_params.h"

struct MP_EffectState {
    int width = 0;
    int height = 0;
    const unsigned short *source = nullptr; // the unchanged source
    unsigned short *destination = nullptr;  // where the result goes
    const unsigned short *effect = nullptr; // the finished effect before blending
    float opacity = 1.0f;                   // working opacity 0..1
    int layerMethod = 0;                    // working layer method
    const MP_Params *params = nullptr;
    int geometryRow = -1;
    bool geometry = false; // a geometry set of the prepared row is active
};
