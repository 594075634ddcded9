// Kernel runner: device choice, whole-image and striped OpenCL runs, the
// slicer that enqueues a kernel in bounded packs, and the processor fallback.
#include "engine/top/MP_kernelrunner.h"

#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "engine/top/MP_traits.h"
#include "engine/top/OpenCLManager.h"
#include "engine/colour/MP_exposesynth.h"

#include <algorithm>
#include <cstdarg>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {
namespace mp_kernelrunner {

constexpr std::int64_t kStripeRows = MP_KERNELSTRIPE_HEIGHT;
constexpr double kWholeImageReserve = 0.9;
constexpr float kLoopstepFactor = 17.5f;
constexpr double kProgressIntervalMs = 100.0;
constexpr std::size_t kParamsBytes = sizeof(MP_Params);

cl_program s_programOverride = nullptr;

// What the device input slot holds for a chain of whole-image runs: true
// while it holds the newest image of the chain, `bytes` long. A run that
// cannot trust it uploads the source even without the upload flag.
struct ChainState {
    bool valid = false;
    std::size_t bytes = 0;
};
ChainState s_chain;

bool verbose() { return MP_UI_GetVerbose() != 0; }


const char *modeText(int mode)
{
    switch (mode) {
    case MP_CALCMODE_CPU:
        return "CPU";
    case MP_CALCMODE_OPENCL_CPU:
        return "OCL_CPU";
    case MP_CALCMODE_OPENCL_GPU:
        return "OCL_GPU";
    default:
        return "none";
    }
}

bool isDeviceMode(int mode) { return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU; }

// -1 for an allocation failure of the device, -6 for every other failure.
int deviceResult(cl_int code) { return code == CL_MEM_OBJECT_ALLOCATION_FAILURE ? -1 : -6; }

void reportProgress(int step, float fraction)
{
    if (step >= 0) {
        const MP_ProgressCallback callback = MP_getProgressCallback();
        if (callback)
            callback(step, fraction);
    }
    MP_UI_RaiseProgressMark(fraction);
}

// Chooses the calculation mode for a run that needs `need` bytes of device
// memory: the processor, then the OpenCL processor device and the graphics
// device where their allocation limit holds the need (the setter falls back
// to a mode with memory), then the forced mode. 64-bit sizes: a wide image
// must not wrap round to a small need and pass the check.
int chooseMode(const char *name, double pixels, std::uint64_t need)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    const bool cpuOperator = MP_isCPUOperator(name) != 0;
    if (pixels <= MP_KERNELRUNNER_PIXEL_LIMIT && !cpuOperator) {
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > double(need))
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_CPU);
        if (MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > double(need))
            MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    }
    if (MP_UI_GetCalcForceMode() != 0 && !cpuOperator)
        MP_UI_SetCalcMode(MP_UI_GetCalcForceMode());
    return MP_UI_GetCalcMode();
}

int scaledHalo(const char *name, const MP_Params *params, float unitMultiplier)
{
    const int halo = int(float(MP_getKernelBorder(name, params)) * unitMultiplier);
    return std::max(1, halo);
}

int processorFallback(OpenCLManager *manager, const char *name, int width, int height, unsigned short *source,
                      unsigned short *destination, int sourceBpp, int destinationBpp, MP_Params *params,
                      int progressStep, float progressOffset, float progressScale)
{
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    calcKernelWidthProfile(manager, scaledHalo(name, params, params->unit_kernel_multiplier), params);
    return MP_calcKernelCPU(name, width, height, source, destination, sourceBpp, destinationBpp, params,
                            progressStep, progressOffset, progressScale);
}

bool deviceReady(const OpenCLManager *manager, int mode)
{
    return manager && isDeviceMode(mode) && manager->isModeUsable(mode);
}

cl_kernel createKernel(OpenCLManager *manager, int mode, const char *name, cl_int *err)
{
    if (!s_programOverride)
        return manager->createKernel(mode, QByteArray(name), err);
    cl_kernel kernel = manager->clCreateKernel(s_programOverride, name, err);
    OpenCLManager::checkErr(*err, "clCreateKernel");
    return *err == CL_SUCCESS ? kernel : nullptr;
}

cl_mem createBuffer(OpenCLManager *manager, int mode, cl_mem_flags flags, std::size_t bytes, cl_int *err,
                    void *host = nullptr)
{
    cl_mem buffer = manager->clCreateBuffer(manager->getContext(mode), flags, bytes, host, err);
    if (*err == CL_SUCCESS && !buffer)
        *err = CL_MEM_OBJECT_ALLOCATION_FAILURE;
    OpenCLManager::checkErr(*err, "clCreateBuffer");
    return *err == CL_SUCCESS ? buffer : nullptr;
}

void releaseBuffer(OpenCLManager *manager, cl_mem buffer)
{
    if (buffer)
        OpenCLManager::checkErr(manager->clReleaseMemObject(buffer), "clReleaseMemObject");
}

bool setKernelArguments(OpenCLManager *manager, cl_kernel kernel, cl_uint sizex, cl_uint sizey, cl_mem input,
                        cl_mem output, cl_mem params)
{
    bool ok = OpenCLManager::checkErr(manager->clSetKernelArg(kernel, 0, sizeof(cl_uint), &sizex), "clSetKernelArg");
    ok = OpenCLManager::checkErr(manager->clSetKernelArg(kernel, 1, sizeof(cl_uint), &sizey), "clSetKernelArg") && ok;
    ok = OpenCLManager::checkErr(manager->clSetKernelArg(kernel, 2, sizeof(cl_mem), &input), "clSetKernelArg") && ok;
    ok = OpenCLManager::checkErr(manager->clSetKernelArg(kernel, 3, sizeof(cl_mem), &output), "clSetKernelArg") && ok;
    ok = OpenCLManager::checkErr(manager->clSetKernelArg(kernel, 4, sizeof(cl_mem), &params), "clSetKernelArg") && ok;
    return ok;
}

// Queues a write of `bytes` from `data` into `buffer`; false (reported)
// when it cannot be queued.
bool queueWrite(OpenCLManager *manager, cl_command_queue queue, cl_mem buffer, std::size_t bytes, const void *data,
                cl_event *event)
{
    const cl_int err = manager->clEnqueueWriteBuffer(queue, buffer, CL_FALSE, 0, bytes, data, 0, nullptr, event);
    return OpenCLManager::checkErr(err, "clEnqueueWriteBuffer");
}

// The writes' events become the manager's upload events.
void keepUploadEvents(OpenCLManager *manager, const cl_event (&events)[2])
{
    manager->clearEvents();
    for (cl_event e : events)
        if (e)
            manager->uploadEvents().append(e);
}

// Queues the read-back of `bytes` from `offset` of `buffer` after the
// kernels; false (reported) when it cannot be queued.
bool queueReadAfterKernels(OpenCLManager *manager, cl_command_queue queue, cl_mem buffer, std::size_t offset,
                           std::size_t bytes, void *data)
{
    QVector<cl_event> &events = manager->kernelEvents();
    const cl_int err = manager->clEnqueueReadBuffer(queue, buffer, CL_FALSE, offset, bytes, data,
                                                    cl_uint(events.size()), events.isEmpty() ? nullptr : events.data(),
                                                    nullptr);
    return OpenCLManager::checkErr(err, "clEnqueueReadBuffer");
}

// Kernels that read their processor twin's table, passed as argument 5,
// where evaluating the curve per pixel (a power) would cost a processor
// device many times the twin's look-up; both then read the same values.
struct KernelTable {
    const char *name;
    int entries;
    int (*fill)(const MP_Params *, float *);
};
const KernelTable kKernelTables[] = {
    {"MP_calcPixelSyntheticExposePicture", kSyntheticExposeTableSize, MP_fillSyntheticExposeTable},
};

// For a kernel that reads a table: fills it from the block, copies it to the
// device and sets it as argument 5; *table receives the buffer, which the
// caller releases. 0 (at once for kernels without a table), -1 when the host
// table cannot be allocated, otherwise the device result of the failing call.
int setKernelTable(OpenCLManager *manager, int mode, const char *name, const MP_Params *params, cl_kernel kernel,
                   cl_mem *table)
{
    *table = nullptr;
    for (const KernelTable &t : kKernelTables) {
        if (std::strcmp(t.name, name) != 0)
            continue;
        const std::size_t bytes = std::size_t(t.entries) * sizeof(float);
        std::unique_ptr<float, void (*)(void *)> host(static_cast<float *>(MP_malloc(std::int64_t(bytes))),
                                                      std::free);
        if (!host)
            return -1;
        if (t.fill(params, host.get()) != 0)
            return -6;
        cl_int err = CL_SUCCESS;
        cl_mem buffer = manager->clCreateBuffer(manager->getContext(mode), CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR,
                                                bytes, host.get(), &err);
        if (err == CL_SUCCESS && !buffer)
            err = CL_MEM_OBJECT_ALLOCATION_FAILURE;
        if (!OpenCLManager::checkErr(err, "clCreateBuffer"))
            return deviceResult(err);
        *table = buffer;
        if (!OpenCLManager::checkErr(manager->clSetKernelArg(kernel, 5, sizeof(cl_mem), table), "clSetKernelArg"))
            return -6;
        return 0;
    }
    return 0;
}

// True when the mode's device works in host memory (a processor device such
// as PoCL's): buffers over host memory are then used where they lie.
bool sharesHostMemory(OpenCLManager *manager, int mode)
{
    cl_device_id device = manager->getDevice(mode);
    cl_bool unified = CL_FALSE;
    return device &&
           manager->clGetDeviceInfo(device, CL_DEVICE_HOST_UNIFIED_MEMORY, sizeof unified, &unified, nullptr) ==
               CL_SUCCESS &&
           unified == CL_TRUE;
}

bool overlaps(const void *a, std::size_t aBytes, const void *b, std::size_t bBytes)
{
    const auto x = reinterpret_cast<std::uintptr_t>(a), y = reinterpret_cast<std::uintptr_t>(b);
    return x < y + bBytes && y < x + aBytes;
}

// The kept scratch block as the device's output, `outBytes` long; null when
// it cannot be had or when a caller's image lies in it (growing it would
// free that image, and the kernel would write into it).
unsigned char *keptHostOutput(const void *source, std::size_t inBytes, const void *destination, std::size_t outBytes)
{
    const void *current = MP_getScratchBuffer(0);
    if (current && (overlaps(current, outBytes, source, inBytes) || overlaps(current, outBytes, destination, outBytes)))
        return nullptr;
    auto *block = static_cast<unsigned char *>(MP_getScratchBuffer(std::int64_t(outBytes)));
    if (block && (overlaps(block, outBytes, source, inBytes) || overlaps(block, outBytes, destination, outBytes)))
        return nullptr;
    return block;
}

// Flush and finish; -6 when either fails.
int finishQueue(OpenCLManager *manager, cl_command_queue queue)
{
    int result = 0;
    if (!OpenCLManager::checkErr(manager->clFlush(queue), "clFlush"))
        result = -6;
    if (!OpenCLManager::checkErr(manager->clFinish(queue), "clFinish"))
        result = -6;
    return result;
}

// Prepares the block as both paths see it.
void prepareParams(const char *name, int width, int height, MP_Params *params)
{
    params->geometry_needed = 0;
    const int geometryRow = MP_getGeometryParameterIndex(name);
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER) {
        const float *row = params->p[geometryRow];
        for (int i = 0; i < MP_MAX_GEOMETRYSETS; ++i)
            if (!(row[8 * i] == 0.0f)) // a NaN counts as in use
                params->geometry_needed = i + 1;
    }
    const int splineRow = MP_getSplineParameterIndex(name);
    if (splineRow >= 0 && splineRow < MP_MAX_PARAMETER) {
        const float *s = params->p[splineRow];
        MP_calcSplineCoefficients(s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11], params);
    }
    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    params->width = width;
    params->height = height;
    params->y_offset = 0;
}

// The stripe path: stripes of 500 rows with `halo` rows above and below,
// gathered in the scratch buffer and copied to the destination only when
// every stripe came back. *stopped is set when the stop flag ended the run.
int runStripes(OpenCLManager *manager, const char *name, int width, int height, const unsigned short *source,
               unsigned short *destination, int sourceBpp, int destinationBpp, MP_Params *params, int halo,
               int progressStep, float progressOffset, float progressScale, bool *stopped)
{
    const int mode = MP_UI_GetCalcMode();
    const std::int64_t w = width;
    const std::int64_t h = height;
    auto *work = static_cast<unsigned char *>(MP_getScratchBuffer(h * w * destinationBpp));
    if (!work)
        return -1;
    if (!deviceReady(manager, mode))
        return -6;
    cl_command_queue queue = manager->getQueue(mode);

    const std::int64_t bufferRows = 2 * std::int64_t(halo) + kStripeRows;
    cl_int err = CL_SUCCESS;
    int result = 0;
    cl_mem input = createBuffer(manager, mode, CL_MEM_READ_ONLY, std::size_t(bufferRows * w * sourceBpp), &err);
    if (!input)
        result = deviceResult(err);
    cl_mem output = nullptr;
    if (result == 0) {
        output = createBuffer(manager, mode, CL_MEM_WRITE_ONLY, std::size_t(bufferRows * w * destinationBpp), &err);
        if (!output)
            result = deviceResult(err);
    }
    cl_mem paramBuffer = nullptr;
    if (result == 0) {
        paramBuffer = createBuffer(manager, mode, CL_MEM_READ_ONLY, kParamsBytes, &err);
        if (!paramBuffer)
            result = deviceResult(err);
    }
    cl_kernel kernel = nullptr;
    if (result == 0) {
        kernel = createKernel(manager, mode, name, &err);
        if (!kernel)
            result = -6;
    }
    cl_mem table = nullptr;
    if (result == 0)
        result = setKernelTable(manager, mode, name, params, kernel, &table);
    const std::uint32_t slice = std::uint32_t(MP_calcKernelSliceSize(name, params));

    const auto *src = reinterpret_cast<const unsigned char *>(source);
    for (std::int64_t c = 0; c < h && result == 0; c += kStripeRows) {
        // Rows start..end-1 of the image go up; the stripe's own rows begin
        // `top` rows into the buffer. Every stripe, the first included, reads
        // at most `halo` rows beyond its own on either side.
        const std::int64_t start = std::max<std::int64_t>(0, c - halo);
        const std::int64_t end = std::min<std::int64_t>(h, c + kStripeRows + halo);
        const std::int64_t rowsHeld = end - start;
        const std::int64_t top = c - start;
        const std::int64_t rows = std::min<std::int64_t>(kStripeRows, h - c);
        params->y_offset = int(start);

        cl_event writeEvents[2] = {nullptr, nullptr};
        if (!queueWrite(manager, queue, input, std::size_t(rowsHeld * w * sourceBpp), src + start * w * sourceBpp,
                        &writeEvents[0]))
            result = -6;
        if (result == 0 && !queueWrite(manager, queue, paramBuffer, kParamsBytes, params, &writeEvents[1]))
            result = -6;
        keepUploadEvents(manager, writeEvents);
        if (result == 0) {
            setKernelArguments(manager, kernel, cl_uint(width), cl_uint(rowsHeld), input, output, paramBuffer);
            if (enqueueKernelPacks(manager, kernel, std::uint32_t(top), std::uint32_t(width), std::uint32_t(rows),
                                   slice, queue, -1, 0.0f, 0.0f) != 0)
                result = -6;
        }
        if (MP_UI_GetStopFlag())
            *stopped = true;
        if (result == 0 && !*stopped) {
            // A read-back that fails leaves the work image stale: the run
            // fails instead of handing those rows on as a result.
            if (!queueReadAfterKernels(manager, queue, output, std::size_t(top * w * destinationBpp),
                                       std::size_t(rows * w * destinationBpp), work + c * w * destinationBpp))
                result = -6;
        }
        if (finishQueue(manager, queue) != 0)
            result = -6;

        const float fraction = float(std::min(c + kStripeRows, h)) * progressScale / float(h) + progressOffset;
        reportProgress(progressStep, fraction);
        if (*stopped)
            break;
    }

    if (result == 0 && !*stopped)
        std::memcpy(destination, work, std::size_t(h * w * destinationBpp));

    if (kernel)
        manager->clReleaseKernel(kernel);
    releaseBuffer(manager, input);
    releaseBuffer(manager, output);
    releaseBuffer(manager, paramBuffer);
    releaseBuffer(manager, table);
    manager->clearEvents();
    return result;
}


int sliceSize(const char *name, const MP_Params *params)
{
    const float unitMultiplier = params ? params->unit_kernel_multiplier : MP_UI_GetUnitKernelMultiplier();
    const int k = int(float(MP_getKernelBorder(name, params)) * unitMultiplier);
    // Rows per pack for a kernel border up to `border`; wider borders take 32.
    struct Rows {
        int border, rows;
    };
    static constexpr Rows kRows[] = {{2, 128},  {10, 112}, {20, 96},  {30, 88},  {50, 80}, {70, 72},
                                     {110, 64}, {150, 56}, {250, 48}, {350, 40}, {450, 36}};
    int f = 32;
    for (const Rows &r : kRows)
        if (k <= r.border) {
            f = r.rows;
            break;
        }
    if (k > 2) {
        const float exponent = params ? params->kernel_exponent : MP_UI_GetKernelExponent();
        f = int((exponent + 1.0f) * 0.5f * float(f));
    }
    const int split = MP_getHDKernelSplitCount(name, params);
    if (split > 0)
        f = split;
    f = std::clamp(f, 2, 256);
    return f * MP_UI_GetMaxPixelPerKernelPack();
}

int enqueuePacks(OpenCLManager *manager, cl_kernel kernel, std::uint32_t firstRow, std::uint32_t width,
                 std::uint32_t rows, std::uint32_t slice, cl_command_queue queue, int progressStep,
                 float progressOffset, float progressScale)
{
    if (MP_UI_GetStopFlag())
        return 0;
    if (!manager || !kernel || !queue || width == 0 || rows == 0)
        return -6;
    double lastReport = MP_getTimeStamp();

    const int mode = MP_UI_GetCalcMode();
    cl_device_id device = manager->getDevice(mode);
    if (!device) {
        OpenCLManager::checkErr(CL_DEVICE_NOT_FOUND, "clGetDeviceIDs, platforms");
        return -6;
    }
    cl_uint dimensions = 0;
    if (!OpenCLManager::checkErr(manager->clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS,
                                                          sizeof(dimensions), &dimensions, nullptr),
                                 "max_work_item_dimensions") ||
        dimensions == 0)
        return -6;
    QVarLengthArray<size_t, 4> itemSizes;
    itemSizes.resize(qsizetype(dimensions));
    if (!OpenCLManager::checkErr(manager->clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES,
                                                          sizeof(size_t) * dimensions, itemSizes.data(), nullptr),
                                 "max_work_item_sizes"))
        return -6;
    size_t groupSize = 1;
    if (!OpenCLManager::checkErr(manager->clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize),
                                                          &groupSize, nullptr),
                                 "max_work_group_size"))
        return -6;

    const size_t group = std::min<size_t>(groupSize, 256);
    const size_t lx = std::max<size_t>(1, std::min({itemSizes[0], group, size_t(width)}));
    const size_t covered = lx * (width / lx);
    const double totalItems = double(width) * double(rows);
    double done = 0.0;
    int result = 0;
    // Two packs in flight: after a pack is queued the runner waits for the
    // one before it, so the device always has the next pack ready while the
    // host reports progress and reads the stop flag. The last pack is waited
    // for by the caller's one finish of the queue (after the read-back).
    cl_event previous = nullptr;

    // One block of columns [x0, x0 + columns) in ranges of at most `slice`
    // work items, then its remaining rows.
    auto runColumns = [&](size_t x0, size_t columns, size_t localX) {
        const size_t perEnqueue = std::min<size_t>(slice / columns, rows);
        if (perEnqueue == 0) {
            // Not one row fits the slice: a zero-height range would either be
            // rejected or, where the runtime accepts it, never advance.
            OpenCLManager::checkErr(CL_INVALID_GLOBAL_WORK_SIZE, "clEnqueueNDRangeKernel");
            result = -6;
            return;
        }
        auto enqueue = [&](size_t y, size_t n) {
            const size_t offset[2] = {x0, y};
            const size_t global[2] = {columns, n};
            const size_t local[2] = {localX, 1};
            QVarLengthArray<cl_event, 256> &waits = manager->uploadEvents();
            cl_event event = nullptr;
            const cl_int err = manager->clEnqueueNDRangeKernel(queue, kernel, 2, offset, global, local,
                                                               cl_uint(waits.size()),
                                                               waits.isEmpty() ? nullptr : waits.data(), &event);
            if (event)
                manager->kernelEvents().append(event);
            if (!OpenCLManager::checkErr(err, "clEnqueueNDRangeKernel")) {
                result = -6;
                return;
            }
            done += double(columns) * double(n);
            const float fraction = float(done * double(progressScale) / totalItems) + progressOffset;
            if (progressStep >= 0 && MP_getElapsedMs(lastReport) >= kProgressIntervalMs) {
                reportProgress(progressStep, fraction);
                lastReport = MP_getTimeStamp();
            } else {
                MP_UI_RaiseProgressMark(fraction);
            }
            if (event && manager->clWaitForEvents) {
                if (!OpenCLManager::checkErr(manager->clFlush(queue), "clFlush"))
                    result = -6;
                if (previous && !OpenCLManager::checkErr(manager->clWaitForEvents(1, &previous), "clWaitForEvents"))
                    result = -6;
                previous = event;
            } else if (!OpenCLManager::checkErr(manager->clFinish(queue), "clFinish")) {
                result = -6;
            }
        };
        size_t rowsDone = 0;
        while (rowsDone + perEnqueue <= rows && result == 0) {
            enqueue(firstRow + rowsDone, perEnqueue);
            rowsDone += perEnqueue;
            if (MP_UI_GetStopFlag())
                return;
        }
        if (!MP_UI_GetStopFlag() && rowsDone < rows && result == 0)
            enqueue(firstRow + rowsDone, rows - rowsDone);
    };

    runColumns(0, covered, lx);
    if (covered < width && result == 0 && !MP_UI_GetStopFlag())
        runColumns(covered, width - covered, width - covered);
    return result;
}

int runWhole(OpenCLManager *manager, const char *name, int width, unsigned int height, unsigned short *source,
             unsigned short *destination, unsigned int sourceBpp, unsigned int destinationBpp, MP_Params *params,
             int progressStep, float progressOffset, float progressScale, bool upload, bool download)
{
    const MP_EngineLock lock;
    if (!name || !source || !destination || !params)
        return -2;
    if (width < 1 || height < 1 || height > unsigned(INT32_MAX))
        return -7;
    const int h = int(height);
    const std::uint64_t pixels = std::uint64_t(width) * height;
    const int mode = chooseMode(name, double(pixels), (std::uint64_t(sourceBpp) + destinationBpp) * pixels);
    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    if (mode == MP_CALCMODE_CPU || !manager)
        return processorFallback(manager, name, width, h, source, destination, int(sourceBpp), int(destinationBpp),
                                 params, progressStep, progressOffset, progressScale);

    const std::size_t inBytes = std::size_t(pixels * sourceBpp);
    const std::size_t outBytes = std::size_t(pixels * destinationBpp);
    int result = 0;
    bool stopped = false;
    const int in = manager->getInputSlotIndex();
    const int out = manager->getOutputSlotIndex();
    // Without upload the run reads the input slot: only when it holds this
    // image. Otherwise the host image is the newest there is.
    const bool chainOnDevice = s_chain.valid && s_chain.bytes == inBytes && manager->getSlot(in) &&
                               manager->getSlotSize(in) >= inBytes;
    const bool doUpload = upload || !chainOnDevice;
    if (!upload && doUpload)
        MP_sayVerbose("executeKernel: %s: device input does not hold this image, uploading the source", name);

    cl_command_queue queue = nullptr;
    cl_mem paramBuffer = nullptr;
    cl_mem table = nullptr;
    cl_kernel kernel = nullptr;
    // A single run (upload and download) on a device that works in host
    // memory reads the source where it lies and writes into the engine's kept
    // scratch block (the destination is only written after the whole image
    // is done, as always). Otherwise the run would copy the source into a
    // fresh device buffer and write another, whose first touch (page faults,
    // the runtime clearing them) costs more than the kernel.
    unsigned char *hostOut = nullptr;
    if (upload && download && deviceReady(manager, mode) && sharesHostMemory(manager, mode))
        hostOut = keptHostOutput(source, inBytes, destination, outBytes);
    if (hostOut)
        MP_sayVerbose("executeKernel: %s: the device works in host memory, no copy up", name);
    cl_mem hostIn = nullptr, hostOutBuffer = nullptr;
    if (!deviceReady(manager, mode)) {
        OpenCLManager::checkErr(CL_INVALID_CONTEXT, "OpenCL device not ready");
        result = -6;
    } else {
        queue = manager->getQueue(mode);
        cl_int err = CL_SUCCESS;
        if (hostOut) {
            hostIn = createBuffer(manager, mode, CL_MEM_READ_ONLY | CL_MEM_USE_HOST_PTR, inBytes, &err, source);
            if (!hostIn)
                result = deviceResult(err);
            if (result == 0) {
                hostOutBuffer =
                    createBuffer(manager, mode, CL_MEM_WRITE_ONLY | CL_MEM_USE_HOST_PTR, outBytes, &err, hostOut);
                if (!hostOutBuffer)
                    result = deviceResult(err);
            }
        } else {
            err = manager->ensureSlot(in, mode, inBytes);
            if (err != CL_SUCCESS)
                result = deviceResult(err);
            if (result == 0) {
                err = manager->ensureSlot(out, mode, outBytes);
                if (err != CL_SUCCESS)
                    result = deviceResult(err);
            }
        }
        cl_mem inBuffer = hostOut ? hostIn : manager->getSlot(in);
        cl_mem outBuffer = hostOut ? hostOutBuffer : manager->getSlot(out);
        if (result == 0) {
            paramBuffer = createBuffer(manager, mode, CL_MEM_READ_ONLY, kParamsBytes, &err);
            if (!paramBuffer)
                result = deviceResult(err);
        }
        if (result == 0) {
            cl_event events[2] = {nullptr, nullptr};
            if (doUpload && !hostOut && !queueWrite(manager, queue, inBuffer, inBytes, source, &events[0]))
                result = -6;
            if (!queueWrite(manager, queue, paramBuffer, kParamsBytes, params, &events[1]))
                result = -6;
            keepUploadEvents(manager, events);
        }
        if (result == 0) {
            kernel = createKernel(manager, mode, name, &err);
            if (!kernel)
                result = -6;
        }
        if (result == 0) {
            if (!setKernelArguments(manager, kernel, cl_uint(width), cl_uint(height), inBuffer, outBuffer,
                                    paramBuffer))
                result = -6;
        }
        if (result == 0)
            result = setKernelTable(manager, mode, name, params, kernel, &table);
        if (result == 0 &&
            enqueueKernelPacks(manager, kernel, 0, std::uint32_t(width), std::uint32_t(height),
                               std::uint32_t(MP_calcKernelSliceSize(name, params)), queue, progressStep,
                               progressOffset, progressScale) != 0)
            result = -6;
        stopped = MP_UI_GetStopFlag() != 0;
        if (result == 0 && !stopped && download) {
            if (!queueReadAfterKernels(manager, queue, outBuffer, 0, outBytes, destination))
                result = -6;
        }
        if (finishQueue(manager, queue) != 0)
            result = -6;
        if (kernel)
            manager->clReleaseKernel(kernel);
    }

    // A failed run without upload: the chain's newest image is the input
    // slot, not the host source. Fetch it before the slots change, so that
    // the processor twin continues from it.
    unsigned short *chainImage = nullptr;
    int recoverResult = 0;
    if (result != 0 && !stopped && !doUpload) {
        chainImage = static_cast<unsigned short *>(std::malloc(inBytes));
        if (!chainImage) {
            recoverResult = -1;
        } else {
            const cl_int err = manager->clEnqueueReadBuffer(queue, manager->getSlot(in), CL_TRUE, 0, inBytes,
                                                            chainImage, 0, nullptr, nullptr);
            if (!OpenCLManager::checkErr(err, "clEnqueueReadBuffer"))
                recoverResult = -6;
        }
    }

    if (download) {
        manager->releaseSlots();
        s_chain = ChainState();
    } else {
        manager->swapSlots();
        s_chain.valid = result == 0 && !stopped;
        s_chain.bytes = s_chain.valid ? outBytes : 0;
    }
    releaseBuffer(manager, paramBuffer);
    releaseBuffer(manager, table);
    releaseBuffer(manager, hostIn);
    releaseBuffer(manager, hostOutBuffer);
    manager->clearEvents();

    if (stopped) {
        MP_sayVerbose("executeKernel: %s stopped, destination not written", name);
        std::free(chainImage);
        return 0;
    }
    if (result == 0)
        return 0;
    if (recoverResult != 0) {
        // Without the chain's image the twin would compute from an older one.
        std::free(chainImage);
        return recoverResult;
    }
    const int cpu = processorFallback(manager, name, width, h, chainImage ? chainImage : source, destination,
                                      int(sourceBpp), int(destinationBpp), params, progressStep, progressOffset,
                                      progressScale);
    std::free(chainImage);
    return cpu;
}

int run(OpenCLManager *manager, const char *name, int width, unsigned int height, unsigned short *source,
        unsigned short *destination, unsigned int sourceBpp, unsigned int destinationBpp, MP_Params *params,
        int progressStep, float progressOffset, float progressScale, bool upload, bool download)
{
    const MP_EngineLock lock;
    if (MP_UI_GetStopFlag())
        return 0;
    if (!name || !source || !destination || !params)
        return -2;
    if (width < 1 || height < 1 || height > unsigned(INT32_MAX))
        return -7;
    MP_startTimer();
    if (!MP_isOperatorActive(name, params))
        return 0;

    const int h = int(height);
    prepareParams(name, width, h, params);
    const int border = std::max(1, MP_getKernelBorder(name, params));
    const std::uint64_t pixels = std::uint64_t(width) * height;
    const std::uint64_t stripeNeed =
        2 * (std::uint64_t(border) + 250) * (std::uint64_t(sourceBpp) + destinationBpp) * std::uint64_t(width);
    chooseMode(name, double(pixels), stripeNeed);

    params->unit_kernel_multiplier = MP_UI_GetUnitKernelMultiplier();
    params->anim_count = MP_UI_GetAnimCount();
    const float loopstep = MP_getLoopstepFactor(name) * MP_UI_GetLoopstepMultiplier() * kLoopstepFactor;
    params->gpu_loopstep_mulitplier = loopstep;
    params->cpu_loopstep_mulitplier = loopstep;
    const int halo = scaledHalo(name, params, params->unit_kernel_multiplier);
    calcKernelWidthProfile(manager, halo, params);

    int result = 0;
    bool striped = false;
    const int mode = MP_UI_GetCalcMode();
    const double imageBytes = (double(sourceBpp) + double(destinationBpp)) * double(width) * double(height);
    if (std::int64_t(h) < std::int64_t(halo) + kStripeRows || MP_needsWholeImage(name) ||
        kWholeImageReserve * MP_UI_GetMaxMemAllocSize(mode) > imageBytes) {
        result = executeKernelWhole(manager, name, width, height, source, destination, sourceBpp, destinationBpp,
                                    params, progressStep, progressOffset, progressScale, upload, download);
    } else if (isDeviceMode(mode)) {
        bool stopped = false;
        result = runStripes(manager, name, width, h, source, destination, int(sourceBpp), int(destinationBpp),
                            params, halo, progressStep, progressOffset, progressScale, &stopped);
        if (stopped) {
            MP_sayVerbose("executeKernel: %s stopped, destination not written", name);
            result = 0;
            striped = true;
        } else if (result != 0) {
            result = processorFallback(manager, name, width, h, source, destination, int(sourceBpp),
                                       int(destinationBpp), params, progressStep, progressOffset, progressScale);
        } else {
            striped = true;
        }
    } else {
        result = processorFallback(manager, name, width, h, source, destination, int(sourceBpp), int(destinationBpp),
                                   params, progressStep, progressOffset, progressScale);
    }

    if (verbose()) {
        const int finalMode = MP_UI_GetCalcMode();
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", MP_getTimerMs(), name, modeText(finalMode),
                    striped && isDeviceMode(finalMode) ? "zerlegt" : "komplett", halo, MP_KERNELSTRIPE_HEIGHT,
                    result);
        std::fflush(stdout);
    }
    return result;
}

} // namespace mp_kernelrunner
} // namespace


cl_program MP_setKernelProgramOverride(cl_program program)
{
    const MP_EngineLock lock;
    cl_program previous = mp_kernelrunner::s_programOverride;
    mp_kernelrunner::s_programOverride = program;
    return previous;
}

void calcKernelWidthProfile(OpenCLManager *, int radius, MP_Params *params) { MP_calcKernelWidths(radius, params); }

int MP_calcKernelSliceSize(const char *name, const MP_Params *params)
{
    return mp_kernelrunner::sliceSize(name, params);
}

int enqueueKernelPacks(OpenCLManager *manager, cl_kernel kernel, std::uint32_t firstRow, std::uint32_t width,
                       std::uint32_t rows, std::uint32_t slice, cl_command_queue queue, int progressStep,
                       float progressOffset, float progressScale)
{
    return mp_kernelrunner::enqueuePacks(manager, kernel, firstRow, width, rows, slice, queue, progressStep,
                                         progressOffset, progressScale);
}

int executeKernelWhole(OpenCLManager *manager, const char *name, int width, unsigned int height,
                       unsigned short *source, unsigned short *destination, unsigned int sourceBpp,
                       unsigned int destinationBpp, MP_Params *params, int progressStep, float progressOffset,
                       float progressScale, bool upload, bool download)
{
    return mp_kernelrunner::runWhole(manager, name, width, height, source, destination, sourceBpp, destinationBpp,
                                     params, progressStep, progressOffset, progressScale, upload, download);
}

int executeKernel(OpenCLManager *manager, const char *name, int width, unsigned int height,
                  unsigned short *source, unsigned short *destination, unsigned int sourceBpp,
                  unsigned int destinationBpp, MP_Params *params, int progressStep, float progressOffset,
                  float progressScale, bool upload, bool download)
{
    return mp_kernelrunner::run(manager, name, width, height, source, destination, sourceBpp, destinationBpp, params,
                                progressStep, progressOffset, progressScale, upload, download);
}
