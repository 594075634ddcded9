#pragma once
// Runs the system presets on the reference scenes and measures them: the
// presets of a settings folder are read as the presets dock reads them,
// checked against the operator definitions the post-processing dock accepts,
// and run through the chain run on each scene as if the scene were a picture
// of the edition's nominal size shown at the scene's size.
#include "tools/looks/LookGates.h"
#include "tools/looks/LookScenes.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CPostProcessing;

namespace Looks {

struct SPreset
{
    QString fileName;   // "verdanepp_v2_....ini"
    QString edition;    // "verdane" or "cinavo"
    QString displayName;
    QString category;
    QString searchTag;
    std::shared_ptr<CPostProcessing> chain;
    // What makes the tile invalid or feeds an operator wrong rows.
    QStringList problems;
    std::vector<std::vector<std::uint16_t>> results; // one per scene
    // The figures of the gates: one per drawn scene (filled by Measure),
    // then one per photo (appended by MeasureOnPhoto).
    std::vector<SPictureFigures> pictures;
    bool opening = false; // the look a picture opens with in its edition
    // The CIELAB hue of the one colour the look keeps while it greys the
    // rest (its kKeepingLooks entry), negative for the other looks.
    double keptHue = -1.0;
    double keptWidth = kKeptHueWidth; // degrees either side of keptHue
    // The look this one must differ from (kDistinctPairs) and the mean
    // CIEDE2000 between the two on each photo (appended by MeasureOnPhoto).
    QString distinctFrom;
    std::vector<double> distinctDeltaE;
    // A natural look with a sign of its own (kNaturalLooks): the balanced
    // natural look's chain, run beside it on every photo.
    std::shared_ptr<CPostProcessing> reference;
};

// The system presets of both editions in `folder`, in file-name order
// within each edition, checked against the built-in operator definitions.
std::vector<SPreset> ReadSystemPresets(const QString &folder);

// The engine on the processor with `threads` threads, quiet.
void StartEngine(int threads);
// Every file of the system texture set from `programFolder` + "/textures",
// all groups on, every slot requested (as with the system-textures add-on
// imported and every texture operator offered).
void LoadAllTextures(const QString &programFolder);
// The textures a fresh profile has when the program starts: the system set
// loaded for the add-ons a fresh installation has switched on (none), so
// a look that needs a texture slot fails its run as it does for the user.
void LoadFreshProfileTextures(const QString &programFolder);

// The nominal picture size the edition's looks are made for.
QSize NominalSize(const QString &edition);

// Runs the chain on a copy of the scene; the result has the scene's size.
// The run's result code goes to `code` when given.
std::vector<std::uint16_t> RunOnScene(CPostProcessing &chain, const SScene &scene, const QSize &nominal,
                                      int *code = nullptr);

struct SFigures
{
    double clipBlack = 0.0;   // worst scene, fraction of pixels
    double clipWhite = 0.0;
    double chromaLoss = 0.0;  // worst scene, fraction of the scene's mean chroma lost (negative: gained)
    double neutralWhole = 0.0; // largest CIEDE2000 shift of a grey patch
    double neutralCast = 0.0;  // largest colour-only shift of a grey patch
    double nearestDeltaE = 0.0; // smallest mean CIEDE2000 to another preset of the same edition
    QString nearest;            // that preset's file name
    // The same among the presets outside the natural category.
    double nearestNonNaturalDeltaE = 0.0;
    QString nearestNonNatural;
    QString worstClipScene, worstChromaScene, worstNeutralScene;
};

// Runs every preset on every scene (filling `results` and `pictures`) and
// measures them.
std::vector<SFigures> Measure(std::vector<SPreset> &presets, const std::vector<SScene> &scenes);

// Runs every preset on a photo as the result of a picture of `nominal`
// size (empty: the photo's own size, a full-size result; larger: a preview
// of such a picture, as the main window and the tiles show it) and appends
// its figures to `pictures`; the opening looks are measured by their
// CIEDE2000 too, and the natural looks with a sign of their own by their
// signs beside those of the balanced look. `keepResults`: the results also go to `results`, for a
// contact sheet.
void MeasureOnPhoto(std::vector<SPreset> &presets, const SScene &photo, QSize nominal = QSize(),
                    bool keepResults = false);
// The same for a gate scene (GateScenes), without the signs and the pairs
// that must differ, its figures marked as a gate scene's.
void MeasureOnGateScene(std::vector<SPreset> &presets, const SScene &scene, QSize nominal = QSize());

// The gates every preset fails on its pictures, as "preset on picture: why",
// and the pairs that look alike over the photos measured, as "preset on the
// photos: why".
QStringList AllGateFailures(const std::vector<SPreset> &presets);

} // namespace Looks
