/*
 * Answers questions about an operator from its kernel name, in some cases with its current
 * parameters: processor or OpenCL, striping, halo rows, spline and geometry rows, and whether its
 * settings change the image. The answers come from constant name lists that are scanned with the
 * shared prefix test matches(). Where a scan assigns a result, it runs to the end and the last
 * match wins, so the order of lists and groups is part of the behaviour. The only state that
 * changes is g_forceCPU, one atomic flag per entry of kForceCPUKernels, which MP_isCPUOperator
 * reads through forceFlag.
 */
#include "MP_traits.h"

#include "MP_dispatch.h"

#include "MP_params.h"

#include <atomic>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <span>

// The tables below are data: one list of kernel names per answer. Every list
// entry carries the full kernel name.
#define MPK(word) "MP_calcPixel" word

namespace {
namespace mp_traits {

using NameList = std::span<const char *const>;


// Processor answers: 1 for every dispatch kernel, then 0 for these, which
// may always use OpenCL...
const char *const kCpuOpenCLAllowed[] = {
    MPK("ChromaticAberration"), MPK("ColorClouds"), MPK("DeNoiseBanding"),
    MPK("HDRfocusstacklin"), MPK("HDRfocusstacklum"), MPK("HDRfocusstackmce"),
    MPK("HDRfocusstackmse"), MPK("HDRfocusstackrgb"), MPK("HDRfocusstackvar"), MPK("PencilPaint"),
    MPK("Plastics"), MPK("U2HDLumSharpen"), MPK("Warp"),
};

// ...and the force-processor flag for these, which the speed test decides.
const char *const kCpuSpeedTested[] = {
    MPK("ColorSpaceConversion"), MPK("DeNoiseLumHD"), MPK("HDLumSharpen"), MPK("HDRlinear"),
    MPK("HDRloglinear"), MPK("HDRlumentropy"), MPK("HDRlumrgb"), MPK("HDRquadriclinear"),
    MPK("HDRsatlig"), MPK("SyntheticExposePicture"),
};

// Operators whose OpenCL run must not be cut into stripes.
const char *const kWholeImage[] = {
    MPK("AddFrame"), MPK("Airbag"), MPK("AquaPaintbrush"), MPK("Border"), MPK("CenterLight"),
    MPK("ChalkPaint"), MPK("ChromaticMove"), MPK("ChromaticZoom"), MPK("DirBlur"),
    MPK("DirSharpen"), MPK("Dissolve"), MPK("Fire"), MPK("Flash"), MPK("FluidKirlian"),
    MPK("Focus"), MPK("FotoMosaik"), MPK("GaussAura"), MPK("GaussSmooth"), MPK("GradientSharpen"),
    MPK("HorBlur"), MPK("Horizon"), MPK("HorMirror"), MPK("Kaleidoskop"), MPK("KernelRGBSharpen"),
    MPK("KernelSharpen"), MPK("Kirlian"), MPK("LensCorrection"), MPK("LightPaint"),
    MPK("LocalKernelSharpen"), MPK("Magnet"), MPK("Mandelbrot"), MPK("Oelbild"), MPK("Offset"),
    MPK("Paintbrush"), MPK("Perspective"), MPK("Pointilize"), MPK("Popart"), MPK("RadialBlur"),
    MPK("RAWGeometry"), MPK("Rotate"), MPK("Scissor"), MPK("Smoke"), MPK("SoftKirlian"),
    MPK("Stretch"), MPK("ThemeMosaik"), MPK("TiltColor"), MPK("TiltFog"), MPK("TiltGamma"),
    MPK("TiltShift"), MPK("Trapez"), MPK("Twirl"), MPK("UnderWater"), MPK("VerBlur"),
    MPK("VerMirror"), MPK("Vignette"), MPK("Warp"), MPK("WaveDistort"),
};

// Mask operators.
const char *const kMask[] = {
    MPK("MaskArtifacts"), MPK("MaskChannelB"), MPK("MaskChannelG"), MPK("MaskChannelR"),
    MPK("MaskColor"), MPK("MaskDetail"), MPK("MaskGradation"), MPK("MaskGradient"),
    MPK("MaskGrass"), MPK("MaskHighlights"), MPK("MaskLuminance"), MPK("MaskMidtones"),
    MPK("MaskMinMax"), MPK("MaskNonDetail"), MPK("MaskProtectSkin"), MPK("MaskRemove"),
    MPK("MaskSaturation"), MPK("MaskShadows"), MPK("MaskSkin"), MPK("MaskSky"),
    MPK("MaskVignette"),
};

// Tone-mapping operators.
const char *const kTonemapping[] = {
    MPK("LumRetinex"), MPK("Retinex"), MPK("TMconstgradlum"), MPK("TMfattal"), MPK("TMgradlum"),
    MPK("TMintense"), MPK("TMiterbrillance"), MPK("TMitercontrast"), MPK("TMlummeangrad"),
    MPK("TMmeandiff"), MPK("TMmeanexp"), MPK("TMmeanlin"), MPK("TMmeanlog"), MPK("TMsigmoid"),
};

// Operators that also read the unfiltered image.
const char *const kOriginal[] = {
    MPK("OriginalBlend"), MPK("DeNoiseRecover"),
};

// Tone mappers that sample with a step factor of 0.9 instead of 1.0.
const char *const kLoopstep09[] = {
    MPK("TMconstgradlum"), MPK("TMfattal"), MPK("TMgradlum"), MPK("TMiterbrillance"),
    MPK("TMitercontrast"), MPK("TMlummeangrad"), MPK("TMmeandiff"), MPK("TMmeanexp"),
    MPK("TMmeanlin"), MPK("TMmeanlog"),
};

// Halo rows, one list per rule and value (see kHaloGroups).
const char *const kHalo0[] = {
    MPK("AddFrame"), MPK("AddGrain"), MPK("AddMicroStructure"), MPK("AdjustHSL"),
    MPK("AdjustLuminance"), MPK("Aging"), MPK("Airbag"), MPK("AirBubbles"), MPK("AnalogGrain"),
    MPK("AnalogHSLGrain"), MPK("AnalogHSVGrain"), MPK("automaticbwpoint"),
    MPK("AutoRGBTransform"), MPK("BalanceChroma"), MPK("BalanceRGBShadowLight"),
    MPK("BalanceShadowLight"), MPK("BasicTools"), MPK("BleachBypass"), MPK("Border"),
    MPK("Bubble"), MPK("BWcorrection"), MPK("bwpoint"), MPK("C64"), MPK("CenterLight"),
    MPK("ChalkPaint"), MPK("ChromaticMove"), MPK("ChromaticZoom"), MPK("ColorBalance"),
    MPK("ColorExchange"), MPK("ColorFilter"), MPK("ColorGradation"), MPK("ColorHarmonic"),
    MPK("ColorIntensity"), MPK("ColorLightShadow"), MPK("ColorMix"), MPK("ColorPalette"),
    MPK("ColorSolarize"), MPK("ColorSpaceConversion"), MPK("ColorSpectrum"),
    MPK("ColorTemperature"), MPK("ColorTint"), MPK("ColorVibrance"), MPK("Cubify"),
    MPK("Daytime"), MPK("Dissolve"), MPK("DitherFS"), MPK("DoubleDynamicLuminance"),
    MPK("DynamicLuminance"), MPK("ExposureValue"), MPK("FastHDRabsdist"), MPK("FastHDRdistance"),
    MPK("FastHDRentropy"), MPK("FastHDRmaxentropy"), MPK("FastHDRrgbabsdist"),
    MPK("FastHDRrgrbgb"), MPK("FaultExposure"), MPK("Flags"), MPK("Flash"),
    MPK("FlattenLuminance"), MPK("FotoMosaik"), MPK("FractalGrain"), MPK("FractalHSLGrain"),
    MPK("FractalHSVGrain"), MPK("GammaColor"), MPK("GaussAura"), MPK("GaussSmooth"),
    MPK("GlasStruct"), MPK("Greyscale"), MPK("Halftone"), MPK("HalfWeighedBW"), MPK("Hatching"),
    MPK("HDRaverage"), MPK("HighlightProtect"), MPK("HighlightRecover"), MPK("HistogramEqualize"),
    MPK("Horizon"), MPK("HorMirror"), MPK("HSL"), MPK("HueExpose"), MPK("HueShift"),
    MPK("HWMotiv"), MPK("InvSinCity"), MPK("Kaleidoskop"), MPK("LensCorrection"),
    MPK("LensFlare"), MPK("LensGlow"), MPK("LightBorder"), MPK("LightPaint"), MPK("LightShadow"),
    MPK("LightWindow"), MPK("LogColorGradation"), MPK("LogGradationLagrange"),
    MPK("LuminanceContrast"), MPK("LumRetinex"), MPK("Magnet"), MPK("Mandelbrot"),
    MPK("manualbwpoint"), MPK("ManualRGBpoint"), MPK("Moon"), MPK("Motiv"), MPK("Negative"),
    MPK("NeonLight"), MPK("Offset"), MPK("OriginalBlend"), MPK("Ornament"), MPK("Painting"),
    MPK("Pastell"), MPK("percentbwpoint"), MPK("Perspective"), MPK("Pointilize"),
    MPK("PolarLight"), MPK("Popart"), MPK("Posterize"), MPK("Psycho"), MPK("Rain"),
    MPK("RAWGeometry"), MPK("RedEyes"), MPK("ReExposePicture"), MPK("Reflection"),
    MPK("Regenbogen"), MPK("RemoveArtifacts"), MPK("Retinex"), MPK("RGBTransform"), MPK("Rotate"),
    MPK("Scissor"), MPK("Sepia"), MPK("SigmoidColor"), MPK("SinCity"), MPK("SmartColorVibrance"),
    MPK("Snow"), MPK("SoapBubbles"), MPK("SoftBorderlight"), MPK("SoftContour"),
    MPK("SoftContrast"), MPK("SoftDetail"), MPK("SoftRGBContrast"), MPK("Stars"), MPK("Stretch"),
    MPK("StructureCloth"), MPK("StructureCrack"), MPK("StructureDouble"), MPK("StructureDust"),
    MPK("StructureFilmframe"), MPK("StructureFirework"), MPK("StructureGlow"),
    MPK("StructureLaser"), MPK("StructureLight"), MPK("StructureLinen"), MPK("StructureMetal"),
    MPK("StructurePaper"), MPK("StructureProjection"), MPK("StructurePuzzle"),
    MPK("StructureSpot"), MPK("StructureStone"), MPK("StructureTone"), MPK("StructureVignette"),
    MPK("StructureWave"), MPK("SyntheticExposePicture"), MPK("ThemeMosaik"), MPK("TiltColor"),
    MPK("TiltFog"), MPK("TiltGamma"), MPK("ToneCalibrate"), MPK("Trapez"), MPK("Twirl"),
    MPK("UnderWater"), MPK("VerMirror"), MPK("Vignette"), MPK("WaveDistort"), MPK("WeighedBW"),
    MPK("WeighedRGB"), MPK("Whitebalance"), MPK("Yeartime"),
};

// All names of kMask are repeated here, which gives every mask operator a halo of one row. A mask
// operator added to kMask alone would fall back to the 500 rows that MP_getKernelBorder starts
// from.
const char *const kHalo1[] = {
    MPK("DeNoiseGapfill"), MPK("DeNoiseMedian"), MPK("DeNoiseMinMax"), MPK("MaskArtifacts"),
    MPK("MaskChannelB"), MPK("MaskChannelG"), MPK("MaskChannelR"), MPK("MaskColor"),
    MPK("MaskDetail"), MPK("MaskGradation"), MPK("MaskGradient"), MPK("MaskGrass"),
    MPK("MaskHighlights"), MPK("MaskLuminance"), MPK("MaskMidtones"), MPK("MaskMinMax"),
    MPK("MaskNonDetail"), MPK("MaskProtectSkin"), MPK("MaskRemove"), MPK("MaskSaturation"),
    MPK("MaskShadows"), MPK("MaskSkin"), MPK("MaskSky"), MPK("MaskVignette"), MPK("Sharpen"),
    MPK("SubSharpen"),
};

const char *const kHalo2[] = {
    MPK("CombinedPrePass"), MPK("DeNoiseAverage"), MPK("SubDeNoiseAverage"),
};

// The fixed lists ignore the parameters, so Dilate gets 10 rows at any preview scale, and even
// when params is null.
const char *const kHalo10[] = {
    MPK("Dilate"), MPK("Doppler"), MPK("Erode"),
};

const char *const kHalo25[] = {
    MPK("GradientSharpen"), MPK("KernelRGBSharpen"), MPK("KernelSharpen"),
    MPK("LocalKernelSharpen"),
};

// The three names with Mask in them are not in kMask, so MP_isMaskOperator answers 0 for them, and
// their halo is 80 rows instead of the single row of the mask operators.
const char *const kHalo80[] = {
    MPK("DeNoiseHD"), MPK("DeNoiseLumHD"), MPK("DeNoiseLumIterHD"), MPK("DeNoiseLumUHD"),
    MPK("DeNoiseUHD"), MPK("HDLumSharpen"), MPK("HDSharpen"), MPK("MaskDeNoiseArtifactsLumHD"),
    MPK("MaskDeNoiseLumHD"), MPK("MaskHDLumSharpen"), MPK("UHDLumSharpen"),
};

const char *const kHalo100[] = {
    MPK("DeNoiseLumU2HD"), MPK("DeNoiseU2HD"), MPK("U2HDLumSharpen"),
};

const char *const kHalo256[] = {
    MPK("BokehBlur"), MPK("BokehLight"),
};


// Scaled halos shrink with the preview: 5 rows at a previewscalingfactor of 1.0 become 1 at 0.25,
// since 1.25 is truncated, and 0 at 0.125.
const char *const kHaloScaled5[] = {
    MPK("AquaPaintbrush"), MPK("Paintbrush"),
};

const char *const kHaloScaled25[] = {
    MPK("AddReflector"), MPK("ColorPencilPaint"), MPK("Fire"), MPK("FluidKirlian"),
    MPK("Kirlian"), MPK("PencilPaint"), MPK("Smoke"), MPK("SoftKirlian"),
};

const char *const kHaloScaled50[] = {
    MPK("StyleButtercream"),
};

const char *const kHaloScaled80[] = {
    MPK("StyleHolga"),
};

const char *const kHaloScaled100[] = {
    MPK("StyleLomo"), MPK("StyleOrton"),
};

// These halos follow the preview scale but not p[0][0]: at a previewscalingfactor of 0.25 the
// answer is 125 rows, for a weak setting as for a strong one.
const char *const kHaloScaled500[] = {
    MPK("DirBlur"), MPK("DirSharpen"), MPK("HorBlur"), MPK("StyleCross"), MPK("StyleDragan"),
    MPK("StyleHighKey"), MPK("StyleIndianSummer"), MPK("StyleInfrared"), MPK("StyleLithPrint"),
    MPK("StyleLowKey"), MPK("VerBlur"),
};

const char *const kHaloRadius30[] = {
    MPK("ChromaticAberration"),
};

// Kept apart from kHaloRadius50 because the product is divided by three: with p[0][0] at 0.75 and
// previewscalingfactor at 0.5, 37.5 becomes 12.5, then 6.25, and the answer is 6 rows. In
// kHaloRadius50 the same settings give 18.
const char *const kHaloRadiusThird50[] = {
    MPK("DeNoiseColor"),
};

const char *const kHaloRadius50[] = {
    MPK("ComicPaint"), MPK("DeNoiseFlatten"), MPK("DeNoiseIterative"), MPK("DeNoiseRecover"),
    MPK("DeNoiseVariance"), MPK("GradientHDSharpen"), MPK("GradientSoften"), MPK("HDRdetail"),
    MPK("HDRfocusstacklin"), MPK("HDRfocusstacklum"), MPK("HDRfocusstackmce"),
    MPK("HDRfocusstackmse"), MPK("HDRfocusstackpyramidmce"), MPK("HDRfocusstackpyramidmse"),
    MPK("HDRfocusstackpyramidrgb"), MPK("HDRfocusstackpyramidvar"), MPK("HDRfocusstackrgb"),
    MPK("HDRfocusstackvar"), MPK("HDRlinear"), MPK("HDRloglinear"), MPK("HDRlumentropy"),
    MPK("HDRlumrgb"), MPK("HDRquadriclinear"), MPK("HDRrgbdetail"), MPK("HDRsatlig"),
    MPK("LightTuner"), MPK("Oelbild"), MPK("Plastics"), MPK("Polygonize"), MPK("SoftRelief"),
    MPK("WaxPaint"),
};

const char *const kHaloRadius200[] = {
    MPK("RadialBlur"),
};

// With p[0][0] at 0.125 the product is 62.5, which gives 62 rows at full size and 31 at a
// previewscalingfactor of 0.5. Retinex and LumRetinex count as tone mappers in kTonemapping but
// are not here; they stand in kHalo0 and need no halo.
const char *const kHaloRadius500[] = {
    MPK("ArtworkEnhance"), MPK("BlackWhite"), MPK("ChannelSmooth"), MPK("ColorClouds"),
    MPK("ColorContrast"), MPK("ColorEnhance"), MPK("ColorSmooth"), MPK("DeNoiseBanding"),
    MPK("Enhance"), MPK("Focus"), MPK("ImageBloom"), MPK("ImageSmooth"), MPK("LocalContour"),
    MPK("LocalContrast"), MPK("LocalWhitebalance"), MPK("MaskLocalContrast"), MPK("Oilpaint"),
    MPK("Polfilter"), MPK("ReduceFog"), MPK("SkySmooth"), MPK("TiltShift"), MPK("TMconstgradlum"),
    MPK("TMfattal"), MPK("TMgradlum"), MPK("TMintense"), MPK("TMiterbrillance"),
    MPK("TMitercontrast"), MPK("TMlummeangrad"), MPK("TMmeandiff"), MPK("TMmeanexp"),
    MPK("TMmeanlin"), MPK("TMmeanlog"), MPK("TMsigmoid"), MPK("VeilingGlare"), MPK("Warp"),
};

// Here p[0][0] is taken as the row count itself, so neither a kernel size nor previewscalingfactor
// is applied: 12.9 gives 12 rows.
const char *const kHaloRawRadius[] = {
    MPK("HDRlinBlurHorVer"),
};

// Spline parameter rows, one list per row.
const char *const kSplineRow0[] = {
    MPK("ColorGradation"), MPK("GradationLagrange"), MPK("LogColorGradation"),
    MPK("LogGradationLagrange"), MPK("Sepia"),
};

// Each operator of this list has its geometry in row 3, two rows further on. For Sharpen the row
// between them is the layer-effect combo that kSliderOff tests, so spline list, geometry list and
// neutral rule must change together when its parameters are renumbered.
const char *const kSplineRow1[] = {
    MPK("ColorIntensity"), MPK("ColorTemperature"), MPK("ColorTint"), MPK("ColorVibrance"),
    MPK("Daytime"), MPK("DeNoiseAverage"), MPK("DeNoiseMedian"), MPK("DeNoiseMinMax"),
    MPK("OriginalBlend"), MPK("Sharpen"), MPK("SmartColorVibrance"),
};

// The geometry row of these operators is row 4, with two exceptions: SoftBorderlight has it in row
// 8 and MaskLocalContrast in row 9. One index can therefore not be computed from the other.
const char *const kSplineRow2[] = {
    MPK("BalanceChroma"), MPK("BleachBypass"), MPK("ColorClouds"), MPK("ColorContrast"),
    MPK("ColorPencilPaint"), MPK("DeNoiseBanding"), MPK("DeNoiseColor"), MPK("DeNoiseFlatten"),
    MPK("DeNoiseHD"), MPK("DeNoiseLumHD"), MPK("DeNoiseLumU2HD"), MPK("DeNoiseLumUHD"),
    MPK("DeNoiseRecover"), MPK("DeNoiseU2HD"), MPK("DeNoiseUHD"), MPK("DeNoiseVariance"),
    MPK("Dilate"), MPK("DirBlur"), MPK("DirSharpen"), MPK("Doppler"), MPK("Erode"),
    MPK("HDLumSharpen"), MPK("HDSharpen"), MPK("HorBlur"), MPK("ImageSmooth"),
    MPK("LocalContour"), MPK("LocalContrast"), MPK("MaskLocalContrast"), MPK("PencilPaint"),
    MPK("SoftBorderlight"), MPK("SoftContour"), MPK("SoftContrast"), MPK("SoftDetail"),
    MPK("SoftRGBContrast"), MPK("U2HDLumSharpen"), MPK("UHDLumSharpen"), MPK("VeilingGlare"),
    MPK("VerBlur"),
};

const char *const kSplineRow3[] = {
    MPK("BasicTools"), MPK("DeNoiseGapfill"), MPK("DeNoiseIterative"), MPK("DeNoiseLumIterHD"),
    MPK("Enhance"), MPK("HSL"), MPK("ImageBloom"), MPK("LuminanceContrast"), MPK("Psycho"),
    MPK("Warp"),
};

const char *const kSplineRow4[] = {
    MPK("GradientHDSharpen"), MPK("GradientSoften"),
};

// Every name of kTonemapping is here and again in kGeometryRow7, so all tone mappers share one
// layout: spline in row 5, geometry in row 7. A new tone mapper with that layout has to be entered
// in both.
const char *const kSplineRow5[] = {
    MPK("LightWindow"), MPK("LumRetinex"), MPK("Retinex"), MPK("StructureDouble"),
    MPK("StructureLight"), MPK("TMconstgradlum"), MPK("TMfattal"), MPK("TMgradlum"),
    MPK("TMintense"), MPK("TMiterbrillance"), MPK("TMitercontrast"), MPK("TMlummeangrad"),
    MPK("TMmeandiff"), MPK("TMmeanexp"), MPK("TMmeanlin"), MPK("TMmeanlog"), MPK("TMsigmoid"),
    MPK("WaveDistort"),
};

// There is no list for spline row 6. The operators here have their geometry in row 9.
const char *const kSplineRow7[] = {
    MPK("FaultExposure"), MPK("LightBorder"), MPK("MaskDeNoiseArtifactsLumHD"),
    MPK("MaskDeNoiseLumHD"), MPK("MaskHDLumSharpen"), MPK("StructureGlow"), MPK("StructureLaser"),
    MPK("StructureTone"),
};

// Geometry parameter rows, one list per row.
const char *const kGeometryRow1[] = {
    MPK("automaticbwpoint"), MPK("MaskRemove"), MPK("Negative"),
};

// GradationLagrange shows the layout of a short parameter set: spline points in row 0,
// layer-effect combo in row 1 (see kGradationOff), geometry in row 2.
const char *const kGeometryRow2[] = {
    MPK("C64"), MPK("ColorSolarize"), MPK("DitherFS"), MPK("GaussSmooth"),
    MPK("GradationLagrange"), MPK("HalfWeighedBW"), MPK("HistogramEqualize"),
    MPK("LogGradationLagrange"), MPK("Oilpaint"), MPK("Posterize"), MPK("RedEyes"),
    MPK("ReduceFog"), MPK("UnderWater"), MPK("WeighedBW"), MPK("Whitebalance"), MPK("Yeartime"),
};

const char *const kGeometryRow3[] = {
    MPK("AddFrame"), MPK("AddReflector"), MPK("Aging"), MPK("ArtworkEnhance"),
    MPK("AutoRGBTransform"), MPK("BalanceShadowLight"), MPK("ChromaticAberration"),
    MPK("ColorIntensity"), MPK("ColorLightShadow"), MPK("ColorMix"), MPK("ColorTemperature"),
    MPK("ColorTint"), MPK("ColorVibrance"), MPK("Daytime"), MPK("DeNoiseAverage"),
    MPK("DeNoiseMedian"), MPK("DeNoiseMinMax"), MPK("DoubleDynamicLuminance"),
    MPK("DynamicLuminance"), MPK("ExposureValue"), MPK("Flags"), MPK("HorMirror"), MPK("HWMotiv"),
    MPK("InvSinCity"), MPK("LensCorrection"), MPK("LocalWhitebalance"), MPK("manualbwpoint"),
    MPK("Motiv"), MPK("Offset"), MPK("OriginalBlend"), MPK("Painting"), MPK("Pointilize"),
    MPK("RadialBlur"), MPK("Sepia"), MPK("Sharpen"), MPK("SinCity"), MPK("SmartColorVibrance"),
    MPK("StructureFilmframe"), MPK("VerMirror"),
};

const char *const kGeometryRow4[] = {
    MPK("AddGrain"), MPK("Airbag"), MPK("BalanceChroma"), MPK("BlackWhite"), MPK("BleachBypass"),
    MPK("Border"), MPK("Bubble"), MPK("ColorBalance"), MPK("ColorClouds"), MPK("ColorContrast"),
    MPK("ColorExchange"), MPK("ColorFilter"), MPK("ColorGradation"), MPK("ColorPencilPaint"),
    MPK("ColorSmooth"), MPK("DeNoiseBanding"), MPK("DeNoiseColor"), MPK("DeNoiseFlatten"),
    MPK("DeNoiseHD"), MPK("DeNoiseLumHD"), MPK("DeNoiseLumU2HD"), MPK("DeNoiseLumUHD"),
    MPK("DeNoiseRecover"), MPK("DeNoiseU2HD"), MPK("DeNoiseUHD"), MPK("DeNoiseVariance"),
    MPK("Dilate"), MPK("DirBlur"), MPK("DirSharpen"), MPK("Dissolve"), MPK("Doppler"),
    MPK("Erode"), MPK("FluidKirlian"), MPK("Focus"), MPK("FotoMosaik"), MPK("GammaColor"),
    MPK("GaussAura"), MPK("GlasStruct"), MPK("Halftone"), MPK("HDLumSharpen"), MPK("HDSharpen"),
    MPK("HighlightProtect"), MPK("HighlightRecover"), MPK("HorBlur"), MPK("Horizon"),
    MPK("ImageSmooth"), MPK("LightTuner"), MPK("LocalContour"), MPK("LocalContrast"),
    MPK("LogColorGradation"), MPK("Pastell"), MPK("PencilPaint"), MPK("percentbwpoint"),
    MPK("Plastics"), MPK("Polfilter"), MPK("RemoveArtifacts"), MPK("SkySmooth"), MPK("Snow"),
    MPK("SoftContour"), MPK("SoftContrast"), MPK("SoftDetail"), MPK("SoftKirlian"),
    MPK("SoftRGBContrast"), MPK("StyleInfrared"), MPK("StyleOrton"), MPK("ThemeMosaik"),
    MPK("TiltGamma"), MPK("U2HDLumSharpen"), MPK("UHDLumSharpen"), MPK("VeilingGlare"),
    MPK("VerBlur"), MPK("WaxPaint"), MPK("WeighedRGB"),
};

// The mask operators of kMask do not share one row: MaskRemove uses row 1, the five listed here
// row 5, MaskColor and MaskMinMax row 7, and the others row 6.
const char *const kGeometryRow5[] = {
    MPK("BasicTools"), MPK("CenterLight"), MPK("ChannelSmooth"), MPK("ColorEnhance"),
    MPK("Cubify"), MPK("DeNoiseGapfill"), MPK("DeNoiseIterative"), MPK("DeNoiseLumIterHD"),
    MPK("Enhance"), MPK("FlattenLuminance"), MPK("FractalGrain"), MPK("FractalHSLGrain"),
    MPK("FractalHSVGrain"), MPK("Hatching"), MPK("HSL"), MPK("ImageBloom"), MPK("LightShadow"),
    MPK("LocalKernelSharpen"), MPK("LuminanceContrast"), MPK("Magnet"), MPK("MaskGradient"),
    MPK("MaskGrass"), MPK("MaskProtectSkin"), MPK("MaskSkin"), MPK("MaskVignette"),
    MPK("NeonLight"), MPK("Oelbild"), MPK("Perspective"), MPK("Psycho"), MPK("Rain"),
    MPK("Reflection"), MPK("Rotate"), MPK("Scissor"), MPK("Stretch"), MPK("StructureCloth"),
    MPK("StructureCrack"), MPK("StructureLinen"), MPK("StructurePaper"),
    MPK("StructureProjection"), MPK("StructurePuzzle"), MPK("StructureVignette"),
    MPK("StructureWave"), MPK("StyleButtercream"), MPK("StyleDragan"), MPK("StyleHolga"),
    MPK("StyleLithPrint"), MPK("StyleLomo"), MPK("StyleLowKey"), MPK("TiltColor"),
    MPK("TiltShift"), MPK("Trapez"), MPK("Twirl"), MPK("Warp"),
};

const char *const kGeometryRow6[] = {
    MPK("AdjustHSL"), MPK("AirBubbles"),
    MPK("ChromaticMove"), MPK("ChromaticZoom"), MPK("ComicPaint"), MPK("GradientHDSharpen"),
    MPK("GradientSoften"), MPK("Kaleidoskop"), MPK("LightPaint"), MPK("Mandelbrot"),
    MPK("MaskArtifacts"), MPK("MaskChannelB"), MPK("MaskChannelG"), MPK("MaskChannelR"),
    MPK("MaskDetail"), MPK("MaskGradation"), MPK("MaskHighlights"), MPK("MaskLuminance"),
    MPK("MaskMidtones"), MPK("MaskNonDetail"), MPK("MaskSaturation"), MPK("MaskShadows"),
    MPK("MaskSky"), MPK("Popart"), MPK("SoapBubbles"), MPK("Stars"), MPK("StructureMetal"),
    MPK("StyleHighKey"), MPK("StyleIndianSummer"), MPK("Vignette"),
};

const char *const kGeometryRow7[] = {
    // The stone structure has an angle and a position before its layer combo.
    MPK("StructureStone"),
    MPK("AnalogGrain"), MPK("AnalogHSLGrain"), MPK("AnalogHSVGrain"),
    MPK("BalanceRGBShadowLight"), MPK("BokehBlur"), MPK("BokehLight"), MPK("ChalkPaint"), MPK("GradientSharpen"), MPK("Greyscale"),
    MPK("HueExpose"), MPK("HueShift"), MPK("LightWindow"), MPK("LumRetinex"),
    MPK("ManualRGBpoint"), MPK("MaskColor"), MPK("MaskMinMax"), MPK("Moon"), MPK("PolarLight"),
    MPK("Regenbogen"), MPK("Retinex"), MPK("SigmoidColor"), MPK("SoftRelief"),
    MPK("StructureDouble"), MPK("StructureDust"), MPK("StructureLight"), MPK("StyleCross"),
    MPK("TiltFog"), MPK("TMconstgradlum"), MPK("TMfattal"), MPK("TMgradlum"), MPK("TMintense"),
    MPK("TMiterbrillance"), MPK("TMitercontrast"), MPK("TMlummeangrad"), MPK("TMmeandiff"),
    MPK("TMmeanexp"), MPK("TMmeanlin"), MPK("TMmeanlog"), MPK("TMsigmoid"), MPK("WaveDistort"),
};

const char *const kGeometryRow8[] = {
    MPK("AquaPaintbrush"), MPK("ColorHarmonic"), MPK("KernelRGBSharpen"), MPK("KernelSharpen"),
    MPK("LensFlare"), MPK("LensGlow"), MPK("Paintbrush"), MPK("SoftBorderlight"),
    MPK("StructureSpot"), MPK("ToneCalibrate"),
};

const char *const kGeometryRow9[] = {
    MPK("AdjustLuminance"), MPK("BWcorrection"), MPK("ColorPalette"), MPK("ColorSpectrum"),
    MPK("FaultExposure"), MPK("Fire"), MPK("Flash"), MPK("Kirlian"), MPK("LightBorder"),
    MPK("MaskDeNoiseArtifactsLumHD"), MPK("MaskDeNoiseLumHD"), MPK("MaskHDLumSharpen"),
    MPK("MaskLocalContrast"), MPK("Ornament"), MPK("Polygonize"), MPK("Smoke"),
    MPK("StructureFirework"), MPK("StructureGlow"), MPK("StructureLaser"), MPK("StructureTone"),
};

// The highest row that a lookup in this file returns. A caller that indexes p with the answer
// needs at least eleven rows, 0 to 10.
const char *const kGeometryRow10[] = {
    MPK("AddMicroStructure"), MPK("RGBTransform"),
};

// GradationLagrange is deliberately absent from the halo lists: it keeps the
// default of 500 rows.
enum class Halo : unsigned char {
    Fixed,       // the value
    Scaled,      // value x previewscalingfactor
    Radius,      // (p[0][0] x value) x previewscalingfactor
    RadiusThird, // ((p[0][0] x value) / 3) x previewscalingfactor
    RawRadius,   // p[0][0] itself, unscaled
};

// One halo list with the rule that turns it into a number of rows. The names member is only a
// view, so it has to refer to an array with static storage, as the lists above do.
struct HaloGroup {
    Halo rule;
    // A row count for Fixed, a factor for Scaled, Radius and RadiusThird; RawRadius does not read
    // it.
    float value;
    NameList names;
};

// MP_getKernelBorder scans this from top to bottom and keeps the last match, so a name entered in
// two lists would take the rule of the lower group. The length of each span follows its array: a
// name added to a list needs no change here, while a new list has no effect until it gets a line.
const HaloGroup kHaloGroups[] = {
    {Halo::Fixed, 0.0f, kHalo0},
    {Halo::Fixed, 1.0f, kHalo1},
    {Halo::Fixed, 2.0f, kHalo2},
    {Halo::Fixed, 10.0f, kHalo10},
    {Halo::Fixed, 25.0f, kHalo25},
    {Halo::Fixed, 80.0f, kHalo80},
    {Halo::Fixed, 100.0f, kHalo100},
    {Halo::Fixed, 256.0f, kHalo256},
    {Halo::Scaled, 5.0f, kHaloScaled5},
    {Halo::Scaled, 25.0f, kHaloScaled25},
    {Halo::Scaled, 50.0f, kHaloScaled50},
    {Halo::Scaled, 80.0f, kHaloScaled80},
    {Halo::Scaled, 100.0f, kHaloScaled100},
    {Halo::Scaled, 500.0f, kHaloScaled500},
    // The radius factors are the largest kernel sizes of the OpenCL program:
    // chromatic aberration 30, denoise 50, radial blur 200, tone mapping 500.
    {Halo::Radius, 30.0f, kHaloRadius30},
    {Halo::RadiusThird, 50.0f, kHaloRadiusThird50},
    {Halo::Radius, 50.0f, kHaloRadius50},
    {Halo::Radius, 200.0f, kHaloRadius200},
    {Halo::Radius, 500.0f, kHaloRadius500},
    {Halo::RawRadius, 0.0f, kHaloRawRadius},
};

// Pairs a parameter row with the operators that use it. The row is written out because it cannot
// be taken from the position in the table: the spline groups skip 6 and the geometry groups begin
// at 1.
struct RowGroup {
    int row;
    NameList names;
};

const RowGroup kSplineGroups[] = {
    {0, kSplineRow0}, {1, kSplineRow1}, {2, kSplineRow2}, {3, kSplineRow3},
    {4, kSplineRow4}, {5, kSplineRow5}, {7, kSplineRow7},
};

const RowGroup kGeometryGroups[] = {
    {1, kGeometryRow1}, {2, kGeometryRow2}, {3, kGeometryRow3}, {4, kGeometryRow4},
    {5, kGeometryRow5}, {6, kGeometryRow6}, {7, kGeometryRow7}, {8, kGeometryRow8},
    {9, kGeometryRow9}, {10, kGeometryRow10},
};

// Neutral-setting rules: an operator leaves the image unchanged when every
// condition of its rule holds. Each condition tests value 0 of the rows
// first..last, except Grey and Identity, which read a colour and a spline row.
// The last condition of every rule is the layer-effect combo at layer mode 0.
enum class Test : unsigned char {
    // The limit is a double, so a stored 0.001f fails: widened, it is about 0.00100000005, just
    // above 0.001. Negative values pass.
    Zero,     // p <= 0.001
    Full,     // p >= 0.999
    Centre,   // 0.499 <= p <= 0.501
    // Stricter than Zero: a value of 0.0005 is neutral there but keeps the operator active here.
    NotAbove, // p <= 0, exactly
    Near,     // |p - value| <= 0.001f, difference in single precision
    // A narrower band than Centre: 0.4995 passes there and fails here.
    Half,     // 0.4999 <= p <= 0.5001
    Grey,     // red, green and blue (values 2, 3, 4) pairwise near each other
    Identity, // each of the six spline points has x near y
};

// One test applied to the rows first to last, both included; all of them must pass. Only Near
// reads value, so the 0.0f in the other entries has no effect.
struct Condition {
    Test test;
    int first;
    int last;
    float value;
};

// A kernel name with the conditions that must all hold for it to be neutral. The condition arrays
// are shared between rules: a change to kSliderOff, for example, affects five operators at once.
struct ActiveRule {
    const char *name;
    std::span<const Condition> conditions;
};

// Row 1 is left untested. It is the spline row of the operators that use this rule, so with row 0
// at zero a changed curve alone does not make them active.
constexpr Condition kSliderOff[] = {{Test::Zero, 0, 0, 0.0f}, {Test::Zero, 2, 2, 0.0f}};
constexpr Condition kGrainOff[] = {{Test::Zero, 0, 0, 0.0f}, {Test::Zero, 3, 3, 0.0f}};
// Five rows in four entries: row 0 at its upper end, row 1 at zero, rows 2 and 3 in the middle,
// and the combo in row 4.
constexpr Condition kLightShadowOff[] = {{Test::Full, 0, 0, 0.0f},
                                         {Test::Zero, 1, 1, 0.0f},
                                         {Test::Centre, 2, 3, 0.0f},
                                         {Test::Zero, 4, 4, 0.0f}};
constexpr Condition kBWPointOff[] = {
    {Test::Zero, 0, 0, 0.0f}, {Test::Full, 1, 1, 0.0f}, {Test::Zero, 2, 2, 0.0f}};
// One range covers both jobs: row 0 is the setting and row 1 the layer-effect combo.
constexpr Condition kRedEyesOff[] = {{Test::Zero, 0, 1, 0.0f}};
// Row 0 has no say here: whatever it holds, the operator is neutral once rows 1 and 2 are at zero.
constexpr Condition kLocalWhitebalanceOff[] = {{Test::Zero, 1, 2, 0.0f}};
constexpr Condition kColorBalanceOff[] = {{Test::Centre, 0, 2, 0.0f}, {Test::Zero, 3, 3, 0.0f}};
// Row 0 has to be exactly zero or below, while the combo in row 2 keeps the usual tolerance of
// 0.001.
constexpr Condition kColorMixOff[] = {{Test::NotAbove, 0, 0, 0.0f}, {Test::Zero, 2, 2, 0.0f}};
constexpr Condition kPaletteOff[] = {{Test::Centre, 0, 7, 0.0f}, {Test::Zero, 8, 8, 0.0f}};
// Row 3 is passed over because it is the spline row of HSL and BasicTools; the combo follows in
// row 4.
constexpr Condition kHSLOff[] = {{Test::Centre, 0, 2, 0.0f}, {Test::Zero, 4, 4, 0.0f}};
constexpr Condition kHueOff[] = {{Test::Centre, 0, 5, 0.0f}, {Test::Zero, 6, 6, 0.0f}};
constexpr Condition kColorLightShadowOff[] = {{Test::Centre, 0, 1, 0.0f}, {Test::Zero, 2, 2, 0.0f}};
// Looks at values 2 to 4 of row 0 instead of value 0. Any grey is neutral, dark or light, while
// 0.5, 0.5, 0.51 is a tint and keeps the operator active.
constexpr Condition kWhitebalanceOff[] = {{Test::Grey, 0, 0, 0.0f}, {Test::Zero, 1, 1, 0.0f}};
constexpr Condition kImageBloomOff[] = {{Test::Zero, 1, 1, 0.0f}, {Test::Zero, 4, 4, 0.0f}};
constexpr Condition kRadialBlurOff[] = {
    {Test::Zero, 0, 0, 0.0f}, {Test::Centre, 1, 1, 0.0f}, {Test::Zero, 2, 2, 0.0f}};
// 0.35385185 is the slider position of the neutral colour temperature.
constexpr Condition kColorTemperatureOff[] = {{Test::Near, 0, 0, 0.35385185f},
                                              {Test::Zero, 2, 2, 0.0f}};
constexpr Condition kImageSmoothOff[] = {{Test::Zero, 1, 1, 0.0f}, {Test::Zero, 3, 3, 0.0f}};
// The curve is neutral when all six of its points lie on the diagonal, that is, when output equals
// input at each of them.
constexpr Condition kGradationOff[] = {{Test::Identity, 0, 0, 0.0f}, {Test::Zero, 1, 1, 0.0f}};
constexpr Condition kBWcorrectionOff[] = {{Test::Half, 0, 7, 0.0f}, {Test::Zero, 8, 8, 0.0f}};
// Three rules share this shape and differ only in the neutral value of row 1: 0.5 here, 0.0 in
// kSoftRGBContrastOff and 0.25 in kLocalContrastOff. An operator tied to the wrong one would be
// reported active at its neutral setting.
constexpr Condition kSoftContrastOff[] = {{Test::Near, 1, 1, 0.5f}, {Test::Zero, 3, 3, 0.0f}};
// Near with 0.0 is not the same as Zero: a value of -0.5 would pass Zero, but here it makes the
// operator active.
constexpr Condition kSoftRGBContrastOff[] = {{Test::Near, 1, 1, 0.0f}, {Test::Zero, 3, 3, 0.0f}};
constexpr Condition kLocalContrastOff[] = {{Test::Near, 1, 1, 0.25f}, {Test::Zero, 3, 3, 0.0f}};

// An operator without an entry is always reported active. For each operator listed, the geometry
// row in kGeometryGroups comes directly after the last row its rule tests, for instance 2 and 3
// for Sharpen or 8 and 9 for ColorPalette, which is a quick check when a rule is added.
const ActiveRule kActiveRules[] = {
    {MPK("Sharpen"), kSliderOff},
    {MPK("DeNoiseAverage"), kSliderOff},
    {MPK("DeNoiseMedian"), kSliderOff},
    {MPK("DeNoiseMinMax"), kSliderOff},
    {MPK("ColorTint"), kSliderOff},
    {MPK("AddGrain"), kGrainOff},
    {MPK("LightShadow"), kLightShadowOff},
    {MPK("manualbwpoint"), kBWPointOff},
    {MPK("RedEyes"), kRedEyesOff},
    {MPK("LocalWhitebalance"), kLocalWhitebalanceOff},
    {MPK("ColorBalance"), kColorBalanceOff},
    {MPK("ColorMix"), kColorMixOff},
    {MPK("ColorPalette"), kPaletteOff},
    {MPK("ColorSpectrum"), kPaletteOff},
    {MPK("HSL"), kHSLOff},
    {MPK("BasicTools"), kHSLOff},
    {MPK("HueShift"), kHueOff},
    {MPK("HueExpose"), kHueOff},
    {MPK("ColorLightShadow"), kColorLightShadowOff},
    {MPK("Whitebalance"), kWhitebalanceOff},
    {MPK("ImageBloom"), kImageBloomOff},
    {MPK("RadialBlur"), kRadialBlurOff},
    {MPK("ColorTemperature"), kColorTemperatureOff},
    {MPK("ImageSmooth"), kImageSmoothOff},
    {MPK("GradationLagrange"), kGradationOff},
    {MPK("LogGradationLagrange"), kGradationOff},
    {MPK("BWcorrection"), kBWcorrectionOff},
    {MPK("SoftContrast"), kSoftContrastOff},
    {MPK("SoftDetail"), kSoftContrastOff},
    {MPK("LocalContour"), kSoftContrastOff},
    {MPK("SoftRGBContrast"), kSoftRGBContrastOff},
    {MPK("LocalContrast"), kLocalContrastOff},
    {MPK("ColorContrast"), kLocalContrastOff},
};

// Kernels with a force-processor flag, in kernel.ini order. The trait reads
// only the flags of kCpuSpeedTested; the others are kept for the file.
const char *const kForceCPUKernels[] = {
    MPK("ReExposePicture"),   MPK("SyntheticExposePicture"), MPK("ColorIntensity"),
    MPK("DeNoiseMedian"),     MPK("Sharpen"),                MPK("ColorSpaceConversion"),
    MPK("DeNoiseLumHD"),      MPK("HDLumSharpen"),           MPK("HDRlumentropy"),
    MPK("HDRlumrgb"),         MPK("HDRlinear"),              MPK("HDRloglinear"),
    MPK("HDRquadriclinear"),  MPK("HDRsatlig"),
};
constexpr int kForceCPUCount = int(sizeof(kForceCPUKernels) / sizeof(kForceCPUKernels[0]));

// Entry i belongs to kForceCPUKernels[i], so the two arrays share one length. All flags start at
// 0, which leaves the speed-tested kernels free to use OpenCL until a flag is set. Relaxed access
// is enough because each flag stands alone and announces no other data; being atomic, it can be
// set on one thread while another reads it.
std::atomic<int> g_forceCPU[kForceCPUCount] = {};

// ---------------------------------------------------------------------------

// True when the listed name begins with the whole given name.
bool matches(const char *listed, const char *given, std::size_t length)
{
    // Only as many characters as the given name has are compared. MP_calcPixelMaskSk therefore
    // matches both MP_calcPixelMaskSkin and MP_calcPixelMaskSky, a given name longer than the
    // entry never matches it, and an empty name matches every entry.
    return std::strncmp(listed, given, length) == 0;
}

// Walks a list and reports whether any entry matches.
bool anyMatch(NameList names, const char *given)
{
    if (!given)
        return false;
    const std::size_t length = std::strlen(given);
    // The answer is only yes or no, so the scan can stop at the first hit; the lookups that return
    // a value must not.
    for (const char *name : names)
        if (matches(name, given, length))
            return true;
    return false;
}

// Returns the row of the last matching entry, or -1 for a null name or one that no list contains.
// With the geometry groups, MP_calcPixelMaskSk first finds MaskSkin in row 5, then MaskSky in row
// 6, and the result is 6. Leaving the loops at the first hit would change such answers.
int rowLookup(std::span<const RowGroup> groups, const char *given)
{
    int result = -1;
    if (!given)
        return result;
    const std::size_t length = std::strlen(given);
    for (const RowGroup &group : groups)
        for (const char *name : group.names)
            if (matches(name, given, length))
                result = group.row;
    return result;
}

// Compares whole names, not prefixes, because the index selects one flag to read or write and a
// shortened name could select the wrong one.
int forceFlagIndex(const char *kernelName)
{
    if (!kernelName)
        return -1;
    for (int i = 0; i < kForceCPUCount; ++i)
        if (std::strcmp(kForceCPUKernels[i], kernelName) == 0)
            return i;
    return -1;
}

// A null or unlisted name reads as 0, the same as a flag that is not set.
int forceFlag(const char *kernelName)
{
    const int index = forceFlagIndex(kernelName);
    return index < 0 ? 0 : g_forceCPU[index].load(std::memory_order_relaxed);
}

// Truncation toward zero with a defined answer for every float: a NaN gives 0
// and values outside the int range saturate, where a plain cast would be
// undefined behaviour.
int truncateToInt(float value)
{
    // This test has to come first: a NaN makes both range comparisons below false and would reach
    // the cast.
    if (std::isnan(value))
        return 0;
    // The limit is 2 to the power of 31, because INT_MAX itself has no exact float value. The
    // largest float below it, 2147483520, still fits and is cast normally.
    if (value >= 2147483648.0f)
        return INT_MAX;
    // Strictly less, since -2147483648 is exactly INT_MIN and can be cast.
    if (value < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

// |a - b| formed in single precision, compared in double against the single
// precision value of 0.001; a NaN is never near anything.
bool nearlyEqual(float a, float b)
{
    const float difference = std::fabs(a - b);
    return static_cast<double>(difference) <= static_cast<double>(0.001f);
}

// Applies one test to one parameter row. A NaN fails every test, so an operator with such a
// setting in a tested row is reported active and not mistaken for neutral.
bool rowHolds(Test test, const float *row, float value)
{
    const double v = row[0];
    switch (test) {
    case Test::Zero:
        return v <= 0.001;
    case Test::Full:
        return v >= 0.999;
    case Test::Centre:
        return v >= 0.499 && v <= 0.501;
    case Test::NotAbove:
        return v <= 0.0;
    case Test::Near:
        return nearlyEqual(row[0], value);
    case Test::Half:
        return v >= 0.4999 && v <= 0.5001;
    case Test::Grey:
        // All three pairs are compared because nearness does not carry over: in 0.5, 0.5008,
        // 0.5016 each neighbour is near the next, but the outer two differ by 0.0016.
        return nearlyEqual(row[2], row[3]) && nearlyEqual(row[3], row[4])
            && nearlyEqual(row[2], row[4]);
    case Test::Identity:
        // The points lie in the row as x, y pairs in values 0 to 11, so the row must hold at least
        // twelve floats.
        for (int k = 0; k < 6; ++k)
            if (!nearlyEqual(row[2 * k], row[2 * k + 1]))
                return false;
        return true;
    }
    // Reached only with a value that is none of the enumerators; the operator then counts as
    // active.
    return false;
}

// Joins the conditions with AND and stops at the first row that fails. A rule with no conditions
// at all would make its operator neutral at every setting.
bool isNeutral(std::span<const Condition> conditions, const MP_Params &params)
{
    for (const Condition &c : conditions)
        for (int row = c.first; row <= c.last; ++row)
            if (!rowHolds(c.test, params.p[row], c.value))
                return false;
    return true;
}

// Turns a halo rule into a number of rows, dropping the fraction. With p[0][0] at 0.5 and
// previewscalingfactor at 0.5, a Radius factor of 50 gives 25, then 12.5, and the result is 12.
int haloRows(Halo rule, float value, const MP_Params *params)
{
    // Handled ahead of the null check so that operators with a fixed halo get their exact number
    // without any parameters.
    if (rule == Halo::Fixed)
        return static_cast<int>(value);
    // The other rules cannot be worked out without parameters, so they fall back to the same 500
    // rows as an unknown operator.
    if (!params)
        return 500;
    const float psf = params->previewscalingfactor;
    const float radius = params->p[0][0];
    switch (rule) {
    case Halo::Fixed:
        break;
    case Halo::Scaled:
        return truncateToInt(value * psf);
    case Halo::Radius: {
        // The products are formed one after the other in single precision. Because the result is
        // truncated, another grouping could round to the other side of a whole number and change
        // the halo by one row.
        const float size = radius * value;
        return truncateToInt(size * psf);
    }
    case Halo::RadiusThird: {
        const float size = radius * value;
        const float third = size / 3.0f;
        return truncateToInt(third * psf);
    }
    case Halo::RawRadius:
        return truncateToInt(radius);
    }
    return 500;
}

} // namespace mp_traits
} // namespace

// Answers 0 only when a rule exists for the name and all its conditions hold, so that the operator
// would leave the image unchanged. A null name, null parameters or a name without a rule all give
// 1. Sharpen with rows 0 and 2 at zero gives 0; raising row 0 to 0.2 gives 1.
int MP_isOperatorActive(const char *kernelName, const MP_Params *params)
{
    using namespace mp_traits;
    int result = 1;
    if (!kernelName || !params)
        return result;
    const std::size_t length = std::strlen(kernelName);
    // No early exit: when a shortened name fits several rules, such as MP_calcPixelHue with
    // HueShift and HueExpose, the last of them decides.
    for (const ActiveRule &rule : kActiveRules)
        if (matches(rule.name, kernelName, length))
            result = isNeutral(rule.conditions, *params) ? 0 : 1;
    return result;
}

// A null or unlisted name gives 0, which allows stripes. An operator that must see the whole image
// therefore has to be entered in kWholeImage.
int MP_needsWholeImage(const char *kernelName)
{
    return mp_traits::anyMatch(mp_traits::kWholeImage, kernelName) ? 1 : 0;
}

// Three passes whose order matters: the dispatch table sets 1, kCpuOpenCLAllowed takes it back to
// 0, and kCpuSpeedTested replaces it with the current flag. The answer for a speed-tested kernel
// such as HDLumSharpen can thus change while the program runs, whenever MP_setForceCPUFlag or
// MP_resetForceCPUFlags is called.
int MP_isCPUOperator(const char *kernelName)
{
    using namespace mp_traits;
    int result = 0;
    if (!kernelName)
        return result;
    const std::size_t length = std::strlen(kernelName);
    // Every dispatch kernel runs on the processor, except those that follow:
    // later matches override earlier ones.
    for (int i = 0, n = MP_getKernelCount(); i < n; ++i)
        if (matches(MP_getKernelName(i), kernelName, length))
            result = 1;
    for (const char *name : kCpuOpenCLAllowed)
        if (matches(name, kernelName, length))
            result = 0;
    // The flag is looked up with the listed name, not the given one: forceFlag needs a full name,
    // while the given name may be only the beginning of one.
    for (const char *name : kCpuSpeedTested)
        if (matches(name, kernelName, length))
            result = forceFlag(name);
    return result;
}

int MP_isMaskOperator(const char *kernelName)
{
    return mp_traits::anyMatch(mp_traits::kMask, kernelName) ? 1 : 0;
}

int MP_isTonemappingOperator(const char *kernelName)
{
    return mp_traits::anyMatch(mp_traits::kTonemapping, kernelName) ? 1 : 0;
}

int MP_needsOriginalImage(const char *kernelName)
{
    return mp_traits::anyMatch(mp_traits::kOriginal, kernelName) ? 1 : 0;
}

// Gives the halo in rows for the operator at its current settings. Since radius and preview scale
// enter the result, it has to be asked again after either has changed.
int MP_getKernelBorder(const char *kernelName, const MP_Params *params)
{
    using namespace mp_traits;
    // The answer for null and unlisted names, and a deliberate one for GradationLagrange.
    int result = 500;
    if (!kernelName)
        return result;
    const std::size_t length = std::strlen(kernelName);
    for (const HaloGroup &group : kHaloGroups)
        for (const char *name : group.names)
            if (matches(name, kernelName, length))
                result = haloRows(group.rule, group.value, params);
    return result;
}

// Returns -1 when the operator has no spline row listed. Row 0 is a valid answer, so callers must
// test for a negative value and not for zero.
int MP_getSplineParameterIndex(const char *kernelName)
{
    return mp_traits::rowLookup(mp_traits::kSplineGroups, kernelName);
}

int MP_getGeometryParameterIndex(const char *kernelName)
{
    return mp_traits::rowLookup(mp_traits::kGeometryGroups, kernelName);
}

// Unlike most lookups here, a null or unlisted name has a usable answer, the neutral factor 1.0.
// TMintense and TMsigmoid are tone mappers that also get 1.0, as they are not in kLoopstep09.
float MP_getLoopstepFactor(const char *kernelName)
{
    return mp_traits::anyMatch(mp_traits::kLoopstep09, kernelName) ? 0.9f : 1.0f;
}

// Returns 0 on success and -2 for a null name or one without a flag; in that case nothing is
// stored. The name must be complete, unlike in the trait queries.
int MP_setForceCPUFlag(const char *kernelName, int flag)
{
    const int index = mp_traits::forceFlagIndex(kernelName);
    if (index < 0)
        return -2;
    // Any nonzero flag is stored as 1, so a flag of 7 reads back as 1 and MP_isCPUOperator stays
    // within 0 and 1.
    mp_traits::g_forceCPU[index].store(flag != 0 ? 1 : 0, std::memory_order_relaxed);
    return 0;
}

// Returns 0 for an unknown name as well as for a cleared flag; the two can be told apart by the
// names from MP_getForceCPUKernelName.
int MP_getForceCPUFlag(const char *kernelName)
{
    return mp_traits::forceFlag(kernelName);
}

// Clears the flags one by one, not as a single step: a thread that reads them meanwhile may see
// some already cleared and others still set.
void MP_resetForceCPUFlags()
{
    for (std::atomic<int> &flag : mp_traits::g_forceCPU)
        flag.store(0, std::memory_order_relaxed);
}

int MP_getForceCPUKernelCount()
{
    return mp_traits::kForceCPUCount;
}

// Valid indices run from 0 to MP_getForceCPUKernelCount() - 1; others give a null pointer. The
// returned text is a constant of the program and must not be freed.
const char *MP_getForceCPUKernelName(int index)
{
    if (index < 0 || index >= mp_traits::kForceCPUCount)
        return nullptr;
    return mp_traits::kForceCPUKernels[index];
}


#undef MPK
