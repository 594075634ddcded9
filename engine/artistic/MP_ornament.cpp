// Ornament: wavy rays of soft discs stamped into an intensity plane that is
// mirrored left-right, top-bottom and across the diagonal; the plane then
// tints the picture with a colour. A seed slider picks the shape.
#include "engine/artistic/MP_artistic.h"
#include "engine/artistic/MP_artisticframe.h"
#include "engine/artistic/MP_artpieces.h"

#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/frames/MP_lensframe.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
namespace mpornament {

using namespace mp_artistic;

// Input shared by all path tasks. The radius and attraction arrays hold count entries, one for
// each step along a ray, and belong to the operator, which frees them after the tasks are done.
struct Path {
    const float *radius = nullptr;
    const float *attraction = nullptr;
    // Frequency factors of the sine waves: entries 0, 2 and 4 shape x, entries 1, 3 and 5 shape y.
    float F[6] = {};
    // Keeps its fraction as a divisor, while its whole part is the number of rays drawn.
    float rays = 1.1f;   // R
    float extent = 0.0f; // X
    float step = 0.00002f;
    int count = 0;
};
// Filled before the path tasks start and only read while they run.
Path g_path;

// Raises the pixel to v; stamps of other bands may race, the larger value wins.
inline void raise(unsigned short *plane, std::size_t i, unsigned short v)
{
    // Relaxed order is enough, because the tasks share nothing but the pixel value itself and the
    // plane is read only after they have been waited for. A failed exchange reloads old, so the
    // loop ends as soon as another stamp has gone as high as v.
    std::atomic_ref<unsigned short> a(plane[i]);
    unsigned short old = a.load(std::memory_order_relaxed);
    while (old < v && !a.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

// Needs k below w and j below h. On a middle column or row some of the four pixels coincide, which
// is harmless since raising twice to the same value changes nothing.
inline void raiseSet(unsigned short *plane, int w, int h, int k, int j, unsigned short v)
{
    const std::size_t W = std::size_t(w);
    raise(plane, std::size_t(j) * W + std::size_t(k), v);
    raise(plane, std::size_t(j) * W + std::size_t(w - 1 - k), v);
    raise(plane, std::size_t(h - 1 - j) * W + std::size_t(k), v);
    raise(plane, std::size_t(h - 1 - j) * W + std::size_t(w - 1 - k), v);
}

void stamp(const ArtState &st, float x, float y, float r)
{
    // Written as negated comparisons so that NaN is rejected as well. The limits also keep the
    // conversions to int below in range.
    if (!(r > 0.0f) || !(x > -1.0e8f && x < 1.0e8f && y > -1.0e8f && y < 1.0e8f))
        return;
    auto *plane = const_cast<unsigned short *>(st.plane16);
    const int w = st.width, h = st.height;
    const int n = int(r + 0.5f);
    const float r2 = r * r;
    const int iy = int(y), ix = int(x);
    // Only the low side is clamped. The upper limits are tested per pixel below, because j serves
    // as a row in one mirror set and as a column in the other.
    for (int j = MP_max(0, iy - n); j <= iy + n; ++j)
        for (int k = MP_max(0, ix - n); k <= ix + n; ++k) {
            const float d2 = (float(k) - x) * (float(k) - x) + (float(j) - y) * (float(j) - y);
            // Leaves out the corners of the square and keeps the table index below within
            // 0..65535.
            if (!(d2 < r2))
                continue;
            // The squared distance as a share of the squared radius indexes the falloff table. At
            // half the radius the share is 0.25, index 16383, which gives about 46340; the centre
            // gives 65535.
            const unsigned short v =
                (unsigned short)MP_intPowTable[MP_clamp(int(d2 * 65535.0f / r2), 0, 65535)];
            // Each mirror set only ever rises to the largest stamp (atomic
            // maximum per pixel), whichever band stamps first.
            if (k < w && j < h)
                raiseSet(plane, w, h, k, j, v);
            // The set mirrored across the diagonal has its own bounds. In a 400 x 300 picture the
            // point k = 350, j = 100 fits the first set, but not this one, as 350 is no valid row.
            if (j < w && k < h)
                raiseSet(plane, w, h, j, k, v);
        }
}

// Draws the steps ystart to yend - 1 of every ray. A position depends only on the step number, so
// bands can run in any order and still follow the same curve.
void pathWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const Path &P = g_path;
    const float pi = 3.1415927f;
    const int rays = int(P.rays);
    for (int i = 0; i < rays; ++i) {
        // Later rays wave faster and reach further. With rays = 20.6, ray 0 has fi = 1 and half
        // the extent, while ray 10 has fi of about 4.35 and about 0.99 of the extent.
        const float fi = (float(i) * 0.5f + 1.9f) * (float(i) / P.rays) + 1.0f;
        const float ei = (float(i) / P.rays + 0.5f) * P.extent;
        float wk[6];
        for (int k = 0; k < 6; ++k)
            wk[k] = fi * P.F[k] * P.step * pi;
        // Far outside the range of real points, so the first point of each band is stamped.
        float px = -1.0e8f, py = -1.0e8f;
        for (int s = job.ystart; s < job.yend; ++s) {
            const float fs = float(s);
            const float x = (0.4f * std::sin(fs * wk[0]) + fs * P.step + 0.2f * std::sin(fs * wk[2]) +
                             0.1f * std::sin(fs * wk[4])) *
                            ei * 0.5f * float(st.width);
            const float y = (0.2f * std::sin(fs * wk[3]) + 0.4f * std::sin(fs * wk[1]) + 0.1f * std::sin(fs * wk[5])) *
                            ei * 0.25f * P.attraction[s] * float(st.height);
            // Points within half a pixel of the last stamp on both axes are skipped. As px and py
            // move only with a stamp, small steps add up until one is drawn.
            if (std::fabs(x - px) > 0.5f || std::fabs(y - py) > 0.5f) {
                stamp(st, x, y, P.radius[s]);
                px = x;
                py = y;
            }
        }
    }
}

// Final pass over the columns ystart..yend-1 (all rows): colour e = a..c.
void tintWorker(TaskFuncParams job)
{
    const ArtState &st = *static_cast<const ArtState *>(job.shared);
    const int w = st.width;
    const int col[3] = {int(st.ornament.r * 65535.0f), int(st.ornament.g * 65535.0f), int(st.ornament.b * 65535.0f)};
    const bool layer = needsLayer(st);
    for (int y = 0; y < st.height; ++y)
        for (int x = job.ystart; x < job.yend; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
            const unsigned P = st.plane16[i];
            const unsigned short *s = st.source + i * 3;
            unsigned short *d = st.destination + i * 3;
            if (!layer) {
                // A 14-bit weight, so the products stay within 32 bits. A plane value of 32768
                // gives 8192 of 16384, an even mix of colour and source.
                const unsigned m = P >> 2;
                for (int c = 0; c < 3; ++c)
                    d[c] = (unsigned short)((unsigned(col[c]) * m + unsigned(s[c]) * (16384u - m)) >> 14);
                continue;
            }
            const MP_float3 S{float(s[0]) * MP_INV65535, float(s[1]) * MP_INV65535, float(s[2]) * MP_INV65535};
            float g = 1.0f;
            if (st.geometry) {
                g = MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params);
                // Outside the geometry the source pixel is stored unchanged, without blending.
                if (g <= 0.0f) {
                    storeRGB(d, S);
                    continue;
                }
            }
            const float a = float(P) * MP_INV65535;
            MP_float3 E{(1.0f - a) * S.x + a * st.ornament.r, (1.0f - a) * S.y + a * st.ornament.g, (1.0f - a) * S.z + a * st.ornament.b};
            MP_float3 o = MP_blendLayerMethodOpacity(S, E, st.layerMode, st.layerOpacity);
            if (g < 1.0f)
                o = MP_mixRGB(S, o, g);
            storeRGB(d, o);
        }
}

} // namespace mpornament
} // namespace

int MP_calcPixelOrnament(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                         MP_Params *params)
{
    using namespace mpornament;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    MP_setRandomSeed(2271560481u);
    const int k = int(MP_paramValue(params, 6, 0) * 10000.0f);
    // Starts from a fixed seed and reseeds k + 1 times, so the same slider value leads to the same
    // shape. Slider 0 makes one round, slider 1 makes 10001.
    for (int i = 0; i <= k; ++i) {
        const unsigned a = unsigned(MP_getRandom()) & 0x7FFFu, b = unsigned(MP_getRandom()) & 0x7FFFu;
        MP_setRandomSeed((a << 16) + b);
    }
    const std::int64_t pixels = std::int64_t(width) * std::int64_t(height);
    auto *plane = static_cast<unsigned short *>(MP_getScratchBuffer(pixels * 2));
    // Number of steps along a ray, at least 1. With both sliders at 1 it is 75001; times the step
    // of 0.00002 that is a path length of about 1.5, the full extent.
    const float N = MP_paramValue(params, 0, 0) * 50000.0f * (MP_paramValue(params, 2, 0) * 1.5f) + 1.0f;
    const int count = int(N);
    auto *radius = static_cast<float *>(MP_malloc(std::int64_t(count) * 4));
    auto *attraction = static_cast<float *>(MP_malloc(std::int64_t(count) * 4));
    if (!plane || !radius || !attraction) {
        std::free(radius);
        std::free(attraction);
        return -1;
    }
    ArtState &st = familyState();
    if (const int rc = begin(st, width, height, src, dst, params, 8, 9)) {
        std::free(radius);
        std::free(attraction);
        return rc;
    }
    // Must come before the stamps, which only raise values and would leave old content standing.
    std::memset(plane, 0, std::size_t(pixels) * 2);
    st.plane16 = plane;
    int r[6];
    for (int &v : r)
        v = MP_getRandom() & 0x7FFF;
    // The disc size follows the preview scale, held to 0..1; the negated test also turns NaN into
    // 0.
    float psf = params->previewscalingfactor;
    if (!(psf >= 0.0f))
        psf = 0.0f;
    psf = MP_minf(psf, 1.0f);
    const float discs = (MP_paramValue(params, 1, 0) * 49.0f + 1.0f) * psf;
    const float pull = MP_paramValue(params, 5, 0);
    // Tables per step, shared by all rays. The radius starts at 0, is largest halfway and shrinks
    // again; the attraction falls from 1 towards 1 - pull.
    for (int i = 0; i < count; ++i) {
        const float u = float(i) * (1.0f / N);
        radius[i] = discs * std::sqrt(MP_maxf(0.0f, std::sin(u * 3.1415927f)));
        attraction[i] = (1.0f - std::pow(u, 0.25f)) * pull + (1.0f - pull);
    }
    // Falloff of a disc from centre to edge, filled before any task stamps with it.
    for (int i = 0; i < 65536; ++i)
        MP_intPowTable[i] = int(std::sqrt(MP_maxf(0.0f, 1.0f - std::sqrt(float(i) * 0.000015259022f))) * 65535.0f);
    const float f = (MP_paramValue(params, 4, 0) * 2.0f + 0.05f) * 2.0f;
    g_path = Path{};
    g_path.radius = radius;
    g_path.attraction = attraction;
    const float scale[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int i = 0; i < 6; ++i)
        g_path.F[i] = (float(r[i]) / 32767.0f * scale[i][0] + scale[i][1]) * f;
    g_path.rays = MP_paramValue(params, 3, 0) * 39.0f + 1.1f;
    g_path.extent = MP_paramValue(params, 2, 0) * 1.5f;
    g_path.count = count;

    const int T = MP_clamp(MP_UI_GetThreadCount(), 1, 64);
    const float C = float(count);
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    // The steps run in four quarters with a wait after each, so progress can be reported.
    for (int q = 0; q < 4; ++q) {
        for (int j = 0; j < T; ++j) {
            // Within a quarter each band ends where the next begins. With 1000 steps and 4 threads
            // the second quarter starts with 250 to 311 and goes on at 312.
            job.ystart = int(float(j) * C / float(4 * T) + float(q) * 0.25f * C);
            job.yend = MP_min(count, int(float(j + 1) * C / float(4 * T) + float(q) * 0.25f * C));
            if (job.yend > job.ystart)
                runWorkerTask(&pathWorker, &job);
        }
        waitWorkerTasks();
        MP_reportOperatorProgress(float(q + 1) * 0.25f);
    }
    st.ornament.r = MP_paramValue(params, 7, 2);
    st.ornament.g = MP_paramValue(params, 7, 3);
    st.ornament.b = MP_paramValue(params, 7, 4);
    // Runs after the last wait, since the tint needs the finished plane. The bands are columns
    // here, hence the width.
    MP_runBands(&tintWorker, job, width, T);
    // The state comes from familyState() and is not local, so it must not keep pointing at the
    // scratch plane.
    st.plane16 = nullptr;
    std::free(radius);
    std::free(attraction);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_ornament()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelOrnament", .place = 224, .run = MP_calcPixelOrnament, .halo = MP_haloFixed(0),
         .geometryRow = 9},
    };
    return kOperators;
}
