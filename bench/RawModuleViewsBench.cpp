// The RAW adjust dialog's preview and histogram, offscreen: one paint of the
// preview (a 6000 x 4000 picture drawn into a 1600 x 1000 view, the display
// brightness table over every view pixel when the gamma is not 1, the help
// grid over it) and the histogram of a 6000 x 4000 RGB48 picture. Runs
// under a private HOME.
#include "bench/BenchPicture.h"
#include "bench/BenchMain.h"
#include "bench/BenchHome.h"
#include "engine/settings/MP_limits.h"
#include "windows/rawmodule/CRawModule.h"
#include "windows/rawmodule/CRawModuleControls.h"
#include "windows/rawmodule/CRawModuleHistogram.h"
#include "windows/rawmodule/CRawModuleImage.h"
#include "windows/rawmodule/CRawModulePickers.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>

#include <random>
#include <vector>

namespace {

constexpr int kImageWidth = 6000;
constexpr int kImageHeight = 4000;

const std::vector<unsigned short> &noise()
{
    static const std::vector<unsigned short> v = bench::noisePicture(kImageWidth, kImageHeight, 7);
    return v;
}

// Arg 0: display gamma x 10 (10 = unchanged); arg 1: grid on. Items are view pixels.
void BM_RawModulePreviewPaint(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    CRawModule dialog;
    CRawModuleImage *image = dialog.Image();
    std::vector<unsigned short> picture = noise();
    image->OnShowResult(Helper::SBufferView(picture.data(), QSize(kImageWidth, kImageHeight)));
    image->setFixedSize(1600, 1000);
    image->SetGamma(float(state.range(0)) / 10.0f);
    auto *grid = dialog.Controls()->findChild<CRawModuleGridControl *>();
    if (state.range(1) && grid) {
        grid->m_bGridEnabled = true;
        dialog.Controls()->Group(grid->m_iGroup)->SetOpened(true);
    }
    QImage target(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        image->render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
    if (state.range(1) && !image->GridDrawn())
        state.SkipWithError("the grid was not drawn");
    state.SetItemsProcessed(state.iterations() * std::int64_t(1600) * 1000);
}
BENCHMARK(BM_RawModulePreviewPaint)->Args({10, 0})->Args({20, 0})->Args({20, 1})->UseRealTime()->Unit(benchmark::kMillisecond);

// Items are picture pixels.
void BM_RawModuleHistogram(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    CRawModuleHistogramm view(nullptr, CRawModuleHistogrammAera::DrawingSize(1920, 24));
    std::vector<unsigned short> picture = noise();
    const Helper::SBufferView buffer(picture.data(), QSize(kImageWidth, kImageHeight));
    for (auto _ : state) {
        view.ShowHistogram(buffer);
        benchmark::DoNotOptimize(view.Drawn().constBits());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kImageWidth) * kImageHeight);
}
BENCHMARK(BM_RawModuleHistogram)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (!bench::usePrivateHome(home))
        return 1;
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
