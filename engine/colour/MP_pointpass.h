#pragma once
// Small pieces shared by the point colour operators (greyscale, filters,
// mixes, tints, black and white points, hue and saturation): reading the
// layer combo of a row, the choice between fast and full worker, and the
// chunked main pass with its progress cadence.
#include "engine/colour/MP_colourframe.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_fastpaths.h"

#include <cstddef>

namespace mp_colour {

// Layer mode of a combo row: column 0 held to the defined modes, truncated.
inline int comboMode(const MP_Params *params, int row)
{
    return int(MP_paramValue(params, row, 0, 0.0f, float(MP_LAYERMODE_MAX)));
}

// Layer opacity of a combo row: column 1 (percent) x 0.01, held to 0..1.
inline float comboOpacity(const MP_Params *params, int row)
{
    return MP_paramValue(params, row, 1, 0.0f, 100.0f) * 0.01f;
}

// The full worker (layer and geometry stages) is needed when the geometry
// has sets, a layer mode is chosen or the opacity is below 1.
inline bool needsFullWorker(const MP_Params *params, int mode, float opacity)
{
    return params->geometry_needed != 0 || mode > 0 || opacity < 1.0f;
}

// Main pass in C = max(1, height / (64 x threads)) chunks of thread-count
// bands, each chunk joined; with `every` > 0 progress (last end row /
// height) is reported after the chunks whose index is a multiple of it.
// With the fast paths the chunks' rows are handed out in pieces
// (MP_runRowPieces): for workers whose rows depend on nothing but the row.
void runPointPass(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height, int every);

// Working colour of a pixel, v x (1/65535) per channel.
inline MP_float3 working(const unsigned short *p)
{
    return {float(p[0]) * kInv65535, float(p[1]) * kInv65535, float(p[2]) * kInv65535};
}

// Store conversion trunc(v x 65535) held to 0..65535 (NaN gives 0), written
// as selects that compile to min / max instructions: the same values as
// store01 without branches that noisy images make unpredictable.
inline unsigned short storeUnit(float v)
{
    float t = v * 65535.0f;
    t = t > 0.0f ? t : 0.0f;
    t = t < 65535.0f ? t : 65535.0f;
    return (unsigned short)int(t);
}

// tableIndex as selects: trunc(v x 65535) held to 0..65535, NaN reads 0.
inline int indexUnit(float v)
{
    float t = v * 65535.0f;
    t = t > 0.0f ? t : 0.0f;
    t = t < 65535.0f ? t : 65535.0f;
    return int(t);
}

// clampUnit as selects (NaN gives 0).
inline float selectUnit(float v)
{
    v = v > 0.0f ? v : 0.0f;
    return v < 1.0f ? v : 1.0f;
}

inline void store3(unsigned short *out, const MP_float3 &c)
{
    out[0] = storeUnit(c.x);
    out[1] = storeUnit(c.y);
    out[2] = storeUnit(c.z);
}

// Layer stage over the working colour, then the geometry mix for w < 1.
inline void finishFull(const MP_float3 &o, MP_float3 &e, int mode, float opacity, float w)
{
    MP_blendLayerMethodOpacity(o, e, mode, opacity);
    if (w < 1.0f)
        MP_mixRGB(o, e, w);
}

// Where a layered walk reads and writes: the picture's size, the source of
// the working colours and the output (they may be the same image), the
// geometry sets of `geometryRow` (looked at only when `geometry`), and the
// layer mode and opacity.
struct LayeredFrame {
    int width = 0, height = 0;
    const unsigned short *source = nullptr;
    unsigned short *out = nullptr;
    const MP_Params *params = nullptr;
    int geometryRow = 0;
    bool geometry = false;
    int mode = 0;
    float opacity = 1.0f;
};

// The effects of pixels x .. x + n - 1 of row y into e (planes of
// MP_LAYER_RUN floats), their working colours given in o: colour(o, x, y, at)
// of each in turn. An operator with a faster form of its colours gives
// layeredRuns its own.
template <typename Colour> struct PixelColours {
    Colour colour;
    std::size_t width;
    void operator()(int x, int y, int n, const float (*o)[MP_LAYER_RUN], float (*e)[MP_LAYER_RUN]) const
    {
        for (int k = 0; k < n; ++k) {
            const std::size_t at = (std::size_t(y) * width + std::size_t(x + k)) * 3;
            const MP_float3 c = colour(MP_float3{o[0][k], o[1][k], o[2][k]}, x + k, y, at);
            e[0][k] = c.x;
            e[1][k] = c.y;
            e[2][k] = c.z;
        }
    }
};

// The fast form of the layered rows without geometry: each row in runs of up
// to MP_LAYER_RUN neighbouring pixels, their working colours read into
// planes, their effects made by colours(x, y, n, o, e), then the layer
// stage of the whole run at once (MP_storeLayeredRun): the values of the
// per-pixel walk. A run is read whole before it is written, so the output
// may be the source.
template <typename Read, typename Colours>
void layeredRuns(const LayeredFrame &f, int y0, int y1, Read read, const Colours &colours)
{
    float o[3][MP_LAYER_RUN], e[3][MP_LAYER_RUN];
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < f.width; x += MP_LAYER_RUN) {
            const int n = f.width - x < MP_LAYER_RUN ? f.width - x : MP_LAYER_RUN;
            const std::size_t at = (std::size_t(y) * std::size_t(f.width) + std::size_t(x)) * 3;
            for (int k = 0; k < n; ++k) {
                const MP_float3 c = read(f.source + at + std::size_t(k) * 3);
                o[0][k] = c.x;
                o[1][k] = c.y;
                o[2][k] = c.z;
            }
            colours(x, y, n, o, e);
            MP_storeLayeredRun(f.out + at, o, e, n, f.mode, f.opacity);
        }
}

// Rows [y0, y1) of an RGB48 picture, pixel by pixel: the working colour o
// read by `read` from the source; outside the geometry sets o is stored as
// it is, else e = colour(o, x, y, at) (at: the pixel's first sample) goes
// through the layer stage and, where the geometry opacity is below 1, the
// geometry mix. With Layered false (a run that needs neither stage) e is
// stored as it comes. Without geometry the fast paths take the layered
// runs instead.
template <bool Layered, typename Read, typename Colour>
void layeredRows(const LayeredFrame &f, int y0, int y1, Read read, Colour colour)
{
    if constexpr (Layered) {
        if (!f.geometry && MP_fastPaths()) {
            layeredRuns(f, y0, y1, read, PixelColours<Colour>{colour, std::size_t(f.width)});
            return;
        }
    }
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < f.width; ++x) {
            const std::size_t at = (std::size_t(y) * std::size_t(f.width) + std::size_t(x)) * 3;
            unsigned short *out = f.out + at;
            const MP_float3 o = read(f.source + at);
            float w = 1.0f;
            if (Layered && f.geometry) {
                w = MP_getGeometryOpacity(x, y, f.width, f.height, f.geometryRow, f.params);
                if (!(w > 0.0f)) {
                    store3(out, o);
                    continue;
                }
            }
            MP_float3 e = colour(o, x, y, at);
            if (Layered)
                finishFull(o, e, f.mode, f.opacity, w);
            store3(out, e);
        }
}

// The same with the working colour v x (1/65535).
template <bool Layered = true, typename Colour>
void layeredRows(const LayeredFrame &f, int y0, int y1, Colour colour)
{
    layeredRows<Layered>(f, y0, y1, [](const unsigned short *p) { return working(p); }, colour);
}

// Rows [y0, y1) of an effect image (RGB48, laid out as the source) laid over
// the frame's source.
inline void layerEffectRows(const LayeredFrame &f, int y0, int y1, const unsigned short *effect)
{
    layeredRows(f, y0, y1, [effect](const MP_float3 &, int, int, std::size_t at) { return working(effect + at); });
}

// The frame of a band state with the fields width, height, source,
// destination, params, geometryNeeded, layerMode and opacity.
template <typename State> LayeredFrame familyFrame(const State &st, int geometryRow)
{
    return {st.width, st.height, st.source, st.destination, st.params, geometryRow, st.geometryNeeded != 0,
            st.layerMode, st.opacity};
}

// The full worker's walk over a band of RGB48 pixels into st.dst: each
// pixel's working colour o read from `base` by `read`, kept as it is outside
// the geometry sets of `geometryRow`, else colour(o, at) through the layer
// stage and the geometry mix. The state gives width, height, dst, params,
// mode and opacity.
template <typename State, typename Read, typename Colour>
void fullPointBand(const TaskFuncParams &job, const State &st, const unsigned short *base, int geometryRow, Read read,
                   Colour colour)
{
    const LayeredFrame f{st.width, st.height, base, st.dst, st.params, geometryRow,
                         st.params->geometry_needed != 0, st.mode, st.opacity};
    layeredRows<true>(f, job.ystart, job.yend, read,
                      [&](const MP_float3 &o, int, int, std::size_t at) { return colour(o, at); });
}

// The same with the working colour v x (1/65535).
template <typename State, typename Colour>
void fullPointBand(const TaskFuncParams &job, const State &st, const unsigned short *base, int geometryRow,
                   Colour colour)
{
    fullPointBand(job, st, base, geometryRow, [](const unsigned short *p) { return working(p); }, colour);
}

} // namespace mp_colour
