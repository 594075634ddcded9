// The chain of every system preset on the picture size its edition is made
// for: a Verdane preset on a 24-megapixel picture (6000 x 4000), a Cinavo
// preset on a 1920 x 1080 video frame, in memory, on all cores
// (QThread::idealThreadCount() engine threads), with the system texture set
// as the build draws it loaded (every group on, as after importing the
// system-textures add-on). Targets: at most 1.0 s a Verdane chain, 40 ms a
// Cinavo chain. The picture is the landscape reference scene of the looks
// tool, drawn small and enlarged, with fixed noise; every iteration starts
// from a fresh copy of it (copied outside the timed part). The chain runs as
// when a preset is applied (a full run, not a tile's).
//
// VERDANE_BENCH_PRESETS names another folder of preset files (to time
// single operators, for instance); --benchmark_filter picks presets by file
// name. VERDANE_BENCH_PLAIN=1 runs the engine's plain loops instead of its
// fast paths (the same results), for a before and after in one build.
// VERDANE_BENCH_HASH=1 also prints "hash <tab> FILE <tab> 16 hex digits" for
// each preset, FNV-1a over the 16-bit values of its last run's picture, so
// that two builds can be shown to give the same bits.
#include "BenchCpu.h"
#include "BenchScene.h"
#include "BenchHome.h"
#include "BenchMain.h"

#include "CPostProcessing.h"
#include "LookRunner.h"
#include "LookScenes.h"
#include "PostProcessedPreview.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/MP_init.h"
#include "engine/settings/MP_limits.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

struct SPictures
{
    std::vector<std::uint16_t> photo; // 6000 x 4000
    std::vector<std::uint16_t> frame; // 1920 x 1080
};

void runPreset(benchmark::State &state, const Looks::SPreset &preset, const SPictures &pictures)
{
    const bool video = preset.edition == QLatin1String("cinavo");
    const int w = video ? 1920 : 6000, h = video ? 1080 : 4000;
    const std::vector<std::uint16_t> &source = video ? pictures.frame : pictures.photo;
    MP_UI_SetVideoEdition(video ? 1 : 0);
    bench::CpuClock clock;
    int failures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scalePreviewBuffer(source.data(), QSize(w, h), QSize(w, h));
        state.ResumeTiming();
        clock.start();
        failures += preset.chain->Process(w, h, false) != 0 ? 1 : 0;
        clock.stop();
    }
    clock.report(state);
    if (qEnvironmentVariableIntValue("VERDANE_BENCH_HASH") != 0) {
        const std::uint16_t *result = getPreviewBuffer(false);
        std::uint64_t hash = 14695981039346656037ull;
        for (std::size_t i = 0; result && i < source.size(); ++i) {
            hash ^= result[i];
            hash *= 1099511628211ull;
        }
        std::printf("hash\t%s\t%016llx\n", qPrintable(preset.fileName), static_cast<unsigned long long>(hash));
    }
    state.counters["failed_runs"] = failures;
    state.counters["target_ms"] = video ? 40.0 : 1000.0;
    state.SetItemsProcessed(state.iterations() * std::int64_t(w) * h);
    MP_UI_SetVideoEdition(0);
}

} // namespace

int main(int argc, char **argv)
{
    const QString programFolder = QStringLiteral(VERDANE_PROGRAM_BIN);
    const QString presetFolder = qEnvironmentVariableIsSet("VERDANE_BENCH_PRESETS")
                                     ? qEnvironmentVariable("VERDANE_BENCH_PRESETS")
                                     : QStringLiteral(VERDANE_SOURCE_DIR "/resources/presets");
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateHome(home))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise();
    Looks::StartEngine(QThread::idealThreadCount());
    Looks::LoadFreshProfileTextures(programFolder); // as a new user starts the program
    const bool plain = qEnvironmentVariableIntValue("VERDANE_BENCH_PLAIN") != 0;
    MP_setFastPaths(!plain);
    std::vector<Looks::SPreset> presets = Looks::ReadSystemPresets(presetFolder);
    SPictures pictures;
    pictures.photo = bench::scenePicture(6000, 4000);
    pictures.frame = bench::scenePicture(1920, 1080);
    std::printf("in memory, %d engine threads, %s paths, %zu presets from %s\n", QThread::idealThreadCount(),
                plain ? "plain" : "fast", presets.size(), qPrintable(presetFolder));
    for (const Looks::SPreset &p : presets)
        benchmark::RegisterBenchmark(p.fileName.toStdString().c_str(),
                                     [&p, &pictures](benchmark::State &state) { runPreset(state, p, pictures); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(3);
    const int result = bench::runBenchmarks(argc, argv);
    freePreviewBuffers();
    MP_UI_FreeTextureSlots();
    return result;
}
