/*
 * Reads the parameter block into bounded numbers, starts the banded passes and prepares the
 * neighbourhood window for the weighting members. The run functions put the shared state and the
 * row or entry range into a job and hand it to the band helpers. prepareWindow has to come before
 * fillSpatialWeights, which takes the radius and the widest row from it. g_spatial is a single
 * table for the whole process that each fill overwrites, so two calls must not overlap.
 */
#include "engine/hdr/MP_hdrweightframe.h"

#include "engine/shared/MP_tables.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/settings/MP_limits.h"
#include <cstring>

namespace mp_hdrweight {

float g_spatial[kKernelSide][kKernelSide];

int bandCount()
{
    const int t = MP_UI_GetThreadCount();
    return t < 1 ? 1 : (t > 64 ? 64 : t);
}

LumWeights lumWeights(const MP_Params *params, float scale)
{
    // Weights far beyond 0..1 only come from a damaged block; holding them to
    // +-4 keeps every sum of three 16-bit products inside 64 bits.
    auto fixed = [scale](float w) { return std::int64_t(truncClamp(w * scale, -65536, 65536)); };
    return {fixed(params->lumr), fixed(params->lumg), fixed(params->lumb)};
}

Common readCommon(const MP_Params *params, float bpFactor)
{
    Common c;
    // 0.5 is the neutral setting with W = 1; a setting of 1 gives W = 8.
    c.W = std::pow(2.0f * finiteOr(params->p[2][0], 0.0f), 3.0f);
    c.n = finiteOr(params->p[3][0], 0.0f);
    c.e = finiteOr(params->p[5][0], 0.0f);
    c.bp = (1.0f - finiteOr(params->p[1][0], 0.0f)) * bpFactor + 0.001f;
    return c;
}

void runTableBands(MP_WorkerFunc worker, void *shared, const MP_Params *params, int entries)
{
    const int T = bandCount();
    TaskFuncParams job{};
    job.params = params;
    job.shared = shared;
    // Every entry on its own.
    MP_runRowPieces(worker, job, entries, T);
}

void runPixelWaves(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height)
{
    const int T = bandCount();
    // 4000 rows on 8 bands give 4000 / 512, cut to 7 waves; fewer than 512 rows give one.
    int waves = int(float(height) / float(T * 64));
    if (waves < 1)
        waves = 1;
    TaskFuncParams job{};
    job.params = params;
    job.shared = shared;
    job.xstart = 0;
    job.xend = width;
    // Every pixel on its own: pieces, no join between the waves.
    MP_runRowPieces(worker, job, height, T, waves);
}

void runPlaneBands(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height)
{
    const int T = bandCount();
    TaskFuncParams job{};
    job.params = params;
    job.shared = shared;
    job.xstart = 0;
    job.xend = width;
    MP_runBands(worker, job, height, T);
}

void prepareWindow(Window &win, const MP_Params *params, int width, int height)
{
    win.width = width;
    win.height = height;
    const float product = finiteOr(params->p[0][0], 0.0f) * 50.0f * params->previewscalingfactor *
                          params->unit_kernel_multiplier;
    int r = truncClamp(product, 0, kMaxRadius);
    int s = MP_calcLoopstepCPU(params->loopstep, r, params);
    if (s < 1)
        s = 1; // a zero step would never leave the window
    // Rows are sampled from -r in steps of s, so away from the border only a multiple of s lands
    // on the centre row and on r: radius 17 with step 5 becomes 15.
    if (r % s != 0)
        r -= r % s;
    if (r < 1)
        r = 1;
    win.r = r;
    win.step = s;
    win.lxmax = 0;
    for (int i = 0; i < kKernelSide; ++i) {
        const int v = params->lx[i];
        win.lx[i] = v < 0 ? 0 : (v > kMaxRadius ? kMaxRadius : v);
    }
    // Taken after the rounding, so that only rows the window can reach count.
    for (int ky = -r; ky <= r; ++ky)
        if (win.lx[kMaxRadius + ky] > win.lxmax)
            win.lxmax = win.lx[kMaxRadius + ky];
}

void fillSpatialWeights(const Window &win)
{
    const float *E = MP_getExpTable();
    const int r2 = win.r * win.r;
    const int c = win.lxmax > 1 ? win.lxmax : 1;
    for (int ky = -win.r; ky <= win.r; ++ky) {
        float *row = g_spatial[kMaxRadius + ky] + kMaxRadius;
        for (int kx = -c; kx <= c; ++kx) {
            // Integer quotient: with r = 5 the offset (3, 3) gives 18 / 25 = 0 and (3, 4) gives 1.
            // A long row over a small radius can pass 65535, hence the limit.
            const int q = (kx * kx + ky * ky) / r2;
            row[kx] = E[q < 65535 ? q : 65535];
        }
    }
}

} // namespace mp_hdrweight
