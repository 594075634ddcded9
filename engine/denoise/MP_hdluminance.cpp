#include "engine/denoise/MP_hdluminance.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/denoise/MP_dnframe.h"
#include "engine/denoise/MP_dnmasks.h"
#include "engine/denoise/MP_nlmeans.h"
#include "engine/denoise/MP_nltile.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/masks/MP_detailmask.h"
#include "engine/masks/MP_maskprimitives.h"
#include "engine/frames/MP_nbhframe.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {
namespace mphdlum {

using namespace mp_dn;

constexpr int kHDK[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};

enum class LumFamily { HD, IterHD, UHD, U2HD };

struct LumRows {
    int spline;
    int layer;
    int geometry;
};

LumRows rowsOf(LumFamily f)
{
    if (f == LumFamily::IterHD)
        return {3, 4, 5};
    return {2, 3, 4};
}

LumRadii radiiOf(LumFamily f, const MP_Params *params)
{
    const int q = qualityIndex(params, 1);
    switch (f) {
    case LumFamily::HD:
        return {kHDK[q], q + 1, 1};
    case LumFamily::IterHD:
        return {1, q + 1, 1};
    case LumFamily::UHD: {
        const int L = q + 11;
        return {2, L, MP_max(1, L / 8)};
    }
    case LumFamily::U2HD: {
        const int L = u2hdSearchRadius(params, 1);
        return {2, L, MP_max(1, L / 8)};
    }
    }
    return {1, 1, 1};
}

// The last steps of a pixel from its candidate sums (colour, weight): the
// denoise stores the spline blend of the mean, the sharpen that of
// c + 1.2 (c - mean), clamped.
// A pixel of opacity o (pixelOpacity) at 0 or below keeps its source
// colour, and its sums are not needed.
template <bool Sharpen, bool Full>
void finishLumPixel(const MP_DenoiseState &st, int x, int y, float o, float acc0, float acc1, float acc2,
                    float wsum)
{
    const int W = st.width, H = st.height;
    const std::ptrdiff_t p = std::ptrdiff_t(y) * W + x;
    const float *c = st.floatCopy + std::ptrdiff_t(W) * H + p * 3;
    unsigned short *out = st.destination + p * 3;
    if (Full && o <= 0.0f) {
        store3(out, c[0], c[1], c[2]);
        return;
    }
    const float lum0 = st.lumg * c[1] + st.lumr * c[0] + st.lumb * c[2];
    const float u = splineTable[safeTrunc(lum0 * 65535.0f) & 0xFFFF];
    MP_float3 res;
    if (Sharpen) {
        const float inv = 1.0f / wsum;
        const float r[3] = {acc0 * inv, acc1 * inv, acc2 * inv};
        float v[3];
        for (int ch = 0; ch < 3; ++ch) {
            const float t = 2.0f * c[ch] - r[ch];
            const float sv = t + (t - c[ch]) * 0.2f;
            v[ch] = sv * u + (1.0f - u) * c[ch];
        }
        res = {v[0], v[1], v[2]};
    } else {
        const float k = u / wsum;
        res = {k * acc0 + (1.0f - u) * c[0], k * acc1 + (1.0f - u) * c[1], k * acc2 + (1.0f - u) * c[2]};
    }
    storeFinished<Full, Sharpen>(st, {c[0], c[1], c[2]}, res, o, out);
}

// finishLumPixel of eight neighbouring pixels of a plain (not full) top,
// in portable vector code and for AVX2 (see MP_lumfinish.inc).
namespace lumfinish_portable {
#define MP_LUMFINISH_AVX2 0
#include "engine/denoise/MP_lumfinish.inc"
#undef MP_LUMFINISH_AVX2
} // namespace lumfinish_portable

#if MP_NL_X86
MP_BEGIN_TARGET_AVX2
namespace lumfinish_avx2 {
#define MP_LUMFINISH_AVX2 1
#include "engine/denoise/MP_lumfinish.inc"
#undef MP_LUMFINISH_AVX2
} // namespace lumfinish_avx2
MP_END_TARGET_AVX2
#endif

// The candidate sums of eight neighbouring pixels of a lane tile row, search
// row by search row (see MP_lumlanes.inc).
namespace lumlanes_portable {
#define MP_LUMLANES_AVX2 0
#include "engine/denoise/MP_lumlanes.inc"
#undef MP_LUMLANES_AVX2
} // namespace lumlanes_portable

#if MP_NL_X86
MP_BEGIN_TARGET_AVX2
namespace lumlanes_avx2 {
#define MP_LUMLANES_AVX2 1
#include "engine/denoise/MP_lumlanes.inc"
#undef MP_LUMLANES_AVX2
} // namespace lumlanes_avx2
MP_END_TARGET_AVX2
#endif

// laneSums in that form for a tile of neighbouring columns (step 1): the
// same sums.
void searchRowSums(const NlLaneTerms &lt, const NlLaneTile &shape, const float *base, int L, const float *table,
                   bool avx2, float acc[4][8])
{
    const float selfWeight = table[0];
    const auto run = [&]<int K>() {
#if MP_NL_X86
        if (avx2) {
            lumlanes_avx2::laneSearchRows<K>(base, shape.planeSize, shape.RS, shape.R, L, lt.wt, lt.scale, table,
                                             selfWeight, acc);
            return;
        }
#endif
        lumlanes_portable::laneSearchRows<K>(base, shape.planeSize, shape.RS, shape.R, L, lt.wt, lt.scale, table,
                                             selfWeight, acc);
    };
    if (lt.K == 1)
        run.template operator()<1>();
    else
        run.template operator()<2>();
}

template <bool Sharpen>
void finishLumLanes(const MP_DenoiseState &st, const float *c, std::ptrdiff_t plane, const float (&acc)[4][8],
                    bool avx2, unsigned short *out)
{
#if MP_NL_X86
    if (avx2) {
        lumfinish_avx2::finishLanes<Sharpen>(c, plane, acc, st.lumr, st.lumg, st.lumb, splineTable, out);
        return;
    }
#endif
    (void)avx2;
    lumfinish_portable::finishLanes<Sharpen>(c, plane, acc, st.lumr, st.lumg, st.lumb, splineTable, out);
}

// The geometry opacity of a pixel of a full top, 1 without geometry.
template <bool Full>
float pixelOpacity(const MP_DenoiseState &st, const MP_Params *params, int x, int y)
{
    if (Full && params->geometry_needed != 0)
        return MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, params);
    return 1.0f;
}

// The candidate sums of one pixel (x, y), the patch and search window
// clipped to the image.
void lumPixelSums(const MP_DenoiseState &st, const float (&g)[11][11], int x, int y, int K, int L,
                  bool perCandidate, bool avx2, float acc[4])
{
    const int W = st.width, H = st.height;
    const float *lumPlane = st.floatCopy;
    const float *rgb = st.floatCopy + std::ptrdiff_t(W) * H;
    int off[kMaxPatch], pdx[kMaxPatch], pdy[kMaxPatch];
    float wt[kMaxPatch], centre[kMaxPatch];
    const std::ptrdiff_t p = std::ptrdiff_t(y) * W + x;
    const int np = clippedPatch(x, y, W, H, K, off, pdx, pdy);
    float G = 0.0f;
    for (int i = 0; i < np; ++i) {
        wt[i] = g[pdy[i] + 5][pdx[i] + 5];
        G += wt[i];
    }
    const float scale = 65535.0f / G;
    // The pixel's own patch luminances.
    for (int i = 0; i < np; ++i)
        centre[i] = lumPlane[p + off[i]];
    acc[0] = acc[1] = acc[2] = acc[3] = 0.0f;
    if (perCandidate) {
        float acc0 = 0.0f, acc1 = 0.0f, acc2 = 0.0f, wsum = 0.0f;
        forCandidates(x, y, W, H, K, L, [&](int sx, int sy) {
            const std::ptrdiff_t q = p + std::ptrdiff_t(sy) * W + sx;
            float D = 0.0f;
            for (int i = 0; i < np; ++i) {
                const float d = lumPlane[q + off[i]] - centre[i];
                D += wt[i] * d * d;
            }
            const float w = MP_curveTable[weightIndex(scale * D)];
            const float *cc = rgb + q * 3;
            acc0 += w * cc[0];
            acc1 += w * cc[1];
            acc2 += w * cc[2];
            wsum += w;
        });
        acc[0] = acc0;
        acc[1] = acc1;
        acc[2] = acc2;
        acc[3] = wsum;
        return;
    }
    // A search row's candidates eight at a time, their colours added in the
    // same order.
    forCandidateRows(x, y, W, H, K, L, [&](int sy, int sx0, int sx1) {
        const std::ptrdiff_t q0 = p + std::ptrdiff_t(sy) * W + sx0;
#if MP_NL_X86
        if (avx2) {
            nlavx2::rowCandidates(lumPlane, rgb, q0, sx1 - sx0 + 1, np, off, wt, centre, scale, MP_curveTable, acc);
            return;
        }
#endif
        nlportable::rowCandidates(lumPlane, rgb, q0, sx1 - sx0 + 1, np, off, wt, centre, scale, MP_curveTable, acc);
    });
}

constexpr int kLaneRows = 32;    // pixel rows of a lane tile
constexpr int kLaneColumns = 512; // picture columns a lane tile's pixels span

// Per-thread buffers of the lane tiles: the tile and the offsets of every
// candidate's patch terms and colour.
struct LumLaneBuffers {
    std::vector<float> tile;
    std::vector<int> termOffsets;
    std::vector<int> colourOffsets;
};

// The interior pixels of a task's rows eight at a time (each with its own
// candidate sums in the per-pixel order, see laneCandidates); returns false
// when the lanes cannot run, and then the caller takes every pixel itself.
// `first`..`last` are the indexes k of the task's interior columns
// x = job.xstart + k x step.
template <bool Sharpen, bool Full>
bool lumLanes(const MP_DenoiseState &st, const MP_Params *params, const TaskFuncParams &job, int K, int L, int step,
              int first, int last, int iy0, int iy1, bool avx2)
{
    const int W = st.width, H = st.height;
    const int R = K + L;
    const int chunk = MP_max(8, kLaneColumns / step);
    const NlLaneTile shape = laneTileShape(step, R, chunk, kLaneRows);
    NlLaneTerms lt;
    if (!buildLaneTerms(shape, K, st.a, lt))
        return false;
    // On the heap: in thread-local storage they would enlarge every thread's
    // static block, small-stack threads included.
    static thread_local std::unique_ptr<LumLaneBuffers> buffers;
    if (!buffers)
        buffers.reset(new (std::nothrow) LumLaneBuffers);
    if (!buffers)
        return false;
    const int nc = 2 * L * L + 2 * L + 1;
    try {
        buffers->tile.resize(std::size_t(shape.planeSize) * 4);
        buffers->termOffsets.resize(std::size_t(nc) * lt.np);
        buffers->colourOffsets.resize(std::size_t(nc));
    } catch (const std::bad_alloc &) {
        return false;
    }
    float *tile = buffers->tile.data();
    int *toff = buffers->termOffsets.data();
    int *coff = buffers->colourOffsets.data();
    laneCandidateOffsets(shape, lt, L, toff, coff);
    const float *lumPlane = st.floatCopy;
    const float *rgb = st.floatCopy + std::ptrdiff_t(W) * H;
    const int total = last - first + 1;
    float acc[4][8];
    // The fast form for neighbouring columns: sums search row by search
    // row, and a plain top's pixels finished eight at a time.
    const bool fast = MP_fastPaths() && step == 1;
    const bool laneFinish = !Full && fast;
    const auto sums = [&](const float *base) {
        if (fast)
            searchRowSums(lt, shape, base, L, MP_curveTable, avx2, acc);
        else
            laneSums(lt, base, shape.planeSize, toff, coff, nc, MP_curveTable, avx2, acc);
    };
    const int own = shape.colOffset(0);
    for (int yt = iy0; yt < iy1; yt += kLaneRows) {
        const int rows = MP_min(kLaneRows, iy1 - yt);
        for (int k0 = first; k0 <= last; k0 += chunk) {
            // A last chunk of fewer than eight pixels moves back over pixels
            // already done (their sums come out the same).
            const int kc = total - (k0 - first) < 8 ? last - 7 : k0;
            const int count = MP_min(chunk, last + 1 - kc);
            const int x0 = job.xstart + kc * step;
            fillLaneTile(shape, lumPlane, rgb, W, x0, yt, count, rows, tile);
            for (int i = 0; i < rows; ++i)
                for (int kk = 0; kk < count; kk += 8) {
                    const int g0 = MP_min(kk, count - 8);
                    const float *base = tile + std::ptrdiff_t(i + R) * shape.RS + g0;
                    if (laneFinish) {
                        sums(base);
                        const std::ptrdiff_t p = std::ptrdiff_t(yt + i) * W + x0 + g0;
                        finishLumLanes<Sharpen>(st, base + shape.planeSize + own, shape.planeSize, acc, avx2,
                                                st.destination + p * 3);
                        continue;
                    }
                    float o[8];
                    bool any = false;
                    for (int j = 0; j < 8; ++j) {
                        o[j] = pixelOpacity<Full>(st, params, x0 + (g0 + j) * step, yt + i);
                        any = any || o[j] > 0.0f;
                    }
                    // A group whose pixels all keep their source needs no sums.
                    if (any)
                        sums(base);
                    else
                        std::memset(acc, 0, sizeof acc);
                    for (int j = 0; j < 8; ++j)
                        finishLumPixel<Sharpen, Full>(st, x0 + (g0 + j) * step, yt + i, o[j], acc[0][j],
                                                      acc[1][j], acc[2][j], acc[3][j]);
                }
            if (kc != k0)
                break;
        }
    }
    return true;
}

namespace lumstrips_portable {
#define MP_LUMSTRIPS_AVX2 0
#include "engine/denoise/MP_lumstrips.inc"
#undef MP_LUMSTRIPS_AVX2
} // namespace lumstrips_portable

#if MP_NL_X86
MP_BEGIN_TARGET_AVX2
namespace lumstrips_avx2 {
#define MP_LUMSTRIPS_AVX2 1
#include "engine/denoise/MP_lumstrips.inc"
#undef MP_LUMSTRIPS_AVX2
} // namespace lumstrips_avx2
MP_END_TARGET_AVX2
#endif

constexpr int kStripColumns = 64; // pixels of a strip row
constexpr int kStripMaxL = 3;     // search radius up to which the strips run

// Per-thread buffers of the strips: the weight rows and colour rows kept for
// the rows that still need them, the candidates, their weight and colour
// addresses for one pixel row.
struct LumStripBuffers {
    std::vector<float> weights, colours, own;
    std::vector<int> csx, csy;
    std::vector<const float *> weightAt, colourAt;
};

// The interior pixels of a task with neighbouring columns (step 1), columns
// x0..x1 and rows iy0..iy1 (exclusive ends), in strips of kStripColumns
// columns that run down their rows. A candidate offset and its opposite give
// the same distance: d(q, q + s) adds the same terms as d(q + s, q) with
// every difference's sign turned, and (w (-e)) (-e) = (w e) e. So the weight
// of candidate -s of pixel p is that of candidate s of pixel p - s, and each
// strip row takes the weights of the offsets of one half of the search
// window only, keeping them for the L rows below that read them; the
// pixel's own position takes the weight of distance +0. Each pixel's sums
// then add its candidates in the per-pixel order. False when the strips
// cannot run (the lane tiles then take the pixels).
template <bool Sharpen, bool Full>
bool lumStrips(const MP_DenoiseState &st, const MP_Params *params, int K, int L, int x0, int x1, int iy0, int iy1,
               bool avx2)
{
    if (x1 - x0 < 8 || L > kStripMaxL || L < 1)
        return false;
    NlTerms terms;
    if (!buildTerms(K, st.a, terms))
        return false;
    static thread_local std::unique_ptr<LumStripBuffers> buffers;
    if (!buffers)
        buffers.reset(new (std::nothrow) LumStripBuffers);
    if (!buffers)
        return false;
    const int W = st.width, H = st.height;
    const int nc = 2 * L * L + 2 * L + 1;
    const int self = (nc - 1) / 2;
    const int half = self; // offsets after the pixel's own: sy > 0, or sy = 0 and sx > 0
    const int RW = kStripColumns + 2 * L + 8;
    const int wrows = L + 1, crows = 2 * L + 1;
    try {
        buffers->weights.resize(std::size_t(wrows) * half * RW);
        buffers->colours.resize(std::size_t(crows) * 3 * RW);
        buffers->own.assign(kStripColumns + 8, MP_curveTable[0]);
        buffers->csx.resize(nc);
        buffers->csy.resize(nc);
        buffers->weightAt.resize(nc);
        buffers->colourAt.resize(nc);
    } catch (const std::bad_alloc &) {
        return false;
    }
    LumStripBuffers &b = *buffers;
    interiorCandidates(L, b.csx.data(), b.csy.data());
    const int *psx = b.csx.data() + self + 1, *psy = b.csy.data() + self + 1;
    const float scale = 65535.0f / terms.G;
    const float *lum = st.floatCopy;
    const float *rgb = st.floatCopy + std::ptrdiff_t(W) * H;
    const int top = iy0 - L; // first row whose weights a pixel reads
    const auto weightRow = [&](int y, int j) {
        return b.weights.data() + (std::ptrdiff_t((y - top) % wrows) * half + j) * RW;
    };
    const auto colourRow = [&](int y) { return b.colours.data() + std::ptrdiff_t((y - top) % crows) * 3 * RW; };
    for (int sx0 = x0; sx0 < x1; sx0 += kStripColumns) {
        // A last strip of fewer than eight columns moves back over pixels
        // already done (their codes come out the same).
        const int left = x1 - sx0 < 8 ? x1 - 8 : sx0;
        const int w = MP_min(kStripColumns, x1 - left);
        const int cx0 = left - L; // column of index 0 of a kept row
        const auto fillColours = [&](int y) {
            float *o = colourRow(y);
            const float *c = rgb + (std::ptrdiff_t(y) * W + cx0) * 3;
            for (int i = 0; i < w + 2 * L; ++i, c += 3) {
                o[i] = c[0];
                o[RW + i] = c[1];
                o[2 * RW + i] = c[2];
            }
        };
        for (int y = top; y < iy0 + L; ++y)
            fillColours(y);
        for (int y = top; y < iy1; ++y) {
            // This row's weights: of its own pixels (rows from iy0), and of
            // the positions p - s of the pixels p, s rows below.
            for (int j = 0; j < half; ++j) {
                const bool own = y >= iy0;
                const bool below = y + psy[j] >= iy0 && y + psy[j] < iy1;
                if (!own && !below)
                    continue;
                int lo = own ? 0 : -psx[j], hi = own ? w : w - psx[j];
                if (own && below) {
                    lo = MP_min(0, -psx[j]);
                    hi = MP_max(w, w - psx[j]);
                }
                const std::ptrdiff_t q0 = std::ptrdiff_t(y) * W + left + lo;
                const std::ptrdiff_t sOff = std::ptrdiff_t(psy[j]) * W + psx[j];
                float *out = weightRow(y, j) + (lo + L);
                const int vectors = (hi - lo + 7) / 8;
                const auto run = [&]<int PK>() {
#if MP_NL_X86
                    if (avx2) {
                        lumstrips_avx2::offsetWeights<PK>(lum, q0, sOff, vectors, W, terms.weight, scale,
                                                          MP_curveTable, out);
                        return;
                    }
#endif
                    lumstrips_portable::offsetWeights<PK>(lum, q0, sOff, vectors, W, terms.weight, scale,
                                                          MP_curveTable, out);
                };
                if (K == 1)
                    run.template operator()<1>();
                else
                    run.template operator()<2>();
            }
            if (y < iy0)
                continue;
            fillColours(y + L);
            for (int k = 0; k < nc; ++k) {
                if (k < self) {
                    // Candidate -s: the weight of s at p - s, psy rows up.
                    const int j = nc - 1 - k - self - 1;
                    b.weightAt[k] = weightRow(y - psy[j], j) + (L - psx[j]);
                } else if (k == self) {
                    b.weightAt[k] = b.own.data();
                } else {
                    b.weightAt[k] = weightRow(y, k - self - 1) + L;
                }
                b.colourAt[k] = colourRow(y + b.csy[k]) + (L + b.csx[k]);
            }
            const float *ownColour = colourRow(y) + L;
            for (int g0 = 0; g0 < w; g0 += 8) {
                const int g = MP_min(g0, w - 8);
                float acc[4][8];
#if MP_NL_X86
                if (avx2)
                    lumstrips_avx2::stripSums(b.weightAt.data(), b.colourAt.data(), nc, g, RW, acc);
                else
#endif
                    lumstrips_portable::stripSums(b.weightAt.data(), b.colourAt.data(), nc, g, RW, acc);
                const int x = left + g;
                if (!Full) {
                    finishLumLanes<Sharpen>(st, ownColour + g, RW, acc, avx2,
                                            st.destination + (std::ptrdiff_t(y) * W + x) * 3);
                } else {
                    for (int l = 0; l < 8; ++l)
                        finishLumPixel<Sharpen, Full>(st, x + l, y, pixelOpacity<Full>(st, params, x + l, y),
                                                      acc[0][l], acc[1][l], acc[2][l], acc[3][l]);
                }
            }
        }
    }
    return true;
}

// The worker of one task: its columns x = xstart, xstart + step, ... of the
// stripe's rows, each pixel's candidates weighted by their luminance patch
// distance, colours averaged.
template <bool Sharpen, bool Full>
void lumWorker(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const MP_Params *params = job.params;
    const int W = st.width, H = st.height;
    const int K = MP_clamp(st.K, 0, 5);
    const int L = MP_clamp(st.L, 0, 100);
    const int step = MP_max(1, job.count);
    // The eight-wide rows read up to seven floats past a row's last patch:
    // past the plane's end they land in the colours behind it, which pictures
    // of fewer than 8 pixels do not have.
    const bool perCandidate = nlReference() || std::int64_t(W) * H < 8;
    const bool avx2 = useNativeTiles();

    float g[11][11];
    for (int dy = -K; dy <= K; ++dy)
        for (int dx = -K; dx <= K; ++dx)
            g[dy + 5][dx + 5] = patchWeight(dx, dy, st.a);

    // The interior (whole patch and search window inside the picture): the
    // task's columns there run eight at a time when there are eight.
    const int R = K + L;
    const int first = job.xstart >= R ? 0 : (R - job.xstart + step - 1) / step;
    const int lastX = MP_min(W - R - 1, job.xend - 1);
    const int last = lastX >= job.xstart ? (lastX - job.xstart) / step : -1;
    int iy0 = MP_max(job.ystart, R), iy1 = MP_min(job.yend, H - R);
    if (nlReference() || last - first + 1 < 8 || iy0 >= iy1 ||
        !((step == 1 && MP_fastPaths() &&
           lumStrips<Sharpen, Full>(st, params, K, L, job.xstart + first, job.xstart + last + 1, iy0, iy1, avx2)) ||
          lumLanes<Sharpen, Full>(st, params, job, K, L, step, first, last, iy0, iy1, avx2)))
        iy0 = iy1 = job.ystart;

    const int skip0 = job.xstart + first * step, skip1 = job.xstart + last * step;
    float acc[4] = {};
    for (int y = job.ystart; y < job.yend; ++y) {
        const bool inner = y >= iy0 && y < iy1;
        for (int x = job.xstart; x < job.xend; x += step) {
            if (inner && x == skip0) {
                x = skip1;
                continue;
            }
            const float o = pixelOpacity<Full>(st, params, x, y);
            if (!Full || o > 0.0f)
                lumPixelSums(st, g, x, y, K, L, perCandidate, avx2, acc);
            finishLumPixel<Sharpen, Full>(st, x, y, o, acc[0], acc[1], acc[2], acc[3]);
        }
    }
}

// The fast schedule of the luminance workers: each stripe of the plain
// schedule (same rows, same progress reports) cut into pieces of one lane
// tile (kLaneRows x kLaneColumns, every column; twice the rows where the
// strips run), handed out one at a time.
// A pixel's sums depend on nothing but the pixel, so which task takes it
// changes no value; the plain schedule's tasks take every n-th column, so
// all of them write into every cache line of a destination row, and a
// stripe waits for its slowest band.
struct LumTileRun {
    MP_WorkerFunc worker = nullptr;
    TaskFuncParams job{};
    int width = 0;
    int y0 = 0, y1 = 0;
    int pieceRows = kLaneRows;
    int across = 0; // pieces of a row of pieces
    int pieces = 0;
    alignas(64) std::atomic<int> next{0};
};

void lumTileTask(TaskFuncParams task)
{
    LumTileRun &run = *static_cast<LumTileRun *>(task.shared);
    TaskFuncParams job = run.job;
    job.index = task.index;
    job.count = 1;
    for (int i = run.next.fetch_add(1, std::memory_order_relaxed); i < run.pieces;
         i = run.next.fetch_add(1, std::memory_order_relaxed)) {
        job.ystart = run.y0 + i / run.across * run.pieceRows;
        job.yend = MP_min(run.y1, job.ystart + run.pieceRows);
        job.xstart = i % run.across * kLaneColumns;
        job.xend = MP_min(run.width, job.xstart + kLaneColumns);
        run.worker(job);
    }
}

void runLumTiles(MP_WorkerFunc worker, const MP_Params *params, int stripeFactor)
{
    const MP_DenoiseState &st = MP_denoiseState;
    const int t = threadCount();
    const float side = sqrtf(float(st.width) * float(st.height));
    const int S = MP_max(1, int(side / float(t * 64))) * MP_max(1, stripeFactor);
    LumTileRun run;
    run.worker = worker;
    run.job.params = params;
    run.job.shared = &MP_denoiseState;
    run.width = st.width;
    // Strips read L rows above their first one: taller pieces share that.
    run.pieceRows = st.L <= kStripMaxL ? 2 * kLaneRows : kLaneRows;
    run.across = (st.width + kLaneColumns - 1) / kLaneColumns;
    for (int k = 0; k < S; ++k) {
        const int y0 = MP_max(0, int(float(k) / float(S) * float(st.height)));
        const int y1 = MP_min(st.height, int(float(k + 1) / float(S) * float(st.height)));
        if (y0 < y1) {
            run.y0 = y0;
            run.y1 = y1;
            run.pieces = run.across * ((y1 - y0 + run.pieceRows - 1) / run.pieceRows);
            run.next.store(0, std::memory_order_relaxed);
            TaskFuncParams task{};
            task.shared = &run;
            task.count = MP_min(t, run.pieces);
            for (int l = 0; l < task.count; ++l) {
                task.index = l;
                runWorkerTask(&lumTileTask, &task);
            }
            waitWorkerTasks();
        }
        MP_reportOperatorProgress(float(k + 1) / float(S));
    }
}

// The luminance pass of a top into `target`, the float copy in `floatCopy`
// (width x height x 16 bytes the caller has). Tables, conversion, stripes.
void lumPass(int width, int height, const unsigned short *src, unsigned short *target, float *floatCopy,
             MP_Params *params, bool sharpen, const LumRadii &radii, const LumRows &rows)
{
    MP_DenoiseState &st = MP_denoiseState;
    MP_setBandFrame(st, width, height, src, target);
    st.floatCopy = floatCopy;
    readLuminanceWeights(st, params);
    st.h = filterStrength(0.09f, params->p[0][0], params->previewscalingfactor);
    st.a = 1.0f;
    st.splineRow = rows.spline;
    st.geometryRow = rows.geometry;
    readLayer(params, rows.layer, &st.layerType, &st.layerOpacity);
    st.K = radii.K;
    st.L = radii.L;

    runTableWave(params);
    runConversionWave(params, true);
    const bool full = useFullWorker(st.layerType, st.layerOpacity, params);
    MP_WorkerFunc worker;
    if (sharpen)
        worker = full ? &lumWorker<true, true> : &lumWorker<true, false>;
    else
        worker = full ? &lumWorker<false, true> : &lumWorker<false, false>;
    if (MP_fastPaths())
        runLumTiles(worker, params, radii.stripeFactor);
    else
        runStripes(worker, params, radii.stripeFactor);
}

int runLum(LumFamily family, bool sharpen, int width, int height, unsigned short *src, unsigned short *dst,
           MP_Params *params)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const LumRows rows = rowsOf(family);
    const LumRadii radii = radiiOf(family, params);
    auto *fc = static_cast<float *>(MP_getScratchBuffer(std::int64_t(width) * height * 16));
    if (!fc)
        return -1;
    if (prepareGeometry(width, height, rows.geometry, params) != 0)
        return -1;
    lumPass(width, height, src, dst, fc, params, sharpen, radii, rows);
    return 0;
}

enum class MaskKind { Detail, Artifacts, Sharpen };

// Denoise or sharpen into a filtered copy, a mask from the source's
// luminance, the recompose through the mask, and the optional display.
int runMasked(MaskKind kind, int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const LumRows rows{7, 8, 9};
    const int q = qualityIndex(params, 1);
    const LumRadii radii{kHDK[q], q + 1, 1};
    const float strength = finiteOr(params->p[0][0], 0.0f, 1.0f, 0.0f);
    const float maskStrength = finiteOr(params->p[2][0], 0.0f, 1.0f, 0.0f);
    const float psf = finiteOr(params->previewscalingfactor, 0.0f, 1.0f, 1.0f);
    const float radius = finiteOr(params->p[3][0], 0.0f, 1.0f, 0.0f) * 50.0f * psf;
    const float share = maskLuminanceShare(params->p[4][0]);
    const int invert = maskInvertFlag(params->p[5][0]);
    const int display = safeTrunc(finiteOr(params->p[6][0], 0.0f, 1.0f, 0.0f) * 16384.0f);

    const std::int64_t pixels = std::int64_t(width) * height;
    unsigned char *scratch = nullptr;
    unsigned short *filtered = nullptr;
    unsigned short *privateCopy = nullptr;
    if (kind == MaskKind::Artifacts) {
        scratch = static_cast<unsigned char *>(MP_getScratchBuffer(pixels * 16));
        privateCopy = static_cast<unsigned short *>(MP_malloc(pixels * 6));
        if (!scratch || !privateCopy) {
            std::free(privateCopy);
            return -1;
        }
        filtered = privateCopy;
    } else {
        scratch = static_cast<unsigned char *>(MP_getScratchBuffer(pixels * 22));
        if (!scratch)
            return -1;
        filtered = reinterpret_cast<unsigned short *>(scratch + pixels * 16);
    }
    if (prepareGeometry(width, height, rows.geometry, params) != 0) {
        std::free(privateCopy);
        return -1;
    }
    // Until the recompose, the destination stays as it was: a stop before it
    // leaves the caller's image.
    lumPass(width, height, src, filtered, reinterpret_cast<float *>(scratch), params, kind == MaskKind::Sharpen,
            radii, rows);

    MP_DenoiseState &st = MP_denoiseState;
    st.lumPlane = reinterpret_cast<unsigned short *>(scratch);
    st.maskPlane = reinterpret_cast<unsigned short *>(scratch + pixels * 2);
    st.filtered = filtered;
    st.destination = dst;

    // The shared luminance worker reads size, source and plane from the frame
    // part of the record.
    st.width = width;
    st.height = height;
    st.source = src;
    st.luminance = st.lumPlane;
    TaskFuncParams lumJob{};
    lumJob.params = params;
    lumJob.shared = static_cast<MP_FamilyState *>(&st);
    const int n = threadCount();
    MP_runBands(&MP_MT_CalcLuminancePlane, lumJob, height, n);

    if (kind == MaskKind::Artifacts) {
        MP_calcBlockArtifactMask(maskStrength, share, 1.0f, n, width, height, st.lumPlane, st.maskPlane);
        if (radius >= 0.001f) {
            MP_smoothMask(st.maskPlane, width, height, radius);
            MP_normalizeMask(st.maskPlane, width, height);
        }
    } else {
        MP_calcDetailMask(maskStrength, share, 1.0f, 1, n, width, height, st.lumPlane, st.maskPlane, params);
        if (radius >= 0.001f) {
            MP_normalizeMask(st.maskPlane, width, height);
            MP_smoothMask(st.maskPlane, width, height, radius);
        }
        MP_normalizeMask(st.maskPlane, width, height);
    }
    MP_invertMask(st.maskPlane, width, height, invert);

    st.gain = kind == MaskKind::Artifacts ? 1.0f : strength * 0.75f + 1.0f;
    runSubPasses(&MP_MT_MaskRecompose, params, 64, 0);

    if (display > 2) {
        st.displayStrength = display;
        st.geometryRow = rows.geometry;
        MP_runRowBands(&showMaskOverlay, &st, params, height, n);
    }
    std::free(privateCopy);
    return 0;
}

} // namespace mphdlum
} // namespace

using namespace mphdlum;

namespace mp_dn {

LumRadii lumRadii(const char *kernelName, const MP_Params *params)
{
    const char *n = kernelName ? kernelName : "";
    if (!std::strcmp(n, "MP_calcPixelDeNoiseLumIterHD"))
        return radiiOf(LumFamily::IterHD, params);
    if (!std::strcmp(n, "MP_calcPixelDeNoiseLumUHD") || !std::strcmp(n, "MP_calcPixelUHDLumSharpen"))
        return radiiOf(LumFamily::UHD, params);
    if (!std::strcmp(n, "MP_calcPixelDeNoiseLumU2HD") || !std::strcmp(n, "MP_calcPixelU2HDLumSharpen"))
        return radiiOf(LumFamily::U2HD, params);
    return radiiOf(LumFamily::HD, params);
}

float maskLuminanceShare(float p)
{
    const float v = finiteOr(p, 0.0f, 1.0f, 0.5f) - 0.5f;
    return MP_signf(v) * float(std::pow(std::fabs(double(v * 2.0f)), 2.0));
}

int maskInvertFlag(float p) { return safeTrunc(finiteOr(p, 0.0f, 1.0f, 0.0f) + 0.4f); }

} // namespace mp_dn

void MP_MT_MaskRecompose(TaskFuncParams job)
{
    const MP_DenoiseState &st = *static_cast<const MP_DenoiseState *>(job.shared);
    const int g = mp_dn::safeTrunc(st.gain * 256.0f);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            const int wgt = (g * int(st.maskPlane[row + x])) >> 10;
            const std::size_t i = (row + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const int a = st.source[i + c];
                const int f = st.filtered[i + c];
                const int v = a + (int((long long)(f - a) * wgt >> 14));
                st.destination[i + c] = (unsigned short)MP_clamp(v, 0, 65535);
            }
        }
    }
}

#define MP_LUM_TOP(fn, family, sharpen)                                                                        \
    int fn(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)       \
    {                                                                                                          \
        return runLum(family, sharpen, width, height, src, dst, params);                                     \
    }

MP_LUM_TOP(MP_calcPixelDeNoiseLumHD, LumFamily::HD, false)
MP_LUM_TOP(MP_calcPixelDeNoiseLumIterHD, LumFamily::IterHD, false)
MP_LUM_TOP(MP_calcPixelDeNoiseLumUHD, LumFamily::UHD, false)
MP_LUM_TOP(MP_calcPixelDeNoiseLumU2HD, LumFamily::U2HD, false)
MP_LUM_TOP(MP_calcPixelHDLumSharpen, LumFamily::HD, true)
MP_LUM_TOP(MP_calcPixelUHDLumSharpen, LumFamily::UHD, true)
MP_LUM_TOP(MP_calcPixelU2HDLumSharpen, LumFamily::U2HD, true)

int MP_calcPixelMaskDeNoiseLumHD(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    return runMasked(MaskKind::Detail, width, height, src, dst, params);
}

int MP_calcPixelMaskDeNoiseArtifactsLumHD(int width, int height, unsigned short *src, unsigned short *dst, int,
                                          int, MP_Params *params)
{
    return runMasked(MaskKind::Artifacts, width, height, src, dst, params);
}

int MP_calcPixelMaskHDLumSharpen(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                 MP_Params *params)
{
    return runMasked(MaskKind::Sharpen, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_hdluminance()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelDeNoiseLumHD", .place = 49, .run = MP_calcPixelDeNoiseLumHD,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloFixed(80), .splineRow = 2, .geometryRow = 4,
         .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelMaskDeNoiseLumHD", .place = 50, .run = MP_calcPixelMaskDeNoiseLumHD,
         .halo = MP_haloFixed(80), .splineRow = 7, .geometryRow = 9},
        {.name = "MP_calcPixelMaskDeNoiseArtifactsLumHD", .place = 51, .run = MP_calcPixelMaskDeNoiseArtifactsLumHD,
         .halo = MP_haloFixed(80), .splineRow = 7, .geometryRow = 9},
        {.name = "MP_calcPixelDeNoiseLumIterHD", .place = 52, .run = MP_calcPixelDeNoiseLumIterHD,
         .halo = MP_haloFixed(80), .splineRow = 3, .geometryRow = 5, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelDeNoiseLumUHD", .place = 53, .run = MP_calcPixelDeNoiseLumUHD, .halo = MP_haloFixed(80),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelDeNoiseLumU2HD", .place = 54, .run = MP_calcPixelDeNoiseLumU2HD,
         .halo = MP_haloFixed(100), .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelHDLumSharpen", .place = 110, .run = MP_calcPixelHDLumSharpen,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloFixed(80), .splineRow = 2, .geometryRow = 4,
         .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelMaskHDLumSharpen", .place = 111, .run = MP_calcPixelMaskHDLumSharpen,
         .halo = MP_haloFixed(80), .splineRow = 7, .geometryRow = 9},
        {.name = "MP_calcPixelUHDLumSharpen", .place = 112, .run = MP_calcPixelUHDLumSharpen, .halo = MP_haloFixed(80),
         .splineRow = 2, .geometryRow = 4, .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelU2HDLumSharpen", .place = 113, .run = MP_calcPixelU2HDLumSharpen,
         .placement = MP_Placement::OpenCL, .halo = MP_haloFixed(100), .splineRow = 2, .geometryRow = 4,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
