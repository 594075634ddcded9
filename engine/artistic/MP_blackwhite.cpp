// Black and white: each pixel becomes black or white by a local threshold
// taken from the 8-bit luminance histogram of its neighbourhood, mixed in
// by a masking curve over the pixel's luminance.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cstdlib>

namespace {
namespace mpblackwhite {

using namespace mp_artistic;

// State: radius, blackWhite, plane16 = the 8-bit
// luminances, columns = wrapped column numbers (panorama only).

void planeWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    // The state holds the plane as a const pointer because the effect pass only reads it; this
    // pass fills it, and each band writes just its own rows.
    auto *plane = const_cast<unsigned short *>(st.plane16);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        unsigned short *out = plane + std::size_t(y) * w;
        // The weights are 14-bit shares, so white under weights adding up to 16384 gives 65535
        // after the shift by 14 and 255 after the shift by 8. Even three full weights, 3 * 65535 *
        // 16384, fit in 32 unsigned bits.
        for (std::size_t x = 0; x < w; ++x, s += 3)
            out[x] = (unsigned short)(((unsigned(s[0]) * unsigned(st.wr) + unsigned(s[1]) * unsigned(st.wg) +
                                        unsigned(s[2]) * unsigned(st.wb)) >> 14 & 0xFFFFu) >> 8);
    }
}

// Samples the plane on a grid of step S inside the kernel outline around (x, y), counts M samples
// into bins, finds the threshold N from them and compares the pixel's own luminance with it.
inline MP_float3 blackOrWhite(const ArtState &st, int x, int y, const MP_float3 &c)
{
    const MP_Params *p = st.params;
    const int w = st.width, h = st.height, K = st.radius, S = st.blackWhite.S;
    int bins[256] = {};
    int M = 0;
    int first = -K;
    if (st.columns) {
        // Rows do not wrap, even in a panorama: the walk starts at the picture's top row there.
        first = MP_max(-K, -y);
    } else if (y + first < 0) {
        // Moves the start down by whole steps, so the grid keeps its phase. With K = 6, S = 2 and
        // y = 3 the start goes from -6 to -2, which is row 1.
        first += ((-(y + first) + S - 1) / S) * S;
    }
    const int last = MP_min(K, h - 1 - y);
    // In a panorama the half width is held to w, so that the table index w + x + dc stays within 0
    // and 3w - 1.
    const int hwLimit = st.columns ? MP_min(w, 500) : 500;
    for (int dr = first; dr <= last; dr += S) {
        // dr lies within -500..500 because K is at most 500, so the index into lx runs from 0 to
        // 1000.
        const int hw = MP_clamp(int(p->lx[500 + dr]), 0, hwLimit);
        const unsigned short *row = st.plane16 + std::size_t(y + dr) * std::size_t(w);
        if (st.columns) {
            const int *col = st.columns + w + x;
            for (int dc = -hw; dc <= hw; dc += S) {
                ++bins[row[col[dc]] & 255];
                ++M;
            }
        } else {
            int dc = -hw;
            if (x + dc < 0)
                dc += ((-(x + dc) + S - 1) / S) * S;
            const int end = MP_min(hw, w - 1 - x);
            for (; dc <= end; dc += S) {
                ++bins[row[x + dc] & 255];
                ++M;
            }
        }
    }
    // N ends one past the bin where the running count first exceeds t. With M = 100 and white =
    // 0.5, t is 50; if the 51st sample falls in bin 127, N is 128 and the threshold 0.5. If the
    // count does not pass t, N is 256 and only a luminance of 1 or more turns white.
    const int t = int(float(M) * st.blackWhite.white);
    int N = 0;
    if (t >= 0) {
        int sum = 0;
        while (N < 256) {
            sum += bins[N++];
            if (sum > t)
                break;
        }
    }
    const float v = p->lumr * c.x + p->lumg * c.y + p->lumb * c.z;
    const float D = v < float(N) / 256.0f ? 0.0f : 1.0f;
    const float a = MP_curveTable[MP_clamp(int(MP_clampf(v, 0.0f, 1.0f) * 65535.0f), 0, 65535)];
    return {(1.0f - a) * c.x + a * D, (1.0f - a) * c.y + a * D, (1.0f - a) * c.z + a * D};
}

struct BlackWhite {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &S) { return blackOrWhite(st, x, y, S); }
};

// A luminance share as its 14-bit integer weight; NaN and negatives are 0.
int weight(float share) { return share > 0.0f ? int(MP_minf(share, 1.0f) * 16384.0f) : 0; }

} // namespace mpblackwhite
} // namespace

int MP_calcPixelBlackWhite(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpblackwhite;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const float product = MP_paramValue(params, 0, 0) * 500.0f * params->previewscalingfactor *
                          params->unit_kernel_multiplier;
    int K = MP_clamp(mp_nbh::safeTrunc(product), 0, 500);
    const int S = MP_max(1, MP_calcLoopstepCPU(params->loopstep, K, params));
    // K becomes a multiple of S so that the row walk from -K meets the pixel's own row: K = 17
    // with S = 4 gives 16.
    K -= K % S;
    if (K <= 0)
        K = 1;
    // The plane holds 16-bit values; the request asks for the 4 bytes a
    // pixel the operator has always taken.
    auto *plane = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 4));
    if (!plane)
        return -1;
    ArtState &st = familyState();
    int *columns = nullptr;
    // On failure the column table is already released by beginWrapped, so there is nothing to free
    // here.
    if (const int rc = beginWrapped(st, width, height, src, dst, params, 3, 4, &columns))
        return rc;
    st.radius = K;
    st.blackWhite.S = S;
    st.blackWhite.white = MP_paramValue(params, 1, 0);
    st.wr = weight(params->lumr);
    st.wg = weight(params->lumg);
    st.wb = weight(params->lumb);
    st.plane16 = plane;
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    // Both the plane and the curve table must be complete before the rows run, since a pixel reads
    // plane rows that belong to other bands.
    MP_runBands(&planeWorker, job, height, t);
    MP_runBands(&MP_MT_FillCurveTableRow2, job, 65536, t);
    runRows(needsLayer(st) ? &layerWorker<BlackWhite> : &plainWorker<BlackWhite>, st, 4);
    // The state outlives this call, so its pointers to the plane and to the table about to be
    // freed are cleared.
    st.plane16 = nullptr;
    st.columns = nullptr;
    std::free(columns);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_blackwhite()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelBlackWhite", .place = 256, .run = MP_calcPixelBlackWhite,
         .flags = MP_OP_UNLISTED_OWN_ROWS, .halo = MP_haloRadius(500), .geometryRow = 4},
    };
    return kOperators;
}
