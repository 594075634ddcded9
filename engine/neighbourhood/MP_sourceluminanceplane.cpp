/*
 * Fills rows of a one-channel plane from an interleaved 16-bit RGB image by a fixed-point weighted
 * sum; a band writes just its own rows, so bands can run side by side.
 */
#include "engine/neighbourhood/MP_sourceluminanceplane.h"

#include "engine/frames/MP_nbhframe.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"
void MP_MT_CalcSourceLuminancePlane(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const unsigned short *image = st.preSmoothed && MP_UI_GetPrePassFlags() > 0 ? st.preSmoothed : st.source;
    if (!params || !image || !st.luminance)
        return;
    // Truncated weights can sum to less than 16384: 0.299, 0.587 and 0.114 give 4898 + 9617 + 1867
    // = 16382, so white comes out as 65527.
    const int wr = mp_nbh::safeTrunc(params->lumr * 16384.0f);
    const int wg = mp_nbh::safeTrunc(params->lumg * 16384.0f);
    const int wb = mp_nbh::safeTrunc(params->lumb * 16384.0f);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = image + std::size_t(y) * w * 3;
        unsigned short *out = st.luminance + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3)
            out[x] = (unsigned short)((wb * int(s[2]) + wg * int(s[1]) + wr * int(s[0])) >> 14);
    }
}
