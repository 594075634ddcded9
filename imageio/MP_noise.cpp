/*
 * Estimates the noise of a 16-bit RGB image and adds such images into integer sums, both by
 * splitting the rows into bands for worker tasks. Each public call first fills its own file-wide
 * state, which the bands reach through the job's shared pointer, so two calls of the same function
 * must not overlap. Noise bands leave partial sums that the caller adds up after the run;
 * accumulation bands write straight into the caller's buffer.
 */
#include "imageio/MP_noise.h"

#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cmath>
#include <cstdio>

namespace {
namespace mpnoise {

constexpr int kMaxTasks = 64;

struct NoiseState {
    int width, height, step;
    const unsigned short *image;
    // One slot per band, written at the job's index, so the workers need no lock.
    float partial[kMaxTasks];
};
NoiseState g_noise;

struct AccumulateState {
    int width;
    int *accumulator;
    const unsigned short *image;
};
AccumulateState g_accumulate;

inline int channelSum(const NoiseState &s, int x, int y)
{
    const unsigned short *p = s.image + (std::size_t(y) * std::size_t(s.width) + std::size_t(x)) * 3;
    return p[0] + p[1] + p[2];
}

void noiseWorker(TaskFuncParams job)
{
    NoiseState &s = *static_cast<NoiseState *>(job.shared);
    float sum = 0.0f;
    // The kernel reads one pixel on every side, so the border rows are left out: at height 100,
    // rows 1 to 98 remain.
    const int y0 = job.ystart > 1 ? job.ystart : 1;
    const int y1 = job.yend < s.height - 1 ? job.yend : s.height - 1;
    for (int y = y0; y < y1; y += s.step)
        for (int x = 1; x < s.width - 1; x += s.step) {
            // The weights add up to zero, so flat areas and even ramps give 0, while a lone pixel
            // 10 brighter gives 40 at its centre.
            const int r = channelSum(s, x - 1, y - 1) - 2 * channelSum(s, x, y - 1) + channelSum(s, x + 1, y - 1)
                          - 2 * channelSum(s, x - 1, y) + 4 * channelSum(s, x, y) - 2 * channelSum(s, x + 1, y)
                          + channelSum(s, x - 1, y + 1) - 2 * channelSum(s, x, y + 1) + channelSum(s, x + 1, y + 1);
            sum += float(r < 0 ? -r : r);
        }
    s.partial[job.index] = sum;
}

void accumulateWorker(TaskFuncParams job)
{
    const AccumulateState &s = *static_cast<const AccumulateState *>(job.shared);
    const std::size_t begin = std::size_t(job.ystart) * std::size_t(s.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(s.width) * 3;
    // Adds to what the buffer holds; the caller clears it before the first image.
    for (std::size_t i = begin; i < end; ++i)
        s.accumulator[i] += s.image[i];
}


} // namespace mpnoise
} // namespace

float MP_estimateNoiseLevel(int width, int height, const unsigned short *image, int step)
{
    using namespace mpnoise;
    if (!image || width < 3 || height < 3)
        return 0.0f;
    const int s = step > 1 ? step : 1;
    // Both counts go into the divisor below: at step 1 a side of 6 gives 2, a side of 4 gives 0
    // and returns early.
    const int cols = (width - 2) / s - 2, rows = (height - 2) / s - 2;
    if (cols <= 0 || rows <= 0)
        return 0.0f;
    const double stamp = MP_getTimeStamp();
    int tasks = MP_UI_GetThreadCount();
    tasks = tasks < 1 ? 1 : (tasks > kMaxTasks ? kMaxTasks : tasks);
    g_noise.width = width;
    g_noise.height = height;
    g_noise.step = s;
    g_noise.image = image;
    for (float &p : g_noise.partial)
        p = 0.0f;
    MP_runRowBands(noiseWorker, &g_noise, height, tasks);
    float total = 0.0f;
    for (int i = 0; i < tasks; ++i)
        total += g_noise.partial[i];
    // Scales the mean absolute response to a standard deviation; 0.33333 turns the channel sum
    // into a channel mean.
    const float sigma = std::sqrt(3.14159265f / 2.0f) * (total * 0.33333f / 65535.0f)
                        / (6.0f * float(cols) * float(rows));
    if (MP_UI_GetVerbose() && MP_UI_GetRealtimePreview() != 1)
        std::printf("%11.4f ms Estimate DeNoise - %f\r\n", MP_getElapsedMs(stamp), double(sigma));
    return sigma * 10.0f;
}

int MP_accumulateRGB48(int width, int height, int *accumulator, const unsigned short *image)
{
    using namespace mpnoise;
    if (!accumulator || !image)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    g_accumulate = AccumulateState{width, accumulator, image};
    MP_runRowBands(accumulateWorker, &g_accumulate, height, MP_UI_GetThreadCount() > 0 ? MP_UI_GetThreadCount() : 1);
    return 0;
}
