// The RAW adjustment chain (CalcRAWAdjustOnBuffer) on the 24-megapixel RGB48
// picture with all cores: each of EV, temperature, contrast, clarity and
// sharpening alone, and all five together.
//
// Whole-process modes for bench/rawadjust_vs_peers.sh:
//   RawAdjustBench --write-dng OUT.dng W H     the synthetic RGGB DNG of the tests
//   RawAdjustBench --decode IN.dng OUT.tiff    decode through FreeImage/LibRaw, save 16-bit TIFF
//   RawAdjustBench --develop IN.tiff OUT.tiff  the five steps on a 16-bit TIFF
// Each mode's exit status is 0 only when its output was written.
#include "bench/BenchMain.h"
#include "bench/BenchPicture.h"
#include "model/CExposureSeries.h"
#include "model/CImageFile.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "tests/common/SyntheticDng.h"
#include "model/rawadjust/RawAdjustChain.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using D = SRawModuleData;

// One bit for each step, so that steps can be combined; eAll is 1 + 2 + 4 + 8 + 16 = 31. The value
// is also the benchmark's argument and appears in its name, as in steps:31.
enum EStep { eEV = 1, eTemperature = 2, eContrast = 4, eClarity = 8, eSharpen = 16, eAll = 31 };

// Starts from the neutral record and changes only the fields whose bit is set, so a run of a
// single step leaves the other fields neutral.
D record(int steps)
{
    D r = RawAdjustNeutralData();
    if (steps & eEV)
        r.Set(D::eEXPOSE_EV, 0.55f); // +1 EV
    // The field holds a fraction, with 1000 K at 0 and 14500 K at 1; 4500 K becomes 3500 / 13500,
    // about 0.26.
    if (steps & eTemperature)
        r.Set(D::eWHITEBALANCE_TEMPERATURE, (4500.0f - 1000.0f) / 13500.0f); // 4500 K
    if (steps & eContrast)
        r.Set(D::eEXPOSE_CONTRAST, 0.65f); // +30 %
    if (steps & eClarity)
        r.Set(D::eDETAIL_CLARITY, 0.4f); // +60 %
    if (steps & eSharpen)
        r.Set(D::eDENOISE_SHARPEN, 0.3f); // 300 per mille
    return r;
}

void BM_CalcRAWAdjustOnBuffer(benchmark::State &state)
{
    const int w = bench::kPictureWidth, h = bench::kPictureHeight;
    // Static, so the picture is built once and shared by all the step variants. It is only read:
    // results go to the separate buffer, and each iteration starts from the same pixels instead of
    // adjusting an already adjusted picture.
    static const std::vector<unsigned short> source = bench::gradientPicture(w, h, 51);
    std::vector<unsigned short> buffer(source.size());
    const D r = record(int(state.range(0)));
    // Only the size is set. The series holds no exposures here, as the pixels are passed by
    // pointer.
    CExposureSeries series;
    series.m_iWidth = w;
    series.m_iHeight = h;
    for (auto _ : state) {
        const int rc = series.CalcRAWAdjustOnBuffer(r, w, h, source.data(), buffer.data(), -1, 0.0f, 1.0f, 1.0f);
        if (rc != 0)
            state.SkipWithError("the chain failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    // Items are pixels, so the reported rate is pixels per second.
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
}

BENCHMARK(BM_CalcRAWAdjustOnBuffer)
    ->ArgName("steps")
    ->Arg(eEV)
    ->Arg(eTemperature)
    ->Arg(eContrast)
    ->Arg(eClarity)
    ->Arg(eSharpen)
    ->Arg(eAll)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// Accepts a null bitmap and returns false for it, so decode can pass on the loader's result
// unchecked.
bool saveTiff(FIBITMAP *bitmap, const char *path)
{
    return bitmap && FreeImage_Save(FIF_TIFF, bitmap, path, TIFF_NONE);
}

int decode(const char *in, const char *out)
{
    float luminance = -1.0f;
    FIBITMAP *bitmap = CImageFile::LoadImageToFiBitmap(QFile::decodeName(in), &luminance);
    const bool ok = saveTiff(bitmap, out);
    if (bitmap)
        FreeImage_Unload(bitmap);
    return ok ? 0 : 1;
}

int develop(const char *in, const char *out)
{
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, in, 0);
    // The loops below read the rows as FIRGB16, so a bitmap of another type would be misread or
    // read past the end of its rows.
    if (!bitmap || FreeImage_GetImageType(bitmap) != FIT_RGB16) {
        std::fprintf(stderr, "%s is no 16-bit RGB TIFF\n", in);
        return 1;
    }
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    std::vector<unsigned short> image(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &image[(std::size_t(y) * w + x) * 3];
            p[0] = row[x].red;
            p[1] = row[x].green;
            p[2] = row[x].blue;
        }
    }
    // Source and destination are the same buffer, so the picture is adjusted in place, unlike in
    // the benchmark.
    const int rc = RawAdjustOnBuffer(record(eAll), w, h, w, h, image.data(), image.data(), -1, 0.0f, 1.0f, 1.0f);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const unsigned short *p = &image[(std::size_t(y) * w + x) * 3];
            row[x].red = p[0];
            row[x].green = p[1];
            row[x].blue = p[2];
        }
    }
    // The result has gone back into the loaded bitmap, again bottom row first. If the chain
    // failed, the save is skipped and the exit status is 1.
    const bool ok = rc == 0 && saveTiff(bitmap, out);
    FreeImage_Unload(bitmap);
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    FreeImage_Initialise();
    // Handled before the engine starts, as writing the synthetic DNG does not use it.
    if (argc == 5 && std::strcmp(argv[1], "--write-dng") == 0) {
        TestSupport::SDngScene scene;
        // Clearing the lowest bit rounds down to an even size, because the RGGB pattern repeats
        // every two pixels: 4001 becomes 4000. A 1, or text that atoi reads as 0, ends up as 0 and
        // is refused by the test below.
        scene.width = std::atoi(argv[3]) & ~1;
        scene.height = std::atoi(argv[4]) & ~1;
        return scene.width > 1 && scene.height > 1 && TestSupport::writeSyntheticDng(QFile::decodeName(argv[2]), scene)
                   ? 0
                   : 1;
    }
    MP_UI_InitEngine("", QThread::idealThreadCount(), 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0 * 8);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    // Both modes need exactly two file names. With any other number of arguments the call falls
    // through to the benchmarks.
    if (argc == 4 && std::strcmp(argv[1], "--decode") == 0)
        return decode(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--develop") == 0)
        return develop(argv[2], argv[3]);
    return bench::runBenchmarks(argc, argv);
}
