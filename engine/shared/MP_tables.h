#pragma once
// Cached lookup tables that replace per-pixel power functions in the hottest
// loops, the fixed tables the engine start builds once, the box blur and the
// luminance plane that the pre-smoothing (masks/MP_presmooth.h) and the
// mask operators share.
//
// The builds fork their own bands on job group 0: call them from the
// operator's starting thread, never from inside a task. Readers run after
// the build has joined; nothing is locked.
#include "engine/base/MP_params.h"

#define MP_TABLE_SIZE 65536

// 1 - (i / 65535)^exponent x multiplier; readers index it with
// (int)(value x 65535) & 0xFFFF and read it only for multipliers >= 0.001.
extern float MP_edgeProtectTable[MP_TABLE_SIZE];
// (i / 65535)^g, g = (x x 0.999 + 1) + 0.001 of the slider value x.
extern float MP_powerTable[MP_TABLE_SIZE];
// Entry i stands for the signed value (i - 32768) / 32768; a signed 16-bit
// value v reads entry v + 32768. All 0 until the first build.
extern short MP_signedContrastTable[MP_TABLE_SIZE];

// Rebuild only when the pair differs from the last request; a multiplier
// below 0.001 stores the pair without building.
void MP_buildEdgeProtectTable(float exponent, float multiplier);
// Rebuilds only when x differs from the last request.
void MP_buildPowerTable(float x);
// Always rebuilds, with strength s = 2x.
void MP_buildSignedContrastTable(float x);

// Box blur of RGB48 over the even window x - r + 1 .. x + r, r = radius /
// passes, repeated passes times; the first pass reads src, later ones dst.
// scratch is a width x height RGB48 work image. Returns 0 (also without
// scratch or for r <= 0, writing nothing), -2 without src or dst, -1 when
// the line of column sums cannot be allocated (nothing written).
int MP_boxBlurPasses(int radius, int passes, int width, int height, unsigned short *src, unsigned short *dst,
                     unsigned short *scratch);

// Grey16 plane of an RGB48 image, in row bands: the luminance with the
// block's weights lumr, lumg, lumb in 14-bit fixed point. With a second
// image (a pre-smoothed copy) while the pre-pass flag word is above 0, the
// channels are first the geometric means sqrt(s x d) of the two images, so
// the plane stays on the luminance scale. Values beyond 65535 are limited.
void MP_calcMaskLuminancePlane(const unsigned short *src, const unsigned short *second, unsigned short *out,
                               int width, int height, const MP_Params *params);

// Tables of 65536 floats indexed by a 16-bit value j:
// exp(-j / 65535), sqrt(j / 65535), its square root, and log2(j / 65535 + 1)
// with entry 0 replaced by 0.001.
const float *MP_getExpTable();
const float *MP_getSqrtTable();
const float *MP_getSqrt4Table();
const float *MP_getLog2Table();
// 131072 entries for the values -65536..65535: entry v + 65536 is v clamped
// to -32767..32767.
const short *MP_getClampTable();
// Builds the tables above; the engine start calls it once (MP_UI_InitEngine).
void MP_buildEngineTables();
