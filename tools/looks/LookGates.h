#pragma once
// What a look may do to a picture, drawn scene or real photo, measured on
// the 8-bit display of its result against the source:
// - clipping: the share of pixels with any channel at 0 or 255 rises by at
//   most 1 percentage point for the natural, portrait and landscape looks,
//   by at most 3 for the others;
// - the natural looks keep greys grey (the pixels of the source with chroma
//   below 6 move their mean a* and b* by less than 3 each) and raise the
//   mean HSV saturation at most 1.3 times;
// - no look makes a JPEG's 8 x 8 grid show: its blockiness on the smooth
//   blocks rises by at most 10 % (judged where those blocks cover at least
//   5 % of the picture);
// - the look applied when a picture opens stays close to a real photo: a
//   mean CIEDE2000 of at most 4.
#include "LookMetrics.h"
#include "LookScenes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace Looks {

constexpr double kMaxClipRiseFaithful = 0.01; // natural, portrait, landscape
constexpr double kMaxClipRiseOther = 0.03;
constexpr double kMaxNaturalGreyMove = 3.0;   // mean a*, mean b*
constexpr double kMaxNaturalSaturationRatio = 1.3;
constexpr double kMaxBlockinessRise = 1.10;
constexpr double kMinSmoothShare = 0.05;
constexpr double kMaxOpeningDeltaE = 4.0;

// What is measured on a source once, for all looks.
struct SSource
{
    const SScene *scene = nullptr;
    bool photo = false;
    double clipped = 0.0;
    SChannelEnds ends;
    double saturation = 0.0;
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
    bool blockJudged = false; // a JPEG at its own size with enough smooth blocks
    SBlockiness blockBefore, blockAfter;
    double meanDeltaE = -1.0; // only where asked for (-1: not measured)
};

// The figures of one look's result. `deltaE`: measure the mean CIEDE2000
// too (slow; the opening look needs it).
SPictureFigures MeasureResult(const SSource &source, const std::vector<std::uint16_t> &result, bool deltaE);

// The gates one result fails, as readable lines (empty: all passed).
// `opening`: the look the presets dock applies when a picture opens.
QStringList GateFailures(const QString &category, bool opening, const SPictureFigures &f);

} // namespace Looks
