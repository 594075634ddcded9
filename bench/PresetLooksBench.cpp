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
// name.
#include "BenchCpu.h"
#include "BenchHome.h"
#include "BenchMain.h"

#include "CPostProcessing.h"
#include "LookRunner.h"
#include "LookScenes.h"
#include "PostProcessedPreview.h"
#include "engine/MP_buffers.h"
#include "engine/MP_init.h"
#include "engine/MP_limits.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>

#include <random>
#include <vector>

namespace {

// The landscape scene at `width` x `height`: drawn at a fifth of the size,
// enlarged bilinearly, with fixed noise of +-300 levels for the fine detail a
// photograph has.
std::vector<std::uint16_t> benchPicture(int width, int height)
{
    const int sw = std::max(2, width / 5), sh = std::max(2, height / 5);
    const Looks::SScene scene = Looks::ReferenceScenes(sw, sh)[1];
    std::vector<std::uint16_t> out(std::size_t(width) * std::size_t(height) * 3);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> noise(-300, 300);
    for (int y = 0; y < height; ++y) {
        const float fy = std::min(float(sh - 1), (float(y) + 0.5f) * float(sh) / float(height) - 0.5f);
        const int y0 = std::max(0, int(fy)), y1 = std::min(sh - 1, y0 + 1);
        const float ty = std::max(0.0f, fy - float(y0));
        for (int x = 0; x < width; ++x) {
            const float fx = std::min(float(sw - 1), (float(x) + 0.5f) * float(sw) / float(width) - 0.5f);
            const int x0 = std::max(0, int(fx)), x1 = std::min(sw - 1, x0 + 1);
            const float tx = std::max(0.0f, fx - float(x0));
            for (int c = 0; c < 3; ++c) {
                const auto at = [&](int xx, int yy) {
                    return float(scene.pixels[(std::size_t(yy) * std::size_t(sw) + std::size_t(xx)) * 3 + std::size_t(c)]);
                };
                const float v = (at(x0, y0) * (1.0f - tx) + at(x1, y0) * tx) * (1.0f - ty) +
                                (at(x0, y1) * (1.0f - tx) + at(x1, y1) * tx) * ty;
                out[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3 + std::size_t(c)] =
                    std::uint16_t(std::clamp(int(v) + noise(rng), 0, 65535));
            }
        }
    }
    return out;
}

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
    Looks::LoadAllTextures(programFolder);
    std::vector<Looks::SPreset> presets = Looks::ReadSystemPresets(presetFolder);
    SPictures pictures;
    pictures.photo = benchPicture(6000, 4000);
    pictures.frame = benchPicture(1920, 1080);
    std::printf("in memory, %d engine threads, %zu presets from %s\n", QThread::idealThreadCount(), presets.size(),
                qPrintable(presetFolder));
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
