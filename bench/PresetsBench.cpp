// The presets dock's two costly paths:
// - one step of its 20 ms timer, which draws two tile pictures (here two
//   tiles with a five-operator chain each) from the preview image of a
//   6000 x 4000 series;
// - one full-size gallery picture: a 6000 x 4000 RGB48 result written as
//   JPEG through the result writer, as the gallery's renderResultForSave
//   does (quality of the options, 90 by default).
//
// Runs offscreen under a private HOME and program folder. With the
// environment variable PRESETS_BENCH_TIFF set, the gallery picture is also
// written there as a 16-bit TIFF first, so that a peer tool can encode the
// same picture (bench/gallery_jpeg_vs_imagemagick.sh).
#include "bench/BenchHome.h"
#include "bench/BenchMain.h"
#include "model/CExposureSeries.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "model/export/CResultSaver.h"
#include "docks/info/HDRExposureLabel.h"
#include "docks/presets/HDRPresetGroupBox.h"
#include "docks/presets/HDRPresetsDockWidget.h"

#include <FreeImage.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kFullWidth = 6000;
constexpr int kFullHeight = 4000;
constexpr int kPreviewWidth = 1224; // about the engine's one-megapixel preview
constexpr int kPreviewHeight = 816;

QString g_folder;

// Smooth gradients with a little seeded noise: a photograph's statistics
// matter for the JPEG encoder.
void fillPicture(std::uint16_t *image, int w, int h)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> noise(-800, 800);
    for (int y = 0; y < h; ++y) {
        std::uint16_t *row = image + std::size_t(y) * w * 3;
        for (int x = 0; x < w; ++x) {
            const int base[3] = {int(60000u * unsigned(x) / unsigned(w)), int(60000u * unsigned(y) / unsigned(h)),
                                 20000 + int(20000u * unsigned(x + y) / unsigned(w + h))};
            for (int c = 0; c < 3; ++c)
                row[x * 3 + c] = std::uint16_t(std::clamp(base[c] + noise(random), 0, 65535));
        }
    }
}

// A user preset with five built-in operators.
void writeFiveOperatorPreset(const QString &path, quint32 stamp)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("TimeStamp"), stamp);
    file.setValue(QStringLiteral("DisplayName"), QStringLiteral("Bench"));
    file.setValue(QStringLiteral("Category"), QStringLiteral("user"));
    const struct {
        const char *kernel;
        int type;
        std::vector<std::vector<float>> rows; // one value: slider; two: layer combo
    } operators[] = {
        {"MP_calcPixelExposureValue", 3, {{0.6f}, {0.55f}, {0.0f, 100.0f}}},
        {"MP_calcPixelLocalContrast", 1, {{0.3f}, {0.7f}, {0.0f, 100.0f}, {0.0f, 100.0f}}},
        {"MP_calcPixelLightShadow", 3, {{0.3f}, {0.4f}, {0.5f}, {0.5f}, {0.0f, 100.0f}}},
        {"MP_calcPixelColorVibrance", 4, {{0.5f}, {0.0f}, {0.0f, 100.0f}}},
        {"MP_calcPixelSmartColorVibrance", 4, {{0.7f}, {0.0f}, {0.0f, 100.0f}}},
    };
    int index = 0;
    for (const auto &op : operators) {
        file.beginGroup(QStringLiteral("Operator_%1").arg(index++, 6, 10, QLatin1Char('0')));
        file.setValue(QStringLiteral("Kernel"), QLatin1String(op.kernel));
        file.setValue(QStringLiteral("eType"), op.type);
        file.setValue(QStringLiteral("bActive"), true);
        for (int r = 0; r < int(op.rows.size()); ++r) {
            file.beginGroup(QStringLiteral("Parameter_%1").arg(r));
            const std::vector<float> &values = op.rows[size_t(r)];
            file.setValue(QStringLiteral("eType"), values.size() == 2 ? 5 : 0);
            file.beginWriteArray(QStringLiteral("pfValues"), int(values.size()));
            for (int v = 0; v < int(values.size()); ++v) {
                file.setArrayIndex(v);
                file.setValue(QStringLiteral("uiValue"), quint32(values[size_t(v)] * 1000.0f));
            }
            file.endArray();
            file.endGroup();
        }
        file.endGroup();
    }
}

void BM_PresetTimerStepTwoTiles(benchmark::State &state)
{
    auto *exposure = new CExposure;
    exposure->m_iWidth = kFullWidth;
    exposure->m_iHeight = kFullHeight;
    exposure->m_iPreviewWidth = kPreviewWidth;
    exposure->m_iPreviewHeight = kPreviewHeight;
    if (!exposure->Allocate()) {
        delete exposure;
        state.SkipWithError("no memory for the series");
        return;
    }
    fillPicture(exposure->m_pImage, kFullWidth, kFullHeight);
    fillPicture(exposure->m_pPreviewImage, kPreviewWidth, kPreviewHeight);
    auto series = std::make_unique<CExposureSeries>();
    series->AppendExposure(exposure);
    series->UpdateMaster();
    // The merged result the tiles start from.
    if (!series->Allocate()) {
        state.SkipWithError("no memory for the merged result");
        return;
    }
    fillPicture(series->m_pPreviewImage, kPreviewWidth, kPreviewHeight);

    HDRPresetsDockWidget dock(QStringLiteral("Presets"));
    dock.show();
    if (dock.GetPresetCount() != 3) {
        state.SkipWithError("the presets were not found");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < dock.GetPresetCount(); ++i)
            dock.GetPresetGroupBox(i)->m_bPreviewDone = i == 0; // the system tile is no part of the work
        state.ResumeTiming();
        dock.createOnePreview();
    }
    dock.StopPreviewCalculation();
    if (dock.GetPresetGroupBox(1)->GetLabel()->pixmap().isNull() || dock.GetPresetGroupBox(2)->GetLabel()->pixmap().isNull())
        state.SkipWithError("the step drew fewer than two pictures");
    state.counters["tiles"] = 2;
}

void BM_GalleryJpegFullSize(benchmark::State &state)
{
    std::vector<std::uint16_t> picture(std::size_t(kFullWidth) * kFullHeight * 3);
    fillPicture(picture.data(), kFullWidth, kFullHeight);
    const QByteArray tiff = qgetenv("PRESETS_BENCH_TIFF");
    if (!tiff.isEmpty()) {
        FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kFullWidth, kFullHeight);
        for (int y = 0; y < kFullHeight && bitmap; ++y) {
            auto *line = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, kFullHeight - 1 - y));
            const std::uint16_t *row = picture.data() + std::size_t(y) * kFullWidth * 3;
            for (int x = 0; x < kFullWidth; ++x) {
                line[x].red = row[x * 3];
                line[x].green = row[x * 3 + 1];
                line[x].blue = row[x * 3 + 2];
            }
        }
        if (!bitmap || !FreeImage_Save(FIF_TIFF, bitmap, tiff.constData(), TIFF_NONE)) {
            state.SkipWithError("the TIFF for the peer tool could not be written");
            FreeImage_Unload(bitmap);
            return;
        }
        FreeImage_Unload(bitmap);
    }
    CResultSaver saver;
    const QString path = g_folder + QStringLiteral("/gallery.jpg");
    for (auto _ : state) {
        const ESaveResult result = saver.RenderResultForSave(path, picture.data(), 100, false, nullptr, kFullWidth,
                                                             kFullHeight, QString(), nullptr);
        if (result != ESaveResult::eSaved) {
            state.SkipWithError("the JPEG was not written");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kFullWidth) * kFullHeight);
}

} // namespace

BENCHMARK(BM_PresetTimerStepTwoTiles)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GalleryJpegFullSize)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateFolders(home))
        return 1;
    g_folder = home.path();
    // One system preset (the dock needs one) and two user presets.
    QDir().mkpath(home.path() + QStringLiteral("/settings"));
    QDir().mkpath(home.path() + QStringLiteral("/Verdane 1"));
    {
        QSettings system(home.path() + QStringLiteral("/settings/verdanepp_v2_a.ini"), QSettings::IniFormat);
        system.setValue(QStringLiteral("TimeStamp"), 1);
        system.setValue(QStringLiteral("DisplayName"), QStringLiteral("Empty"));
        system.setValue(QStringLiteral("Category"), QStringLiteral("natural"));
    }
    writeFiveOperatorPreset(home.path() + QStringLiteral("/Verdane 1/verdanepp_vu_000000.ini"), 10);
    writeFiveOperatorPreset(home.path() + QStringLiteral("/Verdane 1/verdanepp_vu_000001.ini"), 11);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FreeImage_Initialise();
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0 * 8);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    return bench::runBenchmarks(argc, argv);
}
