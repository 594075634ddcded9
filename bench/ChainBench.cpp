// A post-processing chain of five existing operators (sigmoid and Fattal tone
// mapping, local contrast, gradation curve, mean-linear tone mapping) over a
// 24-megapixel image on the processor, through the chain run. None of these
// operators has an OpenCL body yet, so the device variant of this benchmark
// comes with the first chain operator that has one.
#include "bench/BenchMain.h"
#include "postprocessing/CPostProcessing.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "postprocessing/PostProcessedPreview.h"

#include <QCoreApplication>
#include <QThread>
#include <benchmark/benchmark.h>

#include <vector>

namespace {
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

SPostProcessingOperator op(const char *kernel, int rows, float value)
{
    SPostProcessingOperator o;
    o.m_strKernel = QString::fromLatin1(kernel);
    o.m_strName = o.m_strKernel.mid(12);
    for (int i = 0; i < rows; ++i) {
        SParameterRow row;
        row.pfValues[0] = value;
        o.m_Rows.append(row);
    }
    return o;
}

SPostProcessingOperator curve()
{
    SPostProcessingOperator o = op("MP_calcPixelGradationLagrange", 0, 0);
    SParameterRow spline;
    spline.eType = SParameterRow::eSpline;
    const float points[12] = {0.0f, 0.0f, 0.2f, 0.25f, 0.4f, 0.48f, 0.6f, 0.66f, 0.8f, 0.83f, 1.0f, 1.0f};
    for (int i = 0; i < 12; ++i)
        spline.pfValues[i] = points[i];
    o.m_Rows.append(spline);
    return o;
}

void BM_FiveOperatorChain(benchmark::State &state)
{
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0 * 8);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    std::vector<std::uint16_t> image(std::size_t(kWidth) * kHeight * 3);
    unsigned seed = 7;
    for (std::size_t i = 0; i < image.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        image[i] = static_cast<std::uint16_t>((i / 3 % kWidth) * 10 + (seed >> 26));
    }
    CPostProcessing chain;
    chain.m_Operators = {op("MP_calcPixelTMsigmoid", 6, 0.5f), op("MP_calcPixelTMfattal", 6, 0.5f),
                         op("MP_calcPixelLocalContrast", 6, 0.5f), curve(), op("MP_calcPixelTMmeanlin", 6, 0.5f)};
    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scalePreviewBuffer(image.data(), QSize(kWidth, kHeight), QSize(kWidth, kHeight));
        state.ResumeTiming();
        failures += chain.Process(kWidth, kHeight, false) != 0;
    }
    state.counters["failed_runs"] = failures;
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
    freePreviewBuffers();
    MP_UI_ExitEngine();
}
} // namespace

BENCHMARK(BM_FiveOperatorChain)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
