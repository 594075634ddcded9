// Colour clouds (processor and OpenCL device), banding, colour denoise,
// sharpen and highlight recovery on a 24-megapixel RGB48 image on all
// cores, each with the defaults of its operator definition and the block
// the kernel runner prepares (kernel unit 0.5, sampling-step divisor
// 0.65 x 17.5). The device run goes through executeKernel on the machine's
// OpenCL device (PoCL's processor device where there is no graphics
// device); without one it is skipped.
#include "bench/BenchOperator.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_kernelrunner.h"
#include "engine/top/OpenCLManager.h"
#include "engine/denoise/MP_nltile.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWidth = bench::kPictureWidth;
constexpr int kHeight = bench::kPictureHeight;

// The frame named by DENOISE_BENCH_FRAME (raw little-endian RGB48 of
// 6000 x 4000, as the comparison script writes it), or the gradient picture
// of seed 3: a noisy photograph's mix of flat areas and edges.
const std::vector<unsigned short> &image()
{
    static const std::vector<unsigned short> frame = [] {
        std::vector<unsigned short> v;
        if (const char *path = std::getenv("DENOISE_BENCH_FRAME")) {
            v.resize(std::size_t(kWidth) * kHeight * 3);
            QFile file(QString::fromLocal8Bit(path));
            const qint64 bytes = qint64(v.size() * sizeof(unsigned short));
            if (file.open(QIODevice::ReadOnly) && file.read(reinterpret_cast<char *>(v.data()), bytes) == bytes)
                return v;
            std::fprintf(stderr, "DENOISE_BENCH_FRAME: cannot read %lld bytes from %s\n", (long long)bytes, path);
            std::exit(2);
        }
        return v;
    }();
    return frame.empty() ? bench::picture(3) : frame;
}

using bench::openMaskCurve;

std::unique_ptr<MP_Params> block(const char *name, void (*defaults)(MP_Params &))
{
    return bench::operatorBlock(name, defaults, kWidth, kHeight);
}

void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    bench::useEngine();
    bench::runOperator(state, name, defaults, image(), kWidth, kHeight);
}

void colorCloudsDefaults(MP_Params &p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    openMaskCurve(p, 2);
    p.p[3][1] = 100.0f;
}

// Radius 0.5 at kernel unit 0.5: r0 = 125, step 12, r = 120 (about 400
// samples a pixel).
void BM_ColorClouds(benchmark::State &state) { runOperator(state, "MP_calcPixelColorClouds", colorCloudsDefaults); }

// The hidden radius at 1.0: r0 = 250, step 23, r = 230 (about 400 samples).
void BM_DeNoiseBanding(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelDeNoiseBanding", [](MP_Params &p) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = 0.5f;
        openMaskCurve(p, 2);
        p.p[3][1] = 100.0f;
    });
}

// Both through the pixel-by-pixel window walk (the fast paths switched off).
void BM_ColorCloudsPlain(benchmark::State &state)
{
    MP_setFastPaths(false);
    BM_ColorClouds(state);
    MP_setFastPaths(true);
}

void BM_DeNoiseBandingPlain(benchmark::State &state)
{
    MP_setFastPaths(false);
    BM_DeNoiseBanding(state);
    MP_setFastPaths(true);
}

// The hidden radius at 1.0: r0 = 8 at kernel unit 0.5, step 4 (25 samples).
void BM_DeNoiseColor(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelDeNoiseColor", [](MP_Params &p) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = 1.0f;
        openMaskCurve(p, 2);
        p.p[3][1] = 100.0f;
    });
}

void BM_Sharpen(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelSharpen", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        openMaskCurve(p, 1);
        p.p[2][1] = 100.0f;
    });
}

void BM_HighlightRecover(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelHighlightRecover", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 1.0f;
        p.p[3][1] = 100.0f;
    });
}

// The colour deblur at the defaults of its definition (blur 0.5: kernels of
// radius 25, 12, 6, 3 and 1 for each channel). Argument 0 runs the plain
// per-pixel kernel loop, 1 the fast rows (same bits), in memory on the same
// picture; the CPU column is the process's time on all threads.
void BM_KernelRGBSharpen(benchmark::State &state)
{
    MP_setFastPaths(state.range(0) != 0);
    state.SetLabel(state.range(0) != 0 ? "fast loops, in memory" : "plain loops, in memory");
    runOperator(state, "MP_calcPixelKernelRGBSharpen", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        p.p[1][0] = 0.0f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.499f;
        p.p[4][0] = 0.4975f;
        p.p[5][0] = 0.75f;
        p.p[6][0] = 0.5f;
        p.p[7][1] = 100.0f;
    });
    MP_setFastPaths(true);
}

// The non-local means operators at the defaults of their definitions
// (strength 0.3, quality at its default position, open mask, normal layer).
// Arguments: operator, candidate loop (0: the per-pixel loop for every
// pixel, the form before the tiles; 2: the tiles, or for the luminance
// operators eight of a task's interior pixels side by side, with the
// processor's best instructions; 1, luminance operators only: the same with
// the engine's fast paths off, their plain schedule and loops), threads (0:
// all cores). Every form does the same work in memory on the same picture.
struct NlOperator {
    const char *name;
    float quality;
};
constexpr NlOperator kNlOperators[] = {
    {"MP_calcPixelDeNoiseUHD", 0.5f},
    {"MP_calcPixelDeNoiseU2HD", 0.195f},
    {"MP_calcPixelDeNoiseHD", 0.223f},
    {"MP_calcPixelHDSharpen", 0.223f},
    {"MP_calcPixelDeNoiseLumUHD", 0.5f},
    {"MP_calcPixelUHDLumSharpen", 0.5f},
    {"MP_calcPixelDeNoiseLumU2HD", 0.195f},
    {"MP_calcPixelU2HDLumSharpen", 0.195f},
};

void BM_NonLocalMeans(benchmark::State &state)
{
    bench::useEngine();
    const NlOperator &op = kNlOperators[state.range(0)];
    if (state.range(2) > 0)
        MP_resetSettings(int(state.range(2)), 1920, 1080);
    MP_setFastPaths(state.range(1) == 0   ? MP_FastPathForms::Plain
                    : state.range(1) == 1 ? MP_FastPathForms::WithoutAvx2
                                          : MP_FastPathForms::All);
    static float quality;
    quality = op.quality;
    auto p = block(op.name, [](MP_Params &b) {
        b.p[0][0] = 0.3f;
        b.p[1][0] = quality;
        openMaskCurve(b, 2);
        b.p[3][1] = 100.0f;
    });
    const char *loop = state.range(1) == 0   ? " per-pixel loop"
                       : state.range(1) == 1 ? " vector loop without AVX2"
                                             : " vector loop";
    state.SetLabel(std::string(op.name + 12) + loop + ", in memory");
    bench::timeOperator(state, op.name, *p, image(), kWidth, kHeight);
    MP_setFastPaths(true);
}

// Colour clouds through the kernel runner on the OpenCL device.
struct Device {
    OpenCLManager manager;
    bool ready = false;
    Device()
    {
        cl_uint platforms = 0;
        if (!manager.loadLibrary() || manager.clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS ||
            platforms == 0)
            return;
        int mode = MP_CALCMODE_OPENCL_GPU;
        if (manager.setMaxMemAllocSize(mode) != 0 || MP_UI_GetMaxMemAllocSize(mode) <= 0.0) {
            MP_UI_SetMaxMemAllocSize(mode, 0.0);
            mode = MP_CALCMODE_OPENCL_CPU;
            if (manager.setMaxMemAllocSize(mode) != 0 || MP_UI_GetMaxMemAllocSize(mode) <= 0.0)
                return;
        }
        ready = manager.init(mode) == 0;
    }
};

void BM_ColorCloudsDevice(benchmark::State &state)
{
    bench::useEngine();
    static Device device;
    if (!device.ready) {
        state.SkipWithError("no OpenCL device");
        return;
    }
    MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    MP_UI_SetUnitKernelMultiplier(0.5f);
    std::vector<unsigned short> src = image();
    std::vector<unsigned short> dst(src.size());
    auto p = block("MP_calcPixelColorClouds", colorCloudsDefaults);
    for (auto _ : state) {
        MP_Params copy = *p;
        if (executeKernel(&device.manager, "MP_calcPixelColorClouds", kWidth, kHeight, src.data(), dst.data(), 6, 6,
                          &copy, -1, 0.0f, 0.0f, true, true) != 0 ||
            MP_UI_GetCalcMode() == MP_CALCMODE_CPU)
            state.SkipWithError("the device run fell back to the processor");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

} // namespace

BENCHMARK(BM_ColorClouds)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ColorCloudsDevice)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DeNoiseBanding)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ColorCloudsPlain)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DeNoiseBandingPlain)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_DeNoiseColor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sharpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HighlightRecover)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelRGBSharpen)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_NonLocalMeans)
    ->ArgNames({"op", "path", "threads"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {0, 2}, {0}})
    ->ArgsProduct({{4, 5, 6, 7}, {1}, {0}})
    ->Args({0, 2, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

BENCHMARK_MAIN();
