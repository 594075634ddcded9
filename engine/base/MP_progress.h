#pragma once
// The engine entry lock and the progress context of the running operator:
// what every operator and the band runner use while they run, below the
// dispatcher that writes the context before each operator starts.

// --- engine entry lock -----------------------------------------------------------
// Engine state (job group 0, shared buffers, scratch buffer, tables) belongs
// to one operator at a time, while callers come from several threads (GUI,
// batch, RAW preview, video). Everything that runs an operator holds this
// lock for the run. It is recursive: an operator may run another one through
// the dispatcher. Never take it inside a band task.
class MP_EngineLock
{
public:
    MP_EngineLock();
    ~MP_EngineLock();
    MP_EngineLock(const MP_EngineLock &) = delete;
    MP_EngineLock &operator=(const MP_EngineLock &) = delete;
};

// --- progress of the running operator -----------------------------------------
using MP_ProgressCallback = void (*)(int step, float value);
// Registers where operator progress goes (null: nowhere). The callback may be
// called from band tasks on pool threads.
void MP_setProgressCallback(MP_ProgressCallback callback);
MP_ProgressCallback MP_getProgressCallback();
// Called by operators, also from their band tasks: reports the fraction
// 0..1 of their work as offset + fraction x scale for the stored step.
void MP_reportOperatorProgress(float fraction);
// The progress context stored by the last dispatcher call.
void MP_getProgressContext(int *step, float *offset, float *scale);
// Stores the whole context; the dispatcher does so before each operator.
void MP_setProgressContext(int step, float offset, float scale);
// Replaces the stored offset and scale for the rest of the running operator
// (composites that share their range among the operators they run).
void MP_setProgressRange(float offset, float scale);
