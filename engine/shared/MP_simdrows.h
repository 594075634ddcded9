#pragma once
// Eight-pixel pieces of the AVX2 row loops: RGB48 pixels split into their
// channels, a per-pixel factor spread over interleaved channels, and float
// values stored as 16-bit codes the way the plain loops store them. Call
// them only from functions compiled for AVX2 (MP_TARGET_AVX2) and chosen by
// MP_useAvx2().
#include "engine/shared/MP_fastpaths.h"

#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>

namespace mp_simd {

// The channels of the eight RGB48 pixels at p (24 words) as 32-bit integers.
MP_TARGET_AVX2 inline void loadRgb8(const unsigned short *p, __m256i *r, __m256i *g, __m256i *b)
{
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 16));
    // Words 3i + k of the 24 land in word i of channel k; -1 clears a byte.
    const __m128i red = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(a, _mm_setr_epi8(0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)),
                     _mm_shuffle_epi8(m, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15, -1, -1, -1, -1))),
        _mm_shuffle_epi8(c, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4, 5, 10, 11)));
    const __m128i green = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(a, _mm_setr_epi8(2, 3, 8, 9, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)),
                     _mm_shuffle_epi8(m, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 4, 5, 10, 11, -1, -1, -1, -1, -1, -1))),
        _mm_shuffle_epi8(c, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1, 6, 7, 12, 13)));
    const __m128i blue = _mm_or_si128(
        _mm_or_si128(_mm_shuffle_epi8(a, _mm_setr_epi8(4, 5, 10, 11, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1)),
                     _mm_shuffle_epi8(m, _mm_setr_epi8(-1, -1, -1, -1, 0, 1, 6, 7, 12, 13, -1, -1, -1, -1, -1, -1))),
        _mm_shuffle_epi8(c, _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 3, 8, 9, 14, 15)));
    *r = _mm256_cvtepu16_epi32(red);
    *g = _mm256_cvtepu16_epi32(green);
    *b = _mm256_cvtepu16_epi32(blue);
}

// Eight 16-bit values at p as floats.
MP_TARGET_AVX2 inline __m256 loadWords8(const unsigned short *p)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p))));
}

// The 24 words at p in their interleaved order as three float vectors.
MP_TARGET_AVX2 inline void loadWords24(const unsigned short *p, __m256 *v0, __m256 *v1, __m256 *v2)
{
    *v0 = loadWords8(p);
    *v1 = loadWords8(p + 8);
    *v2 = loadWords8(p + 16);
}

// A per-pixel value of eight pixels spread over their 24 interleaved
// channels (pixel i at words 3i, 3i + 1, 3i + 2).
MP_TARGET_AVX2 inline void spreadOverRgb8(__m256 v, __m256 *v0, __m256 *v1, __m256 *v2)
{
    *v0 = _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(0, 0, 0, 1, 1, 1, 2, 2));
    *v1 = _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(2, 3, 3, 3, 4, 4, 4, 5));
    *v2 = _mm256_permutevar8x32_ps(v, _mm256_setr_epi32(5, 5, 6, 6, 6, 7, 7, 7));
}

// trunc(v) held to 0..65535, NaN as 0: the plain loops' 16-bit code.
MP_TARGET_AVX2 inline __m256i code16(__m256 v)
{
    const __m256 positive = _mm256_cmp_ps(v, _mm256_setzero_ps(), _CMP_GT_OQ);
    const __m256i t = _mm256_cvttps_epi32(_mm256_min_ps(v, _mm256_set1_ps(65535.0f)));
    return _mm256_and_si256(t, _mm256_castps_si256(positive));
}

// Eight 32-bit values, each already within 0..65535, stored as words.
MP_TARGET_AVX2 inline void storeWords8(unsigned short *p, __m256i v)
{
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(v, v), 0xD8);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(p), _mm256_castsi256_si128(packed));
}

// Three float vectors in interleaved order stored as 24 16-bit codes.
MP_TARGET_AVX2 inline void storeCodes24(unsigned short *p, __m256 v0, __m256 v1, __m256 v2)
{
    storeWords8(p, code16(v0));
    storeWords8(p + 8, code16(v1));
    storeWords8(p + 16, code16(v2));
}

} // namespace mp_simd
#endif
