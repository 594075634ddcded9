// Region painting: flat patches of colour grown from seeds laid in rings
// around the picture centre, each patch taking the mean colour of its source
// pixels. "Pinselzeichnung" grows by colour (4 neighbours, a tolerance that
// decays along the path); "Barock Gemälde" follows the luminance over 8
// neighbours, darkest first, and lays the wax relief over the result.
//
// The fills keep their own stack (at most depth limit + 1 frames, 1002 at
// full size) and visit pixels in the same order as the recursive form. The
// label plane and the region sums live in the engine's scratch buffer.
#include "engine/effects/MP_effectframe.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/artistic/MP_artistic.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

using namespace mp_effects;

namespace {

struct RegionState : MP_EffectState {
    int *labels = nullptr;
    const float *sums = nullptr;
    const int *counts = nullptr;
};
RegionState g_region;

// What the growers read, set by the seeding loop before each seed.
struct GrowState {
    int W = 0, H = 0;
    int *labels = nullptr;
    const unsigned short *image = nullptr; // source (colour) or luminance plane
    int label = 0;
    int limit = 1;
    int seed[3] = {0, 0, 0};
    int tolerance = 0; // luminance fill
};
GrowState g_grow;

// Rows a colour fill looks ahead below the pixel it has just taken.
constexpr int kGrowPrefetchRows = 2;

struct ColourFrame {
    int x, y, d, stage;
    float t;
};

// Colour fill from (x, y), depth d, tolerance t. `stack` holds limit + 2 frames.
template <bool WRAP> void growColour(int x, int y, int d, float t, ColourFrame *stack)
{
    GrowState &g = g_grow;
    int top = 0;
    stack[0] = {x, y, d, 0, t};
    while (top >= 0) {
        ColourFrame &f = stack[top];
        if (f.stage == 0) {
            if (WRAP) {
                if (f.x < 0)
                    f.x += g.W;
                else if (f.x >= g.W)
                    f.x -= g.W;
                if (f.y < 0 || f.y >= g.H || f.d >= g.limit || g.labels[std::size_t(f.y) * g.W + f.x] != -1) {
                    --top;
                    continue;
                }
            } else if (f.d >= g.limit) {
                --top;
                continue;
            }
            const unsigned short *p = g.image + (std::size_t(f.y) * g.W + f.x) * 3;
            const int tol = int(f.t);
            if (std::abs(g.seed[0] - int(p[0])) > tol || std::abs(g.seed[1] - int(p[1])) > tol ||
                std::abs(g.seed[2] - int(p[2])) > tol) {
                --top;
                continue;
            }
            g.labels[std::size_t(f.y) * g.W + f.x] = g.label;
            // A frame carries on downwards: ask for the rows below early.
            if (f.y + kGrowPrefetchRows < g.H) {
                const std::size_t below = std::size_t(f.y + kGrowPrefetchRows) * g.W + f.x;
                __builtin_prefetch(g.image + below * 3);
                __builtin_prefetch(g.labels + below);
            }
            ++f.d;
            f.t *= 0.998f;
            f.stage = 1;
        }
        // Stages 1..3: up, left, right; each may push a callee.
        if (f.stage <= 3) {
            const int s = f.stage++;
            const int nx = s == 1 ? f.x : (s == 2 ? f.x - 1 : f.x + 1);
            const int ny = s == 1 ? f.y - 1 : f.y;
            bool call;
            if (WRAP)
                call = true; // the callee wraps and tests
            else
                call = ny >= 0 && nx >= 0 && nx < g.W && g.labels[std::size_t(ny) * g.W + nx] == -1;
            if (call) {
                stack[top + 1] = {nx, ny, f.d, 0, f.t};
                ++top;
            }
            continue;
        }
        // Stage 4: carry on downwards in this frame.
        if (WRAP) {
            f.y += 1;
            f.stage = 0;
            continue;
        }
        if (f.y + 1 >= g.H || g.labels[std::size_t(f.y + 1) * g.W + f.x] != -1 || !(f.d < g.limit)) {
            --top;
            continue;
        }
        f.y += 1;
        f.stage = 0;
        // The continuation skips the depth test at the start (d < limit holds).
    }
}

// The same colour fill in a leaner form. The tolerance a pixel is tested
// with depends on its depth alone (one decay per pixel along the path), so
// it comes from a table; a neighbour is tested before it gets a frame, and a
// pixel at the depth limit gets none, as it could take no further pixel.
// Pixels are labelled in the order of the form above.
struct FillStep {
    std::size_t i; // pixel index
    int x, y, d, stage;
};

// Integer part of the tolerance per depth 0..L, decayed as the fill decays it.
void toleranceByDepth(float t0, int L, int *tol)
{
    float t = t0;
    for (int d = 0; d <= L; ++d) {
        tol[d] = int(t);
        t *= 0.998f;
    }
}

// First and last row a region reached.
struct RowSpan {
    int first, last;
};

// Colour fill from the seed (x, y) at depth 0; `stack` holds limit + 1 steps.
// Every pixel it takes is also marked in `taken`, a plane of one byte a
// pixel stored column by column, in which the seed rings find their columns.
// The seed colour is that of the seed pixel. It reads and writes nothing
// farther than limit - 1 steps from the seed, which lets fills from seeds
// far enough apart run at the same time (see seedRingsParallel).
template <bool WRAP> RowSpan growColourLean(int x, int y, int label, const int *tol, FillStep *stack, unsigned char *taken)
{
    const GrowState &g = g_grow;
    const std::size_t W = std::size_t(g.W), H = std::size_t(g.H), N = W * H;
    int *const labels = g.labels;
    const unsigned short *const img = g.image;
    const unsigned short *const sp = img + (std::size_t(y) * W + std::size_t(x)) * 3;
    const int s0 = sp[0], s1 = sp[1], s2 = sp[2];
    const int L = g.limit;
    // Free and within the tolerance t of the seed colour: pixel i (at c in
    // the column plane) joins. The column plane holds a pixel's vertical
    // neighbours in the same cache line, where the fill mostly goes.
    auto joins = [&](std::size_t i, std::size_t c, int t) -> bool {
        if (taken[c])
            return false;
        const unsigned short *p = img + i * 3;
        return (std::abs(s0 - int(p[0])) <= t) & (std::abs(s1 - int(p[1])) <= t) & (std::abs(s2 - int(p[2])) <= t);
    };
    const std::size_t seed = std::size_t(y) * W + std::size_t(x);
    if (L <= 0 || !joins(seed, std::size_t(x) * H + std::size_t(y), tol[0]))
        return {y, y};
    labels[seed] = label;
    taken[std::size_t(x) * H + std::size_t(y)] = 1;
    std::size_t lo = seed, hi = seed;
    if (L <= 1)
        return {y, y};
    int top = 0;
    stack[0] = {seed, x, y, 1, 0};
    while (top >= 0) {
        FillStep &f = stack[top];
        const int d = f.d, t = tol[d];
        const std::size_t c = std::size_t(f.x) * H + std::size_t(f.y);
        std::size_t n;
        int nx = f.x, ny = f.y;
        switch (f.stage) {
        case 0: // up
            f.stage = 1;
            ny = f.y - 1;
            if (f.i >= W && joins(n = f.i - W, c - 1, t))
                break;
            ny = f.y;
            [[fallthrough]];
        case 1: // left
            f.stage = 2;
            nx = f.x - 1;
            if (WRAP && nx < 0)
                nx += int(W);
            if (nx >= 0 && joins(n = f.i - std::size_t(f.x) + std::size_t(nx), std::size_t(nx) * H + std::size_t(f.y), t))
                break;
            [[fallthrough]];
        case 2: // right
            f.stage = 3;
            nx = f.x + 1;
            if (WRAP && nx >= int(W))
                nx -= int(W);
            if (nx < int(W) && joins(n = f.i - std::size_t(f.x) + std::size_t(nx), std::size_t(nx) * H + std::size_t(f.y), t))
                break;
            [[fallthrough]];
        default: // down, in the same step
            n = f.i + W;
            if (n < N && joins(n, c + 1, t)) {
                labels[n] = label;
                taken[c + 1] = 1;
                hi = std::max(hi, n);
                if (d + 1 < L) {
                    f.i = n;
                    f.y += 1;
                    f.d = d + 1;
                    f.stage = 0;
                    continue;
                }
            }
            --top;
            continue;
        }
        labels[n] = label;
        taken[std::size_t(nx) * H + std::size_t(ny)] = 1;
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        if (d + 1 < L)
            stack[++top] = {n, nx, ny, d + 1, 0};
    }
    return {int(lo / W), int(hi / W)};
}

struct LumFrame {
    int x, y, d, v, n, next;
    int dir[8];
};

constexpr int kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

// Luminance fill from (x, y), depth d, reference r. `stack` holds limit + 2 frames.
template <bool WRAP> void growLuminance(int x, int y, int d, int r, LumFrame *stack)
{
    GrowState &g = g_grow;
    const unsigned short *lum = g.image;
    // Enters a pixel; false when it is rejected.
    auto enter = [&](LumFrame &f, int px, int py, int pd, int ref) {
        if (WRAP) {
            if (px < 0)
                px += g.W;
            else if (px >= g.W)
                px -= g.W;
        }
        if (px < 0 || px >= g.W || py < 0 || py >= g.H || pd >= g.limit || g.labels[std::size_t(py) * g.W + px] != -1)
            return false;
        const int v = lum[std::size_t(py) * g.W + px];
        if (std::abs(ref - v) > g.tolerance - pd)
            return false;
        g.labels[std::size_t(py) * g.W + px] = g.label;
        f.x = px;
        f.y = py;
        f.d = pd;
        f.v = v;
        f.n = 0;
        f.next = 0;
        int lv[8];
        for (int k = 0; k < 8; ++k) {
            int nx = px + kDx[k], ny = py + kDy[k];
            if (WRAP) {
                if (nx < 0)
                    nx += g.W;
                else if (nx >= g.W)
                    nx -= g.W;
                if (ny < 0 || ny >= g.H)
                    continue;
            } else {
                nx = MP_clamp(nx, 0, g.W - 1);
                ny = MP_clamp(ny, 0, g.H - 1);
            }
            const std::size_t i = std::size_t(ny) * g.W + nx;
            if (g.labels[i] != -1)
                continue;
            f.dir[f.n] = k;
            lv[f.n] = lum[i];
            ++f.n;
        }
        // Bubble sort, ascending; equal luminances keep their order.
        for (int a = 0; a + 1 < f.n; ++a)
            for (int b = 0; b + 1 < f.n - a; ++b)
                if (lv[b] > lv[b + 1]) {
                    std::swap(lv[b], lv[b + 1]);
                    std::swap(f.dir[b], f.dir[b + 1]);
                }
        return true;
    };
    int top = -1;
    if (!enter(stack[0], x, y, d, r))
        return;
    top = 0;
    while (top >= 0) {
        LumFrame &f = stack[top];
        if (f.next >= f.n) {
            --top;
            continue;
        }
        const int k = f.dir[f.next++];
        if (enter(stack[top + 1], f.x + kDx[k], f.y + kDy[k], f.d + 1, f.v))
            ++top;
    }
}

// The same luminance fill in a leaner form. Its plane has a frame of one
// pixel around the picture; a word holds a free pixel's luminance, a taken
// pixel's label with the top bit set, and in the frame the top two bits.
// Taken and frame words lie far from both ends of the range, so that no
// tolerance window, not even one that wraps below 0, reaches them. Whether a
// neighbour could join (free, and within the tolerance of the pixel the fill
// comes from) is then one unsigned range test on its word, made when that
// pixel is entered: the luminance does not change, so only the free test is
// left for the moment the neighbour is tried. Neighbours that could not join
// are left out of the sort; the order of the others stays the same, and so
// does the order in which pixels are labelled.
constexpr std::uint32_t kTaken = 0x80000000u;
constexpr std::uint32_t kFrameWord = 0xC0000000u;

struct LumStep {
    std::size_t i;       // plane index
    int x, d;            // column, depth
    std::uint32_t v;     // luminance
    std::uint32_t order; // directions still to try, 3 bits each, the next lowest
    int n;               // how many
};

// Plane offset of direction k from column x (the wrap joins the side edges).
template <bool WRAP> inline std::ptrdiff_t stepOffset(int k, int x, int W, std::ptrdiff_t S)
{
    std::ptrdiff_t dx = kDx[k];
    if (WRAP) {
        if (dx < 0 && x == 0)
            dx = W - 1;
        else if (dx > 0 && x == W - 1)
            dx = -(W - 1);
    }
    return std::ptrdiff_t(kDy[k]) * S + dx;
}

// Luminance fill from the seed at plane index `seed` (column x), depth 0;
// `stack` holds limit + 1 steps. Returns the first and last row it reached.
template <bool WRAP> RowSpan growLuminanceLean(std::size_t seed, int x, std::uint32_t *plane, std::size_t stride,
                                               LumStep *stack)
{
    const GrowState &g = g_grow;
    const int W = g.W, L = g.limit, T = g.tolerance;
    const std::ptrdiff_t S = std::ptrdiff_t(stride);
    const std::uint32_t mark = kTaken | std::uint32_t(g.label);
    std::size_t lo = seed, hi = seed;
    const std::uint32_t v0 = plane[seed];
    if (L <= 0 || T < 0) // the seed itself would not join
        return {int(seed / stride) - 1, int(seed / stride) - 1};
    // Takes pixel i (free, and able to join) at depth d into step f.
    auto enter = [&](LumStep &f, std::size_t i, int px, int d, std::uint32_t v) {
        plane[i] = mark;
        lo = std::min(lo, i);
        hi = std::max(hi, i);
        f.i = i;
        f.x = px;
        f.d = d;
        f.v = v;
        f.n = 0;
        f.order = 0;
        const int t = T - (d + 1);
        if (d + 1 >= L || t < 0)
            return;
        // Keys luminance x 8 + direction: ascending they give the plain
        // fill's stable order by luminance. A neighbour that cannot join gets
        // a key above all others, so all eight keys differ and each one's
        // place is the count of smaller keys, found without a branch on the
        // values; the places past the n directions tried are never read.
        std::uint32_t keys[8];
        int n = 0;
        const std::uint32_t low = v - std::uint32_t(t), span = 2u * std::uint32_t(t);
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) {
            const std::uint32_t s = plane[std::ptrdiff_t(i) + stepOffset<WRAP>(k, px, W, S)];
            const bool in = s - low <= span;
            n += int(in);
            keys[k] = (in ? s << 3 : 0xFFFFFFF8u) | std::uint32_t(k);
        }
        std::uint32_t order = 0;
#pragma GCC unroll 8
        for (int k = 0; k < 8; ++k) {
            int place = 0;
#pragma GCC unroll 8
            for (int j = 0; j < 8; ++j)
                place += int(keys[j] < keys[k]);
            order |= std::uint32_t(k) << (3 * place);
        }
        f.order = order;
        f.n = n;
    };
    enter(stack[0], seed, x, 0, v0);
    int top = 0;
    while (top >= 0) {
        LumStep &f = stack[top];
        if (f.n == 0) {
            --top;
            continue;
        }
        const int k = int(f.order & 7u);
        f.order >>= 3;
        --f.n;
        const std::size_t j = std::size_t(std::ptrdiff_t(f.i) + stepOffset<WRAP>(k, f.x, W, S));
        const std::uint32_t s = plane[j];
        if (s & kTaken)
            continue; // an earlier sibling's fill took it
        int nx = f.x + kDx[k];
        if (WRAP)
            nx = nx < 0 ? nx + W : (nx >= W ? nx - W : nx);
        enter(stack[top + 1], j, nx, f.d + 1, s);
        ++top;
    }
    return {int(lo / stride) - 1, int(hi / stride) - 1};
}

// The lean fill's plane from the source: luminance inside, the frame around.
struct LumPlaneJob {
    const unsigned short *src = nullptr;
    std::uint32_t *plane = nullptr;
    int W = 0, H = 0;
    std::size_t stride = 0;
    int *labels = nullptr;
};

void lumPlaneTask(TaskFuncParams job)
{
    const LumPlaneJob &m = *static_cast<const LumPlaneJob *>(job.shared);
    const std::size_t S = m.stride;
    if (job.ystart == 0)
        std::fill(m.plane, m.plane + S, kFrameWord);
    if (job.yend == m.H)
        std::fill(m.plane + std::size_t(m.H + 1) * S, m.plane + std::size_t(m.H + 2) * S, kFrameWord);
    for (int y = job.ystart; y < job.yend; ++y) {
        std::uint32_t *row = m.plane + std::size_t(y + 1) * S;
        const unsigned short *p = m.src + std::size_t(y) * std::size_t(m.W) * 3;
        row[0] = kFrameWord;
        for (int x = 0; x < m.W; ++x, p += 3)
            row[x + 1] = std::uint32_t((int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2);
        row[m.W + 1] = kFrameWord;
    }
}

// The labels out of the lean fill's plane into the label plane.
void planeLabelsTask(TaskFuncParams job)
{
    const LumPlaneJob &m = *static_cast<const LumPlaneJob *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::uint32_t *row = m.plane + std::size_t(y + 1) * m.stride + 1;
        int *out = m.labels + std::size_t(y) * std::size_t(m.W);
        for (int x = 0; x < m.W; ++x)
            out[x] = int(row[x] & ~kTaken);
    }
}

// Neighbouring pixels mostly share their region: its colour is worked out
// once for each run of one label along a row.
template <bool FULL> void regionMeanTask(TaskFuncParams job)
{
    const RegionState &st = *static_cast<const RegionState *>(job.shared);
    const std::size_t W = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        int run = -1;
        MP_float3 e{0.0f, 0.0f, 0.0f};
        unsigned short c[3] = {0, 0, 0};
        for (int x = 0; x < st.width; ++x) {
            const std::size_t i = std::size_t(y) * W + std::size_t(x);
            const int l = st.labels[i];
            if (l != run) {
                run = l;
                const float inv = 1.0f / float(MP_max(1, st.counts[l]));
                const float *s = st.sums + std::size_t(l) * 3;
                if constexpr (FULL) {
                    e = {s[0] * inv * kInv65535, s[1] * inv * kInv65535, s[2] * inv * kInv65535};
                } else {
                    c[0] = (unsigned short)MP_clamp(int(s[0] * inv), 0, 65535);
                    c[1] = (unsigned short)MP_clamp(int(s[1] * inv), 0, 65535);
                    c[2] = (unsigned short)MP_clamp(int(s[2] * inv), 0, 65535);
                }
            }
            unsigned short *d = st.destination + i * 3;
            if constexpr (FULL) {
                blendPixel(st, x, y, st.source + i * 3, e, d);
            } else {
                d[0] = c[0];
                d[1] = c[1];
                d[2] = c[2];
            }
        }
    }
}

void luminanceQuarterTask(TaskFuncParams job)
{
    const RegionState &st = *static_cast<const RegionState *>(job.shared);
    unsigned short *lum = static_cast<unsigned short *>(job.buf1);
    for (std::size_t i = std::size_t(job.ystart) * st.width; i < std::size_t(job.yend) * st.width; ++i) {
        const unsigned short *p = st.source + i * 3;
        lum[i] = (unsigned short)((int(p[0]) + 2 * int(p[1]) + int(p[2])) >> 2);
    }
}

// Rows the seed rings look ahead in the label plane.
constexpr int kRingPrefetchRows = 32;

// Seeds in rings around the centre; `grow` fills one region from a seed.
template <class Grow> void seedRings(int W, int H, float progressShare, Grow grow)
{
    const int cx = W >> 1, cy = H >> 1, R = (MP_max(W, H) >> 1) + 1;
    int *labels = g_grow.labels;
    g_grow.label = 0;
    for (int m = 0; m < R; ++m) {
        const int y0 = MP_max(cy - m, 0), y1 = MP_min(cy + m, H - 1);
        const int x0 = MP_max(cx - m, 0), x1 = MP_min(cx + m, W - 1);
        for (int y = y0; y <= y1; ++y) {
            // Inside rows test two pixels a row, one picture row apart: the
            // label rows further down are asked for early, so the test does
            // not wait on memory row after row.
            if (const int ahead = y + kRingPrefetchRows; ahead < y1) {
                __builtin_prefetch(labels + std::size_t(ahead) * W + x0);
                __builtin_prefetch(labels + std::size_t(ahead) * W + x1);
            }
            const int step = (y == y0 || y == y1) ? 1 : MP_max(2 * m, 1);
            for (int x = x0; x <= x1; x += step) {
                if (labels[std::size_t(y) * W + x] != -1 || MP_max(std::abs(cx - x), std::abs(cy - y)) != m)
                    continue;
                grow(x, y);
                ++g_grow.label;
            }
        }
        if (m % 511 == 0)
            MP_reportOperatorProgress(progressShare * float(m) / float(R));
    }
}

void clearPlaneTask(TaskFuncParams job)
{
    // Blocks of 64 KiB: band k clears blocks ystart .. yend - 1.
    const std::size_t bytes = *static_cast<const std::size_t *>(job.buf2);
    const std::size_t from = std::size_t(job.ystart) << 16, to = std::min(std::size_t(job.yend) << 16, bytes);
    if (from < to)
        std::memset(static_cast<unsigned char *>(job.buf1) + from, job.xstart, to - from);
}

// Every byte of a plane to `value`, in bands over the engine's threads.
void clearPlane(void *plane, std::size_t bytes, int value)
{
    TaskFuncParams job{};
    job.xstart = value;
    job.buf1 = plane;
    job.buf2 = &bytes;
    MP_runBands(&clearPlaneTask, job, int((bytes + 0xFFFF) >> 16), bandCount());
}

// Every label to -1.
void clearLabels(int *labels, int W, int H) { clearPlane(labels, std::size_t(W) * std::size_t(H) * 4, 0xFF); }

// The same rings, seeds and order. The first and last row of a ring are
// read in the label plane, which holds them in a few cache lines; its
// inner rows hold at most two pixels of the ring, one in each of two fixed
// columns, read in the column plane `taken` that the lean fill keeps.
constexpr int kSeedPrefetchRows = 8;

// Rings 0 .. rings - 1 of the R rings (progress as if all R were seeded).
template <class Grow>
void seedRingsLean(int W, int H, float progressShare, const unsigned char *taken, int rings, Grow grow)
{
    const int cx = W >> 1, cy = H >> 1, R = (MP_max(W, H) >> 1) + 1;
    const int *labels = g_grow.labels;
    g_grow.label = 0;
    auto edgeRow = [&](int m, int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x) {
            if (labels[std::size_t(y) * W + x] != -1 || MP_max(std::abs(cx - x), std::abs(cy - y)) != m)
                continue;
            grow(x, y);
            ++g_grow.label;
        }
    };
    for (int m = 0; m < MP_min(rings, R); ++m) {
        const int y0 = MP_max(cy - m, 0), y1 = MP_min(cy + m, H - 1);
        const int x0 = MP_max(cx - m, 0), x1 = MP_min(cx + m, W - 1);
        edgeRow(m, y0, x0, x1);
        if (y1 > y0) {
            // Inner rows: the visited columns x0, x0 + 2m, ... up to x1; of
            // these only cx - m and cx + m can lie on the ring.
            const int step = MP_max(2 * m, 1);
            const int a = (cx - m >= x0 && cx - m <= x1 && (cx - m - x0) % step == 0) ? cx - m : -1;
            const int b = (m > 0 && cx + m >= x0 && cx + m <= x1 && (cx + m - x0) % step == 0) ? cx + m : -1;
            const unsigned char *ca = a >= 0 ? taken + std::size_t(a) * H : nullptr;
            const unsigned char *cb = b >= 0 ? taken + std::size_t(b) * H : nullptr;
            for (int y = y0 + 1; y < y1; ++y) {
                // A free pixel some rows further down is most likely a seed:
                // its colour is asked for early.
                if (const int ahead = y + kSeedPrefetchRows; ahead < y1) {
                    if (ca && !ca[ahead])
                        __builtin_prefetch(g_grow.image + (std::size_t(ahead) * W + a) * 3);
                    if (cb && !cb[ahead])
                        __builtin_prefetch(g_grow.image + (std::size_t(ahead) * W + b) * 3);
                }
                if (ca && !ca[y]) {
                    grow(a, y);
                    ++g_grow.label;
                }
                if (cb && !cb[y]) {
                    grow(b, y);
                    ++g_grow.label;
                }
            }
            edgeRow(m, y1, x0, x1);
        }
        if (m % 511 == 0)
            MP_reportOperatorProgress(progressShare * float(m) / float(R));
    }
}

// --- seeding in parallel -------------------------------------------------------------
// A fill reads and writes nothing farther than L - 1 steps (4-neighbour
// distance) from its seed, and a pixel becomes a seed only when no earlier
// fill took it. Two seeds more than D = 2 (L - 1) apart therefore do not
// touch each other's pixels, nor decide whether the other is a seed: their
// fills may run in either order, or at once. The rings beyond the first L
// are cut into pieces (lanes: stretches of the top and bottom rows and of
// the left and right columns); a lane seeds its piece of ring m in the
// order of the rings once every piece of every other lane that comes
// earlier and lies within D is done. A piece of ring m comes earlier when
// it lies in an earlier ring, or in ring m in an earlier row or further
// left; the left and right columns of one ring, whose pixels alternate in
// that order, lie 2m > D apart from ring L on. So every two fills that
// could meet run in the order of the plain seeding and take the same
// pixels; only the label numbers differ, and no result depends on them
// (the means add each region's pixels in picture order, wherever its
// label stands).
enum LaneSide { kTopRow, kLeftColumn, kRightColumn, kBottomRow };

struct Lane {
    LaneSide side;
    int lo, hi; // columns of a row piece, rows of a column piece
};

struct PieceBox {
    int x0, y0, x1, y1;
    bool empty() const { return x0 > x1 || y0 > y1; }
};

inline int boxDistance(const PieceBox &a, const PieceBox &b)
{
    const int gx = MP_max(0, MP_max(a.x0 - b.x1, b.x0 - a.x1));
    const int gy = MP_max(0, MP_max(a.y0 - b.y1, b.y0 - a.y1));
    return gx + gy;
}

struct RingPieces {
    int W = 0, H = 0, cx = 0, cy = 0, R = 0, first = 0, D = 0;

    // The pixels of lane `l` in ring m; empty when it has none there.
    PieceBox box(const Lane &l, int m) const
    {
        const PieceBox none{1, 0, 0, 0};
        if (l.side == kTopRow || l.side == kBottomRow) {
            const int y = l.side == kTopRow ? cy - m : cy + m;
            if (y < 0 || y >= H || (l.side == kBottomRow && m == 0))
                return none;
            return {MP_max(MP_max(cx - m, 0), l.lo), y, MP_min(MP_min(cx + m, W - 1), l.hi), y};
        }
        const int x = l.side == kLeftColumn ? cx - m : cx + m;
        if (x < 0 || x >= W || (l.side == kRightColumn && m == 0))
            return none;
        return {x, MP_max(MP_max(cy - m + 1, 0), l.lo), x, MP_min(MP_min(cy + m - 1, H - 1), l.hi)};
    }

    // The last ring in which the lane's side lies in the picture.
    int lastRing(const Lane &l) const
    {
        switch (l.side) {
        case kTopRow:
            return cy;
        case kBottomRow:
            return H - 1 - cy;
        case kLeftColumn:
            return cx;
        default:
            return W - 1 - cx;
        }
    }

    // The latest ring r >= first in which lane q's piece comes before the
    // piece `p` of ring m (in ring m itself only when qBefore) and lies
    // within D of it; -1 when there is none. A piece moves by one row or column and each of its ends
    // by at most one from ring to ring, so its distance to `p` changes by at
    // most 2 a ring, and a ring r - 1 - (d - D - 1) / 2 is the nearest that
    // can be close again; and no ring below m - D can be.
    int latestCloseRing(const Lane &q, bool qBefore, const PieceBox &p, int m) const
    {
        const int stop = MP_max(first, m - D);
        int r = MP_min(qBefore ? m : m - 1, lastRing(q));
        while (r >= stop) {
            const PieceBox b = box(q, r);
            if (b.empty())
                return -1; // the pieces only shrink towards the centre
            const int d = boxDistance(b, p);
            if (d <= D)
                return r;
            r -= (d - D + 1) / 2;
        }
        return -1;
    }
};

// Labels a worker of the parallel seeding takes at a time; the region
// tables hold this many more per worker than the picture has pixels.
constexpr int kLabelBlock = 1024;

struct ParallelSeeding {
    RingPieces rings;
    std::vector<Lane> lanes;
    std::vector<std::vector<int>> near; // per lane: the lanes that may come within D
    // Per lane, on a cache line of its own: the next ring to seed (R when
    // done), whether a worker holds it, and for each near lane the ring
    // count that lane must have done first (written by the lane's holder,
    // read by any worker looking for work).
    struct alignas(64) LaneState {
        std::atomic<int> next{0};
        std::atomic<bool> held{false};
    };
    std::unique_ptr<LaneState[]> state;
    std::vector<std::unique_ptr<std::atomic<int>[]>> need;
    std::atomic<int> label{0};
    const int *tol = nullptr;
    unsigned char *taken = nullptr;
    RowSpan *spans = nullptr;
    FillStep *stacks = nullptr;
    std::size_t stackSteps = 0;

    void computeNeed(int p, int m)
    {
        if (m >= rings.R)
            return;
        const PieceBox pb = rings.box(lanes[std::size_t(p)], m);
        std::atomic<int> *n = need[std::size_t(p)].get();
        for (std::size_t k = 0; k < near[std::size_t(p)].size(); ++k) {
            const int q = near[std::size_t(p)][k];
            n[k].store(pb.empty() ? 0 : rings.latestCloseRing(lanes[std::size_t(q)], q < p, pb, m) + 1,
                       std::memory_order_relaxed);
        }
    }

    bool ready(int p) const
    {
        const std::atomic<int> *n = need[std::size_t(p)].get();
        for (std::size_t k = 0; k < near[std::size_t(p)].size(); ++k)
            if (state[std::size_t(near[std::size_t(p)][k])].next.load(std::memory_order_acquire) <
                n[k].load(std::memory_order_relaxed))
                return false;
        return true;
    }

    // Labels come to each worker in blocks, so that workers do not meet on
    // one counter for every region (a region of one pixel costs little more
    // than its label). Labels of a block left unused are regions that cover
    // no pixel and reach no row.
    struct LabelBlock {
        int next = 0, end = 0;
    };

    // Seeds lane p's piece of ring m, in picture order.
    void seedPiece(int p, int m, FillStep *stack, LabelBlock &block)
    {
        const Lane &l = lanes[std::size_t(p)];
        const PieceBox b = rings.box(l, m);
        if (b.empty())
            return;
        const std::size_t W = std::size_t(rings.W), H = std::size_t(rings.H);
        auto grow = [&](int x, int y) {
            if (block.next == block.end) {
                block.next = label.fetch_add(kLabelBlock, std::memory_order_relaxed);
                block.end = block.next + kLabelBlock;
            }
            const int id = block.next++;
            spans[id] = growColourLean<false>(x, y, id, tol, stack, taken);
        };
        if (l.side == kTopRow || l.side == kBottomRow) {
            const int *row = g_grow.labels + std::size_t(b.y0) * W;
            for (int x = b.x0; x <= b.x1; ++x)
                if (row[x] == -1)
                    grow(x, b.y0);
        } else {
            const unsigned char *column = taken + std::size_t(b.x0) * H;
            for (int y = b.y0; y <= b.y1; ++y)
                if (!column[y])
                    grow(b.x0, y);
        }
    }

    // Lanes are tried from a worker's own start, so that workers spread.
    void work(int worker, int workers, bool reportProgress)
    {
        FillStep *stack = stacks + std::size_t(worker) * stackSteps;
        const int count = int(lanes.size());
        const int start = int(std::int64_t(count) * worker / workers);
        int reported = rings.first; // progress: rings below this are reported
        LabelBlock block;
        int idle = 0;
        for (;;) {
            bool open = false, did = false;
            for (int k = 0; k < count; ++k) {
                const int p = (start + k) % count;
                LaneState &lane = state[std::size_t(p)];
                const int m = lane.next.load(std::memory_order_acquire);
                if (m >= rings.R)
                    continue;
                open = true;
                // Looked at without holding the lane: a stale answer only
                // delays it, since it is asked again once held.
                if (lane.held.load(std::memory_order_relaxed) || !ready(p) ||
                    lane.held.exchange(true, std::memory_order_acquire))
                    continue;
                if (lane.next.load(std::memory_order_relaxed) == m && ready(p)) {
                    seedPiece(p, m, stack, block);
                    computeNeed(p, m + 1);
                    lane.next.store(m + 1, std::memory_order_release);
                    did = true;
                }
                lane.held.store(false, std::memory_order_release);
            }
            if (reportProgress) {
                int done = rings.R;
                for (int p = 0; p < count; ++p)
                    done = MP_min(done, state[std::size_t(p)].next.load(std::memory_order_relaxed));
                for (; reported < done; ++reported)
                    if (reported % 511 == 0)
                        MP_reportOperatorProgress(float(reported) / float(rings.R));
            }
            if (!open) {
                for (; block.next < block.end; ++block.next)
                    spans[block.next] = {0, -1};
                return;
            }
            // Waiting on the pieces before: spin briefly, then give the core
            // away, and after a longer wait sleep, so that workers with
            // nothing to do leave the cores to those that fill.
            if (did) {
                idle = 0;
            } else if (++idle < 64) {
                MP_spinPause();
            } else if (idle < 1024) {
                std::this_thread::yield();
            } else {
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        }
    }
};

void parallelSeedTask(TaskFuncParams job)
{
    static_cast<ParallelSeeding *>(job.shared)->work(job.index, job.count, false);
}

// Seeds rings first .. R - 1 (no panorama wrap) with `workers` workers, the
// calling thread one of them; the labels go on from g_grow.label, which ends
// as the count of regions. False when the workers' fill stacks cannot be had.
bool seedRingsParallel(int W, int H, int first, int workers, const int *tol, unsigned char *taken, RowSpan *spans)
{
    ParallelSeeding s;
    RingPieces &g = s.rings;
    g.W = W;
    g.H = H;
    g.cx = W >> 1;
    g.cy = H >> 1;
    g.R = (MP_max(W, H) >> 1) + 1;
    g.first = first;
    g.D = 2 * (g_grow.limit - 1);
    // Pieces of about D / 2: short enough that the lanes within D of one
    // another leave others free, long enough that a piece is worth a turn;
    // and at most about 64 of them, whose turns cost little beside the
    // fills even where these are single pixels.
    const int piece = MP_max(MP_max(8, (W + H) / 32), g.D / 2);
    auto cut = [&](LaneSide side, int extent) {
        for (int lo = 0; lo < extent; lo += piece)
            s.lanes.push_back({side, lo, MP_min(lo + piece, extent) - 1});
    };
    cut(kTopRow, W);
    cut(kLeftColumn, H);
    cut(kRightColumn, H);
    cut(kBottomRow, W);
    const int count = int(s.lanes.size());
    // Where each lane lies over all its rings, for the lanes it may meet.
    std::vector<PieceBox> spread(std::size_t(count), PieceBox{1, 0, 0, 0});
    for (int p = 0; p < count; ++p)
        for (int m = first; m < g.R; ++m) {
            const PieceBox b = g.box(s.lanes[std::size_t(p)], m);
            if (b.empty())
                continue;
            PieceBox &u = spread[std::size_t(p)];
            u = u.empty() ? b : PieceBox{MP_min(u.x0, b.x0), MP_min(u.y0, b.y0), MP_max(u.x1, b.x1), MP_max(u.y1, b.y1)};
        }
    s.near.resize(std::size_t(count));
    s.need.resize(std::size_t(count));
    s.state.reset(new ParallelSeeding::LaneState[std::size_t(count)]);
    for (int p = 0; p < count; ++p) {
        const bool used = !spread[std::size_t(p)].empty();
        for (int q = 0; used && q < count; ++q)
            if (q != p && !spread[std::size_t(q)].empty() &&
                boxDistance(spread[std::size_t(p)], spread[std::size_t(q)]) <= g.D)
                s.near[std::size_t(p)].push_back(q);
        s.need[std::size_t(p)].reset(new std::atomic<int>[s.near[std::size_t(p)].size()]);
        s.state[std::size_t(p)].next.store(used ? first : g.R, std::memory_order_relaxed);
        s.computeNeed(p, first);
    }
    s.label.store(g_grow.label, std::memory_order_relaxed);
    s.tol = tol;
    s.taken = taken;
    s.spans = spans;
    s.stackSteps = std::size_t(g_grow.limit) + 2;
    s.stacks = static_cast<FillStep *>(MP_malloc(std::int64_t(std::size_t(workers) * s.stackSteps * sizeof(FillStep))));
    if (!s.stacks)
        return false;
    TaskFuncParams job{};
    job.shared = &s;
    job.count = workers;
    for (int k = 1; k < workers; ++k) {
        job.index = k;
        runWorkerTask(&parallelSeedTask, &job);
    }
    s.work(0, workers, true);
    waitWorkerTasks();
    std::free(s.stacks);
    g_grow.label = s.label.load(std::memory_order_relaxed);
    return true;
}

// The same rings, seeds and order over the lean luminance fill's plane. The
// inner rows of a ring hold at most two of its pixels, in the columns
// cx - m and cx + m (when the visited columns reach them); their words lie a
// plane row apart, so those further down are asked for early.
template <class Grow>
void seedRingsPlane(int W, int H, float progressShare, const std::uint32_t *plane, std::size_t S, Grow grow)
{
    const int cx = W >> 1, cy = H >> 1, R = (MP_max(W, H) >> 1) + 1;
    g_grow.label = 0;
    auto at = [&](int x, int y) { return std::size_t(y + 1) * S + std::size_t(x + 1); };
    auto edgeRow = [&](int m, int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x) {
            if ((plane[at(x, y)] & kTaken) || MP_max(std::abs(cx - x), std::abs(cy - y)) != m)
                continue;
            grow(at(x, y), x);
            ++g_grow.label;
        }
    };
    for (int m = 0; m < R; ++m) {
        const int y0 = MP_max(cy - m, 0), y1 = MP_min(cy + m, H - 1);
        const int x0 = MP_max(cx - m, 0), x1 = MP_min(cx + m, W - 1);
        edgeRow(m, y0, x0, x1);
        if (y1 > y0) {
            const int step = MP_max(2 * m, 1);
            const int a = (cx - m >= x0 && cx - m <= x1 && (cx - m - x0) % step == 0) ? cx - m : -1;
            const int b = (m > 0 && cx + m >= x0 && cx + m <= x1 && (cx + m - x0) % step == 0) ? cx + m : -1;
            for (int y = y0 + 1; y < y1; ++y) {
                if (const int ahead = y + kRingPrefetchRows; ahead < y1) {
                    if (a >= 0)
                        __builtin_prefetch(plane + at(a, ahead));
                    if (b >= 0)
                        __builtin_prefetch(plane + at(b, ahead));
                }
                if (a >= 0 && !(plane[at(a, y)] & kTaken)) {
                    grow(at(a, y), a);
                    ++g_grow.label;
                }
                if (b >= 0 && !(plane[at(b, y)] & kTaken)) {
                    grow(at(b, y), b);
                    ++g_grow.label;
                }
            }
            edgeRow(m, y1, x0, x1);
        }
        if (m % 511 == 0)
            MP_reportOperatorProgress(progressShare * float(m) / float(R));
    }
}

void regionMeans(int W, int H, const unsigned short *src, float *sums, int *counts, int regions)
{
    std::memset(sums, 0, std::size_t(regions) * 12);
    std::memset(counts, 0, std::size_t(regions) * 4);
    for (std::size_t i = 0; i < std::size_t(W) * std::size_t(H); ++i) {
        const int l = g_grow.labels[i];
        float *s = sums + std::size_t(l) * 3;
        s[0] += float(src[i * 3]);
        s[1] += float(src[i * 3 + 1]);
        s[2] += float(src[i * 3 + 2]);
        ++counts[l];
    }
}

// Region means in bands. Float sums depend on their order, so every region
// is summed by one task, in picture order: the task of the band that holds
// its first row, which reads on below its band as far as its regions reach.
struct MeanBands {
    int W = 0, H = 0, bands = 0;
    const int *labels = nullptr;
    const unsigned short *src = nullptr;
    const RowSpan *spans = nullptr;
    float *sums = nullptr;
    int *counts = nullptr;
    int start[65] = {}; // first row of each band, then H
    int reach[64] = {}; // row after the last row a band's regions reach
};

// A run of one label along a row is added in registers and its region's
// sums are written once at the run's end: the same additions in the same
// order, without a round trip through memory for each pixel.
void meanBandTask(TaskFuncParams job)
{
    const MeanBands &m = *static_cast<const MeanBands *>(job.shared);
    const int k = job.index, a = m.start[k], b = m.start[k + 1];
    const std::size_t W = std::size_t(m.W);
    for (int y = a; y < m.reach[k]; ++y) {
        std::size_t i = std::size_t(y) * W;
        const std::size_t e = i + W;
        while (i < e) {
            const int l = m.labels[i];
            std::size_t j = i + 1;
            while (j < e && m.labels[j] == l)
                ++j;
            const int first = m.spans[l].first;
            if (first >= a && first < b) {
                float *s = m.sums + std::size_t(l) * 3;
                float r = s[0], g = s[1], bl = s[2];
                for (const unsigned short *p = m.src + i * 3, *end = m.src + j * 3; p < end; p += 3) {
                    r += float(p[0]);
                    g += float(p[1]);
                    bl += float(p[2]);
                }
                s[0] = r;
                s[1] = g;
                s[2] = bl;
                m.counts[l] += int(j - i);
            }
            i = j;
        }
    }
}

void regionMeansInBands(int W, int H, const unsigned short *src, const RowSpan *spans, float *sums, int *counts,
                        int regions)
{
    std::memset(sums, 0, std::size_t(regions) * 12);
    std::memset(counts, 0, std::size_t(regions) * 4);
    MeanBands m;
    m.W = W;
    m.H = H;
    m.bands = MP_clamp(MP_min(bandCount(), H), 1, 64);
    m.labels = g_grow.labels;
    m.src = src;
    m.spans = spans;
    m.sums = sums;
    m.counts = counts;
    for (int k = 0; k <= m.bands; ++k)
        m.start[k] = int(std::int64_t(H) * k / m.bands);
    std::vector<int> bandOfRow(std::size_t(H), 0);
    for (int k = 0; k < m.bands; ++k) {
        for (int y = m.start[k]; y < m.start[k + 1]; ++y)
            bandOfRow[std::size_t(y)] = k;
        m.reach[k] = m.start[k + 1];
    }
    for (int l = 0; l < regions; ++l) {
        int &reach = m.reach[bandOfRow[std::size_t(spans[l].first)]];
        reach = MP_max(reach, spans[l].last + 1);
    }
    TaskFuncParams job{};
    job.shared = &m;
    // One task per band, each told its band by its index.
    MP_runBands(&meanBandTask, job, m.bands, m.bands);
}

struct RegionBuffers {
    int *labels = nullptr;
    float *sums = nullptr;
    int *counts = nullptr;
    void *stack = nullptr;
    unsigned short *lum = nullptr;
    unsigned char *taken = nullptr;
    void release()
    {
        std::free(counts);
        std::free(stack);
        std::free(lum);
    }
};

// `regions`: how many regions the sums and counts must hold (at least one a
// pixel).
bool allocRegionBuffers(RegionBuffers &b, std::size_t pixels, std::size_t regions, std::size_t stackBytes,
                        bool luminance)
{
    // The label plane and the sums share the engine's scratch buffer: its
    // pages stay with the engine from call to call, where a fresh label plane
    // would be faulted in page by page on every call.
    // After the sums, one byte a pixel for the lean fill's column plane.
    auto *scratch = static_cast<unsigned char *>(MP_getScratchBuffer(std::int64_t(pixels * 5 + regions * 12)));
    b.labels = reinterpret_cast<int *>(scratch);
    b.sums = scratch ? reinterpret_cast<float *>(scratch + pixels * 4) : nullptr;
    b.taken = scratch ? scratch + pixels * 4 + regions * 12 : nullptr;
    b.counts = static_cast<int *>(MP_malloc(std::int64_t(regions * 4)));
    b.stack = MP_malloc(std::int64_t(stackBytes));
    if (luminance)
        b.lum = static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels * 2)));
    if (!b.labels || !b.sums || !b.counts || !b.stack || (luminance && !b.lum)) {
        b.release();
        return false;
    }
    return true;
}

void outputPass(RegionState &st, const RegionBuffers &b)
{
    st.labels = b.labels;
    st.sums = b.sums;
    st.counts = b.counts;
    runRows(needsBlend(st) ? &regionMeanTask<true> : &regionMeanTask<false>, st, 0);
}

} // namespace

int MP_calcPixelPainting(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const float psf = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    const int L = int(std::pow(slider(params, 0), 1.2f) * 1000.0f * psf * psf + 1.0f);
    const float t0 = slider(params, 1) * 0.6f * 65535.0f;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // The lean fill's steps and its tolerance table, or the plain fill's frames.
    const std::size_t leanBytes = std::size_t(L + 2) * (sizeof(FillStep) + sizeof(int));
    const std::size_t stackBytes = std::max(leanBytes, std::size_t(L + 2) * sizeof(ColourFrame));
    RegionBuffers b;
    const int R = (MP_max(width, height) >> 1) + 1;
    const int workers = bandCount();
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    // The rings up to the depth limit hold no two pixels far enough apart
    // to fill at the same time: one thread seeds them, all workers together
    // the others (not across the joined edges of a panorama).
    const int first = wrap || workers < 2 ? R : MP_min(L, R);
    const std::size_t regions = pixels + (first < R ? std::size_t(workers) * kLabelBlock : 0);
    if (!allocRegionBuffers(b, pixels, regions, stackBytes, false))
        return -1;
    // The lean fill notes the rows each region reaches, for the means in
    // bands: at most one region a pixel, and the labels the workers leave
    // unused.
    const bool lean = MP_fastPaths();
    RowSpan *spans = nullptr;
    if (lean && !(spans = static_cast<RowSpan *>(MP_malloc(std::int64_t(regions * sizeof(RowSpan)))))) {
        b.release();
        return -1;
    }
    RegionState &st = g_region;
    begin(st, width, height, src, dst, params, 2, 3);
    clearLabels(b.labels, width, height);
    g_grow.W = width;
    g_grow.H = height;
    g_grow.labels = b.labels;
    g_grow.image = src;
    g_grow.limit = L;
    auto setSeed = [&](int x, int y) {
        const unsigned short *p = src + (std::size_t(y) * width + x) * 3;
        g_grow.seed[0] = p[0];
        g_grow.seed[1] = p[1];
        g_grow.seed[2] = p[2];
    };
    if (lean) {
        auto *steps = static_cast<FillStep *>(b.stack);
        int *tol = reinterpret_cast<int *>(steps + (L + 2));
        toleranceByDepth(t0, L, tol);
        clearPlane(b.taken, pixels, 0);
        seedRingsLean(width, height, 1.0f, b.taken, first, [&](int x, int y) {
            spans[g_grow.label] = wrap ? growColourLean<true>(x, y, g_grow.label, tol, steps, b.taken)
                                       : growColourLean<false>(x, y, g_grow.label, tol, steps, b.taken);
        });
        if (first < R && !seedRingsParallel(width, height, first, workers, tol, b.taken, spans)) {
            std::free(spans);
            b.release();
            return -1;
        }
        regionMeansInBands(width, height, src, spans, b.sums, b.counts, g_grow.label);
        std::free(spans);
    } else {
        auto *stack = static_cast<ColourFrame *>(b.stack);
        seedRings(width, height, 1.0f, [&](int x, int y) {
            setSeed(x, y);
            if (wrap)
                growColour<true>(x, y, 0, t0, stack);
            else
                growColour<false>(x, y, 0, t0, stack);
        });
        regionMeans(width, height, src, b.sums, b.counts, g_grow.label);
    }
    if (!stopped())
        outputPass(st, b);
    b.release();
    return 0;
}

int MP_calcPixelOelbild(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const float psf = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    const int L = int(std::pow(slider(params, 1), 1.2f) * 1000.0f * psf * psf + 1.0f);
    const int T = int(slider(params, 2) * 0.04f * 3.0f * 65535.0f);
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    // The lean fill keeps its own plane in place of the luminance plane and
    // notes the rows each region reaches, for the means in bands.
    const bool lean = MP_fastPaths();
    const std::size_t stackBytes = std::size_t(L + 2) * std::max(sizeof(LumFrame), sizeof(LumStep));
    RegionBuffers b;
    if (!allocRegionBuffers(b, pixels, pixels, stackBytes, !lean))
        return -1;
    auto *copy = static_cast<MP_Params *>(MP_malloc(sizeof(MP_Params)));
    std::uint32_t *plane = nullptr;
    RowSpan *spans = nullptr;
    if (lean) {
        const std::size_t planeWords = (std::size_t(width) + 2) * (std::size_t(height) + 2);
        plane = static_cast<std::uint32_t *>(MP_malloc(std::int64_t(planeWords * sizeof(std::uint32_t))));
        spans = static_cast<RowSpan *>(MP_malloc(std::int64_t(pixels * sizeof(RowSpan))));
    }
    if (!copy || (lean && (!plane || !spans))) {
        std::free(copy);
        std::free(plane);
        std::free(spans);
        b.release();
        return -1;
    }
    std::memcpy(copy, params, sizeof(MP_Params));
    float geometryRow[MP_MAX_PARAMETERSETS];
    std::memcpy(geometryRow, params->p[5], sizeof geometryRow);
    RegionState &st = g_region;
    begin(st, width, height, src, dst, params, 4, 5);

    g_grow.W = width;
    g_grow.H = height;
    g_grow.labels = b.labels;
    g_grow.limit = L;
    g_grow.tolerance = T;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    if (lean) {
        LumPlaneJob m;
        m.src = src;
        m.plane = plane;
        m.W = width;
        m.H = height;
        m.stride = std::size_t(width) + 2;
        m.labels = b.labels;
        MP_runRowBands(&lumPlaneTask, &m, height, bandCount());
        auto *steps = static_cast<LumStep *>(b.stack);
        seedRingsPlane(width, height, 0.5f, plane, m.stride, [&](std::size_t i, int x) {
            spans[g_grow.label] = wrap ? growLuminanceLean<true>(i, x, plane, m.stride, steps)
                                       : growLuminanceLean<false>(i, x, plane, m.stride, steps);
        });
        MP_runRowBands(&planeLabelsTask, &m, height, bandCount());
        std::free(plane);
        regionMeansInBands(width, height, src, spans, b.sums, b.counts, g_grow.label);
        std::free(spans);
    } else {
        TaskFuncParams job{};
        job.shared = &st;
        job.params = params;
        job.buf1 = b.lum;
        MP_runBands(&luminanceQuarterTask, job, height, bandCount());

        clearLabels(b.labels, width, height);
        g_grow.image = b.lum;
        auto *stack = static_cast<LumFrame *>(b.stack);
        seedRings(width, height, 0.5f, [&](int x, int y) {
            const int r = b.lum[std::size_t(y) * width + x];
            if (wrap)
                growLuminance<true>(x, y, 0, r, stack);
            else
                growLuminance<false>(x, y, 0, r, stack);
        });
        regionMeans(width, height, src, b.sums, b.counts, g_grow.label);
    }
    const bool run = !stopped();
    if (run)
        outputPass(st, b);
    MP_reportOperatorProgress(0.75f);
    b.release();

    // The relief of the wax operator over the painted picture.
    if (run) {
        copy->p[1][0] = 0.5f;
        copy->p[2][0] = 0.35f + 0.3f * MP_paramValue(params, 3, 0);
        copy->p[2][1] = 0.35f + 0.3f * MP_paramValue(params, 3, 1);
        copy->p[3][0] = float(st.layerMode);
        copy->p[3][1] = st.layerOpacity * 100.0f;
        std::memcpy(copy->p[4], geometryRow, sizeof geometryRow);
        MP_calcPixelWaxPaint(width, height, dst, dst, 6, 6, copy);
    }
    std::free(copy);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_regionpaint()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelOelbild", .place = 168, .run = MP_calcPixelOelbild, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloRadius(50), .geometryRow = 5},
        {.name = "MP_calcPixelPainting", .place = 189, .run = MP_calcPixelPainting, .halo = MP_haloFixed(0),
         .geometryRow = 3},
    };
    return kOperators;
}
