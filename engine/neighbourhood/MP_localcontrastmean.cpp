#include "engine/neighbourhood/MP_localcontrastmean.h"

#include "engine/shared/MP_fastpaths.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"


#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MP_LOCALMEAN_X86 1
#endif

namespace {
namespace mplocalmean {

// One pixel's mean through the plain walk (borders, panorama wrap, and
// processors without AVX2).
float pixelMean(int x, int y, const MP_NeighbourhoodState &st)
{
    const unsigned short *lum = st.luminance;
    const int F = lum[std::size_t(y) * std::size_t(st.width) + std::size_t(x)];
    const float *inverse = MP_diffInvTable + 65536 - F; // entry L - F + 65536
    float sumW = 0.0f;
    float sumWL = 0.0f;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
        const int L = lum[idx];
        const float w = inverse[L] * MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
        sumW += w;
        sumWL += w * float(L);
    });
    // A window that found no sample inside a tiny image leaves the pixel alone.
    return sumW > 0.0f ? sumWL / sumW : float(F);
}

// Rows of the window of a pixel in row y, as walkNeighbourhood takes them.
void windowRows(int y, const MP_NeighbourhoodState &st, int *first, int *last)
{
    const int r = st.radius, s = st.loopStep, h = st.height;
    int y1 = -r;
    if (!st.panorama) {
        if (y + y1 < 0)
            y1 += ((-(y + y1) + s - 1) / s) * s;
    } else if (y - r < 0) {
        y1 = -y;
    }
    *first = y1;
    *last = y + r >= h - 1 ? h - 1 - y : r;
}

#ifdef MP_LOCALMEAN_X86
constexpr bool kCompiledEights = true;

// Eight pixels x0 .. x0 + 7 of row y whose windows lie inside horizontally:
// lane j takes pixel x0 + j's samples in walk order (rows y1..y2, columns
// -hw..hw, both in steps of the loop step), w = inverse x kernel, sumW += w,
// sumWL += w x L, all single operations without contraction. The inverse is
// worked out as the table was filled, 1 / (j x kInv65535 + eps) with j = d
// or -1 - d, which divides faster than eight scattered table loads.
MP_TARGET_AVX2 void eightMeans(int x0, int y, int y1, int y2, float eps,
                                                const MP_NeighbourhoodState &st, float *mean)
{
    const unsigned short *lum = st.luminance;
    const std::size_t w = std::size_t(st.width);
    const int s = st.loopStep;
    const __m256i F =
        _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(lum + std::size_t(y) * w + x0)));
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 unit = _mm256_set1_ps(mp_nbh::kInv65535);
    const __m256 offset = _mm256_set1_ps(eps);
    __m256 sumW = _mm256_setzero_ps();
    __m256 sumWL = _mm256_setzero_ps();
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const unsigned short *row = lum + std::size_t(y + dy) * w + std::size_t(x0);
        const float *kernel = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy] + MP_NBH_KERNEL_MAX;
        for (int dx = -hw; dx <= hw; dx += s) {
            const __m256i L = _mm256_cvtepu16_epi32(
                _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + std::ptrdiff_t(dx))));
            const __m256i d = _mm256_sub_epi32(L, F);
            const __m256i j = _mm256_xor_si256(d, _mm256_srai_epi32(d, 31)); // d, or -1 - d below 0
            const __m256 inv = _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(j), unit), offset));
            const __m256 wt = _mm256_mul_ps(inv, _mm256_set1_ps(kernel[dx]));
            sumW = _mm256_add_ps(sumW, wt);
            sumWL = _mm256_add_ps(sumWL, _mm256_mul_ps(wt, _mm256_cvtepi32_ps(L)));
        }
    }
    alignas(32) float sw[8], sl[8];
    alignas(32) int f[8];
    _mm256_store_ps(sw, sumW);
    _mm256_store_ps(sl, sumWL);
    _mm256_store_si256(reinterpret_cast<__m256i *>(f), F);
    for (int j = 0; j < 8; ++j)
        mean[j] = sw[j] > 0.0f ? sl[j] / sw[j] : float(f[j]);
}
#else
constexpr bool kCompiledEights = false;
void eightMeans(int, int, int, int, float, const MP_NeighbourhoodState &, float *) {}
#endif

} // namespace mplocalmean
} // namespace

bool MP_localContrastMeanVectorised() { return mplocalmean::kCompiledEights && MP_useAvx2(); }

bool MP_setLocalContrastMeanVectorised(bool on)
{
    const bool previous = MP_localContrastMeanVectorised();
    MP_setFastPaths(on);
    return previous;
}

void MP_localContrastMeanRow(int y, const unsigned char *need, float eps, const MP_NeighbourhoodState &st, float *mean)
{
    using namespace mplocalmean;
    const int w = st.width;
    int x = 0;
    if (MP_localContrastMeanVectorised()) {
        int y1 = 0, y2 = 0;
        windowRows(y, st, &y1, &y2);
        // Widest row of this pixel's window: eight pixels from x0 on lie
        // inside when x0 - reach >= 0 and x0 + 7 + reach <= w - 1.
        int reach = 0;
        for (int dy = y1; dy <= y2; dy += st.loopStep)
            reach = MP_max(reach, st.halfWidth[MP_NBH_KERNEL_MAX + dy]);
        for (; x < reach && x < w; ++x)
            if (!need || need[x])
                mean[x] = pixelMean(x, y, st);
        for (; x + 7 + reach <= w - 1; x += 8) {
            bool any = !need;
            for (int j = 0; j < 8 && !any; ++j)
                any = need[x + j] != 0;
            if (any)
                eightMeans(x, y, y1, y2, eps, st, mean + x);
        }
    }
    for (; x < w; ++x)
        if (!need || need[x])
            mean[x] = pixelMean(x, y, st);
}
