#include "engine/colour/MP_localwhitebalance.h"

#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_colourops.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_bilateraltile.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/frames/MP_rgb48lanes.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/colour/MP_colourstate.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
namespace mplocalwb {

using namespace mp_colour;

constexpr int kGeometryRow = 3;

// Range weight 1 / (|d| / 65535 + 0.001) by |d| of two plane values.
float s_rangeWeight[65536];

struct State : LayerFields {
    const MP_ColourState *window = nullptr; // radius, step, half widths, plane, panorama
    const unsigned short *source = nullptr;
    unsigned short *result = nullptr;
    float s = 0.0f;
};
State g_state;

// Square table Q (the engine's work table) and the range weights.
void tableTask(TaskFuncParams job)
{
    for (int i = job.ystart; i < job.yend; ++i) {
        const float v = float(i) * kInv65535;
        g_workTable[i] = v * v;
        s_rangeWeight[i] = 1.0f / (float(i) * kInv65535 + 0.001f);
    }
}

// The balanced colour of a pixel from its window's weighted sums; false when
// the window held no sample.
inline bool finishBalance(const State &st, float sw, float sr, float sg, float sb, const MP_float3 &c0,
                          MP_float3 &out)
{
    if (!(sw > 0.0f))
        return false;
    const float mean[3] = {g_workTable[code16(sr / sw)], g_workTable[code16(sg / sw)], g_workTable[code16(sb / sw)]};
    float gain[3];
    MP_localWhitebalanceGains(mean, gain);
    const float s = st.s;
    out.x = (gain[0] * s + (1.0f - s)) * c0.x;
    out.y = (gain[1] * s + (1.0f - s)) * c0.y;
    out.z = (gain[2] * s + (1.0f - s)) * c0.z;
    return true;
}

// The window sums of pixel `at`, in the walk's order.
inline void windowSums(const State &st, int x, int y, std::size_t at, float &sw, float &sr, float &sg, float &sb)
{
    const MP_ColourState &win = *st.window;
    const unsigned short *plane = win.luminance;
    const unsigned short *src = st.source;
    const int l0 = plane[at];
    sw = sr = sg = sb = 0.0f;
    mp_nbh::walkNeighbourhood(x, y, win, [&](int dy, int dx, std::size_t idx) {
        const int d = int(plane[idx]) - l0;
        const float w = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx]
            * s_rangeWeight[d < 0 ? -d : d];
        const unsigned short *p = src + idx * 3;
        sw += w;
        sr += float(p[0]) * w;
        sg += float(p[1]) * w;
        sb += float(p[2]) * w;
    });
}

// Pixel `at` from its window sums (or kept when the window was empty),
// with the layer and geometry stages when Full. `sums(sw, sr, sg, sb)`
// gives the sums; it is not asked for a pixel the geometry leaves out.
template <bool Full, class Sums>
inline void storeBalanced(const State &st, int x, int y, std::size_t at, Sums sums)
{
    const MP_float3 c0 = readPixel01(st.source + at * 3);
    unsigned short *out = st.result + at * 3;
    float v = 1.0f;
    if (Full && st.geometryNeeded) {
        v = MP_getGeometryOpacity(x, y, st.width, st.height, kGeometryRow, st.params);
        if (!(v > 0.0f)) {
            storePixel01(out, c0);
            return;
        }
    }
    float sw, sr, sg, sb;
    sums(sw, sr, sg, sb);
    MP_float3 r = c0;
    if (!finishBalance(st, sw, sr, sg, sb, c0, r)) {
        // No sample in the window (a one-pixel-wide panorama): keep the pixel.
        const unsigned short *sp = st.source + at * 3;
        out[0] = sp[0];
        out[1] = sp[1];
        out[2] = sp[2];
        return;
    }
    if (Full) {
        MP_blendLayerMethodOpacity(c0, r, st.layerMode, st.opacity);
        if (v < 1.0f)
            MP_mixRGB(c0, r, v);
    } else {
        r = {clampUnit(r.x), clampUnit(r.y), clampUnit(r.z)};
    }
    storePixel01(out, r);
}

#if MP_HAVE_AVX2_TARGET
// a >= b ? a : b per lane, as MP_maxf takes it.
MP_TARGET_AVX2 inline __m256 maxOf(__m256 a, __m256 b) { return _mm256_blendv_ps(b, a, _mm256_cmp_ps(a, b, _CMP_GE_OQ)); }

// storeBalanced<false> of the n pixels from `at` on, from their sums
// (weight, red, green, blue, eight lanes each in acc): the same operations
// per lane; a lane whose window was empty keeps its source words.
MP_TARGET_AVX2 void storeBalancedEight(const State &st, std::size_t at, int n, const float *acc)
{
    const __m256 sw = _mm256_load_ps(acc);
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    __m256 mean[3];
    for (int c = 0; c < 3; ++c)
        mean[c] = _mm256_i32gather_ps(g_workTable, mp_simd::code16(_mm256_div_ps(_mm256_load_ps(acc + 8 * (c + 1)), sw)),
                                      4);
    const __m256 M = maxOf(maxOf(mean[0], mean[1]), mean[2]);
    const __m256 f = _mm256_and_ps(_mm256_div_ps(one, M), _mm256_cmp_ps(M, zero, _CMP_GT_OQ));
    __m256 nrm[3];
    for (int c = 0; c < 3; ++c)
        nrm[c] = _mm256_mul_ps(mean[c], f);
    const __m256 b = _mm256_add_ps(
        _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(nrm[0], nrm[1]), nrm[2]), _mm256_set1_ps(0.33333f)), one);
    const __m256 s = _mm256_set1_ps(st.s), keep = _mm256_set1_ps(1.0f - st.s);
    __m256 colour[3];
    mp_rgb48lanes::channels(st.source + at * 3, mp_rgb48lanes::loadMasks(), colour);
    alignas(32) std::int32_t codes[3][8];
    for (int c = 0; c < 3; ++c) {
        const __m256 d = _mm256_sub_ps(b, nrm[c]);
        const __m256 gain = _mm256_mul_ps(d, d);
        const __m256 v = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(gain, s), keep),
                                       _mm256_mul_ps(colour[c], _mm256_set1_ps(kInv65535)));
        // clampUnit: 0 unless above 0, 1 above 1.
        const __m256 held = _mm256_and_ps(_mm256_blendv_ps(v, one, _mm256_cmp_ps(v, one, _CMP_GT_OQ)),
                                          _mm256_cmp_ps(v, zero, _CMP_GT_OQ));
        _mm256_store_si256(reinterpret_cast<__m256i *>(codes[c]),
                           mp_simd::code16(_mm256_mul_ps(held, _mm256_set1_ps(65535.0f))));
    }
    alignas(32) float weight[8];
    _mm256_store_ps(weight, sw);
    const unsigned short *src = st.source + at * 3;
    unsigned short *out = st.result + at * 3;
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            out[3 * i + c] = weight[i] > 0.0f ? (unsigned short)codes[c][i] : src[3 * i + c];
}
#endif

template <bool Full>
void worker(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
#if MP_HAVE_AVX2_TARGET
    // Eight pixels at a time with the sums of windowSums(), each finished as
    // below; eight together where no layer or geometry stage follows.
    auto group = [&](int x, int y, std::size_t at, int n, const std::int32_t *, const float *acc) {
        if (!Full && n == 8) {
            storeBalancedEight(st, at, n, acc);
            return;
        }
        for (int i = 0; i < n; ++i)
            storeBalanced<Full>(st, x + i, y, at + std::size_t(i), [acc, i](float &sw, float &sr, float &sg, float &sb) {
                sw = acc[i];
                sr = acc[8 + i];
                sg = acc[16 + i];
                sb = acc[24 + i];
            });
    };
    if (!st.window->panorama && MP_useAvx2() &&
        mp_bilateraltile::tiledRows<mp_bilateraltile::Kind::ColourOnly>(job, *st.window, 0.001f, group))
        return;
#endif
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            storeBalanced<Full>(st, x, y, at, [&](float &sw, float &sr, float &sg, float &sb) {
                windowSums(st, x, y, at, sw, sr, sg, sb);
            });
        }
}

} // namespace mplocalwb
} // namespace

void MP_localWhitebalanceGains(const float mean[3], float gain[3])
{
    const float M = MP_maxf(MP_maxf(mean[0], mean[1]), mean[2]);
    const float f = M > 0.0f ? 1.0f / M : 0.0f;
    const float n[3] = {mean[0] * f, mean[1] * f, mean[2] * f};
    const float b = (n[0] + n[1] + n[2]) * 0.33333f + 1.0f;
    for (int c = 0; c < 3; ++c)
        gain[c] = (b - n[c]) * (b - n[c]);
}

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    using namespace mplocalwb;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    int radius = 1, step = 1;
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), 500, params, &radius, &step);
    const float s = MP_paramValue(params, 1, 0) * 0.45f;

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *result = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    if (!result)
        return -1;
    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    if (!plane)
        return -1;
    if (prepareGeometry(width, height, kGeometryRow, params) != 0) {
        std::free(plane);
        return -1;
    }

    const int T = threadCount();
    mp_nbh::runLuminancePlane(&MP_calcLuminancePlaneBand, MP_colourState, params, width, height, src, plane, T);
    MP_ColourState &win = MP_colourState;
    win.radius = radius;
    win.loopStep = step;
    win.weightScale = mp_nbh::gaussWeightScale(radius);
    win.panorama = MP_UI_GetPanoramaMode() != 0;
    mp_nbh::boundHalfWidths(win, params);
    mp_nbh::runOffsetSchedule(&MP_fillKernelWeightRows, MP_colourState, params, radius, T);
    runTablePass(tableTask, nullptr, params, T);

    State &st = g_state;
    st = State{};
    st.window = &win;
    st.source = src;
    st.result = result;
    st.readCombo(width, height, params, 2, kGeometryRow);
    st.s = s;
    const bool full = needsLayerStage(st);
    runChunks(full ? worker<true> : worker<false>, &st, params, width, height, 64, true, 1);
    std::memcpy(dst, result, std::size_t(pixels) * 6);
    std::free(plane);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_localwhitebalance()
{
    static constexpr MP_NeutralCondition kLocalWhitebalanceOff[] = {MP_neutralZero(1, 2)};
    static constexpr MP_NeutralRule kLocalWhitebalanceOffRule{5, kLocalWhitebalanceOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLocalWhitebalance", .place = 58, .run = MP_calcPixelLocalWhitebalance,
         .halo = MP_haloRadius(500), .geometryRow = 3, .neutral = &kLocalWhitebalanceOffRule,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
