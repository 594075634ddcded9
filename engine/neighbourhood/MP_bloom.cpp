// Image bloom and neon light, the two glow operators.
//
// Bloom: the mean luminance of a radial window becomes a glow colour that
// keeps the pixel's own colour where it is bright, tinted by a colour
// temperature, squared and mixed in by the strength and the masking curve.
// Neon light: a plane marks how close each pixel's colour direction lies to
// a target colour; blurred, it is added in that colour to a darkened image.
#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/frames/MP_fillcurvetablerow3.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/neighbourhood/MP_smoothcontrast.h"
#include "engine/neighbourhood/MP_sourceluminanceplane.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_statistics.h"
#include "engine/shared/MP_tables.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/masks/MP_presmooth.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

namespace {
namespace mpbloom {

using namespace mp_nbhsmooth;

constexpr int kBloomLayerRow = 4;
constexpr int kBloomGeometryRow = 5;
constexpr int kNeonLayerRow = 4;
constexpr int kNeonGeometryRow = 5;

// What the bloom of one pixel needs besides its window sums.
struct BloomTerms {
    const float *S;   // square-root table
    float s;          // strength
    float lift[3];    // temperature lift per channel
};

inline BloomTerms bloomTerms(const MP_NeighbourhoodState &st)
{
    const float v = st.temperatureLift;
    return {MP_getSqrtTable(), st.strength,
            {v - st.temperatureGain[0], v - st.temperatureGain[1], v - st.temperatureGain[2]}};
}

// The pixel at `at` from its window's weight sum sw and weighted luminance
// sum sy; t is the geometry opacity of a masked worker's pixel inside.
template <bool Masked>
inline void bloomPixel(const MP_NeighbourhoodState &st, const BloomTerms &b, std::size_t at, const MP_float3 &o,
                       float t,
                       float sw, float sy)
{
    const unsigned short *c = st.source + at * 3;
    unsigned short *out = st.destination + at * 3;
    if (!(sw > 0.0f)) { // no sample: the pixel keeps its value
        out[0] = c[0];
        out[1] = c[1];
        out[2] = c[2];
        return;
    }
    const float avg = sy / sw * kInv65535;
    const int Lc = st.luminance[at];
    const float q = b.S[Lc];
    const float a = q / (float(Lc) * kInv65535 + 0.001f);
    const float m = MP_curveTable[Lc];
    const float ov[3] = {o.x, o.y, o.z};
    float r[3];
    for (int k = 0; k < 3; ++k) {
        const float X = (a * ov[k] + (1.0f - q)) * avg * b.lift[k];
        const float bloom = 1.7f * X * X * b.s + (1.0f - b.s) * ov[k];
        r[k] = (1.0f - m) * ov[k] + m * bloom;
    }
    if (Masked) {
        mp_nbh::blendAndStore(o, {r[0], r[1], r[2]}, t, st.layerMode, st.layerOpacity, out);
    } else {
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(MP_minf(r[k], 1.0f) * 65535.0f);
    }
}

// One pixel through the plain walk (borders, panorama, sampling outside the
// eight-pixel groups, processors without AVX2).
template <bool Masked>
inline void bloomWalkPixel(const MP_NeighbourhoodState &st, const MP_Params *params, const BloomTerms &b, int x, int y)
{
    const int w = st.width;
    const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
    float t = 1.0f;
    const MP_float3 o = mp_nbh::readPixel(st.source + at * 3);
    if (Masked && !geometryOpacity(params, x, y, w, st.height, kBloomGeometryRow, &t)) {
        mp_nbh::storePixel(st.destination + at * 3, o);
        return;
    }
    float sw = 0.0f, sy = 0.0f;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
        const float wt = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
        sw += wt;
        sy += float(st.luminance[idx]) * wt;
    });
    bloomPixel<Masked>(st, b, at, o, t, sw, sy);
}

#if MP_HAVE_AVX2_TARGET
// Window sums of the eight pixels x0 .. x0 + 7 of row y whose windows lie
// inside horizontally, over rows y1..y2: the samples in the plain walk's
// order, lane j taking pixel x0 + j's, sy += L x weight as single operations
// without contraction. The weight sum is the same for the eight (their
// windows have one shape), so it is added once, in the walk's order.
MP_TARGET_AVX2 void bloomEightSums(int x0, int y, int y1, int y2, const MP_NeighbourhoodState &st, float *sw, float *sy)
{
    const unsigned short *lum = st.luminance;
    const std::size_t w = std::size_t(st.width);
    const int s = st.loopStep;
    float weights = 0.0f;
    __m256 sums = _mm256_setzero_ps();
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const unsigned short *row = lum + std::size_t(y + dy) * w + std::size_t(x0);
        const float *kernel = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy] + MP_NBH_KERNEL_MAX;
        for (int dx = -hw; dx <= hw; dx += s) {
            const float wt = kernel[dx];
            weights += wt;
            const __m256i L = _mm256_cvtepu16_epi32(
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + std::ptrdiff_t(dx))));
            sums = _mm256_add_ps(sums, _mm256_mul_ps(_mm256_cvtepi32_ps(L), _mm256_set1_ps(wt)));
        }
    }
    *sw = weights;
    _mm256_storeu_ps(sy, sums);
}
#endif

template <bool Masked>
void bloomRows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const BloomTerms b = bloomTerms(st);
    const int w = st.width, h = st.height, step = st.loopStep;
#if MP_HAVE_AVX2_TARGET
    const bool lanes = !st.panorama && MP_useAvx2();
#else
    const bool lanes = false;
#endif
    for (int y = job.ystart; y < job.yend; ++y) {
        int x = 0;
#if MP_HAVE_AVX2_TARGET
        if (lanes) {
            // The rows walkNeighbourhood takes for this row, and the widest
            // of them: eight pixels from x0 on lie inside when x0 - reach >= 0
            // and x0 + 7 + reach <= w - 1.
            int y1, y2;
            windowRowsInside(y, st, &y1, &y2);
            int reach = 0;
            for (int dy = y1; dy <= y2; dy += step)
                reach = MP_max(reach, st.halfWidth[MP_NBH_KERNEL_MAX + dy]);
            for (; x < reach && x < w; ++x)
                bloomWalkPixel<Masked>(st, params, b, x, y);
            for (; x + 7 + reach <= w - 1; x += 8) {
                float sw = 0.0f;
                float sy[8];
                bloomEightSums(x, y, y1, y2, st, &sw, sy);
                for (int j = 0; j < 8; ++j) {
                    const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x + j);
                    float t = 1.0f;
                    const MP_float3 o = mp_nbh::readPixel(st.source + at * 3);
                    if (Masked && !geometryOpacity(params, x + j, y, w, h, kBloomGeometryRow, &t)) {
                        mp_nbh::storePixel(st.destination + at * 3, o);
                        continue;
                    }
                    bloomPixel<Masked>(st, b, at, o, t, sw, sy[j]);
                }
            }
        }
#endif
        for (; x < w; ++x)
            bloomWalkPixel<Masked>(st, params, b, x, y);
    }
}

template <bool Masked>
void neonRows(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const float *P = MP_getOneSidedPowTable();
    const float k = st.strength;
    const float *cc = st.targetColour;
    geometryPixels<Masked>(job, kNeonGeometryRow, [&](int, int, std::size_t at, const unsigned short *c,
                                                      unsigned short *out, float t) {
        const float g = k * float(st.glowPlane[at]) * 3.0518509e-05f;
        if (!Masked) {
            for (int i = 0; i < 3; ++i)
                out[i] = mp_nbh::code16(MP_minf(P[c[i]] + g * cc[i], 1.0f) * 65535.0f);
            return;
        }
        const MP_float3 o = mp_nbh::readPixel(c);
        const MP_float3 n = {MP_minf(P[mp_nbh::index16(o.x * 65535.0f)] + g * cc[0], 1.0f),
                             MP_minf(P[mp_nbh::index16(o.y * 65535.0f)] + g * cc[1], 1.0f),
                             MP_minf(P[mp_nbh::index16(o.z * 65535.0f)] + g * cc[2], 1.0f)};
        mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
    });
}

} // namespace mpbloom
} // namespace

void MP_MT_CalcImageBloomMasked(TaskFuncParams job) { mpbloom::bloomRows<true>(job); }
void MP_MT_CalcImageBloomPlain(TaskFuncParams job) { mpbloom::bloomRows<false>(job); }
void MP_MT_CalcNeonLightMasked(TaskFuncParams job) { mpbloom::neonRows<true>(job); }
void MP_MT_CalcNeonLightPlain(TaskFuncParams job) { mpbloom::neonRows<false>(job); }

void MP_MT_CalcNeonPowTable(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    int first, end;
    mp_nbhsmooth::tableRange(job, &first, &end);
    float *P = MP_getOneSidedPowTable();
    const float e = st.neonExponent;
    for (int i = first; i < end; ++i)
        P[i] = powf(float(i) * mp_nbh::kInv65535, e);
}

void MP_MT_CalcNeonPlane(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_float3 n = MP_normalizeFloat3(st.targetColour[0] + 0.001f, st.targetColour[1] + 0.001f,
                                           st.targetColour[2] + 0.001f);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * w + x;
            const unsigned short *c = st.source + at * 3;
            const float R = float(c[0]) * mp_nbh::kInv65535 + 0.001f;
            const float G = float(c[1]) * mp_nbh::kInv65535 + 0.001f;
            const float B = float(c[2]) * mp_nbh::kInv65535 + 0.001f;
            const float inv = 1.0f / sqrtf(R * R + G * G + B * B);
            const float D = MP_maxf(MP_maxf(fabsf(n.x - R * inv), fabsf(n.y - G * inv)), fabsf(n.z - B * inv));
            const float d = MP_maxf(0.0f, 0.6f - D) / 0.6f;
            const float a = d * d * d * d;
            st.glowPlane[at] = short(int(MP_minf(a, 1.0f) * 32767.0f));
        }
    }
}

int MP_calcPixelImageBloom(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpbloom;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const WindowOpening open = openWindow(params, kBloomLayerRow);

    // The scratch buffer holds the result and, behind it, the luminance plane.
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *result = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 8));
    auto *copy = result ? static_cast<unsigned short *>(MP_malloc(pixels * 6)) : nullptr;
    if (!result || !copy) {
        std::free(copy);
        return -1;
    }
    unsigned short *plane = result + pixels * 3;
    const bool prePass = MP_UI_GetPrePassFlags() > 0;
    if (prePass)
        MP_preSmoothImage(MP_paramValue(params, 0, 0), src, copy, width, height);
    if (mp_lens::prepareGeometry(width, height, kBloomGeometryRow, params) != 0) {
        std::free(copy);
        return -1;
    }

    // Spatial weights exp(-d^2 / r^2).
    const int r = MP_max(1, open.radius);
    startWindow(open, width, height, 1.0f / float(r * r), src, plane, result, kBloomGeometryRow, params);
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    st.preSmoothed = prePass ? copy : nullptr;
    st.strength = MP_paramValue(params, 1, 0) * 0.5f;
    const float kelvin = MP_paramValue(params, 2, 0) * 15500.0f + 1000.0f;
    MP_kelvinToRGBGains(kelvin, &st.temperatureGain[0], &st.temperatureGain[1], &st.temperatureGain[2]);
    st.temperatureLift = 1.0f + (st.temperatureGain[0] + st.temperatureGain[1] + st.temperatureGain[2]) * 0.33333f;

    const WindowPasses passes = {{PrePass::KernelWeights, PrePass::Tables, PrePass::Luminance},
                                 &MP_MT_FillCurveTableRow3,
                                 &MP_MT_CalcImageBloomMasked,
                                 &MP_MT_CalcImageBloomPlain,
                                 &MP_MT_CalcSourceLuminancePlane,
                                 true};
    runWindowPasses(passes, open, params, height);
    st.preSmoothed = nullptr;
    mp_lens::finishFromScratch(result, dst, width, height);
    std::free(copy);
    return 0;
}

int MP_calcPixelNeonLight(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace mpbloom;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<short *>(MP_getScratchBuffer(pixels * 6));
    // Without its plane the operator cannot run; that is a failure, not
    // "done" (dst is untouched).
    if (!plane)
        return -1;
    if (mp_lens::prepareGeometry(width, height, kNeonGeometryRow, params) != 0)
        return -1;
    const mp_lens::Layer layer = mp_lens::readLayer(params, kNeonLayerRow);
    const float darkening = MP_paramValue(params, 2, 0);

    const int t = mp_nbh::threadCount();
    MP_NeighbourhoodState &st = MP_neighbourhoodState;
    MP_setBandFrame(st, width, height, src, dst, layer.mode, layer.opacity);
    st.glowPlane = plane;
    st.geometryRow = kNeonGeometryRow;
    st.strength = MP_paramValue(params, 0, 0) * 5.0f;
    st.neonExponent = darkening * darkening * 10.0f + 1.0f;
    for (int k = 0; k < 3; ++k)
        st.targetColour[k] = MP_paramValue(params, 3, 2 + k);

    mp_nbh::runTableSchedule(&MP_MT_CalcNeonPowTable, MP_neighbourhoodState, params, t);
    mp_nbh::runRowPassSchedule(&MP_MT_CalcNeonPlane, MP_neighbourhoodState, params, height, false);

    // The glow spreads by a box blur that grows with the image; when the
    // blur cannot get its buffer the glow is added unblurred.
    const float softness = MP_paramValue(params, 1, 0);
    const float size = MP_maxf(MP_maxf(float(width), float(height)) * (softness * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
    if (MP_UI_GetPanoramaMode() != 0) {
        auto *blurParams = static_cast<MP_Params *>(MP_malloc(sizeof(MP_Params)));
        if (blurParams) {
            std::memset(blurParams, 0, sizeof(MP_Params));
            blurParams->p[0][0] = size;
            blurParams->p[1][0] = 2.0f;
            MP_BlurShortBufferParamsWrap(width, height, plane, plane, 2, 2, blurParams);
            std::free(blurParams);
        }
    } else {
        MP_MT_BlurShortBufferKernelSize(int(size), 2, width, height, plane, plane, 2, 2);
    }

    const bool masked = mp_nbh::useMaskedWorker(layer.mode, layer.opacity, params);
    mp_lens::runRowPass(masked ? &MP_MT_CalcNeonLightMasked : &MP_MT_CalcNeonLightPlain, MP_neighbourhoodState,
                        params, height, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_bloom()
{
    static constexpr MP_NeutralCondition kImageBloomOff[] = {MP_neutralZero(1), MP_neutralZero(4)};
    static constexpr MP_NeutralRule kImageBloomOffRule{13, kImageBloomOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelImageBloom", .place = 106, .run = MP_calcPixelImageBloom, .halo = MP_haloRadius(500),
         .splineRow = 3, .geometryRow = 5, .neutral = &kImageBloomOffRule, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelNeonLight", .place = 107, .run = MP_calcPixelNeonLight, .halo = MP_haloFixed(0),
         .geometryRow = 5},
    };
    return kOperators;
}
