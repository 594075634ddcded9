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

} // namespace Looks
