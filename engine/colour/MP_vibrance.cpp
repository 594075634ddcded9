#include "engine/colour/MP_vibrance.h"

#include "engine/colour/MP_colourframe.h"
#include "engine/shared/MP_operatorhelpers.h"

#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"

#if MP_HAVE_AVX2_TARGET
#include "engine/shared/MP_simdrows.h"
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>

namespace {
namespace mpvibrance {

using namespace mp_colour;

constexpr int kMaskRow = 1;
constexpr int kLayerRow = 2;
constexpr int kGeometryRow = 3;

struct State {
    int width = 0;
    int height = 0;
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    int layerMode = 0;
    float opacity = 1.0f;
    float s = 0.0f;
    float exponent = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int geometryNeeded = 0;
    MP_Params *params = nullptr;
    const float *curve = nullptr; // vibrance curve V over the 65536 codes
    const float *mask = nullptr;  // masking curve over luminance
    const float *codeCurve = nullptr; // V of each input code's working colour
    bool maskFlat = false;            // every masking entry the same bits
};

State s_state;

// The two tables of one parameter set. They depend on nothing but the curve
// exponent (from the strength) and the masking row, so a video export, which
// runs the same chain on every frame, builds them once instead of running
// 65536 pow/log pairs per frame.
struct Tables {
    float exponent = 0.0f;
    float maskRow[12]; // the six points fillCurve reads
    float curve[kTableSize];
    float mask[kTableSize];
    // V[tableIndex(c)] for the working colour c of every 16-bit code, so
    // that the eight-pixel rows read a channel's curve value by its code.
    float codeCurve[kTableSize];
    // All masking entries are one value (an open curve): the rows then take
    // K without reading the table by luminance.
    bool maskFlat = false;

    bool matches(float e, const float *row) const
    {
        // Bit equality: a key of the same value but another sign of zero or
        // another NaN is a miss, never a wrong hit.
        return std::memcmp(&exponent, &e, sizeof e) == 0 && std::memcmp(maskRow, row, sizeof maskRow) == 0;
    }
};

struct TableJob {
    Tables *tables;
};

// Vibrance curve V and masking table over the task's entries.
void tableTask(TaskFuncParams job)
{
    Tables &t = *static_cast<const TableJob *>(job.shared)->tables;
    const float e = t.exponent;
    const float norm = 1.0f / std::pow(0.6931472f, e); // 1 / (ln 2)^e
    for (int i = job.ystart; i < job.yend; ++i)
        t.curve[i] = std::pow(std::log(float(i) * kInv65535 + 1.0f), e) * norm;
    fillCurve(t.mask, job.ystart, job.yend, job.params, kMaskRow);
}

std::shared_ptr<const Tables> buildTables(float exponent, const MP_Params *params)
{
    std::shared_ptr<Tables> t;
    try {
        t = std::make_shared<Tables>();
    } catch (...) {
        return nullptr;
    }
    t->exponent = exponent;
    std::memcpy(t->maskRow, params->p[kMaskRow], sizeof t->maskRow);
    TableJob job{t.get()};
    runTablePass(tableTask, &job, params, tableTasks16());
    for (int v = 0; v < kTableSize; ++v)
        t->codeCurve[v] = t->curve[tableIndex(float(v) * kInv65535 * 0.999f + 0.001f)];
    t->maskFlat = std::all_of(t->mask, t->mask + kTableSize,
                              [&](const float &m) { return std::memcmp(&m, t->mask, sizeof m) == 0; });
    return t;
}

// The last few parameter sets' tables, newest first. A run holds its tables
// by a shared pointer, so another thread replacing the entries never frees
// tables under a running pass.
constexpr int kCachedSets = 4;
std::mutex s_cacheMutex;
std::shared_ptr<const Tables> s_cache[kCachedSets];

std::shared_ptr<const Tables> cachedTables(float exponent, const MP_Params *params)
{
    const float *row = params->p[kMaskRow];
    {
        std::lock_guard<std::mutex> lock(s_cacheMutex);
        for (int i = 0; i < kCachedSets; ++i)
            if (s_cache[i] && s_cache[i]->matches(exponent, row)) {
                std::shared_ptr<const Tables> hit = s_cache[i];
                for (int j = i; j > 0; --j)
                    s_cache[j] = s_cache[j - 1];
                s_cache[0] = hit;
                return hit;
            }
    }
    // Built outside the lock: the pass runs on the thread pool.
    std::shared_ptr<const Tables> built = buildTables(exponent, params);
    if (!built)
        return nullptr;
    // A stop skips the table pass's bands that have not started: such tables
    // may be incomplete and are never kept for a later run.
    if (MP_UI_GetStopFlag())
        return built;
    std::lock_guard<std::mutex> lock(s_cacheMutex);
    for (int j = kCachedSets - 1; j > 0; --j)
        s_cache[j] = s_cache[j - 1];
    s_cache[0] = built;
    return built;
}

// The tables of a run: from the cache on the fast path, built afresh on the
// plain one.
std::shared_ptr<const Tables> runTables(float exponent, const MP_Params *params)
{
    return MP_fastPaths() ? cachedTables(exponent, params) : buildTables(exponent, params);
}

// What both workers need of one pixel: working colour c, effect weight F,
// masking weight K and target colour t.
struct PixelTerms {
    float c[3];
    float F;
    float K;
    float t[3];
};

template <bool Smart>
inline void pixelTerms(const unsigned short *sp, const State &st, PixelTerms &p)
{
    for (int i = 0; i < 3; ++i)
        p.c[i] = float(sp[i]) * kInv65535 * 0.999f + 0.001f;
    const float R = p.c[0], G = p.c[1], B = p.c[2];
    const float L = R * st.lumr + G * st.lumg + B * st.lumb;

    const float mx = MP_maxf(R, MP_maxf(G, B));
    const float mn = MP_minf(R, MP_minf(G, B));
    float C = mx - mn;
    if (C <= 0.0f)
        C = 0.001f;
    const float S = C / mx; // mx >= 0.001

    float H;
    if (R == mx)
        H = 60.0f * (G - B) / C;
    else if (G == mx)
        H = 60.0f * ((B - R) / C + 2.0f);
    else
        H = 60.0f * ((R - G) / C + 4.0f);
    if (H < 0.0f)
        H += 360.0f;
    // 1 at 30 degrees (skin), 0 at 210 degrees.
    const float E = H < 30.0f ? (H + 150.0f) / 180.0f : std::fabs(210.0f - H) / 180.0f;

    float F;
    if (st.s < 0.5f) {
        F = 1.0f - (0.6f * S * S + 0.4f * st.s);
        if (Smart)
            F *= S;
    } else {
        F = 1.0f - (std::sqrt(E) + S) * 0.5f;
        if (Smart)
            F *= 1.0f - S;
    }
    p.F = F;

    const float a0 = st.curve[tableIndex(R)];
    const float a1 = st.curve[tableIndex(G)];
    const float a2 = st.curve[tableIndex(B)];
    const float sum = a0 + a1 + a2;
    const float J = sum > 0.0f ? (R + G + B) / sum : 1.0f;
    p.t[0] = MP_minf(1.0f, a0 * J);
    p.t[1] = MP_minf(1.0f, a1 * J);
    p.t[2] = MP_minf(1.0f, a2 * J);
    p.K = st.mask[tableIndex(L)];
}

// One pixel of the plain path (no geometry, normal layer at full opacity).
template <bool Smart>
inline void plainPixel(const unsigned short *sp, unsigned short *out, const State &st)
{
    PixelTerms p;
    pixelTerms<Smart>(sp, st, p);
    const float keep = 65535.0f - p.F * 65535.0f;
    for (int k = 0; k < 3; ++k)
        out[k] = code16((((1.0f - p.K) * p.c[k] + p.K * p.t[k]) * p.F * 65535.0f) + keep * p.c[k]);
}

// Four pixels of the plain path at once: every lane runs the operations of
// pixelTerms and plainPixel in their order (division and square root are
// exact in either form, and nothing is fused), so each result is the scalar
// one; the hue's cases become selects instead of branches. The tables are
// read lane by lane.
typedef float v4f __attribute__((vector_size(16)));
typedef int v4i __attribute__((vector_size(16)));

inline v4f splat(float v) { return v4f{v, v, v, v}; }

template <bool Smart>
inline void plainPixels4(const unsigned short *sp, unsigned short *out, const State &st)
{
    v4f c[3];
    for (int k = 0; k < 3; ++k) {
        for (int j = 0; j < 4; ++j)
            c[k][j] = float(sp[3 * j + k]);
        c[k] = c[k] * kInv65535 * 0.999f + 0.001f;
    }
    const v4f R = c[0], G = c[1], B = c[2];
    const v4f L = R * st.lumr + G * st.lumg + B * st.lumb;

    const v4f mxGB = G >= B ? G : B, mnGB = G <= B ? G : B;
    const v4f mx = R >= mxGB ? R : mxGB;
    const v4f mn = R <= mnGB ? R : mnGB;
    v4f C = mx - mn;
    C = C <= 0.0f ? splat(0.001f) : C;
    const v4f S = C / mx;

    v4f F;
    if (st.s < 0.5f) {
        F = 1.0f - (0.6f * S * S + 0.4f * st.s);
        if (Smart)
            F *= S;
    } else {
        const v4f hR = 60.0f * (G - B) / C;
        const v4f hG = 60.0f * ((B - R) / C + 2.0f);
        const v4f hB = 60.0f * ((R - G) / C + 4.0f);
        v4f H = R == mx ? hR : (G == mx ? hG : hB);
        H = H < 0.0f ? H + 360.0f : H;
        v4f E;
        for (int j = 0; j < 4; ++j)
            E[j] = H[j] < 30.0f ? (H[j] + 150.0f) / 180.0f : std::fabs(210.0f - H[j]) / 180.0f;
        v4f root;
        for (int j = 0; j < 4; ++j)
            root[j] = std::sqrt(E[j]);
        F = 1.0f - (root + S) * 0.5f;
        if (Smart)
            F *= 1.0f - S;
    }

    v4f a[3], K;
    for (int j = 0; j < 4; ++j) {
        for (int k = 0; k < 3; ++k)
            a[k][j] = st.curve[tableIndex(c[k][j])];
        K[j] = st.mask[tableIndex(L[j])];
    }
    const v4f sum = a[0] + a[1] + a[2];
    const v4f J = sum > 0.0f ? (R + G + B) / sum : splat(1.0f);
    const v4f keep = 65535.0f - F * 65535.0f;
    for (int k = 0; k < 3; ++k) {
        const v4f x = a[k] * J;
        const v4f t = 1.0f <= x ? splat(1.0f) : x;
        const v4f v = (((1.0f - K) * c[k] + K * t) * F * 65535.0f) + keep * c[k];
        for (int j = 0; j < 4; ++j)
            out[3 * j + k] = code16(v[j]);
    }
}

#if MP_HAVE_AVX2_TARGET
typedef int v8i __attribute__((vector_size(32)));
typedef unsigned short v8u16 __attribute__((vector_size(16)));

// tableIndex of eight values: trunc(v x 65535) held to 0..65535, NaN 0.
MP_TARGET_AVX2 inline __m256i tableIndex8(__m256 v)
{
    const __m256 t = _mm256_mul_ps(v, _mm256_set1_ps(65535.0f));
    const __m256 positive = _mm256_and_ps(t, _mm256_cmp_ps(t, _mm256_setzero_ps(), _CMP_GT_OQ));
    return _mm256_cvttps_epi32(_mm256_min_ps(positive, _mm256_set1_ps(65535.0f)));
}

MP_TARGET_AVX2 inline v8u16 words8(__m256i codes)
{
    v8i v;
    std::memcpy(&v, &codes, 32);
    return __builtin_convertvector(v, v8u16);
}

// How the eight-pixel rows take the masking weight K: read by luminance, the
// one value of a flat masking curve, or a flat curve at 1, where
// (1 - K) x c + K x t is 0 + t = t exactly (c and t are finite and t >= 0).
enum class MaskKind { Table, Flat, One };

// The constants of the eight-pixel rows, set once a band.
struct Avx2Constants {
    __m256 inv, k0999, k0001, one, zero, lumr, lumg, lumb, scale, sixty, two, four, k360, k30, k150, k180, k210,
        half, absMask, k06, sTerm, flatMask;
    bool lower;

    MP_TARGET_AVX2 explicit Avx2Constants(const State &st)
        : inv(_mm256_set1_ps(kInv65535)), k0999(_mm256_set1_ps(0.999f)), k0001(_mm256_set1_ps(0.001f)),
          one(_mm256_set1_ps(1.0f)), zero(_mm256_setzero_ps()), lumr(_mm256_set1_ps(st.lumr)),
          lumg(_mm256_set1_ps(st.lumg)), lumb(_mm256_set1_ps(st.lumb)), scale(_mm256_set1_ps(65535.0f)),
          sixty(_mm256_set1_ps(60.0f)), two(_mm256_set1_ps(2.0f)), four(_mm256_set1_ps(4.0f)),
          k360(_mm256_set1_ps(360.0f)), k30(_mm256_set1_ps(30.0f)), k150(_mm256_set1_ps(150.0f)),
          k180(_mm256_set1_ps(180.0f)), k210(_mm256_set1_ps(210.0f)), half(_mm256_set1_ps(0.5f)),
          absMask(_mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff))), k06(_mm256_set1_ps(0.6f)),
          sTerm(_mm256_set1_ps(0.4f * st.s)), flatMask(_mm256_set1_ps(st.mask[0])), lower(st.s < 0.5f)
    {
    }
};

// One pass over eight pixels given by their codes (ci, 0..65535 in 32-bit
// lanes), their new codes into ci: the lanes run the operations of
// pixelTerms and plainPixel in their order (products and sums without
// contraction, correctly rounded division and square root, the same holds
// and truncations; the minimum and maximum agree with MP_minf and MP_maxf on
// the finite working colours), so every code is the scalar one. The curve is
// read by the input code (the table of codes holds the entry the working
// colour picks).
template <bool Smart, MaskKind Mask>
MP_TARGET_AVX2 inline void passCodes8(__m256i ci[3], const State &st, const Avx2Constants &k8)
{
    __m256 c[3];
    for (int k = 0; k < 3; ++k)
        c[k] = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(ci[k]), k8.inv), k8.k0999), k8.k0001);
    const __m256 R = c[0], G = c[1], B = c[2];
    const __m256 mx = _mm256_max_ps(R, _mm256_max_ps(G, B));
    const __m256 mn = _mm256_min_ps(R, _mm256_min_ps(G, B));
    __m256 C = _mm256_sub_ps(mx, mn);
    C = _mm256_blendv_ps(C, k8.k0001, _mm256_cmp_ps(C, k8.zero, _CMP_LE_OQ));
    const __m256 S = _mm256_div_ps(C, mx);

    __m256 F;
    if (k8.lower) {
        F = _mm256_sub_ps(k8.one, _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(k8.k06, S), S), k8.sTerm));
        if (Smart)
            F = _mm256_mul_ps(F, S);
    } else {
        // Each lane divides only the numerator of its case (a division
        // gives the same value whichever lanes beside it divide): 60 (G - B)
        // when red is the maximum, else B - R or R - G, to which the
        // sector's 2 or 4 is added before the factor 60.
        const __m256 isR = _mm256_cmp_ps(R, mx, _CMP_EQ_OQ), isG = _mm256_cmp_ps(G, mx, _CMP_EQ_OQ);
        __m256 num = _mm256_blendv_ps(_mm256_sub_ps(R, G), _mm256_sub_ps(B, R), isG);
        num = _mm256_blendv_ps(num, _mm256_mul_ps(k8.sixty, _mm256_sub_ps(G, B)), isR);
        const __m256 q = _mm256_div_ps(num, C);
        const __m256 sector = _mm256_blendv_ps(k8.four, k8.two, isG);
        __m256 H = _mm256_blendv_ps(_mm256_mul_ps(k8.sixty, _mm256_add_ps(q, sector)), q, isR);
        H = _mm256_blendv_ps(H, _mm256_add_ps(H, k8.k360), _mm256_cmp_ps(H, k8.zero, _CMP_LT_OQ));
        // The same for the hue weight: (H + 150) or |210 - H|, then / 180.
        const __m256 eNum = _mm256_blendv_ps(_mm256_and_ps(_mm256_sub_ps(k8.k210, H), k8.absMask),
                                             _mm256_add_ps(H, k8.k150), _mm256_cmp_ps(H, k8.k30, _CMP_LT_OQ));
        const __m256 E = _mm256_div_ps(eNum, k8.k180);
        F = _mm256_sub_ps(k8.one, _mm256_mul_ps(_mm256_add_ps(_mm256_sqrt_ps(E), S), k8.half));
        if (Smart)
            F = _mm256_mul_ps(F, _mm256_sub_ps(k8.one, S));
    }

    __m256 a[3];
    for (int k = 0; k < 3; ++k)
        a[k] = _mm256_i32gather_ps(st.codeCurve, ci[k], 4);
    __m256 K = k8.flatMask;
    if (Mask == MaskKind::Table) {
        const __m256 L = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(R, k8.lumr), _mm256_mul_ps(G, k8.lumg)),
                                       _mm256_mul_ps(B, k8.lumb));
        K = _mm256_i32gather_ps(st.mask, tableIndex8(L), 4);
    }
    const __m256 sum = _mm256_add_ps(_mm256_add_ps(a[0], a[1]), a[2]);
    const __m256 J = _mm256_blendv_ps(k8.one, _mm256_div_ps(_mm256_add_ps(_mm256_add_ps(R, G), B), sum),
                                      _mm256_cmp_ps(sum, k8.zero, _CMP_GT_OQ));
    const __m256 keep = _mm256_sub_ps(k8.scale, _mm256_mul_ps(F, k8.scale));
    const __m256 notK = _mm256_sub_ps(k8.one, K);
    for (int k = 0; k < 3; ++k) {
        const __m256 t = _mm256_min_ps(k8.one, _mm256_mul_ps(a[k], J));
        const __m256 mixed =
            Mask == MaskKind::One ? t : _mm256_add_ps(_mm256_mul_ps(notK, c[k]), _mm256_mul_ps(K, t));
        const __m256 v =
            _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(mixed, F), k8.scale), _mm256_mul_ps(keep, c[k]));
        ci[k] = mp_simd::code16(v);
    }
}

// Eight pixels' codes stored interleaved.
MP_TARGET_AVX2 inline void storeCodes8(unsigned short *out, const __m256i ci[3])
{
    v8u16 o[3];
    for (int k = 0; k < 3; ++k)
        o[k] = words8(ci[k]);
    const v8u16 w0t = __builtin_shuffle(o[0], o[1], v8u16{0, 8, 0, 1, 9, 0, 2, 10});
    const v8u16 w0 = __builtin_shuffle(w0t, o[2], v8u16{0, 1, 8, 3, 4, 9, 6, 7});
    const v8u16 w1t = __builtin_shuffle(o[0], o[1], v8u16{0, 3, 11, 0, 4, 12, 0, 5});
    const v8u16 w1 = __builtin_shuffle(w1t, o[2], v8u16{10, 1, 2, 11, 4, 5, 12, 7});
    const v8u16 w2t = __builtin_shuffle(o[0], o[1], v8u16{13, 0, 6, 14, 0, 7, 15, 0});
    const v8u16 w2 = __builtin_shuffle(w2t, o[2], v8u16{0, 13, 2, 3, 14, 5, 6, 15});
    std::memcpy(out, &w0, 16);
    std::memcpy(out + 8, &w1, 16);
    std::memcpy(out + 16, &w2, 16);
}

// Groups of eight pixels with AVX2. Four groups go through the pass side by
// side: their independent work fills the wait on the pass's long chain of
// operations. Channels are split and joined with byte shuffles.
template <bool Smart, MaskKind Mask>
MP_TARGET_AVX2 void plainPixelsAvx2(const unsigned short *src, unsigned short *dst, std::size_t count,
                                    const State &st)
{
    const Avx2Constants k8(st);
    constexpr std::size_t kSide = 4;
    std::size_t i = 0;
    for (; i + kSide <= count; i += kSide) {
        __m256i ci[kSide][3];
        for (std::size_t g = 0; g < kSide; ++g)
            mp_simd::loadRgb8(src + (i + g) * 24, &ci[g][0], &ci[g][1], &ci[g][2]);
        for (std::size_t g = 0; g < kSide; ++g)
            passCodes8<Smart, Mask>(ci[g], st, k8);
        for (std::size_t g = 0; g < kSide; ++g)
            storeCodes8(dst + (i + g) * 24, ci[g]);
    }
    for (; i < count; ++i) {
        __m256i ci[3];
        mp_simd::loadRgb8(src + i * 24, &ci[0], &ci[1], &ci[2]);
        passCodes8<Smart, Mask>(ci, st, k8);
        storeCodes8(dst + i * 24, ci);
    }
}
#endif

template <bool Smart>
void fastWorker(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width);
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width);
    std::size_t i = first;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2()) {
        const std::size_t groups = (end - first) / 8;
        const unsigned short *src = st.src + i * 3;
        unsigned short *dst = st.dst + i * 3;
        if (!st.maskFlat)
            plainPixelsAvx2<Smart, MaskKind::Table>(src, dst, groups, st);
        else if (st.mask[0] == 1.0f)
            plainPixelsAvx2<Smart, MaskKind::One>(src, dst, groups, st);
        else
            plainPixelsAvx2<Smart, MaskKind::Flat>(src, dst, groups, st);
        i += groups * 8;
    }
#endif
    // The plain forms run the one-pixel form for every pixel.
    const std::size_t vectorEnd = MP_fastPaths() ? i + (end - i) / 4 * 4 : i;
    for (std::size_t j = i; j < vectorEnd; j += 4)
        plainPixels4<Smart>(st.src + j * 3, st.dst + j * 3, st);
    for (std::size_t j = vectorEnd; j < end; ++j)
        plainPixel<Smart>(st.src + j * 3, st.dst + j * 3, st);
}

template <bool Smart>
void fullWorker(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const int w = st.width;
    PixelTerms p;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *sp = st.src + at * 3;
            unsigned short *out = st.dst + at * 3;
            float g = 1.0f;
            if (st.geometryNeeded) {
                g = MP_getGeometryOpacity(x, y, w, st.height, kGeometryRow, st.params);
                if (g <= 0.0f) {
                    for (int k = 0; k < 3; ++k)
                        out[k] = store01(float(sp[k]) * kInv65535 * 0.999f + 0.001f);
                    continue;
                }
            }
            pixelTerms<Smart>(sp, st, p);
            const MP_float3 base = {p.c[0], p.c[1], p.c[2]};
            float r[3];
            for (int k = 0; k < 3; ++k)
                r[k] = (1.0f - p.F) * p.c[k] + p.F * ((1.0f - p.K) * p.c[k] + p.K * p.t[k]);
            layerStore(st, base, {r[0], r[1], r[2]}, g, out);
        }
}

template <bool Smart>
int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    State &st = s_state;
    st = State{};
    st.s = params->p[0][0];
    st.exponent = MP_getVibranceExponent(st.s);
    if (prepareGeometry(width, height, kGeometryRow, params) != 0)
        return -1;

    st.params = params;
    const std::shared_ptr<const Tables> tables = runTables(st.exponent, params);
    if (!tables)
        return -1;
    st.curve = tables->curve;
    st.mask = tables->mask;
    st.codeCurve = tables->codeCurve;
    st.maskFlat = tables->maskFlat;

    MP_setBandFrame(st, width, height, src, dst, safeInt(params->p[kLayerRow][0]), params->p[kLayerRow][1] * 0.01f);
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.geometryNeeded = params->geometry_needed;
    const bool full = needsLayerStage(st);
    runChunkedRows(full ? fullWorker<Smart> : fastWorker<Smart>, &st, params, width, height, true);
    return 0;
}

} // namespace mpvibrance
} // namespace

int MP_getVibranceTables(const MP_Params *params, float *curve, float *mask, bool cached)
{
    if (!params || !curve || !mask)
        return -2;
    const float e = MP_getVibranceExponent(params->p[0][0]);
    const std::shared_ptr<const mpvibrance::Tables> t =
        cached ? mpvibrance::cachedTables(e, params) : mpvibrance::buildTables(e, params);
    if (!t)
        return -1;
    std::memcpy(curve, t->curve, sizeof t->curve);
    std::memcpy(mask, t->mask, sizeof t->mask);
    return 0;
}

float MP_getVibranceExponent(float s) { return s >= 0.5f ? 10.0f * (s - 0.375f) : 10.0f * (s * 0.25f); }

int MP_calcPixelColorVibrance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                              MP_Params *params)
{
    return mpvibrance::run<false>(width, height, src, dst, params);
}

int MP_calcPixelSmartColorVibrance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                   MP_Params *params)
{
    return mpvibrance::run<true>(width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_vibrance()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorVibrance", .place = 60, .run = MP_calcPixelColorVibrance, .halo = MP_haloFixed(0),
         .splineRow = 1, .geometryRow = 3},
        {.name = "MP_calcPixelSmartColorVibrance", .place = 61, .run = MP_calcPixelSmartColorVibrance,
         .halo = MP_haloFixed(0), .splineRow = 1, .geometryRow = 3},
    };
    return kOperators;
}
