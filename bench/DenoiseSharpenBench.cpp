// Colour clouds (processor and OpenCL device), banding, colour denoise,
// sharpen and highlight recovery on a 24-megapixel RGB48 image on all
// cores, each with the defaults of its operator definition and the block
// the kernel runner prepares (kernel unit 0.5, sampling-step divisor
// 0.65 x 17.5). The device run goes through executeKernel on the machine's
// OpenCL device (PoCL's processor device where there is no graphics
// device); without one it is skipped.
#include "BenchOperator.h"
#include "MP_buffers.h"
#include "MP_dispatch.h"
#include "MP_init.h"
#include "MP_kernelrunner.h"
#include "MP_operatorhelpers.h"
#include "MP_params.h"
#include "MP_limits.h"
#include "MP_traits.h"
#include "OpenCLManager.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The frame named by DENOISE_BENCH_FRAME (raw little-endian RGB48 of
// 6000 x 4000, as the comparison script writes it), or a smooth two-colour
// gradient with a checker of flat areas and seeded noise: a noisy
// photograph's mix of flat areas and edges.
const std::vector<unsigned short> &image()
{
    static const std::vector<unsigned short> img = [] {
        std::vector<unsigned short> v(std::size_t(kWidth) * kHeight * 3);
        if (const char *path = std::getenv("DENOISE_BENCH_FRAME")) {
            QFile file(QString::fromLocal8Bit(path));
            const qint64 bytes = qint64(v.size() * sizeof(unsigned short));
            if (file.open(QIODevice::ReadOnly) && file.read(reinterpret_cast<char *>(v.data()), bytes) == bytes)
                return v;
            std::fprintf(stderr, "DENOISE_BENCH_FRAME: cannot read %lld bytes from %s\n", (long long)bytes, path);
            std::exit(2);
        }
        std::mt19937 rng(3);
        std::uniform_int_distribution<int> noise(-2000, 2000);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                unsigned short *p = &v[(std::size_t(y) * kWidth + x) * 3];
                const int base[3] = {x * 60000 / kWidth, y * 60000 / kHeight, ((x / 200 + y / 200) % 2) ? 50000 : 8000};
                for (int c = 0; c < 3; ++c)
                    p[c] = (unsigned short)std::min(65535, std::max(0, base[c] + noise(rng)));
            }
        return v;
    }();
    return img;
}

void setup()
{
    static bool done = false;
    if (!done) {
        MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
        done = true;
    }
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
}

void fullMask(MP_Params &p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

std::unique_ptr<MP_Params> block(const char *name, void (*defaults)(MP_Params &))
{
    return bench::operatorBlock(name, defaults, kWidth, kHeight);
}

void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    setup();
    bench::runOperator(state, name, defaults, image(), kWidth, kHeight);
}

void colorCloudsDefaults(MP_Params &p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.5f;
    fullMask(p, 2);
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
        fullMask(p, 2);
        p.p[3][1] = 100.0f;
    });
}

// The hidden radius at 1.0: r0 = 8 at kernel unit 0.5, step 4 (25 samples).
void BM_DeNoiseColor(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelDeNoiseColor", [](MP_Params &p) {
        p.p[0][0] = 1.0f;
        p.p[1][0] = 1.0f;
        fullMask(p, 2);
        p.p[3][1] = 100.0f;
    });
}

void BM_Sharpen(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelSharpen", [](MP_Params &p) {
        p.p[0][0] = 0.5f;
        fullMask(p, 1);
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
    setup();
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
BENCHMARK(BM_DeNoiseColor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Sharpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HighlightRecover)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
