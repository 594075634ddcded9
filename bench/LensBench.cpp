// Focus, bokeh, tilt-shift, directional, radial blur and vignette on a
// 24-megapixel RGB48 image on all cores, each with the defaults of its
// operator definition and the parameter block the kernel runner prepares
// (kernel unit 0.5, sampling-step divisor 0.65 x 17.5).
#include "BenchPicture.h"
#include "MP_buffers.h"
#include "MP_dispatch.h"
#include "MP_init.h"
#include "MP_operatorhelpers.h"
#include "MP_params.h"
#include "MP_limits.h"
#include "MP_traits.h"

#include <benchmark/benchmark.h>

#include <QThread>

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kWidth = bench::kPictureWidth;
constexpr int kHeight = bench::kPictureHeight;

const std::vector<unsigned short> &image()
{
    static const std::vector<unsigned short> img = bench::gradientPicture(kWidth, kHeight, 3);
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
    // The bokeh aperture: a disc of 64 x 64 pixels.
    if (!MP_UI_GetTextureSlotBuffer(68)) {
        MP_UI_AllocTextureSlot(68, 64, 64, 6, 0);
        auto *px = reinterpret_cast<unsigned short *>(MP_UI_GetTextureSlotBuffer(68));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float dx = float(x) - 31.5f, dy = float(y) - 31.5f;
                const unsigned short v = dx * dx + dy * dy <= 900.0f ? 65535 : 0;
                for (int c = 0; c < 3; ++c)
                    px[(y * 64 + x) * 3 + c] = v;
            }
    }
}

std::unique_ptr<MP_Params> block(const char *name, void (*defaults)(MP_Params &))
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->kernel_exponent = 2.0f;
    p->unit_kernel_multiplier = 0.5f;
    p->cpu_loopstep_mulitplier = 0.65f * 17.5f;
    p->gpu_loopstep_mulitplier = p->cpu_loopstep_mulitplier;
    p->width = kWidth;
    p->height = kHeight;
    defaults(*p);
    const int halo = int(float(MP_getKernelBorder(name, p.get())) * p->unit_kernel_multiplier);
    MP_calcKernelWidths(halo < 1 ? 1 : halo, p.get());
    return p;
}

void runOperator(benchmark::State &state, const char *name, void (*defaults)(MP_Params &))
{
    setup();
    std::vector<unsigned short> src = image();
    std::vector<unsigned short> dst(src.size());
    auto p = block(name, defaults);
    for (auto _ : state) {
        MP_Params copy = *p;
        if (MP_calcKernelCPU(name, kWidth, kHeight, src.data(), dst.data(), 6, 6, &copy, -1, 0.0f, 1.0f) != 0)
            state.SkipWithError("operator failed");
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

void line(MP_Params &p, int row, float x1, float y1, float x2, float y2)
{
    p.p[row][0] = x1;
    p.p[row][1] = y1;
    p.p[row][2] = x2;
    p.p[row][3] = y2;
}

void fullMask(MP_Params &p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

void BM_Focus(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelFocus", [](MP_Params &p) {
        p.p[0][0] = 0.75f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[2][1] = 0.5f;
        p.p[3][1] = 100.0f;
    });
}

void BM_BokehBlur(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelBokehBlur", [](MP_Params &p) {
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.25f;
        p.p[4][0] = 0.5f;
        p.p[5][0] = 0.5f;
        p.p[6][1] = 100.0f;
    });
}

void BM_TiltShift(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelTiltShift", [](MP_Params &p) {
        p.p[0][0] = 0.35f;
        p.p[1][0] = 0.5f;
        p.p[2][0] = 0.5f;
        line(p, 3, 0.1f, 0.4f, 0.9f, 0.6f);
        p.p[4][1] = 100.0f;
    });
}

// The default line: a segment of 316 pixels on this image, 316 samples.
void BM_DirBlur(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelDirBlur", [](MP_Params &p) {
        p.p[0][0] = 0.8f;
        line(p, 1, 0.4f, 0.55f, 0.6f, 0.45f);
        fullMask(p, 2);
        p.p[3][1] = 100.0f;
    });
}

// Length 0.3: 60 samples on an arc of about 2.16 degrees.
void BM_RadialBlur(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelRadialBlur", [](MP_Params &p) {
        p.p[0][0] = 0.3f;
        p.p[1][0] = 0.55f;
        p.p[2][1] = 100.0f;
    });
}

void BM_Vignette(benchmark::State &state)
{
    runOperator(state, "MP_calcPixelVignette", [](MP_Params &p) {
        p.p[0][0] = 0.45f;
        p.p[1][0] = 0.1f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.5f;
        p.p[3][1] = 0.5f;
        p.p[4][2] = p.p[4][3] = p.p[4][4] = 1.0f;
        p.p[5][1] = 100.0f;
    });
}

} // namespace

BENCHMARK(BM_Focus)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BokehBlur)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TiltShift)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DirBlur)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RadialBlur)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Vignette)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
