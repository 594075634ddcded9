#pragma once
// Light layers: a light shape from an 8-bit texture slot is placed on an
// image-sized light layer and added to the picture as light ("Struktur
// (Glow)", "Struktur (Spot)", "Struktur (Feuerwerk)", "Lichtrahmen",
// "Belichtungsfehler"). Call form of the effect family (MP_structures.h):
// 0, -1 when the texture slot is empty or does not hold what the operator
// reads, or a buffer cannot be had (destination untouched), -2 for a missing
// image or block, -7 for a width or height below 1.
//
// The pieces other light operators reuse (placement, tables, composite) are
// declared here with the family state they read.
#include "engine/effects/MP_effectframe.h"

#define MP_LIGHTLAYERS_DECLARE(name)                                                                            \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

MP_LIGHTLAYERS_DECLARE(MP_calcPixelStructureGlow);
MP_LIGHTLAYERS_DECLARE(MP_calcPixelStructureSpot);
MP_LIGHTLAYERS_DECLARE(MP_calcPixelStructureFirework);
MP_LIGHTLAYERS_DECLARE(MP_calcPixelLightBorder);
MP_LIGHTLAYERS_DECLARE(MP_calcPixelFaultExposure);

#undef MP_LIGHTLAYERS_DECLARE

// Family state of the light operators.
struct MP_LightState : MP_EffectState {
    unsigned short *layer = nullptr;         // the light layer (RGB48, image size)
    const unsigned short *texture = nullptr; // 16-bit light texture (or the spot's canvas)
    int tw = 0, th = 0;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0; // placement window (may reach past the image)
    int cx0 = 0, cx1 = 0;               // its columns clamped to 0..width
    float strength = 0.0f;              // a of the running pass
    float hueShift = 0.0f;              // degrees
    float satShift = 0.0f;              // s
    float exponent = 1.0f;              // g of the power table
    bool mask = true;                   // false: the mask weight is 1 (firework)
};

// Band task: the state's light layer rows of the band set to black.
void MP_clearLightLayer(TaskFuncParams job);

// Band task: the light texture stretched bilinearly over the window into
// the light layer; the first window column and texels at the far texture
// edges stay as they were.
void MP_placeLightTexture(TaskFuncParams job);

// Table task: the family mask table from spline row 7 of the task's block
// and the family power table (i / 65535)^g, g = the state's exponent.
void MP_calcLightMaskPowerTables(TaskFuncParams job);

// Band tasks of the light composite: source + light through the mask and
// power tables, recoloured by the state's hue and saturation shift; the
// full worker lays the result over the source with the state's layer
// method, opacity and geometry.
void MP_addLightLayerFull(TaskFuncParams job);
void MP_addLightLayerFast(TaskFuncParams job);
