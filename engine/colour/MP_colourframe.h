#pragma once
// Internal helpers of the point colour and exposure operators: the family's
// process-wide tables, the pass runners (table passes over 65536 entries,
// chunked row passes with progress) and the small conversions every worker
// needs. The tables are valid only during the operator call that filled
// them; the engine runs one operator at a time, so nothing is locked.
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"

#include <cstddef>
#include <cstdint>

namespace mp_colour {

constexpr int kTableSize = 65536;
using ::kInv65535; // defined once, in engine/shared/MP_math.h
constexpr float kInv32767 = 3.0518509e-05f; // 1 / 32767 in single precision

// Masking curve of the running operator (or its second curve).
extern float g_maskTable[kTableSize];
// Shared float work table: the operator's own curve.
extern float g_workTable[kTableSize];
// Red, green and blue lookup tables: 16-bit values in 32-bit slots.
extern std::uint32_t g_channelLut[3][kTableSize];

// The engine's thread count, held to 1..64.
int threadCount();
// min(16, thread count): the task count of the small table passes.
inline int tableTasks16() { return MP_min(16, threadCount()); }

// A float parameter as an int without converting out of range (NaN reads 0).
inline int safeInt(float v)
{
    if (!(v > -1.0e9f && v < 1.0e9f))
        return 0;
    return int(v);
}

// Table index of a value 0..1: trunc(v x 65535) held to 0..65535, so that a
// value a rounding step outside the range reads the end entry rather than
// wrapping round to the other end; NaN reads entry 0.
inline int tableIndex(float v)
{
    const float t = v * 65535.0f;
    if (!(t > 0.0f))
        return 0;
    return t >= 65535.0f ? 65535 : int(t);
}

// trunc(v) of a value on the 16-bit scale, held to 0..65535 (NaN gives 0).
inline unsigned short code16(float v) { return MP_code16(v); }

// Store conversion of a value 0..1: trunc(v x 65535), held to 0..65535.
inline unsigned short store01(float v) { return code16(v * 65535.0f); }

inline float clampUnit(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

// A luminance weight in 14-bit fixed point, trunc(w x 16384); weights far
// outside 0..1 are held where every product still fits in 64 bits.
std::int64_t fixed14(float w);

// Prepares the geometry sets of `row`. Returns -1 when the engine could not
// allocate the geometry tables although the row holds sets (the sets would
// otherwise silently cover nothing and the caller would get its image back
// as if the operator had run), else 0.
int prepareGeometry(int width, int height, int row, MP_Params *params);

// The masking curve of `row` (six points, x in the even and y in the odd
// columns) into entries [first, end) of `table`.
void fillCurve(float *table, int first, int end, const MP_Params *params, int row);

// Table pass: the 65536 entries in `tasks` ranges, one task each, joined.
// The range goes to the worker as ystart .. yend.
void runTablePass(MP_WorkerFunc worker, void *shared, const MP_Params *params, int tasks);

// Main row pass in chunks of max(1, height / (64 x threads)) waves of
// `bands` bands each (default: the thread count), joined after every
// chunk; with `progress` the operator's progress rises after each chunk.
void runChunkedRows(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height,
                    bool progress, int bands = 0);
// The same chunks and reports for a worker whose rows depend on nothing but
// the row: with the fast paths the chunks' rows are handed out in pieces
// (MP_runRowPieces), so that no worker waits for the slowest band.
void runChunkedRowPieces(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height,
                         bool progress);

// One chunk: the rows in thread-count bands, one join.
void runSingleChunk(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height);

// The pixels of a band's rows [ystart, yend) of a width-wide picture as one
// run: pixel(i) for each pixel index i.
template <typename Pixel> inline void forBandPixels(const TaskFuncParams &job, int width, Pixel pixel)
{
    const std::size_t first = std::size_t(job.ystart) * std::size_t(width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(width);
    for (std::size_t i = first; i < end; ++i)
        pixel(i);
}

// The same for RGB48 pictures: pixel(sp, out) with the pixel's first
// sample in src and in dst.
template <typename Pixel>
inline void forBandPixels(const TaskFuncParams &job, int width, const unsigned short *src, unsigned short *dst,
                          Pixel pixel)
{
    forBandPixels(job, width, [&](std::size_t i) { pixel(src + i * 3, dst + i * 3); });
}

// Geometry step of a full worker: v the pixel's geometry opacity; false
// when the pixel lies outside the sets (it is then left to `keep`).
template <typename State, typename Keep>
bool geometryStep(const State &st, int x, int y, float &v, Keep keep)
{
    v = 1.0f;
    if (!st.geometryNeeded)
        return true;
    v = MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params);
    if (v > 0.0f)
        return true;
    keep();
    return false;
}

// The fields a point operator's band record starts with: the picture its
// bands walk, the combo's layer mode and opacity, and the parameter block,
// named as fullPointBand and layeredRows read them. A band record belongs
// to its operator; it is no family record (those begin with MP_FamilyState).
struct BandFields {
    int width = 0, height = 0;
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    int mode = 0;
    float opacity = 1.0f;
    const MP_Params *params = nullptr;
};

// The fields of a band record whose full worker lays its result over the
// picture: the picture's size, the combo's layer mode and opacity, the
// geometry row and whether it holds sets, and the parameter block, named as
// layerStore and needsLayerStage read them.
struct LayerFields {
    int width = 0, height = 0;
    int layerMode = 0;
    float opacity = 1.0f;
    int geometryRow = 0;
    int geometryNeeded = 0;
    MP_Params *params = nullptr;

    // The picture's size, the combo of `layerRow` (mode truncated, opacity
    // in percent held to 0..100, x 0.01), the geometry of `row` and the block.
    void readCombo(int w, int h, MP_Params *block, int layerRow, int row)
    {
        width = w;
        height = h;
        layerMode = safeInt(block->p[layerRow][0]);
        opacity = MP_paramValue(block, layerRow, 1, 0.0f, 100.0f) * 0.01f;
        geometryRow = row;
        geometryNeeded = block->geometry_needed;
        params = block;
    }
};

// The last steps of a full worker's pixel: the layer stage of the state's
// combo (its layerMode and opacity) over the source colour o, the geometry
// mix for v < 1, the store.
template <typename State>
inline void layerStore(const State &st, const MP_float3 &o, MP_float3 e, float v, unsigned short *out)
{
    MP_blendLayerMethodOpacity(o, e, st.layerMode, st.opacity);
    if (v < 1.0f)
        MP_mixRGB(o, e, v);
    out[0] = store01(e.x);
    out[1] = store01(e.y);
    out[2] = store01(e.z);
}

// Whether a run with the state's combo and geometry needs the layer stage.
template <typename State> bool needsLayerStage(const State &st)
{
    return st.geometryNeeded != 0 || st.layerMode > 0 || st.opacity < 1.0f;
}

// The call checked and the state cleared: 0, or the check's result code.
template <typename State>
int clearedState(State &st, int width, int height, const void *src, const void *dst, const MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    st = State{};
    return 0;
}

// Common start of a point operator: the call checked, the geometry of
// `geometryRow` prepared, the state cleared and pointed at the picture.
// 0 or the result code.
template <typename State>
int startPointState(State &st, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                    int geometryRow)
{
    if (const int rc = clearedState(st, width, height, src, dst, params))
        return rc;
    if (prepareGeometry(width, height, geometryRow, params) != 0)
        return -1;
    MP_setBandFrame(st, width, height, src, dst);
    return 0;
}

// Common start of a point operator whose state holds the size, src, dst,
// the combo of `layerRow` (opacity in percent x 0.01), the block and the
// geometry of `geometryRow`: the call checked, the state cleared, the
// geometry prepared. 0 or the result code.
template <typename State>
int beginPointState(State &st, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                    int layerRow, int geometryRow)
{
    if (const int rc = startPointState(st, width, height, src, dst, params, geometryRow))
        return rc;
    st.layerMode = safeInt(params->p[layerRow][0]);
    st.opacity = params->p[layerRow][1] * 0.01f;
    st.params = params;
    st.geometryRow = geometryRow;
    st.geometryNeeded = params->geometry_needed;
    return 0;
}

} // namespace mp_colour
