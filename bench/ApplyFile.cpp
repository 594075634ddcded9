// One operator on one file as a whole process, for comparisons with other
// programs on the same file: the program's loader reads the file into an
// exposure as the series does, the operator runs on the picture as the
// post-processing chain runs it (source into a separate destination; a LUT
// in place), and the result writer saves a 16-bit TIFF as the save dialog
// does (the opened file as metadata source, uncompressed as the options
// window starts).
//
//   ApplyFile [--threads N] OUT.tiff IN OPERATION
//
// OPERATION is "lut:FILE.cube" (the program's .cube reader, trilinear,
// replacing the pixel) or one of the names below, each with the settings of
// its in-memory benchmark (ColourBench, DenoiseSharpenBench). --threads
// sets the engine's thread count and the load threads' wave width (default:
// the ideal thread count, which follows `taskset`). The time of each phase
// goes to standard error; the exit status is 0 only when the result was
// written.
#include "bench/BenchExposures.h"
#include "bench/BenchOperator.h"
#include "app/CApplicationSettings.h"
#include "postprocessing/CCubeLUTFile.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_lut.h"
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_system.h"
#include "model/export/CResultSaver.h"
#include "model/export/CSaveFormats.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

void fullMask(MP_Params &p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 1.0f;
    }
}

struct SOperation {
    const char *name;
    const char *function; // dispatcher name
    void (*defaults)(MP_Params &);
};

const SOperation kOperations[] = {
    // 3000 K with a masking curve of 1.
    {"temperature", "MP_calcPixelColorTemperature",
     [](MP_Params &p) {
         p.p[0][0] = 2000.0f / 13500.0f;
         fullMask(p, 1);
         p.p[2][1] = 100.0f;
     }},
    // Levels per channel: black, gamma, white.
    {"levels", "MP_calcPixelRGBTransform",
     [](MP_Params &p) {
         const float v[9] = {0.05f, 0.45f, 0.95f, 0.02f, 0.5f, 0.9f, 0.1f, 0.55f, 1.0f};
         for (int r = 0; r < 9; ++r)
             p.p[r][0] = v[r];
         p.p[9][1] = 100.0f;
     }},
    // Hue +36 degrees, saturation +20 %, value +10 %, masking curve 1.
    {"hsl", "MP_calcPixelHSL",
     [](MP_Params &p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.6f;
         p.p[2][0] = 0.55f;
         fullMask(p, 3);
         p.p[4][1] = 100.0f;
     }},
    {"colorclouds", "MP_calcPixelColorClouds",
     [](MP_Params &p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         fullMask(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {"denoisecolor", "MP_calcPixelDeNoiseColor",
     [](MP_Params &p) {
         p.p[0][0] = 1.0f;
         p.p[1][0] = 1.0f;
         fullMask(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {"banding", "MP_calcPixelDeNoiseBanding",
     [](MP_Params &p) {
         p.p[0][0] = 1.0f;
         p.p[1][0] = 0.5f;
         fullMask(p, 2);
         p.p[3][1] = 100.0f;
     }},
    {"sharpen", "MP_calcPixelSharpen",
     [](MP_Params &p) {
         p.p[0][0] = 0.5f;
         fullMask(p, 1);
         p.p[2][1] = 100.0f;
     }},
};

int usage()
{
    std::fprintf(stderr, "usage: ApplyFile [--threads N] OUT.tiff IN lut:FILE.cube|");
    for (const SOperation &op : kOperations)
        std::fprintf(stderr, "%s%s", op.name, &op == &kOperations[std::size(kOperations) - 1] ? "\n" : "|");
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
    if (threads < 1 || args.size() != 3)
        return usage();
    const QString out = QFileInfo(args[0]).absoluteFilePath();
    const QString in = QFileInfo(args[1]).absoluteFilePath();
    const QString operation = args[2];
    const SOperation *op = nullptr;
    for (const SOperation &candidate : kOperations)
        if (operation == QLatin1String(candidate.name))
            op = &candidate;
    std::vector<float> table;
    int nodes = 0;
    if (operation.startsWith(QLatin1String("lut:"))) {
        table.resize(CubeLUT::kTableFloats);
        const CubeLUT::SReadResult read = CubeLUT::Read(operation.mid(4), table.data());
        if (read.eError != CubeLUT::eREAD_OK) {
            std::fprintf(stderr, "%s: no readable .cube file (%d)\n", qPrintable(operation.mid(4)), int(read.eError));
            return 1;
        }
        nodes = read.iSizeFound;
    } else if (!op) {
        return usage();
    }

    FreeImage_Initialise();
    MP_UI_InitEngine("", threads, 1920, 1080);
    MP_resetSettings(threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    getApplicationSettings()->m_bPreviewMode = false;
    SetSaveOptionsReader([] {
        SSaveOptions options;
        options.iTiffCompression = 0; // "nicht komprimiert", the options window's start value
        return options;
    });

    const double start = MP_getTimeStamp();
    std::vector<std::unique_ptr<CExposure>> exposures = BenchLoadExposures(QStringList{in}, threads);
    if (exposures.empty())
        return 1;
    CExposure &e = *exposures[0];
    const int width = e.m_iWidth, height = e.m_iHeight;
    const double loaded = MP_getElapsedMs(start);

    // The chain's destination is an image-sized block of its own.
    std::unique_ptr<unsigned short, decltype(&std::free)> result(nullptr, &std::free);
    const unsigned short *picture = e.m_pImage;
    if (op) {
        result.reset(static_cast<unsigned short *>(MP_malloc(std::int64_t(width) * height * 6)));
        auto params = bench::operatorBlock(op->function, op->defaults, width, height);
        if (!result ||
            MP_calcKernelCPU(op->function, width, height, e.m_pImage, result.get(), 6, 6, params.get(), -1, 0.0f,
                             1.0f) != 0) {
            std::fprintf(stderr, "%s failed\n", op->function);
            return 1;
        }
        picture = result.get();
    } else {
        MP_calcLUTtoImage(width, height, nodes, table.data(), 0, e.m_pImage);
    }
    const double computed = MP_getElapsedMs(start);

    CResultSaver saver;
    const ESaveResult saved =
        saver.RenderResultForSave(out, picture, 100, false, nullptr, width, height, in, nullptr);
    const double done = MP_getElapsedMs(start);
    std::fprintf(stderr, "threads %d: load %.0f ms, compute %.0f ms, save %.0f ms, total %.0f ms\n", threads, loaded,
                 computed - loaded, done - computed, done);
    if (saved != ESaveResult::eSaved) {
        std::fprintf(stderr, "%s: not written (%d)\n", qPrintable(out), int(saved));
        return 1;
    }
    return 0;
}
