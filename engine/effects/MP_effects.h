#pragma once
// Light, weather, painting and drawing operators (the effect operator frame
// is in MP_effectframe.h). Common call form: (width, height, source,
// destination, bytes per pixel twice, parameter block) -> 0, -1 when a
// buffer or texture slot cannot be had (destination untouched), -2 for a
// missing image or block, -7 for a width or height below 1.
#include "engine/base/MP_params.h"

#define MP_EFFECTS_DECLARE(name)                                                                                \
    int name(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,            \
             MP_Params *params)

MP_EFFECTS_DECLARE(MP_calcPixelDaytime);
MP_EFFECTS_DECLARE(MP_calcPixelYeartime);
MP_EFFECTS_DECLARE(MP_calcPixelFlash);
MP_EFFECTS_DECLARE(MP_calcPixelStars);
MP_EFFECTS_DECLARE(MP_calcPixelMoon);
MP_EFFECTS_DECLARE(MP_calcPixelLensFlare);
MP_EFFECTS_DECLARE(MP_calcPixelRain);
MP_EFFECTS_DECLARE(MP_calcPixelSnow);
MP_EFFECTS_DECLARE(MP_calcPixelRegenbogen);
MP_EFFECTS_DECLARE(MP_calcPixelPolarLight);
MP_EFFECTS_DECLARE(MP_calcPixelReflection);
MP_EFFECTS_DECLARE(MP_calcPixelTiltFog);
MP_EFFECTS_DECLARE(MP_calcPixelLensGlow);
MP_EFFECTS_DECLARE(MP_calcPixelOilpaint);
MP_EFFECTS_DECLARE(MP_calcPixelPencilPaint);
MP_EFFECTS_DECLARE(MP_calcPixelColorPencilPaint);
MP_EFFECTS_DECLARE(MP_calcPixelComicPaint);
MP_EFFECTS_DECLARE(MP_calcPixelLightPaint);
MP_EFFECTS_DECLARE(MP_calcPixelPainting);
MP_EFFECTS_DECLARE(MP_calcPixelOelbild);
MP_EFFECTS_DECLARE(MP_calcPixelHatching);
MP_EFFECTS_DECLARE(MP_calcPixelChalkPaint);

#undef MP_EFFECTS_DECLARE

