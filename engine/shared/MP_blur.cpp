#include "engine/shared/MP_blur.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

namespace {
namespace mpblur {

// Running sums are kept in 64 bits: the window of a wide image (radius up to
// width - 1) times 65535 no longer fits 32 bits, and for every window that
// does fit the results are the same.
template <typename T> using Acc = std::conditional_t<std::is_floating_point_v<T>, float, std::int64_t>;

// A moving window from x - left to x + right, and its divisor.
struct Window {
    int left = 0;
    int right = 0;
    std::int64_t factor = 0; // floor(65536 / window length), integer data
    float inv = 0.0f;        // 1 / window length, float data
};

// The pre-smoothing blur averages an even window, x - r + 1 .. x + r.
Window evenWindow(int r)
{
    Window w;
    w.left = r - 1;
    w.right = r;
    w.factor = 65536 / (2 * r);
    w.inv = 1.0f / float(2 * r);
    return w;
}

Window symmetricWindow(int r)
{
    Window w;
    w.left = r;
    w.right = r;
    w.factor = 65536 / (2 * r + 1);
    w.inv = 1.0f / float(2 * r + 1);
    return w;
}

template <typename T> inline T divide(Acc<T> sum, const Window &w)
{
    if constexpr (std::is_floating_point_v<T>)
        return sum * w.inv;
    else
        return T(((sum >> 8) * w.factor) >> 8);
}

template <bool Wrap> inline int edgeIndex(int i, int n)
{
    if constexpr (Wrap) {
        const int m = i % n;
        return m < 0 ? m + n : m;
    } else {
        return i < 0 ? 0 : (i >= n ? n - 1 : i);
    }
}

// One line of n samples at the given stride (C for rows, width x C for
// columns); channel c of each element is processed when bit c of Mask is set.
template <typename T, int C, unsigned Mask, bool Wrap>
void blurRow(const T *s, T *d, int n, const Window &w)
{
    Acc<T> sum[C] = {};
    for (int c = 0; c < C; ++c) {
        if (!(Mask & (1u << c)))
            continue;
        if constexpr (Wrap) {
            for (int i = -w.left; i <= w.right; ++i)
                sum[c] += s[edgeIndex<true>(i, n) * C + c];
        } else {
            sum[c] = Acc<T>(w.left) * Acc<T>(s[c]);
            for (int i = 0; i <= w.right; ++i)
                sum[c] += s[edgeIndex<false>(i, n) * C + c];
        }
    }
    for (int x = 0; x < n; ++x) {
        const int in = edgeIndex<Wrap>(x + w.right + 1, n) * C;
        const int out = edgeIndex<Wrap>(x - w.left, n) * C;
        for (int c = 0; c < C; ++c) {
            if (!(Mask & (1u << c)))
                continue;
            d[x * C + c] = divide<T>(sum[c], w);
            sum[c] += s[in + c];
            sum[c] -= s[out + c];
        }
    }
}

// Columns x0..x1 of a whole image, row by row so that memory is read and
// written contiguously; sums holds one running sum per sample of the range.
template <typename T, int C, unsigned Mask, bool Wrap>
void blurColumns(const T *s, T *d, int width, int height, int x0, int x1, const Window &w, Acc<T> *sums)
{
    const std::size_t stride = std::size_t(width) * C;
    const int j0 = x0 * C;
    const int j1 = x1 * C;
    auto row = [&](int y) { return s + std::size_t(y) * stride; };
    for (int j = j0; j < j1; ++j)
        sums[j - j0] = 0;
    if constexpr (Wrap) {
        for (int i = -w.left; i <= w.right; ++i) {
            const T *r = row(edgeIndex<true>(i, height));
            for (int j = j0; j < j1; ++j)
                if (Mask & (1u << (j % C)))
                    sums[j - j0] += r[j];
        }
    } else {
        const T *r0 = row(0);
        for (int j = j0; j < j1; ++j)
            if (Mask & (1u << (j % C)))
                sums[j - j0] = Acc<T>(w.left) * Acc<T>(r0[j]);
        for (int i = 0; i <= w.right; ++i) {
            const T *r = row(edgeIndex<false>(i, height));
            for (int j = j0; j < j1; ++j)
                if (Mask & (1u << (j % C)))
                    sums[j - j0] += r[j];
        }
    }
    for (int y = 0; y < height; ++y) {
        T *o = d + std::size_t(y) * stride;
        const T *in = row(edgeIndex<Wrap>(y + w.right + 1, height));
        const T *out = row(edgeIndex<Wrap>(y - w.left, height));
        if constexpr (Mask == (1u << C) - 1u) {
            for (int j = j0; j < j1; ++j) {
                Acc<T> &sum = sums[j - j0];
                o[j] = divide<T>(sum, w);
                sum += in[j];
                sum -= out[j];
            }
        } else {
            for (int j = j0; j < j1; ++j) {
                if (!(Mask & (1u << (j % C))))
                    continue;
                Acc<T> &sum = sums[j - j0];
                o[j] = divide<T>(sum, w);
                sum += in[j];
                sum -= out[j];
            }
        }
    }
}

// Shared state of one parallel pass, read by its tasks through `shared`.
template <typename T> struct PassJob {
    const T *src = nullptr;
    T *dst = nullptr;
    int width = 0;
    int height = 0;
    Window window;
    Acc<T> *sums = nullptr; // width x C running sums, sliced by column range
};

template <typename T, int C, unsigned Mask> void horizontalTask(TaskFuncParams p)
{
    const auto *job = static_cast<const PassJob<T> *>(p.shared);
    const std::size_t stride = std::size_t(job->width) * C;
    for (int y = p.ystart; y < p.yend; ++y)
        blurRow<T, C, Mask, false>(job->src + y * stride, job->dst + y * stride, job->width, job->window);
}

template <typename T, int C, unsigned Mask> void verticalTask(TaskFuncParams p)
{
    const auto *job = static_cast<const PassJob<T> *>(p.shared);
    blurColumns<T, C, Mask, false>(job->src, job->dst, job->width, job->height, p.xstart, p.xend, job->window,
                                   job->sums + std::size_t(p.xstart) * C);
}

template <typename T, int C, unsigned Mask>
void parallelHorizontal(const T *src, T *dst, int width, int height, const Window &w)
{
    PassJob<T> job;
    MP_setBandFrame(job, width, height, src, dst);
    job.window = w;
    TaskFuncParams p{};
    p.shared = &job;
    p.xstart = 0;
    p.xend = width;
    MP_runBands(horizontalTask<T, C, Mask>, p, height, MP_UI_GetThreadCount());
}

// A column pass: the columns split evenly over the worker threads, every
// task walking all rows of its columns.
void runColumnTasks(MP_WorkerFunc task, TaskFuncParams p, int width, int height)
{
    p.ystart = 0;
    p.yend = height;
    const int n = MP_UI_GetThreadCount();
    p.count = n;
    MP_CallerBand caller(task);
    for (int i = 0; i < n; ++i) {
        p.index = i;
        p.xstart = int(std::int64_t(i) * width / n);
        p.xend = int(std::int64_t(i + 1) * width / n);
        if (p.xend > p.xstart)
            caller.start(p);
    }
    caller.finish();
}

template <typename T, int C, unsigned Mask>
void parallelVertical(const T *src, T *dst, int width, int height, const Window &w, Acc<T> *sums)
{
    PassJob<T> job;
    MP_setBandFrame(job, width, height, src, dst);
    job.window = w;
    job.sums = sums;
    TaskFuncParams p{};
    p.shared = &job;
    runColumnTasks(verticalTask<T, C, Mask>, p, width, height);
}

// Planes of 16-bit samples in 32-bit sums. A window of n samples sums to at
// most n x 65535, and with one sample more while the window moves; that fits
// 32 bits unsigned while n + 1 <= 65536, and the fixed-point divide stays
// below 2^24 ((sum >> 8) x floor(65536 / n)), so the same integers come out
// as from the 64-bit sums, with no branch for the edges inside the image.
bool planeFits32(const Window &w) { return std::int64_t(w.left) + w.right + 2 <= 65536; }

inline unsigned short planeDivide(std::uint32_t sum, std::uint32_t factor)
{
    return (unsigned short)(((sum >> 8) * factor) >> 8);
}

// Slides a window along n samples, calling step(x, coming, leaving) for
// every output x: the edge tests are made only near the two ends, so the
// long middle stretch runs without them.
template <class Step>
inline void slideWindow(int n, const Window &w, Step &step)
{
    int x = 0;
    const int leftEdge = std::min(n, w.left); // the sample leaving is the first
    for (; x < leftEdge; ++x)
        step(x, std::min(x + w.right + 1, n - 1), 0);
    const int rightEdge = std::max(x, n - 1 - w.right); // from here the sample coming is the last
    for (; x < rightEdge; ++x)
        step(x, x + w.right + 1, x - w.left);
    for (; x < n; ++x)
        step(x, n - 1, x - w.left);
}

void planeRow32(const unsigned short *s, unsigned short *d, int n, const Window &w)
{
    const std::uint32_t f = std::uint32_t(w.factor);
    std::uint32_t sum = std::uint32_t(w.left) * s[0];
    for (int i = 0; i <= w.right; ++i)
        sum += s[i < n ? i : n - 1];
    auto step = [&](int x, int in, int out) {
        d[x] = planeDivide(sum, f);
        sum += s[in];
        sum -= s[out];
    };
    slideWindow(n, w, step);
}

// One output row of the column pass over columns j .. end - 1: the quotient
// of each running sum, then the sample coming in added and the one leaving
// taken off. Returns the first column left to the plain loop.
#if MP_HAVE_AVX2_TARGET
MP_TARGET_AVX2 int planeColumnsRowAvx2(std::uint32_t *sums, unsigned short *o, const unsigned short *in,
                                       const unsigned short *out, int j, int end, std::uint32_t factor)
{
    const __m256i f = _mm256_set1_epi32(int(factor));
    for (; j + 16 <= end; j += 16) {
        __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums + j));
        __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(sums + j + 8));
        const __m256i q0 = _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(s0, 8), f), 8);
        const __m256i q1 = _mm256_srli_epi32(_mm256_mullo_epi32(_mm256_srli_epi32(s1, 8), f), 8);
        // Quotients are at most 65535: the pack does not saturate.
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(o + j),
                            _mm256_permute4x64_epi64(_mm256_packus_epi32(q0, q1), 0xD8));
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(in + j));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(out + j));
        s0 = _mm256_sub_epi32(_mm256_add_epi32(s0, _mm256_cvtepu16_epi32(_mm256_castsi256_si128(a))),
                              _mm256_cvtepu16_epi32(_mm256_castsi256_si128(b)));
        s1 = _mm256_sub_epi32(_mm256_add_epi32(s1, _mm256_cvtepu16_epi32(_mm256_extracti128_si256(a, 1))),
                              _mm256_cvtepu16_epi32(_mm256_extracti128_si256(b, 1)));
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(sums + j), s0);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(sums + j + 8), s1);
    }
    return j;
}
#endif

void planeColumns32(const unsigned short *s, unsigned short *d, int width, int height, int x0, int x1,
                    const Window &w, std::uint32_t *sums)
{
    const std::size_t stride = std::size_t(width);
    const std::uint32_t f = std::uint32_t(w.factor);
    auto row = [&](int y) { return s + std::size_t(y) * stride; };
    const unsigned short *r0 = row(0);
    for (int j = x0; j < x1; ++j)
        sums[j - x0] = std::uint32_t(w.left) * r0[j];
    for (int i = 0; i <= w.right; ++i) {
        const unsigned short *r = row(i < height ? i : height - 1);
        for (int j = x0; j < x1; ++j)
            sums[j - x0] += r[j];
    }
#if MP_HAVE_AVX2_TARGET
    const bool avx2 = MP_useAvx2();
#endif
    for (int y = 0; y < height; ++y) {
        unsigned short *o = d + std::size_t(y) * stride + x0;
        const unsigned short *in = row(std::min(y + w.right + 1, height - 1)) + x0;
        const unsigned short *out = row(std::max(y - w.left, 0)) + x0;
        int j = 0;
#if MP_HAVE_AVX2_TARGET
        if (avx2)
            j = planeColumnsRowAvx2(sums, o, in, out, 0, x1 - x0, f);
#endif
        for (; j < x1 - x0; ++j) {
            o[j] = planeDivide(sums[j], f);
            sums[j] += in[j];
            sums[j] -= out[j];
        }
    }
}

struct PlaneJob32 {
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    int width = 0;
    int height = 0;
    Window window;
    std::uint32_t *sums = nullptr;
};

void planeRowsTask32(TaskFuncParams p)
{
    const auto *job = static_cast<const PlaneJob32 *>(p.shared);
    const std::size_t stride = std::size_t(job->width);
    for (int y = p.ystart; y < p.yend; ++y)
        planeRow32(job->src + y * stride, job->dst + y * stride, job->width, job->window);
}

void planeColumnsTask32(TaskFuncParams p)
{
    const auto *job = static_cast<const PlaneJob32 *>(p.shared);
    planeColumns32(job->src, job->dst, job->width, job->height, p.xstart, p.xend, job->window,
                   job->sums + std::size_t(p.xstart));
}

// The rows of a 32-bit pass, split in bands: job.width values a row.
void runRows32(MP_WorkerFunc task, PlaneJob32 job)
{
    TaskFuncParams p{};
    p.shared = &job;
    p.xstart = 0;
    p.xend = job.width;
    MP_runBands(task, p, job.height, MP_UI_GetThreadCount());
}

// The columns of a 32-bit pass: job.width columns of single samples.
void runColumns32(PlaneJob32 job)
{
    TaskFuncParams p{};
    p.shared = &job;
    runColumnTasks(planeColumnsTask32, p, job.width, job.height);
}

// One pass of the plane blur in 32-bit sums, split as the general passes are.
void planePass32(const unsigned short *from, unsigned short *temp, unsigned short *dst, int width, int height,
                 const Window &w, std::uint32_t *sums)
{
    runRows32(planeRowsTask32, PlaneJob32{from, temp, width, height, w, nullptr});
    runColumns32(PlaneJob32{temp, dst, width, height, w, sums});
}

// RGB48 rows in 32-bit sums, one per channel, with the edge tests only
// where the window reaches past an end (the same integers as the 64-bit
// sums under planeFits32).
void rgbRow32(const unsigned short *s, unsigned short *d, int n, const Window &w)
{
    const std::uint32_t f = std::uint32_t(w.factor);
    const std::uint32_t left = std::uint32_t(w.left);
    std::uint32_t s0 = left * s[0], s1 = left * s[1], s2 = left * s[2];
    for (int i = 0; i <= w.right; ++i) {
        const unsigned short *p = s + std::size_t(i < n ? i : n - 1) * 3;
        s0 += p[0];
        s1 += p[1];
        s2 += p[2];
    }
    auto step = [&](int x, int in, int out) {
        unsigned short *o = d + std::size_t(x) * 3;
        const unsigned short *a = s + std::size_t(in) * 3;
        const unsigned short *b = s + std::size_t(out) * 3;
        o[0] = planeDivide(s0, f);
        o[1] = planeDivide(s1, f);
        o[2] = planeDivide(s2, f);
        s0 += a[0];
        s1 += a[1];
        s2 += a[2];
        s0 -= b[0];
        s1 -= b[1];
        s2 -= b[2];
    };
    slideWindow(n, w, step);
}

#if MP_HAVE_AVX2_TARGET
// rgbRow32 with the three channel sums in the lanes of one register: the
// same integer sums and quotients in the same order. A pixel is read as
// four words and written as four (the fourth written word is the next
// pixel's first, rewritten by its own step); the row's last pixel is read
// from the words ending with it and written word by word, so nothing
// outside the row is touched. Rows of one pixel go through rgbRow32.
MP_TARGET_AVX2 inline __m128i rgbPixel32(const unsigned short *s, int i, int n, __m128i last)
{
    if (i == n - 1)
        return last;
    return _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(s + std::size_t(i) * 3)));
}

// The quotient of the sums stored at x, then the pixel `in` added and `out`
// taken off.
MP_TARGET_AVX2 inline void rgbStep32(__m128i &sum, __m128i f, unsigned short *d, int x, const unsigned short *s,
                                     int in, int out, int n, __m128i last)
{
    const __m128i q = _mm_srli_epi32(_mm_mullo_epi32(_mm_srli_epi32(sum, 8), f), 8);
    // Quotients are at most 65535: the pack does not saturate.
    _mm_storel_epi64(reinterpret_cast<__m128i *>(d + std::size_t(x) * 3), _mm_packus_epi32(q, q));
    sum = _mm_sub_epi32(_mm_add_epi32(sum, rgbPixel32(s, in, n, last)), rgbPixel32(s, out, n, last));
}

MP_TARGET_AVX2 void rgbRow32Lanes(const unsigned short *s, unsigned short *d, int n, const Window &w)
{
    const __m128i f = _mm_set1_epi32(int(std::uint32_t(w.factor)));
    const __m128i last = _mm_cvtepu16_epi32(
        _mm_srli_si128(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(s + std::size_t(n) * 3 - 4)), 2));
    __m128i sum = _mm_mullo_epi32(_mm_set1_epi32(int(std::uint32_t(w.left))), rgbPixel32(s, 0, n, last));
    for (int i = 0; i <= w.right; ++i)
        sum = _mm_add_epi32(sum, rgbPixel32(s, i < n ? i : n - 1, n, last));
    // The stretches of slideWindow, the last pixel left out.
    int x = 0;
    const int leftEdge = std::min(n - 1, w.left);
    for (; x < leftEdge; ++x)
        rgbStep32(sum, f, d, x, s, std::min(x + w.right + 1, n - 1), 0, n, last);
    const int rightEdge = std::min(n - 1, std::max(x, n - 1 - w.right));
    for (; x < rightEdge; ++x)
        rgbStep32(sum, f, d, x, s, x + w.right + 1, x - w.left, n, last);
    for (; x < n - 1; ++x)
        rgbStep32(sum, f, d, x, s, n - 1, x - w.left, n, last);
    const __m128i q = _mm_srli_epi32(_mm_mullo_epi32(_mm_srli_epi32(sum, 8), f), 8);
    unsigned short *o = d + std::size_t(n - 1) * 3;
    o[0] = (unsigned short)_mm_extract_epi32(q, 0);
    o[1] = (unsigned short)_mm_extract_epi32(q, 1);
    o[2] = (unsigned short)_mm_extract_epi32(q, 2);
}
#endif

void rgbRowsTask32(TaskFuncParams p)
{
    const auto *job = static_cast<const PlaneJob32 *>(p.shared);
    const std::size_t stride = std::size_t(job->width) * 3;
#if MP_HAVE_AVX2_TARGET
    const bool lanes = job->width > 1 && MP_useAvx2();
#endif
    for (int y = p.ystart; y < p.yend; ++y)
#if MP_HAVE_AVX2_TARGET
        if (lanes)
            rgbRow32Lanes(job->src + y * stride, job->dst + y * stride, job->width, job->window);
        else
#endif
            rgbRow32(job->src + y * stride, job->dst + y * stride, job->width, job->window);
}

// The rows of an RGB48 pass: from into to.
void rgbRows32(const unsigned short *from, unsigned short *to, int width, int height, const Window &w)
{
    runRows32(rgbRowsTask32, PlaneJob32{from, to, width, height, w, nullptr});
}

// The columns of an RGB48 pass: every channel of every pixel is a column of
// its own, so the pass is the plane column pass over three times the width.
void rgbColumns32(const unsigned short *from, unsigned short *to, int width, int height, const Window &w,
                  std::uint32_t *sums)
{
    runColumns32(PlaneJob32{from, to, width * 3, height, w, sums});
}

// How a total size is spread over the passes.
struct PassPlan {
    int perPass = 0;    // radius of each pass before the width limit
    int passes = 0;     // number of passes to try
    int remaining = -1; // >= 0: each pass takes min(remaining, perPass) of it
};

PassPlan dividedPlan(int size, int passes)
{
    PassPlan plan;
    if (passes > 0) {
        plan.perPass = size / passes;
        plan.passes = passes;
    }
    return plan;
}

// Image-sized temporaries take huge pages (MP_allocLarge): far fewer page
// faults on the first touch of a fresh block.
template <typename T> T *allocSamples(std::size_t count)
{
    return static_cast<T *>(MP_allocLarge(std::int64_t(count * sizeof(T))));
}

// Runs the planned passes: horizontal from the pass source into temp, then
// vertical from temp into dst; later passes read dst, so the passes compound.
// temp may be null, then one is allocated for the call. Returns 0, or -1
// when a buffer cannot be allocated (dst then keeps what it held).
template <typename T, int C, unsigned Mask, bool Parallel, bool Wrap>
int runPasses(PassPlan plan, int width, int height, const T *src, T *dst, T *temp)
{
    if (plan.perPass <= 0)
        return 0;
    const std::size_t samples = std::size_t(width) * std::size_t(height) * C;
    T *ownTemp = nullptr;
    if (!temp) {
        ownTemp = allocSamples<T>(samples);
        if (!ownTemp)
            return -1;
        temp = ownTemp;
    }
    Acc<T> *sums = allocSamples<Acc<T>>(std::size_t(width) * C);
    if (!sums) {
        std::free(ownTemp);
        return -1;
    }
    const std::size_t stride = std::size_t(width) * C;
    for (int pass = 0; pass < plan.passes; ++pass) {
        int r = plan.perPass;
        if (plan.remaining >= 0) {
            r = plan.remaining < r ? plan.remaining : r;
            if (r <= 0)
                break;
            plan.remaining -= r;
        }
        if (r > width - 1)
            r = width - 1;
        const Window w = symmetricWindow(r);
        const T *from = pass == 0 ? src : dst;
        if constexpr (std::is_same_v<T, unsigned short> && C == 1 && Mask == 1u && Parallel && !Wrap) {
            if (MP_fastPaths() && planeFits32(w)) {
                // The int64 sums hold twice the room the 32-bit ones need.
                planePass32(from, temp, dst, width, height, w, reinterpret_cast<std::uint32_t *>(sums));
                continue;
            }
        }
        if constexpr (std::is_same_v<T, unsigned short> && C == 3 && Mask == 7u && Parallel && !Wrap) {
            if (MP_fastPaths() && planeFits32(w)) {
                rgbRows32(from, temp, width, height, w);
                rgbColumns32(temp, dst, width, height, w, reinterpret_cast<std::uint32_t *>(sums));
                continue;
            }
        }
        if constexpr (Parallel && !Wrap) {
            parallelHorizontal<T, C, Mask>(from, temp, width, height, w);
            parallelVertical<T, C, Mask>(temp, dst, width, height, w, sums);
        } else {
            for (int y = 0; y < height; ++y)
                blurRow<T, C, Mask, Wrap>(from + y * stride, temp + y * stride, width, w);
            blurColumns<T, C, Mask, Wrap>(temp, dst, width, height, 0, width, w, sums);
        }
    }
    std::free(sums);
    std::free(ownTemp);
    return 0;
}

void copyIfDifferent(const void *src, void *dst, std::size_t bytes)
{
    if (src != dst)
        std::memmove(dst, src, bytes);
}

int rgb48Blur(int size, int passes, int width, int height, unsigned short *src, unsigned short *dst,
              unsigned short *temp, bool needTemp)
{
    if (width <= 0 || height <= 0)
        return MP_BLUR_BAD_SIZE;
    if (!src || !dst)
        return -2;
    if (needTemp && !temp)
        return -1;
    const PassPlan plan = dividedPlan(size, passes);
    if (plan.perPass <= 0) {
        copyIfDifferent(src, dst, std::size_t(width) * std::size_t(height) * 6);
        return 0;
    }
    return runPasses<unsigned short, 3, 7u, true, false>(plan, width, height, src, dst, temp);
}

// One direction only, source to destination. In-place calls go through a
// copy of the source, because a running sum still needs samples that the
// pass has already overwritten.
template <bool Horizontal>
int rgb48SinglePass(int size, int width, int height, unsigned short *src, unsigned short *dst)
{
    if (width <= 0 || height <= 0)
        return MP_BLUR_BAD_SIZE;
    if (!src || !dst)
        return -2;
    if (size <= 0)
        return 0;
    const int r = size > width - 1 ? width - 1 : size;
    const std::size_t samples = std::size_t(width) * std::size_t(height) * 3;
    unsigned short *copy = nullptr;
    const unsigned short *from = src;
    if (src == dst) {
        copy = allocSamples<unsigned short>(samples);
        if (!copy)
            return -1;
        std::memcpy(copy, src, samples * sizeof(unsigned short));
        from = copy;
    }
    int result = 0;
    const Window w = symmetricWindow(r);
    const bool fast = MP_fastPaths() && planeFits32(w);
    if constexpr (Horizontal) {
        if (fast)
            rgbRows32(from, dst, width, height, w);
        else
            parallelHorizontal<unsigned short, 3, 7u>(from, dst, width, height, w);
    } else {
        Acc<unsigned short> *sums = allocSamples<Acc<unsigned short>>(std::size_t(width) * 3);
        if (sums && fast)
            rgbColumns32(from, dst, width, height, w, reinterpret_cast<std::uint32_t *>(sums));
        else if (sums)
            parallelVertical<unsigned short, 3, 7u>(from, dst, width, height, w, sums);
        else
            result = -1;
        std::free(sums);
    }
    std::free(copy);
    return result;
}

// Size and pass count of the operator call form; a pass count below 1 or a
// non-finite quotient blurs nothing.
bool paramsSizeAndPasses(const MP_Params *params, float *size, int *passes)
{
    if (!params)
        return false;
    *size = params->p[0][0];
    const float n = params->p[1][0];
    if (!(n >= 1.0f) || !(*size == *size) || n > 1.0e6f || *size > 1.0e9f || *size < -1.0e9f)
        return false;
    *passes = int(n);
    return true;
}

// The checks of every buffer entry (nothing to do for an empty picture, -2
// without the buffers, -1 without a temp buffer the entry needs), then the
// planned passes.
template <typename T, int C, unsigned Mask, bool Parallel, bool Wrap>
int checkedPasses(PassPlan plan, int width, int height, const T *src, T *dst, T *temp = nullptr,
                  bool needsTemp = false)
{
    if (width <= 0 || height <= 0)
        return 0;
    if (!src || !dst)
        return -2;
    if (needsTemp && !temp)
        return -1;
    return runPasses<T, C, Mask, Parallel, Wrap>(plan, width, height, src, dst, temp);
}

// The checks of the operator call form and its size and pass count: 1 to
// blur, 0 for nothing to do, -2 without the buffers or the block.
int paramsCall(int width, int height, const void *src, const void *dst, const MP_Params *params, float *size,
               int *passes)
{
    if (width <= 0 || height <= 0)
        return 0;
    if (!src || !dst || !params)
        return -2;
    return paramsSizeAndPasses(params, size, passes) ? 1 : 0;
}

// The short-plane forms of the operator call: the size cut evenly over the
// passes, the edges clamped or (Wrap) wrapped.
template <bool Wrap> int shortParamsBlur(int width, int height, short *src, short *dst, const MP_Params *params)
{
    float size = 0.0f;
    int passes = 0;
    if (const int go = paramsCall(width, height, src, dst, params, &size, &passes); go != 1)
        return go;
    PassPlan plan;
    plan.perPass = int(size / float(passes));
    plan.passes = passes;
    return runPasses<short, 1, 1u, false, Wrap>(plan, width, height, src, dst, nullptr);
}

} // namespace mpblur
} // namespace

int MP_MT_BlurRGB48BufferKernelSize(int size, int passes, int width, int height, unsigned short *src,
                                    unsigned short *dst, int, int)
{
    using namespace mpblur;
    return rgb48Blur(size, passes, width, height, src, dst, nullptr, false);
}

int MP_MT_BlurRGB48BufferKernelSizeTemp(int size, int passes, int width, int height, unsigned short *src,
                                        unsigned short *dst, int, int, unsigned short *temp)
{
    using namespace mpblur;
    return rgb48Blur(size, passes, width, height, src, dst, temp, true);
}

int MP_MT_BlurRGB48BufferHorizontal(int size, int width, int height, unsigned short *src, unsigned short *dst, int,
                                    int)
{
    using namespace mpblur;
    return rgb48SinglePass<true>(size, width, height, src, dst);
}

int MP_MT_BlurRGB48BufferVertical(int size, int width, int height, unsigned short *src, unsigned short *dst, int,
                                  int)
{
    using namespace mpblur;
    return rgb48SinglePass<false>(size, width, height, src, dst);
}

int MP_MT_BlurRGB48BufferRedBlue(int size, int passes, int width, int height, unsigned short *src,
                                 unsigned short *dst, int, int)
{
    using namespace mpblur;
    return checkedPasses<unsigned short, 3, 5u, true, false>(dividedPlan(size, passes), width, height, src, dst);
}

int MP_MT_BlurShortBufferKernelSize(int size, int passes, int width, int height, short *src, short *dst, int, int)
{
    using namespace mpblur;
    return checkedPasses<short, 1, 1u, true, false>(dividedPlan(size, passes), width, height, src, dst);
}

int MP_MT_BlurShortBufferKernelSizeTemp(int size, int passes, int width, int height, short *src, short *dst, int,
                                        int, short *temp)
{
    using namespace mpblur;
    return checkedPasses<short, 1, 1u, true, false>(dividedPlan(size, passes), width, height, src, dst, temp, true);
}

int MP_MT_BlurUnsignedShortBufferKernelSize(int size, int passes, int width, int height, unsigned short *src,
                                            unsigned short *dst, int, int)
{
    using namespace mpblur;
    PassPlan plan;
    if (passes > 0 && size > 0) {
        plan.perPass = int((std::int64_t(size) + passes - 1) / passes);
        plan.passes = passes;
        plan.remaining = size;
    }
    return checkedPasses<unsigned short, 1, 1u, true, false>(plan, width, height, src, dst);
}

int MP_MT_BlurUnsignedShortBufferKernelSizeTemp(int size, int passes, int width, int height, unsigned short *src,
                                                unsigned short *dst, int, int, unsigned short *temp)
{
    using namespace mpblur;
    return checkedPasses<unsigned short, 1, 1u, true, false>(dividedPlan(size, passes), width, height, src, dst,
                                                             temp, true);
}

int MP_MT_BlurRGBFloatBufferKernelSize(int size, int passes, int width, int height, float *src, float *dst, int,
                                       int)
{
    using namespace mpblur;
    return checkedPasses<float, 3, 7u, true, false>(dividedPlan(size, passes), width, height, src, dst);
}

int MP_BlurFloatBufferKernelSize(int size, int passes, int width, int height, float *src, float *dst, int, int)
{
    using namespace mpblur;
    return checkedPasses<float, 1, 1u, false, false>(dividedPlan(size, passes), width, height, src, dst);
}

int MP_BlurShortBufferParams(int width, int height, short *src, short *dst, int, int, MP_Params *params)
{
    return mpblur::shortParamsBlur<false>(width, height, src, dst, params);
}

int MP_BlurShortBufferParamsWrap(int width, int height, short *src, short *dst, int, int, MP_Params *params)
{
    return mpblur::shortParamsBlur<true>(width, height, src, dst, params);
}

int MP_BlurUnsignedShortBufferParamsWrap(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                         MP_Params *params)
{
    using namespace mpblur;
    float size = 0.0f;
    int passes = 0;
    if (const int go = paramsCall(width, height, src, dst, params, &size, &passes); go != 1)
        return go;
    const int total = int(size);
    PassPlan plan;
    if (total > 0) {
        plan.perPass = (total + 1) / passes;
        plan.passes = passes;
        plan.remaining = total;
    }
    return runPasses<unsigned short, 1, 1u, false, true>(plan, width, height, src, dst, nullptr);
}

// Declared with the pre-smoothing it serves; it shares the running-sum
// machinery above.
int MP_boxBlurPasses(int radius, int passes, int width, int height, unsigned short *src, unsigned short *dst,
                     unsigned short *scratch)
{
    using namespace mpblur;
    if (!scratch || passes <= 0 || width <= 0 || height <= 0)
        return 0;
    int r = radius / passes;
    if (r <= 0)
        return 0;
    if (!src || !dst)
        return -2;
    // A 1-pixel-wide image would cut the radius to 0 and the window to
    // nothing; a radius of 1 there reads the one column twice instead.
    if (r >= width)
        r = width - 1 > 0 ? width - 1 : 1;
    Acc<unsigned short> *sums = allocSamples<Acc<unsigned short>>(std::size_t(width) * 3);
    if (!sums)
        return -1;
    const Window w = evenWindow(r);
    for (int pass = 0; pass < passes; ++pass) {
        parallelHorizontal<unsigned short, 3, 7u>(pass == 0 ? src : dst, scratch, width, height, w);
        parallelVertical<unsigned short, 3, 7u>(scratch, dst, width, height, w, sums);
    }
    std::free(sums);
    return 0;
}
