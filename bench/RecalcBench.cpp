// One real-time recalculation of a 24-megapixel series in the main window,
// from a slider change in the HDR operator dock to the new pixmap in the
// central preview: the operator copied into the series, the merge under the
// busy indicator, the preview, histogram and exposure dock refreshed.
//
// The second benchmark is the same user's step in the presets stage: a
// slider of a post-processing operator in the expert dock, from the slider to
// the chain run on the working image, the new preview pixmap and histogram.
//
// The real main window runs offscreen under a private HOME. Arg 1: preview
// mode (the merge works on the preview image, the usual case while the user
// drags a slider); arg 0: full-size mode (full and preview pass).
#include "bench/BenchMain.h"
#include "app/CApplicationSettings.h"
#include "bench/BenchHome.h"
#include "bench/BenchSeries.h"
#include "model/CExposureSeries.h"
#include "postprocessing/CPostProcessing.h"
#include "mainwindow/HDRMainWindow.h"
#include "gui/HDRSlider.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "docks/operator/HDROperatorDockWidget.h"
#include "docks/operator/_QListWidgetWithContextMenu.h"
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

#include <cstdlib>
#include <memory>

namespace {

using bench::kFullHeight;
using bench::kFullWidth;

HDRMainWindow *g_window = nullptr;

HDRSlider *currentSlider(HDROperatorDockWidget *dock)
{
    const int row = dock->m_pOperatorList->currentRow();
    for (int k = 0; k < HDROperatorDockWidget::kParameterRows; ++k)
        if (HDRSlider *slider = dock->parameterSlider(row, k))
            return slider;
    return nullptr;
}

void BM_RealTimeSliderToPreviewPixmap(benchmark::State &state)
{
    const bool previewMode = state.range(0) != 0;
    HDRMainWindow &window = *g_window;
    getApplicationSettings()->m_bPreviewMode = previewMode;
    getApplicationSettings()->m_bRealTimeMode = true;
    auto *dock = qobject_cast<HDROperatorDockWidget *>(window.m_pHDROperatorDock);
    auto *preview = qobject_cast<HDRImagePreview *>(window.m_pImagePreview);
    HDRSlider *slider = dock ? currentSlider(dock) : nullptr;
    if (!slider || !preview || !window.m_pExposureSeries) {
        state.SkipWithError("no operator slider, preview or series");
        return;
    }
    // Bring the series to the mode's result first.
    window.forceRecalcHDR(true, false);
    const int low = slider->minimum(), high = slider->maximum();
    for (auto _ : state) {
        // The slider's new position (what a drag step writes), then the
        // dock's reaction to it, which ends in the main window.
        slider->setValueSilently(slider->value() == high ? low : high);
        const qint64 before = preview->label()->pixmap().cacheKey();
        dock->parameterSliderValueChanged();
        if (preview->label()->pixmap().cacheKey() == before) {
            state.SkipWithError("the preview got no new pixmap");
            break;
        }
    }
    int w = 0, h = 0;
    window.getWorkingSize(&w, &h);
    state.counters["working_Mpixel"] = double(w) * double(h) / 1e6;
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
}

void BM_PresetsStageSliderToPreviewPixmap(benchmark::State &state)
{
    const bool previewMode = state.range(0) != 0;
    HDRMainWindow &window = *g_window;
    getApplicationSettings()->m_bPreviewMode = previewMode;
    getApplicationSettings()->m_bRealTimeMode = true;
    auto *dock = qobject_cast<HDRPostProcessingDockWidget *>(window.m_pPostProcessingDockWidget);
    auto *preview = qobject_cast<HDRImagePreview *>(window.m_pImagePreview);
    if (!dock || !preview || !window.m_pExposureSeries) {
        state.SkipWithError("no expert dock, preview or series");
        return;
    }
    window.forceRecalcHDR(true, false);
    // The presets stage with a look of one exposure operator, as a tile
    // click and an operator added in the expert dock leave it.
    CPostProcessing chain;
    window.updatePostProcessing(&chain, nullptr);
    const QList<QListWidgetItem *> found =
        dock->m_pPostProcessList->findItems(QStringLiteral("Belichtungswert"), Qt::MatchExactly);
    if (found.isEmpty() || !dock->addNewOperator(found.first())) {
        state.SkipWithError("the operator could not be added");
        return;
    }
    HDRSlider *slider = dock->Page(dock->GetOperatorIndexOfRow(0)).Sliders.at(0);
    _QSlider *inner = slider->getSlider();
    const int low = inner->minimum() + (inner->maximum() - inner->minimum()) / 4;
    const int high = inner->maximum() - (inner->maximum() - inner->minimum()) / 4;
    for (auto _ : state) {
        const qint64 before = preview->label()->pixmap().cacheKey();
        inner->setValue(inner->value() == high ? low : high); // the dock reruns the chain
        if (preview->label()->pixmap().cacheKey() == before) {
            state.SkipWithError("the preview got no new pixmap");
            break;
        }
    }
    int w = 0, h = 0;
    window.getWorkingSize(&w, &h);
    window.m_pCurrentPostProcessing = nullptr;
    dock->SetPostProcessing(nullptr);
    window.updateDockWidgets(eHDR);
    state.counters["working_Mpixel"] = double(w) * double(h) / 1e6;
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
}

} // namespace

BENCHMARK(BM_PresetsStageSliderToPreviewPixmap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RealTimeSliderToPreviewPixmap)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The main window writes its per-user folder under HOME: never the real one.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateHome(home))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise();
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(qEnvironmentVariableIsSet("RECALC_BENCH_VERBOSE") ? 1 : 0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0 * 8);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);

    {
        HDRMainWindow window(-1, QString(), QStringLiteral("bench"));
        window.setGeometry(0, 0, 1920, 1080);
        window.show();
        CExposureSeries *series = bench::makeGradientSeries();
        if (!series)
            return 1;
        window.setExposureSeries(series);
        window.m_pImagePreview->show();
        window.updateDockWidgets(eHDR);
        g_window = &window;
        const int rc = bench::runBenchmarks(argc, argv);
        g_window = nullptr;
        return rc;
    }
}
