// Hatching: short, slanted, antialiased pencil strokes in the colour of the
// picture at their middle, fading in and out along their length. Strokes
// lying wholly in one of at most four row bands are drawn by that band's
// task; the ones crossing a border afterwards by one task, so the overlap
// order (and the picture) depends on the number of drawing bands.
#include "engine/effects/MP_effectframe.h"
#include "engine/settings/MP_system.h"
#include "engine/settings/MP_limits.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_simdrows.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

using namespace mp_effects;

namespace {

constexpr int kChunk = 65536;

struct HatchState : MP_EffectState {
    unsigned short *image = nullptr; // drawn on
    int strokes = 0;
    float slope = 0.0f;
};
HatchState g_hatch;

// The chunk's strokes (process-wide, rewritten per chunk).
float g_y0[kChunk], g_x0[kChunk], g_a[kChunk], g_l[kChunk];
int g_state[kChunk];

// Draws a stroke its task has taken and that reaches the picture (start row
// Y below H, end row Y + u not above 0) into img: its colour from the pixel
// at its middle, then row by row the two columns around its path.
inline void drawTakenStroke(unsigned short *img, int W, int H, float slope, float y0, float x0, float a, float l)
{
    const float t = l * 2.0f;
    const int u = int(t);
    const int Y = int(y0);
    const int cx = MP_min(MP_max(int(t * slope * 0.5f + x0), 0), W - 1);
    const int cy = MP_min(MP_max(int(t * 0.5f + y0), 0), H - 1);
    const unsigned short *cp = img + (std::size_t(cy) * W + cx) * 3;
    const int colour[3] = {cp[0], cp[1], cp[2]};
    const int yEnd = MP_min(Y + u, H - 1);
    for (int y = Y; y < yEnd; ++y) {
        const int k = y - Y;
        const float x = x0 + float(k) * slope;
        const float s = float(k) / t;
        const float f = s < 0.8f ? s * 1.25f : 1.0f - (s - 0.8f) * 5.0f;
        if (!(x >= 0.0f && x < float(W)) || y < 0)
            continue;
        const int J = int(x);
        const float n = (1.0f - (x - float(J))) * a * f;
        const int N = int(n * 16383.0f);
        unsigned short *p = img + (std::size_t(y) * W + J) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = (unsigned short)MP_clamp((colour[c] * N + int(p[c]) * (16383 - N)) >> 14, 0, 65535);
        if (J + 1 < W) {
            const int N2 = int((1.0f - n) * a * f * 16383.0f);
            for (int c = 0; c < 3; ++c)
                p[3 + c] = (unsigned short)MP_clamp((int(p[3 + c]) * (16383 - N2) + colour[c] * N2) >> 14, 0, 65535);
        }
    }
}

void hatchStrokeTask(TaskFuncParams job)
{
    const HatchState &st = *static_cast<const HatchState *>(job.shared);
    const int W = st.width, H = st.height;
    for (int j = 0; j < st.strokes; ++j) {
        const float t = g_l[j] * 2.0f;
        const int u = int(t);
        const int Y = int(g_y0[j]);
        // Only the band that holds the stroke wholly looks at its state: the
        // bands run at once, and another band's task must not read it.
        if (Y < job.ystart || Y + u >= job.yend)
            continue;
        if (g_state[j] != 0xFFFF)
            continue;
        g_state[j] = 0;
        if (Y >= H || Y + u < 0)
            continue;
        drawTakenStroke(st.image, W, H, st.slope, g_y0[j], g_x0[j], g_a[j], g_l[j]);
    }
}

// --- fast form -----------------------------------------------------------------------
// The same strokes, and on every pixel the same strokes in the same order, on
// all threads at once. Which task of the plain form draws a stroke is known
// in advance: the band whose rows hold it wholly, else the final task. A
// stroke reads and writes only rows between its start and its end (its
// colour row included), so the final task's strokes split into clusters of
// overlapping row spans that never meet each other. Each band and each
// cluster of each chunk is a unit; the units, taken in the order the plain
// form runs them, are handed out one at a time to the workers. Within a unit
// the strokes keep their index order, and their spans only move down (a
// chunk's start rows grow with the index), so a unit can tell how far up its rows are finished; before a stroke is drawn,
// every earlier unit whose rows it shares has finished the rows the stroke
// touches. A later chunk thus follows an earlier one down the picture instead
// of waiting for all of it. A stroke also touches a new cache line on every
// row, so the rows of the stroke after next are asked for while the current
// one is drawn.

constexpr int kDone = INT_MAX;

struct alignas(64) HatchUnit {
    std::atomic<int> mark{0}; // rows above it are finished by this unit; kDone once it is
    int first = 0, last = 0;  // its strokes: order[first .. last - 1]
    int rowLo = 0, rowHi = 0; // rows its strokes read or write
    int chunk = 0;

    HatchUnit() = default;
    // Only while the list is made, before any worker sees it.
    HatchUnit(HatchUnit &&o) noexcept
        : mark(o.mark.load(std::memory_order_relaxed)), first(o.first), last(o.last), rowLo(o.rowLo),
          rowHi(o.rowHi), chunk(o.chunk)
    {
    }
};

struct HatchRun {
    const HatchState *st = nullptr;
    const float *y0 = nullptr, *x0 = nullptr, *a = nullptr, *l = nullptr;
    const int *order = nullptr;
    HatchUnit *units = nullptr;
    int unitCount = 0;
    std::atomic<int> *chunkLeft = nullptr; // units of each chunk still running
    alignas(64) std::atomic<int> next{0};   // first unit not handed out
};

struct Span {
    int lo, hi;
};

// Rows stroke s reads or writes (s reaches the picture).
inline Span strokeSpan(const HatchRun &run, int s)
{
    const int H = run.st->height;
    const float t = run.l[s] * 2.0f;
    const int Y = int(run.y0[s]);
    const int cy = MP_min(MP_max(int(t * 0.5f + run.y0[s]), 0), H - 1);
    return {MP_max(Y, 0), MP_max(MP_min(Y + int(t), H - 1), cy)};
}

// The blend of one row of a stroke: weight N for column J, N2 for J + 1.
inline void blendRow(unsigned short *p, const int colour[3], int N, int N2, bool right)
{
    for (int c = 0; c < 3; ++c)
        p[c] = (unsigned short)MP_clamp((colour[c] * N + int(p[c]) * (16383 - N)) >> 14, 0, 65535);
    if (right)
        for (int c = 0; c < 3; ++c)
            p[3 + c] = (unsigned short)MP_clamp((int(p[3 + c]) * (16383 - N2) + colour[c] * N2) >> 14, 0, 65535);
}

#if MP_HAVE_AVX2_TARGET
// drawTakenStroke with the weights of eight rows at a time (each lane the plain
// row's operations in their order); the blends stay one row at a time, as
// the rows' pixels lie far apart.
MP_TARGET_AVX2 void drawStrokeAvx2(const HatchRun &run, int s)
{
    const HatchState &st = *run.st;
    const int W = st.width, H = st.height;
    unsigned short *img = st.image;
    const float t = run.l[s] * 2.0f;
    const int u = int(t);
    const int Y = int(run.y0[s]);
    const int cx = MP_min(MP_max(int(t * st.slope * 0.5f + run.x0[s]), 0), W - 1);
    const int cy = MP_min(MP_max(int(t * 0.5f + run.y0[s]), 0), H - 1);
    const unsigned short *cp = img + (std::size_t(cy) * W + cx) * 3;
    const int colour[3] = {cp[0], cp[1], cp[2]};
    const int yEnd = MP_min(Y + u, H - 1);
    const __m256 x0 = _mm256_set1_ps(run.x0[s]), a = _mm256_set1_ps(run.a[s]), slope = _mm256_set1_ps(st.slope);
    const __m256 tv = _mm256_set1_ps(t), one = _mm256_set1_ps(1.0f), width = _mm256_set1_ps(float(W));
    const __m256 k08 = _mm256_set1_ps(0.8f), k125 = _mm256_set1_ps(1.25f), k5 = _mm256_set1_ps(5.0f);
    const __m256 k16383 = _mm256_set1_ps(16383.0f);
    alignas(32) int Js[8], Ns[8], N2s[8], ok[8];
    for (int yb = MP_max(Y, 0); yb < yEnd; yb += 8) {
        const __m256i k = _mm256_add_epi32(_mm256_set1_epi32(yb - Y), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
        const __m256 kf = _mm256_cvtepi32_ps(k);
        const __m256 x = _mm256_add_ps(x0, _mm256_mul_ps(kf, slope));
        const __m256 sk = _mm256_div_ps(kf, tv);
        const __m256 f = _mm256_blendv_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(sk, k08), k5)),
                                          _mm256_mul_ps(sk, k125), _mm256_cmp_ps(sk, k08, _CMP_LT_OQ));
        const __m256 inside =
            _mm256_and_ps(_mm256_cmp_ps(x, _mm256_setzero_ps(), _CMP_GE_OQ), _mm256_cmp_ps(x, width, _CMP_LT_OQ));
        const __m256i J = _mm256_cvttps_epi32(x);
        const __m256 n = _mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(one, _mm256_sub_ps(x, _mm256_cvtepi32_ps(J))), a), f);
        const __m256i N = _mm256_cvttps_epi32(_mm256_mul_ps(n, k16383));
        const __m256i N2 = _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_sub_ps(one, n), a), f), k16383));
        _mm256_store_si256(reinterpret_cast<__m256i *>(Js), J);
        _mm256_store_si256(reinterpret_cast<__m256i *>(Ns), N);
        _mm256_store_si256(reinterpret_cast<__m256i *>(N2s), N2);
        _mm256_store_si256(reinterpret_cast<__m256i *>(ok), _mm256_castps_si256(inside));
        const int rows = MP_min(8, yEnd - yb);
        for (int r = 0; r < rows; ++r) {
            if (!ok[r])
                continue;
            const int Jr = Js[r];
            blendRow(img + (std::size_t(yb + r) * W + Jr) * 3, colour, Ns[r], N2s[r], Jr + 1 < W);
        }
    }
}
#endif

// The compiler drops a loop of __builtin_prefetch that has no other effect,
// so on x86 the hint is written out.
inline void prefetchLine(const unsigned short *p)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*reinterpret_cast<const char *>(p)));
#else
    __builtin_prefetch(p);
#endif
}

// Asks for the pixels stroke s will touch (only a hint: nothing is read).
inline void prefetchStroke(const HatchRun &run, int s)
{
    const HatchState &st = *run.st;
    const int W = st.width, H = st.height;
    const float t = run.l[s] * 2.0f;
    const int Y = int(run.y0[s]);
    const int yEnd = MP_min(Y + int(t), H - 1);
    for (int y = MP_max(Y, 0); y < yEnd; ++y) {
        const int J = MP_min(MP_max(int(run.x0[s] + float(y - Y) * st.slope), 0), W - 1);
        const unsigned short *p = st.image + (std::size_t(y) * W + J) * 3;
        prefetchLine(p);
        if (J + 1 < W)
            prefetchLine(p + 5); // the last channel of column J + 1, often on the next line
    }
}

// An earlier unit whose rows a unit shares, with the last mark seen of it.
struct Before {
    int unit, mark;
};

// Draws the strokes of unit `index` in order, each once the earlier units
// sharing its rows have moved past them, and keeps the unit's mark.
void runUnit(HatchRun &run, int index, std::vector<Before> &before)
{
    HatchUnit &me = run.units[index];
    before.clear();
    for (int v = 0; v < index; ++v) {
        const HatchUnit &o = run.units[v];
        if (o.rowLo <= me.rowHi && o.rowHi >= me.rowLo) {
            const int m = o.mark.load(std::memory_order_acquire);
            if (m != kDone)
                before.push_back({v, m});
        }
    }
    constexpr int kAhead = 2;
    const bool avx2 = MP_useAvx2();
    for (int i = me.first; i < MP_min(me.first + kAhead, me.last); ++i)
        prefetchStroke(run, run.order[i]);
    for (int i = me.first; i < me.last; ++i) {
        if (i + kAhead < me.last)
            prefetchStroke(run, run.order[i + kAhead]);
        const int s = run.order[i];
        const int hi = strokeSpan(run, s).hi;
        for (std::size_t k = 0; k < before.size();) {
            Before &b = before[k];
            if (b.mark <= hi) {
                const std::atomic<int> &mark = run.units[b.unit].mark;
                int spins = 0;
                while ((b.mark = mark.load(std::memory_order_acquire)) <= hi) {
                    MP_spinPause();
                    if (++spins > 256)
                        std::this_thread::yield();
                }
            }
            if (b.mark == kDone) {
                b = before.back();
                before.pop_back();
            } else {
                ++k;
            }
        }
#if MP_HAVE_AVX2_TARGET
        if (avx2)
            drawStrokeAvx2(run, s);
        else
#endif
            drawTakenStroke(run.st->image, run.st->width, run.st->height, run.st->slope, run.y0[s], run.x0[s], run.a[s],
                            run.l[s]);
        if (i + 1 < me.last) {
            const int lo = strokeSpan(run, run.order[i + 1]).lo;
            if (lo != me.mark.load(std::memory_order_relaxed))
                me.mark.store(lo, std::memory_order_release);
        }
    }
    me.mark.store(kDone, std::memory_order_release);
    run.chunkLeft[me.chunk].fetch_sub(1, std::memory_order_release);
}

// Takes units in order until none is left; `afterUnit` runs after each. A
// unit waits only for earlier ones, and those have all been handed out to
// workers that draw nothing else meanwhile, so the earliest unfinished unit
// always moves on, however few workers run.
template <class AfterUnit> void runUnits(HatchRun &run, AfterUnit afterUnit)
{
    std::vector<Before> before;
    for (;;) {
        const int u = run.next.fetch_add(1, std::memory_order_relaxed);
        if (u >= run.unitCount)
            return;
        runUnit(run, u, before);
        afterUnit();
    }
}

void unitWorkerTask(TaskFuncParams job)
{
    runUnits(*static_cast<HatchRun *>(job.shared), [] {});
}

// Draws all C - 1 strokes as the plain chunk loop does, with the same random
// draws in the same order. Returns false, before any draw, when its lists
// cannot be had (the plain loop then runs).
bool drawFast(HatchState &st, int C, int B, float Lb, float strength, MP_Params *params)
{
    const int W = st.width, H = st.height;
    // The chunks of the plain loop: chunk c starts at stroke c x kChunk and
    // has chunkSize[c] strokes.
    std::vector<int> chunkSize;
    std::size_t total = 0;
    for (int o = 0; o < C; o += kChunk) {
        const int r = o + kChunk < C ? o + kChunk : C - 1;
        if (r - o <= 0)
            break;
        chunkSize.push_back(r - o);
        total += std::size_t(r - o);
    }
    const int chunks = int(chunkSize.size());
    std::unique_ptr<float[]> strokes(new (std::nothrow) float[total * 4 + 1]);
    std::unique_ptr<int[]> order(new (std::nothrow) int[total + 1]);
    std::unique_ptr<int[]> group(new (std::nothrow) int[total + 1]);
    std::unique_ptr<std::atomic<int>[]> chunkLeft(new (std::nothrow) std::atomic<int>[std::size_t(chunks) + 1]);
    std::unique_ptr<int[]> cover(new (std::nothrow) int[std::size_t(H) + 1]);
    std::unique_ptr<int[]> clusterOf(new (std::nothrow) int[std::size_t(H)]);
    if (!strokes || !order || !group || !chunkLeft || !cover || !clusterOf)
        return false;
    HatchRun run;
    run.st = &st;
    float *y0 = strokes.get(), *x0 = y0 + total, *a = x0 + total, *l = a + total;
    run.y0 = y0;
    run.x0 = x0;
    run.a = a;
    run.l = l;
    run.order = order.get();
    run.chunkLeft = chunkLeft.get();
    std::size_t base = 0;
    for (int c = 0; c < chunks; ++c) {
        const int o = c * kChunk, n = chunkSize[std::size_t(c)], r = o + n;
        for (int j = 0; j < n; ++j) {
            const std::size_t i = base + std::size_t(j);
            y0[i] = (float(j) / float(r - o + 1) * 1.4f - 0.2f) * float(H);
            x0[i] = (float(MP_getRandom() & 0x7FFF) * (1.0f / 32768.0f) * 1.2f - 0.1f) * float(W);
            a[i] = float(MP_getRandom() & 0x7FFF) * (1.0f / 32768.0f) * 0.4f * strength;
            l[i] = MP_maxf(1.0f, (float(MP_getRandom() & 0x7FFF) * (1.0f / 32768.0f) * 0.5f + 0.5f) * Lb);
        }
        base += std::size_t(n);
    }

    int bandStart[4], bandEnd[4];
    for (int b = 0; b < B; ++b) {
        bandStart[b] = MP_max(int(std::int64_t(b) * H / B), 0);
        bandEnd[b] = MP_min(int(std::int64_t(b + 1) * H / B), H);
    }
    // Units, chunk by chunk: the bands, then the final task's clusters from
    // the top down. group[i] is the stroke's unit within its chunk (-1: not
    // drawn).
    std::vector<HatchUnit> units;
    std::vector<int> counts;
    int placed = 0;
    base = 0;
    for (int c = 0; c < chunks; ++c) {
        const int n = chunkSize[std::size_t(c)];
        std::fill(cover.get(), cover.get() + H + 1, 0);
        bool anyFinal = false;
        for (int j = 0; j < n; ++j) {
            const std::size_t i = base + std::size_t(j);
            const int u = int(l[i] * 2.0f);
            const int Y = int(y0[i]);
            int g = -1;
            for (int b = 0; b < B; ++b)
                if (Y >= bandStart[b] && Y + u < bandEnd[b]) {
                    g = b;
                    break;
                }
            if (g < 0 && Y >= -H && Y + u < 2 * H)
                g = B;
            if (Y >= H || Y + u < 0)
                g = -1; // taken, nothing drawn
            group[i] = g;
            if (g == B) {
                const Span sp = strokeSpan(run, int(i));
                ++cover[std::size_t(sp.lo)];
                --cover[std::size_t(sp.hi) + 1];
                anyFinal = true;
            }
        }
        int clusters = 0;
        if (anyFinal) {
            int depth = 0;
            for (int y = 0; y < H; ++y) {
                const bool was = depth > 0;
                depth += cover[std::size_t(y)];
                if (depth > 0 && !was)
                    ++clusters;
                clusterOf[std::size_t(y)] = clusters - 1;
            }
        }
        const int groups = B + clusters;
        counts.assign(std::size_t(groups), 0);
        for (int j = 0; j < n; ++j) {
            const std::size_t i = base + std::size_t(j);
            if (group[i] == B)
                group[i] = B + clusterOf[std::size_t(strokeSpan(run, int(i)).lo)];
            if (group[i] >= 0)
                ++counts[std::size_t(group[i])];
        }
        const std::size_t firstUnit = units.size();
        std::vector<int> unitOf(std::size_t(groups), -1);
        for (int g = 0; g < groups; ++g) {
            if (counts[std::size_t(g)] == 0)
                continue;
            unitOf[std::size_t(g)] = int(units.size());
            HatchUnit &u = units.emplace_back();
            u.chunk = c;
            u.first = u.last = placed;
            placed += counts[std::size_t(g)];
            u.rowLo = H;
            u.rowHi = -1;
        }
        for (int j = 0; j < n; ++j) {
            const std::size_t i = base + std::size_t(j);
            if (group[i] < 0)
                continue;
            HatchUnit &u = units[std::size_t(unitOf[std::size_t(group[i])])];
            const Span sp = strokeSpan(run, int(i));
            if (u.first == u.last)
                u.mark.store(sp.lo, std::memory_order_relaxed);
            u.rowLo = MP_min(u.rowLo, sp.lo);
            u.rowHi = MP_max(u.rowHi, sp.hi);
            order[std::size_t(u.last++)] = int(i);
        }
        chunkLeft[c].store(int(units.size() - firstUnit), std::memory_order_relaxed);
        base += std::size_t(n);
    }
    run.units = units.data();
    run.unitCount = int(units.size());
    run.next.store(0, std::memory_order_relaxed);

    // Progress as the plain loop reports it, chunk by chunk, from this thread.
    int reported = 0;
    auto report = [&](bool all) {
        for (; reported < chunks; ++reported) {
            if (!all && chunkLeft[reported].load(std::memory_order_acquire) > 0)
                return;
            MP_reportOperatorProgress(float(reported * kChunk) / float(C));
        }
    };
    TaskFuncParams job{};
    job.shared = &run;
    job.params = params;
    const int workers = MP_min(MP_UI_GetThreadCount(), run.unitCount);
    job.count = workers;
    for (int w = 1; w < workers; ++w) {
        job.index = w;
        runWorkerTask(&unitWorkerTask, &job);
    }
    report(false);
    runUnits(run, [&] { report(false); });
    waitWorkerTasks();
    report(true);
    return true;
}

} // namespace

int MP_calcPixelHatching(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    // The unchanged copy is had before any stroke is drawn: without it the
    // strokes could not be blended, and a half-done picture is no result.
    unsigned short *copy = nullptr;
    std::size_t bytes = 0;
    if (const int rc = checkWithScratch(width, height, src, dst, params, &copy, &bytes))
        return rc;
    if (MP_fastPaths()) {
        // One core reaches only part of the memory bandwidth.
        MP_copyInBands(copy, src, bytes, MP_UI_GetThreadCount());
        if (dst != src)
            MP_copyInBands(dst, src, bytes, MP_UI_GetThreadCount());
    } else {
        std::memcpy(copy, src, bytes);
        if (dst != src)
            std::memcpy(dst, src, bytes);
    }
    HatchState &st = g_hatch;
    begin(st, width, height, copy, dst, params, 4, 5);
    st.image = dst;
    const int W = width, H = height;
    const float q = slider(params, 0) * 0.99f + 0.01f;
    const float Lb = std::pow(float(H), 0.6f) * (slider(params, 1) * 0.99f + 0.01f) *
                     std::sqrt(MP_clampf(params->previewscalingfactor, 0.0f, 1.0f));
    st.slope = (slider(params, 2) - 0.5f) * 4.0f;
    const float strength = slider(params, 3);
    const int B = MP_max(1, MP_min(4, MP_UI_GetThreadCount()));

    MP_setRandomSeed(305419896u);
    const int C = int(float(H + W) * 250.0f * q);
    if (!(MP_fastPaths() && drawFast(st, C, B, Lb, strength, params))) {
        for (int o = 0; o < C; o += kChunk) {
            const int r = o + kChunk < C ? o + kChunk : C - 1;
            const int n = r - o;
            if (n <= 0)
                break;
            for (int j = 0; j < n; ++j) {
                g_y0[j] = (float(j) / float(r - o + 1) * 1.4f - 0.2f) * float(H);
                g_x0[j] = (float(MP_getRandom() & 0x7FFF) * (1.0f / 32768.0f) * 1.2f - 0.1f) * float(W);
                g_a[j] = float(MP_getRandom() & 0x7FFF) * (1.0f / 32768.0f) * 0.4f * strength;
                g_l[j] = MP_maxf(1.0f, (float(MP_getRandom() & 0x7FFF) * (1.0f / 32768.0f) * 0.5f + 0.5f) * Lb);
                g_state[j] = 0xFFFF;
            }
            st.strokes = n;
            TaskFuncParams job{};
            job.shared = &st;
            job.params = params;
            job.count = B;
            for (int b = 0; b < B; ++b) {
                job.index = b;
                job.ystart = MP_max(int(std::int64_t(b) * H / B), 0);
                job.yend = MP_min(int(std::int64_t(b + 1) * H / B), H);
                runWorkerTask(&hatchStrokeTask, &job);
            }
            waitWorkerTasks();
            job.index = 0;
            job.count = 1;
            job.ystart = -H;
            job.yend = 2 * H;
            runWorkerTask(&hatchStrokeTask, &job);
            waitWorkerTasks();
            MP_reportOperatorProgress(float(o) / float(C));
        }
    }
    st.strokes = 0;
    if (needsBlend(st) && !stopped()) {
        st.effect = dst;
        runRows(&MP_blendEffectTask, st, 8);
    }
    return 0;
}


// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_hatching()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHatching", .place = 260, .run = MP_calcPixelHatching, .halo = MP_haloFixed(0),
         .geometryRow = 5},
    };
    return kOperators;
}
