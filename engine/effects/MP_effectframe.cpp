/*
 * Connects an operator's top function with its band workers. begin checks the call and fills the
 * shared record; the run functions then put that record and its parameter block into a job and cut
 * rows or table entries into bands. The two tables and g_splineJob are single file-wide objects,
 * so a table must be filled before the pass that reads it, and two operators must not run at once.
 */
#include "engine/effects/MP_effectframe.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <cstdio>

void MP_blendEffectTask(TaskFuncParams job)
{
    const MP_EffectState &st = *static_cast<const MP_EffectState *>(job.shared);
    MP_blendLayerRowsRGB48(st.width, job.ystart, job.yend, st.source, st.effect, st.destination, st.layerMode,
                           st.layerOpacity, st.geometry ? st.params : nullptr);
}

namespace mp_effects {

namespace {
float g_maskTable[65536];
float g_powerTable[65536];

struct SplineJob {
    MP_EffectState *st;
    float x[6], y[6];
};
SplineJob g_splineJob;

void splineTableTask(TaskFuncParams job)
{
    // The points come from g_splineJob, not from job.shared, so fillSplineMask has to store all
    // twelve values before it starts the tasks.
    const SplineJob &s = g_splineJob;
    MP_fillSplineTable(job.ystart, job.yend, g_maskTable, s.x[0], s.x[1], s.x[2], s.x[3], s.x[4], s.x[5], s.y[0],
                       s.y[1], s.y[2], s.y[3], s.y[4], s.y[5]);
}
} // namespace

float *maskTable() { return g_maskTable; }
float *powerTable() { return g_powerTable; }

int checkWithScratch(int width, int height, const void *src, const void *dst, const MP_Params *params,
                     unsigned short **picture, std::size_t *bytes)
{
    if (const int rc = check(width, height, src, dst, params))
        return rc;
    *bytes = std::size_t(width) * std::size_t(height) * 6;
    *picture = static_cast<unsigned short *>(MP_getScratchBuffer(std::int64_t(*bytes)));
    return *picture ? 0 : -1;
}

int begin(MP_EffectState &st, int width, int height, const unsigned short *src, unsigned short *dst,
          MP_Params *params, int comboRow, int geometryRow)
{
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    MP_prepareGeometrySets(width, height, geometryRow, params);
    MP_setBandFrame(st, width, height, src, dst);
    // Default for effects drawn straight into dst; an operator that keeps its effect elsewhere
    // sets st.effect again after begin.
    st.effect = dst;
    st.params = params;
    MP_setBlendFields(st, params, comboRow, geometryRow);
    return 0;
}

void runRows(MP_WorkerFunc worker, MP_EffectState &st, int extent, int imageHeight, int progressStride)
{
    if (extent < 1)
        return;
    const int t = bandCount();
    // With 8 bands, 4000 rows give 4000 / 512 = 7 passes, and 300 rows give 0, raised to 1.
    const int passes = MP_max(1, int(float(imageHeight) / float(64 * t)));
    TaskFuncParams job{};
    job.xend = st.width;
    job.params = st.params;
    job.shared = &st;
    MP_runBandWaves(worker, job, extent, t, passes, progressStride > 0, MP_max(1, progressStride));
}

void runTable(MP_WorkerFunc worker, MP_EffectState &st)
{
    TaskFuncParams job{};
    job.params = st.params;
    job.shared = &st;
    // Here ystart and yend are table indexes, one entry for each 16-bit value.
    MP_runBands(worker, job, 65536, bandCount());
}

void runSinglePass(MP_WorkerFunc worker, MP_EffectState &st, int first, int last)
{
    if (last <= first)
        return;
    const int t = bandCount();
    TaskFuncParams job{};
    job.xend = st.width;
    job.params = st.params;
    job.shared = &st;
    job.count = t;
    int start = first;
    for (int k = 1; k <= t; ++k) {
        // Rows 0..9 in 4 bands end at 2, 5, 7 and 10. The last band takes `last` itself, so
        // rounding cannot lose rows.
        const int end = k == t ? last : MP_min(last, first + int(float(k) / float(t) * float(last - first)));
        // With fewer rows than bands some ends coincide; start then stays put and the next band
        // takes over, leaving a gap in the job indexes.
        if (end <= start)
            continue;
        job.index = k - 1;
        job.ystart = start;
        job.yend = end;
        runWorkerTask(worker, &job);
        start = end;
    }
    waitWorkerTasks();
}

void runBlend(MP_EffectState &st) { runRows(&MP_blendEffectTask, st, 0); }

void advanceSeed(int n)
{
    for (int i = 0; i < n; ++i) {
        // Two separate statements fix the order of the draws; r1 = 1 and r2 = 5 give the seed
        // 65541.
        const unsigned r1 = unsigned(MP_getRandom());
        const unsigned r2 = unsigned(MP_getRandom());
        MP_setRandomSeed(((r1 << 16) & 0x7FFFFFFFu) | (r2 & 0x7FFFu));
    }
}

bool stopped() { return MP_UI_GetStopFlag() != 0; }

void timingLine(double stamp, const char *stage)
{
    if (MP_UI_GetVerbose())
        std::printf("%8.2f ms %s\r\n", MP_getElapsedMs(stamp), stage);
}

void fillSplineMask(MP_EffectState &st, const MP_Params *params, int row)
{
    for (int i = 0; i < 6; ++i) {
        g_splineJob.x[i] = MP_paramValue(params, row, 2 * i);
        g_splineJob.y[i] = MP_paramValue(params, row, 2 * i + 1);
    }
    g_splineJob.st = &st;
    runTable(&splineTableTask, st);
}

} // namespace mp_effects
