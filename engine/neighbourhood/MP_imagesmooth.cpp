// Edge-preserving smoothing: the bilateral average of each pixel's window,
// held back by the weighted mean of a power of the luminance differences and
// applied as far as the masking curve at the pixel's luminance says.
#include "MP_nbhwindowframe.h"
#include "MP_fastpaths.h"
#include "MP_rgb48lanes.h"
#include "MP_smoothcontrast.h"

namespace {
namespace mpimagesmooth {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

struct Sums {
    float w = 0.0f, p = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// Adds one sample with plane value ln and colour n, read through the
// centre's tables.
inline void add(Sums &s, float kernelWeight, const float *inverse, const float *power, int ln,
                const unsigned short *n)
{
    const float wt = kernelWeight * inverse[ln];
    s.w += wt;
    s.p += wt * power[ln];
    s.r += wt * float(n[0]);
    s.g += wt * float(n[1]);
    s.b += wt * float(n[2]);
}

template <bool Masked>
inline void finish(const Sums &sum, int lc, const unsigned short *c, unsigned short *out, float t,
                   const MP_FamilyState &st)
{
    if (!(sum.w > 0.0f)) { // no sample: the pixel keeps its value
        out[0] = c[0];
        out[1] = c[1];
        out[2] = c[2];
        return;
    }
    const float inv = 1.0f / sum.w;
    const float s = sum.p * inv;
    const float m = MP_curveTable[lc];
    const float sums[3] = {sum.r, sum.g, sum.b};
    if (!Masked) {
        const float keep = 1.0f - m + m * s;
        const float take = m * ((1.0f - s) * inv);
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(float(c[k]) * keep + take * sums[k]);
        return;
    }
    const MP_float3 o = mp_nbh::readPixel(c);
    const float f = inv * kInv65535;
    const MP_float3 n = {m * ((1.0f - s) * sums[0] * f + s * o.x) + (1.0f - m) * o.x,
                         m * ((1.0f - s) * sums[1] * f + s * o.y) + (1.0f - m) * o.y,
                         m * ((1.0f - s) * sums[2] * f + s * o.z) + (1.0f - m) * o.z};
    mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
}

// Two neighbouring pixels whose windows lie inside the image, side by side.
inline void pairSums(int x, int y, const MP_FamilyState &st, Sums &a, Sums &b)
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    const int la = st.luminance[at], lb = st.luminance[at + 1];
    const float *inverseA = MP_diffInvTable + 65536 - la, *powerA = MP_diffPowTable + 65536 - la;
    const float *inverseB = MP_diffInvTable + 65536 - lb, *powerB = MP_diffPowTable + 65536 - lb;
    walkPairInside(x, y, st, [&](float kernel, std::size_t idx) {
        add(a, kernel, inverseA, powerA, st.luminance[idx], st.source + idx * 3);
        add(b, kernel, inverseB, powerB, st.luminance[idx + 1], st.source + (idx + 1) * 3);
    });
}

// The sums of eight neighbouring pixels x .. x + 7 whose windows lie inside
// the image horizontally (no panorama): the walk of walkPairInside, each
// lane adding its pixel's samples in the same order as add().
//
// Clip: the windows may cross the left or right side. Every lane then walks
// the columns of the window's grid and a column outside the image weighs +0
// (the sums hold no -0 and no infinity, so adding +0 leaves them as they
// are), which leaves each lane the samples and order of the per-pixel walk.
// The reads of such columns fall on the neighbouring rows: the caller makes
// sure they stay inside the picture (clipReadsInside).
template <bool Clip>
struct SmoothLanes {
    const MP_FamilyState &st;
    int x;
    __m256i centre;
    const float *power;
    __m256 scale, eps, one;
    mp_rgb48lanes::Masks masks;
    __m256 v[5]; // weight, power, red, green, blue

    MP_TARGET_AVX2 void operator()(float kernel, int dx, std::size_t idx)
    {
        const __m256i ln =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.luminance + idx)));
        const __m256i d = _mm256_sub_epi32(ln, centre);
        const __m256i j = _mm256_xor_si256(d, _mm256_srai_epi32(d, 31));
        const __m256 inverse = _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(j), scale), eps));
        __m256 wt = _mm256_mul_ps(_mm256_set1_ps(kernel), inverse);
        if (Clip) {
            const __m256i col = _mm256_add_epi32(_mm256_set1_epi32(x + dx), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
            const __m256i in = _mm256_and_si256(_mm256_cmpgt_epi32(col, _mm256_set1_epi32(-1)),
                                                _mm256_cmpgt_epi32(_mm256_set1_epi32(st.width), col));
            wt = _mm256_and_ps(wt, _mm256_castsi256_ps(in));
        }
        v[0] = _mm256_add_ps(v[0], wt);
        v[1] = _mm256_add_ps(v[1], _mm256_mul_ps(wt, _mm256_i32gather_ps(power, j, 4)));
        __m256 ch[3];
        mp_rgb48lanes::channels(st.source + idx * 3, masks, ch);
        for (int c = 0; c < 3; ++c)
            v[2 + c] = _mm256_add_ps(v[2 + c], _mm256_mul_ps(wt, ch[c]));
    }
};

template <bool Clip>
MP_TARGET_AVX2 void eightSums(int x, int y, const MP_FamilyState &st, Sums *out)
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    // Both difference tables hold the same value at d = j and d = -1 - j:
    // the power is read from the upper half only (half the cache lines), and
    // the inverse is computed as the table pass computes it.
    SmoothLanes<Clip> lanes{st,
                            x,
                            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.luminance + at))),
                            MP_diffPowTable + 65536,
                            _mm256_set1_ps(kInv65535),
                            _mm256_set1_ps(0.05f),
                            _mm256_set1_ps(1.0f),
                            mp_rgb48lanes::loadMasks(),
                            {}};
    for (__m256 &v : lanes.v)
        v = _mm256_setzero_ps();
    mp_rgb48lanes::walkEight(x, y, st, lanes);
    mp_rgb48lanes::storeSums(lanes.v, out);
}

// True when the reads of eightSums<true> for pixels x .. x + 7 of row y
// (the window's widest reach left and right of each visited row) stay
// inside the picture's planes.
inline bool clipReadsInside(int x, int y, int reach, const MP_FamilyState &st)
{
    const std::int64_t w = st.width, h = st.height;
    const std::int64_t first = std::int64_t(MP_max(0, y - st.radius)) * w + x - reach;
    const std::int64_t last = std::int64_t(MP_min(st.height - 1, y + st.radius)) * w + x + 7 + reach;
    return first >= 0 && last <= w * h - 1;
}

// Pixels xb .. xe - 1 of row y: eight at a time (lanes), two at a time
// (pairs) or one at a time, by where the window lies.
template <bool Masked>
void rowSpan(const MP_FamilyState &st, const MP_Params *params, int y, int xb, int xe, int reach, bool pairs,
             bool lanes)
{
    const int w = st.width;
    for (int x = xb; x < xe; ++x) {
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
        const unsigned short *c = st.source + at * 3;
        unsigned short *out = st.destination + at * 3;
        const bool inside8 = x >= reach && x + 7 + reach <= w - 1;
        if (lanes && x + 7 < xe && (inside8 || clipReadsInside(x, y, reach, st))) {
            Sums eight[8];
            if (inside8)
                eightSums<false>(x, y, st, eight);
            else
                eightSums<true>(x, y, st, eight);
            for (int i = 0; i < 8; ++i)
                finish<false>(eight[i], st.luminance[at + i], c + 3 * i, out + 3 * i, 1.0f, st);
            x += 7;
            continue;
        }
        if (pairs && x >= reach && x + 1 + reach <= w - 1 && x + 1 < xe) {
            Sums a, b;
            pairSums(x, y, st, a, b);
            finish<false>(a, st.luminance[at], c, out, 1.0f, st);
            finish<false>(b, st.luminance[at + 1], c + 3, out + 3, 1.0f, st);
            ++x;
            continue;
        }
        float t = 1.0f;
        if (Masked && !geometryOpacity(params, x, y, w, st.height, kGeometryRow, &t)) {
            mp_nbh::storePixel(out, mp_nbh::readPixel(c));
            continue;
        }
        const int lc = st.luminance[at];
        const float *inverse = MP_diffInvTable + 65536 - lc;
        const float *power = MP_diffPowTable + 65536 - lc;
        Sums sum;
        mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
            add(sum, MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx], inverse, power,
                st.luminance[idx], st.source + idx * 3);
        });
        finish<Masked>(sum, lc, c, out, t, st);
    }
}

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const MP_Params *params = job.params;
    const int w = st.width;
    const int reach = windowReach(st);
    const bool pairs = !Masked && !st.panorama;
    if (pairs && (MP_fastPaths() && MP_cpuHasAvx2())) {
        // Rows y and y + step read the same sample rows but one; taking the
        // band's rows by their remainder modulo the step, over a block of
        // columns, finds those rows still in the cache. Every pixel is
        // computed once from the source, so the order does not change it.
        constexpr int kBlock = 512;
        const int s = MP_max(1, st.loopStep);
        for (int xb = 0; xb < w; xb += kBlock)
            for (int r = 0; r < s; ++r)
                for (int y = job.ystart + r; y < job.yend; y += s)
                    rowSpan<Masked>(st, params, y, xb, MP_min(w, xb + kBlock), reach, pairs, true);
        return;
    }
    for (int y = job.ystart; y < job.yend; ++y)
        rowSpan<Masked>(st, params, y, 0, w, reach, pairs, false);
}

} // namespace mpimagesmooth
} // namespace

void MP_MT_CalcImageSmoothMasked(TaskFuncParams job) { mpimagesmooth::rows<true>(job); }
void MP_MT_CalcImageSmoothPlain(TaskFuncParams job) { mpimagesmooth::rows<false>(job); }

int MP_calcPixelImageSmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mp_nbhsmooth;
    static const WindowOperator op = {
        mpimagesmooth::kLayerRow,
        mpimagesmooth::kGeometryRow,
        {{PrePass::KernelWeights, PrePass::Tables, PrePass::Luminance},
         &MP_MT_CalcSmoothCurveTables,
         &MP_MT_CalcImageSmoothMasked,
         &MP_MT_CalcImageSmoothPlain},
        [](MP_FamilyState &st, const MP_Params *p) {
            st.curveExponent = (MP_paramValue(p, 1, 0) * 0.999f + 0.001f) * 2.0f;
        },
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_imagesmooth()
{
    static constexpr MP_NeutralCondition kImageSmoothOff[] = {MP_neutralZero(1), MP_neutralZero(3)};
    static constexpr MP_NeutralRule kImageSmoothOffRule{16, kImageSmoothOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelImageSmooth", .run = MP_calcPixelImageSmooth, .halo = MP_haloRadius(500),
         .splineRow = 2, .geometryRow = 4, .neutral = &kImageSmoothOffRule, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
