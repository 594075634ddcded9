// Glow operators: Kirlian, Fire, Smoke, SoftKirlian and FluidKirlian, with
// the machinery they share (direction map, band schedules, tracing waves,
// fixed-point stepping, transposition and fixed-point deposits).
#include "engine/composites/MP_glow.h"

#include "engine/artistic/MP_artistic.h"
#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/curves/MP_relief.h"
#include "engine/curves/MP_curvesstate.h"
#include "engine/composites/MP_localcontrast.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"

#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <immintrin.h>
#include <memory>

namespace {
namespace mpglow {

constexpr double kFix = 4294967296.0; // deposits are summed as value x 2^32
constexpr double kInvFix = 1.0 / 4294967296.0;
constexpr int kFixedLimit = 32766;    // larger sides step in floats

template <class T> using Buffer = std::unique_ptr<T, MP_FreeDeleter>;

template <class T> Buffer<T> allocate(std::int64_t count)
{
    return Buffer<T>(static_cast<T *>(MP_malloc(count * std::int64_t(sizeof(T)))));
}

// The glow's record of its run (a record of its own, no family record):
// written by the running top between joins, read by its band tasks.
struct GlowState {
    int width = 0, height = 0; // picture size (untransposed)
    int radius = 1;
    float target[3] = {0, 0, 0};
    float decay = 0.0f, weight0 = 0.0f, cohesion = 0.0f, base = 0.0f, bias = 0.0f, noise = 0.0f;
    float opacity = 1.0f;
    int method = 0;
    int traceLength = 1;
    bool fixedPoint = true;
    bool geometry = false;
    int geometryRow = 9;
    const MP_Params *params = nullptr;
    const unsigned short *first = nullptr; // image a pass reads
    unsigned short *second = nullptr;      // image a pass writes
    const unsigned short *map = nullptr;   // direction map of a tracing pass
    const short *noiseVectors = nullptr;
    const unsigned short *smoothed = nullptr;
    const float *luminance = nullptr;
    std::int64_t *deposits = nullptr;      // fixed-point accumulation while tracing
    const float *accumulation = nullptr;   // the same plane as floats for the composites
    float *trace = nullptr;                // Smoke: flow field; smears: colour means
    float rescale[4] = {0, 0, 0, 0};       // red factor, red offset, blue factor, blue offset
    float colour[3] = {0, 0, 0};           // smoke colour
};

GlowState s_glow;
float s_weight[1001];    // sign(k) R / (|k| + 1) at 500 + k
float s_absWeight[1001]; // R / (|k| + 1), 0 at the centre

int threads() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

TaskFuncParams glowJob()
{
    TaskFuncParams job{};
    job.params = s_glow.params;
    job.shared = &s_glow;
    return job;
}

// Simple bands: T bands over `rows`, all at once.
void simpleBands(MP_WorkerFunc worker, int rows) { MP_runBands(worker, glowJob(), rows, threads()); }

// Grouped bands: about 64 rows a thread per group, a join after each group.
void groupedBands(MP_WorkerFunc worker, int rows)
{
    const int t = threads();
    MP_runBandWaves(worker, glowJob(), rows, t, MP_max(1, int(float(rows) / float(64 * t))), false);
}

// Tracing waves over `rows` walked rows: each wave's rows are shared by T
// tasks that take every T-th column (Smoke: every 2T-th, from 2m, and every
// second row); progress after every wave. `claim`, when given, is set to 0
// before each wave's tasks start (tasks that share out their wave's work
// through it).
void tracingWaves(MP_WorkerFunc worker, int rows, int divisor, bool smoke, std::atomic<int> *claim = nullptr)
{
    const int t = threads();
    const int waves = MP_max(1, int(float(rows) / float(divisor * t)));
    TaskFuncParams job = glowJob();
    int start = 0;
    for (int l = 1; l <= waves; ++l) {
        const int end = MP_min(rows, int(float(l) / float(waves) * float(rows)));
        if (end > start) {
            if (claim)
                claim->store(0, std::memory_order_relaxed);
            for (int m = 0; m < t; ++m) {
                job.ystart = start;
                job.yend = end;
                job.index = smoke ? 2 * m : m;
                job.count = smoke ? 2 * t : t;
                runWorkerTask(worker, &job);
            }
            waitWorkerTasks();
            MP_reportOperatorProgress(float(end) / float(rows));
            start = end;
        }
    }
}

// Zeroes `rows` rows of `rowBytes` bytes from job.buf1, in simple bands.
void zeroWorker(TaskFuncParams job)
{
    const std::size_t rowBytes = std::size_t(job.xend);
    std::memset(static_cast<unsigned char *>(job.buf1) + std::size_t(job.ystart) * rowBytes, 0,
                std::size_t(job.yend - job.ystart) * rowBytes);
}

void zeroRows(void *base, std::size_t rowBytes, int rows)
{
    TaskFuncParams job{};
    job.buf1 = base;
    job.xend = int(rowBytes);
    MP_runBands(&zeroWorker, job, rows, threads());
}

// Scale factors of the block: NaN counts as 1; preview scaling held to
// 0.01..1 (its square root divides), the kernel-size multiplier to 0..20.
float previewScale(const MP_Params *p)
{
    const float v = p->previewscalingfactor;
    return v == v ? MP_clampf(v, 0.01f, 1.0f) : 1.0f;
}
float kernelMultiplier(const MP_Params *p)
{
    const float v = p->unit_kernel_multiplier;
    return v == v ? MP_clampf(v, 0.0f, 20.0f) : 1.0f;
}

int discRadius(const MP_Params *p)
{
    return MP_clamp(int(25.0f * previewScale(p) * kernelMultiplier(p)), 1, 500);
}

int blurSize(const MP_Params *p) { return int(std::sqrt(previewScale(p)) * MP_paramValue(p, 0, 0) * 25.0f); }

// Steps until w0 falls below 0.0001 by factors q, at most `cap`.
int stepLimit(float w0, float q, int cap)
{
    if (w0 < 0.0001f)
        return 0;
    int n = 0;
    float w = w0;
    while (w >= 0.0001f && n < cap) {
        w *= q;
        ++n;
    }
    return n;
}

inline unsigned short store(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 1.0f ? 65535 : (unsigned short)int(v * 65535.0f);
}

inline void deposit(std::int64_t *plane, std::size_t i, float v)
{
    std::atomic_ref<std::int64_t>(plane[i]).fetch_add(std::int64_t(double(v) * kFix), std::memory_order_relaxed);
}

// The deposits of one path with C channels an element. The fast form sums
// consecutive deposits on the same element first and adds them to the
// shared plane in one atomic addition per channel: the plane sums integers
// (modulo 2^64, like the atomic additions), so the result is the same.
template <int C> struct PathDeposits {
    static constexpr std::size_t kNone = ~std::size_t(0);
    std::int64_t *plane;
    bool gather;
    std::size_t at = kNone;
    std::uint64_t sum[C] = {};

    PathDeposits(std::int64_t *p, bool fast) : plane(p), gather(fast) {}
    PathDeposits() : plane(nullptr), gather(true) {}
    ~PathDeposits() { flush(); }

    void put(std::size_t i, const float (&v)[C])
    {
        if (!gather) {
            for (int c = 0; c < C; ++c)
                deposit(plane, i * C + std::size_t(c), v[c]);
            return;
        }
        if (i != at) {
            flush();
            at = i;
            // The element's addition comes when the path leaves it; asking
            // for its line now lets that addition find it in cache.
            __builtin_prefetch(plane + i * C, 1);
        }
        for (int c = 0; c < C; ++c)
            sum[c] += std::uint64_t(std::int64_t(double(v[c]) * kFix));
    }
    // Call at the end of a path.
    void flush()
    {
        if (at == kNone)
            return;
        for (int c = 0; c < C; ++c) {
            if (sum[c] != 0)
                std::atomic_ref<std::int64_t>(plane[at * C + std::size_t(c)])
                    .fetch_add(std::int64_t(sum[c]), std::memory_order_relaxed);
            sum[c] = 0;
        }
        at = kNone;
    }
};

// The start columns first, first + step, ... (below end) of a tracing task
// in an order that, in the fast form, begins at the task's own share of
// them (task `slot` of `slots`): tasks running at the same time then trace
// paths in different parts of the picture instead of side by side, and
// their deposits rarely meet on one cache line. Each task keeps its columns.
struct TaskOrder {
    int first = 0, step = 1, n = 0, start = 0;
    int at(int j) const
    {
        int q = start + j;
        if (q >= n)
            q -= n;
        return first + q * step;
    }
};

TaskOrder taskOrder(int first, int step, int end, int slot, int slots, bool fast)
{
    TaskOrder o;
    o.first = first;
    o.step = MP_max(1, step);
    o.n = first < end ? (end - first + o.step - 1) / o.step : 0;
    o.start = fast && slots > 0 ? int(std::int64_t(o.n) * MP_clamp(slot, 0, slots - 1) / slots) : 0;
    return o;
}

// Turns the fixed-point plane into floats in place (the floats take the
// first half of the memory; each is written only after its integer and all
// integers before it were read) and returns the float view.
float *depositsToFloats(std::int64_t *plane, std::size_t count)
{
    auto *bytes = reinterpret_cast<unsigned char *>(plane);
    for (std::size_t i = 0; i < count; ++i) {
        std::int64_t v;
        std::memcpy(&v, bytes + i * 8, 8);
        const float f = float(double(v) * kInvFix);
        std::memcpy(bytes + i * 4, &f, 4);
    }
    return reinterpret_cast<float *>(plane);
}

// The brightest channel anywhere becomes `peak` (nothing when all are 0).
void normalisePeak(float *a, std::size_t count, float peak)
{
    float m = 0.0f;
    for (std::size_t i = 0; i < count; ++i)
        m = MP_maxf(m, a[i]);
    if (m > 0.0f) {
        const float k = peak / m;
        for (std::size_t i = 0; i < count; ++i)
            a[i] *= k;
    }
}

// --- direction map ---------------------------------------------------------------------

// The map's pixel (x, y).
inline void directionPixel(const GlowState &st, const MP_Params *p, int x, int y)
{
    const int W = st.width, H = st.height, R = st.radius;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    const unsigned short *c = st.first + (std::size_t(y) * W + x) * 3;
    const float E = (float(c[1]) / 65535.0f) * lg + (float(c[0]) / 65535.0f) * lr + (float(c[2]) / 65535.0f) * lb;
    float Sx = 0, Sy = 0, Ax = 0, Ay = 0, S = 0;
    int N = 0;
    const int j0 = MP_max(-R, -y), j1 = MP_min(R, H - 1 - y);
    for (int j = j0; j <= j1; ++j) {
        const int h = MP_clamp(int(p->lx[500 + j]), -1, R);
        const int k0 = MP_max(-h, -x), k1 = MP_min(h, W - 1 - x);
        const float *row = st.luminance + std::size_t(y + j) * W + x;
        float s = 0.0f;
        for (int k = k0; k <= k1; ++k) {
            const float d = E - row[k];
            Sx += d * s_weight[500 + k];
            Ax += s_absWeight[500 + k];
            s += d;
        }
        const int n = k1 >= k0 ? k1 - k0 + 1 : 0;
        Sy += s * s_weight[500 + j];
        S += s;
        N += n;
        Ay += float(n) * s_absWeight[500 + j];
    }
    if (Ax > 0.0f)
        Sx = Sx * 10.0f / Ax;
    if (Ay > 0.0f)
        Sy = Sy * 10.0f / Ay;
    N = MP_max(N, 1);
    unsigned short *out = st.second + (std::size_t(y) * W + x) * 3;
    out[0] = store(MP_clampf(Sx + 0.5f, 0.0f, 1.0f));
    out[1] = store(MP_clampf(S / (E + 0.001f) * (1.0f / float(N)) * 0.5f + 0.5f, 0.0f, 1.0f));
    out[2] = store(MP_clampf(Sy + 0.5f, 0.0f, 1.0f));
}

void directionWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x)
            directionPixel(st, job.params, x, y);
}

// The fast form: kDirGroup neighbouring pixels of a row at once, away from
// the left and right border, where every pixel of the group has the same
// disc rows; each lane adds the same terms in the same order as
// directionPixel, and the sums that do not depend on the pixel (the weight
// totals and the count) are made once a row in the same order.
constexpr int kDirLanes = 8;
constexpr int kDirVectors = 4;
constexpr int kDirGroup = kDirLanes * kDirVectors;

typedef float dirv __attribute__((vector_size(kDirLanes * sizeof(float))));
typedef float dirvLoad __attribute__((vector_size(kDirLanes * sizeof(float)), aligned(4), may_alias));

struct DirectionSums {
    float Sx[kDirGroup], Sy[kDirGroup], S[kDirGroup];
};

__attribute__((always_inline)) inline void directionGroupBody(const float *lum, std::size_t W, int y, int x, int j0,
                                                              int j1, const int *hj, const float *E,
                                                              DirectionSums &out)
{
    dirv e[kDirVectors], sx[kDirVectors], sy[kDirVectors], ss[kDirVectors];
    for (int v = 0; v < kDirVectors; ++v) {
        std::memcpy(&e[v], E + v * kDirLanes, sizeof(dirv));
        sx[v] = dirv{};
        sy[v] = dirv{};
        ss[v] = dirv{};
    }
    for (int j = j0; j <= j1; ++j) {
        const int h = hj[j - j0];
        const float *row = lum + std::size_t(y + j) * W + std::size_t(x);
        dirv s[kDirVectors];
        for (int v = 0; v < kDirVectors; ++v)
            s[v] = dirv{};
        for (int k = -h; k <= h; ++k) {
            const float wk = s_weight[500 + k];
            for (int v = 0; v < kDirVectors; ++v) {
                const dirv d = e[v] - *reinterpret_cast<const dirvLoad *>(row + k + v * kDirLanes);
                sx[v] += d * wk;
                s[v] += d;
            }
        }
        const float wj = s_weight[500 + j];
        for (int v = 0; v < kDirVectors; ++v) {
            sy[v] += s[v] * wj;
            ss[v] += s[v];
        }
    }
    for (int v = 0; v < kDirVectors; ++v) {
        std::memcpy(out.Sx + v * kDirLanes, &sx[v], sizeof(dirv));
        std::memcpy(out.Sy + v * kDirLanes, &sy[v], sizeof(dirv));
        std::memcpy(out.S + v * kDirLanes, &ss[v], sizeof(dirv));
    }
}

MP_TARGET_AVX2 void directionGroupAvx2(const float *lum, std::size_t W, int y, int x, int j0, int j1, const int *hj,
                                       const float *E, DirectionSums &out)
{
    directionGroupBody(lum, W, y, x, j0, j1, hj, E, out);
}

void directionGroupBase(const float *lum, std::size_t W, int y, int x, int j0, int j1, const int *hj, const float *E,
                        DirectionSums &out)
{
    directionGroupBody(lum, W, y, x, j0, j1, hj, E, out);
}

void directionWorkerFast(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const MP_Params *p = job.params;
    const int W = st.width, H = st.height, R = st.radius;
    const float lr = p->lumr, lg = p->lumg, lb = p->lumb;
    const bool avx2 = MP_HAVE_AVX2_TARGET && MP_useAvx2();
    int hj[1001];
    for (int y = job.ystart; y < job.yend; ++y) {
        const int j0 = MP_max(-R, -y), j1 = MP_min(R, H - 1 - y);
        int hmax = 0;
        for (int j = j0; j <= j1; ++j) {
            hj[j - j0] = MP_clamp(int(p->lx[500 + j]), -1, R);
            hmax = MP_max(hmax, hj[j - j0]);
        }
        // The weight totals and the count of an inside pixel.
        float Ax = 0, Ay = 0;
        int N = 0;
        for (int j = j0; j <= j1; ++j) {
            const int h = hj[j - j0];
            for (int k = -h; k <= h; ++k)
                Ax += s_absWeight[500 + k];
            const int n = h >= -h ? 2 * h + 1 : 0;
            N += n;
            Ay += float(n) * s_absWeight[500 + j];
        }
        N = MP_max(N, 1);
        int x = 0;
        for (; x < MP_min(hmax, W); ++x)
            directionPixel(st, p, x, y);
        for (; x + kDirGroup - 1 + hmax <= W - 1; x += kDirGroup) {
            float E[kDirGroup];
            for (int l = 0; l < kDirGroup; ++l) {
                const unsigned short *c = st.first + (std::size_t(y) * W + std::size_t(x + l)) * 3;
                E[l] = (float(c[1]) / 65535.0f) * lg + (float(c[0]) / 65535.0f) * lr + (float(c[2]) / 65535.0f) * lb;
            }
            DirectionSums sums;
            if (avx2)
                directionGroupAvx2(st.luminance, std::size_t(W), y, x, j0, j1, hj, E, sums);
            else
                directionGroupBase(st.luminance, std::size_t(W), y, x, j0, j1, hj, E, sums);
            for (int l = 0; l < kDirGroup; ++l) {
                float Sx = sums.Sx[l], Sy = sums.Sy[l];
                if (Ax > 0.0f)
                    Sx = Sx * 10.0f / Ax;
                if (Ay > 0.0f)
                    Sy = Sy * 10.0f / Ay;
                unsigned short *out = st.second + (std::size_t(y) * W + std::size_t(x + l)) * 3;
                out[0] = store(MP_clampf(Sx + 0.5f, 0.0f, 1.0f));
                out[1] = store(MP_clampf(sums.S[l] / (E[l] + 0.001f) * (1.0f / float(N)) * 0.5f + 0.5f, 0.0f, 1.0f));
                out[2] = store(MP_clampf(Sy + 0.5f, 0.0f, 1.0f));
            }
        }
        for (; x < W; ++x)
            directionPixel(st, p, x, y);
    }
}

// v' = 32769 + trunc(((v - 32767) f / 65535 + o) x 32767) on red and blue,
// held to 0..65535: the fixed-point step then adds v' - 32767.
void rescaleWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        unsigned short *px = st.second + std::size_t(y) * st.width * 3;
        for (int x = 0; x < st.width; ++x, px += 3) {
            for (int c = 0; c < 2; ++c) {
                const int ch = c * 2;
                const float v = (float(int(px[ch]) - 32767) * st.rescale[2 * c] / 65535.0f + st.rescale[2 * c + 1])
                    * 32767.0f;
                px[ch] = (unsigned short)MP_clamp(32769 + int(v), 0, 65535);
            }
        }
    }
}

// Swaps the map's channels 1 and 2, so that the two pushes the smear lanes
// read lie side by side.
void swapMapWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    unsigned short *px = st.second + std::size_t(job.ystart) * st.width * 3;
    for (std::size_t i = 0, e = std::size_t(job.yend - job.ystart) * st.width; i < e; ++i, px += 3) {
        const unsigned short g = px[1];
        px[1] = px[2];
        px[2] = g;
    }
}

// Transposition: rows y of `first` (width x height) to elements x x height + y
// of `second`, and back.
void transposeWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const std::size_t W = std::size_t(st.width), H = std::size_t(st.height);
    for (int y = job.ystart; y < job.yend; ++y)
        for (std::size_t x = 0; x < W; ++x)
            std::memcpy(st.second + (x * H + std::size_t(y)) * 3, st.first + (std::size_t(y) * W + x) * 3, 6);
}

void transposeBackWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const std::size_t W = std::size_t(st.width), H = std::size_t(st.height);
    for (int y = job.ystart; y < job.yend; ++y)
        for (std::size_t x = 0; x < W; ++x)
            std::memcpy(st.second + (std::size_t(y) * W + x) * 3, st.first + (x * H + std::size_t(y)) * 3, 6);
}

// Transposes an image in place through the temporary copy `temp`.
void transpose(unsigned short *image, unsigned short *temp, int width, int height, bool back)
{
    std::memcpy(temp, image, std::size_t(width) * std::size_t(height) * 6);
    GlowState &st = s_glow;
    const int w = st.width, h = st.height;
    const unsigned short *f = st.first;
    unsigned short *s = st.second;
    st.width = width;
    st.height = height;
    st.first = temp;
    st.second = image;
    simpleBands(back ? &transposeBackWorker : &transposeWorker, height);
    st.width = w;
    st.height = h;
    st.first = f;
    st.second = s;
}

} // namespace mpglow
} // namespace

int MP_calcGlowDirectionMap(int width, int height, const unsigned short *image, unsigned short *map, int radius,
                            int blur, const MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, image, map, params))
        return rc;
    auto *lum = static_cast<float *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 4));
    if (!lum)
        return -1;
    // The luminance plane through the engine's 14-bit luminance worker.
    static MP_CurvesState planeState;
    planeState.width = width;
    planeState.height = height;
    planeState.source = image;
    planeState.floatPlane = lum;
    MP_runRowBands(&MP_MT_CalcLuminancePlaneFloat, &planeState, params, height, mpglow::threads());
    planeState.source = nullptr;
    planeState.floatPlane = nullptr;

    using namespace mpglow;
    const int R = MP_clamp(radius, 1, 500);
    for (int k = -R; k <= R; ++k) {
        s_weight[500 + k] = MP_signf(float(k)) * float(R) / float(std::abs(k) + 1);
        s_absWeight[500 + k] = std::fabs(s_weight[500 + k]);
    }
    GlowState &st = s_glow;
    const GlowState saved = st;
    st.width = width;
    st.height = height;
    st.radius = R;
    st.first = image;
    st.second = map;
    st.luminance = lum;
    st.params = params;
    groupedBands(MP_fastPaths() ? &directionWorkerFast : &directionWorker, height);
    st = saved;
    if (blur > 0)
        MP_MT_BlurRGB48BufferRedBlue(5 * blur, 5, width, height, map, map, 6, 6);
    return 0;
}

void MP_smokeWaveFrequencies(int width, int height, float swirl, float variation, float f[6])
{
    MP_setRandomSeed(305419896u);
    const int reseedings = int(variation * 100.0f + 9.0f);
    for (int i = 0; i < reseedings; ++i) {
        const int r1 = MP_getRandom(), r2 = MP_getRandom();
        MP_setRandomSeed((unsigned(r1 & 32767) << 16) + unsigned(r2 & 32767));
    }
    const float base = 1.0f / float(width + height) * 3.1415927f * swirl;
    const float cf[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    for (int i = 0; i < 6; ++i)
        f[i] = (float(MP_getRandom() % 32767) / 32767.0f + 1.5f) * cf[i] * base;
}

float MP_smokeWaveSin(int k, float f) { return std::sin(float(k) * f); }
float MP_smokeWaveCos(int k, float f) { return std::cos(float(k) * f); }

namespace {
namespace mpglow {

// The operator a glow runs first (smoothing or local contrast), called on a
// copy of the block whose rows 0..4 are set, in the first tenth of the
// progress range. 0 or the operator's result.
int runFirstOperator(MP_OperatorFunc op, int width, int height, unsigned short *src, unsigned short *out, int a5,
                     int a6, const MP_Params *params, float radiusSlider, float secondSlider, int lxRadius)
{
    MP_Params copy;
    std::memcpy(&copy, params, sizeof(MP_Params));
    copy.p[0][0] = radiusSlider;
    copy.p[1][0] = secondSlider;
    std::memset(copy.p[2], 0, sizeof(copy.p[2]));
    for (int i = 0; i < 6; ++i) {
        copy.p[2][2 * i] = 0.2f * float(i);
        copy.p[2][2 * i + 1] = 1.0f;
    }
    copy.p[3][0] = 0.0f;
    copy.p[3][1] = 100.0f;
    std::memset(copy.p[4], 0, sizeof(copy.p[4]));
    if (lxRadius >= 0)
        MP_calcKernelWidths(lxRadius, &copy);
    float offset = 0.0f, scale = 0.0f;
    MP_getProgressContext(nullptr, &offset, &scale);
    MP_setProgressRange(offset, scale * 0.1f);
    const int rc = MP_runChainStep(op, width, height, src, out, a5, a6, &copy);
    MP_setProgressRange(offset + scale * 0.1f, scale * 0.9f);
    return rc;
}

void readLayer(GlowState &st, const MP_Params *p)
{
    st.method = int(MP_paramValue(p, 8, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    st.opacity = MP_paramValue(p, 8, 1, 0.0f, 100.0f) * 0.01f;
}

// Colour of row 7 as a unit vector.
void unitColour(float out[3], const MP_Params *p)
{
    const float r = MP_paramValue(p, 7, 2), g = MP_paramValue(p, 7, 3), b = MP_paramValue(p, 7, 4);
    const float n = std::sqrt(MP_maxf(r * r + g * g + b * b, 0.001f));
    out[0] = r / n;
    out[1] = g / n;
    out[2] = b / n;
}

inline MP_float3 colourAt(const unsigned short *img, std::size_t i)
{
    return {float(img[i * 3]) * MP_INV65535, float(img[i * 3 + 1]) * MP_INV65535, float(img[i * 3 + 2]) * MP_INV65535};
}

inline void put(unsigned short *img, std::size_t i, const MP_float3 &c)
{
    img[i * 3] = store(c.x);
    img[i * 3 + 1] = store(c.y);
    img[i * 3 + 2] = store(c.z);
}

// Layer tail: geometry opacity g (source kept at g <= 0), the layer blend,
// then mixed with the source by g.
inline void layerTail(const GlowState &st, int x, int y, std::size_t i, const MP_float3 &s, MP_float3 e)
{
    float g = 1.0f;
    if (st.geometry) {
        g = MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params);
        if (g <= 0.0f) {
            put(st.second, i, s);
            return;
        }
    }
    MP_float3 o = MP_blendLayerMethodOpacity(s, e, st.method, st.opacity);
    if (g < 1.0f)
        o = MP_mixRGB(s, o, g);
    put(st.second, i, o);
}

// The band's pixels in row order: visit(x, y, i), i the pixel's element.
template <class Visit> inline void forEachPixel(const TaskFuncParams &job, const GlowState &st, Visit &&visit)
{
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x)
            visit(x, y, std::size_t(y) * st.width + x);
}

// The band's pixels of the first picture under their effect colours
// effect(x, y, i, s) (s the source colour), by the layer mode and opacity.
template <class Effect> inline void blendBand(const TaskFuncParams &job, const GlowState &st, Effect &&effect)
{
    forEachPixel(job, st, [&](int x, int y, std::size_t i) {
        const MP_float3 s = colourAt(st.first, i);
        MP_float3 e = effect(x, y, i, s);
        put(st.second, i, MP_blendLayerMethodOpacity(s, e, st.method, st.opacity));
    });
}

// --- path stepping ------------------------------------------------------------------------

// A path stepped in fixed point (positions x 32767, 15 fraction bits) from
// (X, Y) with velocity (VX, VY), at most n steps while it stays on the
// W x H picture: step(k, px, py, VX, VY) at every pixel it visits, which may
// change the velocity before it moves the position.
template <class Step>
inline void walkFixed(std::int64_t X, std::int64_t Y, std::int64_t VX, std::int64_t VY, int n, int W, int H,
                      Step &&step)
{
    for (int k = 0; k < n; ++k) {
        if (X < 0 || Y < 0)
            break;
        const std::int64_t px = X >> 15, py = Y >> 15;
        if (px >= W || py >= H)
            break;
        step(k, px, py, VX, VY);
        X += VX;
        Y += VY;
    }
}

// The same stepped in floats.
template <class Step> inline void walkFloat(float X, float Y, float vx, float vy, int n, int W, int H, Step &&step)
{
    for (int k = 0; k < n; ++k) {
        const int px = int(X), py = int(Y);
        if (!(X > -1.0f && Y > -1.0f) || px >= W || py >= H)
            break;
        step(k, px, py, vx, vy);
        X += vx;
        Y += vy;
    }
}

// The fixed-point steering by the map's pushes at element i.
inline void pushFixed(const GlowState &st, std::size_t i, std::int64_t &VX, std::int64_t &VY)
{
    const unsigned short *d = st.map + i * 3;
    VX += int(d[0]) - 32767;
    VY += int(d[2]) - 32767;
}

// Steps of the trace that starts at map entry d0 (pixel (x, y)): the map's
// contrast less `floor`, times m and `scale`, under the geometry opacity
// when `geometry`, at most nMax; 0 for none. L receives the capped length.
inline int traceSteps(const GlowState &st, const unsigned short *d0, float floor, float m, float scale, bool geometry,
                      int x, int y, int nMax, float &L)
{
    L = (std::fabs(float(d0[1]) / 65535.0f - 0.5f) * 2.0f - floor) * m * scale;
    if (geometry)
        L *= MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params);
    if (!(L >= 1.0f))
        return 0;
    L = MP_minf(L, float(nMax));
    return MP_max(0, int(L));
}

// The traces of a tracing task: its walked rows r = first, first + rowStep
// ... below `end` and, in each, its start columns in task order; walked row
// and column are picture row and column, or column and row in the
// transposed layout. visit(x, y, i0, d0, n, L) for each trace that has steps
// (traceSteps with `floor`, m, `scale`, `geometry` and nMax).
template <bool Transposed, class Visit>
inline void forEachTrace(const GlowState &st, const TaskOrder order, int first, int end, int rowStep, float floor,
                         float m, float scale, bool geometry, int nMax, Visit &&visit)
{
    for (int r = first; r < end; r += rowStep)
        for (int j = 0; j < order.n; ++j) {
            const int c = order.at(j);
            const int x = Transposed ? r : c, y = Transposed ? c : r;
            const std::size_t i0 = Transposed ? std::size_t(x) * st.height + y : std::size_t(y) * st.width + x;
            const unsigned short *d0 = st.map + i0 * 3;
            float L;
            const int n = traceSteps(st, d0, floor, m, scale, geometry, x, y, nMax, L);
            if (n > 0)
                visit(x, y, i0, d0, n, L);
        }
}

// A streak's colour ramp: from the start colour c0 by dc a step towards the
// target colour.
struct Streak {
    MP_float3 c0;
    float dc[3];
};

inline Streak streakFrom(const GlowState &st, const unsigned short *img, std::size_t i0, float L)
{
    const MP_float3 c0 = colourAt(img, i0);
    return {c0, {(st.target[0] - c0.x) / L, (st.target[1] - c0.y) / L, (st.target[2] - c0.z) / L}};
}

// The streak deposited along its path from (x, y) with start velocity
// (vx, vy), at most n steps, its weight decaying a step; elem(px, py) is a
// pixel's element, steerFixed / steerFloat change the velocity after each
// deposit at element i.
template <class Elem, class SteerFixed, class SteerFloat>
inline void traceStreak(const GlowState &st, PathDeposits<3> &path, int x, int y, int n, const Streak &s, float vx,
                        float vy, Elem elem, SteerFixed &&steerFixed, SteerFloat &&steerFloat)
{
    float w = st.weight0;
    auto drop = [&](std::size_t i, int k) {
        path.put(i, {(s.c0.x + float(k) * s.dc[0]) * w, (s.c0.y + float(k) * s.dc[1]) * w,
                     (s.c0.z + float(k) * s.dc[2]) * w});
        w *= st.decay;
    };
    if (st.fixedPoint)
        walkFixed(std::int64_t(x) * 32767, std::int64_t(y) * 32767, std::int64_t(vx * 32767.0f),
                  std::int64_t(vy * 32767.0f), n, st.width, st.height,
                  [&](int k, std::int64_t px, std::int64_t py, std::int64_t &VX, std::int64_t &VY) {
                      const std::size_t i = elem(std::size_t(px), std::size_t(py));
                      drop(i, k);
                      steerFixed(i, VX, VY);
                  });
    else
        walkFloat(float(x), float(y), vx, vy, n, st.width, st.height, [&](int k, int px, int py, float &u, float &v) {
            const std::size_t i = elem(std::size_t(px), std::size_t(py));
            drop(i, k);
            steerFloat(i, u, v);
        });
}

// --- Kirlian -------------------------------------------------------------------------

void kirlianStreakWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const int W = st.width, H = st.height;
    const int nMax = stepLimit(st.weight0, st.decay, 5000);
    const float m = std::sqrt(std::sqrt(float(H) * float(W))) * 0.5f;
    const float a = st.noise, c = st.cohesion;
    const bool useNoise = a >= 0.001f, useCohesion = std::fabs(c) >= 0.001f;
    const bool curved = useNoise || useCohesion;
    const std::int64_t Pn = std::int64_t(a / 65535.0f * 16383.0f * 32767.0f);
    const std::int64_t Pc = std::int64_t(c / 65535.0f * 16383.0f * 32767.0f);
    const bool fast = MP_fastPaths();
    const TaskOrder order = taskOrder(job.index, job.count, W, job.index, job.count, fast);
    PathDeposits<3> path(st.deposits, fast);
    auto rows = [W](std::size_t px, std::size_t py) { return py * W + px; };
    forEachTrace<false>(st, order, job.ystart, job.yend, 1, 0.005f, m, 5000.0f, false, nMax,
                        [&](int x, int y, std::size_t i0, const unsigned short *d0, int n, float L) {
        const float vx = (float(d0[0]) / 65535.0f - 0.5f) * st.bias;
        const float vy = (float(d0[2]) / 65535.0f - 0.5f) * st.bias;
        traceStreak(
            st, path, x, y, n, streakFrom(st, st.smoothed, i0, L), vx, vy, rows,
            [&](std::size_t i, std::int64_t &VX, std::int64_t &VY) {
                if (!curved)
                    return;
                const unsigned short *d = st.map + i * 3;
                if (useNoise) {
                    VX += (Pn * st.noiseVectors[i * 2]) >> 14;
                    VY += (Pn * st.noiseVectors[i * 2 + 1]) >> 14;
                }
                if (useCohesion) {
                    VX += (Pc * (int(d[0]) - 32767)) >> 14;
                    VY += (Pc * (int(d[2]) - 32767)) >> 14;
                }
            },
            [&](std::size_t i, float &u, float &v) {
                if (!curved)
                    return;
                const unsigned short *d = st.map + i * 3;
                u += float(st.noiseVectors[i * 2]) * a / 65535.0f + float(int(d[0]) - 32767) * c / 65535.0f;
                v += float(st.noiseVectors[i * 2 + 1]) * a / 65535.0f + float(int(d[2]) - 32767) * c / 65535.0f;
            });
    });
}

inline MP_float3 kirlianEffect(const GlowState &st, std::size_t i)
{
    const float *a = st.accumulation + i * 3;
    const unsigned short *s = st.smoothed + i * 3;
    return {MP_minf(1.0f, float(s[0]) / 65535.0f * st.base + a[0]), MP_minf(1.0f, float(s[1]) / 65535.0f * st.base + a[1]),
            MP_minf(1.0f, float(s[2]) / 65535.0f * st.base + a[2])};
}

void kirlianWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    forEachPixel(job, st, [&](int, int, std::size_t i) { put(st.second, i, kirlianEffect(st, i)); });
}

void kirlianLayerWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    forEachPixel(job, st, [&](int x, int y, std::size_t i) {
        layerTail(st, x, y, i, colourAt(st.first, i), kirlianEffect(st, i));
    });
}

// --- Fire --------------------------------------------------------------------------------

// Flames in picture terms: start pixels (x, y) with x among the task's rows
// of the transposed picture, y = index, index + count ...; every buffer in the
// transposed layout (pixel (x, y) at x x H + y).
void fireFlameWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const int W = st.width, H = st.height;
    const int nMax = stepLimit(st.weight0, st.decay, W);
    const float m = std::sqrt(std::sqrt(float(W) * float(H)));
    const float h = st.cohesion;
    const bool fast = MP_fastPaths();
    PathDeposits<3> path(st.deposits, fast);
    auto columns = [H](std::size_t px, std::size_t py) { return px * H + py; };
    forEachTrace<true>(st, taskOrder(job.index, job.count, H, job.index, job.count, fast), job.ystart, job.yend, 1,
                       0.005f, m, float(W), st.geometry, nMax,
                       [&](int x, int y, std::size_t i0, const unsigned short *d0, int n, float L) {
        traceStreak(
            st, path, x, y, n, streakFrom(st, st.first, i0, L), (float(d0[0]) / 65535.0f - 0.5f) + st.bias, -0.8f,
            columns, [&](std::size_t i, std::int64_t &VX, std::int64_t &VY) { pushFixed(st, i, VX, VY); },
            [&](std::size_t i, float &u, float &v) {
                const unsigned short *d = st.map + i * 3;
                u += float(int(d[0]) - 32767) * h / 65535.0f;
                v += float(int(d[2]) - 32767) * h / 65535.0f;
            });
    });
}

inline MP_float3 fireEffect(const GlowState &st, int x, int y, const MP_float3 &s)
{
    const float *acc = st.accumulation + (std::size_t(x) * st.height + y) * 3;
    const float a[3] = {acc[0] * st.base, acc[1] * st.base, acc[2] * st.base};
    const float u = (a[0] + a[1] + a[2] + 1.0f) / (s.x + s.y + s.z + 1.0f);
    return {s.x + a[0] * u, s.y + a[1] * u, s.z + a[2] * u};
}

void fireWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    forEachPixel(job, st, [&](int x, int y, std::size_t i) {
        const MP_float3 e = fireEffect(st, x, y, colourAt(st.first, i));
        put(st.second, i, {MP_clampf(e.x, 0.0f, 1.0f), MP_clampf(e.y, 0.0f, 1.0f), MP_clampf(e.z, 0.0f, 1.0f)});
    });
}

void fireLayerWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    blendBand(job, st, [&](int x, int y, std::size_t, const MP_float3 &s) { return fireEffect(st, x, y, s); });
}

// --- Smoke -------------------------------------------------------------------------------

struct SmokeWaves {
    float f[6] = {0, 0, 0, 0, 0, 0};
    const float *table = nullptr; // (W + H) x 8 floats, or null
};
SmokeWaves s_waves;

void smokeTableWorker(TaskFuncParams job)
{
    float *t = static_cast<float *>(job.buf1);
    const float *f = s_waves.f;
    for (int k = job.ystart; k < job.yend; ++k) {
        float *e = t + std::size_t(k) * 8;
        e[0] = -MP_smokeWaveSin(k, f[0]);
        e[1] = MP_smokeWaveCos(k, f[1]);
        e[2] = MP_smokeWaveSin(k, f[2]);
        e[3] = 0.0f;
        e[4] = MP_smokeWaveCos(k, f[3]);
        e[5] = MP_smokeWaveSin(k, f[4]);
        e[6] = MP_smokeWaveCos(k, f[5]);
        e[7] = 0.0f;
    }
}

// The flow at picture pixel (x, y) whose map has the horizontal push `red`
// and the vertical push `blue`: both pushes, then the two swirl terms of the
// wave table t (null: the same terms evaluated directly).
inline void smokeFlow(const GlowState &st, const float *t, unsigned red, unsigned blue, int x, int y, float out[4])
{
    const int H = st.height;
    const float f = st.cohesion, g = st.noise;
    const int k1 = x + y, k2 = x - y + H;
    float s1, c2, s3, c4, s5, c6;
    if (t) {
        const float *e1 = t + std::size_t(k1) * 8, *e2 = t + std::size_t(k2) * 8;
        s1 = e1[0];
        c2 = e2[1];
        s3 = e2[2];
        c4 = e2[4];
        s5 = e1[5];
        c6 = e1[6];
    } else {
        const float *fr = s_waves.f;
        s1 = -MP_smokeWaveSin(k1, fr[0]);
        c2 = MP_smokeWaveCos(k2, fr[1]);
        s3 = MP_smokeWaveSin(k2, fr[2]);
        c4 = MP_smokeWaveCos(k2, fr[3]);
        s5 = MP_smokeWaveSin(k1, fr[4]);
        c6 = MP_smokeWaveCos(k1, fr[5]);
    }
    out[0] = (float(red) / 65535.0f - 0.5f) * f;
    out[1] = (float(blue) / 65535.0f - 0.5f) * f;
    out[2] = (c2 + s1 + s3) * 0.333f * g * 1.4f;
    out[3] = ((c4 + s5 + c6) * 0.333f - 0.2f) * g * 1.4f;
}

// Flow field for the picture's rows y of the task, stored transposed.
void smokeFlowWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const int W = st.width, H = st.height;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < W; ++x) {
            const unsigned short *d = st.map + (std::size_t(y) * W + x) * 3;
            smokeFlow(st, s_waves.table, d[0], d[2], x, y, st.trace + (std::size_t(x) * H + y) * 4);
        }
}

// A smoke trail: position, velocity, age and weight.
struct SmokeTrail {
    float X, Y, vx, vy, a, w, ageStep;

    // The trail of length L from picture pixel (x, y) whose map entry is d0.
    static SmokeTrail from(const GlowState &st, int x, int y, const unsigned short *d0, float L)
    {
        return {float(x) + 0.5f, float(y) + 0.5f, (float(d0[0]) / 65535.0f - 0.5f) + st.bias, -0.8f, 0.0f,
                st.weight0, 1.0f / L};
    }
    bool inside(int W, int H) const { return X >= 0.0f && X < float(W) && Y >= 0.0f && Y < float(H); }
    // Its element in the transposed layout.
    std::size_t element(int H) const { return std::size_t(int(X)) * H + std::size_t(int(Y)); }
    // One step on through the flow c of the element it is in.
    void advance(const float c[4], float decay)
    {
        const float a2 = a * a, a4 = a2 * a2;
        vx = (vx + c[0] + a4 * c[2]) * 0.998f;
        vy = (vy + c[1] + a4 * c[3]) * 0.998f - (1.0f - a2) * 0.008f;
        X += vx;
        Y += vy;
        a += ageStep;
        w *= decay;
    }
};

// Trails in the transposed layout, the flow of each visited element read
// from the flow plane.
void smokeTrailWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const int W = st.width, H = st.height;
    const int nMax = stepLimit(st.weight0, st.decay, W);
    const float m = std::sqrt(std::sqrt(float(W) * float(H)));
    // Every second picture column counted from the first, not from the
    // wave's first row: the wave boundaries follow the thread count, the
    // trails must not.
    const TaskOrder order = taskOrder(job.index, job.count, H, job.index / 2, job.count / 2, false);
    PathDeposits<1> path(st.deposits, false);
    forEachTrace<true>(st, order, job.ystart + (job.ystart & 1), job.yend, 2, 0.001f, m, float(W), st.geometry, nMax,
                       [&](int x, int y, std::size_t, const unsigned short *d0, int n, float L) {
        SmokeTrail t = SmokeTrail::from(st, x, y, d0, L);
        for (int k = 0; k < n && t.inside(W, H); ++k) {
            const std::size_t i = t.element(H);
            path.put(i, {t.a * t.w});
            t.advance(st.trace + i * 4, st.decay);
        }
    });
}

// The fast trails walk a plane of cells, one 8-byte cell an element in the
// transposed layout: the two pushes of the map and the low 32 bits of the
// element's fixed-point density. A step then needs one cache line where the
// map and a 64-bit density plane need two, and the planes it walks shrink
// from 14 to 8 bytes an element (at full size they lie far outside every
// cache, so the trails wait on memory, not on arithmetic). The rare carries
// out of the low word go to a plane of high words; low and high together are
// the 64-bit sum the plain trails make (deposits are not negative, and the
// high word would wrap only past a density of 2^32), so the density keeps
// its bits.
struct SmokeCell {
    std::uint16_t red, blue;
    std::uint32_t low;
};
static_assert(sizeof(SmokeCell) == sizeof(std::int64_t), "a cell takes the place of a 64-bit density element");

struct SmokeCells {
    SmokeCell *cells = nullptr;
    std::uint32_t *high = nullptr;
};
SmokeCells s_cells;

// Cells of the transposed rows of the task from the transposed map; the
// high words cleared.
void smokeCellsWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const std::size_t H = std::size_t(st.height);
    for (int x = job.ystart; x < job.yend; ++x) {
        const std::size_t i0 = std::size_t(x) * H;
        for (std::size_t y = 0; y < H; ++y) {
            const unsigned short *d = st.map + (i0 + y) * 3;
            s_cells.cells[i0 + y] = SmokeCell{d[0], d[2], 0u};
        }
        std::memset(s_cells.high + i0, 0, H * sizeof(std::uint32_t));
    }
}

// The 64-bit sums of the cells of the task's transposed rows, written over
// the cells (the same bytes).
void smokeSumsWorker(TaskFuncParams job)
{
    const std::size_t H = std::size_t(static_cast<const GlowState *>(job.shared)->height);
    auto *bytes = reinterpret_cast<unsigned char *>(s_cells.cells);
    for (std::size_t i = std::size_t(job.ystart) * H; i < std::size_t(job.yend) * H; ++i) {
        std::uint32_t low;
        std::memcpy(&low, bytes + i * 8 + offsetof(SmokeCell, low), 4);
        const std::uint64_t sum = (std::uint64_t(s_cells.high[i]) << 32) | low;
        std::memcpy(bytes + i * 8, &sum, 8);
    }
}

// The deposits of one trail into the cells, gathered while the trail stays
// in one element.
struct CellDeposits {
    static constexpr std::size_t kNone = ~std::size_t(0);
    std::size_t at = kNone;
    std::uint64_t sum = 0;

    void put(std::size_t i, float v)
    {
        if (i != at) {
            flush();
            at = i;
        }
        sum += std::uint64_t(std::int64_t(double(v) * kFix));
    }
    void flush()
    {
        if (at == kNone)
            return;
        if (sum != 0) {
            const std::uint32_t low = std::uint32_t(sum);
            const std::uint32_t old = std::atomic_ref<std::uint32_t>(s_cells.cells[at].low)
                                          .fetch_add(low, std::memory_order_relaxed);
            const std::uint32_t high = std::uint32_t(sum >> 32) + (std::uint32_t(old + low) < old ? 1u : 0u);
            if (high != 0)
                std::atomic_ref<std::uint32_t>(s_cells.high[at]).fetch_add(high, std::memory_order_relaxed);
        }
        sum = 0;
        at = kNone;
    }
};

// Each step's cell read depends on the step before, so a lone trail waits
// on one cache miss after the other; kSmokeLanes trails of the task are
// walked in turn instead, and each lane asks for the cell of its next step
// as soon as it knows it, so that the misses of all lanes overlap. Each lane
// repeats its trail's float operations in the plain order and gathers its
// own deposits (integers: their order is free). The flow of a visited element
// is worked out again from its cell and the wave table with the operations of
// the flow plane, so no 16-byte-an-element plane is made or read.
//
// Trail lengths differ widely, and a wave waits for its slowest task: the
// wave's work is cut into units (one start row and one task's share of its
// columns, in the order of that share) that the wave's tasks take from a
// shared counter as they run dry, so that all of them finish together. Which
// task traces a trail changes nothing in the sums.
constexpr int kSmokeLanes = 8;
std::atomic<int> s_smokeClaim{0};

void smokeTrailsFast(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const int W = st.width, H = st.height;
    const int nMax = stepLimit(st.weight0, st.decay, W);
    const float m = std::sqrt(std::sqrt(float(W) * float(H)));
    const float *table = s_waves.table;
    const SmokeCell *cells = s_cells.cells;
    const int shares = MP_max(1, job.count / 2), firstRow = job.ystart + (job.ystart & 1);
    const int units = firstRow < job.yend ? (job.yend - firstRow + 1) / 2 * shares : 0;
    struct Lane : SmokeTrail {
        int k, n;
    };
    Lane lane[kSmokeLanes];
    CellDeposits path[kSmokeLanes];
    bool live[kSmokeLanes] = {};
    TaskOrder order; // the current unit's columns; none before the first
    int x = 0, j = 0;
    // The next trail of the current unit, then of the units taken after it,
    // or false when the wave has none left.
    auto next = [&](Lane &t) {
        for (;;) {
            if (j >= order.n) {
                const int u = s_smokeClaim.fetch_add(1, std::memory_order_relaxed);
                if (u >= units)
                    return false;
                const int share = u % shares;
                x = firstRow + 2 * (u / shares);
                order = taskOrder(2 * share, 2 * shares, H, share, shares, true);
                j = 0;
            }
            while (j < order.n) {
                const int y = order.at(j++);
                const unsigned short *d0 = st.map + (std::size_t(x) * H + y) * 3;
                float L;
                const int n = traceSteps(st, d0, 0.001f, m, float(W), st.geometry, x, y, nMax, L);
                if (n == 0)
                    continue;
                static_cast<SmokeTrail &>(t) = SmokeTrail::from(st, x, y, d0, L);
                t.k = 0;
                t.n = n;
                return true;
            }
        }
    };
    int running = 0;
    for (int l = 0; l < kSmokeLanes; ++l) {
        live[l] = next(lane[l]);
        running += live[l];
    }
    while (running > 0) {
        for (int l = 0; l < kSmokeLanes; ++l) {
            if (!live[l])
                continue;
            Lane &t = lane[l];
            if (t.k >= t.n || !t.inside(W, H)) {
                path[l].flush();
                live[l] = next(t);
                running -= !live[l];
                continue;
            }
            const int px = int(t.X), py = int(t.Y);
            const std::size_t i = std::size_t(px) * H + std::size_t(py);
            path[l].put(i, t.a * t.w);
            float c[4];
            smokeFlow(st, table, cells[i].red, cells[i].blue, px, py, c);
            t.advance(c, st.decay);
            ++t.k;
            if (t.inside(W, H))
                __builtin_prefetch(cells + t.element(H), 1);
        }
    }
    for (CellDeposits &p : path)
        p.flush();
}

void smokeLayerWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    blendBand(job, st, [&](int x, int y, std::size_t, const MP_float3 &s) {
        const float d = st.accumulation[std::size_t(x) * st.height + y];
        const float o = MP_maxf(0.0f, 1.0f - std::sqrt(MP_maxf(0.0f, d * 3.0f)));
        return MP_float3{(1.0f - o) * st.colour[0] + o * s.x, (1.0f - o) * st.colour[1] + o * s.y,
                         (1.0f - o) * st.colour[2] + o * s.z};
    });
}

// --- SoftKirlian and FluidKirlian ---------------------------------------------------------

// Mean colour along a path from (x + 0.5, y + 0.5) accelerated by the map;
// `transposed` selects the element layout of source, map and trace buffer.
template <bool Transposed> void smearTraceWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const int W = st.width, H = st.height;
    auto elem = [W, H](int x, int y) {
        return Transposed ? std::size_t(x) * H + std::size_t(y) : std::size_t(y) * W + std::size_t(x);
    };
    const int outer = Transposed ? H : W;
    for (int r = job.ystart; r < job.yend; ++r) {
        for (int c = job.index; c < outer; c += job.count) {
            const int x = Transposed ? r : c, y = Transposed ? c : r;
            float g = 1.0f;
            if (st.geometry)
                g = MP_getGeometryOpacity(x, y, W, H, st.geometryRow, st.params);
            const int n = MP_max(1, int(float(st.traceLength) * g));
            std::int64_t sum[3] = {0, 0, 0};
            int count = 0;
            // Adds the source at element i to the sums; its map entry.
            auto gather = [&](std::size_t i) {
                const unsigned short *s = st.first + i * 3;
                sum[0] += s[0];
                sum[1] += s[1];
                sum[2] += s[2];
                ++count;
                return st.map + i * 3;
            };
            if (st.fixedPoint) {
                // int((x + 0.5) x 32767), exactly.
                walkFixed(std::int64_t(x) * 32767 + 16383, std::int64_t(y) * 32767 + 16383, 0, 0, n, W, H,
                          [&](int, std::int64_t px, std::int64_t py, std::int64_t &VX, std::int64_t &VY) {
                              const std::size_t i = elem(int(px), int(py));
                              gather(i);
                              pushFixed(st, i, VX, VY);
                          });
            } else {
                walkFloat(float(x) + 0.5f, float(y) + 0.5f, 0.0f, 0.0f, n, W, H,
                          [&](int, int px, int py, float &vx, float &vy) {
                              const unsigned short *d = gather(elem(px, py));
                              vx += float(int(d[0]) - 32767) * st.rescale[0] / 65535.0f + st.rescale[1];
                              vy += float(int(d[2]) - 32767) * st.rescale[2] / 65535.0f + st.rescale[3];
                          });
            }
            const float inv = count > 0 ? 1.0f / float(count) : 1.0f;
            float *out = st.trace + elem(x, y) * 3;
            out[0] = float(sum[0]) * inv;
            out[1] = float(sum[1]) * inv;
            out[2] = float(sum[2]) * inv;
        }
    }
}

// The fast fixed-point tracing: eight paths from neighbouring start pixels
// of a row step side by side in the lanes of AVX2 registers, each lane
// reading its pixel and map entry with gathers (three for the eight: the
// source's channels 0 | 1 and 1 | 2, the map's two pushes). Sums and step
// counts are integers (a 32-bit lane holds kSmearLanesMaxSteps sums of
// 16-bit values), so each path's mean is the plain one whatever the order.
// A task takes a contiguous share of the wave's columns in blocks
// kSmearBlock columns wide: paths stay near their start, so a block's paths
// read the same few hundred kilobytes over and over instead of a band
// across the whole picture.
constexpr int kSmearBlock = 64;
constexpr int kSmearLanesMaxSteps = 4096;

// The paths from the walked row r's columns c0 + l, l below `lanes` (at most
// eight); walked row and column are picture row and column, or column and
// row in the transposed layout.
template <bool Transposed>
MP_TARGET_AVX2 void smearEight(const GlowState &st, int r, int c0, int lanes)
{
    const int W = st.width, H = st.height;
    alignas(32) std::int32_t cnt[8];
    alignas(32) std::uint32_t sum[3][8];
    const int n = st.traceLength;
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i across = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_add_epi32(_mm256_set1_epi32(c0), lane),
                                                               _mm256_set1_epi32(32767)),
                                            _mm256_set1_epi32(16383));
    const __m256i along = _mm256_set1_epi32(r * 32767 + 16383);
    __m256i X = Transposed ? along : across, Y = Transposed ? across : along;
    __m256i VX = _mm256_setzero_si256(), VY = VX, S0 = VX, S1 = VX, S2 = VX, C = VX;
    const __m256i wv = _mm256_set1_epi32(W), hv = _mm256_set1_epi32(H);
    const __m256i low = _mm256_set1_epi32(0xffff), neutral = _mm256_set1_epi32(32767);
    const __m256i outer = _mm256_set1_epi32(Transposed ? H : W);
    const int *const src = reinterpret_cast<const int *>(st.first);
    const int *const src12 = reinterpret_cast<const int *>(st.first + 1);
    const int *const map = reinterpret_cast<const int *>(st.map);
    __m256i alive = _mm256_cmpgt_epi32(_mm256_set1_epi32(lanes), lane);
    for (int k = 0; k < n; ++k) {
        // Positions are below 2^30 while inside; a negative one shifts to
        // 2^16 or more, beyond every side of the fixed-point range.
        const __m256i px = _mm256_srli_epi32(X, 15), py = _mm256_srli_epi32(Y, 15);
        const __m256i inside = _mm256_and_si256(_mm256_cmpgt_epi32(wv, px), _mm256_cmpgt_epi32(hv, py));
        alive = _mm256_and_si256(alive, inside);
        if (_mm256_testz_si256(alive, alive))
            break;
        const __m256i e = Transposed ? _mm256_add_epi32(_mm256_mullo_epi32(px, outer), py)
                                     : _mm256_add_epi32(_mm256_mullo_epi32(py, outer), px);
        // Element e starts at byte 6e: the source's words at 6e and 6e + 2
        // hold channels 0 | 1 and 1 | 2, nothing past the element is read;
        // the map's word at 6e holds its pushes (see swapMapWorker).
        const __m256i at = _mm256_and_si256(_mm256_add_epi32(_mm256_add_epi32(e, e), e), alive);
        const __m256i zero = _mm256_setzero_si256();
        const __m256i a01 = _mm256_mask_i32gather_epi32(zero, src, at, alive, 2);
        const __m256i a12 = _mm256_mask_i32gather_epi32(zero, src12, at, alive, 2);
        const __m256i m02 = _mm256_mask_i32gather_epi32(zero, map, at, alive, 2);
        S0 = _mm256_add_epi32(S0, _mm256_and_si256(a01, low));
        S1 = _mm256_add_epi32(S1, _mm256_srli_epi32(a01, 16));
        S2 = _mm256_add_epi32(S2, _mm256_srli_epi32(a12, 16));
        C = _mm256_sub_epi32(C, alive);
        VX = _mm256_add_epi32(VX, _mm256_and_si256(_mm256_sub_epi32(_mm256_and_si256(m02, low), neutral), alive));
        VY = _mm256_add_epi32(VY, _mm256_and_si256(_mm256_sub_epi32(_mm256_srli_epi32(m02, 16), neutral), alive));
        X = _mm256_add_epi32(X, VX);
        Y = _mm256_add_epi32(Y, VY);
    }
    _mm256_store_si256(reinterpret_cast<__m256i *>(cnt), C);
    _mm256_store_si256(reinterpret_cast<__m256i *>(sum[0]), S0);
    _mm256_store_si256(reinterpret_cast<__m256i *>(sum[1]), S1);
    _mm256_store_si256(reinterpret_cast<__m256i *>(sum[2]), S2);
    for (int l = 0; l < lanes; ++l) {
        const int x = Transposed ? r : c0 + l, y = Transposed ? c0 + l : r;
        const float inv = cnt[l] > 0 ? 1.0f / float(cnt[l]) : 1.0f;
        const std::size_t o = Transposed ? std::size_t(x) * H + std::size_t(y) : std::size_t(y) * W + std::size_t(x);
        float *out = st.trace + o * 3;
        out[0] = float(std::int64_t(sum[0][l])) * inv;
        out[1] = float(std::int64_t(sum[1][l])) * inv;
        out[2] = float(std::int64_t(sum[2][l])) * inv;
    }
}

template <bool Transposed> void smearTraceLanes(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    const int outer = Transposed ? st.height : st.width;
    const int count = MP_max(1, job.count);
    const int cb = int(std::int64_t(outer) * job.index / count), ce = int(std::int64_t(outer) * (job.index + 1) / count);
    for (int b0 = cb; b0 < ce; b0 += kSmearBlock) {
        const int b1 = MP_min(ce, b0 + kSmearBlock);
        for (int r = job.ystart; r < job.yend; ++r)
            for (int c0 = b0; c0 < b1; c0 += 8)
                smearEight<Transposed>(st, r, c0, MP_min(8, b1 - c0));
    }
}

// Whether the lanes can trace this picture: fixed-point stepping, AVX2, one
// path length for all (no geometry), paths short enough for 32-bit sums and
// velocities, and fewer than 2^31 / 3 elements.
bool smearLanesFit(const GlowState &st)
{
    // The gathers take the 16-bit word index 3e of element e as a signed
    // 32-bit number.
    return MP_HAVE_AVX2_TARGET && MP_useAvx2() && st.fixedPoint && !st.geometry
        && st.traceLength <= kSmearLanesMaxSteps && std::int64_t(st.width) * st.height * 3 <= INT32_MAX;
}

inline MP_float3 smearEffect(const GlowState &st, std::size_t e)
{
    const float *t = st.trace + e * 3;
    return {t[0] / 65535.0f, t[1] / 65535.0f, t[2] / 65535.0f};
}

void softKirlianLayerWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    blendBand(job, st, [&](int, int, std::size_t i, const MP_float3 &) { return smearEffect(st, i); });
}

void fluidKirlianLayerWorker(TaskFuncParams job)
{
    const GlowState &st = *static_cast<const GlowState *>(job.shared);
    forEachPixel(job, st, [&](int x, int y, std::size_t i) {
        layerTail(st, x, y, i, colourAt(st.first, i), smearEffect(st, std::size_t(x) * st.height + y));
    });
}

// Start of every glow top: the state cleared, the picture size, the block.
GlowState &beginState(int width, int height, MP_Params *params, int geometryRow)
{
    GlowState &st = s_glow;
    st = GlowState{};
    st.width = width;
    st.height = height;
    st.params = params;
    st.geometryRow = geometryRow;
    st.fixedPoint = width <= kFixedLimit && height <= kFixedLimit;
    return st;
}

bool prepareGeometry(GlowState &st, int width, int height, int row, MP_Params *params)
{
    if (MP_prepareGeometrySets(width, height, row, params) != 0)
        return false;
    st.geometry = params->geometry_needed != 0;
    return true;
}

std::int64_t pixels(int width, int height) { return std::int64_t(width) * std::int64_t(height); }

// What the tracing glows (Kirlian, fire, smoke) start from: the first
// operator's picture (Kirlian: smoothed, kept in `first`; fire and smoke:
// local contrast, dropped once it gave the map); the direction map over it in
// `map`; a deposit plane of `depositsPerPixel` counters a pixel (not
// cleared); the scratch buffer's luminance plane; the state with the
// geometry of row 9, pointed at map and deposits.
struct TracingStart {
    Buffer<unsigned short> first;
    Buffer<unsigned short> map;
    Buffer<std::int64_t> deposits;
    GlowState *st = nullptr;
    std::int64_t n = 0; // pixels
};

// A tracing glow's top, on its start.
using TracingTop = int (*)(TracingStart &t, int width, int height, unsigned short *src, unsigned short *dst,
                           const MP_Params *params);

// A tracing glow: the call checked, its start made, then its top. 0, the
// call check's, the first operator's or the top's result, or -1 when memory
// or the geometry fails.
int runTracing(TracingTop top, bool smoothFirst, int depositsPerPixel, int width, int height, unsigned short *src,
               unsigned short *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    TracingStart t;
    t.n = pixels(width, height);
    t.first = allocate<unsigned short>(t.n * 3);
    if (!t.first)
        return -1;
    const float psf = previewScale(params), ukm = kernelMultiplier(params);
    const int rc = smoothFirst ? runFirstOperator(MP_calcPixelImageSmooth, width, height, src, t.first.get(), srcBpp,
                                                  dstBpp, params, 0.1f, MP_paramValue(params, 0, 0),
                                                  int(psf * 50.0f * ukm))
                               : runFirstOperator(MP_calcPixelLocalContrast, width, height, src, t.first.get(), srcBpp,
                                                  dstBpp, params, 0.2f, 0.0f, -1);
    if (rc)
        return rc;
    t.map = allocate<unsigned short>(t.n * 3);
    t.deposits = allocate<std::int64_t>(t.n * depositsPerPixel);
    if (!t.map || !t.deposits || !MP_getScratchBuffer(t.n * 4))
        return -1;
    t.st = &beginState(width, height, params, 9);
    if (!prepareGeometry(*t.st, width, height, 9, params))
        return -1;
    if (MP_calcGlowDirectionMap(width, height, t.first.get(), t.map.get(), discRadius(params), blurSize(params),
                                params) != 0)
        return -1;
    if (!smoothFirst)
        t.first.reset();
    t.st->map = t.map.get();
    t.st->deposits = t.deposits.get();
    return top(t, width, height, src, dst, params);
}

// Sliders 0..6.
void readSliders(const MP_Params *params, float s[7])
{
    for (int i = 0; i < 7; ++i)
        s[i] = MP_paramValue(params, i, 0);
}

// A trace's first weight from its strength and its decay a step from its
// length.
void setWeights(GlowState &st, float strength, float length, float psf)
{
    st.weight0 = strength / std::sqrt(psf) * 2.0f * 0.006f + 0.001f;
    st.decay = std::sqrt(length) * std::sqrt(psf) * 0.01f + 0.989f;
}

// The deposits, `count` of them, as floats for the composite of `src` into
// `dst`, with the layer mode and opacity of row 8.
float *beginComposite(GlowState &st, std::size_t count, unsigned short *src, unsigned short *dst,
                      const MP_Params *params)
{
    float *acc = depositsToFloats(st.deposits, count);
    st.accumulation = acc;
    st.first = src;
    st.second = dst;
    readLayer(st, params);
    return acc;
}

// --- tops -------------------------------------------------------------------------------------

int kirlian(TracingStart &t, int width, int height, unsigned short *src, unsigned short *dst, const MP_Params *params)
{
    const float psf = previewScale(params);
    float s[7];
    readSliders(params, s);
    GlowState &st = *t.st;
    auto *noise = static_cast<short *>(MP_getScratchBuffer(t.n * 4));
    if (!noise)
        return -1;
    MP_setRandomSeed(305419896u);
    for (std::int64_t i = 0; i < t.n * 2; ++i)
        noise[i] = short(MP_getRandom() * 2 - 32767);
    zeroRows(st.deposits, std::size_t(width) * 3 * sizeof(std::int64_t), height);

    const float d = (1.0f - s[4]) * 2.0f - 1.0f;
    setWeights(st, s[2], s[1], psf);
    st.bias = d * 5.0f;
    st.cohesion = MP_signf(d) * (s[5] * 2.0f - 1.0f) * (-0.01f) * 5.0f;
    st.noise = s[6] * 0.02f;
    unitColour(st.target, params);
    st.smoothed = t.first.get();
    st.noiseVectors = noise;
    tracingWaves(&kirlianStreakWorker, height, 2, false);
    t.map.reset();

    float *acc = beginComposite(st, std::size_t(t.n) * 3, src, dst, params);
    normalisePeak(acc, std::size_t(t.n) * 3, s[2] * s[2] * 12.0f * (psf + 1.0f) + 0.25f);
    st.base = s[3];
    const bool layer = st.method > 0 || st.opacity < 1.0f || st.geometry;
    simpleBands(layer ? &kirlianLayerWorker : &kirlianWorker, height);
    return 0;
}

int fire(TracingStart &t, int width, int height, unsigned short *src, unsigned short *dst, const MP_Params *params)
{
    Buffer<unsigned short> T = allocate<unsigned short>(t.n * 3);
    if (!T)
        return -1;
    const float psf = previewScale(params);
    float s[7];
    readSliders(params, s);
    GlowState &st = *t.st;
    unsigned short *map = t.map.get();
    const float h = (s[5] + 0.1f) * 0.1f;
    if (st.fixedPoint) {
        st.second = map;
        st.rescale[0] = h;
        st.rescale[2] = h;
        simpleBands(&rescaleWorker, height);
    }
    transpose(src, T.get(), width, height, false);
    transpose(map, T.get(), width, height, false);
    zeroRows(st.deposits, std::size_t(width) * 3 * sizeof(std::int64_t), height);

    st.first = src;
    unitColour(st.target, params);
    setWeights(st, s[2], s[1], psf);
    st.cohesion = h;
    st.bias = (s[4] * 2.0f - 1.0f) * 1.5f;
    tracingWaves(&fireFlameWorker, width, 8, false);
    transpose(src, T.get(), width, height, true);
    T.reset();

    float *acc = beginComposite(st, std::size_t(t.n) * 3, src, dst, params);
    normalisePeak(acc, std::size_t(t.n) * 3, s[2] * s[2] * 10.0f * (psf + 1.0f) + 0.25f);
    st.base = 1.0f - s[3] * 0.5f;
    const int Sa = int(std::sqrt(psf) * float(width + height) * 0.2f);
    simpleBands(Sa >= 1 ? &fireWorker : &fireLayerWorker, height);
    if (Sa > 0) {
        MP_MT_BlurRGBFloatBufferKernelSize(Sa, 5, height, width, acc, acc, 12, 12);
        // The aura goes over the first composite, also when source and
        // destination are different buffers.
        st.first = dst;
        st.base = s[3] * 2.0f;
        simpleBands(&fireLayerWorker, height);
    }
    return 0;
}

int smoke(TracingStart &t, int width, int height, unsigned short *src, unsigned short *dst, const MP_Params *params)
{
    GlowState &st = *t.st;
    const float psf = previewScale(params);
    float s[7];
    readSliders(params, s);

    const float g = s[5] + 0.1f;
    MP_smokeWaveFrequencies(width, height, g, s[6], s_waves.f);
    // The table is a shortcut only: without it the same sums are evaluated
    // directly, with the same arguments.
    Buffer<float> table = allocate<float>((std::int64_t(width) + height) * 8);
    if (table) {
        TaskFuncParams job{};
        job.buf1 = table.get();
        MP_runBands(&smokeTableWorker, job, width + height, threads());
    }
    s_waves.table = table.get();
    st.cohesion = (s[4] + 0.1f) * 0.2f;
    st.noise = g;
    // The fast trails work each flow out where they step; the plain ones
    // read it from a plane made beforehand.
    const bool field = !MP_fastPaths() || !table;
    if (field) {
        auto *flow = static_cast<float *>(MP_getScratchBuffer(t.n * 16));
        if (!flow)
            return -1;
        st.trace = flow;
        simpleBands(&smokeFlowWorker, height);
        s_waves.table = nullptr;
        table.reset();
    }

    Buffer<unsigned short> T = allocate<unsigned short>(t.n * 3);
    if (!T) {
        s_waves.table = nullptr;
        return -1;
    }
    transpose(src, T.get(), width, height, false);
    transpose(t.map.get(), T.get(), width, height, false);
    if (field) {
        zeroRows(st.deposits, std::size_t(width) * sizeof(std::int64_t), height);
    } else {
        // The cells take the density plane's place and the high words that
        // of the luminance plane, which the direction map no longer needs.
        s_cells.cells = reinterpret_cast<SmokeCell *>(st.deposits);
        s_cells.high = static_cast<std::uint32_t *>(MP_getScratchBuffer(t.n * 4));
        simpleBands(&smokeCellsWorker, width);
    }
    const float w = s[2] * 1.2f;
    setWeights(st, w * w, 0.5f, psf);
    st.bias = (s[3] * 2.0f - 1.0f) * 1.5f;
    if (field)
        tracingWaves(&smokeTrailWorker, width, 8, true);
    else
        tracingWaves(&smokeTrailsFast, width, 8, true, &s_smokeClaim);
    if (!field)
        simpleBands(&smokeSumsWorker, width);
    s_cells = SmokeCells{};
    s_waves.table = nullptr;
    table.reset();
    transpose(src, T.get(), width, height, true);
    T.reset();

    float *dens = beginComposite(st, std::size_t(t.n), src, dst, params);
    MP_BlurFloatBufferKernelSize(2 * blurSize(params) + 6, 3, height, width, dens, dens, 4, 4);
    st.colour[0] = MP_paramValue(params, 7, 2);
    st.colour[1] = MP_paramValue(params, 7, 3);
    st.colour[2] = MP_paramValue(params, 7, 4);
    simpleBands(&smokeLayerWorker, height);
    return 0;
}

// SoftKirlian (transposed = false) and FluidKirlian (true).
int smear(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool fluid)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const std::int64_t n = pixels(width, height);
    const float psf = previewScale(params);
    GlowState &st = beginState(width, height, params, 4);
    if (!prepareGeometry(st, width, height, 4, params))
        return -1;
    st.traceLength = MP_max(1, int(std::sqrt(psf) * MP_paramValue(params, 1, 0) * 100.0f));
    // The lanes keep map and means in the engine's scratch buffer: means
    // (12 bytes a pixel) from its start, where the direction map's
    // luminance plane lies while the map is made, the map (6 bytes a pixel)
    // after them. After the first run their pages are there already instead
    // of being faulted in and cleared by the system on every run. The lanes
    // write every mean, so the means are not cleared first.
    const bool lanes = smearLanesFit(st);
    Buffer<unsigned short> D;
    Buffer<float> Tb;
    unsigned short *map = nullptr;
    float *trace = nullptr;
    if (lanes) {
        auto *scratch = static_cast<unsigned char *>(MP_getScratchBuffer(n * 18));
        if (!scratch)
            return -1;
        trace = reinterpret_cast<float *>(scratch);
        map = reinterpret_cast<unsigned short *>(scratch + n * 12);
    } else {
        D = allocate<unsigned short>(n * 3);
        if (!D || !MP_getScratchBuffer(n * 4))
            return -1;
        map = D.get();
    }
    if (MP_calcGlowDirectionMap(width, height, src, map, discRadius(params), blurSize(params), params) != 0)
        return -1;
    Buffer<unsigned short> T;
    if (fluid) {
        T = allocate<unsigned short>(n * 3);
        if (!T)
            return -1;
    }
    if (!lanes) {
        Tb = allocate<float>(n * 3);
        trace = Tb.get();
        if (!trace)
            return -1;
    }
    const float h = (MP_paramValue(params, 2, 0) - 0.5f) * 2.0f;
    st.rescale[0] = fluid ? 2.0f * h : h;
    st.rescale[2] = h;
    st.rescale[3] = fluid ? -0.15f : 0.0f;
    if (st.fixedPoint) {
        st.second = map;
        simpleBands(&rescaleWorker, height);
        if (lanes)
            simpleBands(&swapMapWorker, height);
    }
    if (fluid) {
        transpose(src, T.get(), width, height, false);
        transpose(map, T.get(), width, height, false);
    }
    if (!lanes)
        zeroRows(trace, std::size_t(width) * 3 * sizeof(float), height);
    st.first = src;
    st.map = map;
    st.trace = trace;
    if (fluid)
        tracingWaves(lanes ? &smearTraceLanes<true> : &smearTraceWorker<true>, width, 32, false);
    else
        tracingWaves(lanes ? &smearTraceLanes<false> : &smearTraceWorker<false>, height, 8, false);
    D.reset();
    if (fluid) {
        transpose(src, T.get(), width, height, true);
        T.reset();
    }
    st.first = src;
    st.second = dst;
    // The combo row of these two is row 3.
    st.method = int(MP_paramValue(params, 3, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    st.opacity = MP_paramValue(params, 3, 1, 0.0f, 100.0f) * 0.01f;
    simpleBands(fluid ? &fluidKirlianLayerWorker : &softKirlianLayerWorker, height);
    return 0;
}

} // namespace mpglow
} // namespace

int MP_calcPixelSoftKirlian(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mpglow::smear(width, height, src, dst, params, false);
}

int MP_calcPixelFluidKirlian(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    return mpglow::smear(width, height, src, dst, params, true);
}

int MP_calcPixelKirlian(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                        MP_Params *params)
{
    return mpglow::runTracing(&mpglow::kirlian, true, 3, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelFire(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                     MP_Params *params)
{
    return mpglow::runTracing(&mpglow::fire, false, 3, width, height, src, dst, srcBpp, dstBpp, params);
}

int MP_calcPixelSmoke(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                      MP_Params *params)
{
    return mpglow::runTracing(&mpglow::smoke, false, 1, width, height, src, dst, srcBpp, dstBpp, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_glow()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelKirlian", .place = 162, .run = MP_calcPixelKirlian, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(25), .geometryRow = 9},
        {.name = "MP_calcPixelFire", .place = 163, .run = MP_calcPixelFire, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(25), .geometryRow = 9},
        {.name = "MP_calcPixelSmoke", .place = 164, .run = MP_calcPixelSmoke, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(25), .geometryRow = 9},
        {.name = "MP_calcPixelSoftKirlian", .place = 165, .run = MP_calcPixelSoftKirlian, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(25), .geometryRow = 4},
        {.name = "MP_calcPixelFluidKirlian", .place = 166, .run = MP_calcPixelFluidKirlian, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloScaled(25), .geometryRow = 4},
    };
    return kOperators;
}
