/*
 * Keeps the engine's settings and run flags in one static Settings object, which small getters and
 * setters read and write by plain assignment. The luminance weights and the preview scaling factor
 * live outside it, behind a mutex and an atomic, because several threads store them.
 * MP_resetSettings replaces the whole object and so comes first; the memory sizes must be stored
 * after it and before an OpenCL device is selected, since the device choice depends on them.
 * Setters with a restricted range correct the value as it is stored, so readers get the corrected
 * one. The random generators, the timer and the memory and disk queries at the end keep their
 * state apart and are not touched by a reset.
 */
#include "engine/settings/MP_limits.h"
#include "engine/settings/MP_preferences.h"
#include "engine/settings/MP_system.h"
#include "platform/PlatformSystem.h"

#include <QString>

#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

// Values a variable holds before the engine is initialised; everything not
// listed here starts at zero.
struct Settings {
    int calcMode = 0;
    int calcForceMode = 0;
    int threadCount = 0;
    // Largest allocation in bytes, indexed by the MP_CALCMODE_ constants. A zero in slot 2 or 3
    // means that OpenCL device cannot be selected.
    double maxMemAlloc[4] = {0, 0, 0, 0};
    int maxPixelPerKernelPack = 8192;
    int screenWidth = 0, screenHeight = 0;

    int loopstep = 0;
    float kernelExponent = 0;
    float unitKernelMultiplier = 0;
    float loopstepMultiplier = 0;
    // Exponent 1 and multiplier 0 are the pair that MP_UI_SetTMEdgeProtect(0) would store.
    float tmEdgeProtectExp = 1.0f;
    float tmEdgeProtectMul = 0;
    int prePassFlags = 0;
    float gamma = 0;
    float previewMegapixelLimit = 0;
    // How often the last large image was divided, as a power of two; written by
    // MP_UI_LimitImageSize.
    int sizeReductionFactor = 0;
    int panoramaMode = 0;
    int seriesPanoramaMode = 0;
    float animCount = 0;
    int frameIndex = 0;
    float frameRate = 0;
    float exposureMergeFactor = 1.0f;

    int alignMTBSize = 0;
    int alignGenetic = 0;
    int deGhostLocalMTB = 0;
    int deGhostLocalMethod = 0;
    float optimizeLatitudeExponent = 0;
    int tm3dLevel = 0;
    int tonemappingMultiple = 0;
    int iterCount = 0;
    float iterStrength[2] = {0, 0};
    float iterSteps[10] = {};
    int floatMergeWeightType = 0;

    int compressionLevel = 0;
    int projectDataCompression = 0;
    int saveUndoWithProject = 0;
    int parallelJobs = 0;
    int askSaveProject = 0;
    int rawDevelopmentOnImport = 0;
    int historyRecording = 0;
    int commandLineLoad = 0;
    int filmTypPrePost = 0;
    int stencilActive = 0;
    int selectivePainterActive = 0;
    int skipLUT = 0;
    int batchMode = 0;
    int calcBusy = 0;
    int stopFlag = 0;
    int escapePressed = 0;
    int realtimePreview = 0;
    int exposureEditMode = 0;
    int videoExportMode = 0;
    int selectivePainterFlag = 0;
    int painterOpenFlag = 0;
    // On from the beginning, so diagnostic lines printed before the reset appear as well.
    int verbose = 1;
    int videoEdition = 0;
    int videoResolutionModulo = 0;

    int pickerPointSize = 0;
    int backgroundColor = 0;
    int buttonColor = 0x2E2E2E;
    int buttonHighlightColor = 0x5E5E5E;
    int lineColor = 0x8F8F8F;
    int showLimits = 0;
    int smoothPreviewScaling = 0;
    int luminanceMapMode = 0;
    int previewBusyMessage = 0;
    int browserMode = 0;
    float browserProgress = 0;
    float browserElapsedTime = 0;
    // Only rises between two calls of MP_UI_ResetProgressMark.
    float progressMark = 0;
    int progressBarUpdateDelayTime = 0;

    // stored only
    int radiusDisplay = 0;
    int floatImageLoaded = 0;
    int hdrCalcFlag = 0;
    int hdrCopyFlag = 0;
    float realtimeFrameTime = 0;
    float radiusSliderValue = 0;
    int textColor = 0;
    float themeFactor = 0;
    int themeMidColor = 0;
    int themeDarkColor = 0;
    int mainWindowFlag = 0;
    int fullSizeProcessing = 0;
    int startupFlag = 0;
};

// Plain fields without a lock: a setter must not run while another thread reads the same value.
// What threads do write concurrently belongs in the two objects below.
Settings s;

// The luminance weights are handed to the engine by the image load threads,
// the batch thread and the RAW adjustment's calculation thread as well as the
// GUI thread; the three shares are stored and read together.
struct LuminanceWeights {
    std::mutex lock;
    float w[3] = {0, 0, 0};

    // Stores the shares as given; scaling them to a sum of 1 is done by MP_UI_SetLuminanceWeights.
    void set(float r, float g, float b)
    {
        const std::lock_guard<std::mutex> guard(lock);
        w[0] = r;
        w[1] = g;
        w[2] = b;
    }
    // Copies under the lock, so the three shares come from the same set() call and never mix an
    // old red with a new green.
    void get(float out[3])
    {
        const std::lock_guard<std::mutex> guard(lock);
        out[0] = w[0];
        out[1] = w[1];
        out[2] = w[2];
    }
};
LuminanceWeights g_luminance;

// Written by the crops of parallel alignment jobs as well (each exposure's
// preview size); every writer stores a whole value.
std::atomic<float> g_previewScalingFactor{1.0f};

// The fixed start value makes the sequence of MP_getRandom the same in each run until
// MP_setRandomSeed is called.
unsigned int g_randomSeed = 2134756169u;
// One independent generator state per index. Streams that were never seeded start at 0 and
// therefore produce identical sequences.
unsigned int g_randomSeeds[1024] = {};
// Counter ticks, not milliseconds; converted only when the time is read.
std::int64_t g_timerStart = 0;

// One step of a linear congruential generator. It relies on unsigned arithmetic wrapping modulo
// 2^32; with a signed type the overflow would be undefined.
inline unsigned int nextSeed(unsigned int seed) { return seed * 214013u + 2531011u; }
// Takes bits 16 to 30, giving 0 to 32767, since the low bits of such a generator repeat after
// short periods. Seed 0 steps to 2531011, and 2531011 >> 16 yields 38.
inline int randomOf(unsigned int seed) { return int((seed >> 16) & 0x7FFF); }

// Shift 16 selects red, 8 green and 0 blue: channel(0xFF8528, 8) is 0x85.
inline int channel(int rgb, int shift) { return (rgb >> shift) & 0xFF; }
// Does not mask its arguments: each must already lie in 0 to 255, or it spills into the
// neighbouring channel.
inline int packRGB(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

// Both bounds are allowed values. A floating-point NaN fails both comparisons and is returned
// unchanged.
template <typename T> T clampTo(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }

} // namespace

// Brings the settings to their start values in two steps: a fresh Settings object, then the values
// that differ from its initialisers. A field not assigned here, such as exposureMergeFactor, falls
// back to its initialiser.
void MP_resetSettings(int threadCount, int screenWidth, int screenHeight)
{
    // The device and the edition are chosen by start-up, not by the init.
    const int calcMode = s.calcMode;
    const int videoEdition = s.videoEdition;
    // This also clears the memory sizes, so until they are stored again MP_UI_SetCalcMode turns an
    // OpenCL request into the plain CPU mode. The weights and the scaling factor are reset
    // separately below, as a mutex or an atomic member would make Settings impossible to assign.
    s = Settings{};
    s.calcMode = calcMode;
    s.videoEdition = videoEdition;
    // At least one thread, even if the caller detected 0, and at most 64.
    s.threadCount = clampTo(threadCount, 1, 64);
    s.screenWidth = screenWidth;
    s.screenHeight = screenHeight;

    s.loopstep = 1;
    s.kernelExponent = 4.0f;
    s.unitKernelMultiplier = 0.5f;
    s.loopstepMultiplier = 0.65f;
    // The shares already add up to 1, so they can be stored directly without the normalising
    // setter.
    g_luminance.set(0.3333f, 0.3334f, 0.3333f);
    g_previewScalingFactor.store(1.0f, std::memory_order_relaxed);
    s.gamma = 2.2f;
    s.previewMegapixelLimit = 1.0f;
    s.sizeReductionFactor = 1;
    s.frameRate = 30.0f;

    s.alignMTBSize = 4;
    s.deGhostLocalMTB = 1;
    s.optimizeLatitudeExponent = 1.7f;
    s.iterCount = 4;
    s.iterStrength[0] = 3.0f;
    s.iterStrength[1] = 1.0f;

    s.compressionLevel = 1;
    s.projectDataCompression = 1;
    s.saveUndoWithProject = 1;
    s.parallelJobs = 1;
    s.askSaveProject = 1;
    s.rawDevelopmentOnImport = 1;
    s.historyRecording = 1;
    s.filmTypPrePost = 1;
    s.stencilActive = 1;
    s.verbose = 1;
    s.videoResolutionModulo = 2;

    s.pickerPointSize = 4;
    s.backgroundColor = 0x2E2E2E;
    s.smoothPreviewScaling = 1;
    s.progressBarUpdateDelayTime = 250;
    s.hdrCalcFlag = 1;
    s.textColor = 0xFFFFFF;
}

// ---- calculation device and resources
int MP_UI_GetCalcMode() { return s.calcMode; }
// A size above zero in maxMemAlloc marks a device as usable. With slot 3 at 0 and slot 2 at 1e9, a
// request for the OpenCL GPU ends at the OpenCL CPU; with both at 0 it ends at the plain CPU.
// Callers should read the mode back rather than assume the request was met.
void MP_UI_SetCalcMode(int mode)
{
    // Steps down to the next device that can hold an image at all.
    switch (mode) {
    case MP_CALCMODE_CPU:
        s.calcMode = MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_CPU:
        s.calcMode = s.maxMemAlloc[2] > 0 ? MP_CALCMODE_OPENCL_CPU : MP_CALCMODE_CPU;
        break;
    case MP_CALCMODE_OPENCL_GPU:
        if (s.maxMemAlloc[3] > 0)
            s.calcMode = MP_CALCMODE_OPENCL_GPU;
        else if (s.maxMemAlloc[2] > 0)
            s.calcMode = MP_CALCMODE_OPENCL_CPU;
        else
            s.calcMode = MP_CALCMODE_CPU;
        break;
    // MP_CALCMODE_NONE and unknown numbers leave the current mode as it is.
    default:
        break;
    }
}
int MP_UI_GetCalcForceMode() { return s.calcForceMode; }
void MP_UI_SetCalcForceMode(int mode) { s.calcForceMode = mode; }
int MP_UI_GetThreadCount() { return s.threadCount; }
// An index outside 0 to 3 reads as 0, the same answer as for a device without memory.
double MP_UI_GetMaxMemAllocSize(int mode) { return (mode >= 0 && mode < 4) ? s.maxMemAlloc[mode] : 0.0; }
void MP_UI_SetMaxMemAllocSize(int mode, double bytes)
{
    // A mode outside the array is ignored without a message.
    if (mode >= 0 && mode < 4)
        s.maxMemAlloc[mode] = bytes;
}
// Reckons 12 bytes per pixel: an allocation limit of 1.2e9 bytes gives 100 megapixels. Unknown
// modes give 0 through the getter.
double MP_UI_GetMaxPictureMegapixel(int mode) { return MP_UI_GetMaxMemAllocSize(mode) / 12.0 / 1000000.0; }
int MP_UI_GetMaxPixelPerKernelPack() { return s.maxPixelPerKernelPack; }
void MP_UI_SetMaxPixelPerKernelPack(int pixels) { s.maxPixelPerKernelPack = pixels; }
int MP_UI_GetScreenWidth() { return s.screenWidth; }
int MP_UI_GetScreenHeight() { return s.screenHeight; }
void MP_UI_SetScreenSize(int width, int height)
{
    s.screenWidth = width;
    s.screenHeight = height;
}

// ---- quality, kernel shape and image scale
int MP_UI_GetLoopstep() { return s.loopstep; }
float MP_UI_GetKernelExponent() { return s.kernelExponent; }
void MP_UI_SetKernelExponent(float e) { s.kernelExponent = e; }
float MP_UI_GetUnitKernelMultiplier() { return s.unitKernelMultiplier; }
void MP_UI_SetUnitKernelMultiplier(float m) { s.unitKernelMultiplier = m; }
float MP_UI_GetLoopstepMultiplier() { return s.loopstepMultiplier; }
void MP_UI_SetLoopstepMultiplier(float m) { s.loopstepMultiplier = m; }
// Derives the exponent and multiplier together so that they always match, and returns the
// reduction k rather than the stored exponent. For x = 1, k is 0.7 and the exponent 0.3; for x =
// 0, k is 0 and the exponent 1. x must not be negative, because pow with a fractional exponent
// then gives NaN.
float MP_UI_SetTMEdgeProtect(float x)
{
    const float k = 0.7f * std::pow(x, 0.4f);
    s.tmEdgeProtectMul = x;
    s.tmEdgeProtectExp = 1.0f - k;
    return k;
}
float MP_UI_GetTMEdgeProtectExp() { return s.tmEdgeProtectExp; }
float MP_UI_GetTMEdgeProtectMul() { return s.tmEdgeProtectMul; }
int MP_UI_GetPrePassFlags() { return s.prePassFlags; }
void MP_UI_SetPrePassFlags(int flags) { s.prePassFlags = flags; }
void MP_UI_GetLuminanceWeights(float *r, float *g, float *b)
{
    // Goes through a local copy so the lock is released before the caller's memory is written. Any
    // of the pointers may be null.
    float w[3];
    g_luminance.get(w);
    if (r) *r = w[0];
    if (g) *g = w[1];
    if (b) *b = w[2];
}
void MP_UI_SetLuminanceWeights(float r, float g, float b)
{
    const float sum = r + g + b;
    // Scales the shares to a sum of 1, so 2, 1, 1 becomes 0.5, 0.25, 0.25. A sum of zero or less
    // is stored unscaled, which avoids dividing by zero.
    if (sum > 0) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    g_luminance.set(r, g, b);
}
float MP_UI_GetGamma() { return s.gamma; }
// The lower bound keeps gamma above zero, so its reciprocal stays finite.
void MP_UI_SetGamma(float gamma) { s.gamma = clampTo(gamma, 0.01f, 9.99f); }
float MP_UI_GetPreviewMegapixelLimit() { return s.previewMegapixelLimit; }
// Relaxed order is enough because the factor stands alone: no other data is published through it.
// With parallel writers, the reader gets whichever value was stored last.
float MP_UI_GetPreviewScalingFactor() { return g_previewScalingFactor.load(std::memory_order_relaxed); }
void MP_UI_SetPreviewScalingFactor(float f)
{
    // Capped at 1, so a preview can be reduced but never enlarged.
    g_previewScalingFactor.store(clampTo(f, 0.0f, 1.0f), std::memory_order_relaxed);
}
int MP_UI_GetSizeReductionFactor() { return s.sizeReductionFactor; }
int MP_UI_GetPanoramaMode() { return s.panoramaMode; }
void MP_UI_SetPanoramaMode(int mode) { s.panoramaMode = mode; }
int MP_UI_GetSeriesPanoramaMode() { return s.seriesPanoramaMode; }
void MP_UI_SetSeriesPanoramaMode(int mode) { s.seriesPanoramaMode = mode; }
float MP_UI_GetAnimCount() { return s.animCount; }
void MP_UI_SetAnimCount(float count) { s.animCount = count; }
int MP_UI_GetFrameIndex() { return s.frameIndex; }
void MP_UI_SetFrameIndex(int index) { s.frameIndex = index; }
float MP_UI_GetFrameRate() { return s.frameRate; }
void MP_UI_SetFrameRate(float rate) { s.frameRate = rate; }
// Position of the current frame in time: index 45 at a rate of 30 gives 1.5.
float MP_UI_GetFrameTime()
{
    // A zero or negative rate is replaced by 0.001, which keeps the division finite.
    const float rate = s.frameRate < 0.001f ? 0.001f : s.frameRate;
    return float(s.frameIndex) / rate;
}
float MP_UI_GetExposureMergeFactor() { return s.exposureMergeFactor; }
void MP_UI_SetExposureMergeFactor(float f)
{
    // Limits the factor to 0 to 31; 40 is stored as 31.
    if (f < 0)
        s.exposureMergeFactor = 0;
    else if (f > 31)
        s.exposureMergeFactor = 31;
    else
        s.exposureMergeFactor = f;
}

// ---- alignment, de-ghosting, HDR and tone mapping
int MP_UI_GetAlignMTBSize() { return s.alignMTBSize; }
void MP_UI_SetAlignMTBSize(int size)
{
    // Only 2, 4 and 6 are possible; any other request, such as 3 or 8, becomes 4. The line printed
    // below shows the size stored, not the one asked for.
    s.alignMTBSize = (size == 2 || size == 6) ? size : 4;
    if (s.verbose)
        std::printf("MP_UI_SetAlignMTBSize: %d\r\n", s.alignMTBSize);
}
int MP_UI_GetAlignGenetic() { return s.alignGenetic; }
void MP_UI_SetAlignGenetic(int on) { s.alignGenetic = on; }
int MP_UI_GetDeGhostLocalMTB() { return s.deGhostLocalMTB; }
void MP_UI_SetDeGhostLocalMTB(int on) { s.deGhostLocalMTB = on; }
int MP_UI_GetDeGhostLocalMethod() { return s.deGhostLocalMethod; }
void MP_UI_SetDeGhostLocalMethod(int method)
{
    s.deGhostLocalMethod = method;
    // Printed regardless of the verbose flag.
    std::printf("DeGhostLocalMethod: %d\n", method);
}
float MP_UI_GetOptimizeLatitudeExponent() { return s.optimizeLatitudeExponent; }
int MP_UI_GetTM3dLevel() { return s.tm3dLevel; }
// Negative levels become 0; there is no upper limit here.
void MP_UI_SetTM3dLevel(int level) { s.tm3dLevel = level < 0 ? 0 : level; }
int MP_UI_GetTonemappingMultiple() { return s.tonemappingMultiple; }
void MP_UI_SetTonemappingMultiple(int count) { s.tonemappingMultiple = count; }
void MP_UI_GetIterativeTonemappingSettings(int *count, float *strength1, float *strength2,
                                           float *step0, float *step1, float *step2, float *step3,
                                           float *step4, float *step5, float *step6, float *step7,
                                           float *step8, float *step9)
{
    // Each output may be null, so a caller can fetch just the values it needs.
    if (count) *count = s.iterCount;
    if (strength1) *strength1 = s.iterStrength[0];
    if (strength2) *strength2 = s.iterStrength[1];
    // Collects the ten separate pointers in an array, so that one loop can do the null test and
    // the copy. Their order must match iterSteps.
    float *steps[10] = {step0, step1, step2, step3, step4, step5, step6, step7, step8, step9};
    for (int i = 0; i < 10; ++i)
        if (steps[i])
            *steps[i] = s.iterSteps[i];
}
int MP_UI_GetFloatMergeWeightType() { return s.floatMergeWeightType; }
void MP_UI_SetFloatMergeWeightType(int type) { s.floatMergeWeightType = type; }

// ---- project, data and workflow flags
int MP_UI_GetCompressionLevel() { return s.compressionLevel; }
// Out-of-range levels move to the nearest end: -1 becomes 0 and 9 becomes 5.
void MP_UI_SetCompressionLevel(int level) { s.compressionLevel = clampTo(level, 0, 5); }
int MP_UI_GetProjectDataCompression() { return s.projectDataCompression; }
void MP_UI_SetProjectDataCompression(int on) { s.projectDataCompression = on; }
int MP_UI_GetSaveUndoWithProject() { return s.saveUndoWithProject; }
void MP_UI_SetSaveUndoWithProject(int on) { s.saveUndoWithProject = on; }
int MP_UI_GetParallelJobs() { return s.parallelJobs; }
void MP_UI_SetParallelJobs(int on) { s.parallelJobs = on; }
int MP_UI_GetAskSaveProject() { return s.askSaveProject; }
void MP_UI_SetAskSaveProject(int on) { s.askSaveProject = on; }
int MP_UI_GetRawDevelopmentOnImport() { return s.rawDevelopmentOnImport; }
void MP_UI_SetRawDevelopmentOnImport(int on) { s.rawDevelopmentOnImport = on; }
int MP_UI_GetHistoryRecording() { return s.historyRecording; }
void MP_UI_SetHistoryRecording(int on) { s.historyRecording = on; }
int MP_UI_GetCommandLineLoad() { return s.commandLineLoad; }
void MP_UI_SetCommandLineLoad(int on) { s.commandLineLoad = on; }
int MP_UI_GetFilmTypPrePost() { return s.filmTypPrePost; }
void MP_UI_SetFilmTypPrePost(int post) { s.filmTypPrePost = post; }
int MP_UI_GetStencilActive() { return s.stencilActive; }
void MP_UI_SetStencilActive(int on) { s.stencilActive = on; }
int MP_UI_GetSelectivePainterActive() { return s.selectivePainterActive; }
void MP_UI_SetSelectivePainterActive(int on) { s.selectivePainterActive = on; }
int MP_UI_GetSkipLUT() { return s.skipLUT; }
void MP_UI_SetSkipLUT(int on) { s.skipLUT = on; }
int MP_UI_GetBatchMode() { return s.batchMode; }
void MP_UI_SetBatchMode(int on) { s.batchMode = on; }
int MP_UI_GetCalcBusy() { return s.calcBusy; }
void MP_UI_SetCalcBusy(int on) { s.calcBusy = on; }
int MP_UI_GetStopFlag() { return s.stopFlag; }
void MP_UI_SetStopFlag(int on) { s.stopFlag = on; }
int MP_UI_GetEscapePressed() { return s.escapePressed; }
void MP_UI_SetEscapePressed(int on) { s.escapePressed = on; }
int MP_UI_GetRealtimePreview() { return s.realtimePreview; }
void MP_UI_SetRealtimePreview(int on) { s.realtimePreview = on; }
int MP_UI_GetExposureEditMode() { return s.exposureEditMode; }
void MP_UI_SetExposureEditMode(int on) { s.exposureEditMode = on; }
int MP_UI_GetVideoExportMode() { return s.videoExportMode; }
void MP_UI_SetVideoExportMode(int on) { s.videoExportMode = on; }
int MP_UI_GetSelectivePainterFlag() { return s.selectivePainterFlag; }
void MP_UI_SetSelectivePainterFlag(int on) { s.selectivePainterFlag = on; }
int MP_UI_GetPainterOpenFlag() { return s.painterOpenFlag; }
void MP_UI_SetPainterOpenFlag(int on) { s.painterOpenFlag = on; }
int MP_UI_GetVerbose() { return s.verbose; }
void MP_UI_SetVerbose(int on) { s.verbose = on; }
void MP_sayVerbose(const char *format, ...)
{
    // Returns before any formatting. The arguments themselves have already been evaluated by the
    // caller, so costly ones are not spared.
    if (!s.verbose)
        return;
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    // Must follow va_start on every path, which is why the early return stands before it.
    va_end(args);
    std::putchar('\n');
    // Pushes the line out at once, so it is visible even when stdout is buffered and the process
    // ends abruptly.
    std::fflush(stdout);
}
int MP_UI_GetVideoEdition() { return s.videoEdition; }
void MP_UI_SetVideoEdition(int on) { s.videoEdition = on; }
int MP_UI_GetVideoResolutionModulo() { return s.videoResolutionModulo; }
void MP_UI_SetVideoResolutionModulo(int modulo) { s.videoResolutionModulo = modulo; }

// ---- user-interface values
int MP_UI_GetPickerPointSize() { return s.pickerPointSize; }
void MP_UI_SetPickerPointSize(int size) { s.pickerPointSize = size; }
int MP_UI_GetBackgroundColor() { return s.backgroundColor; }
void MP_UI_SetBackgroundColor(int rgb) { s.backgroundColor = rgb; }
int MP_UI_GetButtonColor() { return s.buttonColor; }
void MP_UI_SetButtonColor(int rgb) { s.buttonColor = rgb; }
int MP_UI_GetButtonHighlightColor() { return s.buttonHighlightColor; }
void MP_UI_SetButtonHighlightColor(int rgb) { s.buttonHighlightColor = rgb; }
// Follows the background colour, so it is computed on each call instead of being stored. With the
// background 0x2E2E2E, red is (3 * 46 + 7 * 255) / 10 = 192, green 106 and blue 41, which packs to
// 0xC06A29.
int MP_UI_GetAccentColor()
{
    // A warm orange mixed 7:3 into the background.
    const int accent = 0xFF8528;
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int shift = 16 - 8 * i;
        // The weights add up to 10, so the result cannot exceed 255 and needs no clamp before
        // packing.
        out[i] = (3 * channel(s.backgroundColor, shift) + 7 * channel(accent, shift)) / 10;
    }
    return packRGB(out[0], out[1], out[2]);
}
// Gives shades of the line colour: variant 0 is half as bright, 2 one and a half times, 3 three
// times, and any other number returns it unchanged. A channel of 143 becomes 71, 214 or 255
// respectively.
int MP_UI_GetLineColor(int variant)
{
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int c = channel(s.lineColor, 16 - 8 * i);
        switch (variant) {
        case 0: out[i] = c / 2; break;
        // 170 * 48 / 32 is exactly 255, so higher channels are set to 255 before they could
        // overflow into the next one.
        case 2: out[i] = c > 170 ? 255 : c * 48 / 32; break;
        // 85 * 3 is exactly 255; from 86 on the channel saturates.
        case 3: out[i] = c >= 86 ? 255 : c * 3; break;
        default: out[i] = c; break;
        }
    }
    return packRGB(out[0], out[1], out[2]);
}
void MP_UI_SetLineColor(int rgb) { s.lineColor = rgb; }
int MP_UI_GetBackgroundShade(int percent)
{
    // The limit keeps the product below small: at most (127 + 30) * 1000, far within int.
    percent = clampTo(percent, 0, 1000);
    int out[3];
    for (int i = 0; i < 3; ++i) {
        const int c = channel(s.backgroundColor, 16 - 8 * i);
        // Halving and adding 30 gives even a black background a visible shade. A channel of 46
        // gives 53 at 100 percent, 106 at 200 and, capped below, 255 at 1000.
        const int v = (c / 2 + 30) * percent / 100;
        out[i] = v > 255 ? 255 : v;
    }
    return packRGB(out[0], out[1], out[2]);
}
int MP_UI_GetShowLimits() { return s.showLimits; }
void MP_UI_SetShowLimits(int on) { s.showLimits = on; }
int MP_UI_GetSmoothPreviewScaling() { return s.smoothPreviewScaling; }
int MP_UI_GetLuminanceMapMode() { return s.luminanceMapMode; }
int MP_UI_GetPreviewBusyMessage() { return s.previewBusyMessage; }
int MP_UI_GetBrowserMode() { return s.browserMode; }
void MP_UI_SetBrowserMode(int mode) { s.browserMode = mode; }
float MP_UI_GetBrowserProgress() { return s.browserProgress; }
void MP_UI_SetBrowserProgress(float progress) { s.browserProgress = progress; }
float MP_UI_GetBrowserElapsedTime() { return s.browserElapsedTime; }
void MP_UI_SetBrowserElapsedTime(float ms) { s.browserElapsedTime = ms; }
// Needed before a new run, because MP_UI_RaiseProgressMark cannot lower the mark.
void MP_UI_ResetProgressMark() { s.progressMark = 0; }
void MP_UI_RaiseProgressMark(float x)
{
    x = clampTo(x, 0.0f, 1.0f);
    // Late or out-of-order reports are dropped: after 0.6, a report of 0.4 leaves the mark at 0.6,
    // so the display does not jump back.
    if (x > s.progressMark)
        s.progressMark = x;
}
float MP_UI_GetProgressMark() { return clampTo(s.progressMark, 0.0f, 1.0f); }
int MP_UI_GetProgressBarUpdateDelayTime() { return s.progressBarUpdateDelayTime; }
void MP_UI_SetProgressBarUpdateDelayTime(int ms)
{
    s.progressBarUpdateDelayTime = ms <= 0 ? 250 : ms;
    std::printf("MP_UI_SetProgressBarUpdateDelayTime(%d) \r\n", s.progressBarUpdateDelayTime);
}

// ---- stored only
void MP_UI_SetRadiusDisplay(int on) { s.radiusDisplay = on; }
void MP_UI_SetFloatImageLoaded(int on) { s.floatImageLoaded = on; }
void MP_UI_SetHDRCalcFlag(int on) { s.hdrCalcFlag = on; }
void MP_UI_SetHDRCopyFlag(int on) { s.hdrCopyFlag = on; }
void MP_UI_SetRealtimeFrameTime(float ms) { s.realtimeFrameTime = ms; }
void MP_UI_SetRadiusSliderValue(float value) { s.radiusSliderValue = value; }
void MP_UI_SetTextColor(int rgb) { s.textColor = rgb; }
void MP_UI_SetThemeFactor(float factor) { s.themeFactor = factor; }
void MP_UI_SetThemeMidColor(int rgb) { s.themeMidColor = rgb; }
void MP_UI_SetThemeDarkColor(int rgb) { s.themeDarkColor = rgb; }
void MP_UI_SetMainWindowFlag(int on) { s.mainWindowFlag = on; }
void MP_UI_SetFullSizeProcessing(int on) { s.fullSizeProcessing = on; }
void MP_UI_SetStartupFlag(int on) { s.startupFlag = on; }

// ---- image size limit
void MP_UI_LimitImageSize(int width, int height, int *outWidth, int *outHeight)
{
    // One side reaching the threshold is enough: 600 x 100 counts as large outside the video
    // edition.
    const int threshold = s.videoEdition ? 120 : 500;
    const bool large = width >= threshold || height >= threshold;
    // A large image starts counting afresh from 1. A small one keeps the factor of the last large
    // image, so loading a thumbnail does not disturb it.
    int factor = large ? 1 : s.sizeReductionFactor;
    // The area is computed in double because the int product could overflow, for instance with
    // 60000 x 40000. An image of 30000 x 20000 fits by its sides but not by its area, so it is
    // halved once to 15000 x 10000 with factor 2.
    while (width > 32767 || height > 32767 || double(width) * double(height) > 536870911.0) {
        width /= 2;
        height /= 2;
        if (large)
            factor *= 2;
    }
    // Stored even when nothing was halved, which sets the factor back to 1 for a large image that
    // fits.
    s.sizeReductionFactor = factor;
    if (outWidth) *outWidth = width;
    if (outHeight) *outHeight = height;
}

// ---- random generator
void MP_setRandomSeed(unsigned int seed) { g_randomSeed = seed; }
// Advances the shared seed and returns a number from 0 to 32767. The full 32-bit state is kept, so
// the values depend on how many calls came before.
int MP_getRandom()
{
    g_randomSeed = nextSeed(g_randomSeed);
    return randomOf(g_randomSeed);
}
// Unlike MP_getRandom, this stores the 15-bit output itself as the new seed, so the state
// afterwards lies in 0 to 32767. From seed 0 it becomes 38.
void MP_advanceRandomSeed() { g_randomSeed = unsigned(randomOf(nextSeed(g_randomSeed))); }
void MP_setRandomSeedAt(int index, unsigned int seed)
{
    if (index >= 0 && index < 1024)
        g_randomSeeds[index] = seed;
}
// Same generator, but with a state of its own per index: the numbers of one stream do not depend
// on how often others are drawn.
int MP_getRandomAt(int index)
{
    // Out-of-range indexes return 0, which is also a possible random value and so cannot serve as
    // an error sign.
    if (index < 0 || index >= 1024)
        return 0;
    g_randomSeeds[index] = nextSeed(g_randomSeeds[index]);
    return randomOf(g_randomSeeds[index]);
}

// ---- timing
void MP_startTimer() { g_timerStart = Platform::performanceCounter(); }
// Call MP_startTimer first; there is one start mark, and a new start replaces it.
double MP_getTimerMs()
{
    // Subtracts the ticks as integers before converting, which keeps the difference exact. At
    // 10,000,000 ticks per second, 25,000 ticks give 2.5 ms.
    return double(Platform::performanceCounter() - g_timerStart) / double(Platform::performanceFrequency()) * 1000.0;
}
// Raw counter ticks, meaningful only as the argument of MP_getElapsedMs.
double MP_getTimeStamp() { return double(Platform::performanceCounter()); }
// The caller holds the stamp, so several measurements can overlap, which the single timer above
// does not allow.
double MP_getElapsedMs(double stamp)
{
    return (double(Platform::performanceCounter()) - stamp) / double(Platform::performanceFrequency()) * 1000.0;
}

// ---- small helpers
void MP_getLuminanceWeightPreset(int preset, float *r, float *g, float *b)
{
    float w[3];
    switch (preset) {
    // These add up to 0.9999; passing them to MP_UI_SetLuminanceWeights scales them to equal
    // thirds.
    case 1: w[0] = w[1] = w[2] = 0.3333f; break;
    case 2: w[0] = 0.2125f; w[1] = 0.7154f; w[2] = 0.0721f; break;
    case 3: w[0] = 0.299f; w[1] = 0.587f; w[2] = 0.114f; break;
    // An unknown preset leaves the caller's variables untouched, so they should hold usable values
    // beforehand.
    default: return;
    }
    if (r) *r = w[0];
    if (g) *g = w[1];
    if (b) *b = w[2];
}

// Compares the longer sides, so the result is the same if one size is given rotated: 6000 x 4000
// against 1000 x 1500 gives 0.25.
float MP_calcScaleFactor(int w1, int h1, int w2, int h2)
{
    const int full = w1 > h1 ? w1 : h1;
    const int work = w2 > h2 ? w2 : h2;
    // An empty full image has no scale; treating it as 1 keeps kernel radii finite.
    if (full <= 0)
        return 1.0f;
    // Converts before dividing; an integer division would turn every reduction into 0.
    return float(work) / float(full);
}

void MP_getSystemMemoryMB(float *total, float *available)
{
    Platform::MemoryStatus st;
    Platform::globalMemoryStatus(&st);
    const double mb = 1024.0 * 1024.0;
    if (total)
        *total = float(double(st.totalPhysBytes) / mb);
    if (available) {
        // Reports at least 1024 MB, so with 300 MB free the caller still sees 1024. The result is
        // a planning value, not proof that this much is free.
        const float avail = float(double(st.availPhysBytes) / mb);
        *available = avail < 1024.0f ? 1024.0f : avail;
    }
}

// Both results are -1 if the path is null or the query fails, which keeps failure distinct from a
// full disk with 0 free. The path is read in the local 8-bit encoding.
void MP_getDiskSpaceGB(const char *path, double *total, double *free)
{
    Platform::DiskSpace ds;
    // The null test must come first: it stops the evaluation before the path is converted. ds is
    // read below only when ok is true.
    const bool ok = path && Platform::diskFreeSpace(QString::fromLocal8Bit(path), &ds);
    const double gb = 1024.0 * 1024.0 * 1024.0;
    if (total) *total = ok ? double(ds.totalBytes) / gb : -1.0;
    if (free) *free = ok ? double(ds.freeBytesAvailable) / gb : -1.0;
}
