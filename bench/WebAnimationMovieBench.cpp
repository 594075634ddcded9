// The web animation movie of a 6000 x 4000 result: fourteen frames composed,
// their 3 % margin cut (argument 1; 0 = none), letterboxed into 800 x 600,
// written as JPEG with a burnt-in subtitle by the result writer, and packed
// into the QuickTime container. One iteration is one whole movie.
#include "bench/BenchHome.h"
#include "bench/BenchMain.h"
#include "engine/settings/MP_limits.h"
#include "model/export/CResultSaver.h"
#include "model/export/CWebAnimation.h"
#include "model/export/SCropData.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
QString g_folder;

// Writes three 16-bit ramps: red along x, green along y, blue along the diagonal. With shift 1
// (the before picture) they end at 32767, with shift 0 (the after picture) at 65535. The vector
// must already hold kWidth * kHeight * 3 values; nothing is resized here.
void fill(std::vector<std::uint16_t> &picture, int shift)
{
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            std::uint16_t *p = picture.data() + (std::size_t(y) * kWidth + x) * 3;
            // Multiplying before dividing keeps the precision: x = 3000 gives 3000 * 65535 / 5999
            // = 32772, or 16386 with shift 1. The largest product, 9998 * 65535 in the blue ramp,
            // is about 655 million and fits a 32-bit int.
            p[0] = std::uint16_t((x * 65535 / (kWidth - 1)) >> shift);
            p[1] = std::uint16_t((y * 65535 / (kHeight - 1)) >> shift);
            p[2] = std::uint16_t(((x + y) * 65535 / (kWidth + kHeight - 2)) >> shift);
        }
}

void BM_WebAnimationMovie(benchmark::State &state)
{
    using namespace WebAnimation;
    const float margin = state.range(0) ? 0.03f : 0.0f;
    std::vector<std::uint16_t> before(std::size_t(kWidth) * kHeight * 3), after(before.size());
    fill(before, 1);
    fill(after, 0);
    const QSize content = MovieContentSize(kWidth, kHeight);
    // Allocated once, ahead of the timed loop, so that no iteration pays for these buffers. The
    // composite has the size of the source, scaled that of the letterboxed content, canvas that of
    // a movie frame.
    std::vector<std::uint16_t> composite(before.size()), scaled(std::size_t(content.width()) * content.height() * 3),
        canvas(std::size_t(kMovieWidth) * kMovieHeight * 3);
    SCropData crop;
    crop.m_bCropUsed = true;
    crop.m_bTextBottom = true;
    crop.m_bTextBackground = true;
    crop.m_iTextSize = 0;
    crop.strText = QStringLiteral("Abend - Ana");
    CResultSaver saver;
    QStringList frames;
    // Names are padded to four digits, from 0000.jpg on, and stay the same in each iteration, so a
    // later movie writes to the same paths.
    for (int k = 0; k < kFrameCount; ++k)
        frames << g_folder + QStringLiteral("/%1.jpg").arg(k, 4, 10, QLatin1Char('0'));
    const QString movie = g_folder + QStringLiteral("/film.mov");
    for (auto _ : state) {
        for (int k = 0; k < kFrameCount; ++k) {
            ComposeMovieFrame(k, before.data(), after.data(), kWidth, kHeight, margin, composite.data(), scaled.data(),
                              canvas.data());
            if (saver.RenderResultForSave(frames[k], canvas.data(), 80, false, nullptr, kMovieWidth, kMovieHeight,
                                          QString(), &crop)
                != ESaveResult::eSaved) {
                // Returning leaves the timed loop at once, before a movie with a missing frame is
                // packed.
                state.SkipWithError("a frame was not written");
                return;
            }
        }
        if (WriteMovie(movie, frames) != EMovieResult::eWritten) {
            state.SkipWithError("the movie was not written");
            return;
        }
    }
    state.counters["threads"] = MP_UI_GetThreadCount();
}

} // namespace

BENCHMARK(BM_WebAnimationMovie)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateFolders(home))
        return 1;
    // home must outlive the benchmark run: its destructor removes the folder with the frames and
    // the movie.
    g_folder = home.path();
    // The subtitle is painted with Qt's text engine.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FreeImage_Initialise();
    MP_resetSettings(QThread::idealThreadCount(), 1920, 1080);
    // The code is kept so that FreeImage is shut down after the last benchmark and before the
    // return.
    const int rc = bench::runBenchmarks(argc, argv);
    FreeImage_DeInitialise();
    return rc;
}
