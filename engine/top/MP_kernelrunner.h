#pragma once
// The kernel runner: the one entry through which the rest of the system runs
// an operator by its kernel name ("MP_calcPixel" + operator name) on an RGB48
// image. It prepares the operator's parameter block, chooses the device, and
// runs the operator's OpenCL kernel over the whole image (buffers that can
// stay on the device between chained runs) or in stripes of 500 rows with
// halo rows above and below; on the processor, and after any device failure,
// it runs the operator's processor twin through MP_calcKernelCPU. Callers
// never learn which path ran; the engine's calculation mode after a run is
// the one the run used (1 after any processor run, fallbacks included).
//
// Result codes: 0 after a device run, otherwise the processor twin's result;
// -2 for a missing name, image or parameter block, -7 for a width or height
// below 1. Device failures (-1 allocation, -6 failing OpenCL call) stay
// inside the runner, which then runs the processor twin.
//
// Stop flag: while MP_UI_GetStopFlag() is 1 a run returns 0 at once and
// leaves the destination untouched. A stop that arrives during a device run
// ends it between enqueues: the destination is left as it was (no partial
// or stale rows reach it), nothing falls back to the processor, a line says
// so while verbose, and the result is 0 as with every engine operation that
// the stop flag ends; the flag itself is the caller's report.
//
// Whole-image chains (upload, download flags): a run with upload writes the
// source into the device input slot first; a run with download reads the
// result back and frees both slots; in between the image stays on the device
// and the two slots exchange roles after every run. The runner uploads the
// source even without the upload flag when the input slot cannot hold this
// run's image (missing, of another size, or left invalid by a failed run).
// When a run without upload fails on the device, the processor twin starts
// from the image read back from the input slot, so that the chain's device
// results so far are not lost.
//
// Runs never overlap: the runner holds the engine lock (MP_EngineLock) for
// the whole run.
#include "engine/top/MP_dispatch.h"

#include <cstdint>

class OpenCLManager;
struct MP_Params;
typedef struct _cl_kernel *cl_kernel;
typedef struct _cl_command_queue *cl_command_queue;
typedef struct _cl_program *cl_program;

// Rows of one stripe and the largest image (width x height) that may use OpenCL.
#define MP_KERNELRUNNER_STRIPE_ROWS 500
#define MP_KERNELRUNNER_PIXEL_LIMIT 715827881.0

int executeKernel(OpenCLManager *manager, const char *name, int width, unsigned int height,
                  unsigned short *source, unsigned short *destination, unsigned int sourceBpp,
                  unsigned int destinationBpp, MP_Params *params, int progressStep, float progressOffset,
                  float progressScale, bool upload, bool download);

// The whole-image device run with its own processor fallback; executeKernel
// calls it. Same arguments and results.
int executeKernelWhole(OpenCLManager *manager, const char *name, int width, unsigned int height,
                       unsigned short *source, unsigned short *destination, unsigned int sourceBpp,
                       unsigned int destinationBpp, MP_Params *params, int progressStep, float progressOffset,
                       float progressScale, bool upload, bool download);

// Enqueues `kernel` over `rows` rows from `firstRow` of the device buffers,
// in slices of at most `slice` work items, with clFinish after each enqueue,
// on the device of the current calculation mode. Every enqueue waits on the
// manager's upload events and appends its event to the kernel events.
// 0, or -6 when a query or an enqueue fails (also when not even one row of
// the covered width fits in a slice). Returns 0 at once while the stop flag
// is set and ends between enqueues when it gets set.
int enqueueKernelPacks(OpenCLManager *manager, cl_kernel kernel, std::uint32_t firstRow, std::uint32_t width,
                       std::uint32_t rows, std::uint32_t slice, cl_command_queue queue, int progressStep,
                       float progressOffset, float progressScale);

// Work items one enqueue may cover: a factor 2..256 from the kernel's scaled
// halo (and kernel_exponent, or the HD split count) times the pack unit
// MP_UI_GetMaxPixelPerKernelPack().
int MP_calcKernelSliceSize(const char *name, const MP_Params *params);

// Fills lx and lx_max of the block for the radius (MP_calcKernelWidths).
void calcKernelWidthProfile(OpenCLManager *manager, int radius, MP_Params *params);

// The device paths report (step, fraction) between enqueues, at most every
// 100 ms per slice loop and only for steps >= 0, to the dispatcher's progress
// callback (MP_setProgressCallback), where the processor twins report too.

// Seam for tests and tools: while set, kernels are created from `program`
// (built in the context of the mode that runs, e.g. with
// OpenCLManager::createProgram) instead of the manager's program. Null
// restores the manager's program. Returns the program set before.
cl_program MP_setKernelProgramOverride(cl_program program);
