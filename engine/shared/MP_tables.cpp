#include "MP_tables.h"

#include "MP_jobs.h"
#include "MP_math.h"
#include "MP_simdrows.h"
#include "settings/MP_limits.h"
#include "masks/MP_detailmask.h"
#include "masks/MP_maskprimitives.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

float MP_edgeProtectTable[MP_TABLE_SIZE];
float MP_powerTable[MP_TABLE_SIZE];
short MP_signedContrastTable[MP_TABLE_SIZE];

namespace {
namespace mptables {

// Single-precision 1/65535.
constexpr float kInv65535 = 1.0f / 65535.0f;

float g_edgeExponent = -1.0f;
float g_edgeMultiplier = -1.0f;
float g_powerValue = -1.0f;

struct TableJob {
    float a = 0.0f; // exponent, or strength s of the contrast table
    float b = 0.0f; // multiplier
};

void edgeProtectTask(TaskFuncParams p)
{
    const auto *job = static_cast<const TableJob *>(p.shared);
    for (int i = p.ystart; i < p.yend; ++i)
        MP_edgeProtectTable[i] = 1.0f - std::pow(float(i) * kInv65535, job->a) * job->b;
}

void powerTask(TaskFuncParams p)
{
    const auto *job = static_cast<const TableJob *>(p.shared);
    for (int i = p.ystart; i < p.yend; ++i)
        MP_powerTable[i] = std::pow(float(i) * kInv65535, job->a);
}

void signedContrastTask(TaskFuncParams p)
{
    const float s = static_cast<const TableJob *>(p.shared)->a;
    for (int i = p.ystart; i < p.yend; ++i) {
        const float b = float(i - 32768) * (1.0f / 32768.0f);
        float v;
        if (s < 1.0f)
            v = std::pow(std::fabs(b), 0.5f * s + 0.5f) * (MP_signf(b) * s) * 32767.0f;
        else
            v = MP_clampf(b * s, -1.0f, 1.0f) * 32767.0f;
        MP_signedContrastTable[i] = short(v);
    }
}

// Table entries in n bands on job group 0.
void buildInBands(MP_WorkerFunc worker, TableJob *job, int n)
{
    if (n < 1)
        n = 1;
    TaskFuncParams p{};
    p.shared = job;
    MP_runBands(worker, p, MP_TABLE_SIZE, n);
}

// ---- pre-smoothing

// Highest set bit of a group of four flags (first, 2 x first, ...), 1..4, or 0.
int flagLevel(int flags, int first)
{
    for (int level = 4; level >= 1; --level)
        if (flags & (first << (level - 1)))
            return level;
    return 0;
}

struct ChromaJob {
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    int width = 0;
    float power = 1.0f;
};

void chromaTask(TaskFuncParams p)
{
    const auto *job = static_cast<const ChromaJob *>(p.shared);
    const std::size_t first = std::size_t(p.ystart) * std::size_t(job->width) * 3;
    const std::size_t last = std::size_t(p.yend) * std::size_t(job->width) * 3;
    for (std::size_t i = first; i < last; i += 3) {
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = std::pow(float(job->src[i + k]) * kInv65535 + 0.001f, job->power);
        const float scale = 32767.0f / (c[0] + c[1] + c[2]);
        for (int k = 0; k < 3; ++k)
            job->dst[i + k] = (unsigned short)int(scale * c[k]);
    }
}

// Work buffers of the pre-smoothing, kept between runs and grown with the
// image; freed on project reset.
unsigned short *g_maskA = nullptr;
unsigned short *g_maskB = nullptr;
unsigned short *g_imageA = nullptr;
unsigned short *g_imageB = nullptr;
int g_bufferWidth = 0;
int g_bufferHeight = 0;

void freeBuffers()
{
    std::free(g_maskA);
    std::free(g_maskB);
    std::free(g_imageA);
    std::free(g_imageB);
    g_maskA = g_maskB = g_imageA = g_imageB = nullptr;
    g_bufferWidth = 0;
    g_bufferHeight = 0;
}

// Grows the buffers for width x height. When one of them cannot be had, the
// size is not remembered, so that the next run tries again instead of
// skipping the blur for good.
void ensureBuffers(int width, int height)
{
    const std::int64_t pixels = std::int64_t(width) * height;
    if (std::int64_t(g_bufferWidth) * g_bufferHeight >= pixels)
        return;
    freeBuffers();
    const std::size_t plane = std::size_t(pixels) * sizeof(unsigned short);
    g_maskA = static_cast<unsigned short *>(std::malloc(plane));
    g_maskB = static_cast<unsigned short *>(std::malloc(plane));
    g_imageA = static_cast<unsigned short *>(std::malloc(plane * 3));
    g_imageB = static_cast<unsigned short *>(std::malloc(plane * 3));
    if (g_maskA && g_maskB && g_imageA && g_imageB) {
        g_bufferWidth = width;
        g_bufferHeight = height;
    }
}

struct LuminancePlaneJob {
    const unsigned short *src = nullptr;
    const unsigned short *second = nullptr;
    unsigned short *out = nullptr;
    int width = 0;
    std::int64_t wr = 0, wg = 0, wb = 0;
};

inline unsigned short limit16(std::int64_t v) { return (unsigned short)(v > 65535 ? 65535 : (v < 0 ? 0 : v)); }

// With a pre-smoothed copy: the weighted luminance of the per-channel
// geometric mean of the source and the copy. A grey pixel whose copy is the
// same grey keeps its luminance; the plane never saturates below full white.
void productPlaneTask(TaskFuncParams p)
{
    const auto *job = static_cast<const LuminancePlaneJob *>(p.shared);
    for (std::size_t i = std::size_t(p.ystart) * job->width; i < std::size_t(p.yend) * job->width; ++i) {
        const unsigned short *s = job->src + 3 * i;
        const unsigned short *t = job->second + 3 * i;
        std::int64_t c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = std::int64_t(sqrt(double(std::uint32_t(s[k]) * std::uint32_t(t[k]))));
        job->out[i] = limit16((job->wr * c[0] + job->wg * c[1] + job->wb * c[2]) >> 14);
    }
}

#if MP_HAVE_AVX2_TARGET
// Eight pixels at a time in 32-bit sums: exact while the weights' magnitudes
// add up to at most 32767 (65535 x 32767 stays below 2^31); the pack to words
// limits to 0..65535 as limit16 does. Returns where the plain loop goes on.
MP_TARGET_AVX2 std::size_t luminanceEights(const LuminancePlaneJob &job, std::size_t i, std::size_t end)
{
    const __m256i wr = _mm256_set1_epi32(int(job.wr));
    const __m256i wg = _mm256_set1_epi32(int(job.wg));
    const __m256i wb = _mm256_set1_epi32(int(job.wb));
    for (; i + 8 <= end; i += 8) {
        __m256i r, g, b;
        mp_simd::loadRgb8(job.src + 3 * i, &r, &g, &b);
        const __m256i sum = _mm256_add_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wr, r), _mm256_mullo_epi32(wg, g)),
                                             _mm256_mullo_epi32(wb, b));
        mp_simd::storeWords8(job.out + i, _mm256_srai_epi32(sum, 14));
    }
    return i;
}

bool luminanceFitsInt32(const LuminancePlaneJob &job)
{
    auto mag = [](std::int64_t v) { return v < 0 ? -v : v; };
    return mag(job.wr) + mag(job.wg) + mag(job.wb) <= 32767;
}
#endif

void luminancePlaneTask(TaskFuncParams p)
{
    const auto *job = static_cast<const LuminancePlaneJob *>(p.shared);
    std::size_t i = std::size_t(p.ystart) * job->width;
#if MP_HAVE_AVX2_TARGET
    if (MP_fastPaths() && MP_cpuHasAvx2() && luminanceFitsInt32(*job))
        i = luminanceEights(*job, i, std::size_t(p.yend) * job->width);
#endif
    for (; i < std::size_t(p.yend) * job->width; ++i) {
        const unsigned short *s = job->src + 3 * i;
        job->out[i] = limit16((job->wr * s[0] + job->wg * s[1] + job->wb * s[2]) >> 14);
    }
}

// Detail-mask smoothing factor of the flag word (bits 0x10000..0x80000).
float detailSmoothFactor(int flags)
{
    static const float kFactor[5] = {0.0f, 0.025f, 0.05f, 0.075f, 0.1f};
    return kFactor[flagLevel(flags, 0x10000)];
}

struct DetailMixJob {
    unsigned short *dst;
    const unsigned short *blurred;
    const unsigned short *mask;
    int width;
};

void detailMixTask(TaskFuncParams p)
{
    const auto *job = static_cast<const DetailMixJob *>(p.shared);
    for (std::size_t i = std::size_t(p.ystart) * job->width; i < std::size_t(p.yend) * job->width; ++i) {
        const std::uint32_t f = job->mask[i] >> 1;
        for (int c = 0; c < 3; ++c) {
            unsigned short &d = job->dst[3 * i + c];
            d = (unsigned short)((f * d + std::uint32_t(job->blurred[3 * i + c]) * (32767u - f)) >> 15);
        }
    }
}

} // namespace mptables
} // namespace

void MP_buildEdgeProtectTable(float exponent, float multiplier)
{
    using namespace mptables;
    if (exponent == g_edgeExponent && multiplier == g_edgeMultiplier)
        return;
    if (multiplier >= 0.001f) {
        TableJob job{exponent, multiplier};
        buildInBands(edgeProtectTask, &job, MP_min(16, MP_UI_GetThreadCount()));
    }
    g_edgeExponent = exponent;
    g_edgeMultiplier = multiplier;
}

void MP_buildPowerTable(float x)
{
    using namespace mptables;
    if (x == g_powerValue)
        return;
    TableJob job{(x * 0.999f + 1.0f) + 0.001f, 0.0f};
    buildInBands(powerTask, &job, MP_min(16, MP_UI_GetThreadCount()));
    g_powerValue = x;
}

void MP_buildSignedContrastTable(float x)
{
    using namespace mptables;
    TableJob job{2.0f * x, 0.0f};
    buildInBands(signedContrastTask, &job, MP_UI_GetThreadCount());
}

void MP_calcMaskLuminancePlane(const unsigned short *src, const unsigned short *second, unsigned short *out,
                               int width, int height, const MP_Params *params)
{
    using namespace mptables;
    if (!src || !out || !params || width <= 0 || height <= 0)
        return;
    LuminancePlaneJob job;
    job.src = src;
    job.second = second;
    job.out = out;
    job.width = width;
    job.wr = int(params->lumr * 16384.0f);
    job.wg = int(params->lumg * 16384.0f);
    job.wb = int(params->lumb * 16384.0f);
    const bool product = second && MP_UI_GetPrePassFlags() > 0;
    MP_runRowBands(product ? productPlaneTask : luminancePlaneTask, &job, height, MP_UI_GetThreadCount());
}

int MP_preSmoothImage(float scale, const unsigned short *src, unsigned short *dst, int width, int height, int, int)
{
    using namespace mptables;
    if (!src || !dst)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    const int flags = MP_UI_GetPrePassFlags();

    // The callers use the destination as their smoothed source, so without
    // the chroma step it starts as the source itself.
    const int power = flagLevel(flags, 0x100);
    if (power > 0) {
        ChromaJob job;
        job.src = src;
        job.dst = dst;
        job.width = width;
        job.power = float(power);
        MP_runRowBands(chromaTask, &job, height, MP_UI_GetThreadCount());
    } else if (src != dst) {
        std::memcpy(dst, src, std::size_t(width) * std::size_t(height) * 6);
    }

    static const float kRadiusFactor[5] = {0.0f, 0.025f, 0.05f, 0.075f, 0.1f};
    const int radiusLevel = flagLevel(flags, 0x1000);
    if (radiusLevel == 0)
        return 0;

    ensureBuffers(width, height);
    const int passes = MP_max(1, flagLevel(flags, 0x10));
    const float side = float(MP_min(width, height));
    const int radius = MP_max(passes, int(side * scale * kRadiusFactor[radiusLevel]));

    const float u = detailSmoothFactor(flags);
    if (u == 0.0f) {
        if (!g_imageB)
            return -1;
        return MP_boxBlurPasses(radius, passes, width, height, dst, dst, g_imageB);
    }
    if (!g_maskA || !g_maskB || !g_imageA || !g_imageB)
        return -1;

    // Detail-preserving mix: detailed areas keep the destination, flat areas
    // take the blur, weighted by the smoothed detail mask of the luminance.
    MP_Params block;
    std::memset(&block, 0, sizeof block);
    block.loopstep = 1;
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    MP_UI_GetLuminanceWeights(&lr, &lg, &lb);
    block.lumr = lr;
    block.lumg = lg;
    block.lumb = lb;
    block.previewscalingfactor = 1.0f;
    block.kernel_exponent = 2.0f;
    MP_calcMaskLuminancePlane(src, dst, g_maskA, width, height, &block);
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, MP_UI_GetThreadCount(), width, height, g_maskA, g_maskB, &block);
    const float smoothRadius = side * u;
    if (smoothRadius >= 0.001f) {
        MP_normalizeMask(g_maskB, width, height, &block);
        MP_smoothMaskWithBuffer(g_maskB, width, height, smoothRadius, g_imageB);
    }
    MP_normalizeMask(g_maskB, width, height, &block);
    MP_boxBlurPasses(radius, passes, width, height, dst, g_imageA, g_imageB);
    DetailMixJob mix{dst, g_imageA, g_maskB, width};
    MP_runRowBands(detailMixTask, &mix, height, MP_UI_GetThreadCount());
    return 0;
}

void MP_free_TMcalcColmap() { mptables::freeBuffers(); }

void MP_getPreSmoothBufferSize(int *width, int *height)
{
    using namespace mptables;
    if (width)
        *width = g_bufferWidth;
    if (height)
        *height = g_bufferHeight;
}
