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
#include "engine/shared/MP_fastpaths.h"
#include "engine/denoise/MP_nlmeans.h"

#include <cstring>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#define MP_NL_X86 1
#else
#define MP_NL_X86 0
#endif

namespace mp_dn {

// Which candidate loop runs follows the switch of the fast forms: the
// per-pixel one for every pixel (the reference) with the plain forms, the
// tiles in portable vector code without AVX2, the AVX2 tiles with all forms
// on a processor that has it.
inline bool nlReference() { return !MP_fastPaths(); }

constexpr int kTileRows = 16;
constexpr int kTileCols = 64; // output columns of a tile, a multiple of 8
constexpr int kTileMaxK = 2;
constexpr int kTileMaxTerms = 2 * kTileMaxK * kTileMaxK + 2 * kTileMaxK + 1;
constexpr int kTileMaxKinds = 4;
constexpr int kTileMaxCandidates = 2 * 20 * 20 + 2 * 20 + 1; // search diamond of radius 20
// Mirrored candidates share their distances when both offsets are within
// kTilePairReach; at most kTilePairs weight planes are kept for them.
constexpr int kTilePairReach = 8;
constexpr int kTilePairs = 72;
// A box of distances: the tile with up to kTilePairReach more rows and one
// vector more columns.
constexpr int kTileBoxRows = kTileRows + kTilePairReach;
constexpr int kTileBoxCols = kTileCols + 8;
// Columns of the product rows: a box's columns with K on each side, rounded
// up to whole vectors.
constexpr int kTileRingCols = (kTileBoxCols + 2 * kTileMaxK + 7) / 8 * 8;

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
// only feed lanes whose results are thrown away). The stride leaves room for
// the box of a candidate pair, one vector wider than the tile.
inline int tileStride(int R) { return kTileCols + 2 * R + 16; }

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

// Lane tiles: the pixels of a task that takes every n-th column, eight of
// them side by side. A chunk of `count` such pixels (columns x0, x0 + n, ...,
// all in the interior) and `rows` rows from y0 is copied with R = K + L
// columns and rows around it, each row phase by phase: column x0 - R + col
// lands at (col mod n) x M + col / n. Then the columns s apart from eight
// neighbouring pixels of the chunk are eight neighbouring floats, for every s
// in -R..R. Four planes follow each other: luminance, red, green, blue.
struct NlLaneTile {
    int n = 1;     // column step of the task
    int R = 0;     // K + L
    int M = 0;     // floats of one phase of a row
    int RS = 0;    // floats of a row (n x M)
    int rows = 0;  // tile rows (pixel rows + 2R)
    std::ptrdiff_t planeSize = 0;

    // Offset of column s (-R..R) from a pixel, in the row.
    int colOffset(int s) const { return ((R + s) % n) * M + (R + s) / n; }
};

inline NlLaneTile laneTileShape(int n, int R, int maxCount, int maxRows)
{
    NlLaneTile t;
    t.n = n;
    t.R = R;
    t.M = maxCount + 2 * R / n;
    t.RS = n * t.M;
    t.rows = maxRows + 2 * R;
    t.planeSize = std::ptrdiff_t(t.rows) * t.RS;
    return t;
}

// Copies the chunk from the luminance plane and the interleaved colours of a
// W-wide picture into the tile's four planes. Pixels read the phases
// (R + s) mod n only, so with 2R + 1 < n the others stay unwritten.
inline void fillLaneTile(const NlLaneTile &t, const float *lum, const float *rgb, int W, int x0, int y0, int count,
                         int rows, float *out)
{
    const int cols = (count - 1) * t.n + 2 * t.R + 1;
    const int phases = MP_min(t.n, 2 * t.R + 1);
    for (int r = 0; r < rows + 2 * t.R; ++r) {
        const std::ptrdiff_t src = std::ptrdiff_t(y0 - t.R + r) * W + (x0 - t.R);
        float *o = out + std::ptrdiff_t(r) * t.RS;
        for (int ph = 0; ph < phases; ++ph) {
            float *ol = o + ph * t.M;
            float *orr = ol + t.planeSize;
            float *og = orr + t.planeSize;
            float *ob = og + t.planeSize;
            int m = 0;
            for (int col = ph; col < cols; col += t.n, ++m) {
                const std::ptrdiff_t q = src + col;
                ol[m] = lum[q];
                orr[m] = rgb[q * 3];
                og[m] = rgb[q * 3 + 1];
                ob[m] = rgb[q * 3 + 2];
            }
        }
    }
}

// The patch terms of the lane kernel (the interior patch of radius K in
// the per-pixel order): each term's weight and offset from the pixel in a
// lane tile, and the scale 65535 / G of the per-pixel filter.
struct NlLaneTerms {
    int K = 0;
    int np = 0;
    int dx[kTileMaxTerms] = {}, dy[kTileMaxTerms] = {};
    float wt[kTileMaxTerms] = {};
    int poff[kTileMaxTerms] = {};
    float scale = 0.0f;
};

// False when K is beyond the tiles.
inline bool buildLaneTerms(const NlLaneTile &tile, int K, float a, NlLaneTerms &lt)
{
    NlTerms terms;
    if (!buildTerms(K, a, terms))
        return false;
    const auto copy = [&]<int PK>() {
        constexpr NlPatchShape<PK> ps{};
        lt.np = ps.n;
        for (int t = 0; t < ps.n; ++t) {
            lt.dx[t] = ps.dx[t];
            lt.dy[t] = ps.dy[t];
            lt.wt[t] = terms.weight[ps.kind[t]];
        }
    };
    if (K == 1)
        copy.template operator()<1>();
    else
        copy.template operator()<2>();
    lt.K = K;
    for (int t = 0; t < lt.np; ++t)
        lt.poff[t] = lt.dy[t] * tile.RS + tile.colOffset(lt.dx[t]);
    lt.scale = 65535.0f / terms.G;
    return true;
}

// Offsets of the interior candidates of search radius L in the per-pixel
// order: toff[c * np + t] of candidate c's term t, coff[c] of its colour.
inline void laneCandidateOffsets(const NlLaneTile &tile, const NlLaneTerms &lt, int L, int *toff, int *coff)
{
    int c = 0;
    for (int sy = -L; sy <= L; ++sy) {
        const int m = L - (sy < 0 ? -sy : sy);
        for (int sx = -m; sx <= m; ++sx, ++c) {
            coff[c] = sy * tile.RS + tile.colOffset(sx);
            for (int t = 0; t < lt.np; ++t)
                toff[c * lt.np + t] = (sy + lt.dy[t]) * tile.RS + tile.colOffset(sx + lt.dx[t]);
        }
    }
}

// True when the processor runs the AVX2 tiles.
inline bool haveAvx2()
{
    return MP_NL_X86 && MP_useAvx2();
}

inline bool useNativeTiles() { return haveAvx2(); }

typedef float NlVf __attribute__((vector_size(32)));
typedef int NlVi __attribute__((vector_size(32)));

// Working buffers of tileCandidates.
struct NlTileBuffers {
    float *T;     // product ring, kinds x (2 kTileMaxK + 1) x kTileRingCols
    float *E;     // distances, then weights, of a box: kTileBoxRows x kTileBoxCols
    float *store; // weights kept for mirrored candidates: kTilePairs x kTileRows x kTileCols
};

// The candidate loop of a tile, once in portable code and once for AVX2.
namespace nlportable {
#define MP_NL_AVX2 0
#include "engine/denoise/MP_nltilekernel.inc"
#undef MP_NL_AVX2
} // namespace nlportable

#if MP_NL_X86
MP_BEGIN_TARGET_AVX2
namespace nlavx2 {
#define MP_NL_AVX2 1
#include "engine/denoise/MP_nltilekernel.inc"
#undef MP_NL_AVX2
} // namespace nlavx2
MP_END_TARGET_AVX2
#endif

// The candidate sums of eight pixels of a lane tile row (laneCandidates),
// `base` at the first pixel's row and phase index: acc[0..2][j] the colour
// sums of lane j, acc[3][j] its weight sum; weights from `table`.
inline void laneSums(const NlLaneTerms &lt, const float *base, std::ptrdiff_t planeSize, const int *toff,
                     const int *coff, int nc, const float *table, bool avx2, float acc[4][8])
{
    const auto run = [&]<int K>() {
#if MP_NL_X86
        if (avx2) {
            nlavx2::laneCandidates<K>(base, planeSize, lt.poff, toff, coff, nc, lt.wt, lt.scale, table, acc);
            return;
        }
#endif
        nlportable::laneCandidates<K>(base, planeSize, lt.poff, toff, coff, nc, lt.wt, lt.scale, table, acc);
    };
    if (lt.K == 1)
        run.template operator()<1>();
    else
        run.template operator()<2>();
}

} // namespace mp_dn
