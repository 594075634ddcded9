#pragma once
// Film frame, projection, light window, laser and micro-structure: overlays
// that stretch a texture slot's picture over the image (film frame,
// projection), place a turned light shape and add it sharp and blurred
// (light window, laser), or add a tiled grain by hue (micro-structure).
//
// Call form of the effect family (MP_effects.h): (width, height, source,
// destination, bytes per pixel twice, parameter block) -> 0, -1 when a
// buffer or texture slot cannot be had or a slot does not hold what the
// operator reads (destination untouched), -2 for a missing image or block,
// -7 for a width or height below 1. Every slot is checked for its buffer,
// its size and its bytes per texel before anything is read: slots can come
// from add-on packages.
#include "engine/base/MP_params.h"

#define MP_LIGHTOVERLAYS_DECLARE(name)                                                                          \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

MP_LIGHTOVERLAYS_DECLARE(MP_calcPixelStructureFilmframe);
MP_LIGHTOVERLAYS_DECLARE(MP_calcPixelStructureProjection);
MP_LIGHTOVERLAYS_DECLARE(MP_calcPixelLightWindow);
MP_LIGHTOVERLAYS_DECLARE(MP_calcPixelStructureLaser);
// An internal kernel: no definition names it; its seven textures come from
// slots 1000 + a .. 1006 + a, which no texture loader fills.
MP_LIGHTOVERLAYS_DECLARE(MP_calcPixelAddMicroStructure);

#undef MP_LIGHTOVERLAYS_DECLARE
