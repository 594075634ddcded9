// Light drawing: the picture's edges as glowing lines, summed over several
// ever wider blurs of one edge image, coloured, scaled and mixed with the
// source.
#include "engine/effects/MP_effectframe.h"
#include "engine/effects/MP_effects.h"

#include "engine/shared/MP_blur.h"
#include "engine/shared/MP_buffers.h"
#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace mp_effects;

namespace {

// Shared state of one run. edgeTask fills edges from the source, accumulateTask adds it into light
// between blurs, and finalTask overwrites light with the finished picture. Both buffers are RGB48
// at image size and belong to MP_calcPixelLightPaint, which allocates and frees them.
struct LightPaintState : MP_EffectState {
    unsigned short *edges = nullptr; // E
    unsigned short *light = nullptr; // A
    float th = 0.0f, f = 0.0f, c = 0.0f, d = 0.0f, bl = 0.0f;
};
// Reused by each call, so begin and the assignments after it have to refill the fields before a
// task runs.
LightPaintState g_lightPaint;

// Mean of the three channels scaled to 0..1. Coordinates are clamped, so edgeTask may ask for
// neighbours one step outside the picture and gets the border pixel again.
inline float channelMean(const LightPaintState &st, int x, int y)
{
    x = MP_clamp(x, 0, st.width - 1);
    y = MP_clamp(y, 0, st.height - 1);
    const unsigned short *p = st.source + (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
    return float(int(p[0]) + int(p[1]) + int(p[2])) / 65535.0f / 3.0f;
}

void edgeTask(TaskFuncParams job)
{
    const LightPaintState &st = *static_cast<const LightPaintState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = 0; x < st.width; ++x) {
            // Left column minus right column with weights 1, 3, 1. The weights sum to 5, so a
            // vertical step of 0.1 in brightness gives a gradient of 0.5.
            const float gx = (channelMean(st, x - 1, y - 1) + 3.0f * channelMean(st, x - 1, y) + channelMean(st, x - 1, y + 1)) -
                             (channelMean(st, x + 1, y - 1) + 3.0f * channelMean(st, x + 1, y) + channelMean(st, x + 1, y + 1));
            const float gy = (channelMean(st, x - 1, y - 1) + 3.0f * channelMean(st, x, y - 1) + channelMean(st, x + 1, y - 1)) -
                             (channelMean(st, x - 1, y + 1) + 3.0f * channelMean(st, x, y + 1) + channelMean(st, x + 1, y + 1));
            // Gradients up to th become 0 and the rest is stretched from there: with th = 0.2 a
            // magnitude of 0.6 gives 0.4 / 0.8 = 0.5, and the edge image keeps half the source
            // colour. th has to stay below 1 for the division.
            const float h = MP_clampf((std::sqrt(gx * gx + gy * gy) - st.th) / (1.0f - st.th), 0.0f, 1.0f);
            const std::size_t i = (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
            for (int c = 0; c < 3; ++c)
                st.edges[i + c] = (unsigned short)(float(st.source[i + c]) * h);
        }
}

// Adds the current edge image, weighted by f, to the light sum. The sum saturates at 65535 instead
// of wrapping when many passes overlap.
void accumulateTask(TaskFuncParams job)
{
    const LightPaintState &st = *static_cast<const LightPaintState *>(job.shared);
    const std::size_t n0 = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t n1 = std::size_t(job.yend) * std::size_t(st.width) * 3;
    for (std::size_t i = n0; i < n1; ++i)
        st.light[i] = (unsigned short)MP_min(65535, int(float(st.edges[i]) * st.f + float(st.light[i])));
}

// Rows ystart..yend-1, columns index, index + count, ...
void finalTask(TaskFuncParams job)
{
    const LightPaintState &st = *static_cast<const LightPaintState *>(job.shared);
    for (int y = job.ystart; y < job.yend; ++y)
        for (int x = job.index; x < st.width; x += job.count) {
            const std::size_t i = (std::size_t(y) * std::size_t(st.width) + std::size_t(x)) * 3;
            const unsigned short *sp = st.source + i;
            unsigned short *ap = st.light + i;
            float g = 1.0f;
            if (st.geometry) {
                g = MP_getGeometryOpacity(x, y, st.width, st.height, st.geometryRow, st.params);
                // Outside the geometry the source has to be copied explicitly, because light
                // becomes the output picture and still holds the raw sum here.
                if (!(g > 0.0f)) {
                    ap[0] = sp[0];
                    ap[1] = sp[1];
                    ap[2] = sp[2];
                    continue;
                }
            }
            // Both pixels are read before the store, since the result goes back into the light
            // pixel. Each column belongs to one task, so no other task reads it.
            const MP_float3 s = load(sp), a = load(ap);
            // d mixes each light channel with the light's grey mean: 1 gives pure grey, 0 leaves
            // the colour alone, and negative values push the channels away from the mean. For
            // light (0.6, 0.3, 0) and d = 1, all three become about 0.3.
            const float gm = (a.x + a.y + a.z) * 0.3333f * st.d;
            auto eff = [&](float sc, float ac) {
                return MP_minf(1.0f, (1.0f - g) * sc + (((1.0f - st.d) * ac + gm) * st.c + sc * st.bl) * g);
            };
            MP_storeLayered(ap, s, {eff(s.x, a.x), eff(s.y, a.y), eff(s.z, a.z)}, st.layerMode, st.layerOpacity, g);
        }
}

} // namespace

int MP_calcPixelLightPaint(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 6;
    auto *A = static_cast<unsigned short *>(MP_malloc(std::int64_t(bytes)));
    auto *E = static_cast<unsigned short *>(MP_malloc(std::int64_t(bytes)));
    // Either allocation may have failed alone; free accepts null, so both are released without a
    // test.
    if (!A || !E) {
        std::free(A);
        std::free(E);
        return -1;
    }
    LightPaintState &st = g_lightPaint;
    begin(st, width, height, src, dst, params, 5, 6);
    const float psf = MP_clampf(params->previewscalingfactor, 0.0f, 1.0f);
    st.edges = E;
    st.light = A;
    // Light gain, lowered by up to 30 % as the preview scale nears 1: a slider value of 0.5 gives
    // 3.0 * 0.7 = 2.1 at full scale.
    st.c = (1.0f - 0.3f * psf) * (slider(params, 0) * 6.0f);
    // The factor 0.95 keeps the threshold below 1 for slider values up to 1, which the division in
    // edgeTask relies on.
    st.th = slider(params, 1) * 0.95f;
    st.d = (1.0f - slider(params, 2)) * 2.0f - 1.0f;
    // Number of summed passes, truncated: slider values 0, 0.5 and 1 give 1, 5 and 10.
    const int N = int(slider(params, 3) * 9.0f + 1.0f);
    st.bl = slider(params, 4);

    runRows(&edgeTask, st, 0);
    MP_reportOperatorProgress(0.25f);
    // accumulateTask only adds, so the sum has to start at black.
    std::memset(A, 0, bytes);
    const int blurSize = int(psf * 30.0f);
    for (int j = 0; j < N; ++j) {
        // Weights fall slowly with the pass, 0.30, 0.29, 0.28 and so on at full scale. At scale 0
        // the weight is 0 and no light is added.
        st.f = std::pow(psf, 0.85f) * (0.3f - float(j) * 0.01f);
        runRows(&accumulateTask, st, 0);
        // The blur works in place on E after it was added, so the first pass adds sharp edges and
        // each later one a blur of the previous blur. The last pass skips it because nothing reads
        // E afterwards; small scales skip it because the size truncates to 0.
        if (j != N - 1 && blurSize > 0)
            MP_MT_BlurRGB48BufferKernelSize(blurSize, 2, width, height, E, E, 6, 6);
        MP_reportOperatorProgress(float(j + 1) * 0.5f / float(N) + 0.25f);
    }

    // Final pass: rows in passes, the tasks of a pass interleaved by columns.
    const int T = bandCount();
    // Aims at 64 rows or more per task and pass: a height of 4000 with 8 tasks gives int(7.8) = 7
    // passes. Small pictures get one.
    const int P = MP_max(1, int(float(height) / float(64 * T)));
    TaskFuncParams job{};
    job.params = params;
    job.shared = &st;
    job.count = T;
    for (int i = 0; i < P; ++i) {
        job.ystart = MP_min(height, int(float(i) / float(P) * float(height)));
        // The end of a pass is computed like the start of the next, so rows neither overlap nor go
        // missing; the last pass takes height itself so that rounding cannot drop a row.
        job.yend = i == P - 1 ? height : MP_min(height, int(float(i + 1) / float(P) * float(height)));
        if (job.yend <= job.ystart)
            continue;
        for (int l = 0; l < T; ++l) {
            job.index = l;
            runWorkerTask(&finalTask, &job);
        }
        // The tasks write into A, so they must be finished before A is copied and freed below.
        waitWorkerTasks();
    }
    MP_reportOperatorProgress(1.0f);
    // A stopped run skips the copy and leaves the destination as it was, yet still returns 0.
    if (!stopped())
        std::memcpy(dst, A, bytes);
    std::free(A);
    std::free(E);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

// The table is static, so it outlives the call that hands it out.
MP_OperatorList MP_operators_lightpaint()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelLightPaint", .place = 85, .run = MP_calcPixelLightPaint, .flags = MP_OP_WHOLE_IMAGE,
         .halo = MP_haloFixed(0), .geometryRow = 6},
    };
    return kOperators;
}
