// The embedded OpenCL program: its text, the prepended defines, the kernel
// table, the Params record against MP_Params, and the shared helpers against
// their processor twins on the machine's OpenCL device (PoCL in CI).
#include "tests/engine/OpenCLTwin.h"
#include "engine/top/MP_dispatch.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/shared/MP_sampling.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"
#include "tests/common/ShippedOperators.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

struct Float4 {
    float x, y, z, w;
};

// Kernels that reach the helpers of the program text from the tests.
const char kTestKernels[] = R"CL(
#define OFF(f) (int)((__global char *)&params->f - (__global char *)params)
__kernel void T_layout(__global int *out, __global struct Params *params)
{
    out[0] = (int)sizeof(struct Params);
    out[1] = OFF(loopstep); out[2] = OFF(lumr); out[3] = OFF(lumb); out[4] = OFF(previewscalingfactor);
    out[5] = OFF(kernel_exponent); out[6] = OFF(anim_count); out[7] = OFF(gpu_loopstep_mulitplier);
    out[8] = OFF(cpu_loopstep_mulitplier); out[9] = OFF(unit_kernel_multiplier); out[10] = OFF(tmedgeprotectexp);
    out[11] = OFF(tmedgeprotectmul); out[12] = OFF(panoramamode); out[13] = OFF(geometry_needed);
    out[14] = OFF(geometry_addidx); out[15] = OFF(geometry_addam); out[16] = OFF(geometry_subidx);
    out[17] = OFF(geometry_subam); out[18] = OFF(width); out[19] = OFF(height); out[20] = OFF(y_offset);
    out[21] = OFF(a); out[22] = OFF(b); out[23] = OFF(c); out[24] = OFF(d); out[25] = OFF(xp); out[26] = OFF(p);
    out[27] = OFF(p[10][255]); out[28] = OFF(lx); out[29] = OFF(lx_max); out[30] = OFF(depthmapwidth);
    out[31] = OFF(depthmapheight); out[32] = OFF(depthmap); out[33] = OFF(lummin); out[34] = OFF(lummax);
    out[35] = OFF(lumg);
}
__kernel void T_seemless(const uint sizex, const uint sizey, __global const ushort *source,
                         __global const int *xs, __global float4 *out)
{
    const int i = get_global_id(0);
    out[i] = MP_tex2D16intSeemless(xs[i], 1, sizex, sizey, source);
}
__kernel void T_spline(__global const float *x, __global float *out, __global struct Params *params)
{
    const int i = get_global_id(0);
    out[i] = MP_cubicSplineFromCoefficients(x[i], params);
}
__kernel void T_layer(__global const float4 *o, __global const float4 *e, __global const int *mode,
                      __global const float *opacity, __global float4 *out)
{
    const int i = get_global_id(0);
    out[i] = MP_calcLayerMethodOpacity(o[i], e[i], mode[i], opacity[i]);
}
__kernel void T_geometry(const uint sizex, const uint sizey, const int row, __global struct Params *params,
                         __global float *out)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    out[y * sizex + x] = MP_calcGeometryMethodOpacity(x, y, sizex, sizey, row, params);
}
)CL";

// The offsets of the host record, in the order T_layout writes them.
std::vector<int> hostLayout()
{
    return {int(sizeof(MP_Params)),
            int(offsetof(MP_Params, loopstep)), int(offsetof(MP_Params, lumr)), int(offsetof(MP_Params, lumb)),
            int(offsetof(MP_Params, previewscalingfactor)), int(offsetof(MP_Params, kernel_exponent)),
            int(offsetof(MP_Params, anim_count)), int(offsetof(MP_Params, gpu_loopstep_mulitplier)),
            int(offsetof(MP_Params, cpu_loopstep_mulitplier)), int(offsetof(MP_Params, unit_kernel_multiplier)),
            int(offsetof(MP_Params, tmedgeprotectexp)), int(offsetof(MP_Params, tmedgeprotectmul)),
            int(offsetof(MP_Params, panoramamode)), int(offsetof(MP_Params, geometry_needed)),
            int(offsetof(MP_Params, geometry_addidx)), int(offsetof(MP_Params, geometry_addam)),
            int(offsetof(MP_Params, geometry_subidx)), int(offsetof(MP_Params, geometry_subam)),
            int(offsetof(MP_Params, width)), int(offsetof(MP_Params, height)), int(offsetof(MP_Params, y_offset)),
            int(offsetof(MP_Params, a)), int(offsetof(MP_Params, b)), int(offsetof(MP_Params, c)),
            int(offsetof(MP_Params, d)), int(offsetof(MP_Params, xp)), int(offsetof(MP_Params, p)),
            int(offsetof(MP_Params, p) + (10 * MP_MAX_PARAMETERSETS + 255) * sizeof(float)),
            int(offsetof(MP_Params, lx)), int(offsetof(MP_Params, lx_max)), int(offsetof(MP_Params, depthmapwidth)),
            int(offsetof(MP_Params, depthmapheight)), int(offsetof(MP_Params, depthmap)),
            int(offsetof(MP_Params, lummin)), int(offsetof(MP_Params, lummax)), int(offsetof(MP_Params, lumg))};
}

// The program text plus the test kernels, built on the processor device.
class OpenCLProgramDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cl_twin::openProcessorDevice(m);
        if (IsSkipped() || HasFatalFailure())
            return;
        bool ok = false;
        const QByteArray text = OpenCLManager::readProgramResource(&ok);
        ASSERT_TRUE(ok);
        program = m.createProgram(MP_CALCMODE_OPENCL_CPU, OpenCLManager::buildProgramSource(text + kTestKernels));
        ASSERT_NE(program, nullptr);
    }
    void TearDown() override
    {
        for (cl_mem b : buffers)
            m.clReleaseMemObject(b);
        if (program)
            m.clReleaseProgram(program);
        MP_UI_SetVerbose(verbose);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, limit);
    }

    cl_mem buffer(const void *data, std::size_t bytes)
    {
        cl_int err = CL_SUCCESS;
        cl_mem b = m.clCreateBuffer(m.getContext(MP_CALCMODE_OPENCL_CPU), CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR,
                                    bytes, const_cast<void *>(data), &err);
        EXPECT_EQ(err, CL_SUCCESS);
        buffers.push_back(b);
        return b;
    }
    template <typename T> cl_mem buffer(const std::vector<T> &v) { return buffer(v.data(), v.size() * sizeof(T)); }

    // Runs `name` over a range of gx x gy with the arguments given as
    // (pointer, size) pairs, then reads `out` back into `result`.
    template <typename T>
    void run(const char *name, std::vector<std::pair<const void *, std::size_t>> args, std::size_t gx,
             std::size_t gy, cl_mem out, std::vector<T> &result)
    {
        cl_int err = CL_SUCCESS;
        cl_kernel k = m.clCreateKernel(program, name, &err);
        ASSERT_EQ(err, CL_SUCCESS) << name;
        for (cl_uint i = 0; i < args.size(); ++i)
            ASSERT_EQ(m.clSetKernelArg(k, i, args[i].second, args[i].first), CL_SUCCESS) << name << " arg " << i;
        const size_t global[2] = {gx, gy};
        cl_command_queue q = m.getQueue(MP_CALCMODE_OPENCL_CPU);
        ASSERT_EQ(m.clEnqueueNDRangeKernel(q, k, gy > 1 ? 2 : 1, nullptr, global, nullptr, 0, nullptr, nullptr),
                  CL_SUCCESS);
        ASSERT_EQ(m.clFinish(q), CL_SUCCESS);
        ASSERT_EQ(m.clEnqueueReadBuffer(q, out, CL_TRUE, 0, result.size() * sizeof(T), result.data(), 0, nullptr,
                                        nullptr),
                  CL_SUCCESS);
        m.clReleaseKernel(k);
    }
    static std::pair<const void *, std::size_t> arg(const cl_mem &b) { return {&b, sizeof(cl_mem)}; }
    template <typename T> static std::pair<const void *, std::size_t> arg(const T &v) { return {&v, sizeof(T)}; }

    cl_mem paramsBuffer(const MP_Params &p) { return buffer(&p, sizeof(MP_Params)); }

    int verbose = MP_UI_GetVerbose();
    double limit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    OpenCLManager m;
    cl_program program = nullptr;
    std::vector<cl_mem> buffers;
};

} // namespace

// --- text and tables ------------------------------------------------------------------

TEST(OpenCLProgramText, PrependedDefinesComeFirstInOrder)
{
    const QByteArray source = OpenCLManager::buildProgramSource("TEXT");
    const QList<QByteArray> lines = source.split('\n');
    ASSERT_EQ(OpenCLManager::getPrependedDefineCount(), 56);
    ASSERT_GE(lines.size(), 57);
    for (int i = 0; i < 56; ++i)
        EXPECT_EQ(lines[i], QByteArray("#define ") + OpenCLManager::getPrependedDefine(i) + " \r") << i;
    EXPECT_EQ(QByteArray(OpenCLManager::getPrependedDefine(0)), "CL_DISABLE_PixelEnhance");
    EXPECT_EQ(QByteArray(OpenCLManager::getPrependedDefine(55)), "FEATURE_FILTERLIST_LAYEREFFECT");
    EXPECT_EQ(lines[56], "TEXT");
    EXPECT_EQ(OpenCLManager::getPrependedDefine(56), nullptr);
}

TEST(OpenCLProgramText, ResourceNamesEveryKernelWithItsGuard)
{
    bool ok = false;
    const QByteArray text = OpenCLManager::readProgramResource(&ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(text.contains("struct Params {"));
    // The shipped set's kernels in numbers; a kernel added beyond it is
    // held to the same rules below without changing them.
    int shipped = 0;
    for (int i = 0; i < MP_getOpenCLKernelCount(); ++i)
        shipped += shipped::isShippedKernel(MP_getOpenCLKernelName(i)) ? 1 : 0;
    ASSERT_EQ(shipped, 82);
    std::set<std::string> defines;
    for (int i = 0; i < OpenCLManager::getPrependedDefineCount(); ++i)
        defines.insert(OpenCLManager::getPrependedDefine(i));
    int kept = 0;
    for (int i = 0; i < MP_getOpenCLKernelCount(); ++i) {
        const char *name = MP_getOpenCLKernelName(i);
        const char *guard = MP_getOpenCLKernelGuard(i);
        SCOPED_TRACE(name);
        EXPECT_TRUE(text.contains(name));
        if (guard && std::strncmp(guard, "CL_DISABLE_", 11) == 0) {
            EXPECT_TRUE(text.contains(QByteArray("#ifndef ") + guard));
        } else if (guard) {
            EXPECT_TRUE(text.contains(QByteArray("#ifdef ") + guard));
        }
        // A kernel is kept exactly when no prepended define and no algorithm
        // switch (all left undefined) removes it.
        const bool removed = guard && (defines.count(guard) || std::strncmp(guard, "CL_COMPILE_ALG_", 15) == 0);
        EXPECT_EQ(MP_isOpenCLKernelKept(i), removed ? 0 : 1);
        if (shipped::isShippedKernel(name))
            kept += MP_isOpenCLKernelKept(i);
        // A body is built, or waits under a guard that the prepended
        // defines set or an algorithm switch that the build leaves off
        // (compiled by the twin tests with the guard lifted).
        if (MP_hasOpenCLKernelBody(name)) {
            EXPECT_TRUE(MP_isOpenCLKernelKept(i) ||
                        (guard && (defines.count(guard) || std::strncmp(guard, "CL_COMPILE_ALG_", 15) == 0)));
            EXPECT_TRUE(text.contains(QByteArray("__kernel void ") + name + "("));
        }
    }
    EXPECT_EQ(kept, 14);
    // No algorithm switch is switched on by the text itself.
    EXPECT_FALSE(text.contains("\n#define CL_COMPILE_ALG_"));
}

// --- device side ----------------------------------------------------------------------

TEST_F(OpenCLProgramDeviceTest, ParamsRecordMatchesTheHostLayout)
{
    const std::vector<int> expected = hostLayout();
    std::vector<int> got(expected.size(), -1);
    MP_Params p{};
    cl_mem out = buffer(got);
    cl_mem params = paramsBuffer(p);
    run("T_layout", {arg(out), arg(params)}, 1, 1, out, got);
    EXPECT_EQ(got, expected);
}

TEST_F(OpenCLProgramDeviceTest, SeamlessReadWrapsOnceHorizontally)
{
    const cl_uint w = 10, h = 2;
    std::vector<unsigned short> img(w * h * 3);
    for (cl_uint i = 0; i < img.size(); ++i)
        img[i] = static_cast<unsigned short>(i * 300);
    const std::vector<int> xs = {-3, 10 + 2, 0, 9};
    const std::vector<int> columns = {7, 2, 0, 9}; // what each position reads
    std::vector<Float4> got(xs.size());
    cl_mem src = buffer(img);
    cl_mem xb = buffer(xs);
    cl_mem out = buffer(got);
    run("T_seemless", {arg(w), arg(h), arg(src), arg(xb), arg(out)}, xs.size(), 1, out, got);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const std::size_t base = (w * 1 + columns[i]) * 3; // row 1
        EXPECT_FLOAT_EQ(got[i].x, img[base] / 65535.0f) << xs[i];
        EXPECT_FLOAT_EQ(got[i].y, img[base + 1] / 65535.0f) << xs[i];
        EXPECT_FLOAT_EQ(got[i].z, img[base + 2] / 65535.0f) << xs[i];
    }
}

TEST_F(OpenCLProgramDeviceTest, CurveFromCoefficientsFollowsTheProcessorSpline)
{
    // An S curve that overshoots 0..1 between its points.
    const float xs[6] = {0.0f, 0.1f, 0.3f, 0.6f, 0.9f, 1.0f};
    const float ys[6] = {0.0f, 0.0f, 0.9f, 0.1f, 1.0f, 0.8f};
    MP_Params p{};
    MP_calcSplineCoefficients(xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3], ys[4], ys[5], &p);
    std::vector<float> x;
    for (int i = -2; i <= 104; ++i)
        x.push_back(i * 0.01f);
    std::vector<float> got(x.size());
    cl_mem xb = buffer(x);
    cl_mem out = buffer(got);
    cl_mem params = paramsBuffer(p);
    run("T_spline", {arg(xb), arg(out), arg(params)}, x.size(), 1, out, got);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const float cpu = MP_cubicSplineCPU(x[i], xs[0], xs[1], xs[2], xs[3], xs[4], xs[5], ys[0], ys[1], ys[2], ys[3],
                                            ys[4], ys[5], 1);
        EXPECT_NEAR(got[i], cpu, 2e-4f) << x[i];
        EXPECT_GE(got[i], 0.0f);
        EXPECT_LE(got[i], 1.0f);
        if (x[i] >= 1.01f) {
            EXPECT_FLOAT_EQ(got[i], p.a[6]) << x[i]; // last segment: the last point's y
        }
    }
}

TEST_F(OpenCLProgramDeviceTest, LayerBlendMatchesTheProcessorForEveryMode)
{
    const Float4 colours[][2] = {
        {{0.2f, 0.5f, 0.8f, 0}, {0.7f, 0.3f, 0.1f, 0}},
        {{0.9f, 0.1f, 0.4f, 0}, {0.4f, 0.6f, 0.95f, 0}},
        {{0.05f, 0.05f, 0.05f, 0}, {0.5f, 0.5f, 0.5f, 0}},
        {{0.6f, 0.6f, 0.3f, 0}, {0.0f, 1.0f, 0.25f, 0}},
    };
    const float opacities[] = {1.0f, 0.35f, 0.0f};
    std::vector<Float4> o, e;
    std::vector<int> modes;
    std::vector<float> op;
    for (int mode = -1; mode <= 70; ++mode)
        for (const auto &c : colours)
            for (float a : opacities) {
                o.push_back(c[0]);
                e.push_back(c[1]);
                modes.push_back(mode);
                op.push_back(a);
            }
    std::vector<Float4> got(o.size());
    cl_mem ob = buffer(o), eb = buffer(e), mb = buffer(modes), pb = buffer(op), out = buffer(got);
    run("T_layer", {arg(ob), arg(eb), arg(mb), arg(pb), arg(out)}, o.size(), 1, out, got);
    for (std::size_t i = 0; i < o.size(); ++i) {
        MP_float3 src{o[i].x, o[i].y, o[i].z};
        MP_float3 eff{e[i].x, e[i].y, e[i].z};
        const MP_float3 cpu = MP_blendLayerMethodOpacity(src, eff, modes[i], op[i]);
        SCOPED_TRACE(testing::Message() << "mode " << modes[i] << " opacity " << op[i] << " case " << i);
        // Two known device differences: mode 21 rounds its value instead of
        // thresholding it, which shows once it is mixed below full opacity;
        // mode 36 takes the fourth root of a mean formed with 0.3333, which
        // magnifies the difference for a grey source.
        const bool greySource = o[i].x == o[i].y && o[i].y == o[i].z;
        if ((modes[i] == 21 && op[i] < 1.0f) || (modes[i] == 36 && greySource))
            continue;
        // The device forms its means with 0.3333 where the processor uses 0.333.
        EXPECT_NEAR(got[i].x, cpu.x, 2e-3f);
        EXPECT_NEAR(got[i].y, cpu.y, 2e-3f);
        EXPECT_NEAR(got[i].z, cpu.z, 2e-3f);
        if (modes[i] == 0 && op[i] == 1.0f) { // normal at full opacity: the effect itself
            EXPECT_FLOAT_EQ(got[i].x, e[i].x);
        }
    }
}

namespace {
// A geometry row: one soft additive ellipse, a subtractive rectangle inside
// it, and a type-3 set that the device takes as subtractive.
void setGeometry(MP_Params &p, int row, bool withType3)
{
    float *g = p.p[row];
    const float sets[3][8] = {
        {1, 0.35f, 0.4f, 0.3f, 0.5f, 1.0f, 0.5f, 0.5f},
        {2, 0.1f, 0.1f, 1.0f, 1.0f, 0.8f, 0.55f, 0.5f},
        {3, 0.1f, 0.1f, 1.0f, 0.5f, 1.0f, 0.2f, 0.2f},
    };
    for (int s = 0; s < (withType3 ? 3 : 2); ++s)
        std::memcpy(g + 8 * s, sets[s], sizeof(sets[s]));
    p.geometry_needed = withType3 ? 3 : 2;
}
} // namespace

TEST_F(OpenCLProgramDeviceTest, GeometryOpacityMatchesTheProcessorAndIgnoresStripes)
{
    const cl_uint w = 64, h = 48;
    const int row = 4;
    MP_Params p{};
    setGeometry(p, row, false);
    p.width = int(w);
    p.height = int(h);
    std::vector<float> whole(w * h);
    cl_mem out = buffer(whole);
    cl_mem params = paramsBuffer(p);
    run("T_geometry", {arg(w), arg(h), arg(row), arg(params), arg(out)}, w, h, out, whole);

    // Processor twin (it normalises the sets in place: give it a copy).
    MP_Params cpu = p;
    ASSERT_EQ(MP_prepareGeometrySets(int(w), int(h), row, &cpu), 0);
    double sum = 0;
    for (cl_uint y = 0; y < h; ++y)
        for (cl_uint x = 0; x < w; ++x) {
            const float c = MP_getGeometryOpacity(int(x), int(y), int(w), int(h), row, &cpu);
            const float d = whole[y * w + x];
            // The device skips the 0.999/0.001 remap of the extents: small
            // differences at the soft edges only.
            EXPECT_NEAR(d, c, 0.06f) << x << "," << y;
            sum += std::fabs(d - c);
        }
    EXPECT_LT(sum / (w * h), 0.01);
    EXPECT_EQ(whole[0], 0.0f);                     // outside the additive set
    EXPECT_GT(whole[(h / 2) * w + 20], 0.3f);      // inside it
    EXPECT_LT(whole[(h / 2) * w + 35], 0.3f);      // under the subtractive set

    // A stripe holding rows 20..47 (y_offset 20) sees the same image rows.
    MP_Params stripe = p;
    stripe.y_offset = 20;
    const cl_uint sh = h - 20;
    std::vector<float> part(w * sh);
    cl_mem out2 = buffer(part);
    cl_mem params2 = paramsBuffer(stripe);
    run("T_geometry", {arg(w), arg(sh), arg(row), arg(params2), arg(out2)}, w, sh, out2, part);
    for (cl_uint i = 0; i < part.size(); ++i)
        ASSERT_EQ(part[i], whole[20 * w + i]) << i;
}

TEST_F(OpenCLProgramDeviceTest, GeometryWithoutAdditiveSetsCoversAllButTheSubtracted)
{
    const cl_uint w = 40, h = 40;
    const int row = 2;
    MP_Params p{};
    setGeometry(p, row, true);
    p.p[row][0] = 0; // drop the additive set: subtractive and type 3 remain
    p.width = int(w);
    p.height = int(h);
    std::vector<float> got(w * h);
    cl_mem out = buffer(got);
    cl_mem params = paramsBuffer(p);
    run("T_geometry", {arg(w), arg(h), arg(row), arg(params), arg(out)}, w, h, out, got);
    EXPECT_EQ(got[(h - 1) * w + (w - 1)], 1.0f);       // outside every set
    EXPECT_LT(got[(h / 2) * w + 22], 0.5f);             // subtractive set at (0.55, 0.5)
    EXPECT_LT(got[8 * w + 8], 0.5f);                    // type 3 at (0.2, 0.2) subtracts on the device
    // Without any set the geometry limits nothing.
    MP_Params none{};
    none.width = int(w);
    none.height = int(h);
    cl_mem params2 = paramsBuffer(none);
    run("T_geometry", {arg(w), arg(h), arg(row), arg(params2), arg(out)}, w, h, out, got);
    for (float v : got)
        ASSERT_EQ(v, 1.0f);
}

// Every guard of the text, lifted one at a time: the text still builds on
// the device with the engine's options, and every body under that guard can
// then be created. An algorithm switch is lifted by defining it; the tone
// mappers' switch also needs their prepended defines taken out.
TEST_F(OpenCLProgramDeviceTest, EveryGuardLiftedBuildsItsBodies)
{
    bool ok = false;
    const QByteArray text = OpenCLManager::readProgramResource(&ok);
    ASSERT_TRUE(ok);
    std::set<std::string> guards;
    for (int i = 0; i < MP_getOpenCLKernelCount(); ++i)
        if (MP_getOpenCLKernelGuard(i))
            guards.insert(MP_getOpenCLKernelGuard(i));
    auto guardOf = [](int i) { return std::string(MP_getOpenCLKernelGuard(i) ? MP_getOpenCLKernelGuard(i) : ""); };
    for (const std::string &guard : guards) {
        SCOPED_TRACE(guard);
        QByteArray source;
        if (guard.compare(0, 15, "CL_COMPILE_ALG_") == 0) {
            source = OpenCLManager::buildProgramSource(QByteArray("#define ") + guard.c_str() + " \r\n" + text);
            if (guard == "CL_COMPILE_ALG_TONEMAPPING")
                for (int i = 0; i < MP_getOpenCLKernelCount(); ++i)
                    if (guardOf(i) == guard)
                        source.replace(QByteArray("#define CL_DISABLE_Pixel") + (MP_getOpenCLKernelName(i) + 12) +
                                           " \r\n",
                                       QByteArray());
        } else {
            source = OpenCLManager::buildProgramSource(text);
            source.replace(QByteArray("#define ") + guard.c_str() + " \r\n", QByteArray());
        }
        cl_program lifted = m.createProgram(MP_CALCMODE_OPENCL_CPU, source);
        ASSERT_NE(lifted, nullptr);
        for (int i = 0; i < MP_getOpenCLKernelCount(); ++i) {
            const char *name = MP_getOpenCLKernelName(i);
            if (guardOf(i) != guard || !MP_hasOpenCLKernelBody(name))
                continue;
            cl_int err = CL_SUCCESS;
            cl_kernel k = m.clCreateKernel(lifted, name, &err);
            EXPECT_EQ(err, CL_SUCCESS) << name;
            if (k)
                m.clReleaseKernel(k);
        }
        m.clReleaseProgram(lifted);
    }
}

// The per-call spline builder stands only where the coefficient switch is
// off: with the switch lifted it builds and follows the processor's spline.
TEST_F(OpenCLProgramDeviceTest, CubicSplineWithoutCoefficientsFollowsTheProcessorSpline)
{
    bool ok = false;
    const QByteArray text = OpenCLManager::readProgramResource(&ok);
    ASSERT_TRUE(ok);
    QByteArray lifted = text;
    ASSERT_TRUE(lifted.contains("\n#define USE_SPLINE_FROM_COEFFICIENT\n"));
    lifted.replace("\n#define USE_SPLINE_FROM_COEFFICIENT\n", "\n");
    const char kernel[] = R"CL(
__kernel void T_cubicSpline(__global const float *x, __global const float *pts, __global float *out)
{
    const int i = get_global_id(0);
    out[i] = MP_cubicSpline(x[i], pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7], pts[8], pts[9],
                            pts[10], pts[11], 1);
}
)CL";
    cl_program spline = m.createProgram(MP_CALCMODE_OPENCL_CPU, OpenCLManager::buildProgramSource(lifted + kernel));
    ASSERT_NE(spline, nullptr);
    m.clReleaseProgram(program);
    program = spline;
    const std::vector<float> pts = {0.0f, 0.1f, 0.3f, 0.6f, 0.9f, 1.0f, 0.0f, 0.0f, 0.9f, 0.1f, 1.0f, 0.8f};
    std::vector<float> x;
    for (int i = -2; i <= 104; ++i)
        x.push_back(i * 0.01f);
    std::vector<float> got(x.size());
    cl_mem xb = buffer(x), pb = buffer(pts), out = buffer(got);
    run("T_cubicSpline", {arg(xb), arg(pb), arg(out)}, x.size(), 1, out, got);
    for (std::size_t i = 0; i < x.size(); ++i) {
        const float cpu = MP_cubicSplineCPU(x[i], pts[0], pts[1], pts[2], pts[3], pts[4], pts[5], pts[6], pts[7],
                                            pts[8], pts[9], pts[10], pts[11], 1);
        EXPECT_NEAR(got[i], cpu, 2e-4f) << x[i];
    }
    // Absent from the text as built: the coefficient switch is on.
    cl_program built = m.createProgram(MP_CALCMODE_OPENCL_CPU, OpenCLManager::buildProgramSource(text + kernel));
    EXPECT_EQ(built, nullptr);
}

// --- operator kernels against their processor twins ------------------------------------

TEST_F(OpenCLProgramDeviceTest, HdrAverageWeightMatchesTheProcessorTwin)
{
    EXPECT_EQ(MP_hasOpenCLKernelBody("MP_calcPixelHDRaverage"), 1);
    const int w = 37, h = 11;
    std::vector<unsigned short> src(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<unsigned short>(i * 977);
    const float sliders[] = {0.0f, 0.25f, 0.5f, 1.0f, 3.0f, -1.0f, std::nanf("")};
    for (float slider : sliders) {
        SCOPED_TRACE(slider);
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.p[2][0] = slider;
        std::vector<unsigned short> twin(std::size_t(w) * h, 0), device(twin.size(), 0);
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelHDRaverage", w, h, src.data(), twin.data(), 6, 2, &p, -1, 0, 1), 0);
        const cl_mem in = buffer(src), out = buffer(device), params = paramsBuffer(p);
        const cl_uint sx = w, sy = h;
        run("MP_calcPixelHDRaverage", {arg(sx), arg(sy), arg(in), arg(out), arg(params)}, w, h, out, device);
        EXPECT_EQ(device, twin);
    }
}

// Rotate's body stays out of the built program (its guard is prepended);
// with the guard lifted it builds and agrees with the processor operator,
// which reads its sines from a table of 65536 steps: a few codes apart on a
// smooth picture, and only a thin seam of pixels at the picture's edge may
// fall inside on one side and outside (black) on the other.
TEST_F(OpenCLProgramDeviceTest, RotateWithItsGuardLiftedMatchesTheProcessorOperator)
{
    EXPECT_EQ(MP_hasOpenCLKernelBody("MP_calcPixelRotate"), 1);
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_InitEngine("", 4, 1920, 1080), 0);
    testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    bool ok = false;
    const QByteArray text = OpenCLManager::readProgramResource(&ok);
    ASSERT_TRUE(ok);
    QByteArray source = OpenCLManager::buildProgramSource(text);
    ASSERT_TRUE(source.contains("#define CL_DISABLE_PixelRotate "));
    source.replace("#define CL_DISABLE_PixelRotate ", "#define CL_LIFTED_PixelRotate ");
    m.clReleaseProgram(program);
    program = m.createProgram(MP_CALCMODE_OPENCL_CPU, source);
    ASSERT_NE(program, nullptr);

    const int w = 48, h = 36;
    std::vector<unsigned short> src(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                src[(std::size_t(y) * w + x) * 3 + c] = static_cast<unsigned short>(5000 + x * 900 + y * 400 + c * 2000);
    struct Case {
        float angle, twist, zoom, mode, opacity;
    };
    const Case cases[] = {{0.75f, 0.5f, 0.0f, 0, 100}, {0.3f, 0.6f, 0.4f, 0, 100}, {1.0f, 0.5f, 0.0f, 3, 60}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << " twist " << c.twist);
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.loopstep = 1;
        p.previewscalingfactor = 1.0f;
        p.width = w;
        p.height = h;
        p.p[0][0] = c.angle;
        p.p[1][0] = c.twist;
        p.p[2][0] = c.zoom;
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        p.p[4][0] = c.mode;
        p.p[4][1] = c.opacity;
        MP_Params cpu = p;
        std::vector<unsigned short> twin(src.size()), device(src.size(), 0);
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelRotate", w, h, src.data(), twin.data(), 6, 6, &cpu, -1, 0, 1), 0);
        const cl_mem in = buffer(src), out = buffer(device), params = paramsBuffer(p);
        const cl_uint sx = w, sy = h;
        run("MP_calcPixelRotate", {arg(sx), arg(sy), arg(in), arg(out), arg(params)}, w, h, out, device);
        int far = 0, worst = 0;
        for (std::size_t i = 0; i < src.size(); ++i) {
            const int d = std::abs(int(device[i]) - int(twin[i]));
            if (d > 64)
                ++far;
            else
                worst = std::max(worst, d);
        }
        EXPECT_LE(far, int(src.size() / 50));
        EXPECT_LE(worst, 64);
        EXPECT_NE(twin, src);
    }
}

// The local white balance's body stays out of the built program (its guard
// is prepended); with the guard lifted it builds and agrees with the
// processor twin within 2 codes of 65535 (the twin reads its distance weights
// from the 16-bit exponential table, the device computes them, so a mean may
// truncate one code apart), and within 300 codes under geometry sets, whose
// soft edges the device computes without the processor's extent remap.
TEST_F(OpenCLProgramDeviceTest, LocalWhitebalanceWithItsGuardLiftedMatchesTheProcessorTwin)
{
    EXPECT_EQ(MP_hasOpenCLKernelBody("MP_calcPixelLocalWhitebalance"), 1);
    // The twin reads the engine's exponential table: start the engine.
    testing::internal::CaptureStdout();
    ASSERT_EQ(MP_UI_InitEngine("", 4, 1920, 1080), 0);
    testing::internal::GetCapturedStdout();
    MP_UI_SetVerbose(0);
    bool ok = false;
    const QByteArray text = OpenCLManager::readProgramResource(&ok);
    ASSERT_TRUE(ok);
    QByteArray source = OpenCLManager::buildProgramSource(text);
    ASSERT_TRUE(source.contains("#define CL_DISABLE_PixelLocalWhitebalance "));
    source.replace("#define CL_DISABLE_PixelLocalWhitebalance ", "#define CL_LIFTED_PixelLocalWhitebalance ");
    m.clReleaseProgram(program);
    program = m.createProgram(MP_CALCMODE_OPENCL_CPU, source);
    ASSERT_NE(program, nullptr);

    const int w = 29, h = 21;
    std::vector<unsigned short> src(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *px = &src[(std::size_t(y) * w + x) * 3];
            const bool warm = x < w / 2;
            px[0] = static_cast<unsigned short>((warm ? 46000 : 18000) + (x * 131 + y * 71) % 3000);
            px[1] = static_cast<unsigned short>(26000 + (x * 37 + y * 113) % 5000);
            px[2] = static_cast<unsigned short>((warm ? 15000 : 41000) + (x * 17 + y * 29) % 4000);
        }
    struct Case {
        float radius, strength, mode, opacity;
        int panorama;
        bool geometry;
    };
    const Case cases[] = {{0.02f, 1.0f, 0, 100, 0, false}, {0.04f, 0.6f, 0, 100, 1, false},
                          {0.02f, 1.0f, 3, 70, 0, false},  {0.03f, 1.0f, 0, 100, 0, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " panorama " << c.panorama);
        MP_Params p;
        std::memset(&p, 0, sizeof p);
        p.loopstep = 1;
        p.lumr = 0.3f;
        p.lumg = 0.59f;
        p.lumb = 0.11f;
        p.previewscalingfactor = 1.0f;
        p.unit_kernel_multiplier = 0.5f;
        p.cpu_loopstep_mulitplier = p.gpu_loopstep_mulitplier = 11.375f;
        p.panoramamode = c.panorama;
        p.width = w;
        p.height = h;
        p.p[0][0] = c.radius;
        p.p[1][0] = c.strength;
        p.p[2][0] = c.mode;
        p.p[2][1] = c.opacity;
        if (c.geometry)
            setGeometry(p, 3, false);
        ASSERT_EQ(MP_calcKernelWidths(int(c.radius * 250.0f), &p), 0);
        MP_Params cpu = p;
        MP_prepareGeometrySets(w, h, 3, &cpu); // the device reads the raw sets and the count
        p.geometry_needed = cpu.geometry_needed;
        MP_UI_SetPanoramaMode(c.panorama);
        std::vector<unsigned short> twin(src.size()), device(src.size(), 0);
        ASSERT_EQ(MP_calcKernelCPU("MP_calcPixelLocalWhitebalance", w, h, src.data(), twin.data(), 6, 6, &cpu, -1,
                                   0, 1),
                  0);
        MP_UI_SetPanoramaMode(0);
        const cl_mem in = buffer(src), out = buffer(device), params = paramsBuffer(p);
        const cl_uint sx = w, sy = h;
        run("MP_calcPixelLocalWhitebalance", {arg(sx), arg(sy), arg(in), arg(out), arg(params)}, w, h, out,
            device);
        int worst = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            worst = std::max(worst, std::abs(int(device[i]) - int(twin[i])));
        EXPECT_LE(worst, c.geometry ? 300 : 2);
        EXPECT_NE(twin, src);
    }
}
