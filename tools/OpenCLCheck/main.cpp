// OpenCLCheck: probes the OpenCL runtime in a process of its own.
//
// Exit code 0 when the OpenCL runtime offers a device that the engine would
// accept (OpenCLDeviceRule.h: the first platform's graphics device or, where
// VERDANE_OPENCL_ALLOW_CPU=1 allows it, its processor device); 1 otherwise
// (no library, a missing entry point, no platform, no accepted device). One
// line per device probed goes to standard output. The program starts it
// before it touches OpenCL itself, so that a runtime that crashes or hangs
// takes down only this helper, and loads the OpenCL library only after an
// exit code 0: a runtime with nothing the engine would use is never loaded
// into the program.
//
// The library is loaded at run time, as in the engine: nothing links against
// OpenCL, and <CL/cl.h> provides the types only.
#include "engine/top/OpenCLDeviceRule.h"

#include <QLibrary>

#include <cstdio>
#include <vector>

namespace {

struct Runtime {
    decltype(&::clGetPlatformIDs) getPlatformIDs = nullptr;
    decltype(&::clGetDeviceIDs) getDeviceIDs = nullptr;
    decltype(&::clGetDeviceInfo) getDeviceInfo = nullptr;
};

bool loadRuntime(QLibrary &library, Runtime &rt)
{
    library.setFileNameAndVersion(QStringLiteral("OpenCL"), 1);
    if (!library.load()) {
        library.setFileName(QStringLiteral("OpenCL"));
        if (!library.load()) {
            std::printf("OpenCL library could not be loaded\n");
            return false;
        }
    }
    rt.getPlatformIDs = reinterpret_cast<decltype(rt.getPlatformIDs)>(library.resolve("clGetPlatformIDs"));
    rt.getDeviceIDs = reinterpret_cast<decltype(rt.getDeviceIDs)>(library.resolve("clGetDeviceIDs"));
    rt.getDeviceInfo = reinterpret_cast<decltype(rt.getDeviceInfo)>(library.resolve("clGetDeviceInfo"));
    if (!rt.getPlatformIDs || !rt.getDeviceIDs || !rt.getDeviceInfo) {
        std::printf("OpenCL library lacks an entry point\n");
        return false;
    }
    return true;
}

// Probes the first device of `type` on `platform` as the engine's manager
// does; true when the engine would accept it.
bool deviceAccepted(const Runtime &rt, cl_platform_id platform, cl_device_type type)
{
    cl_device_id device = nullptr;
    if (rt.getDeviceIDs(platform, type, 1, &device, nullptr) != CL_SUCCESS || !device)
        return false;
    cl_bool available = CL_FALSE;
    cl_bool compiler = CL_FALSE;
    cl_ulong maxAlloc = 0;
    char version[512] = {0};
    char name[256] = {0};
    if (rt.getDeviceInfo(device, CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr) != CL_SUCCESS ||
        rt.getDeviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler, nullptr) != CL_SUCCESS ||
        rt.getDeviceInfo(device, CL_DEVICE_MAX_MEM_ALLOC_SIZE, sizeof(maxAlloc), &maxAlloc, nullptr) != CL_SUCCESS ||
        rt.getDeviceInfo(device, CL_DEVICE_VERSION, sizeof(version) - 1, version, nullptr) != CL_SUCCESS)
        return false;
    rt.getDeviceInfo(device, CL_DEVICE_NAME, sizeof(name) - 1, name, nullptr);
    const bool accepted = OpenCLDeviceRule::allocationLimit(available, compiler, version, maxAlloc) > 0.0;
    std::printf("device: %s (%s, %s)%s\n", name, type == CL_DEVICE_TYPE_GPU ? "GPU" : "CPU", version,
                accepted ? "" : " - not usable");
    return accepted;
}

} // namespace

int main()
{
    QLibrary library;
    Runtime rt;
    if (!loadRuntime(library, rt))
        return 1;

    cl_uint count = 0;
    if (rt.getPlatformIDs(0, nullptr, &count) != CL_SUCCESS || count == 0) {
        std::printf("no OpenCL platform\n");
        return 1;
    }
    std::vector<cl_platform_id> platforms(count);
    if (rt.getPlatformIDs(count, platforms.data(), nullptr) != CL_SUCCESS)
        return 1;

    // The engine looks at the first platform only.
    const bool allowProcessor = OpenCLDeviceRule::processorDeviceAllowedByEnvironment();
    int typeCount = 0;
    const cl_device_type *types = OpenCLDeviceRule::deviceTypesToTry(allowProcessor, &typeCount);
    bool found = false;
    for (int i = 0; i < typeCount && !found; ++i)
        found = deviceAccepted(rt, platforms[0], types[i]);
    if (!found && !allowProcessor)
        std::printf("processor devices not allowed (VERDANE_OPENCL_ALLOW_CPU=1 allows them)\n");
    if (!found)
        std::printf("no usable OpenCL device\n");
    std::fflush(stdout);
    return found ? 0 : 1;
}
