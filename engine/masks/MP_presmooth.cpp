#include "engine/masks/MP_presmooth.h"

#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_maskprimitives.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_tables.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
namespace mppresmooth {

// Single-precision 1/65535.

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

} // namespace mppresmooth
} // namespace

int MP_preSmoothImage(float scale, const unsigned short *src, unsigned short *dst, int width, int height, int, int)
{
    using namespace mppresmooth;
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

void MP_free_TMcalcColmap() { mppresmooth::freeBuffers(); }

void MP_getPreSmoothBufferSize(int *width, int *height)
{
    using namespace mppresmooth;
    if (width)
        *width = g_bufferWidth;
    if (height)
        *height = g_bufferHeight;
}
