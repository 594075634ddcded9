// OpenCLCheck: probes the OpenCL runtime in a process of its own.
//
// Exit code 0 when an OpenCL platform offers at least one device that is
// available and has a compiler; 1 otherwise (no library, a missing entry
// point, no platform, no usable device). One line per device goes to
// standard output. The program starts it before it touches OpenCL itself, so
// that a runtime that crashes or hangs takes down only this helper.
//
// The library is loaded at run time, as in the engine: nothing links against
// OpenCL, and <CL/cl.h> provides the types only.
#define CL_TARGET_OPENCL_VERSION 120
#include <CL/cl.h>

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

bool deviceUsable(const Runtime &rt, cl_device_id device)
{
    cl_bool available = CL_FALSE;
    cl_bool compiler = CL_FALSE;
    if (rt.getDeviceInfo(device, CL_DEVICE_AVAILABLE, sizeof(available), &available, nullptr) != CL_SUCCESS)
        return false;
    if (rt.getDeviceInfo(device, CL_DEVICE_COMPILER_AVAILABLE, sizeof(compiler), &compiler, nullptr) != CL_SUCCESS)
        return false;
    char name[256] = {0};
    cl_device_type type = 0;
    rt.getDeviceInfo(device, CL_DEVICE_NAME, sizeof(name) - 1, name, nullptr);
    rt.getDeviceInfo(device, CL_DEVICE_TYPE, sizeof(type), &type, nullptr);
    std::printf("device: %s (%s)%s\n", name, (type & CL_DEVICE_TYPE_GPU) ? "GPU" : (type & CL_DEVICE_TYPE_CPU) ? "CPU" : "other",
                available && compiler ? "" : " - not usable");
    return available && compiler;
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

    bool found = false;
    for (cl_platform_id platform : platforms) {
        cl_uint devices = 0;
        if (rt.getDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 0, nullptr, &devices) != CL_SUCCESS || devices == 0)
            continue;
        std::vector<cl_device_id> ids(devices);
        if (rt.getDeviceIDs(platform, CL_DEVICE_TYPE_ALL, devices, ids.data(), nullptr) != CL_SUCCESS)
            continue;
        for (cl_device_id id : ids)
            found = deviceUsable(rt, id) || found;
    }
    if (!found)
        std::printf("no usable OpenCL device\n");
    std::fflush(stdout);
    return found ? 0 : 1;
}
