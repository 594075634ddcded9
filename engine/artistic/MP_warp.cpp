// Warp: every pixel becomes the average of the pixels on the ray from it
// towards a centre point, brightened by a glow term and blended in by a
// masking curve over the pixel's luminance. Rays cross band borders, so the
// bands write a scratch image that is copied to the destination at the end.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_buffers.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_fillcurvetablerow3.h"
#include "engine/frames/MP_nbhtoolkit.h"

#include "engine/shared/MP_fastpaths.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

void MP_calcCurveTableWorker(TaskFuncParams job) { MP_MT_FillCurveTableRow3(job); }

namespace {
namespace mpwarp {

using namespace mp_artistic;

// State: the warp record (its centre already held inside the image).

// The ray of pixel (x, y): m samples after the pixel itself (none for m <= 1),
// each step moving the position by the share s of its way to the centre.
struct Ray {
    int m;
    float s;
};

inline Ray rayOf(const ArtState &st, int x, int y)
{
    const float cx = st.warp.cx, cy = st.warp.cy;
    const float dist = std::sqrt((cx - float(x)) * (cx - float(x)) + (cy - float(y)) * (cy - float(y)));
    const int n = MP_max(int(st.warp.len * 10.0f), 1);
    const int m = int(float(n) / st.warp.diagonal * dist);
    const int count = MP_max(m, 1);
    return {m, m > 1 ? float(n) * 0.0003f / float(count) : 0.0f};
}

// The ray average `sum / count` glowed, blended and held back by the masking
// curve over the luminance of the source colour c.
inline MP_float3 finishColour(const ArtState &st, const unsigned *sum, int m, const MP_float3 &c)
{
    const int count = MP_max(m, 1);
    const float inv = 0.000015259022f / float(count);
    const MP_float3 a{float(sum[0]) * inv, float(sum[1]) * inv, float(sum[2]) * inv};
    const float gw = st.warp.w;
    const MP_float3 gc{MP_minf((a.x * a.x + c.x * c.x) * 0.707f, 1.0f), MP_minf((a.y * a.y + c.y * c.y) * 0.707f, 1.0f),
                       MP_minf((a.z * a.z + c.z * c.z) * 0.707f, 1.0f)};
    const MP_float3 rc{gw * gc.x + (1.0f - gw) * a.x, gw * gc.y + (1.0f - gw) * a.y, gw * gc.z + (1.0f - gw) * a.z};
    const MP_Params *p = st.params;
    const float lum = p->lumr * c.x + p->lumg * c.y + p->lumb * c.z;
    const float k = MP_curveTable[MP_clamp(mp_nbh::safeTrunc(lum * 65535.0f), 0, 65535)];
    return {k * rc.x + (1.0f - k) * c.x, k * rc.y + (1.0f - k) * c.y, k * rc.z + (1.0f - k) * c.z};
}

// One pixel's ray walked alone: a serial chain of position updates.
inline MP_float3 warpColour(const ArtState &st, int x, int y, const MP_float3 &c)
{
    const unsigned short *src = st.source;
    const std::size_t w = std::size_t(st.width);
    const unsigned short *own = src + (std::size_t(y) * w + std::size_t(x)) * 3;
    const Ray ray = rayOf(st, x, y);
    unsigned sum[3] = {own[0], own[1], own[2]};
    float px = float(x), py = float(y);
    for (int i = 1; i < ray.m; ++i) {
        px += (st.warp.cx - px) * ray.s;
        py += (st.warp.cy - py) * ray.s;
        const unsigned short *q = src + (std::size_t(int(py)) * w + std::size_t(int(px))) * 3;
        sum[0] += q[0];
        sum[1] += q[1];
        sum[2] += q[2];
    }
    return finishColour(st, sum, ray.m, c);
}

struct Warp {
    static MP_float3 effect(const ArtState &st, int x, int y, const MP_float3 &S) { return warpColour(st, x, y, S); }
};

// --- grouped rays ------------------------------------------------------------------
// The rays of neighbouring pixels are walked together, so their independent
// update chains overlap instead of each waiting on its own latency. Every
// lane repeats its pixel's float operations in the plain order (no fused
// multiply-add); a lane whose ray has ended reads nothing more. The samples
// are added as integers, whose sum is the same in any order.

constexpr int kGroup = 16; // pixels walked together
constexpr int kChunk = 32; // pixels of a row whose sums are gathered before they are finished

// Portable lanes: the chains of the group are independent, so the processor
// overlaps them.
void groupSumsPortable(const ArtState &st, int x0, int y, const Ray *rays, int mmax, unsigned *sums)
{
    const unsigned short *src = st.source;
    const std::size_t w = std::size_t(st.width);
    float px[kGroup], py[kGroup];
    for (int l = 0; l < kGroup; ++l) {
        px[l] = float(x0 + l);
        py[l] = float(y);
    }
    for (int i = 1; i < mmax; ++i) {
        for (int l = 0; l < kGroup; ++l) {
            if (i >= rays[l].m)
                continue;
            px[l] += (st.warp.cx - px[l]) * rays[l].s;
            py[l] += (st.warp.cy - py[l]) * rays[l].s;
            const unsigned short *q = src + (std::size_t(int(py[l])) * w + std::size_t(int(px[l]))) * 3;
            sums[3 * l] += q[0];
            sums[3 * l + 1] += q[1];
            sums[3 * l + 2] += q[2];
        }
    }
}

#if MP_HAVE_AVX2_TARGET
// AVX2 lanes: the positions of the sixteen rays are advanced eight at a time
// for a block of steps, and their sample indices kept; then the samples of
// the block are added with plain loads (processors gather scattered 16-bit
// values more slowly than they load them one by one). The picture's sample
// indices fit 32 bits (checked by the caller).
struct Lanes8 {
    __m256 px, py, s;
};

MP_TARGET_AVX2 inline Lanes8 startLanes(int x0, int y, const Ray *rays)
{
    alignas(32) float sv[8];
    for (int l = 0; l < 8; ++l)
        sv[l] = rays[l].s;
    Lanes8 v;
    v.s = _mm256_load_ps(sv);
    v.px = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(x0), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)));
    v.py = _mm256_set1_ps(float(y));
    return v;
}

// One step of eight rays; the index of each ray's sample (in values) to `at`
// and returned.
MP_TARGET_AVX2 inline __m256i stepLanes(Lanes8 &v, __m256 cx, __m256 cy, __m256i w3, int *at)
{
    v.px = _mm256_add_ps(v.px, _mm256_mul_ps(_mm256_sub_ps(cx, v.px), v.s));
    v.py = _mm256_add_ps(v.py, _mm256_mul_ps(_mm256_sub_ps(cy, v.py), v.s));
    const __m256i ix = _mm256_cvttps_epi32(v.px);
    const __m256i iy = _mm256_cvttps_epi32(v.py);
    const __m256i at8 = _mm256_add_epi32(_mm256_mullo_epi32(iy, w3), _mm256_add_epi32(ix, _mm256_add_epi32(ix, ix)));
    _mm256_store_si256(reinterpret_cast<__m256i *>(at), at8);
    return at8;
}

// The samples of one step of all sixteen rays, two rays to a register: each
// sample's three words are widened and added at once from one 8-byte load,
// whose fourth word (the next pixel's red) lands in a lane that is thrown
// away. Walking the rays side by side keeps the loads of a step within a
// row or two of the picture (few pages, few cache lines) instead of running
// one ray through a new row at every load.
MP_TARGET_AVX2 inline void addStep(const unsigned short *src, const int *at, __m256i *acc)
{
#pragma GCC unroll 8
    for (int p = 0; p < kGroup / 2; ++p) {
        std::uint64_t hi;
        std::memcpy(&hi, src + at[2 * p + 1], sizeof hi);
        const __m128i lo = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(src + at[2 * p]));
        const __m128i two = _mm_insert_epi64(lo, static_cast<long long>(hi), 1);
        acc[p] = _mm256_add_epi32(acc[p], _mm256_cvtepu16_epi32(two));
    }
}

// The samples of a step a few steps ahead are asked for early: each step
// of the rays is in another row of the picture, usually not in the nearest
// cache, and the lanes' samples of a step lie on one to three cache lines
// between the first and the last lane.
constexpr int kAhead = 8;
// (Forced inline: out of line, a function that only prefetches counts as
// having no effect and its calls are dropped.)
MP_TARGET_AVX2 __attribute__((always_inline)) inline void prefetchStep(const unsigned short *src, const int *at)
{
    _mm_prefetch(reinterpret_cast<const char *>(src + at[0]), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char *>(src + at[kGroup / 2]), _MM_HINT_T0);
    _mm_prefetch(reinterpret_cast<const char *>(src + at[kGroup - 1] + 3), _MM_HINT_T0);
}

MP_TARGET_AVX2 void groupSumsAvx2(const ArtState &st, int x0, int y, const Ray *rays, int mmax, unsigned *sums)
{
    constexpr int kSteps = 64;
    alignas(32) int at[2][kSteps][kGroup];
    const unsigned short *src = st.source;
    const __m256 cx = _mm256_set1_ps(st.warp.cx), cy = _mm256_set1_ps(st.warp.cy);
    const __m256i w3 = _mm256_set1_epi32(st.width * 3);
    const int last = (st.width * st.height - 1) * 3;
    int mmin = rays[0].m;
    for (int l = 1; l < kGroup; ++l)
        mmin = MP_min(mmin, rays[l].m);
    Lanes8 a = startLanes(x0, y, rays), b = startLanes(x0 + 8, y, rays + 8);
    __m256i acc[kGroup / 2];
    for (__m256i &v : acc)
        v = _mm256_setzero_si256();

    // Block `cur` holds the indices of steps i0 .. i0 + steps - 1; the steps
    // of the next block are taken while its samples are added, so that the
    // position chains overlap with the loads. `top` is the largest index of
    // the block.
    int cur = 0, i0 = 1;
    int steps = MP_min(kSteps, mmax - i0);
    __m256i top = _mm256_setzero_si256();
    for (int k = 0; k < steps; ++k)
        top = _mm256_max_epi32(top, _mm256_max_epi32(stepLanes(a, cx, cy, w3, at[0][k]),
                                                     stepLanes(b, cx, cy, w3, at[0][k] + 8)));
    for (;;) {
        const int next0 = i0 + steps;
        const int nextSteps = next0 < mmax ? MP_min(kSteps, mmax - next0) : 0;
        // Steps every ray reads (a ray reads its samples i < m only), unless a
        // sample of the block is the picture's very last pixel, whose 8-byte
        // load would pass the buffer's end: then every sample of the block is
        // added one ray at a time below, that pixel word by word.
        const bool reachesEnd = _mm256_movemask_epi8(_mm256_cmpgt_epi32(top, _mm256_set1_epi32(last - 1))) != 0;
        const int common = reachesEnd ? 0 : MP_clamp(mmin - i0, 0, steps);
        const int both = MP_min(common, nextSteps);
        __m256i nextTop = _mm256_setzero_si256();
        for (int k = 0; k < both; ++k) {
            nextTop = _mm256_max_epi32(nextTop, _mm256_max_epi32(stepLanes(a, cx, cy, w3, at[cur ^ 1][k]),
                                                                 stepLanes(b, cx, cy, w3, at[cur ^ 1][k] + 8)));
            // A full block comes before every other, so the steps ahead that
            // pass its end are steps of the next block already taken.
            prefetchStep(src, k + kAhead < steps ? at[cur][k + kAhead] : at[cur ^ 1][k + kAhead - steps]);
            addStep(src, at[cur][k], acc);
        }
        for (int k = both; k < common; ++k) {
            prefetchStep(src, at[cur][MP_min(k + kAhead, steps - 1)]);
            addStep(src, at[cur][k], acc);
        }
        for (int k = both; k < nextSteps; ++k)
            nextTop = _mm256_max_epi32(nextTop, _mm256_max_epi32(stepLanes(a, cx, cy, w3, at[cur ^ 1][k]),
                                                                 stepLanes(b, cx, cy, w3, at[cur ^ 1][k] + 8)));
        // The remaining samples of the rays that go on past `common`.
        for (int l = 0; l < kGroup; ++l) {
            const int end = MP_min(steps, rays[l].m - i0);
            if (end <= common)
                continue;
            __m128i one = _mm_setzero_si128();
            unsigned r = 0, g = 0, bl = 0;
            for (int k = common; k < end; ++k) {
                const int ix = at[cur][k][l];
                const unsigned short *q = src + ix;
                if (ix < last) [[likely]] {
                    one = _mm_add_epi32(one, _mm_cvtepu16_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(q))));
                } else {
                    r += q[0];
                    g += q[1];
                    bl += q[2];
                }
            }
            sums[3 * l] += r + unsigned(_mm_extract_epi32(one, 0));
            sums[3 * l + 1] += g + unsigned(_mm_extract_epi32(one, 1));
            sums[3 * l + 2] += bl + unsigned(_mm_extract_epi32(one, 2));
        }
        if (nextSteps == 0)
            break;
        i0 = next0;
        steps = nextSteps;
        cur ^= 1;
        top = nextTop;
    }
    for (int p = 0; p < kGroup / 2; ++p) {
        alignas(32) unsigned v[8];
        _mm256_store_si256(reinterpret_cast<__m256i *>(v), acc[p]);
        for (int c = 0; c < 3; ++c) {
            sums[3 * (2 * p) + c] += v[c];
            sums[3 * (2 * p + 1) + c] += v[4 + c];
        }
    }
}
#endif

bool useAvx2Lanes(const ArtState &st)
{
    // The gathers index samples with 32-bit integers.
    const bool fits = std::int64_t(st.width) * std::int64_t(st.height) * 3 < (std::int64_t(1) << 31);
    return MP_HAVE_AVX2_TARGET && fits && MP_useAvx2();
}

// Ray sums and sample counts of pixels x0 .. x0 + n - 1 of row y (n <= kChunk).
void chunkSums(const ArtState &st, bool avx2, int x0, int y, int n, unsigned *sums, Ray *rays)
{
    const unsigned short *own = st.source + (std::size_t(y) * std::size_t(st.width) + std::size_t(x0)) * 3;
    for (int l = 0; l < n; ++l) {
        rays[l] = rayOf(st, x0 + l, y);
        sums[3 * l] = own[3 * l];
        sums[3 * l + 1] = own[3 * l + 1];
        sums[3 * l + 2] = own[3 * l + 2];
    }
    // Lanes past the row's end stay at a pixel of the row and read nothing.
    for (int l = n; l < (n + kGroup - 1) / kGroup * kGroup; ++l) {
        rays[l] = {0, 0.0f};
        sums[3 * l] = sums[3 * l + 1] = sums[3 * l + 2] = 0;
    }
    for (int g = 0; g < n; g += kGroup) {
        int mmax = 0;
        for (int l = 0; l < kGroup; ++l)
            mmax = MP_max(mmax, rays[g + l].m);
        if (mmax <= 1)
            continue;
#if MP_HAVE_AVX2_TARGET
        if (avx2) {
            groupSumsAvx2(st, x0 + g, y, rays + g, mmax, sums + 3 * g);
            continue;
        }
#endif
        groupSumsPortable(st, x0 + g, y, rays + g, mmax, sums + 3 * g);
    }
}

template <bool Layer> void warpGrouped(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const bool avx2 = useAvx2Lanes(st);
    unsigned sums[3 * kChunk];
    Ray rays[kChunk];
    // Column chunks outside, the piece's rows inside: the rays of a chunk's
    // rows fan over nearly the same wedge of the picture towards the centre,
    // which then stays in cache from one row to the next.
    for (int x0 = 0; x0 < st.width; x0 += kChunk) {
        const int n = MP_min(kChunk, st.width - x0);
        for (int y = job.ystart; y < job.yend; ++y) {
            const std::size_t row = std::size_t(y) * std::size_t(st.width);
            chunkSums(st, avx2, x0, y, n, sums, rays);
            for (int l = 0; l < n; ++l) {
                const std::size_t at = (row + std::size_t(x0 + l)) * 3;
                const unsigned short *sp = st.source + at;
                unsigned short *dp = st.destination + at;
                if constexpr (Layer) {
                    layerPixel(st, x0 + l, y, sp, dp,
                               [&](const MP_float3 &S) { return finishColour(st, sums + 3 * l, rays[l].m, S); });
                } else {
                    const MP_float3 c{float(sp[0]) * MP_INV65535, float(sp[1]) * MP_INV65535,
                                      float(sp[2]) * MP_INV65535};
                    const MP_float3 e = finishColour(st, sums + 3 * l, rays[l].m, c);
                    storeRGB(dp, e);
                }
            }
        }
    }
}

} // namespace mpwarp
} // namespace

int MP_calcPixelWarp(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    using namespace mpwarp;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const std::int64_t bytes = std::int64_t(width) * std::int64_t(height) * 6;
    auto *scratch = static_cast<unsigned short *>(MP_getScratchBuffer(bytes));
    if (!scratch)
        return -1;
    ArtState &st = familyState();
    if (const int rc = begin(st, width, height, src, scratch, params, 4, 5))
        return rc;
    const int t = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    MP_runBands(&MP_calcCurveTableWorker, job, 65536, MP_min(16, t));

    st.warp.len = MP_paramValue(params, 0, 0) * 500.0f + 1.0f;
    st.warp.w = MP_paramValue(params, 1, 0);
    float cx = float(width) * MP_paramValue(params, 2, 0);
    float cy = float(height) * MP_paramValue(params, 2, 1);
    if (cx >= float(width))
        cx = float(width - 1);
    if (cy >= float(height))
        cy = float(height - 1);
    st.warp.cx = cx;
    st.warp.cy = cy;
    st.warp.diagonal = std::sqrt(float(width) * float(width) + float(height) * float(height));

    const int groups = MP_max(1, int(float(height) / float(64 * t) * 8.0f));
    if (MP_fastPaths()) {
        // Every row depends on the source alone, so the rows go out in pieces
        // to whichever worker is free: a core busy with something else holds
        // up one piece instead of a wave.
        MP_runRowPieces(needsLayer(st) ? &warpGrouped<true> : &warpGrouped<false>, job, height, t, groups, true, 1);
    } else {
        MP_runBandWaves(needsLayer(st) ? &layerWorker<Warp> : &plainWorker<Warp>, job, height, t, groups, true, 1);
    }
    std::memcpy(dst, scratch, std::size_t(bytes));
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_warp()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelWarp", .place = 208, .run = MP_calcPixelWarp, .placement = MP_Placement::OpenCL,
         .flags = MP_OP_WHOLE_IMAGE, .halo = MP_haloRadius(500), .splineRow = 3, .geometryRow = 5,
         .openCL = MP_OpenCLBody::OwnGuard},
    };
    return kOperators;
}
