/*
 * Draws a mask view over the destination image in place. Each channel moves towards one grey
 * value, the curve at the pixel's luminance times its mask, by maskViewAmount out of 16384.
 * Without a destination, luminance plane or mask nothing is drawn.
 */
#include "engine/neighbourhood/MP_showmaskoverlay.h"

#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

void MP_MT_ShowMaskOverlay(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    if (!st.destination || !st.luminance || !st.maskPlane)
        return;
    const float *curve = st.maskViewCurve ? st.maskViewCurve : MP_curveTable;
    // The clamp keeps both blend weights from going negative.
    const int b = MP_clamp(st.maskViewAmount, 0, 16384);
    const bool geometry = params && params->geometry_needed != 0;
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            unsigned short *px = st.destination + at * 3;
            float t = 1.0f;
            if (geometry) {
                t = MP_getGeometryOpacity(x, y, w, st.height, st.maskViewGeometryRow, params);
                // Skipping is enough outside the geometry, as the destination already holds the
                // pixel.
                if (!(t > 0.0f))
                    continue;
            }
            // Curve 0.5 gives c 8191; with mask 65535 the grey is 32763. At amount 8192 a channel
            // of 10000 then becomes 21381.
            const int c = mp_nbh::safeTrunc(curve[st.luminance[at]] * 16383.0f);
            const int g = b * int((std::int64_t(c) * st.maskPlane[at]) >> 14);
            for (int k = 0; k < 3; ++k) {
                const int v = px[k];
                const int whole = (g + v * (16384 - b)) >> 14;
                if (t >= 1.0f) {
                    // No geometry mix: the value itself, without the round
                    // trip through 0..1 that would lose a step.
                    px[k] = (unsigned short)MP_clamp(whole, 0, 65535);
                    continue;
                }
                const float n = float(whole) * mp_nbh::kInv65535;
                const float o = float(v) * mp_nbh::kInv65535;
                px[k] = mp_nbh::code16(((1.0f - t) * o + t * n) * 65535.0f);
            }
        }
    }
}
