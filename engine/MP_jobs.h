#pragma once
// Fork-and-join job runner: one task per band on the global thread pool,
// kept in one of 64 job groups so that a starter waits for exactly its tasks.
#include "MP_params.h"

#define MP_JOB_GROUPS 64

using MP_WorkerFunc = void (*)(TaskFuncParams);

void runWorkerTask(MP_WorkerFunc worker, const TaskFuncParams *job);
void runWorkerTaskInGroup(MP_WorkerFunc worker, const TaskFuncParams *job, int group);
void waitWorkerTasks();
void waitWorkerTaskGroup(int group);
void finishWorkerTaskGroup(int group);

int MP_getJobGroupSize(int group);                  // handles waiting in the group
int MP_getJobGroupCapacity(int group);              // handles it holds before it grows
int MP_getBandEnd(int band, int height, int bands); // end row of band 1..bands (single precision)

// One band pass on job group 0: `extent` rows split into `bands` bands by the
// engine's rule, the last band always ending at `extent`; empty bands are not
// started. The other fields of `job` (columns, buffers, params, shared) go to
// every task as given; index, count, ystart and yend are set per band.
// Returns after every band has finished.
void MP_runBands(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands);

inline void MP_runRowBands(MP_WorkerFunc worker, void *shared, int rows, int bands)
{
    TaskFuncParams job{};
    job.shared = shared;
    MP_runBands(worker, job, rows, bands);
}

// A long pass in `waves` waves of `bands` bands each (a join after every
// wave), so that progress can be reported between waves: with reportProgress
// the operator's progress (MP_reportOperatorProgress) rises to the share of
// rows done after each wave (after waves 0, stride, 2 x stride ... only, for a
// stride above 1), times `progressShare` (a pass that is only part of its
// operator's work). The last band of the last wave ends at `extent`.
void MP_runBandWaves(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands, int waves,
                     bool reportProgress, int progressStride = 1, float progressShare = 1.0f);
