#pragma once
// Measures of a look: CIELAB from the engine's RGB48 (read as sRGB, D65),
// the CIEDE2000 colour difference, clipping to pure black or white as the
// display shows it (the high byte of each channel), mean chroma, and how far
// grey patches move.
#include <QRect>

#include <cstdint>
#include <vector>

namespace Looks {

struct SLab
{
    double L = 0.0, a = 0.0, b = 0.0;
};

SLab LabFromRGB16(std::uint16_t r, std::uint16_t g, std::uint16_t b);
// CIEDE2000 with kL = kC = kH = 1.
double DeltaE2000(const SLab &x, const SLab &y);

// Pixels whose three display bytes are all 0 (black) or all 255 (white) in
// `after` but not in `before`, as fractions of all pixels.
struct SClipping
{
    double black = 0.0;
    double white = 0.0;
};
SClipping NewlyClipped(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after);

double MeanChroma(const std::vector<std::uint16_t> &pixels);
// Mean CIEDE2000 between two pictures of the same size.
double MeanDeltaE(const std::vector<std::uint16_t> &x, const std::vector<std::uint16_t> &y);

// The mean colour of a rectangle of a picture `width` pixels wide.
SLab MeanLab(const std::vector<std::uint16_t> &pixels, int width, const QRect &area);

// How far a grey patch moved: the whole CIEDE2000, and its colour part alone
// (the difference at the new lightness, so a brighter or darker grey that
// stays grey counts 0).
struct SPatchShift
{
    double whole = 0.0;
    double cast = 0.0;
};
SPatchShift PatchShift(const SLab &before, const SLab &after);

// Share of pixels with any channel at level 0 or 255 of the 8-bit scale: a
// sky whose blue channel alone runs into full scale has lost its detail
// there although the pixel is neither black nor white. The level is the one
// the program's 8-bit writer stores, the high byte (codes 65280-65535 are
// 255, 0-255 are 0), so the share is what the saved file shows.
double ChannelClippedShare(const std::vector<std::uint16_t> &pixels);
// The same for a look's result against its source, where a channel at 0 in
// `after` does not count when that channel of `before` lay at 1 ..
// `nearBlack` (a 1- or 2-level step into black that shows nothing), unless
// all three channels of the pixel end at 0.
double ChannelClippedShare(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after,
                           int nearBlack);
// The same split by end: pixels with a channel at 0, and with one at 255.
struct SChannelEnds
{
    double low = 0.0, high = 0.0;
};
SChannelEnds ChannelClippedEnds(const std::vector<std::uint16_t> &pixels);

// How the pixels that are nearly grey in `before` (chroma C*ab below 6)
// moved: the change of their mean a* and of their mean b*, and their share
// of the picture.
struct SGreyShift
{
    double a = 0.0, b = 0.0;
    double share = 0.0;
};
SGreyShift GreyShift(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after);

// Mean HSV saturation (max - min over max of the channels, 0 for black).
double MeanSaturation(const std::vector<std::uint16_t> &pixels);
// The mean over the pixels of min(1, ratio x the pixel's HSV saturation):
// the most a look that raises each colour at most `ratio` times can give.
double MeanSaturationCeiling(const std::vector<std::uint16_t> &pixels, double ratio);
// Mean CIELAB lightness L*.
double MeanLightness(const std::vector<std::uint16_t> &pixels);
// Share of pixels whose three display bytes are all 255.
double WhiteShare(const std::vector<std::uint16_t> &pixels);
// Share of pixels with chroma C*ab below `chroma`.
double ShareBelowChroma(const std::vector<std::uint16_t> &pixels, double chroma);

// The source's near-black neutral pixels: every display byte (the high
// byte, as saved) the same and at most kNearBlackByte, below L* 1 and what
// a display tells from black: a black surround or a black sky (not the
// dark green ground of a leaf or the brown of a wood's grooves, whose
// faint colour a look may draw out). What a look makes of them: the share
// of them whose display bytes end more than kTintLevels apart (a colour
// added to black: a display stretched or a print shows it even where its
// chroma is small, the L* of black being small too), their mean colour
// after, and their L* spread (standard deviation) before and after.
constexpr int kNearBlackByte = 2;
constexpr int kTintLevels = 3;
struct SBlackGround
{
    double share = 0.0;  // of the picture
    double tinted = 0.0; // of the near-black neutral pixels
    SLab before, after;  // their mean colour
    double spreadBefore = 0.0, spreadAfter = 0.0;
};
SBlackGround BlackGround(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after);

// The source's white pixels (L* at least kWhiteLightness and chroma below
// kWhiteChroma: paper, snow, a white wall, not the lit petals of a yellow
// flower, which are a colour): their mean L* before and after, and their
// share.
constexpr double kWhiteLightness = 90.0;
constexpr double kWhiteChroma = 10.0;
struct SWhites
{
    double share = 0.0;
    double before = 0.0, after = 0.0;
};
SWhites Whites(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after);

// The L* standard deviation over a whole picture.
double PictureSpread(const std::vector<std::uint16_t> &pixels);

// The CIELAB hue angle of a colour, 0..360 degrees.
double HueDegrees(const SLab &lab);

// How a look treats the one colour it keeps while the rest turns grey: the
// pixels of `before` in that colour at some strength (hue within
// kKeptHueWidth degrees of `hue`, chroma at least kKeptMinChroma: a red
// leaf, a red coat), their mean chroma before and after, and their share
// of the picture.
// The other colours, those of the source at least kRestMinChroma strong
// and more than kRestMargin degrees outside the kept band, are the rest
// the look turns grey: their mean chroma before and after, and their share.
constexpr double kKeptHueWidth = 15.0; // degrees either side, unless the look states its band
constexpr double kKeptMinChroma = 30.0;
constexpr double kRestMinChroma = 15.0;
constexpr double kRestMargin = 5.0;
struct SKeptColour
{
    double before = 0.0, after = 0.0;
    double share = 0.0;
    double restBefore = 0.0, restAfter = 0.0;
    double restLightnessBefore = 0.0, restLightnessAfter = 0.0; // mean L* of the other colours
    double restShare = 0.0;
};
SKeptColour KeptColour(const std::vector<std::uint16_t> &before, const std::vector<std::uint16_t> &after, double hue,
                       double width = kKeptHueWidth);

// The standard deviation of L* over the pixels of the areas, taken as one:
// how much a face's skin varies, which a painting that turns a face into a
// blotch or a smear changes.
double LightnessSpread(const std::vector<std::uint16_t> &pixels, int width, const std::vector<QRect> &areas);

// What a tone or colour look does to a whole picture, measured on its
// result: the mean L* and its spread (standard deviation), the mean HSV
// saturation, the local contrast (the mean distance of a pixel's L* from
// the mean of the box a hundredth of the picture's width about it), the
// mean L* of the pixels that are sky blue in the source (CIELAB hue within
// kSkyHues, chroma and lightness above the floors) and the mean chroma of
// those that are foliage green (kFoliageHues), each with its share of the
// picture.
constexpr double kSignMinChroma = 8.0;
constexpr double kSkyMinLightness = 30.0;
constexpr double kSkyHues[2] = {200.0, 300.0};
constexpr double kFoliageHues[2] = {95.0, 170.0};
struct SLookSigns
{
    double lightness = 0.0, spread = 0.0;
    double saturation = 0.0;
    double localContrast = 0.0;
    double sky = 0.0, skyShare = 0.0;
    double skySource = 0.0; // the same pixels' mean L* in the source
    // The mean L* of the pixels that are no blue of the sky's hues at all
    // (whatever their lightness), in the result and the source.
    double rest = 0.0, restSource = 0.0;
    double foliage = 0.0, foliageShare = 0.0;
};
SLookSigns LookSigns(const std::vector<std::uint16_t> &source, const std::vector<std::uint16_t> &result, int width,
                     int height);

// The blocks of a JPEG's 8 x 8 grid whose every neighbour step inside the
// block stays below kSmoothStep (luma, 16-bit codes): flat sky, walls,
// water, where a step at the grid's lines shows as a checkerboard. One flag
// per block, rows of ceil(width / 8) blocks.
constexpr int kSmoothStep = 3 * 257;
std::vector<std::uint8_t> SmoothBlocks(const std::vector<std::uint16_t> &pixels, int width, int height);
// Blockiness over the smooth blocks given: the mean absolute luma step
// across the grid lines between two smooth blocks minus the mean step
// inside them, in 8-bit levels (about 0 for a picture without blocks, more
// when the grid shows), and the smooth blocks' share of the picture. An
// absolute excess and not a ratio: a look that flattens grain inside the
// blocks raises a ratio with no block in sight, and one that amplifies
// everything keeps it while the grid shows ever more. `judged` false: no
// two neighbouring smooth blocks to judge.
struct SBlockiness
{
    double excess = 0.0;
    double share = 0.0;
    bool judged = false;
};
SBlockiness Blockiness(const std::vector<std::uint16_t> &pixels, int width, int height,
                       const std::vector<std::uint8_t> &smoothBlocks);

} // namespace Looks
