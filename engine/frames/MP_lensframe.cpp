/*
 * Runs band passes for operators built on the lens frame, thins their progress reports and fills
 * two shared power tables. A pass goes to one of the mp_nbh schedules; when fewer reports are
 * wanted, a filter takes the place of the engine's progress callback for the length of that pass.
 * The filter keeps its state in file-level variables, so two filtered passes must not overlap. The
 * remaining functions read layer and line controls into plain values and handle the geometry sets
 * and the final scratch copy.
 */
#include "engine/frames/MP_lensframe.h"

#include "engine/frames/MP_lensrows.h"

#include "engine/base/MP_progress.h"
#include "engine/base/MP_jobs.h"
#include "engine/settings/MP_limits.h"
#include <cstring>

std::int32_t MP_intPowTable[65536];
float MP_auxFloatTable[65536];
float MP_gradientWeightsSigned[MP_NBH_KERNEL_SIDE];
float MP_gradientWeightsAbs[MP_NBH_KERNEL_SIDE];

namespace {
namespace mplensframe {

// The wave reports of a pass go through this filter while a top wants a
// report only every n-th wave. One operator runs at a time.
MP_ProgressCallback s_forward = nullptr;
int s_wavesSeen = 0;
int s_every = 1;

void everyNthWave(int step, float value)
{
    // The count advances on skipped waves too, so with s_every 3 the waves 0, 3 and 6 are
    // forwarded.
    if (s_wavesSeen++ % s_every == 0 && s_forward)
        s_forward(step, value);
}

// A pass on `schedule`, its reports filtered to every `every`-th wave.
using Schedule = void (*)(MP_WorkerFunc, const MP_FamilyState &, const MP_Params *, int, bool);

void runPassWith(Schedule schedule, MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params,
                 int height, int every)
{
    const MP_ProgressCallback forward = MP_getProgressCallback();
    // This path also keeps an `every` of 0 out of the modulo in the filter.
    if (!forward || every <= 1) {
        schedule(worker, state, params, height, forward != nullptr);
        return;
    }
    s_forward = forward;
    s_wavesSeen = 0;
    s_every = every;
    MP_setProgressCallback(everyNthWave);
    schedule(worker, state, params, height, true);
    // The caller's callback goes back in before s_forward is cleared, so later passes report
    // directly again.
    MP_setProgressCallback(forward);
    s_forward = nullptr;
}

} // namespace mplensframe
} // namespace

namespace mp_lens {

Layer readLayer(const MP_Params *params, int row)
{
    Layer l;
    l.mode = mp_nbh::safeTrunc(MP_paramValue(params, row, 0, 0.0f, float(MP_LAYERMODE_MAX)));
    l.opacity = MP_paramValue(params, row, 1, 0.0f, 100.0f) * 0.01f;
    return l;
}

int prepareGeometry(int width, int height, int row, MP_Params *params)
{
    // A -1 counts as a failure only if the row holds sets; without sets the run goes on unmasked.
    if (MP_prepareGeometrySets(width, height, row, params) == -1 && params->geometry_needed > 0)
        return -1;
    return 0;
}

void runPass(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int height, int every)
{
    mplensframe::runPassWith(mp_nbh::runPassSchedule, worker, state, params, height, every);
}

void runRowPass(MP_WorkerFunc worker, const MP_FamilyState &state, const MP_Params *params, int height, int every)
{
    mplensframe::runPassWith(mp_nbh::runRowPassSchedule, worker, state, params, height, every);
}

bool stopped() { return MP_UI_GetStopFlag() != 0; }

void finishFromScratch(const unsigned short *scratch, unsigned short *dst, int width, int height)
{
    if (stopped() || scratch == dst)
        return;
    // Six bytes a pixel: three channels of 16 bits.
    MP_copyInBands(dst, scratch, std::size_t(width) * std::size_t(height) * 6, MP_UI_GetThreadCount());
}

Line readLine(const MP_Params *params, int row)
{
    Line l;
    l.x1 = MP_paramValue(params, row, 0, -1.0f, 2.0f);
    l.y1 = MP_paramValue(params, row, 1, -1.0f, 2.0f);
    l.dx = MP_paramValue(params, row, 2, -1.0f, 2.0f) - l.x1;
    l.dy = MP_paramValue(params, row, 3, -1.0f, 2.0f) - l.y1;
    l.l2 = l.dx * l.dx + l.dy * l.dy;
    // lineDistance divides by l2. The negated test also catches NaN, and with dx and dy 0 any
    // positive value gives lambda 0, hence the distance from the first point.
    if (!(l.l2 > 0.0f))
        l.l2 = 0.001f;
    return l;
}

} // namespace mp_lens

void MP_MT_CalcPowTable(TaskFuncParams job)
{
    const MP_FamilyState &st = mp_nbh::frameOf(job);
    float *table = MP_getOneSidedPowTable();
    const float e = st.powExponent;
    mp_lens::fillTable(job, [&](int i, float x) { table[i] = powf(x, e); });
}

void MP_MT_CalcPowTable16(TaskFuncParams job)
{
    const MP_FamilyState &st = mp_nbh::frameOf(job);
    const float e = st.powExponent;
    mp_lens::fillTable(job, [e](int i, float) {
        // Entry 0 takes the base of entry 1, so a negative exponent never meets powf(0). With
        // exponent 0.5 both entries hold 255.
        MP_intPowTable[i] = mp_nbh::code16(powf(float(MP_max(1, i)) * mp_nbh::kInv65535, e) * 65535.0f);
    });
}
