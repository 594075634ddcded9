#include "engine/colour/MP_exposesynth.h"
#include "engine/shared/MP_operatorhelpers.h"

#include "engine/shared/MP_buffers.h"
#include "engine/colour/MP_colourframe.h"
#include "engine/shared/MP_brightness.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>

namespace {
namespace mpexposesynth {

using namespace mp_colour;

struct State {
    int width = 0;
    const unsigned short *src = nullptr;
    unsigned short *dst = nullptr;
    float exponent = 1.0f;   // SyntheticExpose: x - 1 of the power table
    float offset = 0.0f;     // SyntheticExpose: lift (brighten) or cut (darken)
    bool brighten = false;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const unsigned short *table = nullptr; // ReExpose: 16-bit curve
    float *power = nullptr;                // SyntheticExpose: the factor table being filled
};

State s_state;

// --- SyntheticExposePicture ---------------------------------------------------------------

void powerTableTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    for (int i = job.ystart; i < job.yend; ++i)
        st.power[i] = std::pow(float(i) * kInv65535, st.exponent);
}

// The exponent, lift or cut and direction of p[0][0], as the header says.
void synthSetup(const MP_Params *params, State &st)
{
    const float v = MP_paramValue(params, 0, 0);
    float x;
    if (v > 0.5f) {
        const float d = (v - 0.5f) * 2.0f;
        x = 1.0f / (1.0f + 2.0f * d);
        st.offset = d * 0.5f;
        st.brighten = true;
    } else {
        const float d = (0.5f - v) * 2.0f;
        x = 1.0f + 2.0f * d;
        st.offset = d * 0.125f;
    }
    st.exponent = x - 1.0f;
}

template <bool Brighten>
void synthPixelTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    forBandPixels(job, st.width, st.src, st.dst, [&](const unsigned short *sp, unsigned short *out) {
        const float r = float(sp[0]) * kInv65535;
        const float g = float(sp[1]) * kInv65535;
        const float b = float(sp[2]) * kInv65535;
        const float lum = r * st.lumr + g * st.lumg + b * st.lumb;
        // The table index is held to the table: a luminance that reads
        // below zero (negative weights) takes entry 0 rather than memory
        // before the table.
        const float f = g_workTable[tableIndex(lum + 0.001f)];
        const float c[3] = {r, g, b};
        for (int k = 0; k < 3; ++k) {
            float v;
            if (Brighten) {
                v = f * c[k] + st.offset;
                v = v < 1.0f ? v : 1.0f;
            } else {
                v = f * c[k] - st.offset;
                v = v > 0.0f ? v : 0.0f;
            }
            out[k] = store01(v);
        }
    });
}

// --- ReExposePicture ------------------------------------------------------------------------

void reExposePixelTask(TaskFuncParams job)
{
    const State &st = *static_cast<const State *>(job.shared);
    const std::size_t first = std::size_t(job.ystart) * std::size_t(st.width) * 3;
    const std::size_t end = std::size_t(job.yend) * std::size_t(st.width) * 3;
    const unsigned short *t = st.table;
    for (std::size_t i = first; i < end; ++i)
        st.dst[i] = t[st.src[i]];
}

// The curve needs positive exposure positions 1.5 - p on both sides and a
// defined exponent; otherwise its table would come from NaN conversions.
bool reExposeDefined(const MP_Params &p)
{
    const float oldPos = (1.0f - p.p[0][0]) + 0.5f;
    const float newPos = (1.0f - p.p[1][0]) + 0.5f;
    if (!(oldPos > 0.0f) || !(newPos > 0.0f))
        return false;
    const float k = std::pow(newPos, 1.3f) * (1.0f / std::pow(oldPos, 1.3f));
    return !std::isnan(k);
}

// Samples of the identity ramp: whole RGB48 pixels covering codes 0..65535.
constexpr int kRampPixels = (kTableSize + 2) / 3;

} // namespace mpexposesynth
} // namespace

int MP_calcPixelSyntheticExposePicture(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                       MP_Params *params)
{
    using namespace mpexposesynth;
    State &st = s_state;
    if (const int rc = clearedState(st, width, height, src, dst, params))
        return rc;
    synthSetup(params, st);
    st.power = g_workTable;
    st.width = width;
    st.src = src;
    st.dst = dst;
    st.lumr = params->lumr;
    st.lumg = params->lumg;
    st.lumb = params->lumb;

    runTablePass(powerTableTask, &st, params, threadCount());
    runSingleChunk(st.brighten ? synthPixelTask<true> : synthPixelTask<false>, &st, params, width, height);
    return 0;
}

int MP_fillSyntheticExposeTable(const MP_Params *params, float *table)
{
    using namespace mpexposesynth;
    if (!params || !table)
        return -2;
    State st;
    synthSetup(params, st);
    st.power = table;
    runTablePass(powerTableTask, &st, params, threadCount());
    return 0;
}

int MP_calcPixelReExposePicture(int width, int height, unsigned short *src, unsigned short *dst, int, int,
                                MP_Params *params)
{
    using namespace mpexposesynth;
    if (const int rc = MP_checkOperatorCall(width, height, src, dst, params))
        return rc;
    // Callers pass exposure values in 0..1; anything else (not a number
    // included) is held there before it reaches the curve.
    MP_Params held = *params;
    held.p[0][0] = MP_paramValue(params, 0, 0);
    held.p[1][0] = MP_paramValue(params, 1, 0);
    if (!reExposeDefined(held))
        return -2;
    // The curve is brightness matching's: run over the identity ramp, it
    // leaves its own table behind.
    std::unique_ptr<unsigned short, void (*)(void *)> table(
        static_cast<unsigned short *>(MP_malloc(std::int64_t(kRampPixels) * 3 * 2)), std::free);
    if (!table)
        return -1;
    for (int i = 0; i < kRampPixels * 3; ++i)
        table.get()[i] = (unsigned short)(i < kTableSize ? i : kTableSize - 1);
    const int made = MP_reExposeTable16(kRampPixels, 1, table.get(), table.get(), 6, 6, &held);
    if (made != 0)
        return made;

    State &st = s_state;
    st = State{};
    st.width = width;
    st.src = src;
    st.dst = dst;
    st.table = table.get();
    runSingleChunk(reExposePixelTask, &st, params, width, height);
    return 0;
}

// --- descriptors ---------------------------------------------------------------------
// What the dispatcher, the operator traits and the OpenCL manager know about
// the operators of this file.
#include "engine/base/MP_operatordescriptor.h"

MP_OperatorList MP_operators_exposesynth()
{
    static constexpr MP_OperatorDescriptor kOperators[] = {
        {.name = "MP_calcPixelSyntheticExposePicture", .place = 56, .run = MP_calcPixelSyntheticExposePicture,
         .placement = MP_Placement::SpeedTested, .halo = MP_haloFixed(0), .openCL = MP_OpenCLBody::Unguarded},
        {.name = "MP_calcPixelReExposePicture", .place = 57, .run = MP_calcPixelReExposePicture,
         .halo = MP_haloFixed(0), .openCL = MP_OpenCLBody::Unguarded},
    };
    return kOperators;
}
