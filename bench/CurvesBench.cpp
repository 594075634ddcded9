// Curve, channel and composite operators on a 24-megapixel RGB48 image on all
// cores: channel gradation curves, colour-space conversion (processor, and
// through the kernel runner on the machine's OpenCL device, PoCL's processor
// device where there is no graphics device), the weighted black and white
// point, histogram equalisation and the polarising filter. Source to a separate destination, no
// layer mode, no geometry. Without an OpenCL device the device benchmark is
// skipped with a message.
#include "bench/BenchPicture.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"
#include "engine/composites/MP_bwcomposites.h"
#include "engine/curves/MP_colorgradation.h"
#include "engine/curves/MP_colorspace.h"
#include "engine/composites/MP_colourcomposites.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/top/MP_traits.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <random>
#include <vector>

namespace {
namespace curves_bench {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

using OpFn = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

const std::vector<unsigned short> &image()
{
    static const std::vector<unsigned short> img = bench::noisePicture(kWidth, kHeight, 42);
    return img;
}

MP_Params baseParams()
{
    MP_Params p{};
    p.loopstep = 1;
    p.lumr = 0.299f;
    p.lumg = 0.587f;
    p.lumb = 0.114f;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    return p;
}

void setCurve(MP_Params &p, int row, const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

// The exposure loader's matrices: Adobe RGB to XYZ, XYZ to sRGB (D50).
void setColourSpace(MP_Params &p)
{
    const float a[9] = {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f,
                        0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f};
    const float b[9] = {3.1338561f, -1.6168667f, -0.4906146f, -0.9787684f, 1.9161415f,
                        0.0334540f, 0.0719453f,  -0.2289914f, 1.4052427f};
    std::memcpy(p.p[3], a, sizeof a);
    std::memcpy(p.p[4], b, sizeof b);
}

void runOperator(benchmark::State &state, OpFn fn, const MP_Params &params)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    std::vector<unsigned short> src = image();
    std::vector<unsigned short> dst(src.size());
    for (auto _ : state) {
        MP_Params p = params;
        fn(kWidth, kHeight, src.data(), dst.data(), 6, 6, &p);
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

// A warm red, a straight green and a cool blue curve.
void BM_ColorGradation(benchmark::State &state)
{
    MP_Params p = baseParams();
    const float r[6] = {0, 0.25f, 0.45f, 0.65f, 0.85f, 1}, g[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1},
                b[6] = {0, 0.15f, 0.35f, 0.55f, 0.75f, 1};
    setCurve(p, 0, r);
    setCurve(p, 1, g);
    setCurve(p, 2, b);
    p.p[3][1] = 100.0f;
    runOperator(state, MP_calcPixelColorGradation, p);
}

void BM_ColorSpaceConversion(benchmark::State &state)
{
    MP_Params p = baseParams();
    setColourSpace(p);
    runOperator(state, MP_calcPixelColorSpaceConversion, p);
}

void BM_WeighedBW(benchmark::State &state)
{
    MP_Params p = baseParams();
    p.p[0][0] = 0.2f;
    p.p[1][1] = 100.0f;
    runOperator(state, MP_calcPixelWeighedBW, p);
}

void BM_HistogramEqualize(benchmark::State &state)
{
    MP_Params p = baseParams();
    p.p[0][0] = 1.0f;
    p.p[1][1] = 100.0f;
    runOperator(state, MP_calcPixelHistogramEqualize, p);
}

// The polarising filter at its defaults, with the kernel widths the kernel
// runner fills for its border.
void BM_Polfilter(benchmark::State &state)
{
    MP_Params p = baseParams();
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.75f;
    p.p[2][0] = 0.75f;
    p.p[3][1] = 100.0f;
    const int border = int(float(MP_getKernelBorder("MP_calcPixelPolfilter", &p)) * p.unit_kernel_multiplier);
    MP_calcKernelWidths(border < 1 ? 1 : border, &p);
    runOperator(state, MP_calcPixelPolfilter, p);
}

// The conversion through the kernel runner on the OpenCL device: whole
// image, upload and download included, as the exposure loader runs it.
void BM_ColorSpaceConversionDevice(benchmark::State &state)
{
    static OpenCLManager manager;
    static int mode = -1;
    if (mode < 0) {
        MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
        MP_UI_SetVerbose(0);
        cl_uint platforms = 0;
        mode = 0;
        if (manager.loadLibrary() && manager.clGetPlatformIDs(0, nullptr, &platforms) == CL_SUCCESS && platforms) {
            for (int m : {MP_CALCMODE_OPENCL_GPU, MP_CALCMODE_OPENCL_CPU}) {
                if (manager.setMaxMemAllocSize(m) == 0 && MP_UI_GetMaxMemAllocSize(m) > 0.0 && manager.init(m) == 0) {
                    bool ok = false;
                    const QByteArray text = OpenCLManager::readProgramResource(&ok);
                    cl_program program = manager.createProgram(m, OpenCLManager::buildProgramSource(text));
                    if (ok && program) {
                        MP_setKernelProgramOverride(program);
                        mode = m;
                        break;
                    }
                }
                MP_UI_SetMaxMemAllocSize(m, 0.0);
            }
        }
    }
    if (mode == 0) {
        state.SkipWithError("no OpenCL device on this machine: device benchmark skipped");
        return;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    std::vector<unsigned short> src = image();
    std::vector<unsigned short> dst(src.size());
    for (auto _ : state) {
        MP_Params p = baseParams();
        setColourSpace(p);
        if (executeKernel(&manager, "MP_calcPixelColorSpaceConversion", kWidth, kHeight, src.data(), dst.data(), 6,
                          6, &p, -1, 0.0f, 0.0f, true, true) != 0 ||
            MP_UI_GetCalcMode() == MP_CALCMODE_CPU) {
            state.SkipWithError("the run did not stay on the device");
            break;
        }
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

} // namespace curves_bench
} // namespace

BENCHMARK(curves_bench::BM_ColorGradation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(curves_bench::BM_ColorSpaceConversion)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(curves_bench::BM_ColorSpaceConversionDevice)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(curves_bench::BM_WeighedBW)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(curves_bench::BM_Polfilter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(curves_bench::BM_HistogramEqualize)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
