#pragma once
// The contact sheet of the looks: one row per preset (its name, category and
// search tags beside the results), one column per reference scene, the
// scenes themselves in the first row.
#include "tools/looks/LookRunner.h"

#include <QImage>

namespace Looks {

QImage ContactSheet(const std::vector<SPreset> &presets, const std::vector<SScene> &scenes, int thumbWidth);

// RGB48 to a display picture (the high byte of each channel).
QImage ToImage(const std::vector<std::uint16_t> &pixels, int width, int height);

} // namespace Looks
