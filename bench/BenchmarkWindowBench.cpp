// The benchmark window's own measurement, one phase at a time: each run
// places the window's clock inside one phase (1 to 5, 6 = the closing
// animation) and times whole ticks (fill, parameters, operators, frame). The
// counter "Mpix_s" is the rate the window's page shows for that phase,
// from the operator times the window itself summed. Arg 1 of the pair
// selects the device: 0 the processor bands, 1 the OpenCL processor device
// (PoCL); without an OpenCL platform the device runs are skipped with a
// message. Runs offscreen under a private HOME.
#include "bench/BenchMain.h"
#include "bench/BenchHome.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/top/OpenCLManager.h"
#include "windows/benchmark/HDRBenchmarkWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>

namespace {

bool openCLReady()
{
    static const bool ready = [] {
        OpenCLManager *manager = getOpenCLManager();
        if (!manager->loadLibrary())
            return false;
        cl_uint platforms = 0;
        if (manager->clGetPlatformIDs(0, nullptr, &platforms) != CL_SUCCESS || platforms == 0)
            return false;
        return manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) == 0 && manager->init(MP_CALCMODE_OPENCL_CPU) == 0;
    }();
    return ready;
}

void BM_BenchmarkWindowPhase(benchmark::State &state)
{
    const int phase = int(state.range(0));
    const bool device = state.range(1) != 0;
    if (device && !openCLReady()) {
        state.SkipWithError("no OpenCL platform on this machine");
        return;
    }
    MP_UI_SetCalcMode(device ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU);
    HDRBenchmarkWindow window({});
    // Real milliseconds, shifted so that the run stays inside its phase.
    QElapsedTimer real;
    real.start();
    const double shift = 5000.0 * (phase - 1) + 50.0;
    window.setClock([&real, shift] { return double(real.nsecsElapsed()) / 1.0e6 + shift; });
    window.show(); // starts the run at t = 0 and ticks once
    window.setClock([&real, shift] { return double(real.nsecsElapsed()) / 1.0e6 + 2.0 * shift; });
    window.calcView(); // warm-up (device program, first allocations)
    for (auto _ : state)
        window.calcView();
    if (phase <= 5) {
        state.counters["Mpix_s"] =
            HDRBenchmarkWindow::phaseRate(window.phaseCount(phase), window.phaseSumMs(phase));
    }
    state.counters["t_end_ms"] = window.elapsedMs();
    state.SetItemsProcessed(int64_t(state.iterations()) * HDRBenchmarkWindow::kSide * HDRBenchmarkWindow::kSide);
    window.hide();
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
}

BENCHMARK(BM_BenchmarkWindowPhase)
    ->ArgsProduct({{1, 2, 3, 4, 5, 6}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1.0);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateHome(home))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    return bench::runBenchmarks(argc, argv);
}
