// Detail and micro alignment: a mesh of grid points, each moved to where a
// window of the exposure's bitmap best matches the reference, and a warp of
// the exposure by two textured triangles per mesh cell.
#include "engine/hdr/MP_align.h"
#include "engine/hdr/MP_alignprivate.h"

#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace {
namespace mpaligndetail {

// Upper bound for mesh points per side; AlignDetail caps n here because the X and Y arrays are
// sized by it.
constexpr int kMaxGrid = 101;
// Caps the window radius W, so that a window of 2 * W + 1 pixels a side fits Work::window.
constexpr int kMaxWindow = 64;
constexpr int kWindowSide = 2 * kMaxWindow + 1;

// The first index is the mesh row, the second the column. Only the first n of each are filled; the
// rest stays uninitialised and is merely copied along. cellW and cellH are w / n and h / n, a
// little less than the real point distances w / (n - 1) and h / (n - 1).
struct Mesh {
    int n;
    float cellW;
    float cellH;
    float X[kMaxGrid][kMaxGrid];
    float Y[kMaxGrid][kMaxGrid];
};

// Regular, target and smoothing meshes with the reference window: about
// 260 KB, kept on the heap so that worker threads with small stacks can run
// the search.
struct Work {
    Mesh R;
    Mesh T;
    Mesh S;
    unsigned char window[kWindowSide * kWindowSide];
};

inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A corner carries no destination y: both triangles of a cell span its full height, which
// drawTriangle gets as yTop and yBottom.
struct Corner {
    float dx;   // destination x (regular mesh)
    float sx;   // source x (target mesh)
    float sy;   // source y (target mesh)
};

// Draws the rows of one triangle given its two sides, each from a top
// corner to a bottom corner. Rows run over the regular mesh's rows yTop..yBottom.
void drawTriangle(int interpolation, int w, int h, float yTop, float yBottom, Corner leftTop, Corner leftBottom,
                  Corner rightTop, Corner rightBottom, const unsigned short *src, unsigned short *dst)
{
    // In low pictures several mesh rows are held to h - 1: with h = 50 and n = 101 the last three
    // all lie at 49. Cells between them have no height and would divide by zero below.
    const float span = yBottom - yTop;
    if (!(span > 0.0f))
        return;
    const float lSlope = (leftBottom.dx - leftTop.dx) / span;
    const float rSlope = (rightBottom.dx - rightTop.dx) / span;
    const float lsxSlope = (leftBottom.sx - leftTop.sx) / span;
    const float lsySlope = (leftBottom.sy - leftTop.sy) / span;
    const float rsxSlope = (rightBottom.sx - rightTop.sx) / span;
    const float rsySlope = (rightBottom.sy - rightTop.sy) / span;
    const int first = int(yTop);
    const int last = int(yBottom);
    const std::size_t W = std::size_t(w);
    for (int y = first, k = 0; y <= last; ++y, ++k) {
        const float fk = float(k);
        const float left = leftTop.dx + lSlope * fk;
        const float right = rightTop.dx + rSlope * fk;
        const float lsx = leftTop.sx + lsxSlope * fk;
        const float lsy = leftTop.sy + lsySlope * fk;
        const float rsx = rightTop.sx + rsxSlope * fk;
        const float rsy = rightTop.sy + rsySlope * fk;
        if (y < 0 || y >= h)
            continue;
        const int x0 = int(left);
        // R.X reaches w in the last mesh column, so the right end needs the cap at w - 1.
        const int x1 = int(right) < w - 1 ? int(right) : w - 1;
        if (x1 < x0)
            continue;
        // A row of zero width (a triangle's apex) has no slope of its own.
        const float width = right - left;
        const float sxStep = width > 0.0f ? (rsx - lsx) / width : 0.0f;
        const float syStep = width > 0.0f ? (rsy - lsy) / width : 0.0f;
        // The source position belongs to the exact left side; f takes it back to the whole column
        // x0. With left = 10.25, lsx = 30 and sxStep = 1, column 10 reads from 29.75.
        const float f = left - std::floor(left);
        float fx = lsx - f * sxStep;
        float fy = lsy - f * syStep;
        // Columns left of 0 are skipped without moving d, while the source position still steps
        // on. That is why d starts at column 0 in that case.
        unsigned short *d = dst + (std::size_t(y) * W + std::size_t(x0 < 0 ? 0 : x0)) * 3;
        if (interpolation <= 0) {
            // A row whose source starts outside the picture is not drawn and keeps what dst
            // already holds. The negated comparison also catches NaN.
            if (!(fy >= 0.0f) || int(fy) >= h)
                continue;
            // Fixed point with 14 fraction bits: 16384 is one pixel, and >> 14 gives the whole
            // source column or row. An int holds positions below 131072 this way.
            int ix = int(fx * 16384.0f);
            int iy = int(fy * 16384.0f);
            const int stepX = int(sxStep * 16384.0f);
            const int stepY = int(syStep * 16384.0f);
            for (int x = x0; x <= x1; ++x, ix += stepX, iy += stepY) {
                if (x < 0)
                    continue;
                // Positions stay inside in exact arithmetic; the clamp keeps
                // rounding at the mesh border from reading past the image.
                const int sx = clampi(ix >> 14, 0, w - 1);
                const int sy = clampi(iy >> 14, 0, h - 1);
                const unsigned short *p = src + (std::size_t(sy) * W + std::size_t(sx)) * 3;
                mpalign::copyPixel(d, p);
                d += 3;
            }
        } else {
            if (!(fy >= 0.0f) || !(fy < float(h)))
                continue;
            for (int x = x0; x <= x1; ++x, fx += sxStep, fy += syStep) {
                if (x < 0)
                    continue;
                MP_sampleTexel16ZoomTable(fx, fy, w, h, src, d, d + 1, d + 2);
                d += 3;
            }
        }
    }
}

} // namespace mpaligndetail
} // namespace

// The exposure's bitmap is built first, each mesh point is then searched on its own, the
// displacements are smoothed, and the warped picture goes to acceptMoved, the one step that writes
// to image. A nonzero result therefore leaves image as it was: -1 for no reference or no memory,
// -2 or -7 from checkCall, -3 or -4 from measureBefore, -5 when the warp is refused. scratch may
// be null; WorkPlanes then allocates its own planes.
int AlignDetail(int g, unsigned char *scratch, const unsigned short *master, unsigned short *image, int w, int h,
                int interpolation, float windowFactor, float shiftFactor, int gridSpacing, float matchShare,
                float *equalityBefore, float *equalityAfter, const unsigned char *reference)
{
    // Window radius: 10 for a factor of 0, 10 + 27 = 37 for 0.5, and 64 from 1 upwards.
    const int W = [&] {
        const int v = 10 - int(double(windowFactor) * -54.0);
        return v < mpaligndetail::kMaxWindow ? v : mpaligndetail::kMaxWindow;
    }();
    // Four pixels plus shiftFactor percent of the mean side. For 4100 x 3000 and a factor of 1
    // that is 4 + int(35.5) = 39.
    const int maxShift = 4 - int(float(w + h) * -0.5f * 0.01f * shiftFactor);
    if (matchShare < 0.8f)
        matchShare = 0.8f;
    // Staying below 1 keeps the starting value of best below V, without which the search loops
    // would not run at all.
    if (matchShare > 0.99999988f)
        matchShare = 0.99999988f;
    if (const int rc = mpalign::checkCall(master, image, w, h))
        return rc;
    const int threads = MP_UI_GetThreadCount();
    const MP_AlignSettings &s = *MP_getAlignSettings();

    mpalign::WorkPlanes planes(scratch, w, h);
    std::unique_ptr<mpaligndetail::Work> work(new (std::nothrow) mpaligndetail::Work);
    if (!reference || !planes.ok() || !work)
        return -1;

    float e0 = 0.0f;
    if (const int rc = mpalign::measureBefore(g, image, planes, w, h, reference, false, &e0, equalityBefore))
        return rc;
    // Valid for the search only: acceptMoved rebuilds the same plane from the warped picture.
    const unsigned char *bitmap = planes.bitmap();

    // Grid size; a spacing below 1 counts as 1.
    const std::int64_t spacing = gridSpacing > 1 ? gridSpacing : 1;
    // 64-bit products keep large pictures and spacings from overflowing. For 4000 x 3000 and a
    // spacing of 100 this is sqrt(1201), so 34 points a side. At least 2 are needed because the
    // mesh divides by n - 1.
    int n = int(std::sqrt(double(std::int64_t(w) * h / (spacing * spacing) + 1)));
    n = n < 2 ? 2 : (n > mpaligndetail::kMaxGrid ? mpaligndetail::kMaxGrid : n);

    mpaligndetail::Mesh &R = work->R;
    mpaligndetail::Mesh &T = work->T;
    mpaligndetail::Mesh &S = work->S;
    R.n = n;
    R.cellW = float(w) / float(n);
    R.cellH = float(h) / float(n);
    for (int i = 0; i < n; ++i) {
        float y = float(i) * float(h) / float(n - 1);
        y = y < 0.0f ? 0.0f : (y > float(h - 1) ? float(h - 1) : y);
        for (int j = 0; j < n; ++j) {
            R.X[i][j] = float(j) * (float(w) / float(n - 1));
            R.Y[i][j] = y;
        }
    }
    // T starts equal to R, so a point that finds no match counts as unmoved.
    std::memcpy(&T, &R, sizeof(mpaligndetail::Mesh));

    // Diamond sample set of radius W, every 4th row and column.
    int V = 0;
    // V has to equal the number of samples the comparison loop visits, since best and allowed are
    // measured against it. For W = 10 the rows hold 1, 3, 5, 5, 3 and 1 samples, so V = 18.
    for (int r = -W; r <= W; r += 4) {
        const int a = W - (r < 0 ? -r : r);
        V += ((2 * a + 1) >> 2) + 1;
    }

    const int side = 2 * W + 1;
    unsigned char *window = work->window;
    const std::size_t BW = std::size_t(w);
    // Reads outside the picture repeat its edge pixel, so a window may hang over the border.
    auto bm = [&](int x, int y) {
        return bitmap[std::size_t(mpaligndetail::clampi(y, 0, h - 1)) * BW + std::size_t(mpaligndetail::clampi(x, 0, w - 1))];
    };
    auto rf = [&](int x, int y) {
        return reference[std::size_t(mpaligndetail::clampi(y, 0, h - 1)) * BW + std::size_t(mpaligndetail::clampi(x, 0, w - 1))];
    };

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // T still equals R here, as each point is changed only in its own turn; the order of
            // the points does not matter.
            const int G = int(T.X[i][j]);
            const int F = int(T.Y[i][j]);
            // The reach is the smaller of maxShift and a quarter of a cell. A cellW of 100 with
            // maxShift 39 gives 25, hence hEnd = 50 and up to 51 columns to try.
            const int msX = int(R.cellW * 0.25f) < maxShift ? int(R.cellW * 0.25f) : maxShift;
            const int msY = int(R.cellH * 0.25f) < maxShift ? int(R.cellH * 0.25f) : maxShift;
            // Border points may slide along their border but not away from it; a limit of 0 leaves
            // only the first offset.
            const int vEnd = (i == 0 || i == n - 1) ? 0 : 2 * msY;
            const int hEnd = (j == 0 || j == n - 1) ? 0 : 2 * msX;

            // Clamping happens once, during this copy, so the comparison can index the reference
            // window directly.
            for (int m = -W; m <= W; ++m)
                for (int k = -W; k <= W; ++k)
                    window[(m + W) * side + (k + W)] = rf(G + k, F + m);
            // A cheap filter: the centre and four pixels at distance 2 must match exactly before
            // the diamond is counted.
            const unsigned char q0 = rf(G, F - 2), q1 = rf(G - 2, F), q2 = rf(G, F), q3 = rf(G + 2, F),
                                q4 = rf(G, F + 2);

            // Starting at the required share makes best the threshold as well. With V = 18 and a
            // share of 0.9 it is 16, so a candidate needs 17 matches and is dropped at its second
            // mismatch.
            int best = int(float(V) * matchShare);
            // best is never negative, so the first pass always counts as a change.
            int previous = -1;
            int noChange = 0;
            for (int vk = 0; vk <= vEnd && best < V; ++vk) {
                const int dy = mpalign::offsetAt(vk);
                const int I = F + dy;
                if (I >= 0 && I < h) {
                    for (int hk = 0; hk <= hEnd && best < V; ++hk) {
                        const int dx = mpalign::offsetAt(hk);
                        const int c = G + dx;
                        if (c < 0 || c >= w)
                            continue;
                        if (bm(c, I - 2) != q0 || bm(c - 2, I) != q1 || bm(c, I) != q2 || bm(c + 2, I) != q3
                            || bm(c, I + 2) != q4)
                            continue;
                        // A count that can no longer beat the best stops.
                        const int allowed = V - best;
                        int count = 0, mismatches = 0;
                        for (int r = -W; r <= W && mismatches < allowed; r += 4) {
                            const int a = W - (r < 0 ? -r : r);
                            const unsigned char *wrow = window + (r + W) * side + W;
                            const int yy = mpaligndetail::clampi(I + r, 0, h - 1);
                            const unsigned char *brow = bitmap + std::size_t(yy) * BW;
                            for (int k = -a; k <= a; k += 4) {
                                const bool same = brow[mpaligndetail::clampi(c + k, 0, w - 1)] == wrow[k];
                                count += same;
                                mismatches += !same;
                            }
                        }
                        // Strictly greater: among equal counts the offset tried first stays.
                        if (count > best) {
                            best = count;
                            // Counted from R, so a better offset replaces the earlier one instead
                            // of adding to it.
                            T.X[i][j] = R.X[i][j] + float(dx);
                            T.Y[i][j] = R.Y[i][j] + float(dy);
                        }
                    }
                }
                // Counts rows of offsets in a row without a better match. With a limit of 30 the
                // search of this point ends at the 31st.
                if (best == previous) {
                    if (++noChange > s.detailMaxnochange)
                        break;
                } else {
                    previous = best;
                    noChange = 0;
                }
            }
        }
    }

    // Smoothing: inner points move by a twentieth of the weighted
    // displacements of their 3 x 3 neighbourhood.
    std::memcpy(&S, &T, sizeof(mpaligndetail::Mesh));
    // The weights add up to 20, so the factor 0.05 makes this an average and a shift common to all
    // nine points is kept. A lone point displaced by 10 keeps 4. S holds the unsmoothed state,
    // because T is overwritten during the pass.
    static const float weights[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
    for (int i = 1; i <= n - 2; ++i) {
        for (int j = 1; j <= n - 2; ++j) {
            float sx = 0.0f, sy = 0.0f;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) {
                    sx += weights[a + 1][b + 1] * (S.X[i + a][j + b] - R.X[i + a][j + b]);
                    sy += weights[a + 1][b + 1] * (S.Y[i + a][j + b] - R.Y[i + a][j + b]);
                }
            T.X[i][j] = R.X[i][j] + sx * 0.05f;
            T.Y[i][j] = R.Y[i][j] + sy * 0.05f;
        }
    }

    // Warp into the work image, which starts as a copy of the exposure.
    unsigned short *out = planes.image();
    MP_MT_CopyRGB48(threads, g, w, h, image, out);
    // Exact comparison works here: an unmoved point is either a copy of R or R plus zero.
    // Triangles with three such corners are skipped, as out already holds their pixels.
    auto same = [&](int a, int b) { return T.X[a][b] == R.X[a][b] && T.Y[a][b] == R.Y[a][b]; };
    auto corner = [&](int a, int b) { return mpaligndetail::Corner{R.X[a][b], T.X[a][b], T.Y[a][b]}; };
    for (int i = 0; i + 1 < n; ++i) {
        for (int j = 0; j + 1 < n; ++j) {
            const float yTop = R.Y[i][j];
            const float yBottom = R.Y[i + 1][j + 1];
            // A: left side the diagonal, right side the cell's right edge.
            if (!(same(i, j) && same(i, j + 1) && same(i + 1, j + 1)))
                mpaligndetail::drawTriangle(interpolation, w, h, yTop, yBottom, corner(i, j), corner(i + 1, j + 1),
                                     corner(i, j + 1), corner(i + 1, j + 1), image, out);
            // B: left side the cell's left edge, right side the diagonal.
            if (!(same(i, j) && same(i + 1, j) && same(i + 1, j + 1)))
                mpaligndetail::drawTriangle(interpolation, w, h, yTop, yBottom, corner(i, j), corner(i + 1, j),
                                     corner(i, j), corner(i + 1, j + 1), image, out);
        }
    }

    return mpalign::acceptMoved(g, threads, w, h, out, planes, reference, e0, equalityAfter, image);
}

// With both factors at 0 the window radius is 10 and the shift at most 4 pixels, or a quarter of a
// cell if that is less. A 1000 x 1000 picture gets 100 points a side, cells of 10 and a reach of
// 2.
int AlignMikro(int g, unsigned char *scratch, const unsigned short *master, unsigned short *image, int w, int h,
               int interpolation, float *equalityBefore, float *equalityAfter, const unsigned char *reference)
{
    return AlignDetail(g, scratch, master, image, w, h, interpolation, 0.0f, 0.0f, 10, 0.9f, equalityBefore,
                       equalityAfter, reference);
}
