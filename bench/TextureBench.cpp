// The system texture set as the build generates it beside the programs:
// every group switched on, loaded from the program folder's small compressed
// pictures and stretched to the slots' sizes. Two cases: every slot of the
// set requested (the worst case, what a full set of texture operators would
// ask for) and the slots requested by the loader itself plus those of the
// texture sliders of the built-in definitions so far. The texture memory
// afterwards is reported as the counter "MB". Also the seamless texture
// creation of one 1024 x 1024 user texture by its two quick methods.
#include "BenchMain.h"
#include "BenchHome.h"

#include "engine/MP_buffers.h"
#include "engine/MP_init.h"
#include "engine/MP_limits.h"
#include "windows/textures/CSeamlessTexture.h"
#include "windows/textures/CTextureFiles.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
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

void LoadSet(benchmark::State &state, bool everySlot)
{
    const TextureFiles::STextureFolders folders{QDir::currentPath() + QStringLiteral("/user/"), g_programFolder};
    for (auto _ : state) {
        state.PauseTiming();
        MP_UI_FreeTextureSlots();
        MP_UI_InitTextureSlots();
        if (everySlot) {
            for (const TextureFiles::STextureEntry &e : TextureFiles::SystemTextureSet())
                MP_UI_SetTextureSlotRequested(e.slot, 1);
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
        TextureFiles::LoadSystemTextures(folders, AllGroups(), 0);
    }
    state.counters["MB"] = MP_UI_GetTextureMemory() / 1048576.0;
}

void BM_LoadWholeSet(benchmark::State &state) { LoadSet(state, true); }
void BM_LoadRequestedSlots(benchmark::State &state) { LoadSet(state, false); }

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
BENCHMARK(BM_SeamlessSymmetry)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SeamlessRadial)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The program folder of the generated set, fixed before the private home
    // becomes the working folder.
    g_programFolder = QStringLiteral(VERDANE_PROGRAM_BIN);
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
