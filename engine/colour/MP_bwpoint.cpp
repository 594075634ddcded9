#include "MP_bwpoint.h"

#include "MP_buffers.h"
#include "MP_colourframe.h"
#include "MP_operatorhelpers.h"

#include <cstdint>

namespace {
namespace mpbwpoint {

using mp_colour::kInv65535;

constexpr int kLayerRow = 0;
constexpr int kGeometryRow = 1;

struct State {
    int width = 0;
    int height = 0;
    const unsigned short *source = nullptr;
    unsigned short *destination = nullptr;
    unsigned short *table = nullptr;
    int layerMode = 0;
    float opacity = 1.0f;
    float lummin = 0.0f;
    float lummax = 0.0f;
};
State s_state;

void tableBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    MP_fillBWPointTable(st.table, job.ystart, job.yend, st.lummin, st.lummax);
}

void fastBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const unsigned short *table = st.table;
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = first; i < end; ++i)
        st.destination[i] = table[st.source[i]];
}

void fullBand(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const MP_Params *params = job.params;
    const bool geometry = params->geometry_needed != 0;
    const unsigned short *table = st.table;
    for (int y = job.ystart; y < job.yend; ++y) {
        for (int x = 0; x < st.width; ++x) {
            const std::size_t at = (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
            const unsigned short *sp = st.source + at;
            unsigned short *out = st.destination + at;
            const MP_float3 o = {float(sp[0]) * kInv65535, float(sp[1]) * kInv65535, float(sp[2]) * kInv65535};
            float w = 1.0f;
            if (geometry) {
                w = MP_getGeometryOpacity(x, y, st.width, st.height, kGeometryRow, params);
                if (!(w > 0.0f)) {
                    out[0] = mp_colour::store01(o.x);
                    out[1] = mp_colour::store01(o.y);
                    out[2] = mp_colour::store01(o.z);
                    continue;
                }
            }
            MP_float3 e = {float(table[sp[0]]) * kInv65535, float(table[sp[1]]) * kInv65535,
                           float(table[sp[2]]) * kInv65535};
            MP_blendLayerMethodOpacity(o, e, st.layerMode, st.opacity);
            if (w < 1.0f)
                MP_mixRGB(o, e, w);
            out[0] = mp_colour::store01(e.x);
            out[1] = mp_colour::store01(e.y);
            out[2] = mp_colour::store01(e.z);
        }
    }
}

} // namespace mpbwpoint
} // namespace

void MP_fillBWPointTable(unsigned short *table, int first, int end, float lummin, float lummax)
{
    first = MP_clamp(first, 0, 65536);
    end = MP_clamp(end, 0, 65536);
    const float d = lummax - lummin;
    if (!(d > 0.0f)) {
        for (int i = first; i < end; ++i)
            table[i] = (unsigned short)i;
        return;
    }
    const float inv = 1.0f / d;
    for (int i = first; i < end; ++i) {
        const float v = (float(i) * mp_colour::kInv65535 - lummin) * inv;
        table[i] = mp_colour::store01(mp_colour::clampUnit(v));
    }
}

int MP_calcPixelautomaticbwpoint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    using namespace mpbwpoint;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;

    // Without its table the operator would hand the image back unchanged as
    // if it had been stretched; that is a failure, not a result.
    auto *table = static_cast<unsigned short *>(MP_getScratchBuffer(65536 * std::int64_t(sizeof(unsigned short))));
    if (!table)
        return -1;
    if (mp_colour::prepareGeometry(width, height, kGeometryRow, params) != 0)
        return -1;

    State &st = s_state;
    st = State{};
    st.width = width;
    st.height = height;
    st.source = src;
    st.destination = dst;
    st.table = table;
    st.layerMode = mp_colour::safeInt(params->p[kLayerRow][0]);
    st.opacity = params->p[kLayerRow][1] * 0.01f;
    st.lummin = params->lummin;
    st.lummax = params->lummax;

    const int threads = mp_colour::threadCount();
    mp_colour::runTablePass(tableBand, &st, params, threads);

    const bool full = params->geometry_needed != 0 || st.layerMode > 0 || !(st.opacity >= 1.0f);
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    job.xstart = 0;
    job.xend = width;
    MP_runBands(full ? fullBand : fastBand, job, height, threads);
    return 0;
}
