#pragma once
// What the recalculation tells the presets dock.
class CPostProcessing;

// After an edit of the current chain: the selected tile becomes modified
// (reset and save enabled) when the chain changed and the change lies inside
// the preset; with refreshPicture the tile's picture is drawn anew.
void markSelectedPresetEdited(const CPostProcessing *chain, bool refreshPicture);
