#pragma once
// What the post-processing dock reaches of the presets dock: the change
// path. A change in the post-processing dock stops the tile pictures, hands
// chain-wide values to every tile's chain and restarts the pictures. The
// presets dock installs itself here while it exists; with nothing installed
// each call does nothing.
namespace PostProcessingLinks {

class IPresets
{
public:
    virtual ~IPresets() = default;
    // Stops the tile-picture timer and waits (at most 2000 ms) until no tile
    // picture is being computed.
    virtual void StopPreviewCalculation() = 0;
    // Marks every tile picture outdated, re-applies the selected preset and
    // restarts the background pictures (mode 1, the only mode).
    virtual void UpdateAllPreviews(int mode) = 0;
    // Chain-wide values handed to every tile's chain, last tile first.
    virtual void SetGreyScaleToAllPresets(float colour, float saturation) = 0;
    virtual void SetFilmTypeToAllPresets(int filmType) = 0;
    virtual void SetStructureDetectionToAllPresets(int type, float smooth, float value1, float value2, float value3,
                                                   float value4, bool show, int colour1, int colour2, int colour3,
                                                   int colour4) = 0;
};

void setPresets(IPresets *presets);
IPresets *presets();

} // namespace PostProcessingLinks
