#pragma once
// Kernel-name dispatcher: turns a kernel name ("MP_calcPixel" + operator
// name) into a call of the processor operator of that name. The engine
// entry lock and the progress context it stores are in MP_progress.h.
#include "engine/base/MP_params.h"
#include "engine/base/MP_progress.h"

// Runs the operator whose kernel name equals `name` exactly. Returns the
// operator's result (0 done, -1 allocation failed, -2 missing buffer), or -2
// when src or dst is null, when the name is unknown, or when its operator is
// not available in this build; the last two print a diagnostic line. Holds
// the engine lock for the whole call and stores the progress context
// (step, offset, scale) the operator reports through.
int MP_calcKernelCPU(const char *name, int width, int height, unsigned short *src, unsigned short *dst,
                     int srcBpp, int dstBpp, MP_Params *params, int progressStep, float progressOffset,
                     float progressScale);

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
