#pragma once
// What a look may do to a picture, drawn scene or real photo, measured on
// the 8-bit display of its result against the source:
// - clipping: the share of pixels with any channel at 0 or 255 rises by at
//   most 1 percentage point for the natural, portrait and landscape looks,
//   by at most 3 for the others; a channel at 1 or 2 in the source that
//   ends at 0 is not counted (see kNearBlackLevels), a pixel black on all
//   three channels is;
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
//   most 1 percentage point, and the look moves the mean L* of both alike
//   (within kMaxPreviewLightnessGap);
// - the looks with a trait of their own (SLookTraits below): the paintings
//   keep tone and faces, the warm looks warm greys towards yellow, the
//   looks that keep one colour keep the rest's lightness, and each natural
//   look shows its one thing against the balanced one;
// - the look applied when a picture opens stays close to a real photo: a
//   mean CIEDE2000 of at most 4;
// - a look that keeps one colour and turns the rest grey keeps that
//   colour's strength: the mean chroma of the source's pixels in that
//   colour (the band the look states) changes by at most 10 % (judged
//   where they cover at least 0.1 % of the picture), and the colours
//   outside the band keep at most 30 % of their mean chroma;
// - two looks of one kind that users told apart badly differ clearly on
//   real photos: their results lie at least 6 dE00 apart as the mean over
//   a set of photos;
// - black stays black: no look adds a colour to the source's near-black
//   neutral pixels (BlackGround), but those that state a tinted black
//   (kTintedBlacks), and none makes a black ground uneven;
// - a drawing shows the picture's subject, dark and smooth pictures too:
//   it keeps a share of the source's L* spread (kDrawingLooks);
// - a surreal look keeps a photo's tone and its whites white.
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
constexpr double kMaxPreviewLightnessGap = 1.0; // L*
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

// The looks that keep one colour and grey the rest, by file name, and the
// band of CIELAB hues that stays (degrees, low to high): a chain that greys
// by hue names that colour nowhere.
struct SKeepingLook
{
    const char *file;
    double lowHue, highHue;
};
inline constexpr SKeepingLook kKeepingLooks[] = {
    // Greys every other colour family and leaves the reds as they are:
    // crimson to an orange red (CIELAB hue 0 to 51 degrees), not the
    // browns, wood and skin just beyond (55 to 65). The band once began at
    // 27 degrees, and a crimson the look keeps as it is failed the gate for
    // keeping a colour outside it.
    {"verdanepp_v2_39_artistic_red_accent.ini", 0.0, 51.0},
};
// The greyed rest keeps its lightness: a colour turned grey at its HSV
// value comes out lighter than it was, by up to 15 L* for a deep blue.
constexpr double kMaxRestLightnessMove = 6.0; // mean L* of the other colours

// The painting looks keep a photo's tone and a small face: the mean L*
// within kMaxPaintingLightnessMove of the source's, and on a face's skin
// patches (at every size the photo is judged at, the smallest a face 30
// pixels high) the mean L* within kMaxPaintingSkinMove and the L* spread
// (LightnessSpread) at most kMaxPaintingSkinSpreadRise above the source's:
// a face painted over by a patch seeded in its shadow is a dark blotch,
// darker and more uneven than the skin was.
inline constexpr const char *kPaintingLooks[] = {
    "verdanepp_v2_32_artistic_oil.ini",
    "verdanepp_v2_36_artistic_baroque.ini",
};
constexpr double kMaxPaintingLightnessMove = 10.0;
constexpr double kMaxPaintingSkinMove = 10.0;
constexpr double kMaxPaintingSkinSpreadRise = 6.0;

// The warm looks warm a grey towards yellow-orange, not pink: the nearly
// grey pixels' mean shift (a*, b*) has a CIELAB hue between kMinWarmHue
// and kMaxWarmHue (b* rises at least as much as a*) and moves a* by at
// most kMaxWarmRedShift. A shift under kMinJudgedCast has no hue to judge.
// Judged where the nearly grey pixels cover kMinWarmGreyShare of the
// picture: in a photo of saturated leaves the few greys are the leaves'
// palest edges, and their shift is the leaves' colour, not a cast.
inline constexpr const char *kWarmLooks[] = {
    "verdanepp_v2_29_portrait_warm.ini",
    "cinavopp_v2_08_video_warm.ini",
};
constexpr double kMinWarmHue = 45.0, kMaxWarmHue = 95.0; // degrees
constexpr double kMaxWarmRedShift = 3.0;                 // a*
constexpr double kMinJudgedCast = 1.0;                   // a*, b* together
constexpr double kMinWarmGreyShare = 0.05;

// The natural looks each show one thing more than "Natürlich ausgewogen"
// does on the same picture (LookSigns of both results):
// - bright: the mean L* rises by kBrightRise[0] to kBrightRise[1] over the
//   source's (the 3 L* of the other natural looks do not hold for it) and
//   by at least kBrightRise[0] over the balanced look's (judged where the
//   source's mean L* lies within kBrightJudged);
// - vivid: the mean saturation at least kVividSaturation times the
//   balanced look's (VividSaturationNeeded: less where the picture has
//   less room, and only the balanced look's where the room left is under a
//   visible rise);
// - soft: the L* spread at most kSoftSpread times the balanced look's
//   (judged where that is kMinJudgedSpread or more);
// - clear: the local contrast at least kClearContrast times the balanced
//   look's (judged where that is kMinJudgedContrast or more);
// - deep sky: the sky's blues at least kDeepSkyDarker L* darker than in
//   the source and darker than the balanced look leaves them (judged where
//   they cover kMinSignShare; against the source, since the balanced look
//   itself darkens a blue sky a little); on a photo the 3 L* of the natural
//   looks hold for what is not sky, since a photo that is mostly sky goes
//   as much darker as its sky;
// - green: the foliage's chroma at least kGreenChroma times the balanced
//   look's (judged where it covers kMinSignShare).
// Judged on photos only: the drawn scenes hold little sky, foliage or fine
// detail.
enum class ENaturalSign
{
    None,
    Bright,
    Vivid,
    Soft,
    Clear,
    DeepSky,
    Green,
};
struct SNaturalLook
{
    const char *file;
    ENaturalSign sign;
};
inline constexpr const char *kNaturalReference = "verdanepp_v2_01_natural_balanced.ini";
inline constexpr SNaturalLook kNaturalLooks[] = {
    {"verdanepp_v2_02_natural_vivid.ini", ENaturalSign::Vivid},
    {"verdanepp_v2_03_natural_clear.ini", ENaturalSign::Clear},
    {"verdanepp_v2_04_natural_bright.ini", ENaturalSign::Bright},
    {"verdanepp_v2_05_natural_sky.ini", ENaturalSign::DeepSky},
    {"verdanepp_v2_06_natural_green.ini", ENaturalSign::Green},
    {"verdanepp_v2_07_natural_soft.ini", ENaturalSign::Soft},
};
constexpr double kBrightRise[2] = {3.0, 8.0}; // mean L*
// The bright look is judged on photos of a middle mean L*: a nearly white
// photo has no room to rise, and a night or a black backdrop stays dark.
constexpr double kBrightJudged[2] = {15.0, 85.0};
constexpr double kVividSaturation = 1.15;
// Where the balanced look leaves less room than that under what a natural
// look may give, the vivid one goes this share of the way from the balanced
// look's saturation to that ceiling: on a grey sky the balanced look's
// vibrance alone raises the saturation 1.14 times, and on a red flower it
// leaves 0.974 of 1. The ceiling is taken pixel by pixel, each colour at
// most kMaxNaturalSaturationRatio times its own saturation and at most full
// (MeanSaturationCeiling): taken on the mean, it asked of a saturated bowl
// on grey stone (the bowl at full saturation, the stone nearly grey) that
// the stone's grey turn several times as coloured, which no look that keeps
// greys grey can give.
constexpr double kVividRoomShare = 0.5;
constexpr double kSoftSpread = 0.9;
// Judged where the balanced look leaves an L* spread of at least this: a
// tenth of less is under kMinJudgedContrast, the steps of 8-bit levels,
// which no eye tells apart (the smoothest cut of a blurred-leaf ground:
// 1.85).
constexpr double kMinJudgedSpread = 5.0;
constexpr double kClearContrast = 1.1;
// Judged where the balanced look leaves a local contrast of at least this
// (L*): below it a picture holds no detail to clear, only the steps of its
// 8-bit levels (the cut of a nearly black wood texture: 0.15).
constexpr double kMinJudgedContrast = 0.5;
constexpr double kDeepSkyDarker = 3.0; // L*
constexpr double kGreenChroma = 1.1;
constexpr double kMinSignShare = 0.05;

// Black stays black. Where the source's near-black neutral pixels
// (BlackGround) cover at least kMinBlackShare of the picture, at most
// kMaxTintedBlackShare of them may end with display bytes more than
// kTintLevels apart: a black sky or surround turned dark red shows as a
// red arc at normal size and plainly once the levels are stretched, while
// its chroma (under 2) and L* (under 1) lie below any colour bound. A look
// whose aim is a tinted black names the hue it gives black here: its black
// ground's mean colour after, where it has kMinJudgedCast of chroma, lies
// within kMaxTintedBlackHueMove degrees of that hue.
constexpr double kMinBlackShare = 0.02;
constexpr double kMaxTintedBlackShare = 0.10;
struct STintedBlack
{
    const char *file;
    double hue; // CIELAB degrees
};
inline constexpr STintedBlack kTintedBlacks[] = {
    // Blue and violet nights: the blue channel's curve or a blue screen
    // raised in the deep tones.
    {"verdanepp_v2_10_surreal_neon.ini", 305.0},
    {"verdanepp_v2_21_architecture_cool.ini", 270.0},
    {"verdanepp_v2_38_artistic_lomo.ini", 280.0},
    {"cinavopp_v2_04_video_teal_orange.ini", 285.0},
    {"cinavopp_v2_06_video_night.ini", 290.0},
    // Warm blacks: a print's, red above green above blue, and the amber
    // varnish of an old painting.
    {"verdanepp_v2_36_artistic_baroque.ini", 40.0},
    {"cinavopp_v2_08_video_warm.ini", 60.0},
};
constexpr double kMaxTintedBlackHueMove = 45.0;
// The looks that lay a blurred copy of the picture over it glow the
// subject's light, with its colour, into the dark around it: a halo, which
// is what they do, not a tint of black. Neither black gate judges them.
inline constexpr const char *kGlowLooks[] = {
    "verdanepp_v2_08_surreal_glow.ini",   "verdanepp_v2_11_surreal_dream.ini",
    "verdanepp_v2_13_surreal_sunset_mood.ini", "verdanepp_v2_26_portrait_soft.ini",
    "verdanepp_v2_27_portrait_highkey.ini",
};
// And a black ground stays one even tone: the L* spread of the source's
// near-black neutral pixels rises by at most kMaxBlackSpreadRise (a painting
// that lays blotches of lifted grey over a black surround raises it by
// several L*; the grain of a film look by a fraction of one).
constexpr double kMaxBlackSpreadRise = 1.5;

// A drawing shows the picture's subject: the result's L* spread is at
// least kMinDrawingSpreadShare of the source's (judged where the source's
// is kMinJudgedSpread or more). A blank page with a few faint lines keeps
// next to none of it (the dim figure of GateScenes, which has no edge to
// draw, kept 0.06 of 19 L* as a blank page), a drawing that shades it most
// of it (0.8); a deep-field sky, faint stars on black, keeps the least of
// a drawing's (a third).
inline constexpr const char *kDrawingLooks[] = {
    "verdanepp_v2_34_artistic_charcoal.ini",
    "verdanepp_v2_35_artistic_pencil.ini",
    "verdanepp_v2_33_artistic_watercolour.ini",
};
constexpr double kMinDrawingSpreadShare = 0.3;
// The line drawings' strokes along a subject's edge cross a black ground
// around it: they are the drawing, and the evenness of black is not judged
// on them (the watercolour is, which lays washes, not lines).
inline constexpr const char *kLineDrawings[] = {
    "verdanepp_v2_34_artistic_charcoal.ini",
    "verdanepp_v2_35_artistic_pencil.ini",
};

// A surreal look changes colour and light, not the photo's tone: it moves
// the mean L* by at most kMaxSurrealLightnessMove, and the source's whites
// (Whites: L* 90 and above, where they cover kMinWhiteShare of the picture)
// keep their mean L* within kMaxWhiteMove, so that white paper or snow does
// not turn grey.
constexpr double kMaxSurrealLightnessMove = 15.0;
constexpr double kMinWhiteShare = 0.02;
constexpr double kMaxWhiteMove = 8.0;

// What the gates know of a look beyond its category, by its file name.
struct SLookTraits
{
    EFaceLightness face = EFaceLightness::Kept;
    bool painting = false;
    bool warm = false;
    bool drawing = false;
    bool glow = false;
    bool lines = false;
    double blackHue = -1.0; // the hue of a tinted black the look states (negative: black stays neutral)
    ENaturalSign sign = ENaturalSign::None;
};
SLookTraits TraitsOf(const QString &file);
// The mean saturation the vivid look must reach on a picture, from the
// source's ceiling (MeanSaturationCeiling at kMaxNaturalSaturationRatio)
// and the balanced look's saturation; never less than the balanced look's,
// and only that where the rise asked would lie under
// kMinVisibleSaturationRise: a flower at full saturation or a nearly grey
// sky leaves no room a viewer could see filled.
double VividSaturationNeeded(double ceiling, double balanced);

// The mean colour of a face's skin patches and the lightness of its backdrop.
struct SFaceColour
{
    SLab skin;
    double skinSpread = 0.0; // L* standard deviation over the skin patches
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
    double saturationCeiling = 0.0; // MeanSaturationCeiling at kMaxNaturalSaturationRatio
    double lightness = 0.0;
    double spread = 0.0; // PictureSpread
    double white = 0.0;
    std::vector<std::uint8_t> smoothBlocks;
    SBlockiness blockiness;
};
SSource DescribeSource(const SScene &scene, bool photo);

struct SPictureFigures
{
    QString picture;
    bool photo = false;
    // A gate scene (GateScenes): judged by the clipping, black, drawing and
    // surreal gates and the preview gap alone, the gates those scenes were
    // drawn for; the rest speak of photos.
    bool gateScene = false;
    double clipBefore = 0.0, clipAfter = 0.0; // shares of pixels with a channel at 0 or 255
    SChannelEnds endsBefore, endsAfter;       // the same by end
    SGreyShift grey;
    double saturationBefore = 0.0, saturationAfter = 0.0;
    double saturationCeiling = 0.0; // the source's, as in SSource
    double lightnessBefore = 0.0, lightnessAfter = 0.0; // mean L*
    double whiteBefore = 0.0, whiteAfter = 0.0;         // shares of pure white pixels
    double monochromeShare = 0.0; // of the result's pixels with chroma below kMonochromeChroma
    double spreadBefore = 0.0, spreadAfter = 0.0; // PictureSpread
    SBlackGround black;
    SWhites whites;
    bool blockJudged = false; // a JPEG at its own size with enough smooth blocks
    SBlockiness blockBefore, blockAfter;
    double meanDeltaE = -1.0; // only where asked for (-1: not measured)
    bool keptJudged = false;   // a look that keeps one colour, on a picture with enough of it
    bool restJudged = false;   // the same, on a picture with enough of the other colours
    SKeptColour kept;
    bool faceJudged = false; // a photo with a listed face
    SFaceColour faceBefore, faceAfter;
    // A natural look with a sign of its own, on a photo: its signs and
    // those of the balanced natural look on the same picture.
    bool signJudged = false;
    bool signsMeasured = false; // signs filled (on a drawn scene too, without the reference)
    SLookSigns signs, reference;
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
QStringList GateFailures(const QString &category, bool opening, const SPictureFigures &f, const SLookTraits &traits);

// The gate between a full-size result and the preview of the same picture
// (empty: passed): the newly clipped share, and the tone, the change of
// mean L* the look makes at full size against the one it makes in the
// preview (kMaxPreviewLightnessGap).
QStringList PreviewGapFailures(const SPictureFigures &full, const SPictureFigures &preview);
// The gate between two looks that must differ, from the mean CIEDE2000
// between their results on each photo of a set (empty: passed, or no
// photo measured).
QStringList DistinctFailures(const QString &other, const std::vector<double> &deltaEs);
// The key a picture's preview is measured under.
QString PreviewKey(const QString &key);

} // namespace Looks
