#pragma once
// The names under which the crop window lists its aspect presets and the
// scale-and-save dialog its scale presets. The tables hold source texts; the
// windows translate them each time they fill a list, so the names follow the
// translator installed at that moment. An aspect name may consist of several
// parts joined by g_strSpaceSeparator; each part is translated on its own
// (context "CCropTopControls") and the parts are shown joined by one blank.
#include "model/export/CAspectRatio.h"

#include <QString>
#include <QStringList>

#include <array>

constexpr int kScalePresetCount = 49;

extern const QString g_strSpaceSeparator;        // "___SPACE___"
extern const QStringList g_strAspectItemKeys;    // 72 entries, index = CAspectRatio::ERatios value
extern const QStringList g_strScalePresetKeys;   // 49 entries in list order
extern const std::array<int, kScalePresetCount> g_iScalePresetValues; // EScalePreset value of each list row

namespace CropNames {
// The shown text of an aspect preset; empty for a value outside 0..71.
QString AspectDisplayName(int ratio);
// The shown text of a scale preset list row; empty for a row outside 0..48.
QString ScalePresetDisplayName(int row);
// Whether the aspect list puts a separator before this value.
bool IsAspectGroupStart(int ratio);
} // namespace CropNames
