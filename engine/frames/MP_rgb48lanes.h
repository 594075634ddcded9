#pragma once
// Pieces of the AVX2 row loops of the window operators, which take eight
// neighbouring pixels at once: one channel of eight RGB48 pixels as eight
// floats (the three 16-byte loads that hold the pixels, each shuffled to its
// channel's places and joined), the walk over the window of eight pixels and
// the hand-over of eight lanes' sums to per-pixel sums.
#include "engine/shared/MP_fastpaths.h"
#include "engine/frames/MP_nbhsmoothing.h"

#include <cstddef>

#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>

namespace mp_rgb48lanes {

// Byte masks that pick one channel of eight RGB48 pixels out of the three
// 16-byte loads that hold them: mask [channel][load].
struct ChannelMasks {
    alignas(16) signed char m[3][3][16];
    constexpr ChannelMasks() : m{}
    {
        for (int c = 0; c < 3; ++c)
            for (int part = 0; part < 3; ++part)
                for (int lane = 0; lane < 8; ++lane) {
                    const int k = lane * 3 + c - part * 8; // the value's place in this load
                    const bool here = k >= 0 && k < 8;
                    m[c][part][2 * lane] = here ? (signed char)(2 * k) : (signed char)-128;
                    m[c][part][2 * lane + 1] = here ? (signed char)(2 * k + 1) : (signed char)-128;
                }
    }
};
inline constexpr ChannelMasks kChannelMasks;

// The masks, loaded once per window.
struct Masks {
    __m128i m[3][3];
};
MP_TARGET_AVX2 inline Masks loadMasks()
{
    Masks k;
    for (int c = 0; c < 3; ++c)
        for (int part = 0; part < 3; ++part)
            k.m[c][part] = _mm_load_si128(reinterpret_cast<const __m128i *>(kChannelMasks.m[c][part]));
    return k;
}

// The three channels of pixels px .. px + 7 (24 values) as floats.
MP_TARGET_AVX2 inline void channels(const unsigned short *px, const Masks &k, __m256 out[3])
{
    const __m128i *p = reinterpret_cast<const __m128i *>(px);
    const __m128i p0 = _mm_loadu_si128(p), p1 = _mm_loadu_si128(p + 1), p2 = _mm_loadu_si128(p + 2);
    for (int c = 0; c < 3; ++c)
        out[c] = _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_or_si128(
            _mm_or_si128(_mm_shuffle_epi8(p0, k.m[c][0]), _mm_shuffle_epi8(p1, k.m[c][1])),
            _mm_shuffle_epi8(p2, k.m[c][2]))));
}

// The window rows and columns of pixels x .. x + 7 of row y in the order of
// mp_nbh::walkNeighbourhood without panorama: rows cut at the top and bottom
// as there, each row's columns -hw .. hw on the step (not cut at the sides:
// the caller either knows the windows lie inside or weighs the columns
// outside +0). visit(kernelWeight, dx, idx): idx is lane 0's sample.
template <class Visit>
MP_TARGET_AVX2 inline void walkEight(int x, int y, const MP_FamilyState &st, Visit &visit)
{
    const int s = st.loopStep;
    int y1, y2;
    mp_nbhsmooth::windowRowsInside(y, st, &y1, &y2);
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const std::size_t rowBase = std::size_t(y + dy) * std::size_t(st.width) + std::size_t(x);
        const float *kernel = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy] + MP_NBH_KERNEL_MAX;
        for (int dx = -hw; dx <= hw; dx += s)
            visit(kernel[dx], dx, rowBase + std::size_t(std::ptrdiff_t(dx)));
    }
}

// 1 / (j / 65535 + eps) of eight luminance differences d, with j = d for
// d >= 0 and -1 - d below: the value a difference table filled by
// mp_nbhsmooth::fillDiffInverse holds at 65536 + d (the same float
// operations, so the same value).
MP_TARGET_AVX2 inline __m256 diffInverse8(__m256i d, float eps)
{
    const __m256i j = _mm256_xor_si256(d, _mm256_srai_epi32(d, 31));
    return _mm256_div_ps(_mm256_set1_ps(1.0f), _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(j),
                                                                           _mm256_set1_ps(mp_nbh::kInv65535)),
                                                             _mm256_set1_ps(eps)));
}

// Difference-weighted sums of eight lanes over their windows (walkEight):
// each sample weighs q = kernel x 1 / (|d| / 65535 + 0.001) with d its
// luminance minus the lane's centre; `weight` adds q and `detail` adds
// q x MP_diffPowTable[65536 + d] or, with Lum, q x the sample's luminance,
// each lane in the order of the per-pixel walk. The inverse is computed as
// the table pass of these operators fills MP_diffInvTable (the same float
// operations, so the same value), which spares one gather per sample.
template <bool Lum>
struct DiffLanes {
    const unsigned short *luminance;
    __m256i centre;
    __m256 weight, detail;

    MP_TARGET_AVX2 void operator()(float kernel, int, std::size_t idx)
    {
        const __m256i ln =
            _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(luminance + idx)));
        const __m256i d = _mm256_sub_epi32(ln, centre);
        const __m256 q = _mm256_mul_ps(_mm256_set1_ps(kernel), diffInverse8(d, 0.001f));
        weight = _mm256_add_ps(weight, q);
        if (Lum)
            detail = _mm256_add_ps(detail, _mm256_mul_ps(q, _mm256_cvtepi32_ps(ln)));
        else
            detail = _mm256_add_ps(detail, _mm256_mul_ps(q, _mm256_i32gather_ps(MP_diffPowTable + 65536, d, 4)));
    }
};

// The sums of DiffLanes for pixels x .. x + 7 of row y around the centres c
// (eight luminance values); the windows lie inside the image.
template <bool Lum>
MP_TARGET_AVX2 inline void diffSums8(int x, int y, const MP_FamilyState &st, const int c[8], float weight[8],
                                     float detail[8])
{
    DiffLanes<Lum> lanes{st.luminance, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(c)), _mm256_setzero_ps(),
                         _mm256_setzero_ps()};
    walkEight(x, y, st, lanes);
    _mm256_storeu_ps(weight, lanes.weight);
    _mm256_storeu_ps(detail, lanes.detail);
}

} // namespace mp_rgb48lanes
#endif
