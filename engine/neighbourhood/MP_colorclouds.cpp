// Colour-cloud and banding denoise: the shared edge-stopping scheme.
#include "engine/neighbourhood/MP_nbhdenoise.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/settings/MP_limits.h"
#include "engine/neighbourhood/MP_nbhwindowframe.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/frames/MP_lensframe.h"
#include "engine/neighbourhood/MP_neighbourhoodstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

float MP_absDiffInvTable[65536];

namespace {
namespace mpcolorclouds {

using mp_nbh::kInv65535;

constexpr int kGeometryRow = 4;
constexpr int kLayerRow = 3;

// Edge-stopping window sums around (x, y) against the centre luminance L0.
struct Sums {
    float w = 0.0f, wd = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

inline Sums windowSums(int x, int y, int L0, const MP_NeighbourhoodState &st)
{
    Sums s;
    const unsigned short *lum = st.luminance;
    const unsigned short *src = st.source;
    mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
        const int d = std::abs(L0 - int(lum[idx]));
        const float w = MP_absDiffInvTable[d] * MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx];
        const unsigned short *p = src + idx * 3;
        s.w += w;
        s.wd += w * float(d);
        s.r += w * float(p[0]);
        s.g += w * float(p[1]);
        s.b += w * float(p[2]);
    });
    return s;
}

// --- tiles ------------------------------------------------------------------------
// The fast row loop takes eight neighbouring pixels at once. Per band and
// block of columns it first converts the rows and columns the windows reach
// into four float planes (luminance, red, green, blue; columns outside the
// image hold 0), so that a window sample of eight lanes is four plain
// vector loads. The float of a 16-bit value is exact, and so is the
// difference of two such floats: each lane forms the same w, w x d and
// w x channel as windowSums and adds them in the walk's order. Columns
// outside the image weigh +0, which leaves the non-negative sums as they
// were, so windows crossing the sides run in the lanes too.
typedef float CloudVf __attribute__((vector_size(32)));
typedef int CloudVi __attribute__((vector_size(32)));

constexpr int kCloudBlock = 1024; // columns of a block, a multiple of 8

// Rows y0, y0 + step, ... of the image (the rows the windows of one
// residue of rows modulo the step reach), columns x0 .. x0 + cols - 1.
struct CloudTile {
    float *data = nullptr;
    int x0 = 0, y0 = 0, step = 1, cols = 0;
    // Plane c (0 luminance, 1 red, 2 green, 3 blue) of image row y, from
    // image column x0.
    float *row(int c, int y) const
    {
        return data + (std::size_t((y - y0) / step) * 4 + std::size_t(c)) * std::size_t(cols);
    }
};

// Eight floats at any float address (vector types may alias their
// element type).
typedef float CloudVu __attribute__((vector_size(32), aligned(4)));
inline const CloudVu &cloudAt(const float *p) { return *reinterpret_cast<const CloudVu *>(p); }
inline CloudVu &cloudAt(float *p) { return *reinterpret_cast<CloudVu *>(p); }

typedef unsigned short CloudVs __attribute__((vector_size(16), aligned(2)));

// Eight 16-bit values as floats.
[[gnu::always_inline]] inline void wordsToFloats(const CloudVs &v, float *out)
{
    cloudAt(out) = __builtin_convertvector(__builtin_convertvector(v, CloudVi), CloudVf);
}

// Tile rows y0, y0 + step, ... up to y1.
[[gnu::always_inline]] inline void fillTile(const CloudTile &t, const MP_NeighbourhoodState &st, int y1)
{
    const int w = st.width;
    const int in0 = MP_max(0, t.x0), in1 = MP_min(w, t.x0 + t.cols);
    for (int y = t.y0; y <= y1; y += t.step) {
        float *pl[4] = {t.row(0, y), t.row(1, y), t.row(2, y), t.row(3, y)};
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < in0 - t.x0; ++i)
                pl[c][i] = 0.0f;
            for (int i = in1 - t.x0; i < t.cols; ++i)
                pl[c][i] = 0.0f;
        }
        const std::size_t base = std::size_t(y) * std::size_t(w);
        const unsigned short *lum = st.luminance + base;
        const unsigned short *src = st.source + base * 3;
        for (int x = in0; x < in1;) {
            const std::size_t i = std::size_t(x - t.x0);
            if (x + 8 <= in1) {
                const CloudVs *p = reinterpret_cast<const CloudVs *>(src + 3 * x);
                const CloudVs a = p[0], m = p[1], c = p[2];
                const CloudVs rt = __builtin_shuffle(a, m, CloudVs{0, 3, 6, 9, 12, 15, 0, 0});
                const CloudVs gt = __builtin_shuffle(a, m, CloudVs{1, 4, 7, 10, 13, 0, 0, 0});
                const CloudVs bt = __builtin_shuffle(a, m, CloudVs{2, 5, 8, 11, 14, 0, 0, 0});
                wordsToFloats(*reinterpret_cast<const CloudVs *>(lum + x), pl[0] + i);
                wordsToFloats(__builtin_shuffle(rt, c, CloudVs{0, 1, 2, 3, 4, 5, 10, 13}), pl[1] + i);
                wordsToFloats(__builtin_shuffle(gt, c, CloudVs{0, 1, 2, 3, 4, 8, 11, 14}), pl[2] + i);
                wordsToFloats(__builtin_shuffle(bt, c, CloudVs{0, 1, 2, 3, 4, 9, 12, 15}), pl[3] + i);
                x += 8;
            } else {
                pl[0][i] = float(lum[x]);
                for (int k = 0; k < 3; ++k)
                    pl[1 + k][i] = float(src[3 * x + k]);
                ++x;
            }
        }
    }
}

// Window sums of the groups of eight pixels xb + 8 g .. xb + 8 g + 7 of row
// y (g < groups) against the centres `centre` (8 x groups floats) into acc
// (per group five vectors: weight, weighted difference, red, green, blue).
// The window rows and columns are those of mp_nbh::walkNeighbourhood
// without panorama; the window rows run outermost, so that one row of the
// tile serves every group of the block while it is in the cache.
[[gnu::always_inline]] inline void tileRowSums(const CloudTile &t, const MP_NeighbourhoodState &st, int y, int xb,
                                               int groups, const float *centre, float *acc)
{
    const int s = st.loopStep, w = st.width;
    const CloudVf zero{};
    const CloudVf scale = zero + kInv65535, eps = zero + 0.01f, one = zero + 1.0f;
    const CloudVi lane = {0, 1, 2, 3, 4, 5, 6, 7};
    const CloudVi lastColumn = CloudVi{} + (w - 1);
    const CloudVi absMask = CloudVi{} + 0x7fffffff;
    for (int i = 0; i < groups * 40; ++i)
        acc[i] = 0.0f;
    int y1, y2;
    mp_nbhsmooth::windowRowsInside(y, st, &y1, &y2);
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const float *kernel = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy] + MP_NBH_KERNEL_MAX;
        const float *pl[4] = {t.row(0, y + dy), t.row(1, y + dy), t.row(2, y + dy), t.row(3, y + dy)};
        for (int g = 0; g < groups; ++g) {
            const int x = xb + 8 * g;
            float *a = acc + 40 * g;
            const CloudVf c = cloudAt(centre + 8 * g);
            CloudVf v0 = cloudAt(a), v1 = cloudAt(a + 8), v2 = cloudAt(a + 16), v3 = cloudAt(a + 24),
                    v4 = cloudAt(a + 32);
            const std::size_t at = std::size_t(x - t.x0);
            if (x - hw >= 0 && x + 7 + hw <= w - 1) {
                for (int dx = -hw; dx <= hw; dx += s) {
                    const std::size_t o = at + std::size_t(std::ptrdiff_t(dx));
                    const CloudVf l = cloudAt(pl[0] + o);
                    const CloudVf d = (CloudVf)((CloudVi)(c - l) & absMask);
                    const CloudVf wt = one / (d * scale + eps) * kernel[dx];
                    v0 += wt;
                    v1 += wt * d;
                    v2 += wt * cloudAt(pl[1] + o);
                    v3 += wt * cloudAt(pl[2] + o);
                    v4 += wt * cloudAt(pl[3] + o);
                }
            } else {
                // A side group: columns no lane has inside are left out
                // (they would add +0 to every lane), the others weigh +0
                // in the lanes that have them outside.
                int dx = -hw;
                if (x + 7 + dx < 0)
                    dx += ((-(x + 7 + dx) + s - 1) / s) * s;
                const int dxEnd = MP_min(hw, w - 1 - x);
                const CloudVi column = lane + x;
                for (; dx <= dxEnd; dx += s) {
                    const std::size_t o = at + std::size_t(std::ptrdiff_t(dx));
                    const CloudVi cx = column + dx;
                    const CloudVi inside = (cx >= 0) & (cx <= lastColumn);
                    const CloudVf l = cloudAt(pl[0] + o);
                    const CloudVf d = (CloudVf)((CloudVi)(c - l) & absMask);
                    const CloudVf wt = (CloudVf)((CloudVi)(one / (d * scale + eps) * kernel[dx]) & inside);
                    v0 += wt;
                    v1 += wt * d;
                    v2 += wt * cloudAt(pl[1] + o);
                    v3 += wt * cloudAt(pl[2] + o);
                    v4 += wt * cloudAt(pl[3] + o);
                }
            }
            cloudAt(a) = v0;
            cloudAt(a + 8) = v1;
            cloudAt(a + 16) = v2;
            cloudAt(a + 24) = v3;
            cloudAt(a + 32) = v4;
        }
    }
}

// Lane i of group g of the sums tileRowSums left in acc.
inline Sums laneSums(const float *acc, int g, int i)
{
    const float *a = acc + 40 * g + i;
    return Sums{a[0], a[8], a[16], a[24], a[32]};
}

// Centre luminance of a masked worker: from the pixel itself, in float.
inline float pixelLuminance(const MP_float3 &o, const MP_Params *p)
{
    return o.y * p->lumg + o.x * p->lumr + o.z * p->lumb;
}

inline int luminanceCode(float l) { return mp_nbh::code16(l * 65535.0f); }

enum class Kind { Clouds, Banding };

// The masked worker's result for pixel o from its window sums around L0.
template <Kind kind>
[[gnu::always_inline]] inline MP_float3 maskedPixel(const Sums &s, const MP_float3 &o, float Lc, int L0, const MP_Params *params,
                             const float *A)
{
    MP_float3 c = o;
    // A window without samples keeps the pixel.
    if (s.w > 0.0f) {
        const float q = (1.0f / s.w) * kInv65535;
        const MP_float3 m{s.r * q, s.g * q, s.b * q};
        const int i = mp_nbh::code16(s.wd * q * 32.0f * 65535.0f);
        const float a = A[i];
        c = {a * o.x + (1.0f - a) * m.x, a * o.y + (1.0f - a) * m.y, a * o.z + (1.0f - a) * m.z};
        if (kind == Kind::Clouds) {
            const float g = Lc / (c.x * params->lumr + c.y * params->lumg + c.z * params->lumb + 0.001f);
            c = {MP_minf(1.0f, c.x * g), MP_minf(1.0f, c.y * g), MP_minf(1.0f, c.z * g)};
        }
        const float ms = MP_curveTable[L0];
        c = {ms * c.x + (1.0f - ms) * o.x, ms * c.y + (1.0f - ms) * o.y, ms * c.z + (1.0f - ms) * o.z};
    }
    return c;
}

template <Kind kind>
void maskedPerPixel(TaskFuncParams job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const float *A = MP_getOneSidedPowTable();
    mp_nbhsmooth::maskedRows(job, st.source, [&](int x, int y, std::size_t, const MP_float3 &o) {
        const float Lc = pixelLuminance(o, params);
        const int L0 = luminanceCode(Lc);
        return maskedPixel<kind>(windowSums(x, y, L0, st), o, Lc, L0, params, A);
    });
}

// The plain worker's pixel from its window sums.
template <Kind kind>
[[gnu::always_inline]] inline void finishPlain(const Sums &s, int L0, const unsigned short *sp, unsigned short *out,
                                               const MP_Params *params, const float *A)
{
    if (!(s.w > 0.0f)) {
        out[0] = sp[0];
        out[1] = sp[1];
        out[2] = sp[2];
        return;
    }
    const float o[3] = {float(sp[0]), float(sp[1]), float(sp[2])};
    const float m[3] = {s.r / s.w, s.g / s.w, s.b / s.w};
    const float a = A[mp_nbh::code16(s.wd / s.w * 32.0f)];
    const float ms = MP_curveTable[L0];
    if (kind == Kind::Clouds) {
        float c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = a * o[k] + (1.0f - a) * m[k];
        const float g = float(L0) / (c[0] * params->lumr + c[1] * params->lumg + c[2] * params->lumb + 0.001f) * ms;
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(MP_minf(65535.0f, (1.0f - ms) * o[k] + g * c[k]));
    } else {
        const float keep = 1.0f - ms + ms * a;
        const float take = (1.0f - a) * ms;
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(o[k] * keep + m[k] * take);
    }
}

// mp_nbh::code16 of eight values.
[[gnu::always_inline]] inline CloudVs cloudCode16(const CloudVf &v)
{
    const CloudVf zero{}, top = zero + 65535.0f;
    const CloudVf held = v > zero ? (v >= top ? top : v) : zero; // NaN: 0
    return __builtin_convertvector(__builtin_convertvector(held, CloudVi), CloudVs);
}

// finishPlain for the eight pixels of a group from its lane sums a (five
// vectors), their plane luminance lum, source pixels sp and output out:
// each lane does the pixel's operations in the same order; the table
// reads go lane by lane.
template <Kind kind>
[[gnu::always_inline]] inline void finishEight(const float *a, const unsigned short *lum, const unsigned short *sp,
                                               unsigned short *out, const MP_Params *params, const float *A)
{
    const CloudVf zero{}, one = zero + 1.0f;
    const CloudVf sw = cloudAt(a);
    const CloudVs p0 = *reinterpret_cast<const CloudVs *>(sp), p1 = *reinterpret_cast<const CloudVs *>(sp + 8),
                  p2 = *reinterpret_cast<const CloudVs *>(sp + 16);
    const CloudVs rt = __builtin_shuffle(p0, p1, CloudVs{0, 3, 6, 9, 12, 15, 0, 0});
    const CloudVs gt = __builtin_shuffle(p0, p1, CloudVs{1, 4, 7, 10, 13, 0, 0, 0});
    const CloudVs bt = __builtin_shuffle(p0, p1, CloudVs{2, 5, 8, 11, 14, 0, 0, 0});
    const CloudVs src[3] = {__builtin_shuffle(rt, p2, CloudVs{0, 1, 2, 3, 4, 5, 10, 13}),
                            __builtin_shuffle(gt, p2, CloudVs{0, 1, 2, 3, 4, 8, 11, 14}),
                            __builtin_shuffle(bt, p2, CloudVs{0, 1, 2, 3, 4, 9, 12, 15})};
    CloudVf o[3], m[3];
    for (int k = 0; k < 3; ++k) {
        o[k] = __builtin_convertvector(__builtin_convertvector(src[k], CloudVi), CloudVf);
        m[k] = cloudAt(a + 16 + 8 * k) / sw;
    }
    alignas(32) unsigned short index[8];
    *reinterpret_cast<CloudVs *>(index) = cloudCode16(cloudAt(a + 8) / sw * 32.0f);
    alignas(32) float av[8], msv[8];
    for (int i = 0; i < 8; ++i) {
        av[i] = A[index[i]];
        msv[i] = MP_curveTable[lum[i]];
    }
    const CloudVf av8 = cloudAt(av), ms = cloudAt(msv);
    CloudVs res[3];
    if (kind == Kind::Clouds) {
        CloudVf c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = av8 * o[k] + (one - av8) * m[k];
        const CloudVf L0 =
            __builtin_convertvector(__builtin_convertvector(*reinterpret_cast<const CloudVs *>(lum), CloudVi), CloudVf);
        const CloudVf g = L0 / (c[0] * params->lumr + c[1] * params->lumg + c[2] * params->lumb + 0.001f) * ms;
        const CloudVf top = zero + 65535.0f;
        for (int k = 0; k < 3; ++k) {
            const CloudVf v = (one - ms) * o[k] + g * c[k];
            res[k] = cloudCode16(top <= v ? top : v);
        }
    } else {
        const CloudVf keep = one - ms + ms * av8;
        const CloudVf take = (one - av8) * ms;
        for (int k = 0; k < 3; ++k)
            res[k] = cloudCode16(o[k] * keep + m[k] * take);
    }
    // A window without samples keeps the pixel.
    const CloudVi has = sw > zero;
    typedef short CloudVm __attribute__((vector_size(16)));
    const CloudVm keepSource = __builtin_convertvector(has, CloudVm) == 0;
    for (int k = 0; k < 3; ++k)
        res[k] = keepSource ? src[k] : res[k];
    const CloudVs w0t = __builtin_shuffle(res[0], res[1], CloudVs{0, 8, 0, 1, 9, 0, 2, 10});
    const CloudVs w1t = __builtin_shuffle(res[0], res[1], CloudVs{0, 3, 11, 0, 4, 12, 0, 5});
    const CloudVs w2t = __builtin_shuffle(res[0], res[1], CloudVs{13, 0, 6, 14, 0, 7, 15, 0});
    *reinterpret_cast<CloudVs *>(out) = __builtin_shuffle(w0t, res[2], CloudVs{0, 1, 8, 3, 4, 9, 6, 7});
    *reinterpret_cast<CloudVs *>(out + 8) = __builtin_shuffle(w1t, res[2], CloudVs{10, 1, 2, 11, 4, 5, 12, 7});
    *reinterpret_cast<CloudVs *>(out + 16) = __builtin_shuffle(w2t, res[2], CloudVs{0, 13, 2, 3, 14, 5, 6, 15});
}

// The band's rows, block by block of columns, from tiles: the rows of one
// residue modulo the step follow each other, as they share all but one of
// their window rows, and one tile holds the rows they reach. Each pixel is computed once from its sums, so the
// order does not change it. The masked form takes its centres from the
// pixels as the masked worker does and ends as maskedRows does. False
// when the tile cannot be had (the caller then runs the per-pixel walk).
template <Kind kind, bool Masked>
[[gnu::always_inline]] inline bool bandTiles(const MP_NeighbourhoodState &st, const MP_Params *params, int ystart,
                                             int yend)
{
    const int w = st.width, h = st.height, r = st.radius, s = st.loopStep;
    const int reach = mp_nbhsmooth::windowReach(st);
    const int blockCols = MP_min(kCloudBlock, (w + 7) / 8 * 8);
    const int cols = blockCols + 2 * reach;
    const std::size_t planes = std::size_t((yend - ystart + 2 * r) / s + 2) * 4 * std::size_t(cols);
    float *buffer = static_cast<float *>(std::malloc((planes + std::size_t(blockCols) * 7) * sizeof(float)));
    if (!buffer)
        return false;
    float *acc = buffer + planes;
    float *centre = acc + std::size_t(blockCols) * 5;
    float *lc = centre + blockCols; // masked: the centre pixels' float luminance
    const float *A = MP_getOneSidedPowTable();
    for (int xb = 0; xb < w; xb += blockCols) {
        const int xe = MP_min(w, xb + blockCols);
        const int groups = (xe - xb + 7) / 8;
        for (int first = ystart; first < MP_min(yend, ystart + s); ++first) {
            // The rows of this residue reach image rows first - r + k s.
            int y0 = first - r;
            if (y0 < 0)
                y0 += ((-y0 + s - 1) / s) * s;
            const int last = first + (yend - 1 - first) / s * s;
            const CloudTile t{buffer, xb - reach, y0, s, cols};
            fillTile(t, st, MP_min(h - 1, last + r));
            for (int y = first; y < yend; y += s) {
                const std::size_t row = std::size_t(y) * std::size_t(w);
                for (int x = xb; x < xb + 8 * groups; ++x) {
                    float L = 0.0f;
                    if (Masked) {
                        if (x < xe)
                            L = pixelLuminance(mp_nbh::readPixel(st.source + (row + std::size_t(x)) * 3), params);
                        lc[x - xb] = L;
                        centre[x - xb] = float(luminanceCode(L));
                    } else {
                        centre[x - xb] = x < xe ? float(st.luminance[row + std::size_t(x)]) : 0.0f;
                    }
                }
                tileRowSums(t, st, y, xb, groups, centre, acc);
                for (int x = xb; x < xe; ++x) {
                    const std::size_t at = row + std::size_t(x);
                    if (!Masked && (x - xb) % 8 == 0 && x + 8 <= xe) {
                        finishEight<kind>(acc + 5 * (x - xb), st.luminance + at, st.source + at * 3,
                                          st.destination + at * 3, params, A);
                        x += 7;
                        continue;
                    }
                    const Sums sums = laneSums(acc, (x - xb) / 8, (x - xb) % 8);
                    unsigned short *out = st.destination + at * 3;
                    if (Masked) {
                        const MP_float3 o = mp_nbh::readPixel(st.source + at * 3);
                        const float tg = mp_lens::geometryOpacity(x, y, st, params);
                        if (!(tg > 0.0f)) {
                            mp_nbh::storePixel(out, o);
                            continue;
                        }
                        const float L = lc[x - xb];
                        mp_nbh::blendAndStore(o, maskedPixel<kind>(sums, o, L, luminanceCode(L), params, A), tg,
                                              st.layerMode, st.layerOpacity, out);
                    } else {
                        finishPlain<kind>(sums, st.luminance[at], st.source + at * 3, out, params, A);
                    }
                }
            }
        }
    }
    std::free(buffer);
    return true;
}

// The same loop compiled once for AVX2 and once for the baseline
// processor (GCC splits the eight-lane vectors there).
#if MP_HAVE_AVX2_TARGET
template <Kind kind, bool Masked>
MP_TARGET_AVX2 bool bandTilesAvx2(const MP_NeighbourhoodState &st, const MP_Params *params, int ystart, int yend)
{
    return bandTiles<kind, Masked>(st, params, ystart, yend);
}
#endif
template <Kind kind, bool Masked>
bool bandTilesPortable(const MP_NeighbourhoodState &st, const MP_Params *params, int ystart, int yend)
{
    return bandTiles<kind, Masked>(st, params, ystart, yend);
}

// The fast loop over the band when fast paths are on (never in panorama
// mode, whose columns wrap); false when it did not run.
template <Kind kind, bool Masked>
bool fastBand(const TaskFuncParams &job)
{
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    if (st.panorama || !MP_fastPaths())
        return false;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        return bandTilesAvx2<kind, Masked>(st, job.params, job.ystart, job.yend);
#endif
    return bandTilesPortable<kind, Masked>(st, job.params, job.ystart, job.yend);
}

template <Kind kind>
void masked(TaskFuncParams job)
{
    if (!fastBand<kind, true>(job))
        maskedPerPixel<kind>(job);
}

template <Kind kind>
void plain(TaskFuncParams job)
{
    if (fastBand<kind, false>(job))
        return;
    const MP_NeighbourhoodState &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    const MP_Params *params = job.params;
    const float *A = MP_getOneSidedPowTable();
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const int L0 = st.luminance[at];
            finishPlain<kind>(windowSums(x, y, L0, st), L0, st.source + at * 3, st.destination + at * 3, params, A);
        }
}

// The top both operators share; only the table worker and the band workers
// differ.
int run(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, MP_WorkerFunc tables,
        MP_WorkerFunc maskedWorker, MP_WorkerFunc plainWorker)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const mp_nbhsmooth::WindowOpening open = mp_nbhsmooth::openWindow(params, kLayerRow);
    unsigned short *scratch = nullptr, *plane = nullptr;
    if (!mp_nbhsmooth::resultAndPlane(width, height, kGeometryRow, params, &scratch, &plane))
        return -1;

    const int t = mp_nbh::threadCount();
    mp_nbh::runLuminancePlane(&MP_MT_CalcLuminancePlaneDenoise, MP_neighbourhoodState, params, width, height, src,
                              plane, t);
    mp_nbhsmooth::fillKernel(open.radius, open.step, mp_nbh::gaussWeightScale(open.radius), params, MP_min(16, t));

    MP_neighbourhoodState.strength = MP_paramValue(params, 1, 0);
    mp_nbh::runTableSchedule(tables, MP_neighbourhoodState, params, MP_min(16, t));

    const bool useMasked = mp_nbhsmooth::startMainPass(scratch, open.layer, kGeometryRow, params);
    mp_nbh::runPassSchedule(useMasked ? maskedWorker : plainWorker, MP_neighbourhoodState, params, height, true);

    mp_lens::finishFromScratch(scratch, dst, width, height);
    std::free(plane);
    return 0;
}

// Curve of row 2, D and A = (i / 65535)^e (squared for the colour clouds)
// for the entries of the band.
void fillTables(const TaskFuncParams &job, float e, bool squared)
{
    int first, end;
    if (!mp_nbhsmooth::curveTableRange(job, &first, &end))
        return;
    for (int i = first; i < end; ++i)
        MP_absDiffInvTable[i] = 1.0f / (float(i) * kInv65535 + 0.01f);
    float *A = MP_getOneSidedPowTable();
    for (int i = first; i < end; ++i) {
        const float a = powf(float(i) * kInv65535, e);
        A[i] = squared ? a * a : a;
    }
}

} // namespace mpcolorclouds
} // namespace

void MP_MT_CalcColorCloudsTables(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    mpcolorclouds::fillTables(job, st.strength * 1.95f + 0.05f, true);
}

void MP_MT_CalcDeNoiseBandingTables(TaskFuncParams job)
{
    const auto &st = mp_nbh::stateOf<MP_NeighbourhoodState>(job);
    mpcolorclouds::fillTables(job, 0.05f + 1.45f * st.strength, false);
}

void MP_MT_CalcColorCloudsMasked(TaskFuncParams job) { mpcolorclouds::masked<mpcolorclouds::Kind::Clouds>(job); }
void MP_MT_CalcColorCloudsPlain(TaskFuncParams job) { mpcolorclouds::plain<mpcolorclouds::Kind::Clouds>(job); }
void MP_MT_CalcDeNoiseBandingMasked(TaskFuncParams job)
{
    mpcolorclouds::masked<mpcolorclouds::Kind::Banding>(job);
}
void MP_MT_CalcDeNoiseBandingPlain(TaskFuncParams job) { mpcolorclouds::plain<mpcolorclouds::Kind::Banding>(job); }

int MP_calcPixelColorClouds(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mpcolorclouds::run(width, height, src, dst, params, &MP_MT_CalcColorCloudsTables,
                              &MP_MT_CalcColorCloudsMasked, &MP_MT_CalcColorCloudsPlain);
}

int MP_calcPixelDeNoiseBanding(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mpcolorclouds::run(width, height, src, dst, params, &MP_MT_CalcDeNoiseBandingTables,
                              &MP_MT_CalcDeNoiseBandingMasked, &MP_MT_CalcDeNoiseBandingPlain);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_colorclouds()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorClouds", .place = 98, .run = MP_calcPixelColorClouds,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(500), .splineRow = 2, .geometryRow = 4,
         .openCL = MP_OpenCLBody::OwnGuard},
        {.name = "MP_calcPixelDeNoiseBanding", .place = 100, .run = MP_calcPixelDeNoiseBanding,
         .placement = MP_Placement::OpenCL, .halo = MP_haloRadius(500), .splineRow = 2, .geometryRow = 4,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
