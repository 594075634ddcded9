#pragma once
// Kernel-name dispatcher: turns a kernel name ("MP_calcPixel" + operator
// name) into a call of the processor operator of that name, and the engine
// entry lock that keeps one operator at a time in the engine.
#include "MP_params.h"

// Runs the operator whose kernel name equals `name` exactly. Returns the
// operator's result (0 done, -1 allocation failed, -2 missing buffer), or -2
// when src or dst is null, when the name is unknown, or when its operator is
// not available in this build; the last two print a diagnostic line. Holds
// the engine lock for the whole call and stores the progress context
// (step, offset, scale) the operator reports through.
int MP_calcKernelCPU(const char *name, int width, int height, unsigned short *src, unsigned short *dst,
                     int srcBpp, int dstBpp, MP_Params *params, int progressStep, float progressOffset,
                     float progressScale);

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
// Replaces the stored offset and scale for the rest of the running operator
// (composites that share their range among the operators they run).
void MP_setProgressRange(float offset, float scale);

// --- dispatch table -----------------------------------------------------------------
// The table holds the kernel name of every operator descriptor
// (MP_operatordescriptor.h, declared at the end of the operator's source
// file): the fixed set in the places its descriptors give, then any other
// operator in name order. The operator of a name is the function that its
// descriptor names.
int MP_getKernelCount();
const char *MP_getKernelName(int index); // null outside 0..count-1
int MP_getKernelIndex(const char *name); // -1 when unknown
// 1 when the name is in the table and its operator is available.
int MP_isKernelBuilt(const char *name);
MP_OperatorFunc MP_getKernelOperator(const char *name);
// Replaces the operator of a row (null takes it out); for tests and tools
// that need a stand-in operator. Returns 0, or -2 for an unknown name.
// Operators that call another operator call it directly, so a stand-in
// reaches only the runs that go through the dispatcher.
int MP_setKernelOperator(const char *name, MP_OperatorFunc op);
