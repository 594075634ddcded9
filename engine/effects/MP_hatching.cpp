// Hatching: short, slanted, antialiased pencil strokes in the colour of the
// picture at their middle, fading in and out along their length. Strokes
// lying wholly in one of at most four row bands are drawn by that band's
// task; the ones crossing a border afterwards by one task, so the overlap
// order (and the picture) depends on the number of drawing bands.
#include "MP_effectframe.h"
#include "MP_system.h"
#include "MP_limits.h"
#include "MP_effects.h"

#include "MP_buffers.h"
#include "MP_dispatch.h"
#include "MP_fastpaths.h"
#include "MP_jobs.h"

#include <cmath>
#include <cstring>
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

void hatchStrokeTask(TaskFuncParams job)
{
    const HatchState &st = *static_cast<const HatchState *>(job.shared);
    const int W = st.width, H = st.height;
    unsigned short *img = st.image;
    for (int j = 0; j < st.strokes; ++j) {
        if (g_state[j] != 0xFFFF)
            continue;
        const float t = g_l[j] * 2.0f;
        const int u = int(t);
        const int Y = int(g_y0[j]);
        if (Y < job.ystart || Y + u >= job.yend)
            continue;
        g_state[j] = 0;
        if (Y >= H || Y + u < 0)
            continue;
        const int cx = MP_min(MP_max(int(t * st.slope * 0.5f + g_x0[j]), 0), W - 1);
        const int cy = MP_min(MP_max(int(t * 0.5f + g_y0[j]), 0), H - 1);
        const unsigned short *cp = img + (std::size_t(cy) * W + cx) * 3;
        const int colour[3] = {cp[0], cp[1], cp[2]};
        const int yEnd = MP_min(Y + u, H - 1);
        for (int y = Y; y < yEnd; ++y) {
            const int k = y - Y;
            const float x = g_x0[j] + float(k) * st.slope;
            const float s = float(k) / t;
            const float f = s < 0.8f ? s * 1.25f : 1.0f - (s - 0.8f) * 5.0f;
            if (!(x >= 0.0f && x < float(W)) || y < 0)
                continue;
            const int J = int(x);
            const float n = (1.0f - (x - float(J))) * g_a[j] * f;
            const int N = int(n * 16383.0f);
            unsigned short *p = img + (std::size_t(y) * W + J) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = (unsigned short)MP_clamp((colour[c] * N + int(p[c]) * (16383 - N)) >> 14, 0, 65535);
            if (J + 1 < W) {
                const int N2 = int((1.0f - n) * g_a[j] * f * 16383.0f);
                for (int c = 0; c < 3; ++c)
                    p[3 + c] = (unsigned short)MP_clamp((int(p[3 + c]) * (16383 - N2) + colour[c] * N2) >> 14, 0, 65535);
            }
        }
    }
}

// --- fast form -----------------------------------------------------------------------
// The same strokes in the same order on every pixel, with more of the machine
// at work. Which task draws a stroke is decided once per chunk (the band
// whose rows hold it wholly, else the final task), so the band tasks walk
// only their own strokes. The final task's strokes are split further: a
// stroke reads and writes only the rows between its start and its end (its
// colour row included), so strokes whose row spans form separate clusters
// never meet, and each cluster runs as a task of its own, in index order
// within it. A stroke touches a new cache line on every row, so the rows of
// the stroke after next are asked for while the current one is drawn.

constexpr int kNone = -1;

int g_group[kChunk];         // band (0..B-1), final-task cluster task (B..), or kNone
int g_order[kChunk];         // strokes sorted by group, index order within a group
int g_groupStart[4 + 64 + 2]; // first entry of each group in g_order

// Draws stroke j exactly as hatchStrokeTask does once it has taken it.
inline void drawStroke(const HatchState &st, int j)
{
    const int W = st.width, H = st.height;
    unsigned short *img = st.image;
    const float t = g_l[j] * 2.0f;
    const int u = int(t);
    const int Y = int(g_y0[j]);
    const int cx = MP_min(MP_max(int(t * st.slope * 0.5f + g_x0[j]), 0), W - 1);
    const int cy = MP_min(MP_max(int(t * 0.5f + g_y0[j]), 0), H - 1);
    const unsigned short *cp = img + (std::size_t(cy) * W + cx) * 3;
    const int colour[3] = {cp[0], cp[1], cp[2]};
    const int yEnd = MP_min(Y + u, H - 1);
    const float x0 = g_x0[j], a = g_a[j], slope = st.slope;
    for (int y = MP_max(Y, 0); y < yEnd; ++y) {
        const int k = y - Y;
        const float x = x0 + float(k) * slope;
        const float s = float(k) / t;
        const float f = s < 0.8f ? s * 1.25f : 1.0f - (s - 0.8f) * 5.0f;
        if (!(x >= 0.0f && x < float(W)))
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

// Asks for the pixels stroke j will touch (only a hint: nothing is read).
inline void prefetchStroke(const HatchState &st, int j)
{
    const int W = st.width, H = st.height;
    const float t = g_l[j] * 2.0f;
    const int Y = int(g_y0[j]);
    const int yEnd = MP_min(Y + int(t), H - 1);
    for (int y = MP_max(Y, 0); y < yEnd; ++y) {
        const int J = MP_min(MP_max(int(g_x0[j] + float(y - Y) * st.slope), 0), W - 1);
        const unsigned short *p = st.image + (std::size_t(y) * W + J) * 3;
        prefetchLine(p);
        prefetchLine(p + 5); // the last channel of column J + 1, often the next line
    }
}

void fastGroupTask(TaskFuncParams job)
{
    const HatchState &st = *static_cast<const HatchState *>(job.shared);
    const int first = g_groupStart[job.index], last = g_groupStart[job.index + 1];
    constexpr int kAhead = 2;
    for (int i = first; i < MP_min(first + kAhead, last); ++i)
        prefetchStroke(st, g_order[i]);
    for (int i = first; i < last; ++i) {
        if (i + kAhead < last)
            prefetchStroke(st, g_order[i + kAhead]);
        drawStroke(st, g_order[i]);
    }
}

// Draws the n strokes of the chunk with B bands, as the B band tasks and the
// final task of the plain form would.
void drawChunkFast(HatchState &st, int n, int B, MP_Params *params)
{
    const int H = st.height;
    int bandStart[4], bandEnd[4];
    for (int b = 0; b < B; ++b) {
        bandStart[b] = MP_max(int(std::int64_t(b) * H / B), 0);
        bandEnd[b] = MP_min(int(std::int64_t(b + 1) * H / B), H);
    }
    // The rows each final-task stroke reads or writes, as a span [lo, hi].
    static std::vector<int> cover;
    cover.assign(std::size_t(H) + 1, 0);
    bool anyFinal = false;
    for (int j = 0; j < n; ++j) {
        const float t = g_l[j] * 2.0f;
        const int u = int(t);
        const int Y = int(g_y0[j]);
        int g = kNone;
        for (int b = 0; b < B; ++b)
            if (Y >= bandStart[b] && Y + u < bandEnd[b]) {
                g = b;
                break;
            }
        if (g == kNone && Y >= -H && Y + u < 2 * H)
            g = B;
        g_state[j] = g == kNone ? 0xFFFF : 0;
        if (g != kNone && (Y >= H || Y + u < 0))
            g = kNone; // taken, nothing to draw
        g_group[j] = g;
        if (g == B) {
            const int cy = MP_min(MP_max(int(t * 0.5f + g_y0[j]), 0), H - 1);
            const int lo = MP_min(MP_max(Y, 0), cy);
            const int hi = MP_max(MP_min(Y + u, H - 1), cy);
            ++cover[std::size_t(lo)];
            --cover[std::size_t(hi) + 1];
            anyFinal = true;
        }
    }
    // Clusters: runs of rows covered by final-task spans. Cluster c goes to
    // final task c * F / clusters, so every cluster stays in one task.
    static std::vector<int> cluster; // per row: its cluster, or -1
    int clusters = 0;
    if (anyFinal) {
        cluster.assign(std::size_t(H), -1);
        int depth = 0;
        bool open = false;
        for (int y = 0; y < H; ++y) {
            depth += cover[std::size_t(y)];
            if (depth > 0) {
                if (!open)
                    ++clusters;
                open = true;
                cluster[std::size_t(y)] = clusters - 1;
            } else {
                open = false;
            }
        }
    }
    const int F = MP_max(1, MP_min(MP_min(clusters, 64), MP_UI_GetThreadCount()));
    int counts[4 + 64 + 1] = {};
    for (int j = 0; j < n; ++j) {
        int g = g_group[j];
        if (g == B) {
            const float t = g_l[j] * 2.0f;
            const int Y = int(g_y0[j]);
            const int cy = MP_min(MP_max(int(t * 0.5f + g_y0[j]), 0), H - 1);
            const int lo = MP_min(MP_max(Y, 0), cy);
            g = B + int(std::int64_t(cluster[std::size_t(lo)]) * F / clusters);
            g_group[j] = g;
        }
        if (g != kNone)
            ++counts[g];
    }
    const int groups = B + F;
    g_groupStart[0] = 0;
    for (int g = 0; g < groups; ++g)
        g_groupStart[g + 1] = g_groupStart[g] + counts[g];
    int fill[4 + 64 + 1];
    for (int g = 0; g < groups; ++g)
        fill[g] = g_groupStart[g];
    for (int j = 0; j < n; ++j)
        if (g_group[j] != kNone)
            g_order[fill[g_group[j]]++] = j;

    TaskFuncParams job{};
    job.shared = &st;
    job.params = params;
    job.count = groups;
    for (int b = 0; b < B; ++b) {
        job.index = b;
        job.ystart = bandStart[b];
        job.yend = bandEnd[b];
        if (g_groupStart[b + 1] > g_groupStart[b])
            runWorkerTask(&fastGroupTask, &job);
    }
    waitWorkerTasks();

    for (int g = B; g < groups; ++g) {
        job.index = g;
        if (g_groupStart[g + 1] > g_groupStart[g])
            runWorkerTask(&fastGroupTask, &job);
    }
    waitWorkerTasks();
}

} // namespace

int MP_calcPixelHatching(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    // The unchanged copy is had before any stroke is drawn: without it the
    // strokes could not be blended, and a half-done picture is no result.
    auto *copy = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(bytes)));
    if (!copy)
        return -1;
    std::memcpy(copy, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);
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
        if (MP_fastPaths()) {
            drawChunkFast(st, n, B, params);
            MP_reportOperatorProgress(float(o) / float(C));
            continue;
        }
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
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_hatching()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelHatching", .run = MP_calcPixelHatching, .halo = MP_haloFixed(0), .geometryRow = 5},
    };
    return kOperators;
}
