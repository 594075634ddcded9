#pragma once
// The engine's only contact with the OpenCL runtime.
//
// The runtime library is loaded at run time (QLibrary "OpenCL", on Linux
// libOpenCL.so.1 of the ICD loader); nothing links against it, and a machine
// without it runs every operator on the processor. <CL/cl.h> is included for
// its types only: every call goes through the entry points resolved by name
// into the manager.
//
// One process-wide instance, g_OpenCLManager, created by getOpenCLManager()
// and destroyed by deleteOpenCLManager() at shutdown. It has no lock: it is
// set up in the main thread before any window exists, and kernel runs never
// overlap (the engine runs one operator at a time).
//
// Start-up sequence (after the OpenCLCheck helper exited with 0):
//   getOpenCLManager()->... loadOpenCLLibrary();
//   int mode = manager->probeStartupMode();   // 3, or 2 when allowed, else 1
//   if (mode >= 2) { MP_UI_SetCalcMode(mode); MP_UI_SetMaxMemAllocSize(other, 0);
//                    ok = manager->init(mode) == 0; }
//   then the speed test, calculatePixelPerKernelPack(); at shutdown
//   deleteOpenCLManager().
//
// Processor devices. Start-up normally accepts only a graphics device
// (MP_CALCMODE_OPENCL_GPU). Setting the environment variable
//     VERDANE_OPENCL_ALLOW_CPU=1
// (or calling OpenCLManager::setAllowProcessorDevice(true), for example from
// an options INI key) lets probeStartupMode() fall back to a device of type
// processor (MP_CALCMODE_OPENCL_CPU), such as PoCL's, so that the whole device
// path can be used and tested on machines without a graphics device. Every
// operation below handles both device modes.
//
// What the kernel runner and the speed test get here:
//   - per mode: getContext, getQueue, getProgram, getDevice, isModeUsable;
//   - createKernel(mode, name): a kernel by its full name (no length limit);
//     fails with CL_INVALID_KERNEL_NAME for a kernel the program leaves out;
//   - the two whole-image buffer slots with their sizes: ensureSlot,
//     getSlot, getSlotSize, releaseSlot, releaseSlots, the input/output slot
//     indices and swapSlots;
//   - the upload and kernel event lists (clearEvents releases what they hold);
//   - m_lastError, checkErr / checkBuildErr for the diagnostics, and the 22
//     entry points as public function pointers (null until resolved).
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <QByteArray>
#include <QLibrary>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

#include <cstddef>

class OpenCLManager
{
public:
    OpenCLManager();
    ~OpenCLManager();
    OpenCLManager(const OpenCLManager &) = delete;
    OpenCLManager &operator=(const OpenCLManager &) = delete;

    // --- library ------------------------------------------------------------------
    // Loads `fileName` (default: the system's OpenCL ICD loader) and resolves
    // the 22 entry points in order; stops at the first missing one, leaving
    // the rest null. True when all resolved. Another file name serves tests.
    bool loadLibrary(const QString &fileName = QString());
    bool isLibraryLoaded() const { return m_bLibraryLoaded; }

    // --- devices --------------------------------------------------------------------
    // Probes the first device of the mode's type (2 processor, 3 graphics) on
    // the first platform and stores the engine's allocation limit for the mode
    // (maximum allocation size - 131072 bytes). 0 when probed (the limit stays
    // 0 when the device is not available or has no compiler), -1 on a failing
    // call, an "OpenCL 1.0" device, an unknown mode or a library not loaded.
    int setMaxMemAllocSize(int mode);
    // Probes the graphics device; when it is not usable and processor devices
    // are allowed, the processor device. Returns the mode whose limit is above
    // 0 (MP_CALCMODE_OPENCL_GPU or MP_CALCMODE_OPENCL_CPU), else MP_CALCMODE_CPU.
    int probeStartupMode();
    // Creates the mode's context, queue and program (the resource text with its
    // prepended defines, built with "-cl-mad-enable"). 0 on success, -1 when
    // the device is missing, its limit is 0, a creation fails or the build
    // fails (build log printed).
    int init(int mode);
    // A device mode is usable when its limit is above 0 and its context, queue
    // and program exist.
    bool isModeUsable(int mode) const;

    static bool allowProcessorDevice();
    static void setAllowProcessorDevice(bool allow);

    cl_context getContext(int mode) const;
    cl_command_queue getQueue(int mode) const;
    cl_program getProgram(int mode) const;
    cl_device_id getDevice(int mode) const;
    // The device's OpenCL C version text; empty until init.
    QString getOpenCLVersionText() const { return m_sVersionText; }

    // --- program text ----------------------------------------------------------------
    // The resource ":/kernels/MP_calc.cl" (empty when it cannot be read).
    static QByteArray readProgramResource(bool *ok = nullptr);
    // The 56 define lines "#define NAME \r\n" followed by `resourceText`.
    static QByteArray buildProgramSource(const QByteArray &resourceText);
    static int getPrependedDefineCount();
    static const char *getPrependedDefine(int index); // in text order; null outside

    // Creates a program from `source` in the mode's context and builds it for
    // the mode's device with "-cl-mad-enable" (build log printed on failure).
    // Null when the mode has no context or a step fails. The caller releases
    // it; init uses it for the program text.
    cl_program createProgram(int mode, const QByteArray &source);

    // --- kernels ---------------------------------------------------------------------
    // A kernel of the mode's program by its full name; null (and *err, and
    // m_lastError, set) when the mode has no program or the program has no
    // such kernel.
    cl_kernel createKernel(int mode, const QByteArray &name, cl_int *err = nullptr);

    // --- whole-image buffer slots ---------------------------------------------------
    // Makes slot `index` (0 or 1) hold a read-write buffer of at least `bytes`
    // bytes in the mode's context: an empty slot or one smaller than needed
    // (a chain that changed the image size) gets a new buffer. Sizes are
    // 64-bit. Returns CL_SUCCESS or the creating call's code
    // (CL_MEM_OBJECT_ALLOCATION_FAILURE among them; CL_INVALID_VALUE for a
    // bad index or size 0; CL_INVALID_CONTEXT without a context).
    cl_int ensureSlot(int index, int mode, std::size_t bytes);
    cl_mem getSlot(int index) const;
    std::size_t getSlotSize(int index) const;
    void releaseSlot(int index);
    void releaseSlots();
    int getInputSlotIndex() const { return m_iInputSlot; }
    int getOutputSlotIndex() const { return m_iOutputSlot; }
    void swapSlots();

    // --- event lists -----------------------------------------------------------------
    // Upload events of the current run (every kernel enqueue waits on them)
    // and kernel events (the read-back waits on them). clearEvents releases
    // the events they hold and empties both, keeping their capacity.
    QVarLengthArray<cl_event, 256> &uploadEvents() { return m_aUploadEvents; }
    QVector<cl_event> &kernelEvents() { return m_aKernelEvents; }
    void clearEvents();

    // --- diagnostics (printed while the engine's verbose setting is 1) ---------------
    // True for 0; otherwise "ERROR checkErr: <name> (<code>)" and false.
    static bool checkErr(int code, const char *name);
    // As checkErr ("ERROR checkBuildErr: ..."), then prints the build log.
    bool checkBuildErr(int code, const char *name, cl_device_id device, cl_program program);
    // "SUCCESS checkFuncPtr: <name> <pointer>" or "ERROR checkFuncPtr: ...".
    static bool checkFuncPtr(const void *pointer, const char *name);

    // Result of the most recent OpenCL call.
    cl_int m_lastError = CL_SUCCESS;

    // --- entry points, in the order they are resolved ---------------------------------
    decltype(&::clGetPlatformIDs) clGetPlatformIDs = nullptr;
    decltype(&::clGetPlatformInfo) clGetPlatformInfo = nullptr;
    decltype(&::clGetDeviceIDs) clGetDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) clGetDeviceInfo = nullptr;
    decltype(&::clCreateContext) clCreateContext = nullptr;
    decltype(&::clReleaseContext) clReleaseContext = nullptr;
    decltype(&::clCreateProgramWithSource) clCreateProgramWithSource = nullptr;
    decltype(&::clBuildProgram) clBuildProgram = nullptr;
    decltype(&::clGetProgramBuildInfo) clGetProgramBuildInfo = nullptr;
    decltype(&::clReleaseProgram) clReleaseProgram = nullptr;
    decltype(&::clCreateCommandQueue) clCreateCommandQueue = nullptr;
    decltype(&::clReleaseCommandQueue) clReleaseCommandQueue = nullptr;
    decltype(&::clEnqueueWriteBuffer) clEnqueueWriteBuffer = nullptr;
    decltype(&::clEnqueueReadBuffer) clEnqueueReadBuffer = nullptr;
    decltype(&::clCreateBuffer) clCreateBuffer = nullptr;
    decltype(&::clReleaseMemObject) clReleaseMemObject = nullptr;
    decltype(&::clCreateKernel) clCreateKernel = nullptr;
    decltype(&::clSetKernelArg) clSetKernelArg = nullptr;
    decltype(&::clEnqueueNDRangeKernel) clEnqueueNDRangeKernel = nullptr;
    decltype(&::clReleaseKernel) clReleaseKernel = nullptr;
    decltype(&::clFlush) clFlush = nullptr;
    decltype(&::clFinish) clFinish = nullptr;
    // Not one of the required 22: resolved when present, so that the events
    // of each run are released instead of piling up in the runtime.
    decltype(&::clReleaseEvent) clReleaseEvent = nullptr;
    // Also optional: lets the kernel runner wait for one pack instead of the
    // whole queue; without it the runner finishes the queue after every pack.
    decltype(&::clWaitForEvents) clWaitForEvents = nullptr;

    static constexpr int kEntryPointCount = 22;
    // The resolved pointer of entry point `index` (null when unresolved).
    const void *getEntryPoint(int index) const;

private:
    struct ModeObjects {
        cl_context context = nullptr;
        cl_command_queue queue = nullptr;
        cl_program program = nullptr;
        cl_device_id device = nullptr;
    };
    ModeObjects *modeObjects(int mode);
    const ModeObjects *modeObjects(int mode) const;
    // One object of the mode's set, null for a mode without a device.
    template <typename Object> Object modeObject(int mode, Object ModeObjects::*which) const
    {
        const ModeObjects *m = modeObjects(mode);
        return m ? m->*which : nullptr;
    }
    void releaseModeObjects(ModeObjects &m);

    ModeObjects m_cpu; // MP_CALCMODE_OPENCL_CPU
    ModeObjects m_gpu; // MP_CALCMODE_OPENCL_GPU
    cl_mem m_slots[2] = {nullptr, nullptr};
    std::size_t m_slotBytes[2] = {0, 0};
    int m_iInputSlot = 0;
    int m_iOutputSlot = 1;
    QVarLengthArray<cl_event, 256> m_aUploadEvents;
    QVector<cl_event> m_aKernelEvents;
    QString m_sVersionText;
    QLibrary m_library;
    bool m_bLibraryLoaded = false;
};

extern OpenCLManager *g_OpenCLManager;

// The instance, created on first use.
OpenCLManager *getOpenCLManager();
// Destroys the instance (programs, queues, contexts, slots, library), if any.
void deleteOpenCLManager();
// Loads the runtime into the instance; true when all 22 entry points resolved.
bool loadOpenCLLibrary();
// Sets the pixels per kernel pack (8192) and prints it.
void calculatePixelPerKernelPack();
// The version text of the instance (empty without one).
QString getOpenCLVersionText();

// Kernels of the OpenCL program text (82), in the order of the dispatch table:
// the operators whose descriptor names an OpenCL body.
int MP_getOpenCLKernelCount();
const char *MP_getOpenCLKernelName(int index); // null outside 0..count-1
// The guard that leaves the kernel out ("CL_DISABLE_Pixel..." or one of the
// "CL_COMPILE_ALG_..." switches); null for a kernel without guard.
const char *MP_getOpenCLKernelGuard(int index);
// 1 when the build keeps the kernel (14 kernels), else 0.
int MP_isOpenCLKernelKept(int index);
// 1 when the program text carries the kernel's body (its descriptor says so):
// a built program holds it unless its guard leaves it out.
int MP_hasOpenCLKernelBody(const char *name);
