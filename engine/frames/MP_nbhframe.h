#pragma once
// Shape shared by the point and neighbourhood post-processing operators: the
// frame part of every family's state record, the band schedules, the radius
// and sampling-step rule, the worker choice and the final layer, opacity and
// geometry blend of a masked worker.
//
// Each family keeps one process-wide state record of its own in its folder,
// in MP_<family>state.h. The records of the families on these schedules
// (colour, curves, neighbourhood, denoise) begin with the common part
// MP_FamilyState below; the artistic, effects and tone-mapping records have
// frames of their own and their own shape. One operator runs at a time (the dispatcher's engine lock): a top fills its family's
// record between joins and hands it to a schedule, its band tasks only read
// it through job.shared.
#include "engine/base/MP_jobs.h"
#include "engine/shared/MP_math.h"
#include "engine/shared/MP_operatorhelpers.h"
#include "engine/base/MP_params.h"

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

// The operator families, each with its state record; a band task checks
// that its job carries the record of the family it reads.
enum class MP_Family { Colour, Curves, Neighbourhood, Denoise, Artistic, Effects, ToneMapping, Geometry };

// The fields the frames, schedules and shared band tasks read: the picture,
// the neighbourhood window and the layer, opacity and geometry of the final
// blend. Every family record begins with them; what a family's operators
// keep beyond them lives in the family's own record.
struct MP_FamilyState {
    explicit MP_FamilyState(MP_Family f) : family(f) {}

    MP_Family family; // set by the family record's constructor
    int width = 0;
    int height = 0;
    int radius = 1;             // kernel radius r
    int loopStep = 1;           // sampling step of the neighbourhood walk
    float weightScale = 0.0f;   // scale of squared distances for the kernel weights
    float curveExponent = 1.0f; // exponent of the difference power table
    // Exponent of the power-table tasks (MP_MT_CalcPowTable and its 16-bit
    // twin, frames/MP_lensframe.h), which operators of several families start.
    float powExponent = 1.0f;
    float layerOpacity = 1.0f;  // combo opacity x 0.01
    int layerMode = 0;          // combo layer mode
    const unsigned short *source = nullptr;
    unsigned short *destination = nullptr;
    unsigned short *luminance = nullptr;
    int geometryRow = -1;
    int panorama = 0; // read once per run from the engine setting
    // Row half-widths of the window for the current run, lx[] bounded to
    // 0..radius, centre at MP_NBH_KERNEL_MAX.
    int halfWidth[MP_NBH_KERNEL_SIDE] = {};
};

// A band task started with a record of another family than the one it reads:
// a fault of the starter. Says which and ends the program.
[[noreturn]] void MP_wrongFamilyRecord(MP_Family expected, MP_Family got);

namespace mp_nbh {

// The frame part of the record a band task received.
inline const MP_FamilyState &frameOf(const TaskFuncParams &job)
{
    return *static_cast<const MP_FamilyState *>(job.shared);
}

// The whole record of family State::kFamily that a band task received.
template <class State>
inline const State &stateOf(const TaskFuncParams &job)
{
    const MP_FamilyState &frame = frameOf(job);
    if (frame.family != State::kFamily)
        MP_wrongFamilyRecord(State::kFamily, frame.family);
    return static_cast<const State &>(frame);
}

using ::kInv65535; // defined once, in engine/shared/MP_math.h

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
// Each hands `state` (the record the worker reads) to its tasks in job.shared.
// Main pass: max(1, H / (64 T)) waves of bandMultiplier x T bands, with a
// progress report after each wave when asked.
void runPassSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int height,
                     bool progress);
// The main pass for workers whose rows depend on nothing but the row: no
// state per band, no sums restarted at a band's first row, no use of the
// band limits or the band index beyond the rows to write. The same waves,
// progress reports and stop behaviour as runPassSchedule; with the fast
// paths the rows of the waves are handed out in small pieces
// (MP_runRowPieces), so that no worker waits for the slowest band at the end
// of every wave. Without them it is runPassSchedule.
void runRowPassSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int height,
                        bool progress);
// One pass of `bands` row bands.
void runRowSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int rows, int bands);
// Points `state` at the picture (size and source) and fills `plane` with its
// luminance by `planeWorker` in `bands` row bands.
void runLuminancePlane(MP_WorkerFunc planeWorker, MP_FamilyState &state, const MP_Params *params, int width, int height,
                       const unsigned short *source, unsigned short *plane, int bands);
// Entries 0..65535 of a table in `tasks` bands.
void runTableSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int tasks);
// Kernel offsets -radius..radius in `bands` bands. The worker receives index
// rows [ystart, yend) of 0..2 radius and works on offsets index - radius.
void runOffsetSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int radius,
                       int bands);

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
