#pragma once
// Tiles of the non-local means for the pixels whose whole patch and whole
// search window lie inside the image (at least K + L from every edge). For
// those every pixel has the same patch terms and the same candidates in the
// same order, so a tile of neighbouring pixels runs candidate by candidate,
// eight pixels side by side, each pixel's sums in the order of the per-pixel
// filter:
//   D = 0 + (w_0 e_0) e_0 + (w_1 e_1) e_1 + ...   (patch order)
// The products (w e) e depend only on the patch weight and on the difference
// at one image position, so a tile computes them once per candidate for each
// distinct weight and the patch sums only add them up: every value equals
// the per-pixel one bit for bit.
//
// The border pixels keep the per-pixel filter. The planar tile copies the
// float image, so the only arithmetic is that of the filter.
#include "MP_fastpaths.h"
#include "MP_nlmeans.h"

#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define MP_NL_X86 1
#else
#define MP_NL_X86 0
#endif

namespace mp_dn {

// Which candidate loop runs: the per-pixel one for every pixel (the
// reference), the tiles in portable vector code, or the tiles with the best
// instruction set the processor has. Tests switch it; the program runs Native.
enum class NlPath { Reference, Portable, Native };
extern NlPath nlPath;

constexpr int kTileRows = 16;
constexpr int kTileCols = 64; // output columns of a tile, a multiple of 8
constexpr int kTileMaxK = 2;
constexpr int kTileMaxTerms = 2 * kTileMaxK * kTileMaxK + 2 * kTileMaxK + 1;
constexpr int kTileMaxKinds = 4;
// Columns of the product planes: the tile's columns with K on each side,
// rounded up to whole vectors.
constexpr int kTileProductCols = (kTileCols + 2 * kTileMaxK + 7) / 8 * 8;

// The interior diamond patch of radius K in the per-pixel order (rows -K..K,
// in each row the columns of the diamond) and each term's distance class:
// terms of equal dx^2 + dy^2 share their patch weight, classes numbered in
// the order they first appear.
template <int K>
struct NlPatchShape {
    int n = 0;
    int kinds = 0;
    int dx[2 * K * K + 2 * K + 1] = {};
    int dy[2 * K * K + 2 * K + 1] = {};
    int kind[2 * K * K + 2 * K + 1] = {};
    int r2[2 * K * K + 2 * K + 1] = {}; // of each class
    constexpr NlPatchShape()
    {
        for (int y = -K; y <= K; ++y) {
            const int m = K - (y < 0 ? -y : y);
            for (int x = -m; x <= m; ++x) {
                int k = 0;
                while (k < kinds && r2[k] != x * x + y * y)
                    ++k;
                if (k == kinds)
                    r2[kinds++] = x * x + y * y;
                dx[n] = x;
                dy[n] = y;
                kind[n] = k;
                ++n;
            }
        }
    }
};

// The patch weight of each class and G summed in the patch order.
struct NlTerms {
    int K = 0;
    float weight[kTileMaxKinds] = {};
    float G = 0.0f;
};

template <int K>
inline void fillTerms(float a, NlTerms &t)
{
    constexpr NlPatchShape<K> shape{};
    t.K = K;
    t.G = 0.0f;
    for (int n = 0; n < shape.n; ++n) {
        const float w = patchWeight(shape.dx[n], shape.dy[n], a);
        t.weight[shape.kind[n]] = w;
        t.G += w;
    }
}

// False when K is beyond the tiles (the per-pixel filter then runs alone).
inline bool buildTerms(int K, float a, NlTerms &t)
{
    t = NlTerms{};
    if (K == 1)
        fillTerms<1>(a, t);
    else if (K == 2)
        fillTerms<2>(a, t);
    else
        return false;
    return true;
}

// The candidates of an interior pixel in the per-pixel order.
inline int interiorCandidates(int L, int *sx, int *sy)
{
    int n = 0;
    for (int y = -L; y <= L; ++y) {
        const int m = L - (y < 0 ? -y : y);
        for (int x = -m; x <= m; ++x) {
            sx[n] = x;
            sy[n] = y;
            ++n;
        }
    }
    return n;
}

// The interior box [x0, x1) x [y0, y1); empty when the image is too small.
struct NlInterior {
    int x0, x1, y0, y1;
};
inline NlInterior interiorOf(int W, int H, int K, int L)
{
    const int R = K + L;
    return {R, W - R, R, H - R};
}

// Planar tile of one channel: rows ty0 - R .. ty0 + rows - 1 + R, columns
// tx0 - R .. tx0 - R + stride - 1 (zeros right of the image; those columns
// only feed lanes whose results are thrown away).
inline int tileStride(int R) { return kTileCols + 2 * R + 8; }

inline void fillPlanarTile(const float *f, int channels, int channel, int W, int tx0, int ty0, int rows, int R,
                           float *P)
{
    const int PS = tileStride(R);
    const int x0 = tx0 - R;
    const int valid = MP_min(PS, W - x0);
    for (int r = 0; r < rows + 2 * R; ++r) {
        const float *s = f + (std::ptrdiff_t(ty0 - R + r) * W + x0) * channels + channel;
        float *o = P + std::ptrdiff_t(r) * PS;
        for (int c = 0; c < valid; ++c)
            o[c] = s[std::ptrdiff_t(c) * channels];
        for (int c = valid; c < PS; ++c)
            o[c] = 0.0f;
    }
}

// True when the processor runs the AVX2 tiles.
inline bool haveAvx2()
{
    return MP_NL_X86 && MP_cpuHasAvx2();
}

inline bool useNativeTiles() { return nlPath == NlPath::Native && haveAvx2(); }

typedef float NlVf __attribute__((vector_size(32)));
typedef int NlVi __attribute__((vector_size(32)));

// The candidate loop of a tile, once in portable code and once for AVX2.
namespace nlportable {
#define MP_NL_AVX2 0
#include "MP_nltilekernel.inc"
#undef MP_NL_AVX2
} // namespace nlportable

#if MP_NL_X86
#pragma GCC push_options
#pragma GCC target("avx2")
namespace nlavx2 {
#define MP_NL_AVX2 1
#include "MP_nltilekernel.inc"
#undef MP_NL_AVX2
} // namespace nlavx2
#pragma GCC pop_options
#endif

} // namespace mp_dn
