#pragma once
// The light, weather, painting and drawing family's state record: the frame
// part every family record begins with (MP_FamilyState: the picture and the
// layer), the effect image and the geometry rows that the frame
// (MP_effectframe.h) and its blend task read. An operator that keeps more
// for its band tasks derives its own record from it, with fields named as
// its formulas name them. One operator runs at a time: the top writes the
// record between joins, its tasks read it through job.shared.
#include "engine/frames/MP_nbhframe.h"
#include "engine/base/MP_params.h"

// From the frame part: width, height, source (the unchanged source),
// destination (where the result goes), layerMode and layerOpacity (the
// working layer method and opacity 0..1) and geometryRow.
struct MP_EffectState : MP_FamilyState {
    static constexpr MP_Family kFamily = MP_Family::Effects;
    MP_EffectState() : MP_FamilyState(kFamily) {}

    const unsigned short *effect = nullptr; // the finished effect before blending
    const MP_Params *params = nullptr;
    bool geometry = false; // a geometry set of the prepared row is active
};
