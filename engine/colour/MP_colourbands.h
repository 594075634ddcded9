#pragma once
// Band tasks that the colour operators share with the composite operators of
// the curve, channel and lens family. A composite runs other operators into a
// buffer of its own, fills the colour record (MP_colourState,
// MP_colourstate.h) and hands its last step to one of these tasks, started
// on row bands [ystart, yend) with that record in `shared` and its parameter
// block in `params`.
//
// The composites' code names the same tasks MP_MT_Calc...; those names are
// aliases of the one implementation here.
#include "engine/base/MP_jobs.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/base/MP_params.h"
#include "engine/colour/MP_colourstate.h"

#include <cstdint>

// --- band tasks --------------------------------------------------------------------

// Layer and geometry blend of `result` (processed image) over `source` into
// `destination`: working colour o = source / 65535; outside the prepared
// geometry sets (when geometry_needed is set) o is stored; otherwise the
// processed colour goes through the layer mode (layerMode > 0) and the
// opacity (layerOpacity < 1), is clamped, mixed with o by the geometry
// opacity and stored as trunc(x 65535). The caller prepares the geometry
// sets (any row) and starts the pass only when a layer mode, an opacity
// below 1 or geometry asks for it.
void MP_blendLayerGeometryBand(TaskFuncParams job);
// destination = (f x result + (16384 - f) x source) >> 14 per channel, with
// f = trunc(layerOpacity x 16384) (opacity held to 0..1).
void MP_mixOpacityBand(TaskFuncParams job);
// Histogram number job.index (0..7) of `histograms`: cleared, then every R,
// G and B value of the source rows counted.
void MP_calcChannelHistogramBand(TaskFuncParams job);
// Pastel colours of `source` into `destination` with strength a = `strength`:
// HSV value lifted to V^(1 - 0.9 a), saturation lowered to S (1 - 0.7125 a)
// (at least 0.001), hue kept.
void MP_calcPastellBand(TaskFuncParams job);
// From `source`: `greyPlane` = (R + G + B) / 3 and `flatnessPlane` = 65535
// in flat areas, falling to 0 where the 7 x 7 mean difference of R + G + B
// reaches about a quarter of full scale.
void MP_calcFlattenMaskBand(TaskFuncParams job);
// Pulls `result` (in place) towards its own power curve (`exponent`) where
// the grey level is near the flatten target (MP_flattenLuminanceTable) and
// the area is flat, and back to `source` elsewhere.
void MP_applyFlattenLuminanceBand(TaskFuncParams job);

// --- tables -----------------------------------------------------------------------------

// Flatten-luminance weights, 14 bit x strength, indexed by a grey level.
extern std::int32_t MP_flattenLuminanceTable[65536];
// Fills the table in the calling thread: width d = 0.15 x softness + 0.1,
// entry i = trunc(clamp(sqrt(1 - min(|target - i / 65535|, d) / d), 0, 1) x
// 16383 x strength). Target, strength and softness are held to 0..1.
void MP_initFlattenLuminanceTable(float target, float strength, float softness);

// The second and third table of the three-channel power tables (the first
// is MP_curveTable).
extern float MP_channelPowTableG[65536];
extern float MP_channelPowTableB[65536];
// Table task over entries [ystart, yend): MP_curveTable[i] = (i / 65535)^eR,
// MP_channelPowTableG[i] = ..^eG, MP_channelPowTableB[i] = ..^eB with the
// colour record's channelExponent.
void MP_MT_CalcChannelPowerTables(TaskFuncParams job);
// Table task over entries [ystart, yend) of the one-sided power table (the
// lower half of MP_diffPowTable): powf(logf(i / 65535 + 1), q) x a with q =
// logPowExponent and a = logPowScale of the colour record.
void MP_MT_CalcLogPowTable(TaskFuncParams job);

// --- the composites' names --------------------------------------------------------------
// The geometry row of the LayerBlendRow names only reaches the geometry
// opacity, which reads the last prepared sets whatever the row; one task.
inline constexpr MP_WorkerFunc MP_MT_CalcLayerBlendRow2 = MP_blendLayerGeometryBand;
inline constexpr MP_WorkerFunc MP_MT_CalcLayerBlendRow3 = MP_blendLayerGeometryBand;
inline constexpr MP_WorkerFunc MP_MT_CalcLayerBlendRow4 = MP_blendLayerGeometryBand;
inline constexpr MP_WorkerFunc MP_MT_CalcLayerBlendRow5 = MP_blendLayerGeometryBand;
inline constexpr MP_WorkerFunc MP_MT_CalcLayerBlendRow8 = MP_blendLayerGeometryBand;
inline constexpr MP_WorkerFunc MP_MT_CalcLayerBlendRow9 = MP_blendLayerGeometryBand;
inline constexpr MP_WorkerFunc MP_MT_CalcOpacityBlend14 = MP_mixOpacityBand;
inline constexpr MP_WorkerFunc MP_MT_CalcChannelHistogram = MP_calcChannelHistogramBand;
inline constexpr MP_WorkerFunc MP_MT_CalcPastellColors = MP_calcPastellBand;
inline constexpr MP_WorkerFunc MP_MT_CalcFlatnessPlanes = MP_calcFlattenMaskBand;
inline constexpr MP_WorkerFunc MP_MT_CalcFlattenLuminance = MP_applyFlattenLuminanceBand;
