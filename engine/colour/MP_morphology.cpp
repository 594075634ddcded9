#include "engine/colour/MP_morphology.h"

#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_colourops.h"
#include "engine/base/MP_progress.h"
#include "engine/colour/MP_pointpass.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
namespace mpmorph {

using namespace mp_colour;

constexpr int kGeometryRow = 4;

struct State : LayerFields {
    const unsigned short *work = nullptr;
    const unsigned short *plane = nullptr;
    unsigned short *out = nullptr;
    const unsigned short *result = nullptr; // the last pass's output
    const unsigned short *source = nullptr;
    unsigned short *destination = nullptr;
    float weight[3][3] = {};
    float e = 1.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    bool panorama = false;
};
State g_state;

void maskTask(TaskFuncParams job) { fillCurve(g_maskTable, job.ystart, job.yend, job.params, 2); }

// Moves pixel c towards the weighted mean T / S of its counted neighbours
// (S the sum of their weights) as far as the masking curve at a says.
inline void finishPixel(const State &st, const unsigned short *c, unsigned short *o, int a, float S, float T0,
                        float T1, float T2)
{
    if (!(S > 0.0f)) {
        o[0] = c[0];
        o[1] = c[1];
        o[2] = c[2];
        return;
    }
    const float R = c[0], G = c[1], B = c[2];
    const float e = st.e;
    const float J = g_maskTable[MP_min(a, 65535)];
    const float JS = J / S;
    o[0] = code16(((1.0f - J) * R + T0 * JS) * e + (1.0f - e) * R);
    o[1] = code16(((1.0f - J) * G + T1 * JS) * e + (1.0f - e) * G);
    o[2] = code16(((1.0f - J) * B + T2 * JS) * e + (1.0f - e) * B);
}

// The pixel's own luminance, truncated and held to 0..2147483520.
inline int centreLevel(const State &st, const unsigned short *c)
{
    const float R = c[0], G = c[1], B = c[2];
    const float A = st.lumr * R + st.lumg * G + st.lumb * B;
    return A > 0.0f ? (A < 2147483520.0f ? int(A) : 2147483520) : 0;
}

template <bool Erode>
inline void passPixel(const State &st, int x, int y)
{
    const int w = st.width, h = st.height;
    const int y0 = MP_max(y - 1, 0), y1 = MP_min(y + 1, h - 1);
    const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
    const unsigned short *c = st.work + at * 3;
    const int a = centreLevel(st, c);
    float S = 0.0f, T0 = 0.0f, T1 = 0.0f, T2 = 0.0f;
    for (int yy = y0; yy <= y1; ++yy) {
        const std::size_t row = std::size_t(yy) * std::size_t(w);
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= w) {
                if (!st.panorama)
                    continue;
                xx = mp_nbh::wrapColumn(xx, w);
            }
            const std::size_t idx = row + std::size_t(xx);
            const int pv = st.plane[idx];
            if (Erode ? !(pv < a) : !(pv > a))
                continue;
            const float wt = st.weight[yy - y + 1][dx + 1];
            const unsigned short *n = st.work + idx * 3;
            S += wt;
            T0 += float(n[0]) * wt;
            T1 += float(n[1]) * wt;
            T2 += float(n[2]) * wt;
        }
    }
    finishPixel(st, c, st.out + at * 3, a, S, T0, T1, T2);
}

// The reference: every pixel through the per-pixel loop above.
template <bool Erode>
void passTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x)
            passPixel<Erode>(st, x, y);
}

// Rows of a band as planar float channels, three rows in a ring: each image
// row is converted once per band instead of once per neighbour.
struct PlanarRows {
    std::vector<float> data;
    int width = 0;
    int tag[3] = {-1, -1, -1};
    const float *row(const State &st, int y, int channel)
    {
        const int slot = y % 3;
        float *base = data.data() + std::size_t(slot) * 3 * std::size_t(width);
        if (tag[slot] != y) {
            const unsigned short *src = st.work + std::size_t(y) * std::size_t(width) * 3;
            for (int x = 0; x < width; ++x) {
                base[x] = float(src[3 * x]);
                base[std::size_t(width) + std::size_t(x)] = float(src[3 * x + 1]);
                base[2 * std::size_t(width) + std::size_t(x)] = float(src[3 * x + 2]);
            }
            tag[slot] = y;
        }
        return base + std::size_t(channel) * std::size_t(width);
    }
};

constexpr int kLanes = 8;
typedef float FloatLanes __attribute__((vector_size(kLanes * 4)));
typedef int IntLanes __attribute__((vector_size(kLanes * 4)));
typedef unsigned short ShortLanes __attribute__((vector_size(kLanes * 2)));

// Columns 1 .. w - 2 of row y in groups of eight neighbouring pixels: each
// lane does what the per-pixel loop does for its pixel, in the same order.
// A neighbour that does not count adds +0 to sums that are +0 or positive,
// which leaves them as they are, so the results are those of the reference.
// Columns 0 and w - 1 and the last partial group go through the reference.
inline __attribute__((always_inline)) int passRowLanesBody(const State &st, PlanarRows &rows, int y, int sign)
{
    const int w = st.width, h = st.height;
    const int y0 = MP_max(y - 1, 0), y1 = MP_min(y + 1, h - 1);
    const float *chan[3][3];
    const unsigned short *lum[3];
    float wt[3][3];
    const int nrows = y1 - y0 + 1;
    for (int r = 0; r < nrows; ++r) {
        const int yy = y0 + r;
        for (int k = 0; k < 3; ++k)
            chan[r][k] = rows.row(st, yy, k);
        lum[r] = st.plane + std::size_t(yy) * std::size_t(w);
        for (int k = 0; k < 3; ++k)
            wt[r][k] = st.weight[yy - y + 1][k];
    }
    const float *centre[3] = {chan[y - y0][0], chan[y - y0][1], chan[y - y0][2]};
    const std::size_t rowAt = std::size_t(y) * std::size_t(w);
    const IntLanes sgn = IntLanes{} + sign;
    int x = 1;
    for (; x + kLanes <= w - 1; x += kLanes) {
        FloatLanes R, G, B;
        std::memcpy(&R, centre[0] + x, sizeof R);
        std::memcpy(&G, centre[1] + x, sizeof G);
        std::memcpy(&B, centre[2] + x, sizeof B);
        const FloatLanes A = st.lumr * R + st.lumg * G + st.lumb * B;
        // Held to 0 .. 2147483520 before the conversion (NaN gives 0).
        const FloatLanes positive = A > 0.0f ? A : FloatLanes{};
        const FloatLanes held = positive < 2147483520.0f ? positive : FloatLanes{} + 2147483520.0f;
        const IntLanes a = __builtin_convertvector(held, IntLanes);
        const IntLanes as = a * sgn;
        FloatLanes S{}, T0{}, T1{}, T2{};
        for (int r = 0; r < nrows; ++r)
            for (int dx = -1; dx <= 1; ++dx) {
                ShortLanes pv16;
                std::memcpy(&pv16, lum[r] + x + dx, sizeof pv16);
                const IntLanes pv = __builtin_convertvector(pv16, IntLanes) * sgn;
                const IntLanes take = pv < as;
                const FloatLanes wv = (FloatLanes{} + wt[r][dx + 1]);
                const FloatLanes wsel = take ? wv : FloatLanes{};
                FloatLanes n0, n1, n2;
                std::memcpy(&n0, chan[r][0] + x + dx, sizeof n0);
                std::memcpy(&n1, chan[r][1] + x + dx, sizeof n1);
                std::memcpy(&n2, chan[r][2] + x + dx, sizeof n2);
                S += wsel;
                T0 += n0 * wsel;
                T1 += n1 * wsel;
                T2 += n2 * wsel;
            }
        float s[kLanes], t0[kLanes], t1[kLanes], t2[kLanes];
        int al[kLanes];
        std::memcpy(s, &S, sizeof s);
        std::memcpy(t0, &T0, sizeof t0);
        std::memcpy(t1, &T1, sizeof t1);
        std::memcpy(t2, &T2, sizeof t2);
        std::memcpy(al, &a, sizeof al);
        for (int i = 0; i < kLanes; ++i) {
            const std::size_t at = rowAt + std::size_t(x + i);
            finishPixel(st, st.work + at * 3, st.out + at * 3, al[i], s[i], t0[i], t1[i], t2[i]);
        }
    }
    return x;
}

// One copy for processors with AVX2 and one for the rest, chosen by an
// explicit test: no function multiversioning, whose resolver runs while the
// program is being loaded (before a sanitizer's runtime is ready).
MP_TARGET_AVX2 int passRowLanesAvx2(const State &st, PlanarRows &rows, int y, int sign)
{
    return passRowLanesBody(st, rows, y, sign);
}

int passRowLanesPlain(const State &st, PlanarRows &rows, int y, int sign)
{
    return passRowLanesBody(st, rows, y, sign);
}

int passRowLanes(const State &st, PlanarRows &rows, int y, int sign)
{
    return MP_useAvx2() ? passRowLanesAvx2(st, rows, y, sign) : passRowLanesPlain(st, rows, y, sign);
}

template <bool Erode>
void passTaskLanes(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const int w = st.width;
    thread_local PlanarRows rows;
    rows.width = w;
    rows.tag[0] = rows.tag[1] = rows.tag[2] = -1;
    if (rows.data.size() < std::size_t(w) * 9)
        rows.data.resize(std::size_t(w) * 9);
    for (int y = job.ystart; y < job.yend; ++y) {
        passPixel<Erode>(st, 0, y);
        const int done = w > kLanes + 1 ? passRowLanes(st, rows, y, Erode ? 1 : -1) : 1;
        for (int x = MP_max(done, 1); x < w; ++x)
            passPixel<Erode>(st, x, y);
    }
}

void layerTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    layerEffectRows(familyFrame(st, kGeometryRow), job.ystart, job.yend, st.result);
}

int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool erode)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    float passWeight[11];
    const int passes = MP_morphologyPassWeights(MP_paramValue(params, 0, 0), passWeight, 11);
    const float a = (MP_paramValue(params, 1, 0) * 0.98f * 2.0f + 1.0f) * 0.5f;

    // Working image, pass output and luminance plane share the engine's
    // grow-only scratch buffer: repeated runs (previews, chains) find the
    // memory in place instead of faulting in fresh pages every time.
    // The first pass reads the source itself (no task writes it); a second
    // image is needed only when two or more passes do work.
    int working = 0;
    for (int k = 0; k < passes; ++k)
        working += passWeight[k] > 0.0f ? 1 : 0;
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    const std::int64_t images = working >= 2 ? 2 : 1;
    auto *scratch = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * (6 * images + 2)));
    if (!scratch || prepareGeometry(width, height, kGeometryRow, params) != 0)
        return -1;
    unsigned short *plane = scratch;
    unsigned short *out = scratch + pixels;
    unsigned short *work = images == 2 ? scratch + pixels * 4 : nullptr;
    const int T = threadCount();
    runTablePass(maskTask, nullptr, params, T);

    State &st = g_state;
    st = State{};
    MP_setBandFrame(st, width, height, src, dst);
    st.work = work;
    st.plane = plane;
    st.out = out;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            st.weight[dy + 1][dx + 1] = std::exp(-float(dx * dx + dy * dy) * a) * kInv65535;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.readCombo(width, height, params, 3, kGeometryRow);

    MP_ColourState &fam = MP_colourState;
    fam.width = width;
    fam.height = height;
    fam.source = work;
    fam.luminance = plane;
    // Each pass reads the result of the one before and writes the other
    // image.
    const unsigned short *current = src;
    for (int k = 0; k < passes; ++k) {
        st.e = passWeight[k];
        // A pass of weight 0 gives every pixel back unchanged: nothing to compute.
        if (st.e > 0.0f) {
            unsigned short *next = current == out ? work : out;
            fam.source = current;
            st.work = current;
            st.out = next;
            mp_nbh::runRowSchedule(&MP_calcLuminancePlaneBand, MP_colourState, params, height, T);
            MP_WorkerFunc pass = erode ? passTaskLanes<true> : passTaskLanes<false>;
            if (!MP_fastPaths())
                pass = erode ? passTask<true> : passTask<false>;
            runChunks(pass, &st, params, width, height, 16, false, 1);
            current = next;
        }
        MP_reportOperatorProgress(float(k + 1) / float(passes));
    }
    st.result = current;
    if (st.layerMode <= 0 && st.opacity >= 1.0f && st.geometryNeeded == 0) {
        if (current != dst)
            std::memcpy(dst, current, std::size_t(pixels) * 6);
    } else {
        runChunks(layerTask, &st, params, width, height, 64, false, 1);
    }
    return 0;
}

} // namespace mpmorph
} // namespace

int MP_morphologyPassWeights(float radius, float *weights, int capacity)
{
    // NaN and negative radii run the one pass of radius 0, which copies.
    const float P = radius > 0.0f ? MP_minf(radius, 1.0f) * 10.0f : 0.0f;
    const int Z = int(P);
    float r = P;
    for (int k = 0; k <= Z; ++k) {
        const float e = r > 1.0f ? 1.0f : MP_clampf(r, 0.0f, 1.0f);
        r -= 1.0f;
        if (weights && k < capacity)
            weights[k] = e;
    }
    return Z + 1;
}

int MP_calcPixelErode(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                      MP_Params *params)
{
    return mpmorph::run(width, height, src, dst, params, true);
}

int MP_calcPixelDilate(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                       MP_Params *params)
{
    return mpmorph::run(width, height, src, dst, params, false);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_morphology()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelErode", .place = 278, .run = MP_calcPixelErode, .halo = MP_haloFixed(10), .splineRow = 2,
         .geometryRow = 4},
        {.name = "MP_calcPixelDilate", .place = 279, .run = MP_calcPixelDilate, .halo = MP_haloFixed(10),
         .splineRow = 2, .geometryRow = 4},
    };
    return kOperators;
}
