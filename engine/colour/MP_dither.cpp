/*
 * Holds a contrast-weighted window average (Doppler), a multi-scale smoother (RemoveArtifacts) and
 * an error diffusion that the smoother and DitherFS both end in. An entry point checks the call,
 * gets its buffers, fills a file-level state record and runs its bands through runChunks. The
 * smoother writes a work image and a flatness plane, which the diffusion then reads; it must have
 * finished by then. Error is carried in pixel order on one thread, while smoothing, and quantising
 * in the two-pass form, run in bands. The vector and row forms stand beside plain loops and follow
 * their order of float operations.
 */
#include "engine/colour/MP_dither.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_colstate.h"
#include "engine/colour/MP_colourops.h"
#include "engine/base/MP_progress.h"
#include "engine/colour/MP_pointpass.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/shared/MP_simdrows.h"
#include "engine/settings/MP_limits.h"
#include "engine/frames/MP_nbhtoolkit.h"
#include "engine/colour/MP_colourstate.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpdither {

using namespace mp_colour;

// --- Doppler ------------------------------------------------------------------------------

struct DopplerState : LayerFields {
    const unsigned short *source = nullptr;
    const unsigned short *plane = nullptr;
    unsigned short *result = nullptr;
    // 1..10 as the operator sets it; the worker clamps it to kDopplerMax again because it sizes
    // the weight window.
    int radius = 1;
    float sigma = 1.0f;
    // 0 weighs the whole window evenly, 1 makes it a pure Gaussian; values between mix the two.
    float gaussShare = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    bool panorama = false;
};
DopplerState g_doppler;

// Bounds the weight array on each task's stack: 41 x 41 floats.
constexpr int kDopplerMax = 20;
constexpr int kDopplerSide = 2 * kDopplerMax + 1;

// Averages the window with weights that grow with the difference in luminance from the centre, so
// unlike neighbours count most. At equal distance, neighbours 1000 and 3000 codes away get shares
// of 1/4 and 3/4. The masking curve at the centre's luminance then decides how far that average
// replaces the pixel. Full adds the layer and geometry stage.
template <bool Full>
void dopplerWorker(TaskFuncParams job)
{
    const DopplerState &st = *static_cast<const DopplerState *>(job.shared);
    const int r = MP_clamp(st.radius, 0, kDopplerMax);
    const int side = 2 * r + 1;
    // Spatial weights of this task's window.
    float weight[kDopplerSide * kDopplerSide];
    const float a = st.gaussShare;
    // Never 0, since the operator sets sigma to at least half the radius and the radius to at
    // least 1.
    const float sigma2 = st.sigma * st.sigma;
    // The factor kInv65535 is built into the table, so a luminance difference in 16-bit codes
    // turns into 0..1 without another multiplication per sample.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            weight[(dy + r) * side + dx + r] =
                (1.0f - a + a * std::exp(-float(dx * dx + dy * dy) / sigma2)) * kInv65535;
    const int w = st.width;
    const int h = st.height;
    const LayeredFrame frame{w, h, st.source, st.result, st.params, 4, st.geometryNeeded != 0, st.layerMode,
                             st.opacity};
    layeredRows<Full>(frame, job.ystart, job.yend, [&](const MP_float3 &o, int x, int y, std::size_t) {
        // Kept as a whole 16-bit code because it is both compared with the luminance plane and
        // used as the index into the curve table.
        const int L0 = int(code16((st.lumr * o.x + st.lumg * o.y + st.lumb * o.z) * 65535.0f));
        float total = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
        for (int dy = -r; dy <= r; ++dy) {
            // Rows beyond the image are left out, not repeated, and so are columns unless the
            // panorama mode wraps them round. Dividing by total makes up for the missing samples.
            const int yy = y + dy;
            if (yy < 0 || yy >= h)
                continue;
            const std::size_t row = std::size_t(yy) * std::size_t(w);
            // Points at the middle of the weight row, so that dx can index it from -r to r.
            const float *wrow = weight + (dy + r) * side + r;
            for (int dx = -r; dx <= r; ++dx) {
                int xx = x + dx;
                if (xx < 0 || xx >= w) {
                    if (!st.panorama)
                        continue;
                    xx = mp_nbh::wrapColumn(xx, w);
                }
                const std::size_t idx = row + std::size_t(xx);
                // An equal luminance would have weight 0, so skipping it changes no sum.
                const int diff = int(st.plane[idx]) - L0;
                if (diff == 0)
                    continue;
                const float wt = float(diff < 0 ? -diff : diff) * wrow[dx];
                const unsigned short *p = st.source + idx * 3;
                sr += wt * float(p[0]);
                sg += wt * float(p[1]);
                sb += wt * float(p[2]);
                total += wt;
            }
        }
        // When the whole window has the centre's luminance, total stays 0; the pixel then stands
        // in for its average and the division is avoided.
        MP_float3 A = o;
        if (total > 0.0f) {
            // One factor both divides by the weight sum and brings the 16-bit sums to 0..1.
            const float f = kInv65535 / total;
            A = {sr * f, sg * f, sb * f};
        }
        const float t = MP_curveTable[L0];
        return MP_float3{(1.0f - t) * o.x + t * A.x, (1.0f - t) * o.y + t * A.y, (1.0f - t) * o.z + t * A.z};
    });
}

// --- RemoveArtifacts pass 1 ---------------------------------------------------------------

struct ArtifactState {
    int width = 0;
    int height = 0;
    const unsigned short *image = nullptr;
    unsigned short *work = nullptr;
    unsigned short *plane = nullptr;
    // 1..9; the loops run from scale 0 to n, hence up to ten scales.
    int scales = 1;        // n
    // Ten entries, enough for scales 0..9 at the largest n.
    float scaleWeight[10] = {};
};
ArtifactState g_artifacts;

// Sample spacing that keeps large windows cheap. B below 4 gives 1, 4..7 gives 2, 8..15 gives 4,
// and so on up to 256. For the sizes used (0, 1, 3, 7, 15 ...) a window side has at most 8
// samples: B = 7 takes -7, -5 ... 7, and B = 15 takes -15, -11 ... 13.
inline int scaleStep(int B)
{
    int step = 1;
    for (int limit = 4; step < 256 && B >= limit; limit *= 2)
        step *= 2;
    return step;
}

// The plain per-pixel form, used when the row form is switched off or cannot get its scratch. It
// reads the image and writes only the work image and the plane, so bands do not disturb each
// other's windows.
void artifactWorker(TaskFuncParams job)
{
    const ArtifactState &st = *static_cast<const ArtifactState *>(job.shared);
    const int w = st.width;
    const int h = st.height;
    const int n = st.scales;
    const int limitB = 1 << n;
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned short *c = st.image + at * 3;
            // The factor turns the channel sum into a mean of roughly 0..1: three channels of
            // 65535 give 0.9999.
            const float m0 = float(int(c[0]) + int(c[1]) + int(c[2])) * 5.085832e-6f;
            float mean[3] = {0.0f, 0.0f, 0.0f};
            float weightTotal = 0.0f;
            float q = 0.0f;
            float count = 0.0f;
            int B = 0;
            // The half sizes run 0, 1, 3, 7, 15 ...; n = 3 ends at 7. A half size of the image
            // width or more is not taken, so narrow images use fewer scales.
            for (int j = 0; j <= n && B <= limitB && B < w; B += (1 << j), ++j) {
                const int step = scaleStep(B);
                std::int64_t S[3] = {0, 0, 0};
                for (int dy = -B; dy <= B; dy += step) {
                    // Clamping repeats the edge pixels, so a scale has L x L samples everywhere
                    // and its totals do not depend on the pixel's position.
                    const std::size_t row = std::size_t(MP_clamp(y + dy, 0, h - 1)) * std::size_t(w);
                    for (int dx = -B; dx <= B; dx += step) {
                        const unsigned short *p = st.image + (row + std::size_t(MP_clamp(x + dx, 0, w - 1))) * 3;
                        S[0] += p[0];
                        S[1] += p[1];
                        S[2] += p[2];
                        const float mn = float(int(p[0]) + int(p[1]) + int(p[2])) * 5.085832e-6f;
                        q += (mn - m0) * (mn - m0);
                    }
                }
                const int L = (2 * B) / step + 1;
                const float L2 = float(L * L);
                const float Wj = st.scaleWeight[j];
                for (int ch = 0; ch < 3; ++ch)
                    mean[ch] += float(S[ch]) * Wj / L2;
                weightTotal += Wj;
                count += L2;
            }
            // Mean squared difference from the centre over the samples of all scales. The scale
            // weights do not enter here, so the larger windows dominate through their sample
            // count.
            const float D = count > 0.0f ? q / count : 0.0f;
            st.plane[at] = code16((1.0f - D) * 65535.0f);
            // An RMS difference of 0.1 gives D = 0.01 and A = 0.15: the output is 85 % window mean
            // and 15 % original, and the plane holds 0.99 x 65535. From an RMS of 2/3 upwards A is
            // 1 and the pixel stays as it was.
            const float A = MP_minf(1.0f, 1.5f * std::sqrt(D));
            unsigned short *out = st.work + at * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const float m = weightTotal > 0.0f ? mean[ch] / weightTotal : float(c[ch]);
                out[ch] = code16((1.0f - A) * m + A * float(c[ch]));
            }
        }
}

// --- RemoveArtifacts pass 1, row form ------------------------------------------------------
// The same sums as artifactWorker, taken a row at a time: the flatness sum
// q of each pixel runs over the scales, window rows and columns in the
// order of the per-pixel loops, eight neighbouring pixels side by side, and
// reads its samples from rows of the per-pixel value mn padded with copies
// of the edge columns (so a clamped column is a plain read). The colour sums
// are integers, taken as column sums of the window rows and then sums of
// those along the row; integers add up to the same whatever the order.

using v8f = float __attribute__((vector_size(32)));

using v8i32 = std::int32_t __attribute__((vector_size(32)));
using v8u16 = unsigned short __attribute__((vector_size(16)));

// col[i] = the sum of rows[k][i] over k < count, for i < n, eight at a time.
inline __attribute__((always_inline)) void columnSums(std::int32_t *col, const unsigned short *const *rows, int count,
                                                      std::size_t n)
{
    // With up to 16 rows of 16 samples, a window sum stays at or below 256 x 65535 = 16776960.
    // That fits 32 bits, and being below 2^24 it also converts to float exactly.
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        v8i32 a = {};
        for (int k = 0; k < count; ++k) {
            v8u16 b;
            // Copied through memcpy because the rows carry no 16-byte alignment.
            std::memcpy(&b, rows[k] + i, sizeof b);
            a += __builtin_convertvector(b, v8i32);
        }
        std::memcpy(col + i, &a, sizeof a);
    }
    for (; i < n; ++i) {
        std::int32_t a = 0;
        for (int k = 0; k < count; ++k)
            a += rows[k][i];
        col[i] = a;
    }
}

// mean[i] += float(S) x weight / L2 for i < n, S the sum of col[i + k x
// stride] over k < count: each value as the per-pixel loop takes it.
inline __attribute__((always_inline)) void addMeans(float *mean, const std::int32_t *col, int count,
                                                    std::ptrdiff_t stride, float weight, float L2, std::size_t n)
{
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        v8i32 a = {};
        for (int k = 0; k < count; ++k) {
            v8i32 b;
            // The caller passes col already moved left by the half window, so the read starts in
            // the padding for the first pixels.
            std::memcpy(&b, col + std::ptrdiff_t(i) + k * stride, sizeof b);
            a += b;
        }
        v8f m;
        std::memcpy(&m, mean + i, sizeof m);
        // Multiply first, then divide, as artifactWorker does; another order could round
        // differently.
        m += __builtin_convertvector(a, v8f) * weight / L2;
        std::memcpy(mean + i, &m, sizeof m);
    }
    for (; i < n; ++i) {
        std::int32_t a = 0;
        for (int k = 0; k < count; ++k)
            a += col[std::ptrdiff_t(i) + k * stride];
        mean[i] += float(a) * weight / L2;
    }
}

// Samples along one side of a scale's window: (2 B) / step + 1 is at most 8.
constexpr int kMaxSide = 16;

// The scales depend on the slider and the image width alone, so one plan serves a whole band.
struct ScalePlan {
    int count = 0; // scales taken
    int B[10] = {}, step[10] = {}, L[10] = {};
    // Sets the padding of the scratch rows; with less, samples beside the image edge would fall
    // outside them.
    int reach = 0; // largest B
    float weightTotal = 0.0f, sampleCount = 0.0f;
};

ScalePlan planScales(const ArtifactState &st)
{
    ScalePlan plan;
    const int n = st.scales;
    const int limitB = 1 << n;
    int B = 0;
    // The per-pixel loop's scales; its weight and sample totals are the same
    // for every pixel and are added up here in its order.
    for (int j = 0; j <= n && B <= limitB && B < st.width; B += (1 << j), ++j) {
        const int step = scaleStep(B);
        const int L = (2 * B) / step + 1;
        plan.B[j] = B;
        plan.step[j] = step;
        plan.L[j] = L;
        plan.reach = MP_max(plan.reach, B);
        plan.weightTotal += st.scaleWeight[j];
        // Added up as floats in scale order, so that the divisor of q matches the per-pixel count.
        plan.sampleCount += float(L * L);
        plan.count = j + 1;
    }
    return plan;
}

// Per-band scratch: rows of mn padded by `reach` columns on each side and
// eight more on the right, kept by picture row in a few slots.
struct ArtifactRows {
    // pad is the plan's reach and groups is the width in eights, rounded up. The pointers below
    // all lead into one block that artifactRows owns.
    int pad = 0, rowLength = 0, slots = 0, groups = 0;
    float *cache = nullptr;
    // Picture row held by each slot, or -1 for none.
    int *tag = nullptr;
    float *centre = nullptr; // mn of the row being worked, groups x 8
    float *q = nullptr;      // groups x 8
    float *mean = nullptr;   // 3 x width
    // Column sums of one scale's window rows, interleaved RGB, with pad pixels on both sides.
    std::int32_t *column = nullptr; // 3 x (width + 2 pad)
};

// A small cache in which picture row r lives in slot r % slots and is computed when the slot holds
// another row. The pointer stays good until a row with the same remainder is asked for, so a
// caller must not keep it across further calls.
inline __attribute__((always_inline)) const float *paddedRow(const ArtifactState &st, ArtifactRows &t, int r)
{
    const int slot = r % t.slots;
    float *row = t.cache + std::size_t(slot) * std::size_t(t.rowLength);
    if (t.tag[slot] == r)
        return row;
    t.tag[slot] = r;
    const int w = st.width;
    const unsigned short *p = st.image + std::size_t(r) * std::size_t(w) * 3;
    for (int x = 0; x < w; ++x)
        row[t.pad + x] = float(int(p[3 * x]) + int(p[3 * x + 1]) + int(p[3 * x + 2])) * 5.085832e-6f;
    // Both sides repeat the edge pixel, which makes a plain read equal to the clamped column of
    // artifactWorker. The right side gets eight more, because the last group of eight may reach
    // past the width.
    for (int i = 0; i < t.pad; ++i)
        row[i] = row[t.pad];
    for (int i = t.pad + w; i < t.rowLength; ++i)
        row[i] = row[t.pad + w - 1];
    return row;
}

// Pixels x0 .. width - 1 of row y from their sums: the flatness plane, and
// the mean let through as far as the row is flat.
inline __attribute__((always_inline)) void finishPixels(const ArtifactState &st, const ScalePlan &plan,
                                                        const ArtifactRows &t, int y, int x0)
{
    // The means are interleaved RGB and the flatness sums are one per pixel, hence the two ways of
    // indexing them.
    const int w = st.width;
    const float count = plan.sampleCount, weightTotal = plan.weightTotal;
    for (int x = x0; x < w; ++x) {
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
        const unsigned short *c = st.image + at * 3;
        const float D = count > 0.0f ? t.q[x] / count : 0.0f;
        st.plane[at] = code16((1.0f - D) * 65535.0f);
        const float A = MP_minf(1.0f, 1.5f * std::sqrt(D));
        unsigned short *out = st.work + at * 3;
        for (int ch = 0; ch < 3; ++ch) {
            const float m = weightTotal > 0.0f ? t.mean[3 * std::size_t(x) + ch] / weightTotal : float(c[ch]);
            out[ch] = code16((1.0f - A) * m + A * float(c[ch]));
        }
    }
}

#if MP_HAVE_AVX2_TARGET
// finishPixels for the whole groups of eight of row y, the same operations
// per lane; returns the first pixel left.
MP_TARGET_AVX2 int finishEights(const ArtifactState &st, const ScalePlan &plan, const ArtifactRows &t, int y)
{
    // Returns a multiple of 8; finishPixels must then do the remaining 0..7 pixels, for which
    // whole vectors would write past the row.
    const int w = st.width;
    const float count = plan.sampleCount, weightTotal = plan.weightTotal;
    const __m256 one = _mm256_set1_ps(1.0f), full = _mm256_set1_ps(65535.0f);
    int x = 0;
    for (; x + 8 <= w; x += 8) {
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(x);
        const __m256 D = count > 0.0f ? _mm256_div_ps(_mm256_loadu_ps(t.q + x), _mm256_set1_ps(count))
                                      : _mm256_setzero_ps();
        mp_simd::storeWords8(st.plane + at, mp_simd::code16(_mm256_mul_ps(_mm256_sub_ps(one, D), full)));
        const __m256 s = _mm256_mul_ps(_mm256_set1_ps(1.5f), _mm256_sqrt_ps(D));
        const __m256 A = _mm256_blendv_ps(s, one, _mm256_cmp_ps(one, s, _CMP_LE_OQ)); // MP_minf(1, s)
        __m256 a[3], keep[3], c[3], m[3];
        // A has one value per pixel, while the image and the means are interleaved, so each value
        // is repeated for the three channels across 24 lanes.
        mp_simd::spreadOverRgb8(A, &a[0], &a[1], &a[2]);
        mp_simd::loadWords24(st.image + at * 3, &c[0], &c[1], &c[2]);
        for (int k = 0; k < 3; ++k) {
            keep[k] = _mm256_sub_ps(one, a[k]);
            m[k] = weightTotal > 0.0f
                       ? _mm256_div_ps(_mm256_loadu_ps(t.mean + 3 * std::size_t(x) + 8 * k), _mm256_set1_ps(weightTotal))
                       : c[k];
            m[k] = _mm256_add_ps(_mm256_mul_ps(keep[k], m[k]), _mm256_mul_ps(a[k], c[k]));
        }
        mp_simd::storeCodes24(st.work + at * 3, m[0], m[1], m[2]);
    }
    return x;
}
#endif

// Forced inline so that the generic vector code is built with the instruction set of the wrapper
// that calls it. The flag itself just selects finishEights.
template <bool Avx2>
inline __attribute__((always_inline)) void artifactRowsBody(const ArtifactState &st, const ScalePlan &plan,
                                                            ArtifactRows &t, int y0, int y1)
{
    const int w = st.width, h = st.height, P = t.pad;
    const std::size_t w3 = std::size_t(w) * 3;
    for (int y = y0; y < y1; ++y) {
        {
            // The row is copied because loading the window rows may reuse its cache slot.
            const float *own = paddedRow(st, t, y);
            std::memcpy(t.centre, own + P, sizeof(float) * std::size_t(t.groups) * 8);
        }
        // Both sums gather over all scales of one row, so they restart at 0 for the next row.
        std::memset(t.q, 0, sizeof(float) * std::size_t(t.groups) * 8);
        std::memset(t.mean, 0, sizeof(float) * w3);
        for (int j = 0; j < plan.count; ++j) {
            const int B = plan.B[j], step = plan.step[j], L = plan.L[j];
            // Column sums of the window rows, padded like the mn rows.
            std::int32_t *col = t.column + std::size_t(P) * 3;
            // Rows above and below the image are replaced by the first or last row, as the clamp
            // in artifactWorker does.
            const unsigned short *rows[kMaxSide];
            for (int k = 0; k < L; ++k)
                rows[k] = st.image + std::size_t(MP_clamp(y - B + k * step, 0, h - 1)) * w3;
            columnSums(col, rows, L, w3);
            // Repeats the first and last column sums into the padding, so that addMeans needs no
            // edge test. This is done for each scale because the sums differ.
            for (int i = 0; i < P; ++i)
                for (int ch = 0; ch < 3; ++ch) {
                    t.column[3 * i + ch] = col[ch];
                    col[w3 + 3 * std::size_t(i) + ch] = col[w3 - 3 + ch];
                }
            // The flatness sums, window row by window row.
            for (int dy = -B; dy <= B; dy += step) {
                const int r = MP_clamp(y + dy, 0, h - 1);
                // Starts B columns left of pixel 0; sample k of pixel x is then at x + k x step.
                const float *mrow = paddedRow(st, t, r) + P - B;
                // Two groups at a time: their sums do not wait on each other.
                int g = 0;
                for (; g + 2 <= t.groups; g += 2) {
                    v8f m0, m1, q0, q1;
                    std::memcpy(&m0, t.centre + 8 * g, sizeof m0);
                    std::memcpy(&m1, t.centre + 8 * g + 8, sizeof m1);
                    std::memcpy(&q0, t.q + 8 * g, sizeof q0);
                    std::memcpy(&q1, t.q + 8 * g + 8, sizeof q1);
                    const float *m = mrow + 8 * g;
                    // Samples are added in column order within a row, rows in order within a
                    // scale. Reordering would change the rounding of q.
                    for (int k = 0; k < L; ++k) {
                        v8f a, b;
                        std::memcpy(&a, m + k * step, sizeof a);
                        std::memcpy(&b, m + k * step + 8, sizeof b);
                        const v8f d0 = a - m0, d1 = b - m1;
                        q0 = q0 + d0 * d0;
                        q1 = q1 + d1 * d1;
                    }
                    std::memcpy(t.q + 8 * g, &q0, sizeof q0);
                    std::memcpy(t.q + 8 * g + 8, &q1, sizeof q1);
                }
                for (; g < t.groups; ++g) {
                    v8f m0, q;
                    std::memcpy(&m0, t.centre + 8 * g, sizeof m0);
                    std::memcpy(&q, t.q + 8 * g, sizeof q);
                    const float *m = mrow + 8 * g;
                    for (int k = 0; k < L; ++k) {
                        v8f mn;
                        std::memcpy(&mn, m + k * step, sizeof mn);
                        const v8f d = mn - m0;
                        q = q + d * d;
                    }
                    std::memcpy(t.q + 8 * g, &q, sizeof q);
                }
            }
            // Sums along the row of every step-th column sum.
            addMeans(t.mean, col - 3 * std::ptrdiff_t(B), L, 3 * std::ptrdiff_t(step), st.scaleWeight[j],
                     float(L * L), w3);
        }
        // Stays 0 in the base form, where finishPixels takes the whole row.
        int x = 0;
#if MP_HAVE_AVX2_TARGET
        if constexpr (Avx2)
            x = finishEights(st, plan, t, y);
#endif
        finishPixels(st, plan, t, y, x);
    }
}

#if MP_HAVE_AVX2_TARGET
MP_TARGET_AVX2 void artifactRowsAvx2(const ArtifactState &st, const ScalePlan &plan, ArtifactRows &t, int y0,
                                     int y1)
{
    artifactRowsBody<true>(st, plan, t, y0, y1);
}
#endif

void artifactRowsBase(const ArtifactState &st, const ScalePlan &plan, ArtifactRows &t, int y0, int y1)
{
    artifactRowsBody<false>(st, plan, t, y0, y1);
}

// The row form over a band; false (nothing written) when its scratch cannot
// be had.
bool artifactRows(const ArtifactState &st, int y0, int y1)
{
    // The plan is made first because its reach sizes all the scratch memory.
    const ScalePlan plan = planScales(st);
    for (int j = 0; j < plan.count; ++j)
        if (plan.L[j] > kMaxSide)
            return false;
    const int w = st.width;
    ArtifactRows t;
    t.pad = plan.reach;
    t.groups = (w + 7) / 8;
    t.rowLength = w + 2 * t.pad + 8;
    // With 2 x pad + 1 slots the rows of a window never share a slot, so a band computes each row
    // once: reach 7 needs 15. The limit of 32 caps the memory for large reaches; rows may then be
    // computed again, with the same values.
    t.slots = MP_min(2 * t.pad + 1, 32);
    const std::size_t w3 = std::size_t(w) * 3;
    const std::size_t floats = std::size_t(t.slots) * std::size_t(t.rowLength) + 2 * std::size_t(t.groups) * 8 + w3;
    const std::size_t ints = std::size_t(t.slots) + 3 * (std::size_t(w) + 2 * std::size_t(t.pad));
    // Floats and 32-bit integers share one block, since both take four bytes. A failed allocation
    // returns before any output is written, so the caller can still run the plain form.
    auto *block = static_cast<float *>(MP_malloc(std::int64_t((floats + ints) * sizeof(float))));
    if (!block)
        return false;
    t.cache = block;
    t.centre = t.cache + std::size_t(t.slots) * std::size_t(t.rowLength);
    t.q = t.centre + std::size_t(t.groups) * 8;
    t.mean = t.q + std::size_t(t.groups) * 8;
    auto *ints0 = reinterpret_cast<std::int32_t *>(t.mean + w3);
    t.tag = ints0;
    t.column = ints0 + t.slots;
    // The block comes uninitialised; -1 matches no picture row, so the first use of a slot fills
    // it.
    for (int i = 0; i < t.slots; ++i)
        t.tag[i] = -1;
#if MP_HAVE_AVX2_TARGET
    if (MP_useAvx2())
        artifactRowsAvx2(st, plan, t, y0, y1);
    else
#endif
        artifactRowsBase(st, plan, t, y0, y1);
    std::free(block);
    return true;
}

// Chooses the form band by band: a failed scratch allocation sends just this band through
// artifactWorker.
void artifactBand(TaskFuncParams job)
{
    const ArtifactState &st = *static_cast<const ArtifactState *>(job.shared);
    if (job.ystart < job.yend && MP_fastPaths() && artifactRows(st, job.ystart, job.yend))
        return;
    artifactWorker(job);
}

// --- shared error diffusion -----------------------------------------------------------------

inline void addCapped(unsigned short &v, int add)
{
    // Error pushed into a bright neighbour stops at 65535; without the cap the 16-bit value would
    // wrap round to dark.
    const int s = int(v) + add;
    v = (unsigned short)(s > 65535 ? 65535 : s);
}

// Quantises channel `ch` of pixel (x, y) from its work value and hands the
// error on to the neighbours not yet reached; gives the quantised value.
inline __attribute__((always_inline)) float carryChannel(unsigned short *image, unsigned short *work,
                                                         const unsigned short *plane, std::size_t w, int width,
                                                         int height, int x, int y, int ch, float H, float invH,
                                                         float errorUnits)
{
    // The pixel's work value must already hold the error from its left neighbour and the row
    // above, so callers go left to right and top to bottom.
    const std::size_t at = std::size_t(y) * w + std::size_t(x);
    const float v = float(work[at * 3 + ch]) * kInv65535;
    // Rounds down to a multiple of 1 / H, so the error is normally positive. H = 20 and v = 0.53
    // give 10.6, cut to 10, and qc = 0.5.
    const float qc = float(int(v * H)) * invH;
    // The error as a whole number of units, cut down: 0.03 x 128 = 3.84 becomes 3. Errors smaller
    // than one unit are dropped.
    const int e = int((v - qc) * errorUnits);
    if (e > 0) {
        // The weights 7, 3, 5 and 1 add up to 16, and 16 x 128 = 2^11, so with 128 units and P =
        // 65535 the shift returns the error in 16-bit codes. For e = 3 the shares are 671, 287,
        // 479 and 95. P is read at the receiving pixel, so a detailed area (low plane) or a dark
        // channel takes less.
        auto share = [&](std::size_t to, int k) {
            const int P = plane ? int(plane[to]) : int(image[to * 3 + ch]);
            addCapped(work[to * 3 + ch], int((std::int64_t(P) * k * e) >> 11));
        };
        // Shares that would leave the image are dropped, not given to the remaining neighbours.
        const bool right = x < width - 1;
        const bool below = y < height - 1;
        if (right)
            share(at + 1, 7);
        if (x >= 1 && below)
            share(at + w - 1, 3);
        if (below)
            share(at + w, 5);
        if (right && below)
            share(at + w + 1, 1);
    }
    return qc;
}

// Quantises the work image into `image` in pixel order. The share of the
// error a neighbour receives scales with `scale` at that neighbour (the
// flatness plane, or the image's own channel when plane is null), and the
// error is taken in units of errorUnits.
void diffuse(int width, int height, unsigned short *image, unsigned short *work, const unsigned short *plane,
             float H, float errorUnits, int layerMode, float opacity, int geometryRow, MP_Params *params,
             float progressBase)
{
    // Both level formulas give at least 14, so H is not 0 here.
    const float invH = 1.0f / H;
    const std::size_t w = std::size_t(width);
    // Source and result are the same image. That works with a null plane because shares look at
    // pixels not yet reached, which still hold their old values.
    const LayeredFrame frame{width, height, image, image, params, geometryRow, params->geometry_needed != 0,
                             layerMode, opacity};
    for (int y = 0; y < height; ++y) {
        // Called directly, one row at a time, and not through runChunks: bands running side by
        // side would break the order the error needs.
        layeredRows(frame, y, y + 1, [&](const MP_float3 &, int x, int, std::size_t) {
            float qv[3];
            for (int ch = 0; ch < 3; ++ch)
                qv[ch] = carryChannel(image, work, plane, w, width, height, x, y, ch, H, invH, errorUnits);
            return MP_float3{qv[0], qv[1], qv[2]};
        });
        // Reports on every 1024th row, moving from progressBase towards 1.
        if ((y & 1023) == 0)
            MP_reportOperatorProgress(progressBase + (1.0f - progressBase) * float(y) / float(height));
    }
}

// The same diffusion in two passes, for a run without geometry: the errors
// are carried through `work` in pixel order first (a pixel's work value is
// final once its turn has come, since it only hands error to later pixels,
// and `image` is not written yet, as the plain loop has not reached the
// neighbours it reads), then every pixel is quantised from its final work
// value, blended and stored in row bands. Eight pixels whose 24 errors all
// come out at most 0 hand nothing on, so they are checked at once and
// passed over; any other group goes pixel by pixel.
struct DiffuseState {
    unsigned short *image = nullptr;
    // Read-only here: the carry pass has ended and the values are final.
    const unsigned short *work = nullptr;
    int width = 0;
    float H = 1.0f, invH = 1.0f;
    int layerMode = 0;
    float opacity = 1.0f;
};
DiffuseState g_diffuse;

inline __attribute__((always_inline)) void carryPixel(unsigned short *image, unsigned short *work,
                                                      const unsigned short *plane, std::size_t w, int width,
                                                      int height, int x, int y, float H, float invH,
                                                      float errorUnits)
{
    // The quantised value is thrown away; quantiseBand works it out again from the final work
    // value.
    for (int ch = 0; ch < 3; ++ch)
        carryChannel(image, work, plane, w, width, height, x, y, ch, H, invH, errorUnits);
}

using v8i = int __attribute__((vector_size(32)));

inline __attribute__((always_inline)) void carryBody(int width, int height, unsigned short *image,
                                                     unsigned short *work, const unsigned short *plane, float H,
                                                     float errorUnits, float progressBase)
{
    const float invH = 1.0f / H;
    const std::size_t w = std::size_t(width);
    for (int y = 0; y < height; ++y) {
        int x = 0;
        // The 24 words of eight pixels are tested as three vectors. Lanes do not line up with
        // pixels, but the test merely asks whether any channel has error to give.
        for (; x + 8 <= width; x += 8) {
            const unsigned short *p = work + (std::size_t(y) * w + std::size_t(x)) * 3;
            v8i any = {};
            for (int part = 0; part < 3; ++part) {
                v8u16 words;
                std::memcpy(&words, p + 8 * part, sizeof words);
                const v8f v = __builtin_convertvector(__builtin_convertvector(words, v8i), v8f) * kInv65535;
                const v8f qc = __builtin_convertvector(__builtin_convertvector(v * H, v8i), v8f) * invH;
                // Follows the integer cut in carryChannel, so both agree on which errors count. A
                // true lane is -1, and the OR keeps it.
                any |= __builtin_convertvector((v - qc) * errorUnits, v8i) > 0;
            }
            bool hands = false;
            for (int i = 0; i < 8; ++i)
                hands |= any[i] != 0;
            if (!hands)
                continue;
            // The whole group is redone one pixel at a time, since error from its first pixels can
            // change the later ones.
            for (int k = 0; k < 8; ++k)
                carryPixel(image, work, plane, w, width, height, x + k, y, H, invH, errorUnits);
        }
        // The last width % 8 pixels, without the test for eight.
        for (; x < width; ++x)
            carryPixel(image, work, plane, w, width, height, x, y, H, invH, errorUnits);
        if ((y & 1023) == 0)
            MP_reportOperatorProgress(progressBase + (1.0f - progressBase) * float(y) / float(height));
    }
}

#if MP_HAVE_AVX2_TARGET
// Inlining carryBody here builds its vector code for AVX2; carryBase builds the same body for the
// default target.
MP_TARGET_AVX2 void carryAvx2(int width, int height, unsigned short *image, unsigned short *work,
                              const unsigned short *plane, float H, float errorUnits, float progressBase)
{
    carryBody(width, height, image, work, plane, H, errorUnits, progressBase);
}
#endif

void carryBase(int width, int height, unsigned short *image, unsigned short *work, const unsigned short *plane,
               float H, float errorUnits, float progressBase)
{
    carryBody(width, height, image, work, plane, H, errorUnits, progressBase);
}

// The quantised work values of words [0, n) stored as the plain loop stores
// them when the layer stage only clamps to 0..1 (normal mode, full
// opacity): every word is quantised, clamped and converted on its own.
inline __attribute__((always_inline)) void quantiseWords(unsigned short *out, const unsigned short *work,
                                                         std::size_t n, float H, float invH)
{
    std::size_t i = 0;
    // Works on words, not pixels, because without a blend the channels are independent; a group
    // may start at any channel.
    for (; i + 8 <= n; i += 8) {
        v8u16 words;
        std::memcpy(&words, work + i, sizeof words);
        const v8f v = __builtin_convertvector(__builtin_convertvector(words, v8i), v8f) * kInv65535;
        const v8f q = __builtin_convertvector(__builtin_convertvector(v * H, v8i), v8f) * invH;
        // The clamps run in the same order as in the scalar tail below, first to 0..1 and then to
        // the 16-bit range.
        const v8f t = q > 0.0f ? q : 0.0f;
        const v8f c = (t < 1.0f ? t : 1.0f) * 65535.0f;
        const v8i code = __builtin_convertvector(c < 65535.0f ? c : 65535.0f, v8i);
        const v8u16 stored = __builtin_convertvector(c > 0.0f ? code : 0, v8u16);
        std::memcpy(out + i, &stored, sizeof stored);
    }
    for (; i < n; ++i) {
        const float v = float(work[i]) * kInv65535;
        const float q = float(int(v * H)) * invH;
        const float t = q > 0.0f ? q : 0.0f;
        out[i] = code16((t < 1.0f ? t : 1.0f) * 65535.0f);
    }
}

#if MP_HAVE_AVX2_TARGET
MP_TARGET_AVX2 void quantiseWordsAvx2(unsigned short *out, const unsigned short *work, std::size_t n, float H,
                                      float invH)
{
    quantiseWords(out, work, n, H, invH);
}
#endif

void quantiseWordsBase(unsigned short *out, const unsigned short *work, std::size_t n, float H, float invH)
{
    quantiseWords(out, work, n, H, invH);
}

void quantiseBand(TaskFuncParams job)
{
    const DiffuseState &st = *static_cast<const DiffuseState *>(job.shared);
    const std::size_t w = std::size_t(st.width);
    // Without a layer mode and at full opacity the old pixel has no influence, so it need not be
    // read.
    if (st.layerMode <= 0 && !(st.opacity < 1.0f)) {
        const std::size_t first = std::size_t(job.ystart) * w * 3;
        // An empty band gives n = 0; a negative row count cast to size_t would become huge.
        const std::size_t n = std::size_t(MP_max(0, job.yend - job.ystart)) * w * 3;
#if MP_HAVE_AVX2_TARGET
        if (MP_useAvx2())
            quantiseWordsAvx2(st.image + first, st.work + first, n, st.H, st.invH);
        else
#endif
            quantiseWordsBase(st.image + first, st.work + first, n, st.H, st.invH);
        return;
    }
    for (int y = job.ystart; y < job.yend; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t at = std::size_t(y) * w + x;
            unsigned short *px = st.image + at * 3;
            // The old pixel is read before it is overwritten; the carry pass has left the image
            // untouched.
            const MP_float3 o = readPixel01(px);
            float qv[3];
            for (int ch = 0; ch < 3; ++ch) {
                const float v = float(st.work[at * 3 + ch]) * kInv65535;
                qv[ch] = float(int(v * st.H)) * st.invH;
            }
            MP_float3 r = {qv[0], qv[1], qv[2]};
            // Changes r in place, and the blended r is what gets stored.
            MP_blendLayerMethodOpacity(o, r, st.layerMode, st.opacity);
            storePixel01(px, r);
        }
}

void diffuseInPasses(int width, int height, unsigned short *image, unsigned short *work, const unsigned short *plane,
                     float H, float errorUnits, int layerMode, float opacity, MP_Params *params, float progressBase)
{
#if MP_HAVE_AVX2_TARGET
    // The carry runs on the calling thread and must be complete before the bands start, as they
    // take the work values as final.
    if (MP_useAvx2())
        carryAvx2(width, height, image, work, plane, H, errorUnits, progressBase);
    else
#endif
        carryBase(width, height, image, work, plane, H, errorUnits, progressBase);
    DiffuseState &st = g_diffuse;
    // Clears what the previous run left in the shared record.
    st = DiffuseState{};
    st.image = image;
    st.work = work;
    st.width = width;
    st.H = H;
    st.invH = 1.0f / H;
    st.layerMode = layerMode;
    st.opacity = opacity;
    // Progress is off because the carry pass has already reported it.
    runChunks(quantiseBand, &st, params, width, height, 64, false, 1);
}

// Error diffusion as diffuse() gives it, by the faster form where it applies.
void diffuseAny(int width, int height, unsigned short *image, unsigned short *work, const unsigned short *plane,
                float H, float errorUnits, int layerMode, float opacity, int geometryRow, MP_Params *params,
                float progressBase)
{
    // With geometry the plain loop is needed, since quantiseBand has no geometry stage.
    if (MP_fastPaths() && params->geometry_needed == 0)
        diffuseInPasses(width, height, image, work, plane, H, errorUnits, layerMode, opacity, params, progressBase);
    else
        diffuse(width, height, image, work, plane, H, errorUnits, layerMode, opacity, geometryRow, params,
                progressBase);
}

} // namespace mpdither
} // namespace

float MP_ditherFSLevels(float intensity)
{
    // Intensity 0 gives 65535 levels and 1 gives 32. The tiny exponent makes the count drop
    // steeply near 0: 0.1 already gives about 183 and 0.5 about 77.
    return (1.0f - std::pow(MP_clampf(intensity, 0.0f, 1.0f), 0.001f)) * 65503.0f + 32.0f;
}

float MP_removeArtifactsLevels(float dither)
{
    // The same curve between 65535 and 14 levels; 0.5 gives about 59.
    return (1.0f - std::pow(MP_clampf(dither, 0.0f, 1.0f), 0.001f)) * 65521.0f + 14.0f;
}

int MP_calcPixelDoppler(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                        MP_Params *params)
{
    using namespace mpdither;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    // Slider 0..1 becomes radius 1..10. The extra 0.01 saves values a hair below a whole number:
    // 1/9 gives 2.01, cut to 2.
    const int r = int(9.0f * MP_paramValue(params, 0, 0) + 1.01f);
    const float s = MP_paramValue(params, 1, 0);
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<unsigned short *>(MP_malloc(pixels * 2));
    if (!plane)
        return -1;
    auto *result = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    // The plane is owned here and freed on each way out from now on; the result is a scratch
    // buffer and is not freed.
    if (!result || prepareGeometry(width, height, 4, params) != 0) {
        std::free(plane);
        return -1;
    }
    const int T = threadCount();
    // The worker reads both the luminance plane and the curve table, so these passes come before
    // the main one.
    mp_nbh::runLuminancePlane(&MP_calcLuminancePlaneBand, MP_colourState, params, width, height, src, plane, T);
    mp_nbh::runTableSchedule(&MP_fillMaskSplineTableBand, MP_colourState, params, T);

    DopplerState &st = MP_freshState(g_doppler, width, height);
    st.readCombo(width, height, params, 3, 4);
    st.source = src;
    st.plane = plane;
    st.result = result;
    st.radius = r;
    // Runs from half the radius to the full radius: r = 10 gives 5 at s = 0 and 10 at s = 1. At s
    // = 0 gaussShare is 0, so sigma then has no effect.
    st.sigma = (0.5f * s + 0.5f) * float(r);
    st.gaussShare = std::pow(s, 0.75f);
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.panorama = MP_UI_GetPanoramaMode() != 0;
    const bool full = needsLayerStage(st);
    runChunks(full ? dopplerWorker<true> : dopplerWorker<false>, &st, params, width, height, 16, true,
              r > 4 ? 4 : 8);
    // The bands write to a separate buffer, because source and destination may be one image and
    // later windows still need the unchanged pixels.
    std::memcpy(dst, result, std::size_t(pixels) * 6);
    std::free(plane);
    return 0;
}

int MP_calcPixelRemoveArtifacts(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    using namespace mpdither;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const float k = MP_paramValue(params, 0, 0);
    // The scale count drives loops and shifts: held to the slider's 1..9.
    const int n = MP_clamp(int(8.0f * MP_paramValue(params, 1, 0) + 1.0f), 1, 9);
    const float H = MP_removeArtifactsLevels(MP_paramValue(params, 2, 0));
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *work = static_cast<unsigned short *>(MP_malloc(pixels * 6));
    // Not attempted when the first allocation failed. Freeing a null pointer does nothing, so one
    // exit serves each failure below.
    auto *plane = static_cast<unsigned short *>(work ? MP_malloc(pixels * 2) : nullptr);
    if (!work || !plane || prepareGeometry(width, height, 4, params) != 0) {
        std::free(work);
        std::free(plane);
        return -1;
    }
    // Done after all allocations, so a call that fails leaves the destination as it was.
    sourceIntoDestination(width, height, src, dst);

    ArtifactState &st = MP_freshState(g_artifacts, width, height);
    // The smoother reads the destination but does not write it, so the diffusion can still blend
    // against the unsmoothed pixels.
    st.image = dst;
    st.work = work;
    st.plane = plane;
    st.scales = n;
    // k = 1 gives exponent 1 and k = 0 gives 9. For n = 4 the largest scale has the base 1 - 4/9 =
    // 0.556: its weight is 0.556 at k = 1 but 0.005 at k = 0, which leaves mostly the small
    // windows.
    const float exponent = 8.0f * (1.0f - k) + 1.0f;
    for (int j = 0; j <= n; ++j)
        st.scaleWeight[j] = std::pow(1.0f - float(j) / float(2 * n + 1), exponent);
    // Takes the first 70 % of the progress; the diffusion continues from 0.7.
    runChunks(artifactBand, &st, params, width, height, 64, true, 1, 0.7f);
    // The plane makes flat areas receive the most error. Layer mode and opacity come from row 3,
    // the opacity turned from 0..100 into 0..1.
    diffuseAny(width, height, dst, work, plane, H, 128.0f, safeInt(params->p[3][0]),
            MP_paramValue(params, 3, 1, 0.0f, 100.0f) * 0.01f, 4, params, 0.7f);
    std::free(work);
    std::free(plane);
    return 0;
}

int MP_calcPixelDitherFS(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    using namespace mpdither;
    const int rc = MP_checkOperatorCall(width, height, src, dst, params);
    if (rc != 0)
        return rc;
    const float H = MP_ditherFSLevels(MP_paramValue(params, 0, 0));
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *copy = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 6));
    if (!copy || prepareGeometry(width, height, 2, params) != 0)
        return -1;
    sourceIntoDestination(width, height, src, dst);
    // Copied from the destination after the source has gone into it, so the work values start
    // equal to the image whether the caller gave one buffer or two.
    std::memcpy(copy, dst, std::size_t(pixels) * 6);
    // With no plane, a share scales with the receiving pixel's own channel, so black pixels take
    // no error. 512 units make e four times as fine as with 128 and, as the shift stays the same,
    // the shares four times as large.
    diffuseAny(width, height, dst, copy, nullptr, H, 512.0f, safeInt(params->p[1][0]),
            MP_paramValue(params, 1, 1, 0.0f, 100.0f) * 0.01f, 2, params, 0.7f);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_dither()
{
    // Doppler's halo of 10 is the largest radius its slider can give and must grow with it. The
    // geometry rows repeat the numbers passed to prepareGeometry.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelRemoveArtifacts", .place = 274, .run = MP_calcPixelRemoveArtifacts,
         .halo = MP_haloFixed(0), .geometryRow = 4},
        {.name = "MP_calcPixelDitherFS", .place = 275, .run = MP_calcPixelDitherFS, .halo = MP_haloFixed(0),
         .geometryRow = 2},
        {.name = "MP_calcPixelDoppler", .place = 280, .run = MP_calcPixelDoppler, .halo = MP_haloFixed(10),
         .splineRow = 2, .geometryRow = 4},
    };
    return kOperators;
}
