/*
 * Smooths an image in N passes that alternate between two work buffers, so that a window never
 * reads pixels its own pass has written. Before each pass the luminance plane is rebuilt from that
 * pass's input; the pass then tests a pixel's window on the plane and stores either the input
 * pixel or a mix of median and mean. The workers share MP_denoiseState, which the top sets before
 * it starts their bands. The destination is written in one last step, by a layer blend or a plain
 * copy, and stays untouched when memory is short or a stop is seen before that step.
 */
#include "engine/denoise/MP_dngapfill.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/shared/MP_math.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cstdlib>
#include <cstring>

namespace {
namespace mpdngapfill {

using namespace mp_dn;

// Puts a pair in ascending order; lo is held back because the new b still needs the old a.
inline void cx(int &a, int &b)
{
    const int lo = a < b ? a : b;
    b = a < b ? b : a;
    a = lo;
}

// Fifth smallest of nine: sort the three rows of three, then the median of
// the row minima's largest, the row medians' median and the row maxima's
// smallest.
inline int median9(int v[9])
{
    cx(v[0], v[1]); cx(v[1], v[2]); cx(v[0], v[1]);
    cx(v[3], v[4]); cx(v[4], v[5]); cx(v[3], v[4]);
    cx(v[6], v[7]); cx(v[7], v[8]); cx(v[6], v[7]);
    // Example: the rows 9 1 5, 2 8 3 and 7 4 6 are now 1 5 9, 2 3 8 and 4 6 7. lo is 4, hi is 7,
    // the medians 5, 3, 6 give 5, and the middle of 4, 5 and 7 is 5.
    const int lo = MP_max(v[0], MP_max(v[3], v[6]));
    const int hi = MP_min(v[2], MP_min(v[5], v[8]));
    int a = v[1], b = v[4], c = v[7];
    cx(a, b); cx(b, c); cx(a, b);
    int m = b;
    int t0 = lo, t1 = m, t2 = hi;
    cx(t0, t1); cx(t1, t2); cx(t0, t1);
    return t1;
}

// Rows of the pass source's luminance plane: the 14-bit weighted sum of the
// channels (64-bit, so that no weight can overflow it), held to 0..65535.
void gapfillLuminance(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    // A weight of 4, the limit readLuminanceWeights sets, becomes 65536 here; times a sample of
    // 65535 that no longer fits 32 bits.
    const long long wr = safeTrunc(st.lumr * 16384.0f), wg = safeTrunc(st.lumg * 16384.0f),
                    wb = safeTrunc(st.lumb * 16384.0f);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *q = st.source + std::size_t(y) * w * 3;
        unsigned short *out = st.lumPlane + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, q += 3) {
            const long long l = (q[0] * wr + q[1] * wg + q[2] * wb) >> 14;
            out[x] = (unsigned short)(l < 0 ? 0 : (l > 65535 ? 65535 : l));
        }
    }
}

// One pass from st.source to st.destination, which must be different images, since the window
// reads neighbours of the unfiltered input. Every pixel of the band is stored, even an unchanged
// one, because the next pass takes this output as its whole input. A geometry opacity between 0
// and 1 has no effect here; it is left to the final blend.
template <bool Geo>
void gapfillPass(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const MP_Params *params = job.params;
    const int w = st.width, h = st.height;
    const float T = st.f, S = st.q;
    // A quarter of the threshold, but at most 0.02: T = 0.04 gives 0.01, T = 0.2 gives 0.02.
    const float floorDev = MP_minf(0.25f * T, 0.02f);
    const unsigned short *L = st.lumPlane;
    for (int y = job.ystart; y < job.yend; ++y) {
        const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
        for (int x = 0; x < w; ++x) {
            const std::size_t at = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            const unsigned short *sp = st.source + at;
            unsigned short *out = st.destination + at;
            const float c0[3] = {float(sp[0]) * kInv65535, float(sp[1]) * kInv65535, float(sp[2]) * kInv65535};
            if (Geo && MP_getGeometryOpacity(x, y, w, h, 5, params) <= 0.0f) {
                store3(out, c0[0], c0[1], c0[2]);
                continue;
            }
            int cols[3];
            windowColumns(x, w, st.panorama != 0, cols);
            // The centre is computed in float and not read from L, so it may differ from the
            // plane's integer value by rounding. It also indexes the curve table below, hence the
            // clamp.
            const int c = MP_clamp(safeTrunc((c0[1] * st.lumg + c0[0] * st.lumr + c0[2] * st.lumb) * 65535.0f), 0,
                                   65535);
            int dev = 0;
            for (int r = 0; r < 3; ++r) {
                const unsigned short *lrow = L + std::size_t(rows[r]) * std::size_t(w);
                for (int k = 0; k < 3; ++k)
                    dev = MP_max(dev, std::abs(int(lrow[cols[k]]) - c));
            }
            const float d = float(dev) * kInv65535;
            // With T = 0.2 a deviation of 0.1 is filtered, while 0.01 (below the floor) and 0.3 (a
            // real edge) keep the pixel. The negated form also keeps it for a NaN threshold, and T
            // = 0 keeps everything.
            if (!(d < T && d >= floorDev)) {
                store3(out, c0[0], c0[1], c0[2]);
                continue;
            }
            int vals[3][9];
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 3; ++k) {
                    const unsigned short *q = st.source + (std::size_t(rows[r]) * std::size_t(w) + cols[k]) * 3;
                    vals[0][r * 3 + k] = q[0];
                    vals[1][r * 3 + k] = q[1];
                    vals[2][r * 3 + k] = q[2];
                }
            const float m = MP_curveTable[c];
            float v[3];
            for (int ch = 0; ch < 3; ++ch) {
                int sum = 0;
                for (int i = 0; i < 9; ++i)
                    sum += vals[ch][i];
                const int med = median9(vals[ch]);
                // Median 20000, sum 198000 (mean 22000) and S = 0.25 give 15000 + 5500 = 20500; a
                // curve value m of 0.5 then moves a centre of 30000 to 25250.
                const float effect =
                    float(med) * (1.0f - S) * kInv65535 + float(sum) * S * kInv65535 * 0.11111111f;
                v[ch] = (1.0f - m) * c0[ch] + m * effect;
            }
            store3(out, v[0], v[1], v[2]);
        }
    }
}

} // namespace mpdngapfill
} // namespace

// Needs st.source set back to the operator's original image, not the last pass's input. Geometry
// row 5 is the row the passes test and the descriptor names, so the three change together.
void MP_MT_DeNoiseGapfillBlend(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    mp_dn::blendResultBand(job, st.width, st.height, st.source, st.result, st.destination, st.layerType,
                           st.layerOpacity, 5);
}

int MP_calcPixelDeNoiseGapfill(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    using namespace mpdngapfill;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    MP_DenoiseState &st = MP_denoiseState;
    int layerType = 0;
    float opacity = 1.0f;
    readLayer(params, 4, &layerType, &opacity);
    const float T0 = MP_paramValue(params, 0, 0);
    const float S0 = MP_paramValue(params, 2, 0);
    // 1 to 10 passes for a slider in 0..1; the 0.1 keeps a product just below a whole number from
    // losing a step.
    const int N = int(MP_paramValue(params, 1, 0) * 9.0f + 0.1f) + 1;
    const std::int64_t bytes = std::int64_t(width) * height * 6;
    auto *P = static_cast<unsigned short *>(MP_getScratchBuffer(bytes));
    if (!P)
        return -1;
    auto *Q = static_cast<unsigned short *>(MP_malloc(bytes));
    auto *plane = static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 2));
    // The geometry is prepared only when both buffers exist. Q and plane are freed here on
    // failure, P is not, as it is the engine's scratch buffer.
    if (!Q || !plane || prepareGeometry(width, height, 5, params) != 0) {
        std::free(Q);
        std::free(plane);
        return -1;
    }
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    const int t = threadCount();
    MP_runBands(&MP_MT_FillSplineTableRow3, job, 65536, t);

    readLuminanceWeights(st, params);
    st.width = width;
    st.height = height;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    const bool geo = params->geometry_needed != 0;
    // Example: 4320 rows on 8 threads give 4320 / 512 = 8 after truncation; a small picture gets
    // 1.
    const int U = MP_max(1, int(float(height) / float(t * 64)));
    const unsigned short *from = src;
    unsigned short *to = P;
    for (int j = 0; j < N; ++j) {
        // Four passes with T0 = 0.2 use 0.2, 0.15, 0.1 and 0.05, so the last pass still has a
        // threshold above 0.
        st.f = float(N - j) * T0 / float(N);
        st.q = float(N - j) * S0 / float(N);
        st.source = from;
        st.destination = to;
        st.lumPlane = plane;
        // The plane has to be whole before the pass starts, because a band also reads the rows
        // just above and below its own.
        MP_runBands(&gapfillLuminance, job, height, t);
        MP_runBandWaves(geo ? &gapfillPass<true> : &gapfillPass<false>, job, height, t, U, false);
        MP_reportOperatorProgress(float(j + 1) / float(N));
        // The chain runs src to P, P to Q, Q to P and so on; src itself is not a pass target, as
        // the final blend still needs it.
        from = to;
        to = to == P ? Q : P;
    }
    // A stopped run left rows of the last pass unwritten: keep dst as it was.
    if (!MP_UI_GetStopFlag()) {
        if (useFullWorker(layerType, opacity, params)) {
            st.source = src;
            st.result = const_cast<unsigned short *>(from);
            st.destination = dst;
            st.layerType = layerType;
            st.layerOpacity = opacity;
            MP_runBandWaves(&MP_MT_DeNoiseGapfillBlend, job, height, t, U, false);
            st.result = nullptr;
        } else {
            std::memcpy(dst, from, std::size_t(bytes));
        }
    }
    // The state outlives this call, so it must not keep a pointer to the plane freed next.
    st.lumPlane = nullptr;
    std::free(plane);
    std::free(Q);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_dngapfill()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseGapfill", .place = 42, .run = MP_calcPixelDeNoiseGapfill, .halo = MP_haloFixed(1),
         .splineRow = 3, .geometryRow = 5},
    };
    return kOperators;
}
