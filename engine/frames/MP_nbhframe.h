#pragma once
// Shape shared by the point and neighbourhood post-processing operators: the
// one family state their band workers read, the band schedules, the radius
// and sampling-step rule, the worker choice and the final layer, opacity and
// geometry blend of a masked worker.
//
// One operator runs at a time (the dispatcher's engine lock): a top fills
// MP_familyState between joins, its band tasks only read it.
#include "MP_jobs.h"
#include "shared/MP_math.h"
#include "shared/MP_operatorhelpers.h"
#include "MP_params.h"

#include <cstddef>
#include <cstdint>

#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_RB_KERNELSIZE 200

// Offsets -500..500 of the kernel weight table and of lx[].
#define MP_NBH_KERNEL_MAX 500
#define MP_NBH_KERNEL_SIDE (2 * MP_NBH_KERNEL_MAX + 1)

struct MP_FamilyState {
    int width = 0;
    int height = 0;
    int radius = 1;          // kernel radius r
    int loopStep = 1;        // sampling step of the neighbourhood walk
    float weightScale = 0.0f;   // scale of squared distances for the kernel weights
    float curveExponent = 1.0f; // exponent of the difference power table
    float powExponent = 1.0f;   // exponent of the one-sided power table
    float lightExponent = 1.0f; // exponent of the light power table
    float layerOpacity = 1.0f;  // combo opacity x 0.01
    int layerMode = 0;          // combo layer mode
    const unsigned short *source = nullptr;
    unsigned short *destination = nullptr;
    unsigned short *luminance = nullptr;
    unsigned short *blurred = nullptr;
    float *floatPlane = nullptr; // one float a pixel (luminance planes on the 0..1 scale)

    // Operator-owned fields; each means what the operator that last filled
    // it put there.
    float strength = 0.0f;
    const unsigned short *maskPlane = nullptr;
    const unsigned short *preSmoothed = nullptr; // pre-smoothing copy or channel weights
    float *gainTable = nullptr;
    int geometryRow = -1;
    int panorama = 0;    // read once per run from the engine setting
    int prePass = 0;     // pre-pass flag word above 0
    // Row half-widths of the window for the current run, lx[] bounded to
    // 0..radius, centre at MP_NBH_KERNEL_MAX.
    int halfWidth[MP_NBH_KERNEL_SIDE] = {};

    // Fields of the colour family's shared band tasks (composites fill them
    // before handing their last step over).
    unsigned short *result = nullptr;        // processed image to blend, or the pastel output
    std::int32_t *histograms = nullptr;      // 8 x 65536 counts, one histogram per task index
    unsigned short *greyPlane = nullptr;     // flatten luminance: channel mean per pixel
    unsigned short *flatnessPlane = nullptr; // flatten luminance: 65535 in flat areas
    float exponent = 1.0f;                   // flatten luminance: power of the processed image
    float channelExponent[3] = {1.0f, 1.0f, 1.0f}; // three-channel power tables
    float logPowExponent = 1.0f;             // log-power table: q
    float logPowScale = 1.0f;                // log-power table: a

    // Fields of the smoothing, contrast and glow operators.
    float smoothRed = 0.0f;   // channel smoothing: share of the average per channel
    float smoothGreen = 0.0f;
    float smoothBlue = 0.0f;
    float targetColour[3] = {1.0f, 1.0f, 1.0f}; // colour smoothing and neon light
    int iterations = 1;                          // chroma balance
    float brightness = 0.0f;                     // brightness, contrast, gamma: b
    float contrast = 1.0f;                       // brightness, contrast, gamma: k
    float temperatureGain[3] = {0.0f, 0.0f, 0.0f}; // image bloom: light colour
    float temperatureLift = 1.0f;                  // image bloom: 1 + mean gain
    float neonExponent = 1.0f;                     // neon light: darkening power
    short *glowPlane = nullptr;                    // neon light: 0..32767 per pixel
    const float *maskViewCurve = nullptr;          // mask view: curve over luminance
    int maskViewAmount = 0;                        // mask view: 0..16384
    int maskViewGeometryRow = -1;                  // mask view: geometry row
};

extern MP_FamilyState MP_familyState;

namespace mp_nbh {

constexpr float kInv65535 = 1.5259022e-05f; // the float nearest 1 / 65535

// Engine thread count, 1..64.
int threadCount();

// A float parameter as an int without converting out of range (NaN reads 0).
inline int safeTrunc(float v)
{
    if (!(v > -2147483520.0f && v < 2147483520.0f))
        return 0;
    return int(v);
}

// Low 16 bits of trunc(v); a value outside the int range (or NaN) reads 0.
inline int index16(float v) { return safeTrunc(v) & 0xFFFF; }

// The block's luminance weights on the 14-bit scale, each truncated.
struct LumWeights14 {
    int r, g, b;
};
inline LumWeights14 lumWeights14(const MP_Params *p)
{
    return {safeTrunc(p->lumr * 16384.0f), safeTrunc(p->lumg * 16384.0f), safeTrunc(p->lumb * 16384.0f)};
}

// trunc(v) held to 0..65535; NaN gives 0.
inline unsigned short code16(float v) { return MP_code16(v); }

// Column x taken modulo the width, in 0..width-1.
inline int wrapColumn(int x, int width)
{
    if (x >= 0 && x < width)
        return x;
    x %= width;
    return x < 0 ? x + width : x;
}

// Radius and sampling step of a neighbourhood operator from its slider:
// r = trunc(slider x maxKernel x previewscalingfactor x unit_kernel_multiplier),
// step = r / trunc(cpu_loopstep_mulitplier) + loopstep, r trimmed to a
// multiple of the step and at least 1. The radius is held to 1..500 before
// anything indexes a table with it, and the step to at least 1.
void neighbourhoodRadius(float slider, int maxKernel, const MP_Params *params, int *radius, int *step);

// 65535 / (r x 2 x r): kernel weight exp(-(dx^2 + dy^2) / (2 r^2)).
float gaussWeightScale(int radius);

// Fills state.halfWidth from params->lx, each held to 0..radius.
void boundHalfWidths(MP_FamilyState &state, const MP_Params *params);

// Masked worker when a layer mode is set, the opacity is below 1 or the
// prepared geometry has sets.
bool useMaskedWorker(int layerMode, float opacity, const MP_Params *params);

// --- schedules (all on job group 0, joined before they return) -------------
// Main pass: max(1, H / (64 T)) waves of bandMultiplier x T bands, with a
// progress report after each wave when asked.
void runPassSchedule(MP_WorkerFunc worker, const MP_Params *params, int height, bool progress);
// The main pass for workers whose rows depend on nothing but the row: no
// state per band, no sums restarted at a band's first row, no use of the
// band limits or the band index beyond the rows to write. The same waves,
// progress reports and stop behaviour as runPassSchedule; with the fast
// paths the rows of the waves are handed out in small pieces
// (MP_runRowPieces), so that no worker waits for the slowest band at the end
// of every wave. Without them it is runPassSchedule.
void runRowPassSchedule(MP_WorkerFunc worker, const MP_Params *params, int height, bool progress);
// One pass of `bands` row bands.
void runRowSchedule(MP_WorkerFunc worker, const MP_Params *params, int rows, int bands);
// Points the family state at the picture (size and source) and fills `plane`
// with its luminance by `planeWorker` in `bands` row bands.
void runLuminancePlane(MP_WorkerFunc planeWorker, const MP_Params *params, int width, int height,
                       const unsigned short *source, unsigned short *plane, int bands);
// Entries 0..65535 of a table in `tasks` bands.
void runTableSchedule(MP_WorkerFunc worker, const MP_Params *params, int tasks);
// Kernel offsets -radius..radius in `bands` bands. The worker receives index
// rows [ystart, yend) of 0..2 radius and works on offsets index - radius.
void runOffsetSchedule(MP_WorkerFunc worker, const MP_Params *params, int radius, int bands);

// --- progress -------------------------------------------------------------------
// offset + fraction x scale to the progress callback under the stored step.
void reportProgress(float offset, float scale, float fraction);
// Hands a main pass the second half of the stored progress range: the scale
// is halved and the offset moved on by the halved scale. Callers that run
// the operator directly account for the rest of their own run with the
// changed values, so they stay in force after the operator returns.
void narrowProgressToSecondHalf();

// --- final blend of a masked worker ----------------------------------------------
inline void storePixel(unsigned short *out, const MP_float3 &c)
{
    out[0] = code16(c.x * 65535.0f);
    out[1] = code16(c.y * 65535.0f);
    out[2] = code16(c.z * 65535.0f);
}

// Layer mode, opacity, clamp, geometry opacity t (1 without geometry; the
// caller has already handled t <= 0), truncating write.
inline void blendAndStore(const MP_float3 &orig, MP_float3 result, float t, int mode, float opacity,
                          unsigned short *out)
{
    MP_storeLayered(out, orig, result, mode, opacity, t);
}

inline MP_float3 readPixel(const unsigned short *p)
{
    return {float(p[0]) * kInv65535, float(p[1]) * kInv65535, float(p[2]) * kInv65535};
}

} // namespace mp_nbh
