// Edge-preserving smoothing: the bilateral average of each pixel's window,
// held back by the weighted mean of a power of the luminance differences and
// applied as far as the masking curve at the pixel's luminance says.
#include "MP_nbhwindowframe.h"
#include "MP_fastpaths.h"
#include "MP_rgb48lanes.h"
#include "MP_smoothcontrast.h"
#include "MP_buffers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {
namespace mpimagesmooth {

using namespace mp_nbhsmooth;

constexpr int kLayerRow = 3;
constexpr int kGeometryRow = 4;

struct Sums {
    float w = 0.0f, p = 0.0f, r = 0.0f, g = 0.0f, b = 0.0f;
};

// Adds one sample with plane value ln and colour n, read through the
// centre's tables.
inline void add(Sums &s, float kernelWeight, const float *inverse, const float *power, int ln,
                const unsigned short *n)
{
    const float wt = kernelWeight * inverse[ln];
    s.w += wt;
    s.p += wt * power[ln];
    s.r += wt * float(n[0]);
    s.g += wt * float(n[1]);
    s.b += wt * float(n[2]);
}

template <bool Masked>
inline void finish(const Sums &sum, int lc, const unsigned short *c, unsigned short *out, float t,
                   const MP_FamilyState &st)
{
    if (!(sum.w > 0.0f)) { // no sample: the pixel keeps its value
        out[0] = c[0];
        out[1] = c[1];
        out[2] = c[2];
        return;
    }
    const float inv = 1.0f / sum.w;
    const float s = sum.p * inv;
    const float m = MP_curveTable[lc];
    const float sums[3] = {sum.r, sum.g, sum.b};
    if (!Masked) {
        const float keep = 1.0f - m + m * s;
        const float take = m * ((1.0f - s) * inv);
        for (int k = 0; k < 3; ++k)
            out[k] = mp_nbh::code16(float(c[k]) * keep + take * sums[k]);
        return;
    }
    const MP_float3 o = mp_nbh::readPixel(c);
    const float f = inv * kInv65535;
    const MP_float3 n = {m * ((1.0f - s) * sums[0] * f + s * o.x) + (1.0f - m) * o.x,
                         m * ((1.0f - s) * sums[1] * f + s * o.y) + (1.0f - m) * o.y,
                         m * ((1.0f - s) * sums[2] * f + s * o.z) + (1.0f - m) * o.z};
    mp_nbh::blendAndStore(o, n, t, st.layerMode, st.layerOpacity, out);
}

// Two neighbouring pixels whose windows lie inside the image, side by side.
inline void pairSums(int x, int y, const MP_FamilyState &st, Sums &a, Sums &b)
{
    const std::size_t at = std::size_t(y) * std::size_t(st.width) + std::size_t(x);
    const int la = st.luminance[at], lb = st.luminance[at + 1];
    const float *inverseA = MP_diffInvTable + 65536 - la, *powerA = MP_diffPowTable + 65536 - la;
    const float *inverseB = MP_diffInvTable + 65536 - lb, *powerB = MP_diffPowTable + 65536 - lb;
    walkPairInside(x, y, st, [&](float kernel, std::size_t idx) {
        add(a, kernel, inverseA, powerA, st.luminance[idx], st.source + idx * 3);
        add(b, kernel, inverseB, powerB, st.luminance[idx + 1], st.source + (idx + 1) * 3);
    });
}

// Pixels xb .. xe - 1 of row y, two at a time where both windows lie inside
// the image (and pairs are allowed), otherwise one at a time.
template <bool Masked>
void rowSpan(const MP_FamilyState &st, const MP_Params *params, int y, int xb, int xe, int reach, bool pairs)
{
    const int w = st.width;
    for (int x = xb; x < xe; ++x) {
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
        const unsigned short *c = st.source + at * 3;
        unsigned short *out = st.destination + at * 3;
        if (pairs && x >= reach && x + 1 + reach <= w - 1 && x + 1 < xe) {
            Sums a, b;
            pairSums(x, y, st, a, b);
            finish<false>(a, st.luminance[at], c, out, 1.0f, st);
            finish<false>(b, st.luminance[at + 1], c + 3, out + 3, 1.0f, st);
            ++x;
            continue;
        }
        float t = 1.0f;
        if (Masked && !geometryOpacity(params, x, y, w, st.height, kGeometryRow, &t)) {
            mp_nbh::storePixel(out, mp_nbh::readPixel(c));
            continue;
        }
        const int lc = st.luminance[at];
        const float *inverse = MP_diffInvTable + 65536 - lc;
        const float *power = MP_diffPowTable + 65536 - lc;
        Sums sum;
        mp_nbh::walkNeighbourhood(x, y, st, [&](int dy, int dx, std::size_t idx) {
            add(sum, MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx], inverse, power,
                st.luminance[idx], st.source + idx * 3);
        });
        finish<Masked>(sum, lc, c, out, t, st);
    }
}

#if MP_HAVE_AVX2_TARGET
// The rows a window visits from row y are y - r + k x step: one residue
// class of the step. The rows of a band that share a class read the same
// sample rows but one, so the band is taken class by class over blocks of
// columns, and the samples a class reads are unpacked once into planar
// rows: luminance as int32, red, green and blue as floats, for the block's
// columns with the window's reach on both sides. A column outside the
// picture holds 0 and weighs +0 (its mask bits are 0), which leaves every
// lane the samples and the order of the per-pixel walk: the sums hold no -0
// and no infinity, so adding +0 leaves them as they are.
constexpr int kBlock = 512;

struct ClassTile {
    int firstRow = 0; // picture row of tile row 0
    int rows = 0;     // tile rows: firstRow, firstRow + step, ...
    int x0 = 0;       // picture column of tile column 0
    int pitch = 0;    // values per plane row
    float *data = nullptr; // rows x (luminance, red, green, blue) x pitch
    std::int32_t *mask = nullptr; // pitch entries: ~0 inside the picture, 0 outside
};

// Tile rows of the class of row y0 for the rows y0, y0 + step, .. below yend.
MP_TARGET_AVX2 void fillTile(ClassTile &t, const MP_FamilyState &st, int y0, int yend)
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

void listSamples(SampleList &list, const MP_FamilyState &st, const ClassTile &t, int y)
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

// p[j] of the eight indices j, loaded one by one: on the processors we
// measured, eight scalar loads and inserts cost less than one gather
// instruction (the loop spends most of its time on this read).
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

// Adds samples k0 .. k1 - 1 of the list (one window row) to the five sums
// `acc` (weight, power, red, green, blue, eight lanes each) of the pixels
// x .. x + 7 (tile columns from x - t.x0) around their centre luminances,
// each lane in the order of add(). Taking the block's pixels window row by
// window row keeps the tile row they read in the first-level cache; the
// sums stay in registers over the row.
template <bool Clip>
MP_TARGET_AVX2 void rowSums(const ClassTile &t, const SampleList &list, int k0, int k1, int x,
                            const std::int32_t *centres, float *acc)
{
    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(centres));
    const std::ptrdiff_t c0 = x - t.x0, pitch = t.pitch;
    const float *base = t.data + c0;
    const std::int32_t *mask = t.mask + c0;
    const float *power = MP_diffPowTable + 65536;
    const __m256 scale = _mm256_set1_ps(kInv65535), eps = _mm256_set1_ps(0.05f), one = _mm256_set1_ps(1.0f);
    __m256 sw = _mm256_load_ps(acc), sp = _mm256_load_ps(acc + 8), sr = _mm256_load_ps(acc + 16),
           sg = _mm256_load_ps(acc + 24), sb = _mm256_load_ps(acc + 32);
    for (int k = k0; k < k1; ++k) {
        const float *at = base + list.offset[k];
        const __m256i ln = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
        const __m256i d = _mm256_sub_epi32(ln, centre);
        const __m256i j = _mm256_xor_si256(d, _mm256_srai_epi32(d, 31));
        const __m256 inverse = _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(j), scale), eps));
        __m256 wt = _mm256_mul_ps(_mm256_set1_ps(list.kernel[k]), inverse);
        if (Clip)
            wt = _mm256_and_ps(wt, _mm256_loadu_ps(reinterpret_cast<const float *>(mask + list.column[k])));
        sw = _mm256_add_ps(sw, wt);
        sp = _mm256_add_ps(sp, _mm256_mul_ps(wt, lookup8(power, j)));
        sr = _mm256_add_ps(sr, _mm256_mul_ps(wt, _mm256_loadu_ps(at + pitch)));
        sg = _mm256_add_ps(sg, _mm256_mul_ps(wt, _mm256_loadu_ps(at + 2 * pitch)));
        sb = _mm256_add_ps(sb, _mm256_mul_ps(wt, _mm256_loadu_ps(at + 3 * pitch)));
    }
    _mm256_store_ps(acc, sw);
    _mm256_store_ps(acc + 8, sp);
    _mm256_store_ps(acc + 16, sr);
    _mm256_store_ps(acc + 24, sg);
    _mm256_store_ps(acc + 32, sb);
}

constexpr int kGroups = kBlock / 8;

// The rows y0, y0 + step, .. below yend, columns xb .. xe - 1, eight pixels
// at a time from the class tile (the last group's lanes past xe are
// computed and dropped); a group whose windows cross a side of the picture
// weighs the columns outside +0. (Compiled for the baseline processor, as
// the layer blend it calls is.)
template <bool Masked>
void classRows(const MP_FamilyState &st, const MP_Params *params, const ClassTile &t, SampleList &list, int y0,
               int yend, int xb, int xe, int reach)
{
    const int w = st.width, s = MP_max(1, st.loopStep);
    const int groups = (xe - xb + 7) / 8;
    alignas(32) float acc[kGroups][40];
    std::int32_t centres[kGroups][8];
    for (int y = y0; y < yend; y += s) {
        listSamples(list, st, t, y);
        const std::size_t rowAt = std::size_t(y) * std::size_t(w);
        for (int g = 0; g < groups; ++g) {
            const int x = xb + 8 * g, n = MP_min(8, xe - x);
            for (int i = 0; i < 8; ++i)
                centres[g][i] = i < n ? st.luminance[rowAt + std::size_t(x + i)] : 0;
            std::fill(acc[g], acc[g] + 40, 0.0f);
        }
        for (int m = 0, k0 = 0; m < list.rows; k0 = list.rowEnd[m++])
            for (int g = 0; g < groups; ++g) {
                const int x = xb + 8 * g;
                if (x < reach || x + 7 + reach > w - 1)
                    rowSums<true>(t, list, k0, list.rowEnd[m], x, centres[g], acc[g]);
                else
                    rowSums<false>(t, list, k0, list.rowEnd[m], x, centres[g], acc[g]);
            }
        for (int g = 0; g < groups; ++g) {
            const int x = xb + 8 * g, n = MP_min(8, xe - x);
            for (int i = 0; i < n; ++i) {
                const std::size_t at = rowAt + std::size_t(x + i);
                const unsigned short *px = st.source + at * 3;
                unsigned short *out = st.destination + at * 3;
                float o = 1.0f;
                if (Masked && !geometryOpacity(params, x + i, y, w, st.height, kGeometryRow, &o)) {
                    mp_nbh::storePixel(out, mp_nbh::readPixel(px));
                    continue;
                }
                const Sums sum{acc[g][i], acc[g][8 + i], acc[g][16 + i], acc[g][24 + i], acc[g][32 + i]};
                finish<Masked>(sum, centres[g][i], px, out, o, st);
            }
        }
    }
}

// The band class by class over blocks of columns; false (nothing written)
// when the tile cannot be had.
template <bool Masked>
bool tiledRows(const TaskFuncParams &job, const MP_FamilyState &st, int reach)
{
    const int w = st.width, s = MP_max(1, st.loopStep);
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
            classRows<Masked>(st, job.params, t, list, job.ystart + r, job.yend, xb, xe, reach);
        }
    }
    std::free(data);
    return true;
}
#endif

template <bool Masked>
void rows(const TaskFuncParams &job)
{
    const MP_FamilyState &st = *static_cast<const MP_FamilyState *>(job.shared);
    const int reach = windowReach(st);
#if MP_HAVE_AVX2_TARGET
    if (!st.panorama && MP_fastPaths() && MP_cpuHasAvx2() && tiledRows<Masked>(job, st, reach))
        return;
#endif
    const bool pairs = !Masked && !st.panorama;
    for (int y = job.ystart; y < job.yend; ++y)
        rowSpan<Masked>(st, job.params, y, 0, st.width, reach, pairs);
}

} // namespace mpimagesmooth
} // namespace

void MP_MT_CalcImageSmoothMasked(TaskFuncParams job) { mpimagesmooth::rows<true>(job); }
void MP_MT_CalcImageSmoothPlain(TaskFuncParams job) { mpimagesmooth::rows<false>(job); }

int MP_calcPixelImageSmooth(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    using namespace mp_nbhsmooth;
    static const WindowOperator op = {
        mpimagesmooth::kLayerRow,
        mpimagesmooth::kGeometryRow,
        {{PrePass::KernelWeights, PrePass::Tables, PrePass::Luminance},
         &MP_MT_CalcSmoothCurveTables,
         &MP_MT_CalcImageSmoothMasked,
         &MP_MT_CalcImageSmoothPlain},
        [](MP_FamilyState &st, const MP_Params *p) {
            st.curveExponent = (MP_paramValue(p, 1, 0) * 0.999f + 0.001f) * 2.0f;
        },
    };
    return runWindowOperator(op, width, height, src, dst, params);
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_imagesmooth()
{
    static constexpr MP_NeutralCondition kImageSmoothOff[] = {MP_neutralZero(1), MP_neutralZero(3)};
    static constexpr MP_NeutralRule kImageSmoothOffRule{16, kImageSmoothOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelImageSmooth", .run = MP_calcPixelImageSmooth, .halo = MP_haloRadius(500),
         .splineRow = 2, .geometryRow = 4, .neutral = &kImageSmoothOffRule, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
