#pragma once
// One band pass of the selective painter over rows (or rays, stamps...)
// first..last-1: the range split into `bands` bands by the engine's rule,
// each band a task on job group 0 with ystart/yend in the range's own
// numbering; returns after every band has finished. MP_runBands does the
// same for ranges that start at 0.
#include "engine/base/MP_jobs.h"

inline void MP_SP_runBandRange(MP_WorkerFunc worker, void *shared, int first, int last, int bands)
{
    if (bands < 1)
        bands = 1;
    TaskFuncParams job{};
    job.shared = shared;
    job.count = bands;
    const int extent = last - first;
    int begin = 0;
    for (int k = 1; k <= bands; ++k) {
        const int end = k == bands ? extent : MP_getBandEnd(k, extent, bands);
        if (end <= begin)
            continue;
        job.index = k - 1;
        job.ystart = first + begin;
        job.yend = first + end;
        runWorkerTask(worker, &job);
        begin = end;
    }
    waitWorkerTasks();
}
