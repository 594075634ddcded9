#pragma once
// Smoothing, contrast and glow operators of the neighbourhood family. Each
// top has the operator signature: it reads its rows once, fills its tables
// and planes in joined pre-passes and runs a masked or a plain band worker
// over the pass schedule. Results: 0; -1 when a buffer cannot be had (dst
// then not written); -2 without an image or block; -7 for a side below 1.
// Source and destination may be the same image.
#include "engine/base/MP_params.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

// "Farbkanal Weichzeichnung": rows 0 radius, 1..3 red, green, blue share,
// 4 layer, 5 geometry.
MP_Operator MP_calcPixelChannelSmooth;
// "kantenerhaltende Weichzeichnung": rows 0 radius, 1 sharpness, 2 masking
// spline, 3 layer, 4 geometry.
MP_Operator MP_calcPixelImageSmooth;
// "Veiling Glare": rows 0 radius, 1 strength, 2 masking spline, 3 layer,
// 4 geometry.
MP_Operator MP_calcPixelVeilingGlare;
// "Local Contrast (Mask)": rows 0 radius, 1 strength, 2 detail level,
// 3 mask smoothing, 4 luminance added, 5 invert, 6 mask view, 7 masking
// spline, 8 layer, 9 geometry.
MP_Operator MP_calcPixelMaskLocalContrast;
// "Chrominanz ausgleichen": rows 0 strength, 1 iterations, 2 masking
// spline, 3 layer, 4 geometry. A point operator; allocates nothing.
MP_Operator MP_calcPixelBalanceChroma;
// "Local Contour": rows 0 radius, 1 strength, 2 masking spline, 3 layer,
// 4 geometry.
MP_Operator MP_calcPixelLocalContour;
// "Color Contrast": rows 0 radius, 1 strength, 2 masking spline, 3 layer,
// 4 geometry.
MP_Operator MP_calcPixelColorContrast;
// "Farbton Weichzeichnung" and "Himmel entrauschen": rows 0 radius,
// 1 sharpness, 2 target colour, 3 layer, 4 geometry.
MP_Operator MP_calcPixelColorSmooth;
MP_Operator MP_calcPixelSkySmooth;
// "Bildleuchten": rows 0 radius, 1 strength, 2 temperature, 3 masking
// spline, 4 layer, 5 geometry.
MP_Operator MP_calcPixelImageBloom;
// "Neon Leuchten": rows 0 intensity, 1 softness, 2 darkening, 3 colour,
// 4 layer, 5 geometry. -1 (dst untouched) without its scratch buffer.
MP_Operator MP_calcPixelNeonLight;
// "Helligkeit Kontrast Gamma": rows 0 brightness, 1 contrast, 2 gamma,
// 3 masking spline, 4 layer, 5 geometry. A point operator; allocates nothing.
MP_Operator MP_calcPixelBasicTools;

// Per-channel steps the workers share with their tests.
// Local contour: clamp(g c^2 + c, 0, 1) with g = 1 - (1 - |delta| x 20 s).
float MP_localContourChannel(float c, float delta, float s);

// Band and table workers (MP_Params in `params`, MP_neighbourhoodState in `shared`).
void MP_MT_CalcDiffInvTable(TaskFuncParams job); // 1 / (j / 65535 + 0.05)
void MP_MT_CalcChannelSmoothMasked(TaskFuncParams job);
void MP_MT_CalcChannelSmoothPlain(TaskFuncParams job);
void MP_MT_CalcImageSmoothMasked(TaskFuncParams job);
void MP_MT_CalcImageSmoothPlain(TaskFuncParams job);
void MP_MT_CalcVeilingGlareTables(TaskFuncParams job);
void MP_MT_CalcVeilingGlareMasked(TaskFuncParams job);
void MP_MT_CalcVeilingGlarePlain(TaskFuncParams job);
void MP_MT_CalcMaskLocalContrastTables(TaskFuncParams job);
void MP_MT_CalcMaskLocalContrastMasked(TaskFuncParams job);
void MP_MT_CalcBalanceChromaTables(TaskFuncParams job);
void MP_MT_CalcBalanceChromaMasked(TaskFuncParams job);
void MP_MT_CalcBalanceChromaPlain(TaskFuncParams job);
void MP_MT_CalcLocalContourTables(TaskFuncParams job);
void MP_MT_CalcLocalContourMasked(TaskFuncParams job);
void MP_MT_CalcLocalContourPlain(TaskFuncParams job);
void MP_MT_CalcColorContrastTables(TaskFuncParams job);
void MP_MT_CalcColorContrastMasked(TaskFuncParams job);
void MP_MT_CalcColorContrastPlain(TaskFuncParams job);
void MP_MT_CalcColorSmoothTables(TaskFuncParams job);
void MP_MT_CalcColorSmoothMasked(TaskFuncParams job);
void MP_MT_CalcColorSmoothPlain(TaskFuncParams job);
void MP_MT_CalcSkySmoothPlain(TaskFuncParams job);
void MP_MT_CalcImageBloomMasked(TaskFuncParams job);
void MP_MT_CalcImageBloomPlain(TaskFuncParams job);
void MP_MT_CalcNeonPowTable(TaskFuncParams job);
void MP_MT_CalcNeonPlane(TaskFuncParams job);
void MP_MT_CalcNeonLightMasked(TaskFuncParams job);
void MP_MT_CalcNeonLightPlain(TaskFuncParams job);
// The plain output of every 16-bit value where the mask weight is 1.
void MP_MT_CalcBasicToolsFullMaskTable(TaskFuncParams job);
void MP_MT_CalcBasicToolsMasked(TaskFuncParams job);
void MP_MT_CalcBasicToolsPlain(TaskFuncParams job);
