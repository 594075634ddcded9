#pragma once
// Brush strokes: the picture repainted with strokes whose shape comes from a
// 16-bit brush texture slot and whose colour is the mean of the source under
// the stroke. "Pinselstriche" paints over a copy of the source (and can add
// the wax relief); "Pinselstriche (Aquarell)" paints on a white sheet, each
// layer only where the picture's detail lies in that layer's band. Call form
// of the effect family (MP_effects.h).
#include "MP_params.h"

int MP_calcPixelPaintbrush(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                           MP_Params *params);
int MP_calcPixelAquaPaintbrush(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                               int dstBpp, MP_Params *params);
