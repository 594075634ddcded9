// Loading 8 files of 24 megapixels (16-bit TIFF, written once into a private
// folder) through the image load threads, with one thread per wave and with
// the ideal thread count. "speedup" is the one-thread time divided by the
// time of the run.
//
// For bench/decode_vs_peers.sh (whole processes):
//   LoadBench --decode IN [--threads N] [--no-camera-match]
//       decodes IN once as the series' load threads do (16-bit RGB TIFF
//       straight into RGB48; RAW with the embedded preview's luminance, as
//       camera-display matching is on at start, unless --no-camera-match)
//   LoadBench --write-tiff OUT none|lzw|deflate|packbits
//       writes the 6000 x 4000 16-bit test picture with that compression
//
// What the guards of loading and saving cost: one of those files loaded
// through the program's loader (header read and size check first) against
// FreeImage alone, and a result TIFF written through the checked writer
// (every write checked, flushed to the disk, read back, renamed) against
// FreeImage_Save alone.
#include "bench/BenchMain.h"
#include "model/CExposure.h"
#include "model/CImageFile.h"
#include "model/CImageLoadThread.h"
#include "model/export/CResultSaver.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kFiles = 8;
constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// The test picture: a pattern with a little noise in its low byte.
FIBITMAP *testPicture()
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    unsigned seed = 99;
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<unsigned short *>(FreeImage_GetScanLine(bitmap, y));
        for (int i = 0; i < kWidth * 3; ++i) {
            seed = seed * 1103515245u + 12345u;
            row[i] = static_cast<unsigned short>((i * 11 + y * 7) ^ (seed >> 24));
        }
    }
    return bitmap;
}

struct Files {
    QTemporaryDir dir;
    QStringList paths;
    Files()
    {
        FIBITMAP *bitmap = testPicture();
        for (int i = 0; i < kFiles; ++i) {
            const QString path = dir.filePath(QStringLiteral("exposure %1.tif").arg(i));
            FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
            paths << path;
        }
        FreeImage_Unload(bitmap);
    }
};

Files &files()
{
    static Files f;
    return f;
}

double g_oneThreadSeconds = 0;

void BM_LoadEightTiffs(benchmark::State &state)
{
    const int limit = int(state.range(0));
    Files &f = files();
    double total = 0;
    for (auto _ : state) {
        CImageLoader loader;
        loader.SetThreadLimit(limit);
        for (const QString &path : f.paths)
            loader.AddFile(path, true);
        const double t0 = MP_getTimeStamp();
        loader.Run();
        total += MP_getElapsedMs(t0) / 1000.0;
        for (FIBITMAP *b : loader.Bitmaps())
            if (b)
                FreeImage_Unload(b);
        loader.DeleteThreads();
    }
    const double seconds = total / double(state.iterations());
    if (limit == 1)
        g_oneThreadSeconds = seconds;
    if (g_oneThreadSeconds > 0)
        state.counters["speedup"] = g_oneThreadSeconds / seconds;
    state.SetItemsProcessed(state.iterations() * int64_t(kFiles) * kWidth * kHeight);
}

void BM_LoadOneTiff(benchmark::State &state)
{
    const bool guarded = state.range(0) != 0;
    const QString path = files().paths.first();
    const QByteArray native = QFile::encodeName(path);
    for (auto _ : state) {
        FIBITMAP *b = guarded ? CImageFile::LoadImageToFiBitmap(path, nullptr)
                              : FreeImage_Load(FIF_TIFF, native.constData(), 0);
        benchmark::DoNotOptimize(b);
        if (b)
            FreeImage_Unload(b);
    }
    state.SetLabel(guarded ? "program's loader" : "FreeImage_Load");
}

// One file into a ready exposure (full image, pre-processing, preview):
// what a user waits for per file. Run it under `taskset -c 0` for the
// one-core figure.
void BM_LoadIntoExposure(benchmark::State &state)
{
    const QString path = files().paths.first();
    for (auto _ : state) {
        std::unique_ptr<CExposure> exposure = LoadExposureFile(path);
        benchmark::DoNotOptimize(exposure->m_pImage);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}

void BM_WriteResultTiff(benchmark::State &state)
{
    const bool checked = state.range(0) != 0;
    const QString path = files().dir.filePath(QStringLiteral("result.tiff"));
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(files().paths.first(), nullptr);
    for (auto _ : state) {
        const bool ok = checked ? CResultSaver::WriteBitmapFile(FIF_TIFF, bitmap, path, TIFF_NONE)
                                : FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
        benchmark::DoNotOptimize(ok);
    }
    FreeImage_Unload(bitmap);
    state.SetLabel(checked ? "checked writer" : "FreeImage_Save");
}
} // namespace

BENCHMARK(BM_LoadOneTiff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_LoadIntoExposure)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_WriteResultTiff)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_LoadEightTiffs)->Arg(1)->Arg(QThread::idealThreadCount())->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

namespace {
// One file through one load thread, as a whole process; 0 when it decoded.
int decodeOnce(const QString &path, int threads)
{
    MP_UI_InitEngine("", threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    const double start = MP_getTimeStamp();
    CImageLoader loader;
    loader.SetThreadLimit(1);
    loader.SetDirectRGB48(true);
    loader.AddFile(QFileInfo(path).absoluteFilePath(), true);
    loader.Run();
    FIBITMAP *bitmap = loader.Bitmaps().value(0, nullptr);
    std::uint16_t *rgb48 = loader.TakeRGB48(0);
    const double ms = MP_getElapsedMs(start);
    if (!bitmap) {
        std::fprintf(stderr, "%s: not decoded\n", qPrintable(path));
        return 1;
    }
    std::fprintf(stderr, "threads %d: %u x %u decoded in %.0f ms (%s)\n", threads, FreeImage_GetWidth(bitmap),
                 FreeImage_GetHeight(bitmap), ms, rgb48 ? "straight into RGB48" : "FreeImage bitmap");
    FreeImage_Unload(bitmap);
    std::free(rgb48);
    return 0;
}

int writeTiff(const char *path, const char *compression)
{
    const std::pair<const char *, int> flags[] = {
        {"none", TIFF_NONE}, {"lzw", TIFF_LZW}, {"deflate", TIFF_DEFLATE}, {"packbits", TIFF_PACKBITS}};
    for (const auto &[name, flag] : flags)
        if (std::strcmp(compression, name) == 0) {
            FIBITMAP *bitmap = testPicture();
            const bool written = FreeImage_Save(FIF_TIFF, bitmap, path, flag);
            FreeImage_Unload(bitmap);
            return written ? 0 : 1;
        }
    return 2;
}

int usage()
{
    std::fprintf(stderr, "usage: LoadBench [--decode IN [--threads N] [--no-camera-match] | --write-tiff OUT "
                         "none|lzw|deflate|packbits] [benchmark options]\n");
    return 2;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FreeImage_Initialise();
    if (argc >= 2 && std::strcmp(argv[1], "--write-tiff") == 0) {
        const int result = argc == 4 ? writeTiff(argv[2], argv[3]) : 2;
        return result == 2 ? usage() : result;
    }
    if (argc >= 3 && std::strcmp(argv[1], "--decode") == 0) {
        int threads = QThread::idealThreadCount();
        for (int i = 3; i < argc; ++i) {
            if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc)
                threads = std::atoi(argv[++i]);
            else if (std::strcmp(argv[i], "--no-camera-match") == 0)
                CImageFile::SetCameraDisplayMatch(false);
            else
                return usage();
        }
        return threads < 1 ? usage() : decodeOnce(QString::fromLocal8Bit(argv[2]), threads);
    }
    return bench::runBenchmarks(argc, argv);
}
