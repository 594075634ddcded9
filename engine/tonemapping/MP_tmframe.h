#pragma once
// Internal frame of the local tone mappers, shared by their source files.
// A member supplies a traits struct (which neighbourhood sums it needs, how
// it composes the gain, which value drives edge protection) and a TopConfig;
// the frame does the rest: buffers, plane, tables, worker choice and the
// chunked band pass. Workers are templates over the member and the worker
// kind, so the per-pixel path has no indirect calls.
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_tables.h"
#include "engine/tonemapping/MP_tonemappingstate.h"

#include <cstdint>

namespace mp_tonemap {

constexpr int kTableSize = 65536;
using ::kInv65535; // defined once, in engine/shared/MP_math.h
constexpr int kGeometryRow = 7;

enum WorkerKind { kFull = 0, kKernel = 1, k3x3 = 2 };
enum PlaneKind { kPlaneScratch, kPlaneAllocated, kPlaneLent };
// Which value indexes the masking table.
enum MaskIndex {
    kMaskL0,              // the plane value everywhere
    kMaskLumInFull,       // trunc(lum0 x 65535) in the full worker
    kMaskLumInFullKernel, // trunc(lum0 x 65535) in the full and kernel workers
};

extern float g_rangeTable[kTableSize];  // 1 / (i / 65535 + 0.001)
extern float g_sqrtTable[kTableSize];   // sqrt(i / 65535)
extern float g_maskTable[kTableSize];   // masking curve
extern float g_memberTable[kTableSize]; // log ratio, gradient power or gain, by member
extern float g_kernelWeights[kKernelSide][kKernelSide];

// Low 16 bits of trunc(v x 65535). A product outside the int range (or NaN)
// reads entry 0 instead of converting out of range.
inline int tableIndex(float v)
{
    const float t = v * 65535.0f;
    if (!(t > -2147483520.0f && t < 2147483520.0f))
        return 0;
    return int(t) & 0xFFFF;
}

inline int clampCode(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 65535.0f ? 65535 : int(v);
}

inline float clampUnit(float v)
{
    if (!(v > 0.0f))
        return 0.0f;
    return v > 1.0f ? 1.0f : v;
}

inline int wrapColumn(int c, int width)
{
    c %= width;
    return c < 0 ? c + width : c;
}

// Neighbourhood sums of one pixel.
struct Sums {
    float lumd;
    float lumsum;
    float dist;   // sum of |L0 - L1| x d
    float sdist;  // sum of (L0 - L1) x d
    float det;    // sum of +/- sqrt(|L0 - L1| / 65535) x d
    float ca[3];  // colour sums
};

// What a member's top sets beyond the frame.
struct TopConfig {
    float strength = 0.0f;
    bool gaussianScale = false;     // 65535 / (2 k^2) instead of 1 / k^2
    PlaneKind plane = kPlaneScratch;
    bool resultInScratch = false;   // write into the scratch buffer, copy at the end
    MP_WorkerFunc tablePass = nullptr;
    MP_WorkerFunc secondTablePass = nullptr;
    bool tableTasksAtMost16 = false;
    bool progress = true;
    bool edgeTableOnlyWhenOn = false;
    unsigned short *lentPlane = nullptr;
};

// --- frame steps (MP_tmframe.cpp) ---------------------------------------------------
int threadCount();
// Fills the common fields of g_frame from the block (rows 0, 2..6, settings).
void readFrameRows(MP_Params *params, int width, int height);
// Table entries 0..65535 in n tasks, joined.
void runTablePass(MP_WorkerFunc worker, int tasks);
// The chunked main pass over all rows, joined; progress after every chunk.
void runMainPass(MP_WorkerFunc worker, bool progress);
// Common table pass: range weight, square root and masking tables.
void commonTablePass(TaskFuncParams job);
void rangeTableTask(TaskFuncParams job);
void maskTableTask(TaskFuncParams job);
void fillCommonTables(int first, int end, const MP_Params *params);

// --- per pixel -------------------------------------------------------------------------

template <class M>
inline void addSample(Sums &s, int L0, int L1, float w, const unsigned short *colour)
{
    const int diff = L0 - L1;
    const int D = diff < 0 ? -diff : diff;
    const float d = w * g_rangeTable[D];
    s.lumd += d;
    if constexpr (M::kSum)
        s.lumsum += float(L1) * d;
    if constexpr (M::kDist)
        s.dist += float(D) * d;
    if constexpr (M::kSigned)
        s.sdist += float(diff) * d;
    if constexpr (M::kDet) {
        const float t = g_sqrtTable[D] * d;
        s.det += L0 < L1 ? -t : t;
    }
    if constexpr (M::kColour) {
        s.ca[0] += float(colour[0]) * d;
        s.ca[1] += float(colour[1]) * d;
        s.ca[2] += float(colour[2]) * d;
    } else {
        (void)colour;
    }
}

// Weighted window of the full and kernel workers around (x, y). The sums
// are kept in a local copy: written through the reference, every sample
// stored them back to memory (they might have been one of the float tables
// read in the loop), a store and reload on the chain of each sum.
template <class M>
inline void windowSums(Sums &result, int x, int y, int L0, const FrameState &st)
{
    Sums s = result;
    const int w = st.width;
    const int h = st.height;
    const int k = st.radius;
    const int ls = st.loopStep;
    const unsigned short *plane = st.luminance;
    const unsigned short *src = st.source;
    int y1 = -k;
    int y2 = k;
    if (!st.panorama) {
        if (y + y1 < 0)
            y1 += ((-(y + y1) + ls - 1) / ls) * ls;
    } else if (y + y1 < 0) {
        y1 = -y;
    }
    if (y + y2 >= h - 1)
        y2 = h - 1 - y;
    for (int ky = y1; ky <= y2; ky += ls) {
        const int half = st.halfWidth[kMaxKernel + ky];
        int x1 = -half;
        int x2 = half;
        const std::size_t rowBase = std::size_t(y + ky) * std::size_t(w);
        const unsigned short *prow = plane + rowBase;
        const unsigned short *crow = src + rowBase * 3;
        const float *wrow = g_kernelWeights[kMaxKernel + ky] + kMaxKernel;
        if (!st.panorama) {
            if (x + x1 < 0)
                x1 += ((-(x + x1) + ls - 1) / ls) * ls;
            if (x + x2 >= w - 1)
                x2 = w - 1 - x;
        } else if (x + x1 < 0 || x + x2 >= w) {
            for (int kx = x1; kx <= x2; kx += ls) {
                const int c = wrapColumn(x + kx, w);
                addSample<M>(s, L0, prow[c], wrow[kx], crow + std::size_t(c) * 3);
            }
            continue;
        }
        for (int kx = x1; kx <= x2; kx += ls) {
            const int c = x + kx;
            addSample<M>(s, L0, prow[c], wrow[kx], crow + std::size_t(c) * 3);
        }
    }
    result = s;
}

// Fixed 3 x 3 window: rows clamped, columns clamped or wrapped.
template <class M>
inline void window3x3(Sums &result, int x, int y, int L0, const FrameState &st, float wEdge, float wCorner,
                      float wCentre)
{
    Sums s = result; // kept in registers, as in windowSums
    const int w = st.width;
    const int h = st.height;
    const int rows[3] = {y > 0 ? y - 1 : 0, y, y + 1 < h ? y + 1 : h - 1};
    int cols[3];
    if (st.panorama) {
        cols[0] = wrapColumn(x - 1, w);
        cols[2] = wrapColumn(x + 1, w);
    } else {
        cols[0] = x > 0 ? x - 1 : 0;
        cols[2] = x + 1 < w ? x + 1 : w - 1;
    }
    cols[1] = x;
    for (int r = 0; r < 3; ++r) {
        const std::size_t rowBase = std::size_t(rows[r]) * std::size_t(w);
        for (int c = 0; c < 3; ++c) {
            const float sw = (r == 1 && c == 1) ? wCentre : ((r == 1 || c == 1) ? wEdge : wCorner);
            addSample<M>(s, L0, st.luminance[rowBase + cols[c]], sw, st.source + (rowBase + cols[c]) * 3);
        }
    }
    result = s;
}

inline void storePixel(unsigned short *out, const MP_float3 &c)
{
    out[0] = (unsigned short)(c.x * 65535.0f);
    out[1] = (unsigned short)(c.y * 65535.0f);
    out[2] = (unsigned short)(c.z * 65535.0f);
}

template <class M, int Kind>
void processRow(int y, const FrameState &st)
{
    const int w = st.width;
    const MP_Params *params = st.params;
    const float v = st.compV;
    const float oneMinusV = 1.0f - v;
    const float strength = st.strength;
    const bool fixed3x3 = M::kFixed3x3Weights;
    const float wCentre = fixed3x3 ? 1.0f : g_kernelWeights[kMaxKernel][kMaxKernel];
    const float wEdge = fixed3x3 ? 0.999985f : g_kernelWeights[kMaxKernel - 1][kMaxKernel];
    const float wCorner = fixed3x3 ? 0.999969f : g_kernelWeights[kMaxKernel - 1][kMaxKernel - 1];

    for (int x = 0; x < w; ++x) {
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
        const unsigned short *sp = st.source + at * 3;
        unsigned short *out = st.destination + at * 3;
        const MP_float3 c0 = {float(sp[0]) * kInv65535, float(sp[1]) * kInv65535, float(sp[2]) * kInv65535};
        int L0;
        float lum0;
        if (M::kLumFromColour && Kind != k3x3) {
            lum0 = st.lumr * c0.x + st.lumg * c0.y + st.lumb * c0.z;
            L0 = clampCode(lum0 * 65535.0f);
        } else {
            L0 = st.luminance[at];
            lum0 = float(L0) * kInv65535;
        }

        float opacity = 1.0f;
        if (Kind == kFull && st.geometryNeeded) {
            opacity = MP_getGeometryOpacity(x, y, w, st.height, kGeometryRow, params);
            if (opacity <= 0.0f) {
                storePixel(out, c0);
                continue;
            }
        }

        Sums s = {};
        if (M::kColour && Kind != k3x3)
            s.ca[0] = s.ca[1] = s.ca[2] = 0.01f;
        if (Kind == k3x3)
            window3x3<M>(s, x, y, L0, st, wEdge, wCorner, wCentre);
        else
            windowSums<M>(s, x, y, L0, st);
        if (!(s.lumd > 0.0f)) {
            // No sample fell inside the image (a window much wider than a
            // very narrow image): the pixel alone is its neighbourhood.
            s = Sums{};
            if (M::kColour && Kind != k3x3)
                s.ca[0] = s.ca[1] = s.ca[2] = 0.01f;
            addSample<M>(s, L0, L0, g_kernelWeights[kMaxKernel][kMaxKernel], sp);
        }
        const float inv = (1.0f / s.lumd) * kInv65535;
        if constexpr (M::kSum)
            s.lumsum *= inv;
        if constexpr (M::kDist)
            s.dist *= inv;
        if constexpr (M::kSigned)
            s.sdist *= inv;
        if constexpr (M::kDet)
            s.det *= 1.0f / s.lumd;
        if constexpr (M::kColour) {
            s.ca[0] *= inv;
            s.ca[1] *= inv;
            s.ca[2] *= inv;
        }

        // Tone compression of the light tones.
        MP_float3 cb = c0;
        const float t = lum0 - oneMinusV;
        if (t > 0.0f) {
            const float strlight = t / v;
            const float keep = 1.0f - strlight;
            cb.x = strlight * MP_powerTable[tableIndex(c0.x)] + keep * c0.x;
            cb.y = strlight * MP_powerTable[tableIndex(c0.y)] + keep * c0.y;
            cb.z = strlight * MP_powerTable[tableIndex(c0.z)] + keep * c0.z;
        }

        MP_float3 ce = M::template compose<Kind>(cb, lum0, L0, s, st);

        // Brightness damping and dark compression in one mix.
        const float Y = MP_clampf(ce.x * st.lumr + ce.y * st.lumg + ce.z * st.lumb, 0.0f, 1.0f);
        const float a = 1.0f - 0.7f * Y;
        const float dq = (0.5f - lum0) * 2.0f;
        const float dq2 = dq * dq;
        const float q = dq2 * dq2 * dq2;
        const float kb = (1.0f - a) * (1.0f - q) + q;
        const float ke = a * (1.0f - q);
        ce.x = cb.x * kb + ce.x * ke;
        ce.y = cb.y * kb + ce.y * ke;
        ce.z = cb.z * kb + ce.z * ke;

        if (st.edgeOn) {
            const float e = MP_edgeProtectTable[tableIndex(M::edgeInput(s) * strength)];
            const float ke2 = 1.0f - e;
            ce.x = cb.x * ke2 + ce.x * e;
            ce.y = cb.y * ke2 + ce.y * e;
            ce.z = cb.z * ke2 + ce.z * e;
        }

        int mi = L0;
        if ((M::kMask == kMaskLumInFull && Kind == kFull)
            || (M::kMask == kMaskLumInFullKernel && Kind != k3x3))
            mi = tableIndex(lum0);
        const float m = g_maskTable[mi];
        const float km = 1.0f - m;

        if (Kind == k3x3) {
            // Mask mix and clamp on the 16-bit scale.
            out[0] = (unsigned short)clampCode(float(sp[0]) * km + ce.x * 65535.0f * m);
            out[1] = (unsigned short)clampCode(float(sp[1]) * km + ce.y * 65535.0f * m);
            out[2] = (unsigned short)clampCode(float(sp[2]) * km + ce.z * 65535.0f * m);
            continue;
        }
        ce.x = c0.x * km + ce.x * m;
        ce.y = c0.y * km + ce.y * m;
        ce.z = c0.z * km + ce.z * m;
        if (Kind == kFull) {
            MP_blendLayerMethodOpacity(c0, ce, st.layerMode, st.layerOpacity);
            if (opacity < 1.0f)
                MP_mixRGB(c0, ce, opacity);
        }
        ce.x = clampUnit(ce.x);
        ce.y = clampUnit(ce.y);
        ce.z = clampUnit(ce.z);
        storePixel(out, ce);
    }
}

template <class M, int Kind>
void mainWorker(TaskFuncParams job)
{
    const FrameState &st = *static_cast<const FrameState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        processRow<M, Kind>(y, st);
}

// The operator top shared by all members.
int runFrameTop(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
                const TopConfig &cfg, MP_WorkerFunc full, MP_WorkerFunc kernel, MP_WorkerFunc small);

template <class M>
int runFrame(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params,
             const TopConfig &cfg)
{
    return runFrameTop(width, height, src, dst, params, cfg, &mainWorker<M, kFull>, &mainWorker<M, kKernel>,
                       &mainWorker<M, k3x3>);
}

} // namespace mp_tonemap
