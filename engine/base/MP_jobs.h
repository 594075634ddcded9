#pragma once
// Fork-and-join job runner: one task per band on the global thread pool,
// kept in one of 64 job groups so that a starter waits for exactly its tasks.
#include "engine/base/MP_params.h"

#include <cstddef>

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

// A short wait in a spin loop of workers that wait for each other.
inline void MP_spinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// The bands of one pass on job group 0, the calling thread one of the
// workers: start() hands every band but the first to the pool and keeps the
// first, finish() runs the kept band on the calling thread (unless the stop
// flag is set, as for a started task) and waits for the others. The caller
// would otherwise only wait: the pass hands out one task fewer and its first
// band begins at once. Bands that write rows of their own give the same
// result wherever they run.
class MP_CallerBand
{
public:
    explicit MP_CallerBand(MP_WorkerFunc worker) : m_worker(worker) {}
    void start(const TaskFuncParams &band);
    void finish();

private:
    MP_WorkerFunc m_worker;
    TaskFuncParams m_band{};
    bool m_bHave = false;
};

// One band pass on job group 0: `extent` rows split into `bands` bands by the
// engine's rule, the last band always ending at `extent`; empty bands are not
// started, the first non-empty one runs on the calling thread (MP_CallerBand).
// The other fields of `job` (columns, buffers, params, shared) go to every
// task as given; index, count, ystart and yend are set per band.
// Returns after every band has finished.
void MP_runBands(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands);

inline void MP_runRowBands(MP_WorkerFunc worker, void *shared, int rows, int bands)
{
    TaskFuncParams job{};
    job.shared = shared;
    MP_runBands(worker, job, rows, bands);
}

// The same with the operator's block in every task's params.
inline void MP_runRowBands(MP_WorkerFunc worker, void *shared, const MP_Params *params, int rows, int bands)
{
    TaskFuncParams job{};
    job.params = params;
    job.shared = shared;
    MP_runBands(worker, job, rows, bands);
}

// A long pass in `waves` waves of `bands` bands each (a join after every
// wave, the first band of each wave on the calling thread), so that progress
// can be reported between waves: with reportProgress the operator's progress
// (MP_reportOperatorProgress) rises to the share of rows done after each wave
// (after waves 0, stride, 2 x stride ... only, for a stride above 1), times
// `progressShare` (a pass that is only part of its operator's work). The last
// band of the last wave ends at `extent`.
void MP_runBandWaves(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands, int waves,
                     bool reportProgress, int progressStride = 1, float progressShare = 1.0f);

// MP_runBandWaves for workers whose rows depend on nothing but the row: no
// state per band, no use of the band limits beyond the rows to write. The
// rows of every wave are handed out in pieces of a few rows, one piece at a
// time, to `bands` workers: the calling thread and bands - 1 tasks on the
// pool. A worker that finishes a piece takes the next one, also from the
// next wave, so no worker waits at the end of a wave and a core that is busy
// with something else holds up one piece instead of a whole band. `index` is
// the worker's number (0..bands - 1, the same for every piece it runs) and
// `count` is `bands`. Progress reports are those of MP_runBandWaves (the same
// count, values and thread): the calling thread makes the report of a wave
// once all its rows are done. The stop flag is read before every piece; the
// rows of pieces not started keep what they held, and the remaining reports
// are made as MP_runBandWaves makes them. Returns after every piece has
// finished.
void MP_runRowPieces(MP_WorkerFunc worker, TaskFuncParams job, int extent, int bands, int waves = 1,
                     bool reportProgress = false, int progressStride = 1, float progressShare = 1.0f);

// Copies `bytes` bytes from src to dst (not overlapping) in `bands` pieces on
// job group 0 and returns when all are copied. One core reaches only a part
// of the machine's memory bandwidth, and the first touch of fresh pages of
// dst is shared too. Unlike a pass it does not read the stop flag: a copy
// that has begun is finished, so dst never holds half of it. Small copies
// are made by the calling thread alone.
void MP_copyInBands(void *dst, const void *src, std::size_t bytes, int bands);
