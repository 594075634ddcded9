#pragma once
// Fixed facts about each operator, looked up by kernel name: whether its
// settings change the image, where and in what pieces it may run, which
// parameter rows hold its spline and geometry sets, how many halo rows it
// reads and how densely it samples.
//
// Every answer comes from a table built into the engine. A given name matches
// a listed name when the listed name begins with the whole given name (byte
// for byte, case-sensitive); entries are walked in table order and every match
// sets the answer, so a later match overrides an earlier one. For a complete
// kernel name this is plain equality, because no kernel name is a leading
// part of another. A null name matches nothing and gets the default answer.
//
// All functions only read their arguments and the force-processor flags; they
// may be called from any thread.

struct MP_Params;

// 0 when the settings in the parameter block leave the image unchanged (the
// runner then skips the operator), else 1. A null block counts as active.
int MP_isOperatorActive(const char *kernelName, const MP_Params *params);

// 1 when an OpenCL run of the operator must not be cut into row stripes.
int MP_needsWholeImage(const char *kernelName);

// 1 when the operator runs on the processor; 0 when OpenCL is allowed (also
// for names outside the dispatch table). A few kernels answer with their
// force-processor flag, which the kernel speed test maintains.
int MP_isCPUOperator(const char *kernelName);

int MP_isMaskOperator(const char *kernelName);
int MP_isTonemappingOperator(const char *kernelName);

// 1 for operators that read the unfiltered image as well.
int MP_needsOriginalImage(const char *kernelName);

// Halo rows above and below an output row: a constant, or computed in single
// precision from the first slider p[0][0] and previewscalingfactor and
// truncated toward zero. Zero and negative results are returned unchanged (the
// runner raises them to 1). 500 for unlisted names, and for a computed halo
// when the block is null.
int MP_getKernelBorder(const char *kernelName, const MP_Params *params);

// Parameter row of the operator's six-point spline, or -1.
int MP_getSplineParameterIndex(const char *kernelName);

// Parameter row of the operator's geometry sets, or -1.
int MP_getGeometryParameterIndex(const char *kernelName);

// Sampling-step factor: 0.9 for most iterative tone mappers, else 1.0.
float MP_getLoopstepFactor(const char *kernelName);

// Force-processor flags, one per kernel that the speed test measures or that
// kernel.ini stores, all 0 at program start. Any non-zero flag is stored as 1
// so that every caller reads the same answer. The set returns 0, or -2 for a
// null name or a kernel without a flag (nothing changes). The get matches the
// whole name and returns 0 for a kernel without a flag.
int MP_setForceCPUFlag(const char *kernelName, int flag);
int MP_getForceCPUFlag(const char *kernelName);
void MP_resetForceCPUFlags();
// The kernels that carry a flag, in the order kernel.ini lists them.
int MP_getForceCPUKernelCount();
const char *MP_getForceCPUKernelName(int index); // null outside 0..count-1
