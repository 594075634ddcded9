#pragma once
// The bilateral window sums of eight neighbouring pixels at once on AVX2
// processors: for each sample of a pixel's window (rows and columns of
// mp_nbh::walkNeighbourhood without panorama) the weight
// q = kernel x 1 / (j / 65535 + eps), d the sample's luminance minus the
// pixel's, is added to the weight sum, q x the sample's red, green and blue
// to the colour sums and, for Kind::WithPower, q x MP_diffPowTable[65536 + d]
// to a power sum, each lane in the order of the per-pixel walk. For
// Kind::WithPower j is the index of the difference tables of mp_nbhsmooth
// (|d|, less 1 below 0), for Kind::ColourOnly it is |d|. The inverse is
// computed with the float operations that fill such a table with the same
// eps, so it is the same value.
//
// The rows a window visits from row y are y - r + k x step: one residue
// class of the step. The rows of a band that share a class read the same
// sample rows but one, so the band is taken class by class over blocks of
// columns, and the samples a class reads are unpacked once into planar rows
// (luminance as int32, red, green and blue as floats) for the block's
// columns with the window's reach on both sides. A column outside the
// picture holds 0 and weighs +0 (its mask bits are 0), which leaves every
// lane the samples and the order of the per-pixel walk: the sums hold no -0
// and no infinity, so adding +0 leaves them as they are.
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/frames/MP_nbhsmoothing.h"
#include "engine/frames/MP_rgb48lanes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace mp_bilateraltile {

// What a group's sums are: weight, power, red, green, blue (WithPower) or
// weight, red, green, blue (ColourOnly), eight lanes each.
enum class Kind { WithPower, ColourOnly };

constexpr int sumCount(Kind k) { return k == Kind::WithPower ? 5 : 4; }

// One pixel's sums of Kind::WithPower, in the order the per-pixel walk adds them.
struct Sums {
    float w = 0.0f, p = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// Lane i of a group's sums.
inline Sums lane(const float *acc, int i) { return {acc[i], acc[8 + i], acc[16 + i], acc[24 + i], acc[32 + i]}; }

} // namespace mp_bilateraltile

#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>

namespace mp_bilateraltile {

constexpr int kBlock = 512;
constexpr int kGroups = kBlock / 8;

struct ClassTile {
    int firstRow = 0; // picture row of tile row 0
    int rows = 0;     // tile rows: firstRow, firstRow + step, ...
    int x0 = 0;       // picture column of tile column 0
    int pitch = 0;    // values per plane row
    float *data = nullptr;        // rows x (luminance, red, green, blue) x pitch
    std::int32_t *mask = nullptr; // pitch entries: ~0 inside the picture, 0 outside
};

// Tile rows of the class of row y0 for the rows y0, y0 + step, .. below yend.
MP_TARGET_AVX2 inline void fillTile(ClassTile &t, const MP_FamilyState &st, int y0, int yend)
{
    const int s = MP_max(1, st.loopStep), r = st.radius, w = st.width;
    int first = y0 - r;
    if (first < 0)
        first += ((-first + s - 1) / s) * s;
    const int lastY = y0 + ((yend - 1 - y0) / s) * s;
    const int last = MP_min(st.height - 1, lastY + r);
    t.firstRow = first;
    t.rows = last >= first ? (last - first) / s + 1 : 0;
    const int cLo = MP_max(0, t.x0) - t.x0, cHi = MP_min(w, t.x0 + t.pitch) - t.x0;
    const mp_rgb48lanes::Masks masks = mp_rgb48lanes::loadMasks();
    for (int k = 0; k < t.rows; ++k) {
        const int y = first + k * s;
        float *row = t.data + std::size_t(k) * 4 * std::size_t(t.pitch);
        std::int32_t *lum = reinterpret_cast<std::int32_t *>(row);
        float *red = row + t.pitch, *green = red + t.pitch, *blue = green + t.pitch;
        // Tile column cLo + i is picture column t.x0 + cLo + i of row y.
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(t.x0 + cLo);
        const unsigned short *lumSrc = st.luminance + at;
        const unsigned short *px = st.source + at * 3;
        for (int c = 0; c < cLo; ++c) {
            lum[c] = 0;
            red[c] = green[c] = blue[c] = 0.0f;
        }
        int c = cLo;
        for (; c + 8 <= cHi; c += 8) {
            const int i = c - cLo;
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(lum + c),
                                _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(lumSrc + i))));
            __m256 ch[3];
            mp_rgb48lanes::channels(px + 3 * i, masks, ch);
            _mm256_storeu_ps(red + c, ch[0]);
            _mm256_storeu_ps(green + c, ch[1]);
            _mm256_storeu_ps(blue + c, ch[2]);
        }
        for (; c < cHi; ++c) {
            const int i = c - cLo;
            lum[c] = lumSrc[i];
            red[c] = float(px[3 * i]);
            green[c] = float(px[3 * i + 1]);
            blue[c] = float(px[3 * i + 2]);
        }
        for (c = MP_max(cHi, cLo); c < t.pitch; ++c) {
            lum[c] = 0;
            red[c] = green[c] = blue[c] = 0.0f;
        }
    }
}

// The samples of row y's windows in the order of walkNeighbourhood: for
// each, its kernel weight and its place in the class tile relative to the
// pixel's own column. The same for every pixel of the row.
struct SampleList {
    float *kernel = nullptr;
    std::ptrdiff_t *offset = nullptr;
    int *column = nullptr; // dx
    int count = 0;
    int *rowEnd = nullptr; // one past each window row's last sample
    int rows = 0;
};

inline void listSamples(SampleList &list, const MP_FamilyState &st, const ClassTile &t, int y)
{
    const int r = st.radius, s = MP_max(1, st.loopStep), h = st.height;
    int y1 = -r;
    if (y + y1 < 0)
        y1 += ((-(y + y1) + s - 1) / s) * s;
    const int y2 = y + r >= h - 1 ? h - 1 - y : r;
    int n = 0, rows = 0;
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = st.halfWidth[MP_NBH_KERNEL_MAX + dy];
        const float *kernel = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy] + MP_NBH_KERNEL_MAX;
        const std::ptrdiff_t row = std::ptrdiff_t((y + dy - t.firstRow) / s) * 4 * t.pitch;
        for (int dx = -hw; dx <= hw; dx += s) {
            list.kernel[n] = kernel[dx];
            list.offset[n] = row + dx;
            list.column[n] = dx;
            ++n;
        }
        list.rowEnd[rows++] = n;
    }
    list.count = n;
    list.rows = rows;
}

// p[j] of the eight indices j, loaded one by one: eight scalar loads and
// inserts cost less than one gather instruction here.
MP_TARGET_AVX2 inline __m256 lookup8(const float *p, __m256i j)
{
    const __m128i lo = _mm256_castsi256_si128(j), hi = _mm256_extracti128_si256(j, 1);
    const std::uint64_t a = std::uint64_t(_mm_cvtsi128_si64(lo)), b = std::uint64_t(_mm_extract_epi64(lo, 1));
    const std::uint64_t c = std::uint64_t(_mm_cvtsi128_si64(hi)), d = std::uint64_t(_mm_extract_epi64(hi, 1));
    __m128 x = _mm_load_ss(p + std::uint32_t(a));
    x = _mm_insert_ps(x, _mm_load_ss(p + (a >> 32)), 0x10);
    x = _mm_insert_ps(x, _mm_load_ss(p + std::uint32_t(b)), 0x20);
    x = _mm_insert_ps(x, _mm_load_ss(p + (b >> 32)), 0x30);
    __m128 y = _mm_load_ss(p + std::uint32_t(c));
    y = _mm_insert_ps(y, _mm_load_ss(p + (c >> 32)), 0x10);
    y = _mm_insert_ps(y, _mm_load_ss(p + std::uint32_t(d)), 0x20);
    y = _mm_insert_ps(y, _mm_load_ss(p + (d >> 32)), 0x30);
    return _mm256_set_m128(y, x);
}

// Adds samples k0 .. k1 - 1 of the list (one window row) to the sums `acc`
// (those of K, eight lanes each) of the pixels x .. x + 7 (tile columns from
// x - t.x0) around their centre luminances. Taking the block's pixels window
// row by window row keeps the tile row they read in the first-level cache;
// the sums stay in registers over the row.
template <Kind K, bool Clip>
MP_TARGET_AVX2 inline void rowSums(const ClassTile &t, const SampleList &list, int k0, int k1, int x,
                                   const std::int32_t *centres, float eps, float *acc)
{
    constexpr bool power = K == Kind::WithPower;
    constexpr int c = power ? 16 : 8; // first colour sum
    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(centres));
    const std::ptrdiff_t c0 = x - t.x0, pitch = t.pitch;
    const float *base = t.data + c0;
    const std::int32_t *mask = t.mask + c0;
    const float *powers = MP_diffPowTable + 65536;
    const __m256 scale = _mm256_set1_ps(mp_nbh::kInv65535), e = _mm256_set1_ps(eps), one = _mm256_set1_ps(1.0f);
    __m256 sw = _mm256_load_ps(acc), sp = power ? _mm256_load_ps(acc + 8) : _mm256_setzero_ps(),
           sr = _mm256_load_ps(acc + c), sg = _mm256_load_ps(acc + c + 8), sb = _mm256_load_ps(acc + c + 16);
    for (int k = k0; k < k1; ++k) {
        const float *at = base + list.offset[k];
        const __m256i ln = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
        const __m256i d = _mm256_sub_epi32(ln, centre);
        const __m256i j = power ? _mm256_xor_si256(d, _mm256_srai_epi32(d, 31)) : _mm256_abs_epi32(d);
        const __m256 inverse = _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(j), scale), e));
        __m256 wt = _mm256_mul_ps(_mm256_set1_ps(list.kernel[k]), inverse);
        if (Clip)
            wt = _mm256_and_ps(wt, _mm256_loadu_ps(reinterpret_cast<const float *>(mask + list.column[k])));
        sw = _mm256_add_ps(sw, wt);
        if (power)
            sp = _mm256_add_ps(sp, _mm256_mul_ps(wt, lookup8(powers, j)));
        sr = _mm256_add_ps(sr, _mm256_mul_ps(wt, _mm256_loadu_ps(at + pitch)));
        sg = _mm256_add_ps(sg, _mm256_mul_ps(wt, _mm256_loadu_ps(at + 2 * pitch)));
        sb = _mm256_add_ps(sb, _mm256_mul_ps(wt, _mm256_loadu_ps(at + 3 * pitch)));
    }
    _mm256_store_ps(acc, sw);
    if (power)
        _mm256_store_ps(acc + 8, sp);
    _mm256_store_ps(acc + c, sr);
    _mm256_store_ps(acc + c + 8, sg);
    _mm256_store_ps(acc + c + 16, sb);
}

// The rows y0, y0 + step, .. below yend, columns xb .. xe - 1, eight pixels
// at a time from the class tile (the last group's lanes past xe are
// computed and dropped); a group whose windows cross a side of the picture
// weighs the columns outside +0. finish(x, y, at, n, centres, acc) then
// takes the group's pixels x .. x + n - 1 (at the index of pixel x, n at
// most 8): sum k of lane i is acc[8 k + i] in the order of K's sums.
// (Compiled for the baseline processor, so that what finish calls runs
// without the AVX state.)
template <Kind K, class Finish>
void classRows(const MP_FamilyState &st, const ClassTile &t, SampleList &list, int y0, int yend, int xb, int xe,
               int reach, float eps, Finish &finish)
{
    const int w = st.width, s = MP_max(1, st.loopStep);
    const int groups = (xe - xb + 7) / 8;
    constexpr int sums = 8 * sumCount(K);
    alignas(32) float acc[kGroups][sums];
    std::int32_t centres[kGroups][8];
    for (int y = y0; y < yend; y += s) {
        listSamples(list, st, t, y);
        const std::size_t rowAt = std::size_t(y) * std::size_t(w);
        for (int g = 0; g < groups; ++g) {
            const int x = xb + 8 * g, n = MP_min(8, xe - x);
            for (int i = 0; i < 8; ++i)
                centres[g][i] = i < n ? st.luminance[rowAt + std::size_t(x + i)] : 0;
            std::fill(acc[g], acc[g] + sums, 0.0f);
        }
        for (int m = 0, k0 = 0; m < list.rows; k0 = list.rowEnd[m++])
            for (int g = 0; g < groups; ++g) {
                const int x = xb + 8 * g;
                if (x < reach || x + 7 + reach > w - 1)
                    rowSums<K, true>(t, list, k0, list.rowEnd[m], x, centres[g], eps, acc[g]);
                else
                    rowSums<K, false>(t, list, k0, list.rowEnd[m], x, centres[g], eps, acc[g]);
            }
        for (int g = 0; g < groups; ++g) {
            const int x = xb + 8 * g;
            finish(x, y, rowAt + std::size_t(x), MP_min(8, xe - x), centres[g], acc[g]);
        }
    }
}

// The band class by class over blocks of columns; false (nothing written)
// when the tile cannot be had. The caller takes the per-pixel walk for
// panorama runs.
template <Kind K = Kind::WithPower, class Finish>
bool tiledRows(const TaskFuncParams &job, const MP_FamilyState &st, float eps, Finish &&finish)
{
    const int w = st.width, s = MP_max(1, st.loopStep);
    const int reach = mp_nbhsmooth::windowReach(st);
    const int bandRows = job.yend - job.ystart;
    if (bandRows <= 0)
        return true;
    const int span = MP_min(kBlock, w);
    const int pitch = (((span + 7) / 8) * 8 + 2 * reach + 7) / 8 * 8;
    const int maxRows = (bandRows + 2 * st.radius) / s + 2;
    // Window rows at most 2 r / step + 1, each at most 2 r / step + 1 columns.
    const std::int64_t maxSamples = std::int64_t(2 * st.radius / s + 1) * (2 * st.radius / s + 1);
    const std::int64_t floats = std::int64_t(maxRows) * 4 * pitch + pitch;
    const int maxWindowRows = 2 * st.radius / s + 1;
    const std::int64_t bytes = (floats + 1) * std::int64_t(sizeof(float)) +
                               maxSamples * std::int64_t(sizeof(std::ptrdiff_t) + sizeof(float) + sizeof(int)) +
                               std::int64_t(maxWindowRows) * std::int64_t(sizeof(int));
    float *data = static_cast<float *>(MP_malloc(bytes));
    if (!data)
        return false;
    ClassTile t;
    t.pitch = pitch;
    t.data = data;
    t.mask = reinterpret_cast<std::int32_t *>(data + std::int64_t(maxRows) * 4 * pitch);
    SampleList list;
    list.offset = reinterpret_cast<std::ptrdiff_t *>(data + floats + (floats & 1));
    list.kernel = reinterpret_cast<float *>(list.offset + maxSamples);
    list.column = reinterpret_cast<int *>(list.kernel + maxSamples);
    list.rowEnd = list.column + maxSamples;
    for (int xb = 0; xb < w; xb += kBlock) {
        const int xe = MP_min(w, xb + kBlock);
        t.x0 = xb - reach;
        for (int c = 0; c < pitch; ++c) {
            const int x = t.x0 + c;
            t.mask[c] = x >= 0 && x < w ? ~std::int32_t(0) : 0;
        }
        for (int r = 0; r < s && job.ystart + r < job.yend; ++r) {
            fillTile(t, st, job.ystart + r, job.yend);
            classRows<K>(st, t, list, job.ystart + r, job.yend, xb, xe, reach, eps, finish);
        }
    }
    std::free(data);
    return true;
}

} // namespace mp_bilateraltile
#endif
