// Wax paint and foil relief: the luminance is read as a height field, its
// weighted gradient over the kernel disc gives a surface normal, and the
// cosine between that normal and the light, raised to a power, lights the
// pixel. Wax paint multiplies the colour by the light; the foil takes the
// larger of colour and light per channel, so it never darkens.
#include "engine/artistic/MP_artistic.h"
#include "engine/curves/MP_curvesstate.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/curves/MP_relief.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <cmath>
#include <cstdlib>

#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

void MP_calcLuminanceFloatWorker(TaskFuncParams job) { MP_MT_CalcLuminancePlaneFloat(job); }

int MP_calcLuminanceFloatPlane(int width, int height, const unsigned short *src, float *plane,
                               const MP_Params *params)
{
    if (!src || !plane || !params)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    MP_CurvesState state;
    state.width = width;
    state.height = height;
    state.source = src;
    state.floatPlane = plane;
    MP_runRowBands(&MP_calcLuminanceFloatWorker, &state, params, height, MP_clamp(MP_UI_GetThreadCount(), 1, 64));
    return 0;
}

namespace {
namespace mpwaxpaint {

using namespace mp_artistic;

// State: the light vector of the wax paint record; plane = luminance; radius r;
// columns = wrapped column numbers for -width..2 width - 1 (panorama only).
// The relief weights are the lens family's gradient weight tables.
inline float light(const ArtState &st, const MP_Params *params, int x, int y)
{
    const float *Ws = MP_gradientWeightsSigned + MP_NBH_KERNEL_MAX;
    const float *Wa = MP_gradientWeightsAbs + MP_NBH_KERNEL_MAX;
    const int w = st.width, h = st.height, r = st.radius;
    const float c = st.plane[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    const int y1 = MP_max(-r, -y);
    const int y2 = y + r < h - 1 ? r : h - 1 - y;
    // The kernel rows reach at most one column past the radius (odd half-widths).
    const int limit = MP_min(r + 1, st.columns ? w : MP_NBH_KERNEL_MAX);
    float Sx = 0.0f, Ax = 0.0f, Sy = 0.0f, Ay = 0.0f;
    for (int ky = y1; ky <= y2; ++ky) {
        const int n = MP_clamp(int(params->lx[MP_NBH_KERNEL_MAX + ky]), 0, limit);
        const float *row = st.plane + std::size_t(y + ky) * std::size_t(w);
        float Srow = 0.0f;
        int count = 0;
        if (st.columns) {
            const int *col = st.columns + w + x;
            for (int kx = -n; kx <= n; ++kx) {
                const float d = c - row[col[kx]];
                Sx += d * Ws[kx];
                Ax += Wa[kx];
                Srow += d;
            }
            count = 2 * n + 1;
        } else {
            const int x1 = MP_max(-n, -x);
            const int x2 = x + n < w - 1 ? n : w - 1 - x;
            for (int kx = x1; kx <= x2; ++kx) {
                const float d = c - row[x + kx];
                Sx += d * Ws[kx];
                Ax += Wa[kx];
                Srow += d;
            }
            count = MP_max(0, x2 - x1 + 1);
        }
        Sy += Srow * Ws[ky];
        Ay += float(count) * Wa[ky];
    }
    const float gx = Ax > 0.0f ? Sx * (10.0f / Ax) : Sx;
    const float gy = Ay > 0.0f ? Sy * (10.0f / Ay) : Sy;
    const float a = (gx * st.waxPaint.Lx + gy * st.waxPaint.Ly + st.waxPaint.Lz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * st.waxPaint.length);
    const int i = MP_min(std::abs(mp_nbh::safeTrunc(a * 65535.0f)), 65535);
    return MP_getOneSidedPowTable()[i];
}

struct Wax {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &S)
    {
        const float k = light(st, st.params, x, y);
        return {S.x * k, S.y * k, S.z * k};
    }
};

struct Foil {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &S)
    {
        const float k = light(st, st.params, x, y);
        return {MP_maxf(S.x, k), MP_maxf(S.y, k), MP_maxf(S.z, k)};
    }
};

// The plain walk of wax paint and foil: store(k, sp, dp) writes the pixel at
// dp from its source sp and its light k.
template <class Store> void plainBand(const TaskFuncParams &job, Store &&store)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        for (int x = 0; x < st.width; ++x) {
            const float k = light(st, st.params, x, y);
            store(k, st.source + (row + std::size_t(x)) * 3, st.destination + (row + std::size_t(x)) * 3);
        }
    }
}

void waxPlain(TaskFuncParams job)
{
    plainBand(job, [](float k, const unsigned short *sp, unsigned short *dp) {
        for (int ch = 0; ch < 3; ++ch)
            dp[ch] = mp_nbh::code16(MP_minf(float(sp[ch]) * k, 65535.0f));
    });
}

void foilPlain(TaskFuncParams job)
{
    plainBand(job, [](float k, const unsigned short *sp, unsigned short *dp) {
        // The larger of source and light; the source code itself is kept
        // (not sent through the float scale), so nothing comes back darker.
        const unsigned short lit = store16(MP_clampf(k, 0.0f, 1.0f));
        for (int ch = 0; ch < 3; ++ch)
            dp[ch] = sp[ch] > lit ? sp[ch] : lit;
    });
}

// --- eight pixels at a time --------------------------------------------------------
// The light of a row is gathered for groups of eight neighbouring pixels at
// once: each lane repeats light()'s sums tap by tap in the same order. Only
// pixels whose kernel rows lie wholly inside the picture go through the
// lanes (there the wrapped walk reads the same columns as the cut one); the
// pixels near the left and right edges take light() itself.
#if MP_HAVE_AVX2_TARGET

// The kernel's rows for row y and the weight sums Ax, Ay of a pixel whose
// rows are not cut at the sides (the same for every such pixel of the row).
struct RowKernel {
    int y1 = 0, y2 = 0;
    int n[2 * MP_NBH_KERNEL_MAX + 1];
    float Ax = 0.0f, Ay = 0.0f;
};

void rowKernel(const ArtState &st, const MP_Params *params, int y, RowKernel &k)
{
    const float *Wa = MP_gradientWeightsAbs + MP_NBH_KERNEL_MAX;
    const int h = st.height, r = st.radius;
    k.y1 = MP_max(-r, -y);
    k.y2 = y + r < h - 1 ? r : h - 1 - y;
    const int limit = MP_min(r + 1, st.columns ? st.width : MP_NBH_KERNEL_MAX);
    float Ax = 0.0f, Ay = 0.0f;
    for (int ky = k.y1; ky <= k.y2; ++ky) {
        const int n = MP_clamp(int(params->lx[MP_NBH_KERNEL_MAX + ky]), 0, limit);
        k.n[ky - k.y1] = n;
        for (int kx = -n; kx <= n; ++kx)
            Ax += Wa[kx];
        Ay += float(2 * n + 1) * Wa[ky];
    }
    k.Ax = Ax;
    k.Ay = Ay;
}

// The lights of pixels x .. x + 8 G - 1 of row y into out; every one of them
// lies at least radius + 1 columns inside the picture.
template <int G>
MP_TARGET_AVX2 inline void lightsInside(const ArtState &st, const RowKernel &k, int x, int y, float *out)
{
    const float *Ws = MP_gradientWeightsSigned + MP_NBH_KERNEL_MAX;
    const std::size_t w = std::size_t(st.width);
    const float *centre = st.plane + std::size_t(y) * w + std::size_t(x);
    __m256 c[G], Sx[G], Sy[G];
    for (int g = 0; g < G; ++g) {
        c[g] = _mm256_loadu_ps(centre + 8 * g);
        Sx[g] = _mm256_setzero_ps();
        Sy[g] = _mm256_setzero_ps();
    }
    for (int ky = k.y1; ky <= k.y2; ++ky) {
        const int n = k.n[ky - k.y1];
        const float *row = st.plane + std::size_t(y + ky) * w + std::size_t(x);
        __m256 Srow[G];
        for (int g = 0; g < G; ++g)
            Srow[g] = _mm256_setzero_ps();
        for (int kx = -n; kx <= n; ++kx) {
            const __m256 wgt = _mm256_set1_ps(Ws[kx]);
            for (int g = 0; g < G; ++g) {
                const __m256 d = _mm256_sub_ps(c[g], _mm256_loadu_ps(row + kx + 8 * g));
                Sx[g] = _mm256_add_ps(Sx[g], _mm256_mul_ps(d, wgt));
                Srow[g] = _mm256_add_ps(Srow[g], d);
            }
        }
        const __m256 wy = _mm256_set1_ps(Ws[ky]);
        for (int g = 0; g < G; ++g)
            Sy[g] = _mm256_add_ps(Sy[g], _mm256_mul_ps(Srow[g], wy));
    }
    const bool scaleX = k.Ax > 0.0f, scaleY = k.Ay > 0.0f;
    const __m256 qx = _mm256_set1_ps(10.0f / k.Ax), qy = _mm256_set1_ps(10.0f / k.Ay);
    const __m256 la = _mm256_set1_ps(st.waxPaint.Lx), lb = _mm256_set1_ps(st.waxPaint.Ly), lc = _mm256_set1_ps(st.waxPaint.Lz);
    const __m256 ld = _mm256_set1_ps(st.waxPaint.length), one = _mm256_set1_ps(1.0f), scale = _mm256_set1_ps(65535.0f);
    const float *P = MP_getOneSidedPowTable();
    for (int g = 0; g < G; ++g) {
        const __m256 gx = scaleX ? _mm256_mul_ps(Sx[g], qx) : Sx[g];
        const __m256 gy = scaleY ? _mm256_mul_ps(Sy[g], qy) : Sy[g];
        const __m256 num = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(gx, la), _mm256_mul_ps(gy, lb)), lc);
        const __m256 sq = _mm256_add_ps(_mm256_mul_ps(gx, gx), _mm256_mul_ps(gy, gy));
        const __m256 len = _mm256_sqrt_ps(_mm256_add_ps(sq, one));
        alignas(32) float v[8];
        _mm256_store_ps(v, _mm256_mul_ps(_mm256_div_ps(num, _mm256_mul_ps(len, ld)), scale));
        for (int i = 0; i < 8; ++i)
            out[8 * g + i] = P[MP_min(std::abs(mp_nbh::safeTrunc(v[i])), 65535)];
    }
}

// The lights of pixels x0 .. x1 - 1 of row y into out (out[0] for x0).
MP_TARGET_AVX2 void lightsSpan(const ArtState &st, const RowKernel &k, int x0, int x1, int y, float *out)
{
    // Pixels from `first` to `last` read no column outside the picture.
    const int margin = st.radius + 1;
    const int first = MP_max(x0, margin);
    const int last = MP_min(x1, st.width - margin);
    int x = x0;
    for (; x < first && x < x1; ++x)
        out[x - x0] = light(st, st.params, x, y);
    for (; x + 16 <= last; x += 16)
        lightsInside<2>(st, k, x, y, out + (x - x0));
    for (; x + 8 <= last; x += 8)
        lightsInside<1>(st, k, x, y, out + (x - x0));
    for (; x < x1; ++x)
        out[x - x0] = light(st, st.params, x, y);
}

// A relief worker that takes the lights of a row in spans of eight-pixel
// groups and hands each pixel's light to tail(x, y, k).
constexpr int kSpan = 240;

template <class Tail> MP_TARGET_AVX2 void eightWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    RowKernel k;
    alignas(32) float lights[kSpan];
    Tail tail{st};
    for (int y = job.ystart; y < job.yend; ++y) {
        rowKernel(st, st.params, y, k);
        for (int x0 = 0; x0 < st.width; x0 += kSpan) {
            const int x1 = MP_min(x0 + kSpan, st.width);
            lightsSpan(st, k, x0, x1, y, lights);
            tail.span(x0, x1, y, lights);
        }
    }
}

// The pixel tails of the plain workers and of the layer worker, each the
// same steps as there once the light k is known; span() takes pixels
// x0 .. x1 - 1 of row y with their lights k[0] ...
template <class Pixel> struct PixelTail {
    const ArtState &st;
    void span(int x0, int x1, int y, const float *k) const
    {
        for (int x = x0; x < x1; ++x)
            static_cast<const Pixel *>(this)->pixel(x, y, k[x - x0]);
    }
};

// The wax tail takes eight pixels at once: min(C x k, 65535) per channel,
// then the 16-bit code (vminps keeps the plain minimum's choice, the second
// value, when the first is NaN).
struct WaxTail {
    const ArtState &st;
    void pixel(int x, int y, float k) const
    {
        const std::size_t at = (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
        const unsigned short *sp = st.source + at;
        unsigned short *dp = st.destination + at;
        for (int ch = 0; ch < 3; ++ch)
            dp[ch] = mp_nbh::code16(MP_minf(float(sp[ch]) * k, 65535.0f));
    }
    MP_TARGET_AVX2 void span(int x0, int x1, int y, const float *k) const
    {
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        const __m256 white = _mm256_set1_ps(65535.0f);
        int x = x0;
        for (; x + 8 <= x1; x += 8) {
            const std::size_t at = (row + std::size_t(x)) * 3;
            __m256 s0, s1, s2, k0, k1, k2;
            mp_simd::loadWords24(st.source + at, &s0, &s1, &s2);
            mp_simd::spreadOverRgb8(_mm256_loadu_ps(k + (x - x0)), &k0, &k1, &k2);
            mp_simd::storeCodes24(st.destination + at, _mm256_min_ps(_mm256_mul_ps(s0, k0), white),
                                  _mm256_min_ps(_mm256_mul_ps(s1, k1), white),
                                  _mm256_min_ps(_mm256_mul_ps(s2, k2), white));
        }
        for (; x < x1; ++x)
            pixel(x, y, k[x - x0]);
    }
};

struct FoilTail : PixelTail<FoilTail> {
    void pixel(int x, int y, float k) const
    {
        const std::size_t at = (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
        const unsigned short *sp = st.source + at;
        unsigned short *dp = st.destination + at;
        const unsigned short lit = store16(MP_clampf(k, 0.0f, 1.0f));
        for (int ch = 0; ch < 3; ++ch)
            dp[ch] = sp[ch] > lit ? sp[ch] : lit;
    }
};

template <bool FOIL> struct LayerTail : PixelTail<LayerTail<FOIL>> {
    void pixel(int x, int y, float k) const
    {
        const std::size_t at = (std::size_t(y) * std::size_t(this->st.width) + std::size_t(x)) * 3;
        const ArtState &st = this->st;
        layerPixel(st, x, y, st.source + at, st.destination + at, [&](const MP_float3 &S) -> MP_float3 {
            if (FOIL)
                return {MP_maxf(S.x, k), MP_maxf(S.y, k), MP_maxf(S.z, k)};
            return {S.x * k, S.y * k, S.z * k};
        });
    }
};

#endif

// The run both operators share; `foil` picks the foil's effect.
int relief(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool foil)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    auto *plane = static_cast<float *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 4));
    if (!plane)
        return -1;
    // The wrapped walk reads columns -width..2 width - 1 through one table.
    ArtState &st = familyState();
    int *columns = nullptr;
    if (const int rc = beginWrapped(st, width, height, src, dst, params, 3, 4, &columns))
        return rc;
    st.plane = plane;
    MP_calcLuminanceFloatPlane(width, height, src, plane, params);

    const float product = MP_paramValue(params, 0, 0) * 50.0f * params->previewscalingfactor *
                          params->unit_kernel_multiplier;
    const int r = MP_clamp(mp_nbh::safeTrunc(product), 1, MP_NBH_KERNEL_MAX - 1);
    st.radius = r;
    for (int k = -(r + 1); k <= r + 1; ++k) {
        const float wgt = MP_signf(float(k)) * float(r) / (float(std::abs(k)) + 1.0f);
        MP_gradientWeightsSigned[MP_NBH_KERNEL_MAX + k] = wgt;
        MP_gradientWeightsAbs[MP_NBH_KERNEL_MAX + k] = std::fabs(wgt);
    }
    MP_CurvesState table;
    table.lightExponent = MP_paramValue(params, 1, 0) * 2.0f + 0.001f;
    MP_runRowBands(&MP_MT_CalcLightPowerTable, &table, params, 65536, MP_clamp(MP_UI_GetThreadCount(), 1, 64));

    st.waxPaint.Lx = MP_paramValue(params, 2, 0) - 0.5f;
    st.waxPaint.Ly = MP_paramValue(params, 2, 1) - 0.5f;
    st.waxPaint.Lz = 0.1f;
    st.waxPaint.length = std::sqrt(st.waxPaint.Lx * st.waxPaint.Lx + st.waxPaint.Ly * st.waxPaint.Ly + st.waxPaint.Lz * st.waxPaint.Lz);

    MP_WorkerFunc worker;
    const bool layer = needsLayer(st);
    if (layer)
        worker = foil ? &layerWorker<Foil> : &layerWorker<Wax>;
    else
        worker = foil ? &foilPlain : &waxPlain;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2()) {
        if (layer)
            worker = foil ? &eightWorker<LayerTail<true>> : &eightWorker<LayerTail<false>>;
        else
            worker = foil ? &eightWorker<FoilTail> : &eightWorker<WaxTail>;
    }
#endif
    runRows(worker, st, 1);
    st.plane = nullptr;
    st.columns = nullptr;
    std::free(columns);
    return 0;
}

} // namespace mpwaxpaint
} // namespace

int MP_calcPixelWaxPaint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    return mpwaxpaint::relief(width, height, src, dst, params, false);
}

int MP_calcPixelPlastics(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    return mpwaxpaint::relief(width, height, src, dst, params, true);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_waxpaint()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelWaxPaint", .place = 159, .run = MP_calcPixelWaxPaint, .halo = MP_haloRadius(50),
         .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelPlastics", .place = 172, .run = MP_calcPixelPlastics, .placement = MP_Placement::OpenCL,
         .halo = MP_haloRadius(50), .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
