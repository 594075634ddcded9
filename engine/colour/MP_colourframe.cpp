/*
 * Shared groundwork of the colour operators: process-wide lookup tables, a few guarded conversions
 * and the runners that spread a worker over table entries or image rows. The runners pack the
 * caller's record and parameter block into one job and leave the splitting into bands to the
 * engine. The record is passed by pointer, so it must outlive the pass.
 */
#include "engine/colour/MP_colourframe.h"

#include "engine/shared/MP_operatorhelpers.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/shared/MP_fastpaths.h"
namespace mp_colour {

float g_maskTable[kTableSize];
float g_workTable[kTableSize];
std::uint32_t g_channelLut[3][kTableSize];

int threadCount() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

std::int64_t fixed14(float w)
{
    // Written as a negated comparison so that NaN enters this branch as well. The limits hold the
    // result to 2^24 either way; an ordinary weight such as 0.299 becomes 4898.
    if (!(w > -1024.0f))
        return w < 0.0f ? -1024 * 16384 : 0; // NaN reads 0
    if (w > 1024.0f)
        return 1024 * 16384;
    return std::int64_t(int(w * 16384.0f));
}

int prepareGeometry(int width, int height, int row, MP_Params *params)
{
    // A failed preparation matters only when geometry is in use; otherwise the operator goes on
    // without it.
    if (MP_prepareGeometrySets(width, height, row, params) == -1 && params->geometry_needed > 0)
        return -1;
    return 0;
}

void fillCurve(float *table, int first, int end, const MP_Params *params, int row)
{
    const float *m = params->p[row];
    // MP_fillSplineTable is given the six x values first and then the six y values, while the row
    // stores them in pairs.
    MP_fillSplineTable(first, end, table, m[0], m[2], m[4], m[6], m[8], m[10], m[1], m[3], m[5], m[7], m[9],
                       m[11]);
}

// A job over whole rows of `xend` pixels, its bands set by the runner.
static TaskFuncParams rowJob(void *shared, const MP_Params *params, int xend)
{
    TaskFuncParams job{};
    job.params = params;
    job.shared = shared;
    job.xstart = 0;
    job.xend = xend;
    return job;
}

void runTablePass(MP_WorkerFunc worker, void *shared, const MP_Params *params, int tasks)
{
    const TaskFuncParams job = rowJob(shared, params, kTableSize);
    MP_runBands(worker, job, kTableSize, MP_max(1, tasks));
}

void runChunkedRows(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height,
                    bool progress, int bands)
{
    const int T = threadCount(); // band multiplier 1
    // With 8 threads a height of 4000 gives 4000 / 512 = 7 chunks, about 71 rows a band; heights
    // below 512 would give 0 and are raised to one chunk. An explicit band count does not change
    // the number of chunks.
    const int chunks = MP_max(1, height / (T * 64));
    const TaskFuncParams job = rowJob(shared, params, width);
    MP_runBandWaves(worker, job, height, bands > 0 ? bands : T, chunks, progress);
}

void runChunkedRowPieces(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height,
                         bool progress)
{
    // Without the fast paths the rows go out in ordinary bands, so a worker must give the same
    // pixels however its rows are divided.
    if (!MP_fastPaths()) {
        runChunkedRows(worker, shared, params, width, height, progress);
        return;
    }
    const int T = threadCount();
    const TaskFuncParams job = rowJob(shared, params, width);
    MP_runRowPieces(worker, job, height, T, MP_max(1, height / (T * 64)), progress);
}

void runSingleChunk(MP_WorkerFunc worker, void *shared, const MP_Params *params, int width, int height)
{
    const TaskFuncParams job = rowJob(shared, params, width);
    MP_runBands(worker, job, height, threadCount());
}

} // namespace mp_colour
