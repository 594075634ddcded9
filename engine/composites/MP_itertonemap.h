#pragma once
// Iterative tone mapping: instead of one strong local tone mapping, a short
// chain of gentle operators runs N times on one work image (a weak tone
// mapping pass, then soft detail, local contrast, colour vibrance, gradation
// curve, light and shadow, shadow-light balance, smoothing and a final soft
// detail or soft contrast step), each with its strength divided over the
// iterations and partly ramped up from one iteration to the next. The
// result is then masked by the luminance curve of row 5, limited by the
// geometry sets of row 7 and laid over the source with the layer row 6.
//
// Rows of both operators: 0 radius, 1 strength, 2 light compression (read
// by the tone mapping pass), 3 and 4 unused, 5 masking curve (six points),
// 6 layer mode and opacity in percent, 7 geometry sets. The thirteen chain
// settings come from MP_UI_GetIterativeTonemappingSettings.
//
// Operators: (width, height, source, destination, two pixel sizes that are
// not read (RGB48 throughout), params). Source and destination may be the
// same buffer. Results: 0 done; -1 a work buffer or the geometry tables
// could not be had; -2 missing buffer or block, an unknown base-step kind,
// or a smoothing step asked for while the hook below is emptied; -7 width or height
// below 1; otherwise the result of the first chain step that failed. On
// every failure the destination is untouched.
#include "engine/base/MP_params.h"

MP_Operator MP_calcPixelTMitercontrast;
MP_Operator MP_calcPixelTMiterbrillance;

// The driver. brilliance / contrast select the smoothing constants and the
// final step (soft contrast / soft detail). baseKind 0 runs the tone mapping
// pass as the base step, 1 the luminance Retinex, 2 the Retinex.
int MP_calcIterativeTonemapping(int width, int height, unsigned short *src, unsigned short *dst, int srcBpp,
                                int dstBpp, MP_Params *params, int brilliance, int contrast, int baseKind);

// The smoothing step of the chain: (mode, width, height, source,
// destination, pixel sizes, params, work buffer A, work buffer B). It
// rewrites rows 0..10 and lummin / lummax of the block it is given. The
// default is the neighbourhood family's MP_calcIterativeTMSmoothStep; tests
// may put another step in its place (null: a run that needs it fails with -2).
using MP_IterativeTMSmoothStepFunc = int (*)(int mode, int width, int height, unsigned short *src,
                                             unsigned short *dst, int srcBpp, int dstBpp, MP_Params *params,
                                             unsigned short *bufferA, unsigned short *bufferB);
void MP_setIterativeTMSmoothStep(MP_IterativeTMSmoothStepFunc step);
MP_IterativeTMSmoothStepFunc MP_getIterativeTMSmoothStep();

// --- pieces, also used by tests ------------------------------------------------------

// The thirteen chain settings, in the order of the engine's settings call.
struct MP_IterativeTMSettings {
    int count = 4;             // iterations; below 1 runs as 1
    float softGain = 3.0f;     // smoothing of the soft steps at the last iteration
    float rampExp = 1.0f;      // exponent of the iteration ramps
    float softDetail = 0.0f;   // soft-detail pre-step, runs from 0.001
    float localContrast = 0.0f; // local contrast step, runs from 0.001
    float gradation = 0.0f;    // gradation curve step, runs when not 0
    float contrast = 0.0f;     // light/shadow step
    float shadows = 0.0f;      // light/shadow step
    float highlights = 0.0f;   // light/shadow step
    float balanceShadows = 0.0f;
    float balanceHighlights = 0.0f;
    float smooth = 0.0f;       // smoothing step, runs when above 0
    float vibrance = 0.0f;     // colour vibrance step, runs when not 0
};

// Settings the driver uses instead of the engine's (null: the engine's).
void MP_setIterativeTMSettingsOverride(const MP_IterativeTMSettings *settings);

// Chain steps, numbered as they run: 1 base, 2 soft detail, 3 local
// contrast, 4 vibrance, 5 gradation, 6 light/shadow, 7 balance, 8 smoothing
// (contrast), 9 soft detail (contrast), 10 smoothing (brilliance), 11 soft
// contrast (brilliance).
enum MP_IterativeTMStep {
    MP_ITERTM_BASE = 1,
    MP_ITERTM_SOFTDETAIL = 2,
    MP_ITERTM_LOCALCONTRAST = 3,
    MP_ITERTM_VIBRANCE = 4,
    MP_ITERTM_GRADATION = 5,
    MP_ITERTM_LIGHTSHADOW = 6,
    MP_ITERTM_BALANCE = 7,
    MP_ITERTM_SMOOTH_CONTRAST = 8,
    MP_ITERTM_FINAL_SOFTDETAIL = 9,
    MP_ITERTM_SMOOTH_BRILLIANCE = 10,
    MP_ITERTM_FINAL_SOFTCONTRAST = 11,
};

// Called before every chain step with the iteration, the step number, the
// working block as the step will receive it and the step's input image.
using MP_IterativeTMStepObserver = void (*)(int iteration, int step, const MP_Params *working,
                                            const unsigned short *input);
void MP_setIterativeTMStepObserver(MP_IterativeTMStepObserver observer);
