#pragma once
// The frame the light, weather, painting and drawing operators share.
//
// Every operator of the family has one top function named after its kernel
// (width, height, source, destination, bytes per pixel twice, parameter
// block) -> 0, -1 when a buffer or texture slot it needs cannot be had
// (checked before anything is written, so the destination stays as it was),
// -2 for a missing image or block, -7 for a width or height below 1. The top
// runs on the calling thread; its workers run as band tasks of job group 0,
// joined after every pass, so the family state, the family tables and the
// random seed need no locks (the engine runs one operator at a time).
//
// Family state. A group of operators derives its record from MP_EffectState:
// the common fields (size, the three images, layer method, opacity,
// geometry) sit at the same place in every group, so the one generic blend
// task MP_blendEffectTask serves them all. The top fills the record before it
// starts a task; tasks only read it.
//
// Schedules. Rows run in passes of T bands (T = engine band count), P =
// height / (64 T) passes (at least 1), a join after each pass and a progress
// report after every K-th pass (MP_effectRunRows). Tables of 65536 entries
// run as one pass of T tasks (MP_effectRunTable).
//
// Blend. With a layer method above 0, an opacity below 1 or an active
// geometry set the effect is laid over the unchanged source per pixel:
// geometry opacity g (g <= 0 keeps the source), MP_blendLayerMethodOpacity,
// then a mix with the source by g. MP_effectBlendPixel does it for one pixel
// (full workers); MP_blendEffectTask does it for the rows of its band
// through the engine's layer row blend.
//
// Random draws happen on the calling thread only, from fixed seeds, so the
// same parameters give the same picture whatever the band count.
#include "engine/base/MP_jobs.h"
#include "engine/effects/MP_effectsstate.h"
#include "engine/shared/MP_layerrows.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include <cstddef>
#include <cstring>

// Blend task: rows ystart..yend-1 of the state given as `shared` (an
// MP_EffectState or a record derived from it): source from `source`, effect
// from `effect`, result into `destination` (effect and destination may be
// the same buffer).
void MP_blendEffectTask(TaskFuncParams job);

namespace mp_effects {

using ::kInv65535; // defined once, in engine/shared/MP_math.h
constexpr float kPi = 3.1415927f;

// Checks the call, prepares the geometry sets of `geometryRow` and fills the
// common fields of st (source and destination; effect = destination) with
// the layer method and opacity of `comboRow`. Returns 0 or the result code.
int begin(MP_EffectState &st, int width, int height, const unsigned short *src, unsigned short *dst,
          MP_Params *params, int comboRow, int geometryRow);

// Only the call check (for tops that must get their buffers first).
inline int check(int width, int height, const void *src, const void *dst, const MP_Params *params)
{
    return MP_checkOperatorCall(width, height, src, dst, params);
}

// The call check, then the engine's scratch buffer as a picture of the call's
// size (*bytes: 6 a pixel) in *picture, for an effect that keeps the unchanged
// source or a work image beside dst. Returns 0, the check's code, or -1
// without the buffer.
int checkWithScratch(int width, int height, const void *src, const void *dst, const MP_Params *params,
                     unsigned short **picture, std::size_t *bytes);

inline bool needsBlend(const MP_EffectState &st) { return st.layerMode > 0 || st.layerOpacity < 1.0f || st.geometry; }

// Slider `row` held to 0..1 (NaN reads as 0).
inline float slider(const MP_Params *p, int row, int index = 0) { return MP_paramValue(p, row, index, 0.0f, 1.0f); }

// Working value x (0..1) back to 16 bits, truncated; NaN to 0.
inline unsigned short store16(float v) { return MP_store16(v); }

// A working colour stored as three 16-bit values.
inline void storePixel(unsigned short *out, const MP_float3 &e)
{
    out[0] = store16(e.x);
    out[1] = store16(e.y);
    out[2] = store16(e.z);
}

// A full worker keeps the source pixel outside the prepared geometry sets:
// true when (x, y) lies there, the pixel then copied (unless in place).
inline bool keptOutsideGeometry(const MP_EffectState &st, int x, int y, const unsigned short *s, unsigned short *out)
{
    if (!st.geometry || MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params) > 0.0f)
        return false;
    if (out != s)
        std::memcpy(out, s, 6);
    return true;
}

inline int bandCount() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

// The row schedule over `extent` rows (passes from `imageHeight`), with a
// progress report after every `progressStride`-th pass (0: none).
void runRows(MP_WorkerFunc worker, MP_EffectState &st, int extent, int imageHeight, int progressStride);
inline void runRows(MP_WorkerFunc worker, MP_EffectState &st, int progressStride)
{
    runRows(worker, st, st.height, st.height, progressStride);
}

// One pass of T tasks over 0..65535 (the table schedule).
void runTable(MP_WorkerFunc worker, MP_EffectState &st);

// One pass of T bands over rows first..last-1: band k ends at first +
// (k / T) x (last - first) (single precision); empty bands are skipped.
void runSinglePass(MP_WorkerFunc worker, MP_EffectState &st, int first, int last);

// The blend pass over all rows with MP_blendEffectTask, no progress report.
void runBlend(MP_EffectState &st);

// Advances the seed n times: seed = ((r1 << 16) & 0x7FFFFFFF) | (r2 & 0x7FFF).
void advanceSeed(int n);

// True once the engine's stop flag is up: work that would copy a half-made
// buffer to the destination is left out then.
bool stopped();

// "%8.2f ms <stage>" on the verbose output.
void timingLine(double stamp, const char *stage);

inline MP_float3 load(const unsigned short *p) { return {p[0] * kInv65535, p[1] * kInv65535, p[2] * kInv65535}; }

// One pixel of a full worker: the effect e over the source pixel s at (x, y)
// with the state's geometry, layer method and opacity, stored to out (which
// may be s). Outside the geometry sets and at opacity 0 the source values
// are kept exactly.
inline void blendPixel(const MP_EffectState &st, int x, int y, const unsigned short *s, MP_float3 e,
                       unsigned short *out)
{
    float g = 1.0f;
    if (st.geometry)
        g = MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params);
    if (!(g > 0.0f) || !(st.layerOpacity > 0.0f)) {
        if (out != s) {
            out[0] = s[0];
            out[1] = s[1];
            out[2] = s[2];
        }
        return;
    }
    MP_storeLayered(out, load(s), e, st.layerMode, st.layerOpacity, g);
}

// A worker's effect colour e at (x, y): laid over the source pixel s by a full
// worker (blendPixel), stored as it is by a fast one.
template <bool Full>
inline void putPixel(const MP_EffectState &st, int x, int y, const unsigned short *s, const MP_float3 &e,
                     unsigned short *out)
{
    if constexpr (Full)
        blendPixel(st, x, y, s, e, out);
    else
        storePixel(out, e);
}

// The rows ystart..yend-1 of a worker that writes every pixel on its own:
// rowPixel(y) gives the pixel function of row y, called as pixel(x, s, out)
// with the source pixel s and the output pixel out at column x. A full worker
// keeps the source outside the geometry sets without calling it.
template <bool Full, typename RowPixel>
inline void eachPixelOf(const MP_EffectState &st, const TaskFuncParams &job, RowPixel rowPixel)
{
    for (int y = job.ystart; y < job.yend; ++y) {
        const auto pixel = rowPixel(y);
        const std::size_t row = std::size_t(y) * std::size_t(st.width) * 3;
        for (int x = 0; x < st.width; ++x) {
            const unsigned short *s = st.source + row + std::size_t(x) * 3;
            unsigned short *out = st.destination + row + std::size_t(x) * 3;
            if (Full && keptOutsideGeometry(st, x, y, s, out))
                continue;
            pixel(x, s, out);
        }
    }
}

// The same for a worker whose pixel function maps column x and the source
// pixel s to the effect there: a full worker lays it over the source, a fast
// one stores it as it is.
template <bool Full, typename RowPixel>
inline void pixelRows(const MP_EffectState &st, const TaskFuncParams &job, RowPixel rowPixel)
{
    eachPixelOf<Full>(st, job, [&](int y) {
        return [&st, y, effect = rowPixel(y)](int x, const unsigned short *s, unsigned short *out) {
            putPixel<Full>(st, x, y, s, effect(x, s), out);
        };
    });
}

// A 65536-entry float table of the family for spline masks and powers.
float *maskTable();
float *powerTable();

// Fills maskTable() with the six-point spline of parameter row `row` (the
// table schedule).
void fillSplineMask(MP_EffectState &st, const MP_Params *params, int row);

} // namespace mp_effects
