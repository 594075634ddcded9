// The post-processing dock: its construction from the shipped operator
// definitions (catalogue, one parameter page per operator), and one slider
// move on an operator page in the main window, from the slider to the chain
// run on a 6000 x 4000 image (full-size mode) and the new preview pixmap.
//
// The real main window runs offscreen under a private HOME, on all cores.
#include "bench/BenchMain.h"
#include "bench/BenchHome.h"
#include "bench/BenchSeries.h"
#include "app/CApplicationSettings.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "mainwindow/HDRMainWindow.h"
#include "gui/HDRSlider.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "docks/postprocessing/HDRPostProcessLists.h"
#include "docks/postprocessing/HDRPostProcessingDockWidget.h"
#include "docks/preview/HDRImagePreview.h"
#include "docks/preview/PreviewLabel.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace {

using bench::kFullHeight;
using bench::kFullWidth;

// Borrowed pointer: the unique_ptr in main owns the window. A benchmark function receives only its
// State, so the window reaches it this way; the pointer is valid only while main runs the
// benchmarks.
HDRMainWindow *g_window = nullptr;

// The dock prints one timing line per construction step; keep them out of
// the benchmark's report.
class QuietStdout
{
public:
    // Works on descriptor 1 itself, so it catches stdio output and direct writes alike. Flushing
    // first sends out text already buffered, which would otherwise end up in /dev/null.
    QuietStdout()
    {
        std::fflush(stdout);
        m_saved = dup(1);
        if (FILE *null = std::fopen("/dev/null", "w")) {
            dup2(fileno(null), 1);
            std::fclose(null);
        }
    }
    ~QuietStdout()
    {
        // Flushed while descriptor 1 still points to /dev/null; after the dup2 the buffered timing
        // lines would appear in the report.
        std::fflush(stdout);
        dup2(m_saved, 1);
        close(m_saved);
    }

private:
    int m_saved = -1;
};

void BM_DockConstruction(benchmark::State &state)
{
    QuietStdout quiet;
    int operators = 0;
    for (auto _ : state) {
        // The dock lives for one iteration, so its destruction is timed along with its
        // construction.
        HDRPostProcessingDockWidget dock(QStringLiteral("Expertenmodus"));
        operators = dock.OperatorCount();
        benchmark::DoNotOptimize(operators);
    }
    state.counters["operators"] = operators;
}

void BM_SliderMoveRunsTheChain(benchmark::State &state)
{
    HDRMainWindow &window = *g_window;
    auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
    auto *preview = qobject_cast<HDRImagePreview *>(window.m_pImagePreview);
    if (!dock || !preview || !window.m_pExposureSeries) {
        state.SkipWithError("no dock, preview or series");
        return;
    }
    getApplicationSettings()->m_bPreviewMode = false;
    getApplicationSettings()->m_bRealTimeMode = true;
    window.forceRecalcHDR(true, false);
    CPostProcessing chain;
    window.updatePostProcessing(&chain, nullptr);
    // Found by its exact list text: if the shipped definitions rename this entry, the benchmark
    // ends with an error instead of timing another operator.
    const QList<QListWidgetItem *> found =
        dock->m_pPostProcessList->findItems(QStringLiteral("Belichtungswert"), Qt::MatchExactly);
    if (found.isEmpty() || !dock->addNewOperator(found.first())) {
        state.SkipWithError("the operator could not be added");
        return;
    }
    HDRSlider *slider = dock->Page(dock->GetOperatorIndexOfRow(0)).Sliders.at(0);
    _QSlider *inner = slider->getSlider();
    // Two values a quarter of the range in from either end, in integer steps: a range of 0 to 10
    // gives 10 / 4 = 2, so low is 2 and high is 8.
    const int low = inner->minimum() + (inner->maximum() - inner->minimum()) / 4;
    const int high = inner->maximum() - (inner->maximum() - inner->minimum()) / 4;
    for (auto _ : state) {
        // A pixmap's cache key changes when its content is replaced. An unchanged key after the
        // move means the result never reached the preview, and the time would be meaningless.
        const qint64 before = preview->label()->pixmap().cacheKey();
        // Alternates between the two values, because a Qt slider set to the value it already has
        // signals no change.
        inner->setValue(inner->value() == high ? low : high);
        slider->sliderUpdated(); // the end of a user's drag step
        if (preview->label()->pixmap().cacheKey() == before) {
            state.SkipWithError("the preview got no new pixmap");
            break;
        }
    }
    // The chain is a local of this function, so window and dock must drop their pointers before it
    // is destroyed.
    window.m_pCurrentPostProcessing = nullptr;
    dock->SetPostProcessing(nullptr);
    state.SetItemsProcessed(state.iterations() * int64_t(kFullWidth) * kFullHeight);
}

} // namespace

BENCHMARK(BM_DockConstruction)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SliderMoveRunsTheChain)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateHome(home))
        return 1;
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise();
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0 * 8);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    {
        // Declared after app, so the window is destroyed first; widgets must not outlive the
        // QApplication.
        std::unique_ptr<HDRMainWindow> window;
        {
            QuietStdout quiet; // the construction's timing lines
            window = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("bench"));
        }
        window->setGeometry(0, 0, 1920, 1080);
        window->show();
        CExposureSeries *series = bench::makeGradientSeries();
        if (!series)
            return 1;
        window->setExposureSeries(series);
        window->m_pImagePreview->show();
        g_window = window.get();
        const int rc = bench::runBenchmarks(argc, argv);
        g_window = nullptr;
        return rc;
    }
}
