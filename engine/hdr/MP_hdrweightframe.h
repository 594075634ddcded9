#pragma once
// Internal frame of the HDR weighting and focus-stacking operators, shared
// by their source files: parameter reading, the band split of table and
// pixel passes, the neighbourhood window and its spatial weights, and the
// final 16-bit weight code. Not for use outside engine/hdr.
//
// Every member writes weights 1..65535: a weight of 0 would take an exposure
// out of the fusion altogether, which no measure is meant to do.
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/base/MP_params.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mp_hdrweight {

constexpr int kLevels = 65536;
using ::kInv65535; // defined once, in engine/shared/MP_math.h
constexpr int kMaxRadius = 500; // offsets -500..500 of lx[] and the spatial table
constexpr int kKernelSide = 2 * kMaxRadius + 1;

// Number of bands a pass starts: the engine thread count held to 1..64.
int bandCount();

// A parameter value as read by the operators: non-finite values read as
// `fallback`, so that a damaged preset cannot push NaN into the tables.
inline float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Truncation toward zero, held to lo..hi before the conversion (NaN gives lo).
inline int truncClamp(float v, int lo, int hi)
{
    if (!(v >= float(lo)))
        return lo;
    if (v >= float(hi))
        return hi;
    return int(v);
}

// The weight code of a value: int(clamp(v, 0, 1) x 65534 + 1); NaN gives 1.
inline unsigned short weightCode(float v)
{
    if (!(v > 0.0f))
        return 1;
    if (v > 1.0f)
        v = 1.0f;
    return (unsigned short)int(v * 65534.0f + 1.0f);
}

// --- plane writing ----------------------------------------------------------------------
// A weight plane of at least this many bytes is written past the cache: with
// its source (three times its size) it is far larger than any last-level
// cache, so nothing of it would still be cached when the merge reads it.
constexpr std::size_t kStreamPlaneBytes = std::size_t(8) << 20;

inline bool streamPlane(int width, int height)
{
    return std::size_t(width) * std::size_t(height) * sizeof(unsigned short) >= kStreamPlaneBytes;
}

// dst[i] = code(i) for i in first..end - 1. With `stream` the 16-byte
// aligned middle goes out with streaming stores, which write whole lines
// without reading them first: the per-pixel members are bound by memory
// traffic on all cores, and the reads of lines about to be overwritten are a
// fifth of it. The stored values are the same either way.
template <class Code>
inline void writeCodes(unsigned short *dst, std::size_t first, std::size_t end, bool stream, Code &&code)
{
    std::size_t i = first;
#if defined(__SSE2__)
    if (stream) {
        for (; i < end && (reinterpret_cast<std::uintptr_t>(dst + i) & 15u) != 0; ++i)
            dst[i] = code(i);
        for (; i + 8 <= end; i += 8) {
            const unsigned short c0 = code(i), c1 = code(i + 1), c2 = code(i + 2), c3 = code(i + 3);
            const unsigned short c4 = code(i + 4), c5 = code(i + 5), c6 = code(i + 6), c7 = code(i + 7);
            _mm_stream_si128(reinterpret_cast<__m128i *>(dst + i),
                             _mm_setr_epi16(short(c0), short(c1), short(c2), short(c3), short(c4), short(c5),
                                            short(c6), short(c7)));
        }
        for (; i < end; ++i)
            dst[i] = code(i);
        _mm_sfence(); // the streamed lines are visible before the piece counts as done
        return;
    }
#else
    (void)stream;
#endif
    for (; i < end; ++i)
        dst[i] = code(i);
}

// Integer luminance weights int(w x scale) (scale 16383 or 16384), held to
// a range where the sums of three 16-bit products cannot overflow.
struct LumWeights {
    std::int64_t r, g, b;
};
LumWeights lumWeights(const MP_Params *params, float scale);

// Low 16 bits of the weighted sum shifted right by 14: the luminance index.
inline int lumIndex(const unsigned short *px, const LumWeights &k)
{
    return int(((px[0] * k.r + px[1] * k.g + px[2] * k.b) >> 14) & 0xFFFF);
}
// The same sum held to 0..65535, for planes that index tables directly.
inline int lumClamped(const unsigned short *px, const LumWeights &k)
{
    const std::int64_t v = (px[0] * k.r + px[1] * k.g + px[2] * k.b) >> 14;
    return v < 0 ? 0 : (v > 65535 ? 65535 : int(v));
}

// The values every member derives from the parameter block.
struct Common {
    float W;  // exposure weight (2 p[2][0])^3
    float n;  // day-night centre p[3][0]
    float e;  // level exponent p[5][0]
    float bp; // bilateral exponent (1 - p[1][0]) x factor + 0.001
};
Common readCommon(const MP_Params *params, float bpFactor = 1.99f);

// --- band split ---------------------------------------------------------------------
// Table pass over entries 0..entries-1 in T bands, joined. Each task gets its
// range in ystart..yend.
void runTableBands(MP_WorkerFunc worker, void *shared, const MP_Params *params, int entries);
// Pixel pass over the rows in waves of T bands, each wave joined before the
// next; every row is covered exactly once.
void runPixelWaves(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height);
// Preparation pass: one wave of T row bands, joined.
void runPlaneBands(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height);

// --- neighbourhood window --------------------------------------------------------------
struct Window {
    int r = 1;      // radius, a multiple of the step, at least 1
    int step = 1;   // sampling step (at least 1)
    int width = 0;
    int height = 0;
    int lxmax = 0;  // widest row half width within -r..r
    int lx[kKernelSide] = {}; // row half widths held to 0..500, centre at 500
};

// Radius from p[0][0] (x 50 x preview scaling x kernel multiplier, held to
// 0..500), the sampling step, the radius rounded down to a multiple of the
// step and at least 1, and the row half widths of the block.
void prepareWindow(Window &win, const MP_Params *params, int width, int height);

// Rows of the window around row y: y1..y2 relative to y, cut at the border.
inline void windowRows(const Window &win, int y, int &y1, int &y2)
{
    y1 = y - win.r < 0 ? -y : -win.r;
    y2 = y + win.r >= win.height - 1 ? win.height - 1 - y : win.r;
}
// Columns x1..x2 of a window row of half width `half` around column x.
inline void windowCols(const Window &win, int x, int half, int &x1, int &x2)
{
    x1 = x - half < 0 ? -x : -half;
    x2 = x + half >= win.width - 1 ? win.width - 1 - x : half;
}
inline int rowHalf(const Window &win, int ky) { return win.lx[kMaxRadius + ky]; }

// Spatial weight G(kx, ky) = E[min((kx^2 + ky^2) / r^2, 65535)] from the
// engine's exp table, filled for rows -r..r and columns -lxmax..lxmax.
extern float g_spatial[kKernelSide][kKernelSide];
void fillSpatialWeights(const Window &win);
inline float spatial(int kx, int ky) { return g_spatial[kMaxRadius + ky][kMaxRadius + kx]; }

// Calls f(x + kx, y + ky, kx, ky) for every visited window position around
// (x, y): rows y1, y1 + s, .. <= y2 and in each such row the columns x1,
// x1 + s, .. <= x2 of that row's half width. s = 1 visits every pixel.
template <class F>
inline void forWindow(const Window &win, int x, int y, int s, F &&f)
{
    int y1, y2;
    windowRows(win, y, y1, y2);
    for (int ky = y1; ky <= y2; ky += s) {
        int x1, x2;
        windowCols(win, x, rowHalf(win, ky), x1, x2);
        for (int kx = x1; kx <= x2; kx += s)
            f(x + kx, y + ky, kx, ky);
    }
}

// Clamped cross neighbours of (x, y).
struct Cross {
    int up, down, left, right;
};
inline Cross crossOf(int x, int y, int width, int height)
{
    return {y > 0 ? y - 1 : 0, y + 1 < height ? y + 1 : height - 1, x > 0 ? x - 1 : 0,
            x + 1 < width ? x + 1 : width - 1};
}

inline int absi(int v) { return v < 0 ? -v : v; }

} // namespace mp_hdrweight
