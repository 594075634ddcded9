#include "engine/denoise/MP_kernelsharpen.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_maskprimitives.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>
#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

MP_SharpenState MP_sharpenState;

namespace {

int g_radiusLimit = 50;
int g_samplingDivisor = 93;

constexpr int kL = 50;             // kernel tables are sized for this radius
constexpr int kSide = 2 * kL + 1;  // 101
constexpr int kEntries = kSide * kSide;
constexpr float kInv = 1.5259022e-05f;

float g_detailWeight[65536];

} // namespace

void MP_initKernelSharpenConstants()
{
    g_radiusLimit = 50;
    g_samplingDivisor = 93;
}

void MP_MT_KernelSharpenLuminance(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    const MP_Params *params = job.params;
    const int wr = mp_dn::safeTrunc(params->lumr * 16384.0f);
    const int wg = mp_dn::safeTrunc(params->lumg * 16384.0f);
    const int wb = mp_dn::safeTrunc(params->lumb * 16384.0f);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3;
        unsigned short *out = st.lumPlane + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x, s += 3)
            out[x] = (unsigned short)((int(s[0]) * wr + int(s[1]) * wg + int(s[2]) * wb) >> 14);
    }
}

void MP_MT_KernelSharpenDetailTable(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    const float s = st.detailStrength;
    const int first = MP_clamp(job.ystart, 0, 65536), end = MP_clamp(job.yend, 0, 65536);
    for (int i = first; i < end; ++i)
        g_detailWeight[i] = sqrtf(float(i) * kInv) * s + (1.0f - s);
}

namespace {
#if MP_HAVE_AVX2_TARGET
// The estimate's float sums for kernel row dy, eight neighbouring offsets dx
// per vector: every lane repeats the per-offset loop over the sampling grid
// in its order. A last block that would pass r starts at r - 7 instead and
// recomputes offsets already stored, to the same values.
MP_TARGET_AVX2 void estimateRowAvx2(const MP_SharpenState &st, int dy, int fW, int fH, int g, float ns)
{
    const int w = st.width, r = st.radius, cx = st.width / 2, cy = st.height / 2;
    const float p1 = st.estimateSource;
    const bool mixed = p1 >= 0.001f;
    const __m256 wl = _mm256_set1_ps((p1 < 0.001f ? 1.0f : 1.0f - p1) * kInv);
    const __m256 wm = _mm256_set1_ps((p1 < 0.001f ? 0.0f : p1) * kInv);
    const unsigned short *L = st.lumPlane;
    const unsigned short *M = st.maskPlane;
    for (int dx0 = -r; dx0 <= r; dx0 += 8) {
        const int dx = MP_min(dx0, r - 7);
        __m256 sum = _mm256_setzero_ps();
        for (int v = -fH; v <= fH; v += g) {
            const std::size_t row = std::size_t(cy + v) * std::size_t(w);
            const std::size_t rowD = std::size_t(cy + v + dy) * std::size_t(w);
            for (int u = -fW; u <= fW; u += g) {
                const std::size_t a = row + std::size_t(cx + u), b = rowD + std::size_t(cx + u + dx);
                const __m256i lb = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(L + b)));
                __m256 d = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(lb, _mm256_set1_epi32(int(L[a])))), wl);
                if (mixed) {
                    const __m256i mb = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(M + b)));
                    d = _mm256_add_ps(
                        d, _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_sub_epi32(mb, _mm256_set1_epi32(int(M[a])))), wm));
                }
                sum = _mm256_add_ps(sum, _mm256_mul_ps(d, d));
            }
        }
        alignas(32) float sums[8];
        _mm256_store_ps(sums, sum);
        for (int l = 0; l < 8; ++l)
            st.kernel[(dy + kL) * kSide + dx + l + kL] = 1.0f - sqrtf(sums[l] / ns);
    }
}
#endif
} // namespace

void MP_MT_KernelSharpenEstimateKernel(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    const int w = st.width, h = st.height, r = st.radius, g = MP_max(1, st.samplingStep);
    const int fW = w / 2 - r - 1, fH = h / 2 - r - 1;
    const int cx = w / 2, cy = h / 2;
    const float p1 = st.estimateSource;
    int nu = 0, nv = 0;
    for (int u = -fW; u <= fW; u += g)
        ++nu;
    for (int v = -fH; v <= fH; v += g)
        ++nv;
    const float ns = MP_maxf(0.001f, float(nu) * float(nv));
    const unsigned short *L = st.lumPlane;
    const unsigned short *M = st.maskPlane;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2() && !(p1 > 0.999f) && 2 * r + 1 >= 8) {
        for (int dy = job.ystart - r; dy < job.yend - r; ++dy)
            estimateRowAvx2(st, dy, fW, fH, g, ns);
        return;
    }
#endif
    for (int dy = job.ystart - r; dy < job.yend - r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            float sum = 0.0f;
            if (p1 > 0.999f) {
                long long isum = 0;
                for (int v = -fH; v <= fH; v += g) {
                    const std::size_t row = std::size_t(cy + v) * std::size_t(w);
                    const std::size_t rowD = std::size_t(cy + v + dy) * std::size_t(w);
                    for (int u = -fW; u <= fW; u += g) {
                        const long long d = (long long)M[rowD + cx + u + dx] - (long long)M[row + cx + u];
                        isum += d * d;
                    }
                }
                sum = float(isum) * (kInv * kInv);
            } else {
                const float wl = (p1 < 0.001f ? 1.0f : 1.0f - p1) * kInv;
                const float wm = (p1 < 0.001f ? 0.0f : p1) * kInv;
                for (int v = -fH; v <= fH; v += g) {
                    const std::size_t row = std::size_t(cy + v) * std::size_t(w);
                    const std::size_t rowD = std::size_t(cy + v + dy) * std::size_t(w);
                    for (int u = -fW; u <= fW; u += g) {
                        const std::size_t a = row + std::size_t(cx + u), b = rowD + std::size_t(cx + u + dx);
                        float d = float(int(L[b]) - int(L[a])) * wl;
                        if (p1 >= 0.001f)
                            d += float(int(M[b]) - int(M[a])) * wm;
                        sum += d * d;
                    }
                }
            }
            st.kernel[(dy + kL) * kSide + dx + kL] = 1.0f - sqrtf(sum / ns);
        }
    }
}

void MP_MT_KernelSharpenBlend(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    mp_dn::blendResultBand(job, st.width, st.height, st.original, st.destination, st.destination, st.layerType,
                           st.layerOpacity, st.geometryRow);
}

namespace {
namespace mpkernelsharpen {

inline float pow16(float t)
{
    const float t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
    return t8 * t8;
}

inline float gainOf(const MP_SharpenState &st, std::size_t at, int lc, float F, unsigned n);

// Gain of the plane value at (x, y) from the integer kernel of the scale.
inline float kernelGain(const MP_SharpenState &st, int x, int y)
{
    const int w = st.width, h = st.height;
    const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
    const int lc = st.lumPlane[at];
    const bool interior = x >= kL && y >= kL && x < w - kL && y < h - kL;
    const int dy0 = MP_max(st.firstRow, -y), dy1 = MP_min(st.lastRow, h - 1 - y);
    unsigned int fi = 0, n = 0;
    float ff = 0.0f;
    for (int dy = dy0; dy <= dy1; ++dy) {
        int a = st.firstCol[dy + kL], b = st.lastCol[dy + kL];
        if (a > b)
            continue;
        if (!interior) {
            a = MP_max(a, -x);
            b = MP_min(b, w - 1 - x);
        }
        const int *kr = st.intKernel + (dy + kL) * kSide + kL;
        const unsigned short *row = st.lumPlane + std::size_t(y + dy) * std::size_t(w) + std::size_t(x);
        unsigned int s = 0;
        if (interior) {
            for (int dx = a; dx <= b; ++dx)
                s += unsigned(kr[dx]) * row[dx];
            n += unsigned(st.rowSums[dy + kL]);
        } else {
            for (int dx = a; dx <= b; ++dx) {
                s += unsigned(kr[dx]) * row[dx];
                n += unsigned(kr[dx]);
            }
        }
        if (st.floatRows)
            ff += float(s);
        else
            fi += s;
    }
    return gainOf(st, at, lc, st.floatRows ? ff : float(fi), n);
}

// The gain from the kernel-filtered value F (total weight n) of the plane
// value lc at index `at`.
inline float gainOf(const MP_SharpenState &st, std::size_t at, int lc, float F, unsigned n)
{
    if (n == 0)
        return 1.0f;
    const float ratio = F / (float(lc + 1) * float(n));
    const float wd = g_detailWeight[st.maskPlane[at]];
    const float g1 = (1.0f - (ratio - 1.0f) * st.strength) * wd + (1.0f - wd);
    const float d = fabsf(float(lc) * kInv * (g1 - 1.0f));
    const float P = pow16(1.0f - d) * st.artefact + (1.0f - st.artefact);
    const float g = g1 * P + (1.0f - P);
    return g >= 0.0f ? g : 0.0f; // also NaN
}

inline unsigned short scaled(unsigned short v, float g)
{
    const float p = float(v) * g;
    return p >= 65535.0f ? 65535 : (unsigned short)int(p);
}

inline void applyGain(const MP_SharpenState &st, int x, int y, float g)
{
    unsigned short *px = st.destination + (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
    if (st.channel < 0) {
        px[0] = scaled(px[0], g);
        px[1] = scaled(px[1], g);
        px[2] = scaled(px[2], g);
    } else {
        px[st.channel] = scaled(px[st.channel], g);
    }
}

inline void sharpenPixel(const MP_SharpenState &st, const MP_Params *params, bool geo, int x, int y)
{
    if (geo && MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, params) < 0.001f)
        return; // the destination holds the source value there
    applyGain(st, x, y, kernelGain(st, x, y));
}

// --- row loops ----------------------------------------------------------------------
// Eight neighbouring pixels at once (the portable form, and the AVX2 form's
// leftovers), their kernel columns inside the picture and rows cut to it:
// each kernel row's sum is an integer sum of the same products (zero weights
// left out, which adds nothing), gathered per tap over the eight pixels; the
// rows' sums then reach each pixel's total in the row order of the pixel
// loop, converted to float as there.

typedef unsigned KsU8 __attribute__((vector_size(32)));
typedef float KsF8 __attribute__((vector_size(32)));
typedef unsigned short KsS8 __attribute__((vector_size(16)));

inline __attribute__((always_inline)) void gains8Body(const MP_SharpenState &st, int x, int y, int dyLo, int dyHi,
                                                      float *gain)
{
    const std::size_t w = std::size_t(st.width);
    KsU8 fi = {0, 0, 0, 0, 0, 0, 0, 0};
    KsF8 ff = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    unsigned n = 0;
    for (int dy = dyLo; dy <= dyHi; ++dy) {
        if (st.firstCol[dy + kL] > st.lastCol[dy + kL])
            continue;
        const unsigned short *row = st.lumPlane + std::size_t(y + dy) * w + std::size_t(x);
        KsU8 s = {0, 0, 0, 0, 0, 0, 0, 0};
        for (int t = st.tapStart[dy + kL]; t < st.tapStart[dy + kL + 1]; ++t) {
            KsS8 v;
            std::memcpy(&v, row + st.taps[2 * t], sizeof v);
            s += __builtin_convertvector(v, KsU8) * unsigned(st.taps[2 * t + 1]);
        }
        n += unsigned(st.rowSums[dy + kL]);
        if (st.floatRows)
            ff += __builtin_convertvector(s, KsF8);
        else
            fi += s;
    }
    const std::size_t at = std::size_t(y) * w + std::size_t(x);
    for (int l = 0; l < 8; ++l)
        gain[l] = gainOf(st, at + std::size_t(l), st.lumPlane[at + std::size_t(l)], st.floatRows ? ff[l] : float(fi[l]),
                         n);
}

#if defined(__x86_64__) || defined(__i386__)
MP_TARGET_AVX2 void gains8Avx2(const MP_SharpenState &st, int x, int y, int dyLo, int dyHi, float *gain)
{
    gains8Body(st, x, y, dyLo, dyHi, gain);
}
#endif

void gains8Plain(const MP_SharpenState &st, int x, int y, int dyLo, int dyHi, float *gain)
{
    gains8Body(st, x, y, dyLo, dyHi, gain);
}

// The positive weights of each kernel row in pairs for the 16-bit
// multiply-add: (dx of the first, dx of the second, first weight in the low
// half and second in the high half); a row with an odd count ends with a
// pair whose second weight is 0. Row i's pairs: start[i] .. start[i + 1] - 1.
// colMin / colMax: the smallest first and largest last column of the rows
// with weights.
struct TapPairs {
    std::vector<int> list; // three ints a pair
    std::vector<int> start;
    int colMin = 0, colMax = 0;
    bool words = true; // every weight fits a signed 16-bit factor
};
TapPairs g_pairs;

// The fast colour form keeps a channel in planes across its scales: a scale
// reads the channel from the state's plane and writes its results here (the
// next scale's plane) instead of into the destination, which receives the
// channel once its scales are done. Null: results go to the destination.
unsigned short *g_nextPlane = nullptr;

// The pixel's result in the next plane: its channel value there is its
// plane value.
inline void gainToPlane(const MP_SharpenState &st, std::size_t at, float g)
{
    g_nextPlane[at] = scaled(st.lumPlane[at], g);
}

// The block of `count` pixels from column x has its kernel's columns inside
// the picture. Its rows are cut to the picture's (dyLo .. dyHi) as in the
// pixel loop; with no columns cut, the cut sums equal the whole rows' ones.
inline bool columnsInside(int x, int count, int width)
{
    return x + count <= width && x + g_pairs.colMin >= 0 && x + count - 1 + g_pairs.colMax < width;
}

#if MP_HAVE_AVX2_TARGET
// Eight unsigned 32-bit values as floats, rounded once as the scalar
// conversion rounds: both halves convert exactly, their sum rounds.
MP_TARGET_AVX2 inline __m256 unsignedToFloat(__m256i v)
{
    const __m256 hi = _mm256_mul_ps(_mm256_cvtepi32_ps(_mm256_srli_epi32(v, 16)), _mm256_set1_ps(65536.0f));
    const __m256 lo = _mm256_cvtepi32_ps(_mm256_and_si256(v, _mm256_set1_epi32(0xFFFF)));
    return _mm256_add_ps(hi, lo);
}

// gainOf for the eight pixels from index `at`, all with total weight n > 0;
// *plane receives their plane values.
MP_TARGET_AVX2 inline __m256 gains8Of(const MP_SharpenState &st, std::size_t at, __m256 F, unsigned n, __m256 *plane)
{
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256i lc = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.lumPlane + at)));
    const __m256i m = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.maskPlane + at)));
    const __m256 lcf = _mm256_cvtepi32_ps(lc);
    *plane = lcf;
    const __m256 lc1 = _mm256_cvtepi32_ps(_mm256_add_epi32(lc, _mm256_set1_epi32(1)));
    const __m256 ratio = _mm256_div_ps(F, _mm256_mul_ps(lc1, _mm256_set1_ps(float(n))));
    const __m256 wd = _mm256_i32gather_ps(g_detailWeight, m, 4);
    const __m256 g1 = _mm256_add_ps(
        _mm256_mul_ps(_mm256_sub_ps(one, _mm256_mul_ps(_mm256_sub_ps(ratio, one), _mm256_set1_ps(st.strength))), wd),
        _mm256_sub_ps(one, wd));
    const __m256 d = _mm256_andnot_ps(_mm256_set1_ps(-0.0f),
                                      _mm256_mul_ps(_mm256_mul_ps(lcf, _mm256_set1_ps(kInv)), _mm256_sub_ps(g1, one)));
    const __m256 t = _mm256_sub_ps(one, d);
    const __m256 t2 = _mm256_mul_ps(t, t), t4 = _mm256_mul_ps(t2, t2), t8 = _mm256_mul_ps(t4, t4);
    const __m256 P = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(t8, t8), _mm256_set1_ps(st.artefact)),
                                   _mm256_set1_ps(1.0f - st.artefact));
    const __m256 g = _mm256_add_ps(_mm256_mul_ps(g1, P), _mm256_sub_ps(one, P));
    return _mm256_and_ps(g, _mm256_cmp_ps(g, _mm256_setzero_ps(), _CMP_GE_OQ)); // NaN gives 0
}

// One row's sums of a block of 16 (lo, hi) added to its totals: converted to
// float (FloatRows) or as integers.
template <bool FloatRows>
MP_TARGET_AVX2 inline void addRow(__m256i lo, __m256i hi, __m256i back, __m256i &totLo, __m256i &totHi)
{
    lo = _mm256_add_epi32(lo, back);
    hi = _mm256_add_epi32(hi, back);
    if constexpr (FloatRows) {
        totLo = _mm256_castps_si256(_mm256_add_ps(_mm256_castsi256_ps(totLo), unsignedToFloat(lo)));
        totHi = _mm256_castps_si256(_mm256_add_ps(_mm256_castsi256_ps(totHi), unsignedToFloat(hi)));
    } else {
        totLo = _mm256_add_epi32(totLo, lo);
        totHi = _mm256_add_epi32(totHi, hi);
    }
}

// The totals of a block of 16 in pixel order as floats, eight each.
template <bool FloatRows>
MP_TARGET_AVX2 inline __m256 totals8(__m256i totLo, __m256i totHi, int half)
{
    const __m256i t = half == 0 ? _mm256_permute2x128_si256(totLo, totHi, 0x20)
                                : _mm256_permute2x128_si256(totLo, totHi, 0x31);
    if constexpr (FloatRows)
        return _mm256_castsi256_ps(t);
    else
        return unsignedToFloat(t);
}

// K x 16 neighbouring pixels whose kernel columns lie inside the picture,
// rows dyLo .. dyHi.
// Each row's sum is the integer sum of the same products: the values are
// taken less 32768 (as signed 16-bit), two taps multiplied and added per
// 32-bit lane, and 32768 x the row's weight added back, all modulo 2^32
// where the whole sum fits. The rows' sums then reach each pixel's total in
// row order, converted to float as in the pixel loop. Within a block of 16,
// lanes hold pixels 0-3 and 8-11 (unpacked low) and 4-7 and 12-15 (high)
// until the end. Two blocks at once share each tap's offsets and weights.
// Gains of the pixels in G[0 .. 2K - 1] (eight each); their plane values in V.
template <int K, bool FloatRows>
MP_TARGET_AVX2 inline void gainsAvx2(const MP_SharpenState &st, int x, int y, int dyLo, int dyHi, __m256 *G, __m256 *V)
{
    static_assert(K == 1 || K == 2);
    const std::size_t w = std::size_t(st.width);
    const __m256i bias = _mm256_set1_epi16(short(0x8000));
    // Named accumulators and totals (not arrays) keep them in registers;
    // float totals are held in integer vectors (0 bits are 0.0f).
    __m256i tot0Lo = _mm256_setzero_si256(), tot0Hi = tot0Lo, tot1Lo = tot0Lo, tot1Hi = tot0Lo;
    const int *list = g_pairs.list.data();
    const int *start = g_pairs.start.data();
    unsigned n = 0;
    for (int dy = dyLo; dy <= dyHi; ++dy) {
        const int i = dy + kL;
        if (start[i] == start[i + 1])
            continue;
        const unsigned short *row = st.lumPlane + std::size_t(y + dy) * w + std::size_t(x);
        __m256i lo0 = _mm256_setzero_si256(), hi0 = lo0, lo1 = lo0, hi1 = lo0;
        for (const int *t = list + 3 * start[i], *e = list + 3 * start[i + 1]; t < e; t += 3) {
            const __m256i wt = _mm256_set1_epi32(t[2]);
            const unsigned short *pa = row + t[0], *pb = row + t[1];
            const __m256i a0 = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(pa)), bias);
            const __m256i b0 = _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(pb)), bias);
            lo0 = _mm256_add_epi32(lo0, _mm256_madd_epi16(_mm256_unpacklo_epi16(a0, b0), wt));
            hi0 = _mm256_add_epi32(hi0, _mm256_madd_epi16(_mm256_unpackhi_epi16(a0, b0), wt));
            if constexpr (K == 2) {
                const __m256i a1 =
                    _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(pa + 16)), bias);
                const __m256i b1 =
                    _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(pb + 16)), bias);
                lo1 = _mm256_add_epi32(lo1, _mm256_madd_epi16(_mm256_unpacklo_epi16(a1, b1), wt));
                hi1 = _mm256_add_epi32(hi1, _mm256_madd_epi16(_mm256_unpackhi_epi16(a1, b1), wt));
            }
        }
        const __m256i back = _mm256_set1_epi32(int(32768u * unsigned(st.rowSums[i])));
        n += unsigned(st.rowSums[i]);
        addRow<FloatRows>(lo0, hi0, back, tot0Lo, tot0Hi);
        if constexpr (K == 2)
            addRow<FloatRows>(lo1, hi1, back, tot1Lo, tot1Hi);
    }
    const std::size_t at = std::size_t(y) * w + std::size_t(x);
    for (int k = 0; k < 2 * K; ++k) {
        const std::size_t a8 = at + std::size_t(8 * k);
        if (n == 0) {
            G[k] = _mm256_set1_ps(1.0f);
            V[k] = _mm256_cvtepi32_ps(
                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(st.lumPlane + a8))));
            continue;
        }
        const __m256 F = k < 2 ? totals8<FloatRows>(tot0Lo, tot0Hi, k) : totals8<FloatRows>(tot1Lo, tot1Hi, k - 2);
        G[k] = gains8Of(st, a8, F, n, &V[k]);
    }
}

template <int K>
MP_TARGET_AVX2 inline void gainsAvx2(const MP_SharpenState &st, int x, int y, int dyLo, int dyHi, __m256 *G, __m256 *V)
{
    if (st.floatRows)
        gainsAvx2<K, true>(st, x, y, dyLo, dyHi, G, V);
    else
        gainsAvx2<K, false>(st, x, y, dyLo, dyHi, G, V);
}

template <int K>
MP_TARGET_AVX2 void gainsAvx2(const MP_SharpenState &st, int x, int y, int dyLo, int dyHi, float *gain)
{
    __m256 G[2 * K], V[2 * K];
    gainsAvx2<K>(st, x, y, dyLo, dyHi, G, V);
    for (int k = 0; k < 2 * K; ++k)
        _mm256_storeu_ps(gain + 8 * k, G[k]);
}

// The colour form of K x 16 pixels: the channel's value in the destination
// is still its plane value (the plane is that channel, and only the pixel
// itself rewrites it), so the scaled value comes from the plane's values
// without reading the destination: trunc(v g), 65535 from 65535 on, the low
// 16 bits of the conversion's result otherwise (0 for NaN).
template <int K>
MP_TARGET_AVX2 void sharpenColourAvx2(const MP_SharpenState &st, int x, int y, int dyLo, int dyHi)
{
    __m256 G[2 * K], V[2 * K];
    gainsAvx2<K>(st, x, y, dyLo, dyHi, G, V);
    const __m256 top = _mm256_set1_ps(65535.0f);
    for (int k = 0; k < K; ++k) {
        __m256i code[2];
        for (int h = 0; h < 2; ++h) {
            const __m256 p = _mm256_mul_ps(V[2 * k + h], G[2 * k + h]);
            const __m256i t = _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(_mm256_cvttps_epi32(p)),
                                                                   _mm256_castsi256_ps(_mm256_set1_epi32(65535)),
                                                                   _mm256_cmp_ps(p, top, _CMP_GE_OQ)));
            code[h] = _mm256_and_si256(t, _mm256_set1_epi32(0xFFFF));
        }
        const __m256i codes = _mm256_permute4x64_epi64(_mm256_packus_epi32(code[0], code[1]), 0xD8);
        const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x + 16 * k);
        if (g_nextPlane) {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(g_nextPlane + at), codes);
            continue;
        }
        alignas(32) unsigned short out[16];
        _mm256_store_si256(reinterpret_cast<__m256i *>(out), codes);
        unsigned short *px = st.destination + at * 3 + st.channel;
        for (int l = 0; l < 16; ++l)
            px[3 * l] = out[l];
    }
}
#endif

// Rows [ystart, yend); columns phase, phase + stride ... (with geometry or
// without the fast paths), or with the fast paths and no geometry the
// phase's share of the row's blocks of 16 columns, side by side, so that the
// task walks its rows of the destination in order.
template <bool Geo>
void sharpenWorker(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    const int stride = MP_max(1, job.count);
    if (Geo || !st.taps) {
        for (int y = job.ystart; y < job.yend; ++y)
            for (int x = job.index; x < st.width; x += stride)
                sharpenPixel(st, job.params, Geo, x, y);
        return;
    }
    const bool avx2 = MP_HAVE_AVX2_TARGET && MP_useAvx2();
    // The two shares at the picture's sides, with their slower pixel loop,
    // go to the tasks started first.
    const int share = stride < 2 || job.index == 0 ? 0 : (job.index == 1 ? stride - 1 : job.index - 1);
    const std::int64_t blocks = (st.width + 15) / 16;
    const int b0 = int(blocks * share / stride), b1 = int(blocks * (share + 1) / stride);
    float gain[32];
    for (int y = job.ystart; y < job.yend; ++y) {
        const int dyLo = MP_max(st.firstRow, -y), dyHi = MP_min(st.lastRow, st.height - 1 - y);
        for (int b = b0; b < b1; ++b) {
            const int x0 = b * 16;
            // Ask for the next two blocks' pixels while these gains are summed.
            if (!g_nextPlane && x0 + 48 <= st.width) {
                const unsigned short *next =
                    st.destination + (std::size_t(y) * std::size_t(st.width) + std::size_t(x0 + 16)) * 3;
                for (int k = 0; k < 96; k += 32)
                    __builtin_prefetch(next + k, 1);
                __builtin_prefetch(next + 95, 1);
            }
#if MP_HAVE_AVX2_TARGET
            if (avx2 && g_pairs.words && b + 1 < b1 && columnsInside(x0, 32, st.width)) {
                if (st.channel >= 0) {
                    sharpenColourAvx2<2>(st, x0, y, dyLo, dyHi);
                } else {
                    gainsAvx2<2>(st, x0, y, dyLo, dyHi, gain);
                    for (int l = 0; l < 32; ++l)
                        applyGain(st, x0 + l, y, gain[l]);
                }
                ++b;
                continue;
            }
            if (avx2 && g_pairs.words && columnsInside(x0, 16, st.width)) {
                if (st.channel >= 0) {
                    sharpenColourAvx2<1>(st, x0, y, dyLo, dyHi);
                    continue;
                }
                gainsAvx2<1>(st, x0, y, dyLo, dyHi, gain);
                for (int l = 0; l < 16; ++l)
                    applyGain(st, x0 + l, y, gain[l]);
                continue;
            }
#endif
            for (int h = x0; h < MP_min(st.width, x0 + 16); h += 8) {
                if (columnsInside(h, 8, st.width)) {
#if MP_HAVE_AVX2_TARGET
                    if (avx2)
                        gains8Avx2(st, h, y, dyLo, dyHi, gain);
                    else
#endif
                        gains8Plain(st, h, y, dyLo, dyHi, gain);
                    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(h);
                    for (int l = 0; l < 8; ++l) {
                        if (g_nextPlane)
                            gainToPlane(st, at + std::size_t(l), gain[l]);
                        else
                            applyGain(st, h + l, y, gain[l]);
                    }
                    continue;
                }
                for (int x = h; x < MP_min(st.width, h + 8); ++x) {
                    if (g_nextPlane)
                        gainToPlane(st, std::size_t(y) * std::size_t(st.width) + std::size_t(x), kernelGain(st, x, y));
                    else
                        sharpenPixel(st, job.params, false, x, y);
                }
            }
        }
    }
}

void channelPlane(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *s = st.source + std::size_t(y) * w * 3 + st.channel;
        unsigned short *out = st.lumPlane + std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x)
            out[x] = s[x * 3];
    }
}

// The channel's plane back into the destination.
void planeToChannel(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const unsigned short *in = st.lumPlane + std::size_t(y) * w;
        unsigned short *d = st.destination + std::size_t(y) * w * 3 + st.channel;
        for (std::size_t x = 0; x < w; ++x)
            d[x * 3] = in[x];
    }
}

template <class T>
using Owned = std::unique_ptr<T, MP_FreeDeleter>;

// The buffers of one call of a deblur sharpener.
struct Buffers {
    Owned<unsigned short> lum, mask;
    Owned<float> kernel;
    Owned<int> ints; // integer kernel, first and last columns, row sums
    unsigned short *copy = nullptr;
    bool get(int width, int height, bool kernels)
    {
        const std::int64_t pixels = std::int64_t(width) * height;
        lum.reset(static_cast<unsigned short *>(MP_malloc(pixels * 2)));
        mask.reset(static_cast<unsigned short *>(MP_malloc(pixels * 2)));
        if (kernels) {
            kernel.reset(static_cast<float *>(MP_malloc(std::int64_t(kEntries) * 4)));
            ints.reset(static_cast<int *>(MP_malloc(std::int64_t(kEntries + 3 * kSide) * 4)));
            if (!kernel || !ints)
                return false;
        }
        if (!lum || !mask)
            return false;
        copy = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
        return copy != nullptr;
    }
};

struct Controls {
    float S0, q, shape, keep, strengthPer, artefact, detail, source;
    int layerType;
    float opacity;
    std::vector<float> sizes;
    int distinct = 1;
};

Controls readControls(const MP_Params *params)
{
    Controls c{};
    const float psf = mp_dn::finiteOr(params->previewscalingfactor, 0.0f, 1.0f, 1.0f);
    const float p1 = MP_paramValue(params, 1, 0);
    c.S0 = float(g_radiusLimit - 1) * MP_paramValue(params, 0, 0) * psf + 1.0f;
    c.q = 0.6f * MP_paramValue(params, 3, 0) + 0.2f;
    c.shape = ((1.0f - p1) * 3.0f + 1.0f) * 0.5f + 1.0f;
    const float p4 = MP_paramValue(params, 4, 0);
    c.keep = 0.2f * p4 * p4 + 0.05f;
    c.artefact = MP_paramValue(params, 5, 0);
    c.detail = MP_paramValue(params, 6, 0);
    c.source = p1;
    mp_dn::readLayer(params, 7, &c.layerType, &c.opacity);
    float t = c.S0;
    int prev = -1;
    c.distinct = 0;
    for (;;) {
        c.sizes.push_back(t);
        const int ci = int(t);
        if (ci >= 1 && ci != prev)
            ++c.distinct;
        prev = ci;
        if (t * c.q < 1.4f || c.sizes.size() >= 64)
            break;
        t *= c.q;
    }
    c.distinct = MP_max(1, c.distinct);
    c.strengthPer = (1.0f / float(c.distinct)) * MP_paramValue(params, 2, 0) * 15.0f;
    return c;
}

// Kernel of one scale from the planes in the state: estimate, normalise,
// window, threshold, row cap, integer weights. Returns the number of kept
// entries.
int buildKernel(MP_SharpenState &st, const MP_Params *params, const Controls &c, int threads)
{
    const int r = st.radius;
    std::fill(st.kernel, st.kernel + kEntries, 0.0f);
    MP_runRowBands(&MP_MT_KernelSharpenEstimateKernel, &st, params, 2 * r + 1, threads);
    auto at = [&](int dy, int dx) -> float & { return st.kernel[(dy + kL) * kSide + dx + kL]; };
    float m = 1.0f, M = 0.0f;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float e = at(dy, dx);
            if (e > 0.0f && e < m)
                m = e;
            if (e > M)
                M = e;
        }
    float rho = M - m;
    if (!(rho > 0.0f))
        rho = 1.0f;
    const float r2 = float(2 * r * r);
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float &e = at(dy, dx);
            e = powf(MP_maxf(e - m, 0.0f) / rho, c.shape);
            if (r > 0) {
                const float f = float(dx * dx + dy * dy) / r2;
                e *= 1.0f - f * f;
            }
        }
    const float total = float((2 * r + 1) * (2 * r + 1));
    float tau = 1.0f;
    int kept = 0;
    for (int rounds = 0; rounds < 200; ++rounds) {
        tau *= 0.95f;
        kept = 0;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                kept += at(dy, dx) >= tau;
        if (!(float(kept) / total < c.keep))
            break;
    }
    float rmax = 0.0f;
    for (int dy = -r; dy <= r; ++dy) {
        float rs = 0.0f;
        for (int dx = -r; dx <= r; ++dx) {
            float &e = at(dy, dx);
            if (e < tau)
                e = 0.0f;
            rs += e * 255.0f;
        }
        rmax = MP_maxf(rmax, rs);
    }
    const float cap = float(65535 - (2 * r - 1));
    if (rmax > cap) {
        const float f = cap / rmax;
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                at(dy, dx) *= f;
    }
    std::fill(st.intKernel, st.intKernel + kEntries, 0);
    long long all = 0;
    st.firstRow = r + 1;
    st.lastRow = -r - 1;
    for (int i = 0; i < kSide; ++i) {
        st.firstCol[i] = r;
        st.lastCol[i] = -r;
        st.rowSums[i] = 0;
    }
    for (int dy = -r; dy <= r; ++dy) {
        int first = r + 1, last = -r - 1;
        for (int dx = -r; dx <= r; ++dx) {
            const int wgt = int(at(dy, dx) * 255.0f);
            st.intKernel[(dy + kL) * kSide + dx + kL] = wgt;
            if (wgt > 0) {
                first = MP_min(first, dx);
                last = MP_max(last, dx);
                st.rowSums[dy + kL] += wgt;
            }
        }
        if (last >= first) {
            st.firstCol[dy + kL] = first;
            st.lastCol[dy + kL] = last;
            st.firstRow = MP_min(st.firstRow, dy);
            st.lastRow = MP_max(st.lastRow, dy);
        } else {
            // No positive weight: an empty column range.
            st.firstCol[dy + kL] = 1;
            st.lastCol[dy + kL] = 0;
        }
        all += st.rowSums[dy + kL];
    }
    st.floatRows = all > 65535;
    return kept;
}

// Sharpening waves of one scale: max(1, 2 x trunc(h / (64 T))) waves over
// rows, `tasks` tasks per wave splitting the columns. Progress after each
// wave rises from `base` by `span` x (end row / h).
void runSharpenWaves(MP_SharpenState &st, const MP_Params *params, int threads, int tasks, float base, float span)
{
    const int h = st.height;
    const int waves = MP_max(1, int(float(h) / (64.0f * float(threads))) * 2);
    const bool geo = params->geometry_needed != 0;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    job.count = tasks;
    for (int l = 0; l < waves; ++l) {
        const int y0 = MP_min(h, int(float(l) / float(waves) * float(h)));
        const int y1 = l == waves - 1 ? h : MP_min(h, int(float(l + 1) / float(waves) * float(h)));
        if (y1 > y0) {
            job.ystart = y0;
            job.yend = y1;
            for (int c = 0; c < tasks; ++c) {
                job.index = c;
                runWorkerTask(geo ? &sharpenWorker<true> : &sharpenWorker<false>, &job);
            }
            waitWorkerTasks();
        }
        MP_reportOperatorProgress(base + span * float(y1) / float(h));
    }
}

void runFinalBlend(MP_SharpenState &st, const MP_Params *params, int threads, int tasks)
{
    if (MP_UI_GetStopFlag())
        return;
    if (!(st.layerType > 0 || st.layerOpacity < 1.0f || params->geometry_needed != 0))
        return;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    const int C = MP_max(1, int(float(st.height) / (64.0f * float(threads))));
    MP_runBandWaves(&MP_MT_KernelSharpenBlend, job, st.height, tasks, C, false);
}

// The positive weights of the scale's kernel rows for the row loops.
struct Taps {
    std::vector<int> pairs;
    std::vector<int> start;
};

void listTaps(MP_SharpenState &st, Taps &taps)
{
    taps.pairs.clear();
    taps.start.assign(kSide + 1, 0);
    for (int i = 0; i < kSide; ++i) {
        taps.start[std::size_t(i)] = int(taps.pairs.size() / 2);
        for (int dx = -kL; dx <= kL; ++dx)
            if (const int wgt = st.intKernel[i * kSide + dx + kL]; wgt > 0) {
                taps.pairs.push_back(dx);
                taps.pairs.push_back(wgt);
            }
    }
    taps.start[kSide] = int(taps.pairs.size() / 2);
    st.taps = taps.pairs.data();
    st.tapStart = taps.start.data();
    TapPairs &pp = g_pairs;
    pp.list.clear();
    pp.start.assign(kSide + 1, 0);
    pp.colMin = 0;
    pp.colMax = 0;
    pp.words = true;
    bool any = false;
    for (int i = 0; i < kSide; ++i) {
        pp.start[std::size_t(i)] = int(pp.list.size() / 3);
        const int t0 = taps.start[std::size_t(i)], t1 = taps.start[std::size_t(i) + 1];
        if (t1 > t0) {
            const int first = taps.pairs[std::size_t(2 * t0)], last = taps.pairs[std::size_t(2 * (t1 - 1))];
            pp.colMin = any ? MP_min(pp.colMin, first) : first;
            pp.colMax = any ? MP_max(pp.colMax, last) : last;
            any = true;
        }
        for (int t = t0; t < t1; t += 2) {
            const int dxA = taps.pairs[std::size_t(2 * t)], wA = taps.pairs[std::size_t(2 * t + 1)];
            const bool two = t + 1 < t1;
            const int dxB = two ? taps.pairs[std::size_t(2 * t + 2)] : dxA;
            const int wB = two ? taps.pairs[std::size_t(2 * t + 3)] : 0;
            pp.words = pp.words && wA <= 32767 && wB <= 32767;
            pp.list.push_back(dxA);
            pp.list.push_back(dxB);
            pp.list.push_back(int(unsigned(wA) | (unsigned(wB) << 16)));
        }
    }
    pp.start[kSide] = int(pp.list.size() / 3);
}

// The scale sequence of the blind and colour deblur; channel -1 for the
// luminance version.
int runDeblur(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool colour)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const Controls c = readControls(params);
    Buffers buf;
    std::unique_ptr<MP_Params> entry(new (std::nothrow) MP_Params(*params));
    if (!entry || !buf.get(width, height, true))
        return -1;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    const int T = mp_dn::threadCount();
    MP_SharpenState &st = MP_sharpenState;
    st = MP_SharpenState{};
    st.width = width;
    st.height = height;
    st.detailStrength = c.detail;
    st.artefact = c.artefact;
    st.estimateSource = c.source;
    st.strength = c.strengthPer;
    st.layerType = c.layerType;
    st.layerOpacity = c.opacity;
    st.geometryRow = 8;
    st.lumPlane = buf.lum.get();
    st.maskPlane = buf.mask.get();
    st.kernel = buf.kernel.get();
    st.intKernel = buf.ints.get();
    st.firstCol = st.intKernel + kEntries;
    st.lastCol = st.firstCol + kSide;
    st.rowSums = st.lastCol + kSide;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    MP_runBands(&MP_MT_KernelSharpenDetailTable, job, 65536, T);

    // Distinct buffers: the destination starts as the source and every scale
    // works on the result of the one before, as in place.
    std::memcpy(buf.copy, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);
    st.original = buf.copy;
    st.source = dst;
    st.destination = dst;
    MP_reportOperatorProgress(0.0f);

    int tasks = T;
    if (colour) {
        const std::int64_t pixels = std::int64_t(width) * height;
        tasks = T * (pixels < 2000000 ? 1 : (pixels < 5000000 ? 2 : 4));
    }
    const int channels = colour ? 3 : 1;
    const float D = float(c.distinct);
    Taps taps;
    // The fast colour form's second plane; without it the plain flow runs.
    Owned<unsigned short> spare;
    if (colour && MP_fastPaths())
        spare.reset(static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 2)));
    unsigned short *next = spare.get();
    bool firstMask = true; // the first mask of the call rebuilds the mask's table
    for (int ch = 0; ch < channels; ++ch) {
        int prev = -1, n = 0;
        // planeHolds: the plane holds the channel's current values;
        // stale: they have not reached the destination yet.
        bool planeHolds = false, stale = false;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const int C = int(c.sizes[i]);
            if (C == prev)
                continue;
            prev = C;
            ++n;
            st.radius = MP_max(0, MP_min(MP_min(MP_max(C, 1), MP_min(width / 4, height / 4)), kL));
            st.channel = colour ? ch : -1;
            job.shared = &st;
            if (colour) {
                if (!planeHolds)
                    MP_runBands(&channelPlane, job, height, T);
                planeHolds = next != nullptr;
            } else
                MP_runBands(&MP_MT_KernelSharpenLuminance, job, height, T);
            // The kernel estimate reads the detail mask only from a source of
            // 0.001 on; below that the fast paths make the mask (the gains'
            // detail weights) only for scales that sharpen.
            const bool fastScale = MP_fastPaths();
            const bool maskAfterKernel = fastScale && !(c.source >= 0.001f);
            if (!maskAfterKernel) {
                MP_calcDetailMask(0.5f, 0.0f, 1.0f, firstMask ? 1 : 0, T, width, height, st.lumPlane, st.maskPlane,
                                  params);
                firstMask = false;
            }
            st.samplingStep = MP_max(1, MP_min(width, height) / MP_max(1, g_samplingDivisor));
            const int kept = buildKernel(st, params, c, T);
            *params = *entry;
            mp_dn::prepareGeometry(width, height, 8, params);
            if (kept <= 1)
                continue; // nothing to sharpen at this scale
            if (maskAfterKernel) {
                MP_calcDetailMask(0.5f, 0.0f, 1.0f, firstMask ? 1 : 0, T, width, height, st.lumPlane, st.maskPlane,
                                  params);
                firstMask = false;
            }
            if (fastScale)
                listTaps(st, taps);
            const bool planes = fastScale && next && params->geometry_needed == 0;
            if (!planes && stale) {
                MP_runBands(&planeToChannel, job, height, T);
                stale = false;
            }
            g_nextPlane = planes ? next : nullptr;
            const float base = (float(ch) + float(n - 1) / D) / float(channels);
            runSharpenWaves(st, params, T, tasks, base, 1.0f / (D * float(channels)));
            g_nextPlane = nullptr;
            if (planes) {
                std::swap(st.lumPlane, next);
                stale = true;
            }
            planeHolds = planes;
        }
        if (stale)
            MP_runBands(&planeToChannel, job, height, T);
    }
    *params = *entry;
    mp_dn::prepareGeometry(width, height, 8, params);
    runFinalBlend(st, params, T, tasks);
    st = MP_SharpenState{};
    return 0;
}

// Local deblur: a tile of 2 x 2 blocks.
void localTile(TaskFuncParams job)
{
    const MP_SharpenState &st = *static_cast<const MP_SharpenState *>(job.shared);
    const MP_Params *params = job.params;
    const int w = st.width, h = st.height, r = st.radius;
    const int side = 2 * r + 1;
    const bool geo = params->geometry_needed != 0;
    const unsigned short *img = st.original;
    float weights[21 * 21 * 3];
    auto val = [&](int x, int y, int c) { return float(img[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3 + c]); };
    for (int y = job.ystart; y < job.yend; y += 2) {
        for (int x = job.xstart; x < job.xend; ++x) {
            const int bx = x & ~1;
            if (x == bx) {
                // Block weights at the block's top-left pixel, for every
                // offset of the window, whatever that pixel's geometry.
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx) {
                        float *wt = weights + ((dy + r) * side + dx + r) * 3;
                        const int v0 = MP_max(-r, MP_max(-y, -(y + dy))), v1 = MP_min(r, MP_min(h - 1 - y, h - 1 - y - dy));
                        const int u0 = MP_max(-r, MP_max(-x, -(x + dx))), u1 = MP_min(r, MP_min(w - 1 - x, w - 1 - x - dx));
                        float ssd[3] = {0.0f, 0.0f, 0.0f};
                        for (int v = v0; v <= v1; ++v)
                            for (int u = u0; u <= u1; ++u)
                                for (int c = 0; c < 3; ++c) {
                                    const float d = val(x + u, y + v, c) - val(x + dx + u, y + dy + v, c);
                                    ssd[c] += d * d;
                                }
                        const float count = float(MP_max(1, MP_max(0, v1 - v0 + 1) * MP_max(0, u1 - u0 + 1)));
                        for (int c = 0; c < 3; ++c)
                            wt[c] = 1.0f - ssd[c] * 2.3283775e-10f / count;
                    }
            }
            for (int py = y; py < MP_min(y + 2, job.yend); ++py) {
                if (geo && MP_getGeometryOpacity(x, py, w, h, 5, params) <= 0.0f)
                    continue;
                float W[3] = {0, 0, 0}, S[3] = {0, 0, 0};
                for (int dy = -r; dy <= r; ++dy) {
                    if (py + dy < 0 || py + dy >= h)
                        continue;
                    for (int dx = -r; dx <= r; ++dx) {
                        if ((dx == 0 && dy == 0) || x + dx < 0 || x + dx >= w)
                            continue;
                        const float *wt = weights + ((dy + r) * side + dx + r) * 3;
                        for (int c = 0; c < 3; ++c) {
                            W[c] += wt[c];
                            S[c] += wt[c] * val(x + dx, py + dy, c);
                        }
                    }
                }
                const std::size_t at = std::size_t(py) * std::size_t(w) + std::size_t(x);
                const float wd = g_detailWeight[st.maskPlane[at]];
                unsigned short *out = st.destination + at * 3;
                for (int c = 0; c < 3; ++c) {
                    const float V = val(x, py, c);
                    const float g1 = wd * (1.0f - st.strength * (S[c] / (V * W[c] + 1.0f) - 1.0f)) + (1.0f - wd);
                    const float d = fabsf((g1 - 1.0f) * V / 65535.0f);
                    const float Q = pow16(1.0f - d) * st.artefact + (1.0f - st.artefact);
                    const float o = MP_clampf((Q * g1 + (1.0f - Q)) * V, 0.0f, 65535.0f);
                    out[c] = o > 0.0f ? (unsigned short)int(o) : 0; // NaN writes 0
                }
            }
        }
    }
}

} // namespace mpkernelsharpen
} // namespace

int MP_calcPixelKernelSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    return mpkernelsharpen::runDeblur(width, height, src, dst, params, false);
}

int MP_calcPixelKernelRGBSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    return mpkernelsharpen::runDeblur(width, height, src, dst, params, true);
}

int MP_calcPixelLocalKernelSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                   MP_Params *params)
{
    using namespace mpkernelsharpen;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const float psf = mp_dn::finiteOr(params->previewscalingfactor, 0.0f, 1.0f, 1.0f);
    // The block weights hold 21 x 21 offsets: r stays within 1..10.
    const int r = MP_clamp(int(9.0f * MP_paramValue(params, 0, 0) * psf + 1.0f + 0.05f), 1, 10);
    std::unique_ptr<MP_Params> entry(new (std::nothrow) MP_Params(*params));
    Buffers buf;
    if (!entry || !buf.get(width, height, false))
        return -1;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    std::memcpy(buf.copy, src, bytes);
    if (dst != src)
        std::memcpy(dst, src, bytes);
    const int T = mp_dn::threadCount();
    MP_SharpenState &st = MP_sharpenState;
    st = MP_SharpenState{};
    st.width = width;
    st.height = height;
    st.radius = r;
    st.strength = MP_paramValue(params, 1, 0);
    st.artefact = MP_paramValue(params, 2, 0);
    st.detailStrength = MP_paramValue(params, 3, 0);
    mp_dn::readLayer(params, 4, &st.layerType, &st.layerOpacity);
    st.geometryRow = 5;
    st.lumPlane = buf.lum.get();
    st.maskPlane = buf.mask.get();
    st.source = src;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    MP_runBands(&MP_MT_KernelSharpenDetailTable, job, 65536, MP_min(16, T));
    MP_runBands(&MP_MT_KernelSharpenLuminance, job, height, T);
    MP_calcDetailMask(0.5f, 0.0f, 1.0f, 1, T, width, height, st.lumPlane, st.maskPlane, params);
    MP_normalizeMask(st.maskPlane, width, height, params);
    *params = *entry;
    mp_dn::prepareGeometry(width, height, 5, params);
    st.original = buf.copy;
    st.source = buf.copy;
    st.destination = dst;

    const int n = T;
    const int W = MP_max(1, int(float(height) / (64.0f * float(T)) * 64.0f));
    for (int k = 0; k < W; ++k) {
        const int y0 = MP_min(height, int(float(k) / float(W) * float(height))) & ~1;
        const int y1 = k == W - 1 ? height : MP_min(height, int(float(k + 1) / float(W) * float(height))) & ~1;
        if (y1 > y0) {
            job.ystart = y0;
            job.yend = y1;
            for (int l = 0; l < n; ++l) {
                const int x0 = MP_min(width, int(float(l) / float(n) * float(width))) & ~1;
                const int x1 = l == n - 1 ? width : MP_min(width, int(float(l + 1) / float(n) * float(width))) & ~1;
                if (x1 <= x0)
                    continue;
                job.xstart = x0;
                job.xend = x1;
                runWorkerTask(&localTile, &job);
            }
            waitWorkerTasks();
        }
        MP_reportOperatorProgress(float(k + 1) / float(W));
    }
    *params = *entry;
    mp_dn::prepareGeometry(width, height, 5, params);
    runFinalBlend(st, params, T, n);
    st = MP_SharpenState{};
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_kernelsharpen()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelKernelSharpen", .place = 214, .run = MP_calcPixelKernelSharpen,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloFixed(25), .geometryRow = 8},
        {.name = "MP_calcPixelKernelRGBSharpen", .place = 215, .run = MP_calcPixelKernelRGBSharpen,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloFixed(25), .geometryRow = 8},
        {.name = "MP_calcPixelLocalKernelSharpen", .place = 216, .run = MP_calcPixelLocalKernelSharpen,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloFixed(25), .geometryRow = 5},
    };
    return kOperators;
}
