// OpenCL manager: run-time loading of the OpenCL library, device probes,
// contexts, queues and the program built from the embedded kernel text.
#include "engine/top/OpenCLManager.h"

#include "engine/top/OpenCLDeviceRule.h"

#include "engine/top/MP_dispatch.h"
#include "engine/base/MP_operatordescriptor.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <QFile>
#include <QtGlobal>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The process-wide manager: made by the first getOpenCLManager call and destroyed by
// deleteOpenCLManager. A device mode becomes usable in a fixed order: loadLibrary resolves the
// entry points, setMaxMemAllocSize (directly or through probeStartupMode) records the allocation
// limit, and init then builds context, queue and program. init refuses a mode whose limit is still
// 0.
OpenCLManager *g_OpenCLManager = nullptr;

// The program text ":/kernels/MP_calc.cl" is compiled in by qt_add_resources
// on the engine target. For a static library Qt puts the resource into an
// object library whose objects go straight into every program that links the
// engine, so the resource registers itself at start and needs no
// Q_INIT_RESOURCE call (which would tie the engine's link to the resource).

namespace {

using OpenCLDeviceRule::kAllocReserve;

// The position in this table is the entry point's index. The resolve calls in loadLibrary and the
// pointer array in getEntryPoint use the same numbers, so inserting or moving a name means
// changing all three. clReleaseEvent and clWaitForEvents are left out because loading succeeds
// without them.
const char *const kEntryPointNames[OpenCLManager::kEntryPointCount] = {
    "clGetPlatformIDs",      "clGetPlatformInfo",      "clGetDeviceIDs",         "clGetDeviceInfo",
    "clCreateContext",       "clReleaseContext",       "clCreateProgramWithSource", "clBuildProgram",
    "clGetProgramBuildInfo", "clReleaseProgram",       "clCreateCommandQueue",   "clReleaseCommandQueue",
    "clEnqueueWriteBuffer",  "clEnqueueReadBuffer",    "clCreateBuffer",         "clReleaseMemObject",
    "clCreateKernel",        "clSetKernelArg",         "clEnqueueNDRangeKernel", "clReleaseKernel",
    "clFlush",               "clFinish",
};

// Define lines put in front of the program text, in text order.
const char *const kPrependedDefines[] = {
    "CL_DISABLE_PixelEnhance", "CL_DISABLE_PixelColorEnhance", "CL_DISABLE_PixelArtworkEnhance",
    "CL_DISABLE_PixelOilpaint", "CL_DISABLE_PixelDeNoiseU2HD", "CL_DISABLE_PixelDeNoiseUHD",
    "CL_DISABLE_PixelDeNoiseHD", "CL_DISABLE_PixelDeNoiseLumU2HD", "CL_DISABLE_PixelDeNoiseLumUHD",
    "CL_DISABLE_PixelDeNoiseMedian", "CL_DISABLE_PixelDeNoiseLumIterHD", "CL_DISABLE_PixelDeNoiseVariance",
    "CL_DISABLE_PixelLocalWhitebalance", "CL_DISABLE_PixelColorIntensity", "CL_DISABLE_PixelComicPaint",
    "CL_DISABLE_PixelColorPencilPaint", "CL_DISABLE_PixelChannelSmooth", "CL_DISABLE_PixelImageSmooth",
    "CL_DISABLE_PixelVeilingGlare", "CL_DISABLE_PixelLocalContrast", "CL_DISABLE_PixelBalanceChroma",
    "CL_DISABLE_PixelLocalContour", "CL_DISABLE_PixelColorContrast", "CL_DISABLE_PixelDeNoiseColor",
    "CL_DISABLE_PixelDeNoiseFlatten", "CL_DISABLE_PixelColorSmooth", "CL_DISABLE_PixelSkySmooth",
    "CL_DISABLE_PixelImageBloom", "CL_DISABLE_PixelSharpen", "CL_DISABLE_PixelHDSharpen",
    "CL_DISABLE_PixelUHDLumSharpen", "CL_DISABLE_PixelFocus", "CL_DISABLE_PixelTiltShift",
    "CL_DISABLE_PixelLightTuner", "CL_DISABLE_PixelWaxPaint", "CL_DISABLE_PixelAddReflector",
    "CL_DISABLE_PixelRotate", "CL_DISABLE_PixelDirBlur", "CL_DISABLE_PixelDirSharpen",
    "CL_DISABLE_PixelRadialBlur", "CL_DISABLE_PixelTMintense", "CL_DISABLE_PixelTMlummeangrad",
    "CL_DISABLE_PixelTMconstgradlum", "CL_DISABLE_PixelTMgradlum", "CL_DISABLE_PixelTMmeanlin",
    "CL_DISABLE_PixelTMmeandiff", "CL_DISABLE_PixelTMsigmoid", "CL_DISABLE_PixelTMmeanexp",
    "CL_DISABLE_PixelTMmeanlog", "CL_DISABLE_PixelTMfattal", "FEATURE_FILTERLIST_GEOMETRY",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSL", "FEATURE_FILTERLIST_LAYEREFFECT_EXT_HSV",
    "FEATURE_FILTERLIST_LAYEREFFECT_EXT2", "FEATURE_FILTERLIST_LAYEREFFECT_EXT",
    "FEATURE_FILTERLIST_LAYEREFFECT",
};
constexpr int kPrependedDefineCount = int(sizeof(kPrependedDefines) / sizeof(kPrependedDefines[0]));
// Adding or removing a define means changing this number too. The check also catches a forgotten
// comma, which would silently join two neighbouring names into one and lower the count.
static_assert(kPrependedDefineCount == 56);

// The kernels of the program text, gathered on first use from the operator
// descriptors that name an OpenCL body, in the order of the dispatch table:
// each with its guard and whether the build keeps it.
struct KernelInfo {
    // Belongs to the descriptor; only the pointer is kept here.
    const char *name;
    std::string guard; // empty: no guard
    // False when the preprocessor removes the body, so that the kernel is listed but cannot be
    // created from the built program.
    bool kept;
};

// Compares whole names. The CL_DISABLE_ entries of the list switch a kernel body off, which is why
// kernelInfo negates the answer.
bool isPrepended(const std::string &define)
{
    for (const char *d : kPrependedDefines)
        if (define == d)
            return true;
    return false;
}

// Derives the guard from the operator's kind of OpenCL body and decides from the prepended defines
// whether that body survives preprocessing.
KernelInfo kernelInfo(const MP_OperatorDescriptor &d)
{
    switch (d.openCL) {
    case MP_OpenCLBody::OwnGuard: {
        // Skips the 12 characters of "MP_calcPixel", so the name must begin with them.
        // MP_calcPixelSharpen gives CL_DISABLE_PixelSharpen, which is in the list, so kept is
        // false; a name whose guard is not in the list stays kept.
        std::string guard = std::string("CL_DISABLE_Pixel") + (d.name + std::strlen("MP_calcPixel"));
        const bool kept = !isPrepended(guard);
        return {d.name, std::move(guard), kept};
    }
    // The three CL_COMPILE_ guards work the other way round: the body needs the define, and none
    // of them is among the prepended ones. The false is written out rather than looked up, so
    // prepending one of these defines means changing the matching case here as well.
    case MP_OpenCLBody::ToneMapping:
        return {d.name, "CL_COMPILE_ALG_TONEMAPPING", false};
    case MP_OpenCLBody::HDR:
        return {d.name, "CL_COMPILE_ALG_HDR", false};
    case MP_OpenCLBody::Focus:
        return {d.name, "CL_COMPILE_ALG_FOCUS", false};
    case MP_OpenCLBody::None:
    case MP_OpenCLBody::Unguarded:
        break;
    }
    // Without a guard nothing can remove the body, so it counts as kept.
    return {d.name, std::string(), true};
}

const std::vector<KernelInfo> &kernels()
{
    // Filled once, on the first call, and not changed afterwards. The name and guard pointers
    // handed out by the table functions at the end rely on that to stay valid.
    static const std::vector<KernelInfo> list = [] {
        std::vector<KernelInfo> out;
        for (int i = 0; i < MP_getKernelCount(); ++i) {
            const MP_OperatorDescriptor *d = MP_findOperatorDescriptor(MP_getKernelName(i));
            // Kernels without an OpenCL body are skipped, so an index into this list is not an
            // index into the dispatch table. If dispatch entry 0 has no body, list entry 0 is a
            // later kernel.
            if (d && d->openCL != MP_OpenCLBody::None)
                out.push_back(kernelInfo(*d));
        }
        return out;
    }();
    return list;
}

int s_allowProcessorDevice = -1; // -1: not set, read the environment

bool verbose() { return MP_UI_GetVerbose() != 0; }


void separator() { MP_sayVerbose("%s", "_____________________________________________________________"); }

cl_device_type deviceTypeOf(int mode)
{
    // Every mode but MP_CALCMODE_OPENCL_CPU answers with the graphics type, so callers must rule
    // out non-device modes first, as setMaxMemAllocSize and init do.
    return mode == MP_CALCMODE_OPENCL_CPU ? CL_DEVICE_TYPE_CPU : CL_DEVICE_TYPE_GPU;
}

bool isDeviceMode(int mode) { return mode == MP_CALCMODE_OPENCL_CPU || mode == MP_CALCMODE_OPENCL_GPU; }

} // namespace

// ---------------------------------------------------------------------------------
// Construction and destruction
// ---------------------------------------------------------------------------------

OpenCLManager::OpenCLManager()
{
    // Room for 1024 events up front, so that recording kernel events does not reallocate the list
    // until it grows past that.
    m_aKernelEvents.reserve(1024);
}

OpenCLManager::~OpenCLManager()
{
    // The release functions live inside the library, so everything made through it has to go
    // before the unload below. Events and buffers are released before the contexts they belong to.
    if (m_bLibraryLoaded) {
        clearEvents();
        releaseSlots();
        releaseModeObjects(m_cpu);
        releaseModeObjects(m_gpu);
    }
    // Tested apart from m_bLibraryLoaded: when the file loaded but an entry point was missing, the
    // flag is false while the library is still mapped.
    if (m_library.isLoaded())
        m_library.unload();
}

void OpenCLManager::releaseModeObjects(ModeObjects &m)
{
    // The context goes last because the program and the queue were created in it. The device
    // handle came from a query and is not released.
    if (m.program && clReleaseProgram)
        clReleaseProgram(m.program);
    if (m.queue && clReleaseCommandQueue)
        clReleaseCommandQueue(m.queue);
    if (m.context && clReleaseContext)
        clReleaseContext(m.context);
    // Clearing the handles keeps a second call, from the destructor or from a repeated init, from
    // releasing the same objects twice, and makes isModeUsable answer false.
    m = ModeObjects();
}

OpenCLManager::ModeObjects *OpenCLManager::modeObjects(int mode)
{
    if (mode == MP_CALCMODE_OPENCL_CPU)
        return &m_cpu;
    if (mode == MP_CALCMODE_OPENCL_GPU)
        return &m_gpu;
    return nullptr;
}

const OpenCLManager::ModeObjects *OpenCLManager::modeObjects(int mode) const
{
    // Shares the lookup of the non-const overload, which changes nothing; the result becomes
    // pointer-to-const again on return.
    return const_cast<OpenCLManager *>(this)->modeObjects(mode);
}

cl_context OpenCLManager::getContext(int mode) const { return modeObject(mode, &ModeObjects::context); }

cl_command_queue OpenCLManager::getQueue(int mode) const { return modeObject(mode, &ModeObjects::queue); }

cl_program OpenCLManager::getProgram(int mode) const { return modeObject(mode, &ModeObjects::program); }

cl_device_id OpenCLManager::getDevice(int mode) const { return modeObject(mode, &ModeObjects::device); }

bool OpenCLManager::isModeUsable(int mode) const
{
    const ModeObjects *m = modeObjects(mode);
    // The limit is kept in the settings rather than in the manager, so setting it to 0 takes a
    // mode out of use while its objects still exist.
    return m && MP_UI_GetMaxMemAllocSize(mode) > 0.0 && m->context && m->queue && m->program;
}

bool OpenCLManager::allowProcessorDevice()
{
    // A value given through setAllowProcessorDevice wins over the environment. Without one the
    // variable is read on each call, so a change to it takes effect at the next probe.
    if (s_allowProcessorDevice >= 0)
        return s_allowProcessorDevice != 0;
    return OpenCLDeviceRule::processorDeviceAllowedByEnvironment();
}

// Stores 0 or 1 and never the unset state, so after the first call the environment is no longer
// consulted.
void OpenCLManager::setAllowProcessorDevice(bool allow) { s_allowProcessorDevice = allow ? 1 : 0; }

// ---------------------------------------------------------------------------------
// Library
// ---------------------------------------------------------------------------------

const void *OpenCLManager::getEntryPoint(int index) const
{
    // Same order as kEntryPointNames: index 14, for example, is clCreateBuffer in both.
    const void *const pointers[kEntryPointCount] = {
        reinterpret_cast<const void *>(clGetPlatformIDs),
        reinterpret_cast<const void *>(clGetPlatformInfo),
        reinterpret_cast<const void *>(clGetDeviceIDs),
        reinterpret_cast<const void *>(clGetDeviceInfo),
        reinterpret_cast<const void *>(clCreateContext),
        reinterpret_cast<const void *>(clReleaseContext),
        reinterpret_cast<const void *>(clCreateProgramWithSource),
        reinterpret_cast<const void *>(clBuildProgram),
        reinterpret_cast<const void *>(clGetProgramBuildInfo),
        reinterpret_cast<const void *>(clReleaseProgram),
        reinterpret_cast<const void *>(clCreateCommandQueue),
        reinterpret_cast<const void *>(clReleaseCommandQueue),
        reinterpret_cast<const void *>(clEnqueueWriteBuffer),
        reinterpret_cast<const void *>(clEnqueueReadBuffer),
        reinterpret_cast<const void *>(clCreateBuffer),
        reinterpret_cast<const void *>(clReleaseMemObject),
        reinterpret_cast<const void *>(clCreateKernel),
        reinterpret_cast<const void *>(clSetKernelArg),
        reinterpret_cast<const void *>(clEnqueueNDRangeKernel),
        reinterpret_cast<const void *>(clReleaseKernel),
        reinterpret_cast<const void *>(clFlush),
        reinterpret_cast<const void *>(clFinish),
    };
    return index >= 0 && index < kEntryPointCount ? pointers[index] : nullptr;
}

bool OpenCLManager::loadLibrary(const QString &fileName)
{
    // Once loaded, the library stays; a different fileName in a later call is ignored. After a
    // failed attempt the flag is still false, so a later call tries again.
    if (m_bLibraryLoaded)
        return true;
    bool loaded = false;
    if (fileName.isEmpty()) {
        // The ICD loader's versioned name first: the unversioned one exists
        // only where the development package is installed.
        m_library.setFileNameAndVersion(QStringLiteral("OpenCL"), 1);
        loaded = m_library.load();
        if (!loaded) {
            m_library.setFileName(QStringLiteral("OpenCL"));
            loaded = m_library.load();
        }
    } else {
        m_library.setFileName(fileName);
        loaded = m_library.load();
    }
    if (!loaded) {
        MP_sayVerbose("OpenCL.dll could not be loaded");
        return false;
    }
    MP_sayVerbose("OpenCL.dll loaded");

    // Resolved in table order; the first missing one ends loading.
    auto resolve = [this](auto &pointer, int index) {
        const char *name = kEntryPointNames[index];
        QFunctionPointer f = m_library.resolve(name);
        // The cast takes its target type from the member passed in, so one lambda serves all
        // signatures. A missing function stores null in its member.
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(f);
        if (verbose())
            checkFuncPtr(reinterpret_cast<const void *>(f), name);
        return f != nullptr;
    };
    // The && chain stops at the first missing name, leaving the later pointers unassigned. The
    // return below then leaves m_bLibraryLoaded false, which makes init refuse to run. Each number
    // must be the function's index in kEntryPointNames, since the name to look up is taken from
    // there.
    const bool ok = resolve(clGetPlatformIDs, 0) && resolve(clGetPlatformInfo, 1) && resolve(clGetDeviceIDs, 2) &&
                    resolve(clGetDeviceInfo, 3) && resolve(clCreateContext, 4) && resolve(clReleaseContext, 5) &&
                    resolve(clCreateProgramWithSource, 6) && resolve(clBuildProgram, 7) &&
                    resolve(clGetProgramBuildInfo, 8) && resolve(clReleaseProgram, 9) &&
                    resolve(clCreateCommandQueue, 10) && resolve(clReleaseCommandQueue, 11) &&
                    resolve(clEnqueueWriteBuffer, 12) && resolve(clEnqueueReadBuffer, 13) &&
                    resolve(clCreateBuffer, 14) && resolve(clReleaseMemObject, 15) && resolve(clCreateKernel, 16) &&
                    resolve(clSetKernelArg, 17) && resolve(clEnqueueNDRangeKernel, 18) &&
                    resolve(clReleaseKernel, 19) && resolve(clFlush, 20) && resolve(clFinish, 21);
    if (!ok)
        return false;
    // Optional functions: a null result does not fail the load. Code that uses them has to test
    // the pointer first, as clearEvents does.
    clReleaseEvent = reinterpret_cast<decltype(clReleaseEvent)>(m_library.resolve("clReleaseEvent"));
    clWaitForEvents = reinterpret_cast<decltype(clWaitForEvents)>(m_library.resolve("clWaitForEvents"));
    m_bLibraryLoaded = true;
    return true;
}

// ---------------------------------------------------------------------------------
// Diagnostics
// ---------------------------------------------------------------------------------

bool OpenCLManager::checkErr(int code, const char *name)
{
    // Only reports; m_lastError is left to the caller, so passing a code here does not record it.
    if (code == CL_SUCCESS)
        return true;
    MP_sayVerbose("ERROR checkErr: %s (%d)", name, code);
    return false;
}

bool OpenCLManager::checkBuildErr(int code, const char *name, cl_device_id device, cl_program program)
{
    if (code == CL_SUCCESS)
        return true;
    MP_sayVerbose("ERROR checkBuildErr: %s (%d)", name, code);
    // The build log is fetched only for verbose output. Each way out from here on returns false,
    // because the build has failed whether or not its log can be read.
    if (!verbose() || !clGetProgramBuildInfo || !program)
        return false;
    size_t size = 0;
    // First call asks for the length alone, second one fetches the text. Neither stores its result
    // in m_lastError, so the build's own error code remains there.
    if (clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size) != CL_SUCCESS)
        return false;
    // One byte more than reported, so that the text is terminated even if the driver does not
    // count or write a final zero.
    QByteArray log(qsizetype(size) + 1, '\0');
    if (clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr) == CL_SUCCESS) {
        log[qsizetype(size)] = '\0';
        MP_sayVerbose("%s", log.constData());
    }
    return false;
}

bool OpenCLManager::checkFuncPtr(const void *pointer, const char *name)
{
    MP_sayVerbose("%s checkFuncPtr: %s %p", pointer ? "SUCCESS" : "ERROR", name, pointer);
    return pointer != nullptr;
}

// ---------------------------------------------------------------------------------
// Devices
// ---------------------------------------------------------------------------------

int OpenCLManager::setMaxMemAllocSize(int mode)
{
    separator();
    MP_sayVerbose("OpenCLManager::setMaxMemAllocSize");
    if (!isDeviceMode(mode))
        return -1;
    // Cleared before anything can fail, so each early return below leaves the mode unusable
    // instead of keeping the limit of an earlier probe.
    MP_UI_SetMaxMemAllocSize(mode, 0.0);
    const cl_device_type type = deviceTypeOf(mode);
    MP_sayVerbose("Device Type: %d", int(type));
    // Tests the three pointers the probe needs rather than m_bLibraryLoaded. The error code only
    // serves the log line; m_lastError is not touched.
    if (!clGetPlatformIDs || !clGetDeviceIDs || !clGetDeviceInfo) {
        checkErr(CL_INVALID_PLATFORM, "OpenCL library not loaded");
        return -1;
    }

    cl_uint numPlatforms = 0;
    MP_sayVerbose("call clGetPlatformIDs(0, NULL, &num_platforms)");
    m_lastError = clGetPlatformIDs(0, nullptr, &numPlatforms);
    MP_sayVerbose("%d - num_platforms:%u", int(m_lastError), numPlatforms);
    if (!checkErr(m_lastError, "clGetPlatformIDs"))
        return -1;
    if (numPlatforms == 0)
        return -1;

    // Room for two, but only the first platform is used, here and in init. Both must pick the same
    // one, or the limit would describe another device than the context.
    cl_platform_id platforms[2] = {nullptr, nullptr};
    MP_sayVerbose("call clGetPlatformIDs(2, platforms, NULL)");
    m_lastError = clGetPlatformIDs(2, platforms, nullptr);
    if (!checkErr(m_lastError, "clGetPlatformIDs"))
        return -1;

    cl_device_id devices[2] = {nullptr, nullptr};
    MP_sayVerbose("call clGetDeviceIDs(platforms[0], device_type, 2, devices, NULL)");
    // OpenCL reports an error when the platform has no device of this type, so a missing graphics
    // device ends in the -1 below.
    m_lastError = clGetDeviceIDs(platforms[0], type, 2, devices, nullptr);
    if (!checkErr(m_lastError, "clGetDeviceIDs"))
        return -1;

    cl_bool available = CL_FALSE;
    MP_sayVerbose("call clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE , sizeof(available), &available, NULL)");
    m_lastError = clGetDeviceInfo(devices[0], CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr);
    MP_sayVerbose("%d", int(m_lastError));
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_AVAILABLE"))
        return -1;
    cl_bool compiler = CL_FALSE;
    MP_sayVerbose("call clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE , sizeof(compiler_available), "
        "&compiler_available, NULL)");
    m_lastError = clGetDeviceInfo(devices[0], CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler, nullptr);
    MP_sayVerbose("%d", int(m_lastError));
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_COMPILER_AVAILABLE"))
        return -1;
    // Returns 0 with the limit still at 0, so a return of 0 alone does not mean the device can be
    // used. Callers must check the limit as well, as probeStartupMode does.
    if (!available || !compiler)
        return 0; // probed, but the mode stays unusable

    // Starts at the size of the reserve, so an unchanged value would give a limit of 0.
    cl_ulong maxAlloc = 131072;
    MP_sayVerbose("call clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE , sizeof(max_mem_alloc_size), "
        "&max_mem_alloc_size, NULL)");
    m_lastError = clGetDeviceInfo(devices[0], CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr);
    MP_sayVerbose("%d", int(m_lastError));
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE"))
        return -1;

    char version[512] = {0};
    MP_sayVerbose("call clGetDeviceInfo(devices[0], CL_DEVICE_VERSION , sizeof(device_version), device_version, NULL)");
    // The size passed leaves out the last byte, which stays zero and ends the string.
    m_lastError = clGetDeviceInfo(devices[0], CL_DEVICE_VERSION, sizeof(version) - 1, version, nullptr);
    MP_sayVerbose("%d", int(m_lastError));
    if (!checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_VERSION"))
        return -1;
    version[sizeof(version) - 1] = '\0';
    MP_sayVerbose("Device Version: %s", version);
    // Compares only the first ten characters, so a version text with vendor details after "OpenCL
    // 1.0" is refused too, while one beginning "OpenCL 1.2" passes.
    if (OpenCLDeviceRule::isOpenCL10(version)) {
        MP_UI_SetMaxMemAllocSize(mode, 0.0);
        return -1;
    }
    // A device allowing 1073741824 bytes gets a limit of 1073610752. One that allows 131072 or
    // less gives zero or a negative number, which the "> 0.0" tests in probeStartupMode, init and
    // isModeUsable turn down.
    MP_UI_SetMaxMemAllocSize(mode, double(maxAlloc) - kAllocReserve);
    return 0;
}

int OpenCLManager::probeStartupMode()
{
    // Needs both tests, because a device that is unavailable or has no compiler also returns 0.
    // When the graphics device is accepted, the processor device is not probed and its limit is
    // left as it was.
    if (setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) == 0 && MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU) > 0.0)
        return MP_CALCMODE_OPENCL_GPU;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    // The permission is checked first, so without it the processor device is not even queried.
    if (allowProcessorDevice() && setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 &&
        MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) > 0.0)
        return MP_CALCMODE_OPENCL_CPU;
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    // No device was accepted: both limits are 0 and the engine's own processor code is the mode to
    // use.
    return MP_CALCMODE_CPU;
}

// Builds the context, queue and program of one mode and returns 0 only when all three exist, else
// -1. Needs a loaded library and a limit above 0 from setMaxMemAllocSize. The program is compiled
// here, so a call can take long.
int OpenCLManager::init(int mode)
{
    const double start = MP_getTimeStamp();
    separator();
    MP_sayVerbose("OpenCLManager::init");
    ModeObjects *objects = modeObjects(mode);
    if (!objects)
        return -1;
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    MP_sayVerbose("Initializing OpenCL: %s", gpu ? "GPU" : "CPU");
    if (!m_bLibraryLoaded) {
        checkErr(CL_INVALID_PLATFORM, "OpenCL library not loaded");
        return -1;
    }
    // A second init of a mode starts from scratch instead of leaking the first set.
    releaseModeObjects(*objects);

    int result = -1;
    // The null entries tell success from failure further down: an error from clGetPlatformIDs does
    // not return at once, but leaves platforms[0] null, which skips the information loop and the
    // device query.
    cl_platform_id platforms[2] = {nullptr, nullptr};
    cl_device_id devices[2] = {nullptr, nullptr};
    MP_sayVerbose("call clGetPlatformIDs(2, platforms, NULL)");
    m_lastError = clGetPlatformIDs(2, platforms, nullptr);
    checkErr(m_lastError, "clGetPlatformIDs");

    static const cl_platform_info platformInfos[5] = {CL_PLATFORM_PROFILE, CL_PLATFORM_VERSION, CL_PLATFORM_NAME,
                                                      CL_PLATFORM_VENDOR, CL_PLATFORM_EXTENSIONS};
    static const char *const platformInfoNames[5] = {"CL_PLATFORM_PROFILE", "CL_PLATFORM_VERSION", "CL_PLATFORM_NAME",
                                                     "CL_PLATFORM_VENDOR", "CL_PLATFORM_EXTENSIONS"};
    for (int i = 0; i < 5 && platforms[0]; ++i) {
        char text[512] = {0};
        m_lastError = clGetPlatformInfo(platforms[0], platformInfos[i], sizeof(text) - 1, text, nullptr);
        checkErr(m_lastError, platformInfoNames[i]);
    }

    MP_sayVerbose("call clGetDeviceIDs(platforms[0], device_type, 2, devices, NULL)");
    // A null platform is not passed on, since OpenCL leaves its meaning to the implementation; the
    // error code is set by hand instead.
    cl_int err = platforms[0] ? clGetDeviceIDs(platforms[0], deviceTypeOf(mode), 2, devices, nullptr)
                              : CL_INVALID_PLATFORM;
    m_lastError = err;
    checkErr(err, "clGetDeviceIDs");

    // When this fails, the mode's objects are already empty from the release above, so nothing
    // needs cleaning up before the -1.
    if (err == CL_SUCCESS && devices[0] && MP_UI_GetMaxMemAllocSize(mode) > 0.0) {
        cl_device_id device = devices[0];
        objects->device = device;

        // Device description for the log; nothing below depends on it.
        if (verbose()) {
            cl_uint units = 0, dims = 0;
            size_t groupSize = 0;
            cl_ulong allocSize = 0, globalMem = 0, constMem = 0, localMem = 0;
            size_t itemSizes[16] = {0};
            char name[512] = {0};
            checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_COMPUTE_UNITS, sizeof(units), &units, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_MAX_COMPUTE_UNITS");
            MP_sayVerbose("Compute units: %u", units);
            checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS, sizeof(dims), &dims, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_DIMENSIONS");
            MP_sayVerbose("Max. workitem dimensions: %u", dims);
            // itemSizes has 16 entries, and the loop below reads as many as dims says.
            if (dims > 16)
                dims = 16;
            checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_ITEM_SIZES, sizeof(itemSizes), itemSizes, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_MAX_WORK_ITEM_SIZES");
            QByteArray sizes;
            for (cl_uint i = 0; i < dims; ++i) {
                if (i)
                    sizes += '/';
                sizes += QByteArray::number(qulonglong(itemSizes[i]));
            }
            MP_sayVerbose("Max. workitem sizes: %s", sizes.constData());
            checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_WORK_GROUP_SIZE, sizeof(groupSize), &groupSize, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_MAX_WORK_GROUP_SIZE");
            MP_sayVerbose("Max. workgroup size: %zu", groupSize);
            checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(allocSize), &allocSize, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_MAX_MEM_ALLOC_SIZE");
            MP_sayVerbose("Max. memory allocsize: %g MB", double(allocSize) / 1048576.0);
            checkErr(clGetDeviceInfo(device, CL_DEVICE_GLOBAL_MEM_SIZE, sizeof(globalMem), &globalMem, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_GLOBAL_MEM_SIZE");
            checkErr(clGetDeviceInfo(device, CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE, sizeof(constMem), &constMem, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_MAX_CONSTANT_BUFFER_SIZE");
            checkErr(clGetDeviceInfo(device, CL_DEVICE_LOCAL_MEM_SIZE, sizeof(localMem), &localMem, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_LOCAL_MEM_SIZE");
            checkErr(clGetDeviceInfo(device, CL_DEVICE_NAME, sizeof(name) - 1, name, nullptr),
                     "clGetDeviceInfo:CL_DEVICE_NAME");
            MP_sayVerbose("Device: %s", name);
        }
        char cversion[512] = {0};
        // Not required for success: a failure is logged, the old version text stays, and
        // clCreateContext below overwrites m_lastError.
        m_lastError = clGetDeviceInfo(device, CL_DEVICE_OPENCL_C_VERSION, sizeof(cversion) - 1, cversion, nullptr);
        if (checkErr(m_lastError, "clGetDeviceInfo:CL_DEVICE_OPENCL_C_VERSION")) {
            cversion[sizeof(cversion) - 1] = '\0';
            // Belongs to the manager and not to the mode, so it survives a failed build and holds
            // the text of the device initialised last.
            m_sVersionText = QString::fromLatin1(cversion);
            MP_sayVerbose("%s", cversion);
        }

        // Pairs of key and value closed by a zero; they tie the context to the platform the device
        // came from.
        const cl_context_properties properties[3] = {CL_CONTEXT_PLATFORM,
                                                      reinterpret_cast<cl_context_properties>(platforms[0]), 0};
        MP_sayVerbose("call clCreateContext(properties, 1, devices, NULL, NULL, &err)");
        objects->context = clCreateContext(properties, 1, &device, nullptr, nullptr, &m_lastError);
        const bool haveContext = checkErr(m_lastError, "clCreateContext") && objects->context;

        if (haveContext) {
            MP_sayVerbose("call clCreateCommandQueue(%s, devices[0], command_queue_properties, &err)",
                gpu ? "gpu_context" : "cpu_context");
            // In an out-of-order queue commands may run in a different order than they were
            // enqueued, so work that depends on earlier work needs events or a clFinish between
            // them.
            objects->queue = clCreateCommandQueue(objects->context, device, CL_QUEUE_OUT_OF_ORDER_EXEC_MODE_ENABLE,
                                                  &m_lastError);
            // Devices without out-of-order execution answer with this code. The second attempt
            // asks for no properties and gets an in-order queue; other errors are not retried.
            if (m_lastError == CL_INVALID_QUEUE_PROPERTIES) {
                MP_sayVerbose("call clCreateCommandQueue(%s, devices[0], command_queue_properties, &err)",
                    gpu ? "gpu_context" : "cpu_context");
                objects->queue = clCreateCommandQueue(objects->context, device, 0, &m_lastError);
            }
            checkErr(m_lastError, "clCreateCommandQueue");
            // Ensures that the test for a queue below sees null after any error, whatever the call
            // returned.
            if (m_lastError != CL_SUCCESS)
                objects->queue = nullptr;
        }

        bool resourceOk = false;
        const QByteArray source = buildProgramSource(readProgramResource(&resourceOk));
        if (!resourceOk)
            checkErr(-1, "MP_calc.cl");
        if (haveContext && objects->queue) {
            MP_sayVerbose("Creating program from source");
            objects->program = createProgram(mode, source);
            // Counted from the start of init, so the time includes the device queries and the
            // build, not just the call it names.
            MP_sayVerbose("%11.4f ms - clCreateProgramWithSource", MP_getElapsedMs(start));
            if (objects->program)
                result = 0;
        }
        if (result != 0) {
            // A mode counts as usable only with all three objects; a failed
            // build leaves none behind.
            releaseModeObjects(*objects);
        }
    }

    MP_sayVerbose("%11.4f ms - OpenCL Init", MP_getElapsedMs(start));
    return result;
}

// Compiles source for the mode's device and hands the program to the caller, who has to release
// it; init stores it in the mode's objects. Context and device must already be set, so this cannot
// run before that part of init. Returns null on failure, with the code in m_lastError.
cl_program OpenCLManager::createProgram(int mode, const QByteArray &source)
{
    const ModeObjects *objects = modeObjects(mode);
    if (!objects || !objects->context || !objects->device || !clCreateProgramWithSource || !clBuildProgram) {
        m_lastError = CL_INVALID_CONTEXT;
        checkErr(m_lastError, "clCreateProgramWithSource");
        return nullptr;
    }
    const bool gpu = mode == MP_CALCMODE_OPENCL_GPU;
    MP_sayVerbose("call clCreateProgramWithSource(cpu_context, 1, strings, lengths, &err)");
    const char *strings[1] = {source.constData()};
    // The terminating zero counts, as the text is handed over with its length.
    const size_t lengths[1] = {size_t(source.size()) + 1};
    cl_program program = clCreateProgramWithSource(objects->context, 1, strings, lengths, &m_lastError);
    if (!checkErr(m_lastError, "clCreateProgramWithSource"))
        return nullptr;
    // Lets the device replace a * b + c by a faster multiply-add of possibly lower accuracy, so
    // its results can differ slightly from the same formula on the processor.
    static const char options[] = "-cl-mad-enable";
    MP_sayVerbose("call clBuildProgram(%s, 1, devices, %s, NULL, NULL )", gpu ? "gpu_program" : "cpu_program", options);
    cl_device_id device = objects->device;
    // Without a callback the call returns only when the build is finished, so the code checked
    // next is the final one.
    m_lastError = clBuildProgram(program, 1, &device, options, nullptr, nullptr);
    if (!checkBuildErr(m_lastError, "clBuildProgram", device, program)) {
        // The log has to be read before this release, as it is stored with the program.
        clReleaseProgram(program);
        return nullptr;
    }
    return program;
}

// ---------------------------------------------------------------------------------
// Program text
// ---------------------------------------------------------------------------------

QByteArray OpenCLManager::readProgramResource(bool *ok)
{
    // A failed open gives an empty text, which an empty resource would give too; only ok tells the
    // two apart.
    QFile file(QStringLiteral(":/kernels/MP_calc.cl"));
    const bool opened = file.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    return opened ? file.readAll() : QByteArray();
}

QByteArray OpenCLManager::buildProgramSource(const QByteArray &resourceText)
{
    QByteArray text;
    for (int i = 0; i < kPrependedDefineCount; ++i) {
        text += "#define ";
        text += kPrependedDefines[i];
        text += " \r\n";
    }
    text += resourceText;
    return text;
}

int OpenCLManager::getPrependedDefineCount() { return kPrependedDefineCount; }

const char *OpenCLManager::getPrependedDefine(int index)
{
    return index >= 0 && index < kPrependedDefineCount ? kPrependedDefines[index] : nullptr;
}

// ---------------------------------------------------------------------------------
// Kernels, slots, events
// ---------------------------------------------------------------------------------

cl_kernel OpenCLManager::createKernel(int mode, const QByteArray &name, cl_int *err)
{
    // Null for a mode that has not been initialised; code then keeps CL_INVALID_PROGRAM and no
    // OpenCL call is made. A kernel that is returned belongs to the caller.
    cl_program program = getProgram(mode);
    cl_int code = CL_INVALID_PROGRAM;
    cl_kernel kernel = nullptr;
    if (program && clCreateKernel) {
        // The whole name, however long: a shortened one could name another kernel.
        const QByteArray terminated(name.constData(), name.size());
        kernel = clCreateKernel(program, terminated.constData(), &code);
        // Makes null the sign of failure, whatever handle came back with the error. A kernel whose
        // body was removed by its guard ends here, since the program does not contain it.
        if (code != CL_SUCCESS)
            kernel = nullptr;
    }
    m_lastError = code;
    if (err)
        *err = code;
    checkErr(code, "clCreateKernel");
    return kernel;
}

cl_int OpenCLManager::ensureSlot(int index, int mode, std::size_t bytes)
{
    // Slots are numbered 0 and 1. An empty request is refused here, because OpenCL does not create
    // buffers of zero bytes.
    if (index < 0 || index > 1 || bytes == 0)
        return m_lastError = CL_INVALID_VALUE;
    // Slots grow but do not shrink: one of 4000000 bytes also serves a request for 1000000, and
    // getSlotSize goes on reporting 4000000. The contents are whatever the last user left.
    if (m_slots[index] && m_slotBytes[index] >= bytes)
        return CL_SUCCESS;
    // Missing, or too small for this image: a buffer left by a chain on a
    // smaller image would be written past its end.
    releaseSlot(index);
    cl_context context = getContext(mode);
    if (!context || !clCreateBuffer)
        return m_lastError = CL_INVALID_CONTEXT;
    cl_int code = CL_SUCCESS;
    // The old buffer is already released, so the manager does not hold both at once. If this
    // fails, the slot stays empty with size 0.
    cl_mem buffer = clCreateBuffer(context, CL_MEM_READ_WRITE, bytes, nullptr, &code);
    m_lastError = code;
    if (code != CL_SUCCESS || !buffer) {
        checkErr(code, "clCreateBuffer");
        // A null buffer reported as success must not reach the caller as CL_SUCCESS, so a failure
        // code takes its place.
        return code != CL_SUCCESS ? code : CL_MEM_OBJECT_ALLOCATION_FAILURE;
    }
    m_slots[index] = buffer;
    m_slotBytes[index] = bytes;
    return CL_SUCCESS;
}

cl_mem OpenCLManager::getSlot(int index) const { return index >= 0 && index < 2 ? m_slots[index] : nullptr; }

std::size_t OpenCLManager::getSlotSize(int index) const { return index >= 0 && index < 2 ? m_slotBytes[index] : 0; }

void OpenCLManager::releaseSlot(int index)
{
    if (index < 0 || index > 1)
        return;
    if (m_slots[index] && clReleaseMemObject) {
        m_lastError = clReleaseMemObject(m_slots[index]);
        checkErr(m_lastError, "clReleaseMemObject");
    }
    // Cleared even when the release reported an error, so the handle is not used or released
    // again.
    m_slots[index] = nullptr;
    m_slotBytes[index] = 0;
}

void OpenCLManager::releaseSlots()
{
    releaseSlot(0);
    releaseSlot(1);
}

// Exchanges only the two indices: no buffer is copied or moved, and what was written as output
// becomes the input of the next step. Handles from getSlot keep their slot number.
void OpenCLManager::swapSlots() { qSwap(m_iInputSlot, m_iOutputSlot); }

void OpenCLManager::clearEvents()
{
    // Each recorded event holds a reference that has to be given back; null entries are skipped.
    // Events may be recorded without a handle to release, so the lists are emptied in either case.
    if (clReleaseEvent) {
        for (cl_event e : m_aUploadEvents)
            if (e)
                clReleaseEvent(e);
        for (cl_event e : m_aKernelEvents)
            if (e)
                clReleaseEvent(e);
    }
    // Resizing to zero empties the lists but keeps their storage, including the room reserved in
    // the constructor.
    m_aUploadEvents.resize(0);
    m_aKernelEvents.resize(0);
}

// ---------------------------------------------------------------------------------
// Process-wide instance
// ---------------------------------------------------------------------------------

OpenCLManager *getOpenCLManager()
{
    if (!g_OpenCLManager)
        g_OpenCLManager = new OpenCLManager();
    return g_OpenCLManager;
}

void deleteOpenCLManager()
{
    // The destructor releases the OpenCL objects and unloads the library, so handles taken from
    // the manager are invalid afterwards. A later getOpenCLManager makes a new instance that must
    // be loaded and initialised again. Deleting when there is none does nothing.
    delete g_OpenCLManager;
    g_OpenCLManager = nullptr;
}

bool loadOpenCLLibrary() { return getOpenCLManager()->loadLibrary(); }

void calculatePixelPerKernelPack()
{
    separator();
    MP_sayVerbose("Calculating PixelPerKernelPack");
    // A fixed number, not derived from the device. The log line reads it back from the settings
    // and so shows the value actually in force.
    MP_UI_SetMaxPixelPerKernelPack(8192);
    MP_sayVerbose("MaxPixelPerKernelPack: %d", MP_UI_GetMaxPixelPerKernelPack());
    separator();
}

// Does not create the manager: the text is empty when none exists, and otherwise whatever the last
// init stored.
QString getOpenCLVersionText() { return g_OpenCLManager ? g_OpenCLManager->getOpenCLVersionText() : QString(); }

// ---------------------------------------------------------------------------------
// Kernel table
// ---------------------------------------------------------------------------------

int MP_getOpenCLKernelCount() { return int(kernels().size()); }

const char *MP_getOpenCLKernelName(int index)
{
    // The index counts kernels with an OpenCL body, from 0 to MP_getOpenCLKernelCount() - 1;
    // dispatch table indices do not fit here.
    return index >= 0 && index < MP_getOpenCLKernelCount() ? kernels()[std::size_t(index)].name : nullptr;
}

const char *MP_getOpenCLKernelGuard(int index)
{
    if (index < 0 || index >= MP_getOpenCLKernelCount())
        return nullptr;
    const std::string &guard = kernels()[std::size_t(index)].guard;
    // Null stands both for a kernel without a guard and for an index out of range. The text
    // belongs to the kernel list and must not be freed.
    return guard.empty() ? nullptr : guard.c_str();
}

int MP_isOpenCLKernelKept(int index)
{
    // An index out of range answers 0, the same as a kernel whose body is left out.
    return index >= 0 && index < MP_getOpenCLKernelCount() && kernels()[std::size_t(index)].kept ? 1 : 0;
}

int MP_hasOpenCLKernelBody(const char *name)
{
    const MP_OperatorDescriptor *d = MP_findOperatorDescriptor(name);
    // Says only that the program text has a body for the operator. A body removed by its guard
    // also gives 1, so whether the kernel can be created is answered by MP_isOpenCLKernelKept.
    return d && d->openCL != MP_OpenCLBody::None ? 1 : 0;
}
