#pragma once
// The colour family's state record: the frame part (MP_nbhframe.h) and the
// fields of the band tasks that the colour operators share with the
// composites of the curves family (MP_colourbands.h). A composite fills
// them before it hands its last step to one of those tasks. The grain and
// soft frames keep their own records beside it (MP_grainframe.h,
// MP_softframe.h).
#include "engine/frames/MP_nbhframe.h"

#include <cstdint>

struct MP_ColourState : MP_FamilyState {
    static constexpr MP_Family kFamily = MP_Family::Colour;
    MP_ColourState() : MP_FamilyState(kFamily) {}

    // The processed image that the layer blend, the opacity mix and the
    // flatten luminance lay over the source (filled by the curves
    // composites, the RGB transforms, morphology and local white balance).
    unsigned short *result = nullptr;
    float strength = 0.0f;                   // pastel colours (colour composites): a
    std::int32_t *histograms = nullptr;      // 8 x 65536 counts, one histogram per task index
    unsigned short *greyPlane = nullptr;     // flatten luminance: channel mean per pixel
    unsigned short *flatnessPlane = nullptr; // flatten luminance: 65535 in flat areas
    float exponent = 1.0f;                   // flatten luminance: power of the processed image
    // Three-channel power tables (colour mix, gamma colour, colour balance).
    float channelExponent[3] = {1.0f, 1.0f, 1.0f};
    float logPowExponent = 1.0f;             // log-power table (highlight protect): q
    float logPowScale = 1.0f;                // log-power table (highlight protect): a
};

extern MP_ColourState MP_colourState;
