// Posterize: brings each pixel's luminance down to the next lower multiple
// of a step while keeping its hue, through a 65536-entry ratio table.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>

namespace {
namespace mpposterize {

using namespace mp_artistic;

// MP_curveTable[i] = ((v - fmod(v, s)) / v) * 0.99 + 0.005, v = i / 65535;
// entry 0 is 0. State: the poster step s.
void posterizeTableWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int i = job.ystart; i < job.yend; ++i) {
        if (i == 0) {
            MP_curveTable[0] = 0.0f;
            continue;
        }
        const float v = float(i) * MP_INV65535;
        MP_curveTable[i] = ((v - std::fmod(v, st.poster.step)) / v) * 0.99f + 0.005f;
    }
}

inline int lumIndex(const ArtState &st, const unsigned short *p)
{
    const int i = (st.wr * int(p[0]) + st.wg * int(p[1]) + st.wb * int(p[2])) >> 14;
    return MP_clamp(i, 0, 65535);
}

void posterizePlain(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width) * 3;
        const unsigned short *sp = st.source + row;
        unsigned short *dp = st.destination + row;
        for (int x = 0; x < st.width; ++x, sp += 3, dp += 3) {
            const float k = MP_curveTable[lumIndex(st, sp)];
            dp[0] = (unsigned short)int(MP_minf(float(sp[0]) * k, 65535.0f));
            dp[1] = (unsigned short)int(MP_minf(float(sp[1]) * k, 65535.0f));
            dp[2] = (unsigned short)int(MP_minf(float(sp[2]) * k, 65535.0f));
        }
    }
}

struct PosterizeLayer {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &S)
    {
        const unsigned short *sp = st.source + (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
        const float k = MP_curveTable[lumIndex(st, sp)];
        return {MP_minf(S.x * k, 1.0f), MP_minf(S.y * k, 1.0f), MP_minf(S.z * k, 1.0f)};
    }
};

// Integer luminance weight (truncated); NaN or negative shares count 0.
int weight14(float share)
{
    return share == share ? int(MP_clampf(share, 0.0f, 1.0f) * 16384.0f) : 0;
}

} // namespace mpposterize
} // namespace

using namespace mpposterize;

int MP_calcPixelPosterize(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    ArtState &st = mp_artistic::familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 1, 2))
        return rc;
    st.poster.step = (0.3f - 0.3f * MP_paramValue(params, 0, 0)) * 0.99f + 0.005f;
    st.wr = weight14(params->lumr);
    st.wg = weight14(params->lumg);
    st.wb = weight14(params->lumb);
    fillTable(&posterizeTableWorker, st);
    runRows(needsLayer(st) ? &layerWorker<PosterizeLayer> : &posterizePlain, st, 4);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_posterize()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelPosterize", .place = 157, .run = MP_calcPixelPosterize, .halo = MP_haloFixed(0),
         .geometryRow = 2},
    };
    return kOperators;
}
