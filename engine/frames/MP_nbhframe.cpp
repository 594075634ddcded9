/*
 * Turns operator settings into band runs: it works out the sampling window, packs a family record
 * into a job and hands that job to the band runners. A top fills its record first, because the
 * workers reach it through the job's shared pointer rather than through a copy. The schedules
 * differ in what their rows stand for: picture rows, table entries or kernel offsets. Progress
 * helpers scale reports into the range stored by the engine.
 */
#include "engine/frames/MP_nbhframe.h"

#include "engine/base/MP_progress.h"
#include "engine/shared/MP_fastpaths.h"
#include "engine/settings/MP_limits.h"

#include <cstdio>
#include <cstdlib>

namespace {
const char *familyName(MP_Family f)
{
    switch (f) {
    case MP_Family::Colour: return "colour";
    case MP_Family::Curves: return "curves";
    case MP_Family::Neighbourhood: return "neighbourhood";
    case MP_Family::Denoise: return "denoise";
    case MP_Family::Artistic: return "artistic";
    case MP_Family::Effects: return "effects";
    case MP_Family::ToneMapping: return "tone mapping";
    case MP_Family::Geometry: return "geometry";
    }
    return "unknown";
}
} // namespace

// Ends the program because stateOf would otherwise cast the record to a type it does not have and
// read foreign memory as fields.
void MP_wrongFamilyRecord(MP_Family expected, MP_Family got)
{
    std::fprintf(stderr, "A band task of the %s family was started with the %s family's record\n",
                 familyName(expected), familyName(got));
    std::abort();
}

namespace mp_nbh {

int threadCount() { return MP_clamp(MP_UI_GetThreadCount(), 1, 64); }

void neighbourhoodRadius(float slider, int maxKernel, const MP_Params *params, int *radius, int *step)
{
    const float scaling = params ? params->previewscalingfactor : 1.0f;
    const float unit = params ? params->unit_kernel_multiplier : 1.0f;
    // Left to right in single precision.
    const float product = slider * float(maxKernel) * scaling * unit;
    // Slider 0.5, maxKernel 500, preview factor 0.25 and unit 1 give 62.5, so r is 62. A NaN
    // product gives 0 and ends as radius 1.
    int r = safeTrunc(product);
    // A preview factor or unit multiplier above 1 (or a stray slider) must
    // not reach past the kernel weight table.
    r = MP_clamp(r, 0, MP_NBH_KERNEL_MAX);
    // The step is derived from the bounded but still untrimmed radius, so the trim has to follow
    // it.
    int s = MP_calcLoopstepCPU(params ? params->loopstep : 1, r, params);
    if (s < 1)
        s = 1;
    // Offsets walked from -r in steps of s then meet the centre and +r: r 50 with step 4 becomes
    // 48.
    if (r % s != 0)
        r -= r % s;
    // The trim can reach 0, as with r 3 and step 4.
    r = MP_max(1, r);
    if (radius)
        *radius = r;
    if (step)
        *step = s;
}

float gaussWeightScale(int radius)
{
    const int r = MP_max(1, radius);
    // At distance r the scaled square is half of 65535, which stands for the exponent 0.5. Radius
    // 10 gives 327.675.
    return 65535.0f / float(r * 2 * r);
}

// Reads state.radius, so the radius must be final before this call; changing it later leaves
// half-widths bounded by the old one.
void boundHalfWidths(MP_FamilyState &state, const MP_Params *params)
{
    const int r = MP_clamp(state.radius, 0, MP_NBH_KERNEL_MAX);
    for (int i = 0; i < MP_NBH_KERNEL_SIDE; ++i) {
        const int hw = params ? int(params->lx[i]) : 0;
        state.halfWidth[i] = MP_clamp(hw, 0, r);
    }
}

bool useMaskedWorker(int layerMode, float opacity, const MP_Params *params)
{
    // Written as a negation so that a NaN opacity also selects the masked worker.
    return layerMode > 0 || !(opacity >= 1.0f) || (params && params->geometry_needed != 0);
}

namespace schedules {
TaskFuncParams makeJob(const MP_FamilyState &state, const MP_Params *params)
{
    TaskFuncParams job{};
    job.params = params;
    // The cast only fits the type of the shared field; workers read the record back as const
    // through frameOf or stateOf.
    job.shared = const_cast<MP_FamilyState *>(&state);
    return job;
}

// Waves of a main pass on t threads.
int waveCount(int height, int t) { return MP_max(1, int(float(height) / float(t * 64))); }

} // namespace schedules

using schedules::makeJob;
using schedules::waveCount;

void runPassSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int height,
                     bool progress)
{
    const int t = threadCount();
    const int bands = t; // bandMultiplier is 1
    // At height 2160 with 16 threads, 2160 / 1024 truncates to 2 waves; small pictures still get
    // one.
    MP_runBandWaves(worker, makeJob(state, params), height, bands, waveCount(height, t), progress);
}

void runRowPassSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int height,
                        bool progress)
{
    if (!MP_fastPaths()) {
        runPassSchedule(worker, state, params, height, progress);
        return;
    }
    const int t = threadCount();
    MP_runRowPieces(worker, makeJob(state, params), height, t, waveCount(height, t), progress);
}

void runRowSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int rows, int bands)
{
    MP_runBands(worker, makeJob(state, params), rows, MP_max(1, bands));
}

void runLuminancePlane(MP_WorkerFunc planeWorker, MP_FamilyState &state, const MP_Params *params, int width,
                       int height, const unsigned short *source, unsigned short *plane, int bands)
{
    // These fields stay set after the pass, so the operator's later passes see the same picture
    // and plane through the record.
    state.width = width;
    state.height = height;
    state.source = source;
    state.luminance = plane;
    runRowSchedule(planeWorker, state, params, height, bands);
}

void runTableSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int tasks)
{
    MP_runBands(worker, makeJob(state, params), 65536, MP_max(1, tasks));
}

void runOffsetSchedule(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int radius, int bands)
{
    const int r = MP_clamp(radius, 0, MP_NBH_KERNEL_MAX);
    // Both ends count, so radius 500 gives 1001 rows. The clamp keeps index - radius within the
    // weight table.
    MP_runBands(worker, makeJob(state, params), 2 * r + 1, MP_max(1, bands));
}

void reportProgress(float offset, float scale, float fraction)
{
    const MP_ProgressCallback callback = MP_getProgressCallback();
    if (!callback)
        return;
    int step = 0;
    MP_getProgressContext(&step, nullptr, nullptr);
    callback(step, offset + fraction * scale);
}

void narrowProgressToSecondHalf()
{
    float offset = 0.0f, scale = 0.0f;
    MP_getProgressContext(nullptr, &offset, &scale);
    // Each call halves what is left: offset 0 and scale 1 become 0.5 and 0.5, and a second call
    // gives 0.75 and 0.25. Call it once per intended split.
    const float half = scale * 0.5f;
    MP_setProgressRange(offset + half, half);
}

} // namespace mp_nbh
