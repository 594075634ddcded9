#pragma once
// The frame the geometry and distortion operators share: for every
// destination pixel a mapping gives a source position, the source is read
// there, and the result passes the operator's layer effect and geometry
// opacity. The top functions read their controls once into the family state,
// run a band loop over the rows into the engine's scratch image and copy it
// into the destination, so source and destination may be the same buffer.
// For operator files: the geometry operators' public tops are in
// geometry/MP_geometry.h.
#include "engine/frames/MP_nbhframe.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_sampling.h"

#include <cstdint>

namespace mp_geometry {

// The values a worker reads; written by the top function between joins.
// From the frame part: width, height, source, layerMode, layerOpacity and
// geometryRow.
struct GeoState : MP_FamilyState {
    static constexpr MP_Family kFamily = MP_Family::Geometry;
    GeoState() : MP_FamilyState(kFamily) {}

    const MP_Params *params = nullptr;
    unsigned short *work = nullptr;
    const unsigned short *third = nullptr; // Dissolve's result, GlasStruct's texture
    bool geometry = false;
    // Per-operator values (each operator says which it uses).
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f, e = 0.0f, f = 0.0f, g = 0.0f, h = 0.0f;
    float cx = 0.0f, cy = 0.0f;
    int texWidth = 0, texHeight = 0;
    const float *table = nullptr;
    const float *table2 = nullptr;
    const float *table3 = nullptr;
};

// Slider position of row `row` (NaN reads 0, held to 0..1).
inline float pos(const MP_Params *params, int row, int column = 0) { return MP_paramValue(params, row, column); }

// The ratio of the preview to the full image, made safe to divide by.
inline float previewScale(const MP_Params *params)
{
    const float s = params->previewscalingfactor;
    return s == s ? MP_clampf(s, 0.01f, 1.0f) : 1.0f;
}

// Radians to a sine-table index: truncated toward zero, modulo 65536. Values
// out of int range read entry 0.
inline int sineIndex(float radians)
{
    const float t = radians * 10430.378f;
    if (!(t > -2.0e9f && t < 2.0e9f))
        return 0;
    return int(t) & 0xFFFF;
}

inline bool inside(float sx, float sy, float w, float h) { return sx >= 0.0f && sx < w && sy >= 0.0f && sy < h; }

inline unsigned short store16(float v) { return MP_store16(v); }

// A mapping operator: Map(st, x, y, sx, sy) gives the source position of a
// destination pixel; the frame reads inside the source, black outside.
template <class Map> struct MappedEffect {
    static MP_float3 effect(const GeoState &st, int x, int y)
    {
        float sx, sy;
        Map::map(st, x, y, sx, sy);
        if (!inside(sx, sy, float(st.width), float(st.height)))
            return MP_float3{0.0f, 0.0f, 0.0f};
        return MP_sampleTexel16ClipFloat(sx, sy, st.width, st.height, st.source);
    }
    static void plain(const GeoState &st, int x, int y, unsigned short *out)
    {
        float sx, sy;
        Map::map(st, x, y, sx, sy);
        if (!inside(sx, sy, float(st.width), float(st.height))) {
            out[0] = out[1] = out[2] = 0;
            return;
        }
        MP_sampleTexel16ClipShort(sx, sy, st.width, st.height, st.source, out, out + 1, out + 2);
    }
};

// Layer worker: the pixel tail over Op::effect.
template <class Op> void layerWorker(TaskFuncParams job)
{
    const GeoState &st = *static_cast<const GeoState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        for (int x = 0; x < st.width; ++x) {
            const unsigned short *sp = st.source + (row + std::size_t(x)) * 3;
            unsigned short *out = st.work + (row + std::size_t(x)) * 3;
            const MP_float3 S{float(sp[0]) * MP_INV65535, float(sp[1]) * MP_INV65535, float(sp[2]) * MP_INV65535};
            float t = 1.0f;
            if (st.geometry) {
                t = MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params);
                if (t <= 0.0f) {
                    out[0] = store16(S.x);
                    out[1] = store16(S.y);
                    out[2] = store16(S.z);
                    continue;
                }
            }
            MP_storeLayered(out, S, Op::effect(st, x, y), st.layerMode, st.layerOpacity, t);
        }
    }
}

template <class Op> void plainWorker(TaskFuncParams job)
{
    const GeoState &st = *static_cast<const GeoState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        for (int x = 0; x < st.width; ++x)
            Op::plain(st, x, y, st.work + (row + std::size_t(x)) * 3);
    }
}

// Checks the call, gets the scratch image and prepares the geometry sets and
// the layer values of the combo row into st. Returns 0 or the result code.
int begin(GeoState &st, int width, int height, const unsigned short *src, unsigned short *dst, MP_Params *params,
          int comboRow, int geometryRow);

// True when the layer worker is needed (a layer method, an opacity below 1
// or geometry sets).
inline bool needsLayer(const GeoState &st) { return st.layerMode > 0 || st.layerOpacity < 1.0f || st.geometry; }

// Band loop over the rows (passes of about 64 rows a thread, progress after
// every `progressStride`-th pass), then the copy into the destination.
void runRows(MP_WorkerFunc worker, GeoState &st, unsigned short *dst, int progressStride = 8);

// Fills a 65537-step table in T bands (bands = 0: the thread count).
void fillTable(MP_WorkerFunc worker, GeoState *st, int bands = 0);

// Runs Op through the frame: begin, layer or plain worker, band loop, copy.
template <class Op>
int run(GeoState &st, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
        int comboRow, int geometryRow, int progressStride = 8)
{
    if (const int rc = begin(st, width, height, src, dst, params, comboRow, geometryRow))
        return rc;
    Op::prepare(st);
    runRows(needsLayer(st) ? &layerWorker<Op> : &plainWorker<Op>, st, dst, progressStride);
    return 0;
}

} // namespace mp_geometry
