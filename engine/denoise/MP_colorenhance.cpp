#include "engine/denoise/MP_colorenhance.h"

#include "engine/shared/MP_buffers.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/denoise/MP_enhancewalk.h"
#include "engine/denoise/MP_enhance.h"
#include "engine/shared/MP_math.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/frames/MP_rgb48lanes.h"

#include <cmath>

namespace {
namespace mpcolorenhance {

constexpr int kMaxEnhanceKernel = 500;

// (i / 65535)^24: how closely a colour direction matches the tone colour.
float g_hueWeight[65536];

// Signed power -sign(d) |d|^pw at 65536 + d (negative half mirrored from
// 65535) and difference weight 1 / (|d| + 0.001); pw from the family state.
void signedPowTables(int first, int end, float pw)
{
    for (int i = first; i < end; ++i) {
        const float d = float(i) * mp_nbh::kInv65535;
        const float inv = 1.0f / (d + 0.001f);
        MP_diffInvTable[65536 + i] = inv;
        MP_diffInvTable[65535 - i] = inv;
        const float p = powf(d, pw);
        MP_diffPowTable[65536 + i] = -p;
        MP_diffPowTable[65535 - i] = p;
    }
}

void colorEnhanceTables(TaskFuncParams job)
{
    const MP_DenoiseState &st = mp_nbh::stateOf<MP_DenoiseState>(job);
    const int first = MP_clamp(job.ystart, 0, 65536);
    const int end = MP_clamp(job.yend, 0, 65536);
    signedPowTables(first, end, st.curveExponent);
    for (int i = first; i < end; ++i)
        g_hueWeight[i] = powf(float(i) * mp_nbh::kInv65535, 24.0f);
}

void artworkEnhanceTables(TaskFuncParams job)
{
    const MP_DenoiseState &st = mp_nbh::stateOf<MP_DenoiseState>(job);
    signedPowTables(MP_clamp(job.ystart, 0, 65536), MP_clamp(job.yend, 0, 65536), st.curveExponent);
}

inline float kernelWeight(int dy, int dx) { return MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx]; }

using mp_enhance::storeClamped;

// Hue edge enhancer: the effect of pixel (x, y) with channels c.
inline MP_float3 colorEffect(int x, int y, const MP_DenoiseState &st, const MP_float3 &u, float mc, const MP_float3 &c)
{
    const float k = 1.0f / (sqrtf(c.x * c.x + c.y * c.y + c.z * c.z) + 0.001f);
    const float a = (fabsf(u.x - k * c.x) + fabsf(u.y - k * c.y) + fabsf(u.z - k * c.z)) * 0.333333f;
    const float t = (g_hueWeight[mp_nbh::index16((1.0f - a) * 65535.0f)] - 0.1f) / 0.9f;
    if (!(t > 0.0f))
        return c;
    const unsigned short *lum = st.luminance;
    const int l0 = lum[std::size_t(y) * std::size_t(st.width) + std::size_t(x)];
    float sq = 0.0001f, sd = 0.0f;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t i) {
        const int j = 65536 + int(lum[i]) - l0;
        const float q = kernelWeight(dy, dx) * MP_diffInvTable[j];
        sq += q;
        sd += q * MP_diffPowTable[j];
    });
    const float det = sd / sq;
    const float F = ((det + 1.0f) * (1.0f - mc) + (5.0f * k * det + 1.0f) * mc) * t + (1.0f - t);
    return {F * c.x, F * c.y, F * c.z};
}

// The artistic enhancer's window average around which its second walk
// weighs: kept as a whole 16-bit step (truncated), so flat areas tend to
// sit one step above it and darken a little.
inline int artworkAverage(float sq, float sl)
{
    return MP_clamp(mp_nbh::safeTrunc(((sl * mp_nbh::kInv65535) / sq) * 65535.0f), 0, 65535);
}

inline MP_float3 artworkFinish(float sq2, float sd, const MP_float3 &c)
{
    const float F = sq2 > 0.0f ? sd / sq2 + 1.0f : 1.0f;
    return {F * c.x, F * c.y, F * c.z};
}

// Artistic edge enhancer: false when the window holds no sample (a row
// narrower than the step), where the pixel keeps its value.
inline bool artworkEffect(int x, int y, const MP_DenoiseState &st, const MP_float3 &c, MP_float3 *e)
{
    const unsigned short *lum = st.luminance;
    const int l0 = lum[std::size_t(y) * std::size_t(st.width) + std::size_t(x)];
    float sq = 0.0f, sl = 0.0f;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t i) {
        const int l1 = lum[i];
        const float q = kernelWeight(dy, dx) * MP_diffInvTable[65536 + l1 - l0];
        sq += q;
        sl += q * float(l1);
    });
    if (!(sq > 0.0f))
        return false;
    const int A = artworkAverage(sq, sl);
    float sq2 = 0.0f, sd = 0.0f;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t i) {
        const int j = 65536 + int(lum[i]) - A;
        const float q = kernelWeight(dy, dx) * MP_diffInvTable[j];
        sq2 += q;
        sd += q * MP_diffPowTable[j];
    });
    *e = artworkFinish(sq2, sd, c);
    return true;
}

#if MP_HAVE_AVX2_TARGET
// The artistic enhancer's plain store of pixels x .. x + 7 of row y, whose
// windows lie inside the image (no panorama): both walks eight lanes at once.
MP_TARGET_AVX2 void artworkEight(int x, int y, const MP_DenoiseState &st)
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    int centre[8];
    for (int i = 0; i < 8; ++i)
        centre[i] = st.luminance[at + i];
    float sq[8], sl[8], sq2[8], sd[8];
    mp_rgb48lanes::diffSums8<true>(x, y, st, centre, sq, sl);
    bool any = false;
    for (int i = 0; i < 8; ++i) {
        const bool has = sq[i] > 0.0f;
        any = any || has;
        centre[i] = has ? artworkAverage(sq[i], sl[i]) : 0;
    }
    if (any)
        mp_rgb48lanes::diffSums8<false>(x, y, st, centre, sq2, sd);
    for (int i = 0; i < 8; ++i) {
        const MP_float3 c = mp_nbh::readPixel(st.source + (at + i) * 3);
        storeClamped(st.destination + (at + i) * 3, sq[i] > 0.0f ? artworkFinish(sq2[i], sd[i], c) : c);
    }
}
#endif

template <bool Full, bool Artwork>
void enhanceWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = mp_nbh::stateOf<MP_DenoiseState>(job);
    const MP_Params *params = job.params;
    MP_float3 u{1.0f, 1.0f, 1.0f};
    float mc = 0.0f;
    if (!Artwork) {
        u = MP_paramColourDirection(params, 3);
        mc = st.strength;
    }
    mp_enhance::enhanceBand<Full>(
        job, st, Artwork ? 3 : 5, Artwork,
        [&](int x, int y) {
#if MP_HAVE_AVX2_TARGET
            artworkEight(x, y, st);
#endif
        },
        [&](int x, int y, const MP_float3 &c) {
            MP_float3 e = c;
            if (Artwork)
                artworkEffect(x, y, st, c, &e);
            else
                e = colorEffect(x, y, st, u, mc, c);
            return e;
        });
}

// The shared top: plane, kernel weights, tables, main pass.
int runEnhancer(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool artwork)
{
    const int layerRow = artwork ? 2 : 4;
    unsigned short *plane = nullptr;
    if (const int rc = mp_enhance::beginEnhancer(width, height, src, dst, params, kMaxEnhanceKernel,
                                                 artwork ? 3 : 5, &plane))
        return rc;
    MP_DenoiseState &st = MP_denoiseState;
    const int r = st.radius;
    // The artistic enhancer's scale 1 / r^2 makes the spatial weights
    // practically uniform: its neighbourhood weighting is the difference
    // weight alone.
    st.weightScale = artwork ? 1.0f / float(r * r) : mp_nbh::gaussWeightScale(r);
    const float p1 = MP_paramValue(params, 1, 0);
    st.curveExponent = artwork ? (0.5f - p1 * 0.5f) + 0.001f : 1.0f - p1 * 0.5f;
    st.strength = MP_paramValue(params, 2, 0);
    const int t = mp_nbh::threadCount();
    mp_nbh::runLuminancePlane(&MP_MT_EnhanceLuminance, MP_denoiseState, params, width, height, src, plane, t);
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, MP_denoiseState, params, r, t);
    mp_nbh::runTableSchedule(artwork ? &artworkEnhanceTables : &colorEnhanceTables, MP_denoiseState, params, t);

    mp_nbh::boundHalfWidths(st, params);
    int layerType = 0;
    float opacity = 1.0f;
    mp_dn::readLayer(params, layerRow, &layerType, &opacity);
    st.layerMode = layerType;
    st.layerOpacity = opacity;
    st.destination = dst;
    const bool full = mp_dn::useFullWorker(layerType, opacity, params);
    MP_WorkerFunc worker = artwork ? (full ? &enhanceWorker<true, true> : &enhanceWorker<false, true>)
                                   : (full ? &enhanceWorker<true, false> : &enhanceWorker<false, false>);
    mp_nbh::runPassSchedule(worker, MP_denoiseState, params, height, true);
    st.luminance = nullptr;
    return 0;
}

} // namespace mpcolorenhance
} // namespace

int MP_calcPixelColorEnhance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    return mpcolorenhance::runEnhancer(width, height, src, dst, params, false);
}

int MP_calcPixelArtworkEnhance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mpcolorenhance::runEnhancer(width, height, src, dst, params, true);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_colorenhance()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorEnhance", .place = 3, .run = MP_calcPixelColorEnhance, .halo = MP_haloRadius(500),
         .geometryRow = 5, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelArtworkEnhance", .place = 4, .run = MP_calcPixelArtworkEnhance,
         .halo = MP_haloRadius(500), .geometryRow = 3, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
