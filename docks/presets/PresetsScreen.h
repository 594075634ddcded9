#pragma once
// Sizes of the presets dock's controls follow the screen width: the width
// step E is 150 from 3840 pixels, 100 from 2560, else 50.
#include "engine/settings/MP_preferences.h"
namespace PresetsScreen {
inline int WidthStep()
{
    const int w = MP_UI_GetScreenWidth();
    return w >= 3840 ? 150 : w >= 2560 ? 100 : 50;
}
inline bool Large() { return MP_UI_GetScreenWidth() >= 3840; }
} // namespace PresetsScreen
