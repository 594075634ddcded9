#pragma once
// What a look may do to a picture, drawn scene or real photo, measured on
// the 8-bit display of its result against the source:
// - clipping: the share of pixels with any channel at 0 or 255 rises by at
//   most 1 percentage point for the natural, portrait and landscape looks,
//   by at most 3 for the others; a channel at 1 or 2 in the source that
//   ends at 0 is not counted (see kNearBlackLevels);
// - the natural and landscape looks keep greys grey (the pixels of the
//   source with chroma below 6 move their mean a* and b* by less than 3
//   each; not judged on a monochrome result); the natural ones raise the
//   mean HSV saturation at most 1.3 times (a rise under 0.01 is not
//   judged), the natural and landscape ones move the mean L* by at most 3;
// - faces keep their skin: on the skin patches of the photos with a face
//   (LookPhotos.h), a natural or portrait look keeps the mean hue within 8
//   degrees and the mean chroma within 25 % of the source's (neither judged
//   on a monochrome result) and the mean L* within 8; the high- and low-key
//   portraits may move the face's lightness, and the low-key one darkens
//   the face by at most half as much as the backdrop behind it (or within
//   the 8 L* of the others);
// - a result with chroma below 2 on 99 % of its pixels is monochrome: it
//   adds at most 1 percentage point of pure white pixels over the source;
// - no look makes a JPEG's 8 x 8 grid show: the excess step across the
//   grid of the source's smooth blocks (across minus inside, 8-bit levels)
//   rises by at most 0.5 for the natural, portrait and landscape looks and
//   by at most 1 for the others (judged where those blocks cover at least
//   2 % of the picture, so a dark photo with a little sky counts);
// - what the user previews is what the user saves: the newly clipped share
//   at full size exceeds that in the preview of the same picture by at
//   most 1 percentage point;
// - the look applied when a picture opens stays close to a real photo: a
//   mean CIEDE2000 of at most 4;
// - a look that keeps one colour and turns the rest grey keeps that
//   colour's strength: the mean chroma of the source's pixels in that
//   colour (the band the look states) changes by at most 10 % (judged
//   where they cover at least 0.1 % of the picture), and the colours
//   outside the band keep at most 30 % of their mean chroma;
// - two looks of one kind that users told apart badly differ clearly on
//   real photos: their results lie at least 6 dE00 apart as the mean over
//   a set of photos.
#include "tools/looks/LookMetrics.h"
#include "tools/looks/LookScenes.h"
#include "tools/looks/LookPhotos.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace Looks {

constexpr double kMaxClipRiseFaithful = 0.01; // natural, portrait, landscape
constexpr double kMaxClipRiseOther = 0.03;
// A channel at level 1 or 2 of the source that a look takes to 0 is not
// newly clipped. Those levels lie below L* 1 and below what a display tells
// from black; they carry no detail a viewer could lose, and a JPEG's own
// noise in the deepest shadows is larger than the step. Counting them made
// looks fail on a dark teal background and the black grooves of a wood
// texture where nothing changes to the eye, and a look could only pass by
// lifting the whole black point, which milks every photo's shadows. The
// rule holds for the black end only: a channel that reaches 255 was bright
// enough to show its loss.
constexpr int kNearBlackLevels = 2;
constexpr double kMaxNaturalGreyMove = 3.0;   // mean a*, mean b*
constexpr double kMaxNaturalSaturationRatio = 1.3;
constexpr double kMinVisibleSaturationRise = 0.01;
constexpr double kMaxLandscapeLightnessMove = 3.0; // mean L*
constexpr double kMonochromeChroma = 2.0;
constexpr double kMonochromeShare = 0.99;
constexpr double kMaxMonochromeWhiteRise = 0.01;
constexpr double kMaxBlockExcessRiseFaithful = 0.5; // 8-bit levels
constexpr double kMaxBlockExcessRiseOther = 1.0;
constexpr double kMinSmoothShare = 0.02;
constexpr double kMaxPreviewClipGap = 0.01;
constexpr double kMaxOpeningDeltaE = 4.0;
constexpr double kMaxKeptChromaChange = 0.10; // of the kept colour's mean chroma
constexpr double kMinKeptShare = 0.001;
// Of the other colours' mean chroma: a third is the faint tint a greyed
// colour keeps where the chain's families fade out (the tiny galaxies of a
// deep-field sky come closest), two thirds are browns and skin left
// coloured, as the look kept them before.
constexpr double kMaxRestChromaShare = 0.3;
constexpr double kMinDistinctDeltaE = 6.0;
constexpr double kMaxSkinHueMove = 8.0;       // degrees, of the skin patches' mean colour
constexpr double kMaxSkinChromaChange = 0.25; // of the source's
constexpr double kMaxSkinLightnessMove = 8.0; // L*
constexpr double kMaxFaceDarkeningShare = 0.5; // of the backdrop's darkening, for the low-key look

// The looks that must differ clearly on photos, by file name.
struct SDistinctPair
{
    const char *first, *second;
};
inline constexpr SDistinctPair kDistinctPairs[] = {
    // Both were flat posterised patches of the same colours.
    {"verdanepp_v2_32_artistic_oil.ini", "verdanepp_v2_36_artistic_baroque.ini"},
    // Both warmed and brightened a landscape alike.
    {"verdanepp_v2_14_landscape_clear.ini", "verdanepp_v2_15_landscape_golden.ini"},
    {"cinavopp_v2_08_video_warm.ini", "cinavopp_v2_09_video_sunset.ini"},
};

// How a look may treat the lightness of a face.
enum class EFaceLightness
{
    Kept,     // within kMaxSkinLightnessMove
    Free,     // a high-key look lifts the face with the rest
    OverDark, // a low-key look darkens the backdrop more than the face
};
struct SFaceLook
{
    const char *file;
    EFaceLightness lightness;
};
inline constexpr SFaceLook kFaceLooks[] = {
    {"verdanepp_v2_27_portrait_highkey.ini", EFaceLightness::Free},
    {"verdanepp_v2_31_portrait_lowkey.ini", EFaceLightness::OverDark},
};
EFaceLightness FaceLightnessOf(const QString &file);

// The looks that keep one colour and grey the rest, by file name, the
// colour kept (16-bit codes) and the band of CIELAB hues around it that
// stays (degrees either side): a chain that greys by hue names that colour
// nowhere.
struct SKeepingLook
{
    const char *file;
    unsigned short r, g, b;
    double halfWidth;
};
inline constexpr SKeepingLook kKeepingLooks[] = {
    // Greys every other colour family and leaves the reds as they are:
    // crimson to an orange red (CIELAB hue 27 to 51 degrees), not the
    // browns, wood and skin just beyond (55 to 65).
    {"verdanepp_v2_39_artistic_red_accent.ini", 65535, 8520, 5570, 10.0},
};

// The mean colour of a face's skin patches and the lightness of its backdrop.
struct SFaceColour
{
    SLab skin;
    double backdrop = 0.0;
};

// What is measured on a source once, for all looks.
struct SSource
{
    const SScene *scene = nullptr;
    bool photo = false;
    std::optional<SFaceAreas> face;
    SFaceColour faceColour;
    double clipped = 0.0;
    SChannelEnds ends;
    double saturation = 0.0;
    double lightness = 0.0;
    double white = 0.0;
    std::vector<std::uint8_t> smoothBlocks;
    SBlockiness blockiness;
};
SSource DescribeSource(const SScene &scene, bool photo);

struct SPictureFigures
{
    QString picture;
    bool photo = false;
    double clipBefore = 0.0, clipAfter = 0.0; // shares of pixels with a channel at 0 or 255
    SChannelEnds endsBefore, endsAfter;       // the same by end
    SGreyShift grey;
    double saturationBefore = 0.0, saturationAfter = 0.0;
    double lightnessBefore = 0.0, lightnessAfter = 0.0; // mean L*
    double whiteBefore = 0.0, whiteAfter = 0.0;         // shares of pure white pixels
    double monochromeShare = 0.0; // of the result's pixels with chroma below kMonochromeChroma
    bool blockJudged = false; // a JPEG at its own size with enough smooth blocks
    SBlockiness blockBefore, blockAfter;
    double meanDeltaE = -1.0; // only where asked for (-1: not measured)
    bool keptJudged = false;   // a look that keeps one colour, on a picture with enough of it
    bool restJudged = false;   // the same, on a picture with enough of the other colours
    SKeptColour kept;
    bool faceJudged = false; // a photo with a listed face
    SFaceColour faceBefore, faceAfter;
};

// The figures of one look's result. `deltaE`: measure the mean CIEDE2000
// too (slow; the opening look needs it). `keptHue`: the CIELAB hue of the
// colour a look keeps while it greys the rest (negative: none).
SPictureFigures MeasureResult(const SSource &source, const std::vector<std::uint16_t> &result, bool deltaE,
                              double keptHue = -1.0, double keptWidth = kKeptHueWidth);

// The gates one result fails, as readable lines (empty: all passed).
// `opening`: the look the presets dock applies when a picture opens.
// `face`: how the look may treat a face's lightness.
QStringList GateFailures(const QString &category, bool opening, const SPictureFigures &f,
                         EFaceLightness face = EFaceLightness::Kept);

// The gate between a full-size result and the preview of the same picture
// (empty: passed).
QStringList PreviewGapFailures(const SPictureFigures &full, const SPictureFigures &preview);
// The gate between two looks that must differ, from the mean CIEDE2000
// between their results on each photo of a set (empty: passed, or no
// photo measured).
QStringList DistinctFailures(const QString &other, const std::vector<double> &deltaEs);
// The key a picture's preview is measured under.
QString PreviewKey(const QString &key);

} // namespace Looks
