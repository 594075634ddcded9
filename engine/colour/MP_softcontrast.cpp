/*
 * Turns the relation between a pixel's luminance and its blurred surroundings into a gain for that
 * pixel, in three operators. An entry point checks its arguments, resets the shared g_soft,
 * obtains the plane and the geometry tables, reads the parameter rows, fills the lookup tables,
 * builds and blurs the luminance plane, and then runs a row worker. The worker reads plane and
 * tables, so those passes must be finished before the first row is written. Workers have a full
 * form with the layer stage and a shorter form without it. State and tables are global, so one run
 * must end before the next starts.
 */
#include "engine/colour/MP_softcontrast.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/colour/MP_colourops.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/colour/MP_softframe.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if MP_HAVE_AVX2_TARGET
#include <immintrin.h>
#endif

namespace {
namespace mpsoft {

using namespace mp_colour;

// Row walk shared by the workers: Pixel(x, y, in, out) per pixel.
template <class Pixel>
inline void forRows(const TaskFuncParams &job, const SoftState &st, Pixel pixel)
{
    const int width = st.width;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < width; ++x) {
            // The index is widened before the product: 50000 x 50000 pixels give 2500000000, more
            // than an int holds. The plane has one value per pixel and is read at `at`; the
            // interleaved images have three and start at 3 x at.
            const std::size_t at = std::size_t(y) * std::size_t(width) + std::size_t(x);
            pixel(x, y, at, st.input + at * 3, st.output + at * 3);
        }
}

inline float luminance(const SoftState &st, const MP_float3 &O)
{
    return st.lumr * O.x + st.lumg * O.y + st.lumb * O.z;
}

// --- SoftContrast -------------------------------------------------------------------------

template <bool Full>
void softContrastWorker(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    forRows(job, st, [&st](int x, int y, std::size_t at, const unsigned short *sp, unsigned short *out) {
        const MP_float3 O = softNormalised(sp);
        float v = 1.0f;
        // The plain form never calls the geometry step and keeps v at 1. When the step returns
        // false it has already written the pixel, so the worker must leave without storing again.
        if (Full && !softGeometry(st, x, y, O, out, v))
            return;
        const float L = luminance(st, O);
        const float B = float(st.plane[at]) * kInv32767;
        // With s = 1 and L = B = 0.25 the overlay is 0.125 and k = 0.125 / 0.251, about 0.5, so
        // the pixel darkens. On an inverted plane the same surroundings read B = 0.75 and k is
        // about 1.49. The sign of the strength therefore acts through the plane alone, and s
        // carries its size.
        const float k = softOverlayGain(L, B, st.s);
        const float J = g_maskTable[tableIndex(L)];
        if (!Full) {
            // F blends the gain with 1 by the mask value J, so J = 0 keeps the pixel. It
            // multiplies the 16-bit codes directly. Only the upper end is held here, because k is
            // at least 0 and F is then not negative for J in 0..1.
            const float F = J * k + (1.0f - J);
            for (int c = 0; c < 3; ++c)
                out[c] = code16(MP_minf(F * float(sp[c]), 65535.0f));
            return;
        }
        // Here the gained channel is held at 1 before the mask mixes it in, while the plain form
        // holds after mixing. For O.x = 0.8, k = 1.5 and J = 0.5 this gives 0.4 + 0.5 x 1 = 0.9,
        // where the plain form reaches 1.0.
        const float keep = 1.0f - J;
        const MP_float3 E = {keep * O.x + J * MP_minf(k * O.x, 1.0f), keep * O.y + J * MP_minf(k * O.y, 1.0f),
                             keep * O.z + J * MP_minf(k * O.z, 1.0f)};
        layerStore(st, O, E, v, out);
    });
}

// --- SoftDetail ---------------------------------------------------------------------------

// The plain worker's pixel without the layer stage.
inline void softDetailPlainPixel(const SoftState &st, std::size_t at, const unsigned short *sp, unsigned short *out)
{
    const MP_float3 O = softNormalised(sp);
    const float L = luminance(st, O);
    const float B = float(st.plane[at]) * kInv32767;
    // The 0.001 keeps the division defined over black surroundings. L = 0.36 over B = 0.249 gives
    // sqrt(1.44) = 1.2: a pixel brighter than its surroundings gets g above 1, a darker one below
    // 1.
    const float g = std::sqrt(L / (B + 0.001f));
    const float J = g_maskTable[tableIndex(L)];
    const float c = st.c;
    // With g = 1.2 and J = 1, c = 0.5 gives F = 1.1 and c = -0.5 gives F = 0.9. The AVX2 rows use
    // the same grouping of terms; change both together, or rounding can make their codes differ.
    const float F = (g * c + 1.0f - c) * J + (1.0f - J);
    // The lower hold is needed: at c = -1 the factor is 2 - g, which turns negative once L exceeds
    // four times B + 0.001.
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = code16(MP_clampf(F * float(sp[ch]), 0.0f, 65535.0f));
}

// The full form repeats the gain computation instead of calling the plain pixel, because the layer
// stage needs the normalised input and the unstored result E.
template <bool Full>
void softDetailWorker(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    forRows(job, st, [&st](int x, int y, std::size_t at, const unsigned short *sp, unsigned short *out) {
        if (!Full) {
            softDetailPlainPixel(st, at, sp, out);
            return;
        }
        const MP_float3 O = softNormalised(sp);
        float v = 1.0f;
        if (!softGeometry(st, x, y, O, out, v))
            return;
        const float L = luminance(st, O);
        const float B = float(st.plane[at]) * kInv32767;
        const float g = std::sqrt(L / (B + 0.001f));
        const float J = g_maskTable[tableIndex(L)];
        const float c = st.c;
        // Grouped differently from the plain pixel, so the last bit of k may differ between the
        // two forms. Each gained channel is also held to 0..1 before the mask mixes it with the
        // input.
        const float k = g * c + (1.0f - c);
        const float keep = 1.0f - J;
        const MP_float3 E = {keep * O.x + J * MP_clampf(k * O.x, 0.0f, 1.0f),
                             keep * O.y + J * MP_clampf(k * O.y, 0.0f, 1.0f),
                             keep * O.z + J * MP_clampf(k * O.z, 0.0f, 1.0f)};
        layerStore(st, O, E, v, out);
    });
}

#if MP_HAVE_AVX2_TARGET
// Eight neighbouring pixels at a time for the worker without the layer
// stage: every lane does the plain pixel's operations in the same order
// (single-precision products and sums without contraction, a correctly
// rounded division and square root, the same holds and truncations), so
// the codes are the plain worker's. The row's last pixels that do not fill
// a group go through the plain pixel.
typedef float DetailFloats __attribute__((vector_size(32)));
// Pixel codes reach 65535 and need the unsigned 16-bit type so that widening to int keeps them
// positive. The plane stays within 0..32767 and is loaded as signed shorts, as it is stored.
typedef int DetailInts __attribute__((vector_size(32)));
typedef unsigned short DetailShorts __attribute__((vector_size(16)));
typedef short DetailPlane __attribute__((vector_size(16)));

MP_TARGET_AVX2 inline DetailFloats detailCode16Clamped(DetailFloats v)
{
    // MP_clampf(v, 0, 65535), then code16: NaN stays NaN through the clamp
    // and reads 0, as in the plain pixel.
    const DetailFloats zero{};
    const DetailFloats top = zero + 65535.0f;
    // The direction of these comparisons matters. A comparison with NaN is false, so NaN passes
    // the first two selections and the third replaces it with 0; writing v < top ? v : top here
    // would turn it into 65535 instead.
    const DetailFloats t = v > top ? top : v;
    const DetailFloats h = t < zero ? zero : t;
    const DetailFloats positive = h > zero ? h : zero;
    return positive >= top ? top : positive;
}

// Must run only on a processor with AVX2; softDetailWorkerFor checks that before handing out the
// worker that calls it. It handles whole rows from ystart up to, but not including, yend.
MP_TARGET_AVX2 void softDetailRowsAvx2(const SoftState &st, int ystart, int yend)
{
    const int width = st.width;
    const DetailFloats zero{};
    const DetailFloats inv65535 = zero + kInv65535;
    const DetailFloats inv32767 = zero + kInv32767;
    const DetailFloats lumr = zero + st.lumr, lumg = zero + st.lumg, lumb = zero + st.lumb;
    const DetailFloats cv = zero + st.c;
    const DetailFloats one = zero + 1.0f;
    const DetailFloats small = zero + 0.001f;
    const DetailFloats scale = zero + 65535.0f;
    for (int y = ystart; y < yend; ++y) {
        const std::size_t row = std::size_t(y) * std::size_t(width);
        int x = 0;
        // Eight pixels are 24 codes, exactly three 16-byte loads, so the bound keeps loads and
        // stores inside the row. A row narrower than 8 goes entirely through the loop below.
        // memcpy is used because the addresses need not be aligned.
        for (; x + 8 <= width; x += 8) {
            const std::size_t at = row + std::size_t(x);
            const unsigned short *sp = st.input + at * 3;
            unsigned short *out = st.output + at * 3;
            DetailShorts a, b, c3;
            std::memcpy(&a, sp, 16);
            std::memcpy(&b, sp + 8, 16);
            std::memcpy(&c3, sp + 16, 16);
            // Red sits at codes 0, 3, 6, ... 21 of the 24. The first shuffle collects those in a
            // and b (indices from 8 up mean b); the second adds codes 18 and 21, which are
            // elements 2 and 5 of c3 and so indices 10 and 13. Zeros at the end of the first index
            // list are fillers. Green and blue work alike, with three codes coming from c3.
            const DetailShorts rt = __builtin_shuffle(a, b, DetailShorts{0, 3, 6, 9, 12, 15, 0, 0});
            const DetailShorts r = __builtin_shuffle(rt, c3, DetailShorts{0, 1, 2, 3, 4, 5, 10, 13});
            const DetailShorts gt = __builtin_shuffle(a, b, DetailShorts{1, 4, 7, 10, 13, 0, 0, 0});
            const DetailShorts g = __builtin_shuffle(gt, c3, DetailShorts{0, 1, 2, 3, 4, 8, 11, 14});
            const DetailShorts bt = __builtin_shuffle(a, b, DetailShorts{2, 5, 8, 11, 14, 0, 0, 0});
            const DetailShorts bl = __builtin_shuffle(bt, c3, DetailShorts{0, 1, 2, 3, 4, 9, 12, 15});
            const DetailFloats R = __builtin_convertvector(__builtin_convertvector(r, DetailInts), DetailFloats);
            const DetailFloats G = __builtin_convertvector(__builtin_convertvector(g, DetailInts), DetailFloats);
            const DetailFloats Bc = __builtin_convertvector(__builtin_convertvector(bl, DetailInts), DetailFloats);
            // Each channel is scaled before it is weighted, as in softNormalised followed by
            // luminance. Factoring inv65535 out would be shorter but could change the rounding.
            const DetailFloats L = lumr * (R * inv65535) + lumg * (G * inv65535) + lumb * (Bc * inv65535);
            DetailPlane p16;
            std::memcpy(&p16, st.plane + at, 16);
            const DetailFloats P = __builtin_convertvector(__builtin_convertvector(p16, DetailInts), DetailFloats);
            const DetailFloats Bv = P * inv32767;
            const DetailFloats q = L / (Bv + small);
            DetailFloats gv;
            {
                __m256 qm;
                std::memcpy(&qm, &q, 32);
                const __m256 sq = _mm256_sqrt_ps(qm);
                std::memcpy(&gv, &sq, 32);
            }
            // tableIndex(L): trunc(L x 65535) held to 0..65535, NaN 0.
            const DetailFloats t = L * scale;
            // The index must be held before the conversion, because the gather below checks no
            // bounds. Its scale of 4 is the size of a float in bytes.
            const DetailFloats tp = t > zero ? t : zero;
            const DetailFloats th = tp >= scale ? scale : tp;
            const DetailInts idx = __builtin_convertvector(th, DetailInts);
            __m256i im;
            std::memcpy(&im, &idx, 32);
            const __m256 jm = _mm256_i32gather_ps(g_maskTable, im, 4);
            DetailFloats J;
            std::memcpy(&J, &jm, 32);
            const DetailFloats F = (gv * cv + one - cv) * J + (one - J);
            // The values are already within 0..65535, so narrowing int to 16 bits loses nothing
            // but the fraction dropped by the float conversion.
            const DetailShorts oR = __builtin_convertvector(
                __builtin_convertvector(detailCode16Clamped(F * R), DetailInts), DetailShorts);
            const DetailShorts oG = __builtin_convertvector(
                __builtin_convertvector(detailCode16Clamped(F * G), DetailInts), DetailShorts);
            const DetailShorts oB = __builtin_convertvector(
                __builtin_convertvector(detailCode16Clamped(F * Bc), DetailInts), DetailShorts);
            // Weaves the three channels back into pixel order. For w0 the first shuffle gives R0
            // G0 _ R1 G1 _ R2 G2 and the second fills the gaps with B0 and B1. w1 then runs from
            // B2 to R5 and w2 from G5 to B7.
            const DetailShorts w0t = __builtin_shuffle(oR, oG, DetailShorts{0, 8, 0, 1, 9, 0, 2, 10});
            const DetailShorts w0 = __builtin_shuffle(w0t, oB, DetailShorts{0, 1, 8, 3, 4, 9, 6, 7});
            const DetailShorts w1t = __builtin_shuffle(oR, oG, DetailShorts{0, 3, 11, 0, 4, 12, 0, 5});
            const DetailShorts w1 = __builtin_shuffle(w1t, oB, DetailShorts{10, 1, 2, 11, 4, 5, 12, 7});
            const DetailShorts w2t = __builtin_shuffle(oR, oG, DetailShorts{13, 0, 6, 14, 0, 7, 15, 0});
            const DetailShorts w2 = __builtin_shuffle(w2t, oB, DetailShorts{0, 13, 2, 3, 14, 5, 6, 15});
            // Stored after all 24 codes of the group have been loaded, so working in place is
            // possible: input and output are the same image in SoftDetail.
            std::memcpy(out, &w0, 16);
            std::memcpy(out + 8, &w1, 16);
            std::memcpy(out + 16, &w2, 16);
        }
        // Takes the width % 8 pixels left over; a width of 1003 leaves 3 after 125 groups.
        for (; x < width; ++x) {
            const std::size_t at = row + std::size_t(x);
            softDetailPlainPixel(st, at, st.input + at * 3, st.output + at * 3);
        }
    }
}

void softDetailLanesWorker(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    softDetailRowsAvx2(st, job.ystart, job.yend);
}
#endif

MP_WorkerFunc softDetailWorkerFor(bool full)
{
    // The full form has to be tested first, since the eight-lane worker has no layer stage. The
    // AVX2 choice is made at run time, with the plain worker as the fallback.
    if (full)
        return softDetailWorker<true>;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        return softDetailLanesWorker;
#endif
    return softDetailWorker<false>;
}

// --- LuminanceContrast --------------------------------------------------------------------

void powerTableTask(TaskFuncParams job)
{
    // Tabulates (i / 65535) ^ exponent so that the pixel worker needs a lookup per channel instead
    // of a pow. Tasks fill separate index ranges, and st.exponent must be set before they start.
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    for (int i = job.ystart; i < job.yend; ++i)
        g_workTable[i] = std::pow(float(i) * kInv65535, st.exponent);
}

// Applies the gain, sends the result through the power table, mixes by the mask, screens over the
// input and blends by d. X = 0.5 with k = 1, exponent 1, J = 1 and d = 1 gives M of about 0.5 and
// S = 1 - 0.5 x 0.5 = 0.75. The screen equals X + M x (1 - X), so for values in 0..1 the channel
// is not darkened.
inline float luminanceContrastChannel(const SoftState &st, float X, float k, float J)
{
    const float y = MP_clampf(k * X, 0.0f, 1.0f);
    const float P = g_workTable[tableIndex(y)];
    // J = 0 makes M equal to X and does not by itself keep the pixel: the screen still lifts 0.5
    // to 0.75 before d is applied. Only d = 0 returns X unchanged.
    const float M = (1.0f - J) * X + J * P;
    const float S = 1.0f - (1.0f - M) * (1.0f - X); // screen of M over the input
    return st.d * S + (1.0f - st.d) * X;
}

template <bool Full>
void luminanceContrastWorker(TaskFuncParams job)
{
    const SoftState &st = *static_cast<const SoftState *>(job.shared);
    forRows(job, st, [&st](int x, int y, std::size_t at, const unsigned short *sp, unsigned short *out) {
        const MP_float3 O = softNormalised(sp);
        float v = 1.0f;
        if (Full && !softGeometry(st, x, y, O, out, v))
            return;
        const float L = luminance(st, O);
        const float B = float(st.plane[at]) * kInv32767;
        const float k = softOverlayGain(L, B, st.s);
        const float J = g_maskTable[tableIndex(L)];
        const MP_float3 E = {luminanceContrastChannel(st, O.x, k, J), luminanceContrastChannel(st, O.y, k, J),
                             luminanceContrastChannel(st, O.z, k, J)};
        // Both forms share the same E; the plain one stores it directly and leaves out the layer
        // stage.
        if (!Full) {
            out[0] = store01(E.x);
            out[1] = store01(E.y);
            out[2] = store01(E.z);
            return;
        }
        layerStore(st, O, E, v, out);
    });
}

// --- tops ---------------------------------------------------------------------------------

bool validSize(int width, int height) { return width >= 1 && height >= 1; }

// Two bytes per pixel, computed in 64 bits so large images do not overflow. The callers here do
// not free this plane, unlike LuminanceContrast, which frees its own.
short *scratchPlane(int width, int height)
{
    return static_cast<short *>(MP_getScratchBuffer(std::int64_t(width) * std::int64_t(height) * 2));
}

// SoftContrast and its lent-buffer variant (plane and blur non-null).
int softContrast(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, bool precalc,
                 short *lentPlane, short *blur)
{
    // Starting from a fresh state keeps strength, inversion and layer values of an earlier run,
    // possibly of another operator, out of this one.
    SoftState &st = g_soft;
    st = SoftState{};
    // A row value of 0.5 gives c = 0 and a gain of exactly 1. 0.75 gives c = 2, and 0.25 gives c =
    // -2, which is s = 2 on the inverted plane.
    const float c = 8.0f * params->p[1][0] - 4.0f;
    const float f = params->p[0][0] * 0.25f;
    st.plane = precalc ? lentPlane : scratchPlane(width, height);
    // Both resources are obtained before any pixel is written, so a failure leaves the image as it
    // was. The row number 4 must match the geometry row given to softReadRows below.
    if (!st.plane || prepareGeometry(width, height, 4, params) != 0) {
        if (!precalc)
            MP_reportOperatorProgress(1.0f);
        return -1;
    }
    // Has to follow prepareGeometry and precede the passes, which take parameters, size, mask row
    // and weights from st. Strength and image pointers are not set by it and are filled in next.
    softReadRows(st, params, width, height, 2, 3, 4);
    st.c = c;
    st.s = std::fabs(c);
    st.invert = c < 0.0f;
    // The lent-buffer variant receives a null src and finds its image in dst. When input and
    // output coincide, the plane must be complete before the workers overwrite the pixels it is
    // computed from.
    st.input = precalc ? dst : src;
    st.output = dst;
    softMaskTablePass(st, precalc ? threadCount() : tableTasks16());
    softPlanePass(st, precalc ? 0 : softCappedPlaneBands(width, height));
    softBlurPlane(st, f, 2, blur);
    const bool full = softNeedsFullWorker(st);
    runChunkedRows(full ? softContrastWorker<true> : softContrastWorker<false>, &st, params, width, height, true);
    if (!precalc)
        MP_reportOperatorProgress(1.0f);
    return 0;
}

// SoftDetail and its lent-buffer variant; the caller reports the end.
int softDetail(int width, int height, const unsigned short *src, unsigned short *dst, MP_Params *params,
               bool precalc, short *lentPlane, short *blur)
{
    SoftState &st = g_soft;
    st = SoftState{};
    const float c = 2.0f * params->p[1][0] - 1.0f;
    // The added 0.01 keeps some blur at smoothing 0: a larger side of 4100 gives 20.5, truncated
    // to 20, and a blur size of 40.
    const float f = params->p[0][0] * 0.25f + 0.01f;
    st.plane = precalc ? lentPlane : scratchPlane(width, height);
    if (!st.plane || prepareGeometry(width, height, 4, params) != 0)
        return -1;
    // The operator rewrites the destination: a caller's separate source
    // goes there first (the lent-buffer variant has the image there already).
    if (!precalc)
        sourceIntoDestination(width, height, src, dst);
    softReadRows(st, params, width, height, 2, 3, 4);
    st.c = c;
    st.s = std::fabs(c);
    // The plane is never inverted here; the worker uses the signed c, so the direction of the
    // effect lies in the gain formula. s is not read by the SoftDetail workers.
    st.invert = false;
    st.input = dst;
    st.output = dst;
    softMaskTablePass(st, tableTasks16());
    if (precalc)
        softPlanePassSingleChunk(st);
    else
        softPlanePass(st, 0);
    softBlurPlane(st, f, 2, blur);
    runChunkedRows(softDetailWorkerFor(softNeedsFullWorker(st)), &st, params, width, height, !precalc);
    return 0;
}

} // namespace mpsoft
} // namespace

int MP_getSoftBlurSize(int width, int height, float f) { return mp_colour::softBlurSize(width, height, f); }

int MP_calcPixelLuminanceContrast(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                  MP_Params *params)
{
    using namespace mp_colour;
    if (!dst || !params)
        return -2;
    if (!mpsoft::validSize(width, height))
        return -7;
    SoftState &st = g_soft;
    st = SoftState{};
    const float c = -2.0f * params->p[0][0];
    // The 0.001 keeps the factor above 0 for a row value of 0, although small images still
    // truncate to a blur size of 0.
    const float f = (params->p[1][0] + 0.001f) * 0.25f;
    const float q = (1.0f - params->p[2][0]) * 2.0f;

    st.plane = static_cast<short *>(MP_malloc(std::int64_t(width) * std::int64_t(height) * 2));
    if (!st.plane)
        return -1;
    // The plane belongs to this function, so it is freed on this exit too. The pointer is cleared
    // because g_soft outlives the call and would otherwise keep a dangling address.
    if (prepareGeometry(width, height, 5, params) != 0) {
        std::free(st.plane);
        st.plane = nullptr;
        return -1;
    }
    sourceIntoDestination(width, height, src, dst);
    softReadRows(st, params, width, height, 3, 4, 5);
    st.c = c;
    st.s = std::fabs(c);
    // -0.5 x c is the row value again, so d is its square root: a strength of 0.25 gives c = -0.5,
    // s = 0.5 and d = 0.5. At strength 0, d is 0 and the blend returns the input.
    st.d = std::pow(-0.5f * c, 0.5f);
    // The two branches meet at q = 1 with exponent 1. A brightness of 0.75 gives q = 0.5 and
    // exponent 0.55, which lifts midtones; 0.25 gives q = 1.5 and 3.375, which lowers them.
    st.exponent = q <= 1.0f ? q * 0.9f + 0.1f : std::pow(q, 3.0f);
    // Any strength above 0 makes c negative, so this operator works on the inverted plane and
    // darker surroundings raise the gain.
    st.invert = c < 0.0f;
    st.input = dst;
    st.output = dst;
    runTablePass(mpsoft::powerTableTask, &st, params, threadCount());
    softMaskTablePass(st, threadCount());
    softPlanePass(st, 0);
    softBlurPlane(st, f, 3, nullptr);
    const bool full = softNeedsFullWorker(st);
    runChunkedRows(full ? mpsoft::luminanceContrastWorker<true> : mpsoft::luminanceContrastWorker<false>, &st,
                   params, width, height, true);
    std::free(st.plane);
    st.plane = nullptr;
    return 0;
}

int MP_calcPixelSoftContrast(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                             MP_Params *params)
{
    // The source is required here because the plane and the pixels are read from it directly; the
    // two in-place operators copy it first and accept null.
    if (!src || !dst || !params)
        return -2;
    if (!mpsoft::validSize(width, height))
        return -7;
    return mpsoft::softContrast(width, height, src, dst, params, false, nullptr, nullptr);
}

int MP_calcPixelSoftContrastPrecalc(int width, int height, unsigned short *, unsigned short *dst, int, int,
                                    MP_Params *params, unsigned short *plane, unsigned short *work,
                                    unsigned short *blur)
{
    if (!dst || !params)
        return -2;
    if (!mpsoft::validSize(width, height))
        return -7;
    if (!plane || !work || !blur)
        return -1;
    // The plane pass writes 0..32767, values that read the same as signed or unsigned 16-bit
    // numbers, so the caller's buffers can be reinterpreted without conversion.
    return mpsoft::softContrast(width, height, nullptr, dst, params, true, reinterpret_cast<short *>(plane),
                                reinterpret_cast<short *>(blur));
}

int MP_calcPixelSoftDetail(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                           MP_Params *params)
{
    if (!dst || !params)
        return -2;
    if (!mpsoft::validSize(width, height))
        return -7;
    const int rc = mpsoft::softDetail(width, height, src, dst, params, false, nullptr, nullptr);
    MP_reportOperatorProgress(1.0f);
    return rc;
}

int MP_calcPixelSoftDetailPrecalc(int width, int height, unsigned short *, unsigned short *dst, int, int,
                                  MP_Params *params, unsigned short *plane, unsigned short *work,
                                  unsigned short *blur)
{
    if (!dst || !params)
        return -2;
    if (!mpsoft::validSize(width, height))
        return -7;
    // Stays -1 when a buffer is missing, so that case still passes through the progress report
    // below.
    int rc = -1;
    if (plane && work && blur)
        rc = mpsoft::softDetail(width, height, nullptr, dst, params, true, reinterpret_cast<short *>(plane),
                                reinterpret_cast<short *>(blur));
    MP_reportOperatorProgress(1.0f);
    return rc;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_softcontrast()
{
    // The row numbers repeat those the operators pass to softReadRows and prepareGeometry (mask 2
    // or 3, geometry 4 or 5) and have to change with them. The array is static so that it outlives
    // the call.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelSoftContrast", .place = 268, .run = MP_calcPixelSoftContrast, .halo = MP_haloFixed(0),
         .splineRow = 2, .geometryRow = 4, .neutral = &MP_neutralSoftContrastOff},
        {.name = "MP_calcPixelLuminanceContrast", .place = 269, .run = MP_calcPixelLuminanceContrast,
         .halo = MP_haloFixed(0), .splineRow = 3, .geometryRow = 5},
        {.name = "MP_calcPixelSoftDetail", .place = 270, .run = MP_calcPixelSoftDetail, .halo = MP_haloFixed(0),
         .splineRow = 2, .geometryRow = 4, .neutral = &MP_neutralSoftContrastOff},
    };
    return kOperators;
}
