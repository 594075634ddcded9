/*
 * Judges preset looks by running them on pictures and measuring the results. ReadSystemPresets
 * turns the preset files of a folder into SPreset records, and the measuring functions then take
 * each record's chain through RunOnScene and append figures, results and problem texts to the same
 * record. AllGateFailures reads those figures at the end, so it has to come after the measuring.
 * The dock, the edition flag and the preview buffer are state shared by the whole process, which
 * is why the chains run one after another and only the colour comparison in Measure is spread over
 * threads.
 */
#include "tools/looks/LookRunner.h"

#include "tools/looks/LookMetrics.h"

#include "postprocessing/CPostProcessing.h"
#include "postprocessing/PostProcessedPreview.h"
#include "postprocessing/PostProcessingLinks.h"
#include "docks/postprocessing/CPPOperatorDefinitions.h"
#include "engine/shared/MP_buffers.h"
#include "engine/top/MP_init.h"
#include "engine/settings/MP_limits.h"
#include "windows/textures/CTextureFiles.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSize>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Looks {

namespace {
namespace runner {

// The definitions the post-processing dock accepts, by lower-case kernel.
struct SDefinitions
{
    // The reader is kept beside the table because DefinitionDock asks it for known kernels long
    // after the XML has been read.
    CPPOperatorDefinitionReader reader;
    QHash<QString, SPPOperatorDefinition> byKernel;
};

// Built once, on the first call, and shared from then on. When the resource does not open or
// parse, the table stays empty, and checkRows then finds no operator to compare.
const SDefinitions &definitions()
{
    static const SDefinitions defs = [] {
        SDefinitions d;
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        QDomDocument document;
        if (file.open(QIODevice::ReadOnly) && document.setContent(&file))
            for (const SPPOperatorDefinition &def : d.reader.Read(document, nullptr))
                d.byKernel.insert(def.strKernel.toLower(), def);
        return d;
    }();
    return defs;
}

// The dock as the chain reader and run see it: its kernels, no film type.
class DefinitionDock : public PostProcessingLinks::IDock
{
public:
    // Asks the reader without changing the kernel's case, while the byKernel table is searched in
    // lower case.
    bool IsKnownKernel(const QString &kernel) const override { return definitions().reader.IsKnownKernel(kernel); }
    void GetFilmTypeSelection(int *filmType, float *intensity, float *graining) const override
    {
        *filmType = 0;
        *intensity = 0.0f;
        *graining = 0.0f;
    }
    bool GetFilmTypeRow(int, float[25]) const override { return false; }
};

// Row kinds of a chain entry in the order the dock makes them: sliders,
// positions, lines, splines, colours, combos, geometry.
QList<int> expectedRowKinds(const SPPOperatorDefinition &def)
{
    // Appends one row kind per control, so two sliders and a combo give eSlider, eSlider,
    // eLayerCombo. The order of the add calls is part of the result, since checkRows compares the
    // lists position by position.
    QList<int> kinds;
    const auto add = [&](int control, int row) {
        for (int i = 0; i < def.Controls[std::size_t(control)].size(); ++i)
            kinds.append(row);
    };
    add(SPPControl::eSlider, SParameterRow::eSlider);
    add(SPPControl::ePosition, SParameterRow::ePosition);
    add(SPPControl::eLine, SParameterRow::eLine);
    add(SPPControl::eSpline, SParameterRow::eSpline);
    add(SPPControl::eColor, SParameterRow::eColor);
    add(SPPControl::eCombo, SParameterRow::eLayerCombo);
    add(SPPControl::eGeometry, SParameterRow::eGeometry);
    return kinds;
}

// Compares the rows an operator was read with against those its definition calls for, and returns
// one text per operator that differs. The definitions come from the built-in table, so no dock has
// to be set for this.
QStringList checkRows(const CPostProcessing &chain)
{
    QStringList problems;
    for (const SPostProcessingOperator &op : chain.m_Operators) {
        const auto it = definitions().byKernel.constFind(op.m_strKernel.toLower());
        // A kernel without a definition has nothing to compare with. ReadSystemPresets reports
        // such kernels itself, from the chain's list of missing effects.
        if (it == definitions().byKernel.constEnd())
            continue;
        QList<int> kinds;
        for (const SParameterRow &row : op.m_Rows)
            kinds.append(row.eType);
        QList<int> expected = expectedRowKinds(*it);
        // The reader adds a geometry row to an entry that has none.
        if (!expected.contains(SParameterRow::eGeometry))
            expected.append(SParameterRow::eGeometry);
        // The lists must agree in length, kinds and order; a slider and a combo that have changed
        // places fail as surely as a missing row.
        if (kinds != expected)
            problems << QStringLiteral("%1: rows do not match its controls").arg(op.m_strKernel);
    }
    return problems;
}

// The hue of the colour a look keeps while it greys the rest (kKeepingLooks),
// -1 for the other looks.
const SKeepingLook *keepingLookOf(const QString &file)
{
    // The file name must match exactly, case included. The result points into the table and is
    // null for a look that is not listed.
    for (const SKeepingLook &kept : kKeepingLooks)
        if (file == QLatin1String(kept.file))
            return &kept;
    return nullptr;
}

} // namespace runner
} // namespace

using namespace runner;

// A preset that cannot be read stays in the list with the reasons in `problems`, so the caller can
// report it. Chains are read while the dock is set, and the links between presets are filled in
// once all of them are known.
std::vector<SPreset> ReadSystemPresets(const QString &folder)
{
    static DefinitionDock dock;
    // The dock is static, so the pointer handed over stays valid for as long as it is set. It is
    // taken away again before returning, and the measuring functions set their own.
    PostProcessingLinks::setDock(&dock);
    std::vector<SPreset> presets;
    for (const char *edition : {"verdane", "cinavo"}) {
        const QDir dir(folder);
        const QStringList files = dir.entryList({QLatin1String(edition) + QStringLiteral("pp_v2_*.ini")}, QDir::Files,
                                                QDir::Name);
        for (const QString &file : files) {
            SPreset p;
            p.fileName = file;
            p.edition = QLatin1String(edition);
            p.chain = std::make_shared<CPostProcessing>();
            p.chain->SetFilePath(dir.filePath(file));
            if (!p.chain->Read()) {
                for (const QString &kernel : p.chain->GetMissingEffects())
                    p.problems << QStringLiteral("%1: no definition the dock accepts").arg(kernel);
                if (!p.chain->GetLastError().isEmpty())
                    p.problems << p.chain->GetLastError();
            }
            if (p.chain->m_Operators.isEmpty())
                p.problems << QStringLiteral("no operator");
            p.problems << checkRows(*p.chain);
            p.displayName = p.chain->m_strDisplayName;
            p.category = p.chain->m_strCategory;
            p.searchTag = p.chain->m_strSearchTag;
            // The opening look is simply the first file of the edition in name order, so a new
            // file that sorts earlier takes over that role.
            p.opening = files.front() == file;
            if (const SKeepingLook *kept = keepingLookOf(file)) {
                // The table holds a hue range, the gates want its centre and half width: a range
                // from 20 to 60 gives hue 40 with 20 degrees either side.
                p.keptHue = (kept->lowHue + kept->highHue) / 2.0;
                p.keptWidth = (kept->highHue - kept->lowHue) / 2.0;
            }
            presets.push_back(std::move(p));
        }
    }
    // Searched only after both editions are read, because the reference may come later in the list
    // than a look that needs it. The chain is shared, not copied, so it stays alive with any
    // preset that holds it. Without the reference file the pointers stay null and the sign
    // measurements are left out.
    const auto reference = std::find_if(presets.begin(), presets.end(),
                                        [](const SPreset &p) { return p.fileName == QLatin1String(kNaturalReference); });
    if (reference != presets.end())
        for (SPreset &p : presets)
            if (TraitsOf(p.fileName).sign != ENaturalSign::None)
                p.reference = reference->chain;
    // Only the first look of a pair gets the link, so the pair is measured and reported once. A
    // preset holds one partner; a later entry with the same first name replaces the earlier one.
    for (const SDistinctPair &pair : kDistinctPairs)
        for (SPreset &p : presets) {
            if (p.fileName == QLatin1String(pair.first))
                p.distinctFrom = QLatin1String(pair.second);
        }
    PostProcessingLinks::setDock(nullptr);
    return presets;
}

void StartEngine(int threads)
{
    MP_UI_InitEngine("", threads, 1920, 1080);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
}

void LoadAllTextures(const QString &programFolder)
{
    // Requests the slot of each entry in the system set, so that no texture is left out merely
    // because no loaded chain asks for it.
    for (const TextureFiles::STextureEntry &e : TextureFiles::SystemTextureSet())
        MP_UI_SetTextureSlotRequested(e.slot, 1);
    TextureFiles::STextureGroups all;
    all.g2d = all.cd0 = all.cd2 = all.an = all.nat = all.li = true;
    // No user folder: only the program's own set.
    TextureFiles::LoadSystemTextures({QString(), programFolder}, all, 0);
}

void LoadFreshProfileTextures(const QString &programFolder)
{
    // A default STextureGroups switches no group on, unlike LoadAllTextures, and no slot is
    // requested here.
    TextureFiles::LoadSystemTextures({QString(), programFolder}, TextureFiles::STextureGroups{}, 0);
}

// Any edition name other than "cinavo" gets the photograph size of 6000 x 4000.
QSize NominalSize(const QString &edition)
{
    // Both at the scenes' 3:2 shape: a 24-megapixel photograph, and a video
    // frame as wide as a full-HD one.
    return edition == QLatin1String("cinavo") ? QSize(1920, 1280) : QSize(6000, 4000);
}

// Copies the scene into the engine's preview buffer, runs the chain there and copies the result
// out. The buffer is shared, so two calls must not overlap. A scene that cannot be put into the
// buffer gives code -1 and an empty result; a failing run still returns whatever the buffer holds,
// so callers have to look at the code as well.
std::vector<std::uint16_t> RunOnScene(CPostProcessing &chain, const SScene &scene, const QSize &nominal, int *code)
{
    const QSize size(scene.width, scene.height);
    std::vector<std::uint16_t> out;
    // Source and target size are the same, so the pixels go in unscaled; only the nominal size
    // passed to Process tells the chain how large the picture is meant to be.
    if (!scalePreviewBuffer(scene.pixels.data(), size, size)) {
        if (code)
            *code = -1;
        return out;
    }
    const int rc = chain.Process(nominal.width(), nominal.height(), false);
    if (code)
        *code = rc;
    const std::uint16_t *p = getPreviewBuffer();
    // Three 16-bit values per pixel: a scene of 300 x 200 gives 180000 values. The copy is needed
    // because the next run overwrites the buffer.
    out.assign(p, p + std::size_t(scene.width) * std::size_t(scene.height) * 3);
    return out;
}

// Clears `results` and `pictures` of each preset first, so it must run before MeasureOnPhoto and
// MeasureOnGateScene, whose figures it would otherwise discard. `problems` is kept and added to.
// The returned figures are in the order of `presets`.
std::vector<SFigures> Measure(std::vector<SPreset> &presets, const std::vector<SScene> &scenes)
{
    static DefinitionDock dock;
    PostProcessingLinks::setDock(&dock);
    std::vector<SFigures> figures(presets.size());
    std::vector<double> sceneChroma;
    std::vector<SSource> sources;
    for (const SScene &s : scenes) {
        sceneChroma.push_back(MeanChroma(s.pixels));
        sources.push_back(DescribeSource(s, false));
    }

    for (std::size_t i = 0; i < presets.size(); ++i) {
        SPreset &p = presets[i];
        SFigures &f = figures[i];
        // The edition is a setting of the engine, not of the chain, so it is set anew for each
        // preset and put back to 0 after the loop.
        MP_UI_SetVideoEdition(p.edition == QLatin1String("cinavo") ? 1 : 0);
        p.results.clear();
        p.pictures.clear();
        for (std::size_t s = 0; s < scenes.size(); ++s) {
            const SScene &scene = scenes[s];
            int code = 0;
            std::vector<std::uint16_t> out = RunOnScene(*p.chain, scene, NominalSize(p.edition), &code);
            if (code != 0)
                p.problems << QStringLiteral("run failed on %1 (%2)").arg(scene.key).arg(code);
            const SClipping clip = NewlyClipped(scene.pixels, out);
            // Must come before the two maxima are raised, or no scene could exceed them. With 0.01
            // black and 0.03 white so far, a scene with 0.02 black raises clipBlack but does not
            // become the worst scene.
            if (std::max(clip.black, clip.white) > std::max(f.clipBlack, f.clipWhite))
                f.worstClipScene = scene.key;
            f.clipBlack = std::max(f.clipBlack, clip.black);
            f.clipWhite = std::max(f.clipWhite, clip.white);
            // A scene with mean chroma 20 and a result of 15 gives a loss of 0.25, a result of 22
            // gives -0.1. A scene without colour counts as no loss, which avoids a division by
            // zero.
            const double loss = sceneChroma[s] > 0.0 ? 1.0 - MeanChroma(out) / sceneChroma[s] : 0.0;
            // The first scene is taken whatever its value: a look that gains chroma on all scenes
            // has only negative losses, which the starting 0 would hide.
            if (s == 0 || loss > f.chromaLoss) {
                f.chromaLoss = loss;
                f.worstChromaScene = scene.key;
            }
            for (const QRect &patch : scene.neutralPatches) {
                const SPatchShift shift = PatchShift(MeanLab(scene.pixels, scene.width, patch),
                                                     MeanLab(out, scene.width, patch));
                if (shift.whole > f.neutralWhole) {
                    f.neutralWhole = shift.whole;
                    f.worstNeutralScene = scene.key;
                }
                f.neutralCast = std::max(f.neutralCast, shift.cast);
            }
            p.pictures.push_back(MeasureResult(sources[s], out, false, p.keptHue, p.keptWidth));
            if (p.reference) {
                p.pictures.back().signs = LookSigns(scene.pixels, out, scene.width, scene.height);
                p.pictures.back().signsMeasured = true;
            }
            p.results.push_back(std::move(out));
        }
    }
    MP_UI_SetVideoEdition(0);
    PostProcessingLinks::setDock(nullptr);

    // Lab of every result once; the pairs compare every second pixel of
    // every second row.
    const auto labOf = [&](const SPreset &p) {
        std::vector<SLab> lab;
        for (std::size_t s = 0; s < p.results.size(); ++s) {
            const SScene &scene = scenes[s];
            const std::vector<std::uint16_t> &r = p.results[s];
            for (int y = 0; y < scene.height; y += 2)
                for (int x = 0; x < scene.width; x += 2) {
                    // Index of the pixel's first channel: x 4, y 2 in a scene 300 wide gives (600
                    // + 4) * 3 = 1812.
                    const std::size_t i = (std::size_t(y) * std::size_t(scene.width) + std::size_t(x)) * 3;
                    // A result that is too short, such as the empty one of a failed run, is filled
                    // with default values. All lists thus keep the same length, and equal
                    // positions in two of them mean the same pixel of the same scene.
                    lab.push_back(i + 2 < r.size() ? LabFromRGB16(r[i], r[i + 1], r[i + 2]) : SLab{});
                }
        }
        return lab;
    };
    // The mapped results keep the order of the input, so labs[i] belongs to presets[i]; the pairs
    // below rely on it.
    const QList<std::vector<SLab>> labs = QtConcurrent::blockingMapped(
        QList<const SPreset *>([&] {
            QList<const SPreset *> list;
            for (const SPreset &p : presets)
                list.append(&p);
            return list;
        }()),
        [&](const SPreset *p) { return labOf(*p); });
    // Starts at infinity so that the first pair replaces it, however large its difference.
    for (SFigures &f : figures)
        f.nearestDeltaE = f.nearestNonNaturalDeltaE = std::numeric_limits<double>::infinity();
    // `a` and `b` are positions in `presets`, and so in `labs` and `figures` too.
    struct SPair
    {
        std::size_t a, b;
        double value;
    };
    QList<SPair> pairs;
    for (std::size_t a = 0; a < presets.size(); ++a)
        for (std::size_t b = a + 1; b < presets.size(); ++b)
            if (presets[a].edition == presets[b].edition)
                pairs.append({a, b, 0.0});
    // Runs in parallel without a lock: a task writes only the value of its own pair and just reads
    // the shared Lab lists. The figures are updated afterwards on one thread.
    QtConcurrent::blockingMap(pairs, [&](SPair &pair) {
        const std::vector<SLab> &x = labs[qsizetype(pair.a)], &y = labs[qsizetype(pair.b)];
        double sum = 0.0;
        for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
            sum += DeltaE2000(x[i], y[i]);
        pair.value = x.empty() ? 0.0 : sum / double(x.size());
    });
    // The difference was computed once per pair but counts for both looks, so the pair is taken in
    // both directions.
    for (const SPair &pair : pairs)
        for (const auto &[self, other] : {std::pair{pair.a, pair.b}, std::pair{pair.b, pair.a}})
        {
            if (pair.value < figures[self].nearestDeltaE) {
                figures[self].nearestDeltaE = pair.value;
                figures[self].nearest = presets[other].fileName;
            }
            if (presets[other].category != QLatin1String("natural") &&
                pair.value < figures[self].nearestNonNaturalDeltaE) {
                figures[self].nearestNonNaturalDeltaE = pair.value;
                figures[self].nearestNonNatural = presets[other].fileName;
            }
        }
    // A look with nothing to compare with still holds infinity here and gets 0. An empty `nearest`
    // name tells this case from two looks that are really identical.
    for (SFigures &f : figures) {
        if (std::isinf(f.nearestDeltaE))
            f.nearestDeltaE = 0.0;
        if (std::isinf(f.nearestNonNaturalDeltaE))
            f.nearestNonNaturalDeltaE = 0.0;
    }
    return figures;
}

void MeasureOnGateScene(std::vector<SPreset> &presets, const SScene &scene, QSize nominal)
{
    static DefinitionDock dock;
    PostProcessingLinks::setDock(&dock);
    const SSource source = DescribeSource(scene, true);
    // QSize::isEmpty is also true when just one side is zero or less, so a half-filled size falls
    // back to the scene's own.
    if (nominal.isEmpty())
        nominal = QSize(scene.width, scene.height);
    for (SPreset &p : presets) {
        MP_UI_SetVideoEdition(p.edition == QLatin1String("cinavo") ? 1 : 0);
        int code = 0;
        const std::vector<std::uint16_t> out = RunOnScene(*p.chain, scene, nominal, &code);
        if (code != 0)
            p.problems << QStringLiteral("run failed on %1 (%2)").arg(scene.key).arg(code);
        p.pictures.push_back(MeasureResult(source, out, false));
        p.pictures.back().gateScene = true;
    }
    MP_UI_SetVideoEdition(0);
    PostProcessingLinks::setDock(nullptr);
}

void MeasureOnPhoto(std::vector<SPreset> &presets, const SScene &photo, QSize nominal, bool keepResults)
{
    static DefinitionDock dock;
    PostProcessingLinks::setDock(&dock);
    const SSource source = DescribeSource(photo, true);
    if (nominal.isEmpty())
        nominal = QSize(photo.width, photo.height);
    // The results of the looks that must differ, until both are there.
    QHash<QString, std::vector<std::uint16_t>> paired;
    // Enters both names of a pair beforehand, so that the loop below keeps copies of just these
    // results and lets the other pictures go.
    for (const SPreset &p : presets)
        if (!p.distinctFrom.isEmpty()) {
            paired.insert(p.fileName, {});
            paired.insert(p.distinctFrom, {});
        }
    // The balanced look's signs, once for all the looks measured against it.
    std::optional<SLookSigns> reference;
    for (SPreset &p : presets) {
        MP_UI_SetVideoEdition(p.edition == QLatin1String("cinavo") ? 1 : 0);
        int code = 0;
        std::vector<std::uint16_t> out = RunOnScene(*p.chain, photo, nominal, &code);
        if (code != 0)
            p.problems << QStringLiteral("run failed on %1 (%2)").arg(photo.key).arg(code);
        p.pictures.push_back(MeasureResult(source, out, p.opening, p.keptHue, p.keptWidth));
        if (p.reference) {
            // Run at the first look that needs it, so a set without such looks costs no extra run.
            // A failure is noted with that look alone, though the signs are used for the later
            // ones too. `out` is already a copy, so this run's use of the preview buffer does not
            // touch it.
            if (!reference) {
                int referenceCode = 0;
                const std::vector<std::uint16_t> balanced = RunOnScene(*p.reference, photo, nominal, &referenceCode);
                if (referenceCode != 0)
                    p.problems << QStringLiteral("balanced look failed on %1 (%2)").arg(photo.key).arg(referenceCode);
                reference = LookSigns(photo.pixels, balanced, photo.width, photo.height);
            }
            SPictureFigures &f = p.pictures.back();
            f.signs = LookSigns(photo.pixels, out, photo.width, photo.height);
            f.reference = *reference;
            f.signJudged = true;
        }
        // Has to copy before the line below moves `out` away.
        if (paired.contains(p.fileName))
            paired[p.fileName] = out;
        if (keepResults)
            p.results.push_back(std::move(out));
    }
    // A second pass, because the partner may come later in the list than the look that names it.
    for (SPreset &p : presets) {
        if (p.distinctFrom.isEmpty())
            continue;
        // Both keys were inserted above, so neither lookup adds an entry; an insertion could move
        // the stored values and leave the first reference dangling.
        const std::vector<std::uint16_t> &mine = paired[p.fileName], &other = paired[p.distinctFrom];
        // A partner that is not among the presets, or a run that gave no pixels, leaves an empty
        // entry. The photo then adds no value to distinctDeltaE.
        if (!mine.empty() && mine.size() == other.size())
            p.distinctDeltaE.push_back(MeanDeltaE(mine, other));
    }
    MP_UI_SetVideoEdition(0);
    PostProcessingLinks::setDock(nullptr);
}

// Only reads the figures gathered so far and runs nothing. Lines come preset by preset and picture
// by picture, with the lines about pairs after all of them.
QStringList AllGateFailures(const std::vector<SPreset> &presets)
{
    QStringList lines;
    for (const SPreset &p : presets)
        for (const SPictureFigures &f : p.pictures) {
            for (const QString &why : GateFailures(p.category, p.opening, f, TraitsOf(p.fileName)))
                lines << QStringLiteral("%1 on %2: %3").arg(p.fileName, f.picture, why);
            // A full-size result beside the preview of the same picture.
            const QString previewKey = PreviewKey(f.picture);
            // Searches the same preset's pictures for the matching preview, so the gap is judged
            // only when both were measured, in whichever order.
            for (const SPictureFigures &preview : p.pictures)
                if (preview.picture == previewKey)
                    for (const QString &why : PreviewGapFailures(f, preview))
                        lines << QStringLiteral("%1 on %2: %3").arg(p.fileName, f.picture, why);
        }
    // Judged once per preset, over the differences collected from all photos, not picture by
    // picture.
    for (const SPreset &p : presets)
        for (const QString &why : DistinctFailures(p.distinctFrom, p.distinctDeltaE))
            lines << QStringLiteral("%1 on the photos: %2").arg(p.fileName, why);
    return lines;
}

} // namespace Looks
