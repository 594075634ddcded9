/*
 * Computes two kinds of 16-bit mask: one from local contrast, a weighted variance over a 3 x 3
 * neighbourhood, the other from a fixed 8 x 8 pattern that rises towards the block corners. The
 * public functions fill a MaskJob and pass it to MP_runRowBands, whose bands write separate rows.
 * Contrast goes through s_table, a power curve kept between calls that must be built before the
 * rows read it. Both masks finish by adding a brightness term and optionally inverting.
 */
#include "engine/masks/MP_detailmask.h"

#include "engine/base/MP_jobs.h"
#include "engine/masks/MP_maskprimitives.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_simdrows.h"
#include <cmath>
#include <cstddef>

namespace {
namespace mpdetailmask {

constexpr int kTableSize = 1 << 19;
// Maps a normalised variance of index / 524288 to a mask value. Calls share it without a lock, so
// a call that rebuilds it must not overlap another detail mask run.
int s_table[kTableSize];
float s_tableStrength = -1.0f; // no table built yet
float s_tableExponent = 1.0f;

// Input of one run, read by all its bands. The planes are borrowed and the object lives on the
// caller's stack, so every band must finish before MP_runRowBands returns.
struct MaskJob {
    int width = 0;
    int height = 0;
    bool panorama = false;
    float strength = 0.0f;
    float amount = 0.0f;
    float sign = 1.0f;
    float epsilon = 0.0f;
    float spacing = 1.0f; // between the window's samples, in pixels of the plane
    const unsigned short *plane = nullptr; // source (detail) or luminance (block)
    unsigned short *mask = nullptr;
};

void tableRows(TaskFuncParams job)
{
    const float e = s_tableExponent;
    for (int i = job.ystart; i < job.yend; ++i)
        s_table[i] = int(powf(float(i) * (1.0f / float(kTableSize)), e) * 65535.0f);
}

inline int tableIndex(float v)
{
    // v = 0.25 gives entry 131072. Writing the test as !(f > 0) also sends NaN to entry 0, and the
    // upper limit is checked before int(f), so the conversion stays in range.
    const float f = v * float(kTableSize);
    if (!(f > 0.0f))
        return 0;
    return f >= float(kTableSize - 1) ? kTableSize - 1 : int(f);
}

// A border column: only the samples inside the image count (columns wrap in
// panorama mode), each with its weight.
int borderValue(const MaskJob &st, int x, int y)
{
    // Left-out samples change both divisors: an unwrapped corner has 4 samples with weights 4 + 2
    // + 2 + 1 = 9, a left-edge pixel between other rows 6 samples with weight 12. The centre is
    // always counted, so neither divisor is 0.
    static const float kWeights[3][3] = {{1.0f, 2.0f, 1.0f}, {2.0f, 4.0f, 2.0f}, {1.0f, 2.0f, 1.0f}};
    const int w = st.width, h = st.height;
    float samples[9], weights[9];
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= w) {
                if (!st.panorama)
                    continue;
                xx = xx < 0 ? w - 1 : 0;
            }
            samples[n] = float(st.plane[std::size_t(yy) * std::size_t(w) + std::size_t(xx)]);
            weights[n] = kWeights[dy + 1][dx + 1];
            ++n;
        }
    }
    float sum = 0.0f, wsum = 0.0f;
    for (int i = 0; i < n; ++i) {
        sum += samples[i];
        wsum += weights[i];
    }
    // The mean is unweighted; only the squared deviations carry weights, as in the interior loops.
    const float mean = sum / float(n);
    float D = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float d = mean - samples[i];
        D += weights[i] * d * d;
    }
    const float V = D / (65535.0f * 65535.0f * wsum) * (1.0f - st.epsilon);
    return s_table[tableIndex(V + st.epsilon)];
}

#if MP_HAVE_AVX2_TARGET
// (m - s)^2 and (f (m - s)) (m - s), as the plain loop forms its terms.
MP_TARGET_AVX2 inline __m256 squared(__m256 m, __m256 s)
{
    const __m256 d = _mm256_sub_ps(m, s);
    return _mm256_mul_ps(d, d);
}

// The factor goes in first because 2.0f * d1 * d1 groups from the left, and another grouping could
// round differently.
MP_TARGET_AVX2 inline __m256 weightedSquare(__m256 f, __m256 m, __m256 s)
{
    const __m256 d = _mm256_sub_ps(m, s);
    return _mm256_mul_ps(_mm256_mul_ps(f, d), d);
}

// Columns 1 .. end - 1 of a row eight at a time, each lane repeating the
// plain loop's float operations in their order; returns the first column
// left to the plain loop.
MP_TARGET_AVX2 int detailEights(const MaskJob &st, const unsigned short *up, const unsigned short *mid,
                                const unsigned short *down, unsigned short *out, int end, float norm)
{
    const __m256 ninth = _mm256_set1_ps(0.11111111f);
    const __m256 two = _mm256_set1_ps(2.0f);
    const __m256 four = _mm256_set1_ps(4.0f);
    const __m256 normv = _mm256_set1_ps(norm);
    const __m256 eps = _mm256_set1_ps(st.epsilon);
    const __m256 size = _mm256_set1_ps(float(kTableSize));
    const __m256 top = _mm256_set1_ps(float(kTableSize - 1));
    const __m256i last = _mm256_set1_epi32(kTableSize - 1);
    const __m256 amount = _mm256_set1_ps(st.amount);
    const __m256i maxCode = _mm256_set1_epi32(65535);
    int x = 1;
    // The loads at x + 1 reach column x + 8, and this bound keeps them inside the row. For a width
    // of 20, end is 19: groups start at 1 and 9, and 17 is returned.
    for (; x + 8 <= end; x += 8) {
        const __m256 s0 = mp_simd::loadWords8(up + x - 1), s1 = mp_simd::loadWords8(up + x),
                     s2 = mp_simd::loadWords8(up + x + 1), s3 = mp_simd::loadWords8(mid + x - 1),
                     s4 = mp_simd::loadWords8(mid + x), s5 = mp_simd::loadWords8(mid + x + 1),
                     s6 = mp_simd::loadWords8(down + x - 1), s7 = mp_simd::loadWords8(down + x),
                     s8 = mp_simd::loadWords8(down + x + 1);
        __m256 m = _mm256_add_ps(s0, s1);
        m = _mm256_add_ps(m, s2);
        m = _mm256_add_ps(m, s3);
        m = _mm256_add_ps(m, s4);
        m = _mm256_add_ps(m, s5);
        m = _mm256_add_ps(m, s6);
        m = _mm256_add_ps(m, s7);
        m = _mm256_add_ps(m, s8);
        m = _mm256_mul_ps(m, ninth);
        __m256 D = _mm256_add_ps(squared(m, s0), weightedSquare(two, m, s1));
        D = _mm256_add_ps(D, squared(m, s2));
        D = _mm256_add_ps(D, weightedSquare(two, m, s3));
        D = _mm256_add_ps(D, weightedSquare(four, m, s4));
        D = _mm256_add_ps(D, weightedSquare(two, m, s5));
        D = _mm256_add_ps(D, squared(m, s6));
        D = _mm256_add_ps(D, weightedSquare(two, m, s7));
        D = _mm256_add_ps(D, squared(m, s8));
        // tableIndex: 0 unless above 0 (NaN included), the last entry from
        // kTableSize - 1 on.
        const __m256 f = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(D, normv), eps), size);
        // Values too large for an int convert to a negative number, so lanes at or above top take
        // the last entry instead.
        __m256i index = _mm256_blendv_epi8(_mm256_cvttps_epi32(f), last,
                                           _mm256_castps_si256(_mm256_cmp_ps(f, top, _CMP_GE_OQ)));
        // NaN fails both comparisons and its converted index lies far outside the table; this mask
        // makes it 0 before the gather reads memory.
        index = _mm256_and_si256(index, _mm256_castps_si256(_mm256_cmp_ps(f, _mm256_setzero_ps(), _CMP_GT_OQ)));
        __m256i v = _mm256_i32gather_epi32(s_table, index, 4);
        // MP_finishMaskValue with the lane's own luminance.
        const __m256i L = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(mid + x)));
        // A positive amount lifts only the bright half: L = 49152 gives A = 32768, and an amount
        // of 0.5 adds 16384.
        if (st.amount > 0.0f) {
            const __m256i A = _mm256_slli_epi32(_mm256_max_epi32(_mm256_sub_epi32(L, _mm256_set1_epi32(32768)),
                                                                 _mm256_setzero_si256()), 1);
            v = _mm256_add_epi32(v, _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(A), amount)));
        } else if (st.amount < 0.0f) {
            // A negative amount lifts the dark half. A runs from -65534 at L = 0 up to 0 at L =
            // 32767 and beyond, so the product is positive: L = 0 with amount -0.5 adds 32767.
            const __m256i A = _mm256_sub_epi32(_mm256_slli_epi32(_mm256_min_epi32(L, _mm256_set1_epi32(32767)), 1),
                                               _mm256_set1_epi32(65534));
            v = _mm256_add_epi32(v, _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_cvtepi32_ps(A), amount)));
        }
        // The clamp comes before the inversion, so 65535 - v cannot go negative and the result
        // fits 16 bits.
        v = _mm256_max_epi32(_mm256_min_epi32(v, maxCode), _mm256_setzero_si256());
        if (st.sign < 0.0f)
            v = _mm256_sub_epi32(maxCode, v);
        mp_simd::storeWords8(out + x, v);
    }
    return x;
}
#endif

// Edge columns go through borderValue; the rest use the eight-lane code where available, then the
// plain loop. Neighbouring rows are read after others have been written, so plane and mask must be
// separate buffers.
void detailRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const MaskJob *>(job.shared);
    const int w = st.width, h = st.height;
    // 16 is the sum of the nine weights, which brings D to a 0..1 scale. A lone 65535 among zeros
    // gives (12 * 1 + 4 * 64) / 81 = 3.309, and 3.309 / 16 = 0.207.
    const float norm = (1.0f - st.epsilon) / (16.0f * 65535.0f * 65535.0f);
#if MP_HAVE_AVX2_TARGET
    const bool eights = MP_useAvx2();
#endif
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        // Above the top row and below the bottom row the row itself stands in.
        const unsigned short *up = st.plane + std::size_t(y > 0 ? y - 1 : y) * std::size_t(w);
        const unsigned short *mid = st.plane + row;
        const unsigned short *down = st.plane + std::size_t(y + 1 < h ? y + 1 : y) * std::size_t(w);
        unsigned short *out = st.mask + row;
        out[0] = MP_finishMaskValue(borderValue(st, 0, y), mid[0], st.amount, st.sign);
        if (w > 1)
            out[w - 1] = MP_finishMaskValue(borderValue(st, w - 1, y), mid[w - 1], st.amount, st.sign);
        int x = 1;
#if MP_HAVE_AVX2_TARGET
        if (eights)
            x = detailEights(st, up, mid, down, out, w - 1, norm);
#endif
        for (; x < w - 1; ++x) {
            const float s[9] = {float(up[x - 1]),   float(up[x]),   float(up[x + 1]),
                                float(mid[x - 1]),  float(mid[x]),  float(mid[x + 1]),
                                float(down[x - 1]), float(down[x]), float(down[x + 1])};
            const float m = (s[0] + s[1] + s[2] + s[3] + s[4] + s[5] + s[6] + s[7] + s[8]) * 0.11111111f;
            const float d0 = m - s[0], d1 = m - s[1], d2 = m - s[2], d3 = m - s[3], d4 = m - s[4];
            const float d5 = m - s[5], d6 = m - s[6], d7 = m - s[7], d8 = m - s[8];
            const float D = d0 * d0 + 2.0f * d1 * d1 + d2 * d2 + 2.0f * d3 * d3 + 4.0f * d4 * d4
                + 2.0f * d5 * d5 + d6 * d6 + 2.0f * d7 * d7 + d8 * d8;
            out[x] = MP_finishMaskValue(s_table[tableIndex(D * norm + st.epsilon)], mid[x], st.amount, st.sign);
        }
    }
}

// The same weighted variance on a picture smaller than the full-size one:
// the nine samples lie `spacing` pixels apart (the picture's scale), read
// bilinearly, so that the window covers what three by three full-size
// pixels cover and the mask sees the structure the full-size run sees.
void scaledDetailRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const MaskJob *>(job.shared);
    const int w = st.width, h = st.height;
    const float norm = (1.0f - st.epsilon) / (16.0f * 65535.0f * 65535.0f);
    const float d = st.spacing;
    const bool wrap = st.panorama;
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        const unsigned short *mid = st.plane + row;
        unsigned short *out = st.mask + row;
        const float fy = float(y);
        // Edge columns need no separate path here: positions outside the plane are left to
        // MP_samplePlane16, which gets the wrap flag. The centre falls exactly on a pixel and is
        // read directly.
        for (int x = 0; x < w; ++x) {
            const float fx = float(x);
            float s[9];
            int i = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    s[i++] = (dx == 0 && dy == 0)
                                 ? float(mid[x])
                                 : MP_samplePlane16(st.plane, w, h, fx + float(dx) * d, fy + float(dy) * d, wrap);
            const float m = (s[0] + s[1] + s[2] + s[3] + s[4] + s[5] + s[6] + s[7] + s[8]) * 0.11111111f;
            const float d0 = m - s[0], d1 = m - s[1], d2 = m - s[2], d3 = m - s[3], d4 = m - s[4];
            const float d5 = m - s[5], d6 = m - s[6], d7 = m - s[7], d8 = m - s[8];
            const float D = d0 * d0 + 2.0f * d1 * d1 + d2 * d2 + 2.0f * d3 * d3 + 4.0f * d4 * d4
                + 2.0f * d5 * d5 + d6 * d6 + 2.0f * d7 * d7 + d8 * d8;
            out[x] = MP_finishMaskValue(s_table[tableIndex(D * norm + st.epsilon)], mid[x], st.amount, st.sign);
        }
    }
}

void blockRows(TaskFuncParams job)
{
    const auto &st = *static_cast<const MaskJob *>(job.shared);
    // Distance from the block's middle (3.5, 3.5) to a corner pixel, so the ratio below reaches 1
    // at the corners.
    const float d = 3.5f * sqrtf(2.0f);
    // The exponent falls from 8 at strength 0 to 1 at strength 1, which widens the pattern. The
    // four innermost pixels have ratio 1/7 and go from 0 to 9362; an edge pixel next to the middle
    // has 5/7 and goes from 4440 to 46810.
    const float q = (1.0f - st.strength) * 7.0f + 1.0f;
    // One 8 x 8 block's pattern: the same for every block.
    int pattern[64];
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) {
            const float e = float(i) - 3.5f, f = float(j) - 3.5f;
            pattern[j * 8 + i] = int(powf(sqrtf(e * e + f * f) / d, q) * 65535.0f);
        }
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(st.width);
        // y and x count from the plane's origin, not the band's, so the pattern runs on across
        // bands. The plane must start on a block boundary for the grid to line up with its blocks.
        const int *pr = pattern + (y & 7) * 8;
        for (int x = 0; x < st.width; ++x)
            st.mask[row + x] = MP_finishMaskValue(pr[x & 7], st.plane[row + x], st.amount, st.sign);
    }
}

// Only NaN differs from itself. Infinities pass and are cut by the clamps around the calls.
float sanitised(float v, float fallback) { return v == v ? v : fallback; }

} // namespace mpdetailmask
} // namespace

void MP_calcDetailMask(float strength, float lumAdd, float sign, int rebuild, int bands, int width, int height,
                       const unsigned short *in, unsigned short *out, const MP_Params *)
{
    MP_calcDetailMaskAtScale(strength, lumAdd, sign, rebuild, bands, width, height, in, out, 1.0f);
}

// With rebuild 0 the table keeps its earlier curve, even for another strength, while epsilon
// follows the strength passed here. Until a first build the entries are all 0.
void MP_calcDetailMaskAtScale(float strength, float lumAdd, float sign, int rebuild, int bands, int width,
                              int height, const unsigned short *in, unsigned short *out, float scale)
{
    using namespace mpdetailmask;
    if (!in || !out || width < 1 || height < 1)
        return;
    const int threads = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    // Compares the raw argument, before clamping. The negated equality is also true for NaN, so a
    // NaN strength rebuilds each time.
    if (rebuild != 0 && !(strength == s_tableStrength)) {
        const float s = MP_clampf(sanitised(strength, 0.0f), 0.0f, 1.0f);
        // Falls from 0.8 at strength 0 to about 0.005 at strength 1, which makes faint contrast
        // count: entry 1 is 1 in the first case and about 61350 in the second. It must be set
        // before the bands start, because tableRows reads it.
        s_tableExponent = 0.8f - 0.799f * sqrtf(0.99f * s);
        s_tableStrength = strength;
        MP_runRowBands(&tableRows, nullptr, kTableSize, MP_min(32, threads));
    }
    MaskJob st;
    st.width = width;
    st.height = height;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    st.strength = MP_clampf(sanitised(strength, 0.0f), 0.0f, 1.0f);
    st.amount = MP_clampf(sanitised(lumAdd, 0.0f), -1.0f, 1.0f);
    st.sign = sign;
    // A floor under the variance, from 0.0001 at strength 0 to 0.000001 at strength 1. With a
    // matching table, a flat area reads entry 52, value 41, in the first case and entry 0, value
    // 0, in the second.
    st.epsilon = ((1.0f - st.strength) * 0.99f + 0.01f) * 0.0001f;
    st.plane = in;
    st.mask = out;
    // At full size (and for a scale that is no scale) the window is the
    // plane's own 3 x 3 pixels.
    const bool scaled = scale > 0.0f && scale < 1.0f;
    st.spacing = scaled ? scale : 1.0f;
    MP_runRowBands(scaled ? &scaledDetailRows : &detailRows, &st, height,
                   MP_maskBandCount(width, height, bands < 1 ? 1 : bands));
}

// Needs neither the table nor neighbouring pixels, so it does not depend on an earlier detail mask
// call. Panorama, epsilon and spacing keep their defaults because blockRows does not read them.
void MP_calcBlockArtifactMask(float strength, float lumAdd, float sign, int bands, int width, int height,
                              const unsigned short *luminance, unsigned short *out, const MP_Params *)
{
    using namespace mpdetailmask;
    if (!luminance || !out || width < 1 || height < 1)
        return;
    MaskJob st;
    st.width = width;
    st.height = height;
    st.strength = MP_clampf(sanitised(strength, 0.0f), 0.0f, 1.0f);
    st.amount = MP_clampf(sanitised(lumAdd, 0.0f), -1.0f, 1.0f);
    st.sign = sign;
    st.plane = luminance;
    st.mask = out;
    MP_runRowBands(&blockRows, &st, height, MP_maskBandCount(width, height, bands < 1 ? 1 : bands));
}
