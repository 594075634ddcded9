// verdane_looks: renders every system preset of both editions on the
// reference scenes, writes the figures the looks are judged by and a contact
// sheet of the results.
//
// usage: verdane_looks --presets FOLDER --program BIN_FOLDER --out FOLDER
//                      [--size WIDTHxHEIGHT] [--thumb WIDTH] [--quality Q]
//                      [--photos FOLDER] [--photo-pixels N] [--photo-sheet]
//   FOLDER       the system presets (resources/presets of the source tree)
//   BIN_FOLDER   the programs' folder, whose "textures" folder holds the set
//   --out        receives "looks.tsv" (one line per preset), "looks.jpg",
//                and "gates.tsv" (one line per preset and picture: the
//                figures of the gates in LookGates.h and what failed)
//   --photos     real photos judged beside the scenes: every picture of the
//                folder in a format the program opens (default: the nature
//                folder of mate-backgrounds; "" for none); it prints how
//                many it took and each file it skipped, with the reason
//   --set        first (that folder), second (the wallpapers of LookPhotos.h's
//                second set, never tuned on), both (default: first and
//                second), third (LookPhotos.h's third set, with faces) or all
//   --all-textures  every system texture loaded (default: only what a fresh
//                profile has when the program starts)
//   --preview    the photos also as the main window's preview of them this
//                wide (default 856; 0: none)
//   --own-size   the photos judged at their own size (names, comma-
//                separated; default "all")
//   --pick       only these photos (names, comma-separated)
//   --only       only the presets whose file name matches this expression
//   --gate-size  the size the gate scenes (LookScenes.h: a disc on black, a
//                dim figure, a white sign) are judged at as full-size
//                pictures beside their preview (default 3000x2000; 0: none)
//   --photo-pixels  the photos also scaled to about N pixels (24000000 for
//                a 24-megapixel camera; 0, the default: at their own size only)
//   --photo-sheet   also "looks_photos.jpg": the looks on the photos' previews (the photos are not ours to
//                ship: this sheet stays out of the repository)
// The figures: newly clipped pixels (pure black, pure white) on the worst
// scene, the share of a scene's mean chroma lost, the largest shift of a grey
// patch (CIEDE2000, whole and colour only) and the smallest mean CIEDE2000 to
// another preset of the same edition.
#include "tools/looks/ContactSheet.h"
#include "tools/looks/LookMetrics.h"
#include "tools/looks/LookPhotos.h"
#include "tools/looks/LookRunner.h"

#include "postprocessing/PostProcessedPreview.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"

#include <FreeImage.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>

#include <cmath>
#include <cstdio>

// Runs the whole judgement in one pass: options are read, the engine and textures set up, and the
// presets loaded and optionally filtered. The presets are measured on the reference scenes, then
// on the gate scenes and the photos, one picture after another. The preset list is the state
// shared by all these steps: the measuring calls take it, and the tables, sheets and failure list
// are made from it, so its order must stay fixed once the first figures exist. The exit code is 0
// for success, 1 for a file that fails to load or be written, 2 for wrong options and 3 for failed
// gates.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the QApplication is constructed, so the variable has to
    // be set before that. The offscreen plugin needs no display, which lets the tool run on a
    // build machine; a value already set by the user is kept.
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
    // The default folder is looked up here, when the option is built, so later code reads one
    // value and need not know whether the user gave it. An explicit empty value stays empty and
    // switches the folder off.
    const QCommandLineOption photosOption(QStringLiteral("photos"), QStringLiteral("Photos folder."),
                                          QStringLiteral("folder"), Looks::DefaultPhotoFolder());
    const QCommandLineOption photoPixelsOption(QStringLiteral("photo-pixels"),
                                               QStringLiteral("Photos also scaled to about N pixels."),
                                               QStringLiteral("N"), QStringLiteral("0"));
    // The default of 856 is repeated further down as the gate scenes' fallback width, so the two
    // numbers have to be changed together.
    const QCommandLineOption previewOption(QStringLiteral("preview"),
                                           QStringLiteral("Photos also as a preview this wide (0: none)."),
                                           QStringLiteral("pixels"), QStringLiteral("856"));
    const QCommandLineOption ownSizeOption(QStringLiteral("own-size"),
                                           QStringLiteral("Photos judged at their own size, comma-separated."),
                                           QStringLiteral("names"), QStringLiteral("all"));
    const QCommandLineOption allTexturesOption(QStringLiteral("all-textures"),
                                               QStringLiteral("Every system texture loaded (default: a fresh profile's)."));
    const QCommandLineOption setOption(QStringLiteral("set"), QStringLiteral("Photo sets: first, second, both, third or all."),
                                       QStringLiteral("which"), QStringLiteral("both"));
    const QCommandLineOption photoSheetOption(QStringLiteral("photo-sheet"), QStringLiteral("Write looks_photos.jpg."));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Presets whose file name matches."),
                                        QStringLiteral("regex"));
    const QCommandLineOption pickOption(QStringLiteral("pick"), QStringLiteral("Photos by base name, comma-separated."),
                                        QStringLiteral("names"));
    const QCommandLineOption gateSizeOption(QStringLiteral("gate-size"), QStringLiteral("Gate scenes' size (0: none)."),
                                            QStringLiteral("WxH"), QStringLiteral("3000x2000"));
    // An option left out of this list is unknown to the parser and makes it end the program with
    // an error, so a new option needs its entry here as well as its definition.
    parser.addOptions({gateSizeOption, onlyOption, pickOption, presetsOption, programOption, outOption, sizeOption, thumbOption, qualityOption, photosOption,
                       photoPixelsOption, photoSheetOption, previewOption, ownSizeOption, allTexturesOption, setOption});
    parser.process(app);
    // These three options have no default. isSet() is true just for options given on the command
    // line, so it tells a missing one apart, where value() would merely return an empty string.
    if (!parser.isSet(presetsOption) || !parser.isSet(programOption) || !parser.isSet(outOption)) {
        std::fprintf(stderr, "verdane_looks: --presets, --program and --out are needed\n");
        return 2;
    }
    // value(i) on the split list yields an empty string when a part is missing, and toInt() turns
    // that or any non-number into 0. So "300" gives 300 and 0, "axb" gives 0 and 0, and both fall
    // to the lower limit in the test below.
    const QStringList size = parser.value(sizeOption).split(QLatin1Char('x'));
    const int width = size.value(0).toInt(), height = size.value(1).toInt();
    if (width < 16 || height < 16 || width > 4000 || height > 4000) {
        std::fprintf(stderr, "verdane_looks: a scene size such as 300x200 is needed\n");
        return 2;
    }

    // FreeImage comes up first and goes down last, around the engine. The textures follow the
    // engine's start, and the presets are measured after both.
    FreeImage_Initialise();
    Looks::StartEngine(QThread::idealThreadCount());
    if (parser.isSet(allTexturesOption))
        Looks::LoadAllTextures(parser.value(programOption));
    else
        Looks::LoadFreshProfileTextures(parser.value(programOption));
    std::vector<Looks::SPreset> presets = Looks::ReadSystemPresets(parser.value(presetsOption));
    // The expression is searched for anywhere in the file name and is case-sensitive unless it
    // says otherwise, so "fog" also keeps a name such as "my_fog_2". The filter has to run before
    // Measure: the figures are matched to presets by index, and the nearest-preset figures then
    // cover the presets that are left.
    if (parser.isSet(onlyOption)) {
        const QRegularExpression only(parser.value(onlyOption));
        std::erase_if(presets, [&](const Looks::SPreset &p) { return !only.match(p.fileName).hasMatch(); });
    }
    const std::vector<Looks::SScene> scenes = Looks::ReferenceScenes(width, height);
    const std::vector<Looks::SFigures> figures = Looks::Measure(presets, scenes);

    const QDir out(parser.value(outOption));
    // The folder is created, with its parents, before the first file goes into it; save() and
    // open() do not create missing folders.
    QDir().mkpath(out.absolutePath());
    const QString sheetPath = out.filePath(QStringLiteral("looks.jpg"));
    if (!Looks::ContactSheet(presets, scenes, parser.value(thumbOption).toInt())
             .save(sheetPath, "JPEG", parser.value(qualityOption).toInt())) {
        std::fprintf(stderr, "verdane_looks: cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }

    // Text that is not a number becomes 0 here, which for both values means "none": no scaled-up
    // pictures and no previews.
    const qint64 photoPixels = parser.value(photoPixelsOption).toLongLong();
    const int previewWidth = parser.value(previewOption).toInt();
    // The gate scenes, judged as photos: at their full size and as the main
    // window's preview of that size shows them (drawn again at its size).
    const QStringList gateSize = parser.value(gateSizeOption).split(QLatin1Char('x'));
    const int gateWidth = gateSize.value(0).toInt(), gateHeight = gateSize.value(1).toInt();
    int gatePictures = 0;
    // "0" splits into a single part, so the height is 0 as well and the block is skipped. Any side
    // below 16 skips the gate scenes in the same way, without ending the run.
    if (gateWidth >= 16 && gateHeight >= 16) {
        const std::vector<Looks::SScene> full = Looks::GateScenes(gateWidth, gateHeight);
        // --preview 0 switches off the photos' previews but not those of the gate scenes, which
        // fall back to 856 pixels. The height keeps the full picture's proportions: 3000x2000 at a
        // width of 856 gives 856 * 2000 / 3000 = 570.67, rounded to 571. The floor of 16 keeps
        // very wide formats from shrinking to a few rows.
        const int previewSide = previewWidth > 0 ? previewWidth : 856;
        std::vector<Looks::SScene> small =
            Looks::GateScenes(previewSide, std::max(16, int(std::lround(double(previewSide) * gateHeight / gateWidth))));
        // Both lists come from GateScenes, which returns its scenes in a fixed order, so index i
        // is the same scene at two sizes. The small one gets its preview key before it is
        // measured, so that the two can be told apart, and is passed the full size it stands for.
        for (std::size_t i = 0; i < full.size(); ++i) {
            small[i].key = Looks::PreviewKey(small[i].key);
            Looks::MeasureOnGateScene(presets, small[i], QSize(gateWidth, gateHeight));
            Looks::MeasureOnGateScene(presets, full[i]);
            std::printf("%s %dx%d\n", qPrintable(full[i].key), gateWidth, gateHeight);
            // Output that goes to a pipe or file is held back in a buffer. Flushing after each
            // picture makes the progress of a long run visible as it happens.
            std::fflush(stdout);
            gatePictures += 2;
        }
    }

    // The photos: as the main window's preview shows them, at their own
    // size, and (when asked) scaled up as a large camera picture.
    const QString set = parser.value(setOption);
    // The name must match one of the five exactly, including case. Without this test a misspelt
    // name would leave all three flags below false, and the run would judge no photos without a
    // word.
    if (!QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("both"),
                     QStringLiteral("third"), QStringLiteral("all")}
             .contains(set)) {
        std::fprintf(stderr, "verdane_looks: --set is first, second, both, third or all\n");
        return 2;
    }
    // The flags are independent, so the sets add up: "both" turns on the first two and "all" turns
    // on three. The files are then appended in that order.
    const bool first = set == QLatin1String("first") || set == QLatin1String("both") || set == QLatin1String("all");
    const bool second = set == QLatin1String("second") || set == QLatin1String("both") || set == QLatin1String("all");
    const bool third = set == QLatin1String("third") || set == QLatin1String("all");
    QStringList photos;
    // An empty --photos drops the first set even when --set asks for it; the other sets are not
    // affected.
    if (first && !parser.value(photosOption).isEmpty()) {
        const Looks::SPhotoFolder folder = Looks::ScanPhotoFolder(parser.value(photosOption));
        photos = folder.files;
        std::printf("%s: %lld pictures taken, %lld files skipped\n", qPrintable(parser.value(photosOption)),
                    qlonglong(folder.files.size()), qlonglong(folder.skipped.size()));
        for (const QString &line : folder.skipped)
            std::printf("  skipped %s\n", qPrintable(line));
    }
    // A missing set is reported with the packages it comes from, and the run goes on with the
    // photos it has. The same holds for the third set.
    if (second) {
        const QStringList files = Looks::SecondSetFiles();
        if (files.isEmpty())
            std::fprintf(stderr, "verdane_looks: no second photo set (%s)\n", qPrintable(Looks::SecondSetPackages()));
        photos += files;
    }
    if (third) {
        const QStringList files = Looks::ThirdSetFiles();
        if (files.isEmpty())
            std::fprintf(stderr, "verdane_looks: no third photo set (%s)\n", qPrintable(Looks::ThirdSetPackages()));
        photos += files;
    }
    // The choice is applied after the sets are joined, so it reaches all of them. Names are
    // compared without folder and last suffix: "/a/red.leaf.jpg" is picked as "red.leaf", not as
    // "red".
    if (parser.isSet(pickOption)) {
        const QStringList picked = parser.value(pickOption).split(QLatin1Char(','));
        photos.removeIf([&](const QString &path) { return !picked.contains(QFileInfo(path).completeBaseName()); });
    }
    const QStringList ownSize = parser.value(ownSizeOption).split(QLatin1Char(','));
    // The folder is asked again rather than testing the photo list, because that list may hold
    // other sets' files or have been cut down by --pick, and so says nothing about this folder.
    if (first && !parser.value(photosOption).isEmpty() && Looks::PhotoFiles(parser.value(photosOption)).isEmpty())
        std::fprintf(stderr, "verdane_looks: no photos in %s (Debian package mate-backgrounds)\n",
                     qPrintable(parser.value(photosOption)));
    // The photo sheet is built from the previews, so without a preview width there is nothing to
    // put on it and the option has no effect.
    const bool photoSheet = parser.isSet(photoSheetOption) && previewWidth > 0;
    std::vector<Looks::SScene> previews;
    // The sheet of the reference scenes is already saved, so its results can go. Left in place,
    // they would still be in the presets when the photo sheet is built from the same list against
    // a different set of pictures.
    if (photoSheet)
        for (Looks::SPreset &p : presets)
            p.results.clear();
    // Counts the files that are in the list but could not be judged; the closing line subtracts
    // them from the number of photos.
    int unreadable = 0;
    for (const QString &path : photos) {
        const QString name = QFileInfo(path).completeBaseName();
        Looks::SScene photo;
        QString error;
        // A budget of 0 pixels asks for the photo at its own size. This first load decides whether
        // the file is usable; once it has worked, a failure to load the same file at another size
        // ends the run with code 1 instead of skipping it.
        if (!Looks::LoadPhoto(path, 0, &photo, &error)) {
            // A file that names a picture format but does not load is
            // skipped, saying why, as one of another format is.
            std::printf("  skipped %s: %s\n", qPrintable(QFileInfo(path).fileName()), qPrintable(error));
            ++unreadable;
            continue;
        }
        std::printf("%s %dx%d\n", qPrintable(photo.key), photo.width, photo.height);
        std::fflush(stdout);
        if (previewWidth > 0) {
            Looks::SScene preview;
            // LoadPhoto takes a pixel count, not a width, so the preview's size is turned into
            // one. A 6000x4000 photo at width 856 gets a height of 571 and a budget of 856 * 571 =
            // 488776 pixels. The product is formed in 64 bits, and the height is at least 1 so
            // that a very wide panorama does not ask for 0, which means the photo's own size.
            const int previewHeight = std::max(1, int(std::lround(double(previewWidth) * photo.height / photo.width)));
            if (!Looks::LoadPhoto(path, qint64(previewWidth) * previewHeight, &preview, &error)) {
                std::fprintf(stderr, "verdane_looks: %s: %s\n", qPrintable(path), qPrintable(error));
                return 1;
            }
            preview.key = Looks::PreviewKey(preview.key);
            // The key is changed before this call so that the preview is measured under its own
            // name. The photo's real size goes along, as the preview stands for a picture of that
            // size.
            Looks::MeasureOnPhoto(presets, preview, QSize(photo.width, photo.height), photoSheet);
            if (photoSheet) {
                preview.title = name;
                // Moving avoids a copy of the pixels and is allowed because the preview is not
                // used again. The measuring and the change of title have to come before it.
                previews.push_back(std::move(preview));
            }
        }
        // "all" anywhere in the list wins over the names beside it. Previews, small faces and
        // scaled-up pictures do not depend on this option.
        if (ownSize.contains(QStringLiteral("all")) || ownSize.contains(name))
            Looks::MeasureOnPhoto(presets, photo);
        // Photos with a face are also judged on the picture LoadSmallFace makes of them. If that
        // cannot be made, this one picture is left out and the run continues, unlike a failed
        // preview.
        if (Looks::FaceOf(photo)) {
            Looks::SScene small;
            if (Looks::LoadSmallFace(path, &small, &error)) {
                std::printf("%s %dx%d\n", qPrintable(small.key), small.width, small.height);
                Looks::MeasureOnPhoto(presets, small);
            }
        }
        if (photoPixels > 0) {
            Looks::SScene large;
            // Releases the photo's pixels before the large picture is loaded. At three 16-bit
            // channels a pixel takes 6 bytes, so 24 megapixels need 144 MB, and holding both would
            // add the original on top. Code that still needs the photo has to stand above this
            // line.
            photo = Looks::SScene();
            if (!Looks::LoadPhoto(path, photoPixels, &large, &error)) {
                std::fprintf(stderr, "verdane_looks: %s: %s\n", qPrintable(path), qPrintable(error));
                return 1;
            }
            // The size becomes part of the key, for example " 6000x4000", so that the rows of this
            // picture differ from those of the same photo at its own size.
            large.key += QStringLiteral(" %1x%2").arg(large.width).arg(large.height);
            std::printf("%s\n", qPrintable(large.key));
            std::fflush(stdout);
            Looks::MeasureOnPhoto(presets, large);
        }
    }

    QFile table(out.filePath(QStringLiteral("looks.tsv")));
    if (!table.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "verdane_looks: cannot write %s\n", qPrintable(table.fileName()));
        return 1;
    }
    QTextStream text(&table);
    // The header and the row below are separate lists tied together by position alone. A new
    // column has to be put in the same place in both, or the figures after it end up under the
    // wrong titles.
    text << "file\tedition\tcategory\tname\tsearch tag\tclip black %\tclip white %\tworst clip scene\tchroma loss %"
            "\tworst chroma scene\tgrey shift dE00\tgrey cast dE00\tworst grey scene\tnearest mean dE00\tnearest"
            "\tproblems\tnearest non-natural mean dE00\tnearest non-natural\n";
    // figures[i] belongs to presets[i] because Measure was given this same list; sorting or
    // erasing presets in between would give them each other's figures. Shares are kept as
    // fractions and printed as percentages, so 0.0012 appears as 0.120.
    for (std::size_t i = 0; i < presets.size(); ++i) {
        const Looks::SPreset &p = presets[i];
        const Looks::SFigures &f = figures[i];
        text << p.fileName << '\t' << p.edition << '\t' << p.category << '\t' << p.displayName << '\t' << p.searchTag
             << '\t' << QString::number(f.clipBlack * 100.0, 'f', 3) << '\t'
             << QString::number(f.clipWhite * 100.0, 'f', 3) << '\t' << f.worstClipScene << '\t'
             << QString::number(f.chromaLoss * 100.0, 'f', 1) << '\t' << f.worstChromaScene << '\t'
             << QString::number(f.neutralWhole, 'f', 2) << '\t' << QString::number(f.neutralCast, 'f', 2) << '\t'
             << f.worstNeutralScene << '\t' << QString::number(f.nearestDeltaE, 'f', 2) << '\t' << f.nearest << '\t'
             << p.problems.join(QStringLiteral("; ")) << '\t'
             << QString::number(f.nearestNonNaturalDeltaE, 'f', 2) << '\t' << f.nearestNonNatural << '\n';
    }
    // The stream and the file live until main returns, so the rows are written out here rather
    // than at the very end.
    text.flush();

    QFile gates(out.filePath(QStringLiteral("gates.tsv")));
    if (!gates.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        std::fprintf(stderr, "verdane_looks: cannot write %s\n", qPrintable(gates.fileName()));
        return 1;
    }
    QTextStream gateText(&gates);
    // The same rule of position holds here, but the row is put together by three statements below:
    // general figures, face figures, then signs and tones. Just the last one ends the line.
    gateText << "file\tcategory\tname\tpicture\tclip before %\tclip after %\tat 0 before %\tat 0 after %\tat 255 before %"
                "\tat 255 after %\tgrey da\tgrey db\tgrey share %"
                "\tsaturation before\tsaturation after\tsaturation ratio\tL* before\tL* after\twhite before %"
                "\twhite after %\tmonochrome share %\tsmooth share %\tblock edges before\tblock edges after"
                "\tmean dE00\tkept chroma before\tkept chroma after\tother chroma before\tother chroma after\tother L* before\tother L* after\tskin L* before\tskin L* after\tskin chroma before"
                "\tskin chroma after\tskin hue before\tskin hue after\tbackdrop L* before\tbackdrop L* after"
                "\tskin L* spread before\tskin L* spread after\tsign\tsign value\tbalanced value"
                "\tL* spread before\tL* spread after\tnear-black share %\tnear-black tinted %\tnear-black a*\tnear-black b*"
                "\tnear-black L* spread before\tnear-black L* spread after\twhites share %\twhites L* before\twhites L* after"
                "\tfailed\n";
    for (const Looks::SPreset &p : presets)
        for (const Looks::SPictureFigures &f : p.pictures) {
            const auto number = [](double v, int digits) { return QString::number(v, 'f', digits); };
            // An empty cell means that a figure was not judged, so it cannot be mistaken for a
            // measured 0. A negative mean colour difference marks a missing one in the same way.
            // The saturation ratio does print 0 when the source has no saturation, which avoids a
            // division by zero; otherwise 0.30 becoming 0.36 gives 1.200.
            gateText << p.fileName << '\t' << p.category << '\t' << p.displayName << '\t' << f.picture << '\t'
                     << number(f.clipBefore * 100.0, 2) << '\t' << number(f.clipAfter * 100.0, 2) << '\t'
                     << number(f.endsBefore.low * 100.0, 2) << '\t' << number(f.endsAfter.low * 100.0, 2) << '\t'
                     << number(f.endsBefore.high * 100.0, 2) << '\t' << number(f.endsAfter.high * 100.0, 2) << '\t'
                     << number(f.grey.a, 2) << '\t' << number(f.grey.b, 2) << '\t' << number(f.grey.share * 100.0, 1)
                     << '\t' << number(f.saturationBefore, 3) << '\t' << number(f.saturationAfter, 3) << '\t'
                     << number(f.saturationBefore > 0.0 ? f.saturationAfter / f.saturationBefore : 0.0, 3) << '\t'
                     << number(f.lightnessBefore, 2) << '\t' << number(f.lightnessAfter, 2) << '\t'
                     << number(f.whiteBefore * 100.0, 2) << '\t' << number(f.whiteAfter * 100.0, 2) << '\t'
                     << number(f.monochromeShare * 100.0, 1) << '\t'
                     << (f.blockJudged || f.blockBefore.share > 0.0 ? number(f.blockBefore.share * 100.0, 1) : QString())
                     << '\t' << (f.blockJudged ? number(f.blockBefore.excess, 3) : QString()) << '\t'
                     << (f.blockJudged ? number(f.blockAfter.excess, 3) : QString()) << '\t'
                     << (f.meanDeltaE >= 0.0 ? number(f.meanDeltaE, 2) : QString()) << '\t'
                     << (f.keptJudged ? number(f.kept.before, 1) : QString()) << '\t'
                     << (f.keptJudged ? number(f.kept.after, 1) : QString()) << '\t'
                     << (f.restJudged ? number(f.kept.restBefore, 1) : QString()) << '\t'
                     << (f.restJudged ? number(f.kept.restAfter, 1) : QString()) << '\t'
                     << (f.restJudged ? number(f.kept.restLightnessBefore, 1) : QString()) << '\t'
                     << (f.restJudged ? number(f.kept.restLightnessAfter, 1) : QString()) << '\t';
            // One test covers all the face columns: a picture without a judged face still gets
            // every tab, with empty cells between them, so the columns after them stay in place.
            const auto face = [&](double v) { return f.faceJudged ? number(v, 1) : QString(); };
            // Chroma is the distance from the grey axis in the a*, b* plane: a = 12 and b = 16
            // give 20.
            const auto chroma = [](const Looks::SLab &lab) { return std::hypot(lab.a, lab.b); };
            gateText << face(f.faceBefore.skin.L) << '\t' << face(f.faceAfter.skin.L) << '\t'
                     << face(chroma(f.faceBefore.skin)) << '\t' << face(chroma(f.faceAfter.skin)) << '\t'
                     << face(Looks::HueDegrees(f.faceBefore.skin)) << '\t' << face(Looks::HueDegrees(f.faceAfter.skin))
                     << '\t' << face(f.faceBefore.backdrop) << '\t' << face(f.faceAfter.backdrop) << '\t'
                     << face(f.faceBefore.skinSpread) << '\t' << face(f.faceAfter.skinSpread) << '\t';
            // The natural look's own sign and the balanced look's figure for it.
            QString sign, mine, theirs;
            // The three strings stay empty when no sign was judged, when the preset has none, or
            // when the picture holds too little of what the sign is about. The row then has three
            // empty cells.
            if (f.signJudged) {
                const Looks::SLookSigns &me = f.signs, &ref = f.reference;
                // Sets label and both values together, so that a label never stands beside another
                // sign's numbers. It overwrites the label, so text to be added to it has to follow
                // the call.
                const auto put = [&](const char *what, double a, double b) {
                    sign = QLatin1String(what);
                    mine = number(a, 3);
                    theirs = number(b, 3);
                };
                switch (Looks::TraitsOf(p.fileName).sign) {
                case Looks::ENaturalSign::Bright: put("mean L*", me.lightness, ref.lightness); break;
                // The value needed is worked out from the picture's saturation ceiling and the
                // reference's saturation, so it differs between pictures and is written into the
                // label beside the two measured ones.
                case Looks::ENaturalSign::Vivid:
                    put("saturation (needed)", me.saturation, ref.saturation);
                    sign += QStringLiteral(" %1").arg(Looks::VividSaturationNeeded(f.saturationCeiling, ref.saturation), 0, 'f', 3);
                    break;
                case Looks::ENaturalSign::Soft: put("L* spread", me.spread, ref.spread); break;
                case Looks::ENaturalSign::Clear: put("local contrast", me.localContrast, ref.localContrast); break;
                case Looks::ENaturalSign::DeepSky:
                    // Both parts hang on the same condition through the comma: the source's sky
                    // lightness is added to the label just when the sky figures themselves are
                    // printed. With too small a share of sky the cells stay empty.
                    if (me.skyShare >= Looks::kMinSignShare)
                        put("sky L* (source)", me.sky, ref.sky), sign += QStringLiteral(" %1").arg(me.skySource, 0, 'f', 2);
                    break;
                case Looks::ENaturalSign::Green:
                    if (me.foliageShare >= Looks::kMinSignShare)
                        put("foliage chroma", me.foliage, ref.foliage);
                    break;
                case Looks::ENaturalSign::None: break;
                }
            }
            // A share of 0 means the picture has no such tones, so the figures about them would
            // describe nothing and are left empty. The share itself is still printed.
            const bool black = f.black.share > 0.0, whites = f.whites.share > 0.0;
            gateText << sign << '\t' << mine << '\t' << theirs << '\t' << number(f.spreadBefore, 2) << '\t'
                     << number(f.spreadAfter, 2) << '\t' << number(f.black.share * 100.0, 1) << '\t'
                     << (black ? number(f.black.tinted * 100.0, 1) : QString()) << '\t'
                     << (black ? number(f.black.after.a, 2) : QString()) << '\t'
                     << (black ? number(f.black.after.b, 2) : QString()) << '\t'
                     << (black ? number(f.black.spreadBefore, 2) : QString()) << '\t'
                     << (black ? number(f.black.spreadAfter, 2) : QString()) << '\t'
                     << number(f.whites.share * 100.0, 1) << '\t' << (whites ? number(f.whites.before, 2) : QString())
                     << '\t' << (whites ? number(f.whites.after, 2) : QString()) << '\t'
                     << Looks::GateFailures(p.category, p.opening, f, Looks::TraitsOf(p.fileName)).join(QStringLiteral("; ")) << '\n';
        }
    // As with the first table, the rows are written out before the remaining work starts.
    gateText.flush();

    if (photoSheet) {
        const QString photoSheetPath = out.filePath(QStringLiteral("looks_photos.jpg"));
        if (!Looks::ContactSheet(presets, previews, parser.value(thumbOption).toInt())
                 .save(photoSheetPath, "JPEG", parser.value(qualityOption).toInt())) {
            std::fprintf(stderr, "verdane_looks: cannot write %s\n", qPrintable(photoSheetPath));
            return 1;
        }
    }
    for (const Looks::SPreset &p : presets)
        if (!p.distinctDeltaE.empty()) {
            double sum = 0.0;
            for (const double d : p.distinctDeltaE)
                sum += d;
            std::printf("%s and %s: mean dE00 %.2f over %zu photo pictures\n", qPrintable(p.fileName),
                        qPrintable(p.distinctFrom), sum / double(p.distinctDeltaE.size()), p.distinctDeltaE.size());
        }
    // The exit code hangs on this list. It is gathered after the tables are written, so the
    // figures behind a failed gate can be looked up in gates.tsv.
    const QStringList failures = Looks::AllGateFailures(presets);
    for (const QString &line : failures)
        std::printf("FAILED %s\n", qPrintable(line));
    std::printf("%zu presets on %zu scenes, %d gate scene pictures and %lld photos: %s, %s, %s; %lld gate failures\n",
                presets.size(), scenes.size(), gatePictures, qlonglong(photos.size() - unreadable), qPrintable(table.fileName()), qPrintable(gates.fileName()),
                qPrintable(sheetPath), qlonglong(failures.size()));
    // Set-up is undone from the inside out: preview buffers and texture slots go while the engine
    // still exists, then the engine, and FreeImage last.
    freePreviewBuffers();
    MP_UI_FreeTextureSlots();
    MP_UI_ExitEngine();
    FreeImage_DeInitialise();
    // Failed gates get a code of their own, so a calling script can tell a look that needs work
    // (3) from a run that could not finish (1) or was started wrongly (2).
    return failures.isEmpty() ? 0 : 3;
}
