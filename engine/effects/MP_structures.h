#pragma once
// Structure and light overlays: operators that lay a texture slot's picture
// over the image. Call form of the effect family (MP_effects.h): (width,
// height, source, destination, bytes per pixel twice, parameter block) -> 0,
// -1 when a buffer or texture slot cannot be had or a slot does not hold
// what the operator reads (destination untouched), -2 for a missing image or
// block, -7 for a width or height below 1.
//
// Texture slots can come from add-on packages, so every operator checks its
// slot's buffer, size and bytes per texel against what it reads before it
// reads anything.
#include "engine/base/MP_params.h"

#define MP_STRUCTURES_DECLARE(name)                                                                             \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

MP_STRUCTURES_DECLARE(MP_calcPixelStructureTone);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureDust);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureVignette);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureLight);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureDouble);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureCloth);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureLinen);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureCrack);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureStone);
MP_STRUCTURES_DECLARE(MP_calcPixelStructurePaper);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureMetal);
MP_STRUCTURES_DECLARE(MP_calcPixelStructureWave);
MP_STRUCTURES_DECLARE(MP_calcPixelStructurePuzzle);

#undef MP_STRUCTURES_DECLARE

// Share of the turned tone texture that is stretched over the image for the
// "Winkel" slider p: 0.95 at quarter turns, 0.525 at odd eighth turns.
float MP_structureToneZoom(float p);
