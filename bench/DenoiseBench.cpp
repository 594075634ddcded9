// The denoise and sharpen family on a 24-megapixel RGB48 image on all cores:
// the luminance denoise at its definition's quality 0.223, the luminance
// sharpen, the RAW pre-pass with all four steps, the RAW geometry with a
// rotation of 0.6, the 3 x 3 median, the variance denoise, the blind and
// colour deblur and the adaptive gradient sharpen.
//
// --write-frame FILE writes the bench image as raw little-endian RGB48 for
// bench/denoise_vs_ffmpeg.sh and bench/sharpen_vs_imagemagick.sh.
#include "bench/BenchMain.h"
#include "bench/BenchOperator.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"
#include "engine/settings/MP_limits.h"
#include "engine/denoise/MP_adaptivesharpen.h"
#include "engine/denoise/MP_dnaverage.h"
#include "engine/denoise/MP_dngapfill.h"
#include "engine/denoise/MP_dnminmax.h"
#include "engine/denoise/MP_dnvariance.h"
#include "engine/denoise/MP_enhance.h"
#include "engine/denoise/MP_hdluminance.h"
#include "engine/denoise/MP_kernelsharpen.h"
#include "engine/denoise/MP_rawpasses.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = bench::kPictureWidth;
constexpr int kHeight = bench::kPictureHeight;

// The gradient picture of seed 3.
const std::vector<unsigned short> &image() { return bench::picture(3); }

std::unique_ptr<MP_Params> base()
{
    auto p = std::make_unique<MP_Params>();
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->loopstep = 1;
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    return p;
}

using Op = int (*)(int, int, unsigned short *, unsigned short *, int, int, MP_Params *);

void runOp(benchmark::State &state, Op op, const MP_Params &params)
{
    bench::useEngine();
    std::vector<unsigned short> img = image();
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(img.data(), image().data(), img.size() * 2);
        MP_Params p = params;
        state.ResumeTiming();
        if (op(kWidth, kHeight, img.data(), img.data(), 6, 6, &p) != 0)
            state.SkipWithError("operator failed");
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kWidth) * kHeight);
}

void BM_DeNoiseLumHD(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.223f; // patch radius 2, search radius 3
    bench::openMaskCurve(*p, 2);
    p->p[3][1] = 100.0f;
    runOp(state, MP_calcPixelDeNoiseLumHD, *p);
}

void BM_HDLumSharpen(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.223f;
    bench::openMaskCurve(*p, 2);
    p->p[3][1] = 100.0f;
    runOp(state, MP_calcPixelHDLumSharpen, *p);
}

void BM_CombinedPrePass(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.7f;
    p->p[1][0] = 1.0f;
    p->p[2][0] = 1.1f;
    p->p[2][1] = 1.0f;
    p->p[2][2] = 0.9f;
    for (int i = 0; i < 3; ++i)
        p->p[3][i * 4] = p->p[4][i * 4] = 1.0f;
    MP_UI_SetPanoramaMode(1);
    runOp(state, MP_calcPixelCombinedPrePass, *p);
    MP_UI_SetPanoramaMode(0);
}

void BM_RAWGeometryRotation(benchmark::State &state)
{
    auto p = base();
    for (int r = 0; r < 10; ++r)
        p->p[r][0] = 0.5f;
    p->p[3][0] = 0.6f;
    p->p[4][0] = 0.0f;
    p->p[6][1] = 0.5f;
    p->p[7][1] = 0.5f;
    p->p[8][0] = 0.0f;
    for (int i = 1; i < 4; ++i)
        p->p[9][i] = 0.5f;
    runOp(state, MP_calcPixelRAWGeometry, *p);
}

void BM_DeNoiseMedian(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 1.0f;
    bench::openMaskCurve(*p, 1);
    p->p[2][1] = 100.0f;
    runOp(state, MP_calcPixelDeNoiseMedian, *p);
}

void BM_DeNoiseAverage(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.1f;
    bench::openMaskCurve(*p, 1);
    p->p[2][1] = 100.0f;
    runOp(state, MP_calcPixelDeNoiseAverage, *p);
}

void BM_SubDeNoiseAverage(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.3f;
    runOp(state, MP_calcPixelSubDeNoiseAverage, *p);
}

void BM_DeNoiseMinMax(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.5f;
    bench::openMaskCurve(*p, 1);
    p->p[2][1] = 100.0f;
    runOp(state, MP_calcPixelDeNoiseMinMax, *p);
}

// Radius 0.1 (r0 = 50), sampling step r0 / 10 + 1 = 6: 48 rows each side.
void BM_Enhance(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.1f;
    bench::openMaskCurve(*p, 3);
    p->p[4][1] = 100.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 10.0f;
    MP_calcKernelWidths(50, p.get());
    runOp(state, MP_calcPixelEnhance, *p);
}

// Radius 0.2 (r = 10 at the definition's unit multiplier 1), Schärfe 0.25.
void BM_DeNoiseVariance(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.2f;
    p->p[1][0] = 0.25f;
    bench::openMaskCurve(*p, 2);
    p->p[3][1] = 100.0f;
    p->unit_kernel_multiplier = 1.0f;
    MP_calcKernelWidths(10, p.get());
    runOp(state, MP_calcPixelDeNoiseVariance, *p);
}

// The definition's defaults: threshold 0.25, three passes, no smoothing.
void BM_DeNoiseGapfill(benchmark::State &state)
{
    auto p = base();
    p->p[0][0] = 0.25f;
    p->p[1][0] = 0.30f;
    bench::openMaskCurve(*p, 3);
    p->p[4][1] = 100.0f;
    runOp(state, MP_calcPixelDeNoiseGapfill, *p);
}

// The definition's defaults: sizes 25.5 down to 1.6, five scales.
void BM_KernelSharpen(benchmark::State &state)
{
    auto p = base();
    const float defaults[7] = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
    for (int r = 0; r < 7; ++r)
        p->p[r][0] = defaults[r];
    p->p[7][1] = 100.0f;
    runOp(state, MP_calcPixelKernelSharpen, *p);
}

// The colour deblur at the same defaults, channel by channel. Argument 0 runs
// its plain loops, 1 its fast forms (same bits): the same work in memory on
// the same picture in one process.
void BM_KernelRGBSharpen(benchmark::State &state)
{
    auto p = base();
    const float defaults[7] = {0.5f, 0.0f, 0.5f, 0.499f, 0.4975f, 0.75f, 0.5f};
    for (int r = 0; r < 7; ++r)
        p->p[r][0] = defaults[r];
    p->p[7][1] = 100.0f;
    MP_setFastPaths(state.range(0) != 0);
    state.SetLabel(state.range(0) != 0 ? "fast loops, in memory" : "plain loops, in memory");
    runOp(state, MP_calcPixelKernelRGBSharpen, *p);
    MP_setFastPaths(true);
}

// The definition's defaults: radius 13, a box of 2250 pixels three times.
void BM_GradientSharpen(benchmark::State &state)
{
    auto p = base();
    const float defaults[6] = {0.5f, 0.5f, 0.5f, 0.75f, 0.75f, 0.5f};
    for (int r = 0; r < 6; ++r)
        p->p[r][0] = defaults[r];
    p->p[6][1] = 100.0f;
    runOp(state, MP_calcPixelGradientSharpen, *p);
}

} // namespace

BENCHMARK(BM_DeNoiseGapfill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseVariance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelSharpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelRGBSharpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_GradientSharpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Enhance)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseAverage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SubDeNoiseAverage)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseMinMax)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseLumHD)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HDLumSharpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CombinedPrePass)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RAWGeometryRotation)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseMedian)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-frame") == 0) {
        std::FILE *f = std::fopen(argv[2], "wb");
        if (!f)
            return 1;
        const auto &img = image();
        const bool ok = std::fwrite(img.data(), 2, img.size(), f) == img.size();
        return std::fclose(f) == 0 && ok ? 0 : 1;
    }
    return bench::runBenchmarks(argc, argv);
}
