/*
 * Stores the installed interface in one process-wide pointer.
 */
#include "postprocessing/PresetsLink.h"

namespace {
// Not owned; null until setPresets installs one.
PostProcessingLinks::IPresets *g_pPresets = nullptr;
} // namespace

void PostProcessingLinks::setPresets(IPresets *presets) { g_pPresets = presets; }

PostProcessingLinks::IPresets *PostProcessingLinks::presets() { return g_pPresets; }
