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
// VERDANE_BENCH_PREVIEW=1 runs each Verdane chain as a slider drag in the
// preview mode does: on the 1224 x 816 working picture scaled from the
// 6000 x 4000 photo, the chain told the full size (so that its radii scale
// as in the program), 20 runs each.
// VERDANE_BENCH_HASH=1 also prints "hash <tab> FILE <tab> 16 hex digits" for
// each preset, FNV-1a over the 16-bit values of its last run's picture, so
// that two builds can be shown to give the same bits.
// VERDANE_BENCH_STEPS=1 prints "steps <tab> FILE" and then the kernel
// runner's line of each step of the preset's last run (its time in ms and
// its kernel).
#include "bench/BenchCpu.h"
#include "bench/BenchScene.h"
#include "bench/BenchHome.h"
#include "bench/BenchMain.h"

#include "postprocessing/CPostProcessing.h"
#include "tools/looks/LookRunner.h"
#include "tools/looks/LookScenes.h"
#include "postprocessing/PostProcessedPreview.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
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
    std::vector<std::uint16_t> working; // 1224 x 816, the photo's preview-mode picture
};

constexpr int kWorkingWidth = 1224, kWorkingHeight = 816;

void runPreset(benchmark::State &state, const Looks::SPreset &preset, const SPictures &pictures)
{
    const bool video = preset.edition == QLatin1String("cinavo");
    const bool working = !video && !pictures.working.empty();
    const int fullWidth = video ? 1920 : 6000, fullHeight = video ? 1080 : 4000;
    const int w = working ? kWorkingWidth : fullWidth, h = working ? kWorkingHeight : fullHeight;
    const std::vector<std::uint16_t> &source = video ? pictures.frame : (working ? pictures.working : pictures.photo);
    MP_UI_SetVideoEdition(video ? 1 : 0);
    bench::CpuClock clock;
    int failures = 0;
    const bool steps = qEnvironmentVariableIntValue("VERDANE_BENCH_STEPS") != 0;
    std::int64_t left = state.max_iterations;
    for (auto _ : state) {
        state.PauseTiming();
        scalePreviewBuffer(source.data(), QSize(w, h), QSize(w, h));
        // The runner's report of each step, for the last run only.
        const bool report = steps && --left == 0;
        if (report) {
            std::printf("steps\t%s\n", qPrintable(preset.fileName));
            std::fflush(stdout);
            MP_UI_SetVerbose(1);
        }
        state.ResumeTiming();
        clock.start();
        failures += preset.chain->Process(fullWidth, fullHeight, false) != 0 ? 1 : 0;
        clock.stop();
        if (report)
            MP_UI_SetVerbose(0);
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
    state.counters["target_ms"] = video || working ? 40.0 : 1000.0;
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
    const bool preview = qEnvironmentVariableIntValue("VERDANE_BENCH_PREVIEW") != 0;
    if (preview) {
        // Scaled down from the photo as the preview mode makes its picture.
        scalePreviewBuffer(pictures.photo.data(), QSize(6000, 4000), QSize(kWorkingWidth, kWorkingHeight));
        const std::uint16_t *scaled = getPreviewBuffer(false);
        pictures.working.assign(scaled, scaled + std::size_t(kWorkingWidth) * kWorkingHeight * 3);
    }
    std::printf("in memory, %d engine threads, %s paths, %zu presets from %s%s\n", QThread::idealThreadCount(),
                plain ? "plain" : "fast", presets.size(), qPrintable(presetFolder),
                preview ? ", Verdane chains on the 1224 x 816 preview-mode picture" : "");
    for (const Looks::SPreset &p : presets)
        benchmark::RegisterBenchmark(p.fileName.toStdString().c_str(),
                                     [&p, &pictures](benchmark::State &state) { runPreset(state, p, pictures); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(preview ? 20 : 3);
    const int result = bench::runBenchmarks(argc, argv);
    freePreviewBuffers();
    MP_UI_FreeTextureSlots();
    return result;
}
