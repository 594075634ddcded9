#include "engine/colour/MP_analoggrain.h"

#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_grainframe.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_fastpaths.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

namespace {
namespace mpanalog {

using namespace mp_colour;

constexpr int kLayers = 7;

// Rows of one strip: a finishing worker lays the copies of one strip of its
// rows at a time, so that a layer's rows and their sums stay in the core's
// cache until its pixels are finished.
constexpr int kStripRows = 24;

// One layer's grid: the size of its copies and, per row of cells, the row's
// centre and the layer's seed at the row's first draw.
struct Layer {
    float f = 1.0f;
    float dX = 0.0f, dY = 0.0f;
    int reach = 0;
    std::vector<float> rowY;
    std::vector<unsigned> rowSeed;
};

struct StampJob {
    int width = 0;
    int height = 0;
    const unsigned short *stamp = nullptr;
    int stampWidth = 0;
    int stampHeight = 0;
    float q = 0.0f;
    bool avx2 = false; // rows of a copy eight columns at a time
    Layer layers[kLayers];
    // Per finishing worker (job.index): one layer's strip, 16-bit, and the
    // strip's sums over the layers.
    unsigned short *layerStrips = nullptr;
    int *sumStrips = nullptr;
    MP_WorkerFunc finish = nullptr;
    const GrainState *grain = nullptr;
};
StampJob g_stamps;

// v modulo n, 0..n-1; the common cases without a division.
inline int wrap(int v, int n)
{
    if (v >= 0) {
        if (v < n)
            return v;
        if (v < 2 * n)
            return v - n;
    } else if (v >= -n) {
        return v + n;
    }
    v %= n;
    return v < 0 ? v + n : v;
}

constexpr unsigned kDrawMul = 214013u, kDrawAdd = 2531011u;

inline int nextDraw(unsigned &s)
{
    s = s * kDrawMul + kDrawAdd;
    return int((s >> 16) & 0x7FFF) - 16383;
}

// Whether rows lo..hi, wrapped round the image height h, meet rows b0..b1-1.
inline bool rowsMeetBand(int lo, int hi, int h, int b0, int b1)
{
    if (hi - lo + 1 >= h)
        return true;
    const int a = wrap(lo, h), e = a + (hi - lo); // a..e, e may pass h
    return (a < b1 && e >= b0) || (a < b1 + h && e >= b0 + h);
}

// The layers' grids, their copies' sizes and the seed of every row of cells:
// each layer's copies are laid in the one order of its grid (rows of cells
// top to bottom, cells left to right), each cell drawing its three numbers
// from the layer's seed in turn.
void prepareLayers(StampJob &st, float size, const unsigned seeds[kLayers])
{
    const int w = st.width, h = st.height;
    float f = size;
    for (int k = 0; k < kLayers; ++k) {
        Layer &L = st.layers[k];
        f = 0.9f * f + 0.1f;
        L.f = f;
        L.dX = float(st.stampWidth) / (2.0f * f);
        L.dY = float(st.stampHeight) / (2.0f * f);
        // A copy's rows lie within 2 x f of its cell's centre row.
        L.reach = int(2.0f * f) + 2;
        // The draws of one row of cells, as one step of the seed.
        unsigned rowMul = 1u, rowAdd = 0u;
        for (float gx = -f; gx < float(w) + f; gx += 2.0f * f)
            for (int d = 0; d < 3; ++d) {
                rowMul *= kDrawMul;
                rowAdd = rowAdd * kDrawMul + kDrawAdd;
            }
        L.rowY.clear();
        L.rowSeed.clear();
        unsigned s = seeds[k];
        for (float gy = -f; gy < float(h) + f; gy += 2.0f * f) {
            L.rowY.push_back(gy);
            L.rowSeed.push_back(s);
            s = s * rowMul + rowAdd;
        }
    }
}

#if MP_HAVE_AVX2_TARGET
// One row of a copy at v[0..n-1], n <= 16, eight columns at a time: the
// texels at stampCol[0..n-1], times a, shifted, added and held to 0..65535
// as the plain loop does. Lanes from n on (any texel column of the stamp)
// add 0: v[n..15] are read and stored unchanged, and must lie in the row.
// The texel reads take 32 bits at each 16-bit texel: the stamp has a spare
// texel at its end.
MP_TARGET_AVX2 inline void stampRow16(unsigned short *v, const unsigned short *srow, const int *stampCol, int n, int a)
{
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i a8 = _mm256_set1_epi32(a);
    for (int h = 0; h < 2 && 8 * h < n; ++h) {
        const __m256i idx = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(stampCol + 8 * h));
        const __m256i keep = _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(n - 8 * h), lane),
                                              _mm256_set1_epi32(0xFFFF));
        const __m256i t = _mm256_and_si256(_mm256_i32gather_epi32(reinterpret_cast<const int *>(srow), idx, 2), keep);
        const __m256i add = _mm256_srai_epi32(_mm256_mullo_epi32(t, a8), 14);
        __m128i *p = reinterpret_cast<__m128i *>(v + 8 * h);
        const __m256i sum = _mm256_add_epi32(_mm256_cvtepu16_epi32(_mm_loadu_si128(p)), add);
        // Unsigned saturation of the pack is the hold to 0..65535.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi32(sum, sum), 0x08);
        _mm_storeu_si128(p, _mm256_castsi256_si128(packed));
    }
}
#endif

// Lays layer k's copies into rows b0..b1-1 of `out` (row b0 first, each
// starting at 32639): every copy that reaches into these rows, in the
// layer's order, so every pixel gets the same sums in the same order
// whatever the strips. Wide: rows of copies of at most 16 columns that lie
// in the picture's row, eight columns at a time (AVX2).
template <bool Wide>
__attribute__((always_inline)) inline void stampLayerRowsWith(const StampJob &st, int k, int b0, int b1,
                                                              unsigned short *out)
{
    const Layer &L = st.layers[k];
    const int W = st.stampWidth, H = st.stampHeight;
    const int w = st.width, h = st.height;
    const float f = L.f, dX = L.dX, dY = L.dY, q = st.q;
    const std::size_t cells = L.rowY.size();
    int imageCol[64];
    // Entries from n on keep a texel column of an earlier copy (or 0): the
    // eight-column rows read them and add nothing for them.
    int stampCol[64] = {};
    for (std::size_t r = 0; r < cells; ++r) {
        const float gy = L.rowY[r];
        const int gyi = int(std::floor(gy));
        if (!rowsMeetBand(gyi - L.reach, gyi + L.reach, h, b0, b1))
            continue;
        unsigned s = L.rowSeed[r];
        for (float gx = -f; gx < float(w) + f; gx += 2.0f * f) {
            const int r1 = nextDraw(s), r2 = nextDraw(s), r3 = nextDraw(s);
            const float cy = float(r2) * (f / 16384.0f) + gy;
            const int y0 = int(cy - f), y1 = int(cy + f);
            if (!rowsMeetBand(y0, y1, h, b0, b1))
                continue;
            const float cx = float(r1) * (f / 16384.0f) + gx;
            const std::int64_t a = std::int64_t(float(r3) * q);
            const int x0 = int(cx - f), x1 = int(cx + f);
            int n = 0;
            float X = float(W) / 2.0f + (cx - float(x0)) * dX;
            for (int x = x0; x <= x1 && n < 64; ++x, X -= dX, ++n) {
                imageCol[n] = wrap(x, w);
                stampCol[n] = MP_clamp(int(X), 0, W - 1);
            }
            const bool inRow = x0 >= 0 && x0 + n <= w; // imageCol[i] is x0 + i
            const bool narrow = a >= -32767 && a <= 32767;
            // The eight or sixteen values from x0 must lie in the row.
            const bool wide = Wide && inRow && narrow && n <= 16 && x0 + (n <= 8 ? 8 : 16) <= w;
            float Y = float(H) / 2.0f + (cy - float(y0)) * dY;
            for (int y = y0; y <= y1; ++y, Y -= dY) {
                const int wy = wrap(y, h);
                if (wy < b0 || wy >= b1)
                    continue;
                const unsigned short *srow = st.stamp + std::size_t(MP_clamp(int(Y), 0, H - 1)) * std::size_t(W);
                unsigned short *lrow = out + std::size_t(wy - b0) * std::size_t(w);
                // Sums that would pass either end stop there; wrapping round
                // would turn strong grain into speckles.
#if MP_HAVE_AVX2_TARGET
                if constexpr (Wide) {
                    if (wide) {
                        stampRow16(lrow + x0, srow, stampCol, n, int(a));
                        continue;
                    }
                }
#endif
                if (inRow && narrow) {
                    // The columns x0..x0+n-1 in order, the products in 32 bits
                    // (the same integers: a texel times |a| <= 32767 fits).
                    unsigned short *v = lrow + x0;
                    const int a32 = int(a);
                    for (int i = 0; i < n; ++i)
                        v[i] = (unsigned short)clamp16(int(v[i]) + ((int(srow[stampCol[i]]) * a32) >> 14));
                    continue;
                }
                for (int i = 0; i < n; ++i) {
                    unsigned short &v = lrow[imageCol[i]];
                    v = (unsigned short)clamp16(int(v) + int((std::int64_t(srow[stampCol[i]]) * a) >> 14));
                }
            }
        }
    }
}

void stampLayerRows(const StampJob &st, int k, int b0, int b1, unsigned short *out)
{
    stampLayerRowsWith<false>(st, k, b0, b1, out);
}

#if MP_HAVE_AVX2_TARGET
MP_TARGET_AVX2 void stampLayerRowsAvx2(const StampJob &st, int k, int b0, int b1, unsigned short *out)
{
    stampLayerRowsWith<true>(st, k, b0, b1, out);
}
#endif

// sum[i] += layer[i], eight values at a time where the machine has SSE2.
void addLayer(const unsigned short *layer, int *sum, std::size_t values)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= values; i += 8) {
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i *>(layer + i));
        __m128i *s = reinterpret_cast<__m128i *>(sum + i);
        _mm_storeu_si128(s, _mm_add_epi32(_mm_loadu_si128(s), _mm_unpacklo_epi16(l, zero)));
        _mm_storeu_si128(s + 1, _mm_add_epi32(_mm_loadu_si128(s + 1), _mm_unpackhi_epi16(l, zero)));
    }
#endif
    for (; i < values; ++i)
        sum[i] += int(layer[i]);
}

// One piece of rows of the finishing pass: strip by strip, the seven layers
// of the strip's rows, their sum, then the strip's pixels. Each layer is
// laid on its own and added to the sums before the next: a layer's copies
// touch only its own values.
void finishTask(TaskFuncParams job)
{
    const StampJob &st = *static_cast<const StampJob *>(job.shared);
    const int w = st.width;
    const std::size_t stripValues = std::size_t(kStripRows) * std::size_t(w);
    unsigned short *layer = st.layerStrips + std::size_t(job.index) * stripValues;
    int *sum = st.sumStrips + std::size_t(job.index) * stripValues;
    GrainState grain = *st.grain;
    grain.grainSum = sum;
    // Strips of equal height: a piece of 31 rows makes 16 and 15, not 24 and 7.
    const int rows = job.yend - job.ystart;
    const int strips = (rows + kStripRows - 1) / kStripRows;
    for (int j = 0; j < strips; ++j) {
        const int s0 = job.ystart + int(std::int64_t(rows) * j / strips);
        const int s1 = job.ystart + int(std::int64_t(rows) * (j + 1) / strips);
        const std::size_t values = std::size_t(s1 - s0) * std::size_t(w);
        for (int k = 0; k < kLayers; ++k) {
            std::fill(layer, layer + values, (unsigned short)0x7F7F);
#if MP_HAVE_AVX2_TARGET
            if (st.avx2)
                stampLayerRowsAvx2(st, k, s0, s1, layer);
            else
#endif
                stampLayerRows(st, k, s0, s1, layer);
            if (k == 0)
                for (std::size_t i = 0; i < values; ++i)
                    sum[i] = int(layer[i]) - 228473;
            else
                addLayer(layer, sum, values);
        }
        grain.grainOrigin = std::size_t(s0) * std::size_t(w);
        TaskFuncParams strip = job;
        strip.shared = &grain;
        strip.ystart = s0;
        strip.yend = s1;
        st.finish(strip);
    }
}

inline int grainAt(const GrainState &st, std::size_t at) { return st.grainSum[at - st.grainOrigin]; }

struct TintOffsets {
    static void get(const GrainState &st, std::size_t at, int g[3])
    {
        const std::int64_t L = grainAt(st, at);
        for (int c = 0; c < 3; ++c)
            g[c] = int((std::int64_t(st.tint14[c]) * L) >> 14);
    }
};

template <class Space>
struct TintValue {
    static void toSpace(const MP_float3 &o, float &h, float &s, float &v) { Space::toSpace(o, h, s, v); }
    static void get(const GrainState &st, std::size_t at, const MP_float3 &o, float H, float S, float V, MP_float3 &t)
    {
        const float L = float(grainAt(st, at));
        MP_float3 conv;
        Space::fromSpace(H, S, clampUnit(((V + 1.0f) * 0.5f * 4.0f * L) / 7.0f * (1.0f / 32767.0f) + V), conv);
        t.x = (1.0f - st.tint[0]) * o.x + st.tint[0] * conv.x;
        t.y = (1.0f - st.tint[1]) * o.y + st.tint[1] * conv.y;
        t.z = (1.0f - st.tint[2]) * o.z + st.tint[2] * conv.z;
    }
};

// Mode 0 RGB, 1 HSV, 2 HSL.
int analog(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, int mode)
{
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const int slot = textureSlotNumber(params, 0, MP_GRAIN_STAMP_FIRST_SLOT, MP_GRAIN_STAMP_COUNT - 1);
    const TextureView tex = textureSlot16(slot);
    const float c = MP_minf(std::pow(MP_paramValue(params, 1, 0), 0.5f), 32767.0f);
    const float scaling = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    const float f = std::pow(MP_paramValue(params, 2, 0), 1.5f) * 10.0f * scaling + 1.0f;
    const int J = int(MP_paramValue(params, 3, 0) * 1000.0f) - int(-253.0f * c);
    float tint[3];
    MP_analogGrainTint(params, tint);
    if (!tex.texels)
        return -1;

    const int T = threadCount(); // the finishing pass's workers, as runChunks has them
    const std::int64_t stripValues = std::int64_t(kStripRows) * std::int64_t(width) * T;
    // One spare texel: the eight-column rows read each texel as 32 bits.
    auto *stamp = static_cast<unsigned short *>(MP_malloc(std::int64_t(tex.width) * tex.height * 2 + 2));
    auto *strips = static_cast<unsigned char *>(stamp ? MP_getScratchBuffer(stripValues * 6) : nullptr);
    if (!strips || prepareGeometry(width, height, 7, params) != 0) {
        std::free(stamp);
        return -1;
    }
    grainMaskTablePass(params, 4);
    const std::size_t texels = std::size_t(tex.width) * std::size_t(tex.height);
    for (std::size_t i = 0; i < texels; ++i)
        stamp[i] = tex.texels[i * 3 + 1];
    stamp[texels] = 0;

    StampJob &sj = g_stamps;
    unsigned seeds[8] = {};
    initGrainSeeds(0, kLayers, J, seeds);
    sj.width = width;
    sj.height = height;
    sj.stamp = stamp;
    sj.stampWidth = tex.width;
    sj.stampHeight = tex.height;
    sj.q = (c / 7.0f) * kInv65535 * 32639.0f;
    sj.avx2 = MP_useAvx2();
    prepareLayers(sj, f, seeds);
    sj.sumStrips = reinterpret_cast<int *>(strips);
    sj.layerStrips = reinterpret_cast<unsigned short *>(strips + stripValues * 4);

    GrainState &st = g_grain;
    st = GrainState{};
    grainReadRows(st, params, width, height, 6, 7);
    st.source = src;
    st.destination = dst;
    for (int i = 0; i < 3; ++i) {
        st.tint[i] = tint[i];
        st.tint14[i] = int(tint[i] * 16384.0f);
    }
    sj.grain = &st;
    // The grain of a piece of rows is laid where its pixels are finished. The
    // waves and progress reports are grainMainPass's; the rows go out in
    // pieces, so that a core busy with something else holds up one piece of
    // rows instead of a band of every wave.
    if (mode == 0)
        sj.finish = grainNeedsFullWorker(st) ? grainRGBWorker<TintOffsets, true> : grainRGBWorker<TintOffsets, false>;
    else if (mode == 1)
        sj.finish = grainNeedsFullWorker(st) ? grainValueWorker<TintValue<HSVSpace>, true>
                                             : grainValueWorker<TintValue<HSVSpace>, false>;
    else
        sj.finish = grainNeedsFullWorker(st) ? grainValueWorker<TintValue<HSLSpace>, true>
                                             : grainValueWorker<TintValue<HSLSpace>, false>;
    TaskFuncParams job{};
    job.params = params;
    job.shared = &sj;
    job.xstart = 0;
    job.xend = width;
    MP_runRowPieces(finishTask, job, height, T, MP_max(1, height / (T * 64)), true, 8);
    std::free(stamp);
    return 0;
}

// --- the program's own stamps ------------------------------------------------------------

struct Lcg {
    unsigned s;
    float next() // 0..1
    {
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) * (1.0f / 16777216.0f);
    }
};

// Stamp k: six soft round grains of growing softness, six clumps of a few
// particles, six irregular grains whose edge is ruffled by a few harmonics.
// Every stamp fades to 0 at its border, so that overlapping copies join
// without seams.
void drawStamp(int k, int size, float *v)
{
    Lcg rng{unsigned(2654435761u * unsigned(k + 1))};
    const float half = float(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            v[y * size + x] = 0.0f;
    auto particle = [&](float px, float py, float radius, float weight, float ruffle, int lobes, float phase) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = (float(x) + 0.5f - px) / radius;
                const float dy = (float(y) + 0.5f - py) / radius;
                float r2 = dx * dx + dy * dy;
                if (ruffle > 0.0f) {
                    const float angle = std::atan2(dy, dx);
                    r2 *= 1.0f + ruffle * std::sin(float(lobes) * angle + phase);
                }
                v[y * size + x] += weight * std::exp(-2.0f * r2);
            }
    };
    const int family = k / 6, member = k % 6;
    if (family == 0) {
        particle(half, half, half * (0.35f + 0.08f * float(member)), 1.0f, 0.0f, 0, 0.0f);
    } else if (family == 1) {
        const int count = 3 + member;
        for (int i = 0; i < count; ++i)
            particle(half + (rng.next() - 0.5f) * half, half + (rng.next() - 0.5f) * half,
                     half * (0.15f + 0.15f * rng.next()), 0.5f + 0.5f * rng.next(), 0.0f, 0, 0.0f);
    } else {
        particle(half, half, half * (0.4f + 0.05f * float(member)), 1.0f, 0.25f + 0.05f * float(member),
                 3 + member, rng.next() * 6.2831853f);
    }
    float peak = 0.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (float(x) + 0.5f - half) / half, dy = (float(y) + 0.5f - half) / half;
            const float window = MP_maxf(0.0f, 1.0f - (dx * dx + dy * dy));
            float &t = v[y * size + x];
            t *= window * window;
            peak = MP_maxf(peak, t);
        }
    for (int i = 0; i < size * size; ++i)
        v[i] = peak > 0.0f ? v[i] / peak : 0.0f;
}

} // namespace mpanalog
} // namespace

void MP_analogGrainTint(const MP_Params *params, float tint[3])
{
    const float r = MP_paramValue(params, 5, 2), g = MP_paramValue(params, 5, 3), b = MP_paramValue(params, 5, 4);
    const float m = MP_maxf(MP_maxf(r, g), b);
    if (!(m > 0.0f)) {
        tint[0] = tint[1] = tint[2] = 1.0f;
        return;
    }
    tint[0] = r / m;
    tint[1] = g / m;
    tint[2] = b / m;
}

int MP_calcPixelAnalogGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                            MP_Params *params)
{
    return mpanalog::analog(width, height, src, dst, params, 0);
}

int MP_calcPixelAnalogHSVGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mpanalog::analog(width, height, src, dst, params, 1);
}

int MP_calcPixelAnalogHSLGrain(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                               MP_Params *params)
{
    return mpanalog::analog(width, height, src, dst, params, 2);
}

int MP_installGrainStamps()
{
    int placed = 0;
    float values[64 * 64];
    for (int k = 0; k < MP_GRAIN_STAMP_COUNT; ++k) {
        const int size = 24 + 8 * ((k * 5) % 6); // 24 .. 64 texels
        mpanalog::drawStamp(k, size, values);
        const int slot = MP_GRAIN_STAMP_FIRST_SLOT + k;
        if (MP_UI_AllocTextureSlot(slot, size, size, 6, 0) != 0)
            continue;
        auto *texels = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(slot));
        for (int i = 0; i < size * size; ++i) {
            const unsigned short g = (unsigned short)(int(values[i] * 65535.0f));
            texels[3 * i] = texels[3 * i + 1] = texels[3 * i + 2] = g;
        }
        ++placed;
    }
    return placed;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_analoggrain()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelAnalogGrain", .place = 122, .run = MP_calcPixelAnalogGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 7},
        {.name = "MP_calcPixelAnalogHSVGrain", .place = 123, .run = MP_calcPixelAnalogHSVGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 7},
        {.name = "MP_calcPixelAnalogHSLGrain", .place = 124, .run = MP_calcPixelAnalogHSLGrain,
         .flags = MP_OP_OWN_CURVE_ROWS, .halo = MP_haloFixed(0), .geometryRow = 7},
    };
    return kOperators;
}
