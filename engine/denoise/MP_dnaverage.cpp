/*
 * Smooths each pixel with its 3 x 3 neighbourhood, less where luminance differences are large.
 * Both entry functions fill the shared MP_denoiseState, run a row worker that writes into the
 * scratch result, and copy that to the destination at the end. The layered one also fills a
 * difference curve and a tone curve that its worker reads, so state, tables and pass must follow
 * in that order. The lighter one uses no tables and works out its weights per pixel, partly in
 * 14-bit fixed point.
 */
#include "engine/denoise/MP_dnaverage.h"

#include "engine/shared/MP_buffers.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdlib>

namespace {
namespace mpdnaverage {

using namespace mp_dn;

// Integer luminance weights trunc(lum x 16383); the luminance of a pixel is
// (R iR + G iG + B iB) >> 14.
struct IntWeights {
    int r, g, b;
    int lum(const unsigned short *p) const { return (int(p[0]) * r + int(p[1]) * g + int(p[2]) * b) >> 14; }
};

// The weights are scaled by 16383 and truncated, while lum() shifts by 14 bits, a division by
// 16384. Weights 0.3, 0.59 and 0.11 become 4914, 9665 and 1802, so white reads 65523 rather than
// 65535.
IntWeights intWeights(const MP_DenoiseState &st)
{
    // Weights are held to -4..4 by the frame, so the 32-bit sums cannot wrap
    // for 9 x 65535 x 4 x 16383 x 3.
    return {int(st.lumr * 16383.0f), int(st.lumg * 16383.0f), int(st.lumb * 16383.0f)};
}

// (i / 65535)^e into MP_curveTable, the row-1 curve into the family spline table.
void averageTables(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    // The exponent st.f must be set before this runs and lies above 0, so entry 0 is 0; powf(0, 0)
    // would give 1 and rate an equal neighbour as a full edge. A difference of 6553 (about 0.1)
    // gives about 0.99 at exponent 0.005 and about 0.1 at 1.005, so a higher slider smooths across
    // stronger edges.
    for (int i = first; i < end; ++i)
        MP_curveTable[i] = powf(float(i) * kInv65535, st.f);
    mp_nbh::fillCurveFromRow(first, end, splineTable, job.params, 1);
}

// The plain form stores the smoothed value directly. Full also blends it by layer type and opacity
// and mixes it by q, so it is needed whenever one of these can change the result.
template <bool Full>
void averageWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const IntWeights iw = intWeights(st);
    window3Band(job, st, Full && job.params->geometry_needed != 0, 3,
                [&](const unsigned short *const rows[3], const std::size_t cols[3], const unsigned short *c,
                    unsigned short *out, float q) {
        const float s[3] = {float(c[0]) * kInv65535, float(c[1]) * kInv65535, float(c[2]) * kInv65535};
        const int l = safeTrunc((s[0] * st.lumr + s[1] * st.lumg + s[2] * st.lumb) * 65535.0f);
        float sumA = 0.0f;
        int sum[3] = {0, 0, 0};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) {
                // cols holds offsets in samples, not pixels, since the sum points straight at the
                // red value.
                const unsigned short *n = rows[r] + cols[k];
                sum[0] += n[0];
                sum[1] += n[1];
                sum[2] += n[2];
                // The centre counts in the mean but not in the edge measure, which compares the
                // pixel with its neighbours only.
                if (r == 1 && k == 1)
                    continue;
                sumA += MP_curveTable[std::abs(l - iw.lum(n)) & 0xFFFF];
            }
        // One ninth over eight terms: the centre's share stays below 1.
        const float A = sumA * 0.11111111f;
        // A is the share the original pixel keeps. The constant equals 1 / (9 x 65535) and turns
        // the sum of nine codes into a mean in 0..1. With A = 0.25 the pixel becomes three
        // quarters mean and one quarter itself.
        const float k = (1.0f - A) * 1.6954469e-06f;
        // The row-1 curve at the pixel's own luminance decides how much smoothing that tone gets:
        // 0 keeps the source value, 1 takes the full average.
        const float u = splineTable[l & 0xFFFF];
        float o[3];
        for (int ch = 0; ch < 3; ++ch)
            o[ch] = (1.0f - u) * s[ch] + (float(sum[ch]) * k + A * s[ch]) * u;
        if (!Full) {
            store3(out, MP_clampf(o[0], 0.0f, 1.0f), MP_clampf(o[1], 0.0f, 1.0f), MP_clampf(o[2], 0.0f, 1.0f));
            return;
        }
        const MP_float3 sv{s[0], s[1], s[2]};
        MP_float3 res{o[0], o[1], o[2]};
        // The layer blend changes res in place against the source sv; the mix by q has to come
        // after it, so that q fades the finished blend.
        MP_blendLayerMethodOpacity(sv, res, st.layerType, st.layerOpacity);
        if (q < 1.0f)
            MP_mixRGB(sv, res, q);
        store3(out, MP_clampf(res.x, 0.0f, 1.0f), MP_clampf(res.y, 0.0f, 1.0f), MP_clampf(res.z, 0.0f, 1.0f));
    });
}

template <bool Full>
void subAverageWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const MP_Params *params = job.params;
    const int W = st.width, H = st.height;
    const bool pano = st.panorama != 0;
    const IntWeights iw = intWeights(st);
    // a is the share of the mean and o the overall strength. The caller holds both to 0..1, which
    // keeps Wm within 0..16384 and the fixed-point mix below a true blend.
    const float a = st.f, o = st.q;
    const int Wm = safeTrunc(a * 16384.0f);
    const unsigned short *src = st.source;
    const std::size_t stride = std::size_t(W) * 3;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * stride + std::size_t(x) * 3;
            const unsigned short *c = src + i;
            unsigned short *out = st.result + i;
            float q = 1.0f;
            if (Full) {
                q = MP_getGeometryOpacity(x, y, W, H, 2, params);
                // The whole result buffer is copied to the destination later, so a pixel outside
                // the mask must still be written; skipping it would let old scratch content
                // through.
                if (q <= 0.0f) {
                    out[0] = c[0];
                    out[1] = c[1];
                    out[2] = c[2];
                    continue;
                }
            }
            // Panorama off: rows clamped, missing columns dropped; on:
            // columns wrapped, missing rows dropped.
            int rowsUsed[3], colsUsed[3], nr = 0, nc = 0;
            // At corner (0, 0) of a larger image with panorama off, the rows are 0, 0, 1 and the
            // columns 0, 1: row 0 counts twice and N is 6. With panorama on, the columns are W -
            // 1, 0, 1 and the rows 0, 1, again six samples.
            if (!pano) {
                rowsUsed[nr++] = MP_max(0, y - 1);
                rowsUsed[nr++] = y;
                rowsUsed[nr++] = MP_min(H - 1, y + 1);
                if (x - 1 >= 0)
                    colsUsed[nc++] = x - 1;
                colsUsed[nc++] = x;
                if (x + 1 < W)
                    colsUsed[nc++] = x + 1;
            } else {
                if (y - 1 >= 0)
                    rowsUsed[nr++] = y - 1;
                rowsUsed[nr++] = y;
                if (y + 1 < H)
                    rowsUsed[nr++] = y + 1;
                colsUsed[nc++] = x == 0 ? W - 1 : x - 1;
                colsUsed[nc++] = x;
                colsUsed[nc++] = x == W - 1 ? 0 : x + 1;
            }
            // One axis always yields three entries and the other at least the pixel's own, so N
            // lies in 3..9 and is never a zero divisor.
            const int N = nr * nc;
            long long sum[3] = {0, 0, 0};
            for (int r = 0; r < nr; ++r)
                for (int k = 0; k < nc; ++k) {
                    const unsigned short *n = src + std::size_t(rowsUsed[r]) * stride + std::size_t(colsUsed[k]) * 3;
                    sum[0] += n[0];
                    sum[1] += n[1];
                    sum[2] += n[2];
                }
            const long long L = iw.lum(c);
            // Weighting the channel sums saves a luminance per neighbour. The sums are 64-bit
            // because nine full samples times 16383 is about 9.7e9, beyond 32 bits.
            const long long Lm = ((sum[0] * iw.r + sum[1] * iw.g + sum[2] * iw.b) / N) >> 14;
            const long long Mx = (Lm * Wm + (16384 - Wm) * L) >> 14;
            // The mixed luminance and the difference are divided by N once
            // more than the mean needs; the pass stays that light on purpose.
            const long long D = L - Mx / N;
            // With N = 9 and both L and Mx at 60000, Mx / N is 6666, D is 53334 and E about 0.09.
            const float E = float(D < 0 ? -D : D) * (1.0f / float(N)) * kInv65535;
            const float kk = (1.0f / float(N)) * a * (1.0f - E) * o;
            // N x kk + cc comes to 1 apart from rounding, so even areas keep their level. For N =
            // 9, a = 0.5, E = 0 and o = 1, kk is 1/18 and cc is 0.5: half mean, half centre. At o
            // = 0 the pixel comes back unchanged.
            const float cc = ((1.0f - a) * (1.0f - E) + E) * o + (1.0f - o);
            for (int ch = 0; ch < 3; ++ch) {
                float v = float(sum[ch]) * kk + float(c[ch]) * cc;
                if (Full && q < 1.0f)
                    v = (1.0f - q) * float(c[ch]) + q * v;
                out[ch] = code16(v);
            }
        }
    }
}

} // namespace mpdnaverage
} // namespace

using namespace mpdnaverage;

int MP_calcPixelDeNoiseAverage(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    MP_DenoiseState &st = MP_denoiseState;
    unsigned short *result = nullptr;
    if (const int rc = beginLayeredPass(st, width, height, src, dst, params, &result))
        return rc;
    st.f = finiteOr(params->p[0][0], 0.0f, 1.0f, 0.0f) + 0.005f;

    // Both tables must be complete before the pass, as a worker may read any entry. The 65536
    // entries are handed out in bands as if they were image rows.
    MP_runRowBands(&averageTables, &st, params, 65536, threadCount());
    const bool full = useFullWorker(st.layerType, st.layerOpacity, params);
    runSubPasses(full ? &averageWorker<true> : &averageWorker<false>, params, 64, 4);
    finishFromResult(width, height, result, dst);
    return 0;
}

int MP_calcPixelSubDeNoiseAverage(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    MP_DenoiseState &st = MP_denoiseState;
    // The row given here must match the one subAverageWorker passes to MP_getGeometryOpacity, and
    // the call has to precede the test of geometry_needed that picks the worker.
    if (prepareGeometry(width, height, 2, params) != 0)
        return -1;
    unsigned short *result = beginResult(st, width, height, src);
    if (!result)
        return -1;
    // Outside 0..1 the mix could leave the 16-bit range; held there.
    st.q = finiteOr(params->p[0][0], 0.0f, 1.0f, 0.0f);
    // Here st.f is the share of the mean, whereas the layered pass uses the same field as its
    // table exponent; each run sets its own value.
    st.f = finiteOr(params->p[1][0], 0.0f, 1.0f, 0.0f);
    readLuminanceWeights(st, params);
    st.panorama = MP_UI_GetPanoramaMode();
    const bool full = params->geometry_needed != 0;
    runSubPasses(full ? &subAverageWorker<true> : &subAverageWorker<false>, params, 64, 8);
    finishFromResult(width, height, result, dst);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// The spline and geometry rows repeat those used by averageTables and averageWorker and must
// change with them. The window reaches one pixel, within the declared halo of 2.
MP_OperatorList MP_operators_dnaverage()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseAverage", .place = 39, .run = MP_calcPixelDeNoiseAverage, .halo = MP_haloFixed(2),
         .splineRow = 1, .geometryRow = 3, .neutral = &MP_neutralSliderOff},
        {.name = "MP_calcPixelSubDeNoiseAverage", .place = 40, .run = MP_calcPixelSubDeNoiseAverage,
         .halo = MP_haloFixed(2)},
    };
    return kOperators;
}
