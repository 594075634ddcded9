/*
 * Draws the mask as a grey picture over an image already in the destination, which is read and
 * rewritten in place, so the filter's result must be there first.
 */
#include "engine/denoise/MP_dnmasks.h"

#include "engine/denoise/MP_dnframe.h"

#include <cmath>

namespace mp_dn {

namespace {

} // namespace

void showMaskOverlay(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const MP_Params *params = job.params;
    const int W = st.width, H = st.height;
    // The clamp keeps both mixing weights from going negative and their sum at 16384, so a mix of
    // 16-bit values fits an int.
    const int b = MP_clamp(st.displayStrength, 0, 16384);
    const bool geo = params->geometry_needed != 0;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(W) + std::size_t(x);
            unsigned short *px = st.destination + i * 3;
            const float o = geo ? MP_getGeometryOpacity(x, y, W, H, st.geometryRow, params) : 1.0f;
            if (o <= 0.0f) {
                for (int c = 0; c < 3; ++c)
                    px[c] = code16(float(px[c]) * kInv65535 * 65535.0f);
                continue;
            }
            // Example: spline value 1 and mask 8192 give grey 8191; with b = 8192 a sample of
            // 40000 becomes 24095.
            const int grey = (safeTrunc(splineTable[st.lumPlane[i]] * 16383.0f) * int(st.maskPlane[i])) >> 14;
            for (int c = 0; c < 3; ++c) {
                const int v = px[c];
                const int v2 = (grey * b + v * (16384 - b)) >> 14;
                px[c] = code16(((1.0f - o) * float(v) / 65535.0f + o * float(v2) / 65535.0f) * 65535.0f);
            }
        }
}

} // namespace mp_dn
