// The system texture set as the build draws it beside the programs (one
// picture per file at its slot's size), every group switched on, loaded
// through the loader's own path. Three cases: every slot of the set
// requested (the worst case); the slots the loader marks itself plus those
// of the texture sliders of the first definitions (68..99, 660..677,
// 950..979), as measured before; and the load with the first picture, the
// slots the post-processing dock requests for the built-in definitions
// (every texture slider of a definition it accepts) plus those the loader
// marks itself. The texture memory afterwards is reported as the counter
// "MB", the slots that hold a picture as "slots", the processor time of the
// whole process (all threads) as "cpu_ms". VERDANE_BENCH_PROGRAM_FOLDER
// names the program folder of another set (an earlier build's, to compare).
// Also the seamless texture creation of one 1024 x 1024 user texture by its
// two quick methods.
#include "bench/BenchCpu.h"
#include "bench/BenchMain.h"
#include "bench/BenchHome.h"

#include "docks/postprocessing/CPPOperatorDefinitions.h"

#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "windows/textures/CSeamlessTexture.h"
#include "windows/textures/CTextureFiles.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDomDocument>
#include <QFile>
#include <QThread>

#include <random>
#include <vector>

namespace {

QString g_programFolder;

TextureFiles::STextureGroups AllGroups()
{
    TextureFiles::STextureGroups g;
    g.g2d = g.cd0 = g.cd2 = g.an = g.nat = g.li = true;
    return g;
}

// The slots of every texture slider of the definitions the dock accepts.
std::vector<int> DockRequestedSlots()
{
    std::vector<int> wanted;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return wanted;
    CPPOperatorDefinitionReader reader;
    for (const SPPOperatorDefinition &def : reader.Read(document, nullptr))
        for (const SPPControl &c : def.Controls[SPPControl::eSlider])
            if (c.bHasTexture)
                for (int s = std::max(0, c.iMin); s <= std::min(c.iMax, 1279); ++s)
                    wanted.push_back(s);
    return wanted;
}

enum class Requested { EverySlot, SlidersSoFar, FirstPicture };

void LoadSet(benchmark::State &state, Requested requested)
{
    const std::vector<int> dockSlots = DockRequestedSlots();
    bench::CpuClock clock;
    const TextureFiles::STextureFolders folders{QDir::currentPath() + QStringLiteral("/user/"), g_programFolder};
    for (auto _ : state) {
        state.PauseTiming();
        MP_UI_FreeTextureSlots();
        MP_UI_InitTextureSlots();
        if (requested == Requested::EverySlot) {
            for (const TextureFiles::STextureEntry &e : TextureFiles::SystemTextureSet())
                MP_UI_SetTextureSlotRequested(e.slot, 1);
        } else if (requested == Requested::FirstPicture) {
            for (int s : dockSlots)
                MP_UI_SetTextureSlotRequested(s, 1);
        } else {
            // The texture sliders of the built-in definitions so far.
            for (int s = 68; s <= 99; ++s)
                MP_UI_SetTextureSlotRequested(s, 1);
            for (int s = 660; s <= 677; ++s)
                MP_UI_SetTextureSlotRequested(s, 1);
            for (int s = 950; s <= 979; ++s)
                MP_UI_SetTextureSlotRequested(s, 1);
        }
        state.ResumeTiming();
        clock.start();
        TextureFiles::LoadSystemTextures(folders, AllGroups(), 0);
        clock.stop();
    }
    clock.report(state);
    state.counters["MB"] = MP_UI_GetTextureMemory() / 1048576.0;
    int filled = 0;
    for (int s = 0; s < 1280; ++s)
        filled += MP_UI_GetTextureSlotBuffer(s) ? 1 : 0;
    state.counters["slots"] = filled;
}

void BM_LoadWholeSet(benchmark::State &state) { LoadSet(state, Requested::EverySlot); }
void BM_LoadRequestedSlots(benchmark::State &state) { LoadSet(state, Requested::SlidersSoFar); }
void BM_LoadWithFirstPicture(benchmark::State &state) { LoadSet(state, Requested::FirstPicture); }

void Match(benchmark::State &state, int method)
{
    const size_t values = size_t(SeamlessTexture::kSide) * SeamlessTexture::kSide * 3;
    std::vector<std::uint16_t> source(values), a(values), b(values);
    std::mt19937 rng(5);
    for (auto &v : source)
        v = std::uint16_t(rng());
    for (auto _ : state) {
        a = source;
        if (method == SeamlessTexture::eSymmetry)
            SeamlessTexture::MatchSymmetry(a.data(), b.data());
        else
            SeamlessTexture::MatchRadial(a.data(), b.data());
        benchmark::DoNotOptimize(a.data());
    }
}

void BM_SeamlessSymmetry(benchmark::State &state) { Match(state, SeamlessTexture::eSymmetry); }
void BM_SeamlessRadial(benchmark::State &state) { Match(state, SeamlessTexture::eRadial); }

} // namespace

BENCHMARK(BM_LoadWholeSet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_LoadRequestedSlots)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_LoadWithFirstPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_SeamlessSymmetry)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeamlessRadial)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The program folder of the set, fixed before the private home becomes
    // the working folder.
    g_programFolder = qEnvironmentVariableIsSet("VERDANE_BENCH_PROGRAM_FOLDER")
                          ? qEnvironmentVariable("VERDANE_BENCH_PROGRAM_FOLDER")
                          : QStringLiteral(VERDANE_PROGRAM_BIN);
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateHome(home))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise();
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    const int rc = bench::runBenchmarks(argc, argv);
    MP_UI_FreeTextureSlots();
    return rc;
}
