#include "engine/curves/MP_focus.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/curves/MP_lensrun.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/frames/MP_rgb48lanes.h"
#include "engine/curves/MP_curvesstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpfocus {


// Edge-preserving mean of the window of pixel (x, y) in 16-bit units;
// false when the window holds no sample.
inline bool windowMean(int x, int y, const MP_CurvesState &st, float *mean)
{
    const unsigned short *lum = st.luminance;
    const int l0 = lum[std::size_t(y) * std::size_t(st.width) + std::size_t(x)];
    mp_lens::WeightedSums sums;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t i) {
        const float w = MP_diffInvTable[65536 + int(lum[i]) - l0] *
                        MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
        const unsigned short *p = st.source + i * 3;
        sums.add(w, float(p[0]), float(p[1]), float(p[2]));
    });
    return sums.mean(mean);
}

#if MP_HAVE_AVX2_TARGET
// windowMean's sums for eight neighbouring pixels whose windows lie inside
// the image, each lane adding its pixel's samples in the same order. The
// difference weight is computed as MP_MT_CalcFocusDiffTable fills its table
// (the same float operations, so the same value).
struct MeanLanes {
    const MP_CurvesState &st;
    __m256i centre;
    mp_rgb48lanes::Masks masks;
    __m256 v[4]; // weight, red, green, blue

    MP_TARGET_AVX2 void operator()(float kernel, int, std::size_t idx)
    {
        const __m256i ln =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.luminance + idx)));
        const __m256 w = _mm256_mul_ps(mp_rgb48lanes::diffInverse8(_mm256_sub_epi32(ln, centre), 0.25f),
                                       _mm256_set1_ps(kernel));
        __m256 ch[3];
        mp_rgb48lanes::channels(st.source + idx * 3, masks, ch);
        v[0] = _mm256_add_ps(v[0], w);
        for (int c = 0; c < 3; ++c)
            v[1 + c] = _mm256_add_ps(v[1 + c], _mm256_mul_ps(w, ch[c]));
    }
};

// windowMean of pixels x .. x + 7 of row y; has[i] false where lane i's
// window holds no sample.
MP_TARGET_AVX2 void windowMeans8(int x, int y, const MP_CurvesState &st, float mean[8][3], bool has[8])
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    MeanLanes lanes{st,
                    _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.luminance + at))),
                    mp_rgb48lanes::loadMasks(),
                    {_mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps(), _mm256_setzero_ps()}};
    mp_rgb48lanes::walkEight(x, y, st, lanes);
    alignas(32) float sums[4][8];
    for (int k = 0; k < 4; ++k)
        _mm256_store_ps(sums[k], lanes.v[k]);
    for (int i = 0; i < 8; ++i) {
        const float sw = sums[0][i];
        has[i] = sw > 0.0f;
        for (int c = 0; c < 3; ++c)
            mean[i][c] = has[i] ? sums[1 + c][i] / sw : 0.0f;
    }
}
#endif

// The means of pixels x .. x + 7 of row y, eight lanes at once when the
// fast paths may run and their windows lie inside the image; false when
// they do not (the caller then walks pixel by pixel).
inline bool windowMeansOfEight(int x, int y, const MP_CurvesState &st, int reach, bool lanes, float mean[8][3],
                               bool has[8])
{
#if MP_HAVE_AVX2_TARGET
    if (lanes && x >= reach && x + 7 + reach <= st.width - 1) {
        windowMeans8(x, y, st, mean, has);
        return true;
    }
#else
    (void)x, (void)y, (void)st, (void)reach, (void)lanes, (void)mean, (void)has;
#endif
    return false;
}

inline float focusWeight(int x, int y, const MP_CurvesState &st)
{
    const float W = float(st.width), H = float(st.height);
    const float mn = MP_minf(W, H);
    const float dx = (float(x) * (1.0f / W) - MP_curvesState.focus.cx) * W / mn;
    const float dy = (float(y) * (1.0f / H) - MP_curvesState.focus.cy) * H / mn;
    const float A = 2.0f - std::fabs(MP_curvesState.focus.v);
    const float A2 = A * A;
    const float q = dx * dx + dy * dy + A2;
    return (A2 * A2) / (q * q);
}

// The window means of a row's pixels, visited left to right: eight at a time
// where the lanes can take them, else pixel by pixel.
class RowMeans {
public:
    explicit RowMeans(const MP_CurvesState &st)
        : m_st(st), m_reach(mp_nbhsmooth::windowReach(st)), m_lanes(MP_useAvx2())
    {
    }
    void startRow() { m_laneFirst = -8; }
    // Takes the next eight means when x is past the held ones and the lanes
    // can take them; called for every pixel of the row in order.
    void advance(int x, int y)
    {
        if (x >= m_laneFirst + 8 && windowMeansOfEight(x, y, m_st, m_reach, m_lanes, m_means, m_has))
            m_laneFirst = x;
    }
    // The mean of pixel (x, y) in 16-bit units; null when its window holds
    // no sample.
    const float *mean(int x, int y)
    {
        if (x < m_laneFirst + 8)
            return m_has[x - m_laneFirst] ? m_means[x - m_laneFirst] : nullptr;
        return windowMean(x, y, m_st, m_own) ? m_own : nullptr;
    }

private:
    const MP_CurvesState &m_st;
    int m_reach;
    bool m_lanes;
    float m_means[8][3];
    bool m_has[8];
    int m_laneFirst = -8; // the first pixel of the eight whose means are held
    float m_own[3];
};

} // namespace mpfocus
} // namespace

void MP_MT_CalcFocusDiffTable(TaskFuncParams job)
{
    mp_lens::fillTable(job, [](int i, float x) {
        const float f = 1.0f / (x + 0.25f);
        MP_diffInvTable[65536 + i] = f;
        MP_diffInvTable[65535 - i] = f;
    });
}

void MP_MT_CalcFocusMasked(TaskFuncParams job)
{
    using namespace mpfocus;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    const MP_Params *params = job.params;
    RowMeans means(st);
    for (int y = job.ystart; y < job.yend; ++y) {
        means.startRow();
        for (int x = 0; x < st.width; ++x) {
            const std::size_t at = mp_lens::pixelAt(x, y, st.width);
            const MP_float3 o = mp_nbh::readPixel(st.source + at);
            means.advance(x, y);
            const float t = mp_lens::geometryOpacity(x, y, st, params);
            const float *mean = t > 0.0f ? means.mean(x, y) : nullptr;
            if (!mean) {
                mp_nbh::storePixel(st.destination + at, o);
                continue;
            }
            const float a = focusWeight(x, y, st);
            const float k = mp_nbh::kInv65535;
            MP_float3 n{a * o.x + (1.0f - a) * mean[0] * k, a * o.y + (1.0f - a) * mean[1] * k,
                        a * o.z + (1.0f - a) * mean[2] * k};
            mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, st.destination + at);
        }
    }
}

void MP_MT_CalcFocusPlain(TaskFuncParams job)
{
    using namespace mpfocus;
    const MP_CurvesState &st = mp_nbh::stateOf<MP_CurvesState>(job);
    RowMeans means(st);
    for (int y = job.ystart; y < job.yend; ++y) {
        means.startRow();
        for (int x = 0; x < st.width; ++x) {
            const std::size_t at = mp_lens::pixelAt(x, y, st.width);
            means.advance(x, y);
            const float *mean = means.mean(x, y);
            if (!mean) {
                std::memcpy(st.destination + at, st.source + at, 6);
                continue;
            }
            const float a = focusWeight(x, y, st);
            for (int c = 0; c < 3; ++c)
                st.destination[at + c] = mp_nbh::code16(a * float(st.source[at + c]) + (1.0f - a) * mean[c]);
        }
    }
}

int MP_calcPixelFocus(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    MP_CurvesState &st = MP_curvesState;
    int r = 1, step = 1;
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), MP_MAX_BL_KERNELSIZE, params, &r, &step);
    MP_curvesState.focus.v = powf(1.0f - MP_paramValue(params, 1, 0), 0.33f) * 1.99f;

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    auto *scratch = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    if (!plane || !scratch || mp_lens::prepareGeometry(width, height, 4, params) != 0) {
        std::free(plane);
        return -1;
    }

    MP_setBandFrame(st, width, height, src, scratch);
    st.luminance = plane;
    st.radius = r;
    st.loopStep = step;
    st.panorama = 0;
    st.weightScale = mp_nbh::gaussWeightScale(r);
    const int t = mp_nbh::threadCount();
    mp_nbh::runRowSchedule(&MP_MT_CalcLuminancePlane, MP_curvesState, params, height, t);
    mp_nbh::runOffsetSchedule(&MP_MT_CalcKernelWeights, MP_curvesState, params, r, t);
    mp_nbh::runTableSchedule(&MP_MT_CalcFocusDiffTable, MP_curvesState, params, t);

    mp_nbh::boundHalfWidths(st, params);
    MP_curvesState.focus.cx = MP_paramValue(params, 2, 0);
    MP_curvesState.focus.cy = MP_paramValue(params, 2, 1);
    const mp_lens::Layer layer = mp_lens::readLayer(params, 3);
    st.layerMode = layer.mode;
    st.layerOpacity = layer.opacity;
    st.geometryRow = 4;
    mp_lens::runChosenPass(layer, &MP_MT_CalcFocusMasked, &MP_MT_CalcFocusPlain, params, height, 1);

    mp_lens::finishFromScratch(scratch, dst, width, height);
    st.luminance = nullptr;
    std::free(plane);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_focus()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelFocus", .place = 133, .run = MP_calcPixelFocus, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloRadius(500), .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
