#pragma once
// What the recalculation tells the presets dock.
class CPostProcessing;

// After an edit of the current chain: the selected tile becomes modified
// (reset and save enabled) when the chain changed and the change lies inside
// the preset; with refreshPicture the tile's picture is drawn anew.
void markSelectedPresetEdited(const CPostProcessing *chain, bool refreshPicture);

// After a change of the picture under the current chain: the tile pictures
// are drawn anew; when the current chain is a preset's, the selected preset
// is applied again as well (a chain from elsewhere stays current).
void presetsImageChanged(CPostProcessing *current);
