#include "MP_localwhitebalance.h"

#include "MP_buffers.h"
#include "MP_colourops.h"
#include "MP_fastpaths.h"
#include "MP_limits.h"
#include "neighbourhood/MP_nbhtoolkit.h"
#include "neighbourhood/MP_rgb48lanes.h"
#include "MP_simdrows.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
namespace mplocalwb {

using namespace mp_colour;

constexpr int kGeometryRow = 3;

// Range weight 1 / (|d| / 65535 + 0.001) by |d| of two plane values.
float s_rangeWeight[65536];

struct State {
    const MP_FamilyState *window = nullptr; // radius, step, half widths, plane, panorama
    const unsigned short *source = nullptr;
    unsigned short *result = nullptr;
    int width = 0;
    int height = 0;
    float s = 0.0f;
    int layerMode = 0;
    float opacity = 1.0f;
    int geometryNeeded = 0;
    MP_Params *params = nullptr;
};
State g_state;

// Square table Q (the engine's work table) and the range weights.
void tableTask(TaskFuncParams job)
{
    for (int i = job.ystart; i < job.yend; ++i) {
        const float v = float(i) * kInv65535;
        g_workTable[i] = v * v;
        s_rangeWeight[i] = 1.0f / (float(i) * kInv65535 + 0.001f);
    }
}

// The balanced colour of a pixel from its window's weighted sums; false when
// the window held no sample.
inline bool finishBalance(const State &st, float sw, float sr, float sg, float sb, const MP_float3 &c0,
                          MP_float3 &out)
{
    if (!(sw > 0.0f))
        return false;
    const float mean[3] = {g_workTable[code16(sr / sw)], g_workTable[code16(sg / sw)], g_workTable[code16(sb / sw)]};
    float gain[3];
    MP_localWhitebalanceGains(mean, gain);
    const float s = st.s;
    out.x = (gain[0] * s + (1.0f - s)) * c0.x;
    out.y = (gain[1] * s + (1.0f - s)) * c0.y;
    out.z = (gain[2] * s + (1.0f - s)) * c0.z;
    return true;
}

// The balanced colour of pixel `at`; false when its window held no sample.
inline bool balance(const State &st, int x, int y, std::size_t at, const MP_float3 &c0, MP_float3 &out)
{
    const MP_FamilyState &win = *st.window;
    const unsigned short *plane = win.luminance;
    const unsigned short *src = st.source;
    const int l0 = plane[at];
    float sw = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
    mp_nbh::walkNeighbourhood(x, y, win, [&](int dy, int dx, std::size_t idx) {
        const int d = int(plane[idx]) - l0;
        const float w = MP_kernelWeightTable[MP_NBH_KERNEL_MAX + dy][MP_NBH_KERNEL_MAX + dx]
            * s_rangeWeight[d < 0 ? -d : d];
        const unsigned short *p = src + idx * 3;
        sw += w;
        sr += float(p[0]) * w;
        sg += float(p[1]) * w;
        sb += float(p[2]) * w;
    });
    return finishBalance(st, sw, sr, sg, sb, c0, out);
}

// Pixel `at` from its window sums (or kept when the window was empty),
// with the layer and geometry stages when Full.
template <bool Full>
inline void storeBalanced(const State &st, int x, int y, std::size_t at, float sw, float sr, float sg, float sb)
{
    const MP_float3 c0 = readPixel01(st.source + at * 3);
    unsigned short *out = st.result + at * 3;
    float v = 1.0f;
    if (Full && st.geometryNeeded) {
        v = MP_getGeometryOpacity(x, y, st.width, st.height, kGeometryRow, st.params);
        if (!(v > 0.0f)) {
            storePixel01(out, c0);
            return;
        }
    }
    MP_float3 r = c0;
    if (!finishBalance(st, sw, sr, sg, sb, c0, r)) {
        const unsigned short *sp = st.source + at * 3;
        out[0] = sp[0];
        out[1] = sp[1];
        out[2] = sp[2];
        return;
    }
    if (Full) {
        MP_blendLayerMethodOpacity(c0, r, st.layerMode, st.opacity);
        if (v < 1.0f)
            MP_mixRGB(c0, r, v);
    } else {
        r = {clampUnit(r.x), clampUnit(r.y), clampUnit(r.z)};
    }
    storePixel01(out, r);
}

#if MP_HAVE_AVX2_TARGET
// The window rows of row y are y - r + k x step: one residue class of the
// step. The rows of a band that share a class read the same sample rows
// but one, so the band is taken class by class over blocks of columns, and
// the samples a class reads are unpacked once into planar rows (luminance
// as int32, red, green and blue as floats) for the block's columns with
// the window's reach on both sides. Eight neighbouring pixels are summed
// side by side, each in the order of the per-pixel walk; a column outside
// the picture holds 0 and weighs +0, which leaves the sums as they are
// (they hold no -0 and no infinity).
constexpr int kBlock = 512;

struct ClassTile {
    int firstRow = 0; // picture row of tile row 0
    int rows = 0;     // tile rows: firstRow, firstRow + step, ...
    int x0 = 0;       // picture column of tile column 0
    int pitch = 0;    // values per plane row
    float *data = nullptr;        // rows x (luminance, red, green, blue) x pitch
    std::int32_t *mask = nullptr; // pitch entries: ~0 inside the picture, 0 outside
};

// Tile rows of the class of row y0 for the rows y0, y0 + step, .. below yend.
MP_TARGET_AVX2 void fillTile(ClassTile &t, const MP_FamilyState &win, int y0, int yend)
{
    const int s = MP_max(1, win.loopStep), r = win.radius, w = win.width;
    int first = y0 - r;
    if (first < 0)
        first += ((-first + s - 1) / s) * s;
    const int lastY = y0 + ((yend - 1 - y0) / s) * s;
    const int last = MP_min(win.height - 1, lastY + r);
    t.firstRow = first;
    t.rows = last >= first ? (last - first) / s + 1 : 0;
    const int cLo = MP_max(0, t.x0) - t.x0, cHi = MP_min(w, t.x0 + t.pitch) - t.x0;
    const mp_rgb48lanes::Masks masks = mp_rgb48lanes::loadMasks();
    for (int k = 0; k < t.rows; ++k) {
        const int y = first + k * s;
        float *row = t.data + std::size_t(k) * 4 * std::size_t(t.pitch);
        std::int32_t *lum = reinterpret_cast<std::int32_t *>(row);
        float *red = row + t.pitch, *green = red + t.pitch, *blue = green + t.pitch;
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(t.x0 + cLo);
        const unsigned short *lumSrc = win.luminance + at;
        const unsigned short *px = win.source + at * 3;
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

// The samples of row y's windows in the order of walkNeighbourhood: kernel
// weight and place in the class tile relative to the pixel's own column.
struct SampleList {
    float *kernel = nullptr;
    std::ptrdiff_t *offset = nullptr;
    int *column = nullptr; // dx
    int count = 0;
    int *rowEnd = nullptr; // one past each window row's last sample
    int rows = 0;
};

void listSamples(SampleList &list, const MP_FamilyState &win, const ClassTile &t, int y)
{
    const int r = win.radius, s = MP_max(1, win.loopStep), h = win.height;
    int y1 = -r;
    if (y + y1 < 0)
        y1 += ((-(y + y1) + s - 1) / s) * s;
    const int y2 = y + r >= h - 1 ? h - 1 - y : r;
    int n = 0, rows = 0;
    for (int dy = y1; dy <= y2; dy += s) {
        const int hw = win.halfWidth[MP_NBH_KERNEL_MAX + dy];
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

// Adds samples k0 .. k1 - 1 of the list (one window row) to the four sums
// `acc` (weight, red, green, blue, eight lanes each) of pixels x .. x + 7
// around their centre luminances, each lane in the order of balance(): the
// weight is kernel x 1 / (|d| / 65535 + 0.001), computed by the float
// operations the range table is filled with.
template <bool Clip>
MP_TARGET_AVX2 void rowSums(const ClassTile &t, const SampleList &list, int k0, int k1, int x,
                            const std::int32_t *centres, float *acc)
{
    const __m256i centre = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(centres));
    const std::ptrdiff_t c0 = x - t.x0, pitch = t.pitch;
    const float *base = t.data + c0;
    const std::int32_t *mask = t.mask + c0;
    const __m256 scale = _mm256_set1_ps(kInv65535), eps = _mm256_set1_ps(0.001f), one = _mm256_set1_ps(1.0f);
    __m256 sw = _mm256_load_ps(acc), sr = _mm256_load_ps(acc + 8), sg = _mm256_load_ps(acc + 16),
           sb = _mm256_load_ps(acc + 24);
    for (int k = k0; k < k1; ++k) {
        const float *at = base + list.offset[k];
        const __m256i ln = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(at));
        const __m256i d = _mm256_abs_epi32(_mm256_sub_epi32(ln, centre));
        const __m256 range = _mm256_div_ps(one, _mm256_add_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(d), scale), eps));
        __m256 wt = _mm256_mul_ps(_mm256_set1_ps(list.kernel[k]), range);
        if (Clip)
            wt = _mm256_and_ps(wt, _mm256_loadu_ps(reinterpret_cast<const float *>(mask + list.column[k])));
        sw = _mm256_add_ps(sw, wt);
        sr = _mm256_add_ps(sr, _mm256_mul_ps(_mm256_loadu_ps(at + pitch), wt));
        sg = _mm256_add_ps(sg, _mm256_mul_ps(_mm256_loadu_ps(at + 2 * pitch), wt));
        sb = _mm256_add_ps(sb, _mm256_mul_ps(_mm256_loadu_ps(at + 3 * pitch), wt));
    }
    _mm256_store_ps(acc, sw);
    _mm256_store_ps(acc + 8, sr);
    _mm256_store_ps(acc + 16, sg);
    _mm256_store_ps(acc + 24, sb);
}

constexpr int kGroups = kBlock / 8;

// a >= b ? a : b per lane, as MP_maxf takes it.
MP_TARGET_AVX2 inline __m256 maxOf(__m256 a, __m256 b) { return _mm256_blendv_ps(b, a, _mm256_cmp_ps(a, b, _CMP_GE_OQ)); }

// storeBalanced<false> of the n pixels from `at` on, from their sums
// (weight, red, green, blue, eight lanes each in acc): the same operations
// per lane; a lane whose window was empty keeps its source words.
MP_TARGET_AVX2 void storeBalancedEight(const State &st, std::size_t at, int n, const float *acc)
{
    const __m256 sw = _mm256_load_ps(acc);
    const __m256 one = _mm256_set1_ps(1.0f), zero = _mm256_setzero_ps();
    __m256 mean[3];
    for (int c = 0; c < 3; ++c)
        mean[c] = _mm256_i32gather_ps(g_workTable, mp_simd::code16(_mm256_div_ps(_mm256_load_ps(acc + 8 * (c + 1)), sw)),
                                      4);
    const __m256 M = maxOf(maxOf(mean[0], mean[1]), mean[2]);
    const __m256 f = _mm256_and_ps(_mm256_div_ps(one, M), _mm256_cmp_ps(M, zero, _CMP_GT_OQ));
    __m256 nrm[3];
    for (int c = 0; c < 3; ++c)
        nrm[c] = _mm256_mul_ps(mean[c], f);
    const __m256 b = _mm256_add_ps(
        _mm256_mul_ps(_mm256_add_ps(_mm256_add_ps(nrm[0], nrm[1]), nrm[2]), _mm256_set1_ps(0.33333f)), one);
    const __m256 s = _mm256_set1_ps(st.s), keep = _mm256_set1_ps(1.0f - st.s);
    __m256 colour[3];
    mp_rgb48lanes::channels(st.source + at * 3, mp_rgb48lanes::loadMasks(), colour);
    alignas(32) std::int32_t codes[3][8];
    for (int c = 0; c < 3; ++c) {
        const __m256 d = _mm256_sub_ps(b, nrm[c]);
        const __m256 gain = _mm256_mul_ps(d, d);
        const __m256 v = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(gain, s), keep),
                                       _mm256_mul_ps(colour[c], _mm256_set1_ps(kInv65535)));
        // clampUnit: 0 unless above 0, 1 above 1.
        const __m256 held = _mm256_and_ps(_mm256_blendv_ps(v, one, _mm256_cmp_ps(v, one, _CMP_GT_OQ)),
                                          _mm256_cmp_ps(v, zero, _CMP_GT_OQ));
        _mm256_store_si256(reinterpret_cast<__m256i *>(codes[c]),
                           mp_simd::code16(_mm256_mul_ps(held, _mm256_set1_ps(65535.0f))));
    }
    alignas(32) float weight[8];
    _mm256_store_ps(weight, sw);
    const unsigned short *src = st.source + at * 3;
    unsigned short *out = st.result + at * 3;
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            out[3 * i + c] = weight[i] > 0.0f ? (unsigned short)codes[c][i] : src[3 * i + c];
}

// The rows y0, y0 + step, .. below yend, columns xb .. xe - 1, eight pixels
// at a time (the last group's lanes past xe are computed and dropped).
template <bool Full>
void classRows(const State &st, const ClassTile &t, SampleList &list, int y0, int yend, int xb, int xe, int reach)
{
    const MP_FamilyState &win = *st.window;
    const int w = st.width, s = MP_max(1, win.loopStep);
    const int groups = (xe - xb + 7) / 8;
    alignas(32) float acc[kGroups][32];
    std::int32_t centres[kGroups][8];
    for (int y = y0; y < yend; y += s) {
        listSamples(list, win, t, y);
        const std::size_t rowAt = std::size_t(y) * std::size_t(w);
        for (int g = 0; g < groups; ++g) {
            const int x = xb + 8 * g, n = MP_min(8, xe - x);
            for (int i = 0; i < 8; ++i)
                centres[g][i] = i < n ? win.luminance[rowAt + std::size_t(x + i)] : 0;
            std::fill(acc[g], acc[g] + 32, 0.0f);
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
            if (!Full && n == 8) {
                storeBalancedEight(st, rowAt + std::size_t(x), n, acc[g]);
                continue;
            }
            for (int i = 0; i < n; ++i)
                storeBalanced<Full>(st, x + i, y, rowAt + std::size_t(x + i), acc[g][i], acc[g][8 + i],
                                    acc[g][16 + i], acc[g][24 + i]);
        }
    }
}

// The band class by class over blocks of columns; false (nothing written)
// when the tile cannot be had.
template <bool Full>
bool tiledRows(const TaskFuncParams &job, const State &st)
{
    const MP_FamilyState &win = *st.window;
    const int w = st.width, s = MP_max(1, win.loopStep);
    const int bandRows = job.yend - job.ystart;
    if (bandRows <= 0)
        return true;
    int reach = 0; // widest window row: pixels this far from both sides have their window inside
    for (int dy = -win.radius; dy <= win.radius; ++dy)
        reach = MP_max(reach, win.halfWidth[MP_NBH_KERNEL_MAX + dy]);
    const int span = MP_min(kBlock, w);
    const int pitch = (((span + 7) / 8) * 8 + 2 * reach + 7) / 8 * 8;
    const int maxRows = (bandRows + 2 * win.radius) / s + 2;
    const int maxWindowRows = 2 * win.radius / s + 1;
    const std::int64_t maxSamples = std::int64_t(maxWindowRows) * maxWindowRows;
    const std::int64_t floats = std::int64_t(maxRows) * 4 * pitch + pitch;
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
            fillTile(t, win, job.ystart + r, job.yend);
            classRows<Full>(st, t, list, job.ystart + r, job.yend, xb, xe, reach);
        }
    }
    std::free(data);
    return true;
}
#endif

template <bool Full>
void worker(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
#if MP_HAVE_AVX2_TARGET
    if (!st.window->panorama && MP_fastPaths() && MP_cpuHasAvx2() && tiledRows<Full>(job, st))
        return;
#endif
    const int w = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const MP_float3 c0 = readPixel01(st.source + at * 3);
            unsigned short *out = st.result + at * 3;
            float v = 1.0f;
            if (Full && st.geometryNeeded) {
                v = MP_getGeometryOpacity(x, y, w, st.height, kGeometryRow, st.params);
                if (!(v > 0.0f)) {
                    storePixel01(out, c0);
                    continue;
                }
            }
            MP_float3 r = c0;
            if (!balance(st, x, y, at, c0, r)) {
                // No sample in the window (a one-pixel-wide panorama): keep the pixel.
                const unsigned short *sp = st.source + at * 3;
                out[0] = sp[0];
                out[1] = sp[1];
                out[2] = sp[2];
                continue;
            }
            if (Full) {
                MP_blendLayerMethodOpacity(c0, r, st.layerMode, st.opacity);
                if (v < 1.0f)
                    MP_mixRGB(c0, r, v);
            } else {
                r = {clampUnit(r.x), clampUnit(r.y), clampUnit(r.z)};
            }
            storePixel01(out, r);
        }
}

} // namespace mplocalwb
} // namespace

void MP_localWhitebalanceGains(const float mean[3], float gain[3])
{
    const float M = MP_maxf(MP_maxf(mean[0], mean[1]), mean[2]);
    const float f = M > 0.0f ? 1.0f / M : 0.0f;
    const float n[3] = {mean[0] * f, mean[1] * f, mean[2] * f};
    const float b = (n[0] + n[1] + n[2]) * 0.33333f + 1.0f;
    for (int c = 0; c < 3; ++c)
        gain[c] = (b - n[c]) * (b - n[c]);
}

int MP_calcPixelLocalWhitebalance(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    using namespace mplocalwb;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    int radius = 1, step = 1;
    mp_nbh::neighbourhoodRadius(MP_paramValue(params, 0, 0), 500, params, &radius, &step);
    const float s = MP_paramValue(params, 1, 0) * 0.45f;

    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *result = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    if (!result)
        return -1;
    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    if (!plane)
        return -1;
    if (prepareGeometry(width, height, kGeometryRow, params) != 0) {
        std::free(plane);
        return -1;
    }

    const int T = threadCount();
    MP_FamilyState &win = MP_familyState;
    win.width = width;
    win.height = height;
    win.source = src;
    win.luminance = plane;
    win.radius = radius;
    win.loopStep = step;
    win.weightScale = mp_nbh::gaussWeightScale(radius);
    win.panorama = MP_UI_GetPanoramaMode() != 0;
    mp_nbh::boundHalfWidths(win, params);
    mp_nbh::runRowSchedule(&MP_calcLuminancePlaneBand, params, height, T);
    mp_nbh::runOffsetSchedule(&MP_fillKernelWeightRows, params, radius, T);
    runTablePass(tableTask, nullptr, params, T);

    State &st = g_state;
    st = State{};
    st.window = &win;
    st.source = src;
    st.result = result;
    st.width = width;
    st.height = height;
    st.s = s;
    st.layerMode = safeInt(params->p[2][0]);
    st.opacity = MP_paramValue(params, 2, 1, 0.0f, 100.0f) * 0.01f;
    st.geometryNeeded = params->geometry_needed;
    st.params = params;
    const bool full = st.geometryNeeded != 0 || st.layerMode > 0 || st.opacity < 1.0f;
    runChunks(full ? worker<true> : worker<false>, &st, params, width, height, 64, true, 1);
    std::memcpy(dst, result, std::size_t(pixels) * 6);
    std::free(plane);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "MP_operatordescriptor.h"

MP_OperatorList MP_operators_localwhitebalance()
{
    static constexpr MP_NeutralCondition kLocalWhitebalanceOff[] = {MP_neutralZero(1, 2)};
    static constexpr MP_NeutralRule kLocalWhitebalanceOffRule{5, kLocalWhitebalanceOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLocalWhitebalance", .run = MP_calcPixelLocalWhitebalance, .halo = MP_haloRadius(500),
         .geometryRow = 3, .neutral = &kLocalWhitebalanceOffRule, .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
