// One post-processing operator on a 24-megapixel picture, as a chain of that
// one operator with the default values of its definition (the entry the
// post-processing dock adds when the operator is picked: sliders at their
// defaults, pickers at the definition's points, every combo "normal" at
// 100 %). The picture is the landscape scene of the chain benchmarks at
// 6000 x 4000, 16-bit RGB, in memory. Each run starts from a fresh copy (copied outside the
// timed part) and is a full run of the chain, as when the operator is
// applied. The system texture set is loaded for the slots the operator's
// texture sliders name.
//
//   OperatorTimes --list
//       the kernels of every definition of the file, one a line: those the
//       dock of this edition offers and those it hides (invisible, or of a
//       later version), which run as if offered
//   OperatorTimes [--width W --height H] --write-picture FILE
//       writes the picture (raw RGB48) for --picture, so that the processes
//       of one report do not each draw it
//   OperatorTimes [--threads N] [--runs R] [--width W --height H] [--picture FILE] KERNEL
//       prints "operator <tab> KERNEL <tab> best seconds <tab> result code <tab> runs <tab>
//       runs|no effect" (no effect: the chain skips the operator at its
//       defaults) <tab> offered|not offered (by the dock); the engine's own start-up lines go to standard output
//       too; --plain runs the plain loops (the engine's fast paths switched
//       off), for before/after figures from one build; --hash then prints
//       "hash <tab> 16 hex digits", a hash of the last run's result picture,
//       so that two builds can be shown to give the same bits
//
// --runs (default 2) is an upper bound: a run over 5 s is not repeated. The
// report script (operator_table.sh) runs one process per operator under a
// time limit and sorts the lines into its table.
#include "bench/BenchHome.h"
#include "bench/BenchScene.h"

#include "postprocessing/CPostProcessing.h"
#include "tools/looks/LookRunner.h"
#include "postprocessing/PostProcessedPreview.h"
#include "postprocessing/PostProcessingLinks.h"
#include "docks/postprocessing/CPPOperatorDefinitions.h"
#include "engine/shared/MP_buffers.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/top/MP_init.h"
#include "windows/textures/CTextureFiles.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDomDocument>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>

namespace {

// Every definition of the file: with `all`, also those the dock of this
// edition does not offer (hidden, or of a later version), read as if offered.
QList<SPPOperatorDefinition> readDefinitions(CPPOperatorDefinitionReader &reader, bool all)
{
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    if (all) {
        const QDomNodeList operators = document.elementsByTagName(QStringLiteral("operator"));
        for (int i = 0; i < operators.size(); ++i) {
            QDomElement e = operators.at(i).toElement();
            e.setAttribute(QStringLiteral("visible"), QStringLiteral("1"));
            e.setAttribute(QStringLiteral("version"), QStringLiteral("0"));
        }
    }
    return reader.Read(document, nullptr);
}

// The dock's answer for the chain run: the kernels it accepts, no film type.
class Dock : public PostProcessingLinks::IDock
{
public:
    explicit Dock(const CPPOperatorDefinitionReader &reader) : m_reader(reader) {}
    bool IsKnownKernel(const QString &kernel) const override { return m_reader.IsKnownKernel(kernel); }
    void GetFilmTypeSelection(int *filmType, float *intensity, float *graining) const override
    {
        *filmType = 0;
        *intensity = 0.0f;
        *graining = 0.0f;
    }
    bool GetFilmTypeRow(int, float[25]) const override { return false; }

private:
    const CPPOperatorDefinitionReader &m_reader;
};

// The chain entry the dock makes for a newly picked operator.
SPostProcessingOperator newEntry(const SPPOperatorDefinition &def)
{
    SPostProcessingOperator op = PPOperatorDefinitions::ChainEntryTemplate(def);
    const auto controls = [&](int kind) { return def.Controls[std::size_t(kind)]; };
    // A row of the kind with its first values (at `first` and on).
    const auto add = [&](std::int32_t type, std::initializer_list<float> values, int first = 0) {
        SParameterRow row;
        row.eType = type;
        for (float v : values)
            row.pfValues[first++] = v;
        op.m_Rows.append(row);
        return &op.m_Rows.last();
    };
    for (const SPPControl &c : controls(SPPControl::eSlider)) {
        // The slider keeps whole steps of its range, as the dock's slider does.
        const int minimum = c.iMin, maximum = std::max(c.iMax, c.iMin + 1);
        const float steps = std::trunc(float(maximum - minimum) * std::clamp(c.fDefault, 0.0f, 1.0f));
        add(SParameterRow::eSlider, {steps / float(maximum - minimum)});
    }
    for (const SPPControl &c : controls(SPPControl::ePosition))
        add(SParameterRow::ePosition, {c.fX, c.fY});
    for (const SPPControl &c : controls(SPPControl::eLine))
        add(SParameterRow::eLine, {c.fX1, c.fY1, c.fX2, c.fY2});
    for (const SPPControl &c : controls(SPPControl::eSpline))
        PPOperatorDefinitions::SplinePresetPoints(c.uSplineCategory, c.uSplinePreset,
                                                  add(SParameterRow::eSpline, {})->pfValues);
    for (const SPPControl &c : controls(SPPControl::eColor))
        add(SParameterRow::eColor, {c.fR, c.fG, c.fB}, 2);
    for (int i = 0; i < controls(SPPControl::eCombo).size(); ++i)
        add(SParameterRow::eLayerCombo, {0.0f, 100.0f});
    for (int i = 0; i < controls(SPPControl::eGeometry).size(); ++i)
        add(SParameterRow::eGeometry, {});
    return op;
}

// The picture every run starts from: the file written earlier by
// --write-picture (so that all processes of a report share one), or the
// bench scene drawn afresh.
bool takePicture(const char *pictureFile, int width, int height, std::vector<std::uint16_t> &picture)
{
    if (!pictureFile) {
        picture = bench::scenePicture(width, height);
        return true;
    }
    QFile file(QString::fromLocal8Bit(pictureFile));
    picture.resize(std::size_t(width) * std::size_t(height) * 3);
    const qint64 bytes = qint64(picture.size() * sizeof(std::uint16_t));
    if (!file.open(QIODevice::ReadOnly) || file.read(reinterpret_cast<char *>(picture.data()), bytes) != bytes) {
        std::fprintf(stderr, "%s: not a %d x %d picture\n", pictureFile, width, height);
        return false;
    }
    return true;
}

int usage()
{
    std::fprintf(stderr, "usage: OperatorTimes --list\n"
                         "       OperatorTimes [--width W --height H] --write-picture FILE\n"
                         "       OperatorTimes [--threads N] [--runs R] [--width W --height H] [--picture FILE] "
                         "[--plain] [--hash] KERNEL\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int threads = QThread::idealThreadCount(), runs = 2, width = 6000, height = 4000;
    bool list = false, hash = false;
    const char *kernel = nullptr, *pictureFile = nullptr, *writePicture = nullptr;
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        int *number = !std::strcmp(arg, "--threads") ? &threads
                      : !std::strcmp(arg, "--runs")  ? &runs
                      : !std::strcmp(arg, "--width") ? &width
                      : !std::strcmp(arg, "--height") ? &height
                                                      : nullptr;
        if (number) {
            if (i + 1 >= argc || (*number = std::atoi(argv[++i])) <= 0)
                return usage();
        } else if (!std::strcmp(arg, "--list")) {
            list = true;
        } else if (!std::strcmp(arg, "--plain")) {
            MP_setFastPaths(false);
        } else if (!std::strcmp(arg, "--hash")) {
            hash = true;
        } else if (!std::strcmp(arg, "--picture") || !std::strcmp(arg, "--write-picture")) {
            if (i + 1 >= argc)
                return usage();
            (arg[2] == 'p' ? pictureFile : writePicture) = argv[++i];
        } else if (arg[0] != '-' && !kernel) {
            kernel = arg;
        } else {
            return usage();
        }
    }
    if (!list && !kernel && !writePicture)
        return usage();
    if (writePicture) {
        QFile file(QString::fromLocal8Bit(writePicture));
        std::vector<std::uint16_t> picture;
        if (!takePicture(pictureFile, width, height, picture))
            return 1;
        const qint64 bytes = qint64(picture.size() * sizeof(std::uint16_t));
        return file.open(QIODevice::WriteOnly) &&
                       file.write(reinterpret_cast<const char *>(picture.data()), bytes) == bytes
                   ? 0
                   : 1;
    }

    // The private home below changes the working folder: a relative picture
    // path is taken from where the program was started.
    QByteArray absolutePicture;
    if (pictureFile) {
        absolutePicture = QFile::encodeName(QFileInfo(QString::fromLocal8Bit(pictureFile)).absoluteFilePath());
        pictureFile = absolutePicture.constData();
    }
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/verdane-bench-XXXXXX"));
    if (!bench::usePrivateHome(home))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CPPOperatorDefinitionReader offeredReader, reader;
    readDefinitions(offeredReader, false);
    const QList<SPPOperatorDefinition> definitions = readDefinitions(reader, true);
    if (definitions.isEmpty()) {
        std::fprintf(stderr, "no operator definitions\n");
        return 1;
    }
    if (list) {
        for (const SPPOperatorDefinition &def : definitions)
            std::printf("%s\n", qPrintable(def.strKernel));
        return 0;
    }
    const auto def = std::find_if(definitions.begin(), definitions.end(), [&](const SPPOperatorDefinition &d) {
        return d.strKernel.compare(QLatin1String(kernel), Qt::CaseInsensitive) == 0;
    });
    if (def == definitions.end()) {
        std::fprintf(stderr, "%s: no such operator\n", kernel);
        return 1;
    }

    FreeImage_Initialise();
    Looks::StartEngine(threads);
    // The slots of the operator's own texture sliders, as its page requests
    // them, and the loader's fixed slots; loading the whole set would cost
    // every process seconds that no operator run pays.
    for (const SPPControl &c : def->Controls[SPPControl::eSlider])
        if (c.bHasTexture)
            for (int slot = std::max(0, c.iMin); slot <= std::min(c.iMax, 1279); ++slot)
                MP_UI_SetTextureSlotRequested(slot, 1);
    TextureFiles::STextureGroups groups;
    groups.g2d = groups.cd0 = groups.cd2 = groups.an = groups.nat = groups.li = true;
    TextureFiles::LoadSystemTextures({QString(), QStringLiteral(VERDANE_PROGRAM_BIN)}, groups, 0);
    Dock dock(reader);
    PostProcessingLinks::setDock(&dock);
    CPostProcessing chain;
    chain.m_Operators.append(newEntry(*def));
    std::vector<std::uint16_t> picture;
    if (!takePicture(pictureFile, width, height, picture))
        return 1;

    double best = std::numeric_limits<double>::infinity();
    int code = 0, done = 0;
    for (; done < runs; ++done) {
        if (!scalePreviewBuffer(picture.data(), QSize(width, height), QSize(width, height))) {
            std::fprintf(stderr, "no picture buffer\n");
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        code = chain.Process(width, height, false);
        const double seconds = double(timer.nsecsElapsed()) * 1e-9;
        best = std::min(best, seconds);
        std::fprintf(stderr, "%s run %d: %.3f s\n", kernel, done + 1, seconds);
        if (seconds > 5.0) {
            ++done;
            break;
        }
    }
    // An operator whose defaults change nothing is skipped by the chain run:
    // its time is that of the empty run, and the table says so.
    std::printf("operator\t%s\t%.3f\t%d\t%d\t%s\t%s\n", qPrintable(def->strKernel), best, code, done,
                chain.IsOperatorEffective(chain.m_Operators.front()) ? "runs" : "no effect",
                offeredReader.IsKnownKernel(def->strKernel) ? "offered" : "not offered");
    if (hash) {
        // FNV-1a over the 16-bit values of the result.
        const std::uint16_t *result = getPreviewBuffer();
        std::uint64_t h = 14695981039346656037ull;
        for (std::size_t i = 0; result && i < picture.size(); ++i) {
            h ^= result[i];
            h *= 1099511628211ull;
        }
        std::printf("hash\t%016llx\n", static_cast<unsigned long long>(h));
    }
    std::fflush(stdout);
    PostProcessingLinks::setDock(nullptr);
    freePreviewBuffers();
    MP_UI_FreeTextureSlots();
    return code == 0 ? 0 : 3;
}
