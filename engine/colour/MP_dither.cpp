#include "MP_dither.h"

#include "MP_buffers.h"
#include "MP_colourops.h"
#include "MP_dispatch.h"
#include "MP_limits.h"
#include "neighbourhood/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpdither {

using namespace mp_colour;

// --- Doppler ------------------------------------------------------------------------------

struct DopplerState {
    int width = 0;
    int height = 0;
    const unsigned short *source = nullptr;
    const unsigned short *plane = nullptr;
    unsigned short *result = nullptr;
    int radius = 1;
    float sigma = 1.0f;
    float gaussShare = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int layerMode = 0;
    float opacity = 1.0f;
    int geometryNeeded = 0;
    bool panorama = false;
    MP_Params *params = nullptr;
};
DopplerState g_doppler;

constexpr int kDopplerMax = 20;
constexpr int kDopplerSide = 2 * kDopplerMax + 1;

template <bool Full>
void dopplerWorker(TaskFuncParams job)
{
    const DopplerState &st = *static_cast<const DopplerState *>(job.shared);
    const int r = MP_clamp(st.radius, 0, kDopplerMax);
    const int side = 2 * r + 1;
    // Spatial weights of this task's window.
    float weight[kDopplerSide * kDopplerSide];
    const float a = st.gaussShare;
    const float sigma2 = st.sigma * st.sigma;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            weight[(dy + r) * side + dx + r] =
                (1.0f - a + a * std::exp(-float(dx * dx + dy * dy) / sigma2)) * kInv65535;
    const int w = st.width;
    const int h = st.height;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const MP_float3 o = readPixel01(st.source + at * 3);
            unsigned short *out = st.result + at * 3;
            float v = 1.0f;
            if (Full && st.geometryNeeded) {
                v = MP_getGeometryOpacity(x, y, w, h, 4, st.params);
                if (!(v > 0.0f)) {
                    storePixel01(out, o);
                    continue;
                }
            }
            const int L0 = int(code16((st.lumr * o.x + st.lumg * o.y + st.lumb * o.z) * 65535.0f));
            float total = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            for (int dy = -r; dy <= r; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                const std::size_t row = std::size_t(yy) * std::size_t(w);
                const float *wrow = weight + (dy + r) * side + r;
                for (int dx = -r; dx <= r; ++dx) {
                    int xx = x + dx;
                    if (xx < 0 || xx >= w) {
                        if (!st.panorama)
                            continue;
                        xx = mp_nbh::wrapColumn(xx, w);
                    }
                    const std::size_t idx = row + std::size_t(xx);
                    const int diff = int(st.plane[idx]) - L0;
                    if (diff == 0)
                        continue;
                    const float wt = float(diff < 0 ? -diff : diff) * wrow[dx];
                    const unsigned short *p = st.source + idx * 3;
                    sr += wt * float(p[0]);
                    sg += wt * float(p[1]);
                    sb += wt * float(p[2]);
                    total += wt;
                }
            }
            MP_float3 A = o;
            if (total > 0.0f) {
                const float f = kInv65535 / total;
                A = {sr * f, sg * f, sb * f};
            }
            const float t = MP_curveTable[L0];
            MP_float3 e = {(1.0f - t) * o.x + t * A.x, (1.0f - t) * o.y + t * A.y, (1.0f - t) * o.z + t * A.z};
            if (Full) {
                MP_blendLayerMethodOpacity(o, e, st.layerMode, st.opacity);
                if (v < 1.0f)
                    MP_mixRGB(o, e, v);
            }
            storePixel01(out, e);
        }
}

// --- RemoveArtifacts pass 1 ---------------------------------------------------------------

struct ArtifactState {
    int width = 0;
    int height = 0;
    const unsigned short *image = nullptr;
    unsigned short *work = nullptr;
    unsigned short *plane = nullptr;
    int scales = 1;        // n
    float scaleWeight[10] = {};
};
ArtifactState g_artifacts;

inline int scaleStep(int B)
{
    int step = 1;
    for (int limit = 4; step < 256 && B >= limit; limit *= 2)
        step *= 2;
    return step;
}

void artifactWorker(TaskFuncParams job)
{
    const ArtifactState &st = *static_cast<const ArtifactState *>(job.shared);
    const int w = st.width;
    const int h = st.height;
    const int n = st.scales;
    const int limitB = 1 << n;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *c = st.image + at * 3;
            const float m0 = float(int(c[0]) + int(c[1]) + int(c[2])) * 5.085832e-6f;
            float mean[3] = {0.0f, 0.0f, 0.0f};
            float weightTotal = 0.0f;
            float q = 0.0f;
            float count = 0.0f;
            int B = 0;
            for (int j = 0; j <= n && B <= limitB && B < w; B += (1 << j), ++j) {
                const int step = scaleStep(B);
                std::int64_t S[3] = {0, 0, 0};
                for (int dy = -B; dy <= B; dy += step) {
                    const std::size_t row = std::size_t(MP_clamp(y + dy, 0, h - 1)) * std::size_t(w);
                    for (int dx = -B; dx <= B; dx += step) {
                        const unsigned short *p = st.image + (row + std::size_t(MP_clamp(x + dx, 0, w - 1))) * 3;
                        S[0] += p[0];
                        S[1] += p[1];
                        S[2] += p[2];
                        const float mn = float(int(p[0]) + int(p[1]) + int(p[2])) * 5.085832e-6f;
                        q += (mn - m0) * (mn - m0);
                    }
                }
                const int L = (2 * B) / step + 1;
                const float L2 = float(L * L);
                const float Wj = st.scaleWeight[j];
                for (int ch = 0; ch < 3; ++ch)
                    mean[ch] += float(S[ch]) * Wj / L2;
                weightTotal += Wj;
                count += L2;
            }
            const float D = count > 0.0f ? q / count : 0.0f;
            st.plane[at] = code16((1.0f - D) * 65535.0f);
            const float A = MP_minf(1.0f, 1.5f * std::sqrt(D));
            unsigned short *out = st.work + at * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float m = weightTotal > 0.0f ? mean[ch] / weightTotal : float(c[ch]);
                out[ch] = code16((1.0f - A) * m + A * float(c[ch]));
            }
        }
}

// --- shared error diffusion -----------------------------------------------------------------

inline void addCapped(unsigned short &v, int add)
{
    const int s = int(v) + add;
    v = (unsigned short)(s > 65535 ? 65535 : s);
}

// Quantises the work image into `image` in pixel order. The share of the
// error a neighbour receives scales with `scale` at that neighbour (the
// flatness plane, or the image's own channel when plane is null), and the
// error is taken in units of errorUnits.
void diffuse(int width, int height, unsigned short *image, unsigned short *work, const unsigned short *plane,
             float H, float errorUnits, int layerMode, float opacity, int geometryRow, MP_Params *params,
             float progressBase)
{
    const float invH = 1.0f / H;
    const bool geometry = params->geometry_needed != 0;
    const std::size_t w = std::size_t(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = std::size_t(y) * w + std::size_t(x);
            unsigned short *px = image + at * 3;
            const MP_float3 o = readPixel01(px);
            float gv = 1.0f;
            if (geometry) {
                gv = MP_getGeometryOpacity(x, y, width, height, geometryRow, params);
                if (!(gv > 0.0f)) {
                    storePixel01(px, o);
                    continue;
                }
            }
            float qv[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = float(work[at * 3 + ch]) * kInv65535;
                const float qc = float(int(v * H)) * invH;
                qv[ch] = qc;
                const int e = int((v - qc) * errorUnits);
                if (e <= 0)
                    continue;
                auto share = [&](std::size_t to, int k) {
                    const int P = plane ? int(plane[to]) : int(image[to * 3 + ch]);
                    addCapped(work[to * 3 + ch], int((std::int64_t(P) * k * e) >> 11));
                };
                const bool right = x < width - 1;
                const bool below = y < height - 1;
                if (right)
                    share(at + 1, 7);
                if (x >= 1 && below)
                    share(at + w - 1, 3);
                if (below)
                    share(at + w, 5);
                if (right && below)
                    share(at + w + 1, 1);
            }
            MP_float3 r = {qv[0], qv[1], qv[2]};
            MP_blendLayerMethodOpacity(o, r, layerMode, opacity);
            if (gv < 1.0f)
                MP_mixRGB(o, r, gv);
            storePixel01(px, r);
        }
        if ((y & 1023) == 0)
            MP_reportOperatorProgress(progressBase + (1.0f - progressBase) * float(y) / float(height));
    }
}

} // namespace mpdither
} // namespace

float MP_ditherFSLevels(float intensity)
{
    return (1.0f - std::pow(MP_clampf(intensity, 0.0f, 1.0f), 0.001f)) * 65503.0f + 32.0f;
}

float MP_removeArtifactsLevels(float dither)
{
    return (1.0f - std::pow(MP_clampf(dither, 0.0f, 1.0f), 0.001f)) * 65521.0f + 14.0f;
}

int MP_calcPixelDoppler(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    using namespace mpdither;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const int r = int(9.0f * MP_paramValue(params, 0, 0) + 1.01f);
    const float s = MP_paramValue(params, 1, 0);
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    if (!plane)
        return -1;
    auto *result = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    if (!result || prepareGeometry(width, height, 4, params) != 0) {
        std::free(plane);
        return -1;
    }
    const int T = threadCount();
    MP_FamilyState &fam = MP_familyState;
    fam.width = width;
    fam.height = height;
    fam.source = src;
    fam.luminance = plane;
    mp_nbh::runRowSchedule(&MP_calcLuminancePlaneBand, params, height, T);
    mp_nbh::runTableSchedule(&MP_fillMaskSplineTableBand, params, T);

    DopplerState &st = g_doppler;
    st = DopplerState{};
    st.width = width;
    st.height = height;
    st.source = src;
    st.plane = plane;
    st.result = result;
    st.radius = r;
    st.sigma = (0.5f * s + 0.5f) * float(r);
    st.gaussShare = std::pow(s, 0.75f);
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.layerMode = safeInt(params->p[3][0]);
    st.opacity = MP_paramValue(params, 3, 1, 0.0f, 100.0f) * 0.01f;
    st.geometryNeeded = params->geometry_needed;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.params = params;
    const bool full = st.geometryNeeded != 0 || st.layerMode > 0 || st.opacity < 1.0f;
    runChunks(full ? dopplerWorker<true> : dopplerWorker<false>, &st, params, width, height, 16, true,
              r > 4 ? 4 : 8);
    std::memcpy(dst, result, std::size_t(pixels) * 6);
    std::free(plane);
    return 0;
}

int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    using namespace mpdither;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const float k = MP_paramValue(params, 0, 0);
    // The scale count drives loops and shifts: held to the slider's 1..9.
    const int n = MP_clamp(int(8.0f * MP_paramValue(params, 1, 0) + 1.0f), 1, 9);
    const float H = MP_removeArtifactsLevels(MP_paramValue(params, 2, 0));
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *work = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    auto *plane = static_cast<unsigned short *>(work ? MP_malloc(pixels * 2) : nullptr);
    if (!work || !plane || prepareGeometry(width, height, 4, params) != 0) {
        std::free(work);
        std::free(plane);
        return -1;
    }
    sourceIntoDestination(width, height, src, dst);

    ArtifactState &st = g_artifacts;
    st = ArtifactState{};
    st.width = width;
    st.height = height;
    st.image = dst;
    st.work = work;
    st.plane = plane;
    st.scales = n;
    const float exponent = 8.0f * (1.0f - k) + 1.0f;
    for (int j = 0; j <= n; ++j)
        st.scaleWeight[j] = std::pow(1.0f - float(j) / float(2 * n + 1), exponent);
    runChunks(artifactWorker, &st, params, width, height, 64, true, 1, 0.7f);
    diffuse(width, height, dst, work, plane, H, 128.0f, safeInt(params->p[3][0]),
            MP_paramValue(params, 3, 1, 0.0f, 100.0f) * 0.01f, 4, params, 0.7f);
    std::free(work);
    std::free(plane);
    return 0;
}

int MP_calcPixelDitherFS(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    using namespace mpdither;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const float H = MP_ditherFSLevels(MP_paramValue(params, 0, 0));
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *copy = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    if (!copy || prepareGeometry(width, height, 2, params) != 0)
        return -1;
    sourceIntoDestination(width, height, src, dst);
    std::memcpy(copy, dst, std::size_t(pixels) * 6);
    diffuse(width, height, dst, copy, nullptr, H, 512.0f, safeInt(params->p[1][0]),
            MP_paramValue(params, 1, 1, 0.0f, 100.0f) * 0.01f, 2, params, 0.7f);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_dither()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelRemoveArtifacts", .run = MP_calcPixelRemoveArtifacts, .halo = MP_haloFixed(0),
         .geometryRow = 4},
        {.name = "MP_calcPixelDitherFS", .run = MP_calcPixelDitherFS, .halo = MP_haloFixed(0), .geometryRow = 2},
        {.name = "MP_calcPixelDoppler", .run = MP_calcPixelDoppler, .halo = MP_haloFixed(10), .splineRow = 2,
         .geometryRow = 4},
    };
    return kOperators;
}
