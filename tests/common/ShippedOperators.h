/*
 * Pins down, at compile time, a fixed list of kernel names and the tallies that go with it, as
 * expected values for tests. The name table is the single source for the number of kernels and for
 * the lookup by name, so both follow an edit to it. The tallies are literals tied to nothing in
 * code and have to be kept in step by hand. A caller that counts definitions passes each one's
 * kernel name through the lookup first, because the tallies leave out kernels that are not in the
 * table. Everything is inline and constant, so several sources can include it and share one copy.
 */
#pragma once
// The operators the program ships with, as the fixed facts the tests hold
// them to. An operator added later takes a row after this set and brings its
// definition in addition: the tests check that the shipped set is there as it
// is, never how many operators there are in all.
#include <algorithm>
#include <iterator>
#include <string_view>

namespace shipped {

// The dispatch table's fixed set, in its order.
inline constexpr const char *kKernelNames[] = {
    "MP_calcPixelCombinedPrePass", "MP_calcPixelRAWGeometry", "MP_calcPixelEnhance", "MP_calcPixelColorEnhance",
    "MP_calcPixelArtworkEnhance", "MP_calcPixelOilpaint", "MP_calcPixelTMmeandiff", "MP_calcPixelTMmeanlog",
    "MP_calcPixelTMmeanlin", "MP_calcPixelTMmeanexp", "MP_calcPixelTMfattal", "MP_calcPixelTMgradlum",
    "MP_calcPixelTMconstgradlum", "MP_calcPixelTMsigmoid", "MP_calcPixelTMlummeangrad", "MP_calcPixelTMintense",
    "MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance", "MP_calcPixelMaskRemove", "MP_calcPixelMaskDetail",
    "MP_calcPixelMaskNonDetail", "MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation", "MP_calcPixelMaskColor",
    "MP_calcPixelMaskHighlights", "MP_calcPixelMaskMidtones", "MP_calcPixelMaskShadows", "MP_calcPixelMaskChannelR",
    "MP_calcPixelMaskChannelG", "MP_calcPixelMaskChannelB", "MP_calcPixelMaskMinMax", "MP_calcPixelMaskGradation",
    "MP_calcPixelMaskGradient", "MP_calcPixelMaskVignette", "MP_calcPixelMaskSkin", "MP_calcPixelMaskProtectSkin",
    "MP_calcPixelMaskSky", "MP_calcPixelMaskGrass", "MP_calcPixelMaskArtifacts", "MP_calcPixelDeNoiseAverage",
    "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelDeNoiseMedian", "MP_calcPixelDeNoiseGapfill",
    "MP_calcPixelDeNoiseVariance", "MP_calcPixelDeNoiseMinMax", "MP_calcPixelDeNoiseIterative",
    "MP_calcPixelDeNoiseHD", "MP_calcPixelDeNoiseUHD", "MP_calcPixelDeNoiseU2HD", "MP_calcPixelDeNoiseLumHD",
    "MP_calcPixelMaskDeNoiseLumHD", "MP_calcPixelMaskDeNoiseArtifactsLumHD", "MP_calcPixelDeNoiseLumIterHD",
    "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumU2HD", "MP_calcPixelOriginalBlend",
    "MP_calcPixelSyntheticExposePicture", "MP_calcPixelReExposePicture", "MP_calcPixelLocalWhitebalance",
    "MP_calcPixelColorIntensity", "MP_calcPixelColorVibrance", "MP_calcPixelSmartColorVibrance",
    "MP_calcPixelColorMix", "MP_calcPixelColorTemperature", "MP_calcPixelDaytime", "MP_calcPixelYeartime",
    "MP_calcPixelPolfilter", "MP_calcPixelPastell", "MP_calcPixelWeighedBW", "MP_calcPixelHalfWeighedBW",
    "MP_calcPixelWeighedRGB", "MP_calcPixelReduceFog", "MP_calcPixelFlattenLuminance", "MP_calcPixelColorTint",
    "MP_calcPixelbwpoint", "MP_calcPixelmanualbwpoint", "MP_calcPixelautomaticbwpoint", "MP_calcPixelManualRGBpoint",
    "MP_calcPixelLightShadow", "MP_calcPixelColorLightShadow", "MP_calcPixelExposureValue",
    "MP_calcPixelBalanceShadowLight", "MP_calcPixelBalanceRGBShadowLight", "MP_calcPixelColorHarmonic",
    "MP_calcPixelChromaticAberration", "MP_calcPixelLightPaint", "MP_calcPixelComicPaint", "MP_calcPixelPencilPaint",
    "MP_calcPixelColorPencilPaint", "MP_calcPixelChannelSmooth", "MP_calcPixelImageSmooth", "MP_calcPixelGaussSmooth",
    "MP_calcPixelGaussAura", "MP_calcPixelVeilingGlare", "MP_calcPixelLocalContrast", "MP_calcPixelMaskLocalContrast",
    "MP_calcPixelLocalContour", "MP_calcPixelColorContrast", "MP_calcPixelColorClouds", "MP_calcPixelBalanceChroma",
    "MP_calcPixelDeNoiseBanding", "MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseFlatten",
    "MP_calcPixelDeNoiseRecover", "MP_calcPixelColorSmooth", "MP_calcPixelSkySmooth", "MP_calcPixelImageBloom",
    "MP_calcPixelNeonLight", "MP_calcPixelSharpen", "MP_calcPixelHDSharpen", "MP_calcPixelHDLumSharpen",
    "MP_calcPixelMaskHDLumSharpen", "MP_calcPixelUHDLumSharpen", "MP_calcPixelU2HDLumSharpen",
    "MP_calcPixelSubSharpen", "MP_calcPixelBasicTools", "MP_calcPixelHighlightProtect",
    "MP_calcPixelHighlightRecover", "MP_calcPixelAddGrain", "MP_calcPixelFractalGrain", "MP_calcPixelFractalHSVGrain",
    "MP_calcPixelFractalHSLGrain", "MP_calcPixelAnalogGrain", "MP_calcPixelAnalogHSVGrain",
    "MP_calcPixelAnalogHSLGrain", "MP_calcPixelHSL", "MP_calcPixelAdjustHSL", "MP_calcPixelHueShift",
    "MP_calcPixelHueExpose", "MP_calcPixelVignette", "MP_calcPixelCenterLight", "MP_calcPixelLensCorrection",
    "MP_calcPixelChromaticMove", "MP_calcPixelFocus", "MP_calcPixelBokehBlur", "MP_calcPixelBokehLight",
    "MP_calcPixelTiltShift", "MP_calcPixelTiltFog", "MP_calcPixelFlash", "MP_calcPixelTiltColor",
    "MP_calcPixelTiltGamma", "MP_calcPixelBWcorrection", "MP_calcPixelToneCalibrate", "MP_calcPixelRGBTransform",
    "MP_calcPixelAutoRGBTransform", "MP_calcPixelRetinex", "MP_calcPixelLumRetinex", "MP_calcPixelHistogramEqualize",
    "MP_calcPixelWhitebalance", "MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange",
    "MP_calcPixelAdjustLuminance", "MP_calcPixelColorGradation", "MP_calcPixelLogColorGradation",
    "MP_calcPixelDynamicLuminance", "MP_calcPixelDoubleDynamicLuminance", "MP_calcPixelBleachBypass",
    "MP_calcPixelPosterize", "MP_calcPixelLightTuner", "MP_calcPixelWaxPaint", "MP_calcPixelGradientHDSharpen",
    "MP_calcPixelGradientSoften", "MP_calcPixelKirlian", "MP_calcPixelFire", "MP_calcPixelSmoke",
    "MP_calcPixelSoftKirlian", "MP_calcPixelFluidKirlian", "MP_calcPixelSoftRelief", "MP_calcPixelOelbild",
    "MP_calcPixelPaintbrush", "MP_calcPixelAquaPaintbrush", "MP_calcPixelChalkPaint", "MP_calcPixelPlastics",
    "MP_calcPixelAddReflector", "MP_calcPixelUnderWater", "MP_calcPixelColorSolarize", "MP_calcPixelGreyscale",
    "MP_calcPixelColorFilter", "MP_calcPixelNegative", "MP_calcPixelGammaColor", "MP_calcPixelSigmoidColor",
    "MP_calcPixelSepia", "MP_calcPixelColorBalance", "MP_calcPixelColorExchange", "MP_calcPixelColorPalette",
    "MP_calcPixelColorSpectrum", "MP_calcPixelMandelbrot", "MP_calcPixelC64", "MP_calcPixelHalftone",
    "MP_calcPixelPainting", "MP_calcPixelBubble", "MP_calcPixelAirbag", "MP_calcPixelRotate",
    "MP_calcPixelChromaticZoom", "MP_calcPixelKaleidoskop", "MP_calcPixelAddFrame", "MP_calcPixelTrapez",
    "MP_calcPixelOffset", "MP_calcPixelPerspective", "MP_calcPixelScissor", "MP_calcPixelStretch",
    "MP_calcPixelHorizon", "MP_calcPixelPointilize", "MP_calcPixelDissolve", "MP_calcPixelHorMirror",
    "MP_calcPixelVerMirror", "MP_calcPixelTwirl", "MP_calcPixelMagnet", "MP_calcPixelWarp", "MP_calcPixelDirBlur",
    "MP_calcPixelHorBlur", "MP_calcPixelVerBlur", "MP_calcPixelDirSharpen", "MP_calcPixelGradientSharpen",
    "MP_calcPixelKernelSharpen", "MP_calcPixelKernelRGBSharpen", "MP_calcPixelLocalKernelSharpen",
    "MP_calcPixelRadialBlur", "MP_calcPixelWaveDistort", "MP_calcPixelBorder", "MP_calcPixelColorSpaceConversion",
    "MP_calcPixelSinCity", "MP_calcPixelInvSinCity", "MP_calcPixelStars", "MP_calcPixelOrnament",
    "MP_calcPixelReflection", "MP_calcPixelMoon", "MP_calcPixelGlasStruct", "MP_calcPixelCubify",
    "MP_calcPixelLightBorder", "MP_calcPixelLightWindow", "MP_calcPixelFaultExposure", "MP_calcPixelStructureTone",
    "MP_calcPixelStructureDust", "MP_calcPixelStructureLight", "MP_calcPixelStructureGlow",
    "MP_calcPixelStructureLaser", "MP_calcPixelStructureSpot", "MP_calcPixelStructureFirework",
    "MP_calcPixelStructureDouble", "MP_calcPixelStructureFilmframe", "MP_calcPixelStructureProjection",
    "MP_calcPixelStructureVignette", "MP_calcPixelStructureCloth", "MP_calcPixelStructureLinen",
    "MP_calcPixelStructureCrack", "MP_calcPixelStructureStone", "MP_calcPixelStructurePaper",
    "MP_calcPixelStructureMetal", "MP_calcPixelStructureWave", "MP_calcPixelStructurePuzzle", "MP_calcPixelAging",
    "MP_calcPixelAddMicroStructure", "MP_calcPixelFlags", "MP_calcPixelMotiv", "MP_calcPixelHWMotiv",
    "MP_calcPixelBlackWhite", "MP_calcPixelLensFlare", "MP_calcPixelLensGlow", "MP_calcPixelRain",
    "MP_calcPixelHatching", "MP_calcPixelSnow", "MP_calcPixelAirBubbles", "MP_calcPixelSoapBubbles",
    "MP_calcPixelRegenbogen", "MP_calcPixelPolarLight", "MP_calcPixelPopart", "MP_calcPixelPsycho",
    "MP_calcPixelSoftContrast", "MP_calcPixelLuminanceContrast", "MP_calcPixelSoftDetail", "MP_calcPixelSoftContour",
    "MP_calcPixelSoftRGBContrast", "MP_calcPixelSoftBorderlight", "MP_calcPixelRemoveArtifacts",
    "MP_calcPixelDitherFS", "MP_calcPixelPolygonize", "MP_calcPixelpercentbwpoint", "MP_calcPixelErode",
    "MP_calcPixelDilate", "MP_calcPixelDoppler", "MP_calcPixelRedEyes", "MP_calcPixelStyleIndianSummer",
    "MP_calcPixelStyleButtercream", "MP_calcPixelStyleHolga", "MP_calcPixelStyleOrton", "MP_calcPixelStyleLomo",
    "MP_calcPixelStyleDragan", "MP_calcPixelStyleLithPrint", "MP_calcPixelStyleInfrared", "MP_calcPixelStyleHighKey",
    "MP_calcPixelStyleLowKey", "MP_calcPixelFotoMosaik", "MP_calcPixelThemeMosaik", "MP_calcPixelStyleCross",
    "MP_calcPixelHDRaverage", "MP_calcPixelFastHDRentropy", "MP_calcPixelFastHDRdistance",
    "MP_calcPixelFastHDRrgrbgb", "MP_calcPixelHDRlumentropy", "MP_calcPixelHDRlumrgb", "MP_calcPixelHDRlinear",
    "MP_calcPixelHDRloglinear", "MP_calcPixelHDRquadriclinear", "MP_calcPixelHDRsatlig", "MP_calcPixelFastHDRabsdist",
    "MP_calcPixelHDRdetail", "MP_calcPixelHDRrgbdetail", "MP_calcPixelFastHDRrgbabsdist",
    "MP_calcPixelFastHDRmaxentropy", "MP_calcPixelHDRfocusstacklin", "MP_calcPixelHDRfocusstacklum",
    "MP_calcPixelHDRfocusstackrgb", "MP_calcPixelHDRfocusstackvar", "MP_calcPixelHDRfocusstackmse",
    "MP_calcPixelHDRfocusstackmce", "MP_calcPixelHDRfocusstackpyramidmse", "MP_calcPixelHDRfocusstackpyramidmce",
    "MP_calcPixelHDRfocusstackpyramidrgb", "MP_calcPixelHDRfocusstackpyramidvar", "MP_calcPixelHDRlinBlurHorVer",
};
// Taken from the array's own length during compilation, so a name added to or removed from the
// table changes it without a second edit; the comma after the last name adds no element. The cast
// turns the unsigned size into an int, which lets it be compared with int counters and with the
// int tallies below without mixing signedness. It counts names, not definitions, and so is
// independent of kDefinitionCount.
inline constexpr int kKernelCount = int(std::size(kKernelNames));

// Tells whether a name belongs to the fixed set, by a linear scan of the table. The match is exact
// and case-sensitive over the full length: "MP_calcPixelSepia" is found, while "Sepia",
// "mp_calcpixelsepia" and "MP_calcPixelSepia2" are not. An empty name gives false, since the table
// has no empty entry. The view need not end in a null character, so a slice of a longer text can
// be passed without copying it.
inline bool isShippedKernel(std::string_view name)
{
    // The type of `name` matters here: comparing a table entry with a string_view converts the
    // entry to a view and compares characters. Were `name` a const char *, the same call would
    // compare addresses, and an equal name held in another buffer would be missed. A search
    // without a match returns the end position, one past the last name, so that result means "not
    // in the set" and must not be dereferenced.
    return std::find(std::begin(kKernelNames), std::end(kKernelNames), name) != std::end(kKernelNames);
}

// The shipped definition file (":/operators/PPOperators.xml") in numbers,
// counted over the definitions of shipped kernels. Every definition is
// visible; those up to version 2 are listed, and the counts by category and
// by kind of control are those of the listed ones.
struct Count {
    // Points at a string literal in the tables below, which lives as long as the program, so a row
    // owns nothing and can be copied freely. Two keys compared with == compare addresses; wrap one
    // in a string_view to compare the text. Rows are filled by position, so the key has to stay
    // ahead of the count.
    const char *key;
    // How many items carry the key; what is being counted depends on the table the row stands in.
    int count;
};
// Equals the sum of the version rows below, 131 + 135 + 3 = 269. Nothing checks this at compile
// time, so a change to one of these numbers has to be carried into the other by hand.
inline constexpr int kDefinitionCount = 269;
// Versions are kept as text, and the rows stand in text order, where "14" comes before "4". The
// last row is therefore not the highest version, and a numeric sort would change the order. Of
// these versions just "0" is within the limit of 2, so 131 definitions are listed and the other
// 135 + 3 = 138 are not.
inline constexpr Count kDefinitionVersions[] = {{"0", 131}, {"14", 135}, {"4", 3}};
// The rows add up to the listed definitions: 15 + 19 + 12 + 30 + 35 + 18 + 2 = 131, the count of
// version "0" above. Moving a listed definition to another category lowers one row and raises
// another, while listing one more raises a row here as well as the version count and the total.
// Unlike the versions, these keys are not in alphabetical order, so look a row up by its key
// rather than by an assumed position.
inline constexpr Count kListedCategories[] = {{"mask", 15},  {"enhance", 19}, {"geometry", 12}, {"exposure", 30},
                                              {"color", 35}, {"smooth", 18},  {"artwork", 2}};
// By element name of the control.
inline constexpr Count kListedControls[] = {{"combo", 131}, {"geometry", 131}, {"slider", 353}, {"line", 6},
                                            {"position", 17}, {"spline", 52},  {"color", 14}};
// Kept outside kListedControls because that table is keyed by element name and gives sliders one
// total, 353. A change that leaves that total alone can still alter this number, so the two need
// checking separately.
inline constexpr int kListedRadiusSliders = 19;

} // namespace shipped
