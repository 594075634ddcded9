// verdane_looks: renders every system preset of both editions on the
// reference scenes, writes the figures the looks are judged by and a contact
// sheet of the results.
//
// usage: verdane_looks --presets FOLDER --program BIN_FOLDER --out FOLDER
//                      [--size WIDTHxHEIGHT] [--thumb WIDTH] [--quality Q]
//   FOLDER       the system presets (resources/presets of the source tree)
//   BIN_FOLDER   the programs' folder, whose "textures" folder holds the set
//   --out        receives "looks.tsv" (one line per preset) and "looks.jpg"
// The figures: newly clipped pixels (pure black, pure white) on the worst
// scene, the share of a scene's mean chroma lost, the largest shift of a grey
// patch (CIEDE2000, whole and colour only) and the smallest mean CIEDE2000 to
// another preset of the same edition.
#include "ContactSheet.h"
#include "LookMetrics.h"
#include "LookRunner.h"

#include "PostProcessedPreview.h"
#include "engine/MP_buffers.h"
#include "engine/MP_init.h"

#include <FreeImage.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption presetsOption(QStringLiteral("presets"), QStringLiteral("System presets folder."),
                                           QStringLiteral("folder"));
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("Programs' folder."),
                                           QStringLiteral("folder"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("folder"));
    const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Scene size."), QStringLiteral("WxH"),
                                        QStringLiteral("300x200"));
    const QCommandLineOption thumbOption(QStringLiteral("thumb"), QStringLiteral("Thumbnail width."),
                                         QStringLiteral("pixels"), QStringLiteral("132"));
    const QCommandLineOption qualityOption(QStringLiteral("quality"), QStringLiteral("JPEG quality."),
                                           QStringLiteral("0..100"), QStringLiteral("72"));
    parser.addOptions({presetsOption, programOption, outOption, sizeOption, thumbOption, qualityOption});
    parser.process(app);
    if (!parser.isSet(presetsOption) || !parser.isSet(programOption) || !parser.isSet(outOption)) {
        std::fprintf(stderr, "verdane_looks: --presets, --program and --out are needed\n");
        return 2;
    }
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    const int width = size.value(0).toInt(), height = size.value(1).toInt();
    if (width < 16 || height < 16 || width > 4000 || height > 4000) {
        std::fprintf(stderr, "verdane_looks: a scene size such as 300x200 is needed\n");
        return 2;
    }

    FreeImage_Initialise();
    Looks::StartEngine(QThread::idealThreadCount());
    Looks::LoadAllTextures(parser.value(programOption));
    std::vector<Looks::SPreset> presets = Looks::ReadSystemPresets(parser.value(presetsOption));
    const std::vector<Looks::SScene> scenes = Looks::ReferenceScenes(width, height);
    const std::vector<Looks::SFigures> figures = Looks::Measure(presets, scenes);

    const QDir out(parser.value(outOption));
    QDir().mkpath(out.absolutePath());
    QFile table(out.filePath(QStringLiteral("looks.tsv")));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "verdane_looks: cannot write %s\n", qPrintable(table.fileName()));
        return 1;
    }
    QTextStream text(&table);
    text << "file\tedition\tcategory\tname\tsearch tag\tclip black %\tclip white %\tworst clip scene\tchroma loss %"
            "\tworst chroma scene\tgrey shift dE00\tgrey cast dE00\tworst grey scene\tnearest mean dE00\tnearest"
            "\tproblems\n";
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const Looks::SPreset &p = presets[i];
        const Looks::SFigures &f = figures[i];
        text << p.fileName << '\t' << p.edition << '\t' << p.category << '\t' << p.displayName << '\t' << p.searchTag
             << '\t' << QString::number(f.clipBlack * 100.0, 'f', 3) << '\t'
             << QString::number(f.clipWhite * 100.0, 'f', 3) << '\t' << f.worstClipScene << '\t'
             << QString::number(f.chromaLoss * 100.0, 'f', 1) << '\t' << f.worstChromaScene << '\t'
             << QString::number(f.neutralWhole, 'f', 2) << '\t' << QString::number(f.neutralCast, 'f', 2) << '\t'
             << f.worstNeutralScene << '\t' << QString::number(f.nearestDeltaE, 'f', 2) << '\t' << f.nearest << '\t'
             << p.problems.join(QStringLiteral("; ")) << '\n';
    }
    text.flush();

    const QImage sheet = Looks::ContactSheet(presets, scenes, parser.value(thumbOption).toInt());
    const QString sheetPath = out.filePath(QStringLiteral("looks.jpg"));
    if (!sheet.save(sheetPath, "JPEG", parser.value(qualityOption).toInt())) {
        std::fprintf(stderr, "verdane_looks: cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }
    std::printf("%zu presets on %zu scenes: %s, %s\n", presets.size(), scenes.size(), qPrintable(table.fileName()),
                qPrintable(sheetPath));
    freePreviewBuffers();
    MP_UI_FreeTextureSlots();
    MP_UI_ExitEngine();
    FreeImage_DeInitialise();
    return 0;
}
