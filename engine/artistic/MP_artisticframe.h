#pragma once
// The frame the artistic operators share: the band loop over the rows and
// the layer tail that lays an effect colour over the pixel's source colour.
// Pixel operators here read only their own source pixel, so they write the
// destination directly.
#include "engine/artistic/MP_artisticstate.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_sampling.h"

#include <cstddef>
#include <cstdint>

namespace mp_artistic {

// A float channel stored as int(x * 65535), truncated; held to 0..65535.
inline unsigned short store16(float v) { return MP_store16(v); }

// Hue and saturation editing on a colour in 0..1: the saturation gets
// `satOffset` (held to 0.001..1), the hue turns by `degrees`.
MP_float3 editHSV(MP_float3 c, float satOffset, float degrees);

// Checks the call, prepares the geometry sets of `geometryRow` and reads the
// layer method and opacity of `comboRow` into st. Returns 0 or the result code.
int begin(ArtState &st, int width, int height, const unsigned short *src, unsigned short *dst, MP_Params *params,
          int comboRow, int geometryRow);

// True when the layer worker is needed (a layer method, an opacity below 1
// or geometry sets).
inline bool needsLayer(const ArtState &st) { return st.layerMode > 0 || st.layerOpacity < 1.0f || st.geometry; }

// Band loop over the rows: groups of about 64 rows a thread, progress after
// every `progressStride`-th group (none for a stride of 0).
void runRows(MP_WorkerFunc worker, ArtState &st, int progressStride);

// Fills a 65536-entry table in T bands.
void fillTable(MP_WorkerFunc worker, ArtState &st);

// Layer tail of one pixel: the geometry opacity k; k <= 0 keeps the source
// colour (through the float scale), else effect(S) is blended over S by the
// layer method and opacity and mixed by k.
template <class Effect>
inline void layerPixel(const ArtState &st, int x, int y, const unsigned short *sp, unsigned short *out, Effect &&effect)
{
    const MP_float3 S{float(sp[0]) * MP_INV65535, float(sp[1]) * MP_INV65535, float(sp[2]) * MP_INV65535};
    float k = 1.0f;
    if (st.geometry) {
        k = MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params);
        if (k <= 0.0f) {
            out[0] = store16(S.x);
            out[1] = store16(S.y);
            out[2] = store16(S.z);
            return;
        }
    }
    MP_storeLayered(out, S, effect(S), st.layerMode, st.layerOpacity, k);
}

// Layer worker: the layer tail over every pixel with Op::effect(st, x, y, S).
template <class Op> void layerWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        for (int x = 0; x < st.width; ++x) {
            const std::size_t at = (row + std::size_t(x)) * 3;
            layerPixel(st, x, y, st.source + at, st.destination + at,
                       [&](const MP_float3 &S) { return Op::effect(st, x, y, S); });
        }
    }
}

// In a panorama, the column table of a walk over columns -width..2 width - 1
// (each taken modulo the width, from MP_malloc) in *columns, else null.
// False when the table cannot be had.
bool wrappedColumns(int width, int **columns);

// Plain worker: Op::effect(st, x, y, S) stored for every pixel, no layer tail.
template <class Op> void plainWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const std::size_t at = (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
            const unsigned short *s = st.source + at;
            const MP_float3 e =
                Op::effect(st, x, y, {float(s[0]) * MP_INV65535, float(s[1]) * MP_INV65535, float(s[2]) * MP_INV65535});
            st.destination[at] = store16(e.x);
            st.destination[at + 1] = store16(e.y);
            st.destination[at + 2] = store16(e.z);
        }
}

// The RGB48 picture of texture slot `slot` (three 16-bit values a texel),
// or null when the slot is empty, holds another texel size or is smaller
// than minWidth x minHeight texels, so a reader never reads past it.
const unsigned short *textureRGB48(int slot, int minWidth, int minHeight, int *width, int *height);

// Region rendering workers of the polygon mosaic (rows ystart..yend-1):
// fill image A from the palette by label; outline region borders of image A
// (labels differing from the pixel above, below, left or right) with the
// outline colour by `factor`; move image B's luminance towards image A's by
// `factor`.
void regionFillWorker(TaskFuncParams job);
void regionOutlineWorker(TaskFuncParams job);
void luminanceTransferWorker(TaskFuncParams job);

} // namespace mp_artistic
