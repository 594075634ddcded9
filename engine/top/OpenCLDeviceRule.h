#pragma once
// Which OpenCL device the engine accepts, in one place for the engine's
// OpenCL manager and the OpenCLCheck helper: the helper's exit code is the
// program's only reason to load the OpenCL library (and the compiler stack
// behind a vendor's runtime), so it must say no whenever the manager would.
//
// The rule: on the first platform, the first graphics device; where the
// switch VERDANE_OPENCL_ALLOW_CPU=1 allows it, else the first processor
// device. A device is accepted when it is available, has a compiler, is not
// an "OpenCL 1.0" device and allows one allocation above the reserve the
// engine keeps back.
//
// Header only, on Qt Core and the Khronos types: the helper links nothing of
// the engine.
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <QtGlobal>

#include <cstring>

namespace OpenCLDeviceRule {

// Bytes kept back from the device's largest allocation.
constexpr double kAllocReserve = 131072.0;

// The environment switch that lets a processor device stand in for a
// graphics device.
inline bool processorDeviceAllowedByEnvironment()
{
    return qEnvironmentVariableIntValue("VERDANE_OPENCL_ALLOW_CPU") == 1;
}

// Device types in the order they are tried; `count` gets 1 or 2.
inline const cl_device_type *deviceTypesToTry(bool allowProcessorDevice, int *count)
{
    static const cl_device_type types[2] = {CL_DEVICE_TYPE_GPU, CL_DEVICE_TYPE_CPU};
    *count = allowProcessorDevice ? 2 : 1;
    return types;
}

inline bool isOpenCL10(const char *version) { return version && std::strncmp(version, "OpenCL 1.0", 10) == 0; }

// The engine's allocation limit for a device: 0 when it is not accepted.
inline double allocationLimit(bool available, bool compiler, const char *version, cl_ulong maxAlloc)
{
    if (!available || !compiler || isOpenCL10(version))
        return 0.0;
    const double limit = double(maxAlloc) - kAllocReserve;
    return limit > 0.0 ? limit : 0.0;
}

} // namespace OpenCLDeviceRule
