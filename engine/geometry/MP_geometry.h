#pragma once
// The geometry and distortion operators: each moves pixels by a mapping from
// a destination pixel to a source position (shifts, mirrors, affine maps,
// rotations, radial and perspective corrections, dissolve, glass and wave
// distortions), then lays the result over the source with the operator's
// layer effect and geometry sets. Processor operators on job group 0.
//
// Common call form (width, height, source, destination, bytes per pixel
// twice, parameter block) -> 0, -1 when a working image (or GlasStruct's
// 16-bit texture in slot 2) is missing, -2 for a missing image or block,
// -7 for a width or height below 1. Source and destination may be the same
// buffer.
#include "engine/base/MP_params.h"

#define MP_GEOMETRY_DECLARE(name)                                                                               \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

MP_GEOMETRY_DECLARE(MP_calcPixelOffset);
MP_GEOMETRY_DECLARE(MP_calcPixelHorMirror);
MP_GEOMETRY_DECLARE(MP_calcPixelVerMirror);
MP_GEOMETRY_DECLARE(MP_calcPixelStretch);
MP_GEOMETRY_DECLARE(MP_calcPixelScissor);
MP_GEOMETRY_DECLARE(MP_calcPixelAddFrame);
MP_GEOMETRY_DECLARE(MP_calcPixelHorizon);
MP_GEOMETRY_DECLARE(MP_calcPixelRotate);
MP_GEOMETRY_DECLARE(MP_calcPixelTwirl);
MP_GEOMETRY_DECLARE(MP_calcPixelMagnet);
MP_GEOMETRY_DECLARE(MP_calcPixelAirbag);
MP_GEOMETRY_DECLARE(MP_calcPixelTrapez);
MP_GEOMETRY_DECLARE(MP_calcPixelPerspective);
MP_GEOMETRY_DECLARE(MP_calcPixelLensCorrection);
MP_GEOMETRY_DECLARE(MP_calcPixelChromaticMove);
MP_GEOMETRY_DECLARE(MP_calcPixelDissolve);
MP_GEOMETRY_DECLARE(MP_calcPixelGlasStruct);
MP_GEOMETRY_DECLARE(MP_calcPixelWaveDistort);

#undef MP_GEOMETRY_DECLARE
