/*
 * Merges an exposure series held in an SHDRCalcData record into a float image or a 16-bit image,
 * and fills two helper planes. The float merge runs two passes of row bands on the worker pool:
 * the first writes weighted means and notes each band's range, the second stretches the rows by
 * the combined range and applies the gamma. Both passes share one FloatMergeJob, whose single heap
 * block is cut into per-band buffers. The 16-bit merge and the two helper planes start no tasks
 * and work on the calling thread.
 */
#include "engine/hdr/MP_hdrcalc.h"
#include "engine/shared/MP_math.h"

#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_tables.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
namespace mphdrcalc {

// The float nearest to 1 / 65535; every 16-bit value enters the float merge
// multiplied by it.
constexpr int kStageMaxSamples = 96;

void reportProgress(int step, float fraction)
{
    const MP_ProgressCallback callback = MP_getProgressCallback();
    if (callback)
        callback(step, fraction);
}

// Indices of the slots that take part in a merge, in slot order.
int collectEntries(const SHDRCalcData &d, int *entries)
{
    // A slot needs all three planes, because the merge loops read them without a further test.
    // With slots 0, 2 and 5 complete the list is 0, 2, 5 and the result 3.
    int n = 0;
    for (int k = 0; k < MP_HDR_MAX_ENTRIES; ++k)
        if (d.pImage[k] && d.pWeight[k] && d.pWeightMap[k])
            entries[n++] = k;
    return n;
}

// Cuts a caller's row range to the image. The range can come out reversed: rows 900 to 950 of an
// 800-row image become 900 to 800, so callers test first >= end or loop with y < end.
void clampRows(int height, int *first, int *end)
{
    if (*first < 0)
        *first = 0;
    if (*end > height)
        *end = height;
}

// Weight of slot k at pixel index p. The 32768 moves the signed map value from -32768..32767 to
// the table index 0..65535. The sum is not limited here; both merges raise it to a floor of their
// own.
inline int mappedWeight(const SHDRCalcData &d, int k, std::size_t p)
{
    return int(d.pWeight[k][p]) + 2 * int(MP_signedContrastTable[int(d.pWeightMap[k][p]) + 32768]);
}

// --- float merge -------------------------------------------------------------------------------

struct FloatMergeJob {
    const SHDRCalcData *d = nullptr;
    int entries[MP_HDR_MAX_ENTRIES] = {};
    int n = 0;
    int first = 0;
    int end = 0;
    int bands = 1;
    int step = 0;
    float factor = 0.0f; // exposure-merge factor F
    int type = 0;
    // Index of the last curve sample, int((n + 2) x F) with an upper limit of 96: three entries
    // and F = 2 give 10, so samples 0..10. Stays 0 when the stage does not run.
    int stageSamples = 0; // M
    float gamma = 1.0f;
    float lo = 0.0f;
    float hi = 0.0f;
    float *work = nullptr;         // per band: weights, sums, accumulator, stage buffers
    std::size_t workPerBand = 0;   // floats
    float *bandLo = nullptr;
    float *bandHi = nullptr;
    unsigned char *bandRan = nullptr;
    std::atomic<int> rowsDone{0};
};

int bandFirst(const FloatMergeJob &job, int band)
{
    return job.first + MP_getBandEnd(band, job.end - job.first, job.bands);
}

// Counts every row, but reports only from rows whose number is a multiple of 128. The fraction is
// taken of the full image height: in a 1000-row image a report made at the 500th counted row gives
// base + 0.2.
void reportRow(FloatMergeJob &job, int y, float base)
{
    const int done = job.rowsDone.fetch_add(1, std::memory_order_relaxed) + 1;
    if (y % 128 == 0)
        reportProgress(job.step, float(done) / float(job.d->iHeight) * 0.4f + base);
}

// Exposure-merge stage for one pixel. R, G, B, Wk: the entries' values and
// weights; xs, ys and samples: stage buffers. Returns false when every
// stage weight is 0.
bool stagePixel(const FloatMergeJob &job, const float *R, const float *G, const float *B, const float *Wk,
                float *xs, float *ys, float *samples, float *out)
{
    const int n = job.n;
    // The floor keeps the divisor away from 0. If every weight is at its minimum of 1/65535, the
    // scaled weights are about 0.015 instead of 1.
    float wmax = 0.001f;
    for (int i = 0; i < n; ++i)
        if (Wk[i] > wmax)
            wmax = Wk[i];
    float sq = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    if (job.factor == 1.0f) {
        for (int i = 0; i < n; ++i) {
            const float q = MP_calcFloatMergeWeight(job.type, R[i], G[i], B[i]) * (Wk[i] / wmax);
            sq += q;
            sr += q * R[i];
            sg += q * G[i];
            sb += q * B[i];
        }
    } else {
        // Four sequences over the knots: weight, red, green, blue. The end
        // points pull the curves towards darker and brighter versions of
        // the outer exposures with weight 0.
        const int points = n + 2;
        const int M = job.stageSamples;
        float *yw = ys;
        float *yr = ys + points;
        float *yg = ys + 2 * points;
        float *yb = ys + 3 * points;
        yw[0] = 0.0f;
        // On values in 0..1 squaring darkens and the root brightens: 0.5 in the first entry gives
        // 0.25 at the left end, 0.49 in the last gives 0.7 at the right. Nothing is sorted here,
        // so slot order decides which entry is darkened and which brightened.
        yr[0] = R[0] * R[0];
        yg[0] = G[0] * G[0];
        yb[0] = B[0] * B[0];
        for (int i = 0; i < n; ++i) {
            yw[i + 1] = Wk[i] / wmax;
            yr[i + 1] = R[i];
            yg[i + 1] = G[i];
            yb[i + 1] = B[i];
        }
        yw[n + 1] = 0.0f;
        yr[n + 1] = std::sqrt(R[n - 1]);
        yg[n + 1] = std::sqrt(G[n - 1]);
        yb[n + 1] = std::sqrt(B[n - 1]);
        float *sw = samples;
        float *sR = samples + (M + 2);
        float *sG = samples + 2 * (M + 2);
        float *sB = samples + 3 * (M + 2);
        // The four curves use the same knots and the same sample grid, so sw[j] is the weight that
        // belongs to the colour sR[j], sG[j], sB[j].
        MP_calcCubicSplineTable(0.0f, 1.0f, M + 1, sw, points, xs, yw);
        MP_calcCubicSplineTable(0.0f, 1.0f, M + 1, sR, points, xs, yr);
        MP_calcCubicSplineTable(0.0f, 1.0f, M + 1, sG, points, xs, yg);
        MP_calcCubicSplineTable(0.0f, 1.0f, M + 1, sB, points, xs, yb);
        for (int j = 0; j <= M; ++j) {
            const float q = MP_calcFloatMergeWeight(job.type, sR[j], sG[j], sB[j]) * sw[j];
            sq += q;
            sr += q * sR[j];
            sg += q * sG[j];
            sb += q * sB[j];
        }
    }
    // Written as a negated test so that a NaN sum also counts as no weight. Spline samples can
    // overshoot 0..1, and a mean below about -0.01 makes the root in MP_calcFloatMergeWeight NaN.
    // A type outside 0..6 ends here too, as all its weights are 0.
    if (!(sq > 0.0f))
        return false;
    out[0] = sr / sq;
    out[1] = sg / sq;
    out[2] = sb / sq;
    return true;
}

void floatMergePass1(TaskFuncParams task)
{
    FloatMergeJob &job = *static_cast<FloatMergeJob *>(task.shared);
    const SHDRCalcData &d = *job.d;
    const int band = task.index;
    job.bandRan[band] = 1;
    const int n = job.n;
    const int width = d.iWidth;
    const std::size_t w = std::size_t(width);

    // These pointers cut up the band's share of the work block in the sizes that
    // CalcFloatImageRows adds up in workPerBand. A buffer added or enlarged here must be counted
    // there as well.
    float *W = job.work + job.workPerBand * std::size_t(band); // n rows
    float *S = W + std::size_t(n) * w;
    float *acc = S + w;
    float *stage = acc + 3 * w;
    const int points = n + 2;
    float *xs = stage;
    float *ys = xs + points;
    float *samples = ys + 4 * points;
    float *R = samples + 4 * (job.stageSamples + 2);
    float *G = R + n;
    float *B = G + n;
    float *Wk = B + n;
    const bool withStage = n >= 2 && job.factor > 0.0f;
    if (withStage)
        for (int i = 0; i < points; ++i)
            xs[i] = float(i) / float(n + 1);

    float lo = 100000.0f;
    float hi = 0.0f;
    for (int y = task.ystart; y < task.yend; ++y) {
        if (MP_UI_GetStopFlag())
            break;
        reportRow(job, y, 0.0f);
        const std::size_t row = std::size_t(y) * w;

        std::memset(S, 0, w * sizeof(float));
        for (int i = 0; i < n; ++i) {
            const int k = job.entries[i];
            float *Wi = W + std::size_t(i) * w;
            for (int x = 0; x < width; ++x) {
                float v = float(mappedWeight(d, k, row + std::size_t(x))) * kInv65535;
                // The floor also lifts negative weights, so the sum S stays above 0. Where all
                // entries have weight 0 they share the same floor, and the pixel becomes their
                // plain average.
                if (v < kInv65535)
                    v = kInv65535;
                Wi[x] = v;
                S[x] += v;
            }
        }
        for (int x = 0; x < width; ++x)
            if (S[x] > 0.0f)
                S[x] = 1.0f / S[x];

        std::memset(acc, 0, 3 * w * sizeof(float));
        for (int i = 0; i < n; ++i) {
            const float *Wi = W + std::size_t(i) * w;
            const unsigned short *src = d.pImage[job.entries[i]] + row * 3;
            for (int x = 0; x < width; ++x) {
                const float f = S[x] * Wi[x];
                float *a = acc + std::size_t(x) * 3;
                a[0] += (float(src[3 * x]) * kInv65535) * f;
                a[1] += (float(src[3 * x + 1]) * kInv65535) * f;
                a[2] += (float(src[3 * x + 2]) * kInv65535) * f;
            }
        }
        if (withStage) {
            for (int x = 0; x < width; ++x) {
                const std::size_t p = row + std::size_t(x);
                for (int i = 0; i < n; ++i) {
                    const unsigned short *px = d.pImage[job.entries[i]] + p * 3;
                    R[i] = float(px[0]) * kInv65535;
                    G[i] = float(px[1]) * kInv65535;
                    B[i] = float(px[2]) * kInv65535;
                    Wk[i] = W[std::size_t(i) * w + std::size_t(x)];
                }
                float out[3];
                // Where every stage weight vanishes the plain mean stays.
                if (stagePixel(job, R, G, B, Wk, xs, ys, samples, out)) {
                    float *a = acc + std::size_t(x) * 3;
                    a[0] = out[0];
                    a[1] = out[1];
                    a[2] = out[2];
                }
            }
        }

        float *line = d.pFloatImage + std::size_t(d.iHeight - 1 - y) * w * 3;
        std::memcpy(line, acc, 3 * w * sizeof(float));
        // The range is measured on the mean of the three channels, so a single channel can lie
        // outside it; pass 2 has to expect that.
        for (int x = 0; x < width; ++x) {
            const float *a = acc + std::size_t(x) * 3;
            const float v = (a[0] + a[1] + a[2]) / 3.0f;
            if (v < lo)
                lo = v;
            if (v > hi)
                hi = v;
        }
    }
    job.bandLo[band] = lo;
    job.bandHi[band] = hi;
}

// Works in place on the lines of pass 1, so it may start only when all bands of that pass have
// ended and lo and hi are combined.
void floatMergePass2(TaskFuncParams task)
{
    FloatMergeJob &job = *static_cast<FloatMergeJob *>(task.shared);
    const SHDRCalcData &d = *job.d;
    job.bandRan[task.index] = 1;
    const std::size_t count = std::size_t(d.iWidth) * 3;
    // A range whose pixel means are all equal has nothing to stretch: its
    // values keep their level and only take the gamma.
    const bool stretch = job.hi > job.lo;
    // With lo = 0.2 and hi = 0.7 the scale is 2, and a channel value of 0.45 becomes 0.5 before
    // the gamma.
    const float lo = stretch ? job.lo : 0.0f;
    const float scale = stretch ? 1.0f / (job.hi - job.lo) : 1.0f;
    for (int y = task.ystart; y < task.yend; ++y) {
        if (MP_UI_GetStopFlag())
            break;
        reportRow(job, y, 0.4f);
        float *line = d.pFloatImage + std::size_t(d.iHeight - 1 - y) * count;
        for (std::size_t i = 0; i < count; ++i) {
            float t = (line[i] - lo) * scale;
            // A channel darker than the darkest pixel mean falls below 0, and powf gives NaN for a
            // negative base with a fractional exponent. There is no upper limit: a channel above
            // the brightest mean ends above 1.
            if (t < 0.0f)
                t = 0.0f;
            line[i] = powf(t, job.gamma);
        }
    }
}

// Starts one band per task over [first, end) on job group 0 and joins them.
// Returns false when a band did not run (stop flag).
bool runBands(FloatMergeJob &job, MP_WorkerFunc worker)
{
    std::memset(job.bandRan, 0, std::size_t(job.bands));
    for (int b = 0; b < job.bands; ++b) {
        TaskFuncParams task{};
        task.xstart = 0;
        task.xend = job.d->iWidth;
        task.ystart = bandFirst(job, b);
        task.yend = bandFirst(job, b + 1);
        task.index = b;
        task.count = job.bands;
        task.shared = &job;
        runWorkerTask(worker, &task);
    }
    // The bands use the job and its work block, which the caller frees after the passes, so the
    // join must come before any return.
    waitWorkerTasks();
    for (int b = 0; b < job.bands; ++b)
        if (!job.bandRan[b])
            return false;
    // A band stopped halfway has set its mark too, so the flag is asked once more.
    return !MP_UI_GetStopFlag();
}

// --- heat map -------------------------------------------------------------------------------------

void buildHeatRamp(unsigned short *ramp)
{
    static const float keys[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (int i = 0; i < 256; ++i) {
        // The factor is 1/256, so u ends at 4.98 for i = 255 and keys[j + 1] stays inside the six
        // rows. i = 128 gives u = 2.5, halfway between cyan and green: 0, 65535, 32767.
        const float u = float(i) * 0.00390625f * 5.0f;
        const int j = int(std::floor(u));
        const float f = u - float(j);
        for (int c = 0; c < 3; ++c)
            ramp[i * 3 + c] = (unsigned short)(((1.0f - f) * keys[j][c] + f * keys[j + 1][c]) * 65535.0f);
    }
}

} // namespace mphdrcalc
} // namespace

// White gets a weight of about 0 from every type. Black gets 1 from types 0 to 2 and 0.9 from type
// 3, but only 0.19 from type 4 and 0.1 from types 5 and 6, which therefore favour colours between
// the two ends.
float MP_calcFloatMergeWeight(int type, float r, float g, float b)
{
    const float m = (r + g + b) * 0.33333f;
    const float s = std::sqrt(0.99f * m + 0.01f);
    const float rgb = r * g * b;
    switch (type) {
    case 0:
        return 1.0f - m;
    case 1:
        return (1.0f - rgb) * (1.0f - rgb);
    case 2: {
        // The smallest channel decides, so pure red keeps the full weight 1, where type 0 gives it
        // 0.67.
        float lo = r < g ? r : g;
        lo = b < lo ? b : lo;
        return 1.0f - lo;
    }
    case 3:
        return (1.0f - s) * (1.0f - m);
    case 4:
        return 0.9f * s * (1.0f - rgb) + 0.1f * (1.0f - m);
    case 5:
        return (1.0f - rgb) * (0.9f * m) + 0.1f * (1.0f - m);
    case 6:
        return s * (1.0f - rgb) * ((1.0f - m) * (1.0f - m));
    default:
        return 0.0f;
    }
}

// The checks and the one allocation come before the first task, which keeps the target untouched
// on an error. The stretch belongs to the given rows: merging one image in two calls would stretch
// each part by its own range.
int SHDRCalcData::CalcFloatImageRows(int first, int end, int step)
{
    using namespace mphdrcalc;
    if (!pFloatImage)
        return -2;
    if (iWidth <= 0 || iHeight <= 0)
        return -7;
    clampRows(iHeight, &first, &end);
    // Tested before the entries are counted, so an empty range gives 0 even without entries;
    // MergeRows tests the other way round and gives -2.
    if (first >= end)
        return 0;

    FloatMergeJob job;
    job.d = this;
    job.n = collectEntries(*this, job.entries);
    if (job.n == 0)
        return -2;
    job.first = first;
    job.end = end;
    job.step = step;
    job.gamma = MP_UI_GetGamma();
    const float factor = MP_UI_GetExposureMergeFactor();
    job.factor = std::isfinite(factor) && factor > 0.0f ? factor : 0.0f;
    job.type = MP_UI_GetFloatMergeWeightType();
    if (job.n >= 2 && job.factor > 0.0f) {
        const int m = int(float(job.n + 2) * job.factor);
        job.stageSamples = m < kStageMaxSamples ? m : kStageMaxSamples;
    }

    int bands = MP_UI_GetThreadCount();
    if (bands < 1)
        bands = 1;
    if (bands > end - first)
        bands = end - first;
    job.bands = bands;

    // Per band: n weight rows, the sum row, the accumulator row, and the
    // stage's knots, four sequences, four sample rows and the entry values.
    const std::size_t w = std::size_t(iWidth);
    const std::size_t points = std::size_t(job.n) + 2;
    job.workPerBand = std::size_t(job.n) * w + w + 3 * w + points + 4 * points
                      + 4 * (std::size_t(job.stageSamples) + 2) + 4 * std::size_t(job.n);
    const std::size_t floats = job.workPerBand * std::size_t(bands) + 2 * std::size_t(bands);
    float *work = static_cast<float *>(std::malloc(floats * sizeof(float) + std::size_t(bands)));
    if (!work)
        return -1;
    job.work = work;
    job.bandLo = work + job.workPerBand * std::size_t(bands);
    job.bandHi = job.bandLo + bands;
    job.bandRan = reinterpret_cast<unsigned char *>(job.bandHi + bands);

    const MP_EngineLock lock; // job group 0 is the engine's
    if (!runBands(job, floatMergePass1)) {
        std::free(work);
        return 0; // stopped: the stop flag is the caller's report
    }
    // Minimum and maximum do not depend on how the rows were split, so the stretch is the same for
    // any number of bands.
    job.lo = 100000.0f;
    job.hi = 0.0f;
    for (int b = 0; b < bands; ++b) {
        if (job.bandLo[b] < job.lo)
            job.lo = job.bandLo[b];
        if (job.bandHi[b] > job.hi)
            job.hi = job.bandHi[b];
    }
    reportProgress(step, 0.25f);
    // Without the reset pass 2 would count on from pass 1 and report fractions above 0.8.
    job.rowsDone.store(0);
    runBands(job, floatMergePass2);
    std::free(work);
    reportProgress(step, 0.8f);
    return 0;
}

int SHDRCalcData::MergeRows(int first, int end)
{
    using namespace mphdrcalc;
    if (!pResult)
        return -2;
    if (iWidth <= 0 || iHeight <= 0)
        return -7;
    int entries[MP_HDR_MAX_ENTRIES];
    const int n = collectEntries(*this, entries);
    if (n == 0)
        return -2;
    clampRows(iHeight, &first, &end);
    if (first >= end)
        return 0;

    const std::size_t w = std::size_t(iWidth);
    std::uint32_t *W = static_cast<std::uint32_t *>(std::malloc((std::size_t(n) + 1) * w * sizeof(std::uint32_t)));
    std::uint64_t *acc = static_cast<std::uint64_t *>(std::malloc(3 * w * sizeof(std::uint64_t)));
    if (!W || !acc) {
        std::free(W);
        std::free(acc);
        return -1;
    }
    std::uint32_t *S = W + std::size_t(n) * w;
    for (int y = first; y < end; ++y) {
        const std::size_t row = std::size_t(y) * w;
        std::memset(S, 0, w * sizeof(std::uint32_t));
        for (int i = 0; i < n; ++i) {
            std::uint32_t *Wi = W + std::size_t(i) * w;
            for (std::size_t x = 0; x < w; ++x) {
                int v = mappedWeight(*this, entries[i], row + x);
                // The floor keeps the sum S above 0 for the integer division below.
                if (v < 32)
                    v = 32;
                S[x] += std::uint32_t(v);
                Wi[x] = std::uint32_t(v);
            }
        }
        // S becomes the fixed-point reciprocal of the weight sum. Weights 3000 and 1000 give
        // 2147483648 / 4000 = 536870, and the factors 1610610000 and 536870000. A weight never
        // exceeds its sum, so the 32-bit product Wi[x] * S[x] stays at or below 2^31.
        for (std::size_t x = 0; x < w; ++x)
            S[x] = 2147483648u / S[x];

        std::memset(acc, 0, 3 * w * sizeof(std::uint64_t));
        for (int i = 0; i < n; ++i) {
            const std::uint32_t *Wi = W + std::size_t(i) * w;
            const unsigned short *src = pImage[entries[i]] + row * 3;
            for (std::size_t x = 0; x < w; ++x) {
                const std::uint64_t f = Wi[x] * S[x];
                std::uint64_t *a = acc + x * 3;
                a[0] += src[3 * x] * f;
                a[1] += src[3 * x + 1] * f;
                a[2] += src[3 * x + 2] * f;
            }
        }
        unsigned short *dst = pResult + row * 3;
        for (std::size_t i = 0; i < 3 * w; ++i) {
            // The two shifts together divide by 2^31; after the first the value is below 2^29 and
            // fits 32 bits. Both round down, as does the reciprocal: with the weights 3000 and
            // 1000, two entries of 40000 give 39999.
            int v = std::int32_t(acc[i] >> 18) >> 13;
            dst[i] = (unsigned short)(v < 0 ? 0 : (v > 65535 ? 65535 : v));
        }
    }
    std::free(W);
    std::free(acc);
    return 0;
}

int SHDRCalcData::CalcLuminanceMapRows(int first, int end)
{
    using namespace mphdrcalc;
    if (!pResult)
        return -2;
    if (iWidth <= 0 || iHeight <= 0)
        return -7;
    int images[MP_HDR_MAX_ENTRIES];
    int count = 0;
    // Only the image is needed here, so a slot without weight plane or map counts too, unlike in
    // collectEntries.
    for (int k = 0; k < MP_HDR_MAX_ENTRIES; ++k)
        if (pImage[k])
            images[count++] = k;
    if (count == 0)
        return -2;
    clampRows(iHeight, &first, &end);

    unsigned short ramp[256 * 3];
    buildHeatRamp(ramp);
    const int s = 65536 / count;
    const std::size_t w = std::size_t(iWidth);
    for (int y = first; y < end; ++y) {
        const std::size_t row = std::size_t(y) * w * 3;
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t p = row + x * 3;
            int sum = 0;
            for (int i = 0; i < count; ++i) {
                const unsigned short *px = pImage[images[i]] + p;
                sum += int(px[0]) + int(px[1]) + int(px[2]);
            }
            // The shift by 8 gives an 8-bit level, the product with s divides by the number of
            // images. Three images of grey 32768: 98304, then 384, then 384 x 21845 >> 16 = 127.
            int index = (((sum / 3) >> 8) * s) >> 16;
            index = index < 0 ? 0 : (index > 255 ? 255 : index);
            pResult[p] = ramp[index * 3];
            pResult[p + 1] = ramp[index * 3 + 1];
            pResult[p + 2] = ramp[index * 3 + 2];
        }
    }
    return 0;
}

// Fills the rows with one constant. The result, image and weight pointers are only tested for
// presence; their contents are not read, and no slot but 0 is looked at.
int SHDRCalcData::CalcWeightSumRows(int first, int end, int invert)
{
    if (!pResult || !pOutMap || !pImage[0] || !pWeight[0] || !pWeightMap[0])
        return -2;
    if (iWidth <= 0 || iHeight <= 0)
        return -7;
    mphdrcalc::clampRows(iHeight, &first, &end);
    const short value = invert ? short(-1) : short(0);
    const std::size_t w = std::size_t(iWidth);
    for (int y = first; y < end; ++y) {
        short *row = pOutMap + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x)
            row[x] = value;
    }
    return 0;
}
