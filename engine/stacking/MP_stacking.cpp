/*
 * Sums RGB48 frames value by value and turns the sums into a mean, once as 16-bit integers and
 * once as floats. The caller owns the sums, clears them before the first frame, adds each frame in
 * turn and then asks for the mean with the number of frames added. Bands cover whole rows, so no
 * two of them write the same value.
 */
#include "engine/stacking/MP_stacking.h"

#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include <algorithm>

namespace {
namespace mp_stacking {

struct SAccumulate {
    const std::uint16_t *frame;
    std::uint32_t *sums;
    std::int64_t rowValues;
};

void accumulateBand(TaskFuncParams job)
{
    const auto *s = static_cast<const SAccumulate *>(job.shared);
    const std::int64_t begin = std::int64_t(job.ystart) * s->rowValues;
    const std::int64_t end = std::int64_t(job.yend) * s->rowValues;
    const std::uint16_t *in = s->frame + begin;
    std::uint32_t *out = s->sums + begin;
    // Unsigned 32-bit sums hold up to 65537 frames of full white, as 65537 x 65535 = 2^32 - 1.
    for (std::int64_t i = 0; i < end - begin; ++i)
        out[i] += in[i];
}

struct SMean {
    const std::uint32_t *sums;
    std::uint32_t count;
    std::int64_t rowValues;
    std::uint16_t *mean16;
    float *meanFloat;
};

void meanBand(TaskFuncParams job)
{
    const auto *s = static_cast<const SMean *>(job.shared);
    const std::int64_t begin = std::int64_t(job.ystart) * s->rowValues;
    const std::int64_t end = std::int64_t(job.yend) * s->rowValues;
    const float scale = 1.0f / 65535.0f;
    const float count = float(s->count);
    for (std::int64_t i = begin; i < end; ++i) {
        const std::uint32_t sum = s->sums[i];
        // Integer division drops the fraction that the float mean keeps: a sum of 10 over 4 frames
        // gives 2 here and 2.5 / 65535 below.
        s->mean16[i] = std::uint16_t(sum / s->count);
        s->meanFloat[i] = float(sum) * scale / count;
    }
}

int bands() { return std::clamp(MP_UI_GetThreadCount(), 1, 64); }

} // namespace mp_stacking
} // namespace

int MP_accumulateRGB48(const std::uint16_t *frame, std::uint32_t *sums, int width, int height)
{
    if (!frame || !sums)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    mp_stacking::SAccumulate shared{frame, sums, std::int64_t(width) * 3};
    MP_runRowBands(&mp_stacking::accumulateBand, &shared, height, mp_stacking::bands());
    return 0;
}

int MP_meanFromSums(const std::uint32_t *sums, int count, int width, int height, std::uint16_t *mean16,
                    float *meanFloat)
{
    // The count is checked while still signed; after the cast a negative one would pass as a huge
    // divisor.
    if (!sums || !mean16 || !meanFloat || count < 1)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    mp_stacking::SMean shared{sums, std::uint32_t(count), std::int64_t(width) * 3, mean16, meanFloat};
    MP_runRowBands(&mp_stacking::meanBand, &shared, height, mp_stacking::bands());
    return 0;
}
