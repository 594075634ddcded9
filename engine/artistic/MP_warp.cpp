// Warp: every pixel becomes the average of the pixels on the ray from it
// towards a centre point, brightened by a glow term and blended in by a
// masking curve over the pixel's luminance. Rays cross band borders, so the
// bands write a scratch image that is copied to the destination at the end.
#include "MP_artistic.h"
#include "MP_artisticframe.h"

#include "MP_buffers.h"
#include "MP_limits.h"
#include "neighbourhood/MP_fillcurvetablerow3.h"
#include "neighbourhood/MP_nbhtoolkit.h"

#include <cmath>
#include <cstring>

void MP_calcCurveTableWorker(TaskFuncParams job) { MP_MT_FillCurveTableRow3(job); }

namespace {
namespace mpwarp {

using namespace mp_artistic;

// State: a = ray length factor len, b = glow w, c, d = centre (already held
// inside the image), e = diagonal.
inline MP_float3 warpColour(const ArtState &st, int x, int y, const MP_float3 &c)
{
    const unsigned short *src = st.source;
    const std::size_t w = std::size_t(st.width);
    const unsigned short *own = src + (std::size_t(y) * w + std::size_t(x)) * 3;
    const float cx = st.c, cy = st.d;
    const float dist = std::sqrt((cx - float(x)) * (cx - float(x)) + (cy - float(y)) * (cy - float(y)));
    const int n = MP_max(int(st.a * 10.0f), 1);
    const int m = int(float(n) / st.e * dist);
    const int count = MP_max(m, 1);
    unsigned sr = own[0], sg = own[1], sb = own[2];
    if (m > 1) {
        const float s = float(n) * 0.0003f / float(count);
        float px = float(x), py = float(y);
        for (int i = 1; i < m; ++i) {
            px += (cx - px) * s;
            py += (cy - py) * s;
            const unsigned short *q = src + (std::size_t(int(py)) * w + std::size_t(int(px))) * 3;
            sr += q[0];
            sg += q[1];
            sb += q[2];
        }
    }
    const float inv = 0.000015259022f / float(count);
    const MP_float3 a{float(sr) * inv, float(sg) * inv, float(sb) * inv};
    const float gw = st.b;
    const MP_float3 gc{MP_minf((a.x * a.x + c.x * c.x) * 0.707f, 1.0f), MP_minf((a.y * a.y + c.y * c.y) * 0.707f, 1.0f),
                       MP_minf((a.z * a.z + c.z * c.z) * 0.707f, 1.0f)};
    const MP_float3 rc{gw * gc.x + (1.0f - gw) * a.x, gw * gc.y + (1.0f - gw) * a.y, gw * gc.z + (1.0f - gw) * a.z};
    const MP_Params *p = st.params;
    const float lum = p->lumr * c.x + p->lumg * c.y + p->lumb * c.z;
    const float k = MP_curveTable[MP_clamp(mp_nbh::safeTrunc(lum * 65535.0f), 0, 65535)];
    return {k * rc.x + (1.0f - k) * c.x, k * rc.y + (1.0f - k) * c.y, k * rc.z + (1.0f - k) * c.z};
}

struct Warp {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &S) { return warpColour(st, x, y, S); }
};

void warpPlain(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        for (int x = 0; x < st.width; ++x) {
            const unsigned short *sp = st.source + (row + std::size_t(x)) * 3;
            const MP_float3 c{float(sp[0]) * MP_INV65535, float(sp[1]) * MP_INV65535, float(sp[2]) * MP_INV65535};
            const MP_float3 e = warpColour(st, x, y, c);
            unsigned short *dp = st.destination + (row + std::size_t(x)) * 3;
            dp[0] = store16(e.x);
            dp[1] = store16(e.y);
            dp[2] = store16(e.z);
        }
    }
}

} // namespace mpwarp
} // namespace

int MP_calcPixelWarp(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    using namespace mpwarp;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const std::int64_t bytes = std::int64_t(width) * std::int64_t(height) * 6;
    auto *scratch = static_cast<unsigned short *>(MP_getScratchBuffer(bytes));
    if (!scratch)
        return -1;
    ArtState &st = familyState();
    if (const int rc = begin(st, width, height, src, scratch, params, 4, 5))
        return rc;
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    MP_runBands(&MP_calcCurveTableWorker, job, 65536, MP_min(16, t));

    st.a = MP_paramValue(params, 0, 0) * 500.0f + 1.0f;
    st.b = MP_paramValue(params, 1, 0);
    float cx = float(width) * MP_paramValue(params, 2, 0);
    float cy = float(height) * MP_paramValue(params, 2, 1);
    if (cx >= float(width))
        cx = float(width - 1);
    if (cy >= float(height))
        cy = float(height - 1);
    st.c = cx;
    st.d = cy;
    st.e = std::sqrt(float(width) * float(width) + float(height) * float(height));

    const int groups = MP_max(1, int(float(height) / float(64 * t) * 8.0f));
    MP_runBandWaves(needsLayer(st) ? &layerWorker<Warp> : &warpPlain, job, height, t, groups, true, 1);
    std::memcpy(dst, scratch, std::size_t(bytes));
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_warp()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelWarp", .run = MP_calcPixelWarp, .placement = MP_Placement::OpenCL,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloRadius(500), .splineRow = 3, .geometryRow = 5,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
