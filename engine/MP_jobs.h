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
