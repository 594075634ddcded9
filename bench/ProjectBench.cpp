// Saving and reopening a project of three 6000 x 4000 exposures in the real
// main window, offscreen under a private HOME: the atomic project writer with
// every participant (the series' data files compressed in parallel), and the
// series' reading of those files back into a fresh series.
//
// With VERDANE_PROJECT_BENCH_RAW=<file> the program also writes the raw data
// the project stores (the three RGB48 images and their signed weight maps,
// one after the other) to that file, so that bench/project_vs_zstd_gzip.sh
// can run general-purpose compressors on the same bytes.
#include "bench/BenchMain.h"
#include "bench/BenchHome.h"
#include "app/CApplicationSettings.h"
#include "model/CDataBuffer.h"
#include "model/CExposureSeries.h"
#include "mainwindow/HDRMainWindow.h"
#include "app/IProject.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <random>

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;
constexpr int kPreviewWidth = 1224;
constexpr int kPreviewHeight = 816;
constexpr int kExposures = 3;

// Set by main just before the benchmarks run and cleared right after them, because a benchmark
// function receives nothing but its state. BM_SaveProject and BM_ReopenProjectData use it without
// a null check, so they can only run from inside that stretch of main.
HDRMainWindow *g_window = nullptr;
QString g_projectPath;

// A photograph-like picture: smooth light with fine seeded noise (sensor
// grain), brighter for each exposure.
void fillPicture(std::uint16_t *image, int w, int h, int exposure, std::uint32_t seed)
{
    // The output of mt19937 for a given seed is fixed by the C++ standard, and the plain remainder
    // below avoids the distributions, whose results differ between libraries. The same bytes are
    // therefore compressed in every run, which keeps the ratios comparable.
    std::mt19937 noise(seed);
    const double gain = 0.5 + 0.5 * exposure;
    for (int y = 0; y < h; ++y) {
        std::uint16_t *row = image + std::size_t(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            // Light is strongest at the top right. There exposure 2 has gain 1.5 and light just
            // under 1.5 * 0.75 = 1.125, so its third channel (factor 1.0) passes 65535 while its
            // first (factor 0.8) stays near 59000. The clamp below cuts such values; converting
            // them unclamped to 16 bits would be undefined.
            const double light = gain * (0.25 + 0.5 * double(x) / w * double(h - y) / h);
            for (int c = 0; c < 3; ++c) {
                const double v = 65535.0 * light * (0.8 + 0.1 * c) + double(int(noise() % 257) - 128);
                row[x * 3 + c] = std::uint16_t(std::clamp(v, 0.0, 65535.0));
            }
        }
    }
}

// The caller receives a plain pointer, or null when an exposure cannot be allocated. In that case
// the failed exposure is deleted separately, as it has not been appended to the series yet.
CExposureSeries *makeSeries()
{
    auto *series = new CExposureSeries;
    for (int i = 0; i < kExposures; ++i) {
        auto *e = new CExposure;
        // Allocate takes no sizes, so all four are set before it is called, and the two pictures
        // are filled only after it succeeds.
        e->m_iWidth = kWidth;
        e->m_iHeight = kHeight;
        e->m_iPreviewWidth = kPreviewWidth;
        e->m_iPreviewHeight = kPreviewHeight;
        if (!e->Allocate()) {
            delete e;
            delete series;
            return nullptr;
        }
        fillPicture(e->m_pImage, kWidth, kHeight, i, 17u + unsigned(i));
        fillPicture(e->m_pPreviewImage, kPreviewWidth, kPreviewHeight, i, 99u + unsigned(i));
        // The weights run through -1, 0 and 1 with a period of three: for exposure 0, pixels 0, 1
        // and 2 give 0, 7 and 14, with remainders 0, 1 and 2. Exposure 1 starts at 0 instead. As
        // 6000 is divisible by three, each row repeats the one above.
        for (std::int64_t p = 0; p < std::int64_t(kWidth) * kHeight; ++p)
            e->m_pSignedWeightMap[p] = std::int16_t((p * 7 + i) % 3 - 1);
        e->m_strFilePath = QStringLiteral("/bench/exposure%1.tif").arg(i);
        e->m_strFileName = QStringLiteral("exposure%1.tif").arg(i);
        e->AvgLuminance = 0.2f + 0.2f * float(i);
        e->ExposureValue = float(i - 1);
        e->GlobalWeight = 1.0f;
        e->Active = true;
        series->m_vecExposures.append(e);
    }
    series->m_iWidth = kWidth;
    series->m_iHeight = kHeight;
    series->m_iPreviewWidth = kPreviewWidth;
    series->m_iPreviewHeight = kPreviewHeight;
    // Comes last, when the list of exposures and the sizes of the series are complete.
    series->UpdateMaster();
    return series;
}

// Each pixel takes 6 bytes of RGB48 and 2 bytes of weight, so three exposures make 576,000,000
// bytes. The preview images are not counted, and writeRaw writes the same amount.
constexpr double kRawBytes = double(kWidth) * kHeight * (6 + 2) * kExposures;

// Adds up the file sizes through all subfolders. A missing or empty folder gives 0, which is why
// BM_SaveProject tests the sum before dividing by it.
std::int64_t folderBytes(const QString &folder)
{
    std::int64_t total = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

void BM_SaveProject(benchmark::State &state)
{
    HDRMainWindow &window = *g_window;
    for (auto _ : state) {
        // Every iteration saves to the same path, so those after the first save over an existing
        // project. The last one stays on disk for BM_ReopenProjectData.
        window.m_strProjectPath = g_projectPath;
        if (!window.writeProjectFile()) {
            state.SkipWithError("the project was not written");
            break;
        }
    }
    // Measured after the loop, so that walking the folder is not timed. Only the data folder
    // counts, not the project file itself.
    const double onDisk = double(folderBytes(window.projectDataFolder()));
    state.counters["raw_MB"] = kRawBytes / 1e6;
    state.counters["disk_MB"] = onDisk / 1e6;
    state.counters["ratio"] = onDisk > 0 ? kRawBytes / onDisk : 0.0;
    // Throughput is given in uncompressed bytes, so a better compression ratio does not by itself
    // make the rate look lower.
    state.SetBytesProcessed(state.iterations() * std::int64_t(kRawBytes));
}

// Reads what BM_SaveProject left at g_projectPath, so that benchmark has to run first in the same
// process.
void BM_ReopenProjectData(benchmark::State &state)
{
    const QString data = QDir(g_window->projectDataFolder()).absolutePath();
    for (auto _ : state) {
        QSettings settings(g_projectPath, QSettings::IniFormat);
        // A new series for each iteration, so nothing from an earlier load is reused. Its
        // construction and destruction are part of the measured time.
        CExposureSeries series;
        try {
            series.LoadProject(&settings, data);
        } catch (...) {
            state.SkipWithError("the project did not load");
            break;
        }
        // A load that ends without an exception but brings back too few exposures would otherwise
        // count as a fast result.
        if (series.Count() != kExposures) {
            state.SkipWithError("exposures missing after loading");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(kRawBytes));
}

void writeRaw(const QString &path, const CExposureSeries &series)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    for (const CExposure *e : series.m_vecExposures)
        file.write(reinterpret_cast<const char *>(e->m_pImage), qint64(kWidth) * kHeight * 6);
    for (const CExposure *e : series.m_vecExposures)
        file.write(reinterpret_cast<const char *>(e->m_pSignedWeightMap), qint64(kWidth) * kHeight * 2);
}

} // namespace

// Benchmarks run in the order of registration, so saving stays ahead of reopening. Real time is
// used because the main thread's CPU time would miss the work of other threads.
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_ReopenProjectData)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    // Done before the application, the engine and the window exist, so that none of them starts
    // with the user's own home.
    if (!bench::usePrivateHome(home))
        return 1;
    // Qt picks its platform plugin while QApplication is constructed; set later, this would have
    // no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise();
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // The program's defaults: compressed project data, parallel jobs and parts.
    MP_UI_SetProjectDataCompression(1);
    MP_UI_SetParallelJobs(1);
    SetDataBufferParallel(true);
    MP_UI_SetSaveUndoWithProject(0);
    {
        // The inner block destroys the window before the application object and the temporary
        // folder, both of which it needs while it lives.
        HDRMainWindow window(-1, QString(), QStringLiteral("bench"));
        CExposureSeries *series = makeSeries();
        if (!series)
            return 1;
        window.setExposureSeries(series);
        window.saveProjectAsAct->setEnabled(true);
        g_projectPath = home.path() + QStringLiteral("/projects/bench.verdaneProject");
        // Runs before the benchmarks, so the extra file is in no timing. An unset or empty
        // variable skips it.
        if (const QByteArray raw = qgetenv("VERDANE_PROJECT_BENCH_RAW"); !raw.isEmpty())
            writeRaw(QString::fromLocal8Bit(raw), *series);
        g_window = &window;
        const int rc = bench::runBenchmarks(argc, argv);
        g_window = nullptr;
        return rc;
    }
}
