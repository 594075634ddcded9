// Chalk drawing: the edges of a denoised copy stamped as soft discs into a
// chalk mask, roughened by a chalk texture; the chalk takes the picture's
// hues at full brightness, bleached towards white, over a coloured board.
#include "engine/effects/MP_effectframe.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_sampling.h"
#include "engine/denoise/MP_dnminmax.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;

namespace {

// Working set of one run, shared by all its tasks. A holds the denoised picture and, at the end,
// the finished drawing; B the chalk colours; C the edge strength; D the chalk mask. The band
// arrays have 64 entries, so bandCount() must not exceed that. bandOffset counts values, not
// bytes.
struct ChalkState : MP_EffectState {
    unsigned short *A = nullptr, *B = nullptr, *C = nullptr, *D = nullptr;
    unsigned short *bandPlanes = nullptr; // per-band stamp planes
    int bandFirst[64] = {}, bandRows[64] = {}, ownStart[64] = {}, ownEnd[64] = {};
    std::size_t bandOffset[64] = {};
    int bands = 0;
    float g = 1.0f, R = 7.0f, texScale = 1.0f, bleach = 1.0f, k = 0.0f;
    const unsigned char *texture = nullptr;
    int tw = 0, th = 0;
    float board[3] = {0, 0, 0};
    float invF = 1.0f;
};
ChalkState g_chalk;
float g_chalkCurve[65536];

// Bleaches each pixel towards white, then scales it so that its largest channel reaches full
// brightness. With bleach 0, (20000, 10000, 10000) becomes about (65535, 32769, 32769); with
// bleach 0.5 the two lower channels rise to about 57873.
void chalkColourTask(TaskFuncParams job)
{
    const ChalkState &st = *static_cast<const ChalkState *>(job.shared);
    const int o = int(st.bleach * 16384.0f);
    for (std::size_t i = std::size_t(job.ystart) * st.width; i < std::size_t(job.yend) * st.width; ++i) {
        float v[3];
        // Fixed-point mix with 16384 as one; the sum peaks at 16384 * 65535, which fits an int.
        // The added 1 keeps black from being a zero vector without direction: unbleached black
        // turns into white chalk.
        for (int c = 0; c < 3; ++c)
            v[c] = float(((o * 65535 + int(st.A[i * 3 + c]) * (16384 - o)) >> 14) + 1) / 65535.0f;
        const MP_float3 n = MP_normalizeFloat3(v[0], v[1], v[2]);
        const float mx = MP_maxf(n.x, MP_maxf(n.y, n.z));
        const float s = mx > 0.0f ? 65535.0f / mx : 0.0f;
        st.B[i * 3] = (unsigned short)MP_clamp(int(n.x * s), 0, 65535);
        st.B[i * 3 + 1] = (unsigned short)MP_clamp(int(n.y * s), 0, 65535);
        st.B[i * 3 + 2] = (unsigned short)MP_clamp(int(n.z * s), 0, 65535);
    }
}

void chalkCurveTableTask(TaskFuncParams job)
{
    const ChalkState &st = *static_cast<const ChalkState *>(job.shared);
    for (int i = job.ystart; i < job.yend; ++i)
        g_chalkCurve[i] = MP_maxf(0.0f, std::pow(float(i) * kInv65535, st.g) - 0.2f) / 0.8f * 65535.0f;
}

void chalkEdgeTask(TaskFuncParams job)
{
    const ChalkState &st = *static_cast<const ChalkState *>(job.shared);
    const int W = st.width, H = st.height;
    // Coordinates are clamped, so pixels beyond the border repeat the border pixel.
    auto S = [&](int x, int y) {
        const unsigned short *p = st.A + (std::size_t(MP_clamp(y, 0, H - 1)) * W + MP_clamp(x, 0, W - 1)) * 3;
        return int(p[0]) + int(p[1]) + int(p[2]);
    };
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < W; ++x) {
            const int s = S(x, y);
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx || dy)
                        sum += std::abs(s - S(x + dx, y + dy));
            // Mean difference to the eight neighbours, per channel. At a straight edge between
            // black and white three neighbours differ by 196605 each: 589815 >> 3 = 73726, and a
            // third of that is 24575.
            const int idx = MP_min(65535, (sum >> 3) / 3);
            st.C[std::size_t(y) * W + x] = (unsigned short)MP_clamp(int(g_chalkCurve[idx]), 0, 65535);
        }
}

// Stamps the discs of the band's rows into the band's own plane, which
// covers the band's rows and R rows above and below.
void chalkStampTask(TaskFuncParams job)
{
    // Discs reach into the rows of neighbouring bands, so each band writes to a plane of its own
    // and needs no locking. Overlapping discs keep the larger value, which does not depend on
    // order; the split into bands therefore leaves the mask unchanged.
    const ChalkState &st = *static_cast<const ChalkState *>(job.shared);
    const int W = st.width, H = st.height;
    const int b = job.index;
    unsigned short *plane = st.bandPlanes + st.bandOffset[b];
    const int first = st.bandFirst[b];
    std::memset(plane, 0, std::size_t(st.bandRows[b]) * W * 2);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < W; ++x) {
            const int t = st.C[std::size_t(y) * W + x];
            // Strong edges get large discs as well as bright ones. With R = 14, t = 32768 gives
            // radius 7. A radius that truncates to 0 leaves no mark and must be skipped before the
            // division below; with R = 7 that holds for t up to 9362.
            const int u = int(float(t) / 65535.0f * st.R);
            if (u <= 0)
                continue;
            const float inv = 1.0f / float(u * u);
            // The bounds cut the disc at the image border. Since u never exceeds R, the rows also
            // stay inside the plane, which extends int(R) + 1 rows beyond the band.
            for (int dy = MP_max(-u, -y); dy <= MP_min(u, H - 1 - y); ++dy) {
                unsigned short *row = plane + std::size_t(y + dy - first) * W;
                for (int dx = MP_max(-u, -x); dx <= MP_min(u, W - 1 - x); ++dx) {
                    const int d2 = dx * dx + dy * dy;
                    if (d2 >= u * u)
                        continue;
                    // Falls from t at the centre to 0 at the rim: for t = 32768 and u = 7, a pixel
                    // 3 away gets 40/49 of it, about 26749.
                    const int v = int((1.0f - float(d2) * inv) * float(t));
                    if (v > row[x + dx])
                        row[x + dx] = (unsigned short)v;
                }
            }
        }
}

// D = maximum over the band planes that cover the row.
void chalkMergeTask(TaskFuncParams job)
{
    const ChalkState &st = *static_cast<const ChalkState *>(job.shared);
    const int W = st.width;
    for (int y = job.ystart; y < job.yend; ++y) {
        unsigned short *d = st.D + std::size_t(y) * W;
        std::memset(d, 0, std::size_t(W) * 2);
        // Rows near a band boundary lie in several planes, so every band has to be looked at, not
        // just the one owning the row.
        for (int b = 0; b < st.bands; ++b) {
            if (y < st.bandFirst[b] || y >= st.bandFirst[b] + st.bandRows[b])
                continue;
            const unsigned short *p = st.bandPlanes + st.bandOffset[b] + std::size_t(y - st.bandFirst[b]) * W;
            for (int x = 0; x < W; ++x)
                if (p[x] > d[x])
                    d[x] = p[x];
        }
    }
}

void chalkTextureTask(TaskFuncParams job)
{
    const ChalkState &st = *static_cast<const ChalkState *>(job.shared);
    // Both axes are divided by the longer side, so the texture keeps its proportions and repeats
    // texScale times along that side whatever the image size.
    const float M = float(MP_max(st.width, st.height));
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            const float tx = (float(x) / M - 0.5f) * float(st.tw) * st.texScale;
            const float ty = (float(y) / M - 0.5f) * float(st.th) * st.texScale;
            const int h = MP_sampleTexel8WrapGreen(tx, ty, st.tw, st.th, st.texture);
            unsigned short &d = st.D[std::size_t(y) * st.width + x];
            // The two shifts divide by 65536 in all, split so that the product fits an int. A
            // texel of 32768 halves the mask.
            d = (unsigned short)MP_clamp(((h >> 2) * int(d)) >> 14, 0, 65535);
        }
}

// Lays the chalk colour over the background with the mask as opacity. The background is the board
// colour at k = 0 and the source at k = 1. It overwrites A, so it must come after the tasks that
// read the denoised picture from there.
void chalkComposeTask(TaskFuncParams job)
{
    const ChalkState &st = *static_cast<const ChalkState *>(job.shared);
    for (std::size_t i = std::size_t(job.ystart) * st.width; i < std::size_t(job.yend) * st.width; ++i) {
        const float m = MP_minf(1.0f, float(int(float(st.D[i]) * st.invF)) / 65535.0f);
        for (int c = 0; c < 3; ++c) {
            const float v = (float(st.source[i * 3 + c]) * st.k + st.board[c] * 65535.0f * (1.0f - st.k)) * (1.0f - m) +
                            float(st.B[i * 3 + c]) * m;
            st.A[i * 3 + c] = (unsigned short)MP_clamp(int(v), 0, 65535);
        }
    }
}

} // namespace

// Prepares bands and buffers, denoises into A, then runs the passes in the order their planes
// depend on each other. The -1 returns all come before anything is written to dst.
int MP_calcPixelChalkPaint(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    // Selects one of the slots 510 to 513 for a slider in 0..1. The 0.05 absorbs rounding: 0.33 *
    // 3 + 0.05 = 1.04 still gives 1.
    const int e = int(slider(params, 0) * 3.0f + 0.05f);
    const unsigned char *texture = MP_UI_GetTextureSlotBuffer(510 + e);
    const int tw = MP_UI_GetTextureSlotWidth(510 + e), th = MP_UI_GetTextureSlotHeight(510 + e);
    if (!texture || tw < 1 || th < 1)
        return -1;
    ChalkState &st = g_chalk;
    const float f = slider(params, 2);
    // Two percent of the longer side, at least 7, halved as the slider goes to 1: a side of 4000
    // gives 80 down to 40.
    st.R = MP_maxf(7.0f, float(MP_max(width, height)) * 0.02f) * ((1.0f - f) * 0.5f + 0.5f);
    const int reach = int(st.R) + 1;
    // Stamp bands: one pass of T bands; each band stamps into its own plane.
    const int T = bandCount();
    st.bands = 0;
    std::size_t planeValues = 0;
    for (int k = 1, start = 0; k <= T; ++k) {
        // The last band ends at height itself, so rounding loses no row; empty bands are left out.
        // Height 100 with T = 3 gives ends 33, 66 and 100, and with reach 8 the middle plane
        // covers rows 25 to 73.
        const int end = k == T ? height : MP_min(height, int(float(k) / float(T) * float(height)));
        if (end <= start)
            continue;
        const int first = MP_max(0, start - reach), last = MP_min(height, end + reach);
        st.bandFirst[st.bands] = first;
        st.bandRows[st.bands] = last - first;
        st.bandOffset[st.bands] = planeValues;
        st.ownStart[st.bands] = start;
        st.ownEnd[st.bands] = end;
        planeValues += std::size_t(last - first) * std::size_t(width);
        ++st.bands;
        start = end;
    }
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    auto *A = static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels * 6)));
    auto *B = static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels * 6)));
    auto *C = static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels * 2)));
    auto *D = static_cast<unsigned short *>(MP_malloc(std::int64_t(pixels * 2)));
    auto *planes = static_cast<unsigned short *>(MP_malloc(std::int64_t(planeValues * 2)));
    auto *copy = static_cast<MP_Params *>(MP_malloc(sizeof(MP_Params)));
    // Captures the pointers by reference: copy is freed early and set to null, and freeing null
    // does nothing.
    auto release = [&] {
        std::free(A);
        std::free(B);
        std::free(C);
        std::free(D);
        std::free(planes);
        std::free(copy);
    };
    if (!A || !B || !C || !D || !planes || !copy) {
        release();
        return -1;
    }
    // The min-max denoise of the source into A; without it there is no
    // defined picture to draw from.
    std::memcpy(copy, params, sizeof(MP_Params));
    // Rows for the inner denoise go into the copy only, so the caller's sliders survive. Curve
    // flat at 1, layer mode 0, opacity 100 and empty geometry.
    copy->p[0][0] = 1.0f;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(copy->p[1], flat, sizeof flat);
    copy->p[2][0] = 0.0f;
    copy->p[2][1] = 100.0f;
    std::memset(copy->p[3], 0, sizeof copy->p[3]);
    if (MP_calcPixelDeNoiseMinMax(width, height, src, A, 6, 6, copy) != 0) {
        release();
        return -1;
    }
    std::free(copy);
    copy = nullptr;

    MP_setBandFrame(st, width, height, src, dst);
    st.params = params;
    st.effect = A;
    st.A = A;
    st.B = B;
    st.C = C;
    st.D = D;
    st.bandPlanes = planes;
    // Slider 0 gives 0.9 and slider 1 gives 0.25; a smaller exponent lets fainter edges through.
    st.g = (1.0f - std::sqrt(slider(params, 1))) * 0.65f + 0.25f;
    st.bleach = slider(params, 3);
    st.k = slider(params, 4);
    st.board[0] = MP_paramValue(params, 5, 2);
    st.board[1] = MP_paramValue(params, 5, 3);
    st.board[2] = MP_paramValue(params, 5, 4);
    st.texture = texture;
    st.tw = tw;
    st.th = th;
    // The slider that shrinks the discs also makes the grain finer: 2 repeats at 0, 22 at 1, or
    // 0.8 and 8.8 for the second and third texture.
    st.texScale = (f * 20.0f + 2.0f) * ((e == 1 || e == 2) ? 0.4f : 1.0f);
    st.geometry = false;

    runRows(&chalkColourTask, st, 0);
    // The table depends on st.g and must be complete before the edge pass reads it.
    runTable(&chalkCurveTableTask, st);
    runRows(&chalkEdgeTask, st, 0);
    {
        TaskFuncParams job{};
        job.shared = &st;
        job.params = params;
        job.count = st.bands;
        // Started by hand, since a job's index must match the entry in the band tables that
        // describes its plane.
        for (int b = 0; b < st.bands; ++b) {
            job.index = b;
            job.ystart = st.ownStart[b];
            job.yend = st.ownEnd[b];
            runWorkerTask(&chalkStampTask, &job);
        }
        // The merge reads all planes, so each stamp job has to be done first.
        waitWorkerTasks();
    }
    MP_reportOperatorProgress(1.0f);
    runRows(&chalkMergeTask, st, 0);
    runRows(&chalkTextureTask, st, 0);
    // Taken after the texture has thinned the mask, so the strongest remaining chalk becomes fully
    // opaque. A maximum of 16384 gives F = 0.25, and a mask value of 8192 then counts as 0.5.
    unsigned short dmax = 0;
    for (std::size_t i = 0; i < pixels; ++i)
        dmax = D[i] > dmax ? D[i] : dmax;
    float F = float(dmax) / 65535.0f;
    // A picture without edges leaves the mask at 0; this avoids the division by zero, and the
    // background alone remains.
    if (!(F > 0.0f))
        F = 0.001f;
    st.invF = 1.0f / F;
    runRows(&chalkComposeTask, st, 0);

    begin(st, width, height, src, dst, params, 6, 7);
    st.effect = A;
    // A stopped run skips the final write but still frees its buffers and returns 0.
    if (!stopped()) {
        if (needsBlend(st))
            runBlend(st);
        else
            std::memcpy(dst, A, pixels * 6);
    }
    release();
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_chalk()
{
    // Disc size, texture position and the mask's maximum all come from the full image, so parts
    // worked out separately would not match.
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelChalkPaint", .place = 171, .run = MP_calcPixelChalkPaint, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 7},
    };
    return kOperators;
}
