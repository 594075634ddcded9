#pragma once
// The per-pixel frame of point operators (the curve family's point operators
// use it, any other may): call check, geometry and layer rows into the
// family's state record, the worker choice, the row loops of a masked worker (new
// colour, then the final layer, opacity and geometry blend) and of a plain
// worker, and the run that joins them.
#include "engine/frames/MP_lensframe.h"

#include <cstddef>

namespace mp_point {

using mp_lens::clamp01;
using mp_lens::kInv65535;

inline const MP_FamilyState &family(const TaskFuncParams &job) { return mp_nbh::frameOf(job); }

// Checks the call, prepares the geometry sets of row comboRow + 1 and puts
// the layer row, the buffers and the size into the family's record `st`. *masked
// tells whether the masked worker must run. Returns 0, -2, -7, or -1 when the
// geometry tables of a row holding sets cannot be had.
inline int begin(MP_FamilyState &st, int width, int height, unsigned short *src, unsigned short *dst,
                 MP_Params *params, int comboRow, bool *masked)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    if (mp_lens::prepareGeometry(width, height, comboRow + 1, params) != 0)
        return -1;
    const mp_lens::Layer layer = mp_lens::readLayer(params, comboRow);
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    st.geometryRow = comboRow + 1;
    *masked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    return 0;
}

// The whole run of a point operator on the record `st`: begin, then
// prepare(params) when given,
// then the masked or the plain worker over every row with a progress report
// after every progressEvery-th wave. Returns what begin returns.
int runPoint(MP_FamilyState &st, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
             int comboRow, MP_WorkerFunc plain, MP_WorkerFunc masked, int progressEvery,
             void (*prepare)(const MP_Params *));

// One pixel's source and new colour into slot k of a piece's planar
// colour arrays.
inline void putPiecePixel(float *os, float *es, int k, const MP_float3 &o, const MP_float3 &e)
{
    os[3 * k] = o.x;
    os[3 * k + 1] = o.y;
    os[3 * k + 2] = o.z;
    es[3 * k] = e.x;
    es[3 * k + 1] = e.y;
    es[3 * k + 2] = e.z;
}

// Masked worker rows: newColour(source colour 0..1, source pixel) gives the
// operator's colour, then the frame's final blend; outside the geometry the
// source value. The blend runs on pieces of a row at a time, its layer mode
// chosen once a piece, into a separate destination, and in place too for a
// worker that reads nothing but its own pixel (OwnPixel); otherwise in
// place every pixel is blended before the next one is read, as a worker
// that reads neighbours expects.
template <bool OwnPixel = false, typename F>
void maskedRows(const TaskFuncParams &job, F newColour)
{
    const MP_FamilyState &st = family(job);
    const MP_Params *params = job.params;
    const int w = st.width;
    if (OwnPixel || st.source != st.destination) {
        constexpr int kPiece = 64;
        float os[kPiece * 3], es[kPiece * 3], gs[kPiece];
        int xs[kPiece];
        for (int y = job.ystart; y < job.yend; ++y) {
            const std::size_t row = std::size_t(y) * std::size_t(w);
            unsigned short *const outRow = st.destination + row * 3;
            int n = 0;
            for (int x = 0; x < w; ++x) {
                const unsigned short *sp = st.source + (row + std::size_t(x)) * 3;
                const MP_float3 o = mp_nbh::readPixel(sp);
                const float t = mp_lens::geometryOpacity(x, y, st, params);
                if (!(t > 0.0f)) {
                    mp_nbh::storePixel(outRow + std::size_t(x) * 3, o);
                    continue;
                }
                const MP_float3 e = newColour(o, sp);
                putPiecePixel(os, es, n, o, e);
                gs[n] = t;
                xs[n] = x;
                if (++n == kPiece) {
                    MP_storeLayeredPixels(outRow, xs, os, es, gs, n, st.layerMode, st.layerOpacity);
                    n = 0;
                }
            }
            if (n > 0)
                MP_storeLayeredPixels(outRow, xs, os, es, gs, n, st.layerMode, st.layerOpacity);
        }
        return;
    }
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            const unsigned short *sp = st.source + (row + std::size_t(x)) * 3;
            unsigned short *out = st.destination + (row + std::size_t(x)) * 3;
            const MP_float3 o = mp_nbh::readPixel(sp);
            const float t = mp_lens::geometryOpacity(x, y, st, params);
            if (!(t > 0.0f)) {
                mp_nbh::storePixel(out, o);
                continue;
            }
            mp_nbh::blendAndStore(o, newColour(o, sp), t, st.layerMode, st.layerOpacity, out);
        }
    }
}

// Masked worker rows without geometry for a worker whose new colour reads
// nothing but its own pixel, with the colours formed eight at a time:
// lanes(first pixel index, o, n) gives the source colours o and new colours
// n (channels planar) of eight neighbouring pixels, one(source colour, pixel
// index) the new colour of a single pixel (the row's last ones that do not
// fill a group). Every pixel takes the final blend at full geometry weight,
// on pieces of a row with the mode chosen once a piece, in place too.
template <typename Lanes, typename One>
void laneMaskedRows(const TaskFuncParams &job, Lanes lanes, One one)
{
    const MP_FamilyState &st = family(job);
    const int w = st.width;
    constexpr int kPiece = 64; // a whole number of groups
    float os[kPiece * 3], es[kPiece * 3], gs[kPiece];
    int xs[kPiece];
    for (float &g : gs)
        g = 1.0f;
    float o[3][8], n[3][8];
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        unsigned short *const outRow = st.destination + row * 3;
        int x = 0;
        while (x < w) {
            int k = 0;
            for (; k + 8 <= kPiece && x + 8 <= w; x += 8, k += 8) {
                lanes(row + std::size_t(x), o, n);
                for (int j = 0; j < 8; ++j) {
                    xs[k + j] = x + j;
                    for (int c = 0; c < 3; ++c) {
                        os[3 * (k + j) + c] = o[c][j];
                        es[3 * (k + j) + c] = n[c][j];
                    }
                }
            }
            for (; k < kPiece && x < w && x + 8 > w; ++x, ++k) {
                const std::size_t at = row + std::size_t(x);
                const MP_float3 c = mp_nbh::readPixel(st.source + at * 3);
                const MP_float3 e = one(c, at);
                xs[k] = x;
                putPiecePixel(os, es, k, c, e);
            }
            MP_storeLayeredPixels(outRow, xs, os, es, gs, k, st.layerMode, st.layerOpacity);
        }
    }
}

// Plain worker rows: f(source pixel, output pixel) for every pixel.
template <typename F>
void plainRows(const TaskFuncParams &job, F f)
{
    const MP_FamilyState &st = family(job);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    const unsigned short *sp = st.source + first * 3;
    unsigned short *out = st.destination + first * 3;
    for (std::size_t i = first; i < end; ++i, sp += 3, out += 3)
        f(sp, out);
}

// trunc(x x 65535) of x held to 0..1.
inline unsigned short code01(float x) { return mp_nbh::code16(clamp01(x) * 65535.0f); }

// Table schedule of n = T parts (the engine thread count), joined once.
inline void runTablesT(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params)
{
    mp_nbh::runTableSchedule(worker, state, params, mp_nbh::threadCount());
}

} // namespace mp_point
