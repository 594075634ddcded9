/*
 * Finds an operator function by kernel name in a fixed table and runs it while holding a
 * process-wide recursive lock. A dispatcher call takes the lock, stores the progress context,
 * looks the name up and hands its arguments on to the function in that row. While the operator
 * runs, its progress reports read the stored step, offset and scale back and pass a scaled value
 * to the registered callback. The query and replace functions work on the same table. Those that
 * touch the operator column take the lock, while those that need just names or positions do
 * without it, because names and row order stay fixed at run time.
 */
#include "MP_dispatch.h"

#include "MP_buffers.h"
#include "colour/MP_analoggrain.h"
#include "colour/MP_bwpoint.h"
#include "colour/MP_colorharmonic.h"
#include "colour/MP_colourmix.h"
#include "colour/MP_dither.h"
#include "colour/MP_greyscale.h"
#include "colour/MP_hsl.h"
#include "colour/MP_rgbtransform.h"
#include "colour/MP_tint.h"
#include "colour/MP_exposesynth.h"
#include "colour/MP_exposurevalue.h"
#include "colour/MP_grain.h"
#include "colour/MP_lightshadow.h"
#include "colour/MP_localwhitebalance.h"
#include "colour/MP_morphology.h"
#include "colour/MP_softcontour.h"
#include "colour/MP_softcontrast.h"
#include "colour/MP_vibrance.h"
#include "curves/MP_bokeh.h"
#include "curves/MP_bwcomposites.h"
#include "curves/MP_bwcorrection.h"
#include "curves/MP_channelpoint.h"
#include "curves/MP_chromaticzoom.h"
#include "curves/MP_colorgradation.h"
#include "curves/MP_colorspace.h"
#include "curves/MP_colourcomposites.h"
#include "curves/MP_dirblur.h"
#include "curves/MP_focus.h"
#include "curves/MP_gradation.h"
#include "curves/MP_hue.h"
#include "curves/MP_looks.h"
#include "curves/MP_radialblur.h"
#include "curves/MP_relief.h"
#include "curves/MP_tiltshift.h"
#include "curves/MP_vignette.h"
#include "denoise/MP_adaptivesharpen.h"
#include "denoise/MP_colorenhance.h"
#include "denoise/MP_dnaverage.h"
#include "denoise/MP_dngapfill.h"
#include "denoise/MP_dnminmax.h"
#include "denoise/MP_dnvariance.h"
#include "denoise/MP_enhance.h"
#include "denoise/MP_hdchroma.h"
#include "denoise/MP_hdluminance.h"
#include "denoise/MP_kernelsharpen.h"
#include "denoise/MP_rawpasses.h"
#include "geometry/MP_geometry.h"
#include "artistic/MP_artistic.h"
#include "artistic/MP_glow.h"
#include "artistic/MP_styles.h"
#include "effects/MP_brushstrokes.h"
#include "effects/MP_effects.h"
#include "effects/MP_lightlayers.h"
#include "effects/MP_structures.h"
#include "effects/MP_lightoverlays.h"
#include "hdr/MP_focusstack.h"
#include "hdr/MP_hdrweight.h"
#include "hdr/MP_weightblur.h"
#include "masks/MP_maskoperators.h"
#include "neighbourhood/MP_gauss.h"
#include "neighbourhood/MP_localcontrast.h"
#include "neighbourhood/MP_chromaticaberration.h"
#include "neighbourhood/MP_gradientsharpen.h"
#include "neighbourhood/MP_highlight.h"
#include "neighbourhood/MP_nbhdenoise.h"
#include "neighbourhood/MP_sharpen.h"
#include "neighbourhood/MP_smoothcontrast.h"
#include "tonemapping/MP_itertonemap.h"
#include "tonemapping/MP_retinex.h"
#include "tonemapping/MP_tonemapping.h"

#include <QRecursiveMutex>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {
namespace mpdispatch {

// Hands out the one mutex behind MP_EngineLock. Being recursive, it counts: a thread that locks it
// twice, as when an operator runs a second one through the dispatcher, must unlock it twice before
// another thread can enter. A plain mutex would block that thread on itself at the second lock.
QRecursiveMutex &engineMutex()
{
    // A function-local static is built on the first call, and C++ makes that construction
    // thread-safe. So the lock also works when code that runs during static initialisation of
    // another source file asks for it first.
    static QRecursiveMutex mutex;
    return mutex;
}

// Progress context of the running operator: written by the dispatcher before
// the operator starts, read by the operator's band tasks.
std::atomic<int> s_progressStep{0};
// Value reported for fraction 0, the start of the operator's share of the whole progress range. It
// is atomic because band tasks on other threads may read it while MP_setProgressRange changes it.
std::atomic<float> s_progressOffset{0.0f};
// Width of that share: fraction 1 reports offset + scale. With the initial zeros, a report made
// before the first dispatcher call yields step 0 and value 0.
std::atomic<float> s_progressScale{0.0f};
// Not part of the per-run context: dispatcher calls leave it alone, so a callback stays registered
// across runs until MP_setProgressCallback replaces it. Null switches reporting off.
std::atomic<MP_ProgressCallback> s_progressCallback{nullptr};

// Adapter for the table: MP_calcPixelMaskRemove takes four arguments, so its address does not fit
// MP_OperatorFunc. The pixel depths and the parameters are dropped here, since that operator has
// no use for them.
int maskRemoveEntry(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *)
{
    return MP_calcPixelMaskRemove(width, height, src, dst);
}

// One table row. The name is the lookup key and stays as compiled in; the operator pointer can be
// swapped at run time through MP_setKernelOperator, which is why the table is not const.
struct KernelEntry {
    // Points to a string literal, so it lives as long as the program. MP_getKernelName returns
    // this very pointer, and callers must not free it.
    const char *name;
    // Read and written under the engine lock, so a swap cannot overlap a dispatcher call on
    // another thread. Null also marks a row emptied by MP_setKernelOperator; the name then remains
    // known and keeps its index.
    MP_OperatorFunc op; // null: the operator is not part of this build yet
};

// Every kernel name in its fixed order. No name is a prefix of another, so
// an exact name selects exactly one row. Rows whose operator takes another
// call shape hold an adapter to the common form.
KernelEntry s_kernels[] = {
    {"MP_calcPixelCombinedPrePass", MP_calcPixelCombinedPrePass},
    {"MP_calcPixelRAWGeometry", MP_calcPixelRAWGeometry},
    {"MP_calcPixelEnhance", MP_calcPixelEnhance},
    {"MP_calcPixelColorEnhance", MP_calcPixelColorEnhance},
    {"MP_calcPixelArtworkEnhance", MP_calcPixelArtworkEnhance},
    {"MP_calcPixelOilpaint", MP_calcPixelOilpaint},
    {"MP_calcPixelTMmeandiff", MP_calcPixelTMmeandiff},
    {"MP_calcPixelTMmeanlog", MP_calcPixelTMmeanlog},
    {"MP_calcPixelTMmeanlin", MP_calcPixelTMmeanlin},
    {"MP_calcPixelTMmeanexp", MP_calcPixelTMmeanexp},
    {"MP_calcPixelTMfattal", MP_calcPixelTMfattal},
    {"MP_calcPixelTMgradlum", MP_calcPixelTMgradlum},
    {"MP_calcPixelTMconstgradlum", MP_calcPixelTMconstgradlum},
    {"MP_calcPixelTMsigmoid", MP_calcPixelTMsigmoid},
    {"MP_calcPixelTMlummeangrad", MP_calcPixelTMlummeangrad},
    {"MP_calcPixelTMintense", MP_calcPixelTMintense},
    {"MP_calcPixelTMitercontrast", MP_calcPixelTMitercontrast},
    {"MP_calcPixelTMiterbrillance", MP_calcPixelTMiterbrillance},
    {"MP_calcPixelMaskRemove", maskRemoveEntry},
    {"MP_calcPixelMaskDetail", MP_calcPixelMaskDetail},
    {"MP_calcPixelMaskNonDetail", MP_calcPixelMaskNonDetail},
    {"MP_calcPixelMaskLuminance", MP_calcPixelMaskLuminance},
    {"MP_calcPixelMaskSaturation", MP_calcPixelMaskSaturation},
    {"MP_calcPixelMaskColor", MP_calcPixelMaskColor},
    {"MP_calcPixelMaskHighlights", MP_calcPixelMaskHighlights},
    {"MP_calcPixelMaskMidtones", MP_calcPixelMaskMidtones},
    {"MP_calcPixelMaskShadows", MP_calcPixelMaskShadows},
    {"MP_calcPixelMaskChannelR", MP_calcPixelMaskChannelR},
    {"MP_calcPixelMaskChannelG", MP_calcPixelMaskChannelG},
    {"MP_calcPixelMaskChannelB", MP_calcPixelMaskChannelB},
    {"MP_calcPixelMaskMinMax", MP_calcPixelMaskMinMax},
    {"MP_calcPixelMaskGradation", MP_calcPixelMaskGradation},
    {"MP_calcPixelMaskGradient", MP_calcPixelMaskGradient},
    {"MP_calcPixelMaskVignette", MP_calcPixelMaskVignette},
    {"MP_calcPixelMaskSkin", MP_calcPixelMaskSkin},
    {"MP_calcPixelMaskProtectSkin", MP_calcPixelMaskProtectSkin},
    {"MP_calcPixelMaskSky", MP_calcPixelMaskSky},
    {"MP_calcPixelMaskGrass", MP_calcPixelMaskGrass},
    {"MP_calcPixelMaskArtifacts", MP_calcPixelMaskArtifacts},
    {"MP_calcPixelDeNoiseAverage", MP_calcPixelDeNoiseAverage},
    {"MP_calcPixelSubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage},
    {"MP_calcPixelDeNoiseMedian", MP_calcPixelDeNoiseMedian},
    {"MP_calcPixelDeNoiseGapfill", MP_calcPixelDeNoiseGapfill},
    {"MP_calcPixelDeNoiseVariance", MP_calcPixelDeNoiseVariance},
    {"MP_calcPixelDeNoiseMinMax", MP_calcPixelDeNoiseMinMax},
    {"MP_calcPixelDeNoiseIterative", MP_calcPixelDeNoiseIterative},
    {"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD},
    {"MP_calcPixelDeNoiseUHD", MP_calcPixelDeNoiseUHD},
    {"MP_calcPixelDeNoiseU2HD", MP_calcPixelDeNoiseU2HD},
    {"MP_calcPixelDeNoiseLumHD", MP_calcPixelDeNoiseLumHD},
    {"MP_calcPixelMaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD},
    {"MP_calcPixelMaskDeNoiseArtifactsLumHD", MP_calcPixelMaskDeNoiseArtifactsLumHD},
    {"MP_calcPixelDeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD},
    {"MP_calcPixelDeNoiseLumUHD", MP_calcPixelDeNoiseLumUHD},
    {"MP_calcPixelDeNoiseLumU2HD", MP_calcPixelDeNoiseLumU2HD},
    {"MP_calcPixelOriginalBlend", MP_calcPixelOriginalBlend},
    {"MP_calcPixelSyntheticExposePicture", MP_calcPixelSyntheticExposePicture},
    {"MP_calcPixelReExposePicture", MP_calcPixelReExposePicture},
    {"MP_calcPixelLocalWhitebalance", MP_calcPixelLocalWhitebalance},
    {"MP_calcPixelColorIntensity", MP_calcPixelColorIntensity},
    {"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance},
    {"MP_calcPixelSmartColorVibrance", MP_calcPixelSmartColorVibrance},
    {"MP_calcPixelColorMix", MP_calcPixelColorMix},
    {"MP_calcPixelColorTemperature", MP_calcPixelColorTemperature},
    {"MP_calcPixelDaytime", MP_calcPixelDaytime},
    {"MP_calcPixelYeartime", MP_calcPixelYeartime},
    {"MP_calcPixelPolfilter", MP_calcPixelPolfilter},
    {"MP_calcPixelPastell", MP_calcPixelPastell},
    {"MP_calcPixelWeighedBW", MP_calcPixelWeighedBW},
    {"MP_calcPixelHalfWeighedBW", MP_calcPixelHalfWeighedBW},
    {"MP_calcPixelWeighedRGB", MP_calcPixelWeighedRGB},
    {"MP_calcPixelReduceFog", MP_calcPixelReduceFog},
    {"MP_calcPixelFlattenLuminance", MP_calcPixelFlattenLuminance},
    {"MP_calcPixelColorTint", MP_calcPixelColorTint},
    {"MP_calcPixelbwpoint", MP_calcPixelbwpoint},
    {"MP_calcPixelmanualbwpoint", MP_calcPixelmanualbwpoint},
    {"MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint},
    {"MP_calcPixelManualRGBpoint", MP_calcPixelManualRGBpoint},
    {"MP_calcPixelLightShadow", MP_calcPixelLightShadow},
    {"MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow},
    {"MP_calcPixelExposureValue", MP_calcPixelExposureValue},
    {"MP_calcPixelBalanceShadowLight", MP_calcPixelBalanceShadowLight},
    {"MP_calcPixelBalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight},
    {"MP_calcPixelColorHarmonic", MP_calcPixelColorHarmonic},
    {"MP_calcPixelChromaticAberration", MP_calcPixelChromaticAberration},
    {"MP_calcPixelLightPaint", MP_calcPixelLightPaint},
    {"MP_calcPixelComicPaint", MP_calcPixelComicPaint},
    {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint},
    {"MP_calcPixelColorPencilPaint", MP_calcPixelColorPencilPaint},
    {"MP_calcPixelChannelSmooth", MP_calcPixelChannelSmooth},
    {"MP_calcPixelImageSmooth", MP_calcPixelImageSmooth},
    {"MP_calcPixelGaussSmooth", MP_calcPixelGaussSmooth},
    {"MP_calcPixelGaussAura", MP_withLeadingInt<MP_calcPixelGaussAura, 4>},
    {"MP_calcPixelVeilingGlare", MP_calcPixelVeilingGlare},
    {"MP_calcPixelLocalContrast", MP_calcPixelLocalContrast},
    {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast},
    {"MP_calcPixelLocalContour", MP_calcPixelLocalContour},
    {"MP_calcPixelColorContrast", MP_calcPixelColorContrast},
    {"MP_calcPixelColorClouds", MP_calcPixelColorClouds},
    {"MP_calcPixelBalanceChroma", MP_calcPixelBalanceChroma},
    {"MP_calcPixelDeNoiseBanding", MP_calcPixelDeNoiseBanding},
    {"MP_calcPixelDeNoiseColor", MP_calcPixelDeNoiseColor},
    {"MP_calcPixelDeNoiseFlatten", MP_calcPixelDeNoiseFlatten},
    {"MP_calcPixelDeNoiseRecover", MP_calcPixelDeNoiseRecover},
    {"MP_calcPixelColorSmooth", MP_calcPixelColorSmooth},
    {"MP_calcPixelSkySmooth", MP_calcPixelSkySmooth},
    {"MP_calcPixelImageBloom", MP_calcPixelImageBloom},
    {"MP_calcPixelNeonLight", MP_calcPixelNeonLight},
    {"MP_calcPixelSharpen", MP_calcPixelSharpen},
    {"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen},
    {"MP_calcPixelHDLumSharpen", MP_calcPixelHDLumSharpen},
    {"MP_calcPixelMaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen},
    {"MP_calcPixelUHDLumSharpen", MP_calcPixelUHDLumSharpen},
    {"MP_calcPixelU2HDLumSharpen", MP_calcPixelU2HDLumSharpen},
    {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen},
    {"MP_calcPixelBasicTools", MP_calcPixelBasicTools},
    {"MP_calcPixelHighlightProtect", MP_calcPixelHighlightProtect},
    {"MP_calcPixelHighlightRecover", MP_calcPixelHighlightRecover},
    {"MP_calcPixelAddGrain", MP_calcPixelAddGrain},
    {"MP_calcPixelFractalGrain", MP_calcPixelFractalGrain},
    {"MP_calcPixelFractalHSVGrain", MP_calcPixelFractalHSVGrain},
    {"MP_calcPixelFractalHSLGrain", MP_calcPixelFractalHSLGrain},
    {"MP_calcPixelAnalogGrain", MP_calcPixelAnalogGrain},
    {"MP_calcPixelAnalogHSVGrain", MP_calcPixelAnalogHSVGrain},
    {"MP_calcPixelAnalogHSLGrain", MP_calcPixelAnalogHSLGrain},
    {"MP_calcPixelHSL", MP_calcPixelHSL},
    {"MP_calcPixelAdjustHSL", MP_calcPixelAdjustHSL},
    {"MP_calcPixelHueShift", MP_calcPixelHueShift},
    {"MP_calcPixelHueExpose", MP_calcPixelHueExpose},
    {"MP_calcPixelVignette", MP_calcPixelVignette},
    {"MP_calcPixelCenterLight", MP_calcPixelCenterLight},
    {"MP_calcPixelLensCorrection", MP_calcPixelLensCorrection},
    {"MP_calcPixelChromaticMove", MP_calcPixelChromaticMove},
    {"MP_calcPixelFocus", MP_calcPixelFocus},
    {"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur},
    {"MP_calcPixelBokehLight", MP_calcPixelBokehLight},
    {"MP_calcPixelTiltShift", MP_calcPixelTiltShift},
    {"MP_calcPixelTiltFog", MP_calcPixelTiltFog},
    {"MP_calcPixelFlash", MP_calcPixelFlash},
    {"MP_calcPixelTiltColor", MP_calcPixelTiltColor},
    {"MP_calcPixelTiltGamma", MP_calcPixelTiltGamma},
    {"MP_calcPixelBWcorrection", MP_calcPixelBWcorrection},
    {"MP_calcPixelToneCalibrate", MP_calcPixelToneCalibrate},
    {"MP_calcPixelRGBTransform", MP_calcPixelRGBTransform},
    {"MP_calcPixelAutoRGBTransform", MP_calcPixelAutoRGBTransform},
    {"MP_calcPixelRetinex", MP_calcPixelRetinex},
    {"MP_calcPixelLumRetinex", MP_calcPixelLumRetinex},
    {"MP_calcPixelHistogramEqualize", MP_calcPixelHistogramEqualize},
    {"MP_calcPixelWhitebalance", MP_calcPixelWhitebalance},
    {"MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange},
    {"MP_calcPixelLogGradationLagrange", MP_calcPixelLogGradationLagrange},
    {"MP_calcPixelAdjustLuminance", MP_calcPixelAdjustLuminance},
    {"MP_calcPixelColorGradation", MP_calcPixelColorGradation},
    {"MP_calcPixelLogColorGradation", MP_calcPixelLogColorGradation},
    {"MP_calcPixelDynamicLuminance", MP_calcPixelDynamicLuminance},
    {"MP_calcPixelDoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance},
    {"MP_calcPixelBleachBypass", MP_calcPixelBleachBypass},
    {"MP_calcPixelPosterize", MP_calcPixelPosterize},
    {"MP_calcPixelLightTuner", MP_calcPixelLightTuner},
    {"MP_calcPixelWaxPaint", MP_calcPixelWaxPaint},
    {"MP_calcPixelGradientHDSharpen", MP_calcPixelGradientHDSharpen},
    {"MP_calcPixelGradientSoften", MP_calcPixelGradientSoften},
    {"MP_calcPixelKirlian", MP_calcPixelKirlian},
    {"MP_calcPixelFire", MP_calcPixelFire},
    {"MP_calcPixelSmoke", MP_calcPixelSmoke},
    {"MP_calcPixelSoftKirlian", MP_calcPixelSoftKirlian},
    {"MP_calcPixelFluidKirlian", MP_calcPixelFluidKirlian},
    {"MP_calcPixelSoftRelief", MP_calcPixelSoftRelief},
    {"MP_calcPixelOelbild", MP_calcPixelOelbild},
    {"MP_calcPixelPaintbrush", MP_calcPixelPaintbrush},
    {"MP_calcPixelAquaPaintbrush", MP_calcPixelAquaPaintbrush},
    {"MP_calcPixelChalkPaint", MP_calcPixelChalkPaint},
    {"MP_calcPixelPlastics", MP_calcPixelPlastics},
    {"MP_calcPixelAddReflector", MP_calcPixelAddReflector},
    {"MP_calcPixelUnderWater", MP_calcPixelUnderWater},
    {"MP_calcPixelColorSolarize", MP_calcPixelColorSolarize},
    {"MP_calcPixelGreyscale", MP_calcPixelGreyscale},
    {"MP_calcPixelColorFilter", MP_calcPixelColorFilter},
    {"MP_calcPixelNegative", MP_calcPixelNegative},
    {"MP_calcPixelGammaColor", MP_calcPixelGammaColor},
    {"MP_calcPixelSigmoidColor", MP_calcPixelSigmoidColor},
    {"MP_calcPixelSepia", MP_calcPixelSepia},
    {"MP_calcPixelColorBalance", MP_calcPixelColorBalance},
    {"MP_calcPixelColorExchange", MP_calcPixelColorExchange},
    {"MP_calcPixelColorPalette", MP_calcPixelColorPalette},
    {"MP_calcPixelColorSpectrum", MP_calcPixelColorSpectrum},
    {"MP_calcPixelMandelbrot", MP_calcPixelMandelbrot},
    {"MP_calcPixelC64", MP_calcPixelC64},
    {"MP_calcPixelHalftone", MP_calcPixelHalftone},
    {"MP_calcPixelPainting", MP_calcPixelPainting},
    {"MP_calcPixelBubble", MP_calcPixelBubble},
    {"MP_calcPixelAirbag", MP_calcPixelAirbag},
    {"MP_calcPixelRotate", MP_calcPixelRotate},
    {"MP_calcPixelChromaticZoom", MP_calcPixelChromaticZoom},
    {"MP_calcPixelKaleidoskop", MP_calcPixelKaleidoskop},
    {"MP_calcPixelAddFrame", MP_calcPixelAddFrame},
    {"MP_calcPixelTrapez", MP_calcPixelTrapez},
    {"MP_calcPixelOffset", MP_calcPixelOffset},
    {"MP_calcPixelPerspective", MP_calcPixelPerspective},
    {"MP_calcPixelScissor", MP_calcPixelScissor},
    {"MP_calcPixelStretch", MP_calcPixelStretch},
    {"MP_calcPixelHorizon", MP_calcPixelHorizon},
    {"MP_calcPixelPointilize", MP_calcPixelPointilize},
    {"MP_calcPixelDissolve", MP_calcPixelDissolve},
    {"MP_calcPixelHorMirror", MP_calcPixelHorMirror},
    {"MP_calcPixelVerMirror", MP_calcPixelVerMirror},
    {"MP_calcPixelTwirl", MP_calcPixelTwirl},
    {"MP_calcPixelMagnet", MP_calcPixelMagnet},
    {"MP_calcPixelWarp", MP_calcPixelWarp},
    {"MP_calcPixelDirBlur", MP_calcPixelDirBlur},
    {"MP_calcPixelHorBlur", MP_calcPixelHorBlur},
    {"MP_calcPixelVerBlur", MP_calcPixelVerBlur},
    {"MP_calcPixelDirSharpen", MP_calcPixelDirSharpen},
    {"MP_calcPixelGradientSharpen", MP_calcPixelGradientSharpen},
    {"MP_calcPixelKernelSharpen", MP_calcPixelKernelSharpen},
    {"MP_calcPixelKernelRGBSharpen", MP_calcPixelKernelRGBSharpen},
    {"MP_calcPixelLocalKernelSharpen", MP_calcPixelLocalKernelSharpen},
    {"MP_calcPixelRadialBlur", MP_calcPixelRadialBlur},
    {"MP_calcPixelWaveDistort", MP_calcPixelWaveDistort},
    {"MP_calcPixelBorder", MP_calcPixelBorder},
    {"MP_calcPixelColorSpaceConversion", MP_calcPixelColorSpaceConversion},
    {"MP_calcPixelSinCity", MP_calcPixelSinCity},
    {"MP_calcPixelInvSinCity", MP_calcPixelInvSinCity},
    {"MP_calcPixelStars", MP_calcPixelStars},
    {"MP_calcPixelOrnament", MP_calcPixelOrnament},
    {"MP_calcPixelReflection", MP_calcPixelReflection},
    {"MP_calcPixelMoon", MP_calcPixelMoon},
    {"MP_calcPixelGlasStruct", MP_calcPixelGlasStruct},
    {"MP_calcPixelCubify", MP_calcPixelCubify},
    {"MP_calcPixelLightBorder", MP_calcPixelLightBorder},
    {"MP_calcPixelLightWindow", MP_calcPixelLightWindow},
    {"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure},
    {"MP_calcPixelStructureTone", MP_calcPixelStructureTone},
    {"MP_calcPixelStructureDust", MP_calcPixelStructureDust},
    {"MP_calcPixelStructureLight", MP_calcPixelStructureLight},
    {"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow},
    {"MP_calcPixelStructureLaser", MP_calcPixelStructureLaser},
    {"MP_calcPixelStructureSpot", MP_calcPixelStructureSpot},
    {"MP_calcPixelStructureFirework", MP_calcPixelStructureFirework},
    {"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble},
    {"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe},
    {"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection},
    {"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette},
    {"MP_calcPixelStructureCloth", MP_calcPixelStructureCloth},
    {"MP_calcPixelStructureLinen", MP_calcPixelStructureLinen},
    {"MP_calcPixelStructureCrack", MP_calcPixelStructureCrack},
    {"MP_calcPixelStructureStone", MP_calcPixelStructureStone},
    {"MP_calcPixelStructurePaper", MP_calcPixelStructurePaper},
    {"MP_calcPixelStructureMetal", MP_calcPixelStructureMetal},
    {"MP_calcPixelStructureWave", MP_calcPixelStructureWave},
    {"MP_calcPixelStructurePuzzle", MP_calcPixelStructurePuzzle},
    {"MP_calcPixelAging", MP_calcPixelAging},
    {"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure},
    {"MP_calcPixelFlags", MP_calcPixelFlags},
    {"MP_calcPixelMotiv", MP_calcPixelMotiv},
    {"MP_calcPixelHWMotiv", MP_calcPixelHWMotiv},
    {"MP_calcPixelBlackWhite", MP_calcPixelBlackWhite},
    {"MP_calcPixelLensFlare", MP_calcPixelLensFlare},
    {"MP_calcPixelLensGlow", MP_calcPixelLensGlow},
    {"MP_calcPixelRain", MP_calcPixelRain},
    {"MP_calcPixelHatching", MP_calcPixelHatching},
    {"MP_calcPixelSnow", MP_calcPixelSnow},
    {"MP_calcPixelAirBubbles", MP_calcPixelAirBubbles},
    {"MP_calcPixelSoapBubbles", MP_calcPixelSoapBubbles},
    {"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen},
    {"MP_calcPixelPolarLight", MP_calcPixelPolarLight},
    {"MP_calcPixelPopart", MP_calcPixelPopart},
    {"MP_calcPixelPsycho", MP_calcPixelPsycho},
    {"MP_calcPixelSoftContrast", MP_calcPixelSoftContrast},
    {"MP_calcPixelLuminanceContrast", MP_calcPixelLuminanceContrast},
    {"MP_calcPixelSoftDetail", MP_calcPixelSoftDetail},
    {"MP_calcPixelSoftContour", MP_calcPixelSoftContour},
    {"MP_calcPixelSoftRGBContrast", MP_calcPixelSoftRGBContrast},
    {"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight},
    {"MP_calcPixelRemoveArtifacts", MP_calcPixelRemoveArtifacts},
    {"MP_calcPixelDitherFS", MP_calcPixelDitherFS},
    {"MP_calcPixelPolygonize", MP_calcPixelPolygonize},
    {"MP_calcPixelpercentbwpoint", MP_calcPixelpercentbwpoint},
    {"MP_calcPixelErode", MP_calcPixelErode},
    {"MP_calcPixelDilate", MP_calcPixelDilate},
    {"MP_calcPixelDoppler", MP_calcPixelDoppler},
    {"MP_calcPixelRedEyes", MP_calcPixelRedEyes},
    {"MP_calcPixelStyleIndianSummer", MP_calcPixelStyleIndianSummer},
    {"MP_calcPixelStyleButtercream", MP_calcPixelStyleButtercream},
    {"MP_calcPixelStyleHolga", MP_calcPixelStyleHolga},
    {"MP_calcPixelStyleOrton", MP_calcPixelStyleOrton},
    {"MP_calcPixelStyleLomo", MP_calcPixelStyleLomo},
    {"MP_calcPixelStyleDragan", MP_calcPixelStyleDragan},
    {"MP_calcPixelStyleLithPrint", MP_calcPixelStyleLithPrint},
    {"MP_calcPixelStyleInfrared", MP_calcPixelStyleInfrared},
    {"MP_calcPixelStyleHighKey", MP_calcPixelStyleHighKey},
    {"MP_calcPixelStyleLowKey", MP_calcPixelStyleLowKey},
    {"MP_calcPixelFotoMosaik", MP_calcPixelFotoMosaik},
    {"MP_calcPixelThemeMosaik", MP_calcPixelThemeMosaik},
    {"MP_calcPixelStyleCross", MP_calcPixelStyleCross},
    {"MP_calcPixelHDRaverage", MP_calcPixelHDRaverage},
    {"MP_calcPixelFastHDRentropy", MP_calcPixelFastHDRentropy},
    {"MP_calcPixelFastHDRdistance", MP_calcPixelFastHDRdistance},
    {"MP_calcPixelFastHDRrgrbgb", MP_calcPixelFastHDRrgrbgb},
    {"MP_calcPixelHDRlumentropy", MP_calcPixelHDRlumentropy},
    {"MP_calcPixelHDRlumrgb", MP_calcPixelHDRlumrgb},
    {"MP_calcPixelHDRlinear", MP_calcPixelHDRlinear},
    {"MP_calcPixelHDRloglinear", MP_calcPixelHDRloglinear},
    {"MP_calcPixelHDRquadriclinear", MP_calcPixelHDRquadriclinear},
    {"MP_calcPixelHDRsatlig", MP_calcPixelHDRsatlig},
    {"MP_calcPixelFastHDRabsdist", MP_calcPixelFastHDRabsdist},
    {"MP_calcPixelHDRdetail", MP_calcPixelHDRdetail},
    {"MP_calcPixelHDRrgbdetail", MP_calcPixelHDRrgbdetail},
    {"MP_calcPixelFastHDRrgbabsdist", MP_calcPixelFastHDRrgbabsdist},
    {"MP_calcPixelFastHDRmaxentropy", MP_calcPixelFastHDRmaxentropy},
    {"MP_calcPixelHDRfocusstacklin", MP_calcPixelHDRfocusstacklin},
    {"MP_calcPixelHDRfocusstacklum", MP_calcPixelHDRfocusstacklum},
    {"MP_calcPixelHDRfocusstackrgb", MP_calcPixelHDRfocusstackrgb},
    {"MP_calcPixelHDRfocusstackvar", MP_calcPixelHDRfocusstackvar},
    {"MP_calcPixelHDRfocusstackmse", MP_calcPixelHDRfocusstackmse},
    {"MP_calcPixelHDRfocusstackmce", MP_calcPixelHDRfocusstackmce},
    {"MP_calcPixelHDRfocusstackpyramidmse", MP_calcPixelHDRfocusstackpyramidmse},
    {"MP_calcPixelHDRfocusstackpyramidmce", MP_calcPixelHDRfocusstackpyramidmce},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MP_calcPixelHDRfocusstackpyramidrgb},
    {"MP_calcPixelHDRfocusstackpyramidvar", MP_calcPixelHDRfocusstackpyramidvar},
    {"MP_calcPixelHDRlinBlurHorVer", MP_calcPixelHDRlinBlurHorVer},
};

// Held as an int so that it compares directly with the signed index that MP_getKernelName
// receives. Valid indices run from 0 to kKernelCount - 1, which is 320 here.
constexpr int kKernelCount = int(sizeof(s_kernels) / sizeof(s_kernels[0]));
// Stops the build when a row is added or lost without this number being changed too. It guards the
// count but not the order: a row inserted in the middle shifts the index of the rows after it, so
// a caller that keeps indices would then reach other kernels.
static_assert(kKernelCount == 321);

// Linear search shared by the dispatcher and the by-name functions. It returns a pointer into the
// table itself, not a copy, so that MP_setKernelOperator can write through it and
// MP_getKernelIndex can derive the position from it. The search reads just the names, which do not
// change, so it needs no lock; reading or writing the op of the returned row does.
KernelEntry *findKernel(const char *name)
{
    // strcmp must not be given a null pointer. Answering null here makes a null name behave like
    // an unknown one in all the functions that search by name.
    if (!name)
        return nullptr;
    // Iterates by reference: with a copy, the address returned below would point to a loop
    // variable that no longer exists, and a swapped operator would be lost.
    for (KernelEntry &entry : s_kernels) {
        // The whole string must match, including case. "MP_calcPixelMask" finds nothing although
        // many rows begin with it, and "mp_calcpixelhsl" does not find "MP_calcPixelHSL". If a
        // name stood in two rows, the earlier one would win and the later one could not be reached
        // by name.
        if (std::strcmp(entry.name, name) == 0)
            return &entry;
    }
    return nullptr;
}

} // namespace mpdispatch
} // namespace

// Blocks until no other thread is inside the engine. If the calling thread already holds the lock,
// it returns at once and the nesting depth grows by one.
MP_EngineLock::MP_EngineLock() { mpdispatch::engineMutex().lock(); }
// Undoes one level of locking, so the engine becomes free when the outermost lock object of the
// thread is destroyed. The mutex has to be unlocked by the thread that locked it, so keep these
// objects as local variables and do not hand them to another thread.
MP_EngineLock::~MP_EngineLock() { mpdispatch::engineMutex().unlock(); }

// Runs one operator by name, in the order lock, progress context, buffer check, lookup, call.
// Width, height, pixel depths and params are passed on unchecked, so the caller must make them fit
// the buffers and the operator. Since -2 covers several refusals here and can also come from the
// operator itself, the return value alone does not tell them apart; MP_isKernelBuilt can be asked
// beforehand.
int MP_calcKernelCPU(const char *name, int width, int height, unsigned short *src, unsigned short *dst,
                     int srcBpp, int dstBpp, MP_Params *params, int progressStep, float progressOffset,
                     float progressScale)
{
    // Must come before the progress stores. Otherwise a second thread waiting for its turn would
    // overwrite the context of the operator that is still running, whose reports would then carry
    // the wrong step and range. Held until return, it also covers the lookup and the operator
    // call.
    const MP_EngineLock lock;
    // The context is stored before the arguments are checked, so even a call that ends with -2
    // replaces it. It is not put back on return either: after a nested dispatcher call, the outer
    // operator reports with the inner call's step, offset and scale. An outer operator can read
    // its own values first with MP_getProgressContext.
    mpdispatch::s_progressStep.store(progressStep, std::memory_order_relaxed);
    mpdispatch::s_progressOffset.store(progressOffset, std::memory_order_relaxed);
    mpdispatch::s_progressScale.store(progressScale, std::memory_order_relaxed);
    // Tested before the name, so a null buffer returns -2 without a printed line, even if the name
    // is unknown as well. This holds for operators that ignore their buffers too:
    // MP_calcPixelMaskRemove still needs two non-null pointers when it is run from here.
    if (!src || !dst)
        return -2;

    const mpdispatch::KernelEntry *entry = mpdispatch::findKernel(name);
    if (!entry) {
        // The name may be null at this point, because findKernel treats null as unknown, and
        // printing a null pointer with %s is undefined.
        std::printf("MP_calcKernelCPU() -> unknown kernel -> %s\n", name ? name : "(null)");
        // stdout is usually buffered when it goes to a file or pipe; flushing makes the line
        // appear now instead of at some later output or at exit.
        std::fflush(stdout);
        return -2;
    }
    // The name is in the table but its row holds no operator, for instance after
    // MP_setKernelOperator stored null. Calling through the null pointer would be undefined. The
    // name is known to be non-null here, since the lookup succeeded.
    if (!entry->op) {
        std::printf("MP_calcKernelCPU() -> kernel not built -> %s\n", name);
        std::fflush(stdout);
        return -2;
    }
    // The pointer is read here under the lock, so a swap requested by another thread takes effect
    // either before this run or after it.
    return entry->op(width, height, src, dst, srcBpp, dstBpp, params);
}

// Does not take the engine lock, so it can be called while an operator runs and affects the
// reports that follow. A band task that has already loaded the previous callback may still call it
// after this returns, so the old function must stay callable.
void MP_setProgressCallback(MP_ProgressCallback callback) { mpdispatch::s_progressCallback.store(callback); }

MP_ProgressCallback MP_getProgressCallback() { return mpdispatch::s_progressCallback.load(); }

// Maps an operator's own progress to its share of the whole. With offset 0.25 and scale 0.5, a
// fraction of 0.5 gives 0.25 + 0.5 x 0.5 = 0.5, and a fraction of 1 gives 0.75. Nothing is
// clamped, so a fraction outside 0..1 leaves the share.
void MP_reportOperatorProgress(float fraction)
{
    // Loaded once into a local variable: if the callback were read again for the call, another
    // thread could set it to null between the test and the call.
    const MP_ProgressCallback callback = mpdispatch::s_progressCallback.load();
    if (!callback)
        return;
    const float value = mpdispatch::s_progressOffset.load(std::memory_order_relaxed)
        + fraction * mpdispatch::s_progressScale.load(std::memory_order_relaxed);
    // Runs on the reporting thread, so the report does not return until the callback does. A
    // callback that takes the engine lock on a pool thread would wait for the running operator to
    // end.
    callback(mpdispatch::s_progressStep.load(std::memory_order_relaxed), value);
}

// Each pointer may be null when the caller does not want that value, and nothing is written for
// it. The three values are loaded one by one, so read them where no other thread is changing the
// context, such as within the operator before it starts its work.
void MP_getProgressContext(int *step, float *offset, float *scale)
{
    if (step)
        *step = mpdispatch::s_progressStep.load(std::memory_order_relaxed);
    if (offset)
        *offset = mpdispatch::s_progressOffset.load(std::memory_order_relaxed);
    if (scale)
        *scale = mpdispatch::s_progressScale.load(std::memory_order_relaxed);
}

// Lets a composite divide its share among the operators it calls directly. With offset 0.2 and
// scale 0.6, two equal parts get (0.2, 0.3) and (0.5, 0.3), and the second ends at 0.8. The step
// stays as it is. An operator started through MP_calcKernelCPU instead gets the range from that
// call's arguments, which overwrite what is set here.
void MP_setProgressRange(float offset, float scale)
{
    mpdispatch::s_progressOffset.store(offset, std::memory_order_relaxed);
    mpdispatch::s_progressScale.store(scale, std::memory_order_relaxed);
}

int MP_getKernelCount() { return mpdispatch::kKernelCount; }

// Together with MP_getKernelCount, this lets a caller walk the table, rows without an operator
// included.
const char *MP_getKernelName(int index)
{
    // The lower bound is needed because the index is signed: -1, the answer of MP_getKernelIndex
    // for an unknown name, gives null here instead of reading in front of the table.
    return index >= 0 && index < mpdispatch::kKernelCount ? mpdispatch::s_kernels[index].name : nullptr;
}

int MP_getKernelIndex(const char *name)
{
    const mpdispatch::KernelEntry *entry = mpdispatch::findKernel(name);
    // Subtracting the table start from the row's address gives its position in rows, not bytes:
    // the first row gives 0 and "MP_calcPixelMaskRemove" gives 18. MP_getKernelName turns the
    // number back into the name.
    return entry ? int(entry - mpdispatch::s_kernels) : -1;
}

// Answers 0 both for an unknown name and for a known row without an operator; MP_getKernelIndex
// tells the two apart, as it gives -1 just for the unknown name.
int MP_isKernelBuilt(const char *name)
{
    // Needed because the op is read below. The price is that the call waits while another thread
    // runs an operator, which a GUI thread should expect, and that a band task on a pool thread
    // would stall here.
    const MP_EngineLock lock;
    const mpdispatch::KernelEntry *entry = mpdispatch::findKernel(name);
    // && binds tighter than ?:, so this reads as (entry && entry->op) ? 1 : 0, and the op is not
    // touched when there is no row.
    return entry && entry->op ? 1 : 0;
}

// The lock is released on return, so the pointer is a snapshot that a later swap does not update.
// Whoever calls it directly has to hold an MP_EngineLock for the run, and gets neither the
// dispatcher's buffer check nor a new progress context.
MP_OperatorFunc MP_getKernelOperator(const char *name)
{
    const MP_EngineLock lock;
    const mpdispatch::KernelEntry *entry = mpdispatch::findKernel(name);
    return entry ? entry->op : nullptr;
}

// The previous operator is not handed back. To restore it later, fetch it with
// MP_getKernelOperator first and keep one MP_EngineLock around both calls if other threads may
// swap too; the recursive lock permits that.
int MP_setKernelOperator(const char *name, MP_OperatorFunc op)
{
    // Waits for an operator running on another thread, so once this returns, no dispatcher call
    // there is still inside the old one. On a thread that already holds the lock the swap happens
    // at once; a call in progress carries on with the function it started.
    const MP_EngineLock lock;
    mpdispatch::KernelEntry *entry = mpdispatch::findKernel(name);
    if (!entry)
        return -2;
    entry->op = op;
    return 0;
}

// Releases the engine's shared buffers instead of computing pixels. The sizes and image pointers
// are ignored, so dst keeps its contents and a caller must not expect a copy of src in it. The
// table reaches this through maskRemoveEntry.
int MP_calcPixelMaskRemove(int, int, unsigned short *, unsigned short *)
{
    // The shared buffers belong to the operator holding the engine lock. The dispatcher holds it
    // on the way here; a direct caller has to take it first, or the buffers could vanish under an
    // operator on another thread.
    MP_UI_FreeSharedBuffers();
    return 0;
}
