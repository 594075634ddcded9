// OpenCL manager: run-time loading, device probes, program build, kernel
// creation, whole-image slots and the OpenCLCheck helper. Tests that need a
// device run on the machine's OpenCL platform (PoCL in CI); they skip only
// when the machine has no OpenCL platform at all.
#include "tests/engine/OpenCLTwin.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"
#include "tests/common/ShippedOperators.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <string>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

namespace {

// Saves and restores the process-wide settings the manager writes.
struct SettingsGuard {
    // The members read the settings on construction, so a guard has to be declared before the test
    // changes them. The destructor writes them back however the test ends, including an early
    // return from a failed ASSERT.
    int verbose = MP_UI_GetVerbose();
    double cpu = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    double gpu = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    ~SettingsGuard()
    {
        MP_UI_SetVerbose(verbose);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, cpu);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, gpu);
    }
};

bool allNull(const OpenCLManager &m)
{
    for (int i = 0; i < OpenCLManager::kEntryPointCount; ++i)
        if (m.getEntryPoint(i))
            return false;
    return true;
}

// --- a scripted runtime for the probe: one platform, one device -----------------
struct FakeDevice {
    // The defaults describe a usable device. The probe cases fill the fields by position, so their
    // order matters. version is not owned; it points to string literals here.
    cl_int deviceIdsResult = CL_SUCCESS;
    cl_bool available = CL_TRUE;
    cl_bool compiler = CL_TRUE;
    cl_ulong maxAlloc = 256ull << 20;
    const char *version = "OpenCL 1.2 fake";
};
// Global because the entry points are plain function pointers and cannot carry state. A test sets
// it before it probes.
FakeDevice g_fake;

cl_int CL_API_CALL fakePlatformIDs(cl_uint n, cl_platform_id *p, cl_uint *count)
{
    // Serves both steps of an OpenCL query: a call with n = 0 asks for the count, and one with an
    // array fetches the handles. The handle 0x10 is only a non-null mark and must not reach a real
    // runtime.
    if (count)
        *count = 1;
    if (p && n > 0)
        p[0] = reinterpret_cast<cl_platform_id>(0x10);
    return CL_SUCCESS;
}

cl_int CL_API_CALL fakeDeviceIDs(cl_platform_id, cl_device_type, cl_uint n, cl_device_id *d, cl_uint *count)
{
    // On failure neither count nor d is written. The requested device type is ignored, so this one
    // device answers graphics and processor requests alike.
    if (g_fake.deviceIdsResult != CL_SUCCESS)
        return g_fake.deviceIdsResult;
    if (count)
        *count = 1;
    if (d && n > 0)
        d[0] = reinterpret_cast<cl_device_id>(0x20);
    return CL_SUCCESS;
}

cl_int CL_API_CALL fakeDeviceInfo(cl_device_id, cl_device_info what, size_t size, void *value, size_t *)
{
    // Only the four properties listed are answered. Another query gets CL_INVALID_VALUE, so a
    // probe that reads more needs a new case here. The argument for the returned size is never
    // written.
    switch (what) {
    case CL_DEVICE_AVAILABLE:
        std::memcpy(value, &g_fake.available, sizeof(cl_bool));
        return CL_SUCCESS;
    case CL_DEVICE_COMPILER_AVAILABLE:
        std::memcpy(value, &g_fake.compiler, sizeof(cl_bool));
        return CL_SUCCESS;
    case CL_DEVICE_MAX_MEM_ALLOC_SIZE:
        std::memcpy(value, &g_fake.maxAlloc, sizeof(cl_ulong));
        return CL_SUCCESS;
    case CL_DEVICE_VERSION:
        std::strncpy(static_cast<char *>(value), g_fake.version, size);
        return CL_SUCCESS;
    default:
        return CL_INVALID_VALUE;
    }
}

// A manager on the machine's OpenCL runtime with a usable processor device
// (mode 2), or a skip when the machine has no OpenCL platform.
class OpenCLDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cl_twin::openProcessorDevice(m);
        if (IsSkipped() || HasFatalFailure())
            return;
    }
    // guard stands before m because members are destroyed in reverse order: the manager goes first
    // and the settings are restored last.
    SettingsGuard guard;
    OpenCLManager m;
};

} // namespace

TEST(OpenCLManagerLoad, MissingLibraryResolvesNothing)
{
    SettingsGuard guard;
    MP_UI_SetVerbose(1);
    OpenCLManager m;
    // GoogleTest allows one capture of stdout at a time, so each CaptureStdout needs its
    // GetCapturedStdout before the next one starts.
    CaptureStdout();
    EXPECT_FALSE(m.loadLibrary(QStringLiteral("/nonexistent/libNoSuchOpenCL.so")));
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("OpenCL.dll could not be loaded"), std::string::npos);
    EXPECT_TRUE(allNull(m));
    EXPECT_FALSE(m.isLibraryLoaded());
    // Without a runtime every device operation fails cleanly.
    EXPECT_EQ(m.setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), -1);
    EXPECT_EQ(m.init(MP_CALCMODE_OPENCL_GPU), -1);
    // Unlike the two calls above, the probe does not answer with -1 but falls back to plain
    // calculation on the processor.
    EXPECT_EQ(m.probeStartupMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(m.createKernel(MP_CALCMODE_OPENCL_GPU, "MP_calcPixelWarp"), nullptr);
}

TEST(OpenCLManagerLoad, LibraryWithoutEntryPointsStopsAtTheFirst)
{
    SettingsGuard guard;
    MP_UI_SetVerbose(1);
    OpenCLManager m;
    CaptureStdout();
    // The C maths library of a glibc system is a real shared library, so opening it succeeds and
    // the lookup of the first entry point is what fails. The return value is false all the same.
    EXPECT_FALSE(m.loadLibrary(QStringLiteral("libm.so.6"))); // loads, but is no OpenCL runtime
    const std::string out = GetCapturedStdout();
    EXPECT_NE(out.find("OpenCL.dll loaded"), std::string::npos);
    EXPECT_NE(out.find("ERROR checkFuncPtr: clGetPlatformIDs"), std::string::npos);
    // Loading ended at the first miss: nothing further was even looked up.
    EXPECT_EQ(out.find("clGetPlatformInfo"), std::string::npos);
    EXPECT_TRUE(allNull(m));
}

TEST(OpenCLManagerLoad, ChecksPrintTheirDiagnostics)
{
    SettingsGuard guard;
    MP_UI_SetVerbose(1);
    CaptureStdout();
    EXPECT_TRUE(OpenCLManager::checkErr(0, "clFinish"));
    EXPECT_FALSE(OpenCLManager::checkErr(-46, "clCreateKernel"));
    EXPECT_FALSE(OpenCLManager::checkFuncPtr(nullptr, "clFlush"));
    std::string out = GetCapturedStdout();
    EXPECT_EQ(out.find("clFinish"), std::string::npos);
    EXPECT_NE(out.find("ERROR checkErr: clCreateKernel (-46)\n"), std::string::npos);
    EXPECT_NE(out.find("ERROR checkFuncPtr: clFlush"), std::string::npos);

    MP_UI_SetVerbose(0);
    CaptureStdout();
    EXPECT_FALSE(OpenCLManager::checkErr(-5, "clFinish"));
    EXPECT_EQ(GetCapturedStdout(), "");
}

TEST(OpenCLManagerProbe, DeviceCasesSetTheAllocationLimit)
{
    SettingsGuard guard;
    MP_UI_SetVerbose(0);
    // result and limit say different things. A device that is present but unusable gives result 0
    // with limit 0, while a missing device or one with OpenCL 1.0 gives -1. The limit ends at 0 in
    // each of these cases, so it alone tells whether the mode can be used.
    struct Case {
        const char *what;
        FakeDevice device;
        int result;
        double limit;
    };
    // The limit for a usable device is its maximum allocation less 128 KiB: 268435456 - 131072 =
    // 268304384 bytes.
    const Case cases[] = {
        {"256 MiB device", {}, 0, double(256 << 20) - 131072.0},
        {"not available", {CL_SUCCESS, CL_FALSE, CL_TRUE, 256ull << 20, "OpenCL 1.2"}, 0, 0.0},
        {"no compiler", {CL_SUCCESS, CL_TRUE, CL_FALSE, 256ull << 20, "OpenCL 1.2"}, 0, 0.0},
        {"OpenCL 1.0 device", {CL_SUCCESS, CL_TRUE, CL_TRUE, 256ull << 20, "OpenCL 1.0 old"}, -1, 0.0},
        {"no device of the type on the first platform",
         {CL_DEVICE_NOT_FOUND, CL_TRUE, CL_TRUE, 256ull << 20, "OpenCL 1.2"}, -1, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_fake = c.device;
        OpenCLManager m;
        // Setting these three entry points by hand takes the place of loadLibrary, so the probe
        // runs on machines without an OpenCL runtime.
        m.clGetPlatformIDs = fakePlatformIDs;
        m.clGetDeviceIDs = fakeDeviceIDs;
        m.clGetDeviceInfo = fakeDeviceInfo;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 12345.0); // stale value from before
        EXPECT_EQ(m.setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), c.result);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), c.limit);
    }
    // g_fake outlives the test, and the last case would otherwise leave a missing device behind.
    g_fake = FakeDevice();
}

TEST(OpenCLManagerProbe, StartupModePrefersGraphicsAndAcceptsProcessorOnlyWhenAllowed)
{
    SettingsGuard guard;
    MP_UI_SetVerbose(0);
    g_fake = FakeDevice();
    OpenCLManager m;
    m.clGetPlatformIDs = fakePlatformIDs;
    m.clGetDeviceIDs = fakeDeviceIDs;
    m.clGetDeviceInfo = fakeDeviceInfo;
    EXPECT_EQ(m.probeStartupMode(), MP_CALCMODE_OPENCL_GPU);

    // A runtime without a graphics device.
    m.clGetDeviceIDs = [](cl_platform_id, cl_device_type type, cl_uint n, cl_device_id *d, cl_uint *count) -> cl_int {
        // The lambda captures nothing, as the conversion to a function pointer requires. It
        // refuses a graphics request and passes a processor request on to the common fake.
        if (type != CL_DEVICE_TYPE_CPU)
            return CL_DEVICE_NOT_FOUND;
        return fakeDeviceIDs(nullptr, type, n, d, count);
    };
    // The device stays the same for both probes below; only this flag decides whether it is
    // accepted. The flag belongs to the class, not to m, and outlives it.
    OpenCLManager::setAllowProcessorDevice(false);
    EXPECT_EQ(m.probeStartupMode(), MP_CALCMODE_CPU);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0);
    OpenCLManager::setAllowProcessorDevice(true);
    EXPECT_EQ(m.probeStartupMode(), MP_CALCMODE_OPENCL_CPU);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), double(256 << 20) - 131072.0);
    EXPECT_EQ(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU), 0.0);
    // Sets the flag from the environment variable, so that later tests do not inherit the true
    // from above.
    OpenCLManager::setAllowProcessorDevice(qEnvironmentVariableIntValue("VERDANE_OPENCL_ALLOW_CPU") == 1);
}

TEST(OpenCLManagerSingleton, CreatedOnFirstUseAndDeleted)
{
    // Something that ran earlier may have created the manager already, so deleting it first gives
    // a known start. The call also has to work when there is no manager.
    deleteOpenCLManager();
    OpenCLManager *a = getOpenCLManager();
    EXPECT_EQ(a, g_OpenCLManager);
    EXPECT_EQ(getOpenCLManager(), a);
    deleteOpenCLManager();
    EXPECT_EQ(g_OpenCLManager, nullptr);
    EXPECT_TRUE(getOpenCLVersionText().isEmpty());
}

TEST_F(OpenCLDeviceTest, InitBuildsTheProgramOnTheProcessorDevice)
{
    EXPECT_TRUE(m.isModeUsable(MP_CALCMODE_OPENCL_CPU));
    EXPECT_TRUE(m.getOpenCLVersionText().startsWith(QLatin1String("OpenCL C")));
    EXPECT_NE(m.getContext(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_NE(m.getQueue(MP_CALCMODE_OPENCL_CPU), nullptr);
    EXPECT_NE(m.getDevice(MP_CALCMODE_OPENCL_CPU), nullptr);
    // Mode 3 was never initialised.
    EXPECT_FALSE(m.isModeUsable(MP_CALCMODE_OPENCL_GPU));
    EXPECT_EQ(m.getProgram(MP_CALCMODE_OPENCL_GPU), nullptr);
}

TEST_F(OpenCLDeviceTest, InitFailsWithoutAllocationLimit)
{
    // SetUp left the mode usable, so this is a second init. It must not only fail but also
    // withdraw the program that the first one built.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    EXPECT_EQ(m.init(MP_CALCMODE_OPENCL_CPU), -1);
    EXPECT_FALSE(m.isModeUsable(MP_CALCMODE_OPENCL_CPU));
    EXPECT_EQ(m.getProgram(MP_CALCMODE_OPENCL_CPU), nullptr);
}

TEST_F(OpenCLDeviceTest, BuildErrorPrintsTheLogAndGivesNoProgram)
{
    MP_UI_SetVerbose(1);
    CaptureStdout();
    // The source uses an undeclared name on purpose. Finding that name in the output shows that
    // the compiler's own log is printed, not just the error code.
    cl_program p = m.createProgram(MP_CALCMODE_OPENCL_CPU, "__kernel void broken(__global int *a) { a[0] = undefined_name; }");
    const std::string out = GetCapturedStdout();
    EXPECT_EQ(p, nullptr);
    EXPECT_NE(out.find("ERROR checkBuildErr: clBuildProgram ("), std::string::npos);
    EXPECT_NE(out.find("undefined_name"), std::string::npos); // the build log
}

TEST_F(OpenCLDeviceTest, KernelsWithoutBodyFailToCreate)
{
    // Names of the program text, an unknown one and one far longer than 255
    // characters whose first 255 characters name nothing either.
    int bodies = 0;
    for (int i = 0; i < MP_getOpenCLKernelCount(); ++i) {
        const char *name = MP_getOpenCLKernelName(i);
        SCOPED_TRACE(name);
        cl_int err = CL_SUCCESS;
        cl_kernel k = m.createKernel(MP_CALCMODE_OPENCL_CPU, name, &err);
        // A body under a guard that the prepended defines set is not built.
        if (MP_hasOpenCLKernelBody(name) && MP_isOpenCLKernelKept(i)) {
            // Only shipped kernels count towards the limit of 14 checked after the loop. Other
            // kept bodies just have to yield a kernel.
            bodies += shipped::isShippedKernel(name) ? 1 : 0;
            EXPECT_NE(k, nullptr);
            EXPECT_EQ(err, CL_SUCCESS);
            // The caller owns the kernel that createKernel returns, so each one is released here.
            if (k)
                m.clReleaseKernel(k);
        } else {
            EXPECT_EQ(k, nullptr);
            EXPECT_EQ(err, CL_INVALID_KERNEL_NAME);
            EXPECT_EQ(m.m_lastError, CL_INVALID_KERNEL_NAME);
        }
    }
    EXPECT_LE(bodies, 14);
    cl_int err = CL_SUCCESS;
    EXPECT_EQ(m.createKernel(MP_CALCMODE_OPENCL_CPU, QByteArray(300, 'A'), &err), nullptr);
    EXPECT_EQ(err, CL_INVALID_KERNEL_NAME);
    // Without a program (mode 3 not initialised) there is no kernel either.
    EXPECT_EQ(m.createKernel(MP_CALCMODE_OPENCL_GPU, "MP_calcPixelWarp", &err), nullptr);
    EXPECT_NE(err, CL_SUCCESS);
}

TEST_F(OpenCLDeviceTest, SlotsGrowToTheImageAndSwap)
{
    EXPECT_EQ(m.getInputSlotIndex(), 0);
    EXPECT_EQ(m.getOutputSlotIndex(), 1);
    ASSERT_EQ(m.ensureSlot(0, MP_CALCMODE_OPENCL_CPU, 6000), CL_SUCCESS);
    cl_mem first = m.getSlot(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m.getSlotSize(0), 6000u);
    // A smaller image of a later run keeps the buffer.
    EXPECT_EQ(m.ensureSlot(0, MP_CALCMODE_OPENCL_CPU, 600), CL_SUCCESS);
    EXPECT_EQ(m.getSlot(0), first);
    // A larger one replaces it instead of writing past its end.
    EXPECT_EQ(m.ensureSlot(0, MP_CALCMODE_OPENCL_CPU, 60000), CL_SUCCESS);
    EXPECT_EQ(m.getSlotSize(0), 60000u);

    // Sizes past 4 GiB stay 64-bit: the device refuses a buffer beyond its
    // limit instead of receiving a wrapped, small size.
    const std::size_t huge = std::size_t(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU)) + (std::size_t(5) << 32);
    // Adding 5 << 32 bytes (20 GiB) leaves the low 32 bits equal to those of the limit, so a size
    // cut to 32 bits could be small enough to be granted. A refused request has to leave the slot
    // empty, with size 0.
    EXPECT_NE(m.ensureSlot(1, MP_CALCMODE_OPENCL_CPU, huge), CL_SUCCESS);
    EXPECT_EQ(m.getSlot(1), nullptr);
    EXPECT_EQ(m.getSlotSize(1), 0u);
    // Only slots 0 and 1 exist. The call after this one has a valid slot but fails on the mode,
    // which has no context because it was never initialised.
    EXPECT_EQ(m.ensureSlot(2, MP_CALCMODE_OPENCL_CPU, 16), CL_INVALID_VALUE);
    EXPECT_EQ(m.ensureSlot(1, MP_CALCMODE_OPENCL_GPU, 16), CL_INVALID_CONTEXT);

    m.swapSlots();
    EXPECT_EQ(m.getInputSlotIndex(), 1);
    EXPECT_EQ(m.getOutputSlotIndex(), 0);
    m.releaseSlots();
    EXPECT_EQ(m.getSlot(0), nullptr);
    EXPECT_EQ(m.getSlotSize(0), 0u);
}

TEST_F(OpenCLDeviceTest, ClearEventsReleasesAndKeepsCapacity)
{
    ASSERT_EQ(m.ensureSlot(0, MP_CALCMODE_OPENCL_CPU, 64), CL_SUCCESS);
    char bytes[64] = {1};
    cl_event e = nullptr;
    // CL_TRUE makes the write blocking: the data has been read from bytes by the time the call
    // returns, and the event can be released without a wait.
    ASSERT_EQ(m.clEnqueueWriteBuffer(m.getQueue(MP_CALCMODE_OPENCL_CPU), m.getSlot(0), CL_TRUE, 0, sizeof(bytes), bytes,
                                     0, nullptr, &e),
              CL_SUCCESS);
    // The list takes over the event. clearEvents releases it, so the test must not do so again.
    m.uploadEvents().append(e);
    // The reserved capacity has to survive the clearing, so that a later run can append at least
    // 1024 events without a new allocation.
    const qsizetype capacity = m.kernelEvents().capacity();
    EXPECT_GE(capacity, 1024);
    m.clearEvents();
    EXPECT_EQ(m.uploadEvents().size(), 0);
    EXPECT_EQ(m.kernelEvents().capacity(), capacity);
    EXPECT_NE(m.clReleaseEvent, nullptr);
}

// --- the OpenCLCheck helper --------------------------------------------------------

namespace {
QString openCLCheckPath()
{
    return QStringLiteral(VERDANE_OPENCLCHECK_PATH);
}

// Runs the helper to its end and returns its exit code. Negative values stand for runs without
// one: -100 when it did not start or took longer than 60 seconds, -101 when it crashed. Neither
// can be confused with the 0 and 1 that the test expects.
int runOpenCLCheck(const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(openCLCheckPath(), {});
    if (!p.waitForFinished(60000)) {
        // The second wait lets the killed process end before p is destroyed.
        p.kill();
        p.waitForFinished();
        return -100;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -101;
}
} // namespace

// The helper's exit code decides whether the program loads the OpenCL library
// at all: it says 0 exactly when the manager's start-up probe finds a device
// it accepts, with processor devices allowed and not allowed.
TEST(OpenCLCheckProgram, ExitsZeroExactlyWhenTheManagerAcceptsADevice)
{
    const QString path = openCLCheckPath();
    // Checked before the skip below, so a missing helper fails the test even on machines without
    // OpenCL.
    ASSERT_TRUE(QFileInfo(path).isExecutable()) << path.toStdString();
    OpenCLManager m;
    SettingsGuard guard;
    MP_UI_SetVerbose(0);
    cl_uint platforms = 0;
    // The order matters: clGetPlatformIDs has no address to call until loadLibrary succeeds, and
    // || stops before the call if it does not.
    if (!m.loadLibrary() || m.clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS || platforms == 0)
        GTEST_SKIP() << "no OpenCL platform on this machine";

    const bool allowedBefore = OpenCLManager::allowProcessorDevice();
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow ? "processor devices allowed" : "processor devices not allowed");
        OpenCLManager::setAllowProcessorDevice(allow);
        const bool accepted = m.probeStartupMode() != MP_CALCMODE_CPU;
        // The flag steers the manager in this process and the environment variable steers the
        // helper in its own, so both have to say the same. The variable is removed explicitly
        // because the test may itself have been started with it set.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (allow)
            env.insert(QStringLiteral("VERDANE_OPENCL_ALLOW_CPU"), QStringLiteral("1"));
        else
            env.remove(QStringLiteral("VERDANE_OPENCL_ALLOW_CPU"));
        EXPECT_EQ(runOpenCLCheck(env), accepted ? 0 : 1);
    }
    OpenCLManager::setAllowProcessorDevice(allowedBefore);

    // The ICD loader finds no vendor in an empty folder: no platform.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OCL_ICD_VENDORS"), empty.path());
    // Processor devices are allowed here, so that the missing platform is the only reason left for
    // exit code 1.
    env.insert(QStringLiteral("VERDANE_OPENCL_ALLOW_CPU"), QStringLiteral("1"));
    EXPECT_EQ(runOpenCLCheck(env), 1);
}
