// Kaleidoscope and abstract painting: one neighbourhood step applied many
// times, alternating between two work images. The kaleidoscope folds the
// picture n times around a centre and stretches its contrast; the abstract
// painting lets every pixel take the colour of its most salient neighbour.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_resample.h"
#include "engine/settings/MP_limits.h"
#include "engine/composites/MP_bwcomposites.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mpkaleidoskop {

using namespace mp_artistic;

// Pass state: source = pass source, destination = pass destination,
// the kaleidoskop record.
void kaleidoskopWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const float *S = MP_getSineTable();
    const int w = st.width, h = st.height;
    const float k = 0.9995f / st.kaleidoskop.zoom;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = float(x) - st.kaleidoskop.cx, dy = float(y) - st.kaleidoskop.cy;
            const float r = std::sqrt(dx * dx + dy * dy) * k;
            const float phase = (std::atan2(dy, dx) + st.kaleidoskop.angleOffset + r * st.kaleidoskop.twist) * 10430.378f;
            const int i = int(phase);
            const float sx = st.kaleidoskop.cx - r * S[i & 0xFFFF];
            const float sy = st.kaleidoskop.cy + r * S[(i + 16384) & 0xFFFF];
            int s[3];
            MP_sampleTexel16WrapInt(sx, sy, w, h, st.source, &s[0], &s[1], &s[2]);
            const std::size_t at = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                st.destination[at + c] = (unsigned short)MP_clamp(MP_max(s[c], int(st.source[at + c])), 0, 65535);
        }
}

// Steering plane: half the chroma plus half the luminance (plane16).
void pointilizePlaneWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    auto *plane = const_cast<unsigned short *>(st.plane16);
    const std::size_t w = std::size_t(st.width);
    for (int y = job.ystart; y < job.yend; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * w + x;
            const unsigned short *p = st.source + i * 3;
            const int mx = MP_max(MP_max(int(p[0]), int(p[1])), int(p[2]));
            const int mn = MP_min(MP_min(int(p[0]), int(p[1])), int(p[2]));
            const unsigned lum =
                (unsigned(st.wr) * p[0] + unsigned(st.wg) * p[1] + unsigned(st.wb) * p[2]) >> 15;
            plane[i] = (unsigned short)MP_min(((mx - mn) >> 1) + int(lum), 65535);
        }
}

// One painting pass: n = c (mixing weight out of 256).
void pointilizeWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const int w = st.width, h = st.height;
    const unsigned c = unsigned(st.pointilize.smoothing), cc = 256u - c;
    static const int kOff[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *own = st.source + i * 3;
            unsigned short *out = st.destination + i * 3;
            if (y == 0 || x == 0 || y == h - 1 || x == w - 1) {
                out[0] = own[0];
                out[1] = own[1];
                out[2] = own[2];
                continue;
            }
            int best = st.plane16[i];
            std::size_t pick = i;
            for (const auto &o : kOff) {
                const std::size_t j = std::size_t(y + o[0]) * std::size_t(w) + std::size_t(x + o[1]);
                if (st.plane16[j] > best) {
                    best = st.plane16[j];
                    pick = j;
                }
            }
            const unsigned short *ch = st.source + pick * 3;
            for (int k = 0; k < 3; ++k)
                out[k] = (unsigned short)((c * own[k] + cc * ch[k]) >> 8);
        }
}

// --- faster forms -----------------------------------------------------------------------
// Both operators repeat one step whose geometry does not depend on the
// pixel values: the kaleidoscope samples every pass at the same positions,
// the painting picks every pass the same neighbour (the steering plane is
// not recomputed). The faster forms work that out once and then repeat
// only the value arithmetic of the plain passes.

// The wrapped read's axis, as the engine's wrapping bilinear read finds it.
struct WrapAxis {
    int i0, i1, f;
};

inline WrapAxis wrapAxis(float x, int size)
{
    const float fs = float(size);
    if (!(std::fabs(x) <= 10.0f * fs)) {
        x = std::fmod(x, fs);
        if (x != x)
            x = 0.0f;
    }
    while (x < 0.0f)
        x += fs;
    const int t = int(x);
    WrapAxis a;
    a.i0 = t;
    while (a.i0 >= size)
        a.i0 -= size;
    a.i1 = a.i0 + 1 == size ? 0 : a.i0 + 1;
    a.f = int((x - float(t)) * 16384.0f);
    return a;
}

// Where a pixel of every pass reads: the first of the four pixels, the two
// 14-bit weights, and in bit 14 of each weight whether the second column
// (row) wraps to the first.
struct Tap {
    std::uint32_t at;
    std::uint16_t fx, fy;
};

struct KaleidoTaps {
    Tap *taps;
};

// The table entries of pixels x0 .. x0 + n - 1 of row y, with the plain
// pass's arithmetic.
inline void kaleidoskopTapsOfSpan(const ArtState &st, Tap *taps, int y, std::size_t x0, std::size_t n)
{
    const float *S = MP_getSineTable();
    const int w = st.width, h = st.height;
    const float k = 0.9995f / st.kaleidoskop.zoom;
    Tap *t = taps + std::size_t(y) * std::size_t(w) + x0;
    for (std::size_t j = 0; j < n; ++j, ++t) {
        const int x = int(x0 + j);
        const float dx = float(x) - st.kaleidoskop.cx, dy = float(y) - st.kaleidoskop.cy;
        const float r = std::sqrt(dx * dx + dy * dy) * k;
        const float phase = (std::atan2(dy, dx) + st.kaleidoskop.angleOffset + r * st.kaleidoskop.twist) * 10430.378f;
        const int i = int(phase);
        const float sx = st.kaleidoskop.cx - r * S[i & 0xFFFF];
        const float sy = st.kaleidoskop.cy + r * S[(i + 16384) & 0xFFFF];
        const WrapAxis ax = wrapAxis(sx, w), ay = wrapAxis(sy, h);
        t->at = std::uint32_t(ay.i0) * std::uint32_t(w) + std::uint32_t(ax.i0);
        t->fx = std::uint16_t(ax.f | (ax.i1 != ax.i0 + 1 ? 0x4000 : 0));
        t->fy = std::uint16_t(ay.f | (ay.i1 != ay.i0 + 1 ? 0x4000 : 0));
    }
}

// Pixels x0 .. x0 + n - 1 of row y of one pass through the table.
inline void kaleidoskopTapSpan(const ArtState &st, const Tap *taps, int y, std::size_t x0, std::size_t n)
{
    const std::size_t w = std::size_t(st.width), h = std::size_t(st.height);
    const unsigned short *src = st.source;
    // Element steps to the second column and row, plain and wrapped.
    const std::ptrdiff_t colStep[2] = {3, -std::ptrdiff_t(w - 1) * 3};
    const std::ptrdiff_t rowStep[2] = {std::ptrdiff_t(w) * 3, -std::ptrdiff_t((h - 1) * w) * 3};
    const std::size_t at = std::size_t(y) * w + x0;
    const Tap *t = taps + at;
    const unsigned short *own = src + at * 3;
    unsigned short *out = st.destination + at * 3;
    for (std::size_t x = 0; x < n; ++x, ++t, own += 3, out += 3) {
        // The reads jump between source rows; asking for them a few pixels
        // early hides most of the wait.
        if (x + 8 < n) {
            const unsigned short *ahead = src + std::size_t(t[8].at) * 3;
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + rowStep[t[8].fy >> 14]);
        }
        const int fx = t->fx & 0x3FFF, fy = t->fy & 0x3FFF;
        const unsigned short *p00 = src + std::size_t(t->at) * 3;
        const unsigned short *p10 = p00 + colStep[t->fx >> 14];
        const std::ptrdiff_t down = rowStep[t->fy >> 14];
        const unsigned short *p01 = p00 + down, *p11 = p10 + down;
        for (int c = 0; c < 3; ++c) {
            const int c0 = (p00[c] * (16384 - fy) + p01[c] * fy) >> 14;
            const int c1 = (p10[c] * (16384 - fy) + p11[c] * fy) >> 14;
            const int s = (c0 * (16384 - fx) + c1 * fx) >> 14;
            out[c] = (unsigned short)MP_max(s, int(own[c]));
        }
    }
}

// One pass through the table; the first also fills the table as it goes.
template <bool Fill> void kaleidoskopTapPassWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    Tap *taps = static_cast<KaleidoTaps *>(job.buf1)->taps;
    const std::size_t w = std::size_t(st.width);
    // Output tiles: the samples of a tile lie in a turned tile of the pass
    // source, which stays in the cache, where a whole row would sample along
    // a slanted line touching a new source row at almost every pixel.
    constexpr int kTileRows = 16;
    constexpr std::size_t kTileColumns = 64;
    for (int y0 = job.ystart; y0 < job.yend; y0 += kTileRows) {
        const int y1 = MP_min(y0 + kTileRows, job.yend);
        for (std::size_t x0 = 0; x0 < w; x0 += kTileColumns) {
            const std::size_t n = w - x0 < kTileColumns ? w - x0 : kTileColumns;
            for (int y = y0; y < y1; ++y) {
                if (Fill)
                    kaleidoskopTapsOfSpan(st, taps, y, x0, n);
                kaleidoskopTapSpan(st, taps, y, x0, n);
            }
        }
    }
}

// The painting's choice per pixel: 0 keeps the pixel, 1..8 the neighbour of
// that place in the plain pass's order. Border pixels keep themselves.
struct PaintPicks {
    unsigned char *code;
    std::ptrdiff_t step[9]; // pixel offset of each choice
    int passes;
    int firstRow; // of the walk's current wave
};

[[gnu::always_inline]] inline void pointilizePickRowsBody(const ArtState &st, unsigned char *code, int y0, int y1)
{
    const int w = st.width, h = st.height;
    const unsigned short *plane = st.plane16;
    static const int kOff[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    for (int y = y0; y < y1; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(w);
        unsigned char *c = code + row;
        if (y == 0 || y == h - 1 || w < 3) {
            std::memset(c, 0, std::size_t(w));
            continue;
        }
        c[0] = 0;
        c[w - 1] = 0;
        int x = 1;
        typedef unsigned short v16u __attribute__((vector_size(32)));
        typedef unsigned char v16b __attribute__((vector_size(16)));
        for (; x + 16 <= w - 1; x += 16) {
            const std::size_t i = row + std::size_t(x);
            v16u best, pick = {};
            std::memcpy(&best, plane + i, sizeof best);
            for (int k = 0; k < 8; ++k) {
                v16u v;
                std::memcpy(&v, plane + std::ptrdiff_t(i) + std::ptrdiff_t(kOff[k][0]) * w + kOff[k][1], sizeof v);
                const auto more = v > best;
                best = more ? v : best;
                pick = more ? v16u{} + (unsigned short)(k + 1) : pick;
            }
            const v16b narrow = __builtin_convertvector(pick, v16b);
            std::memcpy(c + x, &narrow, sizeof narrow);
        }
        for (; x < w - 1; ++x) {
            const std::size_t i = row + std::size_t(x);
            int best = plane[i], pick = 0;
            for (int k = 0; k < 8; ++k) {
                const int v = plane[std::ptrdiff_t(i) + std::ptrdiff_t(kOff[k][0]) * w + kOff[k][1]];
                if (v > best) {
                    best = v;
                    pick = k + 1;
                }
            }
            c[x] = (unsigned char)pick;
        }
    }
}

void pointilizePickRows(const ArtState &st, unsigned char *code, int y0, int y1)
{
    pointilizePickRowsBody(st, code, y0, y1);
}

MP_TARGET_AVX2 void pointilizePickRowsAvx2(const ArtState &st, unsigned char *code, int y0, int y1)
{
    pointilizePickRowsBody(st, code, y0, y1);
}

void pointilizePickWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    unsigned char *code = static_cast<PaintPicks *>(job.buf1)->code;
    if (MP_HAVE_AVX2_TARGET && MP_useAvx2())
        pointilizePickRowsAvx2(st, code, job.ystart, job.yend);
    else
        pointilizePickRows(st, code, job.ystart, job.yend);
}

// Without smoothing (c = 0) a pass copies the chosen pixel of the pass
// before, so after N passes a pixel holds the source pixel reached by
// following the choices N times; a pixel that keeps itself ends the walk.
void pointilizeWalkWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const PaintPicks &pk = *static_cast<const PaintPicks *>(job.buf1);
    const std::size_t w = std::size_t(st.width);
    for (int y = pk.firstRow + job.ystart; y < pk.firstRow + job.yend; ++y) {
        const std::size_t row = std::size_t(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            std::ptrdiff_t at = std::ptrdiff_t(row + x);
            for (int n = pk.passes; n > 0; --n) {
                const unsigned k = pk.code[at];
                if (k == 0)
                    break;
                at += pk.step[k];
            }
            const unsigned short *from = st.source + std::size_t(at) * 3;
            unsigned short *out = st.destination + (row + x) * 3;
            out[0] = from[0];
            out[1] = from[1];
            out[2] = from[2];
        }
    }
}

// One smoothing pass (c > 0) through the choices.
void pointilizePickPassWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const PaintPicks &pk = *static_cast<const PaintPicks *>(job.buf1);
    const std::size_t w = std::size_t(st.width);
    const unsigned c = unsigned(st.pointilize.smoothing), cc = 256u - c;
    for (int y = job.ystart; y < job.yend; ++y) {
        const std::size_t row = std::size_t(y) * w;
        const unsigned short *own = st.source + row * 3;
        unsigned short *out = st.destination + row * 3;
        const unsigned char *code = pk.code + row;
        for (std::size_t x = 0; x < w; ++x, own += 3, out += 3) {
            const unsigned short *ch = own + pk.step[code[x]] * 3;
            out[0] = (unsigned short)((c * own[0] + cc * ch[0]) >> 8);
            out[1] = (unsigned short)((c * own[1] + cc * ch[1]) >> 8);
            out[2] = (unsigned short)((c * own[2] + cc * ch[2]) >> 8);
        }
    }
}

int weight(float share) { return share > 0.0f ? int(MP_minf(share, 1.0f) * 16384.0f) : 0; }

// The finish of both: the effect image laid over the source, or copied.
void finish(int width, int height, unsigned short *src, unsigned short *dst, unsigned short *effect,
            MP_Params *params, int comboRow, int geometryRow)
{
    MP_prepareGeometrySets(width, height, geometryRow, params);
    const int method = int(MP_paramValue(params, comboRow, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    const float opacity = MP_paramValue(params, comboRow, 1, 0.0f, 100.0f) * 0.01f;
    if (method > 0 || opacity < 1.0f || params->geometry_needed)
        MP_blendEffectLayerWorker(width, height, src, effect, dst, method, opacity, params);
    else
        MP_MT_CopyRGB48(effect, dst, width, height);
}

} // namespace mpkaleidoskop
} // namespace

int MP_calcPixelKaleidoskop(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp, int dstBpp,
                            MP_Params *params)
{
    using namespace mpkaleidoskop;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    const int n = int(MP_paramValue(params, 0, 0) * 13.0f + 3.05f + 0.001f);
    float psf = params->previewscalingfactor;
    if (!(psf > 0.001f))
        psf = 0.001f;
    const float twist = (1.0f - MP_paramValue(params, 1, 0) - 0.5f) * 0.0007f / MP_minf(psf, 1.0f);
    const float zoom = std::pow(MP_paramValue(params, 2, 0), 1.8f) + 1.0f;
    const float contrast = MP_paramValue(params, 3, 0);
    float t = MP_UI_GetFrameTime();
    if (!(t > -1.0e6f && t < 1.0e6f))
        t = 0.0f;
    const std::int64_t bytes = std::int64_t(width) * std::int64_t(height) * 6;
    auto *A = static_cast<unsigned short *>(MP_malloc(bytes));
    auto *B = static_cast<unsigned short *>(MP_malloc(bytes));
    auto copy = std::make_unique<MP_Params>();
    if (!A || !B) {
        std::free(A);
        std::free(B);
        return -1;
    }
    ArtState &st = freshState(width, height, params);
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    const int T = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    MP_runBands(&MP_calcSineTableWorker, job, 65536, T);
    st.kaleidoskop.angleOffset = (1.0f - (0.5f / float(n) * 2.0f + 0.5f) - 0.75f) * 2.0f * 3.1415927f + t * 0.37f;
    st.kaleidoskop.twist = twist;
    st.kaleidoskop.zoom = zoom;
    st.kaleidoskop.cx = float(width) * MP_paramValue(params, 4, 0);
    st.kaleidoskop.cy = float(height) * MP_paramValue(params, 4, 1);
    // The faster form reads the sample positions of every pass from a table.
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    KaleidoTaps taps{nullptr};
    if (MP_fastPaths() && pixels <= 0xFFFFFFFFull)
        taps.taps = static_cast<Tap *>(MP_malloc(std::int64_t(pixels * sizeof(Tap))));
    TaskFuncParams pass{};
    pass.params = params;
    pass.shared = &st;
    pass.buf1 = &taps;
    unsigned short *last = B;
    for (int j = 0; j < n; ++j) {
        st.source = j == 0 ? src : (j % 2 == 1 ? B : A);
        st.destination = j % 2 == 1 ? A : B;
        last = st.destination;
        if (taps.taps)
            MP_runRowPieces(j == 0 ? &kaleidoskopTapPassWorker<true> : &kaleidoskopTapPassWorker<false>, pass, height,
                            T);
        else
            runRows(&kaleidoskopWorker, st, 0);
        MP_reportOperatorProgress(float(j + 1) * 0.8f / float(n));
    }
    std::free(taps.taps);
    // Contrast stretch between the weighted black and white points.
    std::memcpy(copy.get(), params, sizeof(MP_Params));
    copy->p[0][0] = contrast * 0.99f + 0.01f;
    copy->p[1][0] = 0.0f;
    copy->p[1][1] = 100.0f;
    std::memset(copy->p[2], 0, sizeof(copy->p[2]));
    MP_calcPixelWeighedBW(width, height, last, A, srcBpp, dstBpp, copy.get());
    MP_reportOperatorProgress(0.9f);
    finish(width, height, src, dst, A, params, 5, 6);
    MP_reportOperatorProgress(1.0f);
    std::free(A);
    std::free(B);
    return 0;
}

int MP_calcPixelPointilize(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    using namespace mpkaleidoskop;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    float psf = params->previewscalingfactor;
    if (!(psf >= 0.0f))
        psf = 0.0f;
    psf = MP_minf(psf, 1.0f);
    const int N = int(psf * psf * (MP_paramValue(params, 0, 0) * 49.0f) + 1.0f);
    const float s = std::pow(MP_paramValue(params, 1, 0), 0.9f) * 0.98f;
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    auto *A = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    auto *B = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    if (!plane || !A || !B) {
        std::free(plane);
        std::free(A);
        std::free(B);
        return -1;
    }
    ArtState &st = freshState(width, height, params);
    st.source = src;
    st.plane16 = plane;
    st.wr = weight(params->lumr);
    st.wg = weight(params->lumg);
    st.wb = weight(params->lumb);
    st.pointilize.smoothing = int(s * 256.0f);
    runRows(&pointilizePlaneWorker, st, 0);
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, plane, plane, 2, 2);
    // The faster form works out every pixel's choice once.
    PaintPicks picks{};
    if (MP_fastPaths())
        picks.code = static_cast<unsigned char *>(MP_malloc(pixels));
    unsigned short *last = N % 2 == 1 ? B : A;
    if (picks.code) {
        const int T = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
        const std::ptrdiff_t w = width;
        const std::ptrdiff_t steps[9] = {0, -w - 1, -w, -w + 1, -1, 1, w - 1, w, w + 1};
        std::memcpy(picks.step, steps, sizeof steps);
        picks.passes = N;
        TaskFuncParams job{};
        job.params = params;
        job.shared = &st;
        job.buf1 = &picks;
        MP_runRowPieces(&pointilizePickWorker, job, height, T);
        if (st.pointilize.smoothing == 0) {
            // One walk instead of N passes, in row waves that make the
            // passes' progress reports.
            st.destination = last;
            const int reports = (N + 7) / 8;
            for (int r = 0; r < reports; ++r) {
                const int y0 = int(std::int64_t(height) * r / reports);
                const int y1 = int(std::int64_t(height) * (r + 1) / reports);
                picks.firstRow = y0;
                MP_runRowPieces(&pointilizeWalkWorker, job, y1 - y0, T);
                MP_reportOperatorProgress(float(8 * r + 1) * 0.9f / float(N));
            }
        } else {
            for (int i = 0; i < N; ++i) {
                st.source = i == 0 ? src : (i % 2 == 1 ? B : A);
                st.destination = i % 2 == 1 ? A : B;
                MP_runRowPieces(&pointilizePickPassWorker, job, height, T);
                if (i % 8 == 0)
                    MP_reportOperatorProgress(float(i + 1) * 0.9f / float(N));
            }
        }
        std::free(picks.code);
    } else {
        for (int i = 0; i < N; ++i) {
            st.source = i == 0 ? src : (i % 2 == 1 ? B : A);
            st.destination = i % 2 == 1 ? A : B;
            last = st.destination;
            runRows(&pointilizeWorker, st, 0);
            if (i % 8 == 0)
                MP_reportOperatorProgress(float(i + 1) * 0.9f / float(N));
        }
    }
    finish(width, height, src, dst, last, params, 2, 3);
    MP_reportOperatorProgress(1.0f);
    std::free(plane);
    std::free(A);
    std::free(B);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_kaleidoskop()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelKaleidoskop", .place = 194, .run = MP_calcPixelKaleidoskop, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 6},
        {.name = "MP_calcPixelPointilize", .place = 202, .run = MP_calcPixelPointilize, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 3},
    };
    return kOperators;
}
