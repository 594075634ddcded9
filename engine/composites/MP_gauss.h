#pragma once
// Gauss smoothing and aura, both on the engine's repeated box blur with a
// size relative to the shorter image side (the preview scaling factor does
// not enter): size = trunc(min(width, height) x radius^1.3 x 0.48).
//
// GaussSmooth replaces the image by its blur (4 box passes of size / 4).
// Rows: 0 radius slider, 1 layer mode and opacity, 2 geometry.
//
// GaussAura darkens every channel by a power curve (exponent 1..4), lays a
// glow of the blurred image over it in screen fashion, and then stretches
// the luminance range of the result to full scale with the automatic black
// and white point. Rows: 0 radius slider, 1 glow strength, 2 darkening,
// 3 layer mode and opacity, 4 geometry.
//
// The aura rewrites the block it is given for its last step: rows 0..10
// cleared, row 0 = (0, 100) (normal layer at full opacity), row 1 = its
// former geometry row 4, lummin / lummax = the luminance range of the result
// before the stretch.
//
// All take (width, height, source, destination, two pixel sizes that are not
// read (RGB48 throughout), params); source and destination may be the same
// buffer. Results: 0 done; -1 no blurred copy (allocation, scratch buffer,
// null caller buffer) or the blur, the geometry tables or the stretch
// failed; -2 without an image or block; -7 for a width or height below 1.
// On -1 before the main pass the destination is untouched.
#include "engine/base/MP_params.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

MP_Operator MP_calcPixelGaussSmooth;

// passes: box passes of the blur (the dispatcher gives 4). The blurred copy
// lives in the engine's scratch buffer.
int MP_calcPixelGaussAura(int passes, int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                          int dstBpp, MP_Params *params);

// The aura on the caller's buffers, each width x height RGB48: blurred
// receives the blur, blurTemp is the blur's temporary. -1 at once when
// blurred is null.
int MP_calcPixelGaussAuraBuffered(int passes, int width, int height, unsigned short *src, unsigned short *dst,
                                  int srcBpp, int dstBpp, MP_Params *params, unsigned short *blurred,
                                  unsigned short *blurTemp);

// The smoothing step of the iterative tone mapper: the buffered aura with
// the same arguments (buffer A receives the blur, B is its temporary).
int MP_calcIterativeTMSmoothStep(int passes, int width, int height, unsigned short *src, unsigned short *dst,
                                 int srcBpp, int dstBpp, MP_Params *params, unsigned short *bufferA,
                                 unsigned short *bufferB);

// Band and table workers (MP_Params in `params`, MP_neighbourhoodState in `shared`).
// The power table of the aura comes from MP_MT_CalcPowTable (frames/MP_lensframe.h).
// Main passes over rows [ystart, yend). The masked twins apply layer mode,
// opacity and the geometry sets of the family state's geometryRow.
void MP_MT_CalcGaussSmoothMasked(TaskFuncParams job);
void MP_MT_CalcGaussSmoothPlain(TaskFuncParams job);
void MP_MT_CalcGaussAuraMasked(TaskFuncParams job);
void MP_MT_CalcGaussAuraPlain(TaskFuncParams job);
