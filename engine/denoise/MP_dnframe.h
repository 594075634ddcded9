#pragma once
// Frame of the non-local denoise and sharpen operators and of the RAW passes:
// the radius tables, the filter strength, the table and conversion waves,
// the stripe schedule with interleaved columns and the result-buffer pass.
// Their band workers read the family's state record (MP_denoisestate.h),
// which the family's operators on the neighbourhood frame (enhance, colour
// enhance, variance denoise, adaptive sharpen, HD luminance) use too.
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/denoise/MP_denoisestate.h"
#include "engine/frames/MP_nbhframe.h"

#include <cstddef>
#include <cstdint>


namespace mp_dn {

using ::kInv65535; // defined once, in engine/shared/MP_math.h

// The luminance-blend table of the family (65536 floats, a spline row at
// i / 65535 clamped to 0..1); valid during one operator call.
extern float splineTable[65536];

int threadCount();

// A float as an int without leaving the int range; NaN reads 0.
inline int safeTrunc(float v)
{
    if (!(v > -2147483520.0f && v < 2147483520.0f))
        return 0;
    return int(v);
}

// Table index trunc(v) held to 0..65535; NaN reads 65535 (the weakest weight).
inline int weightIndex(float v)
{
    if (v >= 0.0f && v < 65535.0f)
        return int(v);
    return v < 0.0f ? 0 : 65535;
}

// trunc(v) held to 0..65535; NaN gives 0.
inline unsigned short code16(float v) { return MP_code16(v); }

// Columns x - 1, x, x + 1 of a 3 x 3 window: at the edges repeated, or in
// a panorama wrapped round.
inline void windowColumns(int x, int w, bool panorama, int cols[3])
{
    if (panorama) {
        cols[0] = x - 1 < 0 ? w - 1 : x - 1;
        cols[2] = x + 1 >= w ? 0 : x + 1;
    } else {
        cols[0] = x > 0 ? x - 1 : 0;
        cols[2] = x + 1 < w ? x + 1 : w - 1;
    }
    cols[1] = x;
}

// Largest, smallest value and sum of a 3 x 3 window of a plane.
struct WindowRange {
    int hi = 0, lo = 65535, sum = 0;
};
inline WindowRange windowRange(const unsigned short *plane, int w, const int rows[3], const int cols[3])
{
    WindowRange r;
    for (int i = 0; i < 3; ++i) {
        const unsigned short *prow = plane + std::size_t(rows[i]) * std::size_t(w);
        for (int c = 0; c < 3; ++c) {
            const int v = prow[cols[c]];
            r.hi = v > r.hi ? v : r.hi;
            r.lo = v < r.lo ? v : r.lo;
            r.sum += v;
        }
    }
    return r;
}

// v held to lo..hi, NaN read as `nan`.
inline float finiteOr(float v, float lo, float hi, float nan)
{
    if (v != v)
        return nan;
    return v < lo ? lo : (v > hi ? hi : v);
}

// Quality index trunc(p x 9 + 0.1) of a slider position, held to 0..9.
int qualityIndex(const MP_Params *params, int row);
// U2HD search radius trunc(p x 49 + 1.001), held to 1..50.
int u2hdSearchRadius(const MP_Params *params, int row);

// h = factor x s^2 x psf x (1 - (1 - psf)^0.5) + 0.000001 (powers in double).
float filterStrength(float factor, float strength, float previewScaling);

// Layer type and opacity of a combo row; geometry preparation for a row
// (-1 when its tables cannot be had although the row holds sets).
void readLayer(const MP_Params *params, int row, int *type, float *opacity);
int prepareGeometry(int width, int height, int row, MP_Params *params);
bool useFullWorker(int layerType, float opacity, const MP_Params *params);

// Reads lumr, lumg, lumb of the block into the state (non-numbers become 0,
// each held to -4..4).
void readLuminanceWeights(MP_DenoiseState &st, const MP_Params *params);

// --- waves (job group 0, joined before they return) -------------------------
// MP_curveTable = exp(-(i/65535)^2 / h^2) and splineTable from
// st.splineRow, in min(16, T) bands.
void runTableWave(const MP_Params *params);
// Float copy of st.source: 3 floats a pixel, or with the luminance: its
// plane (width x height floats) followed by the 3 floats a pixel.
void runConversionWave(const MP_Params *params, bool withLuminance);
// Stripes with interleaved columns: S = max(1, sqrt(W H) / (64 T)) x factor
// stripes, n = T tasks per stripe, task l taking columns l, l + n ...;
// progress after every stripe.
void runStripes(MP_WorkerFunc worker, const MP_Params *params, int stripeFactor);
// Sub-passes of `rowsPerThread` x T rows (at least one), n bands each, with
// progress every `stride` sub-passes (0: none).
void runSubPasses(MP_WorkerFunc worker, const MP_Params *params, int rowsPerThread, int stride, int maxBands = 64);

// The engine's scratch buffer as the result image of a pass (6 bytes a
// pixel), the state pointed at the source and it; null without memory.
unsigned short *beginResult(MP_DenoiseState &st, int width, int height, unsigned short *src);
// The call checked, then beginResult. 0, the check's code, or -1 without memory.
int beginCheckedResult(MP_DenoiseState &st, int width, int height, unsigned short *src, unsigned short *dst,
                       MP_Params *params, unsigned short **result);

// Start of a pass with its layer combo in row 2 and its geometry in row 3:
// the call checked, the combo read, the result image (beginResult), the
// geometry prepared, the luminance weights and the panorama setting read.
// 0 or the result code.
int beginLayeredPass(MP_DenoiseState &st, int width, int height, unsigned short *src, unsigned short *dst,
                     MP_Params *params, unsigned short **result);

// Rows [job.ystart, job.yend) of `result` over `source` into `out` (which
// may be `result`) by the layer mode and opacity, then mixed with the
// source by the geometry opacity of `geometryRow` when the block has
// geometry; the source is kept where that opacity is 0 or below.
void blendResultBand(const TaskFuncParams &job, int width, int height, const unsigned short *source,
                     const unsigned short *result, unsigned short *out, int layerType, float layerOpacity,
                     int geometryRow);

// Copies the result buffer to the destination unless the run was stopped
// (a stopped pass leaves rows of the buffer unwritten).
void finishFromResult(int width, int height, const unsigned short *result, unsigned short *dst);

// Stores a float triple as truncated 16-bit codes.
inline void store3(unsigned short *out, float r, float g, float b)
{
    out[0] = code16(r * 65535.0f);
    out[1] = code16(g * 65535.0f);
    out[2] = code16(b * 65535.0f);
}

// Rows [job.ystart, job.yend) of a 3 x 3 window pass from st.source into
// st.result: for each pixel the window's three rows (edge rows repeated)
// and columns (windowColumns), the pixel and its output; with `geo` the
// geometry opacity q of `geometryRow` (the source kept where it is 0 or
// below), else q = 1; then pixel(rows, cols, c, out, q), cols in samples.
template <class Pixel>
inline void window3Band(const TaskFuncParams &job, const MP_DenoiseState &st, bool geo, int geometryRow,
                        Pixel &&pixel)
{
    const int W = st.width, H = st.height;
    const bool pano = st.panorama != 0;
    const unsigned short *src = st.source;
    const std::size_t stride = std::size_t(W) * 3;
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *const rows[3] = {src + std::size_t(MP_max(0, y - 1)) * stride,
                                               src + std::size_t(y) * stride,
                                               src + std::size_t(MP_min(H - 1, y + 1)) * stride};
        for (int x = 0; x < W; ++x) {
            int at[3];
            windowColumns(x, W, pano, at);
            const std::size_t cols[3] = {std::size_t(at[0]) * 3, std::size_t(at[1]) * 3, std::size_t(at[2]) * 3};
            const std::size_t i = std::size_t(y) * stride + std::size_t(x) * 3;
            const unsigned short *c = src + i;
            unsigned short *out = st.result + i;
            float q = 1.0f;
            if (geo) {
                q = MP_getGeometryOpacity(x, y, W, H, geometryRow, job.params);
                if (q <= 0.0f) {
                    store3(out, float(c[0]) * kInv65535, float(c[1]) * kInv65535, float(c[2]) * kInv65535);
                    continue;
                }
            }
            pixel(rows, cols, c, out, q);
        }
    }
}

// The last step of a smoothed or sharpened pixel `res` of the source `src`:
// with a full top it goes over the source by the layer method and opacity,
// then by the mask weight `weight`; a plain sharpened value is held to 0..1.
template <bool Full, bool Sharpen>
inline void storeFinished(const MP_DenoiseState &st, const MP_float3 &src, MP_float3 res, float weight,
                          unsigned short *out)
{
    if (Full) {
        MP_blendLayerMethodOpacity(src, res, st.layerType, st.layerOpacity);
        MP_mixRGB(src, res, weight);
    } else if (Sharpen) {
        res.x = MP_clampf(res.x, 0.0f, 1.0f);
        res.y = MP_clampf(res.y, 0.0f, 1.0f);
        res.z = MP_clampf(res.z, 0.0f, 1.0f);
    }
    store3(out, res.x, res.y, res.z);
}

} // namespace mp_dn
