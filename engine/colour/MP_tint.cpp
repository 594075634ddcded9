/*
 * Two masked point operators on 16-bit RGB rows: a bleach towards white and a red reduction. Both
 * entries fill the one static state through prepare, add their slider value, and pass either a
 * fast or a full worker to runPointPass. The fast workers compute on the codes themselves, the
 * full ones hand a colour function to fullPointBand. The tint also has to fill g_workTable before
 * its point pass, since both of its workers read it. As the state is shared, runs must not
 * overlap.
 */
#include "engine/colour/MP_tint.h"

#include "engine/colour/MP_pointpass.h"

#include <cstddef>
#include <cstdint>

namespace {
namespace mptint {

using namespace mp_colour;

struct State : BandFields {
    float c = 0.0f;  // ColorTint strength
    float th = 0.0f; // RedEyes threshold
    // Luminance weights in fixed point for tintFast, whose shift by 14 takes the scale out again;
    // the float weights below serve tintColour.
    std::int64_t wr = 0, wg = 0, wb = 0;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    int geometryRow = 0;
};
State s_state;

// The pass's rows are table entries here, so ystart and yend are a range of luminance codes.
void tintTableTask(TaskFuncParams job) { fillCurve(g_workTable, job.ystart, job.yend, job.params, 1); }

void tintFast(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const float white = st.c * 65535.0f;
    forBandPixels(job, st.width, st.src, st.dst, [&](const unsigned short *sp, unsigned short *out) {
        // The sum is held to 0..65535 because it indexes g_workTable directly, and weights that
        // are negative or add up to more than 1 would leave the table.
        std::int64_t n = (sp[0] * st.wr + sp[1] * st.wg + sp[2] * st.wb) >> 14;
        n = n < 0 ? 0 : (n > 65535 ? 65535 : n);
        const float v = g_workTable[n];
        // Equals 1 - c x v. With c = 0.5 and v = 1, w is 0.5 and a channel of 20000 becomes 10000
        // + 32767.5 = 42767.5 before code16.
        const float w = (1.0f - st.c) * v + (1.0f - v);
        for (int k = 0; k < 3; ++k)
            out[k] = code16(float(sp[k]) * w + v * white);
    });
}

template <typename Colour>
void fullBand(const TaskFuncParams &job, Colour colour)
{
    const State &st = *static_cast<const State *>(job.shared);
    fullPointBand(job, st, st.src, st.geometryRow, [&](const MP_float3 &o, std::size_t) { return colour(st, o); });
}

inline MP_float3 tintColour(const State &st, const MP_float3 &o)
{
    const float t = g_workTable[tableIndex(st.lumr * o.x + st.lumg * o.y + st.lumb * o.z)];
    const float c = st.c;
    return {(1.0f - t) * o.x + t * ((1.0f - c) * o.x + c), (1.0f - t) * o.y + t * ((1.0f - c) * o.y + c),
            (1.0f - t) * o.z + t * ((1.0f - c) * o.z + c)};
}

void tintFull(TaskFuncParams job) { fullBand(job, tintColour); }

// The corrected red of a pixel, in the unit of its channels.
inline float redEyesRed(float R, float G, float B, float th)
{
    // The floor on the mean keeps the division defined when green and blue are both 0.
    float m = (G + B) * 0.5f;
    if (m <= 0.0f)
        m = 0.001f;
    const float ratio = R / m;
    // Written as a negation so that a NaN ratio also returns the red unchanged.
    if (!(ratio > th))
        return R;
    // With th = 2.5, red 30000 and green and blue 10000, the ratio is 3, t is 0.375 and the red
    // becomes 18750 + 3750 = 22500.
    const float t = MP_minf(1.0f, (ratio - th) * 0.75f);
    return (1.0f - t) * R + t * (G + B) * 0.5f;
}

void redEyesFast(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    forBandPixels(job, st.width, st.src, st.dst, [&](const unsigned short *sp, unsigned short *out) {
        const unsigned short g = sp[1], b = sp[2];
        out[0] = code16(redEyesRed(float(sp[0]), float(g), float(b), st.th));
        out[1] = g;
        out[2] = b;
    });
}

inline MP_float3 redEyesColour(const State &st, const MP_float3 &o)
{
    return {redEyesRed(o.x, o.y, o.z, st.th), o.y, o.z};
}

void redEyesFull(TaskFuncParams job) { fullBand(job, redEyesColour); }

// The geometry row is taken to follow the layer row directly, so layerRow 2 gives 3 and 1 gives 2;
// the descriptors below must name the same rows.
int prepare(int width, int height, unsigned short *src, unsigned short *dst, MP_Params *params, int layerRow)
{
    State &st = s_state;
    if (const int rc = startPointState(st, width, height, src, dst, params, layerRow + 1))
        return rc;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;
    st.wr = fixed14(params->lumr);
    st.wg = fixed14(params->lumg);
    st.wb = fixed14(params->lumb);
    st.mode = comboMode(params, layerRow);
    st.opacity = comboOpacity(params, layerRow);
    st.geometryRow = layerRow + 1;
    st.params = params;
    return 0;
}

} // namespace mptint
} // namespace

int MP_calcPixelColorTint(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                          MP_Params *params)
{
    using namespace mptint;
    if (const int rc = prepare(width, height, src, dst, params, 2))
        return rc;
    State &st = s_state;
    st.c = MP_paramValue(params, 0, 0);
    runTablePass(tintTableTask, &st, params, threadCount());
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? tintFull : tintFast, &st, params, width, height, 8);
    return 0;
}

int MP_calcPixelRedEyes(int width, int height, unsigned short *src, unsigned short *dst, int, int, MP_Params *params)
{
    using namespace mptint;
    if (const int rc = prepare(width, height, src, dst, params, 1))
        return rc;
    State &st = s_state;
    // Slider 0 gives a threshold of 5, slider 1 gives 0, where red is pulled towards the mean at
    // any positive ratio.
    st.th = (1.0f - MP_paramValue(params, 0, 0)) * 5.0f;
    runPointPass(needsFullWorker(params, st.mode, st.opacity) ? redEyesFull : redEyesFast, &st, params, width,
                 height, 8);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_tint()
{
    static constexpr MP_NeutralCondition kRedEyesOff[] = {MP_neutralZero(0, 1)};
    static constexpr MP_NeutralRule kRedEyesOffRule{4, kRedEyesOff};
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelColorTint", .place = 73, .run = MP_calcPixelColorTint, .halo = MP_haloFixed(0),
         .splineRow = 1, .geometryRow = 3, .neutral = &MP_neutralSliderOff},
        {.name = "MP_calcPixelRedEyes", .place = 281, .run = MP_calcPixelRedEyes, .halo = MP_haloFixed(0),
         .geometryRow = 2, .neutral = &kRedEyesOffRule},
    };
    return kOperators;
}
