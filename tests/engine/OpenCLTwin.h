#pragma once
// The device side of the OpenCL twin tests: the machine's OpenCL processor
// device (PoCL in CI), the embedded program built on it with chosen guards
// lifted or switches set in front of the text, a kernel of that program run
// directly over a whole image, and an operator run through the kernel runner
// on the device or forced onto the processor. Each test then compares the
// device result with its processor twin. Without an OpenCL library or
// platform the tests skip, saying why.
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace cl_twin {

using Image = std::vector<unsigned short>;

// The program a fixture builds: the guards "CL_DISABLE_Pixel<word>" to lift
// and defines put in front of the text. With `atSetUp` false the test builds
// it itself (buildProgram) where it needs it.
struct ProgramText {
    std::vector<std::string> lifted;
    QByteArray switches;
    bool atSetUp = true;
};

// A host buffer handed to a kernel as a further argument.
struct HostBuffer {
    const void *data;
    std::size_t bytes;
};

// Opens the machine's OpenCL processor device (mode 2) in `m`, quietly; the
// calling test is skipped without an OpenCL library or platform and fails
// without a usable processor device. Callers return when the test is
// skipped or has failed.
inline void openProcessorDevice(OpenCLManager &m)
{
    MP_UI_SetVerbose(0);
    if (!m.loadLibrary())
        GTEST_SKIP() << "no OpenCL library on this machine";
    cl_uint platforms = 0;
    if (m.clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS || platforms == 0)
        GTEST_SKIP() << "no OpenCL platform on this machine";
    ASSERT_EQ(m.setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
    ASSERT_GT(MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0.0) << "no OpenCL processor device";
    ASSERT_EQ(m.init(MP_CALCMODE_OPENCL_CPU), 0);
}

// The engine as the twin tests run it: started once for the suite with four
// threads (its start-up lines kept off the output), its settings reset
// before each test and its scratch buffer released after it.
class EngineTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        testing::internal::CaptureStdout();
        MP_UI_InitEngine("", 4, 1920, 1080);
        testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);
    }
    void SetUp() override { MP_resetSettings(4, 1920, 1080); }
    void TearDown() override { MP_ClearBuffer(); }
};

template <class Base = EngineTest>
class OpenCLTwinTest : public Base
{
protected:
    virtual ProgramText programText() const { return {}; }

    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        openProcessorDevice(m);
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        // Runs through the kernel runner use the processor device.
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        const ProgramText text = programText();
        if (text.atSetUp)
            buildProgram(text);
    }

    void TearDown() override
    {
        if (program)
            m.clReleaseProgram(program);
        program = nullptr;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, cpuLimit);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, gpuLimit);
        MP_UI_SetUnitKernelMultiplier(unit);
        Base::TearDown();
    }

    // Builds the embedded program with `text` into `program`; a build that
    // fails reports its log.
    void buildProgram(const ProgramText &text)
    {
        bool ok = false;
        const QByteArray resource = OpenCLManager::readProgramResource(&ok);
        ASSERT_TRUE(ok);
        QByteArray source = OpenCLManager::buildProgramSource(text.switches + resource);
        for (const std::string &word : text.lifted) {
            const QByteArray guard = QByteArray("#define CL_DISABLE_Pixel") + word.c_str() + " \r\n";
            ASSERT_TRUE(source.contains(guard)) << word;
            source.replace(guard, QByteArray());
        }
        MP_UI_SetVerbose(1); // a failed build prints its log
        testing::internal::CaptureStdout();
        program = m.createProgram(MP_CALCMODE_OPENCL_CPU, source);
        const std::string log = testing::internal::GetCapturedStdout();
        MP_UI_SetVerbose(0);
        ASSERT_NE(program, nullptr) << log;
    }

    // Runs kernel `name` of `program` over w x h work items with the
    // arguments every kernel takes (width, height, input `src`, output of
    // `outValues` 16-bit values, the source's count when 0, parameter block)
    // and `extra` buffers from argument 5 on. Returns the output read back.
    Image runDevice(const char *name, int w, int h, const Image &src, const MP_Params &p, std::size_t outValues = 0,
                    std::initializer_list<HostBuffer> extra = {})
    {
        Image out(outValues ? outValues : src.size(), 0);
        cl_int err = CL_SUCCESS;
        cl_kernel k = m.clCreateKernel(program, name, &err);
        EXPECT_EQ(err, CL_SUCCESS) << name;
        if (err != CL_SUCCESS)
            return out;
        std::vector<cl_mem> buffers = {buffer(src.data(), src.size() * 2), buffer(out.data(), out.size() * 2),
                                       buffer(&p, sizeof(MP_Params))};
        for (const HostBuffer &b : extra)
            buffers.push_back(buffer(b.data, b.bytes));
        const cl_uint sx = cl_uint(w), sy = cl_uint(h);
        EXPECT_EQ(m.clSetKernelArg(k, 0, sizeof(sx), &sx), CL_SUCCESS);
        EXPECT_EQ(m.clSetKernelArg(k, 1, sizeof(sy), &sy), CL_SUCCESS);
        for (std::size_t i = 0; i < buffers.size(); ++i)
            EXPECT_EQ(m.clSetKernelArg(k, cl_uint(2 + i), sizeof(cl_mem), &buffers[i]), CL_SUCCESS) << i;
        const size_t global[2] = {size_t(w), size_t(h)};
        cl_command_queue q = m.getQueue(MP_CALCMODE_OPENCL_CPU);
        EXPECT_EQ(m.clEnqueueNDRangeKernel(q, k, 2, nullptr, global, nullptr, 0, nullptr, nullptr), CL_SUCCESS);
        EXPECT_EQ(m.clFinish(q), CL_SUCCESS);
        EXPECT_EQ(m.clEnqueueReadBuffer(q, buffers[1], CL_TRUE, 0, out.size() * 2, out.data(), 0, nullptr, nullptr),
                  CL_SUCCESS);
        for (cl_mem b : buffers)
            m.clReleaseMemObject(b);
        m.clReleaseKernel(k);
        return out;
    }

    // The processor twin through the dispatcher on a copy of `src`: an
    // RGB48 result, or one of `dstBpp` bytes a pixel.
    Image runTwin(const char *name, int w, int h, const Image &src, MP_Params p, int dstBpp = 6)
    {
        Image in = src, out(std::size_t(w) * std::size_t(h) * std::size_t(dstBpp / 2), 0);
        EXPECT_EQ(MP_calcKernelCPU(name, w, h, in.data(), out.data(), 6, dstBpp, &p, -1, 0, 1), 0) << name;
        return out;
    }

    // Operator `name` through the kernel runner (whole image and buffers
    // up to `limit` bytes on the device), or forced onto the processor when
    // `device` is false; the destination starts at 4321. The runner takes
    // the kernel unit from the engine: it gets the block's.
    Image runThroughRunner(const char *name, int w, int h, const Image &src, MP_Params p, bool device, double limit)
    {
        MP_UI_SetUnitKernelMultiplier(p.unit_kernel_multiplier);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
        MP_UI_SetCalcForceMode(device ? MP_CALCMODE_NONE : MP_CALCMODE_CPU);
        Image in = src, out(src.size(), 4321);
        EXPECT_EQ(executeKernel(&m, name, w, h, in.data(), out.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true), 0);
        EXPECT_EQ(MP_UI_GetCalcMode(), device ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU) << name;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
        return out;
    }

    double cpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    double gpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    float unit = MP_UI_GetUnitKernelMultiplier();
    OpenCLManager m;
    cl_program program = nullptr;

private:
    cl_mem buffer(const void *data, std::size_t bytes)
    {
        cl_int err = CL_SUCCESS;
        cl_mem b = m.clCreateBuffer(m.getContext(MP_CALCMODE_OPENCL_CPU), CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR,
                                    bytes, const_cast<void *>(data), &err);
        EXPECT_EQ(err, CL_SUCCESS);
        return b;
    }
};

} // namespace cl_twin
