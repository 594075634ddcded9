#pragma once
// Engine limits and run state: the calculation device and its resources,
// quality and kernel shape, image scale, the alignment, HDR and tone-mapping
// settings and the flags of the run in progress; what operators and
// calculations read at their start. Each value has one getter and one
// setter; written between operator runs, only read by the tasks of a pass.
// Two values are written by several threads at once and stored whole: the
// luminance weights (the three under one lock) and the preview scaling
// factor (parallel alignment jobs crop their exposures).

#define MP_CALCMODE_NONE 0
#define MP_CALCMODE_CPU 1
#define MP_CALCMODE_OPENCL_CPU 2
#define MP_CALCMODE_OPENCL_GPU 3

// Calculation device and resources
int MP_UI_GetCalcMode();
void MP_UI_SetCalcMode(int mode);
int MP_UI_GetCalcForceMode();
void MP_UI_SetCalcForceMode(int mode);
int MP_UI_GetThreadCount();
double MP_UI_GetMaxMemAllocSize(int mode);
void MP_UI_SetMaxMemAllocSize(int mode, double bytes);
double MP_UI_GetMaxPictureMegapixel(int mode);
int MP_UI_GetMaxPixelPerKernelPack();
void MP_UI_SetMaxPixelPerKernelPack(int pixels);

// Quality, kernel shape and image scale
int MP_UI_GetLoopstep();
float MP_UI_GetKernelExponent();
void MP_UI_SetKernelExponent(float e);
float MP_UI_GetUnitKernelMultiplier();
void MP_UI_SetUnitKernelMultiplier(float m);
float MP_UI_GetLoopstepMultiplier();
void MP_UI_SetLoopstepMultiplier(float m);
float MP_UI_SetTMEdgeProtect(float x);
float MP_UI_GetTMEdgeProtectExp();
float MP_UI_GetTMEdgeProtectMul();
int MP_UI_GetPrePassFlags();
void MP_UI_SetPrePassFlags(int flags);
void MP_UI_GetLuminanceWeights(float *r, float *g, float *b);
void MP_UI_SetLuminanceWeights(float r, float g, float b);
float MP_UI_GetGamma();
void MP_UI_SetGamma(float gamma);
float MP_UI_GetPreviewMegapixelLimit();
float MP_UI_GetPreviewScalingFactor();
void MP_UI_SetPreviewScalingFactor(float f);
int MP_UI_GetSizeReductionFactor();
int MP_UI_GetPanoramaMode();
void MP_UI_SetPanoramaMode(int mode);
int MP_UI_GetSeriesPanoramaMode();
void MP_UI_SetSeriesPanoramaMode(int mode);
float MP_UI_GetAnimCount();
void MP_UI_SetAnimCount(float count);
int MP_UI_GetFrameIndex();
void MP_UI_SetFrameIndex(int index);
float MP_UI_GetFrameRate();
void MP_UI_SetFrameRate(float rate);
float MP_UI_GetFrameTime();
float MP_UI_GetExposureMergeFactor();
void MP_UI_SetExposureMergeFactor(float f);

// Alignment, de-ghosting, HDR and tone mapping
int MP_UI_GetAlignMTBSize();
void MP_UI_SetAlignMTBSize(int size);
int MP_UI_GetAlignGenetic();
void MP_UI_SetAlignGenetic(int on);
int MP_UI_GetDeGhostLocalMTB();
void MP_UI_SetDeGhostLocalMTB(int on);
int MP_UI_GetDeGhostLocalMethod();
void MP_UI_SetDeGhostLocalMethod(int method);
float MP_UI_GetOptimizeLatitudeExponent();
int MP_UI_GetTM3dLevel();
void MP_UI_SetTM3dLevel(int level);
int MP_UI_GetTonemappingMultiple();
void MP_UI_SetTonemappingMultiple(int count);
void MP_UI_GetIterativeTonemappingSettings(int *count, float *strength1, float *strength2,
                                           float *step0, float *step1, float *step2, float *step3,
                                           float *step4, float *step5, float *step6, float *step7,
                                           float *step8, float *step9);
int MP_UI_GetFloatMergeWeightType();
void MP_UI_SetFloatMergeWeightType(int type);

// The run in progress and the edition
int MP_UI_GetCommandLineLoad();
void MP_UI_SetCommandLineLoad(int on);
int MP_UI_GetSkipLUT();
void MP_UI_SetSkipLUT(int on);
int MP_UI_GetBatchMode();
void MP_UI_SetBatchMode(int on);
int MP_UI_GetCalcBusy();
void MP_UI_SetCalcBusy(int on);
int MP_UI_GetStopFlag();
void MP_UI_SetStopFlag(int on);
int MP_UI_GetEscapePressed();
void MP_UI_SetEscapePressed(int on);
int MP_UI_GetRealtimePreview();
void MP_UI_SetRealtimePreview(int on);
int MP_UI_GetExposureEditMode();
void MP_UI_SetExposureEditMode(int on);
int MP_UI_GetVideoExportMode();
void MP_UI_SetVideoExportMode(int on); // video edition only
int MP_UI_GetSelectivePainterFlag();
void MP_UI_SetSelectivePainterFlag(int on);
int MP_UI_GetPainterOpenFlag();
void MP_UI_SetPainterOpenFlag(int on);
int MP_UI_GetVerbose();
void MP_UI_SetVerbose(int on);
// One diagnostic line (printf format, line feed added) while verbose is set.
[[gnu::format(printf, 1, 2)]] void MP_sayVerbose(const char *format, ...);
// 1 in the video edition: images from 120 pixels a side count as large.
int MP_UI_GetVideoEdition();
void MP_UI_SetVideoEdition(int on);
int MP_UI_GetVideoResolutionModulo();
void MP_UI_SetVideoResolutionModulo(int modulo);

// Image size limit: halves until a side fits 32767 and the area 536870911.
void MP_UI_LimitImageSize(int width, int height, int *outWidth, int *outHeight);

void MP_getLuminanceWeightPreset(int preset, float *r, float *g, float *b);
float MP_calcScaleFactor(int w1, int h1, int w2, int h2);

// Sets every setting to its start value (called by MP_UI_InitEngine).
void MP_resetSettings(int threadCount, int screenWidth, int screenHeight);
