#include "engine/shared/MP_resample.h"

#include "engine/shared/MP_buffers.h"

#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {
namespace mp_resample {

constexpr int kMaxBands = 64;
constexpr int kSineSize = 65536;
constexpr float kPi = 3.14159265f;

float s_sine[kSineSize];

inline int threadCount() { return std::clamp(MP_UI_GetThreadCount(), 1, kMaxBands); }

inline std::size_t pixelOffset(int x, int y, int rowLength)
{
    return (std::size_t(y) * std::size_t(rowLength) + std::size_t(x)) * 3;
}

void runRowBands(MP_WorkerFunc worker, void *shared, int rows, int bands)
{
    MP_runRowBands(worker, shared, rows, bands);
}

// --- mirroring and copying ---------------------------------------------------------------

struct ImageJob {
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    int width = 0;
    int height = 0;
};

ImageJob s_image;

void flipHorizontalWorker(TaskFuncParams job)
{
    if (MP_UI_GetStopFlag())
        return;
    const ImageJob &s = *static_cast<const ImageJob *>(job.shared);
    const int half = s.width / 2;
    for (int y = job.ystart; y < job.yend; ++y) {
        unsigned short *row = s.dst + pixelOffset(0, y, s.width);
        for (int i = 0; i < half; ++i) {
            unsigned short *a = row + std::size_t(i) * 3;
            unsigned short *b = row + std::size_t(s.width - 1 - i) * 3;
            std::swap(a[0], b[0]);
            std::swap(a[1], b[1]);
            std::swap(a[2], b[2]);
        }
    }
}

// The band owns the row pairs (r, height - 1 - r) for its rows r.
void flipVerticalWorker(TaskFuncParams job)
{
    if (MP_UI_GetStopFlag())
        return;
    const ImageJob &s = *static_cast<const ImageJob *>(job.shared);
    const std::size_t n = std::size_t(s.width) * 3;
    for (int r = job.ystart; r < job.yend; ++r)
        std::swap_ranges(s.dst + pixelOffset(0, r, s.width), s.dst + pixelOffset(0, r, s.width) + n,
                         s.dst + pixelOffset(0, s.height - 1 - r, s.width));
}

void copyRowsWorker(TaskFuncParams job)
{
    const ImageJob &s = *static_cast<const ImageJob *>(job.shared);
    const std::size_t begin = pixelOffset(0, job.ystart, s.width);
    const std::size_t end = pixelOffset(0, job.yend, s.width);
    std::memcpy(s.dst + begin, s.src + begin, (end - begin) * sizeof(unsigned short));
}

// Small images are not worth a band per thread on a machine with many: below
// each pixel count at most that many bands.
int copyBandCount(int width, int height)
{
    static constexpr struct {
        int bands;
        std::int64_t pixels;
    } kCaps[] = {{8, 250000}, {12, 500000}, {16, 1000000}, {32, 1500000}};
    const int t = threadCount();
    const std::int64_t n = std::int64_t(width) * std::int64_t(height);
    for (const auto &cap : kCaps)
        if (t > cap.bands && n < cap.pixels)
            return cap.bands;
    return t;
}

// --- region resampling -----------------------------------------------------------------------

// The arguments as the loops use them.
struct Region {
    int dw = 0, dh = 0, ds = 0; // destination columns, rows, row length
    int sw = 0, sh = 0;         // source columns (= row length), rows
    float x0 = 0.0f, y0 = 0.0f; // region's top left
    float kx = 0.0f, ky = 0.0f; // source pixels per destination pixel
};

// 0 with `r` filled, or the result code of invalid arguments.
int makeRegion(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
               const void *src, const void *dst, Region *r)
{
    if (!src || !dst)
        return -2;
    if (!(dw > 0.0f) || !(dh > 0.0f))
        return -7;
    // A source without a pixel cannot be read from, even clamped.
    if (!(sw >= 1.0f) || !(sh >= 1.0f))
        return -7;
    r->dw = int(dw);
    r->dh = int(dh);
    r->ds = int(ds);
    r->sw = int(sw);
    r->sh = int(sh);
    r->x0 = x0;
    r->y0 = y0;
    r->kx = (x1 - x0) / dw;
    r->ky = (y1 - y0) / dh;
    return 0;
}

// Source row pair and 14-bit weight of the second, clamped at the edges.
struct Tap {
    int i0, i1, f;
};

inline Tap clampedTap(float pos, int size)
{
    if (pos < 0.0f)
        pos = 0.0f;
    const int t = int(pos);
    Tap tap;
    tap.i0 = std::min(t, size - 1);
    tap.i1 = std::min(tap.i0 + 1, size - 1);
    tap.f = int((pos - float(t)) * 16384.0f);
    return tap;
}

// Three ints per destination column: first and second source column, each
// times 3 (element offsets), and the weight of the second.
void fillColumnTableRGB(const Region &g, int *table)
{
    for (int j = 0; j < g.dw; ++j) {
        const Tap t = clampedTap(g.kx * float(j) + g.x0, g.sw);
        table[3 * j] = t.i0 * 3;
        table[3 * j + 1] = t.i1 * 3;
        table[3 * j + 2] = t.f;
    }
}

void bilinearRowsRGB(const Region &g, const unsigned short *src, unsigned short *dst, const int *table, int i0,
                     int i1)
{
    for (int i = i0; i < i1; ++i) {
        const Tap ty = clampedTap(g.ky * float(i) + g.y0, g.sh);
        const unsigned short *row0 = src + pixelOffset(0, ty.i0, g.sw);
        const unsigned short *row1 = src + pixelOffset(0, ty.i1, g.sw);
        const int fy = ty.f;
        const int gy = 16384 - fy;
        unsigned short *out = dst + pixelOffset(0, i, g.ds);
        for (int j = 0; j < g.dw; ++j, out += 3) {
            const int c0 = table[3 * j];
            const int c1 = table[3 * j + 1];
            const int fx = table[3 * j + 2];
            const int gx = 16384 - fx;
            for (int ch = 0; ch < 3; ++ch) {
                const int a = (int(row0[c0 + ch]) * gy + int(row1[c0 + ch]) * fy) >> 14;
                const int b = (int(row0[c1 + ch]) * gy + int(row1[c1 + ch]) * fy) >> 14;
                out[ch] = static_cast<unsigned short>((a * gx + b * fx) >> 14);
            }
        }
    }
}

// Weight of source row (or column) k of the footprint [start, end) that
// covers the indices first..last: the covered fraction at both ends.
inline float coverWeight(int k, int first, int last, float start, float end)
{
    if (k == first)
        return float(k + 1) - start;
    if (k == last)
        return end - float(k);
    return 1.0f;
}

// A footprint ending exactly on a pixel boundary takes the next pixel
// with weight 0; leaving it out changes no sum (the pixel before it then
// counts as the last one, with the same weight 1) and saves a quarter of
// the reads of a reduction by 4.
inline int lastCovered(int first, int last, float end)
{
    return last > first && float(last) == end ? last - 1 : last;
}

void areaAverageRowsRGB(const Region &g, const unsigned short *src, unsigned short *dst, int i0, int i1)
{
    for (int i = i0; i < i1; ++i) {
        const float ys = g.y0 + float(i) * g.ky;
        const float ye = g.y0 + float(i + 1) * g.ky;
        const int kFirst = std::max(int(ys), 0);
        const int kLast = lastCovered(kFirst, std::min(int(ye), g.sh - 1), ye);
        unsigned short *out = dst + pixelOffset(0, i, g.ds);
        for (int j = 0; j < g.dw; ++j, out += 3) {
            const float xs = g.x0 + float(j) * g.kx;
            const float xe = g.x0 + float(j + 1) * g.kx;
            const int lFirst = std::max(int(xs), 0);
            const int lLast = lastCovered(lFirst, std::min(int(xe), g.sw - 1), xe);
            float sr = 0.0f, sg = 0.0f, sb = 0.0f, total = 0.0f;
            for (int k = kFirst; k <= kLast; ++k) {
                const float wr = coverWeight(k, kFirst, kLast, ys, ye);
                const unsigned short *p = src + pixelOffset(lFirst, k, g.sw);
                for (int l = lFirst; l <= lLast; ++l, p += 3) {
                    const float wc = coverWeight(l, lFirst, lLast, xs, xe);
                    sr += float(p[0]) * wr * wc;
                    sg += float(p[1]) * wr * wc;
                    sb += float(p[2]) * wr * wc;
                    total += wr * wc;
                }
            }
            // A footprint wholly outside the source covers nothing: 1 / 0
            // would turn into NaN, whose conversion is undefined.
            if (!(total > 0.0f)) {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            const float inv = 1.0f / total;
            out[0] = static_cast<unsigned short>(int(inv * sr));
            out[1] = static_cast<unsigned short>(int(inv * sg));
            out[2] = static_cast<unsigned short>(int(inv * sb));
        }
    }
}

struct ScaleJob {
    Region g;
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    bool failed[kMaxBands] = {};
};

ScaleJob s_scale;

void bilinearWorkerRGB(TaskFuncParams job)
{
    ScaleJob &s = *static_cast<ScaleJob *>(job.shared);
    int *table = static_cast<int *>(std::malloc(std::size_t(s.g.dw) * 3 * sizeof(int)));
    if (!table) {
        s.failed[job.index] = true;
        return;
    }
    fillColumnTableRGB(s.g, table);
    bilinearRowsRGB(s.g, s.src, s.dst, table, job.ystart, job.yend);
    std::free(table);
}

void areaAverageWorkerRGB(TaskFuncParams job)
{
    const ScaleJob &s = *static_cast<const ScaleJob *>(job.shared);
    areaAverageRowsRGB(s.g, s.src, s.dst, job.ystart, job.yend);
}

void bilinearWorkerGrey(TaskFuncParams job)
{
    ScaleJob &s = *static_cast<ScaleJob *>(job.shared);
    const Region &g = s.g;
    // Four ints per destination column: c0, c1, fx, 16384 - fx.
    int *table = static_cast<int *>(std::malloc(std::size_t(g.dw) * 4 * sizeof(int)));
    if (!table) {
        s.failed[job.index] = true;
        return;
    }
    for (int j = 0; j < g.dw; ++j) {
        const Tap t = clampedTap(g.kx * float(j) + g.x0, g.sw);
        table[4 * j] = t.i0;
        table[4 * j + 1] = t.i1;
        table[4 * j + 2] = t.f;
        table[4 * j + 3] = 16384 - t.f;
    }
    for (int i = job.ystart; i < job.yend; ++i) {
        const Tap ty = clampedTap(g.ky * float(i) + g.y0, g.sh);
        const unsigned short *row0 = s.src + std::size_t(ty.i0) * std::size_t(g.sw);
        const unsigned short *row1 = s.src + std::size_t(ty.i1) * std::size_t(g.sw);
        const int fy = ty.f;
        const int gy = 16384 - fy;
        unsigned short *out = s.dst + std::size_t(i) * std::size_t(g.ds);
        for (int j = 0; j < g.dw; ++j) {
            const int *e = table + 4 * j;
            const int a = (int(row0[e[0]]) * gy + int(row1[e[0]]) * fy) >> 14;
            const int b = (int(row0[e[1]]) * gy + int(row1[e[1]]) * fy) >> 14;
            out[j] = static_cast<unsigned short>((a * e[3] + b * e[2]) >> 14);
        }
    }
    std::free(table);
}

// Runs a resampling worker over the destination rows; -1 when any band
// could not allocate its table.
int runScaleBands(MP_WorkerFunc worker, const Region &g, const unsigned short *src, unsigned short *dst)
{
    s_scale.g = g;
    s_scale.src = src;
    s_scale.dst = dst;
    std::fill(std::begin(s_scale.failed), std::end(s_scale.failed), false);
    runRowBands(worker, &s_scale, g.dh, threadCount());
    return std::any_of(std::begin(s_scale.failed), std::end(s_scale.failed), [](bool f) { return f; }) ? -1 : 0;
}

// Exact float equality on purpose: only a region the size of the
// destination is copied, anything else is resampled.
inline bool isPlainCopy(float dw, float dh, float x0, float y0, float x1, float y1)
{
    return dw == x1 - x0 && dh == y1 - y0;
}

// Bilinear for enlargements and reductions below 2 in either direction,
// where an area average would have little to average.
inline bool wantsBilinear(float dw, float dh, float x0, float y0, float x1, float y1)
{
    return (x1 - x0) / dw < 2.0f || (y1 - y0) / dh < 2.0f;
}

// The region checked, then scale(region): the check's code or scale's result.
template <typename Scale>
int withRegion(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
               const unsigned short *src, unsigned short *dst, Scale scale)
{
    Region g;
    if (const int rc = makeRegion(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst, &g))
        return rc;
    return scale(g);
}

// The region resampled by `worker` in row bands.
int scaleInBands(MP_WorkerFunc worker, float dw, float dh, float ds, float sw, float sh, float x0, float y0,
                 float x1, float y1, const unsigned short *src, unsigned short *dst)
{
    return withRegion(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst,
                      [&](const Region &g) { return runScaleBands(worker, g, src, dst); });
}

using ScaleFunc = int (*)(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                          const unsigned short *src, unsigned short *dst);

// A region the size of the destination copied, else bilinear or area average
// as wantsBilinear says.
int chooseScale(ScaleFunc bilinear, ScaleFunc areaAverage, float dw, float dh, float ds, float sw, float sh,
                float x0, float y0, float x1, float y1, const unsigned short *src, unsigned short *dst)
{
    if (isPlainCopy(dw, dh, x0, y0, x1, y1))
        return MP_copyRegionRGB48(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
    const ScaleFunc scale = wantsBilinear(dw, dh, x0, y0, x1, y1) ? bilinear : areaAverage;
    return scale(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
}

// --- rotation ------------------------------------------------------------------------------------

struct RotateJob {
    const unsigned short *src = nullptr;
    unsigned short *work = nullptr;
    unsigned char *rowDone = nullptr;
    int width = 0;
    int height = 0;
    int wrap = 0;
    float a0 = 0.0f;   // angle offset, radians
    float t0 = 0.0f;   // twist, radians per pixel of radius
    float invS = 0.0f; // 1 / scale
    float cx = 0.0f, cy = 0.0f;
};

RotateJob s_rotate;

void sineWorker(TaskFuncParams job)
{
    for (int i = job.ystart; i < job.yend; ++i)
        s_sine[i] = sinf(float(i) * 1.5259022e-05f * 2.0f * kPi);
}

// 65536 / 2 pi: radians to sine-table steps.
constexpr float kStepsPerRadian = 10430.378f;

inline int sineIndex(float radians)
{
    const float t = radians * kStepsPerRadian;
    // Out of int range (a degenerate zoom or twist) reads entry 0 rather
    // than converting an unrepresentable value.
    if (!(t > -2.0e9f && t < 2.0e9f))
        return 0;
    return int(t) & (kSineSize - 1);
}

void rotateWorker(TaskFuncParams job)
{
    const RotateJob &s = *static_cast<const RotateJob *>(job.shared);
    const float fw = float(s.width);
    const float fh = float(s.height);
    for (int y = job.ystart; y < job.yend; ++y) {
        unsigned short *out = s.work + pixelOffset(0, y, s.width);
        const float dy = float(y) - s.cy;
        for (int x = 0; x < s.width; ++x, out += 3) {
            const float dx = float(x) - s.cx;
            const float d = sqrtf(dx * dx + dy * dy);
            const float phi = atan2f(dy, dx);
            const float r = s.invS * 0.9995f * d;
            const int k = sineIndex(phi + s.a0 + r * s.t0);
            const float sx = s.cx - r * s_sine[k];
            const float sy = s.cy + r * s_sine[(k + 16384) & (kSineSize - 1)];
            MP_float3 c;
            if (s.wrap) {
                c = MP_sampleTexel16WrapFloat(sx, sy, s.width, s.height, s.src);
            } else if (sx >= 0.0f && sx < fw && sy >= 0.0f && sy < fh) {
                c = MP_sampleTexel16ClipFloat(sx, sy, s.width, s.height, s.src);
            } else {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            out[0] = static_cast<unsigned short>(int(c.x * 65535.0f));
            out[1] = static_cast<unsigned short>(int(c.y * 65535.0f));
            out[2] = static_cast<unsigned short>(int(c.z * 65535.0f));
        }
        s.rowDone[y] = 1;
    }
}

// A mirror of the image in place: -2 without it, -7 for a side below 1, else
// `worker` over the first `rows` rows in bands and 0.
int flipInPlace(MP_WorkerFunc worker, unsigned short *image, int width, int height, int rows)
{
    if (!image)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    s_image = {image, image, width, height};
    runRowBands(worker, &s_image, rows, threadCount());
    return 0;
}

} // namespace mp_resample
} // namespace


// --- mirroring and copying ------------------------------------------------------------------

int MP_flipImageHorizontal(unsigned short *image, int width, int height)
{
    return mp_resample::flipInPlace(mp_resample::flipHorizontalWorker, image, width, height, height);
}

int MP_flipImageVertical(unsigned short *image, int width, int height)
{
    return mp_resample::flipInPlace(mp_resample::flipVerticalWorker, image, width, height, height / 2);
}

int MP_MT_CopyRGB48(const unsigned short *src, unsigned short *dst, int width, int height)
{
    namespace R = mp_resample;
    if (!src || !dst)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (src == dst)
        return 0;
    R::s_image = {src, dst, width, height};
    R::runRowBands(R::copyRowsWorker, &R::s_image, height, R::copyBandCount(width, height));
    return 0;
}

// --- region resampling --------------------------------------------------------------------

int MP_copyRegionRGB48(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                       float y1, const unsigned short *src, unsigned short *dst)
{
    namespace R = mp_resample;
    R::Region g;
    if (const int rc = R::makeRegion(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst, &g))
        return rc;
    const int left = int(x0);
    const int top = int(y0);
    // Clip to the source: a region reaching past it would read outside the
    // buffer; the destination pixels it stands for keep their values.
    const int jBegin = std::max(0, -left);
    const int jEnd = int(std::min<std::int64_t>(g.dw, std::int64_t(g.sw) - left));
    const int iBegin = std::max(0, -top);
    const int iEnd = int(std::min<std::int64_t>(g.dh, std::int64_t(g.sh) - top));
    if (jEnd <= jBegin)
        return 0;
    const std::size_t n = std::size_t(jEnd - jBegin) * 3;
    for (int i = iBegin; i < iEnd; ++i)
        std::memcpy(dst + R::pixelOffset(jBegin, i, g.ds), src + R::pixelOffset(left + jBegin, top + i, g.sw),
                    n * sizeof(unsigned short));
    return 0;
}

int MP_scaleRGB48Bilinear(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                          float y1, const unsigned short *src, unsigned short *dst)
{
    namespace R = mp_resample;
    return R::withRegion(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst, [&](const R::Region &g) {
        int *table = static_cast<int *>(std::malloc(std::size_t(g.dw) * 3 * sizeof(int)));
        if (!table)
            return -1;
        R::fillColumnTableRGB(g, table);
        R::bilinearRowsRGB(g, src, dst, table, 0, g.dh);
        std::free(table);
        return 0;
    });
}

int MP_MT_ScaleRGB48Bilinear(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                             float y1, const unsigned short *src, unsigned short *dst)
{
    return mp_resample::scaleInBands(mp_resample::bilinearWorkerRGB, dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
}

int MP_scaleRGB48AreaAverage(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                             float y1, const unsigned short *src, unsigned short *dst)
{
    namespace R = mp_resample;
    return R::withRegion(dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst, [&](const R::Region &g) {
        R::areaAverageRowsRGB(g, src, dst, 0, g.dh);
        return 0;
    });
}

int MP_MT_ScaleRGB48AreaAverage(float dw, float dh, float ds, float sw, float sh, float x0, float y0,
                                float x1, float y1, const unsigned short *src, unsigned short *dst)
{
    return mp_resample::scaleInBands(mp_resample::areaAverageWorkerRGB, dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
}

int MP_MT_ScaleGrey16Bilinear(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1,
                              float y1, const unsigned short *src, unsigned short *dst)
{
    return mp_resample::scaleInBands(mp_resample::bilinearWorkerGrey, dw, dh, ds, sw, sh, x0, y0, x1, y1, src, dst);
}

int MP_scaleRGB48(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                  const unsigned short *src, unsigned short *dst)
{
    return mp_resample::chooseScale(MP_scaleRGB48Bilinear, MP_scaleRGB48AreaAverage, dw, dh, ds, sw, sh, x0, y0, x1,
                                    y1, src, dst);
}

int MP_MT_ScaleRGB48(float dw, float dh, float ds, float sw, float sh, float x0, float y0, float x1, float y1,
                     const unsigned short *src, unsigned short *dst)
{
    return mp_resample::chooseScale(MP_MT_ScaleRGB48Bilinear, MP_MT_ScaleRGB48AreaAverage, dw, dh, ds, sw, sh, x0,
                                    y0, x1, y1, src, dst);
}

// --- rotation -----------------------------------------------------------------------------

int MP_rotateImage(int width, int height, const unsigned short *src, unsigned short *dst, float angle,
                   float twist, float zoom, float centreX, float centreY, int wrap)
{
    namespace R = mp_resample;
    if (!src || !dst)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    auto *work = static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels * 3 * sizeof(unsigned short))));
    // One flag per row: rows whose band the stop flag kept from starting are
    // not copied back, so the destination keeps them.
    auto *rowDone = static_cast<unsigned char *>(MP_malloc(height));
    if (rowDone)
        std::memset(rowDone, 0, std::size_t(height));
    if (!work || !rowDone) {
        std::free(work);
        std::free(rowDone);
        return -1;
    }
    const int t = R::threadCount();
    R::runRowBands(R::sineWorker, nullptr, R::kSineSize, t);

    R::RotateJob &s = R::s_rotate;
    s.src = src;
    s.work = work;
    s.rowDone = rowDone;
    s.width = width;
    s.height = height;
    s.wrap = wrap;
    s.a0 = (angle - 0.75f) * 2.0f * R::kPi;
    s.t0 = (0.5f - twist) * 0.01f;
    s.invS = 1.0f / (zoom + 1.0f);
    s.cx = centreX * float(width);
    s.cy = centreY * float(height);

    // Passes of T bands keep the pool's queue short on tall images.
    const int passes = std::max(1, height / (64 * t));
    TaskFuncParams p{};
    p.shared = &s;
    MP_runBandWaves(R::rotateWorker, p, height, t, passes, false);

    const std::size_t rowElems = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y)
        if (rowDone[y])
            std::memcpy(dst + std::size_t(y) * rowElems, work + std::size_t(y) * rowElems,
                        rowElems * sizeof(unsigned short));
    std::free(rowDone);
    std::free(work);
    return 0;
}

const float *MP_getSineTable() { return mp_resample::s_sine; }

void MP_calcSineTableWorker(TaskFuncParams job)
{
    job.ystart = MP_clamp(job.ystart, 0, mp_resample::kSineSize);
    job.yend = MP_clamp(job.yend, 0, mp_resample::kSineSize);
    mp_resample::sineWorker(job);
}
