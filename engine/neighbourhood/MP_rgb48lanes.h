#pragma once
// One channel of eight neighbouring RGB48 pixels as eight floats: the three
// 16-byte loads that hold the pixels, each shuffled to its channel's places
// and joined. For the AVX2 row loops of the window operators.
#include "MP_fastpaths.h"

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

} // namespace mp_rgb48lanes
#endif
