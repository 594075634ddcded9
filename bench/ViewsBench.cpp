// The views around the image: one frame of the variant browser with 512
// variants on a 1920 x 1080 canvas (target: below 16.66 ms, one frame at
// 60 Hz), and the compare dock's picture of two 6000 x 4000 RGB48 images
// letterboxed into 1600 x 900 with a diagonal split, on all cores.
// Runs offscreen under a private HOME.
#include "bench/BenchPicture.h"
#include "bench/BenchMain.h"
#include "bench/BenchHome.h"
#include "engine/settings/MP_limits.h"
#include "engine/display/MP_view.h"
#include "windows/views/HDRAlgorithmBrowser.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>

#include <random>
#include <vector>

namespace {

constexpr int kImageWidth = 6000;
constexpr int kImageHeight = 4000;
constexpr int kViewWidth = 1600;
constexpr int kViewHeight = 900;

std::vector<unsigned short> noise(unsigned seed) { return bench::noisePicture(kImageWidth, kImageHeight, seed); }

// Items are view pixels.
void BM_CompareView(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    static const std::vector<unsigned short> before = noise(3);
    static const std::vector<unsigned short> after = noise(4);
    std::vector<unsigned int> out(std::size_t(kViewWidth) * kViewHeight);
    for (auto _ : state) {
        MP_renderCompareView(kViewWidth, kViewHeight, out.data(), kImageWidth, kImageHeight, before.data(),
                             after.data(), 1, 0, 0.0f, 0.0f, 1.0f, 1.0f, 0, 0.0454f, 0.9545f, 2, 1);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kViewWidth) * kViewHeight);
    state.counters["threads"] = MP_UI_GetThreadCount();
}

// 512 landscape variants of 240 x 160 pixels (a 32 x 16 grid); items are
// frames. The first frames grow the cells in; the timed ones draw them whole.
void BM_VariantBrowserFrame(benchmark::State &state)
{
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    constexpr int kVariants = 512;
    constexpr int kW = 240;
    constexpr int kH = 160;
    std::vector<std::vector<std::uint8_t>> pictures(kVariants);
    QStringList names;
    HDRAlgorithmBrowser browser;
    browser.m_iViewWidth = 1920;
    browser.m_iViewHeight = 1080;
    browser.m_pLabel->setFixedSize(1920, 1080);
    for (int i = 0; i < kVariants; ++i) {
        pictures[std::size_t(i)].assign(std::size_t(kW) * kH * 3, std::uint8_t(i));
        browser.SetVariant(i, pictures[std::size_t(i)].data(), kW, kH);
        names << QStringLiteral("Variante %1").arg(i);
    }
    browser.SetVariantCount(kVariants);
    browser.SetVariantNames(names);
    browser.model().setInterval(16.66f);
    for (int i = 0; i < 120; ++i)
        browser.calcView();
    for (auto _ : state)
        browser.calcView();
    state.SetItemsProcessed(state.iterations());
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace

BENCHMARK(BM_VariantBrowserFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CompareView)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateHome(home))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
