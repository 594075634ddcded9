#pragma once
// Non-local means on the float copy: the clipped diamond patch of radius K
// and the clipped diamond search window of radius L of a pixel, shared by
// the luminance and the chroma workers.
#include "engine/denoise/MP_dnframe.h"

#include <cmath>

namespace mp_dn {

constexpr int kMaxPatch = 2 * 20 * 20 + 2 * 20 + 1; // diamond of radius 20

// Patch offsets of pixel (x, y): rows max(-K, -y) .. min(K, H-1-y), in each
// row the columns within the diamond and the image. off[i] is the offset in
// pixels, (dx, dy) its position. Returns the count.
inline int clippedPatch(int x, int y, int W, int H, int K, int *off, int *pdx, int *pdy)
{
    int n = 0;
    const int ky0 = MP_max(-K, -y), ky1 = MP_min(K, H - 1 - y);
    const int kx0 = MP_max(-K, -x), kx1 = MP_min(K, W - 1 - x);
    for (int dy = ky0; dy <= ky1; ++dy) {
        const int m = K - (dy < 0 ? -dy : dy);
        const int a = MP_max(kx0, -m), b = MP_min(kx1, m);
        for (int dx = a; dx <= b; ++dx) {
            off[n] = dy * W + dx;
            pdx[n] = dx;
            pdy[n] = dy;
            ++n;
        }
    }
    return n;
}

// The candidate rows of pixel (x, y): the diamond of radius L shifted in so
// that every candidate's patch (columns kx0..kx1, rows ky0..ky1 around it)
// lies inside the image. visitRow(sy, sx0, sx1) for each row in order, its
// candidates sx0..sx1 from left to right.
template <class VisitRow>
inline void forCandidateRows(int x, int y, int W, int H, int K, int L, VisitRow &&visitRow)
{
    const int ky0 = MP_max(-K, -y), ky1 = MP_min(K, H - 1 - y);
    const int kx0 = MP_max(-K, -x), kx1 = MP_min(K, W - 1 - x);
    const int sy0 = MP_max(0, y + ky0 - L) - (y + ky0);
    const int sy1 = MP_min(H - 1, y + ky1 + L) - (y + ky1);
    for (int sy = sy0; sy <= sy1; ++sy) {
        const int m = L - (sy < 0 ? -sy : sy);
        if (m < 0)
            continue;
        const int sx0 = MP_max(0, x + kx0 - m) - (x + kx0);
        const int sx1 = MP_min(W - 1, x + kx1 + m) - (x + kx1);
        if (sx0 <= sx1)
            visitRow(sy, sx0, sx1);
    }
}

// Visits the candidates of pixel (x, y) one by one: visit(sx, sy).
template <class Visit>
inline void forCandidates(int x, int y, int W, int H, int K, int L, Visit &&visit)
{
    forCandidateRows(x, y, W, H, K, L, [&](int sy, int sx0, int sx1) {
        for (int sx = sx0; sx <= sx1; ++sx)
            visit(sx, sy);
    });
}

// Patch weight exp(-(dx^2 + dy^2) / a^2).
inline float patchWeight(int dx, int dy, float a) { return expf(-float(dx * dx + dy * dy) / (a * a)); }

} // namespace mp_dn
