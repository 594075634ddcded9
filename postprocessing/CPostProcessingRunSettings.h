#pragma once
// The values a chain run reads besides its own chain: the post-processing
// dock's film-type selection and LUT state and the luminance weights of the
// user's preferences. They are assembled in the GUI thread, from the docks
// and the options window, before a run starts; the run reads only this
// value, so a run in another thread (the batch and preview threads) touches
// no widget, and a batch keeps the value it started with.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

struct SChainRunSettings {
    // Film type: the dock's selection (film type number, relative intensity
    // and graining) and the selected type's row of the film-type table.
    // Without a dock the chain keeps its own film type and runs no pass.
    bool bFilmTypeFromDock = false;
    int iFilmType = 0;
    float fFilmTypeIntensity = 0.0f;
    float fFilmTypeGraining = 0.0f;
    bool bFilmTypeRow = false;
    float afFilmTypeRow[25] = {};

    // The dock's look-up table: the loaded table, the table the run adjusts
    // into, the fourteen adjustment sliders (relative 0..1, in the order of
    // MP_calcLUTtoLUTCalc) and the layer mode.
    enum EAdjustment {
        eIntensity = 0,
        eBrightness,
        eContrast,
        eSaturation,
        eBalanceShadows,
        eBalanceLights,
        eBalanceRed,
        eBalanceGreen,
        eBalanceBlue,
        eProtectLights,
        eProtectShadows,
        eProtectSaturation,
        eProtectSkin,
        eProtectSky,
        eAdjustments
    };
    bool bLUTActive = false;
    int iLUTSize = 0;
    const float *pLUTData = nullptr;
    float *pLUTCalcData = nullptr;
    float afLUTAdjust[eAdjustments] = {};
    int iLUTLayerMethod = 0;

    // The luminance weights the run hands to the engine (step 6 of a run);
    // none without an options window.
    bool bLuminanceWeights = false;
    float afLuminanceWeights[3] = {};

    // Copies both tables, so that the value no longer points into the dock:
    // a batch run adjusts its own table while the user goes on in the dock.
    // A size the run does not use (outside 2..64) keeps no table.
    void DetachLUT()
    {
        const std::size_t floats = std::size_t(iLUTSize) * std::size_t(iLUTSize) * std::size_t(iLUTSize) * 3;
        if (!pLUTData || !pLUTCalcData || iLUTSize < 2 || iLUTSize > 64) {
            pLUTData = nullptr;
            pLUTCalcData = nullptr;
            m_pOwnedLUT.reset();
            return;
        }
        auto owned = std::make_shared<std::vector<float>>(2 * floats);
        std::copy(pLUTData, pLUTData + floats, owned->begin());
        std::copy(pLUTCalcData, pLUTCalcData + floats, owned->begin() + std::ptrdiff_t(floats));
        m_pOwnedLUT = owned;
        pLUTData = owned->data();
        pLUTCalcData = owned->data() + floats;
    }

private:
    std::shared_ptr<std::vector<float>> m_pOwnedLUT;
};
