/*
 * Answers what the post-processing dock shows, offers and stores, from a single edition flag fixed
 * at construction. Two shared constant objects hold the two values of that flag, and Current()
 * picks between them by the engine's flag. The queries only compute from that flag and their
 * arguments, so they keep no state between calls and can be asked in any order.
 */
#include "docks/postprocessing/CPPDockEdition.h"

#include "engine/settings/MP_limits.h"
const CPPDockEdition &CPPDockEdition::Image()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const CPPDockEdition edition(false);
    return edition;
}

const CPPDockEdition &CPPDockEdition::Video()
{
    static const CPPDockEdition edition(true);
    return edition;
}

// The engine's flag is read anew on each call; any nonzero value selects the video edition.
const CPPDockEdition &CPPDockEdition::Current() { return MP_UI_GetVideoEdition() != 0 ? Video() : Image(); }

bool CPPDockEdition::IsSectionVisible(ESection section, bool expertMode, int stackEntries) const
{
    switch (section) {
    case eToneMappingCatalogue:
    case ePostProcessCatalogue:
        // The video edition never offers operators to add.
        return expertMode && !m_bVideo;
    case eChosenFilters:
        return expertMode;
    case eParameterPages:
        // An empty stack hides the pages even in expert mode: with 0 entries the result is false,
        // with 1 it is true.
        return expertMode && stackEntries > 0;
    case eStencil:
        return !expertMode && !m_bVideo;
    case eLocalAdjustments:
        return !expertMode && HasLocalAdjustments();
    case eLUTArea:
        return !expertMode;
    case eWebAnimation:
    case eAssistants:
        return false;
    }
    // Reached only by a value outside the enumeration, which counts as hidden. The switch has no
    // default branch, so a new section needs its own case to become visible.
    return false;
}

// Builds the menu from top to bottom, so the order of the appends is the order on screen. A row
// outside 0 to count - 1 counts as free space and gets only the actions that need no entry. Free
// space in the image edition therefore gives: all on, all off, separator, remove all.
QVector<CPPDockEdition::EStackAction> CPPDockEdition::StackMenu(int row, int count, bool entryChecked) const
{
    const bool onEntry = row >= 0 && row < count;
    QVector<EStackAction> menu;
    if (onEntry)
        menu << (entryChecked ? eDeactivate : eActivate) << eSeparator;
    menu << eAllActivate;
    if (onEntry)
        menu << eAllToggle << eAllSingle;
    menu << eAllDeactivate;
    if (m_bVideo) {
        // Switching and resetting only.
        menu << eSeparator;
        if (onEntry)
            menu << eReset;
        return menu;
    }
    if (!onEntry)
        return menu << eSeparator << eRemoveAll;
    // From here on the row is a valid entry of the image edition. For row 0 of 3 only the move to
    // the bottom is added, for row 2 only the move to the top, for row 1 both.
    menu << eSeparator << eCopy << eReset << eSeparator;
    bool moves = false;
    if (row > 0 && count > 1) {
        menu << eToTop;
        moves = true;
    }
    if (row < count - 1) {
        menu << eToBottom;
        moves = true;
    }
    // A lone entry can't move; skipping this separator then avoids two in a row.
    if (moves)
        menu << eSeparator;
    return menu << eRemove << eRemoveAll;
}

// The sequence of appends is the promised key order, so a new key belongs at the position where it
// is written. The strings are the key names themselves: a changed spelling names a different key.
QStringList CPPDockEdition::ProjectKeys(int stencilCount) const
{
    QStringList keys = {"ToneMapping",    "PostProcess",    "Radar",        "EnhanceButton",
                        "GeometryButton", "ExposureButton", "ColorizeButton", "SmoothButton",
                        "ArtisticButton", "MaskButton",     "PanoramaButton", "ParnoramaMode",
                        "RadiusDisplay",  "GreyScaleColor", "GreyScaleSaturation", "FilmTyp",
                        "FilmTypPrePost", "FilmTypIntensitySlider", "FilmTypGrainingSlider",
                        "TonemappingMultipleMode", "TonemappingEdgeProtectExponent", "StructureDetectionTyp",
                        "StructureDetectionValueSmooth"};
    for (int k = 1; k <= 4; ++k)
        keys << QStringLiteral("StructureDetectionValue%1").arg(k);
    // Gives 44 keys, type by type: Typ0/Value1 to Typ0/Value4 first, Typ10/Value4 last.
    for (int t = 0; t < 11; ++t)
        for (int k = 1; k <= 4; ++k)
            keys << QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(k);
    keys << QStringLiteral("m_pOptimizeOpacitySlider");
    const char *const optimizer[] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};
    for (const char *name : optimizer)
        keys << QStringLiteral("Optimizer%1Checked").arg(QLatin1String(name));
    // A second loop, so that all five Checked keys precede the five Trend keys.
    for (const char *name : optimizer)
        keys << QStringLiteral("Optimizer%1Trend").arg(QLatin1String(name));
    if (StoresPainterKeys()) {
        keys << QStringLiteral("StencilAmount");
        // Seven keys per stencil, numbered from 0. Two stencils give 14 keys here, 17 with the
        // amount and the two toggles around them; with none, those three remain.
        for (int i = 0; i < stencilCount; ++i)
            for (const char *name : {"srcx", "srcy", "radius", "opacity", "dstx", "dsty", "findbestmatch"})
                keys << QStringLiteral("Stencil%1/%2").arg(i).arg(QLatin1String(name));
        keys << QStringLiteral("StencilActive") << QStringLiteral("SelectivePainterActive");
    }
    keys << QStringLiteral("RadarActualX") << QStringLiteral("RadarActualY") << QStringLiteral("RadarMode")
         << QStringLiteral("RadarLastX") << QStringLiteral("RadarLastY") << QStringLiteral("RadarLocked");
    keys << QStringLiteral("m_pLUTActiveButton") << QStringLiteral("m_pLUTLayerComboBox")
         << QStringLiteral("m_pLUTSize17Button") << QStringLiteral("m_pLUTSize25Button")
         << QStringLiteral("m_pLUTSize32Button") << QStringLiteral("m_pLUTSize64Button")
         << QStringLiteral("m_pLUTType1Button") << QStringLiteral("m_pLUTType2Button")
         << QStringLiteral("m_pLUTParameterButton") << QStringLiteral("m_pLUTIntensitySlider")
         << QStringLiteral("m_pLUTBrightnessSlider") << QStringLiteral("m_pLUTContrastSlider")
         << QStringLiteral("m_pLUTSaturationSlider") << QStringLiteral("m_pLUTBalanceButton")
         << QStringLiteral("m_pLUTBalanceShadowsSlider") << QStringLiteral("m_pLUTBalanceLightsSlider")
         << QStringLiteral("m_pLUTBalanceRedSlider") << QStringLiteral("m_pLUTBalanceGreenSlider")
         << QStringLiteral("m_pLUTBalanceBlueSlider") << QStringLiteral("m_pLUTProtectButton")
         << QStringLiteral("m_pLUTProtectLightsSlider") << QStringLiteral("m_pLUTProtectShadowsSlider")
         << QStringLiteral("m_pLUTProtectSaturationSlider") << QStringLiteral("m_pLUTProtectSkinSlider")
         << QStringLiteral("m_pLUTProtectSkySlider");
    return keys;
}

QString CPPDockEdition::FilmTypeFileName() const
{
    return m_bVideo ? QStringLiteral("filmtypes_cinavo.xml") : QStringLiteral("filmtypes_verdane.xml");
}

const char *CPPDockEdition::VersionNameKey() const
{
    return m_bVideo ? "VERSION_NAME_NEUTRAL CINAVO" : "VERSION_NAME_NEUTRAL VERDANE";
}

const char *CPPDockEdition::EditionNameKey() const
{
    return m_bVideo ? "CINAVO VERSION_NORMAL" : "VERDANE VERSION_NORMAL";
}
