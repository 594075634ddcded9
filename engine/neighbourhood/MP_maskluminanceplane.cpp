/*
 * Fills a band of rows of the luminance plane, one value per pixel, picking one of two weightings
 * once per call and limiting each sum to 16 bits.
 */
#include "engine/neighbourhood/MP_maskluminanceplane.h"

#include "engine/frames/MP_nbhframe.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"
namespace {
inline unsigned short limit16(std::int64_t v) { return (unsigned short)(v > 65535 ? 65535 : (v < 0 ? 0 : v)); }
} // namespace

void MP_MT_CalcMaskLuminancePlane(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    if (!params || !st.source || !st.luminance)
        return;
    const std::size_t w = std::size_t(st.width);
    const bool product = st.preSmoothed && MP_UI_GetPrePassFlags() > 0;
    // Truncation can leave the weights summing to less than 16384: 0.3, 0.59 and 0.11 give 4915,
    // 9666 and 1802, one short, and white comes out as 65531.
    const std::int64_t wr = mp_nbh::safeTrunc(params->lumr * 16384.0f);
    const std::int64_t wg = mp_nbh::safeTrunc(params->lumg * 16384.0f);
    const std::int64_t wb = mp_nbh::safeTrunc(params->lumb * 16384.0f);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * w;
        const unsigned short *s = st.source + row * 3;
        unsigned short *out = st.luminance + row;
        if (product) {
            const unsigned short *t = st.preSmoothed + row * 3;
            // A channel weight of 32768 counts as 1 here. The products need 64 bits, as 65535 x
            // 65535 alone exceeds a signed 32-bit int.
            for (std::size_t x = 0; x < w; ++x, s += 3, t += 3)
                out[x] = limit16((std::int64_t(s[0]) * t[0] + std::int64_t(s[1]) * t[1] + std::int64_t(s[2]) * t[2]) >> 15);
        } else {
            for (std::size_t x = 0; x < w; ++x, s += 3)
                out[x] = limit16((wr * s[0] + wg * s[1] + wb * s[2]) >> 14);
        }
    }
}
