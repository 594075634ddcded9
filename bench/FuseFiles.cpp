// Exposure fusion as a whole process, for comparisons with other programs
// on the same files: the program's loader reads the exposures (on the load
// threads, into exposures as the series prepares them), the mid-tone
// weighting operator makes one weight plane per exposure, the integer merge
// blends them (into the last exposure's image) and the checked result
// writer saves a 16-bit TIFF from a bitmap that wraps the result.
//
//   FuseFiles [--threads N] OUT.tif IN1 IN2 [IN3 ...]
//
// --threads sets the engine's thread count and the load threads' wave
// width (default: the ideal thread count, which follows `taskset`). The
// time of each phase goes to standard error; the exit status is 0 only when
// the result was written.
#include "bench/BenchExposures.h"
#include "app/CApplicationSettings.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "engine/shared/MP_tables.h"
#include "model/export/CResultSaver.h"
#include "engine/hdr/MP_hdrcalc.h"
#include "engine/hdr/MP_hdrweight.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void mergeBand(TaskFuncParams job)
{
    static_cast<SHDRCalcData *>(job.shared)->MergeRows(job.ystart, job.yend);
}

struct FlipJob {
    std::uint16_t *rows;
    int width, height;
};

// Swaps rows y and height - 1 - y for y in the band (the upper half only).
void flipBand(TaskFuncParams job)
{
    const FlipJob &f = *static_cast<const FlipJob *>(job.shared);
    const std::size_t words = std::size_t(f.width) * 3;
    for (int y = job.ystart; y < job.yend; ++y)
        std::swap_ranges(f.rows + std::size_t(y) * words, f.rows + std::size_t(y + 1) * words,
                         f.rows + std::size_t(f.height - 1 - y) * words);
}

int usage()
{
    std::fprintf(stderr, "usage: FuseFiles [--threads N] OUT.tif IN1 IN2 [IN3 ...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int threads = QThread::idealThreadCount();
    if (args.size() >= 2 && args[0] == QLatin1String("--threads")) {
        threads = args[1].toInt();
        args = args.mid(2);
    }
    if (threads < 1 || args.size() < 3 || args.size() - 1 > MP_HDR_MAX_ENTRIES)
        return usage();
    const QString out = args[0];
    const QStringList inputs = args.mid(1);

    FreeImage_Initialise();
    MP_UI_InitEngine("", threads, 1920, 1080);
    MP_resetSettings(threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_buildSignedContrastTable(0.5f);
    getApplicationSettings()->m_bPreviewMode = false;

    const double start = MP_getTimeStamp();
    // Loading: decoding on the load threads, then each picture turned into an
    // exposure, as the series does it.
    std::vector<std::unique_ptr<CExposure>> exposures = BenchLoadExposures(inputs, threads);
    if (exposures.empty())
        return 1;
    const int width = exposures[0]->m_iWidth, height = exposures[0]->m_iHeight;
    const double loaded = MP_getElapsedMs(start);

    // Weights: the mid-tone weighting operator (0 at black and white, full at
    // mid grey; n = 1 makes it c^2 of its curve c), one plane per exposure.
    MP_Params params{};
    params.loopstep = 1;
    params.previewscalingfactor = 1.0f;
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.p[1][0] = 0.5f; // bilateral exponent about 1
    params.p[2][0] = 0.5f; // exposure weight W = 1
    params.p[3][0] = 1.0f; // day-night centre
    params.p[5][0] = 1.0f; // level exponent
    for (auto &e : exposures)
        if (MP_calcPixelFastHDRdistance(width, height, e->m_pImage, e->m_pWeightPlane, 6, 2, &params) != 0) {
            std::fprintf(stderr, "weighting failed\n");
            return 1;
        }
    const double weighted = MP_getElapsedMs(start);

    // Merge. MergeRows reads every row of the inputs before it writes that
    // row of its result, so the result goes into the last exposure's image:
    // no fresh 24-megapixel block is faulted in for it.
    auto data = std::make_unique<SHDRCalcData>();
    *data = SHDRCalcData{};
    data->iWidth = width;
    data->iHeight = height;
    for (std::size_t k = 0; k < exposures.size(); ++k) {
        data->pImage[k] = exposures[k]->m_pImage;
        data->pWeight[k] = exposures[k]->m_pWeightPlane;
        data->pWeightMap[k] = exposures[k]->m_pSignedWeightMap;
    }
    data->pReference = exposures[exposures.size() / 2]->m_pImage;
    data->pResult = exposures.back()->m_pImage;
    MP_runRowBands(mergeBand, data.get(), height, MP_UI_GetThreadCount());
    const double merged = MP_getElapsedMs(start);
    // What a batch does once the result exists: the inputs go.
    std::unique_ptr<std::uint16_t, decltype(&std::free)> result(exposures.back()->m_pImage, &std::free);
    exposures.back()->m_pImage = nullptr;
    exposures.clear();

    // Writing: FreeImage keeps the bottom row first, so the rows are turned
    // over in place and the bitmap only wraps them (no cleared copy, no
    // conversion); the checked writer saves it as a 16-bit TIFF.
    FlipJob flip{result.get(), width, height};
    MP_runRowBands(flipBand, &flip, height / 2, MP_UI_GetThreadCount());
    FIBITMAP *bitmap = FreeImage_ConvertFromRawBitsEx(FALSE, reinterpret_cast<BYTE *>(result.get()), FIT_RGB16,
                                                      width, height, width * 6, 48, 0, 0, 0, FALSE);
    const bool written =
        bitmap && CResultSaver::WriteBitmapFile(FIF_TIFF, bitmap, QFileInfo(out).absoluteFilePath(), TIFF_NONE);
    if (bitmap)
        FreeImage_Unload(bitmap);
    const double saved = MP_getElapsedMs(start);
    std::fprintf(stderr, "threads %d: load %.0f ms, weights %.0f ms, merge %.0f ms, save %.0f ms, total %.0f ms\n",
                 threads, loaded, weighted - loaded, merged - weighted, saved - merged, saved);
    if (!written) {
        std::fprintf(stderr, "%s: not written\n", qPrintable(out));
        return 1;
    }
    return 0;
}
