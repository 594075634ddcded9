#pragma once
// Non-local means on luminance patches: the HD, HD iter, UHD and U2HD
// luminance denoise, the HD, UHD and U2HD luminance sharpen, and their
// masked forms (detail mask, block-artefact mask).
//
// Every top: (width, height, source, destination, 6, 6, params) -> 0, -1
// when a buffer cannot be had (nothing written), -2 for a missing image or
// block, -7 for a width or height below 1. Source and destination may be
// the same image.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelDeNoiseLumHD;
MP_Operator MP_calcPixelDeNoiseLumIterHD;
MP_Operator MP_calcPixelDeNoiseLumUHD;
MP_Operator MP_calcPixelDeNoiseLumU2HD;
MP_Operator MP_calcPixelHDLumSharpen;
MP_Operator MP_calcPixelUHDLumSharpen;
MP_Operator MP_calcPixelU2HDLumSharpen;
MP_Operator MP_calcPixelMaskDeNoiseLumHD;
int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short *src, unsigned short *dst,
                                          int srcBpp, int dstBpp, MP_Params *params);
MP_Operator MP_calcPixelMaskHDLumSharpen;

// Recompose band worker: per channel v = a + (((f - a) x w) >> 14) with
// w = (trunc(gain x 256) x mask) >> 10, clamped to 0..65535 (state: width,
// source, filtered, maskPlane, destination, gain).
void MP_MT_MaskRecompose(TaskFuncParams job);

namespace mp_dn {
// Radii a luminance top uses for the block (tests and the OpenCL twins).
struct LumRadii {
    int K;
    int L;
    int stripeFactor;
};
LumRadii lumRadii(const char *kernelName, const MP_Params *params);
// Luminance share of the masked tops: sign(p - 0.5) x |(p - 0.5) x 2|^2.
float maskLuminanceShare(float p);
// Invert flag of the masked tops: trunc(p + 0.4).
int maskInvertFlag(float p);
} // namespace mp_dn
