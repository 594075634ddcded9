#include "engine/tonemapping/MP_retinex.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/tonemapping/MP_tmframe.h" // the tone mappers' shared masking table

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
namespace mpretinex {

constexpr int kMaxScales = 5;
constexpr int kTableSize = 65536;
constexpr int kGeometryRow = 7;

int threadCount() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

// A float parameter as an int without converting out of range (NaN reads 0).
int safeInt(float v)
{
    if (!(v > -1.0e9f && v < 1.0e9f))
        return 0;
    return int(v);
}

// trunc(v) held to 0..65535; NaN gives 0. A strength or mask curve above 1
// extrapolates past the Retinex result, so every store goes through here.
inline unsigned short code16(float v) { return MP_code16(v); }

// Shared state of the core passes; written only between joins.
struct CoreState {
    int width = 0;
    int height = 0;
    const unsigned short *src = nullptr;
    unsigned short *result = nullptr;
    float *planeA = nullptr;
    float *planeB = nullptr;
    float *acc = nullptr;   // 3 floats a pixel, interleaved like the pixels
    double *lines = nullptr; // per band: forward and backward line of lineLength values
    int lineLength = 0;
    MP_RecursiveGaussCoefficients coeffs{};
    int channel = 0;    // channel being filled, or accumulator slot being summed
    bool firstScale = true;
    int scaleCount = 1;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    float low = 0.0f;
    float factor = 0.0f;
};

// Shared state of the final mix.
struct MixState {
    int width = 0;
    int height = 0;
    const unsigned short *src = nullptr;
    const unsigned short *result = nullptr;
    unsigned short *dst = nullptr;
    int layerMode = 0;
    float opacity = 1.0f;
    bool geometry = false;
    MP_Params *params = nullptr;
    float strength = 0.0f;
};

float s_scales[kMaxScales];
CoreState s_core;
MixState s_mix;

void reportCore(int id, float offset, float scale, float fraction)
{
    if (const MP_ProgressCallback cb = MP_getProgressCallback())
        cb(id, offset + fraction * scale);
}

// `total` items (rows, columns or table entries) cut into T equal ranges,
// range b covering [b x total / T, (b + 1) x total / T); one task each,
// joined. The range goes into ystart/yend.
void runEqualRanges(MP_WorkerFunc worker, void *shared, const MP_Params *params, int total, int tasks)
{
    TaskFuncParams job{};
    job.shared = shared;
    job.params = params;
    job.count = tasks;
    for (int b = 0; b < tasks; ++b) {
        const int first = int(std::int64_t(b) * total / tasks);
        const int end = int(std::int64_t(b + 1) * total / tasks);
        if (end <= first)
            continue;
        job.index = b;
        job.ystart = first;
        job.yend = end < total ? end : total;
        runWorkerTask(worker, &job);
    }
    waitWorkerTasks();
}

std::size_t pixelIndex(int row, int width) { return std::size_t(row) * std::size_t(width); }

void fillChannelTask(TaskFuncParams job)
{
    const CoreState &st = *static_cast<const CoreState *>(job.shared);
    const std::size_t first = pixelIndex(job.ystart, st.width);
    const std::size_t end = pixelIndex(job.yend, st.width);
    const int c = st.channel;
    for (std::size_t i = first; i < end; ++i)
        st.planeA[i] = float(st.src[i * 3 + c]) / 256.0f + 1.0f;
}

void fillLuminanceTask(TaskFuncParams job)
{
    const CoreState &st = *static_cast<const CoreState *>(job.shared);
    const std::size_t first = pixelIndex(job.ystart, st.width);
    const std::size_t end = pixelIndex(job.yend, st.width);
    for (std::size_t i = first; i < end; ++i) {
        const unsigned short *p = st.src + i * 3;
        const float l = float(p[0]) * st.lumr + float(p[1]) * st.lumg + float(p[2]) * st.lumb;
        st.planeA[i] = l / 256.0f + 1.0f;
    }
}

void blurRowsTask(TaskFuncParams job)
{
    const CoreState &st = *static_cast<const CoreState *>(job.shared);
    double *forward = st.lines + std::size_t(job.index) * 2 * std::size_t(st.lineLength);
    double *backward = forward + st.lineLength;
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = pixelIndex(y, st.width);
        MP_recursiveGaussLine(st.planeA + row, st.planeB + row, forward, backward, st.width, 1, st.coeffs);
    }
}

void blurColumnsTask(TaskFuncParams job)
{
    const CoreState &st = *static_cast<const CoreState *>(job.shared);
    double *forward = st.lines + std::size_t(job.index) * 2 * std::size_t(st.lineLength);
    double *backward = forward + st.lineLength;
    for (int x = job.ystart; x < job.yend; ++x)
        MP_recursiveGaussLine(st.planeB + x, st.planeA + x, forward, backward, st.height, st.width, st.coeffs);
}

void logTask(TaskFuncParams job)
{
    const CoreState &st = *static_cast<const CoreState *>(job.shared);
    const std::size_t first = pixelIndex(job.ystart, st.width);
    const std::size_t end = pixelIndex(job.yend, st.width);
    float *slot = st.acc + st.channel;
    if (st.firstScale) {
        for (std::size_t i = first; i < end; ++i)
            slot[i * 3] = std::log(st.planeA[i]);
    } else {
        for (std::size_t i = first; i < end; ++i)
            slot[i * 3] += std::log(st.planeA[i]);
    }
}

// The result restored from the blurred log sums F: each channel less the
// log of the pixel's channel sum, times the channel's log less its mean log
// over the scales; the luminance form takes the one plane's mean log (in the
// blue slot, read before it is rewritten) and holds each channel to at
// least 8.
template <bool Luminance> void restoreTask(TaskFuncParams job)
{
    const CoreState &st = *static_cast<const CoreState *>(job.shared);
    const std::size_t first = pixelIndex(job.ystart, st.width);
    const std::size_t end = pixelIndex(job.yend, st.width);
    const float K = float(st.scaleCount);
    for (std::size_t i = first; i < end; ++i) {
        const unsigned short *p = st.src + i * 3;
        float *F = st.acc + i * 3;
        const float S = std::log(float(p[0]) + float(p[1]) + float(p[2]) + 3.0f);
        const float g = F[2] / K;
        for (int c = 0; c < 3; ++c) {
            const float X = Luminance ? MP_maxf(float(p[c]) + 1.0f, 8.0f) : float(p[c]) + 1.0f;
            F[c] = (std::log(128.0f * X) - S) * (std::log(X) - (Luminance ? g : F[c] / K));
        }
    }
}

void stretchTask(TaskFuncParams job)
{
    const CoreState &st = *static_cast<const CoreState *>(job.shared);
    const std::size_t first = pixelIndex(job.ystart, st.width) * 3;
    const std::size_t end = pixelIndex(job.yend, st.width) * 3;
    for (std::size_t i = first; i < end; ++i)
        st.result[i] = code16((st.acc[i] - st.low) * st.factor);
}

void maskTableTask(TaskFuncParams job)
{
    const float *m = job.params->p[5];
    float *table = mp_tonemap::g_maskTable;
    MP_fillSplineTable(job.ystart, job.yend, table, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7],
                       m[9], m[11]);
    const float strength = static_cast<const MixState *>(job.shared)->strength;
    for (int i = job.ystart; i < job.yend; ++i)
        table[i] *= strength;
}

void mixFastTask(TaskFuncParams job)
{
    const MixState &st = *static_cast<const MixState *>(job.shared);
    const float *table = mp_tonemap::g_maskTable;
    const std::size_t first = pixelIndex(job.ystart, st.width);
    const std::size_t end = pixelIndex(job.yend, st.width);
    for (std::size_t i = first; i < end; ++i) {
        const unsigned short *s = st.src + i * 3;
        const unsigned short *e = st.result + i * 3;
        unsigned short *d = st.dst + i * 3;
        const float o[3] = {float(s[0]), float(s[1]), float(s[2])}; // src may be dst
        const int sum = int(s[0]) + int(s[1]) + int(s[2]);
        const float g = table[int(float(sum) * 0.33333f) & 0xFFFF];
        const float keep = 1.0f - g;
        for (int c = 0; c < 3; ++c)
            d[c] = code16(float(e[c]) * g + keep * o[c]);
    }
}

void mixFullTask(TaskFuncParams job)
{
    const MixState &st = *static_cast<const MixState *>(job.shared);
    const float *table = mp_tonemap::g_maskTable;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < st.width; ++x) {
            const std::size_t i = pixelIndex(y, st.width) + std::size_t(x);
            const unsigned short *s = st.src + i * 3;
            const unsigned short *e = st.result + i * 3;
            unsigned short *d = st.dst + i * 3;
            const MP_float3 o = {float(s[0]) * kInv65535, float(s[1]) * kInv65535, float(s[2]) * kInv65535};
            float m = 1.0f;
            if (st.geometry) {
                m = MP_getGeometryOpacity(x, y, st.width, st.height, kGeometryRow, st.params);
                if (m <= 0.0f) {
                    d[0] = code16(o.x * 65535.0f);
                    d[1] = code16(o.y * 65535.0f);
                    d[2] = code16(o.z * 65535.0f);
                    continue;
                }
            }
            const int index = int((o.x + o.y + o.z) * 0.33333f * 65535.0f) & 0xFFFF;
            const float g = table[index];
            const float keep = 1.0f - g;
            MP_float3 out = {keep * o.x + g * (float(e[0]) * kInv65535), keep * o.y + g * (float(e[1]) * kInv65535),
                             keep * o.z + g * (float(e[2]) * kInv65535)};
            MP_blendLayerMethodOpacity(o, out, st.layerMode, st.opacity);
            MP_mixRGB(o, out, m);
            d[0] = code16(out.x * 65535.0f);
            d[1] = code16(out.y * 65535.0f);
            d[2] = code16(out.z * 65535.0f);
        }
    }
}

// The final mix in chunks of rows, each cut into bands and joined.
void runMix(MP_WorkerFunc worker)
{
    const int h = s_mix.height;
    const int T = threadCount(); // band multiplier 1
    int C = h / (64 * T);
    if (C < 1)
        C = 1;
    TaskFuncParams job{};
    job.params = s_mix.params;
    job.shared = &s_mix;
    job.xstart = 0;
    job.xend = s_mix.width;
    MP_runBandWaves(worker, job, h, T, C, false);
}

// Work buffers of one core run: the two float planes, the line buffers of
// every band, and the accumulator in the engine's scratch buffer.
bool allocCore(int width, int height, int tasks)
{
    const std::size_t n = std::size_t(width) * std::size_t(height);
    const int lineLength = MP_max(width, height) + 3;
    auto *planes = static_cast<float *>(std::malloc(2 * n * sizeof(float)));
    auto *lines =
        static_cast<double *>(std::malloc(std::size_t(tasks) * 2 * std::size_t(lineLength) * sizeof(double)));
    auto *acc = planes && lines
        ? static_cast<float *>(MP_getScratchBuffer(std::int64_t(n) * 3 * std::int64_t(sizeof(float))))
        : nullptr;
    if (!acc) {
        std::free(planes);
        std::free(lines);
        return false;
    }
    CoreState &st = s_core;
    st.width = width;
    st.height = height;
    st.planeA = planes;
    st.planeB = planes + n;
    st.lines = lines;
    st.lineLength = lineLength;
    st.acc = acc;
    return true;
}

void freeCore()
{
    std::free(s_core.planeA);
    std::free(s_core.lines);
    s_core.planeA = s_core.planeB = nullptr;
    s_core.lines = nullptr;
    s_core.acc = nullptr;
}

// One scale of the cascade: rows of plane A into plane B, columns of plane
// B back into plane A, then log(A) stored or added into the accumulator.
void blurScale(int k, int tasks)
{
    s_core.coeffs = MP_calcRecursiveGaussCoefficients(s_scales[k]);
    runEqualRanges(blurRowsTask, &s_core, nullptr, s_core.height, tasks);
    runEqualRanges(blurColumnsTask, &s_core, nullptr, s_core.width, tasks);
    s_core.firstScale = k == 0;
    runEqualRanges(logTask, &s_core, nullptr, s_core.height, tasks);
}

void stretch(float gain, int tasks)
{
    float range = 6.0f * gain;
    if (range == 0.0f)
        range = 1.0f;
    s_core.low = 20.0f - 3.0f * gain;
    s_core.factor = 65535.0f / range;
    runEqualRanges(stretchTask, &s_core, nullptr, s_core.height, tasks);
}

int runOperator(bool luminance, int width, int height, unsigned short *src, unsigned short *dst,
                MP_Params *params, unsigned short *lentResult, bool reportEnd)
{
    if (!params || !src || !dst)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    unsigned short *result = lentResult;
    if (!result) {
        result = static_cast<unsigned short *>(std::malloc(pixels * 6));
        if (!result) {
            MP_reportOperatorProgress(1.0f);
            return -1;
        }
    }
    auto fail = [&]() {
        if (reportEnd)
            MP_reportOperatorProgress(1.0f);
        if (!lentResult)
            std::free(result);
        return -1;
    };

    const int T = threadCount();
    MixState &mix = s_mix;
    mix = MixState{};
    mix.strength = luminance ? std::pow(params->p[1][0], 0.8f) : params->p[1][0];
    runEqualRanges(maskTableTask, &mix, params, kTableSize, T);

    int step = 0;
    float offset = 0.0f, scale = 0.0f;
    MP_getProgressContext(&step, &offset, &scale);
    const int K = MP_getRetinexScaleCount(params);
    int rc;
    if (luminance)
        rc = MP_calcLumRetinex(src, result, width, height, 3, params->p[2][0] * 2.25f + 1.25f, K, step, offset,
                               scale, params);
    else
        rc = MP_calcRetinex(src, result, width, height, 3, params->p[2][0] * 1.5f + 1.0f, K, step, offset, scale);
    if (rc != 0)
        return fail();

    // Without its tables the geometry would cover nothing and the caller
    // would get the source back as if the operator had run.
    if (MP_prepareGeometrySets(width, height, kGeometryRow, params) == -1 && params->geometry_needed > 0)
        return fail();

    MP_setBandFrame(mix, width, height, src, dst, safeInt(params->p[6][0]), params->p[6][1] * 0.01f);
    mix.result = result;
    mix.params = params;
    mix.geometry = params->geometry_needed > 0;
    const bool full = mix.layerMode > 0 || mix.opacity < 1.0f || mix.geometry;
    runMix(full ? mixFullTask : mixFastTask);

    if (reportEnd)
        MP_reportOperatorProgress(1.0f);
    if (!lentResult)
        std::free(result);
    return 0;
}

} // namespace mpretinex
} // namespace

MP_RecursiveGaussCoefficients MP_calcRecursiveGaussCoefficients(double sigma)
{
    double q;
    if (sigma < 0.5)
        q = 0.1147705;
    else if (sigma < 2.5)
        q = 3.97156 - 4.14554 * std::sqrt(1.0 - 0.26891 * sigma);
    else
        q = 0.98711 * sigma - 0.96330;
    const double q2 = q * q;
    const double q3 = q2 * q;
    MP_RecursiveGaussCoefficients c;
    c.b0 = 1.57825 + 2.44413 * q + 1.4281 * q2 + 0.422205 * q3;
    c.b1 = 2.44413 * q + 2.85619 * q2 + 1.26661 * q3;
    c.b2 = -(1.4281 * q2 + 1.26661 * q3);
    c.b3 = 0.422205 * q3;
    c.B = 1.0 - (c.b1 + c.b2 + c.b3) / c.b0;
    return c;
}

void MP_recursiveGaussLine(const float *in, float *out, double *forward, double *backward, int n, int stride,
                           const MP_RecursiveGaussCoefficients &c)
{
    if (!in || !out || !forward || !backward || n < 1)
        return;
    const std::ptrdiff_t s = stride;
    // forward[k + 3] holds the forward result of sample k, three copies of
    // the first sample lead.
    forward[0] = forward[1] = forward[2] = in[0];
    for (int k = 0; k < n; ++k) {
        const double x = in[k * s];
        forward[k + 3] = c.B * x + (c.b1 * forward[k + 2] + c.b2 * forward[k + 1] + c.b3 * forward[k]) / c.b0;
    }
    // backward[k] holds the result of sample k, three copies of the last
    // forward value trail.
    backward[n] = backward[n + 1] = backward[n + 2] = forward[n + 2];
    for (int k = n - 1; k >= 0; --k) {
        backward[k] =
            c.B * forward[k + 3] + (c.b1 * backward[k + 1] + c.b2 * backward[k + 2] + c.b3 * backward[k + 3]) / c.b0;
        out[k * s] = float(backward[k]);
    }
}

int MP_getRetinexScaleCount(const MP_Params *params)
{
    if (!params)
        return 1;
    const float f = std::floor(params->p[0][0] * 4.0f + 1.0f);
    if (!(f >= 1.0f))
        return 1; // NaN too
    if (f >= float(mpretinex::kMaxScales))
        return mpretinex::kMaxScales;
    return int(f);
}

int MP_calcRetinexScales(int width, int height, int count, float *sigmas)
{
    const int K = MP_clamp(count, 1, mpretinex::kMaxScales);
    if (!sigmas)
        return K;
    const int L = MP_clamp(int(float(MP_max(width, height)) / 20.0f), 20, 250);
    const float half = float(L) / 2.0f;
    const float denom = float(MP_max(1, K - 1));
    for (int k = 0; k < K; ++k) {
        const float t = float(k) / denom;
        sigmas[k] = 2.0f + half * (t * t);
    }
    return K;
}

namespace {
namespace mpretinex {

// The start of a core call: the checks (-2 for a missing picture or block or
// channels other than 3, -7 for a width or height below 1), the scales, the
// core's buffers (-1 without them) and its state pointed at the pictures.
// 0 with *T the task count.
int beginCore(const unsigned short *src, unsigned short *result, bool haveBlock, int width, int height, int channels,
              int scaleCount, int *T)
{
    if (!src || !result || !haveBlock || channels != 3)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    *T = threadCount();
    const int K = MP_calcRetinexScales(width, height, scaleCount, s_scales);
    if (!allocCore(width, height, *T))
        return -1;
    s_core.src = src;
    s_core.result = result;
    s_core.scaleCount = K;
    return 0;
}

// Where a core call reports its progress.
struct CoreProgress {
    int id;
    float offset, scale;
    void report(float fraction) const { reportCore(id, offset, scale, fraction); }
};

// The end of a core call, after its blurs: the result restored by `restore`,
// stretched by the gain, the core's buffers freed.
void finishCore(MP_WorkerFunc restore, float gain, int T, const CoreProgress &progress)
{
    progress.report(0.7f);
    runEqualRanges(restore, &s_core, nullptr, s_core.height, T);
    progress.report(0.8f);
    stretch(gain, T);
    progress.report(0.9f);
    freeCore();
}

} // namespace mpretinex
} // namespace

int MP_calcRetinex(const unsigned short *src, unsigned short *result, int width, int height, int channels,
                   float gain, int scaleCount, int progressId, float progressOffset, float progressScale)
{
    using namespace mpretinex;
    int T = 1;
    if (const int rc = beginCore(src, result, true, width, height, channels, scaleCount, &T))
        return rc;
    CoreState &st = s_core;
    const CoreProgress progress{progressId, progressOffset, progressScale};
    const int K = st.scaleCount;
    const float blurs = float(3 * K);
    for (int c = 0; c < 3; ++c) {
        st.channel = c;
        runEqualRanges(fillChannelTask, &st, nullptr, height, T);
        for (int k = 0; k < K; ++k) {
            blurScale(k, T);
            progress.report(0.7f * float(c * K + k + 1) / blurs);
        }
    }
    finishCore(restoreTask<false>, gain, T, progress);
    return 0;
}

int MP_calcLumRetinex(const unsigned short *src, unsigned short *result, int width, int height, int channels,
                      float gain, int scaleCount, int progressId, float progressOffset, float progressScale,
                      const MP_Params *params)
{
    using namespace mpretinex;
    int T = 1;
    if (const int rc = beginCore(src, result, params != nullptr, width, height, channels, scaleCount, &T))
        return rc;
    CoreState &st = s_core;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;

    const CoreProgress progress{progressId, progressOffset, progressScale};
    runEqualRanges(fillLuminanceTask, &st, nullptr, height, T);
    st.channel = 2; // the sums of the one plane go into the blue slot
    for (int k = 0; k < st.scaleCount; ++k) {
        blurScale(k, T);
        progress.report(0.7f * float(k + 1) / float(st.scaleCount));
    }
    finishCore(restoreTask<true>, gain, T, progress);
    return 0;
}

int MP_calcPixelRetinex(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    return mpretinex::runOperator(false, width, height, src, dst, params, nullptr, true);
}

int MP_calcPixelLumRetinex(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    return mpretinex::runOperator(true, width, height, src, dst, params, nullptr, true);
}

int MP_calcPixelRetinexPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params, unsigned short *result)
{
    if (!result)
        return -1;
    return mpretinex::runOperator(false, width, height, src, dst, params, result, false);
}

int MP_calcPixelLumRetinexPrecalc(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params, unsigned short *result, unsigned short *unused)
{
    if (!result || !unused)
        return -1;
    return mpretinex::runOperator(true, width, height, src, dst, params, result, false);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_retinex()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelRetinex", .place = 145, .run = MP_calcPixelRetinex, .flags = MP_OP_TONEMAPPING,
         .halo = MP_haloFixed(0), .splineRow = 5, .geometryRow = 7},
        {.name = "MP_calcPixelLumRetinex", .place = 146, .run = MP_calcPixelLumRetinex, .flags = MP_OP_TONEMAPPING,
         .halo = MP_haloFixed(0), .splineRow = 5, .geometryRow = 7},
    };
    return kOperators;
}
