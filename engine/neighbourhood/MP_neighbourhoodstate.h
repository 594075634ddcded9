#pragma once
// The neighbourhood family's state record: the frame part (MP_nbhframe.h)
// and what the smoothing, local contrast, denoise, sharpen, glow and
// highlight operators keep for their band tasks between joins. Each field
// says which operators fill it; a field several of them fill holds the same
// kind of value for each, and only the running operator's tasks read it.
// Gauss, aura and basic tools start the frames' power-table tasks with this
// record: their exponent goes into the frame part's powExponent.
#include "engine/frames/MP_nbhframe.h"

struct MP_NeighbourhoodState : MP_FamilyState {
    static constexpr MP_Family kFamily = MP_Family::Neighbourhood;
    MP_NeighbourhoodState() : MP_FamilyState(kFamily) {}

    // The running operator's strength from its slider, scaled as that
    // operator needs it and read only by its own tasks: Gauss and aura,
    // local contrast and its mask variant, local contour, colour contrast,
    // colour clouds, veiling glare, image bloom and neon light, sharpen,
    // gradient sharpen, chromatic aberration, chroma balance, the colour,
    // flatten and recover denoisers, highlight recover and protect.
    float strength = 0.0f;
    float toneExponent = 1.0f;         // chroma balance: tone exponent e of its log-power table
    // Sub sharpen: the neighbourhood share q; gradient sharpen: its power;
    // highlight recover: the exponent of its power table.
    float exponent = 1.0f;
    unsigned short *blurred = nullptr; // Gauss and aura: the blurred copy; gradient sharpen: its luminance
    float *floatPlane = nullptr;       // gradient sharpen: float plane
    unsigned short *result = nullptr;  // denoise recover, highlight recover: the processed image
    const unsigned short *maskPlane = nullptr;   // local contrast and its mask variant: the mask
    const unsigned short *preSmoothed = nullptr; // local contrast, its mask variant, image bloom: pre-smoothed copy

    // Channel smoothing: share of the average per channel.
    float smoothRed = 0.0f;
    float smoothGreen = 0.0f;
    float smoothBlue = 0.0f;
    float targetColour[3] = {1.0f, 1.0f, 1.0f}; // colour smoothing and neon light
    int iterations = 1;                          // chroma balance
    float brightness = 0.0f;                     // brightness, contrast, gamma: b
    float contrast = 1.0f;                       // brightness, contrast, gamma: k
    float temperatureGain[3] = {0.0f, 0.0f, 0.0f}; // image bloom: light colour
    float temperatureLift = 1.0f;                  // image bloom: 1 + mean gain
    float neonExponent = 1.0f;                     // neon light: darkening power
    short *glowPlane = nullptr;                    // neon light: 0..32767 per pixel
    const float *maskViewCurve = nullptr;          // mask view: curve over luminance
    int maskViewAmount = 0;                        // mask view: 0..16384
    int maskViewGeometryRow = -1;                  // mask view: geometry row
};

extern MP_NeighbourhoodState MP_neighbourhoodState;
